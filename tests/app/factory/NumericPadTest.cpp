// The app's numeric pad made by the widget factory: the typing rules on an en-US pad and
// in a comma culture, reading and writing values (no exponent form), which taps close it,
// and its two backgrounds.
#include "tests/app/factory/ValueRowsTestSupport.h"

#include "engine/render/RenderTexture.h"
#include "services/vnFactory.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dTextProController.h"

#include <string>
#include <vector>

using namespace values_test;

namespace {

// Each test makes its own pad through the factory and drives it in one of two ways: Type calls the
// key handlers directly and is used for the text rules, while the tap helpers go through the scene
// where hit areas matter.
class NumericPadTest : public ValueRowsTest {
protected:
    kplGui3dTavNumericPadProController& NewPad() {
        auto ref = vnFactory::CreateTavNumericPad("_numPad");
        auto* pad = dynamic_cast<kplGui3dTavNumericPadProController*>(ref.get());
        // Update is called by hand so that the pad has run once before a test reads or taps it.
        pad->Update();
        return *pad;
    }
    // "S" stands for the separator of the pad's own culture, so one key list serves all locales:
    // 1, S, 5 gives "1.5" on an en-US pad and "1,5" on an Italian one. "-" goes to onMinus; other
    // strings, "C" included, go to onKey.
    static std::string Type(kplGui3dTavNumericPadProController& pad, const std::vector<std::string>& keys) {
        for (const std::string& k : keys) {
            if (k == "-")
                pad.onMinus();
            else
                pad.onKey(k == "S" ? pad.culture().decimalSeparator : k);
        }
        return pad.textValue();
    }
};

} // namespace

TEST_F(NumericPadTest, KeysKeepTheTextAPlainDecimalOfTheScaleAsTyped) {
    struct Case {
        std::vector<std::string> keys;
        const char* text;
    };
    const std::string nines(29, '9');
    std::vector<std::string> twentyNine(29, "9");
    // Minus and the separator do nothing on a fresh pad, yet 5, C, -, S, 5 ends as "-0.5", so C
    // after a digit must not bring back the fresh state. In the last case the twenty-ninth nine is
    // refused.
    const Case cases[] = {
        {{"0", "0"}, "0"},
        {{"0", "5"}, "5"},
        {{"0", "S", "0", "0", "5"}, "0.005"},
        {{"1", "S", "5", "0"}, "1.50"},
        {{"S"}, ""},
        {{"1", "S", "S"}, "1."},
        {{"1", "S", "5", "S"}, "1.5"},
        {{"-", "5"}, "5"},
        {{"5", "-"}, "-5"},
        {{"5", "C", "-", "S", "5"}, "-0.5"},
        {{"0", "-", "0"}, "-0"},
        {{"1", "2", "-", "-"}, "12"},
        {{"C"}, ""},
        {twentyNine, "9999999999999999999999999999"},
    };
    for (const Case& c : cases) {
        auto& pad = NewPad();
        EXPECT_EQ(Type(pad, c.keys), c.text) << ::testing::PrintToString(c.keys);
        // Every case needs a pad with no typing history, so the old one goes and a frame runs
        // before the next is made.
        pad.item()->gameObject()->Destroy();
        Frames(1);
    }
}

TEST_F(NumericPadTest, TheFirstKeyAfterSetTextClearsItWhileMinusWorksOnIt) {
    auto& pad = NewPad();
    pad.SetText(21.5);
    EXPECT_EQ(pad.textValue(), "21.5");
    // a real tap on the key matrix
    Tap(*Key(pad, "7")->item());
    EXPECT_EQ(pad.textValue(), "7");

    // The 7 has used up the clear-on-first-key state, so the value is set again before minus is
    // tried on it.
    pad.SetText(21.5);
    pad.onMinus();
    EXPECT_EQ(pad.textValue(), "-21.5");
}

TEST_F(NumericPadTest, GetValueReadsTheNumberStyleAndSetTextWritesNoExponent) {
    auto& pad = NewPad();
    struct Read {
        std::vector<std::string> keys;
        bool correct;
        double value;
    };
    // No keys, or a lone minus, leave nothing to read: the result is 0 and not correct. "-0" and
    // the unfinished "12." are both valid, as 0 and 12.
    const Read reads[] = {{{}, false, 0}, {{"-"}, false, 0}, {{"0", "-"}, true, 0}, {{"1", "2", "S"}, true, 12}};
    for (const Read& r : reads) {
        auto& p = NewPad();
        Type(p, r.keys);
        // Starts at the opposite of the expected flag, so a GetValue that never writes it fails
        // the test.
        bool correct = !r.correct;
        EXPECT_EQ(p.GetValue(correct), r.value) << p.textValue();
        EXPECT_EQ(correct, r.correct) << p.textValue();
    }
    // what SetText writes reads back, very small and very large values too
    for (double v : {1e-5, 1e15, -2.5e-7, 21.5, 1.5}) {
        pad.SetText(v);
        bool correct = false;
        EXPECT_DOUBLE_EQ(pad.GetValue(correct), v) << pad.textValue();
        EXPECT_TRUE(correct) << pad.textValue();
    }
    // Reading back alone would accept "1e-05" as well; only comparing the text shows that no
    // exponent is written.
    pad.SetText(1e-5);
    EXPECT_EQ(pad.textValue(), "0.00001");
}

TEST_F(NumericPadTest, ACommaCultureLabelsTheKeyAndReadsItsOwnSeparator) {
    kplGui3dMeshText::set_locale("it-IT");
    auto& pad = NewPad();
    ASSERT_NE(Key(pad, ","), nullptr);
    EXPECT_EQ(Key(pad, "."), nullptr);
    EXPECT_EQ(Type(pad, {"1", "S", "5"}), "1,5");
    bool correct = false;
    EXPECT_DOUBLE_EQ(pad.GetValue(correct), 1.5);
    EXPECT_TRUE(correct);
    pad.SetText(21.5);
    EXPECT_EQ(pad.textValue(), "21,5");
    kplGui3dMeshText::set_locale("");
}

TEST_F(NumericPadTest, OnlyATapOnTheDimmedAreaClosesAndTheSaveKeySaves) {
    auto& pad = NewPad();
    int closes = 0, saves = 0;
    pad.onCloseNumericPad().Set([&](kplIGui3dTavNumericPadProController* p) {
        EXPECT_EQ(p, &pad);
        ++closes;
    });
    pad.onSaveNumericPad().Set([&](kplIGui3dTavNumericPadProController*) { ++saves; });

    // between the keys: the matrix's own background, just inside its top-left corner
    const kplIGui3dItem& matrix = *pad.numPad()->item();
    const engine::Vector3 corner = matrix.transform()->position();
    // World y grows upwards, so adding to x and subtracting from y moves inside the corner. A tap
    // that fell through the matrix here would reach the dimmed area and count as a close.
    TapAt({corner.x + 0.002f, corner.y - 0.002f, corner.z});
    Tap(*pad.textField()->item());
    EXPECT_EQ(closes, 0);
    Tap(*pad.saveButton()->item());
    EXPECT_EQ(saves, 1);
    // the dimmed area above the text field
    const engine::Vector3 top = pad.item()->transform()->position();
    TapAt({top.x + pad.item()->size().x / 2, top.y - 0.01f, top.z});
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(saves, 1);
}

TEST_F(NumericPadTest, WithoutEffectsTheBackgroundIsBlackAtEightTenths) {
    vnUtility::set_useFX(false);
    auto& pad = NewPad();
    const engine::Color c = pad.item()->mesh()->color();
    EXPECT_FLOAT_EQ(c.r, 0);
    EXPECT_FLOAT_EQ(c.a, 0.8f);
    EXPECT_EQ(pad.item()->mesh()->textureRender(), nullptr);
}

namespace {
class BlurredNumericPadTest : public NumericPadTest {
protected:
    int Fx() const override { return 1; }
};
} // namespace

TEST_F(BlurredNumericPadTest, WithEffectsTheBackgroundIsTheBlurredCaptureInWhite) {
    vnUtility::set_useFX(true);
    auto& pad = NewPad();
    const engine::Color c = pad.item()->mesh()->color();
    EXPECT_EQ(c, engine::Color::white());
    EXPECT_NE(pad.item()->mesh()->textureRender(), nullptr);
    EXPECT_EQ(pad.item()->layer(), kpl::Stage::Gui::System::mainGuiNoBlurLayerID());
    // withBlur off: the plain dim again
    pad.set_withBlur(false);
    EXPECT_FLOAT_EQ(pad.item()->mesh()->color().a, 0.8f);
}
