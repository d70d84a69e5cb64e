/*
 * Runs a lock row from tap to reported value. A tap either switches the value at once or opens the
 * code field; the keyboard's Done then leads through onKeyboard, which checks the digest and flips
 * the value or starts the error blink. On a floor plan the tile is widened for the entry and
 * shrunk afterwards, with m_editMode marking the time between. Every layout goes through
 * update_presentation, which can itself cancel an open entry, so the order in which the flag, the
 * visual style and the layout change matters.
 */
#include "widgets/rows/kplGui3dTavRowLockProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "platform/Crypto.h"
#include "services/vnUtility.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIKeyboardManagerController.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

using engine::Vector3;
using EStyle = kplGui3dItemEVisualStyle;
using Action = kplKeyboardManagerControllerEKeybordAction;
using kpl::Stage::Gui::System;

namespace {

// Smaller z is nearer the viewer. The field is built just in front of the row and moves further
// forward in the layouts where it lies over the label or the tile.
constexpr float kFieldDepth = -0.002f;
constexpr float kFieldFrontDepth = -0.01f;
constexpr float kTileNearer = 0.1f;

// The centre of a tile in world space (its item hangs right and down from its origin).
engine::Vector3 TileCentre(kplIGui3dItem& row) {
    // With the origin at x 1, width 2 and scale 0.5, the centre is at 1 + 2 x 0.5 x 0.5 = 1.5.
    const Vector3 p = row.transform()->position();
    const Vector3 s = row.transform()->lossyScale();
    const Vector3 size = row.size();
    return {p.x + size.x * 0.5f * s.x, p.y - size.y * 0.5f * s.y, p.z};
}

// Puts a tile of width `width` about `centre` at depth `z`.
void PlaceTile(kplIGui3dItem& row, const Vector3& centre, float width, float z) {
    const Vector3 s = row.transform()->lossyScale();
    const float Hr = row.size().y;
    // The inverse of TileCentre for x and y: centre 1.5, width 6 and scale 0.5 give the origin 0.
    // The height is read from the row, so only the width may differ from the row's own.
    row.transform()->set_position({centre.x - width * 0.5f * s.x, centre.y + Hr * 0.5f * s.y, z});
}

} // namespace

kplGui3dTavRowLockProController::kplGui3dTavRowLockProController() = default;
kplGui3dTavRowLockProController::~kplGui3dTavRowLockProController() = default;

void kplGui3dTavRowLockProController::onAwake(kplIGui3dTavRowLockPro* component) {
    m_component = component;
    m_row.Awake(component ? &component->behaviour() : nullptr, [this] { update_presentation(); });
    m_baseItem.set_overflowScale({0.45f, 1, 0});
    kplIGui3dItem* row = item();
    if (!row) return;

    if (m_row.CreateButton()) {
        if (kplIGui3dMesh* mesh = m_row.buttonMesh()) {
            mesh->set_scale({0.75f, 0.75f, 0});
            mesh->Update();
        }
        // Agrees with m_isUnlock, which starts as false.
        m_row.ShowLook(false);
        // The tap replaces the button's own click handling.
        m_row.buttonItem()->selectionCallbacks()->onClickedCallback().Set(
            [this](const kplSelectionManager::SelectionDataPtr& data) { onTap(data); });
    }

    m_oText = System::CreateTextRef();
    if (kplIGui3dTextProController* field = m_oText.get()) {
        kplIGui3dItem* fieldItem = field->item();
        fieldItem->set_name("inputText");
        fieldItem->transform()->SetParent(row->transform(), false);
        fieldItem->set_layer(row->layer());
        fieldItem->AlignToScreen(kplAlignUtility::EMode::Center);
        if (kplIGui3dMeshText* mesh = field->text()) {
            mesh->set_password(true);
            mesh->set_overflow(false);
        }
        field->set_placeholderValue("");
        field->set_editable(true);
        field->Update();
        fieldItem->transform()->set_localPosition({0, 0, kFieldDepth});
        // Hidden until onTap opens it; close_field hides it again.
        fieldItem->set_isActive(false);
        if (kplKeyboardManagerEvent* keyboard = field->onKeyboardCallback())
            *keyboard += [this](kplIKeyboardManagerController*, Action action, kplIGui3dTextProController*) {
                onKeyboard(action);
            };
        if (kplIGui3dMesh* mesh = fieldItem->mesh()) {
            mesh->set_cornerMask(15);
            mesh->set_cornerRadius(0.01f);
            mesh->set_cornerResolution(10);
            mesh->Update();
        }
        // The lambda reads m_oText at each call instead of keeping a raw pointer to the field.
        m_row.AddFollower([this]() -> kplIGui3dBaseController* { return m_oText.get(); });
    }
    m_onCloseEditMode += [this] { onCloseEditMode(); };
    m_zHeight = -0.001f;
}

void kplGui3dTavRowLockProController::onDestroy() {
    // The entry is ended first, while the field can still be compared with the one the keyboard
    // edits. The tile is not shrunk here, so the overlay camera is switched off directly.
    cancel_entry();
    if (m_editMode) {
        m_editMode = false;
        System::ShowOverlayCamera(false, false);
    }
    m_baseItem.onDestroy();
}

void kplGui3dTavRowLockProController::onEnable() {
    if (!m_component) return;
    m_row.OnEnabled([this] { return m_component->coBlink(); });
}

// ---- value, looks, setters

void kplGui3dTavRowLockProController::SetValue(bool value) {
    // Raises no onValueChangeCallback, so a value set by the owner does not come back to it as a
    // user's command.
    m_isUnlock = value;
    m_row.ShowLook(value);
}

void kplGui3dTavRowLockProController::set_IsHide(bool value) {
    // The layout also closes an open code entry once the row is hidden.
    if (m_row.set_IsHide(value)) update_presentation();
}

void kplGui3dTavRowLockProController::set_IsDisable(bool value) {
    if (m_row.set_IsDisable(value)) update_presentation();
}

void kplGui3dTavRowLockProController::set_isBlinking(bool value) {
    m_row.set_isBlinking(value);
    co_Manager();
}

void kplGui3dTavRowLockProController::co_Manager() {
    std::function<engine::Routine()> blink;
    if (m_component) blink = [this] { return m_component->coBlink(); };
    m_row.co_Manager(blink);
}

// ---- code entry

void kplGui3dTavRowLockProController::onTap(const kplSelectionManager::SelectionDataPtr& data) {
    if (m_row.IsHide() || m_row.IsDisable()) return;
    if (m_row.isTimerMode()) {
        m_onClickComponentCallback();
        return;
    }
    if (m_passwordMode == ELockRequestPasswordMode::Deactivation && !m_isUnlock) {
        // The value changes before the event is raised, so a handler that calls GetValue reads the
        // new one.
        m_isUnlock = true;
        m_onValueChangeCallback(this);
        return;
    }
    if (m_passwordMode == ELockRequestPasswordMode::Activation && m_isUnlock) {
        m_isUnlock = false;
        m_onValueChangeCallback(this);
        return;
    }
    kplIGui3dTextProController* field = m_oText.get();
    kplIGui3dItem* row = item();
    if (!field || !row) return;
    field->item()->set_isActive(true);
    // Hands the tap on to the field's own clicked callback, as if the field itself had been
    // tapped.
    field->item()->selectionCallbacks()->onClickedCallback()(data);
    field->Update();
    if (row->eVisualStyle() == EStyle::IconStyle && m_baseItem.isMapStyle()) widen_tile();
}

void kplGui3dTavRowLockProController::widen_tile() {
    kplIGui3dItem* row = item();
    if (!row) return;
    // Centre, size and depth are read before set_size, because TileCentre depends on the current
    // width.
    const Vector3 centre = TileCentre(*row);
    const Vector3 size = row->size();
    const float z = row->transform()->position().z;
    row->set_size({3 * size.x, size.y, size.z});
    PlaceTile(*row, centre, 3 * size.x, z - kTileNearer);
    row->set_eVisualStyle(EStyle::SummaryStyle);
    update_presentation();
    System::ShowOverlayCamera(true, true, m_onCloseEditMode);
    row->set_layer(System::overlayLayerID());
    // over the interface, out of the clip of the area the tile stood in
    kplGui3dPanelParts::Unclip(*row);
    // Set last: the layout above already runs in summary style, and with the flag true it would
    // cancel the entry and shrink the tile at once.
    m_editMode = true;
}

void kplGui3dTavRowLockProController::shrink_tile() {
    kplIGui3dItem* row = item();
    // Cleared before the layout below and even when the row is gone, so the widened state is not
    // undone twice.
    m_editMode = false;
    if (!row) return;
    row->set_layer(System::mainLayerID());
    kplGui3dPanelParts::Reclip(*row);
    System::ShowOverlayCamera(false, false);
    const Vector3 centre = TileCentre(*row);
    const Vector3 size = row->size();
    const float z = row->transform()->position().z;
    // Undoes the tripling: 0.2 was widened to 0.6, and 0.6 / 3 gives 0.2 again. The centre is the
    // tile's current one, so a tile moved during the entry shrinks where it now stands.
    const float width = size.x / 3;
    row->set_size({width, size.y, size.z});
    PlaceTile(*row, centre, width, z + kTileNearer);
    row->set_eVisualStyle(EStyle::IconStyle);
    update_presentation();
}

bool kplGui3dTavRowLockProController::field_edited() const {
    kplIKeyboardManagerController* keyboard = System::fields().m_keboardManager.get();
    kplIGui3dTextProController* field = m_oText.get();
    // The keyboard manager is shared, so this comparison keeps cancel_entry from closing the
    // keyboard while it edits some other field.
    return keyboard && field && keyboard->textController() == field;
}

void kplGui3dTavRowLockProController::close_field() {
    kplIGui3dTextProController* field = m_oText.get();
    if (!field) return;
    if (kplIGui3dItem* fieldItem = field->item()) fieldItem->set_isActive(false);
    field->set_textValue("");
    field->Update();
}

void kplGui3dTavRowLockProController::cancel_entry() {
    // The keyboard then reports Cancel, which checks nothing.
    if (field_edited()) System::HideKeyboardWithoutDone();
    close_field();
}

bool kplGui3dTavRowLockProController::dismissed_empty() const {
    const kplIGui3dTextProController* field = m_oText.get();
    const kplIKeyboardManagerController* keyboard = System::fields().m_keboardManager.get();
    // Typed "12" and a tap beside the field: false, the code is checked. Nothing typed and the
    // confirm key: false as well. Nothing typed and no confirm key: true.
    return field && field->textValue().empty() && !(keyboard && keyboard->confirming());
}

void kplGui3dTavRowLockProController::onKeyboard(Action action) {
    if (action != Action::Done) return;
    // A field closed with nothing typed (a tap beside it, the back key) is no attempt:
    // nothing is checked, so an empty code never opens the lock by a stray tap. Only the
    // confirm key offers the empty entry.
    const bool dismissed = dismissed_empty();
    // The layout inside runs in icon style with m_editMode cleared, so on a shown, enabled row the
    // typed text survives for the check below.
    if (m_editMode) shrink_tile();
    kplIGui3dTextProController* field = m_oText.get();
    if (!field) return;
    if (dismissed) {
        close_field();
        return;
    }
    // Must come before close_field, which empties the text. m_password has to hold the digest in
    // the form CalculateMD5Hash returns.
    const bool right = platform::ConstantTimeEquals(m_password, vnUtility::CalculateMD5Hash(field->textValue()));
    close_field();
    if (right) {
        m_row.ShowLook(!m_isUnlock);
        m_isUnlock = !m_isUnlock;
        m_onValueChangeCallback(this);
    } else if (m_component) {
        m_component->behaviour().StartRoutine(kplIGui3dTavRowLockPro::kBlinkErrorRoutine, m_component->co_BlinkError());
    }
}

void kplGui3dTavRowLockProController::onCloseEditMode() {
    // Done checks what has been typed so far (nothing typed: nothing is checked) and
    // shrinks the tile.
    System::HideKeyboard();
    // Still true only if hiding the keyboard did not bring a Done to onKeyboard, which shrinks the
    // tile itself; the entry is then dropped unchecked.
    if (m_editMode) {
        cancel_entry();
        shrink_tile();
    }
}

// ---- layout

void kplGui3dTavRowLockProController::update_presentation() {
    kplIGui3dItem* row = item();
    if (!row) return;
    const float W = row->size().x, Hr = row->size().y;
    const float R = vnUtility::CalculateHeightRow(0);
    kplIGui3dTextProController* field = m_oText.get();
    kplIGui3dItem* fieldItem = field ? field->item() : nullptr;
    auto placeField = [&](Vector3 size, float x, std::optional<float> z) {
        if (!fieldItem) return;
        fieldItem->set_size(size);
        const Vector3 p = fieldItem->transform()->localPosition();
        // Centres the field vertically, y running down from the row's top: a row 0.1 high and a
        // field 0.05 high give y -0.025. Without a z the field keeps its depth.
        fieldItem->transform()->set_localPosition({x, -(Hr * 0.5f - size.y * 0.5f), z.value_or(p.z)});
        field->Update();
    };

    switch (row->eVisualStyle()) {
    case EStyle::IconStyle: {
        m_row.PlaceButton({Hr, Hr, 0}, W - Hr, 0);
        // The field ends where the square button begins: W 0.6 and Hr 0.2 give width 0.35 at x
        // 0.05, leaving a quarter of the height free on the left.
        const Vector3 size{W - 1.25f * Hr, Hr, 0};
        placeField(size, W - Hr - size.x, std::nullopt);
        if (kplIGui3dMesh* mesh = fieldItem ? fieldItem->mesh() : nullptr) {
            mesh->set_cornerMask(0);
            mesh->set_cornerRadius(0);
            mesh->Update();
        }
        break;
    }
    case EStyle::RowStyle: {
        const engine::Vector2 c = vnUtility::CalculateComponentSize(W, 1);
        m_row.PlaceButton({c.x, c.y, 0}, W - c.x, c.y * 0.5f - Hr * 0.5f);
        // Fills the space from the row's middle to the button: W 1 and c.x 0.1 give width 0.4 from
        // x 0.5 to 0.9.
        placeField({W * 0.5f - c.x, R * 0.5f, 0}, W * 0.5f, kFieldFrontDepth);
        m_row.YieldLabel({c.x});
        break;
    }
    case EStyle::SummaryStyle:
        if (m_baseItem.isMapStyle()) {
            const engine::Vector2 c = vnUtility::CalculateComponentSize(W, 1);
            m_row.PlaceButton({c.x, c.y, 0}, W - c.x, c.y * 0.5f - Hr * 0.5f);
            const Vector3 size{W - c.x, Hr, 0};
            placeField(size, (W - c.x - size.x) * 0.5f, kFieldFrontDepth);
            if (m_editMode) {
                // A layout while the widened entry is open cancels it, unchecked.
                cancel_entry();
                shrink_tile();
                // shrink_tile has already run a full layout in icon style; going on would use W
                // and the style of the widened tile.
                return;
            }
        } else {
            m_row.PlaceButton({Hr, Hr, 0}, (W - Hr) * 0.5f, 0);
            if (fieldItem && fieldItem->isActive()) cancel_entry();
        }
        break;
    default: break;
    }

    // A hidden or disabled row takes no code.
    if ((m_row.IsHide() || m_row.IsDisable()) && fieldItem && fieldItem->isActive()) cancel_entry();
    m_row.ApplyHideDisable();
    // Given to the base row before LayoutBase, so its layout already works with the current
    // disabled state.
    m_baseItem.set_IsDisable(m_row.IsDisable());
    m_row.LayoutBase();
}
