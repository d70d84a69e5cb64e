// The forced-timer row and panel made by the widget factory: the date texts and the
// picker's ordering rules, the twelve device-row kinds the row embeds (value texts,
// editors on the veil or the colour pop-up, the live tuner), a row destroyed while its
// picker, veil or pop-up is open, and the panel's rows, colours and data.
#include "tests/app/factory/WeekTimerTestSupport.h"
#include "tests/support/testing/LogCapture.h"

#include "controllers/setpoints/tunerMVController.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "platform/Culture.h"
#include "scene/SceneGraph.h"
#include "services/vnUtility.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dSliderProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/core/kplIGui3dTitleBarProController.h"
#include "toolkit/core/kplIGui3dYearCalendarProController.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "toolkit/time/kplGui3dYearCalendarProController.h"
#include "widgets/entry/kplIGui3dTavRGBProController.h"
#include "widgets/events/kplGui3dTavDateTimePickerProController.h"
#include "widgets/events/kplGui3dTavForceTimerProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowLockProController.h"
#include "widgets/rows/kplIGui3dTavRowPulseProController.h"
#include "widgets/rows/kplIGui3dTavRowRemoteScenarioProController.h"
#include "widgets/rows/kplIGui3dTavRowScenarioProController.h"
#include "widgets/rows/kplIGui3dTavRowSwitchProController.h"
#include "widgets/timers/kplGui3dTavRowForceTimerProController.h"
#include "widgets/values/kplGui3dTavRowShutterPro.h"
#include "widgets/values/kplGui3dTavRowShutterProController.h"
#include "widgets/values/kplGui3dTavRowSliderProController.h"
#include "widgets/values/kplGui3dTavRowTunerProController.h"
#include "widgets/values/kplIGui3dTavRowChronothermostatProController.h"
#include "widgets/values/kplIGui3dTavRowDropDownProController.h"
#include "widgets/values/kplIGui3dTavRowRGBProController.h"
#include "widgets/values/kplIGui3dTavRowSeekerProController.h"
#include "widgets/values/kplIGui3dTavRowShutterProController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace weektimer_test;
using engine::Vector3;
using platform::DateTime;
using Row = kplGui3dTavRowForceTimerProController;
using Panel = kplGui3dTavForceTimerProController;

namespace {

// Counts the two events of a row. The handlers hold a pointer to this object, so it must outlive
// the row's last event; the loops below destroy the row before the counter leaves its scope.
struct Raised {
    int editValue = 0, remove = 0;
    void Attach(kplIGui3dTavRowForceTimerProController& row) {
        row.onEditValueCallback() += [this](kplIGui3dTavRowForceTimerProController*) { ++editValue; };
        row.onDeleteCallback() += [this](kplIGui3dTavRowForceTimerProController*) { ++remove; };
    }
};

std::string Text(const kplIGui3dTextProController* field) { return field->textValue(); }

class ForceTimerTest : public WeekTimerTest {
protected:
    // The text locale is static and so outlives the test. Without this reset the en-GB set by the
    // date test would change the texts that later tests compare.
    void TearDown() override {
        kplGui3dMeshText::set_locale("en-US");
        WeekTimerTest::TearDown();
    }
    // A row made by the factory as the panel sizes it (the app width by two rows), its
    // top-left corner near the top of the view.
    Row& NewRow(EForceTimerRowStyle style = EForceTimerRowStyle::StartEndDate) {
        auto* row = dynamic_cast<Row*>(vnFactory::CreateRowForceTimer("row").get());
        row->item()->transform()->set_position({-vnScreen::AppWidth() / 2, 0.8f, 0});
        row->item()->set_size({vnScreen::AppWidth(), 2 * RowH(), 0});
        // Size and style are both in place before the Update, so a test can read positions as soon
        // as it has the row.
        row->set_uiStyle(style);
        row->Update();
        return *row;
    }
    // The panel fills the app area. It is aligned once it has its size, and the Update comes last
    // so that the title bar, list and rows can be measured right away.
    Panel& NewPanel() {
        auto* panel = dynamic_cast<Panel*>(vnFactory::CreateForceTimer("_forceTimer").get());
        panel->item()->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
        panel->item()->AlignToScreen(vnScreen::AlignmentMode());
        panel->Update();
        return *panel;
    }
    // A point 0.1 below the veil's top edge and halfway across. The editing copy sits in the
    // middle of the veil and is two rows high, so a tap here misses it and closes the editor.
    static Vector3 VeilPoint(const Row& row) {
        const engine::Bounds b = row.editOverlay()->item()->bounds();
        return {b.center().x, b.max().y - 0.1f, b.center().z};
    }
    kplIGui3dTavRowSwitchProController* NewSwitch(bool on) {
        auto* row = vnFactory::CreateSwitch("Hall light").get();
        row->baseItemRow()->set_label("Hall light");
        row->SetValue(on);
        return row;
    }
    // Confirms the open picker on `t`.
    static void PickOk(Row& row, const DateTime& t) {
        kplIGui3dTavDateTimePickerProController* picker = row.picker();
        // A failing ASSERT returns from this helper alone; the calling test goes on and reports
        // its own mismatches as well.
        ASSERT_NE(picker, nullptr);
        // The time is set and the OK handler called directly, so the cases depend on the row's
        // rules and not on taps inside the picker.
        picker->SetValue(t, false);
        picker->onOkCallback()(picker);
    }
    // Looks the object up by its scene name, so it also finds a picker that no row points to any
    // more.
    static bool AnyPicker() { return engine::SceneObject::Find("_dateTimePicker") != nullptr; }
    static float RowH() { return vnUtility::CalculateHeightRow(0); }
};

DateTime When(int y, int mo, int d, int h, int mi) { return Local(y, mo, d, h, mi); }

} // namespace

TEST_F(ForceTimerTest, DatesShowInTheTavPatternAndTheSettersRaiseNothing) {
    kplGui3dMeshText::set_locale("en-US");
    Row& row = NewRow();
    Raised raised;
    raised.Attach(row);
    // The texts carry no year. 1 January 0001 is a Monday and 31 December 9999 a Friday, so both
    // fit the two ends of the DateTime range.
    EXPECT_EQ(Text(row.startText()), "Mon Jan 1 12:00 AM");
    EXPECT_EQ(Text(row.endText()), "Fri Dec 31 11:59 PM");
    EXPECT_EQ(row.componentValue(), "");

    row.set_startDateTime(When(2024, 3, 5, 14, 30));
    EXPECT_EQ(Text(row.startText()), "Tue Mar 5 2:30 PM");
    // The ordering rules belong to the picker's OK alone. Through the setters the start may pass
    // the end, here 6 March against 1 March, and both texts show what was given.
    row.set_endDateTime(When(2024, 3, 1, 9, 0));
    row.set_startDateTime(When(2024, 3, 6, 8, 0)); // later than the end: taken as given
    EXPECT_EQ(row.startDateTime(), When(2024, 3, 6, 8, 0));
    EXPECT_EQ(Text(row.startText()), "Wed Mar 6 8:00 AM");
    EXPECT_EQ(Text(row.endText()), "Fri Mar 1 9:00 AM");
    // Both counters only go up, so a sum of 0 proves that neither event was raised.
    EXPECT_EQ(raised.editValue + raised.remove, 0);
    EXPECT_EQ(row.picker(), nullptr);

    // the time follows the text locale's own short pattern
    kplGui3dMeshText::set_locale("en-GB");
    // The date is set again so that its text is written under the new locale: 14:30 takes the
    // place of 2:30 PM, while the weekday, month and day keep their form.
    row.set_startDateTime(When(2024, 3, 5, 14, 30));
    EXPECT_EQ(Text(row.startText()), "Tue Mar 5 14:30");
}

TEST_F(ForceTimerTest, StartDateHidesTheEndAndCentresTheStart) {
    Row& row = NewRow(EForceTimerRowStyle::StartEndDate);
    // The row's box does not change with the style, so the one measured here serves for both
    // halves of the test.
    const engine::Bounds box = row.item()->bounds();
    EXPECT_TRUE(row.endButton()->item()->isActive());
    EXPECT_GT(row.startButton()->item()->bounds().center().y, box.center().y) << "the start on the upper half";
    EXPECT_LT(row.endButton()->item()->bounds().center().y, box.center().y);
    // The separator's y is measured from the row's top edge and falls downwards: minus half the
    // height lies between the two dates, and minus the full height, expected below, is the bottom
    // edge.
    EXPECT_NEAR(row.linesPoints()[0].y, -0.5f * box.size().y, 1e-4f);

    // No Update follows, so the setter itself has to hide the end and move the start to the
    // middle.
    row.set_uiStyle(EForceTimerRowStyle::StartDate);
    EXPECT_FALSE(row.endButton()->item()->isActive());
    EXPECT_FALSE(row.endText()->item()->isActive());
    EXPECT_NEAR(row.startButton()->item()->bounds().center().y, box.center().y, 1e-4f);
    EXPECT_NEAR(row.startText()->item()->bounds().center().y, box.center().y, 1e-4f);
    EXPECT_NEAR(row.linesPoints()[0].y, -box.size().y, 1e-4f) << "the separator on the bottom edge";
    // the component and the delete button keep the right-hand squares
    EXPECT_NEAR(row.cell()->item()->bounds().max().x, box.max().x, 1e-4f);
    EXPECT_NEAR(row.deleteButton()->item()->bounds().min().y, box.min().y, 1e-4f);
}

// Each case puts a start and an end into a fresh row, opens one of the two pickers with a tap,
// confirms a time and compares both dates, so a pick that moved the other date would fail as well.
TEST_F(ForceTimerTest, ThePickersOkKeepsTheStartBeforeTheEndAndRollsAnEarlyEndOverNight) {
    // An early end on 31 December 9999 has no next day to move to. The expected end is the last
    // tick a DateTime can hold, not an overflow.
    const DateTime latest(DateTime::MaxTicks);
    // The dates in start and end are given to the row before the tap, picked is the time
    // confirmed, and editStart tells which of the two buttons is tapped.
    struct Case {
        const char* what;
        EForceTimerRowStyle style;
        DateTime start, end;
        bool editStart;
        DateTime picked;
        DateTime wantStart, wantEnd;
    };
    const auto SE = EForceTimerRowStyle::StartEndDate;
    // A picked start counts only when it is strictly before the end: with the end at 10:00, 9:00
    // is taken while 10:00 and 11:00 leave 8:00. A calendar row, which shows no end, takes 11:00.
    // A picked end earlier than the start on the same day moves one day on: 06:00 against a start
    // at 22:00 on 31 January becomes 1 February 06:00. An end equal to the start stays, and one on
    // an earlier day is dropped.
    const Case cases[] = {
        {"a start before the end", SE, When(2024, 3, 10, 8, 0), When(2024, 3, 10, 10, 0), true, When(2024, 3, 10, 9, 0),
         When(2024, 3, 10, 9, 0), When(2024, 3, 10, 10, 0)},
        {"a start on the end", SE, When(2024, 3, 10, 8, 0), When(2024, 3, 10, 10, 0), true, When(2024, 3, 10, 10, 0),
         When(2024, 3, 10, 8, 0), When(2024, 3, 10, 10, 0)},
        {"a start after the end", SE, When(2024, 3, 10, 8, 0), When(2024, 3, 10, 10, 0), true, When(2024, 3, 10, 11, 0),
         When(2024, 3, 10, 8, 0), When(2024, 3, 10, 10, 0)},
        {"a start after the end of a calendar row", EForceTimerRowStyle::StartDate, When(2024, 3, 10, 8, 0),
         When(2024, 3, 10, 10, 0), true, When(2024, 3, 10, 11, 0), When(2024, 3, 10, 11, 0), When(2024, 3, 10, 10, 0)},
        {"an early end moves into the next month", SE, When(2024, 1, 31, 22, 0), When(2024, 1, 31, 23, 0), false,
         When(2024, 1, 31, 6, 0), When(2024, 1, 31, 22, 0), When(2024, 2, 1, 6, 0)},
        {"an early end moves into the next year", SE, When(2024, 12, 31, 23, 0), When(2024, 12, 31, 23, 30), false,
         When(2024, 12, 31, 7, 30), When(2024, 12, 31, 23, 0), When(2025, 1, 1, 7, 30)},
        {"an end on exactly the start", SE, When(2024, 3, 10, 8, 0), When(2024, 3, 10, 10, 0), false,
         When(2024, 3, 10, 8, 0), When(2024, 3, 10, 8, 0), When(2024, 3, 10, 8, 0)},
        {"an end before the start on another day", SE, When(2024, 3, 12, 8, 0), When(2024, 3, 10, 10, 0), false,
         When(2024, 3, 11, 9, 0), When(2024, 3, 12, 8, 0), When(2024, 3, 10, 10, 0)},
        {"an early end on the last day there is", SE, When(9999, 12, 31, 23, 0), When(9999, 12, 31, 23, 30), false,
         When(9999, 12, 31, 7, 30), When(9999, 12, 31, 23, 0), latest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Row& row = NewRow(c.style);
        Raised raised;
        raised.Attach(row);
        // The setters check no order, which lets a case begin with a start on 12 March and an end
        // on 10 March.
        row.set_startDateTime(c.start);
        row.set_endDateTime(c.end);
        Tap(*(c.editStart ? row.startButton() : row.endButton())->item());
        ASSERT_NE(row.picker(), nullptr);
        EXPECT_EQ(row.pickerEditsStart(), c.editStart);
        PickOk(row, c.picked);
        EXPECT_EQ(row.startDateTime(), c.wantStart);
        EXPECT_EQ(row.endDateTime(), c.wantEnd);
        // The text has to show the date that was stored, which differs from the picked one when
        // the end has rolled over or the pick was dropped.
        EXPECT_EQ(Text(row.endText()), Row::DateText(c.wantEnd));
        EXPECT_EQ(row.picker(), nullptr);
        EXPECT_EQ(raised.editValue + raised.remove, 0);
        // The next row is made at the same place, so this one has to be gone before the next tap.
        // Its handlers also point to the counter of this pass.
        row.item()->gameObject()->Destroy();
        Frames(2);
    }
    // Checked once after all cases: a confirmed picker must leave the scene, also when the time
    // picked in it was refused.
    EXPECT_FALSE(AnyPicker());
}

TEST_F(ForceTimerTest, ThePickerOpensOnTheRowsDayAsItsMinimumAndCancelChangesNothing) {
    Row& row = NewRow();
    row.set_startDateTime(When(2024, 3, 15, 10, 30));
    row.set_endDateTime(When(2024, 3, 20, 12, 0));
    // The tap goes to the text and not to the button beneath it, since both have to open the same
    // picker.
    Tap(*row.startText()->item());
    auto* picker = dynamic_cast<kplGui3dTavDateTimePickerProController*>(row.picker());
    ASSERT_NE(picker, nullptr) << "the start text opens the start's picker";
    EXPECT_TRUE(row.pickerEditsStart());
    EXPECT_EQ(picker->mode(), EDateTimePickerMode::Time);
    EXPECT_EQ(picker->GetCurrentDateTime(), When(2024, 3, 15, 10, 30));
    EXPECT_NEAR(picker->item()->size().x, vnScreen::AppWidth(), 1e-4f);
    EXPECT_EQ(picker->item()->layer(), row.item()->layer());
    // The picker opens on the time, so it is switched to the date and given a frame before the
    // calendar's cells are read.
    picker->SetMode(EDateTimePickerMode::Date);
    Frames(1);
    auto& calendar = dynamic_cast<kplGui3dYearCalendarProController&>(*picker->calendar());
    // startDayIndex is the cell of the 1st, so day 15 is found 14 cells further on. The start's
    // own day is the minimum: 1 to 14 are disabled, 15 to 31 can be chosen.
    for (int day = 1; day <= 31; ++day)
        EXPECT_EQ(calendar.cell(calendar.startDayIndex() + day - 1)->disable(), day < 15) << day;

    picker->onCancelCallback()(picker);
    // The row lets go of the picker at once, while the object itself needs the frames below to
    // leave the scene.
    EXPECT_EQ(row.picker(), nullptr);
    EXPECT_EQ(row.startDateTime(), When(2024, 3, 15, 10, 30));
    EXPECT_EQ(row.endDateTime(), When(2024, 3, 20, 12, 0));
    Frames(2);
    EXPECT_FALSE(AnyPicker());

    // a second opening replaces the first; the first one's handlers are gone with it
    row.startButton()->onClickedCallback()(row.startButton());
    ASSERT_NE(row.picker(), nullptr);
    // A handle turns null when its object is destroyed, so it can still be asked after the frames
    // below, where a plain pointer would dangle.
    const engine::Handle<engine::SceneObject> first(row.picker()->item()->gameObject());
    // The handler is called directly while the first picker is still open, as a tap could land on
    // that picker instead of the row.
    row.endButton()->onClickedCallback()(row.endButton());
    ASSERT_NE(row.picker(), nullptr);
    const engine::Handle<engine::SceneObject> second(row.picker()->item()->gameObject());
    EXPECT_FALSE(row.pickerEditsStart());
    Frames(2);
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_NE(second.get(), nullptr);
    // The second picker must show the end's date; 15 March here would mean it had kept the
    // start's.
    EXPECT_EQ(row.picker()->GetCurrentDateTime(), When(2024, 3, 20, 12, 0));

    // a rotation sizes the open picker to the new app area
    vnScreen::SetAppWidth(2.f * 1920 / 1080, false);
    // The app width is now 2 * 1920 / 1080, about 3.56. The callback is raised by hand on the row
    // alone, so the row has to pass the new size on to its picker.
    row.item()->onScreenChangedCallback()(1920, 1080);
    EXPECT_NEAR(row.picker()->item()->size().x, vnScreen::AppWidth(), 1e-4f);
    // the layer follows the row's
    row.item()->set_layer(kpl::Stage::Gui::System::mainLayerID() + 1);
    EXPECT_EQ(row.picker()->item()->layer(), kpl::Stage::Gui::System::mainLayerID() + 1);
}

TEST_F(ForceTimerTest, TheDeleteButtonOnlyRaisesItsCallback) {
    Row& row = NewRow();
    Raised raised;
    raised.Attach(row);
    Tap(*row.deleteButton()->item());
    EXPECT_EQ(raised.remove, 1);
    // The row leaves its removal to whoever subscribed. The panel removes its own rows this way,
    // and its test below shows that a row added from outside stays.
    EXPECT_FALSE(row.item()->gameObject()->isDestroyRequested());
}

// Covers the embedded kinds in one table except the drop-down, which has a test of its own below
// because embedding changes its entries.
TEST_F(ForceTimerTest, EachKindGivesItsValueTextAndOpensItsEditorOrNone) {
    // What a tap on the cell opens: nothing, a veil over the app with a larger copy of the row on
    // it, or the colour pop-up.
    enum class Editor { None, Veil, PopUp };
    struct Kind {
        const char* name;
        // Builds the device row, gives it its state and adds it to the forced-timer row. It is a
        // function because the creation calls and value types differ from kind to kind.
        std::function<void(Row&)> embed;
        const char* value;
        Editor editor;
    };
    // Italian writes decimals with a comma. The value texts are data and must keep the point, so
    // \"12.5\" and \"21.5\" below would fail if the current culture were used for them.
    const platform::CultureScope italian(platform::Culture::GetOr("it-IT"));
    // Returns a function that holds its own copy of the position, since it runs long after this
    // call has ended. A zero leaves the shutter as the factory made it.
    auto shutter = [](int value) {
        return [value](Row& r) {
            auto* s = vnFactory::CreateShutter("sh").get();
            if (value) s->SetValue(value);
            r.AddComponent(s);
        };
    };
    // On and off read \"1\" and \"0\", and the kinds that can only be triggered read \"1\". A
    // colour is packed into one number with alpha in the top byte and red in the lowest: opaque
    // red is 255 * 16777216 + 255 = 4278190335, and transparent black is 0.
    const Kind kinds[] = {
        {"switch", [this](Row& r) { r.AddComponent(NewSwitch(true)); }, "1", Editor::Veil},
        {"chronothermostat",
         [](Row& r) {
             auto* c = vnFactory::CreateChronotermostatRow("c").get();
             c->SetValue(false);
             r.AddComponent(c);
         },
         "0", Editor::Veil},
        {"recorded scenario", [](Row& r) { r.AddComponent(vnFactory::CreateRemoteScenario("r").get()); }, "1",
         Editor::None},
        {"opaque red",
         [](Row& r) {
             auto* c = vnFactory::CreateRGBRow("rgb").get();
             c->setColor(engine::Color32(255, 0, 0, 255), true);
             r.AddComponent(c, {engine::Color32(0, 0, 255, 255)}, "Colour");
         },
         "4278190335", Editor::PopUp},
        {"transparent black",
         [](Row& r) {
             auto* c = vnFactory::CreateRGBRow("rgb").get();
             c->setColor(engine::Color32(0, 0, 0, 0), false);
             r.AddComponent(c, {}, "Colour");
         },
         "0", Editor::PopUp},
        {"lock",
         [](Row& r) {
             auto* c = vnFactory::CreateLock("l").get();
             c->SetValue(false);
             r.AddComponent(c);
         },
         "0", Editor::Veil},
        {"pulse", [](Row& r) { r.AddComponent(vnFactory::CreatePulse("p").get()); }, "1", Editor::None},
        {"scenario", [](Row& r) { r.AddComponent(vnFactory::CreateScenario("s").get()); }, "1", Editor::None},
        {"seeker",
         [](Row& r) {
             auto* c = vnFactory::CreateSeeker("k").get();
             c->SetValue(kpl::Ruvo::SceneGraph::ESeekerValue::NextStop);
             r.AddComponent(c);
         },
         "4", Editor::Veil},
        {"shutter right", shutter(3), "3", Editor::Veil},
        {"shutter in no known position",
         [](Row& r) {
             // Built without the factory and given no position, so the controller still holds its
             // initial state, which reads as \"-1\". The object gets its parent and collider by
             // hand.
             auto* obj = engine::SceneObject::Create("bare");
             obj->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
             obj->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0});
             r.AddComponent(&obj->AddComponent<kplGui3dTavRowShutterPro>()->controller());
         },
         "-1", Editor::Veil},
        {"slider 12.5",
         [](Row& r) {
             auto* c = vnFactory::CreateSlider("sl").get();
             c->set_max(100);
             // A step of 0.5 and one digit let 12.5 stand as it is; the next slider sets neither
             // and its 40 reads without a decimal part.
             c->set_step(0.5f);
             c->set_digits(1);
             c->SetValue(12.5f);
             r.AddComponent(c);
         },
         "12.5", Editor::Veil},
        {"slider 40",
         [](Row& r) {
             auto* c = vnFactory::CreateSlider("sl").get();
             c->set_max(100);
             c->SetValue(40);
             r.AddComponent(c);
         },
         "40", Editor::Veil},
        {"tuner",
         [](Row& r) {
             auto* c = vnFactory::CreateTuner("t", 5, 30, 0.5f, 1, "C").get();
             c->SetValue(21.5);
             r.AddComponent(c);
         },
         "21.5", Editor::None},
        {"tuner above its maximum",
         [](Row& r) {
             auto* c = vnFactory::CreateTuner("t", 5, 30, 0.5f, 1, "C").get();
             // 45 lies above the tuner's range of 5 to 30, so the text must give the limit and not
             // the number passed in.
             c->SetValue(45);
             r.AddComponent(c);
         },
         "30", Editor::None},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        Row& row = NewRow();
        Raised raised;
        raised.Attach(row);
        k.embed(row);
        row.Update();
        ASSERT_NE(row.embedded(), nullptr);
        EXPECT_EQ(row.componentValue(), k.value);
        EXPECT_EQ(row.embedded()->item()->transform()->parent(), row.cell()->item()->transform());
        EXPECT_NEAR(row.embedded()->item()->size().x, row.cell()->item()->size().x, 1e-5f);
        const std::string name(k.name);
        // A prefix test that matches both tuner cases. A tuner is worked directly in the cell, so
        // the cell must not take the taps meant for its buttons.
        if (name.rfind("tuner", 0) == 0) {
            EXPECT_FALSE(row.cell()->item()->isInteractive()) << "the taps go through to the tuner";
        } else {
            Tap(*row.cell()->item());
        }
        // Both editors are checked for every kind, so a kind that opens the wrong one fails twice,
        // and a kind without an editor must leave both pointers null.
        EXPECT_EQ(row.editOverlay() != nullptr, k.editor == Editor::Veil);
        EXPECT_EQ(row.colourPopUp() != nullptr, k.editor == Editor::PopUp);
        if (k.editor == Editor::Veil) {
            // Stops here when there is no copy, because the next line reads its size.
            ASSERT_NE(row.editCopy(), nullptr);
            EXPECT_NEAR(row.editCopy()->item()->size().y, 2 * RowH(), 1e-4f);
            // A smaller z is nearer to the viewer, so the veil has to lie in front of the row it
            // covers.
            EXPECT_LT(row.editOverlay()->item()->transform()->position().z, row.item()->transform()->position().z);
            // closing the editor without a change still raises the edit event once
            TapAt(VeilPoint(row));
            EXPECT_EQ(row.editOverlay(), nullptr);
            // Exactly one event for one closing; the value is checked afterwards because opening
            // and closing the editor must not alter it.
            EXPECT_EQ(raised.editValue, 1);
            EXPECT_EQ(row.componentValue(), k.value);
        } else if (k.editor == Editor::PopUp) {
            EXPECT_EQ(row.colourPopUp()->title(), "Colour");
            row.colourPopUp()->ClosePopUp(false);
            // Unlike the veil, which is gone right after the tap, the pop-up is given two frames
            // before the row is expected to have dropped it.
            Frames(2);
            EXPECT_EQ(row.colourPopUp(), nullptr);
            EXPECT_EQ(raised.editValue, 1);
            EXPECT_EQ(row.componentValue(), k.value);
        } else {
            EXPECT_EQ(raised.editValue, 0);
            EXPECT_EQ(row.componentValue(), k.value);
        }
        EXPECT_EQ(row.picker(), nullptr) << "a tap on the component opens no date picker";
        // Clears the place for the next kind, which is built at the same position, and ends the
        // events into this pass's counter.
        row.item()->gameObject()->Destroy();
        Frames(1);
    }
}

// The summary rows in the row's square cell: a slider as high as the cell would be knob
// only, and the shutter's thirds would leave three slivers with the last one at the edge.
TEST_F(ForceTimerTest, TheSummarySliderAndShutterStayReadableInTheSquareCell) {
    Row& a = NewRow();
    auto* sl = dynamic_cast<kplGui3dTavRowSliderProController*>(vnFactory::CreateSlider("Dimmer").get());
    sl->item()->set_eVisualStyle(EStyle::SummaryStyle);
    sl->set_max(100);
    sl->SetValue(60);
    a.AddComponent(sl);
    a.Update();
    const engine::Bounds cell = a.cell()->item()->bounds();
    const float side = cell.size().x;
    // The expected sizes below are fractions of one side, so they hold only while the cell is a
    // square.
    ASSERT_NEAR(cell.size().y, side, 1e-4f);
    const engine::Bounds track = sl->slider()->item()->bounds();
    const Vector3 knob = sl->slider()->handler()->item()->size();
    EXPECT_NEAR(track.size().x, side, 1e-4f);
    // With a track half as high as the cell and a knob as wide as the track is high, a cell of
    // side 1 gives a knob of 0.5 and leaves 0.5 for it to travel.
    EXPECT_NEAR(track.size().y, side / 2, 1e-4f);
    EXPECT_NEAR(track.center().y, cell.center().y, 1e-4f);
    EXPECT_NEAR(knob.x, knob.y, 1e-5f) << "the knob stays round";
    EXPECT_NEAR(knob.x, side / 2, 1e-4f) << "a track as long as the knob is wide";

    Row& b = NewRow();
    auto* sh = dynamic_cast<kplGui3dTavRowShutterProController*>(vnFactory::CreateShutter("Blinds").get());
    sh->item()->set_eVisualStyle(EStyle::SummaryStyle);
    sh->SetValue(3);
    b.AddComponent(sh);
    b.Update();
    const engine::Bounds square = b.cell()->item()->bounds();
    std::vector<float> centres;
    // Visited from left to right, which makes centres[0] the left arrow, [1] the hand and [2] the
    // right arrow in the checks below.
    for (kplIGui3dButtonProController* button : {sh->arrowLeft(), sh->hand(), sh->arrowRight()}) {
        kplIGui3dItem& icon = *button->item();
        const engine::Bounds at = icon.bounds();
        EXPECT_NEAR(at.center().y, square.center().y, 1e-4f);
        // The drawn width is the item's size times its mesh scale, so the size alone would not
        // tell how large the icon appears.
        EXPECT_GT(icon.size().x * icon.mesh()->scale().x, side / 3) << "larger than a third's icon";
        centres.push_back(at.center().x);
    }
    EXPECT_NEAR(centres[1] - centres[0], centres[2] - centres[1], 1e-4f);
    EXPECT_NEAR(centres[1], square.center().x, 1e-4f);
    // In plain thirds the last centre would lie a sixth of the side, about 0.17, from the edge and
    // fail this limit of 0.2.
    EXPECT_LT(centres[2], square.max().x - 0.2f * side) << "the last icon keeps a margin from the edge";

    // the editing copy on the veil is as wide as the app: the thirds stay
    b.cell()->onClickedCallback()(b.cell());
    // The cast gives access to the copy's own buttons; the small shutter in the cell keeps its
    // closer spacing.
    auto* copy = dynamic_cast<kplGui3dTavRowShutterProController*>(b.editCopy());
    ASSERT_NE(copy, nullptr);
    const float third = copy->item()->size().x / 3;
    // Neighbouring centres one third of the width apart are what equal thirds give, so the closer
    // spacing must not have been carried over to the copy.
    EXPECT_NEAR(copy->hand()->item()->bounds().center().x - copy->arrowLeft()->item()->bounds().center().x, third,
                1e-4f);
}

// The heating's tuner as its controller copies it: upright its "19.5 °C" is drawn smaller
// to fit the square cell whole; a landscape row (ten heights wide) gives the tuner and a
// summary shutter the wider cell they ask for, the start date keeping the rest.
TEST_F(ForceTimerTest, AValueFitsItsCellAndALandscapeRowWidensTheCellItsRowAsksFor) {
    // Makes the tuner the way the heating's controller does: a shown tuner is set to 19.5 and
    // cloned through a temporary controller.
    auto tunerCopy = [] {
        kplIGui3dTavRowTunerProController* shown = vnFactory::CreateTuner("Heating", 5, 30, 0.5f, 1, "°C").get();
        shown->SetValue(19.5);
        auto* copy = dynamic_cast<kplGui3dTavRowTunerProController*>(
            tunerMVController(nullptr, nullptr, shown, nullptr).CloneComponent());
        // The source goes right after the copy is made, so the copy must hold its value, unit and
        // range by itself.
        shown->item()->gameObject()->Destroy();
        return copy;
    };
    // Twenty row heights by two makes the row ten times as wide as it is high. The Update lays it
    // out again, as the component was added at the upright size.
    auto widen = [](Row& row) {
        row.item()->set_size({20 * RowH(), 2 * RowH(), 0});
        row.Update();
    };
    Row& upright = NewRow();
    kplGui3dTavRowTunerProController* squeezed = tunerCopy();
    ASSERT_NE(squeezed, nullptr);
    upright.AddComponent(squeezed);
    upright.Update();
    const engine::Bounds square = upright.cell()->item()->bounds();
    // A precondition for the comparison below: the upright row must really give the tuner no more
    // than a square.
    ASSERT_NEAR(square.size().x, square.size().y, 1e-4f);
    kplIGui3dMeshText* text = squeezed->textValue();
    ASSERT_EQ(text->text(), "19.5 °C");
    // The text is measured at its current font size, so this holds only if the font was reduced
    // until the whole string fits.
    EXPECT_LE(text->MeasureText(text->text()).x, square.size().x) << "drawn whole inside the square";

    Row& wide = NewRow();
    kplGui3dTavRowTunerProController* roomy = tunerCopy();
    wide.AddComponent(roomy);
    widen(wide);
    const engine::Bounds cell = wide.cell()->item()->bounds();
    // The side of a square is one row height, so two squares are 2 * RowH. The next check holds
    // the right edge in place, so the cell grows to the left.
    EXPECT_NEAR(cell.size().x, 2 * RowH(), 1e-4f) << "two squares";
    EXPECT_NEAR(cell.max().x, wide.item()->bounds().max().x, 1e-4f);
    EXPECT_LE(roomy->textValue()->MeasureText("19.5 °C").x, cell.size().x);
    // A larger font than in the upright row shows that the extra width is used for the text and
    // not left empty.
    EXPECT_GT(roomy->textValue()->fontSize(), text->fontSize()) << "at the size the square had to cut";
    // The wider cell takes its room from the start date, whose text now has to end where the cell
    // begins.
    EXPECT_LE(wide.startText()->item()->bounds().max().x, cell.min().x + 1e-4f);
    EXPECT_NEAR(wide.endText()->item()->bounds().max().x, wide.deleteButton()->item()->bounds().min().x, 1e-4f)
        << "the end date beside the delete button keeps its room";

    Row& blinds = NewRow();
    auto* sh = dynamic_cast<kplGui3dTavRowShutterProController*>(vnFactory::CreateShutter("Blinds").get());
    sh->item()->set_eVisualStyle(EStyle::SummaryStyle);
    sh->SetValue(3);
    blinds.AddComponent(sh);
    widen(blinds);
    // The shutter asks for more than the tuner does: three row heights, which the loop below
    // divides into one square for each of its buttons.
    EXPECT_NEAR(blinds.cell()->item()->bounds().size().x, 3 * RowH(), 1e-4f) << "three squares";
    for (kplIGui3dButtonProController* button : {sh->arrowLeft(), sh->hand(), sh->arrowRight()})
        EXPECT_NEAR(button->item()->bounds().size().x, RowH(), 1e-4f) << "a square for each button";

    // a square will do for the others, also on a wide row
    Row& lamp = NewRow();
    // A switch asks for no extra width, so its cell stays at one row height although the row has
    // the same landscape size.
    lamp.AddComponent(NewSwitch(true));
    widen(lamp);
    EXPECT_NEAR(lamp.cell()->item()->bounds().size().x, RowH(), 1e-4f);
}

TEST_F(ForceTimerTest, TurningTheSwitchCopyOffReachesTheRowAtOnceAndTheEventOnlyWithTheVeil) {
    Row& row = NewRow();
    Raised raised;
    raised.Attach(row);
    // Kept by pointer because the test compares the embedded row with its copy after the tap.
    kplIGui3dTavRowSwitchProController* sw = NewSwitch(true);
    row.AddComponent(sw);
    EXPECT_EQ(row.componentValue(), "1");
    Tap(*row.cell()->item());
    auto* copy = dynamic_cast<kplIGui3dTavRowSwitchProController*>(row.editCopy());
    ASSERT_NE(copy, nullptr);
    // The veil takes its name from the label of the embedded row.
    EXPECT_EQ(row.editOverlay()->item()->name(), "Hall light");
    EXPECT_EQ(copy->item()->eVisualStyle(), EStyle::SummaryStyle);
    EXPECT_TRUE(copy->baseItemRow()->withTimerBackground());
    // The tap goes to the switch inside the copy. The embedded row must follow at once, and the
    // row's value with it, while the event waits until editing is over.
    Tap(*copy->component()->item());
    EXPECT_FALSE(sw->GetValue());
    EXPECT_EQ(row.componentValue(), "0");
    EXPECT_EQ(raised.editValue, 0) << "not before the veil closes";
    TapAt(VeilPoint(row));
    // One event for the whole edit, raised when the veil closes, so a subscriber reads the final
    // value and not the steps on the way.
    EXPECT_EQ(raised.editValue, 1);
    EXPECT_EQ(row.componentValue(), "0");
}

TEST_F(ForceTimerTest, TheDropDownShowsIconsOnlyAndItsCopyNamesTheEntries) {
    Row& row = NewRow();
    auto* dd = vnFactory::CreateDropDown("Mode").get();
    dd->AddItem("A");
    dd->AddItem("B");
    dd->AddItem("C");
    dd->set_selectedItem(1);
    row.AddComponent(dd);
    EXPECT_EQ(row.componentValue(), "1");
    ASSERT_EQ(dd->countItems(), 3);
    // Embedding empties the names but must leave the number of entries and the selection alone,
    // since the value is the index of the selected entry.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(dd->GetItem(i)->name, "") << i;
    EXPECT_EQ(dd->selectedItem(), 1);

    Tap(*row.cell()->item());
    auto* copy = dynamic_cast<kplIGui3dTavRowDropDownProController*>(row.editCopy());
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->countItems(), 3);
    // The names were already emptied in the embedded row when the copy was made, so they have to
    // be kept elsewhere and given back to the copy.
    EXPECT_EQ(copy->GetItem(0)->name, "A");
    EXPECT_EQ(copy->GetItem(2)->name, "C");
    EXPECT_EQ(copy->selectedItem(), 1);
    // Selecting in the copy carries over to the embedded row straight away, and the row's value
    // moves from \"1\" to \"2\" with the veil still open.
    copy->set_selectedItem(2);
    EXPECT_EQ(dd->selectedItem(), 2);
    EXPECT_EQ(row.componentValue(), "2");
}

TEST_F(ForceTimerTest, DraggingTheSliderCopyChangesNothingUntilItIsReleased) {
    Row& row = NewRow();
    auto* sl = vnFactory::CreateSlider("Dimmer").get();
    sl->baseItemRow()->set_label("Dimmer");
    sl->set_max(100);
    sl->SetValue(20);
    row.AddComponent(sl);
    Tap(*row.cell()->item());
    auto* copy = dynamic_cast<kplGui3dTavRowSliderProController*>(row.editCopy());
    ASSERT_NE(copy, nullptr);
    // The knob of the copy on the veil, not the one in the cell: the drag must start on what the
    // user sees in the editor.
    kplIGui3dItem& handle = *copy->slider()->handler()->item();
    const Vector3 p = handle.bounds().center();
    Frames(1);
    // Presses on the knob's centre and moves right in two steps, to 0.1 and then 0.2. There is no
    // release in this script, so the drag is still going on during the checks that follow.
    Script(At() + " mouse down 0 " + Px(p) + "\n" + At(3) + " mouse move " + Px(Vector3{p.x + 0.1f, p.y, p.z}) + "\n" +
           At(5) + " mouse move " + Px(Vector3{p.x + 0.2f, p.y, p.z}) + "\n");
    Frames(5);
    // The embedded slider still has its 20 while the copy is being dragged, unlike the switch and
    // drop-down copies, which pass each change on at once.
    EXPECT_FLOAT_EQ(sl->value(), 20);
    EXPECT_EQ(row.componentValue(), "20");
    // The release is given at the last position of the drag, so it adds no movement of its own.
    Script(At() + " mouse up 0 " + Px(Vector3{p.x + 0.2f, p.y, p.z}) + "\n");
    Frames(3);
    EXPECT_GT(sl->value(), 20);
    // Where the drag ends depends on the track's length and the pixels, so the text is compared
    // with the slider's own value and no fixed number is expected.
    EXPECT_EQ(row.componentValue(), kplGui3dTavEmbeddedRows::FloatText(sl->value()));
}

TEST_F(ForceTimerTest, TheLiveTunerRaisesTheEditEventRightAfterEachChange) {
    Row& row = NewRow();
    std::vector<std::string> seen;
    // Reads the value inside the handler, so the test fails if the event comes before the new
    // value has been stored.
    row.onEditValueCallback() +=
        [&seen](kplIGui3dTavRowForceTimerProController* sender) { seen.push_back(sender->componentValue()); };
    auto* tuner =
        dynamic_cast<kplGui3dTavRowTunerProController*>(vnFactory::CreateTuner("Heating", 5, 30, 0.5f, 1, "C").get());
    tuner->SetValue(21.5);
    row.AddComponent(tuner);
    // The taps go straight to the tuner in the cell. With a step of 0.5 they lead from 21.5 up to
    // 22, back to 21.5 and down to 21, one event for each.
    Tap(*tuner->buttonRight()->item());
    Tap(*tuner->buttonLeft()->item());
    Tap(*tuner->buttonLeft()->item());
    EXPECT_EQ(seen, (std::vector<std::string>{"22", "21.5", "21"}));
    // No veil has opened on the way: the tuner has no editor, and its events do not wait for one.
    EXPECT_EQ(row.editOverlay(), nullptr);
}

TEST_F(ForceTimerTest, TheColourTextFollowsEveryChangeAndOnlyTheCloseRaises) {
    Row& row = NewRow();
    Raised raised;
    raised.Attach(row);
    auto* rgb = vnFactory::CreateRGBRow("Lamp").get();
    rgb->setColor(engine::Color32(255, 0, 0, 255), true);
    row.AddComponent(rgb, {}, "Lamp");
    Tap(*row.cell()->item());
    kplIGui3dTavRGBProController* picker = row.colourPicker();
    ASSERT_NE(picker, nullptr);
    // The handler is called with green as if a colour had been chosen in the picker, so the test
    // needs no position inside it.
    picker->onColorChangeCallback()(picker, engine::Color(0, 1, 0, 1));
    // The text is compared with the colour the embedded row now holds, so the two must agree after
    // every change.
    EXPECT_EQ(row.componentValue(), kplGui3dTavEmbeddedRows::ColorText(rgb->GetColor()));
    // The packed value of the red set at the start. Without this check the test would pass even if
    // the new colour were ignored everywhere.
    EXPECT_NE(row.componentValue(), "4278190335");
    EXPECT_EQ(raised.editValue, 0);
    // closed by a tap outside, as by any other means: one event, the packed colour kept
    row.colourPopUp()->ClosePopUp(true);
    Frames(2);
    EXPECT_EQ(raised.editValue, 1);
    // Closing must not put back the first colour or store another one: the text still belongs to
    // the colour the row holds.
    EXPECT_EQ(row.componentValue(), kplGui3dTavEmbeddedRows::ColorText(rgb->GetColor()));
    EXPECT_EQ(row.colourPicker(), nullptr);
}

TEST_F(ForceTimerTest, ARotationWithAnEditorOpenCentresTheCopyAgainAndKeepsTheRowInert) {
    Row& row = NewRow();
    kplIGui3dTavRowSwitchProController* sw = NewSwitch(true);
    row.AddComponent(sw);
    Tap(*row.cell()->item());
    ASSERT_NE(row.editCopy(), nullptr);

    // The sizes are set for a 1920 by 1080 screen, 2 high and about 3.56 wide; the callbacks are
    // then raised by hand.
    vnScreen::SetAppWidth(2.f * 1920 / 1080, false);
    vnScreen::SetAppHeight(2, false);
    // The embedded row, the forced-timer row and the copy each get the change themselves, as all
    // three are laid out on a rotation. The embedded row comes first, so what its own handler does
    // is included in the last check.
    for (kplIGui3dItem* item : {sw->item(), row.item(), row.editCopy()->item()})
        item->onScreenChangedCallback()(1920, 1080);
    kplIGui3dItem& veil = *row.editOverlay()->item();
    kplIGui3dItem& copy = *row.editCopy()->item();
    EXPECT_NEAR(veil.size().x, vnScreen::AppWidth(), 1e-4f);
    // The copy is as wide as the veil and keeps its height of two rows, measured with the row
    // height of the new screen.
    EXPECT_NEAR(copy.size().x, veil.size().x, 1e-4f);
    EXPECT_NEAR(copy.size().y, 2 * RowH(), 1e-4f);
    EXPECT_NEAR(copy.bounds().center().x, veil.bounds().center().x, 1e-3f);
    EXPECT_NEAR(copy.bounds().center().y, veil.bounds().center().y, 1e-3f);
    // The new layout must not make the embedded switch take taps again; it is changed through the
    // copy only.
    EXPECT_FALSE(sw->component()->item()->isInteractive()) << "the embedded row stays inert";
}

TEST_F(ForceTimerTest, DestroyingTheRowTakesItsPickerVeilAndPopUpAlongAndNothingFiresIntoIt) {
    // Declared outside both blocks, because the handlers of both rows refer to it and it is read
    // after both rows are gone.
    int raised = 0;
    {
        Row& a = NewRow();
        a.onEditValueCallback() += [&raised](kplIGui3dTavRowForceTimerProController*) { ++raised; };
        a.AddComponent(NewSwitch(true));
        Tap(*a.startButton()->item());
        ASSERT_NE(a.picker(), nullptr);
        // Taken before the row is destroyed; the handles can then tell whether the objects went
        // with it.
        const engine::Handle<engine::SceneObject> picker(a.picker()->item()->gameObject());
        // the veil as well, opened behind the picker by the component's handler
        a.cell()->onClickedCallback()(a.cell());
        ASSERT_NE(a.editOverlay(), nullptr);
        const engine::Handle<engine::SceneObject> veil(a.editOverlay()->item()->gameObject());
        // Picker and veil are open at the same time, and destroying the row alone must take both
        // along.
        a.item()->gameObject()->Destroy();
        Frames(2);
        EXPECT_EQ(picker.get(), nullptr);
        EXPECT_EQ(veil.get(), nullptr);
    }
    {
        Row& b = NewRow();
        b.onEditValueCallback() += [&raised](kplIGui3dTavRowForceTimerProController*) { ++raised; };
        // No colour is set and the palette is empty, as only the pop-up itself matters here.
        b.AddComponent(vnFactory::CreateRGBRow("Lamp").get(), {}, "Lamp");
        Tap(*b.cell()->item());
        ASSERT_NE(b.colourPopUp(), nullptr);
        const engine::Handle<engine::SceneObject> popUp(b.colourPopUp()->item()->gameObject());
        // Destroyed with its pop-up open. Closing a pop-up normally raises the edit event, which
        // is why the count is checked at the end.
        b.item()->gameObject()->Destroy();
        Frames(2);
        EXPECT_EQ(popUp.get(), nullptr);
    }
    // the pop-up's close ran while it went: it found no row to raise into
    EXPECT_EQ(raised, 0);
}

TEST_F(ForceTimerTest, TheLockCopyKeepsTheDigestOutOfTheLog) {
    // Started before the lock is made, so the lines written while it is created, embedded, copied
    // and closed are all in the capture.
    tavtest::LogCapture log;
    const std::string digest = "81dc9bdb52d04dc20036dbd8313ed055"; // of "1234"
    Row& row = NewRow();
    auto* lock = vnFactory::CreateLock("Front door").get();
    lock->baseItemRow()->set_label("Front door");
    lock->set_password(digest);
    row.AddComponent(lock);
    Tap(*row.cell()->item());
    auto* copy = dynamic_cast<kplIGui3dTavRowLockProController*>(row.editCopy());
    ASSERT_NE(copy, nullptr);
    // The copy has to carry the digest, as the embedded lock does; the checks below are about
    // where else it might turn up.
    EXPECT_EQ(copy->password(), digest);
    TapAt(VeilPoint(row));
    // Both the digest and the plain code behind it are searched for in each line, as either of
    // them would give the code away.
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find(digest), std::string::npos) << line;
        EXPECT_EQ(line.find("1234"), std::string::npos) << line;
    }
    // The factory call and the veil take their names from labels, so a lock named by its password
    // would be found here.
    EXPECT_EQ(engine::SceneObject::Find(digest), nullptr) << "no object is named by it";
}

// ---- the panel

TEST_F(ForceTimerTest, ThePanelAlternatesColoursAAndCAndRecoloursAfterADelete) {
    Panel& panel = NewPanel();
    // The expected colours are read from the skin, so the test holds for whatever colours the skin
    // has.
    const kplIGui3dSkinPro& skin = *kplGui3dPanelParts::skin();
    for (int i = 0; i < 3; ++i) panel.addEvent(EForceTimerRowStyle::StartEndDate);
    // Reads the rows anew at every call, in list order, so the same function serves before and
    // after rows are added or removed.
    auto colours = [&panel] {
        std::vector<engine::Color> out;
        for (kplIGui3dTavRowForceTimerProController* r : panel.rows()) out.push_back(r->item()->mesh()->color());
        return out;
    };
    const engine::Color A = skin.tavBackgroundColorA(), C = skin.tavBackgroundColorC();
    // The colour depends on the position alone: A for the first and third row, C for the second.
    EXPECT_EQ(colours(), (std::vector<engine::Color>{A, C, A}));
    auto* first = dynamic_cast<Row*>(panel.rows().front());
    // The two rows that stay were C and A. They move up to the first and second place and must
    // become A and C.
    Tap(*first->deleteButton()->item());
    Frames(2);
    EXPECT_EQ(colours(), (std::vector<engine::Color>{A, C}));

    // rows of another owner are laid out but not removed by their delete button
    auto* own = dynamic_cast<Row*>(vnFactory::CreateRowForceTimer("own").get());
    panel.addItemToList(own);
    // Adding the row must also give it the two-row height of the panel's own rows, as checked
    // after the tap.
    ASSERT_EQ(panel.rows().size(), 3u);
    Tap(*own->deleteButton()->item());
    Frames(2);
    // The delete button of a row made elsewhere is raised as usual, but the panel leaves the row
    // in its list: its owner has to take it out.
    EXPECT_EQ(panel.rows().size(), 3u);
    EXPECT_NEAR(own->item()->size().y, 2 * RowH(), 1e-5f);

    // With the panel's own row style off, the colours are the caller's. The mark below is set on
    // the rows first, so an Update that still painted A and C would overwrite it.
    panel.set_useCustomRowStyle(false);
    const engine::Color mark(0.1f, 0.2f, 0.3f, 1);
    for (kplIGui3dTavRowForceTimerProController* r : panel.rows()) r->item()->mesh()->set_color(mark);
    panel.Update();
    EXPECT_EQ(colours(), (std::vector<engine::Color>(3, mark)));
}

TEST_F(ForceTimerTest, ThePanelsRowsStartInAMinuteForTwoHoursAndReadBackInOrder) {
    // The clock is fixed at 10:00 before the panel exists, since the dates of new rows are worked
    // out from it.
    toolkit_test::SetNow(clock, Local(2024, 5, 14, 10, 0));
    Panel& panel = NewPanel();
    EXPECT_TRUE(panel.GetData().empty());
    EXPECT_EQ(panel.label(), "FORCE TIMER");
    panel.set_label("Hall light");
    EXPECT_EQ(panel.titleBar()->label(), "Hall light");

    kplIGui3dTavRowForceTimerProController* a = panel.addEvent(EForceTimerRowStyle::StartEndDate);
    kplIGui3dTavRowForceTimerProController* b = panel.addEvent(EForceTimerRowStyle::StartDate);
    ASSERT_NE(a, nullptr);
    // The start is one minute after now, 10:01. The end is two hours after now and not after the
    // start, so it is 12:00 and not 12:01.
    EXPECT_EQ(a->startDateTime(), Local(2024, 5, 14, 10, 1));
    EXPECT_EQ(a->endDateTime(), Local(2024, 5, 14, 12, 0));
    EXPECT_EQ(b->uiStyle(), EForceTimerRowStyle::StartDate);
    a->AddComponent(NewSwitch(true));
    b->AddComponent(NewSwitch(false));
    // The second row shows no end, yet the date given here must come back from GetData.
    b->set_endDateTime(Local(2024, 6, 1, 0, 0));
    const std::vector<ForceTimerModel> data = panel.GetData();
    ASSERT_EQ(data.size(), 2u);
    // The switch that is on reads back as \"1\". The component id stays empty, as none was given
    // to the row.
    EXPECT_EQ(data[0], ForceTimerModel(Local(2024, 5, 14, 10, 1), Local(2024, 5, 14, 12, 0), "1", ""));
    EXPECT_EQ(data[1].Value(), "0");
    EXPECT_EQ(data[1].EndDate(), Local(2024, 6, 1, 0, 0)) << "a calendar row still reports its end";
    EXPECT_EQ(data[1].ComponentID(), "");

    // one row high title over the list; every row two rows high, the list below the bar
    const float R = RowH();
    EXPECT_NEAR(panel.titleBar()->item()->size().y, R, 1e-5f);
    // The list gets what the bar leaves: the panel's height less one row.
    EXPECT_NEAR(panel.list()->item()->size().y, panel.item()->size().y - R, 1e-5f);
    for (kplIGui3dTavRowForceTimerProController* r : panel.rows()) {
        EXPECT_NEAR(r->item()->size().y, 2 * R, 1e-5f);
        EXPECT_NEAR(r->item()->size().x, panel.item()->size().x, 1e-5f);
        // With y pointing up, a row's top edge must not be above the bar's bottom edge; the small
        // tolerance allows for rounding.
        EXPECT_LE(r->item()->bounds().max().y, panel.titleBar()->item()->bounds().min().y + 1e-4f);
    }

    panel.removeAllItemToList();
    // The frames let the removed rows go before the data is read again.
    Frames(2);
    EXPECT_TRUE(panel.GetData().empty());
}

// A device name too long for the bar keeps the title's font and is cut with "..." in the
// room between the back arrow and the add icon, never running under either.
TEST_F(ForceTimerTest, ALongTitleKeepsItsFontAndIsCutBetweenTheButtons) {
    Panel& panel = NewPanel();
    panel.set_label("The ceiling lights of the large living room by the garden door");
    panel.Update();
    kplIGui3dTitleBarProController& bar = *panel.titleBar();
    // The concrete text class is needed for the string and bounds actually drawn, as the label
    // itself keeps the whole name.
    const auto& title = dynamic_cast<const kplGui3dMeshText&>(*bar.text());
    // The size is worked out for a bar one row high, without regard to the label, so a title
    // shrunk to fit would not match it.
    EXPECT_FLOAT_EQ(vnUtility::CalculateFontSize({bar.item()->size().x, RowH()}, vnUtility::EFontSize::large, 1),
                    title.fontSize());
    const std::string shown = title.shownText();
    // Stops a shorter string here, as size() - 3 would wrap round on an unsigned size.
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ("...", shown.substr(shown.size() - 3));
    // The bounds of the drawn text are compared and not those of its item, which says nothing
    // about where the letters end.
    EXPECT_GE(title.textBounds().min().x, bar.buttonLeft()->item()->bounds().max().x - 1e-4f);
    EXPECT_LE(title.textBounds().max().x, bar.buttonRight()->item()->bounds().min().x + 1e-4f);
}

TEST_F(ForceTimerTest, BackAndAddRaiseTheirCallbacksOnly) {
    Panel& panel = NewPanel();
    // Tapped before the counters are attached, so an empty callback must be harmless.
    Tap(*panel.titleBar()->buttonLeft()->item()); // nothing subscribed: nothing happens
    int back = 0, add = 0;
    panel.onBackCallback() += [&back](kplIGui3dTavForceTimerProController*) { ++back; };
    panel.onAddCallback() += [&add](kplIGui3dTavForceTimerProController*) { ++add; };
    Tap(*panel.titleBar()->buttonLeft()->item());
    Tap(*panel.titleBar()->buttonRight()->item());
    EXPECT_EQ(back, 1);
    EXPECT_EQ(add, 1);
    // The add button leaves the list as it was; rows come from addEvent or addItemToList, called
    // by the subscriber.
    EXPECT_TRUE(panel.rows().empty()) << "the owner adds the row";
}
