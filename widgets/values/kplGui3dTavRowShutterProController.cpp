/*
 * Runs a row with three buttons, left arrow, hand and right arrow, that pick one shutter value. A
 * tap goes through on_tap, which opens or closes the tile's strip and, when someone listens,
 * stores the value through SetValue before raising the event. SetValue, SetIcons and the buttons'
 * look callbacks meet in paint, which redraws all three icons, while update_presentation places
 * the buttons by the row's visual style. m_editMode ties input to layout: a summary layout that
 * finds it set closes the strip again. onAwake must run first, as it creates the buttons; until
 * then the helpers skip the null ones.
 */
#include "widgets/values/kplGui3dTavRowShutterProController.h"

#include "engine/Log.h"
#include "engine/Redraw.h"
#include "engine/Transform.h"
#include "services/vnUtility.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/rows/kplGui3dTavCommandRow.h"

#include <cmath>
#include <memory>

using engine::Vector3;
using EStyle = kplGui3dItemEVisualStyle;
using GfxState = kplGui3dButtonProControllerEGfxState;
using kpl::Stage::Gui::System;

namespace {

// Set once in create_button; Place keeps the local z, so the depth survives every later layout.
constexpr float kButtonDepth = -0.001f;
constexpr float kIconScale = 0.75f;
// Summary style in a cell narrower than this many heights: the buttons' squares, of
// this side and at these centres (in cell widths), drawn whole.
constexpr float kSquareCell = 1.25f;
// With the centres below and a cell of width 1, the left edges are 0.04, 0.33 and 0.62 and the
// last icon ends at 0.96, which leaves 0.04 free on both sides.
constexpr float kSquareIconSide = 0.34f;
constexpr float kSquareIconCentre[3] = {0.21f, 0.5f, 0.79f};
constexpr float kStripFactor = 3;

kplIGui3dItem* ItemOf(const kplIGui3dBaseController* c) { return c ? c->item() : nullptr; }

// Guards the casts from int: SetValue accepts any number, and one that matches none of the three
// states must not be stored or painted.
bool IsValue(EShutterState s) {
    return s == EShutterState::left || s == EShutterState::center || s == EShutterState::right;
}

// Size, place (keeping the local z) and a square icon of 0.75 of the shorter side.
void Place(kplIGui3dButtonProController* button, Vector3 size, float x, float y, float iconScale = kIconScale) {
    kplIGui3dItem* item = ItemOf(button);
    if (!item) return;
    item->set_size(size);
    const float z = item->transform()->localPosition().z;
    item->transform()->set_localPosition({x, y, z});
    if (kplIGui3dMesh* mesh = item->mesh()) {
        mesh->set_scale(vnUtility::CalculateScale(size, iconScale));
        mesh->Update();
    }
}

// The skin has one arrow, pointing up, for both shutter arrows: the left arrow (close)
// shows it turned down, a vertical flip of the cell, while its look is that cell.
// Pictures of a project's own sheets are drawn as they are.
void TurnDown(kplIGui3dMesh& mesh) {
    // A negative height reads the cell from its other end. A cell of height 0.25 at offset 0.5
    // becomes height -0.25 at offset 0.75, so v = 0 samples 0.75 and v = 1 samples 0.5. A second
    // call would turn it back up, hence the ShowsSkinArrow test before each call.
    const engine::Vector2 size = mesh.textureSize();
    const engine::Vector2 offset = mesh.textureOffset();
    mesh.set_textureSize({size.x, -size.y});
    mesh.set_textureOffset({offset.x, offset.y + size.y});
}

// True only for the skin's arrow cell in its upright form. An arrow already turned has a negative
// height and fails the comparison, so it cannot be flipped twice; a picture from another texture
// fails earlier. The small tolerance absorbs float rounding.
bool ShowsSkinArrow(const kplIGui3dMesh& mesh) {
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    const std::shared_ptr<kplGui3dAtlas> atlas = skin ? skin->tavIcons() : nullptr;
    if (!atlas || !atlas->texture() || mesh.texture() != atlas->texture()) return false;
    const engine::Vector4 cell = atlas->Get("arrow");
    const engine::Vector2 size = mesh.textureSize(), offset = mesh.textureOffset();
    constexpr float kEps = 1e-5f;
    return std::fabs(size.x - cell.x) < kEps && std::fabs(size.y - cell.y) < kEps &&
           std::fabs(offset.x - cell.z) < kEps && std::fabs(offset.y - cell.w) < kEps;
}

// Writes the flag only when it changes, so repeated layouts do not switch an item that is already
// right.
void SetActive(kplIGui3dButtonProController* button, bool active) {
    if (kplIGui3dItem* item = ItemOf(button); item && item->isActive() != active) item->set_isActive(active);
}

} // namespace

kplGui3dTavRowShutterProController::kplGui3dTavRowShutterProController() = default;
kplGui3dTavRowShutterProController::~kplGui3dTavRowShutterProController() = default;

// Builds one button under the row item and wires it to its value. Without a row or a button item
// it logs a warning and returns the ref as it is, so users of the buttons must cope with a missing
// item.
kplControllerRef<kplIGui3dButtonProController> kplGui3dTavRowShutterProController::create_button(const char* name,
                                                                                                 const char* cell,
                                                                                                 bool toggle,
                                                                                                 EShutterState value) {
    kplIGui3dItem* row = m_baseItem.item();
    auto ref = System::CreateButtonRef();
    kplIGui3dButtonProController* button = ref.get();
    kplIGui3dItem* item = ItemOf(button);
    if (!row || !item) {
        engine::Log::Warning("shutter row: no button installed, the row has no " + std::string(name));
        return ref;
    }
    item->set_name(name);
    item->transform()->SetParent(row->transform(), false);
    const Vector3 p = item->transform()->localPosition();
    item->transform()->set_localPosition({p.x, p.y, kButtonDepth});
    item->set_layer(row->layer());
    button->set_label("");
    if (kplIGui3dMesh* mesh = item->mesh()) {
        const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
        if (const std::shared_ptr<kplGui3dAtlas> atlas = skin ? skin->tavIcons() : nullptr) {
            const engine::Vector4 c = atlas->Get(cell);
            mesh->set_texture(atlas->texture());
            mesh->set_textureSize({c.x, c.y});
            mesh->set_textureOffset({c.z, c.w});
        }
        mesh->set_color(engine::Color::white());
        // Must follow the texture settings above, because the test compares the mesh with the
        // atlas cell.
        if (value == EShutterState::left && ShowsSkinArrow(*mesh)) TurnDown(*mesh);
        mesh->Update();
    }
    button->set_toggle(toggle);
    // Both handlers hold a plain pointer to this controller, so the button must not raise them
    // once the controller is gone. The captured value tells the shared handlers which button
    // called.
    button->onGfxStateCallback().Set([this, value](kplIGui3dButtonProController* b, GfxState) { on_look(b, value); });
    button->onClickedCallback() += [this, value](kplIGui3dButtonProController* b) { on_tap(b, value); };
    return ref;
}

// The layout callback is handed over before the buttons exist, and a layout at that point merely
// skips them. Without a base item no buttons are made and no overlay handler is added.
void kplGui3dTavRowShutterProController::onAwake(engine::Component* behaviour) {
    m_row.Awake(behaviour, [this] { update_presentation(); });
    if (!m_baseItem.item()) return;
    m_arrowLeft = create_button("_arrowLeft", "arrow", false, EShutterState::left);
    m_arrowRight = create_button("_arrowRight", "arrow", true, EShutterState::right);
    m_hand = create_button("_hand", "hand", true, EShutterState::center);
    // The parts are passed as functions, so the row asks for the current button at each use
    // instead of keeping a pointer.
    m_row.AddPart([this]() -> kplIGui3dBaseController* { return m_arrowLeft.get(); });
    m_row.AddPart([this]() -> kplIGui3dBaseController* { return m_hand.get(); });
    m_row.AddPart([this]() -> kplIGui3dBaseController* { return m_arrowRight.get(); });
    m_onOverlayEvent += [this] { on_dismiss(); };
    m_zHeight = -0.001f;
}

// Turns the overlay camera off only if this row's strip is still open, which takes m_editMode
// together with summary style. This is checked before m_row.Destroy ends the row, and clearing the
// flag keeps a second call from touching the overlay.
void kplGui3dTavRowShutterProController::onDestroy() {
    if (m_editMode && !m_isTimerRow)
        if (kplIGui3dItem* row = m_baseItem.item(); row && row->eVisualStyle() == EStyle::SummaryStyle)
            System::ShowOverlayCamera(false, false);
    m_editMode = false;
    m_row.Destroy();
}

kplIGui3dButtonProController* kplGui3dTavRowShutterProController::button_of(EShutterState state) const {
    switch (state) {
    case EShutterState::left: return m_arrowLeft.get();
    case EShutterState::center: return m_hand.get();
    case EShutterState::right: return m_arrowRight.get();
    case EShutterState::unknown: break;
    }
    return nullptr;
}

// ---- value and looks

int kplGui3dTavRowShutterProController::GetValue() const {
    // Gives -1 until a valid value has been set.
    return IsValue(m_actualValue) ? static_cast<int>(m_actualValue) : -1;
}

// Redraws all three buttons, not just the selected one, so the previous choice loses its selected
// look. It changes neither the stored value nor the buttons' selected flags.
void kplGui3dTavRowShutterProController::paint(EShutterState state) {
    const std::pair<kplIGui3dButtonProController*, const IconModel*> buttons[] = {
        {m_arrowLeft.get(), &m_arrowLeftIcon}, {m_hand.get(), &m_handIcon}, {m_arrowRight.get(), &m_arrowRightIcon}};
    kplIGui3dButtonProController* selected = button_of(state);
    for (const auto& [button, icon] : buttons)
        if (kplIGui3dItem* item = ItemOf(button); item && item->mesh()) {
            kplIGui3dMesh& mesh = *item->mesh();
            kplGui3dTavCommandRow::ShowLook(mesh, *icon, button == selected);
            // ShowLook may have put the upright arrow back, so the turn is applied again here; if
            // the mesh still shows the turned cell, the test fails and it is left alone.
            if (button == m_arrowLeft.get() && ShowsSkinArrow(mesh)) {
                TurnDown(mesh);
                mesh.Update();
            }
        }
    engine::Redraw::MarkSceneChanged();
}

// An invalid number keeps the old value, selection and icons but still runs a layout. A valid one
// is painted after the selected flags are set, so the final look matches the new state.
void kplGui3dTavRowShutterProController::SetValue(int newValue) {
    const auto state = static_cast<EShutterState>(newValue);
    if (IsValue(state)) {
        for (EShutterState s : {EShutterState::left, EShutterState::center, EShutterState::right})
            if (kplIGui3dButtonProController* b = button_of(s)) b->set_selected(s == state);
        paint(state);
        m_actualValue = state;
    }
    update_presentation();
}

void kplGui3dTavRowShutterProController::SetIcons(const IconModel& leftIcon, const IconModel& handIcon,
                                                  const IconModel& rightIcon, EShutterState state) {
    m_arrowLeftIcon = leftIcon;
    m_handIcon = handIcon;
    m_arrowRightIcon = rightIcon;
    // The state given here only chooses which icon is drawn as selected; GetValue is unaffected.
    if (IsValue(state)) paint(state);
    update_presentation();
}

void kplGui3dTavRowShutterProController::on_look(kplIGui3dButtonProController* button, EShutterState value) {
    // Only the selected button repaints, since paint marks the passed value as the selected one; a
    // look change on another button would otherwise move the highlight to it.
    if (m_row.isTimerMode() || !button || !button->selected()) return;
    paint(value);
}

// ---- input

void kplGui3dTavRowShutterProController::on_tap(kplIGui3dButtonProController* button, EShutterState value) {
    // In timer mode a tap only reports a click on the component; value, selection and strip stay
    // as they are.
    if (m_row.isTimerMode()) {
        m_onClickComponentCallback();
        return;
    }
    toggle_strip();
    if (button) button->set_selected(!button->selected());
    // Without a listener the value is not stored and only the flipped selection remains. With one,
    // SetValue sets all three selected flags anew, and the value is in place before the event, so
    // a listener calling GetValue reads the new one.
    if (!m_onValueChangeCallback.Empty()) {
        SetValue(static_cast<int>(value));
        m_onValueChangeCallback(this);
    }
    // Flipped last on purpose. On a tap that opens the strip, the layout inside SetValue still
    // sees false and leaves it open; the flag then becomes true, and the next summary layout
    // closes it. Flipped earlier, the strip would close within the same tap.
    m_editMode = !m_editMode;
}

// The current style decides the direction: an icon tile opens, a summary tile closes, and row
// style or a timer row does nothing. Both calls must get the same factor so that closing undoes
// the widening.
void kplGui3dTavRowShutterProController::toggle_strip() {
    kplIGui3dItem* row = m_baseItem.item();
    if (!row || m_isTimerRow) return;
    if (row->eVisualStyle() == EStyle::IconStyle) {
        m_row.OpenStrip(kStripFactor, m_onOverlayEvent);
        m_baseItem.Update();
    } else if (row->eVisualStyle() == EStyle::SummaryStyle) {
        m_row.CloseStrip(kStripFactor);
        m_baseItem.Update();
    }
}

void kplGui3dTavRowShutterProController::on_dismiss() {
    toggle_strip();
    m_editMode = !m_editMode;
}

// ---- hidden, disabled, interaction

void kplGui3dTavRowShutterProController::set_IsHide(bool value) {
    if (m_row.set_IsHide(value)) update_presentation();
}

void kplGui3dTavRowShutterProController::set_IsDisable(bool value) {
    if (m_row.set_IsDisable(value)) update_presentation();
}

void kplGui3dTavRowShutterProController::DisableAllInteraction(bool value) {
    m_row.DisableAllInteraction(value);
    if (kplIGui3dItem* row = m_baseItem.item()) row->set_isInteractive(!value);
    // From here on FinishLayout is told not to manage the interaction, and update_presentation
    // switches the row item off again after each layout while the block is on.
    m_preserveInteraction = true;
}

// ---- layout

void kplGui3dTavRowShutterProController::update_presentation() {
    kplIGui3dItem* row = m_baseItem.item();
    if (!row) return;
    const Vector3 size = row->size();
    const float W = size.x;
    const float H = size.y;
    switch (row->eVisualStyle()) {
    case EStyle::IconStyle: {
        // the three share the tile's one square: without a value yet only the hand shows,
        // in its normal look, so that no two are drawn over each other
        const EShutterState shown = IsValue(m_actualValue) ? m_actualValue : EShutterState::center;
        for (EShutterState s : {EShutterState::left, EShutterState::center, EShutterState::right})
            SetActive(button_of(s), s == shown);
        // All three are placed, the inactive ones too, so a value change only has to switch which
        // one is active. For W = 3 and H = 1 the square starts at x = 1, the middle of the tile.
        for (kplIGui3dButtonProController* b : {m_arrowRight.get(), m_hand.get(), m_arrowLeft.get()})
            Place(b, {H, H, 0}, (W - H) / 2, 0);
        break;
    }
    case EStyle::SummaryStyle: {
        kplIGui3dButtonProController* const ordered[] = {m_arrowLeft.get(), m_hand.get(), m_arrowRight.get()};
        for (kplIGui3dButtonProController* b : ordered) SetActive(b, true);
        // With H = 1, a width of 1.2 takes the close squares and 1.25 already takes the thirds.
        if (W < kSquareCell * H) {
            // a cell about as wide as it is high (a forced-timer row's square): thirds
            // would leave each icon a sliver with the last one at the edge, so the three
            // stand closer, a margin in from both sides
            const float side = kSquareIconSide * W;
            for (int i = 0; i < 3; ++i)
                Place(ordered[i], {side, side, 0}, (kSquareIconCentre[i] * W) - side / 2, -(H - side) / 2, 1);
        } else {
            const Vector3 third{W / 3, H, 0};
            for (int i = 0; i < 3; ++i) Place(ordered[i], third, i * W / 3, 0);
        }
        if (!m_isTimerRow && m_editMode) {
            // Cleared before toggle_strip, whose Update may lay out again: with the flag still
            // set, that pass could try to close the strip a second time. The return follows
            // because W, H and the style were read before the strip closed.
            m_editMode = false;
            toggle_strip();
            return;
        }
        break;
    }
    case EStyle::RowStyle: {
        const engine::Vector2 c = vnUtility::CalculateComponentSize(W, 3);
        const Vector3 s{c.x, c.y, 0};
        const float y = -H / 2 + c.y / 2;
        // Filled from the right end: with W = 4 and c.x = 0.5 the right arrow starts at 3.5, the
        // hand at 3 and the left arrow at 2.5. The label's scale then allows for its own offset
        // and three button widths.
        Place(m_arrowRight.get(), s, W - c.x, y);
        Place(m_hand.get(), s, W - c.x - c.x, y);
        Place(m_arrowLeft.get(), s, W - c.x - 2 * c.x, y);
        if (kplIGui3dMeshText* label = m_baseItem.text()) {
            m_baseItem.set_overflowScale(vnUtility::TextOverFlowScale({label->offset().x, c.x, c.x, c.x}, W));
            label->Update();
        }
        break;
    }
    }
    m_row.FinishLayout(!m_preserveInteraction);
    // Comes after FinishLayout so that the blocked state is the last one written to the row item.
    if (m_preserveInteraction && m_row.disableAllInteraction()) row->set_isInteractive(false);
    engine::Redraw::MarkSceneChanged();
}
