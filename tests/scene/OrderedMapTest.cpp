// The scene's ordered tables: entries walk in the order they were first added, a
// replaced key keeps its place, and look-ups stay right through growth and removal.
#include "scene/OrderedMap.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using kpl::Ruvo::OrderedMap;

namespace {

std::vector<std::string> Keys(const OrderedMap<std::string, int>& m) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : m) keys.push_back(key);
    return keys;
}

TEST(OrderedMap, WalksInFirstAddedOrderAndReplacesInPlace) {
    OrderedMap<std::string, int> m;
    EXPECT_EQ(m.find("a"), nullptr);
    EXPECT_FALSE(m.contains("a"));
    m.set("b", 1);
    m.set("a", 2);
    EXPECT_TRUE(m.add("c", 3));
    EXPECT_FALSE(m.add("a", 9)); // an existing key is not added again
    m.set("b", 4);               // replaced, still first
    m["d"] += 5;                 // a new key gets a default value first
    EXPECT_EQ(Keys(m), (std::vector<std::string>{"b", "a", "c", "d"}));
    EXPECT_EQ(*m.find("a"), 2);
    EXPECT_EQ(*m.find("b"), 4);
    EXPECT_EQ(*m.find("d"), 5);

    m.erase("a");
    m.erase("none");
    EXPECT_EQ(Keys(m), (std::vector<std::string>{"b", "c", "d"}));
    EXPECT_FALSE(m.contains("a"));
    EXPECT_EQ(*m.find("c"), 3);
    EXPECT_EQ(*m.find("d"), 5);
    m.set("a", 6); // back, now last
    EXPECT_EQ(Keys(m), (std::vector<std::string>{"b", "c", "d", "a"}));

    m.clear();
    EXPECT_TRUE(m.empty());
    EXPECT_EQ(m.find("b"), nullptr);
    m.set("x", 1);
    EXPECT_EQ(Keys(m), (std::vector<std::string>{"x"}));
}

// A batch removal drops every listed key present at once (absent and repeated keys
// passed over); what is left keeps its order and is found, and new keys go last.
TEST(OrderedMap, BatchRemovalKeepsOrderAndLookups) {
    OrderedMap<std::string, int> m;
    std::vector<std::string> expected;
    for (int i = 0; i < 2000; ++i) m.set("k" + std::to_string(i), i);
    std::vector<std::string> gone;
    for (int i = 0; i < 2000; ++i) {
        if (i % 3 == 0 || i == 1999) {
            gone.push_back("k" + std::to_string(i));
        } else {
            expected.push_back("k" + std::to_string(i));
        }
    }
    gone.push_back("k0");   // twice
    gone.push_back("none"); // absent
    m.erase_keys(gone);
    EXPECT_EQ(Keys(m), expected);
    for (int i = 0; i < 2000; ++i) {
        const int* found = m.find("k" + std::to_string(i));
        if (i % 3 == 0 || i == 1999) {
            EXPECT_EQ(found, nullptr) << i;
        } else {
            ASSERT_NE(found, nullptr) << i;
            EXPECT_EQ(*found, i);
        }
    }
    m.erase_keys(std::vector<std::string>{});
    m.erase_keys(std::vector<std::string>{"none"});
    EXPECT_EQ(m.size(), expected.size());
    m.set("k0", -1); // back, now last
    expected.push_back("k0");
    EXPECT_EQ(Keys(m), expected);
    EXPECT_EQ(*m.find("k0"), -1);
    EXPECT_EQ(*m.find("k1"), 1);
}

// Many keys, with and without room made first, against a plain map; pointer keys,
// whose own hash is an aligned address, are found as well as texts.
TEST(OrderedMap, ManyKeysAgreeWithAPlainMapThroughGrowthAndRemoval) {
    for (const bool reserved : {false, true}) {
        OrderedMap<std::string, int> m;
        std::map<std::string, int> plain;
        if (reserved) m.reserve(5000);
        for (int i = 0; i < 5000; ++i) {
            const std::string key = std::to_string(i * 7919 % 10007);
            m.set(key, i);
            plain[key] = i;
        }
        for (int i = 0; i < 5000; i += 3) {
            const std::string key = std::to_string(i * 7919 % 10007);
            m.erase(key);
            plain.erase(key);
        }
        ASSERT_EQ(m.size(), plain.size());
        for (int i = 0; i < 10007; ++i) {
            const std::string key = std::to_string(i);
            const auto it = plain.find(key);
            const int* found = m.find(key);
            ASSERT_EQ(found != nullptr, it != plain.end()) << key;
            if (found) {
                EXPECT_EQ(*found, it->second) << key;
            }
        }
    }

    std::vector<std::unique_ptr<double>> objects;
    OrderedMap<const double*, std::size_t> byAddress;
    for (std::size_t i = 0; i < 3000; ++i) {
        objects.push_back(std::make_unique<double>(0.0));
        EXPECT_TRUE(byAddress.add(objects.back().get(), i));
    }
    for (std::size_t i = 0; i < objects.size(); ++i) ASSERT_EQ(*byAddress.find(objects[i].get()), i);
    const double other = 0.0;
    EXPECT_EQ(byAddress.find(&other), nullptr);
}

} // namespace
