/*
 * Fits a camera's viewport rectangle to a world-space box as the main GUI camera sees it, and
 * builds off-centre perspective projections. kplUpdateViewport projects two corners, clips them to
 * the view and stores the result in m_rect, from which computerSize derives the orthographic size.
 * OnCreate looks up m_camera; without it the camera updates are skipped.
 */
#include "toolkit/core/kplGuiViewport.h"

#include "engine/Mathf.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "toolkit/core/System.h"

void kplGuiViewport::OnCreate() { m_camera = GetComponent<engine::Camera>(); }

bool kplGuiViewport::kplIsEnable() const { return sceneObject()->active(); }
void kplGuiViewport::set_kplIsEnable(bool v) { sceneObject()->set_active(v); }
float kplGuiViewport::kplDepth() const { return m_camera ? m_camera->depth() : 0.0f; }
void kplGuiViewport::set_kplDepth(float d) {
    if (m_camera) m_camera->set_depth(d);
}

// Ids wrap at 32, the number of bits in the culling mask: 33 gives layer 1 and mask 2, so the
// camera draws that layer alone. Negative ids are ignored.
void kplGuiViewport::kplSetLayer(int layerID) {
    if (layerID < 0) return;
    sceneObject()->set_layer(layerID % 32);
    if (m_camera) m_camera->set_cullingMask(static_cast<int>(1u << (layerID % 32)));
}

void kplGuiViewport::kplSetRect(const engine::Rect& rect) {
    if (m_camera) m_camera->set_rect(rect);
}

float kplGuiViewport::computerSize() const {
    const engine::Rect r = m_rect;
    if (r.height == 0) return 0;
    // Takes off the part below the view: y -0.1 with height 0.4 gives factor 0.25 and size 0.3.
    // The clamp yields 0 once nothing is left inside.
    if (r.y < 0) return engine::Mathf::Lerp(r.height, 0, engine::Mathf::Clamp01(-r.y / r.height));
    if (r.y + r.height > 1)
        return engine::Mathf::Lerp(r.height, 0, engine::Mathf::Clamp01((r.y - (1 - r.height)) / r.height));
    return r.height;
}

void kplGuiViewport::kplUpdateViewport(const engine::Vector3& min, const engine::Vector3& max, float worldZ) {
    auto* mainCtl = kpl::Stage::Gui::System::mainCamera();
    engine::Camera* main = mainCtl ? mainCtl->camera() : nullptr;
    if (!main || !m_camera) return;
    const engine::Vector3 minV = main->WorldToViewportPoint(min);
    const engine::Vector3 maxV = main->WorldToViewportPoint(max);
    auto in = [](float v) { return v >= 0 && v <= 1; };
    const bool maxYIn = in(maxV.y), minYIn = in(minV.y), maxXIn = in(maxV.x), minXIn = in(minV.x);
    // Clips one axis to 0..1, putting the view's edge in place of an end outside it: lo -0.2 and
    // hi 0.6 give pos 0 and size 0.6.
    auto span = [](bool minIn, bool maxIn, float lo, float hi, float& pos, float& size) {
        if (minIn && maxIn) {
            pos = lo;
            size = hi - lo;
        } else if (maxIn) {
            pos = 0;
            size = hi;
        } else if (minIn) {
            pos = lo;
            size = 1 - lo;
        } else {
            pos = 0;
            size = 1;
        }
    };
    engine::Rect r;
    span(minYIn, maxYIn, minV.y, maxV.y, r.y, r.height);
    span(minXIn, maxXIn, minV.x, maxV.x, r.x, r.width);
    engine::Vector3 position{0, 0, 0};
    if (!maxYIn && !minYIn && !maxXIn && !minXIn) {
        r = engine::Rect{0, 0, 0, 0};
    } else {
        position = main->ViewportToWorldPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
        position.z = worldZ;
    }
    m_rect = r;
    m_camera->set_rect(m_rect);
    m_camera->transform().set_position(position);
    // Must come after m_rect is assigned, since computerSize reads that field.
    m_camera->set_orthographicSize(computerSize());
}

void kplGuiViewport::SetVanishingPoint(engine::Camera* camera, const engine::Vector2& perspectiveOffset) {
    if (!camera) return;
    const engine::Matrix4x4 p = camera->projectionMatrix();
    // a projection that is no frustum (zero scale) leaves the camera as it is
    if (p(0, 0) == 0 || p(1, 1) == 0) return;
    const float n = camera->nearClipPlane(), f = camera->farClipPlane();
    // Recovers the near plane's size from the projection's scale. An existing shift is not read,
    // so repeated calls do not add up. With n 1, p(0, 0) 1 and offset x 0.25, w is 2 and the
    // window runs from -1.25 to 0.75.
    const float w = 2 * n / p(0, 0), h = 2 * n / p(1, 1);
    const float left = -w / 2 - perspectiveOffset.x, right = left + w;
    const float bottom = -h / 2 - perspectiveOffset.y, top = bottom + h;
    camera->set_projectionMatrix(PerspectiveOffCenter(left, right, bottom, top, n, f));
}

// Builds a frustum matrix for a view down negative z; the -1 in the last row puts -z into w for
// the perspective divide. Opposite planes must differ, or a divisor becomes zero.
engine::Matrix4x4 kplGuiViewport::PerspectiveOffCenter(float left, float right, float bottom, float top, float near,
                                                       float far) {
    engine::Matrix4x4 m = engine::Matrix4x4::zero();
    m(0, 0) = 2 * near / (right - left);
    m(0, 2) = (right + left) / (right - left);
    m(1, 1) = 2 * near / (top - bottom);
    m(1, 2) = (top + bottom) / (top - bottom);
    m(2, 2) = -(far + near) / (far - near);
    m(2, 3) = -2 * far * near / (far - near);
    m(3, 2) = -1;
    return m;
}
