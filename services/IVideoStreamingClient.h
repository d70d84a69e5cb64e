#pragma once
// A camera picture client as a camera stream drives it: the MJPEG stream client and the
// JPEG snapshot client both receive on sockets of their own and queue complete JPEG
// pictures for the main thread, which takes them one at a time.
//
// The stream sets the error callback and the source before Start and leaves them alone
// while the client runs; the client may raise the callback on its own thread, with the
// error's text (which the stream logs without user information).
#include "core/AddressFamily.h"
#include "platform/Crypto.h"
#include "platform/Delegate.h"

#include <optional>
#include <string>

class IVideoStreamingClient {
public:
    using PtrOnErrorCallback = kpl::Delegate<void(IVideoStreamingClient* sender, const std::string& info)>;

    virtual ~IVideoStreamingClient() = default;

    virtual PtrOnErrorCallback& onErrorCallback() = 0;
    // The camera URL, user information included.
    virtual std::string source() const = 0;
    virtual void set_source(const std::string& url) = 0;
    // Stops, then connects with the address family and receives.
    virtual void Start(kpl::Ruvo::AddressFamily family) = 0;
    // The oldest complete picture, or none.
    virtual std::optional<platform::Bytes> DequeueFrame() = 0;
    virtual void DeleteAllFrames() = 0;
    virtual void Stop() = 0;
};
