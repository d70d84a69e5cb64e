/*
 * Builds on the canvas widget: onAwake creates it, hooks its layout, layer and transparency
 * notifications and prepares one dataset's materials at once. Each dataset adds one entry to each
 * of the three material lists, which this object alone fills and empties. CreateChart hangs the
 * graph object under the canvas, so it has to run after onAwake. From then on a layer change of
 * the item is passed on to the graph. onDestroy gives up the materials first and the canvas widget
 * last.
 */
#include "widgets/charts/kplGui3dUIChartProController.h"

#include "core/Console.h"
#include "engine/Color.h"
#include "engine/Color32.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/core/kplGui3dMeshCanvas.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dCanvasProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <exception>

using engine::Color;

namespace {

// The copy lets a dataset be coloured and later destroyed without touching the skin's shared
// material. A missing source gives null, which the users of the lists have to expect.
std::shared_ptr<engine::Material> CopyOf(const std::shared_ptr<engine::Material>& m) {
    return m ? engine::Material::Copy(*m) : nullptr;
}

// Both ends of the gradient get the same colour, so the result is a flat tint.
void SetGradient(engine::Material* m, const Color& c) {
    if (!m) return;
    m->SetColor("_ColorFrom", c);
    m->SetColor("_ColorTo", c);
}

} // namespace

kplGui3dUIChartProController::kplGui3dUIChartProController()
    : m_baseItem(std::make_unique<kplGui3dCanvasProController>()) {}

kplGui3dUIChartProController::~kplGui3dUIChartProController() = default;

void kplGui3dUIChartProController::onAwake(engine::Component* behaviour) {
    m_baseItem->onAwake(behaviour);
    if (kplIGui3dItem* body = m_baseItem->item())
        kplGui3dPanelParts::Follow(*body, {.layout = [this] { m_baseItem->Update(); },
                                           .layer = [this](int layer) { on_layer_changed(layer); },
                                           .transparency =
                                               [this](float t) {
                                                   // The value is written only when it differs, so a
                                                   // notification that carries the item's present
                                                   // transparency ends here.
                                                   if (kplIGui3dItem* b = m_baseItem->item())
                                                       if (b->transparency() != t) b->set_transparency(t);
                                               }});
    if (kplIGui3dMeshText* label = m_baseItem->text()) {
        label->set_text("");
        label->Update();
    }
    AddDataset("", false);
    m_zHeight = 0;
}

void kplGui3dUIChartProController::onDestroy() {
    // Null entries are skipped by DestroyMaterial, and the emptied lists leave nothing to destroy
    // twice if this runs again.
    for (auto* list : {&m_lineMaterials, &m_innerMaterials, &m_pointMaterials}) {
        for (const auto& m : *list) DestroyMaterial(m);
        list->clear();
    }
    m_baseItem->onDestroy();
}

kplIGui3dItem* kplGui3dUIChartProController::item() const { return m_baseItem->item(); }
kplIGui3dMeshText* kplGui3dUIChartProController::text() const { return m_baseItem->text(); }
void kplGui3dUIChartProController::Update() { m_baseItem->Update(); }

void kplGui3dUIChartProController::AddDataset(const std::string&, bool) {
    kpl::Console::WriteLine("ADD DATASET");
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    auto line = CopyOf(skin ? skin->chartLineMaterial() : nullptr);
    auto inner = CopyOf(skin ? skin->chartInnerMaterial() : nullptr);
    auto point = CopyOf(skin ? skin->chartPointMaterial() : nullptr);
    const Color lineColor = engine::Color32(64, 186, 240, 255);
    SetGradient(line.get(), lineColor);
    // Alpha is scaled along with the colour, so the area is darker and more transparent than its
    // line: green 186 of 255 comes down to about 149.
    SetGradient(inner.get(), {lineColor.r * 0.8f, lineColor.g * 0.8f, lineColor.b * 0.8f, lineColor.a * 0.8f});
    SetGradient(point.get(), Color::white());
    // The three lists grow together, even by null entries, so one index names the same dataset in
    // each of them.
    m_lineMaterials.push_back(std::move(line));
    m_innerMaterials.push_back(std::move(inner));
    m_pointMaterials.push_back(std::move(point));
}

void kplGui3dUIChartProController::CreateChart() {
    kplGui3dMeshCanvas* canvas = m_baseItem->meshCanvas();
    engine::SceneObject* parent = canvas ? canvas->gameObject() : nullptr;
    kplIGui3dItem* body = m_baseItem->item();
    // Without a canvas object or an item nothing is created and both handles keep their previous
    // value.
    if (!parent || !body) return;
    auto* obj = engine::SceneObject::Create("ui.graphGO");
    obj->transform().SetParent(&parent->transform(), false);
    // The layer is copied once here; later changes arrive through on_layer_changed.
    obj->set_layer(body->layer());
    auto* rect = obj->AddComponent<engine::RectTransform>();
    rect->StretchOverParent();
    rect->ApplyLayout();
    m_graphGO = obj;
    m_graphRectTransform = rect;
}

void kplGui3dUIChartProController::DestroyMaterial(const std::shared_ptr<engine::Material>& material) {
    // Catching here lets the loop in onDestroy go on to the remaining materials and to the canvas
    // widget.
    try {
        if (material) material->Destroy();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

engine::SceneObject* kplGui3dUIChartProController::graphGO() const { return m_graphGO.get(); }
engine::RectTransform* kplGui3dUIChartProController::graphRectTransform() const { return m_graphRectTransform.get(); }

void kplGui3dUIChartProController::on_layer_changed(int layer) {
    // The handle is empty until CreateChart has run, and a layer change before that needs no
    // action because CreateChart reads the item's layer itself.
    if (engine::SceneObject* graph = m_graphGO.get()) graph->set_layer(layer);
}
