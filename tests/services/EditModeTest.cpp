// The edit mode and its chrome: the broadcast, the home button of the single-server and
// the dashboard controller, the mode bar, the option icons of the feature flags, and
// the lookups on the running main controller.
#include "tests/services/ServicesTestSupport.h"

#include "engine/Transform.h"
#include "tests/toolkit/SystemTestSupport.h"

#include <vector>

using app_test::AppTest;
using app_test::FakeMainController;
using engine::Color32;

namespace {

Color32 SkinColor(engine::Color (kplIGui3dSkinPro::*color)() const) {
    return Color32((kpl::Stage::Gui::System::skin()->*color)());
}

} // namespace

TEST_F(AppTest, EveryAssignmentOfTheEditModeIsBroadcastInOrder) {
    std::vector<std::string> heard;
    vnUtility::onChangeEditMode() += [&](EEditMode m) { heard.push_back("a " + ToString(m)); };
    vnUtility::onChangeEditMode() += [&](EEditMode m) {
        heard.push_back("b " + ToString(m) + " " + ToString(vnUtility::editMode())); // stored before the raise
    };
    EXPECT_EQ(vnUtility::editMode(), EEditMode::Normal);
    vnUtility::set_editMode(EEditMode::Timer);
    vnUtility::set_editMode(EEditMode::Timer); // the same mode again is raised again
    EXPECT_EQ(heard, (std::vector<std::string>{"a Timer", "b Timer Timer", "a Timer", "b Timer Timer"}));
    vnUtility::onChangeEditMode().Clear();
    vnUtility::set_editMode(EEditMode::Normal); // without handlers: stored only
    EXPECT_EQ(vnUtility::editMode(), EEditMode::Normal);
}

TEST_F(AppTest, HomeStateColoursAndPeriodsPerControllerKind) {
    const Color32 white(255, 255, 255, 255);
    struct Case {
        EEditMode mode;
        Color32 colorB;
        float singlePeriod, dashboardPeriod;
        Color32 dashboardColorB;
    } cases[] = {
        {EEditMode::Timer, SkinColor(&kplIGui3dSkinPro::tavTimerModeColor), 1.2f, 1.2f, {}},
        {EEditMode::Recording, SkinColor(&kplIGui3dSkinPro::tavRecordingModeColor), 1.2f, 1.2f, {}},
        {EEditMode::EditUI, SkinColor(&kplIGui3dSkinPro::tavSelectionColor), 2, 2, {}},
        {EEditMode::ForceTimer, SkinColor(&kplIGui3dSkinPro::tavSelectionColor), 1, 0.8f, {}},
        {EEditMode::Favorites, {0, 255, 0, 255}, 2, 2, {}},
        {EEditMode::TimerCalendar, {255, 165, 0, 255}, 1, 0.8f, {0, 0, 255, 255}},
    };
    for (bool single : {true, false}) {
        for (const auto& c : cases) {
            FakeMainController controller;
            if (single)
                vnUtility::set_tav_model(&controller);
            else
                vnUtility::set_multiTAV(&controller);
            vnUtility::SetHomeState(c.mode);
            const std::string what = ToString(c.mode) + (single ? " single" : " dashboard");
            ASSERT_EQ(controller.calls.size(), 1u) << what;
            EXPECT_TRUE(controller.calls[0].isAnimate) << what;
            EXPECT_FLOAT_EQ(controller.calls[0].duration, single ? c.singlePeriod : c.dashboardPeriod) << what;
            EXPECT_EQ(controller.colorA, white) << what;
            const bool ownDashboardColour = !single && c.mode == EEditMode::TimerCalendar;
            EXPECT_EQ(controller.colorB, ownDashboardColour ? c.dashboardColorB : c.colorB) << what;
            vnUtility::set_tav_model(nullptr);
            vnUtility::set_multiTAV(nullptr);
        }
    }

    FakeMainController single, dashboard;
    vnUtility::set_tav_model(&single);
    vnUtility::set_multiTAV(&dashboard);
    for (EEditMode m : {EEditMode::Info, EEditMode::Normal}) vnUtility::SetHomeState(m);
    ASSERT_EQ(single.calls.size(), 2u); // the single-server controller wins
    EXPECT_FALSE(single.calls[0].isAnimate);
    EXPECT_FLOAT_EQ(single.calls[1].duration, 1.2f);
    vnUtility::SetHomeState(EEditMode::Zwave); // changes nothing
    EXPECT_EQ(single.calls.size(), 2u);
    EXPECT_EQ(single.colorB, Color32());
    EXPECT_TRUE(dashboard.calls.empty());
    vnUtility::set_tav_model(nullptr);
    vnUtility::set_multiTAV(nullptr);
    vnUtility::SetHomeState(EEditMode::Timer); // no controller: nothing
}

TEST_F(AppTest, TheModeBarLiesAlongTheBottomAndShrinksTheAppArea) {
    auto* barComponent = toolkit_test::MakeFakeWidget<toolkit_test::FakeLogBar>("logBar", nullptr);
    toolkit_test::FakeLogBar& bar = barComponent->m_controller;
    kpl::Stage::Gui::System::fields().m_logBar = {&bar, barComponent};
    std::vector<float> heights;
    vnScreen::onAppHeigthChange() += [&](float h) { heights.push_back(h); };
    engine::Device::set_isMobilePlatform(true);
    engine::Screen::set_dpi(420);
    camera.min = {-1, -2, 0};
    camera.delta = {3, 4, 0};
    vnScreen::Init(EVnScreenOrientation::Tav, false, false); // row height 0.5: the bar 0.1 high
    int barHandlers = 0;
    bar.it().onScreenChangedCallback() += [&](float, float) { ++barHandlers; };

    vnUtility::SetLogBars(EEditMode::Timer, false);
    EXPECT_FALSE(bar.it().isActive());
    EXPECT_EQ(bar.it().size(), engine::Vector3(3, 0.1f, 0));
    EXPECT_EQ(bar.it().transform()->position(), engine::Vector3(-1, -1.9f, -9));
    ASSERT_EQ(heights.size(), 1u);
    EXPECT_FLOAT_EQ(heights[0], 3.9f);
    EXPECT_EQ(bar.a, kpl::Stage::Gui::System::skin()->tavTimerModeColor());
    EXPECT_EQ(bar.b, engine::Color::clear());
    EXPECT_TRUE(bar.animated);

    // its own screen handler replaces any other and follows the view
    camera.delta = {5, 4, 0};
    bar.it().onScreenChangedCallback()(0, 0);
    EXPECT_EQ(barHandlers, 0);
    EXPECT_EQ(bar.it().size(), engine::Vector3(5, vnUtility::CalculateHeightRow(0) * 0.2f, 0)); // rows grew too

    vnUtility::SetLogBars(EEditMode::Recording, true);
    EXPECT_TRUE(bar.it().isActive());
    EXPECT_EQ(bar.a, kpl::Stage::Gui::System::skin()->tavRecordingModeColor());
    bar.a = engine::Color::white();
    bar.animated = false;
    vnUtility::SetLogBars(EEditMode::EditUI, true); // other modes leave the colours
    EXPECT_EQ(bar.a, engine::Color::white());
    EXPECT_FALSE(bar.animated);
    EXPECT_EQ(heights.size(), 3u);
}

TEST_F(AppTest, OptionIconsFollowTheFeatureFlags) {
    auto modes = [] {
        std::vector<EEditMode> list;
        for (const IconModel& m : IconModel::OptionIcons()) list.push_back(m.editMode());
        return list;
    };
    using M = EEditMode;
    EXPECT_EQ(modes(), (std::vector<M>{M::ForceTimer, M::TimerCalendar, M::Info}));
    vnUtility::set_isTimed(true);
    vnUtility::set_isZWave(true);
    vnUtility::set_isUIEditable(true);
    EXPECT_EQ(modes(), (std::vector<M>{M::Timer, M::Zwave, M::ForceTimer, M::TimerCalendar, M::EditUI, M::Info}));
    const auto icons = IconModel::OptionIcons();
    const kplIGui3dSkinPro& skin = *kpl::Stage::Gui::System::skin();
    EXPECT_EQ(icons[0].IconSelectedTextureColor(), Color32(skin.tavTimerModeColor()));
    for (std::size_t i = 1; i < icons.size(); ++i) {
        EXPECT_FALSE(icons[i].IconSelected()) << i;
        EXPECT_EQ(icons[i].IconSelectedTextureColor(), Color32(skin.selectionColor())) << i;
    }
    EXPECT_EQ(icons[1].IconTextureSize(), engine::Vector3(1, 1, 1));
}

TEST_F(AppTest, LookupsOnTheRunningMainController) {
    EXPECT_EQ(vnUtility::InstanceID(), "");
    EXPECT_EQ(vnUtility::Resources(), nullptr);
    EXPECT_EQ(vnUtility::logicDataTunnelManager(), nullptr);
    kpl::Stage::ResourcesManager resources;
    FakeMainController dashboard;
    dashboard.appID = "dashboard";
    dashboard.resourcesManager = &resources;
    vnUtility::set_multiTAV(&dashboard);
    EXPECT_EQ(vnUtility::InstanceID(), "dashboard");
    EXPECT_EQ(vnUtility::Resources(), &resources);
    FakeMainController single;
    single.appID = "single";
    vnUtility::set_tav_model(&single);
    EXPECT_EQ(vnUtility::InstanceID(), "single");
    EXPECT_EQ(vnUtility::Resources(), nullptr);
    EXPECT_EQ(vnUtility::WebPageManager(), nullptr);
    EXPECT_TRUE(vnUtility::HaveNotch());
}
