#pragma once
// The engine components of the pan-and-zoom chart (see kplGui3dChartProController):
// kplGui3dChartPro draws plainly, kplGui3dCharStencilPro clips its content to the item
// through a stencil mask. Each owns its controller, made with the component; adding the
// component builds the chart on its object, destroying it terminates the chart.
#include "engine/Component.h"
#include "toolkit/charts/kplGui3dChartProController.h"

#include <memory>

template <int Stencil>
class kplGui3dChartProShell : public engine::Component {
public:
    kplGui3dChartProShell() : m_controller(std::make_unique<kplGui3dChartProController>(Stencil)) {}

    kplIGui3dChartProController* kplController() const { return m_controller.get(); }
    kplGui3dChartProController& controller() const { return *m_controller; }

protected:
    void OnCreate() override { m_controller->onAwake(this); }
    void OnDestroy() override { m_controller->onDestroy(); }

private:
    std::unique_ptr<kplGui3dChartProController> m_controller;
};

class kplGui3dChartPro final : public kplGui3dChartProShell<0> {};
class kplGui3dCharStencilPro final : public kplGui3dChartProShell<1> {};
