/*
 * The component hands its creation and destruction on to the controller it holds, and Install
 * registers creators that add the client or this scene to a given object.
 */
#include "extras/TavScene.h"

#include "engine/SceneObject.h"
#include "link/TavClient.h"
#include "toolkit/core/Factory.h"

namespace kpl::Stage {

void TavScene::OnCreate() { m_controller.Init(this); }

void TavScene::OnDestroy() { m_controller.Term(); }

void TavScene::Install() {
    Factory::InstallTavClientCreator(
        [](engine::SceneObject& obj) -> engine::Component* { return obj.AddComponent<TavClient>(); });
    Factory::InstallTavSceneCreator(
        [](engine::SceneObject& obj) -> engine::Component* { return obj.AddComponent<TavScene>(); });
}

} // namespace kpl::Stage
