#pragma once
// Pieces of the info-row tests: the widgets' GUI system started on a fake clock (the
// blink reads the local time through the world's clock), its wall time set to the start
// of an even second, rows placed the factory's way, taps scripted at the next frame, and
// where a tile's value is drawn.
#include "tests/widgets/WidgetsTestSupport.h"

#include "engine/Bounds.h"
#include "platform/Clock.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplSystem.h"

#include <chrono>
#include <string>

namespace rows_test {

class InfoRowsTest : public widgets_test::WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        // 2026-01-01 00:00:00 UTC: an even second
        clock.SetWall(std::chrono::system_clock::time_point{std::chrono::seconds{1767225600}});
    }
    template <class Shell>
    auto& NewRow(const char* name, float y, float w = 0.9f, float h = 0.2f) {
        auto& row = Make<Shell>(name);
        Place(*row.item(), -0.45f, y, w, h);
        row.Update();
        return row;
    }
    void Tap(const kplIGui3dItem& item) {
        engine::InputSystem::Detach(*world);
        // a touch on the touch-screen road, the mouse's left button on the desktop
        const char* tap = kpl::Stage::kplSystem::isTouch() ? " tap " : " click ";
        Script(std::to_string(world->time().frameCount + 1) + tap + Px(item) + "\n");
        Frames(4);
    }
    // The drawn text's middle is the tile's middle, across and down.
    static void ExpectCentredIn(const kplIGui3dMeshText& text, const kplIGui3dItem& tile) {
        const engine::Bounds drawn = text.textBounds(), box = tile.bounds();
        const float tolerance = box.size().y * 0.05f;
        EXPECT_NEAR(box.center().x, drawn.center().x, tolerance);
        EXPECT_NEAR(box.center().y, drawn.center().y, tolerance);
    }
    // Steps whole frames of a quarter second until the wall clock has moved `seconds` on.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 4 + 0.5f), 0.25); }
};

} // namespace rows_test
