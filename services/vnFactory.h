#pragma once
// vnFactory: the app's widget factory as the libraries see it. Each creator is a slot
// that the library owning the widget fills at start-up, so every widget has exactly one
// creator; calling a creator whose slot is empty throws kpl::kplException
// (InvalidPointer), which the caller catches and logs.
//
// process-wide: the creator slots, because each widget kind has exactly one creator, filled at start-up.
#include "toolkit/core/kplControllerRef.h"

#include "engine/Color.h"
#include "engine/Vector2.h"

#include <functional>
#include <memory>
#include <string>

class kplIGui3dTavImageProController;
class kplIGui3dNotificationViewerProController;
class kplIGui3dTimingSchedulerProController;
class kplIGui3dTimePickerProController;
class kplIGui3dBaseController;
class kplIGui3dResizeProController;
class kplIGui3dTavCustomRowProController;
class kplIGui3dTavPopUpProController;
class kplIGui3dTavButtonPresetProController;
class kplIGui3dTavCheckBoxSquareProController;
class kplIGui3dFloatMenuProController;
class kplIGui3dTavCustomButtonProController;
class kplIGui3dTavButtonMatrixProController;
class kplIGui3dPasswordMessageBoxProController;
class kplIGui3dNotificationItemProController;
class kplIGui3dTavIconProController;
class kplIGui3dTavRowSwitchProController;
class kplIGui3dTavRowBarGraphProController;
class kplIGui3dTavRowProController;
class kplIGui3dTavRowPulseProController;
class kplIGui3dTavRowLockProController;
class kplIGui3dTavRowInfoColorProController;
class kplIGui3dTavRowInfoColorTextProController;
class kplIGui3dTavRowBrowserProController;
class kplIGui3dTavRowScenarioProController;
class kplIGui3dTavRowRemoteScenarioProController;
class kplIGui3dTavRowUserProController;
class kplIGui3dTavRowClimaProController;
class kplIGui3dTavRowCheckInProController;
class kplIGui3dTavRowListViewProController;
class kplIGui3dTavRowRadiusButtonProController;
class kplIGui3dTavRowRemoteControlProController;
class kplIGui3dTavRowWeekTimerCalendarProController;
class kplIGui3dTavYearTimerCalendarProController;
class kplIGui3dTavRowChartProController;
class kplIGui3dTavRemotePlayerProController;
class kplIGui3dTavSlideshowProController;
class kplIGui3dTavRowFormProController;
class kplIGui3dTavRowTimerEditorProController;
class kplIGui3dTavRowInfoProController;
class kplIGui3dTavRowMapTemplateProController;
class kplIGui3dTavRowPinPadProController;
class kplIGui3dTavMainListProController;
class kplIGui3dTavTabListProController;
class kplIGui3dTavRowListProController;
class kplIGui3dTavListProController;
class kplIGui3dTavSafeButtonProController;
class kplIGui3dTavRowTunerProController;
class kplIGui3dTavRowSliderProController;
class kplIGui3dTavRowShutterProController;
class kplIGui3dTavNumericPadProController;
class kplIGui3dTavPinButtonMatrixProController;
class kplIGui3dTavPinPadProController;
class kplIGui3dTavSelectionListProController;
class kplIGui3dTavErrorRowProController;
class kplIGui3dTavFormProController;
class kplIGui3dTavRemoteControlProController;
class kplIGui3dTavRemoteNavigatorProController;
class kplIGui3dTavRemoteControlButtonProController;
class kplIGui3dTavRemoteControlButtonMatrixProController;
class RemoteControllerModel;
class kplIGui3dTavInputTextProController;
class kplIGui3dTavDynamicProController;
class kplIGui3dTavEventListViewProController;
class kplIGui3dTavIrrigationRowProController;
class kplIGui3dTavFavoritesRowProController;
class kplIGui3dTavIPCameraProController;
class IconModel;
class kplIGui3dTavRowSeekerProController;
class kplIGui3dTavRowDropDownProController;
class kplIGui3dTavRowRGBProController;
class kplIGui3dTavRowHUEProController;
class kplIGui3dTavRowWidgetDimmerProController;
class kplIGui3dTavRowChronothermostatProController;
class kplIGui3dTavChronothermostatProController;
class kplIGui3dTavChronothermostatSliderProController;
class kplIGui3dTavDaysProController;

class kplIGui3dTavTimerProController;
class kplIGui3dTavEventSummaryProController;
class kplIGui3dTavForceTimerProController;
class kplIGui3dTavRowForceTimerProController;
class kplIGui3dTavRowSchedulerProController;
class kplIGui3dTavTimeIntervalPickerProController;
class kplIGui3dTavRowTimeIntervalProController;
class kplIGui3dTavRowDatePickerProController;
class kplIGui3dTavTimeLineProController;
class kplIGui3dTavLoginProController;
class kplIGui3dTavDashboardLoginProController;
class kplIGui3dTavLoginRowProController;
class kplIGui3dTavLoginLoaderProController;
class kplIGui3dTavTreeNavigatorProController;
class kplIGui3dTavLogBarProController;
class kplIGui3dTavLoaderProController;
class kplIGui3dTavWebPageProController;
class kplIGui3dTavMonitorProController;
class kplIGui3dTavEditUIProController;
class kplIGui3dTavIconsViewerProController;
class kplIGui3dTavZoomableButtonProController;
class kplIGui3dTavMapNavigatorProController;
class kplIGui3dTavEditModeProController;
class kplIGui3dTavSystemInfoProController;
class kplIGui3dTavCountdownProController;
class kplIGui3dTavDateTimePickerProController;
class kplIGui3dTavDatePickerProController;
class kplIGui3dTavSchedulerProController;
class kplIGui3dTavSeatProController;
class kplIGui3dTavPowerMeterProController;
class kplIGui3dRowEventListProController;
class kplIGui3dRowGardenProController;
class kplIGui3dFavoriteEventSummaryProController;
class kplIGui3dRemoteScenarioEventSummaryProController;
class kplIGui3dTavMapTemplateProController;
class kplIGui3dTavLabelProController;
class kplIGui3dTavListViewProController;
class kplIGui3dTavEditLoginProController;
class kplIGui3dTavScreenOrientationSelectorProController;
class kplIGui3dTavAxisProController;
class kplIGui3dTavChartProController;
class kplIGui3dTavChartInfoProController;
class kplIGui3dTavRGBProController;
class kplIGui3dTavClimaProController;
class kplIGui3dTavCheckInProController;
class kplIGui3dCameraSnapshotProController;

namespace engine {
class Texture2D;
class Transform;
} // namespace engine

class vnFactory {
public:
    vnFactory() = delete;

    // ---- image widget: a new object with a 1 x 1 box collider under the toolkit's root,
    // on the main layer.
    using ImageCreator = std::function<kplControllerRef<kplIGui3dTavImageProController>()>;
    static void InstallCreateImage(ImageCreator creator);
    static kplIGui3dTavImageProController* CreateImage();
    // The same, with the component that owns the widget (reads none once it is gone).
    static kplControllerRef<kplIGui3dTavImageProController> CreateImageRef();

    // ---- notification viewer: over the whole app area (app width by app height), on the
    // main layer, aligned by the app alignment mode, text size 0.3 row heights, text
    // offset a quarter row height to the right, laid out and named `name`.
    using NotificationViewerCreator =
        std::function<kplControllerRef<kplIGui3dNotificationViewerProController>(const std::string& name)>;
    static void InstallCreateNotificationViewer(NotificationViewerCreator creator);
    static kplIGui3dNotificationViewerProController* CreateNotificationViewer(const std::string& name);
    static kplControllerRef<kplIGui3dNotificationViewerProController>
    CreateNotificationViewerRef(const std::string& name);

    // ---- timing scheduler panel: a new object, its item (app width x 2) named `name`,
    // aligned to the screen's centre, on the main layer, laid out once.
    using TimingSchedulerCreator =
        std::function<kplControllerRef<kplIGui3dTimingSchedulerProController>(const std::string& name)>;
    static void InstallCreateTimingScheduler(TimingSchedulerCreator creator);
    static kplIGui3dTimingSchedulerProController* CreateTimingScheduler(const std::string& name);
    static kplControllerRef<kplIGui3dTimingSchedulerProController> CreateTimingSchedulerRef(const std::string& name);

    // ---- time picker: a new object, its item over the whole app area (app width by app
    // height), aligned by the app alignment mode, on the main layer, laid out once and
    // named `name`.
    using TimePickerCreator =
        std::function<kplControllerRef<kplIGui3dTimePickerProController>(const std::string& name)>;
    static void InstallCreateTimePicker(TimePickerCreator creator);
    static kplIGui3dTimePickerProController* CreateTimePicker(const std::string& name);
    static kplControllerRef<kplIGui3dTimePickerProController> CreateTimePickerRef(const std::string& name);

    // ---- the creators of app/factory (vnFactoryCreators::Install fills these slots);
    // each is a new widget under the GUI host on the main layer, sized from the row
    // height and the app area current at the call.
    template <class I>
    using NamedCreator = std::function<kplControllerRef<I>(const std::string& name)>;
    template <class I>
    using UnnamedCreator = std::function<kplControllerRef<I>()>;

    // Generic form row: a row (app width less three quarters of a row height, one row
    // high), centred, row text, named `name`.
    static void InstallCreateCustomRow(NamedCreator<kplIGui3dTavCustomRowProController> creator);
    static kplControllerRef<kplIGui3dTavCustomRowProController> CreateCustomRow(const std::string& name);
    // Camera tile: (W - R, 5 R), unaligned, refreshed, named `name`.
    static void InstallCreateIPCamera(NamedCreator<kplIGui3dTavIPCameraProController> creator);
    static kplControllerRef<kplIGui3dTavIPCameraProController> CreateIPCamera(const std::string& name);
    // Pop-up panel: the app area, app-aligned, slightly in front (local z -0.001).
    static void InstallCreatePopUp(UnnamedCreator<kplIGui3dTavPopUpProController> creator);
    static kplControllerRef<kplIGui3dTavPopUpProController> CreatePopUp();
    // Preset button: one row height square, centred, named "TavPresetButton".
    static void InstallCreateButtonPreset(UnnamedCreator<kplIGui3dTavButtonPresetProController> creator);
    static kplControllerRef<kplIGui3dTavButtonPresetProController> CreateButtonPreset();
    // Square check box: a row, centred, row text, named `name`.
    static void InstallCreateCheckBoxSquare(NamedCreator<kplIGui3dTavCheckBoxSquareProController> creator);
    static kplControllerRef<kplIGui3dTavCheckBoxSquareProController> CreateCheckBoxSquare(const std::string& name);
    // Radial menu (the toolkit's floating direction selector): the app area, app-aligned,
    // font size 0.3 R with the widget's own text offset, named `name`.
    static void InstallCreateRadialMenu(NamedCreator<kplIGui3dFloatMenuProController> creator);
    static kplControllerRef<kplIGui3dFloatMenuProController> CreateRadialMenu(const std::string& name);
    // Custom button: the app width, one row high, centred, row text, named `name`.
    static void InstallCreateCustomButton(NamedCreator<kplIGui3dTavCustomButtonProController> creator);
    static kplControllerRef<kplIGui3dTavCustomButtonProController> CreateCustomButton(const std::string& name);
    // Button matrix: the app width, one row high, not aligned, no name.
    static void InstallCreateButtonMatrix(UnnamedCreator<kplIGui3dTavButtonMatrixProController> creator);
    static kplControllerRef<kplIGui3dTavButtonMatrixProController> CreateButtonMatrix();
    // Password prompt: the app area, app-aligned, named `name`.
    static void InstallCreatePasswordMessageBox(NamedCreator<kplIGui3dPasswordMessageBoxProController> creator);
    static kplControllerRef<kplIGui3dPasswordMessageBoxProController> CreatePasswordMessageBox(const std::string& name);
    // Notification card: half the app area each way, app-aligned, row text, named `name`.
    static void InstallCreateNotificationItem(NamedCreator<kplIGui3dNotificationItemProController> creator);
    static kplControllerRef<kplIGui3dNotificationItemProController> CreateNotificationItem(const std::string& name);

    // Switch row: a row, centred, row text, feedback bar hidden, named `name`.
    static void InstallCreateSwitch(NamedCreator<kplIGui3dTavRowSwitchProController> creator);
    static kplControllerRef<kplIGui3dTavRowSwitchProController> CreateSwitch(const std::string& name);
    // Bar-graph row: a double row (two row heights), centred, row text, named `name`.
    static void InstallCreateBarGraphRow(NamedCreator<kplIGui3dTavRowBarGraphProController> creator);
    static kplControllerRef<kplIGui3dTavRowBarGraphProController> CreateBarGraphRow(const std::string& name);
    // Plain scene row: the app width, one row high, not aligned, named `name`.
    static void InstallCreateRow(NamedCreator<kplIGui3dTavRowProController> creator);
    static kplControllerRef<kplIGui3dTavRowProController> CreateRow(const std::string& name);
    // The further scene rows.
    // Pulse row: a row, centred, row text, showing its value true, feedback bar hidden, named `name`.
    static void InstallCreatePulse(NamedCreator<kplIGui3dTavRowPulseProController> creator);
    static kplControllerRef<kplIGui3dTavRowPulseProController> CreatePulse(const std::string& name);
    // Lock row: a row, centred, row text, feedback bar hidden, named `name`.
    static void InstallCreateLock(NamedCreator<kplIGui3dTavRowLockProController> creator);
    static kplControllerRef<kplIGui3dTavRowLockProController> CreateLock(const std::string& name);
    // Colour information row: a row, centred, row text, feedback bar hidden, named `name`.
    static void InstallCreateInfoColor(NamedCreator<kplIGui3dTavRowInfoColorProController> creator);
    static kplControllerRef<kplIGui3dTavRowInfoColorProController> CreateInfoColor(const std::string& name);
    // Colour-and-text information row: a row, centred, row text, feedback bar hidden, named `name`.
    static void InstallCreateInfoColorText(NamedCreator<kplIGui3dTavRowInfoColorTextProController> creator);
    static kplControllerRef<kplIGui3dTavRowInfoColorTextProController> CreateInfoColorText(const std::string& name);
    // Browser row: a row, centred, row text, feedback bar hidden, named `name`.
    static void InstallCreateBrowser(NamedCreator<kplIGui3dTavRowBrowserProController> creator);
    static kplControllerRef<kplIGui3dTavRowBrowserProController> CreateBrowser(const std::string& name);
    // Scenario row: a row, centred, row text, feedback bar hidden, named `name`.
    static void InstallCreateScenario(NamedCreator<kplIGui3dTavRowScenarioProController> creator);
    static kplControllerRef<kplIGui3dTavRowScenarioProController> CreateScenario(const std::string& name);
    // Recorded-scenario row: a row, centred, row text, feedback bar hidden, named `name`.
    static void InstallCreateRemoteScenario(NamedCreator<kplIGui3dTavRowRemoteScenarioProController> creator);
    static kplControllerRef<kplIGui3dTavRowRemoteScenarioProController> CreateRemoteScenario(const std::string& name);
    // User row: a row, centred, row text, named `name`.
    static void InstallCreateRowUser(NamedCreator<kplIGui3dTavRowUserProController> creator);
    static kplControllerRef<kplIGui3dTavRowUserProController> CreateRowUser(const std::string& name);
    // Climate launcher row: a row, centred, row text, named `name`.
    static void InstallCreateRowClima(NamedCreator<kplIGui3dTavRowClimaProController> creator);
    static kplControllerRef<kplIGui3dTavRowClimaProController> CreateRowClima(const std::string& name);
    // Check-in launcher row: a row, centred, row text, named `name`.
    static void InstallCreateRowCheckIn(NamedCreator<kplIGui3dTavRowCheckInProController> creator);
    static kplControllerRef<kplIGui3dTavRowCheckInProController> CreateRowCheckIn(const std::string& name);
    // List-view launcher row: a row, centred, row text, named `name`.
    static void InstallCreateRowListView(NamedCreator<kplIGui3dTavRowListViewProController> creator);
    static kplControllerRef<kplIGui3dTavRowListViewProController> CreateRowListView(const std::string& name);
    // Radio button row: a row, centred, the text as the widget makes it, named `name`.
    static void InstallCreateRadiusButton(NamedCreator<kplIGui3dTavRowRadiusButtonProController> creator);
    static kplControllerRef<kplIGui3dTavRowRadiusButtonProController> CreateRadiusButton(const std::string& name);
    // Remote-control launcher row: a row, centred, row text, named `name`.
    static void InstallCreateRemoteControlRow(NamedCreator<kplIGui3dTavRowRemoteControlProController> creator);
    static kplControllerRef<kplIGui3dTavRowRemoteControlProController> CreateRemoteControlRow(const std::string& name);
    // Week-timer calendar launcher row: a row, centred, row text, named `name`.
    static void InstallCreateWeekTimerCalendarRow(NamedCreator<kplIGui3dTavRowWeekTimerCalendarProController> creator);
    static kplControllerRef<kplIGui3dTavRowWeekTimerCalendarProController>
    CreateWeekTimerCalendarRow(const std::string& name);
    // Year timer calendar of a week-timer calendar: the app width by 2 units, centred,
    // laid out once, then shown animated, named `name`.
    static void InstallCreateYearTimerCalendar(NamedCreator<kplIGui3dTavYearTimerCalendarProController> creator);
    static kplControllerRef<kplIGui3dTavYearTimerCalendarProController>
    CreateYearTimerCalendar(const std::string& name);
    // Chart launcher row: a row, centred, row text, slightly in front (local z -0.001), named `name`.
    static void InstallCreateChartRow(NamedCreator<kplIGui3dTavRowChartProController> creator);
    static kplControllerRef<kplIGui3dTavRowChartProController> CreateChartRow(const std::string& name);
    // Media slideshow: the app area, main layer, app-aligned, named `name`, updated once.
    static void InstallCreateSlideshow(NamedCreator<kplIGui3dTavSlideshowProController> creator);
    static kplControllerRef<kplIGui3dTavSlideshowProController> CreateSlideshow(const std::string& name);
    // Media player panel: the app area, main layer, app-aligned, named `name`, updated once.
    static void InstallCreateRemotePlayer(NamedCreator<kplIGui3dTavRemotePlayerProController> creator);
    static kplControllerRef<kplIGui3dTavRemotePlayerProController> CreateRemotePlayer(const std::string& name);
    // Form launcher row: a row, centred, row text, slightly in front (local z -0.001), named `name`.
    static void InstallCreateFormRow(NamedCreator<kplIGui3dTavRowFormProController> creator);
    static kplControllerRef<kplIGui3dTavRowFormProController> CreateFormRow(const std::string& name);
    // Timer-editor launcher row: a row, centred, row text, slightly in front (local z -0.001), named `name`.
    static void InstallCreateTimerEditorRow(NamedCreator<kplIGui3dTavRowTimerEditorProController> creator);
    static kplControllerRef<kplIGui3dTavRowTimerEditorProController> CreateTimerEditorRow(const std::string& name);
    // Information row: the app width, one row high, not aligned, the text as the widget makes it, named `name`.
    static void InstallCreateInfo(NamedCreator<kplIGui3dTavRowInfoProController> creator);
    static kplControllerRef<kplIGui3dTavRowInfoProController> CreateInfo(const std::string& name);
    // Map-template launcher row: one row height square, not aligned, the text as the widget makes it, named `name`.
    static void InstallCreateRowMapTemplate(NamedCreator<kplIGui3dTavRowMapTemplateProController> creator);
    static kplControllerRef<kplIGui3dTavRowMapTemplateProController> CreateRowMapTemplate(const std::string& name);
    // PIN-pad launcher row: one row height square, not aligned, the text as the widget makes it, named `name`.
    static void InstallCreatePinPadRow(NamedCreator<kplIGui3dTavRowPinPadProController> creator);
    static kplControllerRef<kplIGui3dTavRowPinPadProController> CreatePinPadRow(const std::string& name);

    // ---- icon widget: (W, 1.8 R), not aligned, font 0.3 R, a transparent background
    // without texture, its record built from the two looks (sizes and offsets with z 0,
    // float colours as 8-bit colours), iconID set, laid out and named `name`. A texture
    // may be none: the record has no picture for that look.
    using Texture = std::shared_ptr<engine::Texture2D>;
    struct IconLooks {
        Texture icon;
        engine::Vector2 iconTextureSize;
        engine::Vector2 iconTextureOffset;
        engine::Color iconColor;
        Texture iconSelected;
        engine::Vector2 iconSelectedTextureSize;
        engine::Vector2 iconSelectedTextureOffset;
        engine::Color iconColorSelected;
    };
    using IconCreator = std::function<kplControllerRef<kplIGui3dTavIconProController>(
        const std::string& name, const IconLooks& looks, int iconID)>;
    // The same with a record of the caller's, which the widget shares (not a copy).
    using IconRecordCreator = std::function<kplControllerRef<kplIGui3dTavIconProController>(
        const std::string& name, std::shared_ptr<IconModel> icon, int iconID)>;
    static void InstallCreateIcon(IconCreator full, IconRecordCreator record,
                                  NamedCreator<kplIGui3dTavIconProController> bare);
    static kplControllerRef<kplIGui3dTavIconProController>
    CreateIcon(const std::string& name, Texture icon, engine::Vector2 iconTextureSize,
               engine::Vector2 iconTextureOffset, engine::Color iconColor, Texture iconSelected,
               engine::Vector2 iconSelectedTextureSize, engine::Vector2 iconSelectedTextureOffset,
               engine::Color iconColorSelected, int iconID);
    static kplControllerRef<kplIGui3dTavIconProController> CreateIcon(const std::string& name,
                                                                      std::shared_ptr<IconModel> icon, int iconID);
    // Only the widget: the object's 1 x 1 collider, main layer, centred, laid out, named.
    static kplControllerRef<kplIGui3dTavIconProController> CreateIcon(const std::string& name);

    // ---- login screens (widgets/login)
    // Login screen: the app area, app-aligned, row text, laid out, named "login".
    static void InstallCreateTavLogin(UnnamedCreator<kplIGui3dTavLoginProController> creator);
    static kplControllerRef<kplIGui3dTavLoginProController> CreateTavLogin();
    // Dashboard server column: the app area, app-aligned, on the main layer, text 0.3 R with
    // offset 0.25 R, laid out, named "login" (its owner narrows it to its column).
    static void InstallCreateTavDashboardLogin(UnnamedCreator<kplIGui3dTavDashboardLoginProController> creator);
    static kplControllerRef<kplIGui3dTavDashboardLoginProController> CreateTavDashboardLogin();
    // Saved-connection row: the app width by two row heights, centred, row text, named `name`.
    static void InstallCreateLoginItem(NamedCreator<kplIGui3dTavLoginRowProController> creator);
    static kplControllerRef<kplIGui3dTavLoginRowProController> CreateLoginItem(const std::string& name);
    // Login progress overlay: the app width by one row height, centred, laid out, named `name`.
    static void InstallCreateLoginLoader(NamedCreator<kplIGui3dTavLoginLoaderProController> creator);
    static kplControllerRef<kplIGui3dTavLoginLoaderProController> CreateLoginLoader(const std::string& name);
    // ---- scene pages
    // Error row: the row a page shows for a node whose widget could not be made.
    static void InstallCreateErrorRow(UnnamedCreator<kplIGui3dTavErrorRowProController> creator);
    static kplControllerRef<kplIGui3dTavErrorRowProController> CreateErrorRow();
    // Form panel: the app area, app-aligned, on the main layer, laid out, named `name`.
    static void InstallCreateForm(NamedCreator<kplIGui3dTavFormProController> creator);
    static kplControllerRef<kplIGui3dTavFormProController> CreateForm(const std::string& name);

    // ---- remote-control panel and its parts
    // Panel: the app area, app-aligned, main layer, built from `remote` (Init), updated,
    // named "remoteControl".
    using RemoteControlCreator =
        std::function<kplControllerRef<kplIGui3dTavRemoteControlProController>(const RemoteControllerModel& remote)>;
    static void InstallCreateRemoteControl(RemoteControlCreator creator);
    static kplControllerRef<kplIGui3dTavRemoteControlProController>
    CreateRemoteControl(const RemoteControllerModel& remote);
    // Navigator joystick: the app area (depth 0), app-aligned, main layer, named
    // "remoteNavigator", updated.
    static void InstallCreateRemoteNavigator(UnnamedCreator<kplIGui3dTavRemoteNavigatorProController> creator);
    static kplControllerRef<kplIGui3dTavRemoteNavigatorProController> CreateRemoteNavigator();
    // Source button: a row (W - R + 0.25 R, R, 0), main layer, centred, label font 0.3 R
    // offset 0.25 R, updated.
    static void InstallCreateRemoteControlButton(UnnamedCreator<kplIGui3dTavRemoteControlButtonProController> creator);
    static kplControllerRef<kplIGui3dTavRemoteControlButtonProController> CreateRemoteControlButton();
    // Key grid: an object "kpl.Stage.ButtonMatrixRemote" under `parent` with a 1 x 1 box
    // collider, its item on `layerID`; no cells until CreateMatrix.
    using ButtonMatrixRemoteControlCreator =
        std::function<kplControllerRef<kplIGui3dTavRemoteControlButtonMatrixProController>(engine::Transform* parent,
                                                                                           int layerID)>;
    static void InstallCreateButtonMatrixRemoteControl(ButtonMatrixRemoteControlCreator creator);
    static kplControllerRef<kplIGui3dTavRemoteControlButtonMatrixProController>
    CreateButtonMatrixRemoteControl(engine::Transform* parent, int layerID);
    // Text-input row: the app width less 0.75 R by R, centred, on the main layer, label
    // font 0.3 R and offset 0.25 R, laid out, named `name`.
    static void InstallCreateInputText(NamedCreator<kplIGui3dTavInputTextProController> creator);
    static kplControllerRef<kplIGui3dTavInputTextProController> CreateInputText(const std::string& name);
    // Dynamic list row: as the text-input row.
    static void InstallCreateDynamic(NamedCreator<kplIGui3dTavDynamicProController> creator);
    static kplControllerRef<kplIGui3dTavDynamicProController> CreateDynamic(const std::string& name);
    // Event-list view row: as the text-input row.
    static void InstallCreateEventListViewRow(NamedCreator<kplIGui3dTavEventListViewProController> creator);
    static kplControllerRef<kplIGui3dTavEventListViewProController> CreateEventListViewRow(const std::string& name);
    // Irrigation row: as the text-input row.
    static void InstallCreateIrrigationRow(NamedCreator<kplIGui3dTavIrrigationRowProController> creator);
    static kplControllerRef<kplIGui3dTavIrrigationRowProController> CreateIrrigationRow(const std::string& name);
    // Favourites row: as the text-input row.
    static void InstallCreateFavoritesRow(NamedCreator<kplIGui3dTavFavoritesRowProController> creator);
    static kplControllerRef<kplIGui3dTavFavoritesRowProController> CreateFavoritesRow(const std::string& name);

    // A new resize handle (0.1 x 0.1) attached to the bottom-right corner of `widget`;
    // dragging it resizes the widget. Throws kpl::kplException (InvalidPointer) for a
    // missing widget or item, or before the GUI system is started.
    static kplIGui3dResizeProController* attactToResize(kplIGui3dBaseController* widget);

    // ---- list containers
    // Main list: on the main layer, named "mainList".
    static void InstallCreateMainList(UnnamedCreator<kplIGui3dTavMainListProController> creator);
    static kplControllerRef<kplIGui3dTavMainListProController> CreateMainList();
    // Tab list: (W - R, H) above the view (top edge at its height + 1, left edge one row
    // height right of the view's left edge), transparent and untextured, its list
    // vertical without scroll bar and outline, items centred, named "tabList".
    static void InstallCreateTabList(UnnamedCreator<kplIGui3dTavTabListProController> creator);
    static kplControllerRef<kplIGui3dTavTabListProController> CreateTabList();
    // Row list: (W - R, H), app-aligned, named "TavRowList".
    static void InstallCreateRowList(UnnamedCreator<kplIGui3dTavRowListProController> creator);
    static kplControllerRef<kplIGui3dTavRowListProController> CreateRowList();
    // Titled list panel: the app area, app-aligned, named "TavList", its list restacked.
    static void InstallCreateTavList(UnnamedCreator<kplIGui3dTavListProController> creator);
    static kplControllerRef<kplIGui3dTavListProController> CreateTavList();
    // Safe button: (W, 2), centred, font 0.3 R, in Reload mode, named `name`.
    static void InstallCreateSafeButton(NamedCreator<kplIGui3dTavSafeButtonProController> creator);
    static kplControllerRef<kplIGui3dTavSafeButtonProController> CreateSafeButton(const std::string& name);
    // ---- value rows and the numeric pad (widgets/values, widgets/entry)
    // Tuner row: a row, centred, row text, feedback bar hidden, named `name`.
    static void InstallCreateTuner(NamedCreator<kplIGui3dTavRowTunerProController> creator);
    static kplControllerRef<kplIGui3dTavRowTunerProController> CreateTuner(const std::string& name);
    // The same, then minValue, maxValue, increment, numberOfDigit and measurementUnit set
    // from the arguments, in that order.
    using TunerRangeCreator = std::function<kplControllerRef<kplIGui3dTavRowTunerProController>(
        const std::string& name, float minValue, float maxValue, float increment, int numberOfDigit,
        const std::string& measurementUnit)>;
    static void InstallCreateTunerRange(TunerRangeCreator creator);
    static kplControllerRef<kplIGui3dTavRowTunerProController> CreateTuner(const std::string& name, float minValue,
                                                                           float maxValue, float increment,
                                                                           int numberOfDigit,
                                                                           const std::string& measurementUnit);
    // Slider row: a row, centred, row text, feedback bar hidden, named `name`.
    static void InstallCreateSlider(NamedCreator<kplIGui3dTavRowSliderProController> creator);
    static kplControllerRef<kplIGui3dTavRowSliderProController> CreateSlider(const std::string& name);
    // Shutter row: a row, centred, row text, value 1, feedback bar hidden, named `name`.
    static void InstallCreateShutter(NamedCreator<kplIGui3dTavRowShutterProController> creator);
    static kplControllerRef<kplIGui3dTavRowShutterProController> CreateShutter(const std::string& name);
    // Numeric pad: the app area, app-aligned, label font 0.3 R, named `name`.
    static void InstallCreateTavNumericPad(NamedCreator<kplIGui3dTavNumericPadProController> creator);
    static kplControllerRef<kplIGui3dTavNumericPadProController> CreateTavNumericPad(const std::string& name);
    // PIN keypad: the four-digit keypad over the app area, app-aligned, on the main layer,
    // font 0.3 R, named `name`.
    static void InstallCreatePin(NamedCreator<kplIGui3dTavPinButtonMatrixProController> creator);
    static kplControllerRef<kplIGui3dTavPinButtonMatrixProController> CreatePin(const std::string& name);
    // Scene PIN pad: one row height square, on the main layer, laid out, named `name`.
    static void InstallCreatePinPad(NamedCreator<kplIGui3dTavPinPadProController> creator);
    static kplControllerRef<kplIGui3dTavPinPadProController> CreatePinPad(const std::string& name);
    // Selection list: the app area, app-aligned, on the main layer, laid out.
    static void InstallCreateSelectionList(UnnamedCreator<kplIGui3dTavSelectionListProController> creator);
    static kplControllerRef<kplIGui3dTavSelectionListProController> CreateSelectionList();

    // ---- value rows: colour-light, seeker and drop-down rows
    // RGB colour-light row and HUE light row: a double row (two row heights), centred, row
    // text, feedback bar hidden, named `name`.
    static void InstallCreateRGBRow(NamedCreator<kplIGui3dTavRowRGBProController> creator);
    static kplControllerRef<kplIGui3dTavRowRGBProController> CreateRGBRow(const std::string& name);
    static void InstallCreateHUERow(NamedCreator<kplIGui3dTavRowHUEProController> creator);
    static kplControllerRef<kplIGui3dTavRowHUEProController> CreateHUERow(const std::string& name);
    // Seeker row: a row, centred, row text, feedback bar hidden, named `name`.
    static void InstallCreateSeeker(NamedCreator<kplIGui3dTavRowSeekerProController> creator);
    static kplControllerRef<kplIGui3dTavRowSeekerProController> CreateSeeker(const std::string& name);
    // Drop-down row (not the toolkit's drop-down field): a row, centred, row text, feedback
    // bar hidden, named `name`.
    static void InstallCreateDropDown(NamedCreator<kplIGui3dTavRowDropDownProController> creator);
    static kplControllerRef<kplIGui3dTavRowDropDownProController> CreateDropDown(const std::string& name);
    // Widget-dimmer row: a double row, centred, row text, feedback bar hidden, named `name`.
    static void InstallCreateRowWidgetDimmer(NamedCreator<kplIGui3dTavRowWidgetDimmerProController> creator);
    static kplControllerRef<kplIGui3dTavRowWidgetDimmerProController> CreateRowWidgetDimmer(const std::string& name);
    // Chronothermostat row: a row, centred, row text, named `name`.
    static void InstallCreateChronotermostatRow(NamedCreator<kplIGui3dTavRowChronothermostatProController> creator);
    static kplControllerRef<kplIGui3dTavRowChronothermostatProController>
    CreateChronotermostatRow(const std::string& name);

    // ---- the week chronothermostat panel and its parts (widgets/climate)
    // Panel: the app area with depth -0.001 (W, H, -0.001), on the main layer, app-aligned,
    // named `name` (not laid out: its owner sizes it).
    static void InstallCreateChronothermostat(NamedCreator<kplIGui3dTavChronothermostatProController> creator);
    static kplControllerRef<kplIGui3dTavChronothermostatProController> CreateChronothermostat(const std::string& name);
    // Hour slider: the app width by two thirds of a row height, on the main layer, not
    // aligned, laid out.
    static void
    InstallCreateChronothermostatSlider(UnnamedCreator<kplIGui3dTavChronothermostatSliderProController> creator);
    static kplControllerRef<kplIGui3dTavChronothermostatSliderProController> CreateChronothermostatSlider();
    // Week-day selector: a row, on the main layer, centred, empty text, laid out, named
    // "tavDay".
    static void InstallCreateDay(UnnamedCreator<kplIGui3dTavDaysProController> creator);
    static kplControllerRef<kplIGui3dTavDaysProController> CreateDay();

    // ---- the editor panels of the actuator controllers' edit modes
    // Week-timer panel, named `name`: the app width by 2, centred, Monday and timer 0
    // current, laid out, shown with its fade.
    static void InstallCreateTimer(NamedCreator<kplIGui3dTavTimerProController> creator);
    static kplControllerRef<kplIGui3dTavTimerProController> CreateTimer(const std::string& name);
    // Event line of the week-timer panel: the app width by one row height, on the main
    // layer, laid out, named `name`.
    static void InstallCreateEventSummary(NamedCreator<kplIGui3dTavEventSummaryProController> creator);
    static kplControllerRef<kplIGui3dTavEventSummaryProController> CreateEventSummary(const std::string& name);
    // Forced-timer panel (also the timer-calendar panel): the app width by 2, centred on
    // the screen, on the main layer, laid out, named `name`.
    static void InstallCreateForceTimer(NamedCreator<kplIGui3dTavForceTimerProController> creator);
    static kplControllerRef<kplIGui3dTavForceTimerProController> CreateForceTimer(const std::string& name);
    // Forced-timer row: the app width by one row height, on the main layer, laid out,
    // named `name`.
    static void InstallCreateRowForceTimer(NamedCreator<kplIGui3dTavRowForceTimerProController> creator);
    static kplControllerRef<kplIGui3dTavRowForceTimerProController> CreateRowForceTimer(const std::string& name);

    // ---- schedules, intervals and dates (widgets/timers)
    // Schedule row: the app width by one row height, on the main layer, not aligned, laid
    // out, named `name`.
    static void InstallCreateRowScheduler(NamedCreator<kplIGui3dTavRowSchedulerProController> creator);
    static kplControllerRef<kplIGui3dTavRowSchedulerProController> CreateRowScheduler(const std::string& name);
    // Time-interval picker: the app area, on the main layer, app-aligned, laid out, named
    // `name`.
    static void InstallCreateTimeIntervalPicker(NamedCreator<kplIGui3dTavTimeIntervalPickerProController> creator);
    static kplControllerRef<kplIGui3dTavTimeIntervalPickerProController>
    CreateTimeIntervalPicker(const std::string& name);
    // Time-interval and date-picker rows: the row class (the app width less three
    // quarters of a row height, one row height), centred, row text, laid out, named `name`.
    static void InstallCreateTimeIntervalRow(NamedCreator<kplIGui3dTavRowTimeIntervalProController> creator);
    static kplControllerRef<kplIGui3dTavRowTimeIntervalProController> CreateTimeIntervalRow(const std::string& name);
    static void InstallCreateDatePickerRow(NamedCreator<kplIGui3dTavRowDatePickerProController> creator);
    static kplControllerRef<kplIGui3dTavRowDatePickerProController> CreateDatePickerRow(const std::string& name);
    // Time line: the app width by one row height, centred, on the main layer, laid out,
    // named "_timeline".
    static void InstallCreateTimeLine(UnnamedCreator<kplIGui3dTavTimeLineProController> creator);
    static kplControllerRef<kplIGui3dTavTimeLineProController> CreateTimeLine();

    // ---- scene chrome: tree navigator, loader, recording bar, web-page frame, log monitor
    // Tree navigator: the app area, app-aligned, laid out.
    static void InstallCreateTreeNavigator(UnnamedCreator<kplIGui3dTavTreeNavigatorProController> creator);
    static kplControllerRef<kplIGui3dTavTreeNavigatorProController> CreateTreeNavigator();
    // Recording bar: the app width by half a row height, at the bottom centre of the
    // screen, laid out.
    static void InstallCreateLogBar(UnnamedCreator<kplIGui3dTavLogBarProController> creator);
    static kplControllerRef<kplIGui3dTavLogBarProController> CreateLogBar();
    // Bare loader panel: the app area, app-aligned, font 0.3 R, text offset 0.25 R, laid out.
    static void InstallCreateLoader(UnnamedCreator<kplIGui3dTavLoaderProController> creator);
    static kplControllerRef<kplIGui3dTavLoaderProController> CreateLoader();
    // Web-page frame: the app area, app-aligned, laid out, named `name`.
    static void InstallCreateWebPage(NamedCreator<kplIGui3dTavWebPageProController> creator);
    static kplControllerRef<kplIGui3dTavWebPageProController> CreateWebPage(const std::string& name);
    // Log monitor: the app area, app-aligned, laid out.
    static void InstallCreateMonitor(UnnamedCreator<kplIGui3dTavMonitorProController> creator);
    static kplControllerRef<kplIGui3dTavMonitorProController> CreateMonitor();
    // ---- interface editing
    // Component edit panel: the app area, app-aligned, on the main layer, laid out.
    static void InstallCreateEditUI(UnnamedCreator<kplIGui3dTavEditUIProController> creator);
    static kplControllerRef<kplIGui3dTavEditUIProController> CreateEditUI();
    // Icon picker: the app area, app-aligned, on the main layer, laid out.
    static void InstallCreateIconsViewer(UnnamedCreator<kplIGui3dTavIconsViewerProController> creator);
    static kplControllerRef<kplIGui3dTavIconsViewerProController> CreateIconsViewer();
    // ---- map-style pages (widgets/containers)
    // Zoomable image container: the app area, on the main layer, app-aligned, local z -0.001.
    static void InstallCreateZoomableButton(UnnamedCreator<kplIGui3dTavZoomableButtonProController> creator);
    static kplControllerRef<kplIGui3dTavZoomableButtonProController> CreateZoomableButton();
    // Map navigator: the app area, on the main layer, app-aligned, laid out, named `name`.
    static void InstallCreateMapNavigator(NamedCreator<kplIGui3dTavMapNavigatorProController> creator);
    static kplControllerRef<kplIGui3dTavMapNavigatorProController> CreateMapNavigator(const std::string& name);
    // ---- the app's guards and information
    // Edit-mode chooser: the app area, app-aligned, on the main layer, laid out.
    static void InstallCreateEditMode(UnnamedCreator<kplIGui3dTavEditModeProController> creator);
    static kplControllerRef<kplIGui3dTavEditModeProController> CreateEditMode();
    // System-information panel: the app area, app-aligned, named "systemInfo".
    static void InstallCreateSystemInfo(UnnamedCreator<kplIGui3dTavSystemInfoProController> creator);
    static kplControllerRef<kplIGui3dTavSystemInfoProController> CreateSystemInfo();
    // ---- the Z-Wave wizard's countdown (widgets/timers)
    // Countdown panel: the app area, app-aligned, on the main layer, laid out.
    static void InstallCreateCountdown(UnnamedCreator<kplIGui3dTavCountdownProController> creator);
    static kplControllerRef<kplIGui3dTavCountdownProController> CreateCountdown();
    // ---- date pickers and the week scheduler (widgets/events, widgets/entry)
    // Date-time picker: the app area, on the main layer, app-aligned, laid out, named
    // `name`. Its tabs are image widgets: with the image slot empty it throws as well.
    static void InstallCreateDateTimePicker(NamedCreator<kplIGui3dTavDateTimePickerProController> creator);
    static kplControllerRef<kplIGui3dTavDateTimePickerProController> CreateDateTimePicker(const std::string& name);
    // Date picker panel: the app area, on the main layer, app-aligned, laid out, named `name`.
    static void InstallCreateDatePicker(NamedCreator<kplIGui3dTavDatePickerProController> creator);
    static kplControllerRef<kplIGui3dTavDatePickerProController> CreateDatePicker(const std::string& name);
    // Week scheduler panel: the app area, on the main layer, app-aligned, laid out.
    static void InstallCreateScheduler(UnnamedCreator<kplIGui3dTavSchedulerProController> creator);
    static kplControllerRef<kplIGui3dTavSchedulerProController> CreateScheduler();
    // ---- feature rows (widgets/entry, widgets/events)
    // Seat row: the app width less 0.75 R by R, centred, on the main layer, label font
    // 0.3 R and offset 0.25 R, laid out, named `name`.
    static void InstallCreateSeat(NamedCreator<kplIGui3dTavSeatProController> creator);
    static kplControllerRef<kplIGui3dTavSeatProController> CreateSeat(const std::string& name);
    // Power-meter row: as the seat row, two rows high.
    static void InstallCreatePowerMeter(NamedCreator<kplIGui3dTavPowerMeterProController> creator);
    static kplControllerRef<kplIGui3dTavPowerMeterProController> CreatePowerMeter(const std::string& name);
    // Event-log row: the app width by R, centred, on the main layer, laid out, named
    // `name`. Its icon is an image widget: with the image slot empty it throws as well.
    static void InstallCreateRowEventList(NamedCreator<kplIGui3dRowEventListProController> creator);
    static kplControllerRef<kplIGui3dRowEventListProController> CreateRowEventList(const std::string& name);
    // Irrigation zone row: the app width by R, centred, on the main layer, named `name`.
    static void InstallCreateRowGarden(NamedCreator<kplIGui3dRowGardenProController> creator);
    static kplControllerRef<kplIGui3dRowGardenProController> CreateRowGarden(const std::string& name);
    // Favourite entry row: the app width by R, centred, on the main layer, named `name`.
    static void InstallCreateFavoriteEventSummary(NamedCreator<kplIGui3dFavoriteEventSummaryProController> creator);
    static kplControllerRef<kplIGui3dFavoriteEventSummaryProController>
    CreateFavoriteEventSummary(const std::string& name);
    // Recorded-item row: the app width by R, centred, on the main layer, laid out, named
    // `name`. Its option icon is an image widget: with the image slot empty it throws.
    static void
    InstallCreateRemoteScenarioEventSummary(NamedCreator<kplIGui3dRemoteScenarioEventSummaryProController> creator);
    static kplControllerRef<kplIGui3dRemoteScenarioEventSummaryProController>
    CreateRemoteScenarioEventSummary(const std::string& name);
    // ---- page extras (widgets/containers)
    // Map-template canvas: one row height square, on the main layer, laid out, named `name`.
    static void InstallCreateMapTemplate(NamedCreator<kplIGui3dTavMapTemplateProController> creator);
    static kplControllerRef<kplIGui3dTavMapTemplateProController> CreateMapTemplate(const std::string& name);
    // Label: the app width by one row height, on the main layer, laid out, named `name`.
    static void InstallCreateLabel(NamedCreator<kplIGui3dTavLabelProController> creator);
    static kplControllerRef<kplIGui3dTavLabelProController> CreateLabel(const std::string& name);
    // List view: the app width by one row height, on the main layer, laid out, named `name`.
    static void InstallCreateListView(NamedCreator<kplIGui3dTavListViewProController> creator);
    static kplControllerRef<kplIGui3dTavListViewProController> CreateListView(const std::string& name);
    // ---- connection editor and settings page (widgets/login)
    // Connection editor panel: the app area, app-aligned, on the main layer, row text,
    // named "_editLogin".
    static void InstallCreateEditLogin(UnnamedCreator<kplIGui3dTavEditLoginProController> creator);
    static kplControllerRef<kplIGui3dTavEditLoginProController> CreateEditLogin();
    // Screen-orientation selector: on the main layer, app-aligned, local z -0.001, font
    // 0.3 row heights, named "screenOrientationSelector".
    static void
    InstallCreateScreenOrientationSelector(UnnamedCreator<kplIGui3dTavScreenOrientationSelectorProController> creator);
    static kplControllerRef<kplIGui3dTavScreenOrientationSelectorProController> CreateScreenOrientationSelector();
    // Chart panel: the app area, app-aligned, on the main layer, row text, laid out, named "chart".
    static void InstallCreateChart(UnnamedCreator<kplIGui3dTavChartProController> creator);
    static kplControllerRef<kplIGui3dTavChartProController> CreateChart();
    // The chart panel's axes and legend box.
    static void InstallCreateAxes(UnnamedCreator<kplIGui3dTavAxisProController> creator);
    static kplControllerRef<kplIGui3dTavAxisProController> CreateAxes();
    static void InstallCreateChartInfo(NamedCreator<kplIGui3dTavChartInfoProController> creator);
    static kplControllerRef<kplIGui3dTavChartInfoProController> CreateChartInfo(const std::string& name);
    // Colour picker: the app area, app-aligned, font 0.3 row heights, a clear untextured
    // background, the twelve default preset colours, current colour grey, named `name`.
    static void InstallCreateColor(NamedCreator<kplIGui3dTavRGBProController> creator);
    static kplControllerRef<kplIGui3dTavRGBProController> CreateColor(const std::string& name);
    // Climate panel: the app area, app-aligned, on the main layer, laid out once.
    static void InstallCreateClima(UnnamedCreator<kplIGui3dTavClimaProController> creator);
    static kplControllerRef<kplIGui3dTavClimaProController> CreateClima();
    // Access-control panel: the app area, app-aligned, on the main layer.
    static void InstallCreateCheckIn(UnnamedCreator<kplIGui3dTavCheckInProController> creator);
    static kplControllerRef<kplIGui3dTavCheckInProController> CreateCheckIn();
    // Camera snapshot widget: 1 x 1, centred, updated, the device camera started (Play).
    static void InstallCreateCamerasnapshot(UnnamedCreator<kplIGui3dCameraSnapshotProController> creator);
    static kplControllerRef<kplIGui3dCameraSnapshotProController> CreateCamerasnapshot();
};
