#pragma once
// Pieces of the panel tests: a GUI system started with the panels installed (so the
// real Tav skin, the real buttons, images, lists and drop-down rows of the start-up, the
// log bar as a stand-in) on a 1080 x 1920 screen, scripted input, the pixel of a
// world point for scripts, panel controls made the factory's way, the face of a list's
// row for a plain button, and the headless screens of controls.
#include "tests/toolkit/ScreenshotSupport.h"
#include "tests/toolkit/SystemTestSupport.h"

#include "tests/support/testing/FakeTouchScreenKeyboard.h"

#include "engine/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanels.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace toolkit_test {

class PanelsTest : public SystemTest {
protected:
    void SetUp() override {
        SystemTest::SetUp();
        engine::Input::Reset();
    }
    void TearDown() override {
        if (world) engine::InputSystem::Detach(*world);
        SystemTest::TearDown();
        engine::Input::Reset();
        tavtest::FakeTouchScreenKeyboard::Uninstall();
    }

    // Starts the GUI system (no effects unless told) with the panels; the panels' own
    // list and drop-down row replace the system tests' stand-ins, which hold no rows (a
    // list's rows take touches only in the real one). `desktop` false takes the
    // touch-screen road (the on-screen keyboard).
    void StartPanels(bool desktop = true, int fx = 0) {
        InstallWidgets();
        kplGui3dPanels::InstallCreators();
        Start(fx, false, desktop);
    }

    void Script(const std::string& script) {
        engine::InputSystem::Attach(*world, std::make_shared<engine::InputScript>(engine::InputScript::Parse(script)));
    }
    void Frames(int n, double dt = 0.125) { world->StepFrames(n, clock, dt); }
    // Steps frames (each `dt` on the fake clock) until `done` holds; false when it still
    // does not after `limit` frames. A screen is taken once what it shows has arrived.
    bool FramesUntil(const std::function<bool()>& done, int limit = 200, double dt = 0.125) {
        for (int i = 0; !done(); ++i) {
            if (i == limit) return false;
            Frames(1, dt);
        }
        return true;
    }
    // Until the screen shows no waiting look (ShownWaitingLooks) and `shown` holds.
    bool FramesUntilSettled(const std::function<bool()>& shown = [] { return true; }) {
        return FramesUntil([&] { return shown() && ShownWaitingLooks().empty(); });
    }

    static engine::Camera& MainCamera() { return *kpl::Stage::Gui::System::mainCamera()->camera(); }

    // The pixel (from the bottom-left) at which the main GUI camera shows `world`, as
    // "x y" for an input script.
    static std::string Px(const engine::Vector3& world) {
        const engine::Vector3 p = MainCamera().WorldToScreenPoint(world);
        return std::to_string(static_cast<int>(std::lround(p.x))) + " " +
               std::to_string(static_cast<int>(std::lround(p.y)));
    }
    // The pixel of the middle of an item.
    static std::string Px(const kplIGui3dItem& item) { return Px(item.bounds().center()); }

    // A control made the factory's way: an object with a 1 x 1 x 0 collider under the GUI
    // host, the shell added, its item on the main layer.
    template <class Shell>
    static auto& Make(const char* name) {
        auto* obj = engine::SceneObject::Create(name);
        obj->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
        obj->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0});
        auto& controller = obj->AddComponent<Shell>()->controller();
        if (kplIGui3dItem* item = controller.item()) item->set_layer(kpl::Stage::Gui::System::mainLayerID());
        return controller;
    }

    // Sizes an item and puts its top-left corner at (x, y) on the main layer's plane.
    static void Place(kplIGui3dItem& item, float x, float y, float w, float h) {
        item.set_size({w, h, 0});
        item.transform()->set_position({x, y, 0});
    }

    static const kplIGui3dSkinPro& Skin() { return *kpl::Stage::Gui::System::skin(); }

    // Gives a button the face of a list's row: the skin's row colours A and B in turn (by
    // `index`), or, for the row `chosen` and while pressed, the selection colour under a
    // caption in the selected text colour. The button's own looks give way to it.
    static void RowFace(kplIGui3dButtonProController& row, int index, bool chosen = false) {
        row.onGfxStateCallback() +=
            [index, chosen](kplIGui3dButtonProController* b, kplGui3dButtonProControllerEGfxState state) {
                const kplIGui3dSkinPro& skin = Skin();
                const bool lit = chosen || state == kplGui3dButtonProControllerEGfxState::Selected;
                if (kplIGui3dMesh* mesh = b->item()->mesh())
                    mesh->set_color(lit              ? skin.tavSelectionColor()
                                    : index % 2 == 0 ? skin.tavBackgroundColorA()
                                                     : skin.tavBackgroundColorB());
                if (kplIGui3dMeshText* caption = b->text()) {
                    caption->set_color(lit ? skin.textSelectedColor() : skin.textColor());
                    caption->Update();
                }
            };
        row.Update();
    }
};

// The same on a headless drawing device of the screen's size; the main GUI camera draws
// what a user sees (its background image behind everything).
class PanelsScreenTest : public PanelsTest {
protected:
    // False when the test must skip (no headless context).
    bool StartScreen(int width = 1080, int height = 1920) {
        std::string error;
        if (!m_device.Start(width, height, &error)) {
            m_skipReason = error;
            return false;
        }
        engine::Screen::SetSize(width, height);
        StartPanels();
        return true;
    }
    void TearDown() override {
        PanelsTest::TearDown();
        m_device.Stop();
    }
    // One frame first (as the app draws: the frame uploads the glyphs new texts added),
    // then the comparison of the whole screen or of one control's rectangle.
    void Check(const std::string& name) {
        Frames(1);
        ScreenDevice::Check(name);
    }
    void CheckControl(const kplIGui3dItem& item, const std::string& name) {
        Frames(1);
        ScreenDevice::CheckControl(item, MainCamera(), name);
    }

    ScreenDevice m_device;
    std::string m_skipReason;
};

} // namespace toolkit_test
