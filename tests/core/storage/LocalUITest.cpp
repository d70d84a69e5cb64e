#include "core/storage/LocalUI.h"

#include "tests/core/storage/StorageTestSupport.h"
#include "tests/support/testing/LogCapture.h"

namespace {

using LocalUI = kpl::Storage::Data::LocalUI;

LocalUI::UI MakeUI(std::string user, std::string json, std::string uuid) {
    LocalUI::UI ui;
    ui.set_USER(std::move(user));
    ui.set_JSON_UI(std::move(json));
    ui.set_GUI_UUID(std::move(uuid));
    return ui;
}

class LocalUIDatabase : public storage_test::TempDataDir {
protected:
    void SetUp() override {
        TempDataDir::SetUp();
        ASSERT_TRUE(LocalUI::SelectServer("SN0042"));
    }
    void TearDown() override {
        LocalUI::set_pathDb({});
        TempDataDir::TearDown();
    }
};

TEST_F(LocalUIDatabase, CreatesAnOwnerOnlyFileForTheServerWithAnEmptyTable) {
    EXPECT_EQ(LocalUI::pathDb(), (dir / "SN0042_localUI.ruvo").string());
    tavtest::LogCapture log;
    LocalUI::Create();
    LocalUI::Create(); // a second time changes nothing
    EXPECT_EQ(storage_test::PermissionBits(LocalUI::pathDb()), 0600u);
    auto all = LocalUI::LoadAllUI();
    ASSERT_TRUE(all.has_value());
    EXPECT_TRUE(all->empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(LocalUIDatabase, SavesReplacesAndReadsRenames) {
    LocalUI::Create();
    // Incomplete rows are not written.
    LocalUI::SaveUI(MakeUI("Home_g1", "", "g1"));
    LocalUI::SaveUI(MakeUI("", "{\"name\":\"QQ==\"}", "g1"));
    LocalUI::SaveUI(MakeUI("Home_g1", "{\"name\":\"QQ==\"}", ""));
    EXPECT_TRUE(LocalUI::LoadAllUI()->empty());

    LocalUI::SaveUI(MakeUI("Home_g1", R"({"name":"QQ=="})", "g1"));
    LocalUI::SaveUI(MakeUI("Home_g2", R"({"name":"it's \"quoted\"; x"})", "g2"));
    LocalUI::SaveUI(MakeUI("Home_g1", R"({"name":"Qg=="})", "g1")); // same USER: replaced

    auto all = LocalUI::LoadAllUI();
    ASSERT_TRUE(all.has_value());
    ASSERT_EQ(all->size(), 2u);
    auto g1 = LocalUI::LoadUI("Home_g1");
    ASSERT_TRUE(g1.has_value());
    EXPECT_EQ(g1->JSON_UI(), R"({"name":"Qg=="})");
    EXPECT_EQ(g1->GUI_UUID(), "g1");
    auto g2 = LocalUI::LoadUI("Home_g2");
    ASSERT_TRUE(g2.has_value());
    EXPECT_EQ(g2->JSON_UI(), R"({"name":"it's \"quoted\"; x"})");
    EXPECT_FALSE(LocalUI::LoadUI("Home_g3").has_value());
    EXPECT_FALSE(LocalUI::LoadUI("Home_g1' OR '1'='1").has_value());
}

TEST_F(LocalUIDatabase, ColumnsAreFoundByName) {
    {
        SQLite::Database db(LocalUI::pathDb(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec("CREATE TABLE UI(GUI_UUID TEXT, JSON_UI TEXT, USER TEXT PRIMARY KEY NOT NULL)");
        db.exec("INSERT INTO UI VALUES('g7', '{}', 'Home_g7')");
    }
    auto ui = LocalUI::LoadUI("Home_g7");
    ASSERT_TRUE(ui.has_value());
    EXPECT_EQ(ui->USER(), "Home_g7");
    EXPECT_EQ(ui->JSON_UI(), "{}");
    EXPECT_EQ(ui->GUI_UUID(), "g7");
}

TEST_F(LocalUIDatabase, FileWithoutTheTableGivesNone) {
    { SQLite::Database db(LocalUI::pathDb(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE); }
    tavtest::LogCapture log;
    EXPECT_FALSE(LocalUI::LoadAllUI().has_value());
    EXPECT_FALSE(LocalUI::LoadUI("Home_g1").has_value());
    LocalUI::SaveUI(MakeUI("Home_g1", "{}", "g1"));
    EXPECT_TRUE(log.Contains("LocalUI LoadAllUI"));
    EXPECT_TRUE(log.Contains("LocalUI LoadUI"));
    EXPECT_TRUE(log.Contains("LocalUI SaveUI"));
}

TEST_F(LocalUIDatabase, ReadOnlyFileKeepsItsRows) {
    LocalUI::Create();
    LocalUI::SaveUI(MakeUI("Home_g1", "{\"name\":\"QQ==\"}", "g1"));
    storage_test::MakeReadOnlyDatabase(LocalUI::pathDb());
    tavtest::LogCapture log;
    LocalUI::SaveUI(MakeUI("Home_g1", "{\"name\":\"Qg==\"}", "g1"));
    EXPECT_TRUE(log.Contains("LocalUI SaveUI"));
    auto g1 = LocalUI::LoadUI("Home_g1");
    ASSERT_TRUE(g1.has_value());
    EXPECT_EQ(g1->JSON_UI(), "{\"name\":\"QQ==\"}");
}

TEST_F(LocalUIDatabase, OnlyASafeSerialNamesTheFile) {
    const char* refused[] = {"", ".", "..", "../SN1", "a/b", "SN 1", "SN1\n", "S\xC3\xA9rie", "C:\\x", "*", "SN1;rm"};
    for (const char* serial : refused) {
        ASSERT_TRUE(LocalUI::SelectServer("SN0042"));
        tavtest::LogCapture log;
        EXPECT_FALSE(LocalUI::SelectServer(serial)) << serial;
        EXPECT_EQ(LocalUI::pathDb(), "") << serial; // never the previous server's file
        EXPECT_TRUE(log.Contains("LocalUI refused the server serial")) << serial;
        LocalUI::Create(); // no file anywhere
    }
    EXPECT_TRUE(LocalUI::SelectServer("SN-1_a.b"));
    EXPECT_EQ(LocalUI::pathDb(), (dir / "SN-1_a.b_localUI.ruvo").string());
    EXPECT_FALSE(LocalUI::SelectServer(std::string(129, 'a')));
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : storage_test::fs::directory_iterator(dir)) ++files;
    EXPECT_EQ(files, 0u);
}

} // namespace
