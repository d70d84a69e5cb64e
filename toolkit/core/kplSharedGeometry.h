#pragma once
// kplSharedGeometry<Key>: one geometry for every mesh of the same shape (the rows of a
// long list have the same fill, buttons and separator), built on the first ask for its
// key. The surfaces that draw a geometry hold it; the table forgets it, and gives back
// what it took for it, as soon as none does. Nobody writes a shared geometry: a surface
// that must change its own takes a copy (see kplGui3dMeshSurface::ShareGeometry).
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
        auto& slot = m_state->meshes[key];
        if (auto mesh = slot.lock()) return mesh;
        auto mesh = engine::Mesh::Create();
        std::forward<Build>(build)(mesh);
        // The holders share one count; when the last lets go, the mesh goes and its entry
        // with it (a table gone first, at the end of the process, is left alone).
        std::shared_ptr<engine::Mesh> held(mesh.get(),
                                           [state = std::weak_ptr<State>(m_state), key, mesh](engine::Mesh*) mutable {
                                               mesh.reset();
                                               if (const std::shared_ptr<State> s = state.lock()) {
                                                   const auto it = s->meshes.find(key);
                                                   if (it != s->meshes.end() && it->second.expired())
                                                       s->meshes.erase(it);
                                               }
                                           });
        slot = held;
        return held;
    }

    // Shapes whose geometry something holds.
    std::size_t size() const { return m_state->meshes.size(); }

private:
    struct State {
        std::map<Key, std::weak_ptr<engine::Mesh>> meshes;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};
