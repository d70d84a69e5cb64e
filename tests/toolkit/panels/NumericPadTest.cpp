// The numeric pad on a started GUI system with the real skin: keys and separators laid
// out in telephone order, bare digits at rest on square pictures, scripted clicks
// reporting their digit each time, the free keys doing nothing and the digit keys' looks
// while pressed.
#include "tests/toolkit/PanelsTestSupport.h"

#include "engine/render/Mesh.h"
#include "toolkit/charts/kplGui3dMeshChart.h"
#include "toolkit/core/kplContrast.h"
#include "toolkit/core/kplIGui3dSurface.h"
#include "toolkit/panels/kplGui3dNumericPadPro.h"
#include "toolkit/panels/kplGui3dNumericPadProController.h"

#include <string>
#include <vector>

using namespace toolkit_test;
using engine::Vector3;

namespace {

class NumericPadTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        StartPanels();
    }
    static Vector3 At(const kplIGui3dButtonProController* key) { return key->item()->transform()->localPosition(); }
    // Whether a key's picture is drawn (the renderer of its surface is on).
    static bool Drawn(const kplIGui3dButtonProController* key) {
        auto* surface = dynamic_cast<kplIGui3dSurface*>(key->item()->mesh());
        return surface && !surface->isTrasparent();
    }
};

} // namespace

TEST_F(NumericPadTest, KeysAndSeparatorsLieInTelephoneOrder) {
    auto& pad = Make<kplGui3dNumericPadPro>("pad");
    EXPECT_FLOAT_EQ(0, pad.zHeight());
    EXPECT_EQ(-1, pad.lastNumber());
    const auto keys = pad.numbers();
    for (int d = 0; d < 10; ++d) {
        EXPECT_EQ(std::to_string(d), keys[static_cast<std::size_t>(d)]->item()->name());
        EXPECT_EQ(std::to_string(d), keys[static_cast<std::size_t>(d)]->label());
        // at rest only the digit shows
        const kplIGui3dButtonProController* key = keys[static_cast<std::size_t>(d)];
        EXPECT_FALSE(Drawn(key)) << d;
        EXPECT_EQ(Skin().textColor(), key->text()->color()) << d;
    }
    EXPECT_EQ("_optionLeft", pad.optionLeft()->item()->name());
    EXPECT_EQ("", pad.optionRight()->label());
    EXPECT_EQ(engine::Color::clear(), pad.optionRight()->item()->mesh()->color());

    pad.item()->set_size({3, 4, 0});
    EXPECT_EQ(Vector3(0, 0, -0.001f), At(keys[1]));
    EXPECT_EQ(Vector3(1, -1, -0.001f), At(keys[5]));
    EXPECT_EQ(Vector3(2, -2, -0.001f), At(keys[9]));
    EXPECT_EQ(Vector3(1, -3, -0.001f), At(keys[0]));
    EXPECT_EQ(Vector3(0, -3, -0.001f), At(pad.optionLeft()));
    EXPECT_EQ(Vector3(2, -3, -0.001f), At(pad.optionRight()));
    for (kplIGui3dButtonProController* k : keys) {
        EXPECT_EQ(Vector3(1, 1, 0), k->item()->size());
        EXPECT_EQ(Vector3(1, 1, 1), k->item()->mesh()->scale());
    }
    EXPECT_EQ(Vector3(1, 1, 0), pad.optionLeft()->item()->size());

    // the separators: the top edge of each row, across the whole width, where the
    // line object (turned a quarter) draws them
    const std::vector<Vector3> expected{{0, 0, 0},  {3, 0, 0},  {0, -1, 0}, {3, -1, 0},
                                        {0, -2, 0}, {3, -2, 0}, {0, -3, 0}, {3, -3, 0}};
    const auto& drawn = pad.lines()->mesh()->vertices();
    ASSERT_EQ(expected.size(), drawn.size());
    engine::Transform& pads = pad.item()->gameObject()->transform();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Vector3 local = pads.InverseTransformPoint(pad.lines()->transform()->TransformPoint(drawn[i]));
        EXPECT_NEAR(expected[i].x, local.x, 1e-5) << i;
        EXPECT_NEAR(expected[i].y, local.y, 1e-5) << i;
    }
    EXPECT_EQ(Skin().lineColor(), pad.lines()->color());

    // 3 x 2: cells of 1 x 0.5, the picture a square of the shorter edge
    pad.item()->set_size({3, 2, 0});
    EXPECT_EQ(Vector3(1, 0.5f, 0), keys[4]->item()->size());
    EXPECT_EQ(Vector3(0.5f, 1, 1), keys[4]->item()->mesh()->scale());
    EXPECT_EQ(Vector3(1, -0.5f, -0.001f), At(keys[5]));
    EXPECT_NEAR(-1.5f, pad.linesPoints()[7].y, 1e-6);
}

// A wide low pad keeps square pictures of its cells' shorter edge, and numerals at the
// label's own size where that reads.
TEST_F(NumericPadTest, AWideLowPadKeepsSquarePicturesAndItsOwnNumerals) {
    auto& pad = Make<kplGui3dNumericPadPro>("pad");
    const auto keys = pad.numbers();
    const float own = keys[5]->text()->fontSize();
    const struct Case {
        const char* name;
        Vector3 size;
        Vector3 scale;
    } cases[] = {
        {"square cells", {3, 4, 0}, {1, 1, 1}},
        {"tall cells", {1.5f, 4, 0}, {1, 0.5f, 1}},
        {"landscape picker", {3.555f, 1, 0}, {0.25f / 1.185f, 1, 1}},
    };
    for (const Case& c : cases) {
        pad.item()->set_size(c.size);
        for (kplIGui3dButtonProController* key : keys) {
            const Vector3 scale = key->item()->mesh()->scale();
            EXPECT_NEAR(c.scale.x, scale.x, 1e-4) << c.name << " " << key->label();
            EXPECT_NEAR(c.scale.y, scale.y, 1e-4) << c.name << " " << key->label();
            EXPECT_NEAR(own, key->text()->fontSize(), 1e-5) << c.name << " " << key->label();
        }
    }
}

TEST_F(NumericPadTest, ANumeralOfASmallPadStaysReadableAsFarAsItsKeyHoldsIt) {
    auto& pad = Make<kplGui3dNumericPadPro>("pad");
    // drawn at a tenth of its size, as on a scaled plan: its labels' own size is too small
    pad.item()->transform()->set_localScale({0.1f, 0.1f, 1});
    const float px = kpl::Stage::Gui::System::mainCamera()->pixelSize().y;
    const float scaleY = pad.item()->transform()->lossyScale().y;
    const float readable = kplGui3dNumericPadProController::kNumeralPixels * px / scaleY;
    ASSERT_LT(pad.numbers()[5]->text()->fontSize(), readable) << "the label's own size is under the legible em";
    for (const float side : {4 * readable, 1.2f * readable}) {
        // square cells `side` high: the numeral gets the readable em unless that would not
        // fit the key
        pad.item()->set_size({3 * side, 4 * side, 0});
        for (kplIGui3dButtonProController* key : pad.numbers())
            EXPECT_NEAR(std::min(readable, 0.6f * side), key->text()->fontSize(), 1e-5f) << side << " " << key->label();
    }
}

TEST_F(NumericPadTest, ALegibleNumeralKeepsItsLabelsOwnSize) {
    auto& pad = Make<kplGui3dNumericPadPro>("pad");
    const float own = pad.numbers()[5]->text()->fontSize();
    const float px = kpl::Stage::Gui::System::mainCamera()->pixelSize().y;
    // scaled so that the label's own size draws at 15 screen pixels: legible, however small
    const float scale = 15 * px / own;
    pad.item()->transform()->set_localScale({scale, scale, 1});
    pad.item()->set_size({3 * 4 * own, 4 * 4 * own, 0});
    for (kplIGui3dButtonProController* key : pad.numbers())
        EXPECT_NEAR(15.0f, key->text()->fontSize() * scale / px, 0.01f) << key->label();
}

TEST_F(NumericPadTest, EachClickOfADigitKeyReportsItsDigit) {
    auto& pad = Make<kplGui3dNumericPadPro>("pad");
    Place(*pad.item(), -0.45f, 0.6f, 0.9f, 1.2f);
    pad.Update();
    std::vector<int> digits;
    pad.onNumberCallback() += [&](kplIGui3dNumericPadProController* sender) { digits.push_back(sender->lastNumber()); };
    const auto keys = pad.numbers();
    std::vector<bool> litWhileDown;
    keys[7]->onDownCallback() += [&](kplIGui3dButtonProController* k) {
        litWhileDown.push_back(Drawn(k) && k->item()->mesh()->color() == Skin().backgroundSelectedColor());
    };

    const long f = static_cast<long>(world->time().frameCount) + 1;
    auto line = [](long frame, const std::string& what) { return std::to_string(frame) + " " + what + "\n"; };
    Script(line(f, "click " + Px(*keys[7]->item())) + line(f + 2, "click " + Px(*keys[7]->item())) +
           line(f + 4, "click " + Px(*pad.optionLeft()->item())) + line(f + 6, "click " + Px(*keys[0]->item())) +
           line(f + 8, "mouse down 0 " + Px(*keys[3]->item())));
    Frames(4);
    EXPECT_EQ((std::vector<int>{7, 7}), digits);
    EXPECT_EQ((std::vector<bool>{true, true}), litWhileDown);
    EXPECT_NE(Skin().backgroundSelectedColor(), keys[7]->item()->mesh()->color()) << "back at rest";
    EXPECT_EQ(Skin().textColor(), keys[7]->text()->color());
    Frames(2); // the free key: no digit
    EXPECT_EQ(7, pad.lastNumber());
    EXPECT_EQ(2u, digits.size());
    Frames(2);
    EXPECT_EQ((std::vector<int>{7, 7, 0}), digits);

    // held: the pressed look
    Frames(1);
    EXPECT_TRUE(Drawn(keys[3]));
    EXPECT_EQ(Skin().backgroundSelectedColor(), keys[3]->item()->mesh()->color());
    EXPECT_EQ(Skin().textSelectedColor(), keys[3]->text()->color());
    EXPECT_EQ(3u, digits.size());
}
