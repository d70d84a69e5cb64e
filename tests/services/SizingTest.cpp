// Sizing: the row height from the screen, device and camera; font, component and icon
// sizes; which kinds each bar draws; and the same sizing as the toolkit's panels read it.
#include "tests/services/ServicesTestSupport.h"

#include <string>

using app_test::AppTest;
using P = engine::EScreenOrientation;

TEST_F(AppTest, RowHeightByScreenDeviceAndDensity) {
    struct Case {
        const char* what;
        int w, h;
        P orientation;
        // The bands include their upper end: 480 dpi still divides the side by 6 and 480.5 by 7.5;
        // 640 divides by 7.5 and 640.5 takes a quarter. No density, 0, divides by 11.
        float dpi;
        const char* model; // "" : the desktop's own
        bool mobile;
        // What the fake camera returns as its view size, in world units. The upright phone's row
        // is cut from x: 3.2 / 6 is about 0.533. On the landscape phone the sides change places
        // and y, also 3.2, gives the same height.
        engine::Vector3 view;
        float scale;
        // Where the numerator is not a side of the view, a fixed width stands in for it: the
        // 600-pixel screen has a view 3.2 wide but expects 2.0 / 6, about 0.333, and the desktop
        // window, 1.6 wide, expects 2.5 / 11, about 0.227.
        float expected;
    } cases[] = {
        {"phone, 420 dpi", 1080, 1920, P::Portrait, 420, "", true, {3.2f, 5.69f, 0}, 1, 3.2f / 6},
        {"480 dpi", 1080, 1920, P::Portrait, 480, "", true, {3.2f, 5.69f, 0}, 1, 3.2f / 6},
        {"480.5 dpi", 1080, 1920, P::Portrait, 480.5f, "", true, {3.2f, 5.69f, 0}, 1, 3.2f / 7.5f},
        {"640 dpi", 1080, 1920, P::Portrait, 640, "", true, {3.2f, 5.69f, 0}, 1, 3.2f / 7.5f},
        {"640.5 dpi", 1080, 1920, P::Portrait, 640.5f, "", true, {3.2f, 5.69f, 0}, 1, 3.2f * 0.25f},
        // fractional densities fall into the band they lie in
        {"240.5 dpi", 1080, 1920, P::Portrait, 240.5f, "", true, {3.2f, 5.69f, 0}, 1, 3.2f / 7},
        {"150.5 dpi", 1080, 1920, P::Portrait, 150.5f, "", true, {3.2f, 5.69f, 0}, 1, 3.2f / 10},
        {"213.5 dpi", 1080, 1920, P::Portrait, 213.5f, "", true, {3.2f, 5.69f, 0}, 1, 3.2f * 0.125f},
        {"no dpi", 1080, 1920, P::Portrait, 0, "", true, {3.2f, 5.69f, 0}, 1, 3.2f / 11},
        {"landscape phone: height and view height",
         1920,
         1080,
         P::LandscapeLeft,
         420,
         "",
         true,
         {5.69f, 3.2f, 0},
         1,
         3.2f / 6},
        {"scaled", 1080, 1920, P::Portrait, 420, "", true, {3.2f, 5.69f, 0}, 0.7f, 3.2f / 6 * 0.7f},
        {"side under 640 px", 600, 1000, P::Portrait, 420, "", false, {3.2f, 5.3f, 0}, 1, 2.0f / 6},
        {"desktop window", 1280, 1600, P::Portrait, 96, "", false, {1.6f, 2, 0}, 1, 2.5f / 11},
        {"desktop MacBookPro", 1280, 1600, P::Portrait, 96, "MacBookPro16,1", false, {1.6f, 2, 0}, 1, 1.8f / 11},
        {"landscape desktop: its height decides", 2560, 1280, P::LandscapeLeft, 96, "", false, {4, 2, 0}, 1, 2.5f / 11},
        {"iPad", 1620, 2160, P::Portrait, 132, "iPad8,1", true, {1.5f, 2, 0}, 0.7f, 1.0f / 7 * 0.7f},
    };
    // The screen, device and scale settings are static and outlive an iteration, so each case sets
    // all of them; one left out would carry over from the case before.
    for (const auto& c : cases) {
        engine::Screen::SetSize(c.w, c.h);
        engine::Screen::set_orientation(c.orientation);
        engine::Screen::set_dpi(c.dpi);
        engine::Device::set_model(c.model);
        engine::Device::set_isMobilePlatform(c.mobile);
        camera.delta = c.view;
        vnScreen::Init(EVnScreenOrientation::Tav, false, false);
        vnUtility::set_scaleFactor(c.scale);
        EXPECT_NEAR(vnUtility::CalculateHeightRow(0), c.expected, 1e-6f) << c.what;
        // the panels read the same through the hook the app installs
        EXPECT_EQ(kplIGui3dAppUtility::installed()->CalculateHeightRow(0), vnUtility::CalculateHeightRow(0)) << c.what;
    }
    // a dimension other than 0 skips the orientation: the width and the view's width
    engine::Screen::SetSize(1920, 1080);
    engine::Screen::set_orientation(P::LandscapeRight);
    engine::Screen::set_dpi(420);
    // The last case left an iPad model and a scale of 0.7, and both would change the result; its
    // mobile flag is kept.
    engine::Device::set_model("");
    camera.delta = {5.69f, 3.2f, 0};
    vnScreen::Init(EVnScreenOrientation::Tav, false, false);
    vnUtility::set_scaleFactor(1);
    // Dimension 1 divides the view's x, 5.69 / 6 or about 0.948, where 0 would take the shorter y
    // here and give 3.2 / 6.
    EXPECT_NEAR(vnUtility::CalculateHeightRow(1), 5.69f / 6, 1e-6f);
}

TEST_F(AppTest, FontComponentIconAndOverflowSizes) {
    using F = vnUtility::EFontSize;
    const engine::Vector2 item(2, 0.5f);
    // The size is a share of the box's 0.5 side times the factor: 0.15 * 0.5 * 2 for small, 0.2 *
    // 0.5 for medium and 0.3 * 0.5 for large. These lie above the legible minimum, which the next
    // test covers.
    EXPECT_FLOAT_EQ(vnUtility::CalculateFontSize(item, F::small, 2), 0.15f);
    EXPECT_FLOAT_EQ(vnUtility::CalculateFontSize(item, F::medium, 1), 0.1f);
    EXPECT_FLOAT_EQ(vnUtility::CalculateFontSize(item, F::large, 1), 0.15f);
    EXPECT_FLOAT_EQ(vnUtility::CalculateFontSize(item, static_cast<F>(7), 1), 0.1f); // unknown: medium

    engine::Device::set_isMobilePlatform(true);
    engine::Screen::set_dpi(420);
    camera.delta = {3, 5.33f, 0};
    vnScreen::Init(EVnScreenOrientation::Tav, false, false); // row height 0.5
    EXPECT_EQ(vnUtility::CalculateComponentSize(6, 3), engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(vnUtility::CalculateComponentSize(1.2f, 1), engine::Vector2(0.2f, 0.5f));

    // Each axis is the wanted size divided by the picture's side: 2 / 1 and 2 / 4 give (2, 0.5) in
    // the next line. z comes out as 0.
    EXPECT_EQ(vnUtility::CalculateScale({2, 1, 0}, 1), engine::Vector3(0.5f, 1, 0));
    EXPECT_EQ(vnUtility::CalculateScale({1, 4, 0}, 2), engine::Vector3(2, 0.5f, 0));
    EXPECT_EQ(vnUtility::CalculateScale({0, 1, 0}, 1), engine::Vector3(0, 0, 0)); // no picture, no scale
    EXPECT_EQ(kplIGui3dAppUtility::installed()->CalculateScale({2, 1, 0}, 1), engine::Vector3(0.5f, 1, 0));

    EXPECT_EQ(vnUtility::TextOverFlowScale({0.5f, 0.5f}, 4), engine::Vector3(0.75f, 1, 0));
    // An empty size leaves the scale at 1, unlike CalculateScale, where a zero side gives 0.
    EXPECT_EQ(vnUtility::TextOverFlowScale({}, 4), engine::Vector3(1, 1, 0));
    const float size[] = {0.25f, 0.5f}, offset[] = {0.75f};
    EXPECT_EQ(vnUtility::textureTransform(size, offset), engine::Vector4(0.25f, 0.5f, 0.75f, 0));

    EXPECT_TRUE(kplIGui3dAppUtility::installed()->useFX());
    // The hook has to follow the setting as it changes; a value copied when the hook was installed
    // would still be true.
    vnUtility::set_useFX(false);
    EXPECT_FALSE(kplIGui3dAppUtility::installed()->useFX());
}

// On a 1280 x 720 desktop window the classes keep their formula down to a legible em of
// 10 screen pixels; only a size under it is raised, to it.
TEST_F(AppTest, FontSizesKeepTheirFormulaDownToALegibleEm) {
    using F = vnUtility::EFontSize;
    engine::Screen::SetSize(1280, 720);
    engine::Screen::set_orientation(P::LandscapeLeft);
    engine::Screen::set_dpi(96);
    camera.delta = {3.556f, 2, 0};
    camera.pixel = {2.0f / 720, 2.0f / 720};
    vnScreen::Init(EVnScreenOrientation::Tav, false, false);
    // px is world units per screen pixel. The row is 720 / 11, about 65.5 pixels, so by formula
    // small text is 9.8, medium 13.1 and large 19.6.
    const float px = camera.pixel.y, row = vnUtility::CalculateHeightRow(0);
    ASSERT_NEAR(10 * px, vnUtility::ReadableFontSize(), 1e-7f);
    const struct Case {
        const char* what;
        engine::Vector2 box;
        F size;
        float factor;
        // Half the small size would be 4.9 pixels and is raised to 10, whereas an empty box keeps
        // 0 and is not raised.
        float expected; // in screen pixels
    } cases[] = {
        {"a row's small text, 9.8 pixels", {3, row}, F::small, 1, 10},
        {"a row's medium text", {3, row}, F::medium, 1, 0.2f * row / px},
        {"a row's large text", {3, row}, F::large, 1, 0.3f * row / px},
        {"a button's caption at half its small size", {row, row}, F::small, 0.5f, 10},
        {"a box not laid out yet", {0, 0}, F::large, 1, 0},
    };
    // a row's medium text is legible as it is: between the floor and the old 20 pixels
    ASSERT_GT(0.2f * row / px, 10);
    ASSERT_LT(0.2f * row / px, 20);
    for (const Case& c : cases)
        EXPECT_NEAR(c.expected, vnUtility::CalculateFontSize(c.box, c.size, c.factor) / px, 1e-3f) << c.what;
}

TEST_F(AppTest, DrawableKindsPerInterfaceAndBar) {
    using T = kpl::Ruvo::SceneGraph::EType;
    using I = vnUtility::EInterfaceType;
    using L = vnUtility::EInterfaceLayer;
    // On the List interface the layer decides: Switch is left out of the tab bar but drawn in a
    // row. The interface matters too, as Image is drawn in a row on Map and not on List. With
    // interface value 9 the Group is drawn and the Switch is not.
    struct Case {
        T kind;
        I type;
        L layer;
        bool drawn;
    } cases[] = {
        {T::Group, static_cast<I>(9), L::MainBar, true}, // groups always
        {T::Switch, I::List, L::None, true},             // the layer None always
        {T::MainBar, I::Map, L::MainBar, true},
        {T::Scenario, I::Map, L::MainBar, false},
        {T::TabBar, I::Map, L::TabBar, true},
        {T::Image, I::Map, L::Row, true},
        {T::Scenario, I::List, L::MainBar, true},
        {T::MainBar, I::List, L::MainBar, true},
        {T::TabBar, I::List, L::MainBar, false},
        {T::Scenario, I::List, L::TabBar, true},
        {T::Switch, I::List, L::TabBar, false},
        {T::Switch, I::List, L::Row, true},
        {T::GoTo, I::List, L::Row, false},
        {T::Image, I::List, L::Row, false},
        {T::Switch, static_cast<I>(9), L::Row, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vnUtility::IsDrawable(c.kind, c.type, c.layer), c.drawn)
            << ToString(c.kind) << " " << static_cast<int>(c.type) << " " << static_cast<int>(c.layer);

    using M = kpl::Ruvo::SceneGraph::EComponentGuiViewMode;
    // Center and Trigger share -2, so the number cannot be turned back into a mode.
    EXPECT_EQ(vnUtility::EComponentGuiViewModeToInt(M::Widget), -1);
    EXPECT_EQ(vnUtility::EComponentGuiViewModeToInt(M::ClassicWithText), 5);
    EXPECT_EQ(vnUtility::EComponentGuiViewModeToInt(M::Center), -2);
    EXPECT_EQ(vnUtility::EComponentGuiViewModeToInt(M::Trigger), -2);
}
