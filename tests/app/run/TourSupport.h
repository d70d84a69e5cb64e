#pragma once
// The scripted tours of the demo users: an input script built step by step, each step a
// number of frames after the one before it (the script's own numbers count from the last
// wait, so the builder keeps the count), and the screen sizes the tours run on.
#include <string>
#include <vector>

namespace tour {

// A screen of the tour, "WxH".
struct Screen {
    std::string name;
    int width = 0, height = 0;
    bool upright() const { return height > width; }
};

inline const Screen kUpright{"1080x1920", 1080, 1920};
inline const Screen kLandscape{"1280x720", 1280, 720};

// Builds an input script. Every step but a wait runs `settle` frames after the step before
// it (a tap's release, an opening pop-up's animation); a wait holds until its object is
// active (or gone) and the count starts again from the frame it ended in.
class Script {
public:
    explicit Script(int settle = 40) : m_settle(settle) {}

    Script& Wait(const std::string& name) { return Line(0, "wait " + name, true); }
    Script& WaitGone(const std::string& name) { return Line(0, "wait gone " + name, true); }
    // until the object stands where it stood a frame before (a list that has stopped)
    Script& WaitStill(const std::string& name) { return Line(0, "wait still " + name, true); }
    // until a shown text reads `text` exactly
    Script& WaitText(const std::string& text) { return Line(0, "wait text " + text, true); }
    Script& Click(const std::string& name, int after = -1) { return Step(after, "click on " + name); }
    Script& ClickAt(int x, int y, int after = -1) {
        return Step(after, "click " + std::to_string(x) + " " + std::to_string(y));
    }
    Script& Press(const std::string& name, int after = -1) { return Step(after, "press on " + name); }
    Script& Release(const std::string& name, int after = -1) { return Step(after, "release on " + name); }
    Script& Screenshot(const std::string& file, int after = -1) { return Step(after, "screenshot " + file); }
    Script& Quit(int after = -1) { return Step(after, "quit"); }
    // Any other step of the input script, `after` frames after the one before it.
    Script& Raw(int after, const std::string& step) { return Step(after, step); }
    // A mouse drag from (x, y0) to (x, y1) in `moves` moves, one a frame, released `hold`
    // frames after the last one (a quick drag flings a list on, a held one stops it there).
    Script& Drag(int x, int y0, int y1, int moves = 6, int hold = 1) {
        Step(-1, "mouse move " + Point(x, y0));
        Step(1, "mouse down 0 " + Point(x, y0));
        for (int i = 1; i <= moves; ++i) Step(1, "mouse move " + Point(x, y0 + (y1 - y0) * i / moves));
        return Step(hold, "mouse up 0 " + Point(x, y1));
    }

    const std::string& text() const { return m_text; }

private:
    static std::string Point(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
    Script& Step(int after, const std::string& what) { return Line(after < 0 ? m_settle : after, what, false); }
    Script& Line(int after, const std::string& what, bool wait) {
        m_frame = wait ? 0 : m_frame + after;
        m_text += std::to_string(wait ? 0 : m_frame) + " " + what + "\n";
        return *this;
    }

    int m_settle;
    long m_frame = 0;
    std::string m_text;
};

} // namespace tour
