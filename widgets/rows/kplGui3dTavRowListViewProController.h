/*
 * Joins the shared launcher behaviour to the list view row's interface. The base class holds the
 * button, the icon and the flags, and the overrides pass calls on to it. The pop-up event is kept
 * here, and the base reaches it through raise_pop_up for a tap outside timer mode.
 */
#pragma once
// kplGui3dTavRowListViewProController: the list view launcher row's controller, a launcher row
// (kplGui3dTavRowLauncherBase).
#include "widgets/rows/kplGui3dTavRowLauncherBase.h"
#include "widgets/rows/kplIGui3dTavRowListViewProController.h"

class kplGui3dTavRowListViewProController final : public kplGui3dTavRowLauncherBase,
                                                  public kplIGui3dTavRowListViewProController {
public:
    // Traits not named keep their defaults, so the button covers the tile in summary style and
    // SetIcon shows a new record at once.
    kplGui3dTavRowListViewProController()
        : kplGui3dTavRowLauncherBase(Traits{.baseRowLast = true, .buttonName = "_listViewButton"}) {}

    // The qualified call matters: an unqualified baseItemRow() would find this override again and
    // recurse without end. The same holds for the other pass-through members that share a name
    // with the base.
    kplGui3dTavRowProController* baseItemRow() const override { return kplGui3dTavRowLauncherBase::baseItemRow(); }
    kplGui3dTavRowListViewProEvent& onListViewPopUpClick() override { return m_onListViewPopUpClick; }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() override {
        return kplGui3dTavRowLauncherBase::onClickComponentCallback();
    }
    bool isArrowSubMenuVisible() const override { return kplGui3dTavRowLauncherBase::isArrowSubMenuVisible(); }
    void set_isArrowSubMenuVisible(bool value) override {
        kplGui3dTavRowLauncherBase::set_isArrowSubMenuVisible(value);
    }
    bool isTimerMode() const override { return kplGui3dTavRowLauncherBase::isTimerMode(); }
    void set_isTimerMode(bool value) override { kplGui3dTavRowLauncherBase::set_isTimerMode(value); }
    bool IsDisable() const override { return launcher_disable(); }
    void set_IsDisable(bool value) override { set_launcher_disable(value); }
    bool IsHide() const override { return launcher_hide(); }
    void set_IsHide(bool value) override { set_launcher_hide(value); }
    void SetIcon(std::optional<IconModel> icon) override { set_launcher_icon(std::move(icon)); }

    // Outside the interface.
    bool isFeedbackBarVisible() const { return kplGui3dTavRowLauncherBase::isFeedbackBarVisible(); }
    void set_isFeedbackBarVisible(bool value) { kplGui3dTavRowLauncherBase::set_isFeedbackBarVisible(value); }

private:
    void raise_pop_up() override { m_onListViewPopUpClick(this); }

    kplGui3dTavRowListViewProEvent m_onListViewPopUpClick;
};
