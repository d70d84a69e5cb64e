#pragma once
// kplIAnimatorPosition: the position part of an animator: world start and end points.
#include "engine/Vector3.h"
#include "toolkit/core/kplIAnimatorBase.h"

class kplIAnimatorPosition : public kplIAnimatorBase {
public:
    virtual engine::Vector3 start() const = 0;
    virtual void set_start(const engine::Vector3& p) = 0;
    virtual engine::Vector3 end() const = 0;
    virtual void set_end(const engine::Vector3& p) = 0;
};
