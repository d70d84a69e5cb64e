#pragma once
// kpl::Delegate: the one multicast delegate of the system.
//
//   kpl::Delegate<void(int)> changed;
//   auto token = changed += [](int v) { ... };      // a lambda: removed by its token
//   changed += kpl::Bind(this, &Widget::OnChanged); // a member: removed by identity
//   changed -= kpl::Bind(this, &Widget::OnChanged);
//   changed -= token;
//   changed(42);                                     // raises on a snapshot
//
// Raising works on a snapshot of the handler list, so a handler may add or remove
// handlers (itself included) while it runs; the change applies to the next call.
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kpl {

// Identity of a handler: the object and the method for bound members, a unique
// number for anything else.
struct HandlerKey {
    const void* object = nullptr;
    unsigned char method[2 * sizeof(void*)] = {};
    std::uint64_t id = 0;

    friend bool operator==(const HandlerKey& a, const HandlerKey& b) {
        return a.object == b.object && a.id == b.id && std::memcmp(a.method, b.method, sizeof a.method) == 0;
    }
};

namespace detail {
inline std::uint64_t NextHandlerId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}
} // namespace detail

template <class Sig>
struct Handler;

template <class... Args>
struct Handler<void(Args...)> {
    std::function<void(Args...)> fn;
    HandlerKey key;
};

// A handler that compares equal for the same object and member function.
template <class T, class M>
struct BoundMember {
    T* object;
    M method;
};

template <class T, class M>
BoundMember<T, M> Bind(T* object, M method) {
    return {object, method};
}

// A handler that holds its receiver weakly: once the receiver is gone the call
// does nothing. Compares equal for the same object and member function.
template <class T, class M>
struct WeakBoundMember {
    std::weak_ptr<T> object;
    const void* raw;
    M method;
};

template <class T, class M>
WeakBoundMember<T, M> BindWeak(const std::shared_ptr<T>& object, M method) {
    return {object, object.get(), method};
}

// Token returned by `+=`; removes exactly that handler.
struct DelegateToken {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

template <class Sig>
class Delegate;

template <class... Args>
class Delegate<void(Args...)> {
public:
    using HandlerType = Handler<void(Args...)>;
    using List = std::vector<HandlerType>;

    Delegate() = default;
    Delegate(const Delegate& other) : m_list(other.m_list) {}
    Delegate& operator=(const Delegate& other) {
        m_list = other.m_list;
        return *this;
    }
    Delegate(Delegate&&) noexcept = default;
    Delegate& operator=(Delegate&&) noexcept = default;

    // Adds a callable (lambda, function, std::function).
    template <class F>
    DelegateToken operator+=(F&& f) requires std::is_invocable_v<F&, Args...> {
        HandlerType h;
        h.fn = std::function<void(Args...)>(std::forward<F>(f));
        h.key.id = detail::NextHandlerId();
        append(std::move(h));
        return DelegateToken{h.key.id};
    }

    template <class T, class M>
    DelegateToken operator+=(BoundMember<T, M> b) {
        HandlerType h;
        T* obj = b.object;
        M m = b.method;
        h.fn = [obj, m](Args... args) { (obj->*m)(args...); };
        h.key = MemberKey(obj, m);
        append(std::move(h));
        return DelegateToken{};
    }

    template <class T, class M>
    DelegateToken operator+=(WeakBoundMember<T, M> b) {
        HandlerType h;
        std::weak_ptr<T> weak = b.object;
        M m = b.method;
        h.fn = [weak, m](Args... args) {
            if (auto obj = weak.lock()) ((*obj).*m)(args...);
        };
        h.key = MemberKey(b.raw, m);
        append(std::move(h));
        return DelegateToken{};
    }

    template <class T, class M>
    void operator-=(BoundMember<T, M> b) {
        remove_key(MemberKey(b.object, b.method));
    }
    template <class T, class M>
    void operator-=(WeakBoundMember<T, M> b) {
        remove_key(MemberKey(b.raw, b.method));
    }
    void operator-=(DelegateToken t) {
        if (!t) return;
        HandlerKey k;
        k.id = t.id;
        remove_key(k);
    }
    // Another delegate's handlers added to / removed from this one.
    void operator+=(const Delegate& other) {
        if (!other.m_list) return;
        auto next = std::make_shared<List>(m_list ? *m_list : List{});
        next->insert(next->end(), other.m_list->begin(), other.m_list->end());
        m_list = std::move(next);
    }

    // Replaces every handler by this one (the design's `=`).
    template <class F>
    DelegateToken Set(F&& f) {
        Clear();
        return *this += std::forward<F>(f);
    }

    void Clear() { m_list.reset(); }
    bool Empty() const { return !m_list || m_list->empty(); }
    explicit operator bool() const { return !Empty(); }
    std::size_t Count() const { return m_list ? m_list->size() : 0; }

    void operator()(Args... args) const {
        std::shared_ptr<const List> snapshot = m_list;
        if (!snapshot) return;
        for (const auto& h : *snapshot) h.fn(args...);
    }
    void Invoke(Args... args) const { (*this)(args...); }

private:
    template <class M>
    static HandlerKey MemberKey(const void* obj, M m) {
        static_assert(sizeof(M) <= sizeof(HandlerKey{}.method), "member pointer too large");
        HandlerKey k;
        k.object = obj;
        std::memcpy(k.method, &m, sizeof(M));
        return k;
    }
    void append(HandlerType h) {
        auto next = std::make_shared<List>(m_list ? *m_list : List{});
        next->push_back(std::move(h));
        m_list = std::move(next);
    }
    // Removes the last handler with that identity, as a multicast delegate does.
    void remove_key(const HandlerKey& k) {
        if (!m_list) return;
        for (std::size_t i = m_list->size(); i-- > 0;) {
            if ((*m_list)[i].key == k) {
                auto next = std::make_shared<List>(*m_list);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                m_list = next->empty() ? nullptr : std::move(next);
                return;
            }
        }
    }

    std::shared_ptr<const List> m_list;
};

} // namespace kpl
