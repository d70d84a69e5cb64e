#include "toolkit/video/MjpegStream.h"

namespace kpl::Video {

MjpegStream::MjpegStream() : CameraStreamCore("kpl.Video.MjpegStream") {}

MjpegStream::~MjpegStream() { shutdown(); }

void MjpegStream::set_source(const std::string& source) {
    const std::string error = set_source_core(source);
    if (!error.empty()) m_onErrorCallback(this, error);
}

void MjpegStream::Start(kpl::Ruvo::AddressFamily family) {
    const std::string error = start_core(family);
    if (!error.empty()) m_onErrorCallback(this, error);
}

void MjpegStream::raise_error(const std::string& info) { m_onErrorCallback(this, info); }

void MjpegStream::begin_answer() { read_next(); }

void MjpegStream::read_next() {
    const CameraRead next = m_answer.next(kBufferSize);
    receive(next.offset, next.max, [this](int n) { on_receive(n); });
}

void MjpegStream::on_receive(int n) {
    const int before = m_answer.pictures();
    const auto outcome = m_answer.Received(
        buffer(), n,
        [this](std::span<const std::uint8_t> data, int begin, int length) {
            m_onDataCallback(this, data, begin, length);
        },
        [this](std::span<const std::uint8_t> picture) { enqueue(picture); });
    const bool brought = m_answer.pictures() > 0;
    if (m_answer.pictures() > before) picture_received();
    switch (outcome) {
    case MjpegAnswerParser::EOutcome::More: read_next(); return;
    case MjpegAnswerParser::EOutcome::Closed:
        if (brought) {
            restart(false);
            return;
        }
        fail(className() + ": " + where() + " closed the stream before a picture arrived");
        return;
    case MjpegAnswerParser::EOutcome::NoLength:
        restart(!brought);
        raise_error("Can not get jpeg size restart stream");
        return;
    case MjpegAnswerParser::EOutcome::Refused: stop_with("Invalid content Type"); return;
    case MjpegAnswerParser::EOutcome::Failed: fail(className() + ": " + where() + ": " + m_answer.error()); return;
    case MjpegAnswerParser::EOutcome::TooLarge:
        stop_with(className() + ": " + where() + ": " + m_answer.error());
        return;
    }
}

} // namespace kpl::Video
