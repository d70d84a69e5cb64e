#pragma once
// vnFactoryCreators: the app's widget factory. Install puts its creators into the slots of
// the vnFactory facade and into the hooks the toolkit leaves for the app's widgets (the
// GUI system's shared caret, the panels' preset buttons and notification cards), so
// that every widget has exactly one creator. Each creator runs the steps of
// vnFactoryFrame with its own size class, alignment, text set-up and name.
//
// Every slot of the facade gets its creator here; Uninstall empties them again, and a
// call of an empty slot throws the null-object error.
//
// process-wide: through the slots and hooks it fills.
#include "services/vnFactory.h"
#include "toolkit/core/Factory.h"
#include "toolkit/core/kplControllerRef.h"

#include "engine/Color32.h"

#include <array>
#include <string>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

class IMyItemController;
class kplIGui3dTavCustomRowProController;
class kplIGui3dTavAxisProController;
class kplIGui3dTavChartProController;
class kplIGui3dUIChartProController;
class kplIGui3dTavChartInfoProController;
class kplIGui3dTavPopUpProController;
class kplIGui3dTavButtonPresetProController;
class kplIGui3dTavForceTimerProController;
class kplIGui3dTavRowForceTimerProController;
class kplIGui3dTavRowSchedulerProController;
class kplIGui3dTavTimeIntervalPickerProController;
class kplIGui3dTavRowTimeIntervalProController;
class kplIGui3dTavRowDatePickerProController;
class kplIGui3dTavTimeLineProController;
class kplIGui3dTavChronothermostatProController;
class kplIGui3dTavChronothermostatSliderProController;
class kplIGui3dTavDaysProController;
class kplIGui3dTavCheckBoxSquareProController;
class kplIGui3dFloatMenuProController;
class kplIGui3dTavCustomButtonProController;
class RemoteControllerModel;
class kplIGui3dTavRemoteControlProController;
class kplIGui3dTavRemoteNavigatorProController;
class kplIGui3dTavRemoteControlButtonProController;
class kplIGui3dTavRemoteControlButtonMatrixProController;
class kplIGui3dTavButtonMatrixProController;
class kplIGui3dPasswordMessageBoxProController;
class kplIGui3dNotificationItemProController;
class kplIGui3dNotificationViewerProController;
class kplIGui3dTavIconProController;
class kplIGui3dTavErrorRowProController;
class kplIGui3dTavFormProController;
class kplIGui3dTavInputTextProController;
class kplIGui3dTavDynamicProController;
class kplIGui3dTavEventListViewProController;
class kplIGui3dTavIrrigationRowProController;
class kplIGui3dTavFavoritesRowProController;
class kplIGui3dTavImageProController;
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
class kplIGui3dTavRowChartProController;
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
class IconModel;
class kplIGui3dTavRowSeekerProController;
class kplIGui3dTavRowDropDownProController;
class kplIGui3dTavClimaProController;
class kplIGui3dTavCheckInProController;
class kplIGui3dTavRowRGBProController;
class kplIGui3dTavRowHUEProController;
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
class kplIGui3dTavMapTemplateProController;
class kplIGui3dTavLabelProController;
class kplIGui3dTavListViewProController;
class kplIGui3dImage360ProController;
class kplIGui3dTabProController;
class kplIGui3dDaysProController;
class kplIGui3dNumericPadProController;
class kplIGui3dImageProController;
class kplIGui3dTavPinButtonMatrixProController;
class kplIGui3dTavPinPadProController;
class kplIGui3dTavSelectionListProController;
class kplIGui3dTavSystemInfoProController;

class vnFactoryCreators {
public:
    vnFactoryCreators() = delete;

    // Fills every slot and hook named above; calling it again fills them again.
    static void Install();
    // Empties what Install filled (tests).
    static void Uninstall();

    // ---- row class: centred, row text (a row built on the base row lays its label out
    // again when it is refreshed, 0.4 R from its left edge: the room of its arrow and
    // timer icon)
    // Feedback bar hidden.
    static kplControllerRef<kplIGui3dTavRowSwitchProController> CreateSwitch(const std::string& name);
    // ---- double row class: centred, row text
    static kplControllerRef<kplIGui3dTavRowBarGraphProController> CreateBarGraphRow(const std::string& name);
    // ---- further rows: centred, row text; shows the value true, then the feedback bar hidden
    static kplControllerRef<kplIGui3dTavRowPulseProController> CreatePulse(const std::string& name);
    // Feedback bar hidden.
    static kplControllerRef<kplIGui3dTavRowLockProController> CreateLock(const std::string& name);
    static kplControllerRef<kplIGui3dTavRowInfoColorProController> CreateInfoColor(const std::string& name);
    static kplControllerRef<kplIGui3dTavRowInfoColorTextProController> CreateInfoColorText(const std::string& name);
    static kplControllerRef<kplIGui3dTavRowBrowserProController> CreateBrowser(const std::string& name);
    static kplControllerRef<kplIGui3dTavRowScenarioProController> CreateScenario(const std::string& name);
    static kplControllerRef<kplIGui3dTavRowRemoteScenarioProController> CreateRemoteScenario(const std::string& name);
    // No further steps.
    static kplControllerRef<kplIGui3dTavRowUserProController> CreateRowUser(const std::string& name);
    static kplControllerRef<kplIGui3dTavRowClimaProController> CreateRowClima(const std::string& name);
    static kplControllerRef<kplIGui3dTavRowCheckInProController> CreateRowCheckIn(const std::string& name);
    static kplControllerRef<kplIGui3dTavRowListViewProController> CreateRowListView(const std::string& name);
    static kplControllerRef<kplIGui3dTavRowRemoteControlProController> CreateRemoteControlRow(const std::string& name);
    static kplControllerRef<kplIGui3dTavRowWeekTimerCalendarProController>
    CreateWeekTimerCalendarRow(const std::string& name);
    // Slightly in front by position (local z -0.001).
    static kplControllerRef<kplIGui3dTavRowChartProController> CreateChartRow(const std::string& name);
    static kplControllerRef<kplIGui3dTavRowFormProController> CreateFormRow(const std::string& name);
    static kplControllerRef<kplIGui3dTavRowTimerEditorProController> CreateTimerEditorRow(const std::string& name);
    // No text set-up.
    static kplControllerRef<kplIGui3dTavRowRadiusButtonProController> CreateRadiusButton(const std::string& name);
    // ---- full-width row, not aligned, no text set-up
    static kplControllerRef<kplIGui3dTavRowProController> CreateRow(const std::string& name);
    static kplControllerRef<kplIGui3dTavRowInfoProController> CreateInfo(const std::string& name);
    // ---- row square, not aligned, no text set-up
    static kplControllerRef<kplIGui3dTavRowMapTemplateProController> CreateRowMapTemplate(const std::string& name);
    static kplControllerRef<kplIGui3dTavRowPinPadProController> CreatePinPadRow(const std::string& name);
    // ---- full-width row class
    // Centred, row text.
    static kplControllerRef<kplIGui3dTavCustomRowProController> CreateCustomRow(const std::string& name);
    static kplControllerRef<kplIGui3dTavCustomButtonProController> CreateCustomButton(const std::string& name);
    // Not aligned, no text set-up, no name.
    static kplControllerRef<kplIGui3dTavButtonMatrixProController> CreateButtonMatrix();
    // A sample matrix without a caller: a new object "kpl.Stage.ButtonMatrix" with no
    // parent, a 1 x 1 x 0 collider and the preset matrix on the main layer; a grid of 6
    // columns and 2 rows, aligned top left, with a resize handle attached.
    static kplControllerRef<kplIGui3dTavButtonMatrixProController> CreateButtonMatrixTest();
    // ---- the 360-degree view and the developer routines (vnFactoryCreatorsDeveloper.cpp)
    // None of them has a caller in the app; the gallery offers the 360-degree view. Each
    // leaves its widget on screen and hands it back; each throws the null-object error
    // when the toolkit makes no such widget.
    // The toolkit's 360-degree image, its sphere turned inside out (radius -20, 6
    // subdivisions) around the perspective camera, on the perspective layer.
    static kplControllerRef<kplIGui3dImage360ProController> Create360Image();
    // A turning tab carousel (W x 0.5, blue, centred) with the tabs "0", "1" and "2" and
    // two page buttons that follow its interaction (labels "C <tab>", moved and turned
    // with the pages, over half a second once the finger lifts); the current tab asked
    // for is 3, which it clamps to 2; shown animated. A change of tab is logged.
    static kplControllerRef<kplIGui3dTabProController> create_tab();
    // The toolkit's numeric pad, 1 x 1, centred; each key's number is logged.
    static kplControllerRef<kplIGui3dNumericPadProController> create_numeric_pad();
    // The toolkit's week-days selector, 1 x 0.2, centred, a toggle with always one day,
    // Tuesday, Thursday and Sunday chosen (mask 74); each change logs "Mask <mask>".
    static kplControllerRef<kplIGui3dDaysProController> create_days();
    // The sample row of the panels on a new toolkit object: label "Tav Row", draggable,
    // 1.5 x 0.15, on the main layer, centred.
    static kplControllerRef<IMyItemController> create_myitem();
    // A pop-up (CreatePopUp) whose list scrolls vertically through thirty rows: ten pulse,
    // ten lock and ten slider rows, each group named "0" to "9", each as wide as the
    // pop-up and one row high on the skin's row background (tavBackgroundColorB).
    static kplControllerRef<kplIGui3dTavPopUpProController> createPopUpListClassic();
    // A letter-boxed toolkit image over the app area (W x H, app-aligned) that keeps that
    // size and place on every screen change. It opens no stream.
    static kplControllerRef<kplIGui3dImageProController> TestStreamingRTSP();
    // ---- app area class: app-aligned
    // In front by position (local z -0.001); its text emptied and rebuilt; no name.
    static kplControllerRef<kplIGui3dTavPopUpProController> CreatePopUp();
    static kplControllerRef<kplIGui3dPasswordMessageBoxProController> CreatePasswordMessageBox(const std::string& name);
    static kplControllerRef<kplIGui3dTavCheckBoxSquareProController> CreateCheckBoxSquare(const std::string& name);
    // The floating direction selector, font size 0.3 R (its own text offset kept).
    static kplControllerRef<kplIGui3dFloatMenuProController> CreateRadialMenu(const std::string& name);
    // Row text.
    static kplControllerRef<kplIGui3dNotificationViewerProController> CreateNotificationViewer(const std::string& name);
    // ---- row square class: centred, named "TavPresetButton"
    static kplControllerRef<kplIGui3dTavButtonPresetProController> CreateButtonPreset();
    // ---- own sizes
    // (W / 2, H / 2), app-aligned, row text.
    static kplControllerRef<kplIGui3dNotificationItemProController> CreateNotificationItem(const std::string& name);
    // ---- icon widget
    // The step that adds the icon widget's component to a new object; the library that
    // owns the widget installs it (an empty one removes it). Without it the icon
    // creators throw the null-object error.
    static void InstallIconTile(kpl::Stage::Factory::ComponentAdder adder);
    static kplControllerRef<kplIGui3dTavIconProController> CreateIcon(const std::string& name,
                                                                      const vnFactory::IconLooks& looks, int iconID);
    static kplControllerRef<kplIGui3dTavIconProController>
    CreateIconRecord(const std::string& name, std::shared_ptr<IconModel> icon, int iconID);
    static kplControllerRef<kplIGui3dTavIconProController> CreateIconBare(const std::string& name);
    // The record the full CreateIcon gives its widget: both looks, sizes and offsets with
    // z 0, colours as 8-bit colours, no text, no switch, repeat time -1, edit mode Normal.
    static std::shared_ptr<IconModel> IconRecord(const vnFactory::IconLooks& looks);

    // The shared caret under `parent`: (0.03 R, R), centred, named "_cursor".
    static kpl::Stage::Factory::Widget CreateCursor(engine::Transform* parent);

    // ---- list containers (vnFactoryCreatorsContainers.cpp)
    // Main layer, named "mainList".
    static kplControllerRef<kplIGui3dTavMainListProController> CreateMainList();
    // (W - R, H) at world (L + R, H + 1, its z), transparent, untextured, named "tabList";
    // its list vertical without scroll bar and outline, items centred.
    static kplControllerRef<kplIGui3dTavTabListProController> CreateTabList();
    // (W - R, H), app-aligned, named "TavRowList".
    static kplControllerRef<kplIGui3dTavRowListProController> CreateRowList();
    // The app area, app-aligned, named "TavList", its list restacked and updated.
    static kplControllerRef<kplIGui3dTavListProController> CreateTavList();
    // (W, 2), centred, font 0.3 R, Reload mode, named `name`.
    static kplControllerRef<kplIGui3dTavSafeButtonProController> CreateSafeButton(const std::string& name);
    // Fills and empties the container slots (Install and Uninstall call them).
    static void InstallContainers();
    static void UninstallContainers();
    // ---- colour-light, seeker and drop-down rows (vnFactoryCreatorsColorRows.cpp)
    // Fills (and empties) the slots of the creators below; Install and Uninstall call them.
    static void InstallColorRows();
    static void UninstallColorRows();
    // A double row, centred, row text, feedback bar hidden, refreshed, named.
    static kplControllerRef<kplIGui3dTavRowRGBProController> CreateRGBRow(const std::string& name);
    static kplControllerRef<kplIGui3dTavRowHUEProController> CreateHUERow(const std::string& name);
    // A row, centred, row text, feedback bar hidden, refreshed, named.
    static kplControllerRef<kplIGui3dTavRowSeekerProController> CreateSeeker(const std::string& name);
    static kplControllerRef<kplIGui3dTavRowDropDownProController> CreateDropDown(const std::string& name);
    // ---- login screens (vnFactoryCreatorsLogin.cpp)
    // App area class, app-aligned, row text, named "login".
    static kplControllerRef<kplIGui3dTavLoginProController> CreateTavLogin();
    // (W, 2 R), centred, row text.
    static kplControllerRef<kplIGui3dTavLoginRowProController> CreateLoginItem(const std::string& name);
    // (W, R), centred, no text set-up.
    static kplControllerRef<kplIGui3dTavLoginLoaderProController> CreateLoginLoader(const std::string& name);

    // ---- value rows, the numeric pad and the time picker (vnFactoryCreatorsValues.cpp)
    // Fill and empty the slots of this block (Install and Uninstall call them).
    static void InstallValues();
    static void UninstallValues();
    // Row class, centred, row text, feedback bar hidden; the shutter row starts at 1.
    static kplControllerRef<kplIGui3dTavRowTunerProController> CreateTuner(const std::string& name);
    static kplControllerRef<kplIGui3dTavRowTunerProController> CreateTuner(const std::string& name, float minValue,
                                                                           float maxValue, float increment,
                                                                           int numberOfDigit,
                                                                           const std::string& measurementUnit);
    static kplControllerRef<kplIGui3dTavRowSliderProController> CreateSlider(const std::string& name);
    static kplControllerRef<kplIGui3dTavRowShutterProController> CreateShutter(const std::string& name);
    // App area class, app-aligned, font size 0.3 R (no text offset).
    static kplControllerRef<kplIGui3dTavNumericPadProController> CreateTavNumericPad(const std::string& name);
    // App area class, app-aligned, no text set-up.
    static kplControllerRef<kplIGui3dTimePickerProController> CreateTimePicker(const std::string& name);
    // Double row class, centred, row text, feedback bar hidden.
    static kplControllerRef<kplIGui3dTavRowWidgetDimmerProController> CreateRowWidgetDimmer(const std::string& name);
    // Row class, centred, row text.
    static kplControllerRef<kplIGui3dTavRowChronothermostatProController>
    CreateChronotermostatRow(const std::string& name);
    // App area class, app-aligned, font size 0.3 R, a clear untextured background, the
    // twelve default preset colours (DefaultPresetColors) and grey (0.5, 0.5, 0.5, 1) as
    // the current colour.
    static kplControllerRef<kplIGui3dTavRGBProController> CreateColor(const std::string& name);
    // The colour picker's default presets 0 to 11, opaque.
    static const std::array<engine::Color32, 12>& DefaultPresetColors();
    // The climate panel: app area class, app-aligned, on the main layer, laid out once.
    static kplControllerRef<kplIGui3dTavClimaProController> CreateClima();

    // ---- PIN keypads, selection list and system-information panel (vnFactoryCreatorsEntry.cpp)
    // Fill and empty the slots of this block (Install and Uninstall call them).
    static void InstallEntry();
    static void UninstallEntry();
    // App area class, app-aligned, row text, named `name`.
    static kplControllerRef<kplIGui3dTavPinButtonMatrixProController> CreatePin(const std::string& name);
    // Row square, not aligned, no text set-up, named `name`.
    static kplControllerRef<kplIGui3dTavPinPadProController> CreatePinPad(const std::string& name);
    // App area class, app-aligned, no text set-up, no name.
    static kplControllerRef<kplIGui3dTavSelectionListProController> CreateSelectionList();
    // App area class, app-aligned, row text, named "systemInfo".
    static kplControllerRef<kplIGui3dTavSystemInfoProController> CreateSystemInfo();

    // ---- page components (vnFactoryCreatorsPage.cpp)
    // Fill and empty the slots of this block and the icon widget step (Install and
    // Uninstall call them).
    static void InstallPage();
    static void UninstallPage();
    // The step that adds the icon widget (kplGui3dTavIconPro) to a new object.
    static kpl::Stage::Factory::Widget AddIconTile(engine::SceneObject& obj);
    // (W, R), unaligned, no text set-up, refreshed, named "errorRow".
    static kplControllerRef<kplIGui3dTavErrorRowProController> CreateErrorRow();
    // The form panel: (W, H), app-aligned, no text set-up, refreshed, named `name`.
    static kplControllerRef<kplIGui3dTavFormProController> CreateForm(const std::string& name);
    // The image widget: on the main layer, its own 1 x 1 size, unaligned.
    static kplControllerRef<kplIGui3dTavImageProController> CreateImage();
    // The camera tile: (W - R, 5 R), unaligned, no text set-up, refreshed, named `name`.
    static kplControllerRef<kplIGui3dTavIPCameraProController> CreateIPCamera(const std::string& name);
    // The text-input and dynamic list rows: (W - 0.75 R, R), centred, row text, refreshed,
    // named `name`.
    static kplControllerRef<kplIGui3dTavInputTextProController> CreateInputText(const std::string& name);
    static kplControllerRef<kplIGui3dTavDynamicProController> CreateDynamic(const std::string& name);
    static kplControllerRef<kplIGui3dTavEventListViewProController> CreateEventListViewRow(const std::string& name);
    static kplControllerRef<kplIGui3dTavIrrigationRowProController> CreateIrrigationRow(const std::string& name);
    static kplControllerRef<kplIGui3dTavFavoritesRowProController> CreateFavoritesRow(const std::string& name);
    // ---- scene chrome (vnFactoryCreatorsChrome.cpp)
    // Fill and empty the slots of this block and the GUI system's log-bar hook (Install
    // and Uninstall call them).
    static void InstallChrome();
    static void UninstallChrome();
    // App area class, app-aligned, laid out.
    static kplControllerRef<kplIGui3dTavTreeNavigatorProController> CreateTreeNavigator();
    static kplControllerRef<kplIGui3dTavMonitorProController> CreateMonitor();
    // App area class, app-aligned, row text, laid out.
    static kplControllerRef<kplIGui3dTavLoaderProController> CreateLoader();
    // App area class, app-aligned, laid out, named `name`.
    static kplControllerRef<kplIGui3dTavWebPageProController> CreateWebPage(const std::string& name);
    // (W, 0.5 R), bottom centre, laid out.
    static kplControllerRef<kplIGui3dTavLogBarProController> CreateLogBar();
    // The GUI system's shared recording bar: the same under `parent`.
    static kpl::Stage::Factory::Widget CreateSharedLogBar(engine::Transform* parent);
    // ---- interface editing (vnFactoryCreatorsEditing.cpp)
    // Fill and empty the slots of this block and the interface editor's opener (the edit
    // overlays of vnEditUIOverlays); Install and Uninstall call them.
    static void InstallEditing();
    static void UninstallEditing();
    // App area class, app-aligned, laid out, no name.
    static kplControllerRef<kplIGui3dTavEditUIProController> CreateEditUI();
    static kplControllerRef<kplIGui3dTavIconsViewerProController> CreateIconsViewer();
    // ---- map-style pages (vnFactoryCreatorsMap.cpp)
    // Fill and empty the slots of this block (Install and Uninstall call them).
    static void InstallMap();
    static void UninstallMap();
    // App area class, app-aligned, local z -0.001.
    static kplControllerRef<kplIGui3dTavZoomableButtonProController> CreateZoomableButton();
    // App area class, app-aligned, laid out, named `name`.
    static kplControllerRef<kplIGui3dTavMapNavigatorProController> CreateMapNavigator(const std::string& name);
    // ---- the app's guards and information (vnFactoryCreatorsGuards.cpp)
    // Fill and empty the slots of this block (Install and Uninstall call them).
    static void InstallGuards();
    static void UninstallGuards();
    // App area class, app-aligned, laid out, no name.
    static kplControllerRef<kplIGui3dTavEditModeProController> CreateEditMode();
    // ---- page extras (vnFactoryCreatorsExtras.cpp)
    // Fill and empty the slots of this block (Install and Uninstall call them).
    static void InstallExtras();
    static void UninstallExtras();
    // (R, R), unaligned, laid out, named `name`.
    static kplControllerRef<kplIGui3dTavMapTemplateProController> CreateMapTemplate(const std::string& name);
    // (W, R), unaligned, laid out, named `name`.
    static kplControllerRef<kplIGui3dTavLabelProController> CreateLabel(const std::string& name);
    static kplControllerRef<kplIGui3dTavListViewProController> CreateListView(const std::string& name);
    // ---- connection editor and settings page (vnFactoryCreatorsConnection.cpp)
    // Fill and empty the slots of this block and the login screen's panels (the
    // connection editor, settings page and debug window); Install and Uninstall call them.
    static void InstallConnection();
    static void UninstallConnection();
    // App area class, app-aligned, row text, named "_editLogin".
    static kplControllerRef<kplIGui3dTavEditLoginProController> CreateEditLogin();
    // App area class, app-aligned, local z -0.001, font 0.3 R, named "screenOrientationSelector".
    static kplControllerRef<kplIGui3dTavScreenOrientationSelectorProController> CreateScreenOrientationSelector();

    // ---- charts (vnFactoryCreatorsCharts.cpp)
    // The chart panel: app area, app-aligned, row text, laid out, named "chart".
    static kplControllerRef<kplIGui3dTavChartProController> CreateChart();
    // The axes: inset area (W - R, H - R), app-aligned, row text, local z -0.001, named "chart".
    static kplControllerRef<kplIGui3dTavAxisProController> CreateAxes();
    // The legend box: (5 R, 3 R), centred, named by the argument.
    static kplControllerRef<kplIGui3dTavChartInfoProController> CreateChartInfo(const std::string& name);
    // Developer test: the axes of CreateAxes with the range -10 to 10, resized to the inset area at
    // every screen change.
    static kplControllerRef<kplIGui3dTavAxisProController> CreateAxesTest();
    // The engine-UI chart over the app area, centred, named, resized and centred again at every
    // screen change (no caller).
    static kplControllerRef<kplIGui3dUIChartProController> CreateUIChart(const std::string& name);
    // Developer test: two chart documents, a line of ten random points and a daily axis.
    static std::array<std::string, 2> createTestChart();
    static void InstallCharts();
    static void UninstallCharts();
    // ---- dashboard (vnFactoryCreatorsDashboard.cpp)
    // Fill and empty the slots of this block; Install and Uninstall call them.
    static void InstallDashboard();
    static void UninstallDashboard();
    // The dashboard's server column: app area class, app-aligned, main layer, row text,
    // named "login" (its owner narrows it to its column).
    static kplControllerRef<kplIGui3dTavDashboardLoginProController> CreateTavDashboardLogin();
    // ---- the week-timer panel and its event lines (vnFactoryCreatorsWeekTimer.cpp)
    // Fill and empty the slots of this block; Install and Uninstall call them.
    static void InstallWeekTimer();
    static void UninstallWeekTimer();
    // Monday and timer 0 current, then (W, 2), centred, named `name`, laid out and shown
    // with its fade; left on the layer it was made on.
    static kplControllerRef<kplIGui3dTavTimerProController> CreateTimer(const std::string& name);
    // (W, R), unaligned, main layer, laid out, named `name`.
    static kplControllerRef<kplIGui3dTavEventSummaryProController> CreateEventSummary(const std::string& name);
    // The forced-timer panel: the app width by 2, centred, on the main layer, laid out.
    static kplControllerRef<kplIGui3dTavForceTimerProController> CreateForceTimer(const std::string& name);
    // A forced-timer row: the app width by one row height, on the main layer, laid out.
    static kplControllerRef<kplIGui3dTavRowForceTimerProController> CreateRowForceTimer(const std::string& name);
    // ---- countdown, date pickers and week scheduler (vnFactoryCreatorsTimers.cpp)
    // Fill and empty the slots of this block; Install and Uninstall call them.
    static void InstallTimers();
    static void UninstallTimers();
    // App area class, app-aligned, laid out; the pickers named `name`. The date-time
    // picker throws (leaving no object) when its tabs or time picker cannot be made.
    static kplControllerRef<kplIGui3dTavCountdownProController> CreateCountdown();
    static kplControllerRef<kplIGui3dTavDateTimePickerProController> CreateDateTimePicker(const std::string& name);
    static kplControllerRef<kplIGui3dTavDatePickerProController> CreateDatePicker(const std::string& name);
    static kplControllerRef<kplIGui3dTavSchedulerProController> CreateScheduler();
    // ---- feature rows (vnFactoryCreatorsFeatureRows.cpp)
    // Fill and empty the slots of this block; Install and Uninstall call them.
    static void InstallFeatureRows();
    static void UninstallFeatureRows();
    // Row class (the power meter double row), centred, row text, laid out, named `name`.
    static kplControllerRef<kplIGui3dTavSeatProController> CreateSeat(const std::string& name);
    static kplControllerRef<kplIGui3dTavPowerMeterProController> CreatePowerMeter(const std::string& name);
    // Full-width row, centred, laid out, named `name`; throws (leaving no object) when the
    // row's icon cannot be made.
    static kplControllerRef<kplIGui3dRowEventListProController> CreateRowEventList(const std::string& name);
    // Full-width row, centred, named `name` (the owner lays them out once filled).
    static kplControllerRef<kplIGui3dRowGardenProController> CreateRowGarden(const std::string& name);
    static kplControllerRef<kplIGui3dFavoriteEventSummaryProController>
    CreateFavoriteEventSummary(const std::string& name);
    static kplControllerRef<kplIGui3dRemoteScenarioEventSummaryProController>
    CreateRemoteScenarioEventSummary(const std::string& name);
    // ---- schedule row, time-interval picker and row, date-picker row, time line
    // (vnFactoryCreatorsSchedules.cpp)
    // Fill and empty the slots of this block; Install and Uninstall call them.
    static void InstallSchedules();
    static void UninstallSchedules();
    // (W, R), unaligned, main layer, laid out, named `name`.
    static kplControllerRef<kplIGui3dTavRowSchedulerProController> CreateRowScheduler(const std::string& name);
    // App area class, app-aligned, laid out, named `name`.
    static kplControllerRef<kplIGui3dTavTimeIntervalPickerProController>
    CreateTimeIntervalPicker(const std::string& name);
    // Row class, centred, row text, laid out, named `name`.
    static kplControllerRef<kplIGui3dTavRowTimeIntervalProController> CreateTimeIntervalRow(const std::string& name);
    static kplControllerRef<kplIGui3dTavRowDatePickerProController> CreateDatePickerRow(const std::string& name);
    // (W, R), centred, laid out, named "_timeline".
    static kplControllerRef<kplIGui3dTavTimeLineProController> CreateTimeLine();
    // ---- the week chronothermostat panel, its hour slider and its week-day selector
    // (vnFactoryCreatorsClimate.cpp)
    // Fill and empty the slots of this block; Install and Uninstall call them.
    static void InstallClimate();
    static void UninstallClimate();
    // (W, H, -0.001), main layer, app-aligned, named `name`; not laid out.
    static kplControllerRef<kplIGui3dTavChronothermostatProController> CreateChronothermostat(const std::string& name);
    // (W, R / 1.5, 0), main layer, unaligned, laid out.
    static kplControllerRef<kplIGui3dTavChronothermostatSliderProController> CreateChronothermostatSlider();
    // The access-control panel: (W, H, 0), main layer, app-aligned; not laid out (its
    // host sizes it into its pop-up).
    static kplControllerRef<kplIGui3dTavCheckInProController> CreateCheckIn();
    // Row class, main layer, centred, empty text, laid out, named "tavDay".
    static kplControllerRef<kplIGui3dTavDaysProController> CreateDay();
    // ---- media widgets (vnFactoryCreatorsMedia.cpp)
    // Fill and empty the slots of this block; Install and Uninstall call them.
    static void InstallMedia();
    static void UninstallMedia();
    // App area class, main layer, app-aligned, named `name`, updated once.
    static kplControllerRef<kplIGui3dTavSlideshowProController> CreateSlideshow(const std::string& name);
    static kplControllerRef<kplIGui3dTavRemotePlayerProController> CreateRemotePlayer(const std::string& name);
    // ---- the remote-control panel and its parts (vnFactoryCreatorsRemote.cpp)
    // Fill and empty the slots of this block; Install and Uninstall call them.
    static void InstallRemote();
    static void UninstallRemote();
    // App area class, app-aligned, main layer, built from `remote`, updated, named
    // "remoteControl".
    static kplControllerRef<kplIGui3dTavRemoteControlProController>
    CreateRemoteControl(const RemoteControllerModel& remote);
    // App area class, app-aligned, main layer, named "remoteNavigator", updated.
    static kplControllerRef<kplIGui3dTavRemoteNavigatorProController> CreateRemoteNavigator();
    // Row class, main layer, centred, row text, updated.
    static kplControllerRef<kplIGui3dTavRemoteControlButtonProController> CreateRemoteControlButton();
    // A new object "kpl.Stage.ButtonMatrixRemote" with a 1 x 1 collider under `parent`
    // (the host without one), its item on `layerID`.
    static kplControllerRef<kplIGui3dTavRemoteControlButtonMatrixProController>
    CreateButtonMatrixRemoteControl(engine::Transform* parent, int layerID);
};
