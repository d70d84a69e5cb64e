// The shared overlays of kpl::Stage::Gui::System.
#include "toolkit/core/System.h"

#include "core/Console.h"
#include "platform/Culture.h"
#include "toolkit/core/kplGui3dMeshText.h"

#include <algorithm>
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

std::array<std::string, 7> System::GetShortDays() { return GetShortDays(kplGui3dMeshText::locale()); }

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

System::DropDownGeometry System::ComputeDropDownGeometry(const engine::Vector3& scale, const engine::Vector3& size,
                                                         const engine::Vector3& position, int countItems,
                                                         float maxTextLength, float iconWidth, float viewDeltaY)
{
    DropDownGeometry g;
    g.rowHeight = scale.y * size.y;
    const float H = g.rowHeight * static_cast<float>(countItems);
    if (!(H > 0)) return g;
    g.opens = true;
    g.position = {position.x, position.y - g.rowHeight, fields()._dropdownDepth};
    g.size = {scale.x * size.x, std::min(H, g.position.y + 1), 0};
    const float w = maxTextLength + iconWidth + 0.01f;
    if (w > g.size.x) g.size.x = scale.x * w;
    if (g.position.y < -0.3f) {
        const float room = 0.5f * viewDeltaY - position.y;
        g.size.y = std::min(H, room);
        g.position.y = position.y + g.size.y;
        g.upwards = true;
    }
    return g;
}

} // namespace kpl::Stage::Gui
