#pragma once
// A floor-plan screen fixture that shows one user's map of the sample: ShowPlant builds
// the shared GUI resources, puts the scene plant "m_scene_<user>" with the given widget
// creator on a new object, builds it from `db` over the fake client and runs the frames
// until the first map has slid in. TearDown ends the plant's controller before the
// base's tear-down.
#include "tests/floorplan/FakeRuvoClient.h"
#include "tests/floorplan/WidgetTestSupport.h"

#include "engine/SceneObject.h"
#include "floorplan/client/kplRuvoScenePlant.h"
#include "toolkit/classic/kplGui3dSystem.h"

#include <cstdint>
#include <string>
#include <utility>

namespace floorplan_test {

template <class Base>
class PlantScreenFixture : public Base {
protected:
    void TearDown() override {
        if (plant) plant->controller().Term();
        Base::TearDown();
    }
    void ShowPlant(const std::string& db, const std::string& user,
                   kplRuvoScenePlantController::ComponentCreator create) {
        kplGui3dSystem::BuildSharedResources();
        plant = engine::SceneObject::Create("m_scene_" + user)->AddComponent<kplRuvoScenePlant>();
        plant->controller().create_component = std::move(create);
        plant->controller().StartBuild(&client, db, user);
        for (int i = 0; i < 40 && plant->controller().isBuilding(); ++i) this->Frames(1);
        this->Frames(16);
    }
    // The server's answer `v` for parameter `id`, dispatched to the plant.
    void Send(std::uint32_t id, const kpl::Value& v) { plant->controller().DispatchData(*ValueFrame(id, v)); }

    FakeRuvoClient client;
    kplRuvoScenePlant* plant = nullptr;
};

} // namespace floorplan_test
