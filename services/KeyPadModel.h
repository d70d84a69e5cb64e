#pragma once
// KeyPadModel: the keys of a remote control's key pad, in order, and the pad's own icon.
// The records are the panel's to read and to update (a switch key's `switchValue`).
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

class KeyPadModel : public BaseModel {
public:
    explicit KeyPadModel(IconModel icon);

    const std::vector<IconModel>& Keys() const { return m_keys; }
    std::vector<IconModel>& Keys() { return m_keys; }
    void set_Keys(std::vector<IconModel> v) { m_keys = std::move(v); }
    const IconModel& Icon() const { return m_icon; }

    // Appends a key with these looks, text and switch state, repeat time -1 and edit mode
    // Normal.
    void AddKey(IconModel::Texture icon, engine::Vector3 iconSize, engine::Vector3 iconOffset,
                engine::Color32 iconColor, IconModel::Texture iconSelected, engine::Vector3 iconSelectedSize,
                engine::Vector3 iconSelectedOffset, engine::Color32 iconSelectedColor, std::string text, bool isSwitch,
                bool switchValue);

    // The model of a key-pad node: the pad's icon is the normal look of the node's first
    // icon; one key per entry of the node's key list, in order, each with the looks and
    // switch state of its node (IconModelScene::NodeRecord, empty text); an empty entry
    // gives a blank key, so a key's index is its index in the node's list.
    static KeyPadModel FromNode(const kpl::Ruvo::SceneGraph::KeyPad& node,
                                const kpl::Stage::ResourcesManager* resources);

private:
    std::vector<IconModel> m_keys;
    IconModel m_icon;
};
