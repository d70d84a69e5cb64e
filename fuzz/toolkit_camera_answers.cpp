// What a camera sends, fed to the camera clients' answer readers in reads of the sizes
// the input chooses, and the camera URL parser: never a crash, no byte read or written
// outside the receive buffer (a small one, so that "does not fit" is reached), every
// picture a span of the buffer that ends with the JPEG end marker (MJPEG), and every
// request without a line break of its own.
//
// Input: the first byte picks the reader (0 URL, 1 snapshot, 2 MJPEG); then, for the
// readers, blocks of one length byte and up to that many bytes, each one receive.
#include "toolkit/video/CameraAnswerParser.h"
#include "toolkit/video/CameraUrl.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

using kpl::Video::CameraRead;
using kpl::Video::MjpegAnswerParser;
using kpl::Video::SnapshotAnswerParser;

namespace {

constexpr int kCapacity = 4096;

void CheckUrl(std::string_view text) {
    const auto url = kpl::Video::CameraUrl::Parse(text);
    const std::string request = url.Request();
    if (!url.ok()) {
        if (!request.empty()) std::abort();
        return;
    }
    // exactly the request's own line ends
    std::size_t lines = 0;
    for (std::size_t i = 0; i < request.size(); ++i) {
        if (request[i] == '\r' && (i + 1 >= request.size() || request[i + 1] != '\n')) std::abort();
        if (request[i] == '\n') ++lines;
    }
    if (lines != (url.hasCredentials() ? 6u : 5u)) std::abort();
    (void)kpl::Video::CameraUrl::Redacted(text);
    (void)kpl::Video::CameraUrl::WithoutUserInfo(text);
}

template <class Feed>
void Reads(const std::uint8_t* data, std::size_t size, Feed&& feed) {
    std::size_t pos = 0;
    while (pos < size) {
        const std::size_t want = data[pos++];
        const std::size_t n = std::min(want, size - pos);
        feed(data + pos, static_cast<int>(n));
        pos += n;
    }
    feed(nullptr, 0); // the camera closes
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const int mode = data[0] % 3;
    ++data, --size;
    if (mode == 0) {
        CheckUrl(std::string_view(reinterpret_cast<const char*>(data), size));
        return 0;
    }
    std::vector<std::uint8_t> buffer(kCapacity);
    const std::span<std::uint8_t> span(buffer);
    if (mode == 1) {
        SnapshotAnswerParser parser;
        Reads(data, size, [&](const std::uint8_t* bytes, int n) {
            const CameraRead next = parser.next(kCapacity);
            if (next.offset < 0 || next.max <= 0 || next.offset + next.max > kCapacity) std::abort();
            n = std::min(n, next.max);
            if (n > 0) std::memcpy(buffer.data() + next.offset, bytes, static_cast<std::size_t>(n));
            const auto outcome = parser.Received(span, n);
            if (outcome == SnapshotAnswerParser::EOutcome::Picture) {
                if (parser.pictureBegin() < 0 || parser.pictureLength() <= 0 ||
                    parser.pictureBegin() + parser.pictureLength() > kCapacity)
                    std::abort();
            }
            if (outcome != SnapshotAnswerParser::EOutcome::More) parser.Reset();
        });
        return 0;
    }
    MjpegAnswerParser parser;
    auto onPart = [&](std::span<const std::uint8_t> b, int begin, int length) {
        if (b.data() != buffer.data() || begin < 0 || length <= 0 || begin + length > kCapacity) std::abort();
    };
    auto onPicture = [&](std::span<const std::uint8_t> p) {
        if (p.data() < buffer.data() || p.data() + p.size() > buffer.data() + kCapacity || p.size() < 2) std::abort();
        if (p[p.size() - 2] != 0xFF || p[p.size() - 1] != 0xD9) std::abort();
    };
    Reads(data, size, [&](const std::uint8_t* bytes, int n) {
        const CameraRead next = parser.next(kCapacity);
        if (next.offset < 0 || next.max <= 0 || next.offset + next.max > kCapacity) std::abort();
        n = std::min(n, next.max);
        if (n > 0) std::memcpy(buffer.data() + next.offset, bytes, static_cast<std::size_t>(n));
        if (parser.Received(span, n, onPart, onPicture) != MjpegAnswerParser::EOutcome::More) parser.Reset();
    });
    return 0;
}
