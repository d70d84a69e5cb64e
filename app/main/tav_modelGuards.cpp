// tav_model's guards: the app's PIN lock and the password prompt of protected pages.
#include "app/main/tav_model.h"

#include "app/base/vnFactory.h"
#include "app/base/vnPinStore.h"
#include "app/base/vnScreen.h"
#include "core/Console.h"
#include "core/storage/kplAccounts.h"
#include "engine/Preferences.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "platform/Crypto.h"
#include "scene/SceneGraphAll.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/panels/kplIGui3dPasswordMessageBoxProController.h"
#include "widgets/entry/kplIGui3dTavPinButtonMatrixProController.h"
#include "widgets/login/kplIGui3dTavLoginProController.h"

#include <exception>

using kpl::Stage::Gui::System;
using SG = kpl::Ruvo::SceneGraph;

namespace {

const kpl::kplIAccount* OnlyFavorite(const kpl::kplAccounts* accounts) {
    if (!accounts || accounts->favoriteAccounts().size() != 1) return nullptr;
    return accounts->favoriteAccounts().front().get();
}

} // namespace

kplIGui3dPasswordMessageBoxProController* tav_model::passwordMessageBox() const { return m_passwordMessageBox.get(); }

// ---- the PIN lock

kplIGui3dTavPinButtonMatrixProController* tav_model::pin() const { return m_pin.get(); }

void tav_model::place_pin() {
    kplIGui3dTavPinButtonMatrixProController* keypad = m_pin.get();
    if (!keypad || !keypad->item()) return;
    kplIGui3dItem* item = keypad->item();
    item->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
    item->AlignToScreen(vnScreen::AlignmentMode());
    const engine::Vector3 p = item->transform()->localPosition();
    item->transform()->set_localPosition({p.x, p.y, -90.0f});
}

void tav_model::openPin(bool autoHide, bool isEditPin) {
    if (m_pin) return;
    m_pinValue = engine::Preferences::GetInt(vnPinStore::kActiveKey, 0);
    if (!vnPinStore::IsLockOn()) return;
    try {
        m_pin = vnFactory::CreatePin("_pin");
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
        return;
    }
    kplIGui3dTavPinButtonMatrixProController* keypad = m_pin.get();
    if (!keypad || !keypad->item()) {
        m_pin = nullptr;
        return;
    }
    keypad->set_autoHide(autoHide);
    place_pin();
    keypad->onCorrectInsertPin() +=
        [this, isEditPin](kplIGui3dTavPinButtonMatrixProController*) { on_pin_correct(isEditPin); };
    keypad->onClose() += [this, isEditPin](kplIGui3dTavPinButtonMatrixProController*) { on_pin_close(isEditPin); };
    kplIGui3dItem* item = keypad->item();
    item->onLayerChangedCallback() += [this](engine::SceneObject* obj, int) {
        kplIGui3dTavPinButtonMatrixProController* k = m_pin.get();
        if (k && k->item() && obj) k->item()->set_layer(obj->layer());
    };
    item->onScreenChangedCallback() += [this](float, float) { place_pin(); };
    item->set_layer(System::overlayLayerID());
    System::ShowOverlayCamera(true, false, {});
    keypad->setPin(engine::Preferences::GetString(vnPinStore::kPinKey, ""));
}

void tav_model::on_pin_correct(bool isEditPin) {
    if (kplIGui3dTavPinButtonMatrixProController* keypad = m_pin.get()) {
        if (keypad->item() && keypad->item()->gameObject()) keypad->item()->gameObject()->Destroy();
        m_pin = nullptr;
        // The lock that verified a PIN change leaves the settings page as it is; the
        // start-up and idle locks log in to the only favourite.
        const kpl::kplIAccount* favorite = isEditPin ? nullptr : OnlyFavorite(m_accounts.get());
        if (favorite && m_tav) {
            m_tav->set_autoResolveIp(favorite->autoResolveIP().value_or(true));
            Login(favorite->host(), kDefaultPort, favorite->user(), favorite->password(), favorite->name());
        }
    }
    System::ShowOverlayCamera(false, false, {});
}

void tav_model::on_pin_close(bool isEditPin) {
    if (kplIGui3dTavPinButtonMatrixProController* keypad = m_pin.get()) {
        if (keypad->item() && keypad->item()->gameObject()) keypad->item()->gameObject()->Destroy();
        m_pin = nullptr;
        if (isEditPin)
            if (kplIGui3dTavLoginProController* screen = m_login.get()) screen->ClosePinPopUp();
    }
    System::ShowOverlayCamera(false, false, {});
}

// ---- the password prompt of protected pages

void tav_model::place_password_prompt() {
    kplIGui3dPasswordMessageBoxProController* box = m_passwordMessageBox.get();
    if (!box || !box->item()) return;
    kplIGui3dItem* item = box->item();
    item->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
    item->AlignToScreen(vnScreen::AlignmentMode());
    const engine::Vector3 p = item->transform()->localPosition();
    item->transform()->set_localPosition({p.x, p.y, -0.001f});
}

void tav_model::ShowPasswordGui(const std::string& password, Node* node) {
    if (m_passwordMessageBox) return;
    try {
        m_passwordMessageBox = vnFactory::CreatePasswordMessageBox("_passwordMessageBox");
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
        return;
    }
    kplIGui3dPasswordMessageBoxProController* box = m_passwordMessageBox.get();
    if (!box || !box->item()) return;
    place_password_prompt();
    // The page's scene is remembered: a page of a scene that went meanwhile is not built.
    SG::Scene* scene =
        node ? (node->eType() == SG::EType::Scene ? static_cast<SG::Scene*>(node) : node->scene()) : nullptr;
    box->onConfirmPassword().Set([this, password, node, scene](kplIGui3dPasswordMessageBoxProController*) {
        if (!m_tav || m_tav->scene() != scene) {
            close_password_prompt();
            return;
        }
        on_password_confirmed(password, node);
    });
    System::ShowLayerMessageBox(box);
    box->item()->onScreenChangedCallback() += [this](float, float) { place_password_prompt(); };
}

void tav_model::on_password_confirmed(const std::string& password, Node* node) {
    kplIGui3dPasswordMessageBoxProController* box = m_passwordMessageBox.get();
    if (!box || !node) return;
    SG::Scene* scene = m_tav ? m_tav->scene() : nullptr;
    // "[reference]": the password is the current text of that information node, so the
    // server can change it at run time.
    std::optional<std::string> expected = password;
    if (password.size() >= 2 && password.front() == '[' && password.back() == ']') {
        std::string reference;
        for (char c : password)
            if (c != '[' && c != ']') reference += c;
        expected.reset();
        SG::Base* component = scene && !reference.empty() ? scene->GetComponentByReference(reference) : nullptr;
        if (component && component->eType() == SG::EType::Info) expected = static_cast<SG::Info*>(component)->value();
    }
    // Compared in constant time; neither text is logged. The server enforces the access.
    const bool match = expected && !expected->empty() && platform::ConstantTimeEquals(*expected, box->GetValue());
    if (match) {
        Build(node, false, false, false, -1, -1);
        close_password_prompt();
        return;
    }
    const bool defaultPage =
        node->eType() == SG::EType::Scene && scene && scene->defaultLocaltion.x > 0 && scene->defaultLocaltion.y > 0;
    if (defaultPage) {
        System::HideKeyboardWithoutDone();
        return;
    }
    close_password_prompt();
}

void tav_model::close_password_prompt() {
    System::HideLayerPopUp();
    if (kplIGui3dPasswordMessageBoxProController* box = m_passwordMessageBox.get(); box && box->item())
        if (engine::SceneObject* obj = box->item()->gameObject()) obj->Destroy();
    m_passwordMessageBox = nullptr;
    System::HideKeyboardWithoutDone();
}
