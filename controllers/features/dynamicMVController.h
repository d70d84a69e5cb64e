#pragma once
// dynamicMVController: a Dynamic node on the dynamic list row. The server publishes the
// row's entries as the node's text value, a list document (ListDataDocument):
// - "stringlist": the entries are shown and the first selected;
// - "formlist": the entries are shown and entry "defaultIndex" selected (its text read
//   as a 32-bit integer, 0 when absent or unreadable; the row clamps it); a
//   "destinationComponentID" naming an Info node of the scene makes that node the
//   destination, one naming no Info node leaves none, and a missing or empty one keeps
//   the earlier destination without sending its changes any more.
// A selection (a pick, or the selection every rebuilt list makes) writes the entry's
// identifier into the destination, which sends it when it differs from the destination's
// text. The Dynamic node's own value is never changed by a pick. An empty value or
// another type empties the drop-down; a value that is no list document (not JSON, not an
// object, "type" or "data" missing) keeps the items shown but makes picks do nothing.
// Every entry shows the node's first icon (its colour bytes, its sheet's texture); a node
// without icon shows plain entries; without resources manager the drop-down stays empty.
//
// Timer-only edit mode; the edit-only options; hidden and disabled with the node, no
// blinking, no feedback bar.
//
// Main thread only.
#include "controllers/features/vnDisplayMVController.h"
#include "services/FormListDataModel.h"
#include "services/StringListDataModel.h"

#include <string>
#include <vector>

class kplIGui3dTavDynamicProController;
namespace kpl::Stage {
class ResourcesManager;
}

class dynamicMVController final : public vnDisplayMVController {
public:
    dynamicMVController(Node* dynamicNode, kpl::Ruvo::ITavClientController* tav,
                        kplIGui3dTavDynamicProController* dynamicGfx, kpl::Stage::ResourcesManager* resources,
                        vnISceneController* sceneController);
    ~dynamicMVController() override;

    kpl::Ruvo::SceneGraph::Dynamic* DynamicNode() const;
    kplIGui3dTavDynamicProController* DynamicGfx() const { return m_row; }
    kpl::Ruvo::SceneGraph::Info* destination() const { return m_destinationComponentID; }
    const std::vector<StringListDataModel>& stringList() const { return m_stringList; }
    const std::vector<FormListDataModel>& formList() const { return m_formList; }

    // Rebuilds the row's entries from a list document.
    void parseJson(const std::string& value);
    void onDestinationComponentIDValueChangeCallback(Node* sender, EChanger changer);

private:
    void on_selection();
    void add_items(const std::vector<std::pair<std::string, std::string>>& entries);
    void show_value() override;
    void set_timer_mode(bool on) override;
    void apply_behaviour(const Node& sender) override;
    void on_destroy() override;

    kplIGui3dTavDynamicProController* m_row = nullptr;
    kpl::Stage::ResourcesManager* m_resources = nullptr;
    kpl::Ruvo::SceneGraph::Info* m_destinationComponentID = nullptr;
    std::vector<StringListDataModel> m_stringList;
    std::vector<FormListDataModel> m_formList;
    kpl::ScopedConnection m_selectionConnection;
    kpl::ScopedConnection m_destinationConnection;
};
