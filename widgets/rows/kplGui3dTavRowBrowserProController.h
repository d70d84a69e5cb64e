/*
 * Joins the shared launcher row to the browser row's interface: nearly every method hands its call
 * to the launcher base, which holds the icon, hide, disable and timer state. What it adds is the
 * fixed set of traits given to the base at construction and the answer to the base's raise_pop_up
 * hook, which becomes the open-browser event.
 */
#pragma once
// kplGui3dTavRowBrowserProController: the browser launcher row's controller, a launcher row
// (kplGui3dTavRowLauncherBase).
#include "widgets/rows/kplGui3dTavRowLauncherBase.h"
#include "widgets/rows/kplIGui3dTavRowBrowserProController.h"
#include "widgets/rows/kplIGui3dTavRowProController.h"

class kplGui3dTavRowBrowserProController final : public kplGui3dTavRowLauncherBase,
                                                 public kplIGui3dTavRowBrowserProController {
public:
    // Designated initialisers must keep the order in which Traits declares its fields.
    kplGui3dTavRowBrowserProController()
        : kplGui3dTavRowLauncherBase(Traits{.coverInSummaryStyle = false,
                                            .remoteIconAtStart = false,
                                            .labelMiddleLeft = false,
                                            .buttonName = "_browser"}) {}

    // The base's name in front of the call is essential here and in the forwards like it: without
    // it the method would call itself without end.
    bool isFeedbackBarVisible() const override { return kplGui3dTavRowLauncherBase::isFeedbackBarVisible(); }
    void set_isFeedbackBarVisible(bool value) override { kplGui3dTavRowLauncherBase::set_isFeedbackBarVisible(value); }
    bool isArrowSubMenuVisible() const override { return kplGui3dTavRowLauncherBase::isArrowSubMenuVisible(); }
    void set_isArrowSubMenuVisible(bool value) override {
        kplGui3dTavRowLauncherBase::set_isArrowSubMenuVisible(value);
    }
    kplGui3dTavRowBrowserProEvent& onOpenBrowserCallback() override { return m_onOpenBrowserCallback; }
    kplGui3dTavRowProController* baseItemRow() const override { return kplGui3dTavRowLauncherBase::baseItemRow(); }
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

    // Stored only; the row never raises it.
    kplGui3dTavRowProEvent& onClickedCallback() { return m_onClickedCallback; }

private:
    // Private, yet reached through the base's virtual call. Listeners receive this controller, so
    // one handler can serve several rows and tell them apart.
    void raise_pop_up() override { m_onOpenBrowserCallback(this); }

    kplGui3dTavRowBrowserProEvent m_onOpenBrowserCallback;
    kplGui3dTavRowProEvent m_onClickedCallback;
};
