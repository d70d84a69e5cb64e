/*
 * Connects the four-digit keypad body to the controller's events and checks the typed digits
 * against the form given to setPin. The body reports through two callbacks: save goes through
 * on_saved to check, and delete becomes either a close or a delete event.
 */
#include "widgets/entry/kplGui3dTavPinButtonMatrixProController.h"

#include "engine/Preferences.h"
#include "services/vnPinStore.h"

kplGui3dTavPinButtonMatrixProController::kplGui3dTavPinButtonMatrixProController()
    : m_body(kplGui3dTavPinKeypadBody::Style::App, 4, 4) {}

kplGui3dTavPinButtonMatrixProController::~kplGui3dTavPinButtonMatrixProController() = default;

void kplGui3dTavPinButtonMatrixProController::onAwake(engine::Component* behaviour) {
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

void kplGui3dTavPinButtonMatrixProController::onDestroy() { m_body.onDestroy(); }

void kplGui3dTavPinButtonMatrixProController::setPin(std::string_view stored) {
    m_userPin = std::string(stored);
    m_hasUserPin = true;
}

bool kplGui3dTavPinButtonMatrixProController::check() {
    // Until setPin has been called nothing can match, so onCorrectInsertPin is not raised whatever
    // is typed.
    if (!m_hasUserPin || !vnPinStore::Verify(m_userPin, m_body.typed())) return false;
    // The first correct entry against the older form still stored under "pin" has the
    // store rewrite it; the keypad then compares with the salted form.
    if (vnPinStore::IsOlderForm(m_userPin) && engine::Preferences::GetString(vnPinStore::kPinKey) == m_userPin &&
        vnPinStore::Check(m_body.typed()))
        m_userPin = engine::Preferences::GetString(vnPinStore::kPinKey);
    return true;
}

// The body reports save only at the full digit count. onSavePressed comes first, so a handler that
// calls setPin there has its form used by the check that follows.
void kplGui3dTavPinButtonMatrixProController::on_saved() {
    m_onSavePressed(this);
    if (check()) m_onCorrectInsertPin(this);
}
