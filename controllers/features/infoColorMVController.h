#pragma once
// infoColorMVController: an InfoColor node on the info colour row: state 0 shows the
// row's icon in its plain look, state 1 in its selected look, each in its state colour
// (infoTextMVController::StateColor); any other state leaves the row as it was. The row
// draws without background when the node disables its circle, marks the edit modes,
// offers the favourite (always with the confirm-action bar) and the interface editor,
// shows the feedback bar while the node waits, and hides, disables and blinks with it.
//
// Main thread only.
#include "controllers/features/vnInfoRowMVController.h"
#include "widgets/rows/kplIGui3dTavRowInfoColorProController.h"

class infoColorMVController final : public vnInfoRowMVController<kplIGui3dTavRowInfoColorProController> {
public:
    infoColorMVController(Node* infoColorNode, kpl::Ruvo::ITavClientController* tav,
                          kplIGui3dTavRowInfoColorProController* infoColorGfx, vnISceneController* sceneController,
                          bool isInMapTemplate);
    ~infoColorMVController() override;

    kplIGui3dTavRowInfoColorProController* InfoColorGfx() const { return m_row; }

private:
    void show_value() override;
    bool is_kind(const Node& node) const override;
};
