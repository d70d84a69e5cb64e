#include "core/Tree.h"

#include "core/Console.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace kpl {

Tree::~Tree() {
    // Children are destroyed with their parent; clear their back pointers first so a
    // child's destructor never sees a parent that is being torn down.
    for (auto& c : m_children)
        if (c) c->m_parent = nullptr;
}

Tree* Tree::GetRoot() {
    Tree* n = this;
    while (n->m_parent) n = n->m_parent;
    return n;
}

const Tree* Tree::GetRoot() const {
    const Tree* n = this;
    while (n->m_parent) n = n->m_parent;
    return n;
}

Tree* Tree::adopt(Ptr child) {
    Tree* raw = child.get();
    raw->m_parent = this;
    m_children.push_back(std::move(child));
    return raw;
}

Tree* Tree::AddChild(std::nullptr_t) {
    Console::WriteLine("child == null");
    return nullptr;
}

Tree* Tree::AddChild(Ptr child) {
    if (!child) return AddChild(nullptr);
    if (child->m_parent) {
        // Already owned by a tree: this pointer must not own it a second time.
        Tree* raw = child.release();
        return AddChild(raw);
    }
    return adopt(std::move(child));
}

Tree* Tree::AddChild(Tree* child) {
    if (!child) return AddChild(nullptr);
    if (child->m_parent == this) {
        Console::WriteLine("child already a child");
        return child;
    }
    if (!child->m_parent) {
        Console::WriteLine("child has no owner: add it with its unique_ptr");
        return nullptr;
    }
    Ptr owned = child->m_parent->RemoveChild(child);
    if (!owned) return nullptr;
    return adopt(std::move(owned));
}

Tree::Ptr Tree::RemoveChild(Tree* child) {
    if (!child) {
        Console::WriteLine("child == null");
        return nullptr;
    }
    auto it = std::find_if(m_children.begin(), m_children.end(), [&](const Ptr& p) { return p.get() == child; });
    if (it == m_children.end()) return nullptr;
    Ptr owned = std::move(*it);
    m_children.erase(it);
    owned->m_parent = nullptr;
    return owned;
}

Tree::Ptr Tree::SetParent(Tree* parent) {
    if (parent) {
        parent->AddChild(this);
        return nullptr;
    }
    if (!m_parent) return nullptr;
    return m_parent->RemoveChild(this);
}

Tree* Tree::GetChildByIndex(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_children.size()) return nullptr;
    return m_children[static_cast<std::size_t>(index)].get();
}

std::vector<Tree::Ptr> Tree::RemoveAllChildren() {
    for (auto& c : m_children) c->m_parent = nullptr;
    std::vector<Ptr> out = std::move(m_children);
    m_children.clear();
    return out;
}

std::string Tree::ToString() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* d = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && d) ? d : mangled;
    std::free(d);
    // "kpl::Tree" reads "kpl.Tree"
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out += '.';
            ++i;
        } else
            out += name[i];
    }
    return out;
}

void Tree::append_dump(std::string& out, const Tree* node, int depth) {
    // Iterative, so that a very deep tree cannot exhaust the stack.
    struct Item {
        const Tree* node;
        int depth;
    };
    std::vector<Item> stack{{node, depth}};
    while (!stack.empty()) {
        Item it = stack.back();
        stack.pop_back();
        try {
            std::string line(static_cast<std::size_t>(std::max(it.depth, 0)), '-');
            line += it.node->m_children.empty() ? "- " : "> ";
            line += it.node->ToString();
            line += '\n';
            out += line;
        } catch (const std::exception& e) {
            Console::WriteLine(e);
        }
        for (auto c = it.node->m_children.rbegin(); c != it.node->m_children.rend(); ++c)
            stack.push_back({c->get(), it.depth + 1});
    }
}

std::string Tree::TraverseText(const Tree* node, int depth) {
    std::string out;
    if (node) append_dump(out, node, depth);
    return out;
}

void Tree::Traverse(const Tree* node, int depth) { Console::WriteLine(TraverseText(node, depth)); }

} // namespace kpl
