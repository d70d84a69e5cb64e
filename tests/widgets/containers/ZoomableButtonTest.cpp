// The zoomable image container: the map form's placement by fractions and its zoom that
// survives a layout pass, the plain form's filling children and its layout that undoes
// a zoom, gestures switched off, and the lower bound of the mouse zoom. The pointer is
// scripted (kplPointerInput) and the selection records are handed to the container's
// selectable, one engine frame apart.
#include "tests/widgets/containers/ContainersTestSupport.h"

#include "engine/render/Camera.h"
#include "toolkit/core/kplPointerInput.h"
#include "toolkit/core/kplSelectable.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/panels/kplGui3dImageProController.h"
#include "widgets/containers/kplGui3dTavZoomableButtonPro.h"

#include <memory>

using namespace containers_test;
using engine::Vector2;
using engine::Vector3;
using EState = kplSelectionManager::EState;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class ZoomableButtonTest : public ContainersTest {
protected:
    void SetUp() override {
        ContainersTest::SetUp();
        kplPointerInput::set_source([this] { return pointer; });
        zoom = &MakeWidget<kplGui3dTavZoomableButtonPro>("zoom");
        Place(*zoom->item(), -1, 0.5f, 2, 1);
    }
    void TearDown() override {
        kplPointerInput::set_source(nullptr);
        ContainersTest::TearDown();
    }
    kplIGui3dItem& Body() const { return *zoom->item(); }
    Vector2 Pixel(Vector3 point) const {
        const Vector3 p = MainCamera().WorldToScreenPoint(point);
        return {p.x, p.y};
    }
    // One selection record on the container, then one engine frame.
    void Send(EState state) {
        auto d = std::make_shared<kplSelectionManager::SelectionData>();
        d->camera = &MainCamera();
        d->eState = state;
        d->objectOver = Body().gameObject();
        Body().selectable()->kplOnSelctionManager(d);
        world->StepFrames(1, clock, 1.0 / 60);
    }
    void Two(Vector3 a, Vector3 b) {
        pointer.isTouch = true;
        pointer.touchCount = 2;
        pointer.touch0 = Pixel(a);
        pointer.touch1 = Pixel(b);
        pointer.position = pointer.touch0;
    }
    void One(Vector3 a) {
        pointer.touchCount = 1;
        pointer.position = pointer.touch0 = Pixel(a);
    }
    // Two fingers about the container's centre, `sep` world units apart, spread to
    // `factor` times the separation at which the pinch began.
    void Pinch(float factor) {
        const Vector3 c = Body().bounds().center();
        const float sep = 0.4f;
        Two(c - Vector3(sep / 2, 0, 0), c + Vector3(sep / 2, 0, 0));
        Send(EState::Down);
        const float begin = sep + 0.1f; // past the pixel tolerance: the pinch begins here
        Two(c - Vector3(begin / 2, 0, 0), c + Vector3(begin / 2, 0, 0));
        Send(EState::Drag);
        Two(c - Vector3(begin * factor / 2, 0, 0), c + Vector3(begin * factor / 2, 0, 0));
        Send(EState::Drag);
        pointer.touchCount = 0;
        Send(EState::Up);
    }
    // One finger from `a` to `b` in steps past the tolerance.
    void Drag(Vector3 a, Vector3 b) {
        pointer.isTouch = true;
        One(a);
        Send(EState::Down);
        for (int i = 1; i <= 4; ++i) {
            One(a + (b - a) * (i / 4.0f));
            Send(EState::Drag);
        }
        pointer.touchCount = 0;
        Send(EState::Up);
    }

    kplGui3dTavZoomableButtonProController* zoom = nullptr;
    kplPointerInput pointer;
};

TEST_F(ZoomableButtonTest, MapFormPlacesChildrenByFractionsOfTheContainer) {
    Body().set_size({1000, 600, 0});
    auto child = MakeTile("child", 1);
    zoom->addChildren(child.get(), {0.5f, 0.5f, -0.01f}, {0.1f, 0.1f});
    EXPECT_TRUE(zoom->IsMapComponents());
    ASSERT_EQ(zoom->allItems().size(), 1u);
    kplIGui3dItem& item = *child->item();
    ExpectNear(item.transform()->localPosition(), {500, -300, -0.01f});
    ExpectNear(item.size(), {100, 60, 0});
    EXPECT_TRUE(item.isInteractive());
    Body().set_size({2000, 1200, 0});
    ExpectNear(item.transform()->localPosition(), {1000, -600, -0.01f});
    ExpectNear(item.size(), {200, 120, 0});
    // A missing child adds nothing.
    zoom->addChildren(nullptr, {0, 0, 0}, {1, 1});
    EXPECT_EQ(zoom->allItems().size(), 1u);
}

TEST_F(ZoomableButtonTest, MapFormZoomSurvivesUpdateAndTheChildrenKeepTheirFractions) {
    auto child = MakeTile("child", 1);
    zoom->addChildren(child.get(), {0.25f, 0.5f, -0.01f}, {0.1f, 0.2f});
    Pinch(2);
    EXPECT_NEAR(Body().transform()->localScale().x, 2, 1e-3f);
    EXPECT_NEAR(Body().transform()->localScale().y, 2, 1e-3f);
    zoom->Update();
    EXPECT_NEAR(Body().transform()->localScale().x, 2, 1e-3f);
    ExpectNear(child->item()->transform()->localPosition(), {0.5f, -0.5f, -0.01f});
    ExpectNear(child->item()->size(), {0.2f, 0.2f, 0});
    // Emptying the map leaves the zoom and the form.
    zoom->removeAllComponents();
    EXPECT_TRUE(zoom->allItems().empty());
    EXPECT_TRUE(zoom->IsMapComponents());
    EXPECT_NEAR(Body().transform()->localScale().x, 2, 1e-3f);
}

TEST_F(ZoomableButtonTest, PlainFormChildFillsTheContainerAndUpdateUndoesTheZoomButKeepsThePan) {
    auto child = MakeTile("view", 1);
    zoom->addChildren(child.get());
    EXPECT_FALSE(zoom->IsMapComponents());
    kplIGui3dItem& item = *child->item();
    ExpectNear(item.size(), Body().size());
    ExpectNear(item.transform()->localPosition(), {0, 0, -0.01f});
    EXPECT_FALSE(item.isInteractive());

    const Vector3 start = Body().transform()->position();
    Drag(Body().bounds().center(), Body().bounds().center() + Vector3(0.3f, -0.2f, 0));
    const Vector3 panned = Body().transform()->position();
    // the pan begins at the first step past the tolerance: the last three steps move it
    EXPECT_NEAR(panned.x - start.x, 0.225f, 0.01f);
    EXPECT_NEAR(panned.y - start.y, -0.15f, 0.01f);

    Pinch(2);
    EXPECT_NEAR(Body().transform()->localScale().x, 2, 1e-3f);
    const Vector3 zoomed = Body().transform()->position();
    zoom->Update();
    ExpectNear(Body().transform()->localScale(), {1, 1, 1});
    ExpectNear(Body().transform()->position(), zoomed);
}

TEST_F(ZoomableButtonTest, WithoutGesturesDragsMoveNothingAndTapsReachTheChildren) {
    auto child = MakeTile("child", 1);
    zoom->addChildren(child.get(), {0.4f, 0.2f, -0.01f}, {0.2f, 0.6f});
    int clicks = 0;
    child->item()->selectionCallbacks()->onClickedCallback() +=
        [&clicks](const kplSelectionManager::SelectionDataPtr&) { ++clicks; };
    zoom->set_isZoomableAreaGesturable(false);
    const Vector3 start = Body().transform()->position();
    Drag(Body().bounds().center(), Body().bounds().center() + Vector3(0.3f, 0.2f, 0));
    Pinch(2);
    ExpectNear(Body().transform()->position(), start);
    ExpectNear(Body().transform()->localScale(), {1, 1, 1});
    Tap(*child->item());
    EXPECT_EQ(clicks, 1);
}

TEST_F(ZoomableButtonTest, MouseZoomUpwardsStopsAtTheLeastScale) {
    auto child = MakeTile("child", 1);
    zoom->addChildren(child.get(), {0.5f, 0.5f, -0.01f}, {0.1f, 0.1f});
    pointer.isTouch = false;
    pointer.rightButton = true;
    const Vector3 c = Body().bounds().center();
    const Vector3 begin = Body().transform()->position();
    One(c - Vector3(0, 0.6f, 0));
    Send(EState::Down);
    One(c - Vector3(0, 0.5f, 0)); // past the tolerance: the zoom begins here
    Send(EState::Drag);
    One(c + Vector3(0, 0.5f, 0)); // one unit up: the scale would reach 0
    Send(EState::Drag);
    EXPECT_NEAR(Body().transform()->localScale().x, kplGui3dTavZoomableButtonProController::kMinimumScale, 1e-4f);
    One(c + Vector3(0, 1.5f, 0)); // two units up: below 0
    Send(EState::Drag);
    const Vector3 s = Body().transform()->localScale();
    EXPECT_NEAR(s.x, kplGui3dTavZoomableButtonProController::kMinimumScale, 1e-4f);
    EXPECT_NEAR(s.y, kplGui3dTavZoomableButtonProController::kMinimumScale, 1e-4f);
    // The point where the zoom began stays where it was.
    const Vector3 p = Body().transform()->position();
    const Vector3 pivot = c - Vector3(0, 0.5f, 0);
    EXPECT_NEAR(p.x, pivot.x + (begin.x - pivot.x) * 0.1f, 1e-3f);
    EXPECT_NEAR(p.y, pivot.y + (begin.y - pivot.y) * 0.1f, 1e-3f);
    // Moving down again zooms in from the bound.
    One(c - Vector3(0, 0.7f, 0));
    Send(EState::Drag);
    EXPECT_NEAR(Body().transform()->localScale().x, 1.2f, 1e-3f);
}

TEST_F(ZoomableButtonTest, BackgroundImageShowsOrTurnsTransparent) {
    auto texture = std::make_shared<engine::Texture2D>(4, 2);
    zoom->set_backgroundImage(texture);
    EXPECT_EQ(zoom->image().image(), texture);
    EXPECT_EQ(zoom->image().imageColor(), engine::Color::white());
    zoom->set_backgroundImage(nullptr);
    EXPECT_EQ(zoom->image().image(), nullptr);
    EXPECT_NEAR(zoom->image().imageColor().a, 0, 1e-6f);
}

} // namespace
