/*
 * Adds the canvas components to a scene object and lays out the canvas rectangle. Until Init has
 * run with an object, gameObject() returns null.
 */
#include "toolkit/core/kplGui3dMeshCanvas.h"

#include "engine/SceneObject.h"

engine::SceneObject* kplGui3dMeshCanvas::gameObject() const {
    auto* c = m_canvas.get();
    return c ? c->sceneObject() : nullptr;
}

void kplGui3dMeshCanvas::Init(engine::SceneObject* obj) {
    if (!obj) return;
    m_canvas = obj->AddComponent<engine::Canvas>();
    m_canvasScaler = obj->AddComponent<engine::CanvasScaler>();
    m_graphicRaycaster = obj->AddComponent<engine::GraphicRaycaster>();
    // The rectangle is reached through the canvas, so the canvas must be added first.
    engine::RectTransform* rect = m_canvas->rectTransform();
    m_rectTransform = rect;
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({1, 1});
    rect->set_pivot({0, 1});
    rect->set_sizeDelta({1, 1});
}
