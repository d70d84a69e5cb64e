// An engine interface canvas hosted in a toolkit item, as the canvas widgets host it:
// a graph of an area, a line and points drawn with the chart materials, rendered
// headlessly and compared with its reviewed reference, and scripted taps on it.
#include "tests/toolkit/ScreenshotSupport.h"

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/GraphArea.h"
#include "engine/ui/GraphLine.h"
#include "engine/ui/GraphPoints.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplGui3dMeshCanvas.h"

#include <string>
#include <vector>

using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace {

class ScreenshotCanvasTest : public toolkit_test::ScreenshotFixture {
protected:
    void TearDown() override {
        if (world) engine::InputSystem::Detach(*world);
        engine::Input::Reset();
        ScreenshotFixture::TearDown();
    }
    static engine::SceneObject* Child(const char* name, engine::SceneObject* parent, float z) {
        auto* o = engine::SceneObject::Create(name, parent);
        o->set_layer(30);
        o->transform().set_localPosition({0, 0, z});
        return o;
    }
};

} // namespace

// 540 x 960 pixels (the view is 1.125 x 2 world units): a 1 x 0.8 panel item with a
// canvas over it; the graph fills the canvas but for a margin.
TEST_F(ScreenshotCanvasTest, GraphOfAreaLineAndPointsInAnItem) {
    Start(540, 960);
    if (IsSkipped()) return;
    MakeCamera();
    toolkit_test::TestWidget w("panel", {1, 0.8f, 0});
    kplGui3dItem& item = w.it();
    item.set_layer(30);
    w.obj->transform().set_position({-0.5f, 0.4f, 0});
    item.gui3dMesh()->set_color({0.2f, 0.22f, 0.27f, 1});
    item.gui3dMesh()->set_cornerRadius(0.04f);
    item.gui3dMesh()->set_cornerResolution(6);
    item.gui3dMesh()->Update();

    // the canvas as the canvas widget makes it: under the item, its rectangle the item's size
    auto* canvasParent = Child("_canvasParent", w.obj, -0.001f);
    kplGui3dMeshCanvas canvas;
    canvas.Init(canvasParent);
    canvas.rectTransform()->set_sizeDelta({item.size().x, item.size().y});

    auto* graph = Child("ui.graphGO", canvasParent, 0);
    auto* graphRect = graph->AddComponent<engine::RectTransform>();
    graphRect->StretchOverParent();
    graphRect->set_offsetMin({0.06f, 0.06f});
    graphRect->set_offsetMax({-0.06f, -0.06f});

    const std::vector<Vector2> data{{0, 0.25f}, {0.2f, 0.55f}, {0.4f, 0.35f}, {0.6f, 0.8f}, {0.8f, 0.6f}, {1, 0.9f}};
    const Color blue(64 / 255.0f, 186 / 255.0f, 240 / 255.0f, 1);
    auto* area = Child("area", graph, 0)->AddComponent<engine::GraphArea>();
    area->set_color(blue * 0.8f);
    auto* line = Child("line", graph, -0.0005f)->AddComponent<engine::GraphLine>();
    line->set_color(blue);
    line->set_lineWidth(6);
    auto* points = Child("points", graph, -0.001f)->AddComponent<engine::GraphPoints>();
    points->set_pointSize(22);
    for (engine::GraphGraphic* g : std::initializer_list<engine::GraphGraphic*>{area, line, points}) {
        g->rectTransform()->StretchOverParent();
        g->set_points(data);
    }

    // a tap on the fourth point, one 30 pixels below it (on the area under the line)
    engine::Canvas::ForceUpdateCanvases();
    engine::Camera* camera = canvas.canvas()->eventCamera();
    ASSERT_NE(camera, nullptr);
    const engine::Rect r = graphRect->rect();
    const Vector3 onWorld = graph->transform().TransformPoint({r.x + 0.6f * r.width, r.y + 0.8f * r.height, 0});
    const Vector3 on = camera->WorldToScreenPoint(onWorld);
    std::vector<int> pointTaps;
    std::vector<std::string> taps;
    points->onPointerDown() += [&](const engine::GraphicHit& h) { pointTaps.push_back(h.index); };
    canvas.graphicRaycaster()->onPointerDown() +=
        [&](const engine::GraphicHit& h) { taps.push_back(h.graphic->sceneObject()->name()); };
    auto script = std::make_shared<engine::InputScript>(
        engine::InputScript::Parse("2 tap " + std::to_string(on.x) + " " + std::to_string(on.y) + "\n4 tap " +
                                   std::to_string(on.x) + " " + std::to_string(on.y - 30) + "\n"));
    ASSERT_TRUE(script->errors().empty());
    engine::InputSystem::Attach(*world, script);
    world->StepFrames(6, clock, 1.0f / 60);
    EXPECT_EQ(pointTaps, (std::vector<int>{3}));
    ASSERT_EQ(taps.size(), 2u);
    EXPECT_EQ(taps[0], "points");
    EXPECT_EQ(taps[1], "area");

    Check("toolkit_canvas_graph.png");
}
