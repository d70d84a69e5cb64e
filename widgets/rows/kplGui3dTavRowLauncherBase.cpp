/*
 * Builds and lays out a row whose button either raises a component callback or opens a pop-up. The
 * traits given to the constructor choose between variants of the look, the button's place and the
 * order of updates. onAwake creates the button under the base row's item and hooks both to the
 * layout signals; update_presentation then draws a waiting icon, places the button, and runs
 * apply_looks before or after the base row's own pass. The disabled and hidden flags are kept here
 * and turned into dimming and interactivity by apply_looks.
 */
#include "widgets/rows/kplGui3dTavRowLauncherBase.h"

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/rows/kplGui3dTavRowProController.h"

using engine::Vector3;

namespace {
constexpr float kDepth = -0.001f;
}

// The base row exists from construction, so the forwarding methods below can use it before
// onAwake. Its item may still be null then, which is why the layout code checks it.
kplGui3dTavRowLauncherBase::kplGui3dTavRowLauncherBase(Traits traits)
    : m_traits(traits), m_baseItem(std::make_unique<kplGui3dTavRowProController>()) {}

kplGui3dTavRowLauncherBase::~kplGui3dTavRowLauncherBase() = default;

void kplGui3dTavRowLauncherBase::onAwake(engine::Component* component) {
    m_baseItem->onAwake(component);
    kplIGui3dItem* row = m_baseItem->item();
    if (!row) return;

    // The button doesn't exist yet at this point, so the callbacks fetch it from m_button whenever
    // they run.
    kplGui3dPanelParts::Follow(*row, {.layout = [this] { update_presentation(); },
                                      .layer =
                                          [this](int layer) {
                                              if (kplIGui3dItem* r = m_baseItem->item()) r->set_layer(layer);
                                              if (kplIGui3dButtonProController* b = m_button.get())
                                                  kplGui3dPanelParts::MoveToLayer(b->item(), layer);
                                          },
                                      .transparency =
                                          [this](float t) {
                                              // The row's new transparency goes through
                                              // button_transparency, so that a disabled button
                                              // stays dimmed while the row fades.
                                              if (kplIGui3dButtonProController* b = m_button.get())
                                                  if (kplIGui3dItem* bi = b->item())
                                                      bi->set_transparency(button_transparency(t));
                                          }});

    // Has to follow the base row's onAwake, because both the label and the mesh belong to it.
    if (m_traits.labelMiddleLeft) {
        if (kplIGui3dMeshText* label = m_baseItem->text()) label->set_anchor(engine::TextAnchor::MiddleLeft);
        if (kplIGui3dMesh* mesh = row->mesh()) mesh->set_textureSize({1, 2});
    }

    m_button = kpl::Stage::Gui::System::CreateButtonRef();
    if (kplIGui3dButtonProController* b = m_button.get()) {
        if (kplIGui3dItem* bi = b->item()) {
            // buttonName is dereferenced without a null check, so the traits must always hold a
            // valid string; an empty one leaves the button's name as it is.
            if (*m_traits.buttonName) bi->set_name(m_traits.buttonName);
            engine::Transform* t = bi->transform();
            t->SetParent(row->transform(), false);
            // Only the depth changes here: x and y are read back and kept until place_button sets
            // them.
            const Vector3 p = t->localPosition();
            t->set_localPosition({p.x, p.y, kDepth});
            bi->set_layer(row->layer());
        }
        b->set_label("");
        // The mesh is null unless the trait asks for the remote icon and the button has an item,
        // so one test covers the three conditions. An icon given later through set_launcher_icon
        // replaces this texture.
        if (kplIGui3dMesh* mesh = m_traits.remoteIconAtStart && b->item() ? b->item()->mesh() : nullptr) {
            kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
            mesh->set_texture(skin ? skin->tavRemoteTexture() : nullptr);
            mesh->set_color(engine::Color::white());
        }
        b->onGfxStateCallback().Set(&kplGui3dPanelParts::IgnoreGfxState);
        b->onClickedCallback() += [this](kplIGui3dButtonProController*) { on_tap(); };
    }
    // Without this trait the button gets its dimming and interactivity at the first layout.
    if (m_traits.looksOnAwake) apply_looks();
    m_zHeight = kDepth;
}

void kplGui3dTavRowLauncherBase::onDestroy() { m_baseItem->onDestroy(); }

kplIGui3dItem* kplGui3dTavRowLauncherBase::item() const { return m_baseItem->item(); }
kplIGui3dMeshText* kplGui3dTavRowLauncherBase::text() const { return m_baseItem->text(); }

bool kplGui3dTavRowLauncherBase::isFeedbackBarVisible() const { return m_baseItem->isFeedbackBarVisible(); }
void kplGui3dTavRowLauncherBase::set_isFeedbackBarVisible(bool value) { m_baseItem->set_isFeedbackBarVisible(value); }
bool kplGui3dTavRowLauncherBase::isArrowSubMenuVisible() const { return m_baseItem->isArrowSubMenuVisible(); }
void kplGui3dTavRowLauncherBase::set_isArrowSubMenuVisible(bool value) { m_baseItem->set_isArrowSubMenuVisible(value); }

// The early return avoids a layout when nothing changes. The flag is stored before
// update_presentation because apply_looks reads it there.
void kplGui3dTavRowLauncherBase::set_launcher_disable(bool value) {
    if (value == m_isDisable) return;
    m_isDisable = value;
    m_baseItem->set_IsDisable(value);
    update_presentation();
}

// Same pattern as the disabled setter. The hidden flag makes the button's mesh transparent and
// stops its taps, while the item's transparency value is left to the row and the disabled state.
void kplGui3dTavRowLauncherBase::set_launcher_hide(bool value) {
    if (value == m_isHide) return;
    m_isHide = value;
    m_baseItem->set_IsHide(value);
    update_presentation();
}

void kplGui3dTavRowLauncherBase::set_launcher_icon(std::optional<IconModel> icon) {
    // Drawn at once, without a layout. An empty optional clears the stored icon and leaves the
    // mesh untouched.
    if (m_traits.iconAtOnce) {
        m_icon = std::move(icon);
        if (m_icon) show_icon(*m_icon);
        return;
    }
    // Here the icon waits for the next layout, and an empty optional is ignored, so an icon set
    // earlier stays. If two icons arrive before that layout, only the second is drawn.
    if (!icon) return;
    m_icon = std::move(icon);
    m_iconPending = true;
    if (kplIGui3dButtonProController* b = m_button.get()) {
        b->set_label("");
        if (kplIGui3dMeshText* label = b->text()) label->Update();
    }
}

// Copies the texture, its size and offset, and the colour to the button's mesh, then updates it
// once. Without a button, item or mesh it does nothing.
void kplGui3dTavRowLauncherBase::show_icon(const IconModel& icon) {
    kplIGui3dButtonProController* b = m_button.get();
    kplIGui3dMesh* mesh = b && b->item() ? b->item()->mesh() : nullptr;
    if (!mesh) return;
    mesh->set_texture(icon.Icon());
    mesh->set_textureSize({icon.IconTextureSize().x, icon.IconTextureSize().y});
    mesh->set_textureOffset({icon.IconTextureOffset().x, icon.IconTextureOffset().y});
    mesh->set_color(engine::Color(icon.IconTextureColor()));
    mesh->Update();
}

// Timer mode replaces the pop-up, so one tap never does both. The disabled and hidden flags aren't
// tested here; apply_looks keeps taps away by making the button non-interactive.
void kplGui3dTavRowLauncherBase::on_tap() {
    if (m_isTimerMode) {
        m_onClickComponentCallback();
        return;
    }
    raise_pop_up();
}

void kplGui3dTavRowLauncherBase::update_presentation() {
    if (!m_baseItem->item()) return;
    // The flag lets a waiting icon be drawn by one layout and not again by later ones.
    if (m_iconPending && m_icon) show_icon(*m_icon);
    m_iconPending = false;
    place_button();
    place_more();
    // The trait decides which side has the last word. With it, the looks are set first and the
    // base row's Update runs over them; otherwise the looks are applied on top of the base row's
    // finished layout. Swapping the branches changes what a derived row ends up showing.
    if (m_traits.baseRowLast) {
        apply_looks();
        m_baseItem->Update();
    } else {
        m_baseItem->update_presentation();
        apply_looks();
    }
}

void kplGui3dTavRowLauncherBase::place_button() {
    kplIGui3dItem* row = m_baseItem->item();
    kplIGui3dButtonProController* b = m_button.get();
    kplIGui3dItem* bi = b ? b->item() : nullptr;
    if (!row || !bi) return;
    const Vector3 rowSize = row->size();
    const float W = rowSize.x, Hr = rowSize.y;
    const kplGui3dItemEVisualStyle style = row->eVisualStyle();
    // In summary style the traits decide, and componentInSummaryStyle wins when both are set. With
    // neither, the button keeps its size and place, as it does in a style not named here.
    const bool summary = style == kplGui3dItemEVisualStyle::SummaryStyle;
    const bool cover = style == kplGui3dItemEVisualStyle::IconStyle ||
                       (summary && m_traits.coverInSummaryStyle && !m_traits.componentInSummaryStyle);
    const bool component = style == kplGui3dItemEVisualStyle::RowStyle || (summary && m_traits.componentInSummaryStyle);
    if (!cover && !component) return;

    if (cover) {
        bi->set_size({W, Hr, 0});
    } else {
        const engine::Vector2 c = vnUtility::CalculateComponentSize(W, 1);
        bi->set_size({c.x, c.y, 0});
    }
    // Read back from the item, so the placement uses the size it really holds. In a row of 400 x
    // 60, a component of 100 x 40 goes to x = 400 - 100 = 300 and y = (60 - 40) x -0.5 = -10:
    // right end, centred vertically. A covering button of the row's size lands at 0, 0.
    const Vector3 size = bi->size();
    const float x = cover ? (W - size.x) * 0.5f : W - size.x;
    // With depthFromRowItem the row's own z is added to the step in front; otherwise the step
    // alone is used.
    const float z = m_traits.depthFromRowItem ? row->transform()->localPosition().z + kDepth : kDepth;
    bi->transform()->set_localPosition({x, (Hr - size.y) * -0.5f, z});
    if (kplIGui3dMesh* mesh = bi->mesh()) {
        mesh->set_scale(vnUtility::CalculateScale(size, 0.75f));
        mesh->Update();
    }
    // A button beside the label takes room from it, so the label's overflow scale is worked out
    // from the label's offset, the button's width and the row's width. A covering button leaves
    // the scale as it was.
    if (!cover) {
        kplIGui3dMeshText* label = m_baseItem->text();
        const float offset = label ? label->offset().x : 0.0f;
        m_baseItem->set_overflowScale(vnUtility::TextOverFlowScale({offset, size.x}, W));
        if (label) label->Update();
    }
}

// Can be called repeatedly, since it derives the looks from the stored flags and the row's current
// transparency rather than from the button's previous state. It does nothing until both the button
// and the row have an item.
void kplGui3dTavRowLauncherBase::apply_looks() {
    kplIGui3dButtonProController* b = m_button.get();
    kplIGui3dItem* bi = b ? b->item() : nullptr;
    kplIGui3dItem* row = m_baseItem->item();
    if (!bi || !row) return;
    if (kplIGui3dMesh* mesh = bi->mesh()) mesh->set_isTrasparent(m_isHide);
    bi->set_transparency(button_transparency(row->transparency()));
    m_baseItem->set_IsDisable(m_isDisable);
    bi->set_isInteractive(!m_isDisable && !m_isHide);
}

// Dims by scaling the opacity, 1 - t: a row at 0.2 with a factor of 0.5 gives 1 - 0.8 x 0.5 = 0.6.
// A fully transparent row (t = 1) stays at 1, so disabling never makes a faded button reappear.
// Without a skin the factor is 0.5.
float kplGui3dTavRowLauncherBase::button_transparency(float t) const {
    if (!m_isDisable) return t;
    kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
    const float factor = skin ? skin->disableFactor() : 0.5f;
    return 1.0f - (1.0f - t) * factor;
}
