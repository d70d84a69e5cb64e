#pragma once
// kplGui3dMeshCanvas: turns an item's scene object into the host of a UI canvas
// stretched over its parent, pivot at the top-left (the toolkit's origin).
#include "engine/Handle.h"
#include "toolkit/core/kplCanvas.h"

namespace engine {
class SceneObject;
}

class kplIGui3dMeshCanvas {
public:
    virtual ~kplIGui3dMeshCanvas() = default;
    virtual engine::SceneObject* gameObject() const = 0;
    virtual kplCanvas* canvas() const = 0;
};

class kplGui3dMeshCanvas final : public kplIGui3dMeshCanvas {
public:
    kplGui3dMeshCanvas() = default;

    engine::SceneObject* gameObject() const override;
    kplCanvas* canvas() const override { return m_canvas.get(); }
    kplRectTransform* rectTransform() const { return m_rectTransform.get(); }

    // Adds the canvas, its scaler and its ray-caster to `obj`.
    void Init(engine::SceneObject* obj);
    void Term() {}
    void Update() {}

private:
    engine::Handle<kplRectTransform> m_rectTransform;
    engine::Handle<kplCanvas> m_canvas;
    engine::Handle<kplCanvasScaler> m_canvasScaler;
    engine::Handle<kplGraphicRaycaster> m_graphicRaycaster;
};
