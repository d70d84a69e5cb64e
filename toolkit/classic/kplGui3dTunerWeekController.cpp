/*
 * Edits a week of hourly values: 24 sliders show one day of an array indexed day * 24 + hour,
 * Monday being day 0. SelectDay loads a day into the sliders and on_slider_change writes a moved
 * slider back; m_loading keeps the first from setting off the second. While m_state has the value
 * 4 set, the edit mode, day buttons pick days in m_multiDays, hits from the selection manager move
 * the sliders, and leaving the mode writes the slider values into every picked day. Copy and paste
 * pass a week between widgets through the shared s_sourceCopy. onAwake must run first.
 */
#include "toolkit/classic/kplGui3dTunerWeekController.h"

#include "core/kplException.h"
#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "platform/DateTime.h"
#include "toolkit/classic/kplGui3dClassicParts.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplHIDManager.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplSelectable.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/core/kplSelectionManager.h"

#include <algorithm>
#include <cstring>

using engine::Color;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr const char* kOwner = "kplGui3dTunerWeek";
constexpr float kButton = 0.225f; // the designed size of the five buttons
constexpr float kDayHeight = 0.15f;
const Color kTransparentBlack{0, 0, 0, 0};

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

Color SelectionColor() {
    const kplIGui3dSkinPro* skin = kplGui3dSystem::skin();
    return skin ? skin->selectionColor() : Color{1, 1, 1, 1};
}

kplIGui3dMesh* MeshOf(const kplIGui3dBaseController* c) {
    kplIGui3dItem* item = kplGui3dClassicParts::ItemOf(c);
    return item ? item->mesh() : nullptr;
}

} // namespace

// One source shared by all widgets of this class. It is a pointer and not a snapshot, so a paste
// takes the source's week as it stands then, with changes made after the copy. The widget it
// points to has to clear it before it goes.
kplGui3dTunerWeekController* kplGui3dTunerWeekController::s_sourceCopy = nullptr;

kplGui3dTunerWeekController::kplGui3dTunerWeekController() = default;

// Covers a controller that goes without onDestroy. A copy taken from another widget stays
// available.
kplGui3dTunerWeekController::~kplGui3dTunerWeekController() {
    if (s_sourceCopy == this) s_sourceCopy = nullptr;
}

void kplGui3dTunerWeekController::onAwake(engine::Component* behaviour) {
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;
    m_baseItem = kplGui3dClassicParts::CreateItem(*obj, this);
    m_baseItem->onScreenChangedCallback() += [this](float, float) { update_presentation(); };
    m_baseItem->onSizeChangedCallback() += [this](kplIGui3dItem*, Vector3, Vector3) { update_presentation(); };
    m_baseItem->onLayerChangedCallback() += [this](engine::SceneObject* o, int) {
        if (!o) return;
        const int layer = o->layer();
        for (kplGui3dMeshText* t : {m_textInteract.get(), m_textItem.get()})
            if (t) kplGui3dClassicParts::MoveToLayer(t->gameObject(), layer);
        for (auto* b : {m_on.get(), m_off.get(), m_copy.get(), m_paste.get(), m_edit.get()})
            kplGui3dClassicParts::MoveToLayer(kplGui3dClassicParts::ItemOf(b), layer);
        for (auto& d : m_days) kplGui3dClassicParts::MoveToLayer(kplGui3dClassicParts::ItemOf(d.get()), layer);
        for (auto& h : m_hours) kplGui3dClassicParts::MoveToLayer(kplGui3dClassicParts::ItemOf(h.get()), layer);
        for (auto& t : m_textHours)
            if (t) kplGui3dClassicParts::MoveToLayer(t->gameObject(), layer);
    };
    if (kplIGui3dMesh* mesh = m_baseItem->mesh()) {
        if (const kplIGui3dSkinPro* skin = kplGui3dSystem::skin()) {
            mesh->set_color(skin->backgroundColor());
            if (auto texture = skin->backgroundTexture()) mesh->set_texture(texture);
        }
        kplGui3dClassicParts::SetWidgetCorners(*mesh);
    }

    m_textItem = kplGui3dClassicParts::CreateText(*obj, -0.01f);
    if (engine::SceneObject* t = m_textItem->gameObject()) t->set_name("_textItem");
    m_textItem->set_editable(false);
    m_textItem->set_anchor(engine::TextAnchor::UpperCenter);
    if (const kplIGui3dSkinPro* skin = kplGui3dSystem::skin()) m_textItem->set_color(skin->textColor());

    const auto initButton = [&](const char* name, const char* caption) {
        auto b = kplGui3dClassicParts::CreateButton(*obj, name, -0.01f, kOwner);
        if (kplIGui3dButtonController* button = b.get())
            if (kplIGui3dMeshText* text = button->text()) {
                text->set_color(kplGui3dSystem::fontColor());
                text->set_text(caption);
            }
        return b;
    };
    // the five buttons have no caption of their own (their owner may give them looks)
    const struct {
        kplControllerRef<kplIGui3dButtonController>* field;
        const char* name;
        const char* caption;
        // Null where the click needs more than a call without arguments: on, off and edit get
        // their handlers further down.
        void (kplGui3dTunerWeekController::*handler)();
    } five[] = {
        {&m_on, "_on", "", nullptr},
        {&m_off, "_off", "", nullptr},
        {&m_paste, "_paste", "", &kplGui3dTunerWeekController::paste_Clicked},
        {&m_copy, "_copy", "", &kplGui3dTunerWeekController::copy_Clicked},
        {&m_edit, "_edit", "", nullptr},
    };
    for (const auto& b : five) {
        *b.field = initButton(b.name, b.caption);
        kplIGui3dButtonController* button = b.field->get();
        if (!button) continue;
        if (kplIGui3dMesh* mesh = MeshOf(button)) {
            kplGui3dClassicParts::SetWidgetCorners(*mesh);
        }
        // h is a copy of the table's entry, because the table is a local of onAwake and is gone
        // when a click comes.
        if (b.handler)
            button->onClickedCallback() += [this, h = b.handler](kplIGui3dButtonController*) { (this->*h)(); };
    }
    // For both mode buttons the state changes first, so the callback gets the new one: during the
    // edit mode "Off" passes 5 and "On" passes 4.
    if (m_on)
        m_on->onClickedCallback() += [this](kplIGui3dButtonController*) {
            select_button(1);
            m_onModeChangeCallback(m_state);
        };
    if (m_off)
        m_off->onClickedCallback() += [this](kplIGui3dButtonController*) {
            select_button(0);
            m_onModeChangeCallback(m_state);
        };
    if (m_edit) m_edit->onClickedCallback() += [this](kplIGui3dButtonController*) { edit_mode((m_state & 4) == 0); };

    static const char* const kDays[7][2] = {{"_monday", "Mon"},   {"_tuesday", "Tue"}, {"_wednesday", "Wed"},
                                            {"_thursday", "Thu"}, {"_friday", "Fri"},  {"_saturday", "Sat"},
                                            {"_sunday", "Sun"}};
    for (int d = 0; d < 7; ++d) {
        m_days[d] = initButton(kDays[d][0], kDays[d][1]);
        kplIGui3dButtonController* day = m_days[d].get();
        if (!day) continue;
        day->onClickedCallback() += [this, d](kplIGui3dButtonController*) { SelectDay(static_cast<std::uint8_t>(d)); };
        // Only the two ends of the row take the widget's corners; the five days between them keep
        // the shape they were created with.
        if ((d == 0 || d == 6) && MeshOf(day)) {
            kplIGui3dMesh* mesh = MeshOf(day);
            mesh->set_cornerMask(d == 0 ? 8 : 4);
            kplGui3dClassicParts::SetWidgetCorners(*mesh);
        }
    }

    for (int n = 0; n < 24; ++n) {
        m_hours[n] = kplGui3dClassicParts::CreateSlider(*obj, TwoDigits(n).c_str(), -0.01f, kOwner);
        kplIGui3dSliderController* slider = m_hours[n].get();
        if (!slider) continue;
        if (kplIGui3dMeshText* t = slider->text()) t->transform()->set_localRotation(Quaternion::Euler(0, 0, -90));
        slider->set_min(0);
        slider->set_max(100);
        slider->set_step(0.5f);
        slider->set_value(1);
        // The slider is turned by 90 degrees so that its length stands upright. Its text was
        // turned by -90 above, which cancels this and keeps the value level.
        slider->item()->transform()->set_localRotation(Quaternion::Euler(0, 0, 90));
        // The floating label is on only between press and release here. It is placed on the press
        // as well as on a change, since a press that leaves the value as it is would otherwise
        // show the label where the last one ended.
        if (kplSelectionCallbacks* callbacks = slider->item()->selectionCallbacks()) {
            callbacks->onUpCallback() += [this](const kplSelectionManager::SelectionDataPtr&) {
                if (m_textInteract && m_textInteract->gameObject()) m_textInteract->gameObject()->set_active(false);
            };
            callbacks->onDownCallback() += [this](const kplSelectionManager::SelectionDataPtr&) {
                if (m_textInteract && m_textInteract->gameObject()) m_textInteract->gameObject()->set_active(true);
                place_label();
            };
        }
    }
    // Connected in a loop of its own, after all sliders have their bounds and start values, so
    // that setting these up does not run on_slider_change.
    for (int n = 0; n < 24; ++n)
        if (kplIGui3dSliderController* slider = m_hours[n].get())
            slider->onChangedCallback() += [this, n](float v) { on_slider_change(n, v); };

    for (int n = 0; n < 24; ++n) {
        auto& label = m_textHours[n];
        label = kplGui3dClassicParts::CreateText(*obj, -0.01f);
        if (engine::SceneObject* t = label->gameObject()) t->set_name(TwoDigits(n));
        label->set_text(TwoDigits(n));
        label->set_editable(false);
        label->set_anchor(engine::TextAnchor::UpperLeft);
        label->Update();
    }

    m_textInteract = kplGui3dClassicParts::CreateText(*obj, -0.1f);
    if (engine::SceneObject* t = m_textInteract->gameObject()) t->set_name("_textInteract");
    m_textInteract->set_text("");
    m_textInteract->set_fontSize(2 * kplGui3dSystem::fontSize());
    m_textInteract->set_editable(false);
    m_textInteract->set_anchor(engine::TextAnchor::UpperLeft);
    m_textInteract->Update();
    if (engine::SceneObject* t = m_textInteract->gameObject()) t->set_active(false);

    // No day is painted or loaded yet; that comes with the first SelectDay, which SelectToday and,
    // outside the edit mode, SetData call.
    m_weekHours.fill(0);
    update_presentation();
}

void kplGui3dTunerWeekController::onDestroy() {
    // a paste after this widget went must not read it
    if (s_sourceCopy == this) s_sourceCopy = nullptr;
    // The hit handler captures this and hangs on the selection manager, which is not owned here.
    // If the widget goes while the edit mode is on, the connection has to be cut so that no later
    // hit reaches it.
    m_hitConnection.Disconnect();
    for (auto& t : m_textHours)
        if (t) t->Term();
    if (m_textInteract) m_textInteract->Term();
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dTunerWeekController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dTunerWeekController::text() const { return m_textItem.get(); }

// ---------------------------------------------------------------- layout

void kplGui3dTunerWeekController::update_presentation() {
    if (!m_baseItem) return;
    const Vector3 size = m_baseItem->size();
    const float W = size.x, H = size.y;
    kplIGui3dMesh* mesh = m_baseItem->mesh();
    // Comes before the corner radius is read, since the margins of the whole layout are built from
    // that radius.
    if (mesh) mesh->Update();
    const float R = mesh ? mesh->cornerRadius() : 0.0f;
    const float r = R / 2;
    const float fontSize = kplGui3dSystem::fontSize();
    if (m_textInteract) m_textInteract->set_containerSize(size);
    // The height the title takes, 0 for an empty one, so that the buttons then start at the top
    // edge. With R 0.04, a font size of 0.1 and a text no higher than 0.13, T is 0.04 + 0.13 +
    // 0.01 = 0.18.
    float T = 0;
    if (m_textItem) {
        m_textItem->set_containerSize(size);
        m_textItem->set_offset({0, -R, 0});
        m_textItem->Update();
        if (!m_textItem->text().empty())
            T = R + std::max(m_textItem->textBounds().size().y, 1.3f * m_textItem->fontSize()) + 0.01f;
    }

    // The five buttons keep their designed size where the widget has room for it and
    // shrink together where it has not, so that "On" never reaches "Copy" (they would
    // overlap and take each other's taps).
    const float b = std::max(0.0f, std::min(kButton, (W - 4 * r - 0.035f) / 5));
    const float buttonTop = -T;
    // These positions and the formula of b belong together: between the right edge of On and the
    // left edge of Copy lie W - 4r - 5b - 0.025, which is 0.01 when b is cut to fit. With W 1 and
    // r 0.02, b is 0.885 / 5 = 0.177; from a width of 1.24 on it is the full 0.225. Changing a gap
    // here means changing the 0.035 there.
    const struct {
        kplIGui3dButtonController* button;
        float x;
    } five[] = {{m_off.get(), r},
                {m_on.get(), r + 0.01f + b},
                {m_copy.get(), W - 3 * (r + b + 0.005f)},
                {m_paste.get(), W - 2 * (r + b + 0.005f)},
                {m_edit.get(), W - (r + b + 0.005f)}};
    for (const auto& f : five) {
        kplIGui3dItem* item = kplGui3dClassicParts::ItemOf(f.button);
        if (!item) continue;
        item->set_size({b, b, 0});
        item->transform()->set_localPosition({f.x, buttonTop, -0.01f});
    }

    const float D = (W - 2 * r) / 7;
    // Positions count down from the top edge, so they are negative. With H 1 and r 0.02 the day
    // row runs from -0.83 to -0.98, which leaves r below it.
    const float dayY = -(H - (r + kDayHeight));
    for (int i = 0; i < 7; ++i) {
        kplIGui3dItem* item = kplGui3dClassicParts::ItemOf(m_days[i].get());
        if (!item) continue;
        item->set_size({D - 0.01f, kDayHeight, 0});
        item->transform()->set_localPosition({r + 0.005f + static_cast<float>(i) * D, dayY, -0.01f});
    }

    // The columns stand 0.085 above the day row and end 0.055 below the buttons.
    const float C = (W - 2 * r) / 24;
    const float column = std::max(0.0f, C - 0.01f);
    const float Y = dayY + 0.085f;
    // With H 1, r 0.02, T 0.18 and b 0.177, Y is -0.745, the buttons end at -0.357 and the columns
    // may reach -0.412, so L is 0.333. A widget too low for all the rows gets columns of length 0
    // instead of a negative one.
    const float L = std::max(0.0f, (buttonTop - b - 0.055f) - Y);

    // Value text: 0.75 of the font size, that smaller where the longer of the texts of the
    // bounds is wider than the column; where that would be too small to read, it runs along
    // the column instead.
    float valueSize = 0.75f * fontSize;
    bool upright = true;
    // Hour 0 is measured for all 24, as SetParameters gives every slider the same bounds, suffix
    // and format. Without a format callback or a text the size stays at 0.75 of the font size.
    if (kplIGui3dSliderController* first = m_hours[0].get(); first && first->onFormatInfoCallback() && first->text()) {
        const std::string atMax = first->onFormatInfoCallback()(first->max()) + first->suffix();
        const std::string atMin = first->onFormatInfoCallback()(first->min()) + first->suffix();
        // Longer means more bytes, not a wider drawing: "-10" is taken over "50". On a tie the
        // text of the maximum is used.
        const std::string& A = atMin.size() > atMax.size() ? atMin : atMax;
        kplIGui3dMeshText* t = first->text();
        // measured at the classic font size: a text measures at the size it was last
        // built with, which is the previous layout's value size until it is built again
        // (measured at 1.5 times the size, the values came out a third too small to read)
        t->set_fontSize(fontSize);
        t->Update();
        const Vector3 measured = t->MeasureText(A);
        if (measured.x > 0) {
            const float fit = std::min(fontSize, fontSize * column / measured.x);
            // This holds while the column is at least 0.8 of the measured width. In a column of
            // 0.03, a text 0.033 wide is drawn at 0.68 of the font size; one 0.05 wide would come
            // to 0.45, so upright is cleared and the loop below switches the value texts off.
            if (0.75f * fit >= 0.6f * fontSize) {
                valueSize = 0.75f * fit;
            } else {
                upright = false;
                valueSize = std::min({1.5f * fontSize, column * 0.85f, fontSize * L * 0.45f / measured.x});
            }
        }
    }
    const Color selectedText = kplGui3dSystem::skin() ? kplGui3dSystem::skin()->textSelectedColor() : Color::white();
    for (int j = 0; j < 24; ++j) {
        kplIGui3dSliderController* slider = m_hours[j].get();
        if (!slider) continue;
        const float x = r + 0.005f + static_cast<float>(j) * C;
        kplIGui3dItem* item = slider->item();
        // The slider is turned, so its x size is the height of the column and its y size the
        // width. Its position is the column's lower left corner, from which it grows upwards.
        item->set_size({L, column, 0});
        item->transform()->set_localPosition({x, Y, -0.01f});
        if (kplIGui3dMeshText* t = slider->text()) {
            t->set_fontSize(valueSize);
            t->set_color(selectedText);
            // a column too narrow for a readable upright value shows none; the floating
            // label gives the value while the slider moves
            if (t->gameObject()) t->gameObject()->set_active(upright);
        }
        slider->Update();
    }

    // Hour labels under their columns, as large as the column lets "00" be (labels wider
    // than their columns ran together).
    float labelSize = fontSize;
    int stride = 1;
    if (m_textHours[0]) {
        m_textHours[0]->set_fontSize(fontSize);
        m_textHours[0]->set_containerSize(size);
        m_textHours[0]->Update();
        const float w = std::max(m_textHours[0]->textBounds().size().x, m_textHours[0]->MeasureText("00").x);
        // With C 0.04, a label 0.045 wide shrinks to 0.67 of the font size and all 24 hours stay.
        // One 0.06 wide would shrink to 0.5, so every other hour is shown, at 2 * 0.04 * 0.75 /
        // 0.06 = 1, the full size. The switch comes once w is above 1.25 * C.
        if (w > C * 0.75f && w > 0) labelSize = fontSize * C * 0.75f / w;
        // too small to read: every other hour is labelled, with twice the room
        if (labelSize < 0.6f * fontSize && w > 0) {
            stride = 2;
            labelSize = std::min(fontSize, fontSize * 2 * C * 0.75f / w);
        }
    }
    const Color textColor = kplGui3dSystem::skin() ? kplGui3dSystem::skin()->textColor() : kplGui3dSystem::fontColor();
    for (int j = 0; j < 24; ++j) {
        kplGui3dMeshText* label = m_textHours[j].get();
        if (!label) continue;
        // Sets both states, because a wider layout can bring the stride back from 2 to 1 and must
        // show the odd hours again.
        if (engine::SceneObject* o = label->gameObject()) o->set_active(j % stride == 0);
        const float x = r + 0.005f + static_cast<float>(j) * C;
        label->set_fontSize(labelSize);
        label->set_containerSize(size);
        label->Update();
        label->set_offset({r + x + 0.01f, Y - 0.02f, 0});
        label->set_color(textColor);
        label->Update();
    }
}

// ---------------------------------------------------------------- days

kplIGui3dButtonController* kplGui3dTunerWeekController::GetDay(std::uint8_t id) {
    // An id above 6 gives Sunday. The call is more than a lookup: it makes the day current, so
    // later slider changes are stored in it, but it neither paints the day nor loads its values.
    const std::uint8_t d = std::min<std::uint8_t>(id, 6);
    m_currentDay = d;
    return m_days[d].get();
}

void kplGui3dTunerWeekController::paint_day(int day, bool selected) {
    if (kplIGui3dMesh* mesh = MeshOf(m_days[static_cast<std::size_t>(day)].get()))
        mesh->set_color(selected ? SelectionColor() : kplGui3dSystem::backgroundColor());
}

void kplGui3dTunerWeekController::SelectDay(std::uint8_t id) {
    // An id above 6 counts as Sunday. Day 2, Wednesday, has the mask 4 and the week's values 48 to
    // 71.
    const std::uint8_t d = std::min<std::uint8_t>(id, 6);
    const std::uint8_t mask = static_cast<std::uint8_t>(1u << d);
    // In the edit mode the call toggles the day in the mask and leaves the sliders alone, as they
    // hold the values meant for all picked days. A day just dropped from the pick still becomes
    // the current one, and so the one shown when the mode ends.
    if (m_state & 4) {
        const bool picked = (m_multiDays & mask) != 0;
        m_multiDays = static_cast<std::uint8_t>(picked ? m_multiDays & ~mask : m_multiDays | mask);
        paint_day(d, !picked);
        m_currentDay = d;
        return;
    }
    m_multiDays = mask;
    // The old day is cleared before the new one is painted at the end; the other way round,
    // selecting the day already shown would leave it unpainted.
    paint_day(m_currentDay, false);
    m_currentDay = d;
    // showing a day changes nothing in the week: a stored value outside a slider's range
    // is shown held to it, and stored only once the user moves that slider
    m_loading = true;
    // A stored 120 in a slider that ends at 100 would, without m_loading, come back through
    // on_slider_change as 100 and replace the 120.
    for (int j = 0; j < 24; ++j)
        if (kplIGui3dSliderController* slider = m_hours[j].get())
            slider->set_value(m_weekHours[static_cast<std::size_t>(d) * 24 + static_cast<std::size_t>(j)]);
    m_loading = false;
    paint_day(d, true);
}

void kplGui3dTunerWeekController::SelectToday() {
    // DayOfWeek counts from Sunday as 0, the week here from Monday: Sunday gives (0 + 6) % 7 = 6
    // and Wednesday (3 + 6) % 7 = 2. In the edit mode this toggles today in the pick, as any
    // SelectDay does.
    const int sundayFirst = platform::DateTime::Now().DayOfWeek();
    SelectDay(static_cast<std::uint8_t>((sundayFirst + 6) % 7));
}

// Gives all 24 sliders the same settings, which update_presentation relies on when it measures
// only the first. The size of the value texts is not worked out here; it follows with the next
// layout.
void kplGui3dTunerWeekController::SetParameters(float min, float max, float snap, const std::string& suffix,
                                                const kplSliderFormatInfoCallback& onFormatCallBack) {
    for (auto& h : m_hours) {
        kplIGui3dSliderController* slider = h.get();
        if (!slider) continue;
        // the bounds move the value silently; nothing is written into the week
        slider->set_min(min);
        slider->set_max(max);
        slider->set_step(snap);
        slider->set_suffix(suffix);
        slider->onFormatInfoCallback() = onFormatCallBack;
        slider->set_moveInfoWithSlider(true);
        slider->Update();
    }
}

// Too few values throw before anything is copied, so the old week stays whole. Values beyond the
// first 168 are ignored.
void kplGui3dTunerWeekController::SetData(std::span<const float> hoursWeek) {
    if (hoursWeek.size() < kWeekHours)
        throw kpl::kplException(kpl::EError::InvalidArgument,
                                "kplGui3dTunerWeek: SetData needs 168 values, got " + std::to_string(hoursWeek.size()));
    std::copy_n(hoursWeek.begin(), kWeekHours, m_weekHours.begin());
    // the day shown follows at once; in the edit mode the sliders are the values about
    // to be written into the picked days and stay as the user set them
    if (!(m_state & 4)) SelectDay(m_currentDay);
}

// ---------------------------------------------------------------- mode and edit mode

void kplGui3dTunerWeekController::set_highlight(kplIGui3dButtonController* button, bool on) {
    if (kplIGui3dMesh* mesh = MeshOf(button)) mesh->set_alphaColor(on ? SelectionColor() : kTransparentBlack);
}

// The value 1 in m_state means off, so id 1 clears it and id 0 sets it: during the edit mode a
// state of 5 becomes 4 on id 1. Any other id changes neither state nor colours and only refreshes
// the two captions. The mode callback is left to the callers, so a call from code does not report
// itself.
void kplGui3dTunerWeekController::select_button(std::uint8_t id) {
    if (id == 1 || id == 0) {
        const bool on = id == 1;
        m_state = on ? (m_state & ~1) : (m_state | 1);
        set_highlight(m_on.get(), on);
        set_highlight(m_off.get(), !on);
        const Color bar = on ? SelectionColor() : kplGui3dSystem::fontColorPlaceholder();
        for (auto& h : m_hours)
            if (h)
                if (kplIGui3dItem* fill = h->slider())
                    if (fill->mesh()) fill->mesh()->set_color(bar);
    }
    for (auto* b : {m_on.get(), m_off.get()})
        if (b && b->text()) b->text()->Update();
}

// Switched off for the edit mode, where on_selection_manager sets the sliders from hits instead of
// each slider following its own press.
void kplGui3dTunerWeekController::enable_hours_edit(bool bEnable) {
    for (auto& h : m_hours)
        if (h && h->item() && h->item()->selectable()) h->item()->selectable()->set_enabled(bEnable);
}

void kplGui3dTunerWeekController::edit_mode(bool bEdit) {
    if (bEdit) {
        m_state |= 4;
        // The pick starts with the day whose values the sliders show, so leaving the mode without
        // a further tap writes back that day alone.
        m_multiDays = static_cast<std::uint8_t>(1u << m_currentDay);
        set_highlight(m_edit.get(), true);
        if (kplSelectionManager* manager = kplGui3dSystem::mainSelectionManager())
            m_hitConnection =
                manager->onHitCallback().Connect([this](const engine::RaycastHit& hit) { on_selection_manager(hit); });
        enable_hours_edit(false);
        return;
    }
    // ending an edit mode that is not on writes nothing: outside it the picked day is
    // only the day shown, whose out-of-range values the sliders show held to the range
    const bool editing = (m_state & 4) != 0;
    // Has to be cleared before the SelectDay at the end, which would otherwise toggle the day
    // instead of showing it. The test for a running edit mode is taken above, while the value is
    // still there.
    m_state &= ~4;
    set_highlight(m_edit.get(), false);
    m_hitConnection.Disconnect();
    enable_hours_edit(true);
    // With Monday and Wednesday picked, m_multiDays is 5, and the values 0 to 23 and 48 to 71 take
    // the same 24 slider values. This has to come before SelectDay, which loads the sliders from
    // the week again.
    for (int d = 0; d < 7 && editing; ++d) {
        if (!(m_multiDays & (1u << d))) continue;
        paint_day(d, false);
        for (int j = 0; j < 24; ++j)
            if (kplIGui3dSliderController* slider = m_hours[j].get())
                m_weekHours[static_cast<std::size_t>(d) * 24 + static_cast<std::size_t>(j)] = slider->value();
    }
    m_multiDays = 0;
    paint_day(m_currentDay, true);
    SelectDay(m_currentDay);
}

// Finds the slider whose own item was hit. A hit on anything else, a button or the background for
// instance, gives null.
kplIGui3dSliderController* kplGui3dTunerWeekController::hour_under(const engine::RaycastHit& hit) const {
    engine::SceneObject* obj = hit.sceneObject();
    if (!obj) return nullptr;
    for (const auto& h : m_hours)
        if (h && h->item() && h->item()->gameObject() == obj) return h.get();
    return nullptr;
}

// Sets whichever slider lies under the hit, so a finger drawn across the columns can set several
// hours in one stroke. A hit off the sliders changes nothing, not even whether the label is shown.
void kplGui3dTunerWeekController::on_selection_manager(const engine::RaycastHit& hit) {
    kplIGui3dSliderController* slider = hour_under(hit);
    if (!slider) return;
    engine::SceneObject* label = m_textInteract ? m_textInteract->gameObject() : nullptr;
    // A hit without a touch must not move a slider, so it only hides the label.
    if (kplHIDManager::touchCount() >= 1) {
        slider->SetValueFromRayCast(hit);
        if (label) label->set_active(true);
    } else if (label) {
        label->set_active(false);
    }
}

// ---------------------------------------------------------------- sliders and the label

void kplGui3dTunerWeekController::on_slider_change(int hour, float value) {
    if (m_loading) return;
    // Wednesday at hour 5 is 2 * 24 + 5 = 53.
    m_weekHours[static_cast<std::size_t>(m_currentDay) * 24 + static_cast<std::size_t>(hour)] = value;
    kplIGui3dSliderController* slider = m_hours[static_cast<std::size_t>(hour)].get();
    // Passes the slider's own text on, so that the label shows the value in the same format as the
    // column, also where the column's text is switched off for lack of width.
    onSliderAnyChange(slider && slider->text() ? slider->text()->text() : std::string());
}

void kplGui3dTunerWeekController::onSliderAnyChange(const std::string& strValue) {
    if (!m_textInteract) return;
    m_textInteract->set_text(strValue);
    // Rebuilt before place_label, which reads the width and height of the new text to centre it
    // and keep it inside.
    m_textInteract->Update();
    place_label();
}

// Puts the label above the pointer and within the widget's left and right edges. Without a main
// camera the pointer cannot be turned into a world position, and the label stays where it was.
void kplGui3dTunerWeekController::place_label() {
    if (!m_textInteract || !m_textInteract->transform() || !m_baseItem || !m_baseItem->transform()) return;
    const kplIGui3dOrthogonalCameraProController* main = kpl::Stage::Gui::System::mainCamera();
    const engine::Camera* cam = main ? main->camera() : nullptr;
    if (!cam) return;
    const engine::Vector2 pointer = kplHIDManager::position();
    const Vector3 P = cam->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    const Vector3 extent = m_textInteract->textBounds().size();
    const float lw = extent.x, lh = extent.y;
    const float left = m_baseItem->transform()->position().x;
    const float W = m_baseItem->size().x;
    // Centred on the pointer, then pushed inside. With left 0, W 1, a label 0.2 wide and the
    // pointer at 0.95, x starts at 0.85; its end at 1.05 is past the edge, so x becomes 0.8. A
    // label wider than the widget is held to the right edge, as that test comes first.
    float x = P.x - lw / 2;
    if (x + lw > left + W)
        x = left + W - lw;
    else if (x < left)
        x = left;
    const float z = m_textInteract->transform()->position().z;
    // Raised by twice the label's height so that the pointer does not cover it; z is kept, so the
    // label stays at its own depth.
    m_textInteract->transform()->set_position({x, P.y + 2 * lh, z});
}

// ---------------------------------------------------------------- copy and paste

void kplGui3dTunerWeekController::copy_Clicked() {
    // The highlight lasts while the question is open; on_copy_messagebox takes it off whatever the
    // answer. Nothing is copied before that.
    set_highlight(m_copy.get(), true);
    kplMessageBoxOnButtonCallback answer;
    answer += [this](std::uint8_t id) { on_copy_messagebox(id); };
    kplGui3dSystem::ShowMessageBox("Copy Setting ?", false, 5, "OK", "", "Cancel", answer);
}

// Id 0 makes this widget the source and id 2 drops the source, even one set earlier from another
// widget. Any other id leaves it alone.
void kplGui3dTunerWeekController::on_copy_messagebox(std::uint8_t id) {
    if (id == 0)
        s_sourceCopy = this;
    else if (id == 2)
        s_sourceCopy = nullptr;
    kplGui3dSystem::HideMessageBox(false);
    set_highlight(m_copy.get(), false);
}

void kplGui3dTunerWeekController::paste_Clicked() {
    // without a copy there is nothing to ask, and the button stays as it is
    kplGui3dTunerWeekController* source = s_sourceCopy;
    if (!source) return;
    set_highlight(m_paste.get(), true);
    std::string name;
    // The question names the object the source sits under, or the source's own item where it has
    // no parent.
    if (kplIGui3dItem* item = source->item(); item && item->transform()) {
        engine::Transform* parent = item->transform()->parent();
        name = parent ? parent->sceneObject().name() : item->name();
    }
    kplMessageBoxOnButtonCallback answer;
    answer += [this](std::uint8_t id) { on_paste_messagebox(id); };
    kplGui3dSystem::ShowMessageBox("Paste Setting from " + name + " ?", false, 5, "OK", "", "Cancel", answer);
}

void kplGui3dTunerWeekController::on_paste_messagebox(std::uint8_t id) {
    // the source is read now, so a source destroyed since the question gives nothing
    if (id == 0)
        if (kplGui3dTunerWeekController* source = s_sourceCopy; source && source != this) {
            // Takes all 168 values, but not the source's mode, bounds or suffix. Pasting a widget
            // onto itself is skipped. Outside the edit mode, SelectDay then loads the current day
            // from the new week into the sliders.
            m_weekHours = source->m_weekHours;
            SelectDay(m_currentDay);
        }
    // Closes the box and clears the highlight for every answer, also when nothing was pasted.
    kplGui3dSystem::HideMessageBox(false);
    set_highlight(m_paste.get(), false);
}
