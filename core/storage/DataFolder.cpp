/*
 * Brings the user data folder and its settings database into a usable state at start and remembers
 * the first problem met. Prepare makes the folder, narrows the modes of its files, points
 * Data::Setting at the database and opens it; a damaged database is moved aside and the opening
 * tried once more. Each problem passes through Report, which logs it and stores it under a mutex
 * shared with problem() and ResetProblem().
 */
#include "core/storage/DataFolder.h"

#include "core/Console.h"
#include "core/storage/Setting.h"
#include "core/storage/StorageFile.h"
#include "platform/LogText.h"
#include "platform/Paths.h"

#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace kpl::Storage {
namespace {

namespace fs = std::filesystem;

std::mutex g_mutex;
std::optional<DataFolder::Problem> g_problem;

// The caller gets back the problem just passed in, while g_problem keeps the earliest: after a
// reset of the settings, a later read-only report is returned but problem() still tells of the
// reset.
std::optional<DataFolder::Problem> Report(DataFolder::Problem problem) {
    kpl::Console::WriteLine(problem.detail);
    std::lock_guard lock(g_mutex);
    if (!g_problem) g_problem = problem;
    return problem;
}

// Every file of the folder is its owner's only: files made before that rule (a stored
// project, the device identifier) or copied in with a looser mode are narrowed. A folder
// in the place of a project database ("<serial>.ruvo") is said: no download could ever
// be stored there. Only the folder's own entries; symbolic links are left alone.
std::optional<DataFolder::Problem> CheckEntries(const fs::path& folder) {
    std::optional<DataFolder::Problem> found;
    std::error_code ec;
    // An error while listing ends the scan quietly, and what was found until then is returned.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path path = it->path();
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode)) {
            const std::string name = path.filename().string();
            // Only the first such folder is kept, but the loop goes on so that the remaining files
            // are still narrowed. The settings name is left out because Prepare checks that path
            // itself.
            if (!found && path.extension() == ".ruvo" && name != DataFolder::kSettingFileName)
                found = DataFolder::Problem{DataFolder::TextProjectIsFolder,
                                            "the stored project " + platform::BoundLogText(path.string(), 400) +
                                                " is a folder, not a file: no project of that server can be "
                                                "stored until it is moved away"};
            continue;
        }
        if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & (S_IRWXG | S_IRWXO)) == 0) continue;
        // Opened without following a link or waiting on it, so the mode changed is the
        // mode of the file that was looked at.
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat now {};
        // The inode must match the one lstat saw, or the mode stays as it is. The mask keeps the
        // owner's bits only: 0644 becomes 0600.
        if (::fstat(fd, &now) == 0 && S_ISREG(now.st_mode) && now.st_ino == st.st_ino)
            ::fchmod(fd, now.st_mode & S_IRWXU);
        ::close(fd);
    }
    return found;
}

} // namespace

std::optional<DataFolder::Problem> DataFolder::Prepare() {
    std::string error;
    if (!platform::PrepareUserDataDir(&error)) {
        Data::Setting::set_pathDb({});
        return Report({TextFolderUnusable, platform::BoundLogText(error, 400)});
    }
    const fs::path file = platform::UserDataDir() / kSettingFileName;
    // The scan runs before the settings are opened, but its finding is reported only if they are
    // usable at the first try; a settings problem takes precedence.
    const std::optional<Problem> entries = CheckEntries(platform::UserDataDir());
    Data::Setting::set_pathDb(file.string());
    const Data::Setting::Health first = Data::Setting::CreateChecked();
    if (first.usable) return entries ? Report(*entries) : std::nullopt;
    const std::string where = platform::BoundLogText(file.string(), 400);
    if (!first.damaged)
        return Report({first.readOnly ? TextSettingsReadOnly : TextSettingsUnusable,
                       "the settings database " + where + " cannot be " + (first.readOnly ? "written" : "opened") +
                           " (" + platform::BoundLogText(first.reason) + "); it is kept as it is"});
    // Only a damaged file gets this far; one that is read-only or cannot be opened has returned
    // above and stays in place.
    std::string aside;
    if (!detail::MoveDatabaseAside(file.string(), aside, error))
        return Report({TextSettingsUnusable, "the settings database " + where + " is damaged (" +
                                                 platform::BoundLogText(first.reason) +
                                                 ") and cannot be moved aside: " + platform::BoundLogText(error)});
    // The old file has left the path, so the same call now starts from nothing.
    const Data::Setting::Health fresh = Data::Setting::CreateChecked();
    const std::string moved = "the settings database " + where + " was damaged (" +
                              platform::BoundLogText(first.reason) + "): it is kept as " +
                              platform::BoundLogText(aside, 400);
    if (!fresh.usable)
        return Report({TextSettingsUnusable,
                       moved + ", and a fresh one cannot be made (" + platform::BoundLogText(fresh.reason) + ")"});
    // A successful reset still counts as a problem, so the user learns why the settings are gone.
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
