// Work handed from other threads to the world's frames.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "platform/Clock.h"
#include "tests/support/testing/LogCapture.h"

using namespace engine;

namespace {

// Writes through a pointer to the test's log, which has to be set before the first Step because it
// is not checked for null.
class UpdateNoter : public Component {
public:
    std::vector<std::string>* log = nullptr;

protected:
    void OnUpdate() override { log->push_back("update"); }
};

} // namespace

TEST(MainThreadQueue, WorkPostedFromAnotherThreadRunsOnTheMainThreadAtTheStartOfTheNextFrame) {
    platform::FakeClock clock;
    World world(&clock);
    std::vector<std::string> log;
    world.CreateObject("o")->AddComponent<UpdateNoter>()->log = &log;
    world.onFrameStage(EFrameStage::BeforeUpdate) += [&] { log.push_back("hooks"); };
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn;

    // The thread takes its own share of the queue and never touches the world. The log and the
    // list of thread ids are captured by reference, yet only the posted work writes to them, and
    // that runs in Step after the join, so they need no lock.
    std::thread poster([queue = world.mainThreadQueue(), &log, &ranOn] {
        for (int i = 0; i < 3; ++i)
            queue->Post([&log, &ranOn, i] {
                log.push_back("work" + std::to_string(i));
                ranOn.push_back(std::this_thread::get_id());
            });
    });
    poster.join();
    EXPECT_TRUE(log.empty()) << "nothing runs before a frame";
    EXPECT_EQ(world.mainThreadQueue()->pendingCount(), 3u);

    world.Step();
    // Posted work runs first and in the order it was posted, then the hooks of the stage before
    // the update, then the components.
    EXPECT_EQ(log, (std::vector<std::string>{"work0", "work1", "work2", "hooks", "update"}));
    for (auto id : ranOn) EXPECT_EQ(id, mainThread);
    EXPECT_EQ(world.mainThreadQueue()->pendingCount(), 0u);
}

TEST(MainThreadQueue, WorkPostedWhileTheQueueRunsWaitsForTheNextFrameAndAFailureDoesNotStopTheRest) {
    platform::FakeClock clock;
    World world(&clock);
    tavtest::LogCapture capture;
    std::vector<std::string> log;
    // Work posted from inside a running item is kept for the next frame, so an item that posts
    // itself again can't hold up a frame for ever.
    world.Post([&] {
        log.push_back("first");
        world.Post([&] { log.push_back("posted by work"); });
    });
    world.Post([] { throw std::runtime_error("boom"); });
    world.Post([&] { log.push_back("after the failure"); });

    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "after the failure"}));
    EXPECT_TRUE(capture.Contains("boom"));
    world.Step();
    EXPECT_EQ(log.back(), "posted by work");
}

TEST(MainThreadQueue, OnceTheWorldIsGoneAPostIsRefusedAndPendingWorkIsDropped) {
    std::shared_ptr<MainThreadQueue> queue;
    auto pendingCapture = std::make_shared<int>(0);
    std::weak_ptr<int> watch = pendingCapture;
    {
        platform::FakeClock clock;
        World world(&clock);
        // This share keeps the queue alive after the world is gone, as a slow worker thread would.
        queue = world.mainThreadQueue();
        // The pointer is moved into the work, which becomes its only owner. The weak pointer can
        // then expire only if the queue destroys the work, not merely skips it.
        EXPECT_TRUE(queue->Post([c = std::move(pendingCapture)] { ++*c; }));
    }
    EXPECT_TRUE(queue->isClosed());
    EXPECT_TRUE(watch.expired()) << "the dropped work released what it held";
    bool ran = false;
    EXPECT_FALSE(queue->Post([&] { ran = true; }));
    queue->RunPending();
    EXPECT_FALSE(ran);
    EXPECT_FALSE(queue->Post(nullptr));
}
