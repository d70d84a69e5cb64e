#pragma once
// kplSelectable: the component on every object the pointer can select. It receives
// the records the selection manager delivers to its object and, with parentNotify,
// tells its direct parent's selectable too.
#include "engine/Component.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplSelectionManager.h"

class kplSelectable : public engine::Component {
public:
    using kplOnSelection = kpl::Delegate<void(const kplSelectionManager::SelectionDataPtr& oData)>;
    using kplOnChildrenNotify = kpl::Delegate<void(const kplSelectionManager::SelectionDataPtr& oData)>;

    kplOnSelection& onSelectionCallBack() { return m_onSelecitonCallBack; }
    kplOnChildrenNotify& onChildrenNotify() { return m_onChildrentNotifyCallBack; }
    bool parentNotify() const { return m_parentNotify; }
    void set_parentNotify(bool v) { m_parentNotify = v; }

    // Delivery entry of the selection manager.
    void kplOnSelctionManager(const kplSelectionManager::SelectionDataPtr& oData);

    // The owner that reads every record first, before the handlers of onSelectionCallBack
    // (an item: a plain call costs nothing per object, where a handler costs a delegate's
    // list). None: only the handlers.
    using Receiver = void (*)(void* context, const kplSelectionManager::SelectionDataPtr& oData);
    void set_receiver(Receiver receiver, void* context) {
        m_receiver = receiver;
        m_receiverContext = context;
    }
    void* receiverContext() const { return m_receiver ? m_receiverContext : nullptr; }

private:
    Receiver m_receiver = nullptr;
    void* m_receiverContext = nullptr;
    kplOnSelection m_onSelecitonCallBack;
    kplOnChildrenNotify m_onChildrentNotifyCallBack;
    bool m_parentNotify = false;
};
