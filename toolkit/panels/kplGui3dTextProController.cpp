/*
 * Builds a text field from an item and a label and places the caret that it shares with other
 * fields. onAwake wires the item's hooks, its pointer callbacks and the field's keyboard event;
 * after that a tap goes through the GUI system to the keyboard manager, whose reports come back to
 * onKeyboard, and a layout ends by placing the caret again. The caret is shared state, so the code
 * here reaches it through own_cursor, which yields it only while the keyboard manager names this
 * field. The label and item exist only after onAwake had a scene object, hence the null tests
 * throughout.
 */
#include "toolkit/panels/kplGui3dTextProController.h"

#include "engine/Component.h"
#include "engine/Device.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

using Action = kplKeyboardManagerControllerEKeybordAction;
using SD = kplSelectionManager::SelectionDataPtr;
using engine::Vector3;

namespace {

kplIKeyboardManagerController* KeyboardManager() { return kpl::Stage::Gui::System::fields().m_keboardManager.get(); }

// The spaces (U+0020) the text ends with.
std::size_t TrailingSpaces(const std::string& text) {
    // "ab  " has size 4 and its last other character at index 1, so 4 - 1 - 1 = 2 trailing spaces.
    // A text of spaces alone finds no such character and counts whole.
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string::npos ? text.size() : text.size() - last - 1;
}

} // namespace

kplGui3dTextProController::kplGui3dTextProController() = default;
kplGui3dTextProController::~kplGui3dTextProController() = default;

void kplGui3dTextProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;

    // The item gets the address of the m_textItem pointer, because the label itself is made
    // further down. The hooks can therefore meet a null label, which update_presentation tests
    // for. They hold `this`, so the controller must stay at its address while the item lives.
    m_baseItem = kplGui3dPanelParts::CreateItem(*obj, this,
                                                {.label = &m_textItem,
                                                 .layout = [this] { update_presentation(); },
                                                 .layer =
                                                     [this](int layer) {
                                                         // the caret follows the field it marks, onto a pop-up layer
                                                         // for instance
                                                         if (kplIGui3dTavCursorProController* cursor = own_cursor())
                                                             kplGui3dPanelParts::MoveToLayer(cursor->item(), layer);
                                                     }});

    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dMesh* mesh = m_baseItem->mesh()) {
        if (skin) mesh->set_color(skin->backgroundColor());
        mesh->set_texture(nullptr);
    }

    // a field that goes while it is edited leaves the caret where it is, no longer blinking
    m_baseItem->onWillbeDeactivatedCallback() += [this](kplIGui3dItem*) {
        if (kplIGui3dTavCursorProController* cursor = own_cursor()) cursor->Stop();
    };

    // set up when the item's pointer callbacks are made: most fields of a page are never
    // touched
    m_baseItem->set_selectionSetUp(
        [](void* owner, kplSelectionCallbacks& callbacks) {
            // The set-up function captures nothing and reaches the field through the owner pointer
            // passed along with it.
            auto* self = static_cast<kplGui3dTextProController*>(owner);
            callbacks.set_enableLongDown(true);
            callbacks.onLongDownCallback().Set([self](const SD&) { self->onLongDown(); });
            callbacks.onClickedCallback() += [self](const SD&) { self->onClicked(); };
        },
        this);

    m_textItem = kplGui3dPanelParts::CreateLabel(*obj, "", -0.001f);
    m_textItem->set_overflow(false);
    // A new field ignores taps and long presses until its owner calls set_editable(true).
    m_textItem->set_editable(false);
    // Without a skin the label keeps its own colours.
    if (skin) {
        m_textItem->set_color(skin->textColor());
        // The placeholder is the text colour at half its alpha: halving every channel, alpha
        // included, dims it twice and leaves about 2:1 against a dark field.
        engine::Color placeholder = skin->textColor();
        placeholder.a *= kPlaceholderAlpha;
        m_textItem->set_colorPlaceholder(placeholder);
    }

    m_cursor = kpl::Stage::Gui::System::fields().m_sharedCursor;

    // The field listens to its own event, so clearing the event also cuts off onKeyboard.
    m_onKeyboardCallback +=
        [this](kplIKeyboardManagerController*, Action a, kplIGui3dTextProController*) { onKeyboard(a); };
    m_zHeight = -0.001f;
}

void kplGui3dTextProController::onDestroy() {
    // Must come before the keyboard is closed, or the closing could still call handlers of a field
    // that is going away, its own included.
    m_onKeyboardCallback.Clear();
    // The caret is fetched once, before the close: afterwards the manager may no longer name this
    // field and own_cursor would give null, leaving the caret on screen.
    if (kplIGui3dTavCursorProController* cursor = own_cursor()) {
        // The keyboard manager must not keep a field that goes: the edit ends here,
        // without a word to the handlers dropped above.
        if (kplIKeyboardManagerController* keyboard = KeyboardManager()) keyboard->CloseKeyboard(true);
        kpl::Stage::Gui::System::HideKeyboard();
        if (kplIGui3dItem* item = cursor->item()) item->set_isActive(false);
        cursor->Stop();
    }
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dTextProController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dTextProController::text() const { return m_textItem.get(); }

// ---- properties

engine::Color kplGui3dTextProController::backgroundColor() const {
    // Without an item or a mesh the colour reads as transparent black, as the other colour getters
    // do without a label.
    kplIGui3dMesh* mesh = m_baseItem ? m_baseItem->mesh() : nullptr;
    return mesh ? mesh->color() : engine::Color{0, 0, 0, 0};
}

void kplGui3dTextProController::set_backgroundColor(const engine::Color& color) {
    if (kplIGui3dMesh* mesh = m_baseItem ? m_baseItem->mesh() : nullptr) mesh->set_color(color);
}

engine::Color kplGui3dTextProController::textColor() const {
    return m_textItem ? m_textItem->color() : engine::Color{0, 0, 0, 0};
}

void kplGui3dTextProController::set_textColor(const engine::Color& color) {
    if (m_textItem) m_textItem->set_color(color);
}

std::string kplGui3dTextProController::textValue() const { return m_textItem ? m_textItem->text() : std::string(); }

void kplGui3dTextProController::set_textValue(const std::string& text) {
    if (m_textItem) m_textItem->set_text(text);
}

engine::Color kplGui3dTextProController::placeholderColor() const {
    return m_textItem ? m_textItem->colorPlaceholder() : engine::Color{0, 0, 0, 0};
}

void kplGui3dTextProController::set_placeholderColor(const engine::Color& color) {
    if (m_textItem) m_textItem->set_colorPlaceholder(color);
}

std::string kplGui3dTextProController::placeholderValue() const {
    return m_textItem ? m_textItem->textPlaceholder() : std::string();
}

void kplGui3dTextProController::set_placeholderValue(const std::string& text) {
    if (m_textItem) m_textItem->set_textPlaceholder(text);
}

bool kplGui3dTextProController::editable() const { return m_textItem && m_textItem->editable(); }

void kplGui3dTextProController::set_editable(bool editable) {
    if (m_textItem) m_textItem->set_editable(editable);
}

// ---- the caret

bool kplGui3dTextProController::isEdited() const {
    const kplIKeyboardManagerController* keyboard = KeyboardManager();
    // The cast makes both sides pointers to the same interface before they are compared.
    return keyboard && keyboard->textController() == static_cast<const kplIGui3dTextProController*>(this);
}

// The gate for every use of the caret here: null when the caret is gone or another field, or none,
// is being edited. Ask again after any call that can change the edited field instead of keeping
// the pointer.
kplIGui3dTavCursorProController* kplGui3dTextProController::own_cursor() const {
    kplIGui3dTavCursorProController* cursor = m_cursor.get();
    return cursor && isEdited() ? cursor : nullptr;
}

// Expects the caret that own_cursor returned. The layer comes first so that the caret starts
// blinking where this field is drawn.
void kplGui3dTextProController::take_cursor(kplIGui3dTavCursorProController& cursor) {
    if (m_baseItem) kplGui3dPanelParts::MoveToLayer(cursor.item(), m_baseItem->layer());
    cursor.Start();
    update_cursor();
}

void kplGui3dTextProController::ShowCursor(bool show) {
    kplIGui3dTavCursorProController* cursor = own_cursor();
    if (!cursor) return;
    if (show) {
        take_cursor(*cursor);
    } else {
        cursor->Stop();
        if (kplIGui3dItem* item = cursor->item()) item->set_isActive(false);
    }
}

void kplGui3dTextProController::update_cursor() {
    kplIGui3dTavCursorProController* cursor = own_cursor();
    kplIGui3dItem* caret = cursor ? cursor->item() : nullptr;
    if (!caret || !m_baseItem || !m_textItem) return;
    const kplIGui3dOrthogonalCameraProController* main = kpl::Stage::Gui::System::mainCamera();
    // Without a main camera a pixel counts as 0, which leaves the caret no width.
    const float pixel = main ? main->pixelSize().x : 0.0f;

    // the text's box as shown; an empty field measures an "I" at its place
    const std::string value = m_textItem->text();
    engine::Bounds bounds;
    // The label is rebuilt with the "I" so that textBounds has a glyph to measure, then rebuilt
    // empty so that the placeholder shows again. Both updates are needed, and the text must be
    // empty again before anything else reads it.
    if (value.empty()) {
        m_textItem->set_text("I");
        m_textItem->Update();
        bounds = m_textItem->textBounds();
        m_textItem->set_text("");
        m_textItem->Update();
    } else {
        bounds = m_textItem->textBounds();
    }
    const float b = bounds.size().y;
    const float top = bounds.max().y;

    float a = m_textItem->MeasureText("I").y + 2 * pixel;
    const float height = m_baseItem->size().y;
    // A caret taller than the field falls back to 0.8 of the field's height times its world scale:
    // 0.1 high at scale 1 gives 0.08.
    if (a > height) a = height * 0.8f * m_baseItem->transform()->lossyScale().y;

    float x = 0;
    if (value.empty()) {
        x = m_textItem->transform()->position().x;
    } else {
        // a masked text shows no spaces: the caret stands after its last mark, as far
        // from it as the marks are from each other; the caret's own width and a pixel
        // keep it clear of the last glyph's ink
        const bool masked = m_textItem->password();
        const float spaces = masked ? 0.5f : static_cast<float>(TrailingSpaces(value));
        // With a pixel of 0.002, a space of 0.01 and the last ink at 0.3, "ab  " puts the caret at
        // 0.3 + 0.004 + 0.02 = 0.324; masked, it stands at 0.3 + 0.004 + 0.005 = 0.309.
        x = bounds.max().x + kCaretGap * pixel + spaces * m_textItem->MeasureSpace();
    }
    caret->set_size({2 * pixel, a, 0});
    // Half the height difference puts both centres level: with the text's top at 1, b 0.1 and a
    // 0.14, the caret's top is 1.02 and its centre 0.95, the same as the text's.
    caret->transform()->set_position({x, top + (a - b) / 2, -99});
}

// The label is laid out before the caret is placed, since update_cursor reads the label's bounds
// and would otherwise use those of the previous text or size.
void kplGui3dTextProController::update_presentation() {
    if (m_textItem && m_baseItem) {
        m_textItem->set_containerSize(m_baseItem->size());
        m_textItem->Update();
    }
    update_cursor();
}

// ---- pointer and keyboard

void kplGui3dTextProController::onClicked() {
    if (!editable()) return;
    // Has to come before own_cursor, which returns null until the keyboard manager has this field
    // as its current one.
    kpl::Stage::Gui::System::ShowKeyboard(this, true);
    if (kplIGui3dTavCursorProController* cursor = own_cursor()) take_cursor(*cursor);
}

void kplGui3dTextProController::onLongDown() {
    // Mobile platforms are left out; elsewhere the clipboard replaces the whole text and is not
    // inserted into it.
    if (!editable() || engine::Device::isMobilePlatform() || !m_textItem) return;
    m_textItem->set_text(engine::Clipboard::text());
    m_textItem->Update();
}

void kplGui3dTextProController::onKeyboard(Action eAction) {
    // Done and Cancel hide the caret if the manager still names this field at that moment. Other
    // actions, such as a text change, only move it to the new end of the text.
    if (eAction == Action::Done || eAction == Action::Cancel)
        if (kplIGui3dTavCursorProController* cursor = own_cursor()) cursor->Hide();
    update_cursor();
}
