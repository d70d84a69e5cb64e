#pragma once
// kpl::Video::MjpegStream: a live MJPEG stream from an IP camera: one HTTP/1.0 GET, answered
// by a multipart body whose parts are JPEG pictures, cut into pictures and queued over
// the same connection for as long as the camera keeps it open. When the camera closes
// it, the client starts again by itself (after a delay when the connection brought no
// picture). It decodes nothing.
//
// Messages of the error callback besides the connection failures: "Invalid content Type"
// (the answer is no MJPEG stream; the client stays stopped) and "Can not get jpeg size
// restart stream" (a part header without a length; the client restarts).
#include "toolkit/video/CameraAnswerParser.h"
#include "toolkit/video/CameraStreamCore.h"
#include "toolkit/video/IMjpegStream.h"

namespace kpl::Video {

class MjpegStream final : public IMjpegStream, public CameraStreamCore {
public:
    using PtrOnErrorCallback = IMjpegStream::PtrOnErrorCallback;
    using PtrOnDataCallback = IMjpegStream::PtrOnDataCallback;

    MjpegStream();
    ~MjpegStream() override;

    std::string host() const override { return parsed().host; }
    std::uint16_t port() const override { return parsed().port; }
    std::string source() const override { return source_core(); }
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

    void Start(kpl::Ruvo::AddressFamily family = kpl::Ruvo::AddressFamily::InterNetwork);
    void Stop() { stop_core(); }

protected:
    void begin_answer() override;
    void reset_answer() override { m_answer.Reset(); }
    void raise_error(const std::string& info) override;

private:
    void read_next();
    void on_receive(int n);

    MjpegAnswerParser m_answer;
    PtrOnErrorCallback m_onErrorCallback;
    PtrOnDataCallback m_onDataCallback;
};

} // namespace kpl::Video
