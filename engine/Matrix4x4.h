#pragma once
// A 4x4 matrix of floats, stored column by column; points are column vectors
// (M * p), so A * B applies B first.
//
// Projection matrices (Ortho, Perspective, Frustum) map a camera space that looks
// along -z (right-handed, as the GPU expects) into clip space with x, y, z in -1..1
// (near plane to -1). A camera of the left-handed world therefore negates z in its
// world-to-camera matrix.
#include <string>

#include "engine/Quaternion.h"
#include "engine/Vector3.h"
#include "engine/Vector4.h"

namespace engine {

struct Matrix4x4 {
    // m[column][row]
    float m[4][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};

    constexpr Matrix4x4() = default;
    // From four columns.
    Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3);

    static Matrix4x4 identity();
    static Matrix4x4 zero() { return {}; }

    float& operator()(int row, int col) { return m[col][row]; }
    float operator()(int row, int col) const { return m[col][row]; }
    // Element by index 0..15 in column order.
    float& operator[](int i) { return m[i / 4][i % 4]; }
    float operator[](int i) const { return m[i / 4][i % 4]; }

    Vector4 GetColumn(int c) const { return {m[c][0], m[c][1], m[c][2], m[c][3]}; }
    Vector4 GetRow(int r) const { return {m[0][r], m[1][r], m[2][r], m[3][r]}; }
    void SetColumn(int c, const Vector4& v);
    void SetRow(int r, const Vector4& v);
    Vector3 GetPosition() const { return {m[3][0], m[3][1], m[3][2]}; }

    // Transforms a point, dividing by w (for projections).
    Vector3 MultiplyPoint(const Vector3& p) const;
    // Transforms a point by an affine matrix (no division).
    Vector3 MultiplyPoint3x4(const Vector3& p) const;
    // Transforms a direction (ignores translation).
    Vector3 MultiplyVector(const Vector3& v) const;

    Matrix4x4 transpose() const;
    float determinant() const;
    // The inverse; a singular matrix gives the zero matrix.
    Matrix4x4 inverse() const;
    bool isIdentity() const;
    // The rotation of an affine matrix with positive scale.
    Quaternion rotation() const;
    // The length of the first three columns.
    Vector3 lossyScale() const;

    static Matrix4x4 Translate(const Vector3& v);
    static Matrix4x4 Rotate(const Quaternion& q);
    static Matrix4x4 Scale(const Vector3& v);
    // Translation * rotation * scale.
    static Matrix4x4 TRS(const Vector3& pos, const Quaternion& rot, const Vector3& scale);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // Vertical field of view in degrees.
    static Matrix4x4 Perspective(float fovDeg, float aspect, float zNear, float zFar);
    // An off-centre perspective: the near plane's rectangle is (left..right, bottom..top).
    static Matrix4x4 Frustum(float left, float right, float bottom, float top, float zNear, float zFar);

    std::string ToString() const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, const Vector4& v);
// Element-wise, within 1e-5.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

} // namespace engine
