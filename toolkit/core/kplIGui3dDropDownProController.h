#pragma once
// The newer drop-down field and its list rows as the toolkit core uses them (the GUI
// system's shared drop-down list). The drop-down widgets of the panels implement them.
#include "engine/Bounds.h"
#include "engine/Color.h"
#include "engine/Vector4.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Texture2D;
}

class kplIGui3dButtonProController;
class kplIGui3dDropDownProController;

// Raised when the chosen index of a field changes (after it is stored).
using kplGui3dDropDownProEvent = kpl::Delegate<void(kplIGui3dDropDownProController* sender)>;

// kplGui3dDropDownProController::Item: one entry of a drop-down field.
struct kplGui3dDropDownProControllerItem {
    std::string name;
    std::shared_ptr<engine::Texture2D> texture;
    // x, y: texture size; z, w: texture offset.
    engine::Vector4 textureTransform;
    engine::Color color{1, 1, 1, 1};
};

// kplGui3dDropDownProController::EVisualItemsStyle: the look of the open list.
enum class kplGui3dDropDownProControllerEVisualItemsStyle : std::int32_t { TavClassic = 0, Normal = 1, Auto = 2 };
std::string ToString(kplGui3dDropDownProControllerEVisualItemsStyle e);

class kplIGui3dDropDownProController : public virtual kplIGui3dBaseController {
public:
    // The field's icon; its item's width counts into the list's width.
    virtual kplIGui3dButtonProController* icon() const = 0;
    virtual int countItems() const = 0;
    // World width of the longest item text.
    virtual float maxTextLength() const = 0;
    virtual kplGui3dDropDownProControllerItem GetItem(int index) const = 0;
    virtual kplGui3dDropDownProControllerEVisualItemsStyle eVisualItemsStyle() const = 0;
    virtual void set_selectedItem(int index) = 0;

    // The chosen index, -1 for none.
    virtual int selectedItem() const = 0;
    virtual void set_eVisualItemsStyle(kplGui3dDropDownProControllerEVisualItemsStyle style) = 0;
    // Appending a choice; the forms without a colour take the skin's text colour, those
    // without a texture none and a zero transform. The selection does not change.
    virtual void AddItem(const std::string& name) = 0;
    virtual void AddItem(const std::string& name, const engine::Color& color) = 0;
    virtual void AddItem(const std::string& name, std::shared_ptr<engine::Texture2D> texture,
                         const engine::Vector4& textureTransform) = 0;
    virtual void AddItem(const std::string& name, const engine::Color& color,
                         std::shared_ptr<engine::Texture2D> texture, const engine::Vector4& textureTransform) = 0;
    // Removes every choice and the selection (no event); the display keeps its look
    // until the next Update.
    virtual void ClearAllItems() = 0;
    // The arrow at the field's right end.
    virtual kplIGui3dButtonProController* Arrow() const = 0;
    virtual kplGui3dDropDownProEvent& onSelectionChangedCallback() = 0;
    // With no choice: keep the last text (else "..."); keep the icon square and the
    // last picture (else the text starts at a quarter of the square and the icon hides).
    virtual bool keepText() const = 0;
    virtual void set_keepText(bool keep) = 0;
    virtual bool keepIcon() const = 0;
    virtual void set_keepIcon(bool keep) = 0;
    // The shown text centred between its inset (or icon square) and the arrow, as a
    // field's text is in a form (else it starts at the inset, the default).
    virtual bool centreText() const = 0;
    virtual void set_centreText(bool centre) = 0;
    // The size its owner gives the shown text, which the open list's rows take: the
    // field may draw a long chosen name smaller to keep it clear of its arrow. A field
    // that draws its text as given answers its text's size.
    virtual float textSize() const;
    // The smallest size the open list's rows draw their names at, in world units (none
    // unless the field says).
    virtual float smallestTextSize() const { return 0; }
};

// A row of the open list.
class kplIGui3dDropDownItemProController : public virtual kplIGui3dBaseController {
public:
    // Its mesh shows the entry's texture and colour.
    virtual kplIGui3dButtonProController* icon() const = 0;
    // The separator line.
    virtual void set_line(bool line) = 0;
};
