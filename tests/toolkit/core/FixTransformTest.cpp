// The fixed transform keeps its object where, as large and facing as it was at its start.
#include "tests/toolkit/ToolkitTestSupport.h"

#include "engine/Transform.h"
#include "toolkit/core/kplFastList.h"
#include "toolkit/core/kplFixTransform.h"

using engine::Quaternion;
using engine::Vector3;

namespace {
class FixTransformTest : public toolkit_test::ToolkitTest {};

void ExpectNear(const Vector3& a, const Vector3& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}
} // namespace

// The child is tested against two kinds of parent change, a new scale and then a move with a turn.
// The component acts during a world step, so each change is followed by one step before the pose
// is read.
TEST_F(FixTransformTest, KeepsTheWorldPoseWhateverTheParentDoes) {
    auto* parent = engine::SceneObject::Create("parent");
    auto* child = engine::SceneObject::Create("child", parent);
    child->transform().set_localPosition({1, 2, 0});
    child->transform().set_localScale({3, 3, 3});
    child->AddComponent<kplFixTransform>();
    world->StepFrames(1, clock, 0.1); // starts: remembers the pose
    const Vector3 position = child->transform().position();
    const Quaternion rotation = child->transform().rotation();

    parent->transform().set_localScale({2, 2, 2});
    world->StepFrames(1, clock, 0.1);
    ExpectNear(child->transform().lossyScale(), {3, 3, 3}, "scale");
    // The world scale is held by dividing the remembered scale by the parent's: 3 / 2 = 1.5 on
    // each axis.
    ExpectNear(child->transform().localScale(), {1.5f, 1.5f, 1.5f}, "local scale");
    ExpectNear(child->transform().position(), position, "position");

    parent->transform().set_position({5, -4, 2});
    parent->transform().set_rotation(Quaternion::Euler(0, 0, 45));
    world->StepFrames(1, clock, 0.1);
    // The parent still has its scale of 2 here, so move, turn and scale have to be undone
    // together.
    ExpectNear(child->transform().position(), position, "moved parent");
    EXPECT_NEAR(Quaternion::Angle(child->transform().rotation(), rotation), 0, 0.01f);
}

TEST_F(FixTransformTest, AZeroParentScaleIsSkippedInsteadOfDividedBy) {
    auto* parent = engine::SceneObject::Create("parent");
    auto* child = engine::SceneObject::Create("child", parent);
    child->AddComponent<kplFixTransform>();
    world->StepFrames(1, clock, 0.1);
    // Only y is zero: x becomes 1 / 2 = 0.5, while y keeps the 1 it had, because there is nothing
    // to divide by.
    parent->transform().set_localScale({2, 0, 2});
    world->StepFrames(1, clock, 0.1);
    const Vector3 local = child->transform().localScale();
    // A division by the zero scale would leave an infinity or a NaN here.
    EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y) && std::isfinite(local.z));
    EXPECT_FLOAT_EQ(local.x, 0.5f);
    EXPECT_FLOAT_EQ(local.y, 1.0f);
    parent->transform().set_localScale({1, 1, 1}); // once the parent scales again, the pose comes back
    world->StepFrames(1, clock, 0.1);
    ExpectNear(child->transform().lossyScale(), {1, 1, 1}, "restored");
}

// Both calls take an item and keep nothing of it: the list stays empty and the content's size
// stays at zero.
TEST(FastList, IsAnEmptyFrame) {
    kplFastList list;
    kplFastList::Item item;
    // The size is non-zero on all axes, so growth on any one of them would show in the last check.
    item.size = {1, 2, 3};
    list.AddItem(item);
    list.m_content.Encapsulate(item);
    EXPECT_TRUE(list.m_items.empty());
    EXPECT_EQ(list.m_content.size, (std::array<float, 3>{0, 0, 0}));
}
