// Feeds arbitrary bytes to the custom app data reader, as the owner-only file
// <user data folder>/dravio/autologin.json and as text. Nothing may crash.
#include "app/main/tav_model.h"
#include "fuzz/FuzzDatabase.h"
#include "platform/EngineLog.h"
#include "platform/Paths.h"
#include "services/customAppSettings.h"

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file = [] {
        platform::EngineLog::SetQuiet(true);
        // A folder of its own in memory: the file is written for every input, and a
        // disk's metadata work would cost more than the reading.
        platform::SetUserDataDir(tavfuzz::FuzzDatabase::WorkDir("fuzz_app_custom_data"));
        const std::filesystem::path folder = platform::UserDataDir() / "dravio";
        std::filesystem::create_directories(folder);
        return folder / "autologin.json";
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
    }
    ::chmod(file.c_str(), 0600);
    (void)tav_model::LoadCustomAppData();
    (void)customAppSettings::FromJson(text);
    return 0;
}
