#include "services/WebPageManager.h"

#include "core/Console.h"
#include "core/kplJson.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/TextAsset.h"
#include "engine/render/Camera.h"
#include "platform/StringCompare.h"
#include "services/HttpUrl.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplSystem.h"

#include <algorithm>
#include <cctype>
#include <exception>

WebPageManager::Settings WebPageManager::LoadSettings() {
    Settings settings;
    auto* asset = engine::Resources::Load<engine::TextAsset>(kSettingsPath);
    if (!asset) return settings;
    auto root = kpl::kplJson::Parse(asset->text());
    if (!root) return settings;
    if (const kpl::JsonValue* v = root->find("trustedPermissionHosts"))
        if (auto list = v->asArray())
            for (const kpl::JsonValue& host : *list)
                if (const std::string* s = host.asString(); s && !s->empty())
                    settings.trustedPermissionHosts.push_back(*s);
    return settings;
}

void WebPageManager::OnCreate() {
    m_settings = LoadSettings();
    m_screenChanged = kpl::Stage::kplSystem::onScreenChangedCallback().Connect([this] {
        if (m_webPage && m_onScreenChange) m_onScreenChange();
    });
}

void WebPageManager::OnUpdate() {
    if (m_onUpdate) m_onUpdate();
}

void WebPageManager::OnDestroy() {
    m_screenChanged.Disconnect();
    if (engine::WebView* view = m_webPage.get()) {
        view->onPageFinished().Clear();
        view->onMessageReceived().Clear();
        view->onLoadFailed().Clear();
        view->set_shouldClose({});
    }
}

engine::WebView* WebPageManager::ensure_view() {
    if (engine::WebView* view = m_webPage.get()) return view;
    engine::SceneObject* obj = sceneObject();
    if (!obj) return nullptr;
    engine::WebView* view = engine::WebView::AddTo(*obj);
    if (!view) return nullptr;
    m_webPage = view;
    // Once per view: the view goes with its handlers.
    view->onPageFinished() +=
        [this](engine::WebView*, int statusCode, const std::string& url) { on_load_complete(statusCode, url); };
    view->set_shouldClose([](engine::WebView*) { return false; });
    view->onMessageReceived() +=
        [this](engine::WebView*, const engine::WebViewMessage& message) { on_message(message); };
    view->onLoadFailed() += [this](engine::WebView*, const std::string& reason) { on_load_failed(reason); };
    return view;
}

bool WebPageManager::is_trusted_host(const std::string& host) const {
    return std::any_of(m_settings.trustedPermissionHosts.begin(), m_settings.trustedPermissionHosts.end(),
                       [&](const std::string& trusted) { return platform::EqualsOrdinalIgnoreCase(trusted, host); });
}

void WebPageManager::Load(const std::string& url, const engine::Color& backgroundColor, bool immersiveMode) {
    ++m_actualActivePage;
    engine::WebView* view = ensure_view();
    if (!view) return;
    if (auto parsed = HttpUrl::Parse(url); parsed && !parsed->host().empty() && is_trusted_host(parsed->host()))
        view->AddPermissionTrustDomain(parsed->host());
    m_loadFailure.clear();
    view->SetShowSpinnerWhileLoading(false);
    view->SetBackgroundColor(backgroundColor);
    view->SetImmersiveModeEnabled(immersiveMode);
    view->Load(url);
    view->Show(false, engine::WebViewTransitionEdge::None, kTransitionSeconds);
    kpl::Stage::kplSystem::set_frameRate(kPageFrameRate);
}

void WebPageManager::SetInsets(const engine::Rect& insets) {
    if (engine::WebView* view = ensure_view()) view->set_frame(insets);
}

void WebPageManager::set_onPopUp(bool onPopUp) {
    m_onPopUp = onPopUp;
    engine::WebView* view = ensure_view();
    if (!view) return;
    // half-way between the pop-ups' camera and the next one in front of it
    const engine::Camera* popUps = kpl::Stage::Gui::System::fields().m_popupCamera.get();
    view->set_depth(onPopUp ? (popUps ? popUps->depth() : 2.0f) + 0.5f : engine::WebView::kDefaultDepth);
}

void WebPageManager::vnDestroy() {
    engine::WebView* view = m_webPage.get();
    if (!view) return;
    m_onScreenChange.Clear();
    m_schemes.clear(); // they were the view's
    view->Stop();
    view->CleanCache();
    view->Hide(false, engine::WebViewTransitionEdge::None, kTransitionSeconds);
    view->onPageFinished().Clear();
    view->onMessageReceived().Clear();
    view->onLoadFailed().Clear();
    m_loadFailure.clear();
    m_onPopUp = false;
    m_webPage.reset();
    engine::Destroy(view);
    --m_actualActivePage;
    if (m_onDestroyWebPage) m_onDestroyWebPage();
    kpl::Stage::kplSystem::set_frameRate(kFrameRate);
}

void WebPageManager::Hide() {
    kpl::Stage::kplSystem::set_frameRate(kFrameRate);
    if (m_webPage) {
        --m_actualActivePage;
        vnDestroy();
    }
    if (m_actualActivePage < 0) m_actualActivePage = 0;
}

void WebPageManager::Clean() {
    if (engine::WebView* view = m_webPage.get()) view->CleanCache();
}

void WebPageManager::AddScheme(const std::string& scheme) {
    try {
        if (engine::WebView* view = ensure_view()) {
            view->AddUrlScheme(scheme);
            m_schemes.insert(platform::ToLowerAscii(scheme));
        }
    } catch (const std::exception&) {}
}

void WebPageManager::RemoveScheme(const std::string& scheme) {
    try {
        if (engine::WebView* view = ensure_view()) view->RemoveUrlScheme(scheme);
        m_schemes.erase(platform::ToLowerAscii(scheme));
    } catch (const std::exception&) {}
}

void WebPageManager::set_onMessageFromWeb(webPageManagerMessageEvent subscriber) {
    ensure_view();
    m_onMessageFromWeb = std::move(subscriber);
}

bool WebPageManager::webPageIsOnScreen() const {
    kpl::Console::WriteLine("actualActivePage " + std::to_string(m_actualActivePage));
    return m_actualActivePage != 0;
}

void WebPageManager::on_load_complete(int statusCode, const std::string& url) {
    // An address's user information never reaches the log.
    std::string shown = url;
    if (auto parsed = HttpUrl::Parse(url)) shown = parsed->wire();
    kpl::Console::WriteLine("On Load Complete --> " + std::to_string(statusCode) + " " + shown);
}

void WebPageManager::on_message(const engine::WebViewMessage& message) {
    if (!m_schemes.count(platform::ToLowerAscii(message.scheme))) {
        kpl::Console::WriteLine("web page: a message of the unregistered scheme \"" + message.scheme +
                                "\" is not passed on");
        return;
    }
    if (m_onMessageFromWeb) m_onMessageFromWeb(message);
}

void WebPageManager::on_load_failed(const std::string& reason) {
    m_loadFailure = reason.empty() ? std::string("the page did not load") : reason;
    kpl::Console::WriteLine("web page: not shown: " + m_loadFailure);
    if (m_onLoadFailed) m_onLoadFailed(m_loadFailure);
}
