#pragma once
// The selection list: stacked radio-button rows from which the user picks exactly one; a
// row may carry a text field beside its radio button or instead of it. The owner adds the
// rows one by one and learns the choice and the edited texts through the two callbacks;
// the list offers no way to preselect, read back or remove a row. A row's index is its
// place in the order the rows were added.
#include "engine/Color32.h"
#include "engine/Vector3.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <cstdint>
#include <string>

class kplIGui3dTavSelectionListProController;

// The kinds of rows.
enum class ESelectionRowItemType : std::int32_t {
    // a radio button only
    RadiusOnly = 0,
    // a radio button and a text field, editable while the row is selected
    RadiusAndInput = 1,
    // a text field only, always editable
    InputOnly = 2,
};
std::string ToString(ESelectionRowItemType type);

// Another row became the selected one.
using kplIGui3dTavSelectionListProSelectionEvent =
    kpl::Delegate<void(kplIGui3dTavSelectionListProController* sender, int selectedIndex)>;
// A row's text was confirmed changed.
using kplIGui3dTavSelectionListProTextEvent =
    kpl::Delegate<void(kplIGui3dTavSelectionListProController* sender, const std::string& value, int index)>;

class kplIGui3dTavSelectionListProController : public virtual kplIGui3dBaseController {
public:
    // Appends a row labelled `text` of that kind; a row with a field starts with
    // `inputValue` in it. The list is laid out again.
    virtual void addItem(const std::string& text, ESelectionRowItemType itemType, const std::string& inputValue) = 0;
    // The colour of every row while tavListStyle is off; shown at the next layout.
    virtual engine::Color32 itemsBackgroundColor() const = 0;
    virtual void set_itemsBackgroundColor(engine::Color32 color) = 0;
    // The list size that gives every row the height itemSizeY: (list width, rows x
    // itemSizeY, 0); (1, 1, 1) while the list has no row.
    virtual engine::Vector3 baseItemSizeFromItemSize(float itemSizeY) const = 0;
    // Rows in the skin's two alternating colours (on) or all in itemsBackgroundColor;
    // shown at the next layout.
    virtual bool tavListStyle() const = 0;
    virtual void set_tavListStyle(bool value) = 0;
    virtual kplIGui3dTavSelectionListProSelectionEvent& onSelectionChange() = 0;
    virtual kplIGui3dTavSelectionListProTextEvent& onTextChange() = 0;
};
