#pragma once
// The readers of the camera clients' answers, apart from their sockets, so that they are
// tested and fuzzed on bytes alone. Each reads into the client's receive buffer: the
// client asks `next()` where the next receive goes and how many bytes it may bring,
// receives there, and hands the count to `Received` (0 when the camera closed the
// connection). Nothing is read or written outside the buffer.
//
// SnapshotAnswerParser: one JPEG picture per answer (ImageStream). The picture is the
// body: exactly Content-Length bytes when the answer has a usable one, else every byte
// up to the close. Only a 2xx answer with a non-empty body, received whole, is a picture.
//
// MjpegAnswerParser: a multipart stream of JPEG pictures (MjpegStream). The answer's
// header must announce "multipart/...mixed..." (its boundary taken from "boundary=",
// quotes and spaces trimmed) or "application/octet-stream"; another content type gets
// one more read and is then refused. Each part header must carry the boundary and a
// Content-Length; a picture announced too short is extended byte by byte until it ends
// with the JPEG end marker FF D9. A whole picture that came with its part header is
// taken at once, and bytes after it begin the next part header.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace kpl::Video {

struct CameraRead {
    int offset = 0;
    int max = 0;
};

class SnapshotAnswerParser {
public:
    // TooLarge: the answer does not fit in the receive buffer (see error()).
    enum class EOutcome { More = 0, Picture = 1, Failed = 2, TooLarge = 3 };

    static constexpr int kChunk = 1024;

    void Reset();
    CameraRead next(int capacity) const;
    // `buffer` is the whole receive buffer; `n` bytes arrived at next().offset.
    EOutcome Received(std::span<std::uint8_t> buffer, int n);

    // After Picture: where the picture lies in the buffer.
    int pictureBegin() const { return m_endHttpResponse; }
    int pictureLength() const { return m_pictureLength; }
    // After Failed or TooLarge: what went wrong.
    const std::string& error() const { return m_error; }
    int bufferEnd() const { return m_bufferEnd; }
    int contentLength() const { return m_contentLength; }
    int status() const { return m_status; }

private:
    EOutcome fail(std::string text);
    EOutcome too_large(std::string text);

    std::string m_http_response;
    int m_bufferEnd = 0;
    int m_contentLength = 0;
    int m_endHttpResponse = -1;
    int m_status = 0;
    int m_pictureLength = 0;
    std::string m_error;
};

class MjpegAnswerParser {
public:
    enum class EOutcome {
        More = 0,     // receive next()
        Closed = 1,   // the camera closed the stream
        NoLength = 2, // a part header without a usable length: restart
        Refused = 3,  // the answer is no MJPEG stream
        Failed = 4,   // see error()
        TooLarge = 5, // the answer does not fit in the receive buffer; see error()
    };

    static constexpr int kChunk = 1024;

    // Called with each complete part (before the end-marker test) and each picture.
    using PartSink = std::function<void(std::span<const std::uint8_t> buffer, int begin, int length)>;
    using PictureSink = std::function<void(std::span<const std::uint8_t> picture)>;

    void Reset();
    CameraRead next(int capacity) const;
    EOutcome Received(std::span<std::uint8_t> buffer, int n, const PartSink& onPart, const PictureSink& onPicture);

    const std::string& boundary() const { return m_strBoundary; }
    const std::string& error() const { return m_error; }
    int pictures() const { return m_pictures; }

    // The answer header's content type: accepted or not, and the boundary it gives
    // (`boundary` is left alone when it gives none).
    static bool ContentTypeAccepted(std::string_view header, std::string& boundary);
    // The picture length a part header announces (0: none).
    static int PartLength(std::string_view partHeader, std::string_view boundary);

private:
    EOutcome parts(std::span<std::uint8_t> buffer, const PartSink& onPart, const PictureSink& onPicture);
    EOutcome fail(std::string text);
    EOutcome too_large(std::string text);

    bool m_headerDone = false;
    int m_tryGetHeaderCount = 0;
    int m_bufferBegin = 0;
    int m_bufferEnd = 0;
    bool m_boundaryChecked = false;
    int m_frameSize = 0;
    int m_pictures = 0;
    std::string m_strBoundary;
    std::string m_http_response;
    std::string m_error;
};

} // namespace kpl::Video
