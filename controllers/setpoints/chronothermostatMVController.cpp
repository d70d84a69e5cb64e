/*
 * Ties one chronothermostat node to its row and to the week pop-up opened from that row. User
 * changes go from the row or panel into the node, whose Model change is then dispatched to the
 * server link; a Tav change comes back the other way and refreshes the widgets. The mode and the
 * week are refused while the node has no programme. m_openedWeek is the shared reference for the
 * pop-up: it holds the week the panel started from, so arriving data and closing can tell the
 * user's edits from the rest. Destroy drops the connections before the pointers they rely on.
 */
#include "controllers/setpoints/chronothermostatMVController.h"

#include "controllers/setpoints/vnClimatePopUpParts.h"
#include "core/Console.h"
#include "link/ITavClientController.h"
#include "scene/SceneGraphAll.h"
#include "services/vnFactory.h"
#include "services/vnISceneController.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/climate/kplIGui3dTavChronothermostatProController.h"
#include "widgets/events/kplIGui3dTavEventSummaryProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/timers/kplIGui3dTavRowForceTimerProController.h"
#include "widgets/values/kplIGui3dTavRowChronothermostatProController.h"

#include <charconv>
#include <exception>
#include <stdexcept>
#include <utility>

namespace R = kpl::Ruvo;
using SG = kpl::Ruvo::SceneGraph;
using Changer = SG::EChanger;

namespace {

void Log(const std::string& text) { kpl::Console::WriteLine(text); }

std::vector<float> WeekOf(const SG::TimedThermostat& node) {
    return {node.temperatures().begin(), node.temperatures().end()};
}

// The panel's programme as the node stores it (168 values, the missing ones 0).
SG::TimedThermostat::Temperatures Programme(const std::vector<float>& week) {
    SG::TimedThermostat::Temperatures t{};
    // The shorter length rules: a week of 24 values leaves the other 144 at 0, and values past the
    // 168th are dropped.
    for (std::size_t i = 0; i < t.size() && i < week.size(); ++i) t[i] = week[i];
    return t;
}

} // namespace

// Only 0 and 1 translate to a state. Mode 2, for example, gives nothing, and show_mode_on_row then
// leaves the row as it was.
std::optional<bool> chronothermostatMVController::StateOfMode(int mode) {
    if (mode == 1) return true;
    if (mode == 0) return false;
    return std::nullopt;
}

// The whole text must be one number from 0 to 255. "0" is off and "21" is on, while "12a" stops
// before the end, "256" is out of range and an empty text has no digits, so these three give
// nothing.
std::optional<bool> chronothermostatMVController::StateOfEventValue(const std::string& text) {
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0 || value > 255)
        return std::nullopt;
    return value != 0;
}

chronothermostatMVController::chronothermostatMVController(
    SG::TimedThermostat* chronothermostatNode, R::ITavClientController* tav,
    kplIGui3dTavRowChronothermostatProController* chronothermostatGfx, const kpl::Stage::ResourcesManager* resources,
    std::optional<SG::Icon> popUpIcon, std::optional<IconModel> iconSwitch, bool isListViewCmp,
    vnISceneController* vnSceneController)
    : m_node(chronothermostatNode), m_tav(tav), m_gfx(chronothermostatGfx), m_resources(resources),
      m_popUpIcon(std::move(popUpIcon)), m_isListViewCmp(isListViewCmp),
      m_options(*this, chronothermostatNode, tav, vnSceneController) {
    m_iconSwitch = std::move(iconSwitch);
    construct();
}

chronothermostatMVController::~chronothermostatMVController() { Destroy(); }

void chronothermostatMVController::construct() {
    // These two subscriptions are made even without a node or row; everything after the check
    // below needs both.
    m_options.SubscribeEditMode();
    m_reloadConnection = vnISceneController::onReloadScene().Connect([this] { on_reload(); });
    if (!m_node || !m_gfx) return;
    kplGui3dTavRowProController* base = m_gfx->baseItemRow();
    if (base) base->set_boldText(m_node->boldText);
    m_gfx->set_isFeedbackBarVisible(is_waiting());
    if (base) base->set_isTimed(m_node->isTimed);
    show_mode_on_row();
    // the waiting look also counts the programme not come yet
    vnRowOutOfView::Steps steps = vnRowOutOfView::RowSteps(m_gfx, m_node);
    // Replaces the standard value step, so a value shown through m_outOfView ends in show_answer.
    steps.value = [this] { show_answer(); };
    m_outOfView.Bind(m_gfx, std::move(steps));
    // The handlers capture this, so m_connections has to be cleared before the controller goes
    // away; Destroy does that.
    m_connections.push_back(m_node->onGuiBehaviourChangeCallback().Connect(
        [this](SG::Base* sender) { onGuiBehaviourChangeCallback(sender); }));
    m_connections.push_back(m_node->onValueChangeCallback().Connect(
        [this](SG::Base* sender, Changer changer) { onValueChangeCallback(sender, changer); }));
    m_connections.push_back(m_gfx->onValueChangeCallback().Connect(
        [this](kplIGui3dTavRowChronothermostatProController*) { on_row_value(); }));
    m_connections.push_back(m_gfx->onChronothermostatPopUpClick().Connect(
        [this](kplIGui3dTavRowChronothermostatProController*) { open_pop_up(); }));
    m_connections.push_back(m_gfx->onClickComponentCallback().Connect([this] { onBuildOptions(); }));
    if (base) base->set_label(m_node->name);
    m_options.SubscribeTimerChange();
    // Comes last so that a behaviour change raised by this first computation finds its handler
    // already connected.
    m_node->ComputeGuiBehaviour();
}

void chronothermostatMVController::Destroy() {
    // Each release stands alone; none throws.
    m_options.Destroy();
    m_outOfView.Reset();
    // Connections go before the pop-up is closed, so nothing raised by the node, the row or a
    // scene reload can enter the controller half released.
    m_reloadConnection.Reset();
    m_connections.clear();
    try {
        discard_pop_up();
    } catch (const std::exception& e) {
        Log(std::string("chronothermostat: the week pop-up did not close: ") + e.what());
    }
    m_popUpValueConnection.Reset();
    // Cleared last. The handlers test these pointers first, and a second Destroy, as from the
    // destructor after an explicit call, finds no pop-up left to close.
    m_node = nullptr;
    m_tav = nullptr;
    m_gfx = nullptr;
}

void chronothermostatMVController::UpdatePresentation() {
    if (m_gfx) m_gfx->Update();
    if (kplIGui3dTavChronothermostatProController* panel = m_panel.get()) panel->Update();
}

// Gives "-1" once the node is gone, so log texts can still be built after Destroy.
std::string chronothermostatMVController::referenceID() const { return m_node ? m_node->reference : "-1"; }

kplIGui3dBaseController* chronothermostatMVController::baseGfx() const { return m_gfx; }

SG::Base* chronothermostatMVController::nodeBase() const { return m_node; }

void chronothermostatMVController::show_mode_on_row() {
    if (!m_node || !m_gfx) return;
    if (const std::optional<bool> on = StateOfMode(m_node->mode())) m_gfx->SetValue(*on);
}

// ---- node and row

void chronothermostatMVController::onValueChangeCallback(SG::Base* sender, Changer changer) {
    if (!isValid()) return;
    if (changer == Changer::Model) {
        // A Model change is one made on this side: it is sent out and the feedback bar stays up
        // until show_answer judges the wait over. A null sender falls back to the controller's own
        // node.
        m_tav->DispatchNodeValue(sender ? sender : m_node);
        m_gfx->set_isFeedbackBarVisible(true);
    } else if (changer == Changer::Tav) {
        // A Tav change is an arrived value. It goes through m_outOfView instead of straight to the
        // row, and show_answer does the drawing.
        m_outOfView.Show(vnRowOutOfView::Value);
    }
}

void chronothermostatMVController::show_answer() {
    // The feedback bar stays while there is no programme; any mode but 0 is on.
    if (!isValid()) return;
    m_gfx->set_isFeedbackBarVisible(is_waiting());
    m_gfx->SetValue(m_node->mode() != 0);
}

void chronothermostatMVController::onGuiBehaviourChangeCallback(SG::Base*) { m_outOfView.Show(vnRowOutOfView::Rules); }

// Two separate reasons keep the bar up: an answer still pending, or a programme that has not
// arrived. An answered mode change alone therefore does not hide it. Without a node there is
// nothing to wait for.
bool chronothermostatMVController::is_waiting() const {
    return m_node && (m_node->isWaitingResponse() || !m_node->hasProgramme());
}

// True means the caller must stop and put its widget back. A null node is not refused, so callers
// check the node themselves before writing to it.
bool chronothermostatMVController::refuse_without_programme(const char* what) const {
    if (!m_node || m_node->hasProgramme()) return false;
    Log("chronothermostat " + m_node->reference + ": " + what +
        " not sent, its programme has not come from the server yet");
    return true;
}

void chronothermostatMVController::on_row_value() {
    if (!m_node || !m_gfx) return;
    // The mode travels with the whole programme: without it, 168 zeros would go along.
    if (refuse_without_programme("the mode")) {
        // The row has already flipped under the user's finger; this returns it to the node's mode,
        // since nothing was sent.
        m_gfx->SetValue(m_node->mode() != 0);
        return;
    }
    // The cast selects the node's mode overload of SetValue; the week goes through the overload
    // taking Temperatures. Only 0 or 1 is written from here.
    m_node->SetValue(static_cast<std::uint8_t>(m_gfx->GetValue() ? 1 : 0));
}

void chronothermostatMVController::onBuildOptions() {
    // Favorites opens nothing for a chronothermostat.
    if (vnUtility::editMode() == EEditMode::Favorites) return;
    m_options.onBuildOptions();
}

// ---- the week pop-up

void chronothermostatMVController::open_pop_up() {
    // One pop-up at a time: another click while it is open does nothing.
    if (!m_node || m_popUp.get()) return;
    try {
        m_popUp = vnFactory::CreatePopUp();
        kplIGui3dTavPopUpProController* popUp = m_popUp.get();
        if (!popUp || !popUp->item()) throw std::runtime_error("CreatePopUp gave no pop-up");
        vnClimatePopUpParts::TitleIcon(*popUp, m_popUpIcon, m_resources);
        popUp->set_title(m_node->name);
        vnClimatePopUpParts::SetDepth(*popUp, -1);

        m_panel = vnFactory::CreateChronothermostat(m_node->name);
        kplIGui3dTavChronothermostatProController* panel = m_panel.get();
        if (!panel || !panel->item()) throw std::runtime_error("CreateChronothermostat gave no panel");
        bool missing = false;
        // Icons 0 and 1 form the switch pair, 2 is copy, 3 is paste and 4 is edit. The record
        // given to the constructor is replaced here. SetIcon below takes them in a different
        // order: edit, copy, paste, switch.
        m_iconSwitch = vnClimatePopUpParts::PairRecord(*m_node, 0, 1, m_resources, "", missing);
        const IconModel copy = vnClimatePopUpParts::PlainRecord(*m_node, 2, m_resources, missing);
        const IconModel paste = vnClimatePopUpParts::PlainRecord(*m_node, 3, m_resources, missing);
        const IconModel edit = vnClimatePopUpParts::PlainRecord(*m_node, 4, m_resources, missing);
        if (missing)
            Log("chronothermostat " + m_node->reference + " (" + m_node->name +
                "): fewer than five icons; the week panel's buttons without one show none");
        panel->SetIcon(edit, copy, paste, m_iconSwitch);
        vnClimatePopUpParts::HoldPanel(*popUp, *panel, -0.001f);

        panel->set_valueMin(m_node->min);
        panel->set_valueMax(m_node->max);
        panel->set_valueStep(m_node->step);
        if (const std::optional<bool> on = StateOfMode(m_node->mode())) panel->SetValue(*on);
        // The node's week is stored first and then overwritten with the panel's reading, so that
        // later comparisons set panel values against panel values. Otherwise a value the panel
        // holds differently could pass for a user's edit.
        m_openedWeek = WeekOf(*m_node);
        panel->SetValue(m_openedWeek);
        // What the panel shows of the week given (it keeps values as they come).
        m_openedWeek = panel->GetTemperaturesValue();
        panel->set_isWaiting(!m_node->hasProgramme());
        kpl::Stage::Gui::System::ShowLayerPopUp(popUp);

        // The handlers are attached after the panel has been filled, so the initial values cannot
        // reach on_state and be written back as a user's choice.
        popUp->onClosePopUp().Set([this](kplIGui3dTavPopUpProController*) { on_close(); });
        panel->onStateChangeCallback().Set([this](kplIGui3dTavChronothermostatProController*) { on_state(); });
        m_popUpValueConnection = m_node->onValueChangeCallback().Connect(
            [this](SG::Base* sender, Changer changer) { onPopUpValueChangeCallback(sender, changer); });
        panel->Update();
    } catch (const std::exception& e) {
        Log("chronothermostat " + (m_node ? m_node->reference : std::string("-1")) +
            ": the week pop-up could not be opened: " + e.what());
        // The close handler is removed before the objects are destroyed, so on_close cannot run
        // for a pop-up that was only partly built. With both holders emptied, the next click can
        // try again.
        if (kplIGui3dTavPopUpProController* popUp = m_popUp.get()) popUp->onClosePopUp().Clear();
        vnClimatePopUpParts::DestroyObject(m_panel.get());
        vnClimatePopUpParts::DestroyObject(m_popUp.get());
        m_panel = nullptr;
        m_popUp = nullptr;
        m_popUpValueConnection.Reset();
    }
}

void chronothermostatMVController::onPopUpValueChangeCallback(SG::Base* sender, Changer changer) {
    if (changer == Changer::Tav) {
        kplIGui3dTavChronothermostatProController* panel = m_panel.get();
        // A sender that is null or not a TimedThermostat gives null here and leaves the panel
        // alone. The week is merged only when the sender is this controller's node and it has a
        // programme.
        auto* node = dynamic_cast<SG::TimedThermostat*>(sender);
        if (panel && node) panel->SetValue(node->mode() != 0);
        if (panel && node == m_node && node->hasProgramme()) show_arrived_programme(*panel);
    } else if (changer == Changer::Model) {
        if (m_tav) m_tav->DispatchNodeValue(sender);
    }
}

// Merges hour by hour. Say the panel opened with 20 for two hours, the user set the first to 22,
// and the server sends 19 and 18. The first differs from m_openedWeek and keeps 22; the second is
// untouched and becomes 18. The reference is then 19 and 18, so on_close still sees the 22 as a
// change.
void chronothermostatMVController::show_arrived_programme(kplIGui3dTavChronothermostatProController& panel) {
    // The server's programme replaces what the panel shows, but an hour the user changed
    // since the panel was given its week keeps the user's set-point: closing then writes
    // the arrived programme with the user's edits.
    const std::vector<float> shown = panel.GetTemperaturesValue();
    // Must come after the user's values were read above, because it overwrites them. The panel is
    // read again right away so that the merge works on what it really holds.
    panel.SetValue(WeekOf(*m_node));
    const std::vector<float> arrived = panel.GetTemperaturesValue();
    std::vector<float> merged = arrived;
    for (std::size_t i = 0; i < merged.size() && i < shown.size() && i < m_openedWeek.size(); ++i)
        if (shown[i] != m_openedWeek[i]) merged[i] = shown[i];
    if (merged != arrived) panel.SetValue(merged);
    // The reference is the arrived week, not the merged one; with the merged one, on_close would
    // find no difference and the user's edits would be lost.
    m_openedWeek = arrived;
    panel.set_isWaiting(false);
}

// Same rule as on_row_value for the panel's switch: a refused change puts the switch back to the
// node's mode, an accepted one writes 0 or 1.
void chronothermostatMVController::on_state() {
    kplIGui3dTavChronothermostatProController* panel = m_panel.get();
    if (!m_node || !panel) return;
    if (refuse_without_programme("the mode")) {
        panel->SetValue(m_node->mode() != 0);
        return;
    }
    m_node->SetValue(static_cast<std::uint8_t>(panel->GetStateValue() ? 1 : 0));
}

void chronothermostatMVController::on_close() {
    // Written only when the user changed the programme: an unchanged panel would
    // otherwise send back what it was given and revert a newer programme.
    // A panel still waiting holds no programme of the server's: nothing of it is written.
    if (kplIGui3dTavChronothermostatProController* panel = m_panel.get(); panel && m_node) {
        const std::vector<float> week = panel->GetTemperaturesValue();
        // One changed hour is enough to write all 168 values. The comparison comes first, so
        // closing an untouched panel logs no refusal.
        if (week != m_openedWeek && !refuse_without_programme("the week")) m_node->SetValue(Programme(week));
    }
    // In a list view the pop-up layer is left as it is; discard_pop_up keeps the same rule.
    if (!m_isListViewCmp) kpl::Stage::Gui::System::HideLayerPopUp();
    m_popUpValueConnection.Reset();
    m_panel = nullptr;
    m_popUp = nullptr;
    m_openedWeek.clear();
}

// The panel is let go without saving: its callbacks are cleared and m_panel is emptied before the
// pop-up is destroyed. The row then shows the node's mode again.
void chronothermostatMVController::on_reload() {
    if (kplIGui3dTavChronothermostatProController* panel = m_panel.get(); panel && m_node) {
        panel->onTemperatureChangeCallback().Clear();
        panel->onTemperaturesChangeCallback().Clear();
        panel->onStateChangeCallback().Clear();
        m_panel = nullptr;
        show_mode_on_row();
    }
    // Its close handler then finds no panel and writes nothing.
    if (kplIGui3dTavPopUpProController* popUp = m_popUp.get()) vnClimatePopUpParts::DestroyObject(popUp);
}

// Closes the pop-up without saving, for Destroy. The pop-up pointer is taken first because the
// holders are emptied before ClosePopUp is called.
void chronothermostatMVController::discard_pop_up() {
    kplIGui3dTavPopUpProController* popUp = m_popUp.get();
    // The panel goes with the pop-up at the end of the frame: nothing of it may reach
    // this controller meanwhile.
    if (kplIGui3dTavChronothermostatProController* panel = m_panel.get()) {
        panel->onTemperatureChangeCallback().Clear();
        panel->onTemperaturesChangeCallback().Clear();
        panel->onStateChangeCallback().Clear();
    }
    m_panel = nullptr;
    m_popUp = nullptr;
    m_openedWeek.clear();
    if (!popUp) return;
    // Without this, ClosePopUp could run on_close in the middle of the teardown.
    popUp->onClosePopUp().Clear();
    popUp->ClosePopUp(false);
    if (!m_isListViewCmp) kpl::Stage::Gui::System::HideLayerPopUp();
}

// ---- copies

kplIGui3dTavRowChronothermostatProController* chronothermostatMVController::CloneComponent() const {
    if (!m_gfx) return nullptr;
    kplGui3dTavRowProController* base = m_gfx->baseItemRow();
    const std::string label = base ? base->label() : std::string();
    kplIGui3dTavRowChronothermostatProController* copy = vnFactory::CreateChronotermostatRow(label).get();
    if (!copy) return nullptr;
    copy->SetIcon(m_gfx->GetIcon());
    copy->SetValue(m_gfx->GetValue());
    if (kplGui3dTavRowProController* copyBase = copy->baseItemRow()) copyBase->set_withoutBackground(true);
    if (kplIGui3dItem* item = copy->item()) item->set_eVisualStyle(kplGui3dItemEVisualStyle::SummaryStyle);
    return copy;
}

// ---- vnActuatorEditOptions::IHost

kplGui3dTavRowProController* chronothermostatMVController::baseRow() const {
    return m_gfx ? m_gfx->baseItemRow() : nullptr;
}

kplIGui3dBaseController* chronothermostatMVController::rowGfx() const { return m_gfx; }

void chronothermostatMVController::set_rowTimerMode(bool on) {
    if (m_gfx) m_gfx->set_isTimerMode(on);
}

void chronothermostatMVController::set_confirmActionBarVisible(bool) {
    // The chronothermostat's favourites mark is never touched.
}

float chronothermostatMVController::EventEditorWidth() const {
    kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera();
    // Without a main camera, the screen's own width stands in for the visible world width.
    return camera ? camera->worldViewDelta().x : vnScreen::AppWidth();
}

namespace {

// Turns an exception from the copying into a log entry and null, so one failed copy leaves a
// single line without its row instead of stopping the caller.
kplIGui3dTavRowChronothermostatProController* SafeClone(const chronothermostatMVController& controller,
                                                        const char* where) {
    try {
        return controller.CloneComponent();
    } catch (const std::exception& e) {
        Log(std::string("chronothermostat: no row copy for the ") + where + ": " + e.what());
    }
    return nullptr;
}

} // namespace

void chronothermostatMVController::FillEventLine(kplIGui3dTavEventSummaryProController& line,
                                                 const std::string& value) {
    kplIGui3dTavRowChronothermostatProController* copy = SafeClone(*this, "event line");
    if (!copy) return;
    // The copy already carries the row's present state, so an unreadable value just leaves that in
    // place. An event value of "2" shows as on, as every value from 1 to 255 does.
    if (const std::optional<bool> on = StateOfEventValue(value))
        copy->SetValue(*on);
    else
        Log("chronothermostat " + referenceID() + ": the event at " + std::to_string(line.hours()) + ":" +
            std::to_string(line.minutes()) + " has a value that is no mode (\"" + value +
            "\"); its line shows the current state");
    line.AddComponent(copy);
}

std::optional<std::string>
chronothermostatMVController::EventValueText(const kplIGui3dTavEventSummaryProController& line) {
    return line.GetValue();
}

void chronothermostatMVController::FillForceTimerRow(kplIGui3dTavRowForceTimerProController& row,
                                                     const std::string* entryValue) {
    kplIGui3dTavRowChronothermostatProController* copy = SafeClone(*this, "forced-timer row");
    if (!copy) return;
    // An entry shows as on just for the exact text "1". With no entry yet, the node's present mode
    // decides, and a missing node shows as off.
    if (entryValue)
        copy->SetValue(*entryValue == "1");
    else
        copy->SetValue(m_node && m_node->mode() == 1);
    row.AddComponent(copy);
}
