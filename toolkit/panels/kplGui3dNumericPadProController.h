#pragma once
// kplGui3dNumericPadProController: the digit key pad of the panels. Three columns and
// four rows of cells over the item (backgroundColor, backgroundTexture): keys "1" to "9"
// row by row from the top-left, "0" in the middle of the bottom row, the free keys
// "_optionLeft" and "_optionRight" beside it, and a separator line along the top edge of
// each row ("_lines", the skin's lineColor). Each key's item fills its cell; its picture
// (itemBackgroundTexture) is a square with the side of the cell's shorter edge. A numeral
// is drawn at the label's own size; only a size under kNumeralPixels on the screen (an
// em whose digits no longer tell apart) is raised to it, where the key holds it.
//
// Digit keys show only their digit at rest and a highlighted picture while pressed:
//   Selected     backgroundSelectedColor, text textSelectedColor
//   NotSelected  picture not drawn, text textColor
//   LongDown     backgroundColor and textColor at half of every channel
//   Disable      backgroundDisabledColor, textDisabledColor
// A click of a digit key stores its digit in lastNumber, then raises onNumberCallback;
// every click raises it, the same digit again too. The free keys are transparent, have
// no label and a frozen look, and the pad listens to none of their events.
//
// Built by onAwake (from its shell, kplGui3dNumericPadPro); laid out on Update, on size
// and on screen changes; main thread only.
#include "engine/Color.h"
#include "engine/Handle.h"
#include "engine/Vector3.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dNumericPadProController.h"

#include <array>
#include <memory>

namespace engine {
class Component;
class SceneObject;
} // namespace engine

class kplGui3dItem;
class kplGui3dMeshChart;
class kplGui3dMeshText;
class kplIGui3dSkinPro;

class kplGui3dNumericPadProController final : public kplIGui3dNumericPadProController {
public:
    kplGui3dNumericPadProController();
    ~kplGui3dNumericPadProController() override;
    kplGui3dNumericPadProController(const kplGui3dNumericPadProController&) = delete;
    kplGui3dNumericPadProController& operator=(const kplGui3dNumericPadProController&) = delete;

    // Builds the item, the label, the ten digit keys, the separators and the free keys.
    void onAwake(engine::Component* behaviour);
    // Drops the keys' handlers; terminates the line mesh, the label and the item.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return 0; }
    void Update() override { update_presentation(); }

    std::array<kplIGui3dButtonProController*, 10> numbers() const override;
    kplIGui3dButtonProController* optionLeft() const override { return m_optionLeft.get(); }
    kplIGui3dButtonProController* optionRight() const override { return m_optionRight.get(); }
    int lastNumber() const override { return m_lastNumber; }
    kplGui3dNumericPadProNumberEvent& onNumberCallback() override { return m_onNumberCallback; }

    // The separators' mesh and end points, for the library's own code and tests.
    kplGui3dMeshChart* lines() const { return m_lines.get(); }
    const std::array<engine::Vector3, 8>& linesPoints() const { return m_linesPoints; }

    // The smallest numeral, an em in screen pixels under which digits no longer tell
    // apart, where its key holds it (0.6 of the key's picture).
    static constexpr float kNumeralPixels = 10;

private:
    void update_presentation();
    void on_key_state(kplIGui3dButtonProController* key, kplGui3dButtonProControllerEGfxState state);
    kplControllerRef<kplIGui3dButtonProController> create_free_key(engine::SceneObject& parent, const char* name);
    void move_to_layer(int layer);
    void set_transparency(float t);

    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    std::array<kplControllerRef<kplIGui3dButtonProController>, 10> m_numbers;
    kplControllerRef<kplIGui3dButtonProController> m_optionLeft;
    kplControllerRef<kplIGui3dButtonProController> m_optionRight;
    std::unique_ptr<kplGui3dMeshChart> m_lines;
    std::array<engine::Vector3, 8> m_linesPoints{};
    std::array<engine::Color, 8> m_linesColors{};
    int m_lastNumber = -1;
    float m_numeralSize = 0; // the digit labels' own font size
    kplGui3dNumericPadProNumberEvent m_onNumberCallback;
    std::array<kpl::ScopedConnection, 10> m_stateConnections;
    std::array<kpl::ScopedConnection, 10> m_clickConnections;
};
