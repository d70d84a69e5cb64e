/*
 * Puts the chart row's interface on top of the shared launcher row: icon, hidden, disabled and
 * timer mode calls go through thin forwarders to the launcher base. The only state held here is
 * the pop-up event, which is raised through the private raise_pop_up hook, so users of the row
 * subscribe to onChartPopUpClick and receive the row itself as the sender.
 */
#pragma once
// kplGui3dTavRowChartProController: the chart launcher row's controller, a launcher row
// (kplGui3dTavRowLauncherBase).
#include "widgets/rows/kplGui3dTavRowLauncherBase.h"
#include "widgets/rows/kplIGui3dTavRowChartProController.h"

class kplGui3dTavRowChartProController final : public kplGui3dTavRowLauncherBase,
                                               public kplIGui3dTavRowChartProController {
public:
    kplGui3dTavRowChartProController()
        : kplGui3dTavRowLauncherBase(Traits{.coverInSummaryStyle = false,
                                            .remoteIconAtStart = false,
                                            .depthFromRowItem = true,
                                            .buttonName = "_chartButton"}) {}

    // The base name must stay in the call: an unqualified baseItemRow() would resolve to this
    // override and recurse without end.
    kplGui3dTavRowProController* baseItemRow() const override { return kplGui3dTavRowLauncherBase::baseItemRow(); }
    kplGui3dTavRowChartProEvent& onChartPopUpClick() override { return m_onChartPopUpClick; }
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
    void raise_pop_up() override { m_onChartPopUpClick(this); }

    kplGui3dTavRowChartProEvent m_onChartPopUpClick;
};
