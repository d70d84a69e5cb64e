/*
 * Does calendar arithmetic, time zone conversion, formatting and exact parsing on a count of
 * 100-nanosecond ticks since 0001-01-01. ToString and ParseExact share StandardPattern and the
 * same pattern letters: Format walks a pattern and writes text, while Parser walks it along the
 * input and collects raw fields that ParseExact completes, checks through FromParts and shifts to
 * local time if the text gave a zone. Calendar fields are computed from the ticks on request, not
 * stored. The kind decides whether conversions read the ticks as UTC or as a local clock, and zone
 * offsets come from the C library.
 */
#include "platform/DateTime.h"

#include "platform/NumberFormat.h"
#include "platform/Utf8.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <cmath>
#include <ctime>
#include <vector>

namespace platform {

namespace {

constexpr std::int64_t kDaysTo1970 = 719162;

// Counts days with a year that begins in March, so the leap day falls at the end and month lengths
// follow one formula; January and February belong to the year before. An era is 400 years, or
// 146097 days. For 1970-01-01 the shifted year is 1969, the era 4, the year of era 369 and the day
// of year 306, so doe is 135080 and the result 719162.
std::int64_t DaysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * static_cast<unsigned>(m + (m > 2 ? -3 : 9)) + 2) / 5 + static_cast<unsigned>(d) - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the distance from 0000-03-01 to 1970-01-01. It exceeds kDaysTo1970 by 306, the
    // days between 0000-03-01 and 0001-01-01.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468 + kDaysTo1970; // days since 0001-01-01
}

// Inverse of DaysFromCivil by the same March-based year. 719162 gives era 4, doe 135080, yoe 369,
// doy 306 and mp 10, which is January, and so the year goes up by one to 1970.
void CivilFromDays(std::int64_t days, int& y, int& m, int& d) {
    std::int64_t z = days - kDaysTo1970 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t yy = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

// Offset of local time from UTC in seconds at the UTC instant `unixSeconds`.
long LocalOffsetAtUtc(std::int64_t unixSeconds) {
    // tm_gmtoff is positive east of Greenwich and includes summer time. A failed conversion counts
    // as UTC.
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return 0;
    return tm.tm_gmtoff;
}

// Offset for a local wall-clock time given in seconds since 1970 (as if UTC).
long LocalOffsetAtLocal(std::int64_t localSeconds) {
    // The first lookup treats the local time as UTC and can land on the wrong side of a clock
    // change; the second asks at the corrected instant. If a UTC+1 zone goes to UTC+2 at 01:00
    // UTC, local 01:30 that day first gives +2, then the lookup at 23:30 UTC gives the right +1.
    long off = LocalOffsetAtUtc(localSeconds);
    long off2 = LocalOffsetAtUtc(localSeconds - off);
    return off2;
}

// The width counts digits without the sign, so -5 at width 2 gives "-05". A longer number is not
// cut.
std::string Pad(long long v, int width) {
    std::string s = std::to_string(v < 0 ? -v : v);
    if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<std::size_t>(width) - s.size(), '0');
    return v < 0 ? "-" + s : s;
}

int TokenLength(std::string_view f, std::size_t i) {
    std::size_t j = i;
    while (j < f.size() && f[j] == f[i]) ++j;
    return static_cast<int>(j - i);
}

// Whether a month name at `i` sits beside a day number ("d MMMM"), which takes the
// genitive form of the name.
bool UseGenitive(std::string_view f, std::size_t i, int len) {
    auto isDayNumber = [&](std::size_t at) {
        if (f[at] != 'd') return false;
        // Goes back to the start of the run, because "dddd" is a day name and its last letters
        // would otherwise pass for a short day number.
        std::size_t b = at;
        while (b > 0 && f[b - 1] == 'd') --b;
        int n = TokenLength(f, b);
        return n <= 2;
    };
    for (std::size_t k = 0; k < f.size(); ++k) {
        if (k >= i && k < i + static_cast<std::size_t>(len)) continue;
        if (isDayNumber(k)) return true;
    }
    return false;
}

// Patterns with fixed text quote their separators, as a bare colon or slash would turn into the
// culture's own. An unknown letter throws FormatError, which ToString passes on and ParseExact
// turns into nullopt.
std::string StandardPattern(char f, const Culture& c) {
    switch (f) {
    case 'd': return c.shortDatePattern;
    case 'D': return c.longDatePattern;
    case 'f': return c.longDatePattern + " " + c.shortTimePattern;
    case 'F': return c.fullDateTimePattern;
    case 'g': return c.shortDatePattern + " " + c.shortTimePattern;
    case 'G': return c.shortDatePattern + " " + c.longTimePattern;
    case 'm':
    case 'M': return c.monthDayPattern;
    case 'o':
    case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 'r':
    case 'R': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't': return c.shortTimePattern;
    case 'T': return c.longTimePattern;
    case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'U': return c.fullDateTimePattern;
    case 'y':
    case 'Y': return c.yearMonthPattern;
    default: throw FormatError("Input string was not in a correct format.");
    }
}

// These letters have fixed patterns, and the "r" one holds day and month names that must be
// English, so both formatting and parsing switch to the invariant culture for them.
bool UsesInvariant(char f) { return f == 'o' || f == 'O' || f == 'r' || f == 'R' || f == 's' || f == 'u'; }

// 19800 seconds give "+5", "+05" and "+05:30" for lengths 1, 2 and 3; the two short forms leave
// out the minutes.
std::string OffsetText(long seconds, int len) {
    char sign = seconds < 0 ? '-' : '+';
    long a = seconds < 0 ? -seconds : seconds;
    long h = a / 3600, m = (a % 3600) / 60;
    if (len == 1) return sign + std::to_string(h);
    if (len == 2) return sign + Pad(h, 2);
    return sign + Pad(h, 2) + ":" + Pad(m, 2);
}

// Takes a run of one letter as one token, and its length picks the form of the field. A branch
// must move i past what it used, or the loop would not end. Standard one-letter formats must be
// expanded before the call, since "d" here is just the day number.
std::string Format(const DateTime& dt, std::string_view f, const Culture& c) {
    std::string out;
    const int year = dt.Year(), month = dt.Month(), day = dt.Day();
    auto localOffset = [&]() -> long {
        if (dt.kind() == DateTime::Kind::Utc) return 0;
        std::int64_t secs = (dt.Ticks() - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond;
        return LocalOffsetAtLocal(secs);
    };
    for (std::size_t i = 0; i < f.size();) {
        char ch = f[i];
        int n = TokenLength(f, i);
        switch (ch) {
        case 'd':
            if (n <= 2)
                out += Pad(day, n);
            else if (n == 3)
                out += c.abbreviatedDayNames[static_cast<std::size_t>(dt.DayOfWeek())];
            else
                out += c.dayNames[static_cast<std::size_t>(dt.DayOfWeek())];
            i += static_cast<std::size_t>(n);
            break;
        case 'f':
        case 'F': {
            if (n > 7) throw FormatError("Input string was not in a correct format.");
            // A second has ten million ticks, hence seven digits. For 1234567 ticks and "fff" four
            // divisions leave 123: the rest is cut, not rounded.
            std::int64_t frac = dt.Ticks() % DateTime::TicksPerSecond;
            for (int k = n; k < 7; ++k) frac /= 10;
            std::string s = Pad(frac, n);
            if (ch == 'F') {
                while (!s.empty() && s.back() == '0') s.pop_back();
                // With no digits left after trimming, the decimal point already written goes as
                // well, so "ss.FFF" on a whole second gives just the seconds.
                if (s.empty() && !out.empty() && out.back() == '.') out.pop_back();
            }
            out += s;
            i += static_cast<std::size_t>(n);
            break;
        }
        case 'g':
            out += "A.D.";
            i += static_cast<std::size_t>(n);
            break;
        case 'h': {
            int h = dt.Hour() % 12;
            if (h == 0) h = 12;
            out += Pad(h, std::min(n, 2));
            i += static_cast<std::size_t>(n);
            break;
        }
        case 'H':
            out += Pad(dt.Hour(), std::min(n, 2));
            i += static_cast<std::size_t>(n);
            break;
        case 'm':
            out += Pad(dt.Minute(), std::min(n, 2));
            i += static_cast<std::size_t>(n);
            break;
        case 's':
            out += Pad(dt.Second(), std::min(n, 2));
            i += static_cast<std::size_t>(n);
            break;
        case 'M':
            if (n <= 2)
                out += Pad(month, n);
            else {
                bool gen = UseGenitive(f, i, n);
                const auto& names = n == 3 ? (gen ? c.abbreviatedMonthGenitiveNames : c.abbreviatedMonthNames)
                                           : (gen ? c.monthGenitiveNames : c.monthNames);
                out += names[static_cast<std::size_t>(month - 1)];
            }
            i += static_cast<std::size_t>(n);
            break;
        case 't': {
            const std::string& d = dt.Hour() < 12 ? c.amDesignator : c.pmDesignator;
            if (n == 1)
                out += std::string(CutCodePoints(d, 1));
            else
                out += d;
            i += static_cast<std::size_t>(n);
            break;
        }
        // 2005 gives "5" for y, "05" for yy and "2005" for yyyy.
        case 'y':
            if (n <= 2)
                out += Pad(year % 100, n);
            else
                out += Pad(year, n);
            i += static_cast<std::size_t>(n);
            break;
        case 'z':
            out += OffsetText(localOffset(), n);
            i += static_cast<std::size_t>(n);
            break;
        case 'K':
            // A value of neither kind writes nothing, so the text does not claim a zone.
            if (dt.kind() == DateTime::Kind::Utc)
                out += 'Z';
            else if (dt.kind() == DateTime::Kind::Local)
                out += OffsetText(localOffset(), 3);
            ++i;
            break;
        case ':':
            out += c.timeSeparator;
            ++i;
            break;
        case '/':
            out += c.dateSeparator;
            ++i;
            break;
        case '\'':
        case '"': {
            ++i;
            while (i < f.size() && f[i] != ch) {
                // A backslash lets the closing quote stand inside the text;
                // IcuToPlatformDatePattern writes such literals.
                if (f[i] == '\\' && i + 1 < f.size()) ++i;
                out += f[i++];
            }
            if (i >= f.size())
                throw FormatError("Cannot find a matching quote character for the character '" + std::string(1, ch) +
                                  "'.");
            ++i;
            break;
        }
        case '%':
            if (i + 1 < f.size() && f[i + 1] != '%') {
                // Formats the next character alone as a custom field. ToString needs "%d" to get
                // the day number, because a plain "d" there means the short date.
                out += Format(dt, f.substr(i + 1, 1), c);
                i += 2;
            } else
                throw FormatError("Input string was not in a correct format.");
            break;
        case '\\':
            if (i + 1 >= f.size()) throw FormatError("Input string was not in a correct format.");
            out += f[i + 1];
            i += 2;
            break;
        default:
            out += ch;
            ++i;
            break;
        }
    }
    return out;
}

// ---- parsing ----

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string Fold(std::string_view s) {
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())));
    u.foldCase();
    std::string out;
    u.toUTF8String(out);
    return out;
}

// Matches the text s against the pattern f from left to right, with pos as the next unread byte of
// s. It holds views and a reference, so text, pattern and culture must outlive it. A date field of
// -1 means not given. Most range checks are left to ParseExact and FromParts, and a failed parse
// leaves the fields half filled.
struct Parser {
    std::string_view s;
    std::string_view f;
    const Culture& c;
    std::size_t pos = 0;

    int year = -1, month = -1, day = -1, hour = -1, minute = 0, second = 0;
    std::int64_t fraction = 0;
    int ampm = -1; // 0 am, 1 pm
    int dayOfWeek = -1;
    bool twoDigitYear = false;
    bool hour12 = false;
    bool hasOffset = false;
    long offsetSeconds = 0;
    bool utc = false;

    static bool IsNumericToken(char ch) {
        return ch == 'd' || ch == 'M' || ch == 'y' || ch == 'h' || ch == 'H' || ch == 'm' || ch == 's' || ch == 'f' ||
               ch == 'F';
    }

    // Minimum digits the numeric tokens right after `fi` take (stopping at the first
    // non-numeric token).
    int FollowingMinDigits(std::size_t fi) const {
        int sum = 0;
        while (fi < f.size() && IsNumericToken(f[fi])) {
            int n = TokenLength(f, fi);
            char ch = f[fi];
            if ((ch == 'd' || ch == 'M') && n > 2) break; // names
            if (ch == 'F') {                              /* zero or more */
            } else if (ch == 'f')
                sum += n;
            else if (ch == 'y')
                sum += n == 1 ? 1 : n;
            else
                sum += n == 1 ? 1 : n;
            fi += static_cast<std::size_t>(n);
        }
        return sum;
    }

    bool Digits(int minLen, int maxLen, std::size_t nextFi, long long& v) {
        std::size_t run = 0;
        while (pos + run < s.size() && IsDigit(s[pos + run])) ++run;
        int take = static_cast<int>(std::min<std::size_t>(run, static_cast<std::size_t>(maxLen)));
        // With "Hmm" and "930" there are three digits and mm needs two, so H takes one and the
        // result is 9:30; "1230" leaves two for H.
        if (minLen != maxLen) {
            // leave the digits that the following fixed fields need
            int rest = FollowingMinDigits(nextFi);
            if (rest > 0) take = std::min(take, static_cast<int>(run) - rest);
        }
        // Fails before pos moves. This includes a count that went to zero or below because later
        // fields need the digits.
        if (take < minLen) return false;
        v = 0;
        for (int k = 0; k < take; ++k) v = v * 10 + (s[pos + static_cast<std::size_t>(k)] - '0');
        pos += static_cast<std::size_t>(take);
        return true;
    }

    // A single letter accepts one or two digits; longer tokens need exactly n.
    bool Number(int n, std::size_t nextFi, long long& v) {
        return n == 1 ? Digits(1, 2, nextFi, v) : Digits(n, n, nextFi, v);
    }

    // Longest case-insensitive match among names; index or -1.
    template <std::size_t N>
    int MatchName(const std::array<std::string, N>& a, const std::array<std::string, N>* b = nullptr) {
        int best = -1;
        std::size_t bestLen = 0;
        auto tryList = [&](const std::array<std::string, N>& names) {
            for (std::size_t k = 0; k < N; ++k) {
                const std::string& name = names[k];
                if (name.empty()) continue;
                // compare folded text of the same number of code points
                std::size_t cps = CountCodePoints(name);
                std::size_t bytes = CodePointPrefixBytes(s.substr(pos), cps);
                // The longest match wins, whichever list holds it. For the Polish text "maja",
                // "maj" from the stand-alone list matches first, but "maja" from the genitive list
                // replaces it; otherwise the last letter would be left for the next token to fail
                // on.
                if (bytes > bestLen && Fold(s.substr(pos, bytes)) == Fold(name)) {
                    best = static_cast<int>(k);
                    bestLen = bytes;
                }
            }
        };
        tryList(a);
        if (b) tryList(*b);
        if (best >= 0) pos += bestLen;
        return best;
    }

    bool Literal(std::string_view lit) {
        if (s.substr(pos, lit.size()) != lit) return false;
        pos += lit.size();
        return true;
    }

    // Accepts "+5", "+05:30" and "+0530", the latter two giving 19800 seconds. Passing f.size() as
    // the next token means no digits are held back for later fields.
    bool Offset() {
        // [+-]h[h][:mm]
        if (pos >= s.size() || (s[pos] != '+' && s[pos] != '-')) return false;
        bool neg = s[pos] == '-';
        ++pos;
        long long h = 0, m = 0;
        if (!Digits(1, 2, f.size(), h)) return false;
        if (pos < s.size() && s[pos] == ':') {
            ++pos;
            if (!Digits(2, 2, f.size(), m)) return false;
        } else if (pos + 1 < s.size() && IsDigit(s[pos]) && IsDigit(s[pos + 1])) {
            Digits(2, 2, f.size(), m);
        }
        if (h > 14 || m > 59) return false;
        hasOffset = true;
        offsetSeconds = static_cast<long>((h * 3600 + m * 60) * (neg ? -1 : 1));
        return true;
    }

    // Stops at the first mismatch. Spaces get no special treatment, so they must agree with the
    // pattern one for one.
    bool Run() {
        for (std::size_t i = 0; i < f.size();) {
            char ch = f[i];
            int n = TokenLength(f, i);
            std::size_t next = i + static_cast<std::size_t>(n);
            long long v = 0;
            switch (ch) {
            case 'd':
                if (n <= 2) {
                    // A day that occurs twice in the pattern must read the same both times.
                    if (!Number(n, next, v) || (day >= 0 && day != v)) return false;
                    day = static_cast<int>(v);
                } else {
                    int k = MatchName(n == 3 ? c.abbreviatedDayNames : c.dayNames);
                    if (k < 0) return false;
                    // Kept aside, since a name alone fixes no date; ParseExact compares it with
                    // the finished date.
                    dayOfWeek = k;
                }
                i = next;
                break;
            case 'M':
                if (n <= 2) {
                    if (!Number(n, next, v)) return false;
                    month = static_cast<int>(v);
                } else {
                    int k = n == 3 ? MatchName(c.abbreviatedMonthNames, &c.abbreviatedMonthGenitiveNames)
                                   : MatchName(c.monthNames, &c.monthGenitiveNames);
                    if (k < 0) return false;
                    month = k + 1;
                }
                i = next;
                break;
            case 'y':
                if (n <= 2) {
                    if (!Number(n, next, v)) return false;
                    twoDigitYear = true;
                } else if (!Digits(n, n, next, v))
                    return false;
                year = static_cast<int>(v);
                i = next;
                break;
            case 'h':
            case 'H':
                if (!Number(std::min(n, 2), next, v)) return false;
                hour = static_cast<int>(v);
                hour12 = ch == 'h';
                i = next;
                break;
            case 'm':
                if (!Number(std::min(n, 2), next, v)) return false;
                minute = static_cast<int>(v);
                i = next;
                break;
            case 's':
                if (!Number(std::min(n, 2), next, v)) return false;
                second = static_cast<int>(v);
                i = next;
                break;
            case 'f':
            case 'F': {
                if (n > 7) return false;
                std::size_t before = pos;
                if (ch == 'f') {
                    if (!Digits(n, n, next, v)) return false;
                } else {
                    std::size_t run = 0;
                    while (pos + run < s.size() && run < static_cast<std::size_t>(n) && IsDigit(s[pos + run])) ++run;
                    v = 0;
                    for (std::size_t k = 0; k < run; ++k) v = v * 10 + (s[pos + k] - '0');
                    pos += run;
                }
                int digits = static_cast<int>(pos - before);
                // Scales to ticks: "25" read by ff becomes 2500000, a quarter of a second.
                for (int k = digits; k < 7; ++k) v *= 10;
                fraction = v;
                i = next;
                break;
            }
            case 't': {
                auto matchDesignator = [&](bool full) {
                    for (int k = 0; k < 2; ++k) {
                        const std::string& d = k == 0 ? c.amDesignator : c.pmDesignator;
                        std::string_view want = full ? std::string_view(d) : CutCodePoints(d, 1);
                        // An empty designator would match anywhere, so it is passed over.
                        if (want.empty()) continue;
                        std::size_t bytes = CodePointPrefixBytes(s.substr(pos), CountCodePoints(want));
                        if (Fold(s.substr(pos, bytes)) == Fold(want)) {
                            pos += bytes;
                            ampm = k;
                            return true;
                        }
                    }
                    return false;
                };
                if (!matchDesignator(n >= 2)) return false;
                i = next;
                break;
            }
            case 'z':
                if (!Offset()) return false;
                i = next;
                break;
            case 'K':
                // The zone is optional here: with neither Z nor a sign no input is used and the
                // time is returned unconverted.
                if (pos < s.size() && (s[pos] == 'Z' || s[pos] == 'z')) {
                    ++pos;
                    utc = true;
                } else if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
                    if (!Offset()) return false;
                }
                ++i;
                break;
            case 'g':
                if (!Literal("A.D.") && !Literal("AD")) return false;
                i = next;
                break;
            case ':':
                if (!Literal(c.timeSeparator)) return false;
                ++i;
                break;
            case '/':
                if (!Literal(c.dateSeparator)) return false;
                ++i;
                break;
            case '\'':
            case '"': {
                ++i;
                std::string lit;
                while (i < f.size() && f[i] != ch) {
                    if (f[i] == '\\' && i + 1 < f.size()) ++i;
                    lit += f[i++];
                }
                if (i >= f.size()) return false;
                ++i;
                if (!Literal(lit)) return false;
                break;
            }
            case '%':
                ++i; // the next character is a one-letter custom field
                break;
            case '\\':
                if (i + 1 >= f.size() || !Literal(f.substr(i + 1, 1))) return false;
                i += 2;
                break;
            default:
                if (!Literal(f.substr(i, 1))) return false;
                ++i;
                break;
            }
        }
        // Text left over after the pattern is a failure.
        return pos == s.size();
    }
};

} // namespace

// Clamps instead of failing, so a count outside the range stops at the first or last representable
// tick.
DateTime::DateTime(std::int64_t ticks, Kind kind)
    : m_ticks(ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks)), m_kind(kind) {}

bool DateTime::IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DateTime::DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12) return 0;
    return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}

// DaysFromCivil does not check its input and would turn 30 February into a day in March, so ranges
// are tested first. Hour 24 and second 60 are refused.
std::optional<DateTime> DateTime::FromParts(int y, int mo, int d, int h, int mi, int s, int ms, Kind kind) {
    if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h < 0 || h > 23 || mi < 0 ||
        mi > 59 || s < 0 || s > 59 || ms < 0 || ms > 999)
        return std::nullopt;
    std::int64_t t = DaysFromCivil(y, mo, d) * TicksPerDay + h * TicksPerHour + mi * TicksPerMinute +
                     s * TicksPerSecond + ms * TicksPerMillisecond;
    return DateTime(t, kind);
}

// The kind is a label here; the ticks are not shifted to match it.
DateTime DateTime::FromUnixMs(std::int64_t ms, Kind kind) {
    return DateTime(UnixEpochTicks + ms * TicksPerMillisecond, kind);
}

DateTime DateTime::FromSystemTime(std::chrono::system_clock::time_point t, bool local) {
    auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(t.time_since_epoch())
            .count();
    DateTime utc(UnixEpochTicks + ticks, Kind::Utc);
    return local ? utc.ToLocalTime() : utc;
}

DateTime DateTime::Now(const IClock& clock) { return FromSystemTime(clock.WallNow(), true); }
DateTime DateTime::UtcNow(const IClock& clock) { return FromSystemTime(clock.WallNow(), false); }

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(m_ticks / TicksPerDay, y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(m_ticks / TicksPerDay, y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(m_ticks / TicksPerDay, y, m, d);
    return d;
}
// Adding one puts Sunday at 0, the index Culture's day tables use. Day 719162, which is
// 1970-01-01, gives 719163 % 7 = 4, a Thursday.
int DateTime::DayOfWeek() const { return static_cast<int>((m_ticks / TicksPerDay + 1) % 7); } // 0001-01-01 was a Monday

int DateTime::DayOfYear() const {
    int y = Year();
    return static_cast<int>(m_ticks / TicksPerDay - DaysFromCivil(y, 1, 1)) + 1;
}

DateTime DateTime::AddMilliseconds(double ms) const {
    double t = std::round(ms) * static_cast<double>(TicksPerMillisecond);
    // Clamped while still a double, because casting a value beyond the integer's range is
    // undefined.
    if (t > static_cast<double>(MaxTicks)) t = static_cast<double>(MaxTicks);
    if (t < -static_cast<double>(MaxTicks)) t = -static_cast<double>(MaxTicks);
    return AddTicks(static_cast<std::int64_t>(t));
}

DateTime DateTime::AddMonths(int months) const {
    int y = Year(), m = Month(), d = Day();
    // Months are counted from year 0, so adding is plain arithmetic. 31 January 2024 plus one
    // gives 24289, which splits into year 2024 and month 2, and the day drops to 29.
    long long total = static_cast<long long>(y) * 12 + (m - 1) + months;
    long long ny = total / 12;
    int nm = static_cast<int>(total % 12) + 1;
    // This test must precede the use of nm, which a negative total can make zero or less.
    if (ny < 1) return DateTime(0, m_kind);
    if (ny > 9999) return DateTime(MaxTicks, m_kind);
    int nd = std::min(d, DaysInMonth(static_cast<int>(ny), nm));
    return DateTime(DaysFromCivil(static_cast<int>(ny), nm, nd) * TicksPerDay + TimeOfDayTicks(), m_kind);
}

std::int64_t DateTime::ToUnixMs() const { return (ToUniversalTime().m_ticks - UnixEpochTicks) / TicksPerMillisecond; }

// Reads the ticks as a local clock unless the kind is Utc, so the offset is looked up by local
// time. ToLocalTime does the reverse: it starts from UTC and needs a single lookup.
DateTime DateTime::ToUniversalTime() const {
    if (m_kind == Kind::Utc) return *this;
    std::int64_t secs = (m_ticks - UnixEpochTicks) / TicksPerSecond;
    return DateTime(m_ticks - static_cast<std::int64_t>(LocalOffsetAtLocal(secs)) * TicksPerSecond, Kind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (m_kind == Kind::Local) return *this;
    std::int64_t secs = (m_ticks - UnixEpochTicks) / TicksPerSecond;
    return DateTime(m_ticks + static_cast<std::int64_t>(LocalOffsetAtUtc(secs)) * TicksPerSecond, Kind::Local);
}

std::string DateTime::ToString(std::string_view format, const Culture& culture) const {
    if (format.empty()) format = "G";
    if (format.size() == 1) {
        char f = format[0];
        std::string pattern = StandardPattern(f, culture);
        const Culture& c = UsesInvariant(f) ? Culture::Invariant() : culture;
        DateTime v = *this;
        // These formats show UTC, and "r" even ends in a literal GMT, so the clock must be
        // converted first; the others print the stored time.
        if (f == 'r' || f == 'R' || f == 'U') v = ToUniversalTime();
        return Format(v, pattern, c);
    }
    return Format(*this, format, culture);
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format, const Culture& culture) {
    std::string pattern;
    const Culture* c = &culture;
    try {
        if (format.empty()) return std::nullopt;
        if (format.size() == 1) {
            pattern = StandardPattern(format[0], culture);
            if (UsesInvariant(format[0])) c = &Culture::Invariant();
        } else
            pattern = std::string(format);
    } catch (const FormatError&) {
        return std::nullopt;
    }
    Parser p{text, pattern, *c};
    if (!p.Run()) return std::nullopt;
    if (p.twoDigitYear) p.year = p.year <= 49 ? 2000 + p.year : 1900 + p.year; // two-digit years up to 2049
    // Text with a time alone is placed on today's date. If part of the date is given, a missing
    // year is the current one and a missing month or day is 1, so "2024" read by yyyy gives 1
    // January 2024.
    if (p.year < 0 && p.month < 0 && p.day < 0) {
        DateTime today = Now();
        p.year = today.Year();
        p.month = today.Month();
        p.day = today.Day();
    } else {
        if (p.year < 0) p.year = Now().Year();
        if (p.month < 0) p.month = 1;
        if (p.day < 0) p.day = 1;
    }
    int hour = p.hour < 0 ? 0 : p.hour;
    // 12 am becomes 0, 12 pm stays 12 and 3 pm becomes 15. An hour above 12 is refused when the
    // pattern used h or a designator was read.
    if (p.ampm >= 0 || p.hour12) {
        if (p.hour12 && (hour < 1 || hour > 12) && !(hour == 0 && p.ampm < 0)) {
            if (hour > 12) return std::nullopt;
        }
        if (p.ampm == 1 && hour < 12)
            hour += 12;
        else if (p.ampm == 0 && hour == 12)
            hour = 0;
        else if (p.ampm >= 0 && hour > 12)
            return std::nullopt;
    }
    auto dt = FromParts(p.year, p.month, p.day, hour, p.minute, p.second, 0);
    if (!dt) return std::nullopt;
    DateTime r = dt->AddTicks(p.fraction);
    // Checked before the zone shift, because the day name belongs to the date as written.
    if (p.dayOfWeek >= 0 && r.DayOfWeek() != p.dayOfWeek) return std::nullopt;
    if (p.utc) return DateTime(r.Ticks(), Kind::Utc).ToLocalTime();
    // 12:00 with +05:30 is 06:30 UTC, so the offset is subtracted before the change to local time.
    if (p.hasOffset) return DateTime(r.Ticks() - p.offsetSeconds * TicksPerSecond, Kind::Utc).ToLocalTime();
    return r;
}

} // namespace platform
