// The worker thread and the background action: the exit event, waits on a fake clock,
// dropping a worker at once, and the bounded join at exit.
#include "services/vnThread.h"

#include "platform/Clock.h"
#include "tests/services/WorkerTestSupport.h"
#include "tests/support/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

namespace {

using worker_test::Eventually;
using worker_test::Settle;
using namespace std::chrono_literals;

// A worker's thread can outlive its vnThread object, so the procedures share their counters with
// the test through shared_ptr, and the wait in TearDown keeps the fixture's clock alive until each
// worker has ended.
class WorkerTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(vnThread::WaitForWorkers(10s)) << "a worker of the test still runs"; }
    platform::FakeClock clock;
};

TEST_F(WorkerTest, WaitForExitOfZeroLooksAtTheExitEventOnly) {
    // No procedure and no Start: the waits below run on the test's own thread and look at nothing
    // but the exit event.
    vnThread worker(nullptr, &clock);
    EXPECT_FALSE(worker.WaitForExit(0));
    worker.Stop();
    EXPECT_TRUE(worker.WaitForExit(0));
    EXPECT_TRUE(worker.WaitForExit(0)) << "the exit event stays set";
}

TEST_F(WorkerTest, StopBeforeStartEndsTheFirstWaitAtOnce) {
    // The clock never moves, so only the exit event can end the wait.
    auto result = std::make_shared<std::atomic<int>>(-1);
    // The result is 1 when the exit event ended the wait, 0 when the 60 seconds ran out, and stays
    // -1 if the procedure never ran.
    vnThread worker([result](vnThread& self) { *result = self.WaitForExit(60'000) ? 1 : 0; }, &clock);
    // The stop is remembered by a worker that has not started. Start still runs the procedure,
    // whose first wait then returns true.
    worker.Stop();
    worker.Start();
    ASSERT_TRUE(vnThread::WaitForWorkers(10s));
    EXPECT_EQ(result->load(), 1);
}

TEST_F(WorkerTest, RoundsFollowTheClockAndStopEndsTheWaitingProcedure) {
    auto rounds = std::make_shared<std::atomic<int>>(0);
    // The round comes before the wait, so the first one runs at once, without any move of the
    // clock.
    auto worker = std::make_unique<vnThread>(
        [rounds](vnThread& self) {
            do {
                ++*rounds;
            } while (!self.WaitForExit(250));
        },
        &clock);
    worker->Start();
    // The round is counted before its wait begins. Moving the clock in between would start the
    // period late, and 249 + 1 ms would no longer complete it.
    ASSERT_TRUE(Eventually([&] { return *rounds == 1 && worker->waits() > 0; }));

    clock.AdvanceMs(249);
    ASSERT_TRUE(Settle(*worker));
    EXPECT_EQ(rounds->load(), 1) << "249 ms is not the period";
    clock.AdvanceMs(1);
    worker->Wake();
    ASSERT_TRUE(Eventually([&] { return *rounds == 2; }));

    // The wait now returns true and the loop ends without another round, so the count stays at 2.
    worker->Stop();
    ASSERT_TRUE(vnThread::WaitForWorkers(10s));
    EXPECT_EQ(rounds->load(), 2);
    EXPECT_EQ(vnThread::runningCount(), 0u);
}

TEST_F(WorkerTest, AWorkerDroppedWhileItsProcedureWaitsEndsWithoutBlockingTheOwner) {
    for (const bool stopFirst : {true, false}) {
        SCOPED_TRACE(stopFirst ? "Stop, then drop" : "drop only");
        auto ended = std::make_shared<std::atomic<bool>>(false);
        // A wait of -1 has no time limit, so only the exit event ends the loop. If dropping the
        // worker did not set it, the wait for workers below would time out.
        auto worker = std::make_unique<vnThread>(
            [ended](vnThread& self) {
                while (!self.WaitForExit(-1)) {}
                // The procedure's own handle still works after the owner let go.
                self.Stop();
                *ended = self.WaitForExit(0);
            },
            &clock);
        worker->Start();
        // Makes sure that the procedure is inside its wait when the owner lets go, which is the
        // case under test.
        ASSERT_TRUE(Eventually([&] { return worker->waits() > 0; }));
        if (stopFirst) worker->Stop();
        worker.reset();
        ASSERT_TRUE(vnThread::WaitForWorkers(10s));
        EXPECT_TRUE(ended->load());
    }
}

TEST_F(WorkerTest, AFailingProcedureIsLoggedAndAWorkerRunsOnce) {
    tavtest::LogCapture log;
    auto runs = std::make_shared<std::atomic<int>>(0);
    // The exception has to be caught on the worker's thread: one that left the thread's function
    // would end the whole test program through std::terminate.
    vnThread worker(
        [runs](vnThread&) {
            ++*runs;
            throw std::runtime_error("round failed");
        },
        &clock);
    worker.Start();
    // The second Start is ignored, whether the first run is still going or has already failed, so
    // the count stays at 1.
    worker.Start();
    ASSERT_TRUE(vnThread::WaitForWorkers(10s));
    EXPECT_EQ(runs->load(), 1);
    EXPECT_TRUE(log.Contains("round failed"));
}

TEST_F(WorkerTest, ABackgroundActionRunsOnceOnItsOwnTrackedThread) {
    tavtest::LogCapture log;
    auto ranOn = std::make_shared<std::optional<std::thread::id>>();
    // Holds the first action back, so that at least one thread is surely running when the count is
    // read.
    auto gate = std::make_shared<std::atomic<bool>>(false);
    vnThread::RunInBackground([ranOn, gate] {
        while (!*gate) std::this_thread::yield();
        *ranOn = std::this_thread::get_id();
    });
    vnThread::RunInBackground([] { throw std::runtime_error("action failed"); });
    // Not 2, because the failing action may have ended by now.
    EXPECT_GE(vnThread::runningCount(), 1u) << "the call returned before the action ran";
    *gate = true;
    ASSERT_TRUE(vnThread::WaitForWorkers(10s));
    // `ranOn` is no atomic, so it is read only after the wait has seen the action's thread end.
    ASSERT_TRUE(ranOn->has_value());
    EXPECT_NE(**ranOn, std::this_thread::get_id());
    EXPECT_TRUE(log.Contains("action failed"));
}

TEST(WorkerExit, WorkersStillRunningAtExitAreStoppedAndJoinedWithABoundedWait) {
    // In this style the child process starts the test program afresh and runs only this test,
    // rather than going on from a fork of a process that may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The pattern also fixes the order: the worker that heeds the exit event ends first, then the
    // exit reports the action that never does, and the exit code is still 0.
    EXPECT_EXIT(
        {
            // Never stopped by its owner, which goes on living until the exit.
            static vnThread worker([](vnThread& self) {
                while (!self.WaitForExit(-1)) {}
                std::fprintf(stderr, "worker ended\n");
            });
            worker.Start();
            // A background action that never ends cannot hold up the exit.
            vnThread::RunInBackground([] {
                while (true) std::this_thread::sleep_for(10ms);
            });
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "worker ended(.|\n)*still running at exit");
}

} // namespace
