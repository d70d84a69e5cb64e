#pragma once
// The main list: the top level of the list-style interface, the scene's main groups as
// icon tiles over the app area, collapsing into a bar along the left edge of the view
// (see kplGui3dTavMainListProController).
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dListProController;
class kplIGui3dTavMainListProController;

using kplGui3dTavMainListAnimationProEvent = kpl::Delegate<void()>;
using kplGui3dTavMainListProEvent = kpl::Delegate<void(kplIGui3dTavMainListProController* sender)>;

class kplIGui3dTavMainListProController : public virtual kplIGui3dBaseController {
public:
    // Expands a collapsed list; nothing unless isHide.
    virtual void Show() = 0;
    // Collapses an expanded list; nothing when isHide or when the list has no items.
    virtual void Hide() = 0;
    // Appends an icon tile (no user data, not inverted); no layout pass.
    virtual void AddItem(kplIGui3dBaseController* item) = 0;
    // true destroys the tiles' objects.
    virtual void RemoveAllItems(bool destroy) = 0;
    // The tiles show no caption while expanded; setting lays the list out.
    virtual bool hideTextOnShow() const = 0;
    virtual void set_hideTextOnShow(bool hide) = 0;
    // The tiles show no caption while collapsed; setting lays the list out.
    virtual bool hideTextOnHide() const = 0;
    virtual void set_hideTextOnHide(bool hide) = 0;
    // The number of items, the add tile included.
    virtual int ChildCount() const = 0;
    // The icon id of the highlighted tile (-1: none); setting highlights the tiles of
    // that id and no other.
    virtual int lastIconClicked() const = 0;
    virtual void set_lastIconClicked(int iconID) = 0;
    // The expanded list ends with an "Add" tile while set.
    virtual bool isEditable() const = 0;
    virtual void set_isEditable(bool editable) = 0;
    // true once a collapse has ended, false from the moment an expansion starts.
    virtual bool isHide() const = 0;
    virtual kplIGui3dListProController* list() const = 0;
    virtual kplGui3dTavMainListAnimationProEvent& onEndAnimation() = 0;
    virtual kplGui3dTavMainListAnimationProEvent& onStartAnimation() = 0;
    virtual kplGui3dTavMainListProEvent& onOptionClickedCallback() = 0;
};
