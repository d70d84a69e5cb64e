#pragma once
// ASan's fake stack (detect_stack_use_after_return) gets no word of the frames an exception
// unwinds: they stay taken until a collection, which the first frame asked for after a
// throw runs, and which frees only the frames lying deeper than the function asking. A
// frame unwound at that depth or above it stays taken until a later collection starts
// higher up, and in code that throws and catches at the same depths again and again that
// may never come: a target that parses arbitrary text loses a few frames an input, until a
// size class is full and every call of a function with a frame of that size looks through
// all of its slots before it falls back to the real stack (a parser's target ran at a
// third of its speed). Called first in an input, this marks the fake stack for collection,
// which the input's first frame then runs from the top of the input: nothing an earlier
// input unwound is held, and each input finds the fake stack as the first one did. It is
// the call a throw makes; no check of the sanitizer is turned off, and the frames an input
// uses are checked as before.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define TAV_FUZZ_FAKE_STACK 1
#endif
#endif

namespace fuzz_support {

inline void CollectFakeStack() {
#if defined(TAV_FUZZ_FAKE_STACK)
    __asan_handle_no_return();
#endif
}

} // namespace fuzz_support
