#pragma once
// kpl_gui_demo: the toolkit demo scene (tav --scene kpl_gui_demo), the toolkit's test
// harness. Its set-up boots the settings database and the GUI system (desktop input,
// Tav edition, effects on, GUI only), arms the idle watch (5 seconds: "System in in
// idle " and the idle time) and builds its start page: an editable, draggable text
// field with a resize handle on its bottom-right corner. At the start it runs the LAN
// discovery of servers and logs one found server a frame; it stops the discovery and
// the GUI system when it goes.
//
// Each page operation builds one demonstration of a toolkit widget and returns its
// controller; Pages() is the table of them by name. With pages configured (--page NAME,
// in order) the set-up builds those in place of the text field, and attaches the
// resize handle only to a text field among them. A name the table does not know is
// logged ("Unknown page " and the names) and the scene builds nothing; a headless run
// then ends at once. The set-up is guarded as one block: a failure (a widget that
// cannot be made, say) is logged and the rest of it is skipped, while the discovery
// still runs.
//
// The widgets live until the scene ends; the scene keeps no list of them. The state a
// page's handlers need after it has returned is a small record the handlers share.
// Main thread only; the discovery's threads only fill its queue.
//
// process-wide: the settings read from the command line, because the process runs one entry scene.
#include "engine/Component.h"
#include "platform/Delegate.h"
#include "protocol/TavSearch.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class IMyItemController;
class kplIAnimationClip;
class kplIGui3dBaseController;
class kplIGui3dButtonMatrixProController;
class kplIGui3dButtonProController;
class kplIGui3dCameraSnapshotProController;
class kplIGui3dColorProController;
class kplIGui3dDaysProController;
class kplIGui3dDropDownProController;
class kplIGui3dEventProController;
class kplIGui3dEventSummaryProController;
class kplIGui3dImageProController;
class kplIGui3dLineBorderProController;
class kplIGui3dListProController;
class kplIGui3dLoaderProController;
class kplIGui3dLoginProController;
class kplIGui3dMessageBoxProController;
class kplIGui3dNumericPadProController;
class kplIGui3dResizeProController;
class kplIGui3dScrollBarProController;
class kplIGui3dSliderProController;
class kplIGui3dTabProController;
class kplIGui3dTextProController;
class kplIGui3dTimerProController;
class kplIGui3dTitleBarProController;
class kplIGui3dWindowProController;
class kplIGui3dYearCalendarProController;
class kplIGui3dYearTimerCalendarProController;
class kplGui3dMeshText;

class kpl_gui_demo final : public engine::Component {
public:
    static constexpr int kFrameRate = 60;
    static constexpr float kIdleSeconds = 5;
    static constexpr const char* kPlaceholder = "put your content here...";

    // One page: its name and the operation that builds it.
    struct Page {
        std::string name;
        std::function<kplIGui3dBaseController*(kpl_gui_demo&)> build;
    };

    struct Settings {
        // The pages the set-up builds, in order; none: the start page (the text field).
        std::vector<std::string> pages;
        // Where the discovery asks (the network's broadcast address unless told).
        kpl::Ruvo::TavSearch::Settings discovery;
        // Pages offered beside those of Pages(), for this configuration only (tests).
        std::vector<Page> extraPages;
        // The MJPEG stream of the video page's test camera
        // (http://[user:password@]host[:port]/path?query); none: the page starts no
        // stream. It may carry a password: never logged, and read by tav from a file
        // only its owner may read (ReadTestCameraFile).
        std::string testCameraUrl;
    };
    // Takes effect for the next scene made.
    static void Configure(Settings settings);
    static const Settings& settings();

    static const std::vector<Page>& Pages();
    // The names of the pages, one a line.
    static std::string PageList();

    // The page operations.
    kplIGui3dTextProController* create_text(bool password);
    kplIGui3dTabProController* create_tab();
    kplIGui3dLineBorderProController* create_line_border();
    kplIGui3dScrollBarProController* create_scroll_bar();
    kplIGui3dDropDownProController* create_drop_down();
    kplIGui3dMessageBoxProController* create_message_box();
    kplIGui3dResizeProController* create_resize();
    kplIGui3dListProController* create_list();
    kplIGui3dImageProController* create_image();
    kplIGui3dSliderProController* create_slider();
    kplIGui3dColorProController* create_color();
    kplIGui3dLoginProController* create_login();
    kplIGui3dBaseController* create_popup();
    // Buttons, panels and calendars. The loader page sets the target frame rate of the
    // whole run (15, then 35, 15, 60 ... by its button).
    kplIGui3dButtonProController* create_button();
    kplIGui3dButtonMatrixProController* create_button_matrix();
    kplIGui3dLoaderProController* create_loader();
    kplIGui3dTitleBarProController* create_title_bar();
    kplIGui3dWindowProController* create_window();
    kplIGui3dYearCalendarProController* create_year_calendar();
    kplIGui3dNumericPadProController* create_numeric_pad();
    kplIGui3dDaysProController* create_days();
    // Timers and events: the event editor, the summary line that opens one, and the
    // weekly timer panel and the year timer calendar over an in-memory collection of
    // week timers, whose every change is logged as its JSON text. Today's date comes
    // from the default clock.
    kplIGui3dEventProController* create_event();
    kplIGui3dEventSummaryProController* create_event_summary();
    kplIGui3dTimerProController* create_timer();
    kplIGui3dYearTimerCalendarProController* create_year_timer_calendar();
    kplIGui3dBaseController* create_canvas();
    kplIGui3dBaseController* create_vn();
    kplIGui3dBaseController* create_bargraph();
    kplIGui3dBaseController* create_blur_background();
    kplIGui3dBaseController* create_video_streaming();
    kplIGui3dBaseController* create_drag_demo();
    // The clip removes itself (its component) when it ends: hold it no longer than its
    // end callback.
    kplIAnimationClip* animation_demo();
    IMyItemController* create_myitem();
    kplIGui3dBaseController* create_chart();
    kplIGui3dBaseController* create_stencil_chart();
    kplIGui3dCameraSnapshotProController* create_camerasnapshot();

    // The test camera's URL from a file of one line (surrounding white space dropped):
    // a regular file that neither group nor others may read or change (chmod 600), since
    // the URL may carry a password. False with the reason (without the URL) in `error`.
    static bool ReadTestCameraFile(const std::string& path, std::string& url, std::string& error);

    // The controller of the first page the set-up built (the text field of the start
    // page); none before, or when it built nothing.
    kplIGui3dBaseController* oBase() const { return m_oBase; }
    // The controllers of the pages the set-up built, in order.
    const std::vector<kplIGui3dBaseController*>& built() const { return m_built; }
    // The resize handle the set-up attached to a text field, or none.
    kplIGui3dResizeProController* handle() const { return m_handle; }
    // A configured page name the table does not know (the first), or "".
    const std::string& unknownPage() const { return m_unknownPage; }
    // The set-up ended on a failure (logged).
    bool setUpFailed() const { return m_setUpFailed; }

    kpl_gui_demo();
    ~kpl_gui_demo() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void set_up();
    static const Page* FindPage(const std::string& name);

    kplIGui3dBaseController* m_oBase = nullptr;
    kplIGui3dResizeProController* m_handle = nullptr;
    std::vector<kplIGui3dBaseController*> m_built;
    std::string m_unknownPage;
    bool m_setUpFailed = false;
    bool m_booted = false;
    bool m_discovering = false;
    kpl::ScopedConnection m_idle;
    // the canvas page's axis labels
    std::vector<std::unique_ptr<kplGui3dMeshText>> m_canvasLabels;
};
