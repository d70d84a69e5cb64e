/*
 * Builds icon records from a node's icon entries. The builders that take a node look an icon up by
 * position, resolve its texture through the resources manager and pass size, offset and colour on
 * to vnIconRecipe; a missing icon ends in a blank record. Nothing is kept between calls, so they
 * can run in any order.
 */
#include "controllers/scenario/vnSummaryIcons.h"

#include "services/IconModelScene.h"
#include "services/vnIconRecipe.h"
#include "toolkit/core/ResourcesManager.h"

// The pointer aims into the node's own icon list, so it is good only while that list stays
// unchanged. With three icons, index 2 gives the last one and index 3 gives null.
const vnSummaryIcons::Icon* vnSummaryIcons::At(const Node& node, std::size_t index) {
    return index < node.icons.size() ? &node.icons[index] : nullptr;
}

IconModel::Texture vnSummaryIcons::TextureOf(const Resources* resources, const std::string& id) {
    return resources ? resources->GetTexture2D(id) : nullptr;
}

IconModel vnSummaryIcons::Selecting(const Node& node, std::size_t a, std::size_t b, const Resources* resources) {
    const Icon* normal = At(node, a);
    const Icon* selected = At(node, b);
    // Both icons are required: a node with a single icon gets the blank record, not a half-filled
    // pair.
    if (!normal || !selected) return IconModelScene::BlankRecord();
    return vnIconRecipe::Record(TextureOf(resources, normal->srcId), vnIconRecipe::Size(*normal),
                                vnIconRecipe::Offset(*normal), vnIconRecipe::NodeColor(*normal, vnIconRecipe::White()),
                                TextureOf(resources, selected->srcId), vnIconRecipe::Size(*selected),
                                vnIconRecipe::Offset(*selected),
                                vnIconRecipe::NodeColor(*selected, vnIconRecipe::SelectionColor()));
}

IconModel vnSummaryIcons::Alone(const Icon* icon, engine::Color32 color, engine::Vector3 selectedSize,
                                const Resources* resources) {
    if (!icon) return IconModelScene::BlankRecord();
    return vnIconRecipe::Record(TextureOf(resources, icon->srcId), vnIconRecipe::Size(*icon),
                                vnIconRecipe::Offset(*icon), color, nullptr, selectedSize, {0, 0, 0},
                                vnIconRecipe::Clear());
}

IconModel vnSummaryIcons::SwitchOn(const Node& node, const Resources* resources) {
    const Icon* on = At(node, 1);
    // The colour is worked out before Alone tests the icon, so null must be handled here as well.
    return Alone(on, on ? vnIconRecipe::NodeColor(*on, vnIconRecipe::SelectionColor()) : vnIconRecipe::Clear(),
                 {1, 1, 0}, resources);
}

IconModel vnSummaryIcons::ShutterButton(const Icon* icon, const Resources* resources) {
    if (!icon) return IconModelScene::BlankRecord();
    return vnIconRecipe::Record(
        TextureOf(resources, icon->srcId), vnIconRecipe::Size(*icon), vnIconRecipe::Offset(*icon),
        vnIconRecipe::White(), vnIconRecipe::SelectedSheet(resources, icon->srcId), vnIconRecipe::Size(*icon),
        vnIconRecipe::Offset(*icon), vnIconRecipe::NodeColor(*icon, vnIconRecipe::TavSelectionColor()));
}
