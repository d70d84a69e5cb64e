/*
 * Connects the launcher base to the week-timer calendar interface. The base holds the icon, the
 * hidden, disabled and timer-mode settings and the component click event; this class supplies the
 * traits and the pop-up event. Control comes back from the base through raise_pop_up.
 */
#pragma once
// kplGui3dTavRowWeekTimerCalendarProController: the week-timer calendar launcher row's controller, a launcher row
// (kplGui3dTavRowLauncherBase).
#include "widgets/rows/kplGui3dTavRowLauncherBase.h"
#include "widgets/rows/kplIGui3dTavRowWeekTimerCalendarProController.h"

class kplGui3dTavRowWeekTimerCalendarProController final : public kplGui3dTavRowLauncherBase,
                                                           public kplIGui3dTavRowWeekTimerCalendarProController {
public:
    // This row sets componentInSummaryStyle and leaves depthFromRowItem at its default. As
    // designated initializers, the fields have to follow their order in Traits.
    kplGui3dTavRowWeekTimerCalendarProController()
        : kplGui3dTavRowLauncherBase(Traits{.coverInSummaryStyle = false,
                                            .remoteIconAtStart = false,
                                            .componentInSummaryStyle = true,
                                            .buttonName = "_weekButton"}) {}

    // Qualified so that the call reaches the base's method; without the prefix it would call this
    // override again and never return.
    kplGui3dTavRowProController* baseItemRow() const override { return kplGui3dTavRowLauncherBase::baseItemRow(); }
    // The name says year, but this is the event that the week-timer row raises from raise_pop_up;
    // handlers for this row's pop-up belong here.
    kplGui3dTavRowWeekTimerCalendarProEvent& onYearTimerCalendarPopUpClick() override {
        return m_onYearTimerCalendarPopUpClick;
    }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() override {
        return kplGui3dTavRowLauncherBase::onClickComponentCallback();
    }
    // The icon is taken by value and moved on, so a caller that passes a temporary pays for no
    // copy at this step.
    void SetIcon(std::optional<IconModel> icon) override { set_launcher_icon(std::move(icon)); }
    bool IsHide() const override { return launcher_hide(); }
    void set_IsHide(bool value) override { set_launcher_hide(value); }
    bool IsDisable() const override { return launcher_disable(); }
    void set_IsDisable(bool value) override { set_launcher_disable(value); }
    bool isTimerMode() const override { return kplGui3dTavRowLauncherBase::isTimerMode(); }
    void set_isTimerMode(bool value) override { kplGui3dTavRowLauncherBase::set_isTimerMode(value); }

private:
    // Passes this row as the sender.
    void raise_pop_up() override { m_onYearTimerCalendarPopUpClick(this); }

    kplGui3dTavRowWeekTimerCalendarProEvent m_onYearTimerCalendarPopUpClick;
};
