#pragma once
// kplGui3dMeshCanvas: turns an item's scene object into the host of an engine interface
// canvas (canvas, canvas scaler and graphic ray-caster) whose rectangle is stretched
// over its parent with the pivot at the top-left (the toolkit's origin). Callers add
// their interface elements as children of gameObject() and keep them on the item's
// layer; the canvas's owner sizes it (its rectangle's size delta).
#include "engine/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class SceneObject;
}

class kplIGui3dMeshCanvas {
public:
    virtual ~kplIGui3dMeshCanvas() = default;
    virtual engine::SceneObject* gameObject() const = 0;
    virtual engine::Canvas* canvas() const = 0;
};

class kplGui3dMeshCanvas final : public kplIGui3dMeshCanvas {
public:
    kplGui3dMeshCanvas() = default;

    engine::SceneObject* gameObject() const override;
    engine::Canvas* canvas() const override { return m_canvas.get(); }
    engine::RectTransform* rectTransform() const { return m_rectTransform.get(); }
    engine::CanvasScaler* canvasScaler() const { return m_canvasScaler.get(); }
    engine::GraphicRaycaster* graphicRaycaster() const { return m_graphicRaycaster.get(); }

    // Adds the canvas, its scaler and its ray-caster to `obj`.
    void Init(engine::SceneObject* obj);
    void Term() {}
    void Update() {}

private:
    engine::Handle<engine::RectTransform> m_rectTransform;
    engine::Handle<engine::Canvas> m_canvas;
    engine::Handle<engine::CanvasScaler> m_canvasScaler;
    engine::Handle<engine::GraphicRaycaster> m_graphicRaycaster;
};
