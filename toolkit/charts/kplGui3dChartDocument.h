#pragma once
// kplGui3dChartDocument: the chart document as the chart views read it. A document is
// one JSON object with "text" (labels drawn over the chart) and "data" (the series:
// stacked columns, an area line, a line or free line segments), every scalar written
// as the text of a JSON string.
//
// Read turns a document into labels and series or says why it cannot: the reader is
// the lenient kpl::kplJson (repeated and trailing commas skipped, the last of two equal
// keys wins, every scalar taken in its text form), numbers are read with "." in the
// invariant culture, colours as RRGGBBAA hex (kplMathUtility::ColorFromHex: a shorter
// text is right-aligned, so six digits give red 0), a label's "pt" as a whole number.
// What the two views read differently (the classic chart treats an unknown "type" as
// "column", needs "rgba" on its line kinds and takes "bars" as optional; the pan-and-zoom
// chart reads "name" and needs "bars") is chosen by EFlavour.
//
// A rejected document keeps what was read before the fault, in reading order: the
// labels before the faulty one and the whole series before the faulty one, so that a
// view can show the same steps the document took before it stopped. The error names
// the place where reading stopped ("data[2].points[5].y"), never the document's text.
// Reading stays bounded: the JSON reader's size and nesting limits, and at most
// kMaxElements points, segments and bar steps and kMaxLabels labels in one document.
#include "engine/Color.h"
#include "engine/Vector3.h"
#include "engine/text/TextTypes.h"
#include "toolkit/charts/kplIGui3dMeshChart.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class kplGui3dChartDocument {
public:
    // Which chart reads the document.
    enum class EFlavour { PanAndZoom, Classic };
    struct Options {
        EFlavour flavour = EFlavour::PanAndZoom;
        // The pan-and-zoom chart of the chart panel: no labels, and only the series it
        // draws ("column", "arealine" and "line").
        bool doNotBuildMixedLineAndText = false;
    };

    // One label over the chart.
    struct Label {
        std::string name;
        // fractions of the chart's width and height from its bottom-left corner
        float x = 0;
        float y = 0;
        // degrees, counter-clockwise about the anchor
        float r = 0;
        engine::FontStyle style = engine::FontStyle::Normal;
        engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter;
        // text size in points, 17 the toolkit's default; 0 or below: the default
        int pt = 0;
        // none: the view's default text colour
        std::optional<engine::Color> rgba;
    };

    struct Bar {
        float x = 0; // left edge, fraction of the width
        float w = 0; // width, fraction of the width
        std::vector<float> steps;
        std::vector<engine::Color> colors; // one per step
    };

    struct Series {
        // The kind: Column, AreaLine, Line, MixedLine, or Unknown for another "type"
        // (the classic chart reads those as Column).
        EChartType kind = EChartType::Unknown;
        // "name" (pan-and-zoom chart only); none when absent
        std::optional<std::string> name;
        // the value range; equal values are read as 0 and 1
        float min = 0;
        float max = 1;
        engine::Color background{0, 0, 0, 0};
        // "rgba": opaque white when absent or empty (hasColor tells which)
        bool hasColor = false;
        engine::Color color = engine::Color::white();
        // line and area line: the points (x, y, 0); mixed line: start and end of each
        // segment in turn
        std::vector<engine::Vector3> points;
        // line: one per point; mixed line: one per segment; none without "colors"
        std::optional<std::vector<engine::Color>> colors;
        // column: none without "bars" (the classic chart then gives no new bars)
        std::optional<std::vector<Bar>> bars;
    };

    enum class EStatus {
        Accepted,
        // The root is no object, or it has no "data" array, or that array is empty
        // (after the pan-and-zoom filter): the view shows its empty state, nothing
        // logged.
        NoSeries,
        // A fault: the view logs `error` (unless `logged`) and shows its empty state.
        Rejected
    };

    struct Result {
        EStatus status = EStatus::NoSeries;
        std::vector<Label> labels;
        // The length of "data" (after the filter); 0 without a "data" array.
        std::size_t seriesCount = 0;
        // Every series when accepted; those before the fault when rejected.
        std::vector<Series> series;
        std::string error;
        // The JSON reader has already logged the error (a text that is no JSON).
        bool logged = false;
    };

    // Points, segments and bar steps one document may hold, and its labels (each a text
    // mesh of its own).
    static constexpr std::size_t kMaxElements = 250000;
    static constexpr std::size_t kMaxLabels = 1000;

    kplGui3dChartDocument() = delete;

    static Result Read(std::string_view text, const Options& options);

    // The value readers of the document, for the views and their tests: a number text
    // ("." decimal point, optional sign and exponent, blanks around) as a finite float;
    // a colour text. Both none for text they do not accept.
    static std::optional<float> ParseNumber(std::string_view text);
    static std::optional<engine::Color> ParseColor(const std::string& text);
};
