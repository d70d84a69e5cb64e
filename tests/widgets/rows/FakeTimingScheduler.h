#pragma once
// A stand-in timing scheduler panel for the tests of its owners: an item on its own
// object and nothing drawn. It records what its owner sets and adds, and its Press...
// members act as the panel's buttons do (the options button moves the selection on
// first, then raises its event). `Live()` counts the panels whose object is alive.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "services/vnScreen.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "toolkit/time/kplIGui3dTimingSchedulerProController.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace widgets_test {

class FakeTimingSchedulerController final : public kplIGui3dTimingSchedulerProController {
public:
    FakeTimingSchedulerController() { ++LiveCount(); }
    ~FakeTimingSchedulerController() override { --LiveCount(); }

    static int Live() { return LiveCount(); }

    void onAwake(engine::Component* behaviour) {
        engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
        if (!obj) return;
        m_item = std::make_unique<kplGui3dItem>();
        m_item->Init(obj, kplGui3dPanelParts::Collider(*obj), this, 0);
    }
    void onDestroy() {
        if (m_item) m_item->Term();
    }

    kplIGui3dItem* item() const override { return m_item.get(); }
    kplIGui3dMeshText* text() const override { return nullptr; }
    float zHeight() const override { return 0; }
    void Update() override { ++updates; }

    std::string label() const override { return m_label; }
    void set_label(const std::string& label) override { m_label = label; }
    void setOptionIcon(const IconModel& icon) override { optionIcon = icon; }
    void setOptionsIcon(const std::vector<IconModel>& icons) override {
        optionsIcons = icons;
        m_selected = 0;
    }
    void setCommandIcon(const IconModel& icon) override { commandIcon = icon; }
    int optionsSelected() const override { return m_selected; }
    void set_optionsSelected(int index) override {
        m_selected = index >= 0 && index < static_cast<int>(optionsIcons.size()) ? index : 0;
    }
    bool enableDays() const override { return m_enableDays; }
    void set_enableDays(bool enable) override { m_enableDays = enable; }
    void addItem(kplIGui3dBaseController* item) override { m_items.push_back(item); }
    void removeItem(kplIGui3dBaseController* item) override { std::erase(m_items, item); }
    void removeItems() override {
        ++removeItemsCalls;
        m_items.clear();
    }
    std::vector<kplIGui3dBaseController*> GetItems() const override { return m_items; }

    kplGui3dTimingSchedulerProControllerEvent& onBackCallback() override { return m_onBack; }
    kplGui3dTimingSchedulerProControllerEvent& onOptionBarButtonClickedCallback() override { return m_onOptionBar; }
    kplGui3dTimingSchedulerProControllerEvent& onOptionsButtonClickedCallback() override { return m_onOptions; }
    kplGui3dTimingSchedulerProControllerEvent& onCommandsButtonClickedCallback() override { return m_onCommands; }

    // The panel's buttons.
    void PressBack() { m_onBack(this); }
    void PressOptionBar() { m_onOptionBar(this); }
    void PressOptions() {
        if (!optionsIcons.empty()) m_selected = (m_selected + 1) % static_cast<int>(optionsIcons.size());
        m_onOptions(this);
    }
    void PressCommand() { m_onCommands(this); }

    // What the owner set.
    std::optional<IconModel> optionIcon;
    std::vector<IconModel> optionsIcons;
    std::optional<IconModel> commandIcon;
    int updates = 0;
    int removeItemsCalls = 0;

private:
    static int& LiveCount() {
        static int count = 0;
        return count;
    }

    std::unique_ptr<kplGui3dItem> m_item;
    std::string m_label;
    int m_selected = 0;
    bool m_enableDays = true;
    std::vector<kplIGui3dBaseController*> m_items;
    kplGui3dTimingSchedulerProControllerEvent m_onBack;
    kplGui3dTimingSchedulerProControllerEvent m_onOptionBar;
    kplGui3dTimingSchedulerProControllerEvent m_onOptions;
    kplGui3dTimingSchedulerProControllerEvent m_onCommands;
};

class FakeTimingScheduler final
    : public kplGui3dPanelShell<FakeTimingSchedulerController, kplIGui3dTimingSchedulerProController> {};

// What the factory's creator does: a new object with a 1 x 1 box collider under the GUI
// system's root, the panel on it, its item (app width x 2) named `name`, aligned to the
// screen's centre, on the main layer, laid out once.
inline kplControllerRef<kplIGui3dTimingSchedulerProController> CreateFakeTimingScheduler(const std::string& name) {
    auto* obj = engine::SceneObject::Create(name);
    obj->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
    obj->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0});
    auto* shell = obj->AddComponent<FakeTimingScheduler>();
    kplIGui3dItem* item = shell->kplController()->item();
    item->set_size({vnScreen::AppWidth(), 2, 0});
    item->AlignToScreen(kplAlignUtility::EMode::Center);
    item->set_name(name);
    item->set_layer(kpl::Stage::Gui::System::mainLayerID());
    shell->kplController()->Update();
    return {shell->kplController(), shell};
}

} // namespace widgets_test
