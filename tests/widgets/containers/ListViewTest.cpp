// The list view: the rows it sizes (double height for a colour-light row) and stacks at
// once, the list that covers it, and emptying it.
#include "tests/widgets/containers/ContainersTestSupport.h"

#include "toolkit/core/kplIGui3dListProController.h"
#include "widgets/containers/kplGui3dTavListViewPro.h"
#include "widgets/rows/kplGui3dTavRowSwitchPro.h"
#include "widgets/values/kplGui3dTavRGBRowPro.h"

using namespace containers_test;
using engine::Vector3;

namespace {

class ListViewTest : public ContainersTest {
protected:
    void SetUp() override {
        ContainersTest::SetUp();
        view = &MakeWidget<kplGui3dTavListViewPro>("listView");
        view->item()->set_size({3, 1.5f, 0});
        view->item()->transform()->set_position({-1.5f, 0.75f, -0.5f});
    }
    kplGui3dTavListViewProController* view = nullptr;
};

TEST_F(ListViewTest, RowsAreSizedAndStackedAtOnce) {
    const float r = RowH();
    kplIGui3dItem& list = *view->list()->item();
    EXPECT_EQ(list.transform()->parent(), view->item()->transform());
    EXPECT_NEAR(list.size().x, 3, 1e-5);
    EXPECT_NEAR(list.size().y, 1.5f, 1e-5);

    auto& rgb = MakeWidget<kplGui3dTavRGBRowPro>("rgb");
    auto& sw = MakeWidget<kplGui3dTavRowSwitchPro>("switch");
    view->addItemToList(&rgb);
    view->addItemToList(&sw);
    view->addItemToList(nullptr); // nothing
    ASSERT_EQ(view->list()->children().size(), 2u);
    EXPECT_NEAR(rgb.item()->size().x, 3, 1e-5);
    EXPECT_NEAR(rgb.item()->size().y, 2 * r, 1e-5);
    EXPECT_NEAR(sw.item()->size().x, 3, 1e-5);
    EXPECT_NEAR(sw.item()->size().y, r, 1e-5);
    EXPECT_EQ(rgb.item()->eVisualStyle(), kplGui3dItemEVisualStyle::RowStyle);
    // one under the other, the switch row's top edge on the colour-light row's bottom edge
    EXPECT_NEAR(rgb.item()->bounds().min().y, sw.item()->bounds().max().y, 1e-4);
    EXPECT_NEAR(rgb.item()->bounds().min().x, sw.item()->bounds().min().x, 1e-4);

    engine::Handle<engine::SceneObject> object(sw.item()->gameObject());
    view->removeAllItemToList();
    world->StepFrames(1, clock, 0.05);
    EXPECT_TRUE(view->list()->children().empty());
    EXPECT_FALSE(object);
    view->removeAllItemToList(); // an empty list: nothing
    EXPECT_TRUE(view->list()->children().empty());
}

} // namespace
