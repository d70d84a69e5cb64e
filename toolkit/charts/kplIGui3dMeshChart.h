#pragma once
// A chart drawn as one mesh (see kplGui3dMeshChart).
#include "engine/Color.h"
#include "engine/Vector3.h"
#include "toolkit/core/kplIGui3dSurface.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

// Which data a chart mesh draws.
enum class EChartType { Column = 0, AreaLine = 1, Line = 2, MixedLine = 3, Unknown = 4 };
// Declared for the chart widgets; the mesh does not use it.
enum class EChartOrientation { Horizontal = 0, Vertical = 1 };

std::string ToString(EChartType e);
std::string ToString(EChartOrientation e);

// One value read out of a chart.
struct kplGui3dMeshChartData {
    std::string name;
    engine::Color color = engine::Color::white();
    float x = 0;
    float y = 0;
};

// The arrays a chart keeps are shared with its caller: changes the caller makes to
// them show at the next Update, and the chart's own changes (a column's step count of
// 0 raised to 1, SetBars resizing) reach the caller.
template <class T>
using kplChartArray = std::shared_ptr<std::vector<T>>;

class kplIGui3dMeshChart : public kplIGui3dSurface {
public:
    virtual engine::Transform* transform() const = 0;
    // The size of the current geometry's bounds; writing does nothing.
    virtual engine::Vector3 size() const = 0;
    virtual void set_size(const engine::Vector3& s) = 0;
    virtual std::string name() const = 0;
    virtual engine::Vector3 canvasSize() const = 0;
    virtual void set_canvasSize(const engine::Vector3& s) = 0;
    virtual bool isEmpty() const = 0;
    virtual void set_isEmpty(bool value) = 0;
    virtual EChartType eType() const = 0;
    virtual void set_eType(EChartType t) = 0;

    virtual void SetMixedLine(kplChartArray<engine::Vector3> positions, kplChartArray<engine::Color> colors) = 0;
    virtual void SetLine(kplChartArray<engine::Vector3> positions, kplChartArray<engine::Color> colors) = 0;
    virtual void SetAreaLine(kplChartArray<engine::Vector3> positions, const engine::Color& color) = 0;
    virtual void SetColumn(int barsCount, kplChartArray<int> barsSteps, kplChartArray<float> spacesBetweenBars,
                           kplChartArray<float> widthBars, kplChartArray<float> barsStepsHeight,
                           kplChartArray<engine::Color> barsStepsColors) = 0;
    virtual void SetBars(int nBars) = 0;
    virtual void SetBarProperties(int idBar, float width, float space, int steps) = 0;
    virtual void SetBarStepProperties(int idBar, int idStep, float height, const engine::Color& color) = 0;
    virtual std::vector<kplGui3dMeshChartData> GetChartValueAtDelta(float delta) const = 0;
    virtual void Clear() = 0;
    virtual void Update() = 0;

    // Copies of plain arrays, for callers that keep none of their own.
    void SetLine(std::vector<engine::Vector3> positions, std::vector<engine::Color> colors) {
        SetLine(std::make_shared<std::vector<engine::Vector3>>(std::move(positions)),
                std::make_shared<std::vector<engine::Color>>(std::move(colors)));
    }
    void SetMixedLine(std::vector<engine::Vector3> positions, std::vector<engine::Color> colors) {
        SetMixedLine(std::make_shared<std::vector<engine::Vector3>>(std::move(positions)),
                     std::make_shared<std::vector<engine::Color>>(std::move(colors)));
    }
    void SetAreaLine(std::vector<engine::Vector3> positions, const engine::Color& color) {
        SetAreaLine(std::make_shared<std::vector<engine::Vector3>>(std::move(positions)), color);
    }
};
