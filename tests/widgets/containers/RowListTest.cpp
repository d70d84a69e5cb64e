// The row list's slides on the engine's clock (in from the right edge, out again, out
// and straight back in), the order of its events, the Show and Hide that come during a
// slide, its layout of rows under the bar, and a next page that comes in at its first row.
#include "tests/widgets/containers/ContainersTestSupport.h"

#include "toolkit/core/kplAnimationClipEmpty.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/panels/kplGui3dListProController.h"
#include "widgets/containers/kplGui3dTavListProController.h"
#include "widgets/containers/kplGui3dTavRowListPro.h"

#include <vector>

using namespace containers_test;
using engine::Vector3;

namespace {

constexpr float kR = 0.5f;

class RowListTest : public ContainersTest {
protected:
    void SetUp() override {
        ContainersTest::SetUp();
        rows = &MakeWidget<kplGui3dTavRowListPro>("rowList");
        rows->item()->set_size({5.5f, 2, 0});
        rows->item()->transform()->set_localPosition({ViewMax().x, 1, 0.5f});
        rows->onStartShow() += log.Recorder("startShow");
        rows->onEndAnimation() += log.Recorder("endAnimation");
        rows->onEndHide() += log.Recorder("endHide");
    }
    Vector3 At() const { return rows->item()->transform()->localPosition(); }
    void Shown() {
        rows->Animate(true);
        Run(kSlide);
        log.events.clear();
    }

    kplGui3dTavRowListProController* rows = nullptr;
    EventLog log;
};

TEST_F(RowListTest, ANewListIsHiddenAndEmptyAndOnlyShowingMovesIt) {
    EXPECT_TRUE(rows->isHide());
    EXPECT_TRUE(rows->list()->children().empty());
    rows->Hide();
    rows->Animate(false);
    Run(0.5);
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(At(), Vector3(ViewMax().x, 1, 0.5f));
}

TEST_F(RowListTest, ShowingSlidesInRightOfTheCollapsedMainList) {
    rows->Animate(true);
    EXPECT_EQ(log.events, (std::vector<std::string>{"startShow"}));
    EXPECT_TRUE(rows->isHide());
    Run(0.15);
    EXPECT_TRUE(rows->isHide());
    EXPECT_LT(At().x, ViewMax().x);
    Run(0.15);
    EXPECT_EQ(log.events, (std::vector<std::string>{"startShow", "endAnimation"}));
    EXPECT_FALSE(rows->isHide());
    EXPECT_NEAR(At().x, ViewMin().x + kR, 1e-5);
    EXPECT_NEAR(At().y, 1, 1e-5);
    EXPECT_NEAR(At().z, 0.5f, 1e-5);
}

TEST_F(RowListTest, OutAndInEndsTheHideThenStartsTheShow) {
    Shown();
    rows->Animate(false);
    Run(0.15);
    EXPECT_TRUE(log.events.empty());
    EXPECT_FALSE(rows->isHide());
    Run(0.15);
    EXPECT_EQ(log.events, (std::vector<std::string>{"endHide", "startShow"}));
    Run(kSlide);
    EXPECT_EQ(log.events, (std::vector<std::string>{"endHide", "startShow", "endAnimation"}));
    EXPECT_FALSE(rows->isHide());
    EXPECT_NEAR(At().x, ViewMin().x + kR, 1e-5);
}

TEST_F(RowListTest, HideSlidesOutBeyondTheRightEdge) {
    Shown();
    rows->Hide();
    EXPECT_TRUE(log.events.empty());
    EXPECT_FALSE(rows->isHide());
    Run(kSlide);
    EXPECT_EQ(log.events, (std::vector<std::string>{"endHide"}));
    EXPECT_TRUE(rows->isHide());
    EXPECT_NEAR(At().x, ViewMax().x, 1e-5);
}

TEST_F(RowListTest, ASecondShowDuringASlideInBuildsNothingTwice) {
    rows->Show();
    Run(0.1);
    rows->Show();
    rows->Animate(true);
    Run(0.5);
    EXPECT_EQ(log.events, (std::vector<std::string>{"startShow", "endAnimation"}));
    EXPECT_FALSE(rows->isHide());
}

TEST_F(RowListTest, AHideDuringASlideInTurnsItBack) {
    // The last request wins: a back tap a tenth of a second into the slide in sends the
    // list back out from where it is, and it ends hidden with the slide out's event only.
    rows->Animate(true);
    Run(0.1);
    const float turned = At().x;
    ASSERT_LT(turned, ViewMax().x);
    rows->Hide();
    Run(0.1);
    EXPECT_GT(At().x, turned);
    EXPECT_TRUE(rows->isHide());
    Run(0.5);
    EXPECT_EQ(log.events, (std::vector<std::string>{"startShow", "endHide"}));
    EXPECT_TRUE(rows->isHide());
    EXPECT_NEAR(At().x, ViewMax().x, 1e-5);

    // Shown again afterwards as from the start.
    log.events.clear();
    rows->Animate(true);
    Run(0.5);
    EXPECT_EQ(log.events, (std::vector<std::string>{"startShow", "endAnimation"}));
    EXPECT_FALSE(rows->isHide());
    EXPECT_NEAR(At().x, ViewMin().x + kR, 1e-5);
}

TEST_F(RowListTest, AHideDuringTheWayOutOfAnOutAndInKeepsItOut) {
    Shown();
    rows->Animate(false);
    Run(0.1);
    rows->Hide();
    Run(0.75);
    EXPECT_EQ(log.events, (std::vector<std::string>{"endHide"}));
    EXPECT_TRUE(rows->isHide());
    EXPECT_NEAR(At().x, ViewMax().x, 1e-5);
}

TEST_F(RowListTest, ARowListThatGoesDuringASlideHearsNothingMore) {
    rows->Animate(true);
    Run(0.1);
    engine::SceneObject* obj = rows->item()->gameObject();
    engine::Destroy(obj->GetComponent<kplGui3dTavRowListPro>()); // the object stays
    Run(0.5);
    EXPECT_EQ(log.events, (std::vector<std::string>{"startShow"}));
    EXPECT_TRUE(obj->GetComponents<kplAnimationClipEmpty>().empty());
}

TEST_F(RowListTest, RowsTakeThePanelsWidthAndKeepTheirHeightsUnderTheBar) {
    const float heights[] = {0.5f, 1.0f, 0.25f};
    std::vector<kplIGui3dBaseController*> added;
    for (float h : heights) {
        kplIGui3dBaseController* row = MakeTile("row", 0).get();
        row->item()->set_size({1, h, 0});
        rows->AddItem(row);
        added.push_back(row);
    }
    rows->Update();
    for (size_t i = 0; i < added.size(); ++i) {
        EXPECT_NEAR(added[i]->item()->size().x, 5.5f, 1e-5);
        EXPECT_NEAR(added[i]->item()->size().y, heights[i], 1e-5);
    }
    EXPECT_NEAR(rows->barHeight(), kR, 1e-5);
    EXPECT_NEAR(rows->list()->item()->size().x, 5.5f, 1e-5);
    EXPECT_NEAR(rows->list()->item()->size().y, 2 - kR, 1e-5);
    // the rows stand one under another
    EXPECT_NEAR(added[1]->item()->transform()->localPosition().y - added[0]->item()->transform()->localPosition().y,
                -0.5f, 1e-4);
}

TEST_F(RowListTest, ANextPageComesInAtItsFirstRowWhereverThePageBeforeWasLeft) {
    // As the scene controller does: a page's rows go at the turn of the slides and the next
    // page's are built as it comes in.
    std::vector<kplIGui3dBaseController*> page;
    int pageRows = 8; // 4 units of rows in a list 1.5 high
    rows->onStartShow() += [&] {
        page.clear();
        const kplListItemsBatch batch(rows->list());
        for (int i = 0; i < pageRows; ++i) {
            kplIGui3dBaseController* row = MakeTile("row" + std::to_string(i), 0).get();
            row->item()->set_size({1, 0.5f, 0});
            rows->AddItem(row);
            page.push_back(row);
        }
        rows->Update();
    };
    rows->onEndHide() += [&] { rows->list()->RemoveAllItems(true); };
    Shown();
    kplIGui3dItem& list = *rows->list()->item();
    const auto firstRowDown = [&] {
        return list.transform()->position().y - page.front()->item()->transform()->position().y;
    };
    ASSERT_NEAR(firstRowDown(), 0, 1e-4);

    // the page left scrolled to its end (its content 2.5 above the list's top)
    engine::SceneObject* driver = dynamic_cast<kplGui3dListProController&>(*rows->list()).list()->driver();
    driver->transform().set_localPosition({0, 2.5f, 0});
    rows->Update();
    Run(1);
    ASSERT_NEAR(firstRowDown(), -2.5f, 1e-3) << "the page is not at its end";

    // the next page, longer than the list too but shorter than the place the last was left at
    for (int next : {4, 8}) {
        pageRows = next;
        rows->Animate(false);
        Run(2 * kSlide);
        ASSERT_FALSE(rows->isHide());
        ASSERT_EQ(page.size(), static_cast<std::size_t>(next));
        EXPECT_NEAR(firstRowDown(), 0, 1e-4) << next << " rows";
    }
}

TEST_F(RowListTest, ThePanelsTitleOptionAndBackReachTheRowList) {
    rows->set_titleList("Kitchen");
    EXPECT_EQ(rows->panel().barText()->textValue(), "Kitchen");
    EXPECT_FALSE(rows->showOption());
    rows->set_showOption(true);
    EXPECT_TRUE(rows->panel().barOptionButton()->item()->isActive());
    std::vector<std::string> got;
    rows->onOptionClickedCallback() +=
        [&](kplIGui3dTavRowListProController* s) { got.push_back(s == rows ? "option" : "?"); };
    rows->onBackCallback() +=
        [&](kplIGui3dTavListProController* s) { got.push_back(s == &rows->panel() ? "back" : "?"); };
    rows->panel().barOptionButton()->onClickedCallback()(rows->panel().barOptionButton());
    rows->panel().bar()->onClickedCallback()(rows->panel().bar());
    EXPECT_EQ(got, (std::vector<std::string>{"option", "back"}));
}

} // namespace
