// The device camera: the fake camera's devices and pictures as a camera texture takes
// them once per frame (size as delivered, rows bottom first, new-picture flag, pause and
// stop, rotation), a camera that does not open, and a real V4L2 camera where one exists.
#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/render/DeviceCameraTexture.h"
#include "engine/video/DeviceCamera.h"
#include "engine/video/FakeDeviceCamera.h"
#include "engine/video/ffmpeg/V4l2DeviceCamera.h"
#include "platform/Clock.h"

#include <chrono>
#include <thread>

using namespace engine;

namespace {

// Runs camera textures against a scripted camera source in a world stepped by hand, so a test
// decides what is delivered in which frame. The fake camera's settings and open count are static,
// so the fixture resets them before and after each of its tests. A test changes the settings,
// calls Play() and Frame(), then reads the flag and pixels that frame left. The last test does
// without the fixture and polls a stream itself.
class DeviceCameraTest : public ::testing::Test {
protected:
    DeviceCameraTest() : world(&clock) {
        FakeDeviceCamera::Reset();
        DeviceCamera::set_useFakeCamera(true);
        world.Step();
    }
    ~DeviceCameraTest() override {
        FakeDeviceCamera::Reset();
        DeviceCamera::set_useFakeCamera(false);
    }
    void Frame() { world.StepFrames(1, clock, 1.0 / 30); }

    // Declared before world, which is given its address: members are built in this order and
    // destroyed in reverse.
    platform::FakeClock clock;
    World world;
};

} // namespace

TEST_F(DeviceCameraTest, FakeListsABackAndAFrontCamera) {
    const auto devices = DeviceCameraTexture::devices();
    ASSERT_EQ(2u, devices.size());
    EXPECT_FALSE(devices[0].isFrontFacing);
    EXPECT_TRUE(devices[1].isFrontFacing);
    EXPECT_NE(devices[0].name, devices[1].name);
}

TEST_F(DeviceCameraTest, TextureTakesTheDeliveredSizeAndOnePicturePerFrame) {
    FakeDeviceCamera::settings().width = 320;
    FakeDeviceCamera::settings().height = 240;
    DeviceCameraTexture camera("", 540, 960, 30);
    EXPECT_EQ(540, camera.width()); // nothing delivered before Play
    EXPECT_FALSE(camera.didUpdateThisFrame());
    camera.Play();
    EXPECT_TRUE(camera.isPlaying());
    EXPECT_EQ(320, camera.width());
    EXPECT_EQ(240, camera.height());
    Frame();
    EXPECT_TRUE(camera.didUpdateThisFrame());
    EXPECT_TRUE(camera.didUpdateThisFrame()) << "asking again in the same frame keeps the answer";
    // the picture is the pattern's first one, its top row at the texture's top
    std::vector<std::uint8_t> rgba;
    // The pattern's rows run from the top, the texture's from the bottom: the top row starts at
    // rgba[0] and at pixel 239 * 320 = 76480.
    FakeDeviceCamera::DrawPattern(320, 240, 0, rgba);
    const auto pixels = camera.GetPixels32();
    ASSERT_EQ(320u * 240u, pixels.size());
    for (int x : {0, 50, 319}) {
        const Color32 top = pixels[239 * 320 + x], bottom = pixels[x];
        EXPECT_EQ(rgba[x * 4], top.r) << x;
        EXPECT_EQ(rgba[(239 * 320 + x) * 4], bottom.r) << x;
    }
    // the next frame brings the next picture (the bars moved)
    Frame();
    EXPECT_TRUE(camera.didUpdateThisFrame());
    FakeDeviceCamera::DrawPattern(320, 240, 1, rgba);
    const auto next = camera.GetPixels32();
    // Without this, a repeated first picture could pass if column 39 had the same red in both.
    EXPECT_NE(pixels, next);
    EXPECT_EQ(rgba[39 * 4], next[239 * 320 + 39].r);
}

TEST_F(DeviceCameraTest, PausedStoppedOrSilentCamerasBringNoNewPicture) {
    DeviceCameraTexture camera("Fake front camera", 64, 48, 30);
    camera.Play();
    Frame();
    ASSERT_TRUE(camera.didUpdateThisFrame());
    camera.Pause();
    EXPECT_FALSE(camera.isPlaying());
    Frame();
    EXPECT_FALSE(camera.didUpdateThisFrame());
    camera.Play();
    Frame();
    EXPECT_TRUE(camera.didUpdateThisFrame());
    FakeDeviceCamera::settings().newFrames = false;
    Frame();
    EXPECT_FALSE(camera.didUpdateThisFrame());
    // Back on before Stop(), so that the missing picture below is due to the stop alone.
    FakeDeviceCamera::settings().newFrames = true;
    camera.Stop();
    Frame();
    EXPECT_FALSE(camera.didUpdateThisFrame());
    // Taken after the earlier Play() calls, so that only the one after Stop() is counted.
    const int opens = FakeDeviceCamera::openCount();
    camera.Play(); // a stopped camera opens again
    EXPECT_EQ(opens + 1, FakeDeviceCamera::openCount());
    Frame();
    EXPECT_TRUE(camera.didUpdateThisFrame());
}

TEST_F(DeviceCameraTest, RotationIsTheCamerasSetting) {
    DeviceCameraTexture camera;
    EXPECT_EQ(0, camera.videoRotationAngle());
    FakeDeviceCamera::settings().rotation = 90;
    camera.Play();
    EXPECT_EQ(90, camera.videoRotationAngle());
}

TEST_F(DeviceCameraTest, ACameraThatDoesNotOpenStaysStopped) {
    DeviceCameraTexture unknown("no such camera", 64, 48, 30);
    unknown.Play();
    EXPECT_FALSE(unknown.isPlaying());
    Frame();
    EXPECT_FALSE(unknown.didUpdateThisFrame());
    FakeDeviceCamera::settings().devices.clear();
    DeviceCameraTexture none;
    none.Play();
    EXPECT_FALSE(none.isPlaying());
}

TEST_F(DeviceCameraTest, GivenPictureIsDrawnCentredOnWhite) {
    FakeDeviceCamera::Settings& s = FakeDeviceCamera::settings();
    s.width = 40;
    s.height = 20;
    // 2 x 2 pixels in a 40 x 20 frame: the scale is the smaller of 40 / 2 and 20 / 2, so 10, and
    // the red square covers columns 10 to 29.
    s.picture.assign(4, Color32(255, 0, 0, 255));
    s.pictureWidth = 2;
    s.pictureHeight = 2;
    DeviceCameraTexture camera;
    camera.Play();
    Frame();
    ASSERT_TRUE(camera.didUpdateThisFrame());
    const auto px = camera.GetPixels32();
    EXPECT_EQ(255, px[10 * 40 + 20].r); // centre: the picture, scaled by 10
    // White has red 255 as well; green tells the two apart.
    EXPECT_EQ(0, px[10 * 40 + 20].g);
    EXPECT_EQ(255, px[10 * 40 + 5].g); // beside it: white
}

// Only where a V4L2 camera exists: it opens and delivers a picture.
TEST(RealDeviceCamera, OpensAndDeliversAPicture) {
    DeviceCamera::set_useFakeCamera(false);
    const auto devices = DeviceCamera::platformSource().devices();
    if (devices.empty()) GTEST_SKIP() << "no V4L2 camera on this machine";
    auto stream = DeviceCamera::platformSource().Open(devices.front().name, 320, 240, 30);
    ASSERT_TRUE(stream) << devices.front().name;
    EXPECT_EQ(0, stream->rotation());
    stream->Play();
    CameraFrame frame;
    bool got = false;
    // The condition assigns got, so a picture ends the loop before another sleep; 500 tries of 10
    // ms make the five seconds.
    for (int i = 0; i < 500 && !(got = stream->TakeFrame(frame)); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Comes before the assertion, which would otherwise leave the test with the stream still
    // playing.
    stream->Stop();
    ASSERT_TRUE(got) << "no picture within five seconds";
    // Any positive size will do, not just the 320 x 240 asked for; the buffer must then hold four
    // bytes a pixel without row padding.
    EXPECT_GT(frame.width, 0);
    EXPECT_EQ(static_cast<std::size_t>(frame.width) * frame.height * 4, frame.rgba.size());
}
