// Picture bytes from outside (server pictures, project rows, files) through the codec's
// wrappers into libpng and libjpeg: decoding never crashes, never allocates beyond the
// size limits, and a decoded picture encodes again and decodes to the same pixels.
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "platform/EngineLog.h"

#include <cstdint>
#include <cstdlib>
#include <span>

namespace {
// Small limits keep each input quick; the limit check itself is part of what runs.
constexpr int kSide = 1024;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        platform::EngineLog::SetQuiet(true);
        engine::ImageCodec::set_limits({kSide, kSide});
        return true;
    }();
    (void)ready;
    engine::ImageCodec::Image img;
    if (engine::ImageCodec::Decode(data, size, img)) {
        if (img.width <= 0 || img.height <= 0 || img.width > kSide || img.height > kSide ||
            (img.channels != 3 && img.channels != 4) ||
            img.pixels.size() != static_cast<std::size_t>(img.width) * img.height * img.channels)
            std::abort();
        if (img.width * img.height <= 4096) {
            auto png = engine::ImageCodec::EncodePng(img.pixels.data(), img.width, img.height, img.channels);
            engine::ImageCodec::Image again;
            if (!engine::ImageCodec::Decode(png.data(), png.size(), again) || again.pixels != img.pixels) std::abort();
        }
    }
    auto texture = engine::Texture2D::Decode(std::span<const std::uint8_t>(data, size));
    if (texture && texture->width() * texture->height() <= 4096 && texture->EncodeToPNG().empty()) std::abort();
    return 0;
}
