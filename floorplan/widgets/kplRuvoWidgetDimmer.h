#pragma once
// kplRuvoWidgetDimmer: the floor-plan widget of a dimmable light ("widget" of type
// "dimmer"): a switch parameter (a byte, 0 off, 1 on) and an intensity parameter (a
// float from 0 to 1). A tap opens a classic dimmer in the middle of the screen over
// the modal region, in every view mode (Hidden too) unless the look is read-only. On
// and off write the switch at once, a release of the slider writes the intensity,
// each every time and recorded while the scene records; moving the slider writes
// nothing. The icon takes the look of the dimmer's on button for any switch value but
// 0 and of its off button for 0; while either link waits it shows saved look 0 (the
// component's first icon, `kplRuvoConponentGui::AddState`) instead of fading. The
// circle stays on behind the icon, except with the Sorel edition, which never shows it.
#include "engine/Color.h"
#include "engine/Vector2.h"
#include "floorplan/widgets/kplRuvoWidgetFrame.h"
#include "toolkit/classic/kplIGui3dDimmerController.h"

#include <memory>

namespace engine {
class Texture2D;
}

class kplRuvoWidgetDimmer final : public kplRuvoWidgetFrame {
public:
    // A saved look of the icon.
    struct State {
        bool isColored = false;
        std::shared_ptr<engine::Texture2D> texture;
        engine::Vector2 textureOffset{0, 0};
        engine::Vector2 textureSize{0, 0};
        engine::Color color{1, 1, 1, 1};
        engine::Color textColor{1, 1, 1, 1};
    };

    kplRuvoWidgetDimmer();

    ::kplIRuvoParameterController* kplIRuvoParameterControllerSwitch() { return &_ruvoControllerSwitch; }
    ::kplIRuvoParameterController* kplIRuvoParameterControllerIntensity() { return &_ruvoControllerIntensity; }
    ::kplIGui3dDimmerController* kplIGui3dDimmerController() const { return _controller.get(); }

    // The icon's current look (isColored false).
    State kpl_OnSaveCurrentState(int id) const;

protected:
    void OnCreate() override;
    void on_created() override;
    void on_first_frame() override {}
    void kpl_OnClicked(const kplSelectionManager::SelectionDataPtr& data) override;
    void refresh_status() override;
    void waiting_state() override;
    void refresh_gui() override;

private:
    void kpl_ruvo_switch_OnData(const kpl::Ruvo::IFrame& frame);
    void kpl_ruvo_intensity_OnData(const kpl::Ruvo::IFrame& frame);
    void kpl_show_widget(bool bShow);
    void kpl_OnLostFocus();
    void kpl_OnSwitchChanged(std::uint8_t value);
    void kpl_OnIntensityEnd(float value);
    void view_rules();

    kplRuvoParameterController _ruvoControllerSwitch;
    kplRuvoParameterController _ruvoControllerIntensity;
    kplControllerRef<::kplIGui3dDimmerController> _controller;
    std::vector<kpl::ScopedConnection> m_connections;
};
