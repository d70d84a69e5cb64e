#include "toolkit/core/kplKeyboardManagerController.h"

#include "core/Console.h"
#include "engine/input/Input.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/core/kplSystem.h"

#include <exception>

std::string ToString(kplKeyboardManagerControllerEKeybordAction action) {
    using E = kplKeyboardManagerControllerEKeybordAction;
    switch (action) {
    case E::Init: return "Init";
    case E::Done: return "Done";
    case E::Cancel: return "Cancel";
    case E::Active: return "Active";
    case E::TextChange: return "TextChange";
    }
    return std::to_string(static_cast<int>(action));
}

void kplKeyboardManagerController::report_to_field(EKeybordAction action) {
    kplIGui3dTextProController* field = m_textController;
    if (!field) return;
    if (kplKeyboardManagerEvent* listener = field->onKeyboardCallback()) (*listener)(this, action, field);
}

void kplKeyboardManagerController::open_platform_keyboard() {
    engine::TouchScreenKeyboard::Options o;
    o.type = m_eType;
    o.autocorrection = m_autocorrection;
    o.multiline = m_multiLine;
    o.secure = m_secure;
    o.alert = m_alert;
    o.placeholder = m_textController->placeholderValue();
    m_keyboard = engine::TouchScreenKeyboard::Open(m_textController->textValue(), o);
}

void kplKeyboardManagerController::OpenKeyboard(kplIGui3dTextProController* textController, bool bForceReopen) {
    if (m_textController && m_textController != textController) report_to_field(EKeybordAction::Done);
    m_textController = textController;
    if (!m_textController) return;
    m_beginText = m_lastText = m_textController->textValue();
    if (!kpl::Stage::kplSystem::isTouch()) return;
    if (!m_keyboard) {
        open_platform_keyboard();
    } else if (!bForceReopen) {
        m_keyboard->set_text(m_textController->textValue());
    } else {
        m_keyboard->set_active(false);
        open_platform_keyboard();
        if (m_keyboard) m_keyboard->set_active(true);
    }
}

void kplKeyboardManagerController::Close(EKeybordAction action, bool bLostFocus) {
    if (m_textController) report_to_field(action);
    if (bLostFocus && m_keyboard) m_keyboard->set_active(false);
    m_keyboard.reset();
    m_textController = nullptr;
}

void kplKeyboardManagerController::CloseKeyboard(bool bLostFocus) { Close(EKeybordAction::Done, bLostFocus); }

void kplKeyboardManagerController::CloseKeyboardWithoutDone(bool bLostFocus) {
    Close(EKeybordAction::Cancel, bLostFocus);
}

void kplKeyboardManagerController::confirm(kplIGui3dTextProController* field) {
    // The listener closes the edit, so the field hears its Done while the flag is up.
    struct Flag {
        bool& on;
        explicit Flag(bool& f) : on(f) { on = true; }
        ~Flag() { on = false; }
    } flag(m_confirming);
    m_onKeyboardCallback(this, EKeybordAction::Done, field);
}

void kplKeyboardManagerController::onUpdate() {
    if (!m_textController) return;
    try {
        Update();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("Error on keyboardManager --> ") + e.what());
    }
}

void kplKeyboardManagerController::Update() {
    using engine::Input;
    using engine::KeyCode;
    kplIGui3dTextProController* field = m_textController;

    // Without an on-screen keyboard (none on this platform) the keys typed edit the field.
    if (kpl::Stage::kplSystem::isTouch() && m_keyboard) {
        auto keyboard = m_keyboard;
        if (keyboard->wasCanceled()) {
            field->set_textValue(keyboard->text());
            kpl::Console::WriteLine("_keyboard.wasCanceled");
            m_keyboard.reset();
            field->set_textValue(m_beginText);
            field->Update();
            report_to_field(EKeybordAction::Cancel);
            m_onKeyboardCallback(this, EKeybordAction::Cancel, field);
        } else if (keyboard->done()) {
            kpl::Console::WriteLine("_keyboard.done");
            field->set_textValue(keyboard->text());
            m_keyboard.reset();
            confirm(field);
        } else if (keyboard->active()) {
            const std::string text = keyboard->text();
            // The event only: what the user types (user names, hosts, codes) never goes to the log.
            if (text != field->textValue()) kpl::Console::WriteLine("_keyboard.active");
            field->set_textValue(text);
        } else {
            field->set_textValue(keyboard->text());
            m_keyboard.reset();
        }
    } else {
        const std::string& typed = Input::inputString();
        const bool arrowOrTab = Input::GetKey(KeyCode::UpArrow) || Input::GetKey(KeyCode::DownArrow) ||
                                Input::GetKey(KeyCode::RightArrow) || Input::GetKey(KeyCode::LeftArrow) ||
                                Input::GetKey(KeyCode::Tab);
        if (Input::GetKey(KeyCode::Escape)) {
            field->set_textValue(m_beginText);
            field->Update();
            report_to_field(EKeybordAction::Cancel);
            m_onKeyboardCallback(this, EKeybordAction::Cancel, field);
        } else if (Input::GetKey(KeyCode::Return) || Input::GetKey(KeyCode::KeypadEnter)) {
            confirm(field);
        } else if (!typed.empty() && !arrowOrTab) {
            if (Input::GetKey(KeyCode::Delete) || Input::GetKey(KeyCode::Backspace)) {
                const std::string text = field->textValue();
                if (!text.empty()) field->set_textValue(kpl::Stage::RemoveLastCodePoint(text));
            } else {
                const std::string add = kpl::Stage::TypedCharactersWithoutBackspace(typed);
                if (!add.empty()) field->set_textValue(field->textValue() + add);
            }
        }
    }

    // Text-change step (the listeners above may have closed the edit).
    field = m_textController;
    if (field && field->textValue() != m_lastText) {
        field->Update();
        report_to_field(EKeybordAction::TextChange);
        if (m_textController) m_lastText = m_textController->textValue();
    }
}
