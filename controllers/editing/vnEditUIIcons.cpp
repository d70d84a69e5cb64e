#include "controllers/editing/vnEditUIIcons.h"

#include "app/base/vnUtility.h"
#include "engine/Color.h"
#include "scene/SceneGraphBase.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dSkinPro.h"

#include <utility>

namespace {

using Icon = vnEditUIIcons::Icon;

engine::Vector3 Size(const Icon& icon) { return {icon.textureTransform.size[0], icon.textureTransform.size[1], 0}; }

engine::Vector3 Offset(const Icon& icon) {
    return {icon.textureTransform.offset[0], icon.textureTransform.offset[1], 0};
}

IconModel Record(IconModel::Texture icon, engine::Vector3 size, engine::Vector3 offset, engine::Color32 color,
                 IconModel::Texture selected, engine::Vector3 selectedSize, engine::Vector3 selectedOffset,
                 engine::Color32 selectedColor) {
    IconModel record;
    record.Init(std::move(icon), size, offset, color, std::move(selected), selectedSize, selectedOffset, selectedColor,
                "", false, false, -1.0f, EEditMode::Normal);
    return record;
}

engine::Color32 SkinColor(engine::Color (kplIGui3dSkinPro::*color)() const) {
    kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
    return skin ? engine::Color32((skin->*color)()) : vnEditUIIcons::White();
}

} // namespace

engine::Color32 vnEditUIIcons::White() { return {255, 255, 255, 255}; }
engine::Color32 vnEditUIIcons::Clear() { return {0, 0, 0, 0}; }
engine::Color32 vnEditUIIcons::SelectionColor() { return SkinColor(&kplIGui3dSkinPro::selectionColor); }
engine::Color32 vnEditUIIcons::TavSelectionColor() { return SkinColor(&kplIGui3dSkinPro::tavSelectionColor); }

engine::Color32 vnEditUIIcons::IconColor(const Icon& icon, engine::Color32 fallback) {
    if (!icon.enableColors) return fallback;
    return {icon.color.r, icon.color.g, icon.color.b, icon.color.a};
}

IconModel::Texture vnEditUIIcons::Texture(const std::string& key) {
    const kpl::Stage::ResourcesManager* resources = vnUtility::Resources();
    return resources ? resources->GetTexture2D(key) : nullptr;
}

IconModel vnEditUIIcons::TwoPicture(const Node& node) {
    const Icon& normal = node.icons[0];
    const Icon& selected = node.icons[1];
    return Record(Texture(normal.srcId), Size(normal), Offset(normal), IconColor(normal, White()),
                  Texture(selected.srcId), Size(selected), Offset(selected), IconColor(selected, SelectionColor()));
}

IconModel vnEditUIIcons::Tinted(const Node& node, std::size_t k) {
    const Icon& icon = node.icons[k];
    IconModel::Texture texture = Texture(icon.srcId);
    return Record(texture, Size(icon), Offset(icon), IconColor(icon, White()), texture, Size(icon), Offset(icon),
                  IconColor(icon, SelectionColor()));
}

IconModel vnEditUIIcons::Plain(const Node& node) {
    const Icon& icon = node.icons[0];
    return Record(Texture(icon.srcId), Size(icon), Offset(icon), IconColor(icon, White()), nullptr, {0, 0, 0},
                  {0, 0, 0}, Clear());
}

IconModel vnEditUIIcons::On(const Node& node) {
    const Icon& icon = node.icons[1];
    return Record(Texture(icon.srcId), Size(icon), Offset(icon), IconColor(icon, SelectionColor()), nullptr, {1, 1, 1},
                  {0, 0, 0}, Clear());
}

IconModel vnEditUIIcons::Slider(const Node& node) {
    const Icon& icon = node.icons[0];
    IconModel record;
    record.Init(Texture(icon.srcId), Size(icon), Offset(icon), {icon.color.r, icon.color.g, icon.color.b, icon.color.a},
                nullptr, {1, 1, 0}, {0, 0, 0}, Clear(), EEditMode::Normal);
    return record;
}

IconModel vnEditUIIcons::Suffix(const Icon& icon, engine::Color32 normalColor, engine::Color32 selectedColor) {
    return Record(Texture(icon.srcId), Size(icon), Offset(icon), normalColor, Texture(icon.srcId + "_selected"),
                  Size(icon), Offset(icon), selectedColor);
}

IconModel vnEditUIIcons::Button(const Icon& icon, engine::Color32 normalColor, engine::Color32 selectedColor) {
    return Record(Texture(icon.srcId), Size(icon), Offset(icon), normalColor, nullptr, {0, 0, 0}, {0, 0, 0},
                  selectedColor);
}

IconModel vnEditUIIcons::Camera(const Node& node) {
    const Icon& icon = node.icons[0];
    return Record(Texture(icon.srcId), Size(icon), Offset(icon), IconColor(icon, White()), nullptr, {0, 0, 0},
                  {0, 0, 0}, SelectionColor());
}
