/*
 * Ties a climate unit's node to its row and, on a click, builds a pop-up with one control for each
 * sub-node the unit has, and from there a second pop-up for the weekly programme. Data runs in a
 * loop: a control's handler writes to its sub-node, a change the sub-node reports as Model is
 * dispatched to the server, and one reported as Tav is shown on the control. Handlers are kept in
 * separate groups for the row, the climate pop-up and the week pop-up, so that each group can be
 * dropped when its part closes. The climate pop-up must be open before the week one, because
 * filling it also prepares the icon records that the week panel takes.
 */
#include "controllers/setpoints/climaMVController.h"

#include "controllers/actuators/vnActuatorEditOptions.h"
#include "controllers/editing/vnEditUI.h"
#include "controllers/setpoints/vnClimatePopUpParts.h"
#include "core/Console.h"
#include "link/ITavClientController.h"
#include "scene/SceneGraphAll.h"
#include "services/vnFactory.h"
#include "services/vnISceneController.h"
#include "services/vnIconRecipe.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dDropDownProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/climate/kplIGui3dTavChronothermostatProController.h"
#include "widgets/climate/kplIGui3dTavClimaProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowClimaProController.h"
#include "widgets/rows/kplIGui3dTavRowScenarioProController.h"
#include "widgets/rows/kplIGui3dTavRowSwitchProController.h"
#include "widgets/values/kplIGui3dTavRowChronothermostatProController.h"
#include "widgets/values/kplIGui3dTavRowTunerProController.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace R = kpl::Ruvo;
using SG = kpl::Ruvo::SceneGraph;
using Changer = SG::EChanger;

namespace {

// The UTF-8 degree sign and the C stay in two literals: C is a hex digit, so in one literal the
// escape would read on as B0C and no longer fit a char.
constexpr const char* kCelsius = "\xC2\xB0"
                                 "C";

void Log(const std::string& text) { kpl::Console::WriteLine(text); }

// Turns a control the panel lacks into an exception. The calls here run inside the try block of
// open_pop_up, so a missing control takes the half-built pop-up down instead of being
// dereferenced. It is asked for only when the matching sub-node exists, with the set-point row as
// the exception, which is needed either way.
template <class T>
T& Need(T* control, const char* what) {
    if (!control) throw std::runtime_error(std::string("the climate panel has no ") + what);
    return *control;
}

// A state sub-node's value shown on its control: 1 on, 0 off, others leave the state.
template <class Control>
void ShowState(Control& control, SG::Base& sender, int value, Changer changer, R::ITavClientController* tav) {
    // The waiting flag is read after the dispatch, so the bar shows the state that the dispatch
    // left behind. The control's own value is not touched here, since the change came from the app
    // side.
    if (changer == Changer::Model) {
        if (tav) tav->DispatchNodeValue(&sender);
        control.set_isFeedbackBarVisible(sender.isWaitingResponse());
    } else if (changer == Changer::Tav) {
        control.set_isFeedbackBarVisible(sender.isWaitingResponse());
        // A value such as 2 ends up in neither branch: the bar is updated but the control keeps
        // the state it had.
        if (value == 1)
            control.SetValue(true);
        else if (value == 0)
            control.SetValue(false);
    }
}

// The timed thermostat's value on the wire is its whole programme: until one has come
// from the server the node holds zeros, and a write of the mode or of an hour would send
// them. True (and logged) when `what` is therefore not written.
bool WithoutProgramme(const SG::TimedThermostat& timed, const char* what) {
    if (timed.hasProgramme()) return false;
    Log("climate chronothermostat " + timed.reference + ": " + what +
        " not sent, its programme has not come from the server yet");
    return true;
}

// Fits the panel's list to the fixed-size programme. Extra values are dropped and slots without a
// value stay 0: with 168 slots, a list of 100 fills 0 to 99 and leaves 100 to 167 at zero.
SG::TimedThermostat::Temperatures Programme(const std::vector<float>& week) {
    SG::TimedThermostat::Temperatures t{};
    for (std::size_t i = 0; i < t.size() && i < week.size(); ++i) t[i] = week[i];
    return t;
}

} // namespace

// The node, server link, row, resources and scene controller are borrowed: Destroy drops its
// pointers and deletes none of these objects, so they have to stay alive until it has run.
climaMVController::climaMVController(SG::Clima* climaNode, R::ITavClientController* tav,
                                     kplIGui3dTavRowClimaProController* climaRow,
                                     const kpl::Stage::ResourcesManager* resources, std::optional<SG::Icon> tmpIcon,
                                     bool closeLayerOnBack, vnISceneController* vnSceneController)
    : m_node(climaNode), m_tav(tav), m_row(climaRow), m_resources(resources), m_tmpIcon(std::move(tmpIcon)),
      m_closeLayerOnBack(closeLayerOnBack), m_sceneController(vnSceneController) {
    construct();
}

climaMVController::~climaMVController() { Destroy(); }

void climaMVController::construct() {
    // Applied once by hand, because the connection on the next line reports later changes only and
    // the row would otherwise miss the mode already in force.
    onChangeEditMode(vnUtility::editMode());
    m_editModeConnection = vnUtility::onChangeEditMode().Connect([this](EEditMode mode) { onChangeEditMode(mode); });
    m_reloadConnection = vnISceneController::onReloadScene().Connect([this] { on_reload(); });
    // Without a row or a node the two connections above remain, and their handlers cope:
    // onChangeEditMode checks the row, and on_reload finds no pop-up to destroy.
    if (!m_row || !m_node) return;
    m_outOfView.Bind(m_row, vnRowOutOfView::RowSteps(m_row, m_node));
    m_rowConnections.push_back(m_node->onGuiBehaviourChangeCallback().Connect(
        [this](SG::Base* sender) { onGuiBehaviourChangeCallback(sender); }));
    if (kplGui3dTavRowProController* base = m_row->baseItemRow()) base->set_boldText(m_node->boldText);
    m_rowConnections.push_back(
        m_row->onClimaPopUpClick().Connect([this](kplIGui3dTavRowClimaProController*) { open_pop_up(); }));
    m_rowConnections.push_back(m_row->onClickComponentCallback().Connect([this] { onBuildOptions(); }));
    // Comes last, so that a behaviour change reported during this call finds both the handler and
    // m_outOfView in place.
    m_node->ComputeGuiBehaviour();
}

// Can run twice, as it does when the owner calls it before the destructor: a second pass finds
// empty lists and null references. The connections go first, so that nothing triggered while the
// pop-ups are being destroyed comes back through a node or row handler.
void climaMVController::Destroy() {
    // Each release stands alone; none throws.
    m_editModeConnection.Reset();
    m_reloadConnection.Reset();
    m_popUpConnections.clear();
    m_weekConnections.clear();
    m_rowConnections.clear();
    m_outOfView.Reset();
    // The week panel goes with its pop-up at the end of the frame: its handlers hold
    // the timed thermostat, which may go first.
    if (kplIGui3dTavChronothermostatProController* week = m_weekPanel.get()) {
        week->onTemperatureChangeCallback().Clear();
        week->onTemperaturesChangeCallback().Clear();
        week->onStateChangeCallback().Clear();
    }
    // The week pop-up goes first, then the climate pop-up it was opened from. Each reference is
    // emptied before its object is destroyed, and the try block sits inside the loop, so an
    // exception from the first does not keep the second from being closed.
    for (kplControllerRef<kplIGui3dTavPopUpProController>* ref : {&m_weekPopUp, &m_popUp}) {
        kplIGui3dTavPopUpProController* popUp = ref->get();
        *ref = nullptr;
        if (!popUp) continue;
        try {
            // Destroying the object would otherwise run on_close or on_week_close in the middle of
            // this teardown.
            popUp->onClosePopUp().Clear();
            vnClimatePopUpParts::DestroyObject(popUp);
        } catch (const std::exception& e) {
            Log(std::string("climate: a pop-up did not close: ") + e.what());
        }
    }
    // The panels are just forgotten here, as they go with the pop-ups that hold them. With the
    // node pointer null as well, a late call to open_pop_up or open_week returns at its first
    // check.
    m_panel = nullptr;
    m_weekPanel = nullptr;
    m_node = nullptr;
    m_tav = nullptr;
    m_row = nullptr;
    m_sceneController = nullptr;
}

// Gives -1 when there is no node, which is also the answer after Destroy.
std::string climaMVController::referenceID() const { return m_node ? m_node->reference : "-1"; }

kplIGui3dBaseController* climaMVController::baseGfx() const { return m_row; }

SG::Base* climaMVController::nodeBase() const { return m_node; }

// ---- edit modes

void climaMVController::onChangeEditMode(EEditMode mode) {
    if (!m_row) return;
    // A mode for which TimerModeFor gives no answer leaves the row's timer look as it is.
    if (const std::optional<bool> timerMode = vnActuatorEditOptions::TimerModeFor(mode))
        m_row->set_isTimerMode(*timerMode);
}

void climaMVController::onBuildOptions() {
    // The row reports its clicks in every edit mode, so the mode is checked at the moment of the
    // click; outside EditUI nothing opens.
    if (vnUtility::editMode() != EEditMode::EditUI || !m_node) return;
    vnEditUI::Open(m_node, m_row, true, m_sceneController);
}

// Goes through m_outOfView instead of straight to the row, so the rules can wait while the row's
// list keeps it out of view.
void climaMVController::onGuiBehaviourChangeCallback(SG::Base*) { m_outOfView.Show(vnRowOutOfView::Rules); }

// ---- the climate pop-up

void climaMVController::open_pop_up() {
    // A set m_popUp means the pop-up is open, so a second click does nothing. Every path that
    // closes it therefore has to empty this reference, or the row could not open it again.
    if (!m_node || m_popUp.get()) return;
    try {
        m_popUp = vnFactory::CreatePopUp();
        kplIGui3dTavPopUpProController* popUp = m_popUp.get();
        if (!popUp || !popUp->item()) throw std::runtime_error("CreatePopUp gave no pop-up");
        vnClimatePopUpParts::TitleIcon(*popUp, m_tmpIcon, m_resources);
        popUp->item()->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
        popUp->item()->AlignToScreen(vnScreen::AlignmentMode());
        vnClimatePopUpParts::SetDepth(*popUp, -0.05f);
        popUp->set_title(m_node->name);

        m_panel = vnFactory::CreateClima();
        kplIGui3dTavClimaProController* panel = m_panel.get();
        if (!panel || !panel->item()) throw std::runtime_error("CreateClima gave no panel");
        // Collects over all the parts: the helpers raise it, and one log line covers the whole
        // panel however many icons are lacking.
        bool missing = false;
        fill_panel(*panel, missing);
        if (missing)
            Log("climate " + m_node->reference + " (" + m_node->name +
                "): a part has too few icons; its controls show none (a choice's entry its text)");
        vnClimatePopUpParts::HoldPanel(*popUp, *panel, -0.001f);
        // Set before the steps below that may still throw, which is why the catch block clears it
        // again before destroying the pop-up.
        popUp->onClosePopUp().Set([this](kplIGui3dTavPopUpProController*) { on_close(); });

        kplIGui3dTavRowTunerProController& tuner = Need(panel->Tuner(), "set-point row");
        if (SG::Thermostat* setPoint = m_node->setPoint) {
            // The limits and the step go in before the value, so the row meets the node's value
            // with the node's own range. The change handler is connected after that, so showing
            // the first value does not write it back to the node.
            tuner.set_maxValue(setPoint->max);
            tuner.set_minValue(setPoint->min);
            tuner.set_increment(setPoint->step);
            tuner.set_measurementUnit(kCelsius);
            tuner.SetValue(setPoint->value());
            m_popUpConnections.push_back(
                tuner.onValueChangeCallback().Connect([setPoint](kplIGui3dTavRowTunerProController* row) {
                    if (row) setPoint->SetValue(static_cast<float>(row->GetValue()));
                }));
            // The tuner belongs to the panel, so the captured pointer is used only while m_panel
            // still holds one.
            m_popUpConnections.push_back(
                setPoint->onValueChangeCallback().Connect([this, t = &tuner](SG::Base* sender, Changer changer) {
                    auto* node = dynamic_cast<SG::Thermostat*>(sender);
                    if (!node || !m_panel.get()) return;
                    if (changer == Changer::Model) {
                        if (m_tav) m_tav->DispatchNodeValue(sender);
                        t->set_isFeedbackBarVisible(sender->isWaitingResponse());
                    } else if (changer == Changer::Tav) {
                        t->set_isFeedbackBarVisible(sender->isWaitingResponse());
                        t->SetValue(node->value());
                    }
                }));
        } else {
            // Without a set-point node the row still exists, so it gets a range of 0 to 0, a step
            // of 0 and no unit, which leaves the user no value to choose.
            tuner.set_maxValue(0);
            tuner.set_minValue(0);
            tuner.set_increment(0);
            tuner.set_measurementUnit("");
            tuner.SetValue(0);
        }

        if (SG::Info* temperature = m_node->temperature) {
            panel->set_temperatureLabel(temperature->name);
            // Reads the panel through m_panel, which therefore has to be assigned before this
            // point.
            show_temperature();
            m_popUpConnections.push_back(
                temperature->onValueChangeCallback().Connect([this](SG::Base* sender, Changer changer) {
                    if (changer == Changer::Tav)
                        show_temperature();
                    else if (changer == Changer::Model && m_tav && sender)
                        m_tav->DispatchNodeValue(sender);
                }));
        } else {
            panel->set_isTemperatureEnabled(false);
        }
        // Shown after the controls are filled and bound, so an exception from any step above
        // leaves no half-built pop-up on the layer.
        kpl::Stage::Gui::System::ShowLayerPopUp(popUp);
        panel->Update();
    } catch (const std::exception& e) {
        Log("climate " + (m_node ? m_node->reference : std::string("-1")) +
            ": the climate pop-up could not be opened: " + e.what());
        // The order matters: the handlers go first because they refer to controls of the panel,
        // then the close handler so that destroying does not run on_close, then the objects.
        // Emptying the two references at the end lets the next click try again.
        m_popUpConnections.clear();
        if (kplIGui3dTavPopUpProController* popUp = m_popUp.get()) popUp->onClosePopUp().Clear();
        vnClimatePopUpParts::DestroyObject(m_panel.get());
        vnClimatePopUpParts::DestroyObject(m_popUp.get());
        m_panel = nullptr;
        m_popUp = nullptr;
    }
}

// Binds each sub-node the unit has and skips those it lacks, whose icon records stay empty. The
// records and starting states are gathered along the way and handed over in one SetIcon call.
// `missing` is only ever raised here, so the caller has to start it at false.
void climaMVController::fill_panel(kplIGui3dTavClimaProController& panel, bool& missing) {
    std::optional<IconModel> powerOn, powerOff, switchRecord;
    // Shared by the power-on and power-off tiles. The handlers outlive this function: they may
    // capture the node pointer and the control, which belong to the scene and the panel, but not
    // `record`, which refers to a local of fill_panel.
    const auto bindScenario = [&](SG::Scenario* node, kplIGui3dTavRowScenarioProController* row,
                                  std::optional<IconModel>& record) {
        if (!node) return;
        kplIGui3dTavRowScenarioProController& control = Need(row, "scenario tile");
        // A scenario uses index 0 for both states. The switch and the chronothermostat use 0 and
        // 1, and the chronothermostat's copy, paste and edit icons take 2, 3 and 4.
        record = vnClimatePopUpParts::PairRecord(*node, 0, 0, m_resources, node->usertitle, missing);
        m_popUpConnections.push_back(
            node->onValueChangeCallback().Connect([this, &control](SG::Base* sender, Changer changer) {
                auto* scenario = dynamic_cast<SG::Scenario*>(sender);
                if (scenario && m_panel.get()) ShowState(control, *scenario, scenario->value(), changer, m_tav);
            }));
        m_popUpConnections.push_back(
            control.onValueChangeCallback().Connect([node](kplIGui3dTavRowScenarioProController* r) {
                if (r) node->SetValue(static_cast<std::uint8_t>(r->GetValue() ? 1 : 0));
            }));
    };
    bindScenario(m_node->powerOnScenario, panel.SwitchOnScenario(), powerOn);
    bindScenario(m_node->powerOffScenario, panel.SwitchOffScenario(), powerOff);

    bool switchState = false;
    if (SG::Switch* onOff = m_node->onOffSwitch) {
        kplIGui3dTavRowSwitchProController& control = Need(panel.SwitchOnOff(), "switch tile");
        switchRecord = vnClimatePopUpParts::PairRecord(*onOff, 0, 1, m_resources, onOff->usertitle, missing);
        m_popUpConnections.push_back(
            onOff->onValueChangeCallback().Connect([this, &control](SG::Base* sender, Changer changer) {
                auto* node = dynamic_cast<SG::Switch*>(sender);
                if (node && m_panel.get()) ShowState(control, *node, node->value(), changer, m_tav);
            }));
        m_popUpConnections.push_back(
            control.onValueChangeCallback().Connect([onOff](kplIGui3dTavRowSwitchProController* r) {
                if (r) onOff->SetValue(static_cast<std::uint8_t>(r->GetValue() ? 1 : 0));
            }));
        switchState = onOff->value() == 1;
    }

    // Given blank records and reset first, because these members outlive the pop-up: without this,
    // a unit with no timed thermostat would keep whatever they held before. They are members
    // because open_week reads them later.
    m_iconCopy = m_iconPaste = m_iconEdit =
        vnIconRecipe::Record(nullptr, {}, {}, vnIconRecipe::White(), nullptr, {}, {}, vnIconRecipe::Clear());
    m_iconSwitchChronothermostat.reset();
    bool chronoState = false;
    if (SG::TimedThermostat* timed = m_node->timedThermostat) {
        kplIGui3dTavRowChronothermostatProController& control = Need(panel.Chronothermostat(), "chronothermostat tile");
        m_iconSwitchChronothermostat =
            vnClimatePopUpParts::PairRecord(*timed, 0, 1, m_resources, timed->usertitle, missing);
        m_iconCopy = vnClimatePopUpParts::PlainRecord(*timed, 2, m_resources, missing);
        m_iconPaste = vnClimatePopUpParts::PlainRecord(*timed, 3, m_resources, missing);
        m_iconEdit = vnClimatePopUpParts::PlainRecord(*timed, 4, m_resources, missing);
        m_popUpConnections.push_back(
            control.onValueChangeCallback().Connect([timed](kplIGui3dTavRowChronothermostatProController* r) {
                if (!r) return;
                // The tap has already moved the tile's switch, so a refused write has to put it
                // back to the node's mode.
                if (WithoutProgramme(*timed, "the mode"))
                    r->SetValue(timed->mode() != 0);
                else
                    timed->SetValue(static_cast<std::uint8_t>(r->GetValue() ? 1 : 0));
            }));
        m_popUpConnections.push_back(control.onChronothermostatPopUpClick().Connect(
            [this](kplIGui3dTavRowChronothermostatProController*) { open_week(); }));
        m_popUpConnections.push_back(
            timed->onValueChangeCallback().Connect([this, &control](SG::Base* sender, Changer changer) {
                auto* node = dynamic_cast<SG::TimedThermostat*>(sender);
                if (node && m_panel.get()) ShowState(control, *node, node->mode(), changer, m_tav);
            }));
        // Only mode 1 starts the tile as on; a mode of 2 starts it as off.
        chronoState = timed->mode() == 1;
    }
    // The power-off record comes before the power-on one. Both have the same type, so swapping
    // them would still compile and exchange the pictures.
    panel.SetIcon(powerOff, powerOn, m_iconSwitchChronothermostat, m_iconCopy, m_iconPaste, m_iconEdit, switchRecord,
                  chronoState, switchState);

    bind_choice(m_node->mode, panel.ModeDropDown(), missing);
    bind_choice(m_node->fanSpeed, panel.FanSpeedDropDown(), missing);
    bind_choice(m_node->verticalVanePosition, panel.VerticalVanePositionDropDown(), missing);
    bind_choice(m_node->horizontalVanePosition, panel.HorizontalVanePositionDropDown(), missing);
    bind_choice(m_node->season, panel.SeasonDropDown(), missing);
    // A choice the unit lacks gets an empty caption, so the call below needs no checks of its own.
    const auto title = [](const SG::Combo* node) { return node ? node->usertitle : std::string(); };
    panel.SetDropDownText(title(m_node->mode), title(m_node->fanSpeed), title(m_node->verticalVanePosition),
                          title(m_node->horizontalVanePosition), title(m_node->season));
}

// An entry's position is the value written to the node, so the entries must keep the order and
// number of the descriptions. That is why an entry without an icon is still added: with 5
// descriptions and 3 icons, entries 3 and 4 show text, and picking the last one writes 4. Leaving
// one out would shift the values of those after it.
void climaMVController::bind_choice(SG::Combo* node, kplIGui3dDropDownProController* dropDown, bool& missing) {
    if (!node) return;
    kplIGui3dDropDownProController& control = Need(dropDown, "drop-down");
    for (std::size_t i = 0; i < node->descriptions.size(); ++i) {
        if (i >= node->icons.size()) {
            // an entry without a picture shows its text, so that the field never stands empty
            missing = true;
            control.AddItem(node->descriptions[i], engine::Color(1, 1, 1, 1), nullptr, {});
            continue;
        }
        const SG::Icon& icon = node->icons[i];
        const engine::Color32 c = vnIconRecipe::NodeColor(icon, vnIconRecipe::White());
        control.AddItem("", engine::Color(c), m_resources ? m_resources->GetTexture2D(icon.srcId) : nullptr,
                        vnUtility::textureTransform(icon.textureTransform.size, icon.textureTransform.offset));
    }
    // Shown before either handler is connected, so opening the pop-up writes nothing.
    show_choice(control, node->value());
    m_popUpConnections.push_back(
        control.onSelectionChangedCallback().Connect([this, node](kplIGui3dDropDownProController* d) {
            // Only the user's picks write: a server value shown here is not sent back.
            if (m_showingServerChoice || !d || d->selectedItem() < 0) return;
            node->SetValue(static_cast<std::uint8_t>(d->selectedItem()));
        }));
    m_popUpConnections.push_back(
        node->onValueChangeCallback().Connect([this, &control](SG::Base* sender, Changer changer) {
            auto* combo = dynamic_cast<SG::Combo*>(sender);
            if (!combo || !m_panel.get()) return;
            if (changer == Changer::Tav)
                show_choice(control, combo->value());
            else if (changer == Changer::Model && m_tav)
                m_tav->DispatchNodeValue(sender);
        }));
}

// Used for the first value and for server values. With 4 entries, a value of 3 selects the last
// one, while 4 or -1 clears the selection.
void climaMVController::show_choice(kplIGui3dDropDownProController& dropDown, int value) {
    // A value past the entries selects nothing rather than the last entry.
    const int index = value >= 0 && value < dropDown.countItems() ? value : -1;
    // Setting the selection can raise the same callback as a user's pick, and the flag tells the
    // two apart. One flag serves all the drop-downs, so it must be lowered on the exception path
    // too: left raised, it would make every later pick in any of them be ignored.
    m_showingServerChoice = true;
    try {
        dropDown.set_selectedItem(index);
    } catch (...) {
        m_showingServerChoice = false;
        throw;
    }
    m_showingServerChoice = false;
    dropDown.Update();
}

// Called at opening and for each server value; it returns quietly when the panel, the node or the
// text control is absent. A node without a text format shows its value as it came, otherwise the
// format is applied to it first.
void climaMVController::show_temperature() {
    kplIGui3dTavClimaProController* panel = m_panel.get();
    SG::Info* node = m_node ? m_node->temperature : nullptr;
    kplIGui3dTextProController* text = panel ? panel->TextTemperatureValue() : nullptr;
    if (!node || !text) return;
    const std::string value =
        node->TextFormat().empty()
            ? node->value()
            : vnUtility::AsTextFormatString(node->value(), vnUtility::AsVNTextFormat(node->TextFormat()));
    text->set_textValue(value);
    text->Update();
}

void climaMVController::release_pop_up_bindings() { m_popUpConnections.clear(); }

// Runs as the pop-up's close handler, so it destroys nothing itself. The bindings go first because
// they refer to controls of the closing panel, and emptying m_popUp is what allows the next
// opening.
void climaMVController::on_close() {
    release_pop_up_bindings();
    if (m_closeLayerOnBack) kpl::Stage::Gui::System::HideLayerPopUp();
    m_panel = nullptr;
    m_popUp = nullptr;
}

// ---- the week pop-up

void climaMVController::open_week() {
    SG::TimedThermostat* timed = m_node ? m_node->timedThermostat : nullptr;
    // Also needs the climate pop-up to be open, since fill_panel has prepared the icon records
    // used below.
    if (!timed || m_weekPopUp.get() || !m_popUp.get()) return;
    try {
        m_weekPopUp = vnFactory::CreatePopUp();
        kplIGui3dTavPopUpProController* popUp = m_weekPopUp.get();
        if (!popUp || !popUp->item()) throw std::runtime_error("CreatePopUp gave no pop-up");
        vnClimatePopUpParts::TitleIcon(*popUp, m_tmpIcon, m_resources);
        popUp->set_title(timed->name);
        vnClimatePopUpParts::SetDepth(*popUp, -1);

        m_weekPanel = vnFactory::CreateChronothermostat(timed->name);
        kplIGui3dTavChronothermostatProController* panel = m_weekPanel.get();
        if (!panel || !panel->item()) throw std::runtime_error("CreateChronothermostat gave no panel");
        panel->SetIcon(m_iconEdit, m_iconCopy, m_iconPaste, m_iconSwitchChronothermostat);
        vnClimatePopUpParts::HoldPanel(*popUp, *panel, -0.001f);
        panel->set_valueMin(timed->min);
        panel->set_valueMax(timed->max);
        panel->set_valueStep(timed->step);
        // Any other mode leaves the switch as the new panel made it.
        if (timed->mode() == 1)
            panel->SetValue(true);
        else if (timed->mode() == 0)
            panel->SetValue(false);
        // Before the server's programme arrives these are zeros, so the waiting look set on the
        // next line marks them as not yet real.
        panel->SetValue(std::vector<float>(timed->temperatures().begin(), timed->temperatures().end()));
        panel->set_isWaiting(!timed->hasProgramme());
        kpl::Stage::Gui::System::ShowLayerPopUp(popUp);

        // The handlers are set after the panel has its first values, so filling it does not write
        // to the node. Those on the panel are not in m_weekConnections, so clearing that list does
        // not remove them; Destroy clears them by name.
        popUp->onClosePopUp().Set([this](kplIGui3dTavPopUpProController*) { on_week_close(); });
        panel->onStateChangeCallback().Set([timed](kplIGui3dTavChronothermostatProController* p) {
            if (!p) return;
            if (WithoutProgramme(*timed, "the mode"))
                p->SetValue(timed->mode() != 0);
            else
                timed->SetValue(static_cast<std::uint8_t>(p->GetStateValue() ? 1 : 0));
        });
        // An hour is written to the node as soon as the panel reports it, but what then goes over
        // the wire is the whole programme, hence the check.
        panel->onTemperatureChangeCallback().Set(
            [timed](kplIGui3dTavChronothermostatProController*, int day, int hour, float value) {
                if (!WithoutProgramme(*timed, "the hour")) timed->SetValue(day, hour, value);
            });
        panel->onTemperaturesChangeCallback().Set([timed](kplIGui3dTavChronothermostatProController* p) {
            // Without a programme the panel's week is dropped with no log line: it would be built
            // on the zeros the panel was filled with.
            if (p && timed->hasProgramme()) timed->SetValue(Programme(p->GetTemperaturesValue()));
        });
        m_weekConnections.push_back(timed->onValueChangeCallback().Connect([this](SG::Base* sender, Changer changer) {
            auto* node = dynamic_cast<SG::TimedThermostat*>(sender);
            if (!node) return;
            // A server value replaces the whole week shown, and any mode except 0 turns the switch
            // on, so mode 2 shows as on here while the tile in the climate pop-up keeps its state.
            // The first value that brings a programme also ends the waiting look.
            if (changer == Changer::Tav) {
                if (kplIGui3dTavChronothermostatProController* p = m_weekPanel.get()) {
                    p->SetValue(std::vector<float>(node->temperatures().begin(), node->temperatures().end()));
                    p->SetValue(node->mode() != 0);
                    p->set_isWaiting(!node->hasProgramme());
                }
            } else if (changer == Changer::Model && m_tav) {
                m_tav->DispatchNodeValue(sender);
            }
        }));
        panel->Update();
    } catch (const std::exception& e) {
        Log("climate " + (m_node ? m_node->reference : std::string("-1")) +
            ": the week pop-up could not be opened: " + e.what());
        // The same teardown as in open_pop_up, limited to the week's own handlers and objects: the
        // climate pop-up stays open and its tile can try again.
        m_weekConnections.clear();
        if (kplIGui3dTavPopUpProController* popUp = m_weekPopUp.get()) popUp->onClosePopUp().Clear();
        vnClimatePopUpParts::DestroyObject(m_weekPanel.get());
        vnClimatePopUpParts::DestroyObject(m_weekPopUp.get());
        m_weekPanel = nullptr;
        m_weekPopUp = nullptr;
    }
}

// The panel is destroyed while m_weekConnections are still live, so a change it passes to the node
// on its way out can still be dispatched. Emptying m_weekPopUp lets open_week run again.
void climaMVController::on_week_close() {
    vnClimatePopUpParts::DestroyObject(m_weekPanel.get());
    m_weekPanel = nullptr;
    m_weekConnections.clear();
    m_weekPopUp = nullptr;
}

// Unlike Destroy, this leaves the close handlers in place, because on_close and on_week_close do
// the clean-up here. The node and the row are kept, so the pop-ups can be opened again afterwards.
void climaMVController::on_reload() {
    // Destroying a pop-up's scene object runs its close handler.
    if (kplIGui3dTavPopUpProController* popUp = m_popUp.get()) vnClimatePopUpParts::DestroyObject(popUp);
    // Looked up only after the climate pop-up is gone, so a week pop-up that closed along with it
    // is not destroyed a second time.
    if (kplIGui3dTavPopUpProController* week = m_weekPopUp.get()) vnClimatePopUpParts::DestroyObject(week);
}
