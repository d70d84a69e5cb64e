// The test server program's command line: typed values, the owner-only accounts file
// and the options that cannot go together.
#include "tests/support/TestServerArguments.h"
#include "protocol/EProtocolDataFrameScope.h"
#include "protocol/EValue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

namespace fs = std::filesystem;
using tavtest::TestServerArguments;

// Feeds the command-line parser argument strings and checks either the typed result or the
// complaint it gives. The static parsers for a single value, timer, scenario or chart are run over
// tables that pair a text with its outcome, while Parse is run on whole argument lists to show how
// options combine and repeat. Tests that need files on disk use this fixture: it makes a fresh
// folder, writes files into it with chosen permissions and deletes the folder afterwards. A
// refused row is checked for its message and then skipped, because the parsed object holds nothing
// worth comparing.
class TestServerArgumentsTest : public ::testing::Test {
protected:
    // Two random numbers go into the folder name so that test processes running at the same time
    // are very unlikely to share a folder, which one TearDown would delete while the other still
    // reads it.
    void SetUp() override {
        std::random_device rd;
        dir = fs::temp_directory_path() / ("tav-server-args-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Returns the full path as a string, ready to be used as an option's value in an argument
    // list.
    std::string Write(const std::string& name, const std::string& text, fs::perms perms) {
        const fs::path p = dir / name;
        // The unnamed stream is destroyed at the end of this statement, so the text is flushed and
        // closed before the permissions change. Binary mode keeps the "\r\n" endings that some
        // tests depend on.
        std::ofstream(p, std::ios::binary) << text;
        // This replaces the whole mode instead of adding to it, so the result does not depend on
        // the umask of whoever runs the tests.
        fs::permissions(p, perms);
        return p.string();
    }
    // Mode 0600, the same one the refusal messages tell the user to set. Tests add a single bit to
    // it to make a file unacceptable.
    static constexpr fs::perms kOwnerOnly = fs::perms::owner_read | fs::perms::owner_write;
    fs::path dir;
};

} // namespace

// A bare number is taken as a byte, so "100=1" reads back as a UChar and "100=256" is refused. A
// word and a colon before the value pick another type.
TEST(TestServerArguments, TypedValues) {
    struct Case {
        const char* text;
        bool ok;
        // Left at its default in refused rows, where it is never compared.
        kpl::EValue type;
        std::string shown; // the value as read back
    };
    // The rows sit on the edges of each type: 255 is the largest byte, 4278190335 still fits 32
    // bits, and 4294967296 is 2 to the power of 32, the first number that does not. An empty text
    // is a value, but an empty float is not, and neither is one with characters left over, as in
    // "0.5x".
    const std::vector<Case> cases = {
        {"100=1", true, kpl::EValue::UChar, "1"},
        {"100=byte:255", true, kpl::EValue::UChar, "255"},
        {"101=float:0.5", true, kpl::EValue::Float, "0.5"},
        {"101=float:-12.25", true, kpl::EValue::Float, "-12.25"},
        {"102=text:Good morning", true, kpl::EValue::CharString, "Good morning"},
        {"102=text:", true, kpl::EValue::CharString, ""},
        {"200=uint:4278190335", true, kpl::EValue::UInt, "4278190335"},
        {"200=uint:4294967296", false, {}, ""},
        {"200=uint:-1", false, {}, ""},
        {"100=256", false, {}, ""},
        {"100=byte:-1", false, {}, ""},
        {"101=float:", false, {}, ""},
        {"101=float:nan", false, {}, ""},
        {"101=float:0.5x", false, {}, ""},
        {"100=short:1", false, {}, ""},
        {"1234567=1", false, {}, ""},
        {"=1", false, {}, ""},
        {"100", false, {}, ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        TestServerArguments::Value v;
        std::string error;
        // Streaming the error shows the parser's own reason when a row that should pass is
        // refused.
        ASSERT_EQ(TestServerArguments::ParseValue(k.text, v, error), k.ok) << error;
        if (!k.ok) {
            EXPECT_NE(error.find("--value needs ID=N"), std::string::npos);
            continue;
        }
        // std::stoul stops at the first character that is no digit, so it reads 102 from
        // "102=text:Good morning" and the table needs no separate column for the ID.
        EXPECT_EQ(v.frame.parameterID(), static_cast<std::uint32_t>(std::stoul(k.text)));
        EXPECT_EQ(v.frame.scope(), kpl::EProtocolDataFrameScope::Response);
        // This must stop the test on a mismatch, since the branches below choose the getter by the
        // expected type.
        ASSERT_EQ(v.frame.typeValue(), k.type);
        if (k.type == kpl::EValue::UChar) {
            EXPECT_EQ(std::to_string(v.frame.GetAsUChar()), k.shown);
        } else if (k.type == kpl::EValue::UInt) {
            EXPECT_EQ(std::to_string(v.frame.GetAsUInt()), k.shown);
        } else if (k.type == kpl::EValue::Float) {
            // Exact comparison works here because 0.5 and -12.25 have exact binary forms. A row
            // such as 0.1 would instead rely on both sides rounding alike.
            EXPECT_EQ(v.frame.GetAsFloat(), std::stof(k.shown));
        } else {
            // Any accepted type without a branch above ends up here and is read as a string, so a
            // row of a new type needs its own branch.
            EXPECT_EQ(v.frame.GetAsString(), k.shown);
        }
    }
}

// A week timer the logic engine holds: the parameter and a JSON object, or refused.
TEST(TestServerArguments, Timers) {
    // Valid JSON is not enough: "[1,2]" parses but is no object, so it is refused just like the
    // object that breaks off after "tid".
    const struct {
        const char* text;
        bool ok;
    } cases[] = {
        {R"(130={"tid":"130","pid":"112","events":[]})", true},
        {R"(130={"name":"a=b"})", true}, // the first '=' ends the parameter
        {"130=", false},
        {"130=[1,2]", false},
        {"130={\"tid\":", false},
        {"1234567={}", false},
        {"={}", false},
        {"130", false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        TestServerArguments::Timer t;
        std::string error;
        ASSERT_EQ(TestServerArguments::ParseTimer(k.text, t, error), k.ok) << error;
        if (!k.ok) {
            EXPECT_NE(error.find("--timer needs TID=JSON"), std::string::npos);
            continue;
        }
        EXPECT_EQ(t.tid, 130u);
        // The JSON must be kept character for character. Dropping four characters removes "130=",
        // so an accepted row has to use that three-digit parameter.
        EXPECT_EQ(t.json, std::string(k.text).substr(4));
    }
    TestServerArguments a;
    std::string error;
    // Repeating the option adds a timer instead of replacing the one before, and the order given
    // is kept.
    ASSERT_TRUE(a.Parse({"--timer", R"(130={"pid":"112"})", "--timer", R"(131={"pid":"113"})"}, error)) << error;
    ASSERT_EQ(a.timers.size(), 2u);
    EXPECT_EQ(a.timers[1].tid, 131u);
    EXPECT_FALSE(a.Parse({"--timer", "131=nothing"}, error));
}

// A recorded scenario the logic engine holds: the parameter and the steps of its list, the
// play mode from its {"playMode"} object (else "0"), or refused.
TEST(TestServerArguments, RecordedScenarios) {
    // An empty list is a scenario without steps, but an element that is not an object is refused,
    // and so is a play mode that is itself an object.
    const struct {
        const char* text;
        bool ok;
        const char* playMode;
    } cases[] = {
        {R"(210=[{"pid":"211","value":"1","ms_duration":"0"},{"playMode":"1"}])", true, "1"},
        {R"(210=[{"pid":"211","value":"1","ms_duration":"0"}])", true, "0"},
        {"210=[]", true, "0"},
        {"210=[1]", false, ""},
        {R"(210=[{"playMode":{}}])", false, ""},
        {R"(210={"scenario":[]})", false, ""},
        {"210=[{", false, ""},
        {"1234567=[]", false, ""},
        {"210", false, ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        TestServerArguments::Scenario sc;
        std::string error;
        ASSERT_EQ(TestServerArguments::ParseScenario(k.text, sc, error), k.ok) << error;
        if (!k.ok) {
            EXPECT_NE(error.find("--scenario needs PID=JSON"), std::string::npos);
            continue;
        }
        EXPECT_EQ(sc.pid, 210u);
        // The steps keep the whole list as written, including any playMode object, although that
        // mode is also read out separately.
        EXPECT_EQ(sc.steps, std::string(k.text).substr(4));
        EXPECT_EQ(sc.playMode, k.playMode);
    }
    TestServerArguments a;
    std::string error;
    ASSERT_TRUE(a.Parse({"--scenario", "210=[]", "--scenario", "220=[]"}, error)) << error;
    ASSERT_EQ(a.scenarios.size(), 2u);
    EXPECT_EQ(a.scenarios[1].pid, 220u);
    EXPECT_FALSE(a.Parse({"--scenario", "210=nothing"}, error));
}

TEST(TestServerArguments, ParameterNames) {
    TestServerArguments a;
    std::string error;
    // Parameter 12 is named twice and the later name wins, so "Hall" replaces "Kitchen light". An
    // empty name is accepted and stored for 7.
    ASSERT_TRUE(a.Parse({"--parameter", "12=Kitchen light", "--parameter", "7=", "--parameter", "12=Hall"}, error))
        << error;
    EXPECT_EQ(a.options.parameterNames, (std::map<std::uint32_t, std::string>{{7, ""}, {12, "Hall"}}));
    // In turn: no equals sign, no ID, the ID zero, an ID of seven digits, and a letter inside the
    // ID.
    for (const char* bad : {"12", "=x", "0=x", "1000000=x", "1a=x"}) {
        SCOPED_TRACE(bad);
        TestServerArguments b;
        EXPECT_FALSE(b.Parse({"--parameter", bad}, error));
        EXPECT_NE(error.find("--parameter needs ID=NAME"), std::string::npos);
    }
}

TEST_F(TestServerArgumentsTest, AChartNamesItsPulseAndOptionallyItsViewAndDateSelectors) {
    struct Case {
        const char* text;
        bool ok;
        TestServerArguments::Chart chart;
    };
    // The numbers after the pulse go by position, view first and then date, and one left out reads
    // as 0. A gap is refused, so "251,,253" cannot give a date without a view.
    const Case cases[] = {{"250=251", true, {250, 251, 0, 0}},
                          {"250=251,252,253", true, {250, 251, 252, 253}},
                          {"250=251,252", true, {250, 251, 252, 0}},
                          {"250", false, {}},
                          {"250=", false, {}},
                          {"250=251,,253", false, {}},
                          {"250=251,252,253,254", false, {}},
                          {"250=x", false, {}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        TestServerArguments::Chart c;
        std::string error;
        ASSERT_EQ(TestServerArguments::ParseChart(k.text, c, error), k.ok) << error;
        if (!k.ok) {
            EXPECT_NE(error.find("--chart needs CHART=PULSE"), std::string::npos);
            continue;
        }
        EXPECT_EQ(c.chart, k.chart.chart);
        EXPECT_EQ(c.pulse, k.chart.pulse);
        EXPECT_EQ(c.view, k.chart.view);
        EXPECT_EQ(c.date, k.chart.date);
    }
}

TEST_F(TestServerArgumentsTest, AccountsComeFromAFileOnlyItsOwnerCanReach) {
    // One text covers a comment, a "\r\n" ending, an empty line, leading blanks, a tab as
    // separator and a password with blanks in it.
    const std::string text = "# demo accounts\n"
                             "demo_map demo\r\n"
                             "\n"
                             "  demo_classic\t two words \n";
    const std::string good = Write("good.accounts", text, kOwnerOnly);
    TestServerArguments a;
    std::string error;
    ASSERT_TRUE(a.Parse({"--port", "0", "--accounts", good, "--value", "101=float:0.5"}, error)) << error;
    ASSERT_EQ(a.options.accounts.size(), 2u);
    EXPECT_EQ(a.options.accounts[0].user, "demo_map");
    EXPECT_EQ(a.options.accounts[0].password, "demo");
    EXPECT_EQ(a.options.accounts[1].user, "demo_classic");
    // The password runs to the end of its line, so its inner and trailing blanks count. The
    // carriage return on the first account's line does not, which is why that password is plain
    // "demo".
    EXPECT_EQ(a.options.accounts[1].password, "two words ");
    EXPECT_TRUE(a.options.Accepts("demo_classic", "two words "));
    // Other tests log in with this pair on a server given no accounts; it must stop working once a
    // file names them.
    EXPECT_FALSE(a.options.Accepts("user", "password"));
    EXPECT_EQ(a.options.port, 0);
    ASSERT_EQ(a.values.size(), 1u);
    EXPECT_EQ(a.values[0].id, 101u);

    struct Refused {
        const char* name;
        std::vector<std::string> args;
        std::string error;
    };
    // One extra bit is enough for a refusal: this file has mode 0640 and the next one 0602.
    const std::string readable = Write("readable.accounts", text, kOwnerOnly | fs::perms::group_read);
    const std::string writable = Write("writable.accounts", text, kOwnerOnly | fs::perms::others_write);
    const std::string empty = Write("empty.accounts", "# none\n\n", kOwnerOnly);
    const std::string userOnly = Write("user-only.accounts", "demo_map demo\ndemo_classic\n", kOwnerOnly);
    // Owner-only as well, so the refusal can come only from combining it with --accounts and not
    // from its mode.
    const std::string password = Write("server.password", "secret\n", kOwnerOnly);
    const std::vector<Refused> refused = {
        {"group can read",
         {"--accounts", readable},
         "the accounts file " + readable + " can be read or changed by other users; chmod 600 " + readable},
        {"others can write",
         {"--accounts", writable},
         "the accounts file " + writable + " can be read or changed by other users; chmod 600 " + writable},
        {"missing",
         {"--accounts", (dir / "none").string()},
         "cannot read the accounts file " + (dir / "none").string()},
        {"no account", {"--accounts", empty}, "the accounts file " + empty + " holds no account"},
        {"no password",
         {"--accounts", userOnly},
         "the accounts file " + userOnly + ", line 2: a user name, blanks and a password"},
        {"with one account",
         {"--accounts", good, "--password-file", password},
         "--accounts names every account; it does not go with --user, --password or --password-file"},
        {"no value", {"--accounts"}, "--accounts needs a value"},
        {"unknown option", {"--colour", "red"}, "unknown option --colour"},
        {"bad port", {"--port", "65536"}, "not a port: 65536"},
    };
    for (const auto& k : refused) {
        SCOPED_TRACE(k.name);
        TestServerArguments r;
        std::string why;
        EXPECT_FALSE(r.Parse(k.args, why));
        // Compared in full, since the path and the line number within the message are part of what
        // is tested.
        EXPECT_EQ(why, k.error);
    }
}

TEST_F(TestServerArgumentsTest, OneAccountFromTheUserAndAPasswordFile) {
    // Only the first line is the password, without its carriage return but with the blank inside
    // it.
    const std::string password = Write("server.password", "s3cret pw\r\nignored\n", kOwnerOnly);
    TestServerArguments a;
    std::string error;
    ASSERT_TRUE(a.Parse({"--user", "anna", "--password-file", password}, error)) << error;
    EXPECT_EQ(a.options.port, 18000);
    // The single account is not added to the list, yet Accepts below still recognises it.
    EXPECT_TRUE(a.options.accounts.empty());
    EXPECT_TRUE(a.options.Accepts("anna", "s3cret pw"));
    const std::string open = Write("open.password", "pw\n", kOwnerOnly | fs::perms::others_read);
    TestServerArguments b;
    EXPECT_FALSE(b.Parse({"--password-file", open}, error));
    EXPECT_EQ(error, "the password file " + open + " can be read or changed by other users; chmod 600 " + open);
}

TEST_F(TestServerArgumentsTest, PagesComeFromAnExistingFolderOnTheirOwnPort) {
    std::string error;
    TestServerArguments a;
    // The defaults are read before Parse runs, so the values checked after it must have come from
    // the options.
    EXPECT_TRUE(a.pagesFolder.empty());
    EXPECT_EQ(a.pagesPort, 18002);
    ASSERT_TRUE(a.Parse({"--pages", dir.string(), "--pages-port", "0"}, error)) << error;
    EXPECT_EQ(a.pagesFolder, dir.string());
    EXPECT_EQ(a.pagesPort, 0);
    // The second row names something that exists but is a file, so a mere check for existence
    // would not pass.
    const struct {
        std::vector<std::string> args;
        const char* error;
    } refused[] = {
        {{"--pages", (dir / "missing").string()}, "--pages needs a folder"},
        {{"--pages", Write("page.html", "<p>", kOwnerOnly)}, "--pages needs a folder"},
        {{"--pages-port", "65536"}, "not a port: 65536"},
        {{"--pages-port", "x"}, "not a port: x"},
    };
    for (const auto& c : refused) {
        // The trace shows the offending value, so each row needs an option followed by its value.
        SCOPED_TRACE(c.args[1]);
        TestServerArguments b;
        EXPECT_FALSE(b.Parse(c.args, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}
