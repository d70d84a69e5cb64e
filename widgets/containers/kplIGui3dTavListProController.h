#pragma once
// The titled list panel: a bar (back arrow, title, option button, icon) over a
// scrolling list (see kplGui3dTavListProController).
#include "platform/Delegate.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <optional>
#include <string>

class kplGui3dMesh;
class kplIGui3dListProController;
class kplIGui3dTavListProController;

using kplGui3dTavBarProEvent = kpl::Delegate<void(kplIGui3dTavListProController* sender)>;

class kplIGui3dTavListProController : public virtual kplIGui3dBaseController {
public:
    // Setting replaces the reference only.
    virtual kplIGui3dListProController* list() const = 0;
    virtual void set_list(kplIGui3dListProController* list) = 0;
    // The icon quad at the bar's right end; callers give it its texture, UVs and colour.
    // Setting replaces the reference only.
    virtual kplGui3dMesh* icon() const = 0;
    virtual void set_icon(kplGui3dMesh* icon) = 0;
    // Setting shows the text at once.
    virtual std::string title() const = 0;
    virtual void set_title(const std::string& title) = 0;
    // Raised with the panel when the bar is tapped.
    virtual kplGui3dTavBarProEvent& onBackCallback() = 0;
    // Raised with the panel when the option button is tapped.
    virtual kplGui3dTavBarProEvent& onOptionClickCallback() = 0;
    virtual float barHeight() const = 0;
    // Whether the option button is shown (false after creation).
    virtual bool showOption() const = 0;
    virtual void set_showOption(bool show) = 0;
    virtual const std::optional<IconModel>& iconOption() const = 0;
    // Stores the option button's icon; a set icon puts its normal look on the button at
    // once, none leaves the button's look as it is.
    virtual void SetIconOption(std::optional<IconModel> icon) = 0;
};
