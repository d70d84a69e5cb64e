// A frame draws again only the rectangle where what the cameras draw changed, and the
// picture comes out as a full drawing makes it; a frame in which nothing visible changed
// draws nothing.
#include "tests/engine/render/SceneSupport.h"

#include "engine/Redraw.h"
#include "engine/Screen.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Counts the pictures it acted on.
class CountingPostRender : public Component, public IPostRenderHandler {
public:
    int calls = 0;
    void OnPostRender(Camera&) override { ++calls; }
};

class PartialRedrawTest : public render_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        if (IsSkipped()) return;
        RenderPipeline::Install(*world);
    }
    // Steps one frame; true when it drew.
    bool StepDrew() {
        const auto before = Redraw::framesDrawn();
        world->StepFrames(1, clock, 1.0 / 60);
        return Redraw::framesDrawn() != before;
    }
    static std::vector<std::uint8_t> Picture() {
        std::vector<std::uint8_t> rgba;
        int w = 0, h = 0;
        EXPECT_TRUE(GraphicsDevice::ReadScreenPixels(rgba, w, h));
        return rgba;
    }
    // The screen as the last frame left it, beside the same scene drawn in full.
    void ExpectSameAsFullDrawing(const std::string& what) {
        const auto partial = Picture();
        RenderPipeline::RenderFrame();
        const auto full = Picture();
        ASSERT_EQ(partial.size(), full.size());
        std::size_t differing = 0;
        for (std::size_t i = 0; i < full.size(); i += 4)
            if (std::memcmp(&partial[i], &full[i], 4) != 0) ++differing;
        EXPECT_EQ(differing, 0u) << what;
    }
};

TEST_F(PartialRedrawTest, OneChangedQuadRedrawsOnlyItsRectangle) {
    MakeCamera();
    MakeQuad("left", -0.9f, -0.9f, -0.1f, 0.9f, 0, Color::red());
    auto* right = MakeQuad("right", 0.5f, 0.5f, 0.75f, 0.75f, 0, Color::green());
    ASSERT_TRUE(StepDrew());
    EXPECT_FALSE(RenderPipeline::lastFrame().partial);

    right->material()->set_color(Color::blue());
    ASSERT_TRUE(StepDrew());
    const auto f = RenderPipeline::lastFrame();
    EXPECT_TRUE(f.partial);
    // The quad covers pixels 48..56 of 64 each way; two pixels spare on each side.
    EXPECT_EQ(f.redrawX, 46);
    EXPECT_EQ(f.redrawY, 46);
    EXPECT_EQ(f.redrawWidth, 12);
    EXPECT_EQ(f.redrawHeight, 12);
    // The other quad lies outside the rectangle: only the changed one is drawn.
    EXPECT_EQ(f.drawCalls, 1);
    EXPECT_TRUE(render_test::Near(ScreenPixel(52, 52), {0, 0, 255, 255}));
    EXPECT_TRUE(render_test::Near(ScreenPixel(16, 32), {255, 0, 0, 255}));
    ExpectSameAsFullDrawing("colour");
}

// Changes far apart redraw rectangles of their own, not the box around them all; the
// rectangles never overlap (under a camera that keeps its colour, a transparent sheet
// drawn twice over a pixel would show there twice as strong).
TEST_F(PartialRedrawTest, ChangesFarApartRedrawRectanglesOfTheirOwnThatNeverOverlap) {
    Screen::SetSize(640, 640);
    Camera* camera = MakeCamera();
    camera->set_clearFlags(CameraClearFlags::Depth);
    auto* sheet = MakeQuad("sheet", -1, -1, 1, 1, -1, Color::white());
    sheet->material()->SetFloat("_transparency", 0.6f);
    // a grid of 4 x 4 small quads, 40 pixels wide with 120 between them
    std::vector<MeshRenderer*> cells;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            const float x = -0.875f + 0.5f * static_cast<float>(column), y = -0.875f + 0.5f * static_cast<float>(row);
            cells.push_back(MakeQuad("cell", x, y, x + 0.125f, y + 0.125f, 0, Color::red()));
        }
    ASSERT_TRUE(StepDrew());
    const Color32 under = ScreenPixel(60, 60); // the sheet shows over the cell
    EXPECT_GT(under.r, 200);
    EXPECT_GT(under.g, 50);
    EXPECT_LT(under.g, 200);
    const long cellBox = 44L * 44; // two pixels spare on each side

    struct Case {
        const char* what;
        std::vector<int> changed;
        int rectangles; // -1: at most the cap, more than one
    };
    const std::vector<Case> cases = {
        {"two corners", {0, 15}, 2},
        {"a row's two ends and a cell far above", {0, 3, 14}, 3},
        {"every cell (more than the rectangles kept apart)",
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
         -1},
    };
    for (const Case& c : cases) {
        for (int k : c.changed) {
            const Color now = cells[k]->material()->color();
            cells[k]->material()->set_color(now.r > 0.5f ? Color::green() : Color::red());
        }
        ASSERT_TRUE(StepDrew()) << c.what;
        const auto f = RenderPipeline::lastFrame();
        EXPECT_TRUE(f.partial) << c.what;
        if (c.rectangles > 0) {
            EXPECT_EQ(f.redrawRectangles, c.rectangles) << c.what;
            EXPECT_EQ(f.redrawPixels, cellBox * c.rectangles) << c.what;
        } else {
            EXPECT_GT(f.redrawRectangles, 1) << c.what;
            EXPECT_LE(f.redrawRectangles, 8) << c.what;
        }
        EXPECT_LT(f.redrawPixels, static_cast<long>(f.redrawWidth) * f.redrawHeight) << c.what;
        ExpectSameAsFullDrawing(c.what);
    }

    // Changes whose rectangles overlap, or lie so close that one box costs little more,
    // redraw one rectangle.
    auto* near = MakeQuad("near", -0.74f, -0.875f, -0.7f, -0.75f, 0, Color::blue());
    cells[0]->material()->set_color(Color::white());
    ASSERT_TRUE(StepDrew());
    EXPECT_EQ(RenderPipeline::lastFrame().redrawRectangles, 1);
    ExpectSameAsFullDrawing("a quad added beside a changed one");
    near->sceneObject()->transform().set_position({0.03f, 0, 0});
    cells[0]->sceneObject()->transform().set_position({0.05f, 0, 0});
    ASSERT_TRUE(StepDrew());
    EXPECT_EQ(RenderPipeline::lastFrame().redrawRectangles, 1);
    ExpectSameAsFullDrawing("two neighbours moved over each other's place");
}

TEST_F(PartialRedrawTest, AFrameWithoutVisibleChangeDrawsNothing) {
    MakeCamera();
    auto* quad = MakeQuad("quad", -0.5f, -0.5f, 0.5f, 0.5f, 0, Color::red());
    ASSERT_TRUE(StepDrew());
    const std::vector<std::pair<const char*, std::function<void()>>> noChange = {
        {"a layer the camera draws too", [&] { quad->sceneObject()->set_layer(4); }},
        {"a renderer switched off and on",
         [&] {
             quad->set_enabled(false);
             quad->set_enabled(true);
         }},
        {"a quad outside the view", [&] { MakeQuad("away", 3, 3, 4, 4, 0, Color::white()); }},
        {"a move and back",
         [&] {
             quad->sceneObject()->transform().set_position({0.3f, 0, 0});
             quad->sceneObject()->transform().set_position({0, 0, 0});
         }},
    };
    for (const auto& [what, change] : noChange) {
        change();
        EXPECT_TRUE(Redraw::isDirty()) << what;
        EXPECT_FALSE(StepDrew()) << what;
        EXPECT_FALSE(Redraw::isDirty()) << what; // taken, not left for every later frame
        EXPECT_EQ(RenderPipeline::lastFrame().drawCalls, 0) << what;
        EXPECT_EQ(RenderPipeline::lastFrame().redrawWidth, 0) << what;
    }
    // A change the engine cannot see asks for the whole picture.
    Redraw::MarkDirty();
    ASSERT_TRUE(StepDrew());
    EXPECT_FALSE(RenderPipeline::lastFrame().partial);
    EXPECT_EQ(RenderPipeline::lastFrame().redrawWidth, 64);
}

TEST_F(PartialRedrawTest, EachKindOfChangeGivesTheFullDrawingsPicture) {
    Camera* camera = MakeCamera();
    // A second camera drawing layer 5 over the first, without clearing colour.
    Camera* over = MakeCamera("over", 1);
    over->set_clearFlags(CameraClearFlags::Depth);
    over->set_cullingMask(1 << 5);
    camera->set_cullingMask(~(1 << 5));
    auto* back = MakeQuad("back", -0.8f, -0.8f, 0.2f, 0.2f, 1, Color::red());
    auto* front = MakeQuad("front", -0.4f, -0.4f, 0.6f, 0.6f, 0, Color(0, 1, 0, 1), "kpl/materials/kpl_cg_rgba_uv");
    front->material()->SetFloat("_transparency", 0.5f);
    auto* overlay = MakeQuad("overlay", 0.1f, -0.9f, 0.9f, -0.1f, 0, Color::blue(), "kpl/materials/kpl_cg_rgba_uv", 5);
    auto texture = Texture2D::Create(2, 2);
    back->material()->set_mainTexture(texture);
    ASSERT_TRUE(StepDrew());

    MeshRenderer* added = nullptr;
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a move under a transparent quad",
         [&] {
             back->sceneObject()->transform().set_position({0.1f, 0.1f, 1});
         }},
        {"transparency", [&] { front->material()->SetFloat("_transparency", 0.2f); }},
        {"texture pixels",
         [&] {
             texture->SetPixel(0, 0, Color::black());
             texture->Apply();
         }},
        {"mesh vertices",
         [&] {
             front->sceneObject()->GetComponent<MeshFilter>()->mesh()->set_vertices(
                 {{-0.2f, -0.4f, 0}, {0.6f, -0.4f, 0}, {0.6f, 0.3f, 0}, {-0.2f, 0.3f, 0}});
         }},
        {"the order in depth swapped",
         [&] {
             back->sceneObject()->transform().set_position({0.1f, 0.1f, -1});
         }},
        {"the second camera's quad moved",
         [&] {
             overlay->sceneObject()->transform().set_position({-0.3f, 0, 0});
         }},
        {"a quad added", [&] { added = MakeQuad("added", -1, 0.5f, -0.5f, 1, 0, Color::white()); }},
        {"a renderer switched off", [&] { front->set_enabled(false); }},
        {"an object destroyed", [&] { Destroy(added->sceneObject()); }},
        {"a quad moved out of the view",
         [&] {
             overlay->sceneObject()->transform().set_position({3, 0, 0});
         }},
    };
    for (const auto& [what, change] : changes) {
        change();
        ASSERT_TRUE(StepDrew()) << what;
        EXPECT_TRUE(RenderPipeline::lastFrame().partial) << what;
        EXPECT_LT(RenderPipeline::lastFrame().redrawWidth * RenderPipeline::lastFrame().redrawHeight, 64 * 64) << what;
        ExpectSameAsFullDrawing(what);
    }
}

TEST_F(PartialRedrawTest, WhatSamplesACamerasTextureIsDrawnAgainWhenThatCameraDraws) {
    // A camera drawing layer 6 into a texture before the screen's camera, whose quad
    // shows that texture.
    Camera* into = MakeCamera("into texture", -1);
    auto target = RenderTexture::Create(16, 16);
    into->set_targetTexture(target);
    into->set_cullingMask(1 << 6);
    Camera* screen = MakeCamera("screen");
    screen->set_cullingMask(~(1 << 6));
    auto* source = MakeQuad("source", -1, -1, 1, 1, 0, Color::red(), "kpl/materials/kpl_cg_rgba_uv", 6);
    auto* shown = MakeQuad("shown", 0.25f, 0.25f, 0.75f, 0.75f, 0, Color::white());
    shown->material()->set_mainTexture(target);
    auto* elsewhere = MakeQuad("elsewhere", -0.9f, -0.9f, -0.5f, -0.5f, 0, Color::green());
    ASSERT_TRUE(StepDrew());
    EXPECT_TRUE(render_test::Near(ScreenPixel(48, 48), {255, 0, 0, 255}));

    source->material()->set_color(Color::blue());
    ASSERT_TRUE(StepDrew());
    const auto f = RenderPipeline::lastFrame();
    EXPECT_TRUE(f.partial);
    EXPECT_LT(f.redrawWidth, 64);
    EXPECT_TRUE(render_test::Near(ScreenPixel(48, 48), {0, 0, 255, 255}));
    ExpectSameAsFullDrawing("the texture's quad recoloured");

    // A change the texture's camera does not see leaves its texture as it was.
    std::uint64_t revision = target->contentRevision();
    elsewhere->sceneObject()->transform().set_position({0.1f, 0, 0});
    ASSERT_TRUE(StepDrew());
    EXPECT_EQ(RenderPipeline::lastFrame().cameras, 1);
    EXPECT_EQ(target->contentRevision(), revision);
    ExpectSameAsFullDrawing("a quad elsewhere moved");

    // What acts on its picture coming, going or changing draws it again.
    auto* handler = into->sceneObject()->AddComponent<CountingPostRender>();
    revision = target->contentRevision();
    ASSERT_TRUE(StepDrew());
    EXPECT_EQ(handler->calls, 1);
    EXPECT_NE(target->contentRevision(), revision);
    revision = target->contentRevision();
    handler->set_enabled(false);
    ASSERT_TRUE(StepDrew());
    EXPECT_NE(target->contentRevision(), revision);
    EXPECT_EQ(handler->calls, 1);
    auto* blur = into->sceneObject()->AddComponent<BlurEffect>();
    blur->set_shader(Shader::Find("kpl/fx/ImageEffects/Shaders/_BloomAndFlares/kplMobileBlur"));
    ASSERT_TRUE(StepDrew());
    ExpectSameAsFullDrawing("a blur added");
    blur->set_blurSize(blur->blurSize());
    EXPECT_FALSE(StepDrew());
    blur->set_blurSize(blur->blurSize() + 1);
    ASSERT_TRUE(StepDrew());
    EXPECT_FALSE(RenderPipeline::lastFrame().partial);
}

// A camera drawing into a texture that nothing shows draws nothing while what it draws
// changes; the frame that shows its texture again draws it first, so the picture is a
// full drawing's.
TEST_F(PartialRedrawTest, ACamerasTextureIsDrawnOnlyWhileSomethingShowsIt) {
    Camera* into = MakeCamera("into texture", -1);
    auto target = RenderTexture::Create(16, 16);
    into->set_targetTexture(target);
    into->set_cullingMask(1 << 6);
    Camera* screen = MakeCamera("screen");
    screen->set_cullingMask(~(1 << 6));
    auto* source = MakeQuad("source", -1, -1, 1, 1, 0, Color::red(), "kpl/materials/kpl_cg_rgba_uv", 6);
    auto* shown = MakeQuad("shown", 0.25f, 0.25f, 0.75f, 0.75f, 0, Color::white());
    ASSERT_TRUE(StepDrew());
    for (const Color& next : {Color::blue(), Color::green()}) {
        const std::uint64_t revision = target->contentRevision();
        source->material()->set_color(next);
        EXPECT_FALSE(StepDrew()) << "nothing shows the texture";
        EXPECT_EQ(target->contentRevision(), revision);
        shown->material()->set_mainTexture(target);
        ASSERT_TRUE(StepDrew());
        EXPECT_NE(target->contentRevision(), revision);
        const Color32 expected = next;
        EXPECT_TRUE(render_test::Near(ScreenPixel(48, 48), {expected.r, expected.g, expected.b, 255}));
        ExpectSameAsFullDrawing("the texture shown again");
        shown->material()->set_mainTexture(nullptr);
        ASSERT_TRUE(StepDrew());
    }
}

// Rows dragged over full-screen layers: from the third frame of the drag the layers'
// picture is kept and copied under the rows instead of drawn again, and every frame
// comes out as a full drawing makes it, also after the layers change.
TEST_F(PartialRedrawTest, RowsMovedOverUnchangedLayersDrawOverTheLayersKeptPicture) {
    MakeCamera();
    // Textured layers draw alone; the rows (one material content) draw as one batch.
    std::vector<MeshRenderer*> layers = {
        MakeQuad("background", -1, -1, 1, 1, 3, Color(0.3f, 0.3f, 0.3f, 1)),
        MakeQuad("image", -1, -1, 1, 1, 2, Color(0.2f, 0.4f, 0.9f, 1)),
        MakeQuad("list", -0.8f, -1, 0.8f, 1, 1, Color(0.9f, 0.9f, 0.8f, 1)),
    };
    for (std::size_t i = 0; i < layers.size(); ++i) {
        auto texture = Texture2D::Create(2, 2);
        texture->SetPixel(0, 0, Color(0.1f * static_cast<float>(i), 0.5f, 1, 1));
        texture->Apply();
        layers[i]->material()->set_mainTexture(texture);
        layers[i]->material()->SetFloat("_transparency", 0.3f);
    }
    std::vector<MeshRenderer*> rows;
    for (int i = 0; i < 6; ++i) {
        const float y = -0.9f + 0.3f * static_cast<float>(i);
        rows.push_back(MakeQuad("row" + std::to_string(i), -0.7f, y, 0.7f, y + 0.2f, 0,
                                Color(1, 0.2f * static_cast<float>(i), 0, 1)));
        rows.back()->material()->SetFloat("_transparency", 0.25f);
    }
    ASSERT_TRUE(StepDrew());
    float offset = 0;
    // Moves the rows; the frame's figures.
    const auto drag = [&](const std::string& what) {
        offset += 0.05f;
        for (MeshRenderer* row : rows) row->sceneObject()->transform().set_position({0, offset, 0});
        EXPECT_TRUE(StepDrew()) << what;
        const auto f = RenderPipeline::lastFrame();
        ExpectSameAsFullDrawing(what);
        return f;
    };
    // The first frame finds where the drawing changes, the second keeps the picture
    // (drawing the whole screen once), the later ones copy it.
    EXPECT_FALSE(drag("first move").keptPicture);
    const auto keeping = drag("second move");
    EXPECT_FALSE(keeping.keptPicture);
    EXPECT_EQ(keeping.redrawWidth * keeping.redrawHeight, 64 * 64);
    for (int i = 0; i < 3; ++i) {
        const auto f = drag("move over the kept picture");
        EXPECT_TRUE(f.keptPicture);
        EXPECT_TRUE(f.partial);
        EXPECT_EQ(f.drawCalls, 1); // the rows' batch only
    }

    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a layer recoloured", [&] { layers[2]->material()->set_color(Color(0.5f, 0.9f, 0.5f, 1)); }},
        {"a layer moved",
         [&] {
             layers[1]->sceneObject()->transform().set_position({0.1f, 0, 2});
         }},
        {"a row moved behind the list",
         [&] {
             rows[0]->sceneObject()->transform().set_position({0, offset, 1.5f});
         }},
        {"a layer recoloured in a whole drawing",
         [&] {
             layers[0]->material()->set_color(Color(0.6f, 0.1f, 0.1f, 1));
             RenderPipeline::RenderFrame();
         }},
        // What the engine cannot see may have changed under the picture.
        {"a whole frame asked for", [] { Redraw::MarkDirty(); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        StepDrew();
        EXPECT_FALSE(RenderPipeline::lastFrame().keptPicture) << what;
        ExpectSameAsFullDrawing(what);
        // The picture is made again (never the one from before the change) and then
        // copied.
        EXPECT_FALSE(drag(what).keptPicture) << what;
        const bool second = drag(what).keptPicture;
        EXPECT_TRUE(second || drag(what).keptPicture) << what;
    }
}

} // namespace
