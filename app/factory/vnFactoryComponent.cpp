#include "app/factory/vnFactoryComponent.h"

#include "app/factory/vnFactoryCreators.h"
#include "core/Console.h"
#include "core/Globals.h"
#include "core/storage/DataFolder.h"
#include "core/storage/Setting.h"
#include "engine/RequiredResources.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplEGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanels.h"
#include "toolkit/time/kplGui3dTimeControls.h"

#include <exception>

void vnFactoryComponent::OnCreate() {
    try {
        kpl::Storage::DataFolder::Prepare();
        // The panel and time controls fill the slots the GUI system's start-up and the
        // gallery draw on; the factory its own and the GUI system's caret hook.
        kplGui3dPanels::InstallCreators();
        kplGui3dTimeControls::InstallCreators();
        vnFactoryCreators::Install();
        // The panels size themselves by the app's rows and fonts.
        vnUtility::InstallToolkitHooks();
        kpl::Stage::Gui::System::Init(this, kFrameRate, false, kplEGui3dSkinPro::Tav, kEffects);
        if (engine::RequiredResources::failed()) return;
        vnScreen::Init(EVnScreenOrientation::AutoRotation, false, false);
        vnUtility::set_scaleFactor(kScaleFactor);
        m_booted = true;
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void vnFactoryComponent::OnDestroy() {
    try {
        kpl::Stage::Gui::System::Term();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}
