#pragma once
// kplGui3dButtonsBoxController: the classic buttons box. A rounded panel (the skin's
// background colour, the classic widget corners) with a title ("_textItem",
// upper-centre, one corner radius down, the skin's text colour) and square classic
// buttons made
// by CreateButton; a button's id is its place in creation order. A click on a button
// selects it (SelectButton), so a click never leaves the box without a selection.
// The default handlers tint the selected button's mesh with the skin's selection
// colour and clear the tint of the one deselected; an owner adds its handlers after
// them (`+=`), or assigns to replace them.
//
// Layout (Update, size changes, creation), with s the button side, g the space, r the
// panel's corner radius and t the height of the title's text (0 while it is empty):
// button i at x = r/2 + g + (i mod n)(s + g), y = -(2t + r) - (i div n)(s + g), n the
// buttons per row (all in one row while it is 0). The best fit, which the owner reads
// to size the box, is for one row g + c(s + g) + r by 2t + s + 2r (c buttons), and for
// rows of n (ReorderButtons) g + n(s + g) + r by 2t + r + k(g + s) + (r - g) with
// k = ceil(c / n). The box never sizes itself. A screen change lays out the title only.
//
// Built by onAwake (from its shell, kplGui3dButtonsBox, whose kplController gives this
// class itself); main thread only.
#include "engine/Vector3.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/classic/kplIGui3dButtonsBoxController.h"
#include "toolkit/core/kplControllerRef.h"

#include <memory>
#include <vector>

namespace engine {
class Component;
}

class kplGui3dItem;
class kplGui3dMeshText;

class kplGui3dButtonsBoxController final : public kplIGui3dButtonsBoxController {
public:
    kplGui3dButtonsBoxController();
    ~kplGui3dButtonsBoxController() override;
    kplGui3dButtonsBoxController(const kplGui3dButtonsBoxController&) = delete;
    kplGui3dButtonsBoxController& operator=(const kplGui3dButtonsBoxController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Terminates the title and the item; the buttons go with the box's object.
    void onDestroy();

    float buttonSize() const override { return m_buttonSize; }
    void set_buttonSize(float value) override;
    float spaceBetweenItems() const override { return m_spaceBetweenItems; }
    void set_spaceBetweenItems(float value) override;
    engine::Vector3 bestFitSize() const override { return m_bestFitSize; }
    int buttonsCount() const override { return static_cast<int>(m_buttons.size()); }
    kplIGui3dButtonController* CreateButton() override;
    kplIGui3dButtonController* GetButton(int id) override;
    kplIGui3dButtonController* SelectButton(int id) override;
    kplIGui3dButtonController* GetSelectButton() override;
    void DeselectAll() override;
    float GetBestButtonSize(int maxItemsPerRow) override;
    void ReorderButtons(int maxItemsPerRow) override;
    kplButtonsBoxSelectCallback& onSelectCallback() override { return m_onSelectCallback; }
    kplButtonsBoxDeselectCallback& onDeselectCallback() override { return m_onDeselectCallback; }

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return 0; }
    void Update() override { update_presentation(); }

    // The id of the selected button, -1 for none.
    int selectedButton() const { return m_selectedButton; }

private:
    void update_presentation();
    void update_presentation_with_fix_button_size(float size);
    void update_bestfit();
    void update_bestfit_rows(int perRow);
    float title_height() const;
    float corner_radius() const;
    int clamp_id(int id) const;
    void onClicked(kplIGui3dButtonController* oBtn);
    static void select_button_default(kplIGui3dButtonController* oBtn, int id);
    static void deselect_button_default(kplIGui3dButtonController* oBtn, int id);

    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    std::vector<kplControllerRef<kplIGui3dButtonController>> m_buttons;
    int m_selectedButton = -1;
    engine::Vector3 m_bestFitSize{1, 1, 0};
    float m_spaceBetweenItems = 0.01f;
    float m_buttonSize = 0.4f;
    int m_horizontalCount = 0;
    kplButtonsBoxSelectCallback m_onSelectCallback;
    kplButtonsBoxDeselectCallback m_onDeselectCallback;
};
