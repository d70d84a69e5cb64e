#include "platform/Delegate.h"

#include <gtest/gtest.h>

#include <string>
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

} // namespace
