#pragma once
// kpl::Video::ImageStream: still JPEG pictures from an IP camera over plain HTTP/1.0, one
// picture per TCP connection: connect, send the GET request, read the answer, queue
// its body, and connect again at once, for as long as it runs. It decodes nothing.
//
// Steps run on the camera layer's loop (CameraStreamCore says how they are kept apart
// from Start, Stop and setting the source, and how failures are retried).
#include "toolkit/video/CameraAnswerParser.h"
#include "toolkit/video/CameraStreamCore.h"
#include "toolkit/video/IImageStream.h"

namespace kpl::Video {

class ImageStream final : public IImageStream, public CameraStreamCore {
public:
    using PtrOnErrorCallback = IImageStream::PtrOnErrorCallback;
    using PtrOnDataCallback = IImageStream::PtrOnDataCallback;

    ImageStream();
    ~ImageStream() override;

    std::string host() const override { return parsed().host; }
    std::uint16_t port() const override { return parsed().port; }
    std::string source() const override { return source_core(); }
    // Parses the URL and builds the request; a malformed URL is reported through the
    // error callback on the calling thread (set the callback first).
    void set_source(const std::string& source) override;
    std::string url() const override { return parsed().path; }
    std::string user() const override { return parsed().user; }
    std::string password() const override { return parsed().password; }
    PtrOnErrorCallback& onErrorCallback() override { return m_onErrorCallback; }
    PtrOnDataCallback& onDataCallback() override { return m_onDataCallback; }
    std::optional<platform::Bytes> DequeueFrame() override { return dequeue(); }
    std::optional<platform::Bytes> PeekFrame() override { return peek(); }
    void DeleteAllFrames() override { delete_all(); }
    std::string Dump() const override { return dump(); }

    // Stops, then begins fetching with the address family.
    void Start(kpl::Ruvo::AddressFamily family = kpl::Ruvo::AddressFamily::InterNetwork);
    // Stops fetching: the queue is emptied and the buffer released; no callback follows.
    void Stop() { stop_core(); }

protected:
    void begin_answer() override;
    void reset_answer() override { m_answer.Reset(); }
    void raise_error(const std::string& info) override;

private:
    void read_next();
    void on_receive_http_response(int n);

    SnapshotAnswerParser m_answer;
    PtrOnErrorCallback m_onErrorCallback;
    PtrOnDataCallback m_onDataCallback;
};

} // namespace kpl::Video
