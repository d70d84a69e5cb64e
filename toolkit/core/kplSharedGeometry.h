#pragma once
// kplSharedGeometry<Key>: one geometry for every mesh of the same shape (the rows of a
// long list have the same fill, buttons and separator), built on the first ask for its
// key. The surfaces that draw a geometry hold it; the table forgets it once none does.
// Nobody writes a shared geometry: a surface that must change its own takes a copy (see
// kplGui3dMeshSurface::ShareGeometry).
#include "engine/render/Mesh.h"

#include <map>
#include <memory>
#include <utility>

template <class Key>
class kplSharedGeometry {
public:
    // The geometry of `key`; `build(mesh)` writes a new one when none is held.
    template <class Build>
    std::shared_ptr<engine::Mesh> Get(const Key& key, Build&& build) {
        auto& slot = m_meshes[key];
        if (auto mesh = slot.lock()) return mesh;
        auto mesh = engine::Mesh::Create();
        std::forward<Build>(build)(mesh);
        slot = mesh;
        if (m_meshes.size() >= 2 * m_kept + 64) forget_unused();
        return mesh;
    }

private:
    void forget_unused() {
        std::erase_if(m_meshes, [](const auto& entry) { return entry.second.expired(); });
        m_kept = m_meshes.size();
    }

    std::map<Key, std::weak_ptr<engine::Mesh>> m_meshes;
    std::size_t m_kept = 0;
};
