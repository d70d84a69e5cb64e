/*
 * Holds the latest list as raw text and parses it only when the seat is clicked, so a new list
 * costs no more than a comparison and a redraw. The click hands the parsed entries to the menu,
 * which reports back through on_picked or kpl_OnLostFocus. A pick is stored, then sent over two
 * links.
 */
#include "floorplan/widgets/kplRuvoSeat.h"

#include "core/Console.h"
#include "platform/LogText.h"
#include "protocol/IFrame.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMeshText.h"

kplRuvoSeat::kplRuvoSeat()
    : kplRuvoWidgetFrame(Steps{EHostInput::Clicks, /*circle=*/true, ERefresh::Gui, ERefresh::Gui, false}) {}

void kplRuvoSeat::on_created() {
    m_handlers.push_back(_ruvoDynamic.onDataCallback().Connect(
        [this](const kpl::Ruvo::IFrame& frame) { kpl_ruvo_OnDataDynamic(frame); }));
    // The id and name links take their answers; the seat shows nothing of them.
}

void kplRuvoSeat::OnDestroy() { m_menu.Close(m_menu.isOpen()); }

void kplRuvoSeat::kpl_ruvo_OnDataDynamic(const kpl::Ruvo::IFrame& frame) {
    std::string text = frame.GetAsString();
    // Compared as text, so a list that differs only in its writing still counts as new.
    if (text == _stringlist_data) return;
    _stringlist_data = std::move(text);
    refresh_gui();
}

void kplRuvoSeat::kpl_OnClicked(const kplSelectionManager::SelectionDataPtr&) {
    if (_componentGui.readOnly() || !_btn) return;
    try {
        const std::optional<kplRuvoStringListDocument> doc = kplRuvoStringList::Read(_stringlist_data);
        if (!doc) return;
        // The elements are read in pairs: 7, Hall, 8 gives the entry 7 with Hall, and 8 is
        // dropped.
        if (doc->unpaired)
            kpl::Console::WriteLine("[floor-plan] seat " + platform::EscapeLogText(name()) +
                                    ": the list's last id has no name; left out");
        m_menu.Open(
            *_btn->item(), name(), doc->entries, [this](const StringListData& e) { on_picked(e); },
            [this] { kpl_OnLostFocus(); });
    } catch (const std::exception& e) {
        kpl::Console::WriteLine("[floor-plan] seat " + platform::EscapeLogText(name()) + ": " + e.what());
    }
}

void kplRuvoSeat::kpl_OnLostFocus() {
    m_menu.Close(false);
    refresh_gui();
}

void kplRuvoSeat::on_picked(const StringListData& entry) {
    // Copied into members first, so that the sends below do not rely on the entry of a menu that
    // has already closed.
    _stringlist_id = entry.id;
    _stringlist_name = entry.name;
    refresh_gui(); // the menu is closed by now
    _ruvoSeatID.SendValue(_stringlist_id);
    _ruvoSeatName.SendValue(_stringlist_name);
}

void kplRuvoSeat::refresh_gui() {
    restore_look();
    icon_refresh(0);
    kplRuvoStringListRefresh(_componentGui, host_text());
    visibility_refresh(true, true);
}

void kplRuvoStringListRefresh(kplRuvoConponentGui& look, kplIGui3dMeshText* text) {
    if (!text) return;
    // A text without a saved state 0 keeps its present look.
    if (text->GetGraphicState(0)) text->SetGraphicState(0);
    const bool hidden = look.viewMode() == kplERuvoConponentGuiViewMode::Hidden || look.isHide();
    // Set after the saved look, so that applying the look cannot make a hidden label visible
    // again.
    text->set_transparency(hidden ? 1.0f : 0.0f);
}
