/*
 * Turns the bytes of a camera's HTTP answer into pictures, with no socket of its own. Both parsers
 * keep only offsets into the caller's buffer: the caller receives at the offset next() gives, then
 * hands the count to Received, which advances m_bufferEnd and decides what comes next. The
 * snapshot parser reads one header and one body. The MJPEG parser reads the answer's header once
 * and then loops in parts over part header and picture, moving surplus bytes to the front of the
 * buffer. The outcomes other than More and Picture end an answer, and Reset must come before the
 * next one.
 */
#include "toolkit/video/CameraAnswerParser.h"
#include "platform/StringCompare.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <string_view>

namespace kpl::Video {

namespace {

constexpr std::uint8_t kHeaderEnd[4] = {0x0D, 0x0A, 0x0D, 0x0A};

// First CR LF CR LF in [begin, end), or -1.
int FindHeaderEnd(std::span<const std::uint8_t> buffer, int begin, int end) {
    // Fewer than four bytes cannot hold the mark. Callers search again from the same begin after
    // every receive, so a mark split over two receives is found once its last byte is there.
    if (begin < 0 || end > static_cast<int>(buffer.size()) || end - begin < 4) return -1;
    const auto* first = buffer.data() + begin;
    const auto* last = buffer.data() + end;
    const auto* it = std::search(first, last, std::begin(kHeaderEnd), std::end(kHeaderEnd));
    // The result counts from the start of the buffer, not from `begin`, so callers can use it as
    // an offset directly.
    return it == last ? -1 : static_cast<int>(it - buffer.data());
}

// Does no range check: callers pass 0 <= begin <= end within the buffer, with `end` coming from
// FindHeaderEnd.
std::string Text(std::span<const std::uint8_t> buffer, int begin, int end) {
    return std::string(reinterpret_cast<const char*>(buffer.data()) + begin, static_cast<std::size_t>(end - begin));
}

// A signed 32-bit decimal number with blanks around it and an optional sign; 0 otherwise.
int ParseInt32(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    // from_chars reads a minus sign but no plus sign, so the plus is taken off by hand.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be the number: "12 34" gives 0, and so does "3000000000", which
    // overflows int. Callers take 0 or less as "no length".
    if (s.empty() || ec != std::errc{} || end != s.data() + s.size()) return 0;
    return value;
}

// The status code of "HTTP/x.y NNN ...", or 0.
int ParseStatus(std::string_view header) {
    if (platform::IndexOfAsciiIgnoreCase(header.substr(0, std::min<std::size_t>(5, header.size())), "HTTP/") != 0)
        return 0;
    const std::size_t space = header.find(' ');
    // In "HTTP/1.1 200 OK" the space is at 8, so the text needs at least 12 characters and the
    // code is read from 9 to 11.
    if (space == std::string_view::npos || space + 4 > header.size()) return 0;
    const std::string_view code = header.substr(space + 1, 3);
    if (!std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; })) return 0;
    return (code[0] - '0') * 100 + (code[1] - '0') * 10 + (code[2] - '0');
}

} // namespace

// ---- snapshots

void SnapshotAnswerParser::Reset() { *this = SnapshotAnswerParser{}; }

// Once the length is known, asks for exactly the rest of the picture: with the body at 200, a
// length of 5000 and 1024 bytes held, that is 5000 + 200 - 1024 = 4176. Before that it asks for
// chunks, cut to the room left; a max of 0 means the buffer is full.
CameraRead SnapshotAnswerParser::next(int capacity) const {
    if (m_endHttpResponse >= 0 && m_contentLength > 0)
        return {m_bufferEnd, m_contentLength + m_endHttpResponse - m_bufferEnd};
    return {m_bufferEnd, std::min(kChunk, capacity - m_bufferEnd)};
}

SnapshotAnswerParser::EOutcome SnapshotAnswerParser::fail(std::string text) {
    m_error = std::move(text);
    return EOutcome::Failed;
}

SnapshotAnswerParser::EOutcome SnapshotAnswerParser::too_large(std::string text) {
    m_error = std::move(text);
    return EOutcome::TooLarge;
}

// Takes one receive. A close is judged first, then the header is read once when it is complete,
// then the body is measured. One call can pass through all of it when header and picture arrive
// together.
SnapshotAnswerParser::EOutcome SnapshotAnswerParser::Received(std::span<std::uint8_t> buffer, int n) {
    const int capacity = static_cast<int>(buffer.size());
    if (n <= 0) {
        if (m_endHttpResponse < 0)
            return fail(m_bufferEnd == 0 ? "the camera closed the connection without an answer"
                                         : "the camera closed the connection before the answer's header ended");
        const int body = m_bufferEnd - m_endHttpResponse;
        // A picture with a known length is reported as soon as its last byte arrives, so a close
        // that still finds a length means bytes are missing.
        if (m_contentLength > 0 && body < m_contentLength)
            return fail("the camera closed the connection after " + std::to_string(body) + " of " +
                        std::to_string(m_contentLength) + " bytes of the picture");
        if (body <= 0) return fail("the camera's answer was empty");
        // Without a usable length the close itself marks the end, and everything after the header
        // is the picture.
        m_pictureLength = body;
        return EOutcome::Picture;
    }
    // Must come before m_bufferEnd moves, because next() has to give the same limit the client
    // received with.
    if (n > next(capacity).max) return fail("a receive brought more bytes than asked for");
    m_bufferEnd += n;
    if (m_endHttpResponse < 0) {
        const int b = FindHeaderEnd(buffer, 0, m_bufferEnd);
        if (b >= 0) {
            m_http_response = Text(buffer, 0, b);
            m_endHttpResponse = b + 4;
            m_status = ParseStatus(m_http_response);
            if (m_status == 0) return fail("the camera's answer is not HTTP");
            if (m_status < 200 || m_status > 299) return fail("the camera answered HTTP " + std::to_string(m_status));
            if (const std::size_t at = platform::IndexOfAsciiIgnoreCase(m_http_response, "content-length:");
                at != std::string::npos) {
                // 15 is the length of "content-length:". The value runs to the next CR, or to the
                // end of the text when it is the last header line, since the closing CR LF CR LF
                // was cut off.
                const std::size_t from = at + 15;
                const std::size_t cr = m_http_response.find('\r', from);
                m_contentLength =
                    ParseInt32(std::string_view(m_http_response)
                                   .substr(from, cr == std::string::npos ? std::string::npos : cr - from));
            }
            // Compared by subtraction: adding the body's offset to a length near 2147483647 would
            // overflow int.
            if (m_contentLength > 0 && m_contentLength > capacity - m_endHttpResponse)
                return too_large("a picture of " + std::to_string(m_contentLength) +
                                 " bytes does not fit in the receive buffer");
        }
    }
    // Not an else of the header step, because the receive that ends the header may already hold
    // the whole picture. Bytes beyond the announced length are left out of m_pictureLength.
    if (m_endHttpResponse >= 0 && m_contentLength > 0 && m_bufferEnd - m_endHttpResponse >= m_contentLength) {
        m_pictureLength = m_contentLength;
        return EOutcome::Picture;
    }
    // Reached with a full buffer only while the header is unfinished or gives no length. A body
    // without a length that fills the buffer to its last byte ends here too, as its close was not
    // yet seen.
    if (next(capacity).max <= 0) return too_large("the answer does not fit in the receive buffer");
    return EOutcome::More;
}

// ---- MJPEG

void MjpegAnswerParser::Reset() { *this = MjpegAnswerParser{}; }

// Within a picture, asks only for its missing bytes: frame size 5000, begin 100 and end 1124 give
// 5000 - 1024 = 3976. Surplus can therefore only come from the chunks read while looking for a
// header.
CameraRead MjpegAnswerParser::next(int capacity) const {
    if (m_headerDone && m_boundaryChecked) return {m_bufferEnd, m_frameSize - (m_bufferEnd - m_bufferBegin)};
    return {m_bufferEnd, std::min(kChunk, capacity - m_bufferEnd)};
}

MjpegAnswerParser::EOutcome MjpegAnswerParser::fail(std::string text) {
    m_error = std::move(text);
    return EOutcome::Failed;
}

MjpegAnswerParser::EOutcome MjpegAnswerParser::too_large(std::string text) {
    m_error = std::move(text);
    return EOutcome::TooLarge;
}

// Splits the value at its slashes and looks for words inside the pieces, so parameters or further
// header lines after the type do not disturb the match.
bool MjpegAnswerParser::ContentTypeAccepted(std::string_view header, std::string& boundary) {
    const std::size_t at = platform::IndexOfAsciiIgnoreCase(header, "Content-Type:");
    if (at == std::string_view::npos) return false;
    const std::string_view value = header.substr(at + 13);
    const std::size_t slash = value.find('/');
    const std::string_view first = value.substr(0, slash);
    if (first.find("application") != std::string_view::npos) {
        // "application" with nothing after a '/' is taken as accepted, as a failure of
        // the examination is
        if (slash == std::string_view::npos) return true;
        const std::size_t slash2 = value.find('/', slash + 1);
        const std::string_view second =
            value.substr(slash + 1, slash2 == std::string_view::npos ? slash2 : slash2 - slash - 1);
        if (second.find("octet-stream") != std::string_view::npos) return true;
    }
    if (first.find("multipart") == std::string_view::npos || value.find("mixed") == std::string_view::npos)
        return false;
    const std::size_t b = platform::IndexOfAsciiIgnoreCase(value, "boundary");
    if (b == std::string_view::npos) return true;
    // 8 is the length of "boundary"; the search for '=' starts behind the word.
    const std::size_t eq = value.find('=', b + 8);
    if (eq == std::string_view::npos) return true;
    std::string_view text = value.substr(eq + 1);
    // Cut at the line's end before trimming, otherwise the trimming at the back would work on a
    // later header line. `boundary="frame"` followed by CR LF gives frame.
    if (const std::size_t crlf = text.find("\r\n"); crlf != std::string_view::npos) text = text.substr(0, crlf);
    auto trimmed = [](char c) { return c == ' ' || c == '"'; };
    while (!text.empty() && trimmed(text.front())) text.remove_prefix(1);
    while (!text.empty() && trimmed(text.back())) text.remove_suffix(1);
    boundary = std::string(text);
    return true;
}

// The length is looked for only behind the boundary. With boundary "frame" and a part header
// "--frame", CR LF, "Content-Length: 5000", the boundary is at 2, the search starts at 7 and the
// result is 5000. An empty boundary matches at 0, so the whole part header is searched.
int MjpegAnswerParser::PartLength(std::string_view partHeader, std::string_view boundary) {
    const std::size_t b = boundary.empty() ? 0 : platform::IndexOfAsciiIgnoreCase(partHeader, boundary);
    if (b == std::string_view::npos) return 0;
    const std::size_t at = platform::IndexOfAsciiIgnoreCase(partHeader, "Content-Length:", b + boundary.size());
    if (at == std::string_view::npos) return 0;
    std::string_view text = partHeader.substr(at + 15);
    if (const std::size_t crlf = text.find("\r\n"); crlf != std::string_view::npos) text = text.substr(0, crlf);
    return ParseInt32(text);
}

// Collects until the answer's header is complete and accepted, then passes this and every later
// receive on to parts.
MjpegAnswerParser::EOutcome MjpegAnswerParser::Received(std::span<std::uint8_t> buffer, int n, const PartSink& onPart,
                                                        const PictureSink& onPicture) {
    const int capacity = static_cast<int>(buffer.size());
    if (n <= 0) return EOutcome::Closed;
    if (n > next(capacity).max) return fail("a receive brought more bytes than asked for");
    m_bufferEnd += n;
    if (!m_headerDone) {
        const int b = FindHeaderEnd(buffer, 0, m_bufferEnd);
        if (b < 0) {
            if (next(capacity).max <= 0) return too_large("the answer's header does not fit in the receive buffer");
            return EOutcome::More;
        }
        m_http_response = Text(buffer, 0, b);
        if (!ContentTypeAccepted(m_http_response, m_strBoundary)) {
            if (m_tryGetHeaderCount > 0) return EOutcome::Refused;
            // m_headerDone stays false, so the next receive examines the header again from offset
            // 0; the count then turns a second rejection into Refused.
            ++m_tryGetHeaderCount;
            if (next(capacity).max <= 0) return EOutcome::Refused;
            return EOutcome::More;
        }
        m_headerDone = true;
        // What follows the header in the same receive is already the first part header, so control
        // goes straight on to parts without another receive.
        m_bufferBegin = b + 4;
    }
    return parts(buffer, onPart, onPicture);
}

// Works through everything the buffer holds, so several small pictures from one receive are all
// delivered before it returns More. Needs the answer's header to be done and m_bufferBegin to
// stand at a part header or, with m_boundaryChecked set, at a picture.
MjpegAnswerParser::EOutcome MjpegAnswerParser::parts(std::span<std::uint8_t> buffer, const PartSink& onPart,
                                                     const PictureSink& onPicture) {
    const int capacity = static_cast<int>(buffer.size());
    for (;;) {
        if (!m_boundaryChecked) {
            const int a = FindHeaderEnd(buffer, m_bufferBegin, m_bufferEnd);
            if (a < 0) {
                if (next(capacity).max <= 0) return too_large("a part header does not fit in the receive buffer");
                return EOutcome::More;
            }
            m_frameSize = PartLength(Text(buffer, m_bufferBegin, a), m_strBoundary);
            if (m_frameSize <= 0) return EOutcome::NoLength;
            // a + 4 is where the picture starts; subtracting it from the capacity keeps a huge
            // announced length from overflowing.
            if (m_frameSize > capacity - (a + 4))
                return too_large("a picture of " + std::to_string(m_frameSize) +
                                 " bytes does not fit in the receive buffer");
            m_boundaryChecked = true;
            m_bufferBegin = a + 4;
        }
        // Stays fixed in the inner loop, where only m_frameSize grows.
        const int received = m_bufferEnd - m_bufferBegin;
        for (;;) {
            if (received < m_frameSize) return EOutcome::More;
            // Runs again for each extension: a picture announced as 5000 bytes that ends at 5002
            // is given with lengths 5000, 5001 and 5002, at the same begin.
            if (onPart) onPart(buffer, m_bufferBegin, m_frameSize);
            const int end = m_bufferBegin + m_frameSize;
            if (m_frameSize >= 2 && buffer[end - 2] == 0xFF && buffer[end - 1] == 0xD9) break;
            // announced too short: one byte more
            if (m_frameSize >= capacity - m_bufferBegin)
                return too_large("a picture without its end marker fills the receive buffer");
            // The loop then tests a byte already held, or returns More and next() asks for just
            // the one missing byte.
            ++m_frameSize;
        }
        ++m_pictures;
        // The span points into the receive buffer, which the move below and later receives
        // overwrite; the sink must copy what it wants to keep.
        if (onPicture) onPicture(std::span<const std::uint8_t>(buffer.data() + m_bufferBegin, m_frameSize));
        // bytes after the picture begin the next part header
        const int surplus = received - m_frameSize;
        // Source and target may overlap, hence memmove. With begin 100, frame size 300 and end
        // 450, the 50 bytes from 400 move to 0, and the next part has the whole buffer again.
        if (surplus > 0) std::memmove(buffer.data(), buffer.data() + m_bufferBegin + m_frameSize, surplus);
        m_bufferBegin = 0;
        m_bufferEnd = surplus;
        m_boundaryChecked = false;
        m_frameSize = 0;
    }
}

} // namespace kpl::Video
