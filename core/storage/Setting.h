#pragma once
// kpl::Storage::Data::Setting: the app's settings database "setting.ruvo" in the user data
// folder. It keeps the saved server logins (LOGIN), their look on the login screen
// (LOGINRESOURCES), the last cloud-lookup answer of each (LOGINRESOLVE) and the digest of
// each server's downloaded project database (LOCALDBMD5).
//
// Stored forms: names, hosts, users, flags and resolve data are scrambled
// (kpl::Utility::CryptMD5String, so a row is found by the scrambled form of its name);
// the password is kept in a protected form, sealed with the per-user key of
// platform::KeyStore. Older files hold scrambled passwords: they are still read, and the
// next save of that login writes the protected form.
//
// Every write opens its own connection, runs as one transaction and closes the file again.
// A read runs on a read-only connection its thread keeps (with the statements it
// prepared) while the path names the same file, and holds no lock between reads; every
// value is a bound parameter. Errors are logged and give the neutral result
// (writes return false and change nothing); nothing is raised to the caller.
//
// process-wide: the database path, and the lines said once, because the app has one settings file.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/storage/Data.h"

namespace kpl::Storage {

class Data::Setting {
public:
    class Login {
    public:
        static const std::string& SQL_CREATE();
        static const std::string& SQL_ALTER_TABLE_NOTIFICATION();
        static const std::string& SQL_ALTER_TABLE_IS_EDITABLE();
        static const std::string& SQL_ALTER_TABLE_AUTORESOLVEIP();

        const std::string& NAME() const { return m_name; }
        void set_NAME(std::string v) { m_name = std::move(v); }
        const std::string& HOST() const { return m_host; }
        void set_HOST(std::string v) { m_host = std::move(v); }
        const std::string& USER() const { return m_user; }
        void set_USER(std::string v) { m_user = std::move(v); }
        const std::string& PASSWORD() const { return m_password; }
        void set_PASSWORD(std::string v) { m_password = std::move(v); }
        std::int32_t FAVORITE() const { return m_favorite; }
        void set_FAVORITE(std::int32_t v) { m_favorite = v; }
        const std::string& NOTIFICATION() const { return m_notification; }
        void set_NOTIFICATION(std::string v) { m_notification = std::move(v); }
        const std::string& IS_EDITABLE() const { return m_isEditable; }
        void set_IS_EDITABLE(std::string v) { m_isEditable = std::move(v); }
        const std::string& AUTORESOLVEIP() const { return m_autoResolveIp; }
        void set_AUTORESOLVEIP(std::string v) { m_autoResolveIp = std::move(v); }
        // Read only: a password was stored but cannot be opened (a damaged or another
        // key), so PASSWORD reads empty and must be typed again. Never stored.
        bool passwordUnreadable() const { return m_passwordUnreadable; }
        void set_passwordUnreadable(bool v) { m_passwordUnreadable = v; }

    private:
        std::string m_name, m_host, m_user, m_password;
        std::int32_t m_favorite = 0;
        std::string m_notification, m_isEditable, m_autoResolveIp;
        bool m_passwordUnreadable = false;
    };

    class LoginResources {
    public:
        static const std::string& SQL_CREATE();

        const std::string& NAME() const { return m_name; }
        void set_NAME(std::string v) { m_name = std::move(v); }
        const std::string& COLOR() const { return m_color; }
        void set_COLOR(std::string v) { m_color = std::move(v); }
        const std::string& COLORNAME() const { return m_colorName; }
        void set_COLORNAME(std::string v) { m_colorName = std::move(v); }
        // The login's picture (PNG bytes), none when it has none.
        const std::optional<Bytes>& TEXTURE() const { return m_texture; }
        void set_TEXTURE(std::optional<Bytes> v) { m_texture = std::move(v); }

    private:
        std::string m_name, m_color, m_colorName;
        std::optional<Bytes> m_texture;
    };

    class LoginResolve {
    public:
        static const std::string& SQL_CREATE();

        const std::string& NAME() const { return m_name; }
        void set_NAME(std::string v) { m_name = std::move(v); }
        const std::string& DATA() const { return m_data; }
        void set_DATA(std::string v) { m_data = std::move(v); }

    private:
        std::string m_name, m_data;
    };

    class LocalDbMb5 {
    public:
        static const std::string& SQL_CREATE();

        const std::string& SERVER() const { return m_server; }
        void set_SERVER(std::string v) { m_server = std::move(v); }
        const std::string& MD5() const { return m_md5; }
        void set_MD5(std::string v) { m_md5 = std::move(v); }

    private:
        std::string m_server, m_md5;
    };

    // The file's path (initially empty; the app's start-up sets it and calls Create).
    static std::string pathDb();
    static void set_pathDb(std::string path);

    // Creates the file (readable by its owner only) and the four tables when missing,
    // then runs the upgrade steps that add the columns older files lack.
    static void Create();

    // What CreateChecked found out about the file.
    struct Health {
        bool usable = true;
        // Its content is no settings database of this app (no database at all, damaged
        // pages, another program's tables, or no regular file): only then is it replaced.
        bool damaged = false;
        bool readOnly = false; // it can be read, but nothing can be written in it
        std::string reason;    // why it is not usable; empty when it is
    };
    // Create, then the start-up's checks: SQLite's quick check of every page, the
    // columns of the four tables, and a file with none of them but tables of its own
    // (damaged: another program's), or one that can only be read (not usable, kept).
    // Changes nothing beyond what Create does.
    static Health CreateChecked();

    // Inserts or replaces the login's row. With bOnlyOneFavorite and a favourite login,
    // every other row stops being a favourite, in the same transaction.
    static bool SaveLogin(const Login& login, bool bOnlyOneFavorite);
    static bool SaveLoginResources(const LoginResources& oResources);
    static bool SaveLoginResolve(const LoginResolve& oResolve);
    static bool DeleteLogin(const std::string& name);
    static bool DeleteLoginResources(const std::string& name);
    static bool DeleteLoginResolve(const std::string& name);
    static bool SetFavoriteLogin(const std::string& name, bool bFavorite);
    static bool SetIsEditableLogin(const std::string& name, bool bIsEditable);
    static bool SetAutoResolveIPLogin(const std::string& name, bool bAutoResolveIP);

    static std::optional<Login> LoadLogin(const std::string& name);
    // Every login, favourites first.
    static std::vector<Login> LoadAllLogins();
    static std::vector<LoginResources> LoadAllLoginsResources();
    static std::vector<LoginResolve> LoadAllLoginsResolve();
    static std::optional<LoginResolve> LoadLoginResolve(const std::string& name);

    static bool SaveLocalDbMd5(const LocalDbMb5& localDbMd5);
    static std::optional<LocalDbMb5> LoadLocalDbMd5(const std::string& strSerialServer);
    static bool DeleteLocalDbMd5(const std::string& strSerialServer);

    // Runs `work` as one transaction: the operations of this class that it calls on this
    // thread share one connection, and their changes land only when every one of them
    // succeeded (true); otherwise the file stays as it was (false). Calls nest.
    static bool InTransaction(const std::function<void()>& work);

    Setting() = delete;
};

} // namespace kpl::Storage
