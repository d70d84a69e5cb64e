#pragma once
// kplGui3dSliderProController: the horizontal slider of the panels. A square handle (a
// panel button "_sliderHandler" as high as the control, its picture at half size, its
// look frozen) runs along the control's x axis over a track as thick as a tenth of the
// handle: the filled part ("_sliderFillArea", the skin's selectionColor) from the
// handle's centre at the left end up to the handle's centre, the unfilled part
// ("_sliderArea", textDisabledColor) from there to the right end. The control's own
// item (backgroundColor) and label ("_textItem") take no pointer events.
//
// The travel is the control's width minus the handle's. `position` (0..1 of the travel)
// places the handle at every layout; SetPosition, SetValue and a drag of the handle keep
// `value` in line with it: value = min + (max - min) x position, with a step snapped by
// kplMathUtility::RoundWithStep to 6 decimals and held to [min, max], the handle then
// jumping to the snapped place. Each of them raises onChangeCallback once when it changed
// the position or the value, after handle and track moved; a drag raises it during the
// drag, never for the release alone.
//
// A range without width (min equal to max) has one value: min, at position 0. Without
// travel (a control not wider than high) the handle stays at the left end and a drag
// gives position 0; SetValue and SetPosition still set value and position, which the
// next layout with travel shows. Values that are not a number are ignored, so no event
// carries one.
//
// Built by onAwake (from its shell, kplGui3dSliderPro); laid out on Update, on size and
// on screen changes; main thread only.
#include "engine/Handle.h"
#include "engine/Vector3.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dSliderProController.h"

#include <memory>

namespace engine {
class Component;
class SceneObject;
} // namespace engine

class kplGui3dItem;
class kplGui3dMesh;
class kplGui3dMeshText;

class kplGui3dSliderProController final : public kplIGui3dSliderProController {
public:
    kplGui3dSliderProController();
    ~kplGui3dSliderProController() override;
    kplGui3dSliderProController(const kplGui3dSliderProController&) = delete;
    kplGui3dSliderProController& operator=(const kplGui3dSliderProController&) = delete;

    // Builds the item, the label, both track parts and the handle on the shell's object.
    void onAwake(engine::Component* behaviour);
    // Drops the handle's drag handler; terminates the filled part, the unfilled part, the
    // label and the item.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    kplIGui3dButtonProController* handler() const override { return m_sliderHandler.get(); }
    float value() const override { return m_value; }
    float position() const override { return m_position; }
    float min() const override { return m_min; }
    void set_min(float min) override { m_min = min; }
    float max() const override { return m_max; }
    void set_max(float max) override { m_max = max; }
    float step() const override { return m_step; }
    void set_step(float step) override { m_step = step > 0 ? step : 0; }
    engine::Color areaColor() const override;
    void set_areaColor(const engine::Color& color) override;
    engine::Color filledAreaColor() const override;
    void set_filledAreaColor(const engine::Color& color) override;
    void SetPosition(float position) override;
    void SetValue(float value) override;
    kplGui3dSliderProEvent& onChangeCallback() override { return m_onChangeCallback; }

    // The track parts, for the library's own code and tests.
    kplGui3dMesh* fillArea() const { return m_sliderFillArea.get(); }
    kplGui3dMesh* area() const { return m_sliderArea.get(); }
    // The handle's travel: the control's width minus the handle's, never below 0.
    float travel() const;

private:
    void update_presentation();
    // Sizes and places both track parts under the handle's current place.
    void update_slider();
    void onDrag();
    // Puts the handle's left edge at local x (its y and z kept).
    void place_handle(float x);
    // The value snapped to the step and held to the range.
    float snapped(float value) const;
    // The value's place in the range, 0 for a range without width.
    float place_of(float value) const;
    float clamp_to_range(float value) const;
    // Stores a new state; raises the event when position or value changed.
    void commit(float position, float value);
    kplIGui3dItem* handle_item() const;

    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    float m_zHeight = 0;
    std::unique_ptr<kplGui3dMesh> m_sliderFillArea;
    std::unique_ptr<kplGui3dMesh> m_sliderArea;
    kplControllerRef<kplIGui3dButtonProController> m_sliderHandler;
    float m_position = 0;
    float m_min = 0;
    float m_max = 1;
    float m_step = 0;
    float m_value = 0;
    kplGui3dSliderProEvent m_onChangeCallback;
    kpl::ScopedConnection m_dragConnection;
};
