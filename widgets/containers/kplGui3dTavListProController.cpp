/*
 * Builds and lays out a panel made of a title bar above a scrolling list. onAwake creates the
 * parts once and hangs the title, back arrow, icon, separator and option button on the bar, or on
 * the body when there is no bar. Sizes are not settled there: update_presentation derives them
 * from the body's size and the row height, and runs from Update and from the body's layout
 * callback. Taps on the bar and on the option button are passed on through the panel's own back
 * and option callbacks. The setters write straight into the parts, so they have an effect only
 * once onAwake has run.
 */
#include "widgets/containers/kplGui3dTavListProController.h"

#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnUtility.h"
#include "toolkit/charts/kplGui3dMeshChart.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dScrollBarProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/containers/kplGui3dTavContainerParts.h"

#include <vector>

using engine::Vector3;
using EGfxState = kplGui3dButtonProControllerEGfxState;
using kpl::Stage::Gui::System;
using P = kplGui3dTavContainerParts;

namespace {

// A quad on a new object under `parent` at `local`, on its layer.
std::unique_ptr<kplGui3dMesh> CreateMesh(engine::Transform* parent, const std::string& name, Vector3 local) {
    // The object must exist, with its parent and layer, before Init ties the mesh to it. Without a
    // parent it keeps its default layer, and `local` is then its position in the scene.
    engine::SceneObject* obj = engine::SceneObject::Create(name);
    if (parent) {
        obj->transform().SetParent(parent, false);
        obj->set_layer(parent->sceneObject().layer());
    }
    obj->transform().set_localPosition(local);
    auto mesh = std::make_unique<kplGui3dMesh>(0);
    mesh->Init(obj);
    return mesh;
}

void MoveMesh(kplGui3dMesh* mesh, int layer) {
    if (mesh) kplGui3dPanelParts::MoveToLayer(mesh->gameObject(), layer);
}

void Place(kplGui3dMesh* mesh, Vector3 local) {
    // Covers both a missing mesh and a mesh without an object; in either case nothing moves.
    if (engine::SceneObject* obj = mesh ? mesh->gameObject() : nullptr) obj->transform().set_localPosition(local);
}

} // namespace

kplGui3dTavListProController::kplGui3dTavListProController()
    : m_base(std::make_unique<kplGui3dButtonProController>()) {}

kplGui3dTavListProController::~kplGui3dTavListProController() = default;

void kplGui3dTavListProController::onAwake(engine::Component* behaviour) {
    // Without a component on a scene object nothing is built and the part references stay null,
    // which is why the other methods test them.
    if (!behaviour || !behaviour->sceneObject()) return;
    m_base->onAwake(behaviour);
    kplIGui3dItem* body = m_base->item();
    if (!body) return;
    body->set_name("tavRowList");
    // These callbacks are registered before any part exists, and a layout may be raised while the
    // parts are still being made. They read the members when they run, not now, so a part not yet
    // created must be allowed for in them and in update_presentation.
    kplGui3dPanelParts::Follow(*body, {.layout = [this] { update_presentation(); },
                                       .layer =
                                           [this](int layer) {
                                               kplGui3dPanelParts::MoveToLayer(P::ItemOf(m_bar.get()), layer);
                                               if (m_lines)
                                                   kplGui3dPanelParts::MoveToLayer(m_lines->gameObject(), layer);
                                               kplGui3dPanelParts::MoveToLayer(P::ItemOf(m_list.get()), layer);
                                               MoveMesh(m_iconRef, layer);
                                               MoveMesh(m_back.get(), layer);
                                               kplGui3dPanelParts::MoveToLayer(P::ItemOf(m_barOptionButton.get()),
                                                                               layer);
                                               kplGui3dPanelParts::MoveToLayer(P::ItemOf(m_barText.get()), layer);
                                           },
                                       .transparency =
                                           [this](float t) {
                                               if (m_lines) m_lines->set_transparency(t);
                                               for (kplIGui3dBaseController* part :
                                                    {static_cast<kplIGui3dBaseController*>(m_bar.get()),
                                                     static_cast<kplIGui3dBaseController*>(m_list.get()),
                                                     static_cast<kplIGui3dBaseController*>(m_barOptionButton.get()),
                                                     static_cast<kplIGui3dBaseController*>(m_barText.get())})
                                                   if (kplIGui3dItem* i = P::ItemOf(part)) i->set_transparency(t);
                                           }});

    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    const float r = P::RowHeight();
    if (kplIGui3dMeshText* text = m_base->text()) {
        text->set_anchor(engine::TextAnchor::MiddleLeft);
        text->Update();
    }
    m_base->set_label("");
    // The body takes no taps itself; they belong to the bar, the option button and the list's
    // rows.
    body->set_isInteractive(false);
    {
        // Only the depth changes; x and y stay where the owner put the body.
        engine::Transform* t = body->transform();
        const Vector3 p = t->localPosition();
        t->set_localPosition({p.x, p.y, 0.001f});
    }
    // Assigning an empty delegate drops the handlers already there, so that the one added next is
    // the sole answer to a change of state. The bar and the option button get the same treatment.
    m_base->onGfxStateCallback() = kplGui3dButtonProGfxEvent{};
    m_base->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    if (kplIGui3dMesh* mesh = body->mesh()) {
        mesh->set_texture(nullptr);
        if (skin) mesh->set_color(skin->tavListBackgroundColor());
    }

    // The bar is itself a button, so a tap anywhere on it that no other part takes counts as
    // "back", not just one on the arrow.
    m_bar = System::CreateButtonRef();
    if (kplIGui3dButtonProController* bar = m_bar.get(); bar && bar->item()) {
        P::Adopt(*bar->item(), *body, "bar", {0, 0, -0.014f});
        bar->onGfxStateCallback() = kplGui3dButtonProGfxEvent{};
        bar->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
        bar->set_label("");
        if (kplIGui3dMeshText* text = bar->text()) {
            text->set_anchor(engine::TextAnchor::MiddleLeft);
            text->set_fontSize(0.3f * r);
        }
        if (kplIGui3dMesh* mesh = bar->item()->mesh(); mesh && skin) {
            mesh->set_texture(skin->tavBarBackground());
            mesh->set_color(skin->tavBarColor());
        }
        // Emptied first, so that one tap raises the back event once; the event hands out the
        // panel, not the bar.
        bar->onClickedCallback() = kplGui3dButtonProEvent{};
        bar->onClickedCallback() += [this](kplIGui3dButtonProController*) { m_onBackCallback(this); };
    }
    // The parts below hang on the bar when it could be made and on the body otherwise, so barT is
    // never left without a target.
    kplIGui3dItem* barItem = P::ItemOf(m_bar.get());
    engine::Transform* barT = barItem ? barItem->transform() : body->transform();

    m_barText = System::CreateTextRef();
    if (kplIGui3dTextProController* title = m_barText.get(); title && title->item()) {
        P::Adopt(*title->item(), barItem ? *barItem : *body, "_barText", {0, 0, 0});
        title->set_textValue("");
        title->set_editable(false);
        // The title spans much of the bar; if it took taps, it would keep them from the bar's back
        // handler.
        title->item()->set_isInteractive(false);
        title->set_backgroundColor(engine::Color::clear());
        if (skin) title->set_textColor(skin->textColor());
        if (kplIGui3dMeshText* text = title->text()) {
            text->set_anchor(engine::TextAnchor::MiddleLeft);
            text->set_overflow(false);
        }
        title->Update();
    }

    m_list = System::CreateListRef();
    if (kplIGui3dListProController* list = m_list.get(); list && list->item()) {
        P::Adopt(*list->item(), *body, "list", {0, 0, -0.001f});
        // The list's own mesh is emptied so that the background colour set on the body serves for
        // the whole panel.
        if (kplIGui3dMesh* mesh = list->item()->mesh()) {
            mesh->set_isEmpty(true);
            mesh->Update();
        }
        list->set_horizontal(false);
        if (kplIGui3dItem* scroll = P::ItemOf(list->scrollBar())) scroll->set_isActive(true);
        list->set_outline(false);
    }

    m_back = CreateMesh(barT, "arrowBack", {0, 0, -0.003f});
    if (engine::SceneObject* arrow = m_back->gameObject()) arrow->set_name("backArrow");
    if (skin) {
        m_back->set_color(skin->textColor());
        if (const std::shared_ptr<kplGui3dAtlas> icons = skin->icons()) {
            m_back->set_texture(icons->texture());
            // An atlas cell holds the texture size in x and y and the offset in z and w.
            const engine::Vector4 cell = icons->Get("arrow_right");
            m_back->set_textureSize({cell.x, cell.y});
            m_back->set_textureOffset({cell.z, cell.w});
        }
    }
    // the right arrow turned round points back
    m_back->RotateUV(180);
    m_back->Update();

    m_icon = CreateMesh(barT, "icon", {0, 0, -0.004f});
    m_icon->Update();
    // m_icon owns the mesh; m_iconRef is a plain pointer to it, used by the layout and the layer
    // callback. Replacing m_icon means updating m_iconRef too.
    m_iconRef = m_icon.get();

    // The separator is a chart of one line. Its object is turned to undo the chart's swapped axes:
    // a point (2, -1) is drawn at (-1, -2), and the quarter turn brings it back to (2, -1).
    m_lines = std::make_unique<kplGui3dMeshChart>(0);
    m_lines->Init();
    if (engine::SceneObject* lines = m_lines->gameObject()) {
        lines->set_name("_lines");
        engine::Transform& t = lines->transform();
        t.SetParent(barT, false);
        t.set_localPosition({0, 0, -0.004f});
        // the chart draws a point (x, y) at (y, -x); a quarter turn puts it back at (x, y)
        t.set_localRotation(engine::Quaternion::Euler(0, 0, 90));
        lines->set_layer(barT->sceneObject().layer());
    }
    m_lines->set_eType(EChartType::MixedLine);
    if (skin) m_lines->set_color(skin->tavListSeparatorColor());
    // One colour for each of the points. The points stay at zero, a line without length, until the
    // first layout.
    m_linesColors.fill(engine::Color::white());
    m_linesPoints.fill(Vector3{0, 0, 0});

    m_barOptionButton = System::CreateButtonRef();
    if (kplIGui3dButtonProController* option = m_barOptionButton.get(); option && option->item()) {
        P::Adopt(*option->item(), barItem ? *barItem : *body, "_barOptionButton", {0, 0, -0.001f});
        option->onClickedCallback() += [this](kplIGui3dButtonProController*) { m_onOptionClickCallback(this); };
        option->onGfxStateCallback() = kplGui3dButtonProGfxEvent{};
        // The Selected state asks for the pressed look and any other state for the normal one, so
        // releasing the button restores its picture.
        option->onGfxStateCallback() +=
            [this](kplIGui3dButtonProController*, EGfxState state) { apply_option_look(state == EGfxState::Selected); };
        if (kplIGui3dMesh* mesh = option->item()->mesh()) {
            mesh->set_texture(nullptr);
            mesh->set_color(engine::Color::clear());
            mesh->Update();
        }
        option->set_label("");
        // Hidden until set_showOption(true); its handlers are in place already.
        option->item()->set_isActive(false);
    }

    // An offset that zHeight() adds to the body's own value.
    m_zHeight = -0.004f;
}

void kplGui3dTavListProController::onDestroy() {
    // A second call does nothing, so the body and the meshes are released once.
    if (m_destroyed) return;
    m_destroyed = true;
    m_base->onDestroy();
    // These are null when onAwake returned early.
    if (m_icon) m_icon->Term();
    if (m_back) m_back->Term();
    if (m_lines) m_lines->Term();
}

kplIGui3dItem* kplGui3dTavListProController::item() const { return m_base->item(); }
kplIGui3dMeshText* kplGui3dTavListProController::text() const { return m_base->text(); }
float kplGui3dTavListProController::zHeight() const { return m_base->zHeight() + m_zHeight; }

void kplGui3dTavListProController::Update() {
    // The body is updated first because the layout of the parts starts from its size.
    m_base->Update();
    update_presentation();
}

// This is the text of the body, emptied by onAwake; the text seen in the bar is title().
std::string kplGui3dTavListProController::label() const { return m_base->label(); }
void kplGui3dTavListProController::set_label(const std::string& label) {
    // Writes the text without updating the mesh; the next Update does that.
    if (kplIGui3dMeshText* text = m_base->text()) text->set_text(label);
}

void kplGui3dTavListProController::AddItem(kplIGui3dBaseController* item) {
    // A null item, or a call before the list exists, is ignored. The row is added with an empty
    // value.
    if (kplIGui3dListProController* list = m_list.get(); list && item) list->AddItem(item, kpl::Value{}, false);
}

void kplGui3dTavListProController::RemoveAllItems(bool destroy) {
    if (kplIGui3dListProController* list = m_list.get()) list->RemoveAllItems(destroy);
}

// Empty until onAwake has created the title.
std::string kplGui3dTavListProController::title() const { return m_barText ? m_barText->textValue() : std::string(); }

void kplGui3dTavListProController::set_title(const std::string& title) {
    kplIGui3dTextProController* text = m_barText.get();
    // A title given before onAwake is lost, since it is kept nowhere but in the text part.
    if (!text) return;
    text->set_textValue(title);
    // Refreshing the text mesh is enough: the title's box depends on the bar and not on the words
    // in it.
    if (kplIGui3dMeshText* mesh = text->text()) mesh->Update();
}

// The height as the last layout left it, so an owner that has changed the row height should call
// Update before reading it. Without a bar this is 0, while the layout still reserves a row height
// above the list.
float kplGui3dTavListProController::barHeight() const {
    const kplIGui3dItem* bar = P::ItemOf(m_bar.get());
    return bar ? bar->size().y : 0;
}

// The item's active flag is the state itself; there is no second copy to keep in step.
bool kplGui3dTavListProController::showOption() const {
    const kplIGui3dItem* option = P::ItemOf(m_barOptionButton.get());
    return option && option->isActive();
}

void kplGui3dTavListProController::set_showOption(bool show) {
    // No new layout is needed, because update_presentation places the button whether it is shown
    // or hidden.
    if (kplIGui3dItem* option = P::ItemOf(m_barOptionButton.get())) option->set_isActive(show);
}

void kplGui3dTavListProController::SetIconOption(std::optional<IconModel> icon) {
    m_iconOption = std::move(icon);
    // Without a record the last picture stays on the button, and later presses no longer change
    // it.
    if (m_iconOption) apply_option_look(false);
}

// Runs on each state change of the option button and when a new record is set. A press on an icon
// without a selected picture leaves the normal look standing.
void kplGui3dTavListProController::apply_option_look(bool pressed) {
    if (!m_iconOption) return;
    const IconModel& icon = *m_iconOption;
    // the pressed look only where the icon has one
    if (pressed && !icon.IconSelected()) return;
    kplIGui3dItem* item = P::ItemOf(m_barOptionButton.get());
    kplIGui3dMesh* mesh = item ? item->mesh() : nullptr;
    if (!mesh) return;
    const Vector3 offset = pressed ? icon.IconSelectedTextureOffset() : icon.IconTextureOffset();
    const Vector3 size = pressed ? icon.IconSelectedTextureSize() : icon.IconTextureSize();
    // Texture, cell and colour are replaced together from the same look; mixing them would cut the
    // cell out of the wrong atlas.
    mesh->set_texture(pressed ? icon.IconSelected() : icon.Icon());
    mesh->set_textureOffset({offset.x, offset.y});
    mesh->set_textureSize({size.x, size.y});
    mesh->set_color(pressed ? icon.IconSelectedTextureColor() : icon.IconTextureColor());
    mesh->Update();
}

// ---- layout

void kplGui3dTavListProController::update_presentation() {
    // Positions run from the top left corner, with y going down as negative numbers. For a row
    // height of 0.2 and a body of 1 x 2, the bar is 1 x 0.2 and the list 1 x 1.8 at y -0.2.
    kplIGui3dItem* body = m_base->item();
    if (!body) return;
    const float r = P::RowHeight();
    const Vector3 size = body->size();
    const float w = size.x, h = size.y;
    kplIGui3dItem* bar = P::ItemOf(m_bar.get());
    if (bar) bar->set_size({w, r, bar->size().z});
    // Read back from the bar after the resize, so the other parts follow the size it really has;
    // without a bar the body's width and one row height stand in.
    const float b = bar ? bar->size().y : r;
    const float wb = bar ? bar->size().x : w;
    if (kplIGui3dItem* list = P::ItemOf(m_list.get())) {
        list->set_size({w, h - b, list->size().z});
        // The depth given at creation is kept; only x and y belong to the layout.
        const Vector3 p = list->transform()->localPosition();
        list->transform()->set_localPosition({0, -b, p.z});
    }

    float arrowW = 0;
    if (m_back) {
        // A square half the bar's height, in from the left edge as the icon is from the
        // right one, as the pop-up's arrow: the atlas cell pads its chevron, so a mesh as
        // high as the title's capitals drew a mark a few pixels wide against the edge.
        const float side = 0.5f * b;
        // With b and r both 0.2 the arrow is 0.1 wide and starts at x 0.025, so the title begins
        // at 0.125. Its y is -(0.2 - 0.1) / 2 = -0.05, which centres it in the bar.
        const float margin = 0.125f * r;
        m_back->set_size({side, side, 0});
        arrowW = margin + side;
        if (engine::SceneObject* o = m_back->gameObject()) {
            const float z = o->transform().localPosition().z;
            o->transform().set_localPosition({margin, -(b - side) / 2, z});
        }
    }
    float iconW = 0, iconH = 0;
    if (kplGui3dMesh* icon = m_iconRef) {
        // With b and r at 0.2 and a bar 1 wide, the icon is 0.15 square and sits at x = 1 - 0.15 -
        // 0.025 = 0.825, y = -0.025.
        icon->set_size({0.75f * b, 0.75f * b, 0});
        iconW = icon->size().x;
        iconH = icon->size().y;
        Place(icon, {wb - iconW - 0.125f * r, -(b - iconH) / 2, -0.001f});
        icon->Update();
    }
    if (m_back) m_back->Update();

    if (kplIGui3dItem* title = P::ItemOf(m_barText.get())) {
        // The title gets the bar's width less the icon and the arrow: 1 - 0.15 - 0.125 = 0.725 in
        // the same example. Both widths must therefore be known by now.
        title->set_size({wb - iconW - arrowW, b, 0});
        title->transform()->set_localPosition({arrowW, -(b - title->size().y) / 2, -0.003f});
        if (kplIGui3dMeshText* text = m_barText->text()) {
            text->set_fontSize(0.3f * r);
            text->Update();
        }
    }

    // The two ends of the bar's lower edge, in the space of the bar that carries the line; the
    // line moves with the bar and needs only its size here.
    m_linesPoints = {Vector3{0, -b, 0}, Vector3{wb, -b, 0}};
    if (m_lines) {
        // The chart is handed fresh copies, so later writes to the member arrays do not reach it
        // until the next layout.
        m_lines->SetMixedLine(std::make_shared<std::vector<Vector3>>(m_linesPoints.begin(), m_linesPoints.end()),
                              std::make_shared<std::vector<engine::Color>>(m_linesColors.begin(), m_linesColors.end()));
        m_lines->Update();
    }

    if (bar) {
        if (kplIGui3dMeshText* text = m_bar->text()) {
            text->set_containerSize({wb - iconW, b, 0});
            text->Update();
        }
        // This depth replaces the one given in onAwake. The parts hung on the bar move with it,
        // their own depths being relative to it.
        bar->transform()->set_localPosition({0, 0, -0.2f});
    }

    // Placed to the left of the icon: with the same numbers x = 1 - 0.15 - 0.025 - 0.15 = 0.675.
    // It reuses iconH for its y because both squares have a side of 0.75 b, which puts them on one
    // line.
    if (kplIGui3dItem* option = P::ItemOf(m_barOptionButton.get())) {
        option->set_size({0.75f * b, 0.75f * b, 0});
        const Vector3 os = option->size();
        option->transform()->set_localPosition({wb - os.x - 0.125f * r - iconW, -(b - iconH) / 2, -0.001f});
        if (kplIGui3dMesh* mesh = option->mesh()) {
            // The scale is worked out from the size read back from the button, so it has to follow
            // set_size.
            mesh->set_scale(vnUtility::CalculateScale(os, 0.75f));
            mesh->Update();
        }
    }
}
