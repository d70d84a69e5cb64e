#pragma once
// kplGui3dTimeParts: what the time controls share: today and the day bits of the days
// mask, the time text with its edited digit highlighted, the digit entry of the time
// picker and the event editor, and the placing and looks of their inner widgets.
#include "platform/DateTime.h"
#include "toolkit/core/kplIGui3dButtonProController.h"

#include <cstdint>
#include <string>

namespace engine {
class SceneObject;
} // namespace engine

class kplIGui3dItem;

class kplGui3dTimeParts {
public:
    kplGui3dTimeParts() = delete;

    // ---- dates
    // The local date and time now, read from the default clock (platform::DefaultClock).
    static platform::DateTime Now();
    // The days-mask bit of a day of the week numbered Sunday 0 to Saturday 6:
    // 1 << ((day + 6) mod 7), Monday bit 0.
    static int DayBit(int dayOfWeek);
    static int DayBit(const platform::DateTime& date) { return DayBit(date.DayOfWeek()); }

    // ---- time text
    // Hours and minutes with two digits each around " : " ("07 : 05").
    static std::string PlainTime(int hours, int minutes);
    // The same with digit `position` (1 and 2 the hours', 3 and 4 the minutes') wrapped
    // in "<color=" + color + ">" ... "</color>".
    static std::string HighlightedTime(int hours, int minutes, int position, const std::string& color);
    // "#" and the skin's alert colour as a text on the page (kplGui3dPanelParts::
    // AlertTextColor) as RRGGBBAA; "#FFFFFFFF" without a skin.
    static std::string EditColor();

    // The limits of digit entry: the largest hours, the largest first hour digit and the
    // largest second hour digit after a first digit 2.
    struct DigitRules {
        int hoursMax = 23;
        int firstHourDigitMax = 2;
        int secondHourDigitMaxAfterTwo = 3;
    };
    // Types `digit` at `position` (1 to 4): false, changing nothing, when the digit is
    // refused there; else hours or minutes take it (hours at most hoursMax) and the
    // position moves on (after 4 back to 1).
    static bool EnterDigit(int digit, int& position, std::uint8_t& hours, std::uint8_t& minutes,
                           const DigitRules& rules);

    // ---- inner widgets
    // Names an inner widget's item `name` and puts it under `parent` at local (0, 0, z)
    // on the parent's layer.
    static void Adopt(kplIGui3dItem& item, engine::SceneObject& parent, const std::string& name, float z);
    // A title-bar button shown as the icon `icon` of the skin's icon atlas: active, no
    // toggle, an empty label, the icon's cell as texture size and offset, a picture half
    // the button's size.
    static void ShowIcon(kplIGui3dButtonProController& button, const char* icon);
    // The look of a title-bar arrow: tavDefaultIconColor, the icons atlas at rest and
    // the iconsSelected atlas while pressed, its label at half textColor on LongDown.
    static void ArrowLook(kplIGui3dButtonProController* button, kplGui3dButtonProControllerEGfxState state);
    // The look of the buttons of the weekly timer panel's and the year timer calendar's
    // title bars: backgroundSelectedColor on the icons atlas (iconsSelected while
    // pressed), half backgroundColor and textColor on LongDown, backgroundDisabledColor
    // when disabled.
    static void TitleBarLook(kplIGui3dButtonProController* button, kplGui3dButtonProControllerEGfxState state);
    // The same for a delete button, whose icon turns alertColor while pressed.
    static void DeleteLook(kplIGui3dButtonProController* button, kplGui3dButtonProControllerEGfxState state);
};
