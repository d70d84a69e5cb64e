#pragma once
// kplGui3dTavClimaPro: the engine component of the climate panel. It owns the panel's
// controller (kplController), builds the panel when it is added and releases the
// panel's own button when it is destroyed. It hosts the repeat of the big plus and minus
// buttons, started and stopped by name: "co_Increment" and "co_Decrement" wait 1 s, then
// step the set-point by its increment every 0.1 s until they are stopped; the steps raise
// no event. The routines end with the component.
#include "engine/Component.h"
#include "engine/Routine.h"
#include "widgets/climate/kplGui3dTavClimaProController.h"

#include <memory>

class kplGui3dTavClimaPro final : public engine::Component {
public:
    kplGui3dTavClimaPro();
    ~kplGui3dTavClimaPro() override;

    kplIGui3dTavClimaProController* kplController() const { return m_controller.get(); }
    kplGui3dTavClimaProController& controller() const { return *m_controller; }

    engine::Routine co_Increment();
    engine::Routine co_Decrement();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::unique_ptr<kplGui3dTavClimaProController> m_controller;
};
