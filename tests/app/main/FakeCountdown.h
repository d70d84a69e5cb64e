#pragma once
// A countdown panel for the wizard tests: a plain panel button whose label shows the
// seconds left. The test plays its Start and Stop buttons and its one-second steps:
// a running count shows each second down to 0 and raises onEndTime at the step after
// 0. Every setTime call is recorded.
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnFactory.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/timers/kplIGui3dTavCountdownProController.h"

#include <string>
#include <utility>
#include <vector>

namespace main_test {

class FakeCountdownController final : public kplIGui3dTavCountdownProController {
public:
    void onAwake(engine::Component* shell) {
        m_base.onAwake(shell);
        m_base.onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    }
    void onDestroy() { m_base.onDestroy(); }

    kplIGui3dItem* item() const override { return m_base.item(); }
    kplIGui3dMeshText* text() const override { return m_base.text(); }
    float zHeight() const override { return m_base.zHeight() - 0.001f; }
    void Update() override { m_base.Update(); }

    kplGui3dTavRowCountdownProEvent& onEndTime() override { return m_onEndTime; }
    void set_onEndTime(const kplGui3dTavRowCountdownProEvent& handler) override { m_onEndTime = handler; }
    void setTime(platform::TimeSpan time, bool start) override {
        calls.emplace_back(time, start);
        show(time);
        if (start) running = true;
    }
    ECountdownType viewMode() const override { return m_viewMode; }
    void set_viewMode(ECountdownType mode) override { m_viewMode = mode; }
    platform::TimeSpan time() const override { return m_time; }
    void set_time(platform::TimeSpan time) override {
        m_time = time;
        setTime(time, false);
    }

    // The panel's buttons and its one-second step.
    void Start() { setTime(m_time, true); }
    void Stop() {
        running = false;
        show(platform::TimeSpan{});
    }
    void Step() {
        if (!running) return;
        if (m_left.Ticks() > 0) {
            show(platform::TimeSpan(m_left.Ticks() - platform::TimeSpan::TicksPerSecond));
            return;
        }
        running = false;
        m_onEndTime(this);
    }
    std::string shown() const { return text() ? text()->text() : std::string(); }

    bool running = false;
    std::vector<std::pair<platform::TimeSpan, bool>> calls;

private:
    void show(platform::TimeSpan left) {
        m_left = left;
        if (kplIGui3dMeshText* t = text())
            t->set_text(std::to_string(left.Ticks() / platform::TimeSpan::TicksPerSecond));
    }

    kplGui3dButtonProController m_base;
    kplGui3dTavRowCountdownProEvent m_onEndTime;
    ECountdownType m_viewMode = ECountdownType::hh_mm_ss;
    platform::TimeSpan m_time;
    platform::TimeSpan m_left;
};

class FakeCountdown final : public engine::Component {
public:
    FakeCountdownController controller;

protected:
    void OnCreate() override { controller.onAwake(this); }
    void OnDestroy() override { controller.onDestroy(); }
};

// Made the factory's way: under the GUI host with a 1 x 1 collider, on the main layer.
inline kplControllerRef<kplIGui3dTavCountdownProController> MakeFakeCountdown() {
    auto* obj = engine::SceneObject::Create("countdown");
    obj->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
    kplGui3dPanelParts::Collider(*obj);
    auto* shell = obj->AddComponent<FakeCountdown>();
    if (kplIGui3dItem* item = shell->controller.item()) item->set_layer(kpl::Stage::Gui::System::mainLayerID());
    return {&shell->controller, shell};
}

} // namespace main_test
