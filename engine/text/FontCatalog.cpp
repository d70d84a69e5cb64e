/*
 * Turns a font's resource path into the files of its faces. Instance holds one catalog for the
 * process and refills it through LoadFromText when the resources folder differs from the one last
 * loaded. LoadFromText only records names, aliases and file names as written; the disk is checked
 * later, when Find follows the aliases and hands the face files to Resolve. A name that leads to
 * no entry is tried as a file under the resources folder.
 */
#include "engine/text/FontCatalog.h"

#include "platform/EngineLog.h"
#include "platform/Paths.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <mutex>
#include <sstream>

namespace engine {

namespace {

// The mapping nests three levels ({"fonts": {name: [{face}]}}): a text nested deeper is
// no mapping, so a hostile file cannot make the reader's work deep.
constexpr int kMaxDepth = 16;

// A missing key or a value of another type reads as an empty string, so one odd member costs a
// face only that file.
std::string StringMember(const nlohmann::json& o, const char* key) {
    const auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Compares whole path parts: "a/../b" is refused while "a..b/c" passes.
bool HasDotDot(std::string_view p) {
    std::filesystem::path path{std::string(p)};
    for (auto& part : path)
        if (part == "..") return true;
    return false;
}

} // namespace

FontCatalog& FontCatalog::Instance() {
    static FontCatalog catalog;
    static std::filesystem::path loadedFor;
    static bool loaded = false;
    auto res = platform::ResourcesDir();
    // The flag covers the first call: an empty resources path equals the default loadedFor, and
    // the load would be skipped without it.
    if (!loaded || res != loadedFor) {
        loaded = true;
        loadedFor = res;
        // No resources folder: no mapping (nothing is read relative to the working folder).
        std::ifstream in;
        if (!res.empty()) in.open(res / "fonts" / "fonts.json", std::ios::binary);
        if (!in.is_open()) {
            catalog.LoadFromText("{}", res);
        } else {
            std::stringstream ss;
            ss << in.rdbuf();
            if (!catalog.LoadFromText(ss.str(), res))
                platform::EngineLog::Write("fonts: fonts/fonts.json is not valid; no font mapping");
        }
    }
    return catalog;
}

bool FontCatalog::LoadFromText(std::string_view json, const std::filesystem::path& resourcesDir) {
    m_resources = resourcesDir;
    // Emptied before the first check that can fail, so a refused text leaves no entries of the
    // previous mapping behind.
    m_search.clear();
    m_entries.clear();
    if (json.size() > 1 << 20) return false;
    bool tooDeep = false;
    const auto root = nlohmann::json::parse(
        json,
        [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            if (depth > kMaxDepth) tooDeep = true;
            return !tooDeep;
        },
        false);
    // The parser runs with exceptions off, so a syntax error arrives here as a discarded value.
    if (tooDeep || root.is_discarded() || !root.is_object()) return false;
    if (const auto s = root.find("search"); s != root.end() && s->is_array())
        for (const auto& d : *s)
            if (d.is_string()) m_search.emplace_back(d.get<std::string>());
    if (const auto f = root.find("fonts"); f != root.end() && f->is_object()) {
        for (const auto& [name, v] : f->items()) {
            Entry e;
            e.name = name;
            if (v.is_string()) {
                e.alias = v.get<std::string>();
            } else if (v.is_array()) {
                for (const auto& face : v) {
                    if (!face.is_object()) continue;
                    FontFaceFiles ff;
                    ff.regular = StringMember(face, "regular");
                    ff.bold = StringMember(face, "bold");
                    ff.italic = StringMember(face, "italic");
                    ff.boldItalic = StringMember(face, "boldItalic");
                    // Find judges a face by its regular file, so a face that names none is dropped
                    // at once.
                    if (!ff.regular.empty()) e.faces.push_back(std::move(ff));
                }
            }
            m_entries.push_back(std::move(e));
        }
    }
    return true;
}

std::filesystem::path FontCatalog::Resolve(const std::filesystem::path& p) const {
    if (p.empty()) return {};
    std::error_code ec;
    if (p.is_absolute()) return std::filesystem::is_regular_file(p, ec) ? p : std::filesystem::path{};
    if (HasDotDot(p.generic_string())) return {};
    auto local = m_resources / "fonts" / p;
    if (std::filesystem::is_regular_file(local, ec)) return local;
    for (auto& d : m_search) {
        auto c = d / p;
        if (std::filesystem::is_regular_file(c, ec)) return c;
    }
    return {};
}

std::optional<FontDescription> FontCatalog::Find(std::string_view resourcePath) const {
    if (resourcePath.empty() || HasDotDot(resourcePath)) return std::nullopt;
    std::string name(resourcePath);
    // Eight lookups bound the alias walk, so a ring of aliases ends. The file lookup below then
    // uses the name first asked for, not the last alias.
    for (int hops = 0; hops < 8; ++hops) {
        const Entry* found = nullptr;
        for (auto& e : m_entries)
            if (e.name == name) {
                found = &e;
                break;
            }
        if (!found) break;
        if (!found->alias.empty()) {
            name = found->alias;
            continue;
        }
        FontDescription d;
        d.name = std::string(resourcePath);
        for (auto& f : found->faces) {
            FontFaceFiles r{Resolve(f.regular), Resolve(f.bold), Resolve(f.italic), Resolve(f.boldItalic)};
            if (!r.regular.empty()) d.faces.push_back(std::move(r));
        }
        // An entry without one usable face ends the search; the file lookup below is only for
        // names that reach no entry.
        if (d.faces.empty()) return std::nullopt;
        return d;
    }
    // a font file shipped under resources/ at the asked path
    std::error_code ec;
    for (const char* ext : {"", ".ttf", ".otf", ".ttc"}) {
        auto p = m_resources / (std::string(resourcePath) + ext);
        if (std::filesystem::is_regular_file(p, ec)) {
            FontDescription d;
            d.name = std::string(resourcePath);
            d.faces.push_back({p, {}, {}, {}});
            return d;
        }
    }
    return std::nullopt;
}

} // namespace engine
