#pragma once
// Maps the font names that the app asks for ("kpl/fonts/Helvetica") onto font files.
// The mapping is resources/fonts/fonts.json:
//   { "search": [folders tried for relative file names, in order],
//     "fonts": { "<resource path>": [ {"regular": file, "bold": file, "italic": file,
//                                       "boldItalic": file}, ...fallback faces... ]
//                                  or "<another resource path>" (an alias) } }
// Each face entry names the files of one family; a face is used for the characters
// the earlier ones lack. A relative file name is looked up in resources/fonts/ first,
// then in the search folders. A font file placed under resources/ at the asked path
// (with or without ".ttf"/".otf") is used when the mapping has no entry.
//
// process-wide: the catalog, because every font is looked up in the one resources folder's mapping.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FontFaceFiles {
    std::filesystem::path regular, bold, italic, boldItalic; // empty: not available
};

struct FontDescription {
    std::string name;                 // the resource path it was asked by
    std::vector<FontFaceFiles> faces; // first = main face, then fallbacks
};

class FontCatalog {
public:
    // Reads resources/fonts/fonts.json of the current resources folder (again when
    // that folder changed since the last call).
    static FontCatalog& Instance();

    // Parses a mapping text; false (and the catalog left empty) on a syntax error.
    bool LoadFromText(std::string_view json, const std::filesystem::path& resourcesDir);
    // nullopt when the name maps to nothing whose main file exists.
    std::optional<FontDescription> Find(std::string_view resourcePath) const;

    const std::vector<std::filesystem::path>& searchDirs() const { return m_search; }

private:
    struct Entry {
        std::string name;
        std::string alias;
        std::vector<FontFaceFiles> faces; // as written (unresolved)
    };
    std::filesystem::path Resolve(const std::filesystem::path& p) const;

    std::filesystem::path m_resources;
    std::vector<std::filesystem::path> m_search;
    std::vector<Entry> m_entries;
};

} // namespace engine
