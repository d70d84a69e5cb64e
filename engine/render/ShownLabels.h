#pragma once
// The labels a frame shows and the size each is drawn at on the screen. With the
// environment variable TAV_SHOWN_LABELS set (a test run that checks the labels of its
// screenshots), every screenshot FILE.png gets FILE.png.labels beside it: one line per shown
// label, "EM<tab>OBJECT<tab>TEXT", EM its font size in screen pixels, OBJECT the label's
// object name and TEXT its text (a backslash, a tab and a line break written \\, \t and \n).
#include <functional>
#include <string>

namespace engine {

class Camera;
class TextMesh;

namespace ShownLabels {

// Calls `shown(text, camera, em)` for every label drawn on the screen (by an enabled
// orthographic camera of the screen, on the camera's view, not clear) with the first such
// camera and the label's font size there (the height its glyphs are drawn at), in pixels.
void ForEach(const std::function<void(const TextMesh& text, const Camera& camera, float em)>& shown);

// With TAV_SHOWN_LABELS set, writes the shown labels beside the screenshot `png`
// (`png` + ".labels"); false when that file cannot be written.
bool WriteBeside(const std::string& png);

} // namespace ShownLabels
} // namespace engine
