#include "toolkit/core/kplGui3dMeshCanvas.h"

#include "engine/SceneObject.h"

engine::SceneObject* kplGui3dMeshCanvas::gameObject() const
{
    auto* c = _canvas.get();
    return c ? c->sceneObject() : nullptr;
}

void kplGui3dMeshCanvas::Init(engine::SceneObject* obj)
{
    if (!obj) return;
    _canvas = obj->AddComponent<kplCanvas>();
    _canvasScaler = obj->AddComponent<kplCanvasScaler>();
    _graphicRaycaster = obj->AddComponent<kplGraphicRaycaster>();
    kplRectTransform* rect = _canvas->rectTransform();
    _rectTransform = rect;
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->pivot = {0, 1};
    rect->sizeDelta = {1, 1};
}
