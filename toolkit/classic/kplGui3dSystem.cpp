/*
 * Keeps the classic widgets' shared state in one static record and builds widgets by name from a
 * table of creators. Init sets the parent for new objects and InstallCreator supplies the function
 * that adds each component; both belong before BuildSharedResources, which uses them to make the
 * modal region, message box, text cursor and shared editors. A shared widget that cannot be built
 * is logged and left out, so its getter gives null and callers must test for it. Lists and extra
 * cameras can take a viewport layer of their own from a bit mask, and a component on their object
 * gives it back when that object is destroyed.
 */
#include "toolkit/classic/kplGui3dSystem.h"

#include "engine/render/Camera.h"
#include "toolkit/core/Factory.h"
#include "toolkit/core/System.h"

using kpl::Stage::Gui::System;

kplIGui3dSkinPro* kplGui3dSystem::skin() { return System::skin(); }

// This and the resource getters that follow ask the current skin on each call and give null while
// there is none, so a result should not be kept across a change of skin.
engine::Font* kplGui3dSystem::font() {
    auto* s = System::skin();
    return s ? s->font() : nullptr;
}

std::shared_ptr<engine::Material> kplGui3dSystem::fontMaterial() {
    auto* s = System::skin();
    return s ? s->fontMaterial() : nullptr;
}

std::shared_ptr<engine::Material> kplGui3dSystem::materialRgbaUV() {
    auto* s = System::skin();
    return s ? s->rgbaUvMaterial() : nullptr;
}

std::shared_ptr<engine::Texture2D> kplGui3dSystem::defaultCursorTexture() {
    auto* s = System::skin();
    return s ? s->listCursorTexture() : nullptr;
}

std::shared_ptr<engine::Texture2D> kplGui3dSystem::defaultCircleShadowTexture() {
    auto* s = System::skin();
    return s ? s->shadowCircleTexture() : nullptr;
}

std::shared_ptr<engine::Texture2D> kplGui3dSystem::colorMapTexture() {
    auto* s = System::skin();
    return s ? s->colorMapTexture() : nullptr;
}

engine::Vector2 kplGui3dSystem::pixelTollerance() { return System::pixelTollerance(); }

// Zero while the GUI system has no main camera. ShowMessageBox relies on that: it narrows the box
// only for a view width above 0.
engine::Vector3 kplGui3dSystem::viewDelta() {
    auto* c = System::mainCamera();
    return c ? c->worldViewDelta() : engine::Vector3{};
}

engine::Vector3 kplGui3dSystem::viewMin() {
    auto* c = System::mainCamera();
    return c ? c->worldViewMin() : engine::Vector3{};
}

engine::Vector3 kplGui3dSystem::viewMax() {
    auto* c = System::mainCamera();
    return c ? c->worldViewMax() : engine::Vector3{};
}

// 0 without a main GUI camera; SetUpViewportCamera gives this depth to the cameras it prepares.
float kplGui3dSystem::mainCameraDepth() {
    auto* c = System::mainCamera();
    engine::Camera* cam = c ? c->camera() : nullptr;
    return cam ? cam->depth() : 0.0f;
}

kplSelectionManager* kplGui3dSystem::mainSelectionManager() { return System::mainCameraSelectionManager(); }

// ---------------------------------------------------------------- classic state

#include "core/Console.h"
#include "core/kplException.h"
#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "toolkit/classic/kplIGui3dBackgroundController.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/classic/kplIGui3dTunerWeekController.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "toolkit/core/kplIGui3dEventProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListController.h"
#include "toolkit/core/kplIGui3dLoaderProController.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dTimerProController.h"
#include "toolkit/core/kplIGui3dYearCalendarProController.h"
#include "toolkit/core/kplIGui3dYearTimerCalendarProController.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/core/kplSystem.h"

#include <array>
#include <map>
#include <utility>

using engine::Color;
using engine::Vector3;

namespace {

// Built on the first call, so other static objects may use the state during their own construction
// whatever the order of initialisation.
kplGui3dSystem::Fields& Storage() {
    static kplGui3dSystem::Fields f;
    return f;
}

// std::less<> lets find take a string_view directly, without building a std::string for each
// lookup.
std::map<std::string, kplGui3dSystem::ComponentAdder, std::less<>>& Slots() {
    static std::map<std::string, kplGui3dSystem::ComponentAdder, std::less<>> s;
    return s;
}

// The highest layer in the pool. TakeViewportLayer counts down from it and ReturnViewportLayer
// ignores anything above it.
constexpr int kFirstViewportLayer = 29;

// Gives its viewport layer back to the pool when its object goes; a list's crop
// camera goes with the list, so no camera is left drawing a layer handed out again.
class kplViewportLayerLease final : public engine::Component {
public:
    // -1 means that no layer is held and nothing is to be given back.
    int layer = -1;
    // Stays empty for Create3dOrthographicCamera, where this component sits on the camera's own
    // object.
    engine::Handle<engine::SceneObject> cropCamera;

protected:
    // The crop camera goes before the layer is returned, because the next TakeViewportLayer may
    // hand out the same number. Setting the layer to -1 keeps a second call from freeing it under
    // a new holder.
    void OnDestroy() override {
        if (auto* crop = cropCamera.get()) crop->Destroy();
        cropCamera.reset();
        if (layer >= 0) kplGui3dSystem::ReturnViewportLayer(layer);
        layer = -1;
    }
};

engine::Camera* MainEngineCamera() {
    auto* c = System::mainCamera();
    return c ? c->camera() : nullptr;
}

// The camera whose culling mask loses the viewport layers: the GUI system's main
// camera; before the GUI system has one, the scene's main camera.
engine::Camera* ViewportMainCamera() {
    if (auto* cam = MainEngineCamera()) return cam;
    return engine::Camera::main();
}

// The settings of the classic viewport cameras (the list's crop camera too): at the
// parent's origin, orthographic size 1, depth only, black, the whole screen, the
// main GUI camera's depth, drawing `layer` alone, which the main camera stops drawing.
void SetUpViewportCamera(engine::Camera& cam, int layer) {
    cam.transform().set_position({0, 0, 0});
    cam.set_orthographic(true);
    cam.set_orthographicSize(1);
    cam.set_clearFlags(engine::CameraClearFlags::Depth);
    cam.set_backgroundColor(Color::black());
    cam.set_rect({0, 0, 1, 1});
    cam.set_depth(kplGui3dSystem::mainCameraDepth());
    cam.sceneObject()->set_layer(layer);
    // One bit for one layer: for layer 29 this is 1 << 29, and the same bit is cleared from the
    // main camera's mask below. Without that clearing the layer's content would be drawn by both
    // cameras.
    cam.set_cullingMask(1 << layer);
    engine::Camera* main = ViewportMainCamera();
    // The fallback to the scene's main camera can find the very camera being set up. Clearing the
    // bit there would leave it with nothing to draw.
    if (main && main != &cam) main->set_cullingMask(main->cullingMask() & ~(1 << layer));
}

// The classic text style on a creator's text mesh.
void ApplyTextStyle(kplIGui3dMeshText& text, kplGui3dSystem::ETextStyle style) {
    if (style == kplGui3dSystem::ETextStyle::Button) {
        text.set_anchor(engine::TextAnchor::MiddleCenter);
        text.set_editable(false);
        text.set_password(false);
    }
    text.set_fontSize(kplGui3dSystem::fontSize());
    text.set_fontResolution(kplGui3dSystem::fontResolution());
    text.set_color(kplGui3dSystem::fontColor());
    text.set_colorPlaceholder(kplGui3dSystem::fontColorPlaceholder());
    text.set_textPlaceholder("");
    text.set_text("");
    text.Update();
}

// Where the modal region's bounds sit in the screen's top-left corner, at depth z.
void FitModalRegion(kplIGui3dItem& region, float z) {
    auto* controller = System::mainCamera();
    engine::Camera* cam = controller ? controller->camera() : nullptr;
    if (!controller || !cam || !region.transform()) return;
    const Vector3 delta = controller->worldViewDelta();
    Vector3 p = kplAlignUtility::ObjectBoundsToScreen(kplAlignUtility::EMode::TopLeft, *cam,
                                                      region.transform()->position(), region.bounds());
    // The alignment is wanted for x and y only. The depth stays the caller's, since it decides
    // which items the region lies behind.
    p.z = z;
    region.transform()->set_position(p);
    region.set_size({delta.x, delta.y, 0});
}

// Refits the region to the new view but keeps its present z, which ShowModalRegionUnder chose for
// the item above it.
void OnScreenChangedModalRegion() {
    auto* region = kplGui3dSystem::modalRegion();
    if (!region || !region->item()) return;
    kplIGui3dItem& item = *region->item();
    FitModalRegion(item, item.transform() ? item.transform()->position().z : 0.0f);
}

} // namespace

namespace {
using TextStyle = kplGui3dSystem::ETextStyle;
// A name must stand here before InstallCreator accepts it or CreateOnLayer builds it, and the
// names written out in BuildSharedEditors and the list creators must match it exactly. Change the
// array size together with the rows: too many rows do not compile, too few leave empty rows at the
// end.
const std::array<kplGui3dSystem::CreatorKind, 41> kCreators{{
    {"Create3dBackground", "kplGui3dBackground", "kplGui3dBackground", true, TextStyle::None},
    {"Create3dMessageBox", "kplGui3dmessageBox", "kplGui3dMessageBox", false, TextStyle::None},
    {"Create3dTunerWeek", "kplGui3dTunerWeek", "kplGui3dTunerWeek", false, TextStyle::None},
    {"Create3dEventPro", "kplGui3dEventPro", "kplGui3dEventPro", false, TextStyle::None},
    {"Create3dTimerPro", "kplGui3dTimerPro", "kplGui3dTimerPro", false, TextStyle::None},
    {"Create3dYearCalendarPro", "kplGui3dYearCalendarPro", "kplGui3dYearCalendarPro", false, TextStyle::None},
    {"Create3dYearTimerCalendarPro", "kplGui3dYearTimerCalendarPro", "kplGui3dYearTimerCalendarPro", false,
     TextStyle::None},
    {"Create3dLoaderPro", "kplGui3dLoaderPro", "kplGui3dLoaderPro", false, TextStyle::None},
    {"Create3dTabList", "kplGui3dTabList", "kplGui3dTabList", true, TextStyle::None},
    {"Create3dList", "kplGui3dList", "kplGui3dList", true, TextStyle::None},
    {"Create3dText", "kplGui3dText", "kplGui3dText", true, TextStyle::Text},
    {"Create3dButton", "kplGui3dButton", "kplGui3dButton", true, TextStyle::Button},
    {"Create3dSlider", "kplGui3dSlider", "kplGui3dSlider", true, TextStyle::None},
    {"Create3dDimmer", "kplGui3dDimmer", "kplGui3dDimmer", false, TextStyle::None},
    {"Create3dVideoStream", "kplGui3dVideoStream", "kplGui3dVideoStream", false, TextStyle::None},
    {"Create3dTuner", "kplGui3dTuner", "kplGui3dTuner", false, TextStyle::None},
    {"Create3dButtonsBox", "kplGui3dButtonsBox", "kplGui3dButtonsBox", false, TextStyle::None},
    {"Create3dBarGraph", "kplGui3dBarGraph", "kplGui3dBarGraph", false, TextStyle::None},
    {"Create3dColor", "kplGui3dColor", "kplGui3dColor", false, TextStyle::None},
    {"Create3dLogin", "kplGui3dLogin", "kplGui3dLogin", false, TextStyle::None},
    {"Create3dLogin2", "kplGui3dLogin2", "kplGui3dLogin2", false, TextStyle::None},
    {"Create3dLogin2Item", "kplGui3dLogin2Item", "kplGui3dLogin2Item", false, TextStyle::None},
    {"Create3dLogin2ItemView", "kplGui3dLogin2ItemView", "kplGui3dLogin2ItemView", false, TextStyle::None},
    {"Create3dChart", "kplGui3dChartController", "kplGui3dChart", false, TextStyle::None},
    {"Create3dBar", "kplGui3dBar", "kplGui3dBar", false, TextStyle::None},
    {"Create3dWebCameraImage", "kplGui3dWebCameraImage", "kplGui3dWebCameraImage", false, TextStyle::None},
    {"Create3dClima", "kplGui3dClima", "kplGui3dClima", false, TextStyle::None},
    {"Create3dLineBorderPro", "kplGui3dLineBorderPro", "kplGui3dLineBorderPro", false, TextStyle::None},
    {"Create3dButtonPro", "kplGui3dButtonPro", "kplGui3dButtonPro", false, TextStyle::None},
    {"Create3dButtonMatrixPro", "kplGui3dButtonMatrixPro", "kplGui3dButtonMatrixPro", false, TextStyle::None},
    {"Create3dTitleBarPro", "kplGui3dTitleBarPro", "kplGui3dTitleBarPro", false, TextStyle::None},
    {"Create3dWindowPro", "kplGui3dWindowPro", "kplGui3dWindowPro", false, TextStyle::None},
    {"Create3dNumericPadPro", "kplGui3dNumericPad", "kplGui3dNumericPadPro", false, TextStyle::None},
    {"Create3dDaysPro", "kplGui3dDaysPro", "kplGui3dDaysPro", false, TextStyle::None},
    {"Create3dEventSummaryPro", "kplGui3dEventPro", "kplGui3dEventSummaryPro", false, TextStyle::None},
    {"Create3dTabPro", "kplGui3dTabPro", "kplGui3dTabPro", false, TextStyle::None},
    {"Create3dMessageBoxPro", "kplGui3dMessageBoxPro", "kplGui3dMessageBoxPro", false, TextStyle::None},
    {"Create3dTavItemPro", "kplGui3dTavItemPro", "kplGui3dTavItemPro", false, TextStyle::None},
    {"Create3dMenuPro", "kplGui3dMenuPro", "kplGui3dMenuPro", false, TextStyle::None},
    {"Create3dScrollBarPro", "kplGui3dScrollBarPro", "kplGui3dScrollBarPro", false, TextStyle::None},
    {"Create3dDeviceInputPro", "kplGui3dDeviceInputPro", "kplGui3dDeviceInputPro", false, TextStyle::None},
}};
} // namespace

kplGui3dSystem::Fields& kplGui3dSystem::fields() { return Storage(); }
// Puts all fields back to their defaults, including the parent and the record of taken viewport
// layers. Installed creators live in Slots and stay until ClearCreators.
void kplGui3dSystem::ResetFields() {
    Storage().m_screenHandler.Reset();
    Storage() = Fields{};
}

// A null component clears the parent, and widgets are then created with a null parent.
void kplGui3dSystem::Init(engine::Component* monoBehaviour) {
    Storage().m_parent = monoBehaviour ? monoBehaviour->sceneObject() : nullptr;
}
engine::SceneObject* kplGui3dSystem::parent() { return Storage().m_parent.get(); }
int kplGui3dSystem::layerID() { return Storage().m_layerID; }
int kplGui3dSystem::layerNoBlurID() { return Storage().m_layerNoBlurID; }

// Any skin other than the two handled values leaves everything as it is. For those two, colours
// set earlier through the setters are overwritten, so own colours have to be set after this call
// and after BuildSharedResources, which makes it.
void kplGui3dSystem::SetSkin(kplEGui3dSkinPro eSkin) {
    const auto e = static_cast<std::int32_t>(eSkin);
    if (e != 1 && e != 2) return; // Sorel, Tav
    auto& f = Storage();
    f.m_messageBoxAlign = kplAlignUtility::EMode::BottomCenter;
    f.m_backgroundColor = {1, 1, 1, 0.8f};
    f.m_backgroundColorWidget = {1, 1, 1, 0.8f};
    // For the value 2 the font colour keeps whatever it had before.
    if (e == 1) f.m_fontColor = {0, 0, 0, 1};
    f.m_selectionFontColor = {1, 1, 1, 1};
    f.m_blurMaskColor = {1, 1, 1, 1};
    f.m_blurMaskColorWeight = 0;
}

// Makes a getter that returns a copy and a setter, both for the field m_<name>, so the name given
// must match the field exactly. The getter's copy does not follow later changes.
#define TAV_CLASSIC_RW(type, name)                             \
    type kplGui3dSystem::name() { return Storage().m_##name; } \
    void kplGui3dSystem::set_##name(const type& v) { Storage().m_##name = v; }
// The same pair for small types, with the setter taking its argument by value.
#define TAV_CLASSIC_RW_V(type, name)                           \
    type kplGui3dSystem::name() { return Storage().m_##name; } \
    void kplGui3dSystem::set_##name(type v) { Storage().m_##name = v; }
// Getter only: such a setting can be changed just through fields().
#define TAV_CLASSIC_R(type, name) \
    type kplGui3dSystem::name() { return Storage().m_##name; }

kplAlignUtility::EMode kplGui3dSystem::messageBoxAlign() { return Storage().m_messageBoxAlign; }
void kplGui3dSystem::set_messageBoxAlign(kplAlignUtility::EMode m) { Storage().m_messageBoxAlign = m; }
TAV_CLASSIC_RW(Color, colorEmpty)
TAV_CLASSIC_RW(Color, modalRegionColor)
TAV_CLASSIC_RW(Color, fontColor)
TAV_CLASSIC_RW(Color, selectionFontColor)
TAV_CLASSIC_RW(Color, cursorColor)
TAV_CLASSIC_RW(Color, backgroundColor)
TAV_CLASSIC_RW(Color, backgroundColorWidget)
TAV_CLASSIC_RW_V(float, cornerRadiusWidget)
TAV_CLASSIC_RW_V(int, cornerResolutionWidget)
TAV_CLASSIC_R(float, downThresholdTime)
TAV_CLASSIC_RW_V(float, fadeTime)
TAV_CLASSIC_R(Color, fontColorStatic)
TAV_CLASSIC_R(Color, fontColorPlaceholder)
TAV_CLASSIC_R(float, fontSize)
TAV_CLASSIC_R(float, fontResolution)
TAV_CLASSIC_R(char32_t, fontPasswordChar)
TAV_CLASSIC_RW(Color, blurMaskColor)
TAV_CLASSIC_RW_V(float, blurMaskColorWeight)
TAV_CLASSIC_R(Color, fieldColor)
TAV_CLASSIC_R(Color, innerBorderColor)
TAV_CLASSIC_R(Color, borderColor)
TAV_CLASSIC_R(float, borderSize)
TAV_CLASSIC_R(float, cornerRadius)
TAV_CLASSIC_R(int, cornerResolution)

#undef TAV_CLASSIC_RW
#undef TAV_CLASSIC_RW_V
#undef TAV_CLASSIC_R

// ---------------------------------------------------------------- creators

std::span<const kplGui3dSystem::CreatorKind> kplGui3dSystem::CreatorKinds() { return kCreators; }

// The comparison is exact, including case. The pointer leads into the constant table and stays
// valid for the life of the program; it is null for an unknown name.
const kplGui3dSystem::CreatorKind* kplGui3dSystem::FindCreatorKind(std::string_view creator) {
    for (const auto& k : kCreators)
        if (creator == k.creator) return &k;
    return nullptr;
}

// An empty adder uninstalls the creator, and a second adder for the same name replaces the first.
// False is given only for a name missing from the table, in which case nothing changes; removing a
// creator that was not installed still gives true.
bool kplGui3dSystem::InstallCreator(std::string_view creator, ComponentAdder adder) {
    if (!FindCreatorKind(creator)) return false;
    if (adder)
        Slots()[std::string(creator)] = std::move(adder);
    else if (auto it = Slots().find(creator); it != Slots().end())
        Slots().erase(it);
    return true;
}

bool kplGui3dSystem::HasCreator(std::string_view creator) { return Slots().find(creator) != Slots().end(); }
void kplGui3dSystem::ClearCreators() { Slots().clear(); }

namespace {

// The common steps of every creator, with the item put on `layer`.
kplGui3dSystem::Widget CreateOnLayer(std::string_view creator, int layer) {
    // Two failures are told apart: a name that is not in the table gives InvalidArgument, while a
    // known name with no adder installed gives InvalidPointer. Both are thrown before an object
    // exists, so there is nothing to clean up.
    const auto* kind = kplGui3dSystem::FindCreatorKind(creator);
    if (!kind)
        throw kpl::kplException(kpl::EError::InvalidArgument, "kplGui3dSystem: no creator " + std::string(creator));
    auto slot = Slots().find(creator);
    if (slot == Slots().end())
        throw kpl::kplException(kpl::EError::InvalidPointer,
                                std::string("kplGui3dSystem: no ") + kind->component + " widget installed");
    auto* obj = engine::SceneObject::Create(kind->objectName, kplGui3dSystem::parent());
    // Added before the adder runs, so the component being built can already find a collider on its
    // object.
    obj->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0});
    kplGui3dSystem::Widget w;
    try {
        w = slot->second(*obj);
    } catch (...) {
        // A failed adder must not leave a half-built object in the scene; the caller still gets
        // the original exception.
        obj->Destroy();
        throw;
    }
    // An adder may return a widget without a controller or an item. It is then handed back as it
    // is, without colour, text style or layer.
    if (w.controller && w.controller->item()) {
        kplIGui3dItem* item = w.controller->item();
        if (kind->backgroundColor && item->mesh()) item->mesh()->set_color(kplGui3dSystem::backgroundColor());
        if (kind->textStyle != kplGui3dSystem::ETextStyle::None) {
            if (auto* text = w.controller->text())
                ApplyTextStyle(*text, kind->textStyle);
            else
                kpl::Console::WriteLine(std::string("kplGui3dSystem: ") + kind->component + " has no text to style");
        }
        item->set_layer(layer);
    }
    return w;
}

} // namespace

kplGui3dSystem::Widget kplGui3dSystem::Create3d(std::string_view creator) { return CreateOnLayer(creator, layerID()); }

// The layer is taken first because the widget is created on it. With no free layer the widget is
// still made, on the common layer and without a camera of its own. Once taken, the layer has to go
// back on every path: on an exception, when no component came back, and otherwise through the
// component added below.
kplGui3dSystem::Widget kplGui3dSystem::Create3dTabList(bool bViewport) {
    const int layer = bViewport ? TakeViewportLayer().value_or(-1) : -1; // -1: no viewport layer
    Widget w;
    try {
        w = CreateOnLayer("Create3dTabList", layer >= 0 ? layer : layerID());
    } catch (...) {
        // Without this the layer would stay marked as taken although nothing uses it.
        if (layer >= 0) ReturnViewportLayer(layer);
        throw;
    }
    if (layer >= 0 && !w.component) ReturnViewportLayer(layer); // nothing holds it
    if (layer < 0 || !w.component) return w;
    // It sits on the widget's own object, so destroying the widget is enough to remove the camera
    // and free the layer.
    auto* lease = w.component->sceneObject()->AddComponent<kplViewportLayerLease>();
    lease->layer = layer;
    // the layer's own camera, which alone draws it (and through which taps reach it)
    auto* camObj = engine::SceneObject::Create("kplGui3dListCameraCrop", parent());
    auto* cam = camObj->AddComponent<engine::Camera>();
    SetUpViewportCamera(*cam, layer);
    lease->cropCamera = camObj;
    if (kplSelectionManager* m = System::mainCameraSelectionManager()) m->kplRegisterViewport(cam);
    return w;
}

// Takes and returns the layer as Create3dTabList does. The difference is at the end: the camera is
// handed to the list's controller here instead of being registered with the main selection
// manager.
kplGui3dSystem::Widget kplGui3dSystem::Create3dList(bool bViewport) {
    const int layer = bViewport ? TakeViewportLayer().value_or(-1) : -1; // -1: no viewport layer
    Widget w;
    try {
        w = CreateOnLayer("Create3dList", layer >= 0 ? layer : layerID());
    } catch (...) {
        if (layer >= 0) ReturnViewportLayer(layer);
        throw;
    }
    if (layer >= 0 && !w.component) ReturnViewportLayer(layer); // nothing holds it
    if (layer < 0 || !w.component) return w;
    auto* lease = w.component->sceneObject()->AddComponent<kplViewportLayerLease>();
    lease->layer = layer;
    // the crop camera draws the list's layer alone; made here rather than by the
    // factory, which names every camera "kpl.Stage.Camera"
    auto* camObj = engine::SceneObject::Create("kplGui3dListCameraCrop", parent());
    auto* cam = camObj->AddComponent<engine::Camera>();
    SetUpViewportCamera(*cam, layer);
    lease->cropCamera = camObj;
    // The installed component decides the controller's type. If it is not a list controller, the
    // camera still draws the layer but is attached to nothing.
    if (auto* list = dynamic_cast<kplIGui3dListController*>(w.controller)) list->AttachCropCamera(cam);
    return w;
}

// ---------------------------------------------------------------- viewports

std::optional<int> kplGui3dSystem::TakeViewportLayer() {
    auto& f = Storage();
    const int lowest = f.m_layerID - f.m_maxViewports;
    for (int layer = kFirstViewportLayer; layer >= lowest && layer >= 0; --layer) {
        // Bit n of m_viewportsTaken stands for layer n. The shift is defined because the layer
        // runs from 29 down to 0 at the lowest.
        const std::uint32_t bit = 1u << layer;
        if (f.m_viewportsTaken & bit) continue;
        f.m_viewportsTaken |= bit;
        return layer;
    }
    kpl::Console::WriteLine("kplGui3dSystem: ERROR no free viewport layer (all " + std::to_string(f.m_maxViewports) +
                            " in use)");
    return std::nullopt;
}

// Numbers outside the pool are ignored, which keeps the shift valid for -1. Returning a layer that
// is already free changes nothing, but returning one still in use lets it be handed out twice.
void kplGui3dSystem::ReturnViewportLayer(int layer) {
    auto& f = Storage();
    if (layer < f.m_layerID - f.m_maxViewports || layer > kFirstViewportLayer || layer < 0) return;
    f.m_viewportsTaken &= ~(1u << layer);
}

// Null when no viewport layer is free. The layer belongs to the camera's object and goes back when
// that object is destroyed, so the caller must not return it by hand.
engine::Camera* kplGui3dSystem::Create3dOrthographicCamera() {
    const std::optional<int> layer = TakeViewportLayer();
    if (!layer) return nullptr;
    engine::SceneObject* host = parent();
    auto* cam = kpl::Stage::Factory::CreateCamera(host ? &host->transform() : nullptr);
    // at the parent's origin (the factory's orthographic camera sits at z -100)
    SetUpViewportCamera(*cam, *layer);
    cam->sceneObject()->AddComponent<kplViewportLayerLease>()->layer = *layer;
    return cam;
}

// ---------------------------------------------------------------- conversions

engine::Bounds kplGui3dSystem::ItemToPixel(const kplIGui3dItem& oItem) {
    engine::Camera* cam = MainEngineCamera();
    engine::Bounds b;
    if (!cam || !oItem.transform()) return b;
    const Vector3 a = oItem.transform()->position();
    const Vector3 s = oItem.size();
    b.SetMinMax(cam->WorldToScreenPoint(a), cam->WorldToScreenPoint({a.x + s.x, a.y + s.y, a.z + s.z}));
    return b;
}

// The z of each corner is its depth from the camera, as WorldToScreenPoint delivers it. Bounds
// from ItemToPixel already carry that depth; bounds put together by hand need it filled in.
engine::Bounds kplGui3dSystem::PixelToItem(const engine::Bounds& pixelBounds) {
    engine::Camera* cam = MainEngineCamera();
    engine::Bounds b;
    if (!cam) return b;
    b.SetMinMax(cam->ScreenToWorldPoint(pixelBounds.min()), cam->ScreenToWorldPoint(pixelBounds.max()));
    return b;
}

// ---------------------------------------------------------------- modal region

kplIGui3dBaseController* kplGui3dSystem::modalRegion() { return Storage().m_modalRegion.get(); }

namespace {

// The shared message box: named, at the main GUI camera's depth + 1, laid out once,
// hidden. Without an installed message box (or one whose controller is not a message
// box controller) the system goes without it.
void BuildMessageBox() {
    auto& f = kplGui3dSystem::fields();
    kplGui3dSystem::Widget w;
    try {
        w = kplGui3dSystem::Create3dMessageBox();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("kplGui3dSystem: going without the message box: ") + e.what());
        return;
    }
    auto* box = dynamic_cast<kplIGui3dMessageBoxController*>(w.controller);
    engine::SceneObject* obj = w.component ? w.component->sceneObject() : nullptr;
    // The cast fails when the installed component has another kind of controller. The object is
    // then destroyed, since it would otherwise stay visible in the scene with nothing referring to
    // it.
    if (!box || !box->item() || !obj) {
        kpl::Console::WriteLine("kplGui3dSystem: going without the message box: its controller is not a "
                                "kplIGui3dMessageBoxController");
        if (obj) obj->Destroy();
        return;
    }
    f.m_messageBox = kplControllerRef<kplIGui3dMessageBoxController>(box, w.component);
    box->item()->set_name("_messageBox");
    const engine::Camera* cam = MainEngineCamera();
    const float z = cam ? cam->transform().position().z : 0.0f;
    // With the camera at z -10 the box lands at z -9, one unit in front of it.
    obj->transform().set_position({0, 0, z + 1});
    // Laid out while the object is still active, then hidden until ShowMessageBox activates it.
    box->Update();
    obj->set_active(false);
}

// One shared editor: made by its creator, named, its item hidden, kept as `T`.
template <class T>
kplControllerRef<T> BuildSharedEditor(const char* creator, const char* name) {
    kplGui3dSystem::Widget w;
    try {
        w = kplGui3dSystem::Create3d(creator);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("kplGui3dSystem: going without ") + name + ": " + e.what());
        return {};
    }
    // Only a controller of type T is kept, so the getters can return the editor's own interface
    // without a check at each use. A widget of another type is destroyed below.
    auto* typed = dynamic_cast<T*>(w.controller);
    kplIGui3dItem* item = typed ? typed->item() : nullptr;
    if (!item) {
        kpl::Console::WriteLine(std::string("kplGui3dSystem: going without ") + name +
                                ": the widget's controller is not the shared editor's");
        if (w.component) w.component->sceneObject()->Destroy();
        return {};
    }
    item->set_name(name);
    item->set_isActive(false);
    return kplControllerRef<T>(typed, w.component);
}

// The event editor has to be built before the timer editor is connected to it. If it could not be
// built, the timer editor is given null.
void BuildSharedEditors() {
    auto& f = kplGui3dSystem::fields();
    f.m_sharedTunerWeek = BuildSharedEditor<kplIGui3dTunerWeekController>("Create3dTunerWeek", "_sharedTunerWeek");
    f.m_sharedEventPro = BuildSharedEditor<kplIGui3dEventProController>("Create3dEventPro", "_sharedEventPro");
    f.m_sharedTimerPro = BuildSharedEditor<kplIGui3dTimerProController>("Create3dTimerPro", "_sharedTimerPro");
    // the timer editor opens its events in the shared event editor
    if (auto* timer = f.m_sharedTimerPro.get()) timer->SetEventController(f.m_sharedEventPro.get());
    f.m_sharedYearCalendarPro =
        BuildSharedEditor<kplIGui3dYearCalendarProController>("Create3dYearCalendarPro", "_sharedYearCalendarPro");
    f.m_sharedYearTimerCalendarPro = BuildSharedEditor<kplIGui3dYearTimerCalendarProController>(
        "Create3dYearTimerCalendarPro", "_sharedYearTimerCalendarPro");
    f.m_sharedLoaderPro = BuildSharedEditor<kplIGui3dLoaderProController>("Create3dLoaderPro", "_sharedLoaderPro");
}

} // namespace

// Each part deals with its own failure, so a missing creator costs only the widget it would have
// made. The order matters in two places: the skin's colours are set before the shared editors are
// built, and the blur camera is moved only if the main GUI camera already exists.
void kplGui3dSystem::BuildSharedResources() {
    auto& f = Storage();
    try {
        Widget w = Create3dBackground();
        if (w.controller && w.controller->item()) {
            // The region is an ordinary background widget. It stays hidden until
            // ShowModalRegionUnder activates it.
            f.m_modalRegion = kplControllerRef<kplIGui3dBaseController>(w.controller, w.component);
            kplIGui3dItem* item = w.controller->item();
            item->set_name("_modalRegion");
            if (item->mesh()) item->mesh()->set_color(f.m_modalRegionColor);
            if (item->gameObject()) item->gameObject()->set_active(false);
            if (auto* callbacks = item->selectionCallbacks()) {
                // replaces whatever was there
                callbacks->onClickedCallback().Clear();
                // The handler captures nothing and reads the state when the click comes, so it
                // follows whatever the latest ShowModalRegionUnder stored.
                callbacks->onClickedCallback() +=
                    [](const kplSelectionManager::SelectionDataPtr&) { onFocusModalRegion(); };
            }
        }
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("kplGui3dSystem: going without the modal region: ") + e.what());
    }
    BuildMessageBox();
    BuildTextCursor();
    // the scene's blur camera, when it has one
    if (auto* blur = engine::SceneObject::Find("blur_camera")) {
        // Moved to the main camera's position, so that both look at the scene from the same place.
        if (auto* cam = MainEngineCamera()) blur->transform().set_position(cam->transform().position());
        if (auto* component = blur->GetComponent<kplGui3dCameraBlur>())
            f.m_mainCameraBlur = component;
        else
            kpl::Console::WriteLine("kplGui3dSystem: \"blur_camera\" has no kplGui3dCameraBlur; going without blur");
    }
    // Connected only while there is no connection, so building again does not refit the region
    // twice for each screen change.
    if (!f.m_screenHandler)
        f.m_screenHandler =
            kpl::Stage::kplSystem::onScreenChangedCallback().Connect([] { OnScreenChangedModalRegion(); });
    if (auto* s = skin()) SetSkin(s->eSkin());
    BuildSharedEditors();
}

// Shows the region just behind an item so that it catches the clicks beside it. The callback
// replaces the one stored before, and an empty one clears it. The settings are stored even when
// there is no region to show.
void kplGui3dSystem::ShowModalRegionUnder(const kplIGui3dItem& oItem, bool bHideOnFocus, bool bTrasparent,
                                          kplModalRegionFocusCallback callback) {
    auto& f = Storage();
    // The blur camera is off while the region is shown; HideModalRegion switches it on again.
    if (auto* blur = f.m_mainCameraBlur.get()) blur->sceneObject()->set_active(false);
    f.m_modalRegionExitOnFocus = bHideOnFocus;
    auto* region = f.m_modalRegion.get();
    kplIGui3dItem* item = region ? region->item() : nullptr;
    if (item) {
        if (item->gameObject()) item->gameObject()->set_active(true);
        if (item->mesh()) item->mesh()->set_isTrasparent(bTrasparent);
        // under an item on the layer without blur, on that layer too: a later camera
        // draws that layer again, which would otherwise show through the region;
        // elsewhere on the classic layer, where the main camera draws and takes clicks
        item->set_layer(oItem.layer() == layerNoBlurID() ? layerNoBlurID() : layerID());
        // A larger z is farther from the camera, so an item at 0.5 gets the region at 0.501:
        // behind the item, but in front of things lying deeper.
        const float z = oItem.transform() ? oItem.transform()->position().z + 0.001f : 0.001f;
        FitModalRegion(*item, z);
    }
    f.m_modalRegionCallback = std::move(callback);
}

// Hides the region without raising the stored callback. That callback stays stored until a later
// ShowModalRegionUnder replaces it or onFocusModalRegion takes it.
void kplGui3dSystem::HideModalRegion() {
    auto& f = Storage();
    if (auto* blur = f.m_mainCameraBlur.get()) blur->sceneObject()->set_active(true);
    auto* region = f.m_modalRegion.get();
    if (region && region->item() && region->item()->gameObject()) region->item()->gameObject()->set_active(false);
}

// Hiding comes before the callback, so a callback that shows the region again for another item
// does not have it hidden straight afterwards. The callback is used once: a second click raises
// nothing unless a new one was stored.
void kplGui3dSystem::onFocusModalRegion() {
    auto& f = Storage();
    if (f.m_modalRegionExitOnFocus) HideModalRegion();
    // take the callback before raising it, so one stored from inside it survives
    kplModalRegionFocusCallback callback = std::move(f.m_modalRegionCallback);
    // A moved-from callback need not be empty, so it is cleared explicitly.
    f.m_modalRegionCallback = nullptr;
    if (callback) callback();
}

// ---------------------------------------------------------------- text cursor

kplIGui3dBackgroundController* kplGui3dSystem::textCursor() { return Storage().m_textCursor.get(); }

// Gives the existing cursor when there is one, so it may be called again at any time. A failed
// attempt stores nothing, and the next call tries afresh.
kplIGui3dBackgroundController* kplGui3dSystem::BuildTextCursor() {
    auto& f = Storage();
    if (auto* cursor = f.m_textCursor.get()) return cursor;
    Widget w;
    try {
        w = Create3dBackground();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("kplGui3dSystem: going without the text cursor: ") + e.what());
        return nullptr;
    }
    auto* cursor = dynamic_cast<kplIGui3dBackgroundController*>(w.controller);
    kplIGui3dItem* item = cursor ? cursor->item() : nullptr;
    if (!item || !item->gameObject()) {
        kpl::Console::WriteLine("kplGui3dSystem: going without the text cursor: the background's controller is not a "
                                "kplIGui3dBackgroundController");
        // A background of the wrong type would otherwise remain in the scene as a stray visible
        // widget.
        if (w.component) w.component->sceneObject()->Destroy();
        return nullptr;
    }
    // The cursor lies over text, so it must not take the taps, gestures or drags meant for what is
    // under it.
    item->set_isInteractive(false);
    item->set_isGesturable(false);
    item->set_isDraggable(false);
    item->set_name("text_cursor");
    item->gameObject()->set_active(false);
    f.m_textCursor = kplControllerRef<kplIGui3dBackgroundController>(cursor, w.component);
    return cursor;
}

// ---------------------------------------------------------------- message box

kplIGui3dMessageBoxController* kplGui3dSystem::messageBox() { return Storage().m_messageBox.get(); }

// The box is shared, so each call overwrites the text, captions, buttons and callback of the
// message before; messages do not queue. The steps are ordered: the size is set before the box is
// aligned, and the modal region comes last because it takes its depth from the placed box.
void kplGui3dSystem::ShowMessageBox(const std::string& strBody, bool bShowModalRegion, int buttonMask,
                                    const std::string& left, const std::string& center, const std::string& right,
                                    const kplMessageBoxOnButtonCallback& buttonCallback) {
    kplIGui3dMessageBoxController* box = messageBox();
    kplIGui3dItem* item = box ? box->item() : nullptr;
    if (!item || !item->gameObject()) {
        // no box to answer: the region is not shown either, so nothing is left blocked
        kpl::Console::WriteLine("kplGui3dSystem: no message box; message not shown");
        return;
    }
    item->gameObject()->set_active(true);
    box->set_enableButtonsMask(buttonMask);
    if (auto* text = box->text()) text->set_text(strBody);
    const std::pair<kplIGui3dButtonController*, const std::string*> captions[] = {
        {box->buttonLeft(), &left}, {box->buttonCenter(), &center}, {box->buttonRight(), &right}};
    // Buttons that are missing or have no text are skipped. The captions are only pointed to,
    // which is enough because they are used before the call returns.
    for (const auto& [button, caption] : captions)
        if (button && button->text()) button->text()->set_text(*caption);
    // 1.5 units wide, but never wider than the view: on a narrower (upright) screen the
    // box leaves a fortieth of the view free on each side
    float width = 1.5f;
    const float view = viewDelta().x;
    // A view 2 wide keeps the box at 1.5, while a view 1.2 wide gives 1.14 and leaves 0.03 on each
    // side. A view width of 0 means there is no camera, and the width stays 1.5.
    if (view > 0 && width > view * 0.95f) width = view * 0.95f;
    item->set_size({width, 0.3f, 0});
    item->AlignToScreen(messageBoxAlign());
    box->set_selectedButton(0);
    // Assigned rather than added, so the handlers of an earlier message are not raised by this
    // one.
    box->onButtonCallback() = buttonCallback;
    box->Update();
    // The region neither hides on a click nor calls back, so a click beside the box does not
    // dismiss the message; it stays until HideMessageBox is called.
    if (bShowModalRegion) ShowModalRegionUnder(*item, false, false, nullptr);
}

// The button handlers are cleared along with hiding, so they do not live on with whatever they
// captured. The region is hidden on request even when there is no message box, which also frees a
// region shown for another item.
void kplGui3dSystem::HideMessageBox(bool bHideModalRegion) {
    if (kplIGui3dMessageBoxController* box = messageBox()) {
        if (box->item() && box->item()->gameObject()) box->item()->gameObject()->set_active(false);
        box->onButtonCallback().Clear();
    }
    if (bHideModalRegion) HideModalRegion();
}

// This and the editor getters that follow give null when BuildSharedEditors had to go without the
// editor, or has not run yet. Each editor is a single shared instance, so two users at once would
// change the same one.
kplIGui3dTunerWeekController* kplGui3dSystem::sharedTunerWeek() { return Storage().m_sharedTunerWeek.get(); }
kplIGui3dEventProController* kplGui3dSystem::sharedEventPro() { return Storage().m_sharedEventPro.get(); }
kplIGui3dTimerProController* kplGui3dSystem::sharedTimerPro() { return Storage().m_sharedTimerPro.get(); }
kplIGui3dYearCalendarProController* kplGui3dSystem::sharedYearCalendarPro() {
    return Storage().m_sharedYearCalendarPro.get();
}
kplIGui3dYearTimerCalendarProController* kplGui3dSystem::sharedYearTimerCalendarPro() {
    return Storage().m_sharedYearTimerCalendarPro.get();
}
kplIGui3dLoaderProController* kplGui3dSystem::sharedLoaderPro() { return Storage().m_sharedLoaderPro.get(); }

// ---------------------------------------------------------------- blur camera

kplGui3dCameraBlur* kplGui3dSystem::mainCameraBlur() { return Storage().m_mainCameraBlur.get(); }

// Gives the blur camera already known, such as one found in the scene by BuildSharedResources, and
// creates one only when there is none. Calling it again therefore does not add cameras.
kplGui3dCameraBlur* kplGui3dSystem::CreateMainCameraBlur() {
    auto& f = Storage();
    if (auto* blur = f.m_mainCameraBlur.get()) return blur;
    auto* cam = kpl::Stage::Factory::CreateCamera(nullptr);
    cam->transform().set_position({0, 0, -10});
    cam->set_orthographic(true);
    cam->set_orthographicSize(1);
    cam->set_clearFlags(engine::CameraClearFlags::Depth);
    cam->set_backgroundColor(Color::black());
    cam->set_rect({0, 0, 1, 1});
    cam->set_depth(1);
    // the culling mask stays as the engine sets it
    auto* blur = cam->sceneObject()->AddComponent<kplGui3dCameraBlur>();
    f.m_mainCameraBlur = blur;
    return blur;
}

// Uses the mask colour and weight held at the time of the call; changing them later does not alter
// items already set up.
void kplGui3dSystem::SetBlurredBackground(const kplIGui3dItem& oItem) {
    SetBlurredBackground(oItem, blurMaskColor(), blurMaskColorWeight());
}

// The mask is set in any case, but colour and texture change only when a blur controller exists,
// so without blur the item keeps its normal background. Offset and size are worked out once from
// the item's present place, so call this again after the item has moved or changed size.
void kplGui3dSystem::SetBlurredBackground(const kplIGui3dItem& oItem, const Color& maskColor, float maskColorWeight) {
    kplIGui3dMesh* mesh = oItem.mesh();
    if (!mesh) return;
    mesh->set_maskColor(maskColor);
    mesh->set_maskColorWeight(maskColorWeight);
    kplGui3dCameraBlur* blur = mainCameraBlur();
    kplIGui3dCameraBlurController* controller = blur ? blur->kplController() : nullptr;
    if (!controller) return;
    engine::Vector2 offset, size;
    controller->ComputeTextureBounds(&oItem, offset, size);
    mesh->set_color(Color::white());
    mesh->set_textureRender(controller->texture());
    mesh->set_textureOffset(offset);
    mesh->set_textureSize(size);
}
