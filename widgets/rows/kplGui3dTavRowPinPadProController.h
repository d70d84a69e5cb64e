/*
 * Joins the launcher-row implementation to the PIN-pad row interface. Its overrides pass their
 * calls on to the base class, while the pop-up event lives here and is fired by raise_pop_up with
 * this row as its argument.
 */
#pragma once
// kplGui3dTavRowPinPadProController: the PIN-pad launcher row's controller, a launcher row
// (kplGui3dTavRowLauncherBase); SetIcon shows the new picture at once.
#include "widgets/rows/kplGui3dTavRowLauncherBase.h"
#include "widgets/rows/kplIGui3dTavRowPinPadProController.h"

class kplGui3dTavRowPinPadProController final : public kplGui3dTavRowLauncherBase,
                                                public kplIGui3dTavRowPinPadProController {
public:
    kplGui3dTavRowPinPadProController() : kplGui3dTavRowLauncherBase(Traits{.buttonName = "_pinPadButton"}) {}

    // Names the base class because the same name without it would find this override and recurse
    // without end; the other forwarders that keep their base's name do so too.
    kplGui3dTavRowProController* baseItemRow() const override { return kplGui3dTavRowLauncherBase::baseItemRow(); }
    kplGui3dTavRowPinPadProEvent& onPopUpClick() override { return m_onPopUpClick; }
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
    // Takes the icon by value and moves it on, so a caller's temporary is not copied again; an
    // empty optional goes on as it is.
    void SetIcon(std::optional<IconModel> icon) override { set_launcher_icon(std::move(icon)); }

private:
    void raise_pop_up() override { m_onPopUpClick(this); }

    kplGui3dTavRowPinPadProEvent m_onPopUpClick;
};
