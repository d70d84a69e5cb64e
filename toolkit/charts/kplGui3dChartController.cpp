/*
 * Drives the classic chart view by tying an item with its background mesh and a text mesh to the
 * shared content that holds the series and labels. onAwake builds these on the behaviour's object
 * and has to run before the view can show anything; onDestroy ends them. Size and screen changes,
 * a loaded document and Update all end in update_presentation, which hands the item's size to the
 * text and the content. Scale, range and orientation pass straight through to the content's
 * current series, and co_show follows its scale changes with Update.
 */
#include "toolkit/charts/kplGui3dChartController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "toolkit/charts/kplGui3dChart.h"
#include "toolkit/charts/kplGui3dChartProController.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/kplAnimatorEase.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"

using engine::Color;
using engine::Vector3;
using Document = kplGui3dChartDocument;

kplGui3dChartController::kplGui3dChartController() = default;
kplGui3dChartController::~kplGui3dChartController() = default;

// Without a behaviour or its object nothing is built: item() and text() then return null and
// update_presentation returns at once.
void kplGui3dChartController::onAwake(engine::Component* behaviour) {
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;
    // An existing collider is taken with the size it has; one added here starts 1 by 1 with no
    // depth.
    engine::BoxCollider* collider = obj->GetComponent<engine::BoxCollider>();
    if (!collider) {
        collider = obj->AddComponent<engine::BoxCollider>();
        collider->set_size({1, 1, 0});
    }
    m_baseItem = std::make_unique<kplGui3dItem>();
    m_baseItem->Init(obj, collider, this, 0);
    if (kplIGui3dMesh* mesh = m_baseItem->mesh()) {
        mesh->set_color({0, 0, 0, 0});
        mesh->set_cornerResolution(kplGui3dSystem::cornerResolutionWidget());
        mesh->set_cornerRadius(kplGui3dSystem::cornerRadiusWidget());
        mesh->Update();
    }
    // The callbacks are hooked up before the text item exists, so they rely on their guards if one
    // fires early: update_presentation returns without a text item, and the layer callback tests
    // for it.
    m_baseItem->onScreenChangedCallback() += [this](float, float) { update_presentation(); };
    m_baseItem->onLayerChangedCallback() += [this](engine::SceneObject* o, int) {
        if (!o) return;
        const int layer = o->layer();
        if (m_textItem && m_textItem->gameObject()) m_textItem->gameObject()->set_layer(layer);
        m_content.MoveToLayer(layer);
    };
    m_baseItem->onSizeChangedCallback() += [this](kplIGui3dItem*, Vector3, Vector3) { update_presentation(); };

    m_textItem = std::make_unique<kplGui3dMeshText>(0);
    m_textItem->Init();
    m_textItem->set_color(kplGui3dSystem::fontColor());
    if (engine::SceneObject* t = m_textItem->gameObject()) {
        t->set_name("_textItem");
        t->transform().SetParent(&obj->transform(), false);
        t->transform().set_localPosition({0, 0, -0.01f});
        t->set_layer(obj->layer());
    }

    // The content gets a function rather than a number, so a call made after a layer change yields
    // the item's layer at that moment.
    m_content.Init(obj, [this] { return m_baseItem ? m_baseItem->layer() : 0; });
    // One series exists from the start, so the scale, range and orientation setters have something
    // to write to before a document is loaded.
    m_content.SetChartsCount(1);
    // a click on the chart does nothing
}

// The content goes before the item that its layer function reads. The two tests cover an onAwake
// that returned early.
void kplGui3dChartController::onDestroy() {
    m_content.Term();
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dChartController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dChartController::text() const { return m_textItem.get(); }

kplIGui3dMeshChart* kplGui3dChartController::meshChart() const { return m_content.currentMesh(); }
EChartOrientation kplGui3dChartController::eOrientation() const { return m_content.orientation(); }
void kplGui3dChartController::set_eOrientation(EChartOrientation o) { m_content.set_orientation(o); }

Color kplGui3dChartController::backgroundColor() const {
    const kplIGui3dMesh* mesh = m_baseItem ? m_baseItem->mesh() : nullptr;
    return mesh ? mesh->color() : Color{0, 0, 0, 0};
}

void kplGui3dChartController::set_backgroundColor(const Color& c) {
    if (kplIGui3dMesh* mesh = m_baseItem ? m_baseItem->mesh() : nullptr) mesh->set_color(c);
}

float kplGui3dChartController::scale() const { return m_content.scale(); }
void kplGui3dChartController::set_scale(float s) { m_content.set_scale(s); }
float kplGui3dChartController::min() const { return m_content.min(); }
void kplGui3dChartController::set_min(float v) { m_content.set_min(v); }
float kplGui3dChartController::max() const { return m_content.max(); }
void kplGui3dChartController::set_max(float v) { m_content.set_max(v); }

void kplGui3dChartController::SetChartsCount(int count) { m_content.SetChartsCount(count); }
void kplGui3dChartController::SetCurrentChart(int id) { m_content.SetCurrentChart(id); }
void kplGui3dChartController::ClearText() { m_content.ClearText(); }

void kplGui3dChartController::AddText(const std::string& strText, const Vector3& position, const Color& color,
                                      const Vector3& rotation, int anchor, int style, int fontSize) {
    m_content.AddText(strText, position, color, rotation, anchor, style, fontSize);
}

void kplGui3dChartController::BuildFromJsonData(const std::string& strJsonData) {
    Document::Options options;
    options.flavour = Document::EFlavour::Classic;
    // The result is not needed: a rejected document has already left one empty series and a clear
    // background, and the layout below serves that state too.
    m_content.Load(strJsonData, options, "kplGui3dChart", [this](const Color& c) { set_backgroundColor(c); });
    update_presentation();
}

void kplGui3dChartController::update_presentation() {
    if (!m_baseItem || !m_textItem) return;
    const Vector3 size = m_baseItem->size();
    m_textItem->set_containerSize(size);
    m_textItem->Update();
    m_content.Layout(size);
}

std::string kplGui3dChartController::BuildDemoJson() { return kplGui3dChartProController::BuildDemoJson(); }

// Grows the current series' scale towards 1 over the fade time, one step a frame. The controller
// is held by reference across the waits, so it has to outlive the routine.
engine::Routine kplGui3dChart::co_show() {
    kplGui3dChartController& c = controller();
    const float fadeTime = kplGui3dSystem::fadeTime();
    float t = 0;
    // With a fade time of 0.5 and frames of 0.2, t runs 0.2, 0.4, 0.6 and the ease is asked for
    // 0.4, 0.8 and 1.2. A fade time of 0 skips the loop.
    while (t < fadeTime) {
        t += engine::Time::deltaTime();
        c.set_scale(kplAnimatorEase::OutExpo(0, 1, fadeTime > 0 ? t / fadeTime : 1));
        c.Update();
        co_await engine::NextFrame{};
    }
    // Sets the end value exactly, whatever the last eased step gave.
    c.set_scale(1);
    c.Update();
    co_await engine::NextFrame{};
}
