#include "toolkit/panels/kplGui3dBarGraphProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/charts/kplGui3dBarGraphLayout.h"
#include "toolkit/charts/kplGui3dMeshBarGraph.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <exception>

using engine::Vector3;

kplGui3dBarGraphProController::kplGui3dBarGraphProController() = default;
kplGui3dBarGraphProController::~kplGui3dBarGraphProController() = default;

void kplGui3dBarGraphProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;

    m_baseItem = kplGui3dPanelParts::CreateItem(*obj, this, {});
    if (kplIGui3dMesh* mesh = m_baseItem->mesh()) mesh->set_isEmpty(true);
    kplGui3dBarGraphLayout::Follow(
        *m_baseItem, [this] { return m_textItem.get(); }, [this] { return m_barGraphItem.get(); });
    m_baseItem->onSizeChangedCallback() += [this](kplIGui3dItem*, Vector3, Vector3) { update_presentation(); };
    m_baseItem->onTransparencyCallback() += [this](float t) {
        if (m_barGraphItem) m_barGraphItem->set_transparency(t);
        if (m_textItem) m_textItem->set_transparency(t);
    };

    // the text keeps its own defaults (no text, anchor and size) until the layout
    m_textItem = std::make_unique<kplGui3dMeshText>(0);
    m_textItem->Init();
    if (engine::SceneObject* t = m_textItem->gameObject()) {
        t->set_name("_textItem");
        t->transform().SetParent(&obj->transform(), false);
        t->transform().set_localPosition({0, 0, -0.01f});
        t->set_layer(obj->layer());
    }
    if (kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) m_textItem->set_color(skin->textColor());

    m_barGraphItem = std::make_unique<kplGui3dMeshBarGraph>(0);
    m_barGraphItem->Init();
    if (engine::SceneObject* bars = m_barGraphItem->gameObject()) {
        bars->set_name("_barGraphItem");
        bars->transform().SetParent(&obj->transform(), false);
        bars->transform().set_localPosition({0, 0, -0.02f});
        bars->set_layer(obj->layer());
    }
    m_barGraphItem->set_color(engine::Color::white());

    update_presentation();
}

void kplGui3dBarGraphProController::onDestroy() {
    if (m_barGraphItem) m_barGraphItem->Term();
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dBarGraphProController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dBarGraphProController::text() const { return m_textItem.get(); }
kplIGui3dMeshBarGraph* kplGui3dBarGraphProController::meshBarGraph() const { return m_barGraphItem.get(); }

void kplGui3dBarGraphProController::set_value(float value) {
    if (value == m_value) return;
    m_value = value;
    update_value();
}

float kplGui3dBarGraphProController::Position(float value, float min, float max) {
    return kplGui3dBarGraphLayout::Position(value, min, max);
}

void kplGui3dBarGraphProController::update_value() {
    if (!m_barGraphItem) return;
    try {
        m_barGraphItem->SetPosition(Position(m_value, m_min, m_max));
    } catch (const std::exception&) {
        // the bars keep what they showed
    }
}

void kplGui3dBarGraphProController::update_presentation() {
    if (!m_baseItem || !m_textItem || !m_barGraphItem) return;
    kplGui3dBarGraphLayout::Layout(*m_textItem, *m_barGraphItem, m_baseItem->size(), engine::TextAnchor::MiddleCenter,
                                   true);
    update_value();
}
