// Frames are drawn only when something visible changed; what is outside a camera's view
// volume is not drawn; the batches of equal materials keep their geometry between
// frames; surfaces without a picture sample none, and opaque ones blend nothing.
#include "tests/engine/render/SceneSupport.h"

#include "engine/Redraw.h"
#include "engine/Routine.h"
#include "engine/render/RasteriserThreads.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

using namespace engine;
using render_test::Near;

namespace {

class DrawOnDemandTest : public render_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        if (IsSkipped()) return;
        RenderPipeline::Install(*world);
    }
    // Steps `frames` frames and answers how many of them were drawn.
    int Drawn(int frames) {
        const auto before = Redraw::framesDrawn();
        world->StepFrames(frames, clock, 1.0 / 60);
        return static_cast<int>(Redraw::framesDrawn() - before);
    }
};

// The whole screen, RGBA.
std::vector<std::uint8_t> Picture() {
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    EXPECT_TRUE(GraphicsDevice::ReadScreenPixels(rgba, w, h));
    return rgba;
}

// Takes a step every frame for `frames` frames, moving `moved` (if any) a little each
// time.
class Ticker : public Component {
public:
    int frames = 0;
    Transform* moved = nullptr;
    Routine Tick() {
        for (int i = 0; i < frames; ++i) {
            if (moved) moved->set_position({0.01f * static_cast<float>(i + 1), 0, 0});
            co_await NextFrame{};
        }
    }
};

TEST_F(DrawOnDemandTest, AnUnchangedSceneIsDrawnOnceAndAMoveOnceMore) {
    MakeCamera();
    auto* quad = MakeQuad("red", -0.5f, -0.5f, 0.5f, 0.5f, 0, Color::red());
    EXPECT_EQ(Drawn(1), 1);
    EXPECT_EQ(Drawn(120), 0);
    EXPECT_TRUE(Near(ScreenPixel(32, 32), {255, 0, 0, 255})); // the last picture stays

    quad->sceneObject()->transform().set_position({0.5f, 0, 0});
    EXPECT_EQ(Drawn(1), 1);
    EXPECT_EQ(Drawn(60), 0);
    EXPECT_TRUE(Near(ScreenPixel(20, 32), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(ScreenPixel(44, 32), {255, 0, 0, 255}));
}

TEST_F(DrawOnDemandTest, ARunningRoutineDrawsTheFramesItChangesUntilItEnds) {
    MakeCamera();
    auto* quad = MakeQuad("red", -0.5f, -0.5f, 0.5f, 0.5f, 0, Color::red());
    EXPECT_EQ(Drawn(2), 1);
    auto* ticker = world->CreateObject("ticker")->AddComponent<Ticker>();
    ticker->frames = 30;
    ticker->moved = &quad->sceneObject()->transform();
    ticker->StartRoutine("tick", ticker->Tick());
    for (int frame = 0; frame < 40; ++frame) {
        const float x = ticker->moved->position().x;
        const int drawn = Drawn(1);
        EXPECT_EQ(drawn, ticker->moved->position().x != x ? 1 : 0) << "frame " << frame;
    }
    EXPECT_FLOAT_EQ(ticker->moved->position().x, 0.3f);
    // Steps that change nothing on the screen draw nothing.
    ticker->moved = nullptr;
    ticker->StartRoutine("tick", ticker->Tick());
    EXPECT_EQ(Drawn(30), 0);
}

TEST_F(DrawOnDemandTest, EachKindOfVisibleChangeDrawsOneFrameAndRepeatingAValueNone) {
    auto* camera = MakeCamera();
    auto* quad = MakeQuad("red", -0.5f, -0.5f, 0.5f, 0.5f, 0, Color::red());
    SceneObject* object = quad->sceneObject();
    Mesh* mesh = object->GetComponent<MeshFilter>()->mesh().get();
    auto texture = Texture2D::Create(2, 2);
    quad->material()->set_mainTexture(texture);
    MeshRenderer* blue = nullptr;
    struct Case {
        const char* what;
        std::function<void()> change;
        int frames; // drawn afterwards
    };
    const Case cases[] = {
        {"position",
         [&] {
             object->transform().set_position({0.25f, 0, 0});
         },
         1},
        {"the same position",
         [&] {
             object->transform().set_position({0.25f, 0, 0});
         },
         0},
        {"scale",
         [&] {
             object->transform().set_localScale({2, 2, 1});
         },
         1},
        {"rotation",
         [&] {
             object->transform().set_localEulerAngles({0, 0, 45});
         },
         1},
        {"colour", [&] { quad->material()->set_color(Color::green()); }, 1},
        {"the same colour", [&] { quad->material()->set_color(Color::green()); }, 0},
        {"transparency", [&] { quad->material()->SetFloat("_transparency", 0.5f); }, 1},
        {"the same transparency", [&] { quad->material()->SetFloat("_transparency", 0.5f); }, 0},
        {"texture pixels", [&] { texture->Apply(); }, 1},
        {"mesh colours",
         [&] {
             mesh->set_colors({4, Color::white()});
         },
         1},
        {"the same mesh colours",
         [&] {
             mesh->set_colors({4, Color::white()});
         },
         0},
        {"bounds recalculated unchanged", [&] { mesh->RecalculateBounds(); }, 0},
        // The camera draws every layer: the picture stays the same.
        {"layer", [&] { object->set_layer(3); }, 0},
        {"the same layer", [&] { object->set_layer(3); }, 0},
        {"renderer disabled", [&] { quad->set_enabled(false); }, 1},
        {"renderer enabled", [&] { quad->set_enabled(true); }, 1},
        {"object inactive", [&] { object->set_active(false); }, 1},
        {"object active", [&] { object->set_active(true); }, 1},
        {"camera background",
         [&] {
             camera->set_backgroundColor({0, 0, 1, 1});
         },
         1},
        {"camera size", [&] { camera->set_orthographicSize(2); }, 1},
        {"camera viewport", [&] { camera->set_rect(Rect(0, 0, 0.5f, 1)); }, 1},
        {"camera mask", [&] { camera->set_cullingMask(1); }, 1},
        {"screen size", [&] { Screen::SetSize(48, 48); }, 1},
        {"the same screen size", [&] { Screen::SetSize(48, 48); }, 0},
        {"a new object", [&] { blue = MakeQuad("blue", 0, 0, 1, 1, 1, Color::blue()); }, 1},
        {"an object the camera does not draw destroyed", [&] { Destroy(object); }, 0},
        {"a drawn object destroyed", [&] { Destroy(blue->sceneObject()); }, 1},
        {"a request", [] { Redraw::MarkDirty(); }, 1},
    };
    EXPECT_EQ(Drawn(1), 1);
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(Drawn(5), c.frames) << c.what;
    }
}

TEST_F(DrawOnDemandTest, WhatLiesOutsideTheViewVolumeIsNotDrawn) {
    Camera* camera = MakeCamera();
    MakeQuad("inside", -0.5f, -0.5f, 0.5f, 0.5f, 0, Color::red());
    MakeQuad("across the edge", 0.9f, -0.2f, 1.5f, 0.2f, 0, Color::green());
    MakeQuad("right of the view", 1.1f, -0.2f, 1.5f, 0.2f, 0, Color::blue());
    MakeQuad("behind the far plane", -0.5f, -0.5f, 0.5f, 0.5f, 200, Color::blue());
    MakeQuad("behind the camera", -0.5f, -0.5f, 0.5f, 0.5f, -20, Color::blue());
    // Bounds set by hand and never recalculated do not hide a mesh that is in view.
    auto* stale = MakeQuad("stale bounds", -1, 0.8f, -0.8f, 1, 0, Color::white());
    stale->sceneObject()->GetComponent<MeshFilter>()->mesh()->set_bounds(Bounds({5, 5, 0}, {0.1f, 0.1f, 0}));

    std::vector<RenderPipeline::DrawItem> list;
    RenderPipeline::CollectDrawList(*camera, list);
    std::vector<std::string> names;
    for (const auto& item : list) names.push_back(item.renderer->sceneObject()->name());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"across the edge", "inside", "stale bounds"}));

    RenderPipeline::RenderFrame();
    EXPECT_EQ(RenderPipeline::lastFrame().culled, 3);
    EXPECT_TRUE(Near(ScreenPixel(32, 32), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(ScreenPixel(62, 32), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(ScreenPixel(1, 62), {255, 255, 255, 255}));

    // Turned towards the far quad, the camera sees it (perspective volume).
    camera->set_orthographic(false);
    camera->sceneObject()->transform().set_position({0, 0, -10});
    RenderPipeline::CollectDrawList(*camera, list);
    bool far = false;
    for (const auto& item : list) far = far || item.renderer->sceneObject()->name() == "behind the far plane";
    EXPECT_FALSE(far);
    camera->set_farClipPlane(500);
    RenderPipeline::CollectDrawList(*camera, list);
    for (const auto& item : list) far = far || item.renderer->sceneObject()->name() == "behind the far plane";
    EXPECT_TRUE(far);
}

TEST_F(DrawOnDemandTest, BatchesKeepTheirGeometryWhileOnlyTransformsAndTintsChange) {
    MakeCamera();
    // Equal materials but for colour and transparency: one batch. The reference is the
    // same scene with every quad in a material of its own kind (drawn one by one).
    std::vector<MeshRenderer*> quads;
    for (int i = 0; i < 6; ++i) {
        const float x = -0.9f + 0.3f * static_cast<float>(i);
        quads.push_back(MakeQuad("q" + std::to_string(i), x, -0.1f, x + 0.2f, 0.1f, -0.001f * static_cast<float>(i),
                                 Color(0.2f * static_cast<float>(i), 1, 0, 1)));
    }
    quads[2]->material()->SetFloat("_transparency", 0.5f);
    quads[4]->sceneObject()->transform().set_localEulerAngles({0, 0, 30});
    quads[5]->sceneObject()->transform().set_localScale({1, 3, 1});
    RenderPipeline::RenderFrame();
    EXPECT_EQ(RenderPipeline::lastFrame().drawCalls, 1);
    EXPECT_EQ(RenderPipeline::lastFrame().batchesBuilt, 1);
    auto picture = [&] {
        std::vector<Color32> p;
        for (int y = 0; y < 64; y += 3)
            for (int x = 0; x < 64; x += 3) p.push_back(ScreenPixel(x, y));
        return p;
    };
    const auto batched = picture();

    // The next frame draws the kept geometry; a move changes only the instance's transform.
    RenderPipeline::RenderFrame();
    EXPECT_EQ(RenderPipeline::lastFrame().batchesKept, 1);
    EXPECT_EQ(RenderPipeline::lastFrame().batchesBuilt, 0);
    quads[0]->sceneObject()->transform().set_position({0, 0.5f, 0});
    quads[1]->material()->set_color(Color::blue());
    RenderPipeline::RenderFrame();
    EXPECT_EQ(RenderPipeline::lastFrame().batchesKept, 1);
    EXPECT_TRUE(Near(ScreenPixel(5, 48), {0, 255, 0, 255}));      // moved up
    EXPECT_TRUE(Near(ScreenPixel(15, 32), {0, 0, 255, 255}));     // tinted blue
    quads[0]->sceneObject()->transform().set_position({0, 0, 0}); // back
    quads[1]->material()->set_color(Color(0.2f, 1, 0, 1));

    // A changed mesh makes the geometry again.
    quads[3]->sceneObject()->GetComponent<MeshFilter>()->mesh()->set_colors({4, Color::white()});
    RenderPipeline::RenderFrame();
    EXPECT_EQ(RenderPipeline::lastFrame().batchesBuilt, 1);
    quads[3]->sceneObject()->GetComponent<MeshFilter>()->mesh()->set_colors({});

    // One by one (an extra texture slot, scaled, makes every material unequal to the others;
    // an empty slot at the defaults would draw as none and keep them equal).
    for (std::size_t i = 0; i < quads.size(); ++i)
        quads[i]->material()->SetTextureScale("_unused" + std::to_string(i), {2, 2});
    RenderPipeline::RenderFrame();
    EXPECT_EQ(RenderPipeline::lastFrame().drawCalls, 6);
    const auto single = picture();
    ASSERT_EQ(single.size(), batched.size());
    for (std::size_t i = 0; i < single.size(); ++i) EXPECT_TRUE(Near(batched[i], single[i], 1)) << "sample " << i;
}

// Surfaces without a picture draw with the untextured programs, and those whose every
// pixel is opaque without blending, also with a picture without alpha; either way the
// pixels are those the textured, blended drawing makes with a white picture (one that
// has a clear pixel it never samples, so it blends). Cases: opaque, a colour's alpha, a
// transparency, a vertex colour's alpha, the mask and alpha colours (colour only), a
// transparency below 0; drawn in batches and one by one.
TEST_F(DrawOnDemandTest, SurfacesWithoutAPictureDrawThePixelsAWhitePictureGives) {
    MakeCamera();
    MakeQuad("backdrop", -1, -1, 1, 1, 1, Color(0.3f, 0.4f, 0.5f, 1));
    struct Case {
        Color color;
        float transparency;
        bool opaque;
        std::function<void(MeshRenderer&)> extra;
    };
    const Case cases[] = {
        {Color(0.9f, 0.2f, 0.1f, 1), 0, true, {}},
        {Color(0.9f, 0.2f, 0.1f, 0.5f), 0, false, {}},
        {Color(0.1f, 0.8f, 0.3f, 1), 0.4f, false, {}},
        {Color(0.2f, 0.3f, 0.9f, 1), 0, false,
         [](MeshRenderer& r) {
             r.sceneObject()->GetComponent<MeshFilter>()->mesh()->set_colors(
                 {Color::white(), Color(1, 1, 1, 0.5f), Color::white(), Color::white()});
         }},
        {Color(0.6f, 0.6f, 0.6f, 1), 0, true,
         [](MeshRenderer& r) {
             r.material()->SetColor("_maskColor", Color(0, 0, 1, 1));
             r.material()->SetFloat("_maskColorWeight", 0.5f);
             r.material()->SetColor("_alphaColor", Color(1, 0, 0, 0.25f));
         }},
        {Color(0.7f, 0.5f, 0.2f, 1), -0.5f, true, {}},
    };
    std::vector<MeshRenderer*> quads;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const float x = -0.95f + 0.32f * static_cast<float>(i);
        // overlapping neighbours, so a blend shows what lies below
        auto* q = MakeQuad("q" + std::to_string(i), x, -0.6f, x + 0.4f, 0.6f, -0.01f * static_cast<float>(i + 1),
                           cases[i].color);
        q->material()->SetFloat("_transparency", cases[i].transparency);
        if (cases[i].extra) cases[i].extra(*q);
        quads.push_back(q);
    }
    const int opaque =
        1 + static_cast<int>(std::count_if(std::begin(cases), std::end(cases), [](const Case& c) { return c.opaque; }));
    auto screen = [] {
        std::vector<std::uint8_t> rgba;
        int w = 0, h = 0;
        EXPECT_TRUE(GraphicsDevice::ReadScreenPixels(rgba, w, h));
        return rgba;
    };
    auto white = Texture2D::Create(1, 1);
    white->SetPixel(0, 0, Color::white());
    white->Apply();
    EXPECT_TRUE(white->opaque());
    // white where it is sampled (the centre of its left pixel, whatever the uv), clear on the right
    auto whiteBlended = Texture2D::Create(2, 1);
    whiteBlended->SetPixel(0, 0, Color::white());
    whiteBlended->SetPixel(1, 0, Color::clear());
    whiteBlended->Apply();
    EXPECT_FALSE(whiteBlended->opaque());
    std::vector<MeshRenderer*> all = quads;
    all.push_back(world->Find("backdrop")->GetComponent<MeshRenderer>());
    for (const bool oneByOne : {false, true}) {
        SCOPED_TRACE(oneByOne ? "one by one" : "in batches");
        for (std::size_t i = 0; i < all.size(); ++i) {
            all[i]->material()->set_mainTexture(nullptr);
            // an extra texture slot, scaled, makes every material unequal to the others
            if (oneByOne) all[i]->material()->SetTextureScale("_unused" + std::to_string(i), {2, 2});
        }
        RenderPipeline::RenderFrame();
        const RenderPipeline::FrameStats untextured = RenderPipeline::lastFrame();
        const auto drawn = screen();
        EXPECT_EQ(untextured.untexturedDraws, untextured.drawCalls);
        if (oneByOne) {
            EXPECT_EQ(untextured.drawCalls, static_cast<int>(all.size()));
            EXPECT_EQ(untextured.opaqueDraws, opaque);
        } else {
            EXPECT_LT(untextured.drawCalls, static_cast<int>(all.size()));
        }

        for (MeshRenderer* r : all) {
            r->material()->set_mainTexture(whiteBlended);
            r->material()->set_mainTextureScale({0, 0});
            r->material()->set_mainTextureOffset({0.25f, 0.5f});
        }
        RenderPipeline::RenderFrame();
        EXPECT_EQ(RenderPipeline::lastFrame().untexturedDraws, 0);
        EXPECT_EQ(RenderPipeline::lastFrame().opaqueDraws, 0);
        EXPECT_EQ(RenderPipeline::lastFrame().drawCalls, untextured.drawCalls);
        const auto reference = screen();
        auto differing = [&reference](const std::vector<std::uint8_t>& picture) {
            EXPECT_EQ(picture.size(), reference.size());
            std::size_t differ = 0;
            for (std::size_t i = 0; i < picture.size() && i < reference.size(); ++i)
                differ += picture[i] != reference[i];
            return differ;
        };
        EXPECT_EQ(differing(drawn), 0u);
        EXPECT_TRUE(Near(ScreenPixel(32, 4), {77, 102, 128, 255})); // the backdrop below the quads

        for (MeshRenderer* r : all) {
            r->material()->set_mainTexture(white);
            r->material()->set_mainTextureScale({1, 1});
            r->material()->set_mainTextureOffset({0, 0});
        }
        RenderPipeline::RenderFrame();
        EXPECT_EQ(RenderPipeline::lastFrame().untexturedDraws, 0);
        if (oneByOne) {
            EXPECT_EQ(RenderPipeline::lastFrame().opaqueDraws, opaque);
        }
        EXPECT_EQ(RenderPipeline::lastFrame().drawCalls, untextured.drawCalls);
        EXPECT_EQ(differing(screen()), 0u) << "a picture without alpha, drawn without blending";
    }
}

// A surface whose every pixel comes out with alpha 0 and that writes no depth and no
// stencil changes nothing and is left out; one that writes depth or stencil, blends
// premultiplied (adding its colour) or is nearly clear is drawn. The picture is the one
// drawn without the left-out surfaces, and a left-out one given an alpha redraws.
TEST_F(DrawOnDemandTest, SurfacesThatChangeNoPixelAreLeftOut) {
    MakeCamera();
    MakeQuad("backdrop", -1, -1, 1, 1, 1, Color(0.3f, 0.4f, 0.5f, 1));
    struct Case {
        const char* what;
        Color color;
        float transparency;
        const char* state;
        bool drawn;
    };
    const Case cases[] = {
        {"clear colour", Color(1, 0, 0, 0), 0, nullptr, false},
        {"wholly transparent", Color(0, 1, 0, 1), 1, nullptr, false},
        {"past wholly transparent", Color(0, 0, 1, 1), 1.5f, nullptr, false},
        {"additive and clear", Color(1, 1, 0, 0), 0, "blend additive", false},
        {"stencil tested, kept", Color(1, 0, 0, 0), 0, "stencil ref 1 comp equal pass keep", false},
        {"nearly clear", Color(1, 0, 0, 0.02f), 0, nullptr, true},
        {"writes depth", Color(1, 0, 0, 0), 0, "zwrite on", true},
        {"writes stencil", Color(1, 0, 0, 0), 0, "stencil ref 1 comp always pass replace", true},
        {"premultiplied", Color(0.5f, 0, 0, 0), 0, "blend premultiplied", true},
    };
    RenderPipeline::RenderFrame();
    const auto without = Picture();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* quad = MakeQuad(c.what, -0.5f, -0.5f, 0.5f, 0.5f, 0, c.color);
        quad->material()->SetFloat("_transparency", c.transparency);
        quad->material()->SetTextureScale("_own", {2, 2}); // never in the backdrop's batch
        if (c.state) {
            ASSERT_TRUE(quad->material()->OverrideState(c.state));
        }
        RenderPipeline::RenderFrame();
        EXPECT_EQ(RenderPipeline::lastFrame().drawCalls, c.drawn ? 2 : 1);
        if (!c.drawn) {
            EXPECT_EQ(Picture(), without);
        }
        Destroy(quad->sceneObject());
    }

    RenderPipeline::RenderFrame();
    auto* clear = MakeQuad("clear", -0.5f, -0.5f, 0.5f, 0.5f, 0, Color(1, 0, 0, 0));
    EXPECT_EQ(Drawn(1), 0);
    clear->material()->set_color(Color::red());
    EXPECT_EQ(Drawn(1), 1);
    EXPECT_TRUE(RenderPipeline::lastFrame().partial);
    EXPECT_TRUE(Near(ScreenPixel(32, 32), {255, 0, 0, 255}));
    clear->material()->SetFloat("_transparency", 1);
    EXPECT_EQ(Drawn(1), 1);
    EXPECT_TRUE(RenderPipeline::lastFrame().partial);
    EXPECT_EQ(Picture(), without);
}

// Parts of rows at one depth draw in the order they were made (a label, a bar, the next
// row's label, ...). A part that may be drawn with the like part of an earlier row and
// overlaps none of the parts it passes joins it: three rows of two parts draw in two
// calls, with the picture drawn one by one. A part overlapping one it would pass keeps
// its place.
TEST_F(DrawOnDemandTest, LikePartsOfRowsAtOneDepthDrawTogether) {
    Camera* camera = MakeCamera();
    std::vector<MeshRenderer*> parts;
    for (int row = 0; row < 3; ++row) {
        const float y = 0.5f - 0.6f * static_cast<float>(row), shade = 0.3f * static_cast<float>(row);
        parts.push_back(MakeQuad("label" + std::to_string(row), -0.9f, y, -0.1f, y + 0.35f, 0, Color(1, shade, 0, 1)));
        auto* bar = MakeQuad("bar" + std::to_string(row), 0.1f, y, 0.9f, y + 0.35f, 0, Color(0, shade, 1, 0.8f));
        bar->material()->SetTextureScale("_bar", {2, 2}); // the bars' own kind
        parts.push_back(bar);
    }
    const auto order = [&] {
        std::vector<RenderPipeline::DrawItem> list;
        RenderPipeline::CollectDrawList(*camera, list);
        std::vector<std::string> names;
        for (const auto& item : list) names.push_back(item.renderer->sceneObject()->name());
        return names;
    };
    const auto oneByOne = [&](bool on) {
        for (std::size_t i = 0; i < parts.size(); ++i)
            parts[i]->material()->SetTextureScale("_alone" + std::to_string(i), on ? Vector2(2, 2) : Vector2(1, 1));
    };
    const auto sameAsOneByOne = [&](int calls) {
        RenderPipeline::RenderFrame();
        EXPECT_EQ(RenderPipeline::lastFrame().drawCalls, calls);
        const auto together = Picture();
        oneByOne(true);
        RenderPipeline::RenderFrame();
        EXPECT_EQ(RenderPipeline::lastFrame().drawCalls, 6);
        const auto alone = Picture();
        oneByOne(false);
        ASSERT_EQ(together.size(), alone.size());
        int worst = 0;
        for (std::size_t i = 0; i < alone.size(); ++i) worst = std::max(worst, std::abs(together[i] - alone[i]));
        EXPECT_LE(worst, 1);
    };
    EXPECT_EQ(order(), (std::vector<std::string>{"label0", "label1", "label2", "bar0", "bar1", "bar2"}));
    sameAsOneByOne(2);

    // The second row's label reaches up into the first row's bar.
    parts[2]->sceneObject()->transform().set_position({0.6f, 0.4f, 0});
    EXPECT_EQ(order(), (std::vector<std::string>{"label0", "bar0", "label1", "label2", "bar1", "bar2"}));
    sameAsOneByOne(4);
}

TEST(RasteriserThreadsTest, HalfTheCoresAtMostFourAndTheUsersChoiceStays) {
    using engine::render_detail::RasteriserThreadsFor;
    EXPECT_EQ(RasteriserThreadsFor(0), 2);
    EXPECT_EQ(RasteriserThreadsFor(1), 1);
    EXPECT_EQ(RasteriserThreadsFor(2), 1);
    EXPECT_EQ(RasteriserThreadsFor(6), 3);
    EXPECT_EQ(RasteriserThreadsFor(8), 4);
    EXPECT_EQ(RasteriserThreadsFor(64), 4);

    const char* old = std::getenv("LP_NUM_THREADS");
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("LP_NUM_THREADS", "7", 1);
    engine::render_detail::ChooseRasteriserThreads();
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "7");
    unsetenv("LP_NUM_THREADS");
    engine::render_detail::ChooseRasteriserThreads();
    ASSERT_NE(std::getenv("LP_NUM_THREADS"), nullptr);
    const int chosen = std::atoi(std::getenv("LP_NUM_THREADS"));
    EXPECT_GE(chosen, 1);
    EXPECT_LE(chosen, 4);
    if (saved)
        setenv("LP_NUM_THREADS", saved->c_str(), 1);
    else
        unsetenv("LP_NUM_THREADS");
}

} // namespace
