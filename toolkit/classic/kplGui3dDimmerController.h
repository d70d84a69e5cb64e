#pragma once
// kplGui3dDimmerController: the classic dimmer. A rounded panel in the skin's
// background colour and texture titled "Dimmer Light" (upper centre), with two classic
// buttons "_switchOff" (left) and "_switchOn" (right) and a classic slider
// "_intensity" below them, all 0.01 in front. The buttons' captions hang just under
// them and are left empty for the owner to fill.
//
// Layout (Update and size changes), with the panel W x H x D: the buttons are
// 0.4 W x 0.4 x 0.4 D at (0.05 W, -0.1 H) and (0.55 W, -0.1 H); the slider is
// 0.9 W x 0.2 x 0.9 D at (0.05 W, -0.7 H). The heights are fixed, so a taller or
// shorter panel moves the parts without stretching them.
//
// The slider runs 0..1 by 0.01 and reads the value as a whole percentage ("46 %").
// Its changes go to onIntensityChanged (presses, moves and changes set by code); the
// end of a press on it fires onIntensityChangedEnd once with its value. A click on a
// switch highlights it (the skin's selection colour; the other switch's highlight
// cleared) and then fires onSwitchChanged with 1 or 0, on every click. No switch is
// highlighted until the first click or selectedSwitch.
//
// Built by onAwake (from its shell, kplGui3dDimmer); main thread only.
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/classic/kplIGui3dDimmerController.h"
#include "toolkit/classic/kplIGui3dSliderController.h"
#include "toolkit/core/kplControllerRef.h"

#include <memory>

namespace engine {
class Component;
}

class kplGui3dItem;
class kplGui3dMeshText;

class kplGui3dDimmerController final : public kplIGui3dDimmerController {
public:
    kplGui3dDimmerController();
    ~kplGui3dDimmerController() override;
    kplGui3dDimmerController(const kplGui3dDimmerController&) = delete;
    kplGui3dDimmerController& operator=(const kplGui3dDimmerController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Terminates the title and the item; the parts go with the dimmer's object.
    void onDestroy();

    kplIGui3dButtonController* switchOn() const override { return m_switchOn.get(); }
    kplIGui3dButtonController* switchOff() const override { return m_switchOff.get(); }
    kplIGui3dSliderController* intensity() const override { return m_intensity.get(); }
    kplDimmerSwitchOnChangedCallback& onSwitchChanged() override { return m_onSwitchChanged; }
    kplDimmerOnIntensityChangedCallback& onIntensityChanged() override { return m_onIntensityChanged; }
    kplDimmerOnIntensityChangedEndCallback& onIntensityChangedEnd() override { return m_onIntensityChangedEnd; }
    std::uint8_t selectedSwitch() const override { return m_selectedSwitch; }
    void set_selectedSwitch(std::uint8_t id) override { select_button(id); }

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return 0; }
    void Update() override { update_presentation(); }

private:
    void select_button(std::uint8_t id);
    void update_title();
    void update_presentation();

    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    kplControllerRef<kplIGui3dButtonController> m_switchOn;
    kplControllerRef<kplIGui3dButtonController> m_switchOff;
    kplControllerRef<kplIGui3dSliderController> m_intensity;
    kplDimmerSwitchOnChangedCallback m_onSwitchChanged;
    kplDimmerOnIntensityChangedCallback m_onIntensityChanged;
    kplDimmerOnIntensityChangedEndCallback m_onIntensityChangedEnd;
    std::uint8_t m_selectedSwitch = 0;
};
