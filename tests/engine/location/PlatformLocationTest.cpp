// The platform location service as the location manager sees it: on a fake client for
// each answer the platform can give, and on the GeoClue client against a system bus
// that is not there, a private bus without GeoClue and one with a stand-in of GeoClue.
#include "engine/MainThreadQueue.h"
#include "engine/PlatformLocationService.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/location/GeoClueClient.h"
#include "platform/Clock.h"
#include "services/vnLocationManager.h"
#include "tests/support/testing/LogCapture.h"
#include "tests/support/testing/TempFolder.h"

#include <geoclue.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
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
        // The listener is stored before the answer is given, so that it is in place if Start is
        // called from within OnAccess.
        m_listener = &listener;
        if (m_access) listener.OnAccess(*m_access, "fake");
    }
    void Start(float, float) override {
        switch (m_then) {
        // The log line expected below shows these numbers as 45.5 9.25 120 5 1700000000; the fifth
        // one, 3, is not part of it.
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
    // Borrowed, and null until Open; Start uses it without a check, so Open has to come first.
    Listener* m_listener = nullptr;
};

class PlatformLocationTest : public ::testing::Test {
protected:
    // The world goes first, since its location manager works with the global service; the service
    // is unset after it. Both steps may be repeated, which matters because one test also calls
    // this between its cases.
    void TearDown() override {
        world.reset();
        engine::LocationService::Set(nullptr);
    }
    // A location manager on `service`, run for the manager's whole wait and a little more.
    vnLocationManager* Run(std::shared_ptr<engine::ILocationService> service) {
        engine::LocationService::Set(std::move(service));
        auto* location = world->CreateObject("location")->AddComponent<vnLocationManager>();
        // Four steps of 250 ms make one second on the fake clock, so the loop covers the manager's
        // limit plus two seconds, and a start that gets no answer reaches its timeout.
        for (int i = 0; i < (vnLocationManager::kWaitLimitSeconds + 2) * 4; ++i) {
            clock.Advance(std::chrono::milliseconds(250));
            world->Step();
        }
        return location;
    }
    // Counts lines that hold the fragment, not occurrences, so a result of 1 also proves that the
    // message was not logged twice.
    std::size_t Count(const std::string& fragment) const {
        std::size_t n = 0;
        for (const auto& l : log.Lines())
            if (l.find(fragment) != std::string::npos) ++n;
        return n;
    }

    // Declared before the world, which is given its address, so that it is destroyed after it.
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
    // The first three cases would get a reading if the client were started, so their Stopped
    // status shows that Start is not reached without granted access. The last one stays
    // Initializing: the manager gives up waiting, but that does not change the service's status.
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
        // Run by hand between cases, so that no world or global service is carried over; the
        // framework calls it once more at the end, when there is nothing left to drop.
        TearDown();
    }
}

TEST_F(PlatformLocationTest, TheGeoClueClientWithoutASystemBusReadsAsNotEnabled) {
    // the system bus named by the environment is a socket that is not there
    const auto dir = tavtest::NewTempFolder("tav-location-");
    // GLib reads the system bus address from this variable, so it is set before the client exists.
    // Nothing creates the socket `absent`, and connecting to it fails.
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
    // Writes a bus configuration, then starts dbus-daemon on it as a child process. The
    // constructor does not wait for the daemon, so Ready has to be called before the address is
    // used.
    explicit PrivateBus(const std::filesystem::path& dir) : m_socket(dir / "bus") {
        const auto config = dir / "bus.conf";
        std::ofstream(config) << "<busconfig><type>system</type><listen>unix:path=" << m_socket.string()
                              << "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                                 "<allow user=\"*\"/><allow send_destination=\"*\"/><allow "
                                 "receive_sender=\"*\"/><allow own=\"*\"/></policy></busconfig>";
        m_pid = ::fork();
        // In the child, exec replaces the process; if it fails, _exit ends the child at once
        // without running the test program's destructors or exit handlers. Ready then sees an
        // ended child.
        if (m_pid == 0) {
            ::freopen("/dev/null", "w", stderr);
            const std::string arg = "--config-file=" + config.string();
            ::execlp("dbus-daemon", "dbus-daemon", arg.c_str(), "--nofork", "--nopidfile", nullptr);
            ::_exit(127);
        }
    }
    ~PrivateBus() {
        // With a pid of -1 kill would signal every process it may, and with 0 the whole process
        // group, hence the check. The wait afterwards leaves no zombie behind.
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
            // The socket is checked first, so a listening bus is found without a pause. With
            // WNOHANG waitpid gives 0 while the daemon runs and its pid once it has ended, for
            // example with 127 when dbus-daemon is not installed; then the result is false.
            if (std::filesystem::exists(m_socket)) return true;
            int status = 0;
            if (m_pid <= 0 || ::waitpid(m_pid, &status, WNOHANG) == m_pid) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    std::string address() const { return "unix:path=" + m_socket.string(); }
    // The connections on the bus but the one that asks (their unique names).
    std::size_t Connections() const {
        GDBusConnection* ask =
            g_dbus_connection_new_for_address_sync(address().c_str(),
                                                   GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                                                   nullptr, nullptr, nullptr);
        // A bus that can't be reached counts as 0. The checks on this number expect 2 and 1, so
        // they fail in that case.
        if (!ask) return 0;
        std::size_t n = 0;
        if (GVariant* names = g_dbus_connection_call_sync(
                ask, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "ListNames", nullptr,
                G_VARIANT_TYPE("(as)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr)) {
            GVariantIter* it = nullptr;
            const char* name = nullptr;
            g_variant_get(names, "(as)", &it);
            while (g_variant_iter_next(it, "&s", &name))
                if (name[0] == ':' && g_strcmp0(name, g_dbus_connection_get_unique_name(ask)) != 0) ++n;
            g_variant_iter_free(it);
            g_variant_unref(names);
        }
        g_dbus_connection_close_sync(ask, nullptr, nullptr);
        g_object_unref(ask);
        return n;
    }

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

    // The temporary folder holds no such file. The result is still an object, one that answers
    // isEnabledByUser with false, so the calls below need no null check.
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
    // Both references, the local and the global one, are dropped while the bus still runs: `bus`
    // ends with this scope, before TearDown would unset the service.
    service.reset();
    engine::LocationService::Set(nullptr);
    ::unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
    EXPECT_EQ(Count("location service: not enabled (GeoClue is not on the system bus)"), 1u);
    EXPECT_EQ(Count("location is disable by user"), 1u);
}

// A stand-in for GeoClue on a private bus, on a thread and main context of its own: its
// manager offers `level` and hands out one client whose location is `reading`.
class GeoClueStandIn {
public:
    // Starts the serving thread and waits until it has tried to take the name, so that a client
    // created afterwards finds the service. The other members are initialised before the thread
    // starts, as it uses them at once.
    GeoClueStandIn(const std::string& address, GClueAccuracyLevel level) : m_address(address), m_level(level) {
        m_thread = std::thread([this] { Serve(); });
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_named.has_value(); });
    }
    ~GeoClueStandIn() {
        // The quit is handed to the loop's own context and so runs on the serving thread; the
        // comma expression returns G_SOURCE_REMOVE, so it runs once. The join then waits until
        // Serve has released its objects.
        g_main_context_invoke(
            m_context, [](gpointer loop) { return g_main_loop_quit(static_cast<GMainLoop*>(loop)), G_SOURCE_REMOVE; },
            m_loop);
        m_thread.join();
    }
    GeoClueStandIn(const GeoClueStandIn&) = delete;
    GeoClueStandIn& operator=(const GeoClueStandIn&) = delete;
    // Read without the lock: m_named is written once, and the constructor has waited for that
    // write.
    bool named() const { return m_named.value_or(false); }

private:
    void Serve() {
        // GDBus delivers calls on exported objects to the context that is the thread's default at
        // export time. Without this push they would go to the global default context, which this
        // loop does not run.
        g_main_context_push_thread_default(m_context);
        GDBusConnection* bus =
            g_dbus_connection_new_for_address_sync(m_address.c_str(),
                                                   GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                                                   nullptr, nullptr, nullptr);
        GClueManager* manager = gclue_manager_skeleton_new();
        GClueClient* client = gclue_client_skeleton_new();
        GClueLocation* location = gclue_location_skeleton_new();
        gclue_manager_set_available_accuracy_level(manager, m_level);
        gclue_location_set_latitude(location, 45.5);
        gclue_location_set_longitude(location, 9.25);
        gclue_location_set_altitude(location, 120);
        gclue_location_set_accuracy(location, 5);
        gclue_location_set_timestamp(location, g_variant_new("(tt)", guint64{1700000000}, guint64{0}));
        // Serves both GetClient and CreateClient, whichever is called, with the same path. TRUE
        // tells the skeleton that the call was handled; the plus turns the lambda into the plain
        // function pointer G_CALLBACK needs.
        auto handOut = +[](GClueManager* m, GDBusMethodInvocation* call, gpointer) {
            gclue_manager_complete_get_client(m, call, kClientPath);
            return TRUE;
        };
        g_signal_connect(manager, "handle-get-client", G_CALLBACK(handOut), nullptr);
        g_signal_connect(manager, "handle-create-client", G_CALLBACK(handOut), nullptr);
        g_signal_connect(client, "handle-start", G_CALLBACK(+[](GClueClient* c, GDBusMethodInvocation* call, gpointer) {
                             // The location is in place before the reply and the signal go out, so
                             // a client that reads the property after either one finds it. The /
                             // stands for the earlier location, of which there is none.
                             gclue_client_set_location(c, kLocationPath);
                             gclue_client_set_active(c, TRUE);
                             gclue_client_complete_start(c, call);
                             gclue_client_emit_location_updated(c, "/", kLocationPath);
                             return TRUE;
                         }),
                         nullptr);
        g_signal_connect(client, "handle-stop", G_CALLBACK(+[](GClueClient* c, GDBusMethodInvocation* call, gpointer) {
                             gclue_client_complete_stop(c, call);
                             return TRUE;
                         }),
                         nullptr);
        bool ok = bus != nullptr;
        // The objects are exported before the name is requested, so whoever sees the name can
        // already call them.
        ok = ok && g_dbus_interface_skeleton_export(G_DBUS_INTERFACE_SKELETON(manager), bus,
                                                    "/org/freedesktop/GeoClue2/Manager", nullptr);
        ok = ok && g_dbus_interface_skeleton_export(G_DBUS_INTERFACE_SKELETON(client), bus, kClientPath, nullptr);
        ok = ok && g_dbus_interface_skeleton_export(G_DBUS_INTERFACE_SKELETON(location), bus, kLocationPath, nullptr);
        if (ok) {
            GVariant* reply = g_dbus_connection_call_sync(
                bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
                g_variant_new("(su)", "org.freedesktop.GeoClue2", 4u), G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE,
                -1, nullptr, nullptr);
            ok = reply != nullptr;
            if (reply) g_variant_unref(reply);
        }
        {
            // Set on failure too, or the constructor would wait forever.
            std::lock_guard lock(m_mutex);
            m_named = ok;
        }
        m_changed.notify_all();
        if (ok) g_main_loop_run(m_loop);
        g_object_unref(location);
        g_object_unref(client);
        g_object_unref(manager);
        if (bus) g_object_unref(bus);
        g_main_context_pop_thread_default(m_context);
        g_main_loop_unref(m_loop);
        g_main_context_unref(m_context);
    }

    static constexpr const char* kClientPath = "/org/freedesktop/GeoClue2/Client/1";
    static constexpr const char* kLocationPath = "/org/freedesktop/GeoClue2/Client/1/Location/1";
    std::string m_address;
    GClueAccuracyLevel m_level;
    GMainContext* m_context = g_main_context_new();
    // Built from m_context, so it must stay declared after it.
    GMainLoop* m_loop = g_main_loop_new(m_context, FALSE);
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Empty while the thread is still trying, then whether the request for the name got a reply.
    std::optional<bool> m_named;
    std::thread m_thread;
};

// The GeoClue client against a stand-in of the service: turned off for the app it reads
// as not enabled; on, its location is the manager's first reading.
TEST_F(PlatformLocationTest, TheGeoClueClientReadsTheServicesAnswers) {
    const struct {
        const char* name;
        GClueAccuracyLevel level;
        const char* line;
    } cases[] = {
        {"off for the app", GCLUE_ACCURACY_LEVEL_NONE, "location is disable by user"},
        {"on", GCLUE_ACCURACY_LEVEL_EXACT, "Location: 45.5 9.25 120 5 1700000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dir = tavtest::NewTempFolder("tav-location-");
        PrivateBus bus(dir);
        ASSERT_TRUE(bus.Ready()) << "dbus-daemon did not start";
        GeoClueStandIn geoclue(bus.address(), c.level);
        ASSERT_TRUE(geoclue.named());
        ASSERT_EQ(::setenv("DBUS_SYSTEM_BUS_ADDRESS", bus.address().c_str(), 1), 0);
        world = std::make_unique<engine::World>(&clock);
        log.Clear();
        auto service = std::make_shared<engine::PlatformLocationService>(
            std::make_unique<engine::GeoClueClient>("com.example.tav"), world->mainThreadQueue());
        engine::LocationService::Set(service);
        world->CreateObject("location")->AddComponent<vnLocationManager>();
        // the readings come on the client's thread: frames run (each a second of the
        // fake clock) until the start has ended with its line, or the manager's wait did
        for (int i = 0; i < vnLocationManager::kWaitLimitSeconds + 2 && Count(c.line) == 0 && Count("Timed out") == 0;
             ++i) {
            // The client answers in real time, while the manager counts fake seconds. Without this
            // wait the frames could use up the manager's limit before the bus had replied. The
            // limit of 10 seconds keeps a missing answer from hanging the test.
            if (service->status() == LocationServiceStatus::Initializing) {
                // the hand-off: the client's answer is in the queue before the frame runs
                const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                while (world->mainThreadQueue()->pendingCount() == 0 && std::chrono::steady_clock::now() < until)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            clock.Advance(std::chrono::seconds(1));
            world->Step();
        }
        EXPECT_EQ(Count(c.line), 1u);
        EXPECT_EQ(bus.Connections(), 2u); // the service's and the client's
        // The manager goes first with its world, then the local and the global reference to the
        // service, so that the client ends and its connection closes.
        world.reset();
        service.reset();
        engine::LocationService::Set(nullptr);
        ::unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
        // the client has gone with its connection: the bus is left with the service's
        // (the bus forgets a closed one on its own time)
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (bus.Connections() > 1 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(bus.Connections(), 1u);
    }
}

} // namespace
