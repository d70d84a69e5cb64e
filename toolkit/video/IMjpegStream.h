#pragma once
// The camera client of an MJPEG stream (MjpegStream), as its owners see it.
// Pictures are the bytes of one JPEG file each, queued oldest first.
#include "platform/Crypto.h"
#include "platform/Delegate.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace kpl::Video {

class IMjpegStream {
public:
    // (sender, info): a message text; raised on the camera layer's thread, or on the
    // caller's when setting the source or Start raises it.
    using PtrOnErrorCallback = kpl::Delegate<void(IMjpegStream* sender, const std::string& info)>;
    // (sender, data, startIndex, length): the raw bytes as they lie in the receive buffer.
    using PtrOnDataCallback =
        kpl::Delegate<void(IMjpegStream* sender, std::span<const std::uint8_t> data, int startIndex, int length)>;

    virtual ~IMjpegStream() = default;

    virtual std::string host() const = 0;
    virtual std::uint16_t port() const = 0;
    virtual std::string source() const = 0;
    virtual void set_source(const std::string& source) = 0;
    virtual std::string url() const = 0;
    virtual std::string user() const = 0;
    virtual std::string password() const = 0;
    virtual PtrOnErrorCallback& onErrorCallback() = 0;
    virtual PtrOnDataCallback& onDataCallback() = 0;
    virtual std::optional<platform::Bytes> DequeueFrame() = 0;
    virtual std::optional<platform::Bytes> PeekFrame() = 0;
    virtual void DeleteAllFrames() = 0;
    // "[class][host:port][user][path]"; never the password.
    virtual std::string Dump() const = 0;
};

} // namespace kpl::Video
