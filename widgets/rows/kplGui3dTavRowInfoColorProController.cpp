/*
 * Lays a clickable picture square over a base row and keeps its look, place and transparency in
 * step with that row. onAwake has to run first: it wakes the base row, hooks the row's layout,
 * layer and transparency changes and creates the square; until then nothing is drawn. SetColor,
 * SetIcon and SetValue change the square's mesh directly, while size, position, hidden and
 * disabled state are applied together in update_presentation, which the shared base's setters also
 * call.
 */
#include "widgets/rows/kplGui3dTavRowInfoColorProController.h"

#include "engine/Color.h"
#include "engine/SceneObject.h"
#include "services/vnUtility.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/rows/kplGui3dTavRowProController.h"

using engine::Vector3;
using Style = kplGui3dItemEVisualStyle;

namespace {

// Lets callers chain from a part that may not exist yet: a null controller gives a null item.
kplIGui3dItem* ItemOf(const kplIGui3dBaseController* c) { return c ? c->item() : nullptr; }

} // namespace

// Starts with a default record instead of none, so SetValue has a look to show even before SetIcon
// is called; only SetIcon(nullptr) empties it.
kplGui3dTavRowInfoColorProController::kplGui3dTavRowInfoColorProController() : m_iconInfoColor(IconModel{}) {}

void kplGui3dTavRowInfoColorProController::onAwake(engine::Component* component) {
    m_behaviour = component;
    m_baseItem->onAwake(component);
    kplIGui3dItem* row = m_baseItem->item();
    if (!row || !row->gameObject()) return;
    // The callbacks are hooked up before the square exists. They read m_infoColor when they run,
    // not now, so they pick up the square once it is created below. They capture this, so they
    // must not run after the controller is destroyed.
    kplGui3dPanelParts::Follow(
        *row, {.layout = [this] { update_presentation(); },
               .layer = [this](int layer) { kplGui3dPanelParts::MoveToLayer(ItemOf(m_infoColor.get()), layer); },
               .transparency = [this](float) { apply_part_transparency(); }});

    m_infoColor = kplGui3dPanelParts::CreatePicture(*row->gameObject(), "_infoColor", 0);
    if (kplIGui3dButtonProController* square = m_infoColor.get()) {
        kplIGui3dItem* item = square->item();
        item->set_isInteractive(true);
        const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
        if (kplIGui3dMesh* mesh = item->mesh()) {
            if (const std::shared_ptr<kplGui3dAtlas> atlas = skin ? skin->tavIcons() : nullptr) {
                // x and y of the cell are its size in the sheet, z and w its offset.
                const engine::Vector4 cell = atlas->Get("square");
                mesh->set_texture(atlas->texture());
                mesh->set_textureSize({cell.x, cell.y});
                mesh->set_textureOffset({cell.z, cell.w});
            }
            mesh->set_color(engine::Color::white());
        }
        square->Update();
        square->onClickedCallback() += [this](kplIGui3dButtonProController*) { m_onClickComponentCallback(); };
    }
    m_zHeight = -0.001f;
}

void kplGui3dTavRowInfoColorProController::onDestroy() { m_baseItem->onDestroy(); }

kplIGui3dItem* kplGui3dTavRowInfoColorProController::item() const { return m_baseItem->item(); }
kplIGui3dMeshText* kplGui3dTavRowInfoColorProController::text() const { return m_baseItem->text(); }

bool kplGui3dTavRowInfoColorProController::isFeedbackBarVisible() const { return m_baseItem->isFeedbackBarVisible(); }
void kplGui3dTavRowInfoColorProController::set_isFeedbackBarVisible(bool visible) {
    m_baseItem->set_isFeedbackBarVisible(visible);
}
bool kplGui3dTavRowInfoColorProController::isArrowSubMenuVisible() const { return m_baseItem->isArrowSubMenuVisible(); }
void kplGui3dTavRowInfoColorProController::set_isArrowSubMenuVisible(bool visible) {
    m_baseItem->set_isArrowSubMenuVisible(visible);
}

// ---- the square's picture

void kplGui3dTavRowInfoColorProController::SetColor(const engine::Color& newColor) {
    // Changes the mesh only, not the stored record, so a later SetValue(0) or SetValue(1) brings
    // back the record's own colour.
    if (kplIGui3dMesh* mesh = ItemOf(m_infoColor.get()) ? m_infoColor->item()->mesh() : nullptr)
        mesh->set_color(newColor);
}

void kplGui3dTavRowInfoColorProController::show(const IconModel::Texture& texture, Vector3 size, Vector3 offset,
                                                engine::Color32 color) {
    kplIGui3dButtonProController* square = m_infoColor.get();
    kplIGui3dMesh* mesh = square ? square->item()->mesh() : nullptr;
    if (!mesh) return;
    mesh->set_texture(texture);
    mesh->set_textureSize({size.x, size.y});
    mesh->set_textureOffset({offset.x, offset.y});
    mesh->set_color(engine::Color(color));
    square->Update();
}

void kplGui3dTavRowInfoColorProController::SetIcon(const IconModel* icon, float customScale) {
    if (icon) {
        m_iconInfoColor = *icon;
        show(icon->Icon(), icon->IconTextureSize(), icon->IconTextureOffset(), icon->IconTextureColor());
    } else {
        // The square keeps the picture it shows; SetValue then does nothing until another record
        // is set.
        m_iconInfoColor.reset();
    }
    m_customScale = customScale;
    update_presentation();
}

// 0 picks the normal look and 1 the selected one; any other number, such as 2, leaves the square
// as it is.
void kplGui3dTavRowInfoColorProController::SetValue(int value) {
    if (!m_iconInfoColor) return;
    const IconModel& r = *m_iconInfoColor;
    if (value == 1)
        show(r.IconSelected(), r.IconSelectedTextureSize(), r.IconSelectedTextureOffset(),
             r.IconSelectedTextureColor());
    else if (value == 0)
        show(r.Icon(), r.IconTextureSize(), r.IconTextureOffset(), r.IconTextureColor());
}

// ---- layout

kplIGui3dItem* kplGui3dTavRowInfoColorProController::blink_value_element() const { return ItemOf(m_infoColor.get()); }

void kplGui3dTavRowInfoColorProController::apply_part_transparency() {
    const kplIGui3dItem* row = m_baseItem->item();
    if (kplIGui3dItem* square = ItemOf(m_infoColor.get()))
        square->set_transparency(part_transparency(row ? row->transparency() : 0.0f));
}

void kplGui3dTavRowInfoColorProController::update_presentation() {
    kplIGui3dItem* row = m_baseItem->item();
    kplIGui3dButtonProController* square = m_infoColor.get();
    if (!row || !square) return;
    kplIGui3dItem* item = square->item();
    const Vector3 rowSize = row->size();
    const float w = rowSize.x;
    const float h = rowSize.y;

    switch (row->eVisualStyle()) {
    case Style::IconStyle:
        // the picture fills the tile, whatever scale a list layout left on it
        item->set_size(rowSize);
        item->transform()->set_localPosition({0, 0, -0.001f});
        if (kplIGui3dMesh* mesh = item->mesh()) {
            mesh->set_scale({1, 1, 0});
            mesh->Update();
        }
        square->Update();
        break;
    case Style::RowStyle: {
        const engine::Vector2 c = vnUtility::CalculateComponentSize(w, 1);
        const Vector3 size{c.x, c.y, 0};
        item->set_size(size);
        // Right-aligned and centred in height: a 0.8 by 0.8 square in a row 8 wide and 1 high goes
        // to x 7.2, y -0.1.
        item->transform()->set_localPosition({w - size.x, -(h - size.y) / 2, -0.001f});
        if (kplIGui3dMesh* mesh = item->mesh()) {
            mesh->set_scale(vnUtility::CalculateScale(size, m_customScale));
            mesh->Update();
        }
        square->Update();
        const kplIGui3dMeshText* label = m_baseItem->text();
        const float offset = label ? label->offset().x : 0.0f;
        // Derives the label's share of the width from its offset and the square's width. It has to
        // be set before the m_baseItem->Update() at the end, so that this same pass uses it.
        m_baseItem->set_overflowScale(vnUtility::TextOverFlowScale({offset, size.x}, w));
        break;
    }
    // No size or position is set for this style, so the square keeps those of the last layout; the
    // state below is still applied.
    case Style::SummaryStyle: break;
    }

    item->set_isActive(!m_isHide);
    apply_part_transparency();
    m_baseItem->set_IsDisable(m_isDisable);
    m_baseItem->Update();
    item->set_isInteractive(!m_isDisable);
}
