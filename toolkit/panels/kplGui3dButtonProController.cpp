#include "toolkit/panels/kplGui3dButtonProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

using EGfxState = kplGui3dButtonProControllerEGfxState;
using SD = kplSelectionManager::SelectionDataPtr;

std::string ToString(kplGui3dButtonProControllerEGfxState state) {
    switch (state) {
    case EGfxState::Selected: return "Selected";
    case EGfxState::NotSelected: return "NotSelected";
    case EGfxState::LongDown: return "LongDown";
    case EGfxState::Disable: return "Disable";
    }
    return std::to_string(static_cast<std::int32_t>(state));
}

kplGui3dButtonProController::kplGui3dButtonProController() = default;
kplGui3dButtonProController::~kplGui3dButtonProController() = default;

void kplGui3dButtonProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;

    m_baseItem = std::make_unique<kplGui3dItem>();
    m_baseItem->Init(obj, kplGui3dPanelParts::Collider(*obj), this, 0);

    m_baseItem->onScreenChangedCallback() += [this](float w, float h) { onScreenChanged(w, h); };
    m_baseItem->onLayerChangedCallback() +=
        [this](engine::SceneObject* o, int previous) { onLayerChanged(o, previous); };
    m_baseItem->onSizeChangedCallback() +=
        [this](kplIGui3dItem* i, engine::Vector3 n, engine::Vector3 p) { onSizeChanged(i, n, p); };
    m_baseItem->onTransparencyCallback() += [this](float t) { onTransparency(t); };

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

    m_textItem = kplGui3dPanelParts::CreateLabel(*obj, "Button", -0.001f);
    m_textItem->set_containerSize(m_baseItem->size());
    m_textItem->Update();
    m_zHeight = -0.001f;
}

void kplGui3dButtonProController::onDestroy() {
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dButtonProController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dButtonProController::text() const { return m_textItem.get(); }

std::string kplGui3dButtonProController::label() const { return m_textItem ? m_textItem->text() : std::string(); }

void kplGui3dButtonProController::set_label(const std::string& label) {
    if (!m_textItem || m_textItem->text() == label) return;
    m_textItem->set_text(label);
    m_textItem->Update();
}

void kplGui3dButtonProController::set_selected(bool selected) {
    if (selected == m_selected) return;
    m_selected = selected;
    onSelect();
}

bool kplGui3dButtonProController::disable() const { return m_baseItem && !m_baseItem->isInteractive(); }

void kplGui3dButtonProController::set_disable(bool disable) {
    if (!m_baseItem || disable == this->disable()) return;
    m_baseItem->set_isInteractive(!disable);
    onDisable();
}

bool kplGui3dButtonProController::longDown() const {
    const kplSelectionCallbacks* callbacks = m_baseItem ? m_baseItem->selectionCallbacks() : nullptr;
    return callbacks && callbacks->enableLongDown();
}

void kplGui3dButtonProController::set_longDown(bool longDown) {
    kplSelectionCallbacks* callbacks = m_baseItem ? m_baseItem->selectionCallbacks() : nullptr;
    if (!callbacks) return;
    callbacks->set_enableLongDown(longDown);
    callbacks->onLongDownCallback().Clear();
    if (longDown) callbacks->onLongDownCallback() += [this](const SD&) { onLongDown(); };
}

// ---- looks

EGfxState kplGui3dButtonProController::resting_state() const {
    return m_toggle && m_selected ? EGfxState::Selected : EGfxState::NotSelected;
}

EGfxState kplGui3dButtonProController::derived_state() const {
    return m_baseItem && !m_baseItem->isInteractive() ? EGfxState::Disable : resting_state();
}

void kplGui3dButtonProController::apply_gfx_state(EGfxState state) {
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

void kplGui3dButtonProController::onSelect() {
    if (m_toggle) apply_gfx_state(m_selected ? EGfxState::Selected : EGfxState::NotSelected);
    m_onSelectCallback(this);
}

void kplGui3dButtonProController::onDisable() {
    apply_gfx_state(derived_state());
    m_onDisableCallback(this);
}

void kplGui3dButtonProController::update_presentation() {
    if (m_textItem && m_baseItem) {
        m_textItem->set_containerSize(m_baseItem->size());
        m_textItem->Update();
    }
    apply_gfx_state(derived_state());
}

// ---- pointer

void kplGui3dButtonProController::onDown() {
    apply_gfx_state(m_toggle && m_selected ? EGfxState::NotSelected : EGfxState::Selected);
    m_onDownCallback(this);
}

void kplGui3dButtonProController::onLongDown() {
    apply_gfx_state(resting_state());
    apply_gfx_state(EGfxState::LongDown);
    m_onLongDownCallback(this);
}

void kplGui3dButtonProController::onClicked() {
    if (m_toggle) {
        m_selected = !m_selected;
        onSelect();
        apply_gfx_state(resting_state());
    }
    m_onClickedCallback(this);
}

void kplGui3dButtonProController::onLostClick() {
    apply_gfx_state(resting_state());
    m_onLostClickCallback(this);
}

void kplGui3dButtonProController::onUp() {
    apply_gfx_state(resting_state());
    m_onUpCallback(this);
}

// ---- item

void kplGui3dButtonProController::onScreenChanged(float, float) { update_presentation(); }

void kplGui3dButtonProController::onLayerChanged(engine::SceneObject* obj, int) {
    if (m_textItem && obj) kplGui3dPanelParts::MoveToLayer(m_textItem->gameObject(), obj->layer());
}

void kplGui3dButtonProController::onSizeChanged(kplIGui3dItem*, engine::Vector3, engine::Vector3) {
    update_presentation();
}

void kplGui3dButtonProController::onTransparency(float value) {
    if (m_textItem) m_textItem->set_transparency(value);
}
