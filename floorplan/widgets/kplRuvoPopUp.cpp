#include "floorplan/widgets/kplRuvoPopUp.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"

#include <algorithm>

void kplRuvoPopUp::Park(kplIGui3dItem& control, engine::Component& widget) {
    // the layer without blur, which the camera drawing the dock and the strip draws
    // too: the control, and the modal region under it, stand over them
    control.set_layer(kplGui3dSystem::layerNoBlurID());
    engine::Transform* t = control.transform();
    t->SetParent(&widget.transform(), false);
    float z = 1;
    if (kplIGui3dOrthogonalCameraProController* main = kpl::Stage::Gui::System::mainCamera())
        if (engine::Camera* camera = main->camera()) z += camera->transform().position().z;
    t->set_position({0, 0, z});
}

void kplRuvoPopUp::AtWorldScaleOne(kplIGui3dItem& control) {
    engine::Transform* t = control.transform();
    const engine::Vector3 local = t->localScale();
    const engine::Vector3 world = t->lossyScale();
    auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
    t->set_localScale({divide(local.x, world.x), divide(local.y, world.y), divide(local.z, world.z)});
}

// z 0, or in front of the icon where the icon stands nearer the camera than that: a
// control level with its icon would leave the icon's taps, and those of the modal
// region just behind the control, to the icon.
float kplRuvoPopUp::Depth(const kplIGui3dItem& icon) {
    return std::min(0.0f, icon.transform()->position().z - kInFront);
}

void kplRuvoPopUp::OnIcon(kplIGui3dItem& control, const kplIGui3dItem& icon) {
    const engine::Vector3 c = icon.bounds().center();
    const engine::Vector3 size = control.bounds().size();
    control.transform()->set_position({c.x - size.x / 2, c.y + size.y / 2, Depth(icon)});
    control.MoveInsideScreen();
}

void kplRuvoPopUp::Centred(kplIGui3dItem& control, const kplIGui3dItem& icon) {
    control.AlignToScreen(kplAlignUtility::EMode::Center);
    const engine::Vector3 p = control.transform()->position();
    control.transform()->set_position({p.x, p.y, Depth(icon)});
}

std::optional<bool> kplRuvoPopUp::OpenOverIcon(kplIGui3dItem& control, const kplIGui3dItem& icon,
                                               kplIGui3dMesh* iconMesh, kplERuvoConponentGuiViewMode mode,
                                               const std::function<void()>& update) {
    switch (mode) {
    case kplERuvoConponentGuiViewMode::Classic:
    case kplERuvoConponentGuiViewMode::Hidden:
        if (iconMesh) iconMesh->set_isTrasparent(true);
        control.set_isActive(true);
        control.set_size({1, 0.2f, 0});
        update();
        // at world scale 1 like the modal form: at the scale of a letter-boxed map its
        // label would be too small to read
        AtWorldScaleOne(control);
        OnIcon(control, icon);
        return true;
    case kplERuvoConponentGuiViewMode::Modal:
        control.set_isActive(true);
        control.set_size({1.5f, 0.5f, 0});
        update();
        AtWorldScaleOne(control);
        Centred(control, icon);
        return false;
    default: return std::nullopt;
    }
}
