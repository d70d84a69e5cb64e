/*
 * Builds a power meter out of two chart buttons, two value texts and a ring-shaped bar graph, and
 * arranges them either as a gauge tile or as a row. onAwake creates the parts under the row item;
 * until all five exist, update_presentation does nothing. Afterwards update_presentation picks the
 * arrangement from the row item's visual style, passes the graph's new size on to its bars and
 * lets m_row finish. Setters store or hand on their value and then lay out again where sizes or
 * visibility depend on it. Positions count from the top left corner, with y negative downwards.
 */
#include "widgets/entry/kplGui3dTavPowerMeterProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnUtility.h"
#include "toolkit/charts/kplGui3dMeshBarGraph.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using engine::Vector3;
using EStyle = kplGui3dItemEVisualStyle;
using EFont = vnUtility::EFontSize;
using EOverFlow = kplGui3dMeshTextEOverFlow;
using System = kpl::Stage::Gui::System;

namespace {

// The buttons get a z of their own because in the gauge they overlap the graph, which shares its
// depth with the texts.
constexpr float kTextDepth = -0.001f;
constexpr float kButtonDepth = -0.005f;

// Only z is forced here; x and y keep their local values until a layout places the part. The layer
// is copied once, at the time of the call. A null name leaves the part's own name, as for the bar
// graph.
void Attach(kplIGui3dItem& part, kplIGui3dItem& row, const char* name) {
    if (name) part.set_name(name);
    part.transform()->SetParent(row.transform(), false);
    const Vector3 p = part.transform()->localPosition();
    part.transform()->set_localPosition({p.x, p.y, kTextDepth});
    part.set_layer(row.layer());
}

void Place(kplIGui3dItem* item, const Vector3& size, float x, float y, float z) {
    if (!item) return;
    item->set_size(size);
    item->transform()->set_localPosition({x, y, z});
}

// Passes a missing controller on as a missing item, so that Active, Height and Width report such a
// button as off and zero-sized instead of needing checks at each call.
kplIGui3dItem* ItemOf(kplIGui3dBaseController* c) { return c ? c->item() : nullptr; }

bool Active(kplIGui3dButtonProController* button) {
    kplIGui3dItem* item = ItemOf(button);
    return item && item->isActive();
}

float Height(kplIGui3dButtonProController* button) {
    kplIGui3dItem* item = ItemOf(button);
    return item ? item->size().y : 0;
}

float Width(kplIGui3dButtonProController* button) {
    kplIGui3dItem* item = ItemOf(button);
    return item ? item->size().x : 0;
}

// Replaces the alpha alone, so the tint that setIcons put on the mesh survives each layout.
void ButtonAlpha(kplIGui3dButtonProController* button, float alpha) {
    kplIGui3dItem* item = ItemOf(button);
    if (kplIGui3dMesh* mesh = item ? item->mesh() : nullptr) {
        engine::Color c = mesh->color();
        c.a = alpha;
        mesh->set_color(c);
        mesh->Update();
    }
}

// A text laid out in its own box: the box's size and font, anchor, offset and overflow.
void ShapeText(kplIGui3dTextProController* field, float fontSize, engine::TextAnchor anchor, const Vector3& offset,
               bool overflow) {
    // The text's container is copied from the item's current size, so Place has to run before
    // this; otherwise the text is laid out in the box of the previous layout.
    kplIGui3dItem* item = ItemOf(field);
    kplIGui3dMeshText* t = field ? field->text() : nullptr;
    if (!item || !t) return;
    t->set_containerSize(item->size());
    t->set_fontSize(fontSize);
    t->set_anchor(anchor);
    t->set_offset(offset);
    t->set_overflow(overflow);
    field->Update();
}

// Derives the font from the item's size as it is now, so it too belongs after Place. Without an
// item it returns 0, and ShapeText then stops on the same missing item.
float FontOf(kplIGui3dTextProController* field, EFont size, float factor) {
    kplIGui3dItem* item = ItemOf(field);
    if (!item) return 0;
    const Vector3 s = item->size();
    return vnUtility::CalculateFontSize({s.x, s.y}, size, factor);
}

// A gauge's value text: `share` of its box's smaller side, and where that draws below the
// readable size on the screen (the tile may be scaled, on a plan) raised to it and then kept
// within its box.
void FitGaugeText(kplIGui3dTextProController* field, float share) {
    kplIGui3dItem* item = ItemOf(field);
    kplIGui3dMeshText* t = field ? field->text() : nullptr;
    if (!item || !t) return;
    const Vector3 box = item->size();
    // Written as a negated comparison so that a NaN side is turned away as well as a zero or
    // negative one.
    if (!(box.x > 0) || !(box.y > 0)) return;
    vnUtility::RaiseToReadable(*t, field->textValue(), share * std::min(box.x, box.y), {box.x, box.y});
    t->Update();
}

// 0.3 and 0.225 of the box's smaller side: a power box of 81 x 34.25 starts from a font size of
// about 10.3, an energy box of the same size from about 7.7.
constexpr float kPowerShare = 0.2f * 1.5f;   // the medium class, half again
constexpr float kEnergyShare = 0.15f * 1.5f; // the small class, half again

} // namespace

kplGui3dTavPowerMeterProController::kplGui3dTavPowerMeterProController() = default;
kplGui3dTavPowerMeterProController::~kplGui3dTavPowerMeterProController() = default;

void kplGui3dTavPowerMeterProController::onAwake(engine::Component* behaviour) {
    // The layout is handed over as a callback before any part exists; a call that early ends at
    // the checks in update_presentation.
    m_row.Awake(behaviour, [this] { update_presentation(); });
    kplIGui3dItem* row = item();
    if (!row) return;
    // The parts are registered as lookups, not pointers, because the references are still empty
    // here and are filled further down.
    m_row.AddPart([this]() -> kplIGui3dBaseController* { return m_barGraph.get(); });
    m_row.AddPart([this]() -> kplIGui3dBaseController* { return m_powerChart.get(); });
    m_row.AddPart([this]() -> kplIGui3dBaseController* { return m_energyChart.get(); });
    m_row.AddPart([this]() -> kplIGui3dBaseController* { return m_powerText.get(); }, false);
    m_row.AddPart([this]() -> kplIGui3dBaseController* { return m_energyText.get(); }, false);
    if (kplIGui3dMeshText* label = m_baseItem.text()) label->set_anchor(engine::TextAnchor::MiddleLeft);
    if (kplIGui3dMesh* mesh = row->mesh()) mesh->set_textureSize({1, 2});

    // The event is a reference to a member of this controller, not to a local, so the click
    // handler can keep it after this lambda has returned.
    auto chartButton = [&](kplControllerRef<kplIGui3dButtonProController>& ref, const char* name,
                           kplGui3dTavPowerMeterProEvent& event) {
        ref = System::CreateButtonRef();
        kplIGui3dButtonProController* b = ref.get();
        if (!b || !b->item()) return;
        Attach(*b->item(), *row, name);
        b->set_label("");
        if (kplIGui3dMesh* mesh = b->item()->mesh()) {
            mesh->set_texture(nullptr);
            mesh->Update();
        }
        b->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
        // In timer mode a tap on a chart button is dropped. The graph's click handler below has
        // the opposite condition: it reports onClickComponentCallback in timer mode only.
        b->onClickedCallback() += [this, &event](kplIGui3dButtonProController*) {
            if (!m_row.isTimerMode()) event();
        };
    };
    chartButton(m_powerChart, "_powerChart", m_onPowerChartClick);
    chartButton(m_energyChart, "_energyChart", m_onEnergyChartClick);

    kplIGui3dSkinPro* skin = System::skin();
    // The anchor given here is a starting value; both layouts set their own through ShapeText.
    // Without a skin the texts keep the colour they were created with.
    auto valueText = [&](kplControllerRef<kplIGui3dTextProController>& ref, const char* name, EOverFlow mode) {
        ref = System::CreateTextRef();
        kplIGui3dTextProController* t = ref.get();
        if (!t || !t->item()) return;
        t->set_textValue("");
        if (kplIGui3dMesh* mesh = t->item()->mesh()) {
            mesh->set_texture(nullptr);
            mesh->set_color({0, 0, 0, 0});
            mesh->Update();
        }
        t->set_backgroundColor({0, 0, 0, 0});
        if (skin) t->set_textColor(skin->textColor());
        Attach(*t->item(), *row, name);
        if (kplIGui3dMeshText* text = t->text()) {
            text->set_anchor(engine::TextAnchor::MiddleRight);
            text->set_eOverflow(mode);
            if (skin) text->set_color(skin->textColor());
        }
        t->item()->set_isInteractive(false);
        t->Update();
    };
    valueText(m_powerText, "_powerText", EOverFlow::AddNewLineWithoutBreak);
    valueText(m_energyText, "_energyText", EOverFlow::Continue);

    m_barGraph = System::CreateBarGraphRef();
    if (kplIGui3dBarGraphProController* graph = m_barGraph.get(); graph && graph->item()) {
        kplIGui3dItem& graphItem = *graph->item();
        Attach(graphItem, *row, nullptr);
        if (kplIGui3dMeshText* text = graph->text()) {
            text->set_text("");
            text->Update();
        }
        if (kplSelectionCallbacks* callbacks = graphItem.selectionCallbacks())
            callbacks->onClickedCallback() += [this](const kplSelectionManager::SelectionDataPtr&) {
                if (m_row.isTimerMode()) m_onClickComponentCallback();
            };
        if (kplIGui3dMeshBarGraph* bars = graph->meshBarGraph()) {
            bars->Rebuild(kSegments, EBarGraphVisual::Circle, EBarGraphOrientation::Horizontal);
            bars->SetAlpha(0.1f, 1);
            const engine::Color blue{0, 0, 1, 1}, green{0, 1, 0, 1}, yellow{1, 0.9215686f, 0.0156863f, 1},
                red{1, 0, 0, 1};
            // Colours and positions pair up by index. The stops at 0.3 and 0.8 appear twice, once
            // to close a span and once to open the next: blue to green, green to yellow, yellow to
            // red. Of 50 segments, those limits fall at 15 and 40.
            bars->SetColors({blue, green, green, yellow, yellow, red}, {0, 0.3f, 0.3f, 0.8f, 0.8f, 1}, false);
            bars->set_barCircleSpace(0);
            bars->set_barCircleSize(0.1f);
            bars->Update();
        }
        // A maximum set before the graph existed was only stored in m_maxValue; it reaches the
        // graph here.
        apply_max();
        graph->Update();
    }
    m_zHeight = -0.001f;
}

void kplGui3dTavPowerMeterProController::onDestroy() { m_row.Destroy(); }

// Reads the count from the concrete bar mesh; without a graph, or with another kind of mesh, the
// answer is 0.
int kplGui3dTavPowerMeterProController::litSegments() const {
    kplIGui3dBarGraphProController* graph = m_barGraph.get();
    auto* bars = graph ? dynamic_cast<kplGui3dMeshBarGraph*>(graph->meshBarGraph()) : nullptr;
    return bars ? bars->lastIndex() : 0;
}

// ---- values

void kplGui3dTavPowerMeterProController::apply_max() {
    kplIGui3dBarGraphProController* graph = m_barGraph.get();
    if (!graph) return;
    // The graph's scale runs from its minimum 0; a full scale of 0 (or below) would make an
    // empty range, which the graph shows unlit whatever the value: the smallest positive
    // full scale instead lights every segment for any positive value and none otherwise.
    const float max = m_maxValue > 0 ? m_maxValue : std::numeric_limits<float>::denorm_min();
    graph->set_max(max);
}

// The value is stored as given, so maxValue() returns 0 after a 0 although apply_max hands the
// graph a tiny positive scale.
void kplGui3dTavPowerMeterProController::set_maxValue(float value) {
    m_maxValue = value;
    apply_max();
}

// Moves the gauge only; the text is set by the string overload. The value isn't kept here, so a
// call without a graph has no effect.
void kplGui3dTavPowerMeterProController::setPowerValue(float value) {
    if (kplIGui3dBarGraphProController* graph = m_barGraph.get()) graph->set_value(value);
}

void kplGui3dTavPowerMeterProController::setPowerValue(const std::string& text) {
    kplIGui3dTextProController* t = m_powerText.get();
    if (!t) return;
    t->set_textValue(text);
    t->Update();
    // In the gauge the text's box depends on the tile and not on the value, so fitting the font
    // again is enough.
    if (is_gauge())
        FitGaugeText(t, kPowerShare);
    else
        update_presentation(); // the label's room follows the value's width
}

void kplGui3dTavPowerMeterProController::setEnergyValue(const std::string& text) {
    kplIGui3dTextProController* t = m_energyText.get();
    if (!t) return;
    t->set_textValue(text);
    t->Update();
    if (is_gauge())
        FitGaugeText(t, kEnergyShare);
    else
        update_presentation(); // the lines and the label's room follow the value
}

bool kplGui3dTavPowerMeterProController::is_gauge() const {
    const kplIGui3dItem* row = item();
    return row && row->eVisualStyle() == EStyle::IconStyle;
}

// The energy icon comes first here, whereas setChartButtons takes the power button first. Nothing
// is stored: a button that doesn't exist yet gets no icon.
void kplGui3dTavPowerMeterProController::setIcons(const IconModel& energyIcon, const IconModel& powerIcon) {
    auto give = [](kplIGui3dButtonProController* button, const IconModel& icon) {
        kplIGui3dItem* item = ItemOf(button);
        kplIGui3dMesh* mesh = item ? item->mesh() : nullptr;
        if (!mesh) return;
        mesh->set_texture(icon.Icon());
        const Vector3 size = icon.IconTextureSize();
        const Vector3 offset = icon.IconTextureOffset();
        mesh->set_textureSize({size.x, size.y});
        mesh->set_textureOffset({offset.x, offset.y});
        mesh->set_color(engine::Color(icon.IconTextureColor()));
        mesh->Update();
    };
    give(m_energyChart.get(), energyIcon);
    give(m_powerChart.get(), powerIcon);
}

// The items are switched before the layout because layout_row asks each button whether it is
// active to decide how much room its text gets.
void kplGui3dTavPowerMeterProController::setChartButtons(bool isPowerButtonVisible, bool isEnergyButtonVisible) {
    m_isPowerChartVisible = isPowerButtonVisible;
    m_isEnergyChartVisible = isEnergyButtonVisible;
    if (kplIGui3dItem* power = ItemOf(m_powerChart.get())) power->set_isActive(isPowerButtonVisible);
    if (kplIGui3dItem* energy = ItemOf(m_energyChart.get())) energy->set_isActive(isEnergyButtonVisible);
    update_presentation();
}

// The layout is repeated only when m_row answers true; the same holds for set_IsHide.
void kplGui3dTavPowerMeterProController::set_IsDisable(bool value) {
    if (m_row.set_IsDisable(value)) update_presentation();
}

void kplGui3dTavPowerMeterProController::set_IsHide(bool value) {
    if (m_row.set_IsHide(value)) update_presentation();
}

// ---- layout

void kplGui3dTavPowerMeterProController::layout_icon(float W, float H) {
    // Uses the graph, power and energy items unchecked, so it may be called only after
    // update_presentation has found all five parts. The graph is switched on again because
    // layout_row turns it off.
    kplIGui3dBarGraphProController* graph = m_barGraph.get();
    kplIGui3dItem* graphItem = ItemOf(graph);
    graphItem->set_isActive(true);
    // the gauge drawn at 0.9 of the tile, centred
    const float gw = 0.9f * W, gh = 0.9f * H;
    const float gx = (W - gw) * 0.5f, gy = -(H - gh) * 0.5f;
    Place(graphItem, {gw, gh, 0}, gx, gy, kTextDepth);
    // A tenth of the gauge in each direction is kept free of text, half of it on either side.
    const float cw = gw * 0.1f, ch = gh * 0.1f;

    // On a 100 x 100 tile the buttons are 25 wide, at x 25 and 50 and y -75: they meet on the
    // centre line and end at the tile's lower edge.
    const float s = 0.25f * std::min(W, H);
    Place(ItemOf(m_powerChart.get()), {s, s, 0}, W * 0.5f - s, -(H - s), kButtonDepth);
    Place(ItemOf(m_energyChart.get()), {s, s, 0}, W * 0.5f, -(H - s), kButtonDepth);
    ButtonAlpha(m_powerChart.get(), 0.5f);
    ButtonAlpha(m_energyChart.get(), 0.5f);

    kplIGui3dItem* power = ItemOf(m_powerText.get());
    kplIGui3dItem* energy = ItemOf(m_energyText.get());
    // Reads the button's height, so the buttons must be placed first. On the 100 x 100 tile the
    // gauge is 90 and the margin 9, which gives a box 81 wide and (90 - 9 - 12.5) / 2 = 34.25 high
    // at (9.5, -9.5).
    const Vector3 powerSize{gw - cw, (gh - ch - Height(m_powerChart.get()) * 0.5f) * 0.5f, 0};
    Place(power, powerSize, gx + cw * 0.5f, gy - ch * 0.5f, kTextDepth);
    ShapeText(m_powerText.get(), FontOf(m_powerText.get(), EFont::medium, 1.5f), engine::TextAnchor::LowerCenter,
              {0, 0, 0}, true);
    // Comes after ShapeText so that the fitted size replaces the class size just set.
    FitGaugeText(m_powerText.get(), kPowerShare);
    const Vector3 energySize{gw - cw, (gh - ch - Height(m_energyChart.get()) * 0.5f) * 0.5f, 0};
    const Vector3 p = power->transform()->localPosition();
    // The energy box hangs directly under the power box: on the same tile from y -43.75 to -78.
    Place(energy, energySize, p.x, p.y - powerSize.y, kTextDepth);
    ShapeText(m_energyText.get(), FontOf(m_energyText.get(), EFont::small, 1.5f), engine::TextAnchor::MiddleCenter,
              {0, 0, 0}, true);
    FitGaugeText(m_energyText.get(), kEnergyShare);
}

void kplGui3dTavPowerMeterProController::layout_row(float W, float H, float R) {
    // In a row of 400 x 80 the buttons are 40 wide at x 360, one at y 0 and one at y -40.
    const float s = 0.5f * std::min(W, H);
    // the chart buttons top right and bottom right
    auto square = [&](kplIGui3dButtonProController* b, float y) {
        kplIGui3dItem* item = ItemOf(b);
        if (!item) return;
        Place(item, {s, s, 0}, W - s, y, kButtonDepth);
        // Shrinks the drawn icon only; the item keeps its full size s, which the texts below read
        // as the button's width.
        if (kplIGui3dMesh* mesh = item->mesh()) mesh->set_scale({0.75f, 0.75f, 1});
        ButtonAlpha(b, 1);
    };
    square(m_powerChart.get(), 0);
    square(m_energyChart.get(), -(H - s));

    // each value in its half of the row, right beside its button, or a third of a row in
    // from the right edge without one
    auto text = [&](kplIGui3dTextProController* field, kplIGui3dButtonProController* button, bool top) {
        kplIGui3dItem* item = ItemOf(field);
        if (!item) return;
        // The box starts at W / 2 either way, since b is taken off the width and off the position
        // alike. In the 400 x 80 row it spans 200 to 360 beside a button, and 200 to 400 without
        // one, where the offset then pulls the text in by R / 3.
        const bool beside = Active(button);
        const float b = beside ? Width(button) : 0;
        const Vector3 size{W * 0.5f - b, H * 0.5f, 0};
        Place(item, size, W - size.x - b, top ? 0 : -(H - size.y), kTextDepth);
        ShapeText(field, FontOf(field, EFont::large, 1), engine::TextAnchor::MiddleRight,
                  {beside ? 0.0f : -R / 3, 0, 0}, false);
    };
    // Runs after both buttons are placed, because the text boxes are measured from their widths.
    text(m_powerText.get(), m_powerChart.get(), true);
    text(m_energyText.get(), m_energyChart.get(), false);

    if (kplIGui3dItem* graphItem = ItemOf(m_barGraph.get())) {
        // The graph is given the row's size even though it is off, since update_presentation
        // copies that size to the bars in either arrangement.
        Place(graphItem, {W, H, 0}, 0, 0, kTextDepth);
        graphItem->set_isActive(false);
    }
    // the label keeps clear of the power value and its button
    const kplIGui3dMeshText* label = m_baseItem.text();
    const kplIGui3dItem* power = ItemOf(m_powerText.get());
    // Needs the power text and button already placed: in the 400 x 80 row with its button shown,
    // it gets the label's offset, 160 and 40 against a width of 400.
    m_baseItem.set_overflowScale(vnUtility::TextOverFlowScale(
        {label ? label->offset().x : 0, power ? power->size().x : 0, Width(m_powerChart.get())}, W));
}

void kplGui3dTavPowerMeterProController::update_presentation() {
    kplIGui3dItem* row = item();
    // The layouts rely on this check and use several items without testing them again.
    if (!row || !ItemOf(m_barGraph.get()) || !ItemOf(m_powerText.get()) || !ItemOf(m_energyText.get()) ||
        !ItemOf(m_powerChart.get()) || !ItemOf(m_energyChart.get()))
        return;
    const Vector3 size = row->size();
    switch (row->eVisualStyle()) {
    case EStyle::IconStyle: layout_icon(size.x, size.y); break;
    case EStyle::RowStyle:
    // R is the standard row height, not this item's height H; layout_row uses it only to indent a
    // text that has no button.
    case EStyle::SummaryStyle: layout_row(size.x, size.y, vnUtility::CalculateHeightRow(0)); break;
    }
    if (kplIGui3dBarGraphProController* graph = m_barGraph.get()) {
        if (kplIGui3dMeshBarGraph* bars = graph->meshBarGraph()) {
            // The bars don't take their size from Place, so it is copied after the layout has
            // settled the graph item's size.
            bars->set_size(graph->item()->size());
            bars->set_isTrasparent(m_row.IsHide());
            bars->Update();
        }
        graph->Update();
    }
    // Stays last: the layouts above have just set the graph's active state and the buttons' alpha
    // afresh.
    m_row.FinishLayout();
}
