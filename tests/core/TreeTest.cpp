/*
 * Checks a tree whose parents own their children through unique_ptr while callers keep plain
 * pointers for access. Adding a child hands its ownership to the parent; removing it, or setting
 * its parent to null, hands the ownership back. The tests follow the same nodes through adding,
 * moving and removing, and check parent links, child order and log lines after each step. A raw
 * pointer stays usable only as long as some parent or returned unique_ptr owns the node.
 */
#include "core/Tree.h"

#include "tests/support/testing/LogCapture.h"

#include <gtest/gtest.h>

namespace {

// Gives a node a readable text, so that dumps and child order can be checked by name.
class Named : public kpl::Tree {
public:
    explicit Named(std::string n) : m_name(std::move(n)) {}
    std::string ToString() const override { return m_name; }

private:
    std::string m_name;
};

std::unique_ptr<kpl::Tree> Make(const char* n) { return std::make_unique<Named>(n); }

} // namespace

TEST(Tree, TraverseDumpsDepthFirst) {
    Named root("root");
    root.AddChild(Make("A"));
    auto* b = root.AddChild(Make("B"));
    b->AddChild(Make("C"));
    // A line has one dash per level, then ">" for a node with children or "-" for a leaf. B at
    // level 1 is "-> B", and its leaf C at level 2 is "--- C".
    EXPECT_EQ(kpl::Tree::TraverseText(&root, 0), "> root\n-- A\n-> B\n--- C\n");
    tavtest::LogCapture log;
    // The start level shifts every line by one dash here, and the whole dump is logged as a single
    // entry.
    kpl::Tree::Traverse(&root, 1);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], "-> root\n--- A\n--> B\n---- C\n");
}

// Without an override the text is the qualified class name, with a dot in place of "::".
TEST(Tree, DefaultTextIsTheClassName) {
    kpl::Tree t;
    EXPECT_EQ(t.ToString(), "kpl.Tree");
}

TEST(Tree, AddingAChildOfAnotherParentMovesIt) {
    Named p1("p1"), p2("p2");
    auto* x = p1.AddChild(Make("x"));
    p1.AddChild(Make("y"));
    p2.AddChild(Make("z"));
    tavtest::LogCapture log;
    // Given a plain pointer to a node that already has a parent, AddChild takes the ownership over
    // from p1 and appends the node after z. In p1, y moves up to index 0.
    EXPECT_EQ(p2.AddChild(x), x);
    EXPECT_EQ(x->parent(), &p2);
    EXPECT_EQ(p1.ChildCount(), 1u);
    EXPECT_EQ(p1.GetChildByIndex(0)->ToString(), "y");
    EXPECT_EQ(p2.GetChildByIndex(1), x);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(Tree, MisuseIsLoggedAndChangesNothing) {
    Named root("root");
    auto* a = root.AddChild(Make("a"));
    tavtest::LogCapture log;
    // Adding the same child again must not create a second owner, so the count stays at 1.
    root.AddChild(a);
    EXPECT_EQ(root.ChildCount(), 1u);
    EXPECT_EQ(log.Count("child already a child"), 1u);
    root.AddChild(nullptr);
    root.AddChild(std::unique_ptr<kpl::Tree>());
    EXPECT_FALSE(root.RemoveChild(nullptr));
    // The three calls are the two adds of a null child and the removal of null.
    EXPECT_EQ(log.Count("child == null"), 3u);
    EXPECT_EQ(root.ChildCount(), 1u);

    log.Clear();
    Named stranger("s");
    EXPECT_FALSE(root.RemoveChild(&stranger)); // not a child: ignored silently
    EXPECT_TRUE(log.Lines().empty());
}

TEST(Tree, RemoveAndSetParentHandOwnershipBack) {
    Named root("root");
    auto* a = root.AddChild(Make("a"));
    auto* b = root.AddChild(Make("b"));
    b->AddChild(Make("b1"));

    EXPECT_FALSE(root.SetParent(nullptr)); // a root: nothing happens
    // The detached node is returned to the caller, who now owns it. Dropping the result would
    // delete the node and leave the pointer a dangling.
    auto owned = a->SetParent(nullptr);
    ASSERT_EQ(owned.get(), a);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(root.ChildCount(), 1u);

    // A child that comes back goes to the end, so a now follows b at index 1.
    root.AddChild(std::move(owned));
    EXPECT_EQ(root.GetChildByIndex(1), a);
    EXPECT_EQ(root.GetChildByIndex(-1), nullptr);
    EXPECT_EQ(root.GetChildByIndex(2), nullptr);

    a->AddChild(Make("a1"));
    auto* a1 = a->GetChildByIndex(0);
    EXPECT_EQ(a1->GetRoot(), &root);
    EXPECT_EQ(root.GetRoot(), &root);
    // The result is empty because b has become the owner of a1 and nothing is left to hand to the
    // caller.
    EXPECT_FALSE(a1->SetParent(b)); // moves under b
    EXPECT_EQ(a1->parent(), b);
    EXPECT_EQ(a->ChildCount(), 0u);

    auto removed = root.RemoveChild(b);
    ASSERT_EQ(removed.get(), b);
    // A removed node has no parent and is therefore the root of its own subtree, which now holds
    // b1 and a1.
    EXPECT_EQ(b->GetRoot(), b);
    EXPECT_EQ(b->ChildCount(), 2u); // keeps its own children
}

TEST(Tree, RemoveAllChildrenClearsEveryParent) {
    Named root("root");
    auto* a = root.AddChild(Make("a"));
    a->AddChild(Make("a1"));
    root.AddChild(Make("b"));
    // The caller receives the owners in child order. Only the direct children are detached, so a
    // keeps a1 below it.
    auto kids = root.RemoveAllChildren();
    EXPECT_EQ(root.ChildCount(), 0u);
    ASSERT_EQ(kids.size(), 2u);
    for (auto& k : kids) EXPECT_EQ(k->parent(), nullptr);
    EXPECT_EQ(kids[0]->ChildCount(), 1u);
    std::vector<std::string> names;
    for (kpl::Tree* c : kids[0]->children()) names.push_back(c->ToString());
    EXPECT_EQ(names, std::vector<std::string>{"a1"});
}
