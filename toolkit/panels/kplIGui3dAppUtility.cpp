/*
 * Holds the one shared utility the app installs and supplies the default app area and the
 * printable font size names.
 */
#include "toolkit/panels/kplIGui3dAppUtility.h"

#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"

#include <utility>

namespace {

// A function-local static is built at the first call, so Install works even during static
// initialisation elsewhere.
std::shared_ptr<kplIGui3dAppUtility>& Installed() {
    static std::shared_ptr<kplIGui3dAppUtility> utility;
    return utility;
}

} // namespace

engine::Vector2 kplIGui3dAppUtility::appSize() const {
    const kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera();
    if (!camera) return {2, 2};
    const engine::Vector3 view = camera->worldViewDelta();
    return {view.x, view.y};
}

// The pointer carries no ownership: it lasts only while this slot or another owner keeps the
// utility.
kplIGui3dAppUtility* kplIGui3dAppUtility::installed() { return Installed().get(); }

void kplIGui3dAppUtility::Install(std::shared_ptr<kplIGui3dAppUtility> utility) { Installed() = std::move(utility); }

std::string ToString(kplIGui3dAppUtility::EFontSize size) {
    using E = kplIGui3dAppUtility::EFontSize;
    switch (size) {
    case E::small: return "small";
    case E::medium: return "medium";
    case E::large: return "large";
    }
    // A value outside the enumerators prints as its number, so a cast 7 gives "7".
    return std::to_string(static_cast<int>(size));
}
