#include "toolkit/classic/kplGui3dCameraBlur.h"

#include "engine/SceneObject.h"

kplGui3dCameraBlur::kplGui3dCameraBlur() : _controller(std::make_unique<kplGui3dCameraBlurController>()) {}

kplGui3dCameraBlur::~kplGui3dCameraBlur() = default;

void kplGui3dCameraBlur::OnCreate() { _controller->onAwake(sceneObject()->GetComponent<engine::Camera>()); }

void kplGui3dCameraBlur::OnDestroy() { _controller->onDestroy(); }
