#include "engine/render/ImageCodec.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <cstring>

namespace engine {

bool ImageCodec::Decode(const std::uint8_t* data, std::size_t size, Image& out, std::string* error) {
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return false;
    };
    if (!data || size == 0) return fail("no picture data");
    if (size > static_cast<std::size_t>(INT_MAX)) return fail("picture data too large");
    const int len = static_cast<int>(size);
    int w = 0, h = 0, comp = 0;
    if (!stbi_info_from_memory(data, len, &w, &h, &comp)) {
        const char* reason = stbi_failure_reason();
        return fail(reason ? reason : "not a PNG or JPEG picture");
    }
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide ||
        static_cast<std::int64_t>(w) * static_cast<std::int64_t>(h) > kMaxPixels)
        return fail("picture dimensions out of range");
    const int want = (comp == 2 || comp == 4) ? 4 : 3;
    int rw = 0, rh = 0, rcomp = 0;
    stbi_uc* pixels = stbi_load_from_memory(data, len, &rw, &rh, &rcomp, want);
    if (!pixels) {
        const char* reason = stbi_failure_reason();
        return fail(reason ? reason : "the picture could not be decoded");
    }
    if (rw != w || rh != h) {
        stbi_image_free(pixels);
        return fail("picture dimensions changed while decoding");
    }
    out.width = w;
    out.height = h;
    out.channels = want;
    const std::size_t bytes =
        static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * static_cast<std::size_t>(want);
    out.pixels.assign(pixels, pixels + bytes);
    stbi_image_free(pixels);
    return true;
}

std::vector<std::uint8_t> ImageCodec::EncodePng(const std::uint8_t* pixels, int width, int height, int channels,
                                                bool bottomUp) {
    std::vector<std::uint8_t> out;
    if (!pixels || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        (channels != 3 && channels != 4))
        return out;
    const std::size_t stride = static_cast<std::size_t>(width) * static_cast<std::size_t>(channels);
    std::vector<std::uint8_t> flipped;
    const std::uint8_t* rows = pixels;
    if (bottomUp) {
        flipped.resize(stride * static_cast<std::size_t>(height));
        for (int y = 0; y < height; ++y)
            std::memcpy(flipped.data() + static_cast<std::size_t>(y) * stride,
                        pixels + static_cast<std::size_t>(height - 1 - y) * stride, stride);
        rows = flipped.data();
    }
    auto sink = [](void* ctx, void* data, int size) {
        auto* v = static_cast<std::vector<std::uint8_t>*>(ctx);
        auto* p = static_cast<std::uint8_t*>(data);
        v->insert(v->end(), p, p + size);
    };
    if (!stbi_write_png_to_func(sink, &out, width, height, channels, rows, static_cast<int>(stride))) out.clear();
    return out;
}

} // namespace engine
