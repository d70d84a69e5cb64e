/*
 * Keeps a time-interval row and its node in step, using TimeIntervalModel to turn the node's text
 * into an interval and back. A user's change runs through on_commit into the node's SetValue, and
 * show_value carries the node's text to the row. The row's disabled state has two sources, the
 * node's own rule and the wait for an answer, and the constructor, after_value and apply_behaviour
 * each have to respect both.
 */
#include "controllers/features/timeIntervalMVController.h"

#include "scene/SceneGraphAll.h"
#include "services/TimeIntervalModel.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/timers/kplIGui3dTavRowTimeIntervalProController.h"

#include <memory>

namespace {

using TimeInterval = kpl::Ruvo::SceneGraph::TimeInterval;

constexpr vnDisplayMVController::Variant kVariant{vnDisplayMVController::EEditModeVariant::TimerOnly,
                                                  vnDisplayMVController::EOptionsVariant::None};

} // namespace

timeIntervalMVController::timeIntervalMVController(Node* timeIntervalNode, kpl::Ruvo::ITavClientController* tav,
                                                   kplIGui3dTavRowTimeIntervalProController* timeIntervalGfx,
                                                   vnISceneController* sceneController)
    : vnDisplayMVController(kVariant, dynamic_cast<TimeInterval*>(timeIntervalNode), tav, timeIntervalGfx,
                            sceneController),
      m_row(timeIntervalGfx) {
    follow_edit_mode();
    if (!has_node_and_widget()) return;
    const TimeInterval& node = *TimeIntervalNode();
    if (kplGui3dTavRowProController* base = m_row->baseItemRow()) base->set_boldText(node.boldText);
    // Shown also when the text is no whole interval: the values read before the fault.
    auto model = std::make_shared<TimeIntervalModel>();
    model->FromJson(node.value());
    m_row->set_Value(std::move(model));
    follow_behaviour();
    follow_value();
    m_commitConnection =
        m_row->onValueChange().Connect([this](kplIGui3dTavRowTimeIntervalProController*) { on_commit(); });
    compute_behaviour();
    // Comes after compute_behaviour so that a node already waiting at construction ends up
    // disabled even when its rules would enable it.
    m_row->set_IsDisable(node.isWaitingResponse() || node.isDisable);
    show_waiting();
}

timeIntervalMVController::~timeIntervalMVController() { Destroy(); }

TimeInterval* timeIntervalMVController::TimeIntervalNode() const { return static_cast<TimeInterval*>(m_node); }

// The row can hold no interval at all; then nothing is written and the node keeps its text.
void timeIntervalMVController::on_commit() {
    if (!m_row || !m_node) return;
    const std::shared_ptr<TimeIntervalModel> value = m_row->Value();
    if (!value) return;
    // The node compares texts: the same text is not sent again.
    TimeIntervalNode()->SetValue(value->ToJson());
}

void timeIntervalMVController::show_value() {
    if (!m_row || !m_node) return;
    auto model = std::make_shared<TimeIntervalModel>();
    // The text is parsed into a fresh model that reaches the row only on success, so a half-read
    // interval never replaces the one shown.
    if (model->FromJson(TimeIntervalNode()->value())) m_row->set_Value(std::move(model));
}

void timeIntervalMVController::after_value(EChanger) {
    // A node disabled by its rules is skipped: with isDisable true and no answer pending, the call
    // would pass false and enable the row.
    if (m_row && m_node && !m_node->isDisable) m_row->set_IsDisable(m_node->isWaitingResponse());
}

bool timeIntervalMVController::is_kind(const Node& node) const {
    return dynamic_cast<const TimeInterval*>(&node) != nullptr;
}

void timeIntervalMVController::set_timer_mode(bool on) {
    if (m_row) m_row->set_isTimerMode(on);
}

void timeIntervalMVController::set_feedback_bar(bool on) {
    // The bar belongs to the base row, which may be missing; a null m_row and a null base row both
    // end here without effect.
    if (kplGui3dTavRowProController* base = m_row ? m_row->baseItemRow() : nullptr) base->set_isFeedbackBarVisible(on);
}

void timeIntervalMVController::apply_behaviour(const Node& sender) {
    if (!m_row) return;
    m_row->set_IsHide(sender.isHide);
    // The flags come from the sender, the waiting state from this controller's own node. A rule
    // that enables the node during a wait thus leaves the row disabled until after_value releases
    // it.
    m_row->set_IsDisable((m_node && m_node->isWaitingResponse()) || sender.isDisable);
}

void timeIntervalMVController::on_destroy() {
    m_commitConnection.Reset();
    m_row = nullptr;
}
