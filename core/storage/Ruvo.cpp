#include "core/storage/Ruvo.h"

#include "core/storage/StorageFile.h"

namespace kpl::Storage {

Data::Ruvo::Reader::Reader(std::string pathDb) : m_path(std::move(pathDb)) {}

Data::Ruvo::Reader::~Reader() = default;

SQLite::Database& Data::Ruvo::Reader::db() {
    if (!m_db) m_db = detail::Open(m_path, detail::OpenMode::ReadOnly);
    return *m_db;
}

std::string Data::Ruvo::Reader::LoadProject() {
    std::string project;
    ReadProject([&project](std::string_view text) { project = text; });
    return project;
}

void Data::Ruvo::Reader::ReadProject(const std::function<void(std::string_view)>& read) {
    // The last "objects" row in the order of the table's own scan, found by one
    // statement (one snapshot of the file): its text is read and nothing before it.
    std::unique_ptr<SQLite::Statement> st;
    std::string_view text;
    try {
        st = std::make_unique<SQLite::Statement>(db(),
                                                 "SELECT INFO FROM tav_project WHERE type='objects' LIMIT 1 OFFSET "
                                                 "(SELECT count(*) FROM tav_project WHERE type='objects') - 1");
        if (st->executeStep()) {
            SQLite::Column c = st->getColumn(0);
            const auto* p = static_cast<const char*>(c.getBlob());
            const int n = c.getBytes();
            if (p && n > 0) text = std::string_view(p, static_cast<std::size_t>(n));
        }
    } catch (const std::exception& e) {
        detail::LogFailure("Ruvo LoadProject", e);
        text = {};
    }
    read(text);
}

std::optional<Data::Bytes> Data::Ruvo::Reader::load_resource(const char* operation, const char* type,
                                                             const std::string& strInfo, bool bUseLike) {
    std::unique_ptr<SQLite::Statement>& kept = bUseLike ? m_like : m_exact;
    try {
        if (!kept)
            kept = std::make_unique<SQLite::Statement>(
                db(), bUseLike ? "SELECT data FROM tav_project WHERE type=? AND instr(info, ?) > 0"
                               : "SELECT data FROM tav_project WHERE type=? AND info=?");
        SQLite::Statement& st = *kept;
        st.bind(1, type);
        st.bind(2, strInfo);
        std::optional<Bytes> found;
        while (!found && st.executeStep()) {
            SQLite::Column c = st.getColumn(0);
            if (c.isNull()) continue;
            const auto* p = static_cast<const std::uint8_t*>(c.getBlob());
            const int n = c.getBytes();
            if (!p || n <= 0) continue; // a row without data is no resource
            found = Bytes(p, p + n);
        }
        st.reset();
        st.clearBindings();
        return found;
    } catch (const std::exception& e) {
        // A statement a step failed on is prepared anew for the next read.
        kept.reset();
        detail::LogFailure(operation, e);
    }
    return std::nullopt;
}

std::optional<Data::Bytes> Data::Ruvo::Reader::LoadImage(const std::string& strInfo, bool bUseLike) {
    return load_resource("Ruvo LoadImage", "image", strInfo, bUseLike);
}

std::optional<Data::Bytes> Data::Ruvo::Reader::LoadAudio(const std::string& strInfo, bool bUseLike) {
    return load_resource("Ruvo LoadAudio", "audio", strInfo, bUseLike);
}

std::string Data::Ruvo::LoadProject(const std::string& pathDb) { return Reader(pathDb).LoadProject(); }

std::optional<Data::Bytes> Data::Ruvo::LoadImage(const std::string& pathDb, const std::string& strInfo, bool bUseLike) {
    return Reader(pathDb).LoadImage(strInfo, bUseLike);
}

std::optional<Data::Bytes> Data::Ruvo::LoadAudio(const std::string& pathDb, const std::string& strInfo, bool bUseLike) {
    return Reader(pathDb).LoadAudio(strInfo, bUseLike);
}

} // namespace kpl::Storage
