#pragma once
// A stand-in for the app's PIN keypad in vnFactory's CreatePin slot: a plain item with
// the keypad's rules (digits up to four, delete, save checking through vnPinStore once a
// reference was given), whose keys a test presses. Header-only, so the tests of every
// library above the widgets can use it.
//
//   auto keypads = widgets_test::InstallFakePinKeypads();   // fills the slot
//   ...                                                      // code under test opens one
//   keypads->Current()->Type("1234"); keypads->Current()->PressSave();
//   vnFactory::InstallCreatePin({});                         // in TearDown
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "services/vnFactory.h"
#include "services/vnPinStore.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/entry/kplIGui3dTavPinButtonMatrixProController.h"

#include <memory>
#include <string>
#include <string_view>

namespace widgets_test {

class FakePinKeypadController final : public kplIGui3dTavPinButtonMatrixProController {
public:
    void onAwake(engine::Component* behaviour) {
        m_item = kplGui3dPanelParts::CreateItem(*behaviour->sceneObject(), this, {});
    }
    void onDestroy() {
        if (m_item) m_item->Term();
    }

    kplIGui3dItem* item() const override { return m_item.get(); }
    kplIGui3dMeshText* text() const override { return nullptr; }
    float zHeight() const override { return 0; }
    void Update() override {}

    kplGui3dTavPinButtonMatrixProEvent& onCorrectInsertPin() override { return m_onCorrect; }
    kplGui3dTavPinButtonMatrixProEvent& onClose() override { return m_onClose; }
    kplGui3dTavPinButtonMatrixProEvent& onDeletePressed() override { return m_onDelete; }
    kplGui3dTavPinButtonMatrixProEvent& onSavePressed() override { return m_onSave; }
    std::string getPin() const override { return m_typed; }
    void setPin(std::string_view stored) override {
        m_reference = std::string(stored);
        m_hasReference = true;
    }
    bool autoHide() const override { return m_autoHide; }
    void set_autoHide(bool value) override { m_autoHide = value; }

    // The keys.
    void PressDigit(char digit) {
        if (digit >= '0' && digit <= '9' && m_typed.size() < 4) m_typed += digit;
    }
    void Type(std::string_view digits) {
        for (char c : digits) PressDigit(c);
    }
    void PressDelete() {
        const bool nothingTyped = m_typed.empty();
        m_typed.clear();
        if (nothingTyped && m_autoHide)
            m_onClose(this);
        else
            m_onDelete(this);
    }
    void PressSave() {
        if (m_typed.size() != 4) return;
        m_onSave(this);
        if (m_hasReference && vnPinStore::Check(m_typed)) m_onCorrect(this);
    }

    bool hasReference() const { return m_hasReference; }
    const std::string& reference() const { return m_reference; }

private:
    std::unique_ptr<kplGui3dItem> m_item;
    kplGui3dTavPinButtonMatrixProEvent m_onCorrect;
    kplGui3dTavPinButtonMatrixProEvent m_onClose;
    kplGui3dTavPinButtonMatrixProEvent m_onDelete;
    kplGui3dTavPinButtonMatrixProEvent m_onSave;
    std::string m_typed;
    std::string m_reference;
    bool m_hasReference = false;
    bool m_autoHide = false;
};

using FakePinKeypadPro = kplGui3dPanelShell<FakePinKeypadController, kplIGui3dTavPinButtonMatrixProController>;

// The keypads the slot made.
struct FakePinKeypads {
    int made = 0;
    std::string lastName;
    engine::Handle<engine::Component> last;

    // The keypad made last while its object lives, else none.
    FakePinKeypadController* Current() const {
        auto* shell = dynamic_cast<FakePinKeypadPro*>(last.get());
        if (!shell || !shell->sceneObject() || shell->sceneObject()->isDestroyRequested()) return nullptr;
        return &shell->controller();
    }
};

// Fills vnFactory's CreatePin slot with stand-ins made under the GUI host.
inline std::shared_ptr<FakePinKeypads> InstallFakePinKeypads() {
    auto keypads = std::make_shared<FakePinKeypads>();
    vnFactory::InstallCreatePin([keypads](const std::string& name) {
        auto* obj = engine::SceneObject::Create(name);
        obj->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
        obj->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0});
        auto* shell = obj->AddComponent<FakePinKeypadPro>();
        ++keypads->made;
        keypads->lastName = name;
        keypads->last = shell;
        return kplControllerRef<kplIGui3dTavPinButtonMatrixProController>(shell->kplController(), shell);
    });
    return keypads;
}

} // namespace widgets_test
