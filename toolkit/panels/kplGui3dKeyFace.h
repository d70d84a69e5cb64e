#pragma once
// kplGui3dKeyFace: the face of a key that stands on a page of its own, so that it reads as
// a key and not as a bare caption: a colour set apart from the page by at least kFace
// (the ratio of kplContrast) on which the key's caption still reads (kplContrast::kText),
// and, for a round key, the skin's filled disc in that colour.
#include "engine/Color.h"

class kplIGui3dMesh;
class kplIGui3dSkinPro;

namespace kplGui3dKeyFace {

// The least ratio between a key's face and the page around it for the face to show.
inline constexpr float kFace = 1.4f;

// `page` moved towards `caption` by the smallest step that sets it `ratio` apart from the
// page, opaque: the caption reads on it as well as it can on a face that shows (a step
// further would only bring the face nearer the caption).
engine::Color On(const engine::Color& page, const engine::Color& caption, float ratio = kFace);

// The skin's key face on its app page (tavBackgroundColorB) for captions in textColor.
engine::Color OnAppPage(const kplIGui3dSkinPro& skin);

// A round key face: the skin's filled disc over the whole mesh in `face`; the mesh keeps
// its size and scale, the next Update draws it.
void ShowRound(kplIGui3dMesh& mesh, const kplIGui3dSkinPro& skin, const engine::Color& face);

} // namespace kplGui3dKeyFace
