#pragma once
// kplGui3dPopUpProController: the pop-up panel, the sheet screens open over the current
// page. Its body ("popUp", a panel button on the panel's own object that never shows a
// press) covers the app area in the skin's background colour and row pattern; along
// its top edge a bar one row high ("bar") carries the back arrow ("backArrow"), the
// title ("_barText"), an option button ("_optionButton", hidden until shown), an icon
// ("icon") and a separator along its lower edge ("_lines"); under the bar the content
// list ("List", a bordered list) holds one widget filling it (one-item mode, the
// default) or a stack of rows. In centre mode the bar hides and the content covers the
// whole panel on a dark body of alpha 200.
//
// A tap on the bar raises onClickBack and, with closeOnClick, closes the panel; a tap on
// the option button raises onClickOptionButton. Closing destroys the panel's object at
// the end of the frame; onClosePopUp is raised first in the destruction, while the
// content list is still filled, then the content's objects are destroyed with it.
//
// R is the row height of the app (kplIGui3dAppUtility); the panel lays itself out on
// Update, on a size change and on a screen change, and then sizes itself to the app
// area unless customSize is set. Built by onAwake (from its shell, kplGui3dTavPopUpPro);
// main thread only.
#include "engine/Handle.h"
#include "engine/Vector3.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"

#include <array>
#include <memory>

namespace engine {
class Component;
}

class kplGui3dButtonProController;
class kplGui3dMesh;
class kplGui3dMeshChart;

class kplGui3dPopUpProController final : public kplIGui3dTavPopUpProController {
public:
    kplGui3dPopUpProController();
    ~kplGui3dPopUpProController() override;
    kplGui3dPopUpProController(const kplGui3dPopUpProController&) = delete;
    kplGui3dPopUpProController& operator=(const kplGui3dPopUpProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Raises onClosePopUp, destroys the content, terminates the separator and the body
    // and destroys the panel's object (nothing more when it is going already).
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override;
    void Update() override { update_presentation(); }

    std::shared_ptr<engine::Texture2D> iconTexture() const override;
    void set_iconTexture(std::shared_ptr<engine::Texture2D> texture) override;
    engine::Color32 iconColor() const override;
    void set_iconColor(const engine::Color32& color) override;
    engine::Vector2 iconTextureSize() const override;
    void set_iconTextureSize(const engine::Vector2& size) override;
    engine::Vector2 iconTextureOffset() const override;
    void set_iconTextureOffset(const engine::Vector2& offset) override;
    engine::Vector2 iconTextureScale() const override;
    void set_iconTextureScale(const engine::Vector2& scale) override;
    std::string title() const override;
    void set_title(const std::string& title) override;
    kplIGui3dListProController* list() const override { return m_list.get(); }
    kplGui3dTavPopUpProEvent& onClosePopUp() override { return m_onClosePopUp; }
    kplGui3dTavPopUpProEvent& onClickBack() override { return m_onClickBack; }
    kplGui3dTavPopUpProEvent& onClickOptionButton() override { return m_onClickOptionButton; }
    bool oneItem() const override { return m_oneItem; }
    void set_oneItem(bool oneItem) override;
    bool closeOnClick() const override { return m_closeOnClick; }
    void set_closeOnClick(bool closeOnClick) override { m_closeOnClick = closeOnClick; }
    bool customSize() const override { return m_customSize; }
    void set_customSize(bool customSize) override { m_customSize = customSize; }
    bool centerMode() const override { return m_centerMode; }
    void set_centerMode(bool centerMode) override { m_centerMode = centerMode; }
    void ClosePopUp(bool fireEvent) override;
    bool showOptionButton() const override;
    void set_showOptionButton(bool show) override;
    void setOptionIcon(std::optional<IconModel> icon) override;

    // The body's own text; setting it does not refresh the text mesh.
    std::string label() const;
    void set_label(const std::string& label);

    // The parts, for the library's own code and tests.
    kplIGui3dButtonProController* bar() const { return m_bar.get(); }
    kplIGui3dTextProController* barText() const { return m_barText.get(); }
    kplIGui3dButtonProController* optionButton() const { return m_optionButton.get(); }
    kplGui3dMesh* backArrow() const { return m_back.get(); }
    kplGui3dMesh* icon() const { return m_icon.get(); }
    kplGui3dMeshChart* lines() const { return m_lines.get(); }
    const std::array<engine::Vector3, 2>& linesPoints() const { return m_linesPoints; }

private:
    void update_presentation();
    void onBack();
    void onOptionButton();
    void apply_option_look(kplGui3dButtonProControllerEGfxState state);
    void close();

    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dButtonProController> m_base;
    kplControllerRef<kplIGui3dButtonProController> m_bar;
    kplControllerRef<kplIGui3dTextProController> m_barText;
    kplControllerRef<kplIGui3dListProController> m_list;
    kplGui3dTavPopUpProEvent m_onClosePopUp;
    std::unique_ptr<kplGui3dMeshChart> m_lines;
    std::array<engine::Vector3, 2> m_linesPoints{};
    std::array<engine::Color, 2> m_linesColors{};
    std::optional<IconModel> m_optionIcon;
    bool m_oneItem = true;
    bool m_closeOnClick = true;
    bool m_customSize = false;
    bool m_centerMode = false;
    kplGui3dTavPopUpProEvent m_onClickBack;
    kplGui3dTavPopUpProEvent m_onClickOptionButton;
    std::unique_ptr<kplGui3dMesh> m_back;
    std::unique_ptr<kplGui3dMesh> m_icon;
    kplControllerRef<kplIGui3dButtonProController> m_optionButton;
    bool m_dispatchOnCloseEvent = true;
    float m_zHeight = 0;
    bool m_destroyed = false;
};
