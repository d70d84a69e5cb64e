#pragma once
// web_page_main: the root script of the kiosk build, which shows one web page full screen
// in the web view instead of the automation interface and loads it again every minute.
// Its start-up applies the same edition settings, custom app data and preferences as the
// app (settings database, display scale, text direction, effects, frame rate, screen
// sleep, orientation) and starts the GUI system, so that the look and the device settings
// match the other builds; then it hands the page to the root object's WebPageManager.
//
// Of the custom app data ("<user data folder>/dravio/autologin.json", refused unless it is
// the user's own and writable by the user only) only the "settings" section is taken: the
// kiosk never logs in, so the file's login data is not read into it.
//
// An empty `url` (the default) loads nothing and says so once in the log. In a build
// without a web view the page is the null view: start-up, the reload routine, pausing and
// resuming all run the same, and the screen, which nothing covers, says in its middle that
// web pages cannot be shown on this device. With a web view, a page that cannot be shown
// (its status or error and host, as the web page manager reports it) leaves the screen
// to the same notice, saying so with the reason. Main thread only.
//
// process-wide: the settings read from the command line, because the process runs one entry scene.
#include "engine/Component.h"
#include "engine/Routine.h"
#include "platform/Delegate.h"
#include "services/customAppSettings.h"
#include "toolkit/core/kplEGui3dSkinPro.h"

#include <cstdint>
#include <memory>
#include <string>

class WebPageManager;
class kplGui3dItem;
class kplGui3dMeshText;

class web_page_main : public engine::Component {
public:
    static constexpr float kReloadSeconds = 60.0f;
    static constexpr const char* kReloadRoutine = "co_Reload";

    // The scene's settings: the page's address, and whether it is loaded again every
    // minute. A new kiosk starts with those Configure gave (none: no address, reloading on).
    struct Settings {
        std::string url;
        bool doReload = true;
    };
    static void Configure(Settings settings);

    web_page_main();
    ~web_page_main() override;

    const std::string& url() const { return m_url; }
    void set_url(std::string url) { m_url = std::move(url); }
    bool do_reload() const { return m_doReload; }
    void set_do_reload(bool v) { m_doReload = v; }

    // The "settings" section of the custom app data (every field empty without one).
    static customAppSettings LoadCustomAppData();

    // ---- read by the tests
    const customAppSettings& appSettings() const { return m_appSettings; }
    WebPageManager* webPage() const { return m_webPage; }
    kplEGui3dSkinPro edition() const { return m_edition; }
    std::int32_t FX() const { return m_FX; }
    bool isArabic() const { return m_isArabic; }
    int frameRate() const { return m_frameRate; }
    // The line the screen shows without a web view, or once the page could not be shown
    // (with the reason); none while the page shows.
    kplGui3dMeshText* notice() const { return m_notice.get(); }

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override;
    void OnPauseChanged(bool paused) override;

private:
    void creation_step();
    // Loads the page; false when there is no page component or no address.
    bool load_page();
    void show_notice(const std::string& text);
    void place_notice();
    engine::Routine co_Reload();

    std::string m_url;
    bool m_doReload = true;
    customAppSettings m_appSettings;
    kplEGui3dSkinPro m_edition = kplEGui3dSkinPro::Unknown;
    bool m_forceInput = false;
    std::int32_t m_FX = 0;
    bool m_isArabic = false;
    int m_frameRate = 60;
    WebPageManager* m_webPage = nullptr;
    bool m_toldNoUrl = false;
    kpl::ScopedConnection m_loadFailed;
    // The line about the missing web view, or about the page that could not be shown
    // (none while a page is shown).
    std::unique_ptr<kplGui3dItem> m_noticeItem;
    std::unique_ptr<kplGui3dMeshText> m_notice;
};
