// Headless screens of the sample's climate map ("theo"): the thermostat, the
// week-program thermostat, the wall thermostat showing its temperature on its circle and
// the year timer with every value answered, then each editor open (the set-point tuner
// over its host, the week tuner on a Wednesday, the year timer calendar on March);
// upright and landscape, compared with their reviewed references.
#include "tests/floorplan/FakeRuvoClient.h"
#include "tests/floorplan/FloorPlanSample.h"
#include "tests/floorplan/FloorPlanTestSupport.h"
#include "tests/floorplan/PlantScreenTestSupport.h"
#include "tests/floorplan/WidgetCreator.h"
#include "tests/floorplan/WidgetTestSupport.h"
#include "tests/toolkit/TimeControlsTestSupport.h"

#include "engine/SceneObject.h"
#include "floorplan/client/kplRuvoScenePlant.h"
#include "floorplan/widgets/kplRuvoWeekProgram.h"
#include "protocol/Frame.h"
#include "toolkit/classic/kplIGui3dTunerController.h"
#include "toolkit/core/kplSelectionCallbacks.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace floorplan_test;

class ScreenshotFloorPlanThermostatsTest : public PlantScreenFixture<FloorPlanScreenTest>,
                                           public ::testing::WithParamInterface<Screen> {
protected:
    // Undoes Show in reverse: the fixture goes down while the hooks still stand. It also runs
    // after a skipped test, where Show returned before Install, so Uninstall has to cope with
    // hooks that were never installed.
    void TearDown() override {
        PlantScreenFixture::TearDown();
        m_hooks.Uninstall();
    }
    bool Show() {
        const std::string db = (dir / "S1.ruvo").string();
        WriteSample(db, [](kpl::JsonObject& fp) { // the year timer's two week timers
            kpl::JsonArray& components = *fp["components"].asArray();
            // These two ids are the "tid" values in the answer Values gives for 7354, so the lists
            // have to change together.
            for (const auto& [id, name] : {std::pair{"7360", "Comfort"}, std::pair{"7361", "Away"}}) {
                auto c = std::make_shared<kpl::JsonObject>();
                c->set("UId", std::string(id));
                c->set("type", std::string("weektimer"));
                c->set("name", std::string(name));
                c->set("gui/default", false);
                components.push_back(kpl::JsonValue(c));
            }
        });
        // The time is set before the plant is built, and its month is the one that holds the days
        // answered for 7354.
        toolkit_test::SetNow(clock, toolkit_test::Local(2026, 3, 11, 10, 0)); // a Wednesday
        if (!StartScreen(GetParam().width, GetParam().height)) return false;
        m_hooks.Install(clock);
        ShowPlant(db, "theo", creator.Creator());
        return true;
    }
    void Values() {
        Send(7350, kpl::Value(21.5f));
        kplRuvoWeekProgram::Values week{};
        // The conditions are tested in order, so hour 23 takes 17 before h >= 17 could give it
        // 21.5. Each day reads 17 for hours 0-5, 21.5 for 6-8, 19 for 9-16, 21.5 for 17-22 and 17
        // for 23.
        for (int d = 0; d < 7; ++d)
            for (int h = 0; h < 24; ++h)
                week[kplRuvoWeekProgram::Index(d, h)] = h < 6 || h >= 23 ? 17.0f : h < 9 || h >= 17 ? 21.5f : 19.0f;
        // The program travels as binary data, for which ValueFrame has no branch, so the frame is
        // filled by hand and given to the controller directly.
        kpl::Ruvo::Frame program;
        program.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
        program.SetParameterID(7351);
        program.SetAsData(kplRuvoWeekProgram::ToBytes(true, week));
        program.SetTypeValue(kpl::EValue::BinaryData);
        plant->controller().DispatchData(program);
        Send(7353, kpl::Value(21.5f));
        // Days are written as year, month and day in one number: 20260314 is 14 March 2026.
        Send(7354, kpl::Value(std::string(
                       R"({"timers":[{"tid":"7360","days":[20260314,20260315]},{"tid":"7361","days":[20260320]}]})")));
    }
    // Gives the first match in creation order, or null. The dynamic_cast also accepts a class
    // derived from W.
    template <class W>
    W* Find() {
        for (kplRuvoWidgetFrame* w : creator.widgets)
            if (auto* found = dynamic_cast<W*>(w)) return found;
        return nullptr;
    }
    template <class W>
    void Open() {
        W* w = Find<W>();
        ASSERT_NE(w, nullptr);
        PanTo(*w->button()->item());
        // Calls the click callback itself, so no pointer position or hit test is involved.
        w->button()->item()->selectionCallbacks()->onClickedCallback()(nullptr);
        Frames(40); // faded in
    }
    void CheckLook(const std::string& look) {
        Frames(2);
        Check("floorplan_theo_" + look + GetParam().suffix + ".png");
    }

    // Its own clock pointer stays null here; the fake clock reaches the controls through the
    // hooks.
    WidgetCreator creator;
    platform::FakeClock clock;

private:
    toolkit_test::TimeControlsHooks m_hooks;
};

TEST_P(ScreenshotFloorPlanThermostatsTest, Map) {
    if (!Show()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Values();
    CheckLook("map");
}

TEST_P(ScreenshotFloorPlanThermostatsTest, ThermostatTuner) {
    if (!Show()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Values();
    Open<kplRuvoThermostat>();
    // the tuner stands on its icon, which it hides
    const auto* thermostat = Find<kplRuvoThermostat>();
    const engine::Bounds tuner = thermostat->kplIGui3dTunerController()->item()->bounds();
    const engine::Bounds icon = thermostat->button()->item()->bounds();
    EXPECT_TRUE(thermostat->button()->item()->mesh()->isTrasparent());
    // Compares heights only: a tuner from 0.1 to 0.5 passes with the icon's centre at 0.3,
    // wherever the two stand sideways.
    EXPECT_TRUE(tuner.min().y <= icon.center().y && icon.center().y <= tuner.max().y) << "across its icon";
    CheckLook("thermostat_tuner");
}

TEST_P(ScreenshotFloorPlanThermostatsTest, WeekTuner) {
    if (!Show()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Values();
    Open<kplRuvoThermoWeek>();
    CheckLook("week_tuner");
}

TEST_P(ScreenshotFloorPlanThermostatsTest, YearTimer) {
    if (!Show()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Values();
    Open<kplRuvoYearTimer>();
    CheckLook("year_timer");
}

// Adding 1 steps past the suffix's first character; gtest accepts only letters, digits and
// underscores in these names, and they must be unique.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenshotFloorPlanThermostatsTest, ::testing::ValuesIn(kScreens),
                         [](const auto& p) { return std::string(p.param.suffix + 1); });

} // namespace
