// The toolkit demo's button, panel and calendar pages on the fake clock with scripted
// input: the logged button with its palette, the numbered button matrix, the loader with
// its frame-rate switch and time-out, the draggable window, the bounded year calendar,
// the numeric pad and the week-days selector.
#include "tests/extras/ToolkitDemoTestSupport.h"

#include "engine/Color.h"
#include "toolkit/core/kplIGui3dButtonMatrixProController.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dLoaderProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dNumericPadProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dTitleBarProController.h"
#include "toolkit/core/kplIGui3dWindowProController.h"
#include "toolkit/core/kplIGui3dYearCalendarProController.h"
#include "toolkit/panels/kplGui3dButtonPro.h"
#include "toolkit/time/kplGui3dYearCalendarProController.h"
#include "toolkit/time/kplIGui3dDaysProController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace demo_test;
using engine::Color;

// A local date's default text, as the pages log it.
std::string DateText(int year, int month, int day) {
    // Made through DateTime and not written out, so the expectations follow its default format,
    // whatever that is.
    return platform::DateTime::FromParts(year, month, day, 0, 0, 0, 0, platform::DateTime::Kind::Local)->ToString();
}

// Colours are floats, so each channel, alpha included, is compared with a small tolerance; `what`
// names the state that failed.
void ExpectColor(const Color& expected, const Color& actual, const std::string& what) {
    EXPECT_NEAR(expected.r, actual.r, 1e-5) << what;
    EXPECT_NEAR(expected.g, actual.g, 1e-5) << what;
    EXPECT_NEAR(expected.b, actual.b, 1e-5) << what;
    EXPECT_NEAR(expected.a, actual.a, 1e-5) << what;
}

// A test builds one demo page, drives its controller with scripted input and reads the log lines
// that the page's handlers wrote. Clearing the log before an action limits the expected lines to
// that action.
class ToolkitDemoButtonPagesTest : public ToolkitDemoTest {
protected:
    template <class C>
    C* Build(const char* page) {
        kpl_gui_demo& d = Begin({page});
        // Build returns a value, so a fatal assertion cannot be used in it. It returns null when
        // the page made nothing or made another type, and callers assert on that before they use
        // the pointer.
        EXPECT_FALSE(d.setUpFailed()) << page;
        auto* built = dynamic_cast<C*>(d.oBase());
        EXPECT_NE(nullptr, built) << page;
        return built;
    }
    // The lines that are one of `names`, in order.
    std::vector<std::string> Only(const std::vector<std::string>& names) const {
        // Compares whole lines and keeps repeats, so an event fired twice fails the comparison.
        // Lines that are not in `names` are dropped.
        std::vector<std::string> out;
        for (const std::string& line : log.Lines())
            if (std::find(names.begin(), names.end(), line) != names.end()) out.push_back(line);
        return out;
    }
    static Color MeshColor(const kplIGui3dButtonProController& b) { return b.item()->mesh()->color(); }
    static Color TextColor(const kplIGui3dButtonProController& b) { return b.text()->color(); }
};

// Mesh colours of an enabled button in its two selection states, and the text colour of a disabled
// one. The text of an enabled button is black when selected and white when not.
const Color kSelected{0, 0.8f, 0, 0.8f}, kNotSelected{0, 0, 0.5f, 0.5f}, kDisabledText{0.8f, 0.8f, 0.8f, 1};

TEST_F(ToolkitDemoButtonPagesTest, TheButtonLogsEveryEventInItsOrderAndWearsThePalette) {
    auto* button = Build<kplIGui3dButtonProController>("create_button");
    ASSERT_NE(nullptr, button);
    const std::vector<std::string> events = {"Down!",          "Long Down!",      "Clicked!",     "Lost Click!",  "Up!",
                                             "Selection True", "Selection False", "Disable True", "Disable False"};
    EXPECT_EQ(std::vector<std::string>{"Selection True"}, Only(events)) << "building selects it once";
    EXPECT_EQ("My Button", button->label());
    EXPECT_TRUE(button->toggle() && button->selected() && button->longDown() && !button->disable());
    ExpectColor(kSelected, MeshColor(*button), "selected mesh");
    ExpectColor(Color::black(), TextColor(*button), "selected text");

    log.Clear();
    // For this toggle button the release comes first, then the change of selection, then the
    // click, so a click handler already sees the new selection.
    Click(*button);
    EXPECT_EQ((std::vector<std::string>{"Down!", "Up!", "Selection False", "Clicked!"}), Only(events));
    EXPECT_FALSE(button->selected());
    ExpectColor(kNotSelected, MeshColor(*button), "deselected mesh");
    ExpectColor(Color::white(), TextColor(*button), "deselected text");

    // half a second held: the long down turns the mesh red and leaves the text
    log.Clear();
    Script(At(1, "mouse down 0 " + Px(*button)));
    // At 0.125 s a frame, six frames are 0.75 s, which is past the half second with the button
    // still down.
    Frames(6);
    EXPECT_EQ((std::vector<std::string>{"Down!", "Long Down!"}), Only(events));
    ExpectColor(Color::red(), MeshColor(*button), "long-down mesh");
    Script(At(1, "mouse up 0 " + Px(*button)));
    Frames(3);
    EXPECT_EQ((std::vector<std::string>{"Down!", "Long Down!", "Up!"}), Only(events)) << "no click after a long down";

    // disabled: grey at once; enabled: the look of the selection state, either state
    for (const bool selected : {false, true}) {
        SCOPED_TRACE(selected ? "selected" : "not selected");
        // Set before the log is cleared, so that its own selection event does not count among
        // those of disabling.
        button->set_selected(selected);
        log.Clear();
        button->set_disable(true);
        // Disabling must log this one event: the selection is neither changed nor reported.
        EXPECT_EQ(std::vector<std::string>{"Disable True"}, Only(events));
        ExpectColor(Color::gray(), MeshColor(*button), "disabled mesh");
        ExpectColor(kDisabledText, TextColor(*button), "disabled text");
        button->set_disable(false);
        EXPECT_TRUE(log.Contains("Disable False"));
        // The colour comes from the selection state and not from what was shown before, so neither
        // the grey nor the red of the long down remains.
        ExpectColor(selected ? kSelected : kNotSelected, MeshColor(*button), "enabled mesh");
        ExpectColor(selected ? Color::black() : Color::white(), TextColor(*button), "enabled text");
    }
}

TEST_F(ToolkitDemoButtonPagesTest, TheMatrixHasNineNumberedPaletteButtons) {
    auto* matrix = Build<kplIGui3dButtonMatrixProController>("create_button_matrix");
    ASSERT_NE(nullptr, matrix);
    ASSERT_EQ(9, matrix->count());
    // Valid indexes are 0 to 8; one past the end gives null.
    EXPECT_EQ(nullptr, matrix->GetButton(9));
    for (int i = 0; i < 9; ++i) {
        kplIGui3dButtonProController* b = matrix->GetButton(i);
        ASSERT_NE(nullptr, b);
        // Labels count from 1 and indexes from 0, so index 4 is the button "05" used below.
        EXPECT_EQ("0" + std::to_string(i + 1), b->label());
        ExpectColor(kNotSelected, MeshColor(*b), b->label());
    }
    kplIGui3dButtonProController* five = matrix->GetButton(4);
    // Disabling works on a matrix button as on a single one, with the same two colours.
    five->set_disable(true);
    ExpectColor(Color::gray(), MeshColor(*five), "disabled 05");
    ExpectColor(kDisabledText, TextColor(*five), "disabled 05");
}

TEST_F(ToolkitDemoButtonPagesTest, TheLoaderSwitchesTheFrameRateAndTimesOutAfterFiveSecondsWhateverTheClicks) {
    using kpl::Stage::kplSystem;
    auto* loader = Build<kplIGui3dLoaderProController>("create_loader");
    ASSERT_NE(nullptr, loader);
    // Building the page has already set the frame rate to 15.
    EXPECT_EQ(15, kplSystem::frameRate());
    // The button is looked up by its label among the world's objects. This has to happen before
    // the first click, after which the label is the frame rate and no longer "Framerate".
    kplIGui3dButtonProController* rate = nullptr;
    for (engine::SceneObject* o : world->objects())
        if (auto* shell = o->GetComponent<kplGui3dButtonPro>(); shell && shell->kplController()->label() == "Framerate")
            rate = shell->kplController();
    ASSERT_NE(nullptr, rate);
    // at the top-left corner of the view
    const Vector3 min = System::mainCamera()->worldViewMin(), max = System::mainCamera()->worldViewMax();
    // The y axis points up, so the top-left corner is the smallest x and the largest y.
    const engine::Bounds b = rate->item()->bounds();
    EXPECT_NEAR(min.x, b.min().x, 1e-3);
    EXPECT_NEAR(max.y, b.max().y, 1e-3);

    // four clicks in the first 2 seconds
    for (const int expected : {35, 15, 60, 35}) {
        // The clicks run through 35, 15 and 60 and then start again at 35. The step does not
        // follow from the rate alone: the first 15 leads to 35, the second to 60.
        Click(*rate);
        EXPECT_EQ(expected, kplSystem::frameRate());
        EXPECT_EQ(std::to_string(expected), rate->label());
    }
    EXPECT_NE("Timeout!", loader->message());
    // 38 frames are 4.75 s, just short of the five seconds; the three that follow make 41 frames,
    // 5.125 s. Had a click restarted the time-out, the message would not be there yet.
    Frames(25); // 38 frames of 0.125 s
    EXPECT_NE("Timeout!", loader->message());
    Frames(3);
    EXPECT_EQ("Timeout!", loader->message());
    const Color warning = System::skin()->warningColor(), shown = loader->color();
    EXPECT_NEAR(warning.r, shown.r, 1e-5);
    EXPECT_NEAR(warning.g, shown.g, 1e-5);
    EXPECT_NEAR(warning.b, shown.b, 1e-5);
    EXPECT_EQ(35, kplSystem::frameRate()) << "the time-out leaves the frame rate";
}

TEST_F(ToolkitDemoButtonPagesTest, TheLoaderIsCentredAgainWhenTheScreenChanges) {
    auto* loader = Build<kplIGui3dLoaderProController>("create_loader");
    ASSERT_NE(nullptr, loader);
    // The larger of the distances in x and y from the middle of the view. The camera is read at
    // each call, so after the screen change the distance is measured against the new view.
    auto offCentre = [&] {
        const Vector3 min = System::mainCamera()->worldViewMin(), max = System::mainCamera()->worldViewMax();
        const Vector3 c = loader->item()->bounds().center();
        return std::max(std::abs(c.x - (min.x + max.x) / 2), std::abs(c.y - (min.y + max.y) / 2));
    };
    EXPECT_LT(offCentre(), 1e-3);
    // the loader dragged away, then the screen turns
    engine::Transform* t = loader->item()->transform();
    // The shift of 0.3 in x is what offCentre then reports, well above the 0.1 asserted next. That
    // proves the loader really was away, so the last check cannot pass merely because nothing
    // moved.
    t->set_position(t->position() + Vector3{0.3f, 0.2f, 0});
    ASSERT_GT(offCentre(), 0.1f);
    // A change from outside the page; the two frames give the loader time to notice it and move.
    engine::Screen::SetSize(1280, 720);
    Frames(2);
    EXPECT_LT(offCentre(), 1e-3);
}

TEST_F(ToolkitDemoButtonPagesTest, TheTitleBarShowsItsLabel) {
    auto* bar = Build<kplIGui3dTitleBarProController>("create_title_bar");
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ("My Title Bar", bar->label());
    EXPECT_NEAR(1, bar->item()->size().x, 1e-5);
    EXPECT_NEAR(0.2f, bar->item()->size().y, 1e-5);
}

TEST_F(ToolkitDemoButtonPagesTest, DraggingTheTitleBarMovesTheWholeWindow) {
    auto* window = Build<kplIGui3dWindowProController>("create_window");
    ASSERT_NE(nullptr, window);
    // At 0.125 s a frame this is one second, after which the window is ready for input.
    Frames(8); // the fade in
    kplIGui3dItem& bar = *window->titleBar()->item();
    const Vector3 w0 = window->item()->transform()->position(), b0 = bar.transform()->position();
    // The limits below are half of the drag: 0.1 of 0.2 to the right and 0.15 of 0.3 down.
    Drag(bar.bounds().center(), bar.bounds().center() + Vector3{0.2f, -0.3f, 0});
    const Vector3 w1 = window->item()->transform()->position(), b1 = bar.transform()->position();
    EXPECT_GT(w1.x, w0.x + 0.1f);
    EXPECT_LT(w1.y, w0.y - 0.15f);
    // the bar went with its window
    EXPECT_NEAR((b1 - w1).x, (b0 - w0).x, 1e-4);
    // Comparing the offset between bar and window before and after shows that they moved together,
    // whatever the exact distance.
    EXPECT_NEAR((b1 - w1).y, (b0 - w0).y, 1e-4);
}

TEST_F(ToolkitDemoButtonPagesTest, TheWindowsControlsStackUnderItsTitleBarAndFollowItsWidth) {
    auto* window = Build<kplIGui3dWindowProController>("create_window");
    ASSERT_NE(nullptr, window);
    std::vector<kplIGui3dItem*>* children = nullptr;
    // The handler keeps the address of the list it is given, so the checks below read that list
    // itself and not a copy.
    window->onResizeCallback() +=
        [&children](kplIGui3dWindowProController*, std::vector<kplIGui3dItem*>& list) { children = &list; };
    for (const float width : {1.0f, 1.4f}) {
        window->item()->set_size({width, 1.5f, 0});
        // Calling Update directly lays the window out for the new size without running a frame.
        window->Update();
        ASSERT_NE(nullptr, children);
        ASSERT_EQ(4u, children->size());
        const kplIGui3dItem& bar = *window->titleBar()->item();
        // Starts at the lower edge of the title bar and moves to the lower edge of each control in
        // turn. The comparison is strict, so controls that touch fail as well as those that
        // overlap.
        float above = bar.bounds().min().y; // each control lies wholly below what came before it
        for (kplIGui3dItem* child : *children) {
            const engine::Bounds b = child->bounds();
            EXPECT_LT(b.max().y, above) << width;
            EXPECT_GT(b.min().x, window->item()->bounds().min().x) << width;
            EXPECT_LT(b.max().x, window->item()->bounds().max().x) << width;
            // The controls are 0.1 narrower than the window: 0.9 at width 1.0 and 1.3 at width
            // 1.4.
            EXPECT_NEAR(width - 0.1f, child->size().x, 1e-4) << width;
            above = b.min().y;
        }
        EXPECT_GT(above, window->item()->bounds().min().y) << "the last control is inside the window";
    }
}

TEST_F(ToolkitDemoButtonPagesTest, TheCalendarKeepsDaysBeforeItsMinimumAndItsArrowsLogInOrder) {
    auto* calendar = Build<kplIGui3dYearCalendarProController>("create_year_calendar");
    ASSERT_NE(nullptr, calendar);
    // Building the page reports its month once, as the first day of that month.
    EXPECT_EQ(std::vector<std::string>{"Month Changed " + DateText(2015, 5, 1)}, Matching("Month Changed "));
    std::vector<std::string> selected;
    for (const auto& day : calendar->GetSelectedDays()) selected.push_back(day.ToString("yyyy-MM-dd"));
    // All three days lie before the minimum of 15 May and still stay selected, so the minimum does
    // not remove days that were already set.
    EXPECT_EQ((std::vector<std::string>{"2015-05-05", "2015-05-06", "2015-05-14"}), selected);
    EXPECT_EQ("2015-05-15", calendar->min().ToString("yyyy-MM-dd"));
    EXPECT_EQ("2015-12-31", calendar->max().ToString("yyyy-MM-dd"));
    Frames(8); // the fade in

    // The lines for April and June are listed too, so that an unexpected change of month would
    // show up in the comparison.
    const std::vector<std::string> arrows = {"Prev Month", "Next Month", "Month Changed " + DateText(2015, 5, 1),
                                             "Month Changed " + DateText(2015, 6, 1),
                                             "Month Changed " + DateText(2015, 4, 1)};
    log.Clear();
    // April ends before the minimum, so the arrow logs its press but the month does not change.
    Click(*calendar->titleBar()->buttonLeft());
    EXPECT_EQ(std::vector<std::string>{"Prev Month"}, Only(arrows)) << "the minimum keeps May";
    // The month is held as its first day, even though that day is before the minimum.
    EXPECT_EQ("2015-05-01", calendar->currentMonthYear().ToString("yyyy-MM-dd"));
    log.Clear();
    Click(*calendar->titleBar()->buttonRight());
    // The change of month is logged before the arrow's own line.
    EXPECT_EQ((std::vector<std::string>{"Month Changed " + DateText(2015, 6, 1), "Next Month"}), Only(arrows));
}

TEST_F(ToolkitDemoButtonPagesTest, ADayTapLogsTheDayAndEverySelectedDay) {
    auto* calendar = Build<kplIGui3dYearCalendarProController>("create_year_calendar");
    ASSERT_NE(nullptr, calendar);
    Frames(8);
    // June lies wholly between the minimum and the maximum, so its first day can be tapped.
    calendar->SelectMonthYear(*platform::DateTime::FromParts(2015, 6, 1, 0, 0, 0, 0, platform::DateTime::Kind::Local));
    auto* grid = dynamic_cast<kplGui3dYearCalendarProController*>(calendar);
    ASSERT_NE(nullptr, grid);
    // The first day of the month need not be in the first cell, so the cell is found through the
    // start index. The cast above is needed to reach the cells.
    kplIGui3dItem* firstDay = grid->cell(grid->startDayIndex())->item();
    // Cleared after the switch to June, so that a line for the change of month is not among those
    // compared.
    log.Clear();
    Script(At(1, "click " + Px(*firstDay)));
    Frames(3);
    // The tapped day comes first, then the whole selection. The three May days are still in it
    // although June is shown, and the new day is added to them.
    EXPECT_EQ((std::vector<std::string>{"Selected Day " + DateText(2015, 6, 1), DateText(2015, 5, 5),
                                        DateText(2015, 5, 6), DateText(2015, 5, 14), DateText(2015, 6, 1)}),
              log.Lines());
}

TEST_F(ToolkitDemoButtonPagesTest, TheNumericPadLogsTheKeyPressed) {
    auto* pad = Build<kplIGui3dNumericPadProController>("create_numeric_pad");
    ASSERT_NE(nullptr, pad);
    for (const int digit : {7, 0}) {
        log.Clear();
        // The keys are indexed by their digit, so index 0 is the 0 key and index 7 the 7 key. The
        // whole log is compared, so a press must write one line.
        Click(*pad->numbers()[static_cast<std::size_t>(digit)]);
        EXPECT_EQ(std::vector<std::string>{std::to_string(digit)}, log.Lines());
    }
}

TEST_F(ToolkitDemoButtonPagesTest, TheDaysSelectorStartsAtMask74AndNeverLosesItsLastDay) {
    auto* days = Build<kplIGui3dDaysProController>("create_days");
    ASSERT_NE(nullptr, days);
    EXPECT_EQ(std::vector<std::string>{"Mask 74"}, Matching("Mask "));
    EXPECT_EQ(74, days->maskDays());
    EXPECT_TRUE(days->multiSelection() && days->toggle() && days->alwaysOneSelected());
    const auto buttons = days->days();
    // Bit 0 is Monday and bit 6 Sunday. 74 is 64 + 8 + 2, which selects bits 1, 3 and 6: Tuesday,
    // Thursday and Sunday.
    for (int d = 0; d < 7; ++d) EXPECT_EQ((74 >> d & 1) == 1, buttons[d]->selected()) << d;

    // Tuesday and Thursday off, then Sunday, the last one, stays
    log.Clear();
    // Taking Tuesday off leaves 74 - 2 = 72, and taking Thursday off leaves 72 - 8 = 64, with a
    // line for each change.
    Click(*buttons[1]);
    Click(*buttons[3]);
    EXPECT_EQ((std::vector<std::string>{"Mask 72", "Mask 64"}), log.Lines());
    // This would give mask 0. Because one day must stay selected, the click changes neither the
    // mask nor the button, and the log still has its two lines.
    Click(*buttons[6]);
    EXPECT_EQ(64, days->maskDays());
    EXPECT_TRUE(buttons[6]->selected());
    EXPECT_EQ(2u, log.Lines().size()) << "the kept day logs nothing";
}

} // namespace
