#pragma once
// The input of one frame: touches, mouse, keys and the characters typed, merged at
// the start of each frame from the events that the window (SDL2) or a scripted
// input file posted since the previous one. Positions are screen pixels with the
// origin at the bottom-left corner. Main thread only.
//
// Each touch, mouse button and key changes at most once per frame: a press and a
// release that arrive within one frame are reported in two frames (down, then up),
// so no tap or key press is lost.
//
// process-wide: the input state, because one window or input script feeds the frame's input.
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/input/KeyCode.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };
std::string ToString(TouchPhase p);

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition; // movement since the previous frame
    float deltaTime = 0;   // seconds between the last two changes of this touch
    int tapCount = 1;      // 2 for the second tap of a quick double tap, and so on
    TouchPhase phase = TouchPhase::Began;
};

struct InputEvent {
    enum class Kind {
        FingerDown,
        FingerMove,
        FingerUp,
        FingerCancel,
        MouseMove,
        MouseDown,
        MouseUp,
        Wheel,
        KeyDown,
        KeyUp,
        Text
    };
    Kind kind = Kind::MouseMove;
    int id = 0;          // finger id, mouse button (0 left, 1 right, 2 middle) or key code
    Vector2 position;    // pixels, origin bottom-left (fingers, mouse, and where the pointer is at a wheel turn)
    Vector2 wheel;       // wheel steps (x, y)
    std::string text;    // typed text (UTF-8)
    bool repeat = false; // a key held down repeating
};

class Input {
public:
    // -- feeding (window, scripted input, tests)
    static void Post(InputEvent e);
    // Applies the events posted since the last call; `now` is the frame's time in
    // seconds (it dates touches and taps).
    static void NewFrame(double now);
    // Forgets every event and every state (start-up, tests); the filter stays.
    static void Reset();
    // A filter that sees every posted event first: true takes the event, which the
    // app's input then never sees (a web page shown over part of the screen takes
    // the pointer inside its rectangle). None passes every event.
    using Filter = std::function<bool(const InputEvent& e)>;
    static void SetFilter(Filter filter);

    // -- touches
    static int touchCount();
    static Touch GetTouch(int index); // a default touch for an index out of range
    static const std::vector<Touch>& touches();
    // With multi-touch off only the first finger down is reported.
    static bool multiTouchEnabled();
    static void set_multiTouchEnabled(bool on);
    static bool touchSupported();
    static void set_touchSupported(bool on);

    // -- mouse
    static Vector3 mousePosition();
    static bool mousePresent();
    static void set_mousePresent(bool on);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mouseScrollDelta();

    // -- keys
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    // The characters typed in this frame, UTF-8; Backspace adds '\b'.
    static const std::string& inputString();

    // Most touches tracked at once; further fingers are ignored.
    static constexpr int kMaxTouches = 32;
    // A tap within this time and distance of the previous one counts as its repeat.
    static constexpr double kMultiTapSeconds = 0.5;
    static constexpr float kMultiTapPixels = 40.0f;
};

// The system clipboard; in-memory unless a window installs the system one.
class Clipboard {
public:
    static std::string text();
    static void set_text(const std::string& text);
    // Empty functions restore the in-memory clipboard.
    static void SetBackend(std::function<std::string()> get, std::function<void(const std::string&)> set);
};

} // namespace engine
