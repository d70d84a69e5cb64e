#pragma once
// kplGui3dTavRowListProController: the row list, a thin layer over one titled list
// panel (kplGui3dTavListProController, its body, named "rowList"): the panel gives the
// bar, title, icon, back arrow, option button and scrolling list; the row list adds the
// horizontal slides and their events and forwards the panel's operations.
//
// The slides (kplGui3dTavSlidingList, a quarter of a second each) move the panel's local
// position: in, until its left edge is one row height R right of the view's left edge
// and its top at 1 - S (S the safe-area allowance); out, until its left edge is at the
// view's right edge. isHide changes as a slide ends. As a slide in starts, the list goes
// back to its first row and onStartShow is raised; onEndAnimation is raised as it ends,
// onEndHide as a slide out ends; Animate(false) slides out and, after onEndHide,
// straight back in. A Show while a slide in runs is ignored, so the rows are built once;
// a Hide while a slide out runs starts no second slide and keeps the panel out (an
// out-and-in then does not come back).
//
// The layout (Update, a screen change or a size change of the item) gives every row the
// panel's width, keeping its height, restacks the list and sizes it to the panel less the
// bar. It never moves the panel. Built by onAwake (from its shell, kplGui3dTavRowListPro);
// main thread only.
#include "widgets/containers/kplIGui3dTavRowListProController.h"

#include <memory>

namespace engine {
class Component;
}

class kplGui3dTavListProController;
class kplGui3dTavSlidingList;

class kplGui3dTavRowListProController final : public kplIGui3dTavRowListProController {
public:
    kplGui3dTavRowListProController();
    ~kplGui3dTavRowListProController() override;
    kplGui3dTavRowListProController(const kplGui3dTavRowListProController&) = delete;
    kplGui3dTavRowListProController& operator=(const kplGui3dTavRowListProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Releases the panel.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override;
    void Update() override;

    void AddItem(kplIGui3dBaseController* item) override;
    void RemoveAllItems(bool destroy) override;
    void Animate(bool show) override;
    void Hide() override;
    const std::optional<IconModel>& optionIcon() const override;
    void setOptionIcon(std::optional<IconModel> icon) override;
    kplIGui3dListProController* list() const override;
    void set_list(kplIGui3dListProController* list) override;
    kplGui3dMesh* icon() const override;
    void set_icon(kplGui3dMesh* icon) override;
    std::string titleList() const override;
    void set_titleList(const std::string& title) override;
    float barHeight() const override;
    kplGui3dTavBarProEvent& onBackCallback() override;
    kplGui3dTavRowListAnimationProEvent& onEndAnimation() override { return m_onEndAnimation; }
    kplGui3dTavRowListAnimationProEvent& onEndHide() override { return m_onEndHide; }
    kplGui3dTavRowListAnimationProEvent& onStartShow() override { return m_onStartShow; }
    kplGui3dTavRowListProEvent& onOptionClickedCallback() override { return m_onOptionClickedCallback; }
    bool isHide() const override;
    bool showOption() const override;
    void set_showOption(bool show) override;

    // Slides in; nothing when shown or while a slide in runs.
    void Show();
    // The text of the panel's body.
    std::string label() const;
    void set_label(const std::string& label);
    // The composed panel, for the library's own code and tests.
    kplGui3dTavListProController& panel() const { return *m_base; }

private:
    void update_presentation();

    std::unique_ptr<kplGui3dTavListProController> m_base;
    kplGui3dTavRowListAnimationProEvent m_onEndAnimation;
    kplGui3dTavRowListAnimationProEvent m_onEndHide;
    kplGui3dTavRowListAnimationProEvent m_onStartShow;
    // The slide in's start: the list back at its first row, then onStartShow.
    kplGui3dTavRowListAnimationProEvent m_slideInStarted;
    kplGui3dTavRowListProEvent m_onOptionClickedCallback;
    float m_zHeight = 0;
    std::unique_ptr<kplGui3dTavSlidingList> m_slide;
};
