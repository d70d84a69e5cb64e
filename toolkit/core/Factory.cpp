/*
 * Builds the toolkit's scene objects: cameras, bare collider objects, widgets, the menu and two
 * static components. A widget request goes from the creator's name to its row in the table, then
 * to the adder stored under that name, which puts the component on a freshly made object. The
 * adders and the two hooks for the static components sit in process-wide slots that start out
 * empty, so they must be installed before the first create call that needs them. Cameras use no
 * slot, but making one with a layer also changes the culling mask of the main camera.
 */
#include "toolkit/core/Factory.h"

#include "core/kplException.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/kplGui3dOrthogonalCameraPro.h"
#include "toolkit/core/kplGui3dPerspectiveCameraPro.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMenuProController.h"

#include <array>
#include <map>

namespace kpl::Stage {

namespace {

// The count is written out, so keep it in step with the rows: a row too many does not compile,
// while a row too few leaves a last entry of null names that FindWidgetKind would then compare
// against. CreateWidget also tests for the name "CreateImage360", so renaming that row means
// changing the test too.
constexpr std::array<Factory::WidgetKind, 32> kWidgetKinds{{
    {"CreateButton", "kpl.Stage.Button", "kplGui3dButtonPro"},
    {"CreateButtonMatrix", "kpl.Stage.ButtonMatrix", "kplGui3dButtonMatrixPro"},
    {"CreateLoader", "kpl.Stage.Loader", "kplGui3dLoaderPro"},
    {"CreateTitleBar", "kpl.Stage.TitleBar", "kplGui3dTitleBarPro"},
    {"CreateWindow", "kpl.Stage.Window", "kplGui3dWindowPro"},
    {"CreateYearCalendar", "kpl.Stage.YearCalendar", "kplGui3dYearCalendarPro"},
    {"CreateNumbericPad", "kpl.Stage.NumericPad", "kplGui3dNumericPadPro"},
    {"CreateDays", "kpl.Stage.Days", "kplGui3dDaysPro"},
    {"CreateLineBorder", "kpl.Stage.LineBorder", "kplGui3dLineBorderPro"},
    {"CreateEvent", "kpl.Stage.Event", "kplGui3dEventPro"},
    {"CreateEventSummary", "kpl.Stage.EventSummary", "kplGui3dEventSummaryPro"},
    {"CreateTab", "kpl.Stage.Tab", "kplGui3dTabPro"},
    {"CreateYearTimerCalendar", "kpl.Stage.YearTimerCalendar", "kplGui3dYearTimerCalendarPro"},
    {"CreateTimer", "kpl.Stage.Timer", "kplGui3dTimerPro"},
    {"CreateList", "kpl.Stage.List", "kplGui3dList"},
    {"CreateLogin", "kpl.Stage.Login", "kplGui3dLoginPro"},
    {"CreateScrollBar", "kpl.Stage.ScrollBar", "kplGui3dScrollBarPro"},
    {"CreateDropDown", "kpl.Stage.DropDown", "kplGui3dDropDownPro"},
    {"CreateDropDownItem", "kpl.Stage.DropDownItem", "kplGui3dDropDownItemPro"},
    {"CreateMessageBox", "kpl.Stage.MessageBox", "kplGui3dMessageBoxPro"},
    {"CreateResize", "kpl.Stage.Resize", "kplGui3dResizePro"},
    {"CreateImage", "kpl.Stage.Image", "kplGui3dImagePro"},
    {"CreateSlider", "kpl.Stage.Slider", "kplGui3dSliderPro"},
    {"CreateColor", "kpl.Stage.Color", "kplGui3dColorPro"},
    {"CreateText", "kpl.Stage.Text", "kplGui3dTextPro"},
    {"CreateCameraSnapshot", "kpl.Stage.CameraSnapshot", "kplGui3dCameraSnapshotPro"},
    {"CreateBarGraph", "kpl.Stage.BarGraph", "kplGui3dBarGraphPro"},
    {"CreateChart", "kpl.Stage.Chart", "kplGui3dChartPro"},
    {"CreateStencilChart", "kpl.Stage.StencilChart", "kplGui3dCharStencilPro"},
    {"CreateVideoStream", "kpl.Stage.VideoSteram", "kplGui3dVideoStreamPro"},
    {"CreateImage360", "kpl.Stage.Image360", "kplGui3dImage360Pro"},
    {"CreateCanvas", "kpl.Stage.Canvas", "kplGui3dCanvasPro"},
}};

// Built on first use, so a library may install its creator during static initialisation without
// depending on the order of construction. The transparent std::less<> lets a string_view be looked
// up without making a std::string first.
std::map<std::string, Factory::ComponentAdder, std::less<>>& Slots() {
    static std::map<std::string, Factory::ComponentAdder, std::less<>> slots;
    return slots;
}

// A null parent is allowed here: the object is then simply not attached to anything.
engine::SceneObject* NewObject(const char* name, engine::Transform* parent) {
    auto* obj = engine::SceneObject::Create(name);
    if (parent) obj->transform().SetParent(parent, false);
    return obj;
}

} // namespace

// ---- cameras

engine::Camera* Factory::CreateCamera(engine::Transform* parent) {
    return NewObject("kpl.Stage.Camera", parent)->AddComponent<engine::Camera>();
}

// Shared last step of both projections. A negative layerID stops after the clear, rectangle and
// depth settings: the camera's layer, its culling mask and the main camera all stay as they are.
void Factory::apply_camera_settings(engine::Camera& camera, int layerID, float depth) {
    camera.set_clearFlags(engine::CameraClearFlags::Depth);
    camera.set_backgroundColor({0, 0, 0, 1});
    camera.set_rect(engine::Rect(0, 0, 1, 1));
    camera.set_depth(depth);
    // Occlusion culling and HDR do not exist in our renderer; multisampling is the
    // device's choice.
    if (layerID < 0) return;
    camera.sceneObject()->set_layer(layerID);
    if (layerID > 31) {
        engine::Log::Warning("camera layer " + std::to_string(layerID) + " is not a layer; left unset");
        return;
    }
    // The shift is done unsigned because layer 31 needs the top bit, which a signed 1 could not
    // hold. Layer 5 gives the mask 32, so this camera draws that one layer and nothing else.
    const int mask = static_cast<int>(1u << layerID);
    camera.set_cullingMask(mask);
    // The layer is taken away from the main camera, or its objects would be drawn by both. With
    // layer 5 the main mask loses bit 5 and keeps the others; nothing here gives the bit back when
    // the new camera goes. The main camera may be missing, or may be this very camera, whose fresh
    // mask must not be cleared.
    engine::Camera* main = engine::Camera::main();
    if (main && main != &camera) main->set_cullingMask(main->cullingMask() & ~mask);
}

engine::Camera* Factory::CreateOrthographicCamera(engine::Transform* parent, int layerID, float depth) {
    engine::Camera* camera = CreateCamera(parent);
    camera->transform().set_localPosition({0, 0, -100});
    camera->set_orthographic(true);
    camera->set_orthographicSize(1);
    apply_camera_settings(*camera, layerID, depth);
    return camera;
}

engine::Camera* Factory::CreatePerspectiveCamera(engine::Transform* parent, int layerID, float depth) {
    engine::Camera* camera = CreateCamera(parent);
    camera->transform().set_localPosition({0, 0, -10});
    camera->set_orthographic(false);
    apply_camera_settings(*camera, layerID, depth);
    return camera;
}

kplGui3dOrthogonalCameraPro* Factory::CreateOrthographicCameraPro(engine::Transform* parent, int layerID, float depth) {
    engine::Camera* camera = CreateOrthographicCamera(parent, layerID, depth);
    // The toolkit component is added last, so it joins a camera whose position, projection, depth
    // and layer are already set.
    return camera->sceneObject()->AddComponent<kplGui3dOrthogonalCameraPro>();
}

kplGui3dPerspectiveCameraPro* Factory::CreatePerspectiveCameraPro(engine::Transform* parent, int layerID, float depth) {
    engine::Camera* camera = CreatePerspectiveCamera(parent, layerID, depth);
    return camera->sceneObject()->AddComponent<kplGui3dPerspectiveCameraPro>();
}

// ---- objects

engine::SceneObject* Factory::CreateObject(engine::Transform* parent, int /*layerID*/) {
    auto* obj = NewObject("kpl.Stage.Object", parent);
    obj->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0});
    return obj;
}

// ---- widgets

std::span<const Factory::WidgetKind> Factory::WidgetKinds() { return kWidgetKinds; }

// Walks the rows and compares the text, case included. The pointer returned leads into the
// constant table and so stays valid for the whole run.
const Factory::WidgetKind* Factory::FindWidgetKind(std::string_view creator) {
    for (const auto& k : kWidgetKinds)
        if (creator == k.creator) return &k;
    return nullptr;
}

// The name is checked against the table first, so no slot can exist for an unknown creator.
// Installing a second adder under the same name replaces the first, and emptying a slot that is
// already empty still returns true.
bool Factory::InstallCreator(std::string_view creator, ComponentAdder adder) {
    if (!FindWidgetKind(creator)) return false;
    if (adder)
        Slots().insert_or_assign(std::string(creator), std::move(adder));
    else if (auto it = Slots().find(creator); it != Slots().end())
        Slots().erase(it);
    return true;
}

bool Factory::HasCreator(std::string_view creator) { return Slots().find(creator) != Slots().end(); }

void Factory::ClearCreators() { Slots().clear(); }

Factory::Widget Factory::CreateWidget(std::string_view creator, engine::Transform* parent, int layerID) {
    // Two failures are told apart: a name without a row throws InvalidArgument, a known name whose
    // slot is empty throws InvalidPointer. Both are found before any object is made, so neither
    // leaves one in the scene.
    const WidgetKind* kind = FindWidgetKind(creator);
    if (!kind) throw kpl::kplException(kpl::EError::InvalidArgument, "no widget creator " + std::string(creator));
    auto it = Slots().find(creator);
    if (it == Slots().end())
        throw kpl::kplException(kpl::EError::InvalidPointer, std::string("no component installed for ") +
                                                                 kind->creator + " (" + kind->component + ")");
    // A copy: the widget's set-up may install creators itself.
    const ComponentAdder adder = it->second;
    return CreateWidget(*kind, parent, layerID, adder);
}

// Order matters: the collider goes on before the adder runs, and the layer is set on the item
// after it, because the item comes into being only while the component is added. A widget without
// a controller, or whose controller has no item, is returned with no layer applied.
Factory::Widget Factory::CreateWidget(const WidgetKind& kind, engine::Transform* parent, int layerID,
                                      const ComponentAdder& adder) {
    auto* obj = NewObject(kind.objectName, parent);
    const bool image360 = std::string_view(kind.creator) == "CreateImage360";
    if (image360)
        obj->set_layer(layerID); // a sphere mesh, not an item: the object itself takes the layer
    else
        obj->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0});
    Widget w = adder(*obj);
    if (!image360 && w.controller)
        if (kplIGui3dItem* item = w.controller->item()) item->set_layer(layerID);
    return w;
}

// ---- the menu

kplIGui3dMenuProController* Factory::CreateMenu(engine::Transform* parent, bool /*isViewPort*/) {
    // The classic system makes the menu first and it is moved under the parent afterwards. When
    // the controller is not a pro menu the cast gives null; nothing is then moved or renamed, and
    // the caller receives null.
    const kplGui3dSystem::Widget w = kplGui3dSystem::Create3dMenuPro();
    auto* menu = dynamic_cast<kplIGui3dMenuProController*>(w.controller);
    if (kplIGui3dItem* item = menu ? menu->item() : nullptr) {
        if (engine::Transform* t = item->transform()) t->SetParent(parent, false);
        item->set_name("kpl.Stage.Menu");
    }
    return menu;
}

namespace {

// This hook and the next are kept apart from the widget slots, so ClearCreators does not touch
// them.
Factory::StaticComponentAdder& TavClientAdder() {
    static Factory::StaticComponentAdder adder;
    return adder;
}

Factory::StaticComponentAdder& TavSceneAdder() {
    static Factory::StaticComponentAdder adder;
    return adder;
}

// The hook is tested before the object is created, so a call without one throws and leaves nothing
// behind. The object is already static and in its place under the parent when the hook adds the
// component.
engine::Component* CreateStatic(const Factory::StaticComponentAdder& adder, const char* name,
                                engine::Transform* parent) {
    if (!adder)
        throw kpl::kplException(kpl::EError::InvalidPointer, std::string("kpl.Stage.Factory: no creator for ") + name);
    engine::SceneObject* obj = engine::SceneObject::Create(name);
    obj->set_isStatic(true);
    obj->transform().SetParent(parent, false);
    return adder(*obj);
}

} // namespace

void Factory::InstallTavClientCreator(StaticComponentAdder adder) { TavClientAdder() = std::move(adder); }
void Factory::InstallTavSceneCreator(StaticComponentAdder adder) { TavSceneAdder() = std::move(adder); }

engine::Component* Factory::CreateTavClient(engine::Transform* parent) {
    return CreateStatic(TavClientAdder(), "kpl.Stage.TavClient", parent);
}

engine::Component* Factory::CreateTavScene(engine::Transform* parent) {
    return CreateStatic(TavSceneAdder(), "kpl.Stage.TavScene", parent);
}

} // namespace kpl::Stage
