#pragma once
// kplGui3dSliderController: the classic slider. The item (classic background colour)
// carries the fill, a classic background in the skin's selection colour 0.01 in front
// that grows from the left edge to the value's place and takes no taps, and the value
// text (middle-centre, classic font colour, 0.02 in front).
//
// A press and every movement of that press set the value from the pointer: its screen
// position at the fill's depth, through the press's camera, into the widget's own
// axes, so a turned slider follows the pointer along its length; left of the left
// edge gives min, right of the right edge max, and each of those events raises
// onChangedCallback with the stored value, changed or not. With a step the value is
// snapped to the nearest multiple of it (to 6 decimals, half a step away from zero)
// and, when that lies past a bound, to the nearest multiple inside the range (0 to 10
// by 4: 10 gives 8; a range holding no multiple keeps the unsnapped value). The fill
// then shows the snapped value; without a step it ends under the pointer.
//
// `value` and SetFromNormalizedValue hold the value to the range and raise
// onChangedCallback with the stored value when the value given differs from the one
// before; a bound moved past the value takes the value along silently; Update redraws
// and raises nothing. A range without width has the fraction 0: the fill stays empty
// and GetNormalizedValue gives 0. Values that are no number are ignored.
//
// The text is the format callback's text for the value plus the suffix (left as it is
// without a callback); with moveInfoWithSlider it ends where the fill ends once the
// fill is as wide as it, and starts at the left edge before.
//
// Built by onAwake (from its shell, kplGui3dSlider); main thread only.
#include "engine/Vector3.h"
#include "toolkit/classic/kplIGui3dBackgroundController.h"
#include "toolkit/classic/kplIGui3dSliderController.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplSelectionManager.h"

#include <memory>

namespace engine {
class Component;
}

class kplGui3dItem;
class kplGui3dMeshText;

class kplGui3dSliderController final : public kplIGui3dSliderController {
public:
    kplGui3dSliderController();
    ~kplGui3dSliderController() override;
    kplGui3dSliderController(const kplGui3dSliderController&) = delete;
    kplGui3dSliderController& operator=(const kplGui3dSliderController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Terminates the text and the item; the fill goes with the slider's object.
    void onDestroy();

    kplIGui3dItem* slider() const override;
    float range() const override { return m_range; }
    float step() const override { return m_step; }
    void set_step(float value) override { m_step = value; }
    float min() const override { return m_min; }
    void set_min(float value) override;
    float max() const override { return m_max; }
    void set_max(float value) override;
    float value() const override { return m_value; }
    void set_value(float value) override;
    std::string suffix() const override { return m_suffix; }
    void set_suffix(const std::string& value) override { m_suffix = value; }
    bool moveInfoWithSlider() const override { return m_moveInfoWithSlider; }
    void set_moveInfoWithSlider(bool value) override { m_moveInfoWithSlider = value; }
    float GetNormalizedValue() override;
    void SetFromNormalizedValue(float value) override;
    void SetValueFromRayCast(const engine::RaycastHit& hit) override;
    kplSliderFormatInfoCallback& onFormatInfoCallback() override { return m_onFormatInfoCallback; }
    kplSliderOnChangedCallback& onChangedCallback() override { return m_onChangedCallback; }

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return 0; }
    // Redraws the fill and the text for the current value, raising nothing.
    void Update() override { updateSliderFromValue(m_value); }

private:
    void updateSliderFromValue(float v);
    void updateSliderFromEvent(const kplSelectionManager::SelectionDataPtr& data);
    bool snapTransform();
    // (value - min) / (max - min) held to 0..1; 0 for a range without width.
    float fraction() const;
    void set_fill_width(float width);
    void update_text();

    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    kplControllerRef<kplIGui3dBackgroundController> m_slider;
    engine::Vector3 m_sliderLocalExtension{0, 0, 0};
    float m_range = 1;
    float m_min = 0;
    float m_max = 1;
    float m_value = 0;
    float m_step = 0;
    std::string m_suffix;
    bool m_moveInfoWithSlider = false;
    kplSliderFormatInfoCallback m_onFormatInfoCallback;
    kplSliderOnChangedCallback m_onChangedCallback;
};
