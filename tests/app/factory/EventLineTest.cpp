// The week-timer panel's event line made by the widget factory: the time and day letters,
// the mode and enable callbacks, the layout of the switch and the mode drop-down, taps on
// its parts, and the twelve device-row kinds it embeds: their value texts, their editors
// on the veil or the colour pop-up, and a line destroyed while an editor is open.
#include "tests/app/factory/WeekTimerTestSupport.h"

#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "platform/Culture.h"
#include "scene/SceneGraph.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dDropDownProController.h"
#include "toolkit/core/kplIGui3dLineBorderProController.h"
#include "toolkit/core/kplIGui3dSliderProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/entry/kplIGui3dTavRGBProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowLockProController.h"
#include "widgets/rows/kplIGui3dTavRowPulseProController.h"
#include "widgets/rows/kplIGui3dTavRowRemoteScenarioProController.h"
#include "widgets/rows/kplIGui3dTavRowScenarioProController.h"
#include "widgets/rows/kplIGui3dTavRowSwitchProController.h"
#include "widgets/values/kplGui3dTavRowShutterPro.h"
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

using namespace weektimer_test;
using engine::Vector3;

namespace {

// Counts of the line's four callbacks.
struct Raised {
    int editTime = 0, editValue = 0, state = 0, mode = 0;
    // The handlers capture this object's address, so it must stay in place for as long as the line
    // can still raise a callback.
    void Attach(kplIGui3dTavEventSummaryProController& line) {
        line.onEditTimeCallback() += [this](kplIGui3dTavEventSummaryProController*) { ++editTime; };
        line.onEditValueCallback() += [this](kplIGui3dTavEventSummaryProController*) { ++editValue; };
        line.onStateCallback() += [this](kplIGui3dTavEventSummaryProController*) { ++state; };
        line.onModeCallback() += [this](kplIGui3dTavEventSummaryProController*) { ++mode; };
    }
    // Comparing the sum lets a test prove that no other callback came along with the expected one.
    int total() const { return editTime + editValue + state + mode; }
};

std::string TimeText(const kplGui3dTavEventSummaryProController& line) { return line.timeBox()->text()->text(); }

// The search resumes one character after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa". The tags counted here cannot overlap.
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class EventLineTest : public WeekTimerTest {
protected:
    void TearDown() override {
        // The locale is a static setting that outlives the line, so a test that changed it, or
        // failed halfway through its locales, would otherwise pass it on to the next one.
        kplGui3dMeshText::set_locale("en-US");
        WeekTimerTest::TearDown();
    }
    // A point of the veil above the copy.
    static Vector3 VeilPoint(const kplGui3dTavEventSummaryProController& line) {
        // The point lies 0.1 below the veil's top edge, at half its width. The copy sits in the
        // middle of the veil, so a tap here misses it and closes the editor. An editor must be
        // open, because the overlay is read without a null check.
        const engine::Bounds b = line.editOverlay()->item()->bounds();
        return {b.center().x, b.max().y - 0.1f, b.center().z};
    }
    kplIGui3dTavRowSwitchProController* NewSwitch(bool on) {
        auto* row = vnFactory::CreateSwitch("Hall light").get();
        row->baseItemRow()->set_label("Hall light");
        row->SetValue(on);
        return row;
    }
};

} // namespace

// The counters are attached before the first write, so the zero total at the end of the first half
// covers the clamped writes as well as the repeated ones. Setting the time from code is not an
// edit and raises nothing.
TEST_F(EventLineTest, TimeIsHeldToTheClockAndValuesAlreadyHeldRaiseNothing) {
    auto& line = NewLine();
    Raised raised;
    raised.Attach(line);
    struct Case {
        int hours, minutes;
        const char* shown;
    };
    // Hours and minutes are held to their ranges separately, with no carry: 24 and 60 become 23
    // and 59, not a time after midnight. Both numbers are padded to two digits.
    for (const Case& c :
         {Case{7, 5, "07 : 05"}, Case{24, 60, "23 : 59"}, Case{99, 75, "23 : 59"}, Case{0, 0, "00 : 00"}}) {
        line.set_hours(c.hours);
        line.set_minutes(c.minutes);
        EXPECT_EQ(TimeText(line), c.shown) << c.hours << ":" << c.minutes;
    }
    // The last case left the time at 00 : 00, so these calls write what the line already holds.
    line.set_hours(0);
    line.set_minutes(0);
    line.set_maskDays(0);
    line.set_disable(false);
    EXPECT_EQ(raised.total(), 0);

    // The first call changes the state and raises the callback. The second finds it already set,
    // so the count stays at 1. The switch shows the opposite of the disable flag.
    line.set_disable(true);
    line.set_disable(true);
    EXPECT_EQ(raised.state, 1);
    EXPECT_FALSE(line.enableSwitch()->selected()) << "the switch shows off";
    EXPECT_EQ(raised.total(), 1);
}

TEST_F(EventLineTest, DayLettersHighlightTheMaskMondayFirstInEveryLocale) {
    struct Case {
        const char* locale;
        const char* letters; // Monday to Sunday
    };
    for (const Case& c : {Case{"en-US", "MTWTFSS"}, Case{"zh-CN", "一二三四五六日"}, Case{"he-IL", "בגדהושא"}}) {
        // The locale is set before the line is made and its letters are written, so each case
        // reads a text built wholly in its own language.
        kplGui3dMeshText::set_locale(c.locale);
        auto& line = NewLine();
        // With no day selected the text carries no colour tags, so what remains after dropping the
        // spaces is just the seven letters.
        line.set_maskDays(0);
        const std::string plain = line.daysText()->text();
        EXPECT_EQ(Count(plain, "<color="), 0u) << c.locale;
        std::string letters;
        // Dropping spaces byte by byte is sound for the Chinese and Hebrew letters too, since no
        // byte of a multi-byte UTF-8 character equals a space.
        for (char ch : plain)
            if (ch != ' ') letters += ch;
        EXPECT_EQ(letters, c.letters) << c.locale;
    }
    kplGui3dMeshText::set_locale("en-US");
    auto& line = NewLine();
    // 0x7F sets bits 0 to 6, one for each day, so every letter gets its own tag.
    line.set_maskDays(0x7F);
    EXPECT_EQ(Count(line.daysText()->text(), "<color="), 7u);
    // Bit 0 is Monday, so 0x04 (bit 2) is Wednesday and only the W is coloured. Bit 7 matches no
    // letter but stays in the stored mask, which reads back as 0x84.
    line.set_maskDays(0x80 | 0x04);
    const std::string one = line.daysText()->text();
    EXPECT_EQ(Count(one, "<color="), 1u) << "bit 7 is not a day";
    EXPECT_NE(one.find(">W</color>"), std::string::npos) << one;
    EXPECT_EQ(line.maskDays(), 0x84) << "the higher bits are kept";
}

TEST_F(EventLineTest, ChoosingAnotherModeResetsTheTimeThenRaisesTheModeCallback) {
    auto& line = NewLine();
    line.set_hours(6);
    line.set_minutes(30);
    Raised raised;
    raised.Attach(line);
    // A new line already has mode 0. Choosing it again must not touch the time, or opening the
    // drop-down and picking the same item would lose 06 : 30.
    line.set_mode(0);
    EXPECT_EQ(raised.mode, 0) << "the item already selected";
    EXPECT_EQ(TimeText(line), "06 : 30");

    for (std::uint8_t sun = 1; sun <= 4; ++sun) {
        // The hour is set again on each pass so that the reset to 00 : 00 has something to clear.
        // Each change raises once, which is why the count equals the mode number.
        line.set_hours(6);
        line.set_mode(sun);
        EXPECT_EQ(line.mode(), sun);
        EXPECT_EQ(TimeText(line), "00 : 00") << int(sun);
        EXPECT_EQ(raised.mode, sun);
    }
    // the clock item: now plus 2 minutes on the fake clock
    line.set_mode(0);
    // The fake clock stands at 09:41, and two minutes more give 09 : 43. The clock item thus fills
    // in a time of its own where the other four modes leave zero.
    EXPECT_EQ(TimeText(line), "09 : 43");
    EXPECT_EQ(line.hours(), 9);
    EXPECT_EQ(line.minutes(), 43);
    // Four changes in the loop and this one make five.
    EXPECT_EQ(raised.mode, 5);
    // The time was rewritten on every mode change, yet that counts as part of the mode change and
    // not as a time edit.
    EXPECT_EQ(raised.state + raised.editTime + raised.editValue, 0);
}

TEST_F(EventLineTest, TheModeDropDownTakesASquareLeftOfAHalvedSwitch) {
    auto& line = NewLine();
    const float W = line.item()->size().x, H = line.item()->size().y;
    kplIGui3dItem& sw = *line.enableSwitch()->item();
    kplIGui3dItem& modes = *line.modeSelector()->item();
    // Positions and sizes are shares of the line's width W. The switch starts at 0.7 W and is 0.3
    // W wide, so it ends at the line's right edge.
    EXPECT_NEAR(sw.size().x, 0.3f * W, 1e-5f);
    EXPECT_NEAR(sw.transform()->localPosition().x, 0.7f * W, 1e-5f);
    EXPECT_FALSE(modes.isActive());

    line.set_isModeEnable(true);
    // Halving the switch keeps its right end in place: 0.85 W + 0.15 W is still W. The room gained
    // on its left goes to the drop-down.
    EXPECT_NEAR(sw.size().x, 0.15f * W, 1e-5f);
    EXPECT_NEAR(sw.transform()->localPosition().x, 0.85f * W, 1e-5f);
    EXPECT_TRUE(modes.isActive());
    EXPECT_NEAR(modes.size().x, 0.075f * W, 1e-5f);
    EXPECT_NEAR(modes.size().y, 0.075f * W, 1e-5f);
    // This comes to 0.775 W, so the square of 0.075 W ends at 0.85 W, exactly where the halved
    // switch begins.
    EXPECT_NEAR(modes.transform()->localPosition().x, W - 0.075f * W - 0.15f * W, 1e-5f);
    // Local y runs downwards from the line's top as negative values. Half of the height left over
    // by the square centres it vertically.
    EXPECT_NEAR(modes.transform()->localPosition().y, -(H - 0.075f * W) / 2, 1e-5f);

    kplIGui3dItem& box = *line.timeBox()->item();
    // The time box begins at 0.3 W, the width of the cell, and ends at 0.5 W. Turning the mode
    // drop-down on leaves both where they are.
    EXPECT_NEAR(box.transform()->localPosition().x, 0.3f * W, 1e-5f);
    EXPECT_NEAR(box.size().x, 0.2f * W, 1e-5f);
    EXPECT_NEAR(line.cell()->item()->size().x, 0.3f * W, 1e-5f);
}

TEST_F(EventLineTest, TapsOnTheTimeAndLettersEditTheTimeAndTheSwitchOnlyToggles) {
    auto& line = NewLine();
    line.set_maskDays(1);
    Raised raised;
    raised.Attach(line);
    Tap(*line.timeBox()->item());
    EXPECT_EQ(raised.editTime, 1);
    const engine::Bounds b = line.item()->bounds();
    // 0.6 W falls between the end of the time box at 0.5 W and the start of the switch at 0.7 W,
    // so only the letters can take this tap.
    TapAt({b.min().x + 0.6f * b.size().x, b.center().y, b.center().z}); // the letters
    EXPECT_EQ(raised.editTime, 2);

    // Two taps go there and back, so both directions are seen to raise the state callback once
    // each.
    Tap(*line.enableSwitch()->item());
    EXPECT_TRUE(line.disable());
    EXPECT_EQ(raised.state, 1);
    Tap(*line.enableSwitch()->item());
    EXPECT_FALSE(line.disable());
    EXPECT_EQ(raised.state, 2);
    EXPECT_EQ(raised.editTime, 2) << "the switch's taps are its own";
    EXPECT_EQ(raised.editValue + raised.mode, 0);
}

// ---- embedded device rows

TEST_F(EventLineTest, EachKindGivesItsValueTextAndOpensItsEditorOrNone) {
    // Veil means an overlay that holds a copy of the row, and PopUp the colour picker's own
    // window. None covers rows whose value is fixed and the tuner, which is edited in place.
    enum class Editor { None, Veil, PopUp };
    struct Kind {
        const char* name;
        std::function<void(kplIGui3dTavEventSummaryProController&)> embed;
        const char* value;
        Editor editor;
    };
    // Italian writes the decimal separator as a comma. Expecting "21.5" below shows that the value
    // texts do not follow the user's culture. The scope lasts for the whole test.
    const platform::CultureScope italian(platform::Culture::GetOr("it-IT"));
    const Kind kinds[] = {
        {"switch", [this](auto& l) { l.AddComponent(NewSwitch(true)); }, "1", Editor::Veil},
        {"chronothermostat",
         [](auto& l) {
             auto* r = vnFactory::CreateChronotermostatRow("c").get();
             r->SetValue(true);
             l.AddComponent(r);
         },
         "1", Editor::Veil},
        {"recorded scenario", [](auto& l) { l.AddComponent(vnFactory::CreateRemoteScenario("r").get()); }, "1",
         Editor::None},
        {"colour light",
         [](auto& l) {
             // Opaque red gives the decimal text of 0xFF0000FF, which is 255 x 16777216 + 255 =
             // 4278190335.
             auto* r = vnFactory::CreateRGBRow("rgb").get();
             r->setColor(engine::Color32(255, 0, 0, 255), true);
             l.AddComponent(r, {}, "Colour");
         },
         "4278190335", Editor::PopUp},
        {"lock",
         [](auto& l) {
             auto* r = vnFactory::CreateLock("l").get();
             r->SetValue(true);
             l.AddComponent(r);
         },
         "1", Editor::Veil},
        {"pulse", [](auto& l) { l.AddComponent(vnFactory::CreatePulse("p").get()); }, "1", Editor::None},
        {"drop-down",
         [](auto& l) {
             auto* r = vnFactory::CreateDropDown("d").get();
             r->AddItem("Eco");
             r->AddItem("Comfort");
             // With -1 no item is selected although the list has two, and the value text passes
             // that on unchanged.
             r->set_selectedItem(-1);
             l.AddComponent(r);
         },
         "-1", Editor::Veil},
        {"scenario", [](auto& l) { l.AddComponent(vnFactory::CreateScenario("s").get()); }, "1", Editor::None},
        {"seeker",
         [](auto& l) {
             auto* r = vnFactory::CreateSeeker("k").get();
             r->SetValue(kpl::Ruvo::SceneGraph::ESeekerValue::NextStop);
             l.AddComponent(r);
         },
         "4", Editor::Veil},
        {"shutter",
         [](auto& l) {
             // a shutter that never had a state
             auto* obj = engine::SceneObject::Create("bare");
             obj->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
             obj->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0});
             // A shutter without a state gives "-1", the same text as a drop-down with nothing
             // selected.
             l.AddComponent(&obj->AddComponent<kplGui3dTavRowShutterPro>()->controller());
         },
         "-1", Editor::Veil},
        {"slider",
         [](auto& l) {
             auto* r = vnFactory::CreateSlider("sl").get();
             // The range, step and digits are set before the value. 21.5 is 43 steps of 0.5 and
             // needs one decimal digit, so it comes back as given.
             r->set_max(100);
             r->set_step(0.5f);
             r->set_digits(1);
             r->SetValue(21.5f);
             l.AddComponent(r);
         },
         "21.5", Editor::Veil},
        {"tuner",
         [](auto& l) {
             auto* r = vnFactory::CreateTuner("t", 5, 30, 0.5f, 1, "C").get();
             r->SetValue(21.5);
             l.AddComponent(r);
         },
         "21.5", Editor::None},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        auto& line = NewLine();
        Raised raised;
        // Attached before the row is embedded, so a callback raised by the embedding itself would
        // upset the counts below.
        raised.Attach(line);
        k.embed(line);
        ASSERT_NE(line.embedded(), nullptr);
        EXPECT_EQ(line.GetValue(), k.value);
        // The line moves the row under its cell instead of showing a picture of it, so the row's
        // own scene object is what the cell displays.
        EXPECT_EQ(line.embedded()->item()->transform()->parent(), line.cell()->item()->transform());
        Tap(*line.cell()->item());
        EXPECT_EQ(line.editOverlay() != nullptr, k.editor == Editor::Veil);
        EXPECT_EQ(line.colourPopUp() != nullptr, k.editor == Editor::PopUp);
        if (k.editor == Editor::Veil) {
            // Stops here if no editor opened, before the veil is used to find the point to tap.
            ASSERT_NE(line.editCopy(), nullptr);
            // closing the editor without a change still raises the edit event once
            TapAt(VeilPoint(line));
            EXPECT_EQ(line.editOverlay(), nullptr);
            EXPECT_EQ(raised.editValue, 1);
            EXPECT_EQ(line.GetValue(), k.value);
        } else if (k.editor == Editor::PopUp) {
            line.colourPopUp()->ClosePopUp(false);
            Frames(2);
            EXPECT_EQ(line.colourPopUp(), nullptr);
            EXPECT_EQ(raised.editValue, 1);
        } else if (std::string(k.name) != "tuner") { // the live tuner takes the tap itself
            EXPECT_EQ(raised.editValue, 0);
        }
        EXPECT_EQ(raised.editTime, 0) << "a tap on the cell is not a time edit";
        // The line goes away before the next kind makes its own, so two lines never compete for a
        // tap. It also goes before the counters, whose address its handlers hold.
        line.item()->gameObject()->Destroy();
        Frames(1);
    }
}

TEST_F(EventLineTest, TurningTheSwitchCopyOffReachesTheRowOnlyWhenTheVeilCloses) {
    auto& line = NewLine();
    Raised raised;
    raised.Attach(line);
    kplIGui3dTavRowSwitchProController* row = NewSwitch(true);
    line.AddComponent(row);
    Tap(*line.cell()->item());
    auto* copy = dynamic_cast<kplIGui3dTavRowSwitchProController*>(line.editCopy());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->GetValue());
    // The copy is drawn in the summary style with the timer background, so it is set up for the
    // editor and is not a plain second switch.
    EXPECT_EQ(copy->item()->eVisualStyle(), EStyle::SummaryStyle);
    EXPECT_TRUE(copy->baseItemRow()->withTimerBackground());
    Tap(*copy->component()->item());
    EXPECT_FALSE(copy->GetValue());
    // The tap on the copy reaches the embedded row and the line's value text at once. Only the
    // edit event waits until the veil closes.
    EXPECT_FALSE(row->GetValue());
    EXPECT_EQ(line.GetValue(), "0");
    EXPECT_EQ(raised.editValue, 0) << "not before the veil closes";
    TapAt(VeilPoint(line));
    EXPECT_EQ(raised.editValue, 1);
    EXPECT_EQ(line.GetValue(), "0");
    EXPECT_FALSE(row->GetValue());
}

TEST_F(EventLineTest, ASwitchRowWithoutIconsStillOpensItsEditor) {
    auto& line = NewLine();
    kplIGui3dTavRowSwitchProController* row = NewSwitch(false);
    // Clears both icons, so the editor has to build its copy from a row that has none to hand
    // over.
    row->SetIcon(std::nullopt, std::nullopt);
    line.AddComponent(row);
    Tap(*line.cell()->item());
    EXPECT_NE(line.editCopy(), nullptr);
}

TEST_F(EventLineTest, DraggingTheSliderCopyChangesNothingUntilItIsReleased) {
    auto& line = NewLine();
    auto* row = vnFactory::CreateSlider("Dimmer").get();
    row->baseItemRow()->set_label("Dimmer");
    row->set_max(100);
    row->SetValue(20);
    line.AddComponent(row);
    Tap(*line.cell()->item());
    auto* copy = dynamic_cast<kplGui3dTavRowSliderProController*>(line.editCopy());
    ASSERT_NE(copy, nullptr);
    // The copy starts from the row's value and range. With another maximum the same knob position
    // would stand for a different value.
    EXPECT_FLOAT_EQ(copy->value(), 20);
    EXPECT_FLOAT_EQ(copy->max(), 100);
    // the copy is its slider alone, over the whole of its (wide) cell
    EXPECT_FALSE(copy->sliderValue()->item()->isActive());
    const Vector3 cell = copy->item()->size(), track = copy->slider()->item()->size();
    // The full-size track is checked for a cell at least 1.25 times as wide as it is high, so the
    // test first makes sure that it has one.
    ASSERT_GE(cell.x, 1.25f * cell.y);
    EXPECT_NEAR(track.x, cell.x, 1e-4f);
    EXPECT_NEAR(track.y, cell.y, 1e-4f);
    kplIGui3dItem& handle = *copy->slider()->handler()->item();
    // The knob's centre is read once, before the drag. Later points are offsets from it, since the
    // knob itself moves along.
    const Vector3 p = handle.bounds().center();
    Frames(1);
    // The button goes down and the pointer moves right in two steps of 0.1, with no release, so
    // the checks that follow see a drag still under way.
    Script(At() + " mouse down 0 " + Px(p) + "\n" + At(3) + " mouse move " + Px(Vector3{p.x + 0.1f, p.y, p.z}) + "\n" +
           At(5) + " mouse move " + Px(Vector3{p.x + 0.2f, p.y, p.z}) + "\n");
    Frames(5);
    EXPECT_FLOAT_EQ(row->value(), 20);
    EXPECT_EQ(line.GetValue(), "20");
    EXPECT_GT(copy->value(), 20) << "the copy follows the knob";
    // The release is at the last dragged point, so it adds no movement of its own and only commits
    // the value.
    Script(At() + " mouse up 0 " + Px(Vector3{p.x + 0.2f, p.y, p.z}) + "\n");
    Frames(3);
    EXPECT_GT(row->value(), 20);
    // The value reached depends on the geometry of the track, so the expected text is formatted
    // from the row's value instead of being written out.
    EXPECT_EQ(line.GetValue(), kplGui3dTavEmbeddedRows::FloatText(row->value()));
}

TEST_F(EventLineTest, TheLiveTunerRaisesTheEditEventOnEveryChange) {
    auto& line = NewLine();
    Raised raised;
    raised.Attach(line);
    auto* tuner =
        dynamic_cast<kplGui3dTavRowTunerProController*>(vnFactory::CreateTuner("Heating", 5, 30, 0.5f, 1, "C").get());
    tuner->SetValue(21.5);
    line.AddComponent(tuner);
    EXPECT_FALSE(line.cell()->item()->isInteractive()) << "the taps go through to the tuner";
    // One step of 0.5 takes 21.5 to 22, and the text drops the empty decimal.
    Tap(*tuner->buttonRight()->item());
    EXPECT_EQ(line.GetValue(), "22");
    EXPECT_EQ(raised.editValue, 1);
    // Two steps back go through 21.5 to 21. Each tap is an edit of its own, which brings the total
    // to three without any editor to close.
    Tap(*tuner->buttonLeft()->item());
    Tap(*tuner->buttonLeft()->item());
    EXPECT_EQ(line.GetValue(), "21");
    EXPECT_EQ(raised.editValue, 3);
    EXPECT_EQ(line.editOverlay(), nullptr);
}

TEST_F(EventLineTest, TheColourTextFollowsEveryChangeAndOnlyTheCloseRaises) {
    auto& line = NewLine();
    Raised raised;
    raised.Attach(line);
    auto* rgb = vnFactory::CreateRGBRow("Lamp").get();
    rgb->setColor(engine::Color32(255, 0, 0, 255), true);
    // The last argument becomes the title of the colour pop-up, as checked below.
    line.AddComponent(rgb, {engine::Color32(0, 0, 255, 255)}, "Lamp");
    EXPECT_EQ(line.GetValue(), "4278190335");
    Tap(*line.cell()->item());
    kplIGui3dTavRGBProController* picker = line.colourPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(line.colourPopUp()->title(), "Lamp");
    // Calls the picker's change callback directly with opaque green, as if the user had picked it,
    // so the test does not depend on where the colours lie in the picker.
    picker->onColorChangeCallback()(picker, engine::Color(0, 1, 0, 1));
    EXPECT_EQ(line.GetValue(), kplGui3dTavEmbeddedRows::ColorText(rgb->GetColor()));
    // The comparison above would also hold if neither the row nor the text had changed. This one
    // proves that the red is gone.
    EXPECT_NE(line.GetValue(), "4278190335");
    EXPECT_EQ(raised.editValue, 0);
    line.colourPopUp()->ClosePopUp(false);
    Frames(2);
    EXPECT_EQ(raised.editValue, 1);
    EXPECT_EQ(line.colourPicker(), nullptr);
}

TEST_F(EventLineTest, TheDropDownShowsIconsOnlyAndItsCopyNamesAndFollowsTheEnableState) {
    auto& line = NewLine();
    auto* row = vnFactory::CreateDropDown("Mode").get();
    row->AddItem("Eco");
    row->AddItem("Comfort");
    row->set_selectedItem(1);
    // The line is disabled while it has no row yet, so the embedding must hand the current state
    // on. Later changes alone would leave the row enabled.
    line.set_disable(true); // before the embedding
    line.AddComponent(row);
    EXPECT_EQ(line.GetValue(), "1");
    // Embedding empties the item names but keeps the items and the selection, so the index in the
    // value text still means the same item.
    EXPECT_EQ(row->GetItem(0)->name, "");
    EXPECT_EQ(row->GetItem(1)->name, "");
    EXPECT_EQ(row->selectedItem(), 1);
    EXPECT_TRUE(row->IsDisable());

    // The list holds real changes in both directions and one repeated value, so a write that
    // changes nothing must also leave the row in step.
    for (bool disabled : {false, true, true, false, true}) {
        line.set_disable(disabled);
        EXPECT_EQ(row->IsDisable(), disabled);
    }
    // The loop ends disabled, so this tap enables. It goes through the switch and not the setter,
    // and the row has to follow on that path as well.
    Tap(*line.enableSwitch()->item()); // the user's toggle: enabled again
    EXPECT_FALSE(line.disable());
    EXPECT_FALSE(row->IsDisable());

    Tap(*line.cell()->item());
    auto* copy = dynamic_cast<kplIGui3dTavRowDropDownProController*>(line.editCopy());
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->countItems(), 2);
    // The names were cleared on the embedded row, so the copy must get them from what the line
    // kept.
    EXPECT_EQ(copy->GetItem(0)->name, "Eco");
    EXPECT_EQ(copy->GetItem(1)->name, "Comfort");
    EXPECT_EQ(copy->selectedItem(), 1);
    // A choice in the copy reaches the row and the value text immediately, with the veil still
    // open.
    copy->set_selectedItem(0);
    EXPECT_EQ(row->selectedItem(), 0);
    EXPECT_EQ(line.GetValue(), "0");
}

TEST_F(EventLineTest, ARotationWithAnEditorOpenCentresTheCopyAgainAndKeepsTheRowInert) {
    auto& line = NewLine();
    kplIGui3dTavRowSwitchProController* row = NewSwitch(true);
    line.AddComponent(row);
    Tap(*line.cell()->item());
    ASSERT_NE(line.editCopy(), nullptr);

    // The app area keeps its height of 2 and grows to about 3.56 wide, as on a 1920 x 1080 screen.
    vnScreen::SetAppWidth(2.f * 1920 / 1080, false);
    vnScreen::SetAppHeight(2, false);
    // The screen-change handlers are called by hand, first the row's, then the line's and last the
    // copy's.
    for (kplIGui3dItem* item : {row->item(), line.item(), line.editCopy()->item()})
        item->onScreenChangedCallback()(1920, 1080);
    kplIGui3dItem& veil = *line.editOverlay()->item();
    kplIGui3dItem& copy = *line.editCopy()->item();
    EXPECT_NEAR(veil.size().x, vnScreen::AppWidth(), 1e-4f);
    // The copy takes the veil's new width and stays two rows high. A copy still laid out for the
    // old screen would fail these checks.
    EXPECT_NEAR(copy.size().x, veil.size().x, 1e-4f);
    EXPECT_NEAR(copy.size().y, 2 * RowH(), 1e-4f);
    EXPECT_NEAR(copy.bounds().center().x, veil.bounds().center().x, 1e-3f);
    EXPECT_NEAR(copy.bounds().center().y, veil.bounds().center().y, 1e-3f);
    // The row's own handling of the new screen must not make its switch interactive again, or it
    // would take the taps that open the editor.
    EXPECT_FALSE(row->component()->item()->isInteractive()) << "the embedded row stays inert";
}

TEST_F(EventLineTest, DestroyingTheLineTakesItsOpenEditorAndPopUpAlong) {
    auto& a = NewLine();
    a.AddComponent(NewSwitch(true));
    Tap(*a.cell()->item());
    ASSERT_NE(a.editOverlay(), nullptr);
    // A handle reads as null once its object is destroyed, whereas a plain pointer could not be
    // tested after that. It is taken while the editor is still open.
    const engine::Handle<engine::SceneObject> veil(a.editOverlay()->item()->gameObject());
    a.item()->gameObject()->Destroy();
    Frames(2);
    EXPECT_EQ(veil.get(), nullptr);

    auto& b = NewLine();
    b.AddComponent(vnFactory::CreateRGBRow("Lamp").get(), {}, "Lamp");
    Tap(*b.cell()->item());
    ASSERT_NE(b.colourPopUp(), nullptr);
    // The pop-up gets the same check as the veil, since the line holds it separately and must
    // release it by itself.
    const engine::Handle<engine::SceneObject> popUp(b.colourPopUp()->item()->gameObject());
    b.item()->gameObject()->Destroy();
    Frames(2);
    EXPECT_EQ(popUp.get(), nullptr);
}
