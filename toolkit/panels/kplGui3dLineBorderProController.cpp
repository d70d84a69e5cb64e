/*
 * Builds the border's parts once on the component's object and redraws them on demand. onAwake
 * makes an item that draws nothing, a label and a line chart turned to fit the item. The item's
 * layout hook and Update both end in update_presentation, which reads the item's size, the radius,
 * the steps and the corner mask and hands a newly computed outline to the chart. Without a
 * behaviour or its object nothing is built, and the later calls cope with the null parts.
 */
#include "toolkit/panels/kplGui3dLineBorderProController.h"

#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/charts/kplGui3dMeshChart.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/MeshFactory.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

using engine::Vector3;

kplGui3dLineBorderProController::kplGui3dLineBorderProController() = default;
kplGui3dLineBorderProController::~kplGui3dLineBorderProController() = default;

void kplGui3dLineBorderProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;

    m_baseItem =
        kplGui3dPanelParts::CreateItem(*obj, this,
                                       {.label = &m_textItem,
                                        .layout = [this] { update_presentation(); },
                                        .layer =
                                            [this](int layer) {
                                                // The hooks look m_lines up when they run: the chart
                                                // is made further down in onAwake, so a layer or
                                                // transparency change before that finds null and is
                                                // skipped.
                                                if (m_lines)
                                                    kplGui3dPanelParts::MoveToLayer(m_lines->gameObject(), layer);
                                            },
                                        .transparency =
                                            [this](float t) {
                                                if (m_lines) m_lines->set_transparency(t);
                                            }});

    // The item only supplies a size and a place. Its mesh is emptied so that no filled face covers
    // what the outline surrounds.
    if (kplIGui3dMesh* mesh = m_baseItem->mesh()) mesh->set_isEmpty(true);
    m_baseItem->set_isInteractive(false);

    m_textItem = kplGui3dPanelParts::CreateLabel(*obj, "", -0.001f);

    m_lines = std::make_unique<kplGui3dMeshChart>(0);
    m_lines->Init();
    if (engine::SceneObject* lines = m_lines->gameObject()) {
        lines->set_name("_lines");
        engine::Transform& t = lines->transform();
        t.SetParent(&obj->transform(), false);
        // With the turn below, a corner at (2, 1) is drawn by the chart at (1, -2) and ends up at
        // (2, 1) again.
        t.set_localPosition({0, 0, -0.001f});
        // The chart draws a point (x, y) at (y, -x); a quarter turn counter-clockwise
        // as the viewer sees it puts it back at (x, y).
        t.set_localRotation(engine::Quaternion::Euler(0, 0, 90));
        lines->set_layer(obj->layer());
    }
    m_lines->set_eType(EChartType::Line);
    if (kplIGui3dSkinPro* skin = kplGui3dSystem::skin()) m_lines->set_color(skin->lineColor());
}

void kplGui3dLineBorderProController::onDestroy() {
    if (m_lines) m_lines->Term();
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dLineBorderProController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dLineBorderProController::text() const { return m_textItem.get(); }

engine::Color32 kplGui3dLineBorderProController::lineColor() const {
    return m_lines ? engine::Color32(m_lines->color()) : engine::Color32();
}

// The colour goes to the chart at once, with a chart Update of its own; radius, steps and corner
// mask are only stored and show after the next layout.
void kplGui3dLineBorderProController::set_lineColor(const engine::Color32& color) {
    if (!m_lines) return;
    m_lines->set_color(color);
    m_lines->Update();
}

void kplGui3dLineBorderProController::update_presentation() {
    if (!m_baseItem) return;
    const Vector3 size = m_baseItem->size();
    if (m_textItem) {
        m_textItem->set_containerSize(size);
        m_textItem->Update();
    }
    if (!m_lines) return;
    // New arrays for each layout: whoever still holds the pointers of an earlier outline keeps
    // that outline unchanged while the chart gets the new one.
    auto points = std::make_shared<std::vector<Vector3>>();
    auto colors = std::make_shared<std::vector<engine::Color>>();
    kpl::Stage::MeshFactory::CreateLineRectangle(size.x, size.y, m_radius, m_steps, m_cornersMask, *points, *colors);
    m_linesPoints = points;
    m_linesColors = colors;
    m_lines->SetLine(m_linesPoints, m_linesColors);
    m_lines->Update();
}
