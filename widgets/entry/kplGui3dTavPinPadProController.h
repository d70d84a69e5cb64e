#pragma once
// kplGui3dTavPinPadProController: the scene's PIN pad (see
// kplIGui3dTavPinPadProController), on the keypad body the app's PIN keypad shares
// (kplGui3dTavPinKeypadBody, Style::Scene): PinDigit indicators sharing the middle half
// of a band of 2 R at the top (cells W / (2 PinDigit) wide, the ones past PinDigit
// switched off), the key matrix (W - R) x (H - 2 R) below it.
//
// Built by onAwake (from its shell, kplGui3dTavPinPadPro); laid out on Update, on size
// and screen changes and when PinDigit takes a new value; main thread only.
#include "widgets/entry/kplGui3dTavPinKeypadBody.h"
#include "widgets/entry/kplIGui3dTavPinPadProController.h"

#include <string>
#include <string_view>

namespace engine {
class Component;
}

class kplGui3dTavPinPadProController final : public kplIGui3dTavPinPadProController {
public:
    kplGui3dTavPinPadProController();
    ~kplGui3dTavPinPadProController() override;

    void onAwake(engine::Component* behaviour);
    void onDestroy();

    kplIGui3dItem* item() const override { return m_body.base().item(); }
    kplIGui3dMeshText* text() const override { return m_body.base().text(); }
    float zHeight() const override { return m_zHeight; }
    void Update() override { m_body.Layout(); }

    kplGui3dTavPinPadProEvent& onSavePressed() override { return m_onSavePressed; }
    kplGui3dTavPinPadProEvent& onDeletePressed() override { return m_onDeletePressed; }
    kplGui3dTavPinPadProEvent& onClose() override { return m_onClose; }
    kplGui3dTavPinPadProEvent& onCorrectInsertPin() override { return m_onCorrectInsertPin; }
    int PinDigit() const override { return m_body.digits(); }
    void set_PinDigit(int digits) override;
    bool autoHide() const override { return m_body.autoHide(); }
    void set_autoHide(bool value) override { m_body.set_autoHide(value); }
    std::string getPin() const override { return m_body.typed(); }
    void setPin(std::string_view stored) override;

    // The pad's parts, for the library's own code and tests.
    kplGui3dTavPinKeypadBody& body() { return m_body; }

private:
    void on_saved();

    kplGui3dTavPinKeypadBody m_body;
    kplGui3dTavPinPadProEvent m_onSavePressed;
    kplGui3dTavPinPadProEvent m_onDeletePressed;
    kplGui3dTavPinPadProEvent m_onCorrectInsertPin;
    kplGui3dTavPinPadProEvent m_onClose;
    std::string m_userPin;
    float m_zHeight = 0;
};
