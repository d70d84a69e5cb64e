/*
 * Records the first missing resource in one string that doubles as the failure flag; CheckFolder
 * reports through ReportMissing like other callers.
 */
#include "engine/RequiredResources.h"

#include "engine/Application.h"
#include "engine/Resources.h"
#include "platform/EngineLog.h"
#include "platform/Paths.h"

#include <filesystem>

namespace engine {
namespace {

std::string& First() {
    static std::string first;
    return first;
}

} // namespace

bool RequiredResources::CheckFolder() {
    const auto dir = platform::ResourcesDir();
    // With an error code, is_directory returns false on a file system error instead of throwing.
    std::error_code ec;
    if (!dir.empty() && std::filesystem::is_directory(dir, ec)) return true;
    ReportMissing(Resources::FolderText());
    return false;
}

void RequiredResources::ReportMissing(std::string_view what) {
    const std::string line = "missing resource: " + std::string(what);
    // The prefix keeps the line from being empty, even for an empty `what`, so failed() can rely
    // on it.
    if (First().empty()) First() = line;
    platform::EngineLog::Write(line);
    Application::RequestQuit();
}

bool RequiredResources::failed() { return !First().empty(); }

std::string RequiredResources::failure() { return First(); }

void RequiredResources::Reset() { First().clear(); }

} // namespace engine
