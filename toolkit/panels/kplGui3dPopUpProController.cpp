/*
 * Builds a pop-up panel out of a button body and separately created parts, lays them out and
 * handles closing. onAwake creates the parts once and hooks the layout, layer and transparency of
 * the body so that the parts follow it. Most mode setters only store a flag, which takes effect at
 * the next update_presentation; that pass works out every size and position afresh from the body's
 * size and the row height. Closing destroys the shell component, and onDestroy then raises the
 * close event before it empties the list and releases the rest.
 */
#include "toolkit/panels/kplGui3dPopUpProController.h"

#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/charts/kplGui3dMeshChart.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dScrollBarProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dBackArrow.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <vector>

using engine::Vector3;
using EGfxState = kplGui3dButtonProControllerEGfxState;
using kpl::Stage::Gui::System;

namespace {

// Lets callers test one pointer for both cases, a part that was not created and a part without an
// item.
kplIGui3dItem* ItemOf(const kplIGui3dBaseController* c) { return c ? c->item() : nullptr; }

// A part under `parent` at local (0, 0, 0), on its layer.
void Adopt(kplIGui3dItem* item, engine::Transform& parent, const std::string& name) {
    if (!item) return;
    item->set_name(name);
    // The layer is read from the parent once, here; later changes reach the part through the layer
    // handler set in onAwake.
    item->transform()->SetParent(&parent, false);
    item->transform()->set_localPosition({0, 0, 0});
    item->set_layer(parent.sceneObject().layer());
}

// A picture mesh on its own object under `parent`.
std::unique_ptr<kplGui3dMesh> CreateMesh(engine::Transform* parent, const std::string& name) {
    engine::SceneObject* obj = engine::SceneObject::Create(name);
    // Without a parent the object stays at the root and keeps the layer it was created with.
    if (parent) {
        obj->transform().SetParent(parent, false);
        obj->set_layer(parent->sceneObject().layer());
    }
    auto mesh = std::make_unique<kplGui3dMesh>(0);
    mesh->Init(obj);
    return mesh;
}

void SetLayer(kplGui3dMesh* mesh, int layer) {
    if (mesh) kplGui3dPanelParts::MoveToLayer(mesh->gameObject(), layer);
}

// Number of rows in the app's height, used as the vertical texture size so that the pattern
// repeats once a row: a height of 1280 with rows of 80 gives 16. A row height of 0 or less gives 1
// instead of a division by zero.
float AppHeightInRows(float row) { return row > 0 ? kplGui3dPanelParts::AppSize().y / row : 1; }

} // namespace

// The body button exists from construction on, so m_base is used without a null check; the other
// parts stay empty until onAwake, which is why the methods test them.
kplGui3dPopUpProController::kplGui3dPopUpProController() : m_base(std::make_unique<kplGui3dButtonProController>()) {}

// Defined here and not in the header because the unique_ptr members need the complete types of the
// button, mesh and chart, which the header only declares.
kplGui3dPopUpProController::~kplGui3dPopUpProController() = default;

void kplGui3dPopUpProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    // Without an object, or below without a body item, the build stops and no part is created; the
    // accessors then return their empty defaults.
    if (!obj) return;
    m_base->onAwake(behaviour);
    kplIGui3dItem* body = m_base->item();
    if (!body) return;
    body->set_name("popUp");
    // The handlers are registered before the parts exist and look them up at each call, so each
    // one has to cope with a part that is still null.
    kplGui3dPanelParts::Follow(*body, {.layout = [this] { update_presentation(); },
                                       .layer =
                                           [this](int layer) {
                                               SetLayer(m_icon.get(), layer);
                                               if (m_lines)
                                                   kplGui3dPanelParts::MoveToLayer(m_lines->gameObject(), layer);
                                               kplGui3dPanelParts::MoveToLayer(ItemOf(m_bar.get()), layer);
                                               SetLayer(m_back.get(), layer);
                                               kplGui3dPanelParts::MoveToLayer(ItemOf(m_list.get()), layer);
                                               kplGui3dPanelParts::MoveToLayer(ItemOf(m_optionButton.get()), layer);
                                               kplGui3dPanelParts::MoveToLayer(ItemOf(m_barText.get()), layer);
                                           },
                                       .transparency =
                                           [this](float t) {
                                               if (m_icon) m_icon->set_transparency(t);
                                               if (m_lines) m_lines->set_transparency(t);
                                               if (m_back) m_back->set_transparency(t);
                                               // The casts give the four controllers one common
                                               // base type, which the braced list needs to be
                                               // iterated.
                                               for (kplIGui3dBaseController* part :
                                                    {static_cast<kplIGui3dBaseController*>(m_bar.get()),
                                                     static_cast<kplIGui3dBaseController*>(m_list.get()),
                                                     static_cast<kplIGui3dBaseController*>(m_optionButton.get()),
                                                     static_cast<kplIGui3dBaseController*>(m_barText.get())})
                                                   if (kplIGui3dItem* i = ItemOf(part)) i->set_transparency(t);
                                           }});

    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    const float row = kplGui3dPanelParts::RowHeight();
    // Without a skin the colours and textures are left alone here and below; the parts themselves
    // are still built.
    if (kplIGui3dMesh* mesh = body->mesh(); mesh && skin) {
        mesh->set_color(skin->tavBackgroundColorB());
        mesh->set_texture(skin->tavBackgroundTexture());
        mesh->set_textureSize({1, AppHeightInRows(row)});
    }
    // the body never shows a press
    m_base->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    // the body shows no label of its own unless a screen gives it one
    m_base->set_label("");
    if (kplIGui3dMeshText* text = m_base->text()) {
        text->set_anchor(engine::TextAnchor::MiddleLeft);
        text->Update();
    }
    engine::Transform& bodyT = *body->transform();

    m_bar = System::CreateButtonRef();
    if (kplIGui3dButtonProController* bar = m_bar.get(); bar && bar->item()) {
        Adopt(bar->item(), bodyT, "bar");
        bar->set_label("");
        // Assigning an empty event drops whatever look handlers the new button has, so that only
        // the ignoring one is left and a press does not change the bar.
        bar->onGfxStateCallback() = kplGui3dButtonProGfxEvent{};
        bar->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
        if (kplIGui3dMesh* mesh = bar->item()->mesh(); mesh && skin) {
            mesh->set_texture(skin->tavBarBackground());
            mesh->set_color(skin->tavBarColor());
        }
    }
    // The title, arrow, icon, line and option button hang under the bar, so their positions are
    // relative to it; the body stands in if the bar has no item.
    engine::Transform* barT = ItemOf(m_bar.get()) ? m_bar->item()->transform() : &bodyT;

    m_barText = System::CreateTextRef();
    if (kplIGui3dTextProController* title = m_barText.get(); title && title->item()) {
        Adopt(title->item(), *barT, "_barText");
        title->set_textValue("");
        // The title only displays: it cannot be edited and takes no input itself, as the click
        // handler sits on the bar.
        title->set_editable(false);
        title->item()->set_isInteractive(false);
        title->set_backgroundColor(engine::Color::clear());
        if (skin) title->set_textColor(skin->textColor());
        if (kplIGui3dMeshText* text = title->text()) {
            text->set_anchor(engine::TextAnchor::MiddleLeft);
            text->set_overflow(false);
        }
        title->Update();
    }

    m_back = CreateMesh(barT, "arrowBack");
    if (engine::SceneObject* arrow = m_back->gameObject()) arrow->set_name("backArrow");
    if (skin) {
        m_back->set_color(skin->textColor());
        if (const std::shared_ptr<kplGui3dAtlas> icons = skin->icons()) {
            m_back->set_texture(icons->texture());
            // The atlas cell packs the texture size in x and y and the offset in z and w.
            const engine::Vector4 cell = icons->Get("arrow_right");
            m_back->set_textureSize({cell.x, cell.y});
            m_back->set_textureOffset({cell.z, cell.w});
        }
    }
    // the right arrow turned round points back
    m_back->RotateUV(180);
    m_back->Update();
    // The handler is on the bar, so a tap anywhere on it counts as back, not just one on the
    // arrow, which is a bare mesh without a handler.
    if (kplIGui3dButtonProController* bar = m_bar.get())
        bar->onClickedCallback() += [this](kplIGui3dButtonProController*) { onBack(); };

    // The body's depth is taken once, at build time; zHeight() adds this value to the base's, so
    // moving the body in depth later does not change the stored part.
    m_zHeight = bodyT.localPosition().z;

    m_icon = CreateMesh(barT, "icon");
    m_icon->Update();
    // without a picture the icon draws nothing (not the plain quad of an untextured mesh)
    if (engine::SceneObject* icon = m_icon->gameObject()) icon->set_active(false);

    m_list = System::CreateListRef();
    if (kplIGui3dListProController* list = m_list.get(); list && list->item()) {
        Adopt(list->item(), bodyT, "List");
        // The list draws no background of its own, so the body's pattern or the dark centre-mode
        // colour shows behind the content.
        if (kplIGui3dMesh* mesh = list->item()->mesh()) {
            mesh->set_texture(nullptr);
            mesh->set_color(engine::Color::clear());
        }
        list->set_horizontal(false);
        // The scroll bar, centring and scrolling are set as set_oneItem(true) would set them, to
        // match the initial value of m_oneItem. Keep the two places in step.
        if (kplIGui3dItem* bar = ItemOf(list->scrollBar())) bar->set_isActive(false);
        list->set_outline(false);
        list->set_centerItems(true);
        list->set_scrollable(false);
    }

    m_lines = std::make_unique<kplGui3dMeshChart>(0);
    m_lines->Init();
    if (engine::SceneObject* lines = m_lines->gameObject()) {
        lines->set_name("_lines");
        engine::Transform& t = lines->transform();
        t.SetParent(barT, false);
        t.set_localPosition({0, 0, 0});
        // the chart draws a point (x, y) at (y, -x); a quarter turn puts it back at (x, y)
        t.set_localRotation(engine::Quaternion::Euler(0, 0, 90));
        lines->set_layer(barT->sceneObject().layer());
    }
    m_lines->set_eType(EChartType::MixedLine);
    m_lines->set_color(engine::Color(0.5f, 0.5f, 0.5f, 1));
    // The line gets its colours here once; its end points are placeholders until the first layout
    // pass knows the bar's size.
    m_linesColors.fill(engine::Color::white());
    m_linesPoints.fill(Vector3{0, 0, 0});

    m_optionButton = System::CreateButtonRef();
    if (kplIGui3dButtonProController* option = m_optionButton.get(); option && option->item()) {
        Adopt(option->item(), *barT, "_optionButton");
        option->item()->set_isActive(false);
        // As on the bar, the existing look handlers are dropped; here the look comes from the icon
        // model, chosen by the button's state.
        option->onGfxStateCallback() = kplGui3dButtonProGfxEvent{};
        option->onGfxStateCallback() +=
            [this](kplIGui3dButtonProController*, EGfxState state) { apply_option_look(state); };
        option->onClickedCallback() += [this](kplIGui3dButtonProController*) { onOptionButton(); };
        // A clear colour and no texture keep the button blank until setOptionIcon supplies a
        // picture, even if it is shown before that.
        if (kplIGui3dMesh* mesh = option->item()->mesh()) {
            mesh->set_color(engine::Color::clear());
            mesh->set_texture(nullptr);
            mesh->set_scale({0.75f, 0.75f, 0});
        }
        option->set_label("");
    }
}

void kplGui3dPopUpProController::onDestroy() {
    if (m_destroyed) return;
    // Set before the event is raised, so that a handler which leads back here, or the Destroy call
    // at the end, cannot run the teardown or raise the event twice.
    m_destroyed = true;
    // the handlers still find the content
    m_onClosePopUp(this);
    // The order matters from here on: the content goes after the close handlers have read it, and
    // the body that carries the list goes after the content.
    if (kplIGui3dListProController* list = m_list.get()) list->RemoveAllItems(true);
    if (m_lines) m_lines->Term();
    m_base->onDestroy();
    // The shell may already be gone, and its object may already be on its way out, in which case
    // it is not destroyed a second time.
    if (engine::Component* shell = m_behaviour.get())
        if (engine::SceneObject* obj = shell->sceneObject(); obj && !obj->isDestroyRequested()) obj->Destroy();
}

kplIGui3dItem* kplGui3dPopUpProController::item() const { return m_base->item(); }
kplIGui3dMeshText* kplGui3dPopUpProController::text() const { return m_base->text(); }
float kplGui3dPopUpProController::zHeight() const { return m_base->zHeight() + m_zHeight; }

std::string kplGui3dPopUpProController::label() const { return m_base->label(); }
void kplGui3dPopUpProController::set_label(const std::string& label) {
    if (kplIGui3dMeshText* text = m_base->text()) text->set_text(label);
}

// ---- icon and title

std::shared_ptr<engine::Texture2D> kplGui3dPopUpProController::iconTexture() const {
    return m_icon ? m_icon->texture() : nullptr;
}
void kplGui3dPopUpProController::set_iconTexture(std::shared_ptr<engine::Texture2D> texture) {
    if (!m_icon) return;
    // A null texture hides the icon. The test has to come before the move below, which leaves the
    // parameter empty.
    if (engine::SceneObject* icon = m_icon->gameObject()) icon->set_active(texture != nullptr);
    m_icon->set_texture(std::move(texture));
    m_icon->Update();
}
engine::Color32 kplGui3dPopUpProController::iconColor() const {
    return m_icon ? engine::Color32(m_icon->color()) : engine::Color32();
}
void kplGui3dPopUpProController::set_iconColor(const engine::Color32& color) {
    if (m_icon) m_icon->set_color(color);
}
engine::Vector2 kplGui3dPopUpProController::iconTextureSize() const {
    return m_icon ? m_icon->textureSize() : engine::Vector2{};
}
void kplGui3dPopUpProController::set_iconTextureSize(const engine::Vector2& size) {
    if (!m_icon) return;
    m_icon->set_textureSize(size);
    m_icon->Update();
}
engine::Vector2 kplGui3dPopUpProController::iconTextureOffset() const {
    return m_icon ? m_icon->textureOffset() : engine::Vector2{};
}
void kplGui3dPopUpProController::set_iconTextureOffset(const engine::Vector2& offset) {
    if (!m_icon) return;
    m_icon->set_textureOffset(offset);
    m_icon->Update();
}
engine::Vector2 kplGui3dPopUpProController::iconTextureScale() const {
    if (!m_icon) return {};
    const Vector3 s = m_icon->scale();
    return {s.x, s.y};
}
void kplGui3dPopUpProController::set_iconTextureScale(const engine::Vector2& scale) {
    if (!m_icon) return;
    // The scale is two-dimensional for callers: depth is written as 0 here and dropped by the
    // getter.
    m_icon->set_scale({scale.x, scale.y, 0});
    m_icon->Update();
}

std::string kplGui3dPopUpProController::title() const { return m_barText ? m_barText->textValue() : std::string(); }
// Refreshing the text mesh is enough, without a layout pass, because the title's box depends on
// the bar, arrow and icon and not on the length of the text.
void kplGui3dPopUpProController::set_title(const std::string& title) {
    kplIGui3dTextProController* text = m_barText.get();
    if (!text) return;
    text->set_textValue(title);
    if (kplIGui3dMeshText* mesh = text->text()) mesh->Update();
}

// ---- modes

void kplGui3dPopUpProController::set_oneItem(bool oneItem) {
    // The flag is kept even without a list. With one, the list switches at once between a centred,
    // fixed single widget and a scrollable stack with its scroll bar, but the children keep their
    // sizes until the next layout pass.
    m_oneItem = oneItem;
    kplIGui3dListProController* list = m_list.get();
    if (!list) return;
    if (kplIGui3dItem* bar = ItemOf(list->scrollBar())) bar->set_isActive(!oneItem);
    list->set_centerItems(oneItem);
    list->set_scrollable(!oneItem);
}

// The item's own active flag is the only record of this state, so there is no second flag to keep
// in step; without an item the answer is false.
bool kplGui3dPopUpProController::showOptionButton() const {
    kplIGui3dItem* item = ItemOf(m_optionButton.get());
    return item && item->isActive();
}
void kplGui3dPopUpProController::set_showOptionButton(bool show) {
    if (kplIGui3dItem* item = ItemOf(m_optionButton.get())) item->set_isActive(show);
}

void kplGui3dPopUpProController::setOptionIcon(std::optional<IconModel> icon) {
    m_optionIcon = std::move(icon);
    // The unpressed look is applied at once instead of waiting for the button's next state change.
    // This does not show a hidden button; set_showOptionButton does that.
    if (m_optionIcon) apply_option_look(EGfxState::NotSelected);
}

void kplGui3dPopUpProController::apply_option_look(EGfxState state) {
    if (!m_optionIcon) return;
    kplIGui3dItem* item = ItemOf(m_optionButton.get());
    kplIGui3dMesh* mesh = item ? item->mesh() : nullptr;
    if (!mesh) return;
    const IconModel& icon = *m_optionIcon;
    // Only Selected uses the pressed picture; every other state falls back to the normal one.
    // Picture, offset, size and colour are switched together, since the two pictures may use
    // different texture areas.
    const bool pressed = state == EGfxState::Selected;
    const Vector3 offset = pressed ? icon.IconSelectedTextureOffset() : icon.IconTextureOffset();
    const Vector3 size = pressed ? icon.IconSelectedTextureSize() : icon.IconTextureSize();
    mesh->set_texture(pressed ? icon.IconSelected() : icon.Icon());
    mesh->set_textureOffset({offset.x, offset.y});
    mesh->set_textureSize({size.x, size.y});
    mesh->set_color(pressed ? icon.IconSelectedTextureColor() : icon.IconTextureColor());
}

// ---- events and closing

void kplGui3dPopUpProController::onBack() {
    // The event comes before the close, and m_closeOnClick is read after it, so a handler can
    // still call set_closeOnClick(false) to keep the panel open.
    if (m_dispatchOnCloseEvent) m_onClickBack(this);
    if (m_closeOnClick) close();
}

void kplGui3dPopUpProController::onOptionButton() { m_onClickOptionButton(this); }

// Closes whatever closeOnClick says. The flag governs onClickBack only; onClosePopUp is raised by
// onDestroy in either case.
void kplGui3dPopUpProController::ClosePopUp(bool fireEvent) {
    if (fireEvent) m_onClickBack(this);
    close();
}

void kplGui3dPopUpProController::close() {
    // The shell goes first, at the end of the frame, with the content still in place for
    // the close event; its destruction then takes the object with it. (An object
    // destroyed as a whole marks its content as going at once, which the list then no
    // longer counts.)
    engine::Destroy(m_behaviour.get());
}

// ---- layout

void kplGui3dPopUpProController::update_presentation() {
    // Runs from the outside in: the body gives the bar its width, the bar gives its parts their
    // room, and the list takes what is left below. Local positions start at the top-left corner
    // with y negative downwards.
    kplIGui3dItem* body = m_base->item();
    if (!body) return;
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    const float r = kplGui3dPanelParts::RowHeight();
    kplIGui3dItem* bar = ItemOf(m_bar.get());

    if (kplIGui3dMesh* mesh = body->mesh()) {
        // Both branches set colour, texture and texture size in full, so that switching centre
        // mode on or off leaves nothing of the other look. The row count is worked out again
        // because the app size may have changed.
        if (m_centerMode) {
            mesh->set_color(engine::Color32(0, 0, 0, 200));
            mesh->set_texture(nullptr);
            mesh->set_textureSize({1, 1});
        } else if (skin) {
            mesh->set_color(skin->tavBackgroundColorB());
            mesh->set_texture(skin->tavBackgroundTexture());
            mesh->set_textureSize({1, AppHeightInRows(r)});
        }
    }
    if (bar) bar->set_isActive(!m_centerMode);

    // With a custom size the owner decides both the size and the place of the panel; only the
    // inside is laid out.
    if (!m_customSize) {
        const engine::Vector2 app = kplGui3dPanelParts::AppSize();
        body->set_size({app.x, app.y, 0});
        body->AlignToScreen(kplGui3dPanelParts::AlignmentMode());
    }
    // Read back from the body, so that the rest of the pass works the same for the app size and
    // for a custom one.
    const Vector3 size = body->size();
    const float w = size.x, h = size.y;

    float wb = w, hb = r;
    if (bar) {
        bar->set_size({w, r, bar->size().z});
        // The depth offset keeps the bar off the body's plane; the smaller offsets below do the
        // same for the parts on the bar.
        bar->transform()->set_localPosition({0, 0, -0.04f});
        wb = bar->size().x;
        hb = bar->size().y;
    }

    float arrowW = 0, iconW = 0;
    if (m_back) arrowW = kplGui3dBackArrow::Place(*m_back, hb, -0.001f);
    if (m_icon) {
        // The icon is a square of three quarters of the bar's height, centred vertically, with a
        // margin of an eighth of a row on the right. For a bar of 800 by 80 it is 60 wide and sits
        // at (730, -10). Its width is counted even while it has no picture.
        m_icon->set_size({0.75f * hb, 0.75f * hb, 0});
        iconW = m_icon->size().x;
        if (engine::SceneObject* o = m_icon->gameObject())
            o->transform().set_localPosition({wb - iconW - 0.125f * r, -(hb - m_icon->size().y) / 2, -0.001f});
        m_icon->Update();
    }
    if (kplIGui3dItem* title = ItemOf(m_barText.get())) {
        // The title starts where the arrow's width ends and gives up the widths of arrow and icon;
        // its font follows the row height, so a row of 80 gives a size of 24.
        title->set_size({wb - iconW - arrowW, hb, 0});
        title->transform()->set_localPosition({arrowW, -(hb - title->size().y) / 2, -0.003f});
        if (kplIGui3dMeshText* text = m_barText->text()) {
            text->set_fontSize(0.3f * r);
            text->Update();
        }
    }

    kplIGui3dListProController* list = m_list.get();
    kplIGui3dItem* listItem = ItemOf(list);
    // The list gets the body less one bar height in both modes: a body 1280 high with a bar of 80
    // leaves 1200, starting at y = -80.
    if (listItem) {
        if (m_centerMode) {
            // Centred under the bar's row, which it leaves clear although it hides the bar: the
            // page's own title or tab bar stands there, and a card reaching into it would cut
            // through the captions dimmed behind it.
            listItem->set_size({w, h - hb, 0});
            listItem->transform()->set_localPosition({0, -hb, -0.001f});
        } else {
            listItem->set_size({w, h - hb, 0});
            listItem->transform()->set_localPosition({0, -hb, -0.001f});
        }
    }

    if (kplIGui3dItem* option = ItemOf(m_optionButton.get())) {
        // Same square as the icon and directly to its left: in an 800 by 80 bar it sits at x = 670
        // and ends at 730, where the icon begins.
        option->set_size({0.75f * hb, 0.75f * hb, 0});
        const Vector3 os = option->size();
        option->transform()->set_localPosition({wb - os.x - iconW - 0.125f * r, -(hb - os.y) / 2, -0.001f});
    }

    if (list && listItem) {
        const Vector3 area = listItem->size();
        for (kplIGui3dBaseController* child : list->children()) {
            kplIGui3dItem* c = ItemOf(child);
            if (!c) continue;
            // In one-item mode a child fills the list area from its top-left corner and keeps its
            // own depth. Otherwise it takes the full width and keeps its height, which the
            // stacking relies on.
            if (m_oneItem) {
                c->set_size(area);
                engine::Transform* t = c->transform();
                t->set_localPosition({0, 0, t->localPosition().z});
            } else {
                c->set_size({w, c->size().y, 0});
            }
            // The child lays out its own inside for the size it has just been given.
            child->Update();
        }
        if (!m_oneItem) {
            // Has to follow the loop, so that the rows are stacked with their new sizes.
            list->Reorder(false);
            list->Update();
        }
        list->Update();
    }

    // The separator runs along the bar's lower edge, in the bar's coordinates: from (0, -80) to
    // (800, -80) for a bar of 800 by 80.
    m_linesPoints = {Vector3{0, -hb, 0}, Vector3{wb, -hb, 0}};
    if (m_lines) {
        // The chart is handed fresh copies, so a change to the member arrays shows only after the
        // next pass.
        m_lines->SetMixedLine(std::make_shared<std::vector<Vector3>>(m_linesPoints.begin(), m_linesPoints.end()),
                              std::make_shared<std::vector<engine::Color>>(m_linesColors.begin(), m_linesColors.end()));
        m_lines->Update();
    }
    // Applies the colour and texture chosen at the top of the pass, now that the body has its
    // final size.
    if (kplIGui3dMesh* mesh = body->mesh()) mesh->Update();
}
