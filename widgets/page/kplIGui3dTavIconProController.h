#pragma once
// The icon widget of the app's pages: entries of the main bar and the tab bar, go-to
// links and scenarios shown as icons. It shows the selected look of its icon record
// while its state is on (its scenario state for a scenario icon), else the normal look,
// with its caption (the base controller's text) below. The record is shared with the
// owner, which may change it and refresh the widget. vnFactory::CreateIcon makes it.
#include "toolkit/core/kplIGui3dBaseController.h"

#include <memory>

class IconModel;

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
};
