#pragma once
// Headless screens compared with reviewed reference pictures in tests/fixtures/screens/:
// Start a device, build the scene, then Check("name.png") for the whole screen or
// CheckControl(control, "name.png") for the screen rectangle of one control. Both also
// fail when a drawn icon cell is a single flat colour (FlatIconCells).
// tools/refresh-screens writes the references again (TAV_UPDATE_SCREENS=1) after a
// reviewed change of the look. Every check also asks that no label the screen shows is
// drawn smaller than a legible em (kLegibleEmPixels).
#include "tests/support/testing/SourceDir.h"
#include "tests/toolkit/ToolkitTestSupport.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Shader.h"
#include "engine/render/ShownLabels.h"
#include "engine/render/Texture2D.h"
#include "engine/text/TextMesh.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace toolkit_test {

// The text locale of the demo project's users (day first, 24-hour clock): screens whose
// point is not a culture show it, so that their dates and times read as the app shows them.
inline constexpr const char* kScreensLocale = "en-GB";

inline std::filesystem::path ScreensDir() {
    return std::filesystem::path(TAV_SOURCE_DIR) / "tests" / "fixtures" / "screens";
}

inline std::shared_ptr<engine::Texture2D> LoadPng(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return engine::Texture2D::Decode(bytes);
}

// A part of the screen held to an allowance of its own: pixels [x0, x1) x [y0, y1) (rows
// from the bottom, as screen points count), of which at most `allowance` may be off.
struct ScreenPart {
    std::string what;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int allowance = 0;
};

// A region of the screen left out of the comparison, named by what it shows and why it
// moves: pixels [x0, x1) x [y0, y1), rows from the bottom.
struct ScreenMask {
    std::string what;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Covers(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

// How far a drawn picture is from its reference. A pixel is off when a channel differs by
// more than `kChannelTolerance`. The software renderer draws the same scene alike from one
// run and one build to the next (a build of another compiler and optimisation included):
// the references' comparisons in both presets find no pixel off. So the verdict leaves
// room only for an edge rounding the other way here and there: a few off pixels in the
// whole picture and in any square of `kTile` x `kTile` pixels, wherever it stands. A digit
// drawn as another at the smallest text (capitals 7 pixels high) changes more than that in
// one square.
struct PictureDifference {
    static constexpr int kChannelTolerance = 8;
    static constexpr int kTile = 8;
    // At most this many off pixels in any one square: one row or column of a glyph's edge
    // may come out otherwise across it, as the glyphs the tests before it in the same
    // process rasterised fill the font's atlas pages in another order, and a label's glyphs
    // sample their bitmaps from other places. A digit drawn as another changes three times that.
    static constexpr int kTileAllowance = 8;
    int off = 0;              // off pixels in the whole picture
    int worstTile = 0;        // off pixels in the square that has most
    int tileX = 0, tileY = 0; // that square's first pixel (rows from the bottom)
    // At most 1 in 20,000 of the pixels may be off (about 100 of an upright screen).
    static int Allowance(std::size_t pixels) { return static_cast<int>(pixels / 20000); }
    static int TileAllowance() { return kTileAllowance; }
};

inline bool ChannelsDiffer(const engine::Color32& a, const engine::Color32& e) {
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    constexpr int t = PictureDifference::kChannelTolerance;
    return d(a.r, e.r) > t || d(a.g, e.g) > t || d(a.b, e.b) > t || d(a.a, e.a) > t;
}

// The difference of two pictures of the same size (`width` pixels a row), the pixels of
// `masks` left out.
inline PictureDifference Difference(const std::vector<engine::Color32>& a, const std::vector<engine::Color32>& e,
                                    int width, const std::vector<ScreenMask>& masks = {}) {
    PictureDifference result;
    const int height = width > 0 ? static_cast<int>(a.size() / static_cast<std::size_t>(width)) : 0;
    // the off pixels summed over the rectangle from the picture's first pixel to each one
    const std::size_t stride = static_cast<std::size_t>(width) + 1;
    std::vector<int> sums;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x;
            if (!ChannelsDiffer(a[i], e[i])) continue;
            if (std::any_of(masks.begin(), masks.end(), [&](const ScreenMask& m) { return m.Covers(x, y); })) continue;
            if (result.off++ == 0) sums.assign(stride * (static_cast<std::size_t>(height) + 1), 0);
            sums[(static_cast<std::size_t>(y) + 1) * stride + x + 1] = 1;
        }
    if (result.off == 0) return result;
    for (int y = 1; y <= height; ++y)
        for (int x = 1; x <= width; ++x)
            sums[y * stride + x] +=
                sums[(y - 1) * stride + x] + sums[y * stride + x - 1] - sums[(y - 1) * stride + x - 1];
    const int kw = std::min(PictureDifference::kTile, width), kh = std::min(PictureDifference::kTile, height);
    for (int y = 0; y + kh <= height; ++y)
        for (int x = 0; x + kw <= width; ++x) {
            const int n = sums[(y + kh) * stride + x + kw] - sums[y * stride + x + kw] - sums[(y + kh) * stride + x] +
                          sums[y * stride + x];
            if (n <= result.worstTile) continue;
            result.worstTile = n;
            result.tileX = x;
            result.tileY = y;
        }
    return result;
}

// Whether a difference is within the renderer's noise for a picture of `pixels` pixels.
inline bool WithinNoise(const PictureDifference& d, std::size_t pixels) {
    return d.off <= PictureDifference::Allowance(pixels) && d.worstTile <= PictureDifference::TileAllowance();
}

// Renders one frame and reads the screen: its pixels (rows from the bottom) and its width.
inline std::pair<std::vector<engine::Color32>, int> DrawnScreen() {
    engine::RenderPipeline::RenderFrame();
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    EXPECT_TRUE(engine::GraphicsDevice::ReadScreenPixels(rgba, w, h));
    std::vector<engine::Color32> pixels(rgba.size() / 4);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = {rgba[4 * i], rgba[4 * i + 1], rgba[4 * i + 2], rgba[4 * i + 3]};
    return {std::move(pixels), w};
}

// Compares the picture drawn at `actualPath` with the reference `name` (WithinNoise), the
// pixels of `masks` left out, and no more than its own allowance off in each of `parts`
// (the labels of a text screen: see CheckText). With TAV_UPDATE_SCREENS set the picture
// becomes the reference.
inline void CompareWithReference(const std::filesystem::path& actualPath, const std::string& name,
                                 const std::vector<ScreenPart>& parts = {}, const std::vector<ScreenMask>& masks = {}) {
    const auto reference = ScreensDir() / name;
    const char* update = std::getenv("TAV_UPDATE_SCREENS");
    if (update && *update) {
        std::filesystem::create_directories(ScreensDir());
        std::filesystem::copy_file(actualPath, reference, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::remove(actualPath);
        return;
    }
    auto actual = LoadPng(actualPath);
    auto expected = LoadPng(reference);
    ASSERT_TRUE(expected) << "no reference " << reference << ": run tools/refresh-screens and review it";
    ASSERT_TRUE(actual);
    ASSERT_EQ(actual->width(), expected->width());
    ASSERT_EQ(actual->height(), expected->height());
    const auto a = actual->GetPixels32(), e = expected->GetPixels32();
    const PictureDifference difference = Difference(a, e, actual->width(), masks);
    bool passed = WithinNoise(difference, a.size());
    EXPECT_TRUE(passed) << difference.off << " pixels differ from " << reference << " (at most "
                        << PictureDifference::Allowance(a.size()) << "), " << difference.worstTile << " of them in the "
                        << PictureDifference::kTile << " x " << PictureDifference::kTile << " square at "
                        << difference.tileX << "," << difference.tileY << " (at most "
                        << PictureDifference::TileAllowance() << "; rows from the bottom); this run drew "
                        << actualPath;
    // the decoded rows run from the bottom of the picture, as the parts' rows do
    const int w = actual->width(), h = actual->height();
    for (const ScreenPart& part : parts) {
        int partOff = 0;
        for (int y = std::max(part.y0, 0); y < std::min(part.y1, h); ++y)
            for (int x = std::max(part.x0, 0); x < std::min(part.x1, w); ++x) {
                const std::size_t i = static_cast<std::size_t>(y * w + x);
                partOff += ChannelsDiffer(a[i], e[i]) ? 1 : 0;
            }
        if (partOff <= part.allowance) continue;
        passed = false;
        ADD_FAILURE() << partOff << " pixels of " << part.what << " (pixels " << part.x0 << "," << part.y0 << " to "
                      << part.x1 << "," << part.y1 << ") differ from " << reference << ", more than its "
                      << part.allowance << "; this run drew " << actualPath;
    }
    if (passed) std::filesystem::remove(actualPath);
}

// The icon cells the visible cameras draw as a single flat colour, described: a mesh
// whose texture coordinates take a part of its picture (a cell of a sheet), where the
// picture as a whole is not one colour but that part is, shows a plain square (or
// nothing) where an icon belongs. Texts (their glyph sheet) and plain fills (a picture
// of one colour, or one drawn whole or repeated) are not cells.
inline std::vector<std::string> FlatIconCells() {
    std::vector<std::string> flat;
    auto same = [](const engine::Color32& a, const engine::Color32& b) {
        return (a.a == 0 && b.a == 0) || (a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a);
    };
    // whether the pixels [x0, x1) x [y0, y1) (rows from the bottom) are one colour
    auto flatPart = [&](const engine::Texture2D& t, const std::vector<engine::Color32>& px, int x0, int y0, int x1,
                        int y1) {
        const engine::Color32 first = px[static_cast<std::size_t>(y0) * t.width() + x0];
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (!same(px[static_cast<std::size_t>(y) * t.width() + x], first)) return false;
        return true;
    };
    std::map<const engine::Texture2D*, std::vector<engine::Color32>> pixels;
    std::vector<engine::RenderPipeline::DrawItem> items;
    for (engine::Camera* camera : engine::Camera::allCameras()) {
        engine::RenderPipeline::CollectDrawList(*camera, items);
        for (const auto& item : items) {
            const engine::Material& m = *item.material;
            if (m.shader()->name().find("text") != std::string::npos) continue;
            if (m.color().a < 0.01f || (m.HasProperty("_transparency") && m.GetFloat("_transparency") > 0.99f))
                continue;
            const auto texture = std::dynamic_pointer_cast<engine::Texture2D>(m.mainTexture());
            const auto& uv = item.mesh->uv();
            if (!texture || texture->width() < 2 || texture->height() < 2 || uv.empty()) continue;
            const engine::Vector2 scale = m.mainTextureScale(), offset = m.mainTextureOffset();
            float u0 = 1e9f, v0 = 1e9f, u1 = -1e9f, v1 = -1e9f;
            for (const auto& p : uv) {
                const float u = p.x * scale.x + offset.x, v = p.y * scale.y + offset.y;
                u0 = std::min(u0, u), u1 = std::max(u1, u), v0 = std::min(v0, v), v1 = std::max(v1, v);
            }
            constexpr float kEdge = 0.001f;
            const bool inside = u0 > -kEdge && v0 > -kEdge && u1 < 1 + kEdge && v1 < 1 + kEdge;
            const bool part = u1 - u0 < 1 - kEdge || v1 - v0 < 1 - kEdge;
            if (!inside || !part || u1 <= u0 || v1 <= v0) continue;
            auto& px = pixels[texture.get()];
            if (px.empty()) px = texture->GetPixels32();
            const int w = texture->width(), h = texture->height();
            if (flatPart(*texture, px, 0, 0, w, h)) continue;
            const int x0 = std::clamp(static_cast<int>(std::floor(u0 * w + 0.5f)), 0, w - 1);
            const int y0 = std::clamp(static_cast<int>(std::floor(v0 * h + 0.5f)), 0, h - 1);
            const int x1 = std::clamp(static_cast<int>(std::floor(u1 * w + 0.5f)), x0 + 1, w);
            const int y1 = std::clamp(static_cast<int>(std::floor(v1 * h + 0.5f)), y0 + 1, h);
            if (!flatPart(*texture, px, x0, y0, x1, y1)) continue;
            const engine::SceneObject* object = item.renderer->sceneObject();
            flat.push_back((object ? object->name() : std::string("?")) + ": pixels " + std::to_string(x0) + "," +
                           std::to_string(y0) + " to " + std::to_string(x1) + "," + std::to_string(y1) + " of a " +
                           std::to_string(w) + " x " + std::to_string(h) + " picture");
        }
    }
    return flat;
}

inline void ExpectNoFlatIconCells() {
    const std::vector<std::string> flat = FlatIconCells();
    EXPECT_TRUE(flat.empty()) << "icon cells of a single flat colour (a square where an icon belongs):\n"
                              << ::testing::PrintToString(flat);
}

// The waiting looks the visible cameras draw, each described by its object and the
// objects above it: the feedback bars and rings (objects "_feedbackBar" in the skin's
// feedback colour; a required field's red bar is no waiting look). A screen at rest shows
// none: its test waits until the values it shows have come (PanelsTest::FramesUntilSettled).
inline std::vector<std::string> ShownWaitingLooks() {
    std::vector<std::string> shown;
    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    const auto near = [](const engine::Color& a, const engine::Color& b) {
        return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f;
    };
    std::vector<engine::RenderPipeline::DrawItem> items;
    for (engine::Camera* camera : engine::Camera::allCameras()) {
        engine::RenderPipeline::CollectDrawList(*camera, items);
        for (const auto& item : items) {
            const engine::SceneObject* object = item.renderer->sceneObject();
            if (!object) continue;
            const engine::Material& m = *item.material;
            if (m.color().a < 0.01f || (m.HasProperty("_transparency") && m.GetFloat("_transparency") > 0.99f))
                continue;
            if (object->name() != "_feedbackBar" || (skin && !near(m.color(), skin->tavFeedbackColor()))) continue;
            std::string path = object->name();
            for (const engine::Transform* up = object->transform().parent(); up; up = up->parent())
                path = up->sceneObject().name() + "/" + path;
            if (std::find(shown.begin(), shown.end(), path) == shown.end()) shown.push_back(path);
        }
    }
    return shown;
}

// The smallest font size a label may be drawn at, an em in screen pixels: under it
// letters no longer tell apart (the floor of the app's own sizing, vnUtility's
// ReadableFontSize).
inline constexpr float kLegibleEmPixels = 10;
// The capitals' height of a legible em, in screen pixels.
inline constexpr float kLegibleCapitalPixels = 7;

// Calls `shown(text, camera, em)` for every label drawn on the screen (by an enabled
// orthographic camera of the screen, on the camera's view, not clear) with the first
// such camera and the label's font size there (the height its glyphs are drawn at), in
// pixels: the labels the app writes beside its screenshots (engine::ShownLabels).
template <typename Shown>
inline void ForEachShownLabel(Shown&& shown) {
    engine::ShownLabels::ForEach(
        [&](const engine::TextMesh& text, const engine::Camera& camera, float em) { shown(text, camera, em); });
}

// The label `text` (on the object `object`) of the screen `name`, drawn at a font size of
// `em` pixels, is at least kLegibleEmPixels (less only by the float rounding of a size
// raised to it exactly).
inline void ExpectLegibleEm(const std::string& name, const std::string& text, const std::string& object, float em) {
    constexpr float kRounding = 0.01f;
    EXPECT_GE(em + kRounding, kLegibleEmPixels)
        << name << ": the label \"" << text << "\" (" << object << ") is drawn at a font size of " << em
        << " pixels, below the legible " << kLegibleEmPixels;
}

// Every label drawn on the screen has a font size of at least kLegibleEmPixels.
inline void ExpectReadableLabels(const std::string& name) {
    ForEachShownLabel([&](const engine::TextMesh& text, const engine::Camera&, float em) {
        ExpectLegibleEm(name, text.text(), text.sceneObject()->name(), em);
    });
}

// The same for a screenshot that another process (tav, run with TAV_SHOWN_LABELS) wrote,
// from the labels it wrote beside the picture (engine::ShownLabels); a picture without them
// fails.
inline void ExpectReadableLabelsBeside(const std::filesystem::path& png) {
    const std::filesystem::path file = png.string() + ".labels";
    std::ifstream in(file);
    ASSERT_TRUE(in) << "no shown labels beside " << png << " (" << file.filename() << ")";
    const auto unescaped = [](const std::string& field) {
        std::string out;
        for (std::size_t i = 0; i < field.size(); ++i) {
            if (field[i] != '\\' || i + 1 == field.size()) {
                out += field[i];
                continue;
            }
            const char c = field[++i];
            out += c == 't' ? '\t' : c == 'n' ? '\n' : c;
        }
        return out;
    };
    for (std::string line; std::getline(in, line);) {
        const std::size_t a = line.find('\t'), b = a == std::string::npos ? a : line.find('\t', a + 1);
        ASSERT_NE(b, std::string::npos) << file << ": the line \"" << line << "\" is not EM, OBJECT and TEXT";
        float em = 0;
        const auto read = std::from_chars(line.data(), line.data() + a, em);
        ASSERT_TRUE(read.ec == std::errc() && read.ptr == line.data() + a)
            << file << ": no font size in \"" << line << "\"";
        ExpectLegibleEm(png.filename().string(), unescaped(line.substr(b + 1)),
                        unescaped(line.substr(a + 1, b - a - 1)), em);
    }
}

// The pixels a label may differ from its reference on a text screen: fewer than its
// smallest glyph covers. A full stop is about a stroke (a tenth of the font size) square;
// a missing letter, or a letter drawn as another, changes many times that. Every label
// may differ in two pixels whatever its size (an edge rounding otherwise on another
// rasteriser).
inline int LabelAllowance(float em) {
    const float stroke = em / 10;
    return std::max(2, static_cast<int>(stroke * stroke));
}

// The screen boxes of the labels shown (ForEachShownLabel), each held to LabelAllowance.
inline std::vector<ScreenPart> ShownLabelParts() {
    std::vector<ScreenPart> parts;
    ForEachShownLabel([&](const engine::TextMesh& text, const engine::Camera& camera, float em) {
        const engine::Bounds b = text.bounds();
        const engine::Vector3 p0 = camera.WorldToScreenPoint(b.min()), p1 = camera.WorldToScreenPoint(b.max());
        ScreenPart part;
        part.what = "the label \"" + text.text() + "\" (" + text.sceneObject()->name() + ")";
        part.x0 = static_cast<int>(std::floor(std::min(p0.x, p1.x)));
        part.x1 = static_cast<int>(std::ceil(std::max(p0.x, p1.x)));
        part.y0 = static_cast<int>(std::floor(std::min(p0.y, p1.y)));
        part.y1 = static_cast<int>(std::ceil(std::max(p0.y, p1.y)));
        part.allowance = LabelAllowance(em);
        parts.push_back(std::move(part));
    });
    return parts;
}

// The height on the screen, in pixels, of a capital letter ("H") as `text` draws it (its
// font, size and scale), through the first enabled orthographic camera that draws its
// layer; 0 without one.
inline float CapitalPixels(engine::TextMesh& text) {
    engine::SceneObject* obj = text.sceneObject();
    if (!obj) return 0;
    const std::string shown = text.text();
    text.set_text("H");
    const engine::Bounds b = text.bounds();
    text.set_text(shown);
    for (const engine::Camera* camera : engine::Camera::allCameras()) {
        if (!camera->isActiveAndEnabled() || !camera->orthographic() || camera->targetTexture() ||
            !camera->DrawsLayer(obj->layer()) || camera->orthographicSize() <= 0)
            continue;
        return b.size().y * static_cast<float>(camera->pixelHeight()) / (2 * camera->orthographicSize());
    }
    return 0;
}

// Every shown label on an object named `name` (or under one) draws its capitals at least
// `pixels` high on the screen, and on one line where `oneLine` asks; there is at least
// one such label.
inline void ExpectCapitalsAtLeast(const std::string& name, float pixels, bool oneLine = false) {
    ASSERT_TRUE(engine::World::hasCurrent());
    int seen = 0;
    for (engine::TextMesh* text : engine::World::current().FindComponents<engine::TextMesh>()) {
        engine::SceneObject* obj = text->sceneObject();
        if (!obj || !obj->activeInHierarchy() || !text->enabled()) continue;
        if (text->text().find_first_not_of(" \n\t") == std::string::npos) continue;
        bool named = false;
        for (const engine::SceneObject* o = obj; o && !named; o = o->parent()) named = o->name() == name;
        if (!named) continue;
        ++seen;
        EXPECT_GE(CapitalPixels(*text), pixels)
            << "the label \"" << text->text() << "\" (" << name << ") draws its capitals below " << pixels << " pixels";
        if (oneLine) {
            EXPECT_EQ(text->lineCount(), 1) << "the label \"" << text->text() << "\" (" << name << ")";
        }
    }
    EXPECT_GT(seen, 0) << "no label named " << name << " is shown";
}

// Renders one frame and writes the pixels that `item` covers on the screen (through
// `camera`, its bounds widened by `margin` pixels on each side) to `path` as a PNG.
inline bool RenderControl(const kplIGui3dItem& item, const engine::Camera& camera, const std::filesystem::path& path,
                          int margin = 8) {
    engine::RenderPipeline::RenderFrame();
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    if (!engine::GraphicsDevice::ReadScreenPixels(rgba, w, h)) return false;
    const engine::Bounds b = item.bounds();
    const engine::Vector3 p0 = camera.WorldToScreenPoint(b.min()), p1 = camera.WorldToScreenPoint(b.max());
    // screen points count from the bottom, the pixel rows from the top
    const int left = std::clamp(static_cast<int>(std::floor(std::min(p0.x, p1.x))) - margin, 0, w);
    const int right = std::clamp(static_cast<int>(std::ceil(std::max(p0.x, p1.x))) + margin, 0, w);
    const int top = std::clamp(h - static_cast<int>(std::ceil(std::max(p0.y, p1.y))) - margin, 0, h);
    const int bottom = std::clamp(h - static_cast<int>(std::floor(std::min(p0.y, p1.y))) + margin, 0, h);
    if (right <= left || bottom <= top) return false;
    std::vector<std::uint8_t> crop;
    crop.reserve(static_cast<std::size_t>(right - left) * (bottom - top) * 4);
    for (int y = top; y < bottom; ++y)
        crop.insert(crop.end(), rgba.begin() + (static_cast<std::ptrdiff_t>(y) * w + left) * 4,
                    rgba.begin() + (static_cast<std::ptrdiff_t>(y) * w + right) * 4);
    return engine::GraphicsDevice::WritePixelsPng(std::move(crop), right - left, bottom - top, path.string());
}

// Where a test writes what it drew before comparing; kept only when it differs. The
// process id keeps test programs that run side by side apart.
inline std::filesystem::path ActualPath(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("tav_actual_" + std::to_string(::getpid()) + "_" + name);
}

// A headless drawing device for the length of a test.
class ScreenDevice {
public:
    ~ScreenDevice() { Stop(); }
    ScreenDevice() = default;
    ScreenDevice(const ScreenDevice&) = delete;
    ScreenDevice& operator=(const ScreenDevice&) = delete;
    // False (the caller skips) when no headless OpenGL ES 3 context can be made.
    bool Start(int width, int height, std::string* error) {
        m_started = engine::GraphicsDevice::InitHeadless(width, height, error);
        return m_started;
    }
    void Stop() {
        if (m_started) engine::GraphicsDevice::Shutdown();
        m_started = false;
    }
    // Renders one frame and compares the screen with the reference `name`.
    static void Check(const std::string& name) {
        engine::RenderPipeline::RenderFrame();
        const auto actual = ActualPath(name);
        ASSERT_TRUE(engine::GraphicsDevice::WriteScreenshotPng(actual.string()));
        ExpectNoFlatIconCells();
        ExpectReadableLabels(name);
        CompareWithReference(actual, name);
    }
    // Check for a text screen: also each label shown on its own, so that one glyph
    // missing or drawn as another fails (ShownLabelParts).
    static void CheckText(const std::string& name) {
        engine::RenderPipeline::RenderFrame();
        const auto actual = ActualPath(name);
        ASSERT_TRUE(engine::GraphicsDevice::WriteScreenshotPng(actual.string()));
        ExpectNoFlatIconCells();
        ExpectReadableLabels(name);
        CompareWithReference(actual, name, ShownLabelParts());
    }
    // Renders one frame and compares the rectangle of `item` with the reference `name`.
    static void CheckControl(const kplIGui3dItem& item, const engine::Camera& camera, const std::string& name) {
        const auto actual = ActualPath(name);
        ASSERT_TRUE(RenderControl(item, camera, actual));
        ExpectNoFlatIconCells();
        ExpectReadableLabels(name);
        CompareWithReference(actual, name);
    }

private:
    bool m_started = false;
};

class ScreenshotFixture : public ToolkitTest {
protected:
    void Start(int width, int height) {
        std::string error;
        if (!m_device.Start(width, height, &error)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << error;
    }
    void TearDown() override {
        ToolkitTest::TearDown();
        m_device.Stop();
    }

    // An orthographic GUI camera of size 1 at z -10 looking along +z, clearing to a
    // dark grey, drawing layer 30.
    void MakeCamera() {
        auto* o = engine::SceneObject::Create("_mainCamera");
        o->transform().set_position({0, 0, -10});
        auto* c = o->AddComponent<engine::Camera>();
        c->set_orthographic(true);
        c->set_orthographicSize(1);
        c->set_nearClipPlane(0.1f);
        c->set_farClipPlane(100);
        c->set_backgroundColor({0.12f, 0.13f, 0.16f, 1});
        c->set_cullingMask(1 << 30);
    }

    // Renders one frame and compares the screen with the reference `name` (or writes
    // the reference when TAV_UPDATE_SCREENS is set).
    void Check(const std::string& name) { ScreenDevice::Check(name); }
    void CheckText(const std::string& name) { ScreenDevice::CheckText(name); }

    ScreenDevice m_device;
};

} // namespace toolkit_test
