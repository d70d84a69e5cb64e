// The timer event editor on a started GUI system with the real skin, made by the GUI
// system's creator: its parts and captions, digits typed on its pad through the pointer
// (each step's rich-text time compared exactly), the time and days written and set from
// a date, the days kept by alwaysOneSelected, its back and delete buttons and its layout.
#include "tests/toolkit/TimeControlsTestSupport.h"

#include "engine/Color32.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplContrast.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dNumericPadProController.h"
#include "toolkit/core/kplIGui3dTitleBarProController.h"
#include "toolkit/core/kplMathUtility.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/panels/kplIGui3dAppUtility.h"
#include "toolkit/time/kplGui3dEventPro.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace toolkit_test;
using engine::Vector3;

namespace {

// An app whose dictionary puts every caption in brackets.
class BracketsApp final : public kplIGui3dAppUtility {
public:
    float CalculateHeightRow(float) const override { return 0.2f; }
    float CalculateFontSize(engine::Vector2 size, EFontSize, float factor) const override {
        return std::min(size.x, size.y) * 0.2f * factor;
    }
    engine::Vector3 CalculateScale(engine::Vector3, float s) const override { return {s, s, 0}; }
    bool useFX() const override { return false; }
    std::string Translate(const std::string& text) const override { return "[" + text + "]"; }
};

// Fixture for the editor tests: the base class runs the GUI and its clock, and this one adds a
// laid-out editor, taps on the pad and the rich text expected for the lit digit.
class EventEditorTest : public TimeControlsTest {
protected:
    void TearDown() override {
        // The installed app outlives the editor that used it, so it is removed before the base
        // tears the GUI down; otherwise the bracketed captions would reach the tests that follow.
        kplIGui3dAppUtility::Install(nullptr);
        TimeControlsTest::TearDown();
    }
    // An editor over the whole 1.125 x 2 view, laid out.
    kplGui3dEventProController& NewEditor() {
        auto* editor = dynamic_cast<kplGui3dEventProController*>(kpl::Stage::Gui::System::CreateEvent());
        EXPECT_NE(nullptr, editor);
        // Place takes the left edge, the top edge, the width and the height, so a view 1.125 wide
        // and centred on zero starts at -0.5625, with its top at 1.
        Place(*editor->item(), -0.5625f, 1, 1.125f, 2);
        editor->Update();
        return *editor;
    }
    // The pad's buttons are indexed by their digit, so the digit picks the button to tap. The tap
    // goes through the pointer, which also tests that the button can be hit.
    void Type(kplGui3dEventProController& editor, int digit) {
        Click(*editor.numericPad()->numbers()[static_cast<std::size_t>(digit)]->item());
    }
    // Wraps the digit that the next tap would replace. The colour is read from the skin, so the
    // exact text comparisons keep holding if the skin's alert colour changes.
    static std::string C(const std::string& digit) {
        return "<color=#" + kplMathUtility::ColorToHex(engine::Color32(kplGui3dPanelParts::AlertTextColor(Skin()))) +
               ">" + digit + "</color>";
    }
};

} // namespace

TEST_F(EventEditorTest, IsMadeWithItsPartsShowingTheTimeAndDayOfNow) {
    kplIGui3dAppUtility::Install(std::make_shared<BracketsApp>());
    auto& editor = NewEditor();
    EXPECT_EQ("kpl.Stage.Event", editor.item()->name());
    // The title's label() gives the untranslated caption even with the bracket dictionary
    // installed, whereas the days and time captions below are read as they are shown, in brackets.
    EXPECT_EQ("EVENT", editor.titleBar()->label());
    EXPECT_EQ("_titleBar", editor.titleBar()->item()->name());
    EXPECT_EQ(engine::Color::black(), editor.titleBar()->item()->mesh()->color());
    EXPECT_TRUE(editor.titleBar()->buttonLeft()->item()->isActive());
    EXPECT_TRUE(editor.titleBar()->buttonRight()->item()->isActive());
    EXPECT_FALSE(editor.titleBar()->buttonOption()->item()->isActive());
    EXPECT_EQ(Skin().icons()->texture(), editor.titleBar()->buttonLeft()->item()->mesh()->texture());
    // A cell holds the picture's size in x and y and its offset in z and w. All icons share one
    // sheet, so the offset is what tells the delete icon from the others.
    const engine::Vector4 cell = Skin().icons()->Get("delete");
    EXPECT_EQ(engine::Vector2(cell.z, cell.w), editor.titleBar()->buttonRight()->item()->mesh()->textureOffset());
    EXPECT_EQ("[Days]", editor.days()->text()->text());
    EXPECT_EQ("[Time]", editor.timeLabel()->text());
    EXPECT_EQ(Skin().textDisabledColor(), editor.timeLabel()->color());
    EXPECT_TRUE(editor.days()->toggle());
    EXPECT_TRUE(editor.days()->multiSelection());
    EXPECT_TRUE(editor.days()->alwaysOneSelected());
    // Monday is bit 0, so Wednesday is bit 2, which gives 0x04. The day and the 9:41 below come
    // from the fixture's clock, not from the machine's.
    EXPECT_EQ(0x04, editor.maskDays()) << "Wednesday";
    EXPECT_EQ(9, editor.hours());
    EXPECT_EQ(41, editor.minutes());
    EXPECT_EQ(C("0") + "9 : 41", editor.timeText()->text());
    EXPECT_FLOAT_EQ(Skin().titelBarHeight(), editor.titleBarSizeY());
}

TEST_F(EventEditorTest, DigitsTypedOnThePadMoveThroughTheFourPositions) {
    // One tap and the whole time text expected after it, including which digit is lit. A refused
    // digit shows the same text as before the tap.
    struct Step {
        int digit;
        std::string shown;
    };
    // Both cases start at 08 : 45. In the first, 3 is refused as a leading hour digit; 2 is taken
    // and turns the 8 into 3, as 28 is past 23; 4 is refused because 24 is no hour; 3 is taken and
    // lights the first minute digit. In the second, 1, 9, 5 and 9 give 18 : 45, 19 : 45, 19 : 55
    // and 19 : 59, after which entry wraps round to the first hour digit.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int endHours, endMinutes;
    } cases[] = {
        {"the first hour digit takes 0 to 2",
         {{3, C("0") + "8 : 45"},
          {2, "2" + C("3") + " : 45"},
          {4, "2" + C("3") + " : 45"},
          {3, "23 : " + C("4") + "5"}},
         23,
         45},
        {"a whole time",
         {{1, "1" + C("8") + " : 45"}, {9, "19 : " + C("4") + "5"}, {5, "19 : 5" + C("5")}, {9, C("1") + "9 : 59"}},
         19,
         59},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& editor = NewEditor();
        editor.set_hours(8);
        editor.set_minutes(45);
        for (const Step& s : c.steps) {
            Type(editor, s.digit);
            EXPECT_EQ(s.shown, editor.timeText()->text()) << "after " << s.digit;
        }
        EXPECT_EQ(c.endHours, editor.hours());
        EXPECT_EQ(c.endMinutes, editor.minutes());
        // The next case puts its editor over the same view, so this one is destroyed and a frame
        // is run first; two pads in one place would compete for the taps.
        editor.item()->gameObject()->Destroy();
        Frames(1);
    }
}

TEST_F(EventEditorTest, TheTimeAndDaysWrittenOrTakenFromADate) {
    auto& editor = NewEditor();
    // Values past the end are clamped, not wrapped: 24 becomes 23 and not 0, and 60 minutes become
    // 59 without touching the hour.
    editor.set_hours(24);
    EXPECT_EQ(23, editor.hours());
    editor.set_minutes(60);
    EXPECT_EQ(59, editor.minutes());

    editor.SetDateTime(Local(2024, 5, 19, 6, 5)); // a Sunday
    EXPECT_EQ(64, editor.maskDays());
    // The editor's mask and that of its days strip must agree after a date is set; Sunday is bit
    // 6, which is 64 or 0x40.
    EXPECT_EQ(0x40, editor.days()->maskDays());
    EXPECT_EQ(C("0") + "6 : 05", editor.timeText()->text());

    // at 00:00 already, a midnight date changes the days only
    editor.set_hours(0);
    editor.set_minutes(0);
    // Typing 0 over the first 0 of 00 : 00 leaves the time alone but moves entry to the second
    // hour digit. If SetDateTime restarted entry for an unchanged time, the position would fall
    // back to 1.
    Type(editor, 0);
    ASSERT_EQ(2, editor.editPosition());
    editor.SetDateTime(Local(2024, 5, 20)); // a Monday
    EXPECT_EQ(1, editor.maskDays());
    EXPECT_EQ(2, editor.editPosition());
    EXPECT_EQ("0" + C("0") + " : 00", editor.timeText()->text());

    // the enabled bit never reaches the days
    editor.set_maskDays(0x9F);
    EXPECT_EQ(31, editor.maskDays());

    // a tap cannot clear the only chosen day, writing can
    editor.set_maskDays(0x02);
    // Index 1 is Tuesday, the day of mask 0x02, so this tap tries to clear the last chosen day.
    Click(*editor.days()->days()[1]->item());
    EXPECT_EQ(0x02, editor.maskDays());
    EXPECT_TRUE(editor.days()->days()[1]->selected());
    editor.set_maskDays(0);
    EXPECT_EQ(0, editor.maskDays());

    // shown again, entry starts at the first hour digit
    Type(editor, 2);
    // The digit just typed has moved entry past the first position, so finding position 1
    // afterwards shows that hiding and showing the item restarts it.
    editor.item()->set_isActive(false);
    editor.item()->set_isActive(true);
    EXPECT_EQ(1, editor.editPosition());
}

TEST_F(EventEditorTest, BackAndDeleteOnlyReport) {
    auto& editor = NewEditor();
    editor.set_maskDays(0x11);
    editor.set_hours(7);
    editor.set_minutes(30);
    std::vector<std::string> heard;
    // Comparing the sender with the editor makes a wrong sender appear as "?" in the list, so one
    // comparison checks the callbacks, their order and their sender.
    editor.onBackCallback() += [&](kplIGui3dEventProController* e) { heard.push_back(e == &editor ? "back" : "?"); };
    editor.onDeleteCallback() +=
        [&](kplIGui3dEventProController* e) { heard.push_back(e == &editor ? "delete" : "?"); };
    Click({editor.titleBar()->buttonLeft()->item(), editor.titleBar()->buttonRight()->item()});
    EXPECT_EQ((std::vector<std::string>{"back", "delete"}), heard);
    EXPECT_TRUE(editor.item()->isActive());
    EXPECT_EQ(0x11, editor.maskDays());
    EXPECT_EQ(7, editor.hours());
    EXPECT_EQ(30, editor.minutes());
    // the buttons at rest show the icon sheet in the default icon colour
    EXPECT_EQ(Skin().tavDefaultIconColor(), editor.titleBar()->buttonRight()->item()->mesh()->color());
    EXPECT_EQ(Skin().icons()->texture(), editor.titleBar()->buttonRight()->item()->mesh()->texture());

    // without handlers a tap does nothing
    editor.onBackCallback() = kplGui3dEventProControllerEvent{};
    Click(*editor.titleBar()->buttonLeft()->item());
    EXPECT_EQ(2u, heard.size());
}

TEST_F(EventEditorTest, LayoutFromTheTopLeavesOneBarHeightFreeAndGivesThePadTheLowerPart) {
    auto& editor = NewEditor();
    const float w = 1.125f, h = 2, t = 0.25f;
    // NewEditor has already laid the editor out with the skin's bar height, so the new height
    // needs another Update to reach the parts.
    editor.set_titleBarSizeY(t);
    editor.Update();
    EXPECT_EQ(Vector3(w, t, 0), editor.titleBar()->item()->size());
    EXPECT_EQ(Vector3(0, 0, -0.001f), editor.titleBar()->item()->transform()->localPosition());
    EXPECT_EQ(Vector3(w, 0.2f, 0), editor.days()->item()->size());
    // Positions run down from the top-left corner. With t = 0.25 the bar ends at -0.25 and the
    // strip starts at -0.5, which leaves one bar height between them.
    EXPECT_EQ(Vector3(0, -2 * t, -0.001f), editor.days()->item()->transform()->localPosition());
    EXPECT_NEAR(0.13333334f, editor.days()->text()->offset().y, 1e-7f);
    EXPECT_EQ(Vector3(w, 0.4f * h, 0), editor.numericPad()->item()->size());
    EXPECT_EQ(Vector3(0, -0.6f * h, -0.001f), editor.numericPad()->item()->transform()->localPosition());
    // The height left between the strip and the pad: the strip ends 0.7 below the top and the pad
    // starts at 1.2, so g is 0.5. The caption sits 0.8 of g above the pad's top, at -0.8, and the
    // time 0.6 of g above it, at -0.9.
    const float g = 0.6f * h - (0.2f + 2 * t);
    EXPECT_NEAR(0.8f * g - 0.6f * h, editor.timeLabel()->offset().y, 1e-6f);
    EXPECT_NEAR(0.6f * g - 0.6f * h, editor.timeText()->offset().y, 1e-6f);
    EXPECT_EQ(Vector3(w, h, 0), editor.timeText()->containerSize());
}
