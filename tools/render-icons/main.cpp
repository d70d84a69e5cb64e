// Renders the icon sheets of the toolkit's skin, its single-icon pictures, and draws its plain pictures. Sheets: 128 x
// 128 pixel cells, eight to a row, in the order of the skin's icon names. The normal sheets and the single-icon
// pictures draw each icon white (the meshes tint them), the selected sheets black (drawn on the light selected
// background).
#include "tools/glyphs/FontFace.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kCell = 128;
constexpr int kPerRow = 8;
constexpr int kGlyphPixels = 84;

struct Icon {
    const char* name;
    char32_t cp; // code point in the icon font
};

// In the order of kplGui3dSkinPro::GeneralIconNames().
const std::vector<Icon> kGeneral = {
    {"logo", 0xf015},          {"add", 0xf067},           {"remove", 0xf068},
    {"delete", 0xf1f8},        {"starred", 0xf005},       {"setting", 0xf013},
    {"duplicate", 0xf0c5},     {"menu", 0xf0c9},          {"back_to", 0xf112},
    {"arrow_left", 0xf053},    {"arrow_right", 0xf054},   {"arrow_up", 0xf077},
    {"arrow_down", 0xf078},    {"edit", 0xf040},          {"save", 0xf0c7},
    {"saved", 0xf00c},         {"rotate_left", 0xf0e2},   {"rotate_right", 0xf01e},
    {"more", 0xf141},          {"search", 0xf002},        {"about", 0xf05a},
    {"help", 0xf059},          {"camera", 0xf030},        {"player", 0xf001},
    {"previous", 0xf048},      {"next", 0xf051},          {"play", 0xf04b},
    {"stop", 0xf04d},          {"pause", 0xf04c},         {"max_volume", 0xf028},
    {"min_volume", 0xf026},    {"medium_volume", 0xf027}, {"mute", tav::kMutedSpeakerGlyph},
    {"shuffle", 0xf074},       {"repeat", 0xf079},        {"repeat_one", 0xf021},
    {"player_device", 0xf26c}, {"sunrise", 0xf185},       {"sunset", 0xf186},
    {"switch_on", 0xf205},     {"switch_off", 0xf204},    {"paste", 0xf0ea},
    {"navigator", 0xf047},     {"disc", tav::kDiscGlyph},
};
// In the order of kplGui3dSkinPro::MarkerIconNames().
const std::vector<Icon> kMarkers = {
    {"plus", 0xf067},   {"less", 0xf068},      {"hand", 0xf25a},   {"circle", 0xf111}, {"arrow", 0xf062},
    {"sphere", 0xf0ac}, {"perimeter", 0xf0e7}, {"square", 0xf0c8}, {"lock", 0xf023},   {"star", 0xf005},
};

bool WritePng(const std::filesystem::path& file, int w, int h, int channels, const std::vector<std::uint8_t>& px);
std::uint8_t Byte(double v);
double Disc(double d, int size);

// Draws the glyph of `cp` at `pixels` pixels centred in the box (left, top, size) of a grey +
// alpha picture `w` pixels wide (rows from the top), keeping the larger alpha where it
// overlaps what is drawn already; nothing is drawn outside the box.
bool DrawGlyph(const tav::FontFace& face, char32_t cp, int pixels, std::vector<std::uint8_t>& px, int w, int left,
               int top, int size) {
    tav::FontFace::Glyph glyph;
    if (!face.Render(cp, pixels, glyph)) return false;
    int ox = 0, oy = 0;
    tav::CentreInBox(glyph, left, top, size, ox, oy);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            const int X = ox + x;
            const int Y = oy + y;
            if (X < left || X >= left + size || Y < top || Y >= top + size) continue;
            std::uint8_t& a = px[(static_cast<std::size_t>(Y) * w + X) * 2 + 1];
            a = std::max(a, glyph.coverage[static_cast<std::size_t>(y) * glyph.width + x]);
        }
    }
    return true;
}

bool WriteSheet(const tav::FontFace& face, const std::vector<Icon>& icons, std::uint8_t shade,
                const std::filesystem::path& file) {
    const int rows = static_cast<int>((icons.size() + kPerRow - 1) / kPerRow);
    const int w = kCell * kPerRow;
    const int h = kCell * rows;
    // grey + alpha, top row first
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 2, 0);
    for (std::size_t p = 0; p < px.size(); p += 2) px[p] = shade;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const int cellX = static_cast<int>(i % kPerRow) * kCell;
        const int cellTop = static_cast<int>(i / kPerRow) * kCell; // from the picture's top
        if (!DrawGlyph(face, icons[i].cp, kGlyphPixels, px, w, cellX, cellTop, kCell)) {
            std::fprintf(stderr, "render-icons: no glyph for %s\n", icons[i].name);
            return false;
        }
    }
    return WritePng(file, w, h, 2, px);
}

// A picture of the skin's texture set: one white icon in a 128-pixel square, with an
// optional badge (a smaller glyph in the lower right corner, set off by a clear ring), or
// knocked out of a white disc (the icon's "on" picture beside its plain one).
struct Picture {
    const char* file; // without ".png"
    char32_t cp;
    char32_t badge = 0;
    bool knockout = false;
    // with a badge: the icon's square in the upper left corner and its glyph, the badge's
    // square and glyph, in pixels
    int mainBox = 104;
    int mainPixels = 76;
    int badgeBox = 52;
    int badgePixels = 40;
    // a smaller glyph cut out of the icon, centred across it and `holeDown` pixels below
    // its middle
    char32_t hole = 0;
    int holePixels = 40;
    int holeDown = 0;
};

// The skin textures the standard icons and the edit-mode options show.
const std::vector<Picture> kPictures = {
    {"timer", 0xf017},
    {"forcedTimer", 0xf252},
    {"timerCalendar", 0xf274},
    {"editUI", 0xf044},
    {"zWave", 0xf1eb},
    {"trash", 0xf1f8},
    {"notification", 0xf0f3},
    {"calendar", 0xf073},
    {"profile", 0xf007},
    {"access_zone", 0xf041},
    // the access schedules of a check-in user: a clock with a key
    {"access_scheduling", 0xf017, 0xf084},
    {"radius", 0xf10c},
    {"radius_selected", 0xf192},
    {"server", 0xf233},
    // the media browser's tracks: a sheet with a note cut out of it
    {.file = "file", .cp = 0xf15b, .hole = 0xf001, .holePixels = 46, .holeDown = 9},
    {"folder", 0xf07b},
    {"cloud", 0xf0c2},
    {"camera", 0xf030},
    // the camera snapshot view's switch between back and front camera
    {"switch_camera", 0xf030, 0xf021},
    {"remoteIcon", 0xf10b},
    {"closeButton", 0xf057},
    {"check_mark_on", 0xf14a},
    {"check_mark_off", 0xf096},
    {"sunrise_offset_plus", 0xf185, 0xf067},
    {"sunrise_offset_minus", 0xf185, 0xf068},
    {"sunset_offset_plus", 0xf186, 0xf067},
    {"sunset_offset_minus", 0xf186, 0xf068},
    {"tavError", 0xf071},
    // the chronothermostat row's week-programme button: a thermometer with a clock
    // (both large, as the button shows the picture at half its side)
    {"chronothermostat", 0xf2c9, 0xf017, false, 84, 80, 68, 56},
    // the header's home button (tinted with the home-button colour) and its logout button
    {"home", 0xf015},
    {"setting", 0xf013},
    // the connection editor's and settings page's rows
    {"qrcode", 0xf029},
    {"color_change", 0xf1fc},
    {"pin", 0xf084},
    {"screen_orientation", 0xf01e},
    {"mobile", 0xf10b},
    // the seeker's pictures (stepping left and right; on: cut out of a disc), the info
    // row's and the plain check mark
    {"seeker", 0xf07e},
    {"seekerOn", 0xf07e, 0, true},
    {"info", 0xf05a},
    {"check_mark", 0xf00c},
    // the PIN keypads' save key
    {"confirm", 0xf058},
    // the media player's default album picture: a note cut out of a disc, like a record
    {"album", 0xf001, 0, true},
};

bool WritePicture(const tav::FontFace& face, const Picture& picture, const std::filesystem::path& dir) {
    const int n = kCell;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(n) * n * 2, 0);
    for (std::size_t p = 0; p < px.size(); p += 2) px[p] = 255;
    if (picture.knockout) {
        std::vector<std::uint8_t> glyph = px;
        if (!DrawGlyph(face, picture.cp, 64, glyph, n, 0, 0, n)) {
            std::fprintf(stderr, "render-icons: no glyph for %s\n", picture.file);
            return false;
        }
        const double c = (n - 1) / 2.0;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const std::size_t i = (static_cast<std::size_t>(y) * n + x) * 2 + 1;
                const double disc = Disc(std::hypot(x - c, y - c) / (0.94 * n / 2.0), n);
                px[i] = Byte(disc * (1.0 - glyph[i] / 255.0));
            }
        return WritePng(dir / (std::string(picture.file) + ".png"), n, n, 2, px);
    }
    bool ok = picture.badge ? DrawGlyph(face, picture.cp, picture.mainPixels, px, n, 0, 0, picture.mainBox)
                            : DrawGlyph(face, picture.cp, kGlyphPixels, px, n, 0, 0, n);
    if (ok && picture.badge) {
        const int size = picture.badgeBox, left = n - size, top = n - size;
        const double c = left + size / 2.0, r = size / 2.0;
        for (int y = top - 6; y < n; ++y)
            for (int x = left - 6; x < n; ++x)
                if (std::hypot(x + 0.5 - c, y + 0.5 - c) < r + 4) px[(static_cast<std::size_t>(y) * n + x) * 2 + 1] = 0;
        ok = DrawGlyph(face, picture.badge, picture.badgePixels, px, n, left, top, size);
    }
    if (ok && picture.hole) {
        std::vector<std::uint8_t> hole(px.size(), 0);
        ok = DrawGlyph(face, picture.hole, picture.holePixels, hole, n, picture.holeDown, 2 * picture.holeDown,
                       n - 2 * picture.holeDown);
        for (std::size_t i = 1; i < px.size(); i += 2) px[i] = Byte(px[i] / 255.0 * (1.0 - hole[i] / 255.0));
    }
    if (!ok) {
        std::fprintf(stderr, "render-icons: no glyph for %s\n", picture.file);
        return false;
    }
    return WritePng(dir / (std::string(picture.file) + ".png"), n, n, 2, px);
}

bool WritePng(const std::filesystem::path& file, int w, int h, int channels, const std::vector<std::uint8_t>& px) {
    std::vector<std::uint8_t> png;
    stbi_write_png_compression_level = 9;
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            auto* out = static_cast<std::vector<std::uint8_t>*>(ctx);
            out->insert(out->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
        },
        &png, w, h, channels, px.data(), w * channels);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    std::printf("%s: %d x %d, %zu bytes\n", file.string().c_str(), w, h, png.size());
    return static_cast<bool>(out);
}

std::uint8_t Byte(double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); }

// A white round picture of `size` pixels whose alpha at a distance d from the centre
// (0 at the centre, 1 at the edge) is alpha(d).
template <class F>
bool WriteRound(const std::filesystem::path& file, int size, F alpha) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(size) * size * 2, 255);
    const double c = (size - 1) / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double d = std::hypot(x - c, y - c) / (size / 2.0);
            px[(static_cast<std::size_t>(y) * size + x) * 2 + 1] = Byte(alpha(d, std::atan2(y - c, x - c)));
        }
    return WritePng(file, size, size, 2, px);
}

// Edge coverage of a disc of radius 1 in a picture of `size` pixels.
double Disc(double d, int size) { return std::clamp((1.0 - d) * size / 2.0 + 0.5, 0.0, 1.0); }

// An axis picture of the joystick (see WritePictures): 256 x 256 grey and alpha.
bool WriteAxis(const std::filesystem::path& file, bool horizontal, bool vertical) {
    const int s = 256, t = 10, arm = 64, line = 2;
    const double c = (s - 1) / 2.0;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(s) * s * 2, 255);
    // an arrow along +x from the middle: shaft from 0.55 to 0.8 of the half size, head to 0.94
    auto arrow = [&](double along, double across) {
        const double a = along / c, b = std::fabs(across) / c;
        const bool shaft = a >= 0.55 && a <= 0.8 && b <= 0.035;
        const bool head = a > 0.74 && a <= 0.94 && b <= (0.94 - a) * 0.9;
        return shaft || head;
    };
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
            const int dx = std::min(x, s - 1 - x), dy = std::min(y, s - 1 - y);
            const bool corner = (dx < t && dy < arm) || (dy < t && dx < arm);
            const bool outline = dx < line || dy < line;
            // the arrows' coverage from 4 x 4 samples a pixel, for smooth slanted edges
            int hits = 0;
            for (int j = 0; j < 4; ++j)
                for (int i = 0; i < 4; ++i) {
                    const double u = x + (i + 0.5) / 4 - 0.5 - c, v = y + (j + 0.5) / 4 - 0.5 - c;
                    if ((horizontal && (arrow(u, v) || arrow(-u, v))) || (vertical && (arrow(v, u) || arrow(-v, u))))
                        ++hits;
                }
            const double a = corner ? 1.0 : std::max(hits / 16.0, outline ? 140 / 255.0 : 0.0);
            px[(static_cast<std::size_t>(y) * s + x) * 2 + 1] = Byte(a);
        }
    return WritePng(file, s, s, 2, px);
}

// The joystick's knob (see WritePictures).
bool WriteKnob(const std::filesystem::path& file, int size) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(size) * size * 2, 255);
    const double c = (size - 1) / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double u = (x - c) / c, v = (y - c) / c;
            const double d = std::sqrt(u * u + v * v);
            const double rim = std::clamp((d - 0.8) / 0.2, 0.0, 1.0);
            const double light = std::exp(-((u + 0.35) * (u + 0.35) + (v + 0.35) * (v + 0.35)) * 3.0);
            const double grey = std::clamp(0.82 - 0.3 * rim + 0.18 * light, 0.0, 1.0);
            px[(static_cast<std::size_t>(y) * size + x) * 2] = Byte(grey);
            px[(static_cast<std::size_t>(y) * size + x) * 2 + 1] = Byte(Disc(d, size));
        }
    return WritePng(file, size, size, 2, px);
}

// The plain pictures of the toolkit: round backgrounds, the shadow, the loader, the
// list cursor, item, row and band fills, the camera tile's placeholder, the colour map
// of the colour controls and the scene background.
bool WritePictures(const std::filesystem::path& items, const std::filesystem::path& textures) {
    const int n = 128;
    // the widgets' fill (buttons, windows, menus, message boxes, pads): plain white, so it
    // stays right however far a widget stretches it and every widget shows its skin colour
    // as it is (rounded outlines come from the widget's own corner radius; the meshes tint
    // it)
    bool ok = WritePng(items / "circle_background.png", 8, 8, 2, std::vector<std::uint8_t>(8 * 8 * 2, 255));
    ok = ok && WriteRound(items / "circle_empty_background.png", n,
                          [&](double d, double) { return std::min(Disc(d, n), 1.0 - Disc(d / 0.86, n)); });
    // the shadow: a soft, broad dimming that fades out well inside its square, with no
    // peak at its middle (a picture under it is dimmed behind a caption, never stained)
    ok = ok && WriteRound(items / "circle_shadow.png", n, [](double d, double) {
             const double t = std::clamp(1.0 - d * d, 0.0, 1.0);
             return 0.24 * t * t;
         });
    ok = ok && WriteRound(items / "loader.png", n, [&](double d, double angle) {
             const double ring = std::min(Disc(d, n), 1.0 - Disc(d / 0.72, n));
             return ring * (angle + 3.14159265358979) / (2 * 3.14159265358979); // fades round the ring
         });
    ok = ok && WritePng(items / "item_background.png", 8, 8, 2, std::vector<std::uint8_t>(8 * 8 * 2, 255));
    ok = ok && WritePng(items / "cursor_01.png", 4, 32, 2, std::vector<std::uint8_t>(4 * 32 * 2, 255));
    {
        // the rows' and frames' fill, one tile per row height: a little darker across the
        // middle, back to full at both edges, so that the tiles of a panel taller than one
        // row meet without a seam (the meshes tint it)
        const int s = 64;
        std::vector<std::uint8_t> px(static_cast<std::size_t>(s) * s * 2, 255);
        for (int y = 0; y < s; ++y) {
            const double v = 1.0 - 0.05 * (1.0 - std::cos(2 * 3.14159265358979 * (y + 0.5) / s));
            for (int x = 0; x < s; ++x) px[(static_cast<std::size_t>(y) * s + x) * 2] = Byte(v);
        }
        ok = ok && WritePng(items / "tav_item_background.png", s, s, 2, px);
    }
    {
        // the preset swatch: a square with rounded corners (the meshes tint it), and its
        // shade, the same square lit from above: white, strongest at the top edge and
        // gone below the middle
        const int s = 128;
        const double radius = 24;
        auto corner = [&](int x, int y) {
            const double cx = std::clamp(x + 0.5, radius, s - radius), cy = std::clamp(y + 0.5, radius, s - radius);
            return std::clamp(radius - std::hypot(x + 0.5 - cx, y + 0.5 - cy) + 0.5, 0.0, 1.0);
        };
        std::vector<std::uint8_t> face(static_cast<std::size_t>(s) * s * 2, 255), shade = face;
        for (int y = 0; y < s; ++y)
            for (int x = 0; x < s; ++x) {
                const std::size_t i = (static_cast<std::size_t>(y) * s + x) * 2 + 1;
                face[i] = Byte(corner(x, y));
                shade[i] = Byte(corner(x, y) * 0.55 * std::pow(std::clamp(1.0 - y / (0.6 * s), 0.0, 1.0), 1.6));
            }
        ok = ok && WritePng(items / "preset_background.png", s, s, 2, face);
        ok = ok && WritePng(items / "preset_shade.png", s, s, 2, shade);
    }
    {
        // the pop-up's bar: a dark grey, a little lighter than the rows below it, with a
        // soft shade along its lower edge (the bar's colour tints it; the title and the
        // arrow are drawn in the light text colour over it)
        const int s = 64;
        std::vector<std::uint8_t> px(static_cast<std::size_t>(s) * s * 2, 255);
        for (int y = 0; y < s; ++y) {
            const double edge = std::clamp((y - 0.8 * (s - 1)) / (0.2 * (s - 1)), 0.0, 1.0);
            const double v = 0.2 - 0.08 * edge * edge;
            for (int x = 0; x < s; ++x) px[(static_cast<std::size_t>(y) * s + x) * 2] = Byte(v);
        }
        ok = ok && WritePng(items / "bar_background.png", s, s, 2, px);
    }
    {
        // the camera tile's picture until the first frame arrives: a 4 : 3 grey field with
        // a lighter frame (the tile tints it black, so its aspect ratio is what shows: the
        // letter box of a waiting tile matches a camera picture's)
        const int w = 160, h = 120, edge = 4;
        std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 2, 255);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool frame = x < edge || y < edge || x >= w - edge || y >= h - edge;
                px[(static_cast<std::size_t>(y) * w + x) * 2] = Byte(frame ? 0.55 : 0.3);
            }
        ok = ok && WritePng(items / "initIPCameraBackground.png", w, h, 2, px);
    }
    // the joystick's axis pictures (both pairs of directions, left-right only, up-down
    // only) and the QR framing square of the camera snapshot view, which shares the first:
    // white corner marks and a thin outline round a clear middle, with an arrow pointing
    // out at the middle of each enabled side (the knob covers the centre)
    ok = ok && WriteAxis(items / "axis.png", true, true);
    ok = ok && WriteAxis(items / "axisX.png", true, false);
    ok = ok && WriteAxis(items / "axisY.png", false, true);
    // the joystick's knob: a light disc with a darker rim and a soft highlight up left
    ok = ok && WriteKnob(items / "tavNavigator.png", n);
    // the fill of bands drawn in vertex colours (the colour controls' hue ring): plain white, so
    // the band shows whole in its own colours
    ok = ok && WritePng(items / "border.png", 8, 8, 2, std::vector<std::uint8_t>(8 * 8 * 2, 255));
    {
        // hue from left to right, full saturation at the top fading to white at the bottom
        const int w = 256, h = 64;
        std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double hue = x * 6.0 / w, sat = 1.0 - static_cast<double>(y) / (h - 1);
                const double rgb[3] = {std::fabs(hue - 3) - 1, 2 - std::fabs(hue - 2), 2 - std::fabs(hue - 4)};
                for (int k = 0; k < 3; ++k)
                    px[(static_cast<std::size_t>(y) * w + x) * 3 + k] =
                        Byte(1.0 - sat + sat * std::clamp(rgb[k], 0.0, 1.0));
            }
        ok = ok && WritePng(textures / "rgb.png", w, h, 3, px);
    }
    {
        // the scene background behind the GUI cameras: dark blue-grey, lighter at the top
        const int w = 64, h = 512;
        std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 3);
        const double top[3] = {52, 60, 76}, bottom[3] = {14, 16, 22};
        for (int y = 0; y < h; ++y) {
            const double t = std::pow(static_cast<double>(y) / (h - 1), 0.8);
            for (int x = 0; x < w; ++x)
                for (int k = 0; k < 3; ++k)
                    px[(static_cast<std::size_t>(y) * w + x) * 3 + k] = Byte((top[k] + (bottom[k] - top[k]) * t) / 255);
        }
        ok = ok && WritePng(items.parent_path() / "backgrounds" / "bg_01.png", w, h, 3, px);
    }
    return ok;
}

// The login screens' pictures: the edition's logo (a white house in a ring; the screen
// tints it while it is pressed) and the default picture of a saved-connection row (a dark
// blue-grey band with a row of low buildings standing on a strip of ground along its lower
// edge, so that the band's lower corners show the row's own rounding; the row tints it with
// the connection's picture colour and writes the name over it in white).
bool WriteLoginPictures(const tav::FontFace& face, const std::filesystem::path& currentApp) {
    bool ok = true;
    {
        const int n = 128;
        std::vector<std::uint8_t> px(static_cast<std::size_t>(n) * n * 2, 255);
        const double c = (n - 1) / 2.0;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // a ring inside a clear margin, so the logo never touches the bar's edges
                const double d = std::hypot(x - c, y - c) / (0.84 * n / 2.0);
                px[(static_cast<std::size_t>(y) * n + x) * 2 + 1] = Byte(std::min(Disc(d, n), 1.0 - Disc(d / 0.88, n)));
            }
        ok = DrawGlyph(face, 0xf015, 54, px, n, 0, 0, n);
        if (!ok) std::fprintf(stderr, "render-icons: no glyph for the logo\n");
        ok = ok && WritePng(currentApp / "logo.png", n, n, 2, px);
    }
    {
        const int w = 512, h = 128, kGround = 8;
        std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 3);
        const double top[3] = {78, 88, 108}, bottom[3] = {34, 38, 50}, city[3] = {58, 66, 84};
        // building outlines: left edge, width, height (pixels from the bottom)
        const int buildings[][3] = {{8, 34, 30},   {46, 22, 48},  {72, 40, 24},  {118, 28, 40}, {150, 18, 58},
                                    {172, 44, 28}, {222, 30, 44}, {258, 20, 34}, {284, 46, 52}, {336, 26, 30},
                                    {366, 34, 46}, {406, 18, 26}, {428, 40, 38}, {474, 30, 50}};
        for (int y = 0; y < h; ++y) {
            const double t = static_cast<double>(y) / (h - 1);
            for (int x = 0; x < w; ++x) {
                bool inCity = y >= h - kGround;
                for (const auto& b : buildings)
                    if (x >= b[0] && x < b[0] + b[1] && y >= h - b[2]) inCity = true;
                for (int k = 0; k < 3; ++k) {
                    const double v = inCity ? city[k] : top[k] + (bottom[k] - top[k]) * t;
                    px[(static_cast<std::size_t>(y) * w + x) * 3 + k] = Byte(v / 255);
                }
            }
        }
        ok = ok && WritePng(currentApp / "backgrounds" / "bg_button_login.png", w, h, 3, px);
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    const std::string fontFile = argc > 1 ? argv[1] : tav::kIconFontFile;
    const std::filesystem::path outDir =
        argc > 2 ? std::filesystem::path(argv[2])
                 : std::filesystem::path(TAV_SOURCE_DIR) / "resources/dravio/current_app/gui_items";
    tav::FontFace face;
    std::string error;
    if (!face.Open(fontFile, &error)) {
        std::fprintf(stderr, "render-icons: %s (install fonts-font-awesome)\n", error.c_str());
        return 1;
    }
    std::filesystem::create_directories(outDir);
    bool ok = WriteSheet(face, kGeneral, 255, outDir / "general_icons.png") &&
              WriteSheet(face, kGeneral, 0, outDir / "general_icons_selected.png") &&
              WriteSheet(face, kMarkers, 255, outDir / "tav_list_icon.png") &&
              WriteSheet(face, kMarkers, 0, outDir / "tav_list_icon_selected.png") &&
              WritePictures(outDir, outDir.parent_path().parent_path().parent_path() / "kpl/textures") &&
              WriteLoginPictures(face, outDir.parent_path());
    for (const Picture& p : kPictures) ok = ok && WritePicture(face, p, outDir);
    return ok ? 0 : 1;
}
