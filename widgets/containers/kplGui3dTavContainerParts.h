#pragma once
// kplGui3dTavContainerParts: what the list containers read of the app and do alike: the
// row height R, the app area W x H, the safe-area allowance S, the main camera's view
// edges, and the steps that build their lists and size their items.
#include "engine/Vector3.h"

#include <string>

class kplIGui3dBaseController;
class kplIGui3dItem;
class kplIGui3dListProController;
class kplIGui3dTavIconProController;

class kplGui3dTavContainerParts {
public:
    kplGui3dTavContainerParts() = delete;

    static float RowHeight();
    static float AppWidth();
    static float AppHeight();
    static float SafeTop();
    // The main GUI camera's view: the least x and y, the largest x and y (a 2 x 2 view
    // on the origin without a camera).
    static engine::Vector3 ViewMin();
    static engine::Vector3 ViewMax();

    // The item of a widget (none for none).
    static kplIGui3dItem* ItemOf(const kplIGui3dBaseController* widget);
    // The widget as an icon tile (none when it is not one).
    static kplIGui3dTavIconProController* IconOf(kplIGui3dBaseController* widget);
    // Puts a part under `parent` at the local position given, on the parent's layer, named.
    static void Adopt(kplIGui3dItem& part, kplIGui3dItem& parent, const std::string& name, engine::Vector3 local);
    // The container's list: transparent and untextured, vertical, no scroll bar and no
    // outline, its items centred, named `name` under `parent`.
    static void SetUpList(kplIGui3dListProController& list, kplIGui3dItem& parent, const std::string& name);
    // Gives the captions of the icon tiles of `list` one size, the smallest any of them
    // takes on its own (a long word shrinks its caption to fit the tile), and lays the tiles
    // out again; `shared` false lets each take its own.
    static void ShareCaptionSize(const kplIGui3dListProController& list, bool shared = true);
};
