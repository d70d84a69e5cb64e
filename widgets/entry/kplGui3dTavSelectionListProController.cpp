/*
 * Builds a column of radio-button rows that share one panel's height and keeps a single choice
 * among them. onAwake must come first, since addItem and the layout do nothing without the panel's
 * item. addItem has the factory make a row, wires its events to on_row_selected and on_row_text,
 * stores it and lays the whole list out again. A row's id is its position in m_items, and it is
 * what listeners receive with a selection or a text. Layer and transparency changes of the panel's
 * item are handed on to the rows.
 */
#include "widgets/entry/kplGui3dTavSelectionListProController.h"

#include "core/Console.h"
#include "engine/Color.h"
#include "engine/Redraw.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnFactory.h"
#include "services/vnUtility.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowRadiusButtonProController.h"

#include <exception>

using engine::Vector3;

// Having no default label lets a compiler warn when an enumerator is added without a name here. A
// value outside the enum falls through and prints as its number, so 7 gives "7".
std::string ToString(ESelectionRowItemType type) {
    switch (type) {
    case ESelectionRowItemType::RadiusOnly: return "RadiusOnly";
    case ESelectionRowItemType::RadiusAndInput: return "RadiusAndInput";
    case ESelectionRowItemType::InputOnly: return "InputOnly";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

// The skin's colour is copied once, at construction. It shows on the rows only after tavListStyle
// is turned off, since the list style takes its colours from the skin at each layout.
kplGui3dTavSelectionListProController::kplGui3dTavSelectionListProController() {
    if (const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin())
        m_itemsBackgroundColor = engine::Color32(skin->tavBackgroundColorB());
}

kplGui3dTavSelectionListProController::~kplGui3dTavSelectionListProController() = default;

void kplGui3dTavSelectionListProController::onAwake(engine::Component* behaviour) {
    m_base.onAwake(behaviour);
    kplIGui3dItem* body = m_base.item();
    if (!body) return;
    m_base.onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    // The rows are separate items, so the panel's changes have to be carried over to them. The
    // hooks capture this, so the controller must stay alive and in place for as long as the
    // panel's item can call them.
    kplGui3dPanelParts::Follow(*body, {.layout = [this] { update_presentation(); },
                                       .layer = [this](int layer) { move_to_layer(layer); },
                                       .transparency = [this](float t) { set_transparency(t); }});
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dMesh* mesh = body->mesh(); mesh && skin) {
        mesh->set_texture(skin->tavBackgroundTexture());
        mesh->set_color(skin->tavBackgroundColorB());
        mesh->Update();
    }
    if (kplIGui3dMeshText* label = m_base.text()) {
        label->set_anchor(engine::TextAnchor::MiddleLeft);
        label->set_text("");
        label->Update();
    }
    m_zHeight = m_base.zHeight() - 0.001f;
}

void kplGui3dTavSelectionListProController::onDestroy() { m_base.onDestroy(); }

// The panel goes first because the rows take their size from its item.
void kplGui3dTavSelectionListProController::Update() {
    m_base.Update();
    update_presentation();
}

std::vector<kplIGui3dTavRowRadiusButtonProController*> kplGui3dTavSelectionListProController::rows() const {
    std::vector<kplIGui3dTavRowRadiusButtonProController*> out;
    out.reserve(m_items.size());
    for (const auto& row : m_items) out.push_back(row.get());
    return out;
}

engine::Vector3 kplGui3dTavSelectionListProController::baseItemSizeFromItemSize(float itemSizeY) const {
    const kplIGui3dItem* body = m_base.item();
    if (m_items.empty() || !body) return {1, 1, 1};
    return {body->size().x, static_cast<float>(m_items.size()) * itemSizeY, 0};
}

void kplGui3dTavSelectionListProController::addItem(const std::string& text, ESelectionRowItemType itemType,
                                                    const std::string& inputValue) {
    kplIGui3dItem* body = m_base.item();
    if (!body) return;
    kplControllerRef<kplIGui3dTavRowRadiusButtonProController> ref;
    // A standard exception from the factory is logged and the row is dropped. Nothing in the list
    // has been touched yet, so it stays as it was.
    try {
        ref = vnFactory::CreateRadiusButton("_radiusButton_" + text);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
        return;
    }
    kplIGui3dTavRowRadiusButtonProController* row = ref.get();
    if (!row || !row->item()) return;
    // The size before the push is the index the row will get: 0 for the first, 1 for the second.
    // Rows are only ever appended here, so ids stay unique and in step with positions.
    row->set_id(static_cast<int>(m_items.size()));
    kplIGui3dItem* item = row->item();
    if (const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin(); skin && item->mesh()) {
        item->mesh()->set_color(skin->tavBackgroundColorA());
        item->mesh()->Update();
    }
    item->transform()->SetParent(body->transform(), false);
    // The row takes the panel's present layer and transparency before its first Update; later
    // changes arrive through move_to_layer and set_transparency.
    item->set_layer(body->layer());
    item->set_transparency(body->transparency());
    if (kplGui3dTavRowProController* base = row->baseItemRow()) base->set_label(text);
    // Set before the text handler is attached below, so the initial value is not reported through
    // the list's onTextChange. For a RadiusOnly row inputValue is ignored.
    if (itemType != ESelectionRowItemType::RadiusOnly) row->set_textValue(inputValue);
    row->onSelectionChange() +=
        [this](kplIGui3dTavRowRadiusButtonProController* sender, bool) { on_row_selected(sender); };
    row->onTextChange() += [this](kplIGui3dTavRowRadiusButtonProController* sender, const std::string& value) {
        on_row_text(sender, value);
    };
    // RadiusOnly gives a radio button without a field, InputOnly a field without a radio button,
    // and RadiusAndInput leaves both on.
    row->set_inputEnabled(itemType != ESelectionRowItemType::RadiusOnly);
    row->set_radiusEnabled(itemType != ESelectionRowItemType::InputOnly);
    // A row without a radio button can never be selected, so its field is editable
    // wherever it stands; the others only while selected.
    row->set_enableTextChangeOnRadioSelected(itemType != ESelectionRowItemType::InputOnly);
    row->Update();
    // Stored only once fully set up. The layout that follows resizes the earlier rows too: in a
    // list 0.3 high, a third row takes them from 0.15 to 0.1 each.
    m_items.push_back(ref);
    update_presentation();
}

void kplGui3dTavSelectionListProController::update_presentation() {
    kplIGui3dItem* body = m_base.item();
    if (!body) return;
    const Vector3 size = body->size();
    const float W = size.x;
    const float H = size.y;
    const float R = vnUtility::CalculateHeightRow(0);
    if (kplIGui3dMesh* mesh = body->mesh()) {
        // Tiles are counted in standard row heights, not in this list's rows: H = 0.6 and R = 0.1
        // repeat the texture six times however many rows there are. A zero R falls back to one
        // tile and avoids the division.
        mesh->set_textureSize({1, R > 0 ? H / R : 1});
        mesh->Update();
    }
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    const float n = static_cast<float>(m_items.size());
    // With H = 0.6 and three rows, each is 0.2 high and their tops stand at 0, -0.2 and -0.4. The
    // test keeps an empty list from dividing by zero.
    const float rowHeight = n > 0 ? H / n : H;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        kplIGui3dTavRowRadiusButtonProController* row = m_items[i].get();
        // A row that is gone is skipped but still counts in n and i, so its slot stays empty and
        // the others keep their places.
        if (!row || !row->item()) continue;
        kplIGui3dItem* item = row->item();
        item->set_size({W, rowHeight, 0});
        item->transform()->set_localPosition({0, -(rowHeight * static_cast<float>(i)), -0.001f});
        if (kplIGui3dMesh* mesh = item->mesh()) {
            // In list style without a skin neither branch applies, and the rows keep the colour
            // they have.
            if (!m_tavListStyle)
                mesh->set_color(engine::Color(m_itemsBackgroundColor));
            else if (skin)
                mesh->set_color(i % 2 == 0 ? skin->tavBackgroundColorA() : skin->tavBackgroundColorB());
        }
        if (kplGui3dTavRowProController* base = row->baseItemRow()) {
            base->set_customFont(true);
            if (kplIGui3dMeshText* label = base->text()) {
                label->set_fontSize(vnUtility::CalculateFontSize({W, rowHeight}, vnUtility::EFontSize::large, 1));
                label->Update();
            }
        }
        if (kplIGui3dMesh* mesh = item->mesh()) mesh->Update();
        item->set_layer(body->layer());
        item->set_transparency(body->transparency());
        row->Update();
    }
    engine::Redraw::MarkSceneChanged();
}

void kplGui3dTavSelectionListProController::on_row_selected(kplIGui3dTavRowRadiusButtonProController* sender) {
    if (!sender) return;
    const int id = sender->id();
    // Every row is written, the sender included, so exactly the rows carrying this id end up on:
    // with four rows and id 2, rows 0, 1 and 3 are switched off.
    for (const auto& ref : m_items)
        if (kplIGui3dTavRowRadiusButtonProController* row = ref.get()) row->set_radiusValue(row->id() == id);
    // Compared before the stored id is overwritten, and the new id is stored before the event is
    // raised, so a listener that causes another selection is measured against the current one. The
    // initial -1 matches no row, so the first choice counts as a change; choosing the same row
    // again raises nothing.
    const bool changed = id != m_lastIdSelected;
    m_lastIdSelected = id;
    engine::Redraw::MarkSceneChanged();
    if (changed) m_onSelectionChange(this, id);
}

// Unlike a selection, a text is passed on each time the row reports it, with no comparison to the
// previous value.
void kplGui3dTavSelectionListProController::on_row_text(kplIGui3dTavRowRadiusButtonProController* sender,
                                                        const std::string& value) {
    if (sender) m_onTextChange(this, value, sender->id());
}

void kplGui3dTavSelectionListProController::move_to_layer(int layer) {
    for (const auto& ref : m_items)
        if (kplIGui3dTavRowRadiusButtonProController* row = ref.get())
            kplGui3dPanelParts::MoveToLayer(row->item(), layer);
}

// The rows get the value itself, not a product with their own, so repeated calls do not add up.
void kplGui3dTavSelectionListProController::set_transparency(float t) {
    for (const auto& ref : m_items)
        if (kplIGui3dTavRowRadiusButtonProController* row = ref.get(); row && row->item())
            row->item()->set_transparency(t);
}
