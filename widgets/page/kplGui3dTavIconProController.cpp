/*
 * Runs an icon tile: a picture in a square box with a caption below, plus feedback and
 * confirmation bars, a timer badge and an edit button that stay inactive until asked for. onAwake
 * builds the parts on the tile's scene object and hooks the button's callbacks;
 * update_presentation then sizes everything from the tile's size, style and caption. Touches swap
 * the picture and raise events, while a true value makes the picture blink through a routine on
 * the owning component. Transparency is kept as the holder gave it and dimmed only when drawn.
 * Before onAwake the parts do not exist, so methods test for them.
 */
#include "widgets/page/kplGui3dTavIconProController.h"

#include "engine/Component.h"
#include "engine/Redraw.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnUtility.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplContrast.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

using engine::Vector3;
using EStyle = kplGui3dItemEVisualStyle;
using SD = kplSelectionManager::SelectionDataPtr;

namespace {

// The picture is drawn at this share of the square's side; update_presentation uses the margin
// left over to pull the caption up.
constexpr float kPictureScale = 0.7f;
// Side of the timer badge as a share of the icon square: a square of 100 gets a badge of 15.
constexpr float kTimerShare = 0.15f;
constexpr float kEditShare = 0.5f;
// Share of the tile's width that the widest word of a raised caption may take: 90 on a tile 100
// wide.
constexpr float kCaptionRoom = 0.9f;
// a line of capitals and descenders: the height a one-line caption takes whatever its letters
constexpr const char* kLineProbe = "Hg";

// A null mesh is skipped, so a setter called before onAwake has no effect and is not remembered.
void SetActive(kplGui3dMesh* mesh, bool active) {
    if (engine::SceneObject* o = mesh ? mesh->gameObject() : nullptr) o->set_active(active);
}
bool IsActive(const kplGui3dMesh* mesh) {
    const engine::SceneObject* o = mesh ? mesh->gameObject() : nullptr;
    return o && o->active();
}
void SetLocal(engine::Transform* t, const Vector3& p) {
    if (t) t->set_localPosition(p);
}

// A mesh on an object of its own under `parent` at (0, 0, z), on the parent's layer.
std::unique_ptr<kplGui3dMesh> Part(engine::SceneObject& parent, const char* name, engine::Color color,
                                   float z = -0.001f) {
    // The scene object belongs to the parent's tree while the caller owns the mesh, which
    // onDestroy ends with Term. The layer is copied once; on_layer passes on later changes.
    engine::SceneObject* obj = engine::SceneObject::Create(name);
    obj->transform().SetParent(&parent.transform(), false);
    obj->transform().set_localPosition({0, 0, z});
    obj->set_layer(parent.layer());
    auto mesh = std::make_unique<kplGui3dMesh>(0);
    mesh->Init(obj);
    mesh->set_color(color);
    return mesh;
}

} // namespace

kplGui3dTavIconProController::kplGui3dTavIconProController() = default;
kplGui3dTavIconProController::~kplGui3dTavIconProController() = default;

void kplGui3dTavIconProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;
    // An empty model in place of null, so the looks can be shown before set_icon is called.
    m_icon = std::make_shared<IconModel>();
    m_baseItem.onAwake(behaviour);
    kplIGui3dItem* tile = m_baseItem.item();
    if (!tile) return;

    // These hooks are in place before the children exist. A callback in between is harmless:
    // update_presentation returns without a box, and on_layer and apply_transparency test their
    // parts.
    tile->onScreenChangedCallback() += [this](float, float) { update_presentation(); };
    tile->onLayerChangedCallback() += [this](engine::SceneObject* o, int) {
        if (o) on_layer(o->layer());
    };
    tile->onSizeChangedCallback() += [this](kplIGui3dItem*, Vector3, Vector3) { update_presentation(); };
    tile->onTransparencyCallback() += [this](float t) { on_transparency(t); };

    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    tile->transform()->set_localPosition({0, 0, 0});
    if (kplIGui3dMesh* mesh = tile->mesh()) {
        mesh->set_texture(nullptr);
        if (skin) mesh->set_color(skin->itemBackgroundColor());
    }
    kplIGui3dMeshText* label = m_baseItem.text();
    if (label && label->transform()) {
        const Vector3 p = label->transform()->localPosition();
        label->transform()->set_localPosition({p.x, p.y, p.z - 0.001f});
    }

    // Assigning an empty event drops the handlers already there, so the button's own restyling
    // goes and the ignoring handler alone remains.
    m_baseItem.onGfxStateCallback() = kplGui3dButtonProGfxEvent{};
    m_baseItem.onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    m_baseItem.onDownCallback() += [this](kplIGui3dButtonProController*) { on_down(); };
    m_baseItem.onUpCallback() += [this](kplIGui3dButtonProController*) { on_up(); };
    m_baseItem.onLostClickCallback() += [this](kplIGui3dButtonProController*) { on_lost_click(); };
    m_baseItem.onClickedCallback() += [this](kplIGui3dButtonProController*) { on_clicked(); };
    // The caption hangs from its top edge, which the offset worked out in update_presentation
    // relies on.
    if (label) label->set_anchor(engine::TextAnchor::UpperCenter);

    // the marks lie between the tile and the icon box, so the picture stays in sight
    const Vector3 size = tile->size();
    m_feedbackBar = Part(*obj, "_feedbackBar", skin ? skin->tavFeedbackColor() : engine::Color::white(), -0.0005f);
    m_confirmActionBar =
        Part(*obj, "_confirmActionBar", skin ? skin->tavConfirmActionColor() : engine::Color::white(), -0.0005f);
    for (kplGui3dMesh* bar : {m_feedbackBar.get(), m_confirmActionBar.get()}) {
        // A first size; each full layout pass sets it again from the tile's current size.
        bar->set_size(size);
        SetActive(bar, false);
    }
    m_iconLetterBox = kplGui3dPanelParts::CreatePicture(*obj, "_iconLetterBox", -0.001f);
    kplIGui3dItem* box = m_iconLetterBox ? m_iconLetterBox->item() : nullptr;
    if (box && box->mesh()) box->mesh()->set_texture(nullptr);

    m_editButton = kpl::Stage::Gui::System::CreateImageRef();
    if (kplIGui3dImageProController* edit = m_editButton.get(); edit && edit->item()) {
        kplIGui3dItem* editItem = edit->item();
        editItem->set_name("_editButton");
        editItem->transform()->SetParent(&obj->transform(), false);
        editItem->set_layer(obj->layer());
        if (kplIGui3dMeshText* t = edit->text()) t->set_text("");
        if (kplIGui3dMesh* mesh = editItem->mesh(); mesh && skin) {
            mesh->set_texture(skin->itemBackgroundTexture());
            mesh->set_color(skin->tavBackgroundColorA());
        }
        // Gives the edit button its unpressed picture before it can first be shown.
        show_edit_picture(false);
        if (kplSelectionCallbacks* callbacks = editItem->selectionCallbacks()) {
            callbacks->onDownCallback() += [this](const SD&) { show_edit_picture(true); };
            callbacks->onUpCallback() += [this](const SD&) { show_edit_picture(false); };
            callbacks->onClickedCallback() += [this](const SD&) { on_edit_clicked(); };
        }
        // Starts out of sight. isEditable reads this flag back, so there is no second copy of the
        // state to keep in step.
        editItem->set_isActive(false);
    }

    if (box && box->transform()) {
        if (engine::SceneObject* boxObject = box->gameObject()) {
            // A child of the box and not of the tile, so it moves with the icon square and
            // place_badges can work in the square's own coordinates.
            m_timerIcon = Part(*boxObject, "_timerIcon", engine::Color::white());
            if (skin) m_timerIcon->set_texture(skin->tavTimerTexture());
            SetActive(m_timerIcon.get(), false);
        }
    }
    m_zHeight = -0.001f;
}

void kplGui3dTavIconProController::onDestroy() {
    // Comes first so that the blink cannot take another step while the parts below are being
    // ended.
    if (m_behaviour) m_behaviour->StopAllRoutines();
    if (m_feedbackBar) m_feedbackBar->Term();
    if (m_confirmActionBar) m_confirmActionBar->Term();
    if (m_timerIcon) m_timerIcon->Term();
    m_baseItem.onDestroy();
    m_onClickComponentCallback.Clear();
    m_onValueChange.Clear();
    m_onOptionsCallback.Clear();
}

void kplGui3dTavIconProController::onEnable() {
    if (!m_behaviour) return;
    // Stopping first keeps a single blink running however often the component is enabled.
    m_behaviour->StopAllRoutines();
    kplIGui3dItem* box = m_iconLetterBox ? m_iconLetterBox->item() : nullptr;
    if (box && box->isActiveInHierarchy() && m_scenarioState) m_behaviour->StartRoutine(kBlinkRoutine, co_Blink());
}

// The mesh that carries the icon is that of the letter box's item. Null until onAwake has built
// the box, so callers test it.
kplIGui3dMesh* kplGui3dTavIconProController::iconMesh() const {
    kplIGui3dItem* box = m_iconLetterBox ? m_iconLetterBox->item() : nullptr;
    return box ? box->mesh() : nullptr;
}

// ---- looks

void kplGui3dTavIconProController::show_look(bool selected) {
    // Swaps texture, size and offset together, since the latter two pick the icon's part of that
    // texture. The colour is left to show_tint, so a press changes the picture and not the tint.
    kplIGui3dMesh* mesh = iconMesh();
    if (!mesh || !m_icon) return;
    if (selected) {
        mesh->set_texture(m_icon->IconSelected());
        mesh->set_textureSize({m_icon->IconSelectedTextureSize().x, m_icon->IconSelectedTextureSize().y});
        mesh->set_textureOffset({m_icon->IconSelectedTextureOffset().x, m_icon->IconSelectedTextureOffset().y});
    } else {
        mesh->set_texture(m_icon->Icon());
        mesh->set_textureSize({m_icon->IconTextureSize().x, m_icon->IconTextureSize().y});
        mesh->set_textureOffset({m_icon->IconTextureOffset().x, m_icon->IconTextureOffset().y});
    }
    mesh->Update();
    engine::Redraw::MarkSceneChanged();
}

void kplGui3dTavIconProController::show_tint(bool selected) {
    kplIGui3dMesh* mesh = iconMesh();
    if (!mesh || !m_icon) return;
    mesh->set_color(engine::Color(selected ? m_icon->IconSelectedTextureColor() : m_icon->IconTextureColor()));
}

void kplGui3dTavIconProController::show_edit_picture(bool pressed) {
    kplIGui3dImageProController* edit = m_editButton.get();
    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (!edit || !skin) return;
    const std::shared_ptr<kplGui3dAtlas> icons = skin->icons();
    const std::shared_ptr<kplGui3dAtlas> sheet = pressed ? skin->iconsSelected() : icons;
    if (!icons || !sheet) return;
    // The cell comes from the normal atlas even when the pressed sheet is drawn, so both sheets
    // must have this icon in the same place. x and y are the size of the cell, z and w its offset.
    const engine::Vector4 cell = icons->Get("edit");
    edit->set_image(sheet->texture());
    edit->set_imageTextureSize({cell.x, cell.y, 0});
    edit->set_imageTextureOffset({cell.z, cell.w, 0});
    edit->set_imageColor(engine::Color::white());
    engine::Redraw::MarkSceneChanged();
}

void kplGui3dTavIconProController::set_icon(std::shared_ptr<IconModel> icon) {
    m_icon = std::move(icon);
    // Null is replaced with an empty model, so m_icon stays usable after this call.
    if (!m_icon) m_icon = std::make_shared<IconModel>();
    show_look(state_flag());
    show_tint(state_flag());
}

void kplGui3dTavIconProController::setIconState(bool isActive) {
    // A widget that is not selectable keeps its state and picture; it just gets the update below.
    if (m_isSelectable) {
        show_look(isActive);
        m_iconState = isActive;
    }
    if (m_iconLetterBox) m_iconLetterBox->Update();
}

void kplGui3dTavIconProController::set_isAddButton(bool v) {
    m_isAddButton = v;
    // An add button counts as a scenario too. Setting the flag to false later does not take the
    // scenario flag back.
    if (v) m_isScenario = true;
}

// ---- parts shown at once

bool kplGui3dTavIconProController::isTimed() const { return IsActive(m_timerIcon.get()); }
void kplGui3dTavIconProController::set_isTimed(bool v) { SetActive(m_timerIcon.get(), v); }

bool kplGui3dTavIconProController::isEditable() const {
    kplIGui3dItem* edit = m_editButton ? m_editButton->item() : nullptr;
    return edit && edit->isActive();
}
void kplGui3dTavIconProController::set_isEditable(bool v) {
    if (kplIGui3dItem* edit = m_editButton ? m_editButton->item() : nullptr) edit->set_isActive(v);
}

bool kplGui3dTavIconProController::isFeedbackBarVisible() const { return IsActive(m_feedbackBar.get()); }
void kplGui3dTavIconProController::set_isFeedbackBarVisible(bool v) {
    SetActive(m_feedbackBar.get(), v);
    // Has to follow the change above, because it finds the visible bar by reading the active
    // flags.
    read_on_bar();
}
bool kplGui3dTavIconProController::isConfirmActionBarVisible() const { return IsActive(m_confirmActionBar.get()); }
void kplGui3dTavIconProController::set_isConfirmActionBarVisible(bool v) {
    SetActive(m_confirmActionBar.get(), v);
    read_on_bar();
}

// A bar covers the whole tile in its light colour (the feedback yellow, the confirmation
// green), on which the white caption, picture and timer badge do not read: while one
// shows, they take the nearest colour that does; their own colours come back when no bar
// shows.
void kplGui3dTavIconProController::read_on_bar() {
    // When both bars show, the confirmation bar decides the colours.
    kplGui3dMesh* bar = IsActive(m_confirmActionBar.get()) ? m_confirmActionBar.get()
                        : IsActive(m_feedbackBar.get())    ? m_feedbackBar.get()
                                                           : nullptr;
    if (kplIGui3dMeshText* label = m_baseItem.text()) {
        if (bar) {
            // Saved once, when the first bar appears. Going from one bar to the other then starts
            // from the caption's own colour again, not from the one adjusted for the previous bar.
            if (!m_captionOffBar) m_captionOffBar = label->color();
            label->set_color(kplContrast::ReadableOn(*m_captionOffBar, bar->color()));
            label->Update();
        } else if (m_captionOffBar) {
            label->set_color(*m_captionOffBar);
            label->Update();
        }
    }
    // The same save, adjust and restore for a mesh, with the contrast level meant for shapes
    // instead of the default one used for the caption.
    const auto shape = [bar](kplIGui3dMesh* mesh, std::optional<engine::Color>& own) {
        if (!mesh) return;
        if (bar) {
            if (!own) own = mesh->color();
            mesh->set_color(kplContrast::ReadableOn(*own, bar->color(), kplContrast::kShape));
            mesh->Update();
        } else if (own) {
            mesh->set_color(*own);
            mesh->Update();
        }
    };
    shape(iconMesh(), m_pictureOffBar);
    shape(m_timerIcon.get(), m_timerOffBar);
    if (bar) return;
    // Forgotten once no bar shows, so a colour set in the meantime is read afresh when the next
    // bar appears.
    m_captionOffBar.reset();
    m_pictureOffBar.reset();
    m_timerOffBar.reset();
}

engine::Vector2 kplGui3dTavIconProController::iconScale() const {
    kplIGui3dMesh* mesh = iconMesh();
    const Vector3 s = mesh ? mesh->scale() : Vector3{1, 1, 1};
    return {s.x, s.y};
}

// Lasts until the next layout pass, which sets the picture back to kPictureScale.
void kplGui3dTavIconProController::set_iconScale(engine::Vector2 scale) {
    if (kplIGui3dMesh* mesh = iconMesh()) {
        mesh->set_scale({scale.x, scale.y, 1});
        mesh->Update();
    }
}

void kplGui3dTavIconProController::set_IsHide(bool v) {
    // Setting the same value again costs no layout pass.
    if (m_isHide == v) return;
    m_isHide = v;
    update_presentation();
}

void kplGui3dTavIconProController::set_IsDisable(bool v) {
    if (m_isDisable == v) return;
    m_isDisable = v;
    update_presentation();
}

// ---- transparency and layers

float kplGui3dTavIconProController::drawn_transparency() const {
    // m_transparency is the holder's value, never the dimmed one. With a factor of 0.5, a disabled
    // widget held at 0.2 is drawn at 1 - 0.8 x 0.5 = 0.6, and one held at 1 stays at 1.
    if (!m_isDisable) return m_transparency;
    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    const float factor = skin ? skin->disableFactor() : 0.5f;
    return 1 - (1 - m_transparency) * factor;
}

void kplGui3dTavIconProController::set_tile_transparency(float t) {
    kplIGui3dItem* tile = item();
    if (!tile) return;
    // Setting the tile's transparency can call on_transparency. Without this flag the dimmed value
    // would be stored as the holder's and dimmed again at each pass: 0, 0.5, 0.75 and so on with a
    // factor of 0.5. As the callback is muted, the parts are updated directly below.
    m_settingTransparency = true;
    tile->set_transparency(t);
    m_settingTransparency = false;
    apply_transparency(t);
}

void kplGui3dTavIconProController::apply_transparency(float t) {
    if (kplIGui3dItem* box = m_iconLetterBox ? m_iconLetterBox->item() : nullptr) box->set_transparency(t);
    if (m_timerIcon) m_timerIcon->set_transparency(t);
    if (kplIGui3dItem* edit = m_editButton ? m_editButton->item() : nullptr) edit->set_transparency(t);
    if (m_confirmActionBar) m_confirmActionBar->set_transparency(t);
    if (m_feedbackBar) m_feedbackBar->set_transparency(t);
    engine::Redraw::MarkSceneChanged();
}

void kplGui3dTavIconProController::on_transparency(float t) {
    if (m_settingTransparency) return;
    // a holder's change: kept as given, drawn dimmed while disabled
    m_transparency = t;
    const float drawn = drawn_transparency();
    // The tile already has the value t, so it is written again only when the drawn value differs.
    if (drawn != t)
        set_tile_transparency(drawn);
    else
        apply_transparency(t);
}

void kplGui3dTavIconProController::on_layer(int layer) {
    kplGui3dPanelParts::MoveToLayer(m_iconLetterBox ? m_iconLetterBox->item() : nullptr, layer);
    if (m_timerIcon) kplGui3dPanelParts::MoveToLayer(m_timerIcon->gameObject(), layer);
    kplGui3dPanelParts::MoveToLayer(m_editButton ? m_editButton->item() : nullptr, layer);
    if (m_feedbackBar) kplGui3dPanelParts::MoveToLayer(m_feedbackBar->gameObject(), layer);
    if (m_confirmActionBar) kplGui3dPanelParts::MoveToLayer(m_confirmActionBar->gameObject(), layer);
}

// ---- touches

void kplGui3dTavIconProController::on_down() {
    // An icon without a selected picture keeps its normal one, as swapping would leave it without
    // a texture.
    if (m_icon && m_icon->IconSelected() && !m_isTimerMode) show_look(true);
}

void kplGui3dTavIconProController::on_up() {
    // A selected widget that is not a scenario keeps the picture it has on release; timer mode
    // leaves pictures alone altogether.
    if (m_isTimerMode || (m_iconState && !m_isScenario)) return;
    show_look(false);
}

void kplGui3dTavIconProController::on_lost_click() {
    if (!m_iconState && !m_isTimerMode) show_look(false);
}

void kplGui3dTavIconProController::on_clicked() {
    if (m_isScenario) {
        if (m_isTimerMode) {
            m_onClickComponentCallback();
        } else {
            // Does not flip the value: it starts or ends the blink according to the value already
            // set. Changing the value is left to whoever hears onValueChange and calls SetValue.
            co_Manager();
        }
    }
    // In timer mode a click neither selects the widget nor reports a value change.
    if (m_isTimerMode) return;
    if (m_isSelectable && !m_iconState) {
        m_iconState = true;
        show_look(false);
    }
    if (m_isScenario) m_onValueChange(this);
}

void kplGui3dTavIconProController::on_edit_clicked() {
    // In timer mode a scenario raises this event from a click on the tile itself, so the edit
    // button answers just for the other widgets.
    if (!m_isScenario && m_isTimerMode) m_onClickComponentCallback();
}

// ---- blink

void kplGui3dTavIconProController::SetValue(bool newValue) {
    // Stores the value and adjusts the blink without raising onValueChange, so a handler of that
    // event may call this without setting off a loop.
    m_scenarioState = newValue;
    co_Manager();
}

void kplGui3dTavIconProController::co_Manager() {
    if (!m_behaviour) return;
    // Runs before either branch, so a repeated true value restarts the blink and does not add a
    // second one.
    m_behaviour->StopAllRoutines();
    if (m_scenarioState) {
        kplIGui3dItem* tile = item();
        // An inactive tile gets no blink now; onEnable starts it once the component is enabled
        // with the value still true.
        if (tile && tile->isActive() && !m_isTimerMode) m_behaviour->StartRoutine(kBlinkRoutine, co_Blink());
        return;
    }
    if (kplIGui3dMesh* mesh = iconMesh()) {
        // The blink may have stopped at any alpha, so the picture is made opaque again; red, green
        // and blue stay as they are.
        const engine::Color32 c(mesh->color());
        mesh->set_color(engine::Color(engine::Color32(c.r, c.g, c.b, 255)));
        engine::Redraw::MarkSceneChanged();
    }
}

engine::Routine kplGui3dTavIconProController::co_Blink() {
    kplIGui3dMesh* first = iconMesh();
    // The colour is read once, at the start. Each step writes these same red, green and blue
    // values with a new alpha.
    engine::Color32 colour = first ? engine::Color32(first->color()) : engine::Color32(255, 255, 255, 255);
    for (;;) {
        // Fetched again at each step, because the picture may have gone during the wait; the
        // routine then ends.
        kplIGui3dMesh* mesh = iconMesh();
        if (!mesh) co_return;
        if (engine::Color32(mesh->color()).a == 0) colour.a = 255;
        // Drops by 10 every 0.04 s: 255, 245 and so on down to 5. The cast then wraps 5 - 10 to
        // 251, so the picture fades out over about a second and jumps back to nearly opaque.
        colour.a = static_cast<std::uint8_t>(colour.a - 10);
        mesh->set_color(engine::Color(colour));
        engine::Redraw::MarkSceneChanged();
        co_await engine::WaitSeconds{0.04f};
    }
}

// ---- layout

// A caption never draws below the app's readable size. At that floor it goes back only
// as far as its widest word needs to fit the tile's width less a twentieth at each side
// (so that it keeps clear of what borders the tile); longer captions wrap between
// words (the tab bar's map icons widen their tile instead, the main bar's draw theirs on
// one line past the tile's edges, as at their own size). The size the caption had
// before is kept, so that a later pass (at another scale, a folded list's, say) raises
// from it again rather than from the size raised for the last one.
void kplGui3dTavIconProController::raise_caption(kplIGui3dMeshText& label, float width) {
    float own = label.fontSize();
    // Tells our own raised size from one set by others. After raising 10 to 14, a label still at
    // 14 goes back to 10; a label found at 12 was changed from outside, and 12 becomes its own
    // size.
    if (m_raisedCaptionSize > 0 && own == m_raisedCaptionSize) own = m_ownCaptionSize;
    m_ownCaptionSize = own;
    m_raisedCaptionSize = -1;
    // The label has to be at its own size, and updated, before the words are measured below.
    label.set_fontSize(own);
    label.Update();
    const std::string widest = vnUtility::WidestWord(label, label.text());
    float raised = vnUtility::RaiseToReadable(label, widest, own, {m_isMainBarMapIcon ? 0 : width * kCaptionRoom, 0});
    // The ceiling limits the raise but never shrinks the caption: with a ceiling of 12, a raise
    // from 10 to 14 ends at 12, while a caption whose own size is 13 stays at 13.
    if (m_captionCeiling > 0 && raised > m_captionCeiling) raised = std::max(own, m_captionCeiling);
    // Nothing was raised, so m_raisedCaptionSize stays at -1 and the next pass takes the label's
    // size as its own.
    if (raised <= own) {
        label.set_fontSize(own);
        label.Update();
        return;
    }
    m_raisedCaptionSize = raised;
    label.set_fontSize(raised);
    // A raised caption may be wider than the tile, so it wraps onto new lines. The two map icon
    // kinds stay on one line.
    if (!m_isTabBarMapIcon && !m_isMainBarMapIcon) {
        label.set_overflow(false);
        label.set_eOverflow(kplGui3dMeshTextEOverFlow::AddNewLine);
    }
    label.Update();
}

// The timer icon centred at the bottom edge of the icon square (a child of the square),
// raised only where it would lie over the caption's letters, which start there: then it
// ends where they begin. The edit button over the square's top-left quarter, its pencil
// half its side.
void kplGui3dTavIconProController::place_badges(float s) {
    kplIGui3dItem* box = m_iconLetterBox ? m_iconLetterBox->item() : nullptr;
    if (!box) return;
    if (m_timerIcon) {
        const float t = kTimerShare * s;
        m_timerIcon->set_size({t, t, 0});
        // For a square of 100 the badge is 15, so it sits 85 down and 42.5 across. A caption whose
        // letters start at 80 moves it up to 80 - 15 = 65. The max below keeps it from rising
        // above the square's top edge.
        float down = s - t;
        if (const float caption = caption_ink_top(); caption > 0) down = std::min(down, caption - t);
        if (engine::SceneObject* o = m_timerIcon->gameObject())
            o->transform().set_localPosition({(s - t) * 0.5f, -std::max(down, 0.0f), -0.001f});
        m_timerIcon->Update();
    }
    if (kplIGui3dImageProController* edit = m_editButton.get(); edit && edit->item()) {
        kplIGui3dItem* editItem = edit->item();
        const Vector3 at = box->transform()->localPosition();
        const Vector3 side{s * kEditShare, s * kEditShare, 0};
        editItem->set_size(side);
        // At the tile's top edge and the square's left edge, one step in front of the square so
        // that it is drawn over the picture.
        SetLocal(editItem->transform(), {at.x, 0, at.z - 0.001f});
        if (engine::Transform* picture = edit->imageTrasform()) {
            const Vector3 p = picture->localPosition();
            picture->set_localPosition({p.x, p.y, -0.005f});
        }
        if (kplIGui3dMesh* background = editItem->mesh()) {
            background->set_scale(vnUtility::CalculateScale(side, 0.75f));
            background->Update();
        }
        edit->set_imageScale(vnUtility::CalculateScale(side, 0.5f));
        edit->Update();
    }
}

// 0 means that there is no caption to compare sizes with.
float kplGui3dTavIconProController::captionSize() const {
    kplIGui3dMeshText* label = text();
    return label && !label->text().empty() ? label->fontSize() : 0;
}

float kplGui3dTavIconProController::caption_ink_top() const {
    kplIGui3dItem* tile = item();
    kplIGui3dMeshText* label = text();
    // 0 means that there is nothing to keep clear of; place_badges then leaves the badge at the
    // bottom edge.
    if (!tile || !label || m_withoutText || label->text().empty()) return 0;
    const engine::SceneObject* shown = label->gameObject();
    const engine::Transform* t = tile->transform();
    const float sy = t ? std::fabs(t->lossyScale().y) : 0;
    // Written as !(sy > 0) so that a NaN scale is turned away along with zero, before the division
    // below.
    if (!shown || !shown->activeInHierarchy() || !(sy > 0)) return 0;
    const engine::Bounds b = label->textBounds();
    if (!(b.size().y > 0)) return 0;
    // The distance from the tile's top edge to the top of the letters, brought from world units to
    // the tile's own. With the tile at y = 10, the letters' top at 6 and a scale of 0.5, it is 4 /
    // 0.5 = 8.
    return (t->position().y - b.max().y) / sy;
}

float kplGui3dTavIconProController::contentHeight() const {
    kplIGui3dItem* tile = item();
    kplIGui3dMeshText* label = text();
    kplIGui3dItem* box = m_iconLetterBox ? m_iconLetterBox->item() : nullptr;
    if (!tile || !box) return 0;
    // The square starts at the tile's top, so its height is also its bottom edge; a visible
    // caption can only push the result further down. With a square of 60 and a caption ending 40
    // world units below the top at scale 0.5, the result is 80.
    float bottom = box->size().y;
    const engine::Transform* t = tile->transform();
    const float sy = t ? std::fabs(t->lossyScale().y) : 0;
    const engine::SceneObject* shown = label ? label->gameObject() : nullptr;
    if (shown && shown->activeInHierarchy() && !label->text().empty() && sy > 0) {
        const engine::Bounds b = label->textBounds();
        if (b.size().y > 0) bottom = std::max(bottom, (t->position().y - b.min().y) / sy);
    }
    return bottom;
}

// The order matters: style and caption first, then the square from the caption's height, then a
// possible resize, and last the badges, which need the final caption. It can run again inside
// itself when it resizes the tile.
void kplGui3dTavIconProController::update_presentation() {
    kplIGui3dItem* tile = item();
    kplIGui3dMeshText* label = text();
    kplIGui3dItem* box = m_iconLetterBox ? m_iconLetterBox->item() : nullptr;
    if (!tile || !label || !box) return;
    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    // Functions and not stored values, because the size of the tile and of the text change during
    // this pass.
    auto W = [tile] { return tile->size().x; };
    auto H = [tile] { return tile->size().y; };
    auto T = [label] { return label->textBounds().size(); };

    if (!m_isMainBarMapIcon) label->set_overflow(m_isTabBarMapIcon);
    label->set_alignment(engine::TextAlignment::Center);
    label->Update();

    const EStyle style = tile->eVisualStyle();
    kplIGui3dMesh* tileMesh = tile->mesh();
    if (style == EStyle::IconStyle) {
        if (tileMesh) {
            if (m_withoutBackgroud || !skin) {
                tileMesh->set_texture(nullptr);
                tileMesh->set_color({0, 0, 0, 0});
            } else {
                tileMesh->set_texture(skin->itemBackgroundTexture());
                tileMesh->set_color(skin->itemBackgroundColor());
            }
        }
        // Icon style has no caption, so the whole tile is free for the square, see noCaption
        // below.
        label->set_text("");
    } else if (style == EStyle::RowStyle && tileMesh) {
        tileMesh->set_texture(nullptr);
        tileMesh->set_color({0, 0, 0, 0});
    }
    if (kplIGui3dMeshText* boxLabel = m_iconLetterBox->text()) boxLabel->set_text("");
    // A fixed font size is put back at each pass and comes before raise_caption, which may enlarge
    // it again to a readable size.
    if (m_fontSize > 0) {
        label->set_fontSize(m_fontSize);
        label->Update();
    }
    if (!label->text().empty() && !m_withoutText) raise_caption(*label, W());

    const bool noCaption = label->text().empty() && style == EStyle::IconStyle;
    // A tab bar's captions stand on one line side by side: each keeps the room of a whole line
    // (capitals and descenders), so that a caption with a "g" or a "y" draws on its neighbours'
    // line rather than higher by its descender.
    const float captionH =
        m_isTabBarMapIcon && !label->text().empty() ? std::max(T().y, label->MeasureText(kLineProbe).y) : T().y;
    // Later lines override earlier ones. A tile of 100 x 80 with a caption 20 high ends at 80 - 20
    // = 60, or at 80 without a caption. One of 80 x 100 keeps 80, or 80 - 20 = 60 in the tab bar.
    float s = W();
    if (m_isTabBarMapIcon) s = W() - captionH;
    if (noCaption) s = W();
    if (W() > H()) s = noCaption ? H() : H() - captionH;

    box->set_size({s, s, 0});
    SetLocal(box->transform(), {(W() - s) * 0.5f, 0, -0.001f});
    // Fills in the icon when the mesh has no texture yet; a picture already shown, such as the
    // selected one, is left alone.
    if (m_icon && m_icon->Icon() && iconMesh() && !iconMesh()->texture()) {
        show_look(false);
        show_tint(false);
    }

    // A size set here lays the widget out again at once; that pass does not resize.
    if (!m_resizing) {
        m_resizing = true;
        // Room for the caption plus one letter: text 50 wide and an "A" of 6 make the tile 56
        // wide. The tile is then wider than its caption, so the next pass does not grow it again.
        if (m_isTabBarMapIcon && W() < T().x && !m_withoutText)
            tile->set_size({T().x + label->MeasureText("A").x, H(), 0});
        if (m_isMainBarMapIcon && !m_withoutText) tile->set_size({W(), s + T().y + label->MeasureText("A").y, 0});
        m_resizing = false;
    }

    if (kplIGui3dMesh* mesh = iconMesh()) {
        mesh->set_scale({kPictureScale, kPictureScale, 1});
        mesh->Update();
        const float k = mesh->scale().x;
        const float m = box->size().x;
        label->set_containerSize(tile->size());
        // Starts the caption at the lower edge of the drawn picture, not of the square. With k =
        // 0.7 and a square of 60, the margin below the picture is 0.3 x 60 x 0.5 = 9, so the
        // offset is 9 - 60 = -51.
        label->set_offset({0, (1 - k) * m * 0.5f - s, 0});
    }

    if (m_isHide) {
        for (kplIGui3dMesh* mesh : {iconMesh(), static_cast<kplIGui3dMesh*>(m_timerIcon.get()), tileMesh})
            if (mesh) mesh->set_isTrasparent(true);
    } else {
        for (kplIGui3dMesh* mesh : {iconMesh(), static_cast<kplIGui3dMesh*>(m_timerIcon.get()), tileMesh})
            if (mesh) mesh->set_isTrasparent(false);
    }
    // Goes through the flagged setter, so the dimmed value is not taken for the holder's; this is
    // also how a change of IsDisable reaches the parts.
    set_tile_transparency(drawn_transparency());
    // A hidden widget that is not disabled keeps the touch state it had.
    if (m_isDisable)
        tile->set_isInteractive(false);
    else if (!m_isHide)
        tile->set_isInteractive(true);

    label->set_fontStyle(m_boldText ? engine::FontStyle::Bold : engine::FontStyle::Normal);
    if (engine::Transform* t = label->transform()) {
        const Vector3 p = t->localPosition();
        // Far in front of the other parts, which lie between 0 and about -0.005, so that neither
        // the picture nor a bar covers the caption. It replaces the small lift given in onAwake.
        t->set_localPosition({p.x, p.y, -0.07f});
    }

    const Vector3 full{W(), H(), 0};
    // Both branches set texture size and scale, so nothing is left over from the other branch when
    // the tile's style changes.
    auto bar = [&](kplGui3dMesh* mesh, engine::Vector2 cursorSize) {
        if (!mesh) return;
        mesh->set_size(full);
        if (style == EStyle::RowStyle) {
            if (skin) mesh->set_texture(skin->listCursorTexture());
            mesh->set_textureSize(cursorSize);
            mesh->set_scale(vnUtility::CalculateScale(full, 1));
        } else {
            if (skin) mesh->set_texture(skin->tavCircleEmptyBackground());
            mesh->set_textureSize({1, 1});
            mesh->set_scale({1, 1, 1});
        }
    };
    bar(m_feedbackBar.get(), {1, -1});
    bar(m_confirmActionBar.get(), {-1, -1});

    label->Update();
    if (engine::SceneObject* o = label->gameObject()) o->set_active(!m_withoutText);
    // Comes after the caption has its final text, offset and active state, because the timer badge
    // is placed by the bounds of the letters.
    place_badges(s);
    if (m_feedbackBar) m_feedbackBar->Update();
    if (m_confirmActionBar) m_confirmActionBar->Update();
    engine::Redraw::MarkSceneChanged();
}
