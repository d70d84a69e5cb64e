#include "platform/Delegate.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

struct Receiver {
    std::vector<int> seen;
    void OnValue(int v) { seen.push_back(v); }
    void OnOther(int v) { seen.push_back(-v); }
};

TEST(Delegate, RaisesHandlersInOrderAndRemovesMembersByIdentity) {
    kpl::Delegate<void(int)> d;
    Receiver a, b;
    std::vector<std::string> order;
    d += kpl::Bind(&a, &Receiver::OnValue);
    auto token = d += [&](int v) { order.push_back("lambda" + std::to_string(v)); };
    d += kpl::Bind(&b, &Receiver::OnValue);
    d += kpl::Bind(&a, &Receiver::OnOther);
    d(1);
    EXPECT_EQ(a.seen, (std::vector<int>{1, -1}));
    EXPECT_EQ(b.seen, (std::vector<int>{1}));
    EXPECT_EQ(order, (std::vector<std::string>{"lambda1"}));

    d -= kpl::Bind(&a, &Receiver::OnValue); // same object, same method
    d -= token;
    d(2);
    EXPECT_EQ(a.seen, (std::vector<int>{1, -1, -2}));
    EXPECT_EQ(b.seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(order.size(), 1u);
    EXPECT_EQ(d.Count(), 2u);
}

TEST(Delegate, HandlerMayChangeTheListWhileRaised) {
    kpl::Delegate<void()> d;
    int calls = 0, late = 0;
    kpl::DelegateToken self;
    self = d += [&] {
        ++calls;
        d -= self;            // removes itself
        d += [&] { ++late; }; // added for the next call
    };
    d();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(late, 0);
    d();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(late, 1);
}

TEST(Delegate, EmptyDoesNothingAndSetReplaces) {
    kpl::Delegate<void(int)> d;
    d(5);
    EXPECT_TRUE(d.Empty());
    int x = 0, y = 0;
    d += [&](int v) { x += v; };
    d.Set([&](int v) { y += v; });
    d(3);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 3);
    d.Clear();
    d(3);
    EXPECT_EQ(y, 3);
}

TEST(Delegate, WeakBindingSkipsAReceiverThatIsGone) {
    kpl::Delegate<void(int)> d;
    auto r = std::make_shared<Receiver>();
    d += kpl::BindWeak(r, &Receiver::OnValue);
    d(1);
    EXPECT_EQ(r->seen.size(), 1u);
    std::weak_ptr<Receiver> w = r;
    r.reset();
    d(2); // no crash, nothing called
    EXPECT_TRUE(w.expired());
}

// ---- ScopedConnection

// Handlers that write their name to one log; raise() returns what ran and clears it.
struct Log {
    std::vector<std::string> seen;
    auto Note(std::string name) {
        return [this, name = std::move(name)] { seen.push_back(name); };
    }
    std::vector<std::string> Take() { return std::exchange(seen, {}); }
};

struct Subscriber {
    std::vector<std::string>* log;
    void OnRaised() { log->push_back("member"); }
};

TEST(ScopedConnection, RemovesExactlyItsHandlerWhenItEnds) {
    // Each way a connection can end, with a handler before and after it that stay.
    const std::vector<std::pair<std::string, void (*)(kpl::ScopedConnection&)>> endings = {
        {"destroyed", [](kpl::ScopedConnection& c) { std::destroy_at(&c), std::construct_at(&c); }},
        {"Reset", [](kpl::ScopedConnection& c) { c.Reset(); }},
        {"Disconnect", [](kpl::ScopedConnection& c) { c.Disconnect(); }},
        {"assigned over", [](kpl::ScopedConnection& c) { c = kpl::ScopedConnection{}; }},
    };
    for (const auto& [how, end] : endings) {
        SCOPED_TRACE(how);
        kpl::Delegate<void()> d;
        Log log;
        d += log.Note("before");
        kpl::ScopedConnection c = d.Connect(log.Note("connected"));
        d += log.Note("after");
        EXPECT_TRUE(c);
        EXPECT_TRUE(c.connected());
        d();
        EXPECT_EQ(log.Take(), (std::vector<std::string>{"before", "connected", "after"}));
        end(c);
        EXPECT_FALSE(c);
        EXPECT_FALSE(c.connected());
        d();
        EXPECT_EQ(log.Take(), (std::vector<std::string>{"before", "after"}));
        c.Disconnect(); // again: nothing
        EXPECT_EQ(d.Count(), 2u);
    }
}

TEST(ScopedConnection, ScopeExitMoveAndAdoptedTokens) {
    kpl::Delegate<void()> d;
    Log log;
    {
        kpl::ScopedConnection inner = d.Connect(log.Note("scoped"));
        d();
    }
    d();
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"scoped"}));

    // A move hands the handler over: the moved-from one is empty and removes nothing.
    kpl::ScopedConnection first = d.Connect(log.Note("moved"));
    kpl::ScopedConnection second = std::move(first);
    EXPECT_FALSE(first);
    first.Reset();
    d();
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"moved"}));
    // Assigning over a live connection removes its old handler and keeps the new one.
    second = d.Connect(log.Note("replacement"));
    d();
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"replacement"}));
    kpl::ScopedConnection third = std::move(second);
    second = std::move(third); // back again
    d();
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"replacement"}));
    second.Reset();
    EXPECT_TRUE(d.Empty());

    // A token of `+=` taken over, and a member handler bound twice: each connection
    // removes its own copy, whatever `-=` by identity did meanwhile.
    kpl::ScopedConnection adopted(d, d += log.Note("adopted"));
    Subscriber s{&log.seen};
    kpl::ScopedConnection m1 = d.Connect(kpl::Bind(&s, &Subscriber::OnRaised));
    kpl::ScopedConnection m2 = d.Connect(kpl::Bind(&s, &Subscriber::OnRaised));
    d();
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"adopted", "member", "member"}));
    m1.Reset();
    adopted.Reset();
    d();
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"member"}));
    EXPECT_TRUE(m2.connected());
    d -= kpl::Bind(&s, &Subscriber::OnRaised);
    EXPECT_FALSE(m2.connected());
    d += log.Note("other");
    m2.Reset();
    d();
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"other"}));
    EXPECT_FALSE(kpl::ScopedConnection(d, kpl::DelegateToken{}));
}

struct Owner {
    kpl::Delegate<void()> changed;
};

TEST(ScopedConnection, OutlivingItsDelegateDoesNothing) {
    Log log;
    kpl::ScopedConnection fromGone, fromMovedOver, fromCleared;
    {
        auto owner = std::make_unique<Owner>();
        fromGone = owner->changed.Connect(log.Note("gone"));
        owner.reset(); // the owner goes first
    }
    EXPECT_TRUE(fromGone);
    EXPECT_FALSE(fromGone.connected());
    fromGone.Reset(); // under ASan: no access to the freed delegate

    // A delegate assigned over by a move: its old connections are inert, the moved
    // one's connections follow the handlers into it.
    Owner a, b;
    fromMovedOver = a.changed.Connect(log.Note("a"));
    kpl::ScopedConnection followsB = b.changed.Connect(log.Note("b"));
    a.changed = std::move(b.changed);
    EXPECT_FALSE(fromMovedOver.connected());
    fromMovedOver.Reset();
    a.changed();
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"b"}));
    followsB.Reset();
    a.changed();
    EXPECT_TRUE(log.Take().empty());

    // A copy keeps its own handlers: the original's connection leaves the copy alone.
    fromCleared = a.changed.Connect(log.Note("copied"));
    kpl::Delegate<void()> copy = a.changed;
    fromCleared.Reset();
    a.changed();
    copy();
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"copied"}));

    // Cleared, then a connection that ends: the handlers added later stay.
    fromCleared = a.changed.Connect(log.Note("cleared"));
    a.changed.Clear();
    a.changed += log.Note("later");
    fromCleared.Reset();
    a.changed();
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"later"}));
}

// A connection keeps its delegate's handlers from nothing: they (and what they captured)
// go when the delegate goes or is moved over, whatever connections still exist, and a
// delegate destroyed by its own handler lets the running raise end first.
TEST(ScopedConnection, TheHandlersGoWithTheirDelegateWhileItsConnectionsLive) {
    auto captured = std::make_shared<int>(7);
    kpl::ScopedConnection fromGone, fromMovedOver, fromRaised;
    {
        Owner owner;
        fromGone = owner.changed.Connect([captured] {});
        owner.changed += [captured] {};
        EXPECT_EQ(captured.use_count(), 3);
    }
    EXPECT_EQ(captured.use_count(), 1) << "destroyed";

    Owner a, b;
    fromMovedOver = a.changed.Connect([captured] {});
    a.changed = std::move(b.changed);
    EXPECT_EQ(captured.use_count(), 1) << "moved over";

    auto owner = std::make_unique<Owner>();
    int seen = 0;
    fromRaised = owner->changed.Connect([&owner, &seen, captured] {
        owner.reset();
        seen = *captured; // still held by the raise
    });
    owner->changed();
    EXPECT_EQ(seen, 7);
    EXPECT_EQ(captured.use_count(), 1) << "destroyed by its own handler";
    EXPECT_FALSE(fromGone.connected());
    EXPECT_FALSE(fromRaised.connected());
    fromGone.Reset();
    fromMovedOver.Reset();
    fromRaised.Reset();
}

TEST(ScopedConnection, RemovalFromInsideARaise) {
    kpl::Delegate<void()> d;
    Log log;
    kpl::ScopedConnection self, other;
    self = d.Connect([&] {
        log.seen.push_back("self");
        self.Reset();  // itself: still running safely
        other.Reset(); // a later one: still raised this time (the snapshot)
    });
    other = d.Connect(log.Note("other"));
    d();
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"self", "other"}));
    d();
    EXPECT_TRUE(log.Take().empty());
    EXPECT_TRUE(d.Empty());

    // A handler that destroys the subscriber holding its connection (and the state it
    // captured), and one that destroys the delegate's owner: the raise ends on its
    // snapshot without touching either (under ASan).
    struct Widget {
        kpl::ScopedConnection connection;
        std::vector<std::string> notes;
    };
    auto owner = std::make_unique<Owner>();
    auto widget = std::make_unique<Widget>();
    auto shared = std::make_shared<std::string>("captured");
    widget->connection = owner->changed.Connect([&widget, &log, shared] {
        log.seen.push_back(*shared);
        widget.reset(); // drops the connection that owns this handler
    });
    kpl::ScopedConnection last;
    owner->changed += [&owner] { owner.reset(); };
    last = owner->changed.Connect(log.Note("last"));
    shared.reset();
    owner->changed();
    EXPECT_FALSE(widget);
    EXPECT_FALSE(owner);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"captured", "last"}));
    EXPECT_FALSE(last.connected());
}

// Subscribing, unsubscribing and raising from several threads at once (the tsan build
// checks it for races): racing changes lose nothing, and raises never see a torn list.
TEST(Delegate, HandlersMayBeAddedAndRemovedWhileOtherThreadsRaise) {
    kpl::Delegate<void(int)> d; // no handler yet: the first changes race to make its state
    std::atomic<int> calls{0};
    std::atomic<bool> stop{false};
    std::thread raiser([&] {
        while (!stop) d(0);
    });
    constexpr int kPerThread = 300;
    auto keep = [&] {
        for (int i = 0; i < kPerThread; ++i) d += [&](int v) { calls += v; };
    };
    auto churn = [&] {
        for (int i = 0; i < kPerThread; ++i) {
            auto token = d += [](int) {};
            kpl::ScopedConnection connection = d.Connect([](int) {});
            d -= token;
        }
    };
    std::thread a(keep), b(keep), c(churn);
    a.join();
    b.join();
    c.join();
    stop = true;
    raiser.join();
    EXPECT_EQ(d.Count(), 2u * kPerThread);
    d(1);
    EXPECT_EQ(calls.load(), 2 * kPerThread);
}

// A long list grows in place while raises hold it: a raise calls exactly the handlers
// there were when it began, in order, whatever handlers do to the list meanwhile; a
// handler removed with no raise running lets go of what it captured at once.
TEST(Delegate, ALongListKeepsItsOrderAndEachRaiseItsSnapshot) {
    kpl::Delegate<void()> d;
    std::vector<int> seen;
    std::vector<kpl::DelegateToken> tokens;
    for (int i = 0; i < 100; ++i) tokens.push_back(d += [&seen, i] { seen.push_back(i); });
    d -= tokens[50];
    d -= tokens[0];
    kpl::ScopedConnection added;
    bool once = false;
    d += [&] {
        if (std::exchange(once, true)) return;
        d -= tokens[99];                                                      // later in this raise: still called now
        added = d.Connect([&seen] { seen.push_back(1000); });                 // added: from the next raise on
        for (int i = 0; i < 100; ++i) d += [&seen] { seen.push_back(2000); }; // grows the list past its room
    };
    d();
    std::vector<int> expected;
    for (int i = 1; i < 100; ++i)
        if (i != 50) expected.push_back(i);
    EXPECT_EQ(seen, expected);
    seen.clear();
    d();
    ASSERT_EQ(seen.size(), 97u + 1 + 100);
    EXPECT_EQ(seen[96], 98) << "99 is gone";
    EXPECT_EQ(seen[97], 1000);
    EXPECT_EQ(seen.back(), 2000);

    auto captured = std::make_shared<int>(7);
    const kpl::DelegateToken token = d += [captured] {};
    EXPECT_EQ(captured.use_count(), 2);
    d -= token;
    EXPECT_EQ(captured.use_count(), 1) << "nothing held the list: the handler went at once";
    const kpl::Delegate<void()> copy = d;
    EXPECT_EQ(copy.Count(), d.Count());
}

// What a handler captured lives as long as the handler is in the delegate or in a list a
// raise still holds, and is let go of once: removed or added during a raise (the list is
// copied then), cleared, copied with the delegate, or with the delegate gone.
TEST(Delegate, CapturesGoWithTheirHandlerOnceWhateverTheListWentThrough) {
    auto captured = std::make_shared<int>(1);
    {
        kpl::Delegate<void()> d;
        std::vector<kpl::DelegateToken> tokens;
        for (int i = 0; i < 3; ++i) tokens.push_back(d += [captured] {});
        bool once = false;
        d += [&] {
            if (std::exchange(once, true)) return;
            d -= tokens[1]; // copied without it; the raise still holds it
            EXPECT_EQ(captured.use_count(), 1 + 3 + 2) << "the old list and the new one";
            for (int i = 0; i < 4; ++i) d += [captured] {}; // grows: copied again
        };
        d();
        EXPECT_EQ(captured.use_count(), 1 + 2 + 4) << "the lists the raise held are gone";
        d -= tokens[0];
        EXPECT_EQ(captured.use_count(), 1 + 1 + 4);
        {
            const kpl::Delegate<void()> copy = d;
            EXPECT_EQ(captured.use_count(), 1 + 2 * 5);
        }
        EXPECT_EQ(captured.use_count(), 1 + 5);
        kpl::Delegate<void()> other;
        other += [captured] {};
        other.Clear();
        EXPECT_EQ(captured.use_count(), 1 + 5);
    }
    EXPECT_EQ(captured.use_count(), 1);
}

// A handler keeps its callable in its own room or, when it does not fit (large, or
// throwing on a move), in a block of its own: either way its state and captures go
// with it through raises, copies of the delegate, a grown list and a removal that
// shifts the handlers after it, and are let go of once.
TEST(Delegate, CallablesOfEveryKindKeepTheirStateAndCaptures) {
    struct ThrowingMove {
        std::shared_ptr<std::string> name;
        ThrowingMove(std::shared_ptr<std::string> n) : name(std::move(n)) {}
        ThrowingMove(const ThrowingMove&) = default;
        ThrowingMove(ThrowingMove&& o) noexcept(false) : name(o.name) {}
    };
    struct Named {
        std::vector<std::string>* log;
        void OnValue(std::string v) { log->push_back("member " + v); }
    };
    std::vector<std::string> log;
    auto captured = std::make_shared<std::string>("big");
    auto receiver = std::make_shared<Named>(Named{&log});
    std::function<void(std::string)> function = [&log](const std::string& v) { log.push_back("function " + v); };
    static std::vector<std::string>* plainLog;
    plainLog = &log;
    {
        kpl::Delegate<void(std::string)> d;
        d += [&log, n = 0](std::string v) mutable { log.push_back("counter " + std::to_string(++n) + v); };
        std::array<char, 64> padding{'p'};
        const auto big = d += [&log, captured, padding](std::string&& v) { log.push_back(*captured + padding[0] + v); };
        d += [&log, t = ThrowingMove(captured)](const std::string& v) { log.push_back("throwing " + v); };
        d += function;
        d += +[](std::string v) { plainLog->push_back("plain " + v); };
        d += kpl::Bind(receiver.get(), &Named::OnValue);
        d += kpl::BindWeak(receiver, &Named::OnValue);
        d("1");
        const std::vector<std::string> first = {"counter 11", "bigp1",    "throwing 1", "function 1",
                                                "plain 1",    "member 1", "member 1"};
        EXPECT_EQ(std::exchange(log, {}), first);

        kpl::Delegate<void(std::string)> copy = d;
        for (int i = 0; i < 20; ++i) d += [](std::string) {}; // grows: every handler moves
        d -= big;                                             // the ones after it shift down
        d -= kpl::Bind(receiver.get(), &Named::OnValue);      // the weak one, added last
        d("2");
        EXPECT_EQ(std::exchange(log, {}),
                  (std::vector<std::string>{"counter 22", "throwing 2", "function 2", "plain 2", "member 2"}));
        copy("3");
        EXPECT_EQ(std::exchange(log, {}), (std::vector<std::string>{"counter 23", "bigp3", "throwing 3", "function 3",
                                                                    "plain 3", "member 3", "member 3"}))
            << "the copy has the state the handlers had when it was made";
        EXPECT_EQ(captured.use_count(), 1 + 2 + 1) << "the big one in the copy only; the throwing one in both";
    }
    EXPECT_EQ(captured.use_count(), 1);
    EXPECT_EQ(receiver.use_count(), 1);
}

// A delegate's first handler sits in the delegate's own block; cleared and replaced
// while a raise still runs it, the new handler goes elsewhere, and the block is used
// again once the raise has let go of it.
TEST(Delegate, TheFirstHandlersRoomIsUsedAgainOnlyOnceNoRaiseHoldsIt) {
    kpl::Delegate<void()> d;
    std::vector<std::string> log;
    auto name = std::make_shared<std::string>("first");
    d += [&, name] {
        d.Clear();
        d += [&log] { log.push_back("second"); };
        log.push_back(*name); // still alive: the raise holds it
    };
    d();
    EXPECT_EQ(name.use_count(), 1);
    d();
    d.Clear();
    d += [&log, name] { log.push_back("third " + *name); };
    d();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "third first"}));
    EXPECT_EQ(d.Count(), 1u);
}

// The first handler's room changes hands between a raise on another thread, which may
// still hold it, and the delegate, which takes it again once it is let go of.
TEST(Delegate, TheFirstHandlersRoomIsHandedOverSafelyBetweenThreads) {
    kpl::Delegate<void()> d;
    auto captured = std::make_shared<int>(0);
    std::atomic<bool> stop{false};
    std::atomic<int> calls{0};
    std::thread raiser([&] {
        while (!stop) d();
    });
    for (int i = 0; i < 2000; ++i) d.Set([&calls, captured] { calls += *captured + 1; });
    stop = true;
    raiser.join();
    EXPECT_EQ(d.Count(), 1u);
    EXPECT_EQ(captured.use_count(), 2) << "every handler replaced was let go of once";
    const int before = calls;
    d();
    EXPECT_EQ(calls, before + 1);
}

} // namespace

// A delegate added as another's handler: appended, grown and taken out again while the
// holder's list is locked, it must not take its own slot's lock then (the pool's locks
// are shared, so some of these two hundred share one with their holder).
TEST(Delegate, DelegatesHeldAsHandlersAreAddedAndRemovedWithoutWaitingOnTheirHoldersLock) {
    kpl::Delegate<void(int)> holder;
    std::vector<kpl::Delegate<void(int)>> inner(200);
    int calls = 0;
    std::vector<kpl::DelegateToken> tokens;
    for (auto& d : inner) {
        d += [&calls](int) { ++calls; };
        tokens.push_back(holder += d);
    }
    holder(1);
    EXPECT_EQ(calls, 200);
    for (std::size_t i = 0; i < tokens.size(); i += 2) holder -= tokens[i];
    holder(1);
    EXPECT_EQ(calls, 300);
}
