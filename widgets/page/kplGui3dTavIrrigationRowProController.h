#pragma once
// kplGui3dTavIrrigationRowProController: the irrigation row (see
// kplIGui3dTavIrrigationRowProController), a launcher row (kplGui3dTavRowLauncherBase)
// whose button "_irrigationButton" covers the tile in icon style and sits at the right end
// in row and summary style, and which holds the open timing scheduler "_timingScheduler".
//
// The panel is as large as the app area, aligned to the screen, and lies at world depth -1
// on a map-style row and one unit in front of the row otherwise; it takes the row item's
// layer and transparency. A tap while a panel is open replaces it (the close event is
// raised for the old one first); the row's destruction takes an open panel with it without
// the close event. Built by onAwake from its component (kplGui3dTavIrrigationRowPro); main
// thread only.
#include "toolkit/time/kplIGui3dTimingSchedulerProController.h"
#include "widgets/page/kplGui3dTavRowSchedulerPanel.h"
#include "widgets/page/kplIGui3dTavIrrigationRowProController.h"
#include "widgets/rows/kplGui3dTavRowLauncherBase.h"

class kplGui3dTavIrrigationRowProController final : public kplGui3dTavRowLauncherBase,
                                                    public kplIGui3dTavIrrigationRowProController {
public:
    kplGui3dTavIrrigationRowProController();
    ~kplGui3dTavIrrigationRowProController() override;

    // Called by the row's engine component; onDestroy takes an open panel with it
    // without the close event.
    void onDestroy();

    kplGui3dTavRowProController* baseItemRow() const override { return kplGui3dTavRowLauncherBase::baseItemRow(); }
    kplGui3dTavIrrigationRowProEvent& onIrrigationPopUpClick() override { return m_onIrrigationPopUpClick; }
    kplGui3dTavIrrigationRowProEvent& onIrrigationPopUpClose() override { return m_onIrrigationPopUpClose; }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() override {
        return kplGui3dTavRowLauncherBase::onClickComponentCallback();
    }
    kplGui3dTavRowChildComponentProEvent& onAddRowClickedCallback() override { return m_onAddRowClickedCallback; }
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
    void AddNewGardenRow(kplIGui3dRowGardenProController* item) override;
    void RemoveGardenRow(kplIGui3dRowGardenProController* item) override;
    std::optional<std::vector<kplIGui3dBaseController*>> garderRows() const override;
    std::vector<GardenModel> GetData() const override;
    bool isFeedbackBarVisible() const override { return kplGui3dTavRowLauncherBase::isFeedbackBarVisible(); }
    void set_isFeedbackBarVisible(bool value) override { kplGui3dTavRowLauncherBase::set_isFeedbackBarVisible(value); }

    // The open panel; none while closed.
    kplIGui3dTimingSchedulerProController* timingScheduler() const { return m_timingScheduler.get(); }

private:
    void raise_pop_up() override;
    // False (with a log line) when the factory gives no panel.
    bool open_panel();
    // The close event (when `notify`), then the panel's object goes.
    void close_panel(bool notify);
    void place_more() override;

    kplGui3dTavRowSchedulerPanel m_timingScheduler;
    kplGui3dTavIrrigationRowProEvent m_onIrrigationPopUpClick;
    kplGui3dTavIrrigationRowProEvent m_onIrrigationPopUpClose;
    kplGui3dTavRowChildComponentProEvent m_onAddRowClickedCallback;
};
