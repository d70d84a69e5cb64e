#pragma once
// Built-in resources by path, from the resources folder (platform::ResourcesDir()).
//
// A path names a file below that folder with '/' separators, usually without its
// extension ("kpl/textures/logo"); the loader registered for the asked type tries its
// extensions in order (a path that already ends in one of them is taken as it is).
// A missing file, a path that would leave the folder, or a type without a loader gives
// none, without an exception or a log line (callers leave their field empty). A file
// that exists but fails to load gives none with a log line.
//
// Loaded resources are cached by type and path and owned by the cache; the same call
// returns the same object until UnloadAll. Main thread only.
//
// Each kind registers its loader once at start-up; text assets have one built in:
//   Resources::RegisterLoader<Texture>({"png", "jpg"}, [](const std::filesystem::path& file,
//       const std::string& path) -> std::unique_ptr<Texture> { ... });
//
// process-wide: the loaders and the cache, because every library loads from the one resources folder.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/Asset.h"

namespace engine {

class Resources {
public:
    using Loader = std::function<std::unique_ptr<Asset>(const std::filesystem::path& file, const std::string& path)>;

    // Replaces the loader of that type.
    static void RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader loader);
    template <class T>
    static void
    RegisterLoader(std::vector<std::string> extensions,
                   std::function<std::unique_ptr<T>(const std::filesystem::path&, const std::string&)> loader) {
        RegisterLoader(typeid(T), std::move(extensions),
                       [loader = std::move(loader)](const std::filesystem::path& f, const std::string& p)
                           -> std::unique_ptr<Asset> { return loader(f, p); });
    }
    static bool HasLoader(std::type_index type);

    template <class T>
    static T* Load(std::string_view path) {
        return static_cast<T*>(Load(typeid(T), path));
    }
    static Asset* Load(std::type_index type, std::string_view path);

    // The file a path names, trying `extensions` in order; none when missing or unsafe.
    static std::optional<std::filesystem::path> Resolve(std::string_view path,
                                                        const std::vector<std::string>& extensions = {});
    // The raw bytes of a resource file (exact path with extension), or none.
    static std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view pathWithExtension);

    // For messages: the resources folder and how it was chosen ("/opt/tav/resources
    // (beside the executable)"), or "no resources folder (<every place looked at>)".
    static std::string FolderText();
    // For messages: why Resolve(path, extensions) found nothing, naming the file(s) and
    // the folder looked in ("no file kpl/textures/x.png or .jpg in /opt/tav/resources
    // (beside the executable)").
    static std::string NotFoundText(std::string_view path, const std::vector<std::string>& extensions = {});

    // Drops every cached resource (pointers handed out become invalid; handles read null).
    static void UnloadAll();
};

} // namespace engine
