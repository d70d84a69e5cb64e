#pragma once
// kplIGui3dLogin2Controller: the classic connection list (see kplGui3dLogin2Controller):
// a title bar over a scrolling list of connection rows and one shared editor. It stores
// nothing: every add, edit, removal, favourite change and login is reported to its owner.
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "toolkit/login/ELogin2TitelBarMode.h"

#include <memory>
#include <string>

class kplIGui3dBarController;
class kplIGui3dLogin2Controller;
class kplIGui3dLogin2ItemController;
class kplIGui3dLogin2ItemViewController;
class kplLogin2ItemProperties;

// add, remove, favourite, start-login and stop-login reports (the row may be none)
using kplLogin2OnCallback = kpl::Delegate<void(kplIGui3dLogin2Controller* sender, kplIGui3dLogin2ItemController* item)>;
// a row was edited and saved; `oldProperties` is its record from before the edit
using kplLogin2OnChangedCallback =
    kpl::Delegate<void(kplIGui3dLogin2Controller* sender, kplIGui3dLogin2ItemController* item,
                       const kplLogin2ItemProperties& oldProperties)>;

class kplIGui3dLogin2Controller : public virtual kplIGui3dBaseController {
public:
    ~kplIGui3dLogin2Controller() override = default;

    virtual kplIGui3dLogin2ItemViewController* sharedItemView() const = 0;
    // the row last asked to log in, and the one current before it
    virtual kplIGui3dLogin2ItemController* currentLogin() const = 0;
    virtual kplIGui3dLogin2ItemController* previousLogin() const = 0;
    virtual kplIGui3dBarController* titleBar() const = 0;
    virtual void SetTitleBarMode(ELogin2TitelBarMode eMode) = 0;
    virtual void SetLoginFavorite(kplIGui3dLogin2ItemController* oItem) = 0;
    // Adds a row for the record (its name made unique) and returns it; raises nothing.
    virtual kplIGui3dLogin2ItemController* AddLogin(std::shared_ptr<kplLogin2ItemProperties> itemProperties) = 0;
    // Removes the first row named `name`; false when there is none.
    virtual bool RemoveLogin(const std::string& name) = 0;
    virtual kplLogin2OnCallback& onAddCallback() = 0;
    virtual kplLogin2OnCallback& onRemoveCallback() = 0;
    virtual kplLogin2OnChangedCallback& onChangedCallback() = 0;
    virtual kplLogin2OnCallback& onFavoriteCallback() = 0;
    virtual kplLogin2OnCallback& onStartLoginCallback() = 0;
    virtual kplLogin2OnCallback& onStopLoginCallback() = 0;
};
