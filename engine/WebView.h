#pragma once
// engine::WebView: a web page shown over the app's screen, as a component of a scene
// object. The operations are those a page host needs: domains trusted for permission
// requests, the loading spinner, background colour and immersive mode, loading a URL,
// showing and hiding with a transition, stopping, clearing the cache, the frame in
// screen coordinates and URL schemes that are handed to the app instead of loaded.
// Events: a page finished loading (view, status code, URL), the page asks to close
// (the answer decides), a message from the page (view, message), a page could not be
// shown (view, the reason: an HTTP status and host, a network error, not loaded within
// the view's bound, the page's process ended or stopped responding, a file to download,
// or no sandbox for the page), raised once per load.
//
// The frame is in screen pixels from the top-left corner (x, y, width, height).
//
// Without a backend AddTo adds a NullWebView, which accepts every call, logs once per
// Load that pages are not shown on this platform and raises no event. A backend
// (engine/web/OffscreenWebView) or a test installs its own creator with SetCreator.
//
// process-wide: the creator, because the platform has one kind of web view.
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Rect.h"
#include "platform/Delegate.h"

#include <functional>
#include <map>
#include <string>

namespace engine {

class SceneObject;
class WebView;

// A message the page sent to the app through a registered scheme
// ("scheme://path?key=value&...").
struct WebViewMessage {
    std::string rawMessage;
    std::string scheme;
    std::string path;
    std::map<std::string, std::string> args;
};

enum class WebViewTransitionEdge { None = 0, Top = 1, Left = 2, Bottom = 3, Right = 4 };
std::string ToString(WebViewTransitionEdge edge);

using WebViewPageFinishedEvent = kpl::Delegate<void(WebView* view, int statusCode, const std::string& url)>;
using WebViewMessageEvent = kpl::Delegate<void(WebView* view, const WebViewMessage& message)>;
using WebViewLoadFailedEvent = kpl::Delegate<void(WebView* view, const std::string& reason)>;
// Asked when the page or the platform's back action would close the view: true closes.
using WebViewShouldClose = std::function<bool(WebView* view)>;

class WebView : public Component {
public:
    using Creator = std::function<WebView*(SceneObject& obj)>;

    // Adds a web view to the object with the installed creator (a NullWebView when none
    // is installed).
    static WebView* AddTo(SceneObject& obj);
    // Installs the creator of web views (none returns to NullWebView).
    static void SetCreator(Creator creator);
    // Whether web pages can be shown: a creator is installed.
    static bool Available();

    virtual void AddPermissionTrustDomain(const std::string& domain) = 0;
    virtual void SetShowSpinnerWhileLoading(bool show) = 0;
    virtual void SetBackgroundColor(const Color& color) = 0;
    virtual void SetImmersiveModeEnabled(bool enabled) = 0;
    virtual void Load(const std::string& url) = 0;
    virtual void Show(bool fade, WebViewTransitionEdge edge, float duration) = 0;
    virtual void Hide(bool fade, WebViewTransitionEdge edge, float duration) = 0;
    virtual void Stop() = 0;
    virtual void CleanCache() = 0;
    virtual Rect frame() const = 0;
    virtual void set_frame(const Rect& frame) = 0;
    virtual void AddUrlScheme(const std::string& scheme) = 0;
    virtual void RemoveUrlScheme(const std::string& scheme) = 0;

    virtual WebViewPageFinishedEvent& onPageFinished() = 0;
    virtual WebViewMessageEvent& onMessageReceived() = 0;
    virtual const WebViewShouldClose& shouldClose() const = 0;
    virtual void set_shouldClose(WebViewShouldClose answer) = 0;

    WebViewLoadFailedEvent& onLoadFailed() { return m_onLoadFailed; }

    // The camera depth the page is drawn at: by default between the main screen and the
    // pop-ups; a page whose frame stands on a pop-up is drawn over it. A view that draws
    // no page keeps the value only.
    static constexpr float kDefaultDepth = 1.5f;
    float depth() const { return m_depth; }
    virtual void set_depth(float depth) { m_depth = depth; }

    // Splits a message address ("scheme://path?key=value&..."): the scheme in lower
    // case, the path, and the arguments percent-decoded ('+' stays as it is).
    static WebViewMessage ParseMessage(const std::string& raw);

private:
    WebViewLoadFailedEvent m_onLoadFailed;
    float m_depth = kDefaultDepth;
};

// The web view of a build without one.
class NullWebView final : public WebView {
public:
    void AddPermissionTrustDomain(const std::string&) override {}
    void SetShowSpinnerWhileLoading(bool) override {}
    void SetBackgroundColor(const Color&) override {}
    void SetImmersiveModeEnabled(bool) override {}
    void Load(const std::string& url) override;
    void Show(bool, WebViewTransitionEdge, float) override {}
    void Hide(bool, WebViewTransitionEdge, float) override {}
    void Stop() override {}
    void CleanCache() override {}
    Rect frame() const override { return m_frame; }
    void set_frame(const Rect& frame) override { m_frame = frame; }
    void AddUrlScheme(const std::string&) override {}
    void RemoveUrlScheme(const std::string&) override {}

    WebViewPageFinishedEvent& onPageFinished() override { return m_onPageFinished; }
    WebViewMessageEvent& onMessageReceived() override { return m_onMessageReceived; }
    const WebViewShouldClose& shouldClose() const override { return m_shouldClose; }
    void set_shouldClose(WebViewShouldClose answer) override { m_shouldClose = std::move(answer); }

private:
    Rect m_frame;
    WebViewPageFinishedEvent m_onPageFinished;
    WebViewMessageEvent m_onMessageReceived;
    WebViewShouldClose m_shouldClose;
};

} // namespace engine
