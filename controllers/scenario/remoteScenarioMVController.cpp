/*
 * Ties one remote scenario node to its row in both directions and edits the recorded steps shown
 * in the row's list panel. Row input is written into the node, whose Model changes are dispatched
 * to the server, while Tav changes come back to the row through m_outOfView. Filling the panel
 * takes a snapshot of the node's steps, and closing it compares the panel with that snapshot
 * before anything is saved. Destroy nulls the node and row, so handlers test them again after
 * calls that can run other code. A static list of live controllers tells StopAndSaveRecording
 * whether one of them will send the change.
 */
#include "controllers/scenario/remoteScenarioMVController.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "link/ITavClientController.h"
#include "link/LogicDataTunnelManager.h"
#include "link/LogicDataTunnelProtocol.h"
#include "platform/Culture.h"
#include "platform/LogText.h"
#include "platform/NumberFormat.h"
#include "scene/SceneGraphScene.h"
#include "services/vnFactory.h"
#include "services/vnUtility.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "widgets/events/kplIGui3dRemoteScenarioEventSummaryProController.h"
#include "widgets/events/kplIGui3dTavEventSummaryProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowRemoteScenarioProController.h"
#include "widgets/timers/kplIGui3dTavRowForceTimerProController.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>

namespace R = kpl::Ruvo;
using SG = kpl::Ruvo::SceneGraph;
using Changer = SG::EChanger;
using EState = R::ESceneRecorderState;
using Item = kplIGui3dRemoteScenarioEventSummaryProController;

namespace {

// The one value a recorded scenario stores in its week timers and forced timers: play.
constexpr const char* kPlay = "1";

void Log(const std::string& text) { kpl::Console::WriteLine(text); }

// The whole text has to be a decimal number from 0 to 255: "255" is read, while "", "256", "-1"
// and "12a" give no value.
std::optional<std::uint8_t> ReadByte(const std::string& text) {
    unsigned value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value > 255) return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

// Same strictness over the full 32-bit range; 4294967296 no longer fits, from_chars reports it
// through ec, and no value is returned.
std::optional<std::uint32_t> ReadUInt32(const std::string& text) {
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Read with the invariant culture, so the decimal separator does not depend on the user's
// language. NaN and infinity are refused.
std::optional<float> ReadFloat(const std::string& text) {
    double value = 0;
    if (!platform::TryParseDouble(text, value, platform::Culture::Invariant()) || !std::isfinite(value))
        return std::nullopt;
    return static_cast<float>(value);
}

// The item's delay in whole milliseconds, within what a step holds.
std::int32_t DurationOf(platform::TimeSpan offset) {
    // The division drops fractions of a millisecond, so 1.9 ms becomes 1. A negative offset
    // becomes 0, and anything longer than 2147483647 ms is held at that value.
    const std::int64_t ms = offset.Ticks() / (platform::TimeSpan::TicksPerSecond / 1000);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(ms, 0, std::numeric_limits<std::int32_t>::max()));
}

// The live controllers that follow their node with a row (main thread only).
std::vector<const remoteScenarioMVController*>& Listed() {
    // The entries are plain pointers, so a controller has to take itself out before it dies;
    // Destroy does that.
    static std::vector<const remoteScenarioMVController*> listed;
    return listed;
}

// The counterpart of DurationOf: 2500 ms survives the trip there and back. Widening to 64 bits
// comes before the multiplication, which could overflow 32 bits for long delays; a negative
// duration counts as 0.
platform::TimeSpan OffsetOf(std::int32_t durationMs) {
    return platform::TimeSpan(static_cast<std::int64_t>(std::max(durationMs, 0)) *
                              (platform::TimeSpan::TicksPerSecond / 1000));
}

} // namespace

// Writes the text of an item row into a copied component, with the node's kind choosing how the
// text is parsed. On false the copy has not been touched, because parsing and casts come before
// any setter. save_list relies on this: a step with unreadable text keeps the value it was cloned
// with.
bool remoteScenarioMVController::ApplyItemValue(SG::Base& copy, const std::string& text) {
    using EType = SG::EType;
    switch (copy.eType()) {
    case EType::Switch:
    case EType::Pulse:
    case EType::Lock:
    case EType::Shutter:
    case EType::TimedThermostat:
    case EType::Combo:
    case EType::Scenario:
    case EType::Seeker: {
        const std::optional<std::uint8_t> b = ReadByte(text);
        if (!b) return false;
        // The kind selected the parser; the casts now find the setter. A node whose class is none
        // of these is refused by the last branch in spite of its kind.
        if (auto* sw = dynamic_cast<SG::Switch*>(&copy))
            sw->SetValue(*b);
        else if (auto* pulse = dynamic_cast<SG::Pulse*>(&copy))
            pulse->SetValue(*b);
        else if (auto* lock = dynamic_cast<SG::Lock*>(&copy))
            lock->SetValue(*b);
        else if (auto* shutter = dynamic_cast<SG::Shutter*>(&copy))
            shutter->SetValue(static_cast<SG::EShutterValue>(*b));
        else if (auto* timed = dynamic_cast<SG::TimedThermostat*>(&copy))
            timed->SetValue(*b);
        else if (auto* combo = dynamic_cast<SG::Combo*>(&copy))
            combo->SetValue(*b);
        else if (auto* scenario = dynamic_cast<SG::Scenario*>(&copy))
            scenario->SetValue(*b);
        else if (auto* seeker = dynamic_cast<SG::Seeker*>(&copy))
            seeker->SetValue(static_cast<SG::ESeekerValue>(*b));
        else
            return false;
        return true;
    }
    case EType::Slider:
    case EType::Tuner:
    case EType::Thermostat: {
        // These three take fractions, so "21.5" is accepted here where the byte reader would
        // reject it.
        const std::optional<float> f = ReadFloat(text);
        if (!f) return false;
        if (auto* slider = dynamic_cast<SG::Slider*>(&copy)) {
            Log("set value remote scenario slider to " +
                platform::FormatNumber(*f, "G7", platform::Culture::Invariant()));
            slider->SetValue(*f);
        } else if (auto* tuner = dynamic_cast<SG::Tuner*>(&copy)) {
            tuner->SetValue(*f);
        } else if (auto* thermostat = dynamic_cast<SG::Thermostat*>(&copy)) {
            thermostat->SetValue(*f);
        } else {
            return false;
        }
        return true;
    }
    case EType::RGBLight: {
        // The colour arrives as one unsigned number; a text such as "16711680" is far beyond what
        // ReadByte accepts.
        const std::optional<std::uint32_t> u = ReadUInt32(text);
        auto* n = dynamic_cast<SG::RGBLight*>(&copy);
        if (!u || !n) return false;
        n->SetValue(*u);
        return true;
    }
    default: return false;
    }
}

remoteScenarioMVController::remoteScenarioMVController(SG::RemoteScenario* node, R::ITavClientController* tav,
                                                       kplIGui3dTavRowRemoteScenarioProController* row,
                                                       Resources* resources, vnISceneController* sceneController)
    : m_node(node), m_tav(tav), m_gfx(row), m_resources(resources), m_sceneController(sceneController),
      m_options(*this, node, tav, sceneController) {
    // Applied once by hand so that the row starts in the mode already in force. This runs before
    // the null test below, so onChangeEditMode has to cope with a missing row.
    onChangeEditMode(vnUtility::editMode());
    m_editModeConnection = vnUtility::onChangeEditMode().Connect([this](EEditMode mode) { onChangeEditMode(mode); });
    if (!m_node || !m_gfx) return;
    kplGui3dTavRowProController* base = m_gfx->baseItemRow();
    if (base) base->set_boldText(m_node->boldText);
    // Bound before the node's callbacks are connected, since the handlers for both of them go
    // through m_outOfView. The lambda is the step that brings a delayed value into the row.
    m_outOfView.Bind(m_gfx, vnRowOutOfView::RowSteps(m_gfx, m_node, [this] { show_state(); }));
    m_connections.push_back(m_node->onGuiBehaviourChangeCallback().Connect(
        [this](SG::Base* sender) { onGuiBehaviourChangeCallback(sender); }));
    m_connections.push_back(m_node->onValueChangeCallback().Connect(
        [this](SG::Base* sender, Changer changer) { onValueChangeCallback(sender, changer); }));
    if (base) base->set_isTimed(m_node->isTimed);
    m_connections.push_back(m_gfx->onListButtonClickedCallback().Connect(
        [this](kplIGui3dTavRowRemoteScenarioProController*) { on_open_list(); }));
    m_connections.push_back(
        m_gfx->onCloseListCallback().Connect([this](kplIGui3dTavRowRemoteScenarioProController*) { on_close_list(); }));
    // The state passed along is ignored; on_row_state reads it from the row itself.
    m_connections.push_back(m_gfx->onValueChangeCallback().Connect(
        [this](kplIGui3dTavRowRemoteScenarioProController*, EState) { on_row_state(); }));
    m_connections.push_back(m_gfx->onClickComponentCallback().Connect([this] { onBuildOptions(); }));
    m_gfx->SetValue(m_node->value());
    m_gfx->set_isFeedbackBarVisible(m_node->isWaitingResponse());
    m_connections.push_back(m_gfx->onPlayModeCallback().Connect(
        [this](kplIGui3dTavRowRemoteScenarioProController*, R::ESceneRecorderPlayMode mode) { on_play_mode(mode); }));
    m_gfx->SetPlayMode(m_node->playMode());
    m_connections.push_back(m_gfx->onSnapshotClickedCallback().Connect(
        [this](kplIGui3dTavRowRemoteScenarioProController*) { on_snapshot(); }));
    m_options.SubscribeTimerChange();
    // Only a valid controller is listed, as only such a one dispatches the node's changes.
    // m_listed remembers it for Destroy.
    if (isValid()) {
        Listed().push_back(this);
        m_listed = true;
    }
    // Comes last, so the behaviour it computes finds the callback already connected.
    m_node->ComputeGuiBehaviour();
}

// Destroy can run twice on one object, once by an explicit call and once from here, so each
// release in it has to tolerate a repeat.
remoteScenarioMVController::~remoteScenarioMVController() { Destroy(); }

void remoteScenarioMVController::Destroy() {
    // Each release stands alone; none throws.
    if (m_listed) {
        std::vector<const remoteScenarioMVController*>& listed = Listed();
        listed.erase(std::remove(listed.begin(), listed.end(), this), listed.end());
        m_listed = false;
    }
    // The lambdas capture this. They are cut before the members they use are cleared; a connection
    // that outlived the controller would call into a dead object.
    m_editModeConnection.Reset();
    for (kpl::ScopedConnection& c : m_connections) c.Reset();
    m_connections.clear();
    m_itemConnections.clear();
    m_options.Destroy();
    m_outOfView.Reset();
    // These are plain row pointers; clearing the vector forgets the rows and does not delete them.
    m_items.clear();
    m_shownSteps.clear();
    m_shownText.reset();
    m_node = nullptr;
    m_tav = nullptr;
    m_gfx = nullptr;
    m_sceneController = nullptr;
}

void remoteScenarioMVController::UpdatePresentation() {
    if (m_gfx) m_gfx->Update();
}

// Without a node, and so also after Destroy, the id is the text "-1" and not an empty string.
std::string remoteScenarioMVController::referenceID() const { return m_node ? m_node->reference : "-1"; }

kplIGui3dBaseController* remoteScenarioMVController::baseGfx() const { return m_gfx; }

SG::Base* remoteScenarioMVController::nodeBase() const { return m_node; }

// ---- edit mode and recording mode

bool remoteScenarioMVController::IsShown(const SG::RemoteScenario* node) {
    if (!node) return false;
    // Being listed is not enough: validity is asked again, because a controller that has become
    // invalid would ignore the node's change.
    for (const remoteScenarioMVController* c : Listed())
        if (c->m_node == node && c->isValid()) return true;
    return false;
}

bool remoteScenarioMVController::StopAndSaveRecording(SG::Scene& scene, R::ITavClientController* tav) {
    try {
        // The cast gives null both when the reference finds nothing and when it finds another kind
        // of node; either way the exception leads to the abort below.
        auto* node = dynamic_cast<SG::RemoteScenario*>(scene.GetComponentByReference(scene.sceneRecorder().pid()));
        if (!node) throw kpl::kplException(kpl::EError::InvalidPointer, "no recorded scenario records");
        // Asked before the change: the controller that follows the node sends it.
        const bool shown = IsShown(node);
        node->SetValue(EState::StopAndSave);
        // A listed controller dispatches the node from onValueChangeCallback as soon as the value
        // is set, and sending here as well would send it twice. With no such controller nothing
        // else would send it.
        if (!shown) {
            Log("remote scenario: the recording of " + platform::EscapeLogText(node->reference) +
                " is saved without its row");
            if (tav) tav->DispatchNodeValue(node);
        }
        return true;
    } catch (const std::exception& e) {
        Log(std::string("home long press: the recording is not saved: ") + e.what());
        // The abort has its own handler, so a failure in it cannot escape from the catch block;
        // the caller gets false in both cases.
        try {
            scene.sceneRecorder().Abort();
        } catch (const std::exception& abort) {
            Log(std::string("remote scenario: the recording cannot be aborted: ") + abort.what());
        }
        return false;
    }
}

void remoteScenarioMVController::onChangeEditMode(EEditMode mode) {
    if (!m_gfx) return;
    if (kplGui3dTavRowProController* base = m_gfx->baseItemRow()) base->set_isConfirmActionBarVisible(false);
    // An empty result leaves the row's timer mode as it is; only a definite true or false is
    // applied.
    if (const std::optional<bool> on = vnActuatorEditOptions::TimerModeFor(mode)) m_gfx->set_isTimerMode(*on);
    if (mode == EEditMode::Normal && m_gfx->GetValue() == EState::Recording) {
        // display only: the recording has ended elsewhere
        m_gfx->SetValue(EState::Stop);
        // The row already shows Stop at this point, so if this call raises the mode change again,
        // the condition above fails and the repetition ends.
        vnUtility::set_editMode(EEditMode::Normal);
    }
}

// Brings the app's mode in line with the node. When the node is not recording, the mode is reset
// only if it is Recording, so that a mode such as Favorites survives an ordinary value change.
void remoteScenarioMVController::setLogBar() {
    if (!m_node) return;
    if (m_node->value() == EState::Recording) {
        vnUtility::SetHomeState(EEditMode::Recording);
        vnUtility::set_editMode(EEditMode::Recording);
    } else if (vnUtility::editMode() == EEditMode::Recording) {
        vnUtility::SetHomeState(EEditMode::Normal);
        vnUtility::set_editMode(EEditMode::Normal);
    }
}

// ---- node and row

void remoteScenarioMVController::show_state() {
    if (m_gfx && m_node) m_gfx->SetValue(m_node->value());
}

// Carries the user's choice from the row to the node. The node is not sent from here: SetValue
// raises the node's change callback, and the Model branch there does the dispatch.
void remoteScenarioMVController::on_row_state() {
    if (!m_node || !m_gfx) return;
    // Read before the abort, which can change the node; the node's handler then writes the node's
    // value back into the row, and the user's choice would be lost.
    const EState state = m_gfx->GetValue();
    // a recording in progress ends unsaved; a node that recorded sends its Stop
    if (SG::Scene* scene = m_node->scene()) scene->sceneRecorder().Abort();
    Log("CALL SCENE RECORDER ABORT OF REF: --> " + platform::EscapeLogText(m_node->reference));
    // The abort can run callbacks that end in Destroy, which nulls the node. The same holds for
    // SetValue below, hence the second test.
    if (!m_node) return;
    m_node->SetValue(state);
    if (!m_node) return;
    Log("SET VALUE OF REF: " + platform::EscapeLogText(m_node->reference) + " WITH VAL: " + R::ToString(state));
    setLogBar();
}

// The changer gives the direction. A Model change was made in this app and goes out to the server,
// with the feedback bar switched on; a Tav change came in and is only displayed, since sending it
// back would echo it.
void remoteScenarioMVController::onValueChangeCallback(SG::Base*, Changer changer) {
    if (!isValid()) return;
    if (changer == Changer::Model) {
        m_tav->DispatchNodeValue(m_node);
        if (!isValid()) return;
        m_gfx->set_isFeedbackBarVisible(true);
        show_state();
    } else if (changer == Changer::Tav) {
        // the row waits while its list keeps it out of view; the app's mode and the open
        // list follow at once
        m_outOfView.Show(vnRowOutOfView::Value);
        setLogBar();
        if (!isValid()) return;
        // The list is rebuilt only while its panel is open and the node has the list ready. The
        // rebuild also replaces the snapshot, so a later save is compared with what has just
        // arrived.
        if (m_node->isListReady() && m_gfx->isRemoteScenarioListGfxActive()) {
            fill_list();
            if (m_gfx) m_gfx->SetPlayMode(m_node->playMode());
        }
    }
}

void remoteScenarioMVController::onGuiBehaviourChangeCallback(SG::Base*) { m_outOfView.Show(vnRowOutOfView::Rules); }

// ---- the list

void remoteScenarioMVController::on_open_list() {
    if (!m_node || !m_gfx) return;
    Log("OPEN REMOTE SCENARIO LIST");
    // The query goes out before anything is shown, and the node and row are tested again
    // afterwards because the call may run other code.
    if (m_tav) m_tav->QueryLogicParameter(m_node);
    if (!m_node || !m_gfx) return;
    // the answer fills the panel; until then it shows what the node already holds
    m_items.clear();
    m_shownSteps.clear();
    // An empty m_shownText means that no list has been shown since opening; on_close_list takes it
    // as the sign to send nothing.
    m_shownText.reset();
    // Leaves the snapshot empty, so closing the panel before the answer arrives sends nothing.
    // Steps the node already holds are shown even when the list is not ready.
    if (!m_node->isListReady() && m_node->components.empty()) return;
    fill_list();
    if (m_gfx) m_gfx->SetPlayMode(m_node->playMode());
}

// Rebuilds the panel from the node and records what was shown. The snapshot shares ownership of
// the steps, so they stay alive even if the node replaces its list while the panel is open.
void remoteScenarioMVController::fill_list() {
    if (!m_node || !m_gfx) return;
    m_gfx->removeItemsToList();
    m_itemConnections.clear();
    m_items.clear();
    m_shownSteps = m_node->components;
    m_shownComplete = m_node->isListComplete();
    // The baseline that save_list compares with; it is made from the steps as shown, before the
    // user can change anything.
    m_shownText = m_node->RecordedListText(m_shownSteps);
    for (std::size_t i = 0; i < m_shownSteps.size(); ++i) {
        const std::shared_ptr<SG::RemoteScenarioSummary>& step = m_shownSteps[i];
        // A step without a component gets no row and no entry in m_items, and the same goes for
        // one whose row cannot be created below. save_list recognises such steps by the missing
        // entry.
        if (!step || !step->component()) continue;
        Item* item = nullptr;
        try {
            item = CreateGfxComponent(*step->component(), m_resources);
        } catch (const std::exception& e) {
            Log(std::string("remote scenario: no item row for a step: ") + e.what());
        }
        if (!item) continue;
        // Takes off any handler the item already carries, so that its option button does nothing
        // but remove the step.
        item->onOptionClicked().Clear();
        m_itemConnections.push_back(item->onOptionClicked().Connect([this](Item* sender) { on_remove_item(sender); }));
        item->setOffset(OffsetOf(step->duration()));
        m_gfx->addItemToList(item);
        // The index is the position in m_shownSteps, not in the panel. If the second of three
        // steps gets no row, the entries hold indices 0 and 2.
        m_items.emplace_back(item, i);
    }
}

// The entry stays in m_items with a null row. Were it erased, save_list would take the step for
// one never shown and put it back. With steps A, B, C and B removed, the entries are (A, 0),
// (null, 1), (C, 2), and A and C are saved.
void remoteScenarioMVController::on_remove_item(Item* item) {
    if (!item || !m_gfx) return;
    Log("REMOVE ITEM " + platform::EscapeLogText(item->id()));
    // the step stays known as one the user removed
    for (auto& [shown, index] : m_items)
        if (shown == item) shown = nullptr;
    // Called after the pointer has been dropped from m_items, because the row may no longer exist
    // once the panel lets go of it.
    m_gfx->removeItemToList(item);
}

void remoteScenarioMVController::on_close_list() {
    if (!m_node || !m_gfx) return;
    // While the node's state is Unknown, closing ends here without a log line and without saving.
    if (m_node->value() == EState::Unknown) return;
    // only a list the server sent and this app read in full is ever saved over the
    // server's: a scenario is shared by every user of the server
    if (!m_shownText) {
        Log("remote scenario: the list of " + platform::EscapeLogText(m_node->reference) +
            " had not arrived; nothing is sent");
        return;
    }
    // Looked at only once m_shownText is known to be set: on_open_list resets the text but not
    // this flag, which may still describe an earlier list.
    if (!m_shownComplete) {
        Log("remote scenario: the list of " + platform::EscapeLogText(m_node->reference) +
            " was read only in part; nothing is sent");
        return;
    }
    save_list();
}

// Builds the new list from the snapshot, in its order. A step whose row is still in the panel is
// cloned and given the row's value and delay, a removed one is left out, and one that never had a
// row is passed on unchanged. An exception on the way skips the update and shows the user a
// message.
void remoteScenarioMVController::save_list() {
    try {
        const std::optional<std::vector<kplIGui3dBaseController*>> inPanel = m_gfx->GetItems();
        const auto shown = [&](const Item* item) {
            if (!item || !inPanel) return false;
            // The panel hands out base pointers, so the item is converted to that type before it
            // is searched for.
            const auto* asBase = dynamic_cast<const kplIGui3dBaseController*>(item);
            return std::find(inPanel->begin(), inPanel->end(), asBase) != inPanel->end();
        };
        SG::RemoteScenario::SummaryList list;
        for (std::size_t i = 0; i < m_shownSteps.size(); ++i) {
            const std::shared_ptr<SG::RemoteScenarioSummary>& step = m_shownSteps[i];
            bool hadItem = false;
            for (const auto& [item, index] : m_items) {
                if (index != i) continue;
                // Set before the row is tested, so that a removed step counts as shown and is not
                // restored at the end of the loop.
                hadItem = true;
                if (!shown(item)) continue;
                // The edits go into a clone; writing to the step itself would change the node's
                // own list and the snapshot behind it. The component is not null here, because
                // fill_list makes entries only for steps that have one.
                std::shared_ptr<SG::Base> copy(step->component()->Clone());
                const std::string id = item->id();
                const std::string text = item->GetValue();
                Log("VALUE OF ITEM " + platform::EscapeLogText(id) + " is " + platform::EscapeLogText(text));
                if (!copy) {
                    // keep the step as it was rather than lose it
                    Log("remote scenario: the step of " + platform::EscapeLogText(id) + " cannot be copied; kept");
                    list.push_back(step);
                    continue;
                }
                // The result is not needed: if the text cannot be applied, the copy keeps its
                // cloned value, and the delay is still taken from the row.
                ApplyItemValue(*copy, text);
                list.push_back(
                    std::make_shared<SG::RemoteScenarioSummary>(std::move(copy), DurationOf(item->getOffset())));
            }
            // a step the list did not show goes back as it came
            if (!hadItem && step) list.push_back(step);
        }
        // The texts are compared because the copies are new objects, whose pointers would differ
        // even without an edit. Opening and closing the panel without changes therefore sends
        // nothing.
        if (m_node->RecordedListText(list) == m_shownText) {
            Log("remote scenario: the list of " + platform::EscapeLogText(m_node->reference) +
                " is unchanged; nothing is sent");
            return;
        }
        m_node->UpdateRecordedList(list);
    } catch (const std::exception& e) {
        Log(std::string("remote scenario: the recorded list was not saved: ") + e.what());
        vnUtility::showGfxMessage(vnUtility::Translate("The recorded list was not saved"),
                                  vnUtility::EMessaggeBoxLogType::Error, std::nullopt, engine::TextAlignment::Center,
                                  false);
    }
}

void remoteScenarioMVController::on_play_mode(R::ESceneRecorderPlayMode mode) {
    if (m_node) m_node->set_playMode(mode);
}

// Asks for a snapshot through the logic data tunnel, with the node's reference naming the
// scenario. Nothing in the node or row changes here, and a failure to send is only logged.
void remoteScenarioMVController::on_snapshot() {
    R::LogicDataTunnelManager* manager = vnUtility::logicDataTunnelManager();
    if (!manager || !m_node) return;
    try {
        auto parameters = std::make_shared<R::LogicDataTunnelProtocol::Parameters>();
        parameters->emplace_back("snapshot", "true");
        const R::LogicDataTunnelProtocol message(R::ELogicDataTunnelPluginType::RemoteScenario,
                                                 R::ELogicDataTunnelCommandType::Request, vnUtility::InstanceID(),
                                                 R::LogicDataTunnelProtocol::TAVLogicID(), m_node->reference,
                                                 std::move(parameters));
        manager->SendMessage(&message);
    } catch (const std::exception& e) {
        Log(std::string("remote scenario: the snapshot request cannot be sent: ") + e.what());
    }
}

// ---- options and copies

void remoteScenarioMVController::onBuildOptions() {
    // nothing is added to the favourites from here
    if (vnUtility::editMode() == EEditMode::Favorites) return;
    m_options.onBuildOptions();
}

// Makes a fresh row through the factory and copies label, icon and state into it. None of this
// controller's callbacks are connected to the copy, so using it does not reach the node. The
// result may be null, and without a row of its own the copy keeps the factory's state.
kplIGui3dTavRowRemoteScenarioProController* remoteScenarioMVController::CloneComponent() const {
    kplGui3dTavRowProController* base = m_gfx ? m_gfx->baseItemRow() : nullptr;
    kplIGui3dTavRowRemoteScenarioProController* copy =
        vnFactory::CreateRemoteScenario(base ? base->label() : std::string()).get();
    if (!copy) return nullptr;
    if (m_gfx) {
        copy->SetIcon(m_gfx->GetIcon());
        copy->SetValue(m_gfx->GetValue());
    }
    if (kplGui3dTavRowProController* copyBase = copy->baseItemRow()) copyBase->set_withoutBackground(true);
    if (kplIGui3dItem* item = copy->item()) item->set_eVisualStyle(kplGui3dItemEVisualStyle::SummaryStyle);
    return copy;
}

// Keeps a failing copy from interrupting the line or row being filled: an exception is logged with
// where as the place, and callers get null and add nothing.
kplIGui3dTavRowRemoteScenarioProController* remoteScenarioMVController::stopped_clone(const char* where) const {
    kplIGui3dTavRowRemoteScenarioProController* copy = nullptr;
    try {
        copy = CloneComponent();
    } catch (const std::exception& e) {
        Log(std::string("remote scenario: no row copy for the ") + where + ": " + e.what());
    }
    // Overrides the state CloneComponent has just copied, which may be Recording.
    if (copy) copy->SetValue(EState::Stop);
    return copy;
}

kplGui3dTavRowProController* remoteScenarioMVController::baseRow() const {
    return m_gfx ? m_gfx->baseItemRow() : nullptr;
}

kplIGui3dBaseController* remoteScenarioMVController::rowGfx() const { return m_gfx; }

void remoteScenarioMVController::set_rowTimerMode(bool on) {
    if (m_gfx) m_gfx->set_isTimerMode(on);
}

void remoteScenarioMVController::FillEventLine(kplIGui3dTavEventSummaryProController& line, const std::string&) {
    // every event plays the scenario: the copy shows it stopped
    if (kplIGui3dTavRowRemoteScenarioProController* copy = stopped_clone("event line")) line.AddComponent(copy);
}

// The line is not consulted: the answer is the play value for any line, and it is never empty.
std::optional<std::string> remoteScenarioMVController::EventValueText(const kplIGui3dTavEventSummaryProController&) {
    return std::string(kPlay);
}

std::string remoteScenarioMVController::NewEventValue() const { return kPlay; }

// The stored value is ignored, so an event that held something else also comes out as play.
std::string remoteScenarioMVController::KeptEventValue(const std::string&) const { return kPlay; }

// The value pointer is not read, so a null one makes no difference; the row gets a stopped copy in
// any case where one can be made.
void remoteScenarioMVController::FillForceTimerRow(kplIGui3dTavRowForceTimerProController& row, const std::string*) {
    if (kplIGui3dTavRowRemoteScenarioProController* copy = stopped_clone("forced-timer row")) row.AddComponent(copy);
}
