/*
 * Returns the source path compiled in through the TAV_SOURCE_DIR_PATH macro.
 */
#include "tests/support/testing/SourceDir.h"

const char* tavtest::SourceDir() { return TAV_SOURCE_DIR_PATH; }
