/*
 * Checks the loading text of tav_main and the way TavMainAccount is put together from text, a file
 * and command-line options. The account tests go from parsing with ReadText, through the file type
 * and permission checks of ReadFile, to ApplyArguments, which merges a file with options, and
 * CheckComplete, which says what is still lacking. Refused input must give a false result and a
 * message that helps the user without showing a password. Tests that need files make a randomly
 * named folder under the system's temp folder and remove it at the end.
 */
#include "extras/TavMainAccount.h"
#include "extras/tav_main.h"
#include "tests/support/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

TEST(TavMainLoadingText, TheFractionIsCutToAWholePercent) {
    // The percent is cut and not rounded, so 0.999 gives 99 and 100 appears only at the full size.
    // Values that are not finite count as 0, while a finite 7.5 is held at 100, so infinity must
    // be sorted out before the upper limit is applied. NaN needs the same care, because converting
    // it to an integer is undefined in C++.
    const struct {
        float fraction;
        const char* text;
    } cases[] = {
        {0.0f, "Loading 0 %"},
        {0.5f, "Loading 50 %"},
        {0.999f, "Loading 99 %"},
        {1.0f, "Loading 100 %"},
        {0.0001f, "Loading 0 %"},                                 // a first piece of a large download
        {std::numeric_limits<float>::quiet_NaN(), "Loading 0 %"}, // no announced size
        {std::numeric_limits<float>::infinity(), "Loading 0 %"},
        {-0.25f, "Loading 0 %"},
        {7.5f, "Loading 100 %"}, // more than announced
    };
    for (const auto& c : cases) EXPECT_EQ(tav_main::LoadingText(c.fraction), c.text) << c.fraction;
}

TEST(TavMainAccountTest, ReadsTheSettingsText) {
    TavMainAccount a;
    std::string error;
    // One text holds the forms that must be accepted: a comment, a blank line, spaces around key
    // and value, none around '=', and a line ending in CR LF. A '#' starts a comment at the
    // beginning of a line, but inside a value it is kept.
    ASSERT_TRUE(
        a.ReadText("# test account\n\n host = 10.0.0.5 \nport=18100\r\nuser = anna\npassword = p = q #x\n", &error))
        << error;
    EXPECT_EQ(a.host, "10.0.0.5");
    EXPECT_EQ(a.port, 18100);
    EXPECT_EQ(a.user, "anna");
    EXPECT_EQ(a.password, "p = q #x"); // everything after the first '=' is the value

    TavMainAccount defaults;
    ASSERT_TRUE(defaults.ReadText("", &error));
    EXPECT_EQ(defaults.host, "");
    EXPECT_EQ(defaults.port, 18000);
    EXPECT_EQ(defaults.user, "admin");
    EXPECT_FALSE(defaults.password.has_value()); // no line: no password, which is not an empty one

    // A password line with nothing after '=' sets an empty password, which CheckComplete accepts;
    // a missing line leaves it unset, which CheckComplete refuses.
    TavMainAccount empty;
    ASSERT_TRUE(empty.ReadText("password =\n", &error));
    EXPECT_EQ(empty.password, "");
}

TEST(TavMainAccountTest, BadLinesAreRefusedWithoutShowingTheirValues) {
    // Lines are counted from 1. The ports 0 and 65536 lie just outside the range, and 18x shows
    // that digits followed by other text are refused as a whole. A line without '=' is not quoted
    // at all, since it may hold the password; for an unknown key the key is quoted but not its
    // value.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"password secret-one\n", "line 1: expected key = value"},
        {"user = a\nport = 0\n", "line 2: the port is no number from 1 to 65535"},
        {"port = 65536\n", "line 1: the port is no number from 1 to 65535"},
        {"port = 18x\n", "line 1: the port is no number from 1 to 65535"},
        {"pasword = secret-one\n", "line 1: unknown key 'pasword'"},
    };
    for (const auto& c : cases) {
        TavMainAccount a;
        std::string error;
        EXPECT_FALSE(a.ReadText(c.text, &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        EXPECT_EQ(error.find("secret-one"), std::string::npos);
    }
    // An unknown key is echoed cut to 160 characters and escaped; a host or user with a
    // NUL is refused, not cut at the NUL.
    const std::string longKey = std::string(100000, 'k') + "\x1B";
    // The length is given because a string made from a plain literal would end at the first NUL.
    // It counts 15 characters, the NUL, 8 more and the line feed: 25.
    const std::string nulHost = std::string("host = good.lan\0evil.lan\n", 25);
    const std::string nulUser = std::string("user = an\0na\n", 13);
    // The bytes E2 80 A6 are the UTF-8 form of the ellipsis that marks the cut. The long key's
    // escape character lies behind the cut and so does not appear, while the short key's control
    // characters are written out as \x01\x02.
    const struct {
        std::string text;
        std::string error;
    } bounded[] = {
        {longKey + " = 1\n", "line 1: unknown key '" + std::string(160, 'k') + "\xE2\x80\xA6'"},
        {"\x01\x02 = 1\n", "line 1: unknown key '\\x01\\x02'"},
        {nulHost, "line 1: the host holds a NUL character"},
        {nulUser, "line 1: the user holds a NUL character"},
    };
    for (const auto& c : bounded) {
        TavMainAccount a;
        std::string error;
        EXPECT_FALSE(a.ReadText(c.text, &error));
        EXPECT_EQ(error, c.error);
        // A refused host must not be left behind in part, such as the piece before the NUL.
        EXPECT_TRUE(a.host.empty());
    }
}

// A FIFO (or device) in the account file's place is refused at once, never read: a
// reader would wait for a writer for ever.
TEST(TavMainAccountTest, AnAccountFileThatIsNoRegularFileIsRefusedAtOnce) {
    std::random_device rd;
    const fs::path dir = fs::temp_directory_path() / ("tav-account-" + std::to_string(rd()));
    fs::create_directories(dir);
    const fs::path fifo = dir / "tav_main.account";
    // Mode 0600 would pass the permission check, so the refusal has to come from the file type.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The FIFO is met in two ways: named with --account, and as the default file when there are no
    // arguments.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--account", fifo.string()}, std::vector<std::string>{}}) {
        TavMainAccount a;
        std::string error;
        EXPECT_FALSE(a.ApplyArguments(args, fifo.string(), &error));
        EXPECT_EQ(error, "the account file " + fifo.string() + " is no regular file");
    }
    TavMainAccount a;
    std::string error;
    // This device has no end, so a reader looking for the end of the file would not return.
    EXPECT_FALSE(a.ReadFile("/dev/zero", &error));
    EXPECT_EQ(error, "the account file /dev/zero is no regular file");
    std::error_code ec;
    fs::remove_all(dir, ec);
}

TEST(TavMainAccountTest, OptionsOverrideTheFileAndTheDefaultFileIsOptional) {
    std::random_device rd;
    const fs::path dir = fs::temp_directory_path() / ("tav-account-" + std::to_string(rd()));
    fs::create_directories(dir);
    const fs::path file = dir / "a.account";
    std::ofstream(file) << "host = server.lan\nport = 18001\nuser = ben\npassword = pw1\n";
    // A new file's mode depends on the umask and may let the group read it, which ReadFile
    // refuses. Narrowing it keeps this test about merging.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);

    TavMainAccount a;
    std::string error;
    ASSERT_TRUE(a.ApplyArguments({"--headless", "--port", "19000", "--account", file.string(), "--host", "127.0.0.1"},
                                 "", &error))
        << error;
    EXPECT_EQ(a.host, "127.0.0.1");
    EXPECT_EQ(a.port, 19000);
    EXPECT_EQ(a.user, "ben");
    EXPECT_EQ(a.password, "pw1");

    TavMainAccount b; // the default file, when it exists
    ASSERT_TRUE(b.ApplyArguments({}, file.string(), &error)) << error;
    EXPECT_EQ(b.host, "server.lan");
    TavMainAccount c; // and nothing when it does not
    // A default file that does not exist is no error, but the same path named with --account is
    // one, as the list below shows.
    ASSERT_TRUE(c.ApplyArguments({"--user", "carl"}, (dir / "none").string(), &error)) << error;
    EXPECT_EQ(c.user, "carl");
    EXPECT_EQ(c.host, "");

    const std::vector<std::vector<std::string>> bad = {{"--account"},
                                                       {"--account", (dir / "none").string()},
                                                       {"--account", dir.string()}, // a folder
                                                       {"--port", "x"},
                                                       {"--host"},
                                                       {"--password", "pw2"}, // would show in a process list
                                                       {"--password=pw2"}};
    for (const auto& args : bad) {
        TavMainAccount d;
        EXPECT_FALSE(d.ApplyArguments(args, "", &error)) << args.front();
        EXPECT_FALSE(error.empty());
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

TEST(TavMainAccountTest, AnAccountFileOtherUsersCanReachIsRefused) {
    std::random_device rd;
    const fs::path dir = fs::temp_directory_path() / ("tav-account-" + std::to_string(rd()));
    fs::create_directories(dir);
    const fs::path file = dir / "open.account";
    std::ofstream(file) << "host = h\npassword = pw-open-1\n";
    using P = fs::perms;
    // Owner bits alone are accepted, with or without write; one bit for the group or for others is
    // enough to refuse the file.
    const struct {
        P mode;
        bool used;
    } cases[] = {
        {P::owner_read | P::owner_write, true},
        {P::owner_read, true},
        {P::owner_read | P::owner_write | P::group_read, false},
        {P::owner_read | P::owner_write | P::group_read | P::others_read, false}, // 644
        {P::owner_read | P::others_read, false},
        {P::owner_read | P::owner_write | P::group_write, false}, // others could point it elsewhere
    };
    for (const auto& c : cases) {
        // The trace prints the mode as a decimal number: 0600 shows as 384.
        SCOPED_TRACE(static_cast<int>(c.mode));
        fs::permissions(file, c.mode);
        tavtest::LogCapture log;
        TavMainAccount a;
        std::string error;
        EXPECT_EQ(a.ReadFile(file.string(), &error), c.used) << error;
        // A refused file leaves the password unset, so a caller that overlooks the result still
        // has no password from it.
        EXPECT_EQ(a.password.has_value(), c.used);
        if (!c.used) {
            EXPECT_NE(error.find("chmod 600 " + file.string()), std::string::npos) << error;
        }
        EXPECT_EQ(error.find("pw-open-1"), std::string::npos);
        EXPECT_FALSE(log.Contains("pw-open-1"));
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

TEST(TavMainAccountTest, AnAccountWithoutHostOrPasswordIsIncompleteAndSaysWhatToDo) {
    const struct {
        const char* text;
        const char* hint; // empty: complete
    } cases[] = {
        {"host = h\npassword = pw\n", ""},  {"host = h\npassword =\n", ""}, // an empty password is still one given
        {"password = pw\n", "--host NAME"}, {"host = h\n", "password = ..."}, {"", "--host NAME"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TavMainAccount a;
        ASSERT_TRUE(a.ReadText(c.text));
        std::string error;
        // An empty hint stands for a complete account. For those cases the search below finds the
        // empty text in any message, so it tests something only where a hint is given.
        EXPECT_EQ(a.CheckComplete("/data/tav_main.account", &error), *c.hint == '\0');
        EXPECT_NE(error.find(c.hint), std::string::npos) << error;
    }
    // The path passed in comes back in the message, together with the mode that ReadFile asks for,
    // so the user can make a file that will be accepted.
    TavMainAccount noPassword;
    noPassword.host = "h";
    std::string error;
    EXPECT_FALSE(noPassword.CheckComplete("/data/tav_main.account", &error));
    EXPECT_NE(error.find("chmod 600"), std::string::npos) << error;
    EXPECT_NE(error.find("/data/tav_main.account"), std::string::npos) << error;
}

} // namespace
