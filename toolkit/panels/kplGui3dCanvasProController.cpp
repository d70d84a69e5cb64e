/*
 * Builds a canvas widget from three parts, an item that draws nothing, an interface canvas on a
 * child object and a label, and keeps the last two at the item's size. onAwake creates the parts
 * and registers update_presentation as the item's layout callback. onDestroy ends the parts, the
 * item last.
 */
#include "toolkit/panels/kplGui3dCanvasProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshCanvas.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

using engine::Vector3;

kplGui3dCanvasProController::kplGui3dCanvasProController() = default;
kplGui3dCanvasProController::~kplGui3dCanvasProController() = default;

void kplGui3dCanvasProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;

    // The item gets the address of m_textItem because the label itself is made further down; the
    // callbacks likewise look up their parts when they run.
    m_baseItem = kplGui3dPanelParts::CreateItem(
        *obj, this,
        {.label = &m_textItem,
         .layout = [this] { update_presentation(); },
         .layer = [this](int layer) { kplGui3dPanelParts::MoveToLayer(m_canvasParent.get(), layer); }});

    if (kplIGui3dMesh* mesh = m_baseItem->mesh()) {
        mesh->set_isEmpty(true);
        if (kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) {
            mesh->set_color(skin->backgroundColor());
            mesh->set_texture(skin->backgroundTexture());
        }
    }

    auto* canvasParent = engine::SceneObject::Create("_canvasParent");
    m_canvasParent = canvasParent;
    m_canvas = std::make_unique<kplGui3dMeshCanvas>();
    m_canvas->Init(canvasParent);
    // Parented before the position is set, so that the -0.001 counts from the widget's object.
    canvasParent->transform().SetParent(&obj->transform(), false);
    canvasParent->transform().set_localPosition({0, 0, -0.001f});
    canvasParent->set_layer(obj->layer());

    // Twice the canvas's depth, which puts the label in front of it; m_zHeight reports this
    // foremost depth.
    m_textItem = kplGui3dPanelParts::CreateLabel(*obj, "Canvas", -0.002f);
    m_zHeight = -0.002f;
}

void kplGui3dCanvasProController::onDestroy() {
    if (m_textItem) m_textItem->Term();
    if (m_canvas) m_canvas->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dCanvasProController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dCanvasProController::text() const { return m_textItem.get(); }

void kplGui3dCanvasProController::update_presentation() {
    // Each part is tested before use, since the layout callback is registered before the canvas
    // and the label exist.
    if (!m_baseItem) return;
    const Vector3 size = m_baseItem->size();
    if (m_textItem) {
        m_textItem->set_containerSize(size);
        m_textItem->Update();
    }
    if (engine::RectTransform* rect = m_canvas ? m_canvas->rectTransform() : nullptr)
        rect->set_sizeDelta({size.x, size.y});
}
