#pragma once
// kpl::Tree: the library's generic parent/children node. A parent owns its children
// (std::unique_ptr); the back pointer to the parent does not own. A child taken out of
// its parent is handed back to the caller, never destroyed behind its back.
//
// No operation throws: misuse ("child == null", "child already a child") is logged
// with kpl::Console and leaves the tree unchanged.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace kpl {

class Tree {
public:
    using Ptr = std::unique_ptr<Tree>;

    // Read-only ordered view of the children as plain pointers.
    class ChildrenView {
    public:
        class iterator {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = Tree*;
            using difference_type = std::ptrdiff_t;
            using pointer = Tree* const*;
            using reference = Tree*;
            iterator() = default;
            explicit iterator(std::vector<Ptr>::const_iterator it) : m_it(it) {}
            Tree* operator*() const { return m_it->get(); }
            iterator& operator++() {
                ++m_it;
                return *this;
            }
            iterator operator++(int) {
                auto t = *this;
                ++m_it;
                return t;
            }
            friend bool operator==(const iterator&, const iterator&) = default;

        private:
            std::vector<Ptr>::const_iterator m_it;
        };
        explicit ChildrenView(const std::vector<Ptr>& v) : m_v(&v) {}
        iterator begin() const { return iterator(m_v->begin()); }
        iterator end() const { return iterator(m_v->end()); }
        std::size_t size() const { return m_v->size(); }
        bool empty() const { return m_v->empty(); }
        Tree* operator[](std::size_t i) const { return (*m_v)[i].get(); }

    private:
        const std::vector<Ptr>* m_v;
    };

    Tree() = default;
    virtual ~Tree();
    Tree(const Tree&) = delete;
    Tree& operator=(const Tree&) = delete;

    Tree* parent() const { return m_parent; }
    ChildrenView children() const { return ChildrenView(m_children); }
    std::size_t ChildCount() const { return m_children.size(); }

    // The topmost ancestor (this node when it has no parent).
    Tree* GetRoot();
    const Tree* GetRoot() const;

    // Appends a child and takes ownership; answers the child (null when none given).
    // A child that already has a parent (which owns it) is moved here instead.
    Tree* AddChild(Ptr child);
    // Makes a node that already belongs to a parent a child of this one: it is taken
    // from its old parent and appended here. A node owned by no tree cannot be adopted
    // through a plain pointer (use the owning overload): logged, nothing changes.
    Tree* AddChild(Tree* child);
    Tree* AddChild(std::nullptr_t);

    // Detaches a child and hands it to the caller; none when `child` is no child.
    [[nodiscard]] Ptr RemoveChild(Tree* child);

    // With a parent: the same as parent->AddChild(this) (this node must belong to a
    // tree already). With none: detaches this node and hands it to the caller (none
    // for a root).
    [[nodiscard]] Ptr SetParent(Tree* parent);

    // The child at a zero-based position, none outside the list.
    Tree* GetChildByIndex(int index) const;

    // Clears the parent of every child and empties the list; the former children are
    // handed to the caller (each keeps its own children).
    std::vector<Ptr> RemoveAllChildren();

    // The node's class name; node kinds override it.
    virtual std::string ToString() const;

    // Writes an indented dump of the subtree to the log in one line of text: per node,
    // one '-' per depth level, "> " with children or "- " without, its ToString, '\n'.
    static void Traverse(const Tree* node, int depth);
    // The dump text itself.
    static std::string TraverseText(const Tree* node, int depth);

private:
    Tree* adopt(Ptr child);
    static void append_dump(std::string& out, const Tree* node, int depth);

    Tree* m_parent = nullptr;
    std::vector<Ptr> m_children;
};

} // namespace kpl
