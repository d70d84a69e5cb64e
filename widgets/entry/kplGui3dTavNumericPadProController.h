#pragma once
// kplGui3dTavNumericPadProController: the numeric pad (see
// kplIGui3dTavNumericPadProController). A composed panel button is the pad's item: the
// full-screen background, whose tap closes the pad. On it, centred with a ninth of the
// width free on the sides: the text field (two ninths of the height, one ninth below
// the top), the key matrix (four ninths: "7 8 9 / 4 5 6 / 1 2 3 / S 0 C", S the culture's
// decimal separator), and a bottom row of the minus button (a third) and the save key
// (the rest); a one-pixel border frames the block.
//
// Typing: the first key press after creation or SetText clears the text. A digit or S
// is taken only when the text then still reads as a decimal of the number style
// (platform::Decimal: at most 96 bits of mantissa and 28 fractional digits), and the
// text becomes that decimal in plain form with the scale as typed ("0" then "5" gives
// "5", "1.50" stays), a minus kept on a negative zero; S after a complete number adds
// the separator ("1" gives "1."), "0" after "0." is appended as typed; anything else
// leaves the text. "C" removes the last character. The minus button removes the minus
// signs at both ends of the text, or puts one in front.
//
// Background: with effects on and withBlur, the blurred capture of the screen behind in
// white (on the layer the capture leaves out) when the GUI system has one, plain white
// when not; otherwise black at alpha 0.8.
//
// Built by onAwake (from its shell, kplGui3dTavNumericPadPro); laid out on Update, on
// size and screen changes and when withBlur is written; main thread only.
#include "engine/Handle.h"
#include "platform/Culture.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/panels/kplGui3dButtonPresetProEvent.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "widgets/entry/kplIGui3dTavNumericPadProController.h"

#include <memory>
#include <string>

namespace engine {
class Component;
}

class kplGui3dMeshBorder;
class kplIGui3dButtonProController;
class kplIGui3dTavButtonMatrixProController;
class kplIGui3dTavButtonPresetProController;
class kplIGui3dTextProController;

class kplGui3dTavNumericPadProController final : public kplIGui3dTavNumericPadProController {
public:
    kplGui3dTavNumericPadProController();
    ~kplGui3dTavNumericPadProController() override;
    kplGui3dTavNumericPadProController(const kplGui3dTavNumericPadProController&) = delete;
    kplGui3dTavNumericPadProController& operator=(const kplGui3dTavNumericPadProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Ends the border and the base button; harmless twice.
    void onDestroy();

    kplIGui3dItem* item() const override { return m_base.item(); }
    kplIGui3dMeshText* text() const override { return m_base.text(); }
    float zHeight() const override { return m_base.zHeight() + m_zHeight; }
    void Update() override;

    kplGui3dTavNumericPadProEvent& onCloseNumericPad() override { return m_onCloseNumericPad; }
    kplGui3dTavNumericPadProEvent& onSaveNumericPad() override { return m_onSaveNumericPad; }
    double GetValue(bool& correctValue) const override;
    void SetText(double value) override;
    bool withBlur() const override { return m_withBlur; }
    void set_withBlur(bool value) override;

    // For the library's own code and tests.
    const platform::Culture& culture() const { return *m_cultureInfo; }
    std::string textValue() const;
    kplIGui3dTavButtonMatrixProController* numPad() const { return m_numPad.get(); }
    kplIGui3dTextProController* textField() const { return m_textValue.get(); }
    kplIGui3dButtonProController* saveButton() const { return m_saveButton.get(); }
    kplIGui3dButtonProController* minusButton() const { return m_minusButton.get(); }
    kplGui3dMeshBorder* border() const { return m_border.get(); }
    // A key of the matrix pressed or the minus button tapped (the handlers of their
    // clicks).
    void onKey(const std::string& key);
    void onMinus();

private:
    void update_presentation();
    void set_background();
    void set_text(const std::string& text);
    void on_key_look(kplIGui3dTavButtonPresetProController* key, kplGui3dTavButtonPresetProControllerEGfxState state);
    void move_to_layer(int layer);
    void set_transparency(float t);

    kplGui3dButtonProController m_base;
    kplControllerRef<kplIGui3dTavButtonMatrixProController> m_numPad;
    kplControllerRef<kplIGui3dTextProController> m_textValue;
    kplControllerRef<kplIGui3dButtonProController> m_saveButton;
    kplControllerRef<kplIGui3dButtonProController> m_minusButton;
    std::unique_ptr<kplGui3dMeshBorder> m_border;
    const platform::Culture* m_cultureInfo = nullptr;
    bool firstClick = true;
    float m_zHeight = 0;
    bool m_withBlur = true;
    kplGui3dTavNumericPadProEvent m_onCloseNumericPad;
    kplGui3dTavNumericPadProEvent m_onSaveNumericPad;
};
