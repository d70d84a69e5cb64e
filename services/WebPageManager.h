#pragma once
// WebPageManager: the engine component that shows web pages over the app through the
// platform's web view (engine::WebView), one view at a time, created on demand as a
// component of the manager's own scene object.
//
// Load opens a page (counter + 1, the view's spinner off, its background colour and
// immersive mode, shown without fade over 0.4 s) and lowers the app's frame rate to 15;
// vnDestroy stops, clears, hides and destroys the view (counter - 1, onDestroyWebPage,
// frame rate 60); Hide sets the frame rate to 60 and, with a view, lowers the counter
// once more before vnDestroy, never below 0. webPageIsOnScreen is whether the counter
// is not 0.
//
// The view's page handlers (load complete, a should-close that always answers no, the
// page's messages) are subscribed once per view. A page's host is trusted for the
// view's permission requests only when it is on the allow-list (the deployment setting
// "trustedPermissionHosts" of kpl/settings/webpages, empty unless set), and a message
// from the page is passed on to onMessageFromWeb only when its scheme was registered
// with AddScheme. A page the view could not show (an HTTP status of 400 or more, a
// network error, no answer within the view's bound, its process ended or stopped
// responding, a file to download, no sandbox for it) is logged
// ("web page: not shown: " and the reason, which names the status or error and the host)
// and raised on onLoadFailed, once per load; loadFailure() keeps the reason until the
// next Load or vnDestroy, so the page's frame can show the app's own empty state with it.
// onScreenChange is raised on each screen change the toolkit reports
// while a view is open, so subscribers recompute the view's frame.
//
// Main thread only.
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Rect.h"
#include "engine/WebView.h"
#include "platform/Delegate.h"

#include <set>
#include <string>
#include <vector>

using webPageManagerEvent = kpl::Delegate<void()>;
using webPageManagerMessageEvent = kpl::Delegate<void(const engine::WebViewMessage& message)>;
using webPageManagerFailedEvent = kpl::Delegate<void(const std::string& reason)>;

class WebPageManager : public engine::Component {
public:
    static constexpr int kPageFrameRate = 15;
    static constexpr int kFrameRate = 60;
    static constexpr float kTransitionSeconds = 0.4f;
    static constexpr const char* kSettingsPath = "kpl/settings/webpages";

    struct Settings {
        // Hosts (any letter case) whose pages may ask for the device's permissions.
        std::vector<std::string> trustedPermissionHosts;
    };
    // The deployment's settings from the built-in resource (empty when it is missing).
    static Settings LoadSettings();

    const Settings& settings() const { return m_settings; }
    void set_settings(Settings settings) { m_settings = std::move(settings); }

    void Load(const std::string& url, const engine::Color& backgroundColor, bool immersiveMode);
    // Creates the view when there is none, then sets its frame (screen coordinates).
    void SetInsets(const engine::Rect& insets);
    // Whether the page's frame stands on a pop-up: the page is then drawn over the
    // pop-ups (under the drop-downs, the keyboard and the message boxes), else between
    // the main screen and the pop-ups. Creates the view when there is none; vnDestroy
    // gives the next page the main screen's place again.
    void set_onPopUp(bool onPopUp);
    bool onPopUp() const { return m_onPopUp; }
    void Hide();
    void vnDestroy();
    // Clears the view's cache when there is a view.
    void Clean();
    // Create the view when there is none, then add or remove a scheme the view hands to
    // the app instead of loading (a view's schemes go with it); errors are swallowed.
    void AddScheme(const std::string& scheme);
    void RemoveScheme(const std::string& scheme);

    webPageManagerMessageEvent& onMessageFromWeb() { return m_onMessageFromWeb; }
    // Creates the view when there is none and stores the subscriber.
    void set_onMessageFromWeb(webPageManagerMessageEvent subscriber);
    webPageManagerEvent& onDestroyWebPage() { return m_onDestroyWebPage; }
    void set_onDestroyWebPage(webPageManagerEvent d) { m_onDestroyWebPage = std::move(d); }
    webPageManagerFailedEvent& onLoadFailed() { return m_onLoadFailed; }
    // Why the current page is not shown (empty while it is, or none is loaded).
    const std::string& loadFailure() const { return m_loadFailure; }
    webPageManagerEvent& onUpdate() { return m_onUpdate; }
    void set_onUpdate(webPageManagerEvent d) { m_onUpdate = std::move(d); }
    webPageManagerEvent& onScreenChange() { return m_onScreenChange; }
    void set_onScreenChange(webPageManagerEvent d) { m_onScreenChange = std::move(d); }

    // Logs "actualActivePage " and the counter; true when the counter is not 0.
    bool webPageIsOnScreen() const;
    int actualActivePage() const { return m_actualActivePage; }
    // The current view, or none.
    engine::WebView* webPage() const { return m_webPage.get(); }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    engine::WebView* ensure_view();
    void on_load_complete(int statusCode, const std::string& url);
    void on_message(const engine::WebViewMessage& message);
    void on_load_failed(const std::string& reason);
    bool is_trusted_host(const std::string& host) const;

    engine::Handle<engine::WebView> m_webPage;
    webPageManagerEvent m_onDestroyWebPage;
    webPageManagerEvent m_onUpdate;
    webPageManagerEvent m_onScreenChange;
    webPageManagerMessageEvent m_onMessageFromWeb;
    webPageManagerFailedEvent m_onLoadFailed;
    std::string m_loadFailure;
    bool m_onPopUp = false;
    int m_actualActivePage = 0;
    Settings m_settings;
    // The current view's registered schemes, in lower case.
    std::set<std::string> m_schemes;
    kpl::ScopedConnection m_screenChanged;
};
