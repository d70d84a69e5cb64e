// Picture bytes from a camera, decoded into a camera stream's texture as the stream does
// it: never a crash; a picture shown is at least 17 pixels on each side and went into the
// same texture; anything else takes the below-17 path (the stream lets go of the
// texture), and a failed decode leaves the texture's old pixels as they were.
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "platform/EngineLog.h"
#include "services/VideoStreaming.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::EngineLog::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The texture of the last picture, with pixels of its own.
    std::shared_ptr<engine::Texture2D> texture = engine::Texture2D::Create(24, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 24; ++x) texture->SetPixel(x, y, engine::Color32(x * 10, y * 12, 128, 255));
    const std::shared_ptr<engine::Texture2D> old = texture;
    const auto oldPixels = old->GetPixels32();

    engine::ImageCodec::Image image;
    const bool decodes = engine::ImageCodec::Decode(data, size, image);
    const bool shown = VideoStreaming::DecodePicture(texture, std::span<const std::uint8_t>(data, size));

    if (shown) {
        if (!decodes || texture != old || texture->width() < VideoStreaming::kMinPictureSide ||
            texture->height() < VideoStreaming::kMinPictureSide)
            std::abort();
    } else {
        if (texture) std::abort(); // the below-17 path: the reference is dropped
        if (!decodes && (old->width() != 24 || old->height() != 20 || old->GetPixels32() != oldPixels)) std::abort();
    }
    return 0;
}
