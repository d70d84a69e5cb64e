#include "core/storage/DataFolder.h"

#include "core/Console.h"
#include "core/storage/Setting.h"
#include "platform/Files.h"
#include "platform/LogText.h"
#include "platform/Paths.h"

#include <filesystem>
#include <mutex>

namespace kpl::Storage {
namespace {

namespace fs = std::filesystem;

std::mutex g_mutex;
std::optional<DataFolder::Problem> g_problem;

std::optional<DataFolder::Problem> Report(DataFolder::Problem problem) {
    kpl::Console::WriteLine(problem.detail);
    std::lock_guard lock(g_mutex);
    if (!g_problem) g_problem = problem;
    return problem;
}

// Moves the damaged file aside with its journal files (a journal left behind would be
// played into the fresh file). False with the reason when the file itself stays.
bool MoveAside(const fs::path& file, fs::path& aside, std::string& error) {
    aside = platform::DamagedAsideName(file);
    if (!platform::MoveFileIfAbsent(file, aside, &error)) return false;
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const fs::path side = file.string() + suffix;
        std::error_code ec;
        if (fs::symlink_status(side, ec).type() == fs::file_type::not_found) continue;
        std::string ignored;
        platform::MoveFileIfAbsent(side, aside.string() + suffix, &ignored);
    }
    return true;
}

} // namespace

std::optional<DataFolder::Problem> DataFolder::Prepare() {
    std::string error;
    if (!platform::PrepareUserDataDir(&error)) {
        Data::Setting::set_pathDb({});
        return Report({TextFolderUnusable, platform::BoundLogText(error, 400)});
    }
    const fs::path file = platform::UserDataDir() / kSettingFileName;
    Data::Setting::set_pathDb(file.string());
    const Data::Setting::Health first = Data::Setting::CreateChecked();
    if (first.usable) return std::nullopt;
    const std::string where = platform::BoundLogText(file.string(), 400);
    if (!first.damaged)
        return Report({TextSettingsUnusable, "the settings database " + where + " cannot be opened (" +
                                                 platform::BoundLogText(first.reason) + "); it is kept as it is"});
    fs::path aside;
    if (!MoveAside(file, aside, error))
        return Report({TextSettingsUnusable, "the settings database " + where + " is damaged (" +
                                                 platform::BoundLogText(first.reason) +
                                                 ") and cannot be moved aside: " + platform::BoundLogText(error)});
    const Data::Setting::Health fresh = Data::Setting::CreateChecked();
    const std::string moved = "the settings database " + where + " was damaged (" +
                              platform::BoundLogText(first.reason) + "): it is kept as " +
                              platform::BoundLogText(aside.string(), 400);
    if (!fresh.usable)
        return Report({TextSettingsUnusable,
                       moved + ", and a fresh one cannot be made (" + platform::BoundLogText(fresh.reason) + ")"});
    return Report({TextSettingsReset, moved + ", and the settings start afresh"});
}

std::optional<DataFolder::Problem> DataFolder::problem() {
    std::lock_guard lock(g_mutex);
    return g_problem;
}

void DataFolder::ResetProblem() {
    std::lock_guard lock(g_mutex);
    g_problem.reset();
}

} // namespace kpl::Storage
