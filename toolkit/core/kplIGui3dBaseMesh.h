/*
 * Abstract contract that extends a surface with a transform, separate size and scale vectors, an
 * empty flag, UV rotation and an Update step; a concrete mesh has to implement all of them.
 */
#pragma once
// A free-form mesh (see kplGui3dBaseMesh).
#include "engine/Vector3.h"
#include "toolkit/core/kplIGui3dSurface.h"

namespace engine {
class Transform;
}

class kplIGui3dBaseMesh : public kplIGui3dSurface {
public:
    virtual engine::Transform* transform() const = 0;
    virtual engine::Vector3 size() const = 0;
    virtual void set_size(const engine::Vector3& s) = 0;
    virtual engine::Vector3 scale() const = 0;
    virtual void set_scale(const engine::Vector3& s) = 0;
    virtual bool isEmpty() const = 0;
    virtual void set_isEmpty(bool value) = 0;
    virtual void RotateUV(float eulerAngle) = 0;
    virtual void Update() = 0;
};
