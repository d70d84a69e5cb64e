#pragma once
// kplRuvoDynamic: the choice list of the floor-plan map ("dynamic"). Its parameter's
// text is a string list (kplRuvoStringList), read afresh at each tap: the menu of its
// entries opens over the map (every view mode, Hidden included; a read-only look opens
// nothing), and the entry picked shows as the host's label below the icon. The pick
// stays in the widget; nothing is sent. A list that cannot be read opens nothing and is
// logged; an unpaired last element is left out with one line in the log. The icon is
// state 0 of the frame; no waiting look.
#include "floorplan/widgets/kplRuvoStringList.h"
#include "floorplan/widgets/kplRuvoWidgetFrame.h"

class kplRuvoDynamic final : public kplRuvoWidgetFrame {
public:
    using StringListData = kplRuvoStringListData;

    kplRuvoDynamic();

    ::kplIRuvoParameterController* kplIRuvoParameterController() { return &_ruvoController; }

    kplIGui3dMenuProController* menu() const { return m_menu.menu(); }
    const std::map<kplIGui3dBaseController*, StringListData>& stringlist() const { return m_menu.entries(); }
    const std::string& value() const { return _value; }
    const std::string& pickedID() const { return _id; }
    const std::string& pickedName() const { return _name; }

    // A changed text is kept, written as a character string and drawn.
    void set_value(const std::string& text);
    // The modal region's callback: closes the menu.
    void kpl_OnLostFocus();

protected:
    void kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) override;
    void kpl_OnClicked(const kplSelectionManager::SelectionDataPtr& data) override;
    void refresh_gui() override;
    void OnDestroy() override;

private:
    kplRuvoParameterController _ruvoController;
    std::string _value;
    std::string _id, _name;
    kplRuvoStringListMenu m_menu;
};
