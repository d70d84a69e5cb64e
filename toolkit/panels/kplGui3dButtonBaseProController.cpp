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

#define BUTTON_BASE_TEMPLATE template <class Interface, class EGfxStateT, class Event, class GfxEvent>
#define BUTTON_BASE kplGui3dButtonBaseProController<Interface, EGfxStateT, Event, GfxEvent>

BUTTON_BASE_TEMPLATE
BUTTON_BASE::kplGui3dButtonBaseProController() = default;

BUTTON_BASE_TEMPLATE
BUTTON_BASE::~kplGui3dButtonBaseProController() = default;

BUTTON_BASE_TEMPLATE
engine::SceneObject* BUTTON_BASE::build_item(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return nullptr;

    m_baseItem = kplGui3dPanelParts::CreateItem(*obj, this,
                                                {.layout = [this] { update_presentation(); },
                                                 .layer = [this](int layer) { on_layer_changed(layer); },
                                                 .transparency = [this](float t) { on_transparency(t); }});

    kplSelectionCallbacks* callbacks = m_baseItem->selectionCallbacks();
    callbacks->onDownCallback() += [this](const SD&) { onDown(); };
    callbacks->onClickedCallback() += [this](const SD&) { onClicked(); };
    callbacks->onLostClickCallback() += [this](const SD&) { onLostClick(); };
    callbacks->onUpCallback() += [this](const SD&) { onUp(); };

    if (kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) {
        if (kplIGui3dMesh* mesh = m_baseItem->mesh()) {
            mesh->set_color(skin->backgroundColor());
            mesh->set_texture(skin->backgroundTexture());
        }
    }
    return obj;
}

BUTTON_BASE_TEMPLATE
void BUTTON_BASE::build_label(engine::SceneObject& obj) {
    m_textItem = kplGui3dPanelParts::CreateLabel(obj, "Button", -0.001f);
    m_textItem->set_containerSize(m_baseItem ? m_baseItem->size() : engine::Vector3{});
    m_textItem->Update();
    m_zHeight = -0.001f;
}

BUTTON_BASE_TEMPLATE
void BUTTON_BASE::onDestroy() {
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

BUTTON_BASE_TEMPLATE
kplIGui3dItem* BUTTON_BASE::item() const { return m_baseItem.get(); }

BUTTON_BASE_TEMPLATE
kplIGui3dMeshText* BUTTON_BASE::text() const { return m_textItem.get(); }

BUTTON_BASE_TEMPLATE
std::string BUTTON_BASE::label() const { return m_textItem ? m_textItem->text() : std::string(); }

BUTTON_BASE_TEMPLATE
void BUTTON_BASE::set_label(const std::string& label) {
    if (!m_textItem || m_textItem->text() == label) return;
    m_textItem->set_text(label);
    m_textItem->Update();
}

BUTTON_BASE_TEMPLATE
void BUTTON_BASE::set_selected(bool selected) {
    if (selected == m_selected) return;
    m_selected = selected;
    onSelect();
}

BUTTON_BASE_TEMPLATE
bool BUTTON_BASE::disable() const { return m_baseItem && !m_baseItem->isInteractive(); }

BUTTON_BASE_TEMPLATE
void BUTTON_BASE::set_disable(bool disable) {
    if (!m_baseItem || disable == this->disable()) return;
    m_baseItem->set_isInteractive(!disable);
    onDisable();
}

BUTTON_BASE_TEMPLATE
bool BUTTON_BASE::longDown() const {
    const kplSelectionCallbacks* callbacks = m_baseItem ? m_baseItem->selectionCallbacks() : nullptr;
    return callbacks && callbacks->enableLongDown();
}

BUTTON_BASE_TEMPLATE
void BUTTON_BASE::set_longDown(bool longDown) {
    kplSelectionCallbacks* callbacks = m_baseItem ? m_baseItem->selectionCallbacks() : nullptr;
    if (!callbacks) return;
    callbacks->set_enableLongDown(longDown);
    callbacks->onLongDownCallback().Clear();
    if (longDown) callbacks->onLongDownCallback() += [this](const SD&) { onLongDown(); };
}

// ---- looks

BUTTON_BASE_TEMPLATE
EGfxStateT BUTTON_BASE::resting_state() const {
    return m_toggle && m_selected ? EGfxState::Selected : EGfxState::NotSelected;
}

BUTTON_BASE_TEMPLATE
EGfxStateT BUTTON_BASE::derived_state() const {
    return m_baseItem && !m_baseItem->isInteractive() ? EGfxState::Disable : resting_state();
}

BUTTON_BASE_TEMPLATE
void BUTTON_BASE::apply_gfx_state(EGfxState state) {
    m_eGfxState = state;
    if (!m_onGfxStateCallback.Empty()) {
        m_onGfxStateCallback(this, state);
        return;
    }
    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    kplIGui3dMesh* mesh = m_baseItem ? m_baseItem->mesh() : nullptr;
    if (!skin || !mesh || !m_textItem) return;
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
        background = skin->backgroundColor() * 0.5f;
        text = skin->textColor() * 0.5f;
        break;
    case EGfxState::Disable:
        background = skin->backgroundDisabledColor();
        text = skin->textDisabledColor();
        break;
    default: return; // not a look: stored only
    }
    mesh->set_color(background);
    m_textItem->set_color(text);
    m_textItem->Update();
}

BUTTON_BASE_TEMPLATE
void BUTTON_BASE::onSelect() {
    if (m_toggle) apply_gfx_state(m_selected ? EGfxState::Selected : EGfxState::NotSelected);
    m_onSelectCallback(this);
}

BUTTON_BASE_TEMPLATE
void BUTTON_BASE::onDisable() {
    apply_gfx_state(derived_state());
    m_onDisableCallback(this);
}

BUTTON_BASE_TEMPLATE
void BUTTON_BASE::update_presentation() {
    if (m_textItem && m_baseItem) {
        m_textItem->set_containerSize(m_baseItem->size());
        m_textItem->Update();
    }
    apply_gfx_state(derived_state());
}

// ---- pointer

BUTTON_BASE_TEMPLATE
void BUTTON_BASE::onDown() {
    apply_gfx_state(m_toggle && m_selected ? EGfxState::NotSelected : EGfxState::Selected);
    m_onDownCallback(this);
}

BUTTON_BASE_TEMPLATE
void BUTTON_BASE::onLongDown() {
    apply_gfx_state(resting_state());
    apply_gfx_state(EGfxState::LongDown);
    m_onLongDownCallback(this);
}

BUTTON_BASE_TEMPLATE
void BUTTON_BASE::onClicked() {
    if (m_toggle) {
        m_selected = !m_selected;
        onSelect();
        apply_gfx_state(resting_state());
    }
    m_onClickedCallback(this);
}

BUTTON_BASE_TEMPLATE
void BUTTON_BASE::onLostClick() {
    apply_gfx_state(resting_state());
    m_onLostClickCallback(this);
}

BUTTON_BASE_TEMPLATE
void BUTTON_BASE::onUp() {
    apply_gfx_state(resting_state());
    m_onUpCallback(this);
}

// ---- item

BUTTON_BASE_TEMPLATE
void BUTTON_BASE::on_layer_changed(int layer) {
    if (m_textItem) kplGui3dPanelParts::MoveToLayer(m_textItem->gameObject(), layer);
}

BUTTON_BASE_TEMPLATE
void BUTTON_BASE::on_transparency(float value) {
    if (m_textItem) m_textItem->set_transparency(value);
}

#undef BUTTON_BASE
#undef BUTTON_BASE_TEMPLATE

template class kplGui3dButtonBaseProController<kplIGui3dButtonProController, kplGui3dButtonProControllerEGfxState,
                                               kplGui3dButtonProEvent, kplGui3dButtonProGfxEvent>;
template class kplGui3dButtonBaseProController<kplIGui3dTavButtonPresetProController,
                                               kplGui3dTavButtonPresetProControllerEGfxState,
                                               kplGui3dButtonPresetProEvent, kplGui3dButtonPresetProGfxEvent>;
