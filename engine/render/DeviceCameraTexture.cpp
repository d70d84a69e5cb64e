/*
 * Shows a device camera as a texture that is filled on demand. Play opens the stream; afterwards a
 * request for pixels, the GL texture or the update flag runs poll, which takes at most one picture
 * per engine frame. That picture is flipped into m_flipped and uploaded through m_frame, the
 * texture that readers and drawing actually use. Without such a request no picture is taken.
 */
#include "engine/render/DeviceCameraTexture.h"

#include "engine/Time.h"
#include "platform/EngineLog.h"

#include <algorithm>
#include <cstring>

namespace engine {

DeviceCameraTexture::DeviceCameraTexture(std::string deviceName, int requestedWidth, int requestedHeight,
                                         int requestedFPS)
    : m_deviceName(std::move(deviceName)), m_requestedWidth(std::max(requestedWidth, 1)),
      m_requestedHeight(std::max(requestedHeight, 1)), m_requestedFPS(requestedFPS) {
    // a camera picture never repeats: its edges must not sample the opposite side
    m_wrap = TextureWrapMode::Clamp;
    // A frame exists from the start, so size, pixels and GL texture can be asked for before the
    // camera delivers anything.
    m_frame = std::make_unique<Texture2D>(m_requestedWidth, m_requestedHeight);
    m_width = m_frame->width();
    m_height = m_frame->height();
    MarkChanged();
}

DeviceCameraTexture::~DeviceCameraTexture() { m_stream.reset(); }

void DeviceCameraTexture::Play() {
    if (m_destroyed) return;
    // A failed open is remembered, and Stop does not clear it: later Play calls neither try again
    // nor log again.
    if (!m_stream && !m_openFailed) {
        m_stream = DeviceCamera::Open(m_deviceName, m_requestedWidth, m_requestedHeight, m_requestedFPS);
        if (!m_stream) {
            m_openFailed = true;
            platform::EngineLog::Write("device camera: '" + m_deviceName + "' does not open; the picture stays black");
        } else if (m_stream->width() > 0 && m_stream->height() > 0 &&
                   (m_stream->width() != m_width || m_stream->height() != m_height)) {
            // Adopts the real size on opening, so width and height are right before the first
            // picture. A stream that does not know its size yet is handled in take.
            m_frame = std::make_unique<Texture2D>(m_stream->width(), m_stream->height());
            m_width = m_frame->width();
            m_height = m_frame->height();
            MarkChanged();
        }
    }
    if (!m_stream) return;
    m_stream->Play();
    m_playing = true;
}

void DeviceCameraTexture::Pause() {
    // The stream stays open and m_frame keeps the last picture, so Play resumes without opening
    // the device again.
    if (m_stream) m_stream->Pause();
    m_playing = false;
}

void DeviceCameraTexture::Stop() {
    if (m_stream) m_stream->Stop();
    // Dropping the stream makes the next Play open the camera anew; m_frame is left alone, so the
    // last picture remains visible.
    m_stream.reset();
    m_playing = false;
    m_newFrame = false;
}

void DeviceCameraTexture::poll() {
    const std::int64_t frame = Time::frameCount();
    if (frame == m_polledFrame) return;
    // The frame is marked before the playing check, so a question asked before Play uses up that
    // frame and the first picture comes in the next one at the earliest. Further questions in the
    // same frame see the same m_newFrame.
    m_polledFrame = frame;
    m_newFrame = false;
    if (!m_playing || !m_stream || m_destroyed) return;
    if (!m_stream->TakeFrame(m_picture)) return;
    take(m_picture);
    m_newFrame = true;
}

void DeviceCameraTexture::take(const CameraFrame& picture) {
    const int w = picture.width, h = picture.height;
    // The copy below trusts the buffer's length, so it must match exactly: 640 x 480 needs
    // 1,228,800 bytes. Widening to size_t first keeps the product from overflowing int.
    if (w <= 0 || h <= 0 || picture.rgba.size() != static_cast<std::size_t>(w) * h * 4) return;
    if (!m_frame || m_frame->width() != w || m_frame->height() != h) {
        m_frame = std::make_unique<Texture2D>(w, h);
        m_width = w;
        m_height = h;
    }
    // the camera's rows come top first, the texture's bottom first
    m_flipped.resize(static_cast<std::size_t>(w) * h);
    const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
    // Source row 0 of 480 goes to row 479. The row copy relies on Color32 being four bytes in the
    // order of the picture's rgba data.
    for (int y = 0; y < h; ++y)
        std::memcpy(&m_flipped[static_cast<std::size_t>(h - 1 - y) * w], &picture.rgba[y * rowBytes], rowBytes);
    m_frame->SetPixels32(m_flipped);
    // m_frame may have just been replaced after a size change, so it needs this texture's filter
    // and wrap again.
    m_frame->set_filterMode(m_filter);
    m_frame->set_wrapMode(m_wrap);
    m_frame->Apply(false);
    MarkChanged();
}

bool DeviceCameraTexture::didUpdateThisFrame() {
    poll();
    return m_newFrame;
}

void DeviceCameraTexture::SetFrame(const Texture2D& frame) {
    if (m_destroyed) return;
    // Takes over the given frame's size and format; the next picture from a playing camera
    // replaces it.
    m_frame = std::make_unique<Texture2D>(frame.width(), frame.height(), frame.format());
    m_frame->SetPixels32(frame.GetPixels32());
    m_frame->set_filterMode(m_filter);
    m_frame->set_wrapMode(m_wrap);
    m_frame->Apply();
    m_width = m_frame->width();
    m_height = m_frame->height();
    MarkChanged();
}

std::vector<Color32> DeviceCameraTexture::GetPixels32() {
    poll();
    return m_frame ? m_frame->GetPixels32() : std::vector<Color32>{};
}

std::vector<Color> DeviceCameraTexture::GetPixels(int x, int y, int blockWidth, int blockHeight) {
    poll();
    // Subtracting the block size, already known to be positive, avoids the overflow that x +
    // blockWidth could cause. In a 640-wide frame a block of 100 may start at 540 at most.
    if (!m_frame || x < 0 || y < 0 || blockWidth <= 0 || blockHeight <= 0 || x > m_width - blockWidth ||
        y > m_height - blockHeight) {
        platform::EngineLog::Write("device camera: block " + std::to_string(blockWidth) + " x " +
                                   std::to_string(blockHeight) + " at (" + std::to_string(x) + ", " +
                                   std::to_string(y) + ") is not inside the frame");
        return {};
    }
    std::vector<Color> out;
    out.reserve(static_cast<std::size_t>(blockWidth) * static_cast<std::size_t>(blockHeight));
    for (int row = 0; row < blockHeight; ++row)
        for (int col = 0; col < blockWidth; ++col) out.push_back(m_frame->GetPixel(x + col, y + row));
    return out;
}

unsigned DeviceCameraTexture::glTexture() {
    poll();
    if (m_destroyed || !m_frame) return 0;
    // Filter and wrap may have been changed on this object since the last picture, so they are
    // passed on at each request.
    m_frame->set_filterMode(m_filter);
    m_frame->set_wrapMode(m_wrap);
    return m_frame->glTexture();
}

void DeviceCameraTexture::onDestroy() {
    if (m_stream) m_stream->Stop();
    m_stream.reset();
    m_playing = false;
    // From here on GetPixels32 returns an empty list and glTexture returns 0.
    m_frame.reset();
}

} // namespace engine
