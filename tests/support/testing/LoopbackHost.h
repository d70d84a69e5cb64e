#pragma once
// tavtest::TestLoopbackHost: a loopback address of the running test's own, for a server
// that must listen on a fixed port (the app logs in on port 18000 only). 127.0.0.0/8 is
// loopback as a whole, so each test takes an address of its own there and tests on the
// same port run side by side.
//
// The address follows from the source tree, the test's full name, `index` (a test's
// further servers) and how the program runs: CTest starts every test alone and the whole
// program once, perhaps at the same time, so a program that runs all its tests takes its
// addresses from 127.128.x.x to 127.254.x.x, one that runs chosen tests from 127.1.x.x to
// 127.127.x.x; 127.0.0.x stays free for the programs' own defaults. Should two tests ever
// meet on one address, the second server finds the port taken and its start fails.
#include <string>

namespace tavtest {

std::string TestLoopbackHost(int index = 0);

} // namespace tavtest
