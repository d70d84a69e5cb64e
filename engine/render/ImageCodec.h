#pragma once
// Decoding of PNG (libpng) and JPEG (libjpeg) bytes and PNG encoding (8 bits per channel).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class ImageCodec {
public:
    // Largest width and height a picture may have unless set otherwise.
    static constexpr int kMaxSide = 8192;

    struct Limits {
        int maxWidth = kMaxSide;
        int maxHeight = kMaxSide;
    };

    struct Image {
        int width = 0;
        int height = 0;
        int channels = 0;                 // 3 (RGB) or 4 (RGBA)
        std::vector<std::uint8_t> pixels; // rows from the top down
    };

    // The largest picture Decode accepts (process-wide, read by every decode; values
    // below 1 count as 1). A picture's size is checked from its header, before any of
    // its pixels are allocated.
    static Limits limits();
    static void set_limits(Limits limits);

    // Decodes PNG or JPEG bytes. Pictures without alpha come back with 3 channels, all
    // others with 4. False with the reason in `error` when the bytes are no picture, are
    // damaged, or the picture is larger than the limits. Logs nothing: the caller does.
    static bool Decode(const std::uint8_t* data, std::size_t size, Image& out, std::string* error = nullptr);
    // The same within `bound` as well as within the process-wide limits (whichever is
    // smaller on each side), for callers that take pictures from outside input.
    static bool Decode(const std::uint8_t* data, std::size_t size, const Limits& bound, Image& out,
                       std::string* error = nullptr);

    // Encodes 3- or 4-channel pixels as PNG; rows are read from the top down,
    // or from the bottom up with `bottomUp`. Empty on failure.
    static std::vector<std::uint8_t> EncodePng(const std::uint8_t* pixels, int width, int height, int channels,
                                               bool bottomUp = false);
};

} // namespace engine
