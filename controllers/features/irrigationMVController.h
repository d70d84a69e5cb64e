#pragma once
// irrigationMVController: an Irrigation node on the irrigation row. The node's value is
// its programs, the text of GardenModel::ToJSON; its zonesList holds the zones' valves
// (Switch nodes, 0/1), its timingType the unit of the durations (Minutes: "hh:mm", Seconds:
// "mm:ss" for a program without duration).
//
// The row's panel is filled with one garden row per program when it opens; the add button
// appends a new program (zone 0, every day, enabled, no duration). Closing the panel writes
// the garden rows' programs back ("save garden data: " and the text logged), and the row
// stays disabled with the feedback bar on until the server answers. Nothing is written
// when the programs the panel shows are unchanged, when the node's value had not arrived
// as the panel opened, or when a program of it did not read (the write replaces them all). A save that finds the node
// still waiting for an earlier answer is held (one log line) and written once that answer arrives: one write, the
// newest text.
//
// A garden row's zone is a position in its zone table (the zones by reference, a repeated
// reference kept once); it stands for the first switch of zonesList with that reference.
// The manual button shows that switch's state, follows it when the server sets any zone,
// and a toggle sets the switch, which sends it at once. A position outside the table gives
// the button off and a toggle changes nothing.
//
// Timer-only edit mode, the edit-only options; hidden with the node, disabled with it or
// while it waits. Main thread only.
#include "controllers/features/vnDisplayMVController.h"
#include "services/GardenModel.h"
#include "widgets/events/kplIGui3dRowGardenProController.h"

#include <optional>
#include <string>
#include <vector>

class kplIGui3dTavIrrigationRowProController;

class irrigationMVController final : public vnDisplayMVController {
public:
    irrigationMVController(Node* infoNode, kpl::Ruvo::ITavClientController* tav,
                           kplIGui3dTavIrrigationRowProController* irrigationGfx, vnISceneController* sceneController);
    ~irrigationMVController() override;

    kpl::Ruvo::SceneGraph::Irrigation* IrrigationNode() const;
    kplIGui3dTavIrrigationRowProController* IrrigationGfx() const { return m_row; }
    // The text of a save held while the node waits; none when nothing is held.
    const std::optional<std::string>& heldSave() const { return m_heldSave; }

    void onZoneValueChangeCallback(Node* sender, EChanger changer);
    // One garden row for a program (none when the factory gives none).
    kplIGui3dRowGardenProController* createRowGarden(const GardenModel& model);

    // The zone table: reference -> name from zonesList in list order, a reference kept once.
    static kplGui3dRowGardenZones ZoneTable(const kpl::Ruvo::SceneGraph::Irrigation& node);
    // The switch a zone-table position stands for: the first of zonesList with the
    // position's reference; none outside the table.
    static kpl::Ruvo::SceneGraph::Switch* ZoneSwitch(const kpl::Ruvo::SceneGraph::Irrigation& node, int position);

private:
    void on_fill();
    void on_save();
    void on_add();
    void on_zone_change(kplIGui3dRowGardenProController* garden);
    void on_manual_change(kplIGui3dRowGardenProController* garden);
    void write(const std::string& text);
    void set_timer_mode(bool on) override;
    void set_feedback_bar(bool on) override;
    void apply_behaviour(const Node& sender) override;
    void after_value(EChanger changer) override;
    void on_destroy() override;

    kplIGui3dTavIrrigationRowProController* m_row = nullptr;
    std::optional<std::string> m_heldSave;
    // The programs text the open panel showed when it was filled (none when the node's
    // value had not arrived, or did not read in full): what a close compares with.
    std::optional<std::string> m_shownText;
    std::vector<kpl::ScopedConnection> m_zoneConnections;
    std::vector<kpl::ScopedConnection> m_rowConnections;
};
