/*
 * Carries out the steps a command row shares with its base row: it builds the button, paints icon
 * looks on it, places it and drives its blink and fade. Awake comes first, since it stores the
 * component and wires the row item's layer and transparency changes to the button and its
 * followers. Setters for the hidden, disabled and blinking flags mostly store state;
 * ApplyHideDisable and co_Manager later turn those flags into looks, interactivity and running
 * routines. The button and the followers are looked up again at each use, so a part that is gone
 * is skipped.
 */
#include "widgets/rows/kplGui3dTavCommandRow.h"

#include "core/Console.h"
#include "engine/Color32.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/rows/kplGui3dTavRowProController.h"

#include <chrono>

using engine::Vector3;
using EStyle = kplGui3dItemEVisualStyle;

namespace {

constexpr float kButtonDepth = -0.001f;
constexpr float kIconScale = 0.75f;

void MoveObjectToLayer(kplIGui3dItem* item, int layer) {
    if (item) item->set_layer(layer);
}

} // namespace

kplGui3dTavCommandRow::kplGui3dTavCommandRow(kplGui3dTavRowProController& baseItem) : m_baseItem(baseItem) {}

kplIGui3dItem* kplGui3dTavCommandRow::rowItem() const { return m_baseItem.item(); }

kplIGui3dItem* kplGui3dTavCommandRow::buttonItem() const {
    kplIGui3dButtonProController* b = m_button.get();
    return b ? b->item() : nullptr;
}

kplIGui3dMesh* kplGui3dTavCommandRow::buttonMesh() const {
    kplIGui3dItem* item = buttonItem();
    return item ? item->mesh() : nullptr;
}

// ---- building

void kplGui3dTavCommandRow::Awake(engine::Component* behaviour, std::function<void()> layout) {
    // The component is stored and the base row awakened before the row item is read, because the
    // item does not exist until then. Without an item no handlers are added.
    m_behaviour = behaviour;
    m_baseItem.onAwake(behaviour);
    kplIGui3dItem* item = rowItem();
    if (!item) return;
    kplGui3dPanelParts::Follow(*item,
                               {.layout = std::move(layout),
                                .layer = [this](int layer) { move_parts_to_layer(layer); },
                                .transparency = [this](float t) { set_parts_transparency(PartTransparency(t)); }});
}

kplIGui3dButtonProController* kplGui3dTavCommandRow::CreateButton() {
    kplIGui3dItem* row = rowItem();
    if (!row) return nullptr;
    m_button = kpl::Stage::Gui::System::CreateButtonRef();
    kplIGui3dButtonProController* button = m_button.get();
    kplIGui3dItem* item = button ? button->item() : nullptr;
    if (!item) {
        kpl::Console::WriteLine("command row: no button installed, the row has no command button");
        return nullptr;
    }
    item->transform()->SetParent(row->transform(), false);
    // Only the depth is replaced; x and y stay as they are until PlaceButton sets them.
    const Vector3 p = item->transform()->localPosition();
    item->transform()->set_localPosition({p.x, p.y, kButtonDepth});
    item->set_layer(row->layer());
    button->set_label("");
    button->set_toggle(false);
    button->onGfxStateCallback().Set([](kplIGui3dButtonProController*, kplGui3dButtonProControllerEGfxState) {});
    return button;
}

void kplGui3dTavCommandRow::AddFollower(std::function<kplIGui3dBaseController*()> part) {
    m_followers.push_back(std::move(part));
}

void kplGui3dTavCommandRow::move_parts_to_layer(int layer) {
    MoveObjectToLayer(buttonItem(), layer);
    for (const auto& follower : m_followers)
        if (kplIGui3dBaseController* part = follower()) MoveObjectToLayer(part->item(), layer);
}

void kplGui3dTavCommandRow::set_parts_transparency(float t) {
    if (kplIGui3dItem* item = buttonItem()) item->set_transparency(t);
    for (const auto& follower : m_followers)
        if (kplIGui3dBaseController* part = follower())
            if (kplIGui3dItem* item = part->item()) item->set_transparency(t);
}

// ---- icon looks

void kplGui3dTavCommandRow::ShowLook(kplIGui3dMesh& mesh, const IconModel& icon, bool selected) {
    // Size, offset, texture and colour all follow the same flag, so the two looks never mix. Only
    // x and y of the stored vectors reach the mesh.
    const Vector3 size = selected ? icon.IconSelectedTextureSize() : icon.IconTextureSize();
    const Vector3 offset = selected ? icon.IconSelectedTextureOffset() : icon.IconTextureOffset();
    mesh.set_texture(selected ? icon.IconSelected() : icon.Icon());
    mesh.set_textureSize({size.x, size.y});
    mesh.set_textureOffset({offset.x, offset.y});
    mesh.set_color(engine::Color(selected ? icon.IconSelectedTextureColor() : icon.IconTextureColor()));
    mesh.Update();
}

void kplGui3dTavCommandRow::ShowLook(bool selected) {
    kplIGui3dMesh* mesh = buttonMesh();
    if (mesh && m_icon) ShowLook(*mesh, *m_icon, selected);
}

void kplGui3dTavCommandRow::SetIcon(std::optional<IconModel> icon) {
    m_icon = std::move(icon);
    // With no record this call does nothing, so the button keeps the picture it last showed.
    ShowLook(false);
}

// ---- hidden, disabled, interaction

bool kplGui3dTavCommandRow::set_IsHide(bool value) {
    // The false result tells the caller that nothing changed and that it can skip a new layout.
    if (value == m_isHide) return false;
    m_isHide = value;
    m_baseItem.set_IsHide(value);
    return true;
}

bool kplGui3dTavCommandRow::set_IsDisable(bool value) {
    if (value == m_isDisable) return false;
    m_isDisable = value;
    m_baseItem.set_IsDisable(value);
    return true;
}

void kplGui3dTavCommandRow::DisableAllInteraction(bool value) {
    m_disableAllInteraction = value;
    if (kplIGui3dItem* item = rowItem()) item->set_isInteractive(!value);
    if (kplIGui3dItem* item = buttonItem()) item->set_isInteractive(!value);
    for (const auto& follower : m_followers)
        if (kplIGui3dBaseController* part = follower())
            if (kplIGui3dItem* item = part->item()) item->set_isInteractive(!value);
}

float kplGui3dTavCommandRow::PartTransparency(float t) const {
    if (!m_isDisable) return t;
    kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
    const float factor = skin ? skin->disableFactor() : 0.5f;
    // The factor scales the opacity that is left, not the transparency. With 0.5, t = 0 gives 0.5,
    // t = 0.4 gives 1 - 0.6 x 0.5 = 0.7, and t = 1 stays 1.
    return 1 - (1 - t) * factor;
}

void kplGui3dTavCommandRow::ApplyHideDisable() {
    kplIGui3dItem* row = rowItem();
    // Starts from the row item's transparency, not the button's present one, so repeated calls do
    // not dim the button further.
    const float t = PartTransparency(row ? row->transparency() : 0);
    const bool takesTaps = !m_isHide && !m_isDisable;
    auto apply = [&](kplIGui3dItem* item) {
        if (!item) return;
        if (kplIGui3dMesh* mesh = item->mesh()) mesh->set_isTrasparent(m_isHide);
        item->set_transparency(t);
        if (!m_disableAllInteraction) item->set_isInteractive(takesTaps);
    };
    apply(buttonItem());
    for (const auto& follower : m_followers)
        if (kplIGui3dBaseController* part = follower()) apply(part->item());
    if (!m_disableAllInteraction) m_baseItem.set_IsDisable(m_isDisable);
}

// ---- layout

void kplGui3dTavCommandRow::LayoutBase() {
    m_baseItem.Update();
    // Done after the base Update, so that whatever interactivity that layout leaves on the row
    // item is overridden.
    if (m_disableAllInteraction)
        if (kplIGui3dItem* item = rowItem()) item->set_isInteractive(false);
}

void kplGui3dTavCommandRow::PlaceButton(Vector3 size, float x, float y) {
    kplIGui3dButtonProController* button = m_button.get();
    kplIGui3dItem* item = buttonItem();
    if (!button || !item) return;
    item->set_size(size);
    if (kplIGui3dMesh* mesh = item->mesh()) {
        mesh->set_scale(vnUtility::CalculateScale(size, kIconScale));
        mesh->Update();
    }
    // The depth is read back from the item, so the offset given by CreateButton survives each
    // layout. The button's own Update runs last, once size, mesh scale and position are final.
    const float z = item->transform()->localPosition().z;
    item->transform()->set_localPosition({x, y, z});
    button->Update();
}

void kplGui3dTavCommandRow::YieldLabel(const std::vector<float>& widths) {
    kplIGui3dItem* row = rowItem();
    kplIGui3dMeshText* label = m_baseItem.text();
    if (!row || !label) return;
    // The label's own offset is the first entry, followed by the widths taken at the right; the
    // row width is passed separately as the total.
    std::vector<float> parts{label->offset().x};
    parts.insert(parts.end(), widths.begin(), widths.end());
    m_baseItem.set_overflowScale(vnUtility::TextOverFlowScale(parts, row->size().x));
    label->Update();
}

void kplGui3dTavCommandRow::LayoutButton() {
    kplIGui3dItem* row = rowItem();
    if (!row || !buttonItem()) return;
    const float W = row->size().x, Hr = row->size().y;
    switch (row->eVisualStyle()) {
    case EStyle::IconStyle:
    case EStyle::SummaryStyle: {
        const Vector3 size{W, Hr, 0};
        // As the button is as large as the tile, both coordinates come to 0.
        PlaceButton(size, (W - size.x) * 0.5f, size.y * 0.5f - Hr * 0.5f);
        break;
    }
    case EStyle::RowStyle: {
        const engine::Vector2 c = vnUtility::CalculateComponentSize(W, 1);
        const Vector3 size{c.x, c.y, 0};
        // For a row 10 wide and 2 high with a button 3 wide and 1 high, x is 7 and y is 0.5 - 1 =
        // -0.5.
        PlaceButton(size, W - size.x, size.y * 0.5f - Hr * 0.5f);
        YieldLabel({size.x});
        break;
    }
    default: break;
    }
}

// ---- blink

kplIGui3dItem* kplGui3dTavCommandRow::BlinkTarget() const {
    kplIGui3dItem* row = rowItem();
    if (!row) return nullptr;
    return row->eVisualStyle() == EStyle::RowStyle ? buttonItem() : row;
}

bool kplGui3dTavCommandRow::routine_host_active() const {
    engine::Component* c = m_behaviour.get();
    kplIGui3dItem* row = rowItem();
    return c && row && row->isActiveInHierarchy();
}

void kplGui3dTavCommandRow::ShowBlinkTarget() {
    kplIGui3dItem* row = rowItem();
    if (!row) return;
    row->set_transparency(0);
    // In row style the blink changes the button's own transparency, so the button is restored
    // separately, to the dimmed value if the row is disabled.
    if (row->eVisualStyle() == EStyle::RowStyle)
        if (kplIGui3dItem* button = buttonItem()) button->set_transparency(PartTransparency(0));
}

void kplGui3dTavCommandRow::co_Manager(const std::function<engine::Routine()>& coBlink) {
    engine::Component* c = m_behaviour.get();
    // Stopping first keeps a second blink from running beside the old one. It also ends the
    // component's other routines, so a caller must start again those it still needs.
    if (c) c->StopAllRoutines();
    if (!m_isBlinking || m_isDisable || m_isHide) {
        ShowBlinkTarget();
        return;
    }
    if (routine_host_active() && coBlink) c->StartRoutine(kBlinkRoutine, coBlink());
}

void kplGui3dTavCommandRow::OnEnabled(const std::function<engine::Routine()>& coBlink) {
    engine::Component* c = m_behaviour.get();
    if (!c) return;
    // Stopped by name, so enabling the component repeatedly leaves one blink at most.
    c->StopRoutine(kBlinkRoutine);
    if (m_isBlinking && !m_isDisable && !m_isHide && routine_host_active() && coBlink)
        c->StartRoutine(kBlinkRoutine, coBlink());
}

const platform::IClock& kplGui3dTavCommandRow::wall_clock() const {
    engine::Component* c = m_behaviour.get();
    // Falls back to the platform's default clock when the component or its scene object is gone.
    return c && c->sceneObject() ? c->sceneObject()->world().clock() : platform::DefaultClock();
}

engine::Routine kplGui3dTavCommandRow::coBlink() {
    using namespace std::chrono;
    for (;;) {
        // The boundary is strictly later than now, even on an exact second. At 13.4 it is 14,
        // which is even, so the element is invisible until 14; at 14.0 it is 15, so the element is
        // visible. Counting from the clock's epoch, not from the routine's start, keeps separate
        // rows in step.
        const auto next = floor<seconds>(wall_clock().WallNow()) + seconds(1);
        const bool even = next.time_since_epoch().count() % 2 == 0;
        if (kplIGui3dItem* item = BlinkTarget()) item->set_transparency(even ? 1.0f : 0.0f);
        co_await engine::WaitUntil{[this, next] { return wall_clock().WallNow() >= next; }};
    }
}

engine::Routine kplGui3dTavCommandRow::coFade() {
    kplIGui3dMesh* first = buttonMesh();
    // Red, green and blue are taken once at the start and written back at each step; only the
    // alpha changes.
    engine::Color32 colour = first ? engine::Color32(first->color()) : engine::Color32(255, 255, 255, 255);
    for (;;) {
        kplIGui3dMesh* mesh = buttonMesh();
        if (!mesh) co_return;
        // Tests the alpha on the mesh, not the local copy. From 250, 25 steps reach 0; the next
        // pass resets to 255 and writes 245.
        if (engine::Color32(mesh->color()).a == 0) colour.a = 255;
        colour.a = static_cast<std::uint8_t>(colour.a - 10);
        mesh->set_color(engine::Color(colour));
        co_await engine::WaitSeconds{0.04f};
    }
}
