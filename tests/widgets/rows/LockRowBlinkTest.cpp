// The lock row's engine component on a started GUI system with the real skin and the
// app's sizes: the wrong-code blink of the lock icon (its alpha steps, the look it comes
// back to, an icon already faded, a stop half-way) and the state blink in the odd seconds
// of a fake wall clock, restarted or stopped when the component is enabled again.
#include "tests/widgets/rows/CommandRowTestSupport.h"

#include "engine/Color32.h"
#include "engine/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "widgets/rows/kplGui3dTavRowLockPro.h"

#include <chrono>
#include <vector>

using namespace widgets_test;
using EStyle = kplGui3dItemEVisualStyle;

namespace {

class LockRowBlinkTest : public CommandRowFixture<WidgetsTest> {
protected:
    void SetUp() override {
        CommandRowFixture::SetUp();
        StartPanels();
    }
    kplGui3dTavRowLockPro& NewRow(EStyle style = EStyle::RowStyle, std::uint8_t alpha = 255) {
        const float R = RowH();
        const bool list = style == EStyle::RowStyle;
        auto* lock = &MakeRow<kplGui3dTavRowLockPro>("lock", list ? 1.0f : 2 * R, list ? R : 2 * R, style);
        kplGui3dTavRowLockProController& row = lock->controller();
        IconModel icon;
        icon.set_Icon(m_offTexture);
        icon.set_IconTextureColor({20, 40, 60, alpha});
        icon.set_IconSelected(m_onTexture);
        icon.set_IconSelectedTextureColor({70, 80, 90, 255});
        row.SetIcon(icon);
        row.Update();
        return *lock;
    }
    static kplIGui3dMesh& Mesh(kplGui3dTavRowLockPro& lock) { return *lock.controller().lockMesh(); }
    static int Alpha(kplGui3dTavRowLockPro& lock) { return engine::Color32(Mesh(lock).color()).a; }
    // Runs the wrong-code blink to its end and gives the red alphas it showed, one per
    // step (the first step's included; no two steps in a row show the same alpha).
    std::vector<int> ErrorBlink(kplGui3dTavRowLockPro& lock) {
        std::vector<int> alphas;
        lock.StartRoutine(kplIGui3dTavRowLockPro::kBlinkErrorRoutine, lock.co_BlinkError());
        for (int frame = 0; frame < 200 && lock.IsRoutineRunning(kplIGui3dTavRowLockPro::kBlinkErrorRoutine); ++frame) {
            const engine::Color32 c(Mesh(lock).color());
            EXPECT_EQ(255, c.r);
            if (alphas.empty() || alphas.back() != c.a) alphas.push_back(c.a);
            Frames(1, 0.02);
        }
        return alphas;
    }
    static std::vector<int> Fade() {
        std::vector<int> out;
        for (int a = 245; a >= 25; a -= 10) out.push_back(a);
        return out;
    }
    void StepTo(int ms) {
        while (std::chrono::duration_cast<std::chrono::milliseconds>(clock.WallNow().time_since_epoch()).count() %
                   60000 <
               ms)
            Frames(1, 0.1);
    }

    // Two pictures told apart by identity.
    std::shared_ptr<engine::Texture2D> m_offTexture = std::make_shared<engine::Texture2D>(4, 4);
    std::shared_ptr<engine::Texture2D> m_onTexture = std::make_shared<engine::Texture2D>(4, 4);
};

} // namespace

TEST_F(LockRowBlinkTest, AWrongCodeFadesTheIconRedTwiceAndRestoresTheLookOfTheValue) {
    for (bool unlocked : {false, true}) {
        SCOPED_TRACE(unlocked ? "unlocked" : "locked");
        auto& lock = NewRow();
        lock.controller().SetValue(unlocked);
        std::vector<int> expected = Fade();
        const std::vector<int> fade = Fade();
        expected.insert(expected.end(), fade.begin(), fade.end());
        expected.push_back(245);
        const std::vector<int> alphas = ErrorBlink(lock);
        EXPECT_EQ(47u, alphas.size());
        EXPECT_EQ(expected, alphas);
        EXPECT_EQ(unlocked ? m_onTexture : m_offTexture, Mesh(lock).texture());
        EXPECT_EQ(unlocked ? engine::Color32(70, 80, 90, 255) : engine::Color32(20, 40, 60, 255),
                  engine::Color32(Mesh(lock).color()));
        lock.sceneObject()->Destroy();
        Frames(1);
    }
}

TEST_F(LockRowBlinkTest, AnIconAlreadyFadedGivesOneFadeAndAStopLeavesTheIconWhereItStands) {
    auto& faded = NewRow(EStyle::RowStyle, 10);
    std::vector<int> expected = Fade();
    expected.push_back(245);
    EXPECT_EQ(expected, ErrorBlink(faded));
    EXPECT_EQ(10, Alpha(faded));

    auto& lock = NewRow();
    lock.StartRoutine(kplIGui3dTavRowLockPro::kBlinkErrorRoutine, lock.co_BlinkError());
    Frames(5, 0.02);
    const engine::Color32 halfway(Mesh(lock).color());
    EXPECT_EQ(195, halfway.a);
    lock.StopAllRoutines();
    Frames(10, 0.02);
    EXPECT_EQ(halfway, engine::Color32(Mesh(lock).color()));
}

TEST_F(LockRowBlinkTest, TheStateBlinkHidesTheButtonOrTheTileInTheOddSecondsAndFollowsEnabling) {
    for (EStyle style : {EStyle::RowStyle, EStyle::IconStyle}) {
        SCOPED_TRACE(ToString(style));
        SetWallMs(0);
        auto& lock = NewRow(style);
        kplGui3dTavRowLockProController& row = lock.controller();
        kplIGui3dItem& target = style == EStyle::RowStyle ? *row.component()->item() : *row.item();
        StepTo(300);
        row.set_isBlinking(true);
        StepTo(500);
        EXPECT_FLOAT_EQ(0, target.transparency());
        StepTo(1500);
        EXPECT_FLOAT_EQ(1, target.transparency());
        if (style == EStyle::RowStyle) {
            EXPECT_FLOAT_EQ(0, row.item()->transparency());
        }
        StepTo(2500);
        EXPECT_FLOAT_EQ(0, target.transparency());

        // enabled again while blinking: the blink restarts; while disabled: it stays off
        engine::SceneObject* obj = lock.sceneObject();
        obj->set_active(false);
        obj->set_active(true);
        EXPECT_TRUE(lock.IsRoutineRunning(kplIGui3dTavRowLockPro::kBlinkRoutine));
        StepTo(3500);
        EXPECT_FLOAT_EQ(1, target.transparency());
        row.set_IsDisable(true);
        row.set_isBlinking(true); // the owner sets the blink after the flags
        EXPECT_FALSE(lock.IsRoutineRunning(kplIGui3dTavRowLockPro::kBlinkRoutine));
        obj->set_active(false);
        obj->set_active(true);
        EXPECT_FALSE(lock.IsRoutineRunning(kplIGui3dTavRowLockPro::kBlinkRoutine));

        // switched off in a hidden phase: the button shows again at once
        row.set_IsDisable(false);
        row.set_isBlinking(true);
        StepTo(5500);
        EXPECT_FLOAT_EQ(1, target.transparency());
        row.set_isBlinking(false);
        EXPECT_FLOAT_EQ(0, target.transparency());
        EXPECT_FLOAT_EQ(0, row.item()->transparency());
        obj->Destroy();
        Frames(1);
    }
}
