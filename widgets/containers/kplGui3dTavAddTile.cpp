/*
 * Rebuilds or repositions the tile that must stay last in a list. Keep is the cheap path: it
 * leaves a tile that is already last, moves one that is not, and hands over to Refresh when the
 * list does not hold it. Refresh starts with Remove, so an old tile is gone before its successor
 * is made, and carries the old caption's visibility over. No state is held here: the caller's Tile
 * reference is the one link between calls, and it is null after a failed build.
 */
#include "widgets/containers/kplGui3dTavAddTile.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnFactory.h"
#include "services/vnUtility.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/core/kplSelectionManager.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/page/kplIGui3dTavIconProController.h"

#include <algorithm>

namespace {

// Compares pointers against the list's current rows, without dereferencing the row looked for.
bool InList(kplIGui3dListProController& list, kplIGui3dBaseController* row) {
    const std::vector<kplIGui3dBaseController*> rows = list.children();
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

// Destroys a tile the list does not hold, by way of its scene object; a null tile, or one without
// item or object, is passed over.
void DestroyObject(kplIGui3dTavIconProController* tile) {
    kplIGui3dItem* item = tile ? tile->item() : nullptr;
    if (engine::SceneObject* obj = item ? item->gameObject() : nullptr) obj->Destroy();
}

} // namespace

// The caller's reference is cleared before anything is destroyed, so it never points at a tile
// that is being torn down.
bool kplGui3dTavAddTile::Remove(kplIGui3dListProController& list, Tile& tile) {
    kplIGui3dTavIconProController* old = tile.get();
    tile = nullptr;
    if (!old) return true;
    bool shown = true;
    if (InList(list, old)) {
        // The caption's state has to be read before RemoveItem, which destroys the tile with its
        // text. A tile without a text object counts as shown.
        kplIGui3dMeshText* text = old->text();
        engine::SceneObject* textObj = text ? text->gameObject() : nullptr;
        shown = !textObj || textObj->active();
        list.RemoveItem(old, true);
    } else {
        DestroyObject(old);
    }
    return shown;
}

void kplGui3dTavAddTile::Refresh(kplIGui3dListProController& list, Tile& tile, std::function<void()> clicked) {
    const bool textShown = Remove(list, tile);
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    vnFactory::Texture icon, iconSelected;
    engine::Vector4 cell{1, 1, 0, 0}, cellSelected{1, 1, 0, 0};
    if (skin) {
        if (const std::shared_ptr<kplGui3dAtlas> atlas = skin->icons()) {
            icon = atlas->texture();
            cell = atlas->Get("add");
        }
        if (const std::shared_ptr<kplGui3dAtlas> atlas = skin->iconsSelected()) {
            iconSelected = atlas->texture();
            // The pressed look takes the cell found in the normal atlas; "add" is not looked up a
            // second time, so both atlases need it in the same place. Without a normal atlas the
            // cell stays {1, 1, 0, 0}.
            cellSelected = cell;
        }
    }
    try {
        tile = vnFactory::CreateIcon("_addButton", icon, {cell.x, cell.y}, {cell.z, cell.w}, engine::Color::white(),
                                     iconSelected, {cellSelected.x, cellSelected.y}, {cellSelected.z, cellSelected.w},
                                     engine::Color::white(), -1);
    } catch (const kpl::kplException& e) {
        // Remove has already emptied the reference, so a failed build leaves the list with no add
        // tile and the next Keep tries again.
        kpl::Console::WriteLine("list: no add tile: " + e.ToString());
        return;
    }
    kplIGui3dTavIconProController* add = tile.get();
    if (!add || !add->item()) return;
    add->set_isAddButton(true);
    if (kplIGui3dMeshText* text = add->text()) {
        text->set_text(vnUtility::Translate("Add"));
        text->Update();
        if (engine::SceneObject* textObj = text->gameObject()) textObj->set_active(textShown);
    }
    // The scale is set before Update so that this layout already uses it.
    add->set_iconScale({0.75f, 0.75f});
    add->Update();
    if (kplSelectionCallbacks* callbacks = add->item()->selectionCallbacks())
        callbacks->onClickedCallback() += [clicked = std::move(clicked)](const kplSelectionManager::SelectionDataPtr&) {
            if (clicked) clicked();
        };
    // The tile joins the list fully laid out; its local scale is written after that, so it ends at
    // 1 whatever the insertion did to it.
    list.AddItem(add, kpl::Value{}, false);
    add->item()->transform()->set_localScale({1, 1, 1});
}

// When the tile is kept, the new `clicked` is dropped and the handler given at its creation stays
// in force.
void kplGui3dTavAddTile::Keep(kplIGui3dListProController& list, Tile& tile, std::function<void()> clicked) {
    kplIGui3dTavIconProController* add = tile.get();
    if (!add || !InList(list, add)) {
        Refresh(list, tile, std::move(clicked));
        return;
    }
    const std::vector<kplIGui3dBaseController*> rows = list.children();
    // InList has just found the tile, so the rows cannot be empty and back() is valid.
    if (rows.back() == add) return;
    // Taken out without being destroyed, then appended again: with rows [add, A, B] the result is
    // [A, B, add].
    list.RemoveItem(add, false);
    list.AddItem(add, kpl::Value{}, false);
    if (kplIGui3dItem* item = add->item()) item->transform()->set_localScale({1, 1, 1});
}
