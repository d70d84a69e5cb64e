#pragma once
// The floor-plan sample project (tests/fixtures/projects/floorplan-sample.json) as a
// project database, optionally changed first, and a component factory for the build
// that makes a plain classic button per placement and registers a link of the
// placement's reference (and, for a Logic rule, a view) with the scene.
#include "tests/floorplan/FakeComponentGui.h"

#include "core/kplJson.h"
#include "floorplan/client/kplRuvoScenePlantController.h"
#include "floorplan/widgets/kplRuvoParameterController.h"
#include "tests/support/SampleProject.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "tools/make-project/ProjectBuilder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace floorplan_test {

inline std::string ReadSampleDescription() { return tavtest::SampleDescription("floorplan-sample.json"); }

// Writes the sample to `db` after `change` edited its description and `projectChange`
// the project JSON made from it.
inline void WriteSample(const std::string& db, const std::function<void(kpl::JsonObject& floorplan)>& change = {},
                        const std::function<void(kpl::JsonObject& project)>& projectChange = {}) {
    std::string text = ReadSampleDescription();
    if (change) {
        kpl::JsonObjectPtr root = kpl::kplJson::Parse(text);
        change(*(*root)["floorplan"].asObject());
        text = tav::ProjectBuilder::ToJsonText(kpl::JsonValue(root));
    }
    tav::ProjectBuilder builder;
    std::string error;
    if (!builder.LoadDescription(text, &error)) ADD_FAILURE() << error;
    if (projectChange) {
        kpl::JsonObjectPtr project = kpl::kplJson::Parse(builder.projectJson());
        projectChange(*project);
        builder.SetProjectJson(tav::ProjectBuilder::ToJsonText(kpl::JsonValue(project)));
    }
    if (!builder.Write(db, &error)) ADD_FAILURE() << error;
}

// The user `name` of a sample description.
inline kpl::JsonObject& SampleUser(kpl::JsonObject& floorplan, const std::string& name) {
    for (const kpl::JsonValue& u : *floorplan["users"].asArray())
        if (*(*u.asObject())["name"].asString() == name) return *u.asObject();
    throw std::runtime_error("no user " + name);
}

// The stub component factory: what it was asked, and the links and views it made.
struct StubFactory {
    std::vector<kplRuvoScenePlantController::ComponentRequest> requests;
    std::vector<std::unique_ptr<kplRuvoParameterController>> links;
    std::vector<std::unique_ptr<FakeComponentGui>> views;
    std::vector<kplIGui3dButtonController*> buttons;

    kplRuvoScenePlantController::ComponentCreator Creator() {
        return [this](kplRuvoScenePlantController& scene,
                      const kplRuvoScenePlantController::ComponentRequest& r) -> kplIGui3dButtonController* {
            requests.push_back(r);
            auto w = kplGui3dSystem::Create3dButton();
            auto* button = dynamic_cast<kplIGui3dButtonController*>(w.controller);
            if (!button) return nullptr;
            button->item()->set_name(r.name);
            if (r.placement)
                if (auto icons = (*r.placement)["icons"].asArray(); icons && !icons->empty())
                    scene.scene_set_mesh_from_icon(*r.resources, *(*icons)[0].asObject(), button);
            auto link = std::make_unique<kplRuvoParameterController>();
            link->set_uid(static_cast<std::uint32_t>(std::stoul(*(*r.component)["UId"].asString())));
            link->set_ruvoDriver(scene.client());
            scene.scene_add_ruvo_controller_to_map(link.get());
            links.push_back(std::move(link));
            if (r.hideMode == kplERuvoComponentGuiHideMode::Logic ||
                r.interactiveMode == kplERuvoComponentGuiInteractiveMode::Logic) {
                auto view = std::make_unique<FakeComponentGui>(r.hideMode, r.interactiveMode);
                scene.scene_add_ruvo_view_logic(r.hideID, r.interactiveID, view.get());
                views.push_back(std::move(view));
            }
            buttons.push_back(button);
            return button;
        };
    }
};

} // namespace floorplan_test
