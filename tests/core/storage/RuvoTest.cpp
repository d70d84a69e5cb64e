/*
 * Builds small SQLite files under a temporary directory and checks what Ruvo reads from them: the
 * project text from "objects" rows, pictures from "image" rows and sounds from "audio" rows. The
 * fixture's helpers write on connections of their own that close before they return, so later
 * reads meet committed rows. Lookups go through the static calls, which take the path, and through
 * a Ruvo::Reader, which is made once for a path and asked repeatedly; both are held to the same
 * results. A file that cannot be read must give an empty text or nullopt plus a log line naming
 * the call, so a LogCapture is opened before such reads.
 */
#include "core/storage/Ruvo.h"

#include "tests/core/storage/StorageTestSupport.h"
#include "tests/support/testing/LogCapture.h"

#include <SQLiteCpp/Statement.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using Ruvo = kpl::Storage::Data::Ruvo;
using Bytes = kpl::Storage::Data::Bytes;

class ProjectDatabase : public storage_test::TempDataDir {
protected:
    // A project database as the server writes it: table tav_project(type, info, data).
    std::string MakeProject(const std::string& name) {
        const std::string path = Path(name);
        SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // Without IF NOT EXISTS a second call for the same file throws, so a test makes each
        // database once.
        db.exec("CREATE TABLE tav_project(type TEXT, info TEXT, data BLOB)");
        return path;
    }
    // Opens without OPEN_CREATE, so MakeProject must have run for this path or the open throws.
    // The order of calls is the order of the rows, which matters where the last "objects" row
    // wins.
    static void AddRow(const std::string& path, const std::string& type, const std::string& info,
                       const std::optional<Bytes>& data) {
        SQLite::Database db(path, SQLite::OPEN_READWRITE);
        SQLite::Statement st(db, "INSERT INTO tav_project(type, info, data) VALUES(?,?,?)");
        st.bind(1, type);
        st.bind(2, info);
        // Parameter 3 is bound on both branches; bind with only an index stores NULL.
        if (data)
            st.bind(3, data->data(), static_cast<int>(data->size()));
        else
            st.bind(3);
        st.exec();
    }
};

TEST_F(ProjectDatabase, FindsTheProjectJsonTheLastObjectsRowWinning) {
    const auto path = MakeProject("S1.ruvo");
    // With this row the table is not empty, so the empty text below comes from the missing type
    // alone.
    AddRow(path, "image", "a.png", Bytes{1});
    EXPECT_EQ(Ruvo::LoadProject(path), ""); // no "objects" row yet
    AddRow(path, "objects", R"({"Application":{"iconsPans":[]},"Components":[],"Users":[]})", std::nullopt);
    EXPECT_EQ(Ruvo::LoadProject(path), R"({"Application":{"iconsPans":[]},"Components":[],"Users":[]})");
    // This adds a second row and leaves the first in place, so the load has to choose between
    // them.
    AddRow(path, "objects", R"({"Users":["second"]})", std::nullopt);
    EXPECT_EQ(Ruvo::LoadProject(path), R"({"Users":["second"]})");
}

// The text is handed over once, also when there is none or the file cannot be read;
// among rows of other types the last "objects" row counts, also when its text is null.
TEST_F(ProjectDatabase, ReadProjectHandsTheTextOnce) {
    const auto path = MakeProject("S1.ruvo");
    // Collects one entry per callback, so the vector's size shows how often the text was handed
    // over. The view is copied into a string because it need not outlive the callback.
    auto read = [](Ruvo::Reader& reader) {
        std::vector<std::string> texts;
        reader.ReadProject([&texts](std::string_view text) { texts.emplace_back(text); });
        return texts;
    };
    // Made before any row exists and kept to the end, so its later reads must pick up rows written
    // on other connections.
    Ruvo::Reader reader(path);
    using Texts = std::vector<std::string>;
    // One empty string, not an empty vector: the callback must run even when there is no text.
    EXPECT_EQ(read(reader), Texts{""});
    AddRow(path, "objects", "{\"first\":1}", std::nullopt);
    AddRow(path, "image", "a.png", Bytes{1});
    AddRow(path, "objects", "{\"second\":2}", std::nullopt);
    // The newest row is now of another type, so taking simply the last row of the table would fail
    // here.
    AddRow(path, "audio", "a.wav", Bytes{2});
    EXPECT_EQ(read(reader), Texts{"{\"second\":2}"});
    {
        SQLite::Database db(path, SQLite::OPEN_READWRITE);
        // Written as plain SQL because AddRow takes info as a std::string and so cannot store NULL
        // there.
        db.exec("INSERT INTO tav_project(type, info, data) VALUES('objects', NULL, NULL)");
    }
    // The null text of the last row gives an empty text; the read does not fall back to
    // {"second":2}.
    EXPECT_EQ(read(reader), Texts{""});
    tavtest::LogCapture log;
    Ruvo::Reader missing(Path("missing.ruvo"));
    EXPECT_EQ(read(missing), Texts{""});
    // A failed ReadProject is logged under the name LoadProject.
    EXPECT_TRUE(log.Contains("Ruvo LoadProject"));
}

TEST_F(ProjectDatabase, PicturesAndSoundsByExactAndContainedPath) {
    const auto path = MakeProject("S1.ruvo");
    // The four rows hold different bytes, so a match on the wrong row shows in the result.
    AddRow(path, "image", "icons/Lamp.png", Bytes{0x89, 'P', 'N', 'G'});
    AddRow(path, "image", "it's; a \"name\".png", Bytes{7, 7});
    AddRow(path, "audio", "sounds/bell.wav", Bytes{'R', 'I', 'F', 'F'});
    AddRow(path, "image", "100%_sure.png", Bytes{5});

    // like selects containment instead of an exact match, and audio selects the kind of row. As
    // SQL LIKE patterns, "L_mp" would match "Lamp" and "icons%png" would match "icons/Lamp.png";
    // both expect nullopt here, which pins containment to literal text.
    struct Case {
        const char* what;
        bool audio;
        std::string info;
        bool like;
        std::optional<Bytes> expected;
    } cases[] = {
        {"exact path", false, "icons/Lamp.png", false, Bytes{0x89, 'P', 'N', 'G'}},
        {"exact match needs the whole path", false, "Lamp.png", false, std::nullopt},
        {"exact match keeps letter case", false, "icons/lamp.png", false, std::nullopt},
        {"containment finds part of the path", false, "Lamp.png", true, Bytes{0x89, 'P', 'N', 'G'}},
        {"containment keeps letter case", false, "LAMP", true, std::nullopt},
        {"quote, semicolon and double quote match exactly", false, "it's; a \"name\".png", false, Bytes{7, 7}},
        {"a sound is no picture", false, "sounds/bell.wav", false, std::nullopt},
        {"sound by exact path", true, "sounds/bell.wav", false, Bytes{'R', 'I', 'F', 'F'}},
        {"sound by contained name", true, "bell", true, Bytes{'R', 'I', 'F', 'F'}},
        {"a picture is no sound", true, "icons/Lamp.png", false, std::nullopt},
        {"underscore is no wildcard when contained", false, "L_mp", true, std::nullopt},
        {"percent is no wildcard when contained", false, "icons%png", true, std::nullopt},
        {"percent and underscore contained match themselves", false, "%_sure", true, Bytes{5}},
        {"percent and underscore are literal in an exact match", false, "100%_sure.png", false, Bytes{5}},
        {"no wildcard in an exact match", false, "100%", false, std::nullopt},
        {"unknown path", false, "nothing.png", true, std::nullopt},
    };
    for (const auto& c : cases) {
        auto got = c.audio ? Ruvo::LoadAudio(path, c.info, c.like) : Ruvo::LoadImage(path, c.info, c.like);
        EXPECT_EQ(got, c.expected) << c.what;
    }
    // One reader for every lookup, as a scene's load reads them: each gives what a lookup of
    // its own gives, whatever kind and match the one before used (twice over, so every
    // kept statement is used again).
    Ruvo::Reader reader(path);
    for (int round = 0; round < 2; ++round) {
        for (const auto& c : cases) {
            auto got = c.audio ? reader.LoadAudio(c.info, c.like) : reader.LoadImage(c.info, c.like);
            EXPECT_EQ(got, c.expected) << c.what << " (one reader, round " << round << ")";
        }
    }
}

TEST_F(ProjectDatabase, AReaderWhoseFileIsMissingSaysSoEachTimeAndFindsItOnceItIsThere) {
    const std::string path = Path("later.ruvo");
    // Making a reader on a path without a file must not throw; the failure shows only in the
    // lookups.
    Ruvo::Reader reader(path);
    {
        tavtest::LogCapture log;
        EXPECT_EQ(reader.LoadImage("a.png", false), std::nullopt);
        EXPECT_EQ(reader.LoadAudio("a", true), std::nullopt);
        EXPECT_TRUE(log.Contains("Ruvo LoadImage"));
        EXPECT_TRUE(log.Contains("Ruvo LoadAudio"));
    }
    // The failed lookups must not have left an empty database behind, as an open with OPEN_CREATE
    // would.
    EXPECT_FALSE(storage_test::fs::exists(path));
    MakeProject("later.ruvo");
    AddRow(path, "image", "a.png", Bytes{9});
    AddRow(path, "objects", "{}", std::nullopt);
    // The same reader object must try the file again: an earlier failure is not kept as its final
    // answer.
    EXPECT_EQ(reader.LoadImage("a.png", false), Bytes{9});
    EXPECT_EQ(reader.LoadProject(), "{}");
}

TEST_F(ProjectDatabase, RowsWithoutDataAreSkipped) {
    const auto path = MakeProject("S1.ruvo");
    AddRow(path, "image", "a.png", Bytes{});      // empty blob
    AddRow(path, "image", "a.png", std::nullopt); // null
    EXPECT_EQ(Ruvo::LoadImage(path, "a.png", false), std::nullopt);
    AddRow(path, "image", "a.png", Bytes{42});
    // Two rows with the same info and no data come first, so the lookup has to pass over them to
    // reach 42.
    EXPECT_EQ(Ruvo::LoadImage(path, "a.png", false), Bytes{42});
    EXPECT_EQ(Ruvo::LoadImage(path, "a.", true), Bytes{42});
}

TEST_F(ProjectDatabase, FileWithoutTheTableOrMissingFileGivesNothing) {
    const std::string tableless = Path("tableless.ruvo");
    {
        SQLite::Database db(tableless, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec("CREATE TABLE other(x)");
    }
    const std::string missing = Path("missing.ruvo");
    // The first file opens but its query fails, the second cannot be opened at all; callers must
    // see the same results for both.
    for (const auto& path : {tableless, missing}) {
        // A capture for each path, so lines logged for the first file cannot satisfy the checks
        // for the second.
        tavtest::LogCapture log;
        EXPECT_EQ(Ruvo::LoadProject(path), "");
        EXPECT_EQ(Ruvo::LoadImage(path, "a.png", false), std::nullopt);
        EXPECT_EQ(Ruvo::LoadAudio(path, "a", true), std::nullopt);
        EXPECT_TRUE(log.Contains("Ruvo LoadProject"));
        EXPECT_TRUE(log.Contains("Ruvo LoadImage"));
        EXPECT_TRUE(log.Contains("Ruvo LoadAudio"));
    }
    EXPECT_FALSE(storage_test::fs::exists(missing)); // reading never creates a file
}

TEST_F(ProjectDatabase, FileThatIsNoDatabaseGivesNothing) {
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the reads. SQLite looks at a file's header only on first use, so the error can come
    // from the first statement instead of the open.
    const std::string path = Path("garbage.ruvo");
    { std::ofstream(path) << "this is not an SQLite file, just text of some length......"; }
    tavtest::LogCapture log;
    EXPECT_EQ(Ruvo::LoadProject(path), "");
    EXPECT_EQ(Ruvo::LoadImage(path, "x", false), std::nullopt);
    EXPECT_TRUE(log.Contains("Ruvo LoadProject"));
}

} // namespace
