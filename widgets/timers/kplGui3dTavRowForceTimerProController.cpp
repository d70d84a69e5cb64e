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
#include "widgets/timers/kplGui3dTavPeriodRules.h"
#include "widgets/values/kplIGui3dTavRowRGBProController.h"

#include <algorithm>
#include <exception>

using engine::Vector3;
using EFont = kplIGui3dAppUtility::EFontSize;
using platform::DateTime;

namespace {

constexpr float kPartDepth = -0.001f;
// the embedded row stands just behind its transparent cell, so that a tap reaches the
// cell whatever colliders the inert row keeps (a live tuner's cell takes no taps)
constexpr float kRowDepth = 0.001f;
// A row at least this many heights wide gives an embedded row that asks for a wider cell
// up to this share of its width.
constexpr float kWideRow = 6;
constexpr float kWideCellShare = 1.0f / 6;

void Log(const std::string& line) { kpl::Console::WriteLine(line); }

void SetLocal(kplIGui3dItem* item, const Vector3& p) {
    if (item && item->transform()) item->transform()->set_localPosition(p);
}

// A button made by the GUI system under `parent`, named `name`, that keeps its look in
// every state and shows `texture` tinted `color` (none: nothing drawn).
kplControllerRef<kplIGui3dButtonProController> Button(engine::SceneObject& parent, const char* name,
                                                      std::shared_ptr<engine::Texture2D> texture,
                                                      const engine::Color& color) {
    kplControllerRef<kplIGui3dButtonProController> button = kpl::Stage::Gui::System::CreateButtonRef();
    if (kplIGui3dButtonProController* b = button.get(); b && b->item()) {
        kplGui3dTimeParts::Adopt(*b->item(), parent, name, kPartDepth);
        b->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
        b->set_label("");
        if (kplIGui3dMesh* mesh = b->item()->mesh()) {
            mesh->set_texture(texture);
            mesh->set_color(color);
            mesh->Update();
        }
    }
    return button;
}

// A date text under `parent`: transparent background, anchored middle-left.
kplControllerRef<kplIGui3dTextProController> DateField(engine::SceneObject& parent, const char* name) {
    kplControllerRef<kplIGui3dTextProController> field = kpl::Stage::Gui::System::CreateTextRef();
    if (kplIGui3dTextProController* f = field.get(); f && f->item()) {
        kplGui3dTimeParts::Adopt(*f->item(), parent, name, kPartDepth);
        if (kplIGui3dMesh* mesh = f->item()->mesh()) {
            mesh->set_texture(nullptr);
            mesh->set_color({0, 0, 0, 0});
            mesh->Update();
        }
        if (kplIGui3dMeshText* t = f->text()) {
            t->set_anchor(engine::TextAnchor::MiddleLeft);
            t->set_overflow(false);
        }
    }
    return field;
}

void ShowText(kplIGui3dTextProController* field, const std::string& text) {
    if (!field) return;
    field->set_textValue(text);
    if (kplIGui3dMeshText* t = field->text()) t->Update();
}

// A button of `size` at `at`, its mesh drawn at 0.6 of the shorter side.
void PlaceRect(kplIGui3dButtonProController* button, const Vector3& size, const Vector3& at) {
    kplIGui3dItem* item = button ? button->item() : nullptr;
    if (!item) return;
    item->set_size(size);
    SetLocal(item, at);
    if (kplIGui3dMesh* mesh = item->mesh()) {
        mesh->set_scale(vnUtility::CalculateScale(item->size(), 0.6f));
        mesh->Update();
    }
    button->Draw();
}

// A square button of side `s` at `at`.
void PlaceSquare(kplIGui3dButtonProController* button, float s, const Vector3& at) { PlaceRect(button, {s, s, 0}, at); }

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

std::string kplGui3dTavRowForceTimerProController::DateText(const DateTime& value) {
    return vnUtility::ToStringWithCulture(value, kplGui3dMeshText::locale(), vnUtility::EDateTimeCultureType::tav);
}

void kplGui3dTavRowForceTimerProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();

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

    m_component = Button(*obj, "_component", nullptr, {0, 0, 0, 0});
    const engine::Color iconColor = skin ? skin->tavDefaultIconColor() : engine::Color::white();
    std::shared_ptr<engine::Texture2D> calendar = skin ? skin->calendarTexture() : nullptr;

    m_startButton = Button(*obj, "_startButton", calendar, iconColor);
    m_startDateText = DateField(*obj, "_startDateText");
    m_endButton = Button(*obj, "_endButton", calendar, iconColor);
    m_endDateText = DateField(*obj, "_endDateText");
    auto opens = [this](kplIGui3dButtonProController* button, kplIGui3dTextProController* field, bool isStart) {
        if (button)
            m_connections.push_back(button->onClickedCallback().Connect(
                [this, isStart](kplIGui3dButtonProController*) { open_date_time_picker(isStart); }));
        if (field && field->item() && field->item()->selectionCallbacks())
            m_connections.push_back(field->item()->selectionCallbacks()->onClickedCallback().Connect(
                [this, isStart](const kplSelectionManager::SelectionDataPtr&) { open_date_time_picker(isStart); }));
    };
    opens(m_startButton.get(), m_startDateText.get(), true);
    opens(m_endButton.get(), m_endDateText.get(), false);

    m_lines = std::make_unique<kplGui3dMeshChart>(0);
    m_lines->Init();
    if (engine::SceneObject* lines = m_lines->gameObject()) {
        lines->set_name("_lines");
        engine::Transform& t = lines->transform();
        t.SetParent(&obj->transform(), false);
        t.set_localPosition({0, 0, d + kPartDepth});
        // the chart draws a point (x, y) at (y, -x); a quarter turn puts it back at (x, y)
        t.set_localRotation(engine::Quaternion::Euler(0, 0, 90));
        lines->set_layer(obj->layer());
    }
    m_lines->set_eType(EChartType::MixedLine);
    m_lines->set_color(engine::Color::white());

    m_deleteButton = Button(*obj, "_deleteButton", skin ? skin->trashTexture() : nullptr, {1, 0, 0, 1});
    if (kplIGui3dButtonProController* del = m_deleteButton.get())
        m_connections.push_back(
            del->onClickedCallback().Connect([this](kplIGui3dButtonProController*) { raise(m_onDeleteCallback); }));

    m_zHeight = d + kPartDepth;
    write_dates();
}

void kplGui3dTavRowForceTimerProController::onDestroy() {
    // the picker, the veil and the pop-up are objects of their own: they go with the row
    close_picker();
    m_editor.Close();
    m_embeddedConnections.clear();
    m_connections.clear();
    if (m_lines) m_lines->Term();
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
    ShowText(m_startDateText.get(), DateText(m_start));
    ShowText(m_endDateText.get(), DateText(m_end));
}

void kplGui3dTavRowForceTimerProController::set_startDateTime(DateTime value) {
    m_start = value;
    ShowText(m_startDateText.get(), DateText(m_start));
}

void kplGui3dTavRowForceTimerProController::set_endDateTime(DateTime value) {
    m_end = value;
    ShowText(m_endDateText.get(), DateText(m_end));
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
        mesh->set_textureSize({1, R > 0 ? H / R : 1});
        mesh->Update();
    }
    if (m_textItem) {
        m_textItem->set_containerSize(size);
        m_textItem->Update();
    }
    const float s = W > H ? 0.5f * H : 0.5f * W;
    // a square cell, wider where the embedded row asks for it and a landscape row has the
    // room beside its start date (a shutter's three buttons side by side)
    float cellW = s;
    if (m_embedded && m_embedded->cellWidthInHeights && W >= kWideRow * H)
        cellW = std::clamp(m_embedded->cellWidthInHeights() * s, s, W * kWideCellShare);
    PlaceRect(m_component.get(), {cellW, s, 0}, {W - cellW, 0, kPartDepth});
    PlaceSquare(m_deleteButton.get(), s, {W - s, -(H - s), kPartDepth});
    if (kplIGui3dButtonProController* cell = m_component.get(); cell && cell->item())
        if (kplIGui3dBaseController* row = embedded(); row && row->item()) {
            row->item()->set_size(cell->item()->size());
            SetLocal(row->item(), {0, 0, kRowDepth});
            row->Update();
            // a layout of the row may give its controls the taps back
            if (!m_embedded->live) m_embedded->disableAllInteraction(true);
        }
    const float startY = both ? -(0.5f * H - s) : -0.5f * (H - s);
    PlaceSquare(m_startButton.get(), s, {0, startY, kPartDepth});
    const Vector3 textSize{std::max(0.0f, W - 2 * s), 0.5f * H, 0};
    const Vector3 startSize{std::max(0.0f, W - s - cellW), textSize.y, 0};
    const float textY = both ? -(0.5f * H - textSize.y) : -0.5f * (H - textSize.y);
    PlaceText(m_startDateText.get(), startSize, {s, textY, kPartDepth}, H);
    for (kplIGui3dBaseController* part : {static_cast<kplIGui3dBaseController*>(m_endButton.get()),
                                          static_cast<kplIGui3dBaseController*>(m_endDateText.get())})
        if (part && part->item()) part->item()->set_isActive(both);
    if (both) {
        PlaceSquare(m_endButton.get(), s, {0, -0.5f * H, kPartDepth});
        PlaceText(m_endDateText.get(), textSize, {s, -0.5f * H, kPartDepth}, H);
    }
    if (m_lines) {
        const float y1 = both ? -0.5f * H : -H;
        m_linesPoints = {Vector3{s, y1, 0}, Vector3{s + startSize.x, y1, 0}, Vector3{0, -H, 0}, Vector3{W, -H, 0}};
        const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
        const engine::Color color = skin ? skin->tavLineColor() : engine::Color::white();
        m_lines->SetMixedLine(std::make_shared<std::vector<Vector3>>(m_linesPoints.begin(), m_linesPoints.end()),
                              std::make_shared<std::vector<engine::Color>>(4, color));
        m_lines->Update();
    }
    place_picker();
    m_editor.Place(m_baseItem.get());
}

void kplGui3dTavRowForceTimerProController::move_to_layer(int layer) {
    for (kplIGui3dBaseController* part : {static_cast<kplIGui3dBaseController*>(m_component.get()), embedded(),
                                          static_cast<kplIGui3dBaseController*>(m_editor.veil()),
                                          static_cast<kplIGui3dBaseController*>(m_startButton.get()),
                                          static_cast<kplIGui3dBaseController*>(m_startDateText.get()),
                                          static_cast<kplIGui3dBaseController*>(m_endButton.get()),
                                          static_cast<kplIGui3dBaseController*>(m_endDateText.get()),
                                          static_cast<kplIGui3dBaseController*>(m_dateTimePicker.get()),
                                          static_cast<kplIGui3dBaseController*>(m_deleteButton.get())})
        if (part) kplGui3dPanelParts::MoveToLayer(part->item(), layer);
    if (m_lines) kplGui3dPanelParts::MoveToLayer(m_lines->gameObject(), layer);
}

void kplGui3dTavRowForceTimerProController::set_transparency(float t) {
    for (kplIGui3dBaseController* part : {static_cast<kplIGui3dBaseController*>(m_component.get()), embedded(),
                                          static_cast<kplIGui3dBaseController*>(m_editor.veil()),
                                          static_cast<kplIGui3dBaseController*>(m_startButton.get()),
                                          static_cast<kplIGui3dBaseController*>(m_startDateText.get()),
                                          static_cast<kplIGui3dBaseController*>(m_endButton.get()),
                                          static_cast<kplIGui3dBaseController*>(m_endDateText.get()),
                                          static_cast<kplIGui3dBaseController*>(m_dateTimePicker.get()),
                                          static_cast<kplIGui3dBaseController*>(m_deleteButton.get())})
        if (part && part->item()) part->item()->set_transparency(t);
    if (m_lines) m_lines->set_transparency(t);
}

// ---- the date-time picker

void kplGui3dTavRowForceTimerProController::open_date_time_picker(bool isStart) {
    // one picker at a time: an open one goes without its handlers firing
    close_picker();
    kplControllerRef<kplIGui3dTavDateTimePickerProController> created;
    try {
        created = vnFactory::CreateDateTimePicker("_dateTimePicker");
    } catch (const std::exception& e) {
        Log(std::string("forced-timer row: the date-time picker cannot open: ") + e.what());
        return;
    }
    kplIGui3dTavDateTimePickerProController* picker = created.get();
    if (!picker || !picker->item()) return;
    m_dateTimePicker = created;
    m_pickerForStart = isStart;
    picker->SetMode(EDateTimePickerMode::Time);
    m_pickerConnections.push_back(
        picker->onCancelCallback().Connect([this](kplIGui3dTavDateTimePickerProController*) { close_picker(); }));
    m_pickerConnections.push_back(
        picker->onOkCallback().Connect([this](kplIGui3dTavDateTimePickerProController*) { on_picker_ok(); }));
    if (m_baseItem) picker->item()->set_layer(m_baseItem->layer());
    picker->SetValue(isStart ? m_start : m_end, true);
    update_presentation();
}

void kplGui3dTavRowForceTimerProController::place_picker() {
    kplIGui3dTavDateTimePickerProController* picker = m_dateTimePicker.get();
    kplIGui3dItem* item = picker ? picker->item() : nullptr;
    if (!item) return;
    item->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
    item->AlignToScreen(vnScreen::AlignmentMode());
    if (engine::Transform* t = item->transform()) {
        Vector3 p = t->localPosition();
        p.z = -2;
        t->set_localPosition(p);
    }
    picker->Update();
}

void kplGui3dTavRowForceTimerProController::on_picker_ok() {
    kplIGui3dTavDateTimePickerProController* picker = m_dateTimePicker.get();
    if (!picker) return;
    const DateTime t = picker->GetCurrentDateTime();
    if (m_pickerForStart) {
        // a calendar row has no end to keep the start before
        if (m_uiStyle == EForceTimerRowStyle::StartDate)
            set_startDateTime(t);
        else if (const std::optional<DateTime> start = kplGui3dTavPeriodRules::PickedStart(m_end, t))
            set_startDateTime(*start);
    } else if (const std::optional<DateTime> end = kplGui3dTavPeriodRules::PickedEnd(m_start, t)) {
        set_endDateTime(*end);
    }
    close_picker();
}

void kplGui3dTavRowForceTimerProController::close_picker() {
    m_pickerConnections.clear();
    kplIGui3dTavDateTimePickerProController* picker = m_dateTimePicker.get();
    m_dateTimePicker = nullptr;
    kplGui3dPanelParts::DestroyObject(picker);
}

// ---- embedding

void kplGui3dTavRowForceTimerProController::embed(kplGui3dTavEmbeddedKind kind) {
    kplIGui3dBaseController* row = kind.row;
    kplIGui3dButtonProController* cell = m_component.get();
    if (!row || !row->item() || !cell || !cell->item()) return;
    if (m_embedded) {
        Log("forced-timer row: a second device row is not embedded");
        return;
    }
    if (kind.prepare) kind.prepare();
    if (!kind.fixedValue) m_actualValue = kind.valueText();

    kplIGui3dItem* rowItem = row->item();
    kplIGui3dItem* cellItem = cell->item();
    if (engine::Transform* t = rowItem->transform()) t->SetParent(cellItem->transform(), false);
    rowItem->set_size(cellItem->size());
    SetLocal(rowItem, {0, 0, kRowDepth});
    rowItem->set_layer(cellItem->layer());
    rowItem->set_transparency(cellItem->transparency());

    if (kind.live) {
        // the tuner keeps its own controls: the cell behind it takes no taps
        cellItem->set_isInteractive(false);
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
    const bool hasEditor = static_cast<bool>(kind.makeEditor) || kind.colourRow;
    m_embedded = std::move(kind);
    if (hasEditor) {
        cell->onClickedCallback().Clear();
        m_connections.push_back(
            cell->onClickedCallback().Connect([this](kplIGui3dButtonProController*) { open_editor(); }));
    }
    update_presentation();
}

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
    if (m_embedded)
        m_editor.Open(*m_embedded, m_baseItem.get(), m_component ? m_component->item() : nullptr, m_popUpTitle);
}
