#pragma once
// kplGui3dTavScreenOrientationSelectorProController: the screen-orientation selector (see
// its interface). Its panel is a clear panel button that never shows a press; the phone
// picture "_autoRotationButton" (the skin's tavMobileTexture, letter-boxed, takes no
// clicks) sits in the middle cell of a three-by-three grid, "Portrait upside down" above
// it, "Landscape left" and "Landscape right" beside it and "Portrait" below it; each
// button's label breaks between words inside its cell.
//
// Laid out on Update, on size changes of the panel and on screen changes: every cell a
// third of the panel's width and height; the labels 0.3 row heights high (a word wider
// than its cell smaller, so that it is not cut).
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "widgets/login/kplIGui3dTavScreenOrientationSelectorProController.h"

#include <array>

namespace engine {
class Component;
}

class kplGui3dTavScreenOrientationSelectorProController final
    : public kplIGui3dTavScreenOrientationSelectorProController {
public:
    kplGui3dTavScreenOrientationSelectorProController();
    ~kplGui3dTavScreenOrientationSelectorProController() override;
    kplGui3dTavScreenOrientationSelectorProController(const kplGui3dTavScreenOrientationSelectorProController&) =
        delete;
    kplGui3dTavScreenOrientationSelectorProController&
    operator=(const kplGui3dTavScreenOrientationSelectorProController&) = delete;

    void onAwake(engine::Component* component);
    void onDestroy();

    // kplIGui3dBaseController
    kplIGui3dItem* item() const override { return m_base.item(); }
    kplIGui3dMeshText* text() const override { return m_base.text(); }
    float zHeight() const override { return m_base.zHeight() + m_zHeight; }
    void Update() override;

    kplIGui3dTavScreenOrientationSelectorProEvent& onChangeRotation() override { return m_onChangeRotation; }
    void set_onChangeRotation(kplIGui3dTavScreenOrientationSelectorProEvent handlers) override;

    // The parts, for the library's own code and tests.
    kplIGui3dImageProController* autoRotationButton() const { return m_autoRotationButton.get(); }
    kplIGui3dButtonProController* landscapeLeftButton() const { return m_landscapeLeftButton.get(); }
    kplIGui3dButtonProController* landscapeRightButton() const { return m_landscapeRightButton.get(); }
    kplIGui3dButtonProController* portraitButton() const { return m_portraitButton.get(); }
    kplIGui3dButtonProController* portraitUpsideDown() const { return m_portraitUpsideDown.get(); }

    void update_presentation();

private:
    // The five orientation buttons.
    std::array<kplIGui3dBaseController*, 5> buttons() const;
    kplControllerRef<kplIGui3dButtonProController> make_button(const char* name, const char* text,
                                                               EVnScreenOrientation orientation);
    void raise(EVnScreenOrientation orientation);

    kplGui3dButtonProController m_base;
    kplControllerRef<kplIGui3dImageProController> m_autoRotationButton;
    kplControllerRef<kplIGui3dButtonProController> m_landscapeLeftButton;
    kplControllerRef<kplIGui3dButtonProController> m_landscapeRightButton;
    kplControllerRef<kplIGui3dButtonProController> m_portraitButton;
    kplControllerRef<kplIGui3dButtonProController> m_portraitUpsideDown;
    float m_zHeight = 0;
    kplIGui3dTavScreenOrientationSelectorProEvent m_onChangeRotation;
};
