#pragma once
// datePickerMVController: a DatePicker node on the date-picker row. The row shows the
// node's date-time (the date alone when the node is date-only) and opens its picker on a
// tap; the user's pick becomes the node's value, which the node sends once when it
// changed ("dd/MM/yyyy", or "dd/MM/yyyy HH:mm:ss", invariant culture). While the node
// waits for the server's answer to it, the row is disabled and shows the feedback bar; a
// node its own rules disable stays disabled. A server text in another form leaves the
// node's date-time, which the row shows again.
//
// Timer-only edit mode (a tap in timer mode does nothing), no options; hidden and
// disabled with the node, no blinking.
//
// Main thread only.
#include "controllers/features/vnDisplayMVController.h"

class kplIGui3dTavRowDatePickerProController;

class datePickerMVController final : public vnDisplayMVController {
public:
    datePickerMVController(Node* datePickerNode, kpl::Ruvo::ITavClientController* tav,
                           kplIGui3dTavRowDatePickerProController* datePickerGfx, vnISceneController* sceneController);
    ~datePickerMVController() override;

    kpl::Ruvo::SceneGraph::DatePicker* PulseNode() const;
    kplIGui3dTavRowDatePickerProController* PulseGfx() const { return m_row; }

private:
    void on_commit();
    void show_value() override;
    // Disabled exactly while the node waits, unless its rules disable it.
    void after_value(EChanger changer) override;
    bool is_kind(const Node& node) const override;
    void set_timer_mode(bool on) override;
    void set_feedback_bar(bool on) override;
    void apply_behaviour(const Node& sender) override;
    void on_destroy() override;

    kplIGui3dTavRowDatePickerProController* m_row = nullptr;
    kpl::ScopedConnection m_commitConnection;
};
