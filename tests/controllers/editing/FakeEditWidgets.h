#pragma once
// Stand-ins for the widgets whose handlers the interface editor's tests watch: each keeps
// what the editor hands it (no scene objects; the rows' base row is a plain one).
#include "services/kplIGui3dTavIPCameraProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/values/kplIGui3dTavRowDropDownProController.h"
#include "widgets/values/kplIGui3dTavRowShutterProController.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace editing_test {

class FakeWidget : public virtual kplIGui3dBaseController {
public:
    kplIGui3dItem* item() const override { return nullptr; }
    kplIGui3dMeshText* text() const override { return nullptr; }
    float zHeight() const override { return 0; }
    void Update() override { ++updates; }
    int updates = 0;
};

class FakeShutterRow final : public FakeWidget, public kplIGui3dTavRowShutterProController {
public:
    bool isFeedbackBarVisible() const override { return false; }
    void set_isFeedbackBarVisible(bool) override {}
    bool isArrowSubMenuVisible() const override { return false; }
    void set_isArrowSubMenuVisible(bool) override {}
    bool isTimerRow() const override { return false; }
    void set_isTimerRow(bool) override {}
    bool IsHide() const override { return false; }
    void set_IsHide(bool) override {}
    bool IsDisable() const override { return false; }
    void set_IsDisable(bool) override {}
    bool isTimerMode() const override { return false; }
    void set_isTimerMode(bool) override {}
    int GetValue() const override { return -1; }
    kplGui3dTavRowShutterProEvent& onValueChangeCallback() override { return m_onValue; }
    kplGui3dTavRowProController* baseItemRow() override { return &base; }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() override { return m_onComponent; }
    void SetIcons(const IconModel& l, const IconModel& h, const IconModel& r, EShutterState s) override {
        left = l;
        hand = h;
        right = r;
        state = s;
    }
    void DisableAllInteraction(bool) override {}
    void SetValue(int) override {}
    IconModel arrowLeftIcon() const override { return left; }
    IconModel arrowRightIcon() const override { return right; }
    IconModel handIcon() const override { return hand; }
    EShutterState GetValueAsEnum() const override { return EShutterState::unknown; }

    kplGui3dTavRowProController base;
    IconModel left, hand, right;
    std::optional<EShutterState> state;

private:
    kplGui3dTavRowShutterProEvent m_onValue;
    kplGui3dTavRowChildComponentProEvent m_onComponent;
};

class FakeDropDownRow final : public FakeWidget, public kplIGui3dTavRowDropDownProController {
public:
    int selectedItem() const override { return selected; }
    void set_selectedItem(int value) override {
        selected = items.empty() ? -1 : std::clamp(value, -1, static_cast<int>(items.size()) - 1);
    }
    int countItems() const override { return static_cast<int>(items.size()); }
    void DisableDropDownArrow(bool disable) override { arrowDisabled = disable; }
    void ClearAllItems() override {
        items.clear();
        selected = -1;
    }
    void AddItem(const std::string& name) override { items.push_back({name, {}, {}, {1, 1, 1, 1}}); }
    void AddItem(const std::string& name, const engine::Color& color) override {
        items.push_back({name, {}, {}, color});
    }
    void AddItem(const std::string& name, std::shared_ptr<engine::Texture2D> t, const engine::Vector4& tt) override {
        items.push_back({name, std::move(t), tt, {1, 1, 1, 1}});
    }
    void AddItem(const std::string& name, const engine::Color& color, std::shared_ptr<engine::Texture2D> t,
                 const engine::Vector4& tt) override {
        items.push_back({name, std::move(t), tt, color});
    }
    void DisableAllInteraction(bool) override {}
    std::optional<kplGui3dDropDownProControllerItem> GetItem(int index) const override {
        if (index < 0 || index >= countItems()) return std::nullopt;
        return items[static_cast<std::size_t>(index)];
    }
    kplGui3dTavRowDropDownProEvent& onSelectionChangedCallback() override { return m_onSelection; }
    kplGui3dTavRowProController* baseItemRow() override { return &base; }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() override { return m_onComponent; }
    bool isFeedbackBarVisible() const override { return false; }
    void set_isFeedbackBarVisible(bool) override {}
    bool isArrowSubMenuVisible() const override { return false; }
    void set_isArrowSubMenuVisible(bool) override {}
    bool isReadOnly() const override { return false; }
    void set_isReadOnly(bool) override {}
    bool isOnlyText() const override { return false; }
    void set_isOnlyText(bool) override {}
    bool IsHide() const override { return false; }
    void set_IsHide(bool) override {}
    bool IsDisable() const override { return false; }
    void set_IsDisable(bool) override {}
    bool useTimerUI() const override { return false; }
    void set_useTimerUI(bool) override {}
    bool isTimerMode() const override { return false; }
    void set_isTimerMode(bool) override {}

    kplGui3dTavRowProController base;
    std::vector<kplGui3dDropDownProControllerItem> items;
    int selected = -1;
    bool arrowDisabled = false;

private:
    kplGui3dTavRowDropDownProEvent m_onSelection;
    kplGui3dTavRowChildComponentProEvent m_onComponent;
};

class FakeCameraTile final : public FakeWidget, public kplIGui3dTavIPCameraProController {
public:
    void setImage(std::shared_ptr<engine::Texture2D>) override {}
    void ShowLoader() override {}
    void HideLoader() override {}
    bool loaderIsHide() const override { return true; }
    void ShowError() override {}
    void HideError() override {}
    bool errorOnLoadCamera() const override { return false; }
    kplIGui3dItem* letterBoxImage() const override { return nullptr; }
    kplGui3dTavIPCameraProControllerEvent& onDestroyCamera() override { return m_onDestroy; }
    kplGui3dTavIPCameraProControllerEvent& onClickCamera() override { return m_onClick; }
    kpl::Delegate<void()>& onClickComponentCallback() override { return m_onComponent; }
    void set_loaderIsHide(bool) override {}
    std::shared_ptr<engine::Texture2D> cameraTexture() const override { return nullptr; }
    bool IsHide() const override { return false; }
    void set_IsHide(bool) override {}
    bool IsDisable() const override { return false; }
    void set_IsDisable(bool) override {}
    bool isTimerMode() const override { return false; }
    void set_isTimerMode(bool) override {}
    bool isInteractive() const override { return true; }
    void set_isInteractive(bool) override {}
    void setIcon(std::optional<IconModel> icon) override { icons.push_back(std::move(icon)); }

    std::vector<std::optional<IconModel>> icons;

private:
    kplGui3dTavIPCameraProControllerEvent m_onDestroy;
    kplGui3dTavIPCameraProControllerEvent m_onClick;
    kpl::Delegate<void()> m_onComponent;
};

} // namespace editing_test
