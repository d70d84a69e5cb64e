#pragma once
// kplGui3dRowEventListPro: the engine component of the event-log row. It owns the row's
// controller (kplController), builds the row when it is added, and hosts the icon's blink
// routine "coBlink": each time the component is enabled it stops its routines and, while
// the row blinks, starts the blink again. At the late step of every frame it lays the row
// out when a layout is due. At destruction the controller ends its base row.
#include "engine/Component.h"
#include "widgets/events/kplGui3dRowEventListProController.h"

#include <memory>

class kplGui3dRowEventListPro final : public engine::Component {
public:
    kplGui3dRowEventListPro();
    ~kplGui3dRowEventListPro() override;

    kplIGui3dRowEventListProController* kplController() const { return m_controller.get(); }
    kplGui3dRowEventListProController& controller() const { return *m_controller; }

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnAfterUpdate() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    std::unique_ptr<kplGui3dRowEventListProController> m_controller;
};
