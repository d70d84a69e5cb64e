// The settings database and the key file as another program (or a damaged disk) may leave
// them: every reader of the logins, their tiles, the stored cloud-lookup answers and the
// project digests, the sealed passwords, and the saved accounts with the lookup answers
// applied to them. Nothing may crash or hang; a login that reads stores and reads back
// the same.
//
// Byte 0 picks the key file: even, a fixed valid key; odd, byte 1 is a length n and the
// next n bytes are the key file. The rest is the database (FuzzDatabase.h: the file's own
// bytes, or rows for the tables LOGIN, LOGINRESOURCES, LOGINRESOLVE, LOCALDBMD5).
#include "core/storage/Setting.h"
#include "core/storage/kplAccounts.h"
#include "fuzz/FuzzDatabase.h"
#include "platform/EngineLog.h"
#include "platform/KeyStore.h"
#include "platform/Paths.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;
using Setting = kpl::Storage::Data::Setting;
using tavfuzz::FuzzDatabase;

fs::path g_dir;
// A fresh settings database as Create makes it, made once: the rows of an input go into
// a copy (Create for every input would cost more than all the reading).
std::string g_fresh;

void Check(bool ok) {
    if (!ok) std::abort();
}

// Every reader, then a login stored and read back.
void ReadAndStore() {
    // (The tiles and the lookup answers are read by the accounts below.)
    const auto logins = Setting::LoadAllLogins();
    // A few logins reach every reader; all of them (up to 64 rows) would cost three
    // loads each for nothing new.
    std::size_t read = 0;
    for (const auto& login : logins) {
        if (++read > 4) break;
        (void)Setting::LoadLogin(login.NAME());
        (void)Setting::LoadLoginResolve(login.NAME());
        (void)Setting::LoadLocalDbMd5(login.HOST());
    }
    (void)Setting::LoadLocalDbMd5("TAV0000001");

    kpl::kplAccounts accounts;
    accounts.LoadStorage();
    for (const auto& account : accounts.allAccounts()) {
        Check(account != nullptr);
        (void)account->serial();
        (void)account->license();
        (void)accounts.EnsureNoDuplicateName(account->name());
    }

    // A login that was read is stored (its password sealed again) and reads back alike.
    if (!logins.empty() && !logins.front().NAME().empty()) {
        const auto& first = logins.front();
        if (Setting::SaveLogin(first, false)) {
            const auto again = Setting::LoadLogin(first.NAME());
            Check(again.has_value());
            Check(again->HOST() == first.HOST() && again->USER() == first.USER());
            Check(again->PASSWORD() == first.PASSWORD());
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!std::getenv("TAV_FUZZ_VERBOSE")) platform::EngineLog::SetQuiet(true);
    g_dir = FuzzDatabase::WorkDir("fuzz_core_storage");
    platform::SetUserDataDir(g_dir);
    platform::SetKeyStore(std::make_shared<platform::FileKeyStore>(g_dir / "tav.key"));
    const fs::path fresh = g_dir / "fresh.ruvo";
    Setting::set_pathDb(fresh.string());
    Setting::Create();
    Setting::set_pathDb({});
    std::ifstream in(fresh, std::ios::binary);
    g_fresh.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (g_fresh.empty()) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.empty()) return 0;
    const bool ownKey = (static_cast<unsigned char>(input[0]) & 1) != 0;
    input.remove_prefix(1);
    std::error_code ec;
    // The key file is written only when it changes (most inputs keep the fixed key).
    static std::string written;
    std::string key(32, '\x5A');
    if (ownKey) {
        const std::size_t n = input.empty() ? 0 : static_cast<unsigned char>(input[0]);
        input.remove_prefix(input.empty() ? 0 : 1);
        key = std::string(input.substr(0, n));
        input.remove_prefix(std::min(n, input.size()));
    }
    if (key != written || !fs::exists(g_dir / "tav.key", ec)) {
        FuzzDatabase::WriteFile(g_dir / "tav.key", key);
        written = key;
    }

    const fs::path db = g_dir / "setting.ruvo";
    fs::remove(db, ec);
    Setting::set_pathDb(db.string());
    const bool rawFile = FuzzDatabase::IsSqliteFile(input);
    if (rawFile) {
        FuzzDatabase::WriteFile(db, input);
        // A file of an older version gets its missing columns here.
        if (size % 2) Setting::Create();
    } else {
        FuzzDatabase::WriteFile(db, g_fresh);
        try {
            SQLite::Database handle(db.string(), SQLite::OPEN_READWRITE);
            FuzzDatabase::InsertRows(handle, {"LOGIN", "LOGINRESOURCES", "LOGINRESOLVE", "LOCALDBMD5"}, input);
        } catch (const SQLite::Exception&) {
            return 0;
        }
    }

    if (rawFile) {
        // A file of another program or a damaged one: every reader opens it on its own,
        // as each does in the app.
        ReadAndStore();
    } else {
        // A sound file with the input's rows: the readers share one connection (each
        // opening the file anew would cost more than all the reading).
        Setting::InTransaction(ReadAndStore);
    }
    Setting::set_pathDb({});
    return 0;
}
