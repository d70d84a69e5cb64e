#include "protocol/FrameReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

namespace kpl::Ruvo {

FrameReader::EResult FrameReader::Read(const std::uint8_t*& p, const std::uint8_t* end) {
    if (m_error != 0) return EResult::Error;
    while (p < end) {
        if (!m_frame) {
            const std::size_t want = Frame::_S_HEADER_SIZE - m_headerBytes;
            const std::size_t n = std::min<std::size_t>(want, static_cast<std::size_t>(end - p));
            std::memcpy(m_header + m_headerBytes, p, n);
            m_headerBytes += static_cast<std::uint32_t>(n);
            p += n;
            if (m_headerBytes < Frame::_S_HEADER_SIZE) return EResult::NeedMore;
            m_headerBytes = 0;
            auto frame = std::make_shared<Frame>();
            const int r =
                frame->SetFromHeader(std::span<const std::uint8_t>(m_header, Frame::_S_HEADER_SIZE), m_maxDataSize);
            if (r != Frame::kHeaderOk) {
                m_error = r;
                m_rejectedLength = Frame::GetDataSize(m_header[4], m_header[5], m_header[6], m_header[7]);
                return EResult::Error;
            }
            if (frame->bufferSize() == Frame::_S_HEADER_SIZE) {
                m_done = std::move(frame);
                return EResult::Frame;
            }
            m_frame = std::move(frame);
            m_payloadBytes = 0;
            continue;
        }
        auto area = PendingPayload();
        const std::size_t n = std::min<std::size_t>(area.size(), static_cast<std::size_t>(end - p));
        std::memcpy(area.data(), p, n);
        p += n;
        if (CommitPayload(n) == EResult::Frame) return EResult::Frame;
    }
    return EResult::NeedMore;
}

std::span<std::uint8_t> FrameReader::PendingPayload() {
    if (!m_frame) return {};
    return m_frame->payloadForReceive().subspan(m_payloadBytes);
}

FrameReader::EResult FrameReader::CommitPayload(std::size_t n) {
    if (m_error != 0) return EResult::Error;
    if (!m_frame) return EResult::NeedMore;
    const std::size_t missing = m_frame->payloadForReceive().size() - m_payloadBytes;
    m_payloadBytes += static_cast<std::uint32_t>(std::min(n, missing));
    if (m_payloadBytes < m_frame->payloadForReceive().size()) return EResult::NeedMore;
    return finish_frame();
}

FrameReader::EResult FrameReader::finish_frame() {
    m_done = std::move(m_frame);
    m_frame.reset();
    m_payloadBytes = 0;
    return EResult::Frame;
}

std::string FrameReader::errorText() const {
    if (m_error == 0) return "";
    if (m_error == Frame::kHeaderTooLarge)
        return fmt::format("[{}]Invalid Data: frame length {} is above the limit of {}", m_error, m_rejectedLength,
                           m_maxDataSize);
    if (m_error == Frame::kHeaderBadChk) return fmt::format("[{}]Invalid Data: a frame's check byte is wrong", m_error);
    return fmt::format("[{}]Invalid Data", m_error);
}

void FrameReader::Reset() {
    m_headerBytes = 0;
    m_frame.reset();
    m_payloadBytes = 0;
    m_done.reset();
    m_error = 0;
    m_rejectedLength = 0;
}

} // namespace kpl::Ruvo
