// The creators of the page extras: the map-template canvas, the label and the list view.
#include "app/factory/vnFactoryCreators.h"

#include "app/factory/vnFactoryFrame.h"
#include "services/vnFactory.h"
#include "widgets/containers/kplGui3dTavLabelPro.h"
#include "widgets/containers/kplGui3dTavListViewPro.h"
#include "widgets/containers/kplGui3dTavMapTemplatePro.h"

namespace {

using F = vnFactoryFrame;

} // namespace

// The canvas starts as a square of one row without a screen alignment. That is only a starting
// size, and a caller that needs a larger canvas has to resize it.
kplControllerRef<kplIGui3dTavMapTemplateProController> vnFactoryCreators::CreateMapTemplate(const std::string& name) {
    auto w = F::New<kplGui3dTavMapTemplatePro>("CreateMapTemplate");
    F::Finish(*w.get(), F::RowSquare(), F::kUnaligned, false, name);
    return w;
}

// The label and the list view share the same frame: a row of full width, unaligned, under the
// caller's name. They differ only in the component that is made.
kplControllerRef<kplIGui3dTavLabelProController> vnFactoryCreators::CreateLabel(const std::string& name) {
    auto w = F::New<kplGui3dTavLabelPro>("CreateLabel");
    F::Finish(*w.get(), F::FullWidthRow(), F::kUnaligned, false, name);
    return w;
}

kplControllerRef<kplIGui3dTavListViewProController> vnFactoryCreators::CreateListView(const std::string& name) {
    auto w = F::New<kplGui3dTavListViewPro>("CreateListView");
    F::Finish(*w.get(), F::FullWidthRow(), F::kUnaligned, false, name);
    return w;
}

// Makes the three creators reachable through vnFactory, whose slots hold them until
// UninstallExtras.
void vnFactoryCreators::InstallExtras() {
    vnFactory::InstallCreateMapTemplate(&CreateMapTemplate);
    vnFactory::InstallCreateLabel(&CreateLabel);
    vnFactory::InstallCreateListView(&CreateListView);
}

// Mirrors InstallExtras slot by slot; a creator added there needs its empty counterpart here.
void vnFactoryCreators::UninstallExtras() {
    vnFactory::InstallCreateMapTemplate({});
    vnFactory::InstallCreateLabel({});
    vnFactory::InstallCreateListView({});
}
