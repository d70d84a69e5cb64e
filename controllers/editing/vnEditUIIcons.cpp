/*
 * Builds the icon records that the editor's refresh functions give to widgets. Each builder loads
 * a picture by the icon's source id, takes size and offset from the icon and chooses colours for
 * the normal and selected looks; the variants differ in the second picture and the colours. Those
 * that take a node index its icons unchecked, so the caller must make sure the slots exist.
 */
#include "controllers/editing/vnEditUIIcons.h"

#include "engine/Color.h"
#include "scene/SceneGraphBase.h"
#include "services/vnIconRecipe.h"
#include "services/vnUtility.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dSkinPro.h"

#include <utility>

namespace {

using Icon = vnEditUIIcons::Icon;
using vnIconRecipe::Offset;
using vnIconRecipe::Record;
using vnIconRecipe::SelectedSheet;
using vnIconRecipe::Size;

} // namespace

engine::Color32 vnEditUIIcons::White() { return vnIconRecipe::White(); }
engine::Color32 vnEditUIIcons::Clear() { return vnIconRecipe::Clear(); }
engine::Color32 vnEditUIIcons::SelectionColor() { return vnIconRecipe::SelectionColor(); }
engine::Color32 vnEditUIIcons::TavSelectionColor() { return vnIconRecipe::TavSelectionColor(); }

engine::Color32 vnEditUIIcons::IconColor(const Icon& icon, engine::Color32 fallback) {
    return vnIconRecipe::NodeColor(icon, fallback);
}

// Without a resources manager the texture is null, and the record is still built around it.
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

// One lookup serves both looks; only the fallback colour tells them apart.
IconModel vnEditUIIcons::Tinted(const Node& node, std::size_t k) {
    const Icon& icon = node.icons[k];
    IconModel::Texture texture = Texture(icon.srcId);
    return Record(texture, Size(icon), Offset(icon), IconColor(icon, White()), texture, Size(icon), Offset(icon),
                  IconColor(icon, SelectionColor()));
}

// The selected look is empty: no texture, zero size and the clear colour.
IconModel vnEditUIIcons::Plain(const Node& node) {
    const Icon& icon = node.icons[0];
    return Record(Texture(icon.srcId), Size(icon), Offset(icon), IconColor(icon, White()), nullptr, {0, 0, 0},
                  {0, 0, 0}, Clear());
}

// Makes a single record, yet needs two icons, because it puts icon 1 in the normal look.
IconModel vnEditUIIcons::On(const Node& node) {
    const Icon& icon = node.icons[1];
    return Record(Texture(icon.srcId), Size(icon), Offset(icon), IconColor(icon, SelectionColor()), nullptr, {1, 1, 1},
                  {0, 0, 0}, Clear());
}

IconModel vnEditUIIcons::Slider(const Node& node) {
    const Icon& icon = node.icons[0];
    IconModel record;
    // Takes the icon's colour as it stands, without the fallback that Plain gets through
    // IconColor.
    record.Init(Texture(icon.srcId), Size(icon), Offset(icon), {icon.color.r, icon.color.g, icon.color.b, icon.color.a},
                nullptr, {1, 1, 0}, {0, 0, 0}, Clear(), EEditMode::Normal);
    return record;
}

// The selected sheet is read with the normal picture's size and offset, so both sheets must share
// one layout.
IconModel vnEditUIIcons::Suffix(const Icon& icon, engine::Color32 normalColor, engine::Color32 selectedColor) {
    return Record(Texture(icon.srcId), Size(icon), Offset(icon), normalColor,
                  SelectedSheet(vnUtility::Resources(), icon.srcId), Size(icon), Offset(icon), selectedColor);
}

// Gives the selected look a colour but no picture.
IconModel vnEditUIIcons::Button(const Icon& icon, engine::Color32 normalColor, engine::Color32 selectedColor) {
    return Record(Texture(icon.srcId), Size(icon), Offset(icon), normalColor, nullptr, {0, 0, 0}, {0, 0, 0},
                  selectedColor);
}

// The selected colour does not depend on the icon; only the normal look goes through IconColor.
IconModel vnEditUIIcons::Camera(const Node& node) {
    const Icon& icon = node.icons[0];
    return Record(Texture(icon.srcId), Size(icon), Offset(icon), IconColor(icon, White()), nullptr, {0, 0, 0},
                  {0, 0, 0}, SelectionColor());
}
