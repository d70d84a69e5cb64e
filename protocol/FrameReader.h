#pragma once
// kpl::Ruvo::FrameReader: cuts a byte stream into frames. Frames follow each other
// directly on the stream: 9 header bytes, then the payload of a big frame.
//
//   FrameReader reader;
//   const std::uint8_t* p = buf; const std::uint8_t* end = buf + n;
//   while (true) {
//       auto r = reader.Read(p, end);
//       if (r == FrameReader::EResult::Frame) deliver(reader.TakeFrame());
//       else if (r == FrameReader::EResult::Error) { report(reader.errorText()); break; }
//       else break; // all bytes used, more needed
//   }
//
// A header with a bad check byte, or whose payload length is above the configured
// bound, is a stream error: nothing is allocated for it and the reader stays failed
// until Reset. A big frame with payload length 0 is complete after its header.
#include "protocol/Frame.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace kpl::Ruvo {

class FrameReader {
public:
    enum class EResult { NeedMore, Frame, Error };

    explicit FrameReader(std::uint32_t maxDataSize = Frame::kDefaultMaxDataSize) : m_maxDataSize(maxDataSize) {}

    // Consumes bytes from [p, end), advancing p, until a frame is complete, the bytes
    // run out or the stream turns out bad.
    EResult Read(const std::uint8_t*& p, const std::uint8_t* end);

    // The frame completed by the last Read that returned Frame.
    std::shared_ptr<Frame> TakeFrame() { return std::move(m_done); }

    // While a big frame's payload is incomplete: the part still missing, to receive
    // into directly; empty otherwise. Commit reports how many bytes were written.
    std::span<std::uint8_t> PendingPayload();
    EResult CommitPayload(std::size_t n);

    // 0 while no error; otherwise the SetFromHeader result (2 bad check byte, 3 too large).
    int errorCode() const { return m_error; }
    // "[n]Invalid Data", with the reason for an oversized frame.
    std::string errorText() const;

    // Drops any partial frame and a recorded error.
    void Reset();

    std::uint32_t maxDataSize() const { return m_maxDataSize; }
    void set_maxDataSize(std::uint32_t v) { m_maxDataSize = v; }
    // True when no bytes of a next frame have been read yet.
    bool atFrameStart() const { return m_headerBytes == 0 && !m_frame; }

private:
    EResult finish_frame();

    std::uint32_t m_maxDataSize;
    std::uint8_t m_header[Frame::_S_HEADER_SIZE] = {};
    std::uint32_t m_headerBytes = 0;
    std::shared_ptr<Frame> m_frame;   // a big frame waiting for its payload
    std::uint32_t m_payloadBytes = 0; // payload bytes of m_frame received so far
    std::shared_ptr<Frame> m_done;
    int m_error = 0;
    std::uint32_t m_rejectedLength = 0;
};

} // namespace kpl::Ruvo
