// The toolkit demo scene (kpl_gui_demo) in a world of the test's own on a fake clock,
// driven by scripted input: the idle watch, typing into and dragging the start page's
// text field and its resize handle, the discovery's found servers against a loopback
// responder, the page choice and the behaviour of the control, list, pop-up and
// saved-connection pages.
#include "tests/extras/ToolkitDemoTestSupport.h"

#include "extras/kpl_gui_demo.h"

#include "app/factory/vnFactoryCreators.h"
#include "core/storage/Setting.h"
#include "core/storage/kplAccount.h"
#include "core/storage/kplAccounts.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "protocol/TavSearch.h"
#include "tests/support/testing/LogCapture.h"
#include "tests/support/testing/TempFolder.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/Factory.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplHIDManager.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dColorProController.h"
#include "toolkit/core/kplIGui3dDropDownProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dMessageBoxProController.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dResizeProController.h"
#include "toolkit/core/kplIGui3dSliderProController.h"
#include "toolkit/core/kplIGui3dTabProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/core/kplIKeyboardManagerController.h"
#include "toolkit/core/kplMathUtility.h"
#include "toolkit/core/kplSystem.h"
#include "toolkit/login/kplIGui3dLoginProController.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace demo_test;

// ---- the start page

TEST_F(ToolkitDemoTest, StartPageIsAnEditableTextFieldWithTheHandleOnItsCorner) {
    kpl_gui_demo& d = Begin();
    // oBase() has the controllers' base type, so the cast also checks that the start page really
    // is a text field; a null result ends the test before the field is used.
    auto* field = dynamic_cast<kplIGui3dTextProController*>(d.oBase());
    ASSERT_NE(nullptr, field);
    ASSERT_EQ(1u, d.built().size());
    EXPECT_EQ(kpl_gui_demo::kPlaceholder, field->placeholderValue());
    EXPECT_TRUE(field->editable());
    EXPECT_TRUE(field->item()->isDraggable());
    EXPECT_FALSE(field->text()->password());
    // 1 wide, but within a portrait screen with the handle beside it
    EXPECT_NEAR(0.9f, field->item()->size().x, 1e-5);
    EXPECT_NEAR(0.25f, field->item()->size().y, 1e-5);
    ASSERT_NE(nullptr, d.handle());
    // An item's position is its upper left corner and y points up. The lower right corner is
    // therefore 0.9 to the right and 0.25 down, which is where the handle has to be.
    const Vector3 p = field->item()->transform()->position(), h = d.handle()->item()->transform()->position();
    EXPECT_NEAR(p.x + 0.9f, h.x, 1e-4);
    EXPECT_NEAR(p.y - 0.25f, h.y, 1e-4);
    EXPECT_FALSE(d.setUpFailed());
}

// Frames steps 0.125 s by default and Begin has already run one frame, so the counts below
// translate directly into seconds of stillness on the fake clock.
TEST_F(ToolkitDemoTest, FiveStillSecondsLogOneIdleLineAndInputLogsNothing) {
    Begin();
    Frames(38); // 4.875 s with the first frame
    EXPECT_TRUE(Matching("System in in idle ").empty());
    // 41 frames, or 5.125 s: the first check past the five seconds.
    Frames(2);
    auto idle = Matching("System in in idle ");
    ASSERT_EQ(1u, idle.size());
    // The prefix "System in in idle " is 18 characters long; the seconds follow it.
    EXPECT_GE(std::stof(idle[0].substr(18)), 5.0f) << idle[0];
    // Another 5 s without input. A watch that merely restarted its count after reporting would log
    // a second line here.
    Frames(40);
    EXPECT_EQ(1u, Matching("System in in idle ").size()) << "one report for one stillness";

    // input again: nothing logged; another five seconds: one more line
    const std::size_t before = log.Lines().size();
    Script(At(1, "click 20 20"));
    Frames(3);
    EXPECT_EQ(before, log.Lines().size());
    // With the 3 frames above, 43 frames or 5.375 s have passed since the script was set, enough
    // for a new stretch of five seconds after the click on its first frame.
    Frames(40);
    EXPECT_EQ(2u, Matching("System in in idle ").size());
}

// The test records each keyboard action itself and compares its list with the log, so order,
// number and the text at each moment must all agree.
TEST_F(ToolkitDemoTest, TypingLogsEveryKeyboardActionWithTheTextOfThatMoment) {
    kpl_gui_demo& d = Begin();
    auto* field = dynamic_cast<kplIGui3dTextProController*>(d.oBase());
    ASSERT_NE(nullptr, field);
    // what the keyboard manager reports, beside the page's own handler
    std::vector<std::string> reported;
    *field->onKeyboardCallback() +=
        [&](kplIKeyboardManagerController*, kplKeyboardManagerControllerEKeybordAction a,
            kplIGui3dTextProController* t) { reported.push_back(ToString(a) + " -> " + t->textValue()); };
    log.Clear();
    // The click gives the field the focus first; the typing and Return follow two frames apart,
    // and 8 frames cover the whole script.
    Script(At(1, "click " + Px(*field)) + At(3, "text ab") + At(5, "key press Return"));
    Frames(8);
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ("Done -> ab", reported.back());
    std::vector<std::string> logged;
    // The arrow picks out the lines of the keyboard handler, in the order they were logged.
    for (const std::string& line : log.Lines())
        if (line.find(" -> ") != std::string::npos) logged.push_back(line);
    EXPECT_EQ(reported, logged);
}

// The variant after the colon makes the same text field a password field. The field must still
// hold the typed text, while the log shows (hidden) in its place.
TEST_F(ToolkitDemoTest, APasswordFieldLogsItsActionsWithoutTheText) {
    kpl_gui_demo& d = Begin({"create_text:password"});
    auto* field = dynamic_cast<kplIGui3dTextProController*>(d.oBase());
    ASSERT_NE(nullptr, field);
    EXPECT_TRUE(field->text()->password());
    Script(At(1, "click " + Px(*field)) + At(3, "text s3cret") + At(5, "key press Return"));
    Frames(8);
    EXPECT_EQ("s3cret", field->textValue());
    EXPECT_TRUE(log.Contains("Done -> (hidden)"));
    EXPECT_FALSE(log.Contains("s3cret"));
}

TEST_F(ToolkitDemoTest, DraggingTheFieldLeavesTheHandleAndDraggingTheHandleResizesTheField) {
    kpl_gui_demo& d = Begin();
    // References to the live items: positions and sizes read through them later are the current
    // ones, whereas p0, h0, p1 and h1 are copies taken at one moment.
    kplIGui3dItem& field = *d.oBase()->item();
    kplIGui3dItem& handle = *d.handle()->item();
    const Vector3 p0 = field.transform()->position(), h0 = handle.transform()->position();

    // The drag asks for 0.2 to the left and 0.3 up. The checks demand only half of each, 0.1 and
    // 0.15, since the first step is lost.
    Drag(field.bounds().center(), field.bounds().center() + Vector3{-0.2f, 0.3f, 0});
    const Vector3 p1 = field.transform()->position();
    // the drag takes over after its first step
    EXPECT_LT(p1.x, p0.x - 0.1f);
    EXPECT_GT(p1.y, p0.y + 0.15f);
    EXPECT_NEAR(h0.x, handle.transform()->position().x, 1e-4) << "the handle follows only on its own Update";
    EXPECT_NEAR(h0.y, handle.transform()->position().y, 1e-4);

    // The handle now starts from where it was left, not from the moved field's corner.
    Drag(handle.bounds().center(), handle.bounds().center() + Vector3{0.1f, -0.2f, 0});
    const Vector3 h1 = handle.transform()->position();
    // The size must span from the field's upper left corner to the handle. If both drags were
    // followed in full, that would be 0.9 + 0.2 + 0.1 = 1.2 wide and 0.25 + 0.3 + 0.2 = 0.75 high;
    // comparing with the measured positions avoids depending on the lost first steps.
    EXPECT_NEAR(h1.x - p1.x, field.size().x, 1e-3);
    EXPECT_NEAR(p1.y - h1.y, field.size().y, 1e-3);
}

// ---- discovery

TEST_F(ToolkitDemoTest, ThreeAnswersAtOnceAreLoggedOnThreeFramesInOrder) {
    Begin();
    ASSERT_TRUE(TavSearch::isRunning());
    // The last part of each answer is the server's name, which the log shows in brackets. All
    // three are sent together, so any spacing in the log comes from the scene.
    ASSERT_TRUE(responder.AnswerQuestion({std::string(TavSearch::kAnswerTag) + "|2|L1|First",
                                          std::string(TavSearch::kAnswerTag) + "|2|L2|Second",
                                          std::string(TavSearch::kAnswerTag) + "|2|L3|Third"}));
    // the receiver takes one datagram a second of its clock; no frame runs meanwhile
    ASSERT_TRUE(WaitUntil([&] {
        if (TavSearch::datagramsTaken() >= 3) return true;
        // The fake clock stands still unless it is moved, so the receiver would wait for ever.
        // Four rounds of 250 ms make up the second it needs for a datagram, and the wake makes its
        // threads look at the clock again.
        clock.AdvanceMs(250);
        TavSearch::WakeThreads();
        return false;
    }));
    // All three answers have been received, yet nothing is logged: that happens on a frame.
    EXPECT_TRUE(Matching("Found").empty() && !log.Contains("[First]"));
    const char* names[] = {"[First]", "[Second]", "[Third]"};
    for (int frame = 0; frame < 3; ++frame) {
        // Frames of 1 ms, so that hardly any time passes and the one-a-frame pace cannot come from
        // the clock.
        Frames(1, 0.001);
        // After the first frame (frame = 0) only [First] may be there, after the second [First]
        // and [Second], after the third all of them.
        for (int k = 0; k < 3; ++k) EXPECT_EQ(k <= frame, log.Contains(names[k])) << "after frame " << frame + 1;
    }
    // Two spare frames show that a logged server is not logged again.
    Frames(2, 0.001);
    for (const char* name : names) EXPECT_EQ(1u, log.Count(name));

    // The search belongs to the scene's lifetime, so the scene has to end before its state and
    // port are checked.
    End();
    EXPECT_FALSE(TavSearch::isRunning());
    EXPECT_EQ(0, TavSearch::localPort());
}

TEST_F(ToolkitDemoTest, WithoutAnAnswerTheLogStaysSilentAndTearDownStopsTheSearch) {
    Begin();
    ASSERT_TRUE(TavSearch::isRunning());
    // Waits until a question is really out; silence would prove little if the search had not asked
    // yet.
    ASSERT_TRUE(WaitUntil([] { return TavSearch::questionsSent() >= 1; }));
    log.Clear();
    // 2.5 s, well below the five seconds after which the idle watch would write a line of its own.
    Frames(20);
    EXPECT_TRUE(log.Lines().empty()) << ::testing::PrintToString(log.Lines());
    End();
    EXPECT_FALSE(TavSearch::isRunning());
}

// ---- the page choice

TEST_F(ToolkitDemoTest, PagesAreBuiltInOrderAndOnlyATextFieldGetsTheHandle) {
    kpl_gui_demo& d = Begin({"create_slider", "create_color"});
    ASSERT_EQ(2u, d.built().size());
    EXPECT_NE(nullptr, dynamic_cast<kplIGui3dSliderProController*>(d.built()[0]));
    EXPECT_NE(nullptr, dynamic_cast<kplIGui3dColorProController*>(d.built()[1]));
    // With several pages, oBase() is the first one built, not the last.
    EXPECT_EQ(d.built()[0], d.oBase());
    EXPECT_EQ(nullptr, d.handle());
    // The slider reports its starting value while it is built, so this line also shows that the
    // page's callback is connected by then.
    EXPECT_EQ(1u, log.Count("Slider value : -1 position : 0.4"));
    EXPECT_TRUE(Matching("New Color :").empty() && Matching("New Preset Color :").empty())
        << "the colour page logs nothing at creation";
}

// The names are checked before anything is built: create_slider is valid and comes first, but it
// must not appear either.
TEST_F(ToolkitDemoTest, AnUnknownPageBuildsNothingAndNamesThePages) {
    kpl_gui_demo& d = Begin({"create_slider", "create_nothing"});
    EXPECT_EQ("create_nothing", d.unknownPage());
    EXPECT_TRUE(d.built().empty());
    EXPECT_FALSE(log.Contains("Slider value"));
    const auto lines = Matching("Unknown page create_nothing");
    ASSERT_EQ(1u, lines.size());
    // The message lists the whole table, so a page added to Pages() is covered without a change
    // here.
    for (const auto& page : kpl_gui_demo::Pages()) EXPECT_NE(std::string::npos, lines[0].find(page.name));
    EXPECT_FALSE(TavSearch::isRunning());
}

// A page that throws ends the building of pages but not the scene: the one before it stays, the
// one after it is never built, and servers are still found.
TEST_F(ToolkitDemoTest, AFailingPageSkipsTheRestWhileDiscoveryStillRuns) {
    // An extra page passed to Begin beside the built-in table, so the failure needs no broken page
    // in the demo itself.
    const kpl_gui_demo::Page failing{
        "failing", [](kpl_gui_demo&) -> kplIGui3dBaseController* { throw std::runtime_error("the page broke"); }};
    kpl_gui_demo& d = Begin({"create_color", "failing", "create_slider"}, {failing});
    EXPECT_TRUE(d.setUpFailed());
    // Only create_color was finished; failing threw and create_slider was not reached.
    EXPECT_EQ(1u, d.built().size());
    EXPECT_TRUE(log.Contains("the page broke"));
    EXPECT_FALSE(log.Contains("Slider value"));

    ASSERT_TRUE(TavSearch::isRunning());
    ASSERT_TRUE(responder.AnswerQuestion({std::string(TavSearch::kAnswerTag) + "|2|L1|Still"}));
    ASSERT_TRUE(WaitUntil([&] {
        // A frame runs on each round, because a found server is logged by a frame and not by the
        // receiver.
        world->StepFrames(1, clock, 0.001);
        return log.Contains("[Still]");
    }));
}

// Looking for each name among those already collected catches a repeat at its second appearance.
// The expected list ends every name with a newline, the last one included.
TEST(ToolkitDemoPages, TheTableNamesEveryPageOnceAndTheListIsOneALine) {
    std::string expected;
    std::vector<std::string> names;
    for (const auto& page : kpl_gui_demo::Pages()) {
        EXPECT_EQ(0, std::count(names.begin(), names.end(), page.name)) << page.name;
        names.push_back(page.name);
        expected += page.name + "\n";
    }
    EXPECT_EQ(expected, kpl_gui_demo::PageList());
    // Names that have to stay available. The table may hold more, so only their presence is
    // checked, not the total.
    for (const char* name :
         {"create_text", "create_text:password", "create_tab", "create_line_border", "create_scroll_bar",
          "create_drop_down", "create_message_box", "create_resize", "create_list", "create_image", "create_slider",
          "create_color", "create_login", "create_popup"})
        EXPECT_EQ(1, std::count(names.begin(), names.end(), name)) << name;
}

// ---- controls, lists and pop-ups

TEST_F(ToolkitDemoTest, TabCardsFollowTheSlotsAndADragPastTheFirstTabLeavesOneInactive) {
    kpl_gui_demo& d = Begin({"create_tab"});
    auto* tab = dynamic_cast<kplIGui3dTabProController*>(d.oBase());
    ASSERT_NE(nullptr, tab);
    EXPECT_EQ(std::vector<std::string>{"Current Tab: 3"}, Matching("Current Tab: "));
    EXPECT_EQ(15, tab->tabsCount());
    // Starting from the first tab puts the missing tab -1 next to it; 8 frames, or 1 s, let the
    // change settle before the drag.
    tab->set_currentID(0);
    Frames(8);

    // a drag towards the tab before the first one
    std::array<int, 2> seen{99, 99};
    tab->onInteractCallback() +=
        [&](kplIGui3dTabProController*, const std::array<int, 2>& indices, const std::array<float, 2>&,
            const std::array<float, 2>&, const std::array<engine::Quaternion, 2>&) { seen = indices; };
    const Vector3 c = tab->item()->bounds().center();
    // The button goes down in the middle, then moves 0.1 to the right on each of the next four
    // frames. It is not released yet, so the checks see the drag in progress.
    std::string s = At(1, "mouse down 0 " + Px(c));
    for (int i = 1; i <= 4; ++i) s += At(1 + i, "mouse move " + Px(c + Vector3{0.1f * i, 0, 0}));
    Script(s);
    Frames(6);
    ASSERT_NE(99, seen[0]) << "no interaction";
    int inactive = 0, named = 0;
    engine::Transform* carousel = tab->item()->transform();
    for (std::size_t i = 0; i < carousel->childCount(); ++i) {
        const engine::SceneObject& o = carousel->GetChild(i)->sceneObject();
        // rfind with position 0 tests for a prefix: only children whose name starts with "C " are
        // cards, the carousel's other children are passed over.
        if (o.name().rfind("C ", 0) != 0) continue;
        ++named;
        if (!o.active()) ++inactive;
    }
    EXPECT_EQ(2, named);
    // Two cards serve the two slots of the drag. The slot with index -1 has no tab to show, so its
    // card is inactive.
    EXPECT_EQ(1, inactive) << seen[0] << " " << seen[1];
    EXPECT_TRUE(seen[0] == -1 || seen[1] == -1);
    // Released where the last move ended, so the gesture is finished before the scene is torn
    // down.
    Script(At(1, "mouse up 0 " + Px(c + Vector3{0.4f, 0, 0})));
    Frames(10);
}

// The rows double as the buttons under test. Sizes and positions are copied before and after each
// click, because the row controllers stay the same objects and change in place.
TEST_F(ToolkitDemoTest, ListButtonsReorderRandomlyOrOnlyRefitAndResizingStretchesTheRows) {
    kpl_gui_demo& d = Begin({"create_list"});
    auto* list = dynamic_cast<kplIGui3dListProController*>(d.oBase());
    ASSERT_NE(nullptr, list);
    const auto rows = list->children();
    ASSERT_EQ(50u, rows.size());
    auto sizes = [&] {
        std::vector<float> h;
        for (auto* r : rows) h.push_back(r->item()->size().y);
        return h;
    };
    auto positions = [&] {
        std::vector<Vector3> p;
        for (auto* r : rows) p.push_back(r->item()->transform()->localPosition());
        return p;
    };

    // button 2 keeps every row where it is
    const auto before = positions();
    // Refitting a list that already fits must change nothing, so each row may move by no more than
    // 0.0001.
    Click(*rows[2]);
    const auto after = positions();
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_NEAR(0, (after[i] - before[i]).magnitude(), 1e-4) << i;

    // button 0, twice with two seeds: two different layouts, every row 0.2 to 1 high
    kplMathUtility::SetRandomSeed(1);
    Click(*rows[0]);
    const auto first = sizes();
    kplMathUtility::SetRandomSeed(2);
    Click(*rows[0]);
    const auto second = sizes();
    EXPECT_NE(first, second);
    for (auto* r : rows) {
        EXPECT_GE(r->item()->size().y, 0.2f);
        EXPECT_LE(r->item()->size().y, 1.0f);
    }

    // a wider list: every row takes its width and keeps its height
    list->item()->set_size({1.5f, 2, 0});
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The heights are compared with those of the second random layout, which shows that a new
        // width does not trigger another shuffle.
        EXPECT_NEAR(1.5f, rows[i]->item()->size().x, 1e-5);
        EXPECT_NEAR(second[i], rows[i]->item()->size().y, 1e-6);
    }
}

// Each selection is followed through all its effects: the field's index, one log line, the look
// and the message box. Before the first one the index is -1.
TEST_F(ToolkitDemoTest, DropDownSelectionsLogShowTheMessageBoxAndSwitchTheLook) {
    using Style = kplGui3dDropDownProControllerEVisualItemsStyle;
    kpl_gui_demo& d = Begin({"create_drop_down"});
    auto* field = dynamic_cast<kplIGui3dDropDownProController*>(d.oBase());
    ASSERT_NE(nullptr, field);
    EXPECT_EQ(Style::Normal, field->eVisualItemsStyle());
    EXPECT_EQ(-1, field->selectedItem());
    ASSERT_GE(field->countItems(), 3);
    EXPECT_EQ("...", field->GetItem(0).name);
    EXPECT_EQ("No icon and a very very very very very long name!!!!!", field->GetItem(field->countItems() - 1).name);

    // Indexed by pick - 1. The field starts as Normal, so item 1 has to change the look and item 2
    // has to change it back.
    const Style expected[] = {Style::TavClassic, Style::Normal};
    for (int pick = 1; pick <= 2; ++pick) {
        SCOPED_TRACE(pick);
        Click(*field);
        // The open list is not part of the field but is held by the toolkit's system, so it is
        // fetched after the click that opens it.
        kplIGui3dListProController* rows = System::fields().m_dropdownList.get();
        ASSERT_TRUE(rows && rows->item()->isActive());
        // the list is as wide as its longest name (wider than the screen): the row is
        // tapped at the middle of the screen
        const auto at = engine::InputScriptPlayer::ScreenCentre(*rows->children()[pick]->item()->gameObject());
        ASSERT_TRUE(at);
        // Only the row's y is used; x is the middle of the screen, as the row's own centre may lie
        // outside it. The position is rounded because the script takes whole pixels.
        Script(At(1, "click " + std::to_string(engine::Screen::width() / 2) + " " +
                         std::to_string(static_cast<int>(std::lround(at->y)))));
        Frames(3);
        EXPECT_EQ(pick, field->selectedItem());
        EXPECT_EQ(1u, log.Count("Selected index :" + std::to_string(pick)));
        EXPECT_EQ(expected[pick - 1], field->eVisualItemsStyle());
        kplIGui3dMessageBoxProController* box = System::fields().m_messageBox.get();
        ASSERT_NE(nullptr, box);
        EXPECT_EQ("The item selected is " + field->GetItem(pick).name, box->message());
        EXPECT_TRUE(box->item()->isActive());
        // The box is hidden by hand, so that it is not in the way when the second round clicks the
        // field.
        System::fields().m_messageBox->item()->Show(false, false, 0, true);
        Frames(2);
    }
}

// Both ways of closing are run from a fresh scene. Button 1 first turns the box into its second
// state, with a new message and a single button, and only the next click closes it.
TEST_F(ToolkitDemoTest, MessageBoxRebukesOnceThenCloses) {
    for (const bool viaArea : {false, true}) {
        SCOPED_TRACE(viaArea ? "selection area" : "Close");
        kpl_gui_demo& d = Begin({"create_message_box"});
        auto* box = dynamic_cast<kplIGui3dMessageBoxProController*>(d.oBase());
        ASSERT_NE(nullptr, box);
        Frames(4);
        EXPECT_EQ("I Agreee!", box->GetButton(0)->label());
        EXPECT_EQ("Is not true!", box->GetButton(1)->label());

        Click(*box->GetButton(1));
        EXPECT_TRUE(log.Contains("User clicked button 1"));
        EXPECT_EQ("You are not so smart...", box->message());
        EXPECT_EQ("Close", box->GetButton(0)->label());
        EXPECT_TRUE(box->GetButton(0)->item()->isActive());
        // Buttons 1 to 3 are hidden; button 0 is the one that remains, now labelled Close.
        for (int id = 1; id < 4; ++id) EXPECT_FALSE(box->GetButton(id)->item()->isActive()) << id;
        // Half a second later the box must still be open: the first click may change it but not
        // close it.
        Frames(4);
        ASSERT_TRUE(box->item()->isActive());

        if (viaArea) {
            // A pixel near the screen's corner lies outside the box, so the click goes to the
            // selection area behind it.
            Script(At(1, "click 10 10"));
            Frames(3);
            EXPECT_EQ(1u, log.Count("User clicked the selection aera"));
        } else {
            Click(*box->GetButton(0));
        }
        Frames(8);
        EXPECT_FALSE(box->item()->isActive());
        // The scene ends before the statics are reset, then the log is emptied so that the second
        // round counts from zero, and a new world takes the next Begin.
        End();
        ResetStatics();
        log.Clear();
        world = std::make_unique<engine::World>(&clock);
    }
}

// oBase() is the button here, so the drop-down is found by its object name in the world. It exists
// from the start but stays inactive until the first click.
TEST_F(ToolkitDemoTest, PopUpButtonTogglesTheDropDownOnThePopUpLayer) {
    kpl_gui_demo& d = Begin({"create_popup"});
    auto* button = dynamic_cast<kplIGui3dButtonProController*>(d.oBase());
    ASSERT_NE(nullptr, button);
    EXPECT_EQ("Click me to show/hide dropdown", button->label());
    engine::SceneObject* fieldObject = nullptr;
    for (engine::SceneObject* o : world->objects())
        if (o->name() == "kpl.Stage.DropDown") fieldObject = o;
    ASSERT_NE(nullptr, fieldObject);
    EXPECT_FALSE(fieldObject->active());
    // Looks the camera up on each call, and a camera that does not exist counts as closed.
    auto popUpOpen = [] {
        engine::Camera* camera = System::fields().m_popupCamera.get();
        return camera && camera->isActiveAndEnabled();
    };

    Click(*button);
    EXPECT_TRUE(fieldObject->active());
    EXPECT_EQ(System::fields().m_popupLayerID, fieldObject->layer());
    EXPECT_TRUE(popUpOpen());

    // the field lies over the button's middle now: the second click lands above it
    const engine::Bounds b = button->item()->bounds();
    // 0.05 below the button's upper edge, still on the button but clear of the field that would
    // otherwise take the click.
    Script(At(1, "click " + Px(Vector3{b.center().x, b.max().y - 0.05f, b.center().z})));
    Frames(3);
    EXPECT_FALSE(fieldObject->active());
    EXPECT_FALSE(popUpOpen());
}

// ---- saved connections

class ToolkitDemoLoginTest : public ToolkitDemoTest {
protected:
    // Fills the storage before any test calls Begin. The base's SetUp has to run first, since the
    // settings file goes into the fixture's folder.
    void SetUp() override {
        ToolkitDemoTest::SetUp();
        kpl::Storage::Data::Setting::set_pathDb((dir / "setting.ruvo").string());
        kpl::Storage::Data::Setting::Create();
        kpl::kplAccounts accounts;
        accounts.LoadStorage();
        struct Stored {
            const char* name;
            const char* password;
            bool favourite;
        };
        // Stored in the order Alpha, Bravo, Charlie with Bravo as the favourite, so a page that
        // lists favourites first must show another order than the stored one.
        for (const Stored& s : {Stored{"Alpha", "pw-alpha-7781", false}, Stored{"Bravo", "pw-bravo-4412", true},
                                Stored{"Charlie", "pw-charlie-9035", false}}) {
            kpl::kplAccount a;
            a.set_name(s.name);
            a.set_host(std::string(s.name) + ".example:18000");
            a.set_user("user");
            a.set_password(s.password);
            a.set_isFavorite(s.favourite);
            ASSERT_TRUE(accounts.AddStorage(a)) << s.name;
        }
    }
    // Loads the storage again on each call and so sees what the page has written. The pointer
    // belongs to the static list that the next call reloads: use it at once and do not keep it. An
    // unknown name gives null.
    static const kpl::kplIAccount* Stored(const std::string& name) {
        static kpl::kplAccounts accounts;
        accounts.LoadStorage();
        for (const auto& a : accounts.allAccounts())
            if (a->name() == name) return a.get();
        return nullptr;
    }
    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        for (const std::string& line : Matching("[kplAccount: name="))
            names.push_back(line.substr(18, line.find(',') - 18));
        return names;
    }
};

TEST_F(ToolkitDemoLoginTest, TheListShowsFavouritesFirstAndItsChangesAreStoredWithoutPasswordsInTheLog) {
    kpl_gui_demo& d = Begin({"create_login"});
    auto* list = dynamic_cast<kplIGui3dLoginProController*>(d.oBase());
    ASSERT_NE(nullptr, list);
    EXPECT_EQ((std::vector<std::string>{"Bravo", "Alpha", "Charlie"}), Listed());

    // the list's reports reach the stored accounts
    using Login = kplGui3dLoginProLogin;
    // The callbacks are called directly, as the list would on a user's change, so this checks the
    // page's handlers and the storage without scripted clicks.
    list->onFavoriteCallback()(list, Login("Alpha", "Alpha.example:18000", "user", "pw-alpha-7781", true, "FFFFFFFF",
                                           "FFFFFFFF", std::nullopt));
    ASSERT_NE(nullptr, Stored("Alpha"));
    EXPECT_TRUE(Stored("Alpha")->isFavorite());
    // The new login comes first and the old one second. The account is renamed, so the old name
    // must be gone while the password is carried over.
    list->onChangeLoginCallback()(list,
                                  Login("Charlie 2", "Charlie.example:18000", "user", "pw-charlie-9035", false,
                                        "FFFFFFFF", "FFFFFFFF", std::nullopt),
                                  Login("Charlie", "Charlie.example:18000", "user", "pw-charlie-9035", false,
                                        "FFFFFFFF", "FFFFFFFF", std::nullopt));
    EXPECT_EQ(nullptr, Stored("Charlie"));
    ASSERT_NE(nullptr, Stored("Charlie 2"));
    EXPECT_EQ("pw-charlie-9035", Stored("Charlie 2")->password());
    EXPECT_TRUE(log.Contains("Login changed from [Login: connectionName=Charlie"));

    // a removed row deletes its account; the page built again no longer lists it
    ASSERT_TRUE(list->RemoveLogin("Bravo"));
    EXPECT_TRUE(log.Contains("Removed :[Login: connectionName=Bravo"));
    EXPECT_EQ(nullptr, Stored("Bravo"));
    // Emptied so that Listed() reads only the lines of the page built next.
    log.Clear();
    d.create_login();
    // Alpha leads because it became the favourite above; Bravo is gone and Charlie has its new
    // name.
    EXPECT_EQ((std::vector<std::string>{"Alpha", "Charlie 2"}), Listed());

    End();
    for (const char* password : {"pw-alpha-7781", "pw-bravo-4412", "pw-charlie-9035"})
        EXPECT_FALSE(log.Contains(password)) << password;
}

// Uses the plain fixture, which stores no accounts. An empty storage must give a working page and
// not count as a failed set-up.
TEST_F(ToolkitDemoTest, TheLoginPageWithNothingStoredShowsAnEmptyList) {
    kpl_gui_demo& d = Begin({"create_login"});
    EXPECT_NE(nullptr, dynamic_cast<kplIGui3dLoginProController*>(d.oBase()));
    EXPECT_TRUE(Matching("[kplAccount:").empty());
    EXPECT_FALSE(d.setUpFailed());
}

} // namespace
