#pragma once
// A camera: draws the renderers whose layer is in its culling mask, seen from its
// scene object (looking along the object's forward, +z), into the screen or a
// render texture. Cameras draw in order of depth (higher later, on top).
//
// Screen points are pixels with the origin at the bottom-left of the screen (or of
// the target texture); viewport points are 0..1 across the camera's own rectangle;
// the z of both is the distance in world units in front of the camera.
//
// process-wide: the list of live cameras, because the one drawing device draws all of them.
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Matrix4x4.h"
#include "engine/Ray.h"
#include "engine/Rect.h"
#include "engine/Vector3.h"
#include "engine/render/RenderTexture.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Camera;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
std::string ToString(CameraClearFlags flags);

// Implemented by components that act after their object's camera has drawn its
// scene (still drawing into the camera's target).
class IPostRenderHandler {
public:
    virtual ~IPostRenderHandler() = default;
    virtual void OnPostRender(Camera& camera) = 0;
};

// Implemented by components that change the finished picture of their object's
// camera (after every post-render handler); `target` is what the camera drew into.
class IImageEffect {
public:
    virtual ~IImageEffect() = default;
    virtual void OnRenderImage(Camera& camera, RenderTexture& target) = 0;
};

class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    Camera();
    ~Camera() override;

    // The first enabled camera on an active object tagged kMainCameraTag, or none.
    static Camera* main();
    // Enabled cameras on active objects, by depth (then creation order).
    static std::vector<Camera*> allCameras();

    const std::string& tag() const { return m_tag; }
    void set_tag(std::string tag) { m_tag = std::move(tag); }

    bool orthographic() const { return m_orthographic; }
    void set_orthographic(bool o) { m_orthographic = o; }
    // Half the view's height in world units (orthographic).
    float orthographicSize() const { return m_orthoSize; }
    void set_orthographicSize(float s) { m_orthoSize = s; }
    // Vertical field of view in degrees (perspective), kept within 0.00001..179.
    float fieldOfView() const { return m_fov; }
    void set_fieldOfView(float degrees);
    float nearClipPlane() const { return m_near; }
    void set_nearClipPlane(float d) { m_near = d; }
    float farClipPlane() const { return m_far; }
    void set_farClipPlane(float d) { m_far = d; }
    // Width / height of the pixel rectangle unless set; ResetAspect returns to that.
    float aspect() const;
    void set_aspect(float a) { m_aspect = a; }
    void ResetAspect() { m_aspect.reset(); }

    CameraClearFlags clearFlags() const { return m_clearFlags; }
    void set_clearFlags(CameraClearFlags f) { m_clearFlags = f; }
    Color backgroundColor() const { return m_background; }
    void set_backgroundColor(const Color& c) { m_background = c; }

    // The normalised viewport rectangle (0..1 of the target, origin bottom-left).
    Rect rect() const { return m_rect; }
    void set_rect(const Rect& r) { m_rect = r; }
    // The same in pixels of the target.
    Rect pixelRect() const;
    void set_pixelRect(const Rect& r);
    int pixelWidth() const;
    int pixelHeight() const;

    float depth() const { return m_depth; }
    void set_depth(float d) { m_depth = d; }
    // Bit n draws layer n; -1 draws every layer.
    int cullingMask() const { return m_cullingMask; }
    void set_cullingMask(int mask) { m_cullingMask = mask; }
    bool DrawsLayer(int layer) const {
        return layer >= 0 && layer < 32 && (static_cast<std::uint32_t>(m_cullingMask) >> layer) & 1u;
    }

    // None draws into the screen.
    const std::shared_ptr<RenderTexture>& targetTexture() const { return m_target; }
    void set_targetTexture(std::shared_ptr<RenderTexture> t) { m_target = std::move(t); }

    // Matrices: world to the camera's GL view space (which looks along -z), and the
    // projection of that space to clip space.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;
    // Replaces the computed projection (an off-centre frustum, say) until
    // ResetProjectionMatrix; drawing, the point conversions and the rays use it.
    void set_projectionMatrix(const Matrix4x4& m) { m_customProjection = m; }
    // Back to the projection computed from the orthographic size or field of view,
    // the clip planes and the aspect.
    void ResetProjectionMatrix() { m_customProjection.reset(); }
    bool hasCustomProjection() const { return m_customProjection.has_value(); }

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // The ray from the near plane through the point (along forward when
    // orthographic, from the eye outwards otherwise).
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    // Draws this camera now (into its target), whatever its enabled state.
    void Render();

    // Size of what the camera draws into (its target texture or the screen).
    int targetWidth() const;
    int targetHeight() const;

    // Cameras in creation order (the renderer's own registry).
    static const std::vector<Camera*>& All();

private:
    // The line of a viewport point from the near to the far plane in view space,
    // through the custom projection; false when it cannot be inverted.
    bool custom_view_line(const Vector3& viewport, Vector3& nearPoint, Vector3& farPoint) const;

    std::string m_tag;
    bool m_orthographic = false;
    float m_orthoSize = 5.0f;
    float m_fov = 60.0f;
    float m_near = 0.3f;
    float m_far = 1000.0f;
    std::optional<float> m_aspect;
    CameraClearFlags m_clearFlags = CameraClearFlags::SolidColor;
    Color m_background{0, 0, 0, 0};
    Rect m_rect{0, 0, 1, 1};
    float m_depth = 0.0f;
    int m_cullingMask = -1;
    std::shared_ptr<RenderTexture> m_target;
    std::optional<Matrix4x4> m_customProjection;
};

} // namespace engine
