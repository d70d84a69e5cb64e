// The script steps that follow the scene instead of the frame count: waiting for a
// named object, tapping it and writing screenshots of the frame.
#include "tests/engine/render/SceneSupport.h"

#include "engine/Application.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderPipeline.h"
#include "engine/text/TextMesh.h"
#include "platform/Clock.h"
#include "tests/support/testing/LogCapture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace engine;
using render_test::Near;
using Kind = InputScript::Step::Kind;

namespace {

// Turns a step into one line of text so that whole scripts can be compared as lists. For input
// events it gives the frame and the kind's number but not the position or key, so those are not
// covered by the comparisons.
std::string Describe(const InputScript::Step& s) {
    switch (s.kind) {
    case Kind::Wait: return std::to_string(s.frame) + " wait " + s.target;
    case Kind::WaitGone: return std::to_string(s.frame) + " wait gone " + s.target;
    case Kind::WaitStill: return std::to_string(s.frame) + " wait still " + s.target;
    case Kind::WaitText: return std::to_string(s.frame) + " wait text " + s.target;
    case Kind::Quit: return std::to_string(s.frame) + " quit";
    case Kind::TapObject: return std::to_string(s.frame) + " tap on " + s.target;
    case Kind::ClickObject: return std::to_string(s.frame) + " click on " + s.target;
    case Kind::PressObject: return std::to_string(s.frame) + " press on " + s.target;
    case Kind::ReleaseObject: return std::to_string(s.frame) + " release on " + s.target;
    case Kind::Screenshot: return std::to_string(s.frame) + " screenshot " + s.target;
    case Kind::Event: break;
    }
    return std::to_string(s.frame) + " event " + std::to_string(static_cast<int>(s.event.kind));
}

// Reads one pixel of a written screenshot. A file that cannot be decoded gives a default colour
// instead of a test failure of its own. The caller must pass coordinates inside the image, and the
// image needs at least three channels; its alpha is ignored and reported as 255.
Color32 PixelOf(const std::filesystem::path& png, int x, int y) {
    std::ifstream in(png, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ImageCodec::Image image;
    if (!ImageCodec::Decode(bytes.data(), bytes.size(), image)) return {};
    // y counts from the bottom, as touch positions do, while the rows are stored from the top: in
    // an image 64 rows high, y 40 is read from row 23.
    const std::uint8_t* p =
        image.pixels.data() + (static_cast<std::size_t>(image.height - 1 - y) * image.width + x) * image.channels;
    return {p[0], p[1], p[2], 255};
}

} // namespace

TEST(InputScriptSteps, NamedStepsParseAndOrderBetweenWaits) {
    const InputScript sc = InputScript::Parse("3 tap 1 1\n"
                                              "1 key press Return\n"
                                              "2 wait  Live Demo (Classic)   # the saved connection\n"
                                              "5 tap on  rows/Lamp \n"
                                              "0 screenshot out/a b.png\n"
                                              "1 text x\n"
                                              "3 click on Live Demo (Map)\n"
                                              "4 wait\n"
                                              "6 tap on # nothing\n"
                                              "6 click on\n"
                                              "7 screenshot a.jpg\n"
                                              "8 press on _homeButton\n"
                                              "9 release on\n"
                                              "9 release on _homeButton\n");
    std::vector<std::string> steps;
    for (const auto& s : sc.steps()) steps.push_back(Describe(s));
    const auto key = [](InputEvent::Kind k) { return " event " + std::to_string(static_cast<int>(k)); };
    // Steps are sorted by frame, but only within the stretch between waits. The first two script
    // lines give frames 1 to 4 ahead of the wait, although the wait itself says 2, and after it
    // the order starts again from 0. A plain tap or key press becomes a down and an up event one
    // frame apart, whereas a step aimed at an object stays single, since its position is not known
    // until it runs.
    EXPECT_EQ(steps,
              (std::vector<std::string>{"1" + key(InputEvent::Kind::KeyDown), "2" + key(InputEvent::Kind::KeyUp),
                                        "3" + key(InputEvent::Kind::FingerDown), "4" + key(InputEvent::Kind::FingerUp),
                                        "2 wait Live Demo (Classic)", "0 screenshot out/a b.png",
                                        "1" + key(InputEvent::Kind::Text), "3 click on Live Demo (Map)",
                                        "5 tap on rows/Lamp", "8 press on _homeButton", "9 release on _homeButton"}));
    EXPECT_EQ(sc.errors(), (std::vector<std::string>{
                               "line 8: wait <object name or path>", "line 9: tap on <object name or path>",
                               "line 10: click on <object name or path>", "line 11: screenshot <file ending in .png>",
                               "line 13: release on <object name or path>"}));
}

class InputScriptRunTest : public render_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // A skip in the base setup returns from that function only, so it has to be asked for here
        // before the world is used.
        if (IsSkipped()) return;
        Input::Reset();
        RenderPipeline::Install(*world);
        dir = std::filesystem::temp_directory_path() /
              ("tav-input-script-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The folder name can repeat from one run to the next, so leftovers are removed first; an
        // old screenshot could otherwise pass for a new one.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        // The input system has to leave the world while it still exists, before the base class
        // tears it down. The test for null covers a setup that was skipped before a world was
        // made.
        if (world) InputSystem::Detach(*world);
        Input::Reset();
        std::filesystem::remove_all(dir);
        SceneTest::TearDown();
    }
    // Steps one frame and notes the touch of finger 0 seen in it ("frame:phase@x,y").
    void Frame() {
        world->StepFrames(1, clock, 1.0 / 60);
        const std::string frame = std::to_string(world->time().frameCount);
        const auto at = [](Vector2 p) {
            return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
        };
        // Mouse buttons are noted before the early return for frames without a touch, because
        // clicks and presses arrive as mouse input and leave the touch count at 0. Positions are
        // cut to whole pixels.
        const Vector3 mouse = Input::mousePosition();
        if (Input::GetMouseButtonDown(0)) clicks.push_back(frame + ":down@" + at({mouse.x, mouse.y}));
        if (Input::GetMouseButtonUp(0)) clicks.push_back(frame + ":up@" + at({mouse.x, mouse.y}));
        if (Input::touchCount() == 0) return;
        const Touch t = Input::GetTouch(0);
        touches.push_back(frame + ":" + ToString(t.phase) + "@" + at(t.position));
    }
    std::filesystem::path dir;
    std::vector<std::string> touches;
    std::vector<std::string> clicks;
};

TEST_F(InputScriptRunTest, WaitsForTheObjectTapsItsCentreAndWritesTheFramesItShows) {
    MakeCamera();
    // Frame numbers after the wait count from the frame in which the button was found. That is
    // frame 5, so the tap at 3 runs in frame 8, the click at 5 in frame 10, the press at 7 in
    // frame 12 and the release at 10 in frame 15. The steps aimed at "gone" must leave a log line
    // and not hold up the others.
    const std::string script = "2 screenshot " + (dir / "before.png").string() +
                               "\n"
                               "1 wait button\n"
                               "0 screenshot " +
                               (dir / "found.png").string() +
                               "\n"
                               "3 tap on button\n"
                               "3 tap on gone\n"
                               "5 click on button\n"
                               "7 press on button\n"
                               "10 release on button\n"
                               "10 release on gone\n";
    InputSystem::Attach(*world, std::make_shared<InputScript>(InputScript::Parse(script)));
    tavtest::LogCapture log;
    for (int i = 0; i < 4; ++i) Frame();
    // The button appears after frame 4; its collider covers the left half of its quad,
    // so the tap lands on the collider's centre: world (0.125, 0.25), pixel (36, 40).
    MeshRenderer* quad = MakeQuad("button", 0, 0, 0.5f, 0.5f, 0, Color::red());
    auto* collider = quad->sceneObject()->AddComponent<BoxCollider>();
    collider->set_center({0.125f, 0.25f, 0});
    collider->set_size({0.25f, 0.5f, 0});
    for (int i = 0; i < 12; ++i) Frame();

    // The steps for "gone" add nothing here: a missing object produces no touch at all.
    EXPECT_EQ(touches, (std::vector<std::string>{"8:Began@36,40", "9:Ended@36,40"}));
    // the click, then the press held from frame 12 to its release in frame 15
    EXPECT_EQ(clicks, (std::vector<std::string>{"10:down@36,40", "11:up@36,40", "12:down@36,40", "15:up@36,40"}));
    EXPECT_TRUE(Near(PixelOf(dir / "before.png", 40, 40), {0, 0, 0, 255}));
    // The screenshot at 0 is taken in the very frame that ends the wait, so the button is already
    // in it. Pixel (40,40) lies inside the quad and (20,20) outside.
    EXPECT_TRUE(Near(PixelOf(dir / "found.png", 40, 40), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelOf(dir / "found.png", 20, 20), {0, 0, 0, 255}));
    EXPECT_TRUE(log.Contains("input script: 'button' is active in frame 5"));
    EXPECT_TRUE(log.Contains("input script: no tap in frame 8: 'gone' is not active"));
    EXPECT_TRUE(log.Contains("input script: no release in frame 15: 'gone' is not active"));
}

TEST_F(InputScriptRunTest, AWaitHoldsTheStepsAfterItUntilItsObjectIsActive) {
    MakeCamera();
    SceneObject* root = world->CreateObject("root");
    MeshRenderer* quad = MakeQuad("panel", -1, -1, 0, 0, 0, Color::green());
    quad->sceneObject()->transform().SetParent(&root->transform());
    // The panel itself stays switched on; it counts as inactive because its parent is.
    root->set_active(false);
    // The first wait names the object by path and the second by bare name, and both must find the
    // same panel.
    auto script = std::make_shared<InputScript>(InputScript::Parse("1 tap 5 5\n"
                                                                   "0 wait root/panel\n"
                                                                   "0 wait panel\n"
                                                                   "0 tap on panel\n"));
    InputScriptPlayer player(script);
    for (long f = 1; f <= 5; ++f) {
        // BeginFrame comes before NewFrame: the player hands in the events due in this frame, and
        // NewFrame turns them into the state that Input reports. The plain tap plays out in frames
        // 1 and 2, so by frame 5 no touch is left.
        player.BeginFrame(*world, f);
        Input::NewFrame(static_cast<double>(f));
    }
    EXPECT_EQ(player.waitingFor(), std::optional<std::string>("root/panel"));
    EXPECT_FALSE(player.finished());
    EXPECT_EQ(Input::touchCount(), 0);

    root->set_active(true);
    player.BeginFrame(*world, 6);
    Input::NewFrame(6.0);
    ASSERT_EQ(Input::touchCount(), 1); // both waits and the tap in the same frame
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The panel has no collider, so the centre of its quad is used: world (-0.5,-0.5), which is
    // pixel (16,16).
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(16, 16));
    EXPECT_FALSE(player.waitingFor());
    // A player with no steps left still counts as busy until the finger it put down has been
    // lifted, one frame later.
    EXPECT_FALSE(player.finished()); // the finger is still down
    player.BeginFrame(*world, 7);
    Input::NewFrame(7.0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(player.finished());
}

TEST_F(InputScriptRunTest, GoneWaitsAndQuitParseAndAGoneWaitHoldsWhileItsObjectIsActive) {
    // "gone" must stand as a word of its own: "gone-ish" is read as the name of an object to wait
    // for. A bare "wait gone" is an error rather than a wait for something called "gone", and quit
    // accepts no argument.
    const InputScript parsed = InputScript::Parse("1 wait gone  root/panel \n"
                                                  "2 wait gone\n"
                                                  "2 wait gone-ish\n"
                                                  "3 quit\n"
                                                  "4 quit now\n");
    std::vector<std::string> steps;
    for (const auto& s : parsed.steps()) steps.push_back(Describe(s));
    EXPECT_EQ(steps, (std::vector<std::string>{"1 wait gone root/panel", "2 wait gone-ish", "3 quit"}));
    EXPECT_EQ(parsed.errors(), (std::vector<std::string>{"line 2: wait gone <object name or path>",
                                                         "line 5: quit takes nothing after it"}));

    MakeCamera();
    SceneObject* root = world->CreateObject("root");
    MeshRenderer* quad = MakeQuad("panel", -1, -1, 0, 0, 0, Color::green());
    quad->sceneObject()->transform().SetParent(&root->transform());
    InputScriptPlayer player(std::make_shared<InputScript>(InputScript::Parse("0 wait gone root/panel\n"
                                                                              "1 tap on root\n")));
    tavtest::LogCapture log;
    // NewFrame is not needed here because the script has produced no input yet; the wait is tested
    // in BeginFrame.
    for (long f = 1; f <= 3; ++f) player.BeginFrame(*world, f);
    EXPECT_EQ(player.waitingFor(), std::optional<std::string>("root/panel"));
    root->set_active(false); // the parent going takes the child with it
    player.BeginFrame(*world, 4);
    EXPECT_FALSE(player.waitingFor());
    EXPECT_TRUE(log.Contains("input script: 'root/panel' is gone in frame 4"));
    // The tap at 1 is due in frame 5, one after the wait ended, so the player still has a step to
    // run.
    EXPECT_FALSE(player.finished()); // the tap counts from frame 4
}

TEST_F(InputScriptRunTest, AStillWaitHoldsUntilItsObjectIsWhereItWasAFrameBefore) {
    // As with "gone", "still" needs a name after it, and "stillness" is an ordinary object name.
    const InputScript parsed = InputScript::Parse("1 wait still  root/panel \n"
                                                  "2 wait still\n"
                                                  "2 wait stillness\n");
    std::vector<std::string> steps;
    for (const auto& s : parsed.steps()) steps.push_back(Describe(s));
    EXPECT_EQ(steps, (std::vector<std::string>{"1 wait still root/panel", "2 wait stillness"}));
    EXPECT_EQ(parsed.errors(), (std::vector<std::string>{"line 2: wait still <object name or path>"}));

    MakeCamera();
    SceneObject* root = world->CreateObject("root");
    MeshRenderer* quad = MakeQuad("panel", -1, -1, 0, 0, 0, Color::green());
    quad->sceneObject()->transform().SetParent(&root->transform());
    root->set_active(false);
    InputScriptPlayer player(std::make_shared<InputScript>(InputScript::Parse("0 wait still root/panel\n"
                                                                              "1 tap on root\n")));
    tavtest::LogCapture log;
    // inactive, then moving by less than a vector's equality tolerance a frame: held
    for (long f = 1; f <= 3; ++f) player.BeginFrame(*world, f);
    root->set_active(true);
    // In frame 4 the panel is active for the first time, so there is no earlier position to
    // compare with and the wait holds. From frame 5 to 8 each position differs from the last by
    // about 0.000001, which must still count as movement.
    for (long f = 4; f <= 8; ++f) {
        root->transform().set_position({static_cast<float>(f) * 1e-6f, 0, 0});
        player.BeginFrame(*world, f);
        EXPECT_EQ(player.waitingFor(), std::optional<std::string>("root/panel")) << f;
    }
    // Nothing has moved since the loop's last pass, so this is the first frame whose position
    // equals the one before.
    player.BeginFrame(*world, 9); // where it was in frame 8
    EXPECT_FALSE(player.waitingFor());
    EXPECT_TRUE(log.Contains("input script: 'root/panel' is still in frame 9"));
}

TEST_F(InputScriptRunTest, ATextWaitHoldsUntilAnActiveTextMeshShowsExactlyItsText) {
    // The text to wait for is trimmed at both ends but keeps its inner space. "textual" is read as
    // an object name.
    const InputScript parsed = InputScript::Parse("1 wait text  Blue hour \n"
                                                  "2 wait text\n"
                                                  "2 wait textual\n");
    std::vector<std::string> steps;
    for (const auto& s : parsed.steps()) steps.push_back(Describe(s));
    EXPECT_EQ(steps, (std::vector<std::string>{"1 wait text Blue hour", "2 wait textual"}));
    EXPECT_EQ(parsed.errors(), (std::vector<std::string>{"line 2: wait text <characters shown>"}));

    SceneObject* root = world->CreateObject("root");
    SceneObject* label = world->CreateObject("label", root);
    TextMesh* text = label->AddComponent<TextMesh>();
    text->set_text("Blue hour, live");
    InputScriptPlayer player(std::make_shared<InputScript>(InputScript::Parse("0 wait text Blue hour\n"
                                                                              "1 quit\n")));
    tavtest::LogCapture log;
    player.BeginFrame(*world, 1); // a longer text is not the text
    text->set_text("Blue hour");
    root->set_active(false); // nor is a text that is not shown
    player.BeginFrame(*world, 2);
    // Taking the label out of the inactive root makes it active again, so in frame 3 the disabled
    // component is the one reason left for the text not to show.
    label->transform().SetParent(nullptr);
    text->set_enabled(false);
    player.BeginFrame(*world, 3);
    // One check covers all three frames: a wait that has ended does not come back, so if any of
    // them had let it through, nothing would be waited for now.
    EXPECT_EQ(player.waitingFor(), std::optional<std::string>("Blue hour"));
    text->set_enabled(true);
    // In frame 4 all conditions hold together: exact text, active object and enabled component.
    player.BeginFrame(*world, 4);
    EXPECT_FALSE(player.waitingFor());
    EXPECT_TRUE(log.Contains("input script: 'Blue hour' is shown in frame 4"));
}

TEST(InputScriptQuit, AQuitStepEndsTheApplicationAfterItsFrame) {
    platform::FakeClock clock;
    // The limit of 50 frames ends the run if the quit step has no effect; the count below would
    // then be 50 and not 4.
    const char* args[] = {"tav", "--headless", "--frames", "50"};
    ApplicationOptions options;
    ASSERT_TRUE(ApplicationOptions::Parse(4, args, options, nullptr));
    Application app(options, &clock);
    InputSystem::Attach(app.world(), std::make_shared<InputScript>(InputScript::Parse("4 quit\n")));
    long frames = 0;
    auto counted = app.world().onFrameStage(EFrameStage::EndOfFrame).Connect([&] { ++frames; });
    EXPECT_EQ(app.Run(), 0);
    // Frame 4 is counted too, so the quit takes effect after that frame has run through its last
    // stage and does not cut it off.
    EXPECT_EQ(frames, 4);
    // The script is detached while the application's world still exists, and the shared input
    // state is cleared so that it does not leak into later tests.
    InputSystem::Detach(app.world());
    Input::Reset();
}
