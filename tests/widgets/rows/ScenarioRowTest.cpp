// The scenario row: a tap flips the value once and starts or stops the fade, nothing
// without a value handler, timer mode, the press look, the fade's alpha steps (the byte
// wraps), SetValue(false) restoring an opaque icon, and the fade across re-activation.
#include "tests/widgets/rows/CommandRowTestSupport.h"

#include "engine/Time.h"
#include "widgets/rows/kplGui3dTavRowScenarioPro.h"

#include <vector>

using namespace widgets_test;
using engine::Color32;
using EStyle = kplGui3dItemEVisualStyle;

namespace {

class ScenarioRowTest : public CommandRowFixture<WidgetsTest> {
protected:
    kplGui3dTavRowScenarioProController& NewRow(bool withHandler = true) {
        auto& shell = MakeRow<kplGui3dTavRowScenarioPro>("scenario", 1.2f, 0.25f, EStyle::RowStyle, -0.6f, 0.5f);
        m_shell = &shell;
        auto& row = shell.controller();
        row.SetIcon(TwoLooks());
        if (withHandler)
            row.onValueChangeCallback() +=
                [this](kplIGui3dTavRowScenarioProController* r) { values.push_back(r->GetValue()); };
        row.onClickComponentCallback() += [this] { ++componentTaps; };
        return row;
    }
    bool Fading() const { return m_shell->IsRoutineRunning("co_Blink"); }
    static kplIGui3dItem& Button(kplGui3dTavRowScenarioProController& row) { return *row.commandRow().buttonItem(); }
    void Tap(kplGui3dTavRowScenarioProController& row) {
        Script(At(1) + " click " + Px(Button(row)) + "\n");
        Frames(3);
    }

    kplGui3dTavRowScenarioPro* m_shell = nullptr;
    std::vector<bool> values;
    int componentTaps = 0;
};

} // namespace

TEST_F(ScenarioRowTest, ATapFlipsTheValueOnceAndStartsOrStopsTheFade) {
    StartPanels();
    auto& row = NewRow();
    Tap(row);
    EXPECT_EQ(std::vector<bool>{true}, values);
    EXPECT_TRUE(row.GetValue());
    EXPECT_TRUE(Fading());
    Tap(row);
    EXPECT_EQ((std::vector<bool>{true, false}), values);
    EXPECT_FALSE(Fading());
    EXPECT_EQ(255, Color32(row.scenarioMesh()->color()).a);
    EXPECT_EQ(0, componentTaps);

    // in timer mode a press shows no look and a tap raises only the component event
    row.set_isTimerMode(true);
    Script(At(1) + " mouse down 0 " + Px(Button(row)) + "\n" + At(3) + " mouse up 0 " + Px(Button(row)) + "\n");
    Frames(2);
    EXPECT_TRUE(ShowsNormal(*row.scenarioMesh()));
    Frames(3);
    EXPECT_EQ(1, componentTaps);
    EXPECT_EQ(2u, values.size());
    EXPECT_FALSE(row.GetValue());
}

TEST_F(ScenarioRowTest, WithoutAValueHandlerATapChangesNothing) {
    StartPanels();
    auto& row = NewRow(/*withHandler*/ false);
    Tap(row);
    EXPECT_FALSE(row.GetValue());
    EXPECT_FALSE(Fading());
}

TEST_F(ScenarioRowTest, ThePressShowsTheSelectedLookUntilTheFingerIsLifted) {
    StartPanels();
    auto& row = NewRow();
    const std::string on = Px(Button(row));
    Script(At(1) + " mouse down 0 " + on + "\n" + At(3) + " mouse up 0 " + on + "\n");
    Frames(2);
    EXPECT_TRUE(ShowsSelected(*row.scenarioMesh()));
    Frames(2);
    // the fade now runs from the normal look's colour
    const Color32 c(row.scenarioMesh()->color());
    EXPECT_EQ(200, c.r);
    EXPECT_EQ(0, c.g);
}

TEST_F(ScenarioRowTest, TheFadeStepsTheAlphaByMinusTenAsAByte) {
    StartPanels();
    auto& row = NewRow();
    Frames(1); // the first screen change lays the row out
    row.scenarioMesh()->set_color(engine::Color(Color32(10, 20, 30, 255)));
    row.SetValue(true);
    std::vector<int> alphas{Color32(row.scenarioMesh()->color()).a};
    for (int i = 1; i < 27; ++i) {
        Frames(1, 0.05); // one step per frame
        alphas.push_back(Color32(row.scenarioMesh()->color()).a);
    }
    std::vector<int> expected;
    for (int a = 245; a >= 5; a -= 10) expected.push_back(a);
    expected.push_back(251);
    expected.push_back(241);
    EXPECT_EQ(expected, alphas);
    EXPECT_TRUE(values.empty()); // SetValue raises nothing

    row.SetValue(false);
    EXPECT_FALSE(Fading());
    EXPECT_EQ(Color32(10, 20, 30, 255), Color32(row.scenarioMesh()->color()));
}

TEST_F(ScenarioRowTest, ReactivationRestartsTheFadeOnlyWhileTheScenarioRuns) {
    StartPanels();
    auto& row = NewRow();
    engine::SceneObject* obj = row.item()->gameObject();
    row.SetValue(true);
    obj->set_active(false);
    EXPECT_FALSE(Fading());
    obj->set_active(true);
    EXPECT_TRUE(Fading());
    EXPECT_TRUE(row.isScenarioGfxActive());

    row.SetValue(false);
    obj->set_active(false);
    obj->set_active(true);
    EXPECT_FALSE(Fading());

    row.commandRow().buttonItem()->set_isActive(false);
    EXPECT_FALSE(row.isScenarioGfxActive());
    row.SetValue(true);
    obj->set_active(false);
    obj->set_active(true);
    EXPECT_FALSE(Fading()); // the button is off
}
