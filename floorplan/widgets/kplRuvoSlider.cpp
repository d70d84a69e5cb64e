/*
 * Links a float parameter to a pop-up slider that is built once, hidden, and shown on a tap.
 * Received data moves the slider and refreshes the status; a release reads the slider's position
 * back and hands it to set_value. While a slider exists, the icon follows its position and not
 * `_value`, so the slider has to be moved before a refresh.
 */
#include "floorplan/widgets/kplRuvoSlider.h"

#include "floorplan/widgets/kplRuvoPopUp.h"
#include "platform/NumberFormat.h"
#include "protocol/IFrame.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplSelectionCallbacks.h"

kplRuvoSlider::kplRuvoSlider() : kplRuvoWidgetFrame(Steps{EHostInput::Clicks}) { bind_link(_ruvoController); }

kplSliderFormatInfoCallback kplRuvoSlider::PercentLabel() {
    return [](float v) { return platform::FormatNumber(v * 100, "F0"); };
}

kplSliderFormatInfoCallback kplRuvoSlider::DigitsLabel(int digits) {
    // Digits outside 0 to 15 are clamped, so -3 formats as F0 and 20 as F15.
    const std::string format = "F" + std::to_string(std::clamp(digits, 0, 15));
    return [format](float v) { return platform::FormatNumber(v, format) + " "; };
}

kplSliderFormatInfoCallback kplRuvoSlider::NoLabel() {
    return [](float) { return std::string(); };
}

// Each upper bound is also the next lower bound, so the ranges leave no gap. The bounds must come
// in ascending order, as they are not sorted here: 50, 20 would give a second range from 0.5 to
// 0.2, which no position can match.
std::vector<float> kplRuvoSlider::RangesUpTo(const std::vector<float>& percents) {
    std::vector<float> out;
    float from = 0;
    for (float to : percents) {
        out.push_back(from);
        out.push_back(to / 100);
        from = to / 100;
    }
    return out;
}

void kplRuvoSlider::on_created() {
    kplGui3dSystem::Widget made = kplGui3dSystem::Create3dSlider();
    auto* slider = dynamic_cast<::kplIGui3dSliderController*>(made.controller);
    // Without a slider `_slider` stays empty. The other methods test for that: data still reaches
    // `_value`, and a tap opens nothing.
    if (!slider || !slider->item()) return;
    _slider = kplControllerRef<::kplIGui3dSliderController>(slider, made.component);
    kplIGui3dItem* item = slider->item();
    kplRuvoPopUp::Park(*item, *this);
    if (kplSelectionCallbacks* callbacks = item->selectionCallbacks())
        m_up = callbacks->onUpCallback().Connect([this](const kplSelectionManager::SelectionDataPtr&) { kpl_OnUp(); });
    slider->set_step(0.01f);
    slider->set_min(0);
    slider->set_max(1);
    slider->set_suffix(" %");
    slider->set_value(_value);
    slider->onFormatInfoCallback() = PercentLabel();
    slider->Update();
    item->set_isActive(false);
}

int kplRuvoSlider::state_index() const {
    ::kplIGui3dSliderController* slider = _slider.get();
    const float f = slider ? slider->GetNormalizedValue() : _value;
    const std::size_t pairs = _ranges.size() / 2;
    // With the ranges 0 to 0.3, 0.3 to 0.7 and 0.7 to 1, position 0.5 gives 1. Position 1 lies in
    // no range, as the upper bound is excluded, and takes the last index, 2, from the fallback
    // below.
    for (std::size_t i = 0; i < pairs; ++i)
        if (_ranges[2 * i] <= f && f < _ranges[2 * i + 1]) return static_cast<int>(i);
    return pairs ? static_cast<int>(pairs - 1) : 0;
}

void kplRuvoSlider::kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) {
    _value = frame.GetAsFloat();
    if (::kplIGui3dSliderController* slider = _slider.get()) slider->SetFromNormalizedValue(_value);
    refresh_status();
}

void kplRuvoSlider::kpl_OnClicked(const kplSelectionManager::SelectionDataPtr&) {
    ::kplIGui3dSliderController* slider = _slider.get();
    if (_componentGui.readOnly() || !slider) return;
    kplIGui3dItem& item = *slider->item();
    // Empty when the view mode opens nothing, in which case only the blur is applied. Otherwise
    // the value tells whether the modal region is to be transparent.
    const std::optional<bool> transparent =
        kplRuvoPopUp::OpenOverIcon(item, *_btn->item(), host_mesh(), view_mode(), [slider] { slider->Update(); });
    if (!transparent) {
        kplGui3dSystem::SetBlurredBackground(item);
        return;
    }
    kplGui3dSystem::ShowModalRegionUnder(item, true, *transparent,
                                         kplRuvoPopUp::Weak(this, [](kplRuvoSlider& w) { w.kpl_OnLostFocus(); }));
    kplGui3dSystem::SetBlurredBackground(item);
}

void kplRuvoSlider::kpl_OnUp() {
    if (::kplIGui3dSliderController* slider = _slider.get()) set_value(slider->GetNormalizedValue());
}

// Only hides the slider: the object and its position are kept for the next tap.
void kplRuvoSlider::kpl_OnLostFocus() {
    if (::kplIGui3dSliderController* slider = _slider.get()) slider->item()->set_isActive(false);
    refresh_gui();
}
