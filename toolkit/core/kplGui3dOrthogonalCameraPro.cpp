#include "toolkit/core/kplGui3dOrthogonalCameraPro.h"

#include "toolkit/core/kplGui3dOrthogonalCameraProController.h"

kplGui3dOrthogonalCameraPro::kplGui3dOrthogonalCameraPro()
    : m_controller(std::make_unique<kplGui3dOrthogonalCameraProController>()) {}

kplGui3dOrthogonalCameraPro::~kplGui3dOrthogonalCameraPro() = default;

// Our engine has no immediate-mode interface layout pass to switch off.
void kplGui3dOrthogonalCameraPro::OnCreate() { m_controller->onAwake(this); }

void kplGui3dOrthogonalCameraPro::OnDestroy() { m_controller->onDestroy(); }
