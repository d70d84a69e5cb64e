// The app PIN's store: the salted form, the older MD5 form accepted once and rewritten,
// damaged stored forms, and nothing of a PIN in the log.
#include "services/vnPinStore.h"

#include "engine/Preferences.h"
#include "platform/Crypto.h"
#include "platform/Paths.h"
#include "tests/scene/SceneTestSupport.h"
#include "tests/support/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>
#include <string>

namespace {

// Runs vnPinStore against preferences kept in a temporary folder and checks both its answers and
// the text left under "pin". A stored text takes one of three paths: the salted form is verified
// and kept, the MD5 form is replaced after the first correct check, and the damaged forms match
// nothing and stay as they are. The fixture sets the folder before resetting the preferences, so a
// test does not read values from elsewhere. Since the preferences are shared by the process,
// TearDown resets them again.
class PinStore : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetUserDataDir(folder.dir());
        engine::Preferences::Reset();
    }
    void TearDown() override {
        engine::Preferences::Reset();
        platform::SetUserDataDir({});
    }

    static std::string StoredPin() { return engine::Preferences::GetString("pin"); }
    // The preferences as a later start reads them from the file.
    static std::string StoredPinAfterRestart() {
        // Drops the values held in memory, so the next read shows what Store really wrote to the
        // file.
        engine::Preferences::Reset();
        return StoredPin();
    }

    scene_test::TempFolder folder;
};

TEST(PinCrypto, Pbkdf2HmacSha256KnownVector) {
    const platform::Bytes salt{'s', 'a', 'l', 't'};
    // 64 bytes are two SHA-256 blocks of 32, so the joining of blocks is tested as well as the
    // first block.
    const auto key = platform::Pbkdf2HmacSha256("passwd", salt, 1, 64);
    EXPECT_EQ(platform::ToHexLower(key.data(), key.size()),
              "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
              "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
    EXPECT_THROW(platform::Pbkdf2HmacSha256("passwd", salt, 0, 32), std::invalid_argument);
}

TEST_F(PinStore, StoresTheSaltedFormAndChecksIt) {
    tavtest::LogCapture log;
    ASSERT_TRUE(vnPinStore::Store("1234"));
    const std::string stored = StoredPinAfterRestart();
    EXPECT_EQ(stored.rfind("pbkdf2-sha256$", 0), 0u) << "salted form";
    // The stored text must not contain the plain MD5 of the PIN either.
    EXPECT_EQ(stored.find(platform::ToHexLower(platform::Md5("1234"))), std::string::npos);
    EXPECT_FALSE(vnPinStore::IsOlderForm(stored));
    EXPECT_TRUE(vnPinStore::Check("1234"));
    EXPECT_FALSE(vnPinStore::Check("1235"));
    EXPECT_FALSE(vnPinStore::Check(""));
    EXPECT_EQ(StoredPin(), stored) << "a check of the salted form rewrites nothing";

    // A fresh salt each time: the same PIN never gives the same stored text.
    EXPECT_NE(vnPinStore::Encode("1234"), vnPinStore::Encode("1234"));
    EXPECT_TRUE(vnPinStore::Verify(vnPinStore::Encode("0000"), "0000"));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find("1234"), std::string::npos) << line;
}

TEST_F(PinStore, TheOlderFormIsAcceptedOnceAndRewritten) {
    tavtest::LogCapture log;
    std::string md5 = platform::ToHexLower(platform::Md5("1234"));
    // Upper case differs from what ToHexLower gives, so the check has to ignore case. The cast to
    // unsigned char is needed because toupper is undefined for negative values.
    for (char& c : md5) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    engine::Preferences::SetString("pin", md5);

    // The wrong PIN is tried first, while the older form is still there to be wrongly replaced.
    EXPECT_FALSE(vnPinStore::Check("4321"));
    EXPECT_EQ(StoredPin(), md5) << "a wrong PIN leaves the older form as it was";

    EXPECT_TRUE(vnPinStore::Check("1234")) << "letter case of the older form does not matter";
    const std::string rewritten = StoredPinAfterRestart();
    EXPECT_FALSE(vnPinStore::IsOlderForm(rewritten));
    EXPECT_EQ(rewritten.rfind("pbkdf2-sha256$", 0), 0u);
    EXPECT_TRUE(vnPinStore::Check("1234"));
    EXPECT_FALSE(vnPinStore::Check("4321"));
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.find("1234"), std::string::npos) << line;
        EXPECT_EQ(line.find(md5), std::string::npos) << line;
    }
}

TEST_F(PinStore, OnlyFourDigitsAreStored) {
    ASSERT_TRUE(vnPinStore::Store("9876"));
    const std::string before = StoredPin();
    for (const char* pin : {"", "123", "12345", "12a4", "-123", " 123"}) {
        tavtest::LogCapture log;
        EXPECT_FALSE(vnPinStore::Store(pin)) << '"' << pin << '"';
        EXPECT_EQ(StoredPin(), before) << '"' << pin << '"';
        // The capture is new in each pass, so this means one line per refused PIN.
        EXPECT_EQ(log.Lines().size(), 1u);
        // An empty text is contained in every line, so the search makes sense only for a non-empty
        // PIN.
        if (*pin) {
            EXPECT_FALSE(log.Contains(pin));
        }
    }
}

TEST_F(PinStore, DamagedStoredFormsMatchNothing) {
    const std::string good = vnPinStore::Encode("1234");
    // Keeps what follows the iteration count of a valid form, so that a case below can damage one
    // field while the rest still fits "1234".
    const std::string parts = good.substr(std::string("pbkdf2-sha256$100000$").size());
    // The last two probe the older form: 31 characters are one short of an MD5 in hex, and 'g' is
    // not a hex digit.
    for (const std::string& stored : {
             std::string(),
             std::string("1234"),
             std::string("pbkdf2-sha256"),
             "pbkdf2-sha256$0$" + parts,
             "pbkdf2-sha256$99999999$" + parts,
             "pbkdf2-sha256$-5$" + parts,
             "pbkdf2-sha256$1e5$" + parts,
             "pbkdf2-sha512$100000$" + parts,
             good + "$extra",
             std::string("pbkdf2-sha256$100000$***$***"),
             std::string("pbkdf2-sha256$100000$$"),
             std::string(31, 'a'),
             std::string(32, 'g'),
         }) {
        EXPECT_FALSE(vnPinStore::Verify(stored, "1234")) << stored;
        engine::Preferences::SetString("pin", stored);
        EXPECT_FALSE(vnPinStore::Check("1234")) << stored;
        EXPECT_EQ(StoredPin(), stored) << "a failed check changes nothing";
    }
}

TEST_F(PinStore, TheLockIsOnOnlyWithAPinAndTheSwitch) {
    struct Case {
        int active;
        bool withPin;
        bool lockOn;
    };
    // The switch counts as on only at exactly 1: with a PIN stored, 0 and 2 both leave the lock
    // off.
    for (const Case c : {Case{1, false, false}, Case{0, true, false}, Case{2, true, false}, Case{1, true, true}}) {
        // Removes the PIN of the previous case, which would otherwise make HasPin true.
        engine::Preferences::DeleteAll();
        engine::Preferences::SetInt("pinActive", c.active);
        if (c.withPin) vnPinStore::Store("1234");
        EXPECT_EQ(vnPinStore::HasPin(), c.withPin);
        EXPECT_EQ(vnPinStore::IsLockOn(), c.lockOn) << c.active << ' ' << c.withPin;
    }
}

} // namespace
