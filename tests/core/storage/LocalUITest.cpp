#include "core/storage/LocalUI.h"

#include "tests/core/storage/StorageTestSupport.h"
#include "tests/support/testing/LogCapture.h"

#include <fstream>
#include <vector>

namespace {

using LocalUI = kpl::Storage::Data::LocalUI;

LocalUI::UI MakeUI(std::string user, std::string json, std::string uuid) {
    LocalUI::UI ui;
    ui.set_USER(std::move(user));
    ui.set_JSON_UI(std::move(json));
    ui.set_GUI_UUID(std::move(uuid));
    return ui;
}

std::string Joined(const tavtest::LogCapture& log) {
    std::string all;
    for (const std::string& line : log.Lines()) all += line + "\n";
    return all;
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

// A file in the server's place that is not this app's gets no table of ours: it is kept
// aside as it came, with its journal, said in one log line, and a fresh file takes its
// place. A file of ours keeps its rows, whatever tables it holds besides.
TEST_F(LocalUIDatabase, AFileOfAnotherProgramIsKeptAsideAndAFreshOneIsMade) {
    const struct {
        const char* what;
        void (*make)(const std::string& path);
        const char* reason;
    } cases[] = {
        {"another program's tables",
         [](const std::string& path) {
             SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
             db.exec("CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT)");
             db.exec("CREATE TABLE tags(name TEXT)");
             db.exec("INSERT INTO notes(body) VALUES('shopping list')");
         },
         "tables of its own (notes, tags): another program's file"},
        {"a table UI of other columns",
         [](const std::string& path) {
             SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
             db.exec("CREATE TABLE UI(id INTEGER, shopping TEXT)");
             db.exec("INSERT INTO UI VALUES(1, 'shopping list')");
         },
         "the table UI has no column USER"},
        {"no database",
         [](const std::string& path) {
             std::ofstream(path, std::ios::binary) << std::string(4096, 'x') << "shopping list";
         },
         "not a database"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& e : storage_test::fs::directory_iterator(dir)) storage_test::fs::remove(e.path());
        const std::string path = LocalUI::pathDb();
        c.make(path);
        { std::ofstream(path + "-journal", std::ios::binary) << ""; }
        const std::string before = storage_test::ReadFileBytes(path);
        tavtest::LogCapture log;
        LocalUI::Create();
        std::vector<storage_test::fs::path> aside;
        for (const auto& e : storage_test::fs::directory_iterator(dir))
            if (const std::string name = e.path().filename().string();
                name.find(".damaged-") != std::string::npos && !name.ends_with("-journal"))
                aside.push_back(e.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(storage_test::ReadFileBytes(aside[0]), before) << "kept as it came";
        EXPECT_TRUE(storage_test::fs::exists(aside[0].string() + "-journal")) << "the journal goes with it";
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains("the local interface file " + path)) << Joined(log);
        EXPECT_TRUE(log.Contains(c.reason)) << Joined(log);
        EXPECT_TRUE(log.Contains("it is kept as " + aside[0].string() + ", and a fresh one is made")) << Joined(log);
        EXPECT_FALSE(storage_test::FileHolds(path, "shopping list"));
        EXPECT_EQ(storage_test::PermissionBits(path), 0600u);
        LocalUI::SaveUI(MakeUI("Home_g1", "{}", "g1"));
        ASSERT_TRUE(LocalUI::LoadUI("Home_g1").has_value());
    }

    // Ours, with a table of its own besides, and one without any table yet: kept.
    for (const auto& e : storage_test::fs::directory_iterator(dir)) storage_test::fs::remove(e.path());
    LocalUI::Create();
    LocalUI::SaveUI(MakeUI("Home_g1", "{}", "g1"));
    {
        SQLite::Database db(LocalUI::pathDb(), SQLite::OPEN_READWRITE);
        db.exec("CREATE TABLE extra(x)");
    }
    ASSERT_TRUE(LocalUI::SelectServer("SN0043"));
    { SQLite::Database db(LocalUI::pathDb(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE); }
    tavtest::LogCapture log;
    LocalUI::Create();
    ASSERT_TRUE(LocalUI::SelectServer("SN0042"));
    LocalUI::Create();
    EXPECT_TRUE(log.Lines().empty()) << Joined(log);
    EXPECT_TRUE(LocalUI::LoadUI("Home_g1").has_value());
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : storage_test::fs::directory_iterator(dir)) ++files;
    EXPECT_EQ(files, 2u);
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
