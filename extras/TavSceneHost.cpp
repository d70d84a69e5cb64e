/*
 * Boots the scene in two steps that share the m_scene handle: OnCreate fills it last, after the
 * set-up calls have returned, and OnStart reads it to find the session to start. A set-up that
 * fails leaves the handle empty, so OnStart and both accessors simply see no scene. Exceptions
 * derived from std::exception are caught within each step and logged instead of passing on to the
 * engine.
 */
#include "extras/TavSceneHost.h"

#include "app/factory/vnFactoryCreators.h"
#include "core/Console.h"
#include "core/Globals.h"
#include "core/storage/DataFolder.h"
#include "core/storage/Setting.h"
#include "engine/RequiredResources.h"
#include "engine/SceneObject.h"
#include "extras/TavScene.h"
#include "extras/tav_main.h"
#include "services/vnUtility.h"
#include "toolkit/core/Factory.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplEGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanels.h"
#include "toolkit/time/kplGui3dTimeControls.h"

#include <exception>

namespace {
constexpr int kFrameRate = 60;
}

kpl::Stage::TavScene* TavSceneHost::scene() const { return m_scene.get(); }

bool TavSceneHost::menuBuilt() const { return m_scene && m_scene->controller().menu() != nullptr; }

void TavSceneHost::OnCreate() {
    try {
        // The data folder and the settings database first (a problem is logged and ends
        // the run with its status).
        kpl::Storage::DataFolder::Prepare();
        kplGui3dPanels::InstallCreators();
        kplGui3dTimeControls::InstallCreators();
        vnFactoryCreators::Install();
        kpl::Stage::TavScene::Install();
        // The panels size themselves by the app's rows and fonts.
        vnUtility::InstallToolkitHooks();
        kpl::Stage::Gui::System::Init(this, kFrameRate, false, kplEGui3dSkinPro::Tav, 0);
        // Asked after Init and before the scene is made. The early return leaves m_scene empty,
        // which OnStart takes as nothing to start.
        if (engine::RequiredResources::failed()) return;
        auto* scene =
            dynamic_cast<kpl::Stage::TavScene*>(kpl::Stage::Factory::CreateTavScene(&sceneObject()->transform()));
        if (!scene) {
            kpl::Console::WriteLine("kpl.Stage.TavScene: the scene could not be made");
            return;
        }
        m_scene = scene;
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void TavSceneHost::OnStart() {
    try {
        // Null without a scene, and also when the scene's controller has no session; both end the
        // step without a message.
        kpl::Ruvo::ITavClientController* session = m_scene ? m_scene->controller().session() : nullptr;
        if (!session) return;
        const TavMainAccount& a = tav_main::account();
        if (a.host.empty()) {
            kpl::Console::WriteLine("kpl.Stage.TavScene: no server host is set (--host, or host in the account file)");
            return;
        }
        // An account without a password starts the session with an empty one.
        session->Start(a.host, a.port, a.user, a.password.value_or(""), "Connection Name");
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}
