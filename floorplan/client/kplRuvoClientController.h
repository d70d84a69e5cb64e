#pragma once
// kplRuvoClientController: the state of the connection status client (kplRuvoClient):
// the session driver, the status label (a classic button in the bottom-right corner of
// the screen that takes no input) and its colours.
#include "engine/Handle.h"
#include "floorplan/client/DriverTav.h"
#include "floorplan/client/kplIRuvoClientController.h"

#include <memory>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

class kplRuvoClientController final : public kplIRuvoClientController {
public:
    // The port every floor-plan connection uses.
    static constexpr std::uint16_t kPort = 18000;

    kplRuvoClientController() = default;
    ~kplRuvoClientController() override;
    kplRuvoClientController(const kplRuvoClientController&) = delete;
    kplRuvoClientController& operator=(const kplRuvoClientController&) = delete;

    // Makes the label under `parent` and the driver (over `session` when given, else
    // the real server session with queued events and relation frames).
    void Init(engine::Transform* parent, std::unique_ptr<kpl::Ruvo::IDriverTavSession> session = nullptr);

    kpl::Ruvo::DriverTav& driver() override { return *m_driver; }
    std::string beginAddress() const override { return m_strBeginAddress; }
    void set_beginAddress(std::string v) override { m_strBeginAddress = std::move(v); }
    std::string logPrefix() const override { return m_logPrefix; }
    void set_logPrefix(std::string v) override { m_logPrefix = std::move(v); }
    kplIGui3dButtonController* view() const override { return m_viewObject ? m_view : nullptr; }
    engine::Vector3 size() const override { return m_size; }
    void set_size(const engine::Vector3& v) override { m_size = v; }
    engine::Color colorInit() const override { return m_colorInit; }
    void set_colorInit(const engine::Color& c) override { m_colorInit = c; }
    engine::Color colorDownload() const override { return m_colorDownload; }
    void set_colorDownload(const engine::Color& c) override { m_colorDownload = c; }
    engine::Color colorError() const override { return m_colorError; }
    void set_colorError(const engine::Color& c) override { m_colorError = c; }
    engine::Color colorOk() const override { return m_colorOk; }
    void set_colorOk(const engine::Color& c) override { m_colorOk = c; }
    void LoginStart(const std::string& host, std::uint16_t port, const std::string& user, const std::string& password,
                    const std::string& name) override;
    void LoginStop() override;
    PtrRuvoClientControllerOnResolveIP& onResolveIP() override { return m_onResolveIP; }

    // Puts the label in the bottom-right corner of the screen.
    void PlaceView();
    // The label's corners: round but for the bottom-right one, which meets the screen's
    // corner.
    static constexpr float kCornerRadius = 0.025f;
    static constexpr int kCornerMask = 11;
    // The label's text: white, so that it reads on the orange, red and green of the states.
    static constexpr engine::Color kTextColor{1, 1, 1, 1};

private:
    std::unique_ptr<kpl::Ruvo::DriverTav> m_driver;
    std::string m_strBeginAddress;
    std::string m_logPrefix;
    kplIGui3dButtonController* m_view = nullptr;
    engine::Handle<engine::SceneObject> m_viewObject;
    engine::Vector3 m_size{0.05f, 0.05f, 0};
    engine::Color m_colorInit{1, 0.5f, 0, 0.5f};
    engine::Color m_colorDownload{1, 0.5f, 0, 0.5f};
    engine::Color m_colorError{1, 0, 0, 0.5f};
    engine::Color m_colorOk{0, 1, 0, 0.1f};
    PtrRuvoClientControllerOnResolveIP m_onResolveIP;
    kpl::ScopedConnection m_screenChanged;
};
