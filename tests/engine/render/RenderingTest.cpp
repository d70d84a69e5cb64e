/*
 * Draws small scenes and compares single pixels, draw-call counts and draw order with values
 * worked out from the geometry. The scene tests make a camera and quads, change materials, meshes
 * or cameras, call RenderPipeline::RenderFrame, then read the screen, or make a render texture
 * active and copy it into a Texture2D. Later tests reach the same renderer through a window
 * context, the application's run loop and an SDL window host. GraphicsDevice and Screen are
 * global, so tests that do not use the scene fixture have to reset the state they change
 * themselves.
 */
#include "tests/engine/render/SceneSupport.h"

#include "engine/render/BlurEffect.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Texture2D.h"
#include "tests/support/testing/LogCapture.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using namespace engine;
using render_test::Near;

namespace {

class RenderingTest : public render_test::SceneTest {};

// Screen 64 x 64, orthographic size 1: world x and y -1..1 map to pixels 0..64, so a
// world unit is 32 pixels and the world origin is pixel (32, 32).
TEST_F(RenderingTest, ColouredQuadCoversItsPixelsOnly) {
    MakeCamera();
    MakeQuad("red", -0.5f, -0.5f, 0.5f, 0.5f, 0, Color::red());
    RenderPipeline::RenderFrame();
    EXPECT_EQ(RenderPipeline::lastFrame().drawCalls, 1);
    EXPECT_TRUE(Near(ScreenPixel(32, 32), {255, 0, 0, 255}));
    // The quad spans -0.5 to 0.5, which maps to pixels 16 to 48. Pixels 17 and 46 therefore lie
    // just inside its edges, and 14 and 50 just outside.
    EXPECT_TRUE(Near(ScreenPixel(17, 17), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(ScreenPixel(46, 46), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(ScreenPixel(14, 32), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(ScreenPixel(50, 32), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(ScreenPixel(32, 2), {0, 0, 0, 255}));
}

TEST_F(RenderingTest, VertexAlphaTransparencyAndTextureReachTheOutput) {
    MakeCamera();
    auto* faded = MakeQuad("faded", -1, 0, 0, 1, 0, Color::white()); // top left
    auto mesh = faded->sceneObject()->GetComponent<MeshFilter>()->mesh();
    // One colour per vertex, four for the quad. Green at alpha 0.5 over the black background gives
    // 0.5 * 255, about 128.
    mesh->set_colors(std::vector<Color>(4, Color(0, 1, 0, 0.5f)));
    auto* transparent = MakeQuad("transparent", 0, 0, 1, 1, 0, Color::blue()); // top right
    // Transparency takes away from alpha: 0.75 leaves 0.25, so blue comes out as 0.25 * 255, about
    // 64.
    transparent->material()->SetFloat("_transparency", 0.75f);
    auto* textured = MakeQuad("textured", -1, -1, 1, 0, 0, Color::white()); // bottom half
    auto tex = Texture2D::Create(2, 1);
    tex->SetPixel(0, 0, Color::red());
    tex->SetPixel(1, 0, Color(1, 1, 0, 1));
    // Point filtering keeps each texel's colour pure up to its border. The atlas check below reads
    // close to the border between the two texels, where bilinear filtering would mix some red into
    // the yellow.
    tex->set_filterMode(FilterMode::Point);
    tex->Apply();
    textured->material()->set_mainTexture(tex);
    RenderPipeline::RenderFrame();
    // The two untextured quads share one call although their vertex colours and transparency
    // differ.
    EXPECT_EQ(RenderPipeline::lastFrame().drawCalls, 2); // the textured quad draws on its own
    EXPECT_TRUE(Near(ScreenPixel(16, 48), {0, 128, 0, 255}));
    EXPECT_TRUE(Near(ScreenPixel(48, 48), {0, 0, 64, 255}));
    EXPECT_TRUE(Near(ScreenPixel(16, 16), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(ScreenPixel(48, 16), {255, 255, 0, 255}));
    // An atlas cell: scale and offset select the right texel only.
    textured->material()->set_mainTextureScale({0.5f, 1});
    // Pixel 8 now looks up u = 0.5 + 0.5 * 8.5 / 64, about 0.57, in the second (yellow) texel.
    // Without scale and offset it would be about 0.13, in the red one.
    textured->material()->set_mainTextureOffset({0.5f, 0});
    RenderPipeline::RenderFrame();
    EXPECT_TRUE(Near(ScreenPixel(8, 16), {255, 255, 0, 255}));
}

TEST_F(RenderingTest, TransparentQuadsBlendFarToNearWhateverTheirOrder) {
    MakeCamera();
    // The near one is made first; text sits 0.001 in front of its background.
    MakeQuad("near blue", -1, -1, 1, 1, -0.001f, Color(0, 0, 1, 0.5f));
    MakeQuad("far red", -1, -1, 1, 1, 0, Color(1, 0, 0, 0.5f));
    // Blending in creation order would put red over blue and give (128, 0, 64), so the centre
    // pixel tells the two orders apart.
    RenderPipeline::RenderFrame();
    // Far first: red halves black to (128, 0, 0); blue over it gives (64, 0, 128).
    EXPECT_TRUE(Near(ScreenPixel(32, 32), {64, 0, 128, 255}, 3));
    // Equal materials but for colour are drawn together, in the same order.
    EXPECT_EQ(RenderPipeline::lastFrame().drawCalls, 1);

    std::vector<RenderPipeline::DrawItem> list;
    RenderPipeline::CollectDrawList(*Camera::allCameras().front(), list);
    ASSERT_EQ(list.size(), 2u);
    // It was made second but lies farther away (z 0 against -0.001), and the farther transparent
    // quad comes first in the list.
    EXPECT_EQ(list[0].renderer->sceneObject()->name(), "far red");
}

TEST_F(RenderingTest, OpaqueDrawsBeforeTransparentAndQueuesAreRespected) {
    MakeCamera();
    auto* late = MakeQuad("queue 3100", -1, -1, 1, 1, 5, Color(0, 1, 0, 0.5f)); // far, but a later queue
    late->material()->set_renderQueue(3100);
    auto* opaque = MakeQuad("opaque", -1, -1, 1, 1, -1, Color::blue()); // nearest, but opaque
    opaque->material()->set_renderQueue(2000);
    MakeQuad("transparent", -1, -1, 1, 1, 2, Color(1, 0, 0, 0.5f));
    std::vector<RenderPipeline::DrawItem> list;
    RenderPipeline::CollectDrawList(*Camera::allCameras().front(), list);
    ASSERT_EQ(list.size(), 3u);
    // The queue decides before the distance does. By distance alone the order would be the
    // reverse: z 5 (queue 3100), z 2 (transparent), z -1 (opaque). The transparent quad keeps its
    // material's own queue, which falls between 2000 and 3100.
    EXPECT_EQ(list[0].renderer->sceneObject()->name(), "opaque");
    EXPECT_EQ(list[1].renderer->sceneObject()->name(), "transparent");
    EXPECT_EQ(list[2].renderer->sceneObject()->name(), "queue 3100");
}

// The draw list walks the renderers switched on alone; one switched off and on again
// (a row scrolled out of view and back) keeps its place among equals by creation order.
TEST_F(RenderingTest, TheDrawListHoldsTheShownRenderersInCreationOrderForTies) {
    MakeCamera();
    std::vector<MeshRenderer*> quads;
    for (const char* name : {"a", "b", "c", "d"}) quads.push_back(MakeQuad(name, -1, -1, 1, 1, 0, Color::red()));
    // Joins the names in draw order, so one string comparison checks both which renderers are
    // listed and how they are ordered.
    auto names = [] {
        std::vector<RenderPipeline::DrawItem> list;
        RenderPipeline::CollectDrawList(*Camera::allCameras().front(), list);
        std::string s;
        for (const auto& item : list) s += item.renderer->sceneObject()->name();
        return s;
    };
    EXPECT_EQ(names(), "abcd");
    // Two ways to hide a renderer: its whole object made inactive, or the renderer alone disabled.
    // Both must take it off the list.
    quads[0]->sceneObject()->set_active(false);
    quads[2]->set_enabled(false);
    EXPECT_EQ(names(), "bd");
    EXPECT_EQ(std::count(MeshRenderer::Shown().begin(), MeshRenderer::Shown().end(), quads[0]), 0);
    // Switched on in the opposite order to their creation, c before a. A list that simply appended
    // what comes back would read "bdca".
    quads[2]->set_enabled(true);
    quads[0]->sceneObject()->set_active(true);
    EXPECT_EQ(names(), "abcd");
    Destroy(quads[1]->sceneObject());
    // The destroyed object is still used here to reach its world, so it has to stay valid until
    // this flush. After it, quads[1] must not be touched.
    quads[1]->sceneObject()->world().FlushDestroyed();
    EXPECT_EQ(names(), "acd");
}

TEST_F(RenderingTest, StencilPairClipsContentToTheMask) {
    MakeCamera();
    // Mask: the left half, invisible (transparency 1) but writing stencil 1.
    auto* mask = MakeQuad("mask", -1, -1, 0, 1, 0, Color::white(), "kpl/materials/stencil/kpl_cg_mask_layer_1");
    mask->material()->SetFloat("_transparency", 1);
    // Masked content over the whole view, nearer; a plain quad beside it.
    MakeQuad("content", -1, -0.5f, 1, 0.5f, -0.001f, Color::green(), "kpl/materials/stencil/kpl_cg_rgba_uv_layer_1");
    MakeQuad("plain", 0.5f, 0.6f, 1, 1, -0.001f, Color::red());
    RenderPipeline::RenderFrame();
    EXPECT_TRUE(Near(ScreenPixel(16, 32), {0, 255, 0, 255})); // inside the mask
    // The content covers rows 16 to 48 across the full width, so at x 48 only the missing stencil
    // value keeps it away.
    EXPECT_TRUE(Near(ScreenPixel(48, 32), {0, 0, 0, 255}));   // outside: clipped
    // Black here also shows that the mask adds no colour of its own: its material is white, and
    // only transparency 1 hides it.
    EXPECT_TRUE(Near(ScreenPixel(16, 60), {0, 0, 0, 255}));   // inside the mask, outside the content
    EXPECT_TRUE(Near(ScreenPixel(58, 60), {255, 0, 0, 255})); // plain surfaces ignore the stencil
}

TEST_F(RenderingTest, CullingMaskAndDepthChooseWhatEachCameraDraws) {
    auto* back = MakeCamera("back", -2);
    back->set_cullingMask(1 << 30);
    auto* front = MakeCamera("front", 5);
    // Bit 31 is the sign bit of a 32-bit int, so the shift is done on an unsigned value and then
    // converted.
    front->set_cullingMask(static_cast<int>(1u << 31));
    // Clearing depth alone keeps the picture of the camera before it; clearing colour would wipe
    // the red half, as the second frame below shows.
    front->set_clearFlags(CameraClearFlags::Depth);
    MakeQuad("main layer", -1, -1, 0, 1, 0, Color::red(), "kpl/materials/kpl_cg_rgba_uv", 30);
    MakeQuad("other layer", 0, -1, 1, 1, 0, Color::green(), "kpl/materials/kpl_cg_rgba_uv", 31);
    // Nearest of the three and as large as the view: if either camera drew layer 5, blue would
    // cover both pixels checked below.
    MakeQuad("unseen layer", -1, -1, 1, 1, -1, Color::blue(), "kpl/materials/kpl_cg_rgba_uv", 5);
    RenderPipeline::RenderFrame();
    EXPECT_EQ(RenderPipeline::lastFrame().cameras, 2);
    EXPECT_TRUE(Near(ScreenPixel(16, 32), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(ScreenPixel(48, 32), {0, 255, 0, 255}));

    // The later camera draws on top; clearing colour it hides the earlier one.
    front->set_clearFlags(CameraClearFlags::SolidColor);
    front->set_backgroundColor({0, 0, 1, 1});
    RenderPipeline::RenderFrame();
    // This camera does not draw layer 30, so once it clears colour its blue background replaces
    // the red quad.
    EXPECT_TRUE(Near(ScreenPixel(16, 32), {0, 0, 255, 255}));
    // A disabled camera draws nothing.
    front->set_enabled(false);
    RenderPipeline::RenderFrame();
    EXPECT_TRUE(Near(ScreenPixel(16, 32), {255, 0, 0, 255}));
    // Layer 31 was drawn by the disabled camera alone, so the right half falls back to the other
    // camera's background.
    EXPECT_TRUE(Near(ScreenPixel(48, 32), {0, 0, 0, 255}));
}

TEST_F(RenderingTest, ViewportRectangleLimitsDrawingAndClearing) {
    auto* cam = MakeCamera();
    cam->set_rect(Rect(0.5f, 0, 0.5f, 1)); // right half only, aspect 0.5
    cam->set_backgroundColor({0, 0, 1, 1});
    // The rectangle is given in fractions of the 64 x 64 screen: half the width starting at 0.5 is
    // pixels 32 to 64. Aspect 32 / 64 = 0.5 makes the view 1 unit wide, so a unit is still 32
    // pixels and the quad covers columns 40 to 56.
    EXPECT_EQ(cam->pixelRect(), Rect(32, 0, 32, 64));
    EXPECT_FLOAT_EQ(cam->aspect(), 0.5f);
    MakeQuad("red", -0.25f, -1, 0.25f, 1, 0, Color::red());
    RenderPipeline::RenderFrame();
    EXPECT_TRUE(Near(ScreenPixel(48, 32), {255, 0, 0, 255})); // centre of the right half
    EXPECT_TRUE(Near(ScreenPixel(34, 32), {0, 0, 255, 255})); // its background
    // Black and not blue, so the camera's clear stays inside its rectangle as well as its drawing.
    EXPECT_TRUE(Near(ScreenPixel(16, 32), {0, 0, 0, 255}));   // left half untouched
}

TEST_F(RenderingTest, RenderTextureTargetReadsBackWhatTheCameraDrew) {
    auto* cam = MakeCamera();
    // A 32 x 16 target has aspect 2, so the view spans x -2 to 2 at 8 pixels a unit. The quad from
    // -2 to 0 fills columns 0 to 16, the left half.
    auto rt = RenderTexture::Create(32, 16, 24);
    cam->set_targetTexture(rt);
    cam->set_backgroundColor({0, 0, 0, 0});
    MakeQuad("left red", -2, -1, 0, 1, 0, Color::red());
    RenderPipeline::RenderFrame();
    EXPECT_TRUE(Near(ScreenPixel(32, 32), {0, 0, 0, 255})); // the screen is not drawn into
    // ReadPixels takes its pixels from the active render texture. That is global state, so it is
    // set just for the read and cleared afterwards.
    RenderTexture::set_active(rt);
    auto copy = Texture2D::Create(32, 16);
    ASSERT_TRUE(copy->ReadPixels(Rect(0, 0, 32, 16), 0, 0));
    RenderTexture::set_active(nullptr);
    EXPECT_TRUE(Near(copy->GetPixel(8, 8), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(copy->GetPixel(24, 8), {0, 0, 0, 0}));
    // Its texture can be drawn like any other.
    auto* cam2 = MakeCamera("screen");
    // The camera filling the texture has to draw before the one showing it, or the screen would
    // get the texture's earlier content.
    cam2->set_depth(1);
    auto* shown = MakeQuad("shows the picture", -1, -1, 1, 1, 0, Color::white(), "kpl/materials/kpl_cg_rgba_uv", 3);
    shown->material()->set_mainTexture(rt);
    cam2->set_cullingMask(1 << 3);
    // Separate layers keep the showing quad out of the texture's camera. Otherwise that camera
    // would sample the texture it is drawing into, which OpenGL leaves undefined.
    cam->set_cullingMask(1);
    RenderPipeline::RenderFrame();
    EXPECT_TRUE(Near(ScreenPixel(16, 32), {255, 0, 0, 255}));
    // The texture is transparent black in its right half, so the quad adds nothing to the screen's
    // background there.
    EXPECT_TRUE(Near(ScreenPixel(48, 32), {0, 0, 0, 255}));
}

// Writes alpha 1 over the camera's picture after it was drawn.
class ClearAlpha : public Component, public IPostRenderHandler {
public:
    void OnPostRender(Camera&) override {
        // Counted even without a material, so a failed load shows up as a wrong pixel and not as a
        // hook that never ran.
        ++calls;
        if (material) {
            material->SetFloat("_Alpha", 1);
            Graphics::DrawFullScreenQuad(*material, 0);
        }
    }
    std::shared_ptr<Material> material = Material::Load("kpl/materials/kpl_clear_alpha");
    int calls = 0;
};

TEST_F(RenderingTest, PostRenderHookMakesThePictureOpaqueWithAFullScreenQuad) {
    auto* cam = MakeCamera();
    auto rt = RenderTexture::Create(16, 16, 24);
    cam->set_targetTexture(rt);
    // The picture starts at alpha 0, so the alpha of 255 expected below cannot come from the
    // clear.
    cam->set_backgroundColor({0, 0, 0, 0});
    MakeQuad("half", -1, -1, 1, 1, 0, Color(1, 0, 0, 0.5f));
    auto* hook = cam->sceneObject()->AddComponent<ClearAlpha>();
    RenderPipeline::RenderFrame();
    EXPECT_EQ(hook->calls, 1);
    RenderTexture::set_active(rt);
    auto copy = Texture2D::Create(16, 16);
    ASSERT_TRUE(copy->ReadPixels(Rect(0, 0, 16, 16), 0, 0));
    RenderTexture::set_active(nullptr);
    EXPECT_TRUE(Near(copy->GetPixel(8, 8), {128, 0, 0, 255})); // colour kept, alpha 1
}

TEST_F(RenderingTest, BlurEffectSoftensAnEdge) {
    auto* cam = MakeCamera();
    auto rt = RenderTexture::Create(32, 32, 24);
    cam->set_targetTexture(rt);
    MakeQuad("left white", -1, -1, 0, 1, 0, Color::white());
    auto* blur = cam->sceneObject()->AddComponent<BlurEffect>();
    // The effect sits on the camera's own object and is handed its shader here, before the frame
    // is drawn.
    blur->set_shader(Shader::Find("kpl/fx/ImageEffects/Shaders/_BloomAndFlares/kplMobileBlur"));
    blur->set_downsample(1);
    blur->set_blurSize(2);
    blur->set_blurIterations(1);
    RenderPipeline::RenderFrame();
    RenderTexture::set_active(rt);
    auto copy = Texture2D::Create(32, 32);
    ASSERT_TRUE(copy->ReadPixels(Rect(0, 0, 32, 32), 0, 0));
    RenderTexture::set_active(nullptr);
    const Color32 atEdge = copy->GetPixel(16, 16);
    // The edge lies at column 16 of 32. Without the blur a pixel beside it would be plain white or
    // black, outside the range 40 to 215. Columns 2 and 30 are 14 pixels from the edge, beyond the
    // blur's reach, and keep their colours.
    EXPECT_GT(atEdge.r, 40);
    EXPECT_LT(atEdge.r, 215);
    EXPECT_TRUE(Near(copy->GetPixel(2, 16), {255, 255, 255, 255}, 8));
    EXPECT_TRUE(Near(copy->GetPixel(30, 16), {0, 0, 0, 255}, 8));
}

TEST_F(RenderingTest, LineSegmentsAreDrawn) {
    MakeCamera();
    SceneObject* o = world->CreateObject("lines");
    auto mesh = Mesh::Create();
    // World y 0 falls exactly between pixel rows 31 and 32. The offset of 0.01 is 0.32 of a pixel,
    // which puts the line clearly inside row 32.
    mesh->set_vertices({{-1, 0.01f, 0}, {1, 0.01f, 0}});
    mesh->set_colors({Color::green(), Color::green()});
    mesh->SetIndices({0, 1}, MeshTopology::Lines);
    mesh->RecalculateBounds();
    o->AddComponent<MeshFilter>()->set_mesh(mesh);
    o->AddComponent<MeshRenderer>()->set_material(Material::Load("kpl/materials/kpl_chart_line"));
    RenderPipeline::RenderFrame();
    EXPECT_TRUE(Near(ScreenPixel(20, 32), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(ScreenPixel(20, 40), {0, 0, 0, 255}));
}

TEST_F(RenderingTest, FrameLoopDrawsAndScreenshotShowsTheLastFrame) {
    MakeCamera();
    auto* quad = MakeQuad("red", -0.5f, -0.5f, 0.5f, 0.5f, 0, Color::red());
    // From here each stepped frame draws by itself, with no call to RenderFrame.
    RenderPipeline::Install(*world);
    world->StepFrames(1, clock, 1.0 / 60);
    EXPECT_TRUE(Near(ScreenPixel(32, 32), {255, 0, 0, 255}));
    quad->material()->set_color(Color::green());
    world->StepFrames(1, clock, 1.0 / 60);

    const auto path = std::filesystem::temp_directory_path() / "tav_render_screenshot_test.png";
    ASSERT_TRUE(GraphicsDevice::WriteScreenshotPng(path.string()));
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The bytes are in memory by now. Removing the file before the ASSERT on the decoded picture
    // means a failure there, which leaves the test at once, does not leave the file behind.
    std::filesystem::remove(path);
    auto shot = Texture2D::Decode(png);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 64);
    EXPECT_TRUE(Near(shot->GetPixel(32, 32), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(shot->GetPixel(4, 60), {0, 0, 0, 255}));
    // The capture has to exist before the failing write, whose message it is to catch.
    tavtest::LogCapture log;
    EXPECT_FALSE(GraphicsDevice::WriteScreenshotPng("/nonexistent-folder/x.png"));
    EXPECT_TRUE(log.Contains("could not be written"));
}

TEST_F(RenderingTest, BadGeometryIsSkippedNotDrawn) {
    MakeCamera();
    auto* r = MakeQuad("broken", -1, -1, 1, 1, 0, Color::red());
    auto mesh = r->sceneObject()->GetComponent<MeshFilter>()->mesh();
    tavtest::LogCapture log;
    mesh->set_triangles({0, 1, 7});     // index past the vertices
    mesh->set_colors({Color::green()}); // wrong length: ignored, white is used
    RenderPipeline::RenderFrame();
    EXPECT_TRUE(log.Contains("outside 4 vertices"));
    EXPECT_TRUE(Near(ScreenPixel(32, 32), {0, 0, 0, 255}));
    // The same mesh draws again once its indices are valid, so a skipped draw leaves no lasting
    // mark. Red also shows that the single green colour was ignored: white vertices leave the
    // material's colour as it is.
    mesh->set_triangles({0, 2, 1, 0, 3, 2});
    RenderPipeline::RenderFrame();
    EXPECT_TRUE(Near(ScreenPixel(32, 32), {255, 0, 0, 255}));
    // A destroyed material or a disabled renderer draws nothing.
    r->set_enabled(false);
    RenderPipeline::RenderFrame();
    EXPECT_TRUE(Near(ScreenPixel(32, 32), {0, 0, 0, 255}));
}

} // namespace

#include "engine/render/WindowContext.h"

#include <cstdlib>

namespace {

// The window backend runs the same renderer. SDL's offscreen video driver gives a
// window without a display, so this runs in CI too.
TEST(WindowContextTest, WindowDrawsWithTheSameRenderer) {
    // Has to be set before the window is created, since SDL picks its video driver when it starts.
    // The last argument replaces any value already set.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    auto window = WindowContext::Create("test", 48, 32, &error);
    if (!window) GTEST_SKIP() << "no window backend here: " << error;
    EXPECT_EQ(window->width(), 48);
    EXPECT_EQ(window->height(), 32);
    EXPECT_TRUE(window->PumpEvents());
    // Ownership passes to GraphicsDevice and window is empty from here on, which is why its size
    // is checked above.
    GraphicsDevice::SetBackend(std::move(window));
    {
        // The world lives in an inner block so that its camera is gone before the device shuts
        // down.
        platform::FakeClock clock;
        World world(&clock);
        SceneObject* o = world.CreateObject("camera");
        o->transform().set_position({0, 0, -10});
        auto* cam = o->AddComponent<Camera>();
        cam->set_orthographic(true);
        cam->set_orthographicSize(1);
        cam->set_backgroundColor({0, 0, 1, 1});
        RenderPipeline::RenderFrame();
        std::vector<std::uint8_t> rgba;
        int w = 0, h = 0;
        ASSERT_TRUE(GraphicsDevice::ReadScreenPixels(rgba, w, h));
        EXPECT_EQ(w, 48);
        // The first four bytes are one corner pixel. Nothing but the clear is drawn, so any pixel
        // would show the background.
        EXPECT_TRUE(Near({rgba[0], rgba[1], rgba[2], rgba[3]}, {0, 0, 255, 255}));
    }
    GraphicsDevice::Shutdown();
}

} // namespace

namespace {

class SamplingTest : public render_test::SceneTest {};

TEST_F(SamplingTest, FilterAndWrapModesChangeWhatIsSampled) {
    MakeCamera();
    // Two texels, black and white, stretched over the whole view.
    auto* q = MakeQuad("ramp", -1, -1, 1, 1, 0, Color::white());
    auto tex = Texture2D::Create(2, 1);
    tex->SetPixel(0, 0, Color::black());
    tex->SetPixel(1, 0, Color::white());
    tex->Apply();
    tex->set_wrapMode(TextureWrapMode::Clamp);
    q->material()->set_mainTexture(tex);

    tex->set_filterMode(FilterMode::Point);
    RenderPipeline::RenderFrame();
    // Pixel 24 looks up u = 24.5 / 64, about 0.38, in the black texel (0 to 0.5); pixel 40 looks
    // up about 0.63, in the white one.
    EXPECT_TRUE(Near(ScreenPixel(24, 32), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(ScreenPixel(40, 32), {255, 255, 255, 255}));
    tex->set_filterMode(FilterMode::Bilinear);
    RenderPipeline::RenderFrame();
    // The texel centres lie at u 0.25 and 0.75, so u 0.38 is about 27 percent of the way to white,
    // a value near 68.
    const Color32 mid = ScreenPixel(24, 32); // between the texel centres: a grey
    EXPECT_GT(mid.r, 40);
    EXPECT_LT(mid.r, 200);

    // Offset by half the texture: clamping repeats the edge, repeating wraps round.
    tex->set_filterMode(FilterMode::Point);
    // Pixel 56 now looks up u = 0.88 + 0.5 = 1.38. Clamped, that is the last texel, white;
    // repeated, it is 0.38, in the black one.
    q->material()->set_mainTextureOffset({0.5f, 0});
    RenderPipeline::RenderFrame();
    EXPECT_TRUE(Near(ScreenPixel(56, 32), {255, 255, 255, 255}));
    tex->set_wrapMode(TextureWrapMode::Repeat);
    RenderPipeline::RenderFrame();
    EXPECT_TRUE(Near(ScreenPixel(56, 32), {0, 0, 0, 255}));
}

} // namespace

#include "engine/Application.h"
#include "engine/Screen.h"
#include "engine/render/RenderHost.h"

namespace {

TEST(RenderHostTest, HeadlessRunWritesTheLastFrameAsScreenshot) {
    const auto path = std::filesystem::temp_directory_path() / "tav_render_host_test.png";
    // Clears away a file from an earlier run, which could otherwise be read below as if this run
    // had written it.
    std::filesystem::remove(path);
    const char* argv[] = {"app", "--headless", "--frames", "3", "--screenshot", path.c_str(), "--size", "40x30"};
    ApplicationOptions options;
    ASSERT_TRUE(ApplicationOptions::Parse(8, argv, options));
    RenderHost::Options render;
    // The application's parser leaves the arguments it does not handle in rest, and the render
    // host finds the screenshot path and the size there.
    ASSERT_TRUE(RenderHost::ParseArguments(options.rest, render));
    EXPECT_EQ(render.screenshotPath, path.string());
    platform::FakeClock clock;
    {
        Application app(options, &clock);
        std::string error;
        if (!RenderHost::Attach(app, render, &error)) GTEST_SKIP() << "EGL could not be initialised: " << error;
        EXPECT_EQ(Screen::width(), 40);
        SceneObject* o = app.world().CreateObject("camera");
        o->transform().set_position({0, 0, -10});
        auto* cam = o->AddComponent<Camera>();
        cam->set_backgroundColor({0, 1, 0, 1});
        int frames = 0;
        app.world().onFrameStage(EFrameStage::EndOfFrame) += [&] {
            // Turned red only after the last frame was drawn: the screenshot shows
            // that frame, so it is green.
            if (++frames == 3) cam->set_backgroundColor({1, 0, 0, 1});
        };
        EXPECT_EQ(app.Run(), 0);
    }
    // Runs after the inner block has destroyed the application, and the file is read only once
    // this has reported success.
    ASSERT_TRUE(RenderHost::Finish());
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto shot = Texture2D::Decode(png);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 40);
    EXPECT_EQ(shot->height(), 30);
    EXPECT_TRUE(Near(shot->GetPixel(20, 15), {0, 255, 0, 255}));
    std::filesystem::remove(path);
    // A plain TEST has no fixture to tear down, so the 40 x 30 size has to be taken back here or
    // it would carry over to later tests.
    Screen::Reset();
}

TEST(RenderHostTest, BadArgumentsAreRefused) {
    // In turn: a missing path, a name ending in .jpg, a size without a height, a width of zero and
    // a missing size.
    const std::vector<std::vector<std::string>> bad = {
        {"--screenshot"}, {"--screenshot", "shot.jpg"}, {"--size", "12"}, {"--size", "0x10"}, {"--size"}};
    for (const auto& args : bad) {
        RenderHost::Options o;
        // Declared anew for each case, so a message left by the case before cannot satisfy the
        // check that this one gave a reason.
        std::string error;
        EXPECT_FALSE(RenderHost::ParseArguments(args, o, &error)) << args.front();
        EXPECT_FALSE(error.empty());
    }
    RenderHost::Options o;
    // Unknown arguments are passed over, not refused, and do not stop a later --size from being
    // read.
    EXPECT_TRUE(RenderHost::ParseArguments({"--other", "x", "--size", "800x600"}, o));
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
}

class ScreenFollowTest : public render_test::SceneTest {};

TEST_F(ScreenFollowTest, HeadlessScreenFollowsTheScreenSize) {
    Camera* cam = MakeCamera();
    MakeQuad("red", -0.5f, -0.5f, 0.5f, 0.5f, 0, Color::red());
    // Only Screen is told the new size; the backend takes it over in RenderFrame. Height 96 for 2
    // world units is 48 pixels a unit, so the quad covers rows 24 to 72: row 48 is red and row 20
    // is background.
    Screen::SetSize(32, 96); // turned to portrait
    RenderPipeline::RenderFrame();
    EXPECT_EQ(GraphicsDevice::backend()->width(), 32);
    EXPECT_EQ(GraphicsDevice::backend()->height(), 96);
    EXPECT_FLOAT_EQ(cam->aspect(), 1.0f / 3.0f);
    EXPECT_TRUE(Near(ScreenPixel(16, 48), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(ScreenPixel(16, 20), {0, 0, 0, 255}));
    Screen::Reset();
}

} // namespace

#include "engine/render/SdlWindowHost.h"

#include <SDL2/SDL.h>

namespace {

// A screen size the app sets resizes the window before the next frame; a size the
// window reports is taken as the screen's and not sent back.
TEST(SdlWindowHostTest, TheWindowFollowsTheScreenSizeTheAppSets) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    // The probe window is a temporary destroyed at the end of this condition, so it is gone before
    // the host opens its own.
    if (!WindowContext::Create("probe", 16, 16, &error)) GTEST_SKIP() << "no window backend here: " << error;
    platform::FakeClock clock;
    Screen::SetSize(64, 48);
    {
        Application app(ApplicationOptions{}, &clock);
        // Declared after app and therefore destroyed before it, also when a failed ASSERT leaves
        // the block early.
        SdlWindowHost host("test");
        ASSERT_TRUE(host.Open(app));
        // A borrowed pointer to the backend that Open installed; it is not used after Close.
        auto* window = dynamic_cast<WindowContext*>(GraphicsDevice::backend());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->width(), 64);
        Screen::SetSize(40, 72);
        EXPECT_TRUE(host.PumpEvents());
        EXPECT_EQ(window->width(), 40);
        EXPECT_EQ(window->height(), 72);
        EXPECT_EQ(Screen::width(), 40);
        EXPECT_EQ(Screen::height(), 72);
        // A second round handles events that the resize itself may have caused; they must not
        // change the size again.
        EXPECT_TRUE(host.PumpEvents());
        EXPECT_EQ(window->width(), 40);
        host.Close();
    }
    Screen::Reset();
}

// The desktop's screen saver runs unless the screen never sleeps; the window follows
// changes of the sleep time-out before the next frame.
TEST(SdlWindowHostTest, TheScreenSaverRunsUnlessTheScreenNeverSleeps) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    if (!WindowContext::Create("probe", 16, 16, &error)) GTEST_SKIP() << "no window backend here: " << error;
    platform::FakeClock clock;
    // Starts from the default time-out whatever ran before, which the next check confirms.
    Screen::Reset();
    EXPECT_EQ(Screen::sleepTimeout(), Screen::kSystemSetting);
    {
        Application app(ApplicationOptions{}, &clock);
        SdlWindowHost host("test");
        ASSERT_TRUE(host.Open(app));
        EXPECT_TRUE(SDL_IsScreenSaverEnabled()); // SDL alone would hold it off
        // Each step gives a time-out and whether the saver may run. A limit of 30 counts like the
        // system setting, since only kNeverSleep holds the saver off, and the last step checks
        // that it can be held off again after being released.
        const std::vector<std::pair<int, bool>> steps = {
            {Screen::kNeverSleep, false}, {Screen::kSystemSetting, true}, {30, true}, {Screen::kNeverSleep, false}};
        for (const auto& [timeout, enabled] : steps) {
            SCOPED_TRACE(timeout);
            Screen::set_sleepTimeout(timeout);
            // The new time-out reaches SDL in this call, so the saver's state is read after it.
            EXPECT_TRUE(host.PumpEvents());
            EXPECT_EQ(SDL_IsScreenSaverEnabled() == SDL_TRUE, enabled);
        }
        host.Close();
    }
    // The last step left the time-out at kNeverSleep, which would otherwise stay in force for
    // later tests.
    Screen::Reset();
}

} // namespace
