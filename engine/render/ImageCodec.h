#pragma once
// Decoding of PNG and JPEG bytes and PNG encoding (8 bits per channel).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class ImageCodec {
public:
    // Largest width or height a picture may have, and the most pixels in all.
    static constexpr int kMaxSide = 8192;
    static constexpr std::int64_t kMaxPixels = 8192LL * 4096LL;

    struct Image {
        int width = 0;
        int height = 0;
        int channels = 0;                 // 3 (RGB) or 4 (RGBA)
        std::vector<std::uint8_t> pixels; // rows from the top down
    };

    // Decodes PNG or JPEG bytes. Pictures without alpha come back with 3
    // channels, all others with 4. False with the reason in `error` when the
    // bytes are no picture, are damaged, or the picture is larger than allowed.
    static bool Decode(const std::uint8_t* data, std::size_t size, Image& out, std::string* error = nullptr);

    // Encodes 3- or 4-channel pixels as PNG; rows are read from the top down,
    // or from the bottom up with `bottomUp`. Empty on failure.
    static std::vector<std::uint8_t> EncodePng(const std::uint8_t* pixels, int width, int height, int channels,
                                               bool bottomUp = false);
};

} // namespace engine
