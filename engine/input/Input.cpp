/*
 * Queues raw input events and turns them, once a frame, into state that can be polled. Input::Post
 * passes an event through the filter into the pending queue; Input::NewFrame clears what lasted
 * one frame, replays the queue through Apply and copies the live touches to the list callers read.
 * An event that would change the same finger, button or key too soon stays queued, with the later
 * events of its entity behind it. The getters read the single State behind S(), which has no lock,
 * so feeding and reading belong on one thread.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <set>

namespace engine {

namespace {

constexpr int kButtons = 8;
constexpr int kKeys = static_cast<int>(KeyCode::Last);
constexpr std::size_t kMaxPending = 100000;

// lastChange is the frame time from which the next deltaTime is measured. A plain move leaves
// changed false, so a finger can move and lift within one frame.
struct TouchState {
    Touch touch;
    double lastChange = 0;
    bool changed = false; // phase changed this frame (began, ended, cancelled)
};

// live is the working set that Apply edits, with ended touches kept until the next NewFrame;
// reported is the copy callers see. held and keyHeld carry over between frames, while down, up,
// wheel and typed start empty in each.
struct State {
    std::deque<InputEvent> pending;
    std::vector<TouchState> live;
    std::vector<Touch> reported;
    bool multiTouch = true;
    bool touchSupported = false;
    bool mousePresent = true;
    double now = 0;
    bool haveFrame = false;
    // Far in the past, so the first tap is not taken for a repeat.
    double lastTapEnd = -1e9;
    Vector2 lastTapPos;
    int lastTapCount = 0;
    Vector3 mouse;
    std::array<bool, kButtons> held{}, down{}, up{};
    Vector2 wheel;
    std::array<bool, kKeys> keyHeld{}, keyDown{}, keyUp{};
    std::string typed;
    std::string clipboard;
    std::function<std::string()> clipGet;
    std::function<void(const std::string&)> clipSet;
};

State& S() {
    static State s;
    return s;
}

// Refuses 0 and kKeys itself; a code that passes is a valid index into the key arrays.
bool ValidKey(int k) { return k > 0 && k < kKeys; }
bool ValidButton(int b) { return b >= 0 && b < kButtons; }

// The result points into the live vector, so it holds only until a touch is added or erased.
TouchState* FindTouch(int id) {
    for (auto& t : S().live)
        if (t.touch.fingerId == id) return &t;
    return nullptr;
}

// Entity keys for the per-frame "changes once" rule.
long EntityOf(const InputEvent& e) {
    using K = InputEvent::Kind;
    // The offsets keep fingers and keys apart: finger 3 gives 1000003, key 8 gives 2000008. The
    // whole mouse is one entity, so a move posted after a waiting release waits too and cannot
    // overtake it. Text gives 0, which is never held back.
    switch (e.kind) {
    case K::FingerDown:
    case K::FingerMove:
    case K::FingerUp:
    case K::FingerCancel: return 1000000L + e.id;
    case K::MouseMove:
    case K::MouseDown:
    case K::MouseUp:
    case K::Wheel: return 1;
    case K::KeyDown:
    case K::KeyUp: return 2000000L + e.id;
    case K::Text: return 0;
    }
    return 0;
}

// Applies one event; false when it must wait for the next frame.
bool Apply(const InputEvent& e, std::set<long>& changedMouseButtons) {
    // Each path that returns false does so before altering any state, so the same event can be
    // replayed next frame. Ignored events return true, because false would keep them queued.
    State& s = S();
    using K = InputEvent::Kind;
    switch (e.kind) {
    case K::FingerDown: {
        TouchState* t = FindTouch(e.id);
        if (t) {
            // Also covers a finger that lifted in this frame and lands again: by the next frame
            // the ended touch is erased and the landing starts a new one.
            if (t->changed) return false;
            // a finger reported down twice: take it as moved there
            t->touch.deltaPosition = t->touch.deltaPosition + (e.position - t->touch.position);
            t->touch.position = e.position;
            if (t->touch.phase == TouchPhase::Stationary) t->touch.phase = TouchPhase::Moved;
            return true;
        }
        if (static_cast<int>(s.live.size()) >= Input::kMaxTouches) return true; // ignored
        if (!s.multiTouch) {
            bool active = std::any_of(s.live.begin(), s.live.end(), [](const TouchState& x) {
                return x.touch.phase != TouchPhase::Ended && x.touch.phase != TouchPhase::Canceled;
            });
            // The ignored finger gets no entry, so its later moves and its release find no touch
            // and are dropped as well.
            if (active) return true; // ignored
        }
        TouchState n;
        n.touch.fingerId = e.id;
        n.touch.position = e.position;
        n.touch.phase = TouchPhase::Began;
        n.touch.deltaTime = 0;
        // Time runs from the previous lift to this landing. After a single tap lifted at 10.0 s, a
        // landing at 10.3 s and 30 pixels away gets tapCount 2; one at 10.6 s gets 1.
        bool repeat = s.now - s.lastTapEnd <= Input::kMultiTapSeconds &&
                      (e.position - s.lastTapPos).magnitude() <= Input::kMultiTapPixels;
        n.touch.tapCount = repeat ? s.lastTapCount + 1 : 1;
        n.lastChange = s.now;
        n.changed = true;
        s.live.push_back(n);
        return true;
    }
    case K::FingerMove: {
        TouchState* t = FindTouch(e.id);
        if (!t) return true; // unknown finger: ignored
        if (t->touch.phase == TouchPhase::Ended || t->touch.phase == TouchPhase::Canceled) return false;
        t->touch.deltaPosition = t->touch.deltaPosition + (e.position - t->touch.position);
        t->touch.position = e.position;
        // A touch that began in this frame keeps the phase Began even if it moves, or callers
        // would miss the landing.
        if (t->touch.phase != TouchPhase::Began) {
            // Only the first move in a frame updates deltaTime; a second would measure from the
            // same s.now and give 0.
            if (t->touch.phase != TouchPhase::Moved) {
                t->touch.deltaTime = static_cast<float>(s.now - t->lastChange);
                t->lastChange = s.now;
            }
            t->touch.phase = TouchPhase::Moved;
        }
        return true;
    }
    case K::FingerUp:
    case K::FingerCancel: {
        TouchState* t = FindTouch(e.id);
        if (!t) return true;
        if (t->changed) return false;
        t->touch.deltaPosition = t->touch.deltaPosition + (e.position - t->touch.position);
        t->touch.position = e.position;
        t->touch.phase = e.kind == K::FingerUp ? TouchPhase::Ended : TouchPhase::Canceled;
        t->touch.deltaTime = static_cast<float>(s.now - t->lastChange);
        t->lastChange = s.now;
        t->changed = true;
        // A cancelled touch is not recorded, so it cannot be the first half of a double tap.
        if (e.kind == K::FingerUp) {
            s.lastTapEnd = s.now;
            s.lastTapPos = t->touch.position;
            s.lastTapCount = t->touch.tapCount;
        }
        return true;
    }
    case K::MouseMove: s.mouse = Vector3(e.position.x, e.position.y, 0); return true;
    case K::MouseDown:
    case K::MouseUp: {
        if (!ValidButton(e.id)) return true;
        // Tested before the position is stored, so a waiting press or release does not move the
        // pointer early.
        if (changedMouseButtons.count(e.id)) return false;
        s.mouse = Vector3(e.position.x, e.position.y, 0);
        bool isDown = e.kind == K::MouseDown;
        if (s.held[static_cast<std::size_t>(e.id)] == isDown) return true; // no change
        s.held[static_cast<std::size_t>(e.id)] = isDown;
        (isDown ? s.down : s.up)[static_cast<std::size_t>(e.id)] = true;
        changedMouseButtons.insert(e.id);
        return true;
    }
    case K::Wheel: s.wheel = s.wheel + e.wheel; return true;
    case K::KeyDown:
    case K::KeyUp: {
        if (!ValidKey(e.id)) return true;
        auto k = static_cast<std::size_t>(e.id);
        bool isDown = e.kind == K::KeyDown;
        bool backspace = isDown && static_cast<KeyCode>(e.id) == KeyCode::Backspace;
        // Handled before the once-per-frame test because nothing changes state here; a held
        // Backspace thus adds one '\b' for each repeat event, even several in a frame.
        if (s.keyHeld[k] == isDown) { // a repeat, or a release of a key not held
            if (backspace) s.typed += '\b';
            return true;
        }
        if (s.keyDown[k] || s.keyUp[k]) return false;
        s.keyHeld[k] = isDown;
        (isDown ? s.keyDown : s.keyUp)[k] = true;
        if (backspace) s.typed += '\b';
        return true;
    }
    case K::Text: s.typed += e.text; return true;
    }
    return true;
}

} // namespace

std::string ToString(TouchPhase p) {
    switch (p) {
    case TouchPhase::Began: return "Began";
    case TouchPhase::Moved: return "Moved";
    case TouchPhase::Stationary: return "Stationary";
    case TouchPhase::Ended: return "Ended";
    case TouchPhase::Canceled: return "Canceled";
    }
    return std::to_string(static_cast<int>(p));
}

namespace {
// Kept outside State, so Reset, which replaces the whole State, leaves the filter in place.
Input::Filter& filter() {
    static Input::Filter f;
    return f;
}
} // namespace

void Input::SetFilter(Filter f) { filter() = std::move(f); }

void Input::Post(InputEvent e) {
    // The filter runs at posting time, before the size limit, so it sees events that a full queue
    // then drops.
    if (const Filter& f = filter(); f && f(e)) return;
    State& s = S();
    if (s.pending.size() >= kMaxPending) return; // a flood is dropped, not stored
    s.pending.push_back(std::move(e));
}

void Input::NewFrame(double now) {
    State& s = S();
    s.now = now;
    // what the previous frame reported moves on
    s.live.erase(std::remove_if(s.live.begin(), s.live.end(),
                                [](const TouchState& t) {
                                    return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
                                }),
                 s.live.end());
    // Ended touches had to be erased first: this loop sets every phase to Stationary and would
    // turn them back into resting fingers.
    for (auto& t : s.live) {
        t.changed = false;
        t.touch.deltaPosition = Vector2::zero();
        t.touch.phase = TouchPhase::Stationary;
    }
    s.down.fill(false);
    s.up.fill(false);
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    s.wheel = Vector2::zero();
    s.typed.clear();

    std::deque<InputEvent> keep;
    // Once one event of an entity waits, its later ones must wait too, or a release could be
    // applied after the press that followed it. Other entities carry on.
    std::set<long> blocked;
    std::set<long> changedButtons;
    while (!s.pending.empty()) {
        InputEvent e = std::move(s.pending.front());
        s.pending.pop_front();
        long ent = EntityOf(e);
        if (ent != 0 && blocked.count(ent)) {
            keep.push_back(std::move(e));
            continue;
        }
        if (!Apply(e, changedButtons)) {
            blocked.insert(ent);
            keep.push_back(std::move(e));
        }
    }
    // The loop emptied pending, so it now holds just the waiting events, in order and ahead of
    // anything posted later. Down, up, down of one key in a single frame comes out over three
    // frames.
    s.pending.swap(keep);

    // Copied after all events are applied, so callers see one settled result per touch.
    s.reported.clear();
    for (auto& t : s.live) {
        s.reported.push_back(t.touch);
        if (!s.multiTouch) break;
    }
}

void Input::Reset() {
    State& s = S();
    // The clipboard functions and the touchSupported flag are carried across the reset; the
    // in-memory clipboard text is not, and multi-touch returns to on.
    auto get = std::move(s.clipGet);
    auto set = std::move(s.clipSet);
    bool touch = s.touchSupported;
    s = State{};
    s.clipGet = std::move(get);
    s.clipSet = std::move(set);
    s.touchSupported = touch;
}

int Input::touchCount() { return static_cast<int>(S().reported.size()); }
Touch Input::GetTouch(int index) {
    auto& r = S().reported;
    if (index < 0 || index >= static_cast<int>(r.size())) return Touch{};
    return r[static_cast<std::size_t>(index)];
}
// The reference stays valid, but its contents are replaced by NewFrame; copy what must outlast the
// frame.
const std::vector<Touch>& Input::touches() { return S().reported; }
bool Input::multiTouchEnabled() { return S().multiTouch; }
void Input::set_multiTouchEnabled(bool on) { S().multiTouch = on; }
bool Input::touchSupported() { return S().touchSupported; }
void Input::set_touchSupported(bool on) { S().touchSupported = on; }

Vector3 Input::mousePosition() { return S().mouse; }
bool Input::mousePresent() { return S().mousePresent; }
void Input::set_mousePresent(bool on) { S().mousePresent = on; }
bool Input::GetMouseButton(int b) { return ValidButton(b) && S().held[static_cast<std::size_t>(b)]; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && S().down[static_cast<std::size_t>(b)]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && S().up[static_cast<std::size_t>(b)]; }
Vector2 Input::mouseScrollDelta() { return S().wheel; }

bool Input::GetKey(KeyCode k) { return ValidKey(int(k)) && S().keyHeld[static_cast<std::size_t>(k)]; }
bool Input::GetKeyDown(KeyCode k) { return ValidKey(int(k)) && S().keyDown[static_cast<std::size_t>(k)]; }
bool Input::GetKeyUp(KeyCode k) { return ValidKey(int(k)) && S().keyUp[static_cast<std::size_t>(k)]; }
// Counts held mouse buttons as well as keys, but not touches.
bool Input::anyKey() {
    auto& s = S();
    return std::any_of(s.keyHeld.begin(), s.keyHeld.end(), [](bool b) { return b; }) ||
           std::any_of(s.held.begin(), s.held.end(), [](bool b) { return b; });
}
bool Input::anyKeyDown() {
    auto& s = S();
    return std::any_of(s.keyDown.begin(), s.keyDown.end(), [](bool b) { return b; }) ||
           std::any_of(s.down.begin(), s.down.end(), [](bool b) { return b; });
}
const std::string& Input::inputString() { return S().typed; }

std::string Clipboard::text() {
    auto& s = S();
    return s.clipGet ? s.clipGet() : s.clipboard;
}
void Clipboard::set_text(const std::string& text) {
    auto& s = S();
    if (s.clipSet)
        s.clipSet(text);
    else
        s.clipboard = text;
}
// Text and set_text each test their own function, so pass both or neither to keep reads and writes
// on the same clipboard.
void Clipboard::SetBackend(std::function<std::string()> get, std::function<void(const std::string&)> set) {
    auto& s = S();
    s.clipGet = std::move(get);
    s.clipSet = std::move(set);
}

} // namespace engine
