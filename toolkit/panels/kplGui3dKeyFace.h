#pragma once
// kplGui3dKeyFace: the face of a key that stands on a page of its own, so that it reads as
// a key and not as a bare caption: a colour set apart from the page by at least kFace
// (the ratio of kplContrast) on which the key's caption still reads (kplContrast::kText),
// and, for a round key, the skin's filled disc in that colour.
#include "engine/Color.h"

#include <optional>

class kplIGui3dMesh;
class kplIGui3dSkinPro;

namespace kplGui3dKeyFace {

// The least ratio between a key's face and the page around it for the face to show.
inline constexpr float kFace = 1.4f;

// `page` moved towards `caption` by the smallest step that sets it `ratio` apart from the
// page, opaque: the caption reads on it as well as it can on a face that shows (a step
// further would only bring the face nearer the caption).
engine::Color On(const engine::Color& page, const engine::Color& caption, float ratio = kFace);

// A plain face without a caption (a colour swatch) that is close to its page, that is
// neither its lightness (kplContrast::kShape) nor its hue (a channel a quarter of the
// range off the page's) sets it apart, needs an edge to show: the edge's colour, a step
// kFace beyond whichever of page and face lies nearer to `caption` (the page's text
// colour, so a light edge on a dark page); none for a face that shows by itself.
std::optional<engine::Color> EdgeOf(const engine::Color& face, const engine::Color& page, const engine::Color& caption);

// The skin's key face on its app page (tavBackgroundColorB) for captions in textColor.
engine::Color OnAppPage(const kplIGui3dSkinPro& skin);

// A round key face: the skin's filled disc over the whole mesh in `face`; the mesh keeps
// its size and scale, the next Update draws it.
void ShowRound(kplIGui3dMesh& mesh, const kplIGui3dSkinPro& skin, const engine::Color& face);

} // namespace kplGui3dKeyFace
