/*
 * Turns a pointer position or a given number into a stored value, and redraws the fill and text
 * from it. onAwake builds the item, the text and the fill in that order and hooks the item's
 * callbacks to them. Two paths change the value: updateSliderFromEvent for presses and moves,
 * updateSliderFromValue for code. Both snap through snapTransform, size the fill by fraction and
 * end in update_text before they raise the change callback, so a listener finds the slider already
 * redrawn.
 */
#include "toolkit/classic/kplGui3dSliderController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "toolkit/classic/kplGui3dClassicParts.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplHIDManager.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplMathUtility.h"

#include <algorithm>
#include <cmath>

using engine::Vector3;
using SD = kplSelectionManager::SelectionDataPtr;

namespace {

constexpr const char* kOwner = "kplGui3dSlider";

// Takes float noise out of steps and bounds: 0.1f widened to double is about 0.1000000015 and
// comes back as 0.1.
double Round6(double v) { return std::round(v * 1e6) / 1e6; }

// Held to [min, max] as the slider holds its values: first at most max, then at least
// min (so a min above max wins).
float Limit(float v, float min, float max) {
    if (v > max) v = max;
    if (v < min) v = min;
    return v;
}

} // namespace

kplGui3dSliderController::kplGui3dSliderController() = default;
kplGui3dSliderController::~kplGui3dSliderController() = default;

void kplGui3dSliderController::onAwake(engine::Component* behaviour) {
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;
    // The callbacks are hooked up before the text and the fill exist, so they test for both.
    m_baseItem = kplGui3dClassicParts::CreateItem(*obj, this);
    kplGui3dClassicParts::CaptionFollowsScreen(*m_baseItem, m_textItem);
    m_baseItem->onLayerChangedCallback() += [this](engine::SceneObject* o, int) {
        if (!o) return;
        kplGui3dClassicParts::MoveToLayer(slider(), o->layer());
        if (m_textItem) kplGui3dClassicParts::MoveToLayer(m_textItem->gameObject(), o->layer());
    };
    m_baseItem->onSizeChangedCallback() += [this](kplIGui3dItem*, Vector3 size, Vector3) {
        if (kplIGui3dItem* fill = slider()) fill->set_size({size.x * fraction(), size.y, size.z});
        if (!m_textItem) return;
        m_textItem->set_containerSize(size);
        m_textItem->Update();
    };
    m_baseItem->onTransparencyCallback() += [this](float t) {
        if (kplIGui3dItem* fill = slider()) fill->set_transparency(t);
        if (m_textItem) m_textItem->set_transparency(t);
    };
    // The fill lies in front of the slider: were it to take taps, presses on the filled
    // part would no longer reach the slider, so it follows a switch-off only (and stays
    // off when the slider takes taps again).
    m_baseItem->onInteractiveCallback() += [this](bool) {
        if (kplIGui3dItem* fill = slider()) fill->set_isInteractive(false);
    };
    if (kplSelectionCallbacks* callbacks = m_baseItem->selectionCallbacks()) {
        callbacks->onDownCallback() += [this](const SD& d) { updateSliderFromEvent(d); };
        callbacks->onMoveCallback() += [this](const SD& d) { updateSliderFromEvent(d); };
    }
    if (kplIGui3dMesh* mesh = m_baseItem->mesh()) mesh->set_color(kplGui3dSystem::backgroundColor());
    m_sliderLocalExtension = m_baseItem->size();

    m_textItem = kplGui3dClassicParts::CreateText(*obj, -0.02f);
    m_textItem->set_editable(false);
    m_textItem->set_anchor(engine::TextAnchor::MiddleCenter);

    m_slider = kplGui3dClassicParts::CreateBackground(*obj, nullptr, -0.01f, kOwner);
    if (kplIGui3dItem* fill = slider()) {
        if (kplIGui3dMesh* mesh = fill->mesh())
            if (const kplIGui3dSkinPro* skin = kplGui3dSystem::skin()) {
                mesh->set_alphaColor(skin->selectionColor());
                mesh->set_color(skin->selectionColor());
            }
        fill->set_isInteractive(false);
    }

    // Draws the starting state. The value passed equals the stored one, so no change is raised.
    updateSliderFromValue(m_value);
}

void kplGui3dSliderController::onDestroy() {
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dSliderController::slider() const { return kplGui3dClassicParts::ItemOf(m_slider.get()); }
kplIGui3dItem* kplGui3dSliderController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dSliderController::text() const { return m_textItem.get(); }

// m_value is set before the redraw so that updateSliderFromValue sees no difference and stays
// silent. With a value of 2, a new min of 5 stores 5 and raises nothing. set_max mirrors this.
void kplGui3dSliderController::set_min(float value) {
    if (std::isnan(value)) return;
    m_min = value;
    m_range = std::fabs(m_max - m_min);
    if (m_value < m_min) {
        m_value = m_min;
        updateSliderFromValue(m_min);
    }
}

void kplGui3dSliderController::set_max(float value) {
    if (std::isnan(value)) return;
    m_max = value;
    m_range = std::fabs(m_max - m_min);
    if (m_value > m_max) {
        m_value = m_max;
        updateSliderFromValue(m_max);
    }
}

void kplGui3dSliderController::set_value(float value) {
    if (std::isnan(value)) return;
    updateSliderFromValue(Limit(value, m_min, m_max));
}

float kplGui3dSliderController::GetNormalizedValue() {
    if (m_max == m_min) return 0;
    return kplMathUtility::NormalizedValueInRange(m_value, m_min, m_max);
}

// The input is held to 0..1 first: in a range of 10 to 20, 0.25 gives 12.5 and 1.5 gives 20.
void kplGui3dSliderController::SetFromNormalizedValue(float value) {
    if (std::isnan(value)) return;
    const float v = m_min + (m_max - m_min) * std::clamp(value, 0.0f, 1.0f);
    updateSliderFromValue(Limit(v, m_min, m_max));
}

// The hit is not read: the value comes from the current pointer position, seen through the main
// GUI camera.
void kplGui3dSliderController::SetValueFromRayCast(const engine::RaycastHit&) { updateSliderFromEvent(nullptr); }

float kplGui3dSliderController::fraction() const {
    if (m_max == m_min) return 0;
    const float f = (m_value - m_min) / (m_max - m_min);
    // Infinite bounds can give a quotient that is no number, and std::clamp would let it through
    // into the fill's width.
    if (std::isnan(f)) return 0;
    return std::clamp(f, 0.0f, 1.0f);
}

void kplGui3dSliderController::set_fill_width(float width) {
    kplIGui3dItem* fill = slider();
    if (!fill) return;
    const Vector3 s = fill->size();
    fill->set_size({width, s.y, s.z});
}

// With range 0 to 10, step 4 and 4 stored, a given 5 snaps back to 4, yet the callback is raised
// with 4 because 5 differs from the previous value.
void kplGui3dSliderController::updateSliderFromValue(float v) {
    if (std::isnan(v)) return;
    const float previous = m_value;
    m_value = v;
    if (m_value < m_min) m_value = m_min;
    if (m_value > m_max) m_value = m_max;
    snapTransform();
    const float w = m_baseItem ? m_baseItem->size().x : 0;
    set_fill_width(w * fraction());
    update_text();
    // the value given is compared, not the held or snapped one
    if (v != previous) m_onChangedCallback(m_value);
}

void kplGui3dSliderController::updateSliderFromEvent(const SD& data) {
    if (!m_baseItem || !m_baseItem->transform()) return;
    engine::Camera* cam = data ? data->camera : nullptr;
    if (!cam) {
        auto* main = kpl::Stage::Gui::System::mainCamera();
        cam = main ? main->camera() : nullptr;
    }
    kplIGui3dItem* fill = slider();
    if (!cam) return;
    const Vector3 size = m_baseItem->size();
    const float w = size.x;
    const Vector3 anchor =
        fill && fill->transform() ? fill->transform()->position() : m_baseItem->transform()->position();
    // A screen point needs a depth to become a world point. The fill's own depth is used, so the
    // result lies where the fill is drawn, also under a perspective camera.
    const float depth = cam->WorldToScreenPoint(anchor).z;
    const engine::Vector2 pointer = kplHIDManager::position();
    const Vector3 world = cam->ScreenToWorldPoint({pointer.x, pointer.y, depth});
    const Vector3 local = m_baseItem->transform()->InverseTransformPoint(world);
    const float x = std::isnan(local.x) ? 0.0f : std::clamp(local.x, 0.0f, std::max(0.0f, w));
    const Vector3 fillSize = fill ? fill->size() : Vector3{};
    m_sliderLocalExtension = {x, fillSize.y, fillSize.z};
    // The place along the width becomes the value: width 2, x 0.5 and range 0 to 10 give 2.5. With
    // step 4 that snaps to 4, and the next line widens the fill from 0.5 to 0.8. A slider without
    // width gives min.
    m_value = w > 0 ? m_min + (m_max - m_min) * (x / w) : m_min;
    if (snapTransform()) m_sliderLocalExtension.x = w * fraction();
    if (fill) fill->set_size(m_sliderLocalExtension);
    update_text();
    m_onChangedCallback(m_value);
}

// Gives true when a step was applied, even if the value stayed the same. In a range of 1 to 10
// with step 4, the value 1 rounds to 0, below the range, and becomes 4. In a range of 5 to 7 the
// value 6 rounds to 8, no multiple fits, and 6 is kept. The 1e-9 keeps a bound that is itself a
// multiple: 0.3 / 0.1 comes out just under 3 in doubles and would otherwise floor to 2.
bool kplGui3dSliderController::snapTransform() {
    if (m_step == 0) return false;
    const double step = Round6(std::fabs(static_cast<double>(m_step)));
    if (step == 0) return false; // a step below the rounding: nothing to snap to
    double v = kplMathUtility::RoundWithStep(m_value, step, 6);
    const double lo = Round6(m_min), hi = Round6(m_max);
    if (v > hi || v < lo) {
        // the nearest multiple of the step inside the range, when there is one
        const double first = std::ceil(lo / step - 1e-9) * step, last = std::floor(hi / step + 1e-9) * step;
        if (first <= last)
            v = kplMathUtility::RoundWithStep(v > hi ? last : first, step, 6);
        else
            v = m_value;
    }
    m_value = Limit(static_cast<float>(v), m_min, m_max);
    return true;
}

void kplGui3dSliderController::update_text() {
    if (!m_textItem) return;
    if (m_onFormatInfoCallback) m_textItem->set_text(m_onFormatInfoCallback(m_value) + m_suffix);
    if (m_moveInfoWithSlider && m_baseItem) {
        m_textItem->Update();
        const float textWidth = m_textItem->textBounds().size().x;
        const float w = m_baseItem->size().x;
        const float fill = w * fraction();
        // The offset moves the centred text. With width 1, text 0.2 and fill 0.5 it is -0.1, so
        // the text ends at 0.5. With fill 0.1 it is -0.4, so the text starts at 0.
        if (fill >= textWidth)
            m_textItem->set_offset({fill - (textWidth + w) / 2, 0, 0});
        else
            m_textItem->set_offset({-(w - textWidth) / 2, 0, 0});
    }
    m_textItem->Update();
}
