/*
 * Shows a year calendar filling a button body and hands the tapped day back to its owner. onAwake
 * builds the body first and then hangs the calendar under it; layout, layer and transparency
 * changes of the body are passed on to the calendar. SetValue drives the calendar from outside,
 * while a tap on a day stores the date in m_value and then calls m_onBackCallback.
 */
#include "widgets/events/kplGui3dTavDatePickerProController.h"

#include "engine/Component.h"
#include "engine/Transform.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dYearCalendarProController.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

using platform::DateTime;

// The body is allocated here, so item(), text() and label() have an object to forward to even
// before onAwake. The value starts at the current time.
kplGui3dTavDatePickerProController::kplGui3dTavDatePickerProController()
    : m_base(std::make_unique<kplGui3dButtonProController>()), m_value(DateTime::Now()) {}

kplGui3dTavDatePickerProController::~kplGui3dTavDatePickerProController() = default;

void kplGui3dTavDatePickerProController::onAwake(engine::Component* behaviour) {
    // Without a scene object nothing is built; m_calendar stays empty, and SetValue and
    // update_presentation then return early.
    if (!behaviour || !behaviour->sceneObject()) return;
    m_base->onAwake(behaviour);
    kplIGui3dItem* body = m_base->item();
    if (!body) return;
    m_base->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    // Looks the calendar up on each call, because Follow is registered before the calendar is
    // created.
    auto calendarItem = [this] { return m_calendar ? m_calendar->item() : nullptr; };
    kplGui3dPanelParts::Follow(
        *body, {.layout = [this] { update_presentation(); },
                .layer = [calendarItem](int layer) { kplGui3dPanelParts::MoveToLayer(calendarItem(), layer); },
                .transparency =
                    [calendarItem](float t) {
                        if (kplIGui3dItem* item = calendarItem()) item->set_transparency(t);
                    }});
    if (kplIGui3dMeshText* text = m_base->text()) {
        text->set_anchor(engine::TextAnchor::MiddleLeft);
        text->Update();
    }
    const float depth = m_base->zHeight();

    m_calendar = kpl::Stage::Gui::System::CreateYearCalendarRef();
    if (kplIGui3dYearCalendarProController* calendar = m_calendar.get(); calendar && calendar->item()) {
        kplIGui3dItem* item = calendar->item();
        item->set_name("_calendar");
        item->transform()->SetParent(body->transform(), false);
        item->transform()->set_localPosition({0, 0, -0.001f});
        item->set_layer(body->layer());
        calendar->onDaySelectedCallback() +=
            [this](kplIGui3dYearCalendarProController* c, kplIGui3dButtonProController*) {
                // Stored before the callback, so the owner finds the new date already in place.
                // With no callback set, the date is still recorded.
                m_value = c->selectedDate();
                if (m_onBackCallback) m_onBackCallback(this);
            };
    }
    m_zHeight = depth - 0.001f;
}

void kplGui3dTavDatePickerProController::onDestroy() {
    // Guards the body against being ended twice.
    if (m_destroyed) return;
    m_destroyed = true;
    m_base->onDestroy();
}

kplIGui3dItem* kplGui3dTavDatePickerProController::item() const { return m_base->item(); }
kplIGui3dMeshText* kplGui3dTavDatePickerProController::text() const { return m_base->text(); }
float kplGui3dTavDatePickerProController::zHeight() const { return m_base->zHeight() + m_zHeight; }

void kplGui3dTavDatePickerProController::Update() {
    m_base->Update();
    update_presentation();
}

std::string kplGui3dTavDatePickerProController::label() const { return m_base->label(); }
void kplGui3dTavDatePickerProController::set_label(const std::string& label) {
    m_base->set_label(label);
    if (kplIGui3dMeshText* text = m_base->text()) text->Update();
}

void kplGui3dTavDatePickerProController::SetValue(const DateTime& date) {
    // Has an effect only after onAwake has made the calendar; an earlier date is dropped.
    kplIGui3dYearCalendarProController* calendar = m_calendar.get();
    if (!calendar) return;
    calendar->SelectDays({date});
    // Selecting the day and choosing the month on show are separate calls, so both are made before
    // the redraw.
    calendar->SelectMonthYear(date);
    calendar->Draw();
}

void kplGui3dTavDatePickerProController::update_presentation() {
    kplIGui3dItem* body = m_base->item();
    kplIGui3dYearCalendarProController* calendar = m_calendar.get();
    if (!body || !calendar || !calendar->item()) return;
    kplIGui3dItem* item = calendar->item();
    item->set_size({body->size().x, body->size().y, 0});
    // Uses the size the calendar reports back, centring it if that differs from the body: a 0.9 by
    // 0.6 calendar in a 1.0 by 0.8 body lands at x 0.05, y -0.1. Equal sizes give zero offsets.
    item->transform()->set_localPosition(
        {(body->size().x - item->size().x) * 0.5f, (body->size().y - item->size().y) * -0.5f, -0.001f});
    calendar->Update();
}
