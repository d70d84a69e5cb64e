/*
 * Turns two kinds of JSON picture description into PNG bytes. An icon sheet goes straight onto a
 * canvas, cell by cell. A plan is first worked out in per-pixel maps of room, interior and wall
 * kind, and those maps are then painted, with door leaves, stairs and names drawn on top. Both
 * paths read their numbers and colours through the same small helpers, report a failure through an
 * optional error text, and end in the shared PNG encoder. The output bytes are assigned only as
 * the last step, so a failed call leaves the caller's buffer as it was.
 */
#include "tools/make-project/ProjectPictures.h"

#include "tools/glyphs/FontFace.h"
#include "tools/make-project/ProjectBuilder.h"

#include <stb_image_write.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace tav {

namespace {

using Color = RgbaCanvas::Color;

// Gives nothing both for a missing key and for a value that does not fit, so callers cannot tell
// the two apart. With IntOr, a "scale" of 200000 therefore quietly becomes the fallback 1. The
// upper limit of 100000 also keeps later products small: 100000 times a scale of 16 still fits an
// int.
std::optional<int> IntAt(const kpl::JsonObject& o, const char* key) {
    const kpl::JsonValue* v = o.find(key);
    if (!v) return std::nullopt;
    if (auto i = v->asInt()) return *i > 100000 ? std::nullopt : std::optional<int>(static_cast<int>(*i));
    // Fractions are rounded, not cut: 12.6 gives 13. The finite check and the limit come first
    // because lround has no usable result for NaN or huge values.
    if (auto d = v->asDouble(); d && std::isfinite(*d) && std::fabs(*d) < 100000)
        return static_cast<int>(std::lround(*d));
    // A decimal counts only if its whole digit text is an integer. The end check rejects text such
    // as "3.5", where parsing stops at the point.
    if (auto dec = v->asDecimal()) {
        int out = 0;
        const std::string& digits = dec->digits;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
        if (ec == std::errc() && end == digits.data() + digits.size() && std::abs(out) <= 100000) return out;
    }
    return std::nullopt;
}

int IntOr(const kpl::JsonObject& o, const char* key, int fallback) { return IntAt(o, key).value_or(fallback); }

// A missing key is a success that leaves `out` untouched, so callers must put the default colour
// in `out` beforehand. A key that is present but is not a colour string is an error and does not
// fall back to the default.
bool ColorAt(const kpl::JsonObject& o, const char* key, Color& out, std::string* error) {
    const kpl::JsonValue* v = o.find(key);
    if (!v) return true;
    ProjectBuilder::Rgba c;
    const std::string* text = v->asString();
    if (!text || !ProjectBuilder::ParseColor(*text, c)) {
        if (error) *error = std::string("\"") + key + "\" is no colour";
        return false;
    }
    out = {c.r, c.g, c.b, c.a};
    return true;
}

// Always returns false, so a caller can set the reason and leave in one statement. `error` may be
// null.
bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

} // namespace

kpl::Bytes ProjectPictures::EncodePng(const std::uint8_t* pixels, int width, int height, int channels) {
    kpl::Bytes png;
    // This is a global of stb_image_write, so the setting stays in force for other PNG writes in
    // the same process.
    stbi_write_png_compression_level = 9;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            // The captureless lambda can reach the result only through the context pointer, which
            // is `&png` below. Appending keeps the bytes right however many pieces they arrive in.
            auto* out = static_cast<kpl::Bytes*>(context);
            out->insert(out->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
        },
        &png, width, height, channels, pixels, width * channels);
    return png;
}

bool ProjectPictures::DrawIconSheet(const kpl::JsonObject& sheet, const FontFace& iconFont, kpl::Bytes& png,
                                    std::string* error) {
    const int scale = IntOr(sheet, "scale", 1);
    const int width = IntOr(sheet, "width", 0), height = IntOr(sheet, "height", 0), cell = IntOr(sheet, "cell", 0);
    // Checked before the size test, which multiplies by it.
    if (scale < 1 || scale > 16) return Fail(error, "\"scale\" out of range");
    // A cell of at least 1 makes the divisions below valid, and a sheet no smaller than one cell
    // gives at least one column and one row. The limit of 4096 applies to the scaled picture, so a
    // width of 512 allows a scale of up to 8.
    if (cell < 1 || width < cell || height < cell || width * scale > 4096 || height * scale > 4096)
        return Fail(error, "the sheet's size or cell is out of range");
    // Whole cells only: a width of 500 with cells of 128 gives 3 columns, and the last 116 pixels
    // stay background.
    const int columns = width / cell, rows = height / cell;
    const int cellPixels = cell * scale;
    // The default is worked out in unscaled pixels and then scaled like a given size: a cell of
    // 128 at scale 2 gives 85 * 2 = 170.
    const int glyphPixels = IntOr(sheet, "glyphPixels", cell * 2 / 3) * scale;
    Color color{255, 255, 255, 255}, background{0, 0, 0, 0};
    if (!ColorAt(sheet, "color", color, error) || !ColorAt(sheet, "background", background, error)) return false;
    const auto cells = sheet["cells"].asArray();
    if (!cells) return Fail(error, "the sheet has no \"cells\" array");
    if (cells->size() > static_cast<std::size_t>(columns * rows))
        return Fail(error, "the sheet lists more cells than it holds");
    RgbaCanvas canvas(width * scale, height * scale, background);
    for (std::size_t i = 0; i < cells->size(); ++i) {
        const auto entry = (*cells)[i].asObject();
        if (!entry) continue; // null: a clear cell
        const std::string* glyph = (*entry)["glyph"].asString();
        // An entry without a glyph still uses up its place, because positions come from the index
        // and not from the number of glyphs drawn.
        if (!glyph) continue;
        unsigned codePoint = 0;
        // The whole string must be bare hex digits: "f0eb" passes, while "0xf0eb" stops at the x
        // and is refused by the end check.
        const auto [end, ec] = std::from_chars(glyph->data(), glyph->data() + glyph->size(), codePoint, 16);
        if (ec != std::errc() || end != glyph->data() + glyph->size() || codePoint == 0 || codePoint > 0x10FFFF)
            return Fail(error, "cell " + std::to_string(i) + ": \"" + *glyph + "\" is no code point");
        Color own = color;
        if (!ColorAt(*entry, "color", own, error)) return false;
        // With 4 columns of 128 pixels, cell 5 falls in column 1 of row 1, so its corner is at
        // (128, 128).
        const int left = static_cast<int>(i % columns) * cellPixels, top = static_cast<int>(i / columns) * cellPixels;
        if (!canvas.DrawCentred(iconFont, static_cast<char32_t>(codePoint), glyphPixels, left, top, cellPixels, own))
            return Fail(error, "cell " + std::to_string(i) + ": the icon font has no glyph " + *glyph);
    }
    png = EncodePng(canvas.pixels().data(), canvas.width(), canvas.height(), 4);
    return true;
}

namespace {

// The right and bottom edges are exclusive: a room at x 40 with w 300 covers pixels 40 to 339, and
// a neighbour starting at 340 shares none of them.
struct Rect {
    int x0, y0, x1, y1;
    bool Contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

bool RectAt(const kpl::JsonObject& o, Rect& r) {
    const auto x = IntAt(o, "x"), y = IntAt(o, "y"), w = IntAt(o, "w"), h = IntAt(o, "h");
    if (!x || !y || !w || !h || *w <= 0 || *h <= 0) return false;
    r = {*x, *y, *x + *w, *y + *h};
    return true;
}

// The minimum of `in` over a window of 2 * radius + 1 along rows (step 1) or columns
// (step width): one pass of a square erosion.
void MinFilter(const std::vector<std::uint8_t>& in, std::vector<std::uint8_t>& out, int width, int height, int radius,
               bool rowsWise) {
    // `out` is cleared before `in` is read, so the two must be different vectors.
    out.assign(in.size(), 0);
    const int lines = rowsWise ? height : width, length = rowsWise ? width : height;
    for (int line = 0; line < lines; ++line) {
        auto at = [&](int i) -> std::size_t {
            return rowsWise ? static_cast<std::size_t>(line) * width + i : static_cast<std::size_t>(i) * width + line;
        };
        // the distance back to the last zero, so each window is answered at once
        int lastZero = -1000000;
        // The extra last entry lets the backward scan read i + 1 at the end of the line. The
        // sentinels of one million lie far beyond any picture coordinate, so a line without zeros
        // never counts as near one.
        std::vector<int> nextZero(static_cast<std::size_t>(length) + 1, 1000000);
        for (int i = length - 1; i >= 0; --i) nextZero[i] = in[at(i)] == 0 ? i : nextZero[i + 1];
        for (int i = 0; i < length; ++i) {
            if (in[at(i)] == 0) lastZero = i;
            // With radius 12 and a zero at 39, pixels 40 to 51 are cleared and 52 is the first to
            // survive, a band exactly 12 wide. The work per pixel does not grow with the radius.
            const bool zeroNear = i - lastZero <= radius || nextZero[i] - i <= radius;
            // outside the picture counts as outside the building
            const bool edgeNear = i < radius || length - 1 - i < radius;
            out[at(i)] = zeroNear || edgeNear ? 0 : 1;
        }
    }
}

} // namespace

// The order of the stages matters: the outer ring needs the union of all rooms, openings need
// finished walls, and painting needs the openings. Lines, arcs and names come after the pixel
// painting, which would otherwise cover them.
bool ProjectPictures::DrawPlan(const kpl::JsonObject& plan, const FontFace& textFont, kpl::Bytes& png,
                               std::string* error) {
    const int width = IntOr(plan, "width", 0), height = IntOr(plan, "height", 0);
    if (width < 16 || height < 16 || width > 4096 || height > 4096)
        return Fail(error, "the plan's size is out of range");
    Color background{26, 31, 38, 255}, floor{44, 52, 64, 255}, wall{200, 208, 218, 255}, window{127, 182, 224, 255},
        text{169, 184, 201, 255};
    if (!ColorAt(plan, "background", background, error) || !ColorAt(plan, "floor", floor, error) ||
        !ColorAt(plan, "wall", wall, error) || !ColorAt(plan, "window", window, error) ||
        !ColorAt(plan, "text", text, error))
        return false;
    // Thicknesses and text size are pulled into range rather than refused, unlike the picture's
    // size above.
    const int outerWall = std::clamp(IntOr(plan, "outerWall", 12), 1, 64);
    const int innerWall = std::clamp(IntOr(plan, "innerWall", 6), 1, 64);
    const int textSize = std::clamp(IntOr(plan, "textSize", 24), 6, 200);

    struct Room {
        Rect rect;
        Color floor;
        std::string name;
        std::optional<std::pair<int, int>> label;
    };
    std::vector<Room> rooms;
    if (auto list = plan["rooms"].asArray())
        for (const auto& item : *list) {
            const auto o = item.asObject();
            Room room;
            if (!o || !RectAt(*o, room.rect)) return Fail(error, "a room has no x, y, w and h");
            // Starts from the plan's floor colour, since ColorAt leaves it alone when the room
            // names none.
            room.floor = floor;
            if (!ColorAt(*o, "floor", room.floor, error)) return false;
            if (auto name = (*o)["name"].asString()) room.name = *name;
            if (auto label = (*o)["label"].asObject()) {
                const auto lx = IntAt(*label, "x"), ly = IntAt(*label, "y");
                if (!lx || !ly) return Fail(error, "a room's label has no x and y");
                room.label = std::make_pair(*lx, *ly);
            }
            rooms.push_back(std::move(room));
        }
    if (rooms.empty()) return Fail(error, "the plan has no rooms");

    // Each pixel's room (the last room listed that holds it), or -1 outside.
    const std::size_t count = static_cast<std::size_t>(width) * height;
    // Where rooms overlap, the later one overwrites the index and so gives the floor colour.
    // Pixels left at -1 are never painted by the map and keep the background.
    std::vector<int> roomAt(count, -1);
    std::vector<std::uint8_t> inside(count, 0);
    for (std::size_t r = 0; r < rooms.size(); ++r) {
        const Rect& rect = rooms[r].rect;
        for (int y = std::max(rect.y0, 0); y < std::min(rect.y1, height); ++y)
            for (int x = std::max(rect.x0, 0); x < std::min(rect.x1, width); ++x) {
                roomAt[static_cast<std::size_t>(y) * width + x] = static_cast<int>(r);
                inside[static_cast<std::size_t>(y) * width + x] = 1;
            }
    }
    // The outer wall: the building's pixels within outerWall of its outside.
    std::vector<std::uint8_t> eroded, core;
    // The row pass followed by the column pass gives a square window, so corners of the outline
    // get full thickness too. What remains in `core` is the building without its outer wall.
    MinFilter(inside, eroded, width, height, outerWall, true);
    MinFilter(eroded, core, width, height, outerWall, false);
    // Walls: 0 none, 1 wall, 2 window.
    std::vector<std::uint8_t> walls(count, 0);
    for (std::size_t i = 0; i < count; ++i)
        if (inside[i] && !core[i]) walls[i] = 1;
    // Distances are measured from pixel centres: with innerWall 6 and an edge at 340, centres
    // 337.5 to 342.5 lie within 3, so pixels 337 to 342 become wall. Two rooms sharing that edge
    // mark the same band, not a double one.
    const double half = innerWall / 2.0;
    for (const Room& room : rooms) {
        const Rect& r = room.rect;
        const int pad = innerWall;
        for (int y = std::max(r.y0 - pad, 0); y < std::min(r.y1 + pad, height); ++y)
            for (int x = std::max(r.x0 - pad, 0); x < std::min(r.x1 + pad, width); ++x) {
                const double px = x + 0.5, py = y + 0.5;
                // The span reaches half a wall past each end, so the bands of two meeting edges
                // fill their corner.
                const bool alongX = px >= r.x0 - half && px <= r.x1 + half;
                const bool alongY = py >= r.y0 - half && py <= r.y1 + half;
                const bool onEdge = (alongY && (std::fabs(px - r.x0) <= half || std::fabs(px - r.x1) <= half)) ||
                                    (alongX && (std::fabs(py - r.y0) <= half || std::fabs(py - r.y1) <= half));
                const std::size_t i = static_cast<std::size_t>(y) * width + x;
                // On the building's outline the outward half of the band is dropped here, so walls
                // never stick out of the building.
                if (onEdge && inside[i]) walls[i] = 1;
            }
    }

    // Doors and windows open their part of a wall.
    struct Opening {
        int x, y, length;
        bool horizontal;
        std::string opens;
    };
    auto readOpenings = [&](const char* key, std::vector<Opening>& out) {
        // A plan without this list is fine and leaves `out` empty.
        if (auto list = plan[key].asArray())
            for (const auto& item : *list) {
                const auto o = item.asObject();
                const auto x = o ? IntAt(*o, "x") : std::nullopt, y = o ? IntAt(*o, "y") : std::nullopt;
                const auto length = o ? IntAt(*o, "width") : std::nullopt;
                const std::string* along = o ? (*o)["wall"].asString() : nullptr;
                if (!x || !y || !length || *length <= 0 || !along || (*along != "h" && *along != "v"))
                    return Fail(error, std::string("a ") + (key[0] == 'd' ? "door" : "window") +
                                           " needs x, y, width and a wall \"h\" or \"v\"");
                Opening opening{*x, *y, *length, *along == "h", ""};
                if (auto opens = (*o)["opens"].asString()) opening.opens = *opens;
                out.push_back(opening);
            }
        return true;
    };
    std::vector<Opening> doors, windows;
    if (!readOpenings("doors", doors) || !readOpenings("windows", windows)) return false;
    // Far enough to cut the whole wall from its outline: with 12 and 6 it reaches 20 pixels to
    // either side of the given line, past an outer wall 12 deep.
    const int reach = outerWall + innerWall + 2;
    // The halves are split so that odd lengths keep their size: 71 centred at 160 runs from 125 to
    // 196, and 70 from 125 to 195.
    auto openingRect = [&](const Opening& o) {
        return o.horizontal ? Rect{o.x - o.length / 2, o.y - reach, o.x + (o.length + 1) / 2, o.y + reach}
                            : Rect{o.x - reach, o.y - o.length / 2, o.x + reach, o.y + (o.length + 1) / 2};
    };
    for (const Opening& w : windows) {
        const Rect r = openingRect(w);
        for (int y = std::max(r.y0, 0); y < std::min(r.y1, height); ++y)
            for (int x = std::max(r.x0, 0); x < std::min(r.x1, width); ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * width + x;
                // Only wall outside `core` turns into pane, so inner walls that the long reach of
                // the rectangle touches stay walls.
                if (walls[i] && !core[i]) walls[i] = 2;
            }
    }
    // Clears walls and panes alike, so a door overlapping a window wins. The gap then shows the
    // floor of whichever room owns each pixel.
    for (const Opening& d : doors) {
        const Rect r = openingRect(d);
        for (int y = std::max(r.y0, 0); y < std::min(r.y1, height); ++y)
            for (int x = std::max(r.x0, 0); x < std::min(r.x1, width); ++x)
                walls[static_cast<std::size_t>(y) * width + x] = 0;
    }

    RgbaCanvas canvas(width, height, background);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * width + x;
            if (roomAt[i] < 0) continue;
            canvas.Blend(x, y, walls[i] == 1 ? wall : walls[i] == 2 ? window : rooms[roomAt[i]].floor, 1.0);
        }
    // The window panes' frame: a thin line of wall colour along the middle of each pane.
    for (const Opening& w : windows) {
        // The opening's rectangle reaches equally to both sides of the given line, but the pane
        // fills only the wall's depth, so its middle is averaged from the pane pixels. A window at
        // y 40 in a 12-pixel wall fills rows 40 to 51 and gets its line at 46.
        const Rect r = openingRect(w);
        double sum = 0;
        int n = 0;
        for (int y = std::max(r.y0, 0); y < std::min(r.y1, height); ++y)
            for (int x = std::max(r.x0, 0); x < std::min(r.x1, width); ++x)
                if (walls[static_cast<std::size_t>(y) * width + x] == 2) {
                    sum += w.horizontal ? y + 0.5 : x + 0.5;
                    ++n;
                }
        // Happens when the window touches no outer wall or a door cleared all of it; skipping also
        // avoids a division by zero.
        if (n == 0) continue;
        const double middle = sum / n;
        if (w.horizontal)
            canvas.Line(r.x0, middle, r.x1, middle, 1.5, wall);
        else
            canvas.Line(middle, r.y0, middle, r.y1, 1.5, wall);
    }
    // The doors' leaves and the arcs they sweep.
    const double leaf = std::max(2.0, innerWall / 2.5);
    for (const Opening& d : doors) {
        const double pi = std::numbers::pi;
        const double length = d.length;
        if (d.horizontal) {
            const double hingeX = d.x - length / 2.0, hingeY = d.y;
            // y grows downwards, so +1 swings down. Any value other than "up", or none, means
            // down; for vertical walls, any value other than "left" means right.
            const double side = d.opens == "up" ? -1 : 1;
            canvas.Line(hingeX, hingeY, hingeX, hingeY + side * length, leaf, wall);
            if (side > 0)
                canvas.Arc(hingeX, hingeY, length, 0, pi / 2, 1.5, wall);
            else
                canvas.Arc(hingeX, hingeY, length, -pi / 2, 0, 1.5, wall);
        } else {
            // A door at (340, 160) of width 70 that opens left has its hinge at (340, 125) and its
            // leaf ending at (270, 125).
            const double hingeX = d.x, hingeY = d.y - length / 2.0;
            const double side = d.opens == "left" ? -1 : 1;
            canvas.Line(hingeX, hingeY, hingeX + side * length, hingeY, leaf, wall);
            if (side > 0)
                canvas.Arc(hingeX, hingeY, length, 0, pi / 2, 1.5, wall);
            else
                canvas.Arc(hingeX, hingeY, length, pi / 2, pi, 1.5, wall);
        }
    }
    // Stairs: their outline and a tread every step, across the way they run.
    if (auto list = plan["stairs"].asArray())
        for (const auto& item : *list) {
            const auto o = item.asObject();
            Rect r{};
            if (!o || !RectAt(*o, r)) return Fail(error, "a stair has no x, y, w and h");
            const int steps = std::clamp(IntOr(*o, "steps", 10), 1, 100);
            const std::string* along = (*o)["along"].asString();
            // Vertical unless "along" is exactly "h".
            const bool vertical = !along || *along != "h";
            canvas.Line(r.x0, r.y0, r.x1, r.y0, 2, wall);
            canvas.Line(r.x1, r.y0, r.x1, r.y1, 2, wall);
            canvas.Line(r.x1, r.y1, r.x0, r.y1, 2, wall);
            canvas.Line(r.x0, r.y1, r.x0, r.y0, 2, wall);
            // Starts at 1 and stops before `steps` because the outline already draws both ends. A
            // stair from y 420 to 620 with 10 steps gets nine treads, at 440, 460 and so on to
            // 600.
            for (int i = 1; i < steps; ++i) {
                if (vertical) {
                    const double y = r.y0 + (r.y1 - r.y0) * static_cast<double>(i) / steps;
                    canvas.Line(r.x0, y, r.x1, y, 1.5, wall);
                } else {
                    const double x = r.x0 + (r.x1 - r.x0) * static_cast<double>(i) / steps;
                    canvas.Line(x, r.y0, x, r.y1, 1.5, wall);
                }
            }
        }
    // The rooms' names: centred near the top of the room (below its wall), or at the
    // label's place; a name wider than its room is written smaller.
    for (const Room& room : rooms) {
        // A text font that is not open is no error: the plan is drawn without names.
        if (room.name.empty() || !textFont.isOpen()) continue;
        // The space between the walls: a room 300 wide with walls of 12 and 6 leaves 264.
        // Shrinking stops at 8 pixels, so a name in a very narrow room may still be wider than
        // this.
        const int roomWidth = room.rect.x1 - room.rect.x0 - 2 * (outerWall + innerWall);
        int pixels = textSize;
        while (pixels > 8 && textFont.TextWidth(room.name, pixels) > roomWidth) --pixels;
        const int textWidth = textFont.TextWidth(room.name, pixels);
        const int ascender = textFont.Ascender(pixels);
        int x = 0, baseline = 0;
        if (room.label) {
            x = room.label->first - textWidth / 2;
            // Text is placed by its baseline, so it is moved down by about a third of its size to
            // centre it on the label: 24 pixels gives 8.
            baseline = room.label->second + pixels * 7 / 20;
        } else {
            x = (room.rect.x0 + room.rect.x1 - textWidth) / 2;
            baseline = room.rect.y0 + outerWall + innerWall + ascender;
        }
        canvas.DrawText(textFont, room.name, pixels, x, baseline, text);
    }
    // An opaque picture: RGB.
    std::vector<std::uint8_t> rgb;
    // Leaves out every fourth byte, the alpha, so rows are width * 3 bytes, the stride EncodePng
    // works out for 3 channels.
    rgb.reserve(count * 3);
    for (std::size_t i = 0; i < canvas.pixels().size(); i += 4)
        rgb.insert(rgb.end(), {canvas.pixels()[i], canvas.pixels()[i + 1], canvas.pixels()[i + 2]});
    png = EncodePng(rgb.data(), width, height, 3);
    return true;
}

} // namespace tav
