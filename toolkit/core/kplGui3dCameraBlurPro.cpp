#include "toolkit/core/kplGui3dCameraBlurPro.h"

kplGui3dCameraBlurPro::kplGui3dCameraBlurPro() : _controller(std::make_unique<kplGui3dCameraBlurProController>()) {}

kplGui3dCameraBlurPro::~kplGui3dCameraBlurPro() = default;

void kplGui3dCameraBlurPro::OnCreate() { _controller->onAwake(this); }

void kplGui3dCameraBlurPro::OnDestroy() { _controller->onDestroy(); }
