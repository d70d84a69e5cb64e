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
#include "engine/WebView.h"
#include "services/WebPageManager.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplAlignUtility.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplSystem.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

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

web_page_main::~web_page_main() = default;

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
    if (!engine::WebView::Available()) show_notice(vnUtility::Translate("Web pages cannot be shown on this device"));
    // A page that cannot be shown leaves the screen to the notice, with the reason.
    if (m_webPage)
        m_loadFailed = m_webPage->onLoadFailed().Connect([this](const std::string& reason) {
            show_notice(vnUtility::Translate("The page cannot be shown") + " (" + reason + ")");
        });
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

void web_page_main::show_notice(const std::string& text) {
    if (m_notice) {
        m_notice->set_text(text);
        place_notice();
        return;
    }
    engine::SceneObject* obj = System::CreateObject();
    if (!obj) return;
    obj->set_name("_notice");
    obj->set_layer(System::mainLayerID());
    m_noticeItem = kplGui3dPanelParts::CreateItem(*obj, nullptr, {});
    m_noticeItem->onScreenChangedCallback() += [this](float, float) { place_notice(); };
    if (kplIGui3dMesh* mesh = m_noticeItem->mesh()) {
        mesh->set_isEmpty(true);
        mesh->Update();
    }
    m_notice = kplGui3dPanelParts::CreateLabel(*obj, text, -0.001f);
    m_notice->set_alignment(engine::TextAlignment::Center);
    m_notice->set_color(engine::Color::white());
    m_notice->set_overflow(false);
    m_notice->set_eOverflow(kplGui3dMeshTextEOverFlow::AddNewLineWithoutBreak);
    place_notice();
}

// The line in the middle of the view, as large as a row's label, broken at spaces within
// the margins of a row's label (0.4 of a row each side).
void web_page_main::place_notice() {
    const kplIGui3dOrthogonalCameraProController* camera = System::mainCamera();
    if (!m_noticeItem || !m_notice || !camera) return;
    const engine::Vector3 view = camera->worldViewDelta();
    const float r = kplGui3dPanelParts::RowHeight();
    m_noticeItem->set_size({view.x, view.y, 0});
    m_noticeItem->AlignToScreen(kplAlignUtility::EMode::Center);
    m_notice->set_containerSize({view.x, view.y, 0});
    m_notice->set_fontSize(0.3f * r);
    if (view.x > 0.8f * r) m_notice->set_overflowScale({(view.x - 0.8f * r) / view.x, 1, 0});
    m_notice->Update();
}

bool web_page_main::load_page() {
    if (!m_webPage) return false;
    if (m_url.empty()) {
        if (!m_toldNoUrl) kpl::Console::WriteLine("web_page_main: no page address is set, nothing is shown");
        m_toldNoUrl = true;
        return false;
    }
    m_webPage->Load(m_url, engine::Color::white(), true);
    return true;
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

void web_page_main::OnDestroy() {
    StopRoutine(kReloadRoutine);
    m_loadFailed.Disconnect();
    if (m_notice) m_notice->Term();
    if (m_noticeItem) m_noticeItem->Term();
}

void web_page_main::OnPauseChanged(bool paused) {
    if (!paused) {
        // The page comes again at the reload routine's next turn.
        kpl::Stage::kplSystem::set_frameRate(60);
        return;
    }
    if (m_webPage) m_webPage->vnDestroy();
}
