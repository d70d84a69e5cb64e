/*
 * Turns hours and minutes into display text, typed digits into hours and minutes, and button
 * states into colours and textures. The functions keep no state of their own: EnterDigit changes
 * the position, hours and minutes its caller passes by reference, and HighlightedTime renders
 * those same values, so a caller types first and draws afterwards. The looks read the skin on each
 * call and do nothing without a skin or a mesh. ArrowLook and DeleteLook share IconLook, while
 * TitleBarLook has its own colours.
 */
#include "toolkit/time/kplGui3dTimeParts.h"

#include "engine/Color32.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "platform/Clock.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplMathUtility.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <algorithm>

using EGfxState = kplGui3dButtonProControllerEGfxState;

platform::DateTime kplGui3dTimeParts::Now() { return platform::DateTime::Now(platform::DefaultClock()); }

// Adding 6 before the modulo turns the Sunday-first number into a Monday-first bit index: Sunday 0
// gives 6 and mask 64, Monday 1 gives 7 mod 7 = 0 and mask 1, Saturday 6 gives 5 and mask 32.
int kplGui3dTimeParts::DayBit(int dayOfWeek) { return 1 << ((dayOfWeek + 6) % 7); }

namespace {

// Keeps only the last decimal digit, so callers divide by 10 for the tens: 17 / 10 gives '1' and
// 17 gives '7'. The value must not be negative, or the result is not a digit character.
char Digit(int value) { return static_cast<char>('0' + value % 10); }

} // namespace

std::string kplGui3dTimeParts::PlainTime(int hours, int minutes) {
    return {Digit(hours / 10), Digit(hours), ' ', ':', ' ', Digit(minutes / 10), Digit(minutes)};
}

std::string kplGui3dTimeParts::HighlightedTime(int hours, int minutes, int position, const std::string& color) {
    // The array index counts from 0 and position from 1, hence i + 1 below. With 17 hours, 5
    // minutes and position 3 the result is "17 : ", the tagged 0, then 5. A position outside 1 to
    // 4 tags nothing and gives the plain text.
    const char digits[4] = {Digit(hours / 10), Digit(hours), Digit(minutes / 10), Digit(minutes)};
    std::string out;
    for (int i = 0; i < 4; ++i) {
        if (i == 2) out += " : ";
        if (i + 1 == position) {
            out += "<color=" + color + ">";
            out += digits[i];
            out += "</color>";
        } else {
            out += digits[i];
        }
    }
    return out;
}

std::string kplGui3dTimeParts::EditColor() {
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    // The fallback is opaque white, so the result is a usable colour for the tag even when no skin
    // is set.
    if (!skin) return "#FFFFFFFF";
    return "#" + kplMathUtility::ColorToHex(engine::Color32(kplGui3dPanelParts::AlertTextColor(*skin)));
}

bool kplGui3dTimeParts::EnterDigit(int d, int& position, std::uint8_t& hours, std::uint8_t& minutes,
                                   const DigitRules& rules) {
    if (d < 0 || d > 9) return false;
    // The digits are split before anything is written, because each case replaces one digit and
    // keeps its neighbour.
    const int h1 = hours / 10, h2 = hours % 10, m1 = minutes / 10, m2 = minutes % 10;
    switch (position) {
    case 1:
        if (d > rules.firstHourDigitMax) return false;
        // The old second digit stays, so the sum can pass the limit and is clamped: typing 2 over
        // 17 gives 27, stored as 23 with hoursMax 23. Typing 1 over 23 gives 13.
        hours = static_cast<std::uint8_t>(std::min(rules.hoursMax, d * 10 + h2));
        position = 2;
        return true;
    case 2:
        // The tighter limit applies only after a first digit of 2. With the default rules, 5 is
        // refused at 20 hours but turns 10 into 15.
        if (h1 == 2 && d > rules.secondHourDigitMaxAfterTwo) return false;
        hours = static_cast<std::uint8_t>(std::min(rules.hoursMax, h1 * 10 + d));
        position = 3;
        return true;
    case 3:
        // A tens digit up to 5 keeps minutes at 59 or less as long as they started in range, so
        // the minutes need no clamp.
        if (d > 5) return false;
        minutes = static_cast<std::uint8_t>(d * 10 + m2);
        position = 4;
        return true;
    case 4:
        minutes = static_cast<std::uint8_t>(m1 * 10 + d);
        position = 1;
        return true;
    default: return false;
    }
}

void kplGui3dTimeParts::Adopt(kplIGui3dItem& item, engine::SceneObject& parent, const std::string& name, float z) {
    item.set_name(name);
    engine::Transform* t = item.transform();
    t->SetParent(&parent.transform(), false);
    // Set after the parenting, since the position is meant relative to the new parent; callers in
    // the time controls pass a small negative z for their inner parts.
    t->set_localPosition({0, 0, z});
    item.set_layer(parent.layer());
}

void kplGui3dTimeParts::ShowIcon(kplIGui3dButtonProController& button, const char* icon) {
    kplIGui3dItem* item = button.item();
    if (!item) return;
    item->set_isActive(true);
    button.set_toggle(false);
    button.set_label("");
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dMesh* mesh = item->mesh()) {
        // Without an icon atlas the mesh keeps its texture and only the scale below is applied.
        if (skin && skin->icons()) {
            // The atlas cell packs two pairs: x and y are the texture size, z and w the texture
            // offset.
            const engine::Vector4 cell = skin->icons()->Get(icon);
            mesh->set_texture(skin->icons()->texture());
            mesh->set_textureSize({cell.x, cell.y});
            mesh->set_textureOffset({cell.z, cell.w});
        }
        mesh->set_scale({0.5f, 0.5f, 0});
        mesh->Update();
    }
}

namespace {

// Common body of ArrowLook and DeleteLook; alertWhilePressed changes only the colour of the
// Selected state. A null button, item or mesh ends the call early, so the looks can be attached to
// buttons that have no picture.
void IconLook(kplIGui3dButtonProController* button, EGfxState state, bool alertWhilePressed) {
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    kplIGui3dItem* item = button ? button->item() : nullptr;
    kplIGui3dMesh* mesh = item ? item->mesh() : nullptr;
    if (!skin || !mesh) return;
    switch (state) {
    case EGfxState::Selected:
        mesh->set_color(alertWhilePressed ? skin->alertColor() : skin->tavDefaultIconColor());
        // The texture is swapped while the cell's size and offset stay as ShowIcon set them, so
        // both atlases have to place an icon in the same cell.
        if (skin->iconsSelected()) mesh->set_texture(skin->iconsSelected()->texture());
        break;
    case EGfxState::NotSelected:
    case EGfxState::Disable:
        mesh->set_color(skin->tavDefaultIconColor());
        if (skin->icons()) mesh->set_texture(skin->icons()->texture());
        break;
    case EGfxState::LongDown:
        mesh->set_color(skin->tavDefaultIconColor());
        if (kplIGui3dMeshText* label = button->text()) {
            label->set_color(kplGui3dPanelParts::HeldTextColor(*skin));
            label->Update();
        }
        break;
    default: return; // not a look
    }
}

} // namespace

void kplGui3dTimeParts::ArrowLook(kplIGui3dButtonProController* button, EGfxState state) {
    IconLook(button, state, false);
}

void kplGui3dTimeParts::DeleteLook(kplIGui3dButtonProController* button, EGfxState state) {
    IconLook(button, state, true);
}

void kplGui3dTimeParts::TitleBarLook(kplIGui3dButtonProController* button, EGfxState state) {
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    kplIGui3dItem* item = button ? button->item() : nullptr;
    kplIGui3dMesh* mesh = item ? item->mesh() : nullptr;
    if (!skin || !mesh) return;
    switch (state) {
    case EGfxState::Selected:
        mesh->set_color(skin->backgroundSelectedColor());
        if (skin->iconsSelected()) mesh->set_texture(skin->iconsSelected()->texture());
        break;
    case EGfxState::NotSelected:
        mesh->set_color(skin->backgroundSelectedColor());
        if (skin->icons()) mesh->set_texture(skin->icons()->texture());
        break;
    case EGfxState::LongDown:
        // The held state darkens the colour and leaves the texture alone, so the button keeps the
        // atlas of the state before it.
        mesh->set_color(skin->backgroundColor() * 0.5f);
        if (kplIGui3dMeshText* label = button->text()) {
            label->set_color(kplGui3dPanelParts::HeldTextColor(*skin));
            label->Update();
        }
        break;
    case EGfxState::Disable:
        mesh->set_color(skin->backgroundDisabledColor());
        if (skin->icons()) mesh->set_texture(skin->icons()->texture());
        break;
    default: return; // not a look
    }
    mesh->Update();
}
