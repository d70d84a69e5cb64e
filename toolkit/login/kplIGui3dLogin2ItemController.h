#pragma once
// kplIGui3dLogin2ItemController: one row of the classic connection list (see
// kplGui3dLogin2ItemController): a bar with the connection's picture and name that a
// tap logs in with, a favourite star, and an edit button that a leftward swipe uncovers.
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <memory>

class kplIGui3dButtonController;
class kplIGui3dLogin2Controller;
class kplIGui3dLogin2ItemController;
class kplLogin2ItemProperties;

// The three events of a row: login asked, edit mode started, edit button clicked.
using kplLogin2ItemOnLoginCallback = kpl::Delegate<void(kplIGui3dLogin2ItemController* oItem)>;

class kplIGui3dLogin2ItemController : public virtual kplIGui3dBaseController {
public:
    ~kplIGui3dLogin2ItemController() override = default;

    // The record held (never none). Setting stores the given record itself and redraws
    // the row; callers that change its fields set it again to see them drawn.
    virtual std::shared_ptr<kplLogin2ItemProperties> properties() const = 0;
    virtual void set_properties(std::shared_ptr<kplLogin2ItemProperties> value) = 0;
    // The list the row belongs to (none until a list adds it).
    virtual kplIGui3dLogin2Controller* loginItem() const = 0;
    virtual void set_loginItem(kplIGui3dLogin2Controller* value) = 0;
    // The bar is open or on its way (opening or closing).
    virtual bool isInEditMode() const = 0;
    virtual kplIGui3dButtonController* slideItem() const = 0;
    virtual kplIGui3dButtonController* favoriteItem() const = 0;
    virtual kplIGui3dButtonController* editItem() const = 0;
    virtual kplLogin2ItemOnLoginCallback& onLoginCallback() = 0;
    virtual kplLogin2ItemOnLoginCallback& onStartEditMode() = 0;
    virtual kplLogin2ItemOnLoginCallback& onEditClickedCallback() = 0;
    // Slides the bar back closed.
    virtual void ExitFromEditMode() = 0;
    // The caller's tag (-1 at first); the row never reads it.
    virtual int ID() const = 0;
    virtual void set_ID(int value) = 0;
};
