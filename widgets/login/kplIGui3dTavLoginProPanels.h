#pragma once
// kplIGui3dTavLoginProPanels: the panels the login screen opens over itself (the
// connection editor, the settings page and the debug window) as the screen drives them.
// The screen makes one through the creator installed with
// kplGui3dTavLoginProController::InstallPanels when it is built; without one its add,
// edit, settings and logo long-press actions raise their callbacks and open nothing.
#include <string>

class LoginDataModel;

class kplIGui3dTavLoginProPanels {
public:
    virtual ~kplIGui3dTavLoginProPanels() = default;

    // The connection editor for `loginData` (a new connection unless isEditMode); the
    // screen has reloaded the saved connections and raised onEnterInEditMode.
    virtual void createEditLogin(const std::string& title, const LoginDataModel& loginData, bool isEditMode) = 0;
    // The settings page; the screen has raised onEnterInEditMode without a record.
    virtual void createSettingLogin() = 0;
    // The debug window.
    virtual void CreateDebugWindow() = 0;
    // The settings page's idle-time pad and "Set pin" pop-up close, those open.
    virtual void ClosePinPopUp() = 0;
    // Steps of the screen's layout: the open debug window, then (after the list) the open
    // idle-time pad, and last the debug window's look.
    virtual void LayoutDebugWindow() = 0;
    virtual void LayoutNumericPad() = 0;
    virtual void setBlur() = 0;
    // The screen's layer and transparency reach the open panels before the screen's parts.
    virtual void onLayerChanged(int layer) = 0;
    virtual void onTransparencyChanged(float transparency) = 0;
};
