/*
 * Maps each editable node kind to a set of small functions and runs them when the edit panel
 * reports a new icon or name. Bind finds the kind in a static table and gives the panel closures
 * holding plain pointers to the overlay and the table entry, so the overlay must outlive their
 * use. An icon change is checked, copied into the node, shown on the widget and then stored; a
 * rename goes to the widget, the node and the store in that order. Refresh functions that index
 * icons directly rely on the counts checked before they run.
 */
#include "controllers/editing/vnEditUIHandlers.h"

#include "controllers/editing/editUIMVController.h"
#include "controllers/editing/vnEditUIIcons.h"
#include "scene/SceneGraphAll.h"
#include "services/kplIGui3dTavIPCameraProController.h"
#include "services/vnUtility.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "widgets/editing/kplIGui3dTavEditUIProController.h"
#include "widgets/entry/kplIGui3dTavSeatProController.h"
#include "widgets/page/kplIGui3dTavDynamicProController.h"
#include "widgets/page/kplIGui3dTavIconProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowBarGraphProController.h"
#include "widgets/rows/kplIGui3dTavRowBrowserProController.h"
#include "widgets/rows/kplIGui3dTavRowChartProController.h"
#include "widgets/rows/kplIGui3dTavRowCheckInProController.h"
#include "widgets/rows/kplIGui3dTavRowClimaProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoColorProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoColorTextProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoProController.h"
#include "widgets/rows/kplIGui3dTavRowListViewProController.h"
#include "widgets/rows/kplIGui3dTavRowLockProController.h"
#include "widgets/rows/kplIGui3dTavRowPulseProController.h"
#include "widgets/rows/kplIGui3dTavRowRemoteControlProController.h"
#include "widgets/rows/kplIGui3dTavRowRemoteScenarioProController.h"
#include "widgets/rows/kplIGui3dTavRowScenarioProController.h"
#include "widgets/rows/kplIGui3dTavRowSwitchProController.h"
#include "widgets/rows/kplIGui3dTavRowWeekTimerCalendarProController.h"
#include "widgets/timers/kplIGui3dTavRowDatePickerProController.h"
#include "widgets/values/EShutterState.h"
#include "widgets/values/kplIGui3dTavRowChronothermostatProController.h"
#include "widgets/values/kplIGui3dTavRowDropDownProController.h"
#include "widgets/values/kplIGui3dTavRowRGBProController.h"
#include "widgets/values/kplIGui3dTavRowSeekerProController.h"
#include "widgets/values/kplIGui3dTavRowShutterProController.h"
#include "widgets/values/kplIGui3dTavRowSliderProController.h"
#include "widgets/values/kplIGui3dTavRowTunerProController.h"
#include "widgets/values/kplIGui3dTavRowWidgetDimmerProController.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

using SG = kpl::Ruvo::SceneGraph;
using Node = SG::Base;
using Icon = SG::Icon;
using Widget = kplIGui3dBaseController;
using Icons = vnEditUIIcons;
using EType = SG::EType;

// Gives null both for a null widget and for one of another type, so callers need no separate null
// check.
template <class I>
I* As(Widget* w) {
    return dynamic_cast<I*>(w);
}

// ---- one kind's handlers

struct Kind {
    // The widget, when it has the kind's interface for the icon refresh (none: no refresh).
    std::function<bool(Widget*)> iconWidget;
    // How many of the node's icons the refresh reads.
    std::function<std::size_t(const Node&)> iconsRead;
    // Gives the widget its rebuilt records.
    std::function<void(Node&, Widget*, int id)> refresh;
    // Whether the icon change is stored when the widget has another type.
    bool storeWithoutWidget = true;
    // Gives the widget the new name (only called for the kind's interface).
    std::function<void(Widget*, const std::string&)> rename;
};

// Builds the iconWidget test for interface I. OnIconChange runs it before refresh, which is why
// the refresh functions use the result of As<I>(w) without checking it again.
template <class I>
std::function<bool(Widget*)> Is() {
    return [](Widget* w) { return As<I>(w) != nullptr; };
}

// For kinds whose refresh reads a fixed number of slots. Combo computes its count from the node
// instead.
std::function<std::size_t(const Node&)> Reads(std::size_t n) {
    return [n](const Node&) { return n; };
}

// A widget without interface I, or a row without a base row, is left as it is; OnTextChange still
// changes the node's name and stores it.
template <class I>
void RenameRow(Widget* w, const std::string& text) {
    I* row = As<I>(w);
    kplGui3dTavRowProController* base = row ? row->baseItemRow() : nullptr;
    if (!base) return;
    base->set_label(text);
    base->Update();
}

// The counterpart of RenameRow for icon widgets, which carry a caption instead of a base row. A
// missing caption ends only the widget's part of the rename.
void RenameIcon(Widget* w, const std::string& text) {
    auto* icon = As<kplIGui3dTavIconProController>(w);
    kplIGui3dMeshText* caption = icon ? icon->text() : nullptr;
    if (!caption) return;
    caption->set_text(text);
    caption->Update();
}

// A kind on a row interface I whose refresh hands it one record.
template <class I>
Kind OneRecord(std::size_t reads, std::function<IconModel(const Node&)> recipe, bool storeWithoutWidget = true) {
    // The recipe indexes node.icons without a bounds check, so `reads` must be at least its
    // highest index plus one. TwoPicture touches icons 0 and 1 and is therefore registered with 2.
    Kind k;
    k.iconWidget = Is<I>();
    k.iconsRead = Reads(reads);
    // The recipe is captured by value because the Kind lives on in the static table after this
    // call returns.
    k.refresh = [recipe](Node& node, Widget* w, int) { As<I>(w)->SetIcon(recipe(node)); };
    k.storeWithoutWidget = storeWithoutWidget;
    k.rename = &RenameRow<I>;
    return k;
}

// A kind whose icon change refreshes no widget; its rename goes to the row interface I.
template <class I>
Kind RenameOnly() {
    // iconWidget and refresh stay empty, so OnIconChange skips the widget but still changes the
    // node's icon and stores, since storeWithoutWidget keeps its default of true.
    Kind k;
    k.rename = &RenameRow<I>;
    return k;
}

// Fixes the slot at 0, because OneRecord takes a recipe whose only argument is the node.
IconModel TintedZero(const Node& node) { return Icons::Tinted(node, 0); }

// The icon widget's record from the changed slot: both looks in the icon's colour.
std::shared_ptr<IconModel> IconWidgetRecord(const Node& node, int id) {
    // The index needs no check here: OnIconChange has already refused an id below 0 or past the
    // last icon.
    const Icon& icon = node.icons[static_cast<std::size_t>(id)];
    const engine::Color32 colour = Icons::IconColor(icon, Icons::White());
    return std::make_shared<IconModel>(Icons::Suffix(icon, colour, colour));
}

Kind NavigationIcon() {
    Kind k;
    k.iconWidget = Is<kplIGui3dTavIconProController>();
    // Zero is enough because the refresh reads only the changed slot, which is known to exist by
    // then.
    k.iconsRead = Reads(0);
    k.refresh = [](Node& node, Widget* w, int id) {
        As<kplIGui3dTavIconProController>(w)->set_icon(IconWidgetRecord(node, id));
    };
    k.rename = &RenameIcon;
    return k;
}

Kind Switch() {
    Kind k;
    k.iconWidget = Is<kplIGui3dTavRowSwitchProController>();
    // Both records need icon 1, hence the count of two: the first pairs icon 0 with icon 1, the
    // second is built from icon 1 alone.
    k.iconsRead = Reads(2);
    k.refresh = [](Node& node, Widget* w, int) {
        As<kplIGui3dTavRowSwitchProController>(w)->SetIcon(Icons::TwoPicture(node), Icons::On(node));
    };
    k.rename = &RenameRow<kplIGui3dTavRowSwitchProController>;
    return k;
}

Kind InfoColor() {
    Kind k;
    k.iconWidget = Is<kplIGui3dTavRowInfoColorProController>();
    k.iconsRead = Reads(2);
    k.refresh = [](Node& node, Widget* w, int) {
        const IconModel icon = Icons::TwoPicture(node);
        // `icon` is a local of this lambda, so the pointer handed over is valid only during the
        // call.
        As<kplIGui3dTavRowInfoColorProController>(w)->SetIcon(&icon, 0.75f);
    };
    k.rename = &RenameRow<kplIGui3dTavRowInfoColorProController>;
    return k;
}

Kind Seeker() {
    Kind k;
    k.iconWidget = Is<kplIGui3dTavRowSeekerProController>();
    k.iconsRead = Reads(2);
    k.refresh = [](Node& node, Widget* w, int) {
        // Each slot gives a record of its own with the same picture in both looks, unlike the
        // Switch record, where icon 1 is the selected look of icon 0.
        As<kplIGui3dTavRowSeekerProController>(w)->SetIcon(Icons::Tinted(node, 0), Icons::Tinted(node, 1));
    };
    k.rename = &RenameRow<kplIGui3dTavRowSeekerProController>;
    return k;
}

Kind Shutter() {
    Kind k;
    k.iconWidget = Is<kplIGui3dTavRowShutterProController>();
    k.iconsRead = Reads(0); // a missing icon gives an empty record
    k.refresh = [](Node& node, Widget* w, int) {
        IconModel records[3];
        // Bounded by both limits, because the count check asks for nothing here. With two icons,
        // records 0 and 1 are filled and record 2 stays as default-built.
        for (std::size_t i = 0; i < 3 && i < node.icons.size(); ++i) {
            const Icon& icon = node.icons[i];
            // The normal look is white whatever the icon says; the icon's own colour can only
            // reach the selected look.
            records[i] = Icons::Suffix(icon, Icons::White(), Icons::IconColor(icon, Icons::TavSelectionColor()));
        }
        // SetIcons takes the position together with the pictures, so it is derived again from the
        // node's present value. A node that is not a Shutter, or a value other than Close and
        // Open, gives center.
        EShutterState state = EShutterState::center;
        if (auto* shutter = dynamic_cast<SG::Shutter*>(&node)) {
            switch (shutter->value()) {
            case SG::EShutterValue::Close: state = EShutterState::left; break;
            case SG::EShutterValue::Open: state = EShutterState::right; break;
            default: state = EShutterState::center; break;
            }
        }
        As<kplIGui3dTavRowShutterProController>(w)->SetIcons(records[0], records[1], records[2], state);
    };
    k.rename = &RenameRow<kplIGui3dTavRowShutterProController>;
    return k;
}

Kind Combo() {
    Kind k;
    k.iconWidget = Is<kplIGui3dTavRowDropDownProController>();
    // The refresh reads one icon per description, so the count follows the data. With 4
    // descriptions and 3 icons the change is refused before the node is touched; with 3
    // descriptions and 4 icons it goes through and the last icon is not read. A node that is not a
    // Combo gives 0, and the refresh then returns at once.
    k.iconsRead = [](const Node& node) {
        const auto* combo = dynamic_cast<const SG::Combo*>(&node);
        return combo ? combo->descriptions.size() : std::size_t{0};
    };
    k.refresh = [](Node& node, Widget* w, int) {
        auto* row = As<kplIGui3dTavRowDropDownProController>(w);
        const auto* combo = dynamic_cast<const SG::Combo*>(&node);
        if (!combo) return;
        const bool map = node.scene() && node.scene()->isGuiMapStyle;
        // Read before the items are cleared and set again after the loop, so that rebuilding the
        // list does not lose the user's selection.
        const int selected = row->selectedItem();
        row->ClearAllItems();
        for (std::size_t i = 0; i < combo->descriptions.size(); ++i) {
            const Icon& icon = node.icons[i];
            const engine::Color colour = Icons::IconColor(icon, Icons::White());
            std::string name = combo->descriptions[i];
            // In map style the items carry a picture and colour but an empty name. The arrow is
            // switched off inside the loop, so a combo without descriptions never gets that call.
            if (map) {
                name.clear();
                row->DisableDropDownArrow(true);
            }
            row->AddItem(name, colour, Icons::Texture(icon.srcId),
                         vnUtility::textureTransform(icon.textureTransform.size, icon.textureTransform.offset));
        }
        row->set_selectedItem(selected);
        row->Update();
    };
    k.rename = &RenameRow<kplIGui3dTavRowDropDownProController>;
    return k;
}

Kind Scenario() {
    Kind k;
    // A scenario may be shown as a row or as a bare icon, and either counts as the kind's widget.
    // Refresh and rename both try the row first, so the two stay in step.
    k.iconWidget = [](Widget* w) {
        return As<kplIGui3dTavRowScenarioProController>(w) || As<kplIGui3dTavIconProController>(w);
    };
    // Covers the row, which reads slot 0 whichever slot was changed. The icon widget reads the
    // changed slot, already covered by the id check.
    k.iconsRead = Reads(1);
    k.refresh = [](Node& node, Widget* w, int id) {
        if (auto* row = As<kplIGui3dTavRowScenarioProController>(w)) {
            row->SetIcon(Icons::Tinted(node, 0));
            return;
        }
        As<kplIGui3dTavIconProController>(w)->set_icon(IconWidgetRecord(node, id));
    };
    // With a widget of neither type, OnIconChange returns before StoreName. The node in memory
    // already has the new picture by then; only the store is skipped.
    k.storeWithoutWidget = false;
    k.rename = [](Widget* w, const std::string& text) {
        if (As<kplIGui3dTavRowScenarioProController>(w))
            RenameRow<kplIGui3dTavRowScenarioProController>(w, text);
        else
            RenameIcon(w, text);
    };
    return k;
}

// The tuner row's three button records; `leftColourFromIconZero` is the Tuner rule (the
// flag of icon 0 decides icon 1's colour), else the Thermostat rule (icon 1's own flag).
Kind TunerRow(bool leftColourFromIconZero) {
    Kind k;
    k.iconWidget = Is<kplIGui3dTavRowTunerProController>();
    // The highest slot read is 3, so four icons are needed even though slot 2 is not used.
    k.iconsRead = Reads(4);
    k.refresh = [leftColourFromIconZero](Node& node, Widget* w, int) {
        const Icon& i0 = node.icons[0];
        const Icon& i1 = node.icons[1];
        const Icon& i3 = node.icons[3];
        // Both colours are taken whatever the icons' flags say; the flags only decide below
        // whether they are used.
        const engine::Color32 own0{i0.color.r, i0.color.g, i0.color.b, i0.color.a};
        const engine::Color32 own1{i1.color.r, i1.color.g, i1.color.b, i1.color.a};
        const IconModel component = i1.enableColors ? Icons::Button(i0, own0, own0)
                                                    : Icons::Button(i0, Icons::White(), Icons::SelectionColor());
        // Example: icon 0 has its colour flag on and icon 1 has it off. The Tuner rule then gives
        // the left button icon 1's own colour, while the Thermostat rule gives it white.
        const bool leftSwitch = leftColourFromIconZero ? i0.enableColors : i1.enableColors;
        const IconModel left = Icons::Button(i1, leftSwitch ? own1 : Icons::White(), Icons::SelectionColor());
        const IconModel right = Icons::Button(i3, Icons::IconColor(i3, Icons::White()), Icons::SelectionColor());
        // The order is component, right, left. All three have the same type, so a swap would
        // compile without a warning and show the wrong pictures.
        As<kplIGui3dTavRowTunerProController>(w)->setIcons(component, right, left);
    };
    k.rename = &RenameRow<kplIGui3dTavRowTunerProController>;
    return k;
}

Kind IPCamera() {
    Kind k;
    k.iconWidget = [](Widget* w) { return As<kplIGui3dTavIPCameraProController>(w) != nullptr; };
    k.iconsRead = Reads(1);
    k.refresh = [](Node& node, Widget* w, int) {
        // Leaves only the widget alone: the node already holds the new picture, and OnIconChange
        // still stores the name after this return.
        if (node.viewMode == SG::EComponentGuiViewMode::Classic) return;
        As<kplIGui3dTavIPCameraProController>(w)->setIcon(Icons::Camera(node));
    };
    // the camera tile shows no name
    k.rename = [](Widget*, const std::string&) {};
    return k;
}

// The rename-only kinds whose icon handler does nothing at all.
Kind NoIconChange(std::function<void(Widget*, const std::string&)> rename) {
    // Nothing in this Kind blocks an icon change, as storeWithoutWidget is still true. The
    // blocking is done in Bind, so a new kind registered this way must also be added there.
    Kind k;
    k.rename = std::move(rename);
    return k;
}

// Built at the first call and constant afterwards. The panel closures keep pointers to its
// entries, which stay valid because the map is static and its elements do not move.
const std::map<EType, Kind>& Table() {
    static const std::map<EType, Kind> table = [] {
        std::map<EType, Kind> t;
        // actuator, information, scenario and link kinds
        t[EType::Combo] = Combo();
        t[EType::InfoColor] = InfoColor();
        t[EType::InfoText] = RenameOnly<kplIGui3dTavRowInfoColorTextProController>();
        t[EType::Info] = RenameOnly<kplIGui3dTavRowInfoProController>();
        t[EType::Lock] = OneRecord<kplIGui3dTavRowLockProController>(2, &Icons::TwoPicture, false);
        t[EType::Pulse] = OneRecord<kplIGui3dTavRowPulseProController>(2, &Icons::TwoPicture, false);
        t[EType::Scenario] = Scenario();
        t[EType::Seeker] = Seeker();
        t[EType::Shutter] = Shutter();
        t[EType::Slider] = OneRecord<kplIGui3dTavRowSliderProController>(1, &Icons::Slider);
        t[EType::Switch] = Switch();
        t[EType::RemoteScenario] = OneRecord<kplIGui3dTavRowRemoteScenarioProController>(1, &Icons::Plain);
        // Browser and Web nodes share one row interface and so have identical entries.
        t[EType::Browser] = OneRecord<kplIGui3dTavRowBrowserProController>(1, &Icons::Plain);
        t[EType::Web] = OneRecord<kplIGui3dTavRowBrowserProController>(1, &Icons::Plain);
        // set-point, launcher, bar and page kinds
        t[EType::Thermostat] = TunerRow(false);
        t[EType::Tuner] = TunerRow(true);
        t[EType::TimedThermostat] = OneRecord<kplIGui3dTavRowChronothermostatProController>(2, &Icons::TwoPicture);
        t[EType::RGBLight] = OneRecord<kplIGui3dTavRowRGBProController>(2, &Icons::TwoPicture);
        t[EType::RemoteControl] = OneRecord<kplIGui3dTavRowRemoteControlProController>(1, &TintedZero);
        t[EType::Chart] = OneRecord<kplIGui3dTavRowChartProController>(1, &Icons::Plain);
        t[EType::WeekTimerCalendar] = OneRecord<kplIGui3dTavRowWeekTimerCalendarProController>(1, &Icons::Plain);
        t[EType::IPCamera] = IPCamera();
        t[EType::TabBar] = NavigationIcon();
        t[EType::MainBar] = NavigationIcon();
        t[EType::GoTo] = NavigationIcon();
        t[EType::ListView] = OneRecord<kplIGui3dTavRowListViewProController>(1, &TintedZero);
        t[EType::DatePicker] = RenameOnly<kplIGui3dTavRowDatePickerProController>();
        t[EType::Clima] = OneRecord<kplIGui3dTavRowClimaProController>(1, &TintedZero);
        t[EType::CheckIn] = OneRecord<kplIGui3dTavRowCheckInProController>(1, &TintedZero);
        t[EType::BarGraph] = RenameOnly<kplIGui3dTavRowBarGraphProController>();
        t[EType::Dynamic] = NoIconChange(&RenameRow<kplIGui3dTavDynamicProController>);
        t[EType::Seat] = NoIconChange(&RenameRow<kplIGui3dTavSeatProController>);
        t[EType::Dimmer] = NoIconChange(&RenameRow<kplIGui3dTavRowWidgetDimmerProController>);
        return t;
    }();
    return table;
}

// The one icon handler of the Dynamic and Seat kinds: it keeps nothing and does nothing.
const kplGui3dTavEditUIIconProEvent& NoIconHandler() {
    // One shared event serves both kinds, since the handler captures nothing and needs no overlay.
    static const kplGui3dTavEditUIIconProEvent handler = [] {
        kplGui3dTavEditUIIconProEvent e;
        e += [](kplIGui3dTavEditUIProController*, const Icon&, int) {};
        return e;
    }();
    return handler;
}

// Every refusal comes before the first write, so a refused change leaves the node's icon
// untouched. With two icons, ids -1 and 2 both stop at the first check.
void OnIconChange(editUIMVController& overlay, const Kind& kind, const Icon& newIcon, int id) {
    Node* node = overlay.nodeBase();
    if (!node || id < 0 || static_cast<std::size_t>(id) >= node->icons.size()) return;
    Widget* widget = overlay.itemGfx();
    // The two functions are tested first because calling an empty std::function throws, and
    // rename-only kinds leave both empty.
    const bool refresh = kind.iconWidget && kind.refresh && kind.iconWidget(widget);
    // Only the refresh path needs the count. A Seeker with one icon on its own row is refused
    // outright, while the same node on a widget of another type accepts slot 0 and stores it.
    if (refresh && node->icons.size() < kind.iconsRead(*node)) return;
    Icon& icon = node->icons[static_cast<std::size_t>(id)];
    icon.srcId = newIcon.srcId;
    // Resetting the whole struct first puts any member other than the two copied below back to its
    // default, so nothing of the previous picture's size remains. Position and canvas size are
    // treated the same way.
    icon.size = SG::SizePx{};
    icon.size.w = newIcon.size.w;
    icon.size.h = newIcon.size.h;
    icon.position = SG::PositionPx{};
    icon.position.x = newIcon.position.x;
    icon.position.y = newIcon.position.y;
    icon.canvasSize = SG::SizePx{};
    icon.canvasSize.w = newIcon.canvasSize.w;
    icon.canvasSize.h = newIcon.canvasSize.h;
    // Has to follow the field writes and precede the refresh, because Combo's refresh reads
    // textureTransform straight from the icon.
    icon.ComputeTextureTransform();
    if (refresh)
        kind.refresh(*node, widget, id);
    else if (!kind.storeWithoutWidget)
        return;
    overlay.StoreName();
}

void OnTextChange(editUIMVController& overlay, const Kind& kind, const std::string& text) {
    Node* node = overlay.nodeBase();
    if (!node) return;
    if (kind.rename) kind.rename(overlay.itemGfx(), text);
    // StoreName stores the name the node has at that moment, so assigning after it would store the
    // old one.
    node->name = text;
    overlay.StoreName();
}

// Bind deals with Dynamic and Seat before it asks this, so there the answer only singles out
// Dimmer.
bool NoIconKind(EType kind) { return kind == EType::Dynamic || kind == EType::Seat || kind == EType::Dimmer; }

} // namespace

// True for Dynamic and Seat as well, although their handler does nothing: it tells that a handler
// is bound, not that an icon change has an effect.
bool vnEditUIHandlers::HasIconHandler(EType kind) { return Table().count(kind) != 0 && kind != EType::Dimmer; }

// Includes IPCamera, whose rename leaves the widget alone but still changes and stores the node's
// name.
bool vnEditUIHandlers::HasTextHandler(EType kind) { return Table().count(kind) != 0; }

// With no node or a kind outside the table it returns before touching the panel, so handlers
// already set there remain.
void vnEditUIHandlers::Bind(kplIGui3dTavEditUIProController& panel, editUIMVController& overlay) {
    Node* node = overlay.nodeBase();
    if (!node) return;
    const auto found = Table().find(node->eType());
    if (found == Table().end()) return;
    // A pointer rather than a copy is enough, as the table entry lasts as long as the table
    // itself.
    const Kind* kind = &found->second;
    editUIMVController* target = &overlay;
    if (node->eType() == EType::Dynamic || node->eType() == EType::Seat) {
        // The shared event is const and serves later panels too, so it is added to a local event
        // and that one is moved into the panel.
        kplGui3dTavEditUIIconProEvent shared;
        shared += NoIconHandler();
        panel.set_onChangeIcon(std::move(shared));
    } else if (!NoIconKind(node->eType())) {
        kplGui3dTavEditUIIconProEvent onIcon;
        onIcon += [target, kind](kplIGui3dTavEditUIProController*, const Icon& icon, int id) {
            OnIconChange(*target, *kind, icon, id);
        };
        panel.set_onChangeIcon(std::move(onIcon));
    }
    kplGui3dTavEditUITextProEvent onText;
    onText += [target, kind](kplIGui3dTavEditUIProController*, const std::string& text) {
        OnTextChange(*target, *kind, text);
    };
    panel.set_onTextChange(std::move(onText));
}
