#pragma once
// A non-owning reference to an engine object that reads as null once the object has
// been destroyed. Copy it freely; it never keeps the object alive.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/Object.h"

namespace engine {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p) : m_ptr(p) {
        if (p) m_life = static_cast<const Object*>(p)->life();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& o) : m_ptr(o.m_ptr), m_life(o.m_life) {}

    T* get() const { return m_life && m_life->alive ? m_ptr : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        m_ptr = nullptr;
        m_life.reset();
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
    friend bool operator!=(const Handle& a, const Handle& b) { return a.get() != b.get(); }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator!=(const Handle& a, std::nullptr_t) { return a.get() != nullptr; }

private:
    template <class U>
    friend class Handle;
    T* m_ptr = nullptr;
    std::shared_ptr<detail::Liveness> m_life;
};

} // namespace engine
