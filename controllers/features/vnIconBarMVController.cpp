/*
 * Binds an icon widget to a node: bold text, hide and disable flags, timer mode and, for the
 * editable kind, whether it can be edited.
 */
#include "controllers/features/vnIconBarMVController.h"

#include "scene/SceneGraphAll.h"
#include "widgets/page/kplIGui3dTavIconProController.h"

vnIconBarMVController::vnIconBarMVController(Variant variant, Node* node, kpl::Ruvo::ITavClientController* tav,
                                             kplIGui3dTavIconProController* icon, vnISceneController* sceneController)
    : vnDisplayMVController(variant, node, tav, icon, sceneController), m_icon(icon) {}

vnIconBarMVController::~vnIconBarMVController() = default;

void vnIconBarMVController::follow_icon() {
    // Both pointers are used unchecked, so the caller must have confirmed has_node_and_widget.
    m_icon->set_boldText(m_node->boldText);
    follow_options(m_icon->onClickComponentCallback());
}

void vnIconBarMVController::apply_hide_disable(const Node& node) {
    if (!m_icon) return;
    m_icon->set_IsHide(node.isHide);
    m_icon->set_IsDisable(node.isDisable);
}

void vnIconBarMVController::set_timer_mode(bool on) {
    if (m_icon) m_icon->set_isTimerMode(on);
}

void vnEditableIconBarMVController::after_edit_mode(EEditMode mode) {
    // TimerModeFor serves only as a filter here: Zwave gives no value and leaves the flag alone,
    // EditUI sets it, Normal clears it.
    if (!m_icon || !TimerModeFor(EEditModeVariant::TimerOnly, mode)) return;
    m_icon->set_isEditable(mode == EEditMode::EditUI);
}
