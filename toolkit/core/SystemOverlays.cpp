// The shared overlays of kpl::Stage::Gui::System.
#include "toolkit/core/System.h"

#include "core/Console.h"
#include "platform/Culture.h"

#include <exception>

namespace kpl::Stage::Gui {

namespace {

// The first code point of a UTF-8 text (the whole text when it is malformed short).
std::string FirstCharacter(const std::string& s)
{
    if (s.empty()) return s;
    const auto lead = static_cast<unsigned char>(s[0]);
    const std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    return s.substr(0, std::min(n, s.size()));
}

} // namespace

std::array<std::string, 7> System::GetShortDays() { return GetShortDays(platform::Culture::Current().name()); }

std::array<std::string, 7> System::GetShortDays(std::string_view locale)
{
    std::array<std::string, 7> days;
    try {
        for (std::string_view zh : {"zh-HK", "zh-MO", "zh-CN", "zh-CHT", "zh-CHS", "zh-SG", "zh-TW"})
            if (locale == zh) return {"日", "一", "二", "三", "四", "五", "六"};
        if (locale == "he-IL") return {"א", "ב", "ג", "ד", "ה", "ו", "ש"};
        const platform::Culture* culture = locale.empty() ? nullptr : platform::Culture::Get(locale);
        if (!culture) culture = &platform::Culture::GetOr("en-US");
        for (std::size_t i = 0; i < days.size(); ++i) days[i] = FirstCharacter(culture->dayNames[i]);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("ERROR -->: ") + e.what());
    }
    return days;
}

} // namespace kpl::Stage::Gui
