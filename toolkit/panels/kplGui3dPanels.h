#pragma once
// kplGui3dPanels: puts the panel controls into the widget creator slots of the toolkit's
// factory (kpl::Stage::Factory, "CreateButton" and the like) and of the classic GUI
// system ("Create3dButtonPro" and the like), and the classic widgets of toolkit/classic
// into theirs ("Create3dButton", "Create3dBackground", "Create3dBar",
// "Create3dButtonsBox", "Create3dMessageBox", "Create3dBarGraph", "Create3dSlider",
// "Create3dText", "Create3dDimmer", "Create3dColor", "Create3dClima") and the charts
// of toolkit/charts ("CreateChart", "CreateStencilChart", "Create3dChart"). Start-up
// calls InstallCreators before kpl::Stage::Gui::System::Init, whose shared widgets and
// camera backgrounds come from these slots, as do the classic system's shared
// resources. The controls made by the app's widget factory (the custom
// button) are not among them.
//
// It also installs the GUI system's text-field lookup, so that a tap on another editable
// text field moves the edit there. The shared caret, the preset buttons and the
// notification cards are the app's widgets: the app's widget factory installs their
// creators into the GUI system's caret hook and kplGui3dAppCreators.
//
// process-wide: through the slots it fills, which are the factory's and the classic system's.
class kplGui3dPanels {
public:
    kplGui3dPanels() = delete;

    // Fills every slot the panels own; calling it again fills them again.
    static void InstallCreators();
};
