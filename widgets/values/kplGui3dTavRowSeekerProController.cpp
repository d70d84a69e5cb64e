/*
 * Runs a row with a "prev" and a "next" button and shows which direction plays, by a fading icon
 * in Blink mode or by the skin's selection colour in Selection mode. SetValue and taps both end in
 * co_Manager, which lays out the row and then applies the look of the value. On an icon tile only
 * one button shows, and a tap first widens the tile to a strip in summary style, where the next
 * tap picks a direction. m_editMode is true while that strip is open; since a layout pass in
 * summary style closes an open strip, the order in which the flag and the layout change matters
 * throughout.
 */
#include "widgets/values/kplGui3dTavRowSeekerProController.h"

#include "core/Console.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnUtility.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <cstdint>

using engine::Vector3;
using EStyle = kplGui3dItemEVisualStyle;
using ESeekerValue = kpl::Ruvo::SceneGraph::ESeekerValue;
using System = kpl::Stage::Gui::System;

namespace {

// Local z of both buttons under the row item; the layout moves them in x and y only and keeps it.
constexpr float kButtonDepth = -0.001f;
constexpr float kIconScale = 0.75f;
// The expanded tile is three tiles wide.
constexpr float kStripFactor = 3;
// Seconds between two fade steps. At 10 alpha levels a step, 255 falls to 5 in 25 steps, about one
// second.
constexpr float kBlinkStep = 0.04f;

kplIGui3dItem* ItemOf(const kplControllerRef<kplIGui3dButtonProController>& button) {
    kplIGui3dButtonProController* b = button.get();
    return b ? b->item() : nullptr;
}

bool ActiveInHierarchy(kplIGui3dButtonProController* button) {
    kplIGui3dItem* item = button ? button->item() : nullptr;
    return item && item->isActiveInHierarchy();
}

// Any value that is not a Next one counts as prev, so an icon tile has exactly one button to show.
bool ShowsPrev(ESeekerValue v) { return v != ESeekerValue::NextPlay && v != ESeekerValue::NextStop; }

} // namespace

// m_self is a token for callbacks that may outlive the row: they hold it weakly, and once
// onDestroy drops it their lock fails.
kplGui3dTavRowSeekerProController::kplGui3dTavRowSeekerProController()
    : m_self(std::make_shared<kplGui3dTavRowSeekerProController*>(this)) {}

kplGui3dTavRowSeekerProController::~kplGui3dTavRowSeekerProController() = default;

kplControllerRef<kplIGui3dButtonProController> kplGui3dTavRowSeekerProController::create_button(const char* name) {
    kplIGui3dItem* row = item();
    kplControllerRef<kplIGui3dButtonProController> button = System::CreateButtonRef();
    kplIGui3dItem* buttonItem = button ? button->item() : nullptr;
    // An empty reference is a valid outcome: the users of m_buttonPrev and m_buttonNext check for
    // null, and the layout does nothing unless both buttons exist.
    if (!row || !buttonItem) {
        kpl::Console::WriteLine("seeker row: no button installed, the row has no button");
        return {};
    }
    buttonItem->set_name(name);
    buttonItem->transform()->SetParent(row->transform(), false);
    const Vector3 p = buttonItem->transform()->localPosition();
    buttonItem->transform()->set_localPosition({p.x, p.y, kButtonDepth});
    buttonItem->set_layer(row->layer());
    button->set_label("");
    button->onGfxStateCallback().Set(&kplGui3dPanelParts::IgnoreGfxState);
    return button;
}

void kplGui3dTavRowSeekerProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    m_row.Awake(behaviour, [this] { update_presentation(); });
    if (!item()) return;
    // Parts are handed over as lookups, not pointers, because the buttons are created only further
    // down; until then a lookup yields null.
    m_row.AddPart([this]() -> kplIGui3dBaseController* { return m_buttonPrev.get(); });
    m_row.AddPart([this]() -> kplIGui3dBaseController* { return m_buttonNext.get(); });
    std::weak_ptr<kplGui3dTavRowSeekerProController*> self = m_self;
    m_onCloseSeekerMode += [self] {
        if (auto alive = self.lock()) (*alive)->onCloseSeekerMode();
    };
    m_buttonPrev = create_button("prev");
    if (kplIGui3dButtonProController* b = m_buttonPrev.get())
        b->onClickedCallback() += [this](kplIGui3dButtonProController*) { onTap(true); };
    m_buttonNext = create_button("next");
    if (kplIGui3dButtonProController* b = m_buttonNext.get())
        b->onClickedCallback() += [this](kplIGui3dButtonProController*) { onTap(false); };
    m_zHeight = -0.001f;
}

void kplGui3dTavRowSeekerProController::onDestroy() {
    // A row destroyed while its strip is open switches the overlay camera off itself, without the
    // layout that collapse would run.
    if (m_editMode) {
        m_editMode = false;
        System::ShowOverlayCamera(false, false);
    }
    // Dropped before the base row ends, so that a close event raised during Destroy no longer
    // reaches this object.
    m_self.reset();
    m_row.Destroy();
}

void kplGui3dTavRowSeekerProController::onEnable() {
    engine::Component* c = m_behaviour.get();
    if (!c || m_interactionMode != ESeekerInteractionMode::Blink) return;
    // Both fades are stopped first so that none runs twice. Only the playing direction restarts,
    // and only if its button is active, which on an icon tile holds for one of them.
    c->StopRoutine(kBlinkPrev);
    c->StopRoutine(kBlinkNext);
    if (m_seekerValue == ESeekerValue::NextPlay && isButtonNextGfxActive()) c->StartRoutine(kBlinkNext, co_BlinkNext());
    if (m_seekerValue == ESeekerValue::PrevPlay && isButtonPrevGfxActive()) c->StartRoutine(kBlinkPrev, co_BlinkPrev());
}

bool kplGui3dTavRowSeekerProController::isButtonPrevGfxActive() const {
    kplIGui3dItem* i = ItemOf(m_buttonPrev);
    return i && i->isActive();
}

bool kplGui3dTavRowSeekerProController::isButtonNextGfxActive() const {
    kplIGui3dItem* i = ItemOf(m_buttonNext);
    return i && i->isActive();
}

kplIGui3dMesh* kplGui3dTavRowSeekerProController::buttonPrevMesh() const {
    kplIGui3dItem* i = ItemOf(m_buttonPrev);
    return i ? i->mesh() : nullptr;
}

kplIGui3dMesh* kplGui3dTavRowSeekerProController::buttonNextMesh() const {
    kplIGui3dItem* i = ItemOf(m_buttonNext);
    return i ? i->mesh() : nullptr;
}

// ---- setters

void kplGui3dTavRowSeekerProController::set_IsHide(bool value) {
    if (m_row.set_IsHide(value)) update_presentation();
}

void kplGui3dTavRowSeekerProController::set_IsDisable(bool value) {
    if (m_row.set_IsDisable(value)) update_presentation();
}

// Values other than the four listed are ignored and the last one stays. The value is stored before
// co_Manager runs, because the icon layout picks its button from m_seekerValue.
void kplGui3dTavRowSeekerProController::SetValue(ESeekerValue eValue) {
    switch (eValue) {
    case ESeekerValue::PrevPlay:
    case ESeekerValue::PrevStop:
    case ESeekerValue::NextPlay:
    case ESeekerValue::NextStop: break;
    default: return;
    }
    m_seekerValue = eValue;
    co_Manager(eValue);
}

// The icons are kept as well as drawn, since Selection mode takes the normal colour of the idle
// button from them. An empty icon leaves the mesh as it is but clears the kept one.
void kplGui3dTavRowSeekerProController::SetIcon(std::optional<IconModel> iconPrev, std::optional<IconModel> iconNext) {
    m_prevIcon = std::move(iconPrev);
    m_nextIcon = std::move(iconNext);
    auto look = [](kplIGui3dMesh* mesh, const std::optional<IconModel>& icon) {
        if (!mesh || !icon) return;
        const Vector3 size = icon->IconTextureSize();
        const Vector3 offset = icon->IconTextureOffset();
        mesh->set_texture(icon->Icon());
        mesh->set_textureSize({size.x, size.y});
        mesh->set_textureOffset({offset.x, offset.y});
        mesh->set_color(engine::Color(icon->IconTextureColor()));
        mesh->Update();
    };
    look(buttonPrevMesh(), m_prevIcon);
    look(buttonNextMesh(), m_nextIcon);
}

void kplGui3dTavRowSeekerProController::DisableAllInteraction(bool value) {
    // Set by a call with either value and not taken back here: from the first call on,
    // FinishLayout is told to leave the buttons alone.
    m_preserveInteraction = true;
    m_row.DisableAllInteraction(value);
    if (kplIGui3dItem* row = item()) row->set_isInteractive(!value);
}

void kplGui3dTavRowSeekerProController::set_interactionMode(ESeekerInteractionMode mode) {
    m_interactionMode = mode;
    co_Manager(m_seekerValue);
}

// ---- layout

void kplGui3dTavRowSeekerProController::update_presentation() {
    kplIGui3dItem* row = item();
    kplIGui3dItem* prev = ItemOf(m_buttonPrev);
    kplIGui3dItem* next = ItemOf(m_buttonNext);
    // Also covers the time during onAwake when the row can already ask for a layout but the
    // buttons do not exist yet.
    if (!row || !prev || !next) return;
    const float W = row->size().x, H = row->size().y;
    auto place = [H](kplIGui3dItem& button, Vector3 size, float x) {
        // Sets a button on the row's bottom edge: with H = 0.2 and a button 0.1 high, y is -0.1 +
        // 0.05 = -0.05. A button of full row height gets y = 0.
        button.set_size(size);
        const float z = button.transform()->localPosition().z;
        button.transform()->set_localPosition({x, -H * 0.5f + size.y * 0.5f, z});
    };
    switch (row->eVisualStyle()) {
    case EStyle::IconStyle: {
        const bool showPrev = ShowsPrev(m_seekerValue);
        prev->set_isActive(showPrev);
        next->set_isActive(!showPrev);
        const Vector3 size{W, H, 0};
        place(*prev, size, (W - size.x) * 0.5f);
        place(*next, size, (W - size.x) * 0.5f);
        break;
    }
    case EStyle::RowStyle: {
        prev->set_isActive(true);
        next->set_isActive(true);
        const engine::Vector2 c = vnUtility::CalculateComponentSize(W, 2);
        const Vector3 size{c.x, c.y, 0};
        // Next ends at the right edge and prev sits directly to its left, two widths from that
        // edge.
        place(*next, size, W - size.x);
        place(*prev, size, W - 2 * size.x);
        if (kplIGui3dMeshText* label = m_baseItem.text()) {
            // Both button widths go into the scale along with the label's offset, so the text
            // leaves room for them.
            m_baseItem.set_overflowScale(vnUtility::TextOverFlowScale({label->offset().x, size.x, size.x}, W));
            label->Update();
        }
        break;
    }
    case EStyle::SummaryStyle: {
        prev->set_isActive(true);
        next->set_isActive(true);
        // Each button takes half the strip: prev starts at 0, next at W / 2.
        const Vector3 size{W * 0.5f, H, 0};
        place(*next, size, W - size.x);
        place(*prev, size, W - 2 * size.x);
        // The return that follows is needed because collapse runs a full layout of its own. It
        // clears m_editMode first, so that inner pass does not come back here.
        if (m_editMode) {
            // a layout pass ends the expanded tile the way a tap outside it does
            collapse();
            return;
        }
        break;
    }
    }
    for (kplIGui3dItem* button : {prev, next}) {
        if (kplIGui3dMesh* mesh = button->mesh()) {
            mesh->set_scale(vnUtility::CalculateScale(button->size(), kIconScale));
            mesh->Update();
        }
    }
    // once DisableAllInteraction was called the buttons keep their looks and interaction
    m_row.FinishLayout(!m_preserveInteraction);
    // Comes last so that a row with all interaction disabled stays untouchable whatever
    // FinishLayout has set.
    if (m_row.disableAllInteraction()) row->set_isInteractive(false);
}

// ---- taps, expansion

void kplGui3dTavRowSeekerProController::onTap(bool prev) {
    // In timer mode a tap only reports the click: no value is raised and no strip opens.
    if (m_row.isTimerMode()) {
        m_onClickComponentCallback();
        return;
    }
    kplIGui3dItem* row = item();
    if (!row) return;
    if (row->eVisualStyle() != EStyle::IconStyle) {
        const ESeekerValue value = prev ? ESeekerValue::PrevPlay : ESeekerValue::NextPlay;
        // The owner hears of the tap before the row shows it, so the tapped value is applied last
        // even if the handler calls SetValue. The tap itself does not store the value in
        // m_seekerValue.
        m_onValueChangeCallback(this, value);
        co_Manager(value);
        return;
    }
    // This first tap on an icon tile sends no value; it only opens the strip.
    if (!m_editMode) expand();
}

// The flag is set after the layout on purpose: were it true earlier, the summary branch of
// update_presentation would collapse the strip just opened.
void kplGui3dTavRowSeekerProController::expand() {
    m_row.OpenStrip(kStripFactor, m_onCloseSeekerMode);
    update_presentation();
    m_editMode = true;
}

void kplGui3dTavRowSeekerProController::onCloseSeekerMode() {
    kplIGui3dItem* row = item();
    // Lets only an open strip collapse: a close event that arrives in timer mode, or when the tile
    // is no longer in summary style, does nothing.
    if (m_row.isTimerMode() || !row || row->eVisualStyle() != EStyle::SummaryStyle) return;
    collapse();
}

void kplGui3dTavRowSeekerProController::collapse() {
    // the flag goes first, so the size change of the strip's end lays out an icon tile
    m_editMode = false;
    m_row.CloseStrip(kStripFactor);
    update_presentation();
}

// ---- state display

void kplGui3dTavRowSeekerProController::show_steady(kplIGui3dButtonProController* button, const char* routine) {
    engine::Component* c = m_behaviour.get();
    if (c && ActiveInHierarchy(button)) c->StopRoutine(routine);
    kplIGui3dItem* i = button ? button->item() : nullptr;
    if (kplIGui3dMesh* mesh = i ? i->mesh() : nullptr) {
        engine::Color colour = mesh->color();
        colour.a = 1;
        mesh->set_color(colour);
    }
}

void kplGui3dTavRowSeekerProController::start_blink(kplIGui3dButtonProController* button, const char* routine) {
    // Ends an earlier fade of the same name and restores full alpha, so the new one starts from
    // 255 and not from wherever the old one stood.
    show_steady(button, routine);
    engine::Component* c = m_behaviour.get();
    if (!c || !ActiveInHierarchy(button)) return;
    if (button == m_buttonPrev.get())
        c->StartRoutine(routine, co_BlinkPrev());
    else
        c->StartRoutine(routine, co_BlinkNext());
}

// While the strip is open the layout is skipped, because it would close the strip. The value is
// then shown on the buttons as they stand.
void kplGui3dTavRowSeekerProController::co_Manager(ESeekerValue value) {
    // the layout first: on an icon tile it activates the button of the new direction,
    // whose fade can only start on an active button
    if (!m_editMode) update_presentation();
    kplIGui3dItem* row = item();
    if (m_interactionMode == ESeekerInteractionMode::Selection) {
        if (!row || row->eVisualStyle() != EStyle::SummaryStyle) return;
        // The Stop values change nothing in this mode; the last selection colour stays.
        if (value != ESeekerValue::PrevPlay && value != ESeekerValue::NextPlay) return;
        const bool prevPlays = value == ESeekerValue::PrevPlay;
        kplIGui3dSkinPro* skin = System::skin();
        const engine::Color selection = skin ? skin->tavSelectionColor() : engine::Color::white();
        kplIGui3dMesh* playing = prevPlays ? buttonPrevMesh() : buttonNextMesh();
        kplIGui3dMesh* other = prevPlays ? buttonNextMesh() : buttonPrevMesh();
        const std::optional<IconModel>& otherIcon = prevPlays ? m_nextIcon : m_prevIcon;
        if (playing) playing->set_color(selection);
        // The idle button returns to its icon's own colour; without a kept icon that colour is
        // unknown and the mesh is left as it is.
        if (other && otherIcon) other->set_color(engine::Color(otherIcon->IconTextureColor()));
        return;
    }
    if (!m_behaviour) return;
    // Each value touches only its own button, so a fade in the other direction goes on until that
    // direction's Stop value arrives.
    switch (value) {
    case ESeekerValue::PrevPlay: start_blink(m_buttonPrev.get(), kBlinkPrev); break;
    case ESeekerValue::PrevStop: show_steady(m_buttonPrev.get(), kBlinkPrev); break;
    case ESeekerValue::NextPlay: start_blink(m_buttonNext.get(), kBlinkNext); break;
    case ESeekerValue::NextStop: show_steady(m_buttonNext.get(), kBlinkNext); break;
    default: break;
    }
}

// Does one fade step and returns false when the mesh is gone, which ends the calling routine. The
// colour c belongs to that routine and carries the alpha from step to step.
bool kplGui3dTavRowSeekerProController::blink_step(kplIGui3dButtonProController* button, engine::Color32& c) {
    kplIGui3dItem* i = button ? button->item() : nullptr;
    kplIGui3dMesh* mesh = i ? i->mesh() : nullptr;
    if (!mesh) return false;
    if (engine::Color32(mesh->color()).a == 0) c.a = 255;
    // The narrowing to eight bits restarts the fade: 5 - 10 wraps to 251. An alpha of exactly 0 is
    // caught above and goes on from 255 to 245.
    c.a = static_cast<std::uint8_t>(c.a - 10);
    mesh->set_color(engine::Color(c));
    return true;
}

// The colour is read once at the start, while the button is fetched anew for each step, so a
// button that disappears ends the loop. The first step comes before the first wait.
engine::Routine kplGui3dTavRowSeekerProController::co_BlinkPrev() {
    kplIGui3dMesh* mesh = buttonPrevMesh();
    engine::Color32 c = mesh ? engine::Color32(mesh->color()) : engine::Color32(255, 255, 255, 255);
    while (blink_step(m_buttonPrev.get(), c)) co_await engine::WaitSeconds{kBlinkStep};
}

engine::Routine kplGui3dTavRowSeekerProController::co_BlinkNext() {
    kplIGui3dMesh* mesh = buttonNextMesh();
    engine::Color32 c = mesh ? engine::Color32(mesh->color()) : engine::Color32(255, 255, 255, 255);
    while (blink_step(m_buttonNext.get(), c)) co_await engine::WaitSeconds{kBlinkStep};
}
