/*
 * Checks that a file-backed key store seals text under a context and opens it again, and how it
 * treats a missing, damaged or unopenable key file. Each test gets a fresh directory, set as the
 * user data directory, in which a store made without a path uses tav.key. Sealing creates that
 * file when it is absent and opening never does, so tests that need a key seal something first.
 * The last test swaps the process-wide store for a fake and puts it back.
 */
#include "platform/KeyStore.h"

#include "platform/Paths.h"
#include "tests/support/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <sys/stat.h>

namespace {
namespace fs = std::filesystem;

class KeyStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        // Two random numbers in the name keep test processes that run at the same time from
        // sharing a key file.
        dir = fs::temp_directory_path() / ("tav-keystore-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir);
        platform::SetUserDataDir(dir);
    }
    void TearDown() override {
        // The directory setting is static, so it is reset before the folder behind it disappears.
        // The error_code overload keeps a failed removal from throwing.
        platform::SetUserDataDir({});
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Gives the permission bits alone; the mask drops the file type, so a result compares directly
    // with 0600.
    static unsigned Mode(const fs::path& p) {
        struct stat st {};
        ::stat(p.c_str(), &st);
        return st.st_mode & 0777;
    }
    fs::path dir;
};

TEST_F(KeyStoreTest, SealsAndOpensWithAKeyFileOnlyItsOwnerCanRead) {
    platform::FileKeyStore store;
    EXPECT_EQ(store.keyFile(), dir / "tav.key");
    // Empty text, plain ASCII, and UTF-8 with quotes must all come back byte for byte.
    for (std::string plain : {std::string(), std::string("s3cret"), std::string("p\xC3\xA4ss w\xC3\xB6rd; '\"")}) {
        auto a = store.Seal(plain, "ctx");
        auto b = store.Seal(plain, "ctx");
        ASSERT_TRUE(a && b);
        // A sealed value is 28 bytes longer than its text: the empty string gives 28 bytes and
        // "s3cret" gives 34.
        EXPECT_EQ(a->size(), 12 + plain.size() + 16);
        EXPECT_NE(*a, *b); // a fresh nonce each time
        EXPECT_EQ(store.Open(*a, "ctx"), plain);
        EXPECT_EQ(store.Open(*b, "ctx"), plain);
    }
    EXPECT_EQ(fs::file_size(dir / "tav.key"), 32u);
    EXPECT_EQ(Mode(dir / "tav.key"), 0600u);
    // A second store on the same file uses the same key.
    platform::FileKeyStore again(dir / "tav.key");
    auto sealed = store.Seal("x", "ctx");
    EXPECT_EQ(again.Open(*sealed, "ctx"), "x");
}

TEST_F(KeyStoreTest, RefusesChangedBytesOtherContextsAndOtherKeys) {
    platform::FileKeyStore store;
    auto sealed = store.Seal("s3cret", "login A");
    ASSERT_TRUE(sealed);
    std::string error;
    // The context is not secret content but part of the check: the same bytes and key under
    // another context do not open.
    EXPECT_FALSE(store.Open(*sealed, "login B", &error));
    EXPECT_FALSE(error.empty());
    // Flips the lowest bit of each byte in turn, all 34 of them, so no position in the sealed
    // value may go unchecked.
    for (std::size_t i = 0; i < sealed->size(); ++i) {
        auto changed = *sealed;
        changed[i] ^= 0x01;
        EXPECT_FALSE(store.Open(changed, "login A")) << "byte " << i;
    }
    auto shortened = *sealed;
    shortened.pop_back();
    EXPECT_FALSE(store.Open(shortened, "login A"));
    // 27 bytes is one less than even an empty text seals to, so the length alone rules it out.
    EXPECT_FALSE(store.Open(platform::Bytes(27, 0), "login A"));
    EXPECT_FALSE(store.Open({}, "login A"));

    platform::FileKeyStore other(dir / "other.key");
    // Without this seal the next Open would fail for want of a key file and prove nothing about a
    // wrong key.
    ASSERT_TRUE(other.Seal("y", "c")); // makes the other key
    EXPECT_FALSE(other.Open(*sealed, "login A"));
}

TEST_F(KeyStoreTest, OpeningNeverMakesAKey) {
    platform::FileKeyStore store;
    std::string error;
    // 40 bytes is long enough for a sealed value, so the refusal comes from the absent key and not
    // from the length.
    EXPECT_FALSE(store.Open(platform::Bytes(40, 1), "c", &error));
    EXPECT_FALSE(fs::exists(dir / "tav.key"));
    EXPECT_NE(error.find("no key file"), std::string::npos);
}

// A key file that can never hold a key opens nothing; the next seal keeps it aside and
// seals with a fresh key, which the next start reads. What the old key sealed stays shut.
TEST_F(KeyStoreTest, ADamagedKeyIsKeptAsideAndAFreshOneSealsFromTheNextSaveOn) {
    const fs::path key = dir / "tav.key";
    // The reason is the fragment expected both in the error of Open and in the log line of the
    // next Seal.
    const struct {
        const char* what;
        std::function<void()> damage;
        std::string reason;
    } cases[] = {
        {"too short", [&] { std::ofstream(key, std::ios::binary) << "too short"; }, "has the wrong size"},
        {"empty", [&] { std::ofstream(key, std::ios::binary); }, "has the wrong size"},
        {"too long", [&] { std::ofstream(key, std::ios::binary) << std::string(33, 'k'); }, "has the wrong size"},
        {"a folder", [&] { fs::create_directory(key); }, "is no regular file"},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(key.c_str(), 0600), 0); }, "is no regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Also clears the file set aside by the previous case, so that exactly one is counted
        // below.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Sealed with the key that then gets damaged.
        const auto old = platform::FileKeyStore().Seal("old", "c");
        ASSERT_TRUE(old);
        // Creating the folder or the FIFO needs a free path, so the good key goes first.
        fs::remove(key);
        c.damage();
        // symlink_status reads the type without opening the entry; opening a FIFO for reading can
        // block until a writer comes.
        const auto type = fs::symlink_status(key).type();

        platform::FileKeyStore store;
        std::string error;
        EXPECT_FALSE(store.Open(*old, "c", &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(fs::symlink_status(key).type(), type); // opening changes nothing

        // Capturing starts after the failed Open, so the line counts cover only the seal and the
        // restart that follows.
        tavtest::LogCapture log;
        const auto sealed = store.Seal("new", "c");
        ASSERT_TRUE(sealed);
        std::vector<fs::path> aside;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind("tav.key.damaged-", 0) == 0) aside.push_back(e.path());
        // One entry aside means the damaged key was moved once and not copied or deleted.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(fs::symlink_status(aside[0]).type(), type); // kept as it was
        EXPECT_EQ(fs::file_size(key), 32u);
        EXPECT_EQ(Mode(key), 0600u);
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Count("KeyStore: the key file " + key.string() + " " + c.reason + ": it is kept as " +
                            aside[0].string() + ", and a fresh key takes its place"),
                  1u);

        // The next start: the fresh key opens what was sealed since, the old value stays shut.
        platform::FileKeyStore next;
        EXPECT_EQ(next.Open(*sealed, "c"), "new");
        EXPECT_FALSE(next.Open(*old, "c"));
        // The key file is valid again, so this seal replaces nothing and adds no log line.
        EXPECT_TRUE(next.Seal("again", "c"));
        EXPECT_EQ(log.Lines().size(), 1u); // said once
    }
}

// A key file that merely cannot be opened as one (a symbolic link) is never replaced.
TEST_F(KeyStoreTest, AKeyFileThatCannotBeOpenedIsLeftAsItIs) {
    const fs::path target = dir / "elsewhere.key";
    { std::ofstream(target, std::ios::binary) << std::string(32, 'k'); }
    fs::create_symlink(target, dir / "tav.key");
    platform::FileKeyStore store;
    std::string error;
    EXPECT_FALSE(store.Seal("s3cret", "c", &error));
    EXPECT_NE(error.find("cannot open the key file"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_symlink(dir / "tav.key"));
    // Just the target and the link remain: nothing was set aside and no new key was written.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

TEST_F(KeyStoreTest, ProcessStoreCanBeReplaced) {
    // Passes the bytes through unchanged and ignores context and error, since only the identity of
    // the store is tested.
    struct Fake : platform::IKeyStore {
        std::optional<platform::Bytes> Seal(std::string_view p, std::string_view, std::string*) override {
            return platform::Bytes(p.begin(), p.end());
        }
        std::optional<std::string> Open(const platform::Bytes& s, std::string_view, std::string*) override {
            return std::string(s.begin(), s.end());
        }
    };
    auto fake = std::make_shared<Fake>();
    platform::SetKeyStore(fake);
    EXPECT_EQ(platform::KeyStore().get(), fake.get());
    // Null drops the fake, and the getter then gives a different store. Without this the fake
    // would stay in place for later tests in the process.
    platform::SetKeyStore(nullptr);
    EXPECT_NE(platform::KeyStore().get(), fake.get());
}

} // namespace
