/*
 * Builds, combines and inverts 4x4 transforms. Elements are reached as m[column][row], as (row,
 * column) through operator(), or by a flat column-order index, so a formula must be read with the
 * accessor it uses. The factories start from the identity or from zeros and set only the entries
 * that differ; TRS builds on Rotate, and Perspective on Frustum. determinant and inverse share one
 * cofactor expansion, and isIdentity relies on the tolerant operator==.
 */
#include "engine/Matrix4x4.h"

#include <cmath>
#include <cstdio>

#include "engine/Mathf.h"

namespace engine {

Matrix4x4::Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3) {
    SetColumn(0, c0);
    SetColumn(1, c1);
    SetColumn(2, c2);
    SetColumn(3, c3);
}

Matrix4x4 Matrix4x4::identity() {
    Matrix4x4 r;
    r.m[0][0] = r.m[1][1] = r.m[2][2] = r.m[3][3] = 1.0f;
    return r;
}

void Matrix4x4::SetColumn(int c, const Vector4& v) {
    m[c][0] = v.x;
    m[c][1] = v.y;
    m[c][2] = v.z;
    m[c][3] = v.w;
}

void Matrix4x4::SetRow(int r, const Vector4& v) {
    m[0][r] = v.x;
    m[1][r] = v.y;
    m[2][r] = v.z;
    m[3][r] = v.w;
}

// Column c of the result is a applied to column c of b. The sum goes into a separate matrix, so
// assigning the product back to one of the operands works.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float s = 0.0f;
            for (int k = 0; k < 4; ++k) s += a.m[k][row] * b.m[c][k];
            r.m[c][row] = s;
        }
    return r;
}

Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
    Vector4 r;
    for (int row = 0; row < 4; ++row)
        r[row] = a.m[0][row] * v.x + a.m[1][row] * v.y + a.m[2][row] * v.z + a.m[3][row] * v.w;
    return r;
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i)
        if (!(std::fabs(a[i] - b[i]) < 1e-5f)) return false;
    return true;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    const Vector4 r = *this * Vector4(p, 1.0f);
    // With w at 0 there is no finite point to divide out, so x, y and z are returned undivided.
    if (r.w == 0.0f) return {r.x, r.y, r.z};
    return {r.x / r.w, r.y / r.w, r.z / r.w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    // The bottom row is not read, so the result is right only when that row is 0, 0, 0, 1. For a
    // projection use MultiplyPoint.
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
            m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    // Scale still applies, so a unit direction may come back with another length.
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) r.m[row][c] = m[c][row];
    return r;
}

namespace {
// Cofactor expansion on a flat column-major array; returns the adjugate in `inv`.
float Adjugate(const float* a, float* inv) {
    // The flat index is column * 4 + row, so a[4] is m[1][0]. Each entry is the signed 3x3 minor
    // of the mirrored position: inv[4], row 0 and column 1 of the result, leaves out row 1 and
    // column 0 of the source. That built-in transpose is why inverse needs only a division
    // afterwards.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
              a[8] * a[2] * a[5];
    // The determinant, expanded along the source's first column with four cofactors already
    // computed. For a diagonal of 2, 3, 4, 1, inv[0] is 12 and the result is 2 * 12 = 24.
    return a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
}
} // namespace

float Matrix4x4::determinant() const {
    float inv[16];
    // The adjugate is thrown away here; sharing the helper means this value is exactly the one
    // inverse tests.
    return Adjugate(&m[0][0], inv);
}

Matrix4x4 Matrix4x4::inverse() const {
    float inv[16];
    const float det = Adjugate(&m[0][0], inv);
    // Only an exact zero counts as singular, so a nearly singular matrix still gives very large
    // entries. The finite check catches a determinant that overflowed or came from NaN elements.
    if (det == 0.0f || !std::isfinite(det)) return zero();
    Matrix4x4 r;
    for (int i = 0; i < 16; ++i) r[i] = inv[i] / det;
    return r;
}

bool Matrix4x4::isIdentity() const { return *this == identity(); }

Vector3 Matrix4x4::lossyScale() const {
    // Lengths lose the sign: a scale of (-2, 1, 1) reads back as (2, 1, 1).
    return {Vector3(m[0][0], m[0][1], m[0][2]).magnitude(), Vector3(m[1][0], m[1][1], m[1][2]).magnitude(),
            Vector3(m[2][0], m[2][1], m[2][2]).magnitude()};
}

Quaternion Matrix4x4::rotation() const {
    // Columns 2 and 1 are where the matrix sends the z and y axes, used as forward and up. Column
    // 0 is not read, so a mirrored x axis leaves no trace in the result.
    const Vector3 f(m[2][0], m[2][1], m[2][2]);
    const Vector3 u(m[1][0], m[1][1], m[1][2]);
    return Quaternion::LookRotation(f, u);
}

Matrix4x4 Matrix4x4::Translate(const Vector3& v) {
    Matrix4x4 r = identity();
    r.m[3][0] = v.x;
    r.m[3][1] = v.y;
    r.m[3][2] = v.z;
    return r;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
    // The formula holds for a unit quaternion; another length gives a matrix that is no pure
    // rotation. For 90 degrees about z, zz and wz are both 0.5, so r(0, 0) is 0 and r(1, 0) is 1:
    // the x axis turns onto y.
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r = identity();
    r(0, 0) = 1.0f - 2.0f * (yy + zz);
    r(0, 1) = 2.0f * (xy - wz);
    r(0, 2) = 2.0f * (xz + wy);
    r(1, 0) = 2.0f * (xy + wz);
    r(1, 1) = 1.0f - 2.0f * (xx + zz);
    r(1, 2) = 2.0f * (yz - wx);
    r(2, 0) = 2.0f * (xz - wy);
    r(2, 1) = 2.0f * (yz + wx);
    r(2, 2) = 1.0f - 2.0f * (xx + yy);
    return r;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& v) {
    Matrix4x4 r;
    r.m[0][0] = v.x;
    r.m[1][1] = v.y;
    r.m[2][2] = v.z;
    // The matrix began as zeros, so without this a transformed point would lose its w and any
    // translation applied later.
    r.m[3][3] = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& pos, const Quaternion& rot, const Vector3& scale) {
    Matrix4x4 r = Rotate(rot);
    // Scaling the columns equals multiplying by Scale on the right, so scale acts before rotation.
    // With scale 2, a 90 degree turn about z and position (5, 0, 0), the point (1, 0, 0) goes to
    // (2, 0, 0), (0, 2, 0), then (5, 2, 0).
    for (int row = 0; row < 3; ++row) {
        r.m[0][row] *= scale.x;
        r.m[1][row] *= scale.y;
        r.m[2][row] *= scale.z;
    }
    r.m[3][0] = pos.x;
    r.m[3][1] = pos.y;
    r.m[3][2] = pos.z;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float l, float r, float b, float t, float n, float f) {
    Matrix4x4 o = identity();
    // Each pair of bounds must differ, or these divisions have a zero divisor. With n = 1 and f =
    // 11 the z terms are -0.2 and -1.2, so z = -1 maps to -1 and z = -11 to 1.
    o(0, 0) = 2.0f / (r - l);
    o(1, 1) = 2.0f / (t - b);
    o(2, 2) = -2.0f / (f - n);
    o(0, 3) = -(r + l) / (r - l);
    o(1, 3) = -(t + b) / (t - b);
    o(2, 3) = -(f + n) / (f - n);
    return o;
}

Matrix4x4 Matrix4x4::Frustum(float l, float r, float b, float t, float n, float f) {
    // Starts from zeros, not the identity: element (3, 3) must stay 0 so that w depends on z
    // alone.
    Matrix4x4 o;
    o(0, 0) = 2.0f * n / (r - l);
    o(0, 2) = (r + l) / (r - l);
    o(1, 1) = 2.0f * n / (t - b);
    o(1, 2) = (t + b) / (t - b);
    o(2, 2) = -(f + n) / (f - n);
    o(2, 3) = -2.0f * f * n / (f - n);
    // Puts -z into w, so the later division shrinks things with distance. With n = 1 and f = 3 the
    // z terms are -2 and -3: z = -3 gives 3 over w = 3, which is 1 at the far plane.
    o(3, 2) = -1.0f;
    return o;
}

Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float n, float f) {
    // Half the angle gives half the height at the near plane: 90 degrees with n = 1 gives top = 1.
    // The aspect is width over height.
    const float top = n * std::tan(fovDeg * Mathf::Deg2Rad * 0.5f);
    const float right = top * aspect;
    return Frustum(-right, right, -top, top, n, f);
}

std::string Matrix4x4::ToString() const {
    std::string s;
    char buf[96];
    for (int row = 0; row < 4; ++row) {
        // Prints mathematical rows, so the column index varies along a line although memory runs
        // down the columns.
        std::snprintf(buf, sizeof buf, "%.5f\t%.5f\t%.5f\t%.5f\n", m[0][row], m[1][row], m[2][row], m[3][row]);
        s += buf;
    }
    return s;
}

} // namespace engine
