#include "services/vnUtility.h"

#include "core/Console.h"
#include "engine/Resources.h"
#include "engine/TextAsset.h"

#include <array>
#include <exception>
#include <string_view>
#include <unordered_map>

namespace {

using Dictionary = std::unordered_map<std::string, std::string>;

// English, Chinese, Italian, in the order of vnUtility::kDictionaryPaths.
std::array<Dictionary, 3>& Dictionaries() {
    static std::array<Dictionary, 3> d;
    return d;
}

// Adds the entries of the resource to `table`: lines of exactly one comma, the first
// line of a key wins. A failure leaves the table as far as it got.
void LoadDictionary(Dictionary& table, const char* path) {
    try {
        const auto* asset = engine::Resources::Load<engine::TextAsset>(path);
        if (!asset) return;
        const std::string text = asset->text();
        std::string_view rest(text);
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            std::string_view line = rest.substr(0, end);
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            const std::size_t comma = line.find(',');
            if (line.empty() || comma == std::string_view::npos) continue;
            if (line.find(',', comma + 1) != std::string_view::npos) continue;
            table.try_emplace(std::string(line.substr(0, comma)), std::string(line.substr(comma + 1)));
        }
    } catch (const std::exception&) {}
}

} // namespace

void vnUtility::reset_dictionaries() {
    for (auto& table : Dictionaries()) table.clear();
}

std::string vnUtility::Translate(const std::string& text) {
    auto& tables = Dictionaries();
    for (std::size_t i = 0; i < tables.size(); ++i)
        if (tables[i].empty()) LoadDictionary(tables[i], kDictionaryPaths[i]);
    const std::string& language = Language();
    const Dictionary& table = language == "zh" ? tables[1] : language == "it" ? tables[2] : tables[0];
    const auto found = table.find(text);
    return found == table.end() ? text : found->second;
}

std::string vnUtility::ToStringWithCulture(const platform::DateTime& value, const std::string& culture,
                                           EDateTimeCultureType format) {
    const platform::Culture* named = culture.empty() ? nullptr : platform::Culture::Get(culture);
    const platform::Culture& c = named ? *named : platform::Culture::Current();
    try {
        if (format == EDateTimeCultureType::tav) return value.ToString("ddd MMM d " + c.shortTimePattern, c);
        return value.ToString(ToString(format), c);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("ToStringWithCulture: ") + e.what());
        return {};
    }
}

std::string vnUtility::GetDaySuffix(int day) {
    switch (day) {
    case 1:
    case 21:
    case 31: return "st";
    case 2:
    case 22: return "nd";
    case 3:
    case 23: return "rd";
    default: return "th";
    }
}

std::string ToString(vnUtility::EDateTimeCultureType type) {
    using E = vnUtility::EDateTimeCultureType;
    switch (type) {
    case E::t: return "t";
    case E::d: return "d";
    case E::T: return "T";
    case E::D: return "D";
    case E::f: return "f";
    case E::F: return "F";
    case E::g: return "g";
    case E::G: return "G";
    case E::m: return "m";
    case E::M: return "M";
    case E::y: return "y";
    case E::Y: return "Y";
    case E::r: return "r";
    case E::R: return "R";
    case E::s: return "s";
    case E::u: return "u";
    case E::tav: return "tav";
    }
    return std::to_string(static_cast<int>(type));
}
