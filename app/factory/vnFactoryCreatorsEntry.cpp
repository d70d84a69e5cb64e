// The creators of the entry panels of widgets/entry beyond the numeric pad: the app's PIN
// keypad, the scene's PIN pad, the selection list and the system-information panel.
#include "app/factory/vnFactoryCreators.h"

#include "app/factory/vnFactoryFrame.h"
#include "services/vnFactory.h"
#include "widgets/entry/kplGui3dTavPinButtonMatrixPro.h"
#include "widgets/entry/kplGui3dTavPinPadPro.h"
#include "widgets/entry/kplGui3dTavSelectionListPro.h"
#include "widgets/entry/kplGui3dTavSystemInfoPro.h"

namespace {

using F = vnFactoryFrame;

// Asked of the frame at each call, so a panel made after a change of layout gets the new
// alignment.
int AppAligned() { return static_cast<int>(F::AppAlignment()); }

} // namespace

// The keypad takes the whole app area and the app's alignment, in contrast to the pad made by
// CreatePinPad, which is a small element of a scene.
kplControllerRef<kplIGui3dTavPinButtonMatrixProController> vnFactoryCreators::CreatePin(const std::string& name) {
    auto w = F::New<kplGui3dTavPinButtonMatrixPro>("CreatePin");
    F::Finish(*w.get(), F::AppArea(), AppAligned(), true, name);
    return w;
}

kplControllerRef<kplIGui3dTavPinPadProController> vnFactoryCreators::CreatePinPad(const std::string& name) {
    auto w = F::New<kplGui3dTavPinPadPro>("CreatePinPad");
    // The pad starts as a square of one row and gets kUnaligned in place of a screen alignment, so
    // do not count on it being centred.
    F::Finish(*w.get(), F::RowSquare(), F::kUnaligned, false, name);
    return w;
}

// Takes no name from the caller, as CreateSystemInfo does not either; the two PIN creators do.
kplControllerRef<kplIGui3dTavSelectionListProController> vnFactoryCreators::CreateSelectionList() {
    auto w = F::New<kplGui3dTavSelectionListPro>("CreateSelectionList");
    F::Finish(*w.get(), F::AppArea(), AppAligned(), false, "");
    return w;
}

kplControllerRef<kplIGui3dTavSystemInfoProController> vnFactoryCreators::CreateSystemInfo() {
    auto w = F::New<kplGui3dTavSystemInfoPro>("CreateSystemInfo");
    F::Finish(*w.get(), F::AppArea(), AppAligned(), true, "systemInfo");
    return w;
}

// Fills four slots that are independent of each other, so their order does not matter, but
// UninstallEntry has to name the same four.
void vnFactoryCreators::InstallEntry() {
    vnFactory::InstallCreatePin(&CreatePin);
    vnFactory::InstallCreatePinPad(&CreatePinPad);
    vnFactory::InstallCreateSelectionList(&CreateSelectionList);
    vnFactory::InstallCreateSystemInfo(&CreateSystemInfo);
}

void vnFactoryCreators::UninstallEntry() {
    // The empty value replaces the creator, so nothing in the slot points to this class any
    // longer.
    vnFactory::InstallCreatePin({});
    vnFactory::InstallCreatePinPad({});
    vnFactory::InstallCreateSelectionList({});
    vnFactory::InstallCreateSystemInfo({});
}
