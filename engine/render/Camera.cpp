/*
 * Keeps the list of live cameras and converts points between world, viewport and screen space.
 * Screen conversions go through viewport space, using the clipped pixel rectangle, and viewport
 * conversions work from the object's position and rotation. A custom projection takes a separate
 * branch in the conversions and rays, which inverts or applies that matrix instead of using the
 * field of view, orthographic size and aspect.
 */
#include "engine/render/Camera.h"

#include "engine/SceneObject.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ScreenSize.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Built at first use, so a camera constructed during static initialisation finds it ready. The
// pointers do not own: the constructor adds and the destructor removes.
std::vector<Camera*>& registry() {
    static std::vector<Camera*> all;
    return all;
}

constexpr float kDegToRad = 0.017453292519943295f;

} // namespace

std::string ToString(CameraClearFlags flags) {
    switch (flags) {
    case CameraClearFlags::Skybox: return "Skybox";
    case CameraClearFlags::SolidColor: return "SolidColor";
    case CameraClearFlags::Depth: return "Depth";
    case CameraClearFlags::Nothing: return "Nothing";
    }
    return std::to_string(static_cast<int>(flags));
}

Camera::Camera() { registry().push_back(this); }

Camera::~Camera() {
    auto& all = registry();
    // Erasing keeps the others in creation order, which main() and the tie-breaking in
    // allCameras() rely on.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

// This is the live list, not a copy: creating or destroying a camera while looping over it
// invalidates the iterators.
const std::vector<Camera*>& Camera::All() { return registry(); }

Camera* Camera::main() {
    for (Camera* c : registry())
        if (c->tag() == kMainCameraTag && !c->isDestroyRequested() && c->isActiveAndEnabled()) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : registry())
        if (!c->isDestroyRequested() && c->isActiveAndEnabled()) out.push_back(c);
    // The sort must be stable to keep creation order among equals: A, B, C with depths 1, 0, 1
    // come out as B, A, C.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return out;
}

// The limits keep the tangent of the half angle above zero and finite; at 180 degrees the view
// would be infinitely high.
void Camera::set_fieldOfView(float degrees) { m_fov = std::clamp(degrees, 0.00001f, 179.0f); }

int Camera::targetWidth() const { return m_target ? m_target->width() : render_detail::ScreenWidth(); }

int Camera::targetHeight() const { return m_target ? m_target->height() : render_detail::ScreenHeight(); }

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(targetWidth()), h = static_cast<float>(targetHeight());
    // The normalised rectangle is clipped to the target, as drawing clips it.
    const float x0 = std::clamp(m_rect.xMin(), 0.0f, 1.0f), x1 = std::clamp(m_rect.xMax(), 0.0f, 1.0f);
    const float y0 = std::clamp(m_rect.yMin(), 0.0f, 1.0f), y1 = std::clamp(m_rect.yMax(), 0.0f, 1.0f);
    // A rectangle at x 0.5 with width 1 on an 800-pixel-wide target is cut at 1.0, giving x 400
    // and width 400.
    return Rect(x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h);
}

void Camera::set_pixelRect(const Rect& r) {
    const float w = static_cast<float>(targetWidth()), h = static_cast<float>(targetHeight());
    if (w <= 0 || h <= 0) return;
    // Stored as fractions, so the rectangle scales when the target's size changes later. With an
    // empty target there is nothing to divide by and the old rectangle stays.
    m_rect = Rect(r.x / w, r.y / h, r.width / w, r.height / h);
}

// Rounded, not truncated, because a fraction times the size can land just below a whole pixel,
// such as 639.9999 for 640.
int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }

int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    if (m_aspect) return *m_aspect;
    const Rect r = pixelRect();
    // An empty rectangle has no ratio; 1 avoids a division by zero here and a zero width in the
    // projection.
    if (r.height <= 0 || r.width <= 0) return 1.0f;
    return r.width / r.height;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // The object's scale is left out on purpose of the matrix: with unit scale, distances in view
    // space stay world units. The inverse applies first and the z flip second, so a point 5 units
    // ahead ends at z -5.
    const Transform& t = sceneObject()->transform();
    // Our world is left-handed (forward +z); GL's view space looks along -z.
    return Matrix4x4::Scale({1, 1, -1}) * Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    // A custom matrix is returned as it is, so aspect, field of view and clip planes do not alter
    // it.
    if (m_customProjection) return *m_customProjection;
    const float a = aspect();
    if (m_orthographic)
        return Matrix4x4::Ortho(-m_orthoSize * a, m_orthoSize * a, -m_orthoSize, m_orthoSize, m_near, m_far);
    return Matrix4x4::Perspective(m_fov, a, m_near, m_far);
}

namespace {

// A view-space point (GL: looking along -z) of a normalised device point, or none.
bool Unproject(const Matrix4x4& inverseProjection, float x, float y, float z, Vector3& out) {
    const Vector4 p = inverseProjection * Vector4(x, y, z, 1);
    // A w near zero means the point lies at infinity, and the division would give unusable
    // coordinates.
    if (std::fabs(p.w) < 1e-20f) return false;
    out = Vector3(p.x / p.w, p.y / p.w, p.z / p.w);
    return true;
}

} // namespace

bool Camera::custom_view_line(const Vector3& viewport, Vector3& nearPoint, Vector3& farPoint) const {
    // Call this only while a custom projection is set, since the optional is read unchecked.
    // Viewport 0..1 becomes -1..1, so 0.25 turns into -0.5; device z -1 is the near plane and 1
    // the far plane.
    const Matrix4x4 inverse = m_customProjection->inverse();
    const float x = viewport.x * 2 - 1, y = viewport.y * 2 - 1;
    return Unproject(inverse, x, y, -1, nearPoint) && Unproject(inverse, x, y, 1, farPoint);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    if (m_customProjection) {
        const Vector4 view = worldToCameraMatrix() * Vector4(world, 1);
        const Vector4 clip = *m_customProjection * view;
        // A point in the eye's plane has no projection, so it reports the centre with its real
        // depth.
        if (std::fabs(clip.w) < 1e-20f) return {0.5f, 0.5f, -view.z};
        return {0.5f + 0.5f * clip.x / clip.w, 0.5f + 0.5f * clip.y / clip.w, -view.z};
    }
    const Transform& t = sceneObject()->transform();
    const Vector3 local = Quaternion::Inverse(t.rotation()) * (world - t.position());
    const float a = aspect();
    float halfH = m_orthoSize;
    if (!m_orthographic) {
        // Half the view's height at the point's depth: 60 degrees at depth 10 gives about 5.77.
        // Behind the camera this is negative and mirrors x and y, so callers must check the sign
        // of the returned z.
        halfH = std::tan(m_fov * kDegToRad * 0.5f) * local.z;
        if (std::fabs(halfH) < 1e-20f) return {0.5f, 0.5f, local.z};
    }
    const float halfW = halfH * a;
    if (halfH == 0.0f || halfW == 0.0f) return {0.5f, 0.5f, local.z};
    return {0.5f + local.x / (2.0f * halfW), 0.5f + local.y / (2.0f * halfH), local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Transform& t = sceneObject()->transform();
    if (m_customProjection) {
        Vector3 a, b;
        if (!custom_view_line(viewport, a, b)) return t.position();
        // the point of the line through the viewport point at the asked distance
        const float dz = b.z - a.z;
        // View space looks along -z, so distance d lies at z = -d. With the line running from z -1
        // to -11, distance 6 gives (-6 + 1) / -10 = 0.5, its midpoint.
        const float along = std::fabs(dz) < 1e-20f ? 0.0f : (-viewport.z - a.z) / dz;
        return worldToCameraMatrix().inverse().MultiplyPoint3x4(a + (b - a) * along);
    }
    const float a = aspect();
    // In perspective the view narrows to nothing at the eye, so z 0 returns the camera's position
    // for every viewport point. Callers need to pass a distance in z.
    const float halfH = m_orthographic ? m_orthoSize : std::tan(m_fov * kDegToRad * 0.5f) * viewport.z;
    const float halfW = halfH * a;
    const Vector3 local((viewport.x - 0.5f) * 2.0f * halfW, (viewport.y - 0.5f) * 2.0f * halfH, viewport.z);
    return t.position() + t.rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const Rect r = pixelRect();
    if (r.width <= 0 || r.height <= 0) return {0, 0, screen.z};
    return {(screen.x - r.x) / r.width, (screen.y - r.y) / r.height, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Transform& t = sceneObject()->transform();
    if (m_customProjection) {
        Vector3 a, b;
        if (!custom_view_line(viewport, a, b)) return Ray(t.position(), t.forward());
        // Taking both ends from the inverted matrix gives the right direction for off-centre
        // frustums too, where the ray need not start from the object's position. The viewport's z
        // plays no part in any branch.
        const Matrix4x4 toWorld = worldToCameraMatrix().inverse();
        const Vector3 onNear = toWorld.MultiplyPoint3x4(a);
        return Ray(onNear, toWorld.MultiplyPoint3x4(b) - onNear);
    }
    const Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, m_near});
    if (m_orthographic) return Ray(onNear, t.forward());
    return Ray(onNear, onNear - t.position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

void Camera::Render() { RenderPipeline::RenderCamera(*this); }

} // namespace engine
