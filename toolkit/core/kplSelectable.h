#pragma once
// kplSelectable: the component on every object the pointer can select. It receives
// the records the selection manager delivers to its object and, with parentNotify,
// tells its direct parent's selectable too.
#include "core/Delegate.h"
#include "engine/Component.h"
#include "toolkit/core/kplSelectionManager.h"

class kplSelectable : public engine::Component {
public:
    using kplOnSelection = kpl::Delegate<void(const kplSelectionManager::SelectionDataPtr& oData)>;
    using kplOnChildrenNotify = kpl::Delegate<void(const kplSelectionManager::SelectionDataPtr& oData)>;

    kplOnSelection& onSelectionCallBack() { return _onSelecitonCallBack; }
    kplOnChildrenNotify& onChildrenNotify() { return _onChildrentNotifyCallBack; }
    bool parentNotify() const { return _parentNotify; }
    void set_parentNotify(bool v) { _parentNotify = v; }

    // Delivery entry of the selection manager.
    void kplOnSelctionManager(const kplSelectionManager::SelectionDataPtr& oData);

private:
    kplOnSelection _onSelecitonCallBack;
    kplOnChildrenNotify _onChildrentNotifyCallBack;
    bool _parentNotify = false;
};
