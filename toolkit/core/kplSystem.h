#pragma once
// kpl::Stage::kplSystem: the screen and device watcher. One engine component on the GUI
// system's host; all state is static. It reports the screen size, aspect, dpi,
// orientation and device type, decides whether input is touch or desktop, raises one
// screen-changed event in every frame in which the screen size or orientation changed,
// lowers the frame rate while the app has no focus, and drives the on-screen keyboard
// of the classic text field (sliding the main GUI camera up while it is open).
//
// process-wide: the watcher's state, because there is one screen and one device to watch.
//
// A desktop build must set forceDesktopInput to true before the component is created:
// without it the watcher takes the input for touch and waits for an on-screen keyboard.
#include "engine/Component.h"
#include "engine/Screen.h"
#include "engine/Vector3.h"
#include "engine/input/ScreenEvents.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "platform/Delegate.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kpl::Stage {

class kplSystem : public engine::Component {
public:
    enum class EKeybordAction { Init = 0, Done = 1, Cancel = 2, Active = 3, DoneWithoutConfirm = 4 };
    using PtrOnScreenChanged = kpl::Delegate<void()>;
    // The one pending keyboard client.
    using PtrOnTouchScreenKeyboard = std::function<void(EKeybordAction eAction, const std::string& strText)>;

    kplSystem();

    // The live instance, or none.
    static kplSystem* singleton();

    // Screen facts.
    static int width();
    static int height();
    static float aspect();
    static float dpi();
    static engine::EScreenOrientation screenOrientation();
    static engine::EDeviceOrientation orientation();
    static int type();
    static int currentFrameRate();

    static bool isTouch();
    static int frameRate();
    static void set_frameRate(int fps);
    static bool forceDesktopInput();
    static void set_forceDesktopInput(bool v);

    // The global screen-changed event.
    static PtrOnScreenChanged& onScreenChangedCallback();

    // The classic text field's keyboard.
    static void OpenTouchScreenKeyboard(PtrOnTouchScreenKeyboard callback, const std::string& strText,
                                        const std::string& strTextPlaceholder, engine::TouchScreenKeyboardType eType,
                                        bool bSecure, bool bAlert, bool bMultiLine, bool bAutocorrection);
    static void CloseTouchScreenKeyboard(bool bLostFocus);
    // The text as last reported (desktop: as typed so far).
    static const std::string& keyboardInput();
    static bool hasKeyboardClient();

    // The top edge (world y) of the classic text field being edited, which the camera
    // slides up to show. Installed by the classic text field; none: the camera stays.
    using EditedFieldTopHook = std::function<std::optional<float>()>;
    static void SetEditedFieldTopHook(EditedFieldTopHook hook);

    // Forgets the static state (tests; a restart keeps it).
    static void ResetStatic();

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnFocusChanged(bool hasFocus) override;

private:
    void report(EKeybordAction action, const std::string& text);
    void finish_touch();
    void start_camera_align();
    void start_camera_reset();
    engine::Routine move_camera(engine::Vector3 end);
};

std::string ToString(kplSystem::EKeybordAction action);

// Typing helpers shared with the keyboard manager: the text without its last whole code
// point (never half a UTF-8 sequence), and the frame's typed characters with the
// backspace characters (code 8) removed from both ends.
std::string RemoveLastCodePoint(const std::string& text);
std::string TypedCharactersWithoutBackspace(const std::string& typed);

} // namespace kpl::Stage
