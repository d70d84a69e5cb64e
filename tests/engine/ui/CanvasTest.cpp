// The engine's interface canvas: rectangles laid out inside their parents, the scaler,
// graph graphics built for their rectangles and pixel sizes, and the ray-caster that
// finds the graphic under a pixel through the camera, passing over what should take
// no pointer.
#include "engine/ui/Canvas.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphArea.h"
#include "engine/ui/GraphLine.h"
#include "engine/ui/GraphPoints.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

void ExpectNear(const Vector2& a, const Vector2& b, float eps = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, eps) << a.ToString() << " vs " << b.ToString();
    EXPECT_NEAR(a.y, b.y, eps) << a.ToString() << " vs " << b.ToString();
}

// A 400 x 200 pixel screen seen by an orthographic camera of size 1 at z -10: 100
// pixels a world unit. A canvas of 2 x 1 units hangs down and right from (-1, 0.5).
class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(400, 200);
        Input::Reset();
        world = std::make_unique<World>(&clock);
        SceneObject* co = world->CreateObject("camera");
        co->transform().set_position({0, 0, -10});
        camera = co->AddComponent<Camera>();
        camera->set_orthographic(true);
        camera->set_orthographicSize(1);
        camera->set_cullingMask(1 << 30);
        canvasObject = world->CreateObject("canvas");
        canvasObject->set_layer(30);
        canvasObject->transform().set_position({-1, 0.5f, 0});
        canvas = canvasObject->AddComponent<Canvas>();
        raycaster = canvasObject->AddComponent<GraphicRaycaster>();
        RectTransform* r = canvas->rectTransform();
        r->set_pivot({0, 1});
        r->set_sizeDelta({2, 1});
    }
    void TearDown() override {
        InputSystem::Detach(*world);
        world.reset();
        Input::Reset();
        Screen::Reset();
    }
    template <class T>
    T* Add(const char* name, SceneObject* parent = nullptr) {
        SceneObject* o = SceneObject::Create(name, parent ? parent : canvasObject);
        o->set_layer(30);
        auto* g = o->AddComponent<T>();
        g->rectTransform()->StretchOverParent();
        return g;
    }
    // The screen pixel of a point given in the canvas's own terms (0..1 of its rectangle).
    Vector2 Pixel(float u, float v) const {
        const Vector3 w = canvasObject->transform().TransformPoint({2 * u, -1 + v, 0});
        const Vector3 s = camera->WorldToScreenPoint(w);
        return {s.x, s.y};
    }

    platform::FakeClock clock;
    std::unique_ptr<World> world;
    Camera* camera = nullptr;
    SceneObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    GraphicRaycaster* raycaster = nullptr;
};

} // namespace

TEST_F(CanvasTest, RectanglesAreLaidOutInsideTheirParents) {
    // the canvas: its size delta, from its object's origin by its pivot
    EXPECT_EQ(canvas->rectTransform()->rect(), Rect(0, -1, 2, 1));
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Rect rect;        // in the element's own space
        Vector2 position; // of its object, in the canvas's space
    } cases[] = {
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-1, -0.5f, 2, 1}, {1, -0.5f}},
        {"stretched, inset", {0, 0}, {1, 1}, {0, 0}, {-0.2f, -0.1f}, {0.1f, 0.05f}, {0, 0, 1.8f, 0.9f}, {0.1f, -0.95f}},
        {"centred box",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.4f, 0.2f},
         {0, 0},
         {-0.2f, -0.1f, 0.4f, 0.2f},
         {1, -0.5f}},
        {"top-right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {0.3f, 0.3f},
         {-0.1f, -0.1f},
         {-0.3f, -0.3f, 0.3f, 0.3f},
         {1.9f, -0.1f}},
        {"left column", {0, 0}, {0.25f, 1}, {0, 1}, {0, 0}, {0, 0}, {0, -1, 0.5f, 1}, {0, 0}},
    };
    for (const Case& c : cases) {
        SceneObject* o = SceneObject::Create(c.what, canvasObject);
        o->transform().set_localPosition({5, 5, -0.25f});
        auto* r = o->AddComponent<RectTransform>();
        r->set_anchorMin(c.anchorMin);
        r->set_anchorMax(c.anchorMax);
        r->set_pivot(c.pivot);
        r->set_sizeDelta(c.sizeDelta);
        r->set_anchoredPosition(c.anchoredPosition);
        canvas->UpdateLayout();
        const Rect got = r->rect();
        EXPECT_NEAR(got.x, c.rect.x, 1e-5f) << c.what;
        EXPECT_NEAR(got.y, c.rect.y, 1e-5f) << c.what;
        EXPECT_NEAR(got.width, c.rect.width, 1e-5f) << c.what;
        EXPECT_NEAR(got.height, c.rect.height, 1e-5f) << c.what;
        const Vector3 local = o->transform().localPosition();
        ExpectNear({local.x, local.y}, c.position);
        EXPECT_FLOAT_EQ(local.z, -0.25f) << c.what; // the layout keeps depth
    }

    // a grandchild follows its parent's layout; offsets move one corner at a time
    SceneObject* panel = SceneObject::Create("panel", canvasObject);
    auto* pr = panel->AddComponent<RectTransform>();
    pr->StretchOverParent();
    pr->set_offsetMin({0.5f, 0.1f});
    pr->set_offsetMax({-0.5f, -0.1f});
    EXPECT_EQ(pr->offsetMin(), Vector2(0.5f, 0.1f));
    EXPECT_EQ(pr->offsetMax(), Vector2(-0.5f, -0.1f));
    SceneObject* inner = SceneObject::Create("inner", panel);
    auto* ir = inner->AddComponent<RectTransform>();
    ir->set_anchorMin({0, 0});
    ir->set_anchorMax({0, 0});
    ir->set_pivot({0, 0});
    ir->set_sizeDelta({0.1f, 0.1f});
    world->Step(); // the canvas lays out after the frame's updates
    const auto corners = ir->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, -1 + 0.5f, 1e-5f);
    EXPECT_NEAR(corners[0].y, 0.5f - 1 + 0.1f, 1e-5f);
    EXPECT_NEAR(corners[2].x, -1 + 0.6f, 1e-5f);
}

TEST_F(CanvasTest, ScalerSetsTheCanvasFactorFromTheScreen) {
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    EXPECT_FLOAT_EQ(scaler->ComputeScaleFactor(1080, 1920), 1);
    scaler->set_scaleFactor(1.5f);
    canvas->UpdateLayout();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
    scaler->set_uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->set_referenceResolution({800, 600});
    const struct {
        float match;
        int w, h;
        float factor;
    } cases[] = {{0, 1600, 600, 2}, {1, 1600, 600, 1}, {0.5f, 1600, 2400, 2.828427f}, {0, 400, 300, 0.5f}};
    for (const auto& c : cases) {
        scaler->set_matchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler->ComputeScaleFactor(c.w, c.h), c.factor, 1e-4f) << c.match << " " << c.w << "x" << c.h;
    }
    EXPECT_FLOAT_EQ(scaler->ComputeScaleFactor(0, 0), 1);
    scaler->set_matchWidthOrHeight(0);
    canvas->UpdateLayout(); // the 400 x 200 screen: half the reference width
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
}

TEST_F(CanvasTest, GraphsAreBuiltForTheirRectangleAndPixelSizes) {
    auto* line = Add<GraphLine>("line");
    auto* area = Add<GraphArea>("area");
    auto* points = Add<GraphPoints>("points");
    const std::vector<Vector2> data{{0, 0.2f}, {0.5f, 0.8f}, {1, 0.4f}};
    for (GraphGraphic* g : std::initializer_list<GraphGraphic*>{line, area, points}) g->set_points(data);
    line->set_lineWidth(10);
    points->set_pointSize(20);
    line->set_color({0.25f, 0.73f, 0.94f, 1});
    canvas->UpdateLayout();

    // each draws with its chart material
    EXPECT_NE(line->material()->shader()->name().find("kpl_chart_line"), std::string::npos);
    EXPECT_NE(area->material()->shader()->name().find("kpl_chart_inner"), std::string::npos);
    EXPECT_NE(points->material()->shader()->name().find("kpl_chart_point"), std::string::npos);
    EXPECT_EQ(line->mesh()->vertexCount(), 8); // a quad per segment
    EXPECT_EQ(area->mesh()->vertexCount(), 8);
    EXPECT_EQ(points->mesh()->vertexCount(), 3 * 17); // a disc per point
    for (const Color& c : line->mesh()->colors()) EXPECT_EQ(c, Color(0.25f, 0.73f, 0.94f, 1));

    // 10 pixels wide on the screen, the area down to the rectangle's bottom
    const auto& v = line->mesh()->vertices();
    const Vector3 a = camera->WorldToScreenPoint(line->sceneObject()->transform().TransformPoint(v[0]));
    const Vector3 b = camera->WorldToScreenPoint(line->sceneObject()->transform().TransformPoint(v[1]));
    EXPECT_NEAR(Vector3::Distance(a, b), 10, 0.01f);
    EXPECT_NEAR(area->mesh()->bounds().min().y, -0.5f, 1e-5f);
    EXPECT_NEAR(points->mesh()->bounds().size().x, 2 + 0.2f, 1e-4f);

    // a scale factor of 2 doubles pixel sizes; a resized rectangle rebuilds at once
    canvas->set_scaleFactor(2);
    canvas->UpdateLayout();
    EXPECT_NEAR(points->mesh()->bounds().size().x, 2 + 0.4f, 1e-4f);
    canvas->rectTransform()->set_sizeDelta({4, 1});
    canvas->UpdateLayout();
    EXPECT_NEAR(points->mesh()->bounds().size().x, 4 + 0.4f, 1e-4f);
    points->set_points({});
    canvas->UpdateLayout();
    EXPECT_EQ(points->mesh()->vertexCount(), 0);
}

// An effect camera drawing the same layers into a small texture (a blur's copy of the
// scene) sits above the screen's camera; pixel sizes and taps still follow the screen.
TEST_F(CanvasTest, TheScreensCameraIsPreferredToOneDrawingIntoATexture) {
    SceneObject* fo = world->CreateObject("effect camera");
    fo->transform().set_position({0, 0, -10});
    auto* effect = fo->AddComponent<Camera>();
    effect->set_orthographic(true);
    effect->set_orthographicSize(1);
    effect->set_cullingMask(1 << 30);
    effect->set_depth(camera->depth() + 1);
    effect->set_targetTexture(RenderTexture::Create(40, 20));
    EXPECT_EQ(canvas->eventCamera(), camera);
    EXPECT_NEAR(canvas->worldUnitsPerPixel(), 0.01f, 1e-5f);

    // with no camera drawing to the screen the texture's one is still taken
    camera->set_cullingMask(0);
    EXPECT_EQ(canvas->eventCamera(), effect);
}

TEST_F(CanvasTest, RaycasterHitsTheShapesUnderThePixelTopFirst) {
    auto* area = Add<GraphArea>("area");
    auto* line = Add<GraphLine>("line");
    auto* points = Add<GraphPoints>("points");
    const std::vector<Vector2> data{{0.1f, 0.2f}, {0.5f, 0.8f}, {0.9f, 0.4f}};
    for (GraphGraphic* g : std::initializer_list<GraphGraphic*>{area, line, points}) g->set_points(data);
    line->set_lineWidth(6);
    points->set_pointSize(16);

    auto graphicsAt = [&](Vector2 pixel) {
        std::vector<std::string> names;
        for (const GraphicHit& h : raycaster->Raycast(pixel)) names.push_back(h.graphic->sceneObject()->name());
        return names;
    };
    using Names = std::vector<std::string>;
    // on the middle point: points over line over area (later in the hierarchy first)
    const auto onPoint = raycaster->Raycast(Pixel(0.5f, 0.8f));
    ASSERT_EQ(onPoint.size(), 3u);
    EXPECT_EQ(onPoint[0].graphic, points);
    EXPECT_EQ(onPoint[0].index, 1);
    EXPECT_EQ(onPoint[1].index, 0); // the segment from the first point
    EXPECT_EQ(graphicsAt(Pixel(0.5f, 0.8f) + Vector2(12, -6)), (Names{"line", "area"})); // beside it: no point
    EXPECT_EQ(graphicsAt(Pixel(0.3f, 0.2f)), (Names{"area"}));                           // under the line
    EXPECT_EQ(graphicsAt(Pixel(0.3f, 0.9f)), (Names{}));                                 // above it
    EXPECT_EQ(graphicsAt({-5, 100}), (Names{}));                                         // off the camera

    struct Case {
        const char* what;
        std::function<void()> apply, undo;
    } passedOver[] = {
        {"inactive object", [&] { points->sceneObject()->set_active(false); },
         [&] { points->sceneObject()->set_active(true); }},
        {"disabled", [&] { points->set_enabled(false); }, [&] { points->set_enabled(true); }},
        {"no raycast target", [&] { points->set_raycastTarget(false); }, [&] { points->set_raycastTarget(true); }},
        {"transparent colour",
         [&] {
             points->set_color({1, 1, 1, 0});
         },
         [&] { points->set_color(Color::white()); }},
        {"transparent material", [&] { points->material()->SetFloat("_transparency", 1); },
         [&] { points->material()->SetFloat("_transparency", 0); }},
        {"layer the camera does not draw", [&] { points->sceneObject()->set_layer(5); },
         [&] { points->sceneObject()->set_layer(30); }},
        {"facing away", [&] { points->sceneObject()->transform().set_localRotation(Quaternion::Euler(0, 180, 0)); },
         [&] { points->sceneObject()->transform().set_localRotation(Quaternion::identity()); }},
    };
    for (const Case& c : passedOver) {
        c.apply();
        EXPECT_EQ(graphicsAt(Pixel(0.5f, 0.8f)), (Names{"line", "area"})) << c.what;
        c.undo();
        EXPECT_EQ(graphicsAt(Pixel(0.5f, 0.8f)).size(), 3u) << c.what;
    }
    raycaster->set_ignoreReversedGraphics(false);
    points->sceneObject()->transform().set_localRotation(Quaternion::Euler(0, 180, 0));
    EXPECT_EQ(graphicsAt(Pixel(0.5f, 0.8f)).front(), "points");
    points->sceneObject()->transform().set_localRotation(Quaternion::identity());

    // a point outside the canvas's rectangle takes no pointer, though it is drawn
    points->set_points({{0.5f, 0.8f}, {1.2f, 0.5f}});
    EXPECT_EQ(graphicsAt(Pixel(1.2f, 0.5f)), (Names{}));
    EXPECT_EQ(graphicsAt(Pixel(0.5f, 0.8f)).front(), "points");
    // a destroyed graphic is never hit, even before the end of its frame
    engine::Destroy(points->sceneObject());
    EXPECT_EQ(graphicsAt(Pixel(0.5f, 0.8f)), (Names{"line", "area"}));
    world->FlushDestroyed();
    EXPECT_EQ(graphicsAt(Pixel(0.5f, 0.8f)), (Names{"line", "area"}));
}

TEST_F(CanvasTest, AScriptedTapReachesThePointUnderItOnly) {
    auto* points = Add<GraphPoints>("points");
    points->set_points({{0.2f, 0.5f}, {0.6f, 0.5f}});
    points->set_pointSize(20);
    std::vector<int> pointTaps;
    std::vector<Graphic*> anyTaps;
    points->onPointerDown() += [&](const GraphicHit& h) { pointTaps.push_back(h.index); };
    raycaster->onPointerDown() += [&](const GraphicHit& h) { anyTaps.push_back(h.graphic); };
    const Vector2 on = Pixel(0.6f, 0.5f), beside = on + Vector2(15, 0);
    auto script = std::make_shared<InputScript>(
        InputScript::Parse("2 tap " + std::to_string(on.x) + " " + std::to_string(on.y) + "\n" + "5 click " +
                           std::to_string(beside.x) + " " + std::to_string(beside.y) + "\n"));
    ASSERT_TRUE(script->errors().empty());
    InputSystem::Attach(*world, script);
    world->StepFrames(8, clock, 1.0f / 60);
    EXPECT_EQ(pointTaps, (std::vector<int>{1}));
    EXPECT_EQ(anyTaps, (std::vector<Graphic*>{points}));
}
