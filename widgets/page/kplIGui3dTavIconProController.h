#pragma once
// The icon widget of the app's pages: entries of the main bar and the tab bar, go-to
// links and scenarios shown as icons. It shows the selected look of its icon record
// while its state is on (its scenario state for a scenario icon), else the normal look,
// with its caption (the base controller's text) below. The record is shared with the
// owner, which may change it and refresh the widget. vnFactory::CreateIcon makes it.
#include "engine/Vector2.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <memory>

class IconModel;
class kplIGui3dButtonProController;

class kplIGui3dTavIconProController : public virtual kplIGui3dBaseController {
public:
    // The record drawn (none: no picture).
    virtual void set_icon(std::shared_ptr<IconModel> icon) = 0;
    // A number the widget keeps for its owner.
    virtual int iconID() const = 0;
    virtual void set_iconID(int id) = 0;
    virtual void set_isSelectable(bool v) = 0;
    virtual void set_isMainBarMapIcon(bool v) = 0;
    virtual void set_isTabBarMapIcon(bool v) = 0;
    virtual void set_isScenario(bool v) = 0;
    // No background drawn behind the picture.
    virtual void set_withoutBackgroud(bool v) = 0;
    virtual bool isLogoutIcon() const = 0;
    virtual bool isTimerMode() const = 0;

    // A selectable tile shows its selected look while on, the normal one while off; its
    // icon box is refreshed either way.
    virtual void setIconState(bool on) = 0;
    // The square icon box: a button whose item gives the box's world position and width.
    virtual kplIGui3dButtonProController* content() const = 0;
    // The caption is hidden from the next refresh on.
    virtual void set_withoutText(bool v) = 0;
    // The caption's font size at the next layout when above 0; otherwise the caption keeps
    // its own size.
    virtual void set_fontSize(float size) = 0;
    // The icon box's mesh scale.
    virtual void set_iconScale(engine::Vector2 scale) = 0;
    // Marks the "Add" tile of a list in the editing flow.
    virtual void set_isAddButton(bool v) = 0;
};
