#pragma once
// kplGui3dMeshBarGraph: a level shown as a row of separate bars that light up from
// the first bar to the one matching the value, like an LED bar. Five looks: equal
// bars across, equal bars stacked upwards, rising and falling heights, segments on a
// 270-degree arc. Bars are coloured along a gradient and lit by alpha: lit bars get
// the maximum alpha, the others the minimum. A level change rewrites only the alpha
// of the bars between the old and the new level.
//
// size, scale and the circle settings are stored only: the owner calls Update (after
// Rebuild when the count or the look changes).
#include "engine/Handle.h"
#include "toolkit/charts/kplIGui3dMeshBarGraph.h"

namespace engine {
class SceneObject;
}

class kplGui3dMeshBarGraph final : public kplGui3dSurfaceImpl<kplIGui3dMeshBarGraph> {
public:
    // stencil 1: drawn only inside a stencil mask; else plain.
    explicit kplGui3dMeshBarGraph(int stencil = 0);

    // Creates the scene object "kplIGui3dMeshBarGraph" with 20 horizontal square bars
    // of size 0, the default gradient and nothing lit.
    void Init();
    void Term();

    engine::Transform* transform() const override;
    engine::Vector3 size() const override { return m_size; }
    void set_size(const engine::Vector3& s) override { m_size = s; }
    engine::Vector3 scale() const override { return m_scale; }
    void set_scale(const engine::Vector3& s) override { m_scale = s; }
    bool isEmpty() const override { return m_isEmpty; }
    void set_isEmpty(bool value) override;
    EBarGraphVisual eMode() const override { return m_eMode; }
    EBarGraphOrientation eOrientation() const override { return m_eOrientation; }
    int barsCount() const override { return m_barsCount; }
    float barCircleSpace() const override { return m_barCircleSpace; }
    void set_barCircleSpace(float v) override { m_barCircleSpace = v; }
    float barCircleSize() const override { return m_barCircleSize; }
    void set_barCircleSize(float v) override { m_barCircleSize = v; }

    void Rebuild(int nBars, EBarGraphVisual eMode, EBarGraphOrientation eOrientation) override;
    void SetAlpha(float min, float max) override;
    void SetBarColor(const engine::Color& color, int startBar) override;
    void SetPosition(float position) override;
    void SetDefaultColors() override;
    void SetColors(const std::vector<engine::Color>& colors, const std::vector<float>& ranges, bool average) override;
    void Update() override;

    // Number of lit bars.
    int lastIndex() const { return m_lastIndex; }

private:
    void update_colors();
    int bars_in_geometry() const;

    engine::Handle<engine::SceneObject> m_obj;
    int m_stencil;
    EBarGraphVisual m_eMode = EBarGraphVisual::Square;
    EBarGraphOrientation m_eOrientation = EBarGraphOrientation::Horizontal;
    int m_barsCount = 0;
    float m_barSpace = 0;
    float m_barCircleSpace = 0.2f;
    float m_barCircleSize = 0.3f;
    float m_minAlpha = 0;
    float m_maxAlpha = 0;
    bool m_averageColors = true;
    std::vector<engine::Color> m_barsColors;
    std::vector<float> m_rangeColors;
    int m_lastIndex = 0;
    float m_lastPosition = 0;
    engine::Vector3 m_size{0, 0, 0};
    engine::Vector3 m_scale{1, 1, 1};
    bool m_isEmpty = false;
};
