// The widget factory's creators of the page components: the icon widget behind the icon
// creators, the image widget, the camera tile, the error row, the text-input, dynamic list,
// event-list view, irrigation and favourites rows, and the plain item behind the GUI system's creator.
#include "app/factory/vnFactoryCreators.h"
#include "app/factory/vnFactoryFrame.h"
#include "engine/SceneObject.h"
#include "services/vnFactory.h"
#include "widgets/page/kplGui3dTavDynamicPro.h"
#include "widgets/page/kplGui3dTavErrorRowPro.h"
#include "widgets/page/kplGui3dTavEventListViewPro.h"
#include "widgets/page/kplGui3dTavFavoritesRowPro.h"
#include "widgets/page/kplGui3dTavFormPro.h"
#include "widgets/page/kplGui3dTavIPCameraPro.h"
#include "widgets/page/kplGui3dTavIconPro.h"
#include "widgets/page/kplGui3dTavImagePro.h"
#include "widgets/page/kplGui3dTavInputTextPro.h"
#include "widgets/page/kplGui3dTavIrrigationRowPro.h"
#include "widgets/page/kplGui3dTavItemPro.h"

namespace {

using F = vnFactoryFrame;

// Finish takes the alignment as an int so that kUnaligned (-1) can travel in the same parameter as
// the enum's values, hence the cast.
constexpr int kCenter = static_cast<int>(kplAlignUtility::EMode::Center);

} // namespace

// Adds the icon component to an object the caller has already made, so neither New nor Finish runs
// and the size, layer and name are not touched here. The result lists the component first and the
// controller second, the reverse of a kplControllerRef.
kpl::Stage::Factory::Widget vnFactoryCreators::AddIconTile(engine::SceneObject& obj) {
    auto* tile = obj.AddComponent<kplGui3dTavIconPro>();
    return {tile, tile->kplController()};
}

// Takes no name: each error row is called "errorRow", so a search by name cannot tell two of them
// apart. With kUnaligned, Finish skips AlignToScreen and placing the row is left to other code.
kplControllerRef<kplIGui3dTavErrorRowProController> vnFactoryCreators::CreateErrorRow() {
    auto w = F::New<kplGui3dTavErrorRowPro>("CreateErrorRow");
    F::Finish(*w.get(), F::FullWidthRow(), F::kUnaligned, false, "errorRow");
    return w;
}

kplControllerRef<kplIGui3dTavFormProController> vnFactoryCreators::CreateForm(const std::string& name) {
    auto w = F::New<kplGui3dTavFormPro>("CreateForm");
    F::Finish(*w.get(), F::AppArea(), static_cast<int>(F::AppAlignment()), false, name);
    return w;
}

// Does not go through Finish: only the layer is set, while size, alignment, name and refresh are
// left to the caller. The item can be used unchecked because New throws when the controller has
// none.
kplControllerRef<kplIGui3dTavImageProController> vnFactoryCreators::CreateImage() {
    auto w = F::New<kplGui3dTavImagePro>("CreateImage");
    w->item()->set_layer(kpl::Stage::Gui::System::mainLayerID());
    return w;
}

kplControllerRef<kplIGui3dTavIPCameraProController> vnFactoryCreators::CreateIPCamera(const std::string& name) {
    auto w = F::New<kplGui3dTavIPCameraPro>("CreateIPCamera");
    const float R = F::RowHeight();
    // One row height narrower than the app and five rows high: with W = 10 and R = 1 the tile is 9
    // x 5. This is not one of the shared size classes, so the box is built here.
    F::Finish(*w.get(), {F::AppWidth() - R, 5 * R, 0}, F::kUnaligned, false, name);
    return w;
}

// The pattern of the named rows below: Row size, centred, with row text. Asking for row text makes
// a text object mandatory, as RowText throws for a widget without one. Since Finish refreshes
// after setting the text metrics, the first Update already sees the font size and the offset.
kplControllerRef<kplIGui3dTavInputTextProController> vnFactoryCreators::CreateInputText(const std::string& name) {
    auto w = F::New<kplGui3dTavInputTextPro>("CreateInputText");
    F::Finish(*w.get(), F::Row(), kCenter, true, name);
    return w;
}

kplControllerRef<kplIGui3dTavDynamicProController> vnFactoryCreators::CreateDynamic(const std::string& name) {
    auto w = F::New<kplGui3dTavDynamicPro>("CreateDynamic");
    F::Finish(*w.get(), F::Row(), kCenter, true, name);
    return w;
}

// Same steps as the text-input row; the creator string passed to New is used only in the message
// of the exception it throws, so keep it equal to the method's name.
kplControllerRef<kplIGui3dTavEventListViewProController>
vnFactoryCreators::CreateEventListViewRow(const std::string& name) {
    auto w = F::New<kplGui3dTavEventListViewPro>("CreateEventListViewRow");
    F::Finish(*w.get(), F::Row(), kCenter, true, name);
    return w;
}

kplControllerRef<kplIGui3dTavIrrigationRowProController>
vnFactoryCreators::CreateIrrigationRow(const std::string& name) {
    auto w = F::New<kplGui3dTavIrrigationRowPro>("CreateIrrigationRow");
    F::Finish(*w.get(), F::Row(), kCenter, true, name);
    return w;
}

kplControllerRef<kplIGui3dTavFavoritesRowProController> vnFactoryCreators::CreateFavoritesRow(const std::string& name) {
    auto w = F::New<kplGui3dTavFavoritesRowPro>("CreateFavoritesRow");
    F::Finish(*w.get(), F::Row(), kCenter, true, name);
    return w;
}

// Two of these do not go through vnFactory: the icon tile has its own InstallIconTile, and the
// plain item registers itself through kplGui3dTavItemPro. Both still need their counterpart in
// UninstallPage.
void vnFactoryCreators::InstallPage() {
    InstallIconTile(&AddIconTile);
    vnFactory::InstallCreateErrorRow(&CreateErrorRow);
    vnFactory::InstallCreateForm(&CreateForm);
    vnFactory::InstallCreateImage(&CreateImage);
    vnFactory::InstallCreateIPCamera(&CreateIPCamera);
    vnFactory::InstallCreateInputText(&CreateInputText);
    vnFactory::InstallCreateDynamic(&CreateDynamic);
    vnFactory::InstallCreateEventListViewRow(&CreateEventListViewRow);
    vnFactory::InstallCreateIrrigationRow(&CreateIrrigationRow);
    vnFactory::InstallCreateFavoritesRow(&CreateFavoritesRow);
    kplGui3dTavItemPro::InstallCreator();
}

void vnFactoryCreators::UninstallPage() {
    InstallIconTile({});
    vnFactory::InstallCreateErrorRow({});
    vnFactory::InstallCreateForm({});
    vnFactory::InstallCreateImage({});
    vnFactory::InstallCreateIPCamera({});
    vnFactory::InstallCreateInputText({});
    vnFactory::InstallCreateDynamic({});
    vnFactory::InstallCreateEventListViewRow({});
    vnFactory::InstallCreateIrrigationRow({});
    vnFactory::InstallCreateFavoritesRow({});
    // The plain item is withdrawn with a false flag, not with an empty creator as in the calls
    // above.
    kplGui3dTavItemPro::InstallCreator(false);
}
