#include "core/storage/Ruvo.h"

#include "core/storage/StorageFile.h"

namespace kpl::Storage {

std::string Data::Ruvo::LoadProject(const std::string& pathDb) {
    std::string project;
    try {
        auto db = detail::Open(pathDb, detail::OpenMode::ReadOnly);
        SQLite::Statement st(*db, "SELECT INFO FROM tav_project WHERE type='objects'");
        while (st.executeStep()) project = st.getColumn(0).getString();
    } catch (const std::exception& e) {
        detail::LogFailure("Ruvo LoadProject", e);
        return {};
    }
    return project;
}

std::optional<Data::Bytes> Data::Ruvo::load_resource(const char* operation, const char* type, const std::string& pathDb,
                                                     const std::string& strInfo, bool bUseLike) {
    try {
        auto db = detail::Open(pathDb, detail::OpenMode::ReadOnly);
        SQLite::Statement st(*db, bUseLike ? "SELECT data FROM tav_project WHERE type=? AND info LIKE ?"
                                           : "SELECT data FROM tav_project WHERE type=? AND info=?");
        st.bind(1, type);
        st.bind(2, bUseLike ? "%" + strInfo + "%" : strInfo);
        while (st.executeStep()) {
            SQLite::Column c = st.getColumn(0);
            if (c.isNull()) continue;
            const auto* p = static_cast<const std::uint8_t*>(c.getBlob());
            const int n = c.getBytes();
            if (!p || n <= 0) continue; // a row without data is no resource
            return Bytes(p, p + n);
        }
    } catch (const std::exception& e) {
        detail::LogFailure(operation, e);
    }
    return std::nullopt;
}

std::optional<Data::Bytes> Data::Ruvo::LoadImage(const std::string& pathDb, const std::string& strInfo, bool bUseLike) {
    return load_resource("Ruvo LoadImage", "image", pathDb, strInfo, bUseLike);
}

std::optional<Data::Bytes> Data::Ruvo::LoadAudio(const std::string& pathDb, const std::string& strInfo, bool bUseLike) {
    return load_resource("Ruvo LoadAudio", "audio", pathDb, strInfo, bUseLike);
}

} // namespace kpl::Storage
