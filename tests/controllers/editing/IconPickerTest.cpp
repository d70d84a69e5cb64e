// The icon picker over the scene's icon sheets: the id view's rows (names, colours,
// arrows), the icon view of one or two sheets (names and ids counted per sheet, sizes),
// what a tap on an icon reports, and the empty views without sheets.
#include "tests/app/scene/SceneTestSupport.h"
#include "tests/controllers/editing/EditingTestSupport.h"
#include "tests/support/RecordingTavClientController.h"

#include "scene/SceneGraphScene.h"
#include "services/vnFactory.h"
#include "services/vnIMainController.h"
#include "services/vnUtility.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "widgets/editing/kplGui3dTavIconsViewerProController.h"
#include "widgets/page/kplIGui3dTavIconProController.h"
#include "widgets/rows/kplIGui3dTavRowUserProController.h"

#include <memory>
#include <string>
#include <vector>

using namespace editing_test;

namespace {

class PickerMain final : public vnIMainController {
public:
    std::string randomAppID() const override { return "app-1"; }
    kpl::Ruvo::LogicDataTunnelManager* logicDataTunnelManager() const override { return nullptr; }
    kpl::Stage::ResourcesManager* resources() const override { return manager; }
    engine::Color32 homeButtonColorA() const override { return {}; }
    void set_homeButtonColorA(engine::Color32) override {}
    engine::Color32 homeButtonColorB() const override { return {}; }
    void set_homeButtonColorB(engine::Color32) override {}
    void coManagerHomeButton(bool, float) override {}
    kpl::Stage::ResourcesManager* manager = nullptr;
};

struct Chosen {
    std::string srcID;
    engine::Vector3 size, position, mapSize;
    int id = -1;
};

class IconPickerTest : public EditingTest {
protected:
    void SetUp() override {
        EditingTest::SetUp();
        main.manager = &resources;
        session.sceneRoot = &scene;
        vnUtility::set_tav_model(&main);
        vnUtility::set_tavController(&session);
    }
    void TearDown() override {
        vnUtility::set_tavController(nullptr);
        vnUtility::set_tav_model(nullptr);
        EditingTest::TearDown();
    }
    // An icon sheet `id` of w x h pixels in cells of `cell` pixels.
    void Sheet(const std::string& id, int w, int h, int cell) {
        auto image = std::make_shared<SG::SourceImage>();
        image->id = id;
        image->isIcons = true;
        image->imageSize.w = w;
        image->imageSize.h = h;
        image->iconsSize.w = image->iconsSize.h = cell;
        scene.images.set(id, image);
    }
    kplGui3dTavIconsViewerProController& NewPicker() {
        auto* picker = dynamic_cast<kplGui3dTavIconsViewerProController*>(vnFactory::CreateIconsViewer().get());
        EXPECT_NE(nullptr, picker);
        kplGui3dTavIconsViewerProEvent chosen;
        chosen += [this](kplIGui3dTavIconsViewerProController*, const std::string& srcID, engine::Vector3 size,
                         engine::Vector3 position, engine::Vector3 mapSize, int id) {
            choices.push_back({srcID, size, position, mapSize, id});
        };
        picker->set_onIconSelected(std::move(chosen));
        return *picker;
    }
    static std::vector<kplIGui3dBaseController*> Shown(kplGui3dTavIconsViewerProController& picker) {
        return picker.iconsList()->children();
    }

    PickerMain main;
    tavtest::RecordingTavClientController session;
    kpl::Stage::ResourcesManager resources;
    std::vector<Chosen> choices;
};

} // namespace

TEST_F(IconPickerTest, WithoutSheetsBothViewsStayEmpty) {
    auto& picker = NewPicker();
    EXPECT_FALSE(picker.isInIdView());
    EXPECT_EQ(engine::Vector3(vnScreen::AppWidth(), vnScreen::AppHeight(), 0), picker.item()->size());
    EXPECT_EQ("_listIcons", picker.iconsList()->item()->gameObject()->name());
    picker.showId();
    EXPECT_TRUE(picker.isInIdView());
    EXPECT_TRUE(Shown(picker).empty());
    picker.showIcons({"none"});
    EXPECT_FALSE(picker.isInIdView());
    EXPECT_TRUE(Shown(picker).empty());
}

TEST_F(IconPickerTest, TheIdViewListsTheSheetsInAlternatingColoursWithArrowsForSheetsWithIcons) {
    Sheet("lights", 128, 64, 64);
    Sheet("blinds", 64, 64, 64);
    Sheet("empty", 32, 32, 64); // no whole cell
    auto& picker = NewPicker();
    picker.showId();
    const auto rows = Shown(picker);
    ASSERT_EQ(3u, rows.size());
    const kplIGui3dSkinPro& skin = Skin();
    const char* names[] = {"lights", "blinds", "empty"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto* row = dynamic_cast<kplIGui3dTavRowUserProController*>(rows[i]);
        ASSERT_NE(nullptr, row);
        EXPECT_EQ(names[i], row->item()->gameObject()->name());
        EXPECT_EQ(names[i], row->baseItemRow()->label());
        ASSERT_TRUE(row->data());
        EXPECT_EQ(names[i], row->data()->ID());
        EXPECT_EQ(i % 2 == 0 ? skin.tavBackgroundColorA() : skin.tavBackgroundColorB(), row->item()->mesh()->color())
            << i;
        EXPECT_EQ(i < 2, row->baseItemRow()->isArrowSubMenuVisible()) << i;
        EXPECT_FLOAT_EQ(picker.iconsList()->item()->size().x, row->item()->size().x);
        EXPECT_FLOAT_EQ(RowH(), row->item()->size().y);
    }

    // the empty sheet's row clicked: an empty icon view
    auto* empty = dynamic_cast<kplIGui3dTavRowUserProController*>(rows[2]);
    empty->onClickedCallback()(empty);
    Frames(2);
    EXPECT_FALSE(picker.isInIdView());
    EXPECT_TRUE(Shown(picker).empty());
}

TEST_F(IconPickerTest, TwoSheetsNumberTheirIconsFromZeroEachAndATapReportsTheIcon) {
    Sheet("lights", 128, 64, 64); // 2 icons
    Sheet("blinds", 192, 64, 64); // 3 icons
    auto& picker = NewPicker();
    picker.showId();
    picker.showIcons({"lights", "blinds"});
    EXPECT_FALSE(picker.isInIdView());
    const auto icons = Shown(picker);
    ASSERT_EQ(5u, icons.size());
    const int ids[] = {0, 1, 0, 1, 2};
    const float W = picker.iconsList()->item()->size().x;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        auto* icon = dynamic_cast<kplIGui3dTavIconProController*>(icons[i]);
        ASSERT_NE(nullptr, icon);
        EXPECT_EQ("_icon_" + std::to_string(ids[i]), icon->item()->gameObject()->name());
        EXPECT_EQ(ids[i], icon->iconID());
        EXPECT_EQ(kplGui3dItemEVisualStyle::IconStyle, icon->item()->eVisualStyle());
        EXPECT_FLOAT_EQ(W, icon->item()->size().x); // restacked at the list's width
        EXPECT_NEAR(W / 6, icon->item()->size().y, 1e-5);
        EXPECT_TRUE(icon->withoutBackgroud());
        EXPECT_TRUE(icon->isScenario());
    }

    // the third icon is the first of "blinds"
    icons[3]->item()->selectionCallbacks()->onClickedCallback()(nullptr);
    ASSERT_EQ(1u, choices.size());
    EXPECT_EQ("blinds", choices[0].srcID);
    EXPECT_EQ(1, choices[0].id);
    EXPECT_EQ(engine::Vector3(64, 64, 0), choices[0].size);
    EXPECT_EQ(engine::Vector3(-64, 0, 0), choices[0].position);
    EXPECT_EQ(engine::Vector3(192, 64, 0), choices[0].mapSize);

    // back to the id view: the icons go
    picker.showId();
    Frames(2);
    EXPECT_TRUE(picker.isInIdView());
    EXPECT_EQ(2u, Shown(picker).size());
}
