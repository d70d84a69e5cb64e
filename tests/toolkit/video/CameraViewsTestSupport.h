#pragma once
// The device-camera views on a started GUI system with the fake camera: the snapshot
// view made by the GUI system's creator, the device-camera picture by the classic one.
#include "tests/toolkit/PanelsTestSupport.h"

#include "engine/video/DeviceCamera.h"
#include "engine/video/FakeDeviceCamera.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/video/kplGui3dCameraSnapshotPro.h"
#include "toolkit/video/kplGui3dWebCameraImage.h"

namespace toolkit_test {

template <class Base>
class CameraViewsFixture : public Base {
protected:
    void SetUp() override {
        engine::FakeDeviceCamera::Reset();
        engine::DeviceCamera::set_useFakeCamera(true);
        Base::SetUp();
    }
    void TearDown() override {
        Base::TearDown();
        engine::FakeDeviceCamera::Reset();
        engine::DeviceCamera::set_useFakeCamera(false);
    }

    // A snapshot view made the GUI system's way (not yet sized or playing).
    static kplGui3dCameraSnapshotProController& MakeSnapshot() {
        auto ref = kpl::Stage::Gui::System::CreateCameraSnapshotRef();
        return *dynamic_cast<kplGui3dCameraSnapshotProController*>(ref.get());
    }
    // A device-camera picture made the classic system's way.
    static kplGui3dWebCameraImageController& MakePicture() {
        auto w = kplGui3dSystem::Create3dWebCameraImage();
        return static_cast<kplGui3dWebCameraImage*>(w.component)->controller();
    }
};

} // namespace toolkit_test
