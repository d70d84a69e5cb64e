#pragma once
// dynamicWebPageMVController: a DynamicWebPage node (a list of addresses) on a plain row.
// At construction it loads the first address into the app's web view (white background,
// immersive mode, drawn in the row's place and following it each frame) and starts the
// page probe (vnWebLoader) on the list. The probe's worker puts the first answering
// address (or the empty text when none answers) into a lock-guarded queue; each frame of
// the web page manager takes the oldest entry on the main thread and loads a non-empty
// address the same way (an empty one changes nothing). A node without addresses cannot be
// built (std::out_of_range).
//
// In a build without a web view the row's notice says that web pages cannot be shown on
// this device (in icon style under the page's name, in the box). With one, a page that
// cannot be shown puts "The page cannot be shown" and the reason the web page manager
// reports (status or error, host) in the same notice, until the probe loads a page again.
//
// No edit mode, no options, no value, no feedback bar; hidden and disabled with the node.
// Destroy (also run by a scene reload) stops the probe, leaves the manager's events and
// closes the shared web view.
#include "controllers/features/vnDisplayMVController.h"
#include "engine/Handle.h"
#include "engine/Rect.h"

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

class WebPageManager;
class kplIGui3dTavRowProController;
class vnWebLoader;
namespace platform {
class IClock;
}

class dynamicWebPageMVController final : public vnDisplayMVController {
public:
    // The queue the probe's worker fills and the main thread empties.
    struct PageQueue {
        std::mutex mutex;
        std::deque<std::string> pages;
        void Enqueue(std::string page);
        std::optional<std::string> Dequeue();
    };

    dynamicWebPageMVController(Node* node, kpl::Ruvo::ITavClientController* tav, kplIGui3dTavRowProController* baseGfx,
                               vnISceneController* sceneController);
    ~dynamicWebPageMVController() override;

    kpl::Ruvo::SceneGraph::DynamicWebPage* DynamicNode() const;
    // The running probe (none once destroyed).
    vnWebLoader* web() const { return m_web.get(); }
    // The row (none once destroyed).
    kplIGui3dTavRowProController* row() const { return m_row; }
    const std::shared_ptr<PageQueue>& webPageQueue() const { return m_webPageQueue; }

    // The manager's frame event: one queued address handled.
    void onUpdate();
    // The manager's screen change: the web view's frame set again to the page's area.
    void CalculateInsets();
    // Where the page is drawn, in screen pixels from the top-left corner: the row's value
    // place (its right half, clear of the name, a margin in from its edges) in row style, the whole box a
    // margin in in icon style, cut to the list the row scrolls in and to the screen. Empty
    // while the row is not shown or its notice says why the page is not.
    engine::Rect PageArea() const;

    // The clock the probes of new controllers run on (none: the process clock); tests.
    static void set_probeClock(platform::IClock* clock);

private:
    void apply_behaviour(const Node& sender) override;
    void on_destroy() override;
    void show_failure(const std::string& reason);
    void place_page(WebPageManager& manager, const engine::Rect& area);

    kplIGui3dTavRowProController* m_row = nullptr;
    std::unique_ptr<vnWebLoader> m_web;
    engine::Handle<WebPageManager> m_webManager;
    std::shared_ptr<PageQueue> m_webPageQueue;
    kpl::ScopedConnection m_reloadConnection;
    kpl::ScopedConnection m_updateConnection;
    kpl::ScopedConnection m_insetsConnection;
    kpl::ScopedConnection m_failedConnection;
    bool m_failed = false;     // the row's notice says why the page is not shown
    engine::Rect m_area;       // the page's area last given to the web view
    bool m_pageHidden = false; // hidden for want of an area on the screen
};
