#pragma once
// kplGui3dPanels: puts the panel controls into the widget creator slots of the toolkit's
// factory (kpl::Stage::Factory, "CreateButton" and the like) and of the classic GUI
// system ("Create3dButtonPro" and the like). Start-up calls InstallCreators before
// kpl::Stage::Gui::System::Init, whose shared widgets and camera backgrounds come from
// these slots. The controls made by the app's widget factory (the custom button) are
// not among them.
//
// It also installs the GUI system's caret creator (CreateCursor below) and its text-field
// lookup, so that a tap on another editable text field moves the edit there.
//
// process-wide: through the slots it fills, which are the factory's and the classic system's.
#include "toolkit/core/Factory.h"
#include "toolkit/core/kplControllerRef.h"

#include <string>

namespace engine {
class Transform;
}

class kplIGui3dNotificationItemProController;
class kplIGui3dTavButtonPresetProController;

class kplGui3dPanels {
public:
    kplGui3dPanels() = delete;

    // Fills every slot the panels own; calling it again fills them again.
    static void InstallCreators();

    // The shared caret as the GUI system's start-up asks for it: a new object under
    // `parent` with the caret's shell, on the main layer, 0.03 row heights wide and one
    // row height high, centred on the screen, its item named "_cursor", laid out.
    static kpl::Stage::Factory::Widget CreateCursor(engine::Transform* parent);

    // The app's creators of kplGui3dAppCreators until the app's widget factory installs
    // its own: a new object under the GUI host on the main layer with the shell, laid out.
    // The preset button is one row height square, centred on the screen, its item named
    // "TavPresetButton". The notification card is half the main camera's view wide and
    // high, centred, its item named `name`.
    static kplControllerRef<kplIGui3dTavButtonPresetProController> CreateButtonPreset();
    static kplControllerRef<kplIGui3dNotificationItemProController> CreateNotificationItem(const std::string& name);
};
