/*
 * Lays out a row that holds one device value with its start and end dates, and lets the user edit
 * them. onAwake builds the item, the cell and the date parts; embed then puts one device row into
 * the cell and reduces it to a kplGui3dTavEmbeddedKind, so that layout and editing need no case
 * per device type. The value reaches m_actualValue from the embedded row or from the editor, the
 * dates from the setters or the picker. Size, style, embedding and picker opening lead to
 * update_presentation, which works the positions out anew from the item's size.
 */
#include "widgets/timers/kplGui3dTavRowForceTimerProController.h"

#include "core/Console.h"
#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/charts/kplGui3dMeshChart.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/time/kplGui3dTimeParts.h"
#include "widgets/events/kplIGui3dTavDateTimePickerProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/timers/kplGui3dTavPeriodParts.h"
#include "widgets/values/kplIGui3dTavRowRGBProController.h"

#include <algorithm>
#include <exception>

using engine::Vector3;
using EFont = kplIGui3dAppUtility::EFontSize;
using platform::DateTime;

namespace {

// Negative z is towards the viewer: the parts stand this far in front of the row's background.
constexpr float kPartDepth = -0.001f;
// the embedded row stands just behind its transparent cell, so that a tap reaches the
// cell whatever colliders the inert row keeps (a live tuner's cell takes no taps)
constexpr float kRowDepth = 0.001f;
// A row at least this many heights wide gives an embedded row that asks for a wider cell
// up to this share of its width.
constexpr float kWideRow = 6;
// On a 600 by 100 row the cell may grow from 50 to at most 100.
constexpr float kWideCellShare = 1.0f / 6;

void Log(const std::string& line) { kpl::Console::WriteLine(line); }

void SetLocal(kplIGui3dItem* item, const Vector3& p) {
    if (item && item->transform()) item->transform()->set_localPosition(p);
}

using Parts = kplGui3dTavPeriodParts;

// Sizes the font from the field's own box, so a narrower start date may get smaller text than the
// end date. The text is indented by an eighth of the row height, 12.5 on a row 100 high. A field
// without an item is skipped.
void PlaceText(kplIGui3dTextProController* field, const Vector3& size, const Vector3& at, float H) {
    kplIGui3dItem* item = field ? field->item() : nullptr;
    if (!item) return;
    item->set_size(size);
    SetLocal(item, at);
    if (kplIGui3dMeshText* t = field->text()) {
        t->set_fontSize(vnUtility::CalculateFontSize({size.x, size.y}, EFont::large, 1));
        t->set_offset({0.125f * H, 0, 0});
    }
    field->Update();
}

} // namespace

kplGui3dTavRowForceTimerProController::kplGui3dTavRowForceTimerProController() = default;
kplGui3dTavRowForceTimerProController::~kplGui3dTavRowForceTimerProController() = default;

std::string kplGui3dTavRowForceTimerProController::DateText(const DateTime& value) { return Parts::DateText(value); }

void kplGui3dTavRowForceTimerProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    // Without a scene object nothing is built. m_baseItem stays empty, and update_presentation and
    // embed then return early.
    if (!obj) return;
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();

    // The item gets the address of m_textItem because the label itself is created only further
    // down. The three callbacks pass the item's layout, layer and transparency changes on to the
    // parts that this class places itself.
    m_baseItem = kplGui3dPanelParts::CreateItem(*obj, this,
                                                {.label = &m_textItem,
                                                 .layout = [this] { update_presentation(); },
                                                 .layer = [this](int layer) { move_to_layer(layer); },
                                                 .transparency = [this](float t) { set_transparency(t); }});
    if (kplIGui3dMesh* mesh = m_baseItem->mesh(); mesh && skin) {
        mesh->set_color(skin->tavBackgroundColorA());
        mesh->set_texture(skin->tavBackgroundTexture());
    }
    m_textItem = kplGui3dPanelParts::CreateLabel(*obj, "", kPartDepth);
    m_textItem->set_anchor(engine::TextAnchor::MiddleLeft);
    const float d = kPartDepth;

    m_component = Parts::Button(*obj, "_component", nullptr, {0, 0, 0, 0});
    // The date parts stand one step further forward than the label, at -0.002, which is also the
    // depth reported as m_zHeight.
    m_parts.Awake(
        *obj, d + kPartDepth, [this](bool isStart) { open_date_time_picker(isStart); },
        [this] { raise(m_onDeleteCallback); });

    m_zHeight = d + kPartDepth;
    // Shows the dates the row already holds, so the fields are not blank before the owner sets
    // any.
    write_dates();
}

void kplGui3dTavRowForceTimerProController::onDestroy() {
    // the picker, the veil and the pop-up are objects of their own: they go with the row
    m_parts.Destroy();
    m_editor.Close();
    // The subscriptions capture this, so they are dropped before the label and the item are
    // terminated.
    m_embeddedConnections.clear();
    m_connections.clear();
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dTavRowForceTimerProController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dTavRowForceTimerProController::text() const { return m_textItem.get(); }

void kplGui3dTavRowForceTimerProController::Update() { update_presentation(); }

void kplGui3dTavRowForceTimerProController::raise(kplGui3dTavRowForceTimerProEvent& callback) {
    if (!callback.Empty()) callback(this);
}

// ---- dates and style

void kplGui3dTavRowForceTimerProController::write_dates() {
    Parts::ShowText(m_parts.startText(), DateText(m_start));
    Parts::ShowText(m_parts.endText(), DateText(m_end));
}

// Stores and shows the date as given and raises nothing. Start and end are compared only for
// picked dates, in on_picker_ok, so an owner can set the two in either order.
void kplGui3dTavRowForceTimerProController::set_startDateTime(DateTime value) {
    m_start = value;
    Parts::ShowText(m_parts.startText(), DateText(m_start));
}

void kplGui3dTavRowForceTimerProController::set_endDateTime(DateTime value) {
    m_end = value;
    Parts::ShowText(m_parts.endText(), DateText(m_end));
}

void kplGui3dTavRowForceTimerProController::set_uiStyle(EForceTimerRowStyle style) {
    m_uiStyle = style;
    update_presentation();
}

// ---- layout

void kplGui3dTavRowForceTimerProController::update_presentation() {
    if (!m_baseItem) return;
    const Vector3 size = m_baseItem->size();
    const float W = size.x, H = size.y, R = vnUtility::CalculateHeightRow(0);
    const bool both = m_uiStyle == EForceTimerRowStyle::StartEndDate;
    if (kplIGui3dMesh* mesh = m_baseItem->mesh()) {
        // The background repeats once per standard row height: a row twice as high as R gets 2
        // repeats. A zero R falls back to 1 instead of dividing by it.
        mesh->set_textureSize({1, R > 0 ? H / R : 1});
        mesh->Update();
    }
    if (m_textItem) {
        m_textItem->set_containerSize(size);
        m_textItem->Update();
    }
    // The unit square is half the shorter side, so two fit above each other and side by side: 50
    // on a 600 by 100 row, 40 on an 80 by 100 one.
    const float s = W > H ? 0.5f * H : 0.5f * W;
    // a square cell, wider where the embedded row asks for it and a landscape row has the
    // room beside its start date (a shutter's three buttons side by side)
    float cellW = s;
    // With W = 600 and H = 100, a row asking for 1.5 gets 75 and one asking for 3 is held to 100.
    // The width test also keeps the clamp's bounds in order: W / 6 is then at least H, which is
    // above s = H / 2.
    if (m_embedded && m_embedded->cellWidthInHeights && W >= kWideRow * H)
        cellW = std::clamp(m_embedded->cellWidthInHeights() * s, s, W * kWideCellShare);
    // Positions count from the row's top left corner, with y falling downwards. The cell keeps to
    // the right edge however wide it is, and the delete square stays s wide in the bottom right
    // corner.
    Parts::PlaceRect(m_component.get(), {cellW, s, 0}, {W - cellW, 0, kPartDepth});
    Parts::PlaceSquare(m_parts.deleteButton(), s, {W - s, -(H - s), kPartDepth});
    // The embedded row is a child of the cell, so it takes the cell's new size and a position
    // relative to it. This has to follow the cell's own placing.
    if (kplIGui3dButtonProController* cell = m_component.get(); cell && cell->item())
        if (kplIGui3dBaseController* row = embedded(); row && row->item()) {
            row->item()->set_size(cell->item()->size());
            SetLocal(row->item(), {0, 0, kRowDepth});
            row->Update();
            // a layout of the row may give its controls the taps back
            if (!m_embedded->live) m_embedded->disableAllInteraction(true);
        }
    // With both dates the start button rests on the middle line: at 0 when s is half the height,
    // at -10 on an 80 by 100 row. Alone it is centred, at -25 for H = 100 and s = 50.
    const float startY = both ? -(0.5f * H - s) : -0.5f * (H - s);
    Parts::PlaceSquare(m_parts.startButton(), s, {0, startY, kPartDepth});
    const Vector3 textSize{std::max(0.0f, W - 2 * s), 0.5f * H, 0};
    // The start date gives way to the cell and the end date only to the delete square: with W =
    // 600, s = 50 and a cell of 100 they get 450 and 500. Very narrow rows stop at 0, never below.
    const Vector3 startSize{std::max(0.0f, W - s - cellW), textSize.y, 0};
    const float textY = both ? -(0.5f * H - textSize.y) : -0.5f * (H - textSize.y);
    PlaceText(m_parts.startText(), startSize, {s, textY, kPartDepth}, H);
    for (kplIGui3dBaseController* part : {static_cast<kplIGui3dBaseController*>(m_parts.endButton()),
                                          static_cast<kplIGui3dBaseController*>(m_parts.endText())})
        if (part && part->item()) part->item()->set_isActive(both);
    if (both) {
        Parts::PlaceSquare(m_parts.endButton(), s, {0, -0.5f * H, kPartDepth});
        PlaceText(m_parts.endText(), textSize, {s, -0.5f * H, kPartDepth}, H);
    }
    // The first line ends where the cell begins. With a start date alone it drops to the bottom
    // edge and falls together with the second.
    const float y1 = both ? -0.5f * H : -H;
    m_parts.DrawLines({Vector3{s, y1, 0}, Vector3{s + startSize.x, y1, 0}, Vector3{0, -H, 0}, Vector3{W, -H, 0}});
    // An open picker and editor are objects outside the row's own tree, so each layout has to
    // place them again.
    m_parts.PlacePicker();
    m_editor.Place(m_baseItem.get());
}

void kplGui3dTavRowForceTimerProController::move_to_layer(int layer) {
    // The embedded row, and the veil while no editor is open, may be null here and are skipped.
    for (kplIGui3dBaseController* part : {static_cast<kplIGui3dBaseController*>(m_component.get()), embedded(),
                                          static_cast<kplIGui3dBaseController*>(m_editor.veil())})
        if (part) kplGui3dPanelParts::MoveToLayer(part->item(), layer);
    m_parts.MoveToLayer(layer);
}

void kplGui3dTavRowForceTimerProController::set_transparency(float t) {
    for (kplIGui3dBaseController* part : {static_cast<kplIGui3dBaseController*>(m_component.get()), embedded(),
                                          static_cast<kplIGui3dBaseController*>(m_editor.veil())})
        if (part && part->item()) part->item()->set_transparency(t);
    m_parts.SetTransparency(t);
}

// ---- the date-time picker

void kplGui3dTavRowForceTimerProController::open_date_time_picker(bool isStart) {
    // The picker starts on the date being edited and on the row's layer, or layer 0 before the
    // item exists. The layout afterwards puts the new picker in its place.
    m_parts.OpenPicker(
        isStart, isStart ? m_start : m_end, m_baseItem ? m_baseItem->layer() : 0,
        [](kplIGui3dTavDateTimePickerProController& picker) { picker.SetMode(EDateTimePickerMode::Time); },
        [this] { on_picker_ok(); });
    update_presentation();
}

void kplGui3dTavRowForceTimerProController::on_picker_ok() {
    // a calendar row has no end to keep the start before
    if (const std::optional<DateTime> t = m_parts.Picked(m_start, m_end, m_uiStyle == EForceTimerRowStyle::StartDate))
        m_parts.pickerEditsStart() ? set_startDateTime(*t) : set_endDateTime(*t);
    m_parts.ClosePicker();
}

// ---- embedding

void kplGui3dTavRowForceTimerProController::embed(kplGui3dTavEmbeddedKind kind) {
    // Needs the cell, so onAwake must have run; otherwise the call does nothing. The row pointer
    // is copied out here because kind is moved into m_embedded further down.
    kplIGui3dBaseController* row = kind.row;
    kplIGui3dButtonProController* cell = m_component.get();
    if (!row || !row->item() || !cell || !cell->item()) return;
    if (m_embedded) {
        Log("forced-timer row: a second device row is not embedded");
        return;
    }
    if (kind.prepare) kind.prepare();
    // Read after prepare but before the row is moved into the cell and its controls are switched
    // off. A fixed value is read only after those steps.
    if (!kind.fixedValue) m_actualValue = kind.valueText();

    kplIGui3dItem* rowItem = row->item();
    kplIGui3dItem* cellItem = cell->item();
    if (engine::Transform* t = rowItem->transform()) t->SetParent(cellItem->transform(), false);
    // Size, layer and transparency are copied once so that the row matches the cell at once. Later
    // changes arrive through update_presentation, move_to_layer and set_transparency.
    rowItem->set_size(cellItem->size());
    SetLocal(rowItem, {0, 0, kRowDepth});
    rowItem->set_layer(cellItem->layer());
    rowItem->set_transparency(cellItem->transparency());

    if (kind.live) {
        // the tuner keeps its own controls: the cell behind it takes no taps
        cellItem->set_isInteractive(false);
        // The lambda takes its own copy of valueText, since kind is moved away below while the
        // subscription lives on. The new value is stored before the event, so a handler reading
        // componentValue gets it.
        m_embeddedConnections.push_back(kind.followLive([this, valueText = kind.valueText] {
            m_actualValue = valueText();
            raise(m_onEditValueCallback);
        }));
    } else {
        kind.disableAllInteraction(true);
        // after the row's own screen handler, which may give its controls the taps back
        m_embeddedConnections.push_back(rowItem->onScreenChangedCallback().Connect(
            [off = kind.disableAllInteraction](float, float) { off(true); }));
    }
    if (kind.fixedValue) m_actualValue = kind.valueText();
    // Worked out before the move, after which kind must no longer be read.
    const bool hasEditor = static_cast<bool>(kind.makeEditor) || kind.colourRow;
    m_embedded = std::move(kind);
    if (hasEditor) {
        // Earlier click handlers are dropped so that a tap does nothing but open the editor. Kinds
        // without an editor leave the cell's handlers as they are.
        cell->onClickedCallback().Clear();
        m_connections.push_back(
            cell->onClickedCallback().Connect([this](kplIGui3dButtonProController*) { open_editor(); }));
    }
    // Runs once m_embedded is set, because only then does the layout know the cell width the row
    // asks for.
    update_presentation();
}

// Like the other overloads, it only turns its row type into the common kind; embed does the rest
// and takes one row at most.
void kplGui3dTavRowForceTimerProController::AddComponent(kplIGui3dTavRowSwitchProController* c) {
    embed(kplGui3dTavEmbeddedRows::Of(c));
}
void kplGui3dTavRowForceTimerProController::AddComponent(kplIGui3dTavRowChronothermostatProController* c) {
    embed(kplGui3dTavEmbeddedRows::Of(c));
}
void kplGui3dTavRowForceTimerProController::AddComponent(kplIGui3dTavRowRemoteScenarioProController* c) {
    embed(kplGui3dTavEmbeddedRows::Of(c));
}
void kplGui3dTavRowForceTimerProController::AddComponent(kplIGui3dTavRowRGBProController* c,
                                                         const std::vector<engine::Color32>&,
                                                         const std::string& title) {
    Log("Create RGB Timer row");
    // Kept for open_editor, which hands it to the editor on each tap.
    m_popUpTitle = title;
    embed(kplGui3dTavEmbeddedRows::Of(c));
}
void kplGui3dTavRowForceTimerProController::AddComponent(kplIGui3dTavRowLockProController* c) {
    embed(kplGui3dTavEmbeddedRows::Of(c));
}
void kplGui3dTavRowForceTimerProController::AddComponent(kplIGui3dTavRowPulseProController* c) {
    embed(kplGui3dTavEmbeddedRows::Of(c));
}
void kplGui3dTavRowForceTimerProController::AddComponent(kplIGui3dTavRowDropDownProController* c) {
    embed(kplGui3dTavEmbeddedRows::Of(c));
}
void kplGui3dTavRowForceTimerProController::AddComponent(kplIGui3dTavRowScenarioProController* c) {
    embed(kplGui3dTavEmbeddedRows::Of(c));
}
void kplGui3dTavRowForceTimerProController::AddComponent(kplIGui3dTavRowSeekerProController* c) {
    embed(kplGui3dTavEmbeddedRows::Of(c));
}
void kplGui3dTavRowForceTimerProController::AddComponent(kplIGui3dTavRowShutterProController* c) {
    embed(kplGui3dTavEmbeddedRows::Of(c));
}
void kplGui3dTavRowForceTimerProController::AddComponent(kplIGui3dTavRowSliderProController* c) {
    embed(kplGui3dTavEmbeddedRows::Of(c));
}
void kplGui3dTavRowForceTimerProController::AddComponent(kplIGui3dTavRowTunerProController* c) {
    embed(kplGui3dTavEmbeddedRows::Of(c));
}

// ---- the editor

void kplGui3dTavRowForceTimerProController::open_editor() {
    // Does nothing until a row is embedded. The editor answers through the two callbacks given to
    // m_editor in the header: one stores the value, the other raises the edit event.
    if (m_embedded)
        m_editor.Open(*m_embedded, m_baseItem.get(), m_component ? m_component->item() : nullptr, m_popUpTitle);
}
