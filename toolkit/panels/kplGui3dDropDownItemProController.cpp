#include "toolkit/panels/kplGui3dDropDownItemProController.h"

#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/charts/kplGui3dMeshChart.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <vector>

using engine::Vector3;
using SD = kplSelectionManager::SelectionDataPtr;

namespace {

kplIGui3dMesh* MeshOf(const kplIGui3dBaseController* c) {
    kplIGui3dItem* item = c ? c->item() : nullptr;
    return item ? item->mesh() : nullptr;
}

} // namespace

kplGui3dDropDownItemProController::kplGui3dDropDownItemProController() = default;
kplGui3dDropDownItemProController::~kplGui3dDropDownItemProController() = default;

void kplGui3dDropDownItemProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;

    m_baseItem =
        kplGui3dPanelParts::CreateItem(*obj, this,
                                       {.label = &m_textItem,
                                        .layout = [this] { update_presentation(); },
                                        .layer =
                                            [this](int layer) {
                                                if (m_icon) kplGui3dPanelParts::MoveToLayer(m_icon->item(), layer);
                                                if (m_lines)
                                                    kplGui3dPanelParts::MoveToLayer(m_lines->gameObject(), layer);
                                            },
                                        .transparency =
                                            [this](float t) {
                                                if (m_icon && m_icon->item()) m_icon->item()->set_transparency(t);
                                                if (m_lines) m_lines->set_transparency(t);
                                            }});
    kplSelectionCallbacks* callbacks = m_baseItem->selectionCallbacks();
    callbacks->onDownCallback() += [this](const SD&) { onDown(); };
    callbacks->onUpCallback() += [this](const SD&) { onUp(); };

    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dMesh* mesh = m_baseItem->mesh(); mesh && skin) {
        mesh->set_color(skin->backgroundColor());
        mesh->set_texture(skin->tavBackgroundTexture());
    }

    m_textItem = kplGui3dPanelParts::CreateLabel(*obj, "Item", -0.01f);
    m_textItem->set_anchor(engine::TextAnchor::MiddleLeft);

    m_icon = kplGui3dPanelParts::CreatePicture(*obj, "_icon", -0.01f);
    if (kplIGui3dMesh* mesh = MeshOf(m_icon.get())) mesh->set_color(engine::Color::white());
    if (m_icon) m_icon->Update();

    m_lines = std::make_unique<kplGui3dMeshChart>(0);
    m_lines->Init();
    if (engine::SceneObject* lines = m_lines->gameObject()) {
        lines->set_name("_lines");
        engine::Transform& t = lines->transform();
        t.SetParent(&obj->transform(), false);
        t.set_localPosition({0, 0, -0.01f});
        // the chart draws a point (x, y) at (y, -x); a quarter turn puts it back at (x, y)
        t.set_localRotation(engine::Quaternion::Euler(0, 0, 90));
        lines->set_layer(obj->layer());
    }
    m_lines->set_eType(EChartType::MixedLine);
    m_lines->set_color(engine::Color::white());
    m_linesColors.fill(skin ? skin->tavLineColor() : engine::Color::white());
    m_linesPoints.fill(Vector3{0, 0, 0});
    m_zHeight = -0.01f;
}

void kplGui3dDropDownItemProController::onDestroy() {
    if (m_lines) m_lines->Term();
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dDropDownItemProController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dDropDownItemProController::text() const { return m_textItem.get(); }

bool kplGui3dDropDownItemProController::line() const {
    engine::SceneObject* lines = m_lines ? m_lines->gameObject() : nullptr;
    return lines && lines->active();
}

void kplGui3dDropDownItemProController::set_line(bool line) {
    if (engine::SceneObject* lines = m_lines ? m_lines->gameObject() : nullptr) lines->set_active(line);
}

void kplGui3dDropDownItemProController::update_presentation() {
    if (!m_baseItem || !m_textItem) return;
    const Vector3 size = m_baseItem->size();
    const float h = size.y;
    m_textItem->set_containerSize(size);
    m_textItem->set_offset({h, 0, 0});
    m_textItem->Update();

    if (kplIGui3dItem* icon = m_icon ? m_icon->item() : nullptr) {
        kplIGui3dMesh* mesh = icon->mesh();
        if (mesh) mesh->set_scale({0.9f, 0.9f, 1});
        icon->set_size({h, h, 0});
        icon->set_isActive(mesh && mesh->texture() != nullptr);
        if (mesh) mesh->Update();
    }

    m_linesPoints = {Vector3{0, -h, 0}, Vector3{size.x, -h, 0}};
    if (m_lines) {
        m_lines->SetMixedLine(std::make_shared<std::vector<Vector3>>(m_linesPoints.begin(), m_linesPoints.end()),
                              std::make_shared<std::vector<engine::Color>>(m_linesColors.begin(), m_linesColors.end()));
        m_lines->Update();
    }
}

void kplGui3dDropDownItemProController::onDown() {
    kplIGui3dMesh* row = m_baseItem ? m_baseItem->mesh() : nullptr;
    kplIGui3dMesh* icon = MeshOf(m_icon.get());
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (row) m_colorsCache[0] = row->color();
    if (icon) m_colorsCache[1] = icon->color();
    m_pressed = true;
    if (!skin) return;
    if (icon) icon->set_color(skin->textSelectedColor());
    if (m_textItem) m_textItem->set_color(skin->textSelectedColor());
    if (row) row->set_color(skin->selectionColor());
    if (m_textItem) m_textItem->Update();
}

void kplGui3dDropDownItemProController::onUp() {
    // nothing remembered without a press
    if (!m_pressed) return;
    m_pressed = false;
    if (kplIGui3dMesh* row = m_baseItem ? m_baseItem->mesh() : nullptr) row->set_color(m_colorsCache[0]);
    if (kplIGui3dMesh* icon = MeshOf(m_icon.get())) icon->set_color(m_colorsCache[1]);
    if (m_textItem) {
        m_textItem->set_color(m_colorsCache[1]);
        m_textItem->Update();
    }
}
