#pragma once
// Pieces of the entry panels' tests: the app's widget factory on the widgets' GUI system
// (touch screen or desktop), the app area of the 1080 x 1920 screen, preferences in a
// fresh folder, and scripted taps.
#include "tests/widgets/WidgetsTestSupport.h"

#include "app/factory/vnFactoryCreators.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "platform/Paths.h"
#include "tests/support/testing/TempFolder.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplSystem.h"

#include <filesystem>
#include <string>

namespace entry_test {

class EntryTest : public widgets_test::WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        m_folder = tavtest::NewTempFolder("entry");
        platform::SetUserDataDir(m_folder);
        engine::Preferences::Reset();
    }
    void TearDown() override {
        vnFactoryCreators::Uninstall();
        WidgetsTest::TearDown();
        engine::Preferences::Reset();
        platform::SetUserDataDir({});
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }
    // The GUI system (desktop: the mouse, else touch) and the factory.
    void Begin(bool desktop = true) {
        StartPanels(desktop);
        vnFactoryCreators::Install();
        vnScreen::SetAppWidth(2.f * 1080 / 1920, false);
        vnScreen::SetAppHeight(2, false);
    }
    void TapAt(const engine::Vector3& p) {
        engine::InputSystem::Detach(*world);
        const char* tap = kpl::Stage::kplSystem::isTouch() ? " tap " : " click ";
        Script(std::to_string(world->time().frameCount + 1) + tap + Px(p) + "\n");
        Frames(4);
    }
    void Tap(const kplIGui3dItem& item) { TapAt(item.bounds().center()); }

    std::filesystem::path m_folder;
};

} // namespace entry_test
