#pragma once
// A stand-in web view for the web page tests: it records the calls it gets and raises
// page messages on demand. engine::WebView::SetCreator installs it.
#include "engine/WebView.h"

#include <string>
#include <vector>

namespace web_test {

// A web view that records the calls it gets, as "name arguments".
class RecordingWebView final : public engine::WebView {
public:
    void AddPermissionTrustDomain(const std::string& d) override { calls.push_back("trust " + d); }
    void SetShowSpinnerWhileLoading(bool s) override { calls.push_back(std::string("spinner ") + (s ? "on" : "off")); }
    void SetBackgroundColor(const engine::Color& c) override { background = c; }
    void SetImmersiveModeEnabled(bool e) override { calls.push_back(std::string("immersive ") + (e ? "on" : "off")); }
    void Load(const std::string& url) override {
        calls.push_back("load " + url);
        if (loads) loads->push_back(url);
    }
    void Show(bool fade, engine::WebViewTransitionEdge edge, float duration) override {
        calls.push_back("show " + std::to_string(fade) + " " + ToString(edge) + " " + std::to_string(duration));
    }
    void Hide(bool fade, engine::WebViewTransitionEdge edge, float duration) override {
        calls.push_back("hide " + std::to_string(fade) + " " + ToString(edge) + " " + std::to_string(duration));
    }
    void Stop() override { calls.push_back("stop"); }
    void CleanCache() override { calls.push_back("clean"); }
    engine::Rect frame() const override { return m_frame; }
    void set_frame(const engine::Rect& f) override { m_frame = f; }
    void AddUrlScheme(const std::string& s) override { calls.push_back("add scheme " + s); }
    void RemoveUrlScheme(const std::string& s) override { calls.push_back("remove scheme " + s); }
    engine::WebViewPageFinishedEvent& onPageFinished() override { return m_finished; }
    engine::WebViewMessageEvent& onMessageReceived() override { return m_message; }
    const engine::WebViewShouldClose& shouldClose() const override { return m_shouldClose; }
    void set_shouldClose(engine::WebViewShouldClose a) override { m_shouldClose = std::move(a); }

    void Send(const std::string& scheme, const std::string& path) {
        engine::WebViewMessage m;
        m.scheme = scheme;
        m.path = path;
        m.rawMessage = scheme + "://" + path;
        m_message(this, m);
    }

    std::vector<std::string> calls;
    // Where the loaded addresses go as well (none: nowhere); it outlives the view.
    std::vector<std::string>* loads = nullptr;
    engine::Color background;

private:
    engine::Rect m_frame;
    engine::WebViewPageFinishedEvent m_finished;
    engine::WebViewMessageEvent m_message;
    engine::WebViewShouldClose m_shouldClose;
};

} // namespace web_test
