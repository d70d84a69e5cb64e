#pragma once
// Cultures: the data that number and date formatting need (separators, signs, names
// of days and months, standard date and time patterns), from ICU. The invariant
// culture is built in. Each thread has a current culture, invariant by default.
//
// Patterns use the app's date format syntax ("dd/MM/yyyy HH:mm:ss"), the one the server's texts use.
//
// process-wide: the loaded cultures, never freed, because every thread's current culture points into them.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Culture {
public:
    // The invariant culture (name "").
    static const Culture& Invariant();
    // A named culture ("en-US", "it-IT", "de", "zh-CN"; letter case and '_' or '-' do
    // not matter); nullptr when ICU knows no such language. The empty name is the
    // invariant culture. The object lives to the end of the process.
    static const Culture* Get(std::string_view name);
    // Get, falling back to `fallback` (then to the invariant culture) when unknown.
    static const Culture& GetOr(std::string_view name, std::string_view fallback = "en-US");

    // The calling thread's culture.
    static const Culture& Current();
    static void SetCurrent(const Culture& culture);

    const std::string& name() const { return m_name; }
    bool isInvariant() const { return m_name.empty(); }

    // numbers
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::vector<int> groupSizes = {3}; // last size repeats; 0 ends grouping
    std::string negativeSign = "-";
    std::string positiveSign = "+";
    std::string percentSymbol = "%";
    std::string perMilleSymbol = "\xE2\x80\xB0";
    std::string nanSymbol = "NaN";
    std::string positiveInfinitySymbol = "Infinity";
    std::string negativeInfinitySymbol = "-Infinity";
    int numberDecimalDigits = 2;
    int percentDecimalDigits = 2;
    bool percentSpace = true;   // "n %" rather than "n%"
    bool percentPrefix = false; // "%n"

    // dates (index 0 is Sunday / January)
    std::array<std::string, 7> dayNames;
    std::array<std::string, 7> abbreviatedDayNames;
    std::array<std::string, 7> shortestDayNames;
    std::array<std::string, 12> monthNames;            // stand-alone
    std::array<std::string, 12> abbreviatedMonthNames; // stand-alone
    std::array<std::string, 12> monthGenitiveNames;    // inside a date ("d MMMM")
    std::array<std::string, 12> abbreviatedMonthGenitiveNames;
    std::string amDesignator = "AM";
    std::string pmDesignator = "PM";
    std::string dateSeparator = "/";
    std::string timeSeparator = ":";
    int firstDayOfWeek = 0; // 0 Sunday
    std::string shortDatePattern = "MM/dd/yyyy";
    std::string longDatePattern = "dddd, dd MMMM yyyy";
    std::string shortTimePattern = "HH:mm";
    std::string longTimePattern = "HH:mm:ss";
    std::string monthDayPattern = "MMMM dd";
    std::string yearMonthPattern = "yyyy MMMM";
    std::string fullDateTimePattern = "dddd, dd MMMM yyyy HH:mm:ss";

private:
    Culture() = default;
    static Culture make_invariant();
    static bool load_from_icu(Culture& c, const std::string& icuName);
    std::string m_name;
};

// Sets the calling thread's culture for the lifetime of the object.
class CultureScope {
public:
    explicit CultureScope(const Culture& c) : m_prev(&Culture::Current()) { Culture::SetCurrent(c); }
    ~CultureScope() { Culture::SetCurrent(*m_prev); }
    CultureScope(const CultureScope&) = delete;
    CultureScope& operator=(const CultureScope&) = delete;

private:
    const Culture* m_prev;
};

// Converts an ICU date pattern ("EEEE, MMMM d, y", "h:mm a") to the platform's syntax
// ("dddd, MMMM d, yyyy", "h:mm tt").
std::string IcuToPlatformDatePattern(std::string_view icu);

} // namespace platform
