/*
 * Works as a small cycle driven by OnUpdate: capture copies pixels on the main thread, a worker
 * decodes them, and decode_ended, posted back to the main thread, leaves the text in m_dataText
 * with m_decoding raised. A later OnUpdate step delivers that text and lowers the flag, which lets
 * the next capture start. The members are touched on the main thread only; the worker gets copies.
 */
#include "services/vnQRCode.h"

#include "core/Console.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/DeviceCameraTexture.h"
#include "services/vnThread.h"
#include "toolkit/video/kplIGui3dCameraSnapshotProController.h"

#include <algorithm>
#include <exception>

void vnQRCode::OnCreate() { m_barReader = vnQRCodeDecoder::Create(); }

void vnQRCode::OnDestroy() { m_barReader.reset(); }

void vnQRCode::OnUpdate() {
    if (!m_camController || !m_camController->isInPlay()) return;
    // Counts only frames in which the camera plays, and acts on counts 0, 8, 16 and so on. A
    // capture at 0 whose decode succeeds by 5 is reported at 8, and the next capture comes at 16.
    const int taken = m_framerate++;
    if (taken % 8 != 0) return;
    if (!m_decoding) {
        if (m_decodeRunning) return; // the next capture waits for the running decode
        capture();
        if (!m_decoding) return;
    }
    // Report step: a decoded text waits.
    if (!m_tempDecodeing) {
        if (m_onQRCodeDecoded)
            m_onQRCodeDecoded(m_dataText);
        else
            kpl::Console::WriteLine("vnQRCode: a code was read while nobody listens; it is dropped");
        m_decoding = false;
    }
    m_tempDecodeing = m_decoding;
}

bool vnQRCode::capture() {
    engine::DeviceCameraTexture* texture = m_camController->cameraTexture();
    if (!texture || !m_barReader) return false;
    m_W = texture->width();
    m_H = texture->height();
    if (m_H <= 100 || m_W <= 100) return false;
    if (!m_isInit) {
        // For a 640 by 480 picture the side is 480 / 3 * 2 = 320, and the square starts at (160,
        // 80).
        m_blockWidth = static_cast<int>(static_cast<float>(std::min(m_W, m_H)) / 3.0f * 2.0f);
        m_isInit = true;
    }
    const std::size_t count = static_cast<std::size_t>(m_blockWidth) * static_cast<std::size_t>(m_blockWidth);
    if (m_targetColorARR.empty()) m_targetColorARR.resize(count);
    // A camera picture that shrank below the square is skipped (GetPixels logs it).
    m_orginalc = texture->GetPixels((m_W - m_blockWidth) / 2, (m_H - m_blockWidth) / 2, m_blockWidth, m_blockWidth);
    // Returning here leaves m_decodeRunning false, so the next eighth frame simply tries again.
    if (m_orginalc.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        const engine::Color& c = m_orginalc[i];
        m_targetColorARR[i] =
            engine::Color32(static_cast<std::uint8_t>(c.r * 255.0f), static_cast<std::uint8_t>(c.g * 255.0f),
                            static_cast<std::uint8_t>(c.b * 255.0f), 255);
    }

    auto queue = sceneObject()->world().mainThreadQueue();
    // The job carries a handle instead of `this` and resolves it only in the posted call; when
    // that gives null, the result is dropped.
    engine::Handle<vnQRCode> self(this);
    m_decodeRunning = true;
    // The worker decodes its own copy, so a later capture never rewrites what it reads.
    vnThread::RunInBackground(
        [queue, self, decoder = m_barReader, pixels = m_targetColorARR, side = m_blockWidth]() mutable {
            bool found = false, failed = false;
            std::string text;
            try {
                if (auto result = decoder->Decode(pixels, side, side)) {
                    found = true;
                    text = std::move(*result);
                }
            } catch (const std::exception& e) {
                failed = true;
                text = e.what();
            }
            decoder.reset();
            queue->Post([self, found, failed, text = std::move(text)]() mutable {
                if (vnQRCode* qr = self.get()) qr->decode_ended(found, failed, std::move(text));
            });
        });
    return true;
}

// When no code was found and nothing failed, only the running flag changes, and capturing goes on.
void vnQRCode::decode_ended(bool found, bool failed, std::string text) {
    m_decodeRunning = false;
    if (found) {
        m_dataText = std::move(text);
        m_decoding = true;
    } else if (failed) {
        kpl::Console::WriteLine("vnQRCode: the decoder failed: " + text);
        m_decoding = false;
    }
}
