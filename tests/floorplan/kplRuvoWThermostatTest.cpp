// The wall thermostat: the temperature text for every kind of value, the waiting look
// of its one bound link, and the links, taps and panel that do nothing.
#include "tests/floorplan/ThermostatTestSupport.h"

#include "floorplan/widgets/kplRuvoWThermostat.h"
#include "toolkit/classic/kplIGui3dClimaController.h"

#include <string>

namespace {

using namespace floorplan_test;

class WThermostat : public ThermostatTest {
protected:
    // The widget with its temperature link bound to 100, as the factory binds it.
    kplRuvoWThermostat& Widget(Placement p = {}) {
        auto& w = Add<kplRuvoWThermostat>(p);
        kplRuvoParameterController& t = w.ruvoTemperature();
        t.set_uid(100);
        t.set_ruvoDriver(&client);
        dispatch.scene_add_ruvo_controller_to_map(&t);
        Frames(1);
        return w;
    }
};

TEST(WThermostatText, AReadableNumberShowsItsWholeDegreesAndOtherTextsTheirFirstTwoCharacters) {
    struct Case {
        const char* value;
        const char* shown;
    } cases[] = {
        {"21.5", "21°"},  {"23.0 °C", "23°"},
        {"7.5", "7°"},    {"-12.5", "-12°"},
        {"5", "5°"},      {"100", "100°"},
        {"-0.5", "0°"},   {"0", "0°"},
        {"n.d.", "n.d."}, {"", ""},
        {"abc", "ab°"},   {"°C", "°C°"},
        {"x", "x°"},      {"1E+20", "100000000000000000000°"},
    };
    for (const Case& c : cases) EXPECT_EQ(kplRuvoWThermostat::TemperatureText(c.value), c.shown) << c.value;
    // digits beyond any double's range read as no number: the text stays short
    EXPECT_EQ(kplRuvoWThermostat::TemperatureText("4" + std::string(575, '8')), "48°");
    EXPECT_EQ(kplRuvoWThermostat::TemperatureText("-" + std::string(309, '9') + "x"),
              "-" + std::string(309, '9') + "°");
}

TEST_F(WThermostat, EachValueShowsItsTextInTheMiddleOfTheIcon) {
    auto& w = Widget();
    EXPECT_FLOAT_EQ(Text(w).fontSize(), 1.5f * kplGui3dSystem::fontSize());
    EXPECT_EQ(Text(w).anchor(), engine::TextAnchor::MiddleCenter);
    struct Case {
        kpl::Value value;
        const char* shown;
    } cases[] = {
        {kpl::Value(21.5f), "21°"},
        {kpl::Value(std::string("23.0 °C")), "23°"},
        {kpl::Value(-12.5f), "-12°"},
        {kpl::Value(std::int32_t{100}), "100°"},
        {kpl::Value(std::string("n.d.")), "n.d."},
        {kpl::Value(std::string("")), ""},
    };
    for (const Case& c : cases) {
        Send(100, c.value);
        EXPECT_EQ(Text(w).text(), c.shown);
    }
}

TEST_F(WThermostat, ARuleBeforeTheFirstAnswerDimsTheIconButNotItsText) {
    Placement p;
    p.hide = HideMode::Logic;
    p.hideId = 900;
    p.hideValue = kpl::Value(std::int32_t{1});
    p.icons = {Icon{{0.2f, 0.4f, 0.9f, 1}, true}};
    auto& w = Widget(p);
    EXPECT_FLOAT_EQ(Mesh(w).color().a, 1.0f) << "the first refresh shows the normal look";
    Send(900, kpl::Value(std::int32_t{0}));
    EXPECT_FLOAT_EQ(Mesh(w).color().a, kplRuvoWidgetFrame::kWaitingAlpha);
    EXPECT_FLOAT_EQ(Text(w).color().a, 1.0f);
    Send(100, kpl::Value(21.5f));
    EXPECT_FLOAT_EQ(Mesh(w).color().a, 1.0f);
    EXPECT_TRUE(CircleShown(w));
    ExpectColor(CircleColor(w), {0.2f, 0.4f, 0.9f, ItemBackground().a});

    Placement unbound; // no temperature bound: never the waiting look
    unbound.hide = HideMode::Logic;
    unbound.hideId = 901;
    unbound.hideValue = kpl::Value(std::int32_t{1});
    auto& none = Show<kplRuvoWThermostat>(unbound);
    Send(901, kpl::Value(std::int32_t{0}));
    EXPECT_FLOAT_EQ(Mesh(none).color().a, 1.0f);
}

TEST_F(WThermostat, TheOtherLinksTapsAndPanelDoNothing) {
    auto& w = Widget();
    Send(100, kpl::Value(21.5f));
    kplRuvoParameterController* others[] = {
        &w.ruvoSetPoint(), &w.ruvoTimedThermostat(), &w.ruvoSeason(), &w.ruvoFanSpeed(),
        &w.ruvoMode(),     &w.ruvoWorkStatus(),      &w.ruvoSpeed(),  &w.ruvoHumidity()};
    for (kplRuvoParameterController* link : others) EXPECT_EQ(link->uid(), 0u);
    for (std::uint32_t id = 101; id <= 108; ++id) Send(id, kpl::Value(35.0f));
    Send(0, kpl::Value(35.0f));
    EXPECT_EQ(Text(w).text(), "21°");
    ASSERT_NE(w.widget(), nullptr);
    Click(Item(w));
    EXPECT_FALSE(w.widget()->item()->isActive());
    EXPECT_FALSE(RegionShown());
    EXPECT_TRUE(Writes().empty());
}

} // namespace
