#pragma once
// infoColorMVController: an InfoColor node on the info colour row: state 0 shows the
// row's icon in its plain look, state 1 in its selected look, each in its state colour
// (infoTextMVController::StateColor); any other state leaves the row as it was. The row
// draws without background when the node disables its circle, marks the edit modes,
// offers the favourite (always with the confirm-action bar) and the interface editor,
// shows the feedback bar while the node waits, and hides, disables and blinks with it.
//
// Main thread only.
#include "controllers/features/vnDisplayMVController.h"

class kplIGui3dTavRowInfoColorProController;

class infoColorMVController final : public vnDisplayMVController {
public:
    infoColorMVController(Node* infoColorNode, kpl::Ruvo::ITavClientController* tav,
                          kplIGui3dTavRowInfoColorProController* infoColorGfx, vnISceneController* sceneController,
                          bool isInMapTemplate);
    ~infoColorMVController() override;

    kplIGui3dTavRowInfoColorProController* InfoColorGfx() const { return m_row; }

private:
    void set_timer_mode(bool on) override;
    void set_confirm_bar(bool on) override;
    void set_feedback_bar(bool on) override;
    void apply_behaviour(const Node& sender) override;
    void show_value() override;
    bool is_kind(const Node& node) const override;
    void on_destroy() override { m_row = nullptr; }

    kplIGui3dTavRowInfoColorProController* m_row = nullptr;
};
