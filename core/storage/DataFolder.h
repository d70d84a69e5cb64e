#pragma once
// kpl::Storage::DataFolder: what every entry scene checks first. The user data folder must
// be a folder the user can write in (it is made, owner only, when missing), and the
// settings database "setting.ruvo" in it must be one of this app: a file that is no
// database, has damaged pages, holds another program's tables or is no regular file is
// moved aside as "setting.ruvo.damaged-<time>" (nothing is deleted) and a fresh one takes
// its place. A file that is merely locked, unreadable or read-only is kept as it is.
// Every file of the folder is narrowed to its owner when found looser, and a folder in
// the place of a stored project ("<serial>.ruvo") is said.
//
// Whatever was found is said: one line for the login screen and one for the log, kept
// for the process (problem()) so that the executable ends with its failure status.
//
// process-wide: the problem found, because the folder is checked once per process.
#include <optional>
#include <string>

namespace kpl::Storage {

class DataFolder {
public:
    struct Problem {
        std::string screenText; // one short line for the login screen
        std::string detail;     // for the log and the program's closing line: paths, reasons
    };

    static constexpr const char* kSettingFileName = "setting.ruvo";
    static constexpr const char* TextFolderUnusable = "Storage error : the data folder can not be used";
    static constexpr const char* TextSettingsReset = "Storage error : damaged settings were reset (old file kept)";
    static constexpr const char* TextSettingsUnusable = "Storage error : the settings can not be opened";
    static constexpr const char* TextSettingsReadOnly = "Storage error : the settings are read-only, nothing is saved";
    static constexpr const char* TextProjectIsFolder = "Storage error : a stored project is a folder, not a file";

    // Checks the folder, points Setting::pathDb at its settings database and prepares it
    // (Setting::Create, and the replacement of a damaged file). The problem found, logged
    // once; none when all is well. It stays the process's problem() (a later Prepare that
    // finds nothing keeps it).
    static std::optional<Problem> Prepare();
    // The first problem a Prepare of this process found.
    static std::optional<Problem> problem();
    // Tests: forget it.
    static void ResetProblem();

    DataFolder() = delete;
};

} // namespace kpl::Storage
