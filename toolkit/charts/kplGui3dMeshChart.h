#pragma once
// kplGui3dMeshChart: chart data drawn as one mesh on its own scene object: stacked
// columns, a filled area under a line, a connected line or separate segments (the
// mixed line). Most widgets use the line kinds simply to draw lines.
//
// A data point (x, y, z) has x along the category axis and y along the value axis;
// the mesh places it at (canvasSize.x * y, -canvasSize.y * x, canvasSize.z * z), so
// values grow along +x and positions run down -y. Owners turn the chart's object by
// 90 degrees about z, so that positions run to the right and values grow upwards.
// The mesh does no range handling: it only multiplies by canvasSize.
//
// canvasSize, eType and the data take effect at the next Update; isEmpty at once.
//
// process-wide: the shared line geometry, because every chart draws the same lines.
#include "engine/Handle.h"
#include "toolkit/charts/kplIGui3dMeshChart.h"

namespace engine {
class SceneObject;
}

class kplGui3dMeshChart final : public kplGui3dSurfaceImpl<kplIGui3dMeshChart> {
public:
    // stencil 1: drawn only inside a stencil mask; else plain.
    explicit kplGui3dMeshChart(int stencil = 0);

    // Creates the scene object "kplGui3dMeshChart" (the owner renames, parents and
    // places it) with its filter and renderer.
    void Init();
    // Empties and drops the geometry and the material copy.
    void Term();

    engine::Transform* transform() const override;
    engine::Vector3 size() const override;
    void set_size(const engine::Vector3&) override {}
    std::string name() const override;
    engine::Vector3 canvasSize() const override { return m_canvasSize; }
    void set_canvasSize(const engine::Vector3& s) override { m_canvasSize = s; }
    bool isEmpty() const override { return m_isEmpty; }
    void set_isEmpty(bool value) override;
    EChartType eType() const override { return m_eType; }
    void set_eType(EChartType t) override { m_eType = t; }

    using kplIGui3dMeshChart::SetAreaLine;
    using kplIGui3dMeshChart::SetLine;
    using kplIGui3dMeshChart::SetMixedLine;
    void SetMixedLine(kplChartArray<engine::Vector3> positions, kplChartArray<engine::Color> colors) override;
    void SetLine(kplChartArray<engine::Vector3> positions, kplChartArray<engine::Color> colors) override;
    void SetAreaLine(kplChartArray<engine::Vector3> positions, const engine::Color& color) override;
    void SetColumn(int barsCount, kplChartArray<int> barsSteps, kplChartArray<float> spacesBetweenBars,
                   kplChartArray<float> widthBars, kplChartArray<float> barsStepsHeight,
                   kplChartArray<engine::Color> barsStepsColors) override;
    void SetBars(int nBars) override;
    void SetBarProperties(int idBar, float width, float space, int steps) override;
    void SetBarStepProperties(int idBar, int idStep, float height, const engine::Color& color) override;
    std::vector<kplGui3dMeshChartData> GetChartValueAtDelta(float delta) const override;
    void Clear() override;
    void Update() override;

    int barsCount() const { return m_barsCount; }
    int barsStepsCount() const { return m_barsStepsCount; }

private:
    void resize_steps();
    int steps_of(int idBar) const;

    engine::Handle<engine::SceneObject> m_obj;
    int m_stencil;
    engine::Vector3 m_size{0, 0, 0};
    engine::Vector3 m_canvasSize{1, 1, 1};
    bool m_isEmpty = false;
    EChartType m_eType = EChartType::Column;
    kplChartArray<engine::Vector3> m_linePointsPosition;
    kplChartArray<engine::Color> m_lineColors;
    kplChartArray<engine::Vector3> m_areaLinePosition;
    engine::Color m_areaLineColor = engine::Color::white();
    int m_barsCount = 0;
    int m_barsStepsCount = 0;
    kplChartArray<int> m_barsSteps;
    kplChartArray<float> m_barsSpacesBetweenBars;
    kplChartArray<float> m_barsWidth;
    kplChartArray<float> m_barsStepsHeight;
    kplChartArray<engine::Color> m_barsStepsColors;
};
