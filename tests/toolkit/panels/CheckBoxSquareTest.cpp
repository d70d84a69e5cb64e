// The square check box on a started GUI system with the real skin: taps and written
// values with their events and check-mark pictures, the caption's size step and the
// layout with and without the caption.
#include "tests/toolkit/PanelsTestSupport.h"

#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/panels/kplGui3dTavCheckBoxSquarePro.h"

using namespace toolkit_test;
using engine::Vector3;
using EFontSize = kplIGui3dAppUtility::EFontSize;

namespace {

class CheckBoxSquareTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        StartPanels();
    }
    kplGui3dTavCheckBoxSquareProController& NewBox() {
        auto& box = Make<kplGui3dTavCheckBoxSquarePro>("box");
        Place(*box.item(), -0.4f, 0.4f, 0.8f, 0.8f);
        box.Update();
        box.onFlagValueChange() +=
            [this](kplIGui3dTavCheckBoxSquareProController* sender) { events.push_back(sender->value()); };
        return box;
    }
    std::string At(int k) const { return std::to_string(static_cast<long>(world->time().frameCount) + k); }
    std::vector<bool> events;
};

} // namespace

TEST_F(CheckBoxSquareTest, TapsAndWrittenValuesTickTheBoxAndRaiseTheEvent) {
    kplGui3dTavCheckBoxSquareProController& box = NewBox();
    const IconModel switchOn = IconModel::SwitchOnIcon();
    kplIGui3dImageProController* mark = box.checkmark();
    ASSERT_NE(nullptr, mark);
    EXPECT_FALSE(box.value());
    EXPECT_EQ(switchOn.Icon(), mark->image());
    EXPECT_EQ("test", box.caption()->textValue());
    EXPECT_FLOAT_EQ(-0.003f, box.zHeight());

    Frames(1);
    const std::string on = Px(*box.item());
    Script(At(1) + " click " + on + "\n");
    Frames(3);
    EXPECT_TRUE(box.value());
    EXPECT_EQ(std::vector<bool>{true}, events);
    EXPECT_EQ(switchOn.IconSelected(), mark->image());
    EXPECT_EQ(switchOn.IconSelectedTextureSize(), mark->imageTextureSize());
    Script(At(1) + " click " + on + "\n");
    Frames(3);
    EXPECT_FALSE(box.value());
    EXPECT_EQ((std::vector<bool>{true, false}), events);
    EXPECT_EQ(switchOn.Icon(), mark->image());

    // writing: an event every time, the skin's check marks
    events.clear();
    box.set_value(true);
    box.set_value(true);
    EXPECT_EQ((std::vector<bool>{true, true}), events);
    EXPECT_TRUE(box.value());
    EXPECT_EQ(Skin().tavCheckmarkOnTexture(), mark->image());
    EXPECT_EQ(Vector3(1, 1, 0), mark->imageTextureSize()); // the whole picture
    box.set_value(false);
    EXPECT_EQ(Skin().tavCheckmarkOffTexture(), mark->image());
}

TEST_F(CheckBoxSquareTest, LayoutWithAndWithoutTheCaption) {
    kplGui3dTavCheckBoxSquareProController& box = NewBox();
    const float W = 0.8f, H = 0.8f, side = kplGui3dPanelParts::RowHeight() / 1.5f;
    kplIGui3dItem* caption = box.caption()->item();
    kplIGui3dItem* icon = box.icon()->item();
    kplIGui3dItem* mark = box.checkmark()->item();
    EXPECT_EQ(Vector3(W, H / 3, 0), caption->size());
    EXPECT_EQ(Vector3(0, -2 * H / 3, -0.001f), caption->transform()->localPosition());
    EXPECT_EQ(Vector3(W, H - H / 3, 0), icon->size());
    EXPECT_EQ(Vector3(W - side, -2 * H / 3 + side, -0.005f), mark->transform()->localPosition());
    const float medium = kplGui3dPanelParts::FontSize({W, H / 3}, EFontSize::medium, 1);
    EXPECT_FLOAT_EQ(medium, box.caption()->text()->fontSize());

    // a caption too long for the bottom third: small, broken at spaces
    box.setText("a caption of many words that cannot stand in the bottom third of this tile at medium size, "
                "however the lines are broken, so the tile draws it at the small size instead");
    const float small = kplGui3dPanelParts::FontSize({W, H / 3}, EFontSize::small, 1);
    EXPECT_FLOAT_EQ(small, box.caption()->text()->fontSize());
    const std::string shown = box.caption()->text()->OverflowText();
    EXPECT_NE(std::string::npos, shown.find('\n')) << shown;
    EXPECT_EQ(std::string::npos, shown.find("wor\n")) << shown; // whole words only

    // without the caption: the icon fills the tile, the mark in its lower-right corner
    box.set_enableText(false);
    box.Update();
    EXPECT_EQ(Vector3(W, H, 0), icon->size());
    EXPECT_EQ(Vector3(W - side, -(H - side), -0.005f), mark->transform()->localPosition());
    EXPECT_EQ(Vector3(0, -2 * H / 3, -0.001f), caption->transform()->localPosition());

    // setIcon: a record shows, none keeps it
    const IconModel record = IconModel::SwitchOnIcon();
    box.setIcon(&record);
    EXPECT_EQ(record.Icon(), box.icon()->image());
    box.setIcon(nullptr);
    EXPECT_EQ(record.Icon(), box.icon()->image());
}
