// The text label: font size against the screen height, the cut at 2000 characters,
// placeholder, password mask, the three overflow modes (with a fixed-advance font; the
// line-breaking modes never break inside a word while a whole word fits),
// anchoring, Arabic shaping, saved looks and the locale.
#include "tests/toolkit/ToolkitTestSupport.h"

#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/text/ArabicShaper.h"
#include "engine/text/Font.h"
#include "engine/text/TextMesh.h"
#include "platform/Culture.h"
#include "platform/NumberFormat.h"
#include "platform/Utf8.h"
#include "tests/support/testing/MonoFont.h"
#include "toolkit/core/kplGui3dMeshText.h"

#include <gtest/gtest.h>

using engine::Color;
using engine::Vector3;
using EOverFlow = kplGui3dMeshText::EOverFlow;

namespace {

const std::string kBlock = "\xE2\x96\x88"; // U+2588 full block: its ink fills its advance
const std::string kDot = "\xE2\x97\x8F";   // U+25CF
const std::string kThin = "\xE2\x80\x89";  // U+2009 thin space

std::string Repeat(const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

class TextMeshTest : public toolkit_test::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        engine::Screen::SetSize(1920, 1080);
        mono = tavtest::MonoFont();
        ASSERT_TRUE(mono) << "DejaVu Sans Mono (fonts-dejavu-core) is needed";
        label.Init();
        label.textMesh()->set_font(mono.get());
        kplGui3dMeshText::set_fontSample(1);
    }
    void TearDown() override {
        label.Term();
        kplGui3dMeshText::set_isArabic(false);
        kplGui3dMeshText::set_fontSample(1);
        engine::Screen::Reset();
        ToolkitTest::TearDown();
    }
    // A container exactly as wide as `fill` is drawn.
    void ContainerFits(const std::string& fill) { label.set_containerSize({label.MeasureText(fill).x, 1, 0}); }

    std::unique_ptr<engine::Font> mono;
    kplGui3dMeshText label;
};

} // namespace

TEST_F(TextMeshTest, FontSizeFollowsTheScreenHeight) {
    struct Case {
        int height;
        float sample;
        int pixels;
        float characterSize;
    };
    const Case cases[] = {
        {1080, 1.0f, 27, 0.5f / 27},
        {1080, 4.0f, 50, 0.01f}, // 108 pixels would give a size below 0.01
        {800, 2.5f, 50, 0.01f},  // exactly 0.01: kept
        {800, 1.0f, 20, 0.5f / 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " px, sample " << c.sample);
        engine::Screen::SetSize(1920, c.height);
        kplGui3dMeshText::set_fontSample(c.sample);
        label.set_text("size");
        label.Update();
        EXPECT_EQ(label.textMesh()->fontSize(), c.pixels);
        EXPECT_NEAR(label.textMesh()->characterSize(), c.characterSize, 1e-7);
    }
    // with isV2 the values are taken as they are
    label.set_isV2(true);
    label.set_fontSize(31.7f);
    label.set_characterSize(0.004f);
    label.Update();
    EXPECT_EQ(label.textMesh()->fontSize(), 31);
    EXPECT_FLOAT_EQ(label.textMesh()->characterSize(), 0.004f);
}

// A floor meant to hold on the screen (the 10-pixel em over a world scale) is drawn no
// smaller than itself: where the character size stops at its least the font's pixels are
// cut to whole thousandths of the size, which drew the app's 10-pixel em (0.0104 on a
// 1920-pixel screen) at 9.6 pixels; the size that holds is as small as it can be, and a
// size the screen draws whole is kept.
TEST_F(TextMeshTest, AFloorIsDrawnNoSmallerThanItself) {
    struct Case {
        int height;
        float sample;
        float size;
        bool cut; // whether the screen draws `size` under itself
    };
    const Case cases[] = {
        {1920, 2.5f, 10.0f / 960, true},                                        // the app's em on an upright phone
        {1280, 2.5f, 10.0f / 640, true},                                        // and on a landscape one
        {1920, 2.5f, 10.0f / 960 / 1.7396f, true},                              // under the map's plan scale
        {1920, 2.5f, 10.0f / 960 / 0.6f, true},    {1920, 2.5f, 0.012f, false}, // a whole thousandth
        {1920, 1.0f, 10.0f / 960, false}, // a character size over its least: drawn as it is
        {720, 2.5f, 10.0f / 360, false},           {800, 1.0f, 0.0173f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " px, sample " << c.sample << ", size " << c.size);
        engine::Screen::SetSize(1920, c.height);
        kplGui3dMeshText::set_fontSample(c.sample);
        const auto drawn = [&](float size) {
            label.set_fontSize(size);
            label.set_text("Energy");
            label.Update();
            return static_cast<float>(label.textMesh()->fontSize()) * label.textMesh()->characterSize() / 10;
        };
        EXPECT_EQ(drawn(c.size) < c.size * (1 - 1e-5f), c.cut) << "drawn at " << drawn(c.size);
        const float floor = kplGui3dMeshText::SizeDrawnAtLeast(c.size);
        EXPECT_GE(drawn(floor), c.size * (1 - 1e-5f));
        if (c.cut)
            EXPECT_LT(drawn(floor), c.size + 0.001f); // the next thousandth, not more
        else
            EXPECT_EQ(floor, c.size);
    }
}

TEST_F(TextMeshTest, LongTextsAreCutAtWholeCharacters) {
    const std::string han = "\xE4\xB8\xAD"; // three bytes
    label.set_text(Repeat(han, 1999));
    label.Update();
    EXPECT_EQ(label.shownText(), Repeat(han, 1999));

    label.set_text(Repeat(han, 2000));
    label.Update();
    EXPECT_EQ(label.shownText(), Repeat(han, 1997) + "...");
    EXPECT_EQ(platform::CountCodePoints(label.shownText()), 2000u);

    label.set_text(Repeat(han, 2500));
    label.Update();
    EXPECT_EQ(label.shownText(), Repeat(han, 1997) + "...");
    EXPECT_TRUE(platform::IsValidUtf8(label.shownText()));
}

TEST_F(TextMeshTest, PlaceholderAndPasswordMask) {
    label.set_textPlaceholder("Host name");
    label.set_colorPlaceholder(Color(0.5f, 0.5f, 0.5f, 1));
    label.set_color(Color(1, 0, 0, 1));
    label.set_password(true);
    label.Update();
    EXPECT_EQ(label.shownText(), "Host name"); // the placeholder is never masked
    EXPECT_EQ(label.textMesh()->color(), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(label.textMesh()->fontStyle(), engine::FontStyle::Italic);

    label.set_text("p\xC3\xA4ss\xF0\x9F\x94\x91"); // 5 characters, 8 bytes
    label.Update();
    // one mark per character, a thin space between marks so that they stay apart
    EXPECT_EQ(label.shownText(), Repeat(kDot + kThin, 4) + kDot);
    EXPECT_GT(label.MeasureText(label.shownText()).x, 5 * label.MeasureText(kDot).x);
    EXPECT_EQ(label.textMesh()->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(label.textMesh()->fontStyle(), engine::FontStyle::Normal);

    // overflow handling works on the masked text
    label.set_overflow(false);
    ContainerFits(Repeat(kDot + kThin, 2) + kDot);
    label.Update();
    EXPECT_EQ(label.OverflowText(), label.shownText());
    EXPECT_LT(platform::CountCodePoints(label.shownText()), 9u) << "cut to the container";
    EXPECT_LE(label.MeasureText(label.shownText()).x, label.MeasureText(Repeat(kDot + kThin, 2) + kDot).x + 1e-5f);
    EXPECT_EQ(label.shownText().find("p"), std::string::npos);
}

TEST_F(TextMeshTest, OverflowModes) {
    struct Case {
        EOverFlow mode;
        std::string text;
        int fill; // container width in blocks
        std::string shown;
    };
    const std::string B = kBlock;
    const Case cases[] = {
        // fits: unchanged
        {EOverFlow::Continue, Repeat(B, 3), 4, Repeat(B, 3)},
        // too wide: cut letter by letter; of the characters taken while the text is
        // narrower than the container the last three give way to "..." (a blank among
        // them too); the widest line counts
        {EOverFlow::Continue, B + B + " " + B + " " + Repeat(B, 4), 8, B + B + " " + B + " ..."},
        {EOverFlow::Continue, B + " " + Repeat(B, 8), 6, B + " " + B + "..."},
        {EOverFlow::Continue, Repeat(B, 10), 6, Repeat(B, 3) + "..."},
        {EOverFlow::Continue, Repeat(B, 5) + " " + B, 6, Repeat(B, 3) + "..."},
        // fewer than three characters taken: a dot
        {EOverFlow::Continue, Repeat(B, 10), 2, "."},
        // both line-breaking modes break between words, never inside one that fits a line
        {EOverFlow::AddNewLine, B + B + " " + B + B + " " + B + B, 5, B + B + " " + B + B + "\n" + B + B},
        {EOverFlow::AddNewLineWithoutBreak, B + B + " " + B + B + " " + B + B, 5, B + B + " " + B + B + "\n" + B + B},
        {EOverFlow::AddNewLine, Repeat(B, 2), 3, Repeat(B, 2)},
        // a tab breaks a line as a blank does (tab-separated columns wrap, never cut)
        {EOverFlow::AddNewLine, Repeat(B, 3) + "\t" + Repeat(B, 3), 4, Repeat(B, 3) + "\n" + Repeat(B, 3)},
        // a word wider than the whole line (a text written without spaces) breaks before the
        // character that overflows, going on after the line's last word where it fits and
        // then on with the next words; without break it is cut with "..." on a line of its own
        {EOverFlow::AddNewLine, Repeat(B, 7) + " " + B + " " + B + B, 5,
         Repeat(B, 5) + "\n" + B + B + " " + B + "\n" + B + B},
        {EOverFlow::AddNewLine, B + " " + Repeat(B, 8), 5, B + " " + Repeat(B, 3) + "\n" + Repeat(B, 5)},
        {EOverFlow::AddNewLine, Repeat(B, 4) + " " + Repeat(B, 6), 5, Repeat(B, 4) + "\n" + Repeat(B, 5) + "\n" + B},
        {EOverFlow::AddNewLineWithoutBreak, Repeat(B, 7) + " " + B + " " + B + B, 5, B + B + "...\n" + B + " " + B + B},
        {EOverFlow::AddNewLineWithoutBreak, Repeat(B, 6), 3, "..."},
        // the text's own line breaks stay
        {EOverFlow::AddNewLineWithoutBreak, B + B + "\n" + Repeat(B, 3) + " " + B + B, 4,
         B + B + "\n" + Repeat(B, 3) + "\n" + B + B},
    };
    label.set_overflow(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << ToString(c.mode) << " " << platform::CountCodePoints(c.text) << " in "
                                        << c.fill);
        label.set_eOverflow(c.mode);
        ContainerFits(Repeat(B, c.fill));
        label.set_text(c.text);
        label.Update();
        EXPECT_EQ(label.shownText(), c.shown);
        // also a text that fits after one that was wrapped: never the earlier wrap
        EXPECT_EQ(label.OverflowText(), c.shown);
    }
}

TEST_F(TextMeshTest, FitHeightKeepsTheLinesThatFitAndCutsTheLastAtAWord) {
    struct Case {
        std::string text;
        int fill; // container width in blocks
        std::string shown;
    };
    const std::string B = kBlock;
    const std::string BB = B + B, BBB = Repeat(B, 3);
    const Case cases[] = {
        // as many lines as the height holds: unchanged
        {BB + " " + BB + " " + BB + " " + BB, 5, BB + " " + BB + "\n" + BB + " " + BB},
        // a third line left out: the second ends in "..." after its last word that leaves room
        {BB + " " + BB + " " + BB + " " + BB + " " + BB + " " + BB, 5, BB + " " + BB + "\n" + BB + "..."},
        {BB + " " + BB + " " + BB + " " + BB + " " + BB + " " + BB + " " + BB, 8,
         BB + " " + BB + " " + BB + "\n" + BB + " " + BB + "..."},
        // a last line of one word too wide for "..." after it is itself cut
        {BBB + " " + BBB + " " + BBB, 3, BBB + "\n..."},
        // one line is never cut for its height
        {Repeat(B, 4), 5, Repeat(B, 4)},
    };
    label.set_overflow(false);
    label.set_eOverflow(EOverFlow::AddNewLineWithoutBreak);
    label.set_fitHeight(true);
    label.Update(); // measured at the label's font size
    const float twoLines = label.MeasureText(B + "\n" + B).y;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << platform::CountCodePoints(c.text) << " in " << c.fill);
        label.set_containerSize({label.MeasureText(Repeat(B, c.fill)).x, twoLines, 0});
        label.set_text(c.text);
        label.Update();
        EXPECT_EQ(label.shownText(), c.shown);
    }
    // without the rule the lines run past the container
    label.set_fitHeight(false);
    label.set_containerSize({label.MeasureText(Repeat(B, 5)).x, twoLines, 0});
    label.set_text(cases[1].text);
    label.Update();
    EXPECT_EQ(label.shownText(), BB + " " + BB + "\n" + BB + " " + BB + "\n" + BB + " " + BB);
}

TEST_F(TextMeshTest, OverflowEdges) {
    label.set_text("abcdef");
    label.set_eOverflow(EOverFlow::Continue);
    label.set_containerSize({0.01f, 1, 0});
    label.Update();
    EXPECT_EQ(label.shownText(), "abcdef"); // overflow allowed (the default): nothing is cut
    EXPECT_EQ(label.OverflowText(), "");

    label.set_overflow(false);
    label.Update();
    const std::string cut = label.OverflowText();
    EXPECT_NE(cut, "");
    // a container narrower than the x offset shows nothing and keeps the last overflow text
    label.set_offset({0.02f, 0, 0});
    label.Update();
    EXPECT_EQ(label.shownText(), "");
    EXPECT_EQ(label.OverflowText(), cut);
    // an offset towards the inside from the right edge leaves less room, not more
    label.set_anchor(engine::TextAnchor::MiddleRight);
    label.set_text(Repeat(kBlock, 6));
    ContainerFits(Repeat(kBlock, 6));
    label.set_offset({-label.MeasureText(kBlock).x, 0, 0});
    label.Update();
    EXPECT_EQ(label.shownText(), Repeat(kBlock, 2) + "...");
    label.set_anchor(engine::TextAnchor::MiddleLeft);
    // cutting never splits a character
    label.set_offset({0, 0, 0});
    label.set_text(Repeat("\xF0\x9F\x98\x80", 40));
    ContainerFits("abcde");
    label.Update();
    EXPECT_TRUE(platform::IsValidUtf8(label.shownText()));
}

TEST_F(TextMeshTest, AnchorPlacesTheLabelInItsContainer) {
    struct Case {
        engine::TextAnchor anchor;
        float x, y;
    };
    const Case cases[] = {
        {engine::TextAnchor::UpperLeft, 0.1f, 0.2f},   {engine::TextAnchor::MiddleCenter, 1.1f, -0.3f},
        {engine::TextAnchor::LowerRight, 2.1f, -0.8f}, {engine::TextAnchor::MiddleLeft, 0.1f, -0.3f},
        {engine::TextAnchor::UpperRight, 2.1f, 0.2f},
    };
    label.transform()->set_localPosition({5, 5, -0.001f});
    label.set_text("x");
    label.set_containerSize({2, 1, 0});
    label.set_offset({0.1f, 0.2f, -0.004f});
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.anchor));
        label.set_anchor(c.anchor);
        label.Update();
        const Vector3 p = label.transform()->localPosition();
        EXPECT_NEAR(p.x, c.x, 1e-6);
        EXPECT_NEAR(p.y, c.y, 1e-6);
        EXPECT_FLOAT_EQ(p.z, -0.001f);
        EXPECT_FLOAT_EQ(label.textMesh()->offsetZ(), -0.004f);
    }
}

TEST_F(TextMeshTest, ArabicTextsAreShapedUnlessRichTextIsOn) {
    const std::string text = "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7"; // marhaba
    kplGui3dMeshText::set_isArabic(true);
    label.set_text(text);
    label.Update();
    EXPECT_EQ(label.shownText(), engine::ShapeArabic(text));
    EXPECT_NE(label.shownText(), text);
    label.set_richText(true);
    label.Update();
    EXPECT_EQ(label.shownText(), text);
}

TEST_F(TextMeshTest, SavedLooksRestoreTextAndColour) {
    std::vector<int> saved;
    label.onGraphicStateSaved() += [&](kplIGui3dMeshText* sender, int id) {
        EXPECT_EQ(sender, &label);
        saved.push_back(id);
    };
    EXPECT_FALSE(label.GetGraphicState(1));
    label.set_text("normal");
    label.set_color(Color::white());
    label.SaveCurrentGraphicStateAs(1);
    label.set_text("pressed");
    label.set_color(Color::black());
    label.SaveCurrentGraphicStateAs(2);
    EXPECT_EQ(saved, (std::vector<int>{1, 2}));

    label.SetGraphicState(7); // never saved: nothing
    EXPECT_EQ(label.text(), "pressed");
    label.SetGraphicState(1);
    EXPECT_EQ(label.text(), "normal");
    EXPECT_EQ(label.color(), Color::white());
    EXPECT_EQ(label.shownText(), "normal"); // laid out again
    ASSERT_TRUE(label.GetGraphicState(2));
    EXPECT_EQ(label.GetGraphicState(2)->text, "pressed");
}

TEST_F(TextMeshTest, MeasuringLeavesTheShownTextAlone) {
    label.set_text("abc");
    label.Update();
    const Vector3 wide = label.MeasureText("abcdefgh");
    EXPECT_GT(wide.x, label.MeasureText("abc").x);
    EXPECT_EQ(label.shownText(), "abc");
    EXPECT_GT(label.MeasureSpace(), 0);
}

TEST(TextSettings, LocaleSetsTheThreadCultureWithADecimalPoint) {
    const platform::Culture& before = platform::Culture::Current();
    kplGui3dMeshText::set_locale("de-DE");
    EXPECT_EQ(kplGui3dMeshText::locale(), "de-DE");
    EXPECT_EQ(platform::FormatNumber(1.5), "1.5");
    EXPECT_NE(platform::Culture::Current().name(), before.name());
    kplGui3dMeshText::set_locale("xx-not-a-culture"); // unknown: the culture stays
    EXPECT_EQ(platform::FormatNumber(1.5), "1.5");
    kplGui3dMeshText::set_locale("en-US");
    platform::Culture::SetCurrent(before);
}
