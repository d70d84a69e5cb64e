// The bare loader panel: a press on a child that passes its pointer events up presses the
// loader, and the panel keeps its look when pressed.
#include "tests/widgets/containers/ChromeTestSupport.h"

#include "toolkit/core/kplSelectable.h"
#include "widgets/containers/kplGui3dTavContainerParts.h"
#include "widgets/containers/kplGui3dTavLoaderPro.h"

using namespace containers_test;

TEST_F(ChromeTest, APressOnALoadersChildPressesTheLoader) {
    auto& loader = MakeWidget<kplGui3dTavLoaderPro>("loader");
    const engine::Vector3 min = ViewMin(), max = ViewMax();
    loader.item()->set_size({max.x - min.x, max.y - min.y, 0});
    loader.item()->transform()->set_position({min.x, max.y, 0});
    loader.Update();
    const engine::Color32 look = MeshColor(loader);
    int downs = 0, ups = 0;
    loader.body().onDownCallback() += [&](kplIGui3dButtonProController*) { ++downs; };
    loader.body().onUpCallback() += [&](kplIGui3dButtonProController*) { ++ups; };

    kplControllerRef<kplIGui3dButtonProController> child = kpl::Stage::Gui::System::CreateButtonRef();
    kplGui3dTavContainerParts::Adopt(*child->item(), *loader.item(), "child", {0.1f, -0.1f, -0.01f});
    child->item()->set_size({0.4f, 0.4f, 0});
    child->item()->selectable()->set_parentNotify(true);
    Tap(*child->item());
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    Tap(*loader.item());
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(MeshColor(loader), look);
}
