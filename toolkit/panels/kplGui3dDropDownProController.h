#pragma once
// kplGui3dDropDownProController: the one-line selector of the panels. Closed, the field
// (the skin's drop-down colour and background picture) shows the chosen item's text
// ("_textItem", anchored middle-left), its picture in a square icon at the left end
// ("_icon", shown only for an item with a texture) and a down arrow at the right end
// ("_arrow"). A tap opens the GUI system's one shared list below the field
// (kpl::Stage::Gui::System::ShowDropDown); choosing a row there sets selectedItem, runs
// Update and closes the list.
//
// The arrow lights up (the skin's selection colour, the selected icon atlas) while the
// field is pressed and while its list is open; it goes back to the text colour when the
// list closes, at a release that opens no list (no items, a press that ends away from
// the field, another field's list already open) and at a screen change. The close
// action handed to the GUI system holds the field weakly: run after the field is gone,
// it does nothing. A field destroyed while a list is open closes it first.
//
// The chosen text keeps to the room between the icon square and the arrow (the whole
// field's right end while an owner hides the arrow): a name too wide for it is drawn
// smaller, down to the app's small text size, and only then cut at a word and ended with
// "...". The size an owner gives the text is kept as `textSize`, which the open list's
// rows take, so a name drawn smaller in the field is not drawn smaller in the list.
//
// The field lays itself out on Update, on a size change and on a screen change (which
// also closes the shared list); a layer or transparency change reaches the text, the
// icon and the arrow. Built by onAwake (from its shell, kplGui3dDropDownPro); main
// thread only.
#include "engine/Handle.h"
#include "engine/Vector3.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dDropDownProController.h"

#include <memory>
#include <vector>

namespace engine {
class Component;
}

class kplGui3dItem;
class kplGui3dMeshText;

class kplGui3dDropDownProController final : public kplIGui3dDropDownProController {
public:
    using Item = kplGui3dDropDownProControllerItem;
    using EVisualItemsStyle = kplGui3dDropDownProControllerEVisualItemsStyle;

    kplGui3dDropDownProController();
    ~kplGui3dDropDownProController() override;
    kplGui3dDropDownProController(const kplGui3dDropDownProController&) = delete;
    kplGui3dDropDownProController& operator=(const kplGui3dDropDownProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Closes the shared list, then terminates the text and the item; the icon and the
    // arrow are child objects and go with the field.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    kplIGui3dButtonProController* icon() const override { return m_icon.get(); }
    int selectedItem() const override { return m_selectedItem; }
    // Clamps to -1 .. count - 1 and raises onSelectionChangedCallback when the index
    // changed; the display follows at the next Update.
    void set_selectedItem(int index) override;
    EVisualItemsStyle eVisualItemsStyle() const override { return m_eVisualItemsStyle; }
    void set_eVisualItemsStyle(EVisualItemsStyle style) override { m_eVisualItemsStyle = style; }
    int countItems() const override { return static_cast<int>(m_items.size()); }
    float maxTextLength() const override { return m_maxTextLength; }
    // The item at `index`; an empty item (no name, no texture) outside 0 .. count - 1.
    Item GetItem(int index) const override;
    void AddItem(const std::string& name) override;
    void AddItem(const std::string& name, const engine::Color& color) override;
    void AddItem(const std::string& name, std::shared_ptr<engine::Texture2D> texture,
                 const engine::Vector4& textureTransform) override;
    void AddItem(const std::string& name, const engine::Color& color, std::shared_ptr<engine::Texture2D> texture,
                 const engine::Vector4& textureTransform) override;
    void ClearAllItems() override;
    kplIGui3dButtonProController* Arrow() const override { return m_arrow.get(); }
    kplGui3dDropDownProEvent& onSelectionChangedCallback() override { return m_onSelectionChangedCallback; }
    bool keepText() const override { return m_keepText; }
    void set_keepText(bool keep) override { m_keepText = keep; }
    bool keepIcon() const override { return m_keepIcon; }
    void set_keepIcon(bool keep) override { m_keepIcon = keep; }
    bool centreText() const override { return m_centreText; }
    void set_centreText(bool centre) override;
    float textSize() const override;
    float smallestTextSize() const override;

    // Whether the arrow shows its lit look.
    bool arrowLit() const { return m_arrowLit; }

private:
    void update_presentation();
    // Draws the shown text at its owner's size, or smaller where it would not fit.
    void fit_text(float room);
    const Item* item_at(int index) const;
    void light_arrow(bool lit);
    void onDown();
    // A release, a lost click or a lost focus: `clickFollows` false when no click can
    // come after it.
    void onRelease(bool clickFollows);
    void onClicked();

    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    kplControllerRef<kplIGui3dButtonProController> m_icon;
    kplControllerRef<kplIGui3dButtonProController> m_arrow;
    float m_zHeight = 0;
    int m_selectedItem = -1;
    std::vector<Item> m_items;
    float m_maxTextLength = 0;
    // The size the owner last gave the text, and the size the layout last drew it at: a
    // text size other than the drawn one is the owner's new choice.
    float m_textSize = 0;
    float m_drawnSize = -1;
    EVisualItemsStyle m_eVisualItemsStyle = EVisualItemsStyle::Normal;
    kplGui3dDropDownProEvent m_onSelectionChangedCallback;
    bool m_keepText = true;
    bool m_keepIcon = true;
    bool m_centreText = false;
    bool m_arrowLit = false;
    // Whether the shared list is open for this field.
    bool m_listOpen = false;
    // The close actions handed to the GUI system hold this weakly; reset when the field
    // goes.
    std::shared_ptr<kplGui3dDropDownProController*> m_self;
};
