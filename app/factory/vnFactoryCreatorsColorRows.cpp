// The creators of the colour-light, seeker and drop-down rows.
#include "app/factory/vnFactoryCreators.h"

#include "app/factory/vnFactoryFrame.h"
#include "services/vnFactory.h"
#include "widgets/values/kplGui3dTavHUERowPro.h"
#include "widgets/values/kplGui3dTavRGBRowPro.h"
#include "widgets/values/kplGui3dTavRowDropDownPro.h"
#include "widgets/values/kplGui3dTavRowSeekerPro.h"

namespace {

using F = vnFactoryFrame;
// Finish takes the alignment as an int, so the enum value is cast once here and handed over by
// ValueRow for all four rows.
constexpr int kCenter = static_cast<int>(kplAlignUtility::EMode::Center);

// A value row of `size`, centred, with the row text and the feedback bar hidden.
template <class Component>
auto ValueRow(const char* creator, const std::string& name, const engine::Vector3& size) {
    auto w = F::New<Component>(creator);
    // Done before Finish, so the row is never finished with its bar still switched on.
    w.get()->set_isFeedbackBarVisible(false);
    F::Finish(*w.get(), size, kCenter, true, name);
    return w;
}

} // namespace

// Puts the four creators into their vnFactory slots; UninstallColorRows has to empty the same
// four, so a new row needs a line in both.
void vnFactoryCreators::InstallColorRows() {
    vnFactory::InstallCreateRGBRow(&CreateRGBRow);
    vnFactory::InstallCreateHUERow(&CreateHUERow);
    vnFactory::InstallCreateSeeker(&CreateSeeker);
    vnFactory::InstallCreateDropDown(&CreateDropDown);
}

void vnFactoryCreators::UninstallColorRows() {
    // An empty value takes the creator's place, so the slot no longer refers to this class.
    vnFactory::InstallCreateRGBRow({});
    vnFactory::InstallCreateHUERow({});
    vnFactory::InstallCreateSeeker({});
    vnFactory::InstallCreateDropDown({});
}

kplControllerRef<kplIGui3dTavRowRGBProController> vnFactoryCreators::CreateRGBRow(const std::string& name) {
    // The RGB and HUE rows take the double-row size, while the seeker and the drop-down take the
    // single one.
    return ValueRow<kplGui3dTavRGBRowPro>("CreateRGBRow", name, F::DoubleRow());
}

kplControllerRef<kplIGui3dTavRowHUEProController> vnFactoryCreators::CreateHUERow(const std::string& name) {
    return ValueRow<kplGui3dTavHUERowPro>("CreateHUERow", name, F::DoubleRow());
}

kplControllerRef<kplIGui3dTavRowSeekerProController> vnFactoryCreators::CreateSeeker(const std::string& name) {
    return ValueRow<kplGui3dTavRowSeekerPro>("CreateSeeker", name, F::Row());
}

kplControllerRef<kplIGui3dTavRowDropDownProController> vnFactoryCreators::CreateDropDown(const std::string& name) {
    return ValueRow<kplGui3dTavRowDropDownPro>("CreateDropDown", name, F::Row());
}
