/*
 * Packs glyph bitmaps into one square sheet. Add asks place for a spot and calls grow until one is
 * found or the size limit is reached, then copies the rows in. Each change of the pixels raises
 * the version and widens one pending rectangle, which TakeChanged hands out and resets. Slots are
 * in sheet pixels and hold until Clear.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace engine {

namespace {
constexpr int kPad = 1;
}

GlyphAtlas::GlyphAtlas(int initialSize, int maxSize)
    : m_initialSize(std::max(16, initialSize)), m_maxSize(std::max(m_initialSize, maxSize)), m_size(m_initialSize),
      m_pixels(static_cast<std::size_t>(m_size) * m_size, 0) {
    // a blank pixel at (0,0) keeps quads without a bitmap transparent
    m_nextShelfY = 0;
}

void GlyphAtlas::Clear() {
    m_size = m_initialSize;
    m_pixels.assign(static_cast<std::size_t>(m_size) * m_size, 0);
    m_shelves.clear();
    m_nextShelfY = 0;
    ++m_version;
    note_changed(0, 0, m_size, m_size);
}

GlyphAtlas::Slot GlyphAtlas::TakeChanged() { return std::exchange(m_changed, Slot{}); }

// Keeps one box around all pending changes: {10,10,5,5} joined with {20,12,4,4} becomes
// {10,10,14,6}. The far edges are worked out before x and y are overwritten.
void GlyphAtlas::note_changed(int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) return;
    if (m_changed.width <= 0 || m_changed.height <= 0) {
        m_changed = {x, y, width, height};
        return;
    }
    const int x1 = std::max(m_changed.x + m_changed.width, x + width);
    const int y1 = std::max(m_changed.y + m_changed.height, y + height);
    m_changed.x = std::min(m_changed.x, x);
    m_changed.y = std::min(m_changed.y, y);
    m_changed.width = x1 - m_changed.x;
    m_changed.height = y1 - m_changed.y;
}

bool GlyphAtlas::place(int w, int h, Slot& out) {
    int pw = w + kPad, ph = h + kPad;
    // best shelf: the lowest one that is tall enough and not much taller
    Shelf* best = nullptr;
    for (auto& s : m_shelves) {
        // The height limit stops small glyphs from wasting tall shelves: a glyph 10 high needs 11
        // with padding and accepts shelves from 11 to 18.
        if (s.height >= ph && s.height <= ph + ph / 2 + 2 && s.nextX + pw <= m_size) {
            if (!best || s.height < best->height) best = &s;
        }
    }
    if (!best) {
        if (m_nextShelfY + ph > m_size || pw > m_size) return false;
        m_shelves.push_back({m_nextShelfY, ph, 0});
        m_nextShelfY += ph;
        best = &m_shelves.back();
    }
    out = {best->nextX + kPad, best->y + kPad, w, h};
    best->nextX += pw;
    return true;
}

void GlyphAtlas::grow() {
    int newSize = m_size * 2;
    std::vector<std::uint8_t> np(static_cast<std::size_t>(newSize) * newSize, 0);
    // Copied row by row because the row length doubles; x and y of each glyph stay the same.
    for (int y = 0; y < m_size; ++y)
        std::memcpy(&np[static_cast<std::size_t>(y) * newSize], &m_pixels[static_cast<std::size_t>(y) * m_size],
                    static_cast<std::size_t>(m_size));
    m_pixels.swap(np);
    m_size = newSize;
    ++m_version;
    note_changed(0, 0, m_size, m_size);
}

bool GlyphAtlas::Add(int width, int height, const std::uint8_t* pixels, int pitch, Slot& out) {
    if (width < 0 || height < 0) return false;
    if (width + kPad >= m_maxSize || height + kPad >= m_maxSize) return false;
    // A failed place changes nothing, so it can be repeated after grow, when old shelves have room
    // on their right too.
    while (!place(width, height, out)) {
        if (m_size >= m_maxSize) return false;
        grow();
    }
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* src = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
        std::memcpy(&m_pixels[static_cast<std::size_t>(out.y + y) * m_size + out.x], src,
                    static_cast<std::size_t>(width));
    }
    ++m_version;
    note_changed(out.x, out.y, width, height);
    return true;
}

} // namespace engine
