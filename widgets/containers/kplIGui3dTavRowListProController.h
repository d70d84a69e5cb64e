#pragma once
// The row list: the third level of the list-style interface, the page of rows in a
// titled side panel that slides in from the right edge of the view (see
// kplGui3dTavRowListProController).
#include "platform/Delegate.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/containers/kplIGui3dTavListProController.h"

#include <optional>
#include <string>

class kplGui3dMesh;
class kplIGui3dListProController;
class kplIGui3dTavRowListProController;

using kplGui3dTavRowListAnimationProEvent = kpl::Delegate<void()>;
using kplGui3dTavRowListProEvent = kpl::Delegate<void(kplIGui3dTavRowListProController* sender)>;

class kplIGui3dTavRowListProController : public virtual kplIGui3dBaseController {
public:
    // Appends the row to the panel's list; no layout pass.
    virtual void AddItem(kplIGui3dBaseController* item) = 0;
    // true destroys the rows' objects.
    virtual void RemoveAllItems(bool destroy) = 0;
    // true: slides in (as Show); false: out and straight back in, when shown.
    virtual void Animate(bool show) = 0;
    // Slides out to the right; nothing when hidden.
    virtual void Hide() = 0;
    virtual const std::optional<IconModel>& optionIcon() const = 0;
    virtual void setOptionIcon(std::optional<IconModel> icon) = 0;
    virtual kplIGui3dListProController* list() const = 0;
    virtual void set_list(kplIGui3dListProController* list) = 0;
    virtual kplGui3dMesh* icon() const = 0;
    virtual void set_icon(kplGui3dMesh* icon) = 0;
    virtual std::string titleList() const = 0;
    virtual void set_titleList(const std::string& title) = 0;
    virtual float barHeight() const = 0;
    // The panel's back event (raised with the panel when its bar is tapped).
    virtual kplGui3dTavBarProEvent& onBackCallback() = 0;
    // A slide in ended (isHide false by then).
    virtual kplGui3dTavRowListAnimationProEvent& onEndAnimation() = 0;
    // A slide out ended (isHide true by then), also at the turn of an out-and-in.
    virtual kplGui3dTavRowListAnimationProEvent& onEndHide() = 0;
    // A slide in starts (before its first move).
    virtual kplGui3dTavRowListAnimationProEvent& onStartShow() = 0;
    virtual kplGui3dTavRowListProEvent& onOptionClickedCallback() = 0;
    // Out of view: false once a slide in has ended, true once a slide out has ended.
    virtual bool isHide() const = 0;
    virtual bool showOption() const = 0;
    virtual void set_showOption(bool show) = 0;
};
