// The label: its text size on a page and in a map template, and its hidden and disabled
// looks, each taking effect at the next layout.
#include "tests/widgets/containers/ContainersTestSupport.h"

#include "widgets/containers/kplGui3dTavLabelPro.h"

using namespace containers_test;

namespace {

class LabelTest : public ContainersTest {
protected:
    void SetUp() override {
        ContainersTest::SetUp();
        label = &MakeWidget<kplGui3dTavLabelPro>("label");
        label->set_label("Kitchen");
        label->Update();
    }
    kplIGui3dMeshText& Text() const { return *label->text(); }

    kplGui3dTavLabelProController* label = nullptr;
};

TEST_F(LabelTest, TheFontFollowsTheScaleAndTheMapHeightOnAPage) {
    // F / 2.5 with the classic GUI system's font size 0.05; a size drawn below the readable
    // em is raised to it where the label's box holds the text, and no further
    struct Case {
        float scale;
        float mapHSize;
        float fontSize;
    };
    const Case cases[] = {
        {1, 768, 0.02f}, {0.5f, 768, 0.02f}, // the scale counts only above 1
        {2, 768, 0.04f}, {1, 1536, 0.01f},   // a taller map gives smaller text
        {0, 768, 1},     {-1, 768, 1},       // no scale
        {1, 0, 1},       {3, 0, 1},          // no map height
        {8, 768, 0.16f}, {1, 3072, 0.005f},  // the last below the em
    };
    const float sy = std::fabs(Text().transform()->lossyScale().y);
    const float em = vnUtility::ReadableFontSize() / sy;
    ASSERT_GT(em, 0.005f);
    ASSERT_LT(em, 0.01f * 1.5f);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale << " " << c.mapHSize);
        label->set_mapHSize(c.mapHSize);
        label->set_textScaleFactor(c.scale); // lays out at once
        EXPECT_NEAR(Text().fontSize(), std::max(c.fontSize, em), c.fontSize < em ? em * 0.01f : 1e-6f);
        EXPECT_FALSE(Text().isV2());
    }
    EXPECT_EQ(Text().anchor(), engine::TextAnchor::UpperLeft);
    EXPECT_EQ(Text().text(), "Kitchen");
    EXPECT_FALSE(label->item()->isInteractive());

    // a box too narrow for the text at the em: raised only as far as it holds it, never
    // below the designed size
    label->set_mapHSize(3072);
    label->set_textScaleFactor(1);
    // the text's width in the box's units at the designed size and at the em
    const float perFont =
        Text().MeasureText("Kitchen").x / std::fabs(Text().transform()->lossyScale().x) / Text().fontSize();
    const float atDesign = perFont * 0.005f, atEm = perFont * em;
    label->item()->set_size({(atDesign + atEm) / 2, label->item()->size().y, 0});
    label->set_textScaleFactor(1);
    EXPECT_GT(Text().fontSize(), 0.005f);
    EXPECT_LT(Text().fontSize(), em * 0.99f);
    label->item()->set_size({atDesign * 0.5f, label->item()->size().y, 0});
    label->set_textScaleFactor(1);
    EXPECT_NEAR(Text().fontSize(), 0.005f, 1e-6f) << "the designed size";
}

TEST_F(LabelTest, InAMapTemplateTheTextFollowsItsBox) {
    label->set_isInMapTemplate(true);
    label->item()->set_size({1.0f, 0.2f, 0});
    struct Case {
        float scale, fontSize;
    };
    // 0.6 of the box's height per unit of scale, at most 0.7 of it; nothing below 0
    const Case cases[] = {{1, 0.12f}, {0.5f, 0.06f}, {2, 0.14f}, {0, 0.0001f}};
    for (const Case& c : cases) {
        label->set_textScaleFactor(c.scale);
        EXPECT_NEAR(Text().fontSize(), c.fontSize, 1e-6) << c.scale;
        EXPECT_FALSE(Text().isV2());
    }
    // a box too narrow for the text narrows it to the box
    label->item()->set_size({0.05f, 0.2f, 0});
    label->set_textScaleFactor(1);
    EXPECT_LT(Text().fontSize(), 0.12f);
    EXPECT_LE(Text().MeasureText("Kitchen").x, 0.05f * 1.05f); // glyph sizes round a little
}

TEST_F(LabelTest, HiddenAndDisabledLooksWaitForTheNextLayout) {
    struct Case {
        bool hide;
        bool disable;
        float transparency;
    };
    const Case cases[] = {{true, true, 1}, {true, false, 1}, {false, true, 0.5f}, {false, false, 0}};
    for (const Case& c : cases) {
        label->set_IsHide(c.hide);
        label->set_IsDisable(c.disable);
        label->Update();
        EXPECT_EQ(Text().transparency(), c.transparency) << c.hide << c.disable;
    }
    label->set_IsHide(true);
    EXPECT_EQ(Text().transparency(), 0); // stored only
    label->item()->onScreenChangedCallback()(1080, 1920);
    EXPECT_EQ(Text().transparency(), 1);
}

} // namespace
