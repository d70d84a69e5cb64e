#pragma once
// kplGui3dTavEditModeProController: the edit-mode chooser (see
// kplIGui3dTavEditModeProController). A composed panel button is the chooser's item, the
// full-screen backdrop: the blurred interface with effects on, else black at 80 %; a tap
// on it reports the current edit mode. Across its middle lies the band
// "_buttonBackground" (the skin's background texture in tavBackgroundColorA, or
// tavBackgroundColorC in the Morlanda edition; it takes no taps), and on the band the
// button matrix "_buttonMatrix" with one preset button per option.
//
// Layout (R the row height, n options): the band is one row high for up to four options,
// else n / 4 rows (at most the chooser's height); the matrix is 1.5 band heights wide per
// column (n columns up to four, else four), so up to four options are 1.5 R x R each and
// five to seven share 6 R; on a chooser narrower than that the options share its width.
// A pressed option shows its icon in the selected colour.
//
// Built by onAwake (from its shell, kplGui3dTavEditModePro); laid out on Update and on
// size and screen changes; main thread only.
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "widgets/editing/kplIGui3dTavEditModeProController.h"

#include <memory>
#include <vector>

namespace engine {
class Component;
}

class kplIGui3dTavButtonMatrixProController;
class kplIGui3dButtonProController;
class kplIGui3dTavButtonPresetProController;

class kplGui3dTavEditModeProController final : public kplIGui3dTavEditModeProController {
public:
    kplGui3dTavEditModeProController();
    ~kplGui3dTavEditModeProController() override;
    kplGui3dTavEditModeProController(const kplGui3dTavEditModeProController&) = delete;
    kplGui3dTavEditModeProController& operator=(const kplGui3dTavEditModeProController&) = delete;

    void onAwake(engine::Component* behaviour);
    void onDestroy();

    kplIGui3dItem* item() const override { return m_base.item(); }
    kplIGui3dMeshText* text() const override { return m_base.text(); }
    float zHeight() const override { return m_base.zHeight() + m_zHeight; }
    void Update() override;

    void setOptions(const std::vector<IconModel>& icons) override;
    kplGui3dTavEditModeProEvent& onCloseCallback() override { return m_onCloseCallback; }
    void set_onCloseCallback(kplGui3dTavEditModeProEvent listener) override { m_onCloseCallback = std::move(listener); }

    // For the library's own code and tests.
    kplIGui3dTavButtonMatrixProController* buttonMatrix() const { return m_buttonMatrix.get(); }
    kplIGui3dButtonProController* buttonBackground() const { return m_buttonBackground.get(); }

private:
    void update_presentation();
    void setBlur();
    void on_option_look(kplIGui3dTavButtonPresetProController* sender, bool selected);
    void on_option_chosen(kplIGui3dTavButtonPresetProController* sender);
    const IconModel* icon_of(const kplIGui3dTavButtonPresetProController* sender) const;

    kplGui3dButtonProController m_base;
    kplControllerRef<kplIGui3dTavButtonMatrixProController> m_buttonMatrix;
    kplControllerRef<kplIGui3dButtonProController> m_buttonBackground;
    kplGui3dTavEditModeProEvent m_onCloseCallback;
    float m_zHeight = 0;
    // The icons of the last setOptions, shared with the option handlers.
    std::shared_ptr<const std::vector<IconModel>> m_icons;
};
