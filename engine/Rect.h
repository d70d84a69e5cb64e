/*
 * Stores a rectangle as one corner and a size, and derives edges, centre and hit tests from them.
 * A negative size is allowed: the four edge accessors sort it out, and the tests built on them
 * work for either sign.
 */
#pragma once
// A 2D rectangle by its minimum corner and size (y grows upwards unless a caller
// says otherwise, e.g. screen rectangles measured from the bottom-left).
#include <string>

#include "engine/Vector2.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect zero() { return {}; }
    // Swapped bounds give a negative size, not an error: xmin 5 and xmax 2 store x = 5 and width =
    // -3, and xMin() still returns 2 and xMax() 5.
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    float xMin() const { return width < 0 ? x + width : x; }
    float xMax() const { return width < 0 ? x : x + width; }
    float yMin() const { return height < 0 ? y + height : y; }
    float yMax() const { return height < 0 ? y : y + height; }
    Vector2 position() const { return {x, y}; }
    // Moves the stored corner, which is the maximum one on an axis whose size is negative.
    void set_position(const Vector2& p) {
        x = p.x;
        y = p.y;
    }
    Vector2 size() const { return {width, height}; }
    void set_size(const Vector2& s) {
        width = s.x;
        height = s.y;
    }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Keeps the size and moves the corner, so set the size first when changing both.
    void set_center(const Vector2& c) {
        x = c.x - width * 0.5f;
        y = c.y - height * 0.5f;
    }
    Vector2 min() const { return {xMin(), yMin()}; }
    Vector2 max() const { return {xMax(), yMax()}; }

    // Inclusive of the minimum edges, exclusive of the maximum ones.
    bool Contains(const Vector2& p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
    // Strict comparisons: rectangles that merely share an edge do not overlap.
    bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }

    std::string ToString() const;
};

// Compares the stored fields exactly, so (5, 0, -3, 1) and (2, 0, 3, 1) differ although they cover
// the same area.
inline bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
inline bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

} // namespace engine
