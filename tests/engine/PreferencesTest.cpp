/*
 * Checks a store of typed values that is written to a file and read back: the setters fill it,
 * Save writes it, and a second store built on the same path must show what the first one held.
 * Fill supplies the same five entries to the first three tests, so their counts and value checks
 * depend on it. The failure cases give the store a writer that stops half way, or feed Parse text
 * that is cut short or malformed. The last test uses the static Preferences calls, which share one
 * store across the process.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/Preferences.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "tests/support/testing/LogCapture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path_ = fs::temp_directory_path() / ("tav-engine-prefs-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(path_);
    }
    ~TempDir() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor, which would end the whole test program.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// A file that cannot be read gives the same empty string as an empty file.
std::string ReadFile(const fs::path& p) {
    auto t = platform::ReadAllText(p);
    return t ? *t : std::string();
}

// These entries strain the text format: 0.1f has no exact binary form, "user" holds a newline and
// 12:34, which looks like a length prefix, and one key contains spaces and a colon. A new entry
// here changes the counts of 5 expected by the tests.
void Fill(PreferencesStore& s) {
    s.SetInt("count", -42);
    s.SetFloat("volume", 0.1f);
    s.SetString("user", "Zoë\nsecond line 12:34");
    s.SetString("empty", "");
    s.SetString("key with spaces: and colon", "x");
}
} // namespace

TEST(Preferences, ValuesSurviveARestartOfTheStore) {
    TempDir dir;
    // Nothing in the test creates the folder "sub", so the store has to make it before Save can
    // succeed.
    const fs::path file = dir.path() / "sub" / "prefs.dat";
    {
        PreferencesStore s(file);
        Fill(s);
        s.SetInt("gone", 1);
        s.DeleteKey("gone");
        EXPECT_TRUE(s.Save());
    }
    PreferencesStore s(file);
    EXPECT_EQ(s.size(), 5u);
    EXPECT_EQ(s.GetInt("count"), -42);
    EXPECT_EQ(s.GetFloat("volume"), 0.1f); // exactly the same float
    EXPECT_EQ(s.GetString("user"), "Zoë\nsecond line 12:34");
    EXPECT_TRUE(s.HasKey("empty"));
    EXPECT_EQ(s.GetString("empty", "default"), "");
    EXPECT_EQ(s.GetString("key with spaces: and colon"), "x");
    EXPECT_FALSE(s.HasKey("gone"));
    // Missing keys and other types give the default.
    EXPECT_EQ(s.GetInt("missing", 7), 7);
    EXPECT_EQ(s.GetInt("volume", 7), 7);
    EXPECT_EQ(s.GetString("count", "d"), "d");
    // Overwriting changes the type.
    s.SetString("count", "now text");
    EXPECT_EQ(s.GetInt("count", 3), 3);
    s.DeleteAll();
    EXPECT_TRUE(s.Save());
    EXPECT_EQ(PreferencesStore(file).size(), 0u);
    // Only the owner may read the file; no temporary files are left.
    EXPECT_EQ(fs::status(file).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

TEST(Preferences, AnInterruptedSaveLeavesThePreviousFileIntact) {
    TempDir dir;
    const fs::path file = dir.path() / "prefs.dat";
    {
        PreferencesStore s(file);
        Fill(s);
        ASSERT_TRUE(s.Save());
    }
    const std::string before = ReadFile(file);

    // A save that dies half way through writing its temporary file.
    auto tornWriter = [](const fs::path& f, std::string_view bytes, std::string* error) {
        // The half-written bytes go to prefs.dat.tmp999_1 beside the real file, and they are still
        // lying there when the restarted store reads prefs.dat.
        fs::path tmp = f;
        tmp += ".tmp999_1";
        std::ofstream(tmp, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
        if (error) *error = "interrupted";
        return false;
    };
    {
        PreferencesStore s(file, tornWriter);
        s.SetInt("count", 1000);
        s.SetString("user", std::string(5000, 'x'));
        tavtest::LogCapture cap;
        EXPECT_FALSE(s.Save());
        EXPECT_TRUE(cap.Contains("cannot save"));
        EXPECT_EQ(s.GetInt("count"), 1000); // kept in memory
    }
    EXPECT_EQ(ReadFile(file), before);
    PreferencesStore restarted(file);
    EXPECT_EQ(restarted.GetInt("count"), -42);
    EXPECT_EQ(restarted.GetString("user"), "Zoë\nsecond line 12:34");
    // The next good save replaces the file completely.
    restarted.SetInt("count", 5);
    EXPECT_TRUE(restarted.Save());
    EXPECT_EQ(PreferencesStore(file).GetInt("count"), 5);
}

TEST(Preferences, ADamagedFileKeepsTheCompleteEntriesBeforeTheDamage) {
    PreferencesStore full("unused");
    Fill(full);
    const std::string text = full.Serialize();
    tavtest::LogCapture cap;
    std::size_t lastSize = 0;
    for (std::size_t cut = 0; cut < text.size(); ++cut) {
        PreferencesStore s("unused");
        // Each cut is a strict prefix, so Parse reports failure even when just the last byte is
        // missing. By then all five entries have been read, which is why lastSize ends at 5.
        EXPECT_FALSE(s.Parse(text.substr(0, cut))) << cut;
        EXPECT_GE(s.size(), lastSize); // grows as the cut moves on
        lastSize = s.size();
        // Whatever was read is right.
        if (s.HasKey("count")) {
            EXPECT_EQ(s.GetInt("count"), -42);
        }
        if (s.HasKey("user")) {
            EXPECT_EQ(s.GetString("user"), "Zoë\nsecond line 12:34");
        }
        if (s.HasKey("volume")) {
            EXPECT_EQ(s.GetFloat("volume"), 0.1f);
        }
    }
    EXPECT_EQ(lastSize, 5u);
    EXPECT_TRUE(cap.Contains("damaged"));
    // Each text fails at or before its first entry, so nothing is kept: no header, a value that is
    // not a number, a key length too large for 64 bits, an unknown type letter, and a string that
    // claims 50 bytes where 10 are left.
    const std::string bad[] = {"garbage", "tav-preferences 1\ni 3:abc notanumber\nend\n",
                               "tav-preferences 1\ns 99999999999999999999:a 1:b\nend\n",
                               "tav-preferences 1\nq 1:a 1\nend\n", "tav-preferences 1\ns 1:a 50:short\nend\n"};
    for (const auto& b : bad) {
        PreferencesStore s("unused");
        EXPECT_FALSE(s.Parse(b)) << b;
        EXPECT_EQ(s.size(), 0u) << b;
    }
}

TEST(Preferences, TheProcessStoreLivesInTheUserDataFolder) {
    TempDir dir;
    // The folder is set before Reset so that the store opened afterwards lives in the temporary
    // folder.
    platform::SetUserDataDir(dir.path());
    Preferences::Reset();
    EXPECT_FALSE(Preferences::HasKey("lang"));
    Preferences::SetString("lang", "it");
    Preferences::SetInt("runs", 3);
    EXPECT_TRUE(Preferences::Save());
    EXPECT_TRUE(fs::exists(dir.path() / "preferences.dat"));
    // Dropping the store in memory makes the next reads come from the saved file.
    Preferences::Reset();
    EXPECT_EQ(Preferences::GetString("lang"), "it");
    EXPECT_EQ(Preferences::GetInt("runs"), 3);
    Preferences::DeleteKey("runs");
    EXPECT_FALSE(Preferences::HasKey("runs"));
    // Store and folder are process-wide, so both are put back before other tests run.
    Preferences::Reset();
    platform::SetUserDataDir({});
}
