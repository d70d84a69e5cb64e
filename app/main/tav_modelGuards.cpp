// tav_model's guards: the app's PIN lock and the password prompt of protected pages, both
// kept by its vnMainGuards.
#include "app/main/tav_model.h"

#include "core/storage/kplAccounts.h"
#include "widgets/login/kplIGui3dTavLoginProController.h"

namespace {

const kpl::kplIAccount* OnlyFavorite(const kpl::kplAccounts* accounts) {
    if (!accounts || accounts->favoriteAccounts().size() != 1) return nullptr;
    return accounts->favoriteAccounts().front().get();
}

} // namespace

kplIGui3dPasswordMessageBoxProController* tav_model::passwordMessageBox() const {
    return m_guards->passwordMessageBox();
}

kplIGui3dTavPinButtonMatrixProController* tav_model::pin() const { return m_guards->pin(); }

void tav_model::openPin(bool autoHide, bool isEditPin) { m_guards->openPin(autoHide, isEditPin); }

// The start-up and idle locks log in to the only favourite.
void tav_model::on_pin_unlocked() {
    const kpl::kplIAccount* favorite = OnlyFavorite(m_accounts.get());
    if (favorite && m_tav) {
        m_tav->set_autoResolveIp(favorite->autoResolveIP().value_or(true));
        Login(favorite->host(), kDefaultPort, favorite->user(), favorite->password(), favorite->name());
    }
}

void tav_model::ShowPasswordGui(const std::string& password, Node* node) { m_guards->ShowPasswordGui(password, node); }
