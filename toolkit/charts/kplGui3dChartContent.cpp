/*
 * Turns a chart document into series meshes and text labels under one parent object. Load clears
 * the old labels, reads the document and hands it to Build, which adds the labels and fills one
 * mesh per series; Layout then scales and places everything for a given size. The accessors work
 * on the current series, an index that Build moves along as it fills the meshes. Init comes first,
 * since new objects take their parent and layer from it.
 */
#include "toolkit/charts/kplGui3dChartContent.h"

#include "core/Console.h"
#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/kplGui3dMeshText.h"

#include <algorithm>
#include <cmath>
#include <utility>

using engine::Color;
using engine::Vector3;
using Document = kplGui3dChartDocument;

namespace {

// The clamp on t keeps the result between a and b, so the zero line placed by Layout cannot leave
// the item.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// Detaches the object before destroying it, so the parent stops listing it at once.
void DestroyObject(engine::SceneObject* obj) {
    if (!obj) return;
    obj->transform().SetParent(nullptr, true);
    obj->Destroy();
}

} // namespace

kplGui3dChartContent::kplGui3dChartContent(int stencil) : m_stencil(stencil) {}
kplGui3dChartContent::~kplGui3dChartContent() = default;

// The parent is kept as a plain pointer and must outlive the content or be replaced by another
// Init. The layer is kept as a getter and asked again whenever objects are created.
void kplGui3dChartContent::Init(engine::SceneObject* parent, std::function<int()> layer) {
    m_parent = parent;
    m_layer = std::move(layer);
}

void kplGui3dChartContent::Term() {
    for (ChartData& c : m_charts) {
        // Fetched before the mesh is terminated, because the mesh may not hand out its object
        // afterwards. The same order is used wherever a mesh or text is removed.
        engine::SceneObject* obj = c.mesh->gameObject();
        c.mesh->Term();
        DestroyObject(obj);
    }
    m_charts.clear();
    ClearText();
}

// Null when the index names no series, which includes a negative one. The pointer goes stale as
// soon as SetChartsCount adds or removes charts.
kplGui3dChartContent::ChartData* kplGui3dChartContent::current() {
    if (m_currentChart < 0 || m_currentChart >= static_cast<int>(m_charts.size())) return nullptr;
    return &m_charts[static_cast<std::size_t>(m_currentChart)];
}

const kplGui3dChartContent::ChartData* kplGui3dChartContent::current() const {
    // Casting const away is harmless here, as the other overload only looks the entry up.
    return const_cast<kplGui3dChartContent*>(this)->current();
}

// Grows or shrinks the list at its end and keeps at least one chart. Charts that remain keep their
// mesh, limits and orientation, and the first one becomes current.
void kplGui3dChartContent::SetChartsCount(int count) {
    const std::size_t wanted = static_cast<std::size_t>(std::max(count, 1));
    const int layer = m_layer ? m_layer() : 0;
    while (m_charts.size() < wanted) {
        const std::size_t i = m_charts.size();
        ChartData c;
        c.mesh = std::make_unique<kplGui3dMeshChart>(m_stencil);
        c.mesh->Init();
        c.mesh->set_color(Color::white());
        if (engine::SceneObject* obj = c.mesh->gameObject()) {
            obj->set_name(obj->name() + std::to_string(i));
            if (m_parent) obj->transform().SetParent(&m_parent->transform(), false);
            // Each series lies 0.001 further along -z than the one before, starting at -0.02, so
            // the third is at -0.022. Layout keeps this z, which holds the series apart.
            obj->transform().set_localPosition({0, 0, -(static_cast<float>(i) * 0.001f + 0.02f)});
            obj->set_layer(layer);
        }
        m_charts.push_back(std::move(c));
    }
    while (m_charts.size() > wanted) {
        ChartData& c = m_charts.back();
        engine::SceneObject* obj = c.mesh->gameObject();
        c.mesh->Term();
        DestroyObject(obj);
        m_charts.pop_back();
    }
    m_currentChart = 0;
}

void kplGui3dChartContent::SetCurrentChart(int id) {
    const int n = static_cast<int>(m_charts.size());
    // An id past the end selects the last series. A negative id is stored as it is and leaves no
    // current series, so getters return their defaults and setters do nothing.
    m_currentChart = id >= n ? n - 1 : id;
}

void kplGui3dChartContent::ClearText() {
    for (ChartTextData& t : m_texts) {
        engine::SceneObject* obj = t.text->gameObject();
        t.text->Term();
        DestroyObject(obj);
    }
    m_texts.clear();
}

// Creates one label and appends it. The position is only stored: it is a fraction of the chart
// size, and the label is not placed until the next Layout.
void kplGui3dChartContent::AddText(const std::string& strText, const Vector3& position, const Color& color,
                                   const Vector3& rotation, int anchor, int style, int fontSize) {
    ChartTextData t;
    t.position = position;
    t.rotation = rotation;
    t.text = std::make_unique<kplGui3dMeshText>(m_stencil);
    t.text->Init();
    if (engine::SceneObject* obj = t.text->gameObject())
        if (m_parent) obj->transform().SetParent(&m_parent->transform(), false);
    t.text->set_editable(false);
    t.text->set_color(color);
    // Style and anchor arrive as plain integers, so they are clamped to the range of values used
    // here before the cast.
    t.text->set_fontStyle(static_cast<engine::FontStyle>(std::clamp(style, 0, 3)));
    t.text->set_anchor(static_cast<engine::TextAnchor>(std::clamp(anchor, 0, 8)));
    t.text->set_text(strText);
    t.text->set_fontResolution(t.text->fontResolution() * 1.5f);
    // The size is relative to the text's default: 34 doubles it, while 0 or less leaves it
    // unchanged.
    if (fontSize > 0) t.text->set_fontSize(static_cast<float>(fontSize) / 17.0f * t.text->fontSize());
    // The text has to be updated with its final font and size before its bounds are measured for
    // the container.
    t.text->Update();
    t.text->set_containerSize(t.text->textBounds().size());
    if (engine::SceneObject* obj = t.text->gameObject()) obj->set_layer(m_layer ? m_layer() : 0);
    m_texts.push_back(std::move(t));
}

// Fits every series and label into an item whose top left corner is the origin, with y running
// down to -H. Returns the depth used for the labels.
float kplGui3dChartContent::Layout(const Vector3& size) {
    const float W = size.x, H = size.y;
    for (ChartData& c : m_charts) {
        engine::Transform* tr = c.mesh->transform();
        if (!tr) continue;
        const float z = tr->localPosition().z;
        const float d = c.max - c.min;
        // The share of the range that lies below zero, for a range that spans it. With min = -1
        // and max = 3 it is 0.25; at H = 8 the scale is 2 and a horizontal chart's zero line sits
        // at y = -6, so the value 3 reaches the top edge at 0.
        const float t = d != 0 ? std::fabs(c.min / d) : 0.0f;
        // a range too narrow for a float scale draws flat rather than at infinity
        const float scaled = std::isfinite(H / d) ? H / d : 0.0f;
        if (c.eOrientation == EChartOrientation::Horizontal) {
            // The mesh factory runs places down the mesh and values along x. A quarter turn makes
            // places run to the right and values upwards, which is why the value scale goes into
            // the canvas x here.
            tr->set_localRotation(engine::Quaternion::Euler(0, 0, 90));
            c.mesh->set_canvasSize({scaled, W, 0});
            c.mesh->Update();
            tr->set_localPosition({0, Lerp(-H, 0, t), z});
        } else {
            tr->set_localRotation(engine::Quaternion());
            c.mesh->set_canvasSize({W, scaled, 0});
            c.mesh->Update();
            tr->set_localPosition({Lerp(0, W, t), 0, z});
        }
    }
    float depth = -0.001f;
    // Labels go 0.001 beyond the last series: with three series at down to -0.022 they lie at
    // -0.023.
    if (!m_charts.empty())
        if (engine::Transform* last = m_charts.back().mesh->transform()) depth = last->localPosition().z - 0.001f;
    for (ChartTextData& t : m_texts) {
        engine::Transform* tr = t.text->transform();
        if (!tr) continue;
        // Reset first, because Rotate adds to the current rotation and repeated layouts would
        // otherwise keep turning the label.
        tr->set_localRotation(engine::Quaternion());
        t.text->set_containerSize(t.text->textBounds().size());
        // A label's y counts upwards from the bottom edge: with H = 8, 0.25 gives -6 and 1 gives
        // 0.
        tr->set_localPosition({W * t.position.x, H * t.position.y - H, depth});
        tr->Rotate(t.rotation);
    }
    return depth;
}

// Labels are added before the series count is checked, so a document without series still shows
// its text and leaves the existing meshes alone. The background callback runs once per series, in
// order, so the last series has the final say.
void kplGui3dChartContent::Build(const Document::Result& doc, Document::EFlavour flavour,
                                 const std::function<void(const Color&)>& background) {
    // a label without its own colour takes the classic cursor colour (opaque black)
    const Color fallback = kplGui3dSystem::cursorColor();
    for (const Document::Label& l : doc.labels)
        AddText(l.name, {l.x, l.y, 0}, l.rgba.value_or(fallback), {0, 0, l.r}, static_cast<int>(l.anchor),
                static_cast<int>(l.style), l.pt);
    if (doc.seriesCount == 0) return;
    SetChartsCount(static_cast<int>(doc.seriesCount));
    for (std::size_t i = 0; i < doc.series.size(); ++i) {
        SetCurrentChart(static_cast<int>(i));
        const Document::Series& s = doc.series[i];
        ChartData* c = current();
        if (!c) break;
        c->min = s.min;
        c->max = s.max;
        if (background) background(s.background);
        build_series(*c, s, flavour);
    }
}

// Fills one mesh from one series. The flavour decides where a single colour goes: the classic
// chart writes it into the vertices, the other one keeps white vertices and tints the mesh.
void kplGui3dChartContent::build_series(ChartData& c, const Document::Series& s, Document::EFlavour flavour) {
    kplGui3dMeshChart& mesh = *c.mesh;
    const bool classic = flavour == Document::EFlavour::Classic;
    mesh.set_eType(s.kind);
    if (!classic) {
        c.name = s.name.value_or("kplGui3dMeshChart");
        if (engine::SceneObject* obj = mesh.gameObject()) obj->set_name(c.name);
    }
    const std::size_t n = s.points.size();
    switch (s.kind) {
    case EChartType::AreaLine:
        // the pan-and-zoom chart tints the mesh, the classic one colours the area
        mesh.SetAreaLine(s.points, classic ? s.color : Color::white());
        if (!classic) mesh.set_color(s.color);
        break;
    case EChartType::Line:
        if (s.colors) {
            // Takes one colour per point, so the list must hold at least as many entries as there
            // are points.
            mesh.SetLine(s.points, std::vector<Color>(s.colors->begin(), s.colors->begin() + n));
        } else if (classic) {
            mesh.SetLine(s.points, std::vector<Color>(n, s.color));
        } else {
            mesh.SetLine(s.points, std::vector<Color>(n, Color::white()));
            mesh.set_color(s.color);
        }
        break;
    case EChartType::MixedLine: {
        std::vector<Color> colors;
        colors.reserve(n);
        // One colour serves both ends of a segment: points 0 and 1 use entry 0, points 2 and 3 use
        // entry 1.
        for (std::size_t k = 0; k < n; ++k) colors.push_back(s.colors ? (*s.colors)[k / 2] : s.color);
        mesh.SetMixedLine(s.points, std::move(colors));
        break;
    }
    case EChartType::Column: {
        if (!s.bars) break; // the classic chart keeps the bars it has
        const std::size_t bars = s.bars->size();
        auto steps = std::make_shared<std::vector<int>>();
        auto lefts = std::make_shared<std::vector<float>>();
        auto widths = std::make_shared<std::vector<float>>();
        auto heights = std::make_shared<std::vector<float>>();
        auto colors = std::make_shared<std::vector<Color>>();
        steps->reserve(bars);
        lefts->reserve(bars);
        widths->reserve(bars);
        // Flattens the bars into parallel lists: one entry per bar for place, width and step
        // count, and one running list over all bars for heights and colours. Each bar needs at
        // least as many colours as steps.
        for (const Document::Bar& b : *s.bars) {
            lefts->push_back(b.x);
            widths->push_back(b.w);
            steps->push_back(static_cast<int>(b.steps.size()));
            heights->insert(heights->end(), b.steps.begin(), b.steps.end());
            colors->insert(colors->end(), b.colors.begin(), b.colors.begin() + b.steps.size());
            // a bar without steps still has one, of no height
            if (b.steps.empty()) {
                heights->push_back(0);
                colors->push_back(Color::white());
            }
        }
        mesh.SetColumn(static_cast<int>(bars), steps, lefts, widths, heights, colors);
        break;
    }
    case EChartType::Unknown: break;
    }
}

// Reduces the content to a single series with no points. The labels are not touched.
void kplGui3dChartContent::Empty() {
    SetChartsCount(1);
    if (ChartData* c = current()) {
        c->mesh->Clear();
        c->mesh->SetLine(std::vector<Vector3>{}, std::vector<Color>{});
        c->mesh->Update();
    }
}

bool kplGui3dChartContent::Load(const std::string& json, const Document::Options& options, const std::string& view,
                                const std::function<void(const Color&)>& background) {
    // AddText only appends, so the labels of the previous document must go before Build runs.
    ClearText();
    const Document::Result doc = Document::Read(json, options);
    Build(doc, options.flavour, background);
    if (doc.status == Document::EStatus::Accepted) return true;
    // A rejection is written to the console only if the reader has not logged it already. Any
    // result other than an accepted one then ends with an empty chart and a fully transparent
    // background.
    if (doc.status == Document::EStatus::Rejected && !doc.logged)
        kpl::Console::WriteLine(view + ": chart document rejected: " + doc.error);
    Empty();
    if (background) background({0, 0, 0, 0});
    return false;
}

// ---- the current series

kplIGui3dMeshChart* kplGui3dChartContent::currentMesh() const {
    const ChartData* c = current();
    return c ? c->mesh.get() : nullptr;
}

// Without a current series the getters fall back to fixed values: horizontal, scale 1 and a range
// from 0 to 1.
EChartOrientation kplGui3dChartContent::orientation() const {
    const ChartData* c = current();
    return c ? c->eOrientation : EChartOrientation::Horizontal;
}

void kplGui3dChartContent::set_orientation(EChartOrientation o) {
    if (ChartData* c = current()) c->eOrientation = o;
}

float kplGui3dChartContent::scale() const {
    const ChartData* c = current();
    return c ? c->scale : 1.0f;
}

void kplGui3dChartContent::set_scale(float s) {
    if (ChartData* c = current()) c->scale = std::clamp(s, 0.0f, 1.0f);
}

float kplGui3dChartContent::min() const {
    const ChartData* c = current();
    return c ? c->min : 0.0f;
}

// Changing a limit only stores it; the mesh is rescaled at the next Layout.
void kplGui3dChartContent::set_min(float v) {
    if (ChartData* c = current()) c->min = v;
}

float kplGui3dChartContent::max() const {
    const ChartData* c = current();
    return c ? c->max : 1.0f;
}

void kplGui3dChartContent::set_max(float v) {
    if (ChartData* c = current()) c->max = v;
}

// Moves the objects that exist now. Later ones ask the layer getter given to Init, so that getter
// should report the same layer.
void kplGui3dChartContent::MoveToLayer(int layer) {
    for (const ChartData& c : m_charts)
        if (engine::SceneObject* m = c.mesh->gameObject()) m->set_layer(layer);
    for (const ChartTextData& t : m_texts)
        if (engine::SceneObject* l = t.text->gameObject()) l->set_layer(layer);
}
