#pragma once
// A floor-plan screen fixture that shows one user's map of the sample: ShowPlant builds
// the shared GUI resources, puts the scene plant "m_scene_<user>" with the given widget
// creator on a new object, builds it from `db` over the fake client and runs the frames
// until the first map has slid in. TearDown ends the plant's controller before the
// base's tear-down.
#include "tests/floorplan/FakeRuvoClient.h"
#include "tests/floorplan/WidgetTestSupport.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderPipeline.h"
#include "floorplan/client/kplRuvoScenePlant.h"
#include "floorplan/widgets/kplRuvoPopUp.h"
#include "floorplan/widgets/kplRuvoWidgetFrame.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
    // Pans the shown map sideways as a drag does (the map's background moves, its widgets
    // with it) so that `widget` stands in the middle of the width of the screen beside the
    // dock; one inside that width already leaves the map where it is. Upright, the map at
    // the view's full height reaches past the screen's edge.
    void PanTo(const kplIGui3dItem& widget) {
        const std::optional<engine::Bounds> room = kplRuvoPopUp::planRoom();
        engine::Transform* map = widget.transform() ? widget.transform()->parent() : nullptr;
        if (!room || !map) return;
        const engine::Bounds b = widget.bounds();
        if (b.min().x >= room->min().x && b.max().x <= room->max().x) return;
        map->set_position(map->position() + engine::Vector3{room->center().x - b.center().x, 0, 0});
        this->Frames(1);
    }
    // The server's answer `v` for parameter `id`, dispatched to the plant.
    void Send(std::uint32_t id, const kpl::Value& v) { plant->controller().DispatchData(*ValueFrame(id, v)); }

    // The colour (r, g, b) drawn where the main GUI camera shows `world`, from a frame
    // rendered now; all zero where the screen cannot be read.
    static std::array<int, 3> DrawnAt(const engine::Vector3& world) {
        engine::RenderPipeline::RenderFrame();
        std::vector<std::uint8_t> rgba;
        int w = 0, h = 0;
        if (!engine::GraphicsDevice::ReadScreenPixels(rgba, w, h)) return {};
        const engine::Vector3 p = kpl::Stage::Gui::System::mainCamera()->camera()->WorldToScreenPoint(world);
        // screen points count from the bottom, the pixel rows from the top
        const int x = static_cast<int>(std::floor(p.x)), y = h - 1 - static_cast<int>(std::floor(p.y));
        if (x < 0 || y < 0 || x >= w || y >= h) return {};
        const std::size_t at = (static_cast<std::size_t>(y) * w + x) * 4;
        return {rgba[at], rgba[at + 1], rgba[at + 2]};
    }
    // Screen pixels per world unit across, through the main GUI camera.
    static float PixelsPerUnit() {
        engine::Camera& camera = *kpl::Stage::Gui::System::mainCamera()->camera();
        return camera.WorldToScreenPoint({1, 0, 0}).x - camera.WorldToScreenPoint({0, 0, 0}).x;
    }

    FakeRuvoClient client;
    kplRuvoScenePlant* plant = nullptr;
};

} // namespace floorplan_test
