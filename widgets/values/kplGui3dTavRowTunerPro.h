#pragma once
// kplGui3dTavRowTunerPro: the engine component of the tuner row. It owns the row's
// controller (kplController), builds the row when it is added and ends it when it is
// destroyed. It hosts the auto-repeat of the minus and plus buttons, started and stopped
// by name: "co_Increment" and "co_Decrement" wait 1 s, then step the value by the step
// every 0.1 s until they are stopped; the steps raise no event.
#include "engine/Component.h"
#include "engine/Routine.h"
#include "widgets/values/kplGui3dTavRowTunerProController.h"

#include <memory>

class kplGui3dTavRowTunerPro final : public engine::Component {
public:
    kplGui3dTavRowTunerPro();
    ~kplGui3dTavRowTunerPro() override;

    kplIGui3dTavRowTunerProController* kplController() const { return m_controller.get(); }
    kplGui3dTavRowTunerProController& controller() const { return *m_controller; }

    engine::Routine co_Increment();
    engine::Routine co_Decrement();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::unique_ptr<kplGui3dTavRowTunerProController> m_controller;
};
