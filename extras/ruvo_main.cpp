#include "extras/ruvo_main.h"

#include "app/factory/vnFactoryCreators.h"
#include "core/Console.h"
#include "core/storage/DataFolder.h"
#include "core/storage/Setting.h"
#include "engine/SceneObject.h"
#include "floorplan/client/DriverTav.h"
#include "floorplan/client/kplIRuvoClientController.h"
#include "floorplan/client/kplRuvoScene.h"
#include "floorplan/client/kplRuvoScenePlant.h"
#include "services/vnUtility.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/login/kplIGui3dLogin2Controller.h"
#include "toolkit/panels/kplGui3dPanels.h"
#include "toolkit/time/kplGui3dTimeControls.h"

#include <exception>

namespace {

constexpr int kFrameRate = 60;

TavMainAccount& SorelAccount() {
    static TavMainAccount account;
    return account;
}

} // namespace

void sorel_main::set_account(TavMainAccount account) { SorelAccount() = std::move(account); }

const TavMainAccount& sorel_main::account() { return SorelAccount(); }

void ruvo_main::OnCreate() {
    try {
        kpl::Storage::DataFolder::Prepare();
        if (kpl::Storage::Data::Setting::pathDb().empty()) return; // the run's status says why
        kplGui3dPanels::InstallCreators();
        kplGui3dTimeControls::InstallCreators();
        vnFactoryCreators::Install();
        vnUtility::InstallToolkitHooks();
        kpl::Stage::Gui::System::Init(this, kFrameRate, false, m_edition, 0);
        kplGui3dSystem::Init(this);
        kplGui3dSystem::BuildSharedResources();
        kplRuvoSceneController::set_scenePlantFactory(&kplRuvoScenePlant::AddTo);
        engine::SceneObject* object = engine::SceneObject::Create("kplRuvoScene");
        object->set_isStatic(true);
        m_scene = object->AddComponent<kplRuvoScene>()->kplController();
        m_scene->set_autoConnect(true);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void ruvo_main::OnStart() {
    try {
        kplIGui3dSkinPro* skin = kplGui3dSystem::skin();
        if (!m_scene || !skin || skin->eSkin() != kplEGui3dSkinPro::Sorel) return;
        m_scene->set_autoConnect(false);
        if (kplIGui3dLogin2Controller* list = m_scene->login())
            if (list->item()) list->item()->set_isActive(false);
        const TavMainAccount& a = sorel_main::account();
        if (kplIRuvoClientController* client = m_scene->client())
            client->driver().Start(a.host, TavMainAccount::kDefaultPort, a.user, a.password.value_or(""));
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}
