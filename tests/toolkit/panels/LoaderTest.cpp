// The loader on a started GUI system with the real skin and the fake clock: the turn
// per frame at 60 and 30 frames a second, the pulse over time, long frames, the time-out
// (restarted, and dropped by hiding) and the picture's layout.
#include "tests/toolkit/PanelsTestSupport.h"

#include "engine/Time.h"
#include "toolkit/panels/kplGui3dLoaderPro.h"

#include <cmath>

using namespace toolkit_test;
using engine::Vector3;

namespace {

class LoaderTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        StartPanels();
        Frames(1); // the world's first frame has no frame time
    }
    kplGui3dLoaderProController& NewLoader() {
        auto& loader = Make<kplGui3dLoaderPro>("loader");
        Place(*loader.item(), -0.25f, 0.25f, 0.5f, 0.5f);
        loader.Update();
        return loader;
    }
    // The picture's turn in degrees, counter-clockwise as the viewer sees it, -180..180.
    static float Angle(const kplGui3dLoaderProController& loader) {
        const Vector3 x = loader.loader()->item()->transform()->TransformDirection({1, 0, 0});
        return std::atan2(x.y, x.x) * 180.0f / 3.14159265f;
    }
    static float Alpha(const kplGui3dLoaderProController& loader) { return loader.color().a; }
};

} // namespace

TEST_F(LoaderTest, ANewLoaderShowsTheSkinsPictureInTheAlertColour) {
    auto& loader = NewLoader();
    kplIGui3dItem* picture = loader.loader()->item();
    EXPECT_EQ("_loader", picture->name());
    EXPECT_EQ(Skin().loaderTexture(), picture->mesh()->texture());
    const engine::Color alert = Skin().alertColor();
    EXPECT_EQ(engine::Color(alert.r, alert.g, alert.b, loader.color().a), loader.color());
    EXPECT_FALSE(picture->isInteractive());
    EXPECT_TRUE(loader.item()->mesh()->isTrasparent());
    EXPECT_EQ("", loader.message());
    EXPECT_FLOAT_EQ(360, loader.speed());
    EXPECT_FLOAT_EQ(-0.003f, loader.zHeight());
}

TEST_F(LoaderTest, TurnsClockwiseBySpeedTimesTheFrameTime) {
    struct Case {
        double fps;
        float perFrame;
    };
    for (const Case& c : {Case{60, 6}, Case{30, 12}, Case{45, 8}}) {
        SCOPED_TRACE(c.fps);
        auto& loader = NewLoader();
        Frames(1, 1 / c.fps);
        for (int i = 0; i < 5; ++i) {
            const float before = Angle(loader);
            Frames(1, 1 / c.fps);
            EXPECT_NEAR(c.perFrame, std::remainder(before - Angle(loader), 360.0f), 1e-3);
        }
        engine::Destroy(loader.item()->gameObject());
    }
}

TEST_F(LoaderTest, PulsesFromOneToAQuarterEveryTwoTurns) {
    auto& loader = NewLoader();
    struct Step {
        int frames; // at 60 frames a second, counted from the loader's first frame
        float alpha;
    };
    int done = 0;
    for (const Step& s : {Step{1, 0.6446f}, Step{30, 1.0f}, Step{60, 0.625f}, Step{90, 0.25f}, Step{120, 0.625f}}) {
        SCOPED_TRACE(s.frames);
        Frames(s.frames - done, 1.0 / 60);
        done = s.frames;
        EXPECT_NEAR(s.alpha, Alpha(loader), 1e-3);
    }
    // a colour set while turning keeps its red, green and blue; the pulse takes the alpha
    loader.set_color({0.1f, 0.2f, 0.3f, 0.5f});
    Frames(1, 1.0 / 60);
    EXPECT_NEAR(0.1f, loader.color().r, 1e-6);
    EXPECT_NEAR(0.3f, loader.color().b, 1e-6);
    EXPECT_NEAR(0.6446f, Alpha(loader), 1e-3); // 6 degrees past a whole number of turns
}

TEST_F(LoaderTest, AFrameLongerThanASecondTurnsByAFiniteAngle) {
    struct Case {
        double seconds;
        float angle; // counter-clockwise as seen
        float alpha;
    };
    for (const Case& c : {Case{2, 0, 0.625f}, Case{1.5, 180, 0.25f}, Case{1.25, -90, 0.3598f}}) {
        SCOPED_TRACE(c.seconds);
        auto& loader = NewLoader();
        Frames(1, c.seconds);
        const float angle = Angle(loader);
        ASSERT_TRUE(std::isfinite(angle));
        EXPECT_NEAR(0, std::remainder(angle - c.angle, 360.0f), 1e-2);
        EXPECT_NEAR(c.alpha, Alpha(loader), 1e-3);
        engine::Destroy(loader.item()->gameObject());
    }
}

TEST_F(LoaderTest, ASecondTimeoutReplacesTheFirst) {
    auto& loader = NewLoader();
    std::vector<float> at;
    loader.onTimeoutCallback() += [&](kplIGui3dLoaderProController* sender) {
        EXPECT_EQ(&loader, sender);
        at.push_back(engine::Time::time());
    };
    const float start = engine::Time::time();
    loader.SetTimeout(7);
    Frames(8); // one second
    loader.SetTimeout(2);
    const float second = engine::Time::time();
    EXPECT_NEAR(1, second - start, 1e-4);
    Frames(80); // ten seconds
    ASSERT_EQ(1u, at.size());
    EXPECT_NEAR(2, at[0] - second, 0.125f + 1e-4);
    EXPECT_GE(at[0] - second, 2 - 1e-4);
}

TEST_F(LoaderTest, HidingBeforeTheTimeoutDropsItAndShowingRestartsTheTurn) {
    auto& loader = NewLoader();
    int timeouts = 0;
    loader.onTimeoutCallback() += [&](kplIGui3dLoaderProController*) { ++timeouts; };
    loader.SetTimeout(1);
    Frames(4, 0.125);
    loader.item()->set_isActive(false);
    Frames(16, 0.125);
    const float hidden = Angle(loader);
    Frames(4, 0.125);
    EXPECT_FLOAT_EQ(hidden, Angle(loader)); // no turning while hidden
    ASSERT_GT(std::fabs(std::remainder(hidden + 45, 360.0f)), 1);
    // showing starts again from angle 0 and alpha 1, then takes one step of the last
    // frame's time (45 degrees)
    loader.item()->set_isActive(true);
    EXPECT_NEAR(-45, Angle(loader), 1e-3);
    EXPECT_NEAR(0.7685f, Alpha(loader), 1e-3);
    Frames(24, 0.125);
    EXPECT_EQ(0, timeouts);

    // a loader hidden from the start takes no time-out
    loader.item()->set_isActive(false);
    loader.SetTimeout(0.25f);
    loader.item()->set_isActive(true);
    Frames(8, 0.125);
    EXPECT_EQ(0, timeouts);
}

TEST_F(LoaderTest, ThePictureIsASquareOfTheSmallerSideInTheMiddle) {
    auto& loader = NewLoader();
    loader.set_message("Loading");
    EXPECT_EQ("Loading", loader.text()->text());
    for (const Vector3 size : {Vector3{2, 1, 0}, Vector3{1, 2, 0}}) {
        SCOPED_TRACE(size.x);
        loader.co_Stop();
        Place(*loader.item(), -0.5f, 0.5f, size.x, size.y);
        loader.Update();
        const engine::Bounds b = loader.loader()->item()->mesh()->bounds();
        EXPECT_NEAR(1, b.size().x, 1e-4);
        EXPECT_NEAR(1, b.size().y, 1e-4);
        EXPECT_NEAR(-0.5f + size.x / 2, b.center().x, 1e-4);
        EXPECT_NEAR(0.5f - size.y / 2, b.center().y, 1e-4);
        EXPECT_EQ(size, loader.text()->containerSize());
    }
}
