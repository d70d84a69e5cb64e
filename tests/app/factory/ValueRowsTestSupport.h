#pragma once
// Pieces of the value-row tests: the app's widget factory installed on the widgets' GUI
// system, a pinned row height, rows made by the factory and placed, scripted taps,
// presses and long presses on the parts of a row, and the open numeric pad's keys.
#include "tests/widgets/WidgetsTestSupport.h"

#include "app/factory/vnFactoryCreators.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplMathUtility.h"
#include "toolkit/panels/kplIGui3dTavButtonMatrixProController.h"
#include "toolkit/panels/kplIGui3dTavButtonPresetProController.h"
#include "widgets/entry/kplGui3dTavNumericPadProController.h"

#include <string>

namespace values_test {

using EStyle = kplGui3dItemEVisualStyle;

class ValueRowsTest : public widgets_test::WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        vnFactoryCreators::Install();
        StartPanels(true, Fx());
        // the app area is the view of the 1080 x 1920 screen
        vnScreen::SetAppWidth(2.f * 1080 / 1920, false);
        vnScreen::SetAppHeight(2, false);
    }
    // The GUI system's effects (1: the blur camera).
    virtual int Fx() const { return 0; }
    void TearDown() override {
        vnFactoryCreators::Uninstall();
        WidgetsTest::TearDown();
    }
    // Sizes an item with its top-left corner at (x, y) and lays it out in `style`.
    static void Put(kplIGui3dBaseController& w, EStyle style, float x, float y, float W, float H) {
        kplIGui3dItem* item = w.item();
        item->set_eVisualStyle(style);
        item->set_size({W, H, 0});
        item->transform()->set_position({x, y, 0});
        w.Update();
    }
    std::string At() const { return std::to_string(static_cast<long>(world->time().frameCount) + 1); }
    void Tap(const kplIGui3dItem& item) {
        Frames(1);
        Script(At() + " click " + Px(item) + "\n");
        Frames(3);
    }
    void TapAt(const engine::Vector3& p) {
        Frames(1);
        Script(At() + " click " + Px(p) + "\n");
        Frames(3);
    }
    void LongPress(const kplIGui3dItem& item) {
        Frames(1);
        Script(At() + " mouse down 0 " + Px(item) + "\n");
        Frames(20);
        Script(At() + " mouse up 0 " + Px(item) + "\n");
        Frames(2);
    }
    // The pad's key with that label.
    static kplIGui3dTavButtonPresetProController* Key(kplGui3dTavNumericPadProController& pad, const std::string& id) {
        for (kplIGui3dTavButtonPresetProController* key : pad.numPad()->buttons())
            if (key->ID() == id) return key;
        return nullptr;
    }
};

} // namespace values_test
