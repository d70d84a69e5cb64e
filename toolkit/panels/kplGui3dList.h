#pragma once
// kplGui3dList: the engine component of a list. It owns the list's item (row style), the
// list engine (kplGui3dListController) and the bordered list (kplGui3dListProController),
// and builds on its object the content carrier "_driver" (whose selectable passes the
// pointer records of every item on to the list's item, so dragging a row scrolls the
// list) and the selection cursor "_cursor" (a panel button that never recolours itself).
// Every frame it runs the engine's step, and in the late pass the engine's crop-camera
// step; enabling it realigns the list.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dListController.h"
#include "toolkit/panels/kplGui3dListProController.h"

#include <memory>

class kplGui3dItem;

class kplGui3dList final : public engine::Component {
public:
    kplGui3dList();
    ~kplGui3dList() override;

    kplIGui3dItem* item() const;
    // The engine, for the older widgets and the classic system.
    kplIGui3dListController* listController() const { return m_controller.get(); }
    // The bordered list (the control's interface).
    kplIGui3dListProController* kplController() const { return m_controllerPro.get(); }
    kplGui3dListController& controller() const { return *m_controller; }
    kplGui3dListProController& controllerPro() const { return *m_controllerPro; }

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnUpdate() override;
    void OnAfterUpdate() override;
    void OnDestroy() override;

private:
    std::unique_ptr<kplGui3dItem> m_gui3d;
    std::unique_ptr<kplGui3dListController> m_controller;
    std::unique_ptr<kplGui3dListProController> m_controllerPro;
    kplControllerRef<kplIGui3dButtonProController> m_cursor;
    engine::Handle<engine::SceneObject> m_driver;
};
