#pragma once
// kplGui3dButtonGridProController<Interface, Cell>: the grid both button matrices stand
// on, the panel button matrix (cells kplIGui3dButtonProController, made by the GUI
// system) and the preset matrix (cells kplIGui3dTavButtonPresetProController, made by
// the app's creator). CreateMatrix makes columns x rows cells through the creator the
// matrix gives (items named by their index, "0", "1", ...), adding new ones at the end
// and destroying the ones past the new count, so the first ones keep their faces and
// handlers. The layout splits the item (backgroundColor, backgroundTexture) into
// touching cells from the top-left corner, row by row, at depth -0.002: each cell's item
// fills its cell, its picture is a square of `pictureShare` of the cell's shorter side
// (the whole cell for a flat one).
//
// BestFit sizes the item to the grid's proportions within a box; an empty grid keeps
// the item's size.
//
// Built by onAwake (from the matrix's shell); laid out on Update, on size and on screen
// changes; main thread only. Instantiated for the two matrices only.
#include "engine/Handle.h"
#include "engine/Vector3.h"
#include "toolkit/core/kplControllerRef.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Component;
class SceneObject;
} // namespace engine

class kplGui3dItem;
class kplGui3dMeshText;
class kplIGui3dItem;
class kplIGui3dMeshText;

template <class Interface, class Cell>
class kplGui3dButtonGridProController : public Interface {
public:
    using CellRef = kplControllerRef<Cell>;
    // Makes one cell, none (after a log line) when it cannot.
    using CellCreator = CellRef (*)();

    ~kplGui3dButtonGridProController() override;
    kplGui3dButtonGridProController(const kplGui3dButtonGridProController&) = delete;
    kplGui3dButtonGridProController& operator=(const kplGui3dButtonGridProController&) = delete;

    // Builds the item and the label on the shell's object; the grid starts empty.
    void onAwake(engine::Component* behaviour);
    // Terminates the label, then the item; the cells go with the object.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    int count() const override { return static_cast<int>(m_buttons.size()); }
    std::uint8_t xCount() const override { return m_matrix[0]; }
    std::uint8_t yCount() const override { return m_matrix[1]; }
    std::uint8_t maxCount() const override { return std::max(m_matrix[0], m_matrix[1]); }
    Cell* GetButton(int id) const override;
    int GetButtonID(const Cell* btn) const override;
    void CreateMatrix(std::uint8_t xCount, std::uint8_t yCount) override;
    void BestFit(const engine::Vector3& maxSize) override;
    std::vector<Cell*> buttons() const override;

protected:
    kplGui3dButtonGridProController(CellCreator creator, float pictureShare);
    // The share of a cell's shorter side its picture spans; the next layout takes it.
    float picture_share() const { return m_pictureShare; }
    void set_picture_share(float share) { m_pictureShare = share; }

private:
    void update_presentation();

    CellCreator m_creator;
    float m_pictureShare;
    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    std::vector<CellRef> m_buttons;
    std::array<std::uint8_t, 2> m_matrix{0, 0};
    float m_this_zHeight = 0;
    float m_button_zHeight = 0;
    float m_zHeight = 0;
};
