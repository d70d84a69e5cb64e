/*
 * Runs the scene's PIN pad on the shared keypad body: the body's save and delete reports become
 * the pad's events, and the typed digits are checked against the stored form given to setPin.
 */
#include "widgets/entry/kplGui3dTavPinPadProController.h"

#include "services/vnPinStore.h"

#include <algorithm>

kplGui3dTavPinPadProController::kplGui3dTavPinPadProController()
    : m_body(kplGui3dTavPinKeypadBody::Style::Scene, kplGui3dTavPinKeypadBody::kMaxIndicators, 6) {}

kplGui3dTavPinPadProController::~kplGui3dTavPinPadProController() {
    std::fill(m_userPin.begin(), m_userPin.end(), '\0');
}

void kplGui3dTavPinPadProController::onAwake(engine::Component* behaviour) {
    m_body.onAwake(behaviour, {.saved = [this] { on_saved(); },
                               .deleted =
                                   [this](bool close) {
                                       if (close)
                                           m_onClose(this);
                                       else
                                           m_onDeletePressed(this);
                                   }});
    m_zHeight = 0;
}

void kplGui3dTavPinPadProController::onDestroy() { m_body.onDestroy(); }

// A count outside 4 to 6 leaves the old one in force.
void kplGui3dTavPinPadProController::set_PinDigit(int digits) {
    if (digits < 4 || digits > 6) return;
    m_body.set_digits(digits);
    m_body.Layout();
}

void kplGui3dTavPinPadProController::setPin(std::string_view stored) { m_userPin = std::string(stored); }

// Each save raises onSavePressed, right or wrong; onCorrectInsertPin follows it only when Verify
// accepts the typed digits.
void kplGui3dTavPinPadProController::on_saved() {
    m_onSavePressed(this);
    // an empty stored form matches nothing
    if (vnPinStore::Verify(m_userPin, m_body.typed())) m_onCorrectInsertPin(this);
}
