/*
 * Ties the controller's setup and teardown to the component's creation and destruction, handing
 * itself over as the behaviour.
 */
#include "toolkit/core/kplGui3dCameraBlurPro.h"

kplGui3dCameraBlurPro::kplGui3dCameraBlurPro() : m_controller(std::make_unique<kplGui3dCameraBlurProController>()) {}

kplGui3dCameraBlurPro::~kplGui3dCameraBlurPro() = default;

void kplGui3dCameraBlurPro::OnCreate() { m_controller->onAwake(this); }

void kplGui3dCameraBlurPro::OnDestroy() { m_controller->onDestroy(); }
