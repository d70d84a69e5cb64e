#pragma once
// The key grid of the remote-control panel: its item divided into xCount columns and
// yCount rows of equal cells without gaps, each cell an image-button widget that its
// owner gives icons and handlers, numbered row by row from the top left. Members are in
// slot order.
#include "engine/Vector3.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <cstdint>
#include <vector>

class kplIGui3dTavImageProController;

class kplIGui3dTavRemoteControlButtonMatrixProController : public virtual kplIGui3dBaseController {
public:
    virtual int count() const = 0;
    virtual std::uint8_t xCount() const = 0;
    virtual std::uint8_t yCount() const = 0;
    // The larger of the two counts.
    virtual std::uint8_t maxCount() const = 0;
    // None outside 0 to count - 1.
    virtual kplIGui3dTavImageProController* GetButton(int id) const = 0;
    // -1 for a widget that is not a cell of this grid.
    virtual int GetButtonID(const kplIGui3dTavImageProController* btn) const = 0;
    // Sets the counts and creates or destroys cells (the cells kept keep everything their
    // owner gave them); the same counts again change nothing. The layout follows at the
    // next Update or size change.
    virtual void CreateMatrix(std::uint8_t xCount, std::uint8_t yCount) = 0;
    // Sizes the grid inside maxSize for its counts (full extent along the larger count)
    // and lays it out; a grid whose counts are both 0 keeps its size.
    virtual void BestFit(const engine::Vector3& maxSize) = 0;
    virtual const std::vector<kplIGui3dTavImageProController*>& buttons() const = 0;
};
