#include "services/vnUtility.h"

#include "core/Utility.h"
#include "platform/Culture.h"
#include "platform/NumberFormat.h"

#include <cmath>
#include <mutex>

namespace {

std::mutex g_localeMutex;
std::string g_textMeshesLocale = "en-US";

// Digits of the integer part of |number| (truncated toward zero).
std::size_t IntegerDigits(double number) {
    const double whole = std::trunc(std::fabs(number));
    if (whole < 1e18) return std::to_string(static_cast<unsigned long long>(whole)).size();
    return static_cast<std::size_t>(std::floor(std::log10(whole))) + 1;
}

} // namespace

std::vector<vnTextFormat> vnUtility::AsVNTextFormat(const std::vector<kpl::Ruvo::SceneGraph::TextFormat>& formats) {
    std::vector<vnTextFormat> result;
    result.reserve(formats.size());
    for (const auto& f : formats) {
        vnTextFormat v;
        v.decimals = f.decimals;
        v.digits = f.digits;
        v.divisor = f.divisor;
        v.suffix = f.suffix;
        result.push_back(std::move(v));
    }
    return result;
}

std::string vnUtility::textMeshesLocale() {
    std::lock_guard lock(g_localeMutex);
    return g_textMeshesLocale;
}

void vnUtility::set_textMeshesLocale(std::string name) {
    std::lock_guard lock(g_localeMutex);
    g_textMeshesLocale = std::move(name);
}

std::string vnUtility::FormatNumber(double number, int decimals, const std::string& cultureName) {
    const platform::Culture& culture = platform::Culture::GetOr(cultureName, "en-us");
    return platform::FormatNumber(number, "N" + std::to_string(decimals), culture);
}

std::string vnUtility::AsTextFormatString(const std::string& value, const std::vector<vnTextFormat>& formats) {
    try {
        double number = 0;
        if (formats.empty() || !kpl::Utility::StringToDouble(value, number) || !std::isfinite(number)) return value;
        const std::size_t count = IntegerDigits(number);
        for (std::size_t i = 0; i < formats.size(); ++i) {
            const vnTextFormat& f = formats[i];
            if (count < f.digits) continue;
            if (i + 1 < formats.size() && count >= formats[i + 1].digits) continue;
            const double quotient = number / f.divisor;
            return FormatNumber(quotient, f.decimals, textMeshesLocale()) + " " + f.suffix;
        }
    } catch (const std::exception&) {}
    return value;
}
