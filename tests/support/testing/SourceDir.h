#pragma once
// The source tree the tests read their fixtures and resources from. Only the test aids are
// compiled with its path, so that a test program's objects are the same wherever the tree is
// checked out (and the compiler cache serves every checkout).
namespace tavtest {
const char* SourceDir();
} // namespace tavtest

#define TAV_SOURCE_DIR (::tavtest::SourceDir())
