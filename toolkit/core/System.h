#pragma once
// kpl::Stage::Gui::System: the state the GUI system publishes to every widget (its
// host, the skin, the layer numbers, the GUI cameras, the main selection manager,
// the pixel tolerance, the shared overlay widgets and the effect cameras).
//
// process-wide: the fields, creator hooks and text-field lookup, because the app runs one GUI system.
//
// The start-up fills the fields; widgets read them only through the read-only
// properties. Before the start-up every property gives the initial value of its
// field. Everything the fields refer to is owned elsewhere (scene objects under the
// host, controllers by their components), so they are held through references that
// read none once their owner is gone.
#include "core/EPriorityLevel.h"
#include "engine/Bounds.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/render/Camera.h"
#include "platform/Delegate.h"
#include "toolkit/core/Factory.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class AudioListener;
class RenderTexture;
class SceneObject;
class Transform;
} // namespace engine

class kplIGui3dDropDownProController;
class kplIGui3dTabProController;
class kplIGui3dEventProController;
class kplIGui3dDaysProController;
class kplIGui3dYearCalendarProController;
class kplIGui3dEventSummaryProController;
class kplIGui3dTimerProController;
class kplIGui3dYearTimerCalendarProController;
class kplIGui3dTextProController;

// A callback without arguments (the overlay camera's click beside the overlay).
using OverlayLayerEvent = kpl::Delegate<void()>;

class kplHIDManager;
class kplIKeyboardManagerController;
class kplSelectionManager;
class kplIGui3dButtonProController;
class kplIGui3dPerspectiveCameraProController;
class kplIGui3dMessageBoxProController;
class kplIGui3dListProController;
class kplIGui3dTavCursorProController;
class kplIGui3dTavLogBarProController;
class kplIGui3dCameraBlurProController;
class kplIGui3dImageProController;
class kplIGui3dImage360ProController;
class kplIGui3dLineBorderProController;
class kplIGui3dCanvasProController;
class kplIGui3dBarGraphProController;
class kplIGui3dChartProController;
class kplIGui3dLoginProController;
class kplIGui3dLoaderProController;
class kplIGui3dCameraSnapshotProController;
class kplIGui3dVideoStreamProController;
class kplIGui3dDropDownItemProController;
class kplIGui3dSliderProController;
class kplIGui3dButtonMatrixProController;
class kplIGui3dNumericPadProController;
class kplIGui3dColorProController;
class kplIGui3dScrollBarProController;
class kplIGui3dTitleBarProController;
class kplIGui3dWindowProController;
class kplIGui3dResizeProController;

namespace kpl::Stage {
class kplSystem;
}

namespace kpl::Stage::Gui {

class System {
public:
    enum class ELayout { View2D = 0, View3D = 1, View3DOver2D = 2 };
    // Bits of the effect mask.
    enum class EFx { Blur = 1 };

    // The static fields, in declaration order, with their initial values.
    struct Fields {
        engine::Handle<engine::Component> m_behaviour;
        engine::Handle<kpl::Stage::kplSystem> m_system;
        engine::Handle<kplHIDManager> m_hidManager;
        kplControllerRef<kplIKeyboardManagerController> m_keboardManager;
        std::shared_ptr<kplIGui3dSkinPro> m_skin;
        kplControllerRef<kplIGui3dOrthogonalCameraProController> m_mainCamera;
        engine::Handle<engine::Component> m_mainCameraAudioListener;
        engine::Handle<kplSelectionManager> m_mainCameraSelectionManager;
        engine::Vector2 m_pixelTollerance{25, 25};
        ELayout m_eLayout = ELayout::View2D;
        float m_selectionAreaDepth = -9.5f;
        kplControllerRef<kplIGui3dButtonProController> m_selectionEventRegion;
        kplControllerRef<kplIGui3dPerspectiveCameraProController> m_perspectiveCamera;
        int m_perspectiveLayerID = 25;
        engine::Handle<engine::Camera> m_safeAreaCamera;
        int m_safeAreaLayerID = 25;
        kplControllerRef<kplIGui3dMessageBoxProController> m_messageBox;
        float m_messageBoxDepth = -90;
        engine::Handle<engine::Camera> m_messageBoxCamera;
        int m_messageBoxLayerID = 27;
        engine::Handle<engine::Camera> m_overlayCamera;
        int m_overlayLayerID = 27;
        engine::Handle<engine::Camera> m_popupCamera;
        int m_popupLayerID = 28;
        kplControllerRef<kplIGui3dButtonProController> m_dropdownEventRegion;
        kplControllerRef<kplIGui3dListProController> m_dropdownList;
        engine::Handle<engine::Camera> m_dropdownCamera;
        int m_dropdownLayerID = 29;
        float m_dropdownDepth = -10;
        std::function<void()> m_onCloseDropDownCallBack;
        int m_mainLayerID = 30;
        int m_mainGuiNoBlurLayerID = 31;
        kplControllerRef<kplIGui3dTavCursorProController> m_sharedCursor;
        kplControllerRef<kplIGui3dTavLogBarProController> m_logBar;
        int m_fxMask = 0;
        engine::Handle<engine::SceneObject> m_fxParent;
        kplControllerRef<kplIGui3dCameraBlurProController> m_fxCamera;
    };

    System() = delete;

    // ---- start-up
    // Builds the GUI system on the host component `istance`: the screen watcher, the
    // HID manager and the keyboard manager on the host's object, the skin of `eSkin`,
    // the GUI cameras with their layers and depths, the main selection manager on the
    // main camera, the shared hidden widgets of the overlays and, with the Blur bit of
    // `fx`, the blur camera; then starts the classic GUI system. Starts with Term. A
    // failing step is logged and ends the start-up there; a skin that does not load
    // (a missing built-in resource, reported by the skin) ends it after the skin. The
    // shared widgets come from the factory's creator slots and the hooks below; a
    // missing one is logged and left out.
    static void Init(engine::Component* istance, int frameRate, bool forceDesktopInput, kplEGui3dSkinPro eSkin, int fx);
    // Ends the skin and forgets the HID manager and the screen watcher; destroys no
    // scene object.
    static void Term();
    // View2D: the 2D interface alone; View3D: the perspective camera behind it, without
    // the main camera's background; View3DOver2D: the perspective camera over the main
    // camera's background.
    static void SetLayout(ELayout eLayout);

    // Creators of the shared caret and the log bar, which belong to the app's widget
    // factory; installed by it at start-up (an empty function removes one). They make
    // the widget under `parent`.
    using SharedWidgetCreator = std::function<Factory::Widget(engine::Transform* parent)>;
    static void InstallCursorCreator(SharedWidgetCreator creator);
    static void InstallLogBarCreator(SharedWidgetCreator creator);

    // The fields, for the start-up, the overlays and tests; widgets use the
    // properties below.
    static Fields& fields();
    // Puts every field back to its initial value (tests).
    static void ResetFields();

    // ---- read-only properties
    static kplIGui3dSkinPro* skin();
    // The host component's transform (none before the start-up).
    static engine::Transform* transform();
    static int dropdownLayerID();
    static int mainLayerID();
    static int overlayLayerID();
    static int mainGuiNoBlurLayerID();
    static int perspectiveLayerID();
    static int messageBoxLayerID();
    static int safeAreaLayerID();
    static engine::Vector2 pixelTollerance();
    static kplIGui3dOrthogonalCameraProController* mainCamera();
    static kplIGui3dPerspectiveCameraProController* perspectiveCamera();
    static kplIGui3dCameraBlurProController* fxCamera();
    static kplSelectionManager* mainCameraSelectionManager();
    static kplIGui3dTavCursorProController* sharedCursor();
    static kplIGui3dTavLogBarProController* logBar();

    // ---- creators: under the host's transform, on the main layer
    // An empty object with a 1 x 1 x 0 box collider.
    static engine::SceneObject* CreateObject();
    // The image widget; none (with a log line) while no image widget is installed
    // in the factory. The Ref form keeps the component that owns the controller.
    static kplIGui3dImageProController* CreateImage();
    static kplControllerRef<kplIGui3dImageProController> CreateImageRef();
    // The widgets of the shared overlays, the same way (none with a log line while the
    // widget is not installed).
    static kplIGui3dButtonProController* CreateButton() { return CreateButtonRef().get(); }
    static kplControllerRef<kplIGui3dButtonProController> CreateButtonRef();
    static kplIGui3dListProController* CreateList() { return CreateListRef().get(); }
    static kplControllerRef<kplIGui3dListProController> CreateListRef();
    static kplIGui3dMessageBoxProController* CreateMessageBox() { return CreateMessageBoxRef().get(); }
    static kplControllerRef<kplIGui3dMessageBoxProController> CreateMessageBoxRef();
    static kplIGui3dDropDownItemProController* CreateDropDownItem() { return CreateDropDownItemRef().get(); }
    static kplControllerRef<kplIGui3dDropDownItemProController> CreateDropDownItemRef();
    static kplIGui3dDropDownProController* CreateDropDown() { return CreateDropDownRef().get(); }
    static kplControllerRef<kplIGui3dDropDownProController> CreateDropDownRef();
    static kplIGui3dTabProController* CreateTab() { return CreateTabRef().get(); }
    static kplControllerRef<kplIGui3dTabProController> CreateTabRef();
    // The time controls, the same way: the event editor of a week-timer panel, the
    // week-days selector and the year calendar (built when it is handed out).
    static kplIGui3dEventProController* CreateEvent() { return CreateEventRef().get(); }
    static kplControllerRef<kplIGui3dEventProController> CreateEventRef();
    static kplIGui3dDaysProController* CreateDays() { return CreateDaysRef().get(); }
    static kplControllerRef<kplIGui3dDaysProController> CreateDaysRef();
    static kplIGui3dYearCalendarProController* CreateYearCalendar() { return CreateYearCalendarRef().get(); }
    static kplControllerRef<kplIGui3dYearCalendarProController> CreateYearCalendarRef();
    // The event summary line, the weekly timer panel and the year timer calendar.
    static kplIGui3dEventSummaryProController* CreateEventSummary() { return CreateEventSummaryRef().get(); }
    static kplControllerRef<kplIGui3dEventSummaryProController> CreateEventSummaryRef();
    static kplIGui3dTimerProController* CreateTimer() { return CreateTimerRef().get(); }
    static kplControllerRef<kplIGui3dTimerProController> CreateTimerRef();
    static kplIGui3dYearTimerCalendarProController* CreateYearTimerCalendar() {
        return CreateYearTimerCalendarRef().get();
    }
    static kplControllerRef<kplIGui3dYearTimerCalendarProController> CreateYearTimerCalendarRef();
    // The panels' display widgets, the same way. The 360-degree image gets no collider
    // and is put on the main layer as a whole object.
    static kplIGui3dImage360ProController* CreateImage360() { return CreateImage360Ref().get(); }
    static kplControllerRef<kplIGui3dImage360ProController> CreateImage360Ref();
    static kplIGui3dLineBorderProController* CreateLineBorder() { return CreateLineBorderRef().get(); }
    static kplControllerRef<kplIGui3dLineBorderProController> CreateLineBorderRef();
    static kplIGui3dCanvasProController* CreateCanvas() { return CreateCanvasRef().get(); }
    static kplControllerRef<kplIGui3dCanvasProController> CreateCanvasRef();
    static kplIGui3dBarGraphProController* CreateBarGraph() { return CreateBarGraphRef().get(); }
    static kplControllerRef<kplIGui3dBarGraphProController> CreateBarGraphRef();
    // The pan-and-zoom chart, plain ("kpl.Stage.Chart") or clipped to its item through
    // a stencil mask ("kpl.Stage.StencilChart").
    static kplIGui3dChartProController* CreateChart() { return CreateChartRef().get(); }
    static kplControllerRef<kplIGui3dChartProController> CreateChartRef();
    static kplIGui3dChartProController* CreateStencilChart() { return CreateStencilChartRef().get(); }
    static kplControllerRef<kplIGui3dChartProController> CreateStencilChartRef();
    // The device camera's snapshot view ("kpl.Stage.CameraSnapshot").
    static kplIGui3dCameraSnapshotProController* CreateCameraSnapshot() { return CreateCameraSnapshotRef().get(); }
    static kplControllerRef<kplIGui3dCameraSnapshotProController> CreateCameraSnapshotRef();
    // The IP camera view ("kpl.Stage.VideoSteram").
    static kplIGui3dVideoStreamProController* CreateVideoStream() { return CreateVideoStreamRef().get(); }
    static kplControllerRef<kplIGui3dVideoStreamProController> CreateVideoStreamRef();
    // The saved-connection list of the newer set ("kpl.Stage.Login").
    static kplIGui3dLoginProController* CreateLogin() { return CreateLoginRef().get(); }
    static kplControllerRef<kplIGui3dLoginProController> CreateLoginRef();
    static kplIGui3dLoaderProController* CreateLoader() { return CreateLoaderRef().get(); }
    static kplControllerRef<kplIGui3dLoaderProController> CreateLoaderRef();
    // The panels' value controls, the same way.
    static kplIGui3dSliderProController* CreateSlider() { return CreateSliderRef().get(); }
    static kplControllerRef<kplIGui3dSliderProController> CreateSliderRef();
    static kplIGui3dButtonMatrixProController* CreateButtonMatrix() { return CreateButtonMatrixRef().get(); }
    static kplControllerRef<kplIGui3dButtonMatrixProController> CreateButtonMatrixRef();
    static kplIGui3dNumericPadProController* CreateNumbericPad() { return CreateNumbericPadRef().get(); }
    static kplControllerRef<kplIGui3dNumericPadProController> CreateNumbericPadRef();
    static kplIGui3dColorProController* CreateColor() { return CreateColorRef().get(); }
    static kplControllerRef<kplIGui3dColorProController> CreateColorRef();
    // The Pro text field, the same way.
    static kplIGui3dTextProController* CreateText() { return CreateTextRef().get(); }
    static kplControllerRef<kplIGui3dTextProController> CreateTextRef();
    // The scroll bar, the same way (the bordered list makes its own with it).
    static kplIGui3dScrollBarProController* CreateScrollBar() { return CreateScrollBarRef().get(); }
    static kplControllerRef<kplIGui3dScrollBarProController> CreateScrollBarRef();
    // The title bar, the window and the resize handle, the same way.
    static kplIGui3dTitleBarProController* CreateTitleBar() { return CreateTitleBarRef().get(); }
    static kplControllerRef<kplIGui3dTitleBarProController> CreateTitleBarRef();
    static kplIGui3dWindowProController* CreateWindow() { return CreateWindowRef().get(); }
    static kplControllerRef<kplIGui3dWindowProController> CreateWindowRef();
    static kplIGui3dResizeProController* CreateResize() { return CreateResizeRef().get(); }
    static kplControllerRef<kplIGui3dResizeProController> CreateResizeRef();

    // ---- shared overlays (after Init; an overlay whose widgets the start-up could not
    // make logs that and does nothing)

    // Keyboard of the Pro text fields. ShowKeyboard opens the keyboard manager for the
    // field (hiding the keys of a password field); with `closeOnClick` a full-screen
    // region in front of the field's layer waits for a tap: on another editable Pro
    // text field it moves the edit there, anywhere else it ends the edit with Done.
    // The keyboard's own Done or Cancel ends the edit and hides the region.
    static void ShowKeyboard(kplIGui3dTextProController* text, bool closeOnClick);
    // Ends the edit with Done and hides the region.
    static void HideKeyboard();
    // Hides the region and ends the edit with Cancel.
    static void HideKeyboardWithoutDone();
    // Finds the Pro text field a scene object carries; installed by the text field's
    // library (none: a tap beside the edited field always ends the edit).
    using TextFieldLookup = std::function<kplIGui3dTextProController*(engine::SceneObject& obj)>;
    static void SetTextFieldLookup(TextFieldLookup lookup);

    // Diagnostics: the region in front of the item's layer logs what a tap hits.
    static void ShowSelectionArea(kplIGui3dBaseController* item);
    static void HideSelectionArea();

    // The shared message box at the screen centre, its surrounding area coloured by
    // the level; a tap on that area closes it.
    static void ShowMessageBox(const std::string& strMessage, kpl::EPriorityLevel eLevel);
    // The message-box layer (27) and the pop-up layer (28): Show moves the item to the
    // layer and shows the layer's camera for taps; Hide hides the camera (the item
    // stays on its layer).
    static void ShowLayerMessageBox(kplIGui3dBaseController* item);
    static void HideLayerMessageBox();
    static void ShowLayerPopUp(kplIGui3dBaseController* item);
    static void HideLayerPopUp();
    // Shows or hides the overlay camera (layer 27). With `closeOnClick` a tap beside
    // the overlay hides the region, stops the overlay's taps and raises
    // `onClickedCallback`, where the caller hides its overlay.
    static void ShowOverlayCamera(bool bShow, bool closeOnClick, OverlayLayerEvent onClickedCallback = {});

    // The shared list of a drop-down field, below the field (or above it near the
    // bottom of the view); a tap on a row selects it, a tap beside the list closes it;
    // both raise `onCloseDropDownCallBack`. Ignored while a list is open. The list is
    // then moved inside the screen.
    static void ShowDropDown(kplIGui3dDropDownProController* dropdown, std::function<void()> onCloseDropDownCallBack);
    // Closes the list, raises the stored close action once more and forgets it.
    static void HideDropDown();

    // The blurred picture behind an item: false without the Blur effect. Always gives
    // the no-blur layer (31) for the item.
    static bool GetBluredTextureSetting(kplIGui3dBaseController* item, int& newLayer,
                                        std::shared_ptr<engine::RenderTexture>& texture, engine::Vector2& textureOffset,
                                        engine::Vector2& textureSize);

    // The one-letter week-day names of the locale, Sunday first: fixed forms for the
    // Chinese locales and he-IL, else the first character of each day name of the
    // locale's culture ("en-US" when the culture is unknown). Without an argument the
    // labels' locale (kplGui3dMeshText::locale) names it.
    static std::array<std::string, 7> GetShortDays();
    static std::array<std::string, 7> GetShortDays(std::string_view locale);

    // Where the shared drop-down list opens for a field whose item has the world scale
    // `scale`, size `size` and world position (top-left) `position`, with `countItems`
    // rows, its longest text `maxTextLength` wide and an icon `iconWidth` wide, in a
    // view `viewDeltaY` high: rows as high as the field, the list's top edge on the
    // field's bottom edge and its left edge at the field's, at most down to the bottom
    // of the view; a list that would start below y = -0.3 opens upwards instead, its
    // bottom edge on the field's top edge, at most up to the top of the view. Texts wider
    // than the field widen it (the longest text, the icon and 0.01).
    struct DropDownGeometry {
        bool opens = false; // false: no rows (or rows of no height)
        bool upwards = false;
        float rowHeight = 0;
        engine::Vector3 position; // the list's top-left corner, at the drop-down depth
        engine::Vector3 size;
        float fontSize = 0; // the rows' font in world units (0: the field's own, unchanged)
    };
    // The rows' text, in world units: the field measured its names (`maxTextLength`) and
    // their line (`lineHeight`: twice the farthest a glyph reaches from the middle they
    // stand on) at `measured`; the rows draw them at `wanted`, at least `smallest` (rows
    // grow to a line and a fifth); names wider than
    // `viewWidth` draw smaller, down to `smallest`, and only then are cut. With no
    // `measured`, `maxTextLength` is in the field's units and the rows keep its font.
    struct DropDownText {
        float measured = 0;
        float wanted = 0;
        float smallest = 0;
        float lineHeight = 0;
        float viewWidth = std::numeric_limits<float>::infinity();
    };
    static DropDownGeometry ComputeDropDownGeometry(const engine::Vector3& scale, const engine::Vector3& size,
                                                    const engine::Vector3& position, int countItems,
                                                    float maxTextLength, float iconWidth, float viewDeltaY);
    static DropDownGeometry ComputeDropDownGeometry(const engine::Vector3& scale, const engine::Vector3& size,
                                                    const engine::Vector3& position, int countItems,
                                                    float maxTextLength, float iconWidth, float viewDeltaY,
                                                    const DropDownText& text);
};

std::string ToString(System::ELayout layout);
std::string ToString(System::EFx fx);

} // namespace kpl::Stage::Gui
