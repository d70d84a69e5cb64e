#include "toolkit/core/kplFixTransform.h"

#include "engine/Transform.h"

void kplFixTransform::OnStart() {
    engine::Transform& tr = transform();
    s = tr.lossyScale();
    r = tr.rotation();
    t = tr.position();
}

void kplFixTransform::OnUpdate() {
    engine::Transform& tr = transform();
    tr.set_localScale(engine::Vector3::one());
    const engine::Vector3 parentScale = tr.lossyScale();
    engine::Vector3 local = s;
    // An axis the parents scale to zero cannot be undone: it keeps scale 1 instead of
    // dividing by zero.
    for (int k = 0; k < 3; ++k) local[k] = parentScale[k] != 0.0f ? s[k] / parentScale[k] : 1.0f;
    tr.set_localScale(local);
    tr.set_rotation(r);
    tr.set_position(t);
}
