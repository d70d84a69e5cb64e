/*
 * Runs a form row that wraps a base row with optional parts around its label: a row icon, a
 * component holding a picture or a text field, a check box flag and a drop-down. onAwake wakes the
 * base row first, then hangs the parts under its item and subscribes to its layout, layer and
 * transparency changes. Setters store state and style single parts, while update_presentation
 * turns that state into sizes, positions and the label's room. Taps and key actions come back
 * through the parts' callbacks and are raised again with this row as sender. While the base row's
 * swipe options are open the parts take no taps, and their earlier state waits in
 * m_savedInteraction.
 */
#include "widgets/rows/kplGui3dTavCustomRowProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dDropDownProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <algorithm>
#include <string>

using engine::Vector3;
using kpl::Stage::Gui::System;
using EGfxState = kplGui3dButtonProControllerEGfxState;
using Action = kplKeyboardManagerControllerEKeybordAction;
using SD = kplSelectionManager::SelectionDataPtr;

namespace {

// The check box's picture at half its square.
constexpr float kFlagScale = 0.5f;
// The text field's value as large as the row's label, the drop-down's a little smaller
// (shares of the row height).
constexpr float kValueFont = 0.3f;
constexpr float kDropDownFont = 0.25f;

// These helpers accept a null controller or a controller without an item: setters then do nothing,
// and getters return false or a zero vector. Callers rely on this for parts that are not built
// yet.
kplIGui3dItem* ItemOf(const kplIGui3dBaseController* c) { return c ? c->item() : nullptr; }

void SetInteractive(const kplIGui3dBaseController* c, bool v) {
    if (kplIGui3dItem* i = ItemOf(c)) i->set_isInteractive(v);
}
bool Interactive(const kplIGui3dBaseController* c) {
    const kplIGui3dItem* i = ItemOf(c);
    return i && i->isInteractive();
}
void SetActive(const kplIGui3dBaseController* c, bool v) {
    if (kplIGui3dItem* i = ItemOf(c)) i->set_isActive(v);
}
bool Active(const kplIGui3dBaseController* c) {
    const kplIGui3dItem* i = ItemOf(c);
    return i && i->isActive();
}
// A missing part measures zero, so layout sums stay valid without it: with no flag, W - f.x is
// simply W.
Vector3 SizeOf(const kplIGui3dBaseController* c) {
    const kplIGui3dItem* i = ItemOf(c);
    return i ? i->size() : Vector3{};
}
void SetLocal(const kplIGui3dBaseController* c, const Vector3& p) {
    if (kplIGui3dItem* i = ItemOf(c)) i->transform()->set_localPosition(p);
}
// Shared corner style for the text field and the drop-down. The Update call comes last so that it
// covers all three settings.
void RoundCorners(kplIGui3dMesh* mesh) {
    if (!mesh) return;
    mesh->set_cornerMask(15);
    mesh->set_cornerRadius(0.01f);
    mesh->set_cornerResolution(10);
    mesh->Update();
}

} // namespace

kplGui3dTavCustomRowProController::kplGui3dTavCustomRowProController() = default;
kplGui3dTavCustomRowProController::~kplGui3dTavCustomRowProController() = default;

// Makes a button under the row's item, on the row's layer, with no texture, a fully transparent
// colour and an empty label, so nothing is drawn until a look is given. The reference is returned
// even when the button, its item or the row is missing, and in that case it is neither parented
// nor styled, so callers test get() before use.
kplControllerRef<kplIGui3dButtonProController> kplGui3dTavCustomRowProController::create_button(const char* name) {
    kplControllerRef<kplIGui3dButtonProController> ref = System::CreateButtonRef();
    kplIGui3dButtonProController* button = ref.get();
    kplIGui3dItem* row = m_baseItem.item();
    kplIGui3dItem* item = button ? button->item() : nullptr;
    if (!item || !row) return ref;
    item->transform()->SetParent(row->transform(), false);
    item->set_layer(row->layer());
    if (kplIGui3dMesh* mesh = item->mesh()) {
        mesh->set_texture(nullptr);
        mesh->set_color({0, 0, 0, 0});
    }
    item->set_name(name);
    button->set_label("");
    if (kplIGui3dMeshText* label = button->text()) label->Update();
    return ref;
}

// The base row must awake first, because its item is the parent of every part built here; without
// that item the method stops and no part exists.
void kplGui3dTavCustomRowProController::onAwake(engine::Component* behaviour) {
    m_baseItem.onAwake(behaviour);
    kplIGui3dItem* row = m_baseItem.item();
    if (!row) return;

    // These handlers are installed before the parts are built, so they have to cope with parts
    // that are still null.
    kplGui3dPanelParts::Follow(*row, {.layout = [this] { update_presentation(); },
                                      .layer = [this](int layer) { onLayerChanged(layer); },
                                      .transparency = [this](float t) { onTransparency(t); }});

    row->transform()->set_localPosition({0, 0, 0});
    if (kplIGui3dMeshText* label = m_baseItem.text()) {
        if (engine::Transform* t = label->transform()) {
            const Vector3 p = t->localPosition();
            t->set_localPosition({p.x, p.y, p.z - 0.001f});
        }
        label->set_text("test");
        label->Update();
    }

    m_baseItem.onShowOptions() += [this](kplIGui3dTavRowProController*) { onShowOptions(); };
    m_baseItem.onHideOptions() += [this](kplIGui3dTavRowProController*) { onHideOptions(); };
    // The base row passes itself as sender; the row's own event replaces that with this
    // controller, which is what subscribers hold.
    m_baseItem.onClickedCallback() += [this](kplIGui3dTavRowProController*) { m_onClickedRow(this); };
    m_baseItem.set_PercentualAreaRegion(100);

    if (kplIGui3dMeshText* label = m_baseItem.text()) {
        label->set_overflow(false);
        label->set_eOverflow(kplGui3dMeshTextEOverFlow::Continue);
        label->Update();
    }

    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    const float rowH = vnUtility::CalculateHeightRow(0);

    m_icon = create_button("_icon");
    if (kplIGui3dButtonProController* icon = m_icon.get()) {
        // Assigning an empty event drops whatever handlers the button came with, so on_icon_gfx
        // alone decides how the picture reacts to a state change.
        icon->onGfxStateCallback() = kplGui3dButtonProGfxEvent{};
        icon->onGfxStateCallback() +=
            [this](kplIGui3dButtonProController* b, EGfxState s) { on_icon_gfx(b, m_iconModel, s); };
        icon->onClickedCallback() += [this](kplIGui3dButtonProController*) { m_onClickedComponent(this); };
    }

    m_iconRow = create_button("_iconRow");
    if (kplIGui3dButtonProController* iconRow = m_iconRow.get()) {
        iconRow->onGfxStateCallback() = kplGui3dButtonProGfxEvent{};
        iconRow->onGfxStateCallback() +=
            [this](kplIGui3dButtonProController* b, EGfxState s) { on_icon_gfx(b, m_iconRowModel, s); };
        // shown with a row icon only: before it is laid out its collider would take the
        // taps meant for whatever lies under the row
        iconRow->item()->set_isActive(false);
    }

    m_oText = System::CreateTextRef();
    if (kplIGui3dTextProController* field = m_oText.get(); field && field->item()) {
        kplIGui3dItem* fieldItem = field->item();
        fieldItem->set_name("oText");
        // The field is a child of the component, not of the row, so it moves with the component
        // and its local position is measured from the component's corner.
        if (kplIGui3dItem* icon = ItemOf(m_icon.get())) fieldItem->transform()->SetParent(icon->transform(), false);
        fieldItem->set_layer(row->layer());
        if (kplIGui3dMeshText* t = field->text()) {
            t->set_password(false);
            t->set_fontSize(rowH * kValueFont);
            t->set_overflow(false);
        }
        field->set_placeholderValue("");
        field->set_editable(true);
        if (skin) field->set_backgroundColor(skin->tavDropDownColor());
        RoundCorners(fieldItem->mesh());
        field->Update();
        fieldItem->transform()->set_localPosition({0, 0, -0.002f});
        // The field may have no keyboard event, hence the test; in that case edits are not
        // reported through onKeyboard.
        if (kplKeyboardManagerEvent* keyboard = field->onKeyboardCallback())
            *keyboard +=
                [this](kplIKeyboardManagerController*, Action a, kplIGui3dTextProController* f) { onKeyboard(a, f); };
        fieldItem->selectionCallbacks()->onClickedCallback() += [this](const SD&) { onTextClicked(); };
    }

    // the drop-down is there, hidden, from the start: owners fill and subscribe it
    // before they show it
    build_drop_down();

    m_zHeight = 0;
}

// The flag is built when the row first shows it: most rows show none, and a list of rows
// would otherwise build (and tear down) one for every row. A part built after the row is
// given what the row gave its parts so far (layer, transparency, the swipe options' hold
// on taps), so it is as it would have been from the start.
void kplGui3dTavCustomRowProController::adopt_part(kplIGui3dItem& part) {
    kplIGui3dItem* row = m_baseItem.item();
    if (!row) return;
    part.set_layer(row->layer());
    // The optional stays empty until onTransparency has run once; before that the part keeps its
    // own transparency instead of being forced to a made-up value.
    if (m_transparency) part.set_transparency(*m_transparency);
}

kplIGui3dButtonProController* kplGui3dTavCustomRowProController::build_flag() {
    // Safe to call repeatedly: an existing flag is returned as it is, and without a row item
    // nothing is built and the result is null.
    if (m_flag || !m_baseItem.item()) return m_flag.get();
    m_flag = create_button("_flag");
    kplIGui3dButtonProController* flag = m_flag.get();
    if (!flag || !flag->item()) return flag;
    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dMesh* mesh = flag->item()->mesh(); mesh && skin) mesh->set_color(skin->tavDefaultIconColor());
    flag->set_toggle(true);
    // The flag's picture follows m_flagValue through show_flag_value, not the button's graphic
    // state, so the button's own state handlers are removed.
    flag->onGfxStateCallback() = kplGui3dButtonProGfxEvent{};
    flag->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    flag->onClickedCallback() += [this](kplIGui3dButtonProController*) { onFlagClicked(); };
    // Building does not show the flag; set_flag activates it afterwards, once it has its layer,
    // value and place.
    flag->item()->set_isActive(false);
    adopt_part(*flag->item());
    // If the swipe options are open, the new flag joins the parts on hold: its own setting is
    // recorded for onHideOptions and it is made untappable now. Without the record, closing the
    // options would give it the state saved when no flag existed, which is false.
    if (m_savedInteraction) {
        m_savedInteraction->flag = flag->item()->isInteractive();
        flag->item()->set_isInteractive(false);
    }
    // A value given before the flag existed was only remembered, so it is drawn now. If none was
    // ever given, the texture stays empty.
    if (m_flagValueSet) show_flag_value();
    // where the last layout would have put it
    if (m_laidOut) {
        // Uses the same size formula as update_presentation, so the flag lands where a full layout
        // would put it, without running one.
        const Vector3 size = m_baseItem.item()->size();
        place_flag(size.x, size.y, vnUtility::CalculateComponentSize(size.x, 1));
    }
    return flag;
}

kplIGui3dDropDownProController* kplGui3dTavCustomRowProController::build_drop_down() {
    kplIGui3dItem* row = m_baseItem.item();
    // Like build_flag, this returns the existing part on later calls, so set_isDropDown can call
    // it freely without losing the entries and subscribers that owners added.
    if (m_dropDown || !row) return m_dropDown.get();
    m_dropDown = System::CreateDropDownRef();
    kplIGui3dDropDownProController* dropDown = m_dropDown.get();
    if (!dropDown || !dropDown->item()) return dropDown;
    kplIGui3dItem* dropItem = dropDown->item();
    engine::Transform* t = dropItem->transform();
    t->SetParent(row->transform(), false);
    const Vector3 p = t->localPosition();
    t->set_localPosition({p.x, p.y, 0});
    dropItem->set_layer(row->layer());
    if (kplIGui3dMesh* mesh = dropItem->mesh()) mesh->set_texture(nullptr);
    dropDown->set_eVisualItemsStyle(kplGui3dDropDownProControllerEVisualItemsStyle::Normal);
    if (kplIGui3dMeshText* text = dropDown->text()) {
        text->Update();
        text->set_fontSize(vnUtility::CalculateHeightRow(0) * kDropDownFont);
    }
    // Hidden until set_isDropDown(true) activates it, though owners can already fill it.
    dropItem->set_isActive(false);
    dropDown->set_keepText(true);
    // the row's choices are words without pictures: no room kept for one before them
    dropDown->set_keepIcon(false);
    RoundCorners(dropItem->mesh());
    adopt_part(*dropItem);
    return dropDown;
}

// The selection subscribers are cleared before the reference is dropped, so owners are not called
// through a drop-down that outlives this row. The base row goes last because the parts hang under
// its item.
void kplGui3dTavCustomRowProController::onDestroy() {
    if (kplIGui3dDropDownProController* dropDown = m_dropDown.get()) dropDown->onSelectionChangedCallback().Clear();
    m_dropDown = nullptr;
    m_baseItem.onDestroy();
}

// ---- properties

void kplGui3dTavCustomRowProController::set_isOnlyText(bool v) {
    // Read-only text takes no taps itself. The component's width and the field's background follow
    // at the next update_presentation, which reads this value.
    m_isOnlyText = v;
    SetInteractive(m_oText.get(), !v);
}

bool kplGui3dTavCustomRowProController::isTextEditable() const {
    const kplIGui3dTextProController* field = m_oText.get();
    return field && field->editable();
}
void kplGui3dTavCustomRowProController::set_isTextEditable(bool v) {
    if (kplIGui3dTextProController* field = m_oText.get()) field->set_editable(v);
}

bool kplGui3dTavCustomRowProController::isPassword() const {
    const kplIGui3dTextProController* field = m_oText.get();
    const kplIGui3dMeshText* t = field ? field->text() : nullptr;
    return t && t->password();
}
void kplGui3dTavCustomRowProController::set_isPassword(bool v) {
    kplIGui3dTextProController* field = m_oText.get();
    if (kplIGui3dMeshText* t = field ? field->text() : nullptr) {
        t->set_password(v);
        t->Update();
    }
}

// Tells whether the check box is shown, not whether it is ticked; the tick is m_flagValue.
bool kplGui3dTavCustomRowProController::flag() const { return Active(m_flag.get()); }
// Hiding passes the existing flag or null and so never builds one. This call does not lay out the
// row: the component and the label make room for the flag at the next update_presentation.
void kplGui3dTavCustomRowProController::set_flag(bool v) { SetActive(v ? build_flag() : m_flag.get(), v); }

void kplGui3dTavCustomRowProController::set_isDropDown(bool v) {
    // Either value hides the text field and the flag and ends password and edit mode. This comes
    // before the layout, which reads flag() and isTextEditable() to share out the width; a flag
    // still shown would cost the drop-down a square.
    SetActive(m_oText.get(), false);
    m_isDropDown = v;
    SetActive(m_flag.get(), false);
    set_isPassword(false);
    set_isTextEditable(false);
    if (v) build_drop_down();
    update_presentation();
    // Activated after the layout, so the drop-down appears at its final size and place. The
    // component and the drop-down exclude each other here.
    SetActive(m_dropDown.get(), v);
    SetActive(m_icon.get(), !v);
}

void kplGui3dTavCustomRowProController::set_isArrowSubMenuVisible(bool v) {
    m_baseItem.set_isArrowSubMenuVisible(v);
    // The base row's Update can close open swipe options silently, so the parts' taps are restored
    // right after it.
    m_baseItem.Update();
    restore_if_closed();
}

// Reads the live state of the component, so it returns false while the swipe options hold the
// parts' taps, even if the component was clickable before.
bool kplGui3dTavCustomRowProController::isComponentClickable() const { return Interactive(m_icon.get()); }
void kplGui3dTavCustomRowProController::set_isComponentClickable(bool v) { SetInteractive(m_icon.get(), v); }

bool kplGui3dTavCustomRowProController::isGesturable() const {
    const kplIGui3dItem* row = m_baseItem.item();
    return row && row->isGesturable();
}
void kplGui3dTavCustomRowProController::set_isGesturable(bool v) {
    if (kplIGui3dItem* row = m_baseItem.item()) row->set_isGesturable(v);
}

// ---- icons, text, flag

void kplGui3dTavCustomRowProController::show_look(kplIGui3dButtonProController* button, const IconModel& icon,
                                                  bool selected) {
    // Copies one of the model's two looks (texture, size, offset and colour) to the button's mesh.
    // The mesh scale is not touched here; it is set in update_presentation.
    kplIGui3dMesh* mesh = button && button->item() ? button->item()->mesh() : nullptr;
    if (!mesh) return;
    const Vector3 size = selected ? icon.IconSelectedTextureSize() : icon.IconTextureSize();
    const Vector3 offset = selected ? icon.IconSelectedTextureOffset() : icon.IconTextureOffset();
    mesh->set_texture(selected ? icon.IconSelected() : icon.Icon());
    mesh->set_textureSize({size.x, size.y});
    mesh->set_textureOffset({offset.x, offset.y});
    mesh->set_color(selected ? icon.IconSelectedTextureColor() : icon.IconTextureColor());
    mesh->Update();
}

// Turns the component into a picture. The text field lies over it, so its background is cleared to
// let the picture show and its interaction is switched off so that taps reach the component. A
// later setText makes the field interactive again, so the order of the two calls matters.
void kplGui3dTavCustomRowProController::setComponentIcon(std::optional<IconModel> icon, float scale) {
    m_iconModel = std::move(icon);
    if (!m_iconModel) return;
    show_look(m_icon.get(), *m_iconModel, false);
    m_iconScale = scale;
    if (kplIGui3dTextProController* field = m_oText.get(); field && field->item()) {
        if (kplIGui3dMesh* mesh = field->item()->mesh()) {
            mesh->set_texture(nullptr);
            mesh->set_color({0, 0, 0, 0});
            mesh->Update();
        }
        field->item()->set_isInteractive(false);
    }
    update_presentation();
}

void kplGui3dTavCustomRowProController::setRowIcon(std::optional<IconModel> icon, float scale) {
    m_iconRowModel = std::move(icon);
    m_iconRowScale = scale;
    // Without a model the button is inactive, so its collider takes no taps.
    if (kplIGui3dItem* item = ItemOf(m_iconRow.get())) item->set_isActive(m_iconRowModel.has_value());
    if (!m_iconRowModel) return;
    show_look(m_iconRow.get(), *m_iconRowModel, false);
    update_presentation();
}

// Any state other than Selected brings the normal look back. A model without a selected texture
// keeps its current look on Selected, so the picture does not vanish, and no layout is run.
void kplGui3dTavCustomRowProController::on_icon_gfx(kplIGui3dButtonProController* button,
                                                    const std::optional<IconModel>& model, EGfxState state) {
    if (!model) return;
    if (state == EGfxState::Selected) {
        if (!model->IconSelected()) return;
        show_look(button, *model, true);
    } else {
        show_look(button, *model, false);
    }
    update_presentation();
}

// Sets the value, the placeholder and the anchor, and makes the field tappable even when it is not
// editable; onTextClicked then passes such taps on. The field itself is refreshed, but its width
// is measured anew only in update_presentation.
void kplGui3dTavCustomRowProController::setText(const std::string& value, const std::string& placeholder,
                                                engine::TextAnchor anchor) {
    kplIGui3dTextProController* field = m_oText.get();
    if (!field) return;
    field->set_textValue(value);
    field->set_placeholderValue(placeholder);
    if (kplIGui3dMeshText* t = field->text()) t->set_anchor(anchor);
    SetInteractive(field, true);
    field->Update();
}

std::string kplGui3dTavCustomRowProController::getText() const {
    const kplIGui3dTextProController* field = m_oText.get();
    return field ? field->textValue() : std::string();
}

// Works before the flag is built: the value is kept and m_flagValueSet tells build_flag to draw
// it. No change event is raised, so an owner can set the value from its own handler without a
// loop.
void kplGui3dTavCustomRowProController::setFlagValue(bool value) {
    m_flagValue = value;
    m_flagValueSet = true;
    show_flag_value();
}

void kplGui3dTavCustomRowProController::show_flag_value() {
    kplIGui3dButtonProController* flag = m_flag.get();
    kplIGui3dMesh* mesh = flag && flag->item() ? flag->item()->mesh() : nullptr;
    if (!mesh) return;
    if (kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin())
        mesh->set_texture(m_flagValue ? skin->tavCheckmarkOnTexture() : skin->tavCheckmarkOffTexture());
    mesh->Update();
}

// ---- input

void kplGui3dTavCustomRowProController::onFlagClicked() {
    // The value is flipped before the event, so subscribers receive the new state: from false, a
    // tap reports true.
    setFlagValue(!m_flagValue);
    m_onFlagValueChange(this, m_flagValue);
}

// A tap on an editable field starts an edit and is not reported here; on a read-only field it
// counts as a tap on the component beneath.
void kplGui3dTavCustomRowProController::onTextClicked() {
    if (!isTextEditable()) m_onClickedComponent(this);
}

void kplGui3dTavCustomRowProController::onKeyboard(Action action, kplIGui3dTextProController* field) {
    switch (action) {
    // Done reports the final text. The exchange reads and clears the cancel mark in one step, so
    // Cancel, Done raises nothing, while the next Done without a Cancel raises m_onTextChange as
    // usual.
    case Action::Done:
        // a cancelled edit ends with Cancel and then Done over the restored text
        if (std::exchange(m_editCancelled, false)) return;
        m_onTextChange(this, field ? field->textValue() : getText());
        break;
    case Action::Cancel: m_editCancelled = true; break;
    // Any other action means editing goes on, so an old cancel mark must not swallow the next
    // Done.
    default: m_editCancelled = false; break;
    }
}

void kplGui3dTavCustomRowProController::onShowOptions() {
    // The states are saved once, before the parts are switched off. If the options are shown again
    // without a hide between, a second save would record false for all three and the parts would
    // stay dead after closing.
    if (!m_savedInteraction)
        m_savedInteraction =
            SavedInteraction{Interactive(m_icon.get()), Interactive(m_oText.get()), Interactive(m_flag.get())};
    SetInteractive(m_icon.get(), false);
    SetInteractive(m_oText.get(), false);
    SetInteractive(m_flag.get(), false);
}

void kplGui3dTavCustomRowProController::onHideOptions() {
    // The copy is taken before the reset, so the hold is already released when the parts get their
    // states back.
    const SavedInteraction saved = m_savedInteraction.value_or(SavedInteraction{});
    m_savedInteraction.reset();
    SetInteractive(m_icon.get(), saved.component);
    SetInteractive(m_oText.get(), saved.textField);
    SetInteractive(m_flag.get(), saved.flag);
}

// Called on every layout and after an arrow change. It does nothing unless a hold is active and
// the base row reports its options hidden, so repeated calls do not restore twice.
void kplGui3dTavCustomRowProController::restore_if_closed() {
    // a layout of the base row closes open options without raising onHideOptions
    if (m_savedInteraction && m_baseItem.isHide()) onHideOptions();
}

// ---- item handlers

void kplGui3dTavCustomRowProController::onLayerChanged(int layer) {
    kplGui3dPanelParts::MoveToLayer(m_baseItem.item(), layer);
    kplGui3dPanelParts::MoveToLayer(ItemOf(m_oText.get()), layer);
    kplGui3dPanelParts::MoveToLayer(ItemOf(m_icon.get()), layer);
    kplGui3dPanelParts::MoveToLayer(ItemOf(m_dropDown.get()), layer);
    kplGui3dPanelParts::MoveToLayer(ItemOf(m_flag.get()), layer);
    kplGui3dPanelParts::MoveToLayer(ItemOf(m_iconRow.get()), layer);
}

void kplGui3dTavCustomRowProController::onTransparency(float t) {
    // Remembered for parts built later; adopt_part applies it to them.
    m_transparency = t;
    for (kplIGui3dItem* i : {m_baseItem.item(), ItemOf(m_oText.get()), ItemOf(m_icon.get()), ItemOf(m_dropDown.get()),
                             ItemOf(m_flag.get()), ItemOf(m_iconRow.get())})
        if (i) i->set_transparency(t);
}

// ---- layout

void kplGui3dTavCustomRowProController::place_flag(float W, float H, engine::Vector2 componentSize) {
    // Sizes the flag to one component square, flush with the row's right edge and centred in
    // height. Local y runs downwards as negative: with H = 60 and a flag height of 40, y is (60 -
    // 40) * -0.5 = -10.
    kplIGui3dButtonProController* flagButton = m_flag.get();
    if (!flagButton || !flagButton->item()) return;
    flagButton->item()->set_size({componentSize.x, componentSize.y, 0});
    const Vector3 f = SizeOf(flagButton);
    SetLocal(flagButton, {W - f.x, (H - f.y) * -0.5f, -0.001f});
    if (kplIGui3dMesh* mesh = flagButton->item()->mesh()) {
        mesh->set_scale(vnUtility::CalculateScale(flagButton->item()->size(), kFlagScale));
        mesh->Update();
    }
}

// Computes the whole layout from the current state; it can be repeated at any time. The order
// counts: the row icon moves the label's start, which the width sharing needs, the component's
// size places the field inside it, and the label's region comes last, from what the right-hand
// parts took.
void kplGui3dTavCustomRowProController::update_presentation() {
    kplIGui3dItem* row = m_baseItem.item();
    kplIGui3dMeshText* label = m_baseItem.text();
    if (!row || !label) return;
    // From here on build_flag may place a late flag itself, since the row has been laid out at
    // least once.
    m_laidOut = true;
    restore_if_closed();
    const Vector3 rowSize = row->size();
    const float W = rowSize.x, H = rowSize.y;
    const engine::Vector2 componentSize = vnUtility::CalculateComponentSize(W, 1);
    kplIGui3dButtonProController* icon = m_icon.get();
    kplIGui3dButtonProController* iconRow = m_iconRow.get();
    kplIGui3dButtonProController* flagButton = m_flag.get();
    kplIGui3dTextProController* field = m_oText.get();
    kplIGui3dDropDownProController* dropDown = m_dropDown.get();

    // 1. the row icon, and the label after it
    if (m_iconRowModel && iconRow) {
        const float h_c = SizeOf(icon).y;
        iconRow->item()->set_size({componentSize.x, componentSize.y, 0});
        if (kplIGui3dMesh* mesh = iconRow->item()->mesh()) {
            mesh->set_scale(vnUtility::CalculateScale(iconRow->item()->size(), m_iconRowScale));
            mesh->Update();
        }
        SetLocal(iconRow, {0, (H - h_c) * -0.5f, -0.001f});
        m_baseItem.set_ignoreTextOffset(true);
        // The label begins where the row icon ends; labelStart below reads this offset, so this
        // step has to come first.
        label->set_offset({SizeOf(iconRow).x, label->offset().y, 0});
    }

    // Fields and values end where the check boxes' pictures end, a margin in from the
    // row's right edge, and leave the label what it needs: they take half the row, less
    // when the label needs more and they need less (so a label is not cut while there is
    // room for it), never less than they need themselves.
    const float margin = 0.35f * componentSize.x;
    const float labelStart = label->offset().x;
    const float labelNeed = label->text().empty() ? 0.0f : label->MeasureText(label->text()).x;
    const bool flagShown = flag();
    auto share = [&](float need) {
        // a hair more for the label, so that a label given just its width is not cut by
        // the rounding of its room; a shown flag takes its square from that room
        const float flagRoom = flagShown ? componentSize.x : 0.0f;
        const float room = W - margin - margin - labelStart - labelNeed - flagRoom - 0.002f * W;
        // With W = 1, margin 0.035, a label start of 0.1, a label need of 0.5 and no flag, room is
        // 1 - 0.07 - 0.1 - 0.5 - 0.002 = 0.328. A part needing 0.2 gets 0.328, one needing 0.4
        // gets 0.4 at the label's cost, and one needing 0.7 stops at half the row, 0.5.
        return std::max(0.0f, std::min(W * 0.5f, std::max(need, room)));
    };
    float right = 0; // the width the right-hand parts take from the row's end

    // 2. the component and the value text
    if (icon && field) {
        kplIGui3dMeshText* fieldText = field->text();
        const bool textShown = m_isOnlyText || isTextEditable();
        if (textShown) {
            float need = 0;
            if (fieldText) {
                // The wider of value and placeholder counts, so neither is cut when the other is
                // shown. With 0.2 and 0.3 and H = 0.06, an editable field needs 0.3 + 0.03 = 0.33,
                // read-only text just 0.3. If both are empty the need is 0 and the field takes the
                // free room, up to half the row.
                for (const std::string& t : {field->textValue(), field->placeholderValue()})
                    if (!t.empty()) need = std::max(need, fieldText->MeasureText(t).x);
                if (!m_isOnlyText && need > 0) need += H * 0.5f; // the field's own padding
            }
            icon->item()->set_size({share(need), H, 0});
        } else {
            icon->item()->set_size({componentSize.x, componentSize.y, 0});
            if (kplIGui3dMesh* mesh = icon->item()->mesh()) {
                mesh->set_scale(vnUtility::CalculateScale(icon->item()->size(), m_iconScale));
                mesh->Update();
            }
        }
        // Read-only text is drawn without a field background, like a plain value.
        if (m_isOnlyText) field->set_backgroundColor({0, 0, 0, 0});
        if (fieldText) fieldText->set_offset({0, 0, 0});
        if (fieldText) fieldText->Update();
    }

    // 3. the flag in the last square
    place_flag(W, H, componentSize);

    const Vector3 c = SizeOf(icon);
    const Vector3 f = SizeOf(flagButton);
    // 4.-6. the text field inside the component, the component left of the flag (or a
    // margin in from the end when it holds text)
    const bool textComponent = m_isOnlyText || isTextEditable();
    // The field is two thirds of the component's height and centred in it below: for c.y = 60 it
    // is 40 high and sits at y = (40 - 60) * 0.5 = -10.
    if (field && field->item()) field->item()->set_size({c.x, c.y / 1.5f, 0});
    if (icon) {
        // The right edge of the component: the flag's left edge if a flag is shown, else a margin
        // in for text, or the row's very end for a picture.
        const float end = flagShown ? W - f.x : (textComponent ? W - margin : W);
        SetLocal(icon, {end - c.x, (H - c.y) * -0.5f, -0.001f});
        if (field && field->item()) {
            const Vector3 t = field->item()->size();
            // Set one further z step of 0.001 beyond the component, keeping the field in front of
            // the button it covers.
            SetLocal(field, {0, (t.y - c.y) * 0.5f, icon->item()->transform()->localPosition().z - 0.001f});
        }
        // a picture leaves the label the empty part of its square (it is drawn at its
        // scale in the middle) and half the margin (its cell has a clear edge of its
        // own), so a label is not cut beside room it could have
        const float drawn =
            textComponent ? c.x : c.x * (1.0f + std::clamp(m_iconScale, 0.0f, 1.0f)) * 0.5f - 0.5f * margin;
        // Counts the component only when it has something to show. For a picture with c.x = 0.1,
        // scale 0.6 and margin 0.035, drawn is 0.1 * 1.6 * 0.5 - 0.0175 = 0.0625; without a flag
        // that is all of right, so the label may run into the square's empty part.
        if (!m_withoutIcon && (m_iconModel || textComponent)) right = W - end + drawn;
    }
    // Covers a flag standing without a counted component; otherwise right already includes the
    // flag's square.
    if (flagShown) right = std::max(right, f.x);

    // 7. the drop-down
    if (m_isDropDown && dropDown && dropDown->item()) {
        const float h = H / 1.5f;
        // Room for the longest choice plus one and a half heights: with H = 0.06, h is 0.04, and a
        // text of 0.2 needs 0.02 + 0.2 + 0.04 = 0.26.
        const float need = 0.5f * h + dropDown->maxTextLength() + h;
        dropDown->item()->set_size({share(need), h, 0});
        const Vector3 d = dropDown->item()->size();
        SetLocal(dropDown, {W - d.x - margin, d.y * 0.5f - H * 0.5f, -0.001f});
        if (kplIGui3dButtonProController* arrow = dropDown->Arrow(); arrow && arrow->item())
            if (kplIGui3dMesh* mesh = arrow->item()->mesh()) {
                mesh->set_scale(vnUtility::CalculateScale(arrow->item()->size(), 0.5f));
                mesh->Update();
            }
        right = std::max(right, d.x + margin);
    }

    // 8. without the component the flag stands at the right end
    if (m_withoutIcon) {
        // Done on every layout, so the component stays hidden while m_withoutIcon is set. Its
        // width was already left out of right above.
        SetActive(icon, false);
        if (flagButton) {
            // centred on its own height: a text component is as high as the row
            SetLocal(flagButton, {W - f.x, (H - f.y) * -0.5f, -0.001f});
            if (kplIGui3dMesh* mesh = flagButton->item()->mesh()) mesh->Update();
        }
    }

    // 9. the label region: the row less the label's offset, the right-hand parts and a
    // margin between them
    if (W > 0) {
        const float free = W - labelStart;
        // With W = 1, labelStart 0.1, right 0.3 and margin 0.035, room is 0.565, so the label gets
        // 0.565 of the row. The clamp turns a negative room into 0, and the W > 0 test keeps the
        // division valid before the row has a size.
        const float room = W - labelStart - right - (right > 0 ? margin : 0.0f);
        // the label's share of the row (the base row gives the text that share of the width)
        m_baseItem.set_overflowScale({free > 0 ? std::clamp(room / W, 0.0f, 1.0f) : 1.0f, 1, 0});
    }
    // Refreshes the label last, after its offset and overflow scale are both set.
    label->Update();
}
