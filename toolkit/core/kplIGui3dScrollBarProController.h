#pragma once
// The newer scroll bar's controller: one thumb drawn from a visible length, a content
// length and a normalised position (0 at the start, 1 at the end, outside 0..1 while the
// content is pulled past an edge) along one edge of its parent. Writing a value only
// stores it; Update lays the thumb out. The scroll-bar widget of the panels
// (kplGui3dScrollBarProController) implements it.
#include "engine/Vector3.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <cstdint>
#include <string>

// Where the track lies.
enum class EScrollBarOrientation : std::int32_t {
    RightVertical = 0,
    LeftVertical = 1,
    BottomHorizontal = 2,
    TopHorizontal = 3,
};
std::string ToString(EScrollBarOrientation orientation);

class kplIGui3dScrollBarProController : public virtual kplIGui3dBaseController {
public:
    virtual EScrollBarOrientation orientation() const = 0;
    virtual void set_orientation(EScrollBarOrientation orientation) = 0;
    // The thumb's size across the track.
    virtual float thickness() const = 0;
    virtual void set_thickness(float thickness) = 0;
    // The visible size (the list's) and the content's size.
    virtual engine::Vector3 visibleArea() const = 0;
    virtual void set_visibleArea(const engine::Vector3& area) = 0;
    virtual engine::Vector3 contentArea() const = 0;
    virtual void set_contentArea(const engine::Vector3& area) = 0;
    virtual float position() const = 0;
    virtual void set_position(float position) = 0;
};
