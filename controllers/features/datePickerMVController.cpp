/*
 * Keeps a date-time node and its picker row in step in both directions. A pick goes from the row
 * through on_commit into the node; a new node value comes back through show_value, while
 * after_value sets whether the row can be used. The row is disabled for two causes, the node's
 * rules and a pending answer, so the code that sets this state looks at both.
 */
#include "controllers/features/datePickerMVController.h"

#include "scene/SceneGraphAll.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/timers/kplIGui3dTavRowDatePickerProController.h"

namespace {

using DatePicker = kpl::Ruvo::SceneGraph::DatePicker;

constexpr vnDisplayMVController::Variant kVariant{vnDisplayMVController::EEditModeVariant::TimerOnly,
                                                  vnDisplayMVController::EOptionsVariant::None};

} // namespace

datePickerMVController::datePickerMVController(Node* datePickerNode, kpl::Ruvo::ITavClientController* tav,
                                               kplIGui3dTavRowDatePickerProController* datePickerGfx,
                                               vnISceneController* sceneController)
    : vnDisplayMVController(kVariant, dynamic_cast<DatePicker*>(datePickerNode), tav, datePickerGfx, sceneController),
      m_row(datePickerGfx) {
    // Stands before the guard, so it also runs without a node or row; set_timer_mode therefore has
    // to test m_row.
    follow_edit_mode();
    if (!has_node_and_widget()) return;
    const DatePicker& node = *PulseNode();
    kplGui3dTavRowProController* base = m_row->baseItemRow();
    if (base) base->set_boldText(node.boldText);
    follow_behaviour();
    follow_value();
    m_row->set_dateOnly(node.dateOnly());
    // Set before onValueChange is connected, so the first filling of the row cannot reach
    // on_commit.
    m_row->set_Value(node.value());
    m_commitConnection =
        m_row->onValueChange().Connect([this](kplIGui3dTavRowDatePickerProController*) { on_commit(); });
    compute_behaviour();
    m_row->set_IsDisable(node.isWaitingResponse() || node.isDisable);
    show_waiting();
    m_row->Update();
    if (base) base->Update();
}

datePickerMVController::~datePickerMVController() { Destroy(); }

DatePicker* datePickerMVController::PulseNode() const { return static_cast<DatePicker*>(m_node); }

void datePickerMVController::on_commit() {
    if (!m_row || !m_node) return;
    // The node sends a changed value through the value handler and ignores an equal one.
    PulseNode()->SetValue(m_row->Value());
}

void datePickerMVController::show_value() {
    if (m_row && m_node) m_row->set_Value(PulseNode()->value());
}

// With isDisable true nothing is changed: once the wait ends, isWaitingResponse is false and would
// otherwise enable a row that the rules disable.
void datePickerMVController::after_value(EChanger) {
    if (m_row && m_node && !m_node->isDisable) m_row->set_IsDisable(m_node->isWaitingResponse());
}

bool datePickerMVController::is_kind(const Node& node) const {
    return dynamic_cast<const DatePicker*>(&node) != nullptr;
}

void datePickerMVController::set_timer_mode(bool on) {
    if (m_row) m_row->set_isTimerMode(on);
}

void datePickerMVController::set_feedback_bar(bool on) {
    if (kplGui3dTavRowProController* base = m_row ? m_row->baseItemRow() : nullptr) base->set_isFeedbackBarVisible(on);
}

// A rule change during a wait must not enable the row: waiting true and isDisable false still
// gives disabled.
void datePickerMVController::apply_behaviour(const Node& sender) {
    if (!m_row) return;
    m_row->set_IsHide(sender.isHide);
    m_row->set_IsDisable((m_node && m_node->isWaitingResponse()) || sender.isDisable);
    m_row->Update();
    if (kplGui3dTavRowProController* base = m_row->baseItemRow()) base->Update();
}

// From here on the null m_row makes the methods that use the row do nothing.
void datePickerMVController::on_destroy() {
    m_commitConnection.Reset();
    m_row = nullptr;
}
