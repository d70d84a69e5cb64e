/*
 * Builds a grid of image widgets on one background item and keeps them sized and placed as that
 * item changes. onAwake must run first, since the cells are parented to the item it creates.
 * CreateMatrix then sets the counts and makes or destroys cells, but does not place them; BestFit
 * or the item's next layout does that through update_presentation. m_cells holds the references
 * and m_buttons the plain pointers to the same widgets, index for index, so both must change
 * together.
 */
#include "widgets/remote/kplGui3dTavRemoteControlButtonMatrixProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnFactory.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/page/kplIGui3dTavImageProController.h"

#include <algorithm>
#include <string>

kplGui3dTavRemoteControlButtonMatrixProController::kplGui3dTavRemoteControlButtonMatrixProController() = default;
kplGui3dTavRemoteControlButtonMatrixProController::~kplGui3dTavRemoteControlButtonMatrixProController() = default;

void kplGui3dTavRemoteControlButtonMatrixProController::onAwake(engine::Component* behaviour) {
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;
    // The label is passed by address because it is created further down. The hooks capture this
    // and read m_buttons when called, so they also reach cells made later.
    m_baseItem = kplGui3dPanelParts::CreateItem(*obj, this,
                                                {.label = &m_textItem,
                                                 .layout = [this] { update_presentation(); },
                                                 .layer =
                                                     [this](int layer) {
                                                         for (kplIGui3dTavImageProController* cell : m_buttons)
                                                             kplGui3dPanelParts::MoveToLayer(cell->item(), layer);
                                                     },
                                                 .transparency =
                                                     [this](float t) {
                                                         for (kplIGui3dTavImageProController* cell : m_buttons)
                                                             if (cell->item()) cell->item()->set_transparency(t);
                                                     }});
    if (kplIGui3dMesh* mesh = m_baseItem->mesh()) {
        if (const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) {
            mesh->set_color(skin->backgroundColor());
            mesh->set_texture(skin->backgroundTexture());
        }
        mesh->Update();
    }
    m_textItem = kplGui3dPanelParts::CreateLabel(*obj, "", -0.001f);
    // Depths add up: the label lies at -0.001 and the cells one step further at -0.002; m_zHeight
    // then adds the depth of a cell.
    m_this_zHeight = -0.001f - 0.001f;
    m_zHeight = m_this_zHeight + m_button_zHeight;
}

void kplGui3dTavRemoteControlButtonMatrixProController::onDestroy() {
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dTavRemoteControlButtonMatrixProController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dTavRemoteControlButtonMatrixProController::text() const { return m_textItem.get(); }

// Ids run row by row from the top left; one outside 0 to count() - 1 gives null.
kplIGui3dTavImageProController* kplGui3dTavRemoteControlButtonMatrixProController::GetButton(int id) const {
    if (id < 0 || id >= count()) return nullptr;
    return m_buttons[static_cast<std::size_t>(id)];
}

// The reverse of GetButton, by linear search; null or a widget that is not in this grid gives -1.
int kplGui3dTavRemoteControlButtonMatrixProController::GetButtonID(const kplIGui3dTavImageProController* btn) const {
    if (!btn) return -1;
    const auto it = std::find(m_buttons.begin(), m_buttons.end(), btn);
    return it == m_buttons.end() ? -1 : static_cast<int>(it - m_buttons.begin());
}

// Keeps the first cells and destroys the rest. The objects go before the resize, while the
// references to them still exist; a start at or past the end changes nothing.
void kplGui3dTavRemoteControlButtonMatrixProController::destroy_from(std::size_t first) {
    for (std::size_t i = first; i < m_cells.size(); ++i) kplGui3dPanelParts::DestroyObject(m_cells[i].get());
    if (first < m_cells.size()) {
        m_cells.resize(first);
        m_buttons.resize(first);
    }
}

// Existing cells survive a change of counts: going from 3 by 2 to 3 by 4 keeps cells 0 to 5 and
// adds 6 to 11, going back destroys those six, and a zero count clears the grid. Unchanged counts
// return at once.
void kplGui3dTavRemoteControlButtonMatrixProController::CreateMatrix(std::uint8_t xCount, std::uint8_t yCount) {
    if (xCount == m_matrix[0] && yCount == m_matrix[1]) return;
    m_matrix = {xCount, yCount};
    const std::size_t n = static_cast<std::size_t>(xCount) * yCount;
    if (n > 0 && m_cells.size() < n && m_baseItem) {
        for (std::size_t i = m_cells.size(); i < n; ++i) {
            kplControllerRef<kplIGui3dTavImageProController> cell = vnFactory::CreateImageRef();
            kplIGui3dTavImageProController* c = cell.get();
            if (!c || !c->item()) continue;
            kplIGui3dItem* item = c->item();
            item->set_name(std::to_string(i));
            item->transform()->SetParent(m_baseItem->transform(), false);
            item->transform()->set_localPosition({0, 0, -0.001f});
            // The item's hooks pass on later changes only, so a new cell has to copy the current
            // layer and transparency here.
            item->set_layer(m_baseItem->layer());
            item->set_transparency(m_baseItem->transparency());
            m_button_zHeight = item->zHeight();
            m_cells.push_back(std::move(cell));
            m_buttons.push_back(c);
        }
    } else if (n > 0) {
        destroy_from(n);
    } else {
        destroy_from(0);
        m_button_zHeight = 0;
    }
    m_zHeight = m_this_zHeight + m_button_zHeight;
}

void kplGui3dTavRemoteControlButtonMatrixProController::BestFit(const engine::Vector3& maxSize) {
    const float m = maxCount();
    // both counts 0: no proportion to keep, the size stays
    if (m <= 0 || !m_baseItem) return;
    // Each side shrinks by its count's share of maxCount(), which keeps cells square in a square
    // maxSize: counts 3 and 4 with a maximum of 4 turn 400 by 400 into 300 by 400, so cells are
    // 100 by 100.
    m_baseItem->set_size({maxSize.x * xCount() / m, maxSize.y * yCount() / m, 0});
    update_presentation();
}

void kplGui3dTavRemoteControlButtonMatrixProController::update_presentation() {
    if (!m_baseItem) return;
    const engine::Vector3 size = m_baseItem->size();
    if (m_textItem) {
        m_textItem->set_containerSize(size);
        m_textItem->Update();
    }
    // The label is already laid out by now; a zero count must stop here because the counts are
    // divisors below.
    if (m_buttons.empty() || xCount() == 0 || yCount() == 0) return;
    const float cw = size.x / xCount();
    const float ch = size.y / yCount();
    const float r = ch > 0 ? cw / ch : 1;
    // Shrinks the longer side so that the picture stays square in an oblong cell: 200 by 100 gives
    // r = 2 and a scale of 0.5 by 1, so 100 by 100. m_offset then scales the result.
    engine::Vector3 s = r >= 1 ? engine::Vector3{1 / r, 1, 1} : engine::Vector3{1, r, 1};
    s = s * m_offset;
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        kplIGui3dTavImageProController* cell = m_buttons[i];
        kplIGui3dItem* item = cell->item();
        if (!item) continue;
        // With 3 columns, cell 7 falls in column 1, row 2, and is placed at (cw, -2 * ch); rows go
        // down, hence the minus.
        const float c = static_cast<float>(i % xCount());
        const float k = static_cast<float>(i / xCount());
        if (kplIGui3dMesh* mesh = item->mesh()) mesh->set_scale(s);
        item->set_size({cw, ch, size.z});
        item->transform()->set_localPosition({c * cw, -k * ch, m_this_zHeight});
        cell->set_imageScale(s);
        // Comes last because the image scale set above takes effect at the cell's next layout.
        cell->Update();
    }
}
