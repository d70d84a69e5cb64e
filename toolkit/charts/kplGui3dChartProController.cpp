/*
 * Builds a chart whose content can be panned and zoomed sideways, and keeps the visible part of
 * that content within the item. onAwake makes the scene objects and connects the item's size,
 * screen, layer and pointer callbacks. Layout changes then go through update_presentation, which
 * fits text, mask and content to the item, and pointer changes through on_move or on_transform.
 * Both paths end in update_xmin_xmax, which corrects the container's x scale and position and
 * derives the visible range from them. The container's transform is therefore the real zoom state,
 * and m_visibleXmin and m_visibleXmax are only its last known copy. Series and labels belong to
 * m_content, which gets its container in onAwake, so that has to run first.
 */
#include "toolkit/charts/kplGui3dChartProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplGui3dMeshText.h"

#include <cmath>
#include <limits>

using engine::Color;
using engine::Vector3;
using Document = kplGui3dChartDocument;

kplGui3dChartProController::kplGui3dChartProController(int stencil) : m_stencil(stencil), m_content(stencil) {}
// Defaulted here rather than in the header, because the unique_ptr members need the complete item,
// mesh and text types, which the header only forward-declares.
kplGui3dChartProController::~kplGui3dChartProController() = default;

// Without a component or scene object nothing is built: m_baseItem, m_textItem and m_mask stay
// null, which is why the other methods test them.
void kplGui3dChartProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;

    // A collider already on the object keeps its size; only a newly added one starts as a flat 1
    // by 1 box.
    engine::BoxCollider* collider = obj->GetComponent<engine::BoxCollider>();
    if (!collider) {
        collider = obj->AddComponent<engine::BoxCollider>();
        collider->set_size({1, 1, 0});
    }
    m_baseItem = std::make_unique<kplGui3dItem>();
    m_baseItem->Init(obj, collider, this, m_stencil);
    // The background starts fully transparent, so nothing of it shows until set_backgroundColor is
    // called, for instance by a loaded document.
    if (kplIGui3dMesh* mesh = m_baseItem->mesh()) {
        mesh->set_color({0, 0, 0, 0});
        mesh->Update();
    }
    // The callbacks capture this, so the controller must outlive any call of them. They are
    // connected before the text item exists; a size or screen change arriving that early is
    // harmless because update_presentation returns while m_textItem is null.
    m_baseItem->onScreenChangedCallback() += [this](float, float) { update_presentation(); };
    // The mask, container and text are separate scene objects, so each has to be moved to the
    // item's new layer here, and m_content moves its own objects. The handles are tested because
    // the mask exists only with a stencil and the others are made further down.
    m_baseItem->onLayerChangedCallback() += [this](engine::SceneObject* o, int) {
        if (!o) return;
        const int layer = o->layer();
        if (m_maskObject) m_maskObject->set_layer(layer);
        if (m_container) m_container->set_layer(layer);
        if (m_textItem && m_textItem->gameObject()) m_textItem->gameObject()->set_layer(layer);
        m_content.MoveToLayer(layer);
    };
    m_baseItem->onSizeChangedCallback() += [this](kplIGui3dItem*, Vector3, Vector3) { update_presentation(); };

    m_textItem = std::make_unique<kplGui3dMeshText>(m_stencil);
    m_textItem->Init();
    m_textItem->set_color(kplGui3dSystem::fontColor());
    if (engine::SceneObject* t = m_textItem->gameObject()) {
        t->set_name("_textItem");
        t->transform().SetParent(&obj->transform(), false);
        // A provisional depth just in front of the item; update_presentation replaces it once the
        // depth of the labels is known.
        t->transform().set_localPosition({0, 0, -0.001f});
        t->set_layer(obj->layer());
    }

    auto* container = engine::SceneObject::Create("_container");
    container->transform().SetParent(&obj->transform(), false);
    container->transform().set_localPosition({0, 0, 0});
    container->set_layer(obj->layer());
    m_container = container;

    // the item's pointer data, and those its children pass on, drive the manipulator
    if (kplSelectable* selectable = m_baseItem->selectable()) {
        // m_isManipulable is tested at each event rather than when connecting, so
        // set_isManipulable takes effect at once and needs no reconnecting.
        selectable->onSelectionCallBack() += [this](const kplSelectionManager::SelectionDataPtr& d) {
            if (m_isManipulable) m_manipulator.Parse(d);
        };
        selectable->onChildrenNotify() += [this](const kplSelectionManager::SelectionDataPtr& d) {
            if (m_isManipulable) m_manipulator.Parse(d);
        };
    }
    if (kplSelectionCallbacks* callbacks = m_baseItem->selectionCallbacks())
        callbacks->onClickedCallback() += [this](const kplSelectionManager::SelectionDataPtr&) {
            if (m_isManipulable) m_manipulator.Reset();
        };

    // The manipulator is bound to the container, not to the item, so the background, the text item
    // and the mask stay in place while the content moves.
    m_manipulator.Init(container);
    m_manipulator.onMoveCallback() += [this](kplImageManipulatorCallbacks*, Vector3 p) { on_move(p); };
    // The start of a transform and each later step are handled alike, so one lambda serves both
    // events and the limits already hold on the first step.
    auto transform = [this](kplImageManipulatorCallbacks*, Vector3 s, engine::Quaternion r, Vector3 p) {
        on_transform(s, r, p);
    };
    m_manipulator.onStartTransformCallback() += transform;
    m_manipulator.onTransformCallback() += transform;

    // The mask hangs under the item's object and not under the container; otherwise it would move
    // and stretch with the content it has to clip.
    if (m_stencil != 0) {
        auto* maskObj = engine::SceneObject::Create("_mask");
        maskObj->transform().SetParent(&obj->transform(), false);
        maskObj->transform().set_localPosition({0, 0, 0});
        maskObj->set_layer(obj->layer());
        m_maskObject = maskObj;
        m_mask = std::make_unique<kplGui3dMesh>(-1);
        m_mask->Init(maskObj);
        // an invisible mask, drawn before the background, series and labels it clips
        m_mask->set_transparency(1);
        if (auto* r = maskObj->GetComponent<engine::MeshRenderer>())
            if (const auto& m = r->sharedMaterial()) m->set_renderQueue(m->renderQueue() - 1);
    }

    // The layer is passed as a function, so a call yields the item's layer at that moment, or 0
    // without an item. SetChartsCount follows Init because the series are placed under the
    // container given there.
    m_content.Init(container, [this] { return m_baseItem ? m_baseItem->layer() : 0; });
    m_content.SetChartsCount(1);
}

// The tests cover an onAwake that returned early and a chart without a mask. The unique_ptrs are
// not reset here, so item() and text() go on returning their objects until the controller itself
// is destroyed.
void kplGui3dChartProController::onDestroy() {
    m_content.Term();
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
    if (m_mask) m_mask->Term();
}

// Null until onAwake has built the widget, as is text().
kplIGui3dItem* kplGui3dChartProController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dChartProController::text() const { return m_textItem.get(); }

kplIGui3dMeshChart* kplGui3dChartProController::meshChart() const { return m_content.currentMesh(); }
EChartOrientation kplGui3dChartProController::eOrientation() const { return m_content.orientation(); }
void kplGui3dChartProController::set_eOrientation(EChartOrientation o) { m_content.set_orientation(o); }

// Reads the colour from the item's own mesh, which is its only store; without that mesh the result
// is transparent black.
Color kplGui3dChartProController::backgroundColor() const {
    const kplIGui3dMesh* mesh = m_baseItem ? m_baseItem->mesh() : nullptr;
    return mesh ? mesh->color() : Color{0, 0, 0, 0};
}

// Without a mesh the colour is dropped, not kept for later.
void kplGui3dChartProController::set_backgroundColor(const Color& c) {
    if (kplIGui3dMesh* mesh = m_baseItem ? m_baseItem->mesh() : nullptr) mesh->set_color(c);
}

// This scale, like min and max below, belongs to the content and is not the zoom, which is the x
// scale of the container and is reported through minZoom and maxZoom.
float kplGui3dChartProController::scale() const { return m_content.scale(); }
void kplGui3dChartProController::set_scale(float s) { m_content.set_scale(s); }
float kplGui3dChartProController::min() const { return m_content.min(); }
void kplGui3dChartProController::set_min(float v) { m_content.set_min(v); }
float kplGui3dChartProController::max() const { return m_content.max(); }
void kplGui3dChartProController::set_max(float v) { m_content.set_max(v); }

// Returns to the full span and sets the stored range by hand, so no manipulation callback is sent.
// The next update_xmin_xmax finds scale 1 and position 0, derives 0 to 1 again and stays silent as
// well.
void kplGui3dChartProController::ResetManipulator() {
    m_visibleXmin = 0;
    m_visibleXmax = 1;
    if (engine::SceneObject* c = m_container.get()) {
        c->transform().set_localPosition({0, 0, 0});
        c->transform().set_localScale({1, 1, 1});
        c->transform().set_localRotation(engine::Quaternion());
    }
}

std::vector<kplGui3dMeshChartData> kplGui3dChartProController::GetChartValueAtDelta(float delta) const {
    const auto* c = m_content.current();
    // With no current series the result is an empty list.
    if (!c) return {};
    return c->mesh->GetChartValueAtDelta(delta);
}

void kplGui3dChartProController::SetChartsCount(int count) { m_content.SetChartsCount(count); }
void kplGui3dChartProController::SetCurrentChart(int id) { m_content.SetCurrentChart(id); }
void kplGui3dChartProController::ClearText() { m_content.ClearText(); }

void kplGui3dChartProController::AddText(const std::string& strText, const Vector3& position, const Color& color,
                                         const Vector3& rotation, int anchor, int style, int fontSize) {
    m_content.AddText(strText, position, color, rotation, anchor, style, fontSize);
}

// The options are read at load time, so set_doNotBuildMixedLineAndText affects only documents
// loaded afterwards. The document's background colour comes back through the lambda. The layout
// has to follow the load, since it gives the new series and labels their size and depth. The
// container is not reset here; call ResetManipulator to show a new document at full width.
void kplGui3dChartProController::BuildFromJsonData(const std::string& strJsonData) {
    Document::Options options;
    options.flavour = Document::EFlavour::PanAndZoom;
    options.doNotBuildMixedLineAndText = m_doNotBuildMixedLineAndText;
    m_content.Load(strJsonData, options, "kplGui3dChartPro", [this](const Color& c) { set_backgroundColor(c); });
    update_presentation();
}

// Runs on size and screen changes, after a load and on Update. The order matters from Layout on:
// its result places the text item, and the range is worked out last, from the current size.
void kplGui3dChartProController::update_presentation() {
    if (!m_baseItem || !m_textItem) return;
    const Vector3 size = m_baseItem->size();
    m_textItem->set_containerSize(size);
    m_textItem->Update();
    if (m_mask) {
        m_mask->set_size(size);
        m_mask->Update();
        if (m_maskObject) m_maskObject->transform().set_localPosition({0, 0, 0});
    }
    // Layout returns the depth of the labels, and the text goes 0.001 nearer than that: with
    // labels at -0.01 it stands at -0.011. Its x and y are kept. m_zHeight reports the same depth
    // as the front of the chart.
    const float labelDepth = m_content.Layout(size);
    if (engine::Transform* t = m_textItem->transform()) {
        const Vector3 p = t->localPosition();
        t->set_localPosition({p.x, p.y, labelDepth - 0.001f});
    }
    m_zHeight = labelDepth - 0.001f;
    // A new width changes the limits and the range even if the container has not moved. With x
    // scale 2 and position -2, a width of 2 shows 0.5 to 1, while a width of 4 shows 0.25 to 0.75,
    // so the callback is sent.
    update_xmin_xmax(true);
}

// Corrects scale first and position second, because the permitted positions depend on the scale.
// bDispatchEvent decides only whether the callback is sent; the range is stored either way.
void kplGui3dChartProController::update_xmin_xmax(bool bDispatchEvent) {
    engine::SceneObject* container = m_container.get();
    if (!container || !m_baseItem) return;
    engine::Transform& t = container->transform();
    const float W = m_baseItem->size().x;
    Vector3 scale = t.localScale();
    float S = scale.x;
    // Below scale 1 the content would be narrower than the item, so 0.5 becomes 1. y and z are
    // kept.
    if (S <= 1) {
        scale.x = 1;
        t.set_localScale(scale);
        S = 1;
    }
    Vector3 p = t.localPosition();
    float P = p.x;
    if (W > 0) {
        // The content reaches from P to P + S * W, and its right end must not fall short of W.
        // With W = 2 and S = 2 the lowest position is -2, so P = -3 gives -1.25 here and is set to
        // -2. The other branch stops the left end from moving right of 0. The W > 0 test avoids
        // dividing by zero.
        if ((P - W) / S / W <= -1) {
            P = -(W * S - W);
            t.set_localPosition({P, p.y, p.z});
        } else if (P / S / W >= 0) {
            P = 0;
            t.set_localPosition({P, p.y, p.z});
        }
    }
    // an item without width shows the whole span
    const float xmin = W > 0 ? -P / (S * W) : 0.0f;
    // Both ends are fractions of the whole content. With W = 2, S = 2 and P = -1 the item shows
    // 0.25 to 0.75.
    const float xmax = W > 0 ? (W - P) / (S * W) : 1.0f;
    constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
    // The epsilon is the smallest positive float, so only an exactly equal range counts as
    // unchanged and even the slightest movement is reported.
    if (std::fabs(xmin - m_visibleXmin) < kEpsilon && std::fabs(xmax - m_visibleXmax) < kEpsilon) return;
    m_visibleXmin = xmin;
    m_visibleXmax = xmax;
    if (bDispatchEvent && m_onManipulationCallback) m_onManipulationCallback(this, xmin, xmax);
}

// Takes only x from the pointer, in world space. update_xmin_xmax then corrects the local x, so a
// drag past an end stops there.
void kplGui3dChartProController::on_move(const Vector3& position) {
    engine::SceneObject* container = m_container.get();
    if (!container) return;
    const Vector3 w = container->transform().position();
    container->transform().set_position({position.x, w.y, w.z});
    update_xmin_xmax(true);
}

void kplGui3dChartProController::on_transform(const Vector3& scale, const engine::Quaternion& rotation,
                                              const Vector3& position) {
    engine::SceneObject* container = m_container.get();
    if (!container) return;
    engine::Transform& t = container->transform();
    const Vector3 s = t.localScale();
    // The scale is set before the world x, and the limits are applied last, when both are in
    // place. Local y and z scale keep their values.
    t.set_localScale({scale.x, s.y, s.z});
    t.set_rotation(rotation);
    const Vector3 w = t.position();
    t.set_position({position.x, w.y, w.z});
    update_xmin_xmax(true);
}

// The sample document: members separated by tabs; the labels one text, the series
// separate texts joined with ",".
std::string kplGui3dChartProController::BuildDemoJson() {
    // The six columns stand at even steps with a gap between them, the last one ending at the
    // plot's right end (bars at 0.8, 0.9 and 1 touched, the last one ran past the end, and their
    // upright names ran into each other). Every label reads at least 4.5:1 on the dark plot: the
    // red ones a light red, the threshold a dimmer white than the average.
    const char* const xs[] = {"0", "0.18", "0.36", "0.54", "0.72", "0.9"};
    // The tabs between tokens are real characters that JSON skips as white space, while the
    // doubled backslash in a name leaves an escape that becomes a tab in the label's text. The y
    // values are fractions of the height: the label for 10 stands at 0.1, that for 50 at 0.5.
    std::string labels =
        "\"text\":\t[\t"
        "{\"name\":\t\"Origin 0\\t\",\t\"x\":\t\"0\",\t\"y\":\t\"0\",\t\"r\":\t\"45\",\t\"s\":\t\"b\",\t\"a\":\t\"mr\","
        "\t\"pt\":\t\"17\",\t\"rgba\":\t\"FFFFFFFF\"},\t"
        "{\"name\":\t\"Threshold (10)\\t\",\t\"x\":\t\"0\",\t\"y\":\t\"0.1\",\t\"r\":\t\"0\",\t\"s\":\t\"n\","
        "\t\"a\":\t\"mr\",\t\"pt\":\t\"17\",\t\"rgba\":\t\"FFFFFF88\"},\t"
        "{\"name\":\t\"Average   (50)\\t\",\t\"x\":\t\"0\",\t\"y\":\t\"0.5\",\t\"r\":\t\"0\",\t\"s\":\t\"n\","
        "\t\"a\":\t\"mr\",\t\"pt\":\t\"17\",\t\"rgba\":\t\"FFFFFFAA\"},\t"
        "{\"name\":\t\"Max      (100)\\t\",\t\"x\":\t\"0\",\t\"y\":\t\"1\",\t\"r\":\t\"0\",\t\"s\":\t\"n\","
        "\t\"a\":\t\"mr\",\t\"pt\":\t\"17\",\t\"rgba\":\t\"FF6666FF\"}";
    // Each label takes its x from the same table as its bar, so changing xs moves both. The
    // leading comma is right even for the first one, since four fixed labels precede it.
    for (int i = 0; i < 6; ++i)
        labels += ",\t{\"name\":\t\"Bar " + std::to_string(i + 1) + "\",\t\"x\":\t\"" + xs[i] +
                  "\",\t\"y\":\t\"0\",\t\"r\":\t\"90\",\t\"s\":\t\"n\",\t\"a\":\t\"ur\",\t\"pt\":\t\"17\",\t\"rgba\":"
                  "\t\"FF6666FF\"}";
    labels += "\t]";

    // bars 0.1 wide; red, green and blue steps with alpha FF down to AA. Each step's colour is the nearest to pure red,
    // green or blue that stands out at least 3:1 on a dark plot at its alpha (pure blue, and red under DD, would all
    // but vanish there).
    const char* const steps[] = {"\"0.1\",\t\"0.4\",\t\"0.5\"",  "\"-0.1\",\t\"-0.4\",\t\"-0.5\"",
                                 "\"0.1\",\t\"0.03\",\t\"0.3\"", "\"0.1\",\t\"0.04\",\t\"0.4\"",
                                 "\"0.1\",\t\"0.05\",\t\"0.5\"", "\"0.1\",\t\"0.06\",\t\"0.6\""};
    const char* const alphas[] = {"FF", "EE", "DD", "CC", "BB", "AA"};
    const char* const reds[] = {"FF0000", "FF0000", "FF0000", "FF3030", "FF4C4C", "FF6666"};
    const char* const blues[] = {"5757FF", "5E5EFF", "6969FF", "7070FF", "7D7DFF", "8787FF"};
    std::string bars;
    // The fourth bar (i = 3) stands at x 0.54 with the colours FF3030CC, 00FF00CC and 7070FFCC.
    // steps, alphas, reds, blues and xs are read with the same index and so need six entries each.
    for (int i = 0; i < 6; ++i) {
        if (i) bars += ",\t";
        const std::string a = alphas[i];
        bars += "{\"x\":\t\"" + std::string(xs[i]) + "\",\t\"w\":\t\"0.1\",\t\"steps\":\t[" + steps[i] +
                "],\t\"rgba\":\t[\"" + reds[i] + a + "\",\t\"00FF00" + a + "\",\t\"" + blues[i] + a + "\"]}";
    }
    // The second bar has negative steps, for which the minimum of -1 leaves room below zero.
    const std::string column = "{\"name\":\t\"Random Column\",\t\"type\":\t\"column\",\t\"min\":\t\"-1\",\t\"max\":\t"
                               "\"2\",\t\"bg_rgba\":\t\"FF00FF22\",\t\"bars\":\t[" +
                               bars + "]}";
    const std::string area =
        "{\"name\":\t\"Random AreaLine\",\t\"type\":\t\"arealine\",\t\"min\":\t\"-50\",\t\"max\":\t"
        "\"5\",\t\"bg_rgba\":\t\"FF000022\",\t\"rgba\":\t\"FFFFFF22\",\t\"points\":\t["
        "{\"x\":\t\"0\",\t\"y\":\t\"0\"},\t{\"x\":\t\"0.5\",\t\"y\":\t\"5\"},\t"
        "{\"x\":\t\"1\",\t\"y\":\t\"-50\"}]}";
    const std::string line = "{\"name\":\t\"Random Line\",\t\"type\":\t\"line\",\t\"min\":\t\"0\",\t\"max\":\t\"1\",\t"
                             "\"bg_rgba\":\t\"FF000022\",\t\"rgba\":\t\"00FF00BB\",\t\"points\":\t["
                             "{\"x\":\t\"0\",\t\"y\":\t\"0.1\"},\t{\"x\":\t\"0.5\",\t\"y\":\t\"0.8\"},\t"
                             "{\"x\":\t\"0.75\",\t\"y\":\t\"0\"},\t{\"x\":\t\"1\",\t\"y\":\t\"1\"}]}";
    // Four points and four colours, unlike the plain line above, which has the single rgba colour.
    const std::string coloured =
        "{\"name\":\t\"Random Line\",\t\"type\":\t\"line\",\t\"min\":\t\"0\",\t\"max\":\t\"1\",\t"
        "\"bg_rgba\":\t\"FF000022\",\t\"rgba\":\t\"00FF00BB\",\t\"points\":\t["
        "{\"x\":\t\"0\",\t\"y\":\t\"0.9\"},\t{\"x\":\t\"0.1\",\t\"y\":\t\"0.8\"},\t"
        "{\"x\":\t\"0.3\",\t\"y\":\t\"0.7\"},\t{\"x\":\t\"1\",\t\"y\":\t\"0\"}],\t"
        "\"colors\":\t[\"FF0000FF\",\t\"FFD6D666\",\t\"A09898AA\",\t\"6A60F6FF\"]}";
    // Each entry is a separate segment with two ends, not a point of one line: three level lines
    // at 0, 0.5 and 1, with three colours.
    const std::string mixed =
        "{\"name\":\t\"Mixed Line\",\t\"type\":\t\"mixedline\",\t\"min\":\t\"0\",\t\"max\":\t\"1\",\t"
        "\"bg_rgba\":\t\"0000FF11\",\t\"rgba\":\t\"FFFFFFAA\",\t\"points\":\t["
        "{\"x0\":\t\"0\",\t\"y0\":\t\"0\",\t\"x1\":\t\"1\",\t\"y1\":\t\"0\"},\t"
        "{\"x0\":\t\"0\",\t\"y0\":\t\"0.5\",\t\"x1\":\t\"1\",\t\"y1\":\t\"0.5\"},\t"
        "{\"x0\":\t\"0\",\t\"y0\":\t\"1\",\t\"x1\":\t\"1\",\t\"y1\":\t\"1\"}],\t"
        "\"colors\":\t[\"FFFF00FF\",\t\"FFFFFFFF\",\t\"FF0000FF\"]}";
    return "{" + labels + ",\t\"data\":\t[" + column + "," + area + "," + line + "," + coloured + "," + mixed + "]}";
}
