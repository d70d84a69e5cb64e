#pragma once
// Steps the floor-plan widgets with a pop-up editor share: the editor's controls take a
// saved icon look, the editor is drawn at world scale 1 whatever the map's scale, and
// placed over its host or in the middle of the screen.

#include "engine/Vector3.h"

struct kplGui3dMeshGraphicState;
class kplIGui3dButtonController;
class kplIGui3dItem;

namespace kplRuvoEditorPopUp {

// The button's mesh takes the look's colour, texture, texture size and offset.
void CopyLook(const kplGui3dMeshGraphicState& look, kplIGui3dButtonController* button);
// The item's local scale divided, axis by axis, by its world scale.
void ScaleToWorldOne(kplIGui3dItem& item);
// Moves `popup` so that its drawn bounds are centred on `target` (the centre of the drawn
// bounds of `host`) at z 0, then onto the host's map (kplRuvoPopUp::KeepOnMap) and inside
// the screen.
void CentreOver(kplIGui3dItem& popup, const kplIGui3dItem& host, const engine::Vector3& target);
// Aligns `popup` to the middle of the screen at z 0.
void CentreOnScreen(kplIGui3dItem& popup);
// Puts `popup` and everything under it on `layer`.
void SetLayer(kplIGui3dItem& popup, int layer);
// An editor that covers the screen: on the layer without blur, where the map's dock and
// tab strip lie, and in front of them.
void InFrontOfTheDock(kplIGui3dItem& popup);

} // namespace kplRuvoEditorPopUp
