#include "toolkit/classic/kplGui3dBackgroundController.h"

#include "engine/Component.h"
#include "toolkit/classic/kplGui3dClassicParts.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"

kplGui3dBackgroundController::kplGui3dBackgroundController() = default;
kplGui3dBackgroundController::~kplGui3dBackgroundController() = default;

void kplGui3dBackgroundController::onAwake(engine::Component* behaviour) {
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;
    m_baseItem = kplGui3dClassicParts::CreateItem(*obj, this);
    // container, text and anchor stay as the text mesh makes them
    m_textItem = kplGui3dClassicParts::CreateText(*obj, -0.01f);
    // the caption is drawn with its item: it follows the item to every layer (the
    // creator moves the item to the toolkit layer only after this)
    m_baseItem->onLayerChangedCallback() += [this](engine::SceneObject* o, int) {
        if (o && m_textItem) kplGui3dClassicParts::MoveToLayer(m_textItem->gameObject(), o->layer());
    };
}

void kplGui3dBackgroundController::onDestroy() {
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dBackgroundController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dBackgroundController::text() const { return m_textItem.get(); }
