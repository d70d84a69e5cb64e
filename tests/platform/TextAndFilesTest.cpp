#include "platform/Culture.h"
#include "platform/Files.h"
#include "platform/StringCompare.h"
#include "platform/Utf8.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(Utf8, CountsAndCutsByCodePoint) {
    const std::string s = "a\xC3\xA8\xE4\xB8\xAD\xF0\x9F\x98\x80z"; // a è 中 😀 z
    EXPECT_EQ(platform::CountCodePoints(s), 5u);
    EXPECT_EQ(platform::CutCodePoints(s, 3), "a\xC3\xA8\xE4\xB8\xAD");
    EXPECT_EQ(platform::CutCodePoints(s, 99), s);
    EXPECT_EQ(platform::SubstringCodePoints(s, 3, 1), "\xF0\x9F\x98\x80");
    // cutting by bytes never splits a sequence
    EXPECT_EQ(platform::CutBytesAtBoundary(s, 2), 1u);
    EXPECT_EQ(platform::CutBytesAtBoundary(s, 3), 3u);
    EXPECT_EQ(platform::CutBytesAtBoundary(s, 8), 6u);
    EXPECT_EQ(platform::CutBytesAtBoundary(s, 100), s.size());
}

TEST(Utf8, InvalidInputIsRepairedNotRejected) {
    struct Case {
        std::string in;
        std::string repaired;
        std::size_t count;
    };
    const Case cases[] = {
        {"ok", "ok", 2},
        {"a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b",
         3},
        {"\xC3", "\xEF\xBF\xBD", 1},                                 // truncated
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD", 2},                 // overlong
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", 3}, // a surrogate
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::IsValidUtf8(c.in), c.in == c.repaired);
        EXPECT_EQ(platform::RepairUtf8(c.in), c.repaired);
        EXPECT_EQ(platform::CountCodePoints(c.in), c.count);
        EXPECT_TRUE(platform::IsValidUtf8(platform::RepairUtf8(c.in)));
    }
    EXPECT_EQ(platform::Utf16ToUtf8(u"a\xD800"
                                    "b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(platform::Utf8ToUtf16("\xF0\x9F\x98\x80"), std::u16string(u"\U0001F600"));
}

TEST(StringCompare, OrdinalAndIgnoreCase) {
    EXPECT_LT(platform::CompareOrdinal("B", "a"), 0);
    EXPECT_EQ(platform::CompareOrdinalIgnoreCase("B", "b"), 0);
    EXPECT_GT(platform::CompareOrdinalIgnoreCase("b", "A"), 0);
    EXPECT_TRUE(platform::EqualsOrdinalIgnoreCase("TRUE", "true"));
    EXPECT_TRUE(platform::EqualsOrdinalIgnoreCase("\xC3\x88"
                                                  "X",
                                                  "\xC3\xA8x")); // ÈX / èx
    EXPECT_FALSE(platform::EqualsOrdinalIgnoreCase("true", "tru"));
    EXPECT_TRUE(platform::StartsWithOrdinalIgnoreCase("Hello World", "hello"));
    EXPECT_TRUE(platform::EndsWithOrdinalIgnoreCase("photo.JPG", ".jpg"));
    EXPECT_EQ(platform::IndexOfOrdinalIgnoreCase("abcDEF", "cd"), 2u);
    EXPECT_EQ(platform::IndexOfOrdinalIgnoreCase("abc", "x"), std::string_view::npos);
    // the invariant mapping has no Turkish dotless i; a culture's own mapping has
    EXPECT_EQ(platform::ToUpperInvariant("istanbul"), "ISTANBUL");
    EXPECT_EQ(platform::ToUpper("istanbul", *platform::Culture::Get("tr-TR")), "\xC4\xB0STANBUL"); // İSTANBUL
    EXPECT_EQ(platform::ToUpper("istanbul", *platform::Culture::Get("en_US")), "ISTANBUL");
    EXPECT_EQ(platform::ToUpper("lunedi", platform::Culture::Invariant()), "LUNEDI");
    EXPECT_EQ(platform::ToLowerInvariant("\xC3\x88"
                                         "A"),
              "\xC3\xA8"
              "a");
}

TEST(StringCompare, TheAsciiFormsFoldOnlyAsciiLetters) {
    // "\xC5\xBF" is the long s and "\xE2\x84\xAA" the Kelvin sign: simple case folding makes
    // them "s" and "k", which a token such as a URL scheme must not match.
    struct Case {
        std::string_view a, b;
        bool equal;
    };
    const Case cases[] = {
        {"HTTPS", "https", true},
        {"Content-Length", "content-length", true},
        {"http\xC5\xBF", "https", false},
        {"\xE2\x84\xAA"
         "eep",
         "keep", false},
        {"\xC3\x88", "\xC3\xA8", false},
        {"\xC3\xA8", "\xC3\xA8", true},
        {"nan", "na", false},
        {"", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + std::string(c.b));
        EXPECT_EQ(platform::EqualsAsciiIgnoreCase(c.a, c.b), c.equal);
        EXPECT_EQ(platform::StartsWithAsciiIgnoreCase(std::string(c.a) + "://x", std::string(c.b) + "://"), c.equal);
        EXPECT_EQ(platform::IndexOfAsciiIgnoreCase("<" + std::string(c.a) + ">", std::string(c.b) + ">") == 1, c.equal);
    }
    EXPECT_TRUE(platform::EqualsOrdinalIgnoreCase("http\xC5\xBF", "https")) << "the Unicode form folds the long s";
    EXPECT_EQ(platform::IndexOfAsciiIgnoreCase("a=1; A=2", "a=", 1), 5u);
    EXPECT_EQ(platform::IndexOfAsciiIgnoreCase("abc", "c", 4), std::string_view::npos);
    EXPECT_EQ(platform::ToLowerAscii("AbC-\xC3\x88"), "abc-\xC3\x88");
    EXPECT_EQ(platform::ToLowerInvariant("AbC-\xC3\x88"), "abc-\xC3\xA8");
}

namespace {
struct Tmp {
    fs::path dir = fs::temp_directory_path() / ("tav_files_" + std::to_string(::getpid()));
    Tmp() { fs::create_directories(dir); }
    ~Tmp() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};
} // namespace

TEST(Files, MoveNeverReplacesAndReadsAtOffsets) {
    Tmp t;
    fs::path a = t.dir / "a", b = t.dir / "b";
    ASSERT_TRUE(platform::WriteFileAtomic(a, "0123456789"));
    ASSERT_TRUE(platform::AppendToFile(a, "AB"));
    EXPECT_EQ(*platform::ReadAllText(a), "0123456789AB");
    auto part = platform::ReadBytesAt(a, 8, 3);
    ASSERT_TRUE(part);
    EXPECT_EQ(std::string(part->begin(), part->end()), "89A");
    EXPECT_EQ(platform::ReadBytesAt(a, 11, 10)->size(), 1u); // fewer at the end
    EXPECT_TRUE(platform::ReadBytesAt(a, 50, 10)->empty());  // none past it

    ASSERT_TRUE(platform::WriteFileAtomic(b, "keep"));
    std::string err;
    EXPECT_FALSE(platform::MoveFileIfAbsent(a, b, &err));
    EXPECT_NE(err.find("exists"), std::string::npos);
    EXPECT_EQ(*platform::ReadAllText(b), "keep");
    EXPECT_TRUE(platform::DeleteFile(b));
    EXPECT_TRUE(platform::DeleteFile(b)); // already gone: fine
    EXPECT_TRUE(platform::MoveFileIfAbsent(a, b));
    EXPECT_FALSE(platform::FileExists(a));
    EXPECT_TRUE(platform::FileExists(b));
    EXPECT_FALSE(platform::ReadAllText(t.dir / "missing", &err));
    EXPECT_FALSE(err.empty());
}

TEST(Files, AtomicWriteCanBeOwnerOnlyAndLeavesNoTemporaryFile) {
    Tmp t;
    fs::path f = t.dir / "setting.db";
    ASSERT_TRUE(platform::WriteFileAtomic(f, "secret", nullptr, /*ownerOnly=*/true));
    struct stat st {};
    ASSERT_EQ(::stat(f.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    int n = 0;
    for (auto& e : fs::directory_iterator(t.dir)) {
        (void)e;
        ++n;
    }
    EXPECT_EQ(n, 1);
    EXPECT_FALSE(platform::WriteFileAtomic(t.dir / "no" / "such" / "dir", "x"));
}

// A FIFO, a folder or a device in a file's place is refused at once: a reader never
// waits for a writer that does not come. (No writer ever opens the FIFO here, so a
// reader that blocked would hang the test.)
TEST(Files, ReadersRefuseAnythingButARegularFileWithoutBlocking) {
    Tmp t;
    const fs::path fifo = t.dir / "tav_main.account";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path link = t.dir / "link";
    ASSERT_TRUE(platform::WriteFileAtomic(t.dir / "real", "text"));
    fs::create_symlink(t.dir / "real", link);
    for (const fs::path& p : {fifo, t.dir, fs::path("/dev/null")}) {
        SCOPED_TRACE(p.string());
        std::string err;
        EXPECT_EQ(platform::OpenRegularFile(p, &err), -1);
        EXPECT_NE(err.find(p.string()), std::string::npos) << err;
        EXPECT_FALSE(platform::ReadAllBytes(p));
        EXPECT_FALSE(platform::ReadAllText(p));
        EXPECT_FALSE(platform::ReadBytesAt(p, 0, 4));
    }
    std::string err;
    EXPECT_FALSE(platform::ReadAllBytes(fifo, &err));
    EXPECT_NE(err.find("is no regular file"), std::string::npos) << err;
    // A link to a regular file is read as the file.
    EXPECT_EQ(platform::ReadAllText(link).value_or(""), "text");
}

TEST(Files, TextDecodingByByteOrderMark) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {"\xEF\xBB\xBFx", "x"},
        {std::string("\xFF\xFEh\0i\0", 6), "hi"},
        {std::string("\xFE\xFF\0h\0i", 6), "hi"},
        {std::string("\xFF\xFE\0\0h\0\0\0", 8), "h"},
        {std::string("\xFF\xFEh", 3), "\xEF\xBF\xBD"}, // odd byte left over
        {"no mark", "no mark"},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::DecodeText(c.bytes.data(), c.bytes.size()), c.text);
}
