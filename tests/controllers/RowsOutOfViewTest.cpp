// Rows that their list keeps out of view hold what comes for them meanwhile: a server
// value and a change of the node's rules switch no part of the row on or off and change
// nothing it shows; the row shows them as it comes into view. The colour light, HUE
// group, chronothermostat, climate, recorded scenario, timer editor and remote control
// rows here (the switch's and the other value rows' in their own tests).
#include "tests/controllers/setpoints/ColorLightTestSupport.h"

#include "controllers/remote/remoteControlMVController.h"
#include "controllers/scenario/remoteScenarioMVController.h"
#include "controllers/scenario/timerEditorMVController.h"
#include "controllers/setpoints/chronothermostatMVController.h"
#include "controllers/setpoints/climaMVController.h"
#include "controllers/setpoints/hueGroupMVController.h"
#include "controllers/setpoints/rgbLightMVController.h"
#include "core/kplJson.h"
#include "engine/Transform.h"
#include "scene/ISceneRecorder.h"
#include "widgets/rows/kplIGui3dTavRowClimaProController.h"
#include "widgets/rows/kplIGui3dTavRowRemoteControlProController.h"
#include "widgets/rows/kplIGui3dTavRowRemoteScenarioProController.h"
#include "widgets/rows/kplIGui3dTavRowTimerEditorProController.h"
#include "widgets/values/kplIGui3dTavRowChronothermostatProController.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <ostream>

using namespace controllers_test;

namespace {

struct Case {
    const char* kind;
    // what the row shows of the answer's value before and after it ("" for a row that
    // shows no value of its node)
    const char* before;
    const char* after;
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.kind; }

class RowsOutOfViewTest : public ColorLightTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        ColorLightTest::SetUp();
        light.reference = "1500";
        power.reference = "1501";
        group.reference = "1700";
        intensity.reference = "1702";
        intensity.max = 1;
        color.reference = "1703";
        timed.reference = "1600";
        clima.reference = "1800";
        recorded.reference = "100";
        lamp.reference = "12";
        lamp.icons.resize(2);
        editor.reference = "40";
        editor.componentToEdit = &lamp;
        remote.reference = "1900";
    }
    void TearDown() override {
        if (controller) controller->Destroy();
        controller.reset();
        ColorLightTest::TearDown();
    }

    // The row and controller of `kind`, and how to read the row and answer for it.
    void Make(const std::string& kind) {
        if (kind == "ColourLight" || kind == "ColourLightPower") {
            light.virtualPower = kind == "ColourLightPower" ? &power : nullptr;
            auto* r = NewRGBRow("light");
            Bound(light, r, [r] { return IsHide(*r); });
            controller = std::make_unique<rgbLightMVController>(&light, &tav, r, &resources, std::nullopt, false,
                                                                &sceneController);
            if (light.virtualPower) {
                shown = [r] { return std::string(r->SwitchValue() ? "on" : "off"); };
                answer = [this] { ServerByte(power, 1); };
            } else {
                shown = [r] { return Hex(r->GetColor()); };
                answer = [this] { ServerUInt(light, 0x0000ff); };
            }
        } else if (kind == "HueColour" || kind == "HueBrightness") {
            group.color = &color;
            group.intensity = kind == "HueBrightness" ? &intensity : nullptr;
            auto* r = NewHUERow("lamps");
            Bound(group, r, [r] { return IsHide(*r); });
            controller = std::make_unique<hueGroupMVController>(&group, &tav, r, &resources, std::nullopt, false,
                                                                &sceneController);
            shown = [r] { return Hex(r->GetColor()); };
            if (group.intensity)
                answer = [this] { ServerFloat(intensity, 0.5f); };
            else
                answer = [this] { ServerUInt(color, 0x00ff00); };
        } else if (kind == "Chronothermostat") {
            auto* r = vnFactory::CreateChronotermostatRow("programme").get();
            Bound(timed, r, [r] { return IsHide(*r); });
            controller = std::make_unique<chronothermostatMVController>(&timed, &tav, r, &resources, std::nullopt,
                                                                        std::nullopt, false, &sceneController);
            shown = [r] { return std::string(r->GetValue() ? "on" : "off"); };
            answer = [this] { ServerWeek(timed, 1); };
        } else if (kind == "Climate") {
            auto* r = vnFactory::CreateRowClima("air").get();
            Bound(clima, r, [r] { return IsHide(*r); });
            controller =
                std::make_unique<climaMVController>(&clima, &tav, r, &resources, std::nullopt, false, &sceneController);
            answer = [this] { ServerByte(clima, 1); };
        } else if (kind == "RecordedScenario") {
            auto* r = vnFactory::CreateRemoteScenario("evening").get();
            Bound(recorded, r, [r] { return IsHide(*r); });
            controller = std::make_unique<remoteScenarioMVController>(&recorded, &tav, r, nullptr, &sceneController);
            shown = [r] { return kpl::Ruvo::ToString(r->GetValue()); };
            answer = [this] {
                recorded.SetValue(nullptr, nullptr, "remotescenario_value_get", 100, 1, "remotescenario_value_get",
                                  kpl::kplJson::Parse(R"({"value":"1"})"));
            };
        } else if (kind == "TimerEditor") {
            auto* r = vnFactory::CreateTimerEditorRow("programs").get();
            Bound(editor, r, [r] { return IsHide(*r); });
            controller = std::make_unique<timerEditorMVController>(&editor, &tav, r, nullptr, &sceneController);
            answer = [this] {
                editor.SetValue(scene_test::MakeTextFrame(40, Scope::Response, "3f1c0a4e-0000-4000-8000-000000000001"));
            };
        } else if (kind == "RemoteControl") {
            auto* r = vnFactory::CreateRemoteControlRow("remote").get();
            Bound(remote, r, [r] { return r->isHide(); });
            controller = std::make_unique<remoteControlMVController>(&remote, &tav, r, &resources, std::nullopt,
                                                                     &sceneController);
            answer = [this] { ServerByte(remote, 1); };
        }
        Frames(1);
    }
    void Bound(SG::Base& n, kplIGui3dBaseController* r, std::function<bool()> isHidden) {
        node = &n;
        row = r;
        hidden = std::move(isHidden);
        shown = [] { return std::string(); };
        // the row starts hidden: showing it again is what would switch its parts on
        n.hideIcon = "always";
    }
    template <class Row>
    static bool IsHide(const Row& r) {
        return r.IsHide();
    }
    static std::string Hex(engine::Color32 c) {
        char text[8];
        std::snprintf(text, sizeof text, "%02x%02x%02x", c.r, c.g, c.b);
        return text;
    }
    static void ServerWeek(SG::TimedThermostat& n, std::uint8_t mode) {
        kpl::Bytes bytes(SG::TimedThermostat::kPayloadSize, 0);
        bytes[0] = mode;
        for (std::size_t i = 0; i < 168; ++i) {
            const float setPoint = 20;
            std::memcpy(&bytes[1 + 4 * i], &setPoint, 4);
        }
        kpl::Ruvo::Frame f;
        f.SetFrameScope(Scope::Response);
        f.SetParameterID(static_cast<std::uint32_t>(std::stoul(n.reference)));
        f.SetAsData(bytes);
        n.SetValue(f);
    }
    // The active flag of every object of the row, its own included.
    static std::map<const engine::SceneObject*, bool> ActiveFlags(const engine::Transform& t) {
        std::map<const engine::SceneObject*, bool> flags;
        std::function<void(const engine::Transform&)> walk = [&](const engine::Transform& at) {
            flags[&at.sceneObject()] = at.sceneObject().active();
            for (std::size_t i = 0; i < at.childCount(); ++i)
                if (const engine::Transform* child = at.GetChild(i)) walk(*child);
        };
        walk(t);
        return flags;
    }
    // The objects whose flag is not as it was (those that came since included).
    static int Changed(const std::map<const engine::SceneObject*, bool>& before,
                       const std::map<const engine::SceneObject*, bool>& after) {
        int n = 0;
        for (const auto& [object, active] : after) {
            const auto was = before.find(object);
            if (was == before.end() || was->second != active) ++n;
        }
        return n;
    }
    // As the list switches a row off out of view, and on again.
    void Leave() {
        row->item()->set_isOutOfView(true);
        row->item()->set_isActive(false);
    }
    void Come() {
        row->item()->set_isActive(true);
        row->item()->set_isOutOfView(false);
    }

    SG::RGBLight light{&scene};
    SG::Switch power{&scene};
    SG::HUEGroup group{&scene};
    SG::Slider intensity{&scene};
    SG::RGBLight color{&scene};
    SG::TimedThermostat timed{&scene};
    SG::Clima clima{&scene};
    SG::RemoteScenario recorded{&scene};
    SG::Switch lamp{&scene};
    SG::TimerEditor editor{&scene};
    SG::RemoteControl remote{&scene};

    std::unique_ptr<IBaseMVController> controller;
    SG::Base* node = nullptr;
    kplIGui3dBaseController* row = nullptr;
    std::function<bool()> hidden;
    std::function<std::string()> shown;
    std::function<void()> answer;
};

} // namespace

TEST_P(RowsOutOfViewTest, AnAnswerOutOfViewSwitchesNothingAndShowsWhenTheRowComesIntoView) {
    const Case& c = GetParam();
    Make(c.kind);
    ASSERT_TRUE(controller && row && row->item());
    ASSERT_TRUE(hidden()) << "the rule at construction";
    EXPECT_EQ(shown(), c.before);

    Leave();
    const auto flags = ActiveFlags(*row->item()->transform());
    node->hideIcon = "never";
    answer(); // every answer runs the node's rules; the node's own answer runs them again
    node->ComputeGuiBehaviour();
    EXPECT_EQ(Changed(flags, ActiveFlags(*row->item()->transform())), 0) << "objects switched on or off";
    EXPECT_TRUE(hidden());
    EXPECT_EQ(shown(), c.before);
    EXPECT_FALSE(row->item()->isActive());

    Come();
    EXPECT_FALSE(hidden());
    EXPECT_EQ(shown(), c.after);

    // in view, the next answer shows at once; what waits when the controller goes never shows
    node->hideIcon = "always";
    node->ComputeGuiBehaviour();
    EXPECT_TRUE(hidden());
    Leave();
    node->hideIcon = "never";
    node->ComputeGuiBehaviour();
    controller->Destroy();
    Come();
    EXPECT_TRUE(hidden());
}

INSTANTIATE_TEST_SUITE_P(Kinds, RowsOutOfViewTest,
                         ::testing::Values(Case{"ColourLight", "000000", "ff0000"},
                                           Case{"ColourLightPower", "off", "on"}, Case{"HueColour", "000000", "00ff00"},
                                           Case{"HueBrightness", "000000", "ffffff"},
                                           Case{"Chronothermostat", "off", "on"}, Case{"Climate", "", ""},
                                           Case{"RecordedScenario", "Unknown", "Play"}, Case{"TimerEditor", "", ""},
                                           Case{"RemoteControl", "", ""}),
                         [](const ::testing::TestParamInfo<Case>& row) { return std::string(row.param.kind); });

// Where two kinds of answer set the same part, the one that came last holds, as in view:
// a colour light's colour and its power switch both set its on/off button.
TEST_F(RowsOutOfViewTest, TheAnswerThatCameLastHoldsWhenTwoSetTheSamePart) {
    struct Order {
        bool colourLast;
        const char* shown;
    };
    for (const Order order : {Order{true, "on"}, Order{false, "off"}}) {
        SCOPED_TRACE(order.colourLast ? "colour last" : "power last");
        Make("ColourLightPower");
        light.hideIcon.clear();
        ServerUInt(light, 0x0000ff);
        ServerByte(power, 1);
        ASSERT_EQ(shown(), "on");
        Leave();
        if (order.colourLast) {
            ServerByte(power, 0);        // off
            ServerUInt(light, 0x0000ff); // a colour is on
        } else {
            ServerUInt(light, 0x0000ff);
            ServerByte(power, 0);
        }
        EXPECT_EQ(shown(), "on") << "nothing shows out of view";
        Come();
        EXPECT_EQ(shown(), order.shown);
        controller->Destroy();
        controller.reset();
    }
}
