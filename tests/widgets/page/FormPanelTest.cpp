// The form panel: where SetButtons puts the shown buttons and how much of the panel the
// list takes, the press colours and the click events of the buttons.
#include "tests/widgets/WidgetsTestSupport.h"
#include "tests/widgets/rows/CommandRowTestSupport.h"

#include "engine/Transform.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "widgets/page/kplGui3dTavFormPro.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace widgets_test;

namespace {

class FormPanelTest : public CommandRowFixture<WidgetsTest> {
protected:
    void SetUp() override {
        CommandRowFixture::SetUp();
        StartPanels();
        panel = MakeRow<kplGui3dTavFormPro>("form", kW, kH, kplGui3dItemEVisualStyle::RowStyle).kplController();
        ASSERT_NE(nullptr, panel);
    }
    kplGui3dTavFormProController& Panel() { return *dynamic_cast<kplGui3dTavFormProController*>(panel); }
    kplIGui3dItem& ButtonItem(int n) { return *Panel().button(n)->item(); }
    engine::Vector3 LocalAt(int n) { return ButtonItem(n).transform()->localPosition(); }

    static constexpr float kW = 1.0f;
    static constexpr float kH = 1.5f;
    kplIGui3dTavFormProController* panel = nullptr;
};

TEST_F(FormPanelTest, TheShownButtonsShareTheBottomStripInNumberOrder) {
    const float R = RowH();
    struct Case {
        const char* texts[3];
        std::vector<int> shown;
    };
    const Case cases[] = {
        {{"Apply", "", "Reset"}, {1, 3}},
        {{"", "Save", ""}, {2}},
        {{"One", "Two", "Three"}, {1, 2, 3}},
    };
    for (const Case& k : cases) {
        panel->SetButtons(k.texts[0], k.texts[1], k.texts[2]);
        const float width = kW / static_cast<float>(k.shown.size());
        for (std::size_t i = 0; i < k.shown.size(); ++i) {
            const int n = k.shown[i];
            EXPECT_TRUE(ButtonItem(n).isActive()) << n;
            EXPECT_FLOAT_EQ(width, ButtonItem(n).size().x) << n;
            EXPECT_FLOAT_EQ(R, ButtonItem(n).size().y) << n;
            EXPECT_FLOAT_EQ(width * static_cast<float>(i), LocalAt(n).x) << n;
            EXPECT_FLOAT_EQ(-(kH - R), LocalAt(n).y) << n;
            EXPECT_EQ(k.texts[n - 1], Panel().button(n)->label());
        }
        for (int n = 1; n <= 3; ++n) {
            if (std::find(k.shown.begin(), k.shown.end(), n) == k.shown.end()) {
                EXPECT_FALSE(ButtonItem(n).isActive());
            }
        }
        EXPECT_FLOAT_EQ(kH - R, Panel().list()->item()->size().y);
        EXPECT_FLOAT_EQ(kW, Panel().list()->item()->size().x);
    }
}

TEST_F(FormPanelTest, WithoutButtonTextsTheListTakesTheWholePanel) {
    panel->SetButtons("", "", "");
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(ButtonItem(n).isActive());
    EXPECT_FLOAT_EQ(kH, Panel().list()->item()->size().y);
    EXPECT_EQ(engine::Vector3(0, 0, -0.001f), Panel().list()->item()->transform()->localPosition());
}

TEST_F(FormPanelTest, APressShowsColourAAndTheClickRaisesOnlyThatButtonsEventWithThePanel) {
    panel->SetButtons("Apply", "Save", "Reset");
    std::vector<std::pair<int, kplIGui3dTavFormProController*>> clicks;
    panel->onButton1Clicked() += [&](kplIGui3dTavFormProController* s) { clicks.emplace_back(1, s); };
    panel->onButton2Clicked() += [&](kplIGui3dTavFormProController* s) { clicks.emplace_back(2, s); };
    panel->onButton3Clicked() += [&](kplIGui3dTavFormProController* s) { clicks.emplace_back(3, s); };
    const kplIGui3dSkinPro& skin = Skin();
    kplIGui3dMesh& mesh = *ButtonItem(2).mesh();
    EXPECT_EQ(skin.tavBackgroundColorC(), mesh.color());
    Frames(1);
    Script(CommandRowFixture::At(1) + " mouse down 0 " + Px(ButtonItem(2)) + "\n");
    Frames(3);
    EXPECT_EQ(skin.tavBackgroundColorA(), mesh.color());
    Script(CommandRowFixture::At(1) + " mouse up 0 " + Px(ButtonItem(2)) + "\n");
    Frames(3);
    EXPECT_EQ(skin.tavBackgroundColorC(), mesh.color());
    EXPECT_EQ((std::vector<std::pair<int, kplIGui3dTavFormProController*>>{{2, panel}}), clicks);
}

} // namespace
