#pragma once
// morla_main: the root script of the remote track-pad build. The phone becomes a mouse
// and keyboard for another machine: touches on a full-screen pad and the keys of a text
// field go as device-input frames to a gateway over TCP or UDP
// (kpl::Ruvo::TcpClientDeviceInput). A sliding options panel holds the gateway address
// (host:port:transport), the pointer sensitivity (1 to 5) and the choice to connect at
// start; two buttons send Back and Escape.
//
// Settings (engine preferences): "start" (open the link at start-up and across pauses),
// "type", "gateway", "gateway_port", "sensitivity". The default gateway host is a
// deployment setting (Configure; 127.0.0.1 unless told).
//
// What is typed goes to the gateway in clear (that is the gateway's protocol); the log
// only ever says "Text Changed!!!". Every change of the keyboard field sends one Back
// per character removed after the part the old and the new text share, then the new
// characters after it, so the remote text follows the field. A gateway text whose port
// is no whole number from 1 to 65535 is refused with a log line and nothing is stored.
//
// Nothing connects unless the toggle is switched on or "start" was stored. Main thread
// only.
//
// process-wide: the settings read from the command line, because the process runs one entry scene.
#include "engine/Component.h"
#include "engine/Routine.h"
#include "platform/Delegate.h"
#include "protocol/TcpClientDeviceInput.h"
#include "toolkit/core/kplControllerRef.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class kplIGui3dBaseController;
class kplIGui3dButtonProController;
class kplIGui3dDeviceInputProController;
class kplIGui3dImageProController;
class kplIGui3dSliderProController;
class kplIGui3dTextProController;

class morla_main : public engine::Component {
public:
    static constexpr int kFrameRate = 60;
    static constexpr float kMinSensitivity = 1.0f;
    static constexpr float kMaxSensitivity = 5.0f;
    static constexpr const char* kShowRoutine = "co_show";

    struct Settings {
        std::string defaultGateway = "127.0.0.1";
    };
    static void Configure(Settings settings);
    static const Settings& settings();

    // A gateway text read as host, port and transport; none for a port part that is no
    // whole number from 1 to 65535.
    struct Gateway {
        std::string host;
        std::uint16_t port = kpl::Ruvo::TcpClientDeviceInput::kDefaultPort;
        std::string type = "tcp";
    };
    static std::optional<Gateway> ParseGateway(const std::string& text);

    morla_main();
    ~morla_main() override;

    // ---- read by the tests
    kpl::Ruvo::TcpClientDeviceInput& deviceInput() { return m_deviceInput; }
    bool alwaysStart() const { return m_alwaysStart; }
    bool show() const { return _show; }
    kplIGui3dBaseController* optionsPanel() const;
    kplIGui3dButtonProController* optionsButton() const { return m_options.get(); }
    kplIGui3dSliderProController* sensitivitySlider() const { return m_sensitivity.get(); }
    kplIGui3dTextProController* keyboardField() const { return m_text.get(); }
    kplIGui3dTextProController* gatewayField() const { return m_gateway.get(); }
    kplIGui3dButtonProController* startToggle() const { return m_start.get(); }
    kplIGui3dButtonProController* backButton() const { return m_back.get(); }
    kplIGui3dButtonProController* escButton() const { return m_esc.get(); }
    kplIGui3dDeviceInputProController* pad() const { return m_pad; }

    // The pad's events and the settings' handlers (the controls raise them).
    void onMouseMove(float dx, float dy);
    void onMouseScroll(float dx, float dy);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPauseChanged(bool paused) override;

private:
    void build_controls();
    void layout();
    void hide_panel_at_rest();
    void show_start_state();
    float hidden_x() const;

    void onShow();
    void onBack();
    void onEsc();
    void save_setting(const std::string& text);
    void onSensitivity(float value);
    void onChangeStart(bool on);
    void onChangeText(const std::string& text);
    void onEndEditText(const std::string& text);
    engine::Routine co_show(bool show);

    kpl::Ruvo::TcpClientDeviceInput m_deviceInput;
    bool m_alwaysStart = false;
    kplControllerRef<kplIGui3dButtonProController> m_show;
    kplControllerRef<kplIGui3dButtonProController> m_options;
    kplControllerRef<kplIGui3dSliderProController> m_sensitivity;
    kplControllerRef<kplIGui3dButtonProController> m_caption; // says what the slider sets
    kplControllerRef<kplIGui3dTextProController> m_text;
    kplControllerRef<kplIGui3dTextProController> m_gateway;
    kplControllerRef<kplIGui3dButtonProController> m_start;
    kplControllerRef<kplIGui3dButtonProController> m_back;
    kplControllerRef<kplIGui3dButtonProController> m_esc;
    kplIGui3dDeviceInputProController* m_pad = nullptr;
    bool _show = false;
    float m_shownX = 0; // the panel's x when shown (the screen's left edge)
    std::string m_lastString;
    bool m_booted = false;
};
