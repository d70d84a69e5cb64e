#pragma once
// A connection for the floor-plan scene's tests: a session driver over the fake
// session (whose requests the test reads), and nothing else of a status client but its
// error colour (red).
#include "floorplan/client/DriverTav.h"
#include "floorplan/client/kplIRuvoClientController.h"
#include "tests/floorplan/FakeDriverSession.h"

#include <memory>

namespace floorplan_test {

// A status client that is its session driver only (driver() is the subclass's): no view,
// no address, no colours, and a login that does nothing.
class DriverOnlyClient : public kplIRuvoClientController {
public:
    std::string beginAddress() const override { return {}; }
    void set_beginAddress(std::string) override {}
    std::string logPrefix() const override { return {}; }
    void set_logPrefix(std::string) override {}
    kplIGui3dButtonController* view() const override { return nullptr; }
    engine::Vector3 size() const override { return {}; }
    void set_size(const engine::Vector3&) override {}
    engine::Color colorInit() const override { return {}; }
    void set_colorInit(const engine::Color&) override {}
    engine::Color colorDownload() const override { return {}; }
    void set_colorDownload(const engine::Color&) override {}
    engine::Color colorError() const override { return {}; }
    void set_colorError(const engine::Color&) override {}
    engine::Color colorOk() const override { return {}; }
    void set_colorOk(const engine::Color&) override {}
    void LoginStart(const std::string&, std::uint16_t, const std::string&, const std::string&,
                    const std::string&) override {}
    void LoginStop() override {}
    PtrRuvoClientControllerOnResolveIP& onResolveIP() override { return m_resolve; }

private:
    PtrRuvoClientControllerOnResolveIP m_resolve;
};

class FakeRuvoClient final : public DriverOnlyClient {
public:
    explicit FakeRuvoClient(
        std::shared_ptr<FakeDriverSession::State> state = std::make_shared<FakeDriverSession::State>())
        : session(std::move(state)), m_driver(std::make_unique<FakeDriverSession>(session)) {}

    // Both connections open: the driver is ready.
    void SetReady(bool ready) {
        const auto s = ready ? kpl::Ruvo::tcp_client::EState::Opened : kpl::Ruvo::tcp_client::EState::Closed;
        session->command = s;
        session->monitor = s;
    }

    kpl::Ruvo::DriverTav& driver() override { return m_driver; }
    engine::Color colorError() const override { return {1, 0, 0, 1}; }

    std::shared_ptr<FakeDriverSession::State> session;

private:
    kpl::Ruvo::DriverTav m_driver;
};

} // namespace floorplan_test
