#pragma once
// The newer drop-down field and its list rows as the toolkit core uses them (the GUI
// system's shared drop-down list). The drop-down widgets of the panels implement them.
#include "engine/Color.h"
#include "engine/Vector4.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

class kplIGui3dButtonProController;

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
};

// A row of the open list.
class kplIGui3dDropDownItemProController : public virtual kplIGui3dBaseController {
public:
    // Its mesh shows the entry's texture and colour.
    virtual kplIGui3dButtonProController* icon() const = 0;
    // The separator line.
    virtual void set_line(bool line) = 0;
};
