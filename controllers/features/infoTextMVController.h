#pragma once
// infoTextMVController: an InfoText node on the info colour text row: state 1 shows
// `text1`, state 0 `text0`, each in its state colour (StateColor); any other state leaves
// text and colour as they were. The row marks the edit modes, offers the favourite and
// the interface editor (in Favorites a row shown as an icon tile gets no confirm-action
// bar), shows the feedback bar while the node waits for the server, and hides, disables
// and blinks with the node. On a map template the template sets the row's text scale.
//
// Main thread only.
#include "controllers/features/vnInfoRowMVController.h"
#include "widgets/rows/kplIGui3dTavRowInfoColorTextProController.h"

#include "engine/Color.h"

#include <cstdint>

class infoTextMVController final : public vnInfoRowMVController<kplIGui3dTavRowInfoColorTextProController> {
public:
    infoTextMVController(Node* infoTextNode, kpl::Ruvo::ITavClientController* tav,
                         kplIGui3dTavRowInfoColorTextProController* infoTextGfx, vnISceneController* sceneController,
                         bool isInMapTemplate);
    ~infoTextMVController() override;

    kplIGui3dTavRowInfoColorTextProController* InfoTextGfx() const { return m_row; }

    // The colour of state `state` (0 or 1) of a two-state node: the colour of the node's
    // icon `state` when that icon enables colours; otherwise `color0` or `color1` (also
    // when the node has no icon for the state).
    static engine::Color StateColor(const Node& node, const kpl::Ruvo::SceneGraph::ColorByte& color0,
                                    const kpl::Ruvo::SceneGraph::ColorByte& color1, int state);

private:
    void show_value() override;
    bool is_kind(const Node& node) const override;
    bool confirm_on_favourite() const override;
};
