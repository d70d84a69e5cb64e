#pragma once
// kplGui3dTavSharedValueText: a tile whose value text is fitted to its box and may be held
// to the size of its peers, so that value boxes of one size standing together on a floor
// plan draw their values at one size (the smallest any of them needs to show its own value
// whole) instead of each its own. The floor plan asks each tile for its own size, then
// gives every one of them that smallest as a ceiling. Main thread only.

class kplGui3dTavSharedValueText {
public:
    virtual ~kplGui3dTavSharedValueText() = default;
    // The font size the value takes in its box on its own, ceiling aside; 0 without a value.
    virtual float ownValueTextSize() const = 0;
    // Draws the value no larger than `size` from now on (0: at its own size), and redraws it.
    virtual void set_valueTextCeiling(float size) = 0;
};
