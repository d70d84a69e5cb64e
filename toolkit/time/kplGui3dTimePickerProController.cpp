/*
 * Runs a time picker made of a time text, a week-day selector and a numeric pad, all placed under
 * one scene object. A key press goes from the pad to on_number, which lets m_entry accept or
 * refuse the digit, and draw_time then writes the entry's text into the time field. Setters for
 * hours and minutes change the same entry and restart typing at the first digit. A day tap goes
 * through on_days into m_daysMask and on to the owner's callback. onAwake has to run before the
 * picker shows anything, and onDestroy cuts the handlers before the items are terminated.
 */
#include "toolkit/time/kplGui3dTimePickerProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/time/kplGui3dTimeParts.h"
#include "toolkit/time/kplGui3dTimeShell.h"

#include <algorithm>

using engine::Vector3;

kplGui3dTimePickerProController::kplGui3dTimePickerProController() {
    if (const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) m_titleBarSizeY = skin->titelBarHeight();
}
kplGui3dTimePickerProController::~kplGui3dTimePickerProController() = default;

void kplGui3dTimePickerProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;

    // The hooks capture this and are handed over before m_baseItem is assigned, which is why
    // update_presentation checks for a null item and the part hooks check each part.
    m_baseItem = kplGui3dTimeShell::Create(
        *obj, this, m_textItem, [this] { update_presentation(); }, [this](int layer) { move_to_layer(layer); },
        [this](float t) { set_transparency(t); }, kplGui3dTimeShell::EBackground::Tav);
    m_connections.push_back(m_baseItem->onActiveCallback().Connect([this](kplIGui3dItem*) { restart_entry(); }));
    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();

    m_time = kpl::Stage::Gui::System::CreateTextRef();
    if (kplIGui3dTextProController* time = m_time.get(); time && time->item()) {
        kplGui3dTimeParts::Adopt(*time->item(), *obj, "_time", -0.001f);
        time->set_editable(false);
        if (kplIGui3dMeshText* text = time->text()) {
            text->set_text(kplGui3dTimeParts::PlainTime(0, 0));
            // Needed for the colour tags that m_entry.Text() puts around the edited digit; without
            // it they would show as characters.
            text->set_richText(true);
            // Relative to the size the new text came with, so this must run only once per text; a
            // second run would make it nine times as large.
            text->set_fontSize(text->fontSize() * 3);
            text->set_anchor(engine::TextAnchor::MiddleCenter);
            if (skin) text->set_color(skin->textColor());
        }
        if (kplIGui3dMesh* mesh = time->item()->mesh()) {
            mesh->set_color(engine::Color::clear());
            mesh->Update();
        }
        if (kplIGui3dMeshText* text = time->text()) text->Update();
    }

    m_days = kpl::Stage::Gui::System::CreateDaysRef();
    if (kplIGui3dDaysProController* days = m_days.get(); days && days->item()) {
        kplGui3dTimeParts::Adopt(*days->item(), *obj, "_days", -0.001f);
        days->set_toggle(true);
        days->set_multiSelection(true);
        days->set_alwaysOneSelected(true);
        if (kplIGui3dMesh* mesh = days->item()->mesh()) {
            mesh->set_texture(nullptr);
            mesh->set_color(engine::Color::clear());
            mesh->Update();
        }
        // Hidden to match m_useDaysSelector, which starts false; set_useDaysSelector shows it.
        days->item()->set_isActive(false);
        m_connections.push_back(days->onChangeCallback().Connect([this](kplIGui3dDaysProController*) { on_days(); }));
        // the selector lays its buttons out again on its own size and screen changes;
        // the picker's look of them comes after
        m_connections.push_back(days->item()->onSizeChangedCallback().Connect(
            [this](kplIGui3dItem*, Vector3, Vector3) { restyle_days(); }));
        m_connections.push_back(
            days->item()->onScreenChangedCallback().Connect([this](float, float) { restyle_days(); }));
        days->set_maskDays(kplGui3dTimeParts::DayBit(kplGui3dTimeParts::Now()));
        // Read back from the selector, so that daysMask reports what the selector really holds
        // after applying its own selection rules.
        m_daysMask = days->maskDays();
    }

    m_numericPad = kpl::Stage::Gui::System::CreateNumbericPadRef();
    if (kplIGui3dNumericPadProController* pad = m_numericPad.get(); pad && pad->item()) {
        m_connections.push_back(
            pad->onNumberCallback().Connect([this](kplIGui3dNumericPadProController* p) { on_number(p); }));
        kplGui3dTimeParts::Adopt(*pad->item(), *obj, "_numericPad", -0.001f);
        if (kplIGui3dMesh* mesh = pad->item()->mesh()) {
            mesh->set_texture(nullptr);
            mesh->set_color(engine::Color::clear());
            mesh->Update();
        }
        for (kplIGui3dButtonProController* key : pad->numbers()) {
            kplIGui3dMesh* mesh = key && key->item() ? key->item()->mesh() : nullptr;
            if (!mesh) continue;
            mesh->set_isTrasparent(true);
            mesh->Update();
        }
    }

    // The colour and position must be in the entry before draw_time, since Text() builds the tag
    // from them.
    m_entry.color = kplGui3dTimeParts::EditColor();
    m_entry.position = 1;
    // The setters called by SetNowDateTime redraw only when a value changes. If the entry already
    // holds the current hour and minute they draw nothing, and this call is what replaces the
    // plain text set above.
    draw_time();
    SetNowDateTime();
}

void kplGui3dTimePickerProController::onDestroy() {
    // First, because the handlers capture this and must not run while the items below are being
    // terminated.
    m_connections.clear();
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dTimePickerProController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dTimePickerProController::text() const { return m_textItem.get(); }

void kplGui3dTimePickerProController::set_hours(std::uint8_t hours) {
    // The limit is the one in force at the time of the call, so choose useDayTime before setting
    // hours. An unchanged value neither redraws nor moves the edit position.
    if (m_entry.SetHours(hours, static_cast<std::uint8_t>(m_useDayTime ? 23 : 99))) restart_entry();
}

void kplGui3dTimePickerProController::set_minutes(std::uint8_t minutes) {
    if (m_entry.SetMinutes(minutes)) restart_entry();
}

void kplGui3dTimePickerProController::SetNowDateTime() { SetDateTime(kplGui3dTimeParts::Now()); }

// Each setter restarts entry only if its value differs, so passing the time already shown leaves a
// half-typed entry where it was.
void kplGui3dTimePickerProController::SetDateTime(const platform::DateTime& date) {
    set_hours(static_cast<std::uint8_t>(date.Hour()));
    set_minutes(static_cast<std::uint8_t>(date.Minute()));
}

// Only the item's active state changes here; update_presentation reads that state to decide how
// much height the time field gives up, so the new split appears with the next layout.
void kplGui3dTimePickerProController::set_useDaysSelector(bool useDaysSelector) {
    m_useDaysSelector = useDaysSelector;
    if (kplIGui3dDaysProController* days = m_days.get(); days && days->item())
        days->item()->set_isActive(useDaysSelector);
}

void kplGui3dTimePickerProController::set_daysMask(int daysMask) {
    // Stored before the selector is told, so if the selector reports a change during set_maskDays,
    // the mask read in on_days is the one that stays.
    m_daysMask = daysMask;
    if (kplIGui3dDaysProController* days = m_days.get()) days->set_maskDays(daysMask);
}

void kplGui3dTimePickerProController::on_days() {
    // Copied before the callback is raised, so a listener that reads daysMask sees the new
    // selection.
    if (kplIGui3dDaysProController* days = m_days.get()) m_daysMask = days->maskDays();
    m_onDaysMaskChangeCallback(this);
}

void kplGui3dTimePickerProController::on_number(kplIGui3dNumericPadProController* pad) {
    if (!pad) return;
    // In day time a first digit of 3 is accepted and then clamped: 3 typed over 08 gives 38,
    // stored as 23. The hours now start with 2, so the next digit may be 0 to 3, and a 1 gives 21.
    // Without day time all digits pass and the hours reach 99.
    const kplGui3dTimeParts::DigitRules rules{.hoursMax = m_useDayTime ? 23 : 99,
                                              .firstHourDigitMax = m_useDayTime ? 3 : 9,
                                              .secondHourDigitMaxAfterTwo = m_useDayTime ? 3 : 9};
    if (m_entry.Type(pad->lastNumber(), rules)) draw_time();
}

// Moves the edit position only. Digits typed so far remain in hours and minutes, so an abandoned
// entry is kept as it stands.
void kplGui3dTimePickerProController::restart_entry() {
    m_entry.position = 1;
    draw_time();
}

void kplGui3dTimePickerProController::draw_time() {
    kplIGui3dTextProController* time = m_time.get();
    kplIGui3dMeshText* text = time ? time->text() : nullptr;
    if (!text) return;
    text->set_text(m_entry.Text());
    text->Update();
}

// Stacks the parts from the top with y going down. With h 800, row height 50 and the selector
// shown, the selector asks for 100, the time takes 400 - 100 = 300, the selector sits at y -300
// and the pad fills 400 from y -400.
void kplGui3dTimePickerProController::update_presentation() {
    if (!m_baseItem) return;
    const Vector3 size = m_baseItem->size();
    const float w = size.x, h = size.y, r = kplGui3dPanelParts::RowHeight();
    if (kplIGui3dMesh* mesh = m_baseItem->mesh()) {
        // One texture repeat per row; a row height of 0 falls back to a single repeat and avoids
        // dividing by zero.
        mesh->set_textureSize({1, r > 0 ? h / r : 1});
        mesh->Update();
    }
    kplGui3dTimeShell::LayOutLabel(m_textItem.get(), size);
    kplIGui3dItem* days = m_days ? m_days->item() : nullptr;
    if (days) days->set_size({w, 2 * r, 0});
    // The size is read back because the selector may settle on another height than it was given; a
    // hidden selector takes no height.
    const float daysHeight = days && days->isActive() ? days->size().y : 0.0f;
    float timeHeight = h * 0.5f - daysHeight;
    if (kplIGui3dItem* time = m_time ? m_time->item() : nullptr) {
        // On a low picker the selector can need more than the upper half, so the height is held at
        // 0 and never turns negative.
        time->set_size({w, std::max(0.0f, timeHeight), 0});
        time->transform()->set_localPosition({0, 0, -0.001f});
        // The height the field really took, so the selector starts directly under it.
        timeHeight = time->size().y;
    }
    if (days) days->transform()->set_localPosition({0, -timeHeight, -0.001f});
    restyle_days();
    if (kplIGui3dItem* pad = m_numericPad ? m_numericPad->item() : nullptr) {
        pad->set_size({w, h * 0.5f, 0});
        const Vector3 ps = pad->size();
        // Uses the size the pad settled on: it is centred across and its bottom edge stays on the
        // picker's bottom. A pad 300 wide in a picker 600 wide goes to x 150.
        pad->transform()->set_localPosition({(w - ps.x) * 0.5f, -(h - ps.y), -0.001f});
    }
}

// Scale and font size are computed from each button's present size, not from their previous
// values, so running this after every layout and size change does not accumulate.
void kplGui3dTimePickerProController::restyle_days() {
    kplIGui3dDaysProController* days = m_days.get();
    if (!days) return;
    for (kplIGui3dButtonProController* day : days->days()) {
        kplIGui3dItem* item = day ? day->item() : nullptr;
        if (!item) continue;
        const Vector3 size = item->size();
        if (kplIGui3dMesh* mesh = item->mesh()) {
            mesh->set_scale(kplGui3dPanelParts::Scale(size, 0.75f));
            mesh->Update();
        }
        if (kplIGui3dMeshText* label = day->text()) {
            label->set_fontSize(
                kplGui3dPanelParts::FontSize({size.x, size.y}, kplIGui3dAppUtility::EFontSize::medium, 1.2f));
            label->Update();
        }
    }
}

void kplGui3dTimePickerProController::move_to_layer(int layer) {
    if (m_numericPad) kplGui3dPanelParts::MoveToLayer(m_numericPad->item(), layer);
    if (m_time) kplGui3dPanelParts::MoveToLayer(m_time->item(), layer);
    if (m_days) kplGui3dPanelParts::MoveToLayer(m_days->item(), layer);
}

void kplGui3dTimePickerProController::set_transparency(float t) {
    for (kplIGui3dBaseController* part :
         {static_cast<kplIGui3dBaseController*>(m_numericPad.get()),
          static_cast<kplIGui3dBaseController*>(m_time.get()), static_cast<kplIGui3dBaseController*>(m_days.get())})
        if (part && part->item()) part->item()->set_transparency(t);
}
