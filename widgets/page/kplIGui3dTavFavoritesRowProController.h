#pragma once
// The favourites row: the page row of a Favorites node, a base row with one button. Outside
// timer mode a tap opens a full-screen timing-scheduler panel titled with the row's label,
// without week days and with the record icon on its option button, and then raises
// onFavoritesPopUpClick so that the owner fills it with the favourite entries. The option
// button raises onStartRecordingModeClick and then onFavoritesPopUpClose; the back arrow
// raises onFavoritesPopUpClose; either way the panel goes after the close event (the entries
// can still be read in it). While the app's edit mode is Favorites a tap raises
// onEndRecordingModeClick and opens nothing; a disabled row's tap does nothing; in timer
// mode a tap raises only onClickComponentCallback.
#include "platform/Delegate.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/rows/kplGui3dTavRowChildComponentProEvent.h"

#include <optional>
#include <vector>

class kplGui3dTavRowProController;
class kplIGui3dTavFavoritesRowProController;

using kplGui3dTavFavoritesRowProEvent = kpl::Delegate<void(kplIGui3dTavFavoritesRowProController* sender)>;

class kplIGui3dTavFavoritesRowProController : public virtual kplIGui3dBaseController {
public:
    virtual kplGui3dTavRowProController* baseItemRow() const = 0;
    // Raised after the panel opened.
    virtual kplGui3dTavFavoritesRowProEvent& onFavoritesPopUpClick() = 0;
    // Raised once per panel, before it is destroyed.
    virtual kplGui3dTavFavoritesRowProEvent& onFavoritesPopUpClose() = 0;
    // Raised by the panel's option button, before its close event.
    virtual kplGui3dTavFavoritesRowProEvent& onStartRecordingModeClick() = 0;
    // Raised by a tap while the app's edit mode is Favorites.
    virtual kplGui3dTavFavoritesRowProEvent& onEndRecordingModeClick() = 0;
    virtual kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() = 0;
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
    // Append a widget to the open panel's list (which orders and redraws itself), or
    // remove one and destroy its object; nothing while the panel is closed or for none.
    virtual void addItemToList(kplIGui3dBaseController* item) = 0;
    virtual void removeItemToList(kplIGui3dBaseController* item) = 0;
    // The open panel's widgets in list order; none while closed.
    virtual std::optional<std::vector<kplIGui3dBaseController*>> children() const = 0;
    // Forwarded to the base row.
    virtual bool isFeedbackBarVisible() const = 0;
    virtual void set_isFeedbackBarVisible(bool value) = 0;
};
