/*
 * Finds files below the resources folder and turns them into assets through loaders registered per
 * type. Load looks in the cache first, then picks the loader, resolves the path and hands the file
 * over; the finished asset is owned by the cache and callers get a plain pointer that lasts until
 * UnloadAll. Resolve also serves ReadBytes, which skips both loaders and cache.
 */
#include "engine/Resources.h"

#include <map>
#include <mutex>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/TextAsset.h"
#include "platform/Files.h"
#include "platform/Paths.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
struct Entry {
    // Order matters: Resolve tries the extensions in this sequence and takes the first file that
    // exists.
    std::vector<std::string> extensions;
    Resources::Loader loader;
};

struct Registry {
    std::unordered_map<std::type_index, Entry> loaders;
    // Keyed by the path as the caller wrote it, so "notes" and "notes.txt" give two separate
    // assets even when they resolve to the same file.
    std::map<std::pair<std::type_index, std::string>, std::unique_ptr<Asset>> cache;

    Registry() {
        // Registered on construction, so text assets load without any RegisterLoader call; a later
        // registration for the type replaces this one.
        loaders.emplace(typeid(TextAsset),
                        Entry{{"txt", "json", "xml", "bytes", "csv", "html", "htm", "md"},
                              [](const fs::path& file, const std::string& path) -> std::unique_ptr<Asset> {
                                  std::string error;
                                  auto bytes = platform::ReadAllBytes(file, &error, 256u << 20);
                                  if (!bytes) {
                                      Log::Error("resource '" + path + "': " + error);
                                      return nullptr;
                                  }
                                  // The name drops the folder and the last extension:
                                  // "texts/notes.txt" becomes "notes".
                                  return std::make_unique<TextAsset>(file.stem().string(), std::move(*bytes));
                              }});
    }
};

Registry& Reg() {
    static Registry r;
    return r;
}

// Only plain relative paths below the resources folder.
bool IsSafeResourcePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    // The <= lets a trailing slash produce one last empty part: for "a/" start reaches 2, equal to
    // the size, and the path is refused. "a//b" fails on its empty middle part.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

bool EndsWithExtension(std::string_view path, const std::string& ext) {
    // Needs at least one character before the dot, so ".txt" alone does not count as having the
    // extension txt. The comparison is case-sensitive.
    return path.size() > ext.size() + 1 && path[path.size() - ext.size() - 1] == '.' &&
           path.substr(path.size() - ext.size()) == ext;
}

// The folder and how it was chosen; `found` tells whether it is a folder at all.
std::string DescribeFolder(bool& found) {
    const auto where = platform::LocateResources();
    std::error_code ec;
    found = !where.dir.empty() && fs::is_directory(where.dir, ec);
    if (where.dir.empty()) return "no resources folder (" + where.origin + ")";
    if (!found)
        return "no resources folder (" + where.origin + " names " + where.dir.string() + ", which is not a folder)";
    return where.dir.string() + " (" + where.origin + ")";
}
} // namespace

void Resources::RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader loader) {
    // Replaces an earlier loader for the type; assets already cached stay as they are.
    Reg().loaders.insert_or_assign(type, Entry{std::move(extensions), std::move(loader)});
}

bool Resources::HasLoader(std::type_index type) { return Reg().loaders.count(type) > 0; }

std::optional<fs::path> Resources::Resolve(std::string_view path, const std::vector<std::string>& extensions) {
    if (!IsSafeResourcePath(path)) return std::nullopt;
    const fs::path root = platform::ResourcesDir();
    // No folder: nothing is looked up relative to the working directory.
    if (root.empty()) return std::nullopt;
    std::error_code ec;
    // A path that already names a listed extension is tried as written first, so "a.json" finds
    // that file before "a.json.txt" is considered.
    for (const auto& ext : extensions) {
        if (EndsWithExtension(path, ext)) {
            fs::path f = root / fs::path(std::string(path));
            if (fs::is_regular_file(f, ec)) return f;
        }
    }
    // If both notes.txt and notes.json exist, "notes" gives whichever extension is listed first.
    for (const auto& ext : extensions) {
        fs::path f = root / fs::path(std::string(path) + "." + ext);
        if (fs::is_regular_file(f, ec)) return f;
    }
    // Last resort for a file whose extension is not in the list, and the only attempt when the
    // list is empty.
    fs::path exact = root / fs::path(std::string(path));
    if (fs::is_regular_file(exact, ec)) return exact;
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> Resources::ReadBytes(std::string_view path) {
    auto f = Resolve(path);
    if (!f) return std::nullopt;
    return platform::ReadAllBytes(*f, nullptr, 256u << 20);
}

std::string Resources::FolderText() {
    bool found = false;
    return DescribeFolder(found);
}

std::string Resources::NotFoundText(std::string_view path, const std::vector<std::string>& extensions) {
    if (!IsSafeResourcePath(path)) return "\"" + std::string(path) + "\" is not a resource path";
    std::string files(path);
    bool named = false; // the path already ends in one of the extensions
    for (const auto& ext : extensions) named = named || EndsWithExtension(path, ext);
    // For "notes" with txt, json and xml this builds "notes.txt, .json or .xml". A path that
    // already has its extension is left alone.
    for (std::size_t i = 0; !named && i < extensions.size(); ++i) {
        if (i > 0) files += i + 1 == extensions.size() ? " or " : ", ";
        files += "." + extensions[i];
    }
    bool found = false;
    const std::string folder = DescribeFolder(found);
    return found ? "no file " + files + " in " + folder : "no file " + files + ": " + folder;
}

Asset* Resources::Load(std::type_index type, std::string_view path) {
    Registry& r = Reg();
    auto key = std::make_pair(type, std::string(path));
    // A hit needs neither the loader nor the disk. Failures are not stored, so a later call tries
    // again.
    if (auto it = r.cache.find(key); it != r.cache.end()) return it->second.get();
    auto lit = r.loaders.find(type);
    if (lit == r.loaders.end()) return nullptr;
    auto file = Resolve(path, lit->second.extensions);
    if (!file) return nullptr;
    std::unique_ptr<Asset> asset;
    // A loader may throw: a standard exception is logged and becomes null, the same result as a
    // loader that returns nothing.
    try {
        asset = lit->second.loader(*file, key.second);
    } catch (const std::exception& e) {
        Log::Error("resource '" + key.second + "' failed to load: " + e.what());
        return nullptr;
    }
    if (!asset) return nullptr;
    // The path must be set before the emplace below, which moves the key away; the raw pointer is
    // taken early for the same reason, as the asset is moved too.
    asset->set_resourcePath(key.second);
    Asset* raw = asset.get();
    r.cache.emplace(std::move(key), std::move(asset));
    return raw;
}

void Resources::UnloadAll() {
    // The cache is moved out before its assets are destroyed, so an asset whose destructor calls
    // back into Resources meets an empty cache, not one half torn down. Pointers handed out by
    // Load are invalid afterwards.
    auto dying = std::move(Reg().cache);
    // A moved-from map is valid but its contents are unspecified, so it is emptied explicitly.
    Reg().cache.clear();
    dying.clear();
}

} // namespace engine
