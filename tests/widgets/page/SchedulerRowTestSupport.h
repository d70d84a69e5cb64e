#pragma once
// The rows that open a timing-scheduler panel (favourites, irrigation) on a scripted input
// system: the factory's timing-scheduler slot makes a real panel under the GUI system's
// root and counts it in panelsMade; TearDown empties the slot again.
#include "tests/widgets/rows/CommandRowTestSupport.h"

#include "engine/Transform.h"
#include "services/vnFactory.h"
#include "toolkit/core/System.h"
#include "toolkit/time/kplGui3dTimingSchedulerPro.h"

#include <string>

namespace widgets_test {

// A new object under the GUI system's root with a 1 x 1 collider and component `Shell`.
template <class Shell>
Shell& NewShell(const char* name) {
    auto* obj = engine::SceneObject::Create(name);
    obj->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
    obj->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0});
    return *obj->AddComponent<Shell>();
}

class SchedulerRowTest : public CommandRowFixture<WidgetsTest> {
protected:
    void SetUp() override {
        CommandRowFixture::SetUp();
        StartPanels();
        vnFactory::InstallCreateTimingScheduler([this](const std::string&) {
            auto& shell = NewShell<kplGui3dTimingSchedulerPro>("_timingScheduler");
            ++panelsMade;
            return kplControllerRef<kplIGui3dTimingSchedulerProController>(shell.kplController(), &shell);
        });
    }
    void TearDown() override {
        vnFactory::InstallCreateTimingScheduler({});
        CommandRowFixture::TearDown();
    }

    int panelsMade = 0;
};

} // namespace widgets_test
