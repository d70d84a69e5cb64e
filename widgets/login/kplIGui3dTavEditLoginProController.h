#pragma once
// kplIGui3dTavEditLoginProController: the connection editor panel, the scrolling column
// of form rows that the login screens put in their connection editor and settings
// pop-ups. Rows come one row height high in alternating background colours; while the
// panel exists it runs the LAN search of servers and lists each one that answers in the
// drop-down of its rows marked as the auto-search row.
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <string>
#include <vector>

class kplIGui3dListProController;
class kplIGui3dTavEditLoginProController;

// A server answered the LAN search: its address as text.
using kplIGui3dTavEditLoginProAutoSearchEvent = kpl::Delegate<void(const std::string& foundTav)>;
// The panel is being destroyed.
using kplIGui3dTavEditLoginProEvent = kpl::Delegate<void(kplIGui3dTavEditLoginProController* sender)>;

class kplIGui3dTavEditLoginProController : public virtual kplIGui3dBaseController {
public:
    ~kplIGui3dTavEditLoginProController() override = default;

    // Appends a row to the list (no user data, not inverted) and lays the panel out.
    virtual void AddEditRow(kplIGui3dBaseController* row) = 0;
    virtual kplIGui3dListProController* list() const = 0;
    // Holds the panel's own listing of found servers from creation on; setting it
    // replaces that handler.
    virtual kplIGui3dTavEditLoginProAutoSearchEvent& onFoundNewTav() = 0;
    virtual void set_onFoundNewTav(kplIGui3dTavEditLoginProAutoSearchEvent handlers) = 0;
    // Raised once, at destruction, with the panel.
    virtual kplIGui3dTavEditLoginProEvent& onClose() = 0;
    virtual void set_onClose(kplIGui3dTavEditLoginProEvent handlers) = 0;
    // The list's rows, in list order.
    virtual std::vector<kplIGui3dBaseController*> children() const = 0;
};
