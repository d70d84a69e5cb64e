#pragma once
// kplGuiViewport: a camera that shows only a part of the screen. It binds the camera of
// its object to a world rectangle of the main GUI camera, sets its layer and depth, and
// can shift a perspective camera's vanishing point.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Matrix4x4.h"
#include "engine/Rect.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {
class Camera;
}

class kplGuiViewport : public engine::Component {
public:
    engine::Camera* kplCamera() const { return m_camera.get(); }
    bool kplIsEnable() const;
    void set_kplIsEnable(bool v);
    float kplDepth() const;
    void set_kplDepth(float d);
    engine::Rect rect() const { return m_rect; }

    void kplSetLayer(int layerID);
    void kplSetRect(const engine::Rect& rect);
    // Binds the camera to the world rectangle min..max as the main GUI camera sees it.
    void kplUpdateViewport(const engine::Vector3& min, const engine::Vector3& max, float worldZ);
    // The orthographic size for the stored rectangle.
    float computerSize() const;

    // Moves the camera's vanishing point by `perspectiveOffset` (near-plane units): the
    // frustum of the current projection keeps its size at the near plane and is shifted
    // by the offset; the camera draws, converts points and casts rays with the result
    // until its projection is reset.
    static void SetVanishingPoint(engine::Camera* camera, const engine::Vector2& perspectiveOffset);
    // The standard off-centre perspective (frustum) matrix.
    static engine::Matrix4x4 PerspectiveOffCenter(float left, float right, float bottom, float top, float near,
                                                  float far);

protected:
    void OnCreate() override;

private:
    engine::Handle<engine::Camera> m_camera;
    engine::Rect m_rect{0, 0, 1, 1};
};
