// Screens of text labels: anchored and wrapped Latin, Chinese and Arabic labels with the
// Tav edition's skin, compared with a reviewed reference in tests/fixtures/screens/; and
// the screens' check that no label shown is drawn below a legible em.
#include "tests/toolkit/ScreenshotSupport.h"

#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/text/Font.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplGui3dSkinPro.h"

#include <gtest/gtest-spi.h>

#include <cstdlib>
#include <filesystem>
#include <list>

namespace {

class ScreenshotTextTest : public toolkit_test::ScreenshotFixture {
protected:
    void TearDown() override {
        for (auto& l : m_labels) l.Term();
        m_labels.clear();
        m_boxes.clear();
        kplGui3dMeshText::set_isArabic(false);
        kplGui3dMeshText::set_fontSample(1);
        ScreenshotFixture::TearDown();
        engine::Resources::UnloadAll();
    }

    // A dark box with its top-left corner at (x, y).
    engine::SceneObject* Box(float x, float y, float w, float h) {
        auto& box = m_boxes.emplace_back("box", engine::Vector3(w, h, 0));
        box.it().set_layer(30);
        box.obj->transform().set_position({x, y, 0});
        box.it().gui3dMesh()->set_color({0.22f, 0.25f, 0.32f, 1});
        box.it().gui3dMesh()->Update();
        return box.obj;
    }

    kplGui3dMeshText& Label(engine::SceneObject* box, const std::string& text, engine::TextAnchor anchor,
                            std::optional<kplGui3dMeshText::EOverFlow> wrap = std::nullopt) {
        auto& label = m_labels.emplace_back(0);
        label.Init();
        label.gameObject()->set_layer(30);
        label.transform()->SetParent(&box->transform(), false);
        label.transform()->set_localPosition({0, 0, -0.001f});
        const auto* collider = box->GetComponent<engine::BoxCollider>();
        label.set_containerSize(collider->size());
        label.set_fontSize(0.12f);
        label.set_anchor(anchor);
        if (wrap) {
            label.set_overflow(false);
            label.set_eOverflow(*wrap);
        }
        label.set_text(text);
        label.Update();
        return label;
    }

    std::list<toolkit_test::TestWidget> m_boxes;
    std::list<kplGui3dMeshText> m_labels;
};

} // namespace

// 360 x 240 pixels: the view is 3 x 2 world units, 120 pixels per unit.
TEST_F(ScreenshotTextTest, AnchoredAndWrappedLabels) {
    Start(360, 240);
    if (IsSkipped()) return;
    auto skin = std::make_shared<kplGui3dSkinPro>();
    skin->Init(kplEGui3dSkinPro::Tav);
    ASSERT_EQ(skin->eSkin(), kplEGui3dSkinPro::Tav);
    kpl::Stage::Gui::System::fields().m_skin = skin;
    kplGui3dMeshText::set_fontSample(2.5f);
    MakeCamera();
    using A = engine::TextAnchor;
    using W = kplGui3dMeshText::EOverFlow;

    auto* anchors = Box(-1.45f, 0.95f, 1.4f, 0.85f);
    auto& tav = Label(anchors, "Tav", A::UpperLeft);
    Label(anchors, "\xE4\xB8\xAD\xE6\x96\x87", A::MiddleCenter); // Chinese
    Label(anchors, "end", A::LowerRight);

    auto* latin = Box(0.05f, 0.95f, 1.4f, 0.85f);
    Label(latin, "The quick brown fox jumps over the dog", A::UpperLeft, W::AddNewLineWithoutBreak);

    auto* chinese = Box(-1.45f, -0.05f, 1.4f, 0.9f);
    Label(chinese,
          "\xE7\x8E\xB0\xE5\x9C\xBA\xE6\xBC\x94\xE7\xA4\xBA\xE6\xAC\xA2\xE8\xBF\x8E\xE4\xBD\xBF\xE7\x94\xA8"
          "\xE6\x99\xBA\xE8\x83\xBD\xE5\xAE\xB6\xE5\xB1\x85\xE7\xB3\xBB\xE7\xBB\x9F",
          A::UpperLeft, W::AddNewLine);

    kplGui3dMeshText::set_isArabic(true);
    auto* arabic = Box(0.05f, -0.05f, 1.4f, 0.9f);
    auto& ar =
        Label(arabic,
              "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 \xD8\xA8\xD9\x83\xD9\x85 \xD9\x81\xD9\x8A "
              "\xD8\xA7\xD9\x84\xD9\x85\xD9\x86\xD8\xB2\xD9\x84 \xD8\xA7\xD9\x84\xD8\xB0\xD9\x83\xD9\x8A "
              "\xD8\xA7\xD9\x84\xD8\xAC\xD8\xAF\xD9\x8A\xD8\xAF \xD8\xA7\xD9\x84\xD9\x83\xD8\xA8\xD9\x8A\xD8\xB1",
              A::UpperRight, W::AddNewLineWithoutBreak);
    ar.set_alignment(engine::TextAlignment::Right);
    ar.Update();
    // "Tav" and the centred Chinese label do no fitting: the frame drawing them lays them
    // out, and their glyphs must show in it
    CheckText("toolkit_text_labels.png");

    if (const char* update = std::getenv("TAV_UPDATE_SCREENS"); update && *update) return; // the reference taken

    // one glyph missing fails the check: "Tav" with its "a" drawn clear is the "T v" a
    // frame without the glyph's upload showed
    engine::TextMesh* tavText = tav.textMesh();
    ASSERT_TRUE(tavText);
    tavText->set_richText(true);
    tavText->set_text("T<color=#FFFFFF00>a</color>v");
    ::testing::TestPartResultArray failures;
    {
        ::testing::ScopedFakeTestPartResultReporter intercept(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        CheckText("toolkit_text_labels.png");
    }
    // both the picture as a whole and the label's own part
    std::string messages;
    for (int i = 0; i < failures.size(); ++i) messages += failures.GetTestPartResult(i).message() + std::string("\n");
    EXPECT_NE(messages.find("pixels differ from"), std::string::npos) << messages;
    EXPECT_NE(messages.find("of the label \"T<color=#FFFFFF00>a</color>v\""), std::string::npos) << messages;
    std::filesystem::remove(toolkit_test::ActualPath("toolkit_text_labels.png"));
}

// Every screen check fails for a label drawn below a legible em (10 pixels; here 0.0278
// units at 360 pixels a unit), and only for a label the screen really shows.
TEST_F(ScreenshotTextTest, ALabelDrawnBelowALegibleEmFailsTheScreensCheck) {
    Start(1280, 720);
    if (IsSkipped()) return;
    auto skin = std::make_shared<kplGui3dSkinPro>();
    skin->Init(kplEGui3dSkinPro::Tav);
    kpl::Stage::Gui::System::fields().m_skin = skin;
    MakeCamera();
    const float smallest = toolkit_test::kLegibleEmPixels / 360;

    auto& readable = Label(Box(-1.7f, 0.9f, 1.5f, 0.5f), "Living room", engine::TextAnchor::MiddleLeft);
    readable.set_fontSize(smallest * 1.1f);
    readable.Update();
    auto& tiny = Label(Box(0.1f, 0.9f, 1.5f, 0.5f), "Kitchen", engine::TextAnchor::MiddleLeft);
    // a size under the em fails however near it, one raised to it exactly passes; the
    // same from the labels written beside a screenshot (as tav writes them for the runs'
    // checks)
    struct Size {
        float ems;
        bool fails;
    };
    const std::filesystem::path png = toolkit_test::ActualPath("tiny.png");
    ASSERT_EQ(::setenv("TAV_SHOWN_LABELS", "1", 1), 0);
    for (const Size size : {Size{0.8f, true}, Size{0.95f, true}, Size{0.99f, true}, Size{1.0f, false}}) {
        SCOPED_TRACE(size.ems);
        tiny.set_fontSize(smallest * size.ems);
        tiny.Update();
        ASSERT_TRUE(engine::ShownLabels::WriteBeside(png.string()));
        if (size.fails) {
            EXPECT_NONFATAL_FAILURE(toolkit_test::ExpectReadableLabels("tiny.png"),
                                    "the label \"Kitchen\""); // and only it
            EXPECT_NONFATAL_FAILURE(toolkit_test::ExpectReadableLabelsBeside(png), "the label \"Kitchen\"");
        } else {
            toolkit_test::ExpectReadableLabels("tiny.png");
            toolkit_test::ExpectReadableLabelsBeside(png);
        }
    }
    ::unsetenv("TAV_SHOWN_LABELS");
    std::filesystem::remove(png.string() + ".labels");
    tiny.set_fontSize(smallest * 0.8f);
    tiny.Update();

    // a label the screen does not show is not counted: hidden, clear, off the view, or
    // drawn by no camera
    struct Case {
        const char* name;
        void (*hide)(kplGui3dMeshText&);
    };
    const Case cases[] = {
        {"inactive", [](kplGui3dMeshText& t) { t.gameObject()->set_active(false); }},
        {"clear",
         [](kplGui3dMeshText& t) {
             t.set_color({1, 1, 1, 0});
         }},
        {"off the view",
         [](kplGui3dMeshText& t) {
             t.transform()->parent()->set_position({5, 5, 0});
         }},
        {"another layer", [](kplGui3dMeshText& t) { t.gameObject()->set_layer(3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& hidden = Label(Box(-1.7f, -0.1f, 1.5f, 0.5f), "Hall", engine::TextAnchor::MiddleLeft);
        hidden.set_fontSize(smallest * 0.5f);
        c.hide(hidden);
        hidden.Update();
        tiny.gameObject()->set_active(false);
        toolkit_test::ExpectReadableLabels(std::string(c.name) + ".png");
        hidden.gameObject()->set_active(false);
    }
}

// The screens' comparison tells one digit drawn as another at the smallest text a screen
// shows (a legible em: capitals 7 pixels high) from the renderer's noise, wherever the
// digit falls on the pixel grid, and so a label moved by 3 pixels; the same screen drawn
// again is within it.
TEST_F(ScreenshotTextTest, ADigitReplacedAtTheSmallestCapitalsIsNoRenderingNoise) {
    Start(1280, 720);
    if (IsSkipped()) return;
    auto skin = std::make_shared<kplGui3dSkinPro>();
    skin->Init(kplEGui3dSkinPro::Tav);
    kpl::Stage::Gui::System::fields().m_skin = skin;
    MakeCamera();
    constexpr float kPixel = 1.0f / 360; // world units a pixel
    auto* box = Box(-1.7f, 0.9f, 1.5f, 0.5f);
    auto& label = Label(box, "0", engine::TextAnchor::MiddleLeft);
    label.set_fontSize(toolkit_test::kLegibleEmPixels * kPixel);
    label.Update();
    int shown = 0;
    toolkit_test::ForEachShownLabel([&](const engine::TextMesh&, const engine::Camera&, float em) {
        ++shown;
        EXPECT_NEAR(em, toolkit_test::kLegibleEmPixels, 0.05f);
    });
    EXPECT_EQ(shown, 1);

    struct Case {
        const char* before;
        const char* after;
    };
    const Case cases[] = {{"11", "17"},
                          {"5", "6"},
                          {"6", "8"},
                          {"3", "8"},
                          {"8", "9"},
                          {"0", "8"},
                          {"1", "7"},
                          {"7", "1"},
                          {"21:30", "21:38"},
                          {"12.5 \xC2\xB0"
                           "C",
                           "12.6 \xC2\xB0"
                           "C"}};
    for (const Case& c : cases)
        for (int shift = 0; shift < 3; ++shift) { // where on the grid of 8 x 8 squares the digit falls
            SCOPED_TRACE(std::string(c.before) + " -> " + c.after + ", shifted by " + std::to_string(3 * shift));
            box->transform().set_position({-1.7f + 3 * shift * kPixel, 0.9f - 3 * shift * kPixel, 0});
            label.set_text(c.before);
            label.Update();
            const auto [drawn, width] = toolkit_test::DrawnScreen();
            const toolkit_test::PictureDifference again =
                toolkit_test::Difference(toolkit_test::DrawnScreen().first, drawn, width);
            EXPECT_TRUE(toolkit_test::WithinNoise(again, drawn.size())) << again.off << " pixels off";
            label.set_text(c.after);
            label.Update();
            const toolkit_test::PictureDifference replaced =
                toolkit_test::Difference(toolkit_test::DrawnScreen().first, drawn, width);
            EXPECT_FALSE(toolkit_test::WithinNoise(replaced, drawn.size()))
                << replaced.off << " pixels off, " << replaced.worstTile << " in the worst square";
        }

    label.set_text("Living room 21.5 \xC2\xB0"
                   "C");
    label.Update();
    const auto [drawn, width] = toolkit_test::DrawnScreen();
    box->transform().set_position({-1.7f + 3 * kPixel, 0.9f, 0});
    const toolkit_test::PictureDifference moved =
        toolkit_test::Difference(toolkit_test::DrawnScreen().first, drawn, width);
    EXPECT_FALSE(toolkit_test::WithinNoise(moved, drawn.size())) << moved.off << " pixels off for a label moved";
}
