#pragma once
// vnIconRecipe: the steps every icon recipe shares, turning a scene node's icon entries
// into icon records: the entry's picture size and offset in its sheet, a record of a
// normal and a selected look, the colours a recipe falls back on, and an entry's own tint.
#include "engine/Color.h"
#include "engine/Color32.h"
#include "scene/SceneGraph.h"
#include "toolkit/core/IconModel.h"

class kplIGui3dSkinPro;
namespace kpl::Stage {
class ResourcesManager;
}

namespace vnIconRecipe {

using Icon = kpl::Ruvo::SceneGraph::Icon;

engine::Vector3 Size(const Icon& icon);
engine::Vector3 Offset(const Icon& icon);
// A record in the normal edit mode with no text, from the two looks.
IconModel Record(IconModel::Texture icon, engine::Vector3 size, engine::Vector3 offset, engine::Color32 color,
                 IconModel::Texture selected, engine::Vector3 selectedSize, engine::Vector3 selectedOffset,
                 engine::Color32 selectedColor);
engine::Color32 White();
engine::Color32 Clear();
// A colour of the GUI system's skin; `fallback` without a skin.
engine::Color32 SkinColor(engine::Color (kplIGui3dSkinPro::*color)() const, engine::Color32 fallback);
engine::Color32 SelectionColor();
engine::Color32 TavSelectionColor();
// The entry's own colour when it enables colours, else `fallback`.
engine::Color32 NodeColor(const Icon& icon, engine::Color32 fallback);
// The pressed look's picture of the icon sheet `sheetId`: its "_selected" texture, or the
// sheet's own when the project gives the sheet no selected picture (so a pressed icon
// never turns into a plain square); none without resources or such a sheet.
IconModel::Texture SelectedSheet(const kpl::Stage::ResourcesManager* resources, const std::string& sheetId);

} // namespace vnIconRecipe
