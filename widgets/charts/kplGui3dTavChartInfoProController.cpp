#include "widgets/charts/kplGui3dTavChartInfoProController.h"

#include "core/Console.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnFactory.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dMeshBorder.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoColorTextProController.h"

#include <algorithm>
#include <cmath>
#include <exception>

using engine::Vector3;
using System = kpl::Stage::Gui::System;
using Row = kplIGui3dTavRowInfoColorTextProController;

namespace {

// The name's own offset past the row's label inset, in row heights.
constexpr float kNameOffset = 0.09f;
// The hair of its width a row keeps free.
constexpr float kHair = 0.002f;

// What a row of width w leaves its name and value: the row insets its name by a third of a row
// and the name's own offset, keeps a third between name and value and a third at the right,
// and a hair of its width.
float Margins(float w) {
    const float rowH = vnUtility::CalculateHeightRow(0);
    return rowH * (1 + kNameOffset) + kHair * w;
}

void DestroyObject(engine::SceneObject* obj) {
    if (!obj) return;
    obj->transform().SetParent(nullptr, true);
    obj->Destroy();
}

} // namespace

kplGui3dTavChartInfoProController::kplGui3dTavChartInfoProController()
    : m_base(std::make_unique<kplGui3dButtonProController>()) {}

kplGui3dTavChartInfoProController::~kplGui3dTavChartInfoProController() = default;

void kplGui3dTavChartInfoProController::onAwake(engine::Component* behaviour) {
    if (!behaviour || !behaviour->sceneObject()) return;
    m_base->onAwake(behaviour);
    kplIGui3dItem* body = m_base->item();
    if (!body) return;
    m_base->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    m_base->set_label("");
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dMesh* mesh = body->mesh()) {
        mesh->set_texture(nullptr);
        if (skin) mesh->set_color(skin->tavBackgroundColorA());
    }
    kplGui3dPanelParts::Follow(*body, {.layout = [this] { update_presentation(); },
                                       .layer = [this](int layer) { on_layer_changed(layer); },
                                       .transparency = [this](float t) { on_transparency_changed(t); }});
    if (kplIGui3dMeshText* label = m_base->text()) label->set_anchor(engine::TextAnchor::MiddleLeft);

    auto* frame = engine::SceneObject::Create("_border");
    frame->transform().SetParent(&behaviour->sceneObject()->transform(), false);
    frame->transform().set_localPosition({0, 0, 0});
    frame->set_layer(body->layer());
    m_border = std::make_unique<kplGui3dMeshBorder>(0);
    m_border->Init(frame);
    m_border->set_isInner(true);
    m_border->set_cornerMask(0);
    m_border->set_cornerRadius(0);
    m_border->set_cornerResolution(0);
    kplIGui3dOrthogonalCameraProController* camera = System::mainCamera();
    m_border->set_thickness(camera ? camera->pixelSize().x : 0.001f);
    if (skin) m_border->set_color(skin->textColor());
    m_border->Update();
    m_zHeight = m_base->zHeight() - 0.001f;
}

void kplGui3dTavChartInfoProController::onDestroy() {
    if (m_border) m_border->Term();
    m_border.reset();
    m_items.clear();
    m_base->onDestroy();
}

kplIGui3dItem* kplGui3dTavChartInfoProController::item() const { return m_base->item(); }
kplIGui3dMeshText* kplGui3dTavChartInfoProController::text() const { return m_base->text(); }
float kplGui3dTavChartInfoProController::zHeight() const { return m_base->zHeight() + m_zHeight; }

void kplGui3dTavChartInfoProController::Update() {
    m_base->Update();
    update_presentation();
}

std::string kplGui3dTavChartInfoProController::label() const { return m_base->label(); }
void kplGui3dTavChartInfoProController::set_label(const std::string& value) { m_base->set_label(value); }

void kplGui3dTavChartInfoProController::addRow(const std::string& chartName, const engine::Color& chartColor,
                                               const std::string& chartValue, const engine::Color& chartValueColor) {
    kplIGui3dItem* body = m_base->item();
    if (!body) return;
    kplControllerRef<Row> ref;
    try {
        ref = vnFactory::CreateInfoColorText(chartName);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
        return;
    }
    Row* row = ref.get();
    if (!row || !row->item()) return;
    if (engine::Transform* t = row->item()->transform(); t && body->transform()) t->SetParent(body->transform(), false);
    const float rowHeight = vnUtility::CalculateHeightRow(0);
    if (kplGui3dTavRowProController* base = row->baseItemRow()) {
        base->set_label(chartName);
        base->set_customFont(true);
    }
    // The value keeps a third of a row from the box's right frame, as in a list row: with the
    // label moved, the row leaves the value's inset as it finds it.
    if (kplIGui3dTextProController* value = row->infoText(); value && value->text())
        value->text()->set_offset({-rowHeight / 3, 0, 0});
    row->set_textXOffest(kNameOffset * rowHeight);
    if (kplIGui3dMeshText* name = row->text()) {
        name->set_text(chartName);
        name->set_color(chartColor);
        name->set_offset({0, 0, 0});
        name->Update();
    }
    if (kplIGui3dMesh* mesh = row->item()->mesh()) {
        if (const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin())
            mesh->set_color(m_backgroundA ? skin->tavBackgroundColorA() : skin->tavBackgroundColorB());
        mesh->Update();
    }
    row->SetText(chartValue, 0.2f * rowHeight);
    row->SetColor(chartValueColor);
    m_items.push_back(std::move(ref));
    update_presentation();
    m_backgroundA = !m_backgroundA;
}

void kplGui3dTavChartInfoProController::RemoveAllRow() {
    m_backgroundA = true;
    for (const auto& ref : m_items)
        if (Row* row = ref.get(); row && row->item()) DestroyObject(row->item()->gameObject());
    m_items = {};
}

void kplGui3dTavChartInfoProController::update_presentation() {
    kplIGui3dItem* body = m_base->item();
    if (!body) return;
    const Vector3 size = body->size();
    const std::size_t n = m_items.size();
    const float h = n > 0 ? size.y / static_cast<float>(n) : size.y;
    float widest = 0; // the width the texts need at the readable floor, when the box is narrower
    for (std::size_t a = 0; a < n; ++a) {
        Row* row = m_items[a].get();
        if (!row || !row->item()) continue;
        kplIGui3dItem& item = *row->item();
        item.set_size({size.x, h, 0});
        if (engine::Transform* t = item.transform()) t->set_localPosition({0, -static_cast<float>(a) * h, -0.001f});
        item.set_layer(body->layer());
        kplIGui3dMeshText* nameText = row->text();
        kplIGui3dTextProController* valueText = row->infoText();
        // The box stands under the plot, whose world scale may be below 1: the readable floor
        // holds for the size drawn on the screen, in the texts' own units here.
        const engine::Transform* at = nameText ? nameText->transform() : nullptr;
        const float sy = at ? std::fabs(at->lossyScale().y) : 1.0f;
        const float floor = vnUtility::ReadableFontSize(sy);
        float fontSize = std::max(vnUtility::CalculateFontSize({size.x, h}, vnUtility::EFontSize::large, 1.2f), floor);
        // Name and value must fit side by side within the row's margins, else both shrink alike,
        // down to the readable floor.
        if (nameText && valueText && valueText->text() && fontSize > 0) {
            nameText->set_fontSize(fontSize);
            nameText->Update();
            valueText->text()->set_fontSize(fontSize);
            valueText->text()->Update();
            const float needed =
                nameText->MeasureText(nameText->text()).x + valueText->text()->MeasureText(valueText->textValue()).x;
            const float room = size.x - Margins(size.x);
            if (needed > room && room > 0) fontSize = std::max(fontSize * room / needed, floor);
            // at the floor the texts may still not fit: the box then grows to them
            if (needed > 0 && fontSize <= floor * 1.001f)
                widest = std::max(widest, (needed * fontSize / nameText->fontSize() + Margins(0)) / (1 - kHair));
        }
        // the value keeps the size the layout gives it, the same as the name's
        if (kplIGui3dTextProController* value = row->infoText()) row->SetText(value->textValue(), fontSize);
        if (kplIGui3dMeshText* name = row->text()) {
            name->set_fontSize(fontSize);
            name->Update();
        }
        row->Update();
    }
    if (widest > size.x * 1.001f && !m_growing) {
        // lays the rows out again at the new width (a value cut to "0...." tells nothing)
        m_growing = true;
        body->set_size({widest, size.y, size.z});
        update_presentation();
        m_growing = false;
        return;
    }
    if (m_border) {
        m_border->set_size(size);
        if (engine::SceneObject* b = m_border->gameObject()) b->transform().set_localPosition({0, 0, -0.01f});
        m_border->Update();
    }
}

void kplGui3dTavChartInfoProController::on_layer_changed(int layer) {
    if (m_border) kplGui3dPanelParts::MoveToLayer(m_border->gameObject(), layer);
    for (const auto& ref : m_items)
        if (Row* row = ref.get()) kplGui3dPanelParts::MoveToLayer(row->item(), layer);
}

void kplGui3dTavChartInfoProController::on_transparency_changed(float t) {
    for (const auto& ref : m_items)
        if (Row* row = ref.get(); row && row->item()) row->item()->set_transparency(t);
    if (m_border) {
        m_border->set_transparency(t);
        m_border->Update();
    }
}
