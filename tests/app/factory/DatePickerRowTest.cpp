// The date-picker row made by the widget factory: its value text in the text locale's
// culture, the picker it opens on the pop-up layer (its mode, its start, Ok and Cancel),
// timer mode, a disabled row, a row destroyed with its picker open, the page's next row
// still taking taps after the picker closed, and the edit overlay's rename.
#include "tests/app/factory/WeekTimerTestSupport.h"

#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dYearCalendarProController.h"
#include "toolkit/time/kplIGui3dTimePickerProController.h"
#include "widgets/events/kplGui3dTavDateTimePickerProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowProController.h"
#include "widgets/timers/kplGui3dTavRowDatePickerProController.h"

#include <gtest/gtest.h>

#include <string>

using namespace weektimer_test;
using engine::Vector3;
using platform::DateTime;
using Row = kplGui3dTavRowDatePickerProController;
using Picker = kplGui3dTavDateTimePickerProController;

namespace {

class DatePickerRowTest : public WeekTimerTest {
protected:
    // The text locale is set through a static call and outlives a test, so en-US is put back here
    // even when a case stops early in another locale.
    void TearDown() override {
        kplGui3dMeshText::set_locale("en-US");
        WeekTimerTest::TearDown();
    }
    // Style and position are set before Update, so the caller gets a row that has taken both. The
    // cast to the concrete class gives the tests members such as layouts() and picker().
    Row& NewRow(const char* name = "date", float top = 0.6f) {
        auto* row = dynamic_cast<Row*>(vnFactory::CreateDatePickerRow(name).get());
        row->item()->set_eVisualStyle(EStyle::RowStyle);
        row->item()->transform()->set_position({-vnScreen::AppWidth() / 2, top, 0});
        row->Update();
        return *row;
    }
    static std::string Shown(const Row& row) { return row.valueButton()->label(); }
    // Null while no picker is open, because a dynamic_cast of a null pointer gives null. The tests
    // use this both to see that a tap opened the picker and to see that it closed.
    static Picker* Open(const Row& row) { return dynamic_cast<Picker*>(row.picker()); }
    // Walks the whole world by name and leaves out objects whose destruction is already requested,
    // so a picker that only waits for its removal does not count.
    int Count(const char* name) const {
        int n = 0;
        for (engine::SceneObject* o : world->objects())
            if (o->name() == name && !o->isDestroyRequested()) ++n;
        return n;
    }
};

} // namespace

// The text is built inside set_Value from the locale and the dateOnly flag of that moment. 5 March
// 2024 shows day first in both cultures, so 05/03/2024 and 05.03.2024 differ only in their
// separators.
TEST_F(DatePickerRowTest, TheValueShowsInTheTextLocalesCultureAndDateOnlyTakesTheNextValue) {
    struct Case {
        const char* locale;
        bool dateOnly;
        const char* text;
    };
    const Case cases[] = {
        {"en-US", false, "05/03/2024 14:07"}, {"de-DE", false, "05.03.2024 14:07"}, {"en-US", true, "05/03/2024"}};
    const DateTime value = Local(2024, 3, 5, 14, 7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        kplGui3dMeshText::set_locale(c.locale);
        Row& row = NewRow();
        EXPECT_EQ(Shown(row), "") << "no text before a value";
        row.set_dateOnly(c.dateOnly);
        row.set_Value(value);
        EXPECT_EQ(Shown(row), c.text);
        EXPECT_EQ(row.Value(), value);
        // The next round places a row of the same name at the same position, so this one goes
        // first.
        row.item()->gameObject()->Destroy();
    }
    // Set again although the table ends in en-US, which keeps the part below independent of the
    // order of the cases.
    kplGui3dMeshText::set_locale("en-US");
    Row& row = NewRow();
    row.set_Value(value);
    row.set_dateOnly(true);
    EXPECT_EQ(Shown(row), "05/03/2024 14:07") << "the text waits for the next value";
    // The very same value is enough to rebuild the text: set_Value has no shortcut for an equal
    // value.
    row.set_Value(value);
    EXPECT_EQ(Shown(row), "05/03/2024");
}

// One row goes through Cancel, Ok, date only, timer mode and destruction. The changes counter is
// never reset and runs 0, 1, 2 and stays at 2, so the steps depend on their order.
TEST_F(DatePickerRowTest, ThePickerOpensOnTheValueAndOkRaisesEvenWithTheSameValue) {
    Row& row = NewRow();
    int changes = 0;
    row.onValueChange() += [&](kplIGui3dTavRowDatePickerProController* s) {
        ++changes;
        EXPECT_EQ(s, &row);
    };
    // before a value: January of year 1
    Tap(*row.valueButton()->item());
    Picker* picker = Open(row);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->mode(), EDateTimePickerMode::Date);
    EXPECT_EQ(picker->item()->layer(), kpl::Stage::Gui::System::fields().m_popupLayerID);
    EXPECT_EQ(picker->calendar()->currentMonthYear().Year(), 1);
    EXPECT_EQ(picker->calendar()->currentMonthYear().Month(), 1);
    // Gives the picker a value the row does not have, so that Cancel has something to discard;
    // without it an accidental takeover would go unseen.
    picker->SetValue(Local(2024, 6, 1, 8, 0), false);
    // Raises the event directly instead of tapping the button, so this step checks the row's
    // handler alone.
    picker->onCancelCallback()(picker);
    EXPECT_EQ(row.picker(), nullptr);
    EXPECT_EQ(row.Value(), DateTime());
    EXPECT_EQ(Shown(row), "");
    EXPECT_EQ(changes, 0) << "Cancel never raises";

    row.set_Value(Local(2024, 3, 5, 14, 7));
    Tap(*row.valueButton()->item());
    picker = Open(row);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->GetCurrentDateTime(), Local(2024, 3, 5, 14, 7));
    EXPECT_EQ(picker->calendar()->min(), DateTime()) << "any day may be chosen";
    // Nothing was edited in the picker, yet the count goes from 0 to 1: Ok reports a confirmation,
    // not a difference between the old and the new value.
    Tap(*picker->okButton()->item());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(row.Value(), Local(2024, 3, 5, 14, 7));
    EXPECT_EQ(row.picker(), nullptr);
    // The row has already let go of the picker at this point. The frames then give the world time
    // to drop the object, and the count by name shows that none is left behind.
    Frames(2);
    EXPECT_EQ(Count("_dateTimePicker"), 0);

    // date only: the calendar alone, the opening hour and minute kept, seconds 0
    row.set_Value(Local(2024, 3, 5, 14, 7).AddSeconds(42));
    row.set_dateOnly(true);
    Tap(*row.valueButton()->item());
    picker = Open(row);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->mode(), EDateTimePickerMode::OnlyDate);
    // The chosen day carries no time of its own. The row opened at 14:07:42 on the 5th, so the
    // result is the 20th at 14:07:00: the day comes from the calendar, the hour and minute from
    // the opening value, and the 42 seconds are dropped.
    picker->calendar()->SelectDays({Local(2024, 3, 20)});
    picker->onOkCallback()(picker);
    EXPECT_EQ(row.Value(), Local(2024, 3, 20, 14, 7));
    EXPECT_EQ(Shown(row), "20/03/2024");
    EXPECT_EQ(changes, 2);

    // timer mode: nothing opens
    row.set_isTimerMode(true);
    Tap(*row.valueButton()->item());
    EXPECT_EQ(row.picker(), nullptr);
    // Timer mode has to end here, otherwise the next tap would open no picker to rotate.
    row.set_isTimerMode(false);

    // a rotation re-sizes the open picker; the row goes with it, raising nothing
    Tap(*row.valueButton()->item());
    ASSERT_NE(row.picker(), nullptr);
    // The new width, 2 * 1920 / 1080 or about 3.56, is set before the callback is raised by hand,
    // because the open picker is expected to take its width from AppWidth().
    vnScreen::SetAppWidth(2.f * 1920 / 1080, false);
    row.item()->onScreenChangedCallback()(1920, 1080);
    EXPECT_NEAR(row.picker()->item()->size().x, vnScreen::AppWidth(), 1e-4f);
    // A handle reads as null once its object is gone, so it can still be asked after the row's
    // destruction, where a plain pointer would dangle.
    const engine::Handle<engine::SceneObject> open(row.picker()->item()->gameObject());
    row.item()->gameObject()->Destroy();
    Frames(2);
    EXPECT_EQ(open.get(), nullptr);
    EXPECT_EQ(changes, 2);
}

// The layouts() counter shows what a flag costs: writing false over false adds nothing, while the
// real change to disabled adds exactly one layout.
TEST_F(DatePickerRowTest, ADisabledRowDimsItsButtonAndIgnoresTaps) {
    Row& row = NewRow();
    row.set_Value(Local(2024, 3, 5, 14, 7));
    const int before = row.layouts();
    row.set_IsHide(false);
    row.set_IsDisable(false);
    EXPECT_EQ(row.layouts(), before);
    row.set_IsDisable(true);
    EXPECT_EQ(row.layouts(), before + 1);
    kplIGui3dItem* button = row.valueButton()->item();
    EXPECT_NEAR(button->transparency(), 1 - Skin().disableFactor(), 1e-5f);
    Tap(*button);
    EXPECT_EQ(row.picker(), nullptr);
    // the label yields the button's room
    EXPECT_LT(row.baseItemRow()->overflowScale().x, 1);
}

// A picker that closed but still held the input would swallow the tap on the row below it. Both
// ways of closing are tried on the same pair of rows.
TEST_F(DatePickerRowTest, AfterOkAndCancelATapOnThePagesNextRowReachesIt) {
    Row& row = NewRow("date", 0.6f);
    auto* next = vnFactory::CreateRow("next").get();
    next->item()->transform()->set_position({-vnScreen::AppWidth() / 2, 0.2f, 0});
    next->Update();
    int taps = 0;
    next->onClickedCallback() += [&](kplIGui3dTavRowProController*) { ++taps; };
    const engine::Bounds b = next->item()->bounds();
    // A point a quarter of the width in from the left edge, at half height: bounds from -1 to 1
    // would give x = -0.5. It is computed once, as neither row moves during the loop.
    const Vector3 left{b.min().x + 0.25f * b.size().x, b.center().y, b.center().z};
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "Ok" : "Cancel");
        Tap(*row.valueButton()->item());
        Picker* picker = Open(row);
        ASSERT_NE(picker, nullptr);
        // Here the button is really tapped, unlike a directly raised event, so press and release
        // pass through the pop-up layer before the next row is tried.
        Tap(*(ok ? picker->okButton() : picker->cancelButton())->item());
        ASSERT_EQ(row.picker(), nullptr);
        // Taken anew in each round, so a tap that is lost or counted twice shows up under the
        // button that caused it.
        const int before = taps;
        TapAt(left);
        EXPECT_EQ(taps, before + 1);
    }
}
