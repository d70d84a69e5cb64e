#include "services/NavigationPadModel.h"

#include "scene/SceneGraphAll.h"
#include "services/IconModelScene.h"

using SG = kpl::Ruvo::SceneGraph;

void NavigationPadModel::Init(Record up, Record down, Record left, Record right, Record ok, Record F1, Record F2,
                              Record F3, Record F4, Record Preset1, Record Preset2, Record Preset3, Record Preset4,
                              Record Preset5, Record Preset6, Record icon) {
    m_up = std::move(up);
    m_down = std::move(down);
    m_left = std::move(left);
    m_right = std::move(right);
    m_Ok = std::move(ok);
    m_F1 = std::move(F1);
    m_F2 = std::move(F2);
    m_F3 = std::move(F3);
    m_F4 = std::move(F4);
    m_preset0 = std::move(Preset1);
    m_preset1 = std::move(Preset2);
    m_preset2 = std::move(Preset3);
    m_preset3 = std::move(Preset4);
    m_preset4 = std::move(Preset5);
    m_preset5 = std::move(Preset6);
    m_icon = std::move(icon);
}

NavigationPadModel NavigationPadModel::FromNode(const SG::NavigationPad& node,
                                                const kpl::Stage::ResourcesManager* resources) {
    const float repeat = node.repeatTime;
    const auto button = [&](const SG::Base* key) -> Record {
        if (!key) return std::nullopt;
        return IconModelScene::NodeRecord(*key, resources, "", repeat);
    };
    NavigationPadModel model;
    model.Init(button(node.Up), button(node.Down), button(node.Left), button(node.Right), button(node.Ok),
               button(node.F1), button(node.F2), button(node.F3), button(node.F4), button(node.Preset1),
               button(node.Preset2), button(node.Preset3), button(node.Preset4), button(node.Preset5),
               button(node.Preset6), IconModelScene::NormalLookRecord(node, resources));
    return model;
}
