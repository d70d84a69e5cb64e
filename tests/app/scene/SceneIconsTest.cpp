// The icon records the scene controller builds from a node's icons: the four recipes and
// their colour defaults, the shutter's and the tuner's records, the navigation looks, and
// the failure of a recipe that reads an icon the node lacks.
#include "tests/widgets/WidgetsTestSupport.h"

#include "core/kplException.h"
#include "engine/render/Texture2D.h"
#include "scene/SceneGraphAll.h"
#include "services/vnSceneIcons.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/kplIGui3dSkinPro.h"

#include <memory>
#include <string>

using namespace widgets_test;
using engine::Color32;
using engine::Vector3;
using kpl::Ruvo::SceneGraph;

namespace {

// The colour is filled in even when `coloured` is false, so a recipe that ignores enableColors
// shows up as (10, 20, 30, 40) where a default is expected.
SceneGraph::Icon MakeIcon(const std::string& src, float x, bool coloured) {
    SceneGraph::Icon icon;
    icon.srcId = src;
    icon.textureTransform.size[0] = 0.25f;
    icon.textureTransform.size[1] = 0.5f;
    icon.textureTransform.offset[0] = x;
    icon.textureTransform.offset[1] = 0.125f;
    icon.enableColors = coloured;
    icon.color = {10, 20, 30, 40};
    return icon;
}

class SceneIconsTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        StartPanels();
        const auto png = engine::Texture2D::Create(2, 2)->EncodeToPNG();
        // Each key has a texture of its own, so comparing the pointers tells which icon a record
        // took although the pixels are the same. "d" has no selected picture; the tests look up
        // only "d" itself.
        for (const char* key : {"a", "a_selected", "b", "b_selected", "c", "c_selected", "d"})
            resources.CreateTexture2D(key, png);
    }
    // A switch node with `count` icons a, b, c, d; icon 1 carries its own colours.
    std::unique_ptr<SceneGraph::Switch> Node(int count) {
        auto node = std::make_unique<SceneGraph::Switch>(&scene);
        // Four keys, so `count` may be 4 at most; a larger one would read past the array.
        const char* keys[] = {"a", "b", "c", "d"};
        for (int i = 0; i < count; ++i) node->icons.push_back(MakeIcon(keys[i], 0.1f * i, i == 1));
        return node;
    }
    // Takes the skin colour's getter as a member pointer and rounds the float colour to bytes, the
    // form the records hold. It needs the skin, so call it after StartPanels.
    static Color32 Skin(engine::Color (kplIGui3dSkinPro::*c)() const) {
        return Color32((kpl::Stage::Gui::System::skin()->*c)());
    }

    // The nodes point to this scene; as locals of the tests they are gone before it is.
    SceneGraph::Scene scene;
    kpl::Stage::ResourcesManager resources;
};

TEST_F(SceneIconsTest, RecipesTakeTheirIconsAndColourDefaults) {
    auto node = Node(2);
    const Color32 white(255, 255, 255, 255);
    const Color32 own(10, 20, 30, 40);
    const Color32 selection = Skin(&kplIGui3dSkinPro::selectionColor);

    const IconModel pair = vnSceneIcons::Pair(*node, &resources);
    EXPECT_EQ(resources.GetTexture2D("a"), pair.Icon());
    EXPECT_EQ(resources.GetTexture2D("b"), pair.IconSelected());
    // Icon 0 has enableColors off, so white replaces its stored colour; icon 1 has it on and keeps
    // its own.
    EXPECT_EQ(white, pair.IconTextureColor());
    EXPECT_EQ(own, pair.IconSelectedTextureColor());
    EXPECT_EQ(Vector3(0.25f, 0.5f, 0), pair.IconTextureSize());
    // Icon 1 was made with x = 0.1 * 1, so an offset taken from icon 0 would read 0 here.
    EXPECT_EQ(Vector3(0.1f, 0.125f, 0), pair.IconSelectedTextureOffset());
    EXPECT_EQ("", pair.text());
    EXPECT_FALSE(pair.isSwitch());
    EXPECT_FLOAT_EQ(-1, pair.repeattime());
    EXPECT_EQ(EEditMode::Normal, pair.editMode());

    // Both looks come from the one icon at the given index. Icon 0 has no colours of its own, so
    // the selected look is told apart by the skin's selection colour alone.
    const IconModel doubled = vnSceneIcons::Doubled(*node, 0, &resources);
    EXPECT_EQ(doubled.Icon(), doubled.IconSelected());
    EXPECT_EQ(selection, doubled.IconSelectedTextureColor());
    // icon 1 has colours of its own: both looks take them
    const IconModel doubledOwn = vnSceneIcons::Doubled(*node, 1, &resources);
    EXPECT_EQ(own, doubledOwn.IconTextureColor());
    EXPECT_EQ(own, doubledOwn.IconSelectedTextureColor());

    const IconModel single = vnSceneIcons::Single(*node, &resources);
    // Without a selected texture the size is zero and the colour fully transparent, not the white
    // default.
    EXPECT_EQ(nullptr, single.IconSelected());
    EXPECT_EQ(Vector3(0, 0, 0), single.IconSelectedTextureSize());
    EXPECT_EQ(Color32(0, 0, 0, 0), single.IconSelectedTextureColor());
    EXPECT_EQ(selection, vnSceneIcons::SingleSelected(*node, &resources).IconSelectedTextureColor());

    const IconModel on = vnSceneIcons::SwitchOn(*node, &resources);
    EXPECT_EQ(resources.GetTexture2D("b"), on.Icon());
    EXPECT_EQ(own, on.IconTextureColor());
    // The selected size is (1, 1, 1) here, unlike Single's zero, although neither has a selected
    // texture.
    EXPECT_EQ(Vector3(1, 1, 1), on.IconSelectedTextureSize());
    EXPECT_EQ(nullptr, on.IconSelected());
}

TEST_F(SceneIconsTest, RecipeReadingAMissingIconThrows) {
    auto one = Node(1);
    EXPECT_THROW(vnSceneIcons::Pair(*one, &resources), kpl::kplException);
    EXPECT_THROW(vnSceneIcons::SwitchOn(*one, &resources), kpl::kplException);
    // Single reads icon 0 alone, so one icon is enough, while Pair and SwitchOn also read icon 1.
    EXPECT_NO_THROW(vnSceneIcons::Single(*one, &resources));
    auto none = Node(0);
    EXPECT_THROW(vnSceneIcons::NavigationLooks(*none, &resources), kpl::kplException);
    // a tuner reads icons 0, 1 and 3: three icons are not enough
    auto three = Node(3);
    EXPECT_THROW(vnSceneIcons::Tuner(*three, &resources, true), kpl::kplException);
}

TEST_F(SceneIconsTest, ShutterRecordsAreNoneForMissingIconsAndUseTheSelectedTextures) {
    auto none = Node(0);
    // The shutter reports a missing icon as an empty record and does not throw as the recipes do.
    for (const auto& record : vnSceneIcons::Shutter(*none, &resources)) EXPECT_FALSE(record.has_value());

    auto two = Node(2);
    const auto records = vnSceneIcons::Shutter(*two, &resources);
    // The lines below dereference both records, so the test has to stop here if one is empty.
    ASSERT_TRUE(records[0] && records[1]);
    EXPECT_FALSE(records[2].has_value());
    EXPECT_EQ(resources.GetTexture2D("a_selected"), records[0]->IconSelected());
    // Icon 1's own colour goes to the selected look only; its normal look stays white, unlike in
    // Pair.
    EXPECT_EQ(Color32(255, 255, 255, 255), records[1]->IconTextureColor());
    EXPECT_EQ(Skin(&kplIGui3dSkinPro::tavSelectionColor), records[0]->IconSelectedTextureColor());
    EXPECT_EQ(Color32(10, 20, 30, 40), records[1]->IconSelectedTextureColor());
}

TEST_F(SceneIconsTest, TunerLeftRecordFollowsTheKind) {
    auto four = Node(4);
    const auto tuner = vnSceneIcons::Tuner(*four, &resources, true);
    // Right comes from icon 3 and left from icon 1.
    EXPECT_EQ(resources.GetTexture2D("d"), tuner.right.Icon());
    EXPECT_EQ(resources.GetTexture2D("b"), tuner.left.Icon());
    EXPECT_EQ(Skin(&kplIGui3dSkinPro::selectionColor), tuner.left.IconSelectedTextureColor());
    const auto thermostat = vnSceneIcons::Tuner(*four, &resources, false);
    // Same icon 1 as above: with the flag off its own colour wins over the skin's.
    EXPECT_EQ(Color32(10, 20, 30, 40), thermostat.left.IconSelectedTextureColor());
}

TEST_F(SceneIconsTest, NavigationLooksUseIconZeroWithItsSelectedTexture) {
    auto node = Node(2);
    node->icons[0].enableColors = true;
    // Blue 51 becomes 51 / 255 = 0.2 in the float colour checked below. Node gives own colours to
    // icon 1 only, hence the flag set by hand.
    node->icons[0].color = {255, 0, 51, 255};
    const vnFactory::IconLooks looks = vnSceneIcons::NavigationLooks(*node, &resources);
    EXPECT_EQ(resources.GetTexture2D("a"), looks.icon);
    EXPECT_EQ(resources.GetTexture2D("a_selected"), looks.iconSelected);
    EXPECT_FLOAT_EQ(0.25f, looks.iconTextureSize.x);
    EXPECT_FLOAT_EQ(0.125f, looks.iconSelectedTextureOffset.y);
    EXPECT_FLOAT_EQ(0.2f, looks.iconColor.b);
    EXPECT_FLOAT_EQ(looks.iconColor.r, looks.iconColorSelected.r);
}

} // namespace
