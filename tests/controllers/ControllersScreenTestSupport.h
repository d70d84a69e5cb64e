#pragma once
// The controllers' headless screens on the factory's real widgets, upright (1080 x 1920)
// and landscape (1280 x 720): the sizes as the test parameter, and a fixture whose
// FitAppToCamera gives the app area the main GUI camera's view and keeps that view's size
// and its top and left edges in world units, and whose Name gives a reference's file name.
#include "tests/widgets/WidgetsTestSupport.h"
#include "tests/widgets/rows/CommandRowTestSupport.h"

#include "engine/Vector3.h"
#include "services/vnScreen.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"

#include <gtest/gtest.h>

#include <string>

namespace controllers_test {

struct ScreenSize {
    int width, height;
    const char* suffix;
    const char* name;
};
inline constexpr ScreenSize kSizes[] = {{1080, 1920, "1080x1920", "Upright"}, {1280, 720, "1280x720", "Landscape"}};
// The test's name for its size.
inline std::string SizeName(const ::testing::TestParamInfo<ScreenSize>& size) { return size.param.name; }

class ControllersScreenTest : public widgets_test::CommandRowFixture<widgets_test::WidgetsScreenTest>,
                              public ::testing::WithParamInterface<ScreenSize> {
protected:
    void FitAppToCamera() {
        const kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera();
        view = camera->worldViewDelta();
        top = camera->worldViewMin().y + view.y;
        left = camera->worldViewMin().x;
        vnScreen::SetAppWidth(view.x, false);
        vnScreen::SetAppHeight(view.y, false);
    }
    // The reference picture "controllers_<what>_<size>.png".
    std::string Name(const char* what) const {
        return std::string("controllers_") + what + "_" + GetParam().suffix + ".png";
    }

    bool m_started = false;
    engine::Vector3 view;
    float top = 0, left = 0;
};

} // namespace controllers_test
