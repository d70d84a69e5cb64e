// The button matrix on a started GUI system with the real skin: grids made, grown and
// shrunk keeping their first buttons, cells laid out row by row with square pictures,
// BestFit with the grid's proportions and an empty grid keeping its size.
#include "tests/toolkit/PanelsTestSupport.h"

#include "toolkit/panels/kplGui3dButtonMatrixPro.h"
#include "toolkit/panels/kplGui3dButtonPro.h"

#include <string>
#include <vector>

using namespace toolkit_test;
using engine::Vector3;

namespace {

class ButtonMatrixTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        StartPanels();
    }
    static std::vector<std::string> Names(const kplIGui3dButtonMatrixProController& m) {
        std::vector<std::string> out;
        for (kplIGui3dButtonProController* b : m.buttons()) out.push_back(b ? b->item()->name() : "none");
        return out;
    }
    // The objects under the control besides its label.
    static int Cells(const kplIGui3dButtonMatrixProController& m) {
        const engine::Transform& t = m.item()->gameObject()->transform();
        int n = 0;
        for (std::size_t i = 0; i < t.childCount(); ++i)
            if (t.GetChild(i)->sceneObject().name() != "_textItem") ++n;
        return n;
    }
};

} // namespace

TEST_F(ButtonMatrixTest, CreateMatrixAddsAndRemovesButtonsAtTheEndOnly) {
    auto& m = Make<kplGui3dButtonMatrixPro>("matrix");
    EXPECT_EQ(0, m.count());
    EXPECT_EQ(0, m.maxCount());
    EXPECT_EQ(nullptr, m.GetButton(0));
    m.CreateMatrix(0, 0);
    EXPECT_EQ(0, m.count());

    m.CreateMatrix(3, 3);
    ASSERT_EQ(9, m.count());
    EXPECT_EQ((std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8"}), Names(m));
    const std::vector<kplIGui3dButtonProController*> first = m.buttons();
    for (int i = 0; i < 9; ++i) {
        kplIGui3dButtonProController* b = m.GetButton(i);
        EXPECT_EQ(i, m.GetButtonID(b));
        EXPECT_EQ(&m.item()->gameObject()->transform(), b->item()->gameObject()->transform().parent());
        EXPECT_EQ("Button", b->label()); // the panel button's own default
        b->set_label("key " + std::to_string(i));
    }
    EXPECT_FLOAT_EQ(-0.002f + first[8]->item()->zHeight(), m.zHeight());
    m.CreateMatrix(3, 3);
    EXPECT_EQ(first, m.buttons());

    // outside the grid: none and -1
    auto& stranger = Make<kplGui3dButtonPro>("stranger");
    EXPECT_EQ(nullptr, m.GetButton(-1));
    EXPECT_EQ(nullptr, m.GetButton(9));
    EXPECT_EQ(-1, m.GetButtonID(&stranger));
    EXPECT_EQ(-1, m.GetButtonID(nullptr));

    // 2 x 2 keeps the first four as they were and lays them out anew
    m.CreateMatrix(2, 2);
    ASSERT_EQ(4, m.count());
    EXPECT_EQ(2, m.xCount());
    EXPECT_EQ(2, m.yCount());
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(first[static_cast<std::size_t>(i)], m.GetButton(i));
        EXPECT_EQ("key " + std::to_string(i), m.GetButton(i)->label());
    }
    m.item()->set_size({2, 1, 0});
    EXPECT_EQ(Vector3(0, -0.5f, -0.002f), m.GetButton(2)->item()->transform()->localPosition());
    EXPECT_EQ(Vector3(1, -0.5f, -0.002f), m.GetButton(3)->item()->transform()->localPosition());
    Frames(1); // the engine carries the destructions out at the end of the frame
    EXPECT_EQ(4, Cells(m));

    // no cells: every button goes
    m.CreateMatrix(0, 5);
    EXPECT_EQ(0, m.count());
    EXPECT_EQ(nullptr, m.GetButton(0));
    EXPECT_FLOAT_EQ(-0.002f, m.zHeight());
    m.Update();
    Frames(1);
    EXPECT_EQ(0, Cells(m));
}

TEST_F(ButtonMatrixTest, CellsFillTheControlWithSquarePicturesAndBestFitKeepsTheProportions) {
    struct Case {
        std::uint8_t columns, rows;
        Vector3 size, cell, scale;
    };
    for (const Case& c :
         {Case{2, 2, {4, 1, 0}, {2, 0.5f, 0}, {0.25f, 1, 1}}, Case{2, 2, {1, 4, 0}, {0.5f, 2, 0}, {1, 0.25f, 1}},
          Case{3, 1, {3, 1, 0.2f}, {1, 1, 0.2f}, {1, 1, 1}}}) {
        SCOPED_TRACE(testing::Message() << int(c.columns) << " x " << int(c.rows) << " on " << c.size.x << " x "
                                        << c.size.y);
        auto& m = Make<kplGui3dButtonMatrixPro>("matrix");
        m.CreateMatrix(c.columns, c.rows);
        m.item()->set_size(c.size);
        for (int i = 0; i < m.count(); ++i) {
            kplIGui3dItem* item = m.GetButton(i)->item();
            EXPECT_EQ(c.cell, item->size());
            EXPECT_EQ(c.scale, item->mesh()->scale());
            const int column = i % c.columns, row = i / c.columns;
            EXPECT_EQ(Vector3(column * c.cell.x, -row * c.cell.y, -0.002f), item->transform()->localPosition());
        }
    }

    auto& m = Make<kplGui3dButtonMatrixPro>("matrix");
    m.item()->set_size({0.7f, 0.3f, 0.1f});
    m.BestFit({4, 2, 1}); // an empty grid keeps its size
    EXPECT_EQ(Vector3(0.7f, 0.3f, 0.1f), m.item()->size());
    m.CreateMatrix(4, 2);
    m.BestFit({4, 2, 1});
    EXPECT_EQ(Vector3(4, 1, 0), m.item()->size());
    EXPECT_EQ(Vector3(1, 0.5f, 0), m.GetButton(7)->item()->size());
    m.CreateMatrix(2, 4);
    m.BestFit({4, 2, 1});
    EXPECT_EQ(Vector3(2, 2, 0), m.item()->size());

    // layer and transparency reach the label and every cell
    m.item()->set_layer(27);
    m.item()->set_transparency(0.4f);
    EXPECT_EQ(27, m.text()->gameObject()->layer());
    EXPECT_FLOAT_EQ(0.4f, m.text()->transparency());
    for (kplIGui3dButtonProController* b : m.buttons()) {
        EXPECT_EQ(27, b->item()->gameObject()->layer());
        EXPECT_FLOAT_EQ(0.4f, b->item()->transparency());
    }
    // new cells take them too
    m.CreateMatrix(3, 4);
    EXPECT_EQ(27, m.GetButton(11)->item()->gameObject()->layer());
    EXPECT_FLOAT_EQ(0.4f, m.GetButton(11)->item()->transparency());
}
