// Translation through the built-in dictionaries, dates in a culture and day suffixes.
#include "engine/Resources.h"
#include "platform/Culture.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "services/vnUtility.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A resources folder of the test's own, with dictionaries written by the test.
class TranslateTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("tav_translate_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        m_previous = platform::ResourcesDir();
        platform::SetResourcesDir(m_dir);
        engine::Resources::UnloadAll();
        vnUtility::ResetStatic();
    }
    void TearDown() override {
        vnUtility::ResetStatic();
        engine::Resources::UnloadAll();
        platform::SetResourcesDir(m_previous);
        fs::remove_all(m_dir);
    }
    // language: 0 English, 1 Chinese, 2 Italian.
    void WriteDictionary(int language, const std::string& text) {
        const fs::path file = m_dir / (std::string(vnUtility::kDictionaryPaths[language]) + ".txt");
        fs::create_directories(file.parent_path());
        ASSERT_TRUE(platform::WriteFileAtomic(file, text));
    }
    static std::string In(const std::string& language, const std::string& key) {
        vnUtility::set_Language(language);
        return vnUtility::Translate(key);
    }

    fs::path m_dir, m_previous;
};

} // namespace

TEST_F(TranslateTest, EachLanguagePicksItsTableAndOddLinesAreIgnored) {
    WriteDictionary(0, "Sure ?,Sure ?\n"
                       "Ok,Okay\n"
                       "Ok,Second okay\n" // a key seen before: ignored
                       "\n"
                       "a,b,c\n" // two commas: ignored
                       "no comma\n"
                       "Cancel,Cancel it\r\n" // a line written with a carriage return
                       ",empty key\n"
                       "Last,without line feed");
    WriteDictionary(1, "Ok,确定\n");
    WriteDictionary(2, "Ok,Va bene\n");
    struct Case {
        const char* language;
        const char* key;
        const char* expected;
    } cases[] = {
        {"en", "Ok", "Okay"},
        {"de", "Ok", "Okay"}, // any other language reads English
        {"", "Ok", "Okay"},
        {"zh", "Ok", "确定"},
        {"it", "Ok", "Va bene"},
        {"IT", "Ok", "Okay"},       // the language is compared exactly
        {"it", "Cancel", "Cancel"}, // not in the Italian table
        {"en", "Cancel", "Cancel it"},
        {"en", "a", "a"},
        {"en", "a,b", "a,b"},
        {"en", "no comma", "no comma"},
        {"en", "ok", "ok"}, // keys are exact
        {"en", "", "empty key"},
        {"en", "Last", "without line feed"},
        {"en", "Unknown key ", "Unknown key "},
    };
    for (const auto& c : cases) EXPECT_EQ(In(c.language, c.key), c.expected) << c.language << " " << c.key;
}

TEST_F(TranslateTest, MissingDictionaryIsTriedAgainOnTheNextCall) {
    WriteDictionary(0, "Ok,Okay\n");
    EXPECT_EQ(In("it", "Ok"), "Ok"); // no Italian dictionary yet
    EXPECT_EQ(In("en", "Ok"), "Okay");
    WriteDictionary(2, "Ok,Va bene\n");
    EXPECT_EQ(In("it", "Ok"), "Va bene");

    // An empty dictionary counts as not read: it is read again once it has lines.
    WriteDictionary(1, "");
    EXPECT_EQ(In("zh", "Ok"), "Ok");
    WriteDictionary(1, "Ok,确定\n");
    engine::Resources::UnloadAll(); // the empty file was loaded and is cached
    EXPECT_EQ(In("zh", "Ok"), "确定");

    // The loaded tables stay as read: a changed English file is not read again.
    WriteDictionary(0, "Ok,Changed\n");
    engine::Resources::UnloadAll();
    EXPECT_EQ(In("en", "Ok"), "Okay");
}

TEST(CultureDates, DaySuffixes) {
    const std::pair<int, const char*> cases[] = {{1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"},  {11, "th"},
                                                 {12, "th"}, {13, "th"}, {21, "st"}, {22, "nd"}, {23, "rd"},
                                                 {31, "st"}, {0, "th"},  {-1, "th"}, {101, "th"}};
    for (const auto& [day, suffix] : cases) EXPECT_EQ(vnUtility::GetDaySuffix(day), suffix) << day;
}

TEST(CultureDates, FormatsInTheNamedCultureOrTheCurrentOne) {
    using E = vnUtility::EDateTimeCultureType;
    const platform::DateTime friday = *platform::DateTime::FromParts(2021, 3, 5, 14, 7, 0);

    const std::string tav = vnUtility::ToStringWithCulture(friday, "en-US", E::tav);
    EXPECT_EQ(tav.rfind("Fri Mar 5 ", 0), 0u) << tav;
    EXPECT_EQ(tav, "Fri Mar 5 " + friday.ToString(platform::Culture::Get("en-US")->shortTimePattern,
                                                  *platform::Culture::Get("en-US")));
    EXPECT_EQ(vnUtility::ToStringWithCulture(friday, "en-US", E::s), "2021-03-05T14:07:00");
    EXPECT_EQ(vnUtility::ToStringWithCulture(friday, "it-IT", E::u), "2021-03-05 14:07:00Z");
    EXPECT_EQ(vnUtility::ToStringWithCulture(friday, "en-US", E::R), "Fri, 05 Mar 2021 14:07:00 GMT");

    // Each letter is the platform's standard format of that letter.
    const platform::Culture& italian = *platform::Culture::Get("it-IT");
    for (int i = 0; i <= 15; ++i) {
        const auto format = static_cast<E>(i);
        EXPECT_EQ(vnUtility::ToStringWithCulture(friday, "it-IT", format), friday.ToString(ToString(format), italian))
            << ToString(format);
    }

    // No name, or a name that is no culture: the current culture.
    platform::CultureScope scope(italian);
    for (const char* name : {"", "not a culture"}) {
        EXPECT_EQ(vnUtility::ToStringWithCulture(friday, name, E::D), friday.ToString("D", italian)) << name;
        EXPECT_EQ(vnUtility::ToStringWithCulture(friday, name, E::tav),
                  vnUtility::ToStringWithCulture(friday, "it-IT", E::tav))
            << name;
    }
    EXPECT_NE(vnUtility::ToStringWithCulture(friday, "en-US", E::D), friday.ToString("D", italian));
}
