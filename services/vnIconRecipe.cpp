/*
 * Supplies the parts of an icon record and assembles them: geometry and tint come from a node's
 * icon entry, sheets from the resources manager, highlight colours from the GUI skin. Nothing is
 * cached here, so each call reads its sources afresh.
 */
#include "services/vnIconRecipe.h"

#include "scene/SceneGraphBase.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dSkinPro.h"

#include <string>
#include <utility>

namespace vnIconRecipe {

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

engine::Color32 White() { return {255, 255, 255, 255}; }
engine::Color32 Clear() { return {0, 0, 0, 0}; }

// `color` points to a skin getter, called on the skin current at this moment; a record built
// earlier keeps the colour it was given.
engine::Color32 SkinColor(engine::Color (kplIGui3dSkinPro::*color)() const, engine::Color32 fallback) {
    kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
    return skin ? engine::Color32((skin->*color)()) : fallback;
}

engine::Color32 SelectionColor() { return SkinColor(&kplIGui3dSkinPro::selectionColor, White()); }
engine::Color32 TavSelectionColor() { return SkinColor(&kplIGui3dSkinPro::tavSelectionColor, White()); }

// All four channels, alpha included, come from one source; entry and fallback are never blended.
engine::Color32 NodeColor(const Icon& icon, engine::Color32 fallback) {
    if (!icon.enableColors) return fallback;
    return {icon.color.r, icon.color.g, icon.color.b, icon.color.a};
}

// For sheet "tools" this asks for "tools_selected" first and for "tools" only if that gives null.
IconModel::Texture SelectedSheet(const kpl::Stage::ResourcesManager* resources, const std::string& sheetId) {
    if (!resources) return nullptr;
    if (IconModel::Texture selected = resources->GetTexture2D(sheetId + "_selected")) return selected;
    return resources->GetTexture2D(sheetId);
}

} // namespace vnIconRecipe
