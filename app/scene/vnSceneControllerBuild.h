#pragma once
// vnSceneController::Build: what one kind's creation has made so far; the kind's
// handler destroys it when the kind fails. For the scene controller's own sources.
#include "app/scene/vnSceneController.h"
#include "controllers/actuators/IBaseMVController.h"

#include <memory>

struct vnSceneController::Build {
    Node& node;
    Resources* resources;
    kplIGui3dBaseController* widget = nullptr;
    std::unique_ptr<IBaseMVController> controller;
};
