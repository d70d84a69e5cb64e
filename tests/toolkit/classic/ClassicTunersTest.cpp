// The classic tuner, weekly tuner and tab list on a started GUI system with the classic
// widgets installed: the tuner's steps by click and by held button on the fake clock
// and its value text; the weekly tuner's days, its data, the edit mode with a sweep, the
// week left as it was by looking at it, copy and paste between two tuners (a destroyed
// source included) and the mode word.
#include "tests/toolkit/ClassicTestSupport.h"
#include "tests/toolkit/TimeControlsTestSupport.h"

#include "core/kplException.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "platform/NumberFormat.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/classic/kplGui3dButtonController.h"
#include "toolkit/classic/kplGui3dSliderController.h"
#include "toolkit/classic/kplGui3dTabListController.h"
#include "toolkit/classic/kplGui3dTunerController.h"
#include "toolkit/classic/kplGui3dTunerWeekController.h"
#include "toolkit/classic/kplIGui3dMessageBoxController.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dListController.h"

#include <cmath>
#include <string>
#include <vector>

using namespace toolkit_test;
using engine::Vector3;

namespace {

bool Near(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps && std::fabs(a.z - b.z) < eps;
}

class ClassicTunerTest : public ClassicTest {
protected:
    kplGui3dTunerController& NewTuner() {
        auto& t = ControllerOf<kplGui3dTunerController>(kplGui3dSystem::Create3dTuner());
        Place(*t.item(), -0.5f, 0.3f, 1.0f, 0.15f);
        t.set_min(5);
        t.set_max(40);
        t.set_step(0.5f);
        t.set_value(21);
        t.Update();
        return t;
    }
};

} // namespace

TEST_F(ClassicTunerTest, ATapStepsOnceThroughTheClickAndTheBoundsHold) {
    auto& t = NewTuner();
    EXPECT_TRUE(Near({0.15f, 0.15f, 0}, t.sub()->item()->size()));
    EXPECT_TRUE(Near({0.7f, 0.15f, 0}, t.tuner()->item()->size()));
    EXPECT_TRUE(Near({0.85f, 0, -0.01f}, t.add()->item()->transform()->localPosition()));
    int clicks = 0;
    float atClick = 0;
    t.add()->onClickedCallback() += [&](kplIGui3dButtonController*) {
        if (++clicks == 1) atClick = t.value();
    };
    Click(*t.add()->item());
    EXPECT_EQ(1, clicks);
    EXPECT_FLOAT_EQ(21.5f, atClick); // the step came before the owner's handler
    EXPECT_FLOAT_EQ(21.5f, t.value());

    struct Case {
        float value;
        bool add;
        float expected;
    } cases[] = {{40, true, 40}, {5, false, 5}, {10, false, 9.5f}};
    for (const Case& c : cases) {
        t.set_value(c.value);
        Click(*(c.add ? t.add() : t.sub())->item());
        EXPECT_FLOAT_EQ(c.expected, t.value()) << c.value;
    }
}

TEST_F(ClassicTunerTest, HoldingPlusForTwoSecondsRepeatsTwentyOneTimesPlusTheClick) {
    auto& t = NewTuner();
    t.set_min(0);
    t.set_max(100);
    t.set_step(1);
    t.set_value(10);
    int changes = 0;
    t.tuner()->onChangedCallback() += [&](float) { ++changes; };
    const std::string at = Px(*t.add()->item());
    // pressed in frame 1, released in the frame after the step at 2 s (frames of 0.05 s)
    const long base = static_cast<long>(world->time().frameCount);
    Script(std::to_string(base + 1) + " mouse down 0 " + at + "\n" + std::to_string(base + 42) + " mouse up 0 " + at +
           "\n");
    world->StepFrames(45, clock, 0.05);
    EXPECT_EQ(22, changes);
    EXPECT_FLOAT_EQ(32, t.value());
    // the release stopped the repeat
    world->StepFrames(40, clock, 0.05);
    EXPECT_FLOAT_EQ(32, t.value());
}

TEST_F(ClassicTunerTest, TheValueTextHasTheStepsDecimalsAndAnEarlierCallbackWins) {
    auto& t = NewTuner();
    struct Case {
        float step, value;
        const char* format;
        const char* text;
    } cases[] = {{0.5f, 21.5f, "F1", "21.5 °C"},
                 {1, 22, "F0", "22 °C"},
                 {0.25f, 21.25f, "F2", "21.25 °C"},
                 {0.05f, 21.05f, "F2", "21.05 °C"},
                 {0, 21.3f, "F0", "21 °C"}};
    t.set_suffix("°C");
    for (const Case& c : cases) {
        t.set_step(c.step);
        t.set_value(c.value);
        t.Update();
        EXPECT_EQ(c.format, t.formatStep()) << c.step;
        EXPECT_EQ(c.text, t.tuner()->text()->text()) << c.step;
    }
    // step 0: the buttons change nothing
    const float before = t.value();
    Click(*t.add()->item());
    EXPECT_FLOAT_EQ(before, t.value());

    auto& own = ControllerOf<kplGui3dTunerController>(kplGui3dSystem::Create3dTuner());
    Place(*own.item(), -0.5f, -0.3f, 1.0f, 0.15f);
    own.tuner()->onFormatInfoCallback() = [](float v) { return "set " + std::to_string(static_cast<int>(v)); };
    own.set_suffix("°C");
    own.set_max(30);
    own.set_value(20);
    own.Update();
    EXPECT_EQ("set 20", own.tuner()->text()->text());
}

TEST_F(ClassicTunerTest, TheMinusIsAsLongAsThePlusAndOnItsBar) {
    auto& t = NewTuner();
    const auto drawn = [](kplIGui3dButtonController* b) { return b->text()->textBounds(); };
    const auto check = [&](const char* when) {
        const engine::Bounds minus = drawn(t.sub()), plus = drawn(t.add());
        ASSERT_GT(plus.size().x, 0.0f) << when;
        EXPECT_NEAR(plus.size().x, minus.size().x, 0.1f * plus.size().x) << when;
        EXPECT_NEAR(plus.center().y, minus.center().y, 0.05f * plus.size().y) << when;
        // a bar, not a block: no taller than the hyphen it is drawn from
        EXPECT_LT(minus.size().y, 0.4f * plus.size().y) << when;
        // and still in the middle of its button
        EXPECT_NEAR(t.sub()->item()->bounds().center().x, minus.center().x, 0.05f * plus.size().x) << when;
    };
    check("first layout");
    // a later layout at another size fits it afresh instead of stretching it again
    t.item()->set_size({1.2f, 0.25f, 0});
    t.Update();
    check("larger");
    t.Update();
    check("again");
}

// ---------------------------------------------------------------- weekly tuner

namespace {

class ClassicTunerWeekTest : public ClassicTest {
protected:
    void SetUp() override {
        ClassicTest::SetUp();
        platform::SetDefaultClock(&clock);
        if (buildShared) kplGui3dSystem::BuildSharedResources();
    }
    bool buildShared = true;
    void TearDown() override {
        ClassicTest::TearDown();
        platform::SetDefaultClock(nullptr);
    }
    kplGui3dTunerWeekController& NewWeek(float y = 0.75f) {
        const kplGui3dSystem::Widget w = kplGui3dSystem::Create3dTunerWeek();
        auto& t = ControllerOf<kplGui3dTunerWeekController>(w);
        Place(*t.item(), -0.5f, y, 1.0f, 1.5f);
        t.SetParameters(5, 40, 0.5f, "", [](float v) { return platform::FormatNumber(v, "F1"); });
        t.Update();
        return t;
    }
    static std::vector<float> Week(float (*f)(int day, int hour)) {
        std::vector<float> week(168);
        for (int d = 0; d < 7; ++d)
            for (int h = 0; h < 24; ++h) week[d * 24 + h] = f(d, h);
        return week;
    }
    static std::vector<float> Shown(kplGui3dTunerWeekController& t) {
        std::vector<float> v;
        for (int j = 0; j < 24; ++j) v.push_back(t.hour(j)->value());
        return v;
    }
    static std::vector<float> Day(kplGui3dTunerWeekController& t, int d) {
        return {t.hoursWeekValues().begin() + d * 24, t.hoursWeekValues().begin() + d * 24 + 24};
    }
    void Answer(std::uint8_t id) { kplGui3dSystem::messageBox()->onButtonCallback()(id); }
};

} // namespace

TEST_F(ClassicTunerWeekTest, TodayAndTheDaysShowTheirValuesAndShortDataIsRefused) {
    auto& t = NewWeek();
    const auto week =
        Week([](int d, int h) { return 10.0f + static_cast<float>(d) + 0.5f * static_cast<float>(h % 4); });
    t.SetData(week);
    SetNow(clock, Local(2024, 5, 15, 9, 41)); // a Wednesday
    t.SelectToday();
    EXPECT_EQ(2, t.currentDay());
    EXPECT_EQ(std::vector<float>(week.begin() + 48, week.begin() + 72), Shown(t));
    SetNow(clock, Local(2024, 5, 19, 9, 41)); // a Sunday
    t.SelectToday();
    EXPECT_EQ(6, t.currentDay());
    t.SelectDay(1);
    t.SelectDay(9);
    EXPECT_EQ(6, t.currentDay());

    const std::vector<float> shortWeek(167, 30.0f);
    EXPECT_THROW(t.SetData(shortWeek), kpl::kplException);
    EXPECT_EQ(week, std::vector<float>(t.hoursWeekValues().begin(), t.hoursWeekValues().end()));
}

// New data while a day is shown: its sliders follow at once (and write nothing back),
// except in the edit mode, where they hold what the user is about to copy.
TEST_F(ClassicTunerWeekTest, NewDataShowsOnTheDayShownOutsideTheEditMode) {
    auto& t = NewWeek();
    t.SetData(std::vector<float>(168, 10.0f));
    t.SelectDay(2);
    const auto week = Week([](int d, int h) { return 15.0f + static_cast<float>(d) + 0.5f * static_cast<float>(h); });
    t.SetData(week);
    EXPECT_EQ(std::vector<float>(week.begin() + 48, week.begin() + 72), Shown(t));
    EXPECT_EQ(week, std::vector<float>(t.hoursWeekValues().begin(), t.hoursWeekValues().end()));

    t.set_edit(true);
    t.hour(0)->set_value(30);
    t.SetData(std::vector<float>(168, 12.0f));
    EXPECT_FLOAT_EQ(30, t.hour(0)->value());
    EXPECT_FLOAT_EQ(t.hour(1)->value(), week[49]) << "the edit mode's sliders stay";
}

TEST_F(ClassicTunerWeekTest, LookingAtEveryDayLeavesTheWeekAsItWas) {
    auto& t = NewWeek();
    // values outside 5..40 on every other hour
    const auto week = Week([](int d, int h) { return (h + d) % 2 ? 0.0f : 50.0f; });
    t.SetData(week);
    for (int round = 0; round < 2; ++round)
        for (std::uint8_t d = 0; d < 7; ++d) {
            t.SelectDay(d);
            EXPECT_FLOAT_EQ(d % 2 ? 5.0f : 40.0f, t.hour(0)->value()); // shown held to the range
        }
    EXPECT_EQ(week, std::vector<float>(t.hoursWeekValues().begin(), t.hoursWeekValues().end()));
    // a slider the user moves stores its value
    t.SelectDay(0);
    t.hour(3)->set_value(22);
    EXPECT_FLOAT_EQ(22, t.hoursWeekValues()[3]);
}

TEST_F(ClassicTunerWeekTest, TheEditModeSweepsOneProfileIntoThePickedDays) {
    auto& t = NewWeek();
    t.SetData(std::vector<float>(168, 10.0f));
    t.SelectDay(2);
    t.set_edit(true);
    EXPECT_EQ(5, t.state());
    int status = -1;
    t.onModeChangeCallback() += [&](int s) { status = s; };
    Click(*t.GetDay(4)->item());
    Click(*t.GetDay(0)->item());
    EXPECT_EQ(0, t.currentDay());
    EXPECT_EQ(0b10101, t.multiDays());
    // a sweep across all columns at a fixed height
    const Vector3 first = t.hour(0)->item()->bounds().center();
    const Vector3 last = t.hour(23)->item()->bounds().center();
    const float y = t.hour(0)->item()->bounds().min().y + 0.47f * t.hour(0)->item()->bounds().size().y;
    std::string script = "1 mouse down 0 " + Px(Vector3{first.x, y, 0}) + "\n";
    for (int i = 1; i <= 24; ++i) {
        const float x = first.x + (last.x - first.x) * static_cast<float>(i - 1) / 23.0f;
        script += std::to_string(i + 1) + " mouse move " + Px(Vector3{x, y, 0}) + "\n";
    }
    script += "27 mouse up 0 " + Px(Vector3{last.x, y, 0}) + "\n";
    Play(script, 30);
    const std::vector<float> swept = Shown(t);
    for (float v : swept) {
        EXPECT_GT(v, 10.0f);
        EXPECT_FLOAT_EQ(std::round(v * 2) / 2, v); // on the 0.5 grid
    }
    Click(*t.btnOff()->item());
    EXPECT_EQ(5, status);
    t.set_edit(false);
    EXPECT_EQ(1, t.state());
    for (int d : {0, 2, 4}) EXPECT_EQ(swept, Day(t, d)) << d;
    for (int d : {1, 3, 5, 6}) EXPECT_EQ(std::vector<float>(24, 10.0f), Day(t, d)) << d;
    EXPECT_EQ(0, t.currentDay());
}

TEST_F(ClassicTunerWeekTest, CopyAndPasteMoveTheWholeWeekAndADestroyedSourceGivesNothing) {
    auto& a = NewWeek(0.9f);
    const auto week = Week([](int d, int h) { return 6.0f + static_cast<float>(d * 24 + h) / 10.0f; });
    a.SetData(week);
    auto& b = NewWeek(-0.7f);
    b.SetData(std::vector<float>(168, 20.0f));

    Click(*a.btnCopy()->item());
    Answer(0);
    Click(*b.btnPaste()->item());
    EXPECT_NE(std::string::npos, kplGui3dSystem::messageBox()->text()->text().find("Paste Setting from"));
    Answer(0);
    EXPECT_EQ(week, std::vector<float>(b.hoursWeekValues().begin(), b.hoursWeekValues().end()));

    // onto the source itself: nothing changes
    a.hoursWeekValues()[0] = 7;
    Click(*a.btnPaste()->item());
    Answer(0);
    EXPECT_FLOAT_EQ(7, a.hoursWeekValues()[0]);

    // a cancelled copy forgets the source: a paste asks nothing
    Click(*a.btnCopy()->item());
    Answer(2);
    EXPECT_EQ(nullptr, kplGui3dTunerWeekController::sourceCopy());
    kplGui3dSystem::HideMessageBox(false);
    Click(*b.btnPaste()->item());
    EXPECT_FALSE(kplGui3dSystem::messageBox()->item()->gameObject()->active());

    // copy, destroy the source, paste: nothing asked, nothing changed
    Click(*a.btnCopy()->item());
    Answer(0);
    EXPECT_EQ(&a, kplGui3dTunerWeekController::sourceCopy());
    a.item()->gameObject()->Destroy();
    Frames(2);
    EXPECT_EQ(nullptr, kplGui3dTunerWeekController::sourceCopy());
    const auto before = b.hoursWeekValues();
    Click(*b.btnPaste()->item());
    EXPECT_FALSE(kplGui3dSystem::messageBox()->item()->gameObject()->active());
    EXPECT_EQ(before, b.hoursWeekValues());
}

TEST_F(ClassicTunerWeekTest, TheLongerBoundTextSizesTheValuesAndTheButtonsFitANarrowPanel) {
    auto& t = NewWeek();
    // columns wide enough for upright values (a landscape panel)
    t.item()->set_size({3.2f, 1.5f, 0});
    t.SetParameters(-10, 40, 0.5f, "", [](float v) { return platform::FormatNumber(v, "F1"); });
    t.Update();
    const float withMinimum = t.hour(0)->text()->fontSize();
    t.SetParameters(10, 40, 0.5f, "", [](float v) { return platform::FormatNumber(v, "F1"); });
    t.Update();
    EXPECT_LE(withMinimum, t.hour(0)->text()->fontSize()); // "-10.0" is longer than "40.0"

    // on a panel of 0.925 the five buttons do not overlap
    t.item()->set_size({0.925f, 1.5f, 0});
    const kplIGui3dItem* row[] = {t.btnOff()->item(), t.btnOn()->item(), t.btnCopy()->item(), t.btnPaste()->item(),
                                  t.btnEdit()->item()};
    for (int i = 0; i + 1 < 5; ++i) EXPECT_LT(row[i]->bounds().max().x, row[i + 1]->bounds().min().x) << i;
    EXPECT_LE(row[4]->bounds().max().x, t.item()->bounds().max().x);
}

// The values take three quarters of the font size, that made smaller where the longer
// bound's text at the font size is wider than its column, whatever size the previous layout
// gave them: laid out twice, they draw alike.
TEST_F(ClassicTunerWeekTest, TheValuesTakeThreeQuartersOfTheFontSizeAfterAnyEarlierLayout) {
    auto& t = NewWeek();
    const float fontSize = kplGui3dSystem::fontSize();
    std::vector<float> sizes;
    for (int layout = 0; layout < 2; ++layout) {
        t.item()->set_size({3.2f, 1.5f, 0});
        t.Update();
        kplIGui3dMeshText& text = *t.hour(0)->text();
        const float column = t.hour(0)->item()->size().y;
        const float s = text.fontSize();
        const float atFont = text.MeasureText("40.0").x * fontSize / s;
        EXPECT_NEAR(0.75f * std::min(fontSize, fontSize * column / atFont), s, 1e-4f) << layout;
        sizes.push_back(s);
    }
    EXPECT_FLOAT_EQ(sizes[0], sizes[1]);
}

namespace {
class ClassicSharedWeekTest : public ClassicTunerWeekTest {
protected:
    ClassicSharedWeekTest() { buildShared = false; }
};
} // namespace

TEST_F(ClassicSharedWeekTest, TheSharedWeekEditorIsTheHiddenWeeklyTuner) {
    tavtest::LogCapture log;
    kplGui3dSystem::BuildSharedResources();
    EXPECT_FALSE(log.Contains("going without _sharedTunerWeek"));
    auto* shared = dynamic_cast<kplGui3dTunerWeekController*>(kplGui3dSystem::sharedTunerWeek());
    ASSERT_NE(nullptr, shared);
    EXPECT_EQ("_sharedTunerWeek", shared->item()->name());
    EXPECT_FALSE(shared->item()->isActive());
}
