#include "floorplan/widgets/kplRuvoPopUp.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "toolkit/classic/kplGui3dButton.h"
#include "toolkit/classic/kplGui3dClassicParts.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float kPlateAlpha = 0.35f;

kplRuvoPopUp::PlanRoom& PlanRoomSource() {
    static kplRuvoPopUp::PlanRoom source;
    return source;
}

} // namespace

void kplRuvoPopUp::set_planRoom(PlanRoom source) { PlanRoomSource() = std::move(source); }

std::optional<engine::Bounds> kplRuvoPopUp::planRoom() {
    const PlanRoom& source = PlanRoomSource();
    return source ? source() : std::nullopt;
}

void kplRuvoPopUp::IntoPlanRoom(kplIGui3dItem& control) {
    const std::optional<engine::Bounds> room = planRoom();
    if (!room) return;
    const engine::Bounds b = control.bounds();
    const float eps = 1e-5f;
    if (b.size().y > room->size().y + eps) return;
    if (b.min().y >= room->min().y - eps && b.max().y <= room->max().y + eps) return;
    const engine::Vector3 p = control.transform()->position();
    control.transform()->set_position({p.x, p.y + room->center().y - b.center().y, p.z});
}

kplControllerRef<kplIGui3dButtonController> kplRuvoPopUp::CreateChoicePlate(engine::SceneObject& parent, float z,
                                                                            const char* owner) {
    kplControllerRef<kplIGui3dButtonController> plate =
        kplGui3dClassicParts::CreateButton(parent, "_selectedMark", z, owner);
    if (kplIGui3dItem* item = kplGui3dClassicParts::ItemOf(plate.get())) {
        item->set_isInteractive(false);
        if (kplIGui3dMesh* mesh = item->mesh()) {
            mesh->set_texture(nullptr);
            engine::Color c =
                kplGui3dSystem::skin() ? kplGui3dSystem::skin()->selectionColor() : engine::Color{0.17f, 0.7f, 1, 1};
            c.a = kPlateAlpha;
            mesh->set_color(c);
            kplGui3dClassicParts::SetWidgetCorners(*mesh);
            mesh->Update();
        }
        item->set_isActive(false);
    }
    return plate;
}

void kplRuvoPopUp::PlacePlate(kplIGui3dItem& plate, const kplIGui3dItem& button, float inset, int layer) {
    if (!plate.transform() || !button.transform()) return;
    const engine::Vector3 at = button.transform()->localPosition(), size = button.size();
    const float z = plate.transform()->localPosition().z;
    plate.transform()->set_localPosition({at.x + inset, at.y - inset, z});
    plate.set_size({size.x - 2 * inset, size.y - 2 * inset, size.z});
    kplGui3dClassicParts::MoveToLayer(&plate, layer);
    plate.set_isActive(true);
}

void kplRuvoPopUp::Park(kplIGui3dItem& control, engine::Component& widget) {
    // the layer without blur, which the camera drawing the dock and the strip draws
    // too: the control, and the modal region under it, stand over them
    control.set_layer(kplGui3dSystem::layerNoBlurID());
    engine::Transform* t = control.transform();
    t->SetParent(&widget.transform(), false);
    float z = 1;
    if (kplIGui3dOrthogonalCameraProController* main = kpl::Stage::Gui::System::mainCamera())
        if (engine::Camera* camera = main->camera()) z += camera->transform().position().z;
    t->set_position({0, 0, z});
}

void kplRuvoPopUp::AtWorldScaleOne(kplIGui3dItem& control) {
    engine::Transform* t = control.transform();
    const engine::Vector3 local = t->localScale();
    const engine::Vector3 world = t->lossyScale();
    auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
    t->set_localScale({divide(local.x, world.x), divide(local.y, world.y), divide(local.z, world.z)});
}

// z 0, or in front of the icon where the icon stands nearer the camera than that: a
// control level with its icon would leave the icon's taps, and those of the modal
// region just behind the control, to the icon.
float kplRuvoPopUp::Depth(const kplIGui3dItem& icon) {
    return std::min(0.0f, icon.transform()->position().z - kInFront);
}

std::optional<engine::Bounds> kplRuvoPopUp::MapArea(const kplIGui3dItem& icon) {
    const engine::Transform* parent = icon.transform() ? icon.transform()->parent() : nullptr;
    const auto* collider = parent ? parent->sceneObject().GetComponent<engine::BoxCollider>() : nullptr;
    if (!collider) return std::nullopt;
    const engine::Bounds map = collider->bounds();
    const engine::Vector3 vmin = kplGui3dSystem::viewMin(), vmax = kplGui3dSystem::viewMax();
    const engine::Vector3 lo{std::max(map.min().x, vmin.x), std::max(map.min().y, vmin.y), map.min().z};
    const engine::Vector3 hi{std::min(map.max().x, vmax.x), std::min(map.max().y, vmax.y), map.max().z};
    if (!(hi.x > lo.x) || !(hi.y > lo.y)) return std::nullopt;
    engine::Bounds area;
    area.SetMinMax(lo, hi);
    return area;
}

float kplRuvoPopUp::SideMargin(const engine::Bounds& map) { return map.size().x * kSideMargin; }

void kplRuvoPopUp::FitMapWidth(kplIGui3dItem& control, const kplIGui3dItem& icon, const std::function<void()>& update) {
    const std::optional<engine::Bounds> area = MapArea(icon);
    if (!area) return;
    const float room = area->size().x - 2 * SideMargin(*area);
    const float wide = control.bounds().size().x;
    if (!(wide > room)) return;
    const engine::Vector3 size = control.size();
    control.set_size({size.x * room / wide, size.y, size.z});
    if (update) update();
}

void kplRuvoPopUp::ScaleToMapWidth(kplIGui3dItem& control, const kplIGui3dItem& icon) {
    const std::optional<engine::Bounds> area = MapArea(icon);
    if (!area) return;
    const float room = area->size().x - 2 * SideMargin(*area);
    const float wide = control.bounds().size().x;
    if (!(wide > room)) return;
    engine::Transform* t = control.transform();
    const float k = room / wide;
    const engine::Vector3 local = t->localScale();
    t->set_localScale({local.x * k, local.y * k, local.z});
}

void kplRuvoPopUp::KeepOnMap(kplIGui3dItem& control, const kplIGui3dItem& icon, bool margins) {
    const std::optional<engine::Bounds> area = MapArea(icon);
    if (!area) return;
    const engine::Bounds b = control.bounds();
    float left = area->min().x, right = area->max().x;
    if (margins && b.size().x <= right - left - 2 * SideMargin(*area)) {
        left += SideMargin(*area);
        right -= SideMargin(*area);
    }
    // the left and the top edge win where the control is the larger
    float dx = 0, dy = 0;
    if (b.max().x > right) dx = right - b.max().x;
    if (b.min().x + dx < left) dx = left - b.min().x;
    if (b.min().y < area->min().y) dy = area->min().y - b.min().y;
    if (b.max().y + dy > area->max().y) dy = area->max().y - b.max().y;
    const engine::Vector3 p = control.transform()->position();
    control.transform()->set_position({p.x + dx, p.y + dy, p.z});
}

void kplRuvoPopUp::OnIcon(kplIGui3dItem& control, const kplIGui3dItem& icon) {
    const engine::Vector3 c = icon.bounds().center();
    const engine::Vector3 size = control.bounds().size();
    control.transform()->set_position({c.x - size.x / 2, c.y + size.y / 2, Depth(icon)});
    KeepOnMap(control, icon, true);
    KeepClearOfNeighbours(control, icon);
    // the screen has the last word: a control taller than the room under the map's top
    // moves up again
    control.MoveInsideScreen();
}

namespace {

// A box across (x) and up (y) only; the depth plays no part in what covers what.
struct Rect {
    float x0, y0, x1, y1;
};

Rect Flat(const engine::Bounds& b) { return {b.min().x, b.min().y, b.max().x, b.max().y}; }

bool Overlap(const Rect& a, const Rect& b) {
    // edges that only touch cover nothing
    constexpr float kTouch = 1e-4f;
    return a.x0 < b.x1 - kTouch && b.x0 < a.x1 - kTouch && a.y0 < b.y1 - kTouch && b.y0 < a.y1 - kTouch;
}

} // namespace

std::vector<engine::Bounds> kplRuvoPopUp::Neighbours(const kplIGui3dItem& icon) {
    std::vector<engine::Bounds> out;
    const engine::Transform* own = icon.transform();
    const engine::Transform* parent = own ? own->parent() : nullptr;
    if (!parent) return out;
    const std::optional<engine::Bounds> area = MapArea(icon);
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
        engine::Transform* child = parent->GetChild(i);
        if (!child || child == own || !child->sceneObject().activeInHierarchy()) continue;
        auto* host = child->sceneObject().GetComponent<kplGui3dButton>();
        kplIGui3dButtonController* button = host ? host->kplController() : nullptr;
        kplIGui3dItem* item = button ? button->item() : nullptr;
        if (!item) continue;
        if (const kplIGui3dMesh* mesh = item->mesh(); mesh && !mesh->isTrasparent()) {
            const engine::Bounds b = mesh->bounds();
            // a picture as large as the map is the map's own, no icon on it
            if (!area || b.size().x * b.size().y < 0.5f * area->size().x * area->size().y) out.push_back(b);
        }
        if (const kplIGui3dMeshText* text = button->text(); text && !text->text().empty() && text->transparency() < 1)
            out.push_back(text->textBounds());
    }
    return out;
}

bool kplRuvoPopUp::Covers(const kplIGui3dItem& control, const engine::Bounds& b) {
    return Overlap(Flat(control.bounds()), Flat(b));
}

void kplRuvoPopUp::ShowIconWhereClear(const kplIGui3dItem& control, const engine::Bounds& icon,
                                      kplIGui3dMesh* iconMesh) {
    if (iconMesh && !Covers(control, icon)) iconMesh->set_isTrasparent(false);
}

void kplRuvoPopUp::KeepClearOfNeighbours(kplIGui3dItem& control, const kplIGui3dItem& icon) {
    KeepClearOfNeighbours(control, icon, Neighbours(icon));
}

void kplRuvoPopUp::KeepClearOfNeighbours(kplIGui3dItem& control, const kplIGui3dItem& icon,
                                         const std::vector<engine::Bounds>& neighbours) {
    const std::optional<engine::Bounds> area = MapArea(icon);
    if (!area || neighbours.empty()) return;
    const Rect now = Flat(control.bounds());
    const float w = now.x1 - now.x0, h = now.y1 - now.y0;
    if (!(w > 0) || !(h > 0)) return;
    // the room on the map: inside the side margins where the control fits between them
    float left = area->min().x, right = area->max().x;
    if (w <= right - left - 2 * SideMargin(*area)) {
        left += SideMargin(*area);
        right -= SideMargin(*area);
    }
    const float bottom = area->min().y, top = area->max().y;
    // a place given by its left and lower edge, kept on the map (left and top win)
    auto onMap = [&](float x, float y) {
        x = std::max(left, std::min(x, right - w));
        y = std::min(top - h, std::max(y, bottom));
        return Rect{x, y, x + w, y + h};
    };
    const Rect pic = Flat(icon.bounds());
    const float cx = (pic.x0 + pic.x1) / 2, cy = (pic.y0 + pic.y1) / 2;
    std::vector<Rect> places{{now}};
    const float xs[] = {now.x0, pic.x1 + kGap, pic.x0 - kGap - w};
    const float ys[] = {now.y0, pic.y0 - kGap - h, pic.y1 + kGap};
    for (float y : ys)
        for (float x : xs) places.push_back(onMap(x, y));
    // and the whole height of the map, a tenth of the control at a time, under the icon
    // and beside it
    if (top - bottom > h) {
        const float step = h / 10;
        for (float y = bottom; y <= top - h + step / 2; y += step)
            for (float x : xs) places.push_back(onMap(x, y));
    }
    const Rect* best = nullptr;
    std::size_t fewest = std::numeric_limits<std::size_t>::max();
    float nearest = std::numeric_limits<float>::max();
    for (const Rect& r : places) {
        std::size_t covered = 0;
        for (const engine::Bounds& n : neighbours) covered += Overlap(r, Flat(n)) ? 1 : 0;
        const float d = std::hypot((r.x0 + r.x1) / 2 - cx, (r.y0 + r.y1) / 2 - cy);
        // the place it stands on wins a tie, however near another one is
        if (covered < fewest || (covered == fewest && best != &places.front() && d < nearest - 1e-4f)) {
            best = &r;
            fewest = covered;
            nearest = d;
        }
    }
    if (!best || best == &places.front()) return;
    const engine::Vector3 p = control.transform()->position();
    control.transform()->set_position({p.x + best->x0 - now.x0, p.y + best->y0 - now.y0, p.z});
}

void kplRuvoPopUp::Centred(kplIGui3dItem& control, const kplIGui3dItem& icon) {
    control.AlignToScreen(kplAlignUtility::EMode::Center);
    IntoPlanRoom(control);
    const engine::Vector3 p = control.transform()->position();
    control.transform()->set_position({p.x, p.y, Depth(icon)});
}

void kplRuvoPopUp::SolidBackground(kplIGui3dItem& control) {
    kplIGui3dMesh* mesh = control.mesh();
    if (!mesh) return;
    engine::Color c = kplGui3dSystem::backgroundColor();
    c.a = 1;
    mesh->set_textureRender(nullptr);
    mesh->set_color(c);
}

void kplRuvoPopUp::ShowFrame(kplIGui3dItem& control) {
    kplIGui3dMesh* mesh = control.mesh();
    if (!mesh) return;
    mesh->set_isTrasparent(false);
    // the classic background colour is a light one, on which the light - and + would
    // not read
    mesh->set_textureRender(nullptr);
    mesh->set_color(PanelColour());
}

engine::Color kplRuvoPopUp::PanelColour() {
    kplIGui3dSkinPro* skin = kplGui3dSystem::skin();
    engine::Color c = skin ? skin->backgroundColor() : kplGui3dSystem::backgroundColor();
    c.a = 1;
    return c;
}

void kplRuvoPopUp::HideFrame(kplIGui3dItem& control) {
    if (kplIGui3dMesh* mesh = control.mesh()) mesh->set_isTrasparent(true);
}

void kplRuvoPopUp::Background(kplIGui3dItem& control, bool onIcon) {
    if (onIcon)
        SolidBackground(control);
    else
        kplGui3dSystem::SetBlurredBackground(control);
}

std::optional<bool> kplRuvoPopUp::OpenOverIcon(kplIGui3dItem& control, const kplIGui3dItem& icon,
                                               kplIGui3dMesh* iconMesh, kplERuvoConponentGuiViewMode mode,
                                               const std::function<void()>& update) {
    switch (mode) {
    case kplERuvoConponentGuiViewMode::Classic:
    case kplERuvoConponentGuiViewMode::Hidden: {
        const engine::Bounds drawn = iconMesh && !iconMesh->isTrasparent() ? iconMesh->bounds() : icon.bounds();
        if (iconMesh) iconMesh->set_isTrasparent(true);
        control.set_isActive(true);
        control.set_size({1, 0.2f, 0});
        update();
        // at world scale 1 like the modal form: at the scale of a letter-boxed map its
        // label would be too small to read
        AtWorldScaleOne(control);
        FitMapWidth(control, icon, update);
        OnIcon(control, icon);
        // a hidden icon stays hidden
        if (mode == kplERuvoConponentGuiViewMode::Classic) ShowIconWhereClear(control, drawn, iconMesh);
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
