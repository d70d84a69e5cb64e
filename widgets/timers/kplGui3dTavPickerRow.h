#pragma once
// kplGui3dTavPickerRow: what the date-picker row and the time-interval row share on top of
// their base row: the value button "_textValue" that shows the row's value and opens its
// picker, laid out by the row item's visual style, and the placing of the open picker.
// A row controller owns one beside its base row and calls these steps from its own
// onAwake, layout, setters and handlers; the hidden, disabled and timer-mode flags, the
// following of the row item and the end of the base row are the value-row steps'
// (kplGui3dTavValueRow).
//
// Layout of the value button (W x H the row item, h the row height, p one screen pixel):
// an icon tile is covered by it; a row has it on the right half less 4 pixels, half the
// row high, 4 pixels from the right edge; a summary tile has it flush right, at most a
// sixth of the width and one row height. Its text, anchored middle-left 0.04 h in, takes
// the font 0.51 x the button's smaller side and is drawn whole, smaller where the button
// is too narrow for it: a value is never cut. A ceiling, given by the floor plan the tile
// stands on, holds it to the size of its peers. In the row and summary styles the base
// row's label is shortened by its offset and the button's width.
//
// Main thread only.
#include "toolkit/core/kplControllerRef.h"
#include "widgets/values/kplGui3dTavValueRow.h"

#include <functional>
#include <string>

namespace engine {
class Component;
}

class kplGui3dTavRowProController;
class kplIGui3dButtonProController;
class kplIGui3dItem;

class kplGui3dTavPickerRow {
public:
    // `baseItem` is the row's base row; it outlives this object.
    explicit kplGui3dTavPickerRow(kplGui3dTavRowProController& baseItem);
    kplGui3dTavPickerRow(const kplGui3dTavPickerRow&) = delete;
    kplGui3dTavPickerRow& operator=(const kplGui3dTavPickerRow&) = delete;

    // The base row on the component, the row following its item, the label anchored
    // middle-left, the row background's texture size (1, 2), then the value button;
    // a tap on it runs `open` unless the row is in timer mode.
    void Awake(engine::Component* behaviour, std::function<void()> layout, std::function<void()> open);
    // Ends the base row (the value button goes with the row's object); harmless twice.
    void Destroy() { m_row.Destroy(); }

    kplGui3dTavValueRow& row() { return m_row; }
    const kplGui3dTavValueRow& row() const { return m_row; }
    kplIGui3dButtonProController* valueButton() const { return m_textValue.get(); }
    // Writes the value text on the button and draws it.
    void ShowValue(const std::string& text);
    // The value button by the row item's style, then the hidden and disabled looks and
    // the base row's layout. In the row and summary styles the label is shortened by its
    // offset and the field's width.
    void Layout();
    // The font size the value takes in its button on its own; 0 without a value.
    float ownValueTextSize() const { return m_ownValueSize; }
    // Holds the value's font size to `size` at most (0: no hold), and redraws the value.
    void set_valueTextCeiling(float size);

    // A picker over the app area as the app aligns full-screen panels, at local depth
    // `depth`, then laid out.
    static void PlacePicker(kplIGui3dBaseController* picker, float depth = -0.1f);
    // Destroys `widget`'s scene object (nothing for none or one already going).
    static void DestroyObject(kplIGui3dBaseController* widget);

private:
    void fit_value_text();

    kplGui3dTavRowProController& m_baseItem;
    kplGui3dTavValueRow m_row;
    kplControllerRef<kplIGui3dButtonProController> m_textValue;
    float m_ownValueSize = 0;
    float m_valueCeiling = 0;
};
