#pragma once
// kplGui3dSystem: the process-wide state of the older widget set. The values it
// shares with kpl::Stage::Gui::System (the skin, the main GUI camera, the main
// selection manager, the pixel tolerance) are not its own: each property below reads
// them from there at every call, so it follows every change at once.
//
// process-wide: the style, creator slots and layer pool, because the app runs one classic GUI system.
//
// The properties that read through the skin or the main camera need a started GUI
// system; before it they give none or zero.
//
// Its own state: the classic style (colours, corners, font size and resolution, fade
// times, blur tint) with its defaults, the classic layer 30 and no-blur layer 31, the
// pool of viewport layers (29 down to 10), the parent of every classic object, the
// shared message box and full-screen modal region, six shared hidden editors, the
// optional classic blur camera and the creators of the classic widgets. The widgets
// themselves belong to later libraries: each creator is a slot that the library
// owning the widget fills at start-up; an empty slot makes its creator throw
// kpl::kplException (EError::InvalidPointer). The shared resources go without a
// widget whose slot is empty and say so in the log.
#include "engine/Bounds.h"
#include "engine/Color.h"
#include "engine/Handle.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "platform/Delegate.h"
#include "toolkit/classic/kplGui3dCameraBlur.h"
#include "toolkit/classic/kplIGui3dMessageBoxController.h"
#include "toolkit/core/kplAlignUtility.h"
#include "toolkit/core/kplControllerRef.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class Camera;
class Component;
class Font;
class Material;
class SceneObject;
class Texture2D;
} // namespace engine

class kplIGui3dBackgroundController;
class kplIGui3dBaseController;
class kplIGui3dEventProController;
class kplIGui3dItem;
class kplIGui3dLoaderProController;
class kplIGui3dTimerProController;
class kplIGui3dTunerWeekController;
class kplIGui3dYearCalendarProController;
class kplIGui3dYearTimerCalendarProController;
class kplIGui3dSkinPro;
class kplIGui3dTextController;
class kplSelectionManager;
enum class kplEGui3dSkinPro : std::int32_t;

// Raised once when the modal region is clicked.
using kplModalRegionFocusCallback = std::function<void()>;

class kplGui3dSystem {
public:
    kplGui3dSystem() = delete;

    // ---- state of the classic set
    struct Fields {
        int m_layerNoBlurID = 31;
        int m_layerID = 30;
        engine::Handle<engine::SceneObject> m_parent;
        // the classic blur camera: the scene's "blur_camera" or the one CreateMainCameraBlur made
        engine::Handle<kplGui3dCameraBlur> m_mainCameraBlur;
        kplControllerRef<kplIGui3dBaseController> m_modalRegion;
        bool m_modalRegionExitOnFocus = false;
        kplModalRegionFocusCallback m_modalRegionCallback;
        kplControllerRef<kplIGui3dMessageBoxController> m_messageBox;
        // the one cursor of the classic text fields, and the field clicked for editing last
        kplControllerRef<kplIGui3dBackgroundController> m_textCursor;
        kplControllerRef<kplIGui3dTextController> m_currentCursorTextObject;
        kplAlignUtility::EMode m_messageBoxAlign = kplAlignUtility::EMode::Center;
        engine::Color m_colorEmpty{0, 0, 0, 0};
        engine::Color m_modalRegionColor{0, 0, 0, 0.8f};
        engine::Color m_fontColor{0, 0, 0, 1};
        engine::Color m_selectionFontColor{1, 1, 1, 1};
        engine::Color m_cursorColor{0, 0, 0, 1};
        engine::Color m_backgroundColor{1, 1, 1, 0.8f};
        engine::Color m_backgroundColorWidget{1, 1, 1, 0.8f};
        float m_cornerRadiusWidget = 0.02f;
        int m_cornerResolutionWidget = 6;
        float m_downThresholdTime = 0.5f;
        float m_fadeTime = 1;
        engine::Color m_fontColorStatic{150.0f / 255, 150.0f / 255, 150.0f / 255, 1};
        engine::Color m_fontColorPlaceholder{150.0f / 255, 150.0f / 255, 150.0f / 255, 1};
        float m_fontSize = 0.05f;
        float m_fontResolution = 0.5f;
        char32_t m_fontPasswordChar = U'\u25CF';
        engine::Color m_blurMaskColor{1, 1, 1, 1};
        float m_blurMaskColorWeight = 0.1f;
        engine::Color m_fieldColor{0, 0, 0, 0.8f};
        engine::Color m_innerBorderColor{0, 0, 1, 1};
        engine::Color m_borderColor{0, 0, 1, 0};
        engine::Color m_sliderColor{1, 1, 0, 0.8f};
        float m_borderSize = 0.01f;
        float m_cornerRadius = 0.01f;
        int m_cornerResolution = 0;
        kplControllerRef<kplIGui3dTunerWeekController> m_sharedTunerWeek;
        kplControllerRef<kplIGui3dEventProController> m_sharedEventPro;
        kplControllerRef<kplIGui3dTimerProController> m_sharedTimerPro;
        kplControllerRef<kplIGui3dYearCalendarProController> m_sharedYearCalendarPro;
        kplControllerRef<kplIGui3dYearTimerCalendarProController> m_sharedYearTimerCalendarPro;
        kplControllerRef<kplIGui3dLoaderProController> m_sharedLoaderPro;
        int m_maxViewports = 20;
        // viewport layers in use (bit = layer)
        std::uint32_t m_viewportsTaken = 0;
        kpl::ScopedConnection m_screenHandler;
    };
    static Fields& fields();
    // Puts every field back to its initial value (tests); the creators stay.
    static void ResetFields();

    // Remembers the scene object of `monoBehaviour` as the parent of every classic
    // object. Needed before any creator.
    static void Init(engine::Component* monoBehaviour);
    static engine::SceneObject* parent();
    static int layerID();
    static int layerNoBlurID();

    // Style for an edition: Sorel (1) and Tav (2) bottom-centre the message box, drop
    // the blur tint and set the background and selection text colours (Sorel the
    // text colour too); every other edition changes nothing.
    static void SetSkin(kplEGui3dSkinPro eSkin);

    static kplAlignUtility::EMode messageBoxAlign();
    static void set_messageBoxAlign(kplAlignUtility::EMode m);
    static engine::Color colorEmpty();
    static void set_colorEmpty(const engine::Color& c);
    static engine::Color modalRegionColor();
    static void set_modalRegionColor(const engine::Color& c);
    static engine::Color fontColor();
    static void set_fontColor(const engine::Color& c);
    static engine::Color selectionFontColor();
    static void set_selectionFontColor(const engine::Color& c);
    static engine::Color cursorColor();
    static void set_cursorColor(const engine::Color& c);
    static engine::Color backgroundColor();
    static void set_backgroundColor(const engine::Color& c);
    static engine::Color backgroundColorWidget();
    static void set_backgroundColorWidget(const engine::Color& c);
    static float cornerRadiusWidget();
    static void set_cornerRadiusWidget(float r);
    static int cornerResolutionWidget();
    static void set_cornerResolutionWidget(int r);
    static float downThresholdTime();
    static float fadeTime();
    static void set_fadeTime(float t);
    static engine::Color fontColorStatic();
    static engine::Color fontColorPlaceholder();
    static float fontSize();
    static float fontResolution();
    static char32_t fontPasswordChar();
    static engine::Color blurMaskColor();
    static void set_blurMaskColor(const engine::Color& c);
    static float blurMaskColorWeight();
    static void set_blurMaskColorWeight(float w);
    static engine::Color fieldColor();
    static engine::Color innerBorderColor();
    static engine::Color borderColor();
    static float borderSize();
    static float cornerRadius();
    static int cornerResolution();

    // ---- creators of the classic widgets
    // A widget as a creator returns it: the component and the controller it made.
    struct Widget {
        engine::Component* component = nullptr;
        kplIGui3dBaseController* controller = nullptr;
    };
    // Adds the widget's component to the prepared object (which carries its 1 x 1 x 0
    // box collider) and returns it with its controller.
    using ComponentAdder = std::function<Widget(engine::SceneObject& obj)>;
    // How a creator styles the controller's text mesh: not at all; the classic text
    // style (font size and resolution, colours, empty placeholder and text, then an
    // update); or the button's (anchored middle-centre, not editable, not masked, then
    // the text style).
    enum class ETextStyle { None, Text, Button };
    // One creator: its name, the name of its scene object, the component's class,
    // whether the creator gives the item the classic background colour and how it
    // styles the text.
    struct CreatorKind {
        const char* creator;
        const char* objectName;
        const char* component;
        bool backgroundColor;
        ETextStyle textStyle;
    };
    static std::span<const CreatorKind> CreatorKinds();
    static const CreatorKind* FindCreatorKind(std::string_view creator);
    // Fills (an empty adder empties) the slot of `creator`; false for an unknown name.
    static bool InstallCreator(std::string_view creator, ComponentAdder adder);
    static bool HasCreator(std::string_view creator);
    static void ClearCreators();
    // The creator `creator` ("Create3dBackground"): a new object under the parent with
    // the row's name and a 1 x 1 x 0 box collider, the component added through the
    // slot, the background colour and text style where the row says so, the item on
    // layer 30.
    // Throws for an unknown creator or an empty slot (the object is then destroyed).
    static Widget Create3d(std::string_view creator);
    static Widget Create3dBackground() { return Create3d("Create3dBackground"); }
    static Widget Create3dMessageBox() { return Create3d("Create3dMessageBox"); }
    static Widget Create3dText() { return Create3d("Create3dText"); }
    static Widget Create3dButton() { return Create3d("Create3dButton"); }
    static Widget Create3dSlider() { return Create3d("Create3dSlider"); }
    static Widget Create3dBar() { return Create3d("Create3dBar"); }
    static Widget Create3dButtonsBox() { return Create3d("Create3dButtonsBox"); }
    static Widget Create3dBarGraph() { return Create3d("Create3dBarGraph"); }
    static Widget Create3dDimmer() { return Create3d("Create3dDimmer"); }
    static Widget Create3dColor() { return Create3d("Create3dColor"); }
    static Widget Create3dClima() { return Create3d("Create3dClima"); }
    // The classic chart (kplGui3dChart): object "kplGui3dChartController".
    static Widget Create3dChart() { return Create3d("Create3dChart"); }
    static Widget Create3dTuner() { return Create3d("Create3dTuner"); }
    static Widget Create3dTunerWeek() { return Create3d("Create3dTunerWeek"); }
    static Widget Create3dWebCameraImage() { return Create3d("Create3dWebCameraImage"); }
    static Widget Create3dVideoStream() { return Create3d("Create3dVideoStream"); }
    // The lists on a viewport layer of their own when `bViewport` (the list with a crop
    // camera "kplGui3dListCameraCrop", attached to a list engine with AttachCropCamera);
    // the layer goes back to the pool, and the crop camera goes, when the list's object
    // is destroyed.
    static Widget Create3dTabList(bool bViewport);
    static Widget Create3dList(bool bViewport);
    // The panels' title bar, window, menu and device-input pad, the same way as Create3d.
    static Widget Create3dTitleBarPro() { return Create3d("Create3dTitleBarPro"); }
    static Widget Create3dWindowPro() { return Create3d("Create3dWindowPro"); }
    static Widget Create3dMenuPro() { return Create3d("Create3dMenuPro"); }
    static Widget Create3dDeviceInputPro() { return Create3d("Create3dDeviceInputPro"); }

    // ---- viewport layers and cameras
    // The highest free viewport layer (29 down to 10), or none (with an error line in
    // the log) when all are in use.
    static std::optional<int> TakeViewportLayer();
    // Gives a viewport layer back (other numbers are ignored).
    static void ReturnViewportLayer(int layer);
    // A camera under the parent that alone draws the next viewport layer, at the main
    // GUI camera's depth; the main GUI camera stops drawing that layer. The layer
    // returns to the pool when the camera's object is destroyed. None when no layer is
    // free.
    static engine::Camera* Create3dOrthographicCamera();

    // ---- the classic blur camera and blurred backgrounds
    // The classic blur camera; made on first use (a camera at the scene root at
    // (0, 0, -10), depth 1, with a kplGui3dCameraBlur) unless the scene's "blur_camera"
    // or an earlier call gave one.
    static kplGui3dCameraBlur* CreateMainCameraBlur();
    static kplGui3dCameraBlur* mainCameraBlur();
    // Gives the item's mesh the mask colour and weight (the classic blur tint unless
    // given) and, with a classic blur camera, the part of its picture behind the item,
    // untinted otherwise.
    static void SetBlurredBackground(const kplIGui3dItem& oItem);
    static void SetBlurredBackground(const kplIGui3dItem& oItem, const engine::Color& maskColor, float maskColorWeight);

    // ---- screen conversions with the main GUI camera
    static engine::Bounds ItemToPixel(const kplIGui3dItem& oItem);
    static engine::Bounds PixelToItem(const engine::Bounds& pixelBounds);

    // ---- the shared resources (made by BuildSharedResources)
    // Makes the modal region, the message box and the text fields' cursor, links the
    // scene's "blur_camera", adds the screen-change handler that refits the region,
    // applies the skin's edition and makes the six shared editors (hidden). A widget
    // whose creator slot is empty is left out with a line in the log.
    static void BuildSharedResources();
    // The classic text fields' one cursor: a background "text_cursor" under the parent
    // that takes no taps, drags or swipes, hidden. Made once (by the shared resources or
    // the first field); none, with a line in the log, while no background is installed.
    static kplIGui3dBackgroundController* BuildTextCursor();
    static kplIGui3dBackgroundController* textCursor();
    // Shows the shared message box with `strBody` and the three button captions
    // (`buttonMask`: bit 0 left, 1 centre, 2 right), 1.5 x 0.3 (narrowed to 0.95 of a
    // view narrower than that), aligned by messageBoxAlign; the
    // left button selected; `buttonCallback` raised on a click. With
    // `bShowModalRegion` the modal region swallows clicks outside the box. Without a
    // message box (none installed) nothing is shown and the log says so.
    static void ShowMessageBox(const std::string& strBody, bool bShowModalRegion, int buttonMask,
                               const std::string& left, const std::string& center, const std::string& right,
                               const kplMessageBoxOnButtonCallback& buttonCallback);
    static void HideMessageBox(bool bHideModalRegion);
    static kplIGui3dMessageBoxController* messageBox();
    static kplIGui3dTunerWeekController* sharedTunerWeek();
    static kplIGui3dEventProController* sharedEventPro();
    static kplIGui3dTimerProController* sharedTimerPro();
    static kplIGui3dYearCalendarProController* sharedYearCalendarPro();
    static kplIGui3dYearTimerCalendarProController* sharedYearTimerCalendarPro();
    static kplIGui3dLoaderProController* sharedLoaderPro();
    // Shows the region just behind `oItem` over the whole view (on the layer without blur
    // when `oItem` is there, else on the classic layer); a click on it hides it when
    // `bHideOnFocus` and raises `callback` once.
    static void ShowModalRegionUnder(const kplIGui3dItem& oItem, bool bHideOnFocus, bool bTrasparent,
                                     kplModalRegionFocusCallback callback);
    static void HideModalRegion();
    // The region's click handler.
    static void onFocusModalRegion();
    static kplIGui3dBaseController* modalRegion();

    static kplIGui3dSkinPro* skin();
    static engine::Font* font();
    static std::shared_ptr<engine::Material> fontMaterial();
    static std::shared_ptr<engine::Material> materialRgbaUV();
    static std::shared_ptr<engine::Texture2D> defaultCursorTexture();
    static std::shared_ptr<engine::Texture2D> defaultCircleShadowTexture();
    static std::shared_ptr<engine::Texture2D> colorMapTexture();
    static engine::Vector2 pixelTollerance();
    static engine::Vector3 viewDelta();
    static engine::Vector3 viewMin();
    static engine::Vector3 viewMax();
    static float mainCameraDepth();
    static kplSelectionManager* mainSelectionManager();
};
