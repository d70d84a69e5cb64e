#pragma once
// kplGui3dTavLoginProPanels: the panels the login screen opens over itself.
//
// Connection editor (createEditLogin): a pop-up holding a connection editor panel of
// form rows: name, network search, address, user name and password (for an existing
// connection only while it is editable), notification (mobile platforms only), address
// resolution, title colour, picture, picture colour and last delete (existing) or QR
// code (new). Every confirmed change goes into the record at once; the back arrow saves
// it: an existing connection replaces the one stored under its old name with what the
// fields hold, a new one is stored (under a name no stored connection has) only with an
// address, user name and password. A discovered server fills only the address field and
// the empty user name and password fields (the edition's default credentials); it never
// logs in. A complete QR code is applied all at once (kplGui3dTavLoginQRCode) and saved;
// a code that fails changes nothing.
//
// Settings page (createSettingLogin): one form row per device setting, each writing its
// preference the moment it changes (see the .cpp for the table); leaving it raises
// onEditSetting once after a change, and the mark is cleared then.
//
// Debug window (CreateDebugWindow): the log-forwarding address field (a literal IPv4
// address with an optional port 1 to 65535, 10000 without one), the automatic-login
// path and the notification state; a long press on the field puts the device id in it
// and on the clipboard.
//
// The title and picture colour rows open a colour picker, the picture row the device
// camera (a snapshot while it plays freezes it as the connection's picture; delete clears
// the picture), the QR-code row the camera with a QR decoder (delete only closes it).
// A row whose widget cannot be made (its creator not installed) logs one line when
// tapped. The "Set pin" panel holds the PIN keypad and stores the PIN only through
// vnPinStore (salted). Passwords and codes are never logged.
#include "engine/Handle.h"
#include "engine/Vector2.h"
#include "platform/Delegate.h"
#include "services/LoginDataModel.h"
#include "services/vnScreen.h"
#include "toolkit/core/kplControllerRef.h"
#include "widgets/login/kplIGui3dTavLoginProPanels.h"
#include "widgets/login/kplIGui3dTavLoginProPanelsHost.h"
#include "widgets/rows/EEditLoginRow.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class kplIGui3dButtonProController;
class kplIGui3dTextProController;
class kplIGui3dTavCustomRowProController;
class kplIGui3dTavEditLoginProController;
class kplIGui3dTavNumericPadProController;
class kplIGui3dTavPinButtonMatrixProController;
class kplIGui3dTavRGBProController;
class kplIGui3dCameraSnapshotProController;
class vnQRCode;
namespace engine {
class Component;
class Texture2D;
} // namespace engine
class kplIGui3dTavPopUpProController;
class kplIGui3dTavScreenOrientationSelectorProController;

class kplGui3dTavLoginProPanels final : public kplIGui3dTavLoginProPanels {
public:
    // The forwarding port of an address typed without one.
    static constexpr std::uint16_t kDefaultDebugPort = 10000;
    // The password field's placeholder when the saved password could not be read.
    static constexpr const char* TextPasswordUnreadable = "Unreadable: retype";

    // How a screen's panels differ; the default is the normal login screen's.
    struct Options {
        // The dashboard's narrow server column: the editor, the settings page and their
        // secondary pop-ups cover the whole camera view (custom size), the first two on
        // the GUI system's pop-up layer and the others on their layer, and every one is
        // laid out again on each screen change.
        bool fullView = false;
        // The editor pop-up's depth in front of the bar.
        float editorDepth = 0.032f;
        // The editor's rows for a new and for an existing connection; empty: the normal
        // rule (address rows only while editable, notification on mobile platforms,
        // address resolution, QR code for a new connection, delete for an existing one).
        std::vector<EEditLoginRow> newConnectionRows;
        std::vector<EEditLoginRow> editConnectionRows;
        // The settings page's rows; empty: the normal rule.
        std::vector<EEditLoginRow> settingRows;
        // A complete QR code fills the editor's rows and only the QR pop-up closes: the
        // connection is stored when the editor is left. Otherwise the code is saved at once.
        bool qrKeepsEditorOpen = false;
        // The settings page's drop-down entries and confirmation texts are translated
        // (the labels always are); the confirmations cover the app area, else the screen.
        bool translateChoices = true;
        // The label of the display-scale row.
        const char* scaleSizeLabel = "Text size";

        // The dashboard's column.
        static Options Dashboard();
    };

    // The normal login screen's panels.
    explicit kplGui3dTavLoginProPanels(kplIGui3dTavLoginProPanelsHost& screen);
    kplGui3dTavLoginProPanels(kplIGui3dTavLoginProPanelsHost& screen, Options options);
    ~kplGui3dTavLoginProPanels() override;
    kplGui3dTavLoginProPanels(const kplGui3dTavLoginProPanels&) = delete;
    kplGui3dTavLoginProPanels& operator=(const kplGui3dTavLoginProPanels&) = delete;

    void createEditLogin(const std::string& title, const LoginDataModel& loginData, bool isEditMode) override;
    void createSettingLogin() override;
    void CreateDebugWindow() override;
    void ClosePinPopUp() override;
    void LayoutDebugWindow() override;
    void LayoutNumericPad() override;
    void setBlur() override;
    void onLayerChanged(int layer) override;
    // With a full view: the open editor or settings page covers the camera view again,
    // and its "Set pin" pop-up with it.
    void LayoutFullView();
    void onTransparencyChanged(float transparency) override;

    // The host and port of a debug address ("a.b.c.d" or "a.b.c.d:port"); none with the
    // reason in `error` for anything else.
    static std::optional<std::pair<std::string, std::uint16_t>> ParseDebugAddress(const std::string& text,
                                                                                  std::string& error);

    // The open parts, for the library's own code and tests (none while closed).
    kplIGui3dTavPopUpProController* popUpEdit() const { return m_popUpEdit.get(); }
    kplIGui3dTavEditLoginProController* editLogin() const { return m_editLogin.get(); }
    kplIGui3dTavPopUpProController* popUpOrientation() const { return m_popUpOrientation.get(); }
    kplIGui3dTavScreenOrientationSelectorProController* orientationSelector() const {
        return m_orientationSelector.get();
    }
    kplIGui3dTavNumericPadProController* numericPad() const { return m_numericPad.get(); }
    kplIGui3dTavPopUpProController* popUpPin() const { return m_popUpPin.get(); }
    // The colour, picture or QR-code pop-up open in front of the editor.
    kplIGui3dTavPopUpProController* popUpChild() const { return m_popUpChild.get(); }
    kplIGui3dCameraSnapshotProController* camera() const { return m_camera.get(); }
    kplIGui3dTavRGBProController* colorPicker() const { return m_picker.get(); }
    // The running QR decoder (none while no QR-code pop-up is open).
    vnQRCode* QRCodeManager() const;
    kplIGui3dButtonProController* debugButton() const { return m_debugButton.get(); }
    kplIGui3dTextProController* debugIpValue() const { return m_debugIpValue.get(); }
    kplIGui3dTextProController* debugCustomFilePath() const { return m_debugCustomFilePath.get(); }
    kplIGui3dTextProController* debugNotificationID() const { return m_debugNotificationID.get(); }
    // The editor's record.
    const LoginDataModel& loginData() const { return m_loginData; }
    // The QR handler: the text a QR decoder found.
    void onQRCodeDecoded(const std::string& text);

private:
    // editor
    void add_editor_row(EEditLoginRow kind);
    void on_save();
    void on_delete();
    void on_server_picked(kplIGui3dTavCustomRowProController* autoSearchRow);
    void open_color_pop_up(bool titleColor);
    void open_camera_pop_up(bool qrCode);
    void close_child_pop_up();
    // The width of a secondary pop-up's content: the pop-up's own with a full view, else
    // the app width.
    float content_width(const kplIGui3dTavPopUpProController& popUp) const;
    // With a full view: lays the secondary pop-ups out again on each screen change of
    // `popUp` for as long as the connection is held.
    kpl::ScopedConnection follow_screen(kplIGui3dTavPopUpProController& popUp);
    void relayout_secondary_pop_ups();
    // A pop-up over the app area, `depthBelowEditor` in front of the editor's, with the
    // translated title and the icon in the skin's default icon colour.
    kplControllerRef<kplIGui3dTavPopUpProController> child_pop_up(const std::string& title,
                                                                  std::shared_ptr<engine::Texture2D> icon,
                                                                  engine::Vector2 iconOffset,
                                                                  float depthBelowEditor = 0.03f);
    kplIGui3dTavCustomRowProController* editor_row(EEditLoginRow kind) const;
    // The edited connection's saved password could not be read (its field is empty).
    bool password_unreadable() const;
    std::string unique_name(const std::string& text) const;
    // settings page
    void add_setting_row(EEditLoginRow kind);
    void open_orientation_panel();
    void open_pin_panel();
    void close_pin_panel();
    void open_idle_time_pad();
    void on_settings_back();
    // The "Sure ?" confirmation: "Yes" closes it and runs `onYes`, "No" only closes it;
    // nothing while another message box is open.
    void confirm(std::function<void()> onYes);
    void on_pop_up_closed();
    // debug window
    void on_debug_connect(const std::string& text);
    void close_debug_window();
    void on_device_id();
    // shared
    kplControllerRef<kplIGui3dTavPopUpProController> new_pop_up(const std::string& title, float zOffset);
    void place_pop_up(kplIGui3dTavPopUpProController& popUp, float width, float zOffset);
    void not_available(const char* what);

    kplIGui3dTavLoginProPanelsHost& m_screen;
    Options m_options;
    kplControllerRef<kplIGui3dTavPopUpProController> m_popUpEdit;
    kplControllerRef<kplIGui3dTavEditLoginProController> m_editLogin;
    kplControllerRef<kplIGui3dTavPopUpProController> m_popUpOrientation;
    kplControllerRef<kplIGui3dTavScreenOrientationSelectorProController> m_orientationSelector;
    kplControllerRef<kplIGui3dTavNumericPadProController> m_numericPad;
    kplControllerRef<kplIGui3dTavPopUpProController> m_popUpPin;
    kplControllerRef<kplIGui3dTavPinButtonMatrixProController> m_pinKeypad;
    kplControllerRef<kplIGui3dTavPopUpProController> m_popUpChild;
    kplControllerRef<kplIGui3dCameraSnapshotProController> m_camera;
    kplControllerRef<kplIGui3dTavRGBProController> m_picker;
    engine::Handle<engine::Component> m_QRCodeManager;
    kpl::ScopedConnection m_childRelayout;
    kpl::ScopedConnection m_orientationRelayout;
    kplControllerRef<kplIGui3dButtonProController> m_debugButton;
    kplControllerRef<kplIGui3dTextProController> m_debugIpValue;
    kplControllerRef<kplIGui3dTextProController> m_debugCustomFilePath;
    kplControllerRef<kplIGui3dTextProController> m_debugNotificationID;

    bool m_isEditMode = false;
    LoginDataModel m_loginData;
    LoginDataModel m_old;
};
