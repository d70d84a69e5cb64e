/*
 * Wraps a plain button as the backdrop and keeps a list stretched over it. onAwake builds that
 * list and registers Layout, so rows added before it are dropped. Layout then refits the list to
 * the backdrop, on every Update and through the Follow hook. The shell class ties the controller
 * to a scene component, and the install function makes and finishes that shell whenever the
 * factory is asked for a panel.
 */
#pragma once
// A system-information panel for the main controllers' tests: a backdrop in the skin's
// tavBackgroundColorB with one vertical list filling it, to which AddInfoItem appends
// rows. InstallFakeSystemInfo fills vnFactory's slot with it (the app area,
// app-aligned, named "systemInfo"); the product's slot stays empty until the real panel.
#include "app/factory/vnFactoryFrame.h"
#include "core/Value.h"
#include "engine/Transform.h"
#include "services/vnFactory.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/entry/kplIGui3dTavSystemInfoProController.h"

namespace main_test {

class FakeSystemInfoController final : public kplIGui3dTavSystemInfoProController {
public:
    void onAwake(engine::Component* behaviour) {
        m_base.onAwake(behaviour);
        kplIGui3dItem* body = m_base.item();
        // Without an item there is no parent for the list, so it stays unset; list() then returns
        // null, and AddInfoItem and Layout do nothing.
        if (!body) return;
        m_base.onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
        if (kplIGui3dMesh* mesh = body->mesh(); mesh && kplGui3dPanelParts::skin()) {
            mesh->set_texture(nullptr);
            mesh->set_color(kplGui3dPanelParts::skin()->tavBackgroundColorB());
            mesh->Update();
        }
        m_list = kpl::Stage::Gui::System::CreateListRef();
        if (kplIGui3dListProController* list = m_list.get()) {
            list->item()->set_name("_list");
            list->item()->transform()->SetParent(body->transform(), false);
            list->item()->set_layer(body->layer());
            list->set_horizontal(false);
            list->set_outline(false);
            list->set_centerItems(false);
            if (kplIGui3dMesh* mesh = list->item()->mesh()) {
                // Fully transparent, so the backdrop's colour shows through behind the rows.
                mesh->set_color({0, 0, 0, 0});
                mesh->Update();
            }
        }
        // The callback captures this, so the controller must stay at its address for as long as
        // the item can call it.
        kplGui3dPanelParts::Follow(*body, {.layout = [this] { Layout(); }});
    }
    void onDestroy() { m_base.onDestroy(); }

    kplIGui3dItem* item() const override { return m_base.item(); }
    kplIGui3dMeshText* text() const override { return m_base.text(); }
    float zHeight() const override { return m_base.zHeight(); }
    void Update() override {
        m_base.Update();
        Layout();
    }
    kplIGui3dListProController* list() const override { return m_list.get(); }
    void AddInfoItem(kplIGui3dBaseController* row) override {
        if (kplIGui3dListProController* l = m_list.get()) {
            // Reorder follows each insertion, so a new row gets its place at once without waiting
            // for the next Update.
            l->AddItem(row, kpl::Value{}, false);
            l->Reorder(true);
        }
    }

private:
    void Layout() {
        kplIGui3dListProController* l = m_list.get();
        if (!l || !m_base.item()) return;
        l->item()->set_size(m_base.item()->size());
        // The small z offset keeps the list off the backdrop's plane, so the two do not coincide
        // in depth.
        l->item()->transform()->set_localPosition({0, 0, -0.001f});
        l->Reorder(true);
    }

    kplGui3dButtonProController m_base;
    kplControllerRef<kplIGui3dListProController> m_list;
};

class FakeSystemInfo final : public kplGui3dPanelShell<FakeSystemInfoController, kplIGui3dTavSystemInfoProController> {
};

inline void InstallFakeSystemInfo() {
    vnFactory::InstallCreateSystemInfo([] {
        auto w = vnFactoryFrame::New<FakeSystemInfo>("CreateSystemInfo");
        // Area and alignment are read when a panel is made, not at installation, so each panel
        // fits the app area of that moment.
        vnFactoryFrame::Finish(*w.get(), vnFactoryFrame::AppArea(), static_cast<int>(vnFactoryFrame::AppAlignment()),
                               false, "systemInfo");
        return w;
    });
}

} // namespace main_test
