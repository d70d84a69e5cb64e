/*
 * Forwards the component's create and destroy hooks to a blur controller it owns, passing it the
 * camera of its own object.
 */
#include "toolkit/classic/kplGui3dCameraBlur.h"

#include "engine/SceneObject.h"

kplGui3dCameraBlur::kplGui3dCameraBlur() : m_controller(std::make_unique<kplGui3dCameraBlurController>()) {}

kplGui3dCameraBlur::~kplGui3dCameraBlur() = default;

void kplGui3dCameraBlur::OnCreate() { m_controller->onAwake(sceneObject()->GetComponent<engine::Camera>()); }

void kplGui3dCameraBlur::OnDestroy() { m_controller->onDestroy(); }
