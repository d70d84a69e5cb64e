#pragma once
// comboMVController: binds a choice-list node to its drop-down row in both directions.
// The row offers one item per enabled description (with the description's icon picture
// and colour; text and arrow by the scene's style and the node's view mode), and
// dropDownItemsIndexes maps each item to its description index, the node's value. A
// pick sends the item's description index once when it differs from the node's value;
// a server value selects the item of that description, or nothing (-1) when no offered
// item has it (a disabled description, a number past the list), and never sends.
//
// The edit modes are those of vnActuatorEditOptions (none for a read-only node); the
// row copy inside its editors offers every description, so there the item index is the
// value. Week-timer events and forced-timer entries carry the description index as
// decimal text; a new event carries "0". A stored text that is no decimal byte shows the
// row's current value.
#include "controllers/actuators/IBaseMVController.h"
#include "controllers/actuators/vnActuatorEditOptions.h"
#include "controllers/actuators/vnRowOutOfView.h"
#include "platform/Delegate.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class kplIGui3dTavRowDropDownProController;
class vnISceneController;

namespace kpl::Ruvo {
class ITavClientController;
}
namespace kpl::Stage {
class ResourcesManager;
}

class comboMVController final : public IBaseMVController, private vnActuatorEditOptions::IHost {
public:
    // (item index, description index), in item order.
    using ItemIndexes = std::vector<std::pair<std::int32_t, std::int32_t>>;

    // Without node or row the controller stays unbound: it follows the edit mode only.
    // `isInListView`: the row sits in a pop-up list of a form or list view.
    comboMVController(kpl::Ruvo::SceneGraph::Combo* comboNode, kpl::Ruvo::ITavClientController* tav,
                      kplIGui3dTavRowDropDownProController* comboGfx, kpl::Stage::ResourcesManager* resources,
                      vnISceneController* sceneController, bool isInListView = false);
    ~comboMVController() override;
    comboMVController(const comboMVController&) = delete;
    comboMVController& operator=(const comboMVController&) = delete;

    void Destroy() override;
    void UpdatePresentation() override;
    std::string referenceID() const override;
    kplIGui3dBaseController* baseGfx() const override;
    kpl::Ruvo::SceneGraph::Base* nodeBase() const override;

    kpl::Ruvo::SceneGraph::Combo* ComboNode() const { return m_comboNode; }
    kpl::Ruvo::ITavClientController* Tav() const { return m_tav; }
    kplIGui3dTavRowDropDownProController* ComboGfx() const { return m_comboGfx; }
    bool isValid() const { return m_comboNode && m_tav && m_comboGfx; }
    const ItemIndexes& dropDownItemsIndexes() const { return m_dropDownItemsIndexes; }
    // An icon-style copy of the row offering every description, the node's value
    // selected, without controller or events; its holder destroys it.
    kplIGui3dTavRowDropDownProController* CloneComponent() const;

    vnActuatorEditOptions& options() { return m_options; }

    // The items offered for these descriptions: one per description that is enabled (a
    // description without a flag counts as enabled) and has an icon entry, in order.
    static ItemIndexes OfferedItems(const std::vector<std::string>& descriptions, const std::vector<bool>& enabled,
                                    std::size_t iconCount);
    // The item of description `value`: the first item that has it, -1 for none.
    static std::int32_t ItemOf(const ItemIndexes& indexes, std::int32_t value);
    // The description index of `item`, none for an item not in the list.
    static std::optional<std::int32_t> ValueOf(const ItemIndexes& indexes, std::int32_t item);

private:
    void onValueChangeCallback(kpl::Ruvo::SceneGraph::Base* sender, kpl::Ruvo::SceneGraph::EChanger changer);
    void onGuiBehaviourChangeCallback(kpl::Ruvo::SceneGraph::Base* sender);
    // What a server value and the node's rules show on the row (held while it is out of view).
    void show_answer();
    void show_rules();
    void on_selection(kplIGui3dTavRowDropDownProController* row);
    void on_build_options();
    void build_items();
    void show_node_value();
    // Adds the item of description `index` to `row` (every description's look, the
    // text and arrow by the style); false when the description has no icon entry.
    bool add_item(kplIGui3dTavRowDropDownProController& row, std::size_t index, bool forCopy) const;
    // A copy selecting `text`'s value (the row's own for a text that is no decimal byte),
    // or the node's value without a text.
    kplIGui3dTavRowDropDownProController* copy_showing(const std::string* text, const char* where) const;
    bool is_map_style() const;

    // vnActuatorEditOptions::IHost
    kplGui3dTavRowProController* baseRow() const override;
    kplIGui3dBaseController* rowGfx() const override;
    void set_rowTimerMode(bool on) override;
    void FillEventLine(kplIGui3dTavEventSummaryProController& line, const std::string& value) override;
    std::optional<std::string> EventValueText(const kplIGui3dTavEventSummaryProController& line) override;
    void FillForceTimerRow(kplIGui3dTavRowForceTimerProController& row, const std::string* entryValue) override;

    kpl::Ruvo::SceneGraph::Combo* m_comboNode = nullptr;
    kpl::Ruvo::ITavClientController* m_tav = nullptr;
    kplIGui3dTavRowDropDownProController* m_comboGfx = nullptr;
    kpl::Stage::ResourcesManager* m_resources = nullptr;
    bool m_isInListView = false;
    vnActuatorEditOptions m_options;
    vnRowOutOfView m_outOfView;
    ItemIndexes m_dropDownItemsIndexes;
    // Set while the controller moves the selection itself: that selection event sends nothing.
    bool m_showingValue = false;

    kpl::ScopedConnection m_guiConnection;
    kpl::ScopedConnection m_valueConnection;
    kpl::ScopedConnection m_rowSelectionConnection;
    kpl::ScopedConnection m_rowComponentConnection;
};
