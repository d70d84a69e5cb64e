// The creators of the list containers and the safe button.
#include "app/factory/vnFactoryCreators.h"

#include "app/factory/vnFactoryFrame.h"
#include "engine/Color.h"
#include "engine/Transform.h"
#include "services/vnFactory.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dScrollBarProController.h"
#include "widgets/containers/kplGui3dTavContainerParts.h"
#include "widgets/containers/kplGui3dTavListPro.h"
#include "widgets/containers/kplGui3dTavMainListPro.h"
#include "widgets/containers/kplGui3dTavRowListPro.h"
#include "widgets/containers/kplGui3dTavSafeButtonPro.h"
#include "widgets/containers/kplGui3dTavTabListPro.h"

namespace {

using F = vnFactoryFrame;
constexpr int kCenter = static_cast<int>(kplAlignUtility::EMode::Center);

// This is a function and not a constant because the frame is asked at every call, so a panel gets
// the alignment that holds when it is made.
int AppAligned() { return static_cast<int>(F::AppAlignment()); }

} // namespace

// Sets only the layer and the name. It does not go through Finish, so no size or alignment is
// applied at this point.
kplControllerRef<kplIGui3dTavMainListProController> vnFactoryCreators::CreateMainList() {
    auto w = F::New<kplGui3dTavMainListPro>("CreateMainList");
    kplIGui3dItem& item = *w.get()->item();
    item.set_layer(kpl::Stage::Gui::System::mainLayerID());
    item.set_name("mainList");
    return w;
}

// Lays the list out by hand instead of calling Finish: it clears the background, leaves a strip
// one row height wide free, then sets the list options. The mesh, the list and the scroll bar may
// each be missing, and the steps that need them are then skipped.
kplControllerRef<kplIGui3dTavTabListProController> vnFactoryCreators::CreateTabList() {
    auto w = F::New<kplGui3dTavTabListPro>("CreateTabList");
    kplIGui3dTavTabListProController& tabs = *w.get();
    kplIGui3dItem& item = *tabs.item();
    item.set_layer(kpl::Stage::Gui::System::mainLayerID());
    if (kplIGui3dMesh* mesh = item.mesh()) {
        mesh->set_texture(nullptr);
        // Alpha 0 together with the removed texture leaves the background with nothing to draw.
        mesh->set_color(engine::Color(0, 0, 0, 0));
    }
    const float r = F::RowHeight();
    kplIGui3dListProController* list = tabs.list();
    if (list) list->set_horizontal(false);
    // The width gives up one row height and the x position below moves by the same amount. With an
    // app width of 3 and a row height of 0.5, the item is 2.5 wide and placed at ViewMin().x +
    // 0.5.
    item.set_size({F::AppWidth() - r, F::AppHeight(), 0});
    const engine::Vector3 p = item.transform()->position();
    // The height is read back from the item, so the size has to be set first; z keeps the value it
    // had.
    item.transform()->set_position({kplGui3dTavContainerParts::ViewMin().x + r, item.size().y + 1, p.z});
    if (list) {
        if (kplIGui3dItem* bar = kplGui3dTavContainerParts::ItemOf(list->scrollBar())) bar->set_isActive(false);
        list->set_outline(false);
    }
    item.set_name("tabList");
    if (list) list->set_centerItems(true);
    return w;
}

kplControllerRef<kplIGui3dTavRowListProController> vnFactoryCreators::CreateRowList() {
    auto w = F::New<kplGui3dTavRowListPro>("CreateRowList");
    // As wide as the tab list, one row height less than the app, but aligned by the frame.
    F::Finish(*w.get(), {F::AppWidth() - F::RowHeight(), F::AppHeight(), 0}, AppAligned(), false, "TavRowList", false);
    return w;
}

kplControllerRef<kplIGui3dTavListProController> vnFactoryCreators::CreateTavList() {
    auto w = F::New<kplGui3dTavListPro>("CreateTavList");
    kplIGui3dTavListProController& panel = *w.get();
    F::Finish(panel, F::AppArea(), AppAligned(), false, "TavList", false);
    if (kplIGui3dListProController* list = panel.list()) {
        // Reordering is switched off before Update, so the list refreshes with the setting in
        // place.
        list->Reorder(false);
        list->Update();
    }
    return w;
}

kplControllerRef<kplIGui3dTavSafeButtonProController> vnFactoryCreators::CreateSafeButton(const std::string& name) {
    auto w = F::New<kplGui3dTavSafeButtonPro>("CreateSafeButton");
    kplIGui3dTavSafeButtonProController& button = *w.get();
    // The height is a fixed 2 and does not follow the row height, unlike the width, which follows
    // the app.
    F::Finish(button, {F::AppWidth(), 2, 0}, kCenter, false, name, false);
    F::FontSize(button);
    // The mode is set before Update, so the refresh already works with Reload.
    button.set_mode(ESafeButtonMode::Reload);
    button.Update();
    return w;
}

// The slots filled here are the ones UninstallContainers empties; keep both lists equal.
void vnFactoryCreators::InstallContainers() {
    vnFactory::InstallCreateMainList(&CreateMainList);
    vnFactory::InstallCreateTabList(&CreateTabList);
    vnFactory::InstallCreateRowList(&CreateRowList);
    vnFactory::InstallCreateTavList(&CreateTavList);
    vnFactory::InstallCreateSafeButton(&CreateSafeButton);
}

void vnFactoryCreators::UninstallContainers() {
    vnFactory::InstallCreateMainList({});
    vnFactory::InstallCreateTabList({});
    vnFactory::InstallCreateRowList({});
    vnFactory::InstallCreateTavList({});
    vnFactory::InstallCreateSafeButton({});
}
