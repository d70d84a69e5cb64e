#pragma once
// kplGui3dTavSelectionListProController: the selection list (see
// kplIGui3dTavSelectionListProController). A composed panel button is the list's item
// (the skin's background texture in tavBackgroundColorB, one tile per row height; its look
// frozen, its label empty); each row is a radio-button row made by the widget factory
// ("_radiusButton_" and its label), a child of the list's item.
//
// Layout: the n rows share the list's height, the first at the top, each the list's width,
// 0.001 in front of it, with the label at 0.3 of the row's smaller side; in the skin's
// colours A and B in turn from the first row, or all in itemsBackgroundColor.
//
// A click on a row's radio button selects that row alone; onSelectionChange is raised
// only when the selected row changes. A text field is editable only while its row is
// selected for RadiusAndInput rows and always for InputOnly rows.
//
// Built by onAwake (from its shell, kplGui3dTavSelectionListPro); laid out on Update, on
// size and screen changes and after each added row; main thread only.
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "widgets/entry/kplIGui3dTavSelectionListProController.h"

#include <string>
#include <vector>

namespace engine {
class Component;
}

class kplIGui3dTavRowRadiusButtonProController;

class kplGui3dTavSelectionListProController final : public kplIGui3dTavSelectionListProController {
public:
    kplGui3dTavSelectionListProController();
    ~kplGui3dTavSelectionListProController() override;

    void onAwake(engine::Component* behaviour);
    void onDestroy();

    kplIGui3dItem* item() const override { return m_base.item(); }
    kplIGui3dMeshText* text() const override { return m_base.text(); }
    float zHeight() const override { return m_base.zHeight() + m_zHeight; }
    void Update() override;

    void addItem(const std::string& text, ESelectionRowItemType itemType, const std::string& inputValue) override;
    engine::Color32 itemsBackgroundColor() const override { return m_itemsBackgroundColor; }
    void set_itemsBackgroundColor(engine::Color32 color) override { m_itemsBackgroundColor = color; }
    engine::Vector3 baseItemSizeFromItemSize(float itemSizeY) const override;
    bool tavListStyle() const override { return m_tavListStyle; }
    void set_tavListStyle(bool value) override { m_tavListStyle = value; }
    kplIGui3dTavSelectionListProSelectionEvent& onSelectionChange() override { return m_onSelectionChange; }
    kplIGui3dTavSelectionListProTextEvent& onTextChange() override { return m_onTextChange; }

    // The rows in the order they were added (a destroyed one reads as none), for the
    // library's own code and tests.
    std::vector<kplIGui3dTavRowRadiusButtonProController*> rows() const;

private:
    void update_presentation();
    void on_row_selected(kplIGui3dTavRowRadiusButtonProController* sender);
    void on_row_text(kplIGui3dTavRowRadiusButtonProController* sender, const std::string& value);
    void move_to_layer(int layer);
    void set_transparency(float t);

    kplGui3dButtonProController m_base;
    std::vector<kplControllerRef<kplIGui3dTavRowRadiusButtonProController>> m_items;
    int m_lastIdSelected = -1;
    float m_zHeight = 0;
    engine::Color32 m_itemsBackgroundColor;
    bool m_tavListStyle = true;
    kplIGui3dTavSelectionListProSelectionEvent m_onSelectionChange;
    kplIGui3dTavSelectionListProTextEvent m_onTextChange;
};
