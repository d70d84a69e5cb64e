#pragma once
// kplGui3dButtonMatrixProController: a grid of panel buttons made by the GUI system
// (kpl::Stage::Gui::System::CreateButtonRef), on the shared grid
// (kplGui3dButtonGridProController): CreateMatrix makes columns x rows buttons (items
// named by their index, "0", "1", ...), adding new ones at the end and destroying the
// ones past the new count, so the first ones keep their labels and handlers. The layout
// splits the item (backgroundColor, backgroundTexture) into touching cells from the
// top-left corner, row by row: each button's item fills its cell, its picture is drawn
// square with the side of the cell's shorter edge. New buttons keep the panel button's
// own defaults (the label "Button").
//
// BestFit sizes the item to the grid's proportions within a box; an empty grid keeps
// the item's size.
//
// Built by onAwake (from its shell, kplGui3dButtonMatrixPro); laid out on Update, on
// size and on screen changes; main thread only.
#include "toolkit/core/kplIGui3dButtonMatrixProController.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dButtonGridProController.h"

class kplGui3dButtonMatrixProController final
    : public kplGui3dButtonGridProController<kplIGui3dButtonMatrixProController, kplIGui3dButtonProController> {
public:
    kplGui3dButtonMatrixProController();
    ~kplGui3dButtonMatrixProController() override;
};
