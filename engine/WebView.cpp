/*
 * Turns a page's message address into a WebViewMessage and hands out web views through one
 * installed creator. SetCreator, Available and AddTo share that creator under a mutex, and AddTo
 * falls back to NullWebView while none is set. ParseMessage keeps no state and can run without any
 * view.
 */
#include "engine/WebView.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "platform/StringCompare.h"

#include <algorithm>
#include <cctype>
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
    // A value outside the enum, such as a cast 7, comes out as its number, "7".
    return std::to_string(static_cast<int>(edge));
}

WebView* WebView::AddTo(SceneObject& obj) {
    // The creator is copied under the lock and called after it is released, because std::mutex is
    // not recursive: a creator that itself calls Available or SetCreator would otherwise block on
    // it.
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

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// %XX sequences decoded; a broken one stays as it is.
std::string PercentDecode(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so "%4" at the end is copied as plain characters.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int hi = HexValue(text[i + 1]), lo = HexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace

WebViewMessage WebView::ParseMessage(const std::string& raw) {
    WebViewMessage message;
    message.rawMessage = raw;
    const std::size_t colon = raw.find(':');
    if (colon == std::string::npos) {
        message.path = raw;
        return message;
    }
    message.scheme = platform::ToLowerAscii(raw.substr(0, colon));
    std::string rest = raw.substr(colon + 1);
    if (rest.rfind("//", 0) == 0) rest.erase(0, 2);
    // The fragment goes before the query is looked for, so a '?' behind a '#' starts no arguments.
    if (const std::size_t hash = rest.find('#'); hash != std::string::npos) rest.erase(hash);
    const std::size_t question = rest.find('?');
    message.path = PercentDecode(rest.substr(0, question));
    if (!message.path.empty() && message.path.back() == '/') message.path.pop_back();
    if (question == std::string::npos) return message;
    const std::string query = rest.substr(question + 1);
    std::size_t start = 0;
    while (start <= query.size()) {
        std::size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        const std::string pair = query.substr(start, end - start);
        if (!pair.empty()) {
            const std::size_t eq = pair.find('=');
            // Decoding follows the split, so an encoded '&' or '=' stays inside its key or value.
            // A repeated key keeps its last value.
            const std::string key = PercentDecode(pair.substr(0, eq));
            message.args[key] = eq == std::string::npos ? std::string() : PercentDecode(pair.substr(eq + 1));
        }
        start = end + 1;
    }
    return message;
}

void NullWebView::Load(const std::string&) { Log::Info("web view: web pages are not shown on this platform"); }

} // namespace engine
