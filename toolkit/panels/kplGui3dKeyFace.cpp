#include "toolkit/panels/kplGui3dKeyFace.h"

#include "toolkit/core/kplContrast.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dDisc.h"

#include <algorithm>
#include <cmath>

namespace kplGui3dKeyFace {

engine::Color On(const engine::Color& page, const engine::Color& caption, float ratio) {
    // in steps of one 8-bit level of the channel that moves most, so the colour found is
    // the one a texture would store
    const float span = std::max(
        {std::fabs(caption.r - page.r), std::fabs(caption.g - page.g), std::fabs(caption.b - page.b), 1.0f / 255.0f});
    const int steps = static_cast<int>(std::ceil(span * 255.0f));
    // the first step set apart from the page; a further one would only read worse
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const engine::Color c{page.r + (caption.r - page.r) * t, page.g + (caption.g - page.g) * t,
                              page.b + (caption.b - page.b) * t, 1};
        if (kplContrast::Ratio(c, page) >= ratio) return c;
    }
    engine::Color apart = caption;
    apart.a = 1;
    return apart;
}

std::optional<engine::Color> EdgeOf(const engine::Color& face, const engine::Color& page,
                                    const engine::Color& caption) {
    constexpr float kHueApart = 0.25f;
    const float channels =
        std::max({std::fabs(face.r - page.r), std::fabs(face.g - page.g), std::fabs(face.b - page.b)});
    if (kplContrast::Ratio(face, page) >= kplContrast::kShape || channels >= kHueApart) return std::nullopt;
    // from the one nearer the caption, so the edge stands kFace apart from both
    const float towards = kplContrast::RelativeLuminance(caption);
    const bool faceNearer = std::fabs(kplContrast::RelativeLuminance(face) - towards) <
                            std::fabs(kplContrast::RelativeLuminance(page) - towards);
    return On(faceNearer ? face : page, caption);
}

engine::Color OnAppPage(const kplIGui3dSkinPro& skin) { return On(skin.tavBackgroundColorB(), skin.textColor()); }

void ShowRound(kplIGui3dMesh& mesh, const kplIGui3dSkinPro& skin, const engine::Color& face) {
    kplGui3dDisc::ShowFilled(mesh, skin);
    mesh.set_color(face);
}

} // namespace kplGui3dKeyFace
