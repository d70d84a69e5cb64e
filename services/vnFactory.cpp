/*
 * Keeps one replaceable creator function per kind of widget, so that callers can make widgets
 * knowing only their interfaces. An InstallCreate method stores a creator in its slot, and the
 * matching Create method calls it and returns the controller ref it gives. Installing must come
 * first: a Create on an empty slot throws a kplException that names the method. Most pairs are
 * generated by two macros; those with other arguments are written out. The exception is
 * attactToResize, which has no slot and asks the GUI system for its handle.
 */
#include "services/vnFactory.h"

#include "core/kplException.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dResizeProController.h"

#include <string>
#include <utility>

namespace {

// Shared failure path for an empty slot. Being noreturn, it lets the callers go straight on to
// call the slot after their test. With "CreateImage" the message reads "vnFactory: no creator
// installed for CreateImage".
[[noreturn]] void ThrowEmpty(const char* creator) {
    throw kpl::kplException(kpl::EError::InvalidPointer, std::string("vnFactory: no creator installed for ") + creator);
}

// The static is built on the first call, so a library may install its creator even during static
// initialisation, whatever order the source files are initialised in. Returning a reference lets
// the same function serve to assign the slot and to call it.
vnFactory::ImageCreator& ImageSlot() {
    static vnFactory::ImageCreator slot;
    return slot;
}

// Slot for a creator that takes the widget's name; the same pattern as ImageSlot, as are the two
// slots below.
vnFactory::NotificationViewerCreator& NotificationViewerSlot() {
    static vnFactory::NotificationViewerCreator slot;
    return slot;
}

vnFactory::TimingSchedulerCreator& TimingSchedulerSlot() {
    static vnFactory::TimingSchedulerCreator slot;
    return slot;
}

vnFactory::TimePickerCreator& TimePickerSlot() {
    static vnFactory::TimePickerCreator slot;
    return slot;
}

// One slot per creator: Tag tells apart creators of the same signature.
template <class Tag, class F>
F& SlotOf() {
    // A function template has a separate static for each set of template arguments, so each Tag
    // and F pair is its own slot. Install and create must name exactly the same pair: a mismatch
    // still compiles but reaches another slot, which is empty.
    static F slot;
    return slot;
}

// Common body of the Create methods that use tagged slots. Tag and F are given by the caller and
// pick the slot; Args are deduced. `creator` is only the method name for the error message and
// plays no part in finding the slot.
template <class Tag, class F, class... Args>
auto Call(const char* creator, Args&&... args) {
    F& slot = SlotOf<Tag, F>();
    if (!slot) ThrowEmpty(creator);
    // Forwarding keeps each argument as the caller gave it: a name goes on as a const reference
    // without a copy, and a moved record stays movable.
    return slot(std::forward<Args>(args)...);
}

// The tags are empty types that are never instantiated; they only select a slot. For a kind
// handled by the macros the name must be the kind followed by "Tag", because the macros paste it
// together, and the tag must be declared above the macro line.
struct CustomRowTag {};
struct PopUpTag {};
struct ButtonPresetTag {};
struct CheckBoxSquareTag {};
struct RadialMenuTag {};
struct CustomButtonTag {};
struct ButtonMatrixTag {};
struct PasswordMessageBoxTag {};
struct NotificationItemTag {};
struct SwitchTag {};
struct BarGraphRowTag {};
struct PulseTag {};
struct LockTag {};
struct InfoColorTag {};
struct InfoColorTextTag {};
struct BrowserTag {};
struct ScenarioTag {};
struct RemoteScenarioTag {};
struct RowUserTag {};
struct RowClimaTag {};
struct RowCheckInTag {};
struct RowListViewTag {};
struct RadiusButtonTag {};
struct RemoteControlRowTag {};
struct WeekTimerCalendarRowTag {};
struct YearTimerCalendarTag {};
struct ChartRowTag {};
struct SlideshowTag {};
struct RemotePlayerTag {};
struct FormRowTag {};
struct TimerEditorRowTag {};
struct InfoTag {};
struct RowMapTemplateTag {};
struct PinPadRowTag {};
struct RowTag {};
struct TunerTag {};
struct TunerRangeTag {};
struct SliderTag {};
struct ShutterTag {};
struct TavNumericPadTag {};
struct PinTag {};
struct PinPadTag {};
struct SelectionListTag {};
// The icon has three tags because its three CreateIcon overloads are served by three separate
// creators.
struct IconTag {};
struct IconRecordTag {};
struct IconBareTag {};
struct MainListTag {};
struct TabListTag {};
struct RowListTag {};
struct TavListTag {};
struct SafeButtonTag {};
// value rows: colour-light, seeker and drop-down rows
struct RGBRowTag {};
struct HUERowTag {};
struct SeekerTag {};
struct DropDownTag {};
struct RowWidgetDimmerTag {};
struct ChronotermostatRowTag {};
struct TavLoginTag {};
struct TavDashboardLoginTag {};
struct LoginItemTag {};
struct LoginLoaderTag {};
struct ErrorRowTag {};
struct FormTag {};
struct RemoteControlTag {};
struct RemoteNavigatorTag {};
struct RemoteControlButtonTag {};
struct ButtonMatrixRemoteControlTag {};

} // namespace

// The creator is taken by value and moved in, replacing whatever the slot held; the next
// CreateImage uses the new one.
void vnFactory::InstallCreateImage(ImageCreator creator) { ImageSlot() = std::move(creator); }

// Returns the bare pointer out of a temporary ref that ends with this statement; a caller that
// wants to hold a ref calls CreateImageRef.
kplIGui3dTavImageProController* vnFactory::CreateImage() { return CreateImageRef().get(); }

kplControllerRef<kplIGui3dTavImageProController> vnFactory::CreateImageRef() {
    if (!ImageSlot()) ThrowEmpty("CreateImage");
    // The first pair of parentheses fetches the slot and the second calls the creator in it.
    return ImageSlot()();
}

void vnFactory::InstallCreateNotificationViewer(NotificationViewerCreator creator) {
    NotificationViewerSlot() = std::move(creator);
}

// Goes through the Ref method, so the test for an empty slot and its error are in one place; the
// scheduler and time picker below do the same.
kplIGui3dNotificationViewerProController* vnFactory::CreateNotificationViewer(const std::string& name) {
    return CreateNotificationViewerRef(name).get();
}

kplControllerRef<kplIGui3dNotificationViewerProController>
vnFactory::CreateNotificationViewerRef(const std::string& name) {
    if (!NotificationViewerSlot()) ThrowEmpty("CreateNotificationViewer");
    // The name is handed to the creator unchanged, an empty one included.
    return NotificationViewerSlot()(name);
}

void vnFactory::InstallCreateTimingScheduler(TimingSchedulerCreator creator) {
    TimingSchedulerSlot() = std::move(creator);
}

kplIGui3dTimingSchedulerProController* vnFactory::CreateTimingScheduler(const std::string& name) {
    return CreateTimingSchedulerRef(name).get();
}

kplControllerRef<kplIGui3dTimingSchedulerProController> vnFactory::CreateTimingSchedulerRef(const std::string& name) {
    // The message names CreateTimingScheduler even when the caller used the Ref form, since both
    // end up here.
    if (!TimingSchedulerSlot()) ThrowEmpty("CreateTimingScheduler");
    return TimingSchedulerSlot()(name);
}

void vnFactory::InstallCreateTimePicker(TimePickerCreator creator) { TimePickerSlot() = std::move(creator); }

kplIGui3dTimePickerProController* vnFactory::CreateTimePicker(const std::string& name) {
    return CreateTimePickerRef(name).get();
}

kplControllerRef<kplIGui3dTimePickerProController> vnFactory::CreateTimePickerRef(const std::string& name) {
    if (!TimePickerSlot()) ThrowEmpty("CreateTimePicker");
    return TimePickerSlot()(name);
}

// Defines the install and create pair of a widget that takes a name. For CustomRow it yields
// InstallCreateCustomRow and CreateCustomRow(name), both on the slot of CustomRowTag, and the
// error text "CreateCustomRow" from the two joined literals. The header must declare both methods
// with the same types. Keep // comments out of the body: the backslash would pull the following
// line into them.
#define VN_FACTORY_NAMED_SLOT(Kind, Interface)                                     \
    void vnFactory::InstallCreate##Kind(NamedCreator<Interface> creator) {         \
        SlotOf<Kind##Tag, NamedCreator<Interface>>() = std::move(creator);         \
    }                                                                              \
    kplControllerRef<Interface> vnFactory::Create##Kind(const std::string& name) { \
        return Call<Kind##Tag, NamedCreator<Interface>>("Create" #Kind, name);     \
    }

// The same pair for a widget made without a name; only the creator type and the empty argument
// list differ.
#define VN_FACTORY_UNNAMED_SLOT(Kind, Interface)                             \
    void vnFactory::InstallCreate##Kind(UnnamedCreator<Interface> creator) { \
        SlotOf<Kind##Tag, UnnamedCreator<Interface>>() = std::move(creator); \
    }                                                                        \
    kplControllerRef<Interface> vnFactory::Create##Kind() {                  \
        return Call<Kind##Tag, UnnamedCreator<Interface>>("Create" #Kind);   \
    }

// To add a kind, declare its tag above, declare both methods in vnFactory and add one line here.
// The order of these lines has no effect, as each refers to its slot by tag.
VN_FACTORY_NAMED_SLOT(CustomRow, kplIGui3dTavCustomRowProController)
VN_FACTORY_UNNAMED_SLOT(PopUp, kplIGui3dTavPopUpProController)
VN_FACTORY_UNNAMED_SLOT(ButtonPreset, kplIGui3dTavButtonPresetProController)
VN_FACTORY_NAMED_SLOT(CheckBoxSquare, kplIGui3dTavCheckBoxSquareProController)
VN_FACTORY_NAMED_SLOT(RadialMenu, kplIGui3dFloatMenuProController)
VN_FACTORY_NAMED_SLOT(CustomButton, kplIGui3dTavCustomButtonProController)
VN_FACTORY_UNNAMED_SLOT(ButtonMatrix, kplIGui3dTavButtonMatrixProController)
VN_FACTORY_NAMED_SLOT(PasswordMessageBox, kplIGui3dPasswordMessageBoxProController)
VN_FACTORY_NAMED_SLOT(NotificationItem, kplIGui3dNotificationItemProController)
VN_FACTORY_NAMED_SLOT(Switch, kplIGui3dTavRowSwitchProController)
VN_FACTORY_NAMED_SLOT(BarGraphRow, kplIGui3dTavRowBarGraphProController)
VN_FACTORY_NAMED_SLOT(Row, kplIGui3dTavRowProController)
VN_FACTORY_NAMED_SLOT(Pulse, kplIGui3dTavRowPulseProController)
VN_FACTORY_NAMED_SLOT(Lock, kplIGui3dTavRowLockProController)
VN_FACTORY_NAMED_SLOT(InfoColor, kplIGui3dTavRowInfoColorProController)
VN_FACTORY_NAMED_SLOT(InfoColorText, kplIGui3dTavRowInfoColorTextProController)
VN_FACTORY_NAMED_SLOT(Browser, kplIGui3dTavRowBrowserProController)
VN_FACTORY_NAMED_SLOT(Scenario, kplIGui3dTavRowScenarioProController)
VN_FACTORY_NAMED_SLOT(RemoteScenario, kplIGui3dTavRowRemoteScenarioProController)
VN_FACTORY_NAMED_SLOT(RowUser, kplIGui3dTavRowUserProController)
VN_FACTORY_NAMED_SLOT(RowClima, kplIGui3dTavRowClimaProController)
VN_FACTORY_NAMED_SLOT(RowCheckIn, kplIGui3dTavRowCheckInProController)
VN_FACTORY_NAMED_SLOT(RowListView, kplIGui3dTavRowListViewProController)
VN_FACTORY_NAMED_SLOT(RadiusButton, kplIGui3dTavRowRadiusButtonProController)
VN_FACTORY_NAMED_SLOT(RemoteControlRow, kplIGui3dTavRowRemoteControlProController)
VN_FACTORY_NAMED_SLOT(WeekTimerCalendarRow, kplIGui3dTavRowWeekTimerCalendarProController)
VN_FACTORY_NAMED_SLOT(YearTimerCalendar, kplIGui3dTavYearTimerCalendarProController)
VN_FACTORY_NAMED_SLOT(ChartRow, kplIGui3dTavRowChartProController)
VN_FACTORY_NAMED_SLOT(Slideshow, kplIGui3dTavSlideshowProController)
VN_FACTORY_NAMED_SLOT(RemotePlayer, kplIGui3dTavRemotePlayerProController)
VN_FACTORY_NAMED_SLOT(FormRow, kplIGui3dTavRowFormProController)
VN_FACTORY_NAMED_SLOT(TimerEditorRow, kplIGui3dTavRowTimerEditorProController)
VN_FACTORY_NAMED_SLOT(Info, kplIGui3dTavRowInfoProController)
VN_FACTORY_NAMED_SLOT(RowMapTemplate, kplIGui3dTavRowMapTemplateProController)
VN_FACTORY_NAMED_SLOT(PinPadRow, kplIGui3dTavRowPinPadProController)
VN_FACTORY_UNNAMED_SLOT(MainList, kplIGui3dTavMainListProController)
VN_FACTORY_UNNAMED_SLOT(TabList, kplIGui3dTavTabListProController)
VN_FACTORY_UNNAMED_SLOT(RowList, kplIGui3dTavRowListProController)
VN_FACTORY_UNNAMED_SLOT(TavList, kplIGui3dTavListProController)
VN_FACTORY_NAMED_SLOT(SafeButton, kplIGui3dTavSafeButtonProController)
VN_FACTORY_NAMED_SLOT(Tuner, kplIGui3dTavRowTunerProController)
VN_FACTORY_NAMED_SLOT(Slider, kplIGui3dTavRowSliderProController)
VN_FACTORY_NAMED_SLOT(Shutter, kplIGui3dTavRowShutterProController)
VN_FACTORY_NAMED_SLOT(TavNumericPad, kplIGui3dTavNumericPadProController)
VN_FACTORY_NAMED_SLOT(Pin, kplIGui3dTavPinButtonMatrixProController)
VN_FACTORY_NAMED_SLOT(PinPad, kplIGui3dTavPinPadProController)
VN_FACTORY_UNNAMED_SLOT(SelectionList, kplIGui3dTavSelectionListProController)

void vnFactory::InstallCreateTunerRange(TunerRangeCreator creator) {
    // A slot apart from the one the Tuner line above fills, so installing the name-only creator
    // does not serve the overload with a range, nor the other way round.
    SlotOf<TunerRangeTag, TunerRangeCreator>() = std::move(creator);
}

// Overload of the generated CreateTuner(name). The limits, increment and digit count go to the
// creator as given, with no check here that minValue is below maxValue. An empty slot is reported
// as "CreateTuner", the same text as for the name-only form.
kplControllerRef<kplIGui3dTavRowTunerProController> vnFactory::CreateTuner(const std::string& name, float minValue,
                                                                           float maxValue, float increment,
                                                                           int numberOfDigit,
                                                                           const std::string& measurementUnit) {
    return Call<TunerRangeTag, TunerRangeCreator>("CreateTuner", name, minValue, maxValue, increment, numberOfDigit,
                                                  measurementUnit);
}
// value rows: colour-light, seeker and drop-down rows
VN_FACTORY_NAMED_SLOT(RGBRow, kplIGui3dTavRowRGBProController)
VN_FACTORY_NAMED_SLOT(HUERow, kplIGui3dTavRowHUEProController)
VN_FACTORY_NAMED_SLOT(Seeker, kplIGui3dTavRowSeekerProController)
VN_FACTORY_NAMED_SLOT(DropDown, kplIGui3dTavRowDropDownProController)
VN_FACTORY_NAMED_SLOT(RowWidgetDimmer, kplIGui3dTavRowWidgetDimmerProController)
VN_FACTORY_NAMED_SLOT(ChronotermostatRow, kplIGui3dTavRowChronothermostatProController)

// The week chronothermostat panel and its parts.
namespace {
// Reopening the unnamed namespace adds to the same one within a source file, so these tags work
// just like those at the top. Each block only has to come before the macro lines that use it.
struct ChronothermostatTag {};
struct ChronothermostatSliderTag {};
struct DayTag {};
} // namespace
// The panel is created with a name, its slider and day parts without one. The login lines that
// follow use tags from the list at the top.
VN_FACTORY_NAMED_SLOT(Chronothermostat, kplIGui3dTavChronothermostatProController)
VN_FACTORY_UNNAMED_SLOT(ChronothermostatSlider, kplIGui3dTavChronothermostatSliderProController)
VN_FACTORY_UNNAMED_SLOT(Day, kplIGui3dTavDaysProController)
VN_FACTORY_UNNAMED_SLOT(TavLogin, kplIGui3dTavLoginProController)
VN_FACTORY_UNNAMED_SLOT(TavDashboardLogin, kplIGui3dTavDashboardLoginProController)
VN_FACTORY_NAMED_SLOT(LoginItem, kplIGui3dTavLoginRowProController)
VN_FACTORY_NAMED_SLOT(LoginLoader, kplIGui3dTavLoginLoaderProController)

// The editor panels of the actuator controllers' edit modes.
namespace {
struct TimerTag {};
struct ForceTimerTag {};
struct RowForceTimerTag {};
struct EventSummaryTag {};
} // namespace
// ForceTimer and RowForceTimer are two kinds with their own interfaces and slots; installing one
// leaves the other empty.
VN_FACTORY_NAMED_SLOT(Timer, kplIGui3dTavTimerProController)
VN_FACTORY_NAMED_SLOT(EventSummary, kplIGui3dTavEventSummaryProController)
VN_FACTORY_NAMED_SLOT(ForceTimer, kplIGui3dTavForceTimerProController)
VN_FACTORY_NAMED_SLOT(RowForceTimer, kplIGui3dTavRowForceTimerProController)

// Schedules, intervals and dates.
namespace {
struct RowSchedulerTag {};
struct TimeIntervalPickerTag {};
struct TimeIntervalRowTag {};
struct DatePickerRowTag {};
struct TimeLineTag {};
} // namespace
// RowScheduler, the Scheduler further down and the hand-written TimingScheduler are three separate
// kinds, each needing its own creator.
VN_FACTORY_NAMED_SLOT(RowScheduler, kplIGui3dTavRowSchedulerProController)
VN_FACTORY_NAMED_SLOT(TimeIntervalPicker, kplIGui3dTavTimeIntervalPickerProController)
VN_FACTORY_NAMED_SLOT(TimeIntervalRow, kplIGui3dTavRowTimeIntervalProController)
VN_FACTORY_NAMED_SLOT(DatePickerRow, kplIGui3dTavRowDatePickerProController)
VN_FACTORY_UNNAMED_SLOT(TimeLine, kplIGui3dTavTimeLineProController)

// Map-style pages.
namespace {
struct ZoomableButtonTag {};
struct MapNavigatorTag {};
} // namespace
VN_FACTORY_UNNAMED_SLOT(ZoomableButton, kplIGui3dTavZoomableButtonProController)
VN_FACTORY_NAMED_SLOT(MapNavigator, kplIGui3dTavMapNavigatorProController)
// Page extras.
namespace {
struct MapTemplateTag {};
struct LabelTag {};
struct ListViewTag {};
} // namespace
// MapTemplate and ListView are distinct from RowMapTemplate and RowListView above, which return
// row interfaces.
VN_FACTORY_NAMED_SLOT(MapTemplate, kplIGui3dTavMapTemplateProController)
VN_FACTORY_NAMED_SLOT(Label, kplIGui3dTavLabelProController)
VN_FACTORY_NAMED_SLOT(ListView, kplIGui3dTavListViewProController)

// Connection editor and settings page.
namespace {
struct EditLoginTag {};
struct ScreenOrientationSelectorTag {};
struct ChartTag {};
struct AxesTag {};
struct ChartInfoTag {};
} // namespace
// The first macro argument fixes the method and tag names, the second only the returned type, so
// they may differ in wording: CreateAxes returns a kplIGui3dTavAxisProController.
VN_FACTORY_UNNAMED_SLOT(EditLogin, kplIGui3dTavEditLoginProController)
VN_FACTORY_UNNAMED_SLOT(ScreenOrientationSelector, kplIGui3dTavScreenOrientationSelectorProController)
VN_FACTORY_UNNAMED_SLOT(Chart, kplIGui3dTavChartProController)
VN_FACTORY_UNNAMED_SLOT(Axes, kplIGui3dTavAxisProController)
VN_FACTORY_NAMED_SLOT(ChartInfo, kplIGui3dTavChartInfoProController)
// Filled by the libraries of the colour picker and the camera snapshot widget.
namespace {
struct ColorTag {};
struct CamerasnapshotTag {};
struct ClimaTag {};
struct CheckInTag {};
} // namespace
VN_FACTORY_NAMED_SLOT(Color, kplIGui3dTavRGBProController)
VN_FACTORY_UNNAMED_SLOT(Clima, kplIGui3dTavClimaProController)
VN_FACTORY_UNNAMED_SLOT(CheckIn, kplIGui3dTavCheckInProController)
VN_FACTORY_UNNAMED_SLOT(Camerasnapshot, kplIGui3dCameraSnapshotProController)

void vnFactory::InstallCreateIcon(IconCreator full, IconRecordCreator record,
                                  NamedCreator<kplIGui3dTavIconProController> bare) {
    // One call fills all three icon slots, so the overloads are installed together; an empty
    // creator among them would make only its own overload throw.
    SlotOf<IconTag, IconCreator>() = std::move(full);
    SlotOf<IconRecordTag, IconRecordCreator>() = std::move(record);
    SlotOf<IconBareTag, NamedCreator<kplIGui3dTavIconProController>>() = std::move(bare);
}

kplControllerRef<kplIGui3dTavIconProController>
vnFactory::CreateIcon(const std::string& name, Texture icon, engine::Vector2 iconTextureSize,
                      engine::Vector2 iconTextureOffset, engine::Color iconColor, Texture iconSelected,
                      engine::Vector2 iconSelectedTextureSize, engine::Vector2 iconSelectedTextureOffset,
                      engine::Color iconColorSelected, int iconID) {
    // The braces fill IconLooks by position: texture, size, offset and colour of the normal look,
    // then the same four for the selected look. Reordering the fields of IconLooks means
    // reordering this list. The textures are by-value parameters and can be moved in.
    const IconLooks looks{
        std::move(icon),         iconTextureSize,         iconTextureOffset,         iconColor,
        std::move(iconSelected), iconSelectedTextureSize, iconSelectedTextureOffset, iconColorSelected};
    // `looks` is a local, so the creator must copy what it wants to keep after it returns.
    return Call<IconTag, IconCreator>("CreateIcon", name, looks, iconID);
}

kplControllerRef<kplIGui3dTavIconProController> vnFactory::CreateIcon(const std::string& name,
                                                                      std::shared_ptr<IconModel> icon, int iconID) {
    // The shared record is handed over to the creator as it is; a null one is not stopped here.
    return Call<IconRecordTag, IconRecordCreator>("CreateIcon", name, std::move(icon), iconID);
}

kplControllerRef<kplIGui3dTavIconProController> vnFactory::CreateIcon(const std::string& name) {
    // The name-only form has its own slot and does not fall back on the other two creators. All
    // three overloads report an empty slot as "CreateIcon".
    return Call<IconBareTag, NamedCreator<kplIGui3dTavIconProController>>("CreateIcon", name);
}

// ErrorRow and Form take their tags from the list at the top, so no new tag is declared for them.
VN_FACTORY_UNNAMED_SLOT(ErrorRow, kplIGui3dTavErrorRowProController)
VN_FACTORY_NAMED_SLOT(Form, kplIGui3dTavFormProController)
namespace {
struct InputTextTag {};
struct DynamicTag {};
struct EventListViewRowTag {};
struct IrrigationRowTag {};
struct FavoritesRowTag {};
} // namespace
VN_FACTORY_NAMED_SLOT(InputText, kplIGui3dTavInputTextProController)
VN_FACTORY_NAMED_SLOT(Dynamic, kplIGui3dTavDynamicProController)
VN_FACTORY_NAMED_SLOT(EventListViewRow, kplIGui3dTavEventListViewProController)
VN_FACTORY_NAMED_SLOT(IrrigationRow, kplIGui3dTavIrrigationRowProController)
VN_FACTORY_NAMED_SLOT(FavoritesRow, kplIGui3dTavFavoritesRowProController)
namespace {
struct IPCameraTag {};
} // namespace
// The returned interface is the camera tile that the camera streams and controllers work with.
VN_FACTORY_NAMED_SLOT(IPCamera, kplIGui3dTavIPCameraProController)

// Scene chrome: tree navigator, loader, recording bar, web-page frame, log monitor.
namespace {
struct TreeNavigatorTag {};
struct LogBarTag {};
struct LoaderTag {};
struct WebPageTag {};
struct MonitorTag {};
} // namespace
// Of these five only the web page takes a name; the others are created without arguments.
VN_FACTORY_UNNAMED_SLOT(TreeNavigator, kplIGui3dTavTreeNavigatorProController)
VN_FACTORY_UNNAMED_SLOT(LogBar, kplIGui3dTavLogBarProController)
VN_FACTORY_UNNAMED_SLOT(Loader, kplIGui3dTavLoaderProController)
VN_FACTORY_NAMED_SLOT(WebPage, kplIGui3dTavWebPageProController)
VN_FACTORY_UNNAMED_SLOT(Monitor, kplIGui3dTavMonitorProController)
// Interface editing.
namespace {
struct EditUITag {};
struct IconsViewerTag {};
} // namespace
VN_FACTORY_UNNAMED_SLOT(EditUI, kplIGui3dTavEditUIProController)
VN_FACTORY_UNNAMED_SLOT(IconsViewer, kplIGui3dTavIconsViewerProController)
// The app's guards and information.
namespace {
struct EditModeTag {};
struct SystemInfoTag {};
} // namespace
VN_FACTORY_UNNAMED_SLOT(EditMode, kplIGui3dTavEditModeProController)
VN_FACTORY_UNNAMED_SLOT(SystemInfo, kplIGui3dTavSystemInfoProController)
// The Z-Wave wizard's countdown.
namespace {
struct CountdownTag {};
} // namespace
VN_FACTORY_UNNAMED_SLOT(Countdown, kplIGui3dTavCountdownProController)
// Date pickers and the week scheduler.
namespace {
struct DateTimePickerTag {};
struct DatePickerTag {};
struct SchedulerTag {};
} // namespace
// DateTimePicker, DatePicker, DatePickerRow and the hand-written TimePicker are four kinds with
// four slots; none stands in for another.
VN_FACTORY_NAMED_SLOT(DateTimePicker, kplIGui3dTavDateTimePickerProController)
VN_FACTORY_NAMED_SLOT(DatePicker, kplIGui3dTavDatePickerProController)
VN_FACTORY_UNNAMED_SLOT(Scheduler, kplIGui3dTavSchedulerProController)
// Feature rows.
namespace {
struct SeatTag {};
struct PowerMeterTag {};
struct RowEventListTag {};
struct RowGardenTag {};
struct FavoriteEventSummaryTag {};
struct RemoteScenarioEventSummaryTag {};
} // namespace
// The two event summaries here return interfaces of their own and are independent of the
// EventSummary kind above.
VN_FACTORY_NAMED_SLOT(Seat, kplIGui3dTavSeatProController)
VN_FACTORY_NAMED_SLOT(PowerMeter, kplIGui3dTavPowerMeterProController)
VN_FACTORY_NAMED_SLOT(RowEventList, kplIGui3dRowEventListProController)
VN_FACTORY_NAMED_SLOT(RowGarden, kplIGui3dRowGardenProController)
VN_FACTORY_NAMED_SLOT(FavoriteEventSummary, kplIGui3dFavoriteEventSummaryProController)
VN_FACTORY_NAMED_SLOT(RemoteScenarioEventSummary, kplIGui3dRemoteScenarioEventSummaryProController)

VN_FACTORY_UNNAMED_SLOT(RemoteNavigator, kplIGui3dTavRemoteNavigatorProController)
VN_FACTORY_UNNAMED_SLOT(RemoteControlButton, kplIGui3dTavRemoteControlButtonProController)

#undef VN_FACTORY_NAMED_SLOT
#undef VN_FACTORY_UNNAMED_SLOT

kplIGui3dResizeProController* vnFactory::attactToResize(kplIGui3dBaseController* widget) {
    // All preconditions are tested before CreateResize runs, so a bad widget or a GUI system that
    // is not started throws without a handle having been made.
    if (!widget || !widget->item())
        throw kpl::kplException(kpl::EError::InvalidPointer, "vnFactory: attactToResize needs a widget with an item");
    if (!kpl::Stage::Gui::System::transform())
        throw kpl::kplException(kpl::EError::InvalidPointer, "vnFactory: the GUI system is not started");
    kplIGui3dResizeProController* handle = kpl::Stage::Gui::System::CreateResize();
    // The item is tested along with the handle because the next step sets its size.
    if (!handle || !handle->item())
        throw kpl::kplException(kpl::EError::InvalidPointer, "vnFactory: no resize handle could be made");
    // The handle gets its 0.1 by 0.1 size before it is attached, and Update comes last, when both
    // size and target are set.
    handle->item()->set_size({0.1f, 0.1f, 0});
    handle->AttachTo(widget);
    handle->Update();
    return handle;
}

// Written out by hand because this creator takes a remote's model instead of a name, which neither
// macro covers; the macros are also undefined by this point.
void vnFactory::InstallCreateRemoteControl(RemoteControlCreator creator) {
    SlotOf<RemoteControlTag, RemoteControlCreator>() = std::move(creator);
}

kplControllerRef<kplIGui3dTavRemoteControlProController>
vnFactory::CreateRemoteControl(const RemoteControllerModel& remote) {
    // The model passes through Call by reference, so the forwarding itself makes no copy of it.
    return Call<RemoteControlTag, RemoteControlCreator>("CreateRemoteControl", remote);
}

void vnFactory::InstallCreateButtonMatrixRemoteControl(ButtonMatrixRemoteControlCreator creator) {
    SlotOf<ButtonMatrixRemoteControlTag, ButtonMatrixRemoteControlCreator>() = std::move(creator);
}

kplControllerRef<kplIGui3dTavRemoteControlButtonMatrixProController>
vnFactory::CreateButtonMatrixRemoteControl(engine::Transform* parent, int layerID) {
    // Parent and layer go straight to the creator; a null parent is not tested here, so handling
    // it is up to the creator.
    return Call<ButtonMatrixRemoteControlTag, ButtonMatrixRemoteControlCreator>("CreateButtonMatrixRemoteControl",
                                                                                parent, layerID);
}
