#pragma once
// kpl::BoundedLog: log lines that input from outside can repeat without end (a server that
// pushes the same faulty value at every refresh, frames of a kind no one reads) go to the
// console at most `burst` times a `period` for each of their kinds. The lines held back
// are counted, and the next line of that kind that is written says how many there were.
// Time is read from platform::DefaultClock(), so tests step it by hand.
//
// WriteRepeated bounds a failure that repeats as one line: its first few, then a count a
// period, so an hour of retries costs a few dozen lines.
//
// The kinds are a few texts named by the code (never text from outside), so the record
// of them stays small. Safe from any thread; the console is written after the lock is
// released.
//
// process-wide: Shared(), because the frame router and every scene node write their lines about one server through it.
#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace kpl {

class BoundedLog {
public:
    static constexpr std::size_t kBurst = 5;
    static constexpr std::chrono::milliseconds kPeriod{60'000};

    explicit BoundedLog(std::size_t burst = kBurst, std::chrono::milliseconds period = kPeriod);

    // Writes `line` to the console when its kind has room left in its current period
    // (with " (N more like it were not logged)" when lines of the kind were held back
    // before it); true when it was written.
    bool WriteLine(std::string_view kind, std::string_view line);
    // A failure that may come back without end (a server that cannot be reached, one that
    // cuts every download): its line is written the first `burst` times, then once a
    // `period` with the count of those held back since. A kind that did not come back for
    // a whole period is said afresh. True when the line was written.
    bool WriteRepeated(std::string_view kind, std::string_view line);

    // The instance the app's lines about the server's values and frames go through.
    static BoundedLog& Shared();
    // Forgets every kind (tests).
    void Reset();

private:
    static void Write(std::string_view line, std::size_t heldBefore);
    struct Kind {
        std::chrono::steady_clock::time_point start;
        std::size_t written = 0;
        std::size_t held = 0;
    };
    const std::size_t m_burst;
    const std::chrono::milliseconds m_period;
    std::mutex m_mutex;
    struct Repeat {
        std::chrono::steady_clock::time_point seen;
        std::chrono::steady_clock::time_point said;
        std::size_t written = 0;
        std::size_t held = 0;
    };
    std::map<std::string, Kind, std::less<>> m_kinds;
    std::map<std::string, Repeat, std::less<>> m_repeats;
};

} // namespace kpl
