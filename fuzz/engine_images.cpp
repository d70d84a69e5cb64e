// Picture bytes from outside (server pictures, files): decoding never crashes,
// never allocates beyond the size limits, and a decoded picture encodes again.
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "platform/EngineLog.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        platform::EngineLog::SetQuiet(true);
        return true;
    }();
    (void)quiet;
    engine::ImageCodec::Image img;
    if (engine::ImageCodec::Decode(data, size, img)) {
        if (img.width <= 0 || img.height <= 0 || img.width > engine::ImageCodec::kMaxSide ||
            img.height > engine::ImageCodec::kMaxSide ||
            img.pixels.size() != static_cast<std::size_t>(img.width) * img.height * img.channels)
            std::abort();
    }
    auto texture = engine::Texture2D::Decode(std::span<const std::uint8_t>(data, size));
    if (texture && texture->width() * texture->height() <= 4096 && texture->EncodeToPNG().empty()) std::abort();
    return 0;
}
