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
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;
using Setting = kpl::Storage::Data::Setting;
using tavfuzz::FuzzDatabase;

fs::path g_dir;
// The settings database the rows of an input go to: made once as Create makes it, and
// filled anew for each input on a connection kept open (a new file, connection and
// statements for every input would cost more than all the reading).
const char* const kTables[] = {"LOGIN", "LOGINRESOURCES", "LOGINRESOLVE", "LOCALDBMD5"};
std::unique_ptr<FuzzDatabase::RowTables> g_rows;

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
    FuzzDatabase::ShareOpenFiles();
    platform::SetUserDataDir(g_dir);
    platform::SetKeyStore(std::make_shared<platform::FileKeyStore>(g_dir / "tav.key"));
    const fs::path rows = g_dir / "setting.ruvo";
    Setting::set_pathDb(rows.string());
    Setting::Create();
    Setting::set_pathDb({});
    g_rows = std::make_unique<FuzzDatabase::RowTables>(
        rows, std::vector<std::string>(std::begin(kTables), std::end(kTables)));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.empty()) return 0;
    const bool ownKey = (static_cast<unsigned char>(input[0]) & 1) != 0;
    input.remove_prefix(1);
    std::error_code ec;
    // The key file is written only when it changes (most inputs keep the fixed key).
    static std::optional<std::string> written;
    std::string key(32, '\x5A');
    if (ownKey) {
        const std::size_t n = input.empty() ? 0 : static_cast<unsigned char>(input[0]);
        input.remove_prefix(input.empty() ? 0 : 1);
        key = std::string(input.substr(0, n));
        input.remove_prefix(std::min(n, input.size()));
    }
    const fs::path keyFile = g_dir / "tav.key";
    if (key != written || !fs::exists(keyFile, ec)) {
        FuzzDatabase::WriteFile(keyFile, key);
        written = key;
    }

    const bool rawFile = FuzzDatabase::IsSqliteFile(input);
    if (rawFile) {
        // A file of another program or a damaged one, read as in the app (a new file for
        // each input, so no reader finds a connection kept from the last one).
        const fs::path db = g_dir / "raw.ruvo";
        fs::remove(db, ec);
        FuzzDatabase::WriteFile(db, input);
        Setting::set_pathDb(db.string());
        // A file of an older version gets its missing columns here.
        if (size % 2) Setting::Create();
        ReadAndStore();
    } else {
        try {
            g_rows->Fill(input);
        } catch (const SQLite::Exception& e) {
            // The harness's own file must always take rows.
            std::fprintf(stderr, "the rows could not be written: %s\n", e.what());
            std::abort();
        }
        // A sound file with the input's rows: the readers share one connection (each
        // opening the file anew would cost more than all the reading).
        Setting::set_pathDb((g_dir / "setting.ruvo").string());
        Setting::InTransaction(ReadAndStore);
    }
    Setting::set_pathDb({});
    if (key.size() != 32) {
        // A save replaced the damaged key by a fresh one and kept the damaged file aside:
        // the next input writes its key again, and the kept files go.
        written.reset();
        for (const auto& entry : fs::directory_iterator(g_dir, ec))
            if (entry.path().filename().string().rfind("tav.key.damaged-", 0) == 0) fs::remove_all(entry.path(), ec);
    }
    return 0;
}
