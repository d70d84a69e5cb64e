#pragma once
// eventListViewMVController: an EventList node on the event-list view row. A tap on the
// row's list button writes the request text {"update":true} into the node (sent on every
// tap, the feedback bar on until the server answers) and opens a pop-up over the app area
// titled with the node's name and showing its first icon. The server answers by setting
// the node's value to the event document:
//   { "icons": [Base64 PNG or JPEG, ...],
//     "rows": [{ "timestamp", "user", "description", "iconID", optional "blink" }, ...] }
// While the pop-up is open every value rebuilds its list: one event-log row per event
// that has the four required keys, named "row_" and its position in "rows" (gaps
// included), banded tavBackgroundColorA, B, A, ... from the first one shown, each value
// shown in its text form. "iconID" (a number or digits) picks an entry of "icons"; an index
// that is no 32-bit integer, lies outside "icons" or names an entry that is no picture gives
// the blank icon. "blink" true or false (any letter case) sets the blink, another value
// leaves the row as made, no key stops it. A row is as high as its wrapped description plus
// one and a half row heights. Anything that is no such document leaves the list empty, and
// an empty list shows "No events" in the pop-up's text.
//
// Timer-only edit mode (a tap in an edit mode opens nothing and sends nothing), the
// edit-only options; hidden and disabled with the node. Destroy and a scene reload close an
// open pop-up. Main thread only.
#include "controllers/features/vnDisplayMVController.h"
#include "toolkit/core/kplControllerRef.h"

#include <string>

class kplIGui3dTavEventListViewProController;
class kplIGui3dTavPopUpProController;
namespace kpl::Stage {
class ResourcesManager;
}

class eventListViewMVController final : public vnDisplayMVController {
public:
    // What a tap writes into the node.
    static constexpr const char* kRequest = "{\"update\":true}";
    // What the pop-up shows while its list has no row.
    static constexpr const char* kNoEvents = "No events";

    eventListViewMVController(Node* eventListNode, kpl::Ruvo::ITavClientController* tav,
                              kplIGui3dTavEventListViewProController* eventListViewGfx,
                              const kpl::Stage::ResourcesManager* resources, vnISceneController* sceneController);
    ~eventListViewMVController() override;

    kpl::Ruvo::SceneGraph::EventList* EventListNode() const;
    kplIGui3dTavEventListViewProController* EventListGfx() const { return m_row; }
    // The open pop-up; none while closed.
    kplIGui3dTavPopUpProController* popUp() const { return m_popUp.get(); }

    // Rebuilds the open pop-up's list from the node's value.
    void UpdateEventList();

private:
    void open();
    void on_closed();
    // Closes an open pop-up without raising its close handler, and hides the layer.
    void close();
    void show_value() override;
    void set_timer_mode(bool on) override;
    void set_feedback_bar(bool on) override;
    void apply_behaviour(const Node& sender) override;
    void on_destroy() override;

    kplIGui3dTavEventListViewProController* m_row = nullptr;
    const kpl::Stage::ResourcesManager* m_resources = nullptr;
    kplControllerRef<kplIGui3dTavPopUpProController> m_popUp;
    kpl::ScopedConnection m_openConnection;
};
