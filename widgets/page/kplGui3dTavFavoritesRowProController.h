#pragma once
// kplGui3dTavFavoritesRowProController: the favourites row (see
// kplIGui3dTavFavoritesRowProController), a launcher row (kplGui3dTavRowLauncherBase)
// whose button "_favoritesButton" covers the tile in icon style and sits at the right end
// in row and summary style, and which holds the open timing scheduler "_timingScheduler".
//
// The panel is as large as the app area, aligned to the screen, and lies one unit in front
// of the row; it takes the row item's layer and transparency. A tap while a panel is open
// replaces it (the close event is raised for the old one first); the row's destruction
// takes an open panel with it without the close event. Built by onAwake from its component
// (kplGui3dTavFavoritesRowPro); main thread only.
#include "toolkit/time/kplIGui3dTimingSchedulerProController.h"
#include "widgets/page/kplGui3dTavRowSchedulerPanel.h"
#include "widgets/page/kplIGui3dTavFavoritesRowProController.h"
#include "widgets/rows/kplGui3dTavRowLauncherBase.h"

class kplGui3dTavFavoritesRowProController final : public kplGui3dTavRowLauncherBase,
                                                   public kplIGui3dTavFavoritesRowProController {
public:
    kplGui3dTavFavoritesRowProController();
    ~kplGui3dTavFavoritesRowProController() override;

    // Called by the row's engine component; onDestroy takes an open panel with it
    // without the close event.
    void onDestroy();

    kplGui3dTavRowProController* baseItemRow() const override { return kplGui3dTavRowLauncherBase::baseItemRow(); }
    kplGui3dTavFavoritesRowProEvent& onFavoritesPopUpClick() override { return m_onFavoritesPopUpClick; }
    kplGui3dTavFavoritesRowProEvent& onFavoritesPopUpClose() override { return m_onFavoritesPopUpClose; }
    kplGui3dTavFavoritesRowProEvent& onStartRecordingModeClick() override { return m_onStartRecordingModeClick; }
    kplGui3dTavFavoritesRowProEvent& onEndRecordingModeClick() override { return m_onEndRecordingModeClick; }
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
    void SetIcon(std::optional<IconModel> icon) override;
    void addItemToList(kplIGui3dBaseController* item) override;
    void removeItemToList(kplIGui3dBaseController* item) override;
    std::optional<std::vector<kplIGui3dBaseController*>> children() const override;
    bool isFeedbackBarVisible() const override { return kplGui3dTavRowLauncherBase::isFeedbackBarVisible(); }
    void set_isFeedbackBarVisible(bool value) override { kplGui3dTavRowLauncherBase::set_isFeedbackBarVisible(value); }

    // The open panel; none while closed.
    kplIGui3dTimingSchedulerProController* timingScheduler() const { return m_timingScheduler.get(); }
    // Opens a new panel (closing an open one with its close event first); false, with a
    // log line, when the factory gives none.
    bool OpenTimingScheduler();

private:
    void raise_pop_up() override;
    // The close event (when `notify`), then the panel's object goes.
    void close_panel(bool notify);
    void place_more() override;

    kplGui3dTavRowSchedulerPanel m_timingScheduler;
    kplGui3dTavFavoritesRowProEvent m_onFavoritesPopUpClick;
    kplGui3dTavFavoritesRowProEvent m_onFavoritesPopUpClose;
    kplGui3dTavFavoritesRowProEvent m_onStartRecordingModeClick;
    kplGui3dTavFavoritesRowProEvent m_onEndRecordingModeClick;
};
