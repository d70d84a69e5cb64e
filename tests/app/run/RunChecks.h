#pragma once
// What the runs of tav check on the test server and on the run's screenshots, shared by
// the app-run fixture and the floor-plan runs.
#include "protocol/EProtocolDataFrameScope.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/TestServer.h"
#include "tests/toolkit/ScreenshotSupport.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <thread>
#include <vector>

namespace apprun {

// The environment entry with which tav writes the shown labels beside each screenshot, for
// toolkit_test::ExpectReadableLabelsBeside.
inline constexpr const char* kShownLabels = "TAV_SHOWN_LABELS=1";

// The device parameters the server was asked for, in order (the app's own parameters,
// from 900000 on, left out).
inline std::vector<std::uint32_t> ReadsOf(const tavtest::TestServer& server) {
    std::vector<std::uint32_t> reads;
    for (const auto& r : server.Received())
        if (r.frame.scope() == kpl::EProtocolDataFrameScope::Read && r.frame.parameterID() < 900000)
            reads.push_back(r.frame.parameterID());
    return reads;
}

// Waits (bounded by `limit`) until the run has written the screenshot `file` whole: the
// file shows before its last bytes do, so it must read as a picture.
inline bool WaitForPicture(const std::filesystem::path& file, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!std::filesystem::exists(file) || !toolkit_test::LoadPng(file)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Waits, while `program` runs and makes progress (bounded by `stall` without any, see
// apptest::RunningProgram), until it has written the screenshot `file` whole.
inline bool WaitForPicture(apptest::RunningProgram& program, const std::filesystem::path& file,
                           std::chrono::seconds stall) {
    return program.WaitUntil([&] { return std::filesystem::exists(file) && toolkit_test::LoadPng(file); }, stall);
}

} // namespace apprun
