#include "extras/monitor_main.h"

#include "app/factory/vnFactoryCreators.h"
#include "app/main/vnMainGuards.h"
#include "app/main/vnMainSceneSteps.h"
#include "core/Console.h"
#include "core/storage/DataFolder.h"
#include "core/storage/Setting.h"
#include "core/storage/kplAccount.h"
#include "core/storage/kplAccounts.h"
#include "engine/Preferences.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "floorplan/client/kplIRuvoClientController.h"
#include "floorplan/client/kplRuvoClient.h"
#include "platform/Culture.h"
#include "platform/DateTime.h"
#include "platform/DeviceCulture.h"
#include "platform/NumberFormat.h"
#include "platform/StringCompare.h"
#include "platform/Utf8.h"
#include "protocol/ETavCommand.h"
#include "services/LoginDataModel.h"
#include "services/MediaStreamManager.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dSliderProController.h"
#include "toolkit/panels/kplGui3dPanels.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "toolkit/time/kplGui3dTimeControls.h"
#include "widgets/containers/kplIGui3dTavMonitorProController.h"
#include "widgets/entry/kplIGui3dTavPinButtonMatrixProController.h"
#include "widgets/login/kplIGui3dTavLoginLoaderProController.h"
#include "widgets/login/kplIGui3dTavLoginProController.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <charconv>
#include <exception>

namespace {

using kpl::Stage::Gui::System;
using EMode = kplAlignUtility::EMode;
using kpl::Ruvo::DriverTav;

constexpr int kFrameRate = 60;
constexpr float kLoginLoaderZ = -99.0f;
constexpr float kPopUpZ = -0.005f;

monitor_main::Settings& TheSettings() {
    static monitor_main::Settings settings;
    return settings;
}

engine::Vector3 WorldSize() {
    kplIGui3dOrthogonalCameraProController* camera = System::mainCamera();
    return camera ? camera->worldViewDelta() : engine::Vector3(1, 1, 0);
}

engine::Color SkinColor(engine::Color (kplIGui3dSkinPro::*color)() const) {
    kplIGui3dSkinPro* skin = System::skin();
    return skin ? (skin->*color)() : engine::Color::white();
}

void SetZ(kplIGui3dItem& item, float z) {
    const engine::Vector3 p = item.transform()->localPosition();
    item.transform()->set_localPosition(engine::Vector3(p.x, p.y, z));
}

void DestroyWidget(kplIGui3dBaseController* widget) {
    if (widget && widget->item() && widget->item()->gameObject()) widget->item()->gameObject()->Destroy();
}

bool IsShown(kplIGui3dBaseController* widget) { return widget && widget->item() && widget->item()->isActive(); }

void Show(kplIGui3dBaseController* widget, bool show) {
    if (widget && widget->item()) widget->item()->set_isActive(show);
}

const kpl::kplIAccount* OnlyFavorite(const kpl::kplAccounts* accounts) {
    if (!accounts || accounts->favoriteAccounts().size() != 1) return nullptr;
    return accounts->favoriteAccounts().front().get();
}

// A u32 in decimal, nothing around it but blanks.
std::optional<std::uint32_t> ParseId(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    std::uint32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// The length of a UTF-8 text in UTF-16 code units.
std::size_t Utf16Units(std::string_view text) {
    std::size_t units = 0, pos = 0;
    char32_t cp = 0;
    while (pos < text.size()) {
        if (!platform::NextCodePoint(text, pos, cp)) {
            ++pos;
            ++units;
            continue;
        }
        units += cp >= 0x10000 ? 2 : 1;
    }
    return units;
}

std::string ParameterColumn(std::uint32_t id) {
    if (id >= static_cast<std::uint32_t>(kpl::ETavCommand::CmdQueryParametersUID))
        return kpl::ToString(static_cast<kpl::ETavCommand>(id));
    return std::to_string(id);
}

} // namespace

void monitor_main::InstallCreators() {
    kplGui3dPanels::InstallCreators();
    kplGui3dTimeControls::InstallCreators();
    vnFactoryCreators::Install();
}

void monitor_main::Configure(Settings settings) { TheSettings() = std::move(settings); }

const monitor_main::Settings& monitor_main::settings() { return TheSettings(); }

monitor_main::monitor_main() {
    vnMainGuards::Hooks hooks;
    hooks.unlocked = [this] { on_unlocked(); };
    hooks.pinArea = vnMainGuards::PinArea::WholeView;
    hooks.loginLoader = [this] { return m_loginLoader.get(); };
    m_guards = std::make_unique<vnMainGuards>(std::move(hooks));
}

monitor_main::~monitor_main() = default;

kpl::Ruvo::DriverTav* monitor_main::driver() const { return m_client ? &m_client->driver() : nullptr; }
kplIGui3dTavLoginProController* monitor_main::login() const { return m_login.get(); }
kplIGui3dTavLoginLoaderProController* monitor_main::loginLoader() const { return m_loginLoader.get(); }
kplIGui3dTavPinButtonMatrixProController* monitor_main::pin() const { return m_guards->pin(); }
kplIGui3dTavPopUpProController* monitor_main::monitorPopUp() const { return m_popUp.get(); }
kplIGui3dTavMonitorProController* monitor_main::monitor() const { return m_monitor.get(); }
std::int32_t monitor_main::pinValue() const { return m_guards->pinValue(); }

void monitor_main::set_clock(std::function<platform::DateTime()> now) { m_now = std::move(now); }
void monitor_main::set_culture(const platform::Culture& culture) { m_culture = &culture; }

// ---- start-up

void monitor_main::OnCreate() {
    try {
        creation_step();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void monitor_main::creation_step() {
    // The edition settings: whatever cannot be read keeps the script's own values.
    if (auto edition = vnMainSceneSteps::ReadEdition("monitor_main")) {
        m_edition = edition->skin;
        m_forceInput = edition->forceInput;
    }
    kpl::Storage::DataFolder::Prepare();
    if (kpl::Storage::Data::Setting::pathDb().empty()) return; // the run's status says why
    switch (engine::Preferences::GetInt("useFX", -1)) {
    case 0:
        m_FX = 0;
        vnUtility::set_useFX(false);
        break;
    case 1:
    case -1:
        m_FX = 1;
        vnUtility::set_useFX(true);
        break;
    default: break;
    }
    vnUtility::InstallToolkitHooks();
    System::Init(this, kFrameRate, m_forceInput, m_edition, m_FX);
    kplGui3dSystem::Init(this);
    kplGui3dSystem::BuildSharedResources();
    vnMainSceneSteps::ApplyAlwaysOnScreen(engine::Preferences::GetInt("alwaysOnScreen", -1));
    const int screenOverride = engine::Preferences::GetInt("screenOverride", -1);
    if (screenOverride == -1 || screenOverride == 0)
        vnScreen::Init(EVnScreenOrientation::Tav, false, false);
    else
        vnScreen::Init(vnScreen::ToEVnScreenOrientation(engine::Preferences::GetString("defaultOrientation", "")), true,
                       false);
    m_accounts = std::make_unique<kpl::kplAccounts>(kpl::kplIAccounts::AccountList{});
    m_accounts->LoadStorage();
    m_guards->openPin(false, false);
    if (!sceneObject()->GetComponent<MediaStreamManager>()) sceneObject()->AddComponent<MediaStreamManager>();
    make_client();
}

void monitor_main::make_client() {
    engine::SceneObject* object = engine::SceneObject::Create("m_client");
    kplRuvoClient* component = object->AddComponent<kplRuvoClient>();
    m_client = component->kplController();
    if (kplIGui3dButtonController* view = m_client->view(); view && view->item()) view->item()->set_isActive(false);
    object->transform().SetParent(sceneObject()->transform().parent(), false);
    object->transform().set_localPosition(engine::Vector3(0, 0, -1));
    DriverTav& d = m_client->driver();
    d.set_maxMessagePerFrame(20);
    d.onStartCallback() += kpl::Bind(this, &monitor_main::onDriverStart);
    d.onStopCallback() += kpl::Bind(this, &monitor_main::onDriverStop);
    d.onFrameCallback() += kpl::Bind(this, &monitor_main::onDriverFrame);
}

void monitor_main::OnStart() {
    try {
        CreateLogin();
        if (!settings().account.empty() && !m_guards->pin()) connect_favorite_or_account(true);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void monitor_main::OnDestroy() {
    stop_error_flash();
    if (DriverTav* d = driver()) {
        d->onStartCallback() -= kpl::Bind(this, &monitor_main::onDriverStart);
        d->onStopCallback() -= kpl::Bind(this, &monitor_main::onDriverStop);
        d->onFrameCallback() -= kpl::Bind(this, &monitor_main::onDriverFrame);
        d->onErrorCallback() -= kpl::Bind(this, &monitor_main::onDriverError);
        d->onConnectedCallback() -= kpl::Bind(this, &monitor_main::onDriverConnected);
        d->onReconnectCallback() -= kpl::Bind(this, &monitor_main::onDriverReconnect);
        d->onDbReadyCallback() -= kpl::Bind(this, &monitor_main::onDriverDbReady);
        d->onDonwloadingDbCallback() -= kpl::Bind(this, &monitor_main::onDriverDownload);
    }
}

// ---- the PIN lock and the automatic connection

void monitor_main::on_unlocked() {
    // After the right PIN: the account of the run when there is one, else the single favourite.
    if (!settings().account.empty() && !m_accountTried) {
        connect_favorite_or_account(true);
        return;
    }
    if (const kpl::kplIAccount* favorite = OnlyFavorite(m_accounts.get()))
        Connect(favorite->host(), favorite->user(), favorite->password());
}

void monitor_main::connect_favorite_or_account(bool atStart) {
    if (atStart && !settings().account.empty() && !m_accountTried) {
        m_accountTried = true;
        const std::string& name = settings().account;
        if (m_accounts)
            for (const auto& account : m_accounts->allAccounts())
                if (account && account->name() == name) {
                    Connect(account->host(), account->user(), account->password());
                    return;
                }
        kpl::Console::WriteLine("monitor_main: no saved connection is named '" + name + "'");
        return;
    }
    if (pinValue() != 0) return;
    if (const kpl::kplIAccount* favorite = OnlyFavorite(m_accounts.get()))
        Connect(favorite->host(), favorite->user(), favorite->password());
}

// ---- the login screen and its loading bar

void monitor_main::place_login() {
    kplIGui3dTavLoginProController* s = m_login.get();
    if (!s || !s->item()) return;
    s->item()->set_size(WorldSize());
    s->item()->AlignToScreen(EMode::Center);
}

void monitor_main::place_login_loader() {
    kplIGui3dTavLoginLoaderProController* l = m_loginLoader.get();
    if (!l || !l->item()) return;
    l->item()->set_size(engine::Vector3(WorldSize().x, 0.6f * vnUtility::CalculateHeightRow(0), 0));
    l->item()->AlignToScreen(EMode::BottomLeft);
    SetZ(*l->item(), kLoginLoaderZ);
}

void monitor_main::make_login_loader() {
    m_loginLoader = vnFactory::CreateLoginLoader("_loginLoader");
    kplIGui3dTavLoginLoaderProController* loader = m_loginLoader.get();
    if (!loader || !loader->item()) return;
    place_login_loader();
    loader->item()->onScreenChangedCallback().Set([this](float, float) { place_login_loader(); });
    loader->item()->set_isActive(false);
    loader->item()->set_layer(System::mainGuiNoBlurLayerID());
}

void monitor_main::CreateLogin() {
    m_login = vnFactory::CreateTavLogin();
    kplIGui3dTavLoginProController* screen = m_login.get();
    if (!screen || !screen->item()) {
        kpl::Console::WriteLine("monitor_main: the login screen could not be made");
        return;
    }
    screen->set_appVersion(VERSION);
    place_login();
    screen->item()->onScreenChangedCallback() += [this](float, float) { place_login(); };
    make_login_loader();
    screen->onConnectLoginCallback().Set([this](kplIGui3dTavLoginProController*, const LoginDataModel* data) {
        if (data) Connect(data->host(), data->username(), data->password());
    });
    screen->onEnterInEditMode().Set([this](kplIGui3dTavLoginProController*, const LoginDataModel*) {
        if (DriverTav* d = driver()) d->Stop();
        if (kplIGui3dTavLoginLoaderProController* loader = m_loginLoader.get()) {
            if (loader->Slider()) loader->Slider()->SetValue(0);
            loader->setInfo("");
            Show(loader, false);
        }
    });
    screen->onEditSetting().Set([](kplIGui3dTavLoginProController*) {
        vnUtility::showGfxMessage("Restart the application to apply new settings",
                                  vnUtility::EMessaggeBoxLogType::Normal, std::nullopt, engine::TextAlignment::Center,
                                  false);
    });
    // (This build carries no demo connections, so there is nothing to store when the
    // list holds no editable connection.)
    if (settings().account.empty() || m_accountTried) connect_favorite_or_account(false);
    bind_driver_reports();
}

void monitor_main::bind_driver_reports() {
    DriverTav* d = driver();
    if (!d) return;
    d->onErrorCallback().Set(kpl::Bind(this, &monitor_main::onDriverError));
    d->onConnectedCallback().Set(kpl::Bind(this, &monitor_main::onDriverConnected));
    d->onReconnectCallback().Set(kpl::Bind(this, &monitor_main::onDriverReconnect));
    d->onDbReadyCallback().Set(kpl::Bind(this, &monitor_main::onDriverDbReady));
    d->onDonwloadingDbCallback().Set(kpl::Bind(this, &monitor_main::onDriverDownload));
}

// ---- connecting

void monitor_main::Connect(const std::string& host, const std::string& user, const std::string& password) {
    DriverTav* d = driver();
    if (!d) return;
    d->Stop();
    if (kplIGui3dTavLoginLoaderProController* loader = m_loginLoader.get()) {
        if (kplIGui3dSliderProController* slider = loader->Slider()) {
            slider->set_filledAreaColor(SkinColor(&kplIGui3dSkinPro::tavFeedbackColor));
            slider->SetValue(100);
        }
        loader->setInfo("Loading ...");
        Show(loader, true);
    }
    d->Start(host, kPort, user, password);
}

std::string monitor_main::SetErrorOrInfoString(EState eState, const std::string& address) {
    switch (eState) {
    case EState::Closed:
    case EState::Opened:
    case EState::StreamError: return "";
    case EState::CanNotReachTheHost: return "Can not reach the host : please check your internet connection";
    case EState::MaxClientsReached: return "Max clients reached";
    case EState::AuthenticationFailed: return "Authentication failed : please check credentials";
    case EState::ConnectionError:
        return address.empty() ? "Connection error : can not reach the server"
                               : "Connection error : can not reach the server " + address;
    default: return "General error : please restart the application";
    }
}

void monitor_main::OnError(EState eState) {
    DriverTav* d = driver();
    kplIGui3dTavLoginLoaderProController* loader = m_loginLoader.get();
    if (loader) {
        loader->setInfo(SetErrorOrInfoString(eState, d ? d->connectionAddress() : std::string()));
        if (!IsShown(loader)) {
            Show(loader, true);
            if (loader->Slider()) loader->Slider()->SetValue(1);
        }
    }
    start_error_flash();
    if (eState == EState::Opened) {
        stop_error_flash();
        Show(loader, false);
    }
}

engine::Routine monitor_main::co_DownloadSliderError() { return m_guards->co_DownloadSliderError(); }

void monitor_main::start_error_flash() { StartRoutine("co_DownloadSliderError", co_DownloadSliderError()); }

void monitor_main::stop_error_flash() { StopRoutine("co_DownloadSliderError"); }

void monitor_main::OnDownload(const DriverTav::IDownloadConfiguration& download) {
    kplIGui3dTavLoginLoaderProController* loader = m_loginLoader.get();
    if (loader) loader->setInfo("Loading ...");
    vnUtility::SetHomeState(EEditMode::Normal);
    if (!loader) return;
    const engine::Color selection = SkinColor(&kplIGui3dSkinPro::tavSelectionColor);
    kplIGui3dSliderProController* slider = loader->Slider();
    if (!IsShown(loader)) {
        Show(loader, true);
        if (slider) slider->set_filledAreaColor(selection);
    }
    if (!slider) return;
    if (slider->filledAreaColor() != selection) slider->set_filledAreaColor(selection);
    slider->SetValue(download.percentage());
}

void monitor_main::OnDbReady() {
    kplIGui3dTavLoginLoaderProController* loader = m_loginLoader.get();
    if (loader) loader->setInfo("Loading ...");
    if (IsShown(loader)) Show(loader, false);
    // The server's project changed and came again while a monitor is shown: the
    // monitoring goes on over the same connection and the same panel.
    if (m_popUp) return;
    DestroyWidget(m_login.get());
    m_login = nullptr;
    DriverTav* d = driver();
    BuildMonitorUI(d ? d->connectionAddress() : std::string());
}

// ---- the monitor

void monitor_main::place_pop_up() {
    kplIGui3dTavPopUpProController* p = m_popUp.get();
    if (!p || !p->item()) return;
    p->item()->set_size(WorldSize());
    p->item()->AlignToScreen(EMode::Center);
    SetZ(*p->item(), kPopUpZ);
}

void monitor_main::BuildMonitorUI(const std::string& connectionName) {
    DestroyMonitorUI();
    m_popUp = vnFactory::CreatePopUp();
    kplIGui3dTavPopUpProController* popUp = m_popUp.get();
    if (!popUp || !popUp->item()) {
        kpl::Console::WriteLine("monitor_main: the monitor pop-up could not be made");
        m_popUp = nullptr;
        return;
    }
    popUp->item()->set_name("_monitorPopUp");
    popUp->set_iconTexture(nullptr);
    popUp->set_iconColor(engine::Color32(0, 0, 0, 0));
    popUp->set_title(vnUtility::Translate("Monitor") + " " + connectionName);
    place_pop_up();
    popUp->item()->onScreenChangedCallback().Set([this](float, float) { place_pop_up(); });
    popUp->set_oneItem(true);
    popUp->set_closeOnClick(false);
    popUp->onClickBack() += [this](kplIGui3dTavPopUpProController*) { DestroyMonitorUI(); };

    m_monitor = vnFactory::CreateMonitor();
    kplIGui3dTavMonitorProController* panel = m_monitor.get();
    if (!panel || !panel->item()) {
        kpl::Console::WriteLine("monitor_main: the monitor panel could not be made");
        m_monitor = nullptr;
        return;
    }
    panel->item()->set_name("_monitor");
    panel->item()->set_size(WorldSize());
    panel->item()->AlignToScreen(EMode::Center);
    panel->onPause() += [this](kplIGui3dTavMonitorProController*) {
        if (DriverTav* d = driver()) d->Pause();
    };
    panel->onResume() += [this](kplIGui3dTavMonitorProController*) {
        if (DriverTav* d = driver()) d->Resume();
    };
    if (kplIGui3dListProController* list = popUp->list()) list->AddItem(panel, kpl::Value(), false);
    popUp->Update();
}

void monitor_main::DestroyMonitorUI() {
    kplIGui3dTavPopUpProController* popUp = m_popUp.get();
    if (!popUp) return;
    popUp->ClosePopUp(false);
    m_popUp = nullptr;
    m_monitor = nullptr;
    if (DriverTav* d = driver()) d->Stop();
    CreateLogin();
}

// ---- frames and lines

void monitor_main::HandleFrame(const kpl::Ruvo::IFrame& frame) {
    try {
        handle_frame(frame);
    } catch (const std::exception& e) {
        // a value that does not read as its type says: no line
        kpl::Console::WriteLine(std::string("monitor_main: a frame that does not read: ") + e.what());
    }
}

void monitor_main::handle_frame(const kpl::Ruvo::IFrame& frame) {
    DriverTav* d = driver();
    switch (frame.parameterID()) {
    case static_cast<std::uint32_t>(kpl::ETavCommand::CmdSystemReload):
        if (d) d->tav().QueryParametersUID();
        return;
    case static_cast<std::uint32_t>(kpl::ETavCommand::CmdQueryParametersUID): {
        const auto ids = frame.GetDataAsUInt32Array();
        if (!ids) {
            kpl::Console::WriteLine("monitor_main: a parameter list that does not read");
            return;
        }
        m_names.clear();
        if (!d) return;
        for (std::uint32_t id : *ids) {
            d->tav().QueryParameterConfiguration(id);
            d->tav().QueryParameterValue(id);
        }
        return;
    }
    case static_cast<std::uint32_t>(kpl::ETavCommand::CmdQueryParameterConfiguration):
        OnConfiguration(frame.GetAsString());
        return;
    default:
        if (auto line = print_frame(frame)) AddLine(*line);
        return;
    }
}

void monitor_main::OnConfiguration(const std::string& xml) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_string(xml.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed) {
        kpl::Console::WriteLine(fmt::format("monitor_main: a parameter configuration that is no XML: {} at {}",
                                            parsed.description(), parsed.offset));
        return;
    }
    const pugi::xml_node parameter = doc.first_child();
    if (!parameter) return;
    const pugi::xml_attribute idAttribute = parameter.attribute("id");
    if (!idAttribute) {
        kpl::Console::WriteLine("monitor_main: a parameter configuration without an \"id\"");
        return;
    }
    std::string name;
    pugi::xml_node nameElement;
    for (pugi::xml_node child = parameter.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && platform::EqualsAsciiIgnoreCase(child.name(), "name"))
            nameElement = child;
    if (nameElement) {
        const pugi::xml_node content = nameElement.first_child();
        if (!content) {
            kpl::Console::WriteLine("monitor_main: a parameter configuration with an empty \"name\"");
            return;
        }
        name = content.value();
    }
    const auto id = ParseId(idAttribute.value());
    if (!id) return;
    m_names[*id] = name;
    AddLine("[" + std::to_string(*id) + "][" + name + "]");
}

std::optional<std::string> monitor_main::print_frame(const kpl::Ruvo::IFrame& frame) const {
    const platform::Culture& culture = m_culture ? *m_culture : platform::DeviceCulture();
    std::string value;
    switch (frame.typeValue()) {
    case kpl::EValue::Bool: value = frame.GetAsBool() ? "True" : "False"; break;
    case kpl::EValue::Char: platform::AppendUtf8(value, frame.GetAsChar()); break;
    case kpl::EValue::UChar: value = std::to_string(frame.GetAsUChar()); break;
    case kpl::EValue::Short: value = std::to_string(frame.GetAsShort()); break;
    case kpl::EValue::UShort: value = std::to_string(frame.GetAsUShort()); break;
    case kpl::EValue::Int: value = std::to_string(frame.GetAsInt()); break;
    case kpl::EValue::UInt: value = std::to_string(frame.GetAsUInt()); break;
    case kpl::EValue::Long: value = std::to_string(frame.GetAsLong()); break;
    case kpl::EValue::ULong: value = std::to_string(frame.GetAsULong()); break;
    case kpl::EValue::Float: value = platform::FormatNumber(frame.GetAsFloat(), "G7", culture); break;
    case kpl::EValue::Double: value = platform::FormatNumber(frame.GetAsDouble(), "G15", culture); break;
    case kpl::EValue::CharString: value = frame.GetAsString(); break;
    case kpl::EValue::BinaryData: {
        const kpl::Value payload = frame.GetAsObject();
        if (const auto* bytes = std::get_if<kpl::Bytes>(&payload)) {
            value.reserve(bytes->size() * 5);
            for (std::uint8_t b : *bytes) value += fmt::format("0x{:02X} ", b);
        }
        break;
    }
    default: return std::nullopt;
    }
    const platform::DateTime now = m_now ? m_now() : platform::DateTime::Now();
    const auto name = m_names.find(frame.parameterID());
    std::string line = now.ToString("G", culture);
    line += '\t';
    line += ParameterColumn(frame.parameterID());
    line += '\t';
    if (name != m_names.end()) line += name->second;
    line += '\t';
    line += kpl::ToString(frame.scope());
    line += '\t';
    line += kpl::ToString(frame.typeValue());
    line += '\t';
    line += value;
    return line;
}

bool monitor_main::AddLine(const std::string& line) {
    kplIGui3dTavMonitorProController* panel = m_monitor.get();
    if (!panel || Utf16Units(line) > kMaxLineUnits) return false;
    panel->addLogToList(line, ELogType::Info);
    if (std::ostream* echo = settings().echo) *echo << line << std::endl;
    return true;
}

// ---- the driver's reports

void monitor_main::onDriverStart(DriverTav&) { kpl::Console::WriteLine("Start"); }

void monitor_main::onDriverStop(DriverTav&) { kpl::Console::WriteLine("Stop"); }

void monitor_main::onDriverFrame(DriverTav&, const kpl::Ruvo::IFrame& frame) { HandleFrame(frame); }

void monitor_main::onDriverError(DriverTav&, DriverTav::EType, DriverTav::EState eState, const DriverTav::Info&) {
    OnError(eState);
}

void monitor_main::onDriverConnected(DriverTav&, DriverTav::EState, const DriverTav::Info&) {}

void monitor_main::onDriverReconnect(DriverTav&) {}

void monitor_main::onDriverDbReady(DriverTav&, const std::string&, const std::string&) { OnDbReady(); }

void monitor_main::onDriverDownload(DriverTav&, const DriverTav::IDownloadConfiguration& download) {
    OnDownload(download);
}
