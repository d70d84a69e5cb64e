// Headless screens of the remote-control panel made by the widget factory, upright and on
// a landscape screen: three sources with the navigator and four configured function
// buttons, the left key pad open, the list of further components with two rows, and the
// knob held out to the right.
#include "tests/app/factory/RemoteControlTestSupport.h"

#include "engine/Screen.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "widgets/page/kplIGui3dTavImageProController.h"
#include "widgets/remote/kplGui3dTavRemoteNavigatorProController.h"
#include "widgets/rows/kplIGui3dTavRowSwitchProController.h"

#include <gtest/gtest.h>

using namespace remote_test;
using namespace widgets_test;
using Panel = kplGui3dTavRemoteControlProController;
using EMore = DeviceSpec::EMore;

namespace {

// Shows a remote-control panel with three sources in four states and compares each with a
// reference picture on an upright and a landscape screen. NewPanel builds the panel from device
// specs and attaches the handler that fills its list; Press and the knob test then write pointer
// input for coming frames, which Frames plays before Check takes the picture. START comes first in
// each test, because the panel needs the device, the creators and the app area that Start sets up.
class ScreenshotRemoteControlTest : public WidgetsScreenTest {
protected:
    void TearDown() override {
        vnFactoryCreators::Uninstall();
        WidgetsScreenTest::TearDown();
    }
    // Returns false, with the reason in m_skipReason, when the device cannot start; nothing else
    // has been set up by then.
    bool Start(int width, int height) {
        std::string error;
        if (!m_device.Start(width, height, &error)) {
            m_skipReason = error;
            return false;
        }
        engine::Screen::SetSize(width, height);
        StartPanels(true, 0);
        vnFactoryCreators::Install();
        const engine::Vector2 view = kpl::Stage::Gui::System::mainCamera()->worldViewDelta();
        vnScreen::SetAppWidth(view.x, false);
        vnScreen::SetAppHeight(view.y, false);
        return true;
    }
    // Three sources, the first with a navigation pad (directions, OK and the four function
    // buttons), a key pad and a list of two entries.
    Panel& NewPanel() {
        // Only this source has further components, so the list test depends on it being the one
        // shown at first.
        DeviceSpec tv{.title = "TV", .keys = 12, .more = EMore::List, .moreCount = 2};
        tv.entries = {0, 1, 2, 3, 4, 5, 6, 7, 14};
        auto* p = dynamic_cast<Panel*>(
            vnFactory::CreateRemoteControl(Model({tv,
                                                  {.title = "Disc", .icon = "disc", .keys = 12},
                                                  {.title = "Radio", .icon = "player", .navigator = false, .keys = 8}}))
                .get());
        // Attached before any test opens the list, so the handler is there when rows are asked
        // for. It captures nothing and reaches the panel through `sender`, so it may be called
        // long after NewPanel has returned.
        p->buildListViewElement() +=
            [](kplIGui3dTavRemoteControlProController* sender, const ListViewModel& list, int index, float width) {
                auto row = vnFactory::CreateSwitch("row" + std::to_string(index));
                // Leaving here adds no row, which the list test notices by its count.
                if (!row || !sender->listView()) return;
                row->SetIcon(IconModel::SwitchOffIcon(), IconModel::SwitchOnIcon());
                if (kplIGui3dMeshText* t = row->text()) {
                    // The first entry reads "Subtitles" and any other "Night mode"; with moreCount
                    // 2 the list shows one of each.
                    t->set_text(list.Components()[static_cast<std::size_t>(index)].text() == "entry 0" ? "Subtitles"
                                                                                                       : "Night mode");
                    t->Update();
                }
                // The width comes from the panel, while the row keeps the height it was made with.
                row->item()->set_size({width, row->item()->size().y, 0});
                sender->listView()->AddItem(row.get(), kpl::Value{}, false);
            };
        Frames(2);
        return *p;
    }
    // Clicks the item at its place on screen. The script names absolute frames, so the click is
    // set for the frame after the current one: with frameCount at 11 the text starts "12 click",
    // and the four frames that follow play the click and give the panel time to react.
    void Press(const kplIGui3dItem* item) {
        Frames(1);
        Script(std::to_string(static_cast<long>(world->time().frameCount) + 1) + " click " + Px(*item) + "\n");
        Frames(4);
    }
};

// A macro, since GTEST_SKIP returns from the function it stands in; inside a helper function it
// would leave only the helper and the test body would go on.
#define START(w, h) \
    if (!Start(w, h)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason

struct Screen {
    int w, h;
    const char* suffix;
};
const Screen kScreens[] = {{1080, 1920, "1080x1920"}, {1280, 720, "1280x720"}};

// Adds the screen as a parameter here, so that the base fixture takes plain sizes.
class ScreenshotRemoteControlScreens : public ScreenshotRemoteControlTest,
                                       public ::testing::WithParamInterface<Screen> {};

TEST_P(ScreenshotRemoteControlScreens, Navigator) {
    START(GetParam().w, GetParam().h);
    NewPanel();
    Check(std::string("remote_control_navigator_") + GetParam().suffix + ".png");
}

TEST_P(ScreenshotRemoteControlScreens, KeyPad) {
    START(GetParam().w, GetParam().h);
    Panel& p = NewPanel();
    Press(p.keyPadLeftButton()->item());
    Check(std::string("remote_control_keypad_") + GetParam().suffix + ".png");
}

TEST_P(ScreenshotRemoteControlScreens, ListView) {
    START(GetParam().w, GetParam().h);
    Panel& p = NewPanel();
    Press(p.keyPadRightButton()->item());
    // Fatal, because the next line uses the pointer; the row count is only expected, so the
    // picture is still compared when it is wrong.
    ASSERT_NE(p.listView(), nullptr);
    EXPECT_EQ(p.listView()->children().size(), 2u);
    Check(std::string("remote_control_list_") + GetParam().suffix + ".png");
}

TEST_P(ScreenshotRemoteControlScreens, KnobPushedRight) {
    START(GetParam().w, GetParam().h);
    Panel& p = NewPanel();
    const engine::Vector3 c = p.navigator()->item()->bounds().center();
    const std::string at = Px(c);
    // Px gives the pixel position as text with a space between the numbers: "540 960" becomes x =
    // 540 and y = 960.
    const int x = std::stoi(at.substr(0, at.find(' '))), y = std::stoi(at.substr(at.find(' ') + 1));
    // Read once, so the four steps fall on consecutive frames: with f = 10 the button goes down at
    // 11 and the pointer moves at 12, 13 and 14.
    const long f = static_cast<long>(world->time().frameCount);
    auto xy = [](int px, int py) { return std::to_string(px) + " " + std::to_string(py); };
    // the drag starts past the toolkit's tolerance, then the knob goes out to the right
    Script(std::to_string(f + 1) + " mouse down 0 " + xy(x, y) + "\n" + std::to_string(f + 2) + " mouse move " +
           xy(x + 30, y) + "\n" + std::to_string(f + 3) + " mouse move " + xy(x + 70, y) + "\n" +
           std::to_string(f + 4) + " mouse move " + xy(x + 400, y) + "\n");
    // Six frames run past the last move. The script has no release, so the knob is still held when
    // the picture is taken.
    Frames(6);
    Check(std::string("remote_control_knob_right_") + GetParam().suffix + ".png");
}

// Names each run by its suffix, which has only letters and digits, as GoogleTest requires of
// parameter names.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenshotRemoteControlScreens, ::testing::ValuesIn(kScreens),
                         [](const auto& p) { return std::string(p.param.suffix); });

} // namespace
