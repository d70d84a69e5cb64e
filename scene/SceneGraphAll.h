#pragma once
// Everything of kpl::Ruvo::SceneGraph: the graph, the node base, the scene root and
// the node kinds.
#include "scene/SceneGraph.h"
#include "scene/SceneGraphBase.h"
#include "scene/SceneGraphKinds.h"
#include "scene/SceneGraphScene.h"

namespace kpl::Ruvo {

// A node of kind T for the scene, reset by its Init and owned by the scene.
template <class T>
T* SceneGraph::make_node() {
    auto node = std::make_unique<T>(m_scene);
    node->Init();
    return m_scene->Adopt(std::move(node));
}

} // namespace kpl::Ruvo
