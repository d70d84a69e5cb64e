#include "toolkit/core/kplGui3dMeshCanvas.h"

#include "engine/SceneObject.h"

engine::SceneObject* kplGui3dMeshCanvas::gameObject() const {
    auto* c = m_canvas.get();
    return c ? c->sceneObject() : nullptr;
}

void kplGui3dMeshCanvas::Init(engine::SceneObject* obj) {
    if (!obj) return;
    m_canvas = obj->AddComponent<kplCanvas>();
    m_canvasScaler = obj->AddComponent<kplCanvasScaler>();
    m_graphicRaycaster = obj->AddComponent<kplGraphicRaycaster>();
    kplRectTransform* rect = m_canvas->rectTransform();
    m_rectTransform = rect;
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->pivot = {0, 1};
    rect->sizeDelta = {1, 1};
}
