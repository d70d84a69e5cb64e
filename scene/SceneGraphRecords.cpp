// The small records of the scene graph and the names of its enumerations.
#include "scene/SceneGraph.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

namespace kpl::Ruvo {

namespace {

// Truncates toward zero; values outside the 32-bit range (or not a number) give 0.
std::int32_t TruncToInt32(float v) {
    if (!std::isfinite(v)) return 0;
    double d = std::trunc(static_cast<double>(v));
    // The test runs in double, which holds both 32-bit limits exactly. As a float the upper limit
    // would round up to 2147483648, and that value would reach a cast with undefined behaviour.
    if (d < std::numeric_limits<std::int32_t>::min() || d > std::numeric_limits<std::int32_t>::max()) return 0;
    return static_cast<std::int32_t>(d);
}

// a / b as floats; 0 for a zero divisor (a sheet or icon of no size).
float Ratio(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

// Truncates toward zero, so -7 / 2 gives -3. A zero divisor gives 0, which lets ComputerIndex run
// on an icon or sheet of no size.
std::int64_t IntDiv(std::int64_t a, std::int64_t b) { return b == 0 ? 0 : a / b; }

} // namespace

std::string SceneGraph::SizePx::ToString() const { return fmt::format("[SizePx][{}x{}]", w, h); }

std::string SceneGraph::PositionPx::ToString() const { return fmt::format("[PositionPx][{},{}]", x, y); }

// The sizes are nested in their own bracketed form: a 64 by 32 image reads
// imageSize=[SizePx][64x32].
std::string SceneGraph::SourceImage::ToString() const {
    return fmt::format("[SourceImage][id={},path={},pathSelected={},isIcons={},imageSize={},iconsSize={}]", id, path,
                       pathSelected, isIcons ? "True" : "False", imageSize.ToString(), iconsSize.ToString());
}

std::string SceneGraph::User::ToString() const {
    // Levels are joined by commas without spaces; an empty list leaves nothing after "userlevel=".
    std::string levels;
    for (std::size_t i = 0; i < userlevel.size(); ++i) {
        if (i) levels += ",";
        levels += userlevel[i];
    }
    return fmt::format("[User][name={},locale={},linkedUserId={},userlevel={}]", name, locale, linkedUserId, levels);
}

// Expresses the icon's place in its sheet as fractions and as pixels, then refreshes the index.
// Positions are negative offsets: a 128 by 128 icon at (-128,-128) in a 512 by 512 sheet gets size
// 0.25 by 0.25, offset (0.25, 0.5) and pixel position (128, 256).
void SceneGraph::Icon::ComputeTextureTransform() {
    const float cw = static_cast<float>(canvasSize.w);
    const float ch = static_cast<float>(canvasSize.h);
    const float w = static_cast<float>(size.w);
    const float h = static_cast<float>(size.h);
    textureTransform.size[0] = Ratio(w, cw);
    textureTransform.size[1] = Ratio(h, ch);
    // The remainder keeps the sign of the dividend: -128 in a 512 sheet stays -128.
    const float ox = cw == 0.0f ? 0.0f : std::fmod(static_cast<float>(position.x), cw);
    const float oy = ch == 0.0f ? 0.0f : std::fmod(static_cast<float>(position.y), ch);
    textureTransform.offset[0] = Ratio(-ox, cw);
    // The vertical offset counts from the sheet's opposite edge: y = 0 with height 128 in 512
    // gives 384 / 512 = 0.75, not 0.
    textureTransform.offset[1] = Ratio(oy - h + ch, ch);
    textureTransform.pixelPosition.x = TruncToInt32(textureTransform.offset[0] * cw);
    textureTransform.pixelPosition.y = TruncToInt32(textureTransform.offset[1] * ch);
    textureTransform.pixelSize.x = size.w;
    textureTransform.pixelSize.y = size.h;
    ComputerIndex();
}

// Numbers the icon row by row from the negated position. With 128-pixel icons in a sheet 512 wide,
// (-128,-128) gives 1 + 4 * 1 = 5. The sheet's height plays no part.
void SceneGraph::Icon::ComputerIndex() {
    const std::int64_t x = position.x, y = position.y, w = size.w, h = size.h, cw = canvasSize.w;
    const std::int64_t v = IntDiv(-x, w) + IntDiv(cw, w) * IntDiv(-y, h);
    index = static_cast<std::int32_t>(v);
}

std::string ToString(SceneGraph::EType e) {
    // The macro expands to one case per node kind and returns the enumerator's own spelling. A
    // value outside the list falls through to its number as text.
    switch (e) {
#define TAV_SCENE_ETYPE_NAME(name, value) \
    case SceneGraph::EType::name: return #name;
        TAV_SCENE_NODE_KINDS(TAV_SCENE_ETYPE_NAME)
#undef TAV_SCENE_ETYPE_NAME
    }
    return std::to_string(static_cast<std::int32_t>(e));
}

std::string ToString(SceneGraph::EChanger e) {
    switch (e) {
    case SceneGraph::EChanger::Tav: return "Tav";
    case SceneGraph::EChanger::Model: return "Model";
    }
    return std::to_string(static_cast<std::int32_t>(e));
}

std::string ToString(SceneGraph::EGfxStyle e) {
    switch (e) {
    case SceneGraph::EGfxStyle::Icon: return "Icon";
    case SceneGraph::EGfxStyle::Row: return "Row";
    }
    return std::to_string(static_cast<std::int32_t>(e));
}

std::string ToString(SceneGraph::EComponentGuiViewMode e) {
    using M = SceneGraph::EComponentGuiViewMode;
    switch (e) {
    case M::Unknown: return "Unknown";
    case M::Widget: return "Widget";
    case M::Classic: return "Classic";
    case M::Modal: return "Modal";
    case M::TextOnly: return "TextOnly";
    case M::Hidden: return "Hidden";
    case M::KeepOpened: return "KeepOpened";
    case M::ClassicWithText: return "ClassicWithText";
    case M::Center: return "Center";
    case M::Trigger: return "Trigger";
    }
    return std::to_string(static_cast<std::int32_t>(e));
}

} // namespace kpl::Ruvo
