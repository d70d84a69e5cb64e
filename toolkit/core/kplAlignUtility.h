#pragma once
// kplAlignUtility: where to place an object so that its bounds sit against an edge,
// a corner or the centre of the screen. Computes positions; never moves anything.
#include "engine/Bounds.h"
#include "engine/Vector3.h"

#include <string>

namespace engine {
class Camera;
}

class kplAlignUtility {
public:
    enum class EMode {
        Top = 0, Left = 1, Bottom = 2, Right = 3, Center = 4, TopLeft = 5, TopRight = 6, TopCenter = 7,
        BottomLeft = 8, BottomRight = 9, BottomCenter = 10
    };

    kplAlignUtility() = delete;

    // The world position that puts `globalBounds` (the object at `globalPosition`)
    // against the target of `eMode`, seen through `oCam`; the depth stays.
    static engine::Vector3 ObjectBoundsToScreen(EMode eMode, const engine::Camera& oCam,
                                                const engine::Vector3& globalPosition,
                                                const engine::Bounds& globalBounds);
};

std::string ToString(kplAlignUtility::EMode mode);
