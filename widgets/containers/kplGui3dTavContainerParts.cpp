/*
 * Gathers the measures and build steps shared by the list containers, as static functions without
 * state of their own. The measures are read afresh from the screen services and the main camera on
 * each call, so a caller sees a changed screen at its next layout. SetUpList builds on Adopt and
 * ItemOf, while ShareCaptionSize finds its tiles through IconOf and lays them out in up to two
 * passes.
 */
#include "widgets/containers/kplGui3dTavContainerParts.h"

#include "engine/Color.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dScrollBarProController.h"
#include "widgets/page/kplIGui3dTavIconProController.h"

#include <algorithm>
#include <vector>

float kplGui3dTavContainerParts::RowHeight() { return vnUtility::CalculateHeightRow(0); }
float kplGui3dTavContainerParts::AppWidth() { return vnScreen::AppWidth(); }
float kplGui3dTavContainerParts::AppHeight() { return vnScreen::AppHeight(); }
float kplGui3dTavContainerParts::SafeTop() { return vnScreen::SafeAreaDeltaHeight(); }

engine::Vector3 kplGui3dTavContainerParts::ViewMin() {
    const kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera();
    return camera ? camera->worldViewMin() : engine::Vector3{-1, -1, 0};
}

engine::Vector3 kplGui3dTavContainerParts::ViewMax() {
    const kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera();
    return camera ? camera->worldViewMax() : engine::Vector3{1, 1, 0};
}

kplIGui3dItem* kplGui3dTavContainerParts::ItemOf(const kplIGui3dBaseController* widget) {
    return widget ? widget->item() : nullptr;
}

// The cast yields null for a null widget as well as for a row of another type, so callers can
// filter mixed rows with one test.
kplIGui3dTavIconProController* kplGui3dTavContainerParts::IconOf(kplIGui3dBaseController* widget) {
    return dynamic_cast<kplIGui3dTavIconProController*>(widget);
}

// Neither item's transform is tested, so both must already be built. The position is written after
// the parent is set because it is meant in the parent's space.
void kplGui3dTavContainerParts::Adopt(kplIGui3dItem& part, kplIGui3dItem& parent, const std::string& name,
                                      engine::Vector3 local) {
    part.set_name(name);
    part.transform()->SetParent(parent.transform(), false);
    part.transform()->set_localPosition(local);
    part.set_layer(parent.layer());
}

void kplGui3dTavContainerParts::SetUpList(kplIGui3dListProController& list, kplIGui3dItem& parent,
                                          const std::string& name) {
    kplIGui3dItem* item = list.item();
    // A list without an item is left as it is: no name, no parent, none of the settings below.
    if (!item) return;
    Adopt(*item, parent, name, {0, 0, 0});
    if (kplIGui3dMesh* mesh = item->mesh()) mesh->set_texture(nullptr);
    list.set_horizontal(false);
    if (kplIGui3dItem* bar = ItemOf(list.scrollBar())) bar->set_isActive(false);
    list.set_outline(false);
    list.set_centerItems(true);
}

// Two passes are needed because the smallest size is known only after each tile has been laid out
// freely. With own sizes of 0.30, 0.22 and 0.25 the smallest is 0.22, and the first and third
// tiles are laid out again under that ceiling.
void kplGui3dTavContainerParts::ShareCaptionSize(const kplIGui3dListProController& list, bool shared) {
    std::vector<kplIGui3dTavIconProController*> icons;
    for (kplIGui3dBaseController* child : list.children())
        if (kplIGui3dTavIconProController* icon = IconOf(child)) icons.push_back(icon);
    float smallest = 0;
    for (kplIGui3dTavIconProController* icon : icons) {
        // The ceiling of an earlier call must go first, or a caption once shrunk could not grow
        // back when the long word leaves the list.
        icon->set_captionCeiling(0);
        icon->Update();
        // A size of 0 does not count; it would otherwise become the smallest and hold down the
        // other captions.
        if (const float size = icon->captionSize(); size > 0 && (smallest == 0 || size < smallest)) smallest = size;
    }
    // With `shared` false the first pass has done the work: the ceilings are gone and the tiles
    // laid out.
    if (!shared || smallest == 0) return;
    for (kplIGui3dTavIconProController* icon : icons) {
        // Tiles already at the smallest size need no ceiling and are spared a second layout.
        if (icon->captionSize() <= smallest) continue;
        icon->set_captionCeiling(smallest);
        icon->Update();
    }
}
