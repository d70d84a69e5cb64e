#include "engine/render/DeviceCameraTexture.h"

#include "platform/EngineLog.h"

#include <algorithm>

namespace engine {

DeviceCameraTexture::DeviceCameraTexture(std::string deviceName, int requestedWidth, int requestedHeight)
    : m_deviceName(std::move(deviceName)) {
    m_frame = std::make_unique<Texture2D>(std::max(requestedWidth, 1), std::max(requestedHeight, 1));
    m_width = m_frame->width();
    m_height = m_frame->height();
    MarkChanged();
}

void DeviceCameraTexture::Play() {
    static bool logged = false;
    if (!logged) {
        logged = true;
        platform::EngineLog::Write("device camera: no camera source in this build");
    }
}

void DeviceCameraTexture::SetFrame(const Texture2D& frame) {
    if (m_destroyed) return;
    m_frame = std::make_unique<Texture2D>(frame.width(), frame.height(), frame.format());
    m_frame->SetPixels32(frame.GetPixels32());
    m_frame->set_filterMode(m_filter);
    m_frame->set_wrapMode(m_wrap);
    m_frame->Apply();
    m_width = m_frame->width();
    m_height = m_frame->height();
}

std::vector<Color32> DeviceCameraTexture::GetPixels32() const {
    return m_frame ? m_frame->GetPixels32() : std::vector<Color32>{};
}

std::vector<Color> DeviceCameraTexture::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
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
    if (m_destroyed || !m_frame) return 0;
    m_frame->set_filterMode(m_filter);
    m_frame->set_wrapMode(m_wrap);
    return m_frame->glTexture();
}

void DeviceCameraTexture::onDestroy() { m_frame.reset(); }

} // namespace engine
