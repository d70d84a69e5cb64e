#pragma once
// kplGui3dTextController: the classic single-line text field. The item (classic
// background colour) carries the text mesh (0.01 in front, middle-left, the classic
// text style from its creator), which shows the text or, while it is empty, the
// placeholder. The owner sets the text, placeholder and the editable and password flags
// on the text mesh and the keyboard options here, and calls Update.
//
// A click on an editable field makes it `currentCursorTextObject`, opens the on-screen
// keyboard through kpl::Stage::kplSystem (its text, placeholder, layout, secure = the
// password flag, alert, single line, auto-correction), shows the shared cursor after
// its text and raises onEditBeginCallback. The keyboard's reports: Active writes the
// text, moves the cursor and raises onEditChangeCallback; Done (and DoneWithoutConfirm)
// writes the text, hides the cursor and raises onEditEndCallback; Cancel does the same
// with onEditCancelCallback, keeping the text typed so far; any other report changes
// nothing. A press that ends away from the field or goes to another object closes the
// keyboard (which reports Cancel to the field it was open for) and hides the cursor. A
// click on a field that is not editable does nothing at all.
//
// The cursor: one classic background "text_cursor" under the classic parent shared by
// every field (made by the shared resources, or by the first field), taking no taps.
// Shown for a field it takes the field's layer and text colour; it stands two screen
// pixels after the shown text (one space width further per trailing space) or at the
// text mesh's place when the text is empty: a line two screen pixels wide, as tall as an
// "I" of the text and two pixels more, centred on that "I" (no taller than the field).
// While it is shown, any field's Update moves it to that field's text end. While the
// keyboard is open the shell blinks it (co_update_cursor: the
// alpha 3 per second down to 0 and up to 1 again, the direction kept per field).
//
// Built by onAwake (from its shell, kplGui3dText); main thread only.
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "toolkit/classic/kplIGui3dTextController.h"
#include "toolkit/core/kplSystem.h"

#include <memory>
#include <string>

namespace engine {
class Component;
}

class kplGui3dItem;
class kplGui3dMeshText;
class kplIGui3dBackgroundController;

class kplGui3dTextController final : public kplIGui3dTextController {
public:
    kplGui3dTextController();
    ~kplGui3dTextController() override;
    kplGui3dTextController(const kplGui3dTextController&) = delete;
    kplGui3dTextController& operator=(const kplGui3dTextController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Terminates the text mesh and the item. A field that goes while it is being
    // edited closes the keyboard first, without a word to its own handlers.
    void onDestroy();

    engine::TouchScreenKeyboardType keyboadType() const override { return m_keyboadType; }
    void set_keyboadType(engine::TouchScreenKeyboardType value) override { m_keyboadType = value; }
    bool keyboadSecure() const override;
    void set_keyboadSecure(bool value) override;
    bool keyboadAlert() const override { return m_keyboadAlert; }
    void set_keyboadAlert(bool value) override { m_keyboadAlert = value; }
    bool keyboadAutoCorrection() const override { return m_keyboadAutoCorrection; }
    void set_keyboadAutoCorrection(bool value) override { m_keyboadAutoCorrection = value; }
    kplTextOnEditBeginCallback& onEditBeginCallback() override { return m_onEditBeginCallback; }
    kplTextOnEditChangeCallback& onEditChangeCallback() override { return m_onEditChangeCallback; }
    kplTextOnEditEndCallback& onEditEndCallback() override { return m_onEditEndCallback; }
    kplTextOnEditCancelCallback& onEditCancelCallback() override { return m_onEditCancelCallback; }

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return 0; }
    // Layout (the text mesh fills the field), then the cursor placement.
    void Update() override;

    // The field clicked for editing last (none once it is gone).
    static kplIGui3dTextController* currentCursorTextObject();
    // The shared cursor, none before a field or the shared resources made it.
    static kplIGui3dBackgroundController* cursor();

    // The field's keyboard handler: what the open keyboard reports.
    void OnKeyboard(kpl::Stage::kplSystem::EKeybordAction eAction, const std::string& strText);
    // The blink of the shared cursor, run by the shell until it is stopped.
    engine::Routine co_update_cursor(float speed);
    // True while the cursor fades out.
    bool swap() const { return m_bSwap; }

private:
    void layout();
    void begin_edit();
    void close_keyboard();
    void cursor_show();
    static void cursor_hide();
    void cursor_placement();

    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    engine::TouchScreenKeyboardType m_keyboadType = engine::TouchScreenKeyboardType::Default;
    bool m_keyboadAlert = false;
    bool m_keyboadAutoCorrection = false;
    kplTextOnEditBeginCallback m_onEditBeginCallback;
    kplTextOnEditChangeCallback m_onEditChangeCallback;
    kplTextOnEditEndCallback m_onEditEndCallback;
    kplTextOnEditCancelCallback m_onEditCancelCallback;
    bool m_bSwap = false;
    // the keyboard request this field opened is still pending
    bool m_editing = false;
    // what the keyboard handler holds, so a report after the field went reaches nothing
    std::shared_ptr<kplGui3dTextController*> m_self;
};
