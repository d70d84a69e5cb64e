#include "tests/core/storage/SettingTestSupport.h"

#include "core/storage/kplAccount.h"
#include "core/storage/kplAccounts.h"
#include "tests/support/testing/LogCapture.h"

#include <functional>

namespace {

using namespace storage_test;
using kpl::kplAccount;
using kpl::kplAccounts;
using Bytes = kpl::kplIAccount::Bytes;

kplAccount Account(std::string name, bool favorite = false, std::string host = "192.168.1.10") {
    kplAccount a;
    a.set_name(std::move(name));
    a.set_host(std::move(host));
    a.set_user("admin");
    a.set_password("pw");
    a.set_isFavorite(favorite);
    return a;
}

std::vector<std::string> Names(const kplAccounts::AccountList& list) {
    std::vector<std::string> n;
    for (const auto& a : list) n.push_back(a->name());
    return n;
}

class Accounts : public SettingDatabase {
protected:
    void SetUp() override {
        SettingDatabase::SetUp();
        Setting::Create();
    }
    void SaveResolve(const std::string& name, const std::string& data) {
        Setting::LoginResolve r;
        r.set_NAME(name);
        r.set_DATA(data);
        ASSERT_TRUE(Setting::SaveLoginResolve(r));
    }
    std::shared_ptr<kpl::kplIAccount> Find(const kplAccounts& accounts, const std::string& name) {
        for (const auto& a : accounts.allAccounts())
            if (a->name() == name) return a;
        return nullptr;
    }
};

TEST_F(Accounts, ComeBackFavoritesFirstEachGroupInCollationOrder) {
    kplAccounts accounts;
    for (const char* n : {"b", "A"}) accounts.AddStorage(Account(n, true));
    for (const char* n : {"z", "c", "zèbre", "Zebra", "Cédric", "cedar", "éclair", "Eagle", "ångström", "Alpha"})
        accounts.AddStorage(Account(n, false));
    accounts.LoadStorage();
    EXPECT_EQ(Names(accounts.favoriteAccounts()), (std::vector<std::string>{"A", "b"}));
    EXPECT_EQ(Names(accounts.accounts()), (std::vector<std::string>{"Alpha", "ångström", "c", "cedar", "Cédric",
                                                                    "Eagle", "éclair", "z", "Zebra", "zèbre"}));
    auto all = Names(accounts.allAccounts());
    EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + 4),
              (std::vector<std::string>{"A", "b", "Alpha", "ångström"}));
    EXPECT_EQ(all.size(), 12u);
}

TEST_F(Accounts, StoredValuesLoadBackWithTheirDefaults) {
    kplAccounts accounts;
    kplAccount plain = Account("Plain");
    kplAccount full = Account("Full", true, "full.example");
    full.set_password("p'w;\"d");
    full.set_color("11223344");
    full.set_colorName("000000FF");
    full.set_image(Bytes{0x89, 'P', 'N', 'G'});
    full.set_notification("false");
    full.set_isEditable("false");
    full.set_autoResolveIP(true);
    ASSERT_TRUE(accounts.AddStorage(plain));
    ASSERT_TRUE(accounts.AddStorage(full));
    ASSERT_TRUE(Setting::DeleteLoginResources("Plain")); // as in a file of an earlier version
    EXPECT_TRUE(accounts.allAccounts().empty());         // not shown until loaded

    accounts.LoadStorage();
    auto p = Find(accounts, "Plain");
    auto f = Find(accounts, "Full");
    ASSERT_TRUE(p && f);
    EXPECT_EQ(p->autoResolveIP(), std::optional<bool>(false)); // stored unset
    EXPECT_EQ(p->color(), "FFFFFFFF");
    EXPECT_EQ(p->colorName(), "FFFFFFFF");
    EXPECT_FALSE(p->image());
    EXPECT_FALSE(p->isFavorite());
    EXPECT_EQ(p->isEditable(), "");

    EXPECT_EQ(f->host(), "full.example");
    EXPECT_EQ(f->user(), "admin");
    EXPECT_EQ(f->password(), "p'w;\"d");
    EXPECT_TRUE(f->isFavorite());
    EXPECT_EQ(f->color(), "11223344");
    EXPECT_EQ(f->colorName(), "000000FF");
    EXPECT_EQ(f->image(), (Bytes{0x89, 'P', 'N', 'G'}));
    EXPECT_EQ(f->notification(), "false");
    EXPECT_EQ(f->isEditable(), "false");
    EXPECT_EQ(f->autoResolveIP(), std::optional<bool>(true));
    auto text = std::dynamic_pointer_cast<kplAccount>(f)->ToString();
    EXPECT_EQ(text.rfind("[kplAccount: ", 0), 0u);
    EXPECT_EQ(text.find("p'w"), std::string::npos);
}

TEST_F(Accounts, DuplicateNamesGetStarsAppended) {
    kplAccounts accounts;
    for (const char* n : {"Home", "Home*", "Office"}) accounts.AddStorage(Account(n));
    accounts.LoadStorage();
    struct {
        const char* name;
        const char* expected;
    } cases[] = {{"Home", "Home**"}, {"Home*", "Home**"}, {"Office", "Office*"}, {"home", "home"}, {"Cabin", "Cabin"}};
    for (const auto& c : cases) EXPECT_EQ(accounts.EnsureNoDuplicateName(c.name), c.expected) << c.name;
}

TEST_F(Accounts, RenameKeepsTheLookupAnswerAndANewHostDropsIt) {
    kplAccounts accounts;
    accounts.AddStorage(Account("Home", false, "h1"));
    SaveResolve("Home", R"({"serial":"SN1","license":"L1","localip":"10.0.0.2","remoteip":"1.2.3.4"})");
    accounts.LoadStorage();
    ASSERT_EQ(Find(accounts, "Home")->serial(), "SN1");

    ASSERT_TRUE(accounts.ChangeStorage(Account("Home", false, "h1"), Account("House", false, "h1")));
    accounts.LoadStorage();
    ASSERT_EQ(Names(accounts.allAccounts()), std::vector<std::string>{"House"});
    EXPECT_EQ(Find(accounts, "House")->serial(), "SN1");
    EXPECT_EQ(Find(accounts, "House")->license(), "L1");
    EXPECT_FALSE(Setting::LoadLoginResolve("Home"));

    ASSERT_TRUE(accounts.ChangeStorage(Account("House", false, "h1"), Account("House", false, "h2")));
    accounts.LoadStorage();
    EXPECT_EQ(Find(accounts, "House")->host(), "h2");
    EXPECT_EQ(Find(accounts, "House")->serial(), "");
    EXPECT_EQ(Find(accounts, "House")->license(), "");
    EXPECT_FALSE(Setting::LoadLoginResolve("House"));
}

TEST_F(Accounts, AnEditKeepsTheLookupAnswerOnlyForTheSameHost) {
    const std::string data = R"({"serial":"SN1","license":"L1","localip":"10.0.0.2","remoteip":"1.2.3.4"})";
    const struct {
        const char* what;
        std::function<void(kplAccount&)> edit;
        const char* kept; // the name that holds the answer afterwards; none: dropped
    } cases[] = {
        {"host", [](kplAccount& a) { a.set_host("h2"); }, nullptr},
        {"port written with the host", [](kplAccount& a) { a.set_host("h1:18001"); }, nullptr},
        {"name and host", [](kplAccount& a) { a.set_name("House"), a.set_host("h2"); }, nullptr},
        {"user", [](kplAccount& a) { a.set_user("guest"); }, "Home"},
        {"name and user", [](kplAccount& a) { a.set_name("House"), a.set_user("guest"); }, "House"},
        {"password", [](kplAccount& a) { a.set_password("other"); }, "Home"},
        {"name", [](kplAccount& a) { a.set_name("House"); }, "House"},
        {"favourite, colour and picture",
         [](kplAccount& a) { a.set_isFavorite(true), a.set_color("00FF00FF"), a.set_image(Bytes{1}); }, "Home"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Setting::InTransaction([] {
            for (const char* name : {"Home", "House"}) {
                Setting::DeleteLogin(name);
                Setting::DeleteLoginResources(name);
                Setting::DeleteLoginResolve(name);
            }
        }));
        kplAccounts accounts;
        const kplAccount before = Account("Home", false, "h1");
        ASSERT_TRUE(accounts.AddStorage(before));
        SaveResolve("Home", data);
        accounts.LoadStorage();
        kplAccount after = before;
        c.edit(after);
        ASSERT_TRUE(accounts.ChangeStorage(before, after));
        for (const char* name : {"Home", "House"}) {
            const auto stored = Setting::LoadLoginResolve(name);
            if (c.kept && std::string(c.kept) == name) {
                ASSERT_TRUE(stored) << name;
                EXPECT_EQ(stored->DATA(), data);
            } else {
                EXPECT_FALSE(stored) << name;
            }
        }
    }
}

TEST_F(Accounts, ANewOrRenamedAccountTakesNoLookupAnswerLeftUnderItsName) {
    kplAccounts accounts;
    // answers without a login of their own (written for a connection of another client)
    SaveResolve("Plant", R"({"serial":"OLD","remoteip":"5.6.7.8"})");
    SaveResolve("House", R"({"serial":"OLD","remoteip":"5.6.7.8"})");
    accounts.LoadStorage();
    ASSERT_TRUE(accounts.AddStorage(Account("Plant", false, "plant.lan")));
    EXPECT_FALSE(Setting::LoadLoginResolve("Plant"));

    ASSERT_TRUE(accounts.AddStorage(Account("Home", false, "h1")));
    accounts.LoadStorage();
    ASSERT_TRUE(accounts.ChangeStorage(Account("Home", false, "h1"), Account("House", false, "h2")));
    EXPECT_FALSE(Setting::LoadLoginResolve("House"));
    accounts.LoadStorage();
    EXPECT_EQ(Find(accounts, "House")->serial(), "");
}

TEST_F(Accounts, OnlyLoadedNamesAreRemovedOrChanged) {
    kplAccounts accounts;
    accounts.AddStorage(Account("Home"));
    SaveResolve("Home", R"({"serial":"SN1"})");
    // Not loaded yet: nothing happens.
    EXPECT_FALSE(accounts.RemoveStorage("Home"));
    EXPECT_FALSE(accounts.SetFavoriteStorage("Home", true));
    EXPECT_FALSE(accounts.SetIsEditableStorage("Home", false));
    EXPECT_FALSE(accounts.SetAutoresolveIPStorage("Home", true));
    ASSERT_TRUE(Setting::LoadLogin("Home"));
    EXPECT_EQ(Setting::LoadLogin("Home")->FAVORITE(), 0);

    accounts.LoadStorage();
    EXPECT_TRUE(accounts.SetFavoriteStorage("Home", true));
    EXPECT_TRUE(accounts.SetIsEditableStorage("Home", false));
    EXPECT_TRUE(accounts.SetAutoresolveIPStorage("Home", true));
    EXPECT_FALSE(Find(accounts, "Home")->isFavorite()); // the snapshot stays as loaded
    accounts.LoadStorage();
    EXPECT_TRUE(Find(accounts, "Home")->isFavorite());
    EXPECT_EQ(Find(accounts, "Home")->isEditable(), "false");
    EXPECT_EQ(Find(accounts, "Home")->autoResolveIP(), std::optional<bool>(true));

    EXPECT_TRUE(accounts.RemoveStorage("Home"));
    EXPECT_FALSE(Setting::LoadLogin("Home"));
    EXPECT_FALSE(Setting::LoadLoginResolve("Home"));
    EXPECT_TRUE(Setting::LoadAllLoginsResources().empty());
    EXPECT_FALSE(accounts.RemoveStorage("Home")); // dropped from the map
}

TEST_F(Accounts, FailedSaveAfterADeleteLosesNothing) {
    kplAccounts accounts;
    accounts.AddStorage(Account("Home", true, "h1"));
    SaveResolve("Home", R"({"serial":"SN1"})");
    accounts.LoadStorage();
    BreakLoginInserts();

    tavtest::LogCapture log;
    kplAccount replacement = Account("Home", false, "h2");
    replacement.set_password("new-SeCrEt");
    EXPECT_FALSE(accounts.AddStorage(replacement));
    EXPECT_FALSE(accounts.ChangeStorage(Account("Home", true, "h1"), Account("House", true, "h1")));
    EXPECT_TRUE(log.Contains("disk is full"));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find("new-SeCrEt"), std::string::npos) << line;

    // Still there, as it was, and still known to the snapshot.
    auto home = Setting::LoadLogin("Home");
    ASSERT_TRUE(home);
    EXPECT_EQ(home->HOST(), "h1");
    EXPECT_EQ(home->FAVORITE(), 1);
    EXPECT_EQ(Setting::LoadAllLoginsResources().size(), 1u);
    EXPECT_TRUE(Setting::LoadLoginResolve("Home"));
    EXPECT_FALSE(Setting::LoadLogin("House"));
    EXPECT_EQ(accounts.EnsureNoDuplicateName("Home"), "Home*");
}

TEST_F(Accounts, OlderFileAndDamagedLookupAnswers) {
    Setting::set_pathDb(Path("older.ruvo"));
    LoadFixture("setting-older.sql");
    Setting::Create();
    SaveResolve("Office", "no json at all");
    kplAccounts accounts;
    tavtest::LogCapture log;
    accounts.LoadStorage();
    ASSERT_EQ(Names(accounts.allAccounts()), (std::vector<std::string>{"Home", "Office"}));
    auto home = Find(accounts, "Home");
    EXPECT_EQ(home->serial(), "SN0042"); // an answer written without commas
    EXPECT_EQ(home->license(), "LIC-7");
    EXPECT_EQ(home->password(), "Tr0ub4dor&3");
    EXPECT_EQ(home->color(), "FF0000FF");
    EXPECT_EQ(home->autoResolveIP(), std::optional<bool>(false));
    EXPECT_EQ(Find(accounts, "Office")->serial(), "");
    EXPECT_TRUE(log.Contains("Json Parse"));

    SaveResolve("Office", R"({"serial":null,"license":"L2"})");
    log.Clear();
    accounts.LoadStorage();
    EXPECT_TRUE(log.Contains("Loding resolve data {\"serial\":null"));
    EXPECT_EQ(Find(accounts, "Office")->serial(), "");
    EXPECT_EQ(Find(accounts, "Office")->password(), "correct horse battery");
}

TEST_F(Accounts, AutoResolveTextReadsAsBoolean) {
    struct {
        const char* stored;
        bool expected;
    } cases[] = {{"True", true}, {"true", true}, {" TRUE ", true}, {"False", false},
                 {"", false},    {"yes", false}, {"1", false}};
    for (const auto& c : cases) {
        auto l = MakeLogin("Home", "h", "u", "p");
        l.set_AUTORESOLVEIP(c.stored);
        Setting::SaveLogin(l, false);
        kplAccounts accounts;
        accounts.LoadStorage();
        ASSERT_EQ(accounts.accounts().size(), 1u);
        EXPECT_EQ(accounts.accounts()[0]->autoResolveIP(), std::optional<bool>(c.expected)) << c.stored;
    }
}

TEST_F(Accounts, DefaultAccountsAndDefaultColours) {
    auto builtIn = std::make_shared<kplAccount>(Account("Demo"));
    kplAccounts accounts({builtIn});
    ASSERT_EQ(accounts.defaultAccount().size(), 1u);
    EXPECT_EQ(accounts.defaultAccount()[0], builtIn);
    EXPECT_TRUE(kplAccounts().defaultAccount().empty());

    kplAccount::set_COLORNAME("000000FF");
    kplAccount dark;
    kplAccount::set_COLORNAME("FFFFFFFF");
    EXPECT_EQ(dark.colorName(), "000000FF");
    EXPECT_EQ(dark.color(), "FFFFFFFF");
    EXPECT_EQ(kplAccount().colorName(), "FFFFFFFF");
    EXPECT_FALSE(dark.autoResolveIP());
}

} // namespace
