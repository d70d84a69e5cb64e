#pragma once
// The base row's interface: the list row every row widget of the app stands on (its
// background, label, the feedback and confirm-action bars, the sub-menu arrow, the
// timer icon, the separator, the swipe-out option icons, the hidden and disabled looks
// and the row click). Its events are multicast; an empty one is not raised.
#include "engine/Color32.h"
#include "engine/Vector3.h"
#include "platform/Delegate.h"
#include "toolkit/core/EEditMode.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <vector>

class kplIGui3dTavRowProController;

// Click, long press, options shown, options hidden.
using kplGui3dTavRowProEvent = kpl::Delegate<void(kplIGui3dTavRowProController* sender)>;
// An option icon was tapped; `editMode` is the edit mode of the icon record it was made from.
using kplGui3dTavRowProSwipeEvent = kpl::Delegate<void(kplIGui3dTavRowProController* sender, EEditMode editMode)>;

class kplIGui3dTavRowProController : public virtual kplIGui3dBaseController {
public:
    // The feedback (waiting for a response) and confirm-action bars: shown or hidden at
    // once; read whether their objects are active.
    virtual bool isFeedbackBarVisible() const = 0;
    virtual void set_isFeedbackBarVisible(bool visible) = 0;
    virtual bool isConfirmActionBarVisible() const = 0;
    virtual void set_isConfirmActionBarVisible(bool visible) = 0;
    // The sub-menu arrow; the setter acts in row style only.
    virtual bool isArrowSubMenuVisible() const = 0;
    virtual void set_isArrowSubMenuVisible(bool visible) = 0;
    // True shows the feedback bar in pure red; false hides it and gives it back the
    // skin's feedback colour. Reads whether the feedback bar is shown.
    virtual bool isRequiredField() const = 0;
    virtual void set_isRequiredField(bool required) = 0;
    // The clickable share of the row width, in percent from the left edge (row style).
    virtual float PercentualAreaRegion() const = 0;
    virtual void set_PercentualAreaRegion(float percent) = 0;

    virtual kplGui3dTavRowProEvent& onClickedCallback() = 0;
    virtual void set_onClickedCallback(const kplGui3dTavRowProEvent& callback) = 0;
    // Setting it also switches the row's long press on.
    virtual kplGui3dTavRowProEvent& onLongDownCallback() = 0;
    virtual void set_onLongDownCallback(const kplGui3dTavRowProEvent& callback) = 0;
    virtual kplGui3dTavRowProEvent& onShowOptions() = 0;
    virtual void set_onShowOptions(const kplGui3dTavRowProEvent& callback) = 0;
    virtual kplGui3dTavRowProEvent& onHideOptions() = 0;
    virtual void set_onHideOptions(const kplGui3dTavRowProEvent& callback) = 0;
    virtual kplGui3dTavRowProSwipeEvent& onOptionElementClicked() = 0;
    virtual void set_onOptionElementClicked(const kplGui3dTavRowProSwipeEvent& callback) = 0;

    // The label's overflow scale; the setter stores it in the label, redraws it and sets
    // PercentualAreaRegion to x × 100.
    virtual engine::Vector3 overflowScale() const = 0;
    virtual void set_overflowScale(const engine::Vector3& scale) = 0;
    // False: the layout sets the label's font size (0.3 row heights).
    virtual bool customFont() const = 0;
    virtual void set_customFont(bool custom) = 0;
    // The timer icon; reads whether it is active in the hierarchy.
    virtual bool isTimed() const = 0;
    virtual void set_isTimed(bool timed) = 0;
    // Stored for the owning row (the row stands on a floor plan).
    virtual bool isMapStyle() const = 0;
    virtual void set_isMapStyle(bool mapStyle) = 0;
    // Appends one option icon per record.
    virtual void SetOptions(const std::vector<IconModel>& icons) = 0;

    // Flags read at the next layout.
    virtual bool ignoreTextOffset() const = 0;
    virtual void set_ignoreTextOffset(bool v) = 0;
    virtual bool ignoreOptions() const = 0;
    virtual void set_ignoreOptions(bool v) = 0;
    virtual bool withoutBackground() const = 0;
    virtual void set_withoutBackground(bool v) = 0;
    virtual bool withTimerBackground() const = 0;
    virtual void set_withTimerBackground(bool v) = 0;
    virtual bool forceCircleBackground() const = 0;
    virtual void set_forceCircleBackground(bool v) = 0;
    virtual bool IsHide() const = 0;
    virtual void set_IsHide(bool v) = 0;
    virtual bool IsDisable() const = 0;
    virtual void set_IsDisable(bool v) = 0;
    virtual bool LetterBoxFeedbackBar() const = 0;
    virtual void set_LetterBoxFeedbackBar(bool v) = 0;
    // True draws no separator (at once).
    virtual bool disableLines() const = 0;
    virtual void set_disableLines(bool v) = 0;
    // The row item's long-press switch (off after building).
    virtual bool enableLongDown() const = 0;
    virtual void set_enableLongDown(bool v) = 0;
    virtual bool boldText() const = 0;
    virtual void set_boldText(bool v) = 0;
    // The icon-style background colour.
    virtual engine::Color32 backgroundColor() const = 0;
    virtual void set_backgroundColor(engine::Color32 color) = 0;
};
