#pragma once
// favoritesMVController: a Favorites node on the favourites row. The node's value is the
// favourites text, a JSON array of {"id": reference} objects without blanks
// (`[{"id":"7"},{"id":"12"}]`, "[]" when empty; references JSON-escaped); the node keeps
// the parsed list (favoriteList) and rebuilds it whenever the server's value arrives.
//
// Opening the row's pop-up fills it with one favourite entry per listed node, each holding
// a live row of the node's kind bound by its own child controller (the entry table,
// favoritesChildren); a kind without an entry form, or a failed block, gives no entry. A
// swipe-out delete option on each row takes its entry out at once, child controller
// first. Closing the pop-up saves the list as it was at opening less the entries deleted
// there: nodes that got no entry stay in the saved text, and so do the references this
// user's project does not hold (in their places). A save writes the text with the node's
// changed-only SetValue, which sends it; "Saved: " and the text are logged. Nothing is
// saved while the node's value has not arrived, when its text did not read in full, or
// when the list is unchanged. While
// the server has not answered a write the row is disabled and shows the feedback bar.
//
// The pop-up's record button starts the app-wide Favorites edit mode for this node (the
// scene controller's currentFavoriteNode, the home button blinking green); the other
// controllers then add the nodes tapped to favoriteList, and a tap on this row ends the
// mode and saves. The favourites rows of other nodes, and every row in the modes Timer,
// EditUI, ForceTimer and TimerCalendar, are in timer mode; EditUI opens the interface
// editor, whose remove takes the node out of the page.
//
// Destroy releases every handler (the row's, the node's, the entries'), destroys the
// child controllers and may run twice. Main thread only.
#include "controllers/containers/vnContainerChildren.h"
#include "controllers/features/vnDisplayMVController.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class kplIGui3dFavoriteEventSummaryProController;
class kplIGui3dTavFavoritesRowProController;

class favoritesMVController final : public vnDisplayMVController {
public:
    using Resources = kpl::Stage::ResourcesManager;
    using Icon = kpl::Ruvo::SceneGraph::Icon;

    favoritesMVController(kpl::Ruvo::SceneGraph::Favorites* favoritesNode, kpl::Ruvo::ITavClientController* tav,
                          kplIGui3dTavFavoritesRowProController* favoritesGfx, Resources* resources,
                          std::optional<Icon> tmpIcon, vnISceneController* sceneController);
    ~favoritesMVController() override;

    kpl::Ruvo::SceneGraph::Favorites* FavoritesNode() const;
    kplIGui3dTavFavoritesRowProController* FavoritesGfx() const { return m_row; }

    // The kinds an entry can hold and how each row is made.
    static const vnContainerChildren::Table& ChildTable();

    // The child controllers of the entries now in the pop-up, in creation order.
    const std::vector<std::unique_ptr<IBaseMVController>>& mvcList() const { return m_mvcList; }

    // The favourites text of what a save would write now (logged as "Saved: " + text).
    std::string SaveData();
    // Destroys the entries' child controllers and forgets the entries.
    void Clean();
    // One favourite entry for `node` (none for a kind without an entry form or a failed
    // block); its child controller goes to mvcList.
    kplIGui3dFavoriteEventSummaryProController* CreateGfxComponent(Node* node, Resources* resources);

    // The row's events.
    void onPopUpOpened();
    void onPopUpClosed();
    void onStartRecordingMode();
    void onEndRecordingMode();

private:
    // One entry in the pop-up: its widget, its child controller (owned by mvcList), its
    // place in the list at opening and its removal handler.
    struct Entry {
        kplIGui3dFavoriteEventSummaryProController* entry = nullptr;
        IBaseMVController* controller = nullptr;
        std::size_t listed = 0;
        kpl::ScopedConnection removal;
    };

    // Writes SaveData's text to the node; a failure is logged with `where` and writes
    // nothing.
    void save(const char* where);
    // The references a save keeps, in the pop-up's order (the node's list while it is
    // closed).
    std::vector<std::string> kept_references() const;
    void remove_entry(kplIGui3dFavoriteEventSummaryProController* entry);
    void apply_behaviour(const Node& sender) override;
    void set_feedback_bar(bool on) override;
    void after_value(EChanger changer) override;
    void after_edit_mode(EEditMode mode) override;
    void on_destroy() override;

    kplIGui3dTavFavoritesRowProController* m_row = nullptr;
    Resources* m_resources = nullptr;
    std::optional<Icon> m_tmpIcon;
    std::vector<std::unique_ptr<IBaseMVController>> m_mvcList;
    std::vector<std::unique_ptr<Entry>> m_entries;
    // While the pop-up is open: the references listed at opening, each with whether it is
    // still kept (false once the user deleted its entry).
    struct Listed {
        std::string reference;
        bool kept = true;
    };
    std::optional<std::vector<Listed>> m_opened;
    // Child controllers taken out while one of their own rows' events was being raised:
    // destroyed, freed at the next Clean.
    std::vector<std::unique_ptr<IBaseMVController>> m_retired;
    std::vector<kpl::ScopedConnection> m_rowConnections;
};
