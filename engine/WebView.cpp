#include "engine/WebView.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"

#include <mutex>

namespace engine {
namespace {
std::mutex g_mutex;
WebView::Creator g_creator;
} // namespace

std::string ToString(WebViewTransitionEdge edge) {
    switch (edge) {
    case WebViewTransitionEdge::None: return "None";
    case WebViewTransitionEdge::Top: return "Top";
    case WebViewTransitionEdge::Left: return "Left";
    case WebViewTransitionEdge::Bottom: return "Bottom";
    case WebViewTransitionEdge::Right: return "Right";
    }
    return std::to_string(static_cast<int>(edge));
}

WebView* WebView::AddTo(SceneObject& obj) {
    Creator creator;
    {
        std::lock_guard lock(g_mutex);
        creator = g_creator;
    }
    if (creator) return creator(obj);
    return obj.AddComponent<NullWebView>();
}

void WebView::SetCreator(Creator creator) {
    std::lock_guard lock(g_mutex);
    g_creator = std::move(creator);
}

bool WebView::Available() {
    std::lock_guard lock(g_mutex);
    return static_cast<bool>(g_creator);
}

void NullWebView::Load(const std::string&) { Log::Info("web view: web pages are not shown on this platform"); }

} // namespace engine
