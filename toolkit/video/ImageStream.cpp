#include "toolkit/video/ImageStream.h"

namespace kpl::Video {

ImageStream::ImageStream() : CameraStreamCore("kpl.Video.ImageStream") {}

ImageStream::~ImageStream() { shutdown(); }

void ImageStream::set_source(const std::string& source) {
    const std::string error = set_source_core(source);
    if (!error.empty()) m_onErrorCallback(this, error);
}

void ImageStream::Start(kpl::Ruvo::AddressFamily family) {
    const std::string error = start_core(family);
    if (!error.empty()) m_onErrorCallback(this, error);
}

void ImageStream::raise_error(const std::string& info) { m_onErrorCallback(this, info); }

void ImageStream::begin_answer() { read_next(); }

void ImageStream::read_next() {
    const CameraRead next = m_answer.next(kBufferSize);
    receive(next.offset, next.max, [this](int n) { on_receive_http_response(n); });
}

void ImageStream::on_receive_http_response(int n) {
    switch (m_answer.Received(buffer(), n)) {
    case SnapshotAnswerParser::EOutcome::More: read_next(); return;
    case SnapshotAnswerParser::EOutcome::Failed: fail(className() + ": " + where() + ": " + m_answer.error()); return;
    case SnapshotAnswerParser::EOutcome::TooLarge:
        stop_with(className() + ": " + where() + ": " + m_answer.error());
        return;
    case SnapshotAnswerParser::EOutcome::Picture: break;
    }
    const auto data = buffer();
    m_onDataCallback(this, data, 0, m_answer.bufferEnd());
    enqueue(data.subspan(static_cast<std::size_t>(m_answer.pictureBegin()),
                         static_cast<std::size_t>(m_answer.pictureLength())));
    picture_received();
    reconnect_now();
}

} // namespace kpl::Video
