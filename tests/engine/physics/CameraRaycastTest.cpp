/*
 * Casts rays from screen pixels through a camera into box colliders, first by direct calls and
 * then from scripted taps in a headless application run. Both tests first need a headless graphics
 * device of known size, and are skipped if it cannot be made. In the second test a script file
 * named on the command line feeds the input system, a component casts a ray for each new touch,
 * and the captured log shows what was hit on which frame. User data directory and input state are
 * reset at the end of that test.
 */
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "platform/Paths.h"
#include "tests/support/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

// An orthographic size of 1 is half the view's height, so the view is 2 units high and its width
// follows from the aspect ratio. The mask holds just the one layer, so colliders on other layers
// are not hit until a test widens it.
Camera* GuiCamera(World& w, int layer, Rect viewport = Rect(0, 0, 1, 1)) {
    auto* o = w.CreateObject("camera");
    o->transform().set_position({0, 0, -10});
    auto* cam = o->AddComponent<Camera>();
    cam->set_orthographic(true);
    cam->set_orthographicSize(1);
    cam->set_cullingMask(1 << layer);
    cam->set_rect(viewport);
    return cam;
}

// Places a box by its top left corner: the collider's centre is moved half the size right and
// down. A 1 x 1 box at (-0.5, 0.5) is thus centred on (0, 0).
BoxCollider* Item(World& w, const char* name, Vector3 topLeft, Vector3 size, int layer = 30) {
    auto* o = w.CreateObject(name);
    o->set_layer(layer);
    o->transform().set_position(topLeft);
    auto* c = o->AddComponent<BoxCollider>();
    c->set_isTrigger(true);
    c->set_size(size);
    c->set_center({size.x * 0.5f, size.y * -0.5f, size.z});
    return c;
}

// Cameras take the screen size from the graphics device: a headless one.
struct Device {
    bool ok;
    std::string error;
    Device(int w, int h) : ok(GraphicsDevice::InitHeadless(w, h, &error)) {}
    // Shuts down only what was started, so a test skipped for want of a device does not call
    // Shutdown.
    ~Device() {
        if (ok) GraphicsDevice::Shutdown();
    }
};

std::string HitAt(const Camera& cam, Vector2 px) {
    RaycastHit h;
    return Physics::RaycastFromCamera(cam, px, h) ? h.sceneObject()->name() : "none";
}

} // namespace

TEST(CameraRaycast, ThroughAScreenPixel) {
    // Declared before the world, so the device outlives the camera and colliders in it.
    Device device(200, 100);
    if (!device.ok) GTEST_SKIP() << "no headless graphics device: " << device.error;
    platform::FakeClock clock;
    World w(&clock);
    Camera* cam = GuiCamera(w, 30);
    // the view is 4 x 2 units; one unit is 50 pixels; the centre pixel is (100, 50)
    Item(w, "back", {-0.5f, 0.5f, 0}, {1, 1, 0});
    // Only 0.001 nearer to the camera than "back" and created after it, so the answer has to come
    // from distance, not from creation order.
    Item(w, "front", {-0.5f, 0.5f, -0.001f}, {1, 1, 0});
    // Fills the whole view in front of both items but lies on layer 25, which the camera's mask
    // leaves out at first.
    Item(w, "scene", {-2, 1, -1}, {4, 2, 0}, 25);
    EXPECT_EQ(HitAt(*cam, {100, 50}), "front");
    EXPECT_EQ(HitAt(*cam, {10, 10}), "none"); // only the other layer there
    cam->set_cullingMask((1 << 30) | (1 << 25));
    EXPECT_EQ(HitAt(*cam, {10, 10}), "scene");
    EXPECT_EQ(Physics::RaycastAllFromCamera(*cam, {100, 50}).size(), 3u);
    // outside the pixel rectangle of a camera drawing the left half only
    cam->set_rect(Rect(0, 0, 0.5f, 1));
    // The camera now covers pixels 0 to 99 across. The scene box still fills its view, so "none"
    // in the next checks can only come from the pixel rectangle.
    EXPECT_EQ(HitAt(*cam, {99, 50}), "scene");
    EXPECT_EQ(HitAt(*cam, {100, 50}), "none"); // right edge is outside
    EXPECT_EQ(HitAt(*cam, {-1, 50}), "none");
    EXPECT_EQ(HitAt(*cam, {10, 100}), "none"); // top edge is outside
    EXPECT_EQ(HitAt(*cam, {0, 0}), "scene");   // left and bottom edges are inside
    // Pixel (10, 10) lies inside the rectangle, so only the disabled camera can cause this miss.
    cam->set_enabled(false);
    EXPECT_EQ(HitAt(*cam, {10, 10}), "none");
}

namespace {

// Logs the object under each new touch, the way the selection manager will ask.
class TapLogger : public Component {
protected:
    void OnUpdate() override {
        for (const Touch& t : Input::touches()) {
            // A touch that lasts several frames is logged only on the frame it begins, which the
            // count of two log lines relies on.
            if (t.phase != TouchPhase::Began) continue;
            RaycastHit h;
            Camera* cam = Camera::main();
            if (cam && Physics::RaycastFromCamera(*cam, t.position, h))
                Log::Info("tap on " + h.sceneObject()->name() + " in frame " + std::to_string(Time::frameCount()));
            else
                Log::Info("tap on nothing in frame " + std::to_string(Time::frameCount()));
        }
    }
};

} // namespace

TEST(ScriptedInput, HeadlessRunTapsAColliderOnTheScriptedFrame) {
    // The process id keeps test runs going on at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("tav_input_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    platform::SetUserDataDir(dir);
    {
        // The inner block closes the stream, so the script is fully written before the application
        // reads it. A tap line holds the frame, the word "tap" and the pixel.
        std::ofstream f(dir / "taps.txt");
        f << "# tap the button, then empty space\n"
             "3 tap 640 360\n"
             "6 tap 10 10\n";
    }
    Device device(1280, 720);
    if (!device.ok) GTEST_SKIP() << "no headless graphics device: " << device.error;
    tavtest::LogCapture log;
    platform::FakeClock clock;
    ApplicationOptions opt;
    const char* argv[] = {"tav", "--headless", "--frames", "8", "--input", nullptr};
    std::string script = (dir / "taps.txt").string();
    // The array keeps only a pointer, so the string must stay alive and unchanged while the
    // arguments are in use.
    argv[5] = script.c_str();
    ASSERT_TRUE(ApplicationOptions::Parse(6, argv, opt));
    Application app(opt, &clock);
    std::string error;
    ASSERT_TRUE(InputSystem::AttachToApplication(app, &error)) << error;
    Camera* cam = GuiCamera(app.world(), 30);
    // The tap logger finds its camera through Camera::main(). With no main camera, both taps would
    // be logged as hitting nothing.
    cam->set_tag(Camera::kMainCameraTag);
    // At 720 pixels for 2 units, one unit is 360 pixels. The button is therefore 180 pixels square
    // around (640, 360): the first tap hits it and the one at (10, 10) misses.
    Item(app.world(), "_button", {-0.25f, 0.25f, 0}, {0.5f, 0.5f, 0});
    app.world().CreateObject("logger")->AddComponent<TapLogger>();
    EXPECT_EQ(app.Run(), 0);
    EXPECT_TRUE(log.Contains("tap on _button in frame 3"));
    EXPECT_TRUE(log.Contains("tap on nothing in frame 6"));
    EXPECT_EQ(log.Count("tap on"), 2u);
    InputSystem::Detach(app.world());
    Input::Reset();
    platform::SetUserDataDir({});
    std::filesystem::remove_all(dir);

    std::string path;
    // With no value after it the option is refused. The run above passed the value as a separate
    // argument; the next line uses the "=" form.
    EXPECT_FALSE(InputSystem::ParseInputOption({"--input"}, path, &error));
    EXPECT_TRUE(InputSystem::ParseInputOption({"--input=a.txt"}, path, &error));
    EXPECT_EQ(path, "a.txt");
}
