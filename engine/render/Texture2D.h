#pragma once
// A picture in memory with 8 bits per channel (RGBA32 or RGB24), uploaded to the
// GPU by `Apply`. Pixels are stored row after row from the bottom row up:
// index = row x width + column, row 0 at the bottom (texture coordinate v = 0).
//
// process-wide: the cache of loaded pictures (held weakly), because a path gives the same texture again.
#include "engine/Color.h"
#include "engine/Color32.h"
#include "engine/Rect.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class TextureFormat { RGB24 = 3, RGBA32 = 4 };
std::string ToString(TextureFormat format);

class Texture2D final : public Texture {
public:
    static constexpr int kMaxSide = 8192;

    // A texture of width x height, every pixel (0, 0, 0, 0). Sizes outside
    // 0..kMaxSide are clamped into it (and logged).
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipmaps = false);
    static std::shared_ptr<Texture2D> Create(int width, int height, TextureFormat format = TextureFormat::RGBA32,
                                             bool mipmaps = false);
    // The built-in picture at a resource path ("kpl/textures/rgb" finds
    // rgb.png or rgb.jpg). The same texture is returned while it lives and is not
    // destroyed. None, without a log line, when the file is missing; none with a
    // log line when it cannot be decoded. With `error`, every none comes with its
    // reason there (naming the file and the folder looked in) and nothing is logged.
    static std::shared_ptr<Texture2D> Load(const std::string& path, std::string* error = nullptr);
    // A new texture from PNG or JPEG bytes, or none (with the reason in `error`
    // and the log) when they cannot be decoded.
    static std::shared_ptr<Texture2D> Decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

    Kind kind() const override { return Kind::Texture2D; }
    TextureFormat format() const { return m_format; }
    bool mipmaps() const { return m_mipmaps; }

    // Decodes PNG or JPEG bytes into this texture, taking the picture's size and
    // RGB24 or RGBA32 by whether it has alpha, and uploads it. On failure the
    // texture keeps its pixels and false is returned (the reason in `error`).
    bool LoadImage(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    // The same from a picture decoded already (ImageCodec::Decode), so that bytes
    // checked by a decode are not decoded again. False (nothing changed) for a picture
    // that is no decoder's result.
    bool LoadImage(const ImageCodec::Image& image, std::string* error = nullptr);

    // Pixel access; out-of-range coordinates are clamped (a texture of size 0
    // gives clear). RGB24 textures read alpha 1 and ignore written alpha.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& c);
    // The colour at texture coordinate (u, v) (0..1 across and up; outside it the edge
    // pixels continue), blended from the four nearest pixel centres. Clear for a
    // texture of size 0 or a coordinate that is no number.
    Color GetPixelBilinear(float u, float v) const;
    std::vector<Color> GetPixels() const;
    std::vector<Color32> GetPixels32() const;
    // Whole-texture writes; an array of the wrong length is refused (logged,
    // false) and changes nothing.
    bool SetPixels(std::span<const Color> pixels);
    bool SetPixels32(std::span<const Color32> pixels);
    // Writes the block of width x height pixels (row after row, bottom row first) whose
    // lower-left corner is (x, y). A block that does not lie wholly inside the texture, or
    // an array of the wrong length, is refused (logged, false) and changes nothing. When
    // only such blocks were written since the last upload, `Apply` sends just the
    // rectangle around them.
    bool SetPixels32(int x, int y, int width, int height, std::span<const Color32> pixels);
    // Raw bytes (format channels per pixel, bottom row first).
    const std::vector<std::uint8_t>& rawData() const { return m_pixels; }

    // Copies the rectangle `source` (pixels, origin bottom-left) of the active
    // render texture, or of the screen when none is active, into this texture at
    // (destX, destY). The part outside either picture is skipped. Call `Apply` to
    // upload. False when there is no device or nothing to read.
    bool ReadPixels(const Rect& source, int destX, int destY);

    // Uploads the pixels to the GPU (when a device runs; otherwise on first use): all of
    // them, or only the rectangle the block writes since the last upload changed.
    void Apply(bool updateMipmaps = true);
    // Apply for block writes that change only pixels nothing samples yet (a glyph sheet
    // taking new glyphs where it was empty; pixels written again with the values they
    // had count as unchanged): the content revision stays, so what was drawn with the
    // texture is not drawn again for them, while the pixels still go to the GPU before
    // anything samples them. Whatever else was written since the last upload (a whole
    // write), or mipmaps (whose smaller levels blend the new pixels into old ones), make
    // it a plain Apply.
    void ApplyToUnsampledPixels();
    // PNG bytes of the pixels (top row first, as picture files are); empty when
    // the texture is empty or destroyed.
    std::vector<std::uint8_t> EncodeToPNG() const;

    unsigned glTexture() override;

    // Whether every pixel it draws with has alpha 1: an RGB24 texture, or an RGBA32 one
    // whose every alpha byte is 255, as it was uploaded last (or, while an upload is due,
    // as it is now). Worked out once per upload.
    bool opaque() const;

private:
    void onDestroy() override;
    void upload();
    int channels() const { return static_cast<int>(m_format); }

    TextureFormat m_format;
    bool m_mipmaps;
    bool pixelsOpaque() const;

    // Pixels changed otherwise than by a block write: the next upload sends them all.
    void note_whole_write() { m_wholeWritten = true; }

    std::vector<std::uint8_t> m_pixels;
    bool m_dirty = true; // a whole upload is due
    bool m_uploadedOpaque = false;
    bool m_wholeWritten = false;
    // The rectangle block writes changed since the last upload (empty: none), and whether
    // `Apply` asked for it alone to be sent.
    int m_blockX0 = 0, m_blockY0 = 0, m_blockX1 = 0, m_blockY1 = 0;
    bool m_blockDue = false;
};

} // namespace engine
