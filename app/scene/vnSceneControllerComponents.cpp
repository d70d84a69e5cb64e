// vnSceneController::CreateGfxComponent: the entry checks, the dispatch by node kind, the
// row set-up most kinds share, the navigation icons and the failure handling.
#include "app/scene/vnSceneController.h"
#include "app/scene/vnSceneControllerBuild.h"

#include "controllers/actuators/IBaseMVController.h"
#include "controllers/actuators/comboMVController.h"
#include "controllers/actuators/lockMVController.h"
#include "controllers/actuators/pulseMVController.h"
#include "controllers/actuators/seekerMVController.h"
#include "controllers/actuators/shutterMVController.h"
#include "controllers/actuators/sliderMVController.h"
#include "controllers/actuators/switchMVController.h"
#include "controllers/containers/favoritesMVController.h"
#include "controllers/features/barGraphMVController.h"
#include "controllers/features/checkInMVController.h"
#include "controllers/features/datePickerMVController.h"
#include "controllers/features/dynamicMVController.h"
#include "controllers/features/eventListViewMVController.h"
#include "controllers/features/infoColorMVController.h"
#include "controllers/features/infoMVController.h"
#include "controllers/features/infoTextMVController.h"
#include "controllers/features/inputMVController.h"
#include "controllers/features/irrigationMVController.h"
#include "controllers/features/mainBarMVController.h"
#include "controllers/features/pinPadMVController.h"
#include "controllers/features/powerMeterMVController.h"
#include "controllers/features/tabBarMVController.h"
#include "controllers/features/timeIntervalMVController.h"
#include "controllers/features/unknownMVController.h"
#include "controllers/features/weekTimerCalendarMVController.h"
#include "controllers/features/widgetDimmerMVController.h"
#include "controllers/media/mediaControllerMVController.h"
#include "controllers/remote/remoteControlMVController.h"
#include "controllers/scenario/remoteScenarioMVController.h"
#include "controllers/scenario/scenarioMVController.h"
#include "controllers/scenario/timerEditorMVController.h"
#include "controllers/setpoints/chronothermostatMVController.h"
#include "controllers/setpoints/climaMVController.h"
#include "controllers/setpoints/hueGroupMVController.h"
#include "controllers/setpoints/hueLightMVController.h"
#include "controllers/setpoints/rgbLightMVController.h"
#include "controllers/setpoints/thermostatMVController.h"
#include "controllers/setpoints/tunerMVController.h"
#include "core/Console.h"
#include "core/kplException.h"
#include "engine/SceneObject.h"
#include "platform/EngineLog.h"
#include "scene/SceneGraphAll.h"
#include "services/vnFactory.h"
#include "services/vnSceneIcons.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "widgets/containers/kplIGui3dTavMainListProController.h"
#include "widgets/containers/kplIGui3dTavMapNavigatorProController.h"
#include "widgets/containers/kplIGui3dTavRowListProController.h"
#include "widgets/containers/kplIGui3dTavTabListProController.h"
#include "widgets/entry/kplIGui3dTavPowerMeterProController.h"
#include "widgets/page/kplIGui3dTavDynamicProController.h"
#include "widgets/page/kplIGui3dTavErrorRowProController.h"
#include "widgets/page/kplIGui3dTavEventListViewProController.h"
#include "widgets/page/kplIGui3dTavFavoritesRowProController.h"
#include "widgets/page/kplIGui3dTavIconProController.h"
#include "widgets/page/kplIGui3dTavInputTextProController.h"
#include "widgets/page/kplIGui3dTavIrrigationRowProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowBarGraphProController.h"
#include "widgets/rows/kplIGui3dTavRowCheckInProController.h"
#include "widgets/rows/kplIGui3dTavRowClimaProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoColorProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoColorTextProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoProController.h"
#include "widgets/rows/kplIGui3dTavRowLockProController.h"
#include "widgets/rows/kplIGui3dTavRowPinPadProController.h"
#include "widgets/rows/kplIGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowPulseProController.h"
#include "widgets/rows/kplIGui3dTavRowRemoteControlProController.h"
#include "widgets/rows/kplIGui3dTavRowRemoteScenarioProController.h"
#include "widgets/rows/kplIGui3dTavRowScenarioProController.h"
#include "widgets/rows/kplIGui3dTavRowSwitchProController.h"
#include "widgets/rows/kplIGui3dTavRowTimerEditorProController.h"
#include "widgets/rows/kplIGui3dTavRowWeekTimerCalendarProController.h"
#include "widgets/timers/kplIGui3dTavRowDatePickerProController.h"
#include "widgets/timers/kplIGui3dTavRowTimeIntervalProController.h"
#include "widgets/values/kplIGui3dTavRowChronothermostatProController.h"
#include "widgets/values/kplIGui3dTavRowDropDownProController.h"
#include "widgets/values/kplIGui3dTavRowHUEProController.h"
#include "widgets/values/kplIGui3dTavRowRGBProController.h"
#include "widgets/values/kplIGui3dTavRowSeekerProController.h"
#include "widgets/values/kplIGui3dTavRowShutterProController.h"
#include "widgets/values/kplIGui3dTavRowSliderProController.h"
#include "widgets/values/kplIGui3dTavRowTunerProController.h"
#include "widgets/values/kplIGui3dTavRowWidgetDimmerProController.h"

#include <exception>
#include <functional>
#include <string>

namespace {

using Node = vnSceneController::Node;
using EType = vnSceneController::EType;

// Tolerates a missing widget, item or scene object, since a kind can fail before its row exists or
// is complete.
void DestroyObject(kplIGui3dBaseController* widget) {
    if (widget && widget->item() && widget->item()->gameObject()) widget->item()->gameObject()->Destroy();
}

// A node without a scene counts as list style.
bool IsMapStyle(const Node& node) { return node.scene() && node.scene()->isGuiMapStyle; }

// Takes the skin's getter as a member pointer, so the caller names the colour and the check for a
// missing skin stays in one place. Without a skin the result is opaque white.
engine::Color SkinColor(engine::Color (kplIGui3dSkinPro::*color)() const) {
    kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
    return skin ? (skin->*color)() : engine::Color(1, 1, 1, 1);
}

} // namespace

// m_rowBkgColorA means that the next list row takes colour A. Starting from true, three list rows
// get A, B, A and leave the flag false. A map widget takes B and sets the flag to true, so a list
// row created after it starts with A again.
void vnSceneController::stripe(kplIGui3dBaseController& widget, bool isMapStyle) {
    engine::Color color;
    if (isMapStyle) {
        color = SkinColor(&kplIGui3dSkinPro::tavBackgroundColorB);
        m_rowBkgColorA = true;
    } else if (m_rowBkgColorA) {
        color = SkinColor(&kplIGui3dSkinPro::tavBackgroundColorA);
        m_rowBkgColorA = false;
    } else {
        color = SkinColor(&kplIGui3dSkinPro::tavBackgroundColorB);
        m_rowBkgColorA = true;
    }
    // The flag has already moved on by now, so a widget without a mesh still uses up its turn in
    // the alternation.
    if (kplIGui3dItem* item = widget.item())
        if (kplIGui3dMesh* mesh = item->mesh()) mesh->set_color(color);
}

// Rows, tabs, main-bar entries and scenarios all navigate through this one call, so they pass the
// same flags and the same two -1 values. A change here alters each of those clicks.
void vnSceneController::raise_navigation(Node* node) { m_onClickedCallback(node, true, false, true, -1, -1); }

// Returns null when the node is to show nothing, an error row when its kind failed with a standard
// exception, and the finished widget otherwise. Callers must therefore expect null. The inner try
// cleans up after a kind; the outer one keeps exceptions from the bars and from that cleanup away
// from the caller.
kplIGui3dBaseController* vnSceneController::CreateGfxComponent(Node* node, Resources* m_resources) {
    // Entry checks: outside every handler, before anything is made.
    if (!node || !node->scene()) return nullptr;
    const EType kind = node->eType();
    // The hide flag is read here for main bars alone; other kinds pass this check whatever its
    // value.
    if (kind == EType::MainBar && node->isHide) return nullptr;
    if (!PassesUserLevels(*node)) return nullptr;
    if (kind == EType::Log) return nullptr;

    // Declared outside the try so that the outer handlers can still return an error row that was
    // made before something else failed, such as its colouring.
    kplIGui3dBaseController* errorRow = nullptr;
    try {
        // The two bars are made without a Build, so an exception in them skips the inner handler:
        // it is logged below and null is returned, with no error row in the bar.
        switch (kind) {
        case EType::MainBar: return create_main_bar(*node, m_resources);
        case EType::TabBar: return create_tab_bar(*node, m_resources);
        default: break;
        }
        // Declared before the inner try, because the handler needs to reach the widget and
        // controller made up to the point of failure.
        Build b{*node, m_resources};
        try {
            return create_kind(b);
        } catch (const std::exception& e) {
            // The kind's own handling: what was made goes, an error row takes its place.
            if (b.controller) {
                // The controller was given the widget's pointer, so it goes before the widget's
                // scene object does. A kind that failed earlier has no controller yet and skips
                // this step.
                b.controller->Destroy();
                b.controller.reset();
            }
            DestroyObject(b.widget);
            b.widget = nullptr;
            kpl::Console::WriteLine("exception on CreateGfxComponent [" + LogName(kind) + "]: " + e.what());
            kplIGui3dTavErrorRowProController* error = vnFactory::CreateErrorRow().get();
            if (!error) return nullptr;
            // Recorded before the colouring, so an exception from stripe still leaves the row to
            // be returned by the outer handler.
            errorRow = error;
            // The error row is striped as a list row even in map style, and so takes its turn in
            // the alternation.
            stripe(*error, false);
            return error;
        }
    } catch (const std::exception& e) {
        // Reached by failures of the two bars and by anything thrown while the inner handler was
        // cleaning up.
        platform::EngineLog::Write(std::string("CreateGfxComponent: ") + e.what());
        return errorRow;
    } catch (...) {
        // An exception not derived from std::exception passes the inner handler by and ends here,
        // so it puts no error row in the list.
        platform::EngineLog::Write("CreateGfxComponent: an error without a message");
        return errorRow;
    }
}

// The set-up shared by most rows. `row` is the whole widget, with its size and text; `base` is the
// row inside it that carries the map style and the click event. Full fits the width and writes the
// name; RefreshText fits the width but just updates the present text; NoWidthNoText leaves both
// alone; Launcher writes the name, keeps the width and clears m_popup. Arrow and navigation follow
// the children in each variant.
void vnSceneController::row_frame(Build& b, kplIGui3dBaseController& row, kplIGui3dTavRowProController& base,
                                  const std::function<void()>& showArrow, EFrame variant) {
    Node& node = b.node;
    const bool map = IsMapStyle(node);
    // A launcher gets its map style before stripe colours it; the other variants get it
    // afterwards.
    if (variant == EFrame::Launcher) base.set_isMapStyle(map);
    stripe(row, map);
    if (map) {
        base.set_isMapStyle(true);
        // The node's setting for its background is passed on in map style alone; a list row is
        // left as its factory made it.
        base.set_withoutBackground(node.disableCircle);
    } else {
        base.set_isMapStyle(false);
    }
    if (variant == EFrame::Full || variant == EFrame::RefreshText)
        if (kplIGui3dTavRowListProController* rows = m_rowList.get())
            if (kplIGui3dItem* item = row.item(); item && rows->item()) {
                // Just the width comes from the list. In a list 320 wide, a row of 200 by 40
                // becomes 320 by 40.
                const engine::Vector3 size = item->size();
                item->set_size({rows->item()->size().x, size.y, size.z});
            }
    kplIGui3dMeshText* text = row.text();
    if (variant != EFrame::NoWidthNoText && text) {
        // RefreshText keeps the text the widget already has, so a kind using it must have its name
        // from the factory call.
        if (variant != EFrame::RefreshText) text->set_text(node.name);
        text->Update();
    }
    if (node.ChildCount() > 0) {
        // A callable is passed in because the arrow belongs to the concrete row class, not to
        // `base`. A kind can also pass an empty one and remain clickable without an arrow.
        showArrow();
        // The handler outlives both the Build and this call, so it captures the node's address
        // rather than the local reference. The node must stay in existence as long as its row can
        // be clicked.
        Node* target = &node;
        base.onClickedCallback() += [this, target](kplIGui3dTavRowProController*) { raise_navigation(target); };
    }
    if (variant == EFrame::Launcher) {
        // Bar graph, remote control, PIN pad, check-in and climate rows pass here, so creating one
        // of them drops the pop-up reference the controller held.
        m_popup = nullptr;
        if (text) text->set_text(node.name);
    }
}

// The table is built on the first call and shared from then on. A kind listed here is made by its
// creator alone; one that is not goes through create_later_kind and may end as a plain row. Two
// pairs share a creator: HUE lamp and group, web and browser. The two bars and Log are absent
// because CreateGfxComponent deals with them earlier.
const std::map<EType, vnSceneController::Creator>& vnSceneController::KindCreators() {
    static const std::map<EType, Creator> creators{
        {EType::Switch, &vnSceneController::create_switch},
        {EType::Shutter, &vnSceneController::create_shutter},
        {EType::Slider, &vnSceneController::create_slider},
        {EType::Tuner, &vnSceneController::create_tuner},
        {EType::Thermostat, &vnSceneController::create_thermostat},
        {EType::TimedThermostat, &vnSceneController::create_chronothermostat},
        {EType::Clima, &vnSceneController::create_clima},
        {EType::RGBLight, &vnSceneController::create_rgb_light},
        {EType::HUELight, &vnSceneController::create_hue_light},
        {EType::HUEGroup, &vnSceneController::create_hue_light},
        {EType::TimerEditor, &vnSceneController::create_timer_editor},
        {EType::Pulse, &vnSceneController::create_pulse},
        {EType::Lock, &vnSceneController::create_lock},
        {EType::Seeker, &vnSceneController::create_seeker},
        {EType::Combo, &vnSceneController::create_combo},
        {EType::Scenario, &vnSceneController::create_scenario},
        {EType::RemoteScenario, &vnSceneController::create_remote_scenario},
        {EType::RemoteControl, &vnSceneController::create_remote_control},
        {EType::Label, &vnSceneController::create_label},
        {EType::Info, &vnSceneController::create_info},
        {EType::InfoColor, &vnSceneController::create_info_color},
        {EType::InfoText, &vnSceneController::create_info_text},
        {EType::BarGraph, &vnSceneController::create_bar_graph},
        {EType::GoTo, &vnSceneController::create_go_to},
        {EType::WeekTimerCalendar, &vnSceneController::create_week_timer_calendar},
        {EType::PinPad, &vnSceneController::create_pin_pad},
        {EType::MediaController, &vnSceneController::create_media_controller},
        {EType::CheckIn, &vnSceneController::create_check_in},
        {EType::DatePicker, &vnSceneController::create_date_picker},
        {EType::TimeInterval, &vnSceneController::create_time_interval},
        {EType::TextEntry, &vnSceneController::create_input_text},
        {EType::Dynamic, &vnSceneController::create_dynamic},
        {EType::PowerMeter, &vnSceneController::create_power_meter},
        {EType::EventList, &vnSceneController::create_event_list},
        {EType::ListView, &vnSceneController::create_list_view},
        {EType::Form, &vnSceneController::create_form},
        {EType::Irrigation, &vnSceneController::create_irrigation},
        {EType::Favorites, &vnSceneController::create_favorites},
        {EType::Web, &vnSceneController::create_web_row},
        {EType::Browser, &vnSceneController::create_web_row},
        {EType::DynamicWebPage, &vnSceneController::create_dynamic_web_page},
        {EType::Dimmer, &vnSceneController::create_dimmer_or_plain},
    };
    return creators;
}

// True for Dimmer as well, although a dimmer lacking one of its parts can still end as a plain
// row. False for the two bars, which are not made through the table.
bool vnSceneController::HasOwnRow(EType kind) { return KindCreators().count(kind) != 0; }

kplIGui3dBaseController* vnSceneController::create_kind(Build& b) {
    const auto it = KindCreators().find(b.node.eType());
    // The creator's answer is final, null included: a scenario on level 2 that is not styled as a
    // row shows nothing and does not fall through to a plain row.
    if (it != KindCreators().end()) return (this->*it->second)(b);
    // Null here means that the kind was not handled, not that it failed; a failure is reported by
    // an exception.
    if (kplIGui3dBaseController* own = create_later_kind(b)) return own;
    return create_plain_row(b);
}

// When create_dimmer declines, the node takes the same way as a kind outside the table. It
// declines before making anything, so `b` is still empty for the next creator.
kplIGui3dBaseController* vnSceneController::create_dimmer_or_plain(Build& b) {
    if (kplIGui3dBaseController* row = create_dimmer(b)) return row;
    if (kplIGui3dBaseController* own = create_later_kind(b)) return own;
    return create_plain_row(b);
}

// The fallback row shows the name and, with children, navigates. If the factory gives nothing it
// returns null without throwing, so this case yields no error row, unlike the creators for
// specific kinds.
kplIGui3dBaseController* vnSceneController::create_plain_row(Build& b) {
    Node& node = b.node;
    // Default branch: a plain row (none in map style).
    if (IsMapStyle(node)) return nullptr;
    kplIGui3dTavRowProController* row = vnFactory::CreateRow(node.name).get();
    if (!row) return nullptr;
    b.widget = row;
    // A plain row is its own base, hence the same object twice.
    row_frame(
        b, *row, *row, [row] { row->set_isArrowSubMenuVisible(true); }, EFrame::Full);
    b.controller = std::make_unique<unknownMVController>(&node, m_tav, row, this);
    // The controller is handed over as the last step. Until then `b` owns it, so a failure on the
    // way is cleaned up by CreateGfxComponent.
    append_row_controller(std::move(b.controller));
    return row;
}

// ---- displays

kplIGui3dBaseController* vnSceneController::create_info(Build& b) {
    // The kind value chose this creator, but the controller needs the concrete class, so the two
    // are checked against each other. As in the other creators, a mismatch throws and the user
    // sees an error row in that place.
    auto* node = dynamic_cast<kpl::Ruvo::SceneGraph::Info*>(&b.node);
    if (!node) throw kpl::kplException(kpl::EError::InvalidPointer, "the node is no info");
    kplIGui3dTavRowInfoProController* row = vnFactory::CreateInfo(node->name).get();
    if (!row) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateInfo gave no row");
    // Noted at once, before the next step that can throw; otherwise the row's scene object would
    // be left behind when a later step fails. The creators below keep the same order.
    b.widget = row;
    kplGui3dTavRowProController* base = row->baseItemRow();
    // Map style and clicks are set on the inner row, so a widget without one cannot be framed and
    // is given up.
    if (!base) throw kpl::kplException(kpl::EError::InvalidPointer, "the info row has no base row");
    row_frame(
        b, *row, *base, [row] { row->set_isArrowSubMenuVisible(true); }, EFrame::Full);
    b.controller = std::make_unique<infoMVController>(node, m_tav, row, this, false);
    append_row_controller(std::move(b.controller));
    return row;
}

kplIGui3dBaseController* vnSceneController::create_info_color(Build& b) {
    auto* node = dynamic_cast<kpl::Ruvo::SceneGraph::InfoColor*>(&b.node);
    if (!node) throw kpl::kplException(kpl::EError::InvalidPointer, "the node is no info colour");
    kplIGui3dTavRowInfoColorProController* row = vnFactory::CreateInfoColor(node->name).get();
    if (!row) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateInfoColor gave no row");
    b.widget = row;
    // A named local is needed because SetIcon takes a pointer here, whereas most other rows take
    // the icon model itself.
    const IconModel pair = vnSceneIcons::Pair(*node, b.resources);
    row->SetIcon(&pair, 0.75f);
    kplGui3dTavRowProController* base = row->baseItemRow();
    if (!base) throw kpl::kplException(kpl::EError::InvalidPointer, "the info colour row has no base row");
    row_frame(
        b, *row, *base, [row] { row->set_isArrowSubMenuVisible(true); }, EFrame::Full);
    b.controller = std::make_unique<infoColorMVController>(node, m_tav, row, this, false);
    append_row_controller(std::move(b.controller));
    return row;
}

// No icon is set in this creator. It differs from create_info in the row type and the controller,
// while frame and order are the same.
kplIGui3dBaseController* vnSceneController::create_info_text(Build& b) {
    auto* node = dynamic_cast<kpl::Ruvo::SceneGraph::InfoText*>(&b.node);
    if (!node) throw kpl::kplException(kpl::EError::InvalidPointer, "the node is no info text");
    kplIGui3dTavRowInfoColorTextProController* row = vnFactory::CreateInfoColorText(node->name).get();
    if (!row) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateInfoColorText gave no row");
    b.widget = row;
    kplGui3dTavRowProController* base = row->baseItemRow();
    if (!base) throw kpl::kplException(kpl::EError::InvalidPointer, "the info text row has no base row");
    row_frame(
        b, *row, *base, [row] { row->set_isArrowSubMenuVisible(true); }, EFrame::Full);
    b.controller = std::make_unique<infoTextMVController>(node, m_tav, row, this, false);
    append_row_controller(std::move(b.controller));
    return row;
}

// Uses the launcher frame: the row keeps the width its factory gave it, and m_popup is cleared
// when it is created.
kplIGui3dBaseController* vnSceneController::create_bar_graph(Build& b) {
    auto* node = dynamic_cast<kpl::Ruvo::SceneGraph::BarGraph*>(&b.node);
    if (!node) throw kpl::kplException(kpl::EError::InvalidPointer, "the node is no bar graph");
    kplIGui3dTavRowBarGraphProController* row = vnFactory::CreateBarGraphRow(node->name).get();
    if (!row) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateBarGraphRow gave no row");
    b.widget = row;
    kplGui3dTavRowProController* base = row->baseItemRow();
    if (!base) throw kpl::kplException(kpl::EError::InvalidPointer, "the bar-graph row has no base row");
    row_frame(
        b, *row, *base, [row] { row->set_isArrowSubMenuVisible(true); }, EFrame::Launcher);
    b.controller = std::make_unique<barGraphMVController>(node, m_tav, row, this);
    append_row_controller(std::move(b.controller));
    return row;
}

kplIGui3dBaseController* vnSceneController::create_dimmer(Build& b) {
    auto* node = dynamic_cast<kpl::Ruvo::SceneGraph::Dimmer*>(&b.node);
    // a dimmer without both parts is a plain row
    if (!node || !node->power || !node->intensity) return nullptr;
    kplIGui3dTavRowWidgetDimmerProController* row = vnFactory::CreateRowWidgetDimmer(node->name).get();
    if (!row) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateRowWidgetDimmer gave no row");
    b.widget = row;
    // Icon and on state both come from the power part, so the row looks like that switch; the
    // controller below gets the whole dimmer, with the intensity as well.
    row->SetIcon(vnSceneIcons::Pair(*node->power, b.resources), vnSceneIcons::SwitchOn(*node->power, b.resources));
    kplGui3dTavRowProController* base = row->baseItemRow();
    if (!base) throw kpl::kplException(kpl::EError::InvalidPointer, "the dimmer row has no base row");
    row_frame(
        b, *row, *base, [row] { row->set_isArrowSubMenuVisible(true); }, EFrame::Full);
    b.controller = std::make_unique<widgetDimmerMVController>(node, m_tav, row, this);
    append_row_controller(std::move(b.controller));
    return row;
}

// ---- feature launchers

void vnSceneController::list_only_frame(Build& b, kplIGui3dBaseController& row, kplIGui3dTavRowProController& base) {
    // The reduced frame for the calendar, date-picker, time-interval and event-list rows. Unlike
    // row_frame it fits the width and writes the name in list style only, and it shows no arrow
    // even when the node has children and a click navigates.
    Node& node = b.node;
    const bool map = IsMapStyle(node);
    stripe(row, map);
    base.set_isMapStyle(map);
    // Passed on in map style alone, as row_frame does it.
    if (map) base.set_withoutBackground(node.disableCircle);
    if (!map) {
        if (kplIGui3dTavRowListProController* rows = m_rowList.get())
            if (kplIGui3dItem* item = row.item(); item && rows->item()) {
                // The height and depth of the row are kept; the width becomes that of the list,
                // provided both items exist.
                const engine::Vector3 size = item->size();
                item->set_size({rows->item()->size().x, size.y, size.z});
            }
        if (kplIGui3dMeshText* text = row.text()) {
            text->set_text(node.name);
            text->Update();
        }
    }
    if (node.ChildCount() > 0) {
        // A pointer is captured because the Build that holds the reference is gone by the time of
        // the click.
        Node* target = &node;
        base.onClickedCallback() += [this, target](kplIGui3dTavRowProController*) { raise_navigation(target); };
    }
}

// Sets the icon before the frame and uses the reduced frame, so in map style neither name nor
// width is touched here. The controller also gets the resources.
kplIGui3dBaseController* vnSceneController::create_week_timer_calendar(Build& b) {
    auto* node = dynamic_cast<kpl::Ruvo::SceneGraph::WeekTimerCalendar*>(&b.node);
    if (!node) throw kpl::kplException(kpl::EError::InvalidPointer, "the node is no week-timer calendar");
    kplIGui3dTavRowWeekTimerCalendarProController* row = vnFactory::CreateWeekTimerCalendarRow(node->name).get();
    if (!row) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateWeekTimerCalendarRow gave no row");
    b.widget = row;
    row->SetIcon(vnSceneIcons::Single(*node, b.resources));
    kplGui3dTavRowProController* base = row->baseItemRow();
    if (!base) throw kpl::kplException(kpl::EError::InvalidPointer, "the week-timer calendar row has no base row");
    list_only_frame(b, *row, *base);
    b.controller = std::make_unique<weekTimerCalendarMVController>(node, m_tav, row, b.resources, this);
    append_row_controller(std::move(b.controller));
    return row;
}

// A full row with a single icon. In contrast to create_scenario, it makes a row whatever the
// node's style or level.
kplIGui3dBaseController* vnSceneController::create_remote_scenario(Build& b) {
    auto* node = dynamic_cast<kpl::Ruvo::SceneGraph::RemoteScenario*>(&b.node);
    if (!node) throw kpl::kplException(kpl::EError::InvalidPointer, "the node is no recorded scenario");
    kplIGui3dTavRowRemoteScenarioProController* row = vnFactory::CreateRemoteScenario(node->name).get();
    if (!row) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateRemoteScenario gave no row");
    b.widget = row;
    row->SetIcon(vnSceneIcons::Single(*node, b.resources));
    kplGui3dTavRowProController* base = row->baseItemRow();
    if (!base) throw kpl::kplException(kpl::EError::InvalidPointer, "the recorded-scenario row has no base row");
    row_frame(
        b, *row, *base, [row] { row->set_isArrowSubMenuVisible(true); }, EFrame::Full);
    b.controller = std::make_unique<remoteScenarioMVController>(node, m_tav, row, b.resources, this);
    append_row_controller(std::move(b.controller));
    return row;
}

kplIGui3dBaseController* vnSceneController::create_remote_control(Build& b) {
    auto* node = dynamic_cast<kpl::Ruvo::SceneGraph::RemoteControl*>(&b.node);
    if (!node) throw kpl::kplException(kpl::EError::InvalidPointer, "the node is no remote control");
    kplIGui3dTavRowRemoteControlProController* row = vnFactory::CreateRemoteControlRow(node->name).get();
    if (!row) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateRemoteControlRow gave no row");
    b.widget = row;
    // A node without icons keeps the picture of its factory row; Single is asked for one only when
    // the list has an entry.
    if (!node->icons.empty()) row->SetIcon(vnSceneIcons::Single(*node, b.resources));
    kplGui3dTavRowProController* base = row->baseItemRow();
    if (!base) throw kpl::kplException(kpl::EError::InvalidPointer, "the remote-control row has no base row");
    // The launcher frame is used here, while create_media_controller puts the full frame on the
    // same row type. A change to the shared row class affects both.
    row_frame(
        b, *row, *base, [row] { row->set_isArrowSubMenuVisible(true); }, EFrame::Launcher);
    // tmpIcon can give null, so the controller receives an optional that is empty in that case.
    // The icon is copied out of the pointer, so the controller does not depend on how long the
    // pointer stays valid. The media, chronothermostat, RGB and HUE creators do the same.
    std::optional<kpl::Ruvo::SceneGraph::Icon> icon;
    if (const kpl::Ruvo::SceneGraph::Icon* first = tmpIcon()) icon = *first;
    b.controller = std::make_unique<remoteControlMVController>(node, m_tav, row, b.resources, icon, this);
    append_row_controller(std::move(b.controller));
    return row;
}

// The first icon is used twice: doubled for the row here, and by itself for the controller further
// down. Both must use index 0, or the row and what its controller shows would differ.
kplIGui3dBaseController* vnSceneController::create_pin_pad(Build& b) {
    auto* node = dynamic_cast<kpl::Ruvo::SceneGraph::PinPad*>(&b.node);
    if (!node) throw kpl::kplException(kpl::EError::InvalidPointer, "the node is no PIN pad");
    kplIGui3dTavRowPinPadProController* row = vnFactory::CreatePinPadRow(node->name).get();
    if (!row) throw kpl::kplException(kpl::EError::InvalidPointer, "CreatePinPadRow gave no row");
    b.widget = row;
    row->SetIcon(vnSceneIcons::Doubled(*node, 0, b.resources));
    kplGui3dTavRowProController* base = row->baseItemRow();
    if (!base) throw kpl::kplException(kpl::EError::InvalidPointer, "the PIN-pad row has no base row");
    row_frame(
        b, *row, *base, [row] { row->set_isArrowSubMenuVisible(true); }, EFrame::Launcher);
    b.controller =
        std::make_unique<pinPadMVController>(node, m_tav, row, vnSceneIcons::At(*node, 0), b.resources, this);
    append_row_controller(std::move(b.controller));
    return row;
}

namespace {

// The first object named `from` below `t` (depth first) takes the name `to`.
bool RenameDescendant(engine::Transform& t, std::string_view from, const std::string& to) {
    // Children only are compared, never `t` itself. Each child is tested before its own
    // descendants, so with two objects of that name the one met first on the way down is renamed
    // and the other keeps its name.
    for (std::size_t i = 0; i < t.childCount(); ++i) {
        engine::Transform* c = t.GetChild(i);
        if (!c) continue;
        if (c->sceneObject().name() == from) {
            c->sceneObject().set_name(to);
            // Stops at the first hit; the result tells the callers up the recursion to stop too.
            return true;
        }
        if (RenameDescendant(*c, from, to)) return true;
    }
    return false;
}

} // namespace

kplIGui3dBaseController* vnSceneController::create_media_controller(Build& b) {
    auto* node = dynamic_cast<kpl::Ruvo::SceneGraph::MediaController*>(&b.node);
    if (!node) throw kpl::kplException(kpl::EError::InvalidPointer, "the node is no media controller");
    kplIGui3dTavRowRemoteControlProController* row = vnFactory::CreateRemoteControlRow(node->name).get();
    if (!row) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateRemoteControlRow gave no row");
    b.widget = row;
    // the media row borrows the remote-control launcher row: its button takes a name of its
    // own, so that a page holding both rows tells the two buttons apart
    if (kplIGui3dItem* item = row->item())
        if (engine::Transform* t = item->transform()) RenameDescendant(*t, "_remoteButton", "_mediaButton");
    row->SetIcon(vnSceneIcons::Doubled(*node, 0, b.resources));
    kplGui3dTavRowProController* base = row->baseItemRow();
    if (!base) throw kpl::kplException(kpl::EError::InvalidPointer, "the media controller row has no base row");
    // The full frame fits the row to the list's width and leaves m_popup alone, unlike the
    // remote-control row built from the same factory call.
    row_frame(
        b, *row, *base, [row] { row->set_isArrowSubMenuVisible(true); }, EFrame::Full);
    std::optional<kpl::Ruvo::SceneGraph::Icon> icon;
    if (const kpl::Ruvo::SceneGraph::Icon* first = tmpIcon()) icon = *first;
    b.controller = std::make_unique<mediaControllerMVController>(node, m_tav, row, b.resources, icon, this);
    append_row_controller(std::move(b.controller));
    return row;
}

// The access-control row gets its first icon twice, doubled for the row and plain for the
// controller, and uses the launcher frame. create_clima follows the same pattern.
kplIGui3dBaseController* vnSceneController::create_check_in(Build& b) {
    auto* node = dynamic_cast<kpl::Ruvo::SceneGraph::CheckIn*>(&b.node);
    if (!node) throw kpl::kplException(kpl::EError::InvalidPointer, "the node is no access-control device");
    kplIGui3dTavRowCheckInProController* row = vnFactory::CreateRowCheckIn(node->name).get();
    if (!row) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateRowCheckIn gave no row");
    b.widget = row;
    kplGui3dTavRowProController* base = row->baseItemRow();
    if (!base) throw kpl::kplException(kpl::EError::InvalidPointer, "the access-control row has no base row");
    // The map style is set before the icon, so the base row already has it when SetIcon runs;
    // row_frame sets the same value again later.
    base->set_isMapStyle(IsMapStyle(*node));
    row->SetIcon(vnSceneIcons::Doubled(*node, 0, b.resources));
    row_frame(
        b, *row, *base, [row] { row->set_isArrowSubMenuVisible(true); }, EFrame::Launcher);
    b.controller =
        std::make_unique<checkInMVController>(node, m_tav, row, b.resources, vnSceneIcons::At(*node, 0), true, this);
    append_row_controller(std::move(b.controller));
    return row;
}

// No icon is set, and the reduced frame is used: children make the row clickable but give no
// arrow.
kplIGui3dBaseController* vnSceneController::create_date_picker(Build& b) {
    auto* node = dynamic_cast<kpl::Ruvo::SceneGraph::DatePicker*>(&b.node);
    if (!node) throw kpl::kplException(kpl::EError::InvalidPointer, "the node is no date picker");
    kplIGui3dTavRowDatePickerProController* row = vnFactory::CreateDatePickerRow(node->name).get();
    if (!row) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateDatePickerRow gave no row");
    b.widget = row;
    kplGui3dTavRowProController* base = row->baseItemRow();
    if (!base) throw kpl::kplException(kpl::EError::InvalidPointer, "the date-picker row has no base row");
    list_only_frame(b, *row, *base);
    b.controller = std::make_unique<datePickerMVController>(node, m_tav, row, this);
    append_row_controller(std::move(b.controller));
    return row;
}

// Built like the date-picker row, with its own widget and controller; neither of the two
// controllers receives the resources.
kplIGui3dBaseController* vnSceneController::create_time_interval(Build& b) {
    auto* node = dynamic_cast<kpl::Ruvo::SceneGraph::TimeInterval*>(&b.node);
    if (!node) throw kpl::kplException(kpl::EError::InvalidPointer, "the node is no time interval");
    kplIGui3dTavRowTimeIntervalProController* row = vnFactory::CreateTimeIntervalRow(node->name).get();
    if (!row) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateTimeIntervalRow gave no row");
    b.widget = row;
    kplGui3dTavRowProController* base = row->baseItemRow();
    if (!base) throw kpl::kplException(kpl::EError::InvalidPointer, "the time-interval row has no base row");
    list_only_frame(b, *row, *base);
    b.controller = std::make_unique<timeIntervalMVController>(node, m_tav, row, this);
    append_row_controller(std::move(b.controller));
    return row;
}

kplIGui3dBaseController* vnSceneController::create_input_text(Build& b) {
    auto* node = dynamic_cast<kpl::Ruvo::SceneGraph::TextEntry*>(&b.node);
    if (!node) throw kpl::kplException(kpl::EError::InvalidPointer, "the node is no text entry");
    kplIGui3dTavInputTextProController* row = vnFactory::CreateInputText(node->name).get();
    if (!row) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateInputText gave no row");
    b.widget = row;
    // The icon is the selected variant of a single icon, unlike the other single-icon rows, which
    // take the normal one.
    row->SetIcon(vnSceneIcons::SingleSelected(*node, b.resources));
    kplGui3dTavRowProController* base = row->baseItemRow();
    if (!base) throw kpl::kplException(kpl::EError::InvalidPointer, "the text-input row has no base row");
    row_frame(
        b, *row, *base, [row] { row->set_isArrowSubMenuVisible(true); }, EFrame::Full);
    b.controller = std::make_unique<inputMVController>(node, m_tav, row, this);
    append_row_controller(std::move(b.controller));
    return row;
}

// The row itself gets no icon here; the resources go to the controller instead.
kplIGui3dBaseController* vnSceneController::create_dynamic(Build& b) {
    auto* node = dynamic_cast<kpl::Ruvo::SceneGraph::Dynamic*>(&b.node);
    if (!node) throw kpl::kplException(kpl::EError::InvalidPointer, "the node is no dynamic list");
    kplIGui3dTavDynamicProController* row = vnFactory::CreateDynamic(node->name).get();
    if (!row) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateDynamic gave no row");
    b.widget = row;
    kplGui3dTavRowProController* base = row->baseItemRow();
    if (!base) throw kpl::kplException(kpl::EError::InvalidPointer, "the dynamic list row has no base row");
    row_frame(
        b, *row, *base, [row] { row->set_isArrowSubMenuVisible(true); }, EFrame::Full);
    b.controller = std::make_unique<dynamicMVController>(node, m_tav, row, b.resources, this);
    append_row_controller(std::move(b.controller));
    return row;
}

kplIGui3dBaseController* vnSceneController::create_power_meter(Build& b) {
    auto* node = dynamic_cast<kpl::Ruvo::SceneGraph::PowerMeter*>(&b.node);
    if (!node) throw kpl::kplException(kpl::EError::InvalidPointer, "the node is no power meter");
    kplIGui3dTavPowerMeterProController* row = vnFactory::CreatePowerMeter(node->name).get();
    if (!row) throw kpl::kplException(kpl::EError::InvalidPointer, "CreatePowerMeter gave no row");
    b.widget = row;
    kplGui3dTavRowProController* base = row->baseItemRow();
    if (!base) throw kpl::kplException(kpl::EError::InvalidPointer, "the power-meter row has no base row");
    // each chart button shows its chart's first icon
    const auto icon = [&](const kpl::Ruvo::SceneGraph::Chart* chart) {
        return chart && !chart->icons.empty() ? vnSceneIcons::Single(*chart, b.resources) : IconModel{};
    };
    row->setIcons(icon(node->energyChart), icon(node->powerChart));
    row_frame(
        b, *row, *base, [row] { row->set_isArrowSubMenuVisible(true); }, EFrame::Full);
    b.controller = std::make_unique<powerMeterMVController>(node, m_tav, row, b.resources, this);
    append_row_controller(std::move(b.controller));
    return row;
}

// Combines a single icon with the reduced frame. The controller receives the resources along with
// the row.
kplIGui3dBaseController* vnSceneController::create_event_list(Build& b) {
    auto* node = dynamic_cast<kpl::Ruvo::SceneGraph::EventList*>(&b.node);
    if (!node) throw kpl::kplException(kpl::EError::InvalidPointer, "the node is no event list");
    kplIGui3dTavEventListViewProController* row = vnFactory::CreateEventListViewRow(node->name).get();
    if (!row) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateEventListViewRow gave no row");
    b.widget = row;
    row->SetIcon(vnSceneIcons::Single(*node, b.resources));
    kplGui3dTavRowProController* base = row->baseItemRow();
    if (!base) throw kpl::kplException(kpl::EError::InvalidPointer, "the event-list row has no base row");
    list_only_frame(b, *row, *base);
    b.controller = std::make_unique<eventListViewMVController>(node, m_tav, row, b.resources, this);
    append_row_controller(std::move(b.controller));
    return row;
}

// The resources are used here for the icon alone; the irrigation controller is not given them.
kplIGui3dBaseController* vnSceneController::create_irrigation(Build& b) {
    auto* node = dynamic_cast<kpl::Ruvo::SceneGraph::Irrigation*>(&b.node);
    if (!node) throw kpl::kplException(kpl::EError::InvalidPointer, "the node is no irrigation");
    kplIGui3dTavIrrigationRowProController* row = vnFactory::CreateIrrigationRow(node->name).get();
    if (!row) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateIrrigationRow gave no row");
    b.widget = row;
    row->SetIcon(vnSceneIcons::Single(*node, b.resources));
    kplGui3dTavRowProController* base = row->baseItemRow();
    if (!base) throw kpl::kplException(kpl::EError::InvalidPointer, "the irrigation row has no base row");
    row_frame(
        b, *row, *base, [row] { row->set_isArrowSubMenuVisible(true); }, EFrame::Full);
    b.controller = std::make_unique<irrigationMVController>(node, m_tav, row, this);
    append_row_controller(std::move(b.controller));
    return row;
}

kplIGui3dBaseController* vnSceneController::create_favorites(Build& b) {
    auto* node = dynamic_cast<kpl::Ruvo::SceneGraph::Favorites*>(&b.node);
    if (!node) throw kpl::kplException(kpl::EError::InvalidPointer, "the node is no favourites node");
    kplIGui3dTavFavoritesRowProController* row = vnFactory::CreateFavoritesRow(node->name).get();
    if (!row) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateFavoritesRow gave no row");
    b.widget = row;
    row->SetIcon(vnSceneIcons::Single(*node, b.resources));
    kplGui3dTavRowProController* base = row->baseItemRow();
    if (!base) throw kpl::kplException(kpl::EError::InvalidPointer, "the favourites row has no base row");
    row_frame(
        b, *row, *base, [row] { row->set_isArrowSubMenuVisible(true); }, EFrame::Full);
    // This controller gets the members m_resourceManager and m_tmpIcon directly, in contrast to
    // others that are given the resources of this build and a copied first icon.
    b.controller = std::make_unique<favoritesMVController>(node, m_tav, row, m_resourceManager, m_tmpIcon, this);
    append_row_controller(std::move(b.controller));
    return row;
}

// ---- actuators

kplIGui3dBaseController* vnSceneController::create_switch(Build& b) {
    // The usual order of an actuator: check the class, make the row, note it in `b`, set the icon,
    // frame the row, then make the controller and hand it over. The controller comes last because
    // it is built on the finished row.
    auto* node = dynamic_cast<kpl::Ruvo::SceneGraph::Switch*>(&b.node);
    if (!node) throw kpl::kplException(kpl::EError::InvalidPointer, "the node is no switch");
    kplIGui3dTavRowSwitchProController* row = vnFactory::CreateSwitch(node->name).get();
    if (!row) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateSwitch gave no row");
    b.widget = row;
    // The second argument gives the row its starting state, so it shows on or off correctly before
    // the controller does anything.
    row->SetIcon(vnSceneIcons::Pair(*node, b.resources), vnSceneIcons::SwitchOn(*node, b.resources));
    kplGui3dTavRowProController* base = row->baseItemRow();
    if (!base) throw kpl::kplException(kpl::EError::InvalidPointer, "the switch row has no base row");
    row_frame(
        b, *row, *base, [row] { row->set_isArrowSubMenuVisible(true); }, EFrame::Full);
    b.controller = std::make_unique<switchMVController>(node, m_tav, row, this);
    append_row_controller(std::move(b.controller));
    return row;
}

kplIGui3dBaseController* vnSceneController::create_shutter(Build& b) {
    auto* node = dynamic_cast<kpl::Ruvo::SceneGraph::Shutter*>(&b.node);
    if (!node) throw kpl::kplException(kpl::EError::InvalidPointer, "the node is no shutter");
    kplIGui3dTavRowShutterProController* row = vnFactory::CreateShutter(node->name).get();
    if (!row) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateShutter gave no row");
    b.widget = row;
    const auto icons = vnSceneIcons::Shutter(*node, b.resources);
    // Center is the starting point and stays for any value other than Close and Open. Close puts
    // the control to the left, Open to the right.
    EShutterState state = EShutterState::center;
    switch (node->value()) {
    case kpl::Ruvo::SceneGraph::EShutterValue::Close: state = EShutterState::left; break;
    case kpl::Ruvo::SceneGraph::EShutterValue::Open: state = EShutterState::right; break;
    default: break;
    }
    // A missing icon becomes an empty model in its own place, so the others are not shifted: with
    // the middle one absent, the first and third still reach their positions.
    row->SetIcons(icons[0].value_or(IconModel{}), icons[1].value_or(IconModel{}), icons[2].value_or(IconModel{}),
                  state);
    kplGui3dTavRowProController* base = row->baseItemRow();
    if (!base) throw kpl::kplException(kpl::EError::InvalidPointer, "the shutter row has no base row");
    row_frame(
        b, *row, *base, [row] { row->set_isArrowSubMenuVisible(true); }, EFrame::Full);
    b.controller = std::make_unique<shutterMVController>(node, m_tav, row, this);
    append_row_controller(std::move(b.controller));
    return row;
}

// No icon is set on the row here; the controller gets the resources.
kplIGui3dBaseController* vnSceneController::create_slider(Build& b) {
    auto* node = dynamic_cast<kpl::Ruvo::SceneGraph::Slider*>(&b.node);
    if (!node) throw kpl::kplException(kpl::EError::InvalidPointer, "the node is no slider");
    kplIGui3dTavRowSliderProController* row = vnFactory::CreateSlider(node->name).get();
    if (!row) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateSlider gave no row");
    b.widget = row;
    kplGui3dTavRowProController* base = row->baseItemRow();
    if (!base) throw kpl::kplException(kpl::EError::InvalidPointer, "the slider row has no base row");
    row_frame(
        b, *row, *base, [row] { row->set_isArrowSubMenuVisible(true); }, EFrame::Full);
    b.controller = std::make_unique<sliderMVController>(node, m_tav, row, b.resources, this);
    append_row_controller(std::move(b.controller));
    return row;
}

kplIGui3dBaseController* vnSceneController::create_tuner(Build& b) {
    auto* node = dynamic_cast<kpl::Ruvo::SceneGraph::Tuner*>(&b.node);
    if (!node) throw kpl::kplException(kpl::EError::InvalidPointer, "the node is no tuner");
    kplIGui3dTavRowTunerProController* row = vnFactory::CreateTuner(node->name).get();
    if (!row) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateTuner gave no row");
    b.widget = row;
    kplGui3dTavRowProController* base = row->baseItemRow();
    if (!base) throw kpl::kplException(kpl::EError::InvalidPointer, "the tuner row has no base row");
    row_frame(
        b, *row, *base, [row] { row->set_isArrowSubMenuVisible(true); }, EFrame::Full);
    // The tuner's icons are set after the frame, from a set that holds a component icon and one
    // for each direction. The last argument is true here and false for the thermostat, the other
    // user of this row type.
    const vnSceneIcons::TunerIcons icons = vnSceneIcons::Tuner(*node, b.resources, true);
    row->setIcons(icons.component, icons.right, icons.left);
    b.controller = std::make_unique<tunerMVController>(node, m_tav, row, this);
    append_row_controller(std::move(b.controller));
    return row;
}

kplIGui3dBaseController* vnSceneController::create_thermostat(Build& b) {
    auto* node = dynamic_cast<kpl::Ruvo::SceneGraph::Thermostat*>(&b.node);
    if (!node) throw kpl::kplException(kpl::EError::InvalidPointer, "the node is no thermostat");
    // The icons are looked up before the row exists, so a failure there leaves no row to destroy.
    const vnSceneIcons::TunerIcons icons = vnSceneIcons::Tuner(*node, b.resources, false);
    // The same widget as the tuner, but with the node's own range and step. The unit is the degree
    // sign in UTF-8 followed by C. The literal is split because a hex escape takes in all hex
    // digits after it: written as one piece, the C would become part of the escape.
    kplIGui3dTavRowTunerProController* row = vnFactory::CreateTuner(node->name, node->min, node->max, node->step, 1,
                                                                    "\xC2\xB0"
                                                                    "C")
                                                 .get();
    if (!row) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateTuner gave no row");
    b.widget = row;
    kplGui3dTavRowProController* base = row->baseItemRow();
    if (!base) throw kpl::kplException(kpl::EError::InvalidPointer, "the thermostat row has no base row");
    row_frame(
        b, *row, *base, [row] { row->set_isArrowSubMenuVisible(true); }, EFrame::Full);
    // Right comes before left in this call, as in create_tuner; swapping them would put the wrong
    // picture on each button.
    row->setIcons(icons.component, icons.right, icons.left);
    b.controller = std::make_unique<thermostatMVController>(node, m_tav, row, this);
    append_row_controller(std::move(b.controller));
    return row;
}

kplIGui3dBaseController* vnSceneController::create_chronothermostat(Build& b) {
    auto* node = dynamic_cast<kpl::Ruvo::SceneGraph::TimedThermostat*>(&b.node);
    if (!node) throw kpl::kplException(kpl::EError::InvalidPointer, "the node is no chronothermostat");
    kplIGui3dTavRowChronothermostatProController* row = vnFactory::CreateChronotermostatRow(node->name).get();
    if (!row) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateChronotermostatRow gave no row");
    b.widget = row;
    // The name is written here because the NoWidthNoText frame below leaves the text alone.
    if (kplIGui3dMeshText* text = row->text()) text->set_text(node->name);
    // Looked up once and used twice, for the row and for its controller, so both work with the
    // same pair.
    const IconModel pair = vnSceneIcons::Pair(*node, b.resources);
    row->SetIcon(pair);
    kplGui3dTavRowProController* base = row->baseItemRow();
    if (!base) throw kpl::kplException(kpl::EError::InvalidPointer, "the chronothermostat row has no base row");
    row_frame(
        b, *row, *base, [row] { row->set_isArrowSubMenuVisible(true); }, EFrame::NoWidthNoText);
    std::optional<kpl::Ruvo::SceneGraph::Icon> icon;
    if (const kpl::Ruvo::SceneGraph::Icon* first = tmpIcon()) icon = *first;
    b.controller =
        std::make_unique<chronothermostatMVController>(node, m_tav, row, b.resources, icon, pair, false, this);
    append_row_controller(std::move(b.controller));
    return row;
}

// The climate row uses the launcher frame, so its creation clears m_popup and keeps the factory's
// width.
kplIGui3dBaseController* vnSceneController::create_clima(Build& b) {
    auto* node = dynamic_cast<kpl::Ruvo::SceneGraph::Clima*>(&b.node);
    if (!node) throw kpl::kplException(kpl::EError::InvalidPointer, "the node is no climate unit");
    kplIGui3dTavRowClimaProController* row = vnFactory::CreateRowClima(node->name).get();
    if (!row) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateRowClima gave no row");
    b.widget = row;
    kplGui3dTavRowProController* base = row->baseItemRow();
    if (!base) throw kpl::kplException(kpl::EError::InvalidPointer, "the climate row has no base row");
    // Set ahead of the icon, so the base row is in the right style when the icon arrives;
    // row_frame repeats the value.
    base->set_isMapStyle(IsMapStyle(*node));
    row->SetIcon(vnSceneIcons::Doubled(*node, 0, b.resources));
    row_frame(
        b, *row, *base, [row] { row->set_isArrowSubMenuVisible(true); }, EFrame::Launcher);
    b.controller =
        std::make_unique<climaMVController>(node, m_tav, row, b.resources, vnSceneIcons::At(*node, 0), true, this);
    append_row_controller(std::move(b.controller));
    return row;
}

// NoWidthNoText is used and no text is set in this creator, so the name reaches the row through
// the factory call alone.
kplIGui3dBaseController* vnSceneController::create_rgb_light(Build& b) {
    auto* node = dynamic_cast<kpl::Ruvo::SceneGraph::RGBLight*>(&b.node);
    if (!node) throw kpl::kplException(kpl::EError::InvalidPointer, "the node is no colour light");
    kplIGui3dTavRowRGBProController* row = vnFactory::CreateRGBRow(node->name).get();
    if (!row) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateRGBRow gave no row");
    b.widget = row;
    row->SetIcon(vnSceneIcons::Pair(*node, b.resources));
    kplGui3dTavRowProController* base = row->baseItemRow();
    if (!base) throw kpl::kplException(kpl::EError::InvalidPointer, "the colour-light row has no base row");
    row_frame(
        b, *row, *base, [row] { row->set_isArrowSubMenuVisible(true); }, EFrame::NoWidthNoText);
    std::optional<kpl::Ruvo::SceneGraph::Icon> icon;
    if (const kpl::Ruvo::SceneGraph::Icon* first = tmpIcon()) icon = *first;
    b.controller = std::make_unique<rgbLightMVController>(node, m_tav, row, b.resources, icon, false, this);
    append_row_controller(std::move(b.controller));
    return row;
}

kplIGui3dBaseController* vnSceneController::create_hue_light(Build& b) {
    // Lamp and group share this creator and the row, but have different controllers. Both casts
    // are tried and one must succeed; after that the code works on `b.node`, which serves either
    // class.
    auto* lamp = dynamic_cast<kpl::Ruvo::SceneGraph::HUELight*>(&b.node);
    auto* group = dynamic_cast<kpl::Ruvo::SceneGraph::HUEGroup*>(&b.node);
    if (!lamp && !group) throw kpl::kplException(kpl::EError::InvalidPointer, "the node is no HUE light");
    kplIGui3dTavRowHUEProController* row = vnFactory::CreateHUERow(b.node.name).get();
    if (!row) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateHUERow gave no row");
    b.widget = row;
    row->SetIcon(vnSceneIcons::Pair(b.node, b.resources));
    kplGui3dTavRowProController* base = row->baseItemRow();
    if (!base) throw kpl::kplException(kpl::EError::InvalidPointer, "the HUE row has no base row");
    row_frame(
        b, *row, *base, [row] { row->set_isArrowSubMenuVisible(true); }, EFrame::NoWidthNoText);
    std::optional<kpl::Ruvo::SceneGraph::Icon> icon;
    if (const kpl::Ruvo::SceneGraph::Icon* first = tmpIcon()) icon = *first;
    // The check above leaves just these two cases, so `group` is not null in the else branch.
    if (lamp)
        b.controller = std::make_unique<hueLightMVController>(lamp, m_tav, row, b.resources, icon, false, this);
    else
        b.controller = std::make_unique<hueGroupMVController>(group, m_tav, row, b.resources, icon, false, this);
    append_row_controller(std::move(b.controller));
    return row;
}

// The arrow callable is empty: a timer editor with children still navigates on a click but shows
// no arrow for it.
kplIGui3dBaseController* vnSceneController::create_timer_editor(Build& b) {
    auto* node = dynamic_cast<kpl::Ruvo::SceneGraph::TimerEditor*>(&b.node);
    if (!node) throw kpl::kplException(kpl::EError::InvalidPointer, "the node is no timer editor");
    kplIGui3dTavRowTimerEditorProController* row = vnFactory::CreateTimerEditorRow(node->name).get();
    if (!row) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateTimerEditorRow gave no row");
    b.widget = row;
    row->SetIcon(vnSceneIcons::Doubled(*node, 0, b.resources));
    kplGui3dTavRowProController* base = row->baseItemRow();
    if (!base) throw kpl::kplException(kpl::EError::InvalidPointer, "the timer-editor row has no base row");
    row_frame(
        b, *row, *base, [] {}, EFrame::Full);
    b.controller = std::make_unique<timerEditorMVController>(node, m_tav, row, b.resources, this);
    append_row_controller(std::move(b.controller));
    return row;
}

// The icon pair is set without a starting state, which the switch row does get.
kplIGui3dBaseController* vnSceneController::create_pulse(Build& b) {
    auto* node = dynamic_cast<kpl::Ruvo::SceneGraph::Pulse*>(&b.node);
    if (!node) throw kpl::kplException(kpl::EError::InvalidPointer, "the node is no pulse");
    kplIGui3dTavRowPulseProController* row = vnFactory::CreatePulse(node->name).get();
    if (!row) throw kpl::kplException(kpl::EError::InvalidPointer, "CreatePulse gave no row");
    b.widget = row;
    row->SetIcon(vnSceneIcons::Pair(*node, b.resources));
    kplGui3dTavRowProController* base = row->baseItemRow();
    if (!base) throw kpl::kplException(kpl::EError::InvalidPointer, "the pulse row has no base row");
    row_frame(
        b, *row, *base, [row] { row->set_isArrowSubMenuVisible(true); }, EFrame::Full);
    b.controller = std::make_unique<pulseMVController>(node, m_tav, row, this);
    append_row_controller(std::move(b.controller));
    return row;
}

// With RefreshText the row is fitted to the list's width, but its text is updated rather than
// written, so the name comes from the factory call.
kplIGui3dBaseController* vnSceneController::create_lock(Build& b) {
    auto* node = dynamic_cast<kpl::Ruvo::SceneGraph::Lock*>(&b.node);
    if (!node) throw kpl::kplException(kpl::EError::InvalidPointer, "the node is no lock");
    kplIGui3dTavRowLockProController* row = vnFactory::CreateLock(node->name).get();
    if (!row) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateLock gave no row");
    b.widget = row;
    row->SetIcon(vnSceneIcons::Pair(*node, b.resources));
    kplGui3dTavRowProController* base = row->baseItemRow();
    if (!base) throw kpl::kplException(kpl::EError::InvalidPointer, "the lock row has no base row");
    row_frame(
        b, *row, *base, [row] { row->set_isArrowSubMenuVisible(true); }, EFrame::RefreshText);
    b.controller = std::make_unique<lockMVController>(node, m_tav, row, this);
    append_row_controller(std::move(b.controller));
    return row;
}

kplIGui3dBaseController* vnSceneController::create_seeker(Build& b) {
    auto* node = dynamic_cast<kpl::Ruvo::SceneGraph::Seeker*>(&b.node);
    if (!node) throw kpl::kplException(kpl::EError::InvalidPointer, "the node is no seeker");
    kplIGui3dTavRowSeekerProController* row = vnFactory::CreateSeeker(node->name).get();
    if (!row) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateSeeker gave no row");
    b.widget = row;
    // Two separate icons are passed, built from indices 0 and 1 of the node's icons, each doubled.
    // Their order decides which one the row shows at which end.
    row->SetIcon(vnSceneIcons::Doubled(*node, 0, b.resources), vnSceneIcons::Doubled(*node, 1, b.resources));
    kplGui3dTavRowProController* base = row->baseItemRow();
    if (!base) throw kpl::kplException(kpl::EError::InvalidPointer, "the seeker row has no base row");
    row_frame(
        b, *row, *base, [row] { row->set_isArrowSubMenuVisible(true); }, EFrame::Full);
    b.controller = std::make_unique<seekerMVController>(node, m_tav, row, this);
    append_row_controller(std::move(b.controller));
    return row;
}

// The row is framed without an icon, and the controller gets the resources.
kplIGui3dBaseController* vnSceneController::create_combo(Build& b) {
    auto* node = dynamic_cast<kpl::Ruvo::SceneGraph::Combo*>(&b.node);
    if (!node) throw kpl::kplException(kpl::EError::InvalidPointer, "the node is no choice list");
    kplIGui3dTavRowDropDownProController* row = vnFactory::CreateDropDown(node->name).get();
    if (!row) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateDropDown gave no row");
    b.widget = row;
    kplGui3dTavRowProController* base = row->baseItemRow();
    if (!base) throw kpl::kplException(kpl::EError::InvalidPointer, "the drop-down row has no base row");
    row_frame(
        b, *row, *base, [row] { row->set_isArrowSubMenuVisible(true); }, EFrame::Full);
    b.controller = std::make_unique<comboMVController>(node, m_tav, row, b.resources, this, false);
    append_row_controller(std::move(b.controller));
    return row;
}

// ---- navigation icons

namespace {

// Makes the icon for a main bar or a tab bar and returns the reference, so that the click handler
// can hold it instead of a raw pointer. It throws when no icon could be made; the callers need not
// test the widget, and the exception ends in the outer handler of CreateGfxComponent.
kplControllerRef<kplIGui3dTavIconProController> NavigationIcon(Node& node, vnSceneController::Resources* resources,
                                                               int iconID) {
    const vnFactory::IconLooks looks = vnSceneIcons::NavigationLooks(node, resources);
    auto icon = vnFactory::CreateIcon(node.name, looks.icon, looks.iconTextureSize, looks.iconTextureOffset,
                                      looks.iconColor, looks.iconSelected, looks.iconSelectedTextureSize,
                                      looks.iconSelectedTextureOffset, looks.iconColorSelected, iconID);
    kplIGui3dTavIconProController* widget = icon.get();
    if (!widget) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateIcon gave no icon");
    if (kplIGui3dMeshText* text = widget->text()) {
        text->set_text(node.name);
        // The text takes the colour of the unselected icon, so the label and the picture match at
        // the start.
        text->set_color(looks.iconColor);
        text->Update();
    }
    return icon;
}

// Wraps a handler without arguments for the selection event and drops the event's data. An icon
// without an item or callbacks stays unclickable, without a message.
void AddClick(kplIGui3dTavIconProController& icon, std::function<void()> handler) {
    kplIGui3dItem* item = icon.item();
    if (!item || !item->selectionCallbacks()) return;
    item->selectionCallbacks()->onClickedCallback() +=
        [handler = std::move(handler)](const kplSelectionManager::SelectionDataPtr&) { handler(); };
}

} // namespace

kplIGui3dBaseController* vnSceneController::create_main_bar(Node& node, Resources* resources) {
    // The ID is used first and the counter raised afterwards, so an icon that fails to be made
    // uses up no number. With the counter at 3, this icon gets 3 and the next one 4.
    // on_main_bar_click and the scenario handler rely on these IDs to mark the entry clicked last.
    auto icon = NavigationIcon(node, resources, m_iconIDMainList);
    ++m_iconIDMainList;
    kplIGui3dTavIconProController* widget = icon.get();
    if (node.scene()) {
        // An entry without children has nothing to open, so it cannot be selected in list style.
        // In map style it stays selectable.
        if (node.ChildCount() == 0 && !node.scene()->isGuiMapStyle) widget->set_isSelectable(false);
        if (node.scene()->isGuiMapStyle) widget->set_isMainBarMapIcon(true);
    }
    Node* target = &node;
    AddClick(*widget, [this, icon, target] { on_main_bar_click(icon, target); });
    // Handed straight to the main-bar controllers, apart from the row controllers that tabs and
    // rows go to.
    append_main_bar_controller(std::make_unique<mainBarMVController>(
        dynamic_cast<kpl::Ruvo::SceneGraph::MainBar*>(&node), m_tav, widget, this));
    return widget;
}

// Tabs get a running ID in map style only; in list style each is created with -1 and the counter
// stays as it is.
kplIGui3dBaseController* vnSceneController::create_tab_bar(Node& node, Resources* resources) {
    const bool map = IsMapStyle(node);
    auto icon = NavigationIcon(node, resources, map ? m_iconIDTabList : -1);
    kplIGui3dTavIconProController* widget = icon.get();
    if (map) {
        ++m_iconIDTabList;
        widget->set_isTabBarMapIcon(true);
    }
    if (kplIGui3dTavTabListProController* tabs = m_tabList.get())
        if (kplIGui3dItem* item = widget->item(); item && tabs->item()) {
            // The tab takes the list's width and 1.9 times a row's height: with rows 40 high, the
            // tab is 76 high. create_scenario repeats this calculation for a scenario among the
            // tabs, so the two must change together.
            const engine::Vector3 size = tabs->item()->size();
            item->set_size({size.x, vnUtility::CalculateHeightRow(0) * 1.9f, size.z});
        }
    // As for the main bar, an entry without children cannot be selected, except in map style.
    if (node.ChildCount() == 0 && !map) widget->set_isSelectable(false);
    Node* target = &node;
    AddClick(*widget, [this, icon, target] { on_tab_click(icon, target); });
    // A tab's controller is kept among the row controllers, in either style.
    append_row_controller(
        std::make_unique<tabBarMVController>(dynamic_cast<kpl::Ruvo::SceneGraph::TabBar*>(&node), m_tav, widget, this));
    return widget;
}

// ---- scenarios: a row in the lists, an icon on the main level or among the tabs

kplIGui3dBaseController* vnSceneController::create_scenario(Build& b) {
    auto* node = dynamic_cast<kpl::Ruvo::SceneGraph::Scenario*>(&b.node);
    if (!node) throw kpl::kplException(kpl::EError::InvalidPointer, "the node is no scenario");
    const int mode = vnUtility::EComponentGuiViewModeToInt(node->viewMode);
    // Both conditions must hold for a row: a mode of 0 or less and the row style. A scenario with
    // mode 1 goes on to the icon branch even when it is styled as a row. on_component_chosen sets
    // the icon style for the bar lists for this reason.
    if (mode <= 0 && node->eGfxStyle == kpl::Ruvo::SceneGraph::EGfxStyle::Row) {
        kplIGui3dTavRowScenarioProController* row = vnFactory::CreateScenario(node->name).get();
        if (!row) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateScenario gave no row");
        b.widget = row;
        row->SetIcon(vnSceneIcons::Doubled(*node, 0, b.resources));
        kplGui3dTavRowProController* base = row->baseItemRow();
        if (!base) throw kpl::kplException(kpl::EError::InvalidPointer, "the scenario row has no base row");
        row_frame(
            b, *row, *base, [row] { row->set_isArrowSubMenuVisible(true); }, EFrame::Full);
        // The controller has one place for a row and one for an icon; here the row is filled and
        // the icon is null, and the icon branch does the reverse.
        b.controller = std::make_unique<scenarioMVController>(node, m_tav, row, nullptr, this);
        append_row_controller(std::move(b.controller));
        return row;
    }
    // Any other level has no place for an icon. Null is returned before anything is made, and
    // since nothing is thrown, no error row appears.
    if (node->uiLevel != 0 && node->uiLevel != 1) return nullptr;
    const bool mainLevel = node->uiLevel == 0;
    const vnFactory::IconLooks looks = vnSceneIcons::NavigationLooks(*node, b.resources);
    // On the main level the scenario draws its ID from the same counter as the main bars, so the
    // IDs in that list stay distinct. Among the tabs it gets -1 and the counter is untouched.
    kplControllerRef<kplIGui3dTavIconProController> icon =
        vnFactory::CreateIcon(node->name, looks.icon, looks.iconTextureSize, looks.iconTextureOffset, looks.iconColor,
                              looks.iconSelected, looks.iconSelectedTextureSize, looks.iconSelectedTextureOffset,
                              looks.iconColorSelected, mainLevel ? m_iconIDMainList : -1);
    kplIGui3dTavIconProController* widget = icon.get();
    if (!widget) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateIcon gave no icon");
    // From here on a failure destroys the icon through the handler in CreateGfxComponent; the main
    // bar and tab bar creators do not have this.
    b.widget = widget;
    if (mainLevel) {
        widget->set_withoutBackgroud(node->disableCircle);
        // Raised after the icon was made, so a failed creation leaves no gap in the IDs.
        ++m_iconIDMainList;
    }
    widget->set_isScenario(true);
    if (kplIGui3dMeshText* text = widget->text()) {
        text->set_text(node->name);
        text->Update();
    }
    if (!mainLevel)
        if (kplIGui3dTavTabListProController* tabs = m_tabList.get())
            if (kplIGui3dItem* item = widget->item(); item && tabs->item()) {
                // The same measure as for a tab bar, so scenarios and tabs line up in one list.
                const engine::Vector3 size = tabs->item()->size();
                item->set_size({size.x, vnUtility::CalculateHeightRow(0) * 1.9f, size.z});
            }
    // Here the map style makes no exception, unlike for main bars and tab bars: a scenario without
    // children is never selectable.
    if (node->ChildCount() == 0) widget->set_isSelectable(false);
    Node* target = node;
    // A main-level scenario needs its icon in the handler to compare IDs; a tab scenario navigates
    // at once and needs just the node.
    if (mainLevel)
        AddClick(*widget, [this, icon, target] { on_main_bar_scenario_click(icon, target); });
    else
        AddClick(*widget, [this, target] { raise_navigation(target); });
    b.controller = std::make_unique<scenarioMVController>(node, m_tav, nullptr, widget, this);
    // Only a main-level scenario in list style joins the main-bar controllers. In map style it is
    // kept with the row controllers, as every tab-level scenario is.
    if (mainLevel && !IsMapStyle(*node))
        append_main_bar_controller(std::move(b.controller));
    else
        append_row_controller(std::move(b.controller));
    return widget;
}

void vnSceneController::on_main_bar_scenario_click(kplControllerRef<kplIGui3dTavIconProController> icon, Node* node) {
    // Only a tap on another entry of the main list navigates; in map style none does.
    kplIGui3dTavIconProController* widget = icon.get();
    kplIGui3dTavMainListProController* main = m_mainList.get();
    // Covers three cases in one: the icon is gone, there is no main list, or this entry was
    // already the last one clicked. A second tap on the same scenario therefore does nothing.
    if (!widget || !main || main->lastIconClicked() == widget->iconID()) return;
    // Marked before navigating, so a repeated tap is stopped by the test above.
    main->set_lastIconClicked(widget->iconID());
    raise_navigation(node);
}

// With a main list the entry is marked and opened, even when it was already the last one clicked;
// that differs from the scenario handler. Without a main list, a logout icon is dealt with first
// and any other entry navigates.
void vnSceneController::on_main_bar_click(kplControllerRef<kplIGui3dTavIconProController> icon, Node* node) {
    kplIGui3dTavIconProController* widget = icon.get();
    if (!widget) return;
    if (kplIGui3dTavMainListProController* main = m_mainList.get()) {
        main->set_lastIconClicked(widget->iconID());
        raise_navigation(node);
        return;
    }
    if (widget->isLogoutIcon()) {
        // The logout function is called only if the model exists and has one set. The return
        // applies either way, so a logout icon does not navigate here.
        if (m_tav_model && m_tav_model->Logout) m_tav_model->Logout();
        return;
    }
    // the map navigator marks the entry and the tab once they open (a password may be asked first)
    raise_navigation(node);
}

void vnSceneController::on_tab_click(kplControllerRef<kplIGui3dTavIconProController> icon, Node* node) {
    // The icon is used just to see whether the tab still exists; a click that arrives after its
    // removal is dropped, so it does not navigate to the node.
    if (!icon) return;
    raise_navigation(node);
}
