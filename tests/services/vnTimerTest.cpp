// The periodic timer on a fake clock: its interval, restarts, Term, and the thread its
// event is raised on.
#include "services/vnTimer.h"

#include "engine/World.h"
#include "platform/Clock.h"
#include "services/vnThread.h"
#include "tests/services/WorkerTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace {

using Assets::vn::Models::TavTimer::vnTimer;
using worker_test::Eventually;
using worker_test::Settle;
using namespace std::chrono_literals;

// `elapses` is atomic because the handlers count on the timer's thread while the test reads.
// Timers are locals of the tests, so they are destroyed before TearDown waits for their threads.
class TimerTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(vnThread::WaitForWorkers(10s)); }

    // Starts the timer and waits until its thread waits for the first elapse.
    void StartAndSettle(vnTimer& timer) {
        // Once the thread waits, its interval has begun at the clock's present time, and a test
        // may move the clock by exact amounts.
        timer.Start();
        ASSERT_TRUE(Eventually([&] { return timer.waits() > 0; }));
    }

    platform::FakeClock clock;
    std::atomic<int> elapses{0};
};

TEST_F(TimerTest, ElapsesEveryIntervalOffTheMainThreadAndWorkItPostsRunsAtTheNextFrame) {
    engine::World world(&clock);
    vnTimer timer(1000ms, &clock);
    std::mutex mutex;
    std::thread::id raisedOn;
    std::thread::id postedRanOn;
    // The queue is captured by value, everything else by reference to the test's locals.
    timer.onTimerElapsed() += [&, queue = world.mainThreadQueue()] {
        {
            std::lock_guard lock(mutex);
            raisedOn = std::this_thread::get_id();
        }
        queue->Post([&] { postedRanOn = std::this_thread::get_id(); });
        // Counted last, so that a test seeing the new count knows that the thread id is stored and
        // the work is already posted.
        ++elapses;
    };
    StartAndSettle(timer);

    clock.AdvanceMs(999);
    ASSERT_TRUE(Settle(timer));
    EXPECT_EQ(elapses.load(), 0);
    clock.AdvanceMs(1);
    timer.Wake();
    ASSERT_TRUE(Eventually([&] { return elapses == 1; }));
    {
        std::lock_guard lock(mutex);
        EXPECT_NE(raisedOn, std::this_thread::get_id());
    }
    // A default id stands for no thread, so this holds only while the posted work has not run.
    EXPECT_EQ(postedRanOn, std::thread::id()) << "posted work waits for a frame";
    world.Step();
    EXPECT_EQ(postedRanOn, std::this_thread::get_id());

    clock.AdvanceMs(1000);
    timer.Wake();
    ASSERT_TRUE(Eventually([&] { return elapses == 2; })) << "the timer repeats";
}

TEST_F(TimerTest, StartingAgainWithinTheIntervalPutsTheNextElapseOneIntervalAfterTheSecondStart) {
    vnTimer timer(1000ms, &clock);
    timer.onTimerElapsed() += [&] { ++elapses; };
    StartAndSettle(timer);
    clock.AdvanceMs(600);
    // At 600 ms the interval begins anew: the elapse due at 1000 ms is dropped and the next one is
    // due at 1600 ms.
    timer.Start();
    clock.AdvanceMs(999); // 1599 ms after the first start
    ASSERT_TRUE(Settle(timer));
    EXPECT_EQ(elapses.load(), 0);
    clock.AdvanceMs(1);
    timer.Wake();
    ASSERT_TRUE(Eventually([&] { return elapses == 1; }));

    timer.Stop();
    // Five whole intervals pass, and the count must stay at 1.
    clock.AdvanceMs(5000);
    ASSERT_TRUE(Settle(timer));
    EXPECT_EQ(elapses.load(), 1) << "a stopped timer does not elapse";
}

TEST_F(TimerTest, AfterTermNoElapseComesAndStartDoesNothing) {
    vnTimer timer(1000ms, &clock);
    timer.onTimerElapsed() += [&] { ++elapses; };
    StartAndSettle(timer);
    timer.Term();
    // The timer object still exists here, so it is Term and not the destructor that ends the
    // thread.
    ASSERT_TRUE(vnThread::WaitForWorkers(10s)) << "the timer thread ended";
    timer.Start();
    clock.AdvanceMs(10'000);
    EXPECT_EQ(vnThread::runningCount(), 0u) << "no timer thread came back";
    EXPECT_EQ(elapses.load(), 0);
}

TEST_F(TimerTest, AHandlerMayEndItsTimer) {
    auto timer = std::make_unique<vnTimer>(1000ms, &clock);
    // Term is called on the timer's own thread here, so it must not wait for that thread to end.
    // If it did, the wait for workers below would time out.
    timer->onTimerElapsed() += [&] {
        ++elapses;
        timer->Term();
    };
    StartAndSettle(*timer);
    clock.AdvanceMs(1000);
    timer->Wake();
    ASSERT_TRUE(vnThread::WaitForWorkers(10s));
    EXPECT_EQ(elapses.load(), 1);
}

} // namespace
