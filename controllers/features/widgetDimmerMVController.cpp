/*
 * Binds a dimmer node to a row with a switch and a slider, converting between the node's intensity
 * and the slider's own scale. Node values reach the row through show_value(); user input returns
 * through on_switch() and on_slider(). The row's range must be set before its first slider value,
 * because the conversions read min and max back from the row.
 */
#include "controllers/features/widgetDimmerMVController.h"

#include "scene/SceneGraphAll.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/values/kplIGui3dTavRowWidgetDimmerProController.h"

#include <cmath>

namespace {

using Dimmer = kpl::Ruvo::SceneGraph::Dimmer;

constexpr vnDisplayMVController::Variant kVariant{vnDisplayMVController::EEditModeVariant::TimerOnly,
                                                  vnDisplayMVController::EOptionsVariant::EditOnly};

} // namespace

// Maps intensity linearly onto the range without clamping: 0.5 on a range of 10 to 60 gives 10 +
// 0.5 * 50 = 35.
float widgetDimmerMVController::SliderValue(float intensity, float min, float max) {
    return min + intensity * (max - min);
}

// The inverse of SliderValue(): 35 on a range of 10 to 60 gives 25 / 50 = 0.5. A value outside the
// range gives a result outside 0 to 1.
float widgetDimmerMVController::Intensity(float sliderValue, float min, float max) {
    const float range = max - min;
    // An empty range would divide by zero, and a range that is infinite or not a number has no
    // usable scale; both give 0.
    if (!(range != 0) || !std::isfinite(range)) return 0;
    const float intensity = (sliderValue - min) / range;
    // Catches a slider value that is not a number and a quotient that overflows on a tiny range.
    return std::isfinite(intensity) ? intensity : 0;
}

widgetDimmerMVController::widgetDimmerMVController(Node* node, kpl::Ruvo::ITavClientController* tav,
                                                   kplIGui3dTavRowWidgetDimmerProController* baseGfx,
                                                   vnISceneController* sceneController)
    : vnDisplayMVController(kVariant, dynamic_cast<Dimmer*>(node), tav, baseGfx, sceneController), m_row(baseGfx) {
    follow_edit_mode();
    // The test for node and widget comes first, so dimmer() is not null when its parts are read.
    // Both parts are required, as the code below dereferences each.
    if (!has_node_and_widget() || !dimmer()->power || !dimmer()->intensity) return;
    Dimmer& d = *dimmer();
    if (kplGui3dTavRowProController* base = m_row->baseItemRow()) base->set_boldText(d.boldText);
    follow_behaviour();
    follow_value();
    const kpl::Ruvo::SceneGraph::Slider& slider = *d.intensity;
    m_row->set_min(slider.min);
    m_row->set_max(slider.max);
    m_row->set_step(slider.step);
    m_row->set_suffix(slider.suffix);
    m_row->set_digits(slider.digits);
    m_row->SetSliderValue(SliderValue(d.GetIntensityValue(), m_row->min(), m_row->max()));
    if (slider.scene() && slider.scene()->isGuiMapStyle) m_row->set_zHeigthNumericPad(-2);
    if (kplGui3dTavRowProController* base = m_row->baseItemRow()) base->set_overflowScale({0.8f, 1, 0});
    show_waiting();
    show_power();
    const int mode = static_cast<int>(d.power->switchMode);
    // The node's mode is cast only when it lies within 0 to 2; any other number leaves the row's
    // own mode in place.
    if (mode >= 0 && mode <= 2) m_row->set_switchMode(static_cast<EGfxSwitchMode>(mode));
    // The row's events are connected after its values are filled in, so nothing raised during the
    // filling is written back to the node.
    m_switchConnection = m_row->onSwitchValueChangeCallback().Connect(
        [this](kplIGui3dTavRowWidgetDimmerProController*) { on_switch(); });
    m_sliderConnection = m_row->onSliderValueChangeCallback().Connect(
        [this](kplIGui3dTavRowWidgetDimmerProController*) { on_slider(); });
    follow_options(m_row->onClickComponentCallback());
    compute_behaviour();
    m_row->Update();
}

// Destroy() runs here because a base destructor could no longer reach this class's on_destroy().
widgetDimmerMVController::~widgetDimmerMVController() { Destroy(); }

Dimmer* widgetDimmerMVController::dimmer() const { return static_cast<Dimmer*>(m_node); }

bool widgetDimmerMVController::isSwitchValid() const { return isValid() && dimmer()->power; }
bool widgetDimmerMVController::isSliderValid() const { return isValid() && dimmer()->intensity; }

// Callers check m_row and the power part first. A power value other than 0 or 1 leaves the switch
// as it stands.
void widgetDimmerMVController::show_power() {
    switch (dimmer()->GetPowerValue()) {
    case 0: m_row->SetSwitchValue(false); break;
    case 1: m_row->SetSwitchValue(true); break;
    default: break;
    }
}

void widgetDimmerMVController::on_switch() {
    if (!isSwitchValid()) return;
    dimmer()->SetPowerValue(m_row->GetSwitchValue() ? 1 : 0);
}

void widgetDimmerMVController::on_slider() {
    if (!isSliderValid()) return;
    dimmer()->SetIntensityValue(Intensity(m_row->GetSliderValue(), m_row->min(), m_row->max()));
}

void widgetDimmerMVController::set_timer_mode(bool on) {
    if (m_row) m_row->set_isTimerMode(on);
}

void widgetDimmerMVController::set_feedback_bar(bool on) {
    if (m_row) m_row->set_isFeedbackBarVisible(on);
}

void widgetDimmerMVController::apply_behaviour(const Node& sender) {
    if (!m_row) return;
    m_row->set_IsHide(sender.isHide);
    m_row->set_IsDisable(sender.isDisable);
}

void widgetDimmerMVController::show_value() {
    if (!m_row || !m_node) return;
    Dimmer& d = *dimmer();
    if (d.intensity) m_row->SetSliderValue(SliderValue(d.GetIntensityValue(), m_row->min(), m_row->max()));
    if (d.power) show_power();
}

// A Dimmer with neither part is refused, since show_value() would have nothing to show for it.
bool widgetDimmerMVController::is_kind(const Node& node) const {
    const auto* d = dynamic_cast<const Dimmer*>(&node);
    return d && (d->power || d->intensity);
}

// The callbacks are cut before the row pointer is cleared, so neither handler can run against a
// null row.
void widgetDimmerMVController::on_destroy() {
    m_switchConnection.Reset();
    m_sliderConnection.Reset();
    m_row = nullptr;
}
