/*
 * Decodes image bytes into textures and keeps each one under a string key, handing out shared
 * pointers to callers. A texture enters through a single path that refuses a cached key, decodes,
 * names the texture and stamps its entry with a rising number, which the lookup from texture back
 * to key relies on. Removal destroys the texture before its entry goes, so a caller still holding
 * the pointer has an object that was already destroyed.
 */
#include "toolkit/core/ResourcesManager.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "engine/render/Texture2D.h"

namespace kpl::Stage {

std::shared_ptr<engine::Texture2D> ResourcesManager::CreateTexture2D(const std::string& strKey,
                                                                     std::span<const std::uint8_t> data) {
    try {
        // Checked before decoding, so a duplicate key costs no decode and does not advance the
        // order counter.
        if (m_textures2d.count(strKey))
            throw kpl::kplException(kpl::EError::Failed, "Texture2D with associated key " + strKey + " already exist");
        std::string error;
        auto texture = engine::Texture2D::Decode(data, &error);
        if (!texture)
            throw kpl::kplException(kpl::EError::Failed,
                                    "Texture2D with associated key " + strKey + " is no picture: " + error);
        texture->set_name(strKey);
        m_textures2d.emplace(strKey, Entry{texture, m_nextOrder++});
        return texture;
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
        return nullptr;
    }
}

std::shared_ptr<engine::Texture2D> ResourcesManager::GetTexture2D(const std::string& strKey) const {
    auto it = m_textures2d.find(strKey);
    return it == m_textures2d.end() ? nullptr : it->second.texture;
}

std::shared_ptr<engine::Texture2D> ResourcesManager::GetOrCreateTexture2D(const std::string& strKey,
                                                                          std::span<const std::uint8_t> data) {
    if (auto cached = GetTexture2D(strKey)) return cached;
    return CreateTexture2D(strKey, data);
}

std::string ResourcesManager::GetTexture2DKey(const std::shared_ptr<engine::Texture2D>& texture) const {
    if (!texture) return {};
    const std::string* key = nullptr;
    std::uint64_t order = 0;
    // An unordered map has no dependable iteration order, so the whole map is scanned for the
    // lowest number: entries numbered 5 and 2 holding the same texture give the key of 2,
    // whichever is met first.
    for (const auto& [k, entry] : m_textures2d) {
        if (entry.texture == texture && (!key || entry.order < order)) {
            key = &k;
            order = entry.order;
        }
    }
    return key ? *key : std::string();
}

void ResourcesManager::DestoryTexture2D(const std::string& strKey) {
    auto it = m_textures2d.find(strKey);
    if (it == m_textures2d.end()) return;
    if (it->second.texture) it->second.texture->Destroy();
    m_textures2d.erase(it);
}

void ResourcesManager::DestroyAllResources() {
    for (auto& [key, entry] : m_textures2d)
        if (entry.texture) entry.texture->Destroy();
    m_textures2d.clear();
}

} // namespace kpl::Stage
