/*
 * Builds and drives the panel that edits an event's time and week days. onAwake assembles the
 * parts and connects them; after that m_entry holds the time and the digit being edited, while the
 * day mask lives in the day selector. A key on the pad goes through on_number into m_entry, and
 * draw_time copies the entry's text to the large label; the setters take the same path but send
 * editing back to the first digit. Layout, layer and transparency changes of the item arrive
 * through the callbacks given to the shell and are passed on to the parts.
 */
#include "toolkit/time/kplGui3dEventProController.h"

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

using engine::Vector3;

namespace {

// A caption of the editor: a label under `parent` named `name`.
std::unique_ptr<kplGui3dMeshText> MakeText(engine::SceneObject& parent, const char* name, const std::string& text,
                                           const engine::Color& color) {
    std::unique_ptr<kplGui3dMeshText> label = kplGui3dPanelParts::CreateLabel(parent, text, -0.001f);
    if (engine::SceneObject* obj = label->gameObject()) obj->set_name(name);
    // update_presentation relies on this anchor: it places the captions by negative y offsets
    // measured from the top of the panel.
    label->set_anchor(engine::TextAnchor::UpperCenter);
    label->set_color(color);
    return label;
}

} // namespace

kplGui3dEventProController::kplGui3dEventProController() {
    // Read once, at construction. Without a skin the height stays 0 until set_titleBarSizeY is
    // called.
    if (const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) m_titleBarSizeY = skin->titelBarHeight();
}

// Defaulted here because the header only forward-declares kplGui3dItem and kplGui3dMeshText, and
// unique_ptr needs the complete types to delete them.
kplGui3dEventProController::~kplGui3dEventProController() = default;

void kplGui3dEventProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    // With no scene object nothing is built: the accessors return null, maskDays gives 0 and the
    // time setters change m_entry alone.
    if (!obj) return;

    // The lambdas capture this without owning it, so the controller must stay alive for as long as
    // the item can call them.
    m_baseItem = kplGui3dTimeShell::Create(
        *obj, this, m_textItem, [this] { update_presentation(); }, [this](int layer) { move_to_layer(layer); },
        [this](float t) { set_transparency(t); }, kplGui3dTimeShell::EBackground::Panel);
    m_connections.push_back(m_baseItem->onActiveCallback().Connect([this](kplIGui3dItem*) { restart_entry(); }));
    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();

    m_titleBar = kplGui3dTimeShell::CreateTitleBar(*obj, "EVENT",
                                                   {"arrow_left", &kplGui3dTimeParts::ArrowLook,
                                                    [this] {
                                                        if (!m_onBackCallback.Empty()) m_onBackCallback(this);
                                                    }},
                                                   {"delete", &kplGui3dTimeParts::DeleteLook,
                                                    [this] {
                                                        if (!m_onDeleteCallback.Empty()) m_onDeleteCallback(this);
                                                    }},
                                                   m_connections);

    m_days = kpl::Stage::Gui::System::CreateDaysRef();
    if (kplIGui3dDaysProController* days = m_days.get(); days && days->item()) {
        days->set_toggle(true);
        days->set_alwaysOneSelected(true);
        if (kplIGui3dMeshText* caption = days->text()) {
            caption->set_text(kplGui3dPanelParts::Translate("Days"));
            if (skin) caption->set_color(skin->textColor());
        }
        kplGui3dTimeParts::Adopt(*days->item(), *obj, "_days", -0.001f);
        if (kplIGui3dMesh* mesh = days->item()->mesh()) mesh->set_isTrasparent(true);
    }

    // Without a skin both captions fall back to white, and the dimmed look of the "Time" caption
    // is lost.
    const engine::Color disabled = skin ? skin->textDisabledColor() : engine::Color::white();
    const engine::Color normal = skin ? skin->textColor() : engine::Color::white();
    m_timeLabel = MakeText(*obj, "_timeLabel", kplGui3dPanelParts::Translate("Time"), disabled);
    m_time = MakeText(*obj, "_time", kplGui3dTimeParts::PlainTime(0, 0), normal);
    // The edited digit has its own colour inside a single string, which takes markup, so rich text
    // must be on before the entry's text is shown.
    m_time->set_richText(true);
    m_time->set_fontSize(m_time->fontSize() * 3);

    m_numericPad = kpl::Stage::Gui::System::CreateNumbericPadRef();
    if (kplIGui3dNumericPadProController* pad = m_numericPad.get(); pad && pad->item()) {
        kplGui3dTimeParts::Adopt(*pad->item(), *obj, "_numericPad", -0.001f);
        m_connections.push_back(
            pad->onNumberCallback().Connect([this](kplIGui3dNumericPadProController* p) { on_number(p); }));
        if (kplIGui3dMesh* mesh = pad->item()->mesh()) mesh->set_isTrasparent(true);
    }

    // The colour must be in the entry before the first draw, since draw_time takes its text from
    // there.
    m_entry.color = kplGui3dTimeParts::EditColor();
    m_entry.position = 1;
    // Drawn once here because the setters redraw only when the entry's SetHours or SetMinutes
    // returns true.
    draw_time();
    // Comes last, as set_maskDays needs the selector to exist. It also replaces a time set before
    // onAwake.
    SetNowDateTime();
}

void kplGui3dEventProController::onDestroy() {
    // Handlers go first: they capture this and reach the parts, so none may fire while those are
    // being terminated.
    m_connections.clear();
    if (m_time) m_time->Term();
    if (m_timeLabel) m_timeLabel->Term();
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dEventProController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dEventProController::text() const { return m_textItem.get(); }
kplIGui3dMeshText* kplGui3dEventProController::timeLabel() const { return m_timeLabel.get(); }
kplIGui3dMeshText* kplGui3dEventProController::timeText() const { return m_time.get(); }

int kplGui3dEventProController::maskDays() const {
    // The selector is the single store of the mask, so a day the user taps shows up here without
    // any handler.
    const kplIGui3dDaysProController* days = m_days.get();
    return days ? days->maskDays() : 0;
}

void kplGui3dEventProController::set_maskDays(int maskDays) {
    if (kplIGui3dDaysProController* days = m_days.get()) days->set_maskDays(maskDays);
}

void kplGui3dEventProController::set_hours(std::uint8_t hours) {
    // 23 is the highest hour the entry may hold. A true result means the digits must be drawn
    // again, with editing back at the first one.
    if (m_entry.SetHours(hours, 23)) restart_entry();
}

void kplGui3dEventProController::set_minutes(std::uint8_t minutes) {
    if (m_entry.SetMinutes(minutes)) restart_entry();
}

void kplGui3dEventProController::SetNowDateTime() { SetDateTime(kplGui3dTimeParts::Now()); }

void kplGui3dEventProController::SetDateTime(const platform::DateTime& date) {
    // The mask is replaced, not extended: days chosen earlier give way to the single day of the
    // date. A date at 22:15 then sets hours to 22 and minutes to 15.
    set_maskDays(kplGui3dTimeParts::DayBit(date));
    set_hours(static_cast<std::uint8_t>(date.Hour()));
    set_minutes(static_cast<std::uint8_t>(date.Minute()));
}

void kplGui3dEventProController::on_number(kplIGui3dNumericPadProController* pad) {
    if (!pad) return;
    // A refused digit returns false and skips the redraw, as the label already shows the right
    // text.
    if (m_entry.Type(pad->lastNumber(), {})) draw_time();
}

void kplGui3dEventProController::restart_entry() {
    // Only the position moves; hours and minutes keep what has been typed so far.
    m_entry.position = 1;
    draw_time();
}

void kplGui3dEventProController::draw_time() {
    // The public setters can lead here before onAwake has made the label; the change then stays in
    // m_entry.
    if (!m_time) return;
    m_time->set_text(m_entry.Text());
    m_time->Update();
}

void kplGui3dEventProController::update_presentation() {
    if (!m_baseItem) return;
    const Vector3 size = m_baseItem->size();
    // The bar height is read afresh at each layout, so a new set_titleBarSizeY value shows at the
    // next Update.
    const float w = size.x, h = size.y, d = size.z, t = m_titleBarSizeY;
    const float z = kplGui3dTimeShell::LayOutLabel(m_textItem.get(), size);
    if (kplIGui3dItem* bar = m_titleBar ? m_titleBar->item() : nullptr) {
        bar->set_size({w, t, d});
        bar->transform()->set_localPosition({0, 0, z});
    }
    // the strip 0.2 high one title-bar height under the bar, its caption above it
    constexpr float kDaysHeight = 0.2f;
    if (kplIGui3dDaysProController* days = m_days.get(); days && days->item()) {
        if (kplIGui3dMeshText* caption = days->text()) caption->set_offset({0, 0.13333334f, 0});
        days->item()->set_size({w, kDaysHeight, d});
        days->item()->transform()->set_localPosition({0, -2 * t, z});
        // Runs after the size and the caption offset are set, so the selector lays itself out from
        // the new values.
        days->Update();
    }
    if (kplIGui3dItem* pad = m_numericPad ? m_numericPad->item() : nullptr) {
        // Top at 0.6 h and height 0.4 h together end exactly at the panel's lower edge; changing
        // one means changing the other, and g below.
        pad->set_size({w, 0.4f * h, d});
        pad->transform()->set_localPosition({0, -0.6f * h, z});
    }
    // the caption and the time in the room between the strip and the pad
    const float g = 0.6f * h - (kDaysHeight + 2 * t);
    if (m_timeLabel) {
        m_timeLabel->set_containerSize(size);
        m_timeLabel->set_offset({0, 0.8f * g - 0.6f * h, 0});
        m_timeLabel->Update();
    }
    if (m_time) {
        m_time->set_containerSize(size);
        m_time->set_offset({0, 0.6f * g - 0.6f * h, 0});
        m_time->Update();
    }
}

void kplGui3dEventProController::move_to_layer(int layer) {
    if (m_timeLabel) kplGui3dPanelParts::MoveToLayer(m_timeLabel->gameObject(), layer);
    if (m_time) kplGui3dPanelParts::MoveToLayer(m_time->gameObject(), layer);
    if (m_numericPad) kplGui3dPanelParts::MoveToLayer(m_numericPad->item(), layer);
    if (m_days) kplGui3dPanelParts::MoveToLayer(m_days->item(), layer);
    if (m_titleBar) kplGui3dPanelParts::MoveToLayer(m_titleBar->item(), layer);
}

void kplGui3dEventProController::set_transparency(float value) {
    if (m_timeLabel) m_timeLabel->set_transparency(value);
    if (m_time) m_time->set_transparency(value);
    // The casts give the three different controller types one common pointer type, which the
    // braced list needs. A null pointer stays null through the cast and is skipped in the loop.
    for (kplIGui3dBaseController* part :
         {static_cast<kplIGui3dBaseController*>(m_numericPad.get()),
          static_cast<kplIGui3dBaseController*>(m_days.get()), static_cast<kplIGui3dBaseController*>(m_titleBar.get())})
        if (part && part->item()) part->item()->set_transparency(value);
}
