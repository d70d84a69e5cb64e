#pragma once
// The tab list: the second level of the list-style interface, a transparent column of
// the opened group's tab tiles that slides down from above the view and up out of it
// again (see kplGui3dTavTabListProController).
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dListProController;
class kplIGui3dTavTabListProController;

using kplGui3dTavTabListAnimationProEvent = kpl::Delegate<void()>;
using kplGui3dTavTabListProEvent = kpl::Delegate<void(kplIGui3dTavTabListProController* sender)>;

class kplIGui3dTavTabListProController : public virtual kplIGui3dBaseController {
public:
    // Appends the widget to the list (no user data, not inverted); no layout pass.
    virtual void AddItem(kplIGui3dBaseController* item) = 0;
    // true destroys the items' objects.
    virtual void RemoveAllItems(bool destroy) = 0;
    // true: Show; false: out of view and straight back in, when shown.
    virtual void Animate(bool show) = 0;
    // Slides up out of view; nothing when hidden.
    virtual void Hide() = 0;
    virtual kplIGui3dListProController* list() const = 0;
    virtual void set_list(kplIGui3dListProController* list) = 0;
    virtual kplGui3dTavTabListAnimationProEvent& onEndAnimation() = 0;
    virtual kplGui3dTavTabListAnimationProEvent& onStartAnimation() = 0;
    virtual kplGui3dTavTabListProEvent& onOptionClickedCallback() = 0;
    virtual bool isOnAnimation() const = 0;
    virtual bool isHide() const = 0;
    virtual bool isEditable() const = 0;
    virtual void set_isEditable(bool editable) = 0;
    // Taken into account at the next layout pass.
    virtual bool hideText() const = 0;
    virtual void set_hideText(bool hide) = 0;
};
