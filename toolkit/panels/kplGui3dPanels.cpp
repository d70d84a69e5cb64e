#include "toolkit/panels/kplGui3dPanels.h"

#include "engine/SceneObject.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/Factory.h"
#include "toolkit/panels/kplGui3dBarGraphPro.h"
#include "toolkit/panels/kplGui3dButtonMatrixPro.h"
#include "toolkit/panels/kplGui3dButtonPro.h"
#include "toolkit/panels/kplGui3dCanvasPro.h"
#include "toolkit/panels/kplGui3dColorPro.h"
#include "toolkit/panels/kplGui3dImage360Pro.h"
#include "toolkit/panels/kplGui3dImagePro.h"
#include "toolkit/panels/kplGui3dLineBorderPro.h"
#include "toolkit/panels/kplGui3dLoaderPro.h"
#include "toolkit/panels/kplGui3dNumericPadPro.h"
#include "toolkit/panels/kplGui3dSliderPro.h"

namespace {

// Adds the control's shell to the prepared object; the shell builds the control there.
template <class Shell, class Widget>
Widget AddShell(engine::SceneObject& obj) {
    auto* shell = obj.AddComponent<Shell>();
    return {shell, shell->kplController()};
}

template <class Shell>
void Install(const char* creator) {
    kpl::Stage::Factory::InstallCreator(creator, AddShell<Shell, kpl::Stage::Factory::Widget>);
}

template <class Shell>
void InstallClassic(const char* creator) {
    kplGui3dSystem::InstallCreator(creator, AddShell<Shell, kplGui3dSystem::Widget>);
}

} // namespace

void kplGui3dPanels::InstallCreators() {
    Install<kplGui3dButtonPro>("CreateButton");
    Install<kplGui3dImagePro>("CreateImage");
    Install<kplGui3dImage360Pro>("CreateImage360");
    Install<kplGui3dLineBorderPro>("CreateLineBorder");
    Install<kplGui3dCanvasPro>("CreateCanvas");
    Install<kplGui3dBarGraphPro>("CreateBarGraph");
    Install<kplGui3dLoaderPro>("CreateLoader");
    Install<kplGui3dSliderPro>("CreateSlider");
    Install<kplGui3dButtonMatrixPro>("CreateButtonMatrix");
    Install<kplGui3dNumericPadPro>("CreateNumbericPad");
    Install<kplGui3dColorPro>("CreateColor");

    InstallClassic<kplGui3dButtonPro>("Create3dButtonPro");
    InstallClassic<kplGui3dLineBorderPro>("Create3dLineBorderPro");
    InstallClassic<kplGui3dLoaderPro>("Create3dLoaderPro");
    InstallClassic<kplGui3dButtonMatrixPro>("Create3dButtonMatrixPro");
    InstallClassic<kplGui3dNumericPadPro>("Create3dNumericPadPro");
}
