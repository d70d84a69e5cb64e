/*
 * Turns numeric text into a short display string with a suffix, such as "12.3 K".
 * AsTextFormatString parses the text, picks a format by the number of integer digits, divides, and
 * lets FormatNumber write the quotient through ICU in the current locale. That locale is a
 * process-wide name shared by all callers and guarded by a mutex. Text that can't be formatted
 * comes back unchanged.
 */
#include "scene/vnUtility.h"

#include "core/Utility.h"

#include <cmath>
#include <memory>
#include <mutex>
#include <set>

#include <unicode/decimfmt.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

namespace {

std::mutex g_localeMutex;
std::string g_textMeshesLocale = "en-US";

// Digits of the integer part of |number| (truncated toward zero).
std::size_t IntegerDigits(double number) {
    const double whole = std::trunc(std::fabs(number));
    // The integer conversion is exact here and keeps the cast within range. 0.5 truncates to 0 and
    // still counts as one digit.
    if (whole < 1e18) return std::to_string(static_cast<unsigned long long>(whole)).size();
    // 1e18 gives floor(18) + 1 = 19 digits.
    return static_cast<std::size_t>(std::floor(std::log10(whole))) + 1;
}

// Whether ICU has data for the language (it would silently use its root data).
bool IsKnownLanguage(const char* language) {
    // Built once, on the first call, because listing ICU's locales for each number would be
    // wasteful.
    static const std::set<std::string> languages = [] {
        std::set<std::string> known;
        int32_t count = 0;
        const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
        for (int32_t i = 0; i < count; ++i) known.insert(locales[i].getLanguage());
        return known;
    }();
    return languages.count(language) != 0;
}

std::unique_ptr<icu::NumberFormat> MakeFormat(const std::string& cultureName) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(cultureName, status);
    // A null result tells FormatNumber to try its fallback locale.
    if (U_FAILURE(status) || locale.isBogus() || std::string(locale.getLanguage()).empty()) return nullptr;
    if (!IsKnownLanguage(locale.getLanguage())) return nullptr;
    status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(locale, status));
    if (U_FAILURE(status) || !format) return nullptr;
    return format;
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
    // The copy is made under the lock, so a concurrent setter can't change the string while it is
    // read.
    std::lock_guard lock(g_localeMutex);
    return g_textMeshesLocale;
}

void vnUtility::set_textMeshesLocale(std::string name) {
    std::lock_guard lock(g_localeMutex);
    g_textMeshesLocale = std::move(name);
}

std::string vnUtility::FormatNumber(double number, int decimals, const std::string& cultureName) {
    auto format = MakeFormat(cultureName);
    if (!format) format = MakeFormat("en-us");
    // Last resort without ICU data: std::to_string ignores `decimals` and writes six.
    if (!format) return std::to_string(number);
    format->setGroupingUsed(true);
    // Equal minimum and maximum fix the number of decimals, so 2 with one decimal gives "2.0".
    format->setMinimumFractionDigits(decimals);
    format->setMaximumFractionDigits(decimals);
    // Halves round away from zero, as the standard numeric format does.
    format->setRoundingMode(icu::NumberFormat::kRoundHalfUp);
    icu::UnicodeString text;
    format->format(number, text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

std::string vnUtility::AsTextFormatString(const std::string& value, const std::vector<vnTextFormat>& formats) {
    try {
        double number = 0;
        if (formats.empty() || !kpl::Utility::StringToDouble(value, number) || !std::isfinite(number)) return value;
        const std::size_t count = IntegerDigits(number);
        for (std::size_t i = 0; i < formats.size(); ++i) {
            const vnTextFormat& f = formats[i];
            if (count < f.digits) continue;
            // The next entry also fits, so leave the number to it; this relies on ascending
            // `digits`. With digits 1, 4 and 7, 12345 has five digits and stops at the second
            // entry.
            if (i + 1 < formats.size() && count >= formats[i + 1].digits) continue;
            // The entry was chosen before rounding: 999999.9 has six digits, and with divisor 1000
            // and one decimal it shows as "1,000.0".
            const double quotient = number / f.divisor;
            return FormatNumber(quotient, f.decimals, textMeshesLocale()) + " " + f.suffix;
        }
    } catch (const std::exception&) {
    }
    return value;
}
