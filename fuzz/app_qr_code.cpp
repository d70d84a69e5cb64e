// Camera pixels handed to the QR reader's decoder: the bytes are the grey values of a
// square picture (as many whole rows as they fill, at most 96 x 96). Never a crash;
// a picture with no code gives none, and a wrong size is refused with an exception.
#include "platform/EngineLog.h"
#include "services/vnQRCodeDecoder.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::EngineLog::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto decoder = vnQRCodeDecoder::Create();
    int side = static_cast<int>(std::sqrt(static_cast<double>(size)));
    if (side > 96) side = 96;
    std::vector<engine::Color32> pixels;
    pixels.reserve(static_cast<std::size_t>(side) * side);
    for (int i = 0; i < side * side; ++i) pixels.emplace_back(data[i], data[i], data[i], 255);
    if (side == 0) {
        try {
            (void)decoder->Decode(pixels, 0, 0);
            std::abort(); // an empty picture is refused
        } catch (const std::exception&) {}
        return 0;
    }
    (void)decoder->Decode(pixels, side, side);
    return 0;
}
