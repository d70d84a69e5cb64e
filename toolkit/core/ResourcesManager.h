#pragma once
// kpl::Stage::ResourcesManager: the cache of textures made from image bytes that arrive
// at run time (the scene's images and their "_selected" variants). The manager owns
// every cached texture: a texture leaves the cache only by being destroyed, and a key
// is never replaced while its texture is cached. Main thread only.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>

namespace engine {
class Texture2D;
}

namespace kpl::Stage {

class ResourcesManager {
public:
    ResourcesManager() = default;
    ~ResourcesManager() = default;
    ResourcesManager(const ResourcesManager&) = delete;
    ResourcesManager& operator=(const ResourcesManager&) = delete;

    // A texture from PNG or JPEG bytes, cached under `strKey`. None, with a log line,
    // when the key is already cached (the cached texture stays) or the bytes are no
    // picture (nothing is cached then).
    std::shared_ptr<engine::Texture2D> CreateTexture2D(const std::string& strKey, std::span<const std::uint8_t> data);
    std::shared_ptr<engine::Texture2D> GetTexture2D(const std::string& strKey) const;
    // The cached texture, else CreateTexture2D (a cached key ignores `data`).
    std::shared_ptr<engine::Texture2D> GetOrCreateTexture2D(const std::string& strKey,
                                                            std::span<const std::uint8_t> data);
    // The key of the earliest cached entry holding `texture`, or "" when it is not cached.
    std::string GetTexture2DKey(const std::shared_ptr<engine::Texture2D>& texture) const;
    // Destroys the texture of a cached key and frees the key; nothing for other keys.
    void DestoryTexture2D(const std::string& strKey);
    void DestroyTexture2D(const std::string& strKey) { DestoryTexture2D(strKey); }
    // Destroys every cached texture and empties the cache.
    void DestroyAllResources();

    std::size_t count() const { return m_textures2d.size(); }

private:
    struct Entry {
        std::shared_ptr<engine::Texture2D> texture;
        std::uint64_t order = 0; // insertion order, for GetTexture2DKey
    };
    std::unordered_map<std::string, Entry> m_textures2d;
    std::uint64_t m_nextOrder = 0;
};

} // namespace kpl::Stage
