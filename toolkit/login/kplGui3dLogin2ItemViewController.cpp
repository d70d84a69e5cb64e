/*
 * Builds the form that edits one connection and moves its values to and from the row being edited.
 * Show first calls Hide, which saves and releases the row edited before, then fills the fields
 * from the new row's record and fits the form under the list's title bar. While the form is open
 * its controls hold the values; the record is written only in Hide. The colour picker and the
 * camera view are overlays, and opening one closes the other. Whether an overlay is open is read
 * from its item's active state, so no separate flag has to be kept in step.
 */
#include "toolkit/login/kplGui3dLogin2ItemViewController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Texture2D.h"
#include "toolkit/classic/kplGui3dClassicParts.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dBarController.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/login/kplGui3dLoginParts.h"
#include "toolkit/login/kplIGui3dLogin2Controller.h"
#include "toolkit/login/kplIGui3dLogin2ItemController.h"
#include "toolkit/login/kplLogin2ItemProperties.h"

#include <algorithm>

using engine::Color;
using engine::Vector3;

namespace {

constexpr const char* kOwner = "kplGui3dLogin2ItemView";
// the height of the toolkit's view in world units
constexpr float kViewHeight = 2;

kplIGui3dItem* ItemOf(const kplIGui3dBaseController* c) { return kplGui3dClassicParts::ItemOf(c); }

// Moves an item within its parent but keeps its z, which holds the stacking chosen at creation. A
// missing item is ignored, so callers need no check.
void Place(kplIGui3dItem* item, float x, float y) {
    if (!item) return;
    const Vector3 p = item->transform()->localPosition();
    item->transform()->set_localPosition({x, y, p.z});
}

} // namespace

kplGui3dLogin2ItemViewController::kplGui3dLogin2ItemViewController() = default;
kplGui3dLogin2ItemViewController::~kplGui3dLogin2ItemViewController() = default;

// Depths decide what covers what: fields at -0.01, the camera view at -0.02, the picker at -0.03,
// with smaller z nearer the viewer. update_presentation runs at the end, when all the parts it
// places have been made.
void kplGui3dLogin2ItemViewController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;
    m_baseItem = kplGui3dClassicParts::CreateItem(*obj, this);
    m_baseItem->onScreenChangedCallback() += [this](float, float) { update_presentation(); };
    m_baseItem->onSizeChangedCallback() += [this](kplIGui3dItem*, Vector3, Vector3) { update_presentation(); };
    // The picker's back panel and shade are not in this list; onColorPiker gives them the picker's
    // layer each time it opens.
    m_baseItem->onLayerChangedCallback() += [this](engine::SceneObject* o, int) {
        if (!o) return;
        for (kplIGui3dBaseController* part : std::initializer_list<kplIGui3dBaseController*>{
                 m_txtName.get(), m_txtHost.get(), m_txtUser.get(), m_txtPassword.get(), m_txtColor.get(),
                 m_txtImage.get(), m_txtNameValue.get(), m_txtHostValue.get(), m_txtUserValue.get(),
                 m_txtPasswordValue.get(), m_bgColor.get(), m_bgColorText.get(), m_bgImage.get(), m_colorPiker.get(),
                 m_imageSnap.get()})
            kplGui3dClassicParts::MoveToLayer(ItemOf(part), o->layer());
        if (m_textItem) kplGui3dClassicParts::MoveToLayer(m_textItem->gameObject(), o->layer());
    };
    if (kplIGui3dMesh* mesh = m_baseItem->mesh()) {
        mesh->set_color(Color(0.1f, 0.1f, 0.1f, 1));
        mesh->Update();
    }

    m_textItem = kplGui3dClassicParts::CreateText(*obj, -0.01f);
    m_textItem->set_editable(false);

    // The table ties each reference to its object name and caption. Note the last entry:
    // m_txtImage carries the caption for the text colour and is laid out above m_bgColorText, not
    // above the picture.
    const struct {
        kplControllerRef<kplIGui3dTextController>* field;
        const char* name;
        const char* text;
    } labels[] = {{&m_txtName, "_txtName", "TITLE"},         {&m_txtHost, "_txtHost", "IP ADDRESS"},
                  {&m_txtUser, "_txtUser", "USERNAME"},      {&m_txtPassword, "_txtPassword", "PASSWORD"},
                  {&m_txtColor, "_txtColor", "COLOR IMAGE"}, {&m_txtImage, "_txtImage", "COLOR TEXT"}};
    for (const auto& l : labels) {
        *l.field = kplGui3dClassicParts::CreateTextField(*obj, l.name, -0.01f, kOwner);
        kplIGui3dTextController* field = l.field->get();
        // A label that cannot be made leaves its reference empty, and the layout then skips it
        // while keeping its space.
        if (!field) continue;
        field->item()->set_isInteractive(false);
        if (kplIGui3dMesh* mesh = field->item()->mesh()) mesh->set_isTrasparent(true);
        if (kplIGui3dMeshText* t = field->text()) {
            t->set_color(Color(1, 1, 1, 1));
            t->set_fontSize(0.8f * kplGui3dSystem::fontSize());
            t->set_text(l.text);
            t->Update();
        }
    }

    using KT = engine::TouchScreenKeyboardType;
    kplGui3dLoginParts::CreateValueFields(
        *obj,
        {{&m_txtNameValue, "_txtNameValue", "Account name", KT::Default, true, false, false},
         {&m_txtHostValue, "_txtHostValue", "Host name or IP address", KT::URL, false, false, false},
         {&m_txtUserValue, "_txtUserValue", "User's account", KT::Default, false, false, false},
         {&m_txtPasswordValue, "_txtPasswordValue", "User's password", KT::Default, false, true, true}},
        kOwner);

    for (auto* button : {&m_bgColor, &m_bgColorText, &m_bgImage}) {
        const char* name = button == &m_bgColor ? "_bgColor" : button == &m_bgColorText ? "_bgColorText" : "_bgImage";
        *button = kplGui3dClassicParts::CreateButton(*obj, name, -0.01f, kOwner);
        kplIGui3dButtonController* b = button->get();
        if (!b) continue;
        if (kplIGui3dMesh* mesh = b->item()->mesh()) {
            mesh->set_color(kplGui3dSystem::backgroundColorWidget());
            kplGui3dClassicParts::SetWidgetCorners(*mesh);
            mesh->Update();
        }
        if (kplSelectionCallbacks* callbacks = b->item()->selectionCallbacks()) callbacks->set_lostClickIfDragged(true);
    }
    // Both swatches use one handler, which learns from its argument which of them was pressed and
    // so whose colour to edit.
    for (auto* swatch : {m_bgColor.get(), m_bgColorText.get()})
        if (swatch) swatch->onClickedCallback() += [this](kplIGui3dButtonController* b) { onColorPiker(b); };
    if (kplIGui3dButtonController* image = m_bgImage.get())
        if (kplSelectionCallbacks* callbacks = image->item()->selectionCallbacks())
            callbacks->onClickedCallback() += [this](const kplSelectionManager::SelectionDataPtr&) { onImagePiker(); };

    // The picker tints its panel at half opacity: an opaque panel in the editor's colour
    // stands just behind it, so the form's fields do not show through.
    m_pickerBack = kplGui3dClassicParts::CreateButton(*obj, "_pickerBack", -0.0125f, kOwner);
    if (kplIGui3dButtonController* back = m_pickerBack.get()) {
        // A panel that took presses here would lie over the form's fields and catch those meant
        // for them.
        back->item()->set_isInteractive(false);
        if (kplIGui3dMesh* mesh = back->item()->mesh()) {
            mesh->set_color(Color(0.1f, 0.1f, 0.1f, 1));
            kplGui3dClassicParts::SetWidgetCorners(*mesh);
            mesh->Update();
        }
    }
    // While the picker is open the pop-ups' backdrop (the modal region's colour over the
    // whole view, the title bar too) lies behind the picker's panel: the fields the panel
    // covers in part read as set back rather than as words cut off. It takes no taps, so
    // that the swatch still closes the picker.
    m_pickerShade = kplGui3dClassicParts::CreateButton(*obj, "_pickerShade", -0.012f, kOwner);
    if (kplIGui3dButtonController* shade = m_pickerShade.get()) shade->item()->set_isInteractive(false);
    // in front of the form's words (their text lies 0.02 in front of the form), so that the
    // panel and the backdrop behind the picker cover them
    m_colorPiker =
        kplGui3dLoginParts::Create<kplIGui3dColorController>("Create3dColor", *obj, "_colorPiker", -0.03f, kOwner);
    // Picker, back panel and shade start out inactive, so pickerShowing is false and the first
    // press on a swatch opens the picker instead of closing it.
    close_picker();
    m_imageSnap = kplGui3dLoginParts::Create<kplIGui3dWebCameraImageController>("Create3dWebCameraImage", *obj,
                                                                                "_imageSnap", -0.02f, kOwner);
    if (kplIGui3dWebCameraImageController* snap = m_imageSnap.get()) {
        snap->Resize(320, 240, 30);
        snap->set_colorBars(Color(0, 0, 0, 0.9f));
        // cameraShowing reads this state; left active, the view would make the first press on the
        // picture button take a picture instead of starting the camera.
        snap->item()->set_isActive(false);
    }
    update_presentation();
}

// The pointers are null if onAwake ended early for want of a scene object.
void kplGui3dLogin2ItemViewController::onDestroy() {
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dLogin2ItemViewController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dLogin2ItemViewController::text() const { return m_textItem.get(); }

// Gives an empty string when the field or its text is missing, which a caller cannot tell from a
// field left blank.
std::string kplGui3dLogin2ItemViewController::label_text(const kplControllerRef<kplIGui3dTextController>& field) {
    kplIGui3dTextController* f = field.get();
    kplIGui3dMeshText* t = f ? f->text() : nullptr;
    return t ? t->text() : std::string();
}

// Does nothing when the field or its text is missing, so the value is dropped without a sign.
void kplGui3dLogin2ItemViewController::set_label_text(const kplControllerRef<kplIGui3dTextController>& field,
                                                      const std::string& v) {
    kplIGui3dTextController* f = field.get();
    if (!f || !f->text()) return;
    f->text()->set_text(v);
    f->Update();
}

namespace {
// White is the answer for a missing button or mesh.
Color MeshColor(const kplIGui3dButtonController* b) {
    kplIGui3dMesh* mesh = b ? b->item()->mesh() : nullptr;
    return mesh ? mesh->color() : Color(1, 1, 1, 1);
}
void SetMeshColor(const kplIGui3dButtonController* b, const Color& c) {
    if (kplIGui3dMesh* mesh = b ? b->item()->mesh() : nullptr) mesh->set_color(c);
}
} // namespace

// The swatch's mesh is the only place the chosen colour is kept. The picker paints straight onto
// it, so this getter returns the latest pick without any further step; nameColor works the same
// way on the other swatch.
Color kplGui3dLogin2ItemViewController::color() const { return MeshColor(m_bgColor.get()); }
void kplGui3dLogin2ItemViewController::set_color(const Color& value) { SetMeshColor(m_bgColor.get(), value); }
Color kplGui3dLogin2ItemViewController::nameColor() const { return MeshColor(m_bgColorText.get()); }
void kplGui3dLogin2ItemViewController::set_nameColor(const Color& value) { SetMeshColor(m_bgColorText.get(), value); }

std::shared_ptr<engine::Texture2D> kplGui3dLogin2ItemViewController::image() const {
    kplIGui3dButtonController* b = m_bgImage.get();
    kplIGui3dMesh* mesh = b ? b->item()->mesh() : nullptr;
    return mesh ? mesh->texture() : nullptr;
}

// The texture goes to the mesh, where image reads it back, and to the button. The mesh must come
// first, because the second call moves the pointer away and leaves value empty.
void kplGui3dLogin2ItemViewController::set_image(std::shared_ptr<engine::Texture2D> value) {
    kplIGui3dButtonController* b = m_bgImage.get();
    if (!b) return;
    if (kplIGui3dMesh* mesh = b->item()->mesh()) mesh->set_texture(value);
    b->set_texture(std::move(value));
}

// A picker that could not be made counts as not showing.
bool kplGui3dLogin2ItemViewController::pickerShowing() const {
    kplIGui3dItem* picker = ItemOf(m_colorPiker.get());
    return picker && picker->isActive();
}

bool kplGui3dLogin2ItemViewController::cameraShowing() const {
    kplIGui3dItem* snap = ItemOf(m_imageSnap.get());
    return snap && snap->isActive();
}

// Hide runs first so that the values of the row edited before are saved before the fields are
// overwritten. Showing the same row again therefore writes its fields back and reads them in once
// more. A null item just closes the editor.
void kplGui3dLogin2ItemViewController::Show(kplIGui3dLogin2ItemController* item) {
    Hide();
    m_refItem = item;
    if (!item || !m_baseItem) return;
    // A reference into the record held by the row, not a copy: the row has to keep this record
    // until the setters below are done.
    const kplLogin2ItemProperties& p = *item->properties();
    set_titleValue(p.name);
    set_ipAddressValue(p.host);
    set_userNameValue(p.user);
    set_passwordValue(p.password);
    set_color(p.color);
    set_nameColor(p.nameColor);
    set_image(p.texture);

    m_baseItem->set_isActive(true);
    kplIGui3dLogin2Controller* list = item->loginItem();
    kplIGui3dBarController* bar = list ? list->titleBar() : nullptr;
    kplIGui3dItem* barItem = ItemOf(bar);
    const float barHeight = barItem ? barItem->size().y : 0;
    const kplIGui3dItem* rowItem = item->item();
    // The form takes the row's width, so it covers the list exactly in breadth; without a row item
    // it keeps its own.
    const float width = rowItem ? rowItem->size().x : m_baseItem->size().x;
    // The form fills the view below the title bar: with a bar 0.2 high it becomes 2 - 0.2 = 1.8
    // high. Without a bar the whole view height is used.
    m_baseItem->set_size({width, kViewHeight - barHeight, m_baseItem->size().z});
    // Called outright, so the layout does not depend on whether setting the size raised the size
    // callback.
    update_presentation();
    if (barItem) {
        const Vector3 at = barItem->transform()->position();
        const Vector3 own = m_baseItem->transform()->position();
        // Set in world coordinates because bar and form need not share a parent. Both are placed
        // by their top edge: a bar at y = 1 that is 0.2 high puts the form's top at 0.8. The
        // form's own z is kept.
        m_baseItem->transform()->set_position({at.x, at.y - barHeight, own.z});
    }
    if (list) list->SetTitleBarMode(ELogin2TitelBarMode::Edit);
}

void kplGui3dLogin2ItemViewController::Hide() {
    if (kplIGui3dLogin2ItemController* row = m_refItem) {
        // Cleared before the row is called, so that a Hide reached from one of those calls finds
        // no row and does not save a second time.
        m_refItem = nullptr;
        row->ExitFromEditMode();
        // This is the row's own record, changed in place; fields the form does not show, such as
        // favorite, stay as they are. Passing the same pointer to set_properties is what makes the
        // row repaint itself.
        std::shared_ptr<kplLogin2ItemProperties> p = row->properties();
        p->color = color();
        p->texture = image();
        p->nameColor = nameColor();
        p->name = titleValue();
        p->host = ipAddressValue();
        p->user = userNameValue();
        p->password = passwordValue();
        row->set_properties(p);
    }
    // The image was read above and no picture is taken here: closing the editor while the camera
    // runs keeps the picture chosen before.
    if (kplIGui3dWebCameraImageController* snap = m_imageSnap.get()) {
        snap->Stop();
        snap->item()->set_isActive(false);
    }
    close_picker();
    // Comes last and also runs without a row, so Hide can be called at any time, even when nothing
    // is open.
    if (m_baseItem) m_baseItem->set_isActive(false);
}

// Lays the form out from top to bottom, with y going down from -r. A line is H/16 high and a gap
// H/32. For H = 1.6 and r = 0.05 that is 0.1 and 0.05: each label and field pair with its gap
// takes 0.25, so the four pairs end at y = -1.05, where the colour labels begin.
void kplGui3dLogin2ItemViewController::update_presentation() {
    if (!m_baseItem) return;
    const Vector3 size = m_baseItem->size();
    const float W = size.x, H = size.y;
    kplIGui3dMesh* mesh = m_baseItem->mesh();
    if (mesh) mesh->Update();
    const float r = mesh ? mesh->cornerRadius() : 0;
    if (m_textItem) {
        m_textItem->set_containerSize(size);
        m_textItem->Update();
    }
    const float h = H * 0.125f * 0.5f;
    const float g = h * 0.5f;
    float y = -r;
    const std::pair<kplIGui3dBaseController*, kplIGui3dBaseController*> pairs[] = {
        {m_txtName.get(), m_txtNameValue.get()},
        {m_txtHost.get(), m_txtHostValue.get()},
        {m_txtUser.get(), m_txtUserValue.get()},
        {m_txtPassword.get(), m_txtPasswordValue.get()}};
    for (const auto& [label, field] : pairs) {
        for (kplIGui3dBaseController* part : {label, field}) {
            if (kplIGui3dItem* item = ItemOf(part)) {
                item->set_size({W - 2 * r, h, 0});
                Place(item, r, y);
            }
            // Lowered even when a part is missing, so the others keep their places.
            y -= h;
        }
        y -= g;
    }
    // Two swatches with a gap of r between them fill the width inside the margins. For W = 2 and r
    // = 0.1, s is 0.9 - 0.05 = 0.85; the second starts at 0.2 + 0.85 = 1.05 and ends at 1.9, which
    // is W - r.
    const float s = (W - 2 * r) * 0.5f - r * 0.5f;
    const struct {
        kplIGui3dBaseController* label;
        kplIGui3dBaseController* swatch;
        float x;
    } columns[] = {{m_txtColor.get(), m_bgColor.get(), r}, {m_txtImage.get(), m_bgColorText.get(), r + r + s}};
    for (const auto& c : columns) {
        if (kplIGui3dItem* label = ItemOf(c.label)) {
            label->set_size({(W - 2 * r) * 0.5f, h, 0});
            Place(label, c.x, y);
        }
        if (kplIGui3dItem* swatch = ItemOf(c.swatch)) {
            swatch->set_size({s, h, 0});
            Place(swatch, c.x, y - h);
        }
    }
    const float swatchTop = y - h;
    if (kplIGui3dItem* image = ItemOf(m_bgImage.get())) {
        // The picture takes what is left above the bottom margin. In the example with H = 1.6 the
        // swatches start at -1.15, so iy is -1.15 - 0.1 - 0.05 = -1.3 and the height is 1.6 - 1.3
        // - 0.05 = 0.25.
        const float iy = swatchTop - h - g;
        image->set_size({W - 2 * r, H + iy - r, 0});
        Place(image, r, iy);
    }
    // A starting size only; onColorPiker gives the picker its square size and place when it opens.
    if (kplIGui3dItem* picker = ItemOf(m_colorPiker.get())) picker->set_size({W, H, size.z});
}

// The picture is taken before Stop, while the camera is still running. If none comes back the old
// image stays, but the view is closed all the same.
void kplGui3dLogin2ItemViewController::take_camera_picture() {
    kplIGui3dWebCameraImageController* snap = m_imageSnap.get();
    if (!snap) return;
    if (auto picture = snap->CreateTexture2D(true)) set_image(std::move(picture));
    snap->Stop();
    snap->item()->set_isActive(false);
}

// Works as a toggle: with the picker open, a press on either swatch closes it, so changing from
// one swatch to the other takes two presses. A running camera is ended first and its picture kept.
void kplGui3dLogin2ItemViewController::onColorPiker(kplIGui3dButtonController* button) {
    if (cameraShowing()) take_camera_picture();
    kplIGui3dColorController* picker = m_colorPiker.get();
    if (!picker || !button || !m_baseItem) return;
    // The old handler still points to the swatch of the last opening. Left in place, it would
    // recolour that swatch along with the new one.
    picker->onChangeCallback().Clear();
    kplIGui3dItem* item = picker->item();
    if (item->isActive()) {
        close_picker();
        return;
    }
    item->set_isActive(true);
    // above the swatches and their labels, so the picker's translucent border covers no label
    float clearTop = button->item()->transform()->position().y;
    for (kplIGui3dBaseController* label : {static_cast<kplIGui3dBaseController*>(m_txtColor.get()),
                                           static_cast<kplIGui3dBaseController*>(m_txtImage.get())})
        if (kplIGui3dItem* l = ItemOf(label)) clearTop = std::max(clearTop, l->transform()->position().y);
    // a square of 0.8 of the form's width, no taller than the room between the form's top
    // and the labels (a wide, low form, as on a landscape screen, would push it off the top)
    const float room = m_baseItem->transform()->position().y - clearTop - 0.02f;
    const float wide = 0.8f * m_baseItem->size().x;
    // Say the form's top is at 0.8 and clearTop at -0.3, so room is 1.08. A form 1 wide gives a
    // side of 0.8, one 3 wide would give 2.4 and is held to 1.08. With no room at all the width
    // alone decides.
    const float side = room > 0 ? std::min(wide, room) : wide;
    item->set_size({side, side, item->size().z});
    item->AlignToScreen(kplAlignUtility::EMode::Center);
    const Vector3 p = item->transform()->position();
    // Only x is kept from the centring. The picker's top goes one side above clearTop plus 0.01;
    // with a side of 1.08 in the example that is 0.79, which leaves 0.01 free at each end.
    item->transform()->set_position({p.x, clearTop + side + 0.01f, p.z});
    // Each change is painted onto the swatch at once, so there is nothing to confirm and closing
    // the picker keeps the last colour. SetColor then starts the picker from the swatch's present
    // colour.
    picker->onChangeCallback() += [button](Color c) { SetMeshColor(button, c); };
    picker->SetColor(MeshColor(button));
    picker->Update();
    if (kplIGui3dButtonController* panel = m_pickerBack.get()) {
        kplIGui3dItem* back = panel->item();
        back->set_isActive(true);
        back->set_size(item->size());
        const Vector3 at = item->transform()->position();
        // a hair behind the picker, in front of the form
        back->transform()->set_position({at.x, at.y, at.z + 0.001f});
        back->set_layer(item->layer());
        panel->Update();
    }
    if (kplIGui3dButtonController* veil = m_pickerShade.get()) {
        kplIGui3dItem* shade = veil->item();
        shade->set_isActive(true);
        if (kplIGui3dMesh* mesh = shade->mesh()) mesh->set_color(kplGui3dSystem::modalRegionColor());
        // from the view's top-left corner, just behind the picker's panel: in front of the
        // form, its words and its bar
        shade->set_size({kplGui3dSystem::viewDelta().x, kplGui3dSystem::viewDelta().y, 0});
        // One step further back than the panel at 0.001, which gives the order picker, panel,
        // shade, form from front to back.
        const float z = item->transform()->position().z + 0.002f;
        shade->transform()->set_position({kplGui3dSystem::viewMin().x, kplGui3dSystem::viewMax().y, z});
        shade->set_layer(item->layer());
        veil->Update();
    }
}

// The three are closed together, since a panel or shade left active would go on covering the form.
// Missing parts are skipped.
void kplGui3dLogin2ItemViewController::close_picker() {
    for (kplIGui3dItem* part : {ItemOf(m_colorPiker.get()), ItemOf(m_pickerBack.get()), ItemOf(m_pickerShade.get())})
        if (part) part->set_isActive(false);
}

// The first press starts the camera and the next one takes the picture and closes the view. The
// picker is closed before either, so the two overlays are not up together.
void kplGui3dLogin2ItemViewController::onImagePiker() {
    close_picker();
    kplIGui3dWebCameraImageController* snap = m_imageSnap.get();
    if (!snap) return;
    if (cameraShowing()) {
        take_camera_picture();
        return;
    }
    const kplIGui3dItem* row = m_refItem ? m_refItem->item() : nullptr;
    // The row's height becomes the height of the visible area, as the picture will later be shown
    // on the row's bar. With no row being edited, the form's width and a height of 0.4 are used.
    const Vector3 rowSize = row ? row->size() : Vector3(m_baseItem->size().x, 0.4f, 0);
    kplIGui3dItem* item = snap->item();
    item->set_isActive(true);
    item->set_size({rowSize.x, 1, item->size().z});
    item->AlignToScreen(kplAlignUtility::EMode::Center);
    snap->set_visibleArea({0, rowSize.y});
    snap->Update();
    // Started last, once the view is active, sized and placed.
    snap->Play();
}
