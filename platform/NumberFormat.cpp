/*
 * Turns numbers into culture-dependent text and reads such text back. Formatting parses the format
 * string first: a letter with an optional precision picks a standard form, and other text goes
 * through the custom-format path, which splits it into sections and pieces. Both paths work on
 * Digits, a decimal string with an exponent, so rounding and scaling happen on decimal digits
 * instead of in floating point. Reals and integers have separate entry points but share these
 * helpers. Parsing runs the other way: symbols of the culture are mapped to invariant ones for
 * reals, while integers are read digit by digit with overflow checks.
 */
#include "platform/NumberFormat.h"

#include "platform/InvariantNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace platform {

namespace {

// A decimal number: 0.d1d2d3... x 10^exponent (digits without leading zeros; empty
// digits is zero).
struct Digits {
    // Trailing zeros are stripped as well before the digits are shown, because General derives the
    // number of decimals from the length. For example 150 is "15" with exponent 3, and 0.05 is "5"
    // with exponent -1.
    std::string d;
    int exponent = 0;
};

// The exact decimal expansion of a finite, non-negative double.
Digits ExactDigits(double v) {
    Digits r;
    if (v == 0) return r;
    char buf[1200];
    // 771 significant digits are enough for any double, whose exact expansion never has more than
    // 767, so nothing is rounded here. The text is under 800 characters and fits the buffer.
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 770);
    std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));
    auto e = s.find('e');
    for (char c : s.substr(0, e))
        if (c != '.') r.d += c;
    int exp = 0;
    std::string_view es = s.substr(e + 1);
    // from_chars does not accept a leading '+', which to_chars writes for exponents of zero and
    // above.
    if (!es.empty() && es[0] == '+') es.remove_prefix(1);
    std::from_chars(es.data(), es.data() + es.size(), exp);
    while (!r.d.empty() && r.d.back() == '0') r.d.pop_back();
    // Scientific notation has one digit before the point, Digits has none, hence the one more:
    // 1.5e+02 becomes "15" with exponent 3.
    r.exponent = exp + 1;
    return r;
}

// The shortest digits that read back as the same value.
Digits ShortestDigits(double v, bool single) {
    Digits r;
    if (v == 0) return r;
    char buf[64];
    // A float must be shortened as a float. Widened to double, 0.1f would need many more digits to
    // read back, where "1" with exponent 0 is enough for the float.
    auto res = single ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(v), std::chars_format::scientific)
                      : std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));
    auto e = s.find('e');
    for (char c : s.substr(0, e))
        if (c != '.') r.d += c;
    int exp = 0;
    std::string_view es = s.substr(e + 1);
    if (!es.empty() && es[0] == '+') es.remove_prefix(1);
    std::from_chars(es.data(), es.data() + es.size(), exp);
    while (!r.d.empty() && r.d.back() == '0') r.d.pop_back();
    r.exponent = exp + 1;
    return r;
}

// Keeps `keep` digits, rounding the rest half away from zero.
void RoundTo(Digits& x, int keep) {
    // A negative count means that even the first digit lies below the rounding position, so the
    // result is zero.
    if (keep < 0) {
        x.d.clear();
        return;
    }
    if (static_cast<std::size_t>(keep) >= x.d.size()) return;
    // The first dropped digit decides alone: a tail starting with 5 is at least half a unit, and
    // the sign is held elsewhere, so rounding up means away from zero.
    bool up = x.d[static_cast<std::size_t>(keep)] >= '5';
    x.d.resize(static_cast<std::size_t>(keep));
    if (up) {
        // The carry runs left through nines until a digit can take it.
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (x.d[static_cast<std::size_t>(i)] == '9')
                x.d[static_cast<std::size_t>(i)] = '0';
            else {
                ++x.d[static_cast<std::size_t>(i)];
                break;
            }
        }
        // The carry left the top digit, so a 1 goes in front and the exponent grows. 9.96 kept to
        // two digits goes from "99" to "00", then "10" with exponent 2, which is 10.
        if (i < 0) {
            x.d.insert(x.d.begin(), '1');
            ++x.exponent;
            x.d.pop_back();
            // With no digits kept the pop above has removed the new 1 again, so it is put back.
            if (keep == 0) x.d = "1";
        }
    }
    while (!x.d.empty() && x.d.back() == '0') x.d.pop_back();
    // Zero has one form, empty digits with exponent 0.
    if (x.d.empty()) x.exponent = 0;
}

// Rounds at a place after the decimal point by converting it to a count of kept digits. 1.25 is
// "125" with exponent 1, so one decimal keeps 1 + 1 = 2 digits and gives "13", which is 1.3.
void RoundToDecimals(Digits& x, int decimals) {
    if (x.d.empty()) return;
    int keep = x.exponent + decimals;
    // The first digit is at least two places below the last one kept, so the value is less than a
    // tenth of a unit there and becomes zero.
    if (keep < 0) {
        x.d.clear();
        x.exponent = 0;
        return;
    }
    if (keep == 0) {
        // 0.00d...: rounds up to one unit of the last place when d >= 5
        if (x.d[0] >= '5') {
            x.d = "1";
            // The exponent places the single 1 on the last kept decimal: 0.05 to one decimal
            // becomes "1" with exponent 0, which is 0.1.
            x.exponent = -decimals + 1;
        } else {
            x.d.clear();
            x.exponent = 0;
        }
        return;
    }
    RoundTo(x, keep);
}

// Digits of a to_chars text, fixed ("123.45") or scientific ("1.2345e+02").
Digits FromChars(std::string_view t) {
    Digits r;
    auto e = t.find('e');
    std::string_view m = t.substr(0, e);
    // Counts the digits before the point, which is the exponent of fixed text before leading zeros
    // are removed.
    int intDigits = 0;
    bool point = false;
    for (char c : m) {
        if (c == '.') {
            point = true;
            continue;
        }
        r.d += c;
        if (!point) ++intDigits;
    }
    int exp = intDigits;
    if (e != std::string_view::npos) {
        int x = 0;
        std::string_view es = t.substr(e + 1);
        if (!es.empty() && es[0] == '+') es.remove_prefix(1);
        std::from_chars(es.data(), es.data() + es.size(), x);
        // Scientific text has its own exponent, which replaces the count of integer digits.
        exp = x + 1;
    }
    std::size_t lead = 0;
    while (lead < r.d.size() && r.d[lead] == '0') ++lead;
    r.d.erase(0, lead);
    // Each leading zero removed moves the first digit one place to the right. "0.05" gives "005"
    // with exponent 1, then "5" with exponent -1.
    exp -= static_cast<int>(lead);
    while (!r.d.empty() && r.d.back() == '0') r.d.pop_back();
    r.exponent = r.d.empty() ? 0 : exp;
    return r;
}

// a rounded to `decimals` places, midpoints away from zero. The library's rounding is
// exact but sends midpoints to even; only a true midpoint needs the exact expansion.
Digits DecimalDigits(double a, int decimals) {
    // The limit keeps the fixed text within the buffer: at most 309 integer digits, the point and
    // 701 decimals. More decimals go straight to the exact expansion.
    if (decimals <= 700) {
        std::string buf(1400, '\0');
        // A true midpoint printed with one extra decimal must end in 5, so any other last digit
        // proves that the library's rounding agrees with ours. A final 5 may still be no midpoint:
        // 1.005 is stored slightly below that value, and the exact path gives 1.00 for two
        // decimals.
        auto probe = std::to_chars(buf.data(), buf.data() + buf.size(), a, std::chars_format::fixed, decimals + 1);
        if (probe.ec == std::errc() && *(probe.ptr - 1) != '5') {
            auto r = std::to_chars(buf.data(), buf.data() + buf.size(), a, std::chars_format::fixed, decimals);
            if (r.ec == std::errc())
                return FromChars(std::string_view(buf.data(), static_cast<std::size_t>(r.ptr - buf.data())));
        }
    }
    Digits x = ExactDigits(a);
    RoundToDecimals(x, decimals);
    return x;
}

// a rounded to `significant` digits, midpoints away from zero.
Digits SignificantDigits(double a, int significant) {
    if (significant >= 1 && significant <= 700) {
        char buf[800];
        // In scientific form the precision counts digits after the first one, so this prints one
        // digit more than wanted and the second call prints exactly `significant`. 0.125 to two
        // digits probes as 1.25e-01, ends in 5 and takes the exact path to 0.13.
        auto probe = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, significant);
        std::string_view p(buf, static_cast<std::size_t>(probe.ptr - buf));
        auto e = p.find('e');
        if (probe.ec == std::errc() && e != std::string_view::npos && e > 0 && p[e - 1] != '5') {
            auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, significant - 1);
            if (r.ec == std::errc()) return FromChars(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
        }
    }
    Digits x = ExactDigits(a);
    RoundTo(x, significant);
    return x;
}

// Integer-part digits of x (at least "0" when empty).
std::string IntegerDigits(const Digits& x) {
    std::string out;
    // Values below one have no integer digits of their own but still show a zero.
    if (x.exponent <= 0 || x.d.empty()) return "0";
    // Positions past the stored digits are zeros that were stripped: "12" with exponent 4 gives
    // "1200".
    for (int i = 0; i < x.exponent; ++i)
        out += static_cast<std::size_t>(i) < x.d.size() ? x.d[static_cast<std::size_t>(i)] : '0';
    return out;
}

// Exactly `decimals` digits after the point, cut without rounding, so the caller rounds x first. A
// negative index is a zero between the point and the first digit: "5" with exponent -1 gives "05"
// for two decimals.
std::string FractionDigits(const Digits& x, int decimals) {
    std::string out;
    for (int i = 0; i < decimals; ++i) {
        int idx = x.exponent + i;
        out += (idx >= 0 && static_cast<std::size_t>(idx) < x.d.size()) ? x.d[static_cast<std::size_t>(idx)] : '0';
    }
    return out;
}

// Inserts the culture's separators into plain integer digits. Sizes are counted from the right and
// the last one repeats: sizes 3 and 2 turn 1234567 into 12,34,567.
std::string Group(const std::string& intDigits, const Culture& c) {
    if (c.groupSizes.empty() || c.groupSizes[0] <= 0) return intDigits;
    std::vector<std::size_t> cuts; // positions from the right
    std::size_t pos = 0;
    std::size_t gi = 0;
    for (;;) {
        int size = c.groupSizes[std::min(gi, c.groupSizes.size() - 1)];
        // A size of zero or less ends the grouping and leaves the remaining digits in one block:
        // sizes 3 and 0 give 1234,567.
        if (size <= 0) break;
        pos += static_cast<std::size_t>(size);
        // A cut at or beyond the first digit would put a separator in front of the number.
        if (pos >= intDigits.size()) break;
        cuts.push_back(pos);
        if (gi + 1 < c.groupSizes.size()) ++gi;
    }
    std::string out;
    std::size_t n = intDigits.size();
    for (std::size_t i = 0; i < n; ++i) {
        out += intDigits[i];
        // The number of digits still to come, which is how the cuts are measured.
        std::size_t fromRight = n - 1 - i;
        for (std::size_t cut : cuts)
            if (cut == fromRight && fromRight > 0) out += c.groupSeparator;
    }
    return out;
}

// A parsed standard format. Kind 0 sends the whole format string to the custom path.
struct Spec {
    char kind = 0; // upper-case letter, 0 for custom
    bool lower = false;
    // -1 when the format gives none; the formatter of the letter then picks its default, such as 6
    // for E or the culture's value for N.
    int precision = -1;
};

// Accepts one ASCII letter followed by up to three digits, so "n2" becomes kind N, lower case,
// precision 2. An empty format means G. Other text, such as "0.00" or "N2x", is returned with kind
// 0 and is no error.
Spec ParseSpec(std::string_view f) {
    Spec s;
    if (f.empty()) {
        s.kind = 'G';
        return s;
    }
    char c = f[0];
    bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!letter) return s;
    if (f.size() > 4) return s;
    int p = 0;
    for (std::size_t i = 1; i < f.size(); ++i) {
        if (f[i] < '0' || f[i] > '9') return s;
        p = p * 10 + (f[i] - '0');
    }
    // The kind is set only now, after the whole text has passed, so that the early returns above
    // leave it 0.
    s.kind = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    s.lower = c >= 'a' && c <= 'z';
    s.precision = f.size() > 1 ? p : -1;
    return s;
}

// Callers decide whether a result that rounded to zero still counts as negative; here the sign is
// only put in front.
std::string Negate(const std::string& body, bool negative, const Culture& c) {
    return negative ? c.negativeSign + body : body;
}

// Writes the exponent with its letter, sign and zero padding: 4 with letter E, three digits and a
// plus gives E+004. A negative exponent has its sign whether or not `plus` is set.
std::string Exponent(int e, char letter, int minDigits, bool plus, const Culture& c) {
    std::string out(1, letter);
    if (e < 0)
        out += c.negativeSign;
    else if (plus)
        out += c.positiveSign;
    std::string d = std::to_string(e < 0 ? -e : e);
    if (static_cast<int>(d.size()) < minDigits) d.insert(0, static_cast<std::size_t>(minDigits) - d.size(), '0');
    return out + d;
}

// Scientific form of digits with `sig` significant digits shown (all of them when
// `trim`).
std::string Scientific(const Digits& x, int sig, bool trim, char letter, int expDigits, const Culture& c) {
    std::string d = x.d.empty() ? "0" : x.d;
    // Back from 0.d1d2... to one digit before the separator, so the power of ten is one less than
    // the stored exponent.
    int e = x.d.empty() ? 0 : x.exponent - 1;
    if (!trim && static_cast<int>(d.size()) < sig) d.append(static_cast<std::size_t>(sig) - d.size(), '0');
    std::string out(1, d[0]);
    if (d.size() > 1) out += c.decimalSeparator + d.substr(1);
    return out + Exponent(e, letter, expDigits, true, c);
}

// Fixed notation unless the integer part needs more than `precision` places or the
// first digit is at the fifth decimal place or later.
std::string General(const Digits& x, int precision, char letter, const Culture& c) {
    if (x.d.empty()) return "0";
    int e = x.exponent - 1;
    // The exponent of the scientific form decides. 0.0001 has -4 and stays fixed, 0.00001 has -5
    // and becomes 1E-05; with precision 15, 1E+15 needs 16 integer places and is scientific.
    if (e + 1 > precision || e < -4) return Scientific(x, 0, true, letter, 2, c);
    std::string intPart = IntegerDigits(x);
    // Digits left after the integer part. It is zero or negative for whole numbers, as with "12"
    // and exponent 4, and then no separator is written.
    int decimals = static_cast<int>(x.d.size()) - x.exponent;
    if (decimals <= 0) return intPart;
    return intPart + c.decimalSeparator + FractionDigits(x, decimals);
}

// Places the percent symbol before or after the number as the culture asks. The minus sign is
// added by the caller afterwards, so it stands outside the symbol.
std::string PercentWrap(const std::string& body, const Culture& c) {
    if (c.percentPrefix) return c.percentSymbol + (c.percentSpace ? " " : "") + body;
    return body + (c.percentSpace ? " " : "") + c.percentSymbol;
}

// ---- custom formats ----

struct Section {
    std::string_view text;
};

// Splits a custom format at semicolons into at most three sections: positive, negative and zero.
// Quoted or escaped semicolons do not split, and further ones stay in the third section as text.
// The result has at least one entry, even for an empty format, so callers may read the first
// without a check.
std::vector<std::string_view> SplitSections(std::string_view f) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < f.size(); ++i) {
        char ch = f[i];
        if (quote) {
            if (ch == quote) quote = 0;
            continue;
        }
        if (ch == '\\') {
            // Skips the escaped character, so that neither an escaped semicolon nor an escaped
            // quote has an effect.
            ++i;
            continue;
        }
        if (ch == '"' || ch == '\'')
            quote = ch;
        else if (ch == ';' && out.size() < 2) {
            out.push_back(f.substr(start, i - start));
            start = i + 1;
        }
    }
    out.push_back(f.substr(start));
    return out;
}

// One piece of a custom format section. Reading a section into pieces is the one place
// that decides what is a digit placeholder, the point, the exponent or plain text, so the
// counts and the rendering always agree.
struct Piece {
    enum class Kind { Text, IntDigit, FracDigit, Point, Exponent, Percent, Permille };
    Kind kind = Kind::Text;
    // A view into the format string, so pieces must not outlive it.
    std::string_view text; // Text: the characters shown as they stand
};

struct CustomInfo {
    std::vector<Piece> pieces;
    // Counts '0' and '#' before the point. RenderCustom numbers its digit positions from this.
    int intPlaceholders = 0;
    int intZeros = 0;  // digits shown at least (from the first '0')
    int fracZeros = 0; // last '0' after the point
    // Counts the placeholders after the point: "0.0#" has a maximum of 2 and one required zero.
    int fracMax = 0;
    bool hasPoint = false;
    // Set by a comma between two integer placeholders; commas right before the point or at the end
    // scale instead.
    bool grouping = false;
    int scale = 0; // powers of 1000 to divide by
    int percent = 0;
    int permille = 0;
    bool sci = false;
    // The number of zeros after the exponent letter, used as the least number of exponent digits.
    int sciMinDigits = 0;
    bool sciPlus = false;
    char sciLetter = 'E';
};

// Reads one section in a single pass into pieces and counts. The meaning of a comma depends on
// what follows, so commas are held as pending until a placeholder makes them grouping or the point
// or the end makes them scaling. "#,##0,," therefore groups and divides by a million, and
// 1234567890 shows as 1,235.
CustomInfo Analyse(std::string_view f) {
    CustomInfo ci;
    auto text = [&](std::size_t from, std::size_t count) {
        if (count > 0) ci.pieces.push_back({Piece::Kind::Text, f.substr(from, count)});
    };
    bool seenDigit = false, afterPoint = false;
    int firstZero = -1;
    int pendingCommas = 0;
    int pos = 0; // integer placeholder index
    for (std::size_t i = 0; i < f.size(); ++i) {
        char ch = f[i];
        switch (ch) {
        case '\\':
            // The next character is text whatever it is; a backslash at the very end shows
            // nothing.
            if (i + 1 < f.size()) text(i + 1, 1);
            ++i;
            break;
        case '"':
        case '\'': {
            std::size_t close = f.find(ch, i + 1);
            // An unclosed quote runs to the end of the section.
            if (close == std::string_view::npos) close = f.size();
            text(i + 1, close - i - 1);
            i = close;
            break;
        }
        case '#':
        case '0':
            if (pendingCommas) {
                if (!afterPoint && seenDigit) ci.grouping = true;
                pendingCommas = 0;
            }
            seenDigit = true;
            if (afterPoint) {
                ++ci.fracMax;
                if (ch == '0') ci.fracZeros = ci.fracMax;
                ci.pieces.push_back({Piece::Kind::FracDigit, {}});
            } else {
                // Only the leftmost '0' matters: placeholders to its right are shown even when
                // written as '#'. "#0##" shows at least three digits.
                if (ch == '0' && firstZero < 0) firstZero = pos;
                ++pos;
                ci.pieces.push_back({Piece::Kind::IntDigit, {}});
            }
            break;
        case ',':
            // A comma before the first placeholder or after the point has no effect and is not
            // shown.
            if (seenDigit && !afterPoint) ++pendingCommas;
            break;
        case '.':
            if (!afterPoint) {
                afterPoint = true;
                ci.hasPoint = true;
                // Commas directly before the point each divide by a thousand.
                ci.scale += pendingCommas;
                pendingCommas = 0;
                ci.pieces.push_back({Piece::Kind::Point, {}});
            } else
                text(i, 1);
            break;
        case '%':
            ++ci.percent;
            ci.pieces.push_back({Piece::Kind::Percent, {}});
            break;
        case 'E':
        case 'e':
            // the first letter followed by a '0' (after an optional sign) is the exponent;
            // any later one is plain text
            if (!ci.sci && i + 1 < f.size() &&
                (f[i + 1] == '0' || ((f[i + 1] == '+' || f[i + 1] == '-') && i + 2 < f.size() && f[i + 2] == '0'))) {
                ci.sci = true;
                ci.sciLetter = ch;
                std::size_t j = i + 1;
                if (f[j] == '+' || f[j] == '-') {
                    ci.sciPlus = f[j] == '+';
                    ++j;
                }
                while (j < f.size() && f[j] == '0') {
                    ++ci.sciMinDigits;
                    ++j;
                }
                // The loop's own increment then moves past the last zero, so the exponent's zeros
                // are not counted as digit placeholders.
                i = j - 1;
                ci.pieces.push_back({Piece::Kind::Exponent, {}});
            } else
                text(i, 1);
            break;
        default:
            // The per mille sign is three bytes in UTF-8, and the loop adds the third step. Other
            // multi-byte characters pass through byte by byte as text pieces and come out in the
            // same order.
            if (f.compare(i, 3, "\xE2\x80\xB0") == 0) {
                ++ci.permille;
                i += 2;
                ci.pieces.push_back({Piece::Kind::Permille, {}});
            } else
                text(i, 1);
            break;
        }
    }
    // Without a point, commas after the last placeholder are still pending here and scale the
    // number.
    if (!afterPoint) ci.scale += pendingCommas;
    ci.intPlaceholders = pos;
    ci.intZeros = firstZero < 0 ? 0 : pos - firstZero;
    return ci;
}

// The exponent text of a section: its letter, the sign, the digits padded to the zeros.
std::string ExponentText(const CustomInfo& ci, int e, const Culture& c) {
    std::string ex(1, ci.sciLetter);
    if (e < 0)
        ex += c.negativeSign;
    else if (ci.sciPlus)
        ex += c.positiveSign;
    std::string ed = std::to_string(e < 0 ? -e : e);
    if (static_cast<int>(ed.size()) < ci.sciMinDigits)
        ed.insert(0, static_cast<std::size_t>(ci.sciMinDigits) - ed.size(), '0');
    return ex + ed;
}

// Walks the pieces and fills the placeholders with digits that are already rounded. Integer digits
// are addressed by their distance from the right, so the number is aligned to the last integer
// placeholder. "00-00" with 12345 gives 123-45: the surplus 1 goes before the first placeholder,
// and the dash keeps its place.
std::string RenderCustom(const CustomInfo& ci, const std::string& intDigitsIn, const std::string& fracDigits,
                         const std::string& expText, const Culture& c) {
    // integer digits, padded to the zeros the format asks for; none when zero and no '0'
    std::string intDigits = intDigitsIn;
    // "#.##" shows 0.5 as .5, without a zero before the point.
    if (intDigits == "0" && ci.intZeros == 0) intDigits.clear();
    if (static_cast<int>(intDigits.size()) < ci.intZeros)
        intDigits.insert(0, static_cast<std::size_t>(ci.intZeros) - intDigits.size(), '0');
    const int L = static_cast<int>(intDigits.size());
    // Follows the same size rules as Group, except that a culture without group sizes uses threes
    // here.
    auto groupAfter = [&](int fromRight) { // separator after the digit at this position
        if (!ci.grouping || fromRight <= 0) return false;
        int acc = 0;
        std::size_t gi = 0;
        for (;;) {
            int size = c.groupSizes.empty() ? 3 : c.groupSizes[std::min(gi, c.groupSizes.size() - 1)];
            if (size <= 0) return false;
            acc += size;
            if (acc == fromRight) return true;
            if (acc > fromRight) return false;
            if (gi + 1 < c.groupSizes.size()) ++gi;
        }
    };
    std::string out;
    int k = 0;  // integer placeholder index
    int fi = 0; // fraction placeholder index
    auto emitDigit = [&](int fromRight) {
        // A placeholder left of the number's first digit shows nothing; required zeros were padded
        // in above.
        if (fromRight >= 0 && fromRight < L) {
            out += intDigits[static_cast<std::size_t>(L - 1 - fromRight)];
            if (groupAfter(fromRight)) out += c.groupSeparator;
        }
    };
    for (const Piece& piece : ci.pieces) {
        switch (piece.kind) {
        case Piece::Kind::Text: out += piece.text; break;
        case Piece::Kind::IntDigit: {
            // placeholders are counted from the same pieces, so k stays below the count
            int fromRight = ci.intPlaceholders - 1 - k;
            if (k == 0) {
                // digits beyond the placeholders go before the first one
                for (int r = L - 1; r > fromRight; --r) emitDigit(r);
            }
            emitDigit(fromRight);
            ++k;
            break;
        }
        case Piece::Kind::FracDigit:
            // Trailing zeros the format does not require were cut by the caller, so later
            // placeholders may find no digit.
            if (fi < static_cast<int>(fracDigits.size())) out += fracDigits[static_cast<std::size_t>(fi)];
            ++fi;
            break;
        case Piece::Kind::Point:
            // A format such as ".00" has no integer placeholder, so the whole integer part is
            // written at the point: 12.5 becomes 12.50.
            if (ci.intPlaceholders == 0) {
                for (int r = L - 1; r >= 0; --r) emitDigit(r);
            }
            // The separator disappears with the last decimal: "0.##" shows 3 as "3".
            if (!fracDigits.empty()) out += c.decimalSeparator;
            break;
        case Piece::Kind::Exponent: out += expText; break;
        case Piece::Kind::Percent: out += c.percentSymbol; break;
        case Piece::Kind::Permille: out += c.perMilleSymbol; break;
        }
    }
    // a format without placeholders shows no digits
    return out;
}

// Chooses the section, scales and rounds the digits for it, then renders. `x` holds the magnitude
// only; the sign comes in through `negative`, and an empty negative section falls back to the
// first one.
std::string FormatCustom(bool negative, Digits x, std::string_view format, const Culture& c) {
    auto sections = SplitSections(format);
    std::string_view sec = sections[0];
    bool useNegSection = negative && sections.size() >= 2 && !sections[1].empty();
    if (useNegSection) sec = sections[1];
    CustomInfo ci = Analyse(sec);
    // Percent, per mille and scaling commas only move the decimal point, so they lose no
    // precision. This has to come before the rounding.
    x.exponent += 2 * ci.percent + 3 * ci.permille - 3 * ci.scale;
    std::string intD, fracD, expText;
    if (ci.sci) {
        int sig = ci.intPlaceholders + ci.fracMax;
        if (sig <= 0) sig = 1;
        // All placeholders, on both sides of the point, count as significant digits in an exponent
        // format.
        RoundTo(x, sig);
        int intCount = std::max(ci.intPlaceholders, 1);
        // Taken after the rounding, which may have carried into a new digit: 9.99 in "0.0E+0"
        // rounds to 10 and shows 1.0E+1. With two integer placeholders, "00.0E+0" shows 12345 as
        // 12.3E+3.
        int e = x.d.empty() ? 0 : x.exponent - intCount;
        Digits m = x;
        m.exponent = x.d.empty() ? 0 : intCount;
        intD = IntegerDigits(m);
        fracD = FractionDigits(m, ci.fracMax);
        while (static_cast<int>(fracD.size()) > ci.fracZeros && !fracD.empty() && fracD.back() == '0') fracD.pop_back();
        expText = ExponentText(ci, e, c);
    } else {
        RoundToDecimals(x, ci.fracMax);
        intD = IntegerDigits(x);
        fracD = FractionDigits(x, ci.fracMax);
        while (static_cast<int>(fracD.size()) > ci.fracZeros && !fracD.empty() && fracD.back() == '0') fracD.pop_back();
    }
    // Tested on the rounded digits, so 0.001 under a two-decimal format counts as zero and takes
    // the zero section if there is one.
    bool isZero = x.d.empty();
    if (isZero && sections.size() >= 3 && !sections[2].empty()) {
        // the zero section shows zero in its own form: its own fraction zeros and exponent
        CustomInfo zi = Analyse(sections[2]);
        return RenderCustom(zi, "0", std::string(static_cast<std::size_t>(zi.fracZeros), '0'),
                            zi.sci ? ExponentText(zi, 0, c) : "", c);
    }
    std::string body = RenderCustom(ci, intD, fracD, expText, c);
    // The sign goes before the whole text, literals included: "$0" shows -5 as -$5. A negative
    // section must supply its own sign, and a rounded zero has none.
    if (negative && !useNegSection && !isZero) body = c.negativeSign + body;
    return body;
}

// The common path of both real overloads. NaN and infinities return the culture's symbols before
// any digits are made, even for a custom format; the rest is formatted from the absolute value
// with the sign added last.
std::string FormatReal(double v, std::string_view format, const Culture& c, bool single) {
    Spec s = ParseSpec(format);
    if (s.kind && (s.precision > 999)) throw FormatError("Format specifier was invalid.");
    if (std::isnan(v)) return c.nanSymbol;
    if (std::isinf(v)) return v > 0 ? c.positiveInfinitySymbol : c.negativeInfinitySymbol;
    // signbit also reports negative zero, which a comparison with 0 would miss.
    bool neg = std::signbit(v);
    double a = std::fabs(v);
    char e = s.lower ? 'e' : 'E';
    switch (s.kind) {
    // Custom formats use the exact value, not the shortest form, so a float 0.1 with ten optional
    // decimals shows 0.1000000015.
    case 0: return FormatCustom(neg, ExactDigits(a), format, c);
    case 'R':
    case 'G': {
        Digits x;
        int prec;
        if (s.kind == 'R' || s.precision <= 0) {
            x = ShortestDigits(a, single);
            // This is only the limit at which General turns to scientific form. It is raised to
            // the digit count so that a 17-digit value is not pushed out of fixed notation early.
            prec = std::max(static_cast<int>(x.d.size()), single ? 7 : 15);
        } else {
            x = SignificantDigits(a, s.precision);
            prec = s.precision;
        }
        std::string body = General(x, prec, e, c);
        // negative zero keeps its sign in the round-trip form only
        return (neg && (!x.d.empty() || (v == 0 && (s.kind == 'R' || s.precision <= 0)))) ? c.negativeSign + body
                                                                                          : body;
    }
    case 'F':
    case 'N': {
        int p = s.precision < 0 ? c.numberDecimalDigits : s.precision;
        Digits x = DecimalDigits(a, p);
        std::string ip = IntegerDigits(x);
        std::string fp = FractionDigits(x, p);
        std::string body = (s.kind == 'N' ? Group(ip, c) : ip) + (p > 0 ? c.decimalSeparator + fp : "");
        // The sign is dropped when the rounding left nothing: -0.001 with F2 is 0.00.
        return Negate(body, neg && !x.d.empty(), c);
    }
    case 'E': {
        int p = s.precision < 0 ? 6 : s.precision;
        // One digit stands before the separator, so `p` decimals need p + 1 significant digits.
        // 12345.678 with E2 becomes 1.23E+004.
        Digits x = SignificantDigits(a, p + 1);
        std::string d = x.d.empty() ? "0" : x.d;
        if (static_cast<int>(d.size()) < p + 1) d.append(static_cast<std::size_t>(p + 1) - d.size(), '0');
        int ex = x.d.empty() ? 0 : x.exponent - 1;
        std::string body(1, d[0]);
        if (p > 0) body += c.decimalSeparator + d.substr(1);
        body += Exponent(ex, e, 3, true, c);
        return Negate(body, neg && !x.d.empty(), c);
    }
    case 'P': {
        int p = s.precision < 0 ? c.percentDecimalDigits : s.precision;
        // Rounding two places further and then moving the point avoids a floating-point
        // multiplication by 100. 0.125 with P0 rounds to 0.13 and shows 13.
        Digits x = DecimalDigits(a, p + 2); // a x 100 to p places
        if (!x.d.empty()) x.exponent += 2;
        std::string body = Group(IntegerDigits(x), c) + (p > 0 ? c.decimalSeparator + FractionDigits(x, p) : "");
        return Negate(PercentWrap(body, c), neg && !x.d.empty(), c);
    }
    // Letters without a case here, including the integer-only D and X, are refused.
    default: throw FormatError("Format specifier was invalid.");
    }
}

// Digits are put in front, lowest four bits first; the loop body runs once even for zero, which
// gives "0".
std::string IntToHex(std::uint64_t v, bool lower) {
    const char* digits = lower ? "0123456789abcdef" : "0123456789ABCDEF";
    std::string out;
    do {
        out.insert(out.begin(), digits[v & 15]);
        v >>= 4;
    } while (v);
    return out;
}

// Removes ASCII blanks at both ends; a no-break space stays.
std::string Trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    auto blank = [](char ch) {
        return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f';
    };
    while (b < e && blank(s[b])) ++b;
    while (e > b && blank(s[e - 1])) --e;
    return std::string(s.substr(b, e - b));
}

// The UTF-8 forms of U+00A0 and U+202F, which some cultures use as group separator.
bool IsNbsp(std::string_view s) { return s == "\xC2\xA0" || s == "\xE2\x80\xAF"; }

} // namespace

std::string FormatNumber(double value, std::string_view format, const Culture& culture) {
    return FormatReal(value, format, culture, false);
}

// The flag makes the default G and R forms use the shortest digits of a float and a limit of 7
// digits instead of 15.
std::string FormatNumber(float value, std::string_view format, const Culture& culture) {
    return FormatReal(static_cast<double>(value), format, culture, true);
}

namespace detail {

// Formats an integer from its sign and magnitude, never through a double, so all 64 bits stay
// exact. Only X reads `twos`: it prints those bits without a sign, so the width of a negative
// number's hexadecimal form is set by the caller.
std::string FormatInteger(bool negative, std::uint64_t magnitude, std::uint64_t twos, std::string_view format,
                          const Culture& c) {
    Spec s = ParseSpec(format);
    if (s.kind && s.precision > 999) throw FormatError("Format specifier was invalid.");
    std::string digits = std::to_string(magnitude);
    switch (s.kind) {
    // The zeros are added before the sign and the sign is not counted: -5 with D3 is -005.
    case 'D': {
        if (s.precision > 0 && static_cast<int>(digits.size()) < s.precision)
            digits.insert(0, static_cast<std::size_t>(s.precision) - digits.size(), '0');
        return Negate(digits, negative, c);
    }
    case 'X': {
        std::string h = IntToHex(twos, s.lower);
        if (s.precision > 0 && static_cast<int>(h.size()) < s.precision)
            h.insert(0, static_cast<std::size_t>(s.precision) - h.size(), '0');
        return h;
    }
    case 'G':
    case 'R': {
        // A number that fits the precision is shown in full. Zero has one digit and so leaves here
        // as well.
        if (s.precision <= 0 || static_cast<int>(digits.size()) <= s.precision) return Negate(digits, negative, c);
        Digits x{digits, static_cast<int>(digits.size())};
        while (!x.d.empty() && x.d.back() == '0') x.d.pop_back();
        // The integer has more digits than the precision at this point, so General shows it in
        // scientific form: 1234 with G2 becomes 1.2E+03.
        RoundTo(x, s.precision);
        return Negate(General(x, s.precision, s.lower ? 'e' : 'E', c), negative, c);
    }
    default: break;
    }
    // The other formats work on the exact decimal value.
    Digits x{digits, static_cast<int>(digits.size())};
    while (!x.d.empty() && x.d.back() == '0') x.d.pop_back();
    // The only digit of zero was stripped as a trailing zero, so the exponent goes back to zero's
    // usual 0.
    if (x.d.empty()) x.exponent = 0;
    if (s.kind == 0) return FormatCustom(negative, x, format, c);
    // N, F, E, P: through the real path with the exact digits
    switch (s.kind) {
    case 'F':
    case 'N': {
        int p = s.precision < 0 ? c.numberDecimalDigits : s.precision;
        // An integer has no fraction, so the decimals are plain zeros and nothing is rounded.
        std::string body = (s.kind == 'N' ? Group(digits, c) : digits) +
                           (p > 0 ? c.decimalSeparator + std::string(static_cast<std::size_t>(p), '0') : "");
        return Negate(body, negative && magnitude != 0, c);
    }
    case 'E': {
        int p = s.precision < 0 ? 6 : s.precision;
        // Rounds the decimal digits themselves, so integers that a double cannot hold still round
        // correctly.
        RoundTo(x, p + 1);
        std::string d = x.d.empty() ? "0" : x.d;
        if (static_cast<int>(d.size()) < p + 1) d.append(static_cast<std::size_t>(p + 1) - d.size(), '0');
        int ex = x.d.empty() ? 0 : x.exponent - 1;
        std::string body(1, d[0]);
        if (p > 0) body += c.decimalSeparator + d.substr(1);
        body += Exponent(ex, s.lower ? 'e' : 'E', 3, true, c);
        return Negate(body, negative && magnitude != 0, c);
    }
    case 'P': {
        int p = s.precision < 0 ? c.percentDecimalDigits : s.precision;
        // Two appended zeros multiply by 100 without overflow, and they come before the grouping:
        // 1234 becomes 123,400.
        std::string body = Group(digits + "00", c);
        // Zero would otherwise show as "000".
        if (magnitude == 0) body = "0";
        if (p > 0) body += c.decimalSeparator + std::string(static_cast<std::size_t>(p), '0');
        return Negate(PercentWrap(body, c), negative && magnitude != 0, c);
    }
    default: throw FormatError("Format specifier was invalid.");
    }
}

} // namespace detail

// Reads a real number in the culture's notation. Special symbols must match the whole trimmed
// text; anything else is rewritten with invariant symbols and passed to ParseInvariantReal, which
// judges the syntax.
bool TryParseDouble(std::string_view text, double& value, const Culture& c) {
    value = 0;
    std::string t = Trim(text);
    if (t.empty()) return false;
    if (t == c.nanSymbol) {
        value = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    if (t == c.positiveInfinitySymbol || t == c.positiveSign + c.positiveInfinitySymbol) {
        value = HUGE_VAL;
        return true;
    }
    if (t == c.negativeInfinitySymbol || t == c.negativeSign + c.positiveInfinitySymbol) {
        value = -HUGE_VAL;
        return true;
    }
    // Map the culture's symbols onto the invariant ones, then read invariantly.
    std::string norm;
    norm.reserve(t.size());
    // Where the culture groups with a no-break space, an ordinary space or either no-break space
    // is accepted, as people type them.
    bool groupIsSpace = IsNbsp(c.groupSeparator);
    for (std::size_t i = 0; i < t.size();) {
        // An empty symbol must not match: it would advance by zero bytes and the loop would never
        // end.
        auto match = [&](const std::string& sym) { return !sym.empty() && t.compare(i, sym.size(), sym) == 0; };
        if (match(c.decimalSeparator)) {
            // The culture's symbols are tested before the bare '.' and ',' below. With a decimal
            // comma and a grouping point, "1.234,5" becomes "1,234.5".
            norm += '.';
            i += c.decimalSeparator.size();
        } else if (match(c.groupSeparator)) {
            norm += ',';
            i += c.groupSeparator.size();
        } else if (groupIsSpace && (t[i] == ' ' || match("\xC2\xA0") || match("\xE2\x80\xAF"))) {
            norm += ',';
            i += t[i] == ' ' ? 1 : (match("\xC2\xA0") ? 2 : 3);
        } else if (i == 0 && match(c.negativeSign)) {
            norm += '-';
            i += c.negativeSign.size();
        } else if (i == 0 && match(c.positiveSign)) {
            norm += '+';
            i += c.positiveSign.size();
        } else if (t[i] == '.' || t[i] == ',') {
            // Replaced so that the invariant parser cannot take it for its own point or separator.
            norm += '#';
            ++i;
        } // an ASCII symbol the culture does not use
        else {
            norm += t[i];
            ++i;
        }
    }
    return ParseInvariantReal(norm, value, /*allowGroups=*/true);
}

namespace {
// Reads an optional sign and decimal digits into a magnitude. A plain '-' is accepted even where
// the culture has another minus sign; group separators and decimal points are refused.
bool ParseIntegerText(std::string_view text, bool& negative, std::uint64_t& mag, const Culture& c) {
    std::string t = Trim(text);
    std::size_t i = 0;
    negative = false;
    if (!c.negativeSign.empty() && t.compare(0, c.negativeSign.size(), c.negativeSign) == 0) {
        negative = true;
        i = c.negativeSign.size();
    } else if (!t.empty() && t[0] == '-') {
        negative = true;
        i = 1;
    } else if (!c.positiveSign.empty() && t.compare(0, c.positiveSign.size(), c.positiveSign) == 0) {
        i = c.positiveSign.size();
    }
    // Covers empty text as well as a sign without digits.
    if (i >= t.size()) return false;
    mag = 0;
    for (; i < t.size(); ++i) {
        char ch = t[i];
        if (ch < '0' || ch > '9') return false;
        std::uint64_t d = static_cast<std::uint64_t>(ch - '0');
        // Checks before multiplying, so `mag` cannot wrap. 18446744073709551615 passes its last
        // step, while the same number ending in 6 fails.
        if (mag > (std::numeric_limits<std::uint64_t>::max() - d) / 10) return false;
        mag = mag * 10 + d;
    }
    return true;
}
} // namespace

bool TryParseInt64(std::string_view text, std::int64_t& value, const Culture& c) {
    value = 0;
    bool neg;
    std::uint64_t mag;
    if (!ParseIntegerText(text, neg, mag, c)) return false;
    if (neg) {
        // The negative range reaches one further than the positive, to 9223372036854775808.
        if (mag > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1) return false;
        // Negating mag - 1 and then subtracting 1 reaches the lowest value without the overflow of
        // negating 2^63. Zero is handled apart because mag - 1 would wrap.
        value = mag == 0 ? 0 : -static_cast<std::int64_t>(mag - 1) - 1;
    } else {
        if (mag > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
        value = static_cast<std::int64_t>(mag);
    }
    return true;
}

bool TryParseUInt64(std::string_view text, std::uint64_t& value, const Culture& c) {
    value = 0;
    bool neg;
    std::uint64_t mag;
    if (!ParseIntegerText(text, neg, mag, c)) return false;
    // "-0" is accepted as zero, other negative numbers are refused.
    if (neg && mag != 0) return false;
    value = mag;
    return true;
}

bool TryParseInt32(std::string_view text, std::int32_t& value, const Culture& c) {
    value = 0;
    std::int64_t v;
    // Reads through the 64-bit parser and checks the range before narrowing; on failure the value
    // stays 0.
    if (!TryParseInt64(text, v, c) || v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
        return false;
    value = static_cast<std::int32_t>(v);
    return true;
}

bool TryParseUInt32(std::string_view text, std::uint32_t& value, const Culture& c) {
    value = 0;
    std::uint64_t v;
    if (!TryParseUInt64(text, v, c) || v > std::numeric_limits<std::uint32_t>::max()) return false;
    value = static_cast<std::uint32_t>(v);
    return true;
}

// Reads hexadecimal digits of either case, without sign or "0x" prefix. The result is stored only
// at the end, so a bad digit leaves the value at 0.
bool TryParseHex(std::string_view text, std::uint64_t& value) {
    value = 0;
    std::string t = Trim(text);
    if (t.empty() || t.size() > 16) {
        // leading zeros beyond 16 digits are fine
        std::size_t nz = t.find_first_not_of('0');
        // Only digits from the first non-zero one on count towards the 16 that fit 64 bits, and a
        // longer run of zeros alone is still zero.
        if (t.empty() || (nz != std::string::npos && t.size() - nz > 16)) return false;
    }
    std::uint64_t v = 0;
    for (char ch : t) {
        int d;
        if (ch >= '0' && ch <= '9')
            d = ch - '0';
        else if (ch >= 'a' && ch <= 'f')
            d = ch - 'a' + 10;
        else if (ch >= 'A' && ch <= 'F')
            d = ch - 'A' + 10;
        else
            return false;
        v = (v << 4) | static_cast<std::uint64_t>(d);
    }
    value = v;
    return true;
}

} // namespace platform
