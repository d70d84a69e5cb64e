#pragma once
// kplKeyboardManagerController: edits one text field at a time. On touch devices it opens
// the platform's on-screen keyboard for the field; on desktops it collects the typed
// keys. It copies the text into the field while the user types, restores the field's
// text when editing is cancelled, and reports done, cancel and text changes to the
// field's listener and to its own. The typed text is never written to the log.
#include "engine/Handle.h"
#include "toolkit/core/kplIKeyboardManagerController.h"

#include <memory>

namespace engine {
class Component;
}

class kplKeyboardManagerController final : public kplIKeyboardManagerController {
public:
    using EKeybordAction = kplKeyboardManagerControllerEKeybordAction;

    bool secure() const override { return m_secure; }
    void set_secure(bool v) override { m_secure = v; }
    bool alert() const override { return m_alert; }
    void set_alert(bool v) override { m_alert = v; }
    bool multiLine() const override { return m_multiLine; }
    void set_multiLine(bool v) override { m_multiLine = v; }
    bool autocorrection() const override { return m_autocorrection; }
    void set_autocorrection(bool v) override { m_autocorrection = v; }
    engine::TouchScreenKeyboardType eType() const override { return m_eType; }
    void set_eType(engine::TouchScreenKeyboardType t) override { m_eType = t; }
    kplKeyboardManagerEvent& onKeyboardCallback() override { return m_onKeyboardCallback; }

    void OpenKeyboard(kplIGui3dTextProController* textController, bool bForceReopen) override;
    void CloseKeyboard(bool bLostFocus) override;
    void CloseKeyboardWithoutDone(bool bLostFocus) override;

    kplIGui3dTextProController* textController() const override { return m_textController; }
    bool confirming() const override { return m_confirming; }
    bool hasKeyboard() const { return static_cast<bool>(m_keyboard); }

    void onAwake(engine::Component* behaviour) { m_behaviour = behaviour; }
    void onUpdate();
    void onDestroy() {}

private:
    void Update();
    void open_platform_keyboard();
    void report_to_field(EKeybordAction action);
    void Close(EKeybordAction action, bool bLostFocus);
    // Raises m_onKeyboardCallback with Done for the user's confirm key.
    void confirm(kplIGui3dTextProController* field);

    engine::Handle<engine::Component> m_behaviour;
    std::shared_ptr<engine::TouchScreenKeyboard> m_keyboard;
    engine::TouchScreenKeyboardType m_eType = engine::TouchScreenKeyboardType::Default;
    bool m_secure = false;
    bool m_alert = false;
    bool m_multiLine = false;
    bool m_autocorrection = false;
    std::string m_beginText;
    std::string m_lastText;
    kplIGui3dTextProController* m_textController = nullptr;
    kplKeyboardManagerEvent m_onKeyboardCallback;
    bool m_confirming = false;
};
