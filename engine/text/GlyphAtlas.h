#pragma once
// A square 8-bit coverage sheet that glyph bitmaps are packed into (rows of shelves).
// It starts small and doubles up to a limit; glyphs keep their pixel places when it
// grows. When even the largest sheet is full the owner clears it and starts over.
#include <cstdint>
#include <vector>

namespace engine {

class GlyphAtlas {
public:
    struct Slot {
        int x = 0, y = 0, width = 0, height = 0;
    };

    explicit GlyphAtlas(int initialSize = 256, int maxSize = 2048);

    // Finds room for a width x height bitmap (plus one pixel of padding) and copies
    // `pixels` (row pitch `pitch` bytes, top row first) there. False when the sheet is
    // at its largest size and full.
    bool Add(int width, int height, const std::uint8_t* pixels, int pitch, Slot& out);
    // Empties the sheet and shrinks it to the initial size.
    void Clear();

    int size() const { return m_size; }
    int maxSize() const { return m_maxSize; }
    const std::vector<std::uint8_t>& pixels() const { return m_pixels; }
    // Raised by every change of the pixels (new glyph, growth, clear).
    std::uint64_t version() const { return m_version; }
    // The rectangle around every pixel changed since the last call (the whole sheet after
    // a growth or a clear), and none (width 0) from then on until the next change.
    Slot TakeChanged();

private:
    bool place(int w, int h, Slot& out);
    void grow();
    void note_changed(int x, int y, int width, int height);

    struct Shelf {
        int y, height, nextX;
    };
    int m_initialSize;
    int m_maxSize;
    int m_size;
    std::vector<std::uint8_t> m_pixels;
    std::vector<Shelf> m_shelves;
    int m_nextShelfY = 0;
    std::uint64_t m_version = 1;
    Slot m_changed;
};

} // namespace engine
