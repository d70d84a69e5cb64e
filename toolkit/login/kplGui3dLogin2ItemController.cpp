/*
 * Builds one row of the connection list and answers the presses, swipes and size changes on it.
 * onAwake makes the parts, ties their callbacks to the private handlers, then paints the record
 * and lays the parts out. From there set_properties pushes the shared record into the bar, its
 * caption and the star, while update_presentation derives sizes and places from the row item.
 * Swipes and some taps meet in start_slide, which runs co_slide as a routine of the engine
 * component. The edit flag, raised by a left swipe and dropped once the bar is home, decides what
 * a tap on the bar means.
 */
#include "toolkit/login/kplGui3dLogin2ItemController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Texture2D.h"
#include "toolkit/classic/kplGui3dClassicParts.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/kplAnimatorEase.h"
#include "toolkit/core/kplContrast.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplSelectable.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/login/kplGui3dLoginParts.h"
#include "toolkit/login/kplIGui3dLogin2Controller.h"
#include "toolkit/login/kplIGui3dLogin2ItemViewController.h"

#include <algorithm>

using engine::Color;
using engine::Vector3;

namespace {

constexpr const char* kOwner = "kplGui3dLogin2Item";
// Samples across the name's box taken to read the picture and the shade under the name.
constexpr int kSamplesX = 9, kSamplesY = 5;

// Pointers to static functions of kplGui3dLoginParts, so that the code below can call them by
// their bare names.
constexpr auto UseIcon = &kplGui3dLoginParts::UseIcon;
constexpr auto SelectionColor = &kplGui3dLoginParts::SelectionColor;

} // namespace

kplGui3dLogin2ItemController::kplGui3dLogin2ItemController() = default;
kplGui3dLogin2ItemController::~kplGui3dLogin2ItemController() = default;

// Without a scene object nothing is built and m_baseItem stays null, which update_presentation and
// onDestroy check for. Of two parts under the same parent, the one with the smaller z lies nearer
// the viewer: the bar at -0.02 covers the edit button at -0.015 until it slides away.
void kplGui3dLogin2ItemController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;
    m_baseItem = kplGui3dClassicParts::CreateItem(*obj, this);
    m_baseItem->set_isInteractive(false);
    if (kplIGui3dMesh* mesh = m_baseItem->mesh()) mesh->set_isTrasparent(true);
    m_baseItem->onScreenChangedCallback() += [this](float, float) { update_presentation(); };
    m_baseItem->onSizeChangedCallback() += [this](kplIGui3dItem*, Vector3, Vector3) { update_presentation(); };
    // The parts are held by this controller, so a change of the row's layer is passed on to each
    // by hand; the text is a separate case because it is reached through its scene object and not
    // as a controller.
    m_baseItem->onLayerChangedCallback() += [this](engine::SceneObject* o, int) {
        if (!o) return;
        for (kplIGui3dBaseController* part : std::initializer_list<kplIGui3dBaseController*>{
                 m_shadow.get(), m_editIcon.get(), m_editItem.get(), m_favoriteItem.get(), m_slideItem.get()})
            kplGui3dClassicParts::MoveToLayer(kplGui3dClassicParts::ItemOf(part), o->layer());
        if (m_textItem) kplGui3dClassicParts::MoveToLayer(m_textItem->gameObject(), o->layer());
    };

    m_textItem = kplGui3dClassicParts::CreateText(*obj, -0.01f);
    m_textItem->set_editable(false);
    m_textItem->set_text("");

    m_slideItem = kplGui3dClassicParts::CreateButton(*obj, "_slideItem", -0.02f, kOwner);
    // The shadow and the star are made inside this branch as children of the bar's object, which
    // is why they travel with it in a slide. If the bar cannot be made, both references stay empty
    // and the other methods skip them.
    if (kplIGui3dButtonController* bar = m_slideItem.get()) {
        kplIGui3dItem* item = bar->item();
        item->set_isGesturable(true);
        if (kplIGui3dMeshText* caption = bar->text()) {
            caption->set_editable(false);
            caption->set_fontSize(kplGui3dSystem::fontSize() * 1.5f);
            caption->set_anchor(engine::TextAnchor::MiddleCenter);
            caption->set_fontStyle(engine::FontStyle::Bold);
            caption->set_color(kplGui3dSystem::fontColor());
        }
        bar->onDownCallback() += [this](kplIGui3dButtonController*) { onMainDown(); };
        // Up and lost share one handler: however the press ends, the bar has to drop the colour
        // onMainDown gave it.
        bar->onUpCallback() += [this](kplIGui3dButtonController*) { onMainRestore(); };
        bar->onLostCallback() += [this](kplIGui3dButtonController*) { onMainRestore(); };
        bar->onClickedCallback() += [this](kplIGui3dButtonController*) { onMainClicked(); };
        item->onGestureCallback() += [this](kplGestureCallbacks*, kplGestureCallbacks::EGesture g) {
            if (g == kplGestureCallbacks::EGesture::Right) {
                start_slide(false);
            } else if (g == kplGestureCallbacks::EGesture::Left) {
                // The flag is raised here, ahead of the routine that raises it again, so a tap
                // that comes right after the swipe is already taken as a request to close.
                m_isInEditMode = true;
                start_slide(true);
            }
        };
        if (kplSelectionCallbacks* callbacks = item->selectionCallbacks()) callbacks->set_lostClickIfDragged(true);
        // presses that begin on the star reach the list above the row, so it can scroll
        if (kplSelectable* selectable = item->selectable())
            selectable->onChildrenNotify() += [this](const kplSelectionManager::SelectionDataPtr& d) {
                // m_baseItem is looked up when the event arrives, not when the handler is added,
                // so an event without a row item or selectable is dropped.
                if (kplSelectable* own = m_baseItem ? m_baseItem->selectable() : nullptr) own->onChildrenNotify()(d);
            };

        engine::SceneObject& barObj = *item->gameObject();
        m_shadow = kplGui3dClassicParts::CreateBackground(barObj, "_shadow", -0.011f, kOwner);
        if (kplIGui3dBackgroundController* shadow = m_shadow.get()) {
            // The shadow spreads over the whole bar and lies in front of it, so it must not take
            // presses, or the bar below would get none.
            shadow->item()->set_isInteractive(false);
            if (kplIGui3dMesh* mesh = shadow->item()->mesh()) {
                mesh->set_color(Color(0, 0, 0, 1));
                mesh->set_texture(kplGui3dSystem::defaultCircleShadowTexture());
            }
            // The shadow is only a picture; the text object its controller brings along is
            // switched off.
            if (kplIGui3dMeshText* t = shadow->text())
                if (engine::SceneObject* tobj = t->gameObject()) tobj->set_active(false);
        }

        m_favoriteItem = kplGui3dClassicParts::CreateButton(barObj, "_favoriteItem", -0.02f, kOwner);
        if (kplIGui3dButtonController* star = m_favoriteItem.get()) {
            UseIcon(*star, "starred");
            // The skin's selected sheet is drawn dark for light backgrounds and a dark star
            // would vanish on a dark bar: both states show the white sheet's star, tinted.
            star->set_textureSelected(star->texture());
            paint_star(false);
            star->onDownCallback() += [this](kplIGui3dButtonController*) { paint_star(true); };
            star->onUpCallback() += [this](kplIGui3dButtonController*) { paint_star(false); };
            star->onLostCallback() += [this](kplIGui3dButtonController*) { paint_star(false); };
            star->onClickedCallback() += [this](kplIGui3dButtonController*) { onFavoriteCliecked(); };
            if (kplSelectionCallbacks* callbacks = star->item()->selectionCallbacks())
                callbacks->set_lostClickIfDragged(true);
            // This is the sending end of the chain whose receiving end is the bar's
            // onChildrenNotify handler above: star to bar, then bar to the row's own selectable.
            if (kplSelectable* selectable = star->item()->selectable()) selectable->set_parentNotify(true);
            star->Update();
        }
    }

    m_editItem = kplGui3dClassicParts::CreateButton(*obj, "_editItem", -0.015f, kOwner);
    if (kplIGui3dButtonController* edit = m_editItem.get()) {
        if (kplIGui3dMesh* mesh = edit->item()->mesh()) mesh->set_color(Color(1, 0, 0, 1));
        if (kplIGui3dMeshText* caption = edit->text()) caption->set_color(Color(1, 1, 1, 1));
        m_editIcon = kplGui3dClassicParts::CreateButton(*edit->item()->gameObject(), "_editIcon", -0.001f, kOwner);
        if (kplIGui3dButtonController* icon = m_editIcon.get()) {
            // The pencil lies in front of the edit button. Being inactive to presses, it leaves
            // them to the button, whose down and up handlers below switch the pencil's selected
            // look in its place.
            icon->item()->set_isInteractive(false);
            if (kplIGui3dMesh* mesh = icon->item()->mesh()) mesh->set_color(Color(1, 1, 1, 1));
            UseIcon(*icon, "edit");
            icon->Update();
        }
        edit->onDownCallback() += [this](kplIGui3dButtonController*) {
            if (kplIGui3dButtonController* icon = m_editIcon.get()) {
                icon->set_selected(true);
                icon->Update();
            }
        };
        edit->onUpCallback() += [this](kplIGui3dButtonController*) {
            if (kplIGui3dButtonController* icon = m_editIcon.get()) {
                icon->set_selected(false);
                icon->Update();
            }
        };
        edit->onClickedCallback() += [this](kplIGui3dButtonController*) { onEditClicked(); };
    }

    // Both calls come last because they write into the parts made above. The record is the default
    // one from the member initializer, or one handed over before onAwake; the argument is a copy
    // of the pointer, so moving it back into m_properties is harmless.
    set_properties(m_properties);
    update_presentation();
}

// Either pointer is null if onAwake ended early for want of a scene object.
void kplGui3dLogin2ItemController::onDestroy() {
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dLogin2ItemController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dLogin2ItemController::text() const { return m_textItem.get(); }

// Keeps m_properties from ever being null: a null argument becomes a default record, and
// onMainRestore, name_color and onFavoriteCliecked dereference it unchecked. The record is shared,
// not copied, so whoever else holds it sees the star's changes, and someone who edits it outside
// must call this again to have the row repainted.
void kplGui3dLogin2ItemController::set_properties(std::shared_ptr<kplLogin2ItemProperties> value) {
    if (!value) value = std::make_shared<kplLogin2ItemProperties>();
    m_properties = std::move(value);
    const kplLogin2ItemProperties& p = *m_properties;
    if (kplIGui3dButtonController* bar = m_slideItem.get()) {
        if (kplIGui3dMesh* mesh = bar->item()->mesh()) {
            mesh->set_maskColor(p.color);
            mesh->set_color(p.color);
            mesh->set_maskColorWeight(0);
        }
        bar->set_texture(p.texture);
        bar->Update();
        if (kplIGui3dMeshText* caption = bar->text()) {
            // The text is set and updated before its colour is chosen, because name_color measures
            // the caption's bounds to find which part of the picture lies behind it. The second
            // Update follows the colour.
            caption->set_text(p.name);
            caption->Update();
            caption->set_color(name_color());
            caption->Update();
        }
    }
    if (kplIGui3dButtonController* star = m_favoriteItem.get()) {
        // The selected state has to be set before paint_star, which reads it to choose between the
        // two resting colours.
        star->set_selected(p.favorite);
        star->Update();
        paint_star(false);
    }
}

void kplGui3dLogin2ItemController::paint_star(bool pressed) {
    kplIGui3dButtonController* star = m_favoriteItem.get();
    kplIGui3dMesh* mesh = star ? star->item()->mesh() : nullptr;
    if (!mesh) return;
    if (pressed) {
        mesh->set_color(SelectionColor());
        return;
    }
    // a favourite's star in the skin's selection colour, the others in its icon colour
    const kplIGui3dSkinPro* skin = kplGui3dSystem::skin();
    // White stands in when no skin is set.
    Color c = Color(1, 1, 1, 1);
    if (skin) c = star->selected() ? skin->tavSelectionColor() : skin->tavDefaultIconColor();
    mesh->set_color(c);
}

// Only reads the row item's size and writes those of the parts, so it can be run from the row's
// own size callback. Places are measured from the parent's top-left corner with y pointing up,
// hence the negative y values. The z of each part is read back and kept, as it holds the stacking
// set at creation.
void kplGui3dLogin2ItemController::update_presentation() {
    if (!m_baseItem) return;
    const Vector3 size = m_baseItem->size();
    const float W = size.x, H = size.y, D = size.z;
    kplIGui3dMesh* rowMesh = m_baseItem->mesh();
    if (rowMesh) rowMesh->Update();
    if (m_textItem) {
        const float r = rowMesh ? rowMesh->cornerRadius() : 0;
        m_textItem->set_containerSize(size);
        // Moves the text in from the corner by the corner radius, clear of the rounding.
        m_textItem->set_offset({r, -r, 0});
        m_textItem->Update();
    }
    kplIGui3dItem* bar = kplGui3dClassicParts::ItemOf(m_slideItem.get());
    if (bar) bar->set_size(size);
    if (kplIGui3dItem* shadow = kplGui3dClassicParts::ItemOf(m_shadow.get())) shadow->set_size(size);
    if (kplIGui3dItem* star = kplGui3dClassicParts::ItemOf(m_favoriteItem.get()); star && bar) {
        const Vector3 barSize = bar->size();
        kplIGui3dMesh* barMesh = bar->mesh();
        // The drawn mesh may be scaled smaller than its item, and the star follows what is seen.
        // With an item 0.4 high, a mesh 0.36 high and a bar 4 wide, the side is min(0.4, 0.36) =
        // 0.36, x is 3.64 and y is -(0.04 * 0.5) = -0.02, the top edge of the centred mesh.
        const float meshHeight = barMesh ? barMesh->size().y * barMesh->scale().y : barSize.y;
        // a tenth of the bar's width in its top-right corner, never taller than the visible
        // bar (on a wide row it would reach over the next row and take its taps)
        const float s = std::min(0.1f * barSize.x, meshHeight);
        star->set_size({s, s, barSize.z});
        Vector3 p = star->transform()->localPosition();
        star->transform()->set_localPosition({barSize.x - s, -(barSize.y - meshHeight) * 0.5f, p.z});
    }
    // For a row 4 x 0.4 the edit button is 1 wide and starts at x = 3. Its pencil has side 0.1 and
    // sits at x = 0.5 - 0.05 = 0.45, y = -(0.2 - 0.05) = -0.15 within the button.
    const float e = 0.25f * W;
    kplIGui3dItem* edit = kplGui3dClassicParts::ItemOf(m_editItem.get());
    if (edit) edit->set_size({e, H, D});
    if (kplIGui3dItem* icon = kplGui3dClassicParts::ItemOf(m_editIcon.get())) {
        const Vector3 iconSize = Vector3(H, H, D) * 0.25f;
        icon->set_size(iconSize);
        const Vector3 p = icon->transform()->localPosition();
        icon->transform()->set_localPosition({e * 0.5f - iconSize.x * 0.5f, -(H * 0.5f - iconSize.y * 0.5f), p.z});
    }
    if (edit) {
        const Vector3 p = edit->transform()->localPosition();
        edit->transform()->set_localPosition({W - e, p.y, p.z});
    }
}

void kplGui3dLogin2ItemController::ExitFromEditMode() { start_slide(false); }

void kplGui3dLogin2ItemController::start_slide(bool open) {
    if (!m_behaviour) return;
    // Two slides at once would pull the bar to different ends in the same frame. The stop comes
    // before the check for an active object, so a call on an inactive row still ends a slide under
    // way.
    m_behaviour->StopAllRoutines();
    engine::SceneObject* obj = m_behaviour->sceneObject();
    if (!obj || !obj->activeInHierarchy()) return;
    m_behaviour->StartRoutine(open ? kOpenRoutine : kCloseRoutine, co_slide(open));
}

engine::Routine kplGui3dLogin2ItemController::co_slide(bool open) {
    if (open) {
        m_onStartEditMode(this);
        m_isInEditMode = true;
    }
    kplIGui3dItem* bar = kplGui3dClassicParts::ItemOf(m_slideItem.get());
    if (!bar) co_return;
    const kplIGui3dItem* edit = kplGui3dClassicParts::ItemOf(m_editItem.get());
    // The open position is taken from the edit button's present width, so update_presentation must
    // have sized it; without an edit button the bar stays at 0.
    const float target = open ? -(edit ? edit->size().x : 0) : 0;
    const float fadeTime = kplGui3dSystem::fadeTime();
    float t = 0;
    // With a fade time of zero the loop is skipped, which also avoids the division by it, and the
    // bar goes straight to its end.
    while (t < fadeTime) {
        t += engine::Time::deltaTime();
        Vector3 p = bar->transform()->localPosition();
        const float share = kplAnimatorEase::OutExpo(0, 1, t / fadeTime);
        // The share applies to the distance left from where the bar is now, so a slide that
        // replaces another goes on without a jump. With the target at -1, the bar at -0.4 and a
        // share of 0.5, the next place is -0.7.
        p.x = p.x + (target - p.x) * share;
        bar->transform()->set_localPosition(p);
        co_await engine::NextFrame{};
    }
    Vector3 p = bar->transform()->localPosition();
    p.x = target;
    bar->transform()->set_localPosition(p);
    // Dropped only when the bar is home. A tap during the closing slide therefore starts the close
    // afresh instead of logging in, and a close that is stopped half way leaves the flag up.
    if (!open) m_isInEditMode = false;
    co_await engine::NextFrame{};
}

void kplGui3dLogin2ItemController::onMainDown() {
    kplIGui3dButtonController* bar = m_slideItem.get();
    if (!bar) return;
    if (kplIGui3dMesh* mesh = bar->item()->mesh()) mesh->set_color(SelectionColor());
    if (kplIGui3dMeshText* caption = bar->text()) {
        caption->set_color(SelectionColor());
        caption->Update();
    }
}

void kplGui3dLogin2ItemController::onMainRestore() {
    kplIGui3dButtonController* bar = m_slideItem.get();
    if (!bar) return;
    // The name's colour is worked out again instead of being remembered, so it fits the record and
    // the caption's place at this moment.
    if (kplIGui3dMesh* mesh = bar->item()->mesh()) mesh->set_color(m_properties->color);
    if (kplIGui3dMeshText* caption = bar->text()) {
        caption->set_color(name_color());
        caption->Update();
    }
}

// Averages the picture behind the name, dims it and the name by the shade's mean cover, and
// compares the two. The record's colour wins if it passes; next comes a corrected colour, then
// white or black. The record's alpha is kept in each case.
Color kplGui3dLogin2ItemController::name_color() const {
    const kplLogin2ItemProperties& p = *m_properties;
    kplIGui3dButtonController* bar = m_slideItem.get();
    kplIGui3dMesh* face = bar ? bar->item()->mesh() : nullptr;
    kplIGui3dMesh* shade = m_shadow ? m_shadow->item()->mesh() : nullptr;
    if (!p.texture || !face || !shade) return p.nameColor;
    // the name's box on the bar as texture coordinates; the middle of the bar before the
    // bar has a size
    float u0 = 0.25f, u1 = 0.75f, v0 = 0.3f, v1 = 0.7f;
    const engine::Bounds on = face->bounds();
    if (kplIGui3dMeshText* caption = bar->text(); caption && on.size().x > 0 && on.size().y > 0) {
        const engine::Bounds name = caption->textBounds();
        if (name.size().x > 0 && name.size().y > 0) {
            // A bar from x = -2 to 2 with a name from -1 to 1 gives u from 0.25 to 0.75. The clamp
            // matters for a name longer than the bar, whose ends would fall outside the picture.
            u0 = std::clamp((name.min().x - on.min().x) / on.size().x, 0.0f, 1.0f);
            u1 = std::clamp((name.max().x - on.min().x) / on.size().x, 0.0f, 1.0f);
            v0 = std::clamp((name.min().y - on.min().y) / on.size().y, 0.0f, 1.0f);
            v1 = std::clamp((name.max().y - on.min().y) / on.size().y, 0.0f, 1.0f);
        }
    }
    // the picture as the bar draws it (texture x colour) and the black shade's cover
    const std::shared_ptr<engine::Texture2D> shadeTexture = shade->texture();
    Color picture(0, 0, 0, 1);
    float cover = 0;
    for (int j = 0; j < kSamplesY; ++j)
        for (int i = 0; i < kSamplesX; ++i) {
            // Samples are taken at the middle of each cell, not on the box's edges: for u from
            // 0.25 to 0.75 the first lies at about 0.278 and the last at about 0.722.
            const float u = u0 + (u1 - u0) * (i + 0.5f) / kSamplesX, v = v0 + (v1 - v0) * (j + 0.5f) / kSamplesY;
            const Color c = p.texture->GetPixelBilinear(u, v);
            picture.r += c.r * p.color.r;
            picture.g += c.g * p.color.g;
            picture.b += c.b * p.color.b;
            cover += (shadeTexture ? shadeTexture->GetPixelBilinear(u, v).a : 1.0f) * shade->color().a;
        }
    constexpr float n = kSamplesX * kSamplesY;
    // The part of the light the black shade lets through: a mean cover of 0.6 keeps 0.4, so a
    // channel of 0.8 is seen as 0.32.
    const float keep = 1 - std::clamp(cover / n, 0.0f, 1.0f);
    const auto shaded = [keep](const Color& c) { return Color(c.r * keep, c.g * keep, c.b * keep, c.a); };
    const Color field = shaded(Color(picture.r / n, picture.g / n, picture.b / n, 1));
    if (kplContrast::Ratio(shaded(p.nameColor), field) >= kplContrast::kText) return p.nameColor;
    // the step is taken on the name as the shade leaves it, then undone
    const Color drawn = kplContrast::ReadableOn(shaded(p.nameColor), field);
    if (keep > 0) {
        // Dividing by keep undoes the dimming: 0.3 / 0.4 gives 0.75. A channel of 0.5 would need
        // 1.25 and is cut to 1, which can cost contrast, so the result is measured again before it
        // is used.
        const Color c(std::min(1.0f, drawn.r / keep), std::min(1.0f, drawn.g / keep), std::min(1.0f, drawn.b / keep),
                      p.nameColor.a);
        if (kplContrast::Ratio(shaded(c), field) >= kplContrast::kText) return c;
    }
    const Color white(1, 1, 1, p.nameColor.a), black(0, 0, 0, p.nameColor.a);
    // Under a full shade keep is 0, both candidates come out black, the ratios are equal and white
    // is returned.
    return kplContrast::Ratio(shaded(white), field) >= kplContrast::Ratio(shaded(black), field) ? white : black;
}

void kplGui3dLogin2ItemController::onMainClicked() {
    if (m_isInEditMode) {
        start_slide(false);
        return;
    }
    m_onLoginCallback(this);
}

void kplGui3dLogin2ItemController::onFavoriteCliecked() {
    kplIGui3dButtonController* star = m_favoriteItem.get();
    if (!star) return;
    star->set_selected(!star->selected());
    star->Update();
    paint_star(false);
    if (m_properties->favorite != star->selected()) {
        // The record is written before the list is told, so SetLoginFavorite finds the new value
        // in it. The comparison keeps the list from being told when the record already agrees with
        // the star.
        m_properties->favorite = star->selected();
        if (m_loginItemRef) m_loginItemRef->SetLoginFavorite(this);
    }
}

void kplGui3dLogin2ItemController::onEditClicked() {
    // The editor is filled from the row before the callback goes out, so listeners run after Show.
    // The callback is raised even if the row has no list or the list no editor.
    if (m_loginItemRef)
        if (kplIGui3dLogin2ItemViewController* view = m_loginItemRef->sharedItemView()) view->Show(this);
    m_onEditClickedCallback(this);
}
