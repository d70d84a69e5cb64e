// Screens of the toolkit's meshes, rendered headlessly and compared with reviewed
// reference pictures in tests/fixtures/screens/. tools/refresh-screens renders them
// again (TAV_UPDATE_SCREENS=1) after a reviewed change of the look.
#include "tests/support/VideoFixtures.h"
#include "tests/toolkit/ScreenshotSupport.h"

#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Texture2D.h"
#include "toolkit/core/kplGui3dMeshBorder.h"
#include "toolkit/core/kplGui3dMeshColorCircle.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

using engine::Color;
using engine::Vector3;

namespace {

class ScreenshotTest : public toolkit_test::ScreenshotFixture {};

// A 4 x 4 checker of two blues.
std::shared_ptr<engine::Texture2D> Checker() {
    auto t = engine::Texture2D::Create(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            t->SetPixel(x, y, (x + y) % 2 ? Color(0.25f, 0.55f, 0.95f, 1) : Color(0.85f, 0.92f, 1, 1));
    t->set_filterMode(engine::FilterMode::Point);
    t->Apply();
    return t;
}

// A picture of a house's porch, 66 x 42 pixels (the item's aspect), rows from the bottom.
std::shared_ptr<engine::Texture2D> Porch() {
    const int w = 66, h = 42;
    auto t = engine::Texture2D::Create(w, h);
    const tavtest::PixelPattern porch = tavtest::PorchPicture(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t->SetPixel(x, y, porch(x, h - 1 - y));
    t->Apply();
    return t;
}

} // namespace

// 96 x 64 pixels: the view is 3 x 2 world units, 32 pixels per unit.
TEST_F(ScreenshotTest, RoundedBorderedTexturedItem) {
    Start(96, 64);
    if (IsSkipped()) return;
    MakeCamera();
    toolkit_test::TestWidget w("item", {2.2f, 1.4f, 0});
    kplGui3dItem& item = w.it();
    item.set_layer(30);
    w.obj->transform().set_position({-1.1f, 0.7f, 0});
    auto* mesh = item.gui3dMesh();
    mesh->set_cornerRadius(0.3f);
    mesh->set_cornerResolution(8);
    mesh->set_cornerMask(1 | 2 | 4); // bottom-left stays sharp
    mesh->set_texture(Porch());
    mesh->set_textureSize({1, 1});
    mesh->Update();

    auto* borderObj = engine::SceneObject::Create("_border", w.obj);
    borderObj->set_layer(30);
    borderObj->transform().set_localPosition({0, 0, -0.001f});
    kplGui3dMeshBorder border;
    border.Init(borderObj);
    border.set_size(item.size());
    border.set_cornerRadius(0.3f - 0.1f); // the inner band's outer edge follows the item's arc
    border.set_cornerResolution(8);
    border.set_cornerMask(1 | 2 | 4);
    border.set_thickness(0.1f);
    border.set_color({1, 0.75f, 0.1f, 1});
    border.Update();
    Check("toolkit_item_rounded_bordered.png");
}

// 64 x 64 pixels: the view is 2 x 2 world units.
TEST_F(ScreenshotTest, ColourRing) {
    Start(64, 64);
    if (IsSkipped()) return;
    MakeCamera();
    kplGui3dMeshColorCircle ring;
    ring.Init();
    ring.gameObject()->set_layer(30);
    ring.gameObject()->transform().set_position({-0.9f, 0.9f, 0});
    ring.set_steps(64);
    ring.set_thickness(0.2f);
    ring.Rebuild();
    ring.set_size({1.8f, 1.8f, 0});
    ring.Update();
    Check("toolkit_colour_ring.png");
}

// The screens' check for plain squares: a mesh drawing one cell of a picture that is one
// colour there, where the picture as a whole is not, is reported; a cell holding two
// colours, a picture drawn whole or a plain picture is not.
TEST_F(ScreenshotTest, AnIconCellOfOneFlatColourIsFound) {
    Start(64, 64);
    if (IsSkipped()) return;
    MakeCamera();
    toolkit_test::TestWidget w("icon", {1, 1, 0});
    kplGui3dItem& item = w.it();
    item.set_layer(30);
    auto* mesh = item.gui3dMesh();
    auto plain = engine::Texture2D::Create(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) plain->SetPixel(x, y, Color(1, 1, 1, 1));
    plain->Apply();
    const struct {
        std::shared_ptr<engine::Texture2D> texture;
        engine::Vector2 size, offset;
        bool flat;
    } cases[] = {
        {Checker(), {0.25f, 0.25f}, {0.5f, 0.25f}, true}, // one texel of the checker
        {Checker(), {0.5f, 0.5f}, {0.5f, 0.5f}, false},   // four texels, two colours
        {Checker(), {1, 1}, {0, 0}, false},               // drawn whole: no cell
        {plain, {0.25f, 0.25f}, {0, 0}, false},           // a plain fill
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.size.x) + " " + ::testing::PrintToString(c.offset.x));
        mesh->set_texture(c.texture);
        mesh->set_textureSize(c.size);
        mesh->set_textureOffset(c.offset);
        mesh->Update();
        const std::vector<std::string> flat = toolkit_test::FlatIconCells();
        EXPECT_EQ(flat.size(), c.flat ? 1u : 0u) << ::testing::PrintToString(flat);
        if (c.flat && !flat.empty()) {
            EXPECT_NE(flat[0].find("icon"), std::string::npos) << flat[0];
        }
    }
}
