/*
 * Joins the shared launcher row to the event-list view interface, adding just one event of its
 * own. The interface's getters and setters forward to the launcher base, which holds the row's
 * state, and the pop-up hook comes back from the base to raise the event with this row as sender.
 */
#pragma once
// kplGui3dTavEventListViewProController: the event-list view row (see
// kplIGui3dTavEventListViewProController), a launcher row (kplGui3dTavRowLauncherBase)
// whose button "_listViewButton" covers the tile in icon and summary style and sits at the
// right end in row style. Built by onAwake from its component
// (kplGui3dTavEventListViewPro); main thread only.
#include "widgets/page/kplIGui3dTavEventListViewProController.h"
#include "widgets/rows/kplGui3dTavRowLauncherBase.h"

// The launcher base and the interface share several method names, so the overrides here settle
// which implementation an interface call reaches.
class kplGui3dTavEventListViewProController final : public kplGui3dTavRowLauncherBase,
                                                    public kplIGui3dTavEventListViewProController {
public:
    kplGui3dTavEventListViewProController()
        : kplGui3dTavRowLauncherBase(Traits{.baseRowLast = true, .buttonName = "_listViewButton"}) {}

    // The base's name has to be spelled out: an unqualified call would find this override again
    // and recurse without end.
    kplGui3dTavRowProController* baseItemRow() const override { return kplGui3dTavRowLauncherBase::baseItemRow(); }
    kplGui3dTavEventListViewProEvent& onListViewPopUpClick() override { return m_onListViewPopUpClick; }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() override {
        return kplGui3dTavRowLauncherBase::onClickComponentCallback();
    }
    bool isArrowSubMenuVisible() const override { return kplGui3dTavRowLauncherBase::isArrowSubMenuVisible(); }
    void set_isArrowSubMenuVisible(bool value) override {
        kplGui3dTavRowLauncherBase::set_isArrowSubMenuVisible(value);
    }
    bool isTimerMode() const override { return kplGui3dTavRowLauncherBase::isTimerMode(); }
    void set_isTimerMode(bool value) override { kplGui3dTavRowLauncherBase::set_isTimerMode(value); }
    // The disabled and hidden states live in the base under launcher names, so these need no
    // qualification.
    bool IsDisable() const override { return launcher_disable(); }
    void set_IsDisable(bool value) override { set_launcher_disable(value); }
    bool IsHide() const override { return launcher_hide(); }
    void set_IsHide(bool value) override { set_launcher_hide(value); }
    void SetIcon(std::optional<IconModel> icon) override { set_launcher_icon(std::move(icon)); }
    bool isFeedbackBarVisible() const override { return kplGui3dTavRowLauncherBase::isFeedbackBarVisible(); }
    void set_isFeedbackBarVisible(bool value) override { kplGui3dTavRowLauncherBase::set_isFeedbackBarVisible(value); }

private:
    // Fires without testing the disabled state itself.
    void raise_pop_up() override { m_onListViewPopUpClick(this); }

    kplGui3dTavEventListViewProEvent m_onListViewPopUpClick;
};
