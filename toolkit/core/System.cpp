#include "toolkit/core/System.h"

#include "core/Console.h"
#include "engine/Transform.h"
#include "toolkit/core/Factory.h"
#include "toolkit/core/kplIGui3dImageProController.h"

namespace kpl::Stage::Gui {

namespace {
System::Fields& Storage()
{
    static System::Fields fields;
    return fields;
}
} // namespace

System::Fields& System::fields() { return Storage(); }
void System::ResetFields() { Storage() = Fields{}; }

kplIGui3dSkinPro* System::skin() { return Storage()._skin.get(); }

engine::Transform* System::transform()
{
    engine::Component* host = Storage()._behaviour.get();
    return host ? &host->transform() : nullptr;
}

int System::dropdownLayerID() { return Storage()._dropdownLayerID; }
int System::mainLayerID() { return Storage()._mainLayerID; }
int System::overlayLayerID() { return Storage()._overlayLayerID; }
int System::mainGuiNoBlurLayerID() { return Storage()._mainGuiNoBlurLayerID; }
int System::perspectiveLayerID() { return Storage()._perspectiveLayerID; }
int System::messageBoxLayerID() { return Storage()._messageBoxLayerID; }
int System::safeAreaLayerID() { return Storage()._safeAreaLayerID; }
engine::Vector2 System::pixelTollerance() { return Storage()._pixelTollerance; }
kplIGui3dOrthogonalCameraProController* System::mainCamera() { return Storage()._mainCamera.get(); }
kplIGui3dPerspectiveCameraProController* System::perspectiveCamera() { return Storage()._perspectiveCamera.get(); }
kplIGui3dCameraBlurProController* System::fxCamera() { return Storage()._fxCamera.get(); }
kplSelectionManager* System::mainCameraSelectionManager() { return Storage()._mainCameraSelectionManager.get(); }
kplIGui3dTavCursorProController* System::sharedCursor() { return Storage()._sharedCursor.get(); }
kplIGui3dTavLogBarProController* System::logBar() { return Storage()._logBar.get(); }

engine::SceneObject* System::CreateObject() { return Factory::CreateObject(transform(), mainLayerID()); }

kplIGui3dImageProController* System::CreateImage() { return CreateImageRef().get(); }

kplControllerRef<kplIGui3dImageProController> System::CreateImageRef()
{
    if (!Factory::HasCreator("CreateImage")) {
        kpl::Console::WriteLine("kpl.Stage.Gui.System: no image widget installed; going without it");
        return nullptr;
    }
    const Factory::Widget w = Factory::CreateWidget("CreateImage", transform(), mainLayerID());
    auto* image = dynamic_cast<kplIGui3dImageProController*>(w.controller);
    return kplControllerRef<kplIGui3dImageProController>(image, image ? w.component : nullptr);
}

std::string ToString(System::ELayout layout)
{
    switch (layout) {
    case System::ELayout::View2D: return "View2D";
    case System::ELayout::View3D: return "View3D";
    case System::ELayout::View3DOver2D: return "View3DOver2D";
    }
    return std::to_string(static_cast<int>(layout));
}

std::string ToString(System::EFx fx)
{
    if (fx == System::EFx::Blur) return "Blur";
    return std::to_string(static_cast<int>(fx));
}

} // namespace kpl::Stage::Gui
