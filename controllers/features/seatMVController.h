#pragma once
// seatMVController: a Seat node on the seat row. The server publishes the seat list as the
// text value of the node's dynamic sub-node, a list document (ListDataDocument) of type
// "stringlist" whose "data" pairs are seat identifiers and names; the row offers them,
// each with the node's first icon (its colour bytes, its sheet's texture), and shows that
// icon while nothing is selected. A pick writes the entry's identifier into the seat-ID
// node, then its name into the seat-name node; each sends only a text that differs from
// the node's own. An empty or malformed seat list leaves the row as it was; a list of
// another type empties the drop-down. The server changing the seat-ID or seat-name node
// does not move the selection. Without resources manager the drop-down stays empty.
//
// A Seat node without any icon cannot be shown: the constructor throws before it follows
// anything (the scene controller shows its error row).
//
// Timer-only edit mode; the edit-only options; hidden and disabled with the node, no
// blinking, no feedback bar.
//
// Main thread only.
#include "controllers/features/vnDisplayMVController.h"
#include "services/StringListDataModel.h"

#include <string>
#include <vector>

class kplIGui3dTavSeatProController;
namespace kpl::Stage {
class ResourcesManager;
}

class seatMVController final : public vnDisplayMVController {
public:
    seatMVController(Node* seatNode, kpl::Ruvo::ITavClientController* tav, kplIGui3dTavSeatProController* seatGfx,
                     kpl::Stage::ResourcesManager* resources, vnISceneController* sceneController);
    ~seatMVController() override;

    kpl::Ruvo::SceneGraph::Seat* SeatNode() const;
    kplIGui3dTavSeatProController* SeatGfx() const { return m_row; }
    const std::vector<StringListDataModel>& stringList() const { return m_stringList; }

    // Rebuilds the entries from a seat list.
    void parseJson(const std::string& value);
    // Gives the row the node's first icon.
    void SetIcon();

private:
    void on_selection();
    void on_sub_node_value(Node* sender, EChanger changer);
    void set_timer_mode(bool on) override;
    void apply_behaviour(const Node& sender) override;
    void on_destroy() override;

    kplIGui3dTavSeatProController* m_row = nullptr;
    kpl::Stage::ResourcesManager* m_resources = nullptr;
    std::vector<StringListDataModel> m_stringList;
    kpl::ScopedConnection m_selectionConnection;
    kpl::ScopedConnection m_dynamicConnection;
    kpl::ScopedConnection m_seatIDConnection;
    kpl::ScopedConnection m_seatNameConnection;
};
