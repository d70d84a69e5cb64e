/*
 * Drives a row that carries a drop-down field with an empty button lying over it. onAwake builds
 * the base row first, then creates the field and button inside it. From then on the hide and
 * disable setters, the row's own callback and Update all lead to update_presentation, which works
 * out places, sizes and who takes taps from the row's size, style and flags. That layout is the
 * last word on the field's interactivity, so a value set directly on the field lasts only until it
 * runs again.
 */
#include "widgets/entry/kplGui3dTavSeatProController.h"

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

namespace {

// Added to the field's own z, where more negative is nearer the viewer: a field at -0.001 puts the
// button at -0.003.
constexpr float kOverButtonDepth = -0.002f;

using Field = kplGui3dTavDropDownField;

} // namespace

kplGui3dTavSeatProController::kplGui3dTavSeatProController() = default;
kplGui3dTavSeatProController::~kplGui3dTavSeatProController() = default;

kplIGui3dItem* kplGui3dTavSeatProController::field_item() const { return m_field.field_item(); }
kplIGui3dItem* kplGui3dTavSeatProController::over_item() const { return m_field.over_item(); }

void kplGui3dTavSeatProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    // The base row has to be awake before item() is read, since a missing row ends the build here.
    // If the layout callback runs before the field exists, update_presentation finds no drop-down
    // and returns.
    m_row.Awake(behaviour, [this] { update_presentation(); });
    kplIGui3dItem* row = item();
    if (!row) return;
    // The parts are given as lambdas that look the controller up when called, because
    // m_field.Create has not run yet and there is no pointer to hand over.
    m_row.AddPart([this]() -> kplIGui3dBaseController* { return m_field.dropDown(); });
    m_row.AddPart([this]() -> kplIGui3dBaseController* { return m_field.overButton(); });
    // A starting value only: the row style layout replaces it with one computed from the field's
    // real width.
    m_baseItem.set_overflowScale({0.45f, 1, 0});

    m_field.Create(
        *row, Field::EItemsStyle::Auto, [this] { m_onSelectionChangedCallback(this); },
        [this] {
            // The button reports its taps in either mode; the flag decides whether they reach the
            // row's listeners.
            if (m_isTimerMode) m_onClickComponentCallback();
        },
        "seat row");
    if (kplIGui3dDropDownProController* d = m_field.dropDown(); d && field_item()) {
        Field::SetActive(d->icon(), true);
        d->set_keepIcon(true);
    }
    if (kplIGui3dItem* over = over_item())
        if (kplIGui3dMesh* mesh = over->mesh()) mesh->set_texture(nullptr);
    m_zHeight = -0.001f;
}

void kplGui3dTavSeatProController::onDestroy() { m_row.Destroy(); }

void kplGui3dTavSeatProController::Update() { update_presentation(); }

// ---- entries and selection

// the field raises its selection callback (and so the row's) only on a change
void kplGui3dTavSeatProController::set_selectedItem(int value) { m_field.Select(value); }

// An empty optional leaves the present icon as it is and does not clear it. The icon test is
// folded into the mesh pointer, so the single null check below also guarantees that icon holds a
// value.
void kplGui3dTavSeatProController::SetIcon(std::optional<IconModel> icon) {
    kplIGui3dDropDownProController* d = m_field.dropDown();
    kplIGui3dButtonProController* button = d ? d->icon() : nullptr;
    kplIGui3dMesh* mesh = icon && button && button->item() ? button->item()->mesh() : nullptr;
    if (!mesh) return;
    mesh->set_texture(icon->Icon());
    const Vector3 offset = icon->IconTextureOffset();
    const Vector3 size = icon->IconTextureSize();
    mesh->set_textureOffset({offset.x, offset.y});
    mesh->set_textureSize({size.x, size.y});
    mesh->set_color(engine::Color(icon->IconTextureColor()));
    mesh->Update();
}

void kplGui3dTavSeatProController::DisableDropDownArrow(bool disable) {
    kplIGui3dDropDownProController* d = m_field.dropDown();
    if (!d) return;
    Field::SetActive(d->Arrow(), !disable);
    if (kplIGui3dItem* field = field_item())
        if (kplIGui3dMesh* mesh = field->mesh()) mesh->set_isTrasparent(disable);
}

// ---- modes

void kplGui3dTavSeatProController::DisableAllInteraction(bool value) {
    if (kplIGui3dItem* row = item()) row->set_isInteractive(!value);
    if (kplIGui3dItem* field = field_item()) field->set_isInteractive(!value);
}

// There is no separate read-only flag: the answer is read from the field's interactivity. A row
// laid out as hidden or disabled therefore also reads as read-only, and so does one without a
// field.
bool kplGui3dTavSeatProController::isReadOnly() const {
    kplIGui3dItem* field = field_item();
    return !field || !field->isInteractive();
}

void kplGui3dTavSeatProController::set_isReadOnly(bool value) {
    kplIGui3dItem* field = field_item();
    if (!field) return;
    field->set_isInteractive(!value);
    Field::SetActive(m_field.dropDown()->Arrow(), field->isInteractive());
}

void kplGui3dTavSeatProController::set_isTimerMode(bool value) {
    m_isTimerMode = value;
    m_row.set_isTimerMode(value);
    // a hidden row's field and over button take no taps in either mode
    const bool taps = !m_row.IsHide();
    if (kplIGui3dItem* over = over_item()) over->set_isInteractive(value && taps);
    // The two parts swap roles: on a visible, enabled row, true gives the button on and the field
    // off, false the reverse. Disabling the row blocks the field but not the button.
    if (kplIGui3dItem* field = field_item()) field->set_isInteractive(!value && taps && !m_row.IsDisable());
}

void kplGui3dTavSeatProController::set_IsHide(bool value) {
    if (m_row.set_IsHide(value)) update_presentation();
}

void kplGui3dTavSeatProController::set_IsDisable(bool value) {
    if (m_row.set_IsDisable(value)) update_presentation();
}

// ---- layout

void kplGui3dTavSeatProController::update_presentation() {
    kplIGui3dItem* row = item();
    kplIGui3dDropDownProController* d = m_field.dropDown();
    kplIGui3dItem* field = field_item();
    kplIGui3dItem* over = over_item();
    // The layout is all or nothing, which lets it be called at any time, including while onAwake
    // is still building the parts.
    if (!row || !d || !field || !over) return;
    const float R = vnUtility::CalculateHeightRow(0);
    const Vector3 rowSize = row->size();
    const float X = rowSize.x, Y = rowSize.y;
    kplIGui3dMeshText* fieldText = d->text();
    // Field::Place takes a full position, so the depth is read first and handed back unchanged.
    // The button's depth is also derived from it, so repeated layouts do not drift forward.
    const float z = field->transform()->localPosition().z;
    auto font = [&] {
        if (fieldText) {
            fieldText->set_fontSize(0.3f * R);
            fieldText->Update();
        }
    };
    auto transparentField = [field] {
        if (kplIGui3dMesh* mesh = field->mesh()) {
            mesh->set_color({0, 0, 0, 0});
            mesh->Update();
        }
    };
    auto squareAtTop = [&] {
        font();
        transparentField();
        // With X = 0.5 and Y = 0.3 the square is 0.3 wide and starts at 0.1, leaving 0.1 free on
        // both sides.
        Field::Place(field, {Y, Y, 0}, (X - Y) * 0.5f, 0, z);
        Field::SetActive(d->Arrow(), false);
    };
    switch (row->eVisualStyle()) {
    case EStyle::RowStyle: {
        Field::SetActive(d->Arrow(), true);
        font();
        // With X = 2, Y = 0.2 and R = 0.2 the field is 0.95 by 0.1, at x = 2 - 0.95 - 0.05 = 1 and
        // y = -0.05. Its left edge falls at half the row's width whatever R is, because the
        // quarter row taken from the width comes back as the right margin.
        const Vector3 size{0.5f * X - 0.25f * R, 0.5f * Y, 0};
        Field::Place(field, size, X - size.x - 0.25f * R, -0.5f * Y + 0.5f * size.y, z);
        if (kplIGui3dMeshText* label = m_baseItem.text()) {
            // the label ends before the field, which stands a quarter row in from the end
            m_baseItem.set_overflowScale(vnUtility::TextOverFlowScale({label->offset().x, size.x + 0.25f * R}, X));
            label->Update();
        }
        break;
    }
    case EStyle::IconStyle:
        if (m_useTimerUI) {
            font();
            // With X = 0.6 and Y = 0.4 the box is 0.5 by 0.2 at x = 0.05, y = -0.1, which leaves
            // equal margins on opposite sides.
            const Vector3 size{X - X / 6, 0.5f * Y, 0};
            Field::Place(field, size, (X - size.x) * 0.5f, -0.25f * Y, z);
        } else {
            squareAtTop();
        }
        break;
    case EStyle::SummaryStyle: squareAtTop(); break;
    }
    // The position is read back after the switch, so the button covers the field in whichever
    // style placed it, and still does if no case matched and the field stayed put.
    const Vector3 f = field->transform()->localPosition();
    Field::Place(over, field->size(), f.x, f.y, z + kOverButtonDepth);

    const bool hidden = m_row.IsHide();
    if (kplIGui3dMesh* mesh = field->mesh()) mesh->set_isTrasparent(hidden);
    if (kplIGui3dButtonProController* icon = d->icon())
        if (kplIGui3dMesh* mesh = icon->item() ? icon->item()->mesh() : nullptr) mesh->set_isTrasparent(hidden);

    // Starts from the row's transparency and not the field's, so running the layout again does not
    // fade the field further.
    field->set_transparency(m_row.PartTransparency(row->transparency()));
    m_baseItem.set_IsDisable(m_row.IsDisable());
    // a hidden row's field takes no taps; in timer mode the over button in front takes them
    field->set_isInteractive(!m_row.IsDisable() && !hidden);
    over->set_isInteractive(m_isTimerMode && !hidden);

    d->Update();
    m_baseItem.Update();
}
