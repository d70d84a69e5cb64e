#pragma once
// kplGui3dTavMainListProController: the main list. Its body ("mainList", a panel
// button in the skin's main-bar colour that never shows a press and takes no taps,
// aligned to the screen's top-left corner) holds a vertical list ("List") of icon tiles,
// each the body's width and two row heights R high, and a separator ("_lines") down the
// list's right edge.
//
// Expanded (after creation) the body covers the app area W x H with its top at the
// view's top less the safe-area allowance S. Hide collapses it in a quarter of a second
// (kplGui3dTavListSlide) into a bar R wide and H - R high on the screen at the view's
// left edge, its top R + S below the view's top: the body keeps the width of the first
// tile's icon box and is scaled down, so the tiles stay as a column. Show expands it
// again, fading the body out and clearing the highlight. Each raises onStartAnimation as
// it starts and onEndAnimation as it ends; isHide is true once a collapse has ended and
// false from the moment an expansion starts. A Show during a collapse is ignored; a
// Hide during an expansion collapses at once (the expansion still ends and raises its
// end). A list without items does not collapse (its first tile's icon box is what the
// collapse measures).
//
// While isEditable is set and the list is expanded, the layout keeps an "Add" tile last
// (kplGui3dTavAddTile): built once when editing starts or the list is expanded, not on
// every pass (an animation's frames each run one); a tap on it raises
// onOptionClickedCallback.
//
// The layout runs on Update, on the hide-text setters and on a screen or size change of
// the item; while an animation runs it leaves the body's place and size to it. Built by
// onAwake (from its shell, kplGui3dTavMainListPro); main thread only.
#include "engine/Color.h"
#include "engine/Vector3.h"
#include "toolkit/core/kplControllerRef.h"
#include "widgets/containers/kplIGui3dTavMainListProController.h"

#include <array>
#include <memory>
#include <string>

namespace engine {
class Component;
}

class kplGui3dButtonProController;
class kplGui3dMeshChart;
class kplIGui3dTavIconProController;

class kplGui3dTavMainListProController final : public kplIGui3dTavMainListProController {
public:
    kplGui3dTavMainListProController();
    ~kplGui3dTavMainListProController() override;
    kplGui3dTavMainListProController(const kplGui3dTavMainListProController&) = delete;
    kplGui3dTavMainListProController& operator=(const kplGui3dTavMainListProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Releases the body and the separator.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override;
    void Update() override;

    void Show() override;
    void Hide() override;
    void AddItem(kplIGui3dBaseController* item) override;
    void RemoveAllItems(bool destroy) override;
    bool hideTextOnShow() const override { return m_hideTextOnShow; }
    void set_hideTextOnShow(bool hide) override;
    bool hideTextOnHide() const override { return m_hideTextOnHide; }
    void set_hideTextOnHide(bool hide) override;
    int ChildCount() const override;
    int lastIconClicked() const override { return m_lastIconClicked; }
    void set_lastIconClicked(int iconID) override;
    bool isEditable() const override { return m_isEditable; }
    void set_isEditable(bool editable) override;
    bool isHide() const override { return m_isHide; }
    kplIGui3dListProController* list() const override { return m_list.get(); }
    kplGui3dTavMainListAnimationProEvent& onEndAnimation() override { return m_onEndAnimation; }
    kplGui3dTavMainListAnimationProEvent& onStartAnimation() override { return m_onStartAnimation; }
    kplGui3dTavMainListProEvent& onOptionClickedCallback() override { return m_onOptionClickedCallback; }

    // An expansion or a collapse runs.
    bool isOnAnimation() const { return m_running > 0; }
    // The body's own text (empty after creation); setting it does not rebuild the mesh.
    std::string label() const;
    void set_label(const std::string& label);
    // The parts, for the library's own code and tests.
    kplIGui3dTavIconProController* addButton() const;
    kplGui3dMeshChart* lines() const { return m_lines.get(); }
    const std::array<engine::Vector3, 2>& linesPoints() const { return m_linesPoints; }

private:
    // The body's and the list's place, scale and size between two states.
    struct Frame {
        engine::Vector3 position; // world
        engine::Vector3 scale;    // local
        engine::Vector3 size;
    };
    void apply(const Frame& from, const Frame& to, float t);
    void update_presentation();
    void SetEditMode();
    void set_all_icons(bool on, int iconID);
    void set_separator_active(bool active);

    std::unique_ptr<kplGui3dButtonProController> m_base;
    kplControllerRef<kplIGui3dListProController> m_list;
    kplControllerRef<kplIGui3dTavIconProController> m_addButton;
    kplGui3dTavMainListAnimationProEvent m_onEndAnimation;
    kplGui3dTavMainListAnimationProEvent m_onStartAnimation;
    kplGui3dTavMainListProEvent m_onOptionClickedCallback;
    bool m_isEditable = false;
    std::unique_ptr<kplGui3dMeshChart> m_lines;
    std::array<engine::Vector3, 2> m_linesPoints{};
    std::array<engine::Color, 2> m_linesColors{};
    float m_zHeight = 0;
    bool m_isHide = false;
    // Expansions and collapses running (a Hide may start during an expansion).
    int m_running = 0;
    int m_lastIconClicked = -1;
    bool m_hideTextOnShow = false;
    bool m_hideTextOnHide = false;
    bool m_destroyed = false;
};
