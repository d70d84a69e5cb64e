#pragma once
// Pieces of the container controller tests: the actuator fixture (factory, tunnel,
// recording client, scene controller stand-in) with a resources manager, icon helpers
// and child nodes of the kinds the containers show.
#include "tests/controllers/actuators/ActuatorTestSupport.h"
#include "tests/support/SampleProject.h"

#include "core/kplJson.h"
#include "tools/glyphs/FontFace.h"
#include "tools/make-project/ProjectPictures.h"

#include "controllers/editing/vnEditUI.h"
#include "scene/SceneGraphAll.h"
#include "services/vnUtility.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"

#include <memory>
#include <string>
#include <vector>

namespace controllers_test {

inline SG::Icon TestIcon(const std::string& src) {
    SG::Icon icon;
    icon.srcId = src;
    icon.textureTransform.size[0] = 0.25f;
    icon.textureTransform.size[1] = 0.25f;
    return icon;
}

// Caches the demo project's icon sheet drawn from `path` ("img/demo-w110.png") in
// `resources` under `srcId`, as the project generator draws it; false with the reason.
inline bool LoadDemoSheet(kpl::Stage::ResourcesManager& resources, const std::string& path, const std::string& srcId,
                          std::string* error) {
    const kpl::JsonObjectPtr demo = kpl::kplJson::Parse(tavtest::SampleDescription("demo.json"));
    const kpl::JsonValue* images = demo ? demo->find("images") : nullptr;
    const kpl::JsonArrayPtr list = images ? images->asArray() : nullptr;
    if (!list) {
        if (error) *error = "demo.json has no images";
        return false;
    }
    tav::FontFace font;
    if (!font.Open(tav::kIconFontFile, error)) return false;
    for (const auto& entry : *list) {
        const kpl::JsonObjectPtr picture = entry.asObject();
        const kpl::JsonValue* at = picture ? picture->find("path") : nullptr;
        if (!at || at->TextForm() != std::optional<std::string>(path)) continue;
        const kpl::JsonValue* icons = picture->find("icons");
        kpl::Bytes png;
        if (!icons || !icons->asObject() || !tav::ProjectPictures::DrawIconSheet(*icons->asObject(), font, png, error))
            return false;
        return resources.CreateTexture2D(srcId, png) != nullptr;
    }
    if (error) *error = "demo.json has no " + path;
    return false;
}

// A node icon of cell `cell` of a sheet `columns` x `rows` cells of 128 pixels.
inline SG::Icon SheetCell(const std::string& srcId, int cell, int columns, int rows) {
    SG::Icon icon;
    icon.srcId = srcId;
    icon.size.w = icon.size.h = 128;
    icon.canvasSize.w = 128 * columns;
    icon.canvasSize.h = 128 * rows;
    icon.position.x = -128 * (cell % columns);
    icon.position.y = -128 * (cell / columns);
    icon.ComputeTextureTransform();
    return icon;
}

class ContainerTest : public ActuatorTest {
protected:
    void SetUp() override {
        ActuatorTest::SetUp();
        vnEditUI::InstallOpener(
            [this](SG::Base* n, kplIGui3dBaseController*, bool, vnISceneController*) { opened.push_back(n); });
    }
    void TearDown() override {
        vnUtility::set_editMode(EEditMode::Normal);
        vnEditUI::InstallOpener({});
        nodes.clear();
        ActuatorTest::TearDown();
    }

    // A node of class `Kind` in the scene with `icons` icons, reference and name given.
    template <class Kind>
    Kind& Add(const std::string& reference, const std::string& name, int icons) {
        auto node = std::make_unique<Kind>(&scene);
        node->Init();
        node->reference = reference;
        node->name = name;
        for (int i = 0; i < icons; ++i) node->icons.push_back(TestIcon("icon" + std::to_string(i)));
        Kind& out = *node;
        nodes.push_back(std::move(node));
        return out;
    }
    // A switch value from the server.
    static void ServerSwitch(SG::Switch& node, std::uint8_t value) {
        node.SetValue(
            scene_test::MakeFrame(static_cast<std::uint32_t>(std::stoul(node.reference)), Scope::Response, value));
    }
    static engine::Color SkinColor(engine::Color (kplIGui3dSkinPro::*color)() const) { return (Skin().*color)(); }
    static engine::Color MeshColor(kplIGui3dBaseController* widget) {
        return widget && widget->item() && widget->item()->mesh() ? widget->item()->mesh()->color()
                                                                  : engine::Color::clear();
    }

    std::vector<SG::Base*> opened;
    kpl::Stage::ResourcesManager resources;
    std::vector<std::unique_ptr<SG::Base>> nodes;
};

} // namespace controllers_test
