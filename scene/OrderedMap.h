#pragma once
// kpl::Ruvo::OrderedMap: a map that walks its entries in the order they were first
// added, as the scene's tables are read (registration order, project order).
//
// The entries sit in one vector in that order; the key index is an open-addressing
// table of positions into it (a key is stored once, in its entry), so adding an entry
// allocates nothing but the entry's own key and value, and a table of tens of
// thousands of entries is one array.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kpl::Ruvo {

template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    bool contains(const K& key) const { return slot_of(key, hash_of(key)) != kNone; }

    V* find(const K& key) {
        const std::size_t slot = slot_of(key, hash_of(key));
        return slot == kNone ? nullptr : &m_entries[m_slots[slot].pos - 1].second;
    }
    const V* find(const K& key) const {
        const std::size_t slot = slot_of(key, hash_of(key));
        return slot == kNone ? nullptr : &m_entries[m_slots[slot].pos - 1].second;
    }

    // The value of the key; a new key is added last with a default value.
    V& operator[](const K& key) {
        const std::uint64_t h = hash_of(key);
        if (const std::size_t slot = slot_of(key, h); slot != kNone) return m_entries[m_slots[slot].pos - 1].second;
        m_entries.emplace_back(key, V{});
        index_last(h);
        return m_entries.back().second;
    }

    // Adds or replaces; a replaced key keeps its place.
    void set(const K& key, V value) { (*this)[key] = std::move(value); }

    // Adds only when the key is new; answers whether it was added.
    bool add(const K& key, V value) {
        const std::uint64_t h = hash_of(key);
        if (slot_of(key, h) != kNone) return false;
        m_entries.emplace_back(key, std::move(value));
        index_last(h);
        return true;
    }

    void erase(const K& key) {
        const std::size_t slot = slot_of(key, hash_of(key));
        if (slot == kNone) return;
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(m_slots[slot].pos - 1));
        rebuild(m_slots.size());
    }

    // Removes every listed key present (a key listed twice or absent is passed over)
    // with one rebuild of the index; the entries left keep their order.
    template <class Keys>
    void erase_keys(const Keys& keys) {
        std::vector<bool> gone(m_entries.size(), false);
        bool any = false;
        for (const auto& key : keys) {
            if (const std::size_t slot = slot_of(key, hash_of(key)); slot != kNone) {
                gone[m_slots[slot].pos - 1] = true;
                any = true;
            }
        }
        if (!any) return;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            if (gone[i]) continue;
            if (kept != i) m_entries[kept] = std::move(m_entries[i]);
            ++kept;
        }
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(kept), m_entries.end());
        rebuild(m_slots.size());
    }

    void clear() {
        m_entries.clear();
        m_slots.clear();
    }

    // Room for `n` entries, so that filling a table of known size grows it once.
    void reserve(std::size_t n) {
        m_entries.reserve(n);
        if (n * 2 > m_slots.size()) rebuild(TableSizeFor(n));
    }

    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    const std::vector<Entry>& entries() const { return m_entries; }

private:
    // One place of the index: the entry's position plus one (0: free) and the upper
    // bits of its key's hash, compared before the key.
    struct Slot {
        std::uint32_t pos = 0;
        std::uint32_t tag = 0;
    };
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // The key's hash, mixed so that the low bits the table uses vary too (a pointer's
    // own hash is its address, whose low bits are zero).
    static std::uint64_t hash_of(const K& key) {
        const std::uint64_t m = static_cast<std::uint64_t>(Hash{}(key)) * 0x9E3779B97F4A7C15ull;
        return m ^ (m >> 32);
    }
    static std::uint32_t tag_of(std::uint64_t h) { return static_cast<std::uint32_t>(h >> 32); }
    // The table size (a power of two) that keeps `n` entries at most half full.
    static std::size_t TableSizeFor(std::size_t n) {
        std::size_t size = 16;
        while (size < n * 2) size *= 2;
        return size;
    }

    std::size_t slot_of(const K& key, std::uint64_t h) const {
        if (m_slots.empty()) return kNone;
        const std::size_t mask = m_slots.size() - 1;
        const std::uint32_t tag = tag_of(h);
        for (std::size_t i = h & mask;; i = (i + 1) & mask) {
            const Slot& s = m_slots[i];
            if (s.pos == 0) return kNone;
            if (s.tag == tag && m_entries[s.pos - 1].first == key) return i;
        }
    }

    void place(std::uint64_t h, std::uint32_t pos) {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t i = h & mask;
        while (m_slots[i].pos != 0) i = (i + 1) & mask;
        m_slots[i] = Slot{pos, tag_of(h)};
    }

    // Enters the last entry, growing the table when it would be more than half full.
    void index_last(std::uint64_t h) {
        if (m_entries.size() * 2 > m_slots.size())
            rebuild(TableSizeFor(m_entries.size()));
        else
            place(h, static_cast<std::uint32_t>(m_entries.size()));
    }

    void rebuild(std::size_t tableSize) {
        m_slots.assign(tableSize, Slot{});
        for (std::size_t i = 0; i < m_entries.size(); ++i)
            place(hash_of(m_entries[i].first), static_cast<std::uint32_t>(i + 1));
    }

    std::vector<Entry> m_entries;
    std::vector<Slot> m_slots; // empty until the first entry
};

} // namespace kpl::Ruvo
