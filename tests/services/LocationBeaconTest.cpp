// The location manager against a fake location service on the fake clock, and the
// beacon receiver's events.
#include "engine/LocationService.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "platform/Clock.h"
#include "services/kplIBeaconReceiver.h"
#include "services/vnLocationManager.h"
#include "tests/support/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Runs the location manager against a service whose state and readings the tests set by hand, and
// checks the events of the beacon receiver. The fake is installed in engine::LocationService
// before a manager component is created in the world; time passes only when a test advances the
// fake clock and steps the world. What the manager did is then read from the captured log, from
// its last position and from the fake's counters of starts and stops. The beacon test needs no
// steps, since its events fire within the calls themselves.
class FakeLocationService final : public engine::ILocationService {
public:
    bool isEnabledByUser() const override { return enabled; }
    engine::LocationServiceStatus status() const override { return state; }
    engine::LocationInfo lastData() const override { return reading; }
    // The two arguments are ignored and the service jumps at once to the state the test chose, so
    // a start that fails or hangs needs no real waiting.
    void Start(float, float) override {
        ++starts;
        state = startsAs;
    }
    void Stop() override {
        ++stops;
        state = engine::LocationServiceStatus::Stopped;
    }

    // startsAs takes effect only when Start is called, whereas state can be overwritten at any
    // moment to imitate a change while the service is running.
    bool enabled = true;
    engine::LocationServiceStatus startsAs = engine::LocationServiceStatus::Running;
    engine::LocationServiceStatus state = engine::LocationServiceStatus::Stopped;
    engine::LocationInfo reading;
    int starts = 0;
    int stops = 0;
};

class LocationTest : public ::testing::Test {
protected:
    void SetUp() override { engine::LocationService::Set(service); }
    void TearDown() override {
        // The world goes first, so that a manager destroyed with it still finds the fake service
        // in place.
        world.reset();
        engine::LocationService::Set(nullptr);
    }
    vnLocationManager* Make() { return world->CreateObject("location")->AddComponent<vnLocationManager>(); }
    // Moves time in quarter seconds, the clock before each step, so that the step already sees the
    // new time. Seconds(2) is eight steps.
    void Seconds(int n) {
        for (int i = 0; i < n * 4; ++i) {
            clock.Advance(std::chrono::milliseconds(250));
            world->Step();
        }
    }
    // Counts lines and not occurrences: a line that holds the text twice counts once.
    std::size_t Count(const std::string& fragment) const {
        std::size_t n = 0;
        for (const auto& l : log.Lines())
            if (l.find(fragment) != std::string::npos) ++n;
        return n;
    }

    std::shared_ptr<FakeLocationService> service = std::make_shared<FakeLocationService>();
    // Declared before the world, which keeps its address: members are destroyed in reverse order,
    // so the clock outlives the world.
    platform::FakeClock clock;
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>(&clock);
    tavtest::LogCapture log;
};

TEST_F(LocationTest, TheStartEndsWithTheLineOfWhatTheServiceDid) {
    struct Case {
        const char* name;
        bool enabled;
        engine::LocationServiceStatus startsAs;
        const char* line;
        int starts;
    };
    // With the service disabled Start must not even be called, hence 0 starts in the first case;
    // in the other three it is called exactly once.
    const Case cases[] = {
        {"disabled", false, engine::LocationServiceStatus::Running, "location is disable by user", 0},
        {"stays initialising", true, engine::LocationServiceStatus::Initializing, "Timed out", 1},
        {"failed", true, engine::LocationServiceStatus::Failed, "Unable to determine device location", 1},
        {"running", true, engine::LocationServiceStatus::Running, "Location: 45.5 9.25 120 5 1700000000", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's own teardown and setup are run by hand to exchange the service. The world
        // of the previous case ends here, so its manager can no longer write into the log of the
        // next one.
        TearDown();
        service = std::make_shared<FakeLocationService>();
        service->enabled = c.enabled;
        service->startsAs = c.startsAs;
        // The fifth value, 3, does not appear in the expected "Location:" line, which shows the
        // first four and the time.
        service->reading = {45.5f, 9.25f, 120, 5, 3, 1700000000.0};
        SetUp();
        world = std::make_unique<engine::World>(&clock);
        log.Clear();
        auto* location = Make();
        // Two seconds beyond the limit, so that the timeout line has been written by the time the
        // lines are counted.
        Seconds(vnLocationManager::kWaitLimitSeconds + 2);
        EXPECT_EQ(Count(c.line), 1u);
        EXPECT_EQ(service->starts, c.starts);
        EXPECT_EQ(location->isGPSAviable(), c.enabled);
    }
}

TEST_F(LocationTest, TimedOutAlsoWhenTheServiceBecomesReadyInTheLastSecond) {
    service->startsAs = engine::LocationServiceStatus::Initializing;
    Make();
    // just before the last wait ends the service is ready
    for (int i = 0; i < (vnLocationManager::kWaitLimitSeconds - 1) * 4 + 2; ++i) {
        clock.Advance(std::chrono::milliseconds(250));
        world->Step();
    }
    // The loop made (limit - 1) * 4 + 2 quarter-second steps, which is half a second short of the
    // limit. The service becomes ready within the last wait, and the manager still has to report a
    // timeout.
    service->state = engine::LocationServiceStatus::Running;
    Seconds(3);
    EXPECT_EQ(Count("Timed out"), 1u);
    EXPECT_EQ(Count("Location: "), 0u);
}

// Sends four readings through one manager: accuracy 10 is kept as the first, 10 and 4 are dropped,
// 25 replaces it. Each kept reading writes one "lat:" line, so the number of lines also shows what
// was dropped.
TEST_F(LocationTest, KeepsTheFirstReadingAndOnlyReadingsOfALargerAccuracyFigure) {
    service->reading = {1, 2, 3, 10, 0, 0};
    auto* location = Make();
    Seconds(1);
    // Asserted, because the position is dereferenced from here on.
    ASSERT_TRUE(location->lastPosition());
    EXPECT_EQ(Count("lat: 1 long: 2 alt: 3 accuracy: 10"), 1u);

    service->reading = {7, 8, 9, 10, 0, 0}; // equal accuracy: not kept
    Seconds(1);
    EXPECT_EQ(location->lastPosition()->Latitude(), 1);
    EXPECT_EQ(Count("lat: "), 1u);

    service->reading = {7, 8, 9, 4, 0, 0}; // a smaller figure: not kept either
    Seconds(1);
    EXPECT_EQ(location->lastPosition()->Latitude(), 1);

    service->reading = {7, 8, 9, 25, 0, 0};
    Seconds(1);
    EXPECT_EQ(location->lastPosition()->Latitude(), 7);
    EXPECT_EQ(location->lastPosition()->HorizontalAccuracy(), 25);
    EXPECT_EQ(Count("lat: 7 long: 8 alt: 9 accuracy: 25"), 1u);
}

TEST_F(LocationTest, DestroyingStopsOnlyAStartingOrRunningService) {
    struct Case {
        engine::LocationServiceStatus at;
        int stops;
    };
    const Case cases[] = {{engine::LocationServiceStatus::Running, 1},
                          {engine::LocationServiceStatus::Initializing, 1},
                          {engine::LocationServiceStatus::Stopped, 0},
                          {engine::LocationServiceStatus::Failed, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::ToString(c.at));
        // One fake serves all four cases, so its counter starts again at 0 for each.
        service->stops = 0;
        auto* location = Make();
        Seconds(1);
        // Set only after the manager's own start, which would otherwise overwrite it with Running.
        service->state = c.at;
        engine::Destroy(location->sceneObject());
        // The stop is counted after one more step, so a destruction that is carried out with the
        // frame is included.
        world->Step();
        EXPECT_EQ(service->stops, c.stops);
    }
}

TEST(LocationServiceTest, TheBuiltInServiceIsDisabledByTheUser) {
    // Without a service of the test's own the built-in one answers, and that one counts as
    // switched off by the user.
    engine::LocationService::Set(nullptr);
    platform::FakeClock clock;
    engine::World world(&clock);
    tavtest::LogCapture log;
    auto* location = world.CreateObject("location")->AddComponent<vnLocationManager>();
    EXPECT_FALSE(location->isGPSAviable()); // no service yet
    world.Step();
    EXPECT_FALSE(location->isGPSAviable());
    EXPECT_TRUE(log.Contains("location is disable by user"));
}

TEST(BeaconReceiverTest, EventsFireOnlyWithSubscribersAndCarryTheReceiver) {
    platform::FakeClock clock;
    engine::World world(&clock);
    tavtest::LogCapture log;
    auto* receiver = world.CreateObject("beacons")->AddComponent<kplIBeaconReceiver>();
    EXPECT_TRUE(log.Contains("MUST BE IMPLEMENTED"));
    kplIBeaconReceiverController* c = receiver->controller();
    engine::SceneObject* beacon = world.CreateObject("beacon");

    // nothing subscribed: every call does nothing
    c->Start();
    c->Stop();
    c->kpl_OnBeaconArrived(beacon);
    c->kpl_OnBeaconOutOfRange(beacon);
    c->kpl_OnBeaconRangeChanged({beacon});

    std::vector<std::string> events;
    kplIIBeaconReceiverController* seen = nullptr;
    // Remembers the order of the events but only the last sender. A handler that gets an
    // unexpected payload adds a "?" to its name, so the comparison of the lists below fails with a
    // readable difference.
    auto note = [&](const char* what, kplIIBeaconReceiverController* sender) {
        events.push_back(what);
        seen = sender;
    };
    c->onScanStart() += [&](kplIIBeaconReceiverController* s) { note("start", s); };
    c->onScanStop() += [&](kplIIBeaconReceiverController* s) { note("stop", s); };
    c->onArrivedCallback() +=
        [&](kplIIBeaconReceiverController* s, kplBeacon b) { note(b.get() == beacon ? "arrived" : "arrived?", s); };
    c->onOutOfRangeCallback() +=
        [&](kplIIBeaconReceiverController* s, kplBeacon b) { note(b.get() == beacon ? "out" : "out?", s); };
    c->onRangeChangedCallback() += [&](kplIIBeaconReceiverController* s, const std::vector<kplBeacon>& list) {
        note(list.size() == 2 ? "range" : "range?", s);
    };
    c->Start();
    c->kpl_OnBeaconArrived(beacon);
    c->kpl_OnBeaconRangeChanged({beacon, beacon});
    c->kpl_OnBeaconOutOfRange(beacon);
    c->Stop();
    EXPECT_EQ(events, (std::vector<std::string>{"start", "arrived", "range", "out", "stop"}));
    // The sender must be the very object the receiver hands out as its controller, seen through
    // the interface type.
    EXPECT_EQ(seen, receiver->kplController());
}

} // namespace
