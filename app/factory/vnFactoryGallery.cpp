#include "app/factory/vnFactoryGallery.h"

#include "app/factory/vnFactoryCreators.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "engine/Rect.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/WebView.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "platform/Crypto.h"
#include "platform/Paths.h"
#include "services/KeyPadModel.h"
#include "services/ListViewModel.h"
#include "services/MultimediaDeviceModel.h"
#include "services/NavigationPadModel.h"
#include "services/RemoteControllerModel.h"
#include "services/TimeIntervalModel.h"
#include "services/WebPageManager.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dDropDownProController.h"
#include "toolkit/core/kplIGui3dEventProController.h"
#include "toolkit/core/kplIGui3dImage360ProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/core/kplIGui3dTimerProController.h"
#include "toolkit/core/kplIGui3dYearCalendarProController.h"
#include "toolkit/login/kplIGui3dLoginController.h"
#include "toolkit/login/kplIGui3dLoginProController.h"
#include "toolkit/panels/MyItemController.h"
#include "toolkit/panels/kplGui3dTextPro.h"
#include "toolkit/panels/kplIGui3dTavButtonPresetProController.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "toolkit/time/kplIGui3dEventSummaryProController.h"
#include "toolkit/time/kplIGui3dTimePickerProController.h"
#include "toolkit/time/kplIGui3dTimingSchedulerProController.h"
#include "widgets/checkin/kplIGui3dTavCheckInProController.h"
#include "widgets/climate/kplIGui3dTavChronothermostatProController.h"
#include "widgets/climate/kplIGui3dTavClimaProController.h"
#include "widgets/containers/kplIGui3dTavMonitorProController.h"
#include "widgets/containers/kplIGui3dTavWebPageProController.h"
#include "widgets/editing/kplIGui3dTavIconsViewerProController.h"
#include "widgets/entry/kplIGui3dTavPinPadProController.h"
#include "widgets/entry/kplIGui3dTavPowerMeterProController.h"
#include "widgets/entry/kplIGui3dTavSchedulerProController.h"
#include "widgets/entry/kplIGui3dTavSeatProController.h"
#include "widgets/entry/kplIGui3dTavSelectionListProController.h"
#include "widgets/events/kplIGui3dFavoriteEventSummaryProController.h"
#include "widgets/events/kplIGui3dRowEventListProController.h"
#include "widgets/events/kplIGui3dRowGardenProController.h"
#include "widgets/events/kplIGui3dTavDatePickerProController.h"
#include "widgets/events/kplIGui3dTavDateTimePickerProController.h"
#include "widgets/events/kplIGui3dTavForceTimerProController.h"
#include "widgets/media/kplIGui3dTavRemotePlayerProController.h"
#include "widgets/remote/kplIGui3dTavRemoteControlProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavCustomRowProController.h"
#include "widgets/rows/kplIGui3dTavRowBarGraphProController.h"
#include "widgets/rows/kplIGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowSwitchProController.h"
#include "widgets/timers/kplIGui3dTavCountdownProController.h"
#include "widgets/timers/kplIGui3dTavRowDatePickerProController.h"
#include "widgets/timers/kplIGui3dTavRowForceTimerProController.h"
#include "widgets/timers/kplIGui3dTavRowSchedulerProController.h"
#include "widgets/timers/kplIGui3dTavRowTimeIntervalProController.h"
#include "widgets/timers/kplIGui3dTavTimeLineProController.h"
#include "widgets/timers/kplIGui3dTavYearTimerCalendarProController.h"
#include "widgets/values/kplIGui3dTavRowTunerProController.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// The column's depth under the GUI host: in front of the gallery pop-up's content list
// (0.002 in front of the host).
constexpr float kColumnZ = -0.004f;

// How many of the gallery's pop-ups are open: they stand on the GUI system's pop-up layer,
// whose camera shows while one is open, each one 0.01 in front of the one it opened from.
int& OpenPopUps() {
    static int open = 0;
    return open;
}

// A pop-up over the app area with its title and no icon, filled by `fill` (one widget, or
// a stack of rows with `oneItem` false); a tap on its bar closes it. What cannot be made
// closes it again, with a log line.
template <class Fill>
void OpenPopUp(const char* title, bool oneItem, Fill fill) {
    kplIGui3dTavPopUpProController* popUp = nullptr;
    try {
        popUp = vnFactory::CreatePopUp().get();
        popUp->set_title(title);
        popUp->set_iconColor({0, 0, 0, 0});
        popUp->set_closeOnClick(true);
        popUp->set_oneItem(oneItem);
        popUp->Update();
        kpl::Stage::Gui::System::ShowLayerPopUp(popUp);
        ++OpenPopUps();
        popUp->onClosePopUp() += [](kplIGui3dTavPopUpProController*) {
            if (--OpenPopUps() <= 0) {
                OpenPopUps() = 0;
                kpl::Stage::Gui::System::HideLayerPopUp();
            }
        };
        if (engine::Transform* t = popUp->item()->transform()) {
            const engine::Vector3 p = t->localPosition();
            t->set_localPosition({p.x, p.y, -0.01f * static_cast<float>(OpenPopUps())});
        }
        if (!fill(*popUp))
            throw kpl::kplException(kpl::EError::InvalidPointer, std::string(title) + " is not installed");
        popUp->Update();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("vnFactory gallery: ") + e.what());
        if (popUp) popUp->ClosePopUp(false);
    }
}

// Puts `widget` into the pop-up's list; false for none.
bool Hold(kplIGui3dTavPopUpProController& popUp, kplIGui3dBaseController* widget) {
    if (!widget) return false;
    if (kplIGui3dListProController* list = popUp.list()) list->AddItem(widget, kpl::Value{}, false);
    return true;
}

// The icon picker in its id view; the choice of an icon (which is logged) closes it.
void OpenIconPicker() {
    OpenPopUp("Icons", true, [](kplIGui3dTavPopUpProController& popUp) {
        kplIGui3dTavIconsViewerProController* picker = vnFactory::CreateIconsViewer().get();
        kplGui3dTavIconsViewerProEvent chosen;
        kplIGui3dTavPopUpProController* owner = &popUp;
        chosen += [owner](kplIGui3dTavIconsViewerProController*, const std::string& srcID, engine::Vector3,
                          engine::Vector3, engine::Vector3, int id) {
            kpl::Console::WriteLine("vnFactory gallery: icon " + std::to_string(id) + " of " + srcID + " chosen");
            owner->ClosePopUp(false);
        };
        picker->set_onIconSelected(std::move(chosen));
        picker->showId();
        return Hold(popUp, picker);
    });
}

// The time picker with its days strip.
void OpenTimePicker() {
    OpenPopUp("Time picker", true, [](kplIGui3dTavPopUpProController& popUp) {
        kplIGui3dTimePickerProController* picker = vnFactory::CreateTimePicker("_timePicker");
        if (picker) picker->set_useDaysSelector(true);
        return Hold(popUp, picker);
    });
}

// The year calendar on the current month; a tapped day is logged.
void OpenYearCalendar() {
    OpenPopUp("Year calendar", true, [](kplIGui3dTavPopUpProController& popUp) {
        kplIGui3dYearCalendarProController* calendar = kpl::Stage::Gui::System::CreateYearCalendar();
        if (calendar)
            calendar->onDaySelectedCallback() +=
                [](kplIGui3dYearCalendarProController* sender, kplIGui3dButtonProController*) {
                    kpl::Console::WriteLine("vnFactory gallery: day " + sender->selectedDate().ToString("yyyy-MM-dd") +
                                            " tapped");
                };
        return Hold(popUp, calendar);
    });
}

// The weekly timer panel over two timers of a small model of its own (timer, days,
// hours, minutes): the lines of the chosen timer and day, added, edited and deleted in
// the panel's editor; its back arrow closes it.
void OpenWeeklyTimer() {
    OpenPopUp("Weekly timer", true, [](kplIGui3dTavPopUpProController& popUp) {
        kplIGui3dTimerProController* panel = kpl::Stage::Gui::System::CreateTimer();
        kplIGui3dEventProController* editor = kpl::Stage::Gui::System::CreateEvent();
        if (!panel || !editor) return false;
        editor->item()->set_isActive(false);
        panel->SetEventController(editor);
        struct Event {
            int timer, days, hours, minutes;
        };
        auto model = std::make_shared<std::vector<Event>>(
            std::vector<Event>{{0, 0x1F, 6, 30}, {0, 0x60, 8, 0}, {0, 0x7F, 22, 30}, {1, 0x7F, 7, 15}});
        auto fill = [model](kplIGui3dTimerProController* p) {
            for (std::size_t i = 0; i < model->size(); ++i) {
                const Event& e = (*model)[i];
                if (e.timer != p->currentTimer() || !(e.days & p->currentDayMask())) continue;
                kplIGui3dEventSummaryProController* line = p->AddEvent(e.days, static_cast<std::uint8_t>(e.hours),
                                                                       static_cast<std::uint8_t>(e.minutes), false);
                if (line) p->SetEventUserData(line, i);
            }
        };
        panel->onDayCallback() += fill;
        panel->onDayRebuildCallback() += fill;
        panel->onEventAddCallback() += [model](kplIGui3dTimerProController* p, kplIGui3dEventSummaryProController* l) {
            model->push_back({p->currentTimer(), l->maskDays(), l->hours(), l->minutes()});
        };
        panel->onEventEditCallback() += [model](kplIGui3dTimerProController* p, kplIGui3dEventProController* e,
                                                kplIGui3dEventSummaryProController* l) {
            const std::any data = p->GetEventUserData(l);
            if (const std::size_t* i = std::any_cast<std::size_t>(&data); i && *i < model->size())
                (*model)[*i] = {(*model)[*i].timer, e->maskDays(), e->hours(), e->minutes()};
        };
        panel->onEventRemoveCallback() +=
            [model](kplIGui3dTimerProController* p, kplIGui3dEventSummaryProController* l) {
                const std::any data = p->GetEventUserData(l);
                if (const std::size_t* i = std::any_cast<std::size_t>(&data); i && *i < model->size())
                    (*model)[*i].timer = -1; // kept in place so the other lines' indices hold
            };
        kplIGui3dTavPopUpProController* owner = &popUp;
        panel->onBackCallback() += [owner](kplIGui3dTimerProController*) { owner->ClosePopUp(false); };
        panel->set_label("Living room");
        panel->AddTimer("Comfort");
        panel->AddTimer("Holiday");
        panel->set_currentTimer(0);
        panel->SelectToday();
        if (!Hold(popUp, panel)) return false;
        // the editor goes with the panel and shows on its layer
        editor->item()->transform()->SetParent(panel->item()->transform(), true);
        editor->item()->set_layer(panel->item()->layer());
        panel->Update();
        panel->DispatchEvents();
        return true;
    });
}

// The timing scheduler with three rows and the play and repeat options; taps are logged
// and its back arrow closes it.
void OpenTimingScheduler() {
    OpenPopUp("Timing scheduler", true, [](kplIGui3dTavPopUpProController& popUp) {
        kplIGui3dTimingSchedulerProController* panel = vnFactory::CreateTimingScheduler("_timingScheduler");
        if (!panel) return false;
        panel->set_label("Evening scene");
        panel->setOptionIcon(IconModel::Rec());
        panel->setOptionsIcon({IconModel::SwitchOnIcon(), IconModel::RepeatIcon()});
        panel->setCommandIcon(IconModel::Camera());
        panel->set_enableDays(false);
        kplIGui3dTavPopUpProController* owner = &popUp;
        panel->onBackCallback() += [owner](kplIGui3dTimingSchedulerProController*) { owner->ClosePopUp(false); };
        panel->onOptionsButtonClickedCallback() += [](kplIGui3dTimingSchedulerProController* p) {
            kpl::Console::WriteLine("vnFactory gallery: option " + std::to_string(p->optionsSelected()) + " chosen");
        };
        for (const char* step : {"Lights on", "Blinds down",
                                 "Heating 21 \xC2\xB0"
                                 "C"}) {
            kplIGui3dTavRowProController* row = vnFactory::CreateRow(step).get();
            if (!row) continue;
            if (kplIGui3dMeshText* text = row->text()) text->set_text(step);
            panel->addItem(row);
        }
        return Hold(popUp, panel);
    });
}

// The app's year timer calendar over three timers; a change of timer is logged and its
// back arrow closes it.
void OpenYearTimerCalendar() {
    OpenPopUp("Year timer calendar", true, [](kplIGui3dTavPopUpProController& popUp) {
        kplIGui3dTavYearTimerCalendarProController* calendar =
            vnFactory::CreateYearTimerCalendar("_yearTimerCalendar").get();
        if (!calendar) return false;
        calendar->set_label("Irrigation");
        for (const char* name : {"Lawn", "Beds", "Hedge"}) calendar->AddTimer(name);
        calendar->set_currentTimer(0);
        kplIGui3dTavPopUpProController* owner = &popUp;
        calendar->onBackCallback() +=
            [owner](kplIGui3dTavYearTimerCalendarProController*) { owner->ClosePopUp(false); };
        calendar->onTimerCallback() += [](kplIGui3dTavYearTimerCalendarProController* c) {
            kpl::Console::WriteLine("vnFactory gallery: timer " + c->GetTimerName(c->currentTimer()) + " chosen");
        };
        return Hold(popUp, calendar);
    });
}

// A selection list of the three kinds of rows, one row height each; the choice and the
// confirmed texts are logged.
void OpenSelectionList() {
    OpenPopUp("Selection list", false, [](kplIGui3dTavPopUpProController& popUp) {
        kplIGui3dTavSelectionListProController* list = vnFactory::CreateSelectionList().get();
        if (!list) return false;
        list->addItem("Living room", ESelectionRowItemType::RadiusOnly, "");
        list->addItem("Kitchen", ESelectionRowItemType::RadiusOnly, "");
        list->addItem("Other room", ESelectionRowItemType::RadiusAndInput, "Garage");
        list->addItem("Note", ESelectionRowItemType::InputOnly, "");
        list->item()->set_size(list->baseItemSizeFromItemSize(vnUtility::CalculateHeightRow(0)));
        list->Update();
        list->onSelectionChange() += [](kplIGui3dTavSelectionListProController*, int index) {
            kpl::Console::WriteLine("vnFactory gallery: choice " + std::to_string(index) + " selected");
        };
        list->onTextChange() += [](kplIGui3dTavSelectionListProController*, const std::string& value, int index) {
            kpl::Console::WriteLine("vnFactory gallery: row " + std::to_string(index) + " text \"" + value + "\"");
        };
        return Hold(popUp, list);
    });
}

// The scene's PIN pad for a code of four digits; save closes it and logs only that a code
// was entered, never the code.
void OpenPinPad() {
    OpenPopUp("PIN pad", true, [](kplIGui3dTavPopUpProController& popUp) {
        kplIGui3dTavPinPadProController* pad = vnFactory::CreatePinPad("_pinPadPopUp").get();
        if (!pad) return false;
        pad->set_PinDigit(4);
        kplIGui3dTavPopUpProController* owner = &popUp;
        pad->onSavePressed() += [owner](kplIGui3dTavPinPadProController*) {
            kpl::Console::WriteLine("vnFactory gallery: a PIN code was entered");
            owner->ClosePopUp(false);
        };
        return Hold(popUp, pad);
    });
}

// The date-time picker with both tabs, on the date tab; Ok logs the date and time chosen,
// Ok and Cancel close it.
void OpenDateTimePicker() {
    OpenPopUp("Date-time picker", true, [](kplIGui3dTavPopUpProController& popUp) {
        kplIGui3dTavDateTimePickerProController* picker = vnFactory::CreateDateTimePicker("_dateTimePicker").get();
        if (!picker) return false;
        picker->SetMode(EDateTimePickerMode::Date);
        kplIGui3dTavPopUpProController* owner = &popUp;
        picker->onOkCallback() += [owner](kplIGui3dTavDateTimePickerProController* sender) {
            kpl::Console::WriteLine("vnFactory gallery: " + sender->GetCurrentDateTime().ToString("yyyy-MM-dd HH:mm") +
                                    " chosen");
            owner->ClosePopUp(false);
        };
        picker->onCancelCallback() += [owner](kplIGui3dTavDateTimePickerProController*) { owner->ClosePopUp(false); };
        return Hold(popUp, picker);
    });
}

// The date picker panel; a clicked day is logged.
void OpenDatePicker() {
    OpenPopUp("Date picker", true, [](kplIGui3dTavPopUpProController& popUp) {
        kplIGui3dTavDatePickerProController* picker = vnFactory::CreateDatePicker("_datePicker").get();
        if (!picker) return false;
        picker->onBackCallback() += [](kplIGui3dTavDatePickerProController* sender) {
            kpl::Console::WriteLine("vnFactory gallery: date " + sender->GetValue().ToString("yyyy-MM-dd") + " taken");
        };
        return Hold(popUp, picker);
    });
}

// The week scheduler panel.
void OpenScheduler() {
    OpenPopUp("Week scheduler", true,
              [](kplIGui3dTavPopUpProController& popUp) { return Hold(popUp, vnFactory::CreateScheduler().get()); });
}

// The countdown panel from 30 seconds; its end is logged.
void OpenCountdown() {
    OpenPopUp("Countdown", true, [](kplIGui3dTavPopUpProController& popUp) {
        kplIGui3dTavCountdownProController* countdown = vnFactory::CreateCountdown().get();
        if (!countdown) return false;
        countdown->onEndTime() += [](kplIGui3dTavCountdownProController*) {
            kpl::Console::WriteLine("vnFactory gallery: the countdown ended");
        };
        const bool held = Hold(popUp, countdown);
        countdown->set_time(platform::TimeSpan(30 * platform::TimeSpan::TicksPerSecond));
        return held;
    });
}

// The forced-timer panel with one entry of a switch; the add icon adds another (on), the
// back arrow logs the entries read back and closes it.
void OpenForceTimer() {
    OpenPopUp("Forced timer", true, [](kplIGui3dTavPopUpProController& popUp) {
        kplIGui3dTavForceTimerProController* panel = vnFactory::CreateForceTimer("_forceTimer").get();
        if (!panel) return false;
        panel->set_label("Hall light");
        auto add = [](kplIGui3dTavForceTimerProController* p, bool on) {
            kplIGui3dTavRowForceTimerProController* row = p->addEvent(EForceTimerRowStyle::StartEndDate);
            kplIGui3dTavRowSwitchProController* sw = row ? vnFactory::CreateSwitch("Hall light").get() : nullptr;
            if (!sw) return;
            sw->SetValue(on);
            row->AddComponent(sw);
            row->Update();
        };
        add(panel, false);
        panel->onAddCallback() += [add](kplIGui3dTavForceTimerProController* p) { add(p, true); };
        kplIGui3dTavPopUpProController* owner = &popUp;
        panel->onBackCallback() += [owner](kplIGui3dTavForceTimerProController* p) {
            kpl::Console::WriteLine("vnFactory gallery: " + std::to_string(p->GetData().size()) +
                                    " forced-timer entries");
            owner->ClosePopUp(false);
        };
        return Hold(popUp, panel);
    });
}

// The media player panel with a few browse rows and a track; its players button lists
// three players and its player view a queue of three tracks, as a media controller
// would answer.
void OpenMediaPlayer() {
    OpenPopUp("Media player", true, [](kplIGui3dTavPopUpProController& popUp) {
        kplIGui3dTavRemotePlayerProController* panel = vnFactory::CreateRemotePlayer("_remotePlayer").get();
        if (!panel) return false;
        panel->CreateBrowseList();
        panel->AddItemInBrowseList("Living room server", ERemotePlayerItemType::Device, true);
        panel->AddItemInBrowseList("Albums", ERemotePlayerItemType::Folder, true);
        panel->AddItemInBrowseList("Internet radio", ERemotePlayerItemType::Service, true);
        panel->AddItemInBrowseList("Blue in Green.flac", ERemotePlayerItemType::File, false);
        panel->SetTrackInfo("Blue in Green", "The Quartet");
        panel->SetPositionAndDuration(platform::TimeSpan(75 * platform::TimeSpan::TicksPerSecond),
                                      platform::TimeSpan(337 * platform::TimeSpan::TicksPerSecond));
        panel->onPlayerButtonClicked() += [panel] {
            panel->AddItemInPlayerList("Kitchen", true);
            panel->AddItemInPlayerList("Living room", false);
            panel->AddItemInPlayerList("Terrace", false);
        };
        panel->onMediaControlButtonClicked() += [panel] {
            panel->AddItemsInMediaControlList({"Blue in Green", "So What", "Freddie Freeloader"}, 0, {});
            panel->SetTrackInfo("Blue in Green", "The Quartet");
            panel->SetPositionAndDuration(platform::TimeSpan(75 * platform::TimeSpan::TicksPerSecond),
                                          platform::TimeSpan(337 * platform::TimeSpan::TicksPerSecond));
        };
        panel->onBrowseRowClicked() +=
            [](int id) { kpl::Console::WriteLine("vnFactory gallery: media browse row " + std::to_string(id)); };
        return Hold(popUp, panel);
    });
}

// A named picture of the skin's general icon sheet, white.
IconModel SheetIcon(const std::string& name) {
    IconModel icon;
    const kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
    if (!skin || !skin->icons()) return icon;
    const engine::Vector4 cell = skin->icons()->Get(name);
    icon.set_Icon(skin->icons()->texture());
    icon.set_IconTextureSize({cell.x, cell.y, 0});
    icon.set_IconTextureOffset({cell.z, cell.w, 0});
    icon.set_IconTextureColor({255, 255, 255, 255});
    return icon;
}

// The remote-control panel with two sources, as a remote-control controller would build
// it: a television with the joystick, four function buttons and a key pad, and a radio with
// a key pad only; the panel's commands and keys are logged.
void OpenRemoteControl() {
    OpenPopUp("Remote control", true, [](kplIGui3dTavPopUpProController& popUp) {
        auto keys = [](const std::vector<std::string>& names) {
            auto pad = std::make_shared<KeyPadModel>(SheetIcon("more"));
            for (const std::string& n : names) {
                const IconModel k = SheetIcon(n);
                pad->AddKey(k.Icon(), k.IconTextureSize(), k.IconTextureOffset(), k.IconTextureColor(), nullptr,
                            {1, 1, 1}, {}, {}, "", false, false);
            }
            return pad;
        };
        auto nav = std::make_shared<NavigationPadModel>();
        nav->Init(SheetIcon("arrow_up"), SheetIcon("arrow_down"), SheetIcon("arrow_left"), SheetIcon("arrow_right"),
                  SheetIcon("add"), SheetIcon("starred"), SheetIcon("play"), SheetIcon("pause"), SheetIcon("stop"),
                  std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                  SheetIcon("menu"));
        RemoteControllerModel model;
        model.AddMultimediaDevice(MultimediaDeviceModel(
            nav, keys({"play", "pause", "stop", "previous", "next", "max_volume", "min_volume", "mute"}), "TV",
            SheetIcon("player"), nullptr));
        model.AddMultimediaDevice(
            MultimediaDeviceModel(nullptr, keys({"previous", "next", "mute"}), "Radio", SheetIcon("player"), nullptr));
        kplIGui3dTavRemoteControlProController* panel = vnFactory::CreateRemoteControl(model).get();
        if (!panel) return false;
        panel->onNavigatorEvent() += [](kplIGui3dTavRemoteControlProController*, int source, ENavigatorCommand c) {
            kpl::Console::WriteLine("vnFactory gallery: remote source " + std::to_string(source) + " " + ToString(c));
        };
        panel->onNumberCallback() += [](kplIGui3dTavRemoteControlProController*, int source, int key, EKeyPadType) {
            kpl::Console::WriteLine("vnFactory gallery: remote source " + std::to_string(source) + " key " +
                                    std::to_string(key));
        };
        return Hold(popUp, panel);
    });
}

// The sample row of the panels (the factory's test bench), as wide as the pop-up's list
// and one row high; the choice in its drop-down is logged.
void OpenSampleRow() {
    OpenPopUp("Sample row", false, [](kplIGui3dTavPopUpProController& popUp) {
        kplIGui3dBaseController* row = vnFactoryCreators::create_myitem().get();
        if (!row) return false;
        auto* sample = dynamic_cast<IMyItemController*>(row);
        if (auto* owner = dynamic_cast<MyItemController*>(sample); owner && owner->dropdown())
            owner->dropdown()->onSelectionChangedCallback() += [](kplIGui3dDropDownProController* field) {
                kpl::Console::WriteLine("vnFactory gallery: sample row entry " + std::to_string(field->selectedItem()));
            };
        const kplIGui3dListProController* list = popUp.list();
        const float width = list && list->item() ? list->item()->size().x : row->item()->size().x;
        row->item()->set_isDraggable(false);
        row->item()->set_size({width, vnUtility::CalculateHeightRow(0), 0});
        row->Update();
        return Hold(popUp, row);
    });
}

// A schedule row, a time-interval row, a date-picker row and the time line, one under the
// other; their changes are logged.
void OpenSchedules() {
    OpenPopUp("Schedules and dates", false, [](kplIGui3dTavPopUpProController& popUp) {
        const float r = vnUtility::CalculateHeightRow(0);
        kplIGui3dTavRowSchedulerProController* schedule = vnFactory::CreateRowScheduler("_scheduler_row").get();
        kplIGui3dTavRowTimeIntervalProController* interval = vnFactory::CreateTimeIntervalRow("timeInterval").get();
        kplIGui3dTavRowDatePickerProController* date = vnFactory::CreateDatePickerRow("datePicker").get();
        kplIGui3dTavTimeLineProController* line = vnFactory::CreateTimeLine().get();
        if (!schedule || !interval || !date || !line) return false;
        schedule->item()->set_size({schedule->item()->size().x, 2 * r, 0});
        const platform::DateTime today = platform::DateTime::Now().Date();
        schedule->set_startDateTime(today.AddHours(8));
        schedule->set_endDateTime(today.AddHours(18));
        schedule->set_dayMask(0x1F);
        schedule->set_isDailyInterval(true);
        schedule->SetOptionIcon(std::make_shared<IconModel>(IconModel::ZoneIcon()));
        schedule->onDateTimeValueChangeCallback() += [](kplIGui3dTavRowSchedulerProController* row) {
            kpl::Console::WriteLine("vnFactory gallery: schedule " + row->startDateTime().ToString("yyyy-MM-dd HH:mm") +
                                    " to " + row->endDateTime().ToString("yyyy-MM-dd HH:mm") + ", days " +
                                    std::to_string(row->dayMask()));
        };
        schedule->onDailyIntervalValueChangeCallback() += [](kplIGui3dTavRowSchedulerProController* row) {
            kpl::Console::WriteLine(std::string("vnFactory gallery: daily interval ") +
                                    (row->isDailyInterval() ? "on" : "off"));
        };
        schedule->Update();
        interval->baseItemRow()->set_label("Ventilation pause");
        auto pause = std::make_shared<TimeIntervalModel>();
        pause->set_Minutes(30);
        interval->set_Value(pause);
        interval->onValueChange() += [](kplIGui3dTavRowTimeIntervalProController* row) {
            kpl::Console::WriteLine("vnFactory gallery: interval " + row->Value()->ToJson());
        };
        interval->Update();
        date->baseItemRow()->set_label("Holiday start");
        date->set_Value(today.AddHours(9));
        date->onValueChange() += [](kplIGui3dTavRowDatePickerProController* row) {
            kpl::Console::WriteLine("vnFactory gallery: date " + row->Value().ToString("yyyy-MM-dd HH:mm"));
        };
        date->Update();
        for (kplIGui3dBaseController* widget :
             std::initializer_list<kplIGui3dBaseController*>{schedule, interval, date, line})
            Hold(popUp, widget);
        return true;
    });
}

// The Base64 text of a PNG of `texture`, as the server sends an event-log icon; empty
// without a texture.
std::string PngText(const std::shared_ptr<engine::Texture2D>& texture) {
    if (!texture) return "";
    std::vector<std::uint8_t> pixels;
    for (const engine::Color32& c : texture->GetPixels32()) pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
    const std::vector<std::uint8_t> png =
        engine::ImageCodec::EncodePng(pixels.data(), texture->width(), texture->height(), 4, true);
    return platform::Base64Encode(png.data(), png.size());
}

// A seat row, a power-meter row, two event-log rows (the second blinking), an irrigation
// zone row and a favourite entry holding a switch row; picks and clicks are logged.
void OpenFeatureRows() {
    OpenPopUp("Feature rows", false, [](kplIGui3dTavPopUpProController& popUp) {
        const float r = vnUtility::CalculateHeightRow(0);
        kplIGui3dTavSeatProController* seat = vnFactory::CreateSeat("seat").get();
        kplIGui3dTavPowerMeterProController* meter = vnFactory::CreatePowerMeter("powerMeter").get();
        kplIGui3dRowEventListProController* door = vnFactory::CreateRowEventList("row_0").get();
        kplIGui3dRowEventListProController* alarm = vnFactory::CreateRowEventList("row_1").get();
        kplIGui3dRowGardenProController* garden = vnFactory::CreateRowGarden("_gardenRow").get();
        kplIGui3dFavoriteEventSummaryProController* favourite = vnFactory::CreateFavoriteEventSummary("").get();
        kplIGui3dTavRowSwitchProController* lamp = vnFactory::CreateSwitch("Hall light").get();
        if (!seat || !meter || !door || !alarm || !garden || !favourite || !lamp) return false;

        seat->baseItemRow()->set_label("Driver seat");
        for (const char* name : {"Comfort", "Sport", "Relax"}) seat->AddItem(name);
        seat->onSelectionChangedCallback() += [](kplIGui3dTavSeatProController* row) {
            kpl::Console::WriteLine("vnFactory gallery: seat " + std::to_string(row->selectedItem()));
        };
        seat->Update();

        meter->baseItemRow()->set_label("Kitchen meter");
        meter->setIcons(IconModel::TimerIcon(), IconModel::TimerIcon());
        meter->set_maxValue(3000);
        meter->setPowerValue(1840.0f);
        meter->setPowerValue(std::string("1840 W"));
        meter->setEnergyValue("12.6 kWh");
        meter->onPowerChartClick() += [] { kpl::Console::WriteLine("vnFactory gallery: power chart"); };
        meter->onEnergyChartClick() += [] { kpl::Console::WriteLine("vnFactory gallery: energy chart"); };
        meter->Update();

        kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
        const std::string icon = PngText(skin ? skin->tavTimerTexture() : nullptr);
        // the log's time stamps in the text locale's culture, as the gallery's other dates
        const platform::DateTime now = platform::DateTime::Now();
        const auto stamp = [&now](double minutesAgo) {
            return vnUtility::ToStringWithCulture(now.AddMinutes(-minutesAgo), kplGui3dMeshText::locale(),
                                                  vnUtility::EDateTimeCultureType::G);
        };
        const struct {
            kplIGui3dRowEventListProController* row;
            std::string stamp;
            const char *user, *description;
            bool blink;
        } events[] = {{door, stamp(28), "admin", "Front door opened", false},
                      {alarm, stamp(11), "system", "Smoke alarm in the kitchen", true}};
        for (const auto& e : events) {
            e.row->item()->set_size({e.row->item()->size().x, 1.8f * r, 0});
            e.row->SetIcon(icon);
            e.row->set_Description(e.description);
            e.row->set_DateTimeLog(e.stamp);
            e.row->set_User(e.user);
            e.row->Update();
            e.row->set_Blink(e.blink);
        }

        kplGui3dRowGardenZones zones;
        zones.add("zone-1", "Lawn");
        zones.add("zone-2", "Roses");
        garden->set_zones(zones);
        garden->SetData(GardenModel(0, 0b0010101, true, platform::TimeSpan(12 * platform::TimeSpan::TicksPerMinute)),
                        false, true);
        garden->onManualStateStateChange() += [](kplIGui3dRowGardenProController* row) {
            kpl::Console::WriteLine(std::string("vnFactory gallery: zone by hand ") +
                                    (row->manualState() ? "on" : "off"));
        };
        garden->Update();

        favourite->set_id("hall-light");
        lamp->baseItemRow()->set_label("Hall light");
        lamp->SetIcon(IconModel::SwitchOffIcon(), IconModel::SwitchOnIcon());
        lamp->item()->set_eVisualStyle(kplGui3dItemEVisualStyle::RowStyle);
        favourite->AddComponent(lamp);
        favourite->Update();

        for (kplIGui3dBaseController* widget :
             std::initializer_list<kplIGui3dBaseController*>{seat, meter, door, alarm, garden, favourite})
            Hold(popUp, widget);
        return true;
    });
}

// A record of cells of the skin's general icon sheet: `normal` in white, `selected` in the
// Tav selection colour.
IconModel GeneralIcon(const char* normal, const char* selected) {
    IconModel icon;
    kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
    const std::shared_ptr<kplGui3dAtlas> atlas = skin ? skin->icons() : nullptr;
    if (!atlas) return icon;
    const engine::Vector4 a = atlas->Get(normal), b = atlas->Get(selected);
    icon.set_Icon(atlas->texture());
    icon.set_IconTextureSize({a.x, a.y, 0});
    icon.set_IconTextureOffset({a.z, a.w, 0});
    icon.set_IconTextureColor(engine::Color32(255, 255, 255, 255));
    icon.set_IconSelected(atlas->texture());
    icon.set_IconSelectedTextureSize({b.x, b.y, 0});
    icon.set_IconSelectedTextureOffset({b.z, b.w, 0});
    icon.set_IconSelectedTextureColor(engine::Color32(skin->tavSelectionColor()));
    return icon;
}

// The week chronothermostat panel as its controllers open it: under the pop-up's bar,
// the range 5 to 30 in half degrees, switched on, a week rising from 16 degrees each
// morning; its three events are logged. Copy and paste share the app's copy buffer.
void OpenWeekChronothermostat() {
    OpenPopUp("Week chronothermostat", true, [](kplIGui3dTavPopUpProController& popUp) {
        kplIGui3dTavChronothermostatProController* panel =
            vnFactory::CreateChronothermostat("Week chronothermostat").get();
        if (!panel) return false;
        panel->SetIcon(GeneralIcon("edit", "edit"), GeneralIcon("duplicate", "duplicate"),
                       GeneralIcon("paste", "paste"), GeneralIcon("switch_off", "switch_on"));
        const float r = vnUtility::CalculateHeightRow(0);
        const engine::Vector3 area = popUp.item()->size();
        panel->item()->set_size({area.x, area.y - r, panel->item()->size().z});
        Hold(popUp, panel);
        panel->set_valueMin(5);
        panel->set_valueMax(30);
        panel->set_valueStep(0.5f);
        panel->SetValue(true);
        std::vector<float> week(168);
        for (int i = 0; i < 168; ++i) week[i] = 16 + 0.5f * static_cast<float>(i % 24 / 2);
        panel->SetValue(week);
        panel->onTemperaturesChangeCallback().Set([](kplIGui3dTavChronothermostatProController*) {
            kpl::Console::WriteLine("vnFactory gallery: chronothermostat week replaced");
        });
        panel->onTemperatureChangeCallback().Set(
            [](kplIGui3dTavChronothermostatProController*, int day, int hour, float value) {
                kpl::Console::WriteLine("vnFactory gallery: chronothermostat day " + std::to_string(day) + " hour " +
                                        std::to_string(hour) + " at " + std::to_string(value));
            });
        panel->onStateChangeCallback().Set([](kplIGui3dTavChronothermostatProController* p) {
            kpl::Console::WriteLine(std::string("vnFactory gallery: chronothermostat ") +
                                    (p->GetStateValue() ? "on" : "off"));
            p->SetValue(p->GetStateValue());
        });
        panel->Update();
        return true;
    });
}

// A tile record of the skin: the normal look white, the selected look in the selection
// colour; each look a cell of the icon sheet (none: the whole texture).
IconModel TileRecord(const std::string& text, const std::shared_ptr<engine::Texture2D>& whole, const char* off,
                     const char* on) {
    const kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
    IconModel icon;
    if (!skin) return icon;
    const auto look = [&](const char* cell) -> std::pair<std::shared_ptr<engine::Texture2D>, engine::Vector4> {
        if (!cell || !skin->icons()) return {whole, {1, 1, 0, 0}};
        return {skin->icons()->texture(), skin->icons()->Get(cell)};
    };
    const auto [offTexture, offCell] = look(off);
    const auto [onTexture, onCell] = look(on);
    icon.Init(offTexture, {offCell.x, offCell.y, 0}, {offCell.z, offCell.w, 0}, {255, 255, 255, 255}, onTexture,
              {onCell.x, onCell.y, 0}, {onCell.z, onCell.w, 0}, engine::Color32(skin->tavSelectionColor()), text, false,
              false, -1, EEditMode::Normal);
    return icon;
}

// The climate panel with its four tiles, a temperature, a set-point and the five
// drop-downs filled; the set-point's changes and the choices are logged.
void OpenClimatePanel() {
    OpenPopUp("Climate panel", true, [](kplIGui3dTavPopUpProController& popUp) {
        kplIGui3dTavClimaProController* panel = vnFactory::CreateClima().get();
        if (!panel) return false;
        const kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
        const std::shared_ptr<engine::Texture2D> chrono = skin ? skin->tavChronothermostatTexture() : nullptr;
        panel->SetIcon(TileRecord("Off", nullptr, "pause", "pause"), TileRecord("On", nullptr, "play", "play"),
                       TileRecord("Programme", chrono, nullptr, nullptr), std::nullopt, std::nullopt, std::nullopt,
                       TileRecord("Power", nullptr, "switch_off", "switch_on"), true, true);
        // one picture a choice, without text, as the climate controller fills them
        const std::shared_ptr<kplGui3dAtlas> sheet = skin ? skin->icons() : nullptr;
        const struct {
            kplIGui3dDropDownProController* dropDown;
            std::vector<const char*> cells;
        } combos[] = {{panel->ModeDropDown(), {"sunrise", "sunset", "setting"}},
                      {panel->FanSpeedDropDown(), {"min_volume", "medium_volume", "max_volume"}},
                      {panel->VerticalVanePositionDropDown(), {"arrow_up", "arrow_down"}},
                      {panel->HorizontalVanePositionDropDown(), {"arrow_left", "arrow_right"}},
                      {panel->SeasonDropDown(), {"sunrise", "sunset"}}};
        for (const auto& [dropDown, cells] : combos) {
            for (const char* cell : cells)
                if (sheet) dropDown->AddItem("", engine::Color::white(), sheet->texture(), sheet->Get(cell));
            dropDown->set_selectedItem(0);
            dropDown->onSelectionChangedCallback() += [](kplIGui3dDropDownProController* d) {
                kpl::Console::WriteLine("vnFactory gallery: climate choice " + std::to_string(d->selectedItem()));
            };
        }
        const bool held = Hold(popUp, panel);
        kplIGui3dTavRowTunerProController* tuner = panel->Tuner();
        tuner->set_minValue(16);
        tuner->set_maxValue(30);
        tuner->set_increment(0.5f);
        tuner->set_measurementUnit("\xC2\xB0"
                                   "C");
        tuner->SetValue(21.5);
        tuner->onValueChangeCallback() += [](kplIGui3dTavRowTunerProController* t) {
            kpl::Console::WriteLine("vnFactory gallery: climate set-point " + std::to_string(t->GetValue()));
        };
        panel->set_temperatureLabel("Temperature");
        panel->TextTemperatureValue()->set_textValue("22.4 \xC2\xB0"
                                                     "C");
        panel->Update();
        return held;
    });
}

// The access-control panel as its host opens it, under the pop-up's bar named
// "_checkInPopUp", on three example users (no real codes), two zones and two schedules.
// The bar's back arrow steps back through the pages, the option button adds a user or a
// code where the panel offers it, and the edits are logged by record id (never a code).
void OpenAccessControl() {
    OpenPopUp("Access control", true, [](kplIGui3dTavPopUpProController& popUp) {
        kplIGui3dTavCheckInProController* panel = vnFactory::CreateCheckIn().get();
        if (!panel) return false;
        const float r = vnUtility::CalculateHeightRow(0);
        const engine::Vector3 area = popUp.item()->size();
        panel->item()->set_size({area.x, area.y - r, panel->item()->size().z});
        panel->item()->set_name("_checkInPopUp");
        const bool held = Hold(popUp, panel);
        kplIGui3dTavPopUpProController* owner = &popUp;
        owner->set_closeOnClick(false);
        owner->onClickBack() += [panel](kplIGui3dTavPopUpProController*) { panel->Back(); };
        panel->onClose() += [owner](kplIGui3dTavCheckInProController*) { owner->ClosePopUp(false); };
        const auto option = [owner](bool show) {
            return [owner, show](kplIGui3dTavCheckInProController*) {
                owner->set_showOptionButton(show);
                if (show) owner->setOptionIcon(IconModel::AddIcon());
                owner->Update();
            };
        };
        panel->onEnableNewUserOption() += option(true);
        panel->onEnableNewUserAccessCodesOption() += option(true);
        panel->onDisableNewUserOption() += option(false);
        owner->onClickOptionButton() += [panel](kplIGui3dTavPopUpProController*) {
            if (panel->state() == ECheckInState::UsersPage)
                panel->AddNewUser();
            else if (panel->state() == ECheckInState::UserAccessCodes)
                panel->AddNewAccessCode();
        };
        const auto user = [](const char* what) {
            return [what](kplIGui3dTavCheckInProController*, const CheckInUser& u) {
                kpl::Console::WriteLine(std::string("vnFactory gallery: access control ") + what + " user " + u.ID());
            };
        };
        panel->onAddNewUser() += user("add");
        panel->onUpdateUser() += user("update");
        panel->onDeleteUser() += user("delete");
        const auto permissions = [](const char* what) {
            return [what](kplIGui3dTavCheckInProController*, const std::vector<CheckInPermission>& list) {
                kpl::Console::WriteLine(std::string("vnFactory gallery: access control ") + what + " " +
                                        std::to_string(list.size()) + " schedules");
            };
        };
        panel->onAddNewPermission() += permissions("add");
        panel->onUpdatePermission() += permissions("update");
        panel->onDeletePermission() += permissions("delete");

        const auto person = [](const char* id, const char* name, const char* surname, CheckInUser::Codes codes) {
            auto u = std::make_shared<CheckInUser>(name, surname, "", "", std::move(codes));
            u->set_ID(id);
            return u;
        };
        auto ada = person("u1", "Ada", "Lovelace", std::vector<std::string>{"0000", "1234"});
        auto users = std::make_shared<CheckInUserList>(
            CheckInUserList{ada, person("u2", "Bob", "Marley", std::nullopt),
                            person("u3", "Cy", "Twombly", std::vector<std::string>{})});
        auto zones = std::make_shared<CheckInZoneList>();
        zones->emplace_back("z1", "North wing",
                            std::vector<CheckInGate>{CheckInGate("g1", "Front door"), CheckInGate("g2", "Garage")});
        zones->emplace_back("z2", "Garden", std::vector<CheckInGate>{CheckInGate("g3", "Gate")});
        const platform::DateTime now = platform::DateTime::Now();
        auto schedule = std::make_shared<CheckInPermission>(*ada, now, now.AddHours(8), 31, true,
                                                            std::vector<CheckInGate>{CheckInGate("g1", "Front door")});
        schedule->set_ID("p1");
        panel->SetUsers(users);
        panel->SetZones(zones);
        panel->SetPermissions(std::make_shared<CheckInPermissionList>(CheckInPermissionList{schedule}));
        panel->Update();
        return held;
    });
}

// A row named `name` with an arrow and `caption` that runs `open` on a tap anywhere on it
// (it holds no control of its own: a row's right half otherwise takes no tap).
kplIGui3dTavRowProController* EntryRow(const char* name, const char* caption, void (*open)()) {
    kplIGui3dTavRowProController* row = vnFactory::CreateRow(name).get();
    row->set_isArrowSubMenuVisible(true);
    // the caption on one line as far as the row's end, taps on the whole row
    row->set_overflowScale({0.9f, 1, 0});
    row->set_PercentualAreaRegion(100);
    if (kplIGui3dMeshText* text = row->text()) text->set_text(caption);
    row->onClickedCallback() += [open](kplIGui3dTavRowProController*) { open(); };
    return row;
}

using GalleryEntry = std::tuple<const char*, const char*, void (*)()>;

// A pop-up titled `title` with one row for each of `entries` (name, caption, opener).
template <std::size_t N>
void OpenEntries(const char* title, const GalleryEntry (&entries)[N]) {
    OpenPopUp(title, false, [&entries](kplIGui3dTavPopUpProController& popUp) {
        for (const auto& [name, caption, open] : entries) {
            kplIGui3dTavRowProController* row = EntryRow(name, caption, open);
            row->Update();
            Hold(popUp, row);
        }
        return true;
    });
}

// The pickers the factory and the toolkit offer, one row each.
void OpenPickers() {
    static const GalleryEntry entries[] = {{"iconPicker", "Icon picker", &OpenIconPicker},
                                           {"timePicker", "Time picker", &OpenTimePicker},
                                           {"yearCalendar", "Year calendar", &OpenYearCalendar},
                                           {"selectionList", "Selection list", &OpenSelectionList},
                                           {"pinPad", "PIN pad", &OpenPinPad},
                                           {"dateTimePicker", "Date-time picker", &OpenDateTimePicker},
                                           {"datePicker", "Date picker", &OpenDatePicker}};
    OpenEntries("Pickers", entries);
}

// The timer panels, one row each (more than one pop-up's height together with the pickers).
void OpenTimers() {
    static const GalleryEntry entries[] = {{"weeklyTimer", "Weekly timer", &OpenWeeklyTimer},
                                           {"timingScheduler", "Timing scheduler", &OpenTimingScheduler},
                                           {"yearTimerCalendar", "Year timer calendar", &OpenYearTimerCalendar},
                                           {"weekScheduler", "Week scheduler", &OpenScheduler},
                                           {"countdown", "Countdown", &OpenCountdown},
                                           {"forceTimer", "Forced timer", &OpenForceTimer},
                                           {"schedules", "Schedules and dates", &OpenSchedules},
                                           {"featureRows", "Feature rows", &OpenFeatureRows},
                                           {"weekChronothermostat", "Week chronothermostat", &OpenWeekChronothermostat},
                                           {"climatePanel", "Climate panel", &OpenClimatePanel}};
    OpenEntries("Timers", entries);
}

// The newer set's saved-connection list with three connections (a favourite among them);
// a tapped connection is logged by name. The examples carry no password.
void OpenLoginList() {
    OpenPopUp("Login list", true, [](kplIGui3dTavPopUpProController& popUp) {
        kplIGui3dLoginProController* list = kpl::Stage::Gui::System::CreateLogin();
        if (!list) return false;
        using Login = kplGui3dLoginProLogin;
        list->AddLogin(Login("Home", "server.example:18000", "user", "", true, "3366CCFF", "FFFFFFFF", std::nullopt));
        list->AddLogin(
            Login("Office", "office.example:18000", "user", "", false, "CC8833FF", "FFFFFFFF", std::nullopt));
        list->AddLogin(Login("Cabin", "cabin.example:18000", "user", "", false, "449955FF", "FFFF99FF", std::nullopt));
        list->onConnectLoginCallback() += [](kplIGui3dLoginProController*, const kplGui3dLoginProLogin& login) {
            kpl::Console::WriteLine("vnFactory gallery: connect to " + login.connectionName());
        };
        return Hold(popUp, list);
    });
}

// The classic connection form on two example connections (no passwords), one row high
// for each part; Prev and Next page through them, Connect and Cancel close it.
void OpenConnectionForm() {
    OpenPopUp("Connection form", false, [](kplIGui3dTavPopUpProController& popUp) {
        const kplGui3dSystem::Widget w = kplGui3dSystem::Create3d("Create3dLogin");
        auto* form = dynamic_cast<kplIGui3dLoginController*>(w.controller);
        if (!form) return false;
        form->AddLogin("Home", "server.example:18000", "user", "");
        form->AddLogin("Office", "office.example:18000", "user", "");
        form->set_loginIndex(0);
        kplIGui3dItem* item = form->item();
        item->set_size({item->size().x, 10 * vnUtility::CalculateHeightRow(0), 0});
        kplIGui3dTavPopUpProController* owner = &popUp;
        form->onOkCallback() += [owner](kplIGui3dLoginController* f) {
            std::string name, host, user, password;
            f->GetCurrentLogin(name, host, user, password);
            kpl::Console::WriteLine("vnFactory gallery: connect to " + name);
            owner->ClosePopUp(false);
        };
        form->onCancelCallback() += [owner](kplIGui3dLoginController*) { owner->ClosePopUp(false); };
        return Hold(popUp, form);
    });
}

// The login forms of the toolkit and the access-control panel's users, one row each.
void OpenLoginForms() {
    static const GalleryEntry entries[] = {{"loginList", "Login list", &OpenLoginList},
                                           {"connectionForm", "Connection form", &OpenConnectionForm},
                                           {"accessControl", "Access control", &OpenAccessControl}};
    OpenEntries("Login forms", entries);
}

// The frame's page: the gallery's built-in page (web/gallery/index.html of the app's
// resources) through the web view of the gallery's scene, under the frame's bar and
// following it every frame; a page that cannot be shown leaves the frame to its notice
// with the reason. Closing the pop-up closes the page. Without a web view the frame keeps
// its notice that pages cannot be shown.
void ShowGalleryPage(kplIGui3dTavPopUpProController& popUp,
                     const kplControllerRef<kplIGui3dTavWebPageProController>& frame) {
    engine::SceneObject* scene = engine::SceneObject::Find("vnFactory");
    WebPageManager* manager = scene ? scene->GetComponent<WebPageManager>() : nullptr;
    if (!manager || !engine::WebView::Available()) return;
    struct Page {
        kpl::ScopedConnection follow, failed, closed;
    };
    auto page = std::make_shared<Page>();
    page->follow = manager->onUpdate().Connect([manager, frame] {
        if (const kplIGui3dTavWebPageProController* shown = frame.get())
            manager->SetInsets(vnFactoryGallery::PageArea(*shown));
    });
    page->failed = manager->onLoadFailed().Connect([frame](const std::string& reason) {
        if (kplIGui3dTavWebPageProController* shown = frame.get())
            shown->set_notice(vnUtility::Translate("The page cannot be shown") + " (" + reason + ")");
    });
    engine::Handle<WebPageManager> pages(manager);
    popUp.onClosePopUp() += [page, pages](kplIGui3dTavPopUpProController*) {
        page->follow.Reset();
        page->failed.Reset();
        if (WebPageManager* m = pages.get()) m->vnDestroy();
    };
    manager->set_onPopUp(true); // the frame stands on the gallery's pop-up
    manager->SetInsets(vnFactoryGallery::PageArea(*frame.get()));
    manager->Load("file://" + (platform::ResourcesDir() / "web" / "gallery" / "index.html").string(),
                  engine::Color::white(), true);
}

// The scene chrome: a web-page frame two rows high, showing the gallery's page, and a log
// monitor with a few lines under it.
void OpenSceneChrome() {
    OpenPopUp("Web and log", false, [](kplIGui3dTavPopUpProController& popUp) {
        const float r = vnUtility::CalculateHeightRow(0);
        const kplControllerRef<kplIGui3dTavWebPageProController> frame = vnFactory::CreateWebPage("webPage");
        kplIGui3dTavWebPageProController* page = frame.get();
        kplIGui3dTavMonitorProController* monitor = vnFactory::CreateMonitor().get();
        if (!page || !monitor) return false;
        page->set_title("Web page");
        for (const char* line : {"Log monitor", "line 2", "line 3"}) monitor->addLogToList(line, ELogType::Info);
        const std::pair<kplIGui3dBaseController*, float> chrome[] = {{page, 2 * r}, {monitor, 5 * r}};
        for (const auto& [widget, height] : chrome) {
            kplIGui3dItem* item = widget->item();
            item->set_size({item->size().x, height, 0});
            widget->Update();
            Hold(popUp, widget);
        }
        ShowGalleryPage(popUp, frame);
        return true;
    });
}

// The gallery stands at the factory's row scale (0.7), where a row's label at 0.3 of its
// height falls below the app's readable size on a short screen: the label (and the text
// in a full-width row's field, which follows the label) is raised to that size, and a row
// that can be told so keeps it through its later layouts.
void RaiseRowText(kplIGui3dBaseController& widget, kplIGui3dTavRowProController* base) {
    kplIGui3dMeshText* label = widget.text();
    if (!label) return;
    if (base) base->set_customFont(true);
    const float room = widget.item()->size().x - std::fabs(label->offset().x);
    const float size = vnUtility::RaiseToReadable(*label, label->text(), label->fontSize(), {room, 0});
    label->Update();
    engine::Transform* field = widget.item()->transform()->Find("_icon/oText");
    kplGui3dTextPro* shell = field ? field->sceneObject().GetComponent<kplGui3dTextPro>() : nullptr;
    kplIGui3dTextProController* text = shell ? shell->kplController() : nullptr;
    if (kplIGui3dMeshText* value = text ? text->text() : nullptr; value && value->fontSize() < size) {
        value->set_fontSize(size);
        text->Update();
    }
}

// A row named `name` that opens `open`, from the left edge of `area`.
kplIGui3dBaseController* LeftEntry(const kplIGui3dItem& area, const char* name, const char* caption, void (*open)()) {
    kplIGui3dTavRowProController* row = EntryRow(name, caption, open);
    engine::Transform* t = row->item()->transform();
    const engine::Vector3 p = t->position();
    t->set_position({area.bounds().min().x, p.y, p.z});
    return row;
}

// The row that puts the 360-degree view around the perspective camera, from the left
// edge of `area`; a tap while one is there makes no second one.
kplIGui3dBaseController* Image360Entry(const kplIGui3dItem& area) {
    kplIGui3dTavRowProController* row = vnFactory::CreateRow("image360").get();
    engine::Transform* t = row->item()->transform();
    const engine::Vector3 p = t->position();
    t->set_position({area.bounds().min().x, p.y, p.z});
    row->set_isArrowSubMenuVisible(true);
    row->set_PercentualAreaRegion(100);
    auto view = std::make_shared<kplControllerRef<kplIGui3dImage360ProController>>();
    row->onClickedCallback() += [view](kplIGui3dTavRowProController*) {
        if (view->get()) return;
        try {
            *view = vnFactoryCreators::Create360Image();
            kpl::Console::WriteLine("vnFactory gallery: 360-degree image made around the perspective camera");
        } catch (const std::exception& e) {
            kpl::Console::WriteLine(std::string("vnFactory gallery: ") + e.what());
        }
    };
    return row;
}

} // namespace

void vnFactoryGallery::OnCreate() {
    m_appWidthChanged = vnScreen::onAppWidthChange().Connect([this](float) {
        if (m_popUp) return;
        m_popUp = Build();
        m_appWidthChanged = {};
    });
}

kplIGui3dTavPopUpProController* vnFactoryGallery::Build() {
    try {
        kplIGui3dTavPopUpProController* popUp = vnFactory::CreatePopUp().get();
        popUp->set_title("Widget gallery");
        // no icon at the end of the bar (one without a picture would show as a plain square)
        popUp->set_iconColor({0, 0, 0, 0});
        popUp->Update();
        // The widgets stand in a column from the top of the pop-up's content area, each
        // at the x its creator gave it, in front of the pop-up's (empty) content list, so
        // that they take the taps on them.
        kplIGui3dListProController* list = popUp->list();
        const kplIGui3dItem* area = list && list->item() ? list->item() : popUp->item();
        const float gap = 0.1f * vnUtility::CalculateHeightRow(0);
        float top = area->bounds().max().y - gap;
        // The two entry rows share a line, each half the content area wide.
        struct Entry {
            kplIGui3dBaseController* widget;
            const char* caption;
            bool beside; // right of the one before, on its line
        };
        // the switch row with the skin's switch pictures, as a project's switch has its own
        kplIGui3dTavRowSwitchProController* lamp = vnFactory::CreateSwitch("switch").get();
        lamp->SetIcon(IconModel::SwitchOffIcon(), IconModel::SwitchOnIcon());
        // the full-width row's field holds a room's name, as in a settings page
        kplIGui3dTavCustomRowProController* field = vnFactory::CreateCustomRow("customRow").get();
        field->setText("Living room", "Room name", engine::TextAnchor::MiddleCenter);
        kplIGui3dBaseController* preset = vnFactory::CreateButtonPreset().get();
        kplIGui3dTavRowBarGraphProController* bars = vnFactory::CreateBarGraphRow("barGraph").get();
        const Entry widgets[] = {
            {lamp, "Row", false},
            {bars, "Double row", false},
            {field, "Full-width row", false},
            {preset, "Preset", false},
            {LeftEntry(*area, "pickers", "Pickers", &OpenPickers), "Pickers", false},
            {Image360Entry(*area), "Panorama", true},
            {LeftEntry(*area, "timers", "Timers", &OpenTimers), "Timers", false},
            {LeftEntry(*area, "mediaPlayer", "Media player", &OpenMediaPlayer), "Media player", true},
            {LeftEntry(*area, "loginForms", "Login forms", &OpenLoginForms), "Login forms", false},
            {LeftEntry(*area, "sceneChrome", "Web and log", &OpenSceneChrome), "Web and log", true},
            {LeftEntry(*area, "remoteControl", "Remote control", &OpenRemoteControl), "Remote control", false},
            {LeftEntry(*area, "sampleRow", "Sample row", &OpenSampleRow), "Sample row", true},
        };
        const float half = 0.5f * area->bounds().size().x;
        for (kplIGui3dBaseController* entry :
             {widgets[4].widget, widgets[5].widget, widgets[6].widget, widgets[7].widget, widgets[8].widget,
              widgets[9].widget, widgets[10].widget, widgets[11].widget}) {
            kplIGui3dItem* item = entry->item();
            item->set_size({half / item->transform()->lossyScale().x, item->size().y, item->size().z});
        }
        float lineTop = top;
        for (const auto& [widget, caption, beside] : widgets) {
            if (kplIGui3dMeshText* text = widget->text(); text && *caption) text->set_text(caption);
            widget->Update();
            if (widget == lamp)
                RaiseRowText(*widget, lamp->baseItemRow());
            else if (widget == bars)
                RaiseRowText(*widget, bars->baseItemRow());
            else if (auto* row = dynamic_cast<kplIGui3dTavRowProController*>(widget))
                RaiseRowText(*widget, row);
            else if (widget != preset)
                RaiseRowText(*widget, nullptr);
            // the preset wider where its caption would fill its square face or be cut, and
            // still centred
            if (kplIGui3dMeshText* text = widget->text(); text && widget == preset) {
                kplIGui3dItem* item = widget->item();
                const engine::Vector3 size = item->size();
                const float wide = text->MeasureText(caption).x / 0.7f;
                if (wide > size.x) {
                    item->set_size({wide, size.y, size.z});
                    engine::Transform* pt = item->transform();
                    const engine::Vector3 at = pt->position();
                    pt->set_position({at.x - 0.5f * (wide - size.x) * pt->lossyScale().x, at.y, at.z});
                    widget->Update();
                }
            }
            engine::Transform* t = widget->item()->transform();
            const engine::Vector3 p = t->position();
            if (beside) {
                t->set_position({area->bounds().min().x + half, lineTop, p.z});
            } else {
                lineTop = top;
                t->set_position({p.x, top, p.z});
            }
            const engine::Vector3 local = t->localPosition();
            t->set_localPosition({local.x, local.y, kColumnZ});
            if (!beside) top -= widget->item()->size().y * t->lossyScale().y + gap;
        }
        return popUp;
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("vnFactory gallery: ") + e.what());
        return nullptr;
    }
}

engine::Rect vnFactoryGallery::PageArea(const kplIGui3dTavWebPageProController& frame) {
    const kplIGui3dOrthogonalCameraProController* main = kpl::Stage::Gui::System::mainCamera();
    const engine::Camera* camera = main ? main->camera() : nullptr;
    const kplIGui3dItem* item = frame.item();
    if (!camera || !item) return {};
    const engine::Bounds b = item->bounds();
    const float bar = vnUtility::CalculateHeightRow(0);
    const engine::Vector3 topLeft = camera->WorldToScreenPoint({b.min().x, b.max().y - bar, b.center().z});
    const engine::Vector3 bottomRight = camera->WorldToScreenPoint({b.max().x, b.min().y, b.center().z});
    const float height = static_cast<float>(engine::Screen::height());
    return {topLeft.x, height - topLeft.y, std::max(0.0f, bottomRight.x - topLeft.x),
            std::max(0.0f, topLeft.y - bottomRight.y)};
}
