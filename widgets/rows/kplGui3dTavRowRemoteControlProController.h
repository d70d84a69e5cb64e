#pragma once
// kplGui3dTavRowRemoteControlProController: the remote-control launcher row's controller, a launcher row
// (kplGui3dTavRowLauncherBase). In summary style it leaves its button where it was; its
// hidden and disabled looks apply from set-up on; SetIcon ignores none and the new
// picture shows at the next layout.
#include "widgets/rows/kplGui3dTavRowLauncherBase.h"
#include "widgets/rows/kplIGui3dTavRowRemoteControlProController.h"

class kplGui3dTavRowRemoteControlProController final : public kplGui3dTavRowLauncherBase,
                                                       public kplIGui3dTavRowRemoteControlProController {
public:
    kplGui3dTavRowRemoteControlProController()
        : kplGui3dTavRowLauncherBase(Traits{.coverInSummaryStyle = false,
                                            .looksOnAwake = true,
                                            .baseRowLast = true,
                                            .iconAtOnce = false,
                                            .buttonName = "_remoteButton"}) {}

    kplGui3dTavRowProController* baseItemRow() const override { return kplGui3dTavRowLauncherBase::baseItemRow(); }
    kplGui3dTavRemoteControlRowProEvent& onRemoteControlPopUpClick() override { return m_onRemoteControlPopUpClick; }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() override {
        return kplGui3dTavRowLauncherBase::onClickComponentCallback();
    }
    bool isArrowSubMenuVisible() const override { return kplGui3dTavRowLauncherBase::isArrowSubMenuVisible(); }
    void set_isArrowSubMenuVisible(bool value) override {
        kplGui3dTavRowLauncherBase::set_isArrowSubMenuVisible(value);
    }
    bool isTimerMode() const override { return kplGui3dTavRowLauncherBase::isTimerMode(); }
    void set_isTimerMode(bool value) override { kplGui3dTavRowLauncherBase::set_isTimerMode(value); }
    bool isDisable() const override { return launcher_disable(); }
    void set_isDisable(bool value) override { set_launcher_disable(value); }
    bool isHide() const override { return launcher_hide(); }
    void set_isHide(bool value) override { set_launcher_hide(value); }
    void SetIcon(std::optional<IconModel> icon) override { set_launcher_icon(std::move(icon)); }

private:
    void raise_pop_up() override { m_onRemoteControlPopUpClick(this); }

    kplGui3dTavRemoteControlRowProEvent m_onRemoteControlPopUpClick;
};
