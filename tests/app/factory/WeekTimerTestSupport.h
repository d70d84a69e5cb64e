#pragma once
// What the week-timer tests share: the app's widget factory and the time controls on the
// widgets' GUI system of a 1080 x 1920 screen, the default clock on the world's fake
// clock at Tuesday 14 May 2024 09:41, event lines and device rows made by the factory,
// and scripted taps.
#include "tests/toolkit/TimeControlsTestSupport.h"
#include "tests/widgets/WidgetsTestSupport.h"

#include "app/factory/vnFactoryCreators.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "services/vnFactory.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dLineBorderProController.h"
#include "widgets/events/kplGui3dTavEventSummaryProController.h"

#include <string>

namespace weektimer_test {

using toolkit_test::Local;
using EStyle = kplGui3dItemEVisualStyle;

class WeekTimerTest : public widgets_test::WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        toolkit_test::SetNow(clock, Local(2024, 5, 14, 9, 41)); // a Tuesday
        m_hooks.Install(clock);
        vnFactoryCreators::Install();
        StartPanels(true, 0);
        vnScreen::SetAppWidth(2.f * 1080 / 1920, false);
        vnScreen::SetAppHeight(2, false);
    }
    void TearDown() override {
        vnFactoryCreators::Uninstall();
        WidgetsTest::TearDown();
        m_hooks.Uninstall();
    }
    // A line made by the factory, the app width wide, its top-left corner at the top of
    // the view.
    kplGui3dTavEventSummaryProController& NewLine() {
        auto* line = dynamic_cast<kplGui3dTavEventSummaryProController*>(vnFactory::CreateEventSummary("line").get());
        line->item()->transform()->set_position({-vnScreen::AppWidth() / 2, 0.8f, 0});
        line->Update();
        return *line;
    }
    static void Put(kplIGui3dBaseController& w, EStyle style, float W, float H) {
        w.item()->set_eVisualStyle(style);
        w.item()->set_size({W, H, 0});
        w.Update();
    }
    std::string At(int n = 1) const { return std::to_string(static_cast<long>(world->time().frameCount) + n); }
    void TapAt(const engine::Vector3& p) {
        Frames(1);
        Script(At() + " click " + Px(p) + "\n");
        Frames(3);
    }
    void Tap(const kplIGui3dItem& item) { TapAt(item.bounds().center()); }

    toolkit_test::TimeControlsHooks m_hooks;
};

} // namespace weektimer_test
