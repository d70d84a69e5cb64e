#pragma once
// kplAlignUtility: where to place an object so that its bounds sit against an edge,
// a corner or the centre of the screen. Computes positions; never moves anything.
#include "engine/Bounds.h"
#include "engine/Vector3.h"

#include <string>

namespace engine {
class Camera;
}
class kplGui3dOrthogonalCamera;
class kplIGui3dItem;
class kplIGui3dOrthogonalCameraProController;

class kplAlignUtility {
public:
    enum class EMode {
        Top = 0,
        Left = 1,
        Bottom = 2,
        Right = 3,
        Center = 4,
        TopLeft = 5,
        TopRight = 6,
        TopCenter = 7,
        BottomLeft = 8,
        BottomRight = 9,
        BottomCenter = 10
    };

    kplAlignUtility() = delete;

    // The world position that puts `globalBounds` (the object at `globalPosition`)
    // against the target of `eMode`, seen through `oCam`; the depth stays.
    static engine::Vector3 ObjectBoundsToScreen(EMode eMode, const engine::Camera& oCam,
                                                const engine::Vector3& globalPosition,
                                                const engine::Bounds& globalBounds);
    // The same through the camera of an orthographic GUI camera (its position when it
    // has no camera).
    static engine::Vector3 ObjectBoundsToScreen(EMode eMode, const kplIGui3dOrthogonalCameraProController& oCam,
                                                const engine::Vector3& globalPosition,
                                                const engine::Bounds& globalBounds);

    // The same through the camera of a classic orthographic camera (defined with it in
    // toolkit/classic; its position when it has no camera), and the classic forms of
    // the two members below.
    static engine::Vector3 ObjectBoundsToScreen(EMode eMode, const kplGui3dOrthogonalCamera& oCam,
                                                const engine::Vector3& globalPosition,
                                                const engine::Bounds& globalBounds);
    static engine::Vector3 ObjectPositionToScreen(EMode eMode, const kplGui3dOrthogonalCamera& oCam,
                                                  const engine::Vector3& globalPosition);
    static void FitObjectBoundsToScreen(const kplGui3dOrthogonalCamera& oCam, const engine::Vector3& globalPosition,
                                        const engine::Bounds& globalBounds, engine::Vector3& outGlobalPosition,
                                        engine::Vector3& outAddScale);

    // The world point of the screen edge, corner or centre that `eMode` names, at the
    // depth of `globalPosition`; a coordinate the mode does not name stays.
    static engine::Vector3 ObjectPositionToScreen(EMode eMode, const engine::Camera& oCam,
                                                  const engine::Vector3& globalPosition);

    // The centred position (as with Center) and the difference between the world size
    // of the camera's whole view and the bounds' size. Writes the screen extent of the
    // bounds to the engine log.
    static void FitObjectBoundsToScreen(const engine::Camera& oCam, const engine::Vector3& globalPosition,
                                        const engine::Bounds& globalBounds, engine::Vector3& outGlobalPosition,
                                        engine::Vector3& outAddScale);

    // A world position for item `a` relative to item `b`: Center centres a's box on b's
    // (for items whose position is their top-left corner); any other mode reads a's
    // position as an offset from b's.
    static engine::Vector3 ObjectToObject(const kplIGui3dItem& a, EMode eMode, const kplIGui3dItem& b);
};

std::string ToString(kplAlignUtility::EMode mode);
