/*
 * Turns pointer events on one item into button events, a toggle state and a look, for the two
 * button types instantiated at the end. Pointer handlers, selection and disabling each pick a look
 * and pass it to apply_gfx_state, which stores it and then either tells the graphic-state handler
 * or recolours face and label; the button's own event is raised after that. The label is made
 * late: until make_label runs, its text, colour and transparency wait in the m_due members, and
 * m_labelDue says which of the two holds the truth. build_item has to run before build_label,
 * since make_label finds the scene object through the stored component.
 */
#include "toolkit/panels/kplGui3dButtonBaseProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/panels/kplIGui3dTavButtonPresetProController.h"

using SD = kplSelectionManager::SelectionDataPtr;

template <class Interface, class EGfxStateT, class Event, class GfxEvent>
kplGui3dButtonBaseProController<Interface, EGfxStateT, Event, GfxEvent>::kplGui3dButtonBaseProController() = default;

// Defaulted here and not in the header because the unique_ptr members point to types the header
// only declares; deleting them needs the full definitions included above.
template <class Interface, class EGfxStateT, class Event, class GfxEvent>
kplGui3dButtonBaseProController<Interface, EGfxStateT, Event, GfxEvent>::~kplGui3dButtonBaseProController() = default;

// Returns null, with no item made, when there is no component or object. The other methods
// therefore test m_baseItem before using it.
template <class Interface, class EGfxStateT, class Event, class GfxEvent>
engine::SceneObject*
kplGui3dButtonBaseProController<Interface, EGfxStateT, Event, GfxEvent>::build_item(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return nullptr;

    // The three callbacks go through virtual methods, so a derived button that overrides one of
    // them also receives the item's changes.
    m_baseItem = kplGui3dPanelParts::CreateItem(*obj, this,
                                                {.layout = [this] { update_presentation(); },
                                                 .layer = [this](int layer) { on_layer_changed(layer); },
                                                 .transparency = [this](float t) { on_transparency(t); }});

    // subscribed when the item's pointer callbacks are made: most buttons of a page are
    // never touched
    m_baseItem->set_selectionSetUp(
        [](void* owner, kplSelectionCallbacks& callbacks) {
            // The set-up lambda captures nothing; the owner it gets is the `this` passed as the
            // last argument below. The handlers keep that raw pointer, so they must not outlive
            // the button.
            auto* self = static_cast<kplGui3dButtonBaseProController*>(owner);
            callbacks.onDownCallback() += [self](const SD&) { self->onDown(); };
            callbacks.onClickedCallback() += [self](const SD&) { self->onClicked(); };
            callbacks.onLostClickCallback() += [self](const SD&) { self->onLostClick(); };
            callbacks.onUpCallback() += [self](const SD&) { self->onUp(); };
        },
        this);

    // First colours only, without touching m_eGfxState. The next layout applies the resting look
    // over them.
    if (kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) {
        if (kplIGui3dMesh* mesh = m_baseItem->mesh()) {
            mesh->set_color(skin->backgroundColor());
            mesh->set_texture(skin->backgroundTexture());
        }
    }
    return obj;
}

// Makes no mesh and doesn't use the object; it only records a promise that make_label keeps later.
// zHeight() is already right from here on.
template <class Interface, class EGfxStateT, class Event, class GfxEvent>
void kplGui3dButtonBaseProController<Interface, EGfxStateT, Event, GfxEvent>::build_label(engine::SceneObject&) {
    m_zHeight = -0.001f;
    m_dueText = "Button";
    m_labelDue = true;
}

// Const because text() is const, which is why m_textItem and m_labelDue are mutable. At most one
// label is made: once it exists, each call returns it.
template <class Interface, class EGfxStateT, class Event, class GfxEvent>
kplGui3dMeshText*
kplGui3dButtonBaseProController<Interface, EGfxStateT, Event, GfxEvent>::make_label(bool evenEmpty) const {
    // An empty text gives null here but leaves the label due, so a later set_label or text() can
    // still make it.
    if (m_textItem || !m_labelDue || (!evenEmpty && m_dueText.empty())) return m_textItem.get();
    engine::Component* behaviour = m_behaviour.get();
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return nullptr;
    // Cleared only once the object is known to exist; a call without an object leaves the label
    // due and can be repeated. From here on label() and set_label work on the mesh text and
    // m_dueText is no longer read.
    m_labelDue = false;
    m_textItem = kplGui3dPanelParts::CreateLabel(*obj, m_dueText, m_zHeight);
    m_textItem->set_containerSize(m_baseItem ? m_baseItem->size() : engine::Vector3{});
    // Replays what arrived while there was no mesh. Either value may be unset, and then the label
    // keeps what CreateLabel gave it.
    if (m_dueColor) m_textItem->set_color(*m_dueColor);
    if (m_dueTransparency) m_textItem->set_transparency(*m_dueTransparency);
    m_textItem->Update();
    return m_textItem.get();
}

template <class Interface, class EGfxStateT, class Event, class GfxEvent>
void kplGui3dButtonBaseProController<Interface, EGfxStateT, Event, GfxEvent>::onDestroy() {
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

template <class Interface, class EGfxStateT, class Event, class GfxEvent>
kplIGui3dItem* kplGui3dButtonBaseProController<Interface, EGfxStateT, Event, GfxEvent>::item() const {
    return m_baseItem.get();
}

// Passes true because the caller wants the object itself, so asking for it makes the mesh even for
// an empty text.
template <class Interface, class EGfxStateT, class Event, class GfxEvent>
kplIGui3dMeshText* kplGui3dButtonBaseProController<Interface, EGfxStateT, Event, GfxEvent>::text() const {
    return make_label(true);
}

// Reads the waiting text while the label is due, so asking for the text doesn't make the mesh.
template <class Interface, class EGfxStateT, class Event, class GfxEvent>
std::string kplGui3dButtonBaseProController<Interface, EGfxStateT, Event, GfxEvent>::label() const {
    if (m_labelDue) return m_dueText;
    return m_textItem ? m_textItem->text() : std::string();
}

template <class Interface, class EGfxStateT, class Event, class GfxEvent>
void kplGui3dButtonBaseProController<Interface, EGfxStateT, Event, GfxEvent>::set_label(const std::string& label) {
    if (m_labelDue) {
        if (m_dueText == label) return;
        m_dueText = label;
        // laid out already: the new label takes the layout at once
        if (m_laidOut && make_label(false)) update_presentation();
        return;
    }
    if (!m_textItem || m_textItem->text() == label) return;
    m_textItem->set_text(label);
    m_textItem->Update();
}

// An unchanged value raises no event. On a button that isn't a toggle the value is stored and the
// select event raised, but the look stays.
template <class Interface, class EGfxStateT, class Event, class GfxEvent>
void kplGui3dButtonBaseProController<Interface, EGfxStateT, Event, GfxEvent>::set_selected(bool selected) {
    if (selected == m_selected) return;
    m_selected = selected;
    onSelect();
}

template <class Interface, class EGfxStateT, class Event, class GfxEvent>
bool kplGui3dButtonBaseProController<Interface, EGfxStateT, Event, GfxEvent>::disable() const {
    return m_baseItem && !m_baseItem->isInteractive();
}

// The flag lives in the item alone, so without an item the call does nothing and disable() reads
// false.
template <class Interface, class EGfxStateT, class Event, class GfxEvent>
void kplGui3dButtonBaseProController<Interface, EGfxStateT, Event, GfxEvent>::set_disable(bool disable) {
    if (!m_baseItem || disable == this->disable()) return;
    m_baseItem->set_isInteractive(!disable);
    onDisable();
}

template <class Interface, class EGfxStateT, class Event, class GfxEvent>
bool kplGui3dButtonBaseProController<Interface, EGfxStateT, Event, GfxEvent>::longDown() const {
    const kplSelectionCallbacks* callbacks = m_baseItem ? m_baseItem->madeSelectionCallbacks() : nullptr;
    return callbacks && callbacks->enableLongDown();
}

// Clearing first keeps a single handler when this is called with true twice; otherwise one long
// press would raise the event twice. Clear also drops handlers others put on the item's long-down
// event.
template <class Interface, class EGfxStateT, class Event, class GfxEvent>
void kplGui3dButtonBaseProController<Interface, EGfxStateT, Event, GfxEvent>::set_longDown(bool longDown) {
    kplSelectionCallbacks* callbacks = m_baseItem ? m_baseItem->selectionCallbacks() : nullptr;
    if (!callbacks) return;
    callbacks->set_enableLongDown(longDown);
    callbacks->onLongDownCallback().Clear();
    if (longDown) callbacks->onLongDownCallback() += [this](const SD&) { onLongDown(); };
}

// ---- looks

template <class Interface, class EGfxStateT, class Event, class GfxEvent>
EGfxStateT kplGui3dButtonBaseProController<Interface, EGfxStateT, Event, GfxEvent>::resting_state() const {
    return m_toggle && m_selected ? EGfxState::Selected : EGfxState::NotSelected;
}

// Disable wins over selection: a selected toggle whose item isn't interactive gives Disable, and
// Selected again once it is interactive.
template <class Interface, class EGfxStateT, class Event, class GfxEvent>
EGfxStateT kplGui3dButtonBaseProController<Interface, EGfxStateT, Event, GfxEvent>::derived_state() const {
    return m_baseItem && !m_baseItem->isInteractive() ? EGfxState::Disable : resting_state();
}

template <class Interface, class EGfxStateT, class Event, class GfxEvent>
void kplGui3dButtonBaseProController<Interface, EGfxStateT, Event, GfxEvent>::apply_gfx_state(EGfxState state) {
    // Stored before the handler runs, so a handler that reads eGfxState() sees the new look, and
    // Draw can apply it again.
    m_eGfxState = state;
    if (!m_onGfxStateCallback.Empty()) {
        m_onGfxStateCallback(this, state);
        return;
    }
    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    kplIGui3dMesh* mesh = m_baseItem ? m_baseItem->mesh() : nullptr;
    // With neither a label nor a promised one, as before build_label, the face isn't recoloured
    // either.
    if (!skin || !mesh || (!m_textItem && !m_labelDue)) return;
    engine::Color background, text;
    switch (state) {
    case EGfxState::Selected:
        background = skin->backgroundSelectedColor();
        text = skin->textSelectedColor();
        break;
    case EGfxState::NotSelected:
        background = skin->backgroundColor();
        text = skin->textColor();
        break;
    case EGfxState::LongDown:
        // the held face fades to half; its caption darkens to half but stays opaque, so it
        // can still be read on the darker face
        background = skin->backgroundColor() * 0.5f;
        text = kplGui3dPanelParts::HeldTextColor(*skin);
        break;
    case EGfxState::Disable:
        background = skin->backgroundDisabledColor();
        text = kplGui3dPanelParts::DisabledTextColor(*skin, mesh);
        break;
    default: return; // not a look: stored only
    }
    mesh->set_color(background);
    // The face changes now, while the text colour waits for make_label. Each further look
    // overwrites it, so the label starts with the latest.
    if (!m_textItem) {
        m_dueColor = text;
        return;
    }
    m_textItem->set_color(text);
    m_textItem->Update();
}

template <class Interface, class EGfxStateT, class Event, class GfxEvent>
void kplGui3dButtonBaseProController<Interface, EGfxStateT, Event, GfxEvent>::onSelect() {
    if (m_toggle) apply_gfx_state(m_selected ? EGfxState::Selected : EGfxState::NotSelected);
    m_onSelectCallback(this);
}

template <class Interface, class EGfxStateT, class Event, class GfxEvent>
void kplGui3dButtonBaseProController<Interface, EGfxStateT, Event, GfxEvent>::onDisable() {
    apply_gfx_state(derived_state());
    m_onDisableCallback(this);
}

// The label is made first so that this same pass can size and colour it. A layout during a press
// replaces the pressed look with the resting or disabled one.
template <class Interface, class EGfxStateT, class Event, class GfxEvent>
void kplGui3dButtonBaseProController<Interface, EGfxStateT, Event, GfxEvent>::update_presentation() {
    begin_layout();
    if (m_textItem && m_baseItem) {
        m_textItem->set_containerSize(m_baseItem->size());
        m_textItem->Update();
    }
    apply_gfx_state(derived_state());
}

// ---- pointer

template <class Interface, class EGfxStateT, class Event, class GfxEvent>
void kplGui3dButtonBaseProController<Interface, EGfxStateT, Event, GfxEvent>::onDown() {
    apply_gfx_state(m_toggle && m_selected ? EGfxState::NotSelected : EGfxState::Selected);
    m_onDownCallback(this);
}

// The resting look is applied first, so a graphic-state handler hears two looks, for example
// NotSelected and then LongDown. Without a handler the second colours simply replace the first.
template <class Interface, class EGfxStateT, class Event, class GfxEvent>
void kplGui3dButtonBaseProController<Interface, EGfxStateT, Event, GfxEvent>::onLongDown() {
    apply_gfx_state(resting_state());
    apply_gfx_state(EGfxState::LongDown);
    m_onLongDownCallback(this);
}

// For a toggle at rest, one tap runs: down shows Selected, up returns to NotSelected, then the
// click sets m_selected and shows Selected. The select event comes before the clicked event, so
// clicked handlers read the new selection.
template <class Interface, class EGfxStateT, class Event, class GfxEvent>
void kplGui3dButtonBaseProController<Interface, EGfxStateT, Event, GfxEvent>::onClicked() {
    if (m_toggle) {
        m_selected = !m_selected;
        onSelect();
        apply_gfx_state(resting_state());
    }
    m_onClickedCallback(this);
}

// m_selected is untouched, so a press that is let go elsewhere falls back to the look it had
// before.
template <class Interface, class EGfxStateT, class Event, class GfxEvent>
void kplGui3dButtonBaseProController<Interface, EGfxStateT, Event, GfxEvent>::onLostClick() {
    apply_gfx_state(resting_state());
    m_onLostClickCallback(this);
}

template <class Interface, class EGfxStateT, class Event, class GfxEvent>
void kplGui3dButtonBaseProController<Interface, EGfxStateT, Event, GfxEvent>::onUp() {
    apply_gfx_state(resting_state());
    m_onUpCallback(this);
}

// ---- item

template <class Interface, class EGfxStateT, class Event, class GfxEvent>
void kplGui3dButtonBaseProController<Interface, EGfxStateT, Event, GfxEvent>::on_layer_changed(int layer) {
    if (m_textItem) kplGui3dPanelParts::MoveToLayer(m_textItem->gameObject(), layer);
}

// Without a mesh the value is kept for make_label; only the latest one counts.
template <class Interface, class EGfxStateT, class Event, class GfxEvent>
void kplGui3dButtonBaseProController<Interface, EGfxStateT, Event, GfxEvent>::on_transparency(float value) {
    if (m_textItem)
        m_textItem->set_transparency(value);
    else
        m_dueTransparency = value;
}

// The member definitions are in this source file, so only the argument sets named here link. Each
// look enumeration must have Selected, NotSelected, LongDown and Disable.
template class kplGui3dButtonBaseProController<kplIGui3dButtonProController, kplGui3dButtonProControllerEGfxState,
                                               kplGui3dButtonProEvent, kplGui3dButtonProGfxEvent>;
template class kplGui3dButtonBaseProController<kplIGui3dTavButtonPresetProController,
                                               kplGui3dTavButtonPresetProControllerEGfxState,
                                               kplGui3dButtonPresetProEvent, kplGui3dButtonPresetProGfxEvent>;
