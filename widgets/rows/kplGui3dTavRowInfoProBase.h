#pragma once
// kplGui3dTavRowInfoProBase: what the three info rows (info, info colour and info colour
// text) share: the composed base row, the hidden and disabled setters, the blink switch
// and its routine, the enabling of the component, the edit icon and the transparency of
// a disabled part.
//
// Hidden and disabled act only on a change: they reach the base row and lay the row out,
// and leave the blink alone until the next isBlinking set. The blink shows the blinking
// element while the local clock's second is even and hides it while it is odd, with its
// edges on whole seconds of the local time on the clock of the component's world (the
// command rows' blink keeps the same phase); it runs on the row's component and only while the row is
// blinking, shown, enabled and active. Stopping it gives the row item transparency 0 and
// the blinking element its steady look at once.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"
#include "engine/Vector4.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include <memory>
#include <string>

class kplGui3dTavRowProController;
class kplIGui3dItem;
class kplIGui3dMeshText;
namespace engine {
class Texture2D;
} // namespace engine
namespace platform {
class IClock;
} // namespace platform

class kplGui3dTavRowInfoProBase {
public:
    // The routine's name on the component.
    static constexpr const char* kBlinkRoutine = "coBlink";

    virtual ~kplGui3dTavRowInfoProBase();

    // The blink switch: stops every routine of the component; starts the blink again
    // while the row is blinking, shown, enabled and its item active.
    void co_Manager();
    // The component became enabled: restarts the blink while the row is blinking, shown
    // and enabled, else stops the component's routines.
    void onComponentEnabled();
    // The blink routine (one step a second until stopped).
    engine::Routine coBlink();

    // A part's transparency for the row item's transparency `t`: t, or the dimmed value
    // 1 - (1 - t) x disableFactor while the row is disabled.
    float part_transparency(float t) const;

protected:
    kplGui3dTavRowInfoProBase();

    // The element the blink fades: the row's value element in row style, the row item
    // in the other styles.
    virtual kplIGui3dItem* blink_value_element() const = 0;
    // Gives the parts their steady transparency (after a blink stopped).
    virtual void apply_part_transparency() = 0;
    virtual void update_presentation() = 0;

    kplIGui3dItem* blink_element() const;
    void set_hide(bool hide);
    void set_disable(bool disable);
    void set_blinking(bool blinking);

    // The edit icon: a white button without label that keeps its look, showing `cell`
    // (size x, y and offset z, w) of `texture`, under the row item, inactive.
    kplControllerRef<kplIGui3dButtonProController> create_edit_icon(std::shared_ptr<engine::Texture2D> texture,
                                                                    engine::Vector4 cell);
    // Sizes and places the edit icon at the right end of the row, centred vertically.
    void layout_edit_icon() const;
    // The edit icon's width while it shows, else 0.
    float edit_icon_width() const;
    // A list row's label and value share its width `w`: the value takes half of it, or
    // what it needs (`text` measured in `value`'s font, plus `inset` from the row's end)
    // when the label leaves more, or less when the label needs more and the value less,
    // never less than it needs while that is no more than half; `gap` stays between them,
    // or half of it where that lets the value show whole. Lays the row's label out first,
    // so that it is measured in its own font. A value that still does not fit (a date and
    // time beside a long label) gets a smaller font, down to the app's small size, before
    // its text is cut.
    float shared_value_width(kplIGui3dMeshText& value, const std::string& text, float inset, float gap, float w) const;
    // Limits the row's label to the row less the value's width and the gap (half of it
    // where that lets the label show whole).
    void limit_label(float valueWidth, float gap, float w) const;
    // A value that does not fit in `valueWidth` beside the label even at the app's small
    // size (a date and time beside a long label) goes on a line of its own: the label
    // takes the row's upper half and its whole width, the value (`valueItem`, its text
    // `text` back at `font`, and smaller only where it needs the row's whole width less
    // the label's start and `inset`) the lower half, aligned right. Returns whether it
    // did; otherwise the label is given its own place in the middle back and the caller
    // lays the two out side by side.
    bool place_value_under_label(kplIGui3dItem& valueItem, kplIGui3dMeshText& value, const std::string& text,
                                 float inset, float valueWidth, float font, float w, float h);
    // The value text's font on floor plans: on a map template the text follows its tile
    // (`tile`, which the template's canvas scales): the factor x a quarter of the tile's
    // height, at most 0.7 of it, narrowed to the round tile's inner width less its inset
    // down to the readable size (a factor of 0 or less: the smallest size); elsewhere
    // max(factor, 1) x (toolkit font size / 2.5) / (canvas height / 768), raised to the
    // readable size as drawn, while both are above 0, else 1.
    static void apply_floor_plan_font(kplIGui3dMeshText& label, float textScaleFactor, float mapHSize,
                                      bool isInMapTemplate, const engine::Vector3& tile);

    std::unique_ptr<kplGui3dTavRowProController> m_baseItem;
    kplControllerRef<kplIGui3dButtonProController> m_editIcon;
    engine::Handle<engine::Component> m_behaviour;
    float m_zHeight = 0;
    bool m_isHide = false;
    bool m_isDisable = false;
    bool m_isBlinking = false;
    bool m_valueUnderLabel = false;

private:
    void stop_blink();
    // The clock of the component's world (the default clock without one).
    const platform::IClock& blink_clock() const;
};
