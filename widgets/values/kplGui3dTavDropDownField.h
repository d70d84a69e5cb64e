#pragma once
// kplGui3dTavDropDownField: the two parts that the drop-down row and the seat row keep
// under their row item at depth -0.001: the toolkit's drop-down field "_dropDown" (rounded
// corners, no texture), which opens the GUI system's shared list when tapped and holds the
// entries and the selection; and the over button "_dropDownOverButton", drawn empty in
// front of the field and taking no taps until its row gives it some.
//
// kplGui3dTavDropDownEntries<Interface> is the row's base on its interface: the entry
// methods that the two rows' interfaces share, answered by the field (none, 0 or -1 while
// the field is missing). Main thread only.
#include "engine/Color.h"
#include "engine/Vector3.h"
#include "engine/Vector4.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dDropDownProController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class kplIGui3dItem;
namespace engine {
class Texture2D;
}

class kplGui3dTavDropDownField {
public:
    using EItemsStyle = kplGui3dDropDownProControllerEVisualItemsStyle;

    // Makes both parts under `row`: the field shows its list in `style` and raises
    // `onSelection` when its selection changes; the over button raises `onOverTap` when
    // tapped. A field the GUI system cannot make is logged with `who` (the row's name).
    void Create(kplIGui3dItem& row, EItemsStyle style, std::function<void()> onSelection,
                std::function<void()> onOverTap, std::string_view who);

    kplIGui3dDropDownProController* dropDown() const { return m_dropDown.get(); }
    kplIGui3dButtonProController* overButton() const { return m_overButton.get(); }
    // The parts' items, none while they are missing.
    kplIGui3dItem* field_item() const;
    kplIGui3dItem* over_item() const;

    int selectedItem() const;
    // Selects `value`, held to the entries (-1 for a negative value or no entries); the
    // field raises its selection callback only on a change.
    void Select(int value);
    int countItems() const;
    void ClearAllItems();
    void AddItem(const std::string& name);
    void AddItem(const std::string& name, const engine::Color& color);
    void AddItem(const std::string& name, std::shared_ptr<engine::Texture2D> texture,
                 const engine::Vector4& textureTransform);
    void AddItem(const std::string& name, const engine::Color& color, std::shared_ptr<engine::Texture2D> texture,
                 const engine::Vector4& textureTransform);
    std::optional<kplGui3dDropDownProControllerItem> GetItem(int index) const;

    // The layout steps of both rows: puts `part` under `row` at depth `z` on the row's
    // layer; sizes `item` and puts it at (x, y, z) under its parent (nothing for none);
    // shows or hides a button (nothing for none).
    static void Parent(kplIGui3dItem& part, kplIGui3dItem& row, float z);
    static void Place(kplIGui3dItem* item, engine::Vector3 size, float x, float y, float z);
    static void SetActive(kplIGui3dButtonProController* button, bool active);

private:
    kplControllerRef<kplIGui3dDropDownProController> m_dropDown;
    kplControllerRef<kplIGui3dButtonProController> m_overButton;
};

template <class Interface>
class kplGui3dTavDropDownEntries : public Interface {
public:
    int selectedItem() const override { return m_field.selectedItem(); }
    int countItems() const override { return m_field.countItems(); }
    void ClearAllItems() override { m_field.ClearAllItems(); }
    void AddItem(const std::string& name) override { m_field.AddItem(name); }
    void AddItem(const std::string& name, const engine::Color& color) override { m_field.AddItem(name, color); }
    void AddItem(const std::string& name, std::shared_ptr<engine::Texture2D> texture,
                 const engine::Vector4& textureTransform) override {
        m_field.AddItem(name, std::move(texture), textureTransform);
    }
    void AddItem(const std::string& name, const engine::Color& color, std::shared_ptr<engine::Texture2D> texture,
                 const engine::Vector4& textureTransform) override {
        m_field.AddItem(name, color, std::move(texture), textureTransform);
    }
    std::optional<kplGui3dDropDownProControllerItem> GetItem(int index) const override {
        return m_field.GetItem(index);
    }

    // The parts, for tests.
    kplIGui3dDropDownProController* dropDown() const { return m_field.dropDown(); }
    kplIGui3dButtonProController* overButton() const { return m_field.overButton(); }

protected:
    kplGui3dTavDropDownField m_field;
};
