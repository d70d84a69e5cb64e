// Headless screens of the entry panels made by the widget factory: the app's PIN keypad
// with two digits typed, the scene's PIN pad with five of six digits in its pop-up, and a
// selection list of the three kinds of rows in a pop-up; upright and on a landscape screen.
#include "tests/widgets/WidgetsTestSupport.h"

#include "app/factory/vnFactoryCreators.h"
#include "engine/Screen.h"
#include "services/vnFactory.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/entry/kplGui3dTavPinButtonMatrixProController.h"
#include "widgets/entry/kplGui3dTavPinPadProController.h"
#include "widgets/entry/kplGui3dTavSelectionListProController.h"
#include "widgets/rows/kplIGui3dTavRowRadiusButtonProController.h"

#include <string>
#include <utility>

using namespace widgets_test;

namespace {

// The screen size is the test parameter, so gtest builds a new fixture for each size and no test
// has to tear down by hand. Start brings up the device, the panels and the widget factory; a test
// then creates its panel through the factory, feeds it keys or rows directly, lets two frames pass
// and compares the picture under a name that carries the size. Two of the tests put their panel
// into a pop-up, which must be updated before its size is read.
class ScreenshotEntryTest : public WidgetsScreenTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    // Runs after a skipped test as well, even when Start returned before the factory was
    // installed.
    void TearDown() override {
        vnFactoryCreators::Uninstall();
        WidgetsScreenTest::TearDown();
    }
    bool Start() {
        const auto [width, height] = GetParam();
        std::string error;
        if (!m_device.Start(width, height, &error)) {
            m_skipReason = error;
            return false;
        }
        engine::Screen::SetSize(width, height);
        StartPanels(true, 0);
        vnFactoryCreators::Install();
        // The camera is read only after StartPanels; its whole visible width and height become the
        // app area, which the pop-ups and panels are then made for.
        const engine::Vector2 view = kpl::Stage::Gui::System::mainCamera()->worldViewDelta();
        vnScreen::SetAppWidth(view.x, false);
        vnScreen::SetAppHeight(view.y, false);
        return true;
    }
    // For example, pin_pad at 1080 by 1920 gives pin_pad_1080x1920.png, so the two sizes never
    // share a reference.
    static std::string Name(const char* what) {
        const auto [width, height] = GetParam();
        return std::string(what) + "_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
    }
    // A pop-up over the app area titled `title`, as the owners of these panels open them.
    static kplIGui3dTavPopUpProController& PopUp(const char* title, bool oneItem) {
        kplIGui3dTavPopUpProController* popUp = vnFactory::CreatePopUp().get();
        popUp->set_title(title);
        popUp->set_iconColor({0, 0, 0, 0});
        popUp->set_oneItem(oneItem);
        // This update comes before the reference is handed out, because the PIN pad test sizes its
        // pad from the pop-up's item.
        popUp->Update();
        return *popUp;
    }
};

} // namespace

TEST_P(ScreenshotEntryTest, TheAppKeypadWithTwoDigitsTyped) {
    if (!Start()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto* keypad = dynamic_cast<kplGui3dTavPinButtonMatrixProController*>(vnFactory::CreatePin("_pin").get());
    ASSERT_NE(keypad, nullptr);
    // Keys go straight to the keypad's body, so the digits do not depend on where the buttons lie
    // on either screen.
    keypad->body().Press("4");
    keypad->body().Press("7");
    Frames(2);
    Check(Name("pin_keypad"));
}

TEST_P(ScreenshotEntryTest, TheScenePinPadWithFiveDigitsInItsPopUp) {
    if (!Start()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    kplIGui3dTavPopUpProController& popUp = PopUp("Entrance door", true);
    auto* pad = dynamic_cast<kplGui3dTavPinPadProController*>(vnFactory::CreatePinPad("_pinPadPopUp").get());
    ASSERT_NE(pad, nullptr);
    const float R = RowH();
    // The pad is as wide as the pop-up and one row height shorter: in a pop-up 10 units high with
    // rows of 1, it gets 9.
    pad->item()->set_size({popUp.item()->size().x, popUp.item()->size().y - R, 0});
    // The length is set before any key is pressed. Five keys follow, so the entry stays one digit
    // short of complete and the pad is pictured while still being filled.
    pad->set_PinDigit(6);
    popUp.list()->AddItem(pad, kpl::Value{}, false);
    popUp.Update();
    pad->Update();
    for (const char* key : {"2", "5", "8", "0", "1"}) pad->body().Press(key);
    Frames(2);
    Check(Name("pin_pad"));
}

TEST_P(ScreenshotEntryTest, ASelectionListOfTheThreeKindsOfRows) {
    if (!Start()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    kplIGui3dTavPopUpProController& popUp = PopUp("Where is it?", false);
    auto* list = dynamic_cast<kplGui3dTavSelectionListProController*>(vnFactory::CreateSelectionList().get());
    ASSERT_NE(list, nullptr);
    list->addItem("Living room", ESelectionRowItemType::RadiusOnly, "");
    list->addItem("Kitchen", ESelectionRowItemType::RadiusOnly, "");
    // This row has index 2, the one selected further down. It is the only one here with both a
    // radius button and an input, so choosing it shows the two working together.
    list->addItem("Other room", ESelectionRowItemType::RadiusAndInput, "Garage");
    list->addItem("Note", ESelectionRowItemType::InputOnly, "By the window");
    // The list works out its own size from the height of one row, and is asked only after all four
    // rows are in and before the pop-up takes it.
    list->item()->set_size(list->baseItemSizeFromItemSize(RowH()));
    popUp.list()->AddItem(list, kpl::Value{}, false);
    popUp.Update();
    list->Update();
    // the third row chosen: its field becomes editable
    list->rows()[2]->onSelectionChange()(list->rows()[2], true);
    Frames(2);
    Check(Name("selection_list"));
}

// Every test above runs once per pair: the suffix /0 in its name is the upright screen and /1 the
// landscape one.
INSTANTIATE_TEST_SUITE_P(Sizes, ScreenshotEntryTest, ::testing::Values(std::pair{1080, 1920}, std::pair{1280, 720}));
