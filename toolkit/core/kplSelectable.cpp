/*
 * Hands a record to the receiver, then to the object's own handlers, then optionally to the
 * parent's children handlers, which climbs one level only.
 */
#include "toolkit/core/kplSelectable.h"

#include "engine/SceneObject.h"

void kplSelectable::kplOnSelctionManager(const kplSelectionManager::SelectionDataPtr& oData) {
    if (!enabled()) return;
    if (m_receiver) m_receiver(m_receiverContext, oData);
    m_onSelecitonCallBack(oData);
    if (!m_parentNotify) return;
    engine::SceneObject* parent = sceneObject()->parent();
    if (auto* p = parent ? parent->GetComponent<kplSelectable>() : nullptr) p->onChildrenNotify()(oData);
}
