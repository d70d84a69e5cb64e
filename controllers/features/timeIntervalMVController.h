#pragma once
// timeIntervalMVController: a TimeInterval node on the time-interval row. The row shows
// the interval the node's text holds (TimeIntervalModel's JSON) and opens its picker on a
// tap; the user's interval becomes the node's text as TimeIntervalModel writes it, which
// the node sends once when the text changed. A server text that is no whole interval
// leaves the row on the last interval it took (at construction: zeros, except the values
// read before the fault). While the node waits for the server's answer to the user's
// value, the row is disabled and shows the feedback bar; a node its own rules disable
// stays disabled.
//
// Timer-only edit mode (a tap in timer mode does nothing), no options; hidden and
// disabled with the node, no blinking.
//
// Main thread only.
#include "controllers/features/vnDisplayMVController.h"

class kplIGui3dTavRowTimeIntervalProController;

class timeIntervalMVController final : public vnDisplayMVController {
public:
    timeIntervalMVController(Node* timeIntervalNode, kpl::Ruvo::ITavClientController* tav,
                             kplIGui3dTavRowTimeIntervalProController* timeIntervalGfx,
                             vnISceneController* sceneController);
    ~timeIntervalMVController() override;

    kpl::Ruvo::SceneGraph::TimeInterval* TimeIntervalNode() const;
    kplIGui3dTavRowTimeIntervalProController* TimeIntervalGfx() const { return m_row; }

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

    kplIGui3dTavRowTimeIntervalProController* m_row = nullptr;
    kpl::ScopedConnection m_commitConnection;
};
