#pragma once
// kpl::Storage::Data::LocalUI: the changes a user made to a server's interface on this
// device (the new names given to widgets in edit mode), one file per server in the user
// data folder, "<serial>_localUI.ruvo", table UI(USER, JSON_UI, GUI_UUID).
//
// Each operation opens its own connection and closes it again. Errors are logged and
// give the neutral result; nothing is raised to the caller.
//
// process-wide: the path of the open file, because the app keeps one user data folder.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/storage/Data.h"

namespace kpl::Storage {

class Data::LocalUI {
public:
    // One row of table UI; all three values are stored as they are.
    class UI {
    public:
        static const std::string& SQL_CREATE();

        const std::string& USER() const { return m_user; }
        void set_USER(std::string v) { m_user = std::move(v); }
        const std::string& JSON_UI() const { return m_jsonUi; }
        void set_JSON_UI(std::string v) { m_jsonUi = std::move(v); }
        const std::string& GUI_UUID() const { return m_guiUuid; }
        void set_GUI_UUID(std::string v) { m_guiUuid = std::move(v); }

    private:
        std::string m_user;
        std::string m_jsonUi;
        std::string m_guiUuid;
    };

    // Path of the current server's file (initially empty).
    static std::string pathDb();
    static void set_pathDb(std::string path);
    // Points pathDb at "<user data folder>/<serial>_localUI.ruvo". The serial comes from
    // the server, so it is used only when it is a safe file-name component; otherwise the
    // serial is refused with a log line, pathDb is cleared (no other server's file is
    // used by mistake) and false is returned.
    static bool SelectServer(std::string_view serial);

    // Creates the file (owner only) and table UI when missing. A file that is not this
    // app's (no database, damaged pages, another program's tables, a table UI without
    // these columns, no regular file) is first moved aside as "<file>.damaged-<time>"
    // with its journal files, said in one log line, and a fresh file made in its place.
    static void Create();
    // Inserts the row, or replaces the row with the same USER; does nothing when any of
    // the three values is empty.
    static void SaveUI(const UI& ui);
    // The row whose USER equals `user`, or none.
    static std::optional<UI> LoadUI(const std::string& user);
    // Every row in the table's order; none when the query failed (no file, no table),
    // the rows read so far when a later row failed.
    static std::optional<std::vector<UI>> LoadAllUI();

    LocalUI() = delete;
};

} // namespace kpl::Storage
