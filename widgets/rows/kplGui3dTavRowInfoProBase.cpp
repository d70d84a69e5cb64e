/*
 * Supplies what the info rows share: the owned base row, hidden, disabled and blink state, the
 * edit icon, and the split of a row's width between label and value. A derived row fills in
 * update_presentation, blink_value_element and apply_part_transparency, which are called from
 * here. In a row layout shared_value_width comes first and may shrink the value,
 * place_value_under_label then tests the result, and limit_label follows only if the value stayed
 * beside the label. Blinking runs as a routine on the engine component, so it needs m_behaviour.
 */
#include "widgets/rows/kplGui3dTavRowInfoProBase.h"

#include "widgets/rows/kplGui3dTemplateText.h"

#include "engine/Color.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "services/vnUtility.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/rows/kplGui3dTavRowProController.h"

#include <algorithm>
#include <cmath>
#include <string>

using engine::Vector3;

kplGui3dTavRowInfoProBase::kplGui3dTavRowInfoProBase() : m_baseItem(std::make_unique<kplGui3dTavRowProController>()) {}

kplGui3dTavRowInfoProBase::~kplGui3dTavRowInfoProBase() = default;

// Moves a disabled row's transparency towards 1: with t 0 and a factor of 0.4 the result is 1 - 1
// * 0.4 = 0.6. Without a skin the factor is 0, which gives 1, fully transparent.
float kplGui3dTavRowInfoProBase::part_transparency(float t) const {
    if (!m_isDisable) return t;
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    const float factor = skin ? skin->disableFactor() : 0.0f;
    return 1 - (1 - t) * factor;
}

// ---- hidden, disabled, blinking

void kplGui3dTavRowInfoProBase::set_hide(bool hide) {
    if (hide == m_isHide) return;
    m_isHide = hide;
    m_baseItem->set_IsHide(hide);
    update_presentation();
}

void kplGui3dTavRowInfoProBase::set_disable(bool disable) {
    if (disable == m_isDisable) return;
    m_isDisable = disable;
    m_baseItem->set_IsDisable(disable);
    update_presentation();
}

void kplGui3dTavRowInfoProBase::set_blinking(bool blinking) {
    m_isBlinking = blinking;
    co_Manager();
}

// Asked anew on each turn of the blink, so after a change of visual style the blink moves to the
// other element without a restart.
kplIGui3dItem* kplGui3dTavRowInfoProBase::blink_element() const {
    kplIGui3dItem* row = m_baseItem->item();
    if (row && row->eVisualStyle() == kplGui3dItemEVisualStyle::RowStyle) return blink_value_element();
    return row;
}

void kplGui3dTavRowInfoProBase::stop_blink() {
    // Ends every routine on the component, so a routine of another kind started there would stop
    // too.
    if (engine::Component* behaviour = m_behaviour.get()) behaviour->StopAllRoutines();
}

void kplGui3dTavRowInfoProBase::co_Manager() {
    engine::Component* behaviour = m_behaviour.get();
    kplIGui3dItem* row = m_baseItem->item();
    stop_blink();
    if (!m_isBlinking || m_isDisable || m_isHide) {
        // The routine may have been stopped in its transparent half, so the row is made opaque
        // again before the parts derive their transparency from it.
        if (row) row->set_transparency(0);
        apply_part_transparency();
        return;
    }
    // An inactive row starts nothing here; onComponentEnabled starts the blink once the component
    // is enabled.
    if (behaviour && row && row->isActiveInHierarchy()) behaviour->StartRoutine(kBlinkRoutine, coBlink());
}

void kplGui3dTavRowInfoProBase::onComponentEnabled() {
    engine::Component* behaviour = m_behaviour.get();
    stop_blink();
    if (behaviour && m_isBlinking && !m_isDisable && !m_isHide) behaviour->StartRoutine(kBlinkRoutine, coBlink());
}

const platform::IClock& kplGui3dTavRowInfoProBase::blink_clock() const {
    const engine::Component* behaviour = m_behaviour.get();
    return behaviour && behaviour->sceneObject() ? behaviour->sceneObject()->world().clock() : platform::DefaultClock();
}

engine::Routine kplGui3dTavRowInfoProBase::coBlink() {
    using platform::DateTime;
    for (;;) {
        // the local time on the world's clock, so every blinking row changes together
        const std::int64_t now = DateTime::Now(blink_clock()).Ticks();
        // The next full second, always later than now: at 12.3 s it is 13, an odd second, and the
        // element shows; at exactly 13 s it is 14, even, and the element stays transparent until
        // then.
        const std::int64_t next = now - now % DateTime::TicksPerSecond + DateTime::TicksPerSecond;
        const bool evenNext = (next / DateTime::TicksPerSecond) % 2 == 0;
        if (kplIGui3dItem* element = blink_element()) element->set_transparency(evenNext ? 1.0f : 0.0f);
        co_await engine::WaitUntil{[this, next] { return DateTime::Now(blink_clock()).Ticks() >= next; }};
    }
}

// ---- the edit icon

kplControllerRef<kplIGui3dButtonProController>
kplGui3dTavRowInfoProBase::create_edit_icon(std::shared_ptr<engine::Texture2D> texture, engine::Vector4 cell) {
    kplIGui3dItem* row = m_baseItem->item();
    if (!row || !row->gameObject()) return nullptr;
    kplControllerRef<kplIGui3dButtonProController> icon =
        kplGui3dPanelParts::CreatePicture(*row->gameObject(), "_editIcon", 0);
    kplIGui3dButtonProController* button = icon.get();
    if (!button) return icon;
    kplIGui3dItem* item = button->item();
    item->set_isInteractive(true);
    if (kplIGui3dMesh* mesh = item->mesh()) {
        mesh->set_color(engine::Color::white());
        mesh->set_texture(std::move(texture));
        mesh->set_textureSize({cell.x, cell.y});
        mesh->set_textureOffset({cell.z, cell.w});
    }
    button->Update();
    // Inactive from the start; edit_icon_width counts an inactive icon as 0, so it takes no room
    // until the row activates it.
    item->set_isActive(false);
    return icon;
}

namespace {

// What a label needs, and a hair more, so that a label given just its width is not
// wrapped by the rounding of its room.
constexpr float kHair = 0.002f;

// Measures at the label's current font, so the base row has to be updated first, as
// shared_value_width does; a missing or empty label needs 0.
float LabelNeed(kplIGui3dMeshText* label) {
    const std::string name = label ? label->text() : std::string();
    return name.empty() ? 0.0f : label->MeasureText(name).x;
}

// The readable em in the text's own units: the least a value is shrunk to.
float ReadableEm(const kplIGui3dMeshText& text) {
    const engine::Transform* t = text.transform();
    const float sy = t ? std::fabs(t->lossyScale().y) : 1.0f;
    return vnUtility::ReadableFontSize(sy);
}

} // namespace

float kplGui3dTavRowInfoProBase::shared_value_width(kplIGui3dMeshText& value, const std::string& text, float inset,
                                                    float gap, float w) const {
    const float half = w * 0.5f;
    value.Update(); // measured in its font
    const float valueNeed = text.empty() ? 0.0f : value.MeasureText(text).x + inset;
    m_baseItem->Update();
    kplIGui3dMeshText* label = m_baseItem->text();
    const float labelStart = label ? label->offset().x : 0.0f;
    // With w 10, label start 0.5, a label 4 wide and gap 0.3, this leaves 10 - 0.5 - 4 - 0.3 -
    // 0.02 = 5.18. A value needing 7 may add half the gap: 5.33.
    float leftover = w - labelStart - LabelNeed(label) - gap - kHair * w;
    // half the gap gives way before either text is cut
    if (leftover < valueNeed) leftover = std::min(valueNeed, leftover + gap * 0.5f);
    // A value needing less than half the row gets at most half, one needing more gets at least
    // half: with w 10, a need of 3 and 5.18 left over gives 5, and a need of 7 with 5.33 gives
    // 5.33.
    const float width = std::max(0.0f, std::clamp(leftover, std::min(valueNeed, half), std::max(valueNeed, half)));
    if (valueNeed > width && width > inset) {
        const float smallest = ReadableEm(value);
        const float font = value.fontSize();
        // The inset does not scale with the font, so it is taken off both widths: inset 0.1, need
        // 7 and width 5.33 give 5.23 / 6.9, about 0.76 of the font.
        const float fitted = font * (width - inset) / (valueNeed - inset) * (1 - kHair);
        if (fitted < font) {
            // Stops at the readable size; a font that was already smaller than that is left as it
            // was, not raised.
            value.set_fontSize(std::max(fitted, std::min(font, smallest)));
            value.Update();
        }
    }
    return width;
}

void kplGui3dTavRowInfoProBase::limit_label(float valueWidth, float gap, float w) const {
    kplIGui3dMeshText* label = m_baseItem->text();
    const float labelStart = label ? label->offset().x : 0.0f;
    const float free = w - labelStart;
    float room = w - labelStart - valueWidth - gap;
    const float need = LabelNeed(label) + kHair * w;
    // Counterpart of the half gap in shared_value_width: in the example there, a value 5.33 wide
    // leaves 3.87, and half the gap brings that to the 4.02 the label needs.
    if (room < need) room = std::min(need, room + gap * 0.5f);
    // the label's share of the row (the base row gives the text that share of the width)
    m_baseItem->set_overflowScale({free > 0 && w > 0 ? std::clamp(room / w, 0.0f, 1.0f) : 1.0f, 1, 0});
}

bool kplGui3dTavRowInfoProBase::place_value_under_label(kplIGui3dItem& valueItem, kplIGui3dMeshText& value,
                                                        const std::string& text, float inset, float valueWidth,
                                                        float font, float w, float h) {
    kplIGui3dMeshText* label = m_baseItem->text();
    const bool under = label && !text.empty() && value.MeasureText(text).x + inset > valueWidth;
    if (!under) {
        // Runs once, when the value fits beside the label again; the flag keeps a label that was
        // not moved from being touched.
        if (m_valueUnderLabel) {
            m_valueUnderLabel = false;
            m_baseItem->set_ignoreTextOffset(false);
            if (label) label->set_offset({label->offset().x, 0, 0});
        }
        return false;
    }
    m_valueUnderLabel = true;
    const float labelStart = label->offset().x;
    m_baseItem->set_ignoreTextOffset(true);
    label->set_offset({labelStart, 0.2f * h, 0});
    m_baseItem->set_overflowScale({1, 1, 0});
    m_baseItem->Update();

    const float width = std::max(0.0f, w - labelStart);
    // Back to the full font, since the value now has the whole width after the label start and the
    // earlier shrink was for a narrower share.
    value.set_fontSize(font);
    value.Update();
    const float need = value.MeasureText(text).x + inset;
    if (need > width && width > inset) {
        const float smallest = ReadableEm(value);
        const float fitted = font * (width - inset) / (need - inset) * (1 - kHair);
        value.set_fontSize(std::max(fitted, std::min(font, smallest)));
        value.Update();
    }
    const engine::Vector3 size{width, 0.5f * h, 0};
    valueItem.set_size(size);
    valueItem.transform()->set_localPosition({w - size.x, -0.45f * h, -0.001f});
    return true;
}

float kplGui3dTavRowInfoProBase::edit_icon_width() const {
    const kplIGui3dButtonProController* icon = m_editIcon.get();
    return icon && icon->item()->isActive() ? icon->item()->size().x : 0.0f;
}

void kplGui3dTavRowInfoProBase::layout_edit_icon() const {
    kplIGui3dButtonProController* icon = m_editIcon.get();
    const kplIGui3dItem* row = m_baseItem->item();
    if (!icon || !row) return;
    const Vector3 rowSize = row->size();
    const engine::Vector2 c = vnUtility::CalculateComponentSize(rowSize.x, 1);
    const Vector3 size{c.x, c.y, 0};
    kplIGui3dItem* item = icon->item();
    item->set_size(size);
    item->transform()->set_localPosition({rowSize.x - size.x, -(rowSize.y - size.y) / 2, -0.01f});
    if (kplIGui3dMesh* mesh = item->mesh()) {
        mesh->set_scale(vnUtility::CalculateScale(size, 0.6f));
        mesh->Update();
    }
    icon->Update();
}

// Outside a template, scale factors below 1 count as 1, and a map size of 1536 gives half the font
// of 768. A map size or factor of zero or less takes the last branch, which also keeps the
// division defined.
void kplGui3dTavRowInfoProBase::apply_floor_plan_font(kplIGui3dMeshText& label, float textScaleFactor, float mapHSize,
                                                      bool isInMapTemplate, const engine::Vector3& tile) {
    if (isInMapTemplate) {
        label.set_isV2(false);
        label.set_fontSize(kplGui3dTemplateText::ValueFontSize(label, textScaleFactor, tile));
    } else if (mapHSize > 0 && textScaleFactor > 0) {
        // the map scales its tiles with the plan: a value the user reads there still
        // draws at least at the readable size on the screen
        const float font = std::max(textScaleFactor, 1.0f) * (kplGui3dSystem::fontSize() / 2.5f) / (mapHSize / 768);
        vnUtility::RaiseToReadable(label, label.text(), font, {0, 0});
    } else {
        label.set_fontSize(1);
    }
}
