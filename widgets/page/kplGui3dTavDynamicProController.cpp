/*
 * Runs the body's build first, then re-raises its selection event with this row as the sender and
 * switches the drop-down to normal item style.
 */
#include "widgets/page/kplGui3dTavDynamicProController.h"

kplGui3dTavDynamicProController::kplGui3dTavDynamicProController() = default;
kplGui3dTavDynamicProController::~kplGui3dTavDynamicProController() = default;

void kplGui3dTavDynamicProController::onAwake(engine::Component* behaviour) {
    m_body.onAwake(behaviour);
    m_body.onSelectionChangedCallback() +=
        [this](kplIGui3dTavSeatProController*) { m_onSelectionChangedCallback(this); };
    // A body without a drop-down skips the style change.
    if (kplIGui3dDropDownProController* dropDown = m_body.dropDown()) {
        dropDown->set_eVisualItemsStyle(kplGui3dDropDownProControllerEVisualItemsStyle::Normal);
        dropDown->Update();
    }
}
