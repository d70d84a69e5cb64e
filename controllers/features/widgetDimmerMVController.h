#pragma once
// widgetDimmerMVController: a Dimmer node (a power switch and an intensity slider) on the
// widget-dimmer row. The node holds the intensity as a share of the slider's range: the
// row's slider shows min + intensity x (max - min), and a value the user sets becomes
// (value - min) / (max - min), 0 when the row's range is empty (max equal to min), so no
// non-number reaches the node or the server. Switch taps set the power (1 or 0 by the
// row's new switch state); the node ignores unchanged values, and every change it takes
// is sent, with the feedback bar shown until the server answers. Timer-only edit mode,
// edit-only options; hidden and disabled with the node, no blinking. A Dimmer without
// power switch or intensity slider only follows the edit mode and never sends.
//
// Main thread only.
#include "controllers/features/vnDisplayMVController.h"

class kplIGui3dTavRowWidgetDimmerProController;

class widgetDimmerMVController final : public vnDisplayMVController {
public:
    widgetDimmerMVController(Node* node, kpl::Ruvo::ITavClientController* tav,
                             kplIGui3dTavRowWidgetDimmerProController* baseGfx, vnISceneController* sceneController);
    ~widgetDimmerMVController() override;

    kplIGui3dTavRowWidgetDimmerProController* BaseGfx() const { return m_row; }
    bool isSwitchValid() const;
    bool isSliderValid() const;

    // The node's intensity on a slider of [min, max], and back (0 for an empty range).
    static float SliderValue(float intensity, float min, float max);
    static float Intensity(float sliderValue, float min, float max);

private:
    void set_timer_mode(bool on) override;
    void set_feedback_bar(bool on) override;
    void apply_behaviour(const Node& sender) override;
    void show_value() override;
    bool is_kind(const Node& node) const override;
    void on_destroy() override;
    void show_power();
    void on_switch();
    void on_slider();
    kpl::Ruvo::SceneGraph::Dimmer* dimmer() const;

    kplIGui3dTavRowWidgetDimmerProController* m_row = nullptr;
    kpl::ScopedConnection m_switchConnection;
    kpl::ScopedConnection m_sliderConnection;
};
