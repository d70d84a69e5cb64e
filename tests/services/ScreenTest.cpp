// The screen manager: the app area and its events as the toolkit's screen watcher
// reports screen changes frame by frame, orientation settings and their conversions,
// and the safe-area sizes.
#include "tests/services/ServicesTestSupport.h"

#include "engine/Rect.h"
#include "engine/SceneObject.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using app_test::AppTest;
using E = EVnScreenOrientation;
using P = engine::EScreenOrientation;

namespace {

// Records the three screen events as short texts in one list, so a test can check their order as
// well as their values.
class ScreenTest : public AppTest {
protected:
    void SetUp() override {
        // The base set-up comes first, since the object created below and the later steps need the
        // world it prepares.
        AppTest::SetUp();
        kpl::Stage::kplSystem::set_forceDesktopInput(true);
        // This component does the watching: screen changes reach vnScreen when the world steps,
        // not when the screen is set.
        engine::SceneObject::Create("gui")->AddComponent<kpl::Stage::kplSystem>();
        vnScreen::onAppHeigthChange() += [this](float h) { events.push_back("H " + Text(h)); };
        vnScreen::onAppWidthChange() += [this](float w) { events.push_back("W " + Text(w)); };
        vnScreen::onScreenOrientationChange() += [this](E o) { events.push_back("O " + ToString(o)); };
    }
    // Rounding to whole thousandths keeps float noise out of the expected texts: 1.08 becomes
    // "1080".
    static std::string Text(float v) { return std::to_string(std::lround(v * 1000)); } // in thousandths
    // One frame, and what it raised.
    std::vector<std::string> Frame() {
        // Drops what came before, so the result holds this frame's events only.
        events.clear();
        world->Step();
        return events;
    }
    // Sets size and orientation without a step between them, so the next frame sees both as one
    // change.
    static void Turn(int w, int h, P o) {
        engine::Screen::SetSize(w, h);
        engine::Screen::set_orientation(o);
    }

    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

} // namespace

TEST_F(ScreenTest, EachScreenChangeRaisesHeightWidthOrientationHeightWidthOnce) {
    // The area before any start-up is 2 by 2. Init then makes it 0.5 by 0.5 and raises no event
    // for that.
    EXPECT_EQ(vnScreen::AppWidth(), 2);
    EXPECT_EQ(vnScreen::AppHeight(), 2);
    vnScreen::Init(E::Portrait, false, false);
    vnScreen::Init(E::Portrait, false, false); // a second start-up listens no second time
    EXPECT_EQ(vnScreen::AppWidth(), 0.5f);
    EXPECT_EQ(vnScreen::AppHeight(), 0.5f);
    EXPECT_TRUE(events.empty());

    // the first frame always counts as a change: the app area is the safe area seen
    // through the camera, one pixel being 0.001 world units
    EXPECT_EQ(Frame(), (Events{"H 1920", "W 1080", "H 1920", "W 1080"}));
    // 1080 pixels at 0.001 units each.
    EXPECT_FLOAT_EQ(vnScreen::AppWidth(), 1.08f);
    EXPECT_TRUE(Frame().empty()); // nothing changed

    Turn(1920, 1080, P::LandscapeLeft);
    // Height and width are reported once before the orientation event and once after it, with the
    // same values both times. A listener had the second start-up added one would make the list
    // longer.
    EXPECT_EQ(Frame(), (Events{"H 1080", "W 1920", "O LandscapeLeft", "H 1080", "W 1920"}));
    EXPECT_EQ(vnScreen::orientation(), E::LandscapeLeft);

    // a desktop window resized without turning: no orientation event
    engine::Screen::SetSize(1600, 900);
    EXPECT_EQ(Frame(), (Events{"H 900", "W 1600", "H 900", "W 1600"}));
    // the sizes recorded at start-up stay
    EXPECT_EQ(vnScreen::Width(), 1080);
    // Still the portrait height, although the window is now 900 high: Width() and Height() don't
    // follow later changes, while AppWidth() and AppHeight() do.
    EXPECT_EQ(vnScreen::Height(), 1920);
}

TEST_F(ScreenTest, AppSizesRefuseNegativeAndNotANumber) {
    vnScreen::SetAppWidth(-1, true);
    // Not-a-number needs its own case, because any comparison with it is false and a plain test
    // for less than zero would let it through.
    vnScreen::SetAppHeight(std::numeric_limits<float>::quiet_NaN(), true);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(vnScreen::AppWidth(), 2);
    EXPECT_EQ(vnScreen::AppHeight(), 2);
    // Zero is the smallest size accepted. The second argument decides whether the event is raised,
    // so the value changes here without one.
    vnScreen::SetAppWidth(0, false);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(vnScreen::AppWidth(), 0);
    vnScreen::SetAppHeight(1.5f, true);
    EXPECT_EQ(events, (Events{"H 1500"}));
}

TEST_F(ScreenTest, DeltaKeepsTheStartUpViewOnHandheldDevicesOnly) {
    // Set before Init, which is the moment the start-up view is recorded.
    camera.delta = {3.2f, 5.6f, 0};
    vnScreen::Init(E::Tav, true, false);
    EXPECT_TRUE(vnScreen::IsForced());
    camera.delta = {4, 7, 0};
    EXPECT_EQ(vnScreen::Delta(), engine::Vector2(4, 7)); // the desktop follows the camera
    // Only the device type changes. The value returned goes from the camera's current view back to
    // the one recorded by Init.
    engine::Device::set_type(engine::EDeviceType::Handheld);
    EXPECT_EQ(vnScreen::Delta(), engine::Vector2(3.2f, 5.6f));
}

TEST_F(ScreenTest, OrientationSettingsSetThePermissionsAndRequest) {
    struct Case {
        E setting;
        bool portrait, upsideDown, left, right;
        P requested;
    } cases[] = {
        {E::Portrait, true, false, false, false, P::Portrait},
        {E::LandscapeLeft, false, false, true, false, P::LandscapeLeft},
        {E::LandscapeRight, false, false, false, true, P::LandscapeRight},
        {E::PortraitUpsideDown, false, true, false, false, P::PortraitUpsideDown},
        {E::AutoRotation, true, true, true, true, P::AutoRotation},
        {E::Tav, true, true, false, false, P::AutoRotation},
    };
    auto expect = [](bool portrait, bool upsideDown, bool left, bool right, P requested, const std::string& what) {
        EXPECT_EQ(engine::Screen::autorotateToPortrait(), portrait) << what;
        EXPECT_EQ(engine::Screen::autorotateToPortraitUpsideDown(), upsideDown) << what;
        EXPECT_EQ(engine::Screen::autorotateToLandscapeLeft(), left) << what;
        EXPECT_EQ(engine::Screen::autorotateToLandscapeRight(), right) << what;
        EXPECT_EQ(engine::Screen::requestedOrientation(), requested) << what;
    };
    for (const auto& c : cases) {
        vnScreen::SetOrientation(c.setting);
        expect(c.portrait, c.upsideDown, c.left, c.right, c.requested, ToString(c.setting));
    }
    // Puts the platform into a known state that differs from the loop's last one, so that the two
    // calls below would show if they changed anything.
    vnScreen::SetOrientation(E::Portrait);
    vnScreen::SetOrientation(E::Unknown); // leaves the platform as it was
    // A number outside the named values must be ignored just like Unknown.
    vnScreen::SetOrientation(static_cast<E>(42));
    expect(true, false, false, false, P::Portrait, "Unknown");
    vnScreen::set_IsMapStyle(true); // a map-style scene turns freely whatever is asked
    vnScreen::SetOrientation(E::LandscapeRight);
    expect(true, true, true, true, P::AutoRotation, "map style");
    // LandscapeRight was asked for last, yet the stored orientation hasn't moved.
    EXPECT_EQ(vnScreen::orientation(), E::Portrait); // applying stores nothing
}

TEST_F(ScreenTest, OrientationConversions) {
    // Names and their numbers are both accepted, but only as an exact match: a leading space or
    // another letter case gives Unknown. The name "Tav" isn't accepted either.
    const std::pair<const char*, E> texts[] = {
        {"Portrait", E::Portrait},
        {"0", E::Portrait},
        {"LandscapeLeft", E::LandscapeLeft},
        {"1", E::LandscapeLeft},
        {"LandscapeRight", E::LandscapeRight},
        {"2", E::LandscapeRight},
        {"PortraitUpsideDown", E::PortraitUpsideDown},
        {"3", E::PortraitUpsideDown},
        {"AutoRotation", E::AutoRotation},
        {"4", E::AutoRotation},
        {"landscapeleft", E::Unknown}, // letter case counts
        {"6", E::Unknown},
        {"Tav", E::Unknown},
        {"", E::Unknown},
        {" 0", E::Unknown},
    };
    for (const auto& [text, value] : texts) EXPECT_EQ(vnScreen::ToEVnScreenOrientation(text), value) << text;

    // Each pair is checked in both directions, so these values survive a round trip.
    const std::pair<P, E> platform[] = {
        {P::Portrait, E::Portrait},           {P::PortraitUpsideDown, E::PortraitUpsideDown},
        {P::LandscapeLeft, E::LandscapeLeft}, {P::LandscapeRight, E::LandscapeRight},
        {P::AutoRotation, E::AutoRotation},   {P::Unknown, E::Unknown}};
    for (const auto& [p, e] : platform) {
        EXPECT_EQ(vnScreen::ToEVnScreenOrientation(p), e) << ToString(p);
        EXPECT_EQ(vnScreen::ToStageScreenOrientation(e), p) << ToString(e);
    }
    // Works one way only: the platform has no such value, so converting back can't give Tav again.
    EXPECT_EQ(vnScreen::ToStageScreenOrientation(E::Tav), P::Unknown);
}

TEST_F(ScreenTest, SafeAreaBarsInBothOrientations) {
    // The pixel is twice as wide as it is high, so a size worked out with the wrong axis comes out
    // wrong by a factor of two.
    camera.pixel = {0.002f, 0.001f};
    vnScreen::Init(E::Portrait, false, false);
    // portrait: 220 pixels cut off vertically, shared between the top and the bottom
    engine::Screen::set_safeArea(engine::Rect(0, 100, 1080, 1700));
    world->Step();
    // 1920 - 1700 = 220 pixels, times 0.001 gives 0.22, and half of it is 0.11. The uneven
    // position of the area, 100 below and 120 above, plays no part.
    EXPECT_FLOAT_EQ(vnScreen::SafeBarTopSize(), 0.11f);
    EXPECT_FLOAT_EQ(vnScreen::SafeBarBottomSize(), 0.11f);
    EXPECT_FLOAT_EQ(vnScreen::SafeAreaDeltaHeight(), 0.11f);
    EXPECT_FLOAT_EQ(vnScreen::SafeAreaDeltaWidth(), 0);
    // The height that is left, 1700 pixels at 0.001 each.
    EXPECT_FLOAT_EQ(vnScreen::AppHeight(), 1.7f);

    // landscape: the whole vertical cut at the bottom; the width cut in horizontal pixels
    ScreenTest::Turn(1920, 1080, P::LandscapeRight);
    engine::Screen::set_safeArea(engine::Rect(80, 0, 1760, 1000));
    world->Step();
    EXPECT_FLOAT_EQ(vnScreen::SafeBarTopSize(), 0);
    // 1080 - 1000 = 80 pixels at 0.001 each, not halved, since the top gets nothing.
    EXPECT_FLOAT_EQ(vnScreen::SafeBarBottomSize(), 0.08f);
    // 1920 - 1760 = 160 pixels at 0.002 each make 0.32, and the value is half of that.
    EXPECT_FLOAT_EQ(vnScreen::SafeAreaDeltaWidth(), 0.16f);
    // 1760 pixels at the horizontal 0.002; with the vertical pixel size it would be 1.76.
    EXPECT_FLOAT_EQ(vnScreen::AppWidth(), 3.52f);
}
