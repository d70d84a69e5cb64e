// The Pro text field on a started GUI system, typed into through scripted desktop input
// and through the fake on-screen keyboard: where the shared caret stands (after the
// text, a space further per trailing space, after the password characters, at the
// anchor of an empty field), Done, Cancel and Escape, the edit moving to another field,
// the desktop paste, and the caret staying with the field being edited whatever the
// other fields do.
#include "tests/toolkit/PanelsTestSupport.h"

#include "engine/Device.h"
#include "engine/Transform.h"
#include "engine/text/TextMesh.h"
#include "platform/Utf8.h"
#include "tests/support/testing/Contrast.h"
#include "tests/support/testing/MonoFont.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplKeyboardManager.h"
#include "toolkit/panels/kplGui3dButtonPro.h"
#include "toolkit/panels/kplGui3dTavCursorProController.h"
#include "toolkit/panels/kplGui3dTextPro.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace toolkit_test;
using kpl::Stage::Gui::System;
using Action = kplKeyboardManagerControllerEKeybordAction;
using Strings = std::vector<std::string>;

namespace {

// The tests start the GUI through Begin, not in SetUp, so that one of them can install a fake
// keyboard first and choose touch input.
class TextFieldTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        // A fatal assertion in SetUp keeps GoogleTest from running the test body, so no field is
        // ever given a null font.
        mono = tavtest::MonoFont();
        ASSERT_TRUE(mono) << "DejaVu Sans Mono (fonts-dejavu-core) is needed";
    }
    void TearDown() override {
        // The flag is static and outlives the test's world. The paste test turns it on, so it is
        // put back here for whichever test runs next.
        engine::Device::set_isMobilePlatform(false);
        PanelsTest::TearDown();
    }

    void Begin(bool desktop = true) {
        StartPanels(desktop);
        // Fetched after the start and not owned: the caret is one object that the fields share,
        // and the tests follow it through this pointer.
        caret = dynamic_cast<kplGui3dTavCursorProController*>(System::sharedCursor());
        ASSERT_NE(nullptr, caret);
    }

    // An editable field with the fixed-advance font, its top-left corner at (x, y).
    kplGui3dTextProController& NewField(const char* name, float x, float y, const std::string& text = "") {
        auto& f = Make<kplGui3dTextPro>(name);
        Place(*f.item(), x, y, 0.9f, 0.2f);
        // The font and the text go in before Update, because set_textValue only stores the string
        // and Update is what lays it out with the font then set.
        Label(f).textMesh()->set_font(mono.get());
        f.set_editable(true);
        f.set_textValue(text);
        f.Update();
        return f;
    }
    // Relies on the field's text() being a kplGui3dMeshText, which offers the measuring calls that
    // the caret checks need.
    static kplGui3dMeshText& Label(const kplGui3dTextProController& f) {
        return *dynamic_cast<kplGui3dMeshText*>(f.text());
    }
    // Records the actions and the text each carries.
    static void Record(kplGui3dTextProController& f, Strings& log) {
        *f.onKeyboardCallback() += [&log](kplIKeyboardManagerController*, Action a, kplIGui3dTextProController* t) {
            // The text is read while the event is being raised, so an entry also shows whether the
            // field's value had already changed or been restored at that moment.
            log.push_back(ToString(a) + " " + t->textValue());
        };
    }
    // Its textController() is the field being edited, or null when no edit is open.
    kplIKeyboardManagerController& Keyboard() const { return *F().m_keboardManager.get(); }
    static float Pixel() { return System::mainCamera()->pixelSize().x; }
    // The position is the middle of the caret horizontally but its top edge vertically, so the
    // checks subtract half the width or half the height where they need the left edge or the
    // centre.
    engine::Vector3 CaretAt() const { return caret->item()->transform()->position(); }
    // Where the caret stands after what the label shows: clear of its right edge.
    static float TextEnd(const kplGui3dTextProController& f) {
        // The gap runs to the caret's middle. With a caret two pixels wide whose left edge is one
        // pixel clear of the text, the middle is two pixels from the text's right edge.
        return Label(f).textBounds().max().x + kplGui3dTextProController::kCaretGap * Pixel();
    }

    // The fields are handed the bare pointer, so the font has to outlive them. As a fixture member
    // it is released after TearDown.
    std::unique_ptr<engine::Font> mono;
    kplGui3dTavCursorProController* caret = nullptr;
};

} // namespace

TEST_F(TextFieldTest, ThePlaceholderReadsOnTheFieldsItIsShownOn) {
    Begin();
    auto& f = Make<kplGui3dTextPro>("field");
    const engine::Color p = f.placeholderColor();
    for (const engine::Color& field : {Skin().backgroundColor(), Skin().tavDropDownColor(), engine::Color::black()}) {
        // 4.5:1 is the WCAG AA minimum for normal-size text. The placeholder is the text colour
        // with its alpha scaled down, so it has less contrast to spare than typed text.
        EXPECT_GE(tavtest::ContrastRatio(p, field), 4.5f) << field.r << " " << field.g << " " << field.b;
    }
}

TEST_F(TextFieldTest, ANewFieldShowsNothingUntilUpdateAndIsNotEditable) {
    Begin();
    // Built without NewField, which would already have made it editable and called Update, hiding
    // the defaults checked here.
    auto& f = Make<kplGui3dTextPro>("field");
    EXPECT_FALSE(f.editable());
    EXPECT_EQ("", f.textValue());
    EXPECT_EQ(Skin().textColor(), f.textColor());
    engine::Color placeholder = Skin().textColor();
    // Only the alpha is scaled; the placeholder keeps the hue of the skin's text colour.
    placeholder.a *= kplGui3dTextProController::kPlaceholderAlpha;
    EXPECT_EQ(placeholder, f.placeholderColor());
    EXPECT_EQ(Skin().backgroundColor(), f.backgroundColor());
    EXPECT_FLOAT_EQ(-0.001f, f.zHeight());
    EXPECT_EQ("_textItem", f.text()->gameObject()->name());

    Place(*f.item(), -0.4f, 0.5f, 0.8f, 0.2f);
    f.Update();
    f.set_textValue("hello");
    EXPECT_EQ(0, Label(f).textBounds().size().x); // stored only
    f.Update();
    EXPECT_GT(Label(f).textBounds().size().x, 0);

    // a tap on a field that is not editable opens nothing
    Script("2 click " + Px(*f.item()) + "\n");
    Frames(4);
    EXPECT_EQ(nullptr, Keyboard().textController());
    EXPECT_FALSE(caret->item()->isActive());
}

TEST_F(TextFieldTest, TypingOnTheDesktopMovesTheCaretAndReturnKeepsTheText) {
    Begin();
    auto& f = NewField("field", -0.45f, 0.5f, "xy");
    Strings log;
    Record(f, log);
    // The Frames calls below stop between these events, after frames 4, 6, 8, 10 and 13, so each
    // state can be checked on its own. The two entries of frame 7 together remove one character:
    // "xyab" becomes "xya".
    Script("2 click " + Px(*f.item()) +
           "\n"
           "5 text ab\n"
           "7 text \\b\n" // removed again below by Backspace
           "7 key press Backspace\n"
           "9 text b \n"
           "12 key press Return\n");
    Frames(4);
    ASSERT_EQ(&f, Keyboard().textController());
    EXPECT_TRUE(caret->item()->isActive());
    EXPECT_TRUE(caret->GetValue());
    EXPECT_NEAR(TextEnd(f), CaretAt().x, 1e-5); // after "xy"
    EXPECT_FLOAT_EQ(-99, CaretAt().z);
    EXPECT_NEAR(2 * Pixel(), caret->item()->size().x, 1e-6);
    // a pixel clear of the "y": a caret on the last glyph's ink reads as a stroke of it
    EXPECT_NEAR(Label(f).textBounds().max().x + Pixel(), CaretAt().x - caret->item()->size().x / 2, 1e-5);

    Frames(2);
    EXPECT_EQ("xyab", f.textValue());
    EXPECT_NEAR(TextEnd(f), CaretAt().x, 1e-5);
    Frames(2);
    EXPECT_EQ("xya", f.textValue());
    Frames(2);
    ASSERT_EQ("xyab ", f.textValue());
    // one space width right of the "b" (the space draws nothing: the text's box ends at the "b")
    EXPECT_NEAR(TextEnd(f) + Label(f).MeasureSpace(), CaretAt().x, 1e-5);
    // Guards the check above: with a space measured as nearly zero, a caret that ignored the
    // trailing space would pass it too.
    EXPECT_GT(Label(f).MeasureSpace(), Label(f).MeasureText("x").x / 2);

    // the caret's height: an "I" plus two pixels, centred on the text
    const float a = Label(f).MeasureText("I").y + 2 * Pixel();
    EXPECT_NEAR(a, caret->item()->size().y, 1e-5);
    const engine::Bounds text = Label(f).textBounds();
    // The caret's extra height is split evenly above and below the text. If it is four pixels
    // taller than the text, its top lies two pixels above the text's top.
    EXPECT_NEAR(text.max().y + (a - text.size().y) / 2, CaretAt().y, 1e-5);

    Frames(3);
    EXPECT_EQ(nullptr, Keyboard().textController());
    EXPECT_EQ("xyab ", f.textValue());
    // Opening the field reports nothing, the doubled Backspace of frame 7 counts as one change,
    // and Return adds a Done without another TextChange. The trailing space is kept.
    EXPECT_EQ((Strings{"TextChange xyab", "TextChange xya", "TextChange xyab ", "Done xyab "}), log);
    EXPECT_FALSE(caret->item()->isActive());
    EXPECT_FALSE(caret->GetValue());
}

TEST_F(TextFieldTest, EscapeGivesCancelThenDoneAndRestoresTheText) {
    Begin();
    auto& f = NewField("field", -0.45f, 0.5f, "keep");
    Strings log;
    Record(f, log);
    Script("2 click " + Px(*f.item()) + "\n4 text lost\n6 key press Escape\n");
    Frames(8);
    EXPECT_EQ("keep", f.textValue());
    // "Cancel keep" shows that the old text is back before Cancel is raised. Done follows, so a
    // listener that waits for Done alone still learns that the edit ended, and reads the restored
    // text.
    EXPECT_EQ((Strings{"TextChange keeplost", "Cancel keep", "Done keep"}), log);
    EXPECT_FALSE(caret->item()->isActive());
    EXPECT_EQ(nullptr, Keyboard().textController());
    EXPECT_EQ("keep", Label(f).text()); // shown again too
}

// The emoji is four bytes in UTF-8. Removing one byte instead of the whole character would leave a
// broken three-byte sequence after the "a".
TEST_F(TextFieldTest, BackspaceAfterAnEmojiLeavesValidUtf8) {
    Begin();
    auto& f = NewField("field", -0.45f, 0.5f, "a");
    Script("2 click " + Px(*f.item()) + "\n4 text \xF0\x9F\x98\x80\n6 key press Backspace\n6 text \\b\n");
    Frames(8);
    EXPECT_EQ("a", f.textValue());
    EXPECT_TRUE(platform::IsValidUtf8(f.textValue()));
    EXPECT_NEAR(TextEnd(f), CaretAt().x, 1e-5);
}

// A tap beside the edited field only ends the edit: the field takes its Done with the
// typed text, and the button under the tap is not pressed; the next tap presses it. Only
// the Done of the confirm key is a confirmation.
TEST_F(TextFieldTest, ATapBesideTheEditedFieldEndsTheEditAndPressesNothingUnderIt) {
    Begin();
    auto& f = NewField("field", -0.45f, 0.6f);
    Strings log;
    Record(f, log);
    *f.onKeyboardCallback() += [&log](kplIKeyboardManagerController* k, Action a, kplIGui3dTextProController*) {
        // Added after Record, so its word follows the matching Done entry in the log. confirming()
        // is what separates the confirm key from an edit that was merely closed.
        if (a == Action::Done) log.push_back(k->confirming() ? "confirmed" : "closed");
    };
    auto& save = Make<kplGui3dButtonPro>("save");
    Place(*save.item(), -0.3f, -0.1f, 0.6f, 0.3f);
    save.Update();
    save.onClickedCallback() += [&](kplIGui3dButtonProController*) { log.push_back("clicked with " + f.textValue()); };
    // The three Frames calls below end after frames 10, 18 and 30: the first covers the edit and
    // the tap beside it, the second the repeated tap on the button, the third an edit ended by
    // Return.
    Script("2 click " + Px(*f.item()) + "\n4 text typed\n6 click " + Px(*save.item()) + "\n14 click " +
           Px(*save.item()) + "\n22 click " + Px(*f.item()) + "\n24 text more\n26 key press Return\n");
    Frames(10);
    EXPECT_EQ((Strings{"TextChange typed", "Done typed", "closed"}), log);
    EXPECT_EQ(nullptr, Keyboard().textController());
    EXPECT_FALSE(caret->item()->isActive());
    log.clear();
    Frames(8);
    EXPECT_EQ((Strings{"clicked with typed"}), log);
    log.clear();
    Frames(12);
    EXPECT_EQ((Strings{"TextChange typedmore", "Done typedmore", "confirmed"}), log);
    EXPECT_EQ(nullptr, Keyboard().textController());
    // The handler refers to this test's local variables, so it is removed before they go out of
    // scope.
    save.onClickedCallback().Clear();
}

TEST_F(TextFieldTest, TappingASecondFieldEndsTheFirstAndTakesTheCaret) {
    Begin();
    auto& a = NewField("a", -0.45f, 0.6f, "first");
    auto& b = NewField("b", -0.45f, 0.0f, "second one");
    Strings logA, logB;
    Record(a, logA);
    Record(b, logB);
    // Unlike a tap on a button, a tap on another editable field does two things at once: it ends
    // the first edit and opens the second.
    Script("2 click " + Px(*a.item()) + "\n6 click " + Px(*b.item()) + "\n");
    Frames(4);
    ASSERT_EQ(&a, Keyboard().textController());
    Frames(4);
    EXPECT_EQ(&b, Keyboard().textController());
    // Nothing was typed, so Done comes without a TextChange.
    EXPECT_EQ((Strings{"Done first"}), logA);
    EXPECT_TRUE(logB.empty());
    EXPECT_TRUE(caret->GetValue());
    EXPECT_TRUE(caret->item()->isActive());
    EXPECT_NEAR(TextEnd(b), CaretAt().x, 1e-5);
    EXPECT_NEAR(Label(b).textBounds().center().y, CaretAt().y - caret->item()->size().y / 2, 1e-4);
}

TEST_F(TextFieldTest, OtherFieldsLeaveTheCaretOfTheEditedFieldAlone) {
    Begin();
    auto& a = NewField("a", -0.45f, 0.6f, "edited");
    auto& b = NewField("b", -0.45f, 0.0f, "other text");
    // Opened from code, an edit takes two calls: ShowKeyboard makes the field the keyboard's
    // target and ShowCursor places the caret.
    System::ShowKeyboard(&a, true);
    a.ShowCursor(true);
    const engine::Vector3 at = CaretAt();
    const engine::Vector3 size = caret->item()->size();
    ASSERT_NEAR(TextEnd(a), at.x, 1e-5);

    // From here on, other fields do what could disturb a shared caret: lay out longer text, change
    // layer, hide their cursor, go inactive, and be built and destroyed.
    b.set_textValue("other, longer text");
    b.Update();
    b.item()->set_layer(28);
    b.ShowCursor(false);
    b.item()->set_isActive(false);
    auto& c = NewField("c", -0.45f, -0.4f, "built while a is edited");
    engine::Destroy(c.item()->gameObject());
    Frames(1);

    // Compared exactly, not within a tolerance: the caret must not have been placed anew at all.
    EXPECT_EQ(at, CaretAt());
    EXPECT_EQ(size, caret->item()->size());
    EXPECT_EQ(30, caret->item()->layer());
    EXPECT_TRUE(caret->item()->isActive());
    EXPECT_TRUE(caret->GetValue());
    EXPECT_EQ(&a, Keyboard().textController());

    // the edited field takes its caret along to another layer
    a.item()->set_layer(28);
    EXPECT_EQ(28, caret->item()->layer());
}

TEST_F(TextFieldTest, DestroyingTheEditedFieldEndsTheEditAndKeepsTheCaret) {
    Begin();
    auto& a = NewField("a", -0.45f, 0.6f, "gone");
    Strings log;
    Record(a, log);
    System::ShowKeyboard(&a, true);
    a.ShowCursor(true);
    engine::Destroy(a.item()->gameObject());
    Frames(1);
    EXPECT_EQ(nullptr, Keyboard().textController());
    EXPECT_TRUE(log.empty()); // its handlers went first
    EXPECT_FALSE(caret->item()->isActive());
    EXPECT_FALSE(caret->GetValue());
    // The caret must not go down with the field it stood in. The field built next shows that the
    // same object still works.
    ASSERT_EQ(caret, System::sharedCursor());

    auto& b = NewField("b", -0.45f, 0.0f, "next");
    System::ShowKeyboard(&b, true);
    b.ShowCursor(true);
    EXPECT_TRUE(caret->item()->isActive());
    EXPECT_NEAR(TextEnd(b), CaretAt().x, 1e-5);
}

TEST_F(TextFieldTest, CaretOfAnEmptyAndOfAPasswordField) {
    Begin();
    {
        SCOPED_TRACE("empty");
        auto& f = NewField("empty", -0.45f, 0.6f);
        // With a placeholder set, a caret placed by the visible text would stand after "Name"
        // instead of at the anchor.
        f.set_placeholderValue("Name");
        f.Update();
        System::ShowKeyboard(&f, true);
        f.ShowCursor(true);
        EXPECT_NEAR(Label(f).transform()->position().x, CaretAt().x, 1e-6); // the anchor
        EXPECT_NEAR(Label(f).MeasureText("I").y + 2 * Pixel(), caret->item()->size().y, 1e-5);
        EXPECT_NEAR(2 * Pixel(), caret->item()->size().x, 1e-6);
        EXPECT_EQ("", Label(f).text()); // the "I" it measured is gone again
        // Keyboard and caret are shared, so each block closes its edit before the next one opens.
        System::HideKeyboard();
    }
    {
        SCOPED_TRACE("password");
        auto& f = NewField("password", -0.45f, 0.0f);
        f.text()->set_password(true);
        f.set_textValue("s3cr3t!x");
        f.Update();
        System::ShowKeyboard(&f, true);
        f.ShowCursor(true);
        std::string mask;
        platform::AppendUtf8(mask, static_cast<char32_t>(Skin().fontPasswordChar()));
        std::string eight;
        // Eight characters give eight marks with seven thin spaces between them.
        for (int i = 0; i < 8; ++i) eight += (i > 0 ? "\xE2\x80\x89" : "") + mask; // thin spaces between
        EXPECT_EQ(eight, Label(f).textMesh()->text());
        // clear of the last mark, by half a space
        EXPECT_NEAR(TextEnd(f) + 0.5f * Label(f).MeasureSpace(), CaretAt().x, 1e-5);
        System::HideKeyboard();
    }
    {
        SCOPED_TRACE("a field lower than the caret");
        auto& f = NewField("low", -0.45f, -0.5f, "x");
        f.item()->set_size({0.9f, 0.01f, 0});
        System::ShowKeyboard(&f, true);
        f.ShowCursor(true);
        // The caret is limited to 0.8 of the field's height: 0.008 for a field 0.01 high.
        EXPECT_NEAR(0.01f * 0.8f, caret->item()->size().y, 1e-6);
        System::HideKeyboard();
    }
}

TEST_F(TextFieldTest, ADesktopLongPressPastesTheClipboard) {
    Begin();
    auto& f = NewField("field", -0.45f, 0.6f, "old");
    auto& locked = NewField("locked", -0.45f, 0.0f, "stays");
    locked.set_editable(false);
    engine::Clipboard::set_text("pasted");
    Strings log;
    Record(f, log);
    // Both presses are held for ten frames, one after the other, so the single run of 26 frames
    // covers the editable and the locked field.
    const std::string press = "2 mouse down 0 " + Px(*f.item()) + "\n12 mouse up 0 " + Px(*f.item()) + "\n" +
                              "14 mouse down 0 " + Px(*locked.item()) + "\n24 mouse up 0 " + Px(*locked.item()) + "\n";
    Script(press);
    Frames(26);
    EXPECT_EQ("pasted", f.textValue());
    EXPECT_EQ("pasted", Label(f).text());
    EXPECT_EQ("stays", locked.textValue());
    EXPECT_TRUE(log.empty()); // no keyboard event

    // on a phone or tablet nothing happens
    engine::Device::set_isMobilePlatform(true);
    // A different clipboard text is needed here: with "pasted" still in place, an unwanted second
    // paste would go unnoticed.
    engine::Clipboard::set_text("again");
    engine::InputSystem::Detach(*world);
    // Script frames count from the start of the world. 26 have run, so this press at 30 and its
    // release at 40 fall within the next 16.
    Script("30 mouse down 0 " + Px(*f.item()) + "\n40 mouse up 0 " + Px(*f.item()) + "\n");
    Frames(16);
    EXPECT_EQ("pasted", f.textValue());
}

TEST_F(TextFieldTest, OnScreenKeyboardDoneCancelAndSecureMode) {
    // Installed before the GUI starts, so that the fake is in place for every keyboard opened
    // below.
    auto rec = tavtest::FakeTouchScreenKeyboard::Install();
    Begin(/*desktop*/ false);
    auto& f = NewField("field", -0.45f, 0.6f, "12");
    auto& pin = NewField("pin", -0.45f, 0.0f, "");
    pin.text()->set_password(true);
    Strings log;
    Record(f, log);
    Script("2 tap " + Px(*f.item()) + "\n");
    Frames(4);
    ASSERT_TRUE(rec->last());
    EXPECT_FALSE(rec->last()->options().secure);
    EXPECT_EQ("12", rec->last()->text());
    // The keyboard opened with the field's "12", and typing appends to it, which gives "123".
    rec->last()->Type("3");
    Frames(1);
    EXPECT_EQ("123", f.textValue());
    EXPECT_NEAR(TextEnd(f), CaretAt().x, 1e-5);
    rec->last()->PressDone();
    Frames(1);
    EXPECT_EQ("123", f.textValue());
    EXPECT_FALSE(caret->item()->isActive());

    System::ShowKeyboard(&f, true);
    f.ShowCursor(true);
    rec->last()->Type("45");
    Frames(1);
    rec->last()->PressCancel();
    Frames(1);
    // Cancel goes back to the text at the latest opening, "123", not to the "12" the field was
    // built with.
    EXPECT_EQ("123", f.textValue());
    EXPECT_FALSE(caret->item()->isActive());
    EXPECT_EQ((Strings{"TextChange 123", "Done 123", "TextChange 12345", "Cancel 123", "Done 123"}), log);

    // a password field opens the keyboard in secure mode
    engine::InputSystem::Detach(*world);
    // Eight frames have run by now, so the tap at 20 falls within the 16 that follow.
    Script("20 tap " + Px(*pin.item()) + "\n");
    Frames(16);
    ASSERT_EQ(&pin, Keyboard().textController());
    EXPECT_TRUE(rec->last()->options().secure);
}
