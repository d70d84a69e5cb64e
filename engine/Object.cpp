#include "engine/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::uint64_t> g_nextId{1};
}

Object::Object(std::string name)
    : m_name(std::move(name)), m_id(g_nextId.fetch_add(1)), m_life(std::make_shared<detail::Liveness>()) {}

Object::~Object() { m_life->alive = false; }

} // namespace engine
