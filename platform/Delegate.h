#pragma once
// kpl::Delegate: the one multicast delegate of the system.
//
//   kpl::Delegate<void(int)> changed;
//   auto token = changed += [](int v) { ... };      // a lambda: removed by its token
//   changed += kpl::Bind(this, &Widget::OnChanged); // a member: removed by identity
//   changed -= kpl::Bind(this, &Widget::OnChanged);
//   changed -= token;
//   m_changedConnection = changed.Connect([this](int v) { ... }); // removed when the member goes
//   changed(42);                                     // raises on a snapshot
//
// Raising works on a snapshot of the handler list, so a handler may add or remove
// handlers (itself included) while it runs; the change applies to the next call.
//
// kpl::ScopedConnection is the token of a subscriber that must undo its subscription
// when it goes: it removes exactly the handler it was made for when it is destroyed,
// reset, disconnected or assigned over. It holds its delegate's control block, which
// the delegate empties when it goes (or is moved over), so a connection that outlives
// its delegate, or the delegate's owner, does nothing.
//
// Threads: adding, removing, clearing and raising are safe from any thread at any
// time. The handlers live in a list that only grows at its end while raises read it:
// a raise takes the list and its length under the delegate's lock (held only for
// that, and for the change of the list, never while a handler runs) and calls that
// many, so a raise that began before a change still ends on what it took (a handler
// removed meanwhile may be called once more by it). Adding is amortised constant
// time (the list grows in place, or into a list twice its size); removing takes the
// handler out in place when no raise holds the list, else it makes a new list without
// it. A new list is copied outside the lock, since copying a handler copies what it
// captured. Copying, moving or assigning a delegate, and each ScopedConnection
// object, belong to one thread.
//
// Memory: a delegate is one pointer, and a delegate never changed holds nothing else.
// A handler is 40 bytes (on a 64-bit machine) and holds a bound member or a lambda of
// up to three pointers' captures itself; anything larger is kept in a block of its
// own. A delegate with one such handler holds one block of 72 bytes: its control
// block, which carries the first list (its count, the current list and that list's
// one handler, with nothing for a virtual table or a separate count block). A
// connection is two words.
#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace kpl {

// Identity of a member handler: its object and its method.
struct HandlerKey {
    const void* object = nullptr;
    unsigned char method[2 * sizeof(void*)] = {};

    friend bool operator==(const HandlerKey& a, const HandlerKey& b) {
        return a.object == b.object && std::memcmp(a.method, b.method, sizeof a.method) == 0;
    }
};

template <class Sig>
class Delegate;

namespace detail {
inline std::uint64_t NextHandlerId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// process-wide: a small pool of locks for the delegates' control-block pointers and handler lists, because a lock of
// its own would grow every delegate. Each is held only to copy or change a pointer or a list, never while another is
// held.
inline std::mutex& SlotLock(const void* slot) {
    static std::mutex locks[31];
    return locks[reinterpret_cast<std::uintptr_t>(slot) / alignof(std::max_align_t) % 31];
}

template <class M>
HandlerKey MemberKey(const void* object, M method) {
    static_assert(sizeof(M) <= sizeof(HandlerKey{}.method), "member pointer too large");
    HandlerKey k;
    k.object = object;
    std::memcpy(k.method, &method, sizeof(M));
    return k;
}

// The room a handler has for its callable: a bound member (object and member pointer)
// or a lambda of up to three pointers' worth of captures sits there; anything larger,
// more aligned or throwing on a move, and another delegate, is kept in a block of its own.
inline constexpr std::size_t kHandlerRoom = 3 * sizeof(void*);

// What a handler does with its callable, whatever the signature: one table for each
// callable type and signature (HandlerOps adds the call).
struct HandlerOpsBase {
    void (*copy)(void* to, const void* from);
    // Moves the callable to `to`; `from` holds nothing afterwards.
    void (*relocate)(void* to, void* from) noexcept;
    void (*destroy)(void* room) noexcept;
    // The identity of a bound member; none for other callables.
    HandlerKey (*key)(const void* room);
};
template <class... Args>
struct HandlerOps : HandlerOpsBase {
    void (*invoke)(void* room, Args&... args);
};

template <class F>
concept HasMemberKey = requires(const F& f) {
    { f.Key() } -> std::same_as<HandlerKey>;
};

// A delegate held as another's handler moves through its own control-block slot, which
// takes one of the pool's locks: it must never be moved while its holder's list is locked
// (two slots on one lock deadlock), so it stays in a block of its own.
template <class F>
struct IsDelegate : std::false_type {};
template <class Sig>
struct IsDelegate<kpl::Delegate<Sig>> : std::true_type {};

template <class F, class... Args>
struct HandlerOpsFor {
    static constexpr bool kInPlace = sizeof(F) <= kHandlerRoom && alignof(F) <= alignof(void*) &&
                                     std::is_nothrow_move_constructible_v<F> && !IsDelegate<F>::value;

    static F& Get(void* room) {
        if constexpr (kInPlace)
            return *std::launder(reinterpret_cast<F*>(room));
        else
            return **reinterpret_cast<F**>(room);
    }
    static const F& Get(const void* room) { return Get(const_cast<void*>(room)); }

    template <class G>
    static void Create(void* room, G&& f) {
        if constexpr (kInPlace)
            ::new (room) F(std::forward<G>(f));
        else
            *reinterpret_cast<F**>(room) = new F(std::forward<G>(f));
    }
    // Each handler gets the arguments as a call of `void(Args...)` passes them.
    static void Invoke(void* room, Args&... args) { Get(room)(static_cast<Args>(args)...); }
    static void Copy(void* to, const void* from) { Create(to, Get(from)); }
    static void Relocate(void* to, void* from) noexcept {
        if constexpr (kInPlace) {
            F& f = Get(from);
            ::new (to) F(std::move(f));
            f.~F();
        } else {
            *reinterpret_cast<F**>(to) = *reinterpret_cast<F**>(from);
        }
    }
    static void Destroy(void* room) noexcept {
        if constexpr (kInPlace)
            Get(room).~F();
        else
            delete &Get(room);
    }
    static HandlerKey Key(const void* room) {
        if constexpr (HasMemberKey<F>)
            return Get(room).Key();
        else
            return HandlerKey{};
    }

    static constexpr HandlerOps<Args...> kOps{{&Copy, &Relocate, &Destroy, HasMemberKey<F> ? &Key : nullptr}, &Invoke};
};

// The callables of bound members: each knows its identity.
template <class T, class M, class... Args>
struct MemberCall {
    T* object;
    M method;
    void operator()(Args... args) const { (object->*method)(args...); }
    HandlerKey Key() const { return MemberKey(object, method); }
};
template <class T, class M, class... Args>
struct WeakMemberCall {
    std::weak_ptr<T> object;
    const void* raw;
    M method;
    void operator()(Args... args) const {
        if (auto obj = object.lock()) ((*obj).*method)(args...);
    }
    HandlerKey Key() const { return MemberKey(raw, method); }
};

// One handler of any signature, as the lists keep it: its callable (in its own room when
// it fits, see kHandlerRoom), the table that knows the callable's type, and its serial
// number, unique for every handler added: what a token and a ScopedConnection remove.
// Forty bytes on a 64-bit machine. Only the delegate of its signature calls it.
class StoredHandler {
public:
    StoredHandler(const StoredHandler& other) : m_ops(other.m_ops), m_serial(other.m_serial) {
        if (m_ops) m_ops->copy(m_room, other.m_room);
    }
    StoredHandler(StoredHandler&& other) noexcept
        : m_ops(std::exchange(other.m_ops, nullptr)), m_serial(other.m_serial) {
        if (m_ops) m_ops->relocate(m_room, other.m_room);
    }
    StoredHandler& operator=(StoredHandler&& other) noexcept {
        if (this != &other) {
            reset();
            m_serial = other.m_serial;
            m_ops = std::exchange(other.m_ops, nullptr);
            if (m_ops) m_ops->relocate(m_room, other.m_room);
        }
        return *this;
    }
    StoredHandler& operator=(const StoredHandler&) = delete;
    ~StoredHandler() { reset(); }

    std::uint64_t serial() const { return m_serial; }
    // True for a bound member of that identity.
    bool Is(const HandlerKey& key) const { return m_ops && m_ops->key && m_ops->key(m_room) == key; }
    // Only with the arguments of the signature it was made for.
    template <class... Args>
    void Call(Args&... args) const {
        static_cast<const HandlerOps<Args...>*>(m_ops)->invoke(const_cast<unsigned char*>(m_room), args...);
    }

protected:
    template <class F, class... Args>
    StoredHandler(F&& f, std::uint64_t serial, const HandlerOps<Args...>* ops) : m_ops(ops), m_serial(serial) {
        HandlerOpsFor<std::decay_t<F>, Args...>::Create(m_room, std::forward<F>(f));
    }

private:
    void reset() noexcept {
        if (const HandlerOpsBase* ops = std::exchange(m_ops, nullptr)) ops->destroy(m_room);
    }

    const HandlerOpsBase* m_ops;
    std::uint64_t m_serial;
    alignas(void*) unsigned char m_room[kHandlerRoom];
};

// The handlers in order, in one block with a count of the raises and control blocks that
// hold it. Its capacity is fixed when it is made: entries past the length a raise took
// are added while it reads, and entries it reads are never changed while anything but
// the delegate holds the block. The first list of a delegate lives in its control block
// (see DelegateCore) and is used again once nothing holds it.
class HandlerList {
public:
    static HandlerList* Make(std::uint32_t capacity) {
        if (capacity < 1) capacity = 1; // most delegates hold one handler
        void* raw = ::operator new(sizeof(HandlerList) + capacity * sizeof(StoredHandler));
        return new (raw) HandlerList(capacity, false);
    }
    // The list of one handler in `storage` (sizeof(HandlerList) + sizeof(StoredHandler)), held by nothing yet.
    static HandlerList* MakeIn(void* storage) { return new (storage) HandlerList(1, true); }
    void Retain() { m_refs.fetch_add(1, std::memory_order_relaxed); }
    void Release() {
        if (m_refs.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
        for (std::uint32_t i = 0; i < m_size; ++i) items()[i].~StoredHandler();
        m_size = 0;
        if (m_embedded) {
            // The control block's list: free for the delegate's next first handler.
            m_free.store(true, std::memory_order_release);
            return;
        }
        this->~HandlerList();
        ::operator delete(static_cast<void*>(this));
    }
    // An embedded list that nothing holds: taken (held once) by the caller.
    bool TakeIfFree() {
        if (!m_free.load(std::memory_order_acquire)) return false;
        m_free.store(false, std::memory_order_relaxed);
        m_refs.store(1, std::memory_order_relaxed);
        return true;
    }
    // Held by nothing but the one reference of the caller.
    bool Alone() const { return m_refs.load(std::memory_order_acquire) == 1; }
    std::uint32_t size() const { return m_size; }
    std::uint32_t capacity() const { return m_capacity; }
    StoredHandler& operator[](std::size_t i) { return items()[i]; }
    const StoredHandler& operator[](std::size_t i) const { return items()[i]; }
    // Only with room left.
    template <class H>
    void PushBack(H&& h) {
        new (items() + m_size) StoredHandler(std::forward<H>(h));
        ++m_size;
    }
    // Only while Alone.
    StoredHandler TakeOut(std::size_t i) {
        StoredHandler taken = std::move(items()[i]);
        for (std::size_t k = i + 1; k < m_size; ++k) items()[k - 1] = std::move(items()[k]);
        items()[m_size - 1].~StoredHandler();
        --m_size;
        return taken;
    }

private:
    HandlerList(std::uint32_t capacity, bool embedded)
        : m_refs(embedded ? 0 : 1), m_capacity(capacity), m_embedded(embedded), m_free(embedded) {}
    ~HandlerList() = default;
    StoredHandler* items() { return reinterpret_cast<StoredHandler*>(this + 1); }
    const StoredHandler* items() const { return reinterpret_cast<const StoredHandler*>(this + 1); }

    std::atomic<std::uint32_t> m_refs;
    std::uint32_t m_size = 0;
    std::uint32_t m_capacity;
    bool m_embedded;
    std::atomic<bool> m_free;
};
static_assert(sizeof(HandlerList) % alignof(StoredHandler) == 0);

// One reference to a block that counts its holders (a list or a control block).
template <class T>
class CountedRef {
public:
    CountedRef() noexcept = default;
    explicit CountedRef(T* adopted) noexcept : m_block(adopted) {}
    CountedRef(const CountedRef& o) noexcept : m_block(o.m_block) {
        if (m_block) m_block->Retain();
    }
    CountedRef(CountedRef&& o) noexcept : m_block(std::exchange(o.m_block, nullptr)) {}
    CountedRef& operator=(CountedRef o) noexcept {
        std::swap(m_block, o.m_block);
        return *this;
    }
    ~CountedRef() {
        if (m_block) m_block->Release();
    }
    T* get() const { return m_block; }
    T* operator->() const { return m_block; }
    const T& operator*() const { return *m_block; }
    explicit operator bool() const { return m_block != nullptr; }
    friend bool operator==(const CountedRef& a, const CountedRef& b) { return a.m_block == b.m_block; }

private:
    T* m_block = nullptr;
};
using ListRef = CountedRef<HandlerList>;

// What a raise reads: the list and its length then.
struct HeldList {
    ListRef list;
    std::size_t count = 0;
};

// The control block of a delegate, the same for every signature: held by the delegate,
// by the raises running on it and by its connections, and freed by the last of them;
// made with the delegate's first list in one block. The delegate empties it when it
// goes, so what a connection still holds is an empty block.
class DelegateCore {
public:
    // Made held once, by the caller.
    static DelegateCore* Make() { return new DelegateCore(); }
    DelegateCore(const DelegateCore&) = delete;
    DelegateCore& operator=(const DelegateCore&) = delete;

    void Retain() { m_refs.fetch_add(1, std::memory_order_relaxed); }
    void Release() {
        if (m_refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
    }
    // Held by nothing but the one reference of the caller.
    bool Alone() const { return m_refs.load(std::memory_order_acquire) == 1; }

    HeldList Take() const {
        std::lock_guard l(lock());
        return HeldList{m_list, m_list ? m_list->size() : 0};
    }
    void Append(StoredHandler h) {
        for (;;) {
            HeldList full;
            {
                std::lock_guard l(lock());
                if (!m_list) {
                    m_list = ListRef(firstList().TakeIfFree() ? &firstList() : HandlerList::Make(1));
                } else if (m_list->size() == m_list->capacity()) {
                    full = HeldList{m_list, m_list->size()};
                }
                if (!full.list) {
                    m_list->PushBack(std::move(h));
                    return;
                }
            }
            // Full: into a list twice the size, made outside the lock (copying a
            // handler copies what it captured); raises keep the old one. Another
            // change meanwhile: again on what it left.
            ListRef grown = Copy(*full.list, full.count, 2 * full.count);
            ListRef released;
            std::lock_guard l(lock());
            if (m_list.get() != full.list.get() || m_list->size() != full.count) continue;
            grown->PushBack(std::move(h));
            released = std::exchange(m_list, std::move(grown));
            return;
        }
    }
    // Replaces the handlers by the first `count` of another list.
    void Assign(const ListRef& from, std::size_t count) {
        ListRef next = Copy(*from, count, count);
        ListRef released;
        {
            std::lock_guard l(lock());
            released = std::exchange(m_list, std::move(next));
        }
    }
    void Clear() {
        ListRef released;
        {
            std::lock_guard l(lock());
            released = std::move(m_list);
        }
    }
    // Removes the handler with that serial number (none: nothing happens).
    void Remove(std::uint64_t serial) {
        erase_last([serial](const StoredHandler& h) { return h.serial() == serial; });
    }
    bool Holds(std::uint64_t serial) const {
        const HeldList s = Take();
        for (std::size_t i = 0; i < s.count; ++i)
            if ((*s.list)[i].serial() == serial) return true;
        return false;
    }
    // Removes the last handler that matches, as a multicast delegate does. What it
    // lets go of (the handler, a list no raise holds any more) is released after the
    // lock.
    template <class P>
    void erase_last(P&& matches) {
        for (;;) {
            HeldList held;
            std::size_t at = 0;
            {
                std::optional<StoredHandler> released;
                ListRef releasedList;
                std::lock_guard l(lock());
                if (!m_list) return;
                std::size_t i = m_list->size();
                while (i > 0 && !matches((*m_list)[i - 1])) --i;
                if (i-- == 0) return;
                if (m_list->size() == 1) {
                    releasedList = std::move(m_list);
                    return;
                }
                if (m_list->Alone()) {
                    // No raise holds the list: in place.
                    released.emplace(m_list->TakeOut(i));
                    return;
                }
                held = HeldList{m_list, m_list->size()};
                at = i;
            }
            // A raise holds the list: a new one without it, made outside the lock;
            // another change meanwhile: again on what it left.
            ListRef next = Copy(*held.list, held.count, held.count, at);
            ListRef releasedList;
            std::lock_guard l(lock());
            if (m_list.get() != held.list.get() || m_list->size() != held.count) continue;
            releasedList = std::exchange(m_list, std::move(next));
            return;
        }
    }

private:
    DelegateCore() { HandlerList::MakeIn(m_first); }
    ~DelegateCore() { m_list = ListRef(); }

    // A new list of the first `count` handlers of `from` (all but `skip`, when given),
    // with room for `capacity`. Copies the handlers, so it runs under no lock.
    static ListRef Copy(const HandlerList& from, std::size_t count, std::size_t capacity,
                        std::size_t skip = static_cast<std::size_t>(-1)) {
        ListRef made(HandlerList::Make(static_cast<std::uint32_t>(capacity)));
        for (std::size_t k = 0; k < count; ++k)
            if (k != skip) made->PushBack(from[k]);
        return made;
    }
    std::mutex& lock() const { return SlotLock(this); }
    HandlerList& firstList() { return *std::launder(reinterpret_cast<HandlerList*>(m_first)); }

    std::atomic<std::uint32_t> m_refs{1};
    ListRef m_list; // none or with at least one handler
    alignas(StoredHandler) unsigned char m_first[sizeof(HandlerList) + sizeof(StoredHandler)];
};
static_assert(sizeof(void*) != 8 || (sizeof(StoredHandler) == 40 && sizeof(DelegateCore) == 72),
              "a handler and a control block stay as small as the top of this file says");

using CoreRef = CountedRef<DelegateCore>;

// A delegate's reference to its control block, which any thread may read and replace.
// The lock is held only to copy or swap the pointer; whatever a call lets go of is
// released after the lock, so emptying a replaced block (handlers and what they
// captured) never runs under it.
class CoreSlot {
public:
    CoreSlot() = default;
    explicit CoreSlot(CoreRef value) : m_value(std::move(value)) {}
    CoreSlot(const CoreSlot&) = delete;
    CoreSlot& operator=(const CoreSlot&) = delete;

    CoreRef load() const {
        std::lock_guard l(SlotLock(this));
        return m_value;
    }
    CoreRef exchange(CoreRef value) {
        {
            std::lock_guard l(SlotLock(this));
            std::swap(m_value, value);
        }
        return value;
    }
    // Replaces the value by `desired` when it still is `expected`; otherwise `expected`
    // becomes the current value and nothing changes.
    bool compare_exchange(CoreRef& expected, CoreRef desired) {
        CoreRef released;
        std::lock_guard l(SlotLock(this));
        if (m_value == expected) {
            released = std::exchange(m_value, std::move(desired));
            return true;
        }
        released = std::exchange(expected, m_value);
        return false;
    }
    // The block without the lock: only for the delegate's own thread, once no other
    // thread can reach the delegate any more (its destructor).
    CoreRef take_unlocked() { return std::exchange(m_value, CoreRef()); }

private:
    CoreRef m_value;
};

// A handler as InvokeEach hands it over: called as a function of the signature.
template <class... Args>
class HandlerCall {
public:
    explicit HandlerCall(const StoredHandler& h) : m_handler(h) {}
    void operator()(Args... args) const { m_handler.Call<Args...>(args...); }

private:
    const StoredHandler& m_handler;
};
} // namespace detail

template <class Sig>
class Handler;

// One handler of a signature, as `+=` makes it (see detail::StoredHandler).
template <class... Args>
class Handler<void(Args...)> : public detail::StoredHandler {
public:
    template <class F>
    Handler(F&& f, std::uint64_t serial)
        : StoredHandler(std::forward<F>(f), serial, &detail::HandlerOpsFor<std::decay_t<F>, Args...>::kOps) {}

    void operator()(Args... args) const { Call(args...); }
    void Call(Args&... args) const { StoredHandler::Call<Args...>(args...); }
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

// Removes one handler from its delegate when it goes (see the top of this file).
// Move-only; an empty connection (default made, moved from, disconnected) does nothing.
class ScopedConnection {
public:
    ScopedConnection() noexcept = default;
    // Takes over the handler that `token` names (returned by `delegate += lambda` on
    // this same delegate). An empty token gives an empty connection.
    template <class... Args>
    ScopedConnection(Delegate<void(Args...)>& delegate, DelegateToken token);
    ~ScopedConnection() { Disconnect(); }

    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ScopedConnection(ScopedConnection&& other) noexcept
        : m_core(std::move(other.m_core)), m_serial(std::exchange(other.m_serial, 0)) {}
    // Removes the handler this connection holds, then takes over the other's.
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            m_core = std::move(other.m_core);
            m_serial = std::exchange(other.m_serial, 0);
        }
        return *this;
    }

    // Removes the handler from its delegate if the delegate still exists; the
    // connection is empty afterwards. Safe to call inside a raise of the delegate
    // (the running raise still ends on its snapshot) and more than once.
    void Disconnect() {
        // Emptied first: dropping the handler may destroy what it captured, and with
        // it the owner of this connection.
        const std::uint64_t serial = std::exchange(m_serial, 0);
        const detail::CoreRef core = std::move(m_core);
        if (core && serial != 0) core->Remove(serial);
    }
    void Reset() { Disconnect(); }

    // True while the delegate exists and still holds the handler.
    bool connected() const { return m_core && m_serial != 0 && m_core->Holds(m_serial); }
    // True from the subscription until Disconnect (whatever happened to the delegate).
    explicit operator bool() const { return m_serial != 0; }

private:
    template <class Sig>
    friend class Delegate;
    ScopedConnection(detail::CoreRef core, std::uint64_t serial) noexcept : m_core(std::move(core)), m_serial(serial) {}

    detail::CoreRef m_core;
    std::uint64_t m_serial = 0;
};

template <class... Args>
class Delegate<void(Args...)> {
public:
    using HandlerType = Handler<void(Args...)>;

    Delegate() = default;
    // A copy has the same handlers; connections stay with the delegate they were made on.
    Delegate(const Delegate& other) {
        const Snapshot theirs = other.snapshot();
        if (theirs.count > 0) core()->Assign(theirs.list, theirs.count);
    }
    Delegate& operator=(const Delegate& other) {
        if (this == &other) return *this;
        const Snapshot theirs = other.snapshot();
        if (theirs.count > 0)
            core()->Assign(theirs.list, theirs.count);
        else if (const detail::CoreRef c = m_core.load())
            c->Clear();
        return *this;
    }
    // Moving takes the handlers and their connections along; a delegate assigned over
    // by a move loses its handlers, and the connections made on it do nothing any more.
    Delegate(Delegate&& other) noexcept : m_core(other.m_core.exchange(detail::CoreRef())) {}
    Delegate& operator=(Delegate&& other) noexcept {
        if (this != &other) {
            const detail::CoreRef replaced = m_core.exchange(other.m_core.exchange(detail::CoreRef()));
            if (replaced) replaced->Clear();
        }
        return *this;
    }
    // The handlers go with the delegate (a raise still running keeps what it took); its
    // connections keep only the emptied block.
    ~Delegate() {
        const detail::CoreRef c = m_core.take_unlocked();
        if (c && !c->Alone()) c->Clear();
    }

    // Adds a callable (lambda, function, std::function).
    template <class F>
    DelegateToken operator+=(F&& f) requires std::is_invocable_v<F&, Args...> {
        return DelegateToken{append(make_handler(std::forward<F>(f)))};
    }
    template <class T, class M>
    DelegateToken operator+=(BoundMember<T, M> b) {
        append(make_handler(b));
        return DelegateToken{};
    }
    template <class T, class M>
    DelegateToken operator+=(WeakBoundMember<T, M> b) {
        append(make_handler(std::move(b)));
        return DelegateToken{};
    }

    // Adds a handler (anything `+=` takes) and returns the connection that removes it.
    template <class F>
    [[nodiscard]] ScopedConnection Connect(F&& f) {
        HandlerType h = make_handler(std::forward<F>(f));
        const std::uint64_t serial = h.serial();
        detail::CoreRef c = core();
        c->Append(std::move(h));
        return ScopedConnection(std::move(c), serial);
    }

    template <class T, class M>
    void operator-=(BoundMember<T, M> b) {
        remove_key(detail::MemberKey(b.object, b.method));
    }
    template <class T, class M>
    void operator-=(WeakBoundMember<T, M> b) {
        remove_key(detail::MemberKey(b.raw, b.method));
    }
    void operator-=(DelegateToken t) {
        if (!t) return;
        if (const detail::CoreRef c = m_core.load()) c->Remove(t.id);
    }
    // Another delegate's handlers added to / removed from this one.
    void operator+=(const Delegate& other) {
        const Snapshot theirs = other.snapshot();
        if (theirs.count == 0) return;
        const detail::CoreRef c = core();
        for (std::size_t i = 0; i < theirs.count; ++i) c->Append((*theirs.list)[i]);
    }

    // Replaces every handler by this one (the multicast `=`).
    template <class F>
    DelegateToken Set(F&& f) {
        Clear();
        return *this += std::forward<F>(f);
    }

    void Clear() {
        if (const detail::CoreRef c = m_core.load()) c->Clear();
    }
    bool Empty() const { return Count() == 0; }
    explicit operator bool() const { return !Empty(); }
    std::size_t Count() const { return snapshot().count; }

    void operator()(Args... args) const {
        const Snapshot s = snapshot();
        for (std::size_t i = 0; i < s.count; ++i) (*s.list)[i].template Call<Args...>(args...);
    }
    void Invoke(Args... args) const { (*this)(args...); }

    // Calls `call(handler)` for every handler, in order, on a snapshot as a raise
    // does: for an owner that guards each handler on its own. A handler is called
    // as a function of `void(Args...)`.
    template <class G>
    void InvokeEach(G&& call) const {
        const Snapshot s = snapshot();
        for (std::size_t i = 0; i < s.count; ++i) call(detail::HandlerCall<Args...>((*s.list)[i]));
    }

private:
    // What a raise holds: the control block, whose storage the first list may be, and
    // the list with its length then.
    struct Snapshot {
        detail::CoreRef core; // released after the list
        detail::ListRef list;
        std::size_t count = 0;
    };

    template <class F>
    static HandlerType make_handler(F&& f) requires std::is_invocable_v<F&, Args...> {
        return HandlerType(std::forward<F>(f), detail::NextHandlerId());
    }
    template <class T, class M>
    static HandlerType make_handler(BoundMember<T, M> b) {
        return HandlerType(detail::MemberCall<T, M, Args...>{b.object, b.method}, detail::NextHandlerId());
    }
    template <class T, class M>
    static HandlerType make_handler(WeakBoundMember<T, M> b) {
        return HandlerType(detail::WeakMemberCall<T, M, Args...>{std::move(b.object), b.raw, b.method},
                           detail::NextHandlerId());
    }

    // The control block, made by the first change (by one thread, when several race).
    detail::CoreRef core() {
        detail::CoreRef c = m_core.load();
        if (c) return c;
        detail::CoreRef made(detail::DelegateCore::Make());
        if (m_core.compare_exchange(c, made)) return made;
        return c; // another thread made it first
    }
    Snapshot snapshot() const {
        detail::CoreRef c = m_core.load();
        if (!c) return Snapshot{};
        detail::HeldList held = c->Take();
        return Snapshot{std::move(c), std::move(held.list), held.count};
    }
    // Appends `h` and returns its serial number.
    std::uint64_t append(HandlerType h) {
        const std::uint64_t serial = h.serial();
        core()->Append(std::move(h));
        return serial;
    }
    void remove_key(const HandlerKey& k) {
        if (const detail::CoreRef c = m_core.load())
            c->erase_last([&k](const detail::StoredHandler& h) { return h.Is(k); });
    }

    detail::CoreSlot m_core;

    friend class ScopedConnection;
};

template <class... Args>
ScopedConnection::ScopedConnection(Delegate<void(Args...)>& delegate, DelegateToken token) {
    if (!token) return;
    detail::CoreRef core = delegate.m_core.load();
    if (!core) return;
    m_core = std::move(core);
    m_serial = token.id;
}

} // namespace kpl
