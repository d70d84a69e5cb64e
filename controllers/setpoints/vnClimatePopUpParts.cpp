#include "controllers/setpoints/vnClimatePopUpParts.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "scene/SceneGraphAll.h"
#include "services/vnIconRecipe.h"
#include "services/vnUtility.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"

namespace {

using Icon = vnClimatePopUpParts::Icon;

IconModel::Texture TextureOf(const kpl::Stage::ResourcesManager* resources, const Icon& icon) {
    return resources ? resources->GetTexture2D(icon.srcId) : nullptr;
}

const Icon* IconAt(const kpl::Ruvo::SceneGraph::Base& node, std::size_t index) {
    return index < node.icons.size() ? &node.icons[index] : nullptr;
}

IconModel Empty() {
    return vnIconRecipe::Record(nullptr, {}, {}, vnIconRecipe::White(), nullptr, {}, {}, vnIconRecipe::Clear());
}

} // namespace

IconModel vnClimatePopUpParts::PairRecord(const Node& node, std::size_t normal, std::size_t selected,
                                          const Resources* resources, const std::string& text, bool& missing) {
    const Icon* a = IconAt(node, normal);
    const Icon* b = IconAt(node, selected);
    IconModel record = Empty();
    if (!a || !b) {
        missing = true;
    } else {
        record = vnIconRecipe::Record(TextureOf(resources, *a), vnIconRecipe::Size(*a), vnIconRecipe::Offset(*a),
                                      vnIconRecipe::NodeColor(*a, vnIconRecipe::White()), TextureOf(resources, *b),
                                      vnIconRecipe::Size(*b), vnIconRecipe::Offset(*b),
                                      vnIconRecipe::NodeColor(*b, vnIconRecipe::SelectionColor()));
    }
    record.set_text(text);
    return record;
}

IconModel vnClimatePopUpParts::PlainRecord(const Node& node, std::size_t index, const Resources* resources,
                                           bool& missing) {
    const Icon* icon = IconAt(node, index);
    if (!icon) {
        missing = true;
        return Empty();
    }
    return vnIconRecipe::Record(TextureOf(resources, *icon), vnIconRecipe::Size(*icon), vnIconRecipe::Offset(*icon),
                                vnIconRecipe::NodeColor(*icon, vnIconRecipe::White()), nullptr, {}, {},
                                vnIconRecipe::Clear());
}

void vnClimatePopUpParts::TitleIcon(kplIGui3dTavPopUpProController& popUp, const std::optional<Icon>& icon,
                                    const Resources* resources) {
    if (!icon) {
        popUp.set_iconTexture(nullptr);
        popUp.set_iconColor(vnIconRecipe::Clear());
        return;
    }
    popUp.set_iconTexture(TextureOf(resources, *icon));
    popUp.set_iconColor(vnIconRecipe::NodeColor(*icon, vnIconRecipe::White()));
    popUp.set_iconTextureOffset({icon->textureTransform.offset[0], icon->textureTransform.offset[1]});
    popUp.set_iconTextureSize({icon->textureTransform.size[0], icon->textureTransform.size[1]});
}

void vnClimatePopUpParts::HoldPanel(kplIGui3dTavPopUpProController& popUp, kplIGui3dBaseController& panel, float dz) {
    kplIGui3dItem* item = popUp.item();
    kplIGui3dItem* panelItem = panel.item();
    if (!item || !panelItem) return;
    const float r = vnUtility::CalculateHeightRow(0);
    panelItem->set_size({item->size().x, item->size().y - r, 0});
    // Placed in world space: once in the pop-up's list the panel no longer shares the
    // pop-up's parent.
    if (engine::Transform* t = item->transform()) {
        const engine::Vector3 world = t->position();
        panelItem->transform()->set_position({world.x, world.y - r, world.z + dz});
    }
    if (kplIGui3dListProController* list = popUp.list()) list->AddItem(&panel, kpl::Value{}, false);
}

void vnClimatePopUpParts::SetDepth(kplIGui3dTavPopUpProController& popUp, float z) {
    kplIGui3dItem* item = popUp.item();
    engine::Transform* t = item ? item->transform() : nullptr;
    if (!t) return;
    const engine::Vector3 at = t->localPosition();
    t->set_localPosition({at.x, at.y, z});
}

void vnClimatePopUpParts::DestroyObject(kplIGui3dBaseController* widget) {
    if (widget && widget->item() && widget->item()->gameObject()) widget->item()->gameObject()->Destroy();
}
