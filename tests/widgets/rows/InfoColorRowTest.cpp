// The info colour row: the square's pictures from an icon record (none, the empty
// record, the two looks, other values), SetColor over the whole square, hiding, taps on
// the square in and outside timer mode, and the label's room in a list row.
#include "tests/widgets/rows/InfoRowsTestSupport.h"

#include "services/vnUtility.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "widgets/rows/kplGui3dTavRowInfoColorPro.h"
#include "widgets/rows/kplGui3dTavRowProController.h"

using namespace rows_test;
using Row = kplGui3dTavRowInfoColorProController;
using Style = kplGui3dItemEVisualStyle;

namespace {

class InfoColorRowTest : public InfoRowsTest {
protected:
    Row& NewSquare(float y, Style style = Style::RowStyle) {
        Row& row = NewRow<kplGui3dTavRowInfoColorPro>("infoColor", y);
        row.item()->set_eVisualStyle(style);
        row.baseItemRow()->set_label("Alarm");
        row.Update();
        return row;
    }
    static kplIGui3dMesh& Square(const Row& row) { return *row.infoColor()->item()->mesh(); }
    struct Look {
        std::shared_ptr<engine::Texture2D> texture;
        engine::Vector2 size, offset;
        engine::Color color;
    };
    static Look LookOf(const Row& row) {
        const kplIGui3dMesh& m = Square(row);
        return {m.texture(), m.textureSize(), m.textureOffset(), m.color()};
    }
    static void ExpectLook(const Look& want, const Row& row) {
        const Look got = LookOf(row);
        EXPECT_EQ(want.texture, got.texture);
        EXPECT_EQ(want.size, got.size);
        EXPECT_EQ(want.offset, got.offset);
        EXPECT_EQ(want.color, got.color);
    }
};

} // namespace

TEST_F(InfoColorRowTest, PicturesComeFromTheRecordAndTheEmptyRecordLetsTheColourFillTheSquare) {
    StartPanels();
    Row& row = NewSquare(0.3f);
    const Look atlas = LookOf(row);
    ASSERT_TRUE(atlas.texture); // the "square" cell of the skin's sheet
    row.SetValue(2);
    ExpectLook(atlas, row);

    // the new row's empty record: no texture, the whole square, transparent black
    row.SetValue(0);
    ExpectLook({nullptr, {1, 1}, {0, 0}, {0, 0, 0, 0}}, row);
    row.SetColor(engine::Color::green());
    ExpectLook({nullptr, {1, 1}, {0, 0}, engine::Color::green()}, row);

    // a record's two looks
    IconModel icon = IconModel::LogicOn();
    icon.set_IconTextureColor({10, 20, 30, 255});
    icon.set_IconSelectedTextureColor({200, 100, 50, 255});
    row.SetIcon(&icon, 0.5f);
    const Look normal{icon.Icon(),
                      {icon.IconTextureSize().x, icon.IconTextureSize().y},
                      {icon.IconTextureOffset().x, icon.IconTextureOffset().y},
                      engine::Color(icon.IconTextureColor())};
    ExpectLook(normal, row);
    EXPECT_EQ(0.5f, row.customScale());
    row.SetValue(1);
    EXPECT_EQ(icon.IconSelected(), Square(row).texture());
    EXPECT_EQ(engine::Color(icon.IconSelectedTextureColor()), Square(row).color());
    row.SetValue(0);
    ExpectLook(normal, row);
    row.SetColor(engine::Color::red()); // the colour set last wins
    EXPECT_EQ(engine::Color::red(), Square(row).color());

    // no record: the square keeps its picture, the scale is still taken
    row.SetIcon(nullptr, 0.75f);
    EXPECT_EQ(0.75f, row.customScale());
    const Look kept = LookOf(row);
    row.SetValue(1);
    row.SetValue(0);
    ExpectLook(kept, row);
}

TEST_F(InfoColorRowTest, EveryTapOnTheSquareReportsAndHidingDeactivatesIt) {
    StartPanels();
    Row& row = NewSquare(0.3f);
    int taps = 0;
    row.onClickComponentCallback() += [&taps] { ++taps; };
    Tap(*row.infoColor()->item());
    EXPECT_EQ(1, taps);
    row.set_isTimerMode(true);
    Tap(*row.infoColor()->item());
    EXPECT_EQ(2, taps);
    Tap(*row.item()); // the label's part of the row
    EXPECT_EQ(2, taps);

    row.set_IsHide(true);
    EXPECT_FALSE(row.infoColor()->item()->isActive());
    Tap(*row.item());
    EXPECT_EQ(2, taps);
    row.set_IsHide(false);
    EXPECT_TRUE(row.infoColor()->item()->isActive());
}

TEST_F(InfoColorRowTest, TheSquareSitsAtTheEndOfAListRowOrCoversATile) {
    StartPanels();
    Row& row = NewSquare(0.3f);
    row.Update(); // the label's offset is the base row's from the first pass on
    const kplIGui3dItem& square = *row.infoColor()->item();
    const engine::Vector2 c = vnUtility::CalculateComponentSize(0.9f, 1);
    EXPECT_NEAR(c.x, square.size().x, 1e-6);
    EXPECT_NEAR(0.9f - c.x, square.transform()->localPosition().x, 1e-6);
    EXPECT_EQ(vnUtility::CalculateScale({c.x, c.y, 0}, 0.75f), Square(row).scale());
    const float offset = row.baseItemRow()->text()->offset().x;
    EXPECT_GT(offset, 0);
    EXPECT_NEAR(1 - (offset + c.x) / 0.9f, row.baseItemRow()->overflowScale().x, 1e-6);

    // a tile laid out in a list first: the picture still fills the whole tile
    Row& tile = NewSquare(0.0f, Style::IconStyle);
    EXPECT_EQ(tile.item()->size(), tile.infoColor()->item()->size());
    EXPECT_EQ(engine::Vector3(1, 1, 0), Square(tile).scale());
    EXPECT_EQ(engine::Vector3(0, 0, -0.001f), tile.infoColor()->item()->transform()->localPosition());
}
