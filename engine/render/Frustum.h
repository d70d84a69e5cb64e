#pragma once
// The view volume of a camera as six planes, and the world box of a local box under a
// transform: what the drawing's culling and the renderers' visibility test boxes with.
#include "engine/Bounds.h"
#include "engine/Matrix4x4.h"
#include "engine/Vector3.h"

#include <cmath>

namespace engine {

// The six planes of a view volume (a point p is inside when n . p + d >= 0 for all).
struct Frustum {
    float planes[6][4];

    explicit Frustum(const Matrix4x4& viewProjection) {
        const Matrix4x4& m = viewProjection;
        for (int i = 0; i < 3; ++i) {
            for (int s = 0; s < 2; ++s) {
                float* p = planes[i * 2 + s];
                const float sign = s == 0 ? 1.0f : -1.0f;
                for (int c = 0; c < 4; ++c) p[c] = m(3, c) + sign * m(i, c);
            }
        }
    }

    // Whether a box of world centre c and extents e may show (a box touching the
    // volume counts as inside).
    bool Overlaps(const Vector3& c, const Vector3& e) const {
        for (const auto& p : planes) {
            const float reach = std::fabs(p[0]) * e.x + std::fabs(p[1]) * e.y + std::fabs(p[2]) * e.z;
            const float d = p[0] * c.x + p[1] * c.y + p[2] * c.z + p[3];
            // A small allowance for rounding, relative to the plane's size.
            const float slack = 1e-5f * (std::fabs(p[0]) + std::fabs(p[1]) + std::fabs(p[2]) + std::fabs(p[3]));
            if (d + reach + slack < 0.0f) return false;
        }
        return true;
    }
};

// The world box of a local box under a transform: its centre moved, its extents |M| e.
inline void WorldBox(const Matrix4x4& m, const Bounds& local, Vector3& centre, Vector3& extents) {
    centre = m.MultiplyPoint3x4(local.center());
    const Vector3 e = local.extents();
    for (int row = 0; row < 3; ++row)
        extents[row] = std::fabs(m(row, 0)) * e.x + std::fabs(m(row, 1)) * e.y + std::fabs(m(row, 2)) * e.z;
}

} // namespace engine
