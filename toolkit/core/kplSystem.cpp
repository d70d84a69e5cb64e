/*
 * Screen, input mode and text editing state live in one process-wide State, which the static
 * methods read and the registered component advances each frame. OnUpdate first raises at most one
 * screen change event, then follows the text edit in progress, taking its text from the on-screen
 * keyboard or from typed keys. An edit exists as long as keyboardClient is set:
 * OpenTouchScreenKeyboard sets it, report sends it the text, and Done, Cancel or
 * CloseTouchScreenKeyboard drop it. On touch screens the main camera moves when the keyboard opens
 * and returns when the edit ends, which needs a live component to run the routines.
 */
#include "toolkit/core/kplSystem.h"

#include "engine/Device.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "platform/Utf8.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplAnimatorEase.h"

#include <cmath>

namespace kpl::Stage {

namespace {

// Both routines write the position of the same camera, so each start stops the two by these names
// first; otherwise they would pull against each other.
constexpr const char* kAlignRoutine = "CameraAlign";
constexpr const char* kResetRoutine = "CameraReset";

struct State {
    kplSystem::PtrOnScreenChanged onScreenChanged;
    kplSystem::PtrOnTouchScreenKeyboard keyboardClient;
    engine::Handle<kplSystem> self;
    bool isScreenChanged = false;
    bool isTouch = false;
    // Zero matches no real screen size, so the first update after start or ResetStatic reports a
    // change and listeners get their initial layout.
    float lastH = 0, lastW = 0;
    engine::EScreenOrientation screenOrientation = engine::EScreenOrientation::Unknown;
    int frameRate = 60;
    bool forceDesktopInput = false;
    std::shared_ptr<engine::TouchScreenKeyboard> keyboard;
    std::string keyboardInput;
    kplSystem::EditedFieldTopHook fieldTop;
};

State& S() {
    static State s;
    return s;
}

// While one of these keys is down OnUpdate ignores the typed text, so a Tab does not end up in the
// field.
bool ArrowOrTabHeld() {
    using engine::Input;
    using engine::KeyCode;
    return Input::GetKey(KeyCode::UpArrow) || Input::GetKey(KeyCode::DownArrow) || Input::GetKey(KeyCode::RightArrow) ||
           Input::GetKey(KeyCode::LeftArrow) || Input::GetKey(KeyCode::Tab);
}

} // namespace

// Counts code points, not bytes, so a multi-byte character goes as a whole: "aé" is three bytes
// and becomes "a". Empty text stays empty, which also keeps n - 1 from wrapping around.
std::string RemoveLastCodePoint(const std::string& text) {
    const std::size_t n = platform::CountCodePoints(text);
    if (n == 0) return {};
    return std::string(platform::CutCodePoints(text, n - 1));
}

// Trims backspaces at both ends only: "\bab\b" gives "ab", and a string of nothing but backspaces
// gives an empty one.
std::string TypedCharactersWithoutBackspace(const std::string& typed) {
    std::size_t b = 0, e = typed.size();
    while (b < e && typed[b] == '\b') ++b;
    while (e > b && typed[e - 1] == '\b') --e;
    return typed.substr(b, e - b);
}

kplSystem::kplSystem() = default;

kplSystem* kplSystem::singleton() { return S().self.get(); }

int kplSystem::width() { return engine::Screen::width(); }
int kplSystem::height() { return engine::Screen::height(); }
float kplSystem::aspect() {
    const int h = height();
    return h > 0 ? static_cast<float>(width()) / static_cast<float>(h) : 0.0f;
}
float kplSystem::dpi() { return engine::Screen::dpi(); }
engine::EScreenOrientation kplSystem::screenOrientation() { return S().screenOrientation; }
engine::EDeviceOrientation kplSystem::orientation() { return engine::ScreenEvents::deviceOrientation(); }
int kplSystem::type() { return static_cast<int>(engine::Device::type()); }
int kplSystem::currentFrameRate() {
    const float dt = engine::Time::unscaledDeltaTime();
    // Truncated, not rounded: a frame of 0.016 s gives 62. A frame time of zero gives 0 instead of
    // a division by zero.
    return dt > 0 ? static_cast<int>(1.0f / dt) : 0;
}

bool kplSystem::isTouch() { return S().isTouch; }
int kplSystem::frameRate() { return S().frameRate; }
void kplSystem::set_frameRate(int fps) {
    S().frameRate = fps;
    engine::Time::set_targetFrameRate(fps);
}
bool kplSystem::forceDesktopInput() { return S().forceDesktopInput; }
void kplSystem::set_forceDesktopInput(bool v) {
    S().forceDesktopInput = v;
    // Forcing desktop input takes effect at once. Lifting it leaves isTouch as it is until the
    // next OnCreate sets it.
    if (v) S().isTouch = false;
}

kplSystem::PtrOnScreenChanged& kplSystem::onScreenChangedCallback() { return S().onScreenChanged; }

const std::string& kplSystem::keyboardInput() { return S().keyboardInput; }
bool kplSystem::hasKeyboardClient() { return static_cast<bool>(S().keyboardClient); }
void kplSystem::SetEditedFieldTopHook(EditedFieldTopHook hook) { S().fieldTop = std::move(hook); }

// Drops an edit in progress without a Cancel to its client, and leaves the engine's own target
// frame rate unchanged.
void kplSystem::ResetStatic() {
    auto& s = S();
    s.onScreenChanged.Clear();
    s.keyboardClient = nullptr;
    s.self = nullptr;
    s.isScreenChanged = false;
    s.isTouch = false;
    s.lastH = s.lastW = 0;
    s.screenOrientation = engine::EScreenOrientation::Unknown;
    s.frameRate = 60;
    s.forceDesktopInput = false;
    s.keyboard.reset();
    s.keyboardInput.clear();
    s.fieldTop = nullptr;
}

void kplSystem::OnCreate() {
    S().self = this;
    S().isTouch = true;
    if (S().forceDesktopInput) S().isTouch = false;
}

void kplSystem::OnDestroy() {
    // If a newer instance has already registered itself, the destruction of an older one must not
    // unregister it.
    if (S().self.get() == this || !S().self) S().self = nullptr;
}

void kplSystem::OnFocusChanged(bool hasFocus) {
    const int fps = S().frameRate;
    // Without focus a rate of 60 falls to 15 and 120 to 30, while rates below 60 become 15.
    // S().frameRate keeps the wanted rate, so regaining focus restores it.
    engine::Time::set_targetFrameRate(hasFocus ? fps : (fps >= 60 ? fps / 4 : 15));
}

void kplSystem::OpenTouchScreenKeyboard(PtrOnTouchScreenKeyboard callback, const std::string& strText,
                                        const std::string& strTextPlaceholder, engine::TouchScreenKeyboardType eType,
                                        bool bSecure, bool bAlert, bool bMultiLine, bool bAutocorrection) {
    auto& s = S();
    // A client from an earlier edit is replaced without being told.
    s.keyboardClient = std::move(callback);
    if (s.isTouch) {
        s.keyboard = engine::TouchScreenKeyboard::Open(strText, eType, bAutocorrection, bMultiLine, bSecure, bAlert,
                                                       strTextPlaceholder);
        // Without a keyboard object the code falls through to the typed-key path, even on a touch
        // screen.
        if (s.keyboard) {
            if (auto* self = s.self.get()) self->start_camera_align();
            return;
        }
    }
    // No on-screen keyboard (a desktop, or a platform without one): the keys typed edit
    // the text, Return ends the edit and Escape cancels it.
    s.keyboardInput = strText;
}

void kplSystem::CloseTouchScreenKeyboard(bool bLostFocus) {
    auto& s = S();
    if (s.keyboardClient) {
        // Client and text are taken out of the state before the call, so hasKeyboardClient is
        // already false while the client handles the Cancel.
        auto client = std::move(s.keyboardClient);
        s.keyboardClient = nullptr;
        const std::string text = std::move(s.keyboardInput);
        s.keyboardInput.clear();
        client(EKeybordAction::Cancel, text);
    }
    // Only a loss of focus deactivates the keyboard explicitly; otherwise just the reference to it
    // is dropped.
    if (bLostFocus && s.keyboard) s.keyboard->set_active(false);
    s.keyboard.reset();
    if (s.isTouch)
        if (auto* self = s.self.get()) self->start_camera_reset();
}

void kplSystem::report(EKeybordAction action, const std::string& text) {
    // A copy: the client may open the keyboard again from its handler.
    if (auto client = S().keyboardClient) client(action, text);
}

// Sends nothing itself: OnUpdate reports Done or Cancel before it calls this.
void kplSystem::finish_touch() {
    auto& s = S();
    s.keyboardClient = nullptr;
    s.keyboardInput.clear();
    start_camera_reset();
    s.keyboard.reset();
}

void kplSystem::OnUpdate() {
    auto& s = S();
    // 1. Screen changes: one event per frame, however many of the values changed.
    s.isScreenChanged = false;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // Stores both sizes, so the height test below finds nothing new when both changed, as in a
    // turn from 1080x1920 to 1920x1080.
    if (s.lastW != w) {
        s.lastW = w;
        s.lastH = h;
        s.isScreenChanged = true;
    }
    if (s.lastH != h) {
        s.lastH = h;
        s.lastW = w;
        s.isScreenChanged = true;
    }
    if (s.screenOrientation != engine::Screen::orientation()) {
        s.screenOrientation = engine::Screen::orientation();
        s.isScreenChanged = true;
    }
    if (s.isScreenChanged) s.onScreenChanged();

    // 2. The keyboard of the classic text field.
    if (!s.keyboardClient) return;

    if (s.isTouch && s.keyboard) {
        // The local copy keeps the keyboard alive through this block even if the client closes it
        // from its handler.
        auto keyboard = s.keyboard;
        const std::string text = keyboard->text();
        if (keyboard->wasCanceled()) {
            report(EKeybordAction::Cancel, text);
            finish_touch();
        } else if (keyboard->done()) {
            report(EKeybordAction::Done, text);
            finish_touch();
        } else if (keyboard->active()) {
            // keyboardInput holds the text of the last poll here, so the client hears only of
            // changes.
            if (text != s.keyboardInput) report(EKeybordAction::Active, text);
            s.keyboardInput = text;
        } else {
            // A keyboard that went inactive with neither flag set counts as cancelled, so the
            // client still gets a final report.
            report(EKeybordAction::Cancel, text);
            finish_touch();
        }
        return;
    }

    using engine::Input;
    using engine::KeyCode;
    const std::string& typed = Input::inputString();
    // Escape is tested before Return, so holding both cancels. The text is copied because the
    // handler may change the state it comes from.
    if (Input::GetKey(KeyCode::Escape)) {
        const std::string text = s.keyboardInput;
        report(EKeybordAction::Cancel, text);
        s.keyboardClient = nullptr;
        s.keyboardInput.clear();
    } else if (Input::GetKey(KeyCode::Return) || Input::GetKey(KeyCode::KeypadEnter)) {
        const std::string text = s.keyboardInput;
        report(EKeybordAction::Done, text);
        s.keyboardClient = nullptr;
        s.keyboardInput.clear();
    } else if (typed.empty() || ArrowOrTabHeld()) {
        // nothing typed
    } else if (Input::GetKey(KeyCode::Delete) || Input::GetKey(KeyCode::Backspace)) {
        // Reached only when the input string has characters, so a held Backspace removes one code
        // point per frame that delivers input, not one in every frame.
        if (s.keyboardInput.empty()) return;
        s.keyboardInput = RemoveLastCodePoint(s.keyboardInput);
        report(EKeybordAction::Active, s.keyboardInput);
    } else {
        const std::string add = TypedCharactersWithoutBackspace(typed);
        if (add.empty()) return;
        s.keyboardInput += add;
        report(EKeybordAction::Active, s.keyboardInput);
    }
}

void kplSystem::start_camera_align() {
    StopRoutine(kResetRoutine);
    StopRoutine(kAlignRoutine);
    auto* main = Gui::System::mainCamera();
    engine::Camera* cam = main ? main->camera() : nullptr;
    if (!cam) return;
    const engine::Vector3 start = cam->transform().position();
    std::optional<float> top = S().fieldTop ? S().fieldTop() : std::nullopt;
    if (!top) return;
    // Only y moves. With the field's top at 2 and worldViewMax().y at 5 the camera goes to 2 - 4 =
    // -2, which puts the top 4 units above the camera's centre.
    const engine::Vector3 end{start.x, *top - 0.8f * main->worldViewMax().y, start.z};
    StartRoutine(kAlignRoutine, move_camera(end));
}

void kplSystem::start_camera_reset() {
    StopRoutine(kAlignRoutine);
    StopRoutine(kResetRoutine);
    auto* main = Gui::System::mainCamera();
    engine::Camera* cam = main ? main->camera() : nullptr;
    if (!cam) return;
    const engine::Vector3 start = cam->transform().position();
    // Returns to x 0 and y 0, not to where the align move began; the depth is kept.
    StartRoutine(kResetRoutine, move_camera({0, 0, start.z}));
}

// A coroutine outlives its caller's temporaries, so end is taken by value. The camera is held by a
// handle and asked again after each wait, as it may be destroyed between frames.
engine::Routine kplSystem::move_camera(engine::Vector3 end) {
    auto* main = Gui::System::mainCamera();
    engine::Handle<engine::Camera> cam = main ? main->camera() : nullptr;
    if (!cam) co_return;
    const engine::Vector3 start = cam->transform().position();
    const float duration = 1.0f;
    float t = 0;
    while (true) {
        // Tested before the step, so the last position is written with t past 1: frames of 0.4 s
        // step at 0.4, 0.8 and 1.2, and the next resume ends the routine.
        if (t > 1.0f || !cam) co_return;
        t += engine::Time::deltaTime() / duration;
        cam->transform().set_position(engine::Vector3::LerpUnclamped(start, end, kplAnimatorEase::OutExpo(0, 1, t)));
        co_await engine::NextFrame{};
    }
}

std::string ToString(kplSystem::EKeybordAction action) {
    using E = kplSystem::EKeybordAction;
    switch (action) {
    case E::Init: return "Init";
    case E::Done: return "Done";
    case E::Cancel: return "Cancel";
    case E::Active: return "Active";
    case E::DoneWithoutConfirm: return "DoneWithoutConfirm";
    }
    // A value outside the enumerators, possible through a cast, is printed as its number.
    return std::to_string(static_cast<int>(action));
}

} // namespace kpl::Stage
