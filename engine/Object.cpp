#include "engine/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::uint64_t> g_nextId{1};

// The token of every object that went before a handle was taken.
const std::shared_ptr<detail::Liveness>& GoneToken() {
    static const std::shared_ptr<detail::Liveness> gone = [] {
        auto t = std::make_shared<detail::Liveness>();
        t->alive = false;
        return t;
    }();
    return gone;
}
} // namespace

Object::Object() : m_id(g_nextId.fetch_add(1)) {}

Object::~Object() { mark_gone(); }

const std::shared_ptr<detail::Liveness>& Object::life() const {
    if (!m_life) m_life = std::make_shared<detail::Liveness>();
    return m_life;
}

void Object::mark_gone() {
    if (m_life)
        m_life->alive = false;
    else
        m_life = GoneToken();
}

} // namespace engine
