/*
 * Fits the launcher base to the timer editor interface. The constructor fixes the base's traits,
 * the interface methods pass their calls on to the base, and the raise_pop_up hook turns the
 * base's pop-up request into this row's own event.
 */
#pragma once
// kplGui3dTavRowTimerEditorProController: the timer editor launcher row's controller, a launcher row
// (kplGui3dTavRowLauncherBase).
#include "widgets/rows/kplGui3dTavRowLauncherBase.h"
#include "widgets/rows/kplIGui3dTavRowTimerEditorProController.h"

class kplGui3dTavRowTimerEditorProController final : public kplGui3dTavRowLauncherBase,
                                                     public kplIGui3dTavRowTimerEditorProController {
public:
    // A trait not named here keeps the default that Traits gives it. The designators must stay in
    // the order in which Traits declares its fields, or the code won't compile.
    kplGui3dTavRowTimerEditorProController()
        : kplGui3dTavRowLauncherBase(Traits{.coverInSummaryStyle = false,
                                            .remoteIconAtStart = false,
                                            .depthFromRowItem = true,
                                            .buttonName = "_timerEditorButton"}) {}

    // The base's name has to be spelled out: an unqualified call would find this override again
    // and recurse without end. The same goes for the other qualified calls below.
    kplGui3dTavRowProController* baseItemRow() const override { return kplGui3dTavRowLauncherBase::baseItemRow(); }
    kplGui3dTavRowTimerEditorProEvent& onTimerButtonClick() override { return m_onTimerButtonClick; }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() override {
        return kplGui3dTavRowLauncherBase::onClickComponentCallback();
    }
    void SetIcon(std::optional<IconModel> icon) override { set_launcher_icon(std::move(icon)); }
    bool IsHide() const override { return launcher_hide(); }
    void set_IsHide(bool value) override { set_launcher_hide(value); }
    bool IsDisable() const override { return launcher_disable(); }
    void set_IsDisable(bool value) override { set_launcher_disable(value); }
    bool isTimerMode() const override { return kplGui3dTavRowLauncherBase::isTimerMode(); }
    void set_isTimerMode(bool value) override { kplGui3dTavRowLauncherBase::set_isTimerMode(value); }

private:
    // Handlers receive this row as the sender, so one handler can serve several rows.
    void raise_pop_up() override { m_onTimerButtonClick(this); }

    kplGui3dTavRowTimerEditorProEvent m_onTimerButtonClick;
};
