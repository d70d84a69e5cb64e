/*
 * Builds the app's widgets and registers the functions that build them. Install hands the creators
 * below to the vnFactory slots and toolkit hooks, so callers reach them through the facade, and
 * Uninstall puts empty values back in the same places. A typical creator gets its widget from
 * F::New, sets what is special to it, then lets F::Finish apply size, alignment, text set-up and
 * name. Icons, the cursor, the sample matrix and the camera view are built on other paths that
 * check for a missing controller or item themselves. The shared state here is the icon adder held
 * by IconTile, which must be installed before an icon can be made.
 */
#include "app/factory/vnFactoryCreators.h"

#include "app/factory/vnFactoryFrame.h"
#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "services/vnFactory.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/panels/kplGui3dAppCreators.h"
#include "toolkit/panels/kplGui3dFloatMenuPro.h"
#include "toolkit/panels/kplGui3dNotificationItemPro.h"
#include "toolkit/panels/kplGui3dNotificationViewerPro.h"
#include "toolkit/panels/kplGui3dPasswordMessageBoxPro.h"
#include "toolkit/panels/kplGui3dTavButtonMatrixPro.h"
#include "toolkit/panels/kplGui3dTavButtonPresetPro.h"
#include "toolkit/panels/kplGui3dTavCheckBoxSquarePro.h"
#include "toolkit/panels/kplGui3dTavCursorPro.h"
#include "toolkit/panels/kplGui3dTavCustomButtonPro.h"
#include "toolkit/panels/kplGui3dTavPopUpPro.h"
#include "toolkit/video/kplIGui3dCameraSnapshotProController.h"
#include "widgets/page/kplIGui3dTavIconProController.h"
#include "widgets/rows/kplGui3dTavBarGraphRowPro.h"
#include "widgets/rows/kplGui3dTavCustomRowPro.h"
#include "widgets/rows/kplGui3dTavListViewRowPro.h"
#include "widgets/rows/kplGui3dTavRemoteControlRowPro.h"
#include "widgets/rows/kplGui3dTavRowBrowserPro.h"
#include "widgets/rows/kplGui3dTavRowChartPro.h"
#include "widgets/rows/kplGui3dTavRowCheckInPro.h"
#include "widgets/rows/kplGui3dTavRowClimaPro.h"
#include "widgets/rows/kplGui3dTavRowFormPro.h"
#include "widgets/rows/kplGui3dTavRowInfoColorPro.h"
#include "widgets/rows/kplGui3dTavRowInfoColorTextPro.h"
#include "widgets/rows/kplGui3dTavRowInfoPro.h"
#include "widgets/rows/kplGui3dTavRowLockPro.h"
#include "widgets/rows/kplGui3dTavRowMapTemplatePro.h"
#include "widgets/rows/kplGui3dTavRowPinPadPro.h"
#include "widgets/rows/kplGui3dTavRowPro.h"
#include "widgets/rows/kplGui3dTavRowPulsePro.h"
#include "widgets/rows/kplGui3dTavRowRadiusButtonPro.h"
#include "widgets/rows/kplGui3dTavRowRemoteScenarioPro.h"
#include "widgets/rows/kplGui3dTavRowScenarioPro.h"
#include "widgets/rows/kplGui3dTavRowSwitchPro.h"
#include "widgets/rows/kplGui3dTavRowTimerEditorPro.h"
#include "widgets/rows/kplGui3dTavRowUserPro.h"
#include "widgets/rows/kplGui3dTavRowWeekTimerCalendarPro.h"

#include <utility>

namespace {

using F = vnFactoryFrame;
// An int because Finish takes its alignment as an int, which lets the same parameter also carry
// F::kUnaligned for widgets that are not aligned at all.
constexpr int kCenter = static_cast<int>(kplAlignUtility::EMode::Center);

// A function and not a constant like kCenter, so the app alignment is read anew each time a widget
// is made.
int AppAligned() { return static_cast<int>(F::AppAlignment()); }

// A row made centred with the row text; HideFeedbackBar for the rows that start without it.
template <class Component, bool HideFeedbackBar = false>
auto CenteredRow(const char* creator, const std::string& name) {
    // The reference is for the concrete Component's controller; each public creator converts it to
    // the interface type it declares on return. A Component whose reference does not convert
    // therefore fails to compile in that creator and not here.
    auto w = F::New<Component>(creator);
    // Hidden before Finish, so the layout Finish does already sees the row without its bar. With
    // the flag left at false the line is not compiled in, so Component then needs no
    // set_isFeedbackBarVisible.
    if constexpr (HideFeedbackBar) w.get()->set_isFeedbackBarVisible(false);
    // The true asks for the row text set-up. Size, alignment and that flag are fixed here, so a
    // row that differs in one of them, such as the bar graph or the radius button, calls Finish
    // itself.
    F::Finish(*w.get(), F::Row(), kCenter, true, name);
    return w;
}

// The one adder for the whole process, returned by reference so that InstallIconTile can assign it
// and NewIcon can call it. As a function-local static it is built on first use, so an install that
// runs during static initialisation still finds it constructed.
kpl::Stage::Factory::ComponentAdder& IconTile() {
    static kpl::Stage::Factory::ComponentAdder adder;
    return adder;
}

// A new object under the host with the icon widget, as its interface.
kplControllerRef<kplIGui3dTavIconProController> NewIcon() {
    // The host and the adder are both looked up before the object is created, so a failure at this
    // stage leaves no half-made object in the scene.
    engine::Transform* host = F::Host();
    if (!IconTile()) F::Fail("CreateIcon: no icon widget is installed");
    engine::SceneObject* obj = kpl::Stage::Factory::CreateObject(host, kpl::Stage::Gui::System::mainLayerID());
    const kpl::Stage::Factory::Widget made = IconTile()(*obj);
    // The cast gives null both when the adder returned no controller and when the controller is of
    // another kind, so the single test below covers both cases.
    auto* icon = dynamic_cast<kplIGui3dTavIconProController*>(made.controller);
    if (!icon || !icon->item()) {
        // Fail does not come back, so the object has to be destroyed first or it would stay under
        // the host with no one holding it.
        obj->Destroy();
        F::Fail("CreateIcon: the widget has no controller or no item");
    }
    // Controller first, component second: the reverse of the Widget that CreateCursor returns.
    return {icon, made.component};
}

// The steps both record-carrying creators share before the record.
void IconFrame(kplIGui3dTavIconProController& icon) {
    // Dereferenced without a test because NewIcon has already rejected a widget that has no item.
    kplIGui3dItem& item = *icon.item();
    // Full app width and 1.8 row heights: with a row height of 0.2 the icon is 0.36 high.
    item.set_size({F::AppWidth(), 1.8f * F::RowHeight(), 0});
    item.set_layer(kpl::Stage::Gui::System::mainLayerID());
    F::FontSize(icon);
    // The mesh is optional. Without a texture and with alpha 0 the background shows nothing of its
    // own, so only the icon is seen.
    if (kplIGui3dMesh* mesh = item.mesh()) {
        mesh->set_texture(nullptr);
        mesh->set_color({0, 0, 0, 0});
    }
}

// A row, centred, slightly in front by position once aligned, row text, refreshed, named.
void InFrontRow(kplIGui3dBaseController& widget, const std::string& name) {
    // The closing false keeps Finish from refreshing the widget, because the position still
    // changes on the next line; the Update at the end is then the one refresh, done with
    // everything in place.
    F::Finish(widget, F::Row(), kCenter, true, name, false);
    // Has to follow Finish, since aligning places the widget and could overwrite a depth set
    // earlier.
    F::InFrontByPosition(*widget.item());
    widget.Update();
}

// Lifts a texture size or offset to the three-component form IconModel::Init takes: (0.5, 0.25)
// becomes (0.5, 0.25, 0).
engine::Vector3 Flat(engine::Vector2 v) { return {v.x, v.y, 0}; }

} // namespace

kplControllerRef<kplIGui3dTavCheckBoxSquareProController>
vnFactoryCreators::CreateCheckBoxSquare(const std::string& name) {
    auto w = F::New<kplGui3dTavCheckBoxSquarePro>("CreateCheckBoxSquare");
    // The false leaves out the row text set-up, so the check box keeps the text settings it was
    // made with.
    F::Finish(*w.get(), F::AppArea(), AppAligned(), false, name);
    return w;
}

kplControllerRef<kplIGui3dFloatMenuProController> vnFactoryCreators::CreateRadialMenu(const std::string& name) {
    auto w = F::New<kplGui3dFloatMenuPro>("CreateRadialMenu");
    // Only the font size is set here. Passing true to Finish instead would apply the whole row
    // text set-up and replace the menu's own text offset.
    F::FontSize(*w.get());
    F::Finish(*w.get(), F::AppArea(), AppAligned(), false, name);
    return w;
}

kplControllerRef<kplIGui3dTavRowSwitchProController> vnFactoryCreators::CreateSwitch(const std::string& name) {
    return CenteredRow<kplGui3dTavRowSwitchPro, true>("CreateSwitch", name);
}

kplControllerRef<kplIGui3dTavRowBarGraphProController> vnFactoryCreators::CreateBarGraphRow(const std::string& name) {
    auto w = F::New<kplGui3dTavBarGraphRowPro>("CreateBarGraphRow");
    // Built without CenteredRow because that helper always uses the single row size; the other
    // arguments are the same.
    F::Finish(*w.get(), F::DoubleRow(), kCenter, true, name);
    return w;
}

kplControllerRef<kplIGui3dTavRowPulseProController> vnFactoryCreators::CreatePulse(const std::string& name) {
    auto w = F::New<kplGui3dTavRowPulsePro>("CreatePulse");
    // The value is set first and the bar hidden second, so the bar ends up hidden whatever showing
    // a value does to it.
    w.get()->SetValue(true);
    w.get()->set_isFeedbackBarVisible(false);
    F::Finish(*w.get(), F::Row(), kCenter, true, name);
    return w;
}

kplControllerRef<kplIGui3dTavRowLockProController> vnFactoryCreators::CreateLock(const std::string& name) {
    return CenteredRow<kplGui3dTavRowLockPro, true>("CreateLock", name);
}

kplControllerRef<kplIGui3dTavRowInfoColorProController> vnFactoryCreators::CreateInfoColor(const std::string& name) {
    return CenteredRow<kplGui3dTavRowInfoColorPro, true>("CreateInfoColor", name);
}

kplControllerRef<kplIGui3dTavRowInfoColorTextProController>
vnFactoryCreators::CreateInfoColorText(const std::string& name) {
    return CenteredRow<kplGui3dTavRowInfoColorTextPro, true>("CreateInfoColorText", name);
}

kplControllerRef<kplIGui3dTavRowBrowserProController> vnFactoryCreators::CreateBrowser(const std::string& name) {
    return CenteredRow<kplGui3dTavRowBrowserPro, true>("CreateBrowser", name);
}

kplControllerRef<kplIGui3dTavRowScenarioProController> vnFactoryCreators::CreateScenario(const std::string& name) {
    return CenteredRow<kplGui3dTavRowScenarioPro, true>("CreateScenario", name);
}

kplControllerRef<kplIGui3dTavRowRemoteScenarioProController>
vnFactoryCreators::CreateRemoteScenario(const std::string& name) {
    return CenteredRow<kplGui3dTavRowRemoteScenarioPro, true>("CreateRemoteScenario", name);
}

kplControllerRef<kplIGui3dTavRowUserProController> vnFactoryCreators::CreateRowUser(const std::string& name) {
    // Without the second template argument the feedback bar is left as the component made it; this
    // holds for the other plain rows below too.
    return CenteredRow<kplGui3dTavRowUserPro>("CreateRowUser", name);
}

kplControllerRef<kplIGui3dTavRowClimaProController> vnFactoryCreators::CreateRowClima(const std::string& name) {
    return CenteredRow<kplGui3dTavRowClimaPro>("CreateRowClima", name);
}

kplControllerRef<kplIGui3dTavRowCheckInProController> vnFactoryCreators::CreateRowCheckIn(const std::string& name) {
    return CenteredRow<kplGui3dTavRowCheckInPro>("CreateRowCheckIn", name);
}

kplControllerRef<kplIGui3dTavRowListViewProController> vnFactoryCreators::CreateRowListView(const std::string& name) {
    return CenteredRow<kplGui3dTavListViewRowPro>("CreateRowListView", name);
}

kplControllerRef<kplIGui3dTavRowRadiusButtonProController>
vnFactoryCreators::CreateRadiusButton(const std::string& name) {
    auto w = F::New<kplGui3dTavRowRadiusButtonPro>("CreateRadiusButton");
    // Centred and row-sized like the CenteredRow widgets, but with false for the text step, which
    // that helper cannot leave out.
    F::Finish(*w.get(), F::Row(), kCenter, false, name);
    return w;
}

kplControllerRef<kplIGui3dTavRowRemoteControlProController>
vnFactoryCreators::CreateRemoteControlRow(const std::string& name) {
    return CenteredRow<kplGui3dTavRemoteControlRowPro>("CreateRemoteControlRow", name);
}

kplControllerRef<kplIGui3dTavRowWeekTimerCalendarProController>
vnFactoryCreators::CreateWeekTimerCalendarRow(const std::string& name) {
    return CenteredRow<kplGui3dTavRowWeekTimerCalendarPro>("CreateWeekTimerCalendarRow", name);
}

kplControllerRef<kplIGui3dTavRowChartProController> vnFactoryCreators::CreateChartRow(const std::string& name) {
    auto w = F::New<kplGui3dTavRowChartPro>("CreateChartRow");
    // The row goes through InFrontRow and not CenteredRow because it needs its depth changed
    // between alignment and refresh. The form and timer editor rows do the same.
    InFrontRow(*w.get(), name);
    return w;
}

kplControllerRef<kplIGui3dTavRowFormProController> vnFactoryCreators::CreateFormRow(const std::string& name) {
    auto w = F::New<kplGui3dTavRowFormPro>("CreateFormRow");
    InFrontRow(*w.get(), name);
    return w;
}

kplControllerRef<kplIGui3dTavRowTimerEditorProController>
vnFactoryCreators::CreateTimerEditorRow(const std::string& name) {
    auto w = F::New<kplGui3dTavRowTimerEditorPro>("CreateTimerEditorRow");
    InFrontRow(*w.get(), name);
    return w;
}

kplControllerRef<kplIGui3dTavRowInfoProController> vnFactoryCreators::CreateInfo(const std::string& name) {
    auto w = F::New<kplGui3dTavRowInfoPro>("CreateInfo");
    // With kUnaligned the row gets a size but no screen position, so its owner has to place it.
    // The same goes for the map template, pin pad and plain rows below.
    F::Finish(*w.get(), F::FullWidthRow(), F::kUnaligned, false, name);
    return w;
}

kplControllerRef<kplIGui3dTavRowMapTemplateProController>
vnFactoryCreators::CreateRowMapTemplate(const std::string& name) {
    auto w = F::New<kplGui3dTavRowMapTemplatePro>("CreateRowMapTemplate");
    F::Finish(*w.get(), F::RowSquare(), F::kUnaligned, false, name);
    return w;
}

kplControllerRef<kplIGui3dTavRowPinPadProController> vnFactoryCreators::CreatePinPadRow(const std::string& name) {
    auto w = F::New<kplGui3dTavRowPinPadPro>("CreatePinPadRow");
    F::Finish(*w.get(), F::RowSquare(), F::kUnaligned, false, name);
    return w;
}

kplControllerRef<kplIGui3dTavRowProController> vnFactoryCreators::CreateRow(const std::string& name) {
    auto w = F::New<kplGui3dTavRowPro>("CreateRow");
    F::Finish(*w.get(), F::FullWidthRow(), F::kUnaligned, false, name);
    return w;
}

kplControllerRef<kplIGui3dTavCustomRowProController> vnFactoryCreators::CreateCustomRow(const std::string& name) {
    auto w = F::New<kplGui3dTavCustomRowPro>("CreateCustomRow");
    // Unlike CreateRow, which has the same size, this one is centred and gets the row text;
    // CreateCustomButton uses the same arguments.
    F::Finish(*w.get(), F::FullWidthRow(), kCenter, true, name);
    return w;
}

kplControllerRef<kplIGui3dTavCustomButtonProController> vnFactoryCreators::CreateCustomButton(const std::string& name) {
    auto w = F::New<kplGui3dTavCustomButtonPro>("CreateCustomButton");
    F::Finish(*w.get(), F::FullWidthRow(), kCenter, true, name);
    return w;
}

namespace {

// The device camera's snapshot view: 1 x 1, centred, laid out and playing.
kplControllerRef<kplIGui3dCameraSnapshotProController> CreateCamerasnapshot() {
    // The toolkit makes the view, so neither F::New nor F::Finish takes part, and both the
    // reference and its item are tested here before use.
    auto view = kpl::Stage::Gui::System::CreateCameraSnapshotRef();
    if (!view || !view->item()) F::Fail("CreateCamerasnapshot: the camera snapshot view is not installed");
    view->item()->set_size({1, 1, 0});
    view->item()->AlignToScreen(kplAlignUtility::EMode::Center);
    view->Update();
    // Started last, once the view has its size, its place and its layout.
    view->Play();
    return view;
}

} // namespace

kplControllerRef<kplIGui3dTavButtonMatrixProController> vnFactoryCreators::CreateButtonMatrix() {
    auto w = F::New<kplGui3dTavButtonMatrixPro>("CreateButtonMatrix");
    // The creator has no name parameter because the matrix slot is called without arguments.
    F::Finish(*w.get(), F::FullWidthRow(), F::kUnaligned, false, "");
    return w;
}

kplControllerRef<kplIGui3dTavButtonMatrixProController> vnFactoryCreators::CreateButtonMatrixTest() {
    // The returned host is not used, as the object below is made without a parent. Only the effect
    // of the call itself counts, and it comes before any object exists.
    F::Host();
    engine::SceneObject* obj = engine::SceneObject::Create("kpl.Stage.ButtonMatrix");
    // A collider of 1 x 1 with no depth. It is added by hand because this object does not come
    // from F::New.
    obj->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0});
    auto* shell = obj->AddComponent<kplGui3dTavButtonMatrixPro>();
    kplIGui3dTavButtonMatrixProController* matrix = shell->kplController();
    if (!matrix || !matrix->item()) {
        // Destroyed before Fail for the same reason as in NewIcon: nobody else holds this
        // parentless object.
        obj->Destroy();
        F::Fail("CreateButtonMatrixTest: the widget has no controller or no item");
    }
    matrix->item()->set_layer(kpl::Stage::Gui::System::mainLayerID());
    // Six columns by two rows, so 12 cells. The grid is built before the alignment, which then
    // places the finished matrix.
    matrix->CreateMatrix(6, 2);
    matrix->item()->AlignToScreen(kplAlignUtility::EMode::TopLeft);
    vnFactory::attactToResize(matrix);
    return {matrix, shell};
}

kplControllerRef<kplIGui3dTavPopUpProController> vnFactoryCreators::CreatePopUp() {
    auto w = F::New<kplGui3dTavPopUpPro>("CreatePopUp");
    // The steps are written out instead of calling Finish because the depth change and the emptied
    // text must both come before the single Update at the end.
    kplIGui3dTavPopUpProController& popUp = *w.get();
    kplIGui3dItem& item = *popUp.item();
    item.set_size(F::AppArea());
    item.set_layer(kpl::Stage::Gui::System::mainLayerID());
    item.AlignToScreen(F::AppAlignment());
    // After AlignToScreen, for the same reason as in InFrontRow: alignment sets the position that
    // this step then shifts.
    F::InFrontByPosition(item);
    // The text mesh is optional. It is updated by itself after being emptied so that its geometry
    // no longer shows the earlier text.
    if (kplIGui3dMeshText* text = popUp.text()) {
        text->set_text("");
        text->Update();
    }
    popUp.Update();
    return w;
}

kplControllerRef<kplIGui3dPasswordMessageBoxProController>
vnFactoryCreators::CreatePasswordMessageBox(const std::string& name) {
    auto w = F::New<kplGui3dPasswordMessageBoxPro>("CreatePasswordMessageBox");
    F::Finish(*w.get(), F::AppArea(), AppAligned(), false, name);
    return w;
}

kplControllerRef<kplIGui3dNotificationViewerProController>
vnFactoryCreators::CreateNotificationViewer(const std::string& name) {
    auto w = F::New<kplGui3dNotificationViewerPro>("CreateNotificationViewer");
    F::Finish(*w.get(), F::AppArea(), AppAligned(), true, name);
    return w;
}

kplControllerRef<kplIGui3dTavButtonPresetProController> vnFactoryCreators::CreateButtonPreset() {
    auto w = F::New<kplGui3dTavButtonPresetPro>("CreateButtonPreset");
    // The name is fixed, so several preset buttons share it and a search by name cannot tell them
    // apart.
    F::Finish(*w.get(), F::RowSquare(), kCenter, false, "TavPresetButton");
    return w;
}

kplControllerRef<kplIGui3dNotificationItemProController>
vnFactoryCreators::CreateNotificationItem(const std::string& name) {
    auto w = F::New<kplGui3dNotificationItemPro>("CreateNotificationItem");
    // Half the app area in both directions: an app area of 1 x 1.6 gives a card of 0.5 x 0.8, a
    // quarter of the surface.
    F::Finish(*w.get(), {F::AppWidth() / 2, F::AppHeight() / 2, 0}, AppAligned(), true, name);
    return w;
}

// Replaces the adder for icons made from now on; icons that already exist are not touched, as only
// NewIcon reads it.
void vnFactoryCreators::InstallIconTile(kpl::Stage::Factory::ComponentAdder adder) { IconTile() = std::move(adder); }

std::shared_ptr<IconModel> vnFactoryCreators::IconRecord(const vnFactory::IconLooks& looks) {
    auto record = std::make_shared<IconModel>();
    // Init takes the four values of the normal look and then the same four of the selected look.
    // Size and offset have the same type, so a swapped pair would still compile.
    record->Init(looks.icon, Flat(looks.iconTextureSize), Flat(looks.iconTextureOffset),
                 engine::Color32(looks.iconColor), looks.iconSelected, Flat(looks.iconSelectedTextureSize),
                 Flat(looks.iconSelectedTextureOffset), engine::Color32(looks.iconColorSelected), "", false, false, -1,
                 EEditMode::Normal);
    return record;
}

kplControllerRef<kplIGui3dTavIconProController>
vnFactoryCreators::CreateIcon(const std::string& name, const vnFactory::IconLooks& looks, int iconID) {
    // Makes a fresh record on every call, so two icons made from equal looks can change
    // independently. CreateIconRecord is the one to use when icons should share a record.
    return CreateIconRecord(name, IconRecord(looks), iconID);
}

kplControllerRef<kplIGui3dTavIconProController>
vnFactoryCreators::CreateIconRecord(const std::string& name, std::shared_ptr<IconModel> icon, int iconID) {
    auto w = NewIcon();
    kplIGui3dTavIconProController& widget = *w.get();
    IconFrame(widget);
    // Moves the pointer and not the record, so a caller who kept a copy of the pointer still
    // refers to the record handed to this widget.
    widget.set_icon(std::move(icon));
    widget.set_iconID(iconID);
    // Comes after the record and the ID, so the refresh works with both. The name is not needed
    // for it and is set afterwards.
    widget.Update();
    widget.item()->set_name(name);
    return w;
}

kplControllerRef<kplIGui3dTavIconProController> vnFactoryCreators::CreateIconBare(const std::string& name) {
    auto w = NewIcon();
    kplIGui3dTavIconProController& widget = *w.get();
    // The bare icon skips IconFrame: it keeps its own size, font and background and gets no record
    // or ID, which are left to the caller.
    widget.item()->set_layer(kpl::Stage::Gui::System::mainLayerID());
    widget.item()->AlignToScreen(kplAlignUtility::EMode::Center);
    widget.Update();
    widget.item()->set_name(name);
    return w;
}

kpl::Stage::Factory::Widget vnFactoryCreators::CreateCursor(engine::Transform* parent) {
    // Tested before the object is made, so a failure leaves nothing behind. The cursor goes under
    // the caller's parent and not under F::Host as icons do.
    if (!parent) F::Fail("CreateCursor: no parent");
    engine::SceneObject* obj = kpl::Stage::Factory::CreateObject(parent, kpl::Stage::Gui::System::mainLayerID());
    // Added directly and not through F::New, because the parent is chosen by the caller; the
    // controller and item checks are therefore repeated here.
    auto* shell = obj->AddComponent<kplGui3dTavCursorPro>();
    kplIGui3dTavCursorProController* cursor = shell->kplController();
    if (!cursor || !cursor->item()) {
        obj->Destroy();
        F::Fail("CreateCursor: the widget has no controller or no item");
    }
    const float r = F::RowHeight();
    // A thin upright bar: with a row height of 0.2 it is 0.006 wide and 0.2 high.
    F::Finish(*cursor, {0.03f * r, r, 0}, kCenter, false, "_cursor");
    // Component first, controller second, as the Widget type has it, unlike the references
    // returned by the other creators.
    return {shell, cursor};
}

// Each slot simply takes a new value, so there is no check for an earlier install. A creator added
// here needs a matching line in Uninstall, or its slot stays filled after the teardown. The
// notification card, preset button and custom button hooks get lambdas that call the vnFactory
// facade and not the creators here, so they follow whatever is in the slot at the time of the
// call.
void vnFactoryCreators::Install() {
    vnFactory::InstallCreateCustomRow(&CreateCustomRow);
    vnFactory::InstallCreatePopUp(&CreatePopUp);
    vnFactory::InstallCreateButtonPreset(&CreateButtonPreset);
    vnFactory::InstallCreateCheckBoxSquare(&CreateCheckBoxSquare);
    vnFactory::InstallCreateRadialMenu(&CreateRadialMenu);
    vnFactory::InstallCreateCustomButton(&CreateCustomButton);
    vnFactory::InstallCreateButtonMatrix(&CreateButtonMatrix);
    vnFactory::InstallCreatePasswordMessageBox(&CreatePasswordMessageBox);
    vnFactory::InstallCreateNotificationItem(&CreateNotificationItem);
    vnFactory::InstallCreateNotificationViewer(&CreateNotificationViewer);
    vnFactory::InstallCreateSwitch(&CreateSwitch);
    vnFactory::InstallCreateBarGraphRow(&CreateBarGraphRow);
    vnFactory::InstallCreateRow(&CreateRow);
    vnFactory::InstallCreatePulse(&CreatePulse);
    vnFactory::InstallCreateLock(&CreateLock);
    vnFactory::InstallCreateInfoColor(&CreateInfoColor);
    vnFactory::InstallCreateInfoColorText(&CreateInfoColorText);
    vnFactory::InstallCreateBrowser(&CreateBrowser);
    vnFactory::InstallCreateScenario(&CreateScenario);
    vnFactory::InstallCreateRemoteScenario(&CreateRemoteScenario);
    vnFactory::InstallCreateRowUser(&CreateRowUser);
    vnFactory::InstallCreateRowClima(&CreateRowClima);
    vnFactory::InstallCreateRowCheckIn(&CreateRowCheckIn);
    vnFactory::InstallCreateRowListView(&CreateRowListView);
    vnFactory::InstallCreateRadiusButton(&CreateRadiusButton);
    vnFactory::InstallCreateRemoteControlRow(&CreateRemoteControlRow);
    vnFactory::InstallCreateWeekTimerCalendarRow(&CreateWeekTimerCalendarRow);
    vnFactory::InstallCreateChartRow(&CreateChartRow);
    vnFactory::InstallCreateFormRow(&CreateFormRow);
    vnFactory::InstallCreateTimerEditorRow(&CreateTimerEditorRow);
    vnFactory::InstallCreateInfo(&CreateInfo);
    vnFactory::InstallCreateRowMapTemplate(&CreateRowMapTemplate);
    vnFactory::InstallCreatePinPadRow(&CreatePinPadRow);
    // One call fills all three ways to make an icon: from looks, from a ready record and bare.
    // They work only once the adder is there, which InstallPage supplies further down.
    vnFactory::InstallCreateIcon(&CreateIcon, &CreateIconRecord, &CreateIconBare);
    // The Install functions without a facade prefix each fill a group of slots for one family of
    // widgets and have an Uninstall partner.
    InstallContainers();
    vnFactory::InstallCreateTavLogin(&CreateTavLogin);
    vnFactory::InstallCreateLoginItem(&CreateLoginItem);
    vnFactory::InstallCreateLoginLoader(&CreateLoginLoader);
    InstallValues();
    InstallEntry();
    kpl::Stage::Gui::System::InstallCursorCreator(&CreateCursor);
    // The toolkit's panels make their cards and preset buttons through these.
    kplGui3dAppCreators::Install([](const std::string& name) { return vnFactory::CreateNotificationItem(name); },
                                 [] { return vnFactory::CreateButtonPreset(); });
    // ... and the camera snapshot view its buttons.
    kplGui3dAppCreators::InstallCustomButton(
        [](const std::string& name) { return vnFactory::CreateCustomButton(name); });
    // Refers to the function in the unnamed namespace above, not to a member of the class, so
    // outside code reaches it through this slot alone.
    vnFactory::InstallCreateCamerasnapshot(&CreateCamerasnapshot);
    InstallColorRows();
    // Also installs the icon adder. An icon asked for between the icon slots being filled and this
    // call would fail in NewIcon.
    InstallPage();
    InstallChrome();
    InstallEditing();
    InstallMap();
    InstallGuards();
    InstallExtras();
    InstallConnection();
    InstallCharts();
    InstallDashboard();
    InstallWeekTimer();
    InstallTimers();
    InstallFeatureRows();
    InstallSchedules();
    InstallMedia();
    InstallClimate();
    InstallRemote();
}

// An empty pair of braces makes an empty function for the slot. The order is that of Install and
// not its reverse, which makes the two lists easy to compare line by line.
void vnFactoryCreators::Uninstall() {
    vnFactory::InstallCreateCustomRow({});
    vnFactory::InstallCreatePopUp({});
    vnFactory::InstallCreateButtonPreset({});
    vnFactory::InstallCreateCheckBoxSquare({});
    vnFactory::InstallCreateRadialMenu({});
    vnFactory::InstallCreateCustomButton({});
    vnFactory::InstallCreateButtonMatrix({});
    vnFactory::InstallCreatePasswordMessageBox({});
    vnFactory::InstallCreateNotificationItem({});
    vnFactory::InstallCreateNotificationViewer({});
    vnFactory::InstallCreateSwitch({});
    vnFactory::InstallCreateBarGraphRow({});
    vnFactory::InstallCreateRow({});
    vnFactory::InstallCreatePulse({});
    vnFactory::InstallCreateLock({});
    vnFactory::InstallCreateInfoColor({});
    vnFactory::InstallCreateInfoColorText({});
    vnFactory::InstallCreateBrowser({});
    vnFactory::InstallCreateScenario({});
    vnFactory::InstallCreateRemoteScenario({});
    vnFactory::InstallCreateRowUser({});
    vnFactory::InstallCreateRowClima({});
    vnFactory::InstallCreateRowCheckIn({});
    vnFactory::InstallCreateRowListView({});
    vnFactory::InstallCreateRadiusButton({});
    vnFactory::InstallCreateRemoteControlRow({});
    vnFactory::InstallCreateWeekTimerCalendarRow({});
    vnFactory::InstallCreateChartRow({});
    vnFactory::InstallCreateFormRow({});
    vnFactory::InstallCreateTimerEditorRow({});
    vnFactory::InstallCreateInfo({});
    vnFactory::InstallCreateRowMapTemplate({});
    vnFactory::InstallCreatePinPadRow({});
    // Needs three empty values, one for each icon creator.
    vnFactory::InstallCreateIcon({}, {}, {});
    UninstallContainers();
    vnFactory::InstallCreateTavLogin({});
    vnFactory::InstallCreateLoginItem({});
    vnFactory::InstallCreateLoginLoader({});
    UninstallValues();
    UninstallEntry();
    kpl::Stage::Gui::System::InstallCursorCreator({});
    // The toolkit hooks must be emptied as well: their lambdas forward to facade slots that are
    // already empty by now, so a panel using them would run into the null-object error.
    kplGui3dAppCreators::Install({}, {});
    kplGui3dAppCreators::InstallCustomButton({});
    vnFactory::InstallCreateCamerasnapshot({});
    UninstallColorRows();
    // Takes the icon adder away too, undoing what InstallPage set.
    UninstallPage();
    UninstallChrome();
    UninstallEditing();
    UninstallMap();
    UninstallGuards();
    UninstallExtras();
    UninstallConnection();
    UninstallCharts();
    UninstallDashboard();
    UninstallWeekTimer();
    UninstallTimers();
    UninstallFeatureRows();
    UninstallSchedules();
    UninstallMedia();
    UninstallClimate();
    UninstallRemote();
}
