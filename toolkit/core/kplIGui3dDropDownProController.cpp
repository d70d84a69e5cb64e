/*
 * Names the list styles and supplies the default text size that a field reports unless it
 * overrides it.
 */
#include "toolkit/core/kplIGui3dDropDownProController.h"

#include "toolkit/core/kplIGui3dMeshText.h"

std::string ToString(kplGui3dDropDownProControllerEVisualItemsStyle e) {
    switch (e) {
    case kplGui3dDropDownProControllerEVisualItemsStyle::TavClassic: return "TavClassic";
    case kplGui3dDropDownProControllerEVisualItemsStyle::Normal: return "Normal";
    case kplGui3dDropDownProControllerEVisualItemsStyle::Auto: return "Auto";
    }
    return std::to_string(static_cast<int>(e));
}

float kplIGui3dDropDownProController::textSize() const {
    // Asks the virtual text() of the concrete field; one without a text mesh answers 0.
    const kplIGui3dMeshText* shown = text();
    return shown ? shown->fontSize() : 0.0f;
}
