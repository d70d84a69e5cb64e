/*
 * Runs the Setting calls against real database files and checks results, log lines, permissions
 * and raw file bytes. Values go in through Setting and are looked at in three ways: read back
 * through Setting, selected with plain SQL through Query, and searched for in the file, because a
 * round trip alone does not show how a value is stored. Setting::Create has to run before anything
 * can be saved, so the saving tests start with it, some on an older file from a fixture. Two
 * things outlive a single call, the key file tav.key and the connections that reads keep, and
 * several tests damage, move or replace the files beneath them. Failures are expected as false or
 * empty results with a log line, and passwords must stay out of the captured lines.
 */
#include "tests/core/storage/SettingTestSupport.h"

#include "core/Utility.h"
#include "tests/support/testing/LogCapture.h"

#include <algorithm>
#include <optional>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace storage_test;
using Bytes = kpl::Storage::Data::Bytes;

// Marks a favourite with a trailing star, so one comparison covers names, marks and order, as in
// "Home*", "Office". It keeps the order of the load; tests that do not care about the order sort
// the result.
std::vector<std::string> Names(const std::vector<Setting::Login>& logins) {
    std::vector<std::string> n;
    for (const auto& l : logins) n.push_back(l.NAME() + (l.FAVORITE() > 0 ? "*" : ""));
    return n;
}

// An empty log passes too, so callers also check that the expected message was logged. The capture
// must be open before the call under test.
void ExpectNoLineHolds(const tavtest::LogCapture& log, const std::string& secret) {
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

TEST_F(SettingDatabase, CreateMakesAnOwnerOnlyFileWithTheTablesAndIsQuietOnASecondRun) {
    Setting::Create();
    // Octal 0600 is read and write for the owner and nothing for group or others.
    EXPECT_EQ(PermissionBits(DbPath()), 0600u);
    // The whole list is compared, so an extra table fails the test as well as a missing one.
    EXPECT_EQ(Query("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"),
              (std::vector<std::string>{"LOCALDBMD5", "LOGIN", "LOGINRESOLVE", "LOGINRESOURCES"}));
    EXPECT_EQ(Query("SELECT name FROM pragma_table_info('LOGIN')"),
              (std::vector<std::string>{"NAME", "HOST", "USER", "PASSWORD", "FAVORITE", "NOTIFICATION", "IS_EDITABLE",
                                        "AUTORESOLVEIP"}));
    tavtest::LogCapture log;
    // Finding the tables already there is the normal case on every later start, so it must not log
    // anything.
    Setting::Create();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(Setting::LoadAllLogins().empty());
}

TEST_F(SettingDatabase, OlderFileIsUpgradedAndItsPasswordRewrittenProtectedOnSave) {
    LoadFixture("setting-older.sql");
    ::chmod(DbPath().c_str(), 0644);
    const std::string password = "Tr0ub4dor&3";
    const std::string scrambled = kpl::Utility::CryptMD5String(password);
    // Shows that the older file really holds this form; without it, the check further down that
    // the form is gone would prove nothing.
    ASSERT_TRUE(FileHolds(DbPath(), scrambled));
    {
        tavtest::LogCapture log;
        Setting::Create();
        EXPECT_TRUE(log.Lines().empty());
    }
    EXPECT_EQ(PermissionBits(DbPath()), 0600u); // the file holds credentials
    // A count of 3 means that each of the three later columns is now there.
    EXPECT_EQ(Query("SELECT count(*) FROM pragma_table_info('LOGIN') WHERE name IN "
                    "('NOTIFICATION','IS_EDITABLE','AUTORESOLVEIP')"),
              std::vector<std::string>{"3"});

    auto all = Setting::LoadAllLogins();
    ASSERT_EQ(Names(all), (std::vector<std::string>{"Home*", "Office"}));
    EXPECT_EQ(all[0].HOST(), "192.168.1.10");
    EXPECT_EQ(all[0].USER(), "admin");
    EXPECT_EQ(all[0].PASSWORD(), password);
    EXPECT_EQ(all[1].PASSWORD(), "correct horse battery");
    for (const auto& l : all) {
        // Rows written before these columns existed have no value in them, and that must read as
        // an empty text.
        EXPECT_EQ(l.NOTIFICATION(), "");
        EXPECT_EQ(l.IS_EDITABLE(), "");
        EXPECT_EQ(l.AUTORESOLVEIP(), "");
    }
    auto resolve = Setting::LoadLoginResolve("Home");
    ASSERT_TRUE(resolve);
    EXPECT_EQ(resolve->DATA(),
              R"({"serial":"SN0042" "license":"LIC-7" "localip":"192.168.1.10" "remoteip":"203.0.113.5"})");
    EXPECT_EQ(Setting::LoadLocalDbMd5("SN0042")->MD5(), "900150983cd24fb0d6963f7d28e17f72");

    // The next save writes the protected form, and nothing of the old one is left.
    auto home = *Setting::LoadLogin("Home");
    // Saving the login just as it was loaded is enough to change how its password is stored.
    ASSERT_TRUE(Setting::SaveLogin(home, false));
    // Names are stored in the form CryptMD5String gives. The same name has to give the same text
    // each time, otherwise this WHERE would find no row.
    const std::string stored =
        Query("SELECT PASSWORD FROM LOGIN WHERE NAME='" + kpl::Utility::CryptMD5String("Home") + "'").at(0);
    // rfind with position 0 can match only at the start, so a result of 0 means that the text
    // begins with this prefix.
    EXPECT_EQ(stored.rfind("$gcm1$", 0), 0u);
    // SQLite can leave old content in unused parts of its pages, so the raw file is searched and
    // not just the row.
    EXPECT_FALSE(FileHolds(DbPath(), password));
    EXPECT_FALSE(FileHolds(DbPath(), scrambled));
    EXPECT_EQ(Setting::LoadLogin("Home")->PASSWORD(), password);
    EXPECT_EQ(Setting::LoadLogin("Office")->PASSWORD(), "correct horse battery"); // not saved yet: still read
    EXPECT_EQ(PermissionBits(dir / "tav.key"), 0600u);
}

TEST_F(SettingDatabase, QuotesAndSemicolonsRoundTrip) {
    Setting::Create();
    // Pasted into a statement between single quotes, this name would end the string after the O
    // and run the rest as SQL.
    const std::string name = "O'Brien's; DROP TABLE LOGIN;--";
    auto login = MakeLogin(name, "h'o\"st;", "u'; --", "p'w\";d", 1);
    ASSERT_TRUE(Setting::SaveLogin(login, true));
    auto back = Setting::LoadLogin(name);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->NAME(), name);
    EXPECT_EQ(back->HOST(), "h'o\"st;");
    EXPECT_EQ(back->USER(), "u'; --");
    EXPECT_EQ(back->PASSWORD(), "p'w\";d");
    EXPECT_EQ(back->FAVORITE(), 1);
    EXPECT_EQ(Names(Setting::LoadAllLogins()), std::vector<std::string>{name + "*"});

    Setting::LoginResolve resolve;
    resolve.set_NAME(name);
    resolve.set_DATA(R"({"serial":"it's"})");
    ASSERT_TRUE(Setting::SaveLoginResolve(resolve));
    EXPECT_EQ(Setting::LoadLoginResolve(name)->DATA(), R"({"serial":"it's"})");
    Setting::LocalDbMb5 md5;
    md5.set_SERVER("S'1;");
    md5.set_MD5("00112233445566778899aabbccddeeff");
    ASSERT_TRUE(Setting::SaveLocalDbMd5(md5));
    EXPECT_EQ(Setting::LoadLocalDbMd5("S'1;")->MD5(), "00112233445566778899aabbccddeeff");

    EXPECT_TRUE(Setting::DeleteLogin(name));
    EXPECT_TRUE(Setting::DeleteLoginResolve(name));
    EXPECT_TRUE(Setting::DeleteLocalDbMd5("S'1;"));
    EXPECT_FALSE(Setting::LoadLogin(name));
    EXPECT_FALSE(Setting::LoadLoginResolve(name));
    EXPECT_FALSE(Setting::LoadLocalDbMd5("S'1;"));
    // All four tables are still there, so the DROP TABLE inside the name was only ever handled as
    // text.
    EXPECT_EQ(Query("SELECT count(*) FROM sqlite_master WHERE type='table'"), std::vector<std::string>{"4"});
}

TEST_F(SettingDatabase, OnlyOneFavoriteWhenAskedOtherwiseFavoritesStay) {
    Setting::Create();
    Setting::SaveLogin(MakeLogin("A", "h", "u", "p", 1), false);
    Setting::SaveLogin(MakeLogin("B", "h", "u", "p", 1), false);
    // The last argument asks for a single favourite but takes effect only when the saved login is
    // one itself. C has 0, so A and B keep their marks; D below has 1 and clears both.
    Setting::SaveLogin(MakeLogin("C", "h", "u", "p", 0), true); // not a favourite: others keep theirs
    auto names = Names(Setting::LoadAllLogins());
    // The order between two favourites is not part of what is checked, so the names are sorted
    // before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"A*", "B*", "C"}));

    Setting::SaveLogin(MakeLogin("D", "h", "u", "p", 1), true);
    names = Names(Setting::LoadAllLogins());
    // Has to be checked before the sort below, which would put "A" in front.
    EXPECT_EQ(names.front(), "D*"); // favourites first
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C", "D*"}));
}

TEST_F(SettingDatabase, LaterSaveReplacesAndUnknownKeysGiveNone) {
    Setting::Create();
    Setting::SaveLogin(MakeLogin("Home", "old-host", "u1", "p1"), false);
    Setting::SaveLogin(MakeLogin("Home", "new-host", "u2", "p2"), false);
    auto all = Setting::LoadAllLogins();
    // The name is the key: a second save under "Home" replaces the row instead of adding one.
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].HOST(), "new-host");
    EXPECT_EQ(all[0].USER(), "u2");
    EXPECT_EQ(all[0].PASSWORD(), "p2");

    tavtest::LogCapture log;
    EXPECT_FALSE(Setting::LoadLogin("home")); // names compare exactly
    EXPECT_FALSE(Setting::LoadLoginResolve("Home"));
    EXPECT_FALSE(Setting::LoadLocalDbMd5("SN1"));
    // A key that is not there is an ordinary answer, not an error, so nothing is logged.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SettingDatabase, FlagsAndPicturesAreStoredInTheirForms) {
    Setting::Create();
    Setting::SaveLogin(MakeLogin("Home", "h", "u", "p"), false);
    // The two flags have different spellings, "false" in small letters here and "True" with a
    // capital for AUTORESOLVEIP. Code that compares the texts depends on the exact case.
    ASSERT_TRUE(Setting::SetIsEditableLogin("Home", false));
    ASSERT_TRUE(Setting::SetAutoResolveIPLogin("Home", true));
    ASSERT_TRUE(Setting::SetFavoriteLogin("Home", true));
    auto home = Setting::LoadAllLogins().at(0);
    EXPECT_EQ(home.IS_EDITABLE(), "false");
    EXPECT_EQ(home.AUTORESOLVEIP(), "True");
    EXPECT_EQ(home.FAVORITE(), 1);
    // The column holds the CryptMD5String form of the flag, not the word itself, so SQL on this
    // column has to compare with that form.
    EXPECT_EQ(Query("SELECT IS_EDITABLE FROM LOGIN"), std::vector<std::string>{kpl::Utility::CryptMD5String("false")});

    Setting::LoginResources plain, pictured;
    plain.set_NAME("Home");
    plain.set_COLOR("11223344");
    plain.set_COLORNAME("FFFFFFFF");
    pictured.set_NAME("Office");
    pictured.set_COLOR("AABBCCDD");
    pictured.set_COLORNAME("000000FF");
    // The zero byte in the middle shows that the picture is stored by length; handled as a C
    // string it would end after four bytes.
    pictured.set_TEXTURE(Bytes{0x89, 'P', 'N', 'G', 0, 1});
    ASSERT_TRUE(Setting::SaveLoginResources(plain));
    ASSERT_TRUE(Setting::SaveLoginResources(pictured));
    // Only the login whose TEXTURE was never set has NULL, and it reads back below as no picture.
    EXPECT_EQ(Query("SELECT count(*) FROM LOGINRESOURCES WHERE TEXTURE IS NULL"), std::vector<std::string>{"1"});
    auto res = Setting::LoadAllLoginsResources();
    ASSERT_EQ(res.size(), 2u);
    // Rows are told apart by name because their order is not part of the check.
    for (const auto& r : res) {
        if (r.NAME() == "Home") {
            EXPECT_EQ(r.COLOR(), "11223344");
            EXPECT_FALSE(r.TEXTURE());
        } else {
            EXPECT_EQ(r.NAME(), "Office");
            EXPECT_EQ(r.COLORNAME(), "000000FF");
            EXPECT_EQ(r.TEXTURE(), (Bytes{0x89, 'P', 'N', 'G', 0, 1}));
        }
    }
}

TEST_F(SettingDatabase, FailedSaveAfterClearingFavoritesLeavesThemAsTheyWere) {
    Setting::Create();
    Setting::SaveLogin(MakeLogin("A", "h", "u", "p", 1), false);
    Setting::SaveLogin(MakeLogin("B", "h", "u", "p", 1), false);
    // From here on inserts into LOGIN fail, with the "disk is full" message looked for below.
    BreakLoginInserts();
    tavtest::LogCapture log;
    // A favourite saved with true first takes the mark from A and B. When the insert then fails,
    // that change has to be undone with it, or no favourite would be left.
    EXPECT_FALSE(Setting::SaveLogin(MakeLogin("C", "h", "u", "SeCrEt-C", 1), true));
    EXPECT_TRUE(log.Contains("Setting SaveLogin"));
    EXPECT_TRUE(log.Contains("disk is full"));
    ExpectNoLineHolds(log, "SeCrEt-C");
    auto names = Names(Setting::LoadAllLogins());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"A*", "B*"}));
}

TEST_F(SettingDatabase, ReadOnlyFileLosesNothing) {
    Setting::Create();
    Setting::SaveLogin(MakeLogin("Home", "h", "u", "p1", 1), false);
    Setting::LocalDbMb5 md5;
    md5.set_SERVER("SN1");
    md5.set_MD5("m1");
    Setting::SaveLocalDbMd5(md5);
    MakeReadOnlyDatabase(DbPath());
    // Taken after the file was made read-only, so that step cannot account for a difference in the
    // comparison at the end.
    const std::string before = ReadFileBytes(DbPath());

    tavtest::LogCapture log;
    // On a read-only file Create must return normally, so that a start can go on and read the
    // logins.
    Setting::Create();
    md5.set_MD5("m2");
    Setting::LoginResources res;
    res.set_NAME("Home");
    res.set_COLOR("00000000");
    res.set_COLORNAME("00000000");
    Setting::LoginResolve resolve;
    resolve.set_NAME("Home");
    resolve.set_DATA("{}");
    EXPECT_FALSE(Setting::SaveLogin(MakeLogin("Home", "h2", "u2", "p2", 1), true));
    EXPECT_FALSE(Setting::SaveLogin(MakeLogin("Other", "h2", "u2", "p2", 0), false));
    EXPECT_FALSE(Setting::SaveLoginResources(res));
    EXPECT_FALSE(Setting::SaveLoginResolve(resolve));
    EXPECT_FALSE(Setting::SaveLocalDbMd5(md5));
    EXPECT_FALSE(Setting::SetFavoriteLogin("Home", false));
    EXPECT_FALSE(Setting::SetIsEditableLogin("Home", false));
    EXPECT_FALSE(Setting::SetAutoResolveIPLogin("Home", true));
    EXPECT_FALSE(Setting::DeleteLogin("Home"));
    EXPECT_FALSE(Setting::DeleteLocalDbMd5("SN1"));
    // The lambda drops the result of DeleteLogin, so InTransaction has to learn of the failure by
    // itself to return false.
    EXPECT_FALSE(Setting::InTransaction([] { Setting::DeleteLogin("Home"); }));
    // Ten writes are called directly above and one more inside InTransaction. The lower bound
    // leaves open how many lines Create and the group add.
    EXPECT_GE(log.Count("readonly"), 10u);

    // Comparing every byte also catches changes that the reads below would not show.
    EXPECT_EQ(ReadFileBytes(DbPath()), before);
    auto home = Setting::LoadLogin("Home");
    ASSERT_TRUE(home);
    EXPECT_EQ(home->HOST(), "h");
    EXPECT_EQ(home->PASSWORD(), "p1");
    EXPECT_EQ(home->FAVORITE(), 1);
    EXPECT_EQ(Setting::LoadLocalDbMd5("SN1")->MD5(), "m1");
}

TEST_F(SettingDatabase, OlderReadOnlyFileIsStillRead) {
    LoadFixture("setting-older.sql");
    MakeReadOnlyDatabase(DbPath());
    tavtest::LogCapture log;
    Setting::Create(); // the upgrade cannot run: logged, nothing lost
    EXPECT_TRUE(log.Contains("Setting Create upgrade"));
    auto all = Setting::LoadAllLogins();
    ASSERT_EQ(Names(all), (std::vector<std::string>{"Home*", "Office"}));
    EXPECT_EQ(all[0].PASSWORD(), "Tr0ub4dor&3");
    // The file still lacks this column, since the upgrade could not run, so the load has to cope
    // with the older set of columns.
    EXPECT_EQ(all[0].NOTIFICATION(), "");
}

TEST_F(SettingDatabase, WithoutAUsableKeyNothingIsSaved) {
    Setting::Create();
    // This save also brings the key file into being, which the rename below needs.
    ASSERT_TRUE(Setting::SaveLogin(MakeLogin("Home", "h", "u", "first"), false));
    // A key file that cannot be opened as one (a symbolic link) is never replaced.
    fs::rename(dir / "tav.key", dir / "elsewhere.key");
    // The link leads to the intact key, so the refusal comes from the link itself and not from
    // missing or damaged contents.
    fs::create_symlink(dir / "elsewhere.key", dir / "tav.key");
    tavtest::LogCapture log;
    EXPECT_FALSE(Setting::SaveLogin(MakeLogin("Home", "h2", "u2", "second-SeCrEt"), false));
    EXPECT_TRUE(log.Contains("cannot be protected"));
    ExpectNoLineHolds(log, "second-SeCrEt");
    EXPECT_FALSE(FileHolds(DbPath(), "second-SeCrEt"));
    // The save is refused as a whole: the new host is not stored without its password, and the old
    // row stays.
    EXPECT_EQ(Setting::LoadAllLogins().at(0).HOST(), "h");
}

// The key file is damaged: its passwords read as none, the next save keeps the file aside
// and seals with a fresh key, and the next start reads what was saved. A login saved
// with the old key stays without a password until it is entered again.
TEST_F(SettingDatabase, ADamagedKeyIsReplacedOnTheNextSaveAndTheSavedPasswordReadsOnTheNextStart) {
    Setting::Create();
    ASSERT_TRUE(Setting::SaveLogin(MakeLogin("Home", "h", "u", "old-SeCrEt"), false));
    // A second login under the old key, never saved again, to show what becomes of passwords that
    // nobody enters anew.
    ASSERT_TRUE(Setting::SaveLogin(MakeLogin("Office", "o", "u", "office-pw"), false));
    { std::ofstream(dir / "tav.key", std::ios::binary | std::ios::trunc) << "damaged"; }
    tavtest::LogCapture log;
    // Read as often as a start reads the logins, said once for each of them.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Setting::LoadLogin("Home")->PASSWORD(), "");
        EXPECT_EQ(Setting::LoadAllLogins().size(), 2u);
    }
    // Each round meets unreadable passwords three times, once in LoadLogin and twice in
    // LoadAllLogins, which makes 18 over six rounds. Only 2 lines may come of it, one for each
    // login.
    EXPECT_EQ(log.Count("password of a login cannot be read"), 2u);
    ASSERT_TRUE(Setting::SaveLogin(MakeLogin("Home", "h", "u", "typed-SeCrEt"), false));
    EXPECT_EQ(log.Count("a fresh key takes its place"), 1u);
    // The shared part "SeCrEt" covers both the old and the newly typed password of this login.
    ExpectNoLineHolds(log, "SeCrEt");
    // The seven bytes of "damaged" have given way to a full key of 32 bytes.
    EXPECT_EQ(fs::file_size(dir / "tav.key"), 32u);
    EXPECT_EQ(PermissionBits(dir / "tav.key"), 0600u);

    // The next start: a key store of its own reads the key file anew.
    platform::SetKeyStore(std::make_shared<platform::FileKeyStore>());
    // A store that has only the file to go by can open this password, so the fresh key was written
    // to disk and not just held in memory.
    EXPECT_EQ(Setting::LoadLogin("Home")->PASSWORD(), "typed-SeCrEt");
    EXPECT_EQ(Setting::LoadLogin("Office")->PASSWORD(), "");
    // Still 1: the new store accepts the key it finds and does not replace it again.
    EXPECT_EQ(log.Count("a fresh key takes its place"), 1u);
}

TEST_F(SettingDatabase, PasswordMovedToAnotherLoginDoesNotOpen) {
    Setting::Create();
    Setting::SaveLogin(MakeLogin("A", "h", "u", "pw-of-A"), false);
    Setting::SaveLogin(MakeLogin("B", "h", "u", "pw-of-B"), false);
    // Puts the protected text of A into the row of B with plain SQL, past Setting. Both were
    // sealed with the same key, so the key alone cannot tell them apart.
    Exec("UPDATE LOGIN SET PASSWORD=(SELECT PASSWORD FROM LOGIN WHERE NAME='" + kpl::Utility::CryptMD5String("A") +
         "') WHERE NAME='" + kpl::Utility::CryptMD5String("B") + "'");
    tavtest::LogCapture log;
    auto b = Setting::LoadLogin("B");
    ASSERT_TRUE(b);
    // The protected text is tied to its login, so in another row it reads as no password, while
    // the login itself still loads.
    EXPECT_EQ(b->PASSWORD(), "");
    EXPECT_TRUE(log.Contains("password of a login cannot be read"));
    ExpectNoLineHolds(log, "pw-of-A");
    EXPECT_EQ(Setting::LoadLogin("A")->PASSWORD(), "pw-of-A");
}

TEST_F(SettingDatabase, GroupedOperationsLandTogetherOrNotAtAll) {
    Setting::Create();
    EXPECT_TRUE(Setting::InTransaction([] {
        Setting::SaveLogin(MakeLogin("A", "h", "u", "p"), false);
        // SQLite refuses a BEGIN inside an open transaction, so a nested group has to run within
        // the outer one.
        EXPECT_TRUE(Setting::InTransaction([] { Setting::SaveLogin(MakeLogin("B", "h", "u", "p"), false); }));
        EXPECT_EQ(Setting::LoadAllLogins().size(), 2u); // reads see the open transaction
    }));
    EXPECT_EQ(Setting::LoadAllLogins().size(), 2u);

    BreakLoginInserts();
    tavtest::LogCapture log;
    EXPECT_FALSE(Setting::InTransaction([] {
        // This delete succeeds before the failure, so finding A afterwards proves that the group
        // was rolled back.
        Setting::DeleteLogin("A");
        // Its false result is dropped here, yet the group must still fail. Were the delete of B
        // below to run on its own after the rollback, B would be missing from the final list.
        Setting::SaveLogin(MakeLogin("C", "h", "u", "p"), false); // fails
        Setting::DeleteLogin("B");                                // skipped
    }));
    auto names = Names(Setting::LoadAllLogins());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B"}));
}

// Reads keep their connection between calls: they must still see every change of the file
// (a write on another connection, a file moved aside and made anew, a removed file, columns
// an upgrade added), and hold no lock that would keep a writer out.
TEST_F(SettingDatabase, ReadsFollowTheFileTheyAreKeptOn) {
    LoadFixture("setting-older.sql"); // LOGIN without the three later columns
    // These reads come before the upgrade on purpose, so that a kept connection already knows the
    // older set of columns.
    ASSERT_EQ(Names(Setting::LoadAllLogins()), (std::vector<std::string>{"Home*", "Office"}));
    ASSERT_EQ(Setting::LoadLocalDbMd5("SN0042")->MD5(), "900150983cd24fb0d6963f7d28e17f72");

    // The upgrade adds columns after the reads above: a later read has them.
    Setting::Create();
    auto home = *Setting::LoadLogin("Home");
    home.set_AUTORESOLVEIP("True");
    ASSERT_TRUE(Setting::SaveLogin(home, false));
    EXPECT_EQ(Setting::LoadAllLogins().at(0).AUTORESOLVEIP(), "True");
    EXPECT_EQ(Setting::LoadLogin("Home")->AUTORESOLVEIP(), "True");

    // No lock is left between reads: another connection takes the file at once.
    {
        SQLite::Database other(DbPath(), SQLite::OPEN_READWRITE); // no busy wait
        // Needs the file free of other locks and, with no busy wait, throws at once if a read left
        // one behind.
        other.exec("BEGIN EXCLUSIVE");
        other.exec("UPDATE LOCALDBMD5 SET MD5='changed' WHERE SERVER='SN0042'");
        other.exec("COMMIT");
    }
    // The connection kept from the earlier read must not answer with the value it saw before.
    EXPECT_EQ(Setting::LoadLocalDbMd5("SN0042")->MD5(), "changed");

    // Moved aside and made anew: the new file is read, the old one is left as it was.
    storage_test::fs::rename(DbPath(), DbPath() + ".aside");
    // An open handle follows the renamed file, not the path, so a kept connection would go on
    // reading the old rows unless it noticed that the path now leads to another file.
    Setting::Create();
    EXPECT_FALSE(Setting::LoadLocalDbMd5("SN0042"));
    EXPECT_TRUE(Setting::LoadAllLogins().empty());
    ASSERT_TRUE(Setting::SaveLocalDbMd5([] {
        Setting::LocalDbMb5 row;
        row.set_SERVER("SN0042");
        row.set_MD5("fresh");
        return row;
    }()));
    EXPECT_EQ(Setting::LoadLocalDbMd5("SN0042")->MD5(), "fresh");

    // Its rights taken away, the file reads as a fresh open reads it (root reads any file).
    if (::geteuid() != 0) {
        ::chmod(DbPath().c_str(), 0);
        {
            tavtest::LogCapture log;
            // On POSIX systems a change of rights does not affect handles already open. A kept
            // connection could still read the row, so this fails only if the rights are looked at
            // anew.
            EXPECT_FALSE(Setting::LoadLocalDbMd5("SN0042"));
            EXPECT_TRUE(log.Contains("Setting LoadLocalDbMd5"));
        }
        ::chmod(DbPath().c_str(), 0600);
        EXPECT_EQ(Setting::LoadLocalDbMd5("SN0042")->MD5(), "fresh");
    }

    // Removed: the read fails as on a file never made.
    storage_test::fs::remove(DbPath());
    tavtest::LogCapture log;
    // A removed file stays readable through an open handle on Unix, so the read has to notice that
    // the path is gone.
    EXPECT_FALSE(Setting::LoadLocalDbMd5("SN0042"));
    EXPECT_TRUE(log.Contains("Setting LoadLocalDbMd5"));
    EXPECT_FALSE(storage_test::fs::exists(DbPath()));
}

// Another path is another file, and a thread reads on a connection of its own.
TEST_F(SettingDatabase, ReadsFollowThePathAndEachThreadReadsForItself) {
    Setting::Create();
    Setting::LocalDbMb5 row;
    row.set_SERVER("S");
    row.set_MD5("first");
    ASSERT_TRUE(Setting::SaveLocalDbMd5(row));
    ASSERT_EQ(Setting::LoadLocalDbMd5("S")->MD5(), "first");

    const std::string first = DbPath();
    Setting::set_pathDb(Path("other.ruvo"));
    Setting::Create();
    // The row "S" exists only in the first file, so a hit here would mean that the old connection
    // was still in use.
    EXPECT_FALSE(Setting::LoadLocalDbMd5("S"));
    row.set_MD5("second");
    ASSERT_TRUE(Setting::SaveLocalDbMd5(row));

    std::optional<std::string> seen;
    // The join comes before seen is read, so the two threads never touch it at the same time. If
    // the lookup finds nothing, value_or supplies a default row, and the comparison fails instead
    // of an empty optional being dereferenced.
    std::thread([&] { seen = Setting::LoadLocalDbMd5("S").value_or(Setting::LocalDbMb5()).MD5(); }).join();
    // The path set on the main thread holds for the new thread too, although it reads on its own
    // connection.
    EXPECT_EQ(seen, "second");
    EXPECT_EQ(Setting::LoadLocalDbMd5("S")->MD5(), "second");
    Setting::set_pathDb(first);
    // Going back to the first path must give the first file's row again, not the one read last.
    EXPECT_EQ(Setting::LoadLocalDbMd5("S")->MD5(), "first");
}

TEST_F(SettingDatabase, MissingFileOrPathIsLoggedAndGivesNeutralResults) {
    tavtest::LogCapture log;
    // Create has not run here, so there is no file yet for any of these calls.
    EXPECT_TRUE(Setting::LoadAllLogins().empty());
    EXPECT_FALSE(Setting::LoadLogin("Home"));
    EXPECT_FALSE(Setting::SaveLogin(MakeLogin("Home", "h", "u", "p"), false));
    EXPECT_FALSE(storage_test::fs::exists(DbPath())); // only Create makes the file
    EXPECT_TRUE(log.Contains("Setting LoadAllLogins"));
    Setting::set_pathDb({});
    Setting::Create();
    EXPECT_TRUE(log.Contains("Setting Create"));
}

} // namespace
