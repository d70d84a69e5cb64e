// The font mapping read from its JSON text: names, aliases and faces found on disk, and
// texts that are no mapping.
#include "engine/text/FontCatalog.h"
#include "tests/support/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

TEST(FontCatalog, AMappingGivesFacesThatExistAndFollowsAliases) {
    const auto dir = tavtest::NewTempFolder("tav-fonts-");
    std::filesystem::create_directories(dir / "fonts");
    // One byte is enough, since the catalog is expected to check only that a face's file exists,
    // not that it holds a font.
    std::ofstream(dir / "fonts" / "Sans.ttf") << "x";
    std::ofstream(dir / "fonts" / "Sans-Bold.ttf") << "x";
    engine::FontCatalog catalog;
    // The 7 among the faces and the mixed values under "unknown" must be passed over without
    // failing the load.
    ASSERT_TRUE(catalog.LoadFromText(R"({"search": [],
        "fonts": {"kpl/fonts/Sans": [{"regular": "Sans.ttf", "bold": "Sans-Bold.ttf", "italic": "Absent.ttf"},
                                     {"regular": "Absent.ttf"}, 7],
                  "kpl/fonts/Helvetica": "kpl/fonts/Sans",
                  "kpl/fonts/\u00C9l\u00E9gant": "kpl/fonts/Sans",
                  "kpl/fonts/Missing": [{"regular": "Absent.ttf"}],
                  "kpl/fonts/Up": [{"regular": "../fonts/Sans.ttf"}]},
        "unknown": [1, true, null, -2.5e3]})",
                                     dir));
    for (const char* name : {"kpl/fonts/Sans", "kpl/fonts/Helvetica", "kpl/fonts/\xC3\x89l\xC3\xA9gant"}) {
        SCOPED_TRACE(name);
        const auto d = catalog.Find(name);
        ASSERT_TRUE(d);
        ASSERT_EQ(d->faces.size(), 1u) << "a face whose main file is missing is left out";
        EXPECT_EQ(d->faces[0].regular, dir / "fonts" / "Sans.ttf");
        EXPECT_EQ(d->faces[0].bold, dir / "fonts" / "Sans-Bold.ttf");
        // A missing optional style leaves its path empty but keeps the face.
        EXPECT_TRUE(d->faces[0].italic.empty());
    }
    EXPECT_FALSE(catalog.Find("kpl/fonts/Missing"));
    // The path leads back to the existing Sans.ttf, so only the ".." can be the reason for
    // refusing it.
    EXPECT_FALSE(catalog.Find("kpl/fonts/Up")) << "no file outside the fonts folder by ..";
    EXPECT_FALSE(catalog.Find("kpl/fonts/Other"));
}

TEST(FontCatalog, ATextThatIsNoMappingLeavesTheCatalogEmpty) {
    const auto dir = tavtest::NewTempFolder("tav-fonts-");
    std::filesystem::create_directories(dir / "fonts");
    std::ofstream(dir / "fonts" / "Sans.ttf") << "x";
    const std::string good = R"({"fonts": {"kpl/fonts/Sans": [{"regular": "Sans.ttf"}]}})";
    // The mapping itself is good and the brackets balance, so the 40 nested arrays under an unused
    // key are the sole ground for refusal.
    const std::string deep = R"({"fonts": {"kpl/fonts/Sans": [{"regular": "Sans.ttf"}]}, "x": )" +
                             std::string(40, '[') + std::string(40, ']') + "}";
    // Several texts hold a complete Sans entry before their error, so keeping entries read before
    // the failure would show up in Find.
    const std::string cases[] = {
        "",
        "[]",
        R"({"fonts": {"kpl/fonts/Sans": [{"regular": "Sans.ttf"}]})",           // unclosed
        R"({"fonts": {"kpl/fonts/Sans": [{"regular": "Sans.ttf"},]}})",         // a stray comma
        R"({"fonts": {"kpl/fonts/Sans": [{"regular": "Sans.ttf"}]}} x)",        // text after the value
        "{\"fonts\": {\"kpl/fonts/Sans\": [{\"regular\": \"Sans\xFF.ttf\"}]}}", // no UTF-8
        deep,
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        engine::FontCatalog catalog;
        // Loading a good mapping first proves that the failed load also drops the earlier entries.
        ASSERT_TRUE(catalog.LoadFromText(good, dir));
        ASSERT_TRUE(catalog.Find("kpl/fonts/Sans"));
        EXPECT_FALSE(catalog.LoadFromText(text, dir));
        EXPECT_FALSE(catalog.Find("kpl/fonts/Sans"));
    }
}

} // namespace
