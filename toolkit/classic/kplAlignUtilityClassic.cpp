// The alignment utility's members that take a classic orthographic camera: each uses
// that component's camera; a component without one leaves the position as it is.
#include "engine/render/Camera.h"
#include "toolkit/classic/kplGui3dOrthogonalCamera.h"
#include "toolkit/core/kplAlignUtility.h"

// Dereferencing the pointer selects the overload for an engine camera, so the call below is no
// recursion. Without a camera, eMode and the bounds play no part.
engine::Vector3 kplAlignUtility::ObjectBoundsToScreen(EMode eMode, const kplGui3dOrthogonalCamera& oCam,
                                                      const engine::Vector3& globalPosition,
                                                      const engine::Bounds& globalBounds) {
    const engine::Camera* camera = oCam.kplCamera();
    if (!camera) return globalPosition;
    return ObjectBoundsToScreen(eMode, *camera, globalPosition, globalBounds);
}

// Works as the bounds variant does, for a bare position.
engine::Vector3 kplAlignUtility::ObjectPositionToScreen(EMode eMode, const kplGui3dOrthogonalCamera& oCam,
                                                        const engine::Vector3& globalPosition) {
    const engine::Camera* camera = oCam.kplCamera();
    if (!camera) return globalPosition;
    return ObjectPositionToScreen(eMode, *camera, globalPosition);
}

// Both outputs are written on either path, so the caller need not preset them.
void kplAlignUtility::FitObjectBoundsToScreen(const kplGui3dOrthogonalCamera& oCam,
                                              const engine::Vector3& globalPosition, const engine::Bounds& globalBounds,
                                              engine::Vector3& outGlobalPosition, engine::Vector3& outAddScale) {
    const engine::Camera* camera = oCam.kplCamera();
    if (!camera) {
        // Without a camera the position passes through and the added scale is zero: (3, 4, 0)
        // gives (3, 4, 0) and (0, 0, 0).
        outGlobalPosition = globalPosition;
        outAddScale = engine::Vector3::zero();
        return;
    }
    FitObjectBoundsToScreen(*camera, globalPosition, globalBounds, outGlobalPosition, outAddScale);
}
