#include "tests/support/web/ScreenWebView.h"

#include "engine/WebView.h"
#include "tests/support/testing/XvfbDisplay.h"
#ifndef TAV_NO_WEB_ENGINE
#include "engine/web/OffscreenWebView.h"
#endif

#include <thread>

extern "C" const char* __ubsan_default_options() { return "suppressions=" TAV_WEB_UBSAN_SUPPRESSIONS; }
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libgtk-3.so\nleak:libgdk-3.so\nleak:libwebkit2gtk-4.1.so\nleak:libjavascriptcoregtk-4.1.so\n"
           "leak:libfontconfig.so\nleak:libglib-2.0.so\nleak:libgobject-2.0.so\nleak:libdbus-1.so\n";
}

namespace tavtest {

#ifdef TAV_NO_WEB_ENGINE

bool StartScreenWebView(std::string* why) {
    if (why) *why = "this build has no web engine";
    return false;
}
void StopScreenWebView() { engine::WebView::SetCreator({}); }
bool WaitForPage(engine::WebView*, const std::function<void()>&, std::chrono::seconds) { return false; }

#else

bool StartScreenWebView(std::string* why) {
    const XvfbDisplay& display = XvfbDisplay::Get();
    if (!display.ok()) {
        if (why) *why = "no X server for the web engine: " + display.why();
        return false;
    }
    std::string reason;
    if (!engine::OffscreenWebView::Install(&reason)) {
        if (why) *why = "no web engine: " + reason;
        return false;
    }
    // the engine starts once per process; a test before this one may have left the null view
    engine::WebView::SetCreator(
        [](engine::SceneObject& obj) -> engine::WebView* { return obj.AddComponent<engine::OffscreenWebView>(); });
    return true;
}

void StopScreenWebView() {
    engine::WebView::SetCreator({});
    engine::OffscreenWebView::Pump();
}

bool WaitForPage(engine::WebView* view, const std::function<void()>& frame, std::chrono::seconds bound) {
    auto* page = dynamic_cast<engine::OffscreenWebView*>(view);
    if (!page) return false;
    const auto end = std::chrono::steady_clock::now() + bound;
    const auto until = [&](const std::function<bool()>& done) {
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    };
    // a page is drawn while it loads: the shot waits for the whole of it
    if (!until([page] { return page->drawsPage() && !page->loading(); })) return false;
    // then until its picture settles: a still page takes no new pictures, so the shot waits
    // for a run of frames that brought none
    int last = page->pictures();
    int stillFrames = 0;
    return until([page, &last, &stillFrames] {
        const int now = page->pictures();
        stillFrames = now == last ? stillFrames + 1 : 0;
        last = now;
        return page->drawsPage() && stillFrames >= 30;
    });
}

#endif

} // namespace tavtest
