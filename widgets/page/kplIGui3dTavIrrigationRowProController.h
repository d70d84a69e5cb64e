#pragma once
// The irrigation row: the page row of an Irrigation node, a base row with one button
// showing the node's icon. Outside timer mode a tap opens a full-screen timing-scheduler
// panel titled with the row's label, without week days, and then raises
// onIrrigationPopUpClick so that the owner fills it with one garden row per program; the
// panel's add button raises onAddRowClickedCallback, and its back arrow raises
// onIrrigationPopUpClose (the garden rows can still be read) before the panel goes. In
// timer mode a tap raises only onClickComponentCallback.
#include "platform/Delegate.h"
#include "services/GardenModel.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/rows/kplGui3dTavRowChildComponentProEvent.h"

#include <optional>
#include <vector>

class kplGui3dTavRowProController;
class kplIGui3dRowGardenProController;
class kplIGui3dTavIrrigationRowProController;

using kplGui3dTavIrrigationRowProEvent = kpl::Delegate<void(kplIGui3dTavIrrigationRowProController* sender)>;

class kplIGui3dTavIrrigationRowProController : public virtual kplIGui3dBaseController {
public:
    virtual kplGui3dTavRowProController* baseItemRow() const = 0;
    virtual kplGui3dTavIrrigationRowProEvent& onIrrigationPopUpClick() = 0;
    virtual kplGui3dTavIrrigationRowProEvent& onIrrigationPopUpClose() = 0;
    virtual kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() = 0;
    virtual kplGui3dTavRowChildComponentProEvent& onAddRowClickedCallback() = 0;
    // Forwarded to the base row.
    virtual bool isArrowSubMenuVisible() const = 0;
    virtual void set_isArrowSubMenuVisible(bool value) = 0;
    virtual bool isTimerMode() const = 0;
    virtual void set_isTimerMode(bool value) = 0;
    // Act only on a change: disabled dims the button and takes no taps, hidden draws it
    // not and takes no taps.
    virtual bool isDisable() const = 0;
    virtual void set_isDisable(bool value) = 0;
    virtual bool isHide() const = 0;
    virtual void set_isHide(bool value) = 0;
    // Puts the record's look on the button; none is ignored (the record is kept).
    virtual void SetIcon(std::optional<IconModel> icon) = 0;
    // Append a garden row to the open panel (which takes it), or remove and destroy one;
    // nothing while the panel is closed or for none.
    virtual void AddNewGardenRow(kplIGui3dRowGardenProController* item) = 0;
    virtual void RemoveGardenRow(kplIGui3dRowGardenProController* item) = 0;
    // The open panel's rows in list order; none while closed.
    virtual std::optional<std::vector<kplIGui3dBaseController*>> garderRows() const = 0;
    // The programs of the open panel's garden rows in list order; empty while closed.
    virtual std::vector<GardenModel> GetData() const = 0;
    // Forwarded to the base row.
    virtual bool isFeedbackBarVisible() const = 0;
    virtual void set_isFeedbackBarVisible(bool value) = 0;
};
