/*
 * Shows a value as lit bars beside a label, on an item that draws nothing itself. onAwake builds
 * the label and the bar mesh under the widget's object and then lays them out. Two paths lead to
 * the mesh: a new value goes straight to update_value, while Update and size changes run the
 * layout first and light the bars after it.
 */
#include "toolkit/classic/kplGui3dBarGraphController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/charts/kplGui3dBarGraphLayout.h"
#include "toolkit/charts/kplGui3dMeshBarGraph.h"
#include "toolkit/classic/kplGui3dClassicParts.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"

using engine::Vector3;

kplGui3dBarGraphController::kplGui3dBarGraphController() = default;
kplGui3dBarGraphController::~kplGui3dBarGraphController() = default;

void kplGui3dBarGraphController::onAwake(engine::Component* behaviour) {
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;
    m_baseItem = kplGui3dClassicParts::CreateItem(*obj, this);
    if (kplIGui3dMesh* mesh = m_baseItem->mesh()) mesh->set_isEmpty(true);
    // The label and the bars are handed over as functions because neither exists yet; each call
    // reads the member as it is at that moment.
    kplGui3dBarGraphLayout::Follow(
        *m_baseItem, [this] { return m_textItem.get(); }, [this] { return m_barGraphItem.get(); });
    m_baseItem->onSizeChangedCallback() += [this](kplIGui3dItem*, Vector3, Vector3) { update_presentation(); };

    m_textItem = kplGui3dClassicParts::CreateText(*obj, -0.01f);

    m_barGraphItem = std::make_unique<kplGui3dMeshBarGraph>(0);
    m_barGraphItem->Init();
    m_barGraphItem->set_color(kplGui3dSystem::backgroundColor());
    if (engine::SceneObject* bars = m_barGraphItem->gameObject()) {
        bars->transform().SetParent(&obj->transform(), false);
        bars->transform().set_localPosition({0, 0, -0.02f});
        bars->set_layer(obj->layer());
    }

    // Earlier calls of the layout return at once, since it needs the item, the label and the bars
    // together; this is the first point where they are all there.
    update_presentation();
}

void kplGui3dBarGraphController::onDestroy() {
    if (m_barGraphItem) m_barGraphItem->Term();
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dBarGraphController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dBarGraphController::text() const { return m_textItem.get(); }
kplIGui3dMeshBarGraph* kplGui3dBarGraphController::meshBarGraph() const { return m_barGraphItem.get(); }

// An equal value is dropped, and set_min and set_max light nothing by themselves. After a change
// of range alone, setting the same value again has no effect; Update is what brings the bars in
// line.
void kplGui3dBarGraphController::set_value(float value) {
    if (value == m_value) return;
    m_value = value;
    update_value();
}

float kplGui3dBarGraphController::Position(float value, float min, float max) {
    return kplGui3dBarGraphLayout::Position(value, min, max);
}

void kplGui3dBarGraphController::update_value() {
    // With a range of 10 to 20, the value 15 gives 0.5 and 25 gives 1.5, which is passed on
    // unclamped.
    if (m_barGraphItem) m_barGraphItem->SetPosition(Position(m_value, m_min, m_max));
}

void kplGui3dBarGraphController::update_presentation() {
    if (!m_baseItem || !m_textItem || !m_barGraphItem) return;
    kplGui3dBarGraphLayout::Layout(*m_textItem, *m_barGraphItem, m_baseItem->size(), engine::TextAnchor::LowerCenter,
                                   false);
    update_value();
}
