#pragma once
// kplGui3dBackArrow: the layout of a bar's back arrow, shared by the pop-up, the titled
// list and the web page frame.
class kplGui3dMesh;

class kplGui3dBackArrow {
public:
    kplGui3dBackArrow() = delete;

    // A square half the bar's height, in from the bar's left edge as far as the bar's
    // icon is from the right one (an eighth of a row), vertically centred, at depth `z`,
    // rebuilt. The atlas cell pads its chevron, so a mesh only as high as the title's
    // capitals drew a mark a few pixels wide against the screen's edge. Gives the width
    // the title starts after.
    static float Place(kplGui3dMesh& arrow, float barHeight, float z);
};
