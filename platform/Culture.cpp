/*
 * Builds culture objects from ICU data and turns ICU date patterns into the app's own syntax. A
 * lookup goes from Culture::Get through a normalised key to a process-wide cache under one mutex;
 * on a miss it starts from a copy of the invariant data, lets load_from_icu overwrite what ICU can
 * supply, and caches the result, failures included. Within the load, date patterns must be
 * converted before the separators are read from them, and the combined date and time pattern comes
 * after both.
 */
#include "platform/Culture.h"

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/unistr.h>

#include <map>
#include <memory>
#include <mutex>

namespace platform {

namespace {

std::string ToUtf8(const icu::UnicodeString& s) {
    std::string out;
    s.toUTF8String(out);
    return out;
}

// Gives one cache key for the spellings of a name: "en_US" and "EN-us" both become "en-us". The
// change of case covers ASCII alone, so it does not depend on the C locale.
std::string NormaliseKey(std::string_view name) {
    std::string k;
    for (char c : name) {
        if (c == '_') c = '-';
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        k += c;
    }
    return k;
}

// Narrow and ordinary no-break spaces inside date patterns read as plain spaces.
std::string PlainSpaces(std::string s) {
    for (std::string_view nb : {std::string_view("\xE2\x80\xAF"), std::string_view("\xC2\xA0")}) {
        for (std::size_t p; (p = s.find(nb)) != std::string::npos;) s.replace(p, nb.size(), " ");
    }
    return s;
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// First literal run between two fields of a pattern in the platform's syntax.
std::string FirstSeparator(const std::string& pattern, std::string_view fields, const std::string& fallback) {
    // Skips to the first field letter, steps over that run and collects what follows up to the
    // next letter. "M/d/yyyy" with the fields "dMy" gives "/". A lone space does not count, so "d
    // MMM yyyy" goes on to the next gap and ends with the fallback.
    std::size_t i = 0;
    while (i < pattern.size() && fields.find(pattern[i]) == std::string_view::npos) ++i;
    while (i < pattern.size() && fields.find(pattern[i]) != std::string_view::npos) {
        char f = pattern[i];
        while (i < pattern.size() && pattern[i] == f) ++i;
        std::string sep;
        while (i < pattern.size() && fields.find(pattern[i]) == std::string_view::npos && !IsAsciiLetter(pattern[i])) {
            if (pattern[i] != '\\' && pattern[i] != '\'') sep += pattern[i];
            ++i;
        }
        if (!sep.empty() && sep != " ") return sep;
    }
    return fallback;
}

std::mutex g_mutex;
// The map is left allocated at exit, so pointers into it outlive static destructors. A null entry
// marks a name that failed to load.
std::map<std::string, std::unique_ptr<Culture>>& Cache() {
    static auto* m = new std::map<std::string, std::unique_ptr<Culture>>;
    return *m;
}

// Null until the thread calls SetCurrent; Current() reads null as the invariant culture.
thread_local const Culture* t_current = nullptr;

} // namespace

// Reads one token at a time: quoted text, a run of one ASCII letter, or a single other character.
// The run's length picks the width of the field, capped where the target syntax has no longer
// form, so "EEE d MMM y" becomes "ddd d MMM yyyy".
std::string IcuToPlatformDatePattern(std::string_view icu) {
    std::string out;
    std::size_t i = 0;
    while (i < icu.size()) {
        char c = icu[i];
        if (c == '\'') {
            // quoted literal ('' is one quote)
            if (i + 1 < icu.size() && icu[i + 1] == '\'') {
                // A bare quote would open a literal in the target syntax, so it is escaped.
                out += "\\'";
                i += 2;
                continue;
            }
            std::string lit;
            ++i;
            while (i < icu.size()) {
                if (icu[i] == '\'') {
                    if (i + 1 < icu.size() && icu[i + 1] == '\'') {
                        lit += "\\'";
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                lit += icu[i++];
            }
            out += "'" + lit + "'";
            continue;
        }
        if (IsAsciiLetter(c)) {
            std::size_t n = 0;
            while (i + n < icu.size() && icu[i + n] == c) ++n;
            i += n;
            switch (c) {
            case 'y':
            case 'u':
            // A single y means the full year in ICU, while the app's "y" prints the year modulo
            // 100, hence four letters for lengths other than two.
            case 'Y': out += n == 2 ? "yy" : "yyyy"; break;
            case 'M':
            case 'L': out += std::string(std::min<std::size_t>(n, 4), 'M'); break;
            case 'd': out += std::string(std::min<std::size_t>(n, 2), 'd'); break;
            case 'E':
            case 'c':
            case 'e': out += n >= 4 ? "dddd" : "ddd"; break;
            case 'a':
            case 'b':
            case 'B': out += "tt"; break;
            case 'h':
            case 'K': out += std::string(std::min<std::size_t>(n, 2), 'h'); break;
            case 'H':
            case 'k': out += std::string(std::min<std::size_t>(n, 2), 'H'); break;
            case 'm': out += std::string(std::min<std::size_t>(n, 2), 'm'); break;
            case 's': out += std::string(std::min<std::size_t>(n, 2), 's'); break;
            // Seven is the most fraction digits Format and the parser accept; a longer run makes
            // them fail.
            case 'S': out += std::string(std::min<std::size_t>(n, 7), 'f'); break;
            case 'z':
            case 'Z':
            case 'v':
            case 'V':
            case 'O':
            case 'X':
            case 'x': out += "zzz"; break;
            default: break; // era and other fields are left out
            }
            continue;
        }
        // An unescaped slash or colon would be printed as the culture's separator, and the other
        // three have a meaning of their own in the target syntax, so the literal character gets a
        // backslash.
        if (c == '/' || c == ':' || c == '\\' || c == '%' || c == '"') {
            out += '\\';
            out += c;
        } else
            out += c;
        ++i;
    }
    // drop separators left dangling by removed fields
    while (!out.empty() && (out.back() == ' ' || out.back() == ',')) out.pop_back();
    std::size_t b = 0;
    while (b < out.size() && (out[b] == ' ' || out[b] == ',')) ++b;
    return PlainSpaces(out.substr(b));
}

// Sets just the name tables; the other fields have their initial values in the class. Get also
// starts from this object, so a name ICU does not supply stays in English.
Culture Culture::make_invariant() {
    Culture c;
    c.dayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    c.abbreviatedDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    c.shortestDayNames = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
    c.monthNames = {"January", "February", "March",     "April",   "May",      "June",
                    "July",    "August",   "September", "October", "November", "December"};
    c.abbreviatedMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    c.monthGenitiveNames = c.monthNames;
    c.abbreviatedMonthGenitiveNames = c.abbreviatedMonthNames;
    return c;
}

const Culture& Culture::Invariant() {
    static const Culture* inv = new Culture(make_invariant());
    return *inv;
}

// Overwrites the fields that ICU has data for. The culture must arrive filled with defaults,
// because a failed number or percent lookup leaves them in place. A false return can leave it half
// changed, and Get then drops it.
bool Culture::load_from_icu(Culture& c, const std::string& tag) {
    UErrorCode st = U_ZERO_ERROR;
    icu::Locale loc = icu::Locale::forLanguageTag(tag, st);
    if (U_FAILURE(st) || loc.isBogus() || std::string(loc.getLanguage()).empty()) return false;
    // Only languages that ICU has data for.
    int32_t count = 0;
    const icu::Locale* all = icu::Locale::getAvailableLocales(count);
    bool known = false;
    // The comparison is by language alone, so a known language with an unlisted region still loads
    // on the data ICU falls back to.
    for (int32_t i = 0; i < count && !known; ++i) known = std::string(all[i].getLanguage()) == loc.getLanguage();
    if (!known) return false;

    // Western digits and the Gregorian calendar are forced, because the date code writes and reads
    // ASCII digits and counts Gregorian days whatever the locale's own habit.
    icu::Locale numLoc(loc);
    // ICU calls return at once when the status already holds a failure, so it is reset before the
    // next independent step.
    st = U_ZERO_ERROR;
    numLoc.setKeywordValue("numbers", "latn", st);
    icu::Locale calLoc(loc);
    st = U_ZERO_ERROR;
    calLoc.setKeywordValue("calendar", "gregorian", st);

    // numbers
    st = U_ZERO_ERROR;
    icu::DecimalFormatSymbols sym(numLoc, st);
    if (U_SUCCESS(st)) {
        c.decimalSeparator = ToUtf8(sym.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
        c.groupSeparator = ToUtf8(sym.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
        c.negativeSign = ToUtf8(sym.getSymbol(icu::DecimalFormatSymbols::kMinusSignSymbol));
        c.positiveSign = ToUtf8(sym.getSymbol(icu::DecimalFormatSymbols::kPlusSignSymbol));
        c.percentSymbol = ToUtf8(sym.getSymbol(icu::DecimalFormatSymbols::kPercentSymbol));
        c.perMilleSymbol = ToUtf8(sym.getSymbol(icu::DecimalFormatSymbols::kPerMillSymbol));
        c.nanSymbol = ToUtf8(sym.getSymbol(icu::DecimalFormatSymbols::kNaNSymbol));
        c.positiveInfinitySymbol = ToUtf8(sym.getSymbol(icu::DecimalFormatSymbols::kInfinitySymbol));
        c.negativeInfinitySymbol = c.negativeSign + c.positiveInfinitySymbol;
    }
    st = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> nf(icu::NumberFormat::createInstance(numLoc, st));
    if (U_SUCCESS(st)) {
        if (auto* df = dynamic_cast<icu::DecimalFormat*>(nf.get())) {
            int primary = df->isGroupingUsed() ? df->getGroupingSize() : 0;
            int secondary = df->getSecondaryGroupingSize();
            // The size nearest the decimal point comes first. Hindi groups by 3 and then by 2,
            // giving {3, 2} and 12,34,567. Equal sizes are stored once, since the last one
            // repeats.
            c.groupSizes = {primary};
            if (primary > 0 && secondary > 0 && secondary != primary) c.groupSizes.push_back(secondary);
        }
    }
    st = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> pf(icu::NumberFormat::createPercentInstance(numLoc, st));
    if (U_SUCCESS(st)) {
        if (auto* df = dynamic_cast<icu::DecimalFormat*>(pf.get())) {
            icu::UnicodeString p;
            df->toPattern(p);
            std::string pat = ToUtf8(p);
            std::size_t pos = pat.find('%');
            if (pos != std::string::npos) {
                c.percentPrefix = pos < pat.find_first_of("#0");
                auto spaceAt = [&](std::size_t at) {
                    return pat.compare(at, 1, " ") == 0 || pat.compare(at, 2, "\xC2\xA0") == 0 ||
                           pat.compare(at, 3, "\xE2\x80\xAF") == 0;
                };
                if (c.percentPrefix)
                    c.percentSpace = spaceAt(pos + 1);
                else {
                    // Looks back from the sign for a space of one, two or three bytes. In "#,##0"
                    // followed by a two-byte no-break space and "%", the sign is at index 7 and
                    // the space at 5.
                    c.percentSpace = (pos >= 1 && pat[pos - 1] == ' ') || (pos >= 2 && spaceAt(pos - 2)) ||
                                     (pos >= 3 && spaceAt(pos - 3));
                }
            }
        }
    }

    // dates
    st = U_ZERO_ERROR;
    icu::DateFormatSymbols dfs(calLoc, st);
    if (U_FAILURE(st)) return false;
    using DFS = icu::DateFormatSymbols;
    auto days = [&](DFS::DtContextType ctx, DFS::DtWidthType w, std::array<std::string, 7>& out) {
        int32_t n = 0;
        const icu::UnicodeString* d = dfs.getWeekdays(n, ctx, w);
        // ICU numbers weekdays from 1 for Sunday and leaves entry 0 empty; the arrays here begin
        // with Sunday at 0, hence the shift by one.
        for (int i = 0; i < 7 && i + 1 < n; ++i) out[i] = ToUtf8(d[i + 1]);
    };
    auto months = [&](DFS::DtContextType ctx, DFS::DtWidthType w, std::array<std::string, 12>& out) {
        int32_t n = 0;
        const icu::UnicodeString* m = dfs.getMonths(n, ctx, w);
        for (int i = 0; i < 12 && i < n; ++i) out[i] = ToUtf8(m[i]);
    };
    days(DFS::FORMAT, DFS::WIDE, c.dayNames);
    days(DFS::FORMAT, DFS::ABBREVIATED, c.abbreviatedDayNames);
    days(DFS::FORMAT, DFS::SHORT, c.shortestDayNames);
    // Stand-alone names go to the plain tables and in-date names to the genitive ones; Polish has
    // "maj" alone but "maja" beside a day.
    months(DFS::STANDALONE, DFS::WIDE, c.monthNames);
    months(DFS::STANDALONE, DFS::ABBREVIATED, c.abbreviatedMonthNames);
    months(DFS::FORMAT, DFS::WIDE, c.monthGenitiveNames);
    months(DFS::FORMAT, DFS::ABBREVIATED, c.abbreviatedMonthGenitiveNames);
    int32_t n = 0;
    const icu::UnicodeString* ampm = dfs.getAmPmStrings(n);
    if (n >= 2) {
        c.amDesignator = ToUtf8(ampm[0]);
        c.pmDesignator = ToUtf8(ampm[1]);
    }

    // Takes ownership of the formatter. A null pointer or another kind of formatter gives an empty
    // string, on which the callers keep the default pattern.
    auto pattern = [&](icu::DateFormat* f) -> std::string {
        std::unique_ptr<icu::DateFormat> owned(f);
        auto* sdf = dynamic_cast<icu::SimpleDateFormat*>(f);
        if (!sdf) return {};
        icu::UnicodeString p;
        sdf->toPattern(p);
        return IcuToPlatformDatePattern(ToUtf8(p));
    };
    std::string sd = pattern(icu::DateFormat::createDateInstance(icu::DateFormat::kShort, calLoc));
    if (!sd.empty()) {
        // a short date shows the full year
        if (sd.find("yyyy") == std::string::npos) {
            auto p = sd.find("yy");
            if (p != std::string::npos) sd.replace(p, 2, "yyyy");
        }
        c.shortDatePattern = sd;
    }
    if (auto p = pattern(icu::DateFormat::createDateInstance(icu::DateFormat::kFull, calLoc)); !p.empty())
        c.longDatePattern = p;
    if (auto p = pattern(icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, calLoc)); !p.empty())
        c.shortTimePattern = p;
    if (auto p = pattern(icu::DateFormat::createTimeInstance(icu::DateFormat::kMedium, calLoc)); !p.empty())
        c.longTimePattern = p;
    st = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> gen(icu::DateTimePatternGenerator::createInstance(calLoc, st));
    if (U_SUCCESS(st)) {
        st = U_ZERO_ERROR;
        // The letters name the wanted fields, and ICU puts them in the locale's order with its own
        // punctuation, such as "MMMM d" for English and "d. MMMM" for German.
        auto md = gen->getBestPattern(icu::UnicodeString("MMMMd"), st);
        if (U_SUCCESS(st)) c.monthDayPattern = IcuToPlatformDatePattern(ToUtf8(md));
        st = U_ZERO_ERROR;
        auto ym = gen->getBestPattern(icu::UnicodeString("yMMMM"), st);
        if (U_SUCCESS(st)) c.yearMonthPattern = IcuToPlatformDatePattern(ToUtf8(ym));
    }
    // separators as the short patterns show them (escaped in the converted form)
    auto unescape = [](std::string s) {
        std::string o;
        for (char ch : s)
            if (ch != '\\') o += ch;
        return o;
    };
    c.dateSeparator = FirstSeparator(unescape(c.shortDatePattern), "dMy", "/");
    c.timeSeparator = FirstSeparator(unescape(c.shortTimePattern), "Hhms", ":");
    // Where the separator is the usual one the patterns read as usual ("M/d/yyyy").
    for (std::string* p : {&c.shortDatePattern, &c.longDatePattern, &c.shortTimePattern, &c.longTimePattern,
                           &c.monthDayPattern, &c.yearMonthPattern}) {
        auto replaceAll = [&](std::string_view from, std::string_view to) {
            for (std::size_t at = 0; (at = p->find(from, at)) != std::string::npos; at += to.size())
                p->replace(at, from.size(), to);
        };
        // With "/" as the culture's separator the escaped and the bare form print the same, so the
        // backslash can go. Under another separator it must stay, or a literal slash would change
        // into that separator.
        if (c.dateSeparator == "/") replaceAll("\\/", "/");
        if (c.timeSeparator == ":") replaceAll("\\:", ":");
    }
    c.fullDateTimePattern = c.longDatePattern + " " + c.longTimePattern;
    st = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> cal(icu::Calendar::createInstance(calLoc, st));
    // ICU counts Sunday as 1, so Monday's 2 is stored as 1.
    if (U_SUCCESS(st)) c.firstDayOfWeek = static_cast<int>(cal->getFirstDayOfWeek(st)) - 1;
    return true;
}

// The lock is held through the ICU load, so two threads asking for the same new name load it once.
// The pointer stays valid after the lock is released, because entries are not removed.
const Culture* Culture::Get(std::string_view name) {
    if (name.empty()) return &Invariant();
    std::string key = NormaliseKey(name);
    if (key == "iv" || key == "invariant") return &Invariant();
    std::lock_guard lock(g_mutex);
    auto& cache = Cache();
    auto it = cache.find(key);
    if (it != cache.end()) return it->second.get();
    std::unique_ptr<Culture> c(new Culture(make_invariant()));
    c->m_name = std::string(name);
    for (auto& ch : c->m_name)
        if (ch == '_') ch = '-';
    c->percentSpace = false;
    c->positiveInfinitySymbol = "\xE2\x88\x9E";
    c->negativeInfinitySymbol = "-\xE2\x88\x9E";
    if (!load_from_icu(*c, key)) {
        cache.emplace(key, nullptr);
        return nullptr;
    }
    return cache.emplace(key, std::move(c)).first->second.get();
}

const Culture& Culture::GetOr(std::string_view name, std::string_view fallback) {
    if (const Culture* c = Get(name)) return *c;
    if (const Culture* f = Get(fallback)) return *f;
    return Invariant();
}

const Culture& Culture::Current() { return t_current ? *t_current : Invariant(); }

// Keeps the address, not a copy, so the culture must outlive its time as the thread's current one;
// objects from Get and Invariant do.
void Culture::SetCurrent(const Culture& culture) { t_current = &culture; }

} // namespace platform
