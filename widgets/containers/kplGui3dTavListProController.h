#pragma once
// kplGui3dTavListProController: the titled list panel. Its body ("tavRowList", a panel
// button in the skin's list background colour that never shows a press and takes no
// taps) carries along its top a bar one row height R high ("bar": the back arrow
// "backArrow" at its left, the title "_barText", the option button "_barOptionButton"
// left of the icon "icon" at its right end, a separator "_lines" along its bottom edge)
// and under it a scrolling list ("list") of any widgets.
//
// A tap anywhere on the bar raises onBackCallback; the option button lies in front of the
// bar and raises onOptionClickCallback. The option button shows the option icon's normal
// look, and its selected look while pressed when the icon has one.
//
// The layout (Update, a screen change or a size change of the body) puts the bar W x R
// at the top and the list W x (H - R) under it, W x H being the body's size. The body's
// layer goes to every part; its transparency to the bar, separator, list, option button
// and title. Built by onAwake (from its shell, kplGui3dTavListPro); main thread only.
#include "engine/Handle.h"
#include "engine/Vector3.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "widgets/containers/kplIGui3dTavListProController.h"

#include <array>
#include <memory>

namespace engine {
class Component;
}

class kplGui3dButtonProController;
class kplGui3dMeshChart;

class kplGui3dTavListProController final : public kplIGui3dTavListProController {
public:
    kplGui3dTavListProController();
    ~kplGui3dTavListProController() override;
    kplGui3dTavListProController(const kplGui3dTavListProController&) = delete;
    kplGui3dTavListProController& operator=(const kplGui3dTavListProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Releases the body, then the icon, back-arrow and separator meshes.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override;
    void Update() override;

    kplIGui3dListProController* list() const override { return m_list.get(); }
    void set_list(kplIGui3dListProController* list) override { m_list = {list, nullptr}; }
    kplGui3dMesh* icon() const override { return m_iconRef; }
    void set_icon(kplGui3dMesh* icon) override { m_iconRef = icon; }
    std::string title() const override;
    void set_title(const std::string& title) override;
    kplGui3dTavBarProEvent& onBackCallback() override { return m_onBackCallback; }
    kplGui3dTavBarProEvent& onOptionClickCallback() override { return m_onOptionClickCallback; }
    float barHeight() const override;
    bool showOption() const override;
    void set_showOption(bool show) override;
    const std::optional<IconModel>& iconOption() const override { return m_iconOption; }
    void SetIconOption(std::optional<IconModel> icon) override;

    // The body's own text (empty after creation); setting it does not rebuild the mesh.
    std::string label() const;
    void set_label(const std::string& label);
    // Appends the widget to the list (no user data, not inverted).
    void AddItem(kplIGui3dBaseController* item);
    // true destroys the items' objects.
    void RemoveAllItems(bool destroy);

    // The parts, for the library's own code and tests.
    kplIGui3dButtonProController* bar() const { return m_bar.get(); }
    kplIGui3dButtonProController* barOptionButton() const { return m_barOptionButton.get(); }
    kplIGui3dTextProController* barText() const { return m_barText.get(); }
    kplGui3dMesh* backArrow() const { return m_back.get(); }
    kplGui3dMeshChart* lines() const { return m_lines.get(); }
    const std::array<engine::Vector3, 2>& linesPoints() const { return m_linesPoints; }

private:
    void update_presentation();
    void apply_option_look(bool pressed);

    kplControllerRef<kplIGui3dListProController> m_list;
    std::unique_ptr<kplGui3dButtonProController> m_base;
    kplControllerRef<kplIGui3dButtonProController> m_bar;
    kplControllerRef<kplIGui3dButtonProController> m_barOptionButton;
    kplControllerRef<kplIGui3dTextProController> m_barText;
    std::unique_ptr<kplGui3dMesh> m_back;
    std::unique_ptr<kplGui3dMesh> m_icon;
    kplGui3dMesh* m_iconRef = nullptr;
    std::unique_ptr<kplGui3dMeshChart> m_lines;
    std::array<engine::Vector3, 2> m_linesPoints{};
    std::array<engine::Color, 2> m_linesColors{};
    std::optional<IconModel> m_iconOption;
    float m_zHeight = 0;
    kplGui3dTavBarProEvent m_onBackCallback;
    kplGui3dTavBarProEvent m_onOptionClickCallback;
    bool m_destroyed = false;
};
