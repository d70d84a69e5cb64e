/*
 * Holds a picture's bytes in memory and brings the GL texture up to date with them. Writes change
 * only m_pixels and note what they touched, either the whole picture or a growing rectangle; Apply
 * then turns that note into a due upload, and upload sends it at once or at the next glTexture
 * call when no device is ready. A pixel write therefore needs a later Apply to be sure of reaching
 * the screen. LoadImage and Load end in Apply themselves. After Destroy the size is 0, which the
 * pixel accessors and upload treat as nothing to do.
 */
#include "engine/render/Texture2D.h"

#include "engine/Redraw.h"
#include "engine/Resources.h"
#include "engine/render/Gl.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderTexture.h"
#include "platform/EngineLog.h"
#include "platform/Files.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace engine {
namespace {

// For example, 9000 becomes 8192 and -3 becomes 0, each with a log line.
int clampSide(int v, const char* what) {
    if (v >= 0 && v <= Texture2D::kMaxSide) return v;
    platform::EngineLog::Write(std::string("texture: ") + what + " " + std::to_string(v) + " out of range");
    return std::clamp(v, 0, Texture2D::kMaxSide);
}

} // namespace

std::string ToString(TextureFormat format) {
    switch (format) {
    case TextureFormat::RGB24: return "RGB24";
    case TextureFormat::RGBA32: return "RGBA32";
    }
    return std::to_string(static_cast<int>(format));
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipmaps)
    : m_format(format == TextureFormat::RGB24 ? format : TextureFormat::RGBA32), m_mipmaps(mipmaps) {
    m_width = clampSide(width, "width");
    m_height = clampSide(height, "height");
    m_pixels.assign(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) *
                        static_cast<std::size_t>(channels()),
                    0);
}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, TextureFormat format, bool mipmaps) {
    return std::make_shared<Texture2D>(width, height, format, mipmaps);
}

std::shared_ptr<Texture2D> Texture2D::Decode(std::span<const std::uint8_t> bytes, std::string* error) {
    auto t = std::make_shared<Texture2D>(0, 0, TextureFormat::RGBA32, false);
    if (!t->LoadImage(bytes, error)) return nullptr;
    return t;
}

std::shared_ptr<Texture2D> Texture2D::Load(const std::string& path, std::string* error) {
    // Weak entries let a picture be freed when its last user drops it. An entry that has expired
    // or was destroyed is erased below and the file is read again.
    static std::map<std::string, std::weak_ptr<Texture2D>, std::less<>> cache;
    if (auto it = cache.find(path); it != cache.end()) {
        if (auto t = it->second.lock(); t && !t->isDestroyed()) return t;
        cache.erase(it);
    }
    static const std::vector<std::string> kExtensions{"png", "jpg", "jpeg"};
    const auto file = Resources::Resolve(path, kExtensions);
    if (!file) {
        if (error) *error = "texture " + path + ": " + Resources::NotFoundText(path, kExtensions);
        return nullptr;
    }
    auto fail = [&](const std::string& why) -> std::shared_ptr<Texture2D> {
        const std::string line = "texture " + path + " (" + file->string() + "): " + why;
        if (error)
            *error = line;
        else
            platform::EngineLog::Write(line);
        return nullptr;
    };
    auto bytes = platform::ReadAllBytes(*file, nullptr, 64u << 20);
    if (!bytes) return fail("the file could not be read");
    std::string why;
    auto t = Decode(*bytes, &why);
    if (!t) return fail(why);
    t->set_name(path);
    // Only a decoded picture is cached, so a path that failed is tried afresh on the next call.
    cache[path] = t;
    return t;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes, std::string* error) {
    if (m_destroyed) {
        if (error) *error = "the texture was destroyed";
        return false;
    }
    ImageCodec::Image img;
    std::string why;
    if (!ImageCodec::Decode(bytes.data(), bytes.size(), img, &why)) {
        platform::EngineLog::Write("texture: picture not decoded: " + why);
        if (error) *error = why;
        return false;
    }
    return LoadImage(img, error);
}

bool Texture2D::LoadImage(const ImageCodec::Image& img, std::string* error) {
    if (m_destroyed) {
        if (error) *error = "the texture was destroyed";
        return false;
    }
    const std::size_t stride = static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.channels);
    // These checks come before any member is changed, so a refused picture leaves the texture as
    // it was. The exact size match is what keeps the row copies below inside img.pixels.
    if ((img.channels != 3 && img.channels != 4) || img.width <= 0 || img.height <= 0 || img.width > kMaxSide ||
        img.height > kMaxSide || img.pixels.size() != stride * static_cast<std::size_t>(img.height)) {
        if (error) *error = "not a decoded picture";
        return false;
    }
    m_format = img.channels == 3 ? TextureFormat::RGB24 : TextureFormat::RGBA32;
    m_width = img.width;
    m_height = img.height;
    m_pixels.resize(img.pixels.size());
    // Decoded pictures have their top row first while m_pixels starts at the bottom, so rows are
    // copied in reverse: with height 3, row 0 comes from row 2.
    for (int y = 0; y < img.height; ++y)
        std::memcpy(m_pixels.data() + static_cast<std::size_t>(y) * stride,
                    img.pixels.data() + static_cast<std::size_t>(img.height - 1 - y) * stride, stride);
    // The size or format may differ from what GL holds, so a rectangle update would not do; a
    // whole upload is forced even if block writes were pending.
    m_dirty = true;
    note_whole_write();
    Apply();
    return true;
}

Color Texture2D::GetPixel(int x, int y) const {
    if (m_width <= 0 || m_height <= 0) return Color::clear();
    x = std::clamp(x, 0, m_width - 1);
    y = std::clamp(y, 0, m_height - 1);
    const std::uint8_t* p = m_pixels.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
                                               static_cast<std::size_t>(x)) *
                                                  static_cast<std::size_t>(channels());
    // An RGB24 pixel has no fourth byte: p[3] would be the next pixel's red, or past the end of
    // the buffer for the last pixel.
    return Color32(p[0], p[1], p[2], m_format == TextureFormat::RGBA32 ? p[3] : 255);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (m_width <= 0 || m_height <= 0 || !std::isfinite(u) || !std::isfinite(v)) return Color::clear();
    // pixel centres sit at (i + 0.5) / size
    const float x = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(m_width) - 0.5f;
    const float y = std::clamp(v, 0.0f, 1.0f) * static_cast<float>(m_height) - 0.5f;
    // With width 4, u = 0.5 gives x = 1.5, so columns 1 and 2 are mixed half and half. With u = 0,
    // x is -0.5 and x0 is -1; GetPixel clamps that to column 0, so both neighbours are the edge
    // pixel.
    const float fx = std::floor(x), fy = std::floor(y);
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    const float tx = x - fx, ty = y - fy;
    const Color bottom = Color::LerpUnclamped(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    const Color top = Color::LerpUnclamped(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::LerpUnclamped(bottom, top, ty);
}

void Texture2D::SetPixel(int x, int y, const Color& c) {
    if (m_width <= 0 || m_height <= 0) return;
    x = std::clamp(x, 0, m_width - 1);
    y = std::clamp(y, 0, m_height - 1);
    std::uint8_t* p = m_pixels.data() +
                      (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)) *
                          static_cast<std::size_t>(channels());
    const Color32 b(c);
    // Single pixels are not tracked by rectangle, so one SetPixel makes the next upload send the
    // whole picture.
    note_whole_write();
    p[0] = b.r;
    p[1] = b.g;
    p[2] = b.b;
    if (m_format == TextureFormat::RGBA32) p[3] = b.a;
}

std::vector<Color32> Texture2D::GetPixels32() const {
    // After Destroy both sides are 0, so the result is empty and the freed pixels are not read.
    const std::size_t n = static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height);
    std::vector<Color32> out(n);
    const int ch = channels();
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t* p = m_pixels.data() + i * static_cast<std::size_t>(ch);
        out[i] = Color32(p[0], p[1], p[2], ch == 4 ? p[3] : 255);
    }
    return out;
}

std::vector<Color> Texture2D::GetPixels() const {
    const auto bytes = GetPixels32();
    std::vector<Color> out;
    out.reserve(bytes.size());
    for (const Color32& c : bytes) out.push_back(c);
    return out;
}

bool Texture2D::SetPixels32(std::span<const Color32> pixels) {
    const std::size_t n = static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height);
    // The count must match exactly, in both directions. A texture of size 0 accepts an empty span.
    if (pixels.size() != n) {
        platform::EngineLog::Write("texture: SetPixels with " + std::to_string(pixels.size()) + " pixels for a " +
                                   std::to_string(m_width) + " x " + std::to_string(m_height) + " texture refused");
        return false;
    }
    note_whole_write();
    const int ch = channels();
    for (std::size_t i = 0; i < n; ++i) {
        std::uint8_t* p = m_pixels.data() + i * static_cast<std::size_t>(ch);
        p[0] = pixels[i].r;
        p[1] = pixels[i].g;
        p[2] = pixels[i].b;
        if (ch == 4) p[3] = pixels[i].a;
    }
    return true;
}

bool Texture2D::SetPixels32(int x, int y, int width, int height, std::span<const Color32> pixels) {
    // Comparing with m_width - x instead of adding x + width avoids integer overflow for huge
    // values. With m_width 256, x 250 and width 10, the test is 10 <= 6 and the block is refused.
    const bool inside = x >= 0 && y >= 0 && width >= 0 && height >= 0 && width <= m_width - x && height <= m_height - y;
    if (!inside || pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        platform::EngineLog::Write("texture: SetPixels of a " + std::to_string(width) + " x " + std::to_string(height) +
                                   " block at (" + std::to_string(x) + ", " + std::to_string(y) + ") with " +
                                   std::to_string(pixels.size()) + " pixels for a " + std::to_string(m_width) + " x " +
                                   std::to_string(m_height) + " texture refused");
        return false;
    }
    // An empty block is valid but must not reach the rectangle below, which it could stretch to a
    // place where nothing was written.
    if (width == 0 || height == 0) return true;
    const auto ch = static_cast<std::size_t>(channels());
    for (int row = 0; row < height; ++row) {
        std::uint8_t* p =
            m_pixels.data() +
            (static_cast<std::size_t>(y + row) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)) * ch;
        const Color32* from = pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width);
        for (int col = 0; col < width; ++col, p += ch) {
            p[0] = from[col].r;
            p[1] = from[col].g;
            p[2] = from[col].b;
            if (ch == 4) p[3] = from[col].a;
        }
    }
    // The far edges are exclusive, so X1 <= X0 means no block yet. Otherwise the rectangle grows
    // to enclose both: blocks (0, 0)-(8, 8) and (16, 0)-(24, 8) give (0, 0)-(24, 8). The gap
    // between them is sent too, with the bytes m_pixels holds there.
    if (m_blockX1 <= m_blockX0 || m_blockY1 <= m_blockY0) {
        m_blockX0 = x;
        m_blockY0 = y;
        m_blockX1 = x + width;
        m_blockY1 = y + height;
    } else {
        m_blockX0 = std::min(m_blockX0, x);
        m_blockY0 = std::min(m_blockY0, y);
        m_blockX1 = std::max(m_blockX1, x + width);
        m_blockY1 = std::max(m_blockY1, y + height);
    }
    return true;
}

bool Texture2D::SetPixels(std::span<const Color> pixels) {
    std::vector<Color32> bytes;
    bytes.reserve(pixels.size());
    for (const Color& c : pixels) bytes.emplace_back(c);
    // The length is checked there, after the conversion, so a wrong count is still refused before
    // any pixel is written.
    return SetPixels32(bytes);
}

bool Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    IGraphicsBackend* b = GraphicsDevice::backend();
    if (!b || m_destroyed) return false;
    RenderTexture* active = RenderTexture::active().get();
    int srcW = b->width(), srcH = b->height();
    unsigned fbo = b->screenFramebuffer();
    if (active) {
        // The render texture needs its GL objects before its framebuffer can be read.
        if (!active->Create()) return false;
        srcW = active->width();
        srcH = active->height();
        fbo = active->framebuffer();
    }
    // Intersect the source rectangle with the picture and the destination.
    int sx = static_cast<int>(std::floor(source.x)), sy = static_cast<int>(std::floor(source.y));
    // The corner is rounded down and the size is cut to whole pixels: x 2.7 with width 10.9 reads
    // 10 columns from column 2.
    int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
    // Cutting off columns left of the source shifts the destination by as many: sx -3, w 10 and
    // destX 0 become sx 0, w 7 and destX 3.
    if (sx < 0) {
        w += sx;
        destX -= sx;
        sx = 0;
    }
    if (sy < 0) {
        h += sy;
        destY -= sy;
        sy = 0;
    }
    // The same from the other side: destX -2 drops two columns and starts reading two further
    // right. This comes after the source cut, which may already have raised destX, and it only
    // increases sx, so sx stays at 0 or above.
    if (destX < 0) {
        w += destX;
        sx -= destX;
        destX = 0;
    }
    if (destY < 0) {
        h += destY;
        sy -= destY;
        destY = 0;
    }
    // Now that both starts are at least 0, only the far edges remain. A start beyond either
    // picture makes w or h zero or negative, which the next check catches.
    w = std::min({w, srcW - sx, m_width - destX});
    h = std::min({h, srcH - sy, m_height - destY});
    if (w <= 0 || h <= 0) return false;
    note_whole_write();
    // The read always asks for four channels, whatever the texture's format; the copy below takes
    // the first three for RGB24.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(sx, sy, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // The pixels went to a separate buffer, so a failed read leaves m_pixels unchanged.
    if (gl::TakeError() != GL_NO_ERROR) return false;
    const int ch = channels();
    // GL also counts rows from the bottom, so no flip is needed here.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* s = rgba.data() + (static_cast<std::size_t>(y) * w + x) * 4;
            std::uint8_t* d =
                m_pixels.data() +
                ((static_cast<std::size_t>(destY + y)) * m_width + static_cast<std::size_t>(destX + x)) * ch;
            std::memcpy(d, s, static_cast<std::size_t>(ch));
        }
    return true;
}

void Texture2D::Apply(bool updateMipmaps) {
    if (m_destroyed) return;
    // block writes alone, onto pixels the device holds otherwise: their rectangle suffices
    const bool blocksOnly = !m_wholeWritten && m_blockX1 > m_blockX0 && m_blockY1 > m_blockY0;
    // If m_dirty is already set, a whole upload is due and will carry the blocks as well. An Apply
    // with nothing written also ends in the else branch and sends everything.
    if (blocksOnly && !m_dirty)
        m_blockDue = true;
    else
        m_dirty = true;
    MarkChanged();
    // Without a ready device the flags stay set and glTexture does the upload later.
    if (GraphicsDevice::isReady()) upload();
}

void Texture2D::ApplyToUnsampledPixels() {
    if (m_destroyed) return;
    const bool blocksOnly = !m_wholeWritten && m_blockX1 > m_blockX0 && m_blockY1 > m_blockY0;
    // Apply raises the revision; the path below it leaves the revision alone, so it is open only
    // to block writes on a texture without mipmaps.
    if (!blocksOnly || m_mipmaps) {
        Apply();
        return;
    }
    // With m_dirty set, the whole upload already due includes these blocks.
    if (!m_dirty) m_blockDue = true;
    if (GraphicsDevice::isReady()) upload();
}

void Texture2D::upload() {
    if (m_width <= 0 || m_height <= 0) return;
    // Reached on first use and after a device change. The new GL texture has neither storage nor
    // modes, so both flags are set; a rectangle update needs storage that exists.
    if (!glCurrent()) {
        m_glName = 0;
        glGenTextures(1, &m_glName);
        m_glGeneration = GraphicsDevice::generation();
        m_dirty = true;
        m_samplerDirty = true;
    }
    glBindTexture(GL_TEXTURE_2D, m_glName);
    const GLenum fmt = m_format == TextureFormat::RGB24 ? GL_RGB : GL_RGBA;
    const bool sent = m_dirty || m_blockDue;
    // A whole write made after a rectangle was due may lie outside that rectangle, so then
    // everything is sent.
    if (m_dirty || (m_blockDue && m_wholeWritten)) {
        // GL's default expects rows padded to 4 bytes, but m_pixels has no padding: an RGB24 row
        // of width 3 is 9 bytes, and GL would step 12.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, m_format == TextureFormat::RGB24 ? GL_RGB8 : GL_RGBA8, m_width, m_height, 0, fmt,
                     GL_UNSIGNED_BYTE, m_pixels.data());
        m_uploadedOpaque = pixelsOpaque();
        if (m_mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
        m_samplerDirty = true;
    } else if (m_blockDue) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // The block's rows lie a full picture width apart in m_pixels, so GL must step by m_width
        // rather than by the block's width. It is set back to 0 below because the setting is
        // global and would skew later uploads.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, m_width);
        // For an RGBA32 texture of width 8 and a block starting at (2, 1), this is (1 * 8 + 2) * 4
        // = byte 40.
        const std::size_t first = (static_cast<std::size_t>(m_blockY0) * static_cast<std::size_t>(m_width) +
                                   static_cast<std::size_t>(m_blockX0)) *
                                  static_cast<std::size_t>(channels());
        glTexSubImage2D(GL_TEXTURE_2D, 0, m_blockX0, m_blockY0, m_blockX1 - m_blockX0, m_blockY1 - m_blockY0, fmt,
                        GL_UNSIGNED_BYTE, m_pixels.data() + first);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        m_uploadedOpaque = pixelsOpaque();
        if (m_mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    }
    // The write notes are cleared only when pixels were really sent. An upload for a mode change
    // alone must keep them, or writes still waiting for Apply would be forgotten.
    if (sent) {
        m_dirty = false;
        m_blockDue = false;
        m_wholeWritten = false;
        m_blockX0 = m_blockY0 = m_blockX1 = m_blockY1 = 0;
    }
    if (m_samplerDirty) {
        applySampler(m_mipmaps);
        m_samplerDirty = false;
    }
}

unsigned Texture2D::glTexture() {
    if (m_destroyed || m_width <= 0 || m_height <= 0 || !GraphicsDevice::isReady()) return 0;
    // Writes without an Apply set none of these flags, so they do not trigger an upload here.
    if (!glCurrent() || m_dirty || m_blockDue || m_samplerDirty) upload();
    return m_glName;
}

bool Texture2D::pixelsOpaque() const {
    if (m_format == TextureFormat::RGB24) return true;
    // Alpha is the last of each pixel's four bytes. The scan stops at the first one below 255, so
    // only a fully opaque picture is read to its end.
    const std::size_t count = m_pixels.size() / 4;
    for (std::size_t i = 0; i < count; ++i)
        if (m_pixels[4 * i + 3] != 255) return false;
    return true;
}

bool Texture2D::opaque() const {
    if (m_destroyed || m_width <= 0 || m_height <= 0) return false;
    // what the next use uploads, else what was uploaded
    if (m_dirty || m_blockDue || !glCurrent()) return pixelsOpaque();
    // Pixels written but not yet applied do not count here, because GL still draws with the
    // earlier ones.
    return m_uploadedOpaque;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    if (m_destroyed || m_width <= 0 || m_height <= 0) return {};
    return ImageCodec::EncodePng(m_pixels.data(), m_width, m_height, channels(), true);
}

void Texture2D::onDestroy() {
    m_pixels.clear();
    // clear() alone keeps the capacity; this asks for the memory itself to be given back while the
    // object lives on.
    m_pixels.shrink_to_fit();
}

} // namespace engine
