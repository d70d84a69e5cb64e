/*
 * Carries a set-point between a scene node and its row in both directions, one class serving both
 * kinds. A row edit passes through on_row_value to the node's SetValue, and the node's Model
 * change is then dispatched to the client. A Tav change goes to m_outOfView, which runs
 * show_answer at once or later. construct gives the row its first value before it listens to the
 * row, and Destroy cuts the connections before it clears the shared node, client and row pointers.
 * The editors get row copies built by CloneComponent, their stored values passing through
 * ReadNumber.
 */
#include "controllers/setpoints/tunerMVController.h"
#include "controllers/setpoints/thermostatMVController.h"

#include "core/Console.h"
#include "link/ITavClientController.h"
#include "platform/Culture.h"
#include "platform/EngineLog.h"
#include "platform/NumberFormat.h"
#include "scene/SceneGraphAll.h"
#include "services/vnFactory.h"
#include "services/vnUtility.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "widgets/events/kplIGui3dTavEventSummaryProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/timers/kplIGui3dTavRowForceTimerProController.h"
#include "widgets/values/kplIGui3dTavRowTunerProController.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace R = kpl::Ruvo;
using Changer = kpl::Ruvo::SceneGraph::EChanger;

namespace {

// The bytes C2 B0 are the degree sign in UTF-8. The literal is split because a hex escape takes in
// every hex digit after it, so an unsplit "\xB0C" would be read as one escape.
constexpr const char* kCelsius = "\xC2\xB0"
                                 "C";

void Log(const std::string& text) { kpl::Console::WriteLine(text); }

} // namespace

double tunerMVController::RoundToStep(double value, double step, int digits) {
    digits = std::clamp(digits, 0, 15);
    // NaN and infinity come back unchanged, before any step arithmetic.
    if (!std::isfinite(value)) return value;
    if (step > 0) return vnUtility::RoundWithStep(value, step, digits);
    // Without a step, 2.25 at 1 digit becomes 22.5, nearbyint gives the even 22 in the default
    // rounding mode, and the result is 2.2.
    const double scale = std::pow(10.0, digits);
    const double r = std::nearbyint(value * scale) / scale;
    // A very large value can overflow when scaled: 1e300 at 15 digits turns infinite. The
    // unrounded value is returned then.
    return std::isfinite(r) ? r : value;
}

std::optional<double> tunerMVController::ReadNumber(const std::string& text) {
    double value = 0;
    if (!platform::TryParseDouble(text, value, platform::Culture::Invariant()) || !std::isfinite(value))
        return std::nullopt;
    return value;
}

tunerMVController::tunerMVController(R::SceneGraph::Tuner* tunerNode, R::ITavClientController* tav,
                                     kplIGui3dTavRowTunerProController* tunerGfx, vnISceneController* sceneController)
    : tunerMVController(EKind::Tuner, tunerNode, tav, tunerGfx, sceneController) {}

// The constructors of both kinds end here. construct runs in the body because it uses m_options
// and m_outOfView, which must exist by then.
tunerMVController::tunerMVController(EKind kind, R::SceneGraph::Base* node, R::ITavClientController* tav,
                                     kplIGui3dTavRowTunerProController* gfx, vnISceneController* sceneController)
    : m_kind(kind), m_node(node), m_tav(tav), m_gfx(gfx), m_options(*this, node, tav, sceneController) {
    construct();
}

tunerMVController::~tunerMVController() { Destroy(); }

void tunerMVController::construct() {
    // This comes before the null test, so it also happens for a controller without a node or row.
    m_options.SubscribeEditMode();
    if (!m_node || !m_gfx) return;
    if (m_node->viewMode == R::SceneGraph::EComponentGuiViewMode::KeepOpened) m_gfx->set_keepOpen(true);
    kplGui3dTavRowProController* base = m_gfx->baseItemRow();
    if (base) base->set_boldText(m_node->boldText);
    m_gfx->set_isFeedbackBarVisible(m_node->isWaitingResponse());
    // The handlers capture this controller, so their connections must be released before it goes
    // away; Destroy does that.
    m_guiConnection = m_node->onGuiBehaviourChangeCallback().Connect(
        [this](R::SceneGraph::Base* sender) { onGuiBehaviourChangeCallback(sender); });
    m_valueConnection = m_node->onValueChangeCallback().Connect(
        [this](R::SceneGraph::Base* sender, Changer changer) { onValueChangeCallback(sender, changer); });

    // Points to the node's own list and copies nothing; it stays null for a node of neither kind,
    // which then gets the plain unit branch with an empty unit.
    const std::vector<R::SceneGraph::TextFormat>* formats = nullptr;
    std::string unit;
    if (auto* tuner = dynamic_cast<R::SceneGraph::Tuner*>(m_node)) {
        m_gfx->set_minValue(tuner->min);
        m_gfx->set_maxValue(tuner->max);
        m_gfx->set_increment(tuner->step);
        formats = &tuner->TextFormat();
        unit = tuner->suffix;
    } else if (auto* thermostat = dynamic_cast<R::SceneGraph::Thermostat*>(m_node)) {
        m_gfx->set_minValue(thermostat->min);
        m_gfx->set_maxValue(thermostat->max);
        m_gfx->set_increment(thermostat->step);
        formats = &thermostat->TextFormat();
        unit = kCelsius;
    }
    m_gfx->set_numberOfDigit(row_digits());
    if (!formats || formats->empty())
        m_gfx->set_measurementUnit(unit);
    else
        m_gfx->set_TextFormat(vnUtility::AsVNTextFormat(*formats));
    // With a step of 0.5 and 1 digit, a node value of 21.3 is shown as 21.5.
    m_gfx->SetValue(RoundToStep(node_value(), node_step(), row_digits()));

    // Connected after the first SetValue, so that the starting number cannot come back through
    // on_row_value as a user's change.
    m_rowValueConnection =
        m_gfx->onValueChangeCallback().Connect([this](kplIGui3dTavRowTunerProController* row) { on_row_value(row); });
    m_rowComponentConnection = m_gfx->onClickComponentCallback().Connect([this] { m_options.onBuildOptions(); });
    if (base) base->set_isTimed(m_node->isTimed);
    m_options.SubscribeTimerChange();
    m_outOfView.Bind(m_gfx, {.value = [this] { show_answer(); }, .rules = [this] { show_rules(); }});
    // Runs once the node's handler and the m_outOfView bindings are in place, so a rules change
    // raised here finds its way to the row.
    m_node->ComputeGuiBehaviour();
    if (m_kind == EKind::Tuner && m_gfx) m_gfx->Update();
}

void tunerMVController::Destroy() {
    // Each release stands alone; none throws.
    m_options.Destroy();
    // Its two bindings call show_answer and show_rules on this controller, so they go before the
    // pointers are cleared.
    m_outOfView.Reset();
    m_valueConnection.Reset();
    m_guiConnection.Reset();
    m_rowValueConnection.Reset();
    m_rowComponentConnection.Reset();
    // From here on isValid is false, referenceID gives "-1", and UpdatePresentation does nothing.
    m_node = nullptr;
    m_tav = nullptr;
    m_gfx = nullptr;
}

void tunerMVController::UpdatePresentation() {
    if (m_gfx) m_gfx->Update();
}

std::string tunerMVController::referenceID() const { return m_node ? m_node->reference : "-1"; }

kplIGui3dBaseController* tunerMVController::baseGfx() const { return m_gfx; }

R::SceneGraph::Base* tunerMVController::nodeBase() const { return m_node; }

R::SceneGraph::Tuner* tunerMVController::TunerNode() const {
    // The cast is unchecked and relies on m_kind: the constructor that sets Tuner takes a Tuner
    // node. A null node stays null.
    return m_kind == EKind::Tuner ? static_cast<R::SceneGraph::Tuner*>(m_node) : nullptr;
}

// ---- the kinds' fields

float tunerMVController::node_value() const {
    // dynamic_cast on a null pointer yields null, so a cleared node falls through both tests to 0.
    if (auto* tuner = dynamic_cast<R::SceneGraph::Tuner*>(m_node)) return tuner->value();
    if (auto* thermostat = dynamic_cast<R::SceneGraph::Thermostat*>(m_node)) return thermostat->value();
    return 0;
}

// The fallback of 0 makes RoundToStep round to the digits alone.
float tunerMVController::node_step() const {
    if (auto* tuner = dynamic_cast<R::SceneGraph::Tuner*>(m_node)) return tuner->step;
    if (auto* thermostat = dynamic_cast<R::SceneGraph::Thermostat*>(m_node)) return thermostat->step;
    return 0;
}

// Returns false when there is no node of either kind, and nothing is set.
bool tunerMVController::node_set_value(float value) {
    if (auto* tuner = dynamic_cast<R::SceneGraph::Tuner*>(m_node)) {
        tuner->SetValue(value);
        return true;
    }
    if (auto* thermostat = dynamic_cast<R::SceneGraph::Thermostat*>(m_node)) {
        thermostat->SetValue(value);
        return true;
    }
    return false;
}

int tunerMVController::row_digits() const {
    if (m_kind == EKind::Thermostat) return 1;
    auto* tuner = dynamic_cast<R::SceneGraph::Tuner*>(m_node);
    return tuner ? tuner->digits : 1;
}

// ---- node and row

void tunerMVController::onValueChangeCallback(R::SceneGraph::Base* sender, Changer changer) {
    if (!isValid()) return;
    // Model marks a change to be sent out, Tav one that came from the server; a change by another
    // changer does nothing here.
    if (changer == Changer::Model) {
        log_value(changer);
        m_tav->DispatchNodeValue(sender ? sender : m_node);
        m_gfx->set_isFeedbackBarVisible(true);
    } else if (changer == Changer::Tav) {
        // the node raises its own changes: the sender is the node
        m_outOfView.Show(vnRowOutOfView::Value);
    }
}

void tunerMVController::log_value(Changer changer) {
    // one line for each value a changer gives the row, none for an answer that repeats it
    std::string value = m_node->ValueToString();
    // Changer and text must both match to skip the line. If Model sets 21, a Tav answer of 21 is
    // still logged because the changer differs; a second Tav 21 is not.
    if (changer == m_loggedChanger && value == m_loggedValue) return;
    platform::EngineLog::Write("value from " + R::ToString(changer) + " is : " + value);
    m_loggedChanger = changer;
    m_loggedValue = std::move(value);
}

// May run long after the server value arrived, so validity is tested again. It reads the node at
// that moment, so a delayed showing gives the latest value, not the one that triggered it.
void tunerMVController::show_answer() {
    if (!isValid()) return;
    log_value(Changer::Tav);
    m_gfx->set_isFeedbackBarVisible(m_node->isWaitingResponse());
    // A thermostat uses 6 decimals so that a fine step keeps its size: with a step of 0.25, 21.3
    // becomes 21.25, while 1 digit would round the step itself.
    if (m_kind == EKind::Tuner)
        m_gfx->SetValue(RoundToStep(node_value(), node_step(), row_digits()));
    else
        m_gfx->SetValue(RoundToStep(node_value(), node_step(), 6));
}

void tunerMVController::onGuiBehaviourChangeCallback(R::SceneGraph::Base* sender) {
    // The own node's rules may wait until the row is in view; another sender's hide and disable
    // flags are applied to the row at once.
    if (sender == m_node) {
        m_outOfView.Show(vnRowOutOfView::Rules);
    } else if (m_gfx && sender) {
        m_gfx->set_IsHide(sender->isHide);
        m_gfx->set_IsDisable(sender->isDisable);
    }
}

void tunerMVController::show_rules() {
    if (!m_gfx || !m_node) return;
    m_gfx->set_IsHide(m_node->isHide);
    m_gfx->set_IsDisable(m_node->isDisable);
}

// The row's double is narrowed to the node's float, so 0.1 becomes about 0.100000001. The rounding
// in show_answer removes such a tail when the value is shown again.
void tunerMVController::on_row_value(kplIGui3dTavRowTunerProController* row) {
    if (!m_node || !row) return;
    node_set_value(static_cast<float>(row->GetValue()));
}

kplIGui3dTavRowTunerProController* tunerMVController::CloneComponent() const {
    if (!m_gfx) return nullptr;
    kplGui3dTavRowProController* base = m_gfx->baseItemRow();
    const std::string label = base ? base->label() : std::string();
    kplIGui3dTavRowTunerProController* copy = vnFactory::CreateTuner(label).get();
    if (!copy) return nullptr;
    copy->set_increment(m_gfx->increment());
    copy->set_maxValue(m_gfx->maxValue());
    copy->set_minValue(m_gfx->minValue());
    copy->set_numberOfDigit(m_gfx->numberOfDigit());
    copy->set_measurementUnit(m_gfx->measurementUnit());
    copy->set_zHeigthNumericPad(-2);
    // Takes the number on the row, not the node's: a server value still waiting in m_outOfView is
    // not in the copy.
    copy->SetValue(m_gfx->GetValue());
    if (kplGui3dTavRowProController* copyBase = copy->baseItemRow()) copyBase->set_withoutBackground(true);
    copy->set_isTimerRow(true);
    if (kplIGui3dItem* item = copy->item()) item->set_eVisualStyle(kplGui3dItemEVisualStyle::SummaryStyle);
    return copy;
}

// ---- vnActuatorEditOptions::IHost

kplGui3dTavRowProController* tunerMVController::baseRow() const { return m_gfx ? m_gfx->baseItemRow() : nullptr; }

kplIGui3dBaseController* tunerMVController::rowGfx() const { return m_gfx; }

void tunerMVController::set_rowTimerMode(bool on) {
    if (m_gfx) m_gfx->set_isTimerMode(on);
}

namespace {

// Turns a std::exception from the copying into a log line and a null result; the callers then add
// no component, and the exception does not reach the editor.
kplIGui3dTavRowTunerProController* SafeClone(const tunerMVController& controller, const char* where) {
    try {
        return controller.CloneComponent();
    } catch (const std::exception& e) {
        Log(std::string("tuner: no row copy for the ") + where + ": " + e.what());
    }
    return nullptr;
}

} // namespace

void tunerMVController::FillEventLine(kplIGui3dTavEventSummaryProController& line, const std::string& value) {
    kplIGui3dTavRowTunerProController* copy = SafeClone(*this, "event line");
    if (!copy) return;
    // The copy already holds the row's number, so a value that cannot be read leaves that number
    // in place and the line still gets its component.
    if (const std::optional<double> v = ReadNumber(value))
        copy->SetValue(*v);
    else
        Log("tuner " + referenceID() + ": the event at " + std::to_string(line.hours()) + ":" +
            std::to_string(line.minutes()) + " has a value that is no number (\"" + value +
            "\"); its line shows the current value");
    line.AddComponent(copy);
}

std::optional<std::string> tunerMVController::EventValueText(const kplIGui3dTavEventSummaryProController& line) {
    const std::string text = line.GetValue();
    // The parsed number serves as a check only; the text is returned exactly as the line gave it.
    if (!ReadNumber(text)) {
        Log("tuner " + referenceID() + ": the event value cannot be stored: " + text);
        return std::nullopt;
    }
    return text;
}

void tunerMVController::FillForceTimerRow(kplIGui3dTavRowForceTimerProController& row, const std::string* entryValue) {
    kplIGui3dTavRowTunerProController* copy = SafeClone(*this, "forced-timer row");
    if (!copy) return;
    // A null entry and an unreadable one both leave the row's number on the copy, here without a
    // log line.
    if (entryValue)
        if (const std::optional<double> v = ReadNumber(*entryValue)) copy->SetValue(*v);
    row.AddComponent(copy);
}

// ---- thermostat

thermostatMVController::thermostatMVController(R::SceneGraph::Thermostat* thermostatNode, R::ITavClientController* tav,
                                               kplIGui3dTavRowTunerProController* thermostatGfx,
                                               vnISceneController* sceneController)
    : tunerMVController(EKind::Thermostat, thermostatNode, tav, thermostatGfx, sceneController) {}

// The unchecked cast holds because the constructor accepts a Thermostat node only; after Destroy
// the result is null.
R::SceneGraph::Thermostat* thermostatMVController::ThermostatNode() const {
    return static_cast<R::SceneGraph::Thermostat*>(nodeBase());
}
