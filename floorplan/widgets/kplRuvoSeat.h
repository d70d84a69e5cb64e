#pragma once
// kplRuvoSeat: the seat of the floor-plan map ("seat"). Three links: the list parameter
// (its character-string value a string list, kplRuvoStringList), and the two parameters
// that take the chosen entry's id and name. A tap opens the menu of the list held at that
// moment (every view mode, Hidden included; a read-only look opens nothing); choosing an
// entry closes the menu and writes its id, then its name, both as character strings. A
// list received while the menu is open leaves the menu alone; the same text again does
// not redraw. A list that cannot be read opens nothing and is logged; an unpaired last
// element is left out with one line in the log. The icon is state 0 of the frame with
// the text's saved look 0 below it; no waiting look.
#include "floorplan/widgets/kplRuvoStringList.h"
#include "floorplan/widgets/kplRuvoWidgetFrame.h"

class kplRuvoSeat final : public kplRuvoWidgetFrame {
public:
    using StringListData = kplRuvoStringListData;

    kplRuvoSeat();

    ::kplIRuvoParameterController* ruvoDynamic() { return &_ruvoDynamic; }
    ::kplIRuvoParameterController* ruvoSeatID() { return &_ruvoSeatID; }
    ::kplIRuvoParameterController* ruvoSeatName() { return &_ruvoSeatName; }

    // The open menu (none while closed) and its entries.
    kplIGui3dMenuProController* menu() const { return m_menu.menu(); }
    const std::map<kplIGui3dBaseController*, StringListData>& stringlist() const { return m_menu.entries(); }
    const std::string& stringlistData() const { return _stringlist_data; }
    const std::string& stringlistID() const { return _stringlist_id; }
    const std::string& stringlistName() const { return _stringlist_name; }

    // The modal region's callback: closes the menu.
    void kpl_OnLostFocus();

protected:
    void on_created() override;
    void kpl_OnClicked(const kplSelectionManager::SelectionDataPtr& data) override;
    void refresh_gui() override;
    void OnDestroy() override;

private:
    void kpl_ruvo_OnDataDynamic(const kpl::Ruvo::IFrame& frame);
    void on_picked(const StringListData& entry);

    kplRuvoParameterController _ruvoDynamic;
    kplRuvoParameterController _ruvoSeatID;
    kplRuvoParameterController _ruvoSeatName;
    std::string _stringlist_data;
    std::string _stringlist_id;
    std::string _stringlist_name;
    kplRuvoStringListMenu m_menu;
    std::vector<kpl::ScopedConnection> m_handlers;
};

// The refresh the seat and the dynamic widget share: icon state 0, the text's saved
// look 0, then Hidden draws nothing (the text at transparency 1), any other mode draws
// while the look is not hidden and takes taps while it is interactive (both colours
// disabled otherwise).
void kplRuvoStringListRefresh(kplRuvoConponentGui& look, kplIGui3dMeshText* text);
