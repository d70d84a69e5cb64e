// The PIN keypad stand-in that the main controller's and the settings page's tests use:
// made through vnFactory's slot, and following the keypad's rules against vnPinStore.
#include "tests/widgets/entry/FakePinKeypad.h"

#include "engine/Preferences.h"
#include "platform/Paths.h"
#include "tests/scene/SceneTestSupport.h"
#include "tests/widgets/WidgetsTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace widgets_test {
namespace {

// Each test starts from a folder and preferences of its own, and events lists what the open keypad
// raised, in order.
class PinKeypadStandIn : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        platform::SetUserDataDir(folder.dir());
        engine::Preferences::Reset();
        keypads = InstallFakePinKeypads();
    }
    void TearDown() override {
        // The slot outlives the fixture and its function shares ownership of keypads, so it is
        // emptied here before the next test.
        vnFactory::InstallCreatePin({});
        engine::Preferences::Reset();
        platform::SetUserDataDir({});
        WidgetsTest::TearDown();
    }

    FakePinKeypadController* Open() {
        auto keypad = vnFactory::CreatePin("_pin");
        auto* fake = keypads->Current();
        if (!fake) return nullptr;
        fake->onCorrectInsertPin() += [this](auto*) { events.push_back("correct"); };
        fake->onClose() += [this](auto*) { events.push_back("close"); };
        fake->onDeletePressed() += [this](auto*) { events.push_back("delete"); };
        fake->onSavePressed() += [this](auto*) { events.push_back("save"); };
        return fake;
    }

    scene_test::TempFolder folder;
    std::shared_ptr<FakePinKeypads> keypads;
    std::vector<std::string> events;
};

TEST_F(PinKeypadStandIn, SaveChecksThroughTheStoreOnceAReferenceIsGiven) {
    ASSERT_TRUE(vnPinStore::Store("1234"));
    FakePinKeypadController* keypad = Open();
    ASSERT_NE(keypad, nullptr);
    EXPECT_EQ(keypads->lastName, "_pin");

    keypad->Type("1234");
    keypad->PressSave();
    EXPECT_EQ(events, (std::vector<std::string>{"save"})) << "no reference yet: no check";

    events.clear();
    // setPin only keeps the string and marks a reference as given. PressSave compares the typed
    // digits through vnPinStore, so "correct" depends on the PIN stored at the top of the test.
    keypad->setPin(engine::Preferences::GetString("pin"));
    keypad->Type("99"); // the digits stay until delete: still 1234
    EXPECT_EQ(keypad->getPin(), "1234");
    keypad->PressSave();
    EXPECT_EQ(events, (std::vector<std::string>{"save", "correct"}));

    events.clear();
    // Delete drops all the digits at once, so typing starts again from nothing: "123" is too short
    // to raise anything, and the added 5 makes four digits that raise "save" but fail the check.
    keypad->PressDelete();
    keypad->Type("123");
    keypad->PressSave();
    keypad->PressDigit('5');
    keypad->PressSave();
    EXPECT_EQ(events, (std::vector<std::string>{"delete", "save"})) << "three digits save nothing; 1235 is wrong";
}

TEST_F(PinKeypadStandIn, DeleteClosesOnlyAnEmptyAutoHidingKeypad) {
    FakePinKeypadController* keypad = Open();
    ASSERT_NE(keypad, nullptr);
    // Nothing is typed, but autoHide is still off, so this raises "delete" and not "close".
    keypad->PressDelete();
    keypad->set_autoHide(true);
    keypad->Type("1");
    keypad->PressDelete();
    keypad->PressDelete();
    EXPECT_EQ(events, (std::vector<std::string>{"delete", "delete", "close"}));
}

} // namespace
} // namespace widgets_test
