/*
 * Builds the widgets of one irrigation row, keeps them in line with the stored duration, day mask
 * and manual flag, and reports taps as events. onAwake creates the parts and wires their
 * callbacks; after that update_presentation does the placing, on each Update and whenever the base
 * row's layout callback runs. Zones must be filled through set_zones before SetData, which clamps
 * its zone index to the list. The picker works on its own copy of the values: they enter when it
 * opens and come back only through on_picker_ok. Owners read the result with GetData.
 */
#include "widgets/events/kplGui3dRowGardenProController.h"

#include "core/Console.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/time/kplGui3dTimeParts.h"
#include "widgets/timers/kplGui3dTavRowSchedulerProController.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <functional>

using engine::Vector3;
using EGfxState = kplGui3dButtonProControllerEGfxState;
using EFont = vnUtility::EFontSize;
using System = kpl::Stage::Gui::System;

namespace {

// Local z that place_picker writes after aligning the picker to the screen.
constexpr float kPickerDepth = -2;

kplIGui3dItem* ItemOf(kplIGui3dBaseController* c) { return c ? c->item() : nullptr; }

// Gives a new part its name, parent and layer. Only z is overwritten here; x and y stay as they
// are until update_presentation calls Place. The layer is copied once, and later changes arrive
// through the layer callback set up in onAwake.
void Attach(kplIGui3dItem& part, kplIGui3dItem& row, const char* name) {
    part.set_name(name);
    part.transform()->SetParent(row.transform(), false);
    const Vector3 p = part.transform()->localPosition();
    part.transform()->set_localPosition({p.x, p.y, -0.001f});
    part.set_layer(row.layer());
}

// Accepts null so that the layout can pass parts that were never created.
void Place(kplIGui3dItem* item, const Vector3& size, float x, float y, float z) {
    if (!item) return;
    item->set_size(size);
    item->transform()->set_localPosition({x, y, z});
}

void Tint(kplIGui3dButtonProController* button, const engine::Color& color) {
    kplIGui3dItem* item = ItemOf(button);
    if (kplIGui3dMesh* mesh = item ? item->mesh() : nullptr) {
        mesh->set_color(color);
        mesh->Update();
    }
}

// The atlas cell `name` of the skin's general icons (or, with `listIcons`, of its list
// icons) on a button's mesh, tinted.
void AtlasIcon(kplIGui3dButtonProController* button, const char* name, const engine::Color& color,
               bool listIcons = false) {
    // The cell packs the icon's texture size in x and y and its offset in z and w. Without a skin
    // or atlas the mesh keeps the texture it had and only the tint changes, so the button still
    // shows its state.
    kplIGui3dItem* item = ItemOf(button);
    kplIGui3dMesh* mesh = item ? item->mesh() : nullptr;
    if (!mesh) return;
    const kplIGui3dSkinPro* skin = System::skin();
    const std::shared_ptr<kplGui3dAtlas> atlas = skin ? (listIcons ? skin->tavIcons() : skin->icons()) : nullptr;
    if (atlas) {
        const engine::Vector4 cell = atlas->Get(name);
        mesh->set_texture(atlas->texture());
        mesh->set_textureSize({cell.x, cell.y});
        mesh->set_textureOffset({cell.z, cell.w});
    }
    mesh->set_color(color);
    mesh->Update();
}

// White stands in when no skin is set, so a selected button then has the same tint as an
// unselected one.
engine::Color SelectionColor() {
    const kplIGui3dSkinPro* skin = System::skin();
    return skin ? skin->tavSelectionColor() : engine::Color::white();
}

// Can return an empty reference, or one whose button has no item, so callers test get() and go
// through ItemOf. A null texture is fine for the enable switch, because AtlasIcon sets its texture
// afterwards.
kplControllerRef<kplIGui3dButtonProController> NewButton(kplIGui3dItem& row, const char* name, bool toggle,
                                                         std::shared_ptr<engine::Texture2D> texture) {
    kplControllerRef<kplIGui3dButtonProController> ref = System::CreateButtonRef();
    kplIGui3dButtonProController* b = ref.get();
    if (!b || !b->item()) return ref;
    Attach(*b->item(), row, name);
    b->set_label("");
    b->set_toggle(toggle);
    if (kplIGui3dMesh* mesh = b->item()->mesh()) {
        mesh->set_texture(std::move(texture));
        mesh->set_color(engine::Color::white());
        mesh->Update();
    }
    return ref;
}

// The background is cleared twice, on the controller and on the mesh, so that only the glyphs are
// drawn over the row. As with NewButton, the reference may come back empty.
kplControllerRef<kplIGui3dTextProController> NewText(kplIGui3dItem& row, const char* name) {
    kplControllerRef<kplIGui3dTextProController> ref = System::CreateTextRef();
    kplIGui3dTextProController* t = ref.get();
    if (!t || !t->item()) return ref;
    Attach(*t->item(), row, name);
    t->set_backgroundColor({0, 0, 0, 0});
    if (kplIGui3dMesh* mesh = t->item()->mesh()) {
        mesh->set_texture(nullptr);
        mesh->set_color({0, 0, 0, 0});
        mesh->Update();
    }
    return ref;
}

// Drops the selection data and calls f. The handler holds its own copy of f, so a temporary lambda
// may be passed in.
void OnClick(kplIGui3dTextProController* field, std::function<void()> f) {
    kplIGui3dItem* item = ItemOf(field);
    if (kplSelectionCallbacks* callbacks = item ? item->selectionCallbacks() : nullptr)
        callbacks->onClickedCallback() += [f](const kplSelectionManager::SelectionDataPtr&) { f(); };
}

void FontFrom(kplIGui3dTextProController* field, const Vector3& box, float factor) {
    if (kplIGui3dMeshText* t = field ? field->text() : nullptr)
        t->set_fontSize(vnUtility::CalculateFontSize({box.x, box.y}, EFont::large, factor));
}

// Goes from controller to item to scene object, and any of them may be null. The
// isDestroyRequested test keeps an object that is already on its way out from being destroyed a
// second time.
void DestroyObject(kplIGui3dBaseController* widget) {
    kplIGui3dItem* item = ItemOf(widget);
    engine::SceneObject* obj = item ? item->gameObject() : nullptr;
    if (obj && !obj->isDestroyRequested()) obj->Destroy();
}

} // namespace

kplGui3dRowGardenProController::kplGui3dRowGardenProController() = default;
kplGui3dRowGardenProController::~kplGui3dRowGardenProController() = default;

// Minutes are the whole total and do not roll over into hours: 1 h 2 min 5 s gives 62 minutes and
// 5 seconds, shown as "62:05". For a negative duration the seconds part is negative too, so its
// sign is dropped: -90 s reads "-1:30", not "-1:-30".
std::string kplGui3dRowGardenProController::DurationText(platform::TimeSpan duration) {
    const long long minutes = duration.Ticks() / platform::TimeSpan::TicksPerMinute;
    const int seconds = duration.Seconds();
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%lld:%02d", minutes, seconds < 0 ? -seconds : seconds);
    return buffer;
}

// A fresh row starts with today as its only set day, until SetData or the picker replaces the
// mask. The base row must awake before item() is asked for, since the parts hang under that item.
void kplGui3dRowGardenProController::onAwake(engine::Component* behaviour) {
    m_currentDaysMask = kplGui3dTimeParts::DayBit(kplGui3dTimeParts::Now());
    m_baseItem.onAwake(behaviour);
    kplIGui3dItem* row = item();
    if (!row) return;
    // These callbacks are registered before any part exists. That works because they look the
    // parts up when they run: ItemOf yields null for a missing one and update_presentation returns
    // early. It also lets them reach a picker that is opened much later.
    kplGui3dPanelParts::Follow(
        *row, {.layout = [this] { update_presentation(); },
               .layer =
                   [this](int layer) {
                       for (kplIGui3dItem* part :
                            {ItemOf(m_zoneSelector.get()), ItemOf(m_dateTimePicker.get()), ItemOf(m_time.get()),
                             ItemOf(m_textDays.get()), ItemOf(m_itemDisable.get()), ItemOf(m_removeButton.get()),
                             ItemOf(m_manualEnable.get())})
                           kplGui3dPanelParts::MoveToLayer(part, layer);
                   },
               .transparency =
                   [this](float t) {
                       for (kplIGui3dItem* part :
                            {ItemOf(m_zoneSelector.get()), ItemOf(m_dateTimePicker.get()), ItemOf(m_time.get()),
                             ItemOf(m_textDays.get()), ItemOf(m_itemDisable.get()), ItemOf(m_removeButton.get()),
                             ItemOf(m_manualEnable.get())})
                           if (part) part->set_transparency(t);
                   }});
    kplIGui3dSkinPro* skin = System::skin();

    m_zoneSelector = System::CreateDropDownRef();
    if (kplIGui3dDropDownProController* zone = m_zoneSelector.get(); zone && zone->item()) {
        Attach(*zone->item(), *row, "_zoneSelector");
        if (kplIGui3dMesh* mesh = zone->item()->mesh()) {
            mesh->set_cornerMask(15);
            mesh->set_cornerRadius(0.01f);
            mesh->set_cornerResolution(10);
            mesh->Update();
            mesh->set_texture(nullptr);
        }
        zone->set_keepIcon(false);
        zone->set_keepText(true);
        zone->Update();
        // The row keeps no copy of the chosen index; a listener reads it from the drop-down
        // through selectedZone().
        zone->onSelectionChangedCallback() += [this](kplIGui3dDropDownProController*) { raise(m_onZoneChange); };
    }

    m_time = NewText(*row, "_time");
    if (kplIGui3dTextProController* time = m_time.get()) {
        // A placeholder, shown until SetData or the picker's Ok supplies a duration.
        show_duration("mm:ss");
        OnClick(time, [this] { open_time_picker(); });
    }

    // Must be filled before update_gfx_days runs at the end of onAwake, because that call builds
    // the day text from these letters.
    m_daysNames = kplGui3dTavRowSchedulerProController::DayLetters();
    m_textDays = NewText(*row, "_textDays");
    if (kplIGui3dTextProController* days = m_textDays.get()) {
        std::string letters;
        for (const std::string& l : m_daysNames) letters += l;
        days->set_textValue(letters);
        // The disabled colour is the base for the whole text. The set days are picked out by the
        // colour that update_gfx_days hands to DaysText, which is why rich text is switched on
        // below.
        if (skin) days->set_textColor(skin->textDisabledColor());
        if (kplIGui3dMeshText* t = days->text()) {
            t->set_anchor(engine::TextAnchor::MiddleCenter);
            if (skin) t->set_color(skin->textDisabledColor());
            t->set_lineSpacing(0.8f);
            t->set_richText(true);
            t->set_overflow(true);
        }
        days->Update();
        OnClick(days, [this] { open_time_picker(); });
    }

    m_itemDisable = NewButton(*row, "_itemDisable", true, nullptr);
    if (kplIGui3dButtonProController* enable = m_itemDisable.get()) {
        // The button's own selected flag is the only record of whether the row is enabled; GetData
        // reads it from there. A new row starts enabled.
        enable->set_selected(true);
        AtlasIcon(enable, "switch_off", engine::Color::white());
        // Selected shows the "on" cell in the selection colour; every other state falls back to
        // the "off" cell in white.
        enable->onGfxStateCallback() += [](kplIGui3dButtonProController* b, EGfxState state) {
            if (state == EGfxState::Selected)
                AtlasIcon(b, "switch_on", SelectionColor());
            else
                AtlasIcon(b, "switch_off", engine::Color::white());
        };
        enable->Draw();
    }

    m_manualEnable = NewButton(*row, "_manualEnable", true, skin ? skin->itemBackgroundTexture() : nullptr);
    if (kplIGui3dButtonProController* manual = m_manualEnable.get()) {
        // Has to start equal to m_manualState, which is false, because a click flips the two
        // separately: the toggle changes itself and the handler below inverts the member.
        manual->set_selected(false);
        manual->onGfxStateCallback() += [](kplIGui3dButtonProController* b, EGfxState state) {
            Tint(b, state == EGfxState::Selected ? SelectionColor() : engine::Color::white());
        };
        manual->onClickedCallback() += [this](kplIGui3dButtonProController*) {
            // Flip before raising, so that a listener calling manualState() sees the new value.
            m_manualState = !m_manualState;
            raise(m_onManualStateStateChange);
        };
        manual->Draw();
    }

    m_removeButton = NewButton(*row, "_removeButton", false, skin ? skin->trashTexture() : nullptr);
    if (kplIGui3dButtonProController* remove = m_removeButton.get()) {
        remove->onGfxStateCallback() += [](kplIGui3dButtonProController* b, EGfxState state) {
            Tint(b, state == EGfxState::Selected ? engine::Color{1, 0, 0, 1} : engine::Color::white());
        };
        // Only reports the tap. The row stays in place until its owner removes it.
        remove->onClickedCallback() += [this](kplIGui3dButtonProController*) { raise(m_onDeleteClicked); };
    }

    if (kplIGui3dMeshText* label = m_baseItem.text()) {
        label->set_anchor(engine::TextAnchor::MiddleLeft);
        label->set_text("");
        label->Update();
    }
    m_zHeight = m_baseItem.zHeight() - 0.001f;
    // Replaces the plain letters set above with the text that marks today's bit. It comes last
    // because it needs both the letters and the text part.
    update_gfx_days(m_currentDaysMask);
}

void kplGui3dRowGardenProController::onDestroy() {
    // The picker is never parented to the row item here, so it is closed explicitly instead of
    // being left to go with the row's children.
    close_picker();
    m_baseItem.onDestroy();
}

void kplGui3dRowGardenProController::Update() {
    m_baseItem.Update();
    update_presentation();
}

// Passes the row itself, so one handler can serve several rows and tell them apart.
void kplGui3dRowGardenProController::raise(kplGui3dRowGardenProControllerEvent& event) { event(this); }

// ---- values

void kplGui3dRowGardenProController::set_zones(const kplGui3dRowGardenZones& zones) {
    // Stored even when there is no drop-down, so zones() still answers.
    m_zones = zones;
    kplIGui3dDropDownProController* zone = m_zoneSelector.get();
    if (!zone) return;
    // Without clearing, a second call would add the new names after the old ones, and an index
    // would no longer match its position in m_zones.
    zone->ClearAllItems();
    for (const auto& [reference, name] : m_zones) zone->AddItem(name);
    // Moves the choice to the first zone, so calling set_zones after SetData discards the zone
    // that SetData selected. An empty list sets no selection.
    if (!m_zones.empty()) zone->set_selectedItem(0);
    zone->Update();
}

// A position in the order in which set_zones added the names, not a zone reference; -1 when there
// is no drop-down.
int kplGui3dRowGardenProController::selectedZone() const {
    kplIGui3dDropDownProController* zone = m_zoneSelector.get();
    return zone ? zone->selectedItem() : -1;
}

// Sets the member and the button together to keep them in step. The change event is raised from
// the click handler, not here.
void kplGui3dRowGardenProController::set_manualState(bool value) {
    m_manualState = value;
    if (kplIGui3dButtonProController* manual = m_manualEnable.get()) {
        manual->set_selected(value);
        manual->Draw();
    }
}

// Gathers the live values, including edits confirmed in the picker. A missing enable switch counts
// as disabled.
GardenModel kplGui3dRowGardenProController::GetData() const {
    kplIGui3dButtonProController* enable = m_itemDisable.get();
    return GardenModel(selectedZone(), m_currentDaysMask, enable && enable->selected(), m_currentOffset);
}

void kplGui3dRowGardenProController::SetData(const GardenModel& data, bool firstCreation, bool useMinutes) {
    if (kplIGui3dDropDownProController* zone = m_zoneSelector.get()) {
        const int count = zone->countItems();
        const int index = data.zone();
        // Clamps to the zones present: with three zones, index 5 becomes 2 and index 1 stays 1. A
        // negative index or an empty list gives -1, no selection.
        zone->set_selectedItem(count == 0 || index < 0 ? -1 : std::min(index, count - 1));
        zone->Update();
    }
    update_gfx_days(data.maskDays());
    if (kplIGui3dButtonProController* enable = m_itemDisable.get()) {
        enable->set_selected(data.enabled());
        enable->Draw();
    }
    m_currentOffset = data.duration();
    // On first creation only a placeholder is shown, yet m_currentOffset already holds the given
    // duration, and both GetData and the picker use it. useMinutes matters only in that case.
    show_duration(firstCreation ? (useMinutes ? "hh:mm" : "mm:ss") : DurationText(m_currentOffset));
    update_presentation();
}

void kplGui3dRowGardenProController::show_duration(const std::string& text) {
    kplIGui3dTextProController* time = m_time.get();
    if (!time) return;
    time->set_textValue(text);
    time->Update();
}

void kplGui3dRowGardenProController::update_gfx_days(int maskDays) {
    // Stored before the null check, so GetData and the picker get the right days even without a
    // text part.
    m_currentDaysMask = maskDays;
    kplIGui3dTextProController* days = m_textDays.get();
    if (!days) return;
    days->set_textValue(kplGui3dTavRowSchedulerProController::DaysText(m_daysNames, maskDays, m_editRichTextColor));
    days->Update();
}

// ---- picker

void kplGui3dRowGardenProController::open_time_picker() {
    // Both the duration and the day letters lead here; closing first keeps it to one picker at a
    // time.
    close_picker();
    kplControllerRef<kplIGui3dTavDateTimePickerProController> created;
    try {
        created = vnFactory::CreateDateTimePicker("_dateTimePicker");
    } catch (const std::exception& e) {
        // A failed creation is logged and leaves the row's values untouched, with no picker open;
        // the next tap tries again.
        kpl::Console::WriteLine(std::string("irrigation zone row: the date-time picker cannot open: ") + e.what());
        return;
    }
    kplIGui3dTavDateTimePickerProController* picker = created.get();
    if (!picker || !picker->item()) return;
    // Kept only once the picker is known to have an item, so place_picker never works on a
    // half-made one.
    m_dateTimePicker = created;
    picker->SetMode(EDateTimePickerMode::OnlyTimeOffset);
    picker->set_daysMask(m_currentDaysMask);
    picker->SetValue(m_currentOffset, true);
    picker->set_isDaysSelectorEnabled(true);
    // The connections are scoped and held in m_pickerConnections, so clearing that vector in
    // close_picker detaches both handlers.
    m_pickerConnections.push_back(
        picker->onOkCallback().Connect([this](kplIGui3dTavDateTimePickerProController*) { on_picker_ok(); }));
    m_pickerConnections.push_back(
        picker->onCancelCallback().Connect([this](kplIGui3dTavDateTimePickerProController*) { close_picker(); }));
    // The picker does not go through Attach, so it needs the row's layer set by hand.
    if (kplIGui3dItem* row = item()) picker->item()->set_layer(row->layer());
    update_presentation();
}

void kplGui3dRowGardenProController::on_picker_ok() {
    kplIGui3dTavDateTimePickerProController* picker = m_dateTimePicker.get();
    if (!picker) return;
    // Everything is read out before close_picker destroys the picker. No event is raised for the
    // new values; owners pick them up with GetData.
    m_currentOffset = picker->GetCurrentOffset(true);
    show_duration(DurationText(m_currentOffset));
    update_gfx_days(picker->daysMask());
    close_picker();
}

void kplGui3dRowGardenProController::close_picker() {
    // Handlers go first, so a picker being torn down cannot call back into the row. The reference
    // is emptied before the object is destroyed, so layout and layer callbacks no longer find it.
    // With no picker open all of this does nothing.
    m_pickerConnections.clear();
    kplIGui3dTavDateTimePickerProController* picker = m_dateTimePicker.get();
    m_dateTimePicker = nullptr;
    DestroyObject(picker);
}

void kplGui3dRowGardenProController::place_picker() {
    kplIGui3dTavDateTimePickerProController* picker = m_dateTimePicker.get();
    kplIGui3dItem* item = ItemOf(picker);
    if (!item) return;
    // Repeated on every layout, so an open picker follows changes of the app area.
    item->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
    item->AlignToScreen(vnScreen::AlignmentMode());
    if (engine::Transform* t = item->transform()) {
        // Read after AlignToScreen, to keep the x and y it chose and replace only the depth.
        Vector3 p = t->localPosition();
        p.z = kPickerDepth;
        t->set_localPosition(p);
    }
    picker->Update();
}

// ---- layout

void kplGui3dRowGardenProController::update_presentation() {
    kplIGui3dItem* row = item();
    kplIGui3dItem* zone = ItemOf(m_zoneSelector.get());
    kplIGui3dItem* time = ItemOf(m_time.get());
    kplIGui3dItem* days = ItemOf(m_textDays.get());
    // The zone, duration and days are required for any layout; the three buttons are optional and
    // checked one by one below.
    if (!row || !zone || !time || !days) return;
    // A height from vnUtility, not this row's own H. It sets the left indent and the width of the
    // delete button.
    const float R = vnUtility::CalculateHeightRow(0);
    const Vector3 size = row->size();
    const float W = size.x, H = size.y;

    // With W = 1, H = 0.2 and R = 0.1 the box is 0.3 by 0.1. The zone sits at x 0.025, centred at
    // y -0.05; the duration takes the upper half at x 0.325, y 0, and the letters the lower half
    // at y -0.1.
    const Vector3 box{0.3f * W, 0.5f * H, 0};
    Place(zone, box, 0.25f * R, -(H - box.y) * 0.5f, -0.01f);
    if (kplIGui3dMeshText* t = m_zoneSelector->text())
        t->set_fontSize(vnUtility::CalculateFontSize({box.x, box.y}, EFont::large, 1.5f));
    m_zoneSelector->Update();
    const Vector3 z = zone->transform()->localPosition();
    Place(time, box, z.x + box.x, 0, -0.02f);
    FontFrom(m_time.get(), box, 2);
    m_time->Update();
    Place(days, box, z.x + box.x, -box.y, -0.005f);
    FontFrom(m_textDays.get(), box, 1.5f);
    // on a small screen the letters keep a readable size, on one line within their box
    if (kplIGui3dMeshText* t = m_textDays->text())
        vnUtility::RaiseToReadable(*t, m_textDays->textValue(), t->fontSize(), {box.x, box.y});
    m_textDays->Update();
    place_picker();

    // the room right of the day letters, in three shares
    const float lettersRight = z.x + box.x + box.x;
    // Continuing that example, the letters end at 0.625 and S is 0.125. Delete starts at 0.9, the
    // switch at 0.775 and the manual button at 0.65. Delete takes R instead of a full share, so a
    // gap of S - R = 0.025 remains after the letters.
    const float S = (W - lettersRight) / 3;
    kplIGui3dItem* remove = ItemOf(m_removeButton.get());
    kplIGui3dItem* enable = ItemOf(m_itemDisable.get());
    kplIGui3dItem* manual = ItemOf(m_manualEnable.get());
    auto button = [&](kplIGui3dButtonProController* b, const Vector3& s, float x, float scale) {
        kplIGui3dItem* it = ItemOf(b);
        if (!it) return;
        Place(it, s, x, -(H - s.y) * 0.5f, -0.001f);
        if (kplIGui3dMesh* mesh = it->mesh()) {
            mesh->set_scale(vnUtility::CalculateScale(s, scale));
            mesh->Update();
        }
        b->Draw();
    };
    // A missing button gives up its width, so those to its left move right: without delete, the
    // switch ends at the row's right edge.
    const float removeWidth = remove ? R : 0;
    // flush right by its own width in a row of any height (placed by its height, on a tall
    // row it lay over the switch and took its taps)
    button(m_removeButton.get(), {R, H, 0}, W - R, 0.45f);
    button(m_itemDisable.get(), {S, H, 0}, W - S - removeWidth, 0.5f);
    const float enableWidth = enable ? S : 0;
    button(m_manualEnable.get(), {S, H, 0}, W - S - removeWidth - enableWidth, 0.3f);

    // a hidden row's parts take no taps
    const bool taps = !m_baseItem.IsHide();
    for (kplIGui3dItem* part : {zone, time, days, remove, enable, manual})
        if (part) part->set_isInteractive(taps);
}
