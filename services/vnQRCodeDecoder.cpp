/*
 * Reads QR codes with ZXing from a brightness copy of the picture, first as it is and then
 * inverted. The hints are set once in the constructor and only read afterwards, so decodes share
 * no changing state.
 */
#include "services/vnQRCodeDecoder.h"

// the decoder gives its texts as UTF-8
#define ZX_USE_UTF8 1
#include <ZXing/DecodeHints.h>
#include <ZXing/ImageView.h>
#include <ZXing/ReadBarcode.h>

#include <stdexcept>

namespace {

class ZXingDecoder final : public vnQRCodeDecoder {
public:
    ZXingDecoder() {
        m_hints.setFormats(ZXing::BarcodeFormat::QRCode);
        m_hints.setTryRotate(true);
        m_hints.setTryHarder(true);
    }

    std::optional<std::string> Decode(const std::vector<engine::Color32>& pixels, int width, int height) override {
        // Keeps the index arithmetic below inside the vector; vnQRCode catches the exception on
        // its worker and logs it.
        if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height)
            throw std::invalid_argument("the picture's size does not match its pixels");
        // Luminance, top row first as the decoder reads pictures.
        std::vector<std::uint8_t> lum(pixels.size());
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Flips the rows: in a picture 3 high, output row 0 comes from input row 2.
                const engine::Color32& c = pixels[static_cast<std::size_t>(height - 1 - y) * width + x];
                // The weights add up to 1000, so the result stays within a byte: white gives 255,
                // pure green 255 * 587 / 1000 = 149.
                lum[static_cast<std::size_t>(y) * width + x] =
                    static_cast<std::uint8_t>((c.r * 299u + c.g * 587u + c.b * 114u) / 1000u);
            }
        if (auto text = read(lum, width, height)) return text;
        // Inverted in place, as the first read no longer needs the buffer.
        for (auto& v : lum) v = static_cast<std::uint8_t>(255 - v);
        return read(lum, width, height);
    }

private:
    std::optional<std::string> read(const std::vector<std::uint8_t>& lum, int width, int height) const {
        const ZXing::ImageView view(lum.data(), width, height, ZXing::ImageFormat::Lum);
        const ZXing::Result result = ZXing::ReadBarcode(view, m_hints);
        if (!result.isValid()) return std::nullopt;
        return result.text();
    }

    ZXing::DecodeHints m_hints;
};

} // namespace

std::shared_ptr<vnQRCodeDecoder> vnQRCodeDecoder::Create() { return std::make_shared<ZXingDecoder>(); }
