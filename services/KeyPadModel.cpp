#include "services/KeyPadModel.h"

#include "scene/SceneGraphAll.h"
#include "services/IconModelScene.h"

KeyPadModel::KeyPadModel(IconModel icon) : m_icon(std::move(icon)) {}

void KeyPadModel::AddKey(IconModel::Texture icon, engine::Vector3 iconSize, engine::Vector3 iconOffset,
                         engine::Color32 iconColor, IconModel::Texture iconSelected, engine::Vector3 iconSelectedSize,
                         engine::Vector3 iconSelectedOffset, engine::Color32 iconSelectedColor, std::string text,
                         bool isSwitch, bool switchValue) {
    IconModel key;
    key.Init(std::move(icon), iconSize, iconOffset, iconColor, std::move(iconSelected), iconSelectedSize,
             iconSelectedOffset, iconSelectedColor, std::move(text), isSwitch, switchValue, -1, EEditMode::Normal);
    m_keys.push_back(std::move(key));
}

KeyPadModel KeyPadModel::FromNode(const kpl::Ruvo::SceneGraph::KeyPad& node,
                                  const kpl::Stage::ResourcesManager* resources) {
    KeyPadModel model(IconModelScene::NormalLookRecord(node, resources));
    for (const kpl::Ruvo::SceneGraph::Base* key : node.Keys) {
        const IconModel r = key ? IconModelScene::NodeRecord(*key, resources, "", -1) : IconModelScene::BlankRecord();
        model.AddKey(r.Icon(), r.IconTextureSize(), r.IconTextureOffset(), r.IconTextureColor(), r.IconSelected(),
                     r.IconSelectedTextureSize(), r.IconSelectedTextureOffset(), r.IconSelectedTextureColor(), r.text(),
                     r.isSwitch(), r.switchValue());
    }
    return model;
}
