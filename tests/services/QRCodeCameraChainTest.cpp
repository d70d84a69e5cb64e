// The QR reader through the real chain: the test camera shows a QR picture of a
// connection code (made here with the QR writer), the snapshot view plays it in QR
// mode, and the reader decodes the central square of its camera texture.
#include "tests/toolkit/video/CameraViewsTestSupport.h"

#include "core/Utility.h"
#include "services/vnQRCode.h"
#include "services/vnThread.h"

#define ZX_USE_UTF8 1
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using toolkit_test::CameraViewsFixture;
using toolkit_test::PanelsTest;

class QRCodeCameraChainTest : public CameraViewsFixture<PanelsTest> {
protected:
    void SetUp() override {
        CameraViewsFixture<PanelsTest>::SetUp();
        StartPanels();
    }
    // The code as a picture of `side` pixels, top row first, for the test camera.
    static void ShowCode(const std::string& text, int side) {
        const ZXing::BitMatrix bits = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode).encode(text, side, side);
        engine::FakeDeviceCamera::Settings& s = engine::FakeDeviceCamera::settings();
        s.picture.assign(static_cast<std::size_t>(bits.width()) * bits.height(), {255, 255, 255, 255});
        for (int y = 0; y < bits.height(); ++y)
            for (int x = 0; x < bits.width(); ++x)
                if (bits.get(x, y)) s.picture[static_cast<std::size_t>(y) * bits.width() + x] = {0, 0, 0, 255};
        s.pictureWidth = bits.width();
        s.pictureHeight = bits.height();
    }
};

} // namespace

TEST_F(QRCodeCameraChainTest, TheReaderDecodesTheCodeTheCameraShows) {
    const std::string code =
        kpl::Utility::CryptMD5String(R"({"title":"Plant","ipAddress":"10.0.0.8","username":"op","password":"pw"})");
    // 640 x 480 camera: the reader's square is 320 pixels, the code 300 (scale 1)
    ShowCode(code, 300);
    auto& view = MakeSnapshot();
    view.item()->set_size({1.6f, 2, 0});
    view.set_snapshotMode(EKplCameraSnapshotMode::QrCode);
    view.Play();
    auto* reader = world->CreateObject("qr")->AddComponent<vnQRCode>();
    reader->set_camController(&view);
    std::vector<std::string> texts;
    reader->onQRCodeDecoded() += [&](const std::string& t) { texts.push_back(t); };
    for (int i = 0; i < 200 && texts.empty(); ++i) {
        Frames(1);
        if (reader->isDecodeRunning()) {
            ASSERT_TRUE(vnThread::WaitForWorkers(10s));
        }
    }
    EXPECT_EQ(texts, std::vector<std::string>{code});
    EXPECT_EQ(320, reader->blockWidth()) << "two thirds of the picture's shorter side";
}
