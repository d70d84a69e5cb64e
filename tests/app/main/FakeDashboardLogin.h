#pragma once
// A server column for the dashboard controller's tests: a plain panel button that keeps
// the handlers the controller sets and lets a test raise them (a tap on a connection, the
// editor or the settings page opening, a connection stored or deleted, a PIN change).
// Every ClosePinPopUp call is counted; the number of columns made is kept.
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/LoginDataModel.h"
#include "services/vnFactory.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/login/kplIGui3dTavDashboardLoginProController.h"

#include <memory>
#include <string>

namespace main_test {

class FakeDashboardLoginController final : public kplIGui3dTavDashboardLoginProController {
public:
    void onAwake(engine::Component* shell) {
        m_base.onAwake(shell);
        m_base.onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    }
    void onDestroy() { m_base.onDestroy(); }

    kplIGui3dItem* item() const override { return m_base.item(); }
    kplIGui3dMeshText* text() const override { return m_base.text(); }
    float zHeight() const override { return m_base.zHeight() - 0.001f; }
    void Update() override { m_base.Update(); }

    kplIGui3dTavDashboardLoginProConnectionEvent& onConnectLoginCallback() override { return m_connect; }
    void set_onConnectLoginCallback(kplIGui3dTavDashboardLoginProConnectionEvent h) override {
        m_connect = std::move(h);
    }
    kplIGui3dTavDashboardLoginProConnectionEvent& onEnterInEditMode() override { return m_edit; }
    void set_onEnterInEditMode(kplIGui3dTavDashboardLoginProConnectionEvent h) override { m_edit = std::move(h); }
    kplIGui3dTavDashboardLoginProEvent& onEditSetting() override { return m_editSetting; }
    void set_onEditSetting(kplIGui3dTavDashboardLoginProEvent h) override { m_editSetting = std::move(h); }
    kplIGui3dTavDashboardLoginProEvent& onSaveAccount() override { return m_save; }
    void set_onSaveAccount(kplIGui3dTavDashboardLoginProEvent h) override { m_save = std::move(h); }
    kplIGui3dTavDashboardLoginProConnectionEvent& onRemoveLogin() override { return m_remove; }
    void set_onRemoveLogin(kplIGui3dTavDashboardLoginProConnectionEvent h) override { m_remove = std::move(h); }
    kplIGui3dTavDashboardLoginProEvent& onChangePin() override { return m_changePin; }
    void set_onChangePin(kplIGui3dTavDashboardLoginProEvent h) override { m_changePin = std::move(h); }
    std::string appVersion() const override { return m_version; }
    void set_appVersion(const std::string& version) override { m_version = version; }
    void ClosePinPopUp() override { ++closePinPopUps; }

    // A tap on a connection row with these details.
    void Tap(const std::string& name, const std::string& host, const std::string& user, const std::string& password) {
        const LoginDataModel data(name, host, password, user, engine::Color32(255, 255, 255, 255),
                                  engine::Color32(0, 0, 0, 255), nullptr, false, false, true, true);
        m_connect(this, &data);
    }
    void OpenEditor() { m_edit(this, nullptr); }
    void EditSetting() { m_editSetting(this); }
    void ChangePin() { m_changePin(this); }

    int closePinPopUps = 0;

private:
    kplGui3dButtonProController m_base;
    kplIGui3dTavDashboardLoginProConnectionEvent m_connect;
    kplIGui3dTavDashboardLoginProConnectionEvent m_edit;
    kplIGui3dTavDashboardLoginProEvent m_editSetting;
    kplIGui3dTavDashboardLoginProEvent m_save;
    kplIGui3dTavDashboardLoginProConnectionEvent m_remove;
    kplIGui3dTavDashboardLoginProEvent m_changePin;
    std::string m_version;
};

class FakeDashboardLogin final : public engine::Component {
public:
    FakeDashboardLoginController controller;

protected:
    void OnCreate() override { controller.onAwake(this); }
    void OnDestroy() override { controller.onDestroy(); }
};

// The columns made through the factory slot; the last one is the current.
struct FakeDashboardLogins {
    int made = 0;
    FakeDashboardLoginController* last = nullptr;
};

// Installs the fake column in the factory slot (made the factory's way: under the GUI
// host with a 1 x 1 collider, on the main layer).
inline std::shared_ptr<FakeDashboardLogins> InstallFakeDashboardLogin() {
    auto logins = std::make_shared<FakeDashboardLogins>();
    vnFactory::InstallCreateTavDashboardLogin([logins]() -> kplControllerRef<kplIGui3dTavDashboardLoginProController> {
        auto* obj = engine::SceneObject::Create("servers");
        obj->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
        kplGui3dPanelParts::Collider(*obj);
        auto* shell = obj->AddComponent<FakeDashboardLogin>();
        if (kplIGui3dItem* item = shell->controller.item()) item->set_layer(kpl::Stage::Gui::System::mainLayerID());
        ++logins->made;
        logins->last = &shell->controller;
        return {&shell->controller, shell};
    });
    return logins;
}

} // namespace main_test
