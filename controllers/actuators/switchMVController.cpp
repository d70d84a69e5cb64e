/*
 * Ties a switch node to its on/off row and supplies the switch's part of the edit panels. A tap
 * reaches on_row_value, which sets the node; the node's Model change then sends the value, while a
 * Tav change just updates the row. Value and rule updates both pass through m_outOfView, whose
 * rules step is extended here with a log line. Panels opened by m_options ask this class for row
 * copies and value texts through IHost. The constructor makes the connections in a set order, and
 * Destroy undoes them before it clears the pointers.
 */
#include "controllers/actuators/switchMVController.h"

#include "core/Console.h"
#include "link/ITavClientController.h"
#include "platform/LogText.h"
#include "services/vnFactory.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "widgets/events/kplIGui3dTavEventSummaryProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowSwitchProController.h"
#include "widgets/timers/kplIGui3dTavRowForceTimerProController.h"

#include <charconv>
#include <exception>
#include <utility>

namespace R = kpl::Ruvo;
using Changer = kpl::Ruvo::SceneGraph::EChanger;

namespace {

const char* TrueFalse(bool v) { return v ? "True" : "False"; }

// A decimal number from 0 to 255, digits only.
std::optional<std::uint8_t> DecimalByte(const std::string& text) {
    unsigned value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars takes no leading blank or plus sign, and for an unsigned target no minus sign
    // either; the test against end rejects trailing characters. So "7" and "007" give 7, while "",
    // "-1", " 1", "12a" and "256" give nullopt.
    if (text.empty() || ec != std::errc() || ptr != end || value > 255) return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

} // namespace

// An unbound controller stops after the edit-mode subscription. For a bound one, the node's
// handlers are connected before its present value is shown, so a change that comes during the
// set-up is not missed.
switchMVController::switchMVController(R::SceneGraph::Switch* switchNode, R::ITavClientController* tav,
                                       kplIGui3dTavRowSwitchProController* switchGfx,
                                       vnISceneController* sceneController)
    : m_switchNode(switchNode), m_tav(tav), m_switchGfx(switchGfx), m_options(*this, switchNode, tav, sceneController) {
    m_options.SubscribeEditMode();
    if (!m_switchNode || !m_switchGfx) return;
    kplGui3dTavRowProController* base = m_switchGfx->baseItemRow();
    if (base) base->set_boldText(m_switchNode->boldText);
    m_guiConnection = m_switchNode->onGuiBehaviourChangeCallback().Connect(
        [this](R::SceneGraph::Base* sender) { onGuiBehaviourChangeCallback(sender); });
    m_valueConnection = m_switchNode->onValueChangeCallback().Connect(
        [this](R::SceneGraph::Base* sender, Changer changer) { onValueChangeCallback(sender, changer); });
    if (base) base->set_overflowScale({0.8f, 1, 0});
    m_switchGfx->set_isFeedbackBarVisible(m_switchNode->isWaitingResponse());
    show_node_value();
    const auto mode = static_cast<std::int32_t>(m_switchNode->switchMode);
    // The range test guards the cast: a mode outside 0 to 2 leaves the row with the switch mode it
    // already has.
    if (mode >= 0 && mode <= 2) m_switchGfx->set_switchMode(static_cast<EGfxSwitchMode>(mode));
    // Connected after the first show_node_value, so filling the row with the node's value cannot
    // come back as a tap.
    m_rowValueConnection = m_switchGfx->onValueChangeCallback().Connect(
        [this](kplIGui3dTavRowSwitchProController* row) { on_row_value(row); });
    m_rowComponentConnection = m_switchGfx->onClickComponentCallback().Connect([this] { m_options.onBuildOptions(); });
    m_options.SubscribeTimerChange();
    vnRowOutOfView::Steps steps = vnRowOutOfView::RowSteps(m_switchGfx, m_switchNode, [this] { show_node_value(); });
    // The capture moves the standard rules step into the new lambda before the assignment
    // overwrites steps.rules, so the original still runs inside its replacement. log_rules comes
    // second, so the log line is written after the row has been updated.
    steps.rules = [this, rules = std::move(steps.rules)] {
        rules();
        log_rules();
    };
    m_outOfView.Bind(m_switchGfx, std::move(steps));
    // Needs the binding above: a behaviour change raised here goes to m_outOfView and from there
    // to the extended rules step.
    m_switchNode->ComputeGuiBehaviour();
    if (base) base->set_isTimed(m_switchNode->isTimed);
}

switchMVController::~switchMVController() { Destroy(); }

void switchMVController::Destroy() {
    // Each release stands alone; none throws.
    m_options.Destroy();
    // Must come before the pointers are cleared, because the value step calls show_node_value,
    // which uses node and row without a check.
    m_outOfView.Reset();
    m_valueConnection.Reset();
    m_guiConnection.Reset();
    m_rowValueConnection.Reset();
    m_rowComponentConnection.Reset();
    m_switchNode = nullptr;
    m_tav = nullptr;
    m_switchGfx = nullptr;
}

void switchMVController::UpdatePresentation() {
    if (m_switchGfx) m_switchGfx->Update();
}

std::string switchMVController::referenceID() const { return m_switchNode ? m_switchNode->reference : "-1"; }

kplIGui3dBaseController* switchMVController::baseGfx() const { return m_switchGfx; }

R::SceneGraph::Base* switchMVController::nodeBase() const { return m_switchNode; }

// Values other than 0 and 1 have no on/off meaning here and leave the row as it is: a node value
// of 7 changes nothing on screen.
void switchMVController::show_node_value() {
    const std::uint8_t value = m_switchNode->value();
    if (value == 0 || value == 1) m_switchGfx->SetValue(value == 1);
}

// Model changes are sent and start the feedback bar; Tav changes are shown and not sent, which
// keeps a server value from going back to the server. Needs the link object too, so nothing
// happens here once isValid is false.
void switchMVController::onValueChangeCallback(R::SceneGraph::Base*, Changer changer) {
    if (!isValid()) return;
    if (changer == Changer::Model) {
        m_tav->DispatchNodeValue(m_switchNode);
        m_switchGfx->set_isFeedbackBarVisible(true);
    } else if (changer == Changer::Tav) {
        m_outOfView.Show(vnRowOutOfView::Value);
    }
}

void switchMVController::onGuiBehaviourChangeCallback(R::SceneGraph::Base*) { m_outOfView.Show(vnRowOutOfView::Rules); }

// The three flags are compared as a set: when one of them differs, all three are stored and the
// line gives all three. Updating the stored flags is what keeps the next run with the same state
// silent.
void switchMVController::log_rules() {
    if (!m_switchNode) return;
    const bool hide = m_switchNode->isHide, disable = m_switchNode->isDisable, blinking = m_switchNode->isBlinking;
    if (hide == m_loggedHide && disable == m_loggedDisable && blinking == m_loggedBlinking) return;
    m_loggedHide = hide;
    m_loggedDisable = disable;
    m_loggedBlinking = blinking;
    kpl::Console::WriteLine(platform::EscapeLogText(m_switchNode->reference) + " IsHide: " + TrueFalse(hide) +
                            " - IsDisable: " + TrueFalse(disable) + " - isBlinking : " + TrueFalse(blinking));
}

// Sends nothing itself. Setting the node leads to the Model change, and onValueChangeCallback does
// the sending from there.
void switchMVController::on_row_value(kplIGui3dTavRowSwitchProController* row) {
    if (!m_switchNode || !row) return;
    m_switchNode->SetValue(static_cast<std::uint8_t>(row->GetValue() ? 1 : 0));
}

// Gives null without a row or when the factory makes none, and may throw; both panel methods below
// handle each case.
kplIGui3dTavRowSwitchProController* switchMVController::CloneComponent() const {
    if (!m_switchGfx) return nullptr;
    kplGui3dTavRowProController* base = m_switchGfx->baseItemRow();
    kplIGui3dTavRowSwitchProController* copy = vnFactory::CreateSwitch(base ? base->label() : std::string()).get();
    if (!copy) return nullptr;
    const std::vector<std::optional<IconModel>> icons = m_switchGfx->GetIcons();
    // The row may report fewer than two icons; a missing one is passed as nullopt, so the vector
    // is not read past its end.
    copy->SetIcon(icons.size() > 0 ? icons[0] : std::nullopt, icons.size() > 1 ? icons[1] : std::nullopt);
    copy->SetValue(m_switchGfx->GetValue());
    if (kplGui3dTavRowProController* copyBase = copy->baseItemRow()) {
        copyBase->set_label(base ? base->label() : std::string());
        copyBase->set_withoutBackground(true);
    }
    if (kplIGui3dItem* item = copy->item()) item->set_eVisualStyle(kplGui3dItemEVisualStyle::SummaryStyle);
    return copy;
}

// ---- vnActuatorEditOptions::IHost

kplGui3dTavRowProController* switchMVController::baseRow() const {
    return m_switchGfx ? m_switchGfx->baseItemRow() : nullptr;
}

kplIGui3dBaseController* switchMVController::rowGfx() const { return m_switchGfx; }

void switchMVController::set_rowTimerMode(bool on) {
    if (m_switchGfx) m_switchGfx->set_isTimerMode(on);
}

// Any byte but 0 shows as on, so "1" and "255" look the same, whereas show_node_value accepts just
// 0 and 1. Unreadable text returns before a copy is made.
void switchMVController::FillEventLine(kplIGui3dTavEventSummaryProController& line, const std::string& value) {
    const std::optional<std::uint8_t> byte = DecimalByte(value);
    if (!byte) {
        kpl::Console::WriteLine("switch: an event value that is no decimal byte is not shown: " + value);
        return;
    }
    kplIGui3dTavRowSwitchProController* copy = nullptr;
    // A failed copy is logged and leaves this line without a switch; the panel can go on filling
    // its other lines.
    try {
        copy = CloneComponent();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("switch: no row copy for the event line: ") + e.what());
    }
    if (!copy) return;
    copy->SetValue(*byte != 0);
    line.AddComponent(copy);
}

// The line's text is stored unchanged and nullopt is never returned, so a value edit on a switch
// event is not refused here.
std::optional<std::string> switchMVController::EventValueText(const kplIGui3dTavEventSummaryProController& line) {
    return line.GetValue();
}

// With an entry, only the exact text "1" means on; "01" or "True" shows off. A null entryValue is
// a row the user has just added, which takes the node's present state and shows off when there is
// no node.
void switchMVController::FillForceTimerRow(kplIGui3dTavRowForceTimerProController& row, const std::string* entryValue) {
    kplIGui3dTavRowSwitchProController* copy = nullptr;
    try {
        copy = CloneComponent();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("switch: no row copy for the forced-timer row: ") + e.what());
    }
    if (!copy) return;
    copy->SetValue(entryValue ? *entryValue == "1" : (m_switchNode && m_switchNode->value() == 1));
    row.AddComponent(copy);
}
