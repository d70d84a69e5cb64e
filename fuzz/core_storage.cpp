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
#include <memory>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;
using Setting = kpl::Storage::Data::Setting;
using tavfuzz::FuzzDatabase;

fs::path g_dir;

void Check(bool ok) {
    if (!ok) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!std::getenv("TAV_FUZZ_VERBOSE")) platform::EngineLog::SetQuiet(true);
    g_dir = FuzzDatabase::WorkDir("fuzz_core_storage");
    platform::SetUserDataDir(g_dir);
    platform::SetKeyStore(std::make_shared<platform::FileKeyStore>(g_dir / "tav.key"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.empty()) return 0;
    const bool ownKey = (static_cast<unsigned char>(input[0]) & 1) != 0;
    input.remove_prefix(1);
    std::error_code ec;
    if (ownKey) {
        const std::size_t n = input.empty() ? 0 : static_cast<unsigned char>(input[0]);
        input.remove_prefix(input.empty() ? 0 : 1);
        FuzzDatabase::WriteFile(g_dir / "tav.key", input.substr(0, n));
        input.remove_prefix(std::min(n, input.size()));
    } else {
        FuzzDatabase::WriteFile(g_dir / "tav.key", std::string(32, '\x5A'));
    }

    const fs::path db = g_dir / "setting.ruvo";
    fs::remove(db, ec);
    Setting::set_pathDb(db.string());
    if (FuzzDatabase::IsSqliteFile(input)) {
        FuzzDatabase::WriteFile(db, input);
        // A file of an older version gets its missing columns here.
        if (size % 2) Setting::Create();
    } else {
        Setting::Create();
        try {
            SQLite::Database handle(db.string(), SQLite::OPEN_READWRITE);
            FuzzDatabase::InsertRows(handle, {"LOGIN", "LOGINRESOURCES", "LOGINRESOLVE", "LOCALDBMD5"}, input);
        } catch (const SQLite::Exception&) {
            return 0;
        }
    }

    const auto logins = Setting::LoadAllLogins();
    (void)Setting::LoadAllLoginsResources();
    (void)Setting::LoadAllLoginsResolve();
    for (const auto& login : logins) {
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
    Setting::set_pathDb({});
    return 0;
}
