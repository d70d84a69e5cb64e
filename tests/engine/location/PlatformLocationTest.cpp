// The platform location service as the location manager sees it: on a fake client for
// each answer the platform can give, and on the GeoClue client against a system bus
// that is not there.
#include "engine/PlatformLocationService.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/location/GeoClueClient.h"
#include "platform/Clock.h"
#include "services/vnLocationManager.h"
#include "tests/support/testing/LogCapture.h"
#include "tests/support/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace {

using Access = engine::ILocationClient::Access;
using engine::LocationServiceStatus;

// Answers Open with `access` (none: never) and Start with `onStart`, at once, on the
// caller's thread.
class FakeClient final : public engine::ILocationClient {
public:
    enum class Then { Reading, Failure, Refusal, Nothing };
    FakeClient(std::optional<Access> access, Then then) : m_access(access), m_then(then) {}
    void Open(Listener& listener) override {
        m_listener = &listener;
        if (m_access) listener.OnAccess(*m_access, "fake");
    }
    void Start(float, float) override {
        switch (m_then) {
        case Then::Reading: m_listener->OnReading({45.5f, 9.25f, 120, 5, 3, 1700000000.0}); break;
        case Then::Failure: m_listener->OnFailure("no fix"); break;
        case Then::Refusal: m_listener->OnAccess(Access::Refused, "the agent said no"); break;
        case Then::Nothing: break;
        }
    }
    void Stop() override {}

private:
    std::optional<Access> m_access;
    Then m_then;
    Listener* m_listener = nullptr;
};

class PlatformLocationTest : public ::testing::Test {
protected:
    void TearDown() override {
        world.reset();
        engine::LocationService::Set(nullptr);
    }
    // A location manager on `service`, run for the manager's whole wait and a little more.
    vnLocationManager* Run(std::shared_ptr<engine::ILocationService> service) {
        engine::LocationService::Set(std::move(service));
        auto* location = world->CreateObject("location")->AddComponent<vnLocationManager>();
        for (int i = 0; i < (vnLocationManager::kWaitLimitSeconds + 2) * 4; ++i) {
            clock.Advance(std::chrono::milliseconds(250));
            world->Step();
        }
        return location;
    }
    std::size_t Count(const std::string& fragment) const {
        std::size_t n = 0;
        for (const auto& l : log.Lines())
            if (l.find(fragment) != std::string::npos) ++n;
        return n;
    }

    platform::FakeClock clock;
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>(&clock);
    tavtest::LogCapture log;
};

TEST_F(PlatformLocationTest, EachAnswerOfThePlatformEndsTheStartWithItsLine) {
    using Then = FakeClient::Then;
    struct Case {
        const char* name;
        std::optional<Access> access;
        Then then;
        const char* line;
        LocationServiceStatus status;
    };
    const Case cases[] = {
        {"no service", Access::Missing, Then::Reading, "location is disable by user", LocationServiceStatus::Stopped},
        {"refused", Access::Refused, Then::Reading, "location is disable by user", LocationServiceStatus::Stopped},
        {"no answer to the question", std::nullopt, Then::Reading, "location is disable by user",
         LocationServiceStatus::Stopped},
        {"a reading", Access::Available, Then::Reading, "Location: 45.5 9.25 120 5 1700000000",
         LocationServiceStatus::Running},
        {"a failure", Access::Available, Then::Failure, "Unable to determine device location",
         LocationServiceStatus::Failed},
        {"refused at the start", Access::Available, Then::Refusal, "Unable to determine device location",
         LocationServiceStatus::Failed},
        {"no answer after the start", Access::Available, Then::Nothing, "Timed out",
         LocationServiceStatus::Initializing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world = std::make_unique<engine::World>(&clock);
        log.Clear();
        auto service = std::make_shared<engine::PlatformLocationService>(
            std::make_unique<FakeClient>(c.access, c.then), world->mainThreadQueue(), std::chrono::milliseconds(50));
        auto* location = Run(service);
        EXPECT_EQ(Count(c.line), 1u);
        EXPECT_EQ(service->status(), c.status);
        if (c.status == LocationServiceStatus::Running) {
            ASSERT_TRUE(location->lastPosition());
            EXPECT_EQ(location->lastPosition()->Latitude(), 45.5f);
            EXPECT_EQ(service->lastData().timestamp, 1700000000.0);
        }
        TearDown();
    }
}

TEST_F(PlatformLocationTest, TheGeoClueClientWithoutASystemBusReadsAsNotEnabled) {
    // the system bus named by the environment is a socket that is not there
    const auto dir = tavtest::NewTempFolder("tav-location-");
    ASSERT_EQ(::setenv("DBUS_SYSTEM_BUS_ADDRESS", ("unix:path=" + (dir / "absent").string()).c_str(), 1), 0);
    auto service = std::make_shared<engine::PlatformLocationService>(
        std::make_unique<engine::GeoClueClient>("com.example.tav"), world->mainThreadQueue());
    Run(service);
    ::unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
    EXPECT_EQ(Count("location service: not enabled (no system message bus"), 1u);
    EXPECT_EQ(Count("location is disable by user"), 1u);
    EXPECT_EQ(service->status(), LocationServiceStatus::Stopped);
}

// A message bus of the test's own on a socket in `dir`, with nothing on it but the bus.
class PrivateBus {
public:
    explicit PrivateBus(const std::filesystem::path& dir) : m_socket(dir / "bus") {
        const auto config = dir / "bus.conf";
        std::ofstream(config) << "<busconfig><type>system</type><listen>unix:path=" << m_socket.string()
                              << "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                                 "<allow user=\"*\"/><allow send_destination=\"*\"/><allow "
                                 "receive_sender=\"*\"/><allow own=\"*\"/></policy></busconfig>";
        m_pid = ::fork();
        if (m_pid == 0) {
            ::freopen("/dev/null", "w", stderr);
            const std::string arg = "--config-file=" + config.string();
            ::execlp("dbus-daemon", "dbus-daemon", arg.c_str(), "--nofork", "--nopidfile", nullptr);
            ::_exit(127);
        }
    }
    ~PrivateBus() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;
    // Waits until the bus listens (its socket is there) or the daemon ended.
    bool Ready() const {
        for (;;) {
            if (std::filesystem::exists(m_socket)) return true;
            int status = 0;
            if (m_pid <= 0 || ::waitpid(m_pid, &status, WNOHANG) == m_pid) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    std::string address() const { return "unix:path=" + m_socket.string(); }

private:
    std::filesystem::path m_socket;
    pid_t m_pid = -1;
};

// The service the app takes: the module's client where the module loads, none elsewhere.
TEST_F(PlatformLocationTest, TheModulesClientIsThePlatformServiceAndAMissingModuleLeavesNone) {
    const auto dir = tavtest::NewTempFolder("tav-location-");
    ASSERT_EQ(::setenv("DBUS_SYSTEM_BUS_ADDRESS", ("unix:path=" + (dir / "absent").string()).c_str(), 1), 0);
    auto loaded = engine::LocationService::FromModule(TAV_LOCATION_MODULE_FILE);
    EXPECT_NE(dynamic_cast<engine::PlatformLocationService*>(loaded.get()), nullptr);
    EXPECT_FALSE(loaded->isEnabledByUser());
    loaded.reset();
    ::unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
    EXPECT_EQ(Count("location service: not enabled (no system message bus"), 1u);

    auto none = engine::LocationService::FromModule(dir / "libtav-location.so");
    EXPECT_EQ(dynamic_cast<engine::PlatformLocationService*>(none.get()), nullptr);
    EXPECT_FALSE(none->isEnabledByUser());
    EXPECT_EQ(Count("location service: none (the location module is missing"), 1u);
}

TEST_F(PlatformLocationTest, TheGeoClueClientOnABusWithoutGeoClueReadsAsNotEnabled) {
    const auto dir = tavtest::NewTempFolder("tav-location-");
    PrivateBus bus(dir);
    ASSERT_TRUE(bus.Ready()) << "dbus-daemon did not start";
    ASSERT_EQ(::setenv("DBUS_SYSTEM_BUS_ADDRESS", bus.address().c_str(), 1), 0);
    auto service = std::make_shared<engine::PlatformLocationService>(
        std::make_unique<engine::GeoClueClient>("com.example.tav"), world->mainThreadQueue());
    Run(service);
    service.reset();
    engine::LocationService::Set(nullptr);
    ::unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
    EXPECT_EQ(Count("location service: not enabled (GeoClue is not on the system bus)"), 1u);
    EXPECT_EQ(Count("location is disable by user"), 1u);
}

} // namespace
