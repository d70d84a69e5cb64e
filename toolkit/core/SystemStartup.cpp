// The start-up of kpl::Stage::Gui::System: the watcher, input and keyboard components
// on the host, the skin, the GUI cameras and the shared hidden widgets of the overlays.
#include "toolkit/core/System.h"

#include "core/Console.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/Factory.h"
#include "toolkit/core/kplGui3dCameraBlurPro.h"
#include "toolkit/core/kplGui3dOrthogonalCameraPro.h"
#include "toolkit/core/kplGui3dPerspectiveCameraPro.h"
#include "toolkit/core/kplGui3dSkinPro.h"
#include "toolkit/core/kplHIDManager.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dMessageBoxProController.h"
#include "toolkit/core/kplIGui3dScrollBarProController.h"
#include "toolkit/core/kplIGui3dTavCursorProController.h"
#include "toolkit/core/kplIGui3dTavLogBarProController.h"
#include "toolkit/core/kplKeyboardManager.h"
#include "toolkit/core/kplSelectionManager.h"
#include "toolkit/core/kplSystem.h"

#include <exception>

namespace kpl::Stage::Gui {

namespace {

// A static inside a function is made at first use, so a creator can be installed from another
// file's static initialisation. It is not part of Fields, and Term leaves it alone, so it serves
// later Init calls too.
System::SharedWidgetCreator& CursorCreator() {
    static System::SharedWidgetCreator creator;
    return creator;
}

System::SharedWidgetCreator& LogBarCreator() {
    static System::SharedWidgetCreator creator;
    return creator;
}

void Log(const std::string& line) { kpl::Console::WriteLine("kpl.Stage.Gui.System: " + line); }

void AddNoBlurLayer(engine::Camera& camera) {
    // Adds one bit and keeps the others: for layer 9 the mask gains 512. The shift is done
    // unsigned because shifting into the sign bit of an int is best avoided for layer 31.
    camera.set_cullingMask(camera.cullingMask() | static_cast<int>(1u << System::mainGuiNoBlurLayerID()));
}

// The skin's background colours and picture on a GUI camera's background image.
void SetBackground(kplIGui3dImageProController* background) {
    kplIGui3dSkinPro* skin = System::skin();
    if (!background || !skin) return;
    background->set_backgroundColor(skin->backgroundColor());
    background->set_imageColor(skin->backgroundSceneColor());
    background->set_image(skin->backgroundSceneTexture());
}

// A plain orthographic GUI camera under the host: named, on its layer (with the
// no-blur layer) and inactive.
engine::Camera* CreateOverlayCamera(int layerID, float depth, const char* name, bool active = false) {
    // The layer is given to the camera and also to its scene object. The cameras made here start
    // inactive unless asked otherwise, and the overlay functions activate them when needed.
    engine::Camera* camera = Factory::CreateOrthographicCamera(System::transform(), layerID, depth);
    engine::SceneObject* obj = camera->sceneObject();
    obj->set_name(name);
    obj->set_layer(layerID);
    AddNoBlurLayer(*camera);
    obj->set_active(active);
    return camera;
}

// The item of a widget, when there is one.
kplIGui3dItem* ItemOf(const kplIGui3dBaseController* widget) { return widget ? widget->item() : nullptr; }

// The region covers the whole view: as wide as the main camera's view, two units high,
// centred on the screen.
void FitRegion(kplIGui3dItem& item) {
    // Needs the main camera for its width; without one the region gets width 0 and covers nothing.
    // Build therefore makes the main camera before the regions. A view 3.5 wide gives a region of
    // 3.5 by 2.
    kplIGui3dOrthogonalCameraProController* main = System::mainCamera();
    const float width = main ? main->worldViewDelta().x : 0.0f;
    item.set_size({width, 2, 0});
    item.AlignToScreen(kplAlignUtility::EMode::Center);
}

// A full-screen invisible click region: a button without text or pressed look.
kplControllerRef<kplIGui3dButtonProController> CreateEventRegion(const char* name) {
    kplControllerRef<kplIGui3dButtonProController> region = System::CreateButtonRef();
    kplIGui3dButtonProController* button = region.get();
    kplIGui3dItem* item = ItemOf(button);
    if (!item) return region;
    item->set_name(name);
    if (kplIGui3dMeshText* text = button->text()) text->set_text("");
    item->set_isActive(false);
    item->set_transparency(1);
    // An empty handler set in place of the existing ones keeps the button from changing its look
    // when pressed.
    button->onGfxStateCallback().Set([](kplIGui3dButtonProController*, kplGui3dButtonProControllerEGfxState) {});
    // The view's width changes with the screen, so the region is fitted again then. The handler
    // sits on the item it captures, so the pointer and the callback belong to the same object.
    item->onScreenChangedCallback() += [item](float, float) { FitRegion(*item); };
    FitRegion(*item);
    return region;
}

// A shared widget that start-up keeps hidden: named, on its layer, under the host.
void PrepareSharedWidget(kplIGui3dBaseController* widget, const char* name, int layerID) {
    // A widget that could not be made arrives here as null and is skipped, so Build can pass the
    // optional caret and log bar without testing them.
    kplIGui3dItem* item = ItemOf(widget);
    if (!item) return;
    item->set_name(name);
    item->set_layer(layerID);
    if (engine::Transform* host = System::transform()) item->transform()->SetParent(host, false);
    item->set_isActive(false);
}

// The caret or the log bar through the app's hook; none (logged) without one.
template <class I>
kplControllerRef<I> CreateShared(const System::SharedWidgetCreator& creator, const char* what) {
    // Ends with an empty reference both when no creator is installed and when the creator's
    // controller is not an I; each case logs its own line. Start-up goes on in either case.
    if (!creator) {
        Log(std::string("no ") + what + " creator installed; going without it");
        return nullptr;
    }
    const Factory::Widget w = creator(System::transform());
    auto* controller = dynamic_cast<I*>(w.controller);
    if (!controller) {
        Log(std::string("the ") + what + " creator made no " + what);
        return nullptr;
    }
    return kplControllerRef<I>(controller, w.component);
}

// Builds everything the overlays share, in an order where later steps use earlier ones: host,
// input, skin, main camera with its selection manager, then the other cameras and the hidden
// widgets. It may throw; Init catches that.
void Build(engine::Component* istance, int frameRate, bool forceDesktopInput, kplEGui3dSkinPro eSkin, int fx) {
    System::Fields& f = System::fields();

    // The host. (The engine has no immediate-mode interface pass to switch off.)
    f.m_behaviour = istance;
    engine::SceneObject* hostObject = istance ? istance->sceneObject() : nullptr;
    if (!hostObject) throw std::runtime_error("kpl.Stage.Gui.System: Init needs a host component");
    hostObject->set_isStatic(true);
    engine::Transform* host = &hostObject->transform();

    // Both settings are in place before the kplSystem component is added, so it finds them from
    // its first moment.
    kpl::Stage::kplSystem::set_frameRate(frameRate);
    kpl::Stage::kplSystem::set_forceDesktopInput(forceDesktopInput);

    // Watcher, input merger and keyboard manager, in the order they update.
    f.m_system = hostObject->AddComponent<kpl::Stage::kplSystem>();
    f.m_hidManager = hostObject->AddComponent<kplHIDManager>();
    auto* keyboard = hostObject->AddComponent<kplKeyboardManager>();
    f.m_keboardManager = kplControllerRef<kplIKeyboardManagerController>(keyboard->kplController(), keyboard);

    f.m_pixelTollerance = {25, 25};
    if (const float dpi = kpl::Stage::kplSystem::dpi(); dpi > 0) {
        // A tenth of an inch in pixels: 160 dpi gives 16. The fixed 25 stays when the dpi is
        // reported as 0 or less.
        const float t = dpi / 100.0f * 10.0f;
        f.m_pixelTollerance = {t, t};
    }

    auto skin = std::make_shared<kplGui3dSkinPro>();
    skin->Init(eSkin);
    f.m_skin = skin;
    // Everything below draws with the skin: without it the start-up stops here (the
    // skin has reported what it is missing).
    if (skin->eSkin() != eSkin) return;

    // Main camera, tagged as the engine's main camera, with the main selection manager.
    // (The engine has no audio, so the camera gets no audio listener.)
    kplGui3dOrthogonalCameraPro* mainPro = Factory::CreateOrthographicCameraPro(host, f.m_mainLayerID, -2);
    f.m_mainCamera = kplControllerRef<kplIGui3dOrthogonalCameraProController>(mainPro->kplController(), mainPro);
    engine::Camera* mainCamera = mainPro->kplController()->camera();
    mainCamera->set_tag(engine::Camera::kMainCameraTag);
    AddNoBlurLayer(*mainCamera);
    mainCamera->sceneObject()->set_name("_mainCamera");
    SetBackground(mainPro->kplController()->background());
    // Made before the other cameras because the perspective viewport is registered with it below,
    // and the overlays later add and remove their cameras here.
    f.m_mainCameraSelectionManager = mainCamera->sceneObject()->AddComponent<kplSelectionManager>();
    kplSelectionManager* selection = f.m_mainCameraSelectionManager.get();

    // Perspective camera: inactive, but its viewport is registered from the start.
    kplGui3dPerspectiveCameraPro* perspectivePro =
        Factory::CreatePerspectiveCameraPro(host, f.m_perspectiveLayerID, -3);
    f.m_perspectiveCamera =
        kplControllerRef<kplIGui3dPerspectiveCameraProController>(perspectivePro->kplController(), perspectivePro);
    engine::Camera* perspective = perspectivePro->kplController()->camera();
    perspective->sceneObject()->set_name("_perspectiveCamera");
    perspective->sceneObject()->set_layer(f.m_perspectiveLayerID);
    AddNoBlurLayer(*perspective);
    SetBackground(perspectivePro->kplController()->background());
    perspective->sceneObject()->set_active(false);
    selection->kplRegisterViewport(perspective);

    // The depths set the order among the GUI cameras: perspective -3, main -2, blur 1, popup 2,
    // drop-down 3, and 5 for the message box, overlay and safe area cameras.
    f.m_popupCamera = CreateOverlayCamera(f.m_popupLayerID, 2, "_popupCamera");
    f.m_dropdownCamera = CreateOverlayCamera(f.m_dropdownLayerID, 3, "_dropdownCamera");

    // The shared drop-down list, clipped by the drop-down camera.
    f.m_dropdownList = System::CreateListRef();
    if (kplIGui3dListProController* list = f.m_dropdownList.get()) {
        if (kplIGui3dItem* item = list->item()) {
            item->set_name("_dropdownList");
            item->set_layer(f.m_dropdownLayerID);
            item->transform()->SetParent(host, false);
        }
        list->set_horizontal(false);
        if (kplIGui3dItem* item = list->item())
            if (kplIGui3dMesh* mesh = item->mesh()) mesh->set_color(skin->tavDropDownColor());
        if (kplIGui3dItem* bar = ItemOf(list->scrollBar())) bar->set_isActive(true);
        list->AttachCropCamera(f.m_dropdownCamera.get());
        // The list has to end up inactive: ShowDropDown reads an active list item as a list that
        // is already open and would return at once.
        if (kplIGui3dItem* item = list->item()) item->set_isActive(false);
    }

    f.m_dropdownEventRegion = CreateEventRegion("_dropdownEventRegion");
    f.m_selectionEventRegion = CreateEventRegion("_selectionEventRegion");

    // The drop-down camera takes taps only while a list is open.
    selection->kplUnRegisterViewport(f.m_dropdownCamera.get());

    f.m_messageBoxCamera = CreateOverlayCamera(f.m_messageBoxLayerID, 5, "_messageBoxCamera");
    f.m_messageBox = System::CreateMessageBoxRef();
    PrepareSharedWidget(f.m_messageBox.get(), "_messageBox", f.m_messageBoxLayerID);

    f.m_sharedCursor = CreateShared<kplIGui3dTavCursorProController>(CursorCreator(), "caret");
    PrepareSharedWidget(f.m_sharedCursor.get(), "_sharedCursor", f.m_mainLayerID);
    f.m_logBar = CreateShared<kplIGui3dTavLogBarProController>(LogBarCreator(), "log bar");
    PrepareSharedWidget(f.m_logBar.get(), "_logBar", f.m_mainLayerID);

    f.m_overlayCamera = CreateOverlayCamera(f.m_overlayLayerID, 5, "_overlayCamera");
    // Unlike the other cameras made by CreateOverlayCamera, this one is active from the start.
    f.m_safeAreaCamera = CreateOverlayCamera(f.m_safeAreaLayerID, 5, "_safeAreaCamera", true);

    // Effects.
    f.m_fxMask = fx;
    // The mask is stored whatever it holds. With 0 no parent object is made and the blur camera
    // field is not set here.
    if (fx != 0) {
        engine::SceneObject* fxParent = engine::SceneObject::Create("_fxParent");
        fxParent->transform().SetParent(host, false);
        f.m_fxParent = fxParent;
        if (fx & static_cast<int>(System::EFx::Blur)) {
            engine::Camera* blur = Factory::CreateOrthographicCamera(&fxParent->transform(), -1, 1);
            blur->sceneObject()->set_name("_fxBlurCamera");
            // Replaces the whole mask, so the blur camera sees just the main and popup layers; for
            // layers 8 and 10 that is 256 + 1024 = 1280. The no-blur layer is left out on purpose
            // of the mask: GetBluredTextureSetting sends widgets there, and they would otherwise
            // appear in the very picture they show behind themselves.
            blur->set_cullingMask(static_cast<int>((1u << f.m_mainLayerID) | (1u << f.m_popupLayerID)));
            auto* blurPro = blur->sceneObject()->AddComponent<kplGui3dCameraBlurPro>();
            f.m_fxCamera = kplControllerRef<kplIGui3dCameraBlurProController>(blurPro->kplController(), blurPro);
        }
    }

    kplGui3dSystem::Init(istance);
}

} // namespace

// Build asks for the creator while it runs, so an installation counts from the next Init on. A
// second call replaces the first creator.
void System::InstallCursorCreator(SharedWidgetCreator creator) { CursorCreator() = std::move(creator); }
void System::InstallLogBarCreator(SharedWidgetCreator creator) { LogBarCreator() = std::move(creator); }

// Can be called again: Term first releases the old skin. An exception in Build is written to the
// console and goes no further, and what was made before it stays in the fields, so callers see a
// partial start-up through null references.
void System::Init(engine::Component* istance, int frameRate, bool forceDesktopInput, kplEGui3dSkinPro eSkin, int fx) {
    Term();
    try {
        Build(istance, frameRate, forceDesktopInput, eSkin, fx);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e.what());
    }
}

void System::Term() {
    Fields& f = fields();
    if (f.m_skin) {
        try {
            // Term belongs to the concrete skin class and is reached by a cast; a skin of another
            // type is simply dropped by the reset below.
            if (auto* skin = dynamic_cast<kplGui3dSkinPro*>(f.m_skin.get())) skin->Term();
        } catch (const std::exception& e) {
            kpl::Console::WriteLine(e.what());
            return;
        }
        f.m_skin.reset();
    }
    f.m_hidManager = nullptr;
    f.m_system = nullptr;
}

void System::SetLayout(ELayout eLayout) {
    Fields& f = fields();
    // The value is recorded before it is checked, so an unknown layout is remembered but changes
    // no camera.
    f.m_eLayout = eLayout;
    const bool known = eLayout == ELayout::View2D || eLayout == ELayout::View3D || eLayout == ELayout::View3DOver2D;
    if (!known) return;
    if (kplIGui3dOrthogonalCameraProController* main = f.m_mainCamera.get())
        if (kplIGui3dItem* bg = ItemOf(main->background())) bg->set_isActive(eLayout != ELayout::View3D);
    kplIGui3dPerspectiveCameraProController* perspective = f.m_perspectiveCamera.get();
    engine::Camera* camera = perspective ? perspective->camera() : nullptr;
    if (!camera) return;
    switch (eLayout) {
    case ELayout::View2D: camera->sceneObject()->set_active(false); break;
    case ELayout::View3D:
        camera->set_depth(-3);
        camera->sceneObject()->set_active(true);
        break;
    case ELayout::View3DOver2D:
        // Here the perspective camera rises to -2, the depth the main camera was created with. Its
        // own background is switched off so that the 2D scene stays visible behind the 3D objects.
        if (kplIGui3dItem* bg = ItemOf(perspective->background())) bg->set_isActive(false);
        camera->set_depth(-2);
        camera->sceneObject()->set_active(true);
        break;
    }
}

} // namespace kpl::Stage::Gui
