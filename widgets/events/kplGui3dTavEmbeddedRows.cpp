/*
 * Builds, for one device row, the record of functions by which a summary line shows and edits its
 * value. Each Of overload starts from Base or Fixed, which fill in what the kinds share, and adds
 * lambdas that read the row or make an editing copy of it. No value is read until the host runs
 * them: prepare first where there is one, then valueText, and makeEditor once the cell is tapped.
 * An edit goes from the copy into the row and then to `changed`, so the row stays the holder of
 * the value. The lambdas keep plain row pointers, so the row must outlive the record.
 */
#include "widgets/events/kplGui3dTavEmbeddedRows.h"

#include "platform/Culture.h"
#include "platform/NumberFormat.h"
#include "services/vnFactory.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplMathUtility.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowLockProController.h"
#include "widgets/rows/kplIGui3dTavRowPulseProController.h"
#include "widgets/rows/kplIGui3dTavRowRemoteScenarioProController.h"
#include "widgets/rows/kplIGui3dTavRowScenarioProController.h"
#include "widgets/rows/kplIGui3dTavRowSwitchProController.h"
#include "widgets/values/kplIGui3dTavRowChronothermostatProController.h"
#include "widgets/values/kplIGui3dTavRowDropDownProController.h"
#include "widgets/values/kplIGui3dTavRowRGBProController.h"
#include "widgets/values/kplIGui3dTavRowSeekerProController.h"
#include "widgets/values/kplIGui3dTavRowShutterProController.h"
#include "widgets/values/kplIGui3dTavRowSliderProController.h"
#include "widgets/values/kplIGui3dTavRowTunerProController.h"

#include <exception>
#include <optional>

using EStyle = kplGui3dItemEVisualStyle;

namespace {

// The copy's common finish: its style, its timer background and the cell's layer.
template <class Row>
void Prepare(Row& copy, EStyle style, int layer) {
    if (kplIGui3dItem* item = copy.item()) {
        item->set_eVisualStyle(style);
        item->set_layer(layer);
    }
    // A copy without a base row just goes without the timer background; it is still handed to the
    // caller.
    if (kplGui3dTavRowProController* base = copy.baseItemRow()) base->set_withTimerBackground(true);
}

// A copy made by a factory slot; none (the failure logged by the caller's host) when the
// slot is empty or the creator fails.
template <class Make>
auto Create(Make make) -> decltype(make().get()) {
    // The call of the slot and the get() both stand inside the try, so a failure of either ends as
    // null, which makeEditor passes on to its caller. An exception not derived from std::exception
    // still gets through.
    try {
        return make().get();
    } catch (const std::exception&) {
        return nullptr;
    }
}

// A null row is tolerated here: the base stays null and disableAllInteraction does nothing. The
// lambdas the overloads add do not test the row, so a host must refuse a record with a null row
// before it runs them, as the event line's embed does.
template <class Row>
kplGui3dTavEmbeddedKind Base(const char* kind, Row* row) {
    kplGui3dTavEmbeddedKind k;
    k.kind = kind;
    k.row = row;
    k.base = row ? row->baseItemRow() : nullptr;
    k.disableAllInteraction = [row](bool off) {
        if (row) row->DisableAllInteraction(off);
    };
    return k;
}

// The kinds whose value is "1" whatever the row shows, with no editor.
template <class Row>
kplGui3dTavEmbeddedKind Fixed(const char* kind, Row* row) {
    // Neither makeEditor nor colourRow is set, and that is what tells a host not to connect the
    // tap on the cell.
    kplGui3dTavEmbeddedKind k = Base(kind, row);
    k.valueText = [] { return std::string("1"); };
    k.fixedValue = true;
    k.editEvent = EEmbeddedEditEvent::Never;
    return k;
}

} // namespace

// At most seven significant digits: 21.5 gives "21.5" and 1234567.75 gives "1234568". The
// invariant culture keeps the point as decimal separator in each user language, so the text can be
// stored and read back elsewhere.
std::string kplGui3dTavEmbeddedRows::FloatText(float value) {
    return platform::FormatNumber(value, "G7", platform::Culture::Invariant());
}

// Fifteen digits hide the rounding noise of double arithmetic: the sum 0.1 + 0.2, held as
// 0.30000000000000004, gives "0.3".
std::string kplGui3dTavEmbeddedRows::DoubleText(double value) {
    return platform::FormatNumber(value, "G15", platform::Culture::Invariant());
}

// With red in the lowest byte, a colour whose other three bytes are zero and whose red is 200
// gives "200".
std::string kplGui3dTavEmbeddedRows::ColorText(const engine::Color32& color) {
    return std::to_string(kplMathUtility::ColorUint32FromColor(color));
}

kplGui3dTavEmbeddedKind kplGui3dTavEmbeddedRows::Of(kplIGui3dTavRowSwitchProController* row) {
    kplGui3dTavEmbeddedKind k = Base("switch", row);
    // The row is asked at the time of the call, not now, so the same lambda gives the starting
    // value and, after an edit, the new one.
    k.valueText = [row] { return row->GetValueAsString(); };
    k.editEvent = EEmbeddedEditEvent::EditorClosed;
    k.makeEditor = [row](const std::string& name, int layer,
                         std::function<void()> changed) -> kplIGui3dBaseController* {
        kplIGui3dTavRowSwitchProController* copy = Create([&] { return vnFactory::CreateSwitch(name); });
        if (!copy) return nullptr;
        // a row with fewer than two icons gives the copy empty records for the missing ones
        std::vector<std::optional<IconModel>> icons = row->GetIcons();
        // The resize also cuts a longer list, so the two indexed reads below stay in range for any
        // number of icons.
        icons.resize(2);
        copy->SetIcon(icons[0] ? icons[0] : IconModel(), icons[1] ? icons[1] : IconModel());
        copy->SetValue(row->GetValue());
        Prepare(*copy, EStyle::SummaryStyle, layer);
        // Subscribed only after SetValue above, so that filling the copy is not taken for an edit
        // by the user. The other copy editors keep the same order.
        copy->onValueChangeCallback() += [row, copy, changed](kplIGui3dTavRowSwitchProController*) {
            // The row is written before `changed` runs, because whoever is told of the change
            // reads the value through valueText, which asks the row and not the copy.
            row->SetValue(copy->GetValue());
            changed();
        };
        return copy;
    };
    return k;
}

kplGui3dTavEmbeddedKind kplGui3dTavEmbeddedRows::Of(kplIGui3dTavRowChronothermostatProController* row) {
    kplGui3dTavEmbeddedKind k = Base("chronothermostat", row);
    k.valueText = [row] { return row->GetValueAsString(); };
    k.editEvent = EEmbeddedEditEvent::EditorClosed;
    k.makeEditor = [row](const std::string& name, int layer,
                         std::function<void()> changed) -> kplIGui3dBaseController* {
        kplIGui3dTavRowChronothermostatProController* copy =
            Create([&] { return vnFactory::CreateChronotermostatRow(name); });
        if (!copy) return nullptr;
        copy->SetIcon(row->GetIcon());
        copy->SetValue(row->GetValue());
        // The single-icon kinds (this one, the lock and the drop-down) are edited in the icon
        // style, while the switch, seeker, shutter and slider copies use the summary style.
        Prepare(*copy, EStyle::IconStyle, layer);
        copy->onValueChangeCallback() += [row, copy, changed](kplIGui3dTavRowChronothermostatProController*) {
            row->SetValue(copy->GetValue());
            changed();
        };
        return copy;
    };
    return k;
}

kplGui3dTavEmbeddedKind kplGui3dTavEmbeddedRows::Of(kplIGui3dTavRowRemoteScenarioProController* row) {
    return Fixed("recorded scenario", row);
}

kplGui3dTavEmbeddedKind kplGui3dTavEmbeddedRows::Of(kplIGui3dTavRowRGBProController* row) {
    kplGui3dTavEmbeddedKind k = Base("colour light", row);
    k.valueText = [row] { return ColorText(row->GetColor()); };
    // The colour light has no makeEditor; this pointer is what makes a host treat the cell as one
    // that can be tapped and what the editor needs for the colour pop-up.
    k.colourRow = row;
    k.editEvent = EEmbeddedEditEvent::PopUpClosed;
    return k;
}

kplGui3dTavEmbeddedKind kplGui3dTavEmbeddedRows::Of(kplIGui3dTavRowLockProController* row) {
    kplGui3dTavEmbeddedKind k = Base("lock", row);
    k.valueText = [row] { return row->GetValueAsString(); };
    k.editEvent = EEmbeddedEditEvent::EditorClosed;
    k.makeEditor = [row](const std::string& name, int layer,
                         std::function<void()> changed) -> kplIGui3dBaseController* {
        kplIGui3dTavRowLockProController* copy = Create([&] { return vnFactory::CreateLock(name); });
        if (!copy) return nullptr;
        copy->SetIcon(row->GetIcon());
        copy->SetValue(row->GetValue());
        // The factory makes the copy from a name alone, so the password has to be handed over like
        // the icon and the value.
        copy->set_password(row->password());
        Prepare(*copy, EStyle::IconStyle, layer);
        copy->onValueChangeCallback() += [row, copy, changed](kplIGui3dTavRowLockProController*) {
            row->SetValue(copy->GetValue());
            changed();
        };
        return copy;
    };
    return k;
}

kplGui3dTavEmbeddedKind kplGui3dTavEmbeddedRows::Of(kplIGui3dTavRowPulseProController* row) {
    return Fixed("pulse", row);
}

kplGui3dTavEmbeddedKind kplGui3dTavEmbeddedRows::Of(kplIGui3dTavRowDropDownProController* row) {
    kplGui3dTavEmbeddedKind k = Base("drop-down", row);
    // the items with their names, for the editor; the embedded row shows icons only
    auto kept = std::make_shared<std::vector<kplGui3dDropDownProControllerItem>>();
    // Reads the selection and the full items before ClearAllItems drops them, puts the items back
    // with empty names, and restores the selection last. It must run once only: a second run would
    // collect the blanked items and the editor would lose the names for good. `kept` is shared, so
    // the copy made later sees this list even when the record has been copied or moved in between.
    k.prepare = [row, kept] {
        const int selected = row->selectedItem();
        kept->clear();
        for (int i = 0; i < row->countItems(); ++i)
            if (std::optional<kplGui3dDropDownProControllerItem> item = row->GetItem(i)) kept->push_back(*item);
        row->ClearAllItems();
        for (const kplGui3dDropDownProControllerItem& item : *kept)
            row->AddItem("", item.color, item.texture, item.textureTransform);
        row->Update();
        row->set_selectedItem(selected);
    };
    // The value is the zero-based index, so the third entry gives "2"; the names play no part in
    // it.
    k.valueText = [row] { return std::to_string(row->selectedItem()); };
    k.editEvent = EEmbeddedEditEvent::EditorClosed;
    k.followDisable = [row](bool disabled) {
        row->set_IsDisable(disabled);
        // the row's look may hand its field the taps back
        row->DisableAllInteraction(true);
    };
    k.makeEditor = [row, kept](const std::string& name, int layer,
                               std::function<void()> changed) -> kplIGui3dBaseController* {
        kplIGui3dTavRowDropDownProController* copy = Create([&] { return vnFactory::CreateDropDown(name); });
        if (!copy) return nullptr;
        copy->set_useTimerUI(true);
        for (const kplGui3dDropDownProControllerItem& item : *kept)
            copy->AddItem(item.name, item.color, item.texture, item.textureTransform);
        copy->Update();
        // The index can be carried over as it is, because prepare rebuilt the row from the same
        // list that fills the copy. Without an earlier prepare the copy would have no entries.
        copy->set_selectedItem(row->selectedItem());
        Prepare(*copy, EStyle::IconStyle, layer);
        copy->onSelectionChangedCallback() += [row, copy, changed](kplIGui3dTavRowDropDownProController*) {
            row->set_selectedItem(copy->selectedItem());
            row->Update();
            changed();
        };
        // Drawn a second time because Prepare has changed the style and the layer since the first
        // Update.
        copy->Update();
        return copy;
    };
    return k;
}

kplGui3dTavEmbeddedKind kplGui3dTavEmbeddedRows::Of(kplIGui3dTavRowScenarioProController* row) {
    return Fixed("scenario", row);
}

kplGui3dTavEmbeddedKind kplGui3dTavEmbeddedRows::Of(kplIGui3dTavRowSeekerProController* row) {
    kplGui3dTavEmbeddedKind k = Base("seeker", row);
    // The enum is written as its number, so the numeric values of ESeekerValue are part of the
    // text format and must not be renumbered.
    k.valueText = [row] { return std::to_string(static_cast<int>(row->GetValue())); };
    k.editEvent = EEmbeddedEditEvent::EditorClosed;
    k.makeEditor = [row](const std::string& name, int layer,
                         std::function<void()> changed) -> kplIGui3dBaseController* {
        kplIGui3dTavRowSeekerProController* copy = Create([&] { return vnFactory::CreateSeeker(name); });
        if (!copy) return nullptr;
        copy->SetIcon(row->prevIcon(), row->nextIcon());
        copy->set_interactionMode(row->interactionMode());
        copy->SetValue(row->GetValue());
        Prepare(*copy, EStyle::SummaryStyle, layer);
        // This event brings the value with it, so the handler takes it from the argument and does
        // not need to capture the copy.
        copy->onValueChangeCallback() +=
            [row, changed](kplIGui3dTavRowSeekerProController*, kpl::Ruvo::SceneGraph::ESeekerValue value) {
                row->SetValue(value);
                changed();
            };
        return copy;
    };
    return k;
}

kplGui3dTavEmbeddedKind kplGui3dTavEmbeddedRows::Of(kplIGui3dTavRowShutterProController* row) {
    kplGui3dTavEmbeddedKind k = Base("shutter", row);
    k.valueText = [row] {
        const int v = row->GetValue();
        // Only 1, 2 and 3 count as positions: 2 gives "2", while 0 or 4 gives "-1".
        return std::to_string(v >= 1 && v <= 3 ? v : -1);
    };
    k.editEvent = EEmbeddedEditEvent::EditorClosed;
    // the summary style's three buttons side by side: a square each
    k.cellWidthInHeights = [row] {
        const kplIGui3dItem* item = row->item();
        // The style is looked up at each call, so the answer follows a later change: in the
        // summary style a cell 60 high asks for a width of 180, in another style, or without an
        // item, for 60.
        return item && item->eVisualStyle() == EStyle::SummaryStyle ? 3.0f : 1.0f;
    };
    k.makeEditor = [row](const std::string& name, int layer,
                         std::function<void()> changed) -> kplIGui3dBaseController* {
        kplIGui3dTavRowShutterProController* copy = Create([&] { return vnFactory::CreateShutter(name); });
        if (!copy) return nullptr;
        copy->set_isTimerRow(true);
        copy->SetIcons(row->arrowLeftIcon(), row->handIcon(), row->arrowRightIcon(), EShutterState::unknown);
        copy->SetValue(row->GetValue());
        Prepare(*copy, EStyle::SummaryStyle, layer);
        copy->onValueChangeCallback() += [row, copy, changed](kplIGui3dTavRowShutterProController*) {
            row->SetValue(copy->GetValue());
            changed();
        };
        return copy;
    };
    return k;
}

kplGui3dTavEmbeddedKind kplGui3dTavEmbeddedRows::Of(kplIGui3dTavRowSliderProController* row) {
    kplGui3dTavEmbeddedKind k = Base("slider", row);
    k.valueText = [row] { return FloatText(row->value()); };
    k.editEvent = EEmbeddedEditEvent::EditorClosed;
    k.makeEditor = [row](const std::string& name, int layer,
                         std::function<void()> changed) -> kplIGui3dBaseController* {
        kplIGui3dTavRowSliderProController* copy = Create([&] { return vnFactory::CreateSlider(name); });
        if (!copy) return nullptr;
        // The limits go in before the value, so that the value is not measured against whatever
        // range the new slider started with.
        copy->set_min(row->min());
        copy->set_max(row->max());
        copy->SetValue(row->value());
        copy->set_step(row->step());
        copy->set_suffix(row->suffix());
        copy->set_digits(row->digits());
        copy->set_zHeigthNumericPad(row->zHeigthNumericPad());
        Prepare(*copy, EStyle::SummaryStyle, layer);
        // only the release counts: a drag that is not let go changes nothing
        copy->onSliderUpCallback() += [row, copy, changed](kplIGui3dTavRowSliderProController*) {
            row->SetValue(copy->value());
            changed();
        };
        return copy;
    };
    return k;
}

kplGui3dTavEmbeddedKind kplGui3dTavEmbeddedRows::Of(kplIGui3dTavRowTunerProController* row) {
    kplGui3dTavEmbeddedKind k = Base("tuner", row);
    k.valueText = [row] { return DoubleText(row->GetValue()); };
    // A live row is edited in its own cell, so there is no makeEditor; the host must supply the
    // handler through followLive instead.
    k.live = true;
    k.editEvent = EEmbeddedEditEvent::EveryChange;
    // the value with its unit ("19.5 °C") reads at its own size in two squares
    k.cellWidthInHeights = [] { return 2.0f; };
    k.followLive = [row](std::function<void()> changed) {
        row->set_isTimerRow(true);
        // Clear drops all handlers the row had on this event, so anything else that wants to
        // listen has to subscribe afterwards. The connection returned is scoped: the host must
        // keep it, or the subscription ends at once.
        row->onValueChangeCallback().Clear();
        return row->onValueChangeCallback().Connect([changed](kplIGui3dTavRowTunerProController*) { changed(); });
    };
    return k;
}
