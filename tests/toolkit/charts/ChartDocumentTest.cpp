// The chart document as the pan-and-zoom chart reads it, on a started GUI system with
// the real skin: small documents that are accepted (and how their numbers, colours and
// lenient commas arrive on the meshes), documents that are rejected or carry no series
// (the empty state, with the labels read before the fault, logged only for a fault),
// and the bounds on untrusted documents.
#include "tests/toolkit/PanelsTestSupport.h"

#include "engine/render/Mesh.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/charts/kplGui3dChartDocument.h"
#include "toolkit/charts/kplGui3dChartPro.h"
#include "toolkit/core/kplGui3dMeshText.h"

#include <algorithm>
#include <functional>
#include <string>

using namespace toolkit_test;
using engine::Color;
using engine::Vector3;
using Document = kplGui3dChartDocument;

namespace {

// A series of `type` with the range 0..1 and a transparent background, plus `extra`
// members (each with its leading comma).
std::string Series(const std::string& type, const std::string& extra = "") {
    // Values are pasted in unescaped, so a quote or backslash in `type` would break the JSON.
    // Because `extra` comes last, it can repeat an earlier key or add members of its own.
    return R"({"type":")" + type + R"(","min":"0","max":"1","bg_rgba":"00000000")" + extra + "}";
}
// Opens with a comma and leaves the object unclosed, so it fits both as the `extra` of Series and
// inside a hand-written series that adds its own "}".
const std::string kPoints3 = R"(,"points":[{"x":"0","y":"0"},{"x":"0.5","y":"1"},{"x":"1","y":"0.5"}])";
// One bar with one step and one colour; a step without its colour would be a different case.
const std::string kBars = R"(,"bars":[{"x":"0.1","w":"0.2","steps":["0.5"],"rgba":["FF0000FF"]}])";
// `x` and `pt` are free text so that a test can pass malformed values. There is no "rgba" member,
// so the label takes the default colour.
std::string Label(const std::string& name, const std::string& x, const std::string& pt) {
    return R"({"name":")" + name + R"(","x":")" + x + R"(","y":"0.5","r":"0","s":"n","a":"mc","pt":")" + pt + "\"}";
}
// Both arguments are bare element lists without brackets. An empty string gives an empty array,
// and stray commas go into the document as they are.
std::string Doc(const std::string& labels, const std::string& data) {
    return R"({"text":[)" + labels + R"(],"data":[)" + data + "]}";
}

// The tolerance of 1e-4 is far below one step of an 8-bit channel (1/255, about 0.004), so a
// colour that is off by a single hex unit still fails.
void ExpectColor(const Color& a, const Color& b) {
    EXPECT_NEAR(a.r, b.r, 1e-4f);
    EXPECT_NEAR(a.g, b.g, 1e-4f);
    EXPECT_NEAR(a.b, b.b, 1e-4f);
    EXPECT_NEAR(a.a, b.a, 1e-4f);
}

class ChartDocumentTest : public PanelsTest {
protected:
    // The chart is made last because it needs the GUI system that StartPanels has started, which
    // in turn builds on the world of the base SetUp.
    void SetUp() override {
        PanelsTest::SetUp();
        StartPanels();
        chart = &Make<kplGui3dCharStencilPro>("chart");
        // The height of 0.9 is repeated as H in the first case table, whose baseline checks are
        // fractions of it; change both together.
        Place(*chart->item(), -0.5f, 0.5f, 1.2f, 0.9f);
    }

public:
    // for the checks of the case tables
    const kplGui3dChartContent& content() const { return chart->content(); }
    // at() throws on a missing series, which GoogleTest reports as a failure, where plain indexing
    // would read past the end.
    const kplGui3dMeshChart& mesh(std::size_t i) const { return *content().charts().at(i).mesh; }
    std::size_t vertices(std::size_t i) const { return mesh(i).mesh()->vertexCount(); }
    // The empty state is not a chart list of size zero: one chart without vertices stays, on a
    // transparent background. The count is tested first, so vertices(0) is not reached when the
    // list is empty. Labels are left out, since some may remain.
    bool isEmptyState() const {
        return chart->chartsCount() == 1 && vertices(0) == 0 && chart->backgroundColor().a == 0;
    }

    // Public because the lambdas of the case table reach it through a ChartDocumentTest&. A TEST_F
    // body belongs to a derived class, and C++ refuses it protected access through a reference to
    // the base.
    kplGui3dChartProController* chart = nullptr;
};

} // namespace

TEST_F(ChartDocumentTest, AcceptedDocumentsPlaceTheirNumbersAndColours) {
    struct Case {
        const char* what;
        std::string doc;
        std::function<void(ChartDocumentTest&)> check;
    };
    const float H = 0.9f;
    const std::vector<Case> cases = {
        {"equal min and max become 0..1",
         Doc("", R"({"type":"line","min":"5","max":"5","bg_rgba":"00000000")" + kPoints3 + "}"),
         [H](ChartDocumentTest& t) {
             // A range of 5..5 has no extent to scale by, so 0..1 replaces it. Local y runs from 0
             // at the top edge to -H at the bottom, and value 0 is now the minimum.
             EXPECT_EQ(0, t.chart->min());
             EXPECT_EQ(1, t.chart->max());
             EXPECT_NEAR(-H, t.mesh(0).transform()->localPosition().y, 1e-5f); // baseline at the bottom
         }},
        {"-1..2 puts the baseline a third of the height up",
         Doc("", R"({"type":"line","min":"-1","max":"2","bg_rgba":"00000000")" + kPoints3 + "}"),
         [H](ChartDocumentTest& t) {
             // The range spans 3 units, so one unit is 0.9 / 3 = 0.3 high, and zero lies one unit
             // above the bottom: -0.9 + 0.3 = -0.6.
             EXPECT_NEAR(-H + H / 3, t.mesh(0).transform()->localPosition().y, 1e-5f);
             // a value of 2 reaches the top edge: the canvas is H / 3 per unit
             EXPECT_NEAR(H / 3, t.mesh(0).canvasSize().x, 1e-5f);
         }},
        {"a label whose x is no number stands at the left edge",
         Doc(Label("Left", "abc", "17"), Series("line", kPoints3)),
         [](ChartDocumentTest& t) {
             // A failed ASSERT leaves only this lambda, which is enough to keep the indexing below
             // from running on an empty list.
             ASSERT_EQ(1u, t.content().texts().size());
             EXPECT_EQ(0, t.content().texts()[0].position.x);
             EXPECT_EQ(0, t.content().texts()[0].text->transform()->localPosition().x);
             // without "rgba" a label is opaque black
             ExpectColor({0, 0, 0, 1}, t.content().texts()[0].text->color());
             // The unreadable x costs the label its position but does not reject the document; a
             // bad "pt" does, as the next table shows.
             EXPECT_GT(t.vertices(0), 0u);
         }},
        {"six digits read right-aligned: white gives opaque cyan",
         Doc("", R"({"type":"line","min":"0","max":"1","bg_rgba":"FFFFFF")" + kPoints3 + "}"),
         [](ChartDocumentTest& t) {
             // FFFFFF is taken as 00FFFFFF: red 00, then green, blue and alpha FF.
             ExpectColor({0, 1, 1, 1}, t.chart->backgroundColor());
         }},
        {"eight digits carry the alpha",
         Doc("", R"({"type":"line","min":"0","max":"1","bg_rgba":"00ff00bb")" + kPoints3 + "}"),
         [](ChartDocumentTest& t) {
             // Lower-case digits count too; BB is 187, so the alpha is 187 / 255, about 0.73.
             ExpectColor({0, 1, 0, 0xBB / 255.0f}, t.chart->backgroundColor());
         }},
        {"the later of two rgba keys colours an area line",
         Doc("", Series("arealine", R"(,"rgba":"FF0000FF")" + kPoints3 + R"(,"rgba":"0000FFFF")")),
         [](ChartDocumentTest& t) {
             ExpectColor({0, 0, 1, 1}, t.mesh(0).color());
         }},
        {"empty elements between commas are skipped",
         R"({"text":[)" + Label("A", "0", "17") + ",," + Label("B", "1", "0") + R"(,],"data":[,)" +
             Series("line", kPoints3) + ",," + Series("column", kBars) + ",]}",
         [](ChartDocumentTest& t) {
             EXPECT_EQ(2u, t.content().texts().size());
             ASSERT_EQ(2, t.chart->chartsCount());
             // The skipped elements leave no gaps: the series sit at 0 and 1 in document order.
             EXPECT_EQ(EChartType::Line, t.mesh(0).eType());
             EXPECT_EQ(EChartType::Column, t.mesh(1).eType());
         }},
        {"colours beyond the points are ignored",
         Doc("", Series("line", kPoints3 + R"(,"colors":["FF0000FF","00FF00FF","0000FFFF","zz","FFFFFFFF"])")),
         [](ChartDocumentTest& t) {
             // the line is drawn in the three points' colours only, from red to blue
             const auto& colors = t.mesh(0).mesh()->colors();
             ASSERT_FALSE(colors.empty());
             // Collects the distinct colours in the order the vertices first use them, so the
             // indices below also check the order along the line.
             std::vector<Color> seen;
             for (const Color& c : colors)
                 if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
             // The fourth entry, "zz", is no hex colour. That the document is still accepted shows
             // that surplus entries do not even count as faults.
             ASSERT_EQ(3u, seen.size());
             ExpectColor({1, 0, 0, 1}, seen[0]);
             ExpectColor({0, 1, 0, 1}, seen[1]);
             ExpectColor({0, 0, 1, 1}, seen[2]);
         }},
        {"unquoted numbers read as their text",
         Doc("",
             R"({"type":"column","min":-1,"max":1.5e0,"bg_rgba":"000000FF","bars":[{"x":0,"w":0.5,"steps":[1],"rgba":["FFFFFFFF"]}]})"),
         [](ChartDocumentTest& t) {
             EXPECT_EQ(-1, t.chart->min());
             EXPECT_EQ(1.5f, t.chart->max());
             // One bar with one step is a single quad, hence four vertices.
             EXPECT_EQ(4u, t.vertices(0));
         }},
    };
    // All cases build on the same chart, so each build must fully replace the content of the one
    // before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tavtest::LogCapture log;
        chart->BuildFromJsonData(c.doc);
        c.check(*this);
        EXPECT_TRUE(log.Lines().empty()) << ::testing::PrintToString(log.Lines());
    }
}

TEST_F(ChartDocumentTest, DocumentsWithoutSeriesOrWithAFaultShowTheEmptyState) {
    struct Case {
        const char* what;
        std::string doc;
        // True for a fault in the text or its members. Well-formed JSON that merely offers no
        // series, such as a root array or "data" as an object, stays silent.
        bool logged;
        // Counts the labels read before the fault: with "12.5" as the second label's size the
        // first one stays, while a fault in the first label leaves none.
        std::size_t labelsKept;
    };
    const std::string label = Label("Kept", "0.5", "17");
    const std::vector<Case> cases = {
        {"no JSON", "{\"data\": [", true, 0},
        {"empty text", "", true, 0},
        {"a root array", "[" + Series("line", kPoints3) + "]", false, 0},
        {"no data", "{\"text\":[" + label + "]}", false, 1},
        {"data that is no array", R"({"text":[)" + label + R"(],"data":{"type":"line"}})", false, 1},
        {"empty data", Doc(label, ""), false, 1},
        {"only empty elements", Doc(label, ",,,"), false, 1},
        {"a label size with a fraction", Doc(label + "," + Label("Half", "0", "12.5"), Series("line", kPoints3)), true,
         1},
        {"a label without its anchor", Doc(R"({"name":"x","x":"0","y":"0","r":"0","s":"n","pt":"17"})", ""), true, 0},
        {"three points, two colours", Doc(label, Series("line", kPoints3 + R"(,"colors":["FF0000FF","00FF00FF"])")),
         true, 1},
        {"a column without bars", Doc(label, Series("column")), true, 1},
        {"a null minimum", Doc(label, R"({"type":"line","min":null,"max":"1","bg_rgba":"00000000"})"), true, 1},
        {"a colour with a prefix", Doc(label, R"({"type":"line","min":"0","max":"1","bg_rgba":"#FFFFFF"})"), true, 1},
        {"a point that is no object", Doc(label, Series("line", R"(,"points":["0.5"])")), true, 1},
        {"a fault in a later series", Doc(label, Series("line", kPoints3) + "," + Series("arealine")), true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // a document with three series first, so the empty state has something to drop
        chart->BuildFromJsonData(Doc("", Series("line", kPoints3) + "," + Series("column", kBars) + "," +
                                             R"({"type":"line","min":"0","max":"1","bg_rgba":"FF0000FF")" + kPoints3 +
                                             "}"));
        // Without these two checks a chart that had never been filled would pass as the empty
        // state. This first document has no labels, so those counted later come from the case
        // itself.
        ASSERT_EQ(3, chart->chartsCount());
        ASSERT_EQ(1, chart->backgroundColor().a);
        // Starts after the preparing build, so only lines of the document under test are counted.
        tavtest::LogCapture log;
        chart->BuildFromJsonData(c.doc);
        EXPECT_TRUE(isEmptyState());
        EXPECT_EQ(c.labelsKept, content().texts().size());
        EXPECT_EQ(c.logged ? 1u : 0u, log.Lines().size()) << ::testing::PrintToString(log.Lines());
    }
}

TEST_F(ChartDocumentTest, TheLogLineNamesThePlaceNeverTheDocument) {
    const std::string secret = "SECRET-server-value";
    tavtest::LogCapture log;
    chart->BuildFromJsonData(
        Doc("", Series("line", kPoints3) + ",," +
                    Series("line", R"(,"name":")" + secret + R"(","points":[{"x":"0","y":"0"},{"x":")" + secret +
                                       R"(","y":"1"}])")));
    ASSERT_EQ(1u, log.Lines().size());
    // The faulty series follows an empty element, yet is named data[1] and not data[2]: the index
    // counts the elements that are kept.
    EXPECT_NE(std::string::npos, log.Lines()[0].find("data[1].points[1].x: not a number")) << log.Lines()[0];
    chart->BuildFromJsonData("{\"data\":[\"" + secret + "\" " + secret + "]}");
    // The log is not cleared in between, so this is one line for each of the two builds. The
    // second document is not even JSON and takes the parser's error path.
    ASSERT_EQ(2u, log.Lines().size());
    for (const std::string& line : log.Lines()) EXPECT_EQ(std::string::npos, line.find(secret)) << line;
    EXPECT_NE(std::string::npos, log.Lines()[1].find("position")) << log.Lines()[1];
}

TEST_F(ChartDocumentTest, AHugeDocumentIsRejectedAtTheBoundAndOneAtItIsDrawn) {
    // Each point ends in a comma, including the last, which relies on empty elements being
    // skipped. The 20 characters reserved fit a one-digit index; longer ones just let the string
    // grow.
    auto points = [](std::size_t n) {
        std::string p = R"(,"points":[)";
        p.reserve(n * 20);
        for (std::size_t i = 0; i < n; ++i) p += R"({"x":")" + std::to_string(i) + R"(","y":"0.5"},)";
        p += "]";
        return p;
    };
    tavtest::LogCapture log;
    chart->BuildFromJsonData(Doc("", Series("line", points(Document::kMaxElements))));
    EXPECT_GE(static_cast<std::size_t>(mesh(0).mesh()->vertexCount()), Document::kMaxElements); // every point drawn
    EXPECT_TRUE(log.Lines().empty());
    // Each series alone is well under the bound, so the rejection shows that elements are added up
    // across the whole document.
    chart->BuildFromJsonData(Doc("", Series("line", points(Document::kMaxElements / 2)) + "," +
                                         Series("line", points(Document::kMaxElements / 2 + 1))));
    EXPECT_TRUE(isEmptyState());
    ASSERT_EQ(1u, log.Lines().size());
    EXPECT_NE(std::string::npos, log.Lines()[0].find("more than")) << log.Lines()[0];
    // labels, each a text mesh, have their own bound
    std::string labels;
    // The `<=` makes one label more than the bound allows: 1001 for a limit of 1000.
    for (std::size_t i = 0; i <= Document::kMaxLabels; ++i) labels += Label("L", "0", "17") + ",";
    log.Clear();
    chart->BuildFromJsonData(Doc(labels, Series("line", kPoints3)));
    EXPECT_TRUE(isEmptyState());
    // Unlike a fault in a single label, passing the bound keeps none of the labels before it.
    EXPECT_TRUE(content().texts().empty());
    ASSERT_EQ(1u, log.Lines().size());
    EXPECT_NE(std::string::npos, log.Lines()[0].find("text: more than 1000 labels")) << log.Lines()[0];
}

// A plain TEST without the fixture: the reading functions need neither a world nor a GUI system.
TEST(ChartDocumentReadTest, NumberAndColourTexts) {
    struct Num {
        const char* text;
        std::optional<float> value;
    };
    // Blanks around the number, a sign, an exponent and a missing leading zero are accepted. A
    // decimal comma is refused, and so is 1e39, which exceeds the largest float (about 3.4e38) and
    // would otherwise become infinity.
    for (const Num& n :
         {Num{"0.5", 0.5f}, Num{" -1 ", -1.0f}, Num{"+2", 2.0f}, Num{"1e-2", 0.01f}, Num{"1E3", 1000.0f},
          Num{".5", 0.5f}, Num{"0,5", std::nullopt}, Num{"NaN", std::nullopt}, Num{"1e39", std::nullopt},
          Num{"Infinity", std::nullopt}, Num{"", std::nullopt}, Num{"0x10", std::nullopt}, Num{"True", std::nullopt}}) {
        SCOPED_TRACE(n.text);
        EXPECT_EQ(n.value, Document::ParseNumber(n.text));
    }
    EXPECT_FALSE(Document::ParseColor(""));
    EXPECT_FALSE(Document::ParseColor("1FFFFFFFF"));
    EXPECT_FALSE(Document::ParseColor("0xFF"));
    // Two digits are padded on the left to 000000FF, so they set only the alpha.
    ExpectColor({0, 0, 0, 1}, *Document::ParseColor("FF"));
}

TEST(ChartDocumentReadTest, TheFilterDropsWhatThePanelDoesNotDrawAndReadsNoLabels) {
    Document::Options options;
    options.doNotBuildMixedLineAndText = true;
    const std::string doc =
        Doc(Label("A", "0", "17"), Series("mixedline", R"(,"points":[])") + "," + Series("line", kPoints3) + "," +
                                       Series("bars") + "," + Series("arealine", kPoints3));
    const Document::Result r = Document::Read(doc, options);
    ASSERT_EQ(Document::EStatus::Accepted, r.status) << r.error;
    EXPECT_TRUE(r.labels.empty());
    ASSERT_EQ(2u, r.seriesCount);
    // The kept series close up: the area line is fourth in the document but second here.
    EXPECT_EQ(EChartType::Line, r.series[0].kind);
    EXPECT_EQ(EChartType::AreaLine, r.series[1].kind);
    const Document::Result none = Document::Read(Doc(Label("A", "0", "17"), Series("mixedline", kPoints3)), options);
    // A document whose only series is filtered out counts as having no series, not as faulty.
    EXPECT_EQ(Document::EStatus::NoSeries, none.status);
    EXPECT_TRUE(none.labels.empty());
}
