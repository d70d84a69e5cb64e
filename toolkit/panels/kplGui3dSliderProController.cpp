/*
 * Keeps a value, its position, the handle and two track strips in step. SetPosition, SetValue and
 * onDrag each work out a position and value pair, move the handle and pass the pair to commit,
 * which stores it, resizes the strips and raises the event. The strips are measured from the
 * handle's actual local x, not from the stored position, so the handle has to be placed first. A
 * layout goes the other way: it puts the handle back from the stored position and raises nothing.
 */
#include "toolkit/panels/kplGui3dSliderProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplMathUtility.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <algorithm>
#include <cmath>

using engine::Vector3;

namespace {

// A track part: a mesh on its own object under `parent` at (0, 0, -0.002).
std::unique_ptr<kplGui3dMesh> CreateTrackPart(engine::SceneObject& parent, const char* name,
                                              const engine::Color& color) {
    engine::SceneObject* obj = engine::SceneObject::Create(name);
    obj->transform().SetParent(&parent.transform(), false);
    // Depths are stepped so that the parts do not share a plane: label at -0.001, track parts at
    // -0.002, handle at -0.003.
    obj->transform().set_localPosition({0, 0, -0.002f});
    obj->set_layer(parent.layer());
    auto mesh = std::make_unique<kplGui3dMesh>(0);
    mesh->Init(obj);
    mesh->set_color(color);
    return mesh;
}

void SizeTrackPart(kplGui3dMesh* part, float x, float y, float w, float h) {
    if (!part) return;
    if (engine::SceneObject* obj = part->gameObject()) {
        // Only x and y change here; the depth given by CreateTrackPart is read back and kept.
        const float z = obj->transform().localPosition().z;
        obj->transform().set_localPosition({x, y, z});
    }
    part->set_size({w, h, 0});
    part->Update();
}

} // namespace

kplGui3dSliderProController::kplGui3dSliderProController() = default;
kplGui3dSliderProController::~kplGui3dSliderProController() = default;

void kplGui3dSliderProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;

    // The label is passed by address because m_textItem is filled only further down. The hooks
    // test the parts for the same reason: handle and track do not exist yet at this point.
    m_baseItem = kplGui3dPanelParts::CreateItem(
        *obj, this,
        {.label = &m_textItem,
         .layout = [this] { update_presentation(); },
         .layer =
             [this](int layer) {
                 kplGui3dPanelParts::MoveToLayer(handle_item(), layer);
                 if (m_sliderArea) kplGui3dPanelParts::MoveToLayer(m_sliderArea->gameObject(), layer);
                 if (m_sliderFillArea) kplGui3dPanelParts::MoveToLayer(m_sliderFillArea->gameObject(), layer);
             },
         .transparency =
             [this](float t) {
                 if (kplIGui3dItem* handle = handle_item()) handle->set_transparency(t);
                 if (m_sliderArea) m_sliderArea->set_transparency(t);
                 if (m_sliderFillArea) m_sliderFillArea->set_transparency(t);
             }});

    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dMesh* mesh = m_baseItem->mesh(); mesh && skin) mesh->set_color(skin->backgroundColor());

    m_textItem = kplGui3dPanelParts::CreateLabel(*obj, "", -0.001f);

    m_sliderFillArea = CreateTrackPart(*obj, "_sliderFillArea", skin ? skin->selectionColor() : engine::Color::white());
    m_sliderArea = CreateTrackPart(*obj, "_sliderArea", skin ? skin->textDisabledColor() : engine::Color::gray());

    m_sliderHandler = kpl::Stage::Gui::System::CreateButtonRef();
    if (kplIGui3dButtonProController* handle = m_sliderHandler.get(); handle && handle->item()) {
        kplIGui3dItem* item = handle->item();
        item->set_name("_sliderHandler");
        // Dragging is free in y as well as x; onDrag brings y back to 0 and clamps x to the
        // travel.
        item->SetDragAxes(true, true, false);
        item->set_isDraggable(true);
        if (kplIGui3dMesh* mesh = item->mesh()) {
            mesh->set_color(engine::Color::white());
            if (skin) mesh->set_texture(skin->itemBackgroundTexture());
            mesh->set_scale({0.5f, 0.5f, 0.5f});
            mesh->Update();
        }
        // The empty event replaces any handlers the new button came with, so it must be assigned
        // before IgnoreGfxState is added.
        handle->onGfxStateCallback() = kplGui3dButtonProGfxEvent{};
        handle->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
        handle->set_label("");
        engine::Transform* t = item->transform();
        t->SetParent(&obj->transform(), false);
        t->set_localPosition({0, 0, -0.003f});
        item->set_layer(obj->layer());
        // after the item's own drag handler, which has moved the handle under the pointer
        m_dragConnection = item->selectionCallbacks()->onDragCallback().Connect([this](const auto&) { onDrag(); });
    }
    m_zHeight = -0.003f;
}

void kplGui3dSliderProController::onDestroy() {
    // Dropped first, since the handler holds a bare this and would otherwise still reach parts
    // that are being ended.
    m_dragConnection.Reset();
    if (m_sliderFillArea) m_sliderFillArea->Term();
    if (m_sliderArea) m_sliderArea->Term();
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dSliderProController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dSliderProController::text() const { return m_textItem.get(); }

kplIGui3dItem* kplGui3dSliderProController::handle_item() const {
    // The reference can yield null, so callers test the result before they use the handle.
    kplIGui3dButtonProController* handle = m_sliderHandler.get();
    return handle ? handle->item() : nullptr;
}

engine::Color kplGui3dSliderProController::areaColor() const {
    return m_sliderArea ? m_sliderArea->color() : engine::Color::clear();
}

// Without a strip the colour is dropped, not remembered, so a call before onAwake has no effect.
void kplGui3dSliderProController::set_areaColor(const engine::Color& color) {
    if (m_sliderArea) m_sliderArea->set_color(color);
}

engine::Color kplGui3dSliderProController::filledAreaColor() const {
    return m_sliderFillArea ? m_sliderFillArea->color() : engine::Color::clear();
}

void kplGui3dSliderProController::set_filledAreaColor(const engine::Color& color) {
    if (m_sliderFillArea) m_sliderFillArea->set_color(color);
}

// ---- value and position

float kplGui3dSliderProController::travel() const {
    if (!m_baseItem) return 0;
    kplIGui3dItem* handle = handle_item();
    // A missing handle counts as width 0. A control 1 wide with a handle 0.2 wide has a travel of
    // 0.8.
    const float w = handle ? handle->size().x : 0.0f;
    const float t = m_baseItem->size().x - w;
    return t > 0 ? t : 0.0f;
}

float kplGui3dSliderProController::clamp_to_range(float value) const {
    // The ends are ordered first because min and max are set separately and may be reversed, while
    // std::clamp needs its lower bound first.
    return std::clamp(value, std::min(m_min, m_max), std::max(m_min, m_max));
}

float kplGui3dSliderProController::snapped(float value) const {
    // The clamp comes after the rounding because the nearest step can lie outside the range: with
    // 0 to 1 and step 0.6, a rounded 1.2 is brought back to 1.
    return clamp_to_range(static_cast<float>(kplMathUtility::RoundWithStep(value, m_step, 6)));
}

float kplGui3dSliderProController::place_of(float value) const {
    // Inverse of the lerp from m_min to m_max: in a range of 2 to 6, the value 3 has its place at
    // 0.25.
    return std::clamp(kplMathUtility::NormalizedValueInRange(value, m_min, m_max), 0.0f, 1.0f);
}

void kplGui3dSliderProController::place_handle(float x) {
    kplIGui3dItem* handle = handle_item();
    engine::Transform* t = handle ? handle->transform() : nullptr;
    if (!t) return;
    Vector3 p = t->localPosition();
    p.x = x;
    t->set_localPosition(p);
}

void kplGui3dSliderProController::commit(float position, float value) {
    // Also stops infinities, which the callers' NaN checks let through, for example when an end of
    // the range is infinite.
    if (!std::isfinite(position) || !std::isfinite(value)) return;
    // Exact comparison: a drag that snaps to the step already stored raises no event.
    if (position == m_position && value == m_value) return;
    m_position = position;
    m_value = value;
    // The state is stored before the event, so a handler that calls SetValue with the current
    // value returns early instead of looping.
    update_slider();
    m_onChangeCallback(this);
}

void kplGui3dSliderProController::SetPosition(float position) {
    // Tested before the clamp, which would pass NaN through because all its comparisons are false.
    if (std::isnan(position)) return;
    float p = std::clamp(position, 0.0f, 1.0f);
    if (p == m_position) return;
    const float t = travel();
    float value = std::lerp(m_min, m_max, p);
    // The position follows the snapped value. With range 0 to 10 and step 4, position 0.3 gives 3,
    // which snaps to 4, so 0.4 is stored.
    if (m_step > 0) {
        value = snapped(value);
        p = place_of(value);
    }
    if (m_min == m_max) p = 0; // one value, at the left end
    place_handle(std::clamp(p * t, 0.0f, t));
    commit(p, value);
}

void kplGui3dSliderProController::SetValue(float value) {
    if (std::isnan(value)) return;
    // Clamped before the comparison, so asking for 20 in a range of 0 to 10 while the value is 10
    // changes nothing.
    float v = clamp_to_range(value);
    if (v == m_value) return;
    if (m_step > 0) v = snapped(v);
    const float p = place_of(v);
    place_handle(travel() * p);
    commit(p, v);
}

// Takes the handle's own x as input. With travel 0.8 and range 0 to 10, x = 0.6 gives position
// 0.75 and value 7.5; a step of 4 makes that 8, position 0.8, and the handle goes to 0.64.
void kplGui3dSliderProController::onDrag() {
    kplIGui3dItem* handle = handle_item();
    engine::Transform* tr = handle ? handle->transform() : nullptr;
    if (!tr) return;
    const float t = travel();
    float x = std::clamp(tr->localPosition().x, 0.0f, t);
    float p = t > 0 ? x / t : 0.0f;
    float value = std::lerp(m_min, m_max, p);
    if (m_step > 0) {
        value = snapped(value);
        p = place_of(value);
        x = t * p;
    }
    if (m_min == m_max) p = x = 0;
    // the drag may not lift the handle off the track
    tr->set_localPosition({x, 0, tr->localPosition().z});
    commit(p, value);
}

// ---- layout

void kplGui3dSliderProController::update_presentation() {
    if (!m_baseItem) return;
    const Vector3 size = m_baseItem->size();
    if (m_textItem) {
        m_textItem->set_containerSize(size);
        m_textItem->Update();
    }
    if (kplIGui3dItem* handle = handle_item()) {
        // Must come before travel(), which subtracts the handle's width; the old width would put
        // the handle in the wrong place after a resize.
        handle->set_size({size.y, size.y, size.z});
        const float t = travel();
        place_handle(std::clamp(m_position * t, 0.0f, t));
    }
    update_slider();
}

void kplGui3dSliderProController::update_slider() {
    if (!m_baseItem) return;
    kplIGui3dItem* handle = handle_item();
    if (!handle || !handle->transform()) return;
    const Vector3 size = m_baseItem->size();
    const float h = handle->size().y;
    const float x = handle->transform()->localPosition().x;
    const float t = 0.1f * h;
    // Centres the strip in the control's height, measured down from the top edge: height 0.2 and
    // thickness 0.02 give -0.09.
    const float y = -(size.y - t) / 2;
    // In a control 1 by 0.2 with the handle at x = 0.4, the filled strip runs from 0.1 to 0.5 and
    // the other from 0.5 to 0.9. The max calls keep widths from going negative when the control is
    // narrower than the handle.
    SizeTrackPart(m_sliderFillArea.get(), h / 2, y, std::max(x, 0.0f), t);
    SizeTrackPart(m_sliderArea.get(), h / 2 + x, y, std::max(size.x - x - h, 0.0f), t);
}
