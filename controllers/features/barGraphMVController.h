#pragma once
// barGraphMVController: a BarGraph node on the bar-graph row. The row takes the node's
// range, value, look (mode 2, 3, 4: SquareIncrease, SquareDecrease, Circle; anything
// else Square), direction (vertical only for direction 1 in a map-style scene), bar count
// and its four colours (a colour the node does not carry takes its default: blue, green,
// yellow, red) once, at construction; later server values relight the bars and update the
// value text only. The text is the value through the formats of the node's data node, or
// the float with 7 significant digits. Timer-only edit mode, edit-only options; hidden
// and disabled with the node, no blinking and no feedback bar. In a map-style scene the
// row is an icon tile without background.
//
// Main thread only.
#include "controllers/features/vnDisplayMVController.h"

#include "engine/Color32.h"
#include "toolkit/charts/kplIGui3dMeshBarGraph.h"

#include <array>
#include <string>

class kplIGui3dTavRowBarGraphProController;

class barGraphMVController final : public vnDisplayMVController {
public:
    barGraphMVController(Node* barGraphNode, kpl::Ruvo::ITavClientController* tav,
                         kplIGui3dTavRowBarGraphProController* barGraphGfx, vnISceneController* sceneController);
    ~barGraphMVController() override;

    kpl::Ruvo::SceneGraph::BarGraph* SwitchNode() const;
    kplIGui3dTavRowBarGraphProController* SwitchGfx() const { return m_row; }

    // What the row draws for a node.
    static EBarGraphVisual Look(int mode);
    static EBarGraphOrientation Orientation(const kpl::Ruvo::SceneGraph::BarGraph& node);
    static std::array<engine::Color32, 4> Colours(const kpl::Ruvo::SceneGraph::BarGraph& node);
    static std::string ValueText(const kpl::Ruvo::SceneGraph::BarGraph& node);

private:
    void set_timer_mode(bool on) override;
    void apply_behaviour(const Node& sender) override;
    void show_value() override;
    bool is_kind(const Node& node) const override;
    void on_destroy() override { m_row = nullptr; }

    kplIGui3dTavRowBarGraphProController* m_row = nullptr;
};
