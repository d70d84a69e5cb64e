// The renderer's test scene, for people (a window) and for screenshots
// (`--headless --frames 3 --screenshot scene.png`): opaque and transparent quads,
// vertex colours, a texture, a stencil-clipped panel, chart lines and a picture
// drawn by a second camera into a render texture. It stops with one line and exit
// code 1 when the resources folder or one of its built-in materials is missing.
#include "engine/Application.h"
#include "engine/RequiredResources.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderHost.h"
#include "engine/render/Texture2D.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr const char* kPlain = "kpl/materials/kpl_cg_rgba_uv";
constexpr const char* kMask = "kpl/materials/stencil/kpl_cg_mask_layer_1";
constexpr const char* kMasked = "kpl/materials/stencil/kpl_cg_rgba_uv_layer_1";
constexpr const char* kChartLine = "kpl/materials/kpl_chart_line";

// The built-in materials the scene draws with, by path, loaded before anything is built.
using MaterialSet = std::map<std::string, std::shared_ptr<Material>>;

// Loads every material of the scene (with its shader); false after reporting the first
// that does not load.
bool loadMaterials(MaterialSet& materials) {
    for (const char* path : {kPlain, kMask, kMasked, kChartLine}) {
        std::string error;
        auto m = Material::Load(path, &error);
        if (!m) {
            RequiredResources::ReportMissing(error);
            return false;
        }
        materials[path] = std::move(m);
    }
    return true;
}

MeshRenderer* quad(World& world, const MaterialSet& materials, const char* name, float x0, float y0, float x1, float y1,
                   float z, const Color& c, const char* material = kPlain, int layer = 30) {
    SceneObject* o = world.CreateObject(name);
    o->set_layer(layer);
    o->transform().set_position({0, 0, z});
    auto mesh = Mesh::Create();
    mesh->set_vertices({{x0, y1, 0}, {x0, y0, 0}, {x1, y1, 0}, {x1, y0, 0}});
    mesh->set_uv({{0, 1}, {0, 0}, {1, 1}, {1, 0}});
    mesh->set_triangles({0, 2, 1, 3, 1, 2});
    mesh->RecalculateBounds();
    o->AddComponent<MeshFilter>()->set_mesh(mesh);
    auto* r = o->AddComponent<MeshRenderer>();
    r->set_material(Material::Copy(*materials.at(material)));
    r->sharedMaterial()->set_color(c);
    return r;
}

Camera* camera(World& world, const char* name, float depth, int layer) {
    SceneObject* o = world.CreateObject(name);
    o->transform().set_position({0, 0, -100});
    auto* cam = o->AddComponent<Camera>();
    cam->set_orthographic(true);
    cam->set_orthographicSize(1);
    cam->set_depth(depth);
    cam->set_cullingMask(1 << layer);
    return cam;
}

void buildScene(World& world, const MaterialSet& materials) {
    Camera* main = camera(world, "_mainCamera", -2, 30);
    main->set_tag(Camera::kMainCameraTag);
    main->set_backgroundColor({0.12f, 0.14f, 0.18f, 1});

    // A background with a vertical colour ramp from its vertex colours.
    auto* bg = quad(world, materials, "background", -1.7f, -0.9f, 1.7f, 0.9f, 1, Color::white());
    bg->sceneObject()->GetComponent<MeshFilter>()->mesh()->set_colors(
        {{0.25f, 0.3f, 0.45f, 1}, {0.1f, 0.1f, 0.15f, 1}, {0.25f, 0.3f, 0.45f, 1}, {0.1f, 0.1f, 0.15f, 1}});

    // Two overlapping transparent quads (far red, near blue) and an opaque green one.
    quad(world, materials, "red", -1.5f, -0.2f, -0.6f, 0.7f, 0, {1, 0.2f, 0.2f, 0.6f});
    quad(world, materials, "blue", -1.1f, -0.6f, -0.2f, 0.3f, -0.001f, {0.2f, 0.4f, 1, 0.6f});

    // A checker texture.
    auto checker = Texture2D::Create(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) checker->SetPixel(x, y, (x + y) % 2 ? Color(1, 1, 1, 1) : Color(1, 0.8f, 0.1f, 1));
    checker->set_filterMode(FilterMode::Point);
    checker->Apply();
    quad(world, materials, "checker", 0, 0.1f, 0.7f, 0.8f, 0, Color::white())->material()->set_mainTexture(checker);

    // A panel that clips its content to itself with the stencil pair.
    quad(world, materials, "panel mask", 0.9f, -0.8f, 1.6f, 0.8f, 0, {0.9f, 0.9f, 0.9f, 1}, kMask);
    for (int i = 0; i < 6; ++i) {
        const float y = 0.9f - static_cast<float>(i) * 0.35f;
        quad(world, materials, "clipped row", 0.7f, y - 0.25f, 1.45f, y, -0.001f,
             Color::HSVToRGB(static_cast<float>(i) / 6.0f, 0.7f, 0.9f), kMasked);
    }

    // Chart lines.
    SceneObject* lines = world.CreateObject("lines");
    lines->set_layer(30);
    lines->transform().set_position({0, 0, -0.01f});
    auto mesh = lines->AddComponent<MeshFilter>()->mesh();
    std::vector<Vector3> pts;
    std::vector<Color> cols;
    std::vector<int> idx;
    for (int i = 0; i <= 20; ++i) {
        const float x = -1.5f + 2.2f * static_cast<float>(i) / 20.0f;
        pts.push_back({x, -0.75f + 0.12f * static_cast<float>((i * 7) % 5), 0});
        cols.push_back(Color::Lerp(Color::yellow(), Color::cyan(), static_cast<float>(i) / 20.0f));
        if (i > 0) {
            idx.push_back(i - 1);
            idx.push_back(i);
        }
    }
    mesh->set_vertices(pts);
    mesh->set_colors(cols);
    mesh->SetIndices(idx, MeshTopology::Lines);
    mesh->RecalculateBounds();
    lines->AddComponent<MeshRenderer>()->set_material(Material::Copy(*materials.at(kChartLine)));

    // A second camera draws layer 28 into a small render texture shown in the scene.
    auto target = RenderTexture::Create(128, 72, 24);
    Camera* small = camera(world, "_fxCamera", -3, 28);
    small->set_targetTexture(target);
    small->set_backgroundColor({0.3f, 0, 0.3f, 1});
    quad(world, materials, "seen by the small camera", -0.5f, -0.5f, 0.5f, 0.5f, 0, {0.2f, 1, 0.4f, 1}, kPlain, 28);
    quad(world, materials, "render texture", 0, -0.7f, 0.7f, -0.1f, 0, Color::white())
        ->material()
        ->set_mainTexture(target);
}

} // namespace

int main(int argc, char** argv) {
    ApplicationOptions options;
    std::string error;
    if (!ApplicationOptions::Parse(argc, argv, options, &error)) {
        std::fprintf(stderr, "tav_render_scene: %s\n", error.c_str());
        return 2;
    }
    RenderHost::Options render;
    render.title = "TAV render scene";
    if (!RenderHost::ParseArguments(options.rest, render, &error)) {
        std::fprintf(stderr, "tav_render_scene: %s\n", error.c_str());
        return 2;
    }
    // Headless without a frame count would run forever: draw one frame.
    if (options.headless && options.frames < 0) options.frames = 1;
    if (!RequiredResources::CheckFolder()) return RequiredResources::kExitCode;
    Application app(options);
    if (!RenderHost::Attach(app, render, &error)) {
        std::fprintf(stderr, "tav_render_scene: no graphics: %s\n", error.c_str());
        return 1;
    }
    MaterialSet materials;
    if (!loadMaterials(materials)) {
        RenderHost::Finish();
        return RequiredResources::kExitCode;
    }
    buildScene(app.world(), materials);
    int rc = app.Run();
    if (!RenderHost::Finish() && rc == 0) rc = 1;
    if (RequiredResources::failed()) rc = RequiredResources::kExitCode;
    return rc;
}
