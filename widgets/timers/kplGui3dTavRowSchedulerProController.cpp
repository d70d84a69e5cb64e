#include "widgets/timers/kplGui3dTavRowSchedulerProController.h"

#include "core/Console.h"
#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "platform/Culture.h"
#include "platform/StringCompare.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/charts/kplGui3dMeshChart.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/time/kplGui3dTimeParts.h"
#include "widgets/events/kplIGui3dTavDateTimePickerProController.h"
#include "widgets/timers/kplGui3dTavPeriodParts.h"

#include <algorithm>
#include <cmath>
#include <exception>

using engine::Vector3;
using EFont = kplIGui3dAppUtility::EFontSize;
using platform::DateTime;

namespace {

constexpr float kPartDepth = -0.001f;

using Parts = kplGui3dTavPeriodParts;

void SetLocal(kplIGui3dItem* item, const Vector3& p) {
    if (item && item->transform()) item->transform()->set_localPosition(p);
}

void PlaceText(kplIGui3dTextProController* field, const Vector3& size, const Vector3& at, float fontFactor,
               const Vector3& offset) {
    kplIGui3dItem* item = field ? field->item() : nullptr;
    if (!item) return;
    item->set_size(size);
    SetLocal(item, at);
    if (kplIGui3dMeshText* t = field->text()) {
        t->set_fontSize(vnUtility::CalculateFontSize({size.x, size.y}, EFont::large, fontFactor));
        t->set_offset(offset);
    }
    field->Update();
}

// The two date texts at the large font of their fields, smaller where a field is too
// narrow for its text, so that date and time show whole; both at the same size.
void FitDates(kplIGui3dTextProController* start, kplIGui3dTextProController* end) {
    float font = 0;
    bool first = true;
    for (kplIGui3dTextProController* field : {start, end}) {
        kplIGui3dItem* item = field ? field->item() : nullptr;
        kplIGui3dMeshText* t = field ? field->text() : nullptr;
        if (!item || !t) continue;
        const Vector3 size = item->size();
        if (size.x <= 0 || size.y <= 0) continue;
        kplGui3dPanelParts::FitLabel(*t, vnUtility::CalculateFontSize({size.x, size.y}, EFont::large, 1),
                                     size.x - std::fabs(t->offset().x));
        font = first ? t->fontSize() : std::min(font, t->fontSize());
        first = false;
    }
    if (first) return;
    for (kplIGui3dTextProController* field : {start, end})
        if (kplIGui3dMeshText* t = field ? field->text() : nullptr; t && t->fontSize() != font) {
            t->set_fontSize(font);
            t->Update();
        }
}

} // namespace

kplGui3dTavRowSchedulerProController::kplGui3dTavRowSchedulerProController() = default;
kplGui3dTavRowSchedulerProController::~kplGui3dTavRowSchedulerProController() = default;

std::string kplGui3dTavRowSchedulerProController::DateText(const DateTime& value) { return Parts::DateText(value); }

std::array<std::string, 7> kplGui3dTavRowSchedulerProController::DayLetters() {
    const std::array<std::string, 7> sundayFirst = kpl::Stage::Gui::System::GetShortDays();
    const platform::Culture& culture = platform::Culture::GetOr(kplGui3dMeshText::localeName());
    std::array<std::string, 7> letters;
    for (int i = 0; i < 7; ++i)
        letters[static_cast<std::size_t>(i)] = platform::ToUpper(sundayFirst[(i + 1) % 7], culture);
    return letters;
}

std::string kplGui3dTavRowSchedulerProController::DaysText(const std::array<std::string, 7>& letters, int mask,
                                                           const std::string& setColor) {
    std::string text;
    for (int i = 0; i < 7; ++i) {
        const std::string& letter = letters[static_cast<std::size_t>(i)];
        if (mask & (1 << i))
            text += "<color=" + setColor + ">" + letter + "</color> ";
        else
            text += letter + " ";
    }
    return text;
}

void kplGui3dTavRowSchedulerProController::onAwake(engine::Component* behaviour) {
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
    m_baseDepth = kPartDepth;

    m_parts.Awake(
        *obj, m_baseDepth + kPartDepth, [this](bool isStart) { open_date_time_picker(isStart); },
        [this] { raise(m_onDeleteCallback); });
    m_optionButton = Parts::Button(*obj, "_optionButton", nullptr, {0, 0, 0, 0});
    if (kplIGui3dButtonProController* option = m_optionButton.get())
        m_connections.push_back(option->onClickedCallback().Connect(
            [this](kplIGui3dButtonProController*) { raise(m_onOptionButtonCallback); }));
    m_dailyIntervalButton =
        Parts::Button(*obj, "_dailyIntervalButton", skin ? skin->tavBackgroundTexture() : nullptr, {0, 0, 0, 0});
    if (kplIGui3dButtonProController* daily = m_dailyIntervalButton.get()) {
        // the toggle flips its selected flag before it reports the click
        daily->set_toggle(true);
        m_connections.push_back(daily->onClickedCallback().Connect([this](kplIGui3dButtonProController*) {
            show_daily_interval();
            raise(m_onDailyIntervalValueChangeCallback);
        }));
        show_daily_interval();
    }

    m_textDays = Parts::Field(*obj, "_textDays", engine::TextAnchor::MiddleCenter);
    if (kplIGui3dTextProController* days = m_textDays.get()) {
        if (skin) days->set_textColor(skin->textDisabledColor());
        if (kplIGui3dMeshText* t = days->text()) {
            if (skin) t->set_color(skin->textDisabledColor());
            t->set_lineSpacing(0.8f);
            t->set_richText(true);
            // the seven letters are drawn whole, never cut
            t->set_overflow(true);
        }
        // the letters take no taps: a tap there reaches the daily-interval area only
        if (kplIGui3dItem* item = days->item()) item->set_isInteractive(false);
    }
    m_daysNames = DayLetters();

    m_zHeight = m_baseDepth + kPartDepth;
    Parts::ShowText(m_parts.startText(), DateText(m_start));
    Parts::ShowText(m_parts.endText(), DateText(m_end));
    update_gfx_days(m_currentDaysMask);
}

void kplGui3dTavRowSchedulerProController::onDestroy() {
    // the picker is an object of its own: it goes with the row
    m_parts.Destroy();
    m_connections.clear();
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
    m_textItem.reset();
    m_baseItem.reset();
}

kplIGui3dItem* kplGui3dTavRowSchedulerProController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dTavRowSchedulerProController::text() const { return m_textItem.get(); }
float kplGui3dTavRowSchedulerProController::zHeight() const { return m_baseDepth + m_zHeight; }

void kplGui3dTavRowSchedulerProController::Update() { update_presentation(); }

void kplGui3dTavRowSchedulerProController::raise(kplGui3dTavRowSchedulerProEvent& callback) {
    if (!callback.Empty()) callback(this);
}

std::vector<kplIGui3dBaseController*> kplGui3dTavRowSchedulerProController::parts() const {
    return {m_textDays.get(), m_optionButton.get(), m_dailyIntervalButton.get()};
}

// ---- values

void kplGui3dTavRowSchedulerProController::set_startDateTime(DateTime value) {
    m_start = value;
    Parts::ShowText(m_parts.startText(), DateText(m_start));
    FitDates(m_parts.startText(), m_parts.endText());
}

void kplGui3dTavRowSchedulerProController::set_endDateTime(DateTime value) {
    m_end = value;
    Parts::ShowText(m_parts.endText(), DateText(m_end));
    FitDates(m_parts.startText(), m_parts.endText());
}

void kplGui3dTavRowSchedulerProController::update_gfx_days(int maskDays) {
    m_currentDaysMask = maskDays;
    Parts::ShowText(m_textDays.get(), DaysText(m_daysNames, maskDays, m_editRichTextColor));
}

void kplGui3dTavRowSchedulerProController::SetOptionIcon(std::shared_ptr<const IconModel> icon) {
    kplIGui3dButtonProController* option = m_optionButton.get();
    kplIGui3dMesh* mesh = icon && option && option->item() ? option->item()->mesh() : nullptr;
    if (!mesh) return;
    mesh->set_texture(icon->Icon());
    mesh->set_textureSize({icon->IconTextureSize().x, icon->IconTextureSize().y});
    mesh->set_textureOffset({icon->IconTextureOffset().x, icon->IconTextureOffset().y});
    mesh->set_color(engine::Color(icon->IconTextureColor()));
    mesh->Update();
}

bool kplGui3dTavRowSchedulerProController::isDailyInterval() const {
    kplIGui3dButtonProController* daily = m_dailyIntervalButton.get();
    return daily && daily->selected();
}

void kplGui3dTavRowSchedulerProController::set_isDailyInterval(bool value) {
    if (kplIGui3dButtonProController* daily = m_dailyIntervalButton.get()) daily->set_selected(value);
    show_daily_interval();
}

void kplGui3dTavRowSchedulerProController::show_daily_interval() {
    // the toggle keeps its look in every state of its own; its picture tells the flag:
    // the repeat sign in the set days' white when on, in the clear days' colour when off
    kplIGui3dButtonProController* daily = m_dailyIntervalButton.get();
    kplIGui3dMesh* mesh = daily && daily->item() ? daily->item()->mesh() : nullptr;
    if (!mesh) return;
    const IconModel icon = IconModel::RepeatIcon();
    if (!icon.Icon()) return;
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    mesh->set_texture(icon.Icon());
    mesh->set_textureSize({icon.IconTextureSize().x, icon.IconTextureSize().y});
    mesh->set_textureOffset({icon.IconTextureOffset().x, icon.IconTextureOffset().y});
    mesh->set_color(daily->selected() || !skin ? engine::Color::white() : skin->textDisabledColor());
    mesh->Update();
}

// ---- layout

void kplGui3dTavRowSchedulerProController::update_presentation() {
    if (!m_baseItem) return;
    const Vector3 size = m_baseItem->size();
    const float W = size.x, H = size.y, R = vnUtility::CalculateHeightRow(0);
    if (kplIGui3dMesh* mesh = m_baseItem->mesh()) {
        mesh->set_textureSize({1, R > 0 ? H / R : 1});
        mesh->Update();
    }
    if (m_textItem) {
        m_textItem->set_containerSize(size);
        m_textItem->Update();
    }
    const float s = W > H ? 0.5f * H : 0.5f * W;
    const float deleteX = W - s;
    Parts::PlaceSquare(m_parts.deleteButton(), s, {deleteX, -(H - s), kPartDepth});
    Parts::PlaceSquare(m_optionButton.get(), s, {deleteX, -(H - s) + s, kPartDepth});
    const Vector3 daysSize{2 * s, s, 0};
    const float daysX = deleteX - daysSize.x;
    PlaceText(m_textDays.get(), daysSize, {daysX, 0, kPartDepth}, 0.8f, {});
    // centred under the day letters
    Parts::PlaceSquare(m_dailyIntervalButton.get(), s, {deleteX - 0.5f * daysSize.x - 0.5f * s, -s, kPartDepth});
    Parts::PlaceSquare(m_parts.startButton(), s, {0, -(0.5f * H - s), kPartDepth});
    const Vector3 textSize{std::max(0.0f, W - s - daysSize.x - s), 0.5f * H, 0};
    const Vector3 offset{0.125f * H, 0, 0};
    PlaceText(m_parts.startText(), textSize, {s, 0, kPartDepth}, 1, offset);
    Parts::PlaceSquare(m_parts.endButton(), s, {0, -0.5f * H, kPartDepth});
    PlaceText(m_parts.endText(), textSize, {s, -0.5f * H, kPartDepth}, 1, offset);
    FitDates(m_parts.startText(), m_parts.endText());
    m_parts.DrawLines(
        {Vector3{s, -0.5f * H, 0}, Vector3{s + textSize.x, -0.5f * H, 0}, Vector3{0, -H, 0}, Vector3{W, -H, 0}});
    m_parts.PlacePicker();
}

void kplGui3dTavRowSchedulerProController::move_to_layer(int layer) {
    for (kplIGui3dBaseController* part : parts())
        if (part) kplGui3dPanelParts::MoveToLayer(part->item(), layer);
    m_parts.MoveToLayer(layer);
}

void kplGui3dTavRowSchedulerProController::set_transparency(float t) {
    for (kplIGui3dBaseController* part : parts())
        if (part && part->item()) part->item()->set_transparency(t);
    m_parts.SetTransparency(t);
}

// ---- the date-time picker

void kplGui3dTavRowSchedulerProController::open_date_time_picker(bool isStart) {
    m_parts.OpenPicker(
        isStart, isStart ? m_start : m_end, m_baseItem ? m_baseItem->layer() : 0,
        [this](kplIGui3dTavDateTimePickerProController& picker) {
            picker.set_isDaysSelectorEnabled(true);
            picker.set_daysMask(m_currentDaysMask);
        },
        [this] { on_picker_ok(); });
    update_presentation();
}

void kplGui3dTavRowSchedulerProController::on_picker_ok() {
    kplIGui3dTavDateTimePickerProController* picker = m_parts.picker();
    if (!picker) return;
    if (const std::optional<DateTime> t = m_parts.Picked(m_start, m_end))
        m_parts.pickerEditsStart() ? set_startDateTime(*t) : set_endDateTime(*t);
    update_gfx_days(picker->daysMask());
    // the owner copies start, end and mask; the picker is still there during the call
    raise(m_onDateTimeValueChangeCallback);
    m_parts.ClosePicker();
}
