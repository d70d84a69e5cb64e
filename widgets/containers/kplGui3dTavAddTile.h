#pragma once
// kplGui3dTavAddTile: the "Add" tile that the main list and the tab list put last in
// their list while the interface is being edited; a tap on it raises the list's option
// event. The list owns the tile: Refresh replaces it by a new one, Keep builds one only
// when it is missing, Remove takes it away and destroys it.
#include "toolkit/core/kplControllerRef.h"

#include <functional>

class kplIGui3dListProController;
class kplIGui3dTavIconProController;

class kplGui3dTavAddTile {
public:
    kplGui3dTavAddTile() = delete;

    using Tile = kplControllerRef<kplIGui3dTavIconProController>;

    // Removes `tile` from the list and destroys it. Returns whether its text was shown
    // (true for a tile that is gone or no longer in the list).
    static bool Remove(kplIGui3dListProController& list, Tile& tile);
    // Removes the tile and appends a new one: the skin's "add" icon cell in white for both
    // looks, icon id -1, the translated "Add" caption shown or hidden as the old tile's
    // was, icon box scale 0.75, laid out; `clicked` runs on each tap. None (with a log
    // line) when no icon tile can be made.
    static void Refresh(kplIGui3dListProController& list, Tile& tile, std::function<void()> clicked);
    // Keeps a tile that is still in the list (moved last when items were added after it)
    // and builds one by Refresh only when there is none: a layout pass that runs on every
    // frame of an animation makes the tile once.
    static void Keep(kplIGui3dListProController& list, Tile& tile, std::function<void()> clicked);
};
