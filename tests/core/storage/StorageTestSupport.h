#pragma once
// Shared helpers of the storage tests: a temporary user data folder, small databases
// made with SQLiteCpp, and file checks.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <sys/stat.h>

#include "platform/KeyStore.h"
#include "platform/Paths.h"

namespace storage_test {

namespace fs = std::filesystem;

// Points the user data folder and the key store at a fresh temporary folder for the
// lifetime of the test, and removes it afterwards.
class TempDataDir : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir = fs::temp_directory_path() / ("tav-storage-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir);
        platform::SetUserDataDir(dir);
        platform::SetKeyStore(std::make_shared<platform::FileKeyStore>());
    }
    void TearDown() override {
        platform::SetKeyStore(nullptr);
        platform::SetUserDataDir({});
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string Path(const std::string& name) const { return (dir / name).string(); }

    fs::path dir;
};

inline std::string ReadFileBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool FileHolds(const fs::path& p, const std::string& needle) {
    return ReadFileBytes(p).find(needle) != std::string::npos;
}

inline unsigned PermissionBits(const fs::path& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) return 07777;
    return st.st_mode & 0777;
}

// Marks an SQLite file read-only in its header (write version 3): SQLite then refuses
// every write, whoever runs the test (file modes do not stop root).
inline void MakeReadOnlyDatabase(const fs::path& p) {
    std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(18);
    f.put(3);
}

} // namespace storage_test
