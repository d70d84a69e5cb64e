/*
 * Turns a received list text into a menu at each tap and shows the picked name as a label. The
 * text is kept raw in _value and parsed in kpl_OnClicked, so a malformed list shows up at the tap
 * and not on arrival.
 */
#include "floorplan/widgets/kplRuvoDynamic.h"

#include "core/Console.h"
#include "floorplan/widgets/kplRuvoSeat.h"
#include "platform/LogText.h"
#include "protocol/IFrame.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMeshText.h"

kplRuvoDynamic::kplRuvoDynamic()
    : kplRuvoWidgetFrame(Steps{EHostInput::Clicks, /*circle=*/true, ERefresh::Gui, ERefresh::Gui, false}) {
    bind_link(_ruvoController);
}

void kplRuvoDynamic::OnDestroy() { m_menu.Close(m_menu.isOpen()); }

void kplRuvoDynamic::kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) {
    // The earlier pick in _id and _name is left as it is, so the label stays when a new list
    // arrives.
    _value = frame.GetAsString();
    refresh_gui();
}

void kplRuvoDynamic::set_value(const std::string& text) {
    if (text == _value) return;
    _value = text;
    _ruvoController.SendValue(_value);
    refresh_gui();
}

void kplRuvoDynamic::kpl_OnClicked(const kplSelectionManager::SelectionDataPtr&) {
    if (_componentGui.readOnly() || !_btn) return;
    try {
        const std::optional<kplRuvoStringListDocument> doc = kplRuvoStringList::Read(_value);
        if (!doc) return;
        if (doc->unpaired)
            kpl::Console::WriteLine("[floor-plan] dynamic " + platform::EscapeLogText(name()) +
                                    ": the list's last id has no name; left out");
        // Both callbacks hold a bare this, so the menu must be closed before the widget goes;
        // OnDestroy does that.
        m_menu.Open(
            *_btn->item(), name(), doc->entries,
            [this](const StringListData& e) {
                _id = e.id;
                _name = e.name;
                refresh_gui();
            },
            [this] { kpl_OnLostFocus(); });
    } catch (const std::exception& e) {
        kpl::Console::WriteLine("[floor-plan] dynamic " + platform::EscapeLogText(name()) + ": " + e.what());
    }
}

void kplRuvoDynamic::kpl_OnLostFocus() {
    m_menu.Close(false);
    refresh_gui();
}

void kplRuvoDynamic::refresh_gui() {
    restore_look();
    kplIGui3dMeshText* text = host_text();
    if (text) {
        text->set_text(_name);
        text->Update();
    }
    icon_refresh(0);
    kplRuvoStringListRefresh(_componentGui, text);
    visibility_refresh(true, true);
    if (text) {
        // the label a full line below the button, whatever letters the picked name has
        text->set_offset(full_line_below(*text));
        text->Update();
    }
}
