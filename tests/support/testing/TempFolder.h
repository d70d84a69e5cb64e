#pragma once
// tavtest::NewTempFolder: a fresh folder for a test's files, named by letters only. A
// test that checks that a PIN or a code never reaches the log must not find it in a
// logged path, as it would now and then in a name of random digits.
#include <filesystem>
#include <random>
#include <string>

namespace tavtest {

inline std::filesystem::path NewTempFolder(const std::string& prefix) {
    std::random_device rd;
    for (;;) {
        std::string name = prefix;
        for (int i = 0; i < 16; ++i) name += static_cast<char>('a' + rd() % 26);
        const std::filesystem::path dir = std::filesystem::temp_directory_path() / name;
        std::error_code ec;
        if (std::filesystem::create_directories(dir, ec)) return dir;
        if (ec) return dir; // let the test's own use of it say why
    }
}

} // namespace tavtest
