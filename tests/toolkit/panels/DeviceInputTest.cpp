// The device-input pad on a started GUI system, driven by scripted touch lines on the
// fake clock in both modes: taps, moves, long touches, two-finger presses and the
// two-finger double tap, three-finger scrolls, four fingers and touches off the pad;
// each gesture's event with its position and movement, and its log line in the same
// order.
#include "tests/toolkit/PanelsTestSupport.h"

#include "tests/support/testing/LogCapture.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/panels/kplGui3dDeviceInputPro.h"

#include <string>
#include <vector>

using namespace toolkit_test;
using engine::Vector2;
using EMode = kplGui3dDeviceInputProControllerEMode;

namespace {

struct Gesture {
    std::string name;
    Vector2 position, delta;
    bool operator==(const Gesture&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Gesture& g) {
    return os << g.name << " (" << g.position.x << ", " << g.position.y << ") (" << g.delta.x << ", " << g.delta.y
              << ")";
}

class DeviceInputTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        StartPanels();
    }

    // A pad 1 x 1 in the middle of the screen (pixels 60..1020 across, 480..1440 up),
    // made by the classic system, every event recorded.
    kplGui3dDeviceInputProController& NewPad(EMode mode) {
        const kplGui3dSystem::Widget w = kplGui3dSystem::Create3dDeviceInputPro();
        auto* pad = dynamic_cast<kplGui3dDeviceInputProController*>(w.controller);
        EXPECT_NE(nullptr, pad);
        pad->set_eMode(mode);
        Place(*pad->item(), -0.5f, 0.5f, 1, 1);
        auto record = [this](const char* name) {
            return [this, name](kplIGui3dDeviceInputProController*, Vector2 p, Vector2 d) {
                gestures.push_back({name, p, d});
            };
        };
        pad->onMouseUpCallback() += record("onMouseLeftUp");
        pad->onMouseDownCallback() += record("onMouseLeftDown");
        pad->onMouseLeftClickCallback() += record("onMouseLeftClick");
        pad->onMouseRightClickCallback() += record("onMouseRightClick");
        pad->onMouseMoveCallback() += record("onMouseMove");
        pad->onMouseDragCallback() += record("onMouseDrag");
        pad->onMouseScrollCallback() += record("onMouseScroll");
        return *pad;
    }

    // Runs a script of "<frame offset> <command>" lines from the next frame on, and as
    // many frames as it needs and two more.
    void Run(const std::vector<std::pair<int, std::string>>& lines) {
        const long first = static_cast<long>(world->time().frameCount) + 1;
        std::string script;
        int last = 0;
        for (const auto& [offset, command] : lines) {
            script += std::to_string(first + offset) + " " + command + "\n";
            last = std::max(last, offset);
        }
        Script(script);
        Frames(last + 3);
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Gesture& g : gestures) names.push_back(g.name);
        return names;
    }
    std::vector<std::string> LoggedGestures() const {
        std::vector<std::string> names;
        for (const std::string& line : log.Lines()) {
            const auto at = line.find("[DeviceInput][");
            if (at == std::string::npos) continue;
            const auto end = line.find(']', at + 14);
            names.push_back(line.substr(at + 14, end - at - 14));
        }
        return names;
    }

    tavtest::LogCapture log;
    std::vector<Gesture> gestures;
};

std::string Touch(const char* phase, int finger, int x, int y) {
    return std::string("touch ") + phase + " " + std::to_string(finger) + " " + std::to_string(x) + " " +
           std::to_string(y);
}

using List = std::vector<std::string>;

} // namespace

TEST_F(DeviceInputTest, TrackPadOneFingerTapsMovesAndLongTouches) {
    NewPad(EMode::TrackPad);

    // a quick tap: one left click where the finger was
    Run({{0, Touch("began", 0, 500, 900)}, {1, Touch("ended", 0, 500, 900)}});
    ASSERT_EQ(List{"onMouseLeftClick"}, Names());
    EXPECT_EQ((Vector2{500, 900}), gestures[0].position);

    // touch, move for half a second, lift: moves, then one left up, no click
    gestures.clear();
    std::vector<std::pair<int, std::string>> moving{{0, Touch("began", 0, 500, 900)}};
    for (int i = 1; i <= 5; ++i) moving.push_back({i, Touch("moved", 0, 500 + 10 * i, 900)});
    moving.push_back({6, Touch("ended", 0, 550, 900)});
    Run(moving);
    EXPECT_EQ((List{"onMouseMove", "onMouseMove", "onMouseMove", "onMouseMove", "onMouseMove", "onMouseLeftUp"}),
              Names());
    EXPECT_EQ((Gesture{"onMouseMove", {510, 900}, {10, 0}}), gestures[0]);

    // held still for two seconds and lifted without moving: a click
    gestures.clear();
    Run({{0, Touch("began", 0, 500, 900)}, {16, Touch("ended", 0, 500, 900)}});
    EXPECT_EQ(List{"onMouseLeftClick"}, Names());

    // the pointer's click on the pad is the Standard mode's tap only
    gestures.clear();
    Run({{0, "click 500 900"}});
    EXPECT_EQ(List{}, Names());

    EXPECT_EQ((List{"onMouseLeftClick", "onMouseMove", "onMouseMove", "onMouseMove", "onMouseMove", "onMouseMove",
                    "onMouseLeftUp", "onMouseLeftClick"}),
              LoggedGestures());
}

TEST_F(DeviceInputTest, TrackPadTwoFingersPressDragAndRightClickOncePerDoubleTap) {
    auto& pad = NewPad(EMode::TrackPad);

    // landing and lifting together: one left down, one left up
    Run({{0, Touch("began", 0, 500, 900)},
         {0, Touch("began", 1, 600, 900)},
         {1, Touch("moved", 0, 510, 910)},
         {1, Touch("moved", 1, 630, 930)},
         {2, Touch("ended", 0, 510, 910)},
         {2, Touch("ended", 1, 630, 930)}});
    EXPECT_EQ((List{"onMouseLeftDown", "onMouseDrag", "onMouseLeftUp"}), Names());
    EXPECT_EQ((Gesture{"onMouseDrag", {510, 910}, {20, 20}}), gestures[1]);
    EXPECT_EQ(0, pad.trakState());

    // a two-finger double tap held for ten frames: exactly one right click
    gestures.clear();
    Run({{0, Touch("began", 0, 500, 900)},
         {0, Touch("began", 1, 600, 900)},
         {1, Touch("ended", 0, 500, 900)},
         {1, Touch("ended", 1, 600, 900)},
         {2, Touch("began", 0, 500, 900)},
         {2, Touch("began", 1, 600, 900)},
         {12, Touch("ended", 0, 500, 900)},
         {12, Touch("ended", 1, 600, 900)}});
    EXPECT_EQ((List{"onMouseLeftDown", "onMouseLeftUp", "onMouseLeftDown", "onMouseRightClick", "onMouseLeftUp"}),
              Names());
    EXPECT_EQ(LoggedGestures().back(), "onMouseLeftUp");
}

TEST_F(DeviceInputTest, ThreeFingersScrollFourFingersAndTouchesOffThePadGiveNothing) {
    for (EMode mode : {EMode::TrackPad, EMode::Standard}) {
        SCOPED_TRACE(ToString(mode));
        auto& pad = NewPad(mode);
        gestures.clear();

        // three fingers moving: one scroll per frame with the summed movement
        Run({{0, Touch("began", 0, 500, 900)},
             {0, Touch("began", 1, 600, 900)},
             {0, Touch("began", 2, 700, 900)},
             {1, Touch("moved", 0, 510, 900)},
             {1, Touch("moved", 1, 600, 910)},
             {1, Touch("moved", 2, 705, 905)},
             {2, Touch("moved", 0, 520, 900)},
             {2, Touch("moved", 1, 600, 920)},
             {2, Touch("moved", 2, 710, 910)},
             {3, Touch("ended", 0, 520, 900)},
             {3, Touch("ended", 1, 600, 920)},
             {3, Touch("ended", 2, 710, 910)}});
        EXPECT_EQ((List{"onMouseScroll", "onMouseScroll"}), Names());
        for (const Gesture& g : gestures) EXPECT_EQ((Vector2{15, 15}), g.delta);
        if (!gestures.empty()) {
            EXPECT_EQ((Vector2{510, 900}), gestures[0].position);
        }

        // four fingers: nothing
        gestures.clear();
        std::vector<std::pair<int, std::string>> four;
        for (int f = 0; f < 4; ++f) {
            four.push_back({0, Touch("began", f, 400 + 100 * f, 900)});
            four.push_back({1, Touch("moved", f, 410 + 100 * f, 910)});
            four.push_back({2, Touch("ended", f, 410 + 100 * f, 910)});
        }
        Run(four);
        EXPECT_EQ(List{}, Names());

        // touch 0 off the pad (above it), touch 1 on it: nothing
        Run({{0, Touch("began", 0, 500, 1700)},
             {0, Touch("began", 1, 600, 900)},
             {1, Touch("moved", 0, 510, 1710)},
             {1, Touch("moved", 1, 610, 910)},
             {2, Touch("ended", 0, 510, 1710)},
             {2, Touch("ended", 1, 610, 910)}});
        EXPECT_EQ(List{}, Names());

        pad.item()->gameObject()->Destroy();
        Frames(1);
    }
}

TEST_F(DeviceInputTest, StandardOneFingerMovesWithTheButtonUpAndATapClicksAtZero) {
    auto& pad = NewPad(EMode::Standard);
    pad.set_doubleClickTime(50); // read by no recogniser
    EXPECT_EQ(50, pad.doubleClickTime());

    Run({{0, Touch("began", 0, 500, 900)},
         {1, Touch("moved", 0, 520, 900)},
         {2, Touch("moved", 0, 530, 890)},
         {3, Touch("ended", 0, 530, 890)}});
    EXPECT_EQ((List{"onMouseLeftUp", "onMouseMove", "onMouseLeftUp", "onMouseMove"}), Names());
    EXPECT_EQ((Gesture{"onMouseMove", {530, 890}, {10, -10}}), gestures[3]);

    // a tap (the pointer's click on the pad)
    gestures.clear();
    Run({{0, "click 500 900"}});
    EXPECT_EQ((std::vector<Gesture>{{"onMouseLeftClick", {0, 0}, {0, 0}}}), gestures);

    // two fingers: left down on landing, a drag while moving, left up on lifting
    gestures.clear();
    Run({{0, Touch("began", 0, 500, 900)},
         {0, Touch("began", 1, 600, 900)},
         {1, Touch("moved", 0, 510, 900)},
         {2, Touch("ended", 0, 510, 900)},
         {2, Touch("ended", 1, 600, 900)}});
    EXPECT_EQ((List{"onMouseLeftDown", "onMouseDrag", "onMouseLeftUp"}), Names());
    EXPECT_EQ((Vector2{5, 0}), gestures[1].delta);

    EXPECT_EQ((List{"onMouseLeftUp", "onMouseMove", "onMouseLeftUp", "onMouseMove", "onMouseLeftClick",
                    "onMouseLeftDown", "onMouseDrag", "onMouseLeftUp"}),
              LoggedGestures());
}
