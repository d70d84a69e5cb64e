#pragma once
// kplGui3dTavButtonMatrixProController: a grid of preset buttons, made through the app's
// creator (kplGui3dAppCreators::CreateButtonPreset). CreateMatrix makes columns x rows
// cells (items named by their index, "0", "1", ...), adding new ones at the end and
// destroying the ones past the new count, so the first ones keep their faces and
// handlers. The layout splits the item (backgroundColor, backgroundTexture) into
// touching cells from the top-left corner, row by row, at depth -0.002: each cell's item
// fills its cell, its picture is a square of 0.9 of the cell's shorter side.
//
// BestFit sizes the item to the grid's proportions within a box; an empty grid keeps
// the item's size.
//
// Built by onAwake (from its shell, kplGui3dTavButtonMatrixPro); laid out on Update, on
// size and on screen changes; main thread only.
#include "engine/Handle.h"
#include "engine/Vector3.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/panels/kplIGui3dTavButtonMatrixProController.h"
#include "toolkit/panels/kplIGui3dTavButtonPresetProController.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace engine {
class Component;
class SceneObject;
} // namespace engine

class kplGui3dItem;
class kplGui3dMeshText;

class kplGui3dTavButtonMatrixProController final : public kplIGui3dTavButtonMatrixProController {
public:
    kplGui3dTavButtonMatrixProController();
    ~kplGui3dTavButtonMatrixProController() override;
    kplGui3dTavButtonMatrixProController(const kplGui3dTavButtonMatrixProController&) = delete;
    kplGui3dTavButtonMatrixProController& operator=(const kplGui3dTavButtonMatrixProController&) = delete;

    // Builds the item and the label on the shell's object; the grid starts empty.
    void onAwake(engine::Component* behaviour);
    // Terminates the label, then the item; the buttons go with the object.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    int count() const override { return static_cast<int>(m_buttons.size()); }
    std::uint8_t xCount() const override { return m_matrix[0]; }
    std::uint8_t yCount() const override { return m_matrix[1]; }
    std::uint8_t maxCount() const override { return std::max(m_matrix[0], m_matrix[1]); }
    kplIGui3dTavButtonPresetProController* GetButton(int id) const override;
    int GetButtonID(const kplIGui3dTavButtonPresetProController* btn) const override;
    void CreateMatrix(std::uint8_t xCount, std::uint8_t yCount) override;
    void BestFit(const engine::Vector3& maxSize) override;
    std::vector<kplIGui3dTavButtonPresetProController*> buttons() const override;

private:
    void update_presentation();

    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    std::vector<kplControllerRef<kplIGui3dTavButtonPresetProController>> m_buttons;
    std::array<std::uint8_t, 2> m_matrix{0, 0};
    float m_this_zHeight = 0;
    float m_button_zHeight = 0;
    float m_zHeight = 0;
    float m_offset = 0.9f;
};
