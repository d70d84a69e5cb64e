#pragma once
// The set-point and timer-editor controller tests' fixture: the actuator tests' scene,
// tunnel and recording client with the factory's own tuner row, week-timer panel, event
// editor and forced-timer panel, on a 1080 x 1920 app area and a fixed clock.
#include "tests/controllers/actuators/ActuatorTestSupport.h"
#include "tests/toolkit/TimeControlsTestSupport.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "scene/SceneWeekTimerCollection.h"
#include "services/vnScreen.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "widgets/values/kplIGui3dTavRowTunerProController.h"

#include <cstring>

namespace controllers_test {

class SetPointTest : public ActuatorTest {
protected:
    void SetUp() override {
        ActuatorTest::SetUp();
        toolkit_test::SetNow(clock, toolkit_test::Local(2024, 5, 15, 10, 0)); // a Wednesday
        m_hooks.Install(clock);
        vnFactory::InstallCreateTimer(&vnFactoryCreators::CreateTimer);
        vnFactory::InstallCreateForceTimer(&vnFactoryCreators::CreateForceTimer);
        vnScreen::SetAppWidth(2.f * 1080 / 1920, false);
        vnScreen::SetAppHeight(2, false);
        vnUtility::set_editMode(EEditMode::Normal);
    }
    void TearDown() override {
        vnUtility::set_editMode(EEditMode::Normal);
        ActuatorTest::TearDown();
        m_hooks.Uninstall();
    }

    // The factory's tuner row, labelled `label`.
    kplIGui3dTavRowTunerProController* NewTunerRow(const std::string& label) {
        kplIGui3dTavRowTunerProController* row = vnFactory::CreateTuner(label).get();
        if (row && row->baseItemRow()) row->baseItemRow()->set_label(label);
        Frames(1);
        return row;
    }
    static kpl::Ruvo::Frame FloatFrame(std::uint32_t parameter, Scope scope, float value) {
        kpl::Ruvo::Frame f;
        f.SetFrameScope(scope);
        f.SetParameterID(parameter);
        f.SetAsFloat(value);
        return f;
    }
    // The server's answer to a "timer_set" of timer `tid` (the timer as it is).
    static void TimerAnswer(SG::Base& node, std::uint32_t tid) {
        node.SetValue(nullptr, nullptr, "", tid, 0, "timer_set", nullptr);
    }
    static std::string Shown(const kplIGui3dTavRowTunerProController& row) {
        return row.textValue() ? row.textValue()->text() : std::string();
    }
    static int LiveObjectsNamed(const char* prefix) {
        int n = 0;
        for (const engine::SceneObject* o : engine::World::current().objects())
            if (o && !o->isDestroyRequested() && o->name().rfind(prefix, 0) == 0) ++n;
        return n;
    }

    toolkit_test::TimeControlsHooks m_hooks;
};

} // namespace controllers_test
