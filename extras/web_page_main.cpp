#include "extras/web_page_main.h"

#include "app/main/tav_model.h"
#include "app/main/vnMainSceneSteps.h"
#include "core/Console.h"
#include "core/storage/DataFolder.h"
#include "core/storage/Setting.h"
#include "engine/Color.h"
#include "engine/Device.h"
#include "engine/Preferences.h"
#include "engine/SceneObject.h"
#include "services/WebPageManager.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplSystem.h"

#include <exception>

namespace {

using kpl::Stage::Gui::System;

web_page_main::Settings& TheSettings() {
    static web_page_main::Settings settings;
    return settings;
}

} // namespace

void web_page_main::Configure(Settings settings) { TheSettings() = std::move(settings); }

web_page_main::web_page_main() : m_url(TheSettings().url), m_doReload(TheSettings().doReload) {}

customAppSettings web_page_main::LoadCustomAppData() {
    const customAppSettings file = tav_model::LoadCustomAppData();
    customAppSettings settings;
    settings.set_forceScreenAlwayson(file.forceScreenAlwayson());
    settings.set_useEffect(file.useEffect());
    settings.set_powerConsumption(file.powerConsumption());
    settings.set_displaySize(file.displaySize());
    settings.set_arabic(file.arabic());
    return settings;
}

void web_page_main::OnCreate() {
    m_appSettings = LoadCustomAppData();
    try {
        creation_step();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void web_page_main::creation_step() {
    const auto edition = vnMainSceneSteps::ReadEdition("web_page_main");
    if (!edition) return; // the edition settings are needed for the rest (the log says why)
    m_edition = edition->skin;
    m_forceInput = edition->forceInput;
    kpl::Storage::DataFolder::Prepare();
    if (kpl::Storage::Data::Setting::pathDb().empty()) return; // the run's status says why
    bool useVibration = false;
    vnMainSceneSteps::ReadDisplayPreferences(m_appSettings, m_isArabic, m_FX, useVibration);
    switch (vnMainSceneSteps::PreferenceOrCustom("powerconsumption", 0, m_appSettings.powerConsumption())) {
    case 1: m_frameRate = 30; break;
    case 2: m_frameRate = 15; break;
    default: m_frameRate = 60; break;
    }
    vnUtility::InstallToolkitHooks();
    System::Init(this, m_frameRate, m_forceInput, m_edition, m_FX);
    vnMainSceneSteps::ApplyAlwaysOnScreen(
        vnMainSceneSteps::PreferenceOrCustom("alwaysOnScreen", -1, m_appSettings.forceScreenAlwayson()));
    if (engine::Device::platform() == engine::EDevicePlatform::IPhone) {
        engine::Preferences::DeleteKey("screenOverride");
        vnScreen::Init(EVnScreenOrientation::AutoRotation, false, false);
    } else {
        const int screenOverride = engine::Preferences::GetInt("screenOverride", -1);
        if (screenOverride == -1 || screenOverride == 0)
            vnScreen::Init(EVnScreenOrientation::AutoRotation, false, false);
        else
            vnScreen::Init(vnScreen::ToEVnScreenOrientation(engine::Preferences::GetString("defaultOrientation", "")),
                           true, false);
    }
    m_webPage = sceneObject()->GetComponent<WebPageManager>();
    load_page();
    if (m_edition == kplEGui3dSkinPro::Morlanda || m_edition == kplEGui3dSkinPro::Morlanda_Quintel) {
        kplIGui3dOrthogonalCameraProController* camera = System::mainCamera();
        kplIGui3dImageProController* background = camera ? camera->background() : nullptr;
        kplIGui3dSkinPro* skin = System::skin();
        if (background && skin) {
            background->set_letterBox(true);
            background->set_backgroundColor(skin->backgroundSceneColor());
            background->set_imageColor(skin->backgroundSceneColor());
        }
    }
}

void web_page_main::load_page() {
    if (!m_webPage) return;
    if (m_url.empty()) {
        if (!m_toldNoUrl) kpl::Console::WriteLine("web_page_main: no page address is set, nothing is shown");
        m_toldNoUrl = true;
        return;
    }
    m_webPage->Load(m_url, engine::Color::white(), true);
}

engine::Routine web_page_main::co_Reload() {
    while (m_doReload) {
        if (m_webPage) {
            load_page();
            kpl::Console::WriteLine("Reload");
        }
        co_await engine::WaitSeconds{kReloadSeconds};
    }
}

void web_page_main::OnActivate() { StartRoutine(kReloadRoutine, co_Reload()); }

void web_page_main::OnDeactivate() { StopRoutine(kReloadRoutine); }

void web_page_main::OnDestroy() { StopRoutine(kReloadRoutine); }

void web_page_main::OnPauseChanged(bool paused) {
    if (!paused) {
        // The page comes again at the reload routine's next turn.
        kpl::Stage::kplSystem::set_frameRate(60);
        return;
    }
    if (m_webPage) m_webPage->vnDestroy();
}
