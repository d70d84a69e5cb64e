#pragma once
// kplFastList: the frame of a list of axis-aligned boxes; its operations do nothing yet.
#include <array>
#include <list>

class kplFastList {
public:
    class Item {
    public:
        std::array<float, 3> position{};
        std::array<float, 3> center{};
        std::array<float, 3> size{};
        std::array<float, 3> min{};
        std::array<float, 3> max{};

        void Encapsulate(const Item& item) { (void)item; }
    };

    std::array<float, 3> m_delta{};
    Item m_content;
    std::list<Item> m_items;

    void AddItem(const Item& item) { (void)item; }
};
