// The app's PIN lock on a fake session and the stand-in keypad: when it opens, what a
// correct PIN does for each caller (start-up, idle, a PIN change), delete on the start-up
// lock, the older stored form rewritten at the first correct entry, and no PIN in the log.
#include "tests/app/main/MainTestSupport.h"
#include "tests/widgets/entry/FakePinKeypad.h"

#include "core/storage/kplAccount.h"
#include "core/storage/kplAccounts.h"
#include "platform/Crypto.h"
#include "services/vnPinStore.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "widgets/entry/kplIGui3dTavPinButtonMatrixProController.h"
#include "widgets/login/kplIGui3dTavLoginProController.h"

#include <memory>
#include <string>

using namespace main_test;

namespace {

class PinLockTest : public MainTest {
protected:
    void SetUp() override {
        MainTest::SetUp();
        keypads = widgets_test::InstallFakePinKeypads();
    }
    void TearDown() override {
        vnFactory::InstallCreatePin({});
        MainTest::TearDown();
    }
    // Saved connections (name, favourite) in the settings database before the start.
    void SaveConnections(const std::vector<std::pair<std::string, bool>>& favorites) {
        kpl::Storage::Data::Setting::set_pathDb((dir / "setting.ruvo").string());
        kpl::Storage::Data::Setting::Create();
        kpl::kplAccounts accounts;
        for (const auto& [name, favorite] : favorites) {
            kpl::kplAccount a;
            a.set_name(name);
            a.set_host("127.0.0.1");
            a.set_user("u-" + name);
            a.set_password("p");
            a.set_isFavorite(favorite);
            ASSERT_TRUE(accounts.AddStorage(a));
        }
    }
    void LockWith(const std::string& pin) {
        ASSERT_TRUE(vnPinStore::Store(pin));
        engine::Preferences::SetInt("pinActive", 1);
    }
    widgets_test::FakePinKeypadController* Keypad() const { return keypads->Current(); }
    void Enter(const std::string& digits) {
        ASSERT_NE(Keypad(), nullptr);
        Keypad()->Type(digits);
        Keypad()->PressSave();
        Frames(1);
    }

    std::shared_ptr<widgets_test::FakePinKeypads> keypads;
};

TEST_F(PinLockTest, ALockWithoutAStoredPinShowsNothingAndKeepsAutomaticLoginOff) {
    SaveConnections({{"a", true}});
    engine::Preferences::SetInt("pinActive", 1);
    tav_model* model = Make();
    Frames(1);
    EXPECT_EQ(keypads->made, 0);
    EXPECT_EQ(model->pin(), nullptr);
    EXPECT_EQ(model->pinValue(), 1);
    EXPECT_TRUE(session->starts.empty());

    // A PIN stored while the lock is off shows nothing either, and the favourite logs in.
    TearDown();
    SetUp();
    SaveConnections({{"a", true}});
    ASSERT_TRUE(vnPinStore::Store("1234"));
    model = Make();
    Frames(1);
    EXPECT_EQ(keypads->made, 0);
    EXPECT_EQ(session->starts.size(), 1u);
}

TEST_F(PinLockTest, TheStartUpLockLeavesOnlyWithTheRightPin) {
    SaveConnections({{"a", true}, {"b", true}});
    LockWith("4711");
    tav_model* model = Make();
    Frames(1);
    ASSERT_EQ(keypads->made, 1);
    EXPECT_EQ(keypads->lastName, "_pin");
    ASSERT_NE(model->pin(), nullptr);
    EXPECT_FALSE(Keypad()->autoHide());
    EXPECT_TRUE(Keypad()->hasReference());
    EXPECT_EQ(model->pin()->item()->layer(), kpl::Stage::Gui::System::overlayLayerID());
    EXPECT_NEAR(model->pin()->item()->transform()->localPosition().z, -90.0f, 1e-4f);

    // Delete with nothing typed only raises its event; a wrong PIN changes nothing.
    int deletes = 0;
    Keypad()->onDeletePressed() += [&deletes](kplIGui3dTavPinButtonMatrixProController*) { ++deletes; };
    Keypad()->PressDelete();
    Frames(1);
    EXPECT_EQ(deletes, 1);
    EXPECT_NE(model->pin(), nullptr);
    Enter("1234");
    EXPECT_NE(model->pin(), nullptr);
    Keypad()->PressDelete();

    // The right PIN with two favourites: the lock goes, the login screen stays.
    Enter("4711");
    EXPECT_EQ(model->pin(), nullptr);
    EXPECT_EQ(Keypad(), nullptr);
    EXPECT_NE(model->login(), nullptr);
    EXPECT_TRUE(session->starts.empty());
}

TEST_F(PinLockTest, TheIdleLockOpensOnceAndTheRightPinLogsInToTheOnlyFavouriteAgain) {
    SaveConnections({{"a", true}, {"b", false}});
    LockWith("4711");
    engine::Preferences::SetInt("idleTime", 1);
    engine::Preferences::SetInt("idleTimeValue", 1);
    tav_model* model = Make();
    Frames(1);
    // The start-up lock: the right PIN logs in to the only favourite.
    Enter("4711");
    ASSERT_EQ(session->starts.size(), 1u);
    EXPECT_EQ(session->starts[0].user, "u-a");

    // Idle: the lock opens; the first touch after it raises the handler again, and the
    // open lock stays the only one.
    Frames(62, 1000);
    EXPECT_TRUE(model->isInIdle());
    ASSERT_EQ(keypads->made, 2);
    ASSERT_NE(model->pin(), nullptr);
    kplHIDManager::onIdleCallback()(nullptr, false);
    EXPECT_EQ(keypads->made, 2);
    Enter("4711");
    EXPECT_EQ(model->pin(), nullptr);
    EXPECT_EQ(session->starts.size(), 2u);
}

TEST_F(PinLockTest, TheLockThatVerifiesAPinChangeDoesNotLogIn) {
    SaveConnections({{"a", true}});
    LockWith("4711");
    tav_model* model = Make();
    Frames(1);
    Enter("4711");
    ASSERT_EQ(session->starts.size(), 1u);

    // The settings page asks before its PIN editor opens.
    ASSERT_NE(model->login(), nullptr);
    model->login()->onChangePin()(model->login());
    ASSERT_NE(model->pin(), nullptr);
    EXPECT_TRUE(Keypad()->autoHide());
    Enter("4711");
    EXPECT_EQ(model->pin(), nullptr);
    EXPECT_EQ(session->starts.size(), 1u);

    // With autoHide, delete with nothing typed closes the lock.
    model->openPin(true, true);
    ASSERT_NE(model->pin(), nullptr);
    Keypad()->PressDelete();
    Frames(1);
    EXPECT_EQ(model->pin(), nullptr);
    EXPECT_EQ(session->starts.size(), 1u);
}

TEST_F(PinLockTest, AnOlderStoredFormOpensTheLockOnceAndIsRewritten) {
    const std::string md5 = platform::ToHexLower(platform::Md5("1234"));
    engine::Preferences::SetString("pin", md5);
    engine::Preferences::SetInt("pinActive", 1);
    tavtest::LogCapture log;
    tav_model* model = Make();
    Frames(1);
    Enter("9999");
    EXPECT_NE(model->pin(), nullptr);
    EXPECT_EQ(engine::Preferences::GetString("pin"), md5);
    Keypad()->PressDelete();
    Enter("1234");
    EXPECT_EQ(model->pin(), nullptr);
    const std::string stored = engine::Preferences::GetString("pin");
    EXPECT_NE(stored, md5);
    EXPECT_FALSE(vnPinStore::IsOlderForm(stored));
    EXPECT_TRUE(vnPinStore::Verify(stored, "1234"));
    // The rewritten form opens the next lock.
    model->openPin(false, false);
    Enter("1234");
    EXPECT_EQ(model->pin(), nullptr);
    for (const std::string& secret : {std::string("1234"), std::string("9999"), md5, stored})
        EXPECT_EQ(log.Count(secret), 0u) << secret;
}

} // namespace
