/*
 * Checks the general helpers: number parsing, byte search, MD5 and Base64, the reversible text
 * scrambling, file access and value serialisation. Most tests run a table of inputs through one
 * static function; the file tests work in a temporary folder that is removed at the end of its
 * scope. Bad input is reported in two ways, and the tests fix which applies: Find and Base64Decode
 * throw, while the file helpers, DecryptMD5String and BinaryFormatter log and return a fallback
 * value.
 */
#include "core/Utility.h"

#include "core/kplException.h"
#include "platform/Crypto.h"
#include "tests/support/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using kpl::Utility;

namespace {

// A folder for one test. The process id keeps parallel test runs apart, and the object's address
// keeps apart the folders that exist at the same time in one process.
struct TempDir {
    fs::path path;
    TempDir() {
        path = fs::temp_directory_path() / ("tav_util_" + std::to_string(::getpid()) + "_" +
                                            std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::create_directories(path);
    }
    ~TempDir() {
        // The error_code overload reports a failed removal without throwing, which matters because
        // an exception leaving a destructor ends the program.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    // Only builds the path; no file is created.
    std::string file(const std::string& name) const { return (path / name).string(); }
};

// Binary mode and the explicit length write the bytes unchanged, including zero bytes and line
// feeds.
void WriteBytes(const std::string& file, std::string_view bytes) {
    std::ofstream f(file, std::ios::binary);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

TEST(Utility, StringToDoubleTable) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // A number may be followed by other text after a space, but "1.2.3" and "1e" fail as a whole.
    // Commas after the first digit are skipped, so "12,5" is 125, while a leading comma fails.
    // Overflow gives infinity and underflow 0, both counted as success.
    const Case cases[] = {
        {"  12.5 kWh", true, 12.5}, {"abc", false, 0},  {"1,234.5", true, 1234.5}, {"-3", true, -3},
        {"+2.5e3", true, 2500},     {".5", true, 0.5},  {"5.", true, 5},           {"", false, 0},
        {"   ", false, 0},          {"1e", false, 0},   {"12,5", true, 125},       {"1.2.3", false, 0},
        {",5", false, 0},           {"\t7\n", true, 7}, {"1e400", true, HUGE_VAL}, {"1e-400", true, 0},
        {"-1E+2", true, -100},      {"0x10", false, 0},
    };
    for (const auto& c : cases) {
        // The start value 99 shows that a failed parse writes 0 and does not leave the variable as
        // it was.
        double v = 99;
        EXPECT_EQ(Utility::StringToDouble(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
}

TEST(Utility, SynthesizeExceptionDropsTrailingLineFeeds) {
    // Carriage returns at the end are dropped along with the line feeds; a line feed inside the
    // text stays.
    EXPECT_EQ(Utility::SynthesizeException(std::runtime_error("broken\r\n\n")), "broken");
    EXPECT_EQ(Utility::SynthesizeException(std::runtime_error("a\nb")), "a\nb");
}

// The last two arguments are the start and the length of the window, and the result is an index
// into the whole array. A window from 4 with length 5 covers indexes 4 to 8 and finds 1, 2, 4 at
// 6.
TEST(Utility, FindInsideTheWindowOnly) {
    const std::vector<std::uint8_t> a = {1, 2, 3, 1, 2, 4, 1, 2, 4};
    const std::vector<std::uint8_t> n124 = {1, 2, 4};
    const std::vector<std::uint8_t> n24 = {2, 4};
    EXPECT_EQ(Utility::Find(a, n124, 0, 9), 3);
    EXPECT_EQ(Utility::Find(a, n124, 4, 5), 6);
    EXPECT_EQ(Utility::Find(a, n124, 0, 3), -1);
    // a needle straddling the end of the window is not found, even though the bytes
    // after the window would complete it
    EXPECT_EQ(Utility::Find(a, n24, 0, 5), -1);
    // One byte more takes in index 5, so the match at 4 is complete.
    EXPECT_EQ(Utility::Find(a, n24, 0, 6), 4);
    // A start equal to the array size is allowed with length 0 and finds nothing, whereas 5 + 5
    // exceeds the 9 bytes and throws.
    EXPECT_EQ(Utility::Find(a, n24, 9, 0), -1);
    EXPECT_THROW(Utility::Find(a, {}, 0, 9), std::invalid_argument);
    EXPECT_THROW(Utility::Find(a, n24, 5, 5), std::out_of_range);
    EXPECT_THROW(Utility::Find(a, n24, -1, 2), std::out_of_range);
}

TEST(Utility, Md5AndBase64Examples) {
    EXPECT_EQ(Utility::GetMD5String("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Utility::GetMD5String(""), "d41d8cd98f00b204e9800998ecf8427e");
    struct Case {
        const char* plain;
        const char* b64;
    };
    // The cases cover both padding lengths and no padding. The last one shows that the UTF-8 bytes
    // of the text are what gets encoded.
    const Case cases[] = {{"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
                          {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xC3\xA8 caff\xC3\xA8", "w6ggY2FmZsOo"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Utility::Base64Encode(c.plain), c.b64);
        EXPECT_EQ(Utility::Base64Decode(c.b64), c.plain);
    }
    // Padding is required: three characters are no complete group of four.
    EXPECT_THROW(Utility::Base64Decode("Zm9"), kpl::kplException);
    EXPECT_THROW(Utility::Base64Decode("Zm9v!"), kpl::kplException);
    // bytes that are no UTF-8 come back as replacement characters
    EXPECT_EQ(Utility::Base64Decode("/w=="), "\xEF\xBF\xBD");
}

TEST(Utility, Md5OfFilesAndMissingFile) {
    TempDir d;
    WriteBytes(d.file("a.bin"), "abc");
    // The digest equals that of the text "abc" above, so the file's raw bytes are hashed.
    EXPECT_EQ(Utility::GetMD5File(d.file("a.bin")), "900150983cd24fb0d6963f7d28e17f72");
    tavtest::LogCapture log;
    // A missing file gives 32 zeros, the length of a real digest, so only the log tells a caller
    // of the failure.
    EXPECT_EQ(Utility::GetMD5File(d.file("missing")), std::string(32, '0'));
    EXPECT_TRUE(log.Contains("GetMD5File"));
}

// The result is Base64 of the 16 MD5 bytes of the text followed by the scrambled text. The digest
// in front supplies the byte that undoes the xor, so decoding needs nothing but the string itself.
TEST(Utility, ScramblingRoundTripsAndIsDeterministic) {
    for (std::string t :
         {"", "admin", "p\xC3\xA0ssw\xC3\xB6rd \xE4\xB8\xAD\xE6\x96\x87", "a longer text of several words"}) {
        std::string s = Utility::CryptMD5String(t);
        EXPECT_EQ(s, Utility::CryptMD5String(t));
        EXPECT_EQ(Utility::DecryptMD5String(s), t);
        EXPECT_NE(s, Utility::Base64Encode(t));
    }
    // the empty text is the digest alone: 16 bytes, 24 Base64 characters
    std::string empty = Utility::CryptMD5String("");
    EXPECT_EQ(empty.size(), 24u);
    EXPECT_EQ(empty, "1B2M2Y8AsgTpgAmY7PhCfg==");
    // the scrambled bytes are the text xor-ed with the xor of all digest bytes
    auto raw = platform::Base64Decode(Utility::CryptMD5String("abc"));
    ASSERT_TRUE(raw);
    // 16 digest bytes and the three bytes of "abc"; the check also guards the index 16 used below.
    ASSERT_EQ(raw->size(), 19u);
    std::uint8_t x = 0;
    for (int i = 0; i < 16; ++i) x ^= (*raw)[i];
    EXPECT_EQ((*raw)[16] ^ x, 'a');
    EXPECT_EQ(Utility::GetMD5String("abc").substr(0, 2), "90");
    // The digest is stored as raw bytes: the first one equals the first two hex digits, "90".
    EXPECT_EQ((*raw)[0], 0x90);
}

// A usable input decodes to at least 16 bytes. The empty text has 0, "AAAA" has 3, and the last is
// no Base64; none of them throws. An empty result alone does not mean failure, since the scrambled
// empty text also gives one.
TEST(Utility, DecryptOfBadInputIsEmptyAndLogged) {
    tavtest::LogCapture log;
    EXPECT_EQ(Utility::DecryptMD5String(""), "");
    EXPECT_EQ(Utility::DecryptMD5String("AAAA"), ""); // 3 bytes
    EXPECT_EQ(Utility::DecryptMD5String("not base64!"), "");
    EXPECT_EQ(log.Count("DecryptMD5String"), 3u);
}

TEST(Utility, FileHelpers) {
    TempDir d;
    std::string a = d.file("a.txt"), b = d.file("b.txt");
    EXPECT_FALSE(Utility::FileExists(a));
    EXPECT_FALSE(Utility::FileExists(d.path.string())); // a folder is no file
    EXPECT_TRUE(Utility::SaveFileContent(a, "h\xC3\xA9llo"));
    EXPECT_TRUE(Utility::FileExists(a));
    EXPECT_EQ(Utility::GetFileContent(a), "h\xC3\xA9llo");
    // The new text has five bytes and the old one six, so a byte left over from the old content
    // would show.
    Utility::SaveFileContent(a, "short"); // replaces
    EXPECT_EQ(Utility::GetFileContent(a), "short");

    Utility::FileMove(a, b);
    EXPECT_FALSE(Utility::FileExists(a));
    EXPECT_EQ(Utility::GetFileContent(b), "short");

    Utility::SaveFileContent(a, "other");
    tavtest::LogCapture log;
    // FileMove does not overwrite: both files keep their content and the refusal is logged.
    Utility::FileMove(a, b); // destination exists: nothing moves
    EXPECT_TRUE(log.Contains("FileMove"));
    EXPECT_EQ(Utility::GetFileContent(b), "short");
    EXPECT_EQ(Utility::GetFileContent(a), "other");

    Utility::FileDelete(a);
    EXPECT_FALSE(Utility::FileExists(a));
    log.Clear();
    EXPECT_EQ(Utility::GetFileContent(a), "");
    EXPECT_TRUE(log.Contains("GetFileContent"));
}

TEST(Utility, FileContentFollowsTheByteOrderMark) {
    TempDir d;
    struct Case {
        std::string bytes;
        std::string text;
    };
    // The mark selects the encoding and is removed; without one the bytes are taken as UTF-8.
    // Texts with zero bytes need the explicit length, since a plain literal would end at the first
    // zero. Some literals are split because a following letter such as "a" would be read as part
    // of the hex escape.
    const Case cases[] = {
        {"\xEF\xBB\xBF"
         "abc",
         "abc"},
        {std::string("\xFF\xFE"
                     "a\0\xE8\0",
                     6),
         "a\xC3\xA8"},
        {std::string("\xFE\xFF\0a\0\xE8", 6), "a\xC3\xA8"},
        {std::string("\xFF\xFE"
                     "=\xD8\0\xDE",
                     6),
         "\xF0\x9F\x98\x80"}, // surrogate pair
        {"plain \xC3\xA8", "plain \xC3\xA8"},
    };
    for (const auto& c : cases) {
        WriteBytes(d.file("t.txt"), c.bytes);
        EXPECT_EQ(Utility::GetFileContent(d.file("t.txt")), c.text);
    }
}

TEST(Utility, BinaryFormatterKeepsBytesAndSerialisesOthers) {
    kpl::Bytes b = {1, 2, 3};
    // Bytes come back as they are, without the leading type byte that the other kinds get.
    EXPECT_EQ(Utility::BinaryFormatter(kpl::Value(b)), b);
    auto s = Utility::BinaryFormatter(kpl::Value(std::string("ab")));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->size(), 1u + 4u + 2u);
    auto i = Utility::BinaryFormatter(kpl::Value(std::int32_t(258)));
    ASSERT_TRUE(i);
    // The first byte is the kind's index in Value, so its number depends on the order of Value's
    // alternatives. The integer follows with the lowest byte first: 258 = 1 * 256 + 2 gives 2, 1,
    // 0, 0.
    EXPECT_EQ(*i, (kpl::Bytes{static_cast<std::uint8_t>(kpl::Value(std::int32_t(0)).index()), 2, 1, 0, 0}));
    tavtest::LogCapture log;
    EXPECT_FALSE(Utility::BinaryFormatter(kpl::Value{}));
    EXPECT_EQ(log.Lines().size(), 1u);
}
