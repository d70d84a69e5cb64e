#pragma once
// kplGui3dCanvasProController: the canvas widget of the panels: an engine interface
// canvas on its own object ("_canvasParent", 0.001 in front of the item) whose rectangle
// follows the item's size from its top-left corner, and the label "Canvas" in front of
// it. The item draws nothing. The hosted elements keep their own transparency.
#include "engine/Handle.h"
#include "engine/Vector3.h"
#include "toolkit/core/kplIGui3dCanvasProController.h"

#include <memory>

namespace engine {
class Component;
class SceneObject;
} // namespace engine

class kplGui3dItem;
class kplGui3dMeshCanvas;
class kplGui3dMeshText;

class kplGui3dCanvasProController final : public kplIGui3dCanvasProController {
public:
    kplGui3dCanvasProController();
    ~kplGui3dCanvasProController() override;
    kplGui3dCanvasProController(const kplGui3dCanvasProController&) = delete;
    kplGui3dCanvasProController& operator=(const kplGui3dCanvasProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Terminates the label, the canvas and the item.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }
    kplGui3dMeshCanvas* meshCanvas() const override { return m_canvas.get(); }

private:
    void update_presentation();

    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    engine::Handle<engine::SceneObject> m_canvasParent;
    std::unique_ptr<kplGui3dMeshCanvas> m_canvas;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    float m_zHeight = 0;
};
