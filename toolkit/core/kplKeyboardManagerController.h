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

    bool secure() const override { return _secure; }
    void set_secure(bool v) override { _secure = v; }
    bool alert() const override { return _alert; }
    void set_alert(bool v) override { _alert = v; }
    bool multiLine() const override { return _multiLine; }
    void set_multiLine(bool v) override { _multiLine = v; }
    bool autocorrection() const override { return _autocorrection; }
    void set_autocorrection(bool v) override { _autocorrection = v; }
    engine::TouchScreenKeyboardType eType() const override { return _eType; }
    void set_eType(engine::TouchScreenKeyboardType t) override { _eType = t; }
    kplKeyboardManagerEvent& onKeyboardCallback() override { return _onKeyboardCallback; }

    void OpenKeyboard(kplIGui3dTextProController* textController, bool bForceReopen) override;
    void CloseKeyboard(bool bLostFocus) override;
    void CloseKeyboardWithoutDone(bool bLostFocus) override;

    // The field being edited, or none.
    kplIGui3dTextProController* textController() const { return _textController; }
    bool hasKeyboard() const { return static_cast<bool>(_keyboard); }

    void onAwake(engine::Component* behaviour) { _behaviour = behaviour; }
    void onUpdate();
    void onDestroy() {}

private:
    void Update();
    void OpenPlatformKeyboard();
    void ReportToField(EKeybordAction action);
    void Close(EKeybordAction action, bool bLostFocus);

    engine::Handle<engine::Component> _behaviour;
    std::shared_ptr<engine::TouchScreenKeyboard> _keyboard;
    engine::TouchScreenKeyboardType _eType = engine::TouchScreenKeyboardType::Default;
    bool _secure = false;
    bool _alert = false;
    bool _multiLine = false;
    bool _autocorrection = false;
    std::string _beginText;
    std::string _lastText;
    kplIGui3dTextProController* _textController = nullptr;
    kplKeyboardManagerEvent _onKeyboardCallback;
};
