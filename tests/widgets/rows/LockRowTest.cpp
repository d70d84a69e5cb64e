// The lock row: the code-mode table, right, wrong and empty codes typed on the on-screen
// keyboard and on the desktop's keys, a field closed with nothing typed, the widened
// floor-plan entry and every way it ends (the row destroyed meanwhile included), timer mode, GetValueAsString, the
// layouts of the code field, the blink routines it asks its component for, and no typed code in the log.
#include "tests/widgets/rows/CommandRowTestSupport.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/core/kplIGui3dMeshText.h"

#include <algorithm>
#include <memory>
#include <vector>

using namespace widgets_test;
using engine::Vector3;
using EStyle = kplGui3dItemEVisualStyle;
using Mode = ELockRequestPasswordMode;
using kpl::Stage::Gui::System;

namespace {

class LockRowTest : public CommandRowFixture<WidgetsTest> {
protected:
    // Starts on the touch road (the on-screen keyboard) unless `desktop`.
    void Begin(bool desktop = false) {
        m_desktop = desktop;
        keyboards = tavtest::FakeTouchScreenKeyboard::Install();
        StartPanels(desktop);
    }
    void Restart(bool desktop = false) {
        TearDown();
        SetUp();
        values.clear();
        componentTaps = 0;
        Begin(desktop);
    }
    kplGui3dTavRowLockProController& NewRow(EStyle style = EStyle::RowStyle, float W = 1.2f, float H = 0.25f,
                                            float x = -0.6f, float y = 0.5f) {
        m_shell = &MakeRow<RecordingLockPro>("lock", W, H, style, x, y);
        auto& row = m_shell->controller();
        row.SetIcon(TwoLooks());
        row.set_password(vnUtility::CalculateMD5Hash("6482"));
        row.onValueChangeCallback() += [this](kplIGui3dTavRowLockProController* r) { values.push_back(r->GetValue()); };
        row.onClickComponentCallback() += [this] { ++componentTaps; };
        return row;
    }
    static kplIGui3dItem& Button(kplGui3dTavRowLockProController& row) { return *row.component()->item(); }
    static kplIGui3dItem& Field(kplGui3dTavRowLockProController& row) { return *row.oText()->item(); }
    void Tap(kplGui3dTavRowLockProController& row) {
        Script(At(1) + (m_desktop ? " click " : " tap ") + Px(Button(row)) + "\n");
        Frames(3);
    }
    // Types `code` on the open on-screen keyboard and confirms it.
    void Enter(const std::string& code) {
        ASSERT_TRUE(keyboards->last());
        keyboards->last()->Type(code);
        Frames(1);
        keyboards->last()->PressDone();
        Frames(2);
    }
    bool KeyboardOpen() const { return keyboards->last() && keyboards->last()->active(); }
    int Asked(const std::string& routine) const {
        return static_cast<int>(std::count(m_shell->asked.begin(), m_shell->asked.end(), routine));
    }

    std::shared_ptr<tavtest::FakeTouchScreenKeyboard::Recorder> keyboards;
    RecordingLockPro* m_shell = nullptr;
    bool m_desktop = false;
    std::vector<bool> values;
    int componentTaps = 0;
};

} // namespace

TEST_F(LockRowTest, TheModeSaysWhichDirectionAsksForTheCode) {
    struct Case {
        Mode mode;
        bool value;
        bool asks;
    } cases[] = {
        {Mode::Deactivation, false, false}, {Mode::Deactivation, true, true}, {Mode::Activation, true, false},
        {Mode::Activation, false, true},    {Mode::Always, false, true},      {Mode::Always, true, true},
        {Mode::Unknown, false, true},       {Mode::Unknown, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.mode) + (c.value ? ", true" : ", false"));
        Restart();
        auto& row = NewRow();
        row.set_passwordMode(c.mode);
        row.SetValue(c.value);
        Tap(row);
        EXPECT_EQ(c.asks, Field(row).isActive());
        EXPECT_EQ(c.asks, KeyboardOpen());
        if (c.asks) {
            EXPECT_TRUE(values.empty());
            EXPECT_EQ(c.value, row.GetValue());
        } else {
            EXPECT_EQ(std::vector<bool>{!c.value}, values);
            // the look follows when the owner sets the confirmed value
            EXPECT_TRUE(c.value ? ShowsSelected(*row.lockMesh()) : ShowsNormal(*row.lockMesh()));
        }
    }
}

TEST_F(LockRowTest, TheTypedCodeIsCheckedByItsDigest) {
    struct Case {
        const char* name;
        std::string password; // the digest's code
        std::string typed;
        bool right;
    } cases[] = {
        {"right code", "6482", "6482", true},
        {"wrong code", "6482", "6483", false},
        {"empty entry, digest of the empty text", "", "", true},
        {"empty entry, a code set", "6482", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        tavtest::LogCapture log;
        auto& row = NewRow();
        row.set_password(vnUtility::CalculateMD5Hash(c.password));
        Tap(row);
        ASSERT_TRUE(KeyboardOpen());
        EXPECT_TRUE(keyboards->last()->options().secure);
        Enter(c.typed);
        EXPECT_FALSE(Field(row).isActive());
        EXPECT_EQ("", row.oText()->textValue());
        if (c.right) {
            EXPECT_EQ(std::vector<bool>{true}, values);
            EXPECT_TRUE(row.GetValue());
            EXPECT_TRUE(ShowsSelected(*row.lockMesh()));
            EXPECT_EQ(0, Asked("co_BlinkError"));
        } else {
            EXPECT_TRUE(values.empty());
            EXPECT_FALSE(row.GetValue());
            EXPECT_EQ(1, Asked("co_BlinkError"));
            EXPECT_TRUE(m_shell->IsRoutineRunning("co_BlinkError"));
        }
        if (!c.typed.empty()) {
            for (const std::string& line : log.Lines()) EXPECT_EQ(std::string::npos, line.find(c.typed)) << line;
        }
    }
}

TEST_F(LockRowTest, DesktopKeysEnterTheCodeAndTheNextEntryStartsEmpty) {
    Begin(/*desktop*/ true);
    tavtest::LogCapture log;
    auto& row = NewRow();
    const std::string on = Px(Button(row));
    Script(At(1) + " click " + on + "\n" + At(4) + " text 6482\n" + At(6) + " key press Return\n");
    Frames(8);
    EXPECT_EQ(std::vector<bool>{true}, values);
    EXPECT_EQ("", row.oText()->textValue());
    // locking again asks again; a wrong code leaves the value
    Script(At(1) + " click " + on + "\n" + At(4) + " text 12\n" + At(6) + " key press Return\n");
    Frames(8);
    EXPECT_EQ(std::vector<bool>{true}, values);
    EXPECT_TRUE(row.GetValue());
    EXPECT_EQ(1, Asked("co_BlinkError"));
    for (const std::string& line : log.Lines()) EXPECT_EQ(std::string::npos, line.find("6482")) << line;
}

// A field closed with nothing typed is no attempt, whatever the stored code: a tap on an
// empty part of the page, a tap on another row's button (which that tap does not press:
// the next one does), the back key or Escape send nothing and flash nothing. A code typed
// before the tap beside the field is still checked.
TEST_F(LockRowTest, ClosingTheFieldWithNothingTypedSendsNothingWhateverTheCode) {
    enum class End { Beside, OtherRow, Back, Escape };
    struct Case {
        const char* name;
        std::string code;
        std::string typed;
        End end;
        bool opens;
        int blinks;
    } cases[] = {
        {"empty code, a tap on nothing", "", "", End::Beside, false, 0},
        {"empty code, a tap on another row's button", "", "", End::OtherRow, false, 0},
        {"empty code, the back key", "", "", End::Back, false, 0},
        {"empty code, Escape on a desktop", "", "", End::Escape, false, 0},
        {"a code set, a tap on nothing", "6482", "", End::Beside, false, 0},
        {"the right code typed, a tap on nothing", "6482", "6482", End::Beside, true, 0},
        {"a wrong code typed, a tap on another row's button", "6482", "12", End::OtherRow, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart(/*desktop*/ c.end == End::Escape);
        auto& row = NewRow();
        row.set_password(vnUtility::CalculateMD5Hash(c.code));
        // a row whose tap needs no code: a press on its button switches it at once
        auto& other = MakeRow<RecordingLockPro>("other", 1.2f, 0.25f, EStyle::RowStyle, -0.6f, -0.3f).controller();
        other.set_passwordMode(Mode::Deactivation);
        int otherPresses = 0;
        other.onValueChangeCallback() += [&](kplIGui3dTavRowLockProController*) { ++otherPresses; };
        Tap(row);
        ASSERT_TRUE(Field(row).isActive());
        if (!c.typed.empty()) {
            keyboards->last()->Type(c.typed);
            Frames(1);
        }
        switch (c.end) {
        case End::Beside:
            Script(At(1) + " tap " + Px(Vector3{0, -0.8f, 0}) + "\n");
            Frames(3);
            break;
        case End::OtherRow: Tap(other); break;
        case End::Back:
            keyboards->last()->PressCancel();
            Frames(2);
            break;
        case End::Escape:
            Script(At(1) + " key press Escape\n");
            Frames(3);
            break;
        }
        EXPECT_EQ(c.opens ? std::vector<bool>{true} : std::vector<bool>{}, values);
        EXPECT_EQ(c.opens, row.GetValue());
        EXPECT_EQ(c.blinks, Asked("co_BlinkError"));
        EXPECT_FALSE(Field(row).isActive());
        EXPECT_EQ("", row.oText()->textValue());
        EXPECT_EQ(nullptr, System::fields().m_keboardManager->textController());
        EXPECT_EQ(0, otherPresses) << "the tap that closed the field pressed what lay under it";
        Tap(other);
        EXPECT_EQ(1, otherPresses);
    }
}

TEST_F(LockRowTest, TimerModeTapsOnlyRaiseTheComponentEvent) {
    Begin();
    auto& row = NewRow();
    row.set_passwordMode(Mode::Deactivation); // a tap would need no code
    row.set_isTimerMode(true);
    Tap(row);
    EXPECT_EQ(1, componentTaps);
    EXPECT_TRUE(values.empty());
    EXPECT_FALSE(row.GetValue());
    EXPECT_FALSE(Field(row).isActive());
    EXPECT_EQ("0", row.GetValueAsString());
    row.SetValue(true);
    EXPECT_EQ("1", row.GetValueAsString());
}

TEST_F(LockRowTest, TheCodeFieldSpansUpToTheButton) {
    Begin();
    PinRowHeight(0.25f);
    auto& row = NewRow(EStyle::RowStyle, 1.2f, 0.25f);
    // row style: from the middle of the row to the button, half a row high
    EXPECT_NEAR(0.2f, Button(row).size().x, 1e-5);
    EXPECT_NEAR(1.0f, Button(row).transform()->localPosition().x, 1e-5);
    EXPECT_NEAR(0.4f, Field(row).size().x, 1e-5);
    EXPECT_NEAR(0.125f, Field(row).size().y, 1e-5);
    EXPECT_NEAR(0.6f, Field(row).transform()->localPosition().x, 1e-5);
    EXPECT_NEAR(-0.0625f, Field(row).transform()->localPosition().y, 1e-5);
    EXPECT_EQ("inputText", Field(row).name());
    EXPECT_TRUE(row.oText()->text()->password());
    EXPECT_NEAR(1 - (row.text()->offset().x + 0.2f) / 1.2f, row.baseItemRow()->overflowScale().x, 1e-5);
    // icon style: from a quarter button in from the left edge to the button at the right end
    row.item()->set_eVisualStyle(EStyle::IconStyle);
    row.item()->set_size({1.0f, 0.4f, 0});
    EXPECT_NEAR(0.4f, Button(row).size().x, 1e-5);
    EXPECT_NEAR(0.6f, Button(row).transform()->localPosition().x, 1e-5);
    EXPECT_NEAR(0.5f, Field(row).size().x, 1e-5);
    EXPECT_NEAR(0.1f, Field(row).transform()->localPosition().x, 1e-5);
}

TEST_F(LockRowTest, TheWidenedFloorPlanTileComesBackHoweverTheEntryEnds) {
    struct Case {
        const char* name;
        int end;   // 0 Done, 1 a tap outside the tile, 2 the owner's Update, 3 the row hidden
        bool keep; // the typed "9" stays (else it is typed away again)
        bool checked;
    } cases[] = {{"Done, the empty entry confirmed", 0, false, true},
                 {"tap outside, nothing typed", 1, false, false},
                 {"tap outside, the code typed", 1, true, true},
                 {"owner's Update", 2, true, false},
                 {"hidden", 3, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        auto& row = NewRow(EStyle::IconStyle, 0.4f, 0.4f, -0.2f, 0.2f);
        row.baseItemRow()->set_isMapStyle(true);
        row.set_password(vnUtility::CalculateMD5Hash(c.keep ? "9" : "")); // the entry is right
        for (int round = 0; round < 2; ++round) {                         // a second entry works like the first
            SCOPED_TRACE(round);
            values.clear();
            Tap(row);
            kplIGui3dItem& tile = *row.item();
            ASSERT_TRUE(row.editMode());
            EXPECT_NEAR(1.2f, tile.size().x, 1e-5);
            EXPECT_NEAR(0.4f, tile.size().y, 1e-5);
            EXPECT_EQ(Vector3(-0.6f, 0.2f, -0.1f), tile.transform()->position()); // same centre, nearer
            EXPECT_EQ(EStyle::SummaryStyle, tile.eVisualStyle());
            EXPECT_EQ(System::overlayLayerID(), tile.layer());
            EXPECT_EQ(System::overlayLayerID(), Field(row).layer());
            EXPECT_TRUE(Field(row).isActive());
            keyboards->last()->Type("9");
            Frames(1);
            if (!c.keep) {
                keyboards->last()->Backspace();
                Frames(1);
            }
            switch (c.end) {
            case 0:
                keyboards->last()->PressDone();
                Frames(2);
                break;
            case 1:
                Script(At(1) + " tap " + Px(Vector3{0, -0.8f, 0}) + "\n");
                Frames(3);
                break;
            case 2: row.Update(); break;
            case 3: row.set_IsHide(true); break;
            }
            EXPECT_FALSE(row.editMode());
            EXPECT_NEAR(0.4f, tile.size().x, 1e-5);
            EXPECT_EQ(Vector3(-0.2f, 0.2f, 0), tile.transform()->position());
            EXPECT_EQ(EStyle::IconStyle, tile.eVisualStyle());
            EXPECT_EQ(System::mainLayerID(), tile.layer());
            EXPECT_FALSE(Field(row).isActive());
            EXPECT_EQ("", row.oText()->textValue());
            EXPECT_EQ(c.checked ? std::vector<bool>{round == 0} : std::vector<bool>{}, values);
            EXPECT_EQ(0, Asked("co_BlinkError"));
            if (c.end == 3) break; // a hidden row takes no more taps
        }
    }
}

TEST_F(LockRowTest, TheBlinkManagerStopsEveryRoutineAndEnablingOnlyTheStateBlink) {
    Begin();
    auto& row = NewRow();
    row.set_isBlinking(true);
    EXPECT_EQ(1, Asked("coBlink"));
    EXPECT_TRUE(m_shell->IsRoutineRunning("coBlink"));
    Tap(row);
    Enter("0000"); // wrong: the error blink runs
    ASSERT_TRUE(m_shell->IsRoutineRunning("co_BlinkError"));
    m_shell->controller().onEnable(); // what the component does when enabled again
    EXPECT_TRUE(m_shell->IsRoutineRunning("co_BlinkError"));
    EXPECT_EQ(2, Asked("coBlink"));
    row.set_isBlinking(false);
    EXPECT_FALSE(m_shell->IsRoutineRunning("co_BlinkError"));
    EXPECT_FALSE(m_shell->IsRoutineRunning("coBlink"));
    EXPECT_FLOAT_EQ(0, row.item()->transparency());
}

TEST_F(LockRowTest, ARowDestroyedDuringTheEntryClosesItUnchecked) {
    Begin();
    auto& row = NewRow(EStyle::IconStyle, 0.4f, 0.4f, -0.2f, 0.2f);
    row.baseItemRow()->set_isMapStyle(true);
    row.set_password(vnUtility::CalculateMD5Hash(""));
    Tap(row);
    ASSERT_TRUE(row.editMode());
    engine::Camera* overlay = System::fields().m_overlayCamera.get();
    ASSERT_TRUE(overlay && overlay->sceneObject()->activeInHierarchy());
    row.item()->gameObject()->Destroy();
    Frames(2);
    EXPECT_EQ(nullptr, System::fields().m_keboardManager->textController()); // the edit is over
    EXPECT_FALSE(overlay->sceneObject()->activeInHierarchy());
    EXPECT_TRUE(values.empty()); // the empty entry was not checked
}
