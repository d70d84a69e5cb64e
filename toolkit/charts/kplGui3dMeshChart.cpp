#include "toolkit/charts/kplGui3dMeshChart.h"

#include "engine/SceneObject.h"
#include "toolkit/core/MeshFactory.h"
#include "toolkit/core/System.h"

#include <numeric>

using engine::Color;
using engine::Vector3;

std::string ToString(EChartType e)
{
    switch (e) {
    case EChartType::Column: return "Column";
    case EChartType::AreaLine: return "AreaLine";
    case EChartType::Line: return "Line";
    case EChartType::MixedLine: return "MixedLine";
    case EChartType::Unknown: return "Unknown";
    }
    return std::to_string(static_cast<int>(e));
}

std::string ToString(EChartOrientation e)
{
    switch (e) {
    case EChartOrientation::Horizontal: return "Horizontal";
    case EChartOrientation::Vertical: return "Vertical";
    }
    return std::to_string(static_cast<int>(e));
}

namespace {

template <class T>
kplChartArray<T> Fresh()
{
    return std::make_shared<std::vector<T>>();
}

template <class T>
kplChartArray<T> OrFresh(kplChartArray<T> a)
{
    return a ? std::move(a) : Fresh<T>();
}

} // namespace

kplGui3dMeshChart::kplGui3dMeshChart(int stencil)
    : _stencil(stencil), _linePointsPosition(Fresh<Vector3>()), _lineColors(Fresh<Color>()),
      _areaLinePosition(Fresh<Vector3>()), _barsSteps(Fresh<int>()), _barsSpacesBetweenBars(Fresh<float>()),
      _barsWidth(Fresh<float>()), _barsStepsHeight(Fresh<float>()), _barsStepsColors(Fresh<Color>())
{
}

void kplGui3dMeshChart::Init()
{
    auto* obj = engine::SceneObject::Create("kplGui3dMeshChart");
    _obj = obj;
    std::shared_ptr<engine::Material> material;
    if (auto* skin = kpl::Stage::Gui::System::skin())
        material = _stencil == 1 ? skin->rgbaUvStencil1Material() : skin->rgbaUvMaterial();
    m_surface.Init(obj, material);
}

void kplGui3dMeshChart::Term() { m_surface.Term(); }

engine::Transform* kplGui3dMeshChart::transform() const
{
    auto* o = _obj.get();
    return o ? &o->transform() : nullptr;
}

Vector3 kplGui3dMeshChart::size() const
{
    auto m = m_surface.mesh();
    return m ? m->bounds().size() : Vector3{};
}

std::string kplGui3dMeshChart::name() const
{
    auto* o = _obj.get();
    return o ? o->name() : std::string{};
}

void kplGui3dMeshChart::set_isEmpty(bool value)
{
    if (value == _isEmpty) return;
    _isEmpty = value;
    Update();
}

void kplGui3dMeshChart::SetMixedLine(kplChartArray<Vector3> positions, kplChartArray<Color> colors)
{
    _linePointsPosition = OrFresh(std::move(positions));
    _lineColors = OrFresh(std::move(colors));
}

void kplGui3dMeshChart::SetLine(kplChartArray<Vector3> positions, kplChartArray<Color> colors)
{
    _linePointsPosition = OrFresh(std::move(positions));
    _lineColors = OrFresh(std::move(colors));
}

void kplGui3dMeshChart::SetAreaLine(kplChartArray<Vector3> positions, const Color& color)
{
    _areaLinePosition = OrFresh(std::move(positions));
    _areaLineColor = color;
}

void kplGui3dMeshChart::SetColumn(int barsCount, kplChartArray<int> barsSteps, kplChartArray<float> spacesBetweenBars,
                                  kplChartArray<float> widthBars, kplChartArray<float> barsStepsHeight,
                                  kplChartArray<Color> barsStepsColors)
{
    _barsCount = std::max(0, barsCount);
    _barsSteps = OrFresh(std::move(barsSteps));
    _barsSpacesBetweenBars = OrFresh(std::move(spacesBetweenBars));
    _barsWidth = OrFresh(std::move(widthBars));
    _barsStepsHeight = OrFresh(std::move(barsStepsHeight));
    _barsStepsColors = OrFresh(std::move(barsStepsColors));
    // a column has at least one step; a shorter array than the count gets the missing
    // columns (one step each)
    if (_barsSteps->size() < static_cast<std::size_t>(_barsCount)) _barsSteps->resize(_barsCount, 1);
    _barsStepsCount = 0;
    for (int k = 0; k < _barsCount; ++k) {
        int& s = (*_barsSteps)[k];
        if (s <= 0) s = 1;
        _barsStepsCount += s;
    }
}

void kplGui3dMeshChart::ResizeSteps()
{
    _barsStepsHeight->resize(_barsStepsCount, 0.0f);
    _barsStepsColors->resize(_barsStepsCount, Color::white());
}

int kplGui3dMeshChart::StepsOf(int idBar) const { return (*_barsSteps)[idBar]; }

void kplGui3dMeshChart::SetBars(int nBars)
{
    _barsCount = std::max(0, nBars);
    _barsSteps->resize(_barsCount, 0);
    _barsSpacesBetweenBars->resize(_barsCount, 0.0f);
    _barsWidth->resize(_barsCount, 0.0f);
    _barsStepsCount = 0;
    for (int& s : *_barsSteps) {
        if (s <= 0) s = 1;
        _barsStepsCount += s;
    }
    ResizeSteps();
}

void kplGui3dMeshChart::SetBarProperties(int idBar, float width, float space, int steps)
{
    if (idBar < 0 || idBar >= _barsCount) return;
    if (steps <= 0) steps = 1;
    _barsStepsCount += steps - StepsOf(idBar);
    (*_barsSpacesBetweenBars)[idBar] = space;
    (*_barsWidth)[idBar] = width;
    (*_barsSteps)[idBar] = steps;
    ResizeSteps();
}

void kplGui3dMeshChart::SetBarStepProperties(int idBar, int idStep, float height, const Color& color)
{
    if (idBar < 0 || idStep < 0 || idBar >= _barsCount || idStep >= StepsOf(idBar)) return;
    int index = idStep;
    for (int k = 0; k < idBar; ++k) index += StepsOf(k);
    // the arrays are the caller's and may be shorter than the steps they declare
    if (index >= static_cast<int>(_barsStepsHeight->size())) _barsStepsHeight->resize(index + 1, 0.0f);
    if (index >= static_cast<int>(_barsStepsColors->size())) _barsStepsColors->resize(index + 1, Color::white());
    (*_barsStepsHeight)[index] = height;
    (*_barsStepsColors)[index] = color;
}

std::vector<kplGui3dMeshChartData> kplGui3dMeshChart::GetChartValueAtDelta(float delta) const
{
    std::vector<kplGui3dMeshChartData> list;
    if (_isEmpty) return list;
    const std::string chartName = name();
    switch (_eType) {
    case EChartType::Column: {
        int g = 0;
        for (int k = 0; k < _barsCount; ++k) {
            const int steps = k < static_cast<int>(_barsSteps->size()) ? (*_barsSteps)[k] : 0;
            const float position = k < static_cast<int>(_barsSpacesBetweenBars->size()) ? (*_barsSpacesBetweenBars)[k] : 0;
            const float width = k < static_cast<int>(_barsWidth->size()) ? (*_barsWidth)[k] : 0;
            if (position < delta && delta < position + width) {
                for (int s = 0; s < steps; ++s) {
                    const auto i = static_cast<std::size_t>(g + s);
                    list.push_back({chartName,
                                    i < _barsStepsColors->size() ? (*_barsStepsColors)[i] : Color::white(), delta,
                                    i < _barsStepsHeight->size() ? (*_barsStepsHeight)[i] : 0.0f});
                }
                break;
            }
            g += steps;
        }
        return list;
    }
    case EChartType::Line:
    case EChartType::AreaLine: {
        const auto& points = _eType == EChartType::Line ? *_linePointsPosition : *_areaLinePosition;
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

void kplGui3dMeshChart::Clear()
{
    _barsCount = 0;
    _barsStepsCount = 0;
    _barsSteps = Fresh<int>();
    _barsSpacesBetweenBars = Fresh<float>();
    _barsWidth = Fresh<float>();
    _barsStepsHeight = Fresh<float>();
    _barsStepsColors = Fresh<Color>();
    _areaLinePosition = Fresh<Vector3>();
    _areaLineColor = Color::white();
    m_surface.ClearGeometry();
}

void kplGui3dMeshChart::Update()
{
    auto mesh = m_surface.mesh();
    if (!mesh) return;
    if (_isEmpty) {
        m_surface.ClearGeometry();
        return;
    }
    using kpl::Stage::MeshFactory;
    switch (_eType) {
    case EChartType::Column:
        MeshFactory::CreateChartColumn2(_barsCount, *_barsSpacesBetweenBars, *_barsWidth, *_barsSteps,
                                        *_barsStepsHeight, *_barsStepsColors, _canvasSize, mesh);
        break;
    case EChartType::AreaLine: MeshFactory::CreateChartAreaLine(*_areaLinePosition, _areaLineColor, _canvasSize, mesh); break;
    case EChartType::Line: MeshFactory::CreateChartLine(*_linePointsPosition, *_lineColors, _canvasSize, mesh); break;
    case EChartType::MixedLine:
        MeshFactory::CreateChartMixedLine(*_linePointsPosition, *_lineColors, _canvasSize, mesh);
        break;
    default: break;
    }
}
