/*
 * Turns chart JSON text into plain labels and series, or into an error that names the place of the
 * fault. Read hands a Result to a Reader, which fills it in reading order, labels before series,
 * and adds a label or series once it is whole. Nested Scope objects keep the path of the place
 * being read; the value helpers call Fail, which joins that path to a message and throws a Fault.
 * Read catches it and marks the Result rejected, so whatever was stored before the fault stays in
 * it.
 */
#include "toolkit/charts/kplGui3dChartDocument.h"

#include "core/kplJson.h"
#include "platform/InvariantNumber.h"
#include "platform/NumberFormat.h"
#include "toolkit/core/kplMathUtility.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <new>
#include <utility>

using engine::Color;
using engine::Vector3;
using kpl::JsonArray;
using kpl::JsonObject;
using kpl::JsonValue;

namespace {

// A fault of the document: where reading stopped and what is wrong there.
struct Fault {
    std::string message;
};

// Returns a view into the caller's characters, so it is valid no longer than they are; a text of
// blanks gives an empty view.
std::string_view Trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// The match is exact and case-sensitive: "Line" gives Unknown. What Unknown leads to is decided in
// ReadSeries and by the filter in Read.
EChartType KindOf(const std::string& type) {
    if (type == "column") return EChartType::Column;
    if (type == "arealine") return EChartType::AreaLine;
    if (type == "line") return EChartType::Line;
    if (type == "mixedline") return EChartType::MixedLine;
    return EChartType::Unknown;
}

// Any other text, "ib" included, is Normal and no fault.
engine::FontStyle StyleOf(const std::string& s) {
    if (s == "b") return engine::FontStyle::Bold;
    if (s == "i") return engine::FontStyle::Italic;
    if (s == "bi") return engine::FontStyle::BoldAndItalic;
    return engine::FontStyle::Normal;
}

engine::TextAnchor AnchorOf(const std::string& a) {
    // The index becomes the enum value, so this order must stay that of engine::TextAnchor; "mr",
    // for example, is index 5.
    static const char* const kNames[] = {"ul", "uc", "ur", "ml", "mc", "mr", "ll", "lc", "lr"};
    for (int i = 0; i < 9; ++i)
        if (a == kNames[i]) return static_cast<engine::TextAnchor>(i);
    return engine::TextAnchor::MiddleCenter;
}

// Reads one document; `where` is the place being read, for the error.
class Reader {
public:
    // The options are kept by reference and must outlive the reader.
    explicit Reader(const kplGui3dChartDocument::Options& options) : m_options(options) {}

    // Writes into `out` as it goes, so a fault part way leaves the finished parts there. The plain
    // returns leave the status at NoSeries; Accepted is set as the very last step.
    void Read(std::string_view text, kplGui3dChartDocument::Result& out) {
        std::string parseError;
        const std::optional<JsonValue> root = kpl::kplJson::ParseValue(text, &parseError);
        if (!root) {
            out.status = kplGui3dChartDocument::EStatus::Rejected;
            out.error = "Json Parse " + parseError;
            out.logged = true;
            return;
        }
        const kpl::JsonObjectPtr doc = root->asObject();
        if (!doc) return; // no object: no series, nothing logged
        if (!m_options.doNotBuildMixedLineAndText)
            if (const JsonValue* labels = doc->find("text")) {
                const JsonArray& list = ArrayOf(*labels, "text");
                // Checked before the first label is read, so a list that is too long adds no
                // labels at all.
                if (list.size() > kplGui3dChartDocument::kMaxLabels)
                    Fail("more than " + std::to_string(kplGui3dChartDocument::kMaxLabels) + " labels", "text");
                for (std::size_t i = 0; i < list.size(); ++i) {
                    Scope s(*this, "text[" + std::to_string(i) + "]");
                    out.labels.push_back(ReadLabel(ObjectOf(list[i])));
                }
            }
        const JsonValue* dataValue = doc->find("data");
        const kpl::JsonArrayPtr data = dataValue ? dataValue->asArray() : nullptr;
        // Labels read above stay in the result even though there are no series.
        if (!data) return;
        // The series the view draws, with their places in "data" for the error.
        std::vector<std::pair<std::size_t, const JsonObject*>> series;
        // The first pass picks the elements and the second reads them, so the count is known
        // before any series is read. An element that is no object stops reading in the first pass,
        // with no series stored yet.
        series.reserve(data->size());
        for (std::size_t i = 0; i < data->size(); ++i) {
            Scope s(*this, "data[" + std::to_string(i) + "]");
            const JsonObject& element = ObjectOf((*data)[i]);
            if (m_options.doNotBuildMixedLineAndText) {
                // With the filter on, "type" is needed here already, and a skipped element has
                // none of its other keys checked.
                const EChartType kind = KindOf(Text(element, "type"));
                if (kind != EChartType::Column && kind != EChartType::AreaLine && kind != EChartType::Line) continue;
            }
            // Keeps the place in the unfiltered array: if data[1] is filtered out, a fault in the
            // second series kept is still reported as data[2].
            series.emplace_back(i, &element);
        }
        // Set before the series are read, so after a fault in the second pass it can be larger
        // than the number of series stored.
        out.seriesCount = series.size();
        if (series.empty()) return;
        for (const auto& [index, element] : series) {
            Scope s(*this, "data[" + std::to_string(index) + "]");
            out.series.push_back(ReadSeries(*element));
        }
        out.status = kplGui3dChartDocument::EStatus::Accepted;
    }

    // Joins the parts with dots, "data[2]" and "points[5]" giving "data[2].points[5]". A part must
    // not be empty, as its first character is read.
    std::string where() const {
        std::string w;
        for (const std::string& part : m_where) {
            if (!w.empty() && part.front() != '[') w += '.';
            w += part;
        }
        return w;
    }

private:
    // Names the part being read while it lives.
    class Scope {
    public:
        Scope(Reader& r, std::string part) : m_r(r) { m_r.m_where.push_back(std::move(part)); }
        // Removes the last part, whichever it is, so scopes have to end in the reverse order of
        // their start, as local variables do.
        ~Scope() { m_r.m_where.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Reader& m_r;
    };

    // Stops reading at the present place (and `key` inside it, when given).
    [[noreturn]] void Fail(const std::string& what, const char* key = nullptr) const {
        // The path is taken before the throw, because unwinding ends the scopes and empties it.
        // Inside data[2].points[5], key "y" gives "data[2].points[5].y: not a number".
        std::string w = where();
        if (key) w += (w.empty() ? "" : ".") + std::string(key);
        throw Fault{w.empty() ? what : w + ": " + what};
    }

    const JsonObject& ObjectOf(const JsonValue& v) const {
        const kpl::JsonObjectPtr o = v.asObject();
        // Takes no key, since the callers have opened a scope that already names the element.
        if (!o) Fail("not an object");
        return *o;
    }

    const JsonArray& ArrayOf(const JsonValue& v, const char* key) const {
        const kpl::JsonArrayPtr a = v.asArray();
        if (!a) Fail("not an array", key);
        return *a;
    }

    const JsonValue& Required(const JsonObject& o, const char* key) const {
        const JsonValue* v = o.find(key);
        if (!v) Fail("missing", key);
        return *v;
    }

    // A scalar's text form; `key` none: the value at the present place.
    std::string TextOf(const JsonValue& v, const char* key) const {
        std::optional<std::string> t = v.TextForm();
        if (!t) Fail(v.isNull() ? "null" : "not a text", key);
        return std::move(*t);
    }

    std::string Text(const JsonObject& o, const char* key) const { return TextOf(Required(o, key), key); }

    float NumberOf(const JsonValue& v, const char* key) const {
        const std::optional<float> n = kplGui3dChartDocument::ParseNumber(TextOf(v, key));
        if (!n) Fail("not a number", key);
        return *n;
    }

    float Number(const JsonObject& o, const char* key) const { return NumberOf(Required(o, key), key); }

    Color ColorOf(const JsonValue& v, const char* key) const {
        const std::optional<Color> c = kplGui3dChartDocument::ParseColor(TextOf(v, key));
        if (!c) Fail("not a colour", key);
        return *c;
    }

    // At least `count` colours of a "colors" or step "rgba" array; the rest ignored.
    std::vector<Color> Colors(const JsonValue& v, const char* key, std::size_t count, const char* what) {
        const JsonArray& list = ArrayOf(v, key);
        // Two colours for three points is a fault; five for three is accepted, and the last two
        // are not even checked.
        if (list.size() < count)
            Fail(std::to_string(list.size()) + " colours for " + std::to_string(count) + " " + what, key);
        std::vector<Color> colors;
        colors.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            Scope s(*this, std::string(key) + "[" + std::to_string(i) + "]");
            colors.push_back(ColorOf(list[i], nullptr));
        }
        return colors;
    }

    // The total runs over the whole document, not one series: 249990 elements followed by 20 more
    // fail, while exactly 250000 pass. Callers count an array before reserving memory for it, so
    // the limit bounds the reservation too.
    void Count(std::size_t n) {
        m_elements += n;
        if (m_elements > kplGui3dChartDocument::kMaxElements)
            Fail("more than " + std::to_string(kplGui3dChartDocument::kMaxElements) +
                 " points, segments and steps in one document");
    }

    // Every key but "rgba" has to be present. An unknown style or anchor falls back to a default,
    // while a bad "r" or "pt" rejects the document.
    kplGui3dChartDocument::Label ReadLabel(const JsonObject& o) {
        kplGui3dChartDocument::Label l;
        l.name = Text(o, "name");
        // the position is lenient: a text that is no number (or NaN) gives 0
        auto lenient = [&](const char* key) {
            // Only the number itself is lenient: a missing key or a null still fails in Text.
            const std::optional<float> n = kplGui3dChartDocument::ParseNumber(Text(o, key));
            return n ? *n : 0.0f;
        };
        l.x = lenient("x");
        l.y = lenient("y");
        l.r = Number(o, "r");
        l.style = StyleOf(Text(o, "s"));
        l.anchor = AnchorOf(Text(o, "a"));
        std::int32_t pt = 0;
        if (!platform::TryParseInt32(Text(o, "pt"), pt, platform::Culture::Invariant()))
            Fail("not a whole number", "pt");
        l.pt = pt;
        if (const JsonValue* c = o.find("rgba")) l.rgba = ColorOf(*c, "rgba");
        return l;
    }

    // Reads the keys common to all kinds first, then those of the kind. The order of the checks
    // decides which fault is reported when there are several.
    kplGui3dChartDocument::Series ReadSeries(const JsonObject& o) {
        const bool classic = m_options.flavour == kplGui3dChartDocument::EFlavour::Classic;
        kplGui3dChartDocument::Series s;
        s.kind = KindOf(Text(o, "type"));
        // Done before anything depends on the kind, so such a series follows the column path
        // throughout, its "rgba" ignored and its "bars" read.
        if (classic && s.kind == EChartType::Unknown) s.kind = EChartType::Column;
        if (!classic)
            if (const JsonValue* name = o.find("name")) s.name = TextOf(*name, "name");
        s.min = Number(o, "min");
        s.max = Number(o, "max");
        // The comma puts both assignments under the condition. A range of 5 to 5 becomes 0 to 1; a
        // minimum above the maximum is kept as written.
        if (s.min == s.max) s.min = 0, s.max = 1;
        s.background = ColorOf(Required(o, "bg_rgba"), "bg_rgba");
        // Columns take their colours from the bars, so an "rgba" on the series itself is not
        // looked at, even if malformed.
        if (s.kind != EChartType::Column) {
            const JsonValue* rgba = o.find("rgba");
            if (classic && !rgba) Fail("missing", "rgba");
            if (rgba) {
                const std::string text = TextOf(*rgba, "rgba");
                // A blank text counts as no colour and leaves hasColor false, which also satisfies
                // the classic reading, where the key merely has to be there.
                if (!Trim(text).empty()) {
                    s.color = ColorOf(*rgba, "rgba");
                    s.hasColor = true;
                }
            }
        }
        switch (s.kind) {
        case EChartType::Line:
        case EChartType::AreaLine: {
            const JsonArray& points = ArrayOf(Required(o, "points"), "points");
            Count(points.size());
            s.points.reserve(points.size());
            for (std::size_t i = 0; i < points.size(); ++i) {
                Scope p(*this, "points[" + std::to_string(i) + "]");
                const JsonObject& point = ObjectOf(points[i]);
                const float x = Number(point, "x");
                s.points.push_back({x, Number(point, "y"), 0});
            }
            // An area line may carry "colors", but they are not read.
            if (s.kind == EChartType::Line)
                if (const JsonValue* colors = o.find("colors"))
                    s.colors = Colors(*colors, "colors", points.size(), "points");
            break;
        }
        case EChartType::MixedLine: {
            const JsonArray& segments = ArrayOf(Required(o, "points"), "points");
            Count(segments.size());
            // Segment i fills points 2i and 2i + 1, so three segments give six points but need
            // just three colours, and count as three towards the limit.
            s.points.reserve(2 * segments.size());
            for (std::size_t i = 0; i < segments.size(); ++i) {
                Scope p(*this, "points[" + std::to_string(i) + "]");
                const JsonObject& segment = ObjectOf(segments[i]);
                const float x0 = Number(segment, "x0"), y0 = Number(segment, "y0");
                const float x1 = Number(segment, "x1"), y1 = Number(segment, "y1");
                s.points.push_back({x0, y0, 0});
                s.points.push_back({x1, y1, 0});
            }
            if (const JsonValue* colors = o.find("colors"))
                s.colors = Colors(*colors, "colors", segments.size(), "segments");
            break;
        }
        case EChartType::Column: {
            const JsonValue* barsValue = o.find("bars");
            if (!barsValue) {
                if (!classic) Fail("missing", "bars");
                // Leaves `bars` unset, which differs from an empty array: that one sets it to a
                // list with no bars.
                break;
            }
            const JsonArray& bars = ArrayOf(*barsValue, "bars");
            Count(bars.size());
            s.bars.emplace();
            s.bars->reserve(bars.size());
            for (std::size_t i = 0; i < bars.size(); ++i) {
                Scope p(*this, "bars[" + std::to_string(i) + "]");
                const JsonObject& bar = ObjectOf(bars[i]);
                kplGui3dChartDocument::Bar b;
                b.x = Number(bar, "x");
                b.w = Number(bar, "w");
                const JsonArray& steps = ArrayOf(Required(bar, "steps"), "steps");
                // Steps add to the same total as the bars, so a bar with four steps costs five.
                Count(steps.size());
                b.steps.reserve(steps.size());
                for (std::size_t k = 0; k < steps.size(); ++k) {
                    Scope q(*this, "steps[" + std::to_string(k) + "]");
                    b.steps.push_back(NumberOf(steps[k], nullptr));
                }
                // Read after the steps because their number says how many colours are needed. The
                // key is required even for a bar without steps.
                b.colors = Colors(Required(bar, "rgba"), "rgba", steps.size(), "steps");
                s.bars->push_back(std::move(b));
            }
            break;
        }
        case EChartType::Unknown: break; // takes its place, draws nothing new
        }
        return s;
    }

    const kplGui3dChartDocument::Options& m_options;
    // The path from the root to the place being read, one part per open Scope; empty at the root.
    std::vector<std::string> m_where;
    std::size_t m_elements = 0;
};

} // namespace

// Blanks around the number are dropped and other characters refused, so " 1.5 " gives 1.5 and
// "1,5" gives none. A value too small for a float is not refused: "1e-60" becomes 0.
std::optional<float> kplGui3dChartDocument::ParseNumber(std::string_view text) {
    const std::string_view t = Trim(text);
    if (t.empty()) return std::nullopt;
    // digits, sign, point and exponent only: no NaN or infinity texts
    for (char c : t)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E')) return std::nullopt;
    double d = 0;
    if (!platform::ParseInvariantReal(t, d)) return std::nullopt;
    // Tested while still a double, since converting a value beyond the float range is undefined;
    // "1e39" gives none here.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
}

// Turns the exception of ColorFromHex into an empty result, so that ColorOf can report the colour
// with its place in the document.
std::optional<Color> kplGui3dChartDocument::ParseColor(const std::string& text) {
    try {
        return kplMathUtility::ColorFromHex(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

kplGui3dChartDocument::Result kplGui3dChartDocument::Read(std::string_view text, const Options& options) {
    // Lives outside the try block, so the labels and series stored before an exception are still
    // returned.
    Result out;
    Reader reader(options);
    try {
        reader.Read(text, out);
    } catch (const Fault& f) {
        out.status = EStatus::Rejected;
        out.error = f.message;
    } catch (const std::bad_alloc&) {
        out.status = EStatus::Rejected;
        out.error = "out of memory";
    }
    return out;
}
