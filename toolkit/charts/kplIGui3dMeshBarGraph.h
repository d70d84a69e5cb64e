/*
 * Declares the abstract interface of a bar graph surface, with the enums for its look and its
 * direction. Look, direction and bar count can be read one by one but have no setters; they are
 * given together to Rebuild.
 */
#pragma once
// A level shown as a row of bars (see kplGui3dMeshBarGraph).
#include "engine/Color.h"
#include "engine/Vector3.h"
#include "toolkit/core/kplIGui3dSurface.h"

#include <string>
#include <vector>

namespace engine {
// A forward declaration is enough here because only a pointer is returned; code that uses the
// transform needs its full definition.
class Transform;
}

// The look of the bars.
enum class EBarGraphVisual { Square = 1, SquareIncrease = 2, SquareDecrease = 3, Circle = 4 };
// The direction of the Square look.
enum class EBarGraphOrientation { Horizontal = 0, Vertical = 1 };

// The looks count from 1, so a zero-initialised EBarGraphVisual matches none of them, whereas 0 is
// Horizontal for the orientation.
std::string ToString(EBarGraphVisual e);
std::string ToString(EBarGraphOrientation e);

class kplIGui3dMeshBarGraph : public kplIGui3dSurface {
public:
    virtual engine::Transform* transform() const = 0;
    virtual engine::Vector3 size() const = 0;
    virtual void set_size(const engine::Vector3& s) = 0;
    virtual engine::Vector3 scale() const = 0;
    virtual void set_scale(const engine::Vector3& s) = 0;
    virtual bool isEmpty() const = 0;
    virtual void set_isEmpty(bool value) = 0;
    virtual EBarGraphVisual eMode() const = 0;
    virtual EBarGraphOrientation eOrientation() const = 0;
    virtual int barsCount() const = 0;
    virtual float barCircleSpace() const = 0;
    virtual void set_barCircleSpace(float v) = 0;
    virtual float barCircleSize() const = 0;
    virtual void set_barCircleSize(float v) = 0;

    // To change one of the three through this interface, pass the current values of the other two
    // along.
    virtual void Rebuild(int nBars, EBarGraphVisual eMode, EBarGraphOrientation eOrientation) = 0;
    virtual void SetAlpha(float min, float max) = 0;
    virtual void SetBarColor(const engine::Color& color, int startBar) = 0;
    virtual void SetPosition(float position) = 0;
    virtual void SetDefaultColors() = 0;
    virtual void SetColors(const std::vector<engine::Color>& colors, const std::vector<float>& ranges,
                           bool average) = 0;
    virtual void Update() = 0;
};
