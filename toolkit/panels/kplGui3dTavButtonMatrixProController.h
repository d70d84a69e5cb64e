#pragma once
// kplGui3dTavButtonMatrixProController: a grid of preset buttons, made through the app's
// creator (kplGui3dAppCreators::CreateButtonPreset), on the shared grid
// (kplGui3dButtonGridProController). CreateMatrix makes columns x rows cells (items
// named by their index, "0", "1", ...), adding new ones at the end and destroying the
// ones past the new count, so the first ones keep their faces and handlers. The layout
// splits the item (backgroundColor, backgroundTexture) into touching cells from the
// top-left corner, row by row, at depth -0.002: each cell's item fills its cell, its
// picture is a square of pictureShare (0.9 unless set) of the cell's shorter side.
//
// BestFit sizes the item to the grid's proportions within a box; an empty grid keeps
// the item's size.
//
// Built by onAwake (from its shell, kplGui3dTavButtonMatrixPro); laid out on Update, on
// size and on screen changes; main thread only.
#include "toolkit/panels/kplGui3dButtonGridProController.h"
#include "toolkit/panels/kplIGui3dTavButtonMatrixProController.h"
#include "toolkit/panels/kplIGui3dTavButtonPresetProController.h"

class kplGui3dTavButtonMatrixProController final
    : public kplGui3dButtonGridProController<kplIGui3dTavButtonMatrixProController,
                                             kplIGui3dTavButtonPresetProController> {
public:
    kplGui3dTavButtonMatrixProController();
    ~kplGui3dTavButtonMatrixProController() override;

    float pictureShare() const override { return picture_share(); }
    void set_pictureShare(float share) override { set_picture_share(share); }
};
