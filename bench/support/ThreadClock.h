#pragma once
// The CPU time the calling thread has used, in seconds: what the benchmarks' CPU figures
// count beside their wall-clock ones.
#include <ctime>

namespace benchsupport {

inline double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

} // namespace benchsupport
