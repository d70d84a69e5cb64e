/*
 * Draws a level meter as one mesh with four vertices per bar, bar k owning vertices 4k to 4k + 3,
 * and splits the work by what changes. Rebuild makes the bars and resets the level, Update moves
 * the existing vertices into the chosen look, update_colors paints the gradient, and SetPosition
 * changes only alpha. m_lastIndex, the number of lit bars, links them: SetPosition works from the
 * old count to the new one, and SetAlpha uses it to tell lit bars from unlit. After a Rebuild the
 * owner therefore calls Update for the look and SetPosition for the level.
 */
#include "toolkit/charts/kplGui3dMeshBarGraph.h"

#include "engine/SceneObject.h"
#include "toolkit/core/MeshFactory.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplMathUtility.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using engine::Color;
using engine::Vector2;
using engine::Vector3;

std::string ToString(EBarGraphVisual e) {
    switch (e) {
    case EBarGraphVisual::Square: return "Square";
    case EBarGraphVisual::SquareIncrease: return "SquareIncrease";
    case EBarGraphVisual::SquareDecrease: return "SquareDecrease";
    case EBarGraphVisual::Circle: return "Circle";
    }
    // A value outside the enumeration is given as its number, so 7 becomes "7".
    return std::to_string(static_cast<int>(e));
}

std::string ToString(EBarGraphOrientation e) {
    switch (e) {
    case EBarGraphOrientation::Horizontal: return "Horizontal";
    case EBarGraphOrientation::Vertical: return "Vertical";
    }
    return std::to_string(static_cast<int>(e));
}

namespace {

// Bars can have size 0, as they do right after Init; returning 0 then keeps infinities and NaN out
// of the texture coordinates.
float Fraction(float value, float length) { return length != 0 ? value / length : 0.0f; }

} // namespace

kplGui3dMeshBarGraph::kplGui3dMeshBarGraph(int stencil) : m_stencil(stencil) {}

void kplGui3dMeshBarGraph::Init() {
    auto* obj = engine::SceneObject::Create("kplIGui3dMeshBarGraph");
    m_obj = obj;
    std::shared_ptr<engine::Material> material;
    if (auto* skin = kpl::Stage::Gui::System::skin())
        material = m_stencil == 1 ? skin->rgbaUvStencil1Material() : skin->rgbaUvMaterial();
    m_surface.Init(obj, material);
    // The mesh must exist before Rebuild. No colours are stored yet, so update_colors does nothing
    // inside it, and SetDefaultColors paints the new bars afterwards.
    Rebuild(20, EBarGraphVisual::Square, EBarGraphOrientation::Horizontal);
    SetDefaultColors();
}

void kplGui3dMeshBarGraph::Term() { m_surface.Term(); }

engine::Transform* kplGui3dMeshBarGraph::transform() const {
    auto* o = m_obj.get();
    return o ? &o->transform() : nullptr;
}

// Setting true clears the drawing through Update. After setting false, call Rebuild and then
// Update, because Update only moves vertices that are already there.
void kplGui3dMeshBarGraph::set_isEmpty(bool value) {
    if (value == m_isEmpty) return;
    m_isEmpty = value;
    Update();
}

int kplGui3dMeshBarGraph::bars_in_geometry() const {
    auto m = m_surface.mesh();
    if (!m) return 0;
    return static_cast<int>(std::min(m->vertices().size(), m->colors().size()) / 4);
}

// A negative count becomes 0. The new vertices form a plain row whatever eMode says, since the
// factory gets no look; Update gives them their shape.
void kplGui3dMeshBarGraph::Rebuild(int nBars, EBarGraphVisual eMode, EBarGraphOrientation eOrientation) {
    nBars = std::max(0, nBars);
    m_lastIndex = 0;
    m_eOrientation = eOrientation;
    m_barsCount = nBars;
    m_eMode = eMode;
    // Half of a bar's share of the width: width 2 with 20 bars gives 0.05.
    m_barSpace = nBars > 0 ? m_size.x / (2.0f * static_cast<float>(nBars)) : 0.0f;
    auto mesh = m_surface.mesh();
    if (!mesh) return;
    if (m_isEmpty)
        mesh->Clear();
    else
        kpl::Stage::MeshFactory::CreateBarGraph(m_size.x, m_size.y, nBars, m_barSpace, mesh);
    mesh->RecalculateBounds();
    update_colors();
    // m_lastIndex is already 0, so this only resets the stored position and leaves the colours
    // alone.
    SetPosition(0);
}

void kplGui3dMeshBarGraph::update_colors() {
    auto mesh = m_surface.mesh();
    if (!mesh || m_barsColors.empty() || m_rangeColors.empty() || m_isEmpty) return;
    std::vector<Color> colors = mesh->colors();
    // With averaging on, the colours in the mesh are written back unchanged.
    if (!m_averageColors) {
        const int n = std::min(m_barsCount, static_cast<int>(colors.size() / 4));
        // with one bar the position is not a number: the bar takes the last colour
        const float step = 1.0f / static_cast<float>(m_barsCount - 1);
        for (int k = 0; k < n; ++k) {
            Color c = kplMathUtility::Gradient(m_barsColors, m_rangeColors, static_cast<float>(k) * step);
            c.a = m_minAlpha;
            std::fill_n(colors.begin() + 4 * k, 4, c);
        }
    }
    mesh->set_colors(std::move(colors));
}

void kplGui3dMeshBarGraph::SetPosition(float position) {
    position = std::clamp(position, 0.0f, 1.0f);
    m_lastPosition = position;
    // The product is cut, not rounded: with 20 bars, 0.99 gives 19, and the last bar lights only
    // at 1.
    const int k = static_cast<int>(position * static_cast<float>(m_barsCount));
    if (k == m_lastIndex) return;
    auto mesh = m_surface.mesh();
    if (mesh) {
        std::vector<Color> colors = mesh->colors();
        // Only bars between the old and new count are touched. Going from 4 to 10 lights bars 4 to
        // 9, and going back dims the same six. The limit keeps the loop inside the colours the
        // mesh really has.
        const int last = std::min(std::max(m_lastIndex, k), static_cast<int>(colors.size() / 4));
        for (int bar = std::min(m_lastIndex, k); bar < last; ++bar)
            for (int j = 0; j < 4; ++j) colors[4 * bar + j].a = bar < k ? m_maxAlpha : m_minAlpha;
        mesh->set_colors(std::move(colors));
    }
    m_lastIndex = k;
}

void kplGui3dMeshBarGraph::SetAlpha(float min, float max) {
    bool changed = false;
    if (min != m_minAlpha) {
        m_minAlpha = min;
        changed = true;
    }
    if (max != m_maxAlpha) {
        m_maxAlpha = max;
        changed = true;
    }
    // The new values are stored even while the graph is empty and are used by later painting.
    if (!changed || m_isEmpty) return;
    auto mesh = m_surface.mesh();
    if (!mesh) return;
    std::vector<Color> colors = mesh->colors();
    for (std::size_t i = 0; i < colors.size(); ++i)
        colors[i].a = static_cast<int>(i / 4) < m_lastIndex ? m_maxAlpha : m_minAlpha;
    mesh->set_colors(std::move(colors));
}

// Colours startBar and every bar after it, so 18 of 20 starts at vertex 72; a start past the end
// changes nothing. The alpha of color is ignored. The colour is not stored, so the next gradient
// painting replaces it.
void kplGui3dMeshBarGraph::SetBarColor(const Color& color, int startBar) {
    if (m_isEmpty) return;
    auto mesh = m_surface.mesh();
    if (!mesh) return;
    std::vector<Color> colors = mesh->colors();
    for (std::size_t i = static_cast<std::size_t>(std::max(0, startBar)) * 4; i < colors.size(); ++i)
        colors[i] = {color.r, color.g, color.b, m_minAlpha};
    mesh->set_colors(std::move(colors));
}

void kplGui3dMeshBarGraph::SetColors(const std::vector<Color>& colors, const std::vector<float>& ranges, bool average) {
    m_averageColors = average;
    m_barsColors = colors;
    m_rangeColors = ranges;
    update_colors();
}

void kplGui3dMeshBarGraph::SetDefaultColors() {
    // The alphas come first because update_colors, called by SetColors, writes m_minAlpha into the
    // bars.
    SetAlpha(0.2f, 1);
    const Color green{0, 1, 0, 1}, yellow{1, 0.92156863f, 0.015686275f, 1}, orange{1, 165.0f / 255.0f, 0, 1},
        red{1, 0, 0, 1};
    // The stops at 0.6 and 0.85 appear twice with the same colour on both sides, so the gradient
    // has no jump there.
    SetColors({green, yellow, yellow, orange, orange, red}, {0, 0.6f, 0.6f, 0.85f, 0.85f, 1}, false);
}

void kplGui3dMeshBarGraph::Update() {
    auto mesh = m_surface.mesh();
    if (!mesh) return;
    if (m_isEmpty) {
        m_surface.ClearGeometry();
        return;
    }
    const float W = m_size.x * m_scale.x, H = m_size.y * m_scale.y;
    std::vector<Vector3> v = mesh->vertices();
    std::vector<Vector2> uv = mesh->uv();
    uv.resize(v.size());
    // Counted from the mesh, not from m_barsCount, so a changed count shows only after Rebuild.
    const int bars = static_cast<int>(v.size() / 4);
    const float n = static_cast<float>(bars);
    auto put = [&](int k, const Vector3(&q)[4], const Vector2(&t)[4], bool withUv) {
        for (int j = 0; j < 4; ++j) {
            v[4 * k + j] = q[j];
            if (withUv) uv[4 * k + j] = t[j];
        }
    };
    for (int k = 0; k < bars; ++k) {
        const float fk = static_cast<float>(k);
        switch (m_eMode) {
        case EBarGraphVisual::Square:
            if (m_eOrientation == EBarGraphOrientation::Horizontal) {
                // The pitch is slightly more than W / n, so that the last bar ends exactly at W
                // with no gap after it. With W = 2 and n = 4: gap 0.25, pitch 0.5625, bar 0.3125,
                // and the fourth bar ends at 1.6875 + 0.3125 = 2.
                const float g = W / (2 * n), p = W / n + g / n, b = p - g, x0 = p * fk;
                put(k, {{x0, 0, 0}, {x0 + b, 0, 0}, {x0, -H, 0}, {x0 + b, -H, 0}},
                    {{Fraction(x0, W), 0}, {Fraction(x0 + b, W), 0}, {Fraction(x0, W), -1}, {Fraction(x0 + b, W), -1}},
                    true);
            } else if (m_eOrientation == EBarGraphOrientation::Vertical) {
                // Bars stack from the bottom at -H up to 0 and touch each other: with H = 2 and n
                // = 4 the first spans -2 to -1.5.
                const float c = H / n, y0 = -H + c * fk, y1 = y0 + c;
                put(k, {{0, y0, 0}, {0, y1, 0}, {W, y0, 0}, {W, y1, 0}},
                    {{0, Fraction(y0, H)}, {0, Fraction(y1, H)}, {1, Fraction(y0, H)}, {1, Fraction(y1, H)}}, true);
            }
            break;
        case EBarGraphVisual::SquareIncrease:
        case EBarGraphVisual::SquareDecrease: {
            const bool rising = m_eMode == EBarGraphVisual::SquareIncrease;
            const float g = rising ? W / (4 * n) : W / (2 * n);
            const float p = W / n + g / n, b = p - g, x0 = p * fk;
            // With H = 1 and n = 4 the rising heights are 3/16, 7/16, 11/16 and 15/16, the falling
            // ones 1, 0.75, 0.5 and 0.25, so no bar has height zero.
            const float y = rising ? -H + H * (4 * fk + 3) / (4 * n) : -H * fk / n;
            put(k, {{x0, y, 0}, {x0 + b, y, 0}, {x0, -H, 0}, {x0 + b, -H, 0}},
                {{Fraction(x0, W), Fraction(y, H)},
                 {Fraction(x0 + b, W), Fraction(y, H)},
                 {Fraction(x0, W), -1},
                 {Fraction(x0 + b, W), -1}},
                true);
            break;
        }
        case EBarGraphVisual::Circle: {
            constexpr float pi = std::numbers::pi_v<float>;
            const float rx = W / 2, ry = H / 2;
            const float slot = (3 * pi / 2) / n, arc = (1 - m_barCircleSpace) * slot;
            // Angles run clockwise from the top, so the arc goes from lower left (225 degrees)
            // over the top to lower right. Half of each space lies on either side of a segment:
            // with 3 bars and a space of 0.2, the slot is 90 degrees and the first segment spans
            // 234 to 306.
            const float a = pi + pi / 4 + (slot - arc) / 2 + slot * fk, a2 = a + arc;
            const float inner = 1 - m_barCircleSize;
            auto at = [&](float t, float r) {
                return Vector3{rx * std::sin(t) * r + rx, ry * std::cos(t) * r - ry, 0};
            };
            // Only fills the parameter; with withUv false the texture coordinates stay as they
            // are.
            const Vector2 none[4] = {uv[4 * k], uv[4 * k + 1], uv[4 * k + 2], uv[4 * k + 3]};
            put(k, {at(a, 1), at(a2, 1), at(a, inner), at(a2, inner)}, none, false);
            break;
        }
        }
    }
    if (m_scale != Vector3(1, 1, 1)) {
        // centre the scaled drawing in the unscaled box (the arc too)
        const Vector3 d{(m_size.x - W) / 2, -(m_size.y - H) / 2, 0};
        for (auto& p : v) p = p + d;
    }
    mesh->set_vertices(std::move(v));
    mesh->set_uv(std::move(uv));
    mesh->RecalculateBounds();
}
