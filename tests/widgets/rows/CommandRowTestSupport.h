#pragma once
// Pieces of the command-row tests: rows made the factory's way on the widgets' GUI
// system, the app's row height pinned, an icon record whose two looks are told apart by
// their colours, the wall clock set to a whole second, and a lock-row component that
// runs the row's controller and records which of its routines the row asked for.
#include "tests/widgets/WidgetsTestSupport.h"

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "widgets/rows/kplGui3dTavRowLockProController.h"
#include "widgets/rows/kplIGui3dTavRowLockPro.h"

#include <chrono>
#include <string>
#include <vector>

namespace widgets_test {

// A lock-row component whose routines only wait; it records the name of every routine
// the row asked it for.
class RecordingLockPro final : public engine::Component, public kplIGui3dTavRowLockPro {
public:
    kplGui3dTavRowLockProController& controller() { return m_controller; }
    kplIGui3dTavRowLockProController* kplController() { return &m_controller; }

    engine::Component& behaviour() override { return *this; }
    engine::Routine coBlink() override {
        asked.emplace_back(kBlinkRoutine);
        return Idle();
    }
    engine::Routine co_BlinkError() override {
        asked.emplace_back(kBlinkErrorRoutine);
        return Idle();
    }

    std::vector<std::string> asked;
    // Steps the routines took.
    int steps = 0;

protected:
    void OnCreate() override { m_controller.onAwake(this); }
    void OnActivate() override { m_controller.onEnable(); }
    void OnDestroy() override { m_controller.onDestroy(); }

private:
    // Waits frame after frame (defined out of line: the compiler cannot place an inline
    // coroutine's frame data across sections).
    engine::Routine Idle();
    kplGui3dTavRowLockProController m_controller;
};

template <class Base>
class CommandRowFixture : public Base {
protected:
    // The app's row height made exactly `row` (through the scale factor).
    static void PinRowHeight(float row) {
        vnUtility::set_scaleFactor(1);
        vnUtility::set_scaleFactor(row / vnUtility::CalculateHeightRow(0));
    }

    // A row made the factory's way: an object with a collider under the GUI host, the
    // component added, its item on the main layer, `W` x `H` with its top-left corner at
    // (x, y), in `style`, laid out once.
    template <class Shell>
    static Shell& MakeRow(const char* name, float W, float H, kplGui3dItemEVisualStyle style, float x = -0.5f,
                          float y = 0.5f) {
        auto* obj = engine::SceneObject::Create(name);
        obj->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
        obj->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0});
        auto* shell = obj->AddComponent<Shell>();
        kplIGui3dItem* item = shell->kplController()->item();
        item->set_layer(kpl::Stage::Gui::System::mainLayerID());
        item->set_eVisualStyle(style);
        item->set_size({W, H, 0});
        item->transform()->set_position({x, y, 0});
        shell->kplController()->Update();
        return *shell;
    }

    // Normal look red, selected look green.
    static IconModel TwoLooks() {
        IconModel icon;
        icon.set_IconTextureSize({0.5f, 0.5f, 0});
        icon.set_IconTextureOffset({0, 0.5f, 0});
        icon.set_IconTextureColor(engine::Color32(200, 0, 0, 255));
        icon.set_IconSelectedTextureSize({0.5f, 0.5f, 0});
        icon.set_IconSelectedTextureOffset({0.5f, 0.5f, 0});
        icon.set_IconSelectedTextureColor(engine::Color32(0, 200, 0, 255));
        return icon;
    }
    static bool ShowsSelected(const kplIGui3dMesh& mesh) {
        return engine::Color32(mesh.color()) == engine::Color32(0, 200, 0, 255);
    }
    static bool ShowsNormal(const kplIGui3dMesh& mesh) {
        return engine::Color32(mesh.color()) == engine::Color32(200, 0, 0, 255);
    }

    // The wall clock at 2024-01-01 00:00:00 plus `ms` milliseconds (UTC).
    void SetWallMs(long ms) {
        this->clock.SetWall(
            std::chrono::system_clock::time_point(std::chrono::sys_days{std::chrono::year{2024} / 1 / 1}) +
            std::chrono::milliseconds(ms));
    }
    // The engine frame `n` frames from now, for a script.
    static std::string At(int n) { return std::to_string(engine::Time::frameCount() + n); }
};

} // namespace widgets_test
