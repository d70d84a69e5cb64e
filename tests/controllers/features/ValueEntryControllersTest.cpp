// The week-timer calendar and PIN-pad controllers on the factory's real rows, pop-up and
// year timer calendar, with the stand-in PIN keypad, a recording server client and the
// fake clock: what each sends, when, and what a reload or Destroy leaves behind.
#include "tests/controllers/actuators/ActuatorTestSupport.h"
#include "tests/support/testing/LogCapture.h"
#include "tests/toolkit/TimeControlsTestSupport.h"
#include "tests/widgets/entry/FakePinKeypad.h"

#include "controllers/editing/vnEditUI.h"
#include "controllers/features/pinPadMVController.h"
#include "controllers/features/weekTimerCalendarMVController.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "services/vnISceneController.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dYearCalendarProController.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowPinPadProController.h"
#include "widgets/rows/kplIGui3dTavRowWeekTimerCalendarProController.h"
#include "widgets/timers/kplIGui3dTavYearTimerCalendarProController.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

using namespace controllers_test;
using namespace std::chrono;

namespace {

// A widget's object, read as none once it is destroyed.
using Object = engine::Handle<engine::SceneObject>;
Object ObjectOf(kplIGui3dBaseController* widget) {
    return widget && widget->item() ? Object(widget->item()->gameObject()) : Object();
}
bool Alive(const Object& o) { return o && !o->isDestroyRequested(); }

bool PopUpLayerShown() {
    engine::Camera* camera = kpl::Stage::Gui::System::fields().m_popupCamera.get();
    return camera && camera->sceneObject()->active();
}

std::vector<std::string> Keys(const kplIGui3dTavYearTimerCalendarProController& c, int id) {
    return c.GetTimerDays(id);
}

class ValueEntryControllersTest : public ActuatorTest {
protected:
    void SetUp() override {
        ActuatorTest::SetUp();
        clock.SetWall(sys_days{year{2025} / February / 20} + hours{9} + minutes{30});
        m_hooks.Install(clock);
        keypads = widgets_test::InstallFakePinKeypads();
        vnEditUI::InstallOpener(
            [this](SG::Base* n, kplIGui3dBaseController*, bool, vnISceneController*) { opened.push_back(n); });
    }
    void TearDown() override {
        vnUtility::set_editMode(EEditMode::Normal);
        vnEditUI::InstallOpener({});
        vnFactory::InstallCreatePin({});
        ActuatorTest::TearDown();
        m_hooks.Uninstall();
    }

    toolkit_test::TimeControlsHooks m_hooks;
    std::vector<SG::Base*> opened;
    std::shared_ptr<widgets_test::FakePinKeypads> keypads;
};

// ---- week-timer calendar

class WeekTimerCalendarTest : public ValueEntryControllersTest {
protected:
    void SetUp() override {
        ValueEntryControllersTest::SetUp();
        node.reference = "440";
        node.name = "Heating calendar";
        node.timersCalendar().AddTimer(7, "Work");
        node.timersCalendar().AddTimer(9, "Holiday");
        row = vnFactory::CreateWeekTimerCalendarRow("calendar").get();
        ASSERT_NE(row, nullptr);
    }
    void Server(const std::string& text) { node.SetValue(scene_test::MakeTextFrame(440, Scope::Response, text)); }
    kplIGui3dTavYearTimerCalendarProController* Open(weekTimerCalendarMVController& c) {
        row->onYearTimerCalendarPopUpClick()(row);
        return c.yearTimerCalendar();
    }
    // The calendar JSON of the node's timers with these days per timer index.
    std::string Json(const std::vector<std::vector<year_month_day>>& days) {
        kpl::Ruvo::SceneWeekTimerCollectionCalendar c(node.timersCalendar());
        c.RemoveAllDays();
        for (std::size_t i = 0; i < days.size(); ++i)
            for (const year_month_day& d : days[i]) c.SetTimerDayByIndex(static_cast<int>(i), d);
        return c.ToString();
    }

    SG::WeekTimerCalendar node{&scene};
    kplIGui3dTavRowWeekTimerCalendarProController* row = nullptr;
};

TEST_F(WeekTimerCalendarTest, OpeningShowsTheTimersInOrderWithTheirDaysAndMovingADaySendsTheMarksOnce) {
    Server(R"({"timers":[{"tid":"7","days":[20250305,20250310]},{"tid":"9","days":[20250401]}]})");
    weekTimerCalendarMVController c(&node, &tav, row, nullptr, &sceneController);
    EXPECT_EQ(row->text() ? row->text()->text() : "", "Heating calendar");
    EXPECT_EQ(c.yearTimerCalendar(), nullptr);

    kplIGui3dTavYearTimerCalendarProController* calendar = Open(c);
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->label(), "Heating calendar");
    ASSERT_EQ(calendar->timersCount(), 2);
    EXPECT_EQ(calendar->GetTimerName(0), "Work");
    EXPECT_EQ(calendar->GetTimerName(1), "Holiday");
    EXPECT_EQ(Keys(*calendar, 0), (std::vector<std::string>{"20250305", "20250310"}));
    EXPECT_EQ(Keys(*calendar, 1), (std::vector<std::string>{"20250401"}));
    EXPECT_EQ(calendar->currentTimer(), 0);
    EXPECT_EQ(calendar->calendar()->min(), platform::DateTime::Now());
    EXPECT_EQ(calendar->calendar()->min().Day(), 20);
    EXPECT_EQ(calendar->item()->size().x, vnScreen::AppWidth());
    EXPECT_EQ(calendar->item()->layer(), row->item()->layer());
    EXPECT_TRUE(c.isValid());

    // 5 March moves from the first timer to the second.
    const Object calendarObject = ObjectOf(calendar);
    calendar->SetTimerDay(1, 2025, 3, 5);
    calendar->onBackCallback()(calendar);
    ASSERT_EQ(tav.nodeValues.size(), 1u);
    EXPECT_EQ(tav.nodeValues[0].text,
              Json({{year{2025} / March / 10}, {year{2025} / March / 5, year{2025} / April / 1}}));
    EXPECT_EQ(node.value(), tav.nodeValues[0].text);
    EXPECT_EQ(c.yearTimerCalendar(), nullptr);
    Frames(2);
    EXPECT_FALSE(Alive(calendarObject));
    EXPECT_FALSE(c.isValid());
}

TEST_F(WeekTimerCalendarTest, BackWithTheMarksUnchangedSendsOnlyWhenTheNodesTextDiffers) {
    struct Case {
        const char* what;
        bool ownForm;
        std::size_t sent;
    };
    for (const Case& k : {Case{"the calendar's own text", true, 0}, Case{"dates written as strings", false, 1}}) {
        SCOPED_TRACE(k.what);
        tav.nodeValues.clear();
        const std::string own = Json({{year{2025} / March / 5}, {}});
        Server(k.ownForm ? own : R"({"timers":[{"tid":"7","days":["20250305"]}]})");
        kplIGui3dTavRowWeekTimerCalendarProController* fresh = vnFactory::CreateWeekTimerCalendarRow("cal").get();
        row = fresh;
        weekTimerCalendarMVController c(&node, &tav, fresh, nullptr, &sceneController);
        kplIGui3dTavYearTimerCalendarProController* calendar = Open(c);
        ASSERT_NE(calendar, nullptr);
        calendar->onBackCallback()(calendar);
        EXPECT_EQ(tav.nodeValues.size(), k.sent);
        EXPECT_EQ(node.value(), own);
    }
}

TEST_F(WeekTimerCalendarTest, AServerValueWhileOpenMarksItsDaysKeepsTheMarkedOnesAndSelectsTheFirstTimer) {
    Server(R"({"timers":[{"tid":"7","days":[20250305]}]})");
    weekTimerCalendarMVController c(&node, &tav, row, nullptr, &sceneController);
    kplIGui3dTavYearTimerCalendarProController* calendar = Open(c);
    ASSERT_NE(calendar, nullptr);
    calendar->set_currentTimer(1);
    calendar->SetTimerDay(1, 2025, 3, 12); // the user's unsaved mark

    clock.SetWall(sys_days{year{2025} / February / 21} + hours{8});
    Server(R"({"timers":[{"tid":"7","days":[20250320]}]})");
    EXPECT_EQ(Keys(*calendar, 0), (std::vector<std::string>{"20250305", "20250320"}));
    EXPECT_EQ(Keys(*calendar, 1), (std::vector<std::string>{"20250312"}));
    EXPECT_EQ(calendar->currentTimer(), 0);
    EXPECT_EQ(calendar->calendar()->min().Day(), 21);
    EXPECT_TRUE(tav.nodeValues.empty());

    // Closed, a server value only reaches the node.
    calendar->onBackCallback()(calendar);
    tav.nodeValues.clear();
    Server(R"({"timers":[{"tid":"9","days":[20250601]}]})");
    EXPECT_TRUE(tav.nodeValues.empty());
    EXPECT_EQ(c.yearTimerCalendar(), nullptr);
    calendar = Open(c);
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(Keys(*calendar, 1), (std::vector<std::string>{"20250601"}));
}

TEST_F(WeekTimerCalendarTest, DestroyOrAReloadWithTheCalendarOpenRemovesCalendarAndRowWithoutAWrite) {
    for (bool byReload : {false, true}) {
        SCOPED_TRACE(byReload ? "reload" : "Destroy");
        kplIGui3dTavRowWeekTimerCalendarProController* r = vnFactory::CreateWeekTimerCalendarRow("cal").get();
        row = r;
        const std::size_t handlers = node.onValueChangeCallback().Count();
        const std::size_t reloads = vnISceneController::onReloadScene().Count();
        auto c = std::make_unique<weekTimerCalendarMVController>(&node, &tav, r, nullptr, &sceneController);
        kplIGui3dTavYearTimerCalendarProController* calendar = Open(*c);
        ASSERT_NE(calendar, nullptr);
        calendar->SetTimerDay(0, 2025, 3, 7);
        const Object calendarObject = ObjectOf(calendar), rowObject = ObjectOf(r);
        if (byReload)
            vnISceneController::onReloadScene()();
        else
            c->Destroy();
        c->Destroy(); // a second call finds nothing
        Frames(2);
        EXPECT_FALSE(Alive(calendarObject));
        EXPECT_FALSE(Alive(rowObject));
        EXPECT_TRUE(tav.nodeValues.empty());
        EXPECT_EQ(node.onValueChangeCallback().Count(), handlers);
        EXPECT_EQ(vnISceneController::onReloadScene().Count(), reloads);
        c.reset();
    }
}

TEST_F(WeekTimerCalendarTest, EditUiTapOpensTheEditorAndFavoritesTapDoesNothing) {
    weekTimerCalendarMVController c(&node, &tav, row, nullptr, &sceneController);
    vnUtility::set_editMode(EEditMode::EditUI);
    EXPECT_TRUE(row->isTimerMode());
    row->onClickComponentCallback()();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], &node);
    vnUtility::set_editMode(EEditMode::Favorites);
    row->onClickComponentCallback()();
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_TRUE(sceneController.added.empty());
    EXPECT_EQ(c.yearTimerCalendar(), nullptr);
    vnUtility::set_editMode(EEditMode::Normal);
    EXPECT_FALSE(row->isTimerMode());
}

TEST_F(WeekTimerCalendarTest, ACalendarWithoutTimersOpensEmptyAndBackWritesNoDays) {
    SG::WeekTimerCalendar bare{&scene};
    bare.reference = "441";
    weekTimerCalendarMVController c(&bare, &tav, row, nullptr, &sceneController);
    kplIGui3dTavYearTimerCalendarProController* calendar = Open(c);
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->timersCount(), 0);
    calendar->onBackCallback()(calendar);
    ASSERT_EQ(tav.nodeValues.size(), 1u);
    EXPECT_EQ(tav.nodeValues[0].text, kpl::Ruvo::SceneWeekTimerCollectionCalendar().ToString());
}

TEST_F(WeekTimerCalendarTest, BadServerTextsOpenOrClosedNeverWriteAndLeaveTheMarksAlone) {
    Server(R"({"timers":[{"tid":"7","days":[20250305]}]})");
    weekTimerCalendarMVController c(&node, &tav, row, nullptr, &sceneController);
    const char* const texts[] = {"", "{", "31/12/2024 00:00:00", R"({"timers":"x"})",
                                 R"({"timers":[{"tid":"7","days":[20251399,-1,"x",null]},{"tid":"99"}]})"};
    for (const char* text : texts) Server(text); // closed
    kplIGui3dTavYearTimerCalendarProController* calendar = Open(c);
    ASSERT_NE(calendar, nullptr);
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Server(text);
        EXPECT_EQ(calendar->timersCount(), 2);
    }
    EXPECT_TRUE(tav.nodeValues.empty());
}

// ---- PIN pad

class PinPadTest : public ValueEntryControllersTest {
protected:
    void SetUp() override {
        ValueEntryControllersTest::SetUp();
        node.reference = "77";
        node.name = "Front door";
        row = vnFactory::CreatePinPadRow("pin").get();
        ASSERT_NE(row, nullptr);
    }
    void Tap() { row->onPopUpClick()(row); }
    bool Feedback() const { return row->baseItemRow()->isFeedbackBarVisible(); }

    SG::PinPad node{&scene};
    kplIGui3dTavRowPinPadProController* row = nullptr;
};

TEST_F(PinPadTest, SaveSendsTheTypedCodeEveryTimeClosesThePopUpAndShowsFeedbackUntilTheServerAnswers) {
    tavtest::LogCapture log;
    pinPadMVController c(&node, &tav, row, std::nullopt, nullptr, &sceneController);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Tap();
        kplIGui3dTavPopUpProController* popUp = c.popUp();
        ASSERT_NE(popUp, nullptr);
        EXPECT_EQ(popUp->title(), "Front door");
        const Object popUpObject = ObjectOf(popUp);
        EXPECT_TRUE(PopUpLayerShown());
        widgets_test::FakePinKeypadController* pad = keypads->Current();
        ASSERT_NE(pad, nullptr);
        pad->Type("1234");
        pad->PressSave();
        ASSERT_EQ(tav.nodeValues.size(), static_cast<std::size_t>(round + 1));
        EXPECT_EQ(tav.nodeValues.back().text, "1234");
        EXPECT_TRUE(Feedback());
        Frames(2);
        EXPECT_EQ(c.popUp(), nullptr);
        EXPECT_FALSE(Alive(popUpObject));
        EXPECT_EQ(keypads->Current(), nullptr); // the typed digits went with it
        EXPECT_FALSE(PopUpLayerShown());
        node.SetValue(scene_test::MakeTextFrame(77, Scope::Response, ""));
        EXPECT_FALSE(Feedback());
    }
    EXPECT_EQ(log.Count("1234"), 0u);
}

TEST_F(PinPadTest, AValueFromTextIsSentAtEveryTapWithoutAPad) {
    tavtest::LogCapture log;
    SG::Info from{&scene};
    from.SetValue(scene_test::MakeTextFrame(78, Scope::Response, "9876"));
    node.set_ValueFrom(&from);
    pinPadMVController c(&node, &tav, row, std::nullopt, nullptr, &sceneController);
    vnUtility::set_editMode(EEditMode::Info);
    Tap();
    Tap();
    ASSERT_EQ(tav.nodeValues.size(), 2u);
    EXPECT_EQ(tav.nodeValues[1].text, "9876");
    EXPECT_EQ(keypads->made, 0);
    // An empty text falls back to the pad.
    from.SetValue(scene_test::MakeTextFrame(78, Scope::Response, ""));
    Tap();
    EXPECT_EQ(keypads->made, 1);
    EXPECT_EQ(tav.nodeValues.size(), 2u);
    EXPECT_EQ(log.Count("9876"), 0u);
}

TEST_F(PinPadTest, BackClosesWithoutSendingAndEveryEditModeStillOpensThePad) {
    pinPadMVController c(&node, &tav, row, std::nullopt, nullptr, &sceneController);
    for (EEditMode mode : {EEditMode::Normal, EEditMode::EditUI, EEditMode::Favorites}) {
        SCOPED_TRACE(ToString(mode));
        vnUtility::set_editMode(mode);
        EXPECT_FALSE(row->isTimerMode());
        Tap();
        kplIGui3dTavPopUpProController* popUp = c.popUp();
        ASSERT_NE(popUp, nullptr);
        keypads->Current()->Type("12");
        popUp->ClosePopUp(true); // the back arrow
        Frames(2);
        EXPECT_EQ(c.popUp(), nullptr);
        EXPECT_FALSE(PopUpLayerShown());
    }
    EXPECT_TRUE(tav.nodeValues.empty());
    EXPECT_TRUE(opened.empty());
}

TEST_F(PinPadTest, DestroyWithThePadOpenClosesItAndALaterSaveSendsNothing) {
    const std::size_t reloads = vnISceneController::onReloadScene().Count();
    auto c = std::make_unique<pinPadMVController>(&node, &tav, row, std::nullopt, nullptr, &sceneController);
    Tap();
    const Object popUpObject = ObjectOf(c->popUp());
    widgets_test::FakePinKeypadController* pad = keypads->Current();
    ASSERT_NE(pad, nullptr);
    pad->Type("1234");
    c->Destroy();
    EXPECT_FALSE(PopUpLayerShown());
    pad->PressSave(); // before the pop-up's object is gone at the end of the frame
    c.reset();
    Frames(2);
    EXPECT_FALSE(Alive(popUpObject));
    EXPECT_EQ(keypads->Current(), nullptr);
    EXPECT_TRUE(tav.nodeValues.empty());
    EXPECT_EQ(vnISceneController::onReloadScene().Count(), reloads);
}

} // namespace
