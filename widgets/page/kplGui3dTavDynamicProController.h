#pragma once
// kplGui3dTavDynamicProController: the dynamic list row (see
// kplIGui3dTavDynamicProController). It lays out and behaves as the seat row, whose
// controller it runs as its body (the drop-down field "_dropDown", the over button
// "_dropDownOverButton" that takes the taps in timer mode, the layouts by style, the
// hidden and disabled looks); its own difference: the open list draws its entries in the
// normal item style. The field's icon square shows the selected entry's picture.
//
// Built by onAwake from its component (kplGui3dTavDynamicPro); main thread only.
#include "widgets/entry/kplGui3dTavSeatProController.h"
#include "widgets/page/kplIGui3dTavDynamicProController.h"

namespace engine {
class Component;
}

class kplGui3dTavDynamicProController final : public kplIGui3dTavDynamicProController {
public:
    kplGui3dTavDynamicProController();
    ~kplGui3dTavDynamicProController() override;
    kplGui3dTavDynamicProController(const kplGui3dTavDynamicProController&) = delete;
    kplGui3dTavDynamicProController& operator=(const kplGui3dTavDynamicProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Ends the base row (the field closes its open list); harmless twice.
    void onDestroy() { m_body.onDestroy(); }

    kplIGui3dItem* item() const override { return m_body.item(); }
    kplIGui3dMeshText* text() const override { return m_body.text(); }
    float zHeight() const override { return m_body.zHeight(); }
    void Update() override { m_body.Update(); }

    int selectedItem() const override { return m_body.selectedItem(); }
    void set_selectedItem(int value) override { m_body.set_selectedItem(value); }
    int countItems() const override { return m_body.countItems(); }
    void DisableDropDownArrow(bool disable) override { m_body.DisableDropDownArrow(disable); }
    void ClearAllItems() override { m_body.ClearAllItems(); }
    void AddItem(const std::string& name) override { m_body.AddItem(name); }
    void AddItem(const std::string& name, const engine::Color& color) override { m_body.AddItem(name, color); }
    void AddItem(const std::string& name, std::shared_ptr<engine::Texture2D> texture,
                 const engine::Vector4& textureTransform) override {
        m_body.AddItem(name, std::move(texture), textureTransform);
    }
    void AddItem(const std::string& name, const engine::Color& color, std::shared_ptr<engine::Texture2D> texture,
                 const engine::Vector4& textureTransform) override {
        m_body.AddItem(name, color, std::move(texture), textureTransform);
    }
    void DisableAllInteraction(bool value) override { m_body.DisableAllInteraction(value); }
    std::optional<kplGui3dDropDownProControllerItem> GetItem(int index) const override { return m_body.GetItem(index); }
    kplGui3dTavDynamicProEvent& onSelectionChangedCallback() override { return m_onSelectionChangedCallback; }
    kplGui3dTavRowProController* baseItemRow() override { return m_body.baseItemRow(); }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() override {
        return m_body.onClickComponentCallback();
    }
    bool isFeedbackBarVisible() const override { return m_body.isFeedbackBarVisible(); }
    void set_isFeedbackBarVisible(bool value) override { m_body.set_isFeedbackBarVisible(value); }
    bool isArrowSubMenuVisible() const override { return m_body.isArrowSubMenuVisible(); }
    void set_isArrowSubMenuVisible(bool value) override { m_body.set_isArrowSubMenuVisible(value); }
    bool isReadOnly() const override { return m_body.isReadOnly(); }
    void set_isReadOnly(bool value) override { m_body.set_isReadOnly(value); }
    bool IsHide() const override { return m_body.IsHide(); }
    void set_IsHide(bool value) override { m_body.set_IsHide(value); }
    bool IsDisable() const override { return m_body.IsDisable(); }
    void set_IsDisable(bool value) override { m_body.set_IsDisable(value); }
    bool useTimerUI() const override { return m_body.useTimerUI(); }
    void set_useTimerUI(bool value) override { m_body.set_useTimerUI(value); }
    bool isTimerMode() const override { return m_body.isTimerMode(); }
    void set_isTimerMode(bool value) override { m_body.set_isTimerMode(value); }

    // The parts, for tests.
    kplIGui3dDropDownProController* dropDown() const { return m_body.dropDown(); }
    kplIGui3dButtonProController* overButton() const { return m_body.overButton(); }

private:
    kplGui3dTavSeatProController m_body;
    kplGui3dTavDynamicProEvent m_onSelectionChangedCallback;
};
