#pragma once
// The string list of the seat and the dynamic widget: a JSON object whose "type" is
// "stringlist" and whose "data" array alternates an id and a name (each element in its
// text form, so a number may stand for an id), and the menu both open from it.
//
// Read throws kpl::kplException (InvalidArgument) with "Root node not found" (no JSON
// object), "Type node not found", "Data node not found" or "Unknown type " + the type;
// a text that is no JSON at all throws "the list is no JSON text" (the reader has
// logged its description). A "data" that is no
// array reads as none (nothing opens, nothing is logged). An unpaired last element is
// left out and reported, so a menu is built from the complete pairs before it.
//
// kplRuvoStringListMenu builds the menu under the host's transform with its title, one
// toolkit button per entry (item "id|name", label the name, 1 x 0.25), its viewport, at
// the host's world x and y, 1 x 1 drawn at world scale 1 (a map drawn smaller leaves its
// texts readable), moved inside the screen, with a transparent modal
// region under it that closes it. A failure while it is built destroys what was made
// and passes on. Closing empties the entries, hides the menu, takes its viewport off and
// destroys it. Main thread only.
#include "engine/Handle.h"
#include "platform/Delegate.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class kplIGui3dBaseController;
class kplIGui3dItem;
class kplIGui3dMenuProController;
namespace engine {
class SceneObject;
}

struct kplRuvoStringListData {
    std::string id;
    std::string name;
};

struct kplRuvoStringListDocument {
    std::vector<kplRuvoStringListData> entries;
    bool unpaired = false; // "data" had an odd count: its last element was left out
};

class kplRuvoStringList {
public:
    static std::optional<kplRuvoStringListDocument> Read(const std::string& text);
};

class kplRuvoStringListMenu {
public:
    using Picked = std::function<void(const kplRuvoStringListData& entry)>;
    using LostFocus = std::function<void()>;

    kplRuvoStringListMenu() = default;
    kplRuvoStringListMenu(const kplRuvoStringListMenu&) = delete;
    kplRuvoStringListMenu& operator=(const kplRuvoStringListMenu&) = delete;
    ~kplRuvoStringListMenu();

    // Builds and shows the menu (an open one is closed first). `picked` is raised with a
    // chosen entry after the menu closed; `lostFocus` when the modal region was tapped
    // (the owner then closes the menu).
    void Open(kplIGui3dItem& host, const std::string& title, const std::vector<kplRuvoStringListData>& entries,
              Picked picked, LostFocus lostFocus);
    // Closes an open menu (nothing without one); with `hideRegion` the modal region too.
    void Close(bool hideRegion = false);

    bool isOpen() const { return menu() != nullptr; }
    kplIGui3dMenuProController* menu() const;
    const std::map<kplIGui3dBaseController*, kplRuvoStringListData>& entries() const { return m_entries; }

private:
    void on_selection(kplIGui3dBaseController* selected);

    kplIGui3dMenuProController* m_menu = nullptr;
    engine::Handle<engine::SceneObject> m_object;
    std::map<kplIGui3dBaseController*, kplRuvoStringListData> m_entries;
    Picked m_picked;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
