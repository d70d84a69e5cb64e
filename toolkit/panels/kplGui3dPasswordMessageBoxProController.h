#pragma once
// kplGui3dPasswordMessageBoxProController: the password box of the panels. Its body is a
// panel button on the shell's own object whose look never changes (the backdrop over
// the whole area it is given); centred on it lie the frame ("_message", a button showing
// the skin's tavBackgroundTexture in tavBackgroundColorC, W / 1.1 wide and two row
// heights high, the pattern repeating once per row height), a white line border
// ("_border") round the frame and, 0.004 in front of the frame and as large, the
// password field ("_input": an editable Pro text field showing one password character
// per character typed, placeholder "Password", keyboard opened in secure mode).
//
// Backdrop: with the app's effects on, the GUI system's blurred picture (the body moves
// to the no-blur layer) when there is a blur camera, else the body's own picture, both
// untinted; with effects off black at alpha 210 without a picture. The choice is made
// at every layout.
//
// onConfirmPassword: the field's keyboard reports Done or Cancel (a cancelled edit, with
// the text it began with, too), or the backdrop is tapped. The box keeps the typed text
// until its owner destroys it. A layer change is written to the engine's log with the
// layer's number only; the typed text never is.
//
// Built by onAwake (from its shell, kplGui3dPasswordMessageBoxPro); main thread only.
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dLineBorderProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplIGui3dPasswordMessageBoxProController.h"

namespace engine {
class Component;
}

class kplGui3dPasswordMessageBoxProController final : public kplIGui3dPasswordMessageBoxProController {
public:
    kplGui3dPasswordMessageBoxProController();
    ~kplGui3dPasswordMessageBoxProController() override;
    kplGui3dPasswordMessageBoxProController(const kplGui3dPasswordMessageBoxProController&) = delete;
    kplGui3dPasswordMessageBoxProController& operator=(const kplGui3dPasswordMessageBoxProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // The body button's onDestroy; the frame, field and border go with the body's object.
    void onDestroy() { m_base.onDestroy(); }

    kplIGui3dItem* item() const override { return m_base.item(); }
    kplIGui3dMeshText* text() const override { return m_base.text(); }
    float zHeight() const override { return m_base.zHeight() + m_zHeight; }
    // The body button's own Update, then the layout.
    void Update() override;

    std::string GetValue() const override;
    kplGui3dPasswordMessageBoxProEvent& onConfirmPassword() override { return m_onConfirmPassword; }

    kplIGui3dButtonProController* frame() const { return m_message.get(); }
    kplIGui3dTextProController* input() const { return m_input.get(); }
    kplIGui3dLineBorderProController* border() const { return m_border.get(); }

private:
    void update_presentation();
    void confirm();

    kplGui3dButtonProController m_base;
    kplControllerRef<kplIGui3dButtonProController> m_message;
    kplControllerRef<kplIGui3dTextProController> m_input;
    kplControllerRef<kplIGui3dLineBorderProController> m_border;
    float m_zHeight = 0;
    kplGui3dPasswordMessageBoxProEvent m_onConfirmPassword;
};
