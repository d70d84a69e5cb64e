#pragma once
// kplGui3dTabList: the engine component of the classic tab list (see
// kplGui3dTabListController). It owns the tab list's item and the controller, and
// builds on its object the driver "kplGui3dDriver" and the strip "tabs" (a classic
// list), whose selection changes it hands to the controller. Enabling it and every
// screen change realign the tab list to its align camera.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "platform/Delegate.h"
#include "toolkit/classic/kplGui3dTabListController.h"

#include <memory>

class kplGui3dItem;

class kplGui3dTabList final : public engine::Component {
public:
    kplGui3dTabList();
    ~kplGui3dTabList() override;

    kplIGui3dItem* item() const;
    kplIGui3dTabListController* kplController() const { return m_controller.get(); }
    kplGui3dTabListController& controller() const { return *m_controller; }

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDestroy() override;

private:
    std::unique_ptr<kplGui3dItem> m_gui3d;
    std::unique_ptr<kplGui3dTabListController> m_controller;
    engine::Handle<engine::SceneObject> m_tabs;
    engine::Handle<engine::SceneObject> m_driver;
    kpl::ScopedConnection m_selection;
};
