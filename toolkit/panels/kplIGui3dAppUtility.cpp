#include "toolkit/panels/kplIGui3dAppUtility.h"

#include <utility>

namespace {

std::shared_ptr<kplIGui3dAppUtility>& Installed() {
    static std::shared_ptr<kplIGui3dAppUtility> utility;
    return utility;
}

} // namespace

kplIGui3dAppUtility* kplIGui3dAppUtility::installed() { return Installed().get(); }

void kplIGui3dAppUtility::Install(std::shared_ptr<kplIGui3dAppUtility> utility) { Installed() = std::move(utility); }

std::string ToString(kplIGui3dAppUtility::EFontSize size) {
    using E = kplIGui3dAppUtility::EFontSize;
    switch (size) {
    case E::small: return "small";
    case E::medium: return "medium";
    case E::large: return "large";
    }
    return std::to_string(static_cast<int>(size));
}
