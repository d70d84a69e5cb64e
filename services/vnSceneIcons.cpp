/*
 * Builds icon records by taking icons from a node through At, looking up their textures and
 * handing both to vnIconRecipe's Record as a normal and a selected half. The recipes differ in
 * which icon fills each half and which default colour applies when the icon brings none. Apart
 * from Shutter, they go through At, so a missing icon throws before a record is returned.
 */
#include "services/vnSceneIcons.h"

#include "core/kplException.h"
#include "engine/Color.h"
#include "scene/SceneGraphBase.h"
#include "services/vnIconRecipe.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dSkinPro.h"

#include <string>

namespace {

using Icon = vnSceneIcons::Icon;
using vnIconRecipe::Offset;
using vnIconRecipe::Record;
using vnIconRecipe::SelectedSheet;
using vnIconRecipe::Size;

// Without a resources manager the texture is null, and the record is still built with its sizes
// and colours.
IconModel::Texture Texture(const vnSceneIcons::Resources* resources, const std::string& key) {
    return resources ? resources->GetTexture2D(key) : nullptr;
}

} // namespace

engine::Color32 vnSceneIcons::White() { return vnIconRecipe::White(); }
engine::Color32 vnSceneIcons::Clear() { return vnIconRecipe::Clear(); }
engine::Color32 vnSceneIcons::SelectionColor() { return vnIconRecipe::SelectionColor(); }
engine::Color32 vnSceneIcons::TavSelectionColor() { return vnIconRecipe::TavSelectionColor(); }

engine::Color32 vnSceneIcons::NodeColor(const Icon& icon, engine::Color32 fallback) {
    return vnIconRecipe::NodeColor(icon, fallback);
}

const Icon& vnSceneIcons::At(const Node& node, std::size_t index) {
    if (index >= node.icons.size())
        throw kpl::kplException(kpl::EError::OutOfRange, "the node has no icon " + std::to_string(index));
    return node.icons[index];
}

// Both icons are fetched before any texture is looked up, so a node with a single icon throws at
// once.
IconModel vnSceneIcons::Pair(const Node& node, const Resources* resources) {
    const Icon& normal = At(node, 0);
    const Icon& selected = At(node, 1);
    return Record(Texture(resources, normal.srcId), Size(normal), Offset(normal), NodeColor(normal, White()),
                  Texture(resources, selected.srcId), Size(selected), Offset(selected),
                  NodeColor(selected, SelectionColor()));
}

IconModel vnSceneIcons::Doubled(const Node& node, std::size_t index, const Resources* resources) {
    const Icon& icon = At(node, index);
    // Looked up once and used for both halves, which then differ only in colour, and not even in
    // that when the icon's own colours are enabled.
    IconModel::Texture texture = Texture(resources, icon.srcId);
    return Record(texture, Size(icon), Offset(icon), NodeColor(icon, White()), texture, Size(icon), Offset(icon),
                  NodeColor(icon, SelectionColor()));
}

IconModel vnSceneIcons::Single(const Node& node, const Resources* resources) { return Single(node, 0, resources); }

IconModel vnSceneIcons::Single(const Node& node, std::size_t index, const Resources* resources,
                               engine::Vector3 selectedSize) {
    const Icon& icon = At(node, index);
    return Record(Texture(resources, icon.srcId), Size(icon), Offset(icon), NodeColor(icon, White()), nullptr,
                  selectedSize, {}, Clear());
}

// Only the colour of the selected half changes; its texture stays null and its size zero, as
// Single left them.
IconModel vnSceneIcons::SingleSelected(const Node& node, const Resources* resources) {
    IconModel record = Single(node, resources);
    record.set_IconSelectedTextureColor(SelectionColor());
    return record;
}

// Reads icon 1 alone, yet a node with just icon 0 throws. The selection colour is the default of
// the normal half here, because this record shows the switched-on look.
IconModel vnSceneIcons::SwitchOn(const Node& node, const Resources* resources) {
    const Icon& icon = At(node, 1);
    return Record(Texture(resources, icon.srcId), Size(icon), Offset(icon), NodeColor(icon, SelectionColor()), nullptr,
                  {1, 1, 1}, {}, Clear());
}

std::array<std::optional<IconModel>, 3> vnSceneIcons::Shutter(const Node& node, const Resources* resources) {
    std::array<std::optional<IconModel>, 3> records;
    // Bounded by both counts: a node with two icons leaves the third record empty, and icons past
    // the third are ignored.
    for (std::size_t i = 0; i < node.icons.size() && i < records.size(); ++i) {
        const Icon& icon = node.icons[i];
        // The normal half is white even when the icon's own colours are enabled; those reach the
        // selected half only.
        records[i] = Record(Texture(resources, icon.srcId), Size(icon), Offset(icon), White(),
                            SelectedSheet(resources, icon.srcId), Size(icon), Offset(icon),
                            NodeColor(icon, TavSelectionColor()));
    }
    return records;
}

vnSceneIcons::TunerIcons vnSceneIcons::Tuner(const Node& node, const Resources* resources, bool plainLeft) {
    // Called only for its check: 3 is the highest index used, so icons 0 and 1 exist too once it
    // passes. The records below follow the member order component, right, left, hence icons 0, 3,
    // 1.
    At(node, 3);
    TunerIcons icons{Doubled(node, 0, resources), Doubled(node, 3, resources), Doubled(node, 1, resources)};
    // Overrides the icon's own colour as well, which Doubled would otherwise have kept.
    if (plainLeft) icons.left.set_IconSelectedTextureColor(SelectionColor());
    return icons;
}

vnFactory::IconLooks vnSceneIcons::NavigationLooks(const Node& node, const Resources* resources) {
    const Icon& icon = At(node, 0);
    const engine::Color32 c = NodeColor(icon, White());
    // Scales bytes to the 0 to 1 range, so 255 becomes 1 and 51 becomes 0.2.
    const engine::Color color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
    const engine::Vector2 size(icon.textureTransform.size[0], icon.textureTransform.size[1]);
    const engine::Vector2 offset(icon.textureTransform.offset[0], icon.textureTransform.offset[1]);
    // The two looks share size, offset and colour, so the texture alone tells them apart.
    return {Texture(resources, icon.srcId),       size, offset, color,
            SelectedSheet(resources, icon.srcId), size, offset, color};
}
