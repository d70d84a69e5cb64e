#pragma once
// kplGui3dTavPinButtonMatrixProController: the app's four-digit PIN keypad (see
// kplIGui3dTavPinButtonMatrixProController), on the keypad body the scene's PIN pad
// shares (kplGui3dTavPinKeypadBody, Style::App): four indicators R x R centred in a band
// of 2 R at the top, the key matrix (W - R) x (H - 2 R) below it, R / 2 from each side.
//
// Save with four digits raises onSavePressed and then, once setPin gave the stored form,
// onCorrectInsertPin when vnPinStore accepts the typed digits: the salted form, or the
// older MD5 form, which the store rewrites in the salted form at this first correct
// entry. Nothing of the digits, a digest or the stored form is logged.
//
// Built by onAwake (from its shell, kplGui3dTavPinButtonMatrixPro); laid out on Update,
// on size and screen changes; main thread only.
#include "widgets/entry/kplGui3dTavPinKeypadBody.h"
#include "widgets/entry/kplIGui3dTavPinButtonMatrixProController.h"

#include <string>
#include <string_view>

namespace engine {
class Component;
}

class kplGui3dTavPinButtonMatrixProController final : public kplIGui3dTavPinButtonMatrixProController {
public:
    kplGui3dTavPinButtonMatrixProController();
    ~kplGui3dTavPinButtonMatrixProController() override;

    void onAwake(engine::Component* behaviour);
    void onDestroy();

    kplIGui3dItem* item() const override { return m_body.base().item(); }
    kplIGui3dMeshText* text() const override { return m_body.base().text(); }
    float zHeight() const override { return m_zHeight; }
    void Update() override { m_body.Layout(); }

    kplGui3dTavPinButtonMatrixProEvent& onCorrectInsertPin() override { return m_onCorrectInsertPin; }
    kplGui3dTavPinButtonMatrixProEvent& onClose() override { return m_onClose; }
    kplGui3dTavPinButtonMatrixProEvent& onDeletePressed() override { return m_onDeletePressed; }
    kplGui3dTavPinButtonMatrixProEvent& onSavePressed() override { return m_onSavePressed; }
    std::string getPin() const override { return m_body.typed(); }
    void setPin(std::string_view stored) override;
    bool autoHide() const override { return m_body.autoHide(); }
    void set_autoHide(bool value) override { m_body.set_autoHide(value); }

    // The keypad's parts, for the library's own code and tests.
    kplGui3dTavPinKeypadBody& body() { return m_body; }

private:
    void on_saved();
    bool check();

    kplGui3dTavPinKeypadBody m_body;
    kplGui3dTavPinButtonMatrixProEvent m_onSavePressed;
    kplGui3dTavPinButtonMatrixProEvent m_onDeletePressed;
    kplGui3dTavPinButtonMatrixProEvent m_onCorrectInsertPin;
    kplGui3dTavPinButtonMatrixProEvent m_onClose;
    std::string m_userPin;
    bool m_hasUserPin = false;
    float m_zHeight = 0;
};
