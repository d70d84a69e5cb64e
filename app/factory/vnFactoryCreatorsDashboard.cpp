// The creators of the dashboard style's widgets: its server column.
#include "app/factory/vnFactoryCreators.h"

#include "app/factory/vnFactoryFrame.h"
#include "services/vnFactory.h"
#include "widgets/login/kplGui3dTavDashboardLoginPro.h"

// Makes the dashboard login widget over the whole app area, with the alignment the frame reports
// at the time of the call, and offers it through one vnFactory slot that the install and uninstall
// methods fill and empty.
kplControllerRef<kplIGui3dTavDashboardLoginProController> vnFactoryCreators::CreateTavDashboardLogin() {
    auto w = vnFactoryFrame::New<kplGui3dTavDashboardLoginPro>("CreateTavDashboardLogin");
    // The name is the one CreateTavLogin also gives its screen, so a name alone does not tell the
    // two apart.
    vnFactoryFrame::Finish(*w.get(), vnFactoryFrame::AppArea(), static_cast<int>(vnFactoryFrame::AppAlignment()), true,
                           "login");
    return w;
}

void vnFactoryCreators::InstallDashboard() { vnFactory::InstallCreateTavDashboardLogin(&CreateTavDashboardLogin); }

void vnFactoryCreators::UninstallDashboard() { vnFactory::InstallCreateTavDashboardLogin({}); }
