#pragma once
// The preset button matrix's controller: a grid of preset buttons, columns x rows,
// given out by index (row by row, left to right). What the buttons say and do is the
// owner's; the matrix raises no event of its own and keeps no selection.
#include "engine/Vector3.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <cstdint>
#include <vector>

class kplIGui3dTavButtonPresetProController;

class kplIGui3dTavButtonMatrixProController : public virtual kplIGui3dBaseController {
public:
    // The number of buttons, of columns, of rows and the larger of the two.
    virtual int count() const = 0;
    virtual std::uint8_t xCount() const = 0;
    virtual std::uint8_t yCount() const = 0;
    virtual std::uint8_t maxCount() const = 0;
    // The button at `id`; none for an index outside 0..count-1.
    virtual kplIGui3dTavButtonPresetProController* GetButton(int id) const = 0;
    // The index of a cell, -1 for a button that is not one.
    virtual int GetButtonID(const kplIGui3dTavButtonPresetProController* btn) const = 0;
    // Makes the grid xCount x yCount: buttons are added or removed at the end, the
    // first ones stay as they are. The next layout places them.
    virtual void CreateMatrix(std::uint8_t xCount, std::uint8_t yCount) = 0;
    // Sizes the control to the grid's proportions within `maxSize` (depth 0) and lays
    // it out; an empty grid keeps its size.
    virtual void BestFit(const engine::Vector3& maxSize) = 0;
    // The cells in index order.
    virtual std::vector<kplIGui3dTavButtonPresetProController*> buttons() const = 0;
    // The share of a cell's shorter side its square picture spans (0.9 unless set); the
    // next layout takes it.
    virtual float pictureShare() const = 0;
    virtual void set_pictureShare(float share) = 0;
};
