/*
 * Keeps the state the GUI publishes in one static block, reads it out through small getters and
 * creates widgets on request. Each typed creator passes a slot name and a wording for the log to
 * one shared template, which asks the factory for that slot, builds the widget under the host's
 * transform on the main layer and returns it as the requested interface, or an empty reference.
 * The start-up has to fill the state first: getters and creators read it anew on each call, and
 * before then they see no host and the initial layer numbers.
 */
#include "toolkit/core/System.h"

#include "core/Console.h"
#include "engine/Transform.h"
#include "toolkit/charts/kplIGui3dChartProController.h"
#include "toolkit/core/Factory.h"
#include "toolkit/core/kplIGui3dBarGraphProController.h"
#include "toolkit/core/kplIGui3dButtonMatrixProController.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dCanvasProController.h"
#include "toolkit/core/kplIGui3dColorProController.h"
#include "toolkit/core/kplIGui3dDropDownProController.h"
#include "toolkit/core/kplIGui3dEventProController.h"
#include "toolkit/core/kplIGui3dImage360ProController.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dLineBorderProController.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dLoaderProController.h"
#include "toolkit/core/kplIGui3dMessageBoxProController.h"
#include "toolkit/core/kplIGui3dNumericPadProController.h"
#include "toolkit/core/kplIGui3dResizeProController.h"
#include "toolkit/core/kplIGui3dScrollBarProController.h"
#include "toolkit/core/kplIGui3dSliderProController.h"
#include "toolkit/core/kplIGui3dTabProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/core/kplIGui3dTimerProController.h"
#include "toolkit/core/kplIGui3dTitleBarProController.h"
#include "toolkit/core/kplIGui3dWindowProController.h"
#include "toolkit/core/kplIGui3dYearCalendarProController.h"
#include "toolkit/core/kplIGui3dYearTimerCalendarProController.h"
#include "toolkit/login/kplIGui3dLoginProController.h"
#include "toolkit/time/kplIGui3dDaysProController.h"
#include "toolkit/time/kplIGui3dEventSummaryProController.h"
#include "toolkit/video/kplIGui3dCameraSnapshotProController.h"
#include "toolkit/video/kplIGui3dVideoStreamProController.h"

namespace kpl::Stage::Gui {

namespace {
// The block is built on the first call, so code that runs during static initialisation elsewhere
// can already use it. C++ guards that construction against concurrent first calls, but not the
// later reads and writes of the fields.
System::Fields& Storage() {
    static System::Fields fields;
    return fields;
}
} // namespace

System::Fields& System::fields() { return Storage(); }
// Assigns in place, so references obtained earlier from fields() stay valid and see the initial
// values. This gives up the block's share of the skin, while scene objects stay because the block
// does not own them.
void System::ResetFields() { Storage() = Fields{}; }

// A borrowed pointer: it stays valid only while the field or another shared pointer keeps the
// skin, so a caller should not store it across a change of skin.
kplIGui3dSkinPro* System::skin() { return Storage().m_skin.get(); }

// Follows the host handle on each call instead of caching the transform, so the result turns null
// once the host component is gone.
engine::Transform* System::transform() {
    engine::Component* host = Storage().m_behaviour.get();
    return host ? &host->transform() : nullptr;
}

// A layer number does not identify its user: initially the overlay and the message box share 27,
// and the perspective and safe-area layers share 25. Changing one field leaves its partner where
// it was.
int System::dropdownLayerID() { return Storage().m_dropdownLayerID; }
int System::mainLayerID() { return Storage().m_mainLayerID; }
int System::overlayLayerID() { return Storage().m_overlayLayerID; }
int System::mainGuiNoBlurLayerID() { return Storage().m_mainGuiNoBlurLayerID; }
int System::perspectiveLayerID() { return Storage().m_perspectiveLayerID; }
int System::messageBoxLayerID() { return Storage().m_messageBoxLayerID; }
int System::safeAreaLayerID() { return Storage().m_safeAreaLayerID; }
engine::Vector2 System::pixelTollerance() { return Storage().m_pixelTollerance; }
// These getters return raw pointers from references that read none after their owner is gone. Ask
// again at each use and test for null, since a stored pointer would not notice that the owner went
// away.
kplIGui3dOrthogonalCameraProController* System::mainCamera() { return Storage().m_mainCamera.get(); }
kplIGui3dPerspectiveCameraProController* System::perspectiveCamera() { return Storage().m_perspectiveCamera.get(); }
kplIGui3dCameraBlurProController* System::fxCamera() { return Storage().m_fxCamera.get(); }
kplSelectionManager* System::mainCameraSelectionManager() { return Storage().m_mainCameraSelectionManager.get(); }
kplIGui3dTavCursorProController* System::sharedCursor() { return Storage().m_sharedCursor.get(); }
kplIGui3dTavLogBarProController* System::logBar() { return Storage().m_logBar.get(); }

engine::SceneObject* System::CreateObject() { return Factory::CreateObject(transform(), mainLayerID()); }

// The temporary reference ends with this statement. The controller lives on because its component
// owns it, but the raw pointer cannot tell when that component goes; callers that keep the widget
// need the Ref form.
kplIGui3dImageProController* System::CreateImage() { return CreateImageRef().get(); }

namespace {

// The widget of `creator` under the host on the main layer, as the interface I; none
// with a log line while no widget fills the creator's slot.
template <class I>
kplControllerRef<I> CreateTyped(const char* creator, const char* what) {
    // Asked before creating anything, so an empty slot leaves no half-made object in the scene and
    // the log can name the widget in plain words.
    if (!Factory::HasCreator(creator)) {
        kpl::Console::WriteLine(std::string("kpl.Stage.Gui.System: no ") + what +
                                " widget installed; going without it");
        return nullptr;
    }
    // The result carries both the controller and the component that owns it, and the reference
    // below needs the two together.
    const Factory::Widget w = Factory::CreateWidget(creator, System::transform(), System::mainLayerID());
    auto* controller = dynamic_cast<I*>(w.controller);
    // The component goes in only along with a controller, so the reference is either complete or
    // empty, never an owner without its interface.
    return kplControllerRef<I>(controller, controller ? w.component : nullptr);
}

} // namespace

// The pattern for the creators below: the first string is the lookup key and must match the
// factory's slot name exactly, the second appears only in the log. With this slot empty the line
// reads "kpl.Stage.Gui.System: no image widget installed; going without it".
kplControllerRef<kplIGui3dImageProController> System::CreateImageRef() {
    return CreateTyped<kplIGui3dImageProController>("CreateImage", "image");
}

kplControllerRef<kplIGui3dCameraSnapshotProController> System::CreateCameraSnapshotRef() {
    return CreateTyped<kplIGui3dCameraSnapshotProController>("CreateCameraSnapshot", "camera snapshot");
}

kplControllerRef<kplIGui3dVideoStreamProController> System::CreateVideoStreamRef() {
    return CreateTyped<kplIGui3dVideoStreamProController>("CreateVideoStream", "camera view");
}

kplControllerRef<kplIGui3dLoginProController> System::CreateLoginRef() {
    return CreateTyped<kplIGui3dLoginProController>("CreateLogin", "login list");
}

kplControllerRef<kplIGui3dButtonProController> System::CreateButtonRef() {
    return CreateTyped<kplIGui3dButtonProController>("CreateButton", "button");
}

kplControllerRef<kplIGui3dListProController> System::CreateListRef() {
    return CreateTyped<kplIGui3dListProController>("CreateList", "list");
}

kplControllerRef<kplIGui3dMessageBoxProController> System::CreateMessageBoxRef() {
    return CreateTyped<kplIGui3dMessageBoxProController>("CreateMessageBox", "message box");
}

// The row and the drop-down field below are separate slots, each checked on its own, so one may be
// available while the other gives an empty reference.
kplControllerRef<kplIGui3dDropDownItemProController> System::CreateDropDownItemRef() {
    return CreateTyped<kplIGui3dDropDownItemProController>("CreateDropDownItem", "drop-down row");
}

kplControllerRef<kplIGui3dDropDownProController> System::CreateDropDownRef() {
    return CreateTyped<kplIGui3dDropDownProController>("CreateDropDown", "drop-down");
}

kplControllerRef<kplIGui3dTabProController> System::CreateTabRef() {
    return CreateTyped<kplIGui3dTabProController>("CreateTab", "tab carousel");
}

kplControllerRef<kplIGui3dEventProController> System::CreateEventRef() {
    return CreateTyped<kplIGui3dEventProController>("CreateEvent", "event editor");
}

kplControllerRef<kplIGui3dDaysProController> System::CreateDaysRef() {
    return CreateTyped<kplIGui3dDaysProController>("CreateDays", "week-days selector");
}

kplControllerRef<kplIGui3dYearCalendarProController> System::CreateYearCalendarRef() {
    return CreateTyped<kplIGui3dYearCalendarProController>("CreateYearCalendar", "year calendar");
}

kplControllerRef<kplIGui3dEventSummaryProController> System::CreateEventSummaryRef() {
    return CreateTyped<kplIGui3dEventSummaryProController>("CreateEventSummary", "event summary line");
}

kplControllerRef<kplIGui3dTimerProController> System::CreateTimerRef() {
    return CreateTyped<kplIGui3dTimerProController>("CreateTimer", "weekly timer panel");
}

kplControllerRef<kplIGui3dYearTimerCalendarProController> System::CreateYearTimerCalendarRef() {
    return CreateTyped<kplIGui3dYearTimerCalendarProController>("CreateYearTimerCalendar", "year timer calendar");
}

kplControllerRef<kplIGui3dImage360ProController> System::CreateImage360Ref() {
    return CreateTyped<kplIGui3dImage360ProController>("CreateImage360", "360-degree image");
}

kplControllerRef<kplIGui3dLineBorderProController> System::CreateLineBorderRef() {
    return CreateTyped<kplIGui3dLineBorderProController>("CreateLineBorder", "line border");
}

kplControllerRef<kplIGui3dCanvasProController> System::CreateCanvasRef() {
    return CreateTyped<kplIGui3dCanvasProController>("CreateCanvas", "canvas");
}

kplControllerRef<kplIGui3dBarGraphProController> System::CreateBarGraphRef() {
    return CreateTyped<kplIGui3dBarGraphProController>("CreateBarGraph", "bar graph");
}

kplControllerRef<kplIGui3dChartProController> System::CreateChartRef() {
    return CreateTyped<kplIGui3dChartProController>("CreateChart", "chart");
}

// Returns the same interface as the plain chart, and only the slot differs. The returned type
// therefore does not tell a caller which of the two it holds.
kplControllerRef<kplIGui3dChartProController> System::CreateStencilChartRef() {
    return CreateTyped<kplIGui3dChartProController>("CreateStencilChart", "stencil chart");
}

kplControllerRef<kplIGui3dLoaderProController> System::CreateLoaderRef() {
    return CreateTyped<kplIGui3dLoaderProController>("CreateLoader", "loader");
}

kplControllerRef<kplIGui3dSliderProController> System::CreateSliderRef() {
    return CreateTyped<kplIGui3dSliderProController>("CreateSlider", "slider");
}

kplControllerRef<kplIGui3dButtonMatrixProController> System::CreateButtonMatrixRef() {
    return CreateTyped<kplIGui3dButtonMatrixProController>("CreateButtonMatrix", "button matrix");
}

// The slot name is spelled differently from the interface. It is a lookup key, so changing the
// spelling here alone would make the lookup miss and return an empty reference.
kplControllerRef<kplIGui3dNumericPadProController> System::CreateNumbericPadRef() {
    return CreateTyped<kplIGui3dNumericPadProController>("CreateNumbericPad", "numeric pad");
}

kplControllerRef<kplIGui3dColorProController> System::CreateColorRef() {
    return CreateTyped<kplIGui3dColorProController>("CreateColor", "colour picker");
}

kplControllerRef<kplIGui3dTextProController> System::CreateTextRef() {
    return CreateTyped<kplIGui3dTextProController>("CreateText", "text field");
}

kplControllerRef<kplIGui3dScrollBarProController> System::CreateScrollBarRef() {
    return CreateTyped<kplIGui3dScrollBarProController>("CreateScrollBar", "scroll bar");
}

kplControllerRef<kplIGui3dTitleBarProController> System::CreateTitleBarRef() {
    return CreateTyped<kplIGui3dTitleBarProController>("CreateTitleBar", "title bar");
}

kplControllerRef<kplIGui3dWindowProController> System::CreateWindowRef() {
    return CreateTyped<kplIGui3dWindowProController>("CreateWindow", "window");
}

kplControllerRef<kplIGui3dResizeProController> System::CreateResizeRef() {
    return CreateTyped<kplIGui3dResizeProController>("CreateResize", "resize handle");
}

std::string ToString(System::ELayout layout) {
    // There is no default case, so compilers that check enum switches can warn when a new layout
    // is added without a name here.
    switch (layout) {
    case System::ELayout::View2D: return "View2D";
    case System::ELayout::View3D: return "View3D";
    case System::ELayout::View3DOver2D: return "View3DOver2D";
    }
    // Reached by values outside the named ones, which a cast can produce: a layout cast from 7
    // gives "7".
    return std::to_string(static_cast<int>(layout));
}

std::string ToString(System::EFx fx) {
    // Compares the whole value rather than testing a bit: 1 gives "Blur", while a combined mask of
    // 3 gives "3" and an empty mask gives "0".
    if (fx == System::EFx::Blur) return "Blur";
    return std::to_string(static_cast<int>(fx));
}

} // namespace kpl::Stage::Gui
