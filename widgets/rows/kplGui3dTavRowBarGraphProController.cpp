/*
 * Lays out a table row that shows a bar graph and a value text beside the base row's label, and
 * keeps both parts in step with the row's layer, transparency and hidden or disabled state. The
 * base row must awake first, since the parts hang under its item. After that, update_presentation
 * does nearly all the work: size hooks, state setters and text changes lead to it, and it sizes
 * the value text first, then the graph, then the label's share. The hide and disable flags live
 * here and are pushed to the parts and the base row at the end of each full layout.
 */
#include "widgets/rows/kplGui3dTavRowBarGraphProController.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "platform/Utf8.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplMathUtility.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/rows/kplGui3dTavRowProController.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

using engine::Vector2;
using engine::Vector3;
using Style = kplGui3dItemEVisualStyle;
using System = kpl::Stage::Gui::System;

namespace {

// Puts `item`'s object under `parent` at its current x and y and depth `z`.
void AttachTo(kplIGui3dItem& item, kplIGui3dItem& parent, float z) {
    // Does nothing when either object is gone. Only z is replaced, so a position the part already
    // had in x and y survives the move.
    engine::Transform* t = item.transform();
    if (!t || !parent.transform()) return;
    t->SetParent(parent.transform(), false);
    const Vector3 p = t->localPosition();
    t->set_localPosition({p.x, p.y, z});
}

void SetLocalPosition(kplIGui3dItem& item, float x, float y, float z) {
    if (engine::Transform* t = item.transform()) t->set_localPosition({x, y, z});
}

} // namespace

kplGui3dTavRowBarGraphProController::kplGui3dTavRowBarGraphProController() = default;

kplGui3dTavRowBarGraphProController::~kplGui3dTavRowBarGraphProController() = default;

void kplGui3dTavRowBarGraphProController::onAwake(engine::Component* behaviour) {
    m_baseItem.onAwake(behaviour);
    kplIGui3dItem* row = m_baseItem.item();
    if (!row) return;
    // The hooks hold this, so they rely on the controller staying where it is. A layout raised
    // before both parts exist is harmless: update_presentation returns until graph and value text
    // are there.
    kplGui3dPanelParts::Follow(*row, {.layout = [this] { update_presentation(); },
                                      .layer = [this](int layer) { on_layer_changed(layer); },
                                      .transparency = [this](float t) { on_transparency_changed(t); }});
    if (kplIGui3dMeshText* label = m_baseItem.text()) label->set_anchor(engine::TextAnchor::MiddleLeft);
    if (kplIGui3dMesh* mesh = row->mesh()) mesh->set_textureSize({1, 2});

    m_barGraph = System::CreateBarGraphRef();
    if (kplIGui3dBarGraphProController* graph = m_barGraph.get(); graph && graph->item()) {
        kplIGui3dItem& graphItem = *graph->item();
        AttachTo(graphItem, *row, -0.001f);
        if (kplIGui3dMeshText* text = graph->text()) {
            text->set_text("");
            text->Update();
        }
        // The click data is dropped: listeners only learn that the graph was tapped.
        if (kplSelectionCallbacks* callbacks = graphItem.selectionCallbacks())
            callbacks->onClickedCallback() +=
                [this](const kplSelectionManager::SelectionDataPtr&) { m_onClickComponentCallback(); };
        graphItem.set_eVisualStyle(row->eVisualStyle());
        graph->Update();
    }

    m_textValue = System::CreateTextRef();
    if (kplIGui3dTextProController* value = m_textValue.get(); value && value->item()) {
        kplIGui3dItem& valueItem = *value->item();
        valueItem.set_name("_textValue");
        AttachTo(valueItem, *row, -0.001f);
        value->set_textValue("");
        if (kplIGui3dMesh* mesh = valueItem.mesh()) mesh->set_isEmpty(true);
        if (kplIGui3dMeshText* text = value->text()) {
            // Right anchoring keeps the end of the value at a fixed distance from the row's edge
            // whatever its length; the layout adds the inset as a negative offset.
            text->set_anchor(engine::TextAnchor::MiddleRight);
            text->set_overflow(false);
        }
        value->Update();
    }
    m_zHeight = -0.001f;
}

void kplGui3dTavRowBarGraphProController::onDestroy() { m_baseItem.onDestroy(); }

kplIGui3dItem* kplGui3dTavRowBarGraphProController::item() const { return m_baseItem.item(); }
kplIGui3dMeshText* kplGui3dTavRowBarGraphProController::text() const { return m_baseItem.text(); }

bool kplGui3dTavRowBarGraphProController::isArrowSubMenuVisible() const { return m_baseItem.isArrowSubMenuVisible(); }
void kplGui3dTavRowBarGraphProController::set_isArrowSubMenuVisible(bool visible) {
    m_baseItem.set_isArrowSubMenuVisible(visible);
}
bool kplGui3dTavRowBarGraphProController::isFeedbackBarVisible() const { return m_baseItem.isFeedbackBarVisible(); }
void kplGui3dTavRowBarGraphProController::set_isFeedbackBarVisible(bool visible) {
    m_baseItem.set_isFeedbackBarVisible(visible);
}

void kplGui3dTavRowBarGraphProController::set_isDisable(bool value) {
    if (value == m_isDisable) return;
    m_isDisable = value;
    // The base row is told directly as well, because update_presentation returns early while a
    // part is missing and would then not pass the flag on.
    m_baseItem.set_IsDisable(value);
    update_presentation();
}

void kplGui3dTavRowBarGraphProController::set_isHide(bool value) {
    if (value == m_isHide) return;
    m_isHide = value;
    m_baseItem.set_IsHide(value);
    update_presentation();
}

float kplGui3dTavRowBarGraphProController::min() const { return m_barGraph ? m_barGraph->min() : 0.0f; }
// The range and the value live in the graph alone: set before onAwake they are dropped, and the
// getters give 0 while there is no graph.
void kplGui3dTavRowBarGraphProController::set_min(float value) {
    if (m_barGraph) m_barGraph->set_min(value);
}
float kplGui3dTavRowBarGraphProController::max() const { return m_barGraph ? m_barGraph->max() : 0.0f; }
void kplGui3dTavRowBarGraphProController::set_max(float value) {
    if (m_barGraph) m_barGraph->set_max(value);
}
float kplGui3dTavRowBarGraphProController::value() const { return m_barGraph ? m_barGraph->value() : 0.0f; }
void kplGui3dTavRowBarGraphProController::set_value(float value) {
    if (m_barGraph) m_barGraph->set_value(value);
}

// Bars are spread evenly from 0 to 1 by index. With five bars the step is 0.25, so bar 2 sits at
// 0.5, between b at 0.3 and c at 0.8; bar 0 takes a and bar 4 takes d.
engine::Color kplGui3dTavRowBarGraphProController::BarColor(int index, int count, engine::Color32 a, engine::Color32 b,
                                                            engine::Color32 c, engine::Color32 d) {
    const std::vector<engine::Color> colors{a, b, b, c, c, d};
    static const std::vector<float> stops{0.0f, 0.3f, 0.3f, 0.8f, 0.8f, 1.0f};
    // one bar: 0 x (1 / 0) is not a number, which no pair of stops holds, so it takes d
    const float position = static_cast<float>(index) * (1.0f / static_cast<float>(count - 1));
    return kplMathUtility::Gradient(colors, stops, position);
}

bool kplGui3dTavRowBarGraphProController::IsLargeText(std::string_view text) {
    // Counts code points, not bytes, so ten accented letters (20 bytes in UTF-8) still count as
    // large. An empty text is large too.
    return platform::CountCodePoints(text) <= 10;
}

void kplGui3dTavRowBarGraphProController::SetMeshBarGraph(EBarGraphVisual eGfxType,
                                                          EBarGraphOrientation eOrientationType, int nBar,
                                                          engine::Color32 a, engine::Color32 b, engine::Color32 c,
                                                          engine::Color32 d) {
    // A standard exception from the rebuild or the colouring ends here in the log, so the caller
    // goes on with whatever part of the graph was done.
    try {
        kplIGui3dBarGraphProController* graph = m_barGraph.get();
        kplIGui3dMeshBarGraph* bars = graph ? graph->meshBarGraph() : nullptr;
        if (!bars) return;
        // Asking for 300 bars logs a warning and builds 256.
        if (nBar > kMaxBars) {
            engine::Log::Warning("bar graph of " + std::to_string(nBar) + " bars drawn with " +
                                 std::to_string(kMaxBars));
            nBar = kMaxBars;
        }
        bars->Rebuild(nBar, eGfxType, eOrientationType);
        bars->SetAlpha(0.3f, 1.0f);
        // Colours go on after the rebuild and follow the count the mesh reports, so index and
        // scale match the bars that exist.
        const int count = bars->barsCount();
        for (int i = 0; i < count; ++i) bars->SetBarColor(BarColor(i, count, a, b, c, d), i);
        graph->Update();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("error in StMeshBarGraph ") + e.what());
    }
}

void kplGui3dTavRowBarGraphProController::SetTextValue(const std::string& value) {
    kplIGui3dTextProController* text = m_textValue.get();
    if (!text) return;
    // The text must be stored before the layout, because the font class and the measured width are
    // read back from it. Going from 10 to 11 characters switches the class from large to small.
    text->set_textValue(value);
    // in a row the value's box follows its text (see the layout)
    const kplIGui3dItem* row = m_baseItem.item();
    if (row && row->eVisualStyle() == Style::RowStyle)
        update_presentation();
    else
        apply_font_size();
    text->Update();
}

float kplGui3dTavRowBarGraphProController::class_font_size(const Vector3& box) const {
    const kplIGui3dTextProController* value = m_textValue.get();
    const bool large = IsLargeText(value ? value->textValue() : std::string());
    return vnUtility::CalculateFontSize(
        {box.x, box.y}, large ? vnUtility::EFontSize::large : vnUtility::EFontSize::small, large ? 0.8f : 1.0f);
}

void kplGui3dTavRowBarGraphProController::apply_font_size() {
    kplIGui3dTextProController* value = m_textValue.get();
    if (!value || !value->item() || !value->text()) return;
    const Vector3 size = value->item()->size();
    const float fontSize = class_font_size(size);
    // the class's size, or smaller where the value would still run past its box
    kplIGui3dMeshText& text = *value->text();
    text.set_containerSize(size);
    // The usable width is the box less the inset, whose offset is negative in a row: a box of 100
    // with an offset of -20 leaves 80.
    kplGui3dPanelParts::FitLabel(text, fontSize, size.x - std::fabs(text.offset().x));
}

void kplGui3dTavRowBarGraphProController::update_presentation() {
    kplIGui3dItem* row = m_baseItem.item();
    kplIGui3dBarGraphProController* graph = m_barGraph.get();
    kplIGui3dTextProController* value = m_textValue.get();
    // All or nothing: with the row item, the graph or the value text missing, no part is moved and
    // the flags are not applied.
    if (!row || !graph || !graph->item() || !value || !value->item()) return;
    kplIGui3dItem& graphItem = *graph->item();
    kplIGui3dItem& valueItem = *value->item();
    kplIGui3dMeshBarGraph* bars = graph->meshBarGraph();
    const Vector3 size = row->size();
    const float W = size.x, H = size.y;
    const float R = vnUtility::CalculateHeightRow(0);

    switch (row->eVisualStyle()) {
    case Style::IconStyle: {
        // Undoes the scale a row layout left on the bars, which differs between Circle and the
        // other modes.
        if (bars) bars->set_scale({1, 1, 1});
        valueItem.set_isActive(false);
        graphItem.set_size(size);
        const Vector3 g = graphItem.size();
        // Positions count from the row's upper left corner with y falling, so half the leftover
        // space on each axis centres the graph.
        SetLocalPosition(graphItem, (W - g.x) * 0.5f, (H - g.y) * -0.5f, -0.003f);
        if (kplIGui3dMesh* mesh = graphItem.mesh()) {
            mesh->set_scale(vnUtility::CalculateScale(g, 0.75f));
            mesh->Update();
        }
        break;
    }
    case Style::RowStyle: {
        // Made active before measuring; hideText is applied only at the end of this case.
        valueItem.set_isActive(true);
        const Vector2 component = vnUtility::CalculateComponentSize(W, 1);
        valueItem.set_size({1.2f * component.x, R, 0});
        if (kplIGui3dMeshText* text = value->text()) {
            text->set_offset({-R / 3, 0, 0});
            // a value wider than the box at its class's size widens the box, up to a
            // quarter of the row, and the graph gives way: on a narrow row "72.5" was cut
            // to "7..." at the smallest readable size
            const Vector3 box = valueItem.size();
            // The class size has to be set before MeasureText, whose width depends on it. With R =
            // 60 and a text 100 wide, needed is 100 + 20 + 10 = 130; on a row 400 wide the box
            // stops at 100.
            text->set_fontSize(class_font_size(box));
            const float needed = text->MeasureText(value->textValue()).x + R / 3 + R / 6; // inset and gap
            if (needed > box.x) valueItem.set_size({std::min(needed, 0.25f * W), R, 0});
        }
        const Vector3 t = valueItem.size();
        SetLocalPosition(valueItem, W - t.x, t.y * 0.5f - H * 0.5f, -0.001f);
        // Fits the font again now that the box is final: where the quarter-row cap held the box
        // back, the text shrinks to what is left beside the inset.
        apply_font_size();

        const bool circle = bars && bars->eMode() == EBarGraphVisual::Circle;
        if (circle) {
            const float side = W > H ? H : W;
            graphItem.set_size({side, side, 0});
        } else {
            float pixel = 0;
            if (auto* camera = System::mainCamera()) pixel = camera->pixelSize().x;
            // With W = 400, a value box of 100 and a pixel of 0.5, the graph is 200 - 100 - 4 = 96
            // wide and, with the value shown, starts at 400 - 96 - 100 = 204. Without a camera the
            // 8 pixel gap is left out.
            graphItem.set_size({W * 0.5f - t.x - 8 * pixel, H / 1.5f, 0});
        }
        const Vector3 g = graphItem.size();
        SetLocalPosition(graphItem, m_hideText ? W - g.x - R * 0.5f : W - g.x - t.x, g.y * 0.5f - H * 0.5f, -0.001f);
        if (bars) bars->set_scale(circle ? vnUtility::CalculateScale(g, 1) : Vector3{1, 1, 0});

        float offset = 0;
        if (kplIGui3dMeshText* label = m_baseItem.text()) offset = label->offset().x;
        // Must come before the base row's Update below, which lays the label out. The value's
        // width is counted even with hideText.
        m_baseItem.set_overflowScale(vnUtility::TextOverFlowScale({offset, g.x, t.x}, W));

        graph->Update();
        // set_hideText only stores its flag, so a change shows at the next layout.
        valueItem.set_isActive(!m_hideText);
        value->Update();
        break;
    }
    case Style::SummaryStyle:
    default: break;
    }

    if (bars) {
        // The bars copy the graph item's size, so this follows the switch that decides it.
        bars->set_size(graphItem.size());
        bars->Update();
    }
    apply_hide_disable();
    m_baseItem.Update();
    graph->Update();
}

float kplGui3dTavRowBarGraphProController::part_transparency(float t) const {
    if (!m_isDisable) return t;
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    const float factor = skin ? skin->disableFactor() : 0.5f;
    // Scales the opacity 1 - t rather than t: with a factor of 0.5, t = 0.2 becomes 1 - 0.8 x 0.5
    // = 0.6, and a fully transparent row stays at 1.
    return 1 - (1 - t) * factor;
}

void kplGui3dTavRowBarGraphProController::apply_hide_disable() {
    kplIGui3dItem* row = m_baseItem.item();
    if (!row) return;
    const float t = part_transparency(row->transparency());
    if (kplIGui3dBarGraphProController* graph = m_barGraph.get(); graph && graph->item()) {
        // Hiding works differently for the two parts: the bars have their own switch while the
        // graph item keeps its normal transparency, and the value text is hidden by transparency
        // 1.
        if (kplIGui3dMeshBarGraph* bars = graph->meshBarGraph()) bars->set_isTrasparent(m_isHide);
        graph->item()->set_transparency(t);
        graph->item()->set_isInteractive(!m_isDisable && !m_isHide);
    }
    if (kplIGui3dTextProController* value = m_textValue.get(); value && value->item()) {
        value->item()->set_transparency(m_isHide ? 1.0f : t);
    }
    m_baseItem.set_IsHide(m_isHide);
    m_baseItem.set_IsDisable(m_isDisable);
}

void kplGui3dTavRowBarGraphProController::on_layer_changed(int layer) {
    if (kplIGui3dBarGraphProController* graph = m_barGraph.get()) kplGui3dPanelParts::MoveToLayer(graph->item(), layer);
    if (kplIGui3dTextProController* value = m_textValue.get()) kplGui3dPanelParts::MoveToLayer(value->item(), layer);
}

void kplGui3dTavRowBarGraphProController::on_transparency_changed(float t) {
    const float part = part_transparency(t);
    if (kplIGui3dBarGraphProController* graph = m_barGraph.get(); graph && graph->item())
        graph->item()->set_transparency(part);
    // Repeats the hidden rule of apply_hide_disable; otherwise a fade of the row to 0.3 would
    // bring a hidden value text back.
    if (kplIGui3dTextProController* value = m_textValue.get(); value && value->item())
        value->item()->set_transparency(m_isHide ? 1.0f : part);
}
