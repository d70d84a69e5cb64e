/*
 * Turns an item into a clickable button with a caption and a picture for each of its two states.
 * onAwake hooks the item's callbacks, which keep the caption in step and pass pointer events on to
 * the button's own callbacks. Pictures take another path: the setters only store them, and Update
 * puts the one for the current state on the mesh.
 */
#include "toolkit/classic/kplGui3dButtonController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "toolkit/classic/kplGui3dClassicParts.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplSelectionCallbacks.h"

using engine::Vector3;
using SD = kplSelectionManager::SelectionDataPtr;

kplGui3dButtonController::kplGui3dButtonController() = default;
kplGui3dButtonController::~kplGui3dButtonController() = default;

void kplGui3dButtonController::onAwake(engine::Component* behaviour) {
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;
    m_baseItem = kplGui3dClassicParts::CreateItem(*obj, this);

    m_baseItem->onScreenChangedCallback() += [this](float, float) { layout_caption(); };
    m_baseItem->onLayerChangedCallback() += [this](engine::SceneObject* o, int) {
        // The caption is created at the end of onAwake, after these handlers are hooked, so each
        // of them checks for it.
        if (o && m_textItem) kplGui3dClassicParts::MoveToLayer(m_textItem->gameObject(), o->layer());
    };
    m_baseItem->onSizeChangedCallback() += [this](kplIGui3dItem*, Vector3, Vector3) { layout_caption(); };
    m_baseItem->onTransparencyCallback() += [this](float t) {
        if (m_textItem) m_textItem->set_transparency(t);
    };

    // Handlers receive the button itself, so one handler can serve several buttons and tell them
    // apart by pointer. Without selection callbacks the button is still built and drawn, but
    // raises no events.
    if (kplSelectionCallbacks* callbacks = m_baseItem->selectionCallbacks()) {
        callbacks->onDownCallback() += [this](const SD&) { m_onDownCallback(this); };
        callbacks->onUpCallback() += [this](const SD&) { m_onUpCallback(this); };
        callbacks->onLostClickCallback() += [this](const SD&) { m_onLostCallback(this); };
        callbacks->onClickedCallback() += [this](const SD&) { m_onClickedCallback(this); };
    }

    m_textItem = kplGui3dClassicParts::CreateText(*obj, -0.01f);
}

void kplGui3dButtonController::onDestroy() {
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dButtonController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dButtonController::text() const { return m_textItem.get(); }

void kplGui3dButtonController::Update() {
    kplIGui3dMesh* mesh = m_baseItem ? m_baseItem->mesh() : nullptr;
    if (!mesh) return;
    // no fallback to the other state's picture
    const std::shared_ptr<engine::Texture2D>& picture = m_bSelected ? m_textureSelected : m_texture;
    // A null picture does not clear the mesh: a button selected with only the normal picture set
    // goes on showing what it showed before.
    if (picture) mesh->set_texture(picture);
}

// Update does not come through here; the caption is laid out again only on a size or screen change
// of the item.
void kplGui3dButtonController::layout_caption() {
    if (!m_textItem || !m_baseItem) return;
    m_textItem->set_containerSize(m_baseItem->size());
    m_textItem->Update();
}
