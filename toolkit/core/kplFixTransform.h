#pragma once
// kplFixTransform: pins its scene object in world space. Whatever its parents do after
// it has started, the object keeps the world position, rotation and scale it had then.
#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/Vector3.h"

class kplFixTransform final : public engine::Component {
public:
    engine::Vector3 s;    // world scale at the start
    engine::Quaternion r; // world rotation at the start
    engine::Vector3 t;    // world position at the start

protected:
    void OnStart() override;
    void OnUpdate() override;
};
