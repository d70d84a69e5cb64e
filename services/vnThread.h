#pragma once
// vnThread: a worker thread running one procedure, which sleeps between its rounds with
// WaitForExit until Stop sets the exit event.
//
//   auto worker = std::make_unique<vnThread>([](vnThread& self) {
//       do { one_round(); } while (!self.WaitForExit(250));
//   });
//   worker->Start();
//   ...
//   worker->Stop();   // only signals; the round in progress ends on its own
//   worker.reset();   // never blocks: the thread keeps what it shares with the object
//
// The thread holds its own handle on the shared state (exit event, procedure, clock),
// and the procedure receives that handle, so an owner may drop the object at any time.
// One object serves one run: the exit event stays set once signalled. Dropping the
// owner's object signals the exit event too, since nobody could stop the worker later.
//
// Every started thread is tracked; at exit the ones still running are signalled and
// joined with a bounded wait (JoinAll). RunInBackground starts a tracked thread that
// runs one action once.
//
// WaitForExit measures its time on the object's clock. A test that drives a
// platform::FakeClock advances it and calls Wake, so the waiting thread reads the clock
// again; waits() counts the times the procedure went to wait.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/Clock.h"
#include "platform/ManualResetEvent.h"

class vnThread {
public:
    using PrtProcedure = std::function<void(vnThread& thread)>;

    // Creates the worker, not started. The clock (the process default clock when null)
    // must outlive the thread.
    explicit vnThread(PrtProcedure procedure, platform::IClock* clock = nullptr);
    ~vnThread();
    vnThread(const vnThread&) = delete;
    vnThread& operator=(const vnThread&) = delete;

    // Starts the thread once; a second call, or a failure to start, does nothing (the
    // failure is logged).
    void Start();
    // Sets the exit event; never waits for the thread.
    void Stop();
    // Waits up to `milliseconds` for the exit event: true when it is set, false when
    // the time ran out. 0 only looks; -1 waits without a limit (other negative values
    // count as 0).
    bool WaitForExit(int milliseconds);

    // For tests on a fake clock: makes a waiting WaitForExit read its clock again.
    void Wake();
    std::uint64_t waits() const;

    // Runs `action` once on a new tracked thread and returns at once. An exception
    // leaving the action is logged; it never crosses the thread.
    static void RunInBackground(std::function<void()> action);

    // Threads started by any vnThread or RunInBackground that have not ended.
    static std::size_t runningCount();
    // Waits up to `timeout` until every tracked thread has ended; true when they have.
    static bool WaitForWorkers(std::chrono::milliseconds timeout);
    // Signals every running worker, waits up to `timeout` for the tracked threads to
    // end and joins them; threads still running then are left to the process's end
    // (logged). True when all ended. Done at exit with a bound of two seconds.
    static bool JoinAll(std::chrono::milliseconds timeout);

    struct State;

private:
    vnThread(std::shared_ptr<State> state, bool owner);

    std::shared_ptr<State> m_state;
    bool m_owner;
};
