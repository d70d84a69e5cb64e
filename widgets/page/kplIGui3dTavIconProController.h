#pragma once
// The icon widget of the app's pages: entries of the main bar and the tab bar, go-to
// links and scenarios shown as icons. A tile with a square picture (the icon box) and
// its caption (the base controller's text) under it; it can carry a timer icon at the
// bottom of the box, an edit button over the box's top-left quarter, a feedback bar and
// a confirm-action bar.
//
// The box shows the selected look of the record while the icon's state is on (its value
// for a scenario icon), else the normal look. The record is shared with the holder,
// which may change it and refresh the widget. A scenario icon fades repeatedly while its
// value is true (the blink). In timer mode taps pick the icon instead of operating it:
// only onClickComponentCallback is raised (a tap on a scenario icon, or on the edit
// button of any other icon). vnFactory::CreateIcon makes it.
#include "engine/Vector2.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/page/kplGui3dTavIconProEvent.h"
#include "widgets/rows/kplGui3dTavRowChildComponentProEvent.h"

#include <memory>

class IconModel;
class kplIGui3dButtonProController;

class kplIGui3dTavIconProController : public virtual kplIGui3dBaseController {
public:
    // The record drawn (none: no picture); setting it shows its look at once, no layout.
    virtual std::shared_ptr<IconModel> icon() const = 0;
    virtual void set_icon(std::shared_ptr<IconModel> icon) = 0;
    // The square icon box: a button whose item gives the box's world position and width.
    virtual kplIGui3dButtonProController* content() const = 0;
    // A number the widget keeps for its owner.
    virtual int iconID() const = 0;
    virtual void set_iconID(int id) = 0;
    // A selectable tile shows its selected look while on, the normal one while off; its
    // icon box is laid out again either way.
    virtual void setIconState(bool on) = 0;
    virtual bool isSelectable() const = 0;
    virtual void set_isSelectable(bool v) = 0;
    // The value: true makes the icon blink (while active and not in timer mode).
    virtual void SetValue(bool newValue) = 0;
    virtual bool GetValue() const = 0;
    // The icon box again (the scenario's button).
    virtual kplIGui3dButtonProController* scenario() const = 0;
    virtual bool isScenario() const = 0;
    virtual void set_isScenario(bool v) = 0;
    // The timer icon shown.
    virtual bool isTimed() const = 0;
    virtual void set_isTimed(bool v) = 0;
    // The edit button shown.
    virtual bool isEditable() const = 0;
    virtual void set_isEditable(bool v) = 0;
    // The caption's font size at the next layout when above 0; otherwise the caption keeps
    // its own size.
    virtual float fontSize() const = 0;
    virtual void set_fontSize(float size) = 0;
    virtual bool isLogoutIcon() const = 0;
    virtual void set_isLogoutIcon(bool v) = 0;
    virtual bool isTabBarMapIcon() const = 0;
    virtual void set_isTabBarMapIcon(bool v) = 0;
    virtual bool isMainBarMapIcon() const = 0;
    virtual void set_isMainBarMapIcon(bool v) = 0;
    // No background drawn behind the picture (icon style).
    virtual bool withoutBackgroud() const = 0;
    virtual void set_withoutBackgroud(bool v) = 0;
    // The caption is hidden from the next layout on.
    virtual bool withoutText() const = 0;
    virtual void set_withoutText(bool v) = 0;
    // A change lays the widget out.
    virtual bool IsHide() const = 0;
    virtual void set_IsHide(bool v) = 0;
    virtual bool IsDisable() const = 0;
    virtual void set_IsDisable(bool v) = 0;
    virtual bool isTimerMode() const = 0;
    virtual void set_isTimerMode(bool v) = 0;
    // Marks the "Add" tile of a list in the editing flow; true also makes it a scenario icon.
    virtual bool isAddButton() const = 0;
    virtual void set_isAddButton(bool v) = 0;
    virtual bool boldText() const = 0;
    virtual void set_boldText(bool v) = 0;
    virtual bool isFeedbackBarVisible() const = 0;
    virtual void set_isFeedbackBarVisible(bool v) = 0;
    // The icon box's mesh scale until the next layout, which sets it back to 0.7.
    virtual engine::Vector2 iconScale() const = 0;
    virtual void set_iconScale(engine::Vector2 scale) = 0;
    virtual kplGui3dTavIconProEventOptions& onOptionsCallback() = 0;
    virtual kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() = 0;
    virtual kplGui3dTavIconProEvent& onValueChange() = 0;
    virtual bool isConfirmActionBarVisible() const = 0;
    virtual void set_isConfirmActionBarVisible(bool v) = 0;
    // How far the picture and the shown caption reach down from the tile's top, in the
    // tile's own units, as the last layout left them: the height the tile needs.
    virtual float contentHeight() const = 0;
    // The caption's size as the last layout left it (raised to the readable size, or less
    // where its widest word needed less); 0 without a caption.
    virtual float captionSize() const = 0;
    // The largest size a caption is raised to, so that a column of entries shows its
    // captions at one size, the smallest any of them takes. 0: no limit.
    virtual void set_captionCeiling(float size) = 0;
};
