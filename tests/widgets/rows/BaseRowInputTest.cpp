// The base row's input, scripted on the fake clock: the row click and its clickable
// region, the whole-row click of the icon and summary styles, the long-press switch,
// swipes sliding the row open and closed over its option icons, option taps and a
// relayout closing open options.
#include "tests/widgets/WidgetsTestSupport.h"

#include "engine/Time.h"
#include "widgets/rows/kplGui3dTavRowPro.h"

#include <sstream>

#include <string>
#include <vector>

using namespace widgets_test;
using engine::Vector3;
using EStyle = kplGui3dItemEVisualStyle;
using Strings = std::vector<std::string>;

namespace {

constexpr float kLeft = -0.5f, kTop = 0.5f, kWidth = 1.0f;

class BaseRowInputTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        StartPanels();
        H = RowH();
        events.clear();
        // the list the row stands in: the row rests at local x 0 in it
        list = engine::SceneObject::Create("list");
        list->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
        list->transform().set_position({kLeft, kTop, 0});
    }
    kplGui3dTavRowProController& NewRow(EStyle style = EStyle::RowStyle) {
        auto& row = Make<kplGui3dTavRowPro>("row");
        row.item()->transform()->SetParent(&list->transform(), false);
        row.item()->transform()->set_localPosition({0, 0, 0});
        row.item()->set_eVisualStyle(style);
        row.item()->set_size({kWidth, H, 0});
        row.set_label("Kitchen light");
        row.Update();
        return row;
    }
    static IconModel Icon(EEditMode mode) {
        IconModel icon;
        icon.set_editMode(mode);
        return icon;
    }
    // Records every event of the row as text.
    void Record(kplGui3dTavRowProController& row) {
        row.onClickedCallback() += [this](kplIGui3dTavRowProController*) { events.push_back("clicked"); };
        row.onShowOptions() += [this](kplIGui3dTavRowProController*) { events.push_back("show"); };
        row.onHideOptions() += [this](kplIGui3dTavRowProController*) { events.push_back("hide"); };
    }
    // The pixel of the point at `fraction` of the resting row's width, half a row down.
    std::string At(float fraction) const { return Px(Vector3{kLeft + fraction * kWidth, kTop - H / 2, 0}); }
    // A stroke of 100 pixels left (dx -25) or right (dx 25) from `from`, starting at `frame`.
    static std::string Swipe(int frame, const std::string& from, int dx) {
        const auto space = from.find(' ');
        int x = std::stoi(from.substr(0, space));
        const std::string y = from.substr(space + 1);
        std::string s = std::to_string(frame) + " mouse down 0 " + from + "\n";
        for (int i = 1; i <= 4; ++i) {
            x += dx;
            s += std::to_string(frame + i) + " mouse move " + std::to_string(x) + " " + y + "\n";
        }
        return s + std::to_string(frame + 5) + " mouse up 0 " + std::to_string(x) + " " + y + "\n";
    }
    // A fresh GUI system for the next case of a table.
    void Restart() {
        TearDown();
        SetUp();
    }
    // Runs a script whose frame numbers count from the current frame.
    void Play(const std::string& script) {
        const std::int64_t base = engine::Time::frameCount();
        std::istringstream in(script);
        std::string line, out;
        while (std::getline(in, line)) {
            const auto space = line.find(' ');
            out += std::to_string(base + std::stoll(line.substr(0, space))) + line.substr(space) + "\n";
        }
        Script(out);
    }
    static float X(const kplGui3dTavRowProController& row) { return row.item()->transform()->localPosition().x; }

    float H = 0;
    engine::SceneObject* list = nullptr;
    Strings events;
};

} // namespace

TEST_F(BaseRowInputTest, ClicksCountInsideTheClickableRegionOnly) {
    struct Case {
        float region;
        float at; // share of the width tapped
        bool clicks;
    };
    const Case cases[] = {
        {100, 0.01f, true}, {100, 0.99f, true}, {50, 0.49f, true},  {50, 0.505f, false},
        {50, 0.9f, false},  {0, 0.1f, false},   {150, 0.1f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("region " + std::to_string(c.region) + ", tap at " + std::to_string(c.at));
        auto& row = NewRow();
        row.set_PercentualAreaRegion(c.region);
        Record(row);
        Play("2 click " + At(c.at) + "\n");
        Frames(5);
        EXPECT_EQ(c.clicks ? Strings{"clicked"} : Strings{}, events);
        Restart();
    }
}

TEST_F(BaseRowInputTest, IconAndSummaryRowsClickAnywhereEvenWithOptionsOpen) {
    for (EStyle style : {EStyle::IconStyle, EStyle::SummaryStyle}) {
        SCOPED_TRACE(ToString(style));
        auto& row = NewRow(style);
        row.SetOptions({Icon(EEditMode::Favorites)});
        row.Show();
        Record(row);
        Frames(2, 0.05);
        Play("2 click " + Px(Vector3{kLeft - H + 0.95f * kWidth, kTop - H / 2, 0}) + "\n");
        Frames(5);
        EXPECT_EQ(Strings{"clicked"}, events);
        Restart();
    }
}

TEST_F(BaseRowInputTest, LeftSwipeSlidesTheRowOpenOverItsOptionsAndRightSwipeClosesIt) {
    auto& row = NewRow();
    row.SetOptions({Icon(EEditMode::Favorites), Icon(EEditMode::Timer)});
    Record(row);
    Play(Swipe(2, At(0.8f), -25));
    Frames(7, 0.01);
    EXPECT_EQ(Strings{"show"}, events);
    EXPECT_FALSE(row.isHide());
    EXPECT_TRUE(row.isOnAnimation());
    const float start = X(row);
    Frames(3, 0.01);
    EXPECT_LT(X(row), start);
    EXPECT_GT(X(row), -2 * H) << "still sliding after 0.03 s";
    Frames(4, 0.01);
    EXPECT_NEAR(-2 * H, X(row), 1e-5f) << "two options: two row heights in 0.05 s";
    EXPECT_FALSE(row.isOnAnimation());
    // the options now cover the right end of the row's resting place
    const auto options = row.options();
    EXPECT_NEAR(kLeft + kWidth - 2 * H, options[0]->item()->transform()->position().x, 1e-5f);

    // a second left swipe does nothing; a right one closes the row
    events.clear();
    Play(Swipe(1, At(0.3f), -25) + Swipe(10, At(0.3f), 25));
    Frames(30, 0.01);
    EXPECT_EQ(Strings{"hide"}, events);
    EXPECT_TRUE(row.isHide());
    EXPECT_NEAR(0, X(row), 1e-5f);
}

TEST_F(BaseRowInputTest, SwipesOnRowsWithoutOptionsOrIgnoringThemRaiseNothing) {
    for (bool withOptions : {false, true}) {
        SCOPED_TRACE(withOptions ? "ignoreOptions" : "no options");
        auto& row = NewRow();
        if (withOptions) {
            row.SetOptions({Icon(EEditMode::Favorites)});
            row.set_ignoreOptions(true);
        }
        Record(row);
        Play(Swipe(2, At(0.8f), -25) + Swipe(12, At(0.8f), 25));
        Frames(25, 0.01);
        EXPECT_EQ(Strings{}, events);
        EXPECT_TRUE(row.isHide());
        EXPECT_NEAR(0, X(row), 1e-5f);
        Restart();
    }
}

TEST_F(BaseRowInputTest, OpenOptionsTakeTheTapsAndAnUpdateClosesThem) {
    auto& row = NewRow();
    row.SetOptions({Icon(EEditMode::Favorites), Icon(EEditMode::EditUI)});
    Record(row);
    row.Show();
    Frames(10, 0.01);
    ASSERT_NEAR(-2 * H, X(row), 1e-5f);

    // a tap on the row itself is ignored while its options are open
    Play("2 click " + Px(Vector3{kLeft + 0.1f * kWidth, kTop - H / 2, 0}) + "\n");
    Frames(5, 0.01);
    EXPECT_EQ(Strings{}, events);

    // without an option handler a tap on an option leaves the options open
    kplIGui3dTavImageProController* second = row.options()[1];
    Play("2 click " + Px(*second->item()) + "\n");
    Frames(5, 0.01);
    EXPECT_EQ(Strings{}, events);
    EXPECT_FALSE(row.isHide());

    // with one: the option's edit mode, the slide back and onHideOptions
    std::vector<EEditMode> modes;
    row.onOptionElementClicked() += [&](kplIGui3dTavRowProController* sender, EEditMode mode) {
        EXPECT_EQ(&row, sender);
        modes.push_back(mode);
        events.push_back("option");
    };
    Play("2 click " + Px(*second->item()) + "\n");
    Frames(12, 0.01);
    EXPECT_EQ((std::vector<EEditMode>{EEditMode::EditUI}), modes);
    EXPECT_EQ((Strings{"option", "hide"}), events);
    EXPECT_TRUE(row.isHide());
    EXPECT_NEAR(0, X(row), 1e-5f);

    // a value update that lays the row out slides open options closed
    row.Show();
    Frames(10, 0.01);
    ASSERT_FALSE(row.isHide());
    row.Update();
    EXPECT_TRUE(row.isHide());
    Frames(10, 0.01);
    EXPECT_NEAR(0, X(row), 1e-5f);
}

TEST_F(BaseRowInputTest, SettingTheLongDownCallbackTurnsLongPressOn) {
    auto& row = NewRow();
    int longDowns = 0;
    kplGui3dTavRowProEvent handler;
    handler += [&](kplIGui3dTavRowProController*) { ++longDowns; };
    const std::string hold = "2 mouse down 0 " + At(0.2f) + "\n8 mouse up 0 " + At(0.2f) + "\n";

    Play(hold);
    Frames(10);
    EXPECT_FALSE(row.enableLongDown());

    row.set_onLongDownCallback(handler);
    EXPECT_TRUE(row.enableLongDown());
    Play(hold);
    Frames(10);
    EXPECT_EQ(1, longDowns);

    row.set_enableLongDown(false);
    Play(hold);
    Frames(10);
    EXPECT_EQ(1, longDowns) << "the handler stays, the switch is off";
}
