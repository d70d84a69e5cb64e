#include "engine/text/TextMesh.h"
#include "engine/Redraw.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Texture2D.h"
#include "engine/text/ArabicShaper.h"
#include "engine/text/Font.h"
#include "engine/text/FontCatalog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <utf8.h>

using namespace engine;

namespace {

struct TextScene {
    platform::FakeClock clock;
    World world{&clock};
    Font* font = Font::Load("kpl/fonts/Helvetica");

    TextMesh* Label(const std::string& text, Vector3 pos = {}, int px = 40, float charSize = 0.0625f) {
        SceneObject* o = world.CreateObject("label");
        o->set_layer(30);
        o->transform().set_position(pos);
        o->AddComponent<MeshRenderer>();
        auto* t = o->AddComponent<TextMesh>();
        t->set_font(font);
        t->set_fontSize(px);
        t->set_characterSize(charSize);
        t->set_text(text);
        return t;
    }
};

Vector3 Size(TextMesh* t) { return t->sceneObject()->GetComponent<MeshRenderer>()->bounds().size(); }

// An orthographic camera on a black background and, on a layer of its own, one label
// centred in its view.
struct CentredLabel {
    Camera* camera;
    SceneObject* object;
    TextMesh* text;
};
// A label centred on its place, on the labels' layer (30).
TextMesh* AddLabel(World& world, Font& font, int fontSize, float characterSize, const std::string& name = "label") {
    SceneObject* o = world.CreateObject(name);
    o->set_layer(30);
    o->AddComponent<MeshRenderer>();
    auto* t = o->AddComponent<TextMesh>();
    t->set_font(&font);
    t->set_fontSize(fontSize);
    t->set_characterSize(characterSize);
    t->set_anchor(TextAnchor::MiddleCenter);
    return t;
}

CentredLabel AddCentredLabel(World& world, Font& font, int fontSize, float characterSize) {
    SceneObject* co = world.CreateObject("camera");
    co->transform().set_position({0, 0, -10});
    auto* cam = co->AddComponent<Camera>();
    cam->set_orthographic(true);
    cam->set_orthographicSize(1);
    cam->set_cullingMask(1 << 30);
    cam->set_backgroundColor({0, 0, 0, 1});
    TextMesh* t = AddLabel(world, font, fontSize, characterSize);
    return {cam, t->sceneObject(), t};
}

// The screen's pixels as the last frame left them.
std::vector<std::uint8_t> ScreenPixels() {
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    EXPECT_TRUE(GraphicsDevice::ReadScreenPixels(rgba, w, h));
    return rgba;
}

// The labels' font with an atlas of its own (no glyph laid out before is in it); null when
// the catalogue lacks the font.
std::unique_ptr<Font> FontWithOwnAtlas() {
    const auto d = FontCatalog::Instance().Find("kpl/fonts/Helvetica");
    return d ? Font::FromDescription(*d) : nullptr;
}

} // namespace

TEST(TextMesh, BoundsCanBeReadRightAfterSettingTheText) {
    TextScene s;
    ASSERT_TRUE(s.font);
    TextMesh* t = s.Label("", {1, 2, 0}, 20, 1);
    EXPECT_EQ(t->mesh()->vertexCount(), 0);
    t->set_text("Hello");
    EXPECT_EQ(t->mesh()->vertexCount(), 20); // four corners per letter, no frame needed
    Vector3 base = Size(t);
    EXPECT_GT(base.x, 0);
    // bounds in world space: the object's position moves them
    EXPECT_GT(t->sceneObject()->GetComponent<MeshRenderer>()->bounds().min().x, 0.9f);
    t->set_characterSize(2);
    EXPECT_NEAR(Size(t).x, 2 * base.x, 1e-3);
    t->set_characterSize(1);
    t->set_fontSize(40);
    EXPECT_NEAR(Size(t).x / base.x, 2.0, 0.15);
    t->set_anchor(TextAnchor::MiddleRight);
    EXPECT_NEAR(t->localBounds().max().x, 0, 0.4);
    t->set_text("Hello\nWorld");
    EXPECT_EQ(t->lineCount(), 2);
    // the material carries the atlas as its main texture
    auto* r = t->sceneObject()->GetComponent<MeshRenderer>();
    ASSERT_TRUE(r->sharedMaterial());
    EXPECT_EQ(r->sharedMaterial()->mainTexture().get(), static_cast<Texture*>(s.font->mainTexture().get()));
}

TEST(TextMesh, RelaysOutWhenTheAtlasStartsOver) {
    TextScene s;
    TextMesh* t = s.Label("Hello");
    auto before = t->mesh()->uv();
    s.font->ClearAtlas();
    s.world.Step();
    EXPECT_EQ(t->mesh()->vertexCount(), 20);
    EXPECT_EQ(t->mesh()->uv().size(), before.size());
}

TEST(TextMesh, AnUnloadedFontEmptiesTheMeshInsteadOfDangling) {
    TextScene s;
    TextMesh* t = s.Label("Hello");
    ASSERT_EQ(t->mesh()->vertexCount(), 20);
    Resources::UnloadAll();
    EXPECT_EQ(t->font(), nullptr);
    s.world.Step();
    EXPECT_EQ(t->mesh()->vertexCount(), 0);
    t->set_text("again"); // no font: nothing drawn, no crash
    EXPECT_EQ(t->mesh()->vertexCount(), 0);
    t->set_font(Font::Load("kpl/fonts/Helvetica"));
    EXPECT_EQ(t->mesh()->vertexCount(), 20);
}

TEST(TextMesh, HeadlessScreenshotShowsLatinChineseAndArabic) {
    std::string error;
    if (!GraphicsDevice::InitHeadless(640, 360, &error)) GTEST_SKIP() << "no headless graphics device: " << error;
    {
        TextScene s;
        ASSERT_TRUE(s.font);
        SceneObject* co = s.world.CreateObject("camera");
        co->transform().set_position({0, 0, -10});
        auto* cam = co->AddComponent<Camera>();
        cam->set_orthographic(true);
        cam->set_orthographicSize(1);
        cam->set_cullingMask(1 << 30);
        cam->set_backgroundColor({0.1f, 0.12f, 0.2f, 1});
        // clang-format off
        const char* lines[] = {
            "Hello, world! Gr\u00F6\u00DFe 123",                                                              // Latin
            "\xE4\xBD\xA0\xE5\xA5\xBD\xEF\xBC\x8C\xE4\xB8\x96\xE7\x95\x8C",                                   // 你好，世界
            "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 \xD8\xA8\xD8\xA7\xD9\x84\xD8\xB9\xD8\xA7\xD9\x84\xD9\x85", // مرحبا بالعالم
        };
        // clang-format on
        std::vector<TextMesh*> labels;
        for (int i = 0; i < 3; ++i) {
            auto* t = s.Label(lines[i], {-1.6f, 0.7f - 0.5f * static_cast<float>(i), 0});
            t->set_anchor(TextAnchor::MiddleLeft);
            labels.push_back(t);
        }
        // the Arabic line once more, shaped by the toolkit's Arabic option
        auto* shaped = s.Label(ShapeArabic(lines[2]), {1.6f, -0.8f, 0});
        shaped->set_anchor(TextAnchor::MiddleRight);
        shaped->set_color({1, 0.85f, 0.3f, 1});
        s.world.Step();
        RenderPipeline::RenderFrame(false);
        auto out = std::filesystem::current_path() / "text_screenshot.png";
        EXPECT_TRUE(GraphicsDevice::WriteScreenshotPng(out.string()));
        std::vector<std::uint8_t> rgba;
        int w = 0, h = 0;
        ASSERT_TRUE(GraphicsDevice::ReadScreenPixels(rgba, w, h));
        // each line lights up pixels in its own band of rows (1 unit = 180 px)
        for (int i = 0; i < 3; ++i) {
            const float yWorld = 0.7f - 0.5f * static_cast<float>(i);
            const int centreRowFromTop = static_cast<int>((1.0f - yWorld) * 180.0f);
            int bright = 0;
            for (int y = centreRowFromTop - 15; y <= centreRowFromTop + 15; ++y)
                for (int x = 0; x < w / 2; ++x) {
                    const std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * w + x) * 4;
                    if (p[0] > 180 && p[1] > 180 && p[2] > 180) ++bright;
                }
            EXPECT_GT(bright, 150) << "line " << i;
        }
    }
    GraphicsDevice::Shutdown();
}

// A long Chinese text at a large size needs many atlas pages: every code point is drawn,
// each page by its own mesh with that page as texture, and the glyphs of the last
// page show on the screen.
TEST(TextMesh, ALongChineseTextDrawsEveryGlyphAcrossAtlasPages) {
    std::string error;
    if (!GraphicsDevice::InitHeadless(640, 360, &error)) GTEST_SKIP() << "no headless graphics device: " << error;
    {
        auto d = FontCatalog::Instance().Find("kpl/fonts/PingFang_Medium");
        ASSERT_TRUE(d);
        auto font = Font::FromDescription(*d);
        ASSERT_TRUE(font);
        // 3,000 characters of 1,500 different ideographs, in 30 lines of 100
        std::string text;
        int codePoints = 0;
        for (int i = 0; i < 3000; ++i) {
            if (i > 0 && i % 100 == 0) text += '\n';
            utf8::append(static_cast<char32_t>(0x4E00 + (i * 7) % 1500), std::back_inserter(text));
            ++codePoints;
        }
        platform::FakeClock clock;
        World world(&clock);
        const CentredLabel label = AddCentredLabel(world, *font, 96, 0.0034f);
        Camera* cam = label.camera;
        SceneObject* o = label.object;
        TextMesh* t = label.text;
        t->set_text(text);

        ASSERT_GT(t->pageCount(), 2);
        EXPECT_EQ(t->pageCount(), font->pageCount());
        int drawn = 0;
        for (int p = 0; p < t->pageCount(); ++p) {
            auto mesh = t->pageMesh(p);
            ASSERT_TRUE(mesh) << p;
            EXPECT_GT(mesh->vertexCount(), 0) << p;
            drawn += mesh->vertexCount() / 4;
            if (p == 0) continue;
            SceneObject* page = t->pageObject(p);
            ASSERT_TRUE(page);
            EXPECT_EQ(page->parent(), o);
            EXPECT_EQ(page->layer(), 30);
            auto* r = page->GetComponent<MeshRenderer>();
            ASSERT_TRUE(r->sharedMaterial()) << p;
            EXPECT_EQ(r->sharedMaterial()->mainTexture(), std::static_pointer_cast<Texture>(font->pageTexture(p)));
        }
        EXPECT_EQ(drawn, codePoints);
        // the whole text's box stays on the object's own mesh
        EXPECT_NEAR(t->localBounds().size().y, Size(t).y, 1e-4f);

        world.Step();
        RenderPipeline::RenderFrame(false);
        if (const char* keep = std::getenv("TAV_KEEP_TEXT_SHOT")) GraphicsDevice::WriteScreenshotPng(keep);
        std::vector<std::uint8_t> rgba;
        int w = 0, h = 0;
        ASSERT_TRUE(GraphicsDevice::ReadScreenPixels(rgba, w, h));
        // the box of the last page's glyphs lights up on the screen
        const Bounds last = t->pageMesh(t->pageCount() - 1)->bounds();
        const Vector3 a = cam->WorldToScreenPoint(last.min()), b = cam->WorldToScreenPoint(last.max());
        int lit = 0;
        for (int y = static_cast<int>(a.y); y <= static_cast<int>(b.y); ++y)
            for (int x = static_cast<int>(a.x); x <= static_cast<int>(b.x); ++x) {
                if (x < 0 || y < 0 || x >= w || y >= h) continue;
                const std::uint8_t* px = rgba.data() + (static_cast<std::size_t>(h - 1 - y) * w + x) * 4;
                if (px[0] > 128) ++lit;
            }
        EXPECT_GT(lit, 50);

        // once drawn, the text marks no further frame: its page objects keep their
        // materials until the text's own material changes
        auto pageMaterial = [&] { return t->pageObject(1)->GetComponent<MeshRenderer>()->sharedMaterial(); };
        const auto kept = pageMaterial();
        world.Step();
        RenderPipeline::RenderFrameIfChanged(false);
        for (int i = 0; i < 3; ++i) {
            world.Step();
            EXPECT_FALSE(Redraw::isDirty()) << "frame " << i;
            EXPECT_FALSE(RenderPipeline::RenderFrameIfChanged(false)) << "frame " << i;
        }
        EXPECT_EQ(pageMaterial(), kept);
        const Color tint{1, 0.5f, 0.25f, 1};
        o->GetComponent<MeshRenderer>()->material()->set_color(tint);
        world.Step();
        ASSERT_NE(pageMaterial(), kept);
        EXPECT_EQ(pageMaterial()->color(), tint);
        EXPECT_EQ(pageMaterial()->mainTexture(), std::static_pointer_cast<Texture>(font->pageTexture(1)));

        // a text whose every glyph lands past the full first page keeps its size
        SceneObject* lateObject = world.CreateObject("late label");
        lateObject->transform().set_position({1, 2, 0});
        lateObject->AddComponent<MeshRenderer>();
        auto* late = lateObject->AddComponent<TextMesh>();
        late->set_font(font.get());
        late->set_fontSize(96);
        late->set_characterSize(0.0034f);
        late->set_text("\xE9\xBE\x8D"); // 龍, not in the text above
        ASSERT_EQ(late->pageMesh(0)->vertexCount(), 0);
        ASSERT_GT(late->pageCount(), 1);
        EXPECT_GT(late->localBounds().size().x, 0);
        EXPECT_NEAR(late->bounds().size().x, late->localBounds().size().x, 1e-6f);
        EXPECT_NEAR(late->bounds().center().x, 1 + late->localBounds().center().x, 1e-6f);
        engine::Destroy(lateObject);
        world.FlushDestroyed();

        // a short text afterwards needs one page: the page objects draw nothing
        t->set_text("\xE4\xBD\xA0\xE5\xA5\xBD"); // 你好
        int shortDrawn = 0;
        for (int p = 0; p < t->pageCount(); ++p) shortDrawn += t->pageMesh(p)->vertexCount() / 4;
        EXPECT_EQ(shortDrawn, 2);
        t->set_text("");
        EXPECT_EQ(t->pageCount(), 0);
        EXPECT_EQ(t->pageObject(1)->GetComponent<MeshRenderer>()->sharedMaterial(), nullptr);
        // a page object that lost its filter (torn down with the label's object) is left
        // alone by the next layout
        engine::Destroy(t->pageObject(1)->GetComponent<MeshFilter>());
        world.FlushDestroyed();
        t->set_text(text);
        EXPECT_EQ(t->pageMesh(1), nullptr);
        EXPECT_TRUE(t->pageMesh(2));
        engine::Destroy(t);
        world.FlushDestroyed();
        EXPECT_EQ(o->transform().childCount(), 0u);
    }
    GraphicsDevice::Shutdown();
}

// A text set after the frame's late step is first laid out when that frame collects what
// it draws: its new glyphs show in that very frame, drawn whole or only where it changed,
// and a frame whose texts add no glyph sends no atlas texture again.
TEST(TextMesh, ATextLaidOutByTheFrameThatDrawsItShowsEveryGlyphInThatFrame) {
    std::string error;
    if (!GraphicsDevice::InitHeadless(320, 180, &error)) GTEST_SKIP() << "no headless graphics device: " << error;
    {
        auto font = FontWithOwnAtlas(); // the glyphs below are new to it
        ASSERT_TRUE(font);
        platform::FakeClock clock;
        World world(&clock);
        TextMesh* t = AddCentredLabel(world, *font, 40, 0.0625f).text;
        t->set_text("T");
        world.Step();
        RenderPipeline::RenderFrame(false);

        struct Case {
            const char* text; // each with glyphs the atlas does not hold yet
            void (*draw)();
        };
        const Case cases[] = {
            {"Tav", [] { RenderPipeline::RenderFrame(false); }},
            {"Tmz", [] { EXPECT_TRUE(RenderPipeline::RenderFrameIfChanged(false)); }},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            world.Step(); // the late step has run; the text changes after it
            t->set_text(c.text);
            c.draw();
            const std::vector<std::uint8_t> first = ScreenPixels();
            world.Step(); // by now the frame's own upload has taken every glyph too
            RenderPipeline::RenderFrame(false);
            const std::vector<std::uint8_t> settled = ScreenPixels();
            ASSERT_EQ(first.size(), settled.size());
            int off = 0, lit = 0;
            for (std::size_t i = 0; i + 3 < first.size(); i += 4) {
                bool differs = false;
                for (std::size_t k = 0; k < 3; ++k) differs = differs || std::abs(first[i + k] - settled[i + k]) > 2;
                off += differs ? 1 : 0;
                lit += settled[i] > 128 ? 1 : 0;
            }
            EXPECT_GT(lit, 100); // three letters of a 45-pixel font drawn
            EXPECT_EQ(off, 0) << "pixels the first frame of the text drew otherwise than the next";
        }

        const std::uint64_t revision = font->mainTexture()->contentRevision();
        world.Step();
        t->set_text("zvaT"); // every glyph in the atlas already
        EXPECT_TRUE(RenderPipeline::RenderFrameIfChanged(false));
        EXPECT_EQ(font->mainTexture()->contentRevision(), revision);
    }
    GraphicsDevice::Shutdown();
}

// New glyphs join the atlas where it was empty: a frame redraws the text that takes them,
// and no other text drawn with the same atlas (its glyphs did not change). A cleared atlas
// is a change of every text drawn with it. Either way the picture is the full drawing's.
TEST(TextMesh, NewGlyphsRedrawOnlyTheTextThatTakesThemAndAClearedAtlasRedrawsEveryText) {
    std::string error;
    if (!GraphicsDevice::InitHeadless(320, 180, &error)) GTEST_SKIP() << "no headless graphics device: " << error;
    {
        auto font = FontWithOwnAtlas(); // the glyphs below are new to it
        ASSERT_TRUE(font);
        platform::FakeClock clock;
        World world(&clock);
        const CentredLabel label = AddCentredLabel(world, *font, 40, 0.0625f);
        label.object->transform().set_position({0, -0.5f, 0});
        TextMesh* still = AddLabel(world, *font, 40, 0.0625f, "still label");
        SceneObject* stillObject = still->sceneObject();
        stillObject->transform().set_position({0, 0.5f, 0});
        still->set_text("Tav");
        label.text->set_text("T");
        world.Step();
        RenderPipeline::RenderFrame(false);

        const auto expectFullDrawingsPicture = [&](const char* what) {
            const std::vector<std::uint8_t> partial = ScreenPixels();
            RenderPipeline::RenderFrame(false);
            const std::vector<std::uint8_t> full = ScreenPixels();
            ASSERT_EQ(partial.size(), full.size());
            std::size_t differing = 0, lit = 0;
            for (std::size_t i = 0; i + 3 < full.size(); i += 4) {
                differing += std::memcmp(&partial[i], &full[i], 4) != 0 ? 1 : 0;
                lit += full[i] > 128 ? 1 : 0;
            }
            EXPECT_EQ(differing, 0u) << what;
            EXPECT_GT(lit, 100u) << what; // both texts drawn
        };
        // the still text's rows of pixels (GL window rows, from the bottom)
        const Bounds box = stillObject->GetComponent<MeshRenderer>()->bounds();
        const float stillBottom = label.camera->WorldToScreenPoint(box.min()).y;
        const float stillTop = label.camera->WorldToScreenPoint(box.max()).y;
        ASSERT_GT(stillTop, stillBottom);

        world.Step();
        label.text->set_text("Tmz"); // m and z are new to the atlas
        ASSERT_TRUE(RenderPipeline::RenderFrameIfChanged(false));
        const auto f = RenderPipeline::lastFrame();
        EXPECT_TRUE(f.partial);
        EXPECT_GT(f.redrawHeight, 0);
        EXPECT_LT(static_cast<float>(f.redrawY + f.redrawHeight), stillBottom)
            << "the text whose glyphs did not change was drawn again";
        expectFullDrawingsPicture("new glyphs");

        world.Step();
        RenderPipeline::RenderFrameIfChanged(false);
        font->ClearAtlas();
        world.Step();
        ASSERT_TRUE(RenderPipeline::RenderFrameIfChanged(false));
        const auto cleared = RenderPipeline::lastFrame();
        EXPECT_GE(static_cast<float>(cleared.redrawY + cleared.redrawHeight), stillTop);
        expectFullDrawingsPicture("a cleared atlas");
    }
    GraphicsDevice::Shutdown();
}

// A text whose glyphs lie on two atlas pages draws both in its own order: where something
// made after the text covers it at the same depth (a form's list over the form's own label),
// the glyph that reached a new page later (its page object made after the cover) stays
// covered with the rest.
TEST(TextMesh, WhatCoversATextCoversTheGlyphsOfItsLaterAtlasPagesToo) {
    std::string error;
    if (!GraphicsDevice::InitHeadless(320, 180, &error)) GTEST_SKIP() << "no headless graphics device: " << error;
    {
        auto font = FontWithOwnAtlas();
        ASSERT_TRUE(font);
        platform::FakeClock clock;
        World world(&clock);
        const CentredLabel label = AddCentredLabel(world, *font, 40, 0.0625f);
        label.text->set_text("utton");
        ASSERT_EQ(label.text->pageCount(), 1); // laid out on the first page
        // a grey plate made after the text, at its depth, in the same queue, before the text
        // needs a second page
        SceneObject* plate = world.CreateObject("plate");
        plate->set_layer(30);
        auto mesh = Mesh::Create();
        mesh->set_vertices({{-1.5f, -0.5f, 0}, {1.5f, -0.5f, 0}, {1.5f, 0.5f, 0}, {-1.5f, 0.5f, 0}});
        mesh->set_uv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        mesh->set_triangles({0, 2, 1, 0, 3, 2});
        mesh->RecalculateBounds();
        plate->AddComponent<MeshFilter>()->set_mesh(mesh);
        auto* plateRenderer = plate->AddComponent<MeshRenderer>();
        auto grey = Material::Load("kpl/materials/kpl_cg_rgba_uv");
        ASSERT_TRUE(grey);
        plateRenderer->set_material(Material::Copy(*grey));
        plateRenderer->sharedMaterial()->set_color({0.25f, 0.25f, 0.25f, 1});
        ASSERT_EQ(plateRenderer->sharedMaterial()->renderQueue(),
                  label.object->GetComponent<MeshRenderer>()->sharedMaterial()->renderQueue());

        // large glyphs of another text (on a layer no camera draws) fill the first page
        TextMesh* filler = AddLabel(world, *font, 256, 0.0625f, "filler");
        filler->sceneObject()->set_layer(29);
        filler->set_text("ACDEFGHIJKLMNOPQRSTUVWXYZacdefghijklmnopqrsvwxyz0123456789");
        ASSERT_GT(filler->pageCount(), 1);
        label.text->set_text("Button"); // its "B" on the newest page
        ASSERT_EQ(label.text->pageMesh(0)->vertexCount(), 5 * 4);
        ASSERT_GT(label.text->pageCount(), 1);
        SceneObject* laterPage = label.text->pageObject(label.text->pageCount() - 1);
        ASSERT_TRUE(laterPage);
        ASSERT_EQ(laterPage->GetComponent<MeshFilter>()->sharedMesh()->vertexCount(), 4);

        // the bright pixels in the box of the text and in that of its later page's glyph
        const auto lit = [&](const Bounds& box) {
            world.Step();
            RenderPipeline::RenderFrame(false);
            std::vector<std::uint8_t> rgba;
            int w = 0, h = 0;
            EXPECT_TRUE(GraphicsDevice::ReadScreenPixels(rgba, w, h));
            const Vector3 a = label.camera->WorldToScreenPoint(box.min()),
                          b = label.camera->WorldToScreenPoint(box.max());
            int n = 0;
            for (int y = static_cast<int>(a.y); y <= static_cast<int>(b.y); ++y)
                for (int x = static_cast<int>(a.x); x <= static_cast<int>(b.x); ++x) {
                    if (x < 0 || y < 0 || x >= w || y >= h) continue;
                    n += rgba[(static_cast<std::size_t>(h - 1 - y) * w + x) * 4] > 128 ? 1 : 0;
                }
            return n;
        };
        const Bounds text = label.text->bounds();
        const Bounds glyph = laterPage->GetComponent<MeshRenderer>()->bounds();
        plateRenderer->set_enabled(false);
        ASSERT_GT(lit(glyph), 20) << "the later page's glyph is not drawn at all";
        ASSERT_GT(lit(text), 100);
        plateRenderer->set_enabled(true);
        EXPECT_EQ(lit(glyph), 0) << "the later page's glyph draws over what covers its text";
        EXPECT_EQ(lit(text), 0);
    }
    GraphicsDevice::Shutdown();
}
