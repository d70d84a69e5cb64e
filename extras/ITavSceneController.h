#pragma once
// kpl::Stage::ITavSceneController: the controller of the direct-connection scene
// (kpl::Stage::TavScene) as other code sees it; it has no operations.
namespace kpl::Stage {

class ITavSceneController {
public:
    virtual ~ITavSceneController() = default;
};

} // namespace kpl::Stage
