#include "services/ListViewModel.h"

#include "scene/SceneGraphAll.h"
#include "services/IconModelScene.h"

using SG = kpl::Ruvo::SceneGraph;

ListViewModel::ListViewModel(IconModel icon) : m_icon(std::move(icon)) {}

void ListViewModel::AddComponentSceneGraph(SG::Base* node) { m_componentsSceneGraph.push_back(node); }

void ListViewModel::AddComponent(IconModel::Texture icon, engine::Vector3 iconSize, engine::Vector3 iconOffset,
                                 engine::Color32 iconColor, IconModel::Texture iconSelected,
                                 engine::Vector3 iconSelectedSize, engine::Vector3 iconSelectedOffset,
                                 engine::Color32 iconSelectedColor, std::string text, bool isSwitch, bool switchValue) {
    IconModel record;
    record.Init(std::move(icon), iconSize, iconOffset, iconColor, std::move(iconSelected), iconSelectedSize,
                iconSelectedOffset, iconSelectedColor, std::move(text), isSwitch, switchValue, -1, EEditMode::Normal);
    m_components.push_back(std::move(record));
}

ListViewModel ListViewModel::FromNode(const SG::ListView& node, const kpl::Stage::ResourcesManager* resources) {
    IconModel own = IconModelScene::NormalLookRecord(node, resources);
    own.set_text(node.name);
    ListViewModel model(std::move(own));
    for (SG::Base* entry : node.components()) {
        if (!entry || entry->eType() == SG::EType::Unknown) continue;
        const IconModel r = IconModelScene::NodeRecord(*entry, resources, entry->name, -1);
        model.AddComponentSceneGraph(entry);
        model.AddComponent(r.Icon(), r.IconTextureSize(), r.IconTextureOffset(), r.IconTextureColor(), r.IconSelected(),
                           r.IconSelectedTextureSize(), r.IconSelectedTextureOffset(), r.IconSelectedTextureColor(),
                           r.text(), r.isSwitch(), r.switchValue());
    }
    return model;
}
