// One-letter week-day names of the GUI system, Sunday first.
#include "platform/Culture.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dMeshText.h"

#include <gtest/gtest.h>

using kpl::Stage::Gui::System;
using Days = std::array<std::string, 7>;

TEST(ShortDaysTest, FixedFormsAndCultureNames) {
    struct Case {
        const char* locale;
        Days days;
    } cases[] = {
        {"en-US", {"S", "M", "T", "W", "T", "F", "S"}},
        {"zh-CN", {"日", "一", "二", "三", "四", "五", "六"}},
        {"zh-TW", {"日", "一", "二", "三", "四", "五", "六"}},
        {"he-IL", {"א", "ב", "ג", "ד", "ה", "ו", "ש"}},
        {"de-DE", {"S", "M", "D", "M", "D", "F", "S"}},
        {"ru-RU", {"в", "п", "в", "с", "ч", "п", "с"}},      // a first letter of two bytes
        {"xx-NOWHERE", {"S", "M", "T", "W", "T", "F", "S"}}, // unknown: en-US
        {"", {"S", "M", "T", "W", "T", "F", "S"}},
    };
    for (const auto& c : cases) EXPECT_EQ(System::GetShortDays(c.locale), c.days) << c.locale;

    // without an argument the labels' locale names it (reading it sets the thread's
    // culture: keep the test's own)
    platform::CultureScope keep(platform::Culture::Current());
    const std::string before = kplGui3dMeshText::locale();
    kplGui3dMeshText::set_locale("it-IT");
    EXPECT_EQ(System::GetShortDays(), (Days{"d", "l", "m", "m", "g", "v", "s"}));
    kplGui3dMeshText::set_locale("zh-CN");
    EXPECT_EQ(System::GetShortDays()[1], "一");
    kplGui3dMeshText::set_locale(before);
}
