/*
 * Endless frame-by-frame wait behind both recorded routines.
 */
#include "tests/widgets/rows/CommandRowTestSupport.h"

namespace widgets_test {

engine::Routine RecordingLockPro::Idle() {
    for (;;) {
        // Both routines add to this one count.
        ++steps;
        co_await engine::NextFrame{};
    }
}

} // namespace widgets_test
