#pragma once
// kpl::Storage::Data::Ruvo: reads the project database that the server sends (an SQLite
// file written by the server's tools). Its table tav_project(type, info, data) holds the
// project's JSON description (type "objects", the JSON in info) and the bytes of its
// pictures ("image") and sounds ("audio"), found by their path in info.
//
// Each static call opens the file read-only, queries it and closes it; a Reader keeps one
// read-only connection for several reads of the same file (a scene's load reads the
// project and every picture and sound through one). Errors (missing file, missing table,
// ...) are logged and give the empty result.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/storage/Data.h"

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

namespace kpl::Storage {

class Data::Ruvo {
public:
    // One row of tav_project (the reader's operations do not use it).
    class tav_project {
    public:
        const std::string& type() const { return m_type; }
        void set_type(std::string v) { m_type = std::move(v); }
        const std::string& info() const { return m_info; }
        void set_info(std::string v) { m_info = std::move(v); }
        const Bytes& data() const { return m_data; }
        void set_data(Bytes v) { m_data = std::move(v); }

    private:
        std::string m_type;
        std::string m_info;
        Bytes m_data;
    };

    // The project's JSON text: info of the row of type "objects" (the last one read when
    // there are several); empty when there is none.
    static std::string LoadProject(const std::string& pathDb);
    // The bytes of the first "image" row whose data is not empty and whose info equals
    // `strInfo`, or with `bUseLike` contains it as text (every character, "%" and "_" too,
    // stands for itself; letter case counts). None when none matches.
    static std::optional<Bytes> LoadImage(const std::string& pathDb, const std::string& strInfo, bool bUseLike);
    // The same for rows of type "audio".
    static std::optional<Bytes> LoadAudio(const std::string& pathDb, const std::string& strInfo, bool bUseLike);

    // Reads of one file on one connection, opened at the first read. Each read gives what
    // the static call of the same name gives: a read that fails is logged and gives the
    // empty result, and the next read opens the file again when the open failed.
    class Reader {
    public:
        explicit Reader(std::string pathDb);
        ~Reader();
        Reader(const Reader&) = delete;
        Reader& operator=(const Reader&) = delete;

        std::string LoadProject();
        // Hands LoadProject's text to `read` once, straight from the database's own buffer
        // (a project text of many megabytes is not copied): the view lives only during the
        // call. The text is empty when there is none or the read failed (logged).
        void ReadProject(const std::function<void(std::string_view)>& read);
        std::optional<Bytes> LoadImage(const std::string& strInfo, bool bUseLike);
        std::optional<Bytes> LoadAudio(const std::string& strInfo, bool bUseLike);

    private:
        SQLite::Database& db();
        std::optional<Bytes> load_resource(const char* operation, const char* type, const std::string& strInfo,
                                           bool bUseLike);

        std::string m_path;
        std::unique_ptr<SQLite::Database> m_db;
        // The resource lookups, prepared at their first use (by match: exact, pattern).
        std::unique_ptr<SQLite::Statement> m_exact, m_like;
    };

    Ruvo() = delete;
};

} // namespace kpl::Storage
