#pragma once
// kpl::Ruvo::OrderedMap: a map that walks its entries in the order they were first
// added, as the scene's tables are read (registration order, project order).
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kpl::Ruvo {

template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    bool contains(const K& key) const { return m_index.count(key) != 0; }

    V* find(const K& key) {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_entries[it->second].second;
    }
    const V* find(const K& key) const {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_entries[it->second].second;
    }

    // The value of the key; a new key is added last with a default value.
    V& operator[](const K& key) {
        auto [it, added] = m_index.try_emplace(key, m_entries.size());
        if (!added) return m_entries[it->second].second;
        m_entries.emplace_back(key, V{});
        return m_entries.back().second;
    }

    // Adds or replaces; a replaced key keeps its place.
    void set(const K& key, V value) { (*this)[key] = std::move(value); }

    // Adds only when the key is new; answers whether it was added.
    bool add(const K& key, V value) {
        if (!m_index.try_emplace(key, m_entries.size()).second) return false;
        m_entries.emplace_back(key, std::move(value));
        return true;
    }

    void erase(const K& key) {
        auto it = m_index.find(key);
        if (it == m_index.end()) return;
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(it->second));
        m_index.clear();
        for (std::size_t i = 0; i < m_entries.size(); ++i) m_index.emplace(m_entries[i].first, i);
    }

    void clear() {
        m_entries.clear();
        m_index.clear();
    }

    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    const std::vector<Entry>& entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
    std::unordered_map<K, std::size_t, Hash> m_index;
};

} // namespace kpl::Ruvo
