// The creators of the login screens' widgets: the login screen, its saved-connection rows
// and the login progress overlay.
#include "app/factory/vnFactoryCreators.h"

#include "app/factory/vnFactoryFrame.h"
#include "widgets/login/kplGui3dTavLoginLoaderPro.h"
#include "widgets/login/kplGui3dTavLoginPro.h"
#include "widgets/login/kplGui3dTavLoginRowPro.h"

namespace {

using F = vnFactoryFrame;
// Used by the two elements with a name of their own; the login screen takes the app's alignment
// instead.
constexpr int kCenter = static_cast<int>(kplAlignUtility::EMode::Center);

} // namespace

// The screen covers the whole app area and has a fixed name, so it takes no argument.
kplControllerRef<kplIGui3dTavLoginProController> vnFactoryCreators::CreateTavLogin() {
    auto w = F::New<kplGui3dTavLoginPro>("CreateTavLogin");
    F::Finish(*w.get(), F::AppArea(), static_cast<int>(F::AppAlignment()), true, "login");
    return w;
}

kplControllerRef<kplIGui3dTavLoginRowProController> vnFactoryCreators::CreateLoginItem(const std::string& name) {
    auto w = F::New<kplGui3dTavLoginRowPro>("CreateLoginItem");
    // Twice the row height: with a row height of 0.15 the saved-connection row is 0.3 high.
    F::Finish(*w.get(), {F::AppWidth(), 2 * F::RowHeight(), 0}, kCenter, true, name);
    return w;
}

kplControllerRef<kplIGui3dTavLoginLoaderProController> vnFactoryCreators::CreateLoginLoader(const std::string& name) {
    auto w = F::New<kplGui3dTavLoginLoaderPro>("CreateLoginLoader");
    // The progress overlay is only one row high, half the height of a saved-connection row, and
    // equally wide.
    F::Finish(*w.get(), {F::AppWidth(), F::RowHeight(), 0}, kCenter, false, name);
    return w;
}
