#pragma once
// kplGui3dDropDownItemProController: one row of the GUI system's shared drop-down list:
// the skin's background colour and row picture, the entry's text ("_textItem",
// anchored middle-left, one row height in from the left), its picture in a square icon
// at the left end ("_icon", shown only while it has a texture) and a separator along the
// lower edge ("_lines", the skin's line colour). A press paints the row in the skin's
// selection colour and its text and icon in the selected text colour; the release puts
// the row's colour back and gives text and icon the icon's colour from before the
// press.
//
// The row lays itself out on Update, on a size change and on a screen change; a layer
// or transparency change reaches the text, the icon and the separator. Built by onAwake
// (from its shell, kplGui3dDropDownItemPro); main thread only.
#include "engine/Color.h"
#include "engine/Handle.h"
#include "engine/Vector3.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dDropDownProController.h"

#include <array>
#include <memory>

namespace engine {
class Component;
}

class kplGui3dItem;
class kplGui3dMeshChart;
class kplGui3dMeshText;

class kplGui3dDropDownItemProController final : public kplIGui3dDropDownItemProController {
public:
    kplGui3dDropDownItemProController();
    ~kplGui3dDropDownItemProController() override;
    kplGui3dDropDownItemProController(const kplGui3dDropDownItemProController&) = delete;
    kplGui3dDropDownItemProController& operator=(const kplGui3dDropDownItemProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Terminates the separator, the text and the item; the icon is a child object and
    // goes with the row.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    kplIGui3dButtonProController* icon() const override { return m_icon.get(); }
    // Whether the separator shows.
    bool line() const;
    void set_line(bool line) override;

    kplGui3dMeshChart* lines() const { return m_lines.get(); }

private:
    void update_presentation();
    void onDown();
    void onUp();

    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    kplControllerRef<kplIGui3dButtonProController> m_icon;
    std::unique_ptr<kplGui3dMeshChart> m_lines;
    std::array<engine::Vector3, 2> m_linesPoints{};
    std::array<engine::Color, 2> m_linesColors{};
    // The row's and the icon's colour at the press.
    std::array<engine::Color, 2> m_colorsCache{};
    bool m_pressed = false;
    float m_zHeight = 0;
};
