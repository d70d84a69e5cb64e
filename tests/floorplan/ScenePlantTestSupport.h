#pragma once
// A floor-plan scene on its own object over a fake connection, built from the sample
// project with the stub component factory.
#include "tests/floorplan/FakeRuvoClient.h"
#include "tests/floorplan/FloorPlanSample.h"
#include "tests/floorplan/FloorPlanTestSupport.h"

#include "engine/SceneObject.h"
#include "floorplan/client/kplRuvoScenePlant.h"
#include "floorplan/client/kplRuvoScenePlantBuild.h"

#include <functional>
#include <string>
#include <vector>

namespace floorplan_test {

using Build = kplRuvoScenePlantController::BuildRoutine;

class ScenePlantSampleTest : public FloorPlanTest {
protected:
    void SetUp() override {
        FloorPlanTest::SetUp();
        db = (dir / "S1.ruvo").string();
        kplGui3dSystem::BuildSharedResources(); // the modal region, the message box, the loader
        object = engine::SceneObject::Create("m_scene_anna");
        plant = object->AddComponent<kplRuvoScenePlant>();
        scene().create_component = stub.Creator();
        scene().onBuildFailedCallback() +=
            [this](kplIRuvoScenePlantController&, const std::string& m) { failures.push_back(m); };
        scene().onEndBuildCallback() += [this](kplIRuvoScenePlantController&) { ++ends; };
    }
    void TearDown() override {
        Build::set_traceEnabled(false);
        if (plant) scene().Term();
        FloorPlanTest::TearDown();
    }
    kplRuvoScenePlantController& scene() { return plant->controller(); }
    // Builds `user` of the sample (changed by `change`) to its end.
    void BuildSample(const std::string& user, const std::function<void(kpl::JsonObject&)>& change = {}) {
        WriteSample(db, change);
        scene().StartBuild(&client, db, user);
        for (int i = 0; i < 40 && scene().isBuilding(); ++i) Frames(1);
        ASSERT_FALSE(scene().isBuilding());
    }

    FakeRuvoClient client;
    std::string db;
    engine::SceneObject* object = nullptr;
    kplRuvoScenePlant* plant = nullptr;
    StubFactory stub;
    std::vector<std::string> failures;
    int ends = 0;
};

} // namespace floorplan_test
