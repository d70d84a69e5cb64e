#pragma once
// ListViewModel: the entries of a list view: one icon record per entry and, at the same
// index, the scene node behind it (not owned), with the list's own icon, whose text is
// the list node's name.
#include "engine/Color32.h"
#include "engine/Vector3.h"
#include "scene/SceneGraph.h"
#include "services/BaseModel.h"
#include "toolkit/core/IconModel.h"

#include <string>
#include <vector>

namespace kpl::Stage {
class ResourcesManager;
}

class ListViewModel : public BaseModel {
public:
    explicit ListViewModel(IconModel icon);

    const std::vector<IconModel>& Components() const { return m_components; }
    std::vector<IconModel>& Components() { return m_components; }
    void set_Components(std::vector<IconModel> v) { m_components = std::move(v); }
    const std::vector<kpl::Ruvo::SceneGraph::Base*>& componentsSceneGraph() const { return m_componentsSceneGraph; }
    void set_componentsSceneGraph(std::vector<kpl::Ruvo::SceneGraph::Base*> v) {
        m_componentsSceneGraph = std::move(v);
    }
    const IconModel& Icon() const { return m_icon; }

    void AddComponentSceneGraph(kpl::Ruvo::SceneGraph::Base* node);
    // Appends an entry's record with these looks, text and switch state, repeat time -1
    // and edit mode Normal.
    void AddComponent(IconModel::Texture icon, engine::Vector3 iconSize, engine::Vector3 iconOffset,
                      engine::Color32 iconColor, IconModel::Texture iconSelected, engine::Vector3 iconSelectedSize,
                      engine::Vector3 iconSelectedOffset, engine::Color32 iconSelectedColor, std::string text,
                      bool isSwitch, bool switchValue);

    // The model of a list-view node: its own icon is the normal look of the node's first
    // icon with the node's name as text; then, for each entry of the node's component
    // list (the filtered one while a filter is set) except empty ones and nodes of kind
    // Unknown, the node and its record (IconModelScene::NodeRecord with the entry's name),
    // so both lists stay the same length.
    static ListViewModel FromNode(const kpl::Ruvo::SceneGraph::ListView& node,
                                  const kpl::Stage::ResourcesManager* resources);

private:
    std::vector<IconModel> m_components;
    std::vector<kpl::Ruvo::SceneGraph::Base*> m_componentsSceneGraph;
    IconModel m_icon;
};
