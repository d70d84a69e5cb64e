#include "toolkit/charts/kplGui3dMeshChart.h"

#include "engine/SceneObject.h"
#include "toolkit/core/MeshFactory.h"
#include "toolkit/core/System.h"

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

template <class T>
kplChartArray<T> OrFresh(kplChartArray<T> a) {
    return a ? std::move(a) : Fresh<T>();
}

} // namespace

kplGui3dMeshChart::kplGui3dMeshChart(int stencil)
    : m_stencil(stencil), m_linePointsPosition(Fresh<Vector3>()), m_lineColors(Fresh<Color>()),
      m_areaLinePosition(Fresh<Vector3>()), m_barsSteps(Fresh<int>()), m_barsSpacesBetweenBars(Fresh<float>()),
      m_barsWidth(Fresh<float>()), m_barsStepsHeight(Fresh<float>()), m_barsStepsColors(Fresh<Color>()) {}

void kplGui3dMeshChart::Init() {
    auto* obj = engine::SceneObject::Create("kplGui3dMeshChart");
    m_obj = obj;
    std::shared_ptr<engine::Material> material;
    if (auto* skin = kpl::Stage::Gui::System::skin())
        material = m_stencil == 1 ? skin->rgbaUvStencil1Material() : skin->rgbaUvMaterial();
    m_surface.Init(obj, material);
}

void kplGui3dMeshChart::Term() { m_surface.Term(); }

engine::Transform* kplGui3dMeshChart::transform() const {
    auto* o = m_obj.get();
    return o ? &o->transform() : nullptr;
}

Vector3 kplGui3dMeshChart::size() const {
    auto m = m_surface.mesh();
    return m ? m->bounds().size() : Vector3{};
}

std::string kplGui3dMeshChart::name() const {
    auto* o = m_obj.get();
    return o ? o->name() : std::string{};
}

void kplGui3dMeshChart::set_isEmpty(bool value) {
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

void kplGui3dMeshChart::resize_steps() {
    m_barsStepsHeight->resize(m_barsStepsCount, 0.0f);
    m_barsStepsColors->resize(m_barsStepsCount, Color::white());
}

int kplGui3dMeshChart::steps_of(int idBar) const { return (*m_barsSteps)[idBar]; }

void kplGui3dMeshChart::SetBars(int nBars) {
    m_barsCount = std::max(0, nBars);
    m_barsSteps->resize(m_barsCount, 0);
    m_barsSpacesBetweenBars->resize(m_barsCount, 0.0f);
    m_barsWidth->resize(m_barsCount, 0.0f);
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
    m_barsStepsCount += steps - steps_of(idBar);
    (*m_barsSpacesBetweenBars)[idBar] = space;
    (*m_barsWidth)[idBar] = width;
    (*m_barsSteps)[idBar] = steps;
    resize_steps();
}

void kplGui3dMeshChart::SetBarStepProperties(int idBar, int idStep, float height, const Color& color) {
    if (idBar < 0 || idStep < 0 || idBar >= m_barsCount || idStep >= steps_of(idBar)) return;
    int index = idStep;
    for (int k = 0; k < idBar; ++k) index += steps_of(k);
    // the arrays are the caller's and may be shorter than the steps they declare
    if (index >= static_cast<int>(m_barsStepsHeight->size())) m_barsStepsHeight->resize(index + 1, 0.0f);
    if (index >= static_cast<int>(m_barsStepsColors->size())) m_barsStepsColors->resize(index + 1, Color::white());
    (*m_barsStepsHeight)[index] = height;
    (*m_barsStepsColors)[index] = color;
}

std::vector<kplGui3dMeshChartData> kplGui3dMeshChart::GetChartValueAtDelta(float delta) const {
    std::vector<kplGui3dMeshChartData> list;
    if (m_isEmpty) return list;
    const std::string chartName = name();
    switch (m_eType) {
    case EChartType::Column: {
        int g = 0;
        for (int k = 0; k < m_barsCount; ++k) {
            const int steps = k < static_cast<int>(m_barsSteps->size()) ? (*m_barsSteps)[k] : 0;
            const float position =
                k < static_cast<int>(m_barsSpacesBetweenBars->size()) ? (*m_barsSpacesBetweenBars)[k] : 0;
            const float width = k < static_cast<int>(m_barsWidth->size()) ? (*m_barsWidth)[k] : 0;
            if (position < delta && delta < position + width) {
                for (int s = 0; s < steps; ++s) {
                    const auto i = static_cast<std::size_t>(g + s);
                    list.push_back({chartName, i < m_barsStepsColors->size() ? (*m_barsStepsColors)[i] : Color::white(),
                                    delta, i < m_barsStepsHeight->size() ? (*m_barsStepsHeight)[i] : 0.0f});
                }
                break;
            }
            g += steps;
        }
        return list;
    }
    case EChartType::Line:
    case EChartType::AreaLine: {
        const auto& points = m_eType == EChartType::Line ? *m_linePointsPosition : *m_areaLinePosition;
        const Color color = m_surface.color();
        if (points.empty()) {
            list.push_back({chartName, color, 0, 0});
            return list;
        }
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
    m_barsSteps = Fresh<int>();
    m_barsSpacesBetweenBars = Fresh<float>();
    m_barsWidth = Fresh<float>();
    m_barsStepsHeight = Fresh<float>();
    m_barsStepsColors = Fresh<Color>();
    m_areaLinePosition = Fresh<Vector3>();
    m_areaLineColor = Color::white();
    m_surface.ClearGeometry();
}

void kplGui3dMeshChart::Update() {
    auto mesh = m_surface.mesh();
    if (!mesh) return;
    if (m_isEmpty) {
        m_surface.ClearGeometry();
        return;
    }
    using kpl::Stage::MeshFactory;
    switch (m_eType) {
    case EChartType::Column:
        MeshFactory::CreateChartColumn2(m_barsCount, *m_barsSpacesBetweenBars, *m_barsWidth, *m_barsSteps,
                                        *m_barsStepsHeight, *m_barsStepsColors, m_canvasSize, mesh);
        break;
    case EChartType::AreaLine:
        MeshFactory::CreateChartAreaLine(*m_areaLinePosition, m_areaLineColor, m_canvasSize, mesh);
        break;
    case EChartType::Line:
        MeshFactory::CreateChartLine(*m_linePointsPosition, *m_lineColors, m_canvasSize, mesh);
        break;
    case EChartType::MixedLine:
        MeshFactory::CreateChartMixedLine(*m_linePointsPosition, *m_lineColors, m_canvasSize, mesh);
        break;
    default: break;
    }
}
