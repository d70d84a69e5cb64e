#include "services/vnNotificationManager.h"

#include "core/Console.h"
#include "core/kplJson.h"
#include "core/storage/kplAccounts.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/TextAsset.h"
#include "engine/Transform.h"
#include "platform/LogText.h"
#include "platform/StringCompare.h"
#include "scene/SceneGraphAll.h"
#include "services/HttpUrl.h"
#include "services/HttpWebRequest.h"
#include "services/IconModelScene.h"
#include "services/vnFactory.h"
#include "services/vnIMainController.h"
#include "services/vnScreen.h"
#include "services/vnThread.h"
#include "services/vnUtility.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplIGui3dNotificationViewerProController.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <iostream>
#include <mutex>

// The worker's queue: requests go out one after the other, in the order handed over,
// on one tracked background thread at a time. The queue outlives the manager while a
// request is still going; the manager's end cancels what is left.
struct vnNotificationManager::Outbox : std::enable_shared_from_this<Outbox> {
    std::mutex mutex;
    std::condition_variable idle;
    std::deque<std::function<void()>> jobs;
    bool running = false;
    std::shared_ptr<HttpCancellation> cancellation = std::make_shared<HttpCancellation>();

    void Post(std::function<void()> job) {
        bool start = false;
        {
            std::lock_guard lock(mutex);
            jobs.push_back(std::move(job));
            if (!running) running = start = true;
        }
        if (start) vnThread::RunInBackground([self = shared_from_this()] { self->Drain(); });
    }

    void Drain() {
        for (;;) {
            std::function<void()> job;
            {
                std::lock_guard lock(mutex);
                if (jobs.empty()) {
                    running = false;
                    idle.notify_all();
                    return;
                }
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            try {
                job();
            } catch (const std::exception& e) {
                kpl::Console::WriteLine(std::string("notificationManager: ") + e.what());
            }
        }
    }
};

namespace {

using SG = kpl::Ruvo::SceneGraph;

// Whether a secret is there and how long it is, never its text.
std::string Presence(const std::string& value) {
    return value.empty() ? "<none>" : "<set, " + std::to_string(value.size()) + " characters>";
}

// `text` with every occurrence of each secret replaced.
std::string Redacted(std::string text, std::initializer_list<const std::string*> secrets) {
    for (const std::string* secret : secrets) {
        if (!secret || secret->empty()) continue;
        for (std::size_t at = text.find(*secret); at != std::string::npos; at = text.find(*secret, at + 3))
            text.replace(at, secret->size(), "***");
    }
    return text;
}

std::string BodyText(const HttpWebResponse& response) {
    return std::string(response.body.begin(), response.body.end());
}

bool IsMobile(engine::EDevicePlatform p) {
    return p == engine::EDevicePlatform::Android || p == engine::EDevicePlatform::IPhone;
}

std::string PlatformText(engine::EDevicePlatform p) {
    switch (p) {
    case engine::EDevicePlatform::Android: return "android";
    case engine::EDevicePlatform::IPhone: return "ios";
    case engine::EDevicePlatform::WindowsStoreARM:
    case engine::EDevicePlatform::WindowsStoreX86:
    case engine::EDevicePlatform::WindowsStoreX64: return "wns";
    case engine::EDevicePlatform::Other: break;
    }
    return "unknown";
}

kplEGui3dSkinPro CurrentEdition() {
    kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
    return skin ? skin->eSkin() : kplEGui3dSkinPro::Unknown;
}

} // namespace

vnNotificationManager::Settings vnNotificationManager::LoadSettings() {
    Settings settings;
    auto* asset = engine::Resources::Load<engine::TextAsset>(kSettingsPath);
    if (!asset) return settings;
    auto root = kpl::kplJson::Parse(asset->text());
    if (!root) return settings;
    auto text = [&](const char* key, std::string& out) {
        if (const kpl::JsonValue* v = root->find(key))
            if (const std::string* s = v->asString()) out = *s;
    };
    text("registrationBaseAddress", settings.registrationBaseAddress);
    text("cloudApiBaseAddress", settings.cloudApiBaseAddress);
    text("cloudApiKey", settings.cloudApiKey);
    text("registrationCheckText", settings.registrationCheckText);
    if (const kpl::JsonValue* v = root->find("allowPlainHttp"))
        if (auto flag = v->TextForm()) settings.allowPlainHttp = platform::EqualsOrdinalIgnoreCase(*flag, "true");
    return settings;
}

vnNotificationManager::EditionTypes vnNotificationManager::Edition(kplEGui3dSkinPro edition) {
    switch (edition) {
    case kplEGui3dSkinPro::Tav: return {"_TAV", "tavremoteplusandroid", "tavremoteplusiosdev", "tavremoteplusios"};
    case kplEGui3dSkinPro::Pendra: return {"_Lumeno", "pendraandroid", "pendraiosdev", "pendraios"};
    case kplEGui3dSkinPro::Morlanda: return {"_uxMorlanda", "morlandaandroid", "morlandaiosdev", "morlandaios"};
    case kplEGui3dSkinPro::Nabrisk: return {"_Nabrisk", "nabriskandroid", "nabriskiosdev", "nabriskios"};
    case kplEGui3dSkinPro::KDA700: return {"_KDA700", "kda700android", "kda700iosdev", "kda700ios"};
    case kplEGui3dSkinPro::GoLARK: return {"_GOLARK", "golarkandroid", "golarkiosdev", "golarkios"};
    case kplEGui3dSkinPro::dunaLoft: return {"_DUNA_LOFT", "dunaloftandroid", "dunaloftiosdev", "dunaloftios"};
    case kplEGui3dSkinPro::TidalArc: return {"_TIDAL_ARC", "tidalarcandroid", "tidalarciosdev", "tidalarcios"};
    default: break;
    }
    return {"_TAV", "", "", ""};
}

vnNotificationManager::vnNotificationManager() : m_settings(LoadSettings()), m_outbox(std::make_shared<Outbox>()) {}

vnNotificationManager::~vnNotificationManager() { m_outbox->cancellation->Cancel(); }

bool vnNotificationManager::enableNotification() const {
    return m_notificationsManager ? m_notificationsManager->enabled() : false;
}

void vnNotificationManager::set_enableNotification(bool enabled) {
    if (m_notificationsManager) m_notificationsManager->set_enabled(enabled);
}

kplIGui3dNotificationViewerProController* vnNotificationManager::notificationViewer() const {
    return m_notificationViewer.get();
}

bool vnNotificationManager::WaitRequests(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(m_outbox->mutex);
    return m_outbox->idle.wait_for(lock, timeout, [&] { return !m_outbox->running && m_outbox->jobs.empty(); });
}

void vnNotificationManager::Init(vnIMainController* model) {
    try {
        m_model = model;
        m_notificationsManager = platform::NotificationService::Instance();
        if (m_notificationsManager) {
            m_onRegistration = m_notificationsManager->onRegistration().Connect(
                [this](const std::string& provider, const std::string& id) { SendRegistrationId(provider, id); });
            m_onClicked = m_notificationsManager->onNotificationClicked().Connect(
                [this](const platform::Notification& n) { OnNotificationClicked(n); });
            m_onReceived = m_notificationsManager->onNotificationsReceived().Connect(
                [this](const std::vector<platform::Notification>& list) { OnNotificationsReceived(list); });
            const bool started = m_notificationsManager->Initialize(true, 0, true);
            kpl::Console::WriteLine(started ? "True" : "False");
        }
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string(e.what()) + " ");
    }
    UpdateState();
}

std::optional<std::string> vnNotificationManager::service_base(const std::string& address, const char* what) const {
    std::string base = address;
    while (!base.empty() && base.back() == '/') base.pop_back();
    if (platform::StartsWithAsciiIgnoreCase(base, "http://")) {
        if (!m_settings.allowPlainHttp) {
            kpl::Console::WriteLine(std::string("notificationManager: the ") + what +
                                    " address is plain http, which the settings do not allow; nothing is sent");
            return std::nullopt;
        }
        kpl::Console::WriteLine(std::string("notificationManager: warning: the ") + what +
                                " is reached unencrypted (plain http)");
    } else if (!platform::StartsWithAsciiIgnoreCase(base, "https://")) {
        kpl::Console::WriteLine(std::string("notificationManager: no https address of the ") + what +
                                " is set; nothing is sent");
        return std::nullopt;
    }
    return base;
}

void vnNotificationManager::send_get(std::string url, std::string logged) {
    auto parsed = HttpUrl::Parse(url);
    if (!parsed) {
        kpl::Console::WriteLine("notificationManager: the address " + logged + " does not read; nothing is sent");
        return;
    }
    m_outbox->Post([request = std::move(*parsed), logged = std::move(logged), cancel = m_outbox->cancellation] {
        HttpWebRequest get(request);
        get.set_cancellation(cancel);
        try {
            get.GetResponse();
        } catch (const std::exception& e) {
            kpl::Console::WriteLine("notificationManager: " + logged + ": " + e.what());
        }
    });
}

std::string vnNotificationManager::user_document(const std::vector<std::pair<std::string, std::string>>& users,
                                                 bool withDeviceId) const {
    if (users.empty()) return "{}";
    kpl::JsonWriter w;
    w.BeginObject().Key("data").BeginObject().Key("user").BeginArray();
    for (const auto& [name, uid] : users) {
        w.BeginObject().Member("username", name).Member("uid", uid);
        if (withDeviceId) w.Member("device_id", m_registrationId);
        w.EndObject();
    }
    w.EndArray().EndObject().EndObject();
    return w.Take();
}

void vnNotificationManager::UpdateState() {
    const engine::EDevicePlatform platform = engine::Device::platform();
    const bool supported = engine::Device::isMobilePlatform() || IsMobile(platform) ||
                           platform == engine::EDevicePlatform::WindowsStoreX86 ||
                           platform == engine::EDevicePlatform::WindowsStoreX64;
    if (!enableNotification() || !supported) return;
    try {
        kpl::Console::WriteLine("UpdateState");
        kpl::kplAccounts accounts;
        accounts.LoadStorage();
        kpl::Console::WriteLine("UpdateState 1");
        const auto all = accounts.allAccounts();
        kpl::Console::WriteLine("UpdateState accounts: " + std::to_string(all.size()));
        std::vector<std::pair<std::string, std::string>> users;
        for (const auto& account : all) {
            if (!account) continue;
            kpl::Console::WriteLine("UpdateState account: " + platform::BoundLogText(account->name()) + " " +
                                    platform::EscapeLogText(account->license()));
            if (account->license().empty()) {
                std::cout << "UpdateState: LICENSE ID IS EMPTY !!" << std::endl;
                continue;
            }
            const std::string notification = account->notification();
            if (platform::EqualsOrdinalIgnoreCase(notification, "false")) {
                std::cout << "UpdateState: acc.notification is: [" << notification << "] " << std::endl;
                continue;
            }
            users.emplace_back(account->user(), account->license());
        }
        const std::string document = user_document(users, true);
        kpl::Console::WriteLine("UpdateState JSON --> " + user_document(users, false));

        const EditionTypes edition = Edition(CurrentEdition());
        const std::string deviceId = engine::Device::uniqueIdentifier();
        const std::string check = vnUtility::SHA1HashStringForUTF8String(deviceId + m_settings.registrationCheckText);
        if (auto base = service_base(m_settings.registrationBaseAddress, "registration service")) {
            const std::string path = *base + "/services/clientrequest.php";
            send_get(path + "?par1=" + HttpUrl::PercentEncode(deviceId) + "&par2=" + HttpUrl::PercentEncode(document) +
                         "&par3=" + HttpUrl::PercentEncode(PlatformText(platform)) +
                         "&par4=" + HttpUrl::PercentEncode(edition.suffix) + "&par5=" + HttpUrl::PercentEncode(check),
                     path);
        }

        if (platform == engine::EDevicePlatform::Android) {
            if (*edition.androidType) UpdateEndpoint(m_registrationId, edition.androidType);
        } else if (platform == engine::EDevicePlatform::IPhone) {
            if (*edition.iosDevelopmentType) UpdateEndpoint(m_registrationId, edition.iosDevelopmentType);
            if (*edition.iosType) UpdateEndpoint(m_registrationId, edition.iosType);
        }
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e.what());
    }
}

void vnNotificationManager::UpdateEndpoint(const std::string& deviceToken, const std::string& applicationType) {
    engine::Log::Info("UpdateEndpoint --> deviceToken :" + Presence(deviceToken) + " || applicationType --> " +
                      applicationType);
    if (deviceToken.empty()) {
        engine::Log::Info("UpdateEndpoint --> DEVICE TOKEN IS NULL");
        return;
    }
    if (m_settings.cloudApiKey.empty()) {
        engine::Log::Info("UpdateEndpoint --> no cloud API key is set; the token is not registered");
        return;
    }
    const auto base = service_base(m_settings.cloudApiBaseAddress, "cloud API");
    if (!base) return;
    auto tokenUrl = HttpUrl::Parse(*base + "/api/token");
    auto registerUrl = HttpUrl::Parse(*base + "/api/PushNotification");
    if (!tokenUrl || !registerUrl) {
        engine::Log::Info("UpdateEndpoint --> the cloud API address does not read");
        return;
    }
    m_outbox->Post([tokenUrl = std::move(*tokenUrl), registerUrl = std::move(*registerUrl), deviceToken,
                    applicationType, key = m_settings.cloudApiKey, cancel = m_outbox->cancellation] {
        std::string accessToken;
        try {
            HttpWebRequest tokenRequest(tokenUrl);
            tokenRequest.AddHeader("Authorization", "Bearer " + key);
            tokenRequest.set_cancellation(cancel);
            const HttpWebResponse response = tokenRequest.GetResponse();
            engine::Log::Info("PUSH NOTIFICATION TOKEN RESPONSE --> " + std::to_string(response.statusCode));
            if (response.statusCode < 200 || response.statusCode >= 300) return;
            const std::string text = BodyText(response);
            if (text.empty()) return;
            auto root = kpl::kplJson::Parse(text);
            if (!root) return;
            const kpl::JsonValue* token = root->find("token");
            if (!token) return;
            accessToken = token->TextForm().value_or("");
            if (accessToken.empty()) return;
        } catch (const std::exception& e) {
            engine::Log::Info(std::string("UpdateEndpoint --> ") + Redacted(e.what(), {&key, &deviceToken}));
            return;
        }

        kpl::JsonWriter body;
        body.BeginObject().Member("deviceToken", deviceToken).Member("applicationType", applicationType).EndObject();
        const std::string shown = "{\"deviceToken\":" + Presence(deviceToken) +
                                  ",\"applicationType\":" + kpl::JsonWriter::Quote(applicationType) + "}";
        engine::Log::Info(shown);
        engine::Log::Info("CONTENT OF NOTIFICATION IS  --> " + shown);
        try {
            HttpWebRequest post(registerUrl);
            post.set_Method("POST");
            post.set_ContentType("application/json; charset=utf-8");
            post.AddHeader("Authorization", "Bearer " + accessToken);
            const std::string& text = body.str();
            post.set_Body(platform::Bytes(text.begin(), text.end()));
            post.set_cancellation(cancel);
            const HttpWebResponse response = post.GetResponse();
            engine::Log::Info("PUSH NOTIFICATION UPDATE ENDPOINT RESPONSE --> " +
                              Redacted(BodyText(response), {&deviceToken, &accessToken, &key}));
        } catch (const std::exception& e) {
            engine::Log::Info(std::string("PUSH NOTIFICATION UPDATE ENDPOINT RESPONSE --> ") +
                              Redacted(e.what(), {&deviceToken, &accessToken, &key}));
        }
    });
}

void vnNotificationManager::send_info(std::optional<Connection> connection) {
    kpl::Console::WriteLine("SendInfo");
    if (!connection) {
        // The session is going: forget it, so nothing reads it once it is destroyed.
        m_tavConnection.reset();
        kpl::Console::WriteLine("SendInfo: no connection");
        return;
    }
    if (!enableNotification()) return;
    kpl::Console::WriteLine("SendInfo enabled");
    try {
        m_tavConnection = std::move(connection);
        m_serverIP = m_tavConnection->currentAddress();
        m_serverPort = kServerPort;
        m_md5Project = m_tavConnection->serverDbMd5();
        m_username = m_tavConnection->userName();
        m_serverSeriesID = m_tavConnection->serverSerial();
        if (auto base = service_base(m_settings.registrationBaseAddress, "registration service")) {
            const std::string path = *base + "/services/updaterequest.php";
            kpl::Console::WriteLine("REQUEST --> " + path);
            send_get(path + "?par1=" + HttpUrl::PercentEncode(m_md5Project) + "&par2=" +
                         HttpUrl::PercentEncode(m_username) + "&par3=" + HttpUrl::PercentEncode(m_registrationId) +
                         "&par4=" + HttpUrl::PercentEncode(m_serverSeriesID),
                     path);
        }
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e.what());
    }
    kpl::Console::WriteLine("SendInfo Done !!!");
}

void vnNotificationManager::SendRegistrationId(const std::string& providerName, const std::string& registrationId) {
    if (!enableNotification()) return;
    m_registrationId = registrationId;
    if (m_tavConnection) send_info(m_tavConnection);
    kpl::Console::WriteLine("ID: " + Presence(registrationId) + " ProviderName: " + providerName);
    UpdateState();
}

void vnNotificationManager::OnNotificationClicked(const platform::Notification& n) {
    if (!enableNotification()) return;
    try {
        kpl::Console::WriteLine("Clicked --> " + std::to_string(n.id) + " " + platform::EscapeLogText(n.text) + " " +
                                platform::EscapeLogText(n.title) + " " + std::to_string(n.badgeNumber));
        m_notificationsManager->SetBadgeNumber(0);
        m_notificationsManager->CancelAllNotifications();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("[notificationManager][Error on notification clicked][") + e.what() + "]");
    }
}

void vnNotificationManager::layout_viewer() {
    kplIGui3dNotificationViewerProController* viewer = m_notificationViewer.get();
    kplIGui3dItem* item = viewer ? viewer->item() : nullptr;
    if (!item) return;
    item->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
    item->AlignToScreen(vnScreen::AlignmentMode());
    if (engine::Transform* t = item->transform()) {
        engine::Vector3 p = t->localPosition();
        p.z = -99;
        t->set_localPosition(p);
    }
}

void vnNotificationManager::OnNotificationsReceived(const std::vector<platform::Notification>& notifications) {
    if (!enableNotification() || !m_notificationsManager) return;
    try {
        if (!m_notificationViewer) {
            m_notificationViewer = vnFactory::CreateNotificationViewerRef("_notificationViewer");
            kplIGui3dNotificationViewerProController* viewer = m_notificationViewer.get();
            if (!viewer || !viewer->item()) {
                kpl::Console::WriteLine("[notificationManager][Error on notification received][no viewer]");
                return;
            }
            layout_viewer();
            m_onViewerScreenChanged =
                viewer->item()->onScreenChangedCallback().Connect([this](float, float) { layout_viewer(); });
            m_onViewerRead =
                viewer->onReadNotification().Connect([this](kplIGui3dNotificationViewerProController*, bool) {
                    if (m_notificationsManager) m_notificationsManager->SetBadgeNumber(0);
                });
            viewer->Update();
        }
        kplIGui3dNotificationViewerProController* viewer = m_notificationViewer.get();
        if (!viewer) return;
        kpl::Console::WriteLine("Received n_" + std::to_string(notifications.size()) + " notifications");
        for (const platform::Notification& n : notifications) {
            kpl::Console::WriteLine("Received --> " + std::to_string(n.id) + " " + platform::EscapeLogText(n.text) +
                                    " " + platform::EscapeLogText(n.title) + " " + std::to_string(n.badgeNumber) + " " +
                                    platform::EscapeLogText(n.notificationProfile));
            std::string reference, users;
            if (n.userData) {
                for (const auto& entry : *n.userData) kpl::Console::WriteLine("Key : " + entry.first);
                for (const auto& entry : *n.userData) kpl::Console::WriteLine("Values : " + entry.second);
                if (auto it = n.userData->find("reference_component"); it != n.userData->end()) reference = it->second;
                if (auto it = n.userData->find("users"); it != n.userData->end()) users = it->second;
            }
            bool matches = false;
            if (!users.empty() && m_tavConnection) {
                if (auto list = kpl::kplJson::ParseAsArray(users)) {
                    const std::string connected = m_tavConnection->userName();
                    for (const kpl::JsonValue& element : *list) {
                        // An element that is no text names nobody.
                        const std::string* name = element.asString();
                        if (name && *name == connected) {
                            matches = true;
                            break;
                        }
                    }
                }
            }
            IconModel icon = IconModel::NotificationDefaultIcon();
            SG::Scene* scene = matches ? m_tavConnection->scene() : nullptr;
            kpl::Stage::ResourcesManager* resources = m_model ? m_model->resources() : nullptr;
            if (scene && resources && !reference.empty()) {
                SG::Base* node = scene->GetComponentByReference(reference);
                if (node && !node->icons.empty()) {
                    icon = IconModelScene::NormalLookRecord(*node, resources);
                    const SG::Icon& first = node->icons.front();
                    if (first.enableColors)
                        icon.set_IconTextureColor(engine::Color32(first.color.r, first.color.g, first.color.b, 255));
                }
            }
            viewer->AddNotificationItem(n.title, n.text, &icon);
        }
        viewer->Update();
        if (kplIGui3dItem* item = viewer->item())
            item->onScreenChangedCallback()(static_cast<float>(engine::Screen::width()),
                                            static_cast<float>(engine::Screen::height()));
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("[notificationManager][Error on notification received][") + e.what() + "]");
    }
}

void vnNotificationManager::TestLocalNotification() {
    if (!enableNotification()) return;
    m_notificationsManager->PostLocalNotification("TEST", "LOCAL NOTIFICATIONS TEST", 1);
}
