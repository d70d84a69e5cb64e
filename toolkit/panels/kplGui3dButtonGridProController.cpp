/*
 * Keeps a row-by-row list of button cells on one item and places them as a grid. onAwake builds
 * the item and its label, CreateMatrix brings the number of cells to columns times rows, and
 * update_presentation derives each cell's size and place from the item's size and the cell's
 * index. CreateMatrix doesn't lay out by itself, so new cells sit at the item's origin until
 * Update, BestFit or a layout callback runs. The cells are held through references that can come
 * back null, so the loops test each one before use.
 */
#include "toolkit/panels/kplGui3dButtonGridProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dButtonMatrixProController.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/panels/kplIGui3dTavButtonMatrixProController.h"
#include "toolkit/panels/kplIGui3dTavButtonPresetProController.h"

#include <string>

using engine::Vector3;

// A null creator is accepted: CreateMatrix then adds no cells.
template <class Interface, class Cell>
kplGui3dButtonGridProController<Interface, Cell>::kplGui3dButtonGridProController(CellCreator creator,
                                                                                  float pictureShare)
    : m_creator(creator), m_pictureShare(pictureShare) {}

template <class Interface, class Cell>
kplGui3dButtonGridProController<Interface, Cell>::~kplGui3dButtonGridProController() = default;

template <class Interface, class Cell>
void kplGui3dButtonGridProController<Interface, Cell>::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;

    // The label doesn't exist yet, so the address of its pointer is passed and not the pointer
    // itself.
    m_baseItem = kplGui3dPanelParts::CreateItem(*obj, this,
                                                {.label = &m_textItem,
                                                 .layout = [this] { update_presentation(); },
                                                 .layer =
                                                     [this](int layer) {
                                                         // Walks the list at the time of the change, so cells
                                                         // added after onAwake are reached too.
                                                         for (const auto& b : m_buttons)
                                                             if (Cell* button = b.get())
                                                                 kplGui3dPanelParts::MoveToLayer(button->item(), layer);
                                                     },
                                                 .transparency =
                                                     [this](float t) {
                                                         for (const auto& b : m_buttons)
                                                             if (Cell* button = b.get(); button && button->item())
                                                                 button->item()->set_transparency(t);
                                                     }});

    if (kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) {
        if (kplIGui3dMesh* mesh = m_baseItem->mesh()) {
            mesh->set_color(skin->backgroundColor());
            mesh->set_texture(skin->backgroundTexture());
        }
    }
    m_textItem = kplGui3dPanelParts::CreateLabel(*obj, "", -0.001f);
    // The cells lie 0.001 beyond the label's depth. The total depth adds that of a cell's item:
    // with -0.001 there, zHeight() becomes -0.003.
    m_this_zHeight = -0.002f;
    m_zHeight = m_this_zHeight + m_button_zHeight;
}

template <class Interface, class Cell>
void kplGui3dButtonGridProController<Interface, Cell>::onDestroy() {
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

template <class Interface, class Cell>
kplIGui3dItem* kplGui3dButtonGridProController<Interface, Cell>::item() const {
    return m_baseItem.get();
}

template <class Interface, class Cell>
kplIGui3dMeshText* kplGui3dButtonGridProController<Interface, Cell>::text() const {
    return m_textItem.get();
}

// An id outside 0 to count() - 1 gives null, and so does a cell whose reference no longer leads to
// a button.
template <class Interface, class Cell>
Cell* kplGui3dButtonGridProController<Interface, Cell>::GetButton(int id) const {
    if (id < 0 || id >= count()) return nullptr;
    return m_buttons[static_cast<std::size_t>(id)].get();
}

template <class Interface, class Cell>
int kplGui3dButtonGridProController<Interface, Cell>::GetButtonID(const Cell* btn) const {
    // Null is turned away first, as it would otherwise match a slot whose button is gone.
    if (!btn) return -1;
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i].get() == btn) return static_cast<int>(i);
    return -1;
}

// Slots keep their place, null ones included, so an index into the result is also the id for
// GetButton.
template <class Interface, class Cell>
std::vector<Cell*> kplGui3dButtonGridProController<Interface, Cell>::buttons() const {
    std::vector<Cell*> out;
    out.reserve(m_buttons.size());
    for (const auto& b : m_buttons) out.push_back(b.get());
    return out;
}

namespace {

// Destroys the cell's scene object but leaves the reference in the list; the caller removes it.
template <class Cell>
void DestroyButton(const kplControllerRef<Cell>& ref) {
    Cell* button = ref.get();
    if (kplIGui3dItem* item = button ? button->item() : nullptr) engine::Destroy(item->gameObject());
}

} // namespace

// Only the count decides what is made or destroyed. Going from 3 x 2 to 2 x 3 keeps all six cells
// and changes just their places at the next layout, while 2 x 2 to 3 x 2 adds cells 4 and 5 and
// moves cell 2 up into the first row.
template <class Interface, class Cell>
void kplGui3dButtonGridProController<Interface, Cell>::CreateMatrix(std::uint8_t x, std::uint8_t y) {
    if (x == m_matrix[0] && y == m_matrix[1]) return;
    m_matrix = {x, y};
    const std::size_t n = static_cast<std::size_t>(x) * y;
    // One zero side is enough to empty the grid. The cell depth goes back to 0, so zHeight()
    // returns to -0.002.
    if (n == 0) {
        for (const auto& b : m_buttons) DestroyButton(b);
        m_buttons.clear();
        m_button_zHeight = 0;
    }
    engine::SceneObject* obj = m_baseItem ? m_baseItem->gameObject() : nullptr;
    while (obj && m_creator && m_buttons.size() < n) {
        CellRef ref = m_creator();
        Cell* button = ref.get();
        kplIGui3dItem* item = button ? button->item() : nullptr;
        if (!item) break; // no cell made: logged by its creator
        item->set_name(std::to_string(m_buttons.size()));
        item->transform()->SetParent(&obj->transform(), false);
        item->transform()->set_localPosition({0, 0, -0.001f});
        // The item's callbacks report changes only, so a new cell has to be given the present
        // layer and transparency here.
        item->set_layer(obj->layer());
        item->set_transparency(m_baseItem->transparency());
        m_button_zHeight = item->zHeight();
        m_buttons.push_back(std::move(ref));
    }
    // The objects are destroyed before the list shrinks, because the references are the way to
    // reach them.
    if (m_buttons.size() > n) {
        for (std::size_t i = n; i < m_buttons.size(); ++i) DestroyButton(m_buttons[i]);
        m_buttons.resize(n);
    }
    m_zHeight = m_this_zHeight + m_button_zHeight;
}

// Divides both sides of the box by the larger count. A 3 x 2 grid in a 6 x 6 box gets an item of 6
// x 4 and so cells of 2 x 2; a 0 x 0 grid skips the division.
template <class Interface, class Cell>
void kplGui3dButtonGridProController<Interface, Cell>::BestFit(const Vector3& maxSize) {
    if (!m_baseItem) return;
    const float m = maxCount();
    if (m > 0) m_baseItem->set_size({maxSize.x * m_matrix[0] / m, maxSize.y * m_matrix[1] / m, 0});
    update_presentation();
}

template <class Interface, class Cell>
void kplGui3dButtonGridProController<Interface, Cell>::update_presentation() {
    if (!m_baseItem) return;
    const Vector3 size = m_baseItem->size();
    if (m_textItem) {
        m_textItem->set_containerSize(size);
        m_textItem->Update();
    }
    // Also guards the divisions and the remainder below against a zero count.
    if (m_buttons.empty() || m_matrix[0] == 0 || m_matrix[1] == 0) return;
    const int columns = m_matrix[0];
    const float b = size.x / columns, c = size.y / m_matrix[1];
    // a square picture of the given share of the cell's shorter edge (the whole cell for
    // a flat one)
    Vector3 scale{1, 1, 1};
    // The longer side is scaled down to the shorter. A 4 x 2 cell gives 0.5 across and 1 down, and
    // with a share of 0.8 that is 0.4 and 0.8, a picture of 1.6 x 1.6. A cell without area keeps
    // the plain share, which avoids dividing by zero.
    if (b > 0 && c > 0) scale = b >= c ? Vector3{c / b, 1, 1} : Vector3{1, b / c, 1};
    scale = scale * m_pictureShare;
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        Cell* button = m_buttons[i].get();
        kplIGui3dItem* item = button ? button->item() : nullptr;
        // A missing cell leaves its place empty; the others don't move up.
        if (!item) continue;
        if (kplIGui3dMesh* mesh = item->mesh()) {
            mesh->set_scale(scale);
            mesh->Update();
        }
        item->set_size({b, c, size.z});
        // With 3 columns and 2 x 2 cells, index 4 is column 1, row 1 and lands at (2, -2). Rows go
        // down, hence the minus.
        const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        item->transform()->set_localPosition({column * b, -row * c, m_this_zHeight});
    }
}

// Any other pair of interface and cell type needs its own line here, or its members won't link.
template class kplGui3dButtonGridProController<kplIGui3dButtonMatrixProController, kplIGui3dButtonProController>;
template class kplGui3dButtonGridProController<kplIGui3dTavButtonMatrixProController,
                                               kplIGui3dTavButtonPresetProController>;
