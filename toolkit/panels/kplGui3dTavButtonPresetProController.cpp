#include "toolkit/panels/kplGui3dTavButtonPresetProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

using EGfxState = kplGui3dTavButtonPresetProControllerEGfxState;
using SD = kplSelectionManager::SelectionDataPtr;

kplGui3dTavButtonPresetProController::kplGui3dTavButtonPresetProController() = default;
kplGui3dTavButtonPresetProController::~kplGui3dTavButtonPresetProController() = default;

void kplGui3dTavButtonPresetProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;

    m_baseItem = std::make_unique<kplGui3dItem>();
    m_baseItem->Init(obj, kplGui3dPanelParts::Collider(*obj), this, 0);
    m_baseItem->onScreenChangedCallback() += [this](float, float) { update_presentation(); };
    m_baseItem->onLayerChangedCallback() += [this](engine::SceneObject* o, int) { onLayerChanged(o); };
    m_baseItem->onSizeChangedCallback() +=
        [this](kplIGui3dItem*, engine::Vector3, engine::Vector3) { update_presentation(); };
    m_baseItem->onTransparencyCallback() += [this](float t) { onTransparency(t); };

    kplSelectionCallbacks* callbacks = m_baseItem->selectionCallbacks();
    callbacks->onDownCallback() += [this](const SD&) { onDown(); };
    callbacks->onClickedCallback() += [this](const SD&) { onClicked(); };
    callbacks->onLostClickCallback() += [this](const SD&) { onLostClick(); };
    callbacks->onUpCallback() += [this](const SD&) { onUp(); };

    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dMesh* mesh = m_baseItem->mesh(); mesh && skin) {
        mesh->set_color(skin->backgroundColor());
        mesh->set_texture(skin->backgroundTexture());
    }

    engine::SceneObject* shadeObj = engine::SceneObject::Create("_shade");
    shadeObj->transform().SetParent(&obj->transform(), false);
    shadeObj->set_layer(obj->layer());
    m_ownShade = std::make_unique<kplGui3dMesh>(0);
    m_ownShade->Init(shadeObj);
    if (skin) m_ownShade->set_texture(skin->tavPresetShadeTexture());
    m_ownShade->set_color({1, 1, 1, 1});
    m_ownShade->set_size(m_baseItem->size());
    m_ownShade->Update();
    m_shade = m_ownShade.get();

    m_textItem = kplGui3dPanelParts::CreateLabel(*obj, "Button", -0.001f);
    m_textItem->set_containerSize(m_baseItem->size());
    m_textItem->Update();
    m_zHeight = -0.001f;
}

void kplGui3dTavButtonPresetProController::onDestroy() {
    if (m_shade) m_shade->Term();
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dTavButtonPresetProController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dTavButtonPresetProController::text() const { return m_textItem.get(); }

std::string kplGui3dTavButtonPresetProController::label() const {
    return m_textItem ? m_textItem->text() : std::string();
}

void kplGui3dTavButtonPresetProController::set_label(const std::string& label) {
    if (!m_textItem || m_textItem->text() == label) return;
    m_textItem->set_text(label);
    m_textItem->Update();
}

void kplGui3dTavButtonPresetProController::set_selected(bool selected) {
    if (selected == m_selected) return;
    m_selected = selected;
    onSelect();
}

bool kplGui3dTavButtonPresetProController::disable() const { return m_baseItem && !m_baseItem->isInteractive(); }

void kplGui3dTavButtonPresetProController::set_disable(bool disable) {
    if (!m_baseItem || disable == this->disable()) return;
    m_baseItem->set_isInteractive(!disable);
    onDisable();
}

bool kplGui3dTavButtonPresetProController::longDown() const {
    const kplSelectionCallbacks* callbacks = m_baseItem ? m_baseItem->selectionCallbacks() : nullptr;
    return callbacks && callbacks->enableLongDown();
}

void kplGui3dTavButtonPresetProController::set_longDown(bool longDown) {
    kplSelectionCallbacks* callbacks = m_baseItem ? m_baseItem->selectionCallbacks() : nullptr;
    if (!callbacks) return;
    callbacks->set_enableLongDown(longDown);
    callbacks->onLongDownCallback().Clear();
    if (longDown) callbacks->onLongDownCallback() += [this](const SD&) { onLongDown(); };
}

// ---- shade

float kplGui3dTavButtonPresetProController::shadeAlpha() const { return m_shade ? m_shade->color().a : 0.0f; }

void kplGui3dTavButtonPresetProController::set_shadeAlpha(float alpha) {
    if (!m_shade) return;
    m_shade->set_color({1, 1, 1, alpha});
    m_shade->Update();
}

void kplGui3dTavButtonPresetProController::set_useShade(bool useShade) {
    m_useShade = useShade;
    update_presentation();
}

void kplGui3dTavButtonPresetProController::set_secondImage(kplGui3dMesh* mesh) {
    if (mesh == m_shade) return;
    // The button's own shade would otherwise stay drawn over the face with nobody to
    // lay it out or end it.
    if (m_ownShade && m_shade == m_ownShade.get()) {
        engine::SceneObject* obj = m_ownShade->gameObject();
        m_ownShade->Term();
        if (obj) engine::Destroy(obj);
    }
    m_shade = mesh;
}

// ---- looks

EGfxState kplGui3dTavButtonPresetProController::resting_state() const {
    return m_toggle && m_selected ? EGfxState::Selected : EGfxState::NotSelected;
}

EGfxState kplGui3dTavButtonPresetProController::derived_state() const {
    return m_baseItem && !m_baseItem->isInteractive() ? EGfxState::Disable : resting_state();
}

void kplGui3dTavButtonPresetProController::apply_gfx_state(EGfxState state) {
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

void kplGui3dTavButtonPresetProController::onSelect() {
    if (m_toggle) apply_gfx_state(m_selected ? EGfxState::Selected : EGfxState::NotSelected);
    m_onSelectCallback(this);
}

void kplGui3dTavButtonPresetProController::onDisable() {
    apply_gfx_state(derived_state());
    m_onDisableCallback(this);
}

void kplGui3dTavButtonPresetProController::update_presentation() {
    if (!m_baseItem) return;
    const engine::Vector3 size = m_baseItem->size();
    const float zi = m_baseItem->transform()->localPosition().z;
    if (m_textItem) {
        m_textItem->set_containerSize(size);
        if (engine::SceneObject* o = m_textItem->gameObject()) {
            engine::Vector3 p = o->transform().localPosition();
            p.z = zi - 0.002f;
            o->transform().set_localPosition(p);
        }
        m_textItem->Update();
    }
    apply_gfx_state(derived_state());
    if (m_shade) {
        m_shade->set_size(size);
        if (kplIGui3dMesh* face = m_baseItem->mesh()) m_shade->set_scale(face->scale());
        if (engine::SceneObject* o = m_shade->gameObject()) o->transform().set_localPosition({0, 0, zi - 0.001f});
        m_shade->set_isEmpty(!m_useShade);
        m_shade->Update();
    }
}

// ---- pointer

void kplGui3dTavButtonPresetProController::onDown() {
    apply_gfx_state(m_toggle && m_selected ? EGfxState::NotSelected : EGfxState::Selected);
    m_onDownCallback(this);
}

void kplGui3dTavButtonPresetProController::onLongDown() {
    apply_gfx_state(resting_state());
    apply_gfx_state(EGfxState::LongDown);
    m_onLongDownCallback(this);
}

void kplGui3dTavButtonPresetProController::onClicked() {
    if (m_toggle) {
        m_selected = !m_selected;
        onSelect();
        apply_gfx_state(resting_state());
    }
    m_onClickedCallback(this);
}

void kplGui3dTavButtonPresetProController::onLostClick() {
    apply_gfx_state(resting_state());
    m_onLostClickCallback(this);
}

void kplGui3dTavButtonPresetProController::onUp() {
    apply_gfx_state(resting_state());
    m_onUpCallback(this);
}

// ---- item

void kplGui3dTavButtonPresetProController::onLayerChanged(engine::SceneObject* obj) {
    if (!obj) return;
    if (m_textItem) kplGui3dPanelParts::MoveToLayer(m_textItem->gameObject(), obj->layer());
    if (m_shade) kplGui3dPanelParts::MoveToLayer(m_shade->gameObject(), obj->layer());
}

void kplGui3dTavButtonPresetProController::onTransparency(float value) {
    if (m_textItem) m_textItem->set_transparency(value);
    if (m_shade) m_shade->set_transparency(value);
}
