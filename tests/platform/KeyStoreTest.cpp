#include "platform/KeyStore.h"

#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sys/stat.h>

namespace {
namespace fs = std::filesystem;

class KeyStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir = fs::temp_directory_path() / ("tav-keystore-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir);
        platform::SetUserDataDir(dir);
    }
    void TearDown() override {
        platform::SetUserDataDir({});
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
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
    for (std::string plain : {std::string(), std::string("s3cret"), std::string("p\xC3\xA4ss w\xC3\xB6rd; '\"")}) {
        auto a = store.Seal(plain, "ctx");
        auto b = store.Seal(plain, "ctx");
        ASSERT_TRUE(a && b);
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
    EXPECT_FALSE(store.Open(*sealed, "login B", &error));
    EXPECT_FALSE(error.empty());
    for (std::size_t i = 0; i < sealed->size(); ++i) {
        auto changed = *sealed;
        changed[i] ^= 0x01;
        EXPECT_FALSE(store.Open(changed, "login A")) << "byte " << i;
    }
    auto shortened = *sealed;
    shortened.pop_back();
    EXPECT_FALSE(store.Open(shortened, "login A"));
    EXPECT_FALSE(store.Open(platform::Bytes(27, 0), "login A"));
    EXPECT_FALSE(store.Open({}, "login A"));

    platform::FileKeyStore other(dir / "other.key");
    ASSERT_TRUE(other.Seal("y", "c")); // makes the other key
    EXPECT_FALSE(other.Open(*sealed, "login A"));
}

TEST_F(KeyStoreTest, OpeningNeverMakesAKeyAndADamagedKeyIsNotReplaced) {
    platform::FileKeyStore store;
    std::string error;
    EXPECT_FALSE(store.Open(platform::Bytes(40, 1), "c", &error));
    EXPECT_FALSE(fs::exists(dir / "tav.key"));
    EXPECT_NE(error.find("no key file"), std::string::npos);

    { std::ofstream(dir / "tav.key", std::ios::binary) << "too short"; }
    error.clear();
    EXPECT_FALSE(store.Seal("s3cret", "c", &error));
    EXPECT_NE(error.find("wrong size"), std::string::npos);
    EXPECT_EQ(fs::file_size(dir / "tav.key"), 9u); // left for the user to look at
}

TEST_F(KeyStoreTest, ProcessStoreCanBeReplaced) {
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
    platform::SetKeyStore(nullptr);
    EXPECT_NE(platform::KeyStore().get(), fake.get());
}

} // namespace
