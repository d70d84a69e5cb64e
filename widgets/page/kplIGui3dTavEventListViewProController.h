#pragma once
// The event-list view row: the page row of an EventList node, a base row with one list
// button showing the node's icon. Outside timer mode a tap on the button raises
// onListViewPopUpClick with the row, so that its owner opens the event list; in timer mode
// only onClickComponentCallback. The row draws nothing of the events itself.
#include "platform/Delegate.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/rows/kplGui3dTavRowChildComponentProEvent.h"

#include <optional>

class kplGui3dTavRowProController;
class kplIGui3dTavEventListViewProController;

using kplGui3dTavEventListViewProEvent = kpl::Delegate<void(kplIGui3dTavEventListViewProController* sender)>;

class kplIGui3dTavEventListViewProController : public virtual kplIGui3dBaseController {
public:
    virtual kplGui3dTavRowProController* baseItemRow() const = 0;
    virtual kplGui3dTavEventListViewProEvent& onListViewPopUpClick() = 0;
    virtual kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() = 0;
    // Forwarded to the base row.
    virtual bool isArrowSubMenuVisible() const = 0;
    virtual void set_isArrowSubMenuVisible(bool value) = 0;
    // A plain flag: a tap picks the component instead of opening the list.
    virtual bool isTimerMode() const = 0;
    virtual void set_isTimerMode(bool value) = 0;
    // Act only on a change: disabled dims the button and takes no taps, hidden draws it
    // not and takes no taps.
    virtual bool IsDisable() const = 0;
    virtual void set_IsDisable(bool value) = 0;
    virtual bool IsHide() const = 0;
    virtual void set_IsHide(bool value) = 0;
    // Puts the record's look on the button; none keeps the button's look.
    virtual void SetIcon(std::optional<IconModel> icon) = 0;
    // Forwarded to the base row.
    virtual bool isFeedbackBarVisible() const = 0;
    virtual void set_isFeedbackBarVisible(bool value) = 0;
};
