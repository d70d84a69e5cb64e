/*
 * Adds a toggle button and a text field to a base row and keeps the two in step. Row size, layer
 * and transparency changes arrive through the handlers registered in onAwake and are passed on to
 * both children. Clicks flip m_radiusValue, which also decides whether the field accepts typing
 * while m_enableTextChangeOnRadioSelected is on. Keyboard actions go through onKeyboard, which
 * reports a finished edit once. onAwake has to run before the children exist; until then the
 * setters only store their values or do nothing.
 */
#include "widgets/rows/kplGui3dTavRowRadiusButtonProController.h"

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/rows/kplGui3dTavRowProController.h"

using engine::Vector3;
using Action = kplKeyboardManagerControllerEKeybordAction;

namespace {

// Lets callers treat a missing controller and a controller without an item alike, as null.
kplIGui3dItem* ItemOf(const kplIGui3dBaseController* c) { return c ? c->item() : nullptr; }

} // namespace

kplGui3dTavRowRadiusButtonProController::kplGui3dTavRowRadiusButtonProController()
    : m_base(std::make_unique<kplGui3dTavRowProController>()) {}

kplGui3dTavRowRadiusButtonProController::~kplGui3dTavRowRadiusButtonProController() = default;

void kplGui3dTavRowRadiusButtonProController::onAwake(engine::Component* component) {
    // The base row has to be built first, because its item is the parent of the button and the
    // field.
    m_base->onAwake(component);
    kplIGui3dItem* row = m_base->item();
    if (!row) return;
    kplGui3dPanelParts::Follow(*row, {.layout = [this] { update_presentation(); },
                                      .layer = [this](int layer) { onLayerChanged(layer); },
                                      .transparency = [this](float t) { onTransparencyChanged(t); }});

    if (kplIGui3dMeshText* label = m_base->text()) {
        label->set_anchor(engine::TextAnchor::MiddleLeft);
        label->Update();
    }

    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    engine::SceneObject& parent = *row->gameObject();
    m_radius = kplGui3dPanelParts::CreatePicture(parent, "_radius", 0);
    if (kplIGui3dButtonProController* radius = m_radius.get()) {
        radius->item()->set_isInteractive(true);
        if (kplIGui3dMesh* mesh = radius->item()->mesh()) {
            if (skin) mesh->set_texture(skin->radiusTexture());
            mesh->set_color(engine::Color::white());
        }
        radius->Update();
        radius->onClickedCallback() += [this](kplIGui3dButtonProController*) { onRadiusClicked(); };
    }

    m_input = kpl::Stage::Gui::System::CreateTextRef();
    if (kplIGui3dTextProController* input = m_input.get(); input && input->item()) {
        kplIGui3dItem* item = input->item();
        item->set_name("_name");
        item->transform()->SetParent(row->transform(), false);
        // Copies the row's current layer now; the layer handler registered above deals with later
        // changes.
        item->set_layer(row->layer());
        // With the flag on, the field starts read-only and becomes editable once the button is
        // selected through updateInputState.
        input->set_editable(!m_enableTextChangeOnRadioSelected);
        if (kplKeyboardManagerEvent* keyboard = input->onKeyboardCallback())
            *keyboard += [this](kplIKeyboardManagerController*, Action a, kplIGui3dTextProController* field) {
                onKeyboard(a, field);
            };
    }

    m_zHeight = m_base->zHeight() - 0.001f;
}

void kplGui3dTavRowRadiusButtonProController::onDestroy() { m_base->onDestroy(); }

kplIGui3dItem* kplGui3dTavRowRadiusButtonProController::item() const { return m_base->item(); }
kplIGui3dMeshText* kplGui3dTavRowRadiusButtonProController::text() const { return m_base->text(); }
float kplGui3dTavRowRadiusButtonProController::zHeight() const { return m_base->zHeight() + m_zHeight; }

void kplGui3dTavRowRadiusButtonProController::Update() {
    m_base->Update();
    update_presentation();
}

// ---- properties

bool kplGui3dTavRowRadiusButtonProController::inputEnabled() const {
    const kplIGui3dItem* item = ItemOf(m_input.get());
    // A field that was never created counts as disabled, so a true result also means m_input can
    // be used.
    return item && item->isActive();
}

void kplGui3dTavRowRadiusButtonProController::set_inputEnabled(bool enabled) {
    if (kplIGui3dItem* item = ItemOf(m_input.get())) item->set_isActive(enabled);
}

bool kplGui3dTavRowRadiusButtonProController::radiusEnabled() const {
    const kplIGui3dItem* item = ItemOf(m_radius.get());
    return item && item->isActive();
}

void kplGui3dTavRowRadiusButtonProController::set_radiusEnabled(bool enabled) {
    if (kplIGui3dItem* item = ItemOf(m_radius.get())) item->set_isActive(enabled);
}

void kplGui3dTavRowRadiusButtonProController::set_radiusValue(bool value) {
    // Stored before the refresh, since updateRadiusValue reads it for both the picture and the
    // field. onSelectionChange is not raised for values set from code.
    m_radiusValue = value;
    updateRadiusValue();
}

void kplGui3dTavRowRadiusButtonProController::set_enableTextChangeOnRadioSelected(bool enabled) {
    m_enableTextChangeOnRadioSelected = enabled;
    updateInputState();
}

std::string kplGui3dTavRowRadiusButtonProController::textValue() const {
    // An inactive field reads as empty even if it still holds text; that text is returned again
    // once the field is active.
    return inputEnabled() ? m_input->textValue() : std::string();
}

void kplGui3dTavRowRadiusButtonProController::set_textValue(const std::string& text) {
    kplIGui3dTextProController* input = m_input.get();
    if (!input) return;
    // Leaves m_currentText alone, so a later Done compares the field with the last reported text,
    // not with the one set here.
    input->set_textValue(text);
    input->Update();
}

// ---- state

void kplGui3dTavRowRadiusButtonProController::updateRadiusValue() {
    kplIGui3dButtonProController* radius = m_radius.get();
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dMesh* mesh = radius ? radius->item()->mesh() : nullptr; mesh && skin) {
        mesh->set_texture(m_radiusValue ? skin->radiusSelectedTexture() : skin->radiusTexture());
        mesh->Update();
    }
    // Runs even without a skin or mesh, so the field follows the value when there is no picture to
    // change.
    updateInputState();
}

void kplGui3dTavRowRadiusButtonProController::updateInputState() {
    kplIGui3dTextProController* input = m_input.get();
    if (!input) return;
    // With the flag off the field is editable whatever the button's value, and its background is
    // left as it is.
    if (!m_enableTextChangeOnRadioSelected) {
        input->set_editable(true);
        return;
    }
    input->set_editable(m_radiusValue);
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    // Black marks the locked field; it is also used when there is no skin to take a colour from.
    input->set_backgroundColor(m_radiusValue && skin ? skin->backgroundColor() : engine::Color::black());
}

// ---- input

void kplGui3dTavRowRadiusButtonProController::onRadiusClicked() {
    // Flipped before the event, so a handler that reads the value back sees the same one it is
    // passed.
    m_radiusValue = !m_radiusValue;
    if (m_enableTextChangeOnRadioSelected) updateInputState();
    m_onSelectionChange(this, m_radiusValue);
}

void kplGui3dTavRowRadiusButtonProController::onKeyboard(Action action, kplIGui3dTextProController* field) {
    if (action == Action::Cancel) {
        // Remembered so that a Done following the Cancel does not report the abandoned text. A
        // TextChange in between clears it, because the user is typing again.
        m_cancelled = true;
        return;
    }
    if (action != Action::Done) {
        if (action == Action::TextChange) m_cancelled = false;
        return;
    }
    // The flag swallows one Done only; the next one is handled normally.
    if (m_cancelled) {
        m_cancelled = false;
        return;
    }
    if (!field) return;
    const std::string text = field->textValue();
    // Finishing twice with "abc" raises the event once. With no handler attached m_currentText
    // stays unchanged, so the same text can still be reported after one is added.
    if (text == m_currentText || m_onTextChange.Empty()) return;
    m_onTextChange(this, text);
    // Updated after the event, so during the handler m_currentText still holds the previously
    // reported text.
    m_currentText = text;
}

// ---- layout

Vector3 kplGui3dTavRowRadiusButtonProController::radius_size() const {
    const kplIGui3dItem* row = m_base->item();
    const Vector3 size = row ? row->size() : Vector3{};
    const float unit = vnUtility::CalculateHeightRow(0);
    const engine::Vector2 c = vnUtility::CalculateComponentSize(size.x, 1);
    // Scales the component size by how tall the row is against a unit row: at twice the unit
    // height k is 2 and both sides double. A zero unit gives a zero size instead of a division by
    // zero.
    const float k = unit != 0 ? size.y / unit : 0.0f;
    return {c.x * k, c.y * k, 0};
}

void kplGui3dTavRowRadiusButtonProController::update_presentation() {
    kplIGui3dItem* row = m_base->item();
    kplIGui3dItem* radius = ItemOf(m_radius.get());
    kplIGui3dItem* input = ItemOf(m_input.get());
    // The layout needs all three items, so a trigger that comes before onAwake has finished does
    // nothing.
    if (!row || !radius || !input) return;
    const Vector3 size = row->size();
    const float w = size.x;
    const float h = size.y;
    const Vector3 button = radius_size();
    // Activity decides the arrangement: an inactive button gives its width to the field, and an
    // inactive field is not laid out.
    const bool radiusOn = radius->isActive();
    const bool inputOn = input->isActive();

    if (radiusOn) {
        radius->set_size(button);
        // Flush with the right edge and centred in height: with w 10, h 2 and a button 2 wide and
        // 1 high, it lands at x 8, y -0.5.
        radius->transform()->set_localPosition({w - button.x, -(h - button.y) / 2, -0.005f});
        if (kplIGui3dMesh* mesh = radius->mesh()) {
            mesh->set_scale(vnUtility::CalculateScale(button, 0.4f));
            mesh->Update();
        }
        m_radius->Update();
    }
    if (!inputOn) return;

    // The field ends where the button begins; without a button it takes the right half.
    const float fieldWidth = radiusOn ? w * 0.5f - button.x : w * 0.5f;
    const Vector3 field{fieldWidth, button.y, 0};
    input->set_size(field);
    // Both cases start the field at the middle of the row. For w 10 and a button 2 wide, the field
    // is 3 wide and ends at 8; without the button it is 5 wide and ends at 10; x is 5 either way.
    const float right = radiusOn ? w - button.x : w;
    input->transform()->set_localPosition({right - field.x, -(h - field.y) / 2, -0.005f});
    if (kplIGui3dMeshText* label = m_input->text())
        label->set_fontSize(vnUtility::CalculateFontSize({field.x, field.y}, vnUtility::EFontSize::large, 1));
    // Comes last, after the size, position and font size have been set on the field.
    m_input->Update();
}

// ---- change handlers

void kplGui3dTavRowRadiusButtonProController::onLayerChanged(int layer) {
    // The row, field and button move together; a child that was not created is passed on as null.
    kplGui3dPanelParts::MoveToLayer(m_base->item(), layer);
    kplGui3dPanelParts::MoveToLayer(ItemOf(m_input.get()), layer);
    kplGui3dPanelParts::MoveToLayer(ItemOf(m_radius.get()), layer);
}

void kplGui3dTavRowRadiusButtonProController::onTransparencyChanged(float transparency) {
    if (kplIGui3dItem* row = m_base->item()) row->set_transparency(transparency);
    if (kplIGui3dItem* input = ItemOf(m_input.get())) input->set_transparency(transparency);
    if (kplIGui3dItem* radius = ItemOf(m_radius.get())) radius->set_transparency(transparency);
}
