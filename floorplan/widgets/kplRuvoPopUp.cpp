/*
 * Places a pop-up control for an icon of the map: it parks it, sizes it, sets its depth and keeps
 * it within the visible part of the map. OpenOverIcon runs these steps in order for a view mode,
 * and the other functions can be used singly. The measuring steps read the control's bounds, so a
 * control must be updated after a change of size and before the next step. The one shared state is
 * the source of the free room, which is set once for all controls.
 */
#include "floorplan/widgets/kplRuvoPopUp.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"

#include <algorithm>

namespace {

kplRuvoPopUp::PlanRoom& PlanRoomSource() {
    // A static inside the function is built at its first use, so set_planRoom works however early
    // it is called.
    static kplRuvoPopUp::PlanRoom source;
    return source;
}

} // namespace

void kplRuvoPopUp::set_planRoom(PlanRoom source) { PlanRoomSource() = std::move(source); }

std::optional<engine::Bounds> kplRuvoPopUp::planRoom() {
    const PlanRoom& source = PlanRoomSource();
    // No source and a source without an answer give the same result, and MapArea then takes the
    // whole view.
    return source ? source() : std::nullopt;
}

void kplRuvoPopUp::Park(kplIGui3dItem& control, engine::Component& widget) {
    // the layer without blur, which the camera drawing the dock and the strip draws
    // too: the control, and the modal region under it, stand over them
    control.set_layer(kplGui3dSystem::layerNoBlurID());
    engine::Transform* t = control.transform();
    t->SetParent(&widget.transform(), false);
    // The control goes one unit beyond the camera's own z: a camera at z -10 gives -9. Without a
    // camera z is 1.
    float z = 1;
    if (kplIGui3dOrthogonalCameraProController* main = kpl::Stage::Gui::System::mainCamera())
        if (engine::Camera* camera = main->camera()) z += camera->transform().position().z;
    t->set_position({0, 0, z});
}

void kplRuvoPopUp::AtWorldScaleOne(kplIGui3dItem& control) {
    engine::Transform* t = control.transform();
    const engine::Vector3 local = t->localScale();
    const engine::Vector3 world = t->lossyScale();
    // Dividing the local by the world scale cancels the scale of the parents: local 3 under a
    // parent of 0.5 has world scale 1.5, and 3 / 1.5 = 2 gives 2 * 0.5 = 1. An axis with world
    // scale 0 keeps its local scale.
    auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
    t->set_localScale({divide(local.x, world.x), divide(local.y, world.y), divide(local.z, world.z)});
}

// z 0, or in front of the icon where the icon stands nearer the camera than that: a
// control level with its icon would leave the icon's taps, and those of the modal
// region just behind the control, to the icon.
float kplRuvoPopUp::Depth(const kplIGui3dItem& icon) {
    // Smaller z is nearer the camera, so an icon at z -2 puts the control at -2 less kInFront,
    // while an icon far enough behind 0 leaves it at 0.
    return std::min(0.0f, icon.transform()->position().z - kInFront);
}

// The map is the box collider on the icon's parent. Without one there is no area, and the
// functions that fit or shift a control leave it unchanged.
std::optional<engine::Bounds> kplRuvoPopUp::MapArea(const kplIGui3dItem& icon) {
    const engine::Transform* parent = icon.transform() ? icon.transform()->parent() : nullptr;
    const auto* collider = parent ? parent->sceneObject().GetComponent<engine::BoxCollider>() : nullptr;
    if (!collider) return std::nullopt;
    const engine::Bounds map = collider->bounds();
    // the view, less the dock and the strip where a client shows them: a map panned under
    // them reaches there too
    const std::optional<engine::Bounds> room = planRoom();
    const engine::Vector3 vmin = room ? room->min() : kplGui3dSystem::viewMin();
    const engine::Vector3 vmax = room ? room->max() : kplGui3dSystem::viewMax();
    const engine::Vector3 lo{std::max(map.min().x, vmin.x), std::max(map.min().y, vmin.y), map.min().z};
    const engine::Vector3 hi{std::min(map.max().x, vmax.x), std::min(map.max().y, vmax.y), map.max().z};
    // Written as a negation so that a NaN also counts as no overlap. A map from -3 to 3 in a view
    // from -1 to 5 leaves -1 to 3, while ranges that only touch leave nothing.
    if (!(hi.x > lo.x) || !(hi.y > lo.y)) return std::nullopt;
    engine::Bounds area;
    area.SetMinMax(lo, hi);
    return area;
}

void kplRuvoPopUp::FitMapWidth(kplIGui3dItem& control, const kplIGui3dItem& icon, const std::function<void()>& update) {
    const std::optional<engine::Bounds> area = MapArea(icon);
    if (!area) return;
    const float room = area->size().x;
    const float wide = control.bounds().size().x;
    if (!(wide > room)) return;
    const engine::Vector3 size = control.size();
    // Bounds are in world units and size in the item's own, so the size is scaled by their ratio:
    // a size of 1 that measures 2 in a room of 1.5 becomes 0.75.
    control.set_size({size.x * room / wide, size.y, size.z});
    if (update) update();
}

void kplRuvoPopUp::ScaleToMapWidth(kplIGui3dItem& control, const kplIGui3dItem& icon) {
    const std::optional<engine::Bounds> area = MapArea(icon);
    if (!area) return;
    const float room = area->size().x;
    const float wide = control.bounds().size().x;
    if (!(wide > room)) return;
    engine::Transform* t = control.transform();
    const float k = room / wide;
    const engine::Vector3 local = t->localScale();
    // Width and height shrink by the same factor, which keeps the proportions, unlike FitMapWidth,
    // which narrows the control alone.
    t->set_localScale({local.x * k, local.y * k, local.z});
}

void kplRuvoPopUp::KeepOnMap(kplIGui3dItem& control, const kplIGui3dItem& icon) {
    const std::optional<engine::Bounds> area = MapArea(icon);
    if (!area) return;
    const engine::Bounds b = control.bounds();
    // the left and the top edge win where the control is the larger
    float dx = 0, dy = 0;
    if (b.max().x > area->max().x) dx = area->max().x - b.max().x;
    // Tested with the shift already applied: in an area from 0 to 4 a control from 3 to 8 first
    // gets -4, which would put its left edge at -1, so the shift becomes -3 and it spans 0 to 5.
    if (b.min().x + dx < area->min().x) dx = area->min().x - b.min().x;
    if (b.min().y < area->min().y) dy = area->min().y - b.min().y;
    if (b.max().y + dy > area->max().y) dy = area->max().y - b.max().y;
    const engine::Vector3 p = control.transform()->position();
    control.transform()->set_position({p.x + dx, p.y + dy, p.z});
}

void kplRuvoPopUp::OnIcon(kplIGui3dItem& control, const kplIGui3dItem& icon, const engine::Vector3& c) {
    const engine::Vector3 size = control.bounds().size();
    control.transform()->set_position({c.x - size.x / 2, c.y + size.y / 2, Depth(icon)});
    KeepOnMap(control, icon);
    // the screen has the last word: a control taller than the room under the map's top
    // moves up again
    control.MoveInsideScreen();
}

void kplRuvoPopUp::OnIcon(kplIGui3dItem& control, const kplIGui3dItem& icon) {
    const kplIGui3dMesh* mesh = icon.mesh();
    OnIcon(control, icon, mesh && !mesh->isTrasparent() ? mesh->bounds().center() : icon.bounds().center());
}

// The alignment settles x and y, and only the depth is replaced afterwards. The control is centred
// on the screen, so it is not moved onto the map.
void kplRuvoPopUp::Centred(kplIGui3dItem& control, const kplIGui3dItem& icon) {
    control.AlignToScreen(kplAlignUtility::EMode::Center);
    const engine::Vector3 p = control.transform()->position();
    control.transform()->set_position({p.x, p.y, Depth(icon)});
}

std::optional<bool> kplRuvoPopUp::OpenOverIcon(kplIGui3dItem& control, const kplIGui3dItem& icon,
                                               kplIGui3dMesh* iconMesh, kplERuvoConponentGuiViewMode mode,
                                               const std::function<void()>& update) {
    // The result is true for a control standing on the icon, false for a centred one and empty for
    // other modes, where nothing is touched. Unlike in FitMapWidth, update is called untested here
    // and must hold a function.
    switch (mode) {
    case kplERuvoConponentGuiViewMode::Classic:
    case kplERuvoConponentGuiViewMode::Hidden: {
        // The centre is taken before the mesh turns transparent, since afterwards the choice would
        // fall on the item's bounds.
        const engine::Vector3 centre =
            iconMesh && !iconMesh->isTrasparent() ? iconMesh->bounds().center() : icon.bounds().center();
        if (iconMesh) iconMesh->set_isTrasparent(true);
        control.set_isActive(true);
        control.set_size({1, 0.2f, 0});
        update();
        FitMapWidth(control, icon, update);
        OnIcon(control, icon, centre);
        return true;
    }
    case kplERuvoConponentGuiViewMode::Modal:
        control.set_isActive(true);
        control.set_size({1.5f, 0.5f, 0});
        update();
        AtWorldScaleOne(control);
        Centred(control, icon);
        return false;
    default: return std::nullopt;
    }
}
