// The entry point of the web view module (engine/WebViewModule.h loads it).
#include "engine/web/OffscreenWebView.h"

#include <string>

extern "C" __attribute__((visibility("default"))) bool tav_web_view_install(std::string* reason) {
    return engine::OffscreenWebView::Install(reason);
}
