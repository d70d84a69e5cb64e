// The login progress overlay: its text at a fifth of a row, wrapped at spaces from the
// top centre (a word wider than the strip whole on its own line, an empty text leaving
// the bar alone), the bar over the strip's lower half after every size change, the layer
// and transparency the bar follows, and a strip whose touches neither recolour it nor
// move the bar.
#include "tests/widgets/login/LoginTestSupport.h"

#include "engine/Transform.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dSliderProController.h"
#include "widgets/login/kplGui3dTavLoginLoaderPro.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

using namespace widgets_test;
using namespace login_test;
using engine::Vector3;

namespace {

class LoginLoaderTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        StartPanels();
        loader = &Make<kplGui3dTavLoginLoaderPro>("_loginLoader");
        Place(*loader->item(), -0.5f, 0, 1.0f, 0.6f * RowH());
        loader->Update();
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(loader->text()->OverflowText());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // The bar's place and size must be those of the strip's lower half.
    void ExpectBarOnLowerHalf() const {
        const Vector3 size = loader->item()->size();
        const kplIGui3dItem& bar = *loader->Slider()->item();
        EXPECT_NEAR(size.x, bar.size().x, 1e-6f);
        EXPECT_NEAR(size.y / 2, bar.size().y, 1e-6f);
        const Vector3 p = bar.transform()->localPosition();
        EXPECT_NEAR(0, p.x, 1e-6f);
        EXPECT_NEAR(-size.y / 2, p.y, 1e-6f);
        EXPECT_NEAR(-0.001f, p.z, 1e-6f);
    }

    kplGui3dTavLoginLoaderProController* loader = nullptr;
};

} // namespace

TEST_F(LoginLoaderTest, ATextAtAFifthOfARowWrapsAtSpacesAndAWordWiderThanTheStripIsCutOnItsOwnLine) {
    kplIGui3dMeshText& text = *loader->text();
    EXPECT_EQ(engine::TextAnchor::UpperCenter, text.anchor());
    EXPECT_NEAR(-0.0625f * loader->item()->size().y, text.offset().y, 1e-6f) << "hangs from the top centre";
    const float full = 0.2f * vnUtility::CalculateHeightRow(0);
    ASSERT_GT(full, vnUtility::ReadableFontSize()) << "a fifth of a row is legible here";
    loader->setInfo("Loading ...");
    EXPECT_NEAR(text.fontSize(), full, 1e-6f);

    // A bit wider than the strip, and much wider: both at a fifth of a row, wrapped.
    const std::string error = "Optimizing your experience while the project downloads from the server ...";
    for (const std::string& message : {error, error + " " + error + " " + error}) {
        SCOPED_TRACE(message.size());
        loader->setInfo(message);
        EXPECT_NEAR(text.fontSize(), full, 1e-6f) << "the size kept";
        const auto lines = Lines();
        ASSERT_GT(lines.size(), 1u) << "the text is wider than the strip";
        std::string joined;
        for (std::string line : lines) {
            while (!line.empty() && line.back() == ' ') line.pop_back();
            EXPECT_LE(text.MeasureText(line).x, loader->item()->size().x + 1e-4f) << line;
            joined += (joined.empty() ? "" : " ") + line;
        }
        EXPECT_EQ(message, joined) << "every break takes the place of a space";
    }

    const std::string word(60, 'W');
    loader->setInfo("to " + word + " end");
    const auto wordLines = Lines();
    ASSERT_EQ(wordLines.size(), 3u) << "the word on a line of its own";
    EXPECT_EQ(wordLines[1].find_first_not_of('W'), wordLines[1].size() - 3) << "cut, not split: " << wordLines[1];
    EXPECT_EQ(wordLines[1].substr(wordLines[1].size() - 3), "...");
    EXPECT_LE(text.MeasureText(wordLines[1]).x, loader->item()->size().x + 1e-4f);

    // A wrapped message starts at the strip's top and moves the bar's line to its bottom,
    // clear of the second line; a message of one line puts both back.
    auto barAt = [&] { return loader->Slider()->item()->transform()->localPosition(); };
    EXPECT_NEAR(0.0f, text.offset().y, 1e-6f);
    const Vector3 wrappedBar = barAt();
    loader->setInfo("Loading ...");
    EXPECT_NEAR(-0.0625f * loader->item()->size().y, text.offset().y, 1e-6f);
    const Vector3 barBefore = barAt();
    EXPECT_NEAR(wrappedBar.y, barBefore.y - 0.2f * loader->item()->size().y, 1e-6f);
    loader->setInfo("");
    EXPECT_EQ("", text.text());
    EXPECT_EQ(barBefore, barAt());
    ExpectBarOnLowerHalf();
}

TEST_F(LoginLoaderTest, TheBarFollowsTheStripsSizeLayerAndTransparency) {
    ExpectBarOnLowerHalf();
    loader->item()->set_size({1.4f, 0.5f, 0});
    ExpectBarOnLowerHalf();
    loader->item()->set_layer(kpl::Stage::Gui::System::mainGuiNoBlurLayerID());
    EXPECT_EQ(kpl::Stage::Gui::System::mainGuiNoBlurLayerID(), loader->Slider()->item()->layer());
    loader->item()->set_transparency(0.4f);
    EXPECT_FLOAT_EQ(0.4f, loader->Slider()->item()->transparency());
    // the bar shows only its track: no handle, no background, nothing to drag
    EXPECT_TRUE(loader->Slider()->item()->mesh()->isEmpty());
    EXPECT_TRUE(loader->Slider()->handler()->item()->mesh()->isEmpty());
    EXPECT_FALSE(loader->Slider()->handler()->item()->isInteractive());
}

TEST_F(LoginLoaderTest, TouchingTheStripNeitherRecoloursItNorMovesTheBar) {
    kplIGui3dSliderProController& bar = *loader->Slider();
    bar.set_min(0);
    bar.set_max(100);
    bar.SetValue(40);
    const engine::Color colour = loader->item()->mesh()->color();
    EXPECT_EQ(Skin().tavBackgroundColorC(), colour);
    Script(FromNow("2 mouse down 0 " + Px(*bar.item()) + "\n3 mouse move " + Px(Vector3{0.4f, -0.05f, 0}) +
                   "\n4 mouse up 0 " + Px(Vector3{0.4f, -0.05f, 0}) + "\n6 click " + Px(*loader->item()) + "\n"));
    Frames(3);
    EXPECT_EQ(colour, loader->item()->mesh()->color()) << "while pressed";
    Frames(6);
    EXPECT_EQ(colour, loader->item()->mesh()->color());
    EXPECT_FLOAT_EQ(40, bar.value());
}
