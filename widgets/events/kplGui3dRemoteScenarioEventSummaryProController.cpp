/*
 * Builds a row from a name, a cell holding one device row, an offset text and an option icon, and
 * lets the user edit the offset and the device value. onAwake makes the parts and
 * update_presentation places them as shares of the row's size. A tap on the offset opens a picker
 * whose OK ends in setOffset; a tap on the cell opens the device row's editor. The AddComponent
 * overloads turn their widget into one common description for embed, which needs the cell and so
 * must come after onAwake. Handlers are kept in separate lists for row, device row and picker, by
 * lifetime.
 */
#include "widgets/events/kplGui3dRemoteScenarioEventSummaryProController.h"

#include "core/Console.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/events/kplIGui3dTavDateTimePickerProController.h"
#include "widgets/page/kplIGui3dTavImageProController.h"

#include <cstdio>
#include <exception>

using engine::Vector3;
using EFont = vnUtility::EFontSize;
using System = kpl::Stage::Gui::System;

namespace {

// Local z of the picker, far outside the -0.001 to -0.007 at which the row's own parts lie.
constexpr float kPickerDepth = -2;

void Log(const std::string& line) { kpl::Console::WriteLine(line); }

// Passes null through, so that parts not made yet and a closed picker can be listed without a test
// at each place.
kplIGui3dItem* ItemOf(const kplIGui3dBaseController* c) { return c ? c->item() : nullptr; }

// Hangs a new part below the row. Only z is set here, x and y stay as they were until the layout
// places the part. The part must have a transform.
void Attach(kplIGui3dItem& part, kplIGui3dItem& row, const char* name) {
    part.set_name(name);
    part.transform()->SetParent(row.transform(), false);
    const Vector3 p = part.transform()->localPosition();
    part.transform()->set_localPosition({p.x, p.y, -0.001f});
    part.set_layer(row.layer());
}

void Place(kplIGui3dItem* item, const Vector3& size, float x, float y, float z) {
    if (!item) return;
    item->set_size(size);
    item->transform()->set_localPosition({x, y, z});
}

// Makes a text without a visible background. The reference is returned even when no text could be
// made, so callers test get() before using it.
kplControllerRef<kplIGui3dTextProController> NewText(kplIGui3dItem& row, const char* name, const char* text) {
    kplControllerRef<kplIGui3dTextProController> ref = System::CreateTextRef();
    kplIGui3dTextProController* t = ref.get();
    if (!t || !t->item()) return ref;
    Attach(*t->item(), row, name);
    t->set_textValue(text);
    t->set_backgroundColor({0, 0, 0, 0});
    if (kplIGui3dMesh* mesh = t->item()->mesh()) {
        mesh->set_texture(nullptr);
        mesh->set_color({0, 0, 0, 0});
        mesh->Update();
    }
    return ref;
}

engine::Color ColorOf(engine::Color32 c) { return engine::Color(c); }

} // namespace

kplGui3dRemoteScenarioEventSummaryProController::kplGui3dRemoteScenarioEventSummaryProController() = default;
kplGui3dRemoteScenarioEventSummaryProController::~kplGui3dRemoteScenarioEventSummaryProController() = default;

// Writes minutes and seconds, with hours counted into the minutes: 1 h 15 min 5 s gives "75:05",
// and 9 s gives "00:09". Fractions of a second are dropped. A negative offset stands for no delay
// yet and reads "00:00". The buffer has room to spare, as 19 digits of minutes, the colon, an int
// and the terminator need at most 32 characters.
std::string kplGui3dRemoteScenarioEventSummaryProController::OffsetText(platform::TimeSpan offset) {
    if (offset.Ticks() < 0) return "00:00";
    const long long minutes = offset.Ticks() / platform::TimeSpan::TicksPerMinute;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02d", minutes, offset.Seconds());
    return buffer;
}

void kplGui3dRemoteScenarioEventSummaryProController::onAwake(engine::Component* behaviour) {
    m_base.onAwake(behaviour);
    kplIGui3dItem* row = item();
    if (!row) return;
    // Registered before the parts exist, so a layout, layer or transparency change may arrive
    // while some references are still empty. That is why the methods called here test each part.
    kplGui3dPanelParts::Follow(*row, {.layout = [this] { update_presentation(); },
                                      .layer = [this](int layer) { move_to_layer(layer); },
                                      .transparency = [this](float t) { set_transparency(t); }});

    m_time = NewText(*row, "_time", "00:00");
    if (kplIGui3dTextProController* time = m_time.get()) {
        if (kplSelectionCallbacks* callbacks = time->item()->selectionCallbacks())
            m_connections.push_back(callbacks->onClickedCallback().Connect(
                [this](const kplSelectionManager::SelectionDataPtr&) { OpenOffsetPicker(); }));
        time->Update();
    }

    m_component = System::CreateButtonRef();
    if (kplIGui3dButtonProController* cell = m_component.get(); cell && cell->item()) {
        Attach(*cell->item(), *row, "_component");
        cell->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
        cell->set_label("");
        if (kplIGui3dMesh* mesh = cell->item()->mesh()) {
            mesh->set_color({0, 0, 0, 0});
            mesh->set_texture(nullptr);
            mesh->Update();
        }
    }

    m_componentName = NewText(*row, "_componentName", "componentName");
    if (kplIGui3dTextProController* name = m_componentName.get()) {
        if (kplIGui3dMeshText* t = name->text()) {
            t->set_overflow(false);
            t->set_anchor(engine::TextAnchor::MiddleLeft);
            t->Update();
        }
        name->item()->set_isInteractive(false);
        name->Update();
    }

    // the image slot may be empty: the factory then gives no row, and its caller logs why
    try {
        m_optionsArrow = vnFactory::CreateImageRef();
    } catch (const std::exception& e) {
        // The failure is kept as text and the build goes on: the row then works without its icon,
        // and setOptionIcon does nothing.
        m_buildError = std::string("the option icon cannot be made: ") + e.what();
    }
    if (kplIGui3dTavImageProController* icon = m_optionsArrow.get(); icon && icon->item()) {
        Attach(*icon->item(), *row, "_optionsArrow");
        icon->set_image(nullptr);
        icon->set_backgroundColor(engine::Color::clear());
        if (kplIGui3dMesh* mesh = icon->item()->mesh()) {
            mesh->set_texture(nullptr);
            mesh->set_color({0, 0, 0, 0});
            mesh->Update();
        }
        if (kplIGui3dMeshText* t = icon->text()) {
            t->set_text("");
            t->Update();
        }
        m_connections.push_back(icon->onClickedCallback().Connect(
            [this](kplIGui3dTavImageProController*, int) { raise(m_onOptionClicked); }));
    } else if (m_buildError.empty()) {
        // Reached when the factory gave nothing usable without throwing. The condition above keeps
        // an exception's message, which names the cause, from being replaced by this general one.
        m_buildError = "the option icon cannot be made: the image widget has no item";
    }

    if (kplIGui3dMeshText* label = m_base.text()) {
        label->set_anchor(engine::TextAnchor::MiddleLeft);
        label->set_text("");
        label->Update();
    }
    m_zHeight = m_base.zHeight() - 0.001f;
}

void kplGui3dRemoteScenarioEventSummaryProController::onDestroy() {
    // picker, veil and pop-up are objects of their own: they go with the row
    close_picker();
    m_editor.Close();
    // The handlers in these lists capture this row, so they are dropped before the base row ends.
    m_embeddedConnections.clear();
    m_connections.clear();
    m_base.onDestroy();
}

void kplGui3dRemoteScenarioEventSummaryProController::Update() {
    m_base.Update();
    update_presentation();
}

void kplGui3dRemoteScenarioEventSummaryProController::raise(
    kplGui3dRemoteScenarioEventSummaryProControllerEvent& event) {
    event(this);
}

// ---- texts and icon

std::string kplGui3dRemoteScenarioEventSummaryProController::componentLabel() const {
    kplIGui3dTextProController* name = m_componentName.get();
    return name ? name->textValue() : std::string();
}

// The text part is the only place the label is stored. A call before onAwake has made that part is
// lost, and componentLabel then returns an empty string.
void kplGui3dRemoteScenarioEventSummaryProController::set_componentLabel(const std::string& label) {
    kplIGui3dTextProController* name = m_componentName.get();
    if (!name) return;
    name->set_textValue(label);
    if (kplIGui3dMeshText* t = name->text()) t->Update();
}

// Without an icon the one shown before stays. The closing layout is needed because the image's
// scale is worked out there from the row's size.
void kplGui3dRemoteScenarioEventSummaryProController::setOptionIcon(std::optional<IconModel> icon) {
    kplIGui3dTavImageProController* arrow = m_optionsArrow.get();
    if (!icon || !arrow) return;
    arrow->set_image(icon->Icon());
    arrow->set_imageColor(ColorOf(icon->IconTextureColor()));
    arrow->set_imageTextureSize(icon->IconTextureSize());
    arrow->set_imageTextureOffset(icon->IconTextureOffset());
    arrow->set_imageSelected(icon->IconSelected());
    arrow->set_imageSelectedColor(ColorOf(icon->IconSelectedTextureColor()));
    arrow->set_imageSelectedTextureSize(icon->IconSelectedTextureSize());
    arrow->set_imageSelectedTextureOffset(icon->IconSelectedTextureOffset());
    arrow->Update();
    update_presentation();
}

// ---- offset

void kplGui3dRemoteScenarioEventSummaryProController::setOffset(platform::TimeSpan offset) {
    // The offset is kept as given, also when negative. With -1 minute the field holds -1 minute
    // while the text shows "00:00", so "no delay yet" can still be told from a delay of zero.
    m_currentOffset = offset;
    if (kplIGui3dTextProController* time = m_time.get()) {
        time->set_textValue(OffsetText(offset));
        time->Update();
    }
}

// Opens the picker for the offset, closing an earlier one first so that the row never has two. If
// the factory throws, the reason is logged and the row stays without a picker.
void kplGui3dRemoteScenarioEventSummaryProController::OpenOffsetPicker() {
    close_picker();
    kplControllerRef<kplIGui3dTavDateTimePickerProController> created;
    try {
        created = vnFactory::CreateDateTimePicker("_dateTimePicker");
    } catch (const std::exception& e) {
        Log(std::string("recorded-item row: the offset picker cannot open: ") + e.what());
        return;
    }
    kplIGui3dTavDateTimePickerProController* picker = created.get();
    if (!picker || !picker->item()) return;
    // Stored before the final update_presentation, which reaches the picker through this field to
    // size and align it.
    m_dateTimePicker = created;
    picker->SetMode(EDateTimePickerMode::OnlyTimeOffset);
    picker->set_isDaysSelectorEnabled(false);
    picker->set_daysMask(0);
    // no delay yet shows as none
    picker->SetValue(m_currentOffset.Ticks() < 0 ? platform::TimeSpan() : m_currentOffset, true);
    m_pickerConnections.push_back(
        picker->onOkCallback().Connect([this](kplIGui3dTavDateTimePickerProController*) { on_picker_ok(); }));
    m_pickerConnections.push_back(
        picker->onCancelCallback().Connect([this](kplIGui3dTavDateTimePickerProController*) { close_picker(); }));
    if (kplIGui3dItem* row = item()) picker->item()->set_layer(row->layer());
    picker->Update();
    update_presentation();
}

void kplGui3dRemoteScenarioEventSummaryProController::on_picker_ok() {
    kplIGui3dTavDateTimePickerProController* picker = m_dateTimePicker.get();
    if (!picker) return;
    // The value has to be read before close_picker, which destroys the picker. The offset is taken
    // over here only; cancel closes the picker and leaves the offset as it was.
    setOffset(picker->GetCurrentOffset(true));
    close_picker();
}

// The handlers go first and the field is emptied before the object is destroyed, so a layout or
// layer change that arrives meanwhile finds no picker to work on.
void kplGui3dRemoteScenarioEventSummaryProController::close_picker() {
    m_pickerConnections.clear();
    kplIGui3dTavDateTimePickerProController* picker = m_dateTimePicker.get();
    m_dateTimePicker = nullptr;
    kplGui3dPanelParts::DestroyObject(picker);
}

// Runs with every layout of the row, so an open picker keeps covering the app area when the screen
// size changes. The alignment comes first because it sets the position; afterwards only z is
// replaced, and x and y stay as aligned.
void kplGui3dRemoteScenarioEventSummaryProController::place_picker() {
    kplIGui3dTavDateTimePickerProController* picker = m_dateTimePicker.get();
    kplIGui3dItem* p = ItemOf(picker);
    if (!p) return;
    p->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
    p->AlignToScreen(vnScreen::AlignmentMode());
    if (engine::Transform* t = p->transform()) {
        Vector3 local = t->localPosition();
        local.z = kPickerDepth;
        t->set_localPosition(local);
    }
    picker->Update();
}

// ---- layout

void kplGui3dRemoteScenarioEventSummaryProController::update_presentation() {
    kplIGui3dItem* row = item();
    if (!row) return;
    const Vector3 size = row->size();
    const float W = size.x, H = size.y;
    const float R = vnUtility::CalculateHeightRow(0);
    // Worked out from the offset's box and used for the name too, so both texts have the same
    // size.
    const float font = vnUtility::CalculateFontSize({0.2f * W, 0.5f * H}, EFont::large, 1.5f);

    if (kplIGui3dTextProController* name = m_componentName.get()) {
        Place(name->item(), {0.4f * W, H, 0}, 0, 0, -0.003f);
        if (kplIGui3dMeshText* t = name->text()) {
            t->set_fontSize(font);
            t->set_offset({0.25f * R, 0, 0});
        }
        name->Update();
    }
    if (kplIGui3dButtonProController* cell = m_component.get(); cell && cell->item()) {
        Place(cell->item(), {0.2f * W, H, 0}, 0.4f * W, 0, -0.005f);
        if (kplIGui3dBaseController* embeddedRow = embedded(); embeddedRow && embeddedRow->item()) {
            Place(embeddedRow->item(), cell->item()->size(), 0, 0, -0.005f);
            embeddedRow->Update();
            // Must follow the device row's own Update, so that its controls are off whatever that
            // call did to them. A live row is left out because it keeps its controls.
            if (m_embedded && !m_embedded->live && m_embedded->disableAllInteraction)
                m_embedded->disableAllInteraction(true);
        }
    }
    if (kplIGui3dTextProController* time = m_time.get()) {
        Place(time->item(), {0.2f * W, 0.5f * H, 0}, 0.6f * W, -0.25f * H, -0.007f);
        if (kplIGui3dMeshText* t = time->text()) t->set_fontSize(font);
        time->Update();
    }
    place_picker();
    // The editor is placed with every layout, so an open one follows the row's size and position.
    m_editor.Place(row);
    // Half of the width left over by name, cell and offset: at W = 1000 that is (1000 - 800) / 2 =
    // 100. The icon uses the right half, the other half stays free as a gap.
    const float G = (W - (0.2f * W + 0.2f * W + 0.4f * W)) / 2;
    if (kplIGui3dTavImageProController* arrow = m_optionsArrow.get(); arrow && arrow->item()) {
        const Vector3 box{G, H, 0};
        Place(arrow->item(), box, W - G, 0, -0.001f);
        const Vector3 scale = vnUtility::CalculateScale(box, 0.4f);
        if (kplIGui3dMesh* mesh = arrow->item()->mesh()) mesh->set_scale(scale);
        arrow->set_imageScale(scale);
        arrow->Update();
    }
}

// The device row is listed next to the cell that contains it, and the picker because it is an
// object of its own and not a child of the row.
void kplGui3dRemoteScenarioEventSummaryProController::move_to_layer(int layer) {
    for (kplIGui3dItem* part : {ItemOf(m_dateTimePicker.get()), ItemOf(m_time.get()), ItemOf(m_component.get()),
                                ItemOf(embedded()), ItemOf(m_componentName.get()), ItemOf(m_optionsArrow.get())})
        kplGui3dPanelParts::MoveToLayer(part, layer);
}

void kplGui3dRemoteScenarioEventSummaryProController::set_transparency(float t) {
    for (kplIGui3dItem* part : {ItemOf(m_dateTimePicker.get()), ItemOf(m_time.get()), ItemOf(m_component.get()),
                                ItemOf(embedded()), ItemOf(m_componentName.get()), ItemOf(m_optionsArrow.get())})
        if (part) part->set_transparency(t);
}

// ---- embedding

void kplGui3dRemoteScenarioEventSummaryProController::embed(kplGui3dTavEmbeddedKind kind) {
    kplIGui3dBaseController* row = kind.row;
    kplIGui3dButtonProController* cell = m_component.get();
    if (!row || !row->item() || !cell || !cell->item()) return;
    if (m_embedded) {
        Log("recorded-item row: a second device row is not embedded");
        return;
    }
    if (kind.prepare) kind.prepare();
    // A value the user can change is read right after prepare, before the row is moved into the
    // cell and switched off. A fixed value is read further down, once that is done.
    if (!kind.fixedValue) m_actualValue = kind.valueText();

    kplIGui3dItem* rowItem = row->item();
    kplIGui3dItem* cellItem = cell->item();
    if (engine::Transform* t = rowItem->transform()) t->SetParent(cellItem->transform(), false);
    Place(rowItem, cellItem->size(), 0, 0, -0.001f);
    rowItem->set_layer(cellItem->layer());
    rowItem->set_transparency(cellItem->transparency());

    if (kind.live) {
        // the tuner keeps its own controls: the cell in front of it takes no taps
        cellItem->set_isInteractive(false);
        // The handler takes its own copy of valueText because the description is moved into
        // m_embedded below. The new value is stored before the event is raised, so an owner
        // reading it in the handler gets the current one.
        m_embeddedConnections.push_back(kind.followLive([this, valueText = kind.valueText] {
            m_actualValue = valueText();
            raise(m_onEditValueCallback);
        }));
    } else {
        kind.disableAllInteraction(true);
        // A change of screen size switches the controls off again, since the device row may lay
        // itself out anew then. The function is copied into the handler because the description is
        // moved away below.
        m_embeddedConnections.push_back(rowItem->onScreenChangedCallback().Connect(
            [off = kind.disableAllInteraction](float, float) { off(true); }));
    }
    if (kind.fixedValue) m_actualValue = kind.valueText();
    if (kind.followDisable) kind.followDisable(false);
    // Has to be asked before the move below, after which kind no longer reliably holds its
    // functions.
    const bool hasEditor = static_cast<bool>(kind.makeEditor) || kind.colourRow;
    m_embedded = std::move(kind);
    // Only a device row with an editor of its own or a colour row gets a click handler; for the
    // others a tap on the cell opens nothing.
    if (hasEditor)
        m_connections.push_back(
            cell->onClickedCallback().Connect([this](kplIGui3dButtonProController*) { open_editor(); }));
}

// The cell's item is passed along with the row's, and may be null. The title is read at the moment
// of the tap, so it has to be stored by then.
void kplGui3dRemoteScenarioEventSummaryProController::open_editor() {
    if (m_embedded) m_editor.Open(*m_embedded, item(), m_component ? m_component->item() : nullptr, m_popUpTitle);
}

// The overloads differ in the widget's type alone, which selects the matching
// kplGui3dTavEmbeddedRows::Of. A new kind of device row needs its own Of and an overload here,
// while embed stays as it is.
void kplGui3dRemoteScenarioEventSummaryProController::AddComponent(kplIGui3dTavRowSwitchProController* c) {
    embed(kplGui3dTavEmbeddedRows::Of(c));
}
void kplGui3dRemoteScenarioEventSummaryProController::AddComponent(kplIGui3dTavRowChronothermostatProController* c) {
    embed(kplGui3dTavEmbeddedRows::Of(c));
}
void kplGui3dRemoteScenarioEventSummaryProController::AddComponent(kplIGui3dTavRowRemoteScenarioProController* c) {
    embed(kplGui3dTavEmbeddedRows::Of(c));
}
void kplGui3dRemoteScenarioEventSummaryProController::AddComponent(kplIGui3dTavRowRGBProController* c,
                                                                   const std::vector<engine::Color32>&,
                                                                   const std::string& title) {
    // Kept in the row and not in the description, because it is needed only when open_editor shows
    // the pop-up.
    m_popUpTitle = title;
    embed(kplGui3dTavEmbeddedRows::Of(c));
}
void kplGui3dRemoteScenarioEventSummaryProController::AddComponent(kplIGui3dTavRowLockProController* c) {
    embed(kplGui3dTavEmbeddedRows::Of(c));
}
void kplGui3dRemoteScenarioEventSummaryProController::AddComponent(kplIGui3dTavRowPulseProController* c) {
    embed(kplGui3dTavEmbeddedRows::Of(c));
}
void kplGui3dRemoteScenarioEventSummaryProController::AddComponent(kplIGui3dTavRowDropDownProController* c) {
    embed(kplGui3dTavEmbeddedRows::Of(c));
}
void kplGui3dRemoteScenarioEventSummaryProController::AddComponent(kplIGui3dTavRowScenarioProController* c) {
    embed(kplGui3dTavEmbeddedRows::Of(c));
}
void kplGui3dRemoteScenarioEventSummaryProController::AddComponent(kplIGui3dTavRowSeekerProController* c) {
    embed(kplGui3dTavEmbeddedRows::Of(c));
}
void kplGui3dRemoteScenarioEventSummaryProController::AddComponent(kplIGui3dTavRowShutterProController* c) {
    embed(kplGui3dTavEmbeddedRows::Of(c));
}
void kplGui3dRemoteScenarioEventSummaryProController::AddComponent(kplIGui3dTavRowSliderProController* c) {
    embed(kplGui3dTavEmbeddedRows::Of(c));
}
void kplGui3dRemoteScenarioEventSummaryProController::AddComponent(kplIGui3dTavRowTunerProController* c) {
    embed(kplGui3dTavEmbeddedRows::Of(c));
}
