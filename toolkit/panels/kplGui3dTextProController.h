#pragma once
// kplGui3dTextProController: the one-line text field of the panels: an item (its
// rectangle in the skin's background colour) with a centred label that shows the text
// or, while the text is empty, the placeholder in the text colour at 60 % alpha.
// The field stores its text, placeholder, colours and its editable and password flags in
// the label; setting them shows nothing until Update.
//
// Editing (only an editable field): a tap opens the keyboard through the GUI system
// (System::ShowKeyboard, which ends the edit of another field first); the keyboard
// manager writes what the user types into the field, runs its Update and reports Done,
// Cancel and text changes through the field's keyboard event. The shared caret
// (System::sharedCursor) then blinks just after the end of the text, on the field's
// layer, until the edit ends with Done or Cancel. On a desktop a long press replaces
// the text with the clipboard's.
//
// The caret belongs to the field being edited (the keyboard manager's current field):
// only that field shows, places, stops or hides it. Laying out, building, moving to a
// layer, deactivating or destroying any other field leaves it where it is. Destroying the
// field being edited ends the edit (its handlers hear nothing more) and hides the caret.
//
// Caret placement: two pixels of the main GUI camera wide, as high as an "I" plus two
// pixels (at most 0.8 of a field lower than that), its vertical centre on the text's,
// just after the last character shown (a space width further for each trailing space of
// a plain text), at the label's anchor on an empty field; at world depth -99.
//
// Built by onAwake (from its shell, kplGui3dTextPro); main thread only.
#include "engine/Handle.h"
#include "engine/Vector3.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dTavCursorProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"

#include <memory>
#include <string>

namespace engine {
class Component;
class SceneObject;
} // namespace engine

class kplGui3dItem;
class kplGui3dMeshText;

class kplGui3dTextProController final : public kplIGui3dTextProController {
public:
    // The alpha of the placeholder against the text colour's.
    static constexpr float kPlaceholderAlpha = 0.5f;
    // How far, in pixels, the caret's centre stands after the text's last ink: the caret
    // is two pixels wide, so one pixel stays free between them.
    static constexpr float kCaretGap = 2.0f;

    kplGui3dTextProController();
    ~kplGui3dTextProController() override;
    kplGui3dTextProController(const kplGui3dTextProController&) = delete;
    kplGui3dTextProController& operator=(const kplGui3dTextProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Drops every keyboard handler, ends this field's edit, terminates label and item.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    engine::Color backgroundColor() const override;
    void set_backgroundColor(const engine::Color& color) override;
    engine::Color textColor() const override;
    void set_textColor(const engine::Color& color) override;
    std::string textValue() const override;
    void set_textValue(const std::string& text) override;
    engine::Color placeholderColor() const override;
    void set_placeholderColor(const engine::Color& color) override;
    std::string placeholderValue() const override;
    void set_placeholderValue(const std::string& text) override;
    bool editable() const override;
    void set_editable(bool editable) override;
    // Acts only while this field is being edited.
    void ShowCursor(bool show) override;
    kplKeyboardManagerEvent* onKeyboardCallback() override { return &m_onKeyboardCallback; }

    // True while the keyboard manager edits this field.
    bool isEdited() const;

private:
    void update_presentation();
    void update_cursor();
    // The shared caret while this field is being edited, else none.
    kplIGui3dTavCursorProController* own_cursor() const;
    void take_cursor(kplIGui3dTavCursorProController& cursor);

    void onClicked();
    void onLongDown();
    void onKeyboard(kplKeyboardManagerControllerEKeybordAction eAction);

    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    float m_zHeight = 0;
    kplKeyboardManagerEvent m_onKeyboardCallback;
    kplControllerRef<kplIGui3dTavCursorProController> m_cursor;
};
