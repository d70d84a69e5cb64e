#pragma once
// kplGui3dTavLoginLoaderProController: the login progress overlay (see its interface).
//
// Built by onAwake on the component's object: a panel button whose look never changes
// (the skin's tavBackgroundColorC over its tavBackgroundTexture) with its text hanging
// from the top centre, and a slider as the progress bar over the strip's lower half
// whose handle and background are not drawn and take no touches. Laid out on Update and
// on size and screen changes; the strip's layer and transparency reach the bar.
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "widgets/login/kplIGui3dTavLoginLoaderProController.h"

#include <string>

namespace engine {
class Component;
}

class kplGui3dTavLoginLoaderProController final : public kplIGui3dTavLoginLoaderProController {
public:
    kplGui3dTavLoginLoaderProController();
    ~kplGui3dTavLoginLoaderProController() override;
    kplGui3dTavLoginLoaderProController(const kplGui3dTavLoginLoaderProController&) = delete;
    kplGui3dTavLoginLoaderProController& operator=(const kplGui3dTavLoginLoaderProController&) = delete;

    void onAwake(engine::Component* component);
    void onDestroy() { m_base.onDestroy(); }

    kplIGui3dItem* item() const override { return m_base.item(); }
    kplIGui3dMeshText* text() const override { return m_base.text(); }
    float zHeight() const override { return m_base.zHeight() + m_zHeight; }
    // The base button first (its text box takes the strip's size), then the layout.
    void Update() override;

    void setInfo(const std::string& message) override;
    kplIGui3dSliderProController* Slider() const override { return m_slider.get(); }

    // The text without redrawing it (shown at the next redraw of the text).
    std::string label() const;
    void set_label(const std::string& text);

    void update_presentation();

private:
    // Sizes the message and wraps it at its spaces; true when it takes more than one line.
    bool fit_text(kplIGui3dMeshText& text);

    kplGui3dButtonProController m_base;
    kplControllerRef<kplIGui3dSliderProController> m_slider;
    float m_zHeight = 0;
};
