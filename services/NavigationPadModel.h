#pragma once
// NavigationPadModel: the buttons of a remote control's navigation pad (four directions,
// OK, four function keys, six presets) and the pad's own icon, each an icon record or
// none. The records are the panel's to read and to update (a switch button's
// `switchValue`); the slots themselves are set only by Init.
#include "scene/SceneGraph.h"
#include "toolkit/core/IconModel.h"

#include <optional>

namespace kpl::Stage {
class ResourcesManager;
}

class NavigationPadModel {
public:
    using Record = std::optional<IconModel>;

    // Every record none.
    NavigationPadModel() = default;

    // Stores the sixteen records; the pad's own icon comes last.
    void Init(Record up, Record down, Record left, Record right, Record ok, Record F1, Record F2, Record F3, Record F4,
              Record Preset1, Record Preset2, Record Preset3, Record Preset4, Record Preset5, Record Preset6,
              Record icon);

    // Null: none.
    const IconModel* Up() const { return get(m_up); }
    IconModel* Up() { return get(m_up); }
    const IconModel* Down() const { return get(m_down); }
    IconModel* Down() { return get(m_down); }
    const IconModel* Left() const { return get(m_left); }
    IconModel* Left() { return get(m_left); }
    const IconModel* Right() const { return get(m_right); }
    IconModel* Right() { return get(m_right); }
    const IconModel* Ok() const { return get(m_Ok); }
    IconModel* Ok() { return get(m_Ok); }
    const IconModel* F1() const { return get(m_F1); }
    IconModel* F1() { return get(m_F1); }
    const IconModel* F2() const { return get(m_F2); }
    IconModel* F2() { return get(m_F2); }
    const IconModel* F3() const { return get(m_F3); }
    IconModel* F3() { return get(m_F3); }
    const IconModel* F4() const { return get(m_F4); }
    IconModel* F4() { return get(m_F4); }
    const IconModel* Icon() const { return get(m_icon); }
    IconModel* Icon() { return get(m_icon); }
    // Preset1 is the first preset (stored from Init's tenth argument) and so on.
    const IconModel* Preset1() const { return get(m_preset0); }
    IconModel* Preset1() { return get(m_preset0); }
    const IconModel* Preset2() const { return get(m_preset1); }
    IconModel* Preset2() { return get(m_preset1); }
    const IconModel* Preset3() const { return get(m_preset2); }
    IconModel* Preset3() { return get(m_preset2); }
    const IconModel* Preset4() const { return get(m_preset3); }
    IconModel* Preset4() { return get(m_preset3); }
    const IconModel* Preset5() const { return get(m_preset4); }
    IconModel* Preset5() { return get(m_preset4); }
    const IconModel* Preset6() const { return get(m_preset5); }
    IconModel* Preset6() { return get(m_preset5); }

    // The model of a navigation-pad node: the pad's own icon has only the normal look of
    // the node's first icon; each of the fifteen buttons whose node exists gets its
    // node's record (IconModelScene::NodeRecord, empty text, the pad's repeat time); a
    // button without a node is none.
    static NavigationPadModel FromNode(const kpl::Ruvo::SceneGraph::NavigationPad& node,
                                       const kpl::Stage::ResourcesManager* resources);

private:
    static const IconModel* get(const Record& r) { return r ? &*r : nullptr; }
    static IconModel* get(Record& r) { return r ? &*r : nullptr; }

    Record m_up, m_down, m_left, m_right, m_Ok;
    Record m_F1, m_F2, m_F3, m_F4;
    Record m_icon;
    Record m_preset0, m_preset1, m_preset2, m_preset3, m_preset4, m_preset5;
};
