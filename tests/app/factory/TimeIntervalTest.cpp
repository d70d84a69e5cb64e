// The time-interval picker and row made by the widget factory: the six numbers on their
// buttons, the numeric pad's entries held to each unit's limits, reset, Ok and Cancel, the
// value fields' and reset's faces, the reset button's margin, a picker destroyed with its
// pad open; the row's interval text, its picker on the pop-up layer, timer mode, hidden and
// disabled rows, and the page's next row still taking taps after the picker closed.
#include "tests/app/factory/WeekTimerTestSupport.h"

#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "services/TimeIntervalModel.h"
#include "services/vnUtility.h"
#include "toolkit/core/kplContrast.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "widgets/containers/kplIGui3dTavZoomableButtonProController.h"
#include "widgets/entry/kplGui3dTavNumericPadProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowProController.h"
#include "widgets/timers/kplGui3dTavRowDatePickerProController.h"
#include "widgets/timers/kplGui3dTavRowTimeIntervalProController.h"
#include "widgets/timers/kplGui3dTavTimeIntervalPickerProController.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

using namespace weektimer_test;
using engine::Vector3;
using Picker = kplGui3dTavTimeIntervalPickerProController;
using Row = kplGui3dTavRowTimeIntervalProController;
using EUnit = Picker::EUnit;

namespace {

TimeIntervalModel Interval(int y, int mo, int d, int h, int mi, int s) {
    TimeIntervalModel m;
    m.set_Years(y);
    m.set_Months(mo);
    m.set_Days(d);
    m.set_Hours(h);
    m.set_Minutes(mi);
    m.set_Seconds(s);
    return m;
}

class TimeIntervalTest : public WeekTimerTest {
protected:
    Picker& NewPicker() {
        return *dynamic_cast<Picker*>(vnFactory::CreateTimeIntervalPicker("_timeIntervalPicker").get());
    }
    // A row made by the factory, in row style, its top-left corner at `top`.
    Row& NewRow(const char* name = "interval", float top = 0.6f) {
        auto* row = dynamic_cast<Row*>(vnFactory::CreateTimeIntervalRow(name).get());
        row->item()->set_eVisualStyle(EStyle::RowStyle);
        row->item()->transform()->set_position({-vnScreen::AppWidth() / 2, top, 0});
        row->Update();
        return *row;
    }
    static std::vector<std::string> Shown(const Picker& p) {
        std::vector<std::string> texts;
        for (int u = 0; u < Picker::kUnits; ++u) texts.push_back(p.valueButton(static_cast<EUnit>(u))->label());
        return texts;
    }
    static std::string Shown(const Row& row) { return row.valueButton()->label(); }
    int Count(const char* name) const {
        int n = 0;
        for (engine::SceneObject* o : world->objects())
            if (o->name() == name && !o->isDestroyRequested()) ++n;
        return n;
    }
    static kplGui3dTavNumericPadProController& Pad(const Picker& p) {
        return *dynamic_cast<kplGui3dTavNumericPadProController*>(p.numericPad());
    }
    // Opens the pad of `unit` with a click, types `entry` and saves.
    static void Enter(Picker& p, EUnit unit, const std::string& entry) {
        kplIGui3dButtonProController* button = p.valueButton(unit);
        button->onClickedCallback()(button);
        ASSERT_NE(p.numericPad(), nullptr);
        kplGui3dTavNumericPadProController& pad = Pad(p);
        pad.textField()->set_textValue(entry);
        pad.onSaveNumericPad()(&pad);
    }
};

} // namespace

TEST_F(TimeIntervalTest, ThePickerShowsItsNumbersWithTwoDigitsAndGivesNewModels) {
    Picker& p = NewPicker();
    EXPECT_EQ(Shown(p), (std::vector<std::string>(6, "00")));
    EXPECT_NEAR(p.item()->size().x, vnScreen::AppWidth(), 1e-4f);
    EXPECT_EQ(p.valueButton(EUnit::Minutes)->item()->gameObject()->name(), "_minutesButton");
    EXPECT_EQ(p.unitLabel(EUnit::Days)->textValue(), "days");

    int raised = 0;
    p.onOkCallback() += [&](kplIGui3dTavTimeIntervalPickerProController*) { ++raised; };
    p.onCancelCallback() += [&](kplIGui3dTavTimeIntervalPickerProController*) { ++raised; };
    p.set_Value(Interval(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(Shown(p), (std::vector<std::string>{"01", "02", "03", "04", "05", "06"}));
    EXPECT_EQ(p.Value(), Interval(1, 2, 3, 4, 5, 6));
    // only the pad's entries are limited
    p.set_Value(Interval(150, 0, -3, 0, 0, 0));
    EXPECT_EQ(Shown(p)[0], "150");
    EXPECT_EQ(Shown(p)[2], "-03");
    EXPECT_EQ(p.Value().Years(), 150);
    EXPECT_EQ(raised, 0);

    p.resetButton()->onClickedCallback()(p.resetButton());
    EXPECT_EQ(Shown(p), (std::vector<std::string>(6, "00")));
    EXPECT_EQ(p.Value(), TimeIntervalModel());
    EXPECT_EQ(raised, 0) << "reset raises nothing";
}

// Numbers take the field's large font (0.9 of its smaller side); a number too wide for its
// field at that size is drawn smaller, whole inside it.
TEST_F(TimeIntervalTest, ANumberTakesTheLargeFontAndStaysWholeInItsField) {
    Picker& p = NewPicker();
    p.set_Value(Interval(1, 2, 125, 4, 30, 0));
    for (EUnit unit : {EUnit::Months, EUnit::Days, EUnit::Minutes}) {
        const engine::Bounds field = p.valueButton(unit)->item()->bounds();
        const engine::Bounds ink = p.valueButton(unit)->text()->textBounds();
        EXPECT_GE(ink.min().x, field.min().x - 1e-4f) << static_cast<int>(unit);
        EXPECT_LE(ink.max().x, field.max().x + 1e-4f) << static_cast<int>(unit);
    }
    const Vector3 size = p.valueButton(EUnit::Months)->item()->size();
    EXPECT_FLOAT_EQ(vnUtility::CalculateFontSize({size.x, size.y}, vnUtility::EFontSize::large, 3),
                    p.valueButton(EUnit::Months)->text()->fontSize());
    EXPECT_FLOAT_EQ(p.valueButton(EUnit::Months)->text()->fontSize(),
                    p.valueButton(EUnit::Minutes)->text()->fontSize());
}

TEST_F(TimeIntervalTest, ThePadsEntriesAreHeldToEachUnitsLimits) {
    Picker& p = NewPicker();
    const int limits[] = {99, 11, 31, 23, 59, 59};
    struct Entry {
        const char* typed;
        int want; // -1: the unit's limit
    };
    const Entry entries[] = {{"120", -1}, {"-5", 0}, {"7.9", 7}, {"0", 0}, {"", 0}, {"abc", 0}, {"3", 3}};
    for (int u = 0; u < Picker::kUnits; ++u)
        for (const Entry& e : entries) {
            SCOPED_TRACE(std::to_string(u) + " \"" + e.typed + "\"");
            Enter(p, static_cast<EUnit>(u), e.typed);
            const int want = e.want < 0 ? limits[u] : e.want;
            const TimeIntervalModel v = p.Value();
            const int values[] = {v.Years(), v.Months(), v.Days(), v.Hours(), v.Minutes(), v.Seconds()};
            EXPECT_EQ(values[u], want);
            EXPECT_EQ(p.valueButton(static_cast<EUnit>(u))->label(), Picker::Digits(want));
            EXPECT_EQ(p.numericPad(), nullptr) << "the save closes the pad";
        }
    Frames(2);
    EXPECT_EQ(Count("_numPad"), 0);
}

TEST_F(TimeIntervalTest, OnePadAtATimeItsCloseKeepsTheUnitAndOkCarriesTheEntries) {
    Picker& p = NewPicker();
    p.set_Value(Interval(0, 0, 4, 0, 0, 0));
    Tap(*p.valueButton(EUnit::Days)->item());
    ASSERT_NE(p.numericPad(), nullptr);
    kplGui3dTavNumericPadProController& pad = Pad(p);
    EXPECT_EQ(pad.textValue(), "0") << "the pad opens on 0, not on the unit's value";
    EXPECT_FALSE(pad.withBlur());
    EXPECT_NEAR(pad.item()->transform()->localPosition().z, -0.2f, 1e-6f);
    EXPECT_LT(pad.item()->transform()->position().z, p.item()->transform()->position().z) << "in front";
    // a second value tap opens no second pad
    p.valueButton(EUnit::Hours)->onClickedCallback()(p.valueButton(EUnit::Hours));
    EXPECT_EQ(p.numericPad(), &pad);
    // the pad follows a new depth at once, but not the panel's transparency
    p.set_zHeigthNumericPad(-0.3f);
    EXPECT_NEAR(pad.item()->transform()->localPosition().z, -0.3f, 1e-6f);
    p.item()->set_transparency(0.5f);
    EXPECT_NEAR(p.okButton()->item()->transparency(), 0.5f, 1e-6f);
    EXPECT_NEAR(p.unitLabel(EUnit::Years)->item()->transparency(), 0.5f, 1e-6f);
    EXPECT_NEAR(pad.item()->transparency(), 0, 1e-6f);
    p.item()->set_transparency(0);
    pad.textField()->set_textValue("9");
    pad.onCloseNumericPad()(&pad);
    EXPECT_EQ(p.numericPad(), nullptr);
    EXPECT_EQ(p.Value().Days(), 4) << "closing keeps the unit";
    Frames(2);
    EXPECT_EQ(Count("_numPad"), 0);

    // Ok with every saved entry, raised once with the picker; Cancel only Cancel
    Enter(p, EUnit::Hours, "5");
    Enter(p, EUnit::Minutes, "30");
    std::vector<std::string> seen;
    TimeIntervalModel atOk;
    p.onOkCallback() += [&](kplIGui3dTavTimeIntervalPickerProController* s) {
        seen.emplace_back("ok");
        EXPECT_EQ(s, &p);
        atOk = s->Value();
    };
    p.onCancelCallback() += [&](kplIGui3dTavTimeIntervalPickerProController*) { seen.emplace_back("cancel"); };
    Tap(*p.okButton()->item());
    EXPECT_EQ(seen, std::vector<std::string>{"ok"});
    EXPECT_EQ(atOk, Interval(0, 0, 4, 5, 30, 0));
    Tap(*p.cancelButton()->item());
    EXPECT_EQ(seen, (std::vector<std::string>{"ok", "cancel"}));
    EXPECT_FALSE(p.item()->gameObject()->isDestroyRequested()) << "the picker never closes itself";
}

TEST_F(TimeIntervalTest, TheResetButtonKeepsTheRightColumnsMarginAtTheTopAlsoOnAWidePanel) {
    Picker& p = NewPicker();
    for (const Vector3 size : {Vector3{vnScreen::AppWidth(), vnScreen::AppHeight(), 0}, Vector3{3.2f, 1.8f, 0}}) {
        SCOPED_TRACE(size.x);
        p.item()->set_size(size);
        p.Update();
        const engine::Bounds panel = p.item()->bounds();
        const engine::Bounds reset = p.resetButton()->item()->bounds();
        const engine::Bounds seconds = p.valueButton(EUnit::Seconds)->item()->bounds();
        EXPECT_NEAR(panel.max().y - reset.max().y, size.x / 24, 1e-4f);
        EXPECT_NEAR(panel.max().x - seconds.max().x, size.x / 24, 1e-4f);
        EXPECT_NEAR(reset.min().x, seconds.min().x, 1e-4f);
        // the block of buttons and labels is centred on the panel's middle
        const float top = p.valueButton(EUnit::Years)->item()->bounds().max().y;
        const float bottom = p.unitLabel(EUnit::Hours)->item()->bounds().min().y;
        EXPECT_NEAR(0.5f * (top + bottom), panel.center().y, 1e-4f);
        EXPECT_NEAR(p.okButton()->item()->bounds().min().y, panel.min().y, 1e-4f);
    }
}

// All nine buttons rest on the skin's tavBackgroundColorC and turn tavBackgroundColorA
// while held; the release gives the resting face back and the captions read on both.
TEST_F(TimeIntervalTest, TheButtonsRestOnToneCAndTurnToneAWhileHeld) {
    Picker& p = NewPicker();
    p.item()->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
    p.Update();
    const kplIGui3dSkinPro& skin = *kpl::Stage::Gui::System::skin();
    std::vector<kplIGui3dButtonProController*> buttons{p.okButton(), p.cancelButton(), p.resetButton()};
    for (int u = 0; u < Picker::kUnits; ++u) buttons.push_back(p.valueButton(static_cast<EUnit>(u)));
    for (kplIGui3dButtonProController* b : buttons) {
        SCOPED_TRACE(b->item()->name());
        const kplIGui3dMesh& face = *b->item()->mesh();
        EXPECT_EQ(skin.tavBackgroundColorC(), face.color()) << face.color().ToString();
        EXPECT_GE(kplContrast::Ratio(b->text()->color(), face.color()), kplContrast::kText);
    }
    kplIGui3dButtonProController& reset = *p.resetButton();
    const kplIGui3dMesh& face = *reset.item()->mesh();
    const std::string at = Px(*reset.item());
    Script(std::to_string(world->time().frameCount + 1) + " mouse down 0 " + at + "\n");
    ASSERT_TRUE(FramesUntil([&] { return face.color() == skin.tavBackgroundColorA(); })) << face.color().ToString();
    EXPECT_GE(kplContrast::Ratio(reset.text()->color(), face.color()), kplContrast::kText);
    Script(std::to_string(world->time().frameCount + 1) + " mouse up 0 " + at + "\n");
    EXPECT_TRUE(FramesUntil([&] { return face.color() == skin.tavBackgroundColorC(); })) << face.color().ToString();
}

TEST_F(TimeIntervalTest, DestroyingThePickerWithItsPadOpenTakesThePadAlong) {
    Picker& p = NewPicker();
    p.valueButton(EUnit::Years)->onClickedCallback()(p.valueButton(EUnit::Years));
    ASSERT_NE(p.numericPad(), nullptr);
    kplGui3dTavNumericPadProController& pad = Pad(p);
    const engine::Handle<engine::SceneObject> padObject(pad.item()->gameObject());
    p.item()->gameObject()->Destroy();
    Frames(2);
    EXPECT_EQ(padObject.get(), nullptr);
    EXPECT_EQ(Count("_numPad"), 0);
}

TEST_F(TimeIntervalTest, TheRowShowsEveryPartOfTheIntervalWhole) {
    Row& row = NewRow();
    EXPECT_EQ(Shown(row), "") << "no text before a value";
    struct Case {
        TimeIntervalModel value;
        const char* text;
    };
    const Case cases[] = {{TimeIntervalModel(), "00/00/00 00:00:00"},
                          {Interval(1, 2, 3, 4, 5, 6), "01/02/03 04:05:06"},
                          {Interval(0, 0, 125, 0, 0, 0), "00/00/125 00:00:00"},
                          {Interval(0, 0, 0, -3, 90, 0), "00/00/00 -03:90:00"}};
    for (const Case& c : cases) {
        auto model = std::make_shared<TimeIntervalModel>(c.value);
        row.set_Value(model);
        EXPECT_EQ(row.Value(), model) << "the very model given";
        EXPECT_EQ(Shown(row), c.text);
        kplIGui3dMeshText* t = row.valueButton()->text();
        EXPECT_EQ(t->text(), c.text);
        // drawn whole inside the button, 0.04 rows clear of both its edges
        const float inset = 0.04f * vnUtility::CalculateHeightRow(0);
        const engine::Bounds field = row.valueButton()->item()->bounds();
        const engine::Bounds ink = t->textBounds();
        EXPECT_GE(ink.min().x - field.min().x, inset - 1e-4f) << c.text;
        EXPECT_GE(field.max().x - ink.max().x, inset - 1e-4f) << c.text;
    }
    row.set_Value(nullptr);
    EXPECT_NE(row.Value(), nullptr) << "none is ignored";

    // row style: the button takes the right half less 4 pixels, 4 pixels from the right
    // edge, vertically centred
    const engine::Bounds box = row.item()->bounds();
    const engine::Bounds button = row.valueButton()->item()->bounds();
    const float margin = 4 * kpl::Stage::Gui::System::mainCamera()->pixelSize().x;
    EXPECT_NEAR(box.max().x - button.max().x, margin, 1e-4f);
    EXPECT_NEAR(button.min().x, box.center().x, 1e-4f);
    EXPECT_NEAR(button.center().y, box.center().y, 1e-4f);
    EXPECT_NEAR(button.size().y, 0.5f * box.size().y, 1e-4f);
    Put(row, EStyle::IconStyle, box.size().x, box.size().y);
    EXPECT_NEAR(row.valueButton()->item()->bounds().size().x, box.size().x, 1e-4f) << "an icon tile is covered";
}

// On a floor plan, value boxes of one size standing together draw their values at one
// size, the smallest any of them needs to stay whole in its box: a short duration beside
// a date is not drawn larger than the date; a box of another size keeps its own size, and
// the shared size follows the values at the plan's next layout.
TEST_F(TimeIntervalTest, ValueBoxesOfOneSizeOnAPlanShareTheirValuesSize) {
    auto plan = vnFactory::CreateZoomableButton();
    ASSERT_NE(plan.get(), nullptr);
    auto* date = dynamic_cast<kplGui3dTavRowDatePickerProController*>(vnFactory::CreateDatePickerRow("date").get());
    Row& interval = NewRow("interval");
    Row& other = NewRow("other interval");
    ASSERT_NE(date, nullptr);
    date->set_dateOnly(true);
    date->set_Value(Local(2026, 8, 15, 0, 0));
    interval.set_Value(std::make_shared<TimeIntervalModel>(Interval(0, 0, 0, 0, 15, 0)));
    other.set_Value(std::make_shared<TimeIntervalModel>(Interval(0, 0, 0, 0, 15, 0)));
    for (kplIGui3dBaseController* w : std::initializer_list<kplIGui3dBaseController*>{date, &interval, &other})
        w->item()->set_eVisualStyle(EStyle::IconStyle);
    plan->addChildren(date, {0.1f, 0.4f, -0.01f}, {0.2f, 0.06f});
    plan->addChildren(&interval, {0.4f, 0.4f, -0.01f}, {0.2f, 0.06f});
    plan->addChildren(&other, {0.1f, 0.6f, -0.01f}, {0.3f, 0.1f});

    const auto size = [](auto& row) { return row.valueButton()->text()->fontSize(); };
    const auto whole = [](auto& row) {
        const engine::Bounds box = row.valueButton()->item()->bounds();
        const engine::Bounds ink = row.valueButton()->text()->textBounds();
        return ink.min().x >= box.min().x - 1e-4f && ink.max().x <= box.max().x + 1e-4f;
    };
    // the interval needs a smaller size than the date to stay whole in a box of this size
    ASSERT_LT(interval.ownValueTextSize(), date->ownValueTextSize());
    EXPECT_FLOAT_EQ(size(interval), interval.ownValueTextSize());
    EXPECT_FLOAT_EQ(size(*date), size(interval));
    EXPECT_TRUE(whole(*date));
    EXPECT_TRUE(whole(interval));
    EXPECT_FLOAT_EQ(size(other), other.ownValueTextSize()) << "a box of another size keeps its own";
    EXPECT_GT(size(other), size(interval));

    // a longer interval shrinks on its own at once, and its peer follows at the next layout
    const float before = interval.ownValueTextSize();
    interval.set_Value(std::make_shared<TimeIntervalModel>(Interval(1000, 0, 0, 2, 30, 10)));
    ASSERT_LT(interval.ownValueTextSize(), before);
    EXPECT_TRUE(whole(interval));
    plan->Update();
    EXPECT_FLOAT_EQ(size(interval), interval.ownValueTextSize());
    EXPECT_FLOAT_EQ(size(*date), size(interval));
    EXPECT_TRUE(whole(*date));
}

// The field keeps its size and place whatever the name: in a list row the right half less
// four pixels, four pixels from the right edge; in a summary tile flush right. The label is
// shortened by its offset and the field's width: a long name wraps before the field, and
// the value stays whole in its field.
TEST_F(TimeIntervalTest, TheFieldKeepsItsPlaceAndTheLabelIsShortenedByItsWidth) {
    Row& row = NewRow();
    row.set_Value(std::make_shared<TimeIntervalModel>(Interval(0, 0, 0, 0, 15, 0)));
    kplGui3dTavRowProController& base = *row.baseItemRow();
    const float H = row.item()->size().y, R = vnUtility::CalculateHeightRow(0);
    const float W = 8 * R;
    const float inset = 0.04f * R;
    const float px = kpl::Stage::Gui::System::mainCamera()->pixelSize().x;
    struct Case {
        const char* name;
        EStyle style;
        bool oneLine;
    };
    const Case cases[] = {
        {"Delay", EStyle::RowStyle, true},
        {"Lights-off delay of the whole upstairs floor and the stairs", EStyle::RowStyle, false},
        {"Delay", EStyle::SummaryStyle, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        base.set_label(c.name);
        Put(row, c.style, W, H);
        const float left = row.item()->bounds().min().x;
        const engine::Bounds field = row.valueButton()->item()->bounds();
        const engine::Bounds label = base.text()->textBounds();
        const engine::Bounds ink = row.valueButton()->text()->textBounds();
        const float O = base.text()->offset().x;
        if (c.style == EStyle::RowStyle) {
            EXPECT_NEAR(W - 4 * px, field.max().x - left, 1e-4f) << "four pixels from the right edge";
            EXPECT_NEAR(W / 2, field.min().x - left, 1e-4f) << "the right half less four pixels";
        } else {
            EXPECT_NEAR(W, field.max().x - left, 1e-4f) << "flush right";
            EXPECT_NEAR(vnUtility::CalculateComponentSize(W, 1).x, field.size().x, 1e-4f);
        }
        EXPECT_NEAR(base.overflowScale().x, 1 - (O + field.size().x) / W, 1e-4f);
        EXPECT_EQ(c.oneLine, base.text()->OverflowText().find('\n') == std::string::npos)
            << base.text()->OverflowText();
        EXPECT_LE(label.max().x - left, W - field.size().x + 1e-4f) << "the label within its share";
        EXPECT_GE(ink.min().x - field.min().x, inset - 1e-4f) << "the value whole";
        EXPECT_GE(field.max().x - ink.max().x, inset - 1e-4f) << "the value whole";
    }
}

TEST_F(TimeIntervalTest, TheRowsPickerStartsOnItsNumbersAndOnlyOkChangesTheModel) {
    Row& row = NewRow();
    int changes = 0;
    row.onValueChange() += [&](kplIGui3dTavRowTimeIntervalProController* s) {
        ++changes;
        EXPECT_EQ(s, &row);
    };
    // before any value the picker starts from zeros
    Tap(*row.valueButton()->item());
    ASSERT_NE(row.picker(), nullptr);
    EXPECT_EQ(row.picker()->Value(), TimeIntervalModel());
    EXPECT_EQ(row.picker()->item()->layer(), kpl::Stage::Gui::System::fields().m_popupLayerID);
    EXPECT_NEAR(row.picker()->item()->transform()->localPosition().z, -0.1f, 1e-6f);
    auto* picker = dynamic_cast<Picker*>(row.picker());
    Enter(*picker, EUnit::Days, "9");
    picker->onCancelCallback()(picker);
    EXPECT_EQ(row.picker(), nullptr);
    EXPECT_EQ(Shown(row), "");
    EXPECT_EQ(*row.Value(), TimeIntervalModel());
    EXPECT_EQ(changes, 0);

    auto model = std::make_shared<TimeIntervalModel>(Interval(0, 1, 2, 3, 4, 5));
    row.set_Value(model);
    Tap(*row.valueButton()->item());
    picker = dynamic_cast<Picker*>(row.picker());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->Value(), *model);
    Enter(*picker, EUnit::Years, "2");
    EXPECT_EQ(model->Years(), 0) << "editing in the picker leaves the row's model alone";
    picker->onCancelCallback()(picker);
    EXPECT_EQ(row.Value(), model);
    EXPECT_EQ(Shown(row), "00/01/02 03:04:05");

    // Ok with the same numbers: raised all the same, with a new equal model
    Tap(*row.valueButton()->item());
    picker = dynamic_cast<Picker*>(row.picker());
    ASSERT_NE(picker, nullptr);
    Tap(*picker->okButton()->item());
    EXPECT_EQ(changes, 1);
    EXPECT_NE(row.Value(), model);
    EXPECT_EQ(*row.Value(), *model);
    EXPECT_EQ(row.picker(), nullptr);
    Frames(2);
    EXPECT_EQ(Count("_timeIntervalPicker"), 0);

    // in timer mode a tap opens nothing
    row.set_isTimerMode(true);
    Tap(*row.valueButton()->item());
    EXPECT_EQ(row.picker(), nullptr);
    row.set_isTimerMode(false);

    // a rotation re-sizes the open picker; the row goes with it, raising nothing
    Tap(*row.valueButton()->item());
    ASSERT_NE(row.picker(), nullptr);
    vnScreen::SetAppWidth(2.f * 1920 / 1080, false);
    row.item()->onScreenChangedCallback()(1920, 1080);
    EXPECT_NEAR(row.picker()->item()->size().x, vnScreen::AppWidth(), 1e-4f);
    const engine::Handle<engine::SceneObject> open(row.picker()->item()->gameObject());
    row.item()->gameObject()->Destroy();
    Frames(2);
    EXPECT_EQ(open.get(), nullptr);
    EXPECT_EQ(changes, 1);
}

TEST_F(TimeIntervalTest, AHiddenOrDisabledRowsButtonTakesNoTaps) {
    Row& row = NewRow();
    row.set_Value(std::make_shared<TimeIntervalModel>());
    const int before = row.layouts();
    row.set_IsDisable(false);
    row.set_IsHide(false);
    EXPECT_EQ(row.layouts(), before) << "writing the value a flag has lays nothing out";

    row.set_IsDisable(true);
    EXPECT_EQ(row.layouts(), before + 1);
    EXPECT_TRUE(row.baseItemRow()->IsDisable());
    kplIGui3dItem* button = row.valueButton()->item();
    EXPECT_NEAR(button->transparency(), 1 - Skin().disableFactor(), 1e-5f);
    EXPECT_FALSE(button->isInteractive());
    Tap(*button);
    EXPECT_EQ(row.picker(), nullptr);
    EXPECT_EQ(row.valueButton()->item()->mesh()->color(), Skin().tavDropDownColor()) << "no look of its own";

    row.set_IsDisable(false);
    row.set_IsHide(true);
    EXPECT_TRUE(button->mesh()->isTrasparent());
    EXPECT_FALSE(button->isInteractive());
    row.set_IsHide(false);
    EXPECT_FALSE(button->mesh()->isTrasparent());
    EXPECT_NEAR(button->transparency(), 0, 1e-6f);
    EXPECT_TRUE(button->isInteractive());
}

TEST_F(TimeIntervalTest, AfterOkAndCancelATapOnThePagesNextRowReachesIt) {
    Row& row = NewRow("interval", 0.6f);
    auto* next = vnFactory::CreateRow("next").get();
    next->item()->transform()->set_position({-vnScreen::AppWidth() / 2, 0.2f, 0});
    next->Update();
    int taps = 0;
    next->onClickedCallback() += [&](kplIGui3dTavRowProController*) { ++taps; };
    const engine::Bounds b = next->item()->bounds();
    const Vector3 left{b.min().x + 0.25f * b.size().x, b.center().y, b.center().z};
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "Ok" : "Cancel");
        Tap(*row.valueButton()->item());
        auto* picker = dynamic_cast<Picker*>(row.picker());
        ASSERT_NE(picker, nullptr);
        Tap(*(ok ? picker->okButton() : picker->cancelButton())->item());
        ASSERT_EQ(row.picker(), nullptr);
        const int before = taps;
        TapAt(left);
        EXPECT_EQ(taps, before + 1);
    }
}
