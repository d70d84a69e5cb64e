#pragma once
// The QR decoder of vnQRCode: decodes a square RGBA picture (8 bits a channel, rows
// from the bottom) and gives the code's text, or none when it finds no code. The
// built-in one (ZXing) tries the picture turned and with inverted colours. Decode may
// run on any thread; an error is thrown as an exception.
#include "engine/Color32.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class vnQRCodeDecoder {
public:
    virtual ~vnQRCodeDecoder() = default;
    virtual std::optional<std::string> Decode(const std::vector<engine::Color32>& pixels, int width, int height) = 0;

    // The built-in decoder, with automatic rotation and inverted-image tries on.
    static std::shared_ptr<vnQRCodeDecoder> Create();
};
