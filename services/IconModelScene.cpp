#include "services/IconModelScene.h"

#include "scene/SceneGraphAll.h"
#include "toolkit/core/ResourcesManager.h"

using SG = kpl::Ruvo::SceneGraph;

namespace {

struct Look {
    IconModel::Texture texture;
    engine::Vector3 size;
    engine::Vector3 offset;
    engine::Color32 tint;
};

Look LookOf(const SG::Icon& icon, const kpl::Stage::ResourcesManager* resources) {
    const auto& t = icon.textureTransform;
    return {resources ? resources->GetTexture2D(icon.srcId) : nullptr, engine::Vector3(t.size[0], t.size[1], 0),
            engine::Vector3(t.offset[0], t.offset[1], 0),
            icon.enableColors ? engine::Color32(icon.color.r, icon.color.g, icon.color.b, icon.color.a)
                              : engine::Color32(255, 255, 255, 255)};
}

} // namespace

SG::Icon IconModelScene::defaultIcon() {
    SG::Icon icon;
    icon.srcId = "TAVIcons";
    icon.canvasSize.w = 1000;
    icon.canvasSize.h = 2000;
    icon.size.w = 100;
    icon.size.h = 102;
    icon.position.x = -600;
    icon.position.y = -1428;
    icon.color.r = icon.color.g = icon.color.b = icon.color.a = 255;
    icon.enableColors = false;
    icon.scaleFactor = 1;
    icon.status = 0;
    icon.ComputeTextureTransform();
    return icon;
}

IconModel IconModelScene::NodeRecord(const SG::Base& node, const kpl::Stage::ResourcesManager* resources,
                                     std::string text, float repeattime) {
    const auto* sw = dynamic_cast<const SG::Switch*>(&node);
    const bool isSwitch = sw != nullptr;
    const bool switchValue = sw && sw->value() != 0;
    const engine::Color32 clear;
    IconModel record;
    if (node.icons.empty()) {
        const engine::Vector3 one(1, 1, 0);
        record.Init(nullptr, one, {}, clear, nullptr, one, {}, clear, std::move(text), isSwitch, switchValue,
                    repeattime, EEditMode::Normal);
        return record;
    }
    const Look normal = LookOf(node.icons[0], resources);
    const Look selected = node.icons.size() >= 2 ? LookOf(node.icons[1], resources) : Look{nullptr, {}, {}, clear};
    record.Init(normal.texture, normal.size, normal.offset, normal.tint, selected.texture, selected.size,
                selected.offset, selected.tint, std::move(text), isSwitch, switchValue, repeattime, EEditMode::Normal);
    return record;
}

IconModel IconModelScene::NormalLookRecord(const SG::Base& node, const kpl::Stage::ResourcesManager* resources) {
    IconModel record;
    if (node.icons.empty()) return record;
    const Look normal = LookOf(node.icons[0], resources);
    record.set_Icon(normal.texture);
    record.set_IconTextureSize(normal.size);
    record.set_IconTextureOffset(normal.offset);
    record.set_IconTextureColor(normal.tint);
    return record;
}

IconModel IconModelScene::BlankRecord() {
    IconModel record;
    const engine::Color32 clear;
    record.Init(nullptr, {}, {}, clear, nullptr, {}, {}, clear, "", false, false, -1, EEditMode::Normal);
    return record;
}
