#pragma once
// kplGui3dMenuProController: a titled, scrolling list of controls. The menu's item
// (the skin's background colour and texture) carries a centred label "_textItem"
// (empty), a bordered list "_list" made by the classic GUI system without a viewport
// (no background of its own, vertical) and a title bar "_titleBar" ("Menu") made the
// same way. Layout (on Update, size and screen changes): with the title bar shown the
// bar spans the top at the skin's title-bar height in front of the list and the list
// fills the rest; with it hidden the list fills the menu.
//
// CreateViewPort gives the list a crop camera on a free viewport layer, parented to the
// menu, so that entries outside the list's rectangle are not drawn; DestroyViewPort
// takes it off, destroys it and puts the list back on the menu's layer.
//
// onDestroy drops every subscriber of the list's selection event. Built by onAwake
// (from its shell, kplGui3dMenuPro); main thread only.
#include "engine/Handle.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMenuProController.h"
#include "toolkit/core/kplIGui3dTitleBarProController.h"

#include <memory>

namespace engine {
class Component;
class SceneObject;
} // namespace engine

class kplGui3dItem;
class kplGui3dMeshText;

class kplGui3dMenuProController final : public kplIGui3dMenuProController {
public:
    kplGui3dMenuProController();
    ~kplGui3dMenuProController() override;
    kplGui3dMenuProController(const kplGui3dMenuProController&) = delete;
    kplGui3dMenuProController& operator=(const kplGui3dMenuProController&) = delete;

    void onAwake(engine::Component* behaviour);
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return m_zHeight; }
    // The layout, then the list's Reorder(false) and Update.
    void Update() override;

    std::string label() const override;
    void set_label(const std::string& label) override;
    float itemHeight() const override { return m_itemHeight; }
    void set_itemHeight(float height) override { m_itemHeight = height; }
    int itemPixelHeight() const override { return static_cast<int>(m_itemPixelHeight); }
    void set_itemPixelHeight(int height) override { m_itemPixelHeight = static_cast<float>(height); }
    bool horizontal() const override;
    void set_horizontal(bool horizontal) override;
    int itemsCount() const override;
    kplIGui3dTitleBarProController* titleBar() const override { return m_titleBar.get(); }
    kplIGui3dScrollBarProController* scrollBar() const override;
    void CreateViewPort() override;
    void DestroyViewPort() override;
    void AddItem(kplIGui3dBaseController* oItem) override;
    void RemoveAllItems() override;
    void BestFitFromCount(int count) override;
    void BestFitFromHeight(float height) override;
    kplGui3dListProEvenSelectionChanged& onSelectionChangedCallback() override;
    void set_onSelectionChangedCallback(const kplGui3dListProEvenSelectionChanged& callback) override;

    // The list, for the library's own code and tests.
    kplIGui3dListProController* list() const { return m_list.get(); }
    // The crop camera's object while the menu has a viewport.
    engine::SceneObject* viewPort() const { return m_viewPort.get(); }

private:
    void update_presentation();
    kplIGui3dItem* list_item() const;
    kplIGui3dItem* title_bar_item() const;

    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    kplControllerRef<kplIGui3dTitleBarProController> m_titleBar;
    kplControllerRef<kplIGui3dListProController> m_list;
    float m_zHeight = 0;
    float m_titleBarZ = 0;
    float m_itemHeight = 0.25f;
    float m_itemPixelHeight = 0;
    engine::Handle<engine::SceneObject> m_viewPort;
    // Stands in for the list's selection event while the menu has no list.
    kplGui3dListProEvenSelectionChanged m_noSelection;
};
