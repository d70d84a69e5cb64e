/*
 * Checks a process-wide log sink and the escaping of text that goes into log lines. The sink tests
 * install lambdas as the hook or as listeners, write lines from one or more threads and compare
 * what the lambdas collected. Two of them hold a callback open with a mutex and a condition
 * variable, to observe that taking it out waits for the running call. The sink is static state
 * shared by the tests, so the fixture resets it after each one. The text tests run tables of input
 * and expected output and need no such state.
 */
#include "platform/EngineLog.h"
#include "platform/LogText.h"

#include "tests/support/testing/Bounded.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

class EngineLogTest : public ::testing::Test {
protected:
    void SetUp() override { platform::EngineLog::SetQuiet(true); }
    void TearDown() override {
        // A hook's lambda refers to locals of the test body, so it has to be gone before another
        // test writes a line.
        platform::EngineLog::SetHook({});
        platform::EngineLog::SetQuiet(false);
    }
};

TEST_F(EngineLogTest, AHookThatLogsNeitherDeadlocksNorLoops) {
    std::vector<std::string> seen;
    platform::EngineLog::SetHook([&](std::string_view line) {
        seen.emplace_back(line);
        // If this nested line came back to the hook, each call would cause another and the writing
        // would never end.
        platform::EngineLog::Write("hook saw: " + std::string(line)); // to stderr only
    });
    tavtest::FinishesWithin([] { platform::EngineLog::Write("first"); }, 10s, "a log line whose hook logs");
    tavtest::FinishesWithin([] { platform::EngineLog::Write("second"); }, 10s, "a log line whose hook logs");
    // The exact list shows two things: the nested lines stayed out, and the guard against them was
    // lifted after "first", or "second" would be absent.
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));

    // A hook may also replace itself while it runs.
    platform::EngineLog::SetHook([&](std::string_view line) {
        seen.emplace_back(line);
        // SetHook otherwise waits for running hook calls, so a call from inside the hook must not
        // wait for itself.
        platform::EngineLog::SetHook({});
    });
    tavtest::FinishesWithin([] { platform::EngineLog::Write("last"); }, 10s, "a hook that removes itself");
    platform::EngineLog::Write("unseen");
    EXPECT_EQ(seen.back(), "last");
}

// The writer is parked inside the hook while a second thread replaces it. The mutex guards entered
// and released; finished is atomic because the replacer reads it without the mutex.
TEST_F(EngineLogTest, ReplacingTheHookWaitsForItsRunningCalls) {
    std::mutex mutex;
    std::condition_variable cv;
    bool entered = false, released = false;
    std::atomic<bool> finished{false};
    platform::EngineLog::SetHook([&](std::string_view line) {
        // Lines other than "slow" return at once; otherwise "meanwhile" would park here too and
        // miss its time limit.
        if (line != "slow") return;
        std::unique_lock l(mutex);
        entered = true;
        cv.notify_all();
        // Waiting gives the mutex back, which lets the main thread see entered and later set
        // released.
        cv.wait(l, [&] { return released; });
        finished = true;
    });
    std::thread writer([] { platform::EngineLog::Write("slow"); });
    {
        std::unique_lock l(mutex);
        // The hook must be inside its call before the replacer starts. Without this wait the hook
        // could be swapped out before "slow" reached it, and finished would stay false.
        cv.wait(l, [&] { return entered; });
    }
    // The hook runs without the sink's lock: others log meanwhile, and a replacement
    // returns only once the running call is over.
    tavtest::FinishesWithin([] { platform::EngineLog::Write("meanwhile"); }, 10s, "a line beside a running hook");
    std::atomic<bool> finishedWhenReplaced{false};
    // SetHook blocks until the hook returns, and the hook returns only after the release below, so
    // calling it on this thread would deadlock.
    std::thread replacer([&] {
        platform::EngineLog::SetHook({});
        finishedWhenReplaced = finished.load();
    });
    {
        std::lock_guard l(mutex);
        released = true;
        cv.notify_all();
    }
    writer.join();
    replacer.join();
    // Whether the release or the replacement came first, SetHook may return only after the hook
    // has set finished.
    EXPECT_TRUE(finishedWhenReplaced);
}

TEST_F(EngineLogTest, ListenersSeeEveryLineButNotTheirOwnAndTheHookStillSeesThem) {
    std::vector<std::string> hook, a, b;
    std::mutex mutex;
    // One mutex guards all three vectors, because the lines come from several threads.
    platform::EngineLog::SetHook([&](std::string_view line) {
        std::lock_guard l(mutex);
        hook.emplace_back(line);
    });
    const auto first = platform::EngineLog::AddListener([&](std::string_view line) {
        {
            std::lock_guard l(mutex);
            a.emplace_back(line);
        }
        platform::EngineLog::Write("a saw " + std::string(line)); // reaches no listener
    });
    const auto second = platform::EngineLog::AddListener([&](std::string_view line) {
        std::lock_guard l(mutex);
        b.emplace_back(line);
    });
    tavtest::FinishesWithin([] { platform::EngineLog::Write("one"); }, 10s, "a line whose listener logs");
    // A line from another thread reaches both listeners too, and the first one's nested line is
    // again held back from them.
    std::thread other([] { platform::EngineLog::Write("two"); });
    other.join();
    platform::EngineLog::RemoveListener(first);
    platform::EngineLog::Write("three");
    platform::EngineLog::RemoveListener(second);
    platform::EngineLog::Write("four");
    EXPECT_EQ(a, (std::vector<std::string>{"one", "two"}));
    // There is no "a saw one" here: a line written inside one listener is kept from the other
    // listeners as well.
    EXPECT_EQ(b, (std::vector<std::string>{"one", "two", "three"}));
    // "one" stands before "a saw one", so the hook gets a line before the listeners do. "three"
    // has no echo because the first listener is gone by then.
    EXPECT_EQ(hook, (std::vector<std::string>{"one", "a saw one", "two", "a saw two", "three", "four"}));
}

// The same handshake as for the hook, with RemoveListener as the call that has to wait. Callers
// rely on this wait to free what a listener captured once the removal returns.
TEST_F(EngineLogTest, RemovingAListenerWaitsForItsRunningCalls) {
    std::mutex mutex;
    std::condition_variable cv;
    bool entered = false, released = false;
    std::atomic<bool> finished{false};
    const auto id = platform::EngineLog::AddListener([&](std::string_view line) {
        if (line != "slow") return;
        std::unique_lock l(mutex);
        entered = true;
        cv.notify_all();
        cv.wait(l, [&] { return released; });
        finished = true;
    });
    std::thread writer([] { platform::EngineLog::Write("slow"); });
    {
        std::unique_lock l(mutex);
        // Makes sure the listener is running, so that the removal meets a call in progress.
        cv.wait(l, [&] { return entered; });
    }
    std::atomic<bool> finishedWhenRemoved{false};
    std::thread remover([&] {
        platform::EngineLog::RemoveListener(id);
        finishedWhenRemoved = finished.load();
    });
    {
        std::lock_guard l(mutex);
        released = true;
        cv.notify_all();
    }
    writer.join();
    remover.join();
    EXPECT_TRUE(finishedWhenRemoved);
}

TEST(LogText, ControlCharactersAndInvalidUtf8AreWrittenAsHexAndTheRestIsKept) {
    // Adjacent literals are split where a hex escape would swallow the next characters: in
    // "\xBCche" the c would count as a hex digit. The NUL case passes its length, 7, because a
    // plain literal would end at "nul". A bad byte is escaped alone: in "a\xC3(b" the bracket
    // after it is kept.
    const std::pair<std::string, std::string> cases[] = {
        {"TAV0000001", "TAV0000001"},
        {"A\nInfo:Connection OK", "A\\x0AInfo:Connection OK"},
        {"a\r\n\tb", "a\\x0D\\x0A\\x09b"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"del\x7F", "del\\x7F"},
        {"\x1B[31mred", "\\x1B[31mred"},
        {"K\xC3\xBC"
         "che \xE2\x82\xAC",
         "K\xC3\xBC"
         "che \xE2\x82\xAC"},                                               // UTF-8 stays
        {"\xF0\x9F\x8F\xA0 \xEF\xBF\xBD", "\xF0\x9F\x8F\xA0 \xEF\xBF\xBD"}, // four bytes, and U+FFFD itself
        // bytes that are no valid UTF-8, each on its own
        {"a\xC3(b", "a\\xC3(b"},
        {"\xFF\xFE", "\\xFF\\xFE"},
        {"\xC0\xAF", "\\xC0\\xAF"},          // an overlong "/"
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"}, // a surrogate
        {"cut \xE2\x82", "cut \\xE2\\x82"},  // a sequence cut short
        {"\x80\xBF", "\\x80\\xBF"},          // continuation bytes without a lead
        // C1 controls (U+009B is a terminal's escape), while U+00A0 stays
        {"\xC2\x9B"
         "31m",
         "\\xC2\\x9B"
         "31m"},
        {"\xC2\x80\xC2\x9F\xC2\xA0", "\\xC2\\x80\\xC2\\x9F\xC2\xA0"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(platform::EscapeLogText(in), out) << in;
}

TEST(LogText, BoundedTextIsCutAtItsLimitByCodePointAndEscaped) {
    // One character but three bytes; it is appended only when something was cut.
    const std::string ellipsis = "\xE2\x80\xA6";
    const std::string euro = "\xE2\x82\xAC";
    struct Case {
        std::string in;
        std::size_t limit;
        std::string out;
    };
    // The limit is inclusive: 160 letters stay whole, 161 lose one and gain the ellipsis. With
    // limit 3, "a", NUL and "b" are kept and the NUL then grows to four characters, while the
    // newline is already cut off.
    const Case cases[] = {
        {"host.example", 160, "host.example"},
        {std::string(160, 'h'), 160, std::string(160, 'h')},
        {std::string(161, 'h'), 160, std::string(160, 'h') + ellipsis},
        // a cut never splits a sequence: three euro signs are three characters
        {euro + euro + euro + "x", 3, euro + euro + euro + ellipsis},
        // control characters and NUL are escaped after the cut; the escape does not count
        {std::string("a\0b\nc", 5), 3, "a\\x00b" + ellipsis},
        {"", 160, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::BoundLogText(c.in, c.limit), c.out) << c.in;
    // A 100 MB host name gives one short line.
    const std::string huge(100u << 20, 'x');
    // The text is plain ASCII, so bytes and characters agree and the size is the default limit
    // plus three bytes.
    EXPECT_EQ(platform::BoundLogText(huge).size(), platform::kLogTextLimit + ellipsis.size());
}

} // namespace
