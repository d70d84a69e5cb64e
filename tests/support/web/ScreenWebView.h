#pragma once
// The web view of a screen test: StartScreenWebView starts the program's X server (Xvfb,
// tests/support/testing/XvfbDisplay.h) and the web engine once, and makes every web view
// made after it the engine's (engine::OffscreenWebView); false, with the reason, where
// either is missing (the test is then skipped). StopScreenWebView returns the program to
// the null view, so its other tests (and the whole program's run) see the build without a
// web view they expect. WaitForPage steps frames until the page is drawn and has loaded,
// and a picture of it taken after it had loaded is the one shown, so the shot has the
// whole page.
//
// Linking this also gives the program the sanitizers' defaults the web engine needs: what
// the toolkit and the engine allocate once per process and keep is no leak, and the
// engine's shared pointers released through the program's standard library are no bad
// casts.
#include <chrono>
#include <functional>
#include <string>

namespace engine {
class WebView;
}

namespace tavtest {

bool StartScreenWebView(std::string* why);
void StopScreenWebView();

// Calls `frame` (one step of the world, drawn) until `view`'s page is drawn and loaded,
// then until two more pictures of it have been taken; false after `bound`.
bool WaitForPage(engine::WebView* view, const std::function<void()>& frame,
                 std::chrono::seconds bound = std::chrono::seconds(180));

} // namespace tavtest
