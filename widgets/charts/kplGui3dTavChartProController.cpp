/*
 * Builds and runs a chart panel: a chart with axes, a draggable time line with a legend, a date
 * label with step arrows, a view selector and a pop-up calendar, laid over one base button with a
 * clear background. onAwake must come first, as it makes the lasting parts; the first SetData with
 * text adds the time line, then fills the chart, the axes and the layout in that order. Press,
 * move, drag and release on the time line's knob show, fill, place and remove the legend. Arrows
 * and calendar announce a date through m_onDateChange, while the date label changes through
 * set_currentDate.
 */
#include "widgets/charts/kplGui3dTavChartProController.h"

#include "core/Console.h"
#include "core/kplJson.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "platform/NumberFormat.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/charts/kplGui3dChartDocument.h"
#include "toolkit/charts/kplIGui3dChartProController.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dDropDownProController.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/core/kplIGui3dTitleBarProController.h"
#include "toolkit/core/kplIGui3dYearCalendarProController.h"
#include "toolkit/core/kplMathUtility.h"
#include "toolkit/core/kplSelectable.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/charts/kplIGui3dTavAxisProController.h"
#include "widgets/charts/kplIGui3dTavChartInfoProController.h"

#include <algorithm>
#include <cmath>
#include <exception>

using engine::Vector3;
using System = kpl::Stage::Gui::System;
using Assets::vn::Extension::EAxisXType;
using EGfxState = kplGui3dButtonProControllerEGfxState;

namespace {

constexpr engine::Color kClear{0, 0, 0, 0};

// Accepts null, so the result of get() on an empty ref can be passed straight in; callers then
// test one pointer for both "no part" and "no item".
kplIGui3dItem* ItemOf(const kplIGui3dBaseController* w) { return w ? w->item() : nullptr; }

// A part of the panel: named (an empty name keeps the creator's), under the panel on its layer.
void Adopt(kplIGui3dBaseController* part, kplIGui3dItem& panel, const char* name) {
    kplIGui3dItem* item = ItemOf(part);
    // A part without an item or a transform is left as it came: no name, parent or layer is set.
    if (!item || !item->transform() || !panel.transform()) return;
    if (name && *name) item->set_name(name);
    item->transform()->SetParent(panel.transform(), false);
    item->set_layer(panel.layer());
}

// The item itself stays active with its size; just its mesh loses the texture and turns fully
// transparent.
void ClearBackground(kplIGui3dItem* item) {
    kplIGui3dMesh* mesh = item ? item->mesh() : nullptr;
    if (!mesh) return;
    mesh->set_texture(nullptr);
    mesh->set_color(kClear);
    mesh->Update();
}

void SetLabel(kplIGui3dBaseController* w, const std::string& text) {
    if (kplIGui3dMeshText* t = w ? w->text() : nullptr) {
        t->set_text(text);
        t->Update();
    }
}

// A missing item or transform reads as the origin, so layout arithmetic can go on without a test
// at each use.
Vector3 LocalPosition(const kplIGui3dItem* item) {
    return item && item->transform() ? item->transform()->localPosition() : Vector3{};
}
void SetLocalPosition(kplIGui3dItem* item, const Vector3& p) {
    if (item && item->transform()) item->transform()->set_localPosition(p);
}

// t is held to 0…1, so a line a little outside the plot reads the plot's nearest end instead of a
// value beyond the range.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// The view's span on the x range for the axes' kind; (-1, -1) for Unknown.
std::pair<float, float> Span(EAxisXType type) {
    // The upper ends are fixed and do not follow the date: a month spans 31 days even in February,
    // and FirstLegendRow leaves out the days the month lacks.
    switch (type) {
    case EAxisXType::Daily: return {0, 24};
    case EAxisXType::Weekly: return {0, 7};
    case EAxisXType::Monthly: return {0, 31};
    case EAxisXType::Annual: return {0, 365};
    case EAxisXType::Unknown: break;
    }
    // Interpolating between equal ends gives -1 for any fraction, and FirstLegendRow has no row
    // for Unknown, so the value is not shown.
    return {-1, -1};
}

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// A legend value: rounded to two decimals, a half to the even neighbour, in the current culture.
std::string ValueText(float y) {
    // Widened to double before scaling. 0.125 becomes 12.5, then 12, and shows as 0.12; 0.375
    // becomes 37.5, then 38, and shows as 0.38. The half-to-even result relies on the default
    // floating-point rounding mode.
    const double rounded = std::nearbyint(static_cast<double>(y) * 100.0) / 100.0;
    return platform::FormatNumber(rounded);
}

// The arrows show the skin's pressed icon sheet while pressed, the plain one otherwise.
void ArrowLook(kplIGui3dButtonProController* sender, EGfxState state) {
    kplIGui3dItem* item = ItemOf(sender);
    kplIGui3dMesh* mesh = item ? item->mesh() : nullptr;
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (!mesh || !skin) return;
    // Just the texture is swapped; the texture size and offset set by make_arrow stay. Both icon
    // sheets must therefore hold the arrow cells at the same place.
    const auto& atlas = state == EGfxState::Selected ? skin->iconsSelected() : skin->icons();
    if (atlas) mesh->set_texture(atlas->texture());
    mesh->Update();
}

} // namespace

// The base button exists from construction on, so the methods use m_baseItem without a null test.
// Its item is tested instead, since that can still be missing.
kplGui3dTavChartProController::kplGui3dTavChartProController()
    : m_baseItem(std::make_unique<kplGui3dButtonProController>()), m_currentDate(platform::DateTime::Now()) {}

kplGui3dTavChartProController::~kplGui3dTavChartProController() = default;

// Makes the parts in a fixed order but gives them no final place: sizes and positions come from
// update_presentation. Each part is tested after creation, so one that could not be made is left
// out and the others still work.
void kplGui3dTavChartProController::onAwake(engine::Component* behaviour) {
    if (!behaviour || !behaviour->sceneObject()) return;
    // Follows the locale of the mesh texts; a locale the platform does not know falls back to
    // English, so m_culture is set from here on.
    m_culture = platform::Culture::Get(kplGui3dMeshText::locale());
    if (!m_culture) m_culture = &platform::Culture::GetOr("en-US");
    // Moves entry 0 of the culture's list to the end: a list that starts with Sunday becomes
    // Monday to Sunday. The weekly legend indexes m_weekNames with 0 to 6 in this order.
    for (std::size_t i = 0; i < 6; ++i) m_weekNames[i] = m_culture->abbreviatedDayNames[i + 1];
    m_weekNames[6] = m_culture->abbreviatedDayNames[0];

    // The base button has to be awake before its item is asked for; without an item there is
    // nothing to hang the parts on and the build stops.
    m_baseItem->onAwake(behaviour);
    kplIGui3dItem* body = m_baseItem->item();
    if (!body) return;
    // From here on a layout, layer or transparency change of the base item runs this class's own
    // methods, which pass it on to the parts. The callbacks can come while parts are still
    // missing, so those methods must cope with empty refs.
    kplGui3dPanelParts::Follow(*body, {.layout = [this] { update_presentation(); },
                                       .layer = [this](int layer) { on_layer_changed(layer); },
                                       .transparency = [this](float t) { on_transparency_changed(t); }});
    m_baseItem->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    ClearBackground(body);
    m_baseItem->set_label("");
    if (kplIGui3dMeshText* label = m_baseItem->text()) label->set_anchor(engine::TextAnchor::MiddleLeft);
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    const float rowHeight = vnUtility::CalculateHeightRow(0);

    m_chart = System::CreateStencilChartRef();
    if (kplIGui3dChartProController* chart = m_chart.get()) {
        chart->set_doNotBuildMixedLineAndText(true);
        Adopt(chart, *body, "_stencilChart");
        chart->set_isManipulable(true);
        chart->Update();
        // The connection is kept in m_connections, because the handler captures this and has to be
        // dropped in onDestroy.
        m_connections.push_back(
            chart->onManipulationCallback().Connect([this](kplIGui3dChartProController*, float min, float max) {
                // m_axis is read at the time of the call: when this handler is connected the axes
                // do not exist yet, and their creation may fail.
                if (kplIGui3dTavAxisProController* axis = m_axis.get()) axis->DrawLines(min, max, m_currentDate);
            }));
    }

    // A failure is written to the console and leaves m_axis empty. The panel then goes on without
    // axes: the layout uses default plot proportions, and the time line shows no legend.
    try {
        m_axis = vnFactory::CreateAxes();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
    if (kplIGui3dTavAxisProController* axis = m_axis.get()) {
        // The style may have been set before the axes existed; m_isMapStyle has kept it until now.
        axis->set_IsMapStyle(m_isMapStyle);
        Adopt(axis, *body, "_axis");
        if (kplIGui3dItem* item = axis->item()) item->set_isInteractive(false);
        axis->Update();
    }

    m_datePickerButton = System::CreateImageRef();
    if (kplIGui3dImageProController* button = m_datePickerButton.get()) {
        Adopt(button, *body, "_datePickerButton");
        button->set_backgroundColor(kClear);
        ClearBackground(button->item());
        SetLabel(button, "");
        button->set_letterBox(true);
        if (kplIGui3dItem* item = button->item(); item && item->selectionCallbacks())
            m_connections.push_back(
                item->selectionCallbacks()->onClickedCallback().Connect([this](const auto&) { OpenDatePicker(); }));
        button->Update();
    }

    m_viewSelector = System::CreateDropDownRef();
    if (kplIGui3dDropDownProController* selector = m_viewSelector.get()) {
        Adopt(selector, *body, "_viewSelector");
        ClearBackground(selector->item());
        // The selector is laid out as a small square in the panel's corner, without its drop-down
        // arrow.
        if (kplIGui3dItem* arrow = ItemOf(selector->Arrow())) arrow->set_isActive(false);
    }

    // Builds one arrow button; direction is +1 for the next and -1 for the previous period and is
    // copied into the click handler. Without an item the ref is returned as it is and no handler
    // is connected.
    auto make_arrow = [&](const char* name, const char* cell, int direction) {
        kplControllerRef<kplIGui3dButtonProController> ref = System::CreateButtonRef();
        kplIGui3dButtonProController* arrow = ref.get();
        kplIGui3dItem* item = ItemOf(arrow);
        if (!item) return ref;
        Adopt(arrow, *body, name);
        if (kplIGui3dMesh* mesh = item->mesh()) {
            mesh->set_color(engine::Color::white());
            if (skin && skin->icons()) {
                mesh->set_texture(skin->icons()->texture());
                // The atlas cell packs its size in x and y and its offset in z and w, which pick
                // this one icon out of the sheet.
                const engine::Vector4 c = skin->icons()->Get(cell);
                mesh->set_textureSize({c.x, c.y});
                mesh->set_textureOffset({c.z, c.w});
            }
            mesh->set_scale({0.8f, 0.8f, 0});
            mesh->Update();
        }
        arrow->set_label("");
        // Assigning a fresh event drops the handlers the button came with, so that ArrowLook alone
        // decides the look; with += alone the earlier ones would still run.
        arrow->onGfxStateCallback() = kplGui3dButtonProGfxEvent{};
        arrow->onGfxStateCallback() += &ArrowLook;
        m_connections.push_back(
            arrow->onClickedCallback().Connect([this, direction](kplIGui3dButtonProController*) { step(direction); }));
        return ref;
    };
    m_arrowNext = make_arrow("_arrowNext", "arrow_right", +1);
    m_arrowPrev = make_arrow("_arrowPrev", "arrow_left", -1);

    m_dateLabel = System::CreateTextRef();
    if (kplIGui3dTextProController* label = m_dateLabel.get()) {
        Adopt(label, *body, "_dateLabel");
        const platform::Culture* culture = platform::Culture::Get(kplGui3dMeshText::locale());
        // The label starts with the "D" form of the date; each later set_currentDate writes the
        // "d" form.
        label->set_textValue(m_currentDate.ToString("D", culture ? *culture : platform::Culture::GetOr("en-us")));
        if (kplIGui3dMeshText* t = label->text()) {
            // A first size from the row height; update_presentation replaces it once the label's
            // own size is known.
            t->set_fontSize(rowHeight * 0.3f);
            t->set_anchor(engine::TextAnchor::MiddleRight);
        }
        label->set_backgroundColor(kClear);
        ClearBackground(label->item());
    }

    m_timeLineLine = System::CreateImageRef();
    if (kplIGui3dImageProController* track = m_timeLineLine.get()) {
        Adopt(track, *body, nullptr);
        ClearBackground(track->item());
        track->set_backgroundColor(kClear);
        SetLabel(track, "");
        // Without a picture the image part shows a plain bar in the skin's disabled text colour.
        // It is the track the knob slides along, and the layout hides it until there is a knob.
        track->set_image(nullptr);
        if (skin) track->set_imageColor(skin->textDisabledColor());
    }
    m_zHeight = -0.001f;
}

// The calendar goes first, then the connections, whose handlers capture this, and the base button
// last.
void kplGui3dTavChartProController::onDestroy() {
    close_calendar();
    m_connections.clear();
    m_baseItem->onDestroy();
}

kplIGui3dItem* kplGui3dTavChartProController::item() const { return m_baseItem->item(); }
kplIGui3dMeshText* kplGui3dTavChartProController::text() const { return m_baseItem->text(); }

void kplGui3dTavChartProController::Update() { update_presentation(); }

// ---- the host's side

void kplGui3dTavChartProController::SetData(const std::string& jsonData) {
    // An empty string keeps the data shown so far; it does not clear the chart.
    if (jsonData.empty()) return;
    // The order matters: set_axis colours the knob and the line, so they must exist, and it reads
    // the chart's height, so the chart is built before it. The layout comes last because the axes
    // may have new proportions.
    if (!m_timeLineButton) create_time_line();
    if (kplIGui3dChartProController* chart = m_chart.get()) chart->BuildFromJsonData(jsonData);
    set_axis(jsonData);
    update_presentation();
}

// Takes the name, range and colours of the axes from the first entry of "data"; further entries
// play no part here. If the text has another shape or a required field is missing, the axes keep
// what they had.
void kplGui3dTavChartProController::set_axis(const std::string& jsonData) {
    kplIGui3dTavAxisProController* axis = m_axis.get();
    if (!axis) return;
    try {
        const kpl::JsonObjectPtr root = kpl::kplJson::Parse(jsonData);
        const kpl::JsonValue* data = root ? root->find("data") : nullptr;
        const kpl::JsonArrayPtr series = data ? data->asArray() : nullptr;
        if (!series || series->size() == 0) return;
        const kpl::JsonObjectPtr first = (*series)[0].asObject();
        if (!first) return;
        auto text = [&](const char* key) -> std::optional<std::string> {
            const kpl::JsonValue* v = first->find(key);
            return v ? v->TextForm() : std::nullopt;
        };
        auto number = [&](const char* key) -> std::optional<float> {
            // Numbers go through their text form, so a missing key and a text that cannot be
            // parsed both end as an empty optional.
            const std::optional<std::string> t = text(key);
            return t ? kplGui3dChartDocument::ParseNumber(*t) : std::nullopt;
        };
        const std::optional<std::string> name = text("name"), charttype = text("charttype");
        const std::optional<float> min = number("min"), max = number("max");
        const std::optional<std::string> textRgba = text("text_rgba"), gridRgba = text("grid_rgba"),
                                         axisRgba = text("axis_rgba");
        // charttype is the one field that may be missing and is handed on as an optional. The
        // length test guards the substr below, which needs six characters of colour.
        if (!name || !min || !max || !textRgba || !gridRgba || !axisRgba || axisRgba->size() < 6) return;
        // Keeps red, green and blue and makes the colour opaque: "33669980" becomes "336699ff".
        // The knob and the line take this colour, while the axes get the text unchanged.
        const engine::Color line = kplMathUtility::ColorFromHex(axisRgba->substr(0, 6) + "ff");
        if (kplIGui3dImageProController* knob = m_timeLineButton.get()) knob->set_imageColor(line);
        if (kplIGui3dItem* item = ItemOf(m_timeLine.get()))
            if (kplIGui3dMesh* mesh = item->mesh()) {
                mesh->set_color(line);
                mesh->Update();
            }
        // Puts the axes' drawing 0.001 below the chart's z; without a chart it is measured from
        // zero.
        const float z = m_chart ? m_chart->zHeight() - 0.001f : -0.001f;
        axis->SetData(*name, charttype, *min, *max, *textRgba, *gridRgba, *axisRgba, z);
    } catch (const std::exception&) {
        // what was not done yet stays as it was
    }
}

// Works on the button made by onAwake. Before that the call does nothing, and the picture is not
// kept for later.
void kplGui3dTavChartProController::SetDatePickerButton(std::shared_ptr<engine::Texture2D> texture,
                                                        engine::Color32 textureColor,
                                                        const engine::Vector3& textureSize,
                                                        const engine::Vector3& textureOffset,
                                                        const engine::Vector2& contentSize) {
    kplIGui3dImageProController* button = m_datePickerButton.get();
    if (!button) return;
    button->set_image(std::move(texture));
    button->set_imageTextureSize(textureSize);
    button->set_imageTextureOffset(textureOffset);
    button->set_imageColor(textureColor);
    button->set_letterBoxContentSize(contentSize);
    button->Update();
}

// Stores the date with its time of day but shows the day alone. It neither raises m_onDateChange,
// so a handler may call it without a loop, nor lays out the panel: the axes get the date at the
// next update_presentation.
void kplGui3dTavChartProController::set_currentDate(const platform::DateTime& date) {
    m_currentDate = date;
    if (kplIGui3dTextProController* label = m_dateLabel.get()) {
        label->set_textValue(date.Date().ToString("d", m_culture ? *m_culture : platform::Culture::Current()));
        label->Update();
    }
}

bool kplGui3dTavChartProController::isZoomable() const { return m_chart && m_chart->isManipulable(); }

void kplGui3dTavChartProController::set_isZoomable(bool value) {
    kplIGui3dChartProController* chart = m_chart.get();
    if (!chart) return;
    chart->set_isManipulable(value);
    // The chart's selectable takes the opposite flag: the parent is notified while the chart is
    // not zoomable, and not notified while the chart handles the gesture itself.
    if (kplIGui3dItem* item = chart->item(); item && item->selectable()) item->selectable()->set_parentNotify(!value);
}

void kplGui3dTavChartProController::set_IsMapStyle(bool value) {
    // Stored even without axes, so that onAwake can hand it to them when they are made.
    m_isMapStyle = value;
    if (kplIGui3dTavAxisProController* axis = m_axis.get()) axis->set_IsMapStyle(value);
}

void kplGui3dTavChartProController::SetColor(engine::Color32 color) {
    // The tint stays when an arrow is pressed, since ArrowLook changes the texture and not the
    // mesh colour.
    for (kplIGui3dButtonProController* arrow : {m_arrowNext.get(), m_arrowPrev.get()})
        if (kplIGui3dItem* item = ItemOf(arrow))
            if (kplIGui3dMesh* mesh = item->mesh()) {
                mesh->set_color(color);
                mesh->Update();
            }
    if (kplIGui3dTextProController* label = m_dateLabel.get()) {
        label->set_textColor(color);
        label->Update();
    }
}

// ---- the time line

void kplGui3dTavChartProController::create_time_line() {
    kplIGui3dItem* body = m_baseItem->item();
    if (!body) return;
    update_presentation();
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    m_timeLineButton = System::CreateImageRef();
    kplIGui3dImageProController* knob = m_timeLineButton.get();
    kplIGui3dItem* knobItem = ItemOf(knob);
    if (!knobItem) {
        // The ref is emptied so that the next SetData finds no knob and tries again.
        m_timeLineButton = nullptr;
        return;
    }
    Adopt(knob, *body, "_timeLineButton");
    knobItem->set_isDraggable(true);
    // The knob can be dragged along x only; its y and z belong to the layout.
    knobItem->SetDragAxes(true, false, false);
    // Layer and transparency are copied by hand because changes made to the panel earlier reached
    // just the parts that existed then.
    knobItem->set_transparency(body->transparency());
    knob->set_backgroundColor(kClear);
    ClearBackground(knobItem);
    if (skin) knob->set_image(skin->itemBackgroundTexture());
    knob->set_letterBox(true);
    knob->set_letterBoxAnchor(EImageLetterBoxAnchor::LowerCenter);
    // The handle is drawn at 0.15 of its letter box. The layout reads this scale back to find the
    // handle's top and the track's thickness.
    knob->set_imageScale({0.15f, 0.15f, 0});
    SetLabel(knob, "");
    knob->Update();
    if (kplSelectable* selectable = knobItem->selectable()) selectable->set_parentNotify(false);

    m_timeLine = System::CreateButtonRef();
    if (kplIGui3dButtonProController* line = m_timeLine.get(); line && line->item()) {
        kplIGui3dItem& lineItem = *line->item();
        lineItem.set_name("_timeLine");
        // The line hangs under the knob, not under the panel, so it moves along with a drag; its
        // local position is therefore measured from the knob. This is why Adopt is not used here.
        lineItem.transform()->SetParent(knobItem->transform(), false);
        lineItem.set_layer(body->layer());
        lineItem.set_transparency(body->transparency());
        line->onGfxStateCallback() = kplGui3dButtonProGfxEvent{};
        line->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
        if (kplIGui3dMesh* mesh = lineItem.mesh()) {
            mesh->set_texture(nullptr);
            mesh->set_color(knob->imageColor());
            mesh->Update();
        }
        line->set_label("");
        // Hidden until the knob is pressed; onTimeLineUp hides it again.
        lineItem.set_isActive(false);
    }
    if (kplSelectionCallbacks* cb = knobItem->selectionCallbacks()) {
        m_connections.push_back(cb->onDownCallback().Connect([this](const auto&) { onTimeLineDown(); }));
        m_connections.push_back(cb->onUpCallback().Connect([this](const auto&) { onTimeLineUp(); }));
        m_connections.push_back(cb->onMoveCallback().Connect([this](const auto&) { onTimeLineMove(); }));
        m_connections.push_back(cb->onDragCallback().Connect([this](const auto&) { onTimeLineDrag(); }));
    }
    // The layout at the top of this method ran without a knob. This one sizes and places the knob
    // and the line and turns the track on.
    update_presentation();
}

float kplGui3dTavChartProController::linePosition() const {
    const kplIGui3dItem* knob = ItemOf(m_timeLineButton.get());
    const kplIGui3dItem* line = ItemOf(m_timeLine.get());
    if (!knob) return 0;
    return LocalPosition(knob).x + knob->size().x / 2 - (line ? line->size().x : 0);
}

// Where the line stands across the visible plot, 0 at its left edge and 1 at its right. The result
// is not clamped: at the start position it lies slightly below 0, and Lerp cuts it off. A plot
// without width gives 0 instead of a division by zero.
float kplGui3dTavChartProController::lineFraction() const {
    const kplIGui3dItem* plot = ItemOf(m_chart.get());
    if (!plot || plot->size().x <= 0) return 0;
    return (linePosition() - LocalPosition(plot).x) / plot->size().x;
}

void kplGui3dTavChartProController::onTimeLineDown() {
    kplIGui3dItem* line = ItemOf(m_timeLine.get());
    const kplIGui3dTavAxisProController* axis = m_axis.get();
    if (!line || !axis || line->isActive()) return;
    // A range of 0 to 0 counts as "no range yet": the line stays hidden, and updateChartInfo hides
    // the legend by the same test.
    if (axis->Min() != 0 || axis->Max() != 0) line->set_isActive(true);
}

void kplGui3dTavChartProController::onTimeLineMove() {
    // While this flag is set, update_presentation leaves the knob, the line and the legend alone;
    // a layout in the middle of a drag would otherwise throw the knob back to the plot's left
    // edge.
    m_isOnDrag = true;
    updateChartInfo();
}

// Ends the drag. The legend is destroyed and made afresh by the next move, and the knob stays
// where it was left until the next layout sets it back to the start.
void kplGui3dTavChartProController::onTimeLineUp() {
    m_isOnDrag = false;
    if (kplIGui3dTavChartInfoProController* info = m_charInfo.get()) kplGui3dPanelParts::DestroyObject(info);
    m_charInfo = nullptr;
    if (kplIGui3dItem* line = ItemOf(m_timeLine.get())) line->set_isActive(false);
}

std::optional<std::pair<std::string, std::string>>
kplGui3dTavChartProController::FirstLegendRow(EAxisXType type, float r, const platform::DateTime& currentDate,
                                              const std::array<std::string, 7>& weekNames,
                                              const platform::Culture& culture) {
    // Whole units from the left end, counted from 0. r comes from a clamped interpolation, so for
    // the known kinds it is not negative.
    const int k = static_cast<int>(std::trunc(r));
    switch (type) {
    case EAxisXType::Daily: {
        // the minutes run over 59 steps: 12.5 gives 12:29; a hair over r, so that a line
        // set on the hour, which the drag's arithmetic leaves a rounding short of it, reads
        // that hour (12:00, not 11:58)
        const float at = r + 1e-4f;
        // The hour and the minutes must both come from the shifted value, or they could disagree
        // at a full hour. r = 23.99 gives 23:58, and the right end, r = 24, gives 24:00.
        const int hour = static_cast<int>(std::trunc(at));
        const int minutes = static_cast<int>(std::trunc(Lerp(0, 59, at - static_cast<float>(hour))));
        return std::pair{std::string("Time"), std::to_string(hour) + ":" + TwoDigits(minutes)};
    }
    case EAxisXType::Weekly:
        // the right end of the plot (r = 7) still reads the seventh day
        return std::pair{std::string("Date"), weekNames[static_cast<std::size_t>(std::clamp(k, 0, 6))]};
    case EAxisXType::Monthly:
        // k counts from 0, so day k + 1 is shown. In a month of 28 days k = 27 reads 28, and from
        // k = 28 on there is no date row.
        if (k < platform::DateTime::DaysInMonth(currentDate.Year(), currentDate.Month()))
            return std::pair{std::string("Date"), std::to_string(k + 1)};
        return std::nullopt;
    case EAxisXType::Annual: {
        // day k of the year: the left end is 1 January
        const std::optional<platform::DateTime> first = platform::DateTime::FromParts(currentDate.Year(), 1, 1);
        if (!first) return std::nullopt;
        // The day picks the month but is not shown itself: k = 31 falls on 1 February and reads as
        // that month's short name and the year.
        const platform::DateTime d = first->AddDays(k);
        return std::pair{std::string("Date"), culture.abbreviatedMonthNames[static_cast<std::size_t>(d.Month() - 1)] +
                                                  " " + std::to_string(d.Year())};
    }
    case EAxisXType::Unknown: break;
    }
    return std::nullopt;
}

// Rebuilds the legend for the line's present place: makes the box on the first move of a drag,
// refills its rows and sets its height on the plot. Its x is left to onTimeLineDrag.
void kplGui3dTavChartProController::updateChartInfo() {
    kplIGui3dItem* body = m_baseItem->item();
    kplIGui3dChartProController* chart = m_chart.get();
    kplIGui3dTavAxisProController* axis = m_axis.get();
    kplIGui3dItem* plot = ItemOf(chart);
    if (!body || !plot || !axis) return;
    const bool noRange = axis->Min() == 0 && axis->Max() == 0;
    if (!m_charInfo) {
        try {
            m_charInfo = vnFactory::CreateChartInfo("");
        } catch (const std::exception& e) {
            // m_charInfo stays empty after a failure, so the next move tries again.
            kpl::Console::WriteLine(e);
            return;
        }
        kplIGui3dTavChartInfoProController* info = m_charInfo.get();
        kplIGui3dItem* infoItem = ItemOf(info);
        if (!infoItem) {
            m_charInfo = nullptr;
            return;
        }
        infoItem->set_name("_chartInfo");
        infoItem->transform()->SetParent(plot->transform(), false);
        kplGui3dPanelParts::MoveToLayer(infoItem, body->layer());
        infoItem->set_transparency(body->transparency());
        const Vector3 scale = body->transform()->lossyScale();
        float w = body->size().x / 3, hh = legend_height(0.8f);
        // The first size shrinks with a panel drawn below its natural scale but does not grow with
        // one drawn above it.
        if (scale.x < 1) w *= scale.x;
        if (scale.y < 1) hh *= scale.y;
        infoItem->set_size({w, hh, 0});
        info->Update();
        if (noRange) infoItem->set_isActive(false);
        if (kplIGui3dItem* line = ItemOf(m_timeLine.get())) {
            // World positions are used because the legend hangs under the plot and the line under
            // the knob, so their local x values cannot be compared.
            const Vector3 p = infoItem->transform()->position();
            infoItem->transform()->set_position({line->transform()->position().x, p.y, p.z});
        }
    }
    kplIGui3dTavChartInfoProController* info = m_charInfo.get();
    kplIGui3dItem* infoItem = ItemOf(info);
    if (!infoItem) return;
    // The rows are thrown away and added again on each move, since the number of values under the
    // line can change from place to place.
    info->RemoveAllRow();
    const auto [a, b] = Span(axis->AxisType());
    // From plot to axis units in two steps: f is the place in the visible part, d the place in the
    // whole range after zoom, r the axis value. With a zoom from 0.25 to 0.75 on a daily axis, f =
    // 0.2 gives d = 0.35 and r = 8.4, which reads 8:23.
    const float f = lineFraction();
    const float d = Lerp(chart->minZoom(), chart->maxZoom(), f);
    const float r = Lerp(a, b, d);
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    const engine::Color textColor = skin ? skin->textColor() : engine::Color::white();
    if (auto first = FirstLegendRow(axis->AxisType(), r, m_currentDate, m_weekNames,
                                    m_culture ? *m_culture : platform::Culture::GetOr("en-US"))) {
        info->addRow(first->first, textColor, first->second, textColor);
    }
    const int count = chart->chartsCount();
    // Without series the legend keeps its date or time row and its height; this also keeps the
    // mean below from dividing by zero.
    if (count <= 0) return;
    // each series' mark: the highest of its values under the line, in the axes' range
    float marks = 0;
    for (int i = 0; i < count; ++i) {
        // GetChartValueAtDelta takes no series argument, so the series has to be made current
        // first. After the loop the last one stays current.
        chart->SetCurrentChart(i);
        const std::vector<kplGui3dMeshChartData> values = chart->GetChartValueAtDelta(d);
        infoItem->set_isActive(!values.empty() && !noRange);
        float mark = 0;
        bool first = true;
        for (const kplGui3dMeshChartData& v : values) {
            try {
                // Just the part after the last bar is shown: "a|b|c" gives "c", and a name without
                // a bar is shown whole.
                const std::size_t bar = v.name.rfind('|');
                const std::string name = bar == std::string::npos ? v.name : v.name.substr(bar + 1);
                info->addRow(name, v.color, ValueText(v.y), textColor);
            } catch (const std::exception& e) {
                kpl::Console::WriteLine(e.what());
            }
            const float y = kplMathUtility::NormalizedValueInRange(v.y, axis->Min(), axis->Max());
            // The first value replaces the starting 0, so a highest mark below 0 is not raised to
            // 0.
            mark = first ? y : std::max(mark, y);
            first = false;
        }
        // A series without values adds 0 here but still counts in the mean.
        marks += mark;
    }
    if (noRange) return;
    // The legend's top at the mean height of the series' marks, lifted so as not to pass the
    // plot's bottom.
    const float pH = plot->size().y;
    // w is the distance down from the plot's top. Two series with marks 0.8 and 0.4 on a plot 10
    // high have the mean 0.6, so w = 4.
    float w = (1 - marks / static_cast<float>(count)) * pH;
    const float height = infoItem->size().y;
    const float sy = infoItem->transform()->lossyScale().y;
    // At world scale 1 a legend 7 high does not fit into the 6 left below w = 4, so w becomes 10 -
    // 7 = 3. The zero test keeps a flattened panel from a division by zero.
    if (height > pH - w) w = pH - (sy != 0 ? height / sy : height);
    const Vector3 at = LocalPosition(infoItem);
    SetLocalPosition(infoItem, {at.x, -w, chart->zHeight() - 0.02f});
}

// Places the legend beside the line and keeps the knob within the plot; the rows and the legend's
// y come from updateChartInfo.
void kplGui3dTavChartProController::onTimeLineDrag() {
    kplIGui3dItem* knob = ItemOf(m_timeLineButton.get());
    kplIGui3dItem* line = ItemOf(m_timeLine.get());
    kplIGui3dItem* plot = ItemOf(m_chart.get());
    if (!knob || !line || !plot) return;
    const float plotX = LocalPosition(plot).x, pW = plot->size().x;
    const float lineW = line->size().x, knobW = knob->size().x;
    const float P = linePosition();
    const float knobX = LocalPosition(knob).x;
    kplIGui3dItem* info = ItemOf(m_charInfo.get());
    // The legend's width in the plot's units, as the legend is the plot's child. With the plot at
    // x = 2 and L = 3, a line at 6 puts the legend at 6 - 2 - 3 = 1, left of the line; a line at 4
    // lacks that room and puts it at 2, right of it.
    const float L = info ? info->size().x * info->transform()->localScale().x : 0;
    const float depth = m_chart->zHeight() - 0.02f;
    // the legend beside the line: hanging to its left where the plot leaves it room there,
    // else to its right
    if (info) SetLocalPosition(info, {plotX < P - L ? P - plotX - L : P - plotX, LocalPosition(info).y, depth});
    if (P >= plotX && knobX + knobW / 2 + lineW < plotX + pW) return;
    // the knob is brought back, so that the line stays on the plot
    const Vector3 k = LocalPosition(knob);
    if (plotX > knobX - (knobW - lineW) / 2)
        SetLocalPosition(knob, {plotX - (knobW - lineW) / 2, k.y, k.z});
    else if (knobX + knobW > plotX + pW)
        SetLocalPosition(knob, {plotX + pW - (knobW - lineW) / 2, k.y, k.z});
    // and the legend at the plot's left edge or flush with its right edge
    if (info) SetLocalPosition(info, {plotX >= P - L ? 0 : pW - L, LocalPosition(info).y, depth});
}

// ---- arrows and calendar

void kplGui3dTavChartProController::step(int direction) {
    int view = m_viewSelector ? m_viewSelector->selectedItem() : -1;
    // No selection, or one outside the four views, falls back to the default view; if that is
    // outside them too, no date is announced.
    if (view < 0 || view > 3) view = static_cast<int>(m_defaultView);
    if (view >= 0 && view <= 3) {
        // A copy is moved and announced, while m_currentDate keeps its value until set_currentDate
        // is called. A handler that ignores the new date thus leaves the panel on the old one.
        platform::DateTime wanted = m_currentDate;
        switch (static_cast<EvnChartViewType>(view)) {
        case EvnChartViewType::Day: wanted = m_currentDate.AddDays(direction); break;
        case EvnChartViewType::Week: wanted = m_currentDate.AddDays(7 * direction); break;
        case EvnChartViewType::Month: wanted = m_currentDate.AddMonths(direction); break;
        case EvnChartViewType::Year: wanted = m_currentDate.AddYears(direction); break;
        case EvnChartViewType::Unknown: break;
        }
        m_onDateChange(this, wanted);
    }
    // Runs after the handler, so that a date it has set reaches the axes at once.
    update_presentation();
}

void kplGui3dTavChartProController::OpenDatePicker() {
    // One calendar at a time: further clicks do nothing until the open one has been closed.
    if (m_datePikerCalendar) return;
    kplIGui3dItem* body = m_baseItem->item();
    if (!body) return;
    m_datePikerCalendar = System::CreateYearCalendarRef();
    kplIGui3dYearCalendarProController* calendar = m_datePikerCalendar.get();
    kplIGui3dItem* item = ItemOf(calendar);
    if (!item) {
        m_datePikerCalendar = nullptr;
        return;
    }
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dMesh* mesh = item->mesh(); mesh && skin) {
        mesh->set_texture(nullptr);
        mesh->set_color(skin->tavBackgroundColorB());
        mesh->Update();
    }
    if (kplIGui3dTitleBarProController* bar = calendar->titleBar(); bar && skin)
        if (kplIGui3dItem* barItem = bar->item())
            if (kplIGui3dMesh* mesh = barItem->mesh()) {
                mesh->set_color(skin->tavBackgroundColorC());
                mesh->Update();
            }
    item->transform()->SetParent(body->transform(), false);
    // The calendar covers the whole application screen, not the panel, although it hangs under the
    // panel's item.
    item->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
    item->AlignToScreen(vnScreen::AlignmentMode());
    const Vector3 p = LocalPosition(item);
    SetLocalPosition(item, {p.x, p.y, -0.07f});
    item->set_layer(body->layer());
    item->set_transparency(body->transparency());
    // Opens on the month of the current date with that day marked.
    calendar->SelectMonthYear(m_currentDate);
    calendar->SelectDays({m_currentDate});
    m_connections.push_back(calendar->onDaySelectedCallback().Connect(
        [this](kplIGui3dYearCalendarProController*, kplIGui3dButtonProController*) { onDaySelected(); }));
    calendar->Update();
    // The move to the overlay layer has to follow the set_layer above, which would otherwise put
    // the calendar back on the panel's layer.
    kplGui3dPanelParts::MoveToLayer(item, System::overlayLayerID());
    System::ShowOverlayCamera(true, false, {});
}

void kplGui3dTavChartProController::onDaySelected() {
    kplIGui3dYearCalendarProController* calendar = m_datePikerCalendar.get();
    if (!calendar) return;
    // Unlike step, this stores the date before announcing it, so a handler already finds the new
    // date in the panel. The time of day is dropped.
    m_currentDate = calendar->selectedDate().Date();
    m_onDateChange(this, m_currentDate);
    update_presentation();
    System::ShowOverlayCamera(false, false, {});
    // Comes last, because the chosen date is read from the calendar and the layout above still
    // handles it as a part.
    close_calendar();
}

void kplGui3dTavChartProController::close_calendar() {
    kplIGui3dYearCalendarProController* calendar = m_datePikerCalendar.get();
    // Emptied before the object is destroyed, so a layout that runs meanwhile finds no calendar.
    // With none open the method does nothing.
    m_datePikerCalendar = nullptr;
    if (calendar) kplGui3dPanelParts::DestroyObject(calendar);
}

// ---- layout

void kplGui3dTavChartProController::update_presentation() {
    kplIGui3dItem* body = m_baseItem->item();
    if (!body) return;
    const float W = body->size().x, H = body->size().y, h = vnUtility::CalculateHeightRow(0);
    const float z = LocalPosition(body).z;
    kplIGui3dTavAxisProController* axis = m_axis.get();
    const engine::Vector2 s = axis ? axis->scaleAxis() : engine::Vector2{0.8f, 0.9f};
    const float aW = W / 1.2f, aH = H / 1.2f;
    // Shifts the axes' box so that the plot, its top right part, sits in the panel's middle. For W
    // = 120, H = 60 and scales 0.8 and 0.9 the box is 100 by 50 at (0, -7.5), and the plot 80 by
    // 45 at (20, -7.5), with margins of 20 at the sides and 7.5 above and below.
    Vector3 axisAt{(W - aW) / 2 - aW * (1 - s.x) / 2, -((H - aH) / 2 + aH * (1 - s.y) / 2), z - 0.002f};
    if (kplIGui3dItem* a = ItemOf(axis)) {
        axis->set_Date(m_currentDate);
        a->set_size({aW, aH, 0});
        SetLocalPosition(a, axisAt);
        axis->Update();
    }
    const float pW = aW * s.x, pH = aH * s.y;
    kplIGui3dItem* plot = ItemOf(m_chart.get());
    if (plot) {
        plot->set_size({pW, pH, 0});
        SetLocalPosition(plot, {axisAt.x + aW * (1 - s.x), axisAt.y, z - 0.004f});
        m_chart->Update();
    }
    const float side = (W - pW) / 2, above = (H - pH) / 2;
    // The smaller margin is the side of the corner squares, so neither the date button nor the
    // view selector reaches into the plot; it is 7.5 in the example above.
    const float m = side < above ? side : above;
    if (kplIGui3dItem* picker = ItemOf(m_datePickerButton.get())) {
        picker->set_size({m, m, 0});
        SetLocalPosition(picker, {W - m, 0, axisAt.z});
        m_datePickerButton->Update();
    }
    if (kplIGui3dItem* selector = ItemOf(m_viewSelector.get())) {
        selector->set_size({m, m, 0});
        SetLocalPosition(selector, {W - m, -(H - m), axisAt.z});
        m_viewSelector->Update();
    }
    // The arrows use the margin beside the axes' outer size, 10 in the example, and stand halfway
    // down the panel's left and right edges.
    const float sq = (W - aW) / 2;
    if (kplIGui3dItem* prev = ItemOf(m_arrowPrev.get())) {
        prev->set_size({sq, sq, 0});
        SetLocalPosition(prev, {0, -(H - sq) / 2, axisAt.z - 0.001f});
        m_arrowPrev->Draw();
    }
    if (kplIGui3dItem* next = ItemOf(m_arrowNext.get())) {
        next->set_size({sq, sq, 0});
        SetLocalPosition(next, {W - sq, -(H - sq) / 2, axisAt.z - 0.001f});
        m_arrowNext->Draw();
    }
    if (kplIGui3dItem* label = ItemOf(m_dateLabel.get())) {
        // The label takes the top strip up to the date button, which has the last m of the width.
        label->set_size({W - m, m, 0});
        SetLocalPosition(label, {0, 0, -0.001f});
        if (kplIGui3dMeshText* t = m_dateLabel->text()) {
            // the floor of the size is a drawn one: on a plan that shrinks the panel (a world
            // scale under 1) the label would draw under it
            const float sy = body->transform() ? std::fabs(body->transform()->lossyScale().y) : 1.0f;
            const float floor = vnUtility::ReadableFontSize(sy);
            t->set_fontSize(std::max(vnUtility::CalculateFontSize({W - m, m}, vnUtility::EFontSize::large, 1), floor));
        }
        m_dateLabel->Update();
    }
    kplIGui3dItem* knob = ItemOf(m_timeLineButton.get());
    if (!m_isOnDrag) {
        if (kplIGui3dItem* info = ItemOf(m_charInfo.get())) {
            const Vector3 scale = body->transform()->lossyScale();
            const Vector3 size{W / 3 * scale.x, legend_height(1) * scale.y, 0};
            info->set_size(size);
            SetLocalPosition(info, {(W - size.x) / 2, -(H - size.y) / 2, axis ? axis->zHeight() - 0.005f : -0.005f});
        }
        kplIGui3dItem* line = ItemOf(m_timeLine.get());
        if (knob && line && plot) {
            kplIGui3dOrthogonalCameraProController* camera = System::mainCamera();
            // Two camera pixels wide, so the line keeps its thickness on the screen when the view
            // changes; without a main camera a fixed small width stands in.
            const float lineW = 2 * (camera ? camera->pixelSize().x : 0.001f);
            // as tall as the axes box, standing on the knob's top
            line->set_size({lineW, aH, 0});
            // the knob fills the margin under the plot
            const float knobH = H - pH + axisAt.y;
            knob->set_size({h, knobH, 0});
            // The update must come before the letter box is read below, since the box follows from
            // the knob's new size.
            m_timeLineButton->Update();
            // The handle stands in the middle of the letter box at the knob's foot. On a plan
            // that enlarges the chart its x labels grow twice over (the plan's scale is in
            // their size and again in their drawing) and reach down into the handle: the knob
            // and the track then go down to centre the handle in the room under the labels.
            const float box = m_timeLineButton->imageLetterBoxSize().y;
            const float under = knobH - (axis ? axis->xLabelsDepth() : 0);
            // The top edge of a handle centred in the box, measured from the knob's foot: a box of
            // 7.5 and a scale of 0.15 give 4.3125.
            const float handleTop = box * (1 + m_timeLineButton->imageScale().y) / 2;
            // With labels 4 deep, a knob 7.5 high leaves 3.5 under them. The handle's top at
            // 4.3125 is too high, so the drop is (7.5 - 3.5) / 2 = 2 and the handle's centre falls
            // from 3.75 to 1.75, half of 3.5.
            m_handleDrop = under > 0 && handleTop > under - 2 * lineW ? std::max(0.0f, (box - under) / 2) : 0;
            // Without a drop the knob's top lies on the plot's lower edge, and its x puts the
            // line's left edge on the plot's left edge.
            SetLocalPosition(knob, {LocalPosition(plot).x - (h - lineW) / 2, knobH - H - m_handleDrop, -0.04f});
            // The drop is added back here because the line is the knob's child: the knob goes
            // down, the line stays where it was.
            SetLocalPosition(line, {(h - lineW) / 2, aH + m_handleDrop, m_chart->zHeight() - 0.004f});
            m_timeLineButton->Update();
            m_timeLine->Draw();
        }
    }
    if (kplIGui3dItem* calendar = ItemOf(m_datePikerCalendar.get())) {
        calendar->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
        calendar->AlignToScreen(vnScreen::AlignmentMode());
        const Vector3 p = LocalPosition(calendar);
        SetLocalPosition(calendar, {p.x, p.y, -0.065f});
    }
    if (kplIGui3dItem* track = ItemOf(m_timeLineLine.get())) {
        // The track needs the knob's measures, so it has no size and stays hidden until the first
        // data has made the knob.
        if (knob && plot) {
            track->set_isActive(true);
            const kplIGui3dImageProController* k = m_timeLineButton.get();
            const float boxH = k->imageLetterBoxSize().y;
            // A quarter of the handle's height; the y below centres the track on the handle and
            // takes the same drop as the knob.
            const float height = boxH * k->imageScale().y * 0.25f;
            track->set_size({pW, height, 0});
            SetLocalPosition(track,
                             {LocalPosition(plot).x, boxH / 2 - H + height / 2 - m_handleDrop, LocalPosition(plot).z});
            m_timeLineLine->Update();
        } else {
            track->set_size({0, 0, 0});
            track->set_isActive(false);
        }
    }
}

// `share` of a row for each series.
float kplGui3dTavChartProController::legend_height(float share) const {
    // Counts at least one series, so a legend without data still has a height. A row of 0.5 with a
    // share of 0.8 and three series gives 1.2.
    const int series = m_chart ? std::max(1, m_chart->chartsCount()) : 1;
    return vnUtility::CalculateHeightRow(0) * share * static_cast<float>(series);
}

// ---- layer and transparency

std::vector<kplIGui3dBaseController*> kplGui3dTavChartProController::parts() const {
    // Built anew on each call, as the legend, the time line and the calendar come and go; entries
    // may be null. A new part has to be added here, or it will not follow the panel's layer and
    // transparency.
    return {m_axis.get(),      m_chart.get(),          m_datePickerButton.get(), m_viewSelector.get(),
            m_arrowNext.get(), m_arrowPrev.get(),      m_dateLabel.get(),        m_timeLineLine.get(),
            m_charInfo.get(),  m_timeLineButton.get(), m_timeLine.get(),         m_datePikerCalendar.get()};
}

void kplGui3dTavChartProController::on_layer_changed(int layer) {
    // Covers the parts that exist now; those made later copy the panel's layer when they are
    // created.
    const std::vector<kplIGui3dBaseController*> all = parts();
    kplGui3dPanelParts::MoveToLayer(all, layer);
}

void kplGui3dTavChartProController::on_transparency_changed(float t) {
    const std::vector<kplIGui3dBaseController*> all = parts();
    kplGui3dPanelParts::SetTransparency(all, t);
}
