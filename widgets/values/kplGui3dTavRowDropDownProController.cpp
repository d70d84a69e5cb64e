/*
 * Runs a row that offers a choice from a list, with a drop-down field, an over button that can
 * catch taps in the field's place, and a text label that can stand in for the field. onAwake makes
 * the parts, the mode setters decide which part is shown and which takes taps, and
 * update_presentation lays them out by visual style and reapplies the hidden and disabled looks.
 * Entries and selection stay in m_field, and show_only_text copies the selected name into the
 * label. Read-only and timer mode share the same two interaction flags, so each setter checks the
 * other mode before it writes them.
 */
#include "widgets/values/kplGui3dTavRowDropDownProController.h"

#include "core/Console.h"
#include "engine/Component.h"
#include "engine/Transform.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "widgets/values/kplGui3dTavDropDownField.h"

using engine::Vector3;
using EStyle = kplGui3dItemEVisualStyle;
using System = kpl::Stage::Gui::System;

namespace {

// Added to the field's own z, unlike kLabelDepth, which is used as it stands. With the field at
// -0.001 the over button comes to -0.003, and the icon-style label to -0.005.
constexpr float kOverButtonDepth = -0.002f;
constexpr float kLabelDepth = -0.005f;

using Field = kplGui3dTavDropDownField;

template <class Ref>
kplIGui3dItem* ItemOf(const Ref& ref) {
    auto* c = ref.get();
    return c ? c->item() : nullptr;
}

} // namespace

kplGui3dTavRowDropDownProController::kplGui3dTavRowDropDownProController() = default;
kplGui3dTavRowDropDownProController::~kplGui3dTavRowDropDownProController() = default;

kplIGui3dItem* kplGui3dTavRowDropDownProController::field_item() const { return m_field.field_item(); }
kplIGui3dItem* kplGui3dTavRowDropDownProController::over_item() const { return m_field.over_item(); }
kplIGui3dItem* kplGui3dTavRowDropDownProController::label_item() const { return ItemOf(m_textDrp); }

void kplGui3dTavRowDropDownProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    // The layout callback is given before the field, over button and label exist;
    // update_presentation returns until it finds all of them, so an early call does nothing.
    m_row.Awake(behaviour, [this] { update_presentation(); });
    kplIGui3dItem* row = item();
    if (!row) return;
    // The getters read the members when called, so they can be registered before Create and
    // CreateTextRef fill them.
    m_row.AddPart([this]() -> kplIGui3dBaseController* { return m_field.dropDown(); });
    m_row.AddPart([this]() -> kplIGui3dBaseController* { return m_field.overButton(); });
    m_row.AddPart([this]() -> kplIGui3dBaseController* { return m_textDrp.get(); });
    // A starting share for the row's label; the row-style layout replaces it with one worked out
    // from the field's position.
    m_baseItem.set_overflowScale({0.45f, 1, 0});

    m_field.Create(
        *row, Field::EItemsStyle::Normal, [this] { m_onSelectionChangedCallback(this); }, [this] { onOverButtonTap(); },
        "drop-down row");

    m_textDrp = System::CreateTextRef();
    if (kplIGui3dItem* label = label_item()) {
        label->set_name("_textDrp");
        if (kplIGui3dMesh* mesh = label->mesh()) {
            mesh->set_texture(nullptr);
            mesh->set_color({0, 0, 0, 0});
            mesh->Update();
        }
        // Passing the label's own z back in means that only its parent and layer change here.
        Field::Parent(*label, *row, label->transform()->localPosition().z);
        if (kplIGui3dMeshText* t = m_textDrp->text()) t->set_anchor(engine::TextAnchor::MiddleLeft);
        m_textDrp->set_textValue("");
        m_textDrp->Update();
        // The label starts hidden; set_isOnlyText shows it and hides the field, or the other way
        // round.
        label->set_isActive(false);
    }
    m_zHeight = -0.001f;
}

void kplGui3dTavRowDropDownProController::onDestroy() { m_row.Destroy(); }

void kplGui3dTavRowDropDownProController::Update() { update_presentation(); }

// ---- entries and selection

void kplGui3dTavRowDropDownProController::set_selectedItem(int value) {
    // Select may change the value, so the label is filled afterwards from the selection as it
    // stands. With 4 entries, 9 selects entry 3 and an only-text row shows that entry's name.
    m_field.Select(value);
    show_only_text();
}

void kplGui3dTavRowDropDownProController::DisableDropDownArrow(bool disable) {
    kplIGui3dDropDownProController* d = m_field.dropDown();
    if (!d) return;
    Field::SetActive(d->Arrow(), !disable);
    if (kplIGui3dItem* field = field_item())
        if (kplIGui3dMesh* mesh = field->mesh()) mesh->set_isTrasparent(disable || m_row.IsHide());
    // Remembered because update_presentation sets the field's mesh flag again on each layout and
    // would otherwise bring the picture back.
    m_arrowDisabled = disable;
}

void kplGui3dTavRowDropDownProController::show_only_text() {
    kplIGui3dTextProController* label = m_textDrp.get();
    if (!label) return;
    // The name stays empty outside only-text mode and when nothing is selected, where index -1
    // gives no entry, so an old name is cleared from the label.
    std::string name;
    if (m_isOnlyText)
        if (std::optional<kplGui3dDropDownProControllerItem> entry = GetItem(selectedItem())) name = entry->name;
    label->set_textValue(name);
    label->Update();
}

// ---- modes

void kplGui3dTavRowDropDownProController::DisableAllInteraction(bool value) {
    // In read-only mode the call is dropped whole: neither the stored flag nor the parts change,
    // and the field stays closed to taps.
    if (m_isReadOnly) return;
    m_disableAllInteraction = value;
    if (kplIGui3dItem* row = item()) row->set_isInteractive(!value);
    if (kplIGui3dItem* field = field_item()) field->set_isInteractive(!value);
}

void kplGui3dTavRowDropDownProController::set_isReadOnly(bool value) {
    // In timer mode the over button already takes the taps, so read-only leaves both flags as
    // set_isTimerMode put them.
    if (!m_isTimerMode) {
        if (kplIGui3dItem* over = over_item()) over->set_isInteractive(value);
        if (kplIGui3dItem* field = field_item()) field->set_isInteractive(!value);
    }
    if (kplIGui3dDropDownProController* d = m_field.dropDown()) {
        kplIGui3dItem* field = field_item();
        // Has to follow the block above, because the arrow copies the field's resulting state:
        // outside timer mode, read-only on makes the field untouchable and hides the arrow, and
        // read-only off shows it again.
        Field::SetActive(d->Arrow(), field && field->isInteractive());
    }
    m_isReadOnly = value;
}

void kplGui3dTavRowDropDownProController::set_isTimerMode(bool value) {
    // The mode is stored even when read-only ends the call early, since onOverButtonTap and
    // set_isReadOnly both look at it later.
    m_isTimerMode = value;
    if (m_isReadOnly) return;
    if (kplIGui3dItem* over = over_item()) over->set_isInteractive(value);
    if (kplIGui3dItem* field = field_item()) field->set_isInteractive(!value);
}

void kplGui3dTavRowDropDownProController::set_isOnlyText(bool value) {
    if (kplIGui3dItem* label = label_item()) label->set_isActive(value);
    if (kplIGui3dItem* field = field_item()) field->set_isActive(!value);
    // Stored before the two calls below, which both read it: the first to fill or clear the label,
    // the second to choose between field and background.
    m_isOnlyText = value;
    show_only_text();
    update_presentation();
}

void kplGui3dTavRowDropDownProController::set_IsHide(bool value) {
    if (m_row.set_IsHide(value)) update_presentation();
}

void kplGui3dTavRowDropDownProController::set_IsDisable(bool value) {
    if (m_row.set_IsDisable(value)) update_presentation();
}

void kplGui3dTavRowDropDownProController::onOverButtonTap() {
    if (m_isTimerMode && !m_isReadOnly) m_onClickComponentCallback();
    // read-only: the over button only swallows the tap
}

// ---- layout

void kplGui3dTavRowDropDownProController::update_presentation() {
    kplIGui3dItem* row = item();
    kplIGui3dDropDownProController* d = m_field.dropDown();
    kplIGui3dItem* field = field_item();
    kplIGui3dItem* over = over_item();
    kplIGui3dItem* label = label_item();
    if (!row || !d || !field || !over || !label) return;
    // R is a height asked of vnUtility, not this row's own H. Field font sizes and the row-style
    // margin follow R, so they stay the same when this row is taller or shorter.
    const float R = vnUtility::CalculateHeightRow(0);
    const Vector3 rowSize = row->size();
    const float W = rowSize.x, H = rowSize.y;
    kplIGui3dMeshText* fieldText = d->text();
    kplIGui3dMeshText* labelText = m_textDrp->text();

    // The first only-text pass turns the background off. While it is off this block is skipped,
    // and the field's active state is left to set_isOnlyText.
    if (!m_baseItem.withoutBackground()) {
        if (m_isOnlyText) {
            field->set_isActive(false);
            m_baseItem.set_withoutBackground(true);
        } else {
            field->set_isActive(true);
        }
    }

    // Read before the field is placed and passed back to each Place call, so the layout never
    // shifts the field's depth.
    const float z = field->transform()->localPosition().z;
    auto transparentField = [field] {
        if (kplIGui3dMesh* mesh = field->mesh()) {
            mesh->set_color({0, 0, 0, 0});
            mesh->Update();
        }
    };
    // Copies the over button's size and the field's x and y, so it may run only after both have
    // been placed for the current style.
    auto labelLikeOver = [&] {
        label->set_size(over->size());
        const Vector3 f = field->transform()->localPosition();
        label->transform()->set_localPosition({f.x, f.y, label->transform()->localPosition().z});
        if (labelText) labelText->set_overflow(false);
    };
    switch (row->eVisualStyle()) {
    case EStyle::IconStyle: {
        if (fieldText) fieldText->set_fontSize(0.3f * R);
        Vector3 size;
        if (m_useTimerUI) {
            // With W = 0.6 and H = 0.2 the field is 0.5 by 0.1, at x = 0.05 and y = -0.1 + 0.05 =
            // -0.05: centred across the row and filling its lower half.
            size = {W - W / 6, H * 0.5f, 0};
            Field::Place(field, size, (W - size.x) * 0.5f, -H * 0.5f + size.y * 0.5f, z);
            if (labelText) labelText->set_overflow(false);
        } else {
            transparentField();
            size = {H, H, 0};
            Field::Place(field, size, (W - H) * 0.5f, 0, z);
            Field::SetActive(d->Arrow(), false);
            if (labelText) labelText->set_overflow(true);
        }
        // Read back after either branch, so the over button covers the field wherever that branch
        // put it.
        const Vector3 f = field->transform()->localPosition();
        Field::Place(over, size, f.x, f.y, z + kOverButtonDepth);
        Field::Place(label, {W, H, rowSize.z}, 0, 0, kLabelDepth);
        if (labelText) labelText->set_anchor(engine::TextAnchor::UpperLeft);
        m_textDrp->Update();
        break;
    }
    case EStyle::RowStyle: {
        Field::SetActive(d->Arrow(), field->isInteractive());
        // With W = 1 and H = R = 0.1 the field is 0.475 by 0.05, at x = 1 - 0.475 - 0.025 = 0.5
        // and y = -0.025. The margin cancels out, so the field starts at half the row's width, and
        // W - x below covers both field and margin.
        const Vector3 size{W * 0.5f - R * 0.25f, H * 0.5f, 0};
        if (fieldText) fieldText->set_fontSize(0.3f * R);
        const float x = W - size.x - R * 0.25f;
        const float y = -H * 0.5f + size.y * 0.5f;
        Field::Place(field, size, x, y, z);
        Field::Place(over, size, x, y, z + kOverButtonDepth);
        labelLikeOver();
        if (kplIGui3dMeshText* rowLabel = m_baseItem.text()) {
            // the label ends before the field, which stands a quarter row in from the end
            m_baseItem.set_overflowScale(vnUtility::TextOverFlowScale({rowLabel->offset().x, W - x}, W));
            rowLabel->Update();
        }
        break;
    }
    case EStyle::SummaryStyle: {
        if (fieldText) fieldText->set_fontSize(0.3f * R);
        transparentField();
        const Vector3 size{H, H, 0};
        Field::Place(field, size, (W - H) * 0.5f, 0, z);
        Field::Place(over, size, (W - H) * 0.5f, 0, z + kOverButtonDepth);
        labelLikeOver();
        Field::SetActive(d->Arrow(), false);
        break;
    }
    }

    // Hides by the mesh flag and leaves the active state alone, so showing the row again does not
    // disturb the choice between field and label.
    auto hideMesh = [this](kplIGui3dItem* part, bool alsoHidden) {
        if (kplIGui3dMesh* mesh = part ? part->mesh() : nullptr) mesh->set_isTrasparent(m_row.IsHide() || alsoHidden);
    };
    hideMesh(field, m_arrowDisabled);
    if (kplIGui3dButtonProController* icon = d->icon()) hideMesh(icon->item(), false);
    hideMesh(label, false);

    // Read before the base row's disabled state is set below, so the field's transparency is
    // worked out from the row item's value at this point.
    const float t = row->transparency();
    if (m_row.IsDisable()) {
        field->set_transparency(m_row.PartTransparency(t));
        field->set_isInteractive(false);
        m_baseItem.set_IsDisable(true);
    } else {
        field->set_transparency(t);
        // In read-only mode neither the field's interaction nor the base row's disabled state is
        // switched back on here.
        if (!m_isReadOnly) {
            m_baseItem.set_IsDisable(false);
            // a hidden row's field takes no taps
            field->set_isInteractive(!m_row.IsHide());
        }
    }

    d->Update();
    m_baseItem.Update();

    if (labelText) {
        // Uses the label size set in the switch above, so it has to come after it; show_only_text
        // then updates the label with the new font size in place.
        const Vector3 s = label->size();
        labelText->set_fontSize(vnUtility::CalculateFontSize({s.x, s.y}, vnUtility::EFontSize::large, 1));
    }
    show_only_text();
}
