#pragma once
// vnQRCode: reads QR codes from the device camera of a camera snapshot widget. While
// the widget's camera plays, every eighth frame it copies the centred square of the
// camera picture (two thirds of its shorter side, fixed by the first picture with both
// sides above 100 pixels) and decodes it on a worker thread; the result comes back
// through the world's main-thread queue, and the next eighth frame raises
// onQRCodeDecoded with the text on the main thread.
//
// One decode runs at a time: the next capture waits until it has ended. A code decoded
// while nothing subscribes is dropped and capturing goes on. A decoder error counts as
// no code found.
#include "engine/Color.h"
#include "engine/Color32.h"
#include "engine/Component.h"
#include "platform/Delegate.h"
#include "services/vnQRCodeDecoder.h"

#include <memory>
#include <string>
#include <vector>

class kplIGui3dCameraSnapshotProController;

using vnQRCodeDecodingEvent = kpl::Delegate<void(const std::string& text)>;

class vnQRCode final : public engine::Component {
public:
    vnQRCodeDecodingEvent& onQRCodeDecoded() { return m_onQRCodeDecoded; }
    void set_onQRCodeDecoded(vnQRCodeDecodingEvent event) { m_onQRCodeDecoded = std::move(event); }
    kplIGui3dCameraSnapshotProController* camController() const { return m_camController; }
    void set_camController(kplIGui3dCameraSnapshotProController* controller) { m_camController = controller; }

    // The decoder (the built-in one from creation on); a test may give its own.
    void set_barReader(std::shared_ptr<vnQRCodeDecoder> decoder) { m_barReader = std::move(decoder); }
    // The side of the square, 0 before the first capture.
    int blockWidth() const { return m_blockWidth; }
    // A decode is running.
    bool isDecodeRunning() const { return m_decodeRunning; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    // Copies the square and starts its decode; false when nothing was started.
    bool capture();
    // On the main thread, when a decode has ended.
    void decode_ended(bool found, bool failed, std::string text);

    std::shared_ptr<vnQRCodeDecoder> m_barReader;
    std::vector<engine::Color32> m_targetColorARR;
    int m_W = 0;
    int m_H = 0;
    int m_blockWidth = 0;
    bool m_isInit = false;
    bool m_decoding = false;
    bool m_tempDecodeing = false;
    std::string m_dataText;
    int m_framerate = 0;
    std::vector<engine::Color> m_orginalc;
    vnQRCodeDecodingEvent m_onQRCodeDecoded;
    kplIGui3dCameraSnapshotProController* m_camController = nullptr;
    bool m_decodeRunning = false;
};
