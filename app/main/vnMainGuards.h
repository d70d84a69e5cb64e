#pragma once
// vnMainGuards: the guards and information pop-ups both main controllers (the
// single-server tav_model and the dashboard multiTAV) offer over their pages: the PIN
// lock and the idle lock that opens it, the password prompt of protected pages, the
// edit-mode chooser, the information pop-up with the system information, and the
// progress bar's error tint. The owning controller hands in what differs between them
// through the hooks: its session, what a correct PIN or a confirmed password leads to,
// what a chosen edit mode does, the information rows and their texts, and the pad's area.
//
// Main thread only.
#include "app/main/ETavSystemInfoEnum.h"
#include "engine/Routine.h"
#include "platform/Delegate.h"
#include "scene/SceneGraph.h"
#include "toolkit/core/EEditMode.h"
#include "toolkit/core/kplControllerRef.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kpl::Ruvo {
class ITavClientController;
class LogicDataTunnelManager;
} // namespace kpl::Ruvo
class kplIGui3dPasswordMessageBoxProController;
class kplIGui3dTavEditModeProController;
class kplIGui3dTavLoginLoaderProController;
class kplIGui3dTavPinButtonMatrixProController;
class kplIGui3dTavPopUpProController;
class kplIGui3dTavSystemInfoProController;
class vnLogicPing;

class vnMainGuards {
public:
    using Node = kpl::Ruvo::SceneGraph::Base;
    using ITavClientController = kpl::Ruvo::ITavClientController;

    // One item of the system information: its translated label and its value.
    struct SystemInfoItem {
        std::string label;
        std::string value;
    };

    // Where the PIN pad lies: the app area aligned by vnScreen, or the main camera's whole
    // view, centred and re-laid out.
    enum class PinArea { AppArea, WholeView };

    struct Hooks {
        // The owner's session (none before it is made).
        std::function<ITavClientController*()> session;
        // A correct PIN on the start-up or idle lock.
        std::function<void()> unlocked;
        // The pad closed while a PIN change was being verified.
        std::function<void()> pinChangeClosed;
        PinArea pinArea = PinArea::AppArea;
        // What a mode chosen in the edit-mode chooser does once the mode is set.
        std::function<void(EEditMode)> editModeChosen;
        // Builds a protected page once its password was confirmed.
        std::function<void(Node*)> buildUnlocked;
        // The rows of the information pop-up, in order, and their texts.
        std::vector<ETavSystemInfoEnum> infoRows;
        std::function<SystemInfoItem(ETavSystemInfoEnum)> infoItem;
        // The logic ping the information pop-up runs while open, and the tunnel manager it
        // pings through; no ping: none is run.
        std::function<vnLogicPing*()> ping;
        std::function<kpl::Ruvo::LogicDataTunnelManager*()> tunnelManager;
        // The owner's progress bar, tinted by co_DownloadSliderError.
        std::function<kplIGui3dTavLoginLoaderProController*()> loginLoader;
    };

    explicit vnMainGuards(Hooks hooks);
    ~vnMainGuards();
    vnMainGuards(const vnMainGuards&) = delete;
    vnMainGuards& operator=(const vnMainGuards&) = delete;

    // ---- the PIN lock: reads the stored "pinActive" value; with the lock on and no pad
    // open, shows the pad. `autoHide` lets the pad close itself; `isEditPin` marks the
    // verification of a PIN change.
    void openPin(bool autoHide, bool isEditPin);
    kplIGui3dTavPinButtonMatrixProController* pin() const;
    std::int32_t pinValue() const { return m_pinValue; }
    // The idle lock: with "idleTime" 1 and "idleTimeValue" at least 1, sets the idle
    // threshold to that many minutes and opens the PIN lock whenever the user idles.
    void BindIdleLock();
    bool isInIdle() const { return m_isInIdle; }

    // ---- the password prompt of a protected page (`password` is the page's, or a
    // "[reference]" to an information node holding it).
    void ShowPasswordGui(const std::string& password, Node* node);
    kplIGui3dPasswordMessageBoxProController* passwordMessageBox() const;

    // ---- the edit-mode chooser, over the app area.
    void CreateEditMode();
    kplIGui3dTavEditModeProController* editModeUI() const;

    // ---- the information pop-up, over the app area; once open, until closed.
    void Info();
    bool infoState() const { return m_infoState; }
    kplIGui3dTavPopUpProController* infoPopUp() const;
    kplControllerRef<kplIGui3dTavPopUpProController>& infoPopUpRef() { return m_infoPopUp; }
    // The label and value of one item from the session (both empty without one or for an
    // item that has none); `remoteVersionKey` labels the app version `version`.
    static SystemInfoItem SystemInfo(const ITavClientController* session, ETavSystemInfoEnum info,
                                     const char* remoteVersionKey, const std::string& version);

    // ---- the progress bar's error tint: orange for a second, then its own colour again.
    engine::Routine co_DownloadSliderError();

private:
    void place_pin();
    void on_pin_correct(bool isEditPin);
    void on_pin_close(bool isEditPin);
    void on_idle(bool idle);
    void place_password_prompt();
    void on_password_confirmed(const std::string& password, Node* node);
    void close_password_prompt();
    void place_edit_mode();
    void on_edit_mode_chosen(EEditMode mode);
    void on_info_closed();
    ITavClientController* session() const { return m_hooks.session ? m_hooks.session() : nullptr; }
    vnLogicPing* ping() const { return m_hooks.ping ? m_hooks.ping() : nullptr; }

    Hooks m_hooks;
    std::int32_t m_pinValue = 0;
    bool m_isInIdle = false;
    bool m_infoState = false;
    kplControllerRef<kplIGui3dTavPinButtonMatrixProController> m_pin;
    kplControllerRef<kplIGui3dPasswordMessageBoxProController> m_passwordMessageBox;
    kplControllerRef<kplIGui3dTavEditModeProController> m_editModeUI;
    kplControllerRef<kplIGui3dTavPopUpProController> m_infoPopUp;
    kplControllerRef<kplIGui3dTavSystemInfoProController> m_systemInfo;
    kpl::ScopedConnection m_idleConnection;
};
