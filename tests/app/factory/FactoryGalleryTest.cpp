// The widget factory's gallery on the panels' GUI system with the factory's and the time
// controls' creators and the app area the view: the row that opens the pickers takes the
// tap, and its pop-up opens the icon picker, the time picker with its days strip and the
// year calendar, the selection list and the scene's PIN pad, each in a pop-up in front of
// the one it came from, on the pop-up layer; the login forms' row opens the newer
// connection list and the classic connection form; the scene chrome's row opens the
// web-page frame and the log monitor, and with a web view the frame shows the gallery's
// built-in page under its bar, or why it cannot.
#include "tests/toolkit/TimeControlsTestSupport.h"
#include "tests/widgets/WidgetsTestSupport.h"

#include "tests/app/factory/GalleryTestSupport.h"

#include "app/factory/vnFactoryCreators.h"
#include "app/factory/vnFactoryGallery.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/WebView.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "platform/Paths.h"
#include "services/WebPageManager.h"
#include "services/vnUtility.h"
#include "tests/services/RecordingWebView.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/panels/MyItem.h"
#include "toolkit/time/kplGui3dTimePickerPro.h"
#include "toolkit/time/kplGui3dYearCalendarPro.h"
#include "widgets/containers/kplGui3dTavMonitorPro.h"
#include "widgets/containers/kplGui3dTavWebPagePro.h"
#include "widgets/entry/kplGui3dTavPinPadPro.h"
#include "widgets/media/kplGui3dTavRemotePlayerPro.h"

#include <string>

using namespace widgets_test;

namespace {

// Drives the gallery the way a user would: a test builds it, taps entries by their object names,
// then looks up what became active and checks its layer and state. Each opened panel lies in front
// of the pop-up holding its entry, so a test closes the front one with a scripted click near the
// top of the view before tapping an entry behind it. Log captures stand in for the actions that
// leave nothing on screen. SetUp prepares the clock hooks, the creators, the panels and the app
// area before a test builds the gallery.
class FactoryGalleryTest : public GalleryTaps<WidgetsTest> {
protected:
    void SetUp() override {
        GalleryTaps::SetUp();
        m_hooks.Install(clock);
        vnFactoryCreators::Install();
        StartPanels();
        // The app area is taken from the panels' main camera, so this has to follow StartPanels;
        // the widgets then lay out against the same width and height that the taps are aimed at.
        const engine::Vector3 view = kpl::Stage::Gui::System::mainCamera()->worldViewDelta();
        vnScreen::SetAppWidth(view.x, false);
        vnScreen::SetAppHeight(view.y, false);
    }
    void TearDown() override {
        // The creators go first, while the world still stands, and the time hooks go last, so they
        // remain installed while the base fixture takes the world down.
        vnFactoryCreators::Uninstall();
        GalleryTaps::TearDown();
        m_hooks.Uninstall();
    }
    toolkit_test::TimeControlsHooks m_hooks;
};

} // namespace

TEST_F(FactoryGalleryTest, ThePickersRowOpensTheTimePickerAndTheYearCalendar) {
    ASSERT_NE(nullptr, vnFactoryGallery::Build());
    TapRow("pickers");
    ASSERT_NE(nullptr, Active("timePicker")) << "the pickers' pop-up";
    EXPECT_NE(nullptr, Active("iconPicker"));
    TapRow("timePicker");
    // The leading underscore matters: "timePicker" is the entry in the pickers' pop-up,
    // "_timePicker" the picker that the entry opens.
    engine::SceneObject* picker = Active("_timePicker");
    ASSERT_NE(nullptr, picker);
    auto* shell = picker->GetComponent<kplGui3dTimePickerPro>();
    ASSERT_NE(nullptr, shell);
    EXPECT_TRUE(shell->controller().useDaysSelector());
    EXPECT_TRUE(shell->controller().days()->item()->isActive());
    EXPECT_EQ(kpl::Stage::Gui::System::fields().m_popupLayerID, picker->layer());

    // its bar closes it; the pickers' pop-up is still there for the calendar
    Script(std::to_string(world->time().frameCount + 1) + " click " +
           Px(engine::Vector3{0, kpl::Stage::Gui::System::mainCamera()->worldViewMax().y - 0.02f, 0}) + "\n");
    // The click is scheduled for the next frame at x 0, 0.02 units below the top edge of the view,
    // which falls on the front pop-up's bar. The extra frames let the press play out and the
    // pop-up go before the lookup.
    Frames(4);
    EXPECT_EQ(nullptr, Active("_timePicker"));
    TapRow("yearCalendar");
    engine::SceneObject* calendar = Active("kpl.Stage.YearCalendar");
    ASSERT_NE(nullptr, calendar);
    EXPECT_NE(nullptr, calendar->GetComponent<kplGui3dYearCalendarPro>());
    EXPECT_EQ(kpl::Stage::Gui::System::fields().m_popupLayerID, calendar->layer());
}

TEST_F(FactoryGalleryTest, ThePickersRowOpensTheSelectionListAndThePinPadWhoseSaveClosesIt) {
    ASSERT_NE(nullptr, vnFactoryGallery::Build());
    TapRow("pickers");
    TapRow("selectionList");
    // The rows are found by the prefix "_radiusButton_" plus their caption, spaces included, so a
    // changed caption in the gallery's sample list breaks this lookup.
    for (const char* row :
         {"_radiusButton_Living room", "_radiusButton_Kitchen", "_radiusButton_Other room", "_radiusButton_Note"}) {
        engine::SceneObject* o = Active(row);
        ASSERT_NE(nullptr, o) << row;
        EXPECT_EQ(kpl::Stage::Gui::System::fields().m_popupLayerID, o->layer()) << row;
    }
    Script(std::to_string(world->time().frameCount + 1) + " click " +
           Px(engine::Vector3{0, kpl::Stage::Gui::System::mainCamera()->worldViewMax().y - 0.02f, 0}) + "\n");
    Frames(4);
    // One row stands for the whole list here: with the list closed, none of its rows should be
    // found, and the pad's entry behind it can be tapped.
    EXPECT_EQ(nullptr, Active("_radiusButton_Kitchen"));

    TapRow("pinPad");
    engine::SceneObject* obj = Active("_pinPadPopUp");
    ASSERT_NE(nullptr, obj);
    kplGui3dTavPinPadProController& pad = obj->GetComponent<kplGui3dTavPinPadPro>()->controller();
    // The length has to match the digits pressed below: four keys fill the PIN, then "save"
    // submits it.
    EXPECT_EQ(4, pad.PinDigit());
    tavtest::LogCapture log;
    // The keys are pressed through the pad's body and not by scripted clicks, so this covers the
    // entry and the saving, not the hit areas of the keys.
    for (const char* key : {"6", "0", "3", "8", "save"}) pad.body().Press(key);
    Frames(2);
    EXPECT_EQ(nullptr, Active("_pinPadPopUp")) << "save closes it";
    EXPECT_TRUE(log.Contains("a PIN code was entered"));
    // 6038 is the PIN just typed. The gallery may log that a code was entered, but the digits
    // themselves must stay out of the log.
    EXPECT_FALSE(log.Contains("6038"));
}

TEST_F(FactoryGalleryTest,
       ThePickersAndTimersRowsOpenTheDatePickersTheWeekSchedulerTheCountdownFeatureRowsChronothermostatAndClimate) {
    ASSERT_NE(nullptr, vnFactoryGallery::Build());
    TapRow("pickers");
    // Closes whichever pop-up is in front: the same click first shuts an opened panel and, once
    // that is gone, the pop-up with the entries.
    const auto closeTop = [this] {
        Script(std::to_string(world->time().frameCount + 1) + " click " +
               Px(engine::Vector3{0, kpl::Stage::Gui::System::mainCamera()->worldViewMax().y - 0.02f, 0}) + "\n");
        Frames(4);
    };
    // Each pair holds the entry to tap and the name of an object that shows its panel is open. The
    // panel is closed again before the next pair, because the next entry lies in the pop-up behind
    // it. A failed ASSERT returns from this lambda, not from the test body.
    const auto openEach = [&](std::initializer_list<std::pair<const char*, const char*>> rows) {
        for (auto [row, part] : rows) {
            SCOPED_TRACE(row);
            TapRow(row);
            engine::SceneObject* obj = Active(part);
            ASSERT_NE(nullptr, obj);
            EXPECT_EQ(kpl::Stage::Gui::System::fields().m_popupLayerID, obj->layer());
            closeTop();
            // Checking that the part is gone proves the close worked, and keeps a leftover panel
            // from covering the next entry.
            EXPECT_EQ(nullptr, Active(part));
        }
    };
    openEach({{"dateTimePicker", "_dateTimePicker"}, {"datePicker", "_datePicker"}});
    closeTop(); // the pickers' own pop-up
    // Without the underscore this is the entry, not the picker, so its absence shows that the
    // pickers' pop-up itself has closed and the gallery's "timers" row can be reached.
    EXPECT_EQ(nullptr, Active("datePicker"));
    TapRow("timers");
    openEach({{"weekScheduler", "_mondaySchedulerContainer"},
              {"countdown", "_ss"},
              {"forceTimer", "_rowForceTimer"},
              {"featureRows", "_gardenRow"},
              {"weekChronothermostat", "Week chronothermostat"},
              {"climatePanel", "_plusButton"}});
}

TEST_F(FactoryGalleryTest, TheMediaPlayerRowOpensThePanelWhosePlayersButtonListsThreePlayers) {
    ASSERT_NE(nullptr, vnFactoryGallery::Build());
    TapRow("mediaPlayer");
    engine::SceneObject* obj = Active("_remotePlayer");
    ASSERT_NE(nullptr, obj);
    EXPECT_EQ(kpl::Stage::Gui::System::fields().m_popupLayerID, obj->layer());
    auto& panel = obj->GetComponent<kplGui3dTavRemotePlayerPro>()->controller();
    ASSERT_NE(nullptr, panel.browsersList());
    // The browsers' list is filled as soon as the panel opens, whereas the players' list is looked
    // at after its button has been tapped.
    EXPECT_EQ(4u, panel.browsersList()->children().size());
    // A button deep inside the panel is checked too, since a root on the right layer does not
    // prove that its children followed it.
    EXPECT_EQ(kpl::Stage::Gui::System::fields().m_popupLayerID, panel.downBarPlayerButton()->item()->layer());
    // TapRow takes the name of an object, so it can press a button inside an opened panel as well
    // as a gallery entry.
    TapRow("_playersButton");
    ASSERT_NE(nullptr, panel.playerList());
    EXPECT_EQ(3u, panel.playerList()->children().size());
}

TEST_F(FactoryGalleryTest, TheLoginFormsRowOpensTheNewerLoginListAndTheClassicFormOnThePopUpLayer) {
    ASSERT_NE(nullptr, vnFactoryGallery::Build());
    const int popUpLayer = kpl::Stage::Gui::System::fields().m_popupLayerID;
    TapRow("loginForms");
    TapRow("loginList");
    engine::SceneObject* list = Active("kpl.Stage.Login");
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(popUpLayer, list->layer());
    int rows = 0;
    // The connection rows share one name, so a lookup by name cannot count them. The walk over the
    // world counts those active in the hierarchy, which leaves out rows under a hidden parent.
    for (engine::SceneObject* o : world->objects())
        if (o->name() == "kplGui3dLogin2Item" && o->activeInHierarchy()) {
            ++rows;
            EXPECT_EQ(popUpLayer, o->layer());
        }
    EXPECT_EQ(3, rows);
    tavtest::LogCapture log;
    TapRow("_slideItem");
    // The gallery connects to nothing here; the log line is the evidence that the tap reached the
    // row and which connection it chose.
    EXPECT_TRUE(log.Contains("vnFactory gallery: connect to Home"));
    // its bar closes it; the login forms' pop-up is still there for the classic form
    Script(std::to_string(world->time().frameCount + 1) + " click " +
           Px(engine::Vector3{0, kpl::Stage::Gui::System::mainCamera()->worldViewMax().y - 0.02f, 0}) + "\n");
    Frames(4);
    EXPECT_EQ(nullptr, Active("kpl.Stage.Login"));

    TapRow("connectionForm");
    engine::SceneObject* form = Active("kplGui3dLogin");
    ASSERT_NE(nullptr, form);
    // The form's root, its button and its host value are checked separately, so a part left on
    // another layer is reported by name.
    for (const char* part : {"kplGui3dLogin", "_btnOk", "_txtHostValue"}) {
        engine::SceneObject* o = Active(part);
        ASSERT_NE(nullptr, o) << part;
        EXPECT_EQ(popUpLayer, o->layer()) << part;
    }
    // The form logs the same text as the list did above. A second capture, started here, keeps the
    // earlier line from satisfying the form's check.
    tavtest::LogCapture formLog;
    TapRow("_btnOk");
    EXPECT_TRUE(formLog.Contains("vnFactory gallery: connect to Home"));
    Frames(2);
    EXPECT_EQ(nullptr, Active("kplGui3dLogin")) << "Connect closes it";
}

TEST_F(FactoryGalleryTest, TheAccessControlRowOpensThePanelWhoseBarStepsBackAndThenClosesIt) {
    ASSERT_NE(nullptr, vnFactoryGallery::Build());
    TapRow("loginForms");
    TapRow("accessControl");
    engine::SceneObject* panel = Active("_checkInPopUp");
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ(kpl::Stage::Gui::System::fields().m_popupLayerID, panel->layer());
    TapRow("Users");
    ASSERT_NE(nullptr, Active("user_row_Ada_Lovelace"));
    // The same click has two outcomes, depending on the panel's page: from the users' page it
    // steps back, and on the first page it closes the panel.
    const auto bar = [this] {
        Script(std::to_string(world->time().frameCount + 1) + " click " +
               Px(engine::Vector3{0, kpl::Stage::Gui::System::mainCamera()->worldViewMax().y - 0.02f, 0}) + "\n");
        Frames(4);
    };
    bar(); // back to the first page
    EXPECT_NE(nullptr, Active("_checkInPopUp"));
    EXPECT_EQ(nullptr, Active("user_row_Ada_Lovelace"));
    bar(); // Back on the first page closes it
    EXPECT_EQ(nullptr, Active("_checkInPopUp"));
}

TEST_F(FactoryGalleryTest, TheSceneChromeRowOpensTheWebPageFrameAndTheLogMonitorOnThePopUpLayer) {
    ASSERT_NE(nullptr, vnFactoryGallery::Build());
    // Finds the first live object carrying a component of the argument's type. The argument is a
    // null pointer used for its type alone: passing a kplGui3dTavMonitorPro* makes the lookup
    // GetComponent<kplGui3dTavMonitorPro>. Objects already marked for destruction are skipped.
    const auto shown = [this](auto* component) {
        for (engine::SceneObject* o : world->objects())
            if (o->activeInHierarchy() && !o->isDestroyRequested() &&
                o->GetComponent<std::remove_pointer_t<decltype(component)>>())
                return o;
        // The cast keeps both returns of the lambda at the same type; a plain nullptr would make
        // the deduced return types differ and fail to compile.
        return static_cast<engine::SceneObject*>(nullptr);
    };
    EXPECT_EQ(nullptr, shown(static_cast<kplGui3dTavMonitorPro*>(nullptr))) << "not in the gallery's own column";
    TapRow("sceneChrome", 0.8f); // an entry row opens on a tap anywhere on it, beside its caption too
    const int popUpLayer = kpl::Stage::Gui::System::fields().m_popupLayerID;
    engine::SceneObject* page = shown(static_cast<kplGui3dTavWebPagePro*>(nullptr));
    engine::SceneObject* monitor = shown(static_cast<kplGui3dTavMonitorPro*>(nullptr));
    ASSERT_NE(nullptr, page);
    ASSERT_NE(nullptr, monitor);
    EXPECT_EQ(popUpLayer, page->layer());
    EXPECT_EQ(popUpLayer, monitor->layer());
}

TEST_F(FactoryGalleryTest, WithAWebViewTheSceneChromeFrameShowsTheBuiltInPageUnderItsBarOrWhyItCannot) {
    std::vector<std::string> loads;
    // Clears the creator even when an ASSERT leaves the test early. It is declared after loads and
    // so destroyed before it, which means the creator's reference to loads does not outlive the
    // vector.
    struct CreatorReset {
        ~CreatorReset() { engine::WebView::SetCreator({}); }
    } reset;
    engine::WebView::SetCreator([&loads](engine::SceneObject& obj) -> engine::WebView* {
        auto* view = obj.AddComponent<web_test::RecordingWebView>();
        view->loads = &loads;
        return view;
    });
    WebPageManager* manager = engine::SceneObject::Create("vnFactory")->AddComponent<WebPageManager>();
    ASSERT_NE(nullptr, vnFactoryGallery::Build());
    TapRow("sceneChrome");
    engine::SceneObject* shown = Active("webPage");
    ASSERT_NE(nullptr, shown);
    kplIGui3dTavWebPageProController* frame = shown->GetComponent<kplGui3dTavWebPagePro>()->kplController();
    ASSERT_NE(nullptr, manager->webPage());
    // Comparing the whole vector checks the number of loads as well as the address: one load, of
    // the local page under the resources folder.
    EXPECT_EQ(loads, std::vector<std::string>{"file://" +
                                              (platform::ResourcesDir() / "web" / "gallery" / "index.html").string()});
    EXPECT_EQ("", frame->notice()) << "nothing stands where the page goes";
    // The frame stands on a pop-up: its page is drawn over the pop-ups, under the drop-downs.
    const auto& gui = kpl::Stage::Gui::System::fields();
    ASSERT_TRUE(gui.m_popupCamera && gui.m_dropdownCamera);
    EXPECT_GT(manager->webPage()->depth(), gui.m_popupCamera->depth());
    EXPECT_LT(manager->webPage()->depth(), gui.m_dropdownCamera->depth());

    // The page stands in the frame's area under the bar: one row high, within the screen,
    // its top on the bar's lower edge.
    const float pixelsPerUnit =
        static_cast<float>(engine::Screen::height()) / kpl::Stage::Gui::System::mainCamera()->worldViewDelta().y;
    // Turns the row height from world units into pixels. For example, a view 10 units high on a
    // 1000 pixel screen gives 100 pixels per unit, so a row of 0.8 units is 80 pixels.
    const float row = vnUtility::CalculateHeightRow(0) * pixelsPerUnit;
    const engine::Bounds box = frame->item()->bounds();
    const engine::Vector3 top = MainCamera().WorldToScreenPoint({box.min().x, box.max().y, box.center().z});
    const engine::Rect area = manager->webPage()->frame();
    EXPECT_NEAR(area.height, row, 1.0f);
    // Projected points count y from the bottom of the screen, the page's frame from the top. With
    // a 1000 pixel screen, a box top at 1000 and an 80 pixel row, the page starts at 1000 - 1000 +
    // 80 = 80.
    EXPECT_NEAR(area.y, static_cast<float>(engine::Screen::height()) - top.y + row, 1.0f);
    EXPECT_NEAR(area.x, top.x, 1.0f);
    EXPECT_NEAR(area.width, box.size().x * pixelsPerUnit, 1.0f);
    EXPECT_GE(area.x, 0.0f);
    EXPECT_LE(area.x + area.width, static_cast<float>(engine::Screen::width()) + 1.0f);

    // A page that cannot be shown leaves the frame to its notice with the reason.
    manager->webPage()->onLoadFailed()(manager->webPage(), "no answer from 127.0.0.1");
    EXPECT_EQ("The page cannot be shown (no answer from 127.0.0.1)", frame->notice());

    // Closing the pop-up closes the page.
    Script(std::to_string(world->time().frameCount + 1) + " click " +
           Px(engine::Vector3{0, kpl::Stage::Gui::System::mainCamera()->worldViewMax().y - 0.02f, 0}) + "\n");
    Frames(4);
    EXPECT_EQ(nullptr, Active("webPage"));
    // The manager must let go of the page too; otherwise a web view would stay over the gallery
    // after its frame is gone.
    EXPECT_EQ(nullptr, manager->webPage());
}

TEST_F(FactoryGalleryTest, TheSampleRowEntryOpensTheRowOnThePopUpLayerAndLogsItsChoice) {
    ASSERT_NE(nullptr, vnFactoryGallery::Build());
    TapRow("sampleRow");
    // The row is found by its component, as its object name is not fixed here. The loop does not
    // stop at a match, so the last live one is used.
    MyItem* shown = nullptr;
    for (engine::SceneObject* o : world->objects())
        if (o->activeInHierarchy() && !o->isDestroyRequested())
            if (auto* c = o->GetComponent<MyItem>()) shown = c;
    ASSERT_NE(nullptr, shown);
    MyItemController& row = shown->controller();
    EXPECT_EQ("Tav Row", row.label());
    EXPECT_EQ(kpl::Stage::Gui::System::fields().m_popupLayerID, row.item()->layer());
    EXPECT_EQ(kpl::Stage::Gui::System::fields().m_popupLayerID, row.dropdown()->item()->layer());
    tavtest::LogCapture log;
    row.dropdown()->set_selectedItem(2);
    EXPECT_TRUE(row.isFeedbackBarVisible());
    // The capture starts after the row has opened, so the exact comparison holds the choice to a
    // single log line, carrying the index that was set.
    EXPECT_EQ(std::vector<std::string>{"vnFactory gallery: sample row entry 2"}, log.Lines());
}
