/*
 * Holds chart data in arrays shared with the caller and turns them into the geometry of one
 * surface. The setters for data only store; Update reads the arrays, picks the mesh writer for the
 * chart type and fills the mesh, and set_isEmpty runs it when the flag changes. Lines of few
 * points take their geometry from a process-wide store instead. Column data is flat: the step
 * counts per bar tell which run of the height and colour arrays belongs to which bar. Init creates
 * the scene object that name and transform answer from, so it comes first.
 */
#include "toolkit/charts/kplGui3dMeshChart.h"

#include "engine/SceneObject.h"
#include "toolkit/core/MeshFactory.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplSharedGeometry.h"

#include <algorithm>
#include <cmath>
#include <numeric>

using engine::Color;
using engine::Vector3;

std::string ToString(EChartType e) {
    switch (e) {
    case EChartType::Column: return "Column";
    case EChartType::AreaLine: return "AreaLine";
    case EChartType::Line: return "Line";
    case EChartType::MixedLine: return "MixedLine";
    case EChartType::Unknown: return "Unknown";
    }
    // Reached only by a value cast from outside the enumerators: 7 gives "7".
    return std::to_string(static_cast<int>(e));
}

std::string ToString(EChartOrientation e) {
    switch (e) {
    case EChartOrientation::Horizontal: return "Horizontal";
    case EChartOrientation::Vertical: return "Vertical";
    }
    return std::to_string(static_cast<int>(e));
}

namespace {

template <class T>
kplChartArray<T> Fresh() {
    return std::make_shared<std::vector<T>>();
}

// Keeps the caller's vector itself, not a copy; only a null pointer is replaced, by an empty array
// of the chart's own.
template <class T>
kplChartArray<T> OrFresh(kplChartArray<T> a) {
    return a ? std::move(a) : Fresh<T>();
}

// The arrays a chart was given none of are made by the first write (most charts draw
// lines and never get column or area data).
template <class T>
std::vector<T>& Own(kplChartArray<T>& a) {
    if (!a) a = Fresh<T>();
    return *a;
}

// For const readers: a missing array reads as empty without being created. The static vector
// outlives the call, so the returned reference stays valid.
template <class T>
const std::vector<T>& Read(const kplChartArray<T>& a) {
    static const std::vector<T> none;
    return a ? *a : none;
}

// Lines of a few points (a row's separator, a frame) draw one geometry shared by every
// chart with the same lines, colours and canvas; longer ones (data) write their own.
constexpr std::size_t kSharedLinePoints = 8;

// Builds the lookup key from all that shapes the lines. The two counts are part of it because the
// values follow without separators: 4 points without colours and 3 colours without points are both
// 12 floats. Two points with two colours give 6 + 6 + 8 = 20 floats.
std::vector<float> LineKey(bool connected, const std::vector<Vector3>& points, const std::vector<Color>& colors,
                           const Vector3& canvas) {
    std::vector<float> key{connected ? 1.0f : 0.0f,
                           static_cast<float>(points.size()),
                           static_cast<float>(colors.size()),
                           canvas.x,
                           canvas.y,
                           canvas.z};
    key.reserve(key.size() + 3 * points.size() + 4 * colors.size());
    for (const Vector3& p : points) key.insert(key.end(), {p.x, p.y, p.z});
    for (const Color& c : colors) key.insert(key.end(), {c.r, c.g, c.b, c.a});
    return key;
}

kplSharedGeometry<std::vector<float>>& SharedLines() {
    // Made at the first call and then kept until the process ends.
    static kplSharedGeometry<std::vector<float>> lines;
    return lines;
}

} // namespace

kplGui3dMeshChart::kplGui3dMeshChart(int stencil) : m_stencil(stencil) {}

void kplGui3dMeshChart::Init() {
    auto* obj = engine::SceneObject::Create("kplGui3dMeshChart");
    m_obj = obj;
    std::shared_ptr<engine::Material> material;
    // Without a skin the surface is initialised with a null material. The stencil number is read
    // only here, and values other than 1 select the plain material.
    if (auto* skin = kpl::Stage::Gui::System::skin())
        material = m_stencil == 1 ? skin->rgbaUvStencil1Material() : skin->rgbaUvMaterial();
    m_surface.Init(obj, material);
}

// Leaves the scene object alone; only the surface is released.
void kplGui3dMeshChart::Term() { m_surface.Term(); }

engine::Transform* kplGui3dMeshChart::transform() const {
    auto* o = m_obj.get();
    return o ? &o->transform() : nullptr;
}

Vector3 kplGui3dMeshChart::size() const {
    // Without a mesh the size is zero.
    auto m = m_surface.existingMesh();
    return m ? m->bounds().size() : Vector3{};
}

std::string kplGui3dMeshChart::name() const {
    auto* o = m_obj.get();
    return o ? o->name() : std::string{};
}

void kplGui3dMeshChart::set_isEmpty(bool value) {
    // Setting the same value again does not rebuild, so data stored in the meantime still needs an
    // Update.
    if (value == m_isEmpty) return;
    m_isEmpty = value;
    Update();
}

void kplGui3dMeshChart::SetMixedLine(kplChartArray<Vector3> positions, kplChartArray<Color> colors) {
    m_linePointsPosition = OrFresh(std::move(positions));
    m_lineColors = OrFresh(std::move(colors));
}

void kplGui3dMeshChart::SetLine(kplChartArray<Vector3> positions, kplChartArray<Color> colors) {
    m_linePointsPosition = OrFresh(std::move(positions));
    m_lineColors = OrFresh(std::move(colors));
}

void kplGui3dMeshChart::SetAreaLine(kplChartArray<Vector3> positions, const Color& color) {
    m_areaLinePosition = OrFresh(std::move(positions));
    m_areaLineColor = color;
}

// Makes the step counts consistent and sums them; the other arrays may stay shorter than the bars
// or steps they describe. With barsCount 3 and steps {2, 0}, the array becomes {2, 0, 1}, then {2,
// 1, 1}, and the total is 4. Entries beyond barsCount stay in the array but are not counted.
void kplGui3dMeshChart::SetColumn(int barsCount, kplChartArray<int> barsSteps, kplChartArray<float> spacesBetweenBars,
                                  kplChartArray<float> widthBars, kplChartArray<float> barsStepsHeight,
                                  kplChartArray<Color> barsStepsColors) {
    m_barsCount = std::max(0, barsCount);
    m_barsSteps = OrFresh(std::move(barsSteps));
    m_barsSpacesBetweenBars = OrFresh(std::move(spacesBetweenBars));
    m_barsWidth = OrFresh(std::move(widthBars));
    m_barsStepsHeight = OrFresh(std::move(barsStepsHeight));
    m_barsStepsColors = OrFresh(std::move(barsStepsColors));
    // a column has at least one step; a shorter array than the count gets the missing
    // columns (one step each)
    if (m_barsSteps->size() < static_cast<std::size_t>(m_barsCount)) m_barsSteps->resize(m_barsCount, 1);
    m_barsStepsCount = 0;
    for (int k = 0; k < m_barsCount; ++k) {
        int& s = (*m_barsSteps)[k];
        if (s <= 0) s = 1;
        m_barsStepsCount += s;
    }
}

// Fits both per-step arrays to the total, so m_barsStepsCount must be up to date before the call.
// New steps get height 0 and white.
void kplGui3dMeshChart::resize_steps() {
    Own(m_barsStepsHeight).resize(m_barsStepsCount, 0.0f);
    Own(m_barsStepsColors).resize(m_barsStepsCount, Color::white());
}

// Has no bounds check: callers test idBar against m_barsCount first.
int kplGui3dMeshChart::steps_of(int idBar) const { return Read(m_barsSteps)[idBar]; }

// Cuts or extends the per-bar arrays to exactly nBars; bars that remain keep their values. Going
// from steps {3} to two bars gives {3, 0}, then {3, 1}, a total of 4.
void kplGui3dMeshChart::SetBars(int nBars) {
    m_barsCount = std::max(0, nBars);
    Own(m_barsSteps).resize(m_barsCount, 0);
    Own(m_barsSpacesBetweenBars).resize(m_barsCount, 0.0f);
    Own(m_barsWidth).resize(m_barsCount, 0.0f);
    m_barsStepsCount = 0;
    for (int& s : *m_barsSteps) {
        if (s <= 0) s = 1;
        m_barsStepsCount += s;
    }
    resize_steps();
}

void kplGui3dMeshChart::SetBarProperties(int idBar, float width, float space, int steps) {
    if (idBar < 0 || idBar >= m_barsCount) return;
    if (steps <= 0) steps = 1;
    // Adjusts the total by the difference, so the old count must be read before it is overwritten
    // below. A total of 6 with a bar going from 2 to 5 steps becomes 9.
    m_barsStepsCount += steps - steps_of(idBar);
    // the caller's arrays may be shorter than the bars they declare
    std::vector<float>& spaces = Own(m_barsSpacesBetweenBars);
    std::vector<float>& widths = Own(m_barsWidth);
    if (idBar >= static_cast<int>(spaces.size())) spaces.resize(idBar + 1, 0.0f);
    if (idBar >= static_cast<int>(widths.size())) widths.resize(idBar + 1, 0.0f);
    spaces[idBar] = space;
    widths[idBar] = width;
    Own(m_barsSteps)[idBar] = steps;
    resize_steps();
}

void kplGui3dMeshChart::SetBarStepProperties(int idBar, int idStep, float height, const Color& color) {
    if (idBar < 0 || idStep < 0 || idBar >= m_barsCount || idStep >= steps_of(idBar)) return;
    // The flat index is the steps of all earlier bars plus idStep: with steps {2, 3}, step 2 of
    // bar 1 is entry 4.
    int index = idStep;
    for (int k = 0; k < idBar; ++k) index += steps_of(k);
    // the arrays are the caller's and may be shorter than the steps they declare
    std::vector<float>& heights = Own(m_barsStepsHeight);
    std::vector<Color>& colors = Own(m_barsStepsColors);
    if (index >= static_cast<int>(heights.size())) heights.resize(index + 1, 0.0f);
    if (index >= static_cast<int>(colors.size())) colors.resize(index + 1, Color::white());
    heights[index] = height;
    colors[index] = color;
}

// Columns return one entry per step of the bar under delta, lines the single nearest point, and
// other types nothing. The arrays are checked against their own lengths because the caller may
// have left them short.
std::vector<kplGui3dMeshChartData> kplGui3dMeshChart::GetChartValueAtDelta(float delta) const {
    std::vector<kplGui3dMeshChartData> list;
    if (m_isEmpty) return list;
    const std::string chartName = name();
    switch (m_eType) {
    case EChartType::Column: {
        const std::vector<int>& barsSteps = Read(m_barsSteps);
        const std::vector<float>& spaces = Read(m_barsSpacesBetweenBars);
        const std::vector<float>& widths = Read(m_barsWidth);
        const std::vector<Color>& colors = Read(m_barsStepsColors);
        const std::vector<float>& heights = Read(m_barsStepsHeight);
        int g = 0;
        for (int k = 0; k < m_barsCount; ++k) {
            const int steps = k < static_cast<int>(barsSteps.size()) ? barsSteps[k] : 0;
            const float position = k < static_cast<int>(spaces.size()) ? spaces[k] : 0;
            const float width = k < static_cast<int>(widths.size()) ? widths[k] : 0;
            // Both edges are exclusive, so a bar of zero width is never hit. With positions {0.1,
            // 0.4}, widths of 0.2 and steps {2, 3}, delta 0.5 skips bar 0, which moves g to 2, and
            // returns entries 2 to 4.
            if (position < delta && delta < position + width) {
                for (int s = 0; s < steps; ++s) {
                    const auto i = static_cast<std::size_t>(g + s);
                    list.push_back({chartName, i < colors.size() ? colors[i] : Color::white(), delta,
                                    i < heights.size() ? heights[i] : 0.0f});
                }
                break;
            }
            g += steps;
        }
        return list;
    }
    case EChartType::Line:
    case EChartType::AreaLine: {
        const auto& points = m_eType == EChartType::Line ? Read(m_linePointsPosition) : Read(m_areaLinePosition);
        const Color color = m_surface.color();
        // A line without points still yields one zero entry, unlike a chart marked empty, which
        // yields none.
        if (points.empty()) {
            list.push_back({chartName, color, 0, 0});
            return list;
        }
        // Finds the first point to the right of delta, which relies on x ascending. A delta
        // outside the points gives the first or last one.
        std::size_t found = points.size();
        for (std::size_t i = 0; i < points.size(); ++i)
            if (points[i].x > delta) {
                found = i;
                break;
            }
        const Vector3* p = nullptr;
        if (found == points.size())
            p = &points.back();
        else if (found == 0)
            p = &points[0];
        else {
            // before.x is at most delta and next.x is above it, so the divisor is positive.
            // Between 0.2 and 0.6, delta 0.3 gives 0.75 and takes the point before; delta 0.5
            // gives 0.25 and takes the next.
            const Vector3& before = points[found - 1];
            const Vector3& next = points[found];
            // the nearer point; exactly half way gives the one before
            p = (next.x - delta) / (next.x - before.x) >= 0.5f ? &before : &next;
        }
        list.push_back({chartName, color, p->x, p->y});
        return list;
    }
    default: return list;
    }
}

void kplGui3dMeshChart::Clear() {
    m_barsCount = 0;
    m_barsStepsCount = 0;
    // Resetting drops only this chart's reference; vectors the caller still holds keep their
    // contents.
    m_barsSteps.reset();
    m_barsSpacesBetweenBars.reset();
    m_barsWidth.reset();
    m_barsStepsHeight.reset();
    m_barsStepsColors.reset();
    m_areaLinePosition.reset();
    m_areaLineColor = Color::white();
    m_surface.ClearGeometry();
}

void kplGui3dMeshChart::Update() {
    if (m_isEmpty) {
        m_surface.ClearGeometry();
        return;
    }
    using kpl::Stage::MeshFactory;
    const bool lines = m_eType == EChartType::Line || m_eType == EChartType::MixedLine;
    // One writer for both the shared and the chart's own mesh, so a line looks the same either
    // way.
    const auto writeLines = [this](const std::shared_ptr<engine::Mesh>& mesh) {
        if (m_eType == EChartType::Line)
            MeshFactory::CreateChartLine(Read(m_linePointsPosition), Read(m_lineColors), m_canvasSize, mesh);
        else
            MeshFactory::CreateChartMixedLine(Read(m_linePointsPosition), Read(m_lineColors), m_canvasSize, mesh);
    };
    if (lines && Read(m_linePointsPosition).size() <= kSharedLinePoints) {
        std::vector<float> key =
            LineKey(m_eType == EChartType::Line, Read(m_linePointsPosition), Read(m_lineColors), m_canvasSize);
        // a value that is not a number orders with nothing: such lines write their own
        const bool finite = std::ranges::all_of(key, [](float v) { return std::isfinite(v); });
        // When sharing is refused, control falls through and the chart writes its own mesh.
        if (finite && m_surface.ShareGeometry(SharedLines().Get(std::move(key), writeLines))) return;
    }
    // a surface whose geometry was handed out keeps writing its own
    auto mesh = lines ? m_surface.writableMesh() : m_surface.mesh();
    if (!mesh) return;
    switch (m_eType) {
    case EChartType::Column:
        MeshFactory::CreateChartColumn2(m_barsCount, Read(m_barsSpacesBetweenBars), Read(m_barsWidth),
                                        Read(m_barsSteps), Read(m_barsStepsHeight), Read(m_barsStepsColors),
                                        m_canvasSize, mesh);
        break;
    case EChartType::AreaLine:
        MeshFactory::CreateChartAreaLine(Read(m_areaLinePosition), m_areaLineColor, m_canvasSize, mesh);
        break;
    case EChartType::Line:
    case EChartType::MixedLine: writeLines(mesh); break;
    // An unknown type writes nothing into the mesh.
    default: break;
    }
}
