/*
 * Lays out a column of icon tiles in a body that is either full size or folded into a narrow bar.
 * update_presentation derives the sizes and places from m_isHide and the current screen measures,
 * and may be run at any time. Show and Hide compute a start and an end Frame and hand them to
 * kplGui3dTavListSlide, whose steps go through apply. While m_running is above 0 the layout still
 * arranges the tiles but leaves the body alone, so the two don't fight over it. The order in which
 * m_running and m_isHide change therefore matters in both slides.
 */
#include "widgets/containers/kplGui3dTavMainListProController.h"

#include "core/Console.h"
#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/charts/kplGui3dMeshChart.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshBorder.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/containers/kplGui3dTavAddTile.h"
#include "widgets/containers/kplGui3dTavContainerParts.h"
#include "widgets/containers/kplGui3dTavListSlide.h"
#include "widgets/page/kplIGui3dTavIconProController.h"

#include <algorithm>
#include <vector>

using engine::Vector3;
using P = kplGui3dTavContainerParts;

namespace {

// The gap under a folded tile's caption, in widths of the folded bar.
constexpr float kFoldedGap = 0.1f;

// Without a skin the bar falls back to white.
engine::Color MainBarColor() {
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    return skin ? engine::Color(skin->tavMainBarColor()) : engine::Color::white();
}

// A missing body or mesh is passed over, so callers need no check of their own.
void SetBodyColor(kplIGui3dItem* body, const engine::Color& color) {
    if (kplIGui3dMesh* mesh = body ? body->mesh() : nullptr) {
        mesh->set_color(color);
        mesh->Update();
    }
}

} // namespace

kplGui3dTavMainListProController::kplGui3dTavMainListProController()
    : m_base(std::make_unique<kplGui3dButtonProController>()) {}

kplGui3dTavMainListProController::~kplGui3dTavMainListProController() = default;

void kplGui3dTavMainListProController::onAwake(engine::Component* behaviour) {
    if (!behaviour || !behaviour->sceneObject()) return;
    m_base->onAwake(behaviour);
    kplIGui3dItem* body = m_base->item();
    if (!body) return;
    // The handlers are registered before m_list and m_lines exist and may run during the rest of
    // onAwake. Each therefore copes with a null part, and update_presentation returns early until
    // the list is there.
    kplGui3dPanelParts::Follow(*body, {.layout = [this] { update_presentation(); },
                                       .layer =
                                           [this](int layer) {
                                               kplGui3dPanelParts::MoveToLayer(P::ItemOf(m_list.get()), layer);
                                               if (m_lines)
                                                   kplGui3dPanelParts::MoveToLayer(m_lines->gameObject(), layer);
                                           },
                                       .transparency =
                                           [this](float t) {
                                               if (kplIGui3dItem* list = P::ItemOf(m_list.get()))
                                                   list->set_transparency(t);
                                               if (m_lines) m_lines->set_transparency(t);
                                           }});

    body->set_name("mainList");
    m_base->set_label("");
    m_base->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    if (kplIGui3dMesh* mesh = body->mesh()) {
        mesh->set_texture(nullptr);
        mesh->set_color(MainBarColor());
    }
    body->AlignToScreen(kplAlignUtility::EMode::TopLeft);
    body->set_isInteractive(false);

    m_list = kpl::Stage::Gui::System::CreateListRef();
    kplIGui3dItem* listItem = P::ItemOf(m_list.get());
    if (listItem) {
        P::SetUpList(*m_list.get(), *body, "List");
        if (kplIGui3dMesh* mesh = listItem->mesh()) mesh->set_color(MainBarColor());
    }

    m_lines = std::make_unique<kplGui3dMeshChart>(0);
    m_lines->Init();
    if (engine::SceneObject* lines = m_lines->gameObject()) {
        lines->set_name("_lines");
        engine::Transform& t = lines->transform();
        // Hung under the list, the separator moves and scales with it; the body is the parent when
        // the list has no item.
        engine::Transform* parent = listItem ? listItem->transform() : body->transform();
        const float z = listItem ? listItem->transform()->localPosition().z : 0;
        t.SetParent(parent, false);
        t.set_localPosition({0, 0, z - 0.01f});
        // the chart draws a point (x, y) at (y, -x); a quarter turn puts it back at (x, y)
        t.set_localRotation(engine::Quaternion::Euler(0, 0, 90));
        // Takes over the layer of its parent at creation; later layer changes arrive through the
        // layer handler above.
        lines->set_layer(parent->sceneObject().layer());
    }
    m_lines->set_eType(EChartType::MixedLine);
    if (const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) m_lines->set_color(skin->tavListSeparatorColor());
    m_linesColors.fill(engine::Color::white());
    m_linesPoints.fill(Vector3{0, 0, 0});
}

void kplGui3dTavMainListProController::onDestroy() {
    if (m_destroyed) return;
    m_destroyed = true;
    // The slides are stopped before anything is released, because their callbacks use this
    // controller, its body and its list.
    if (kplIGui3dItem* body = m_base->item(); body && body->gameObject())
        kplGui3dTavListSlide::StopAll(*body->gameObject());
    m_base->onDestroy();
    if (m_lines) m_lines->Term();
}

kplIGui3dItem* kplGui3dTavMainListProController::item() const { return m_base->item(); }
kplIGui3dMeshText* kplGui3dTavMainListProController::text() const { return m_base->text(); }
float kplGui3dTavMainListProController::zHeight() const { return m_base->zHeight() + m_zHeight; }

void kplGui3dTavMainListProController::Update() {
    m_base->Update();
    update_presentation();
}

std::string kplGui3dTavMainListProController::label() const { return m_base->label(); }
void kplGui3dTavMainListProController::set_label(const std::string& label) {
    if (kplIGui3dMeshText* text = m_base->text()) text->set_text(label);
}

// Adds without laying out: the new tile gets its size at the next update_presentation. A null item
// is ignored.
void kplGui3dTavMainListProController::AddItem(kplIGui3dBaseController* item) {
    if (kplIGui3dListProController* list = m_list.get(); list && item) list->AddItem(item, kpl::Value{}, false);
}

void kplGui3dTavMainListProController::RemoveAllItems(bool destroy) {
    if (kplIGui3dListProController* list = m_list.get()) list->RemoveAllItems(destroy);
}

int kplGui3dTavMainListProController::ChildCount() const {
    const kplIGui3dListProController* list = m_list.get();
    return list ? list->count() : 0;
}

kplIGui3dTavIconProController* kplGui3dTavMainListProController::addButton() const { return m_addButton.get(); }

void kplGui3dTavMainListProController::set_hideTextOnShow(bool hide) {
    m_hideTextOnShow = hide;
    update_presentation();
}

void kplGui3dTavMainListProController::set_hideTextOnHide(bool hide) {
    m_hideTextOnHide = hide;
    update_presentation();
}

// The "Add" tile comes or goes at once, without waiting for the next Update; its size is set by
// the next full layout pass.
void kplGui3dTavMainListProController::set_isEditable(bool editable) {
    m_isEditable = editable;
    SetEditMode();
}

// ---- highlight

void kplGui3dTavMainListProController::set_all_icons(bool on, int iconID) {
    kplIGui3dListProController* list = m_list.get();
    if (!list) return;
    // Switching off ignores iconID and reaches every icon; switching on touches just the icons
    // with that ID. With on = true and iconID = 7, two tiles that both carry 7 light up and the
    // others keep their state, which is why callers clear first.
    for (kplIGui3dBaseController* child : list->children())
        if (kplIGui3dTavIconProController* icon = P::IconOf(child); icon && (!on || icon->iconID() == iconID))
            icon->setIconState(on);
}

// The old highlight is cleared before the new one is set, so an ID that no icon carries leaves
// them all off. Show relies on this when it passes -1.
void kplGui3dTavMainListProController::set_lastIconClicked(int iconID) {
    m_lastIconClicked = iconID;
    // On an empty list the ID is still remembered, but tiles added later don't light up until it
    // is set again.
    if (ChildCount() == 0) return;
    set_all_icons(false, 0);
    set_all_icons(true, iconID);
}

// Show switches the separator off as it begins, and the end of Hide switches it back on.
void kplGui3dTavMainListProController::set_separator_active(bool active) {
    if (engine::SceneObject* lines = m_lines ? m_lines->gameObject() : nullptr) lines->set_active(active);
}

// ---- expansion and collapse

void kplGui3dTavMainListProController::apply(const Frame& from, const Frame& to, float t) {
    kplIGui3dItem* body = m_base->item();
    if (!body) return;
    // From t = 1 on the target itself is returned, so a slide ends on the exact end values with no
    // rounding left over. Halfway between widths 0.2 and 1.0 the result is 0.6.
    const auto lerp = [t](Vector3 a, Vector3 b) { return t >= 1 ? b : a + (b - a) * t; };
    engine::Transform* bodyT = body->transform();
    bodyT->set_localScale(lerp(from.scale, to.scale));
    bodyT->set_position(lerp(from.position, to.position));
    // A size change of the body triggers a layout pass. The slide has raised m_running by then, so
    // that pass doesn't put the body back in its resting place.
    body->set_size(lerp(from.size, to.size));
    if (kplIGui3dItem* list = P::ItemOf(m_list.get())) {
        list->set_size(body->size());
        // The list follows the body in x and y but keeps its own depth.
        const Vector3 p = list->transform()->position();
        const Vector3 b = bodyT->position();
        list->transform()->set_position({b.x, b.y, p.z});
    }
}

void kplGui3dTavMainListProController::Show() {
    kplIGui3dItem* body = m_base->item();
    engine::SceneObject* obj = body ? body->gameObject() : nullptr;
    // Starts from a finished collapse alone: m_isHide is still false while a collapse is running,
    // so a call made then ends here.
    if (!m_isHide || !obj) return;
    set_separator_active(false);
    // Raised before m_isHide changes. With no animation counted, a layout pass would jump straight
    // to the expanded size.
    ++m_running;
    set_all_icons(false, 0);
    set_lastIconClicked(-1);
    m_isHide = false;

    engine::Transform* t = body->transform();
    const Vector3 p = t->position();
    // The start is taken from the body as it stands, and both frames are copied into the step's
    // lambda, which outlives this call. The target keeps the x of the bar, and with a safe-area
    // allowance of 0.05 its top is at 0.95.
    const Frame from{p, t->localScale(), body->size()};
    const Frame to{{p.x, 1 - P::SafeTop(), p.z}, {1, 1, 1}, {P::AppWidth(), P::AppHeight(), body->size().z}};
    kplGui3dTavListSlide::Run(*obj, {.started =
                                         [this] {
                                             m_onStartAnimation();
                                             if (kplIGui3dListProController* list = m_list.get())
                                                 list->set_outline(false);
                                         },
                                     .apply =
                                         [this, from, to](float e) {
                                             apply(from, to, e);
                                             m_base->Update();
                                             if (kplIGui3dListProController* list = m_list.get()) list->Update();
                                             // the body fades out in the first quarter and stays invisible
                                             engine::Color c = MainBarColor();
                                             // Starts at half opacity: e = 0 gives 0.5, e = 0.1
                                             // gives 0.3, and from e = 0.25 on the maximum holds
                                             // it at 0.
                                             c.a = std::max(0.0f, 0.5f - 2 * e);
                                             SetBodyColor(m_base->item(), c);
                                         },
                                     .ended =
                                         [this] {
                                             // Counted down before the event and the layout, so
                                             // listeners see the animation as over and
                                             // update_presentation may set the final place. If a
                                             // Hide has begun meanwhile, the count is still 1 and
                                             // the body stays with that slide.
                                             --m_running;
                                             m_onEndAnimation();
                                             update_presentation();
                                         }});
}

void kplGui3dTavMainListProController::Hide() {
    kplIGui3dItem* body = m_base->item();
    engine::SceneObject* obj = body ? body->gameObject() : nullptr;
    kplIGui3dListProController* list = m_list.get();
    if (m_isHide || !obj || !list) return;
    // The bar keeps the width of the first tile's icon box: without one there is nothing
    // to collapse to.
    const std::vector<kplIGui3dBaseController*> rows = list->children();
    kplIGui3dTavIconProController* first = rows.empty() ? nullptr : P::IconOf(rows.front());
    kplIGui3dItem* box = first ? P::ItemOf(first->content()) : nullptr;
    const float a = box ? box->size().x : 0;
    // Written as a negation so that a NaN width is refused along with zero and negative ones. The
    // refusal comes before any state changes and raises no event. An empty list is refused
    // silently, a first tile without a box with a console line.
    if (!(a > 0)) {
        if (!rows.empty())
            kpl::Console::WriteLine("main list: the first item has no icon box, the list stays expanded");
        return;
    }
    // Has to precede the set_size below, whose layout pass would otherwise stretch the body back
    // to the app width.
    ++m_running;

    engine::Transform* t = body->transform();
    const Vector3 p = t->position();
    // The body jumps to the icon box's x and width before the slide starts; from there it is
    // scaled down and made taller.
    t->set_position({box->transform()->position().x, p.y, p.z});
    body->set_size({a, body->size().y, body->size().z});

    const float r = P::RowHeight();
    const float h = P::AppHeight();
    const Frame from{t->position(), {1, 1, 1}, body->size()};
    // The size is chosen so that, once scaled, the bar is r wide and h - r high. With r = 0.1, a =
    // 0.4 and h = 2 the scale is 0.25 and the size 0.4 x 7.6, which shows as 0.1 x 1.9.
    const Frame to{{P::ViewMin().x, 1 - r - P::SafeTop(), t->localPosition().z},
                   {r / a, r / a, 1},
                   {a, (h - r) * a / r, body->size().z}};
    kplGui3dTavListSlide::Run(
        *obj, {.started =
                   [this] {
                       m_onStartAnimation();
                       kplIGui3dListProController* l = m_list.get();
                       if (!l) return;
                       // The captions are switched as the slide starts, so they don't shrink along
                       // with the tiles when they are to be hidden.
                       for (kplIGui3dBaseController* child : l->children())
                           if (kplIGui3dMeshText* text = child ? child->text() : nullptr)
                               if (engine::SceneObject* textObj = text->gameObject())
                                   textObj->set_active(!m_hideTextOnHide);
                   },
               .apply =
                   [this, from, to](float e) {
                       apply(from, to, e);
                       m_base->Update();
                   },
               .ended =
                   [this, to] {
                       kplIGui3dItem* b = m_base->item();
                       kplIGui3dListProController* l = m_list.get();
                       if (b) {
                           // The height is worked out again from the current screen, in case that
                           // changed during the slide. Dividing by the scale undoes the shrinking:
                           // 1.9 / 0.25 = 7.6, the same as the target when nothing changed.
                           const float s = to.scale.x;
                           const Vector3 size{b->size().x, (P::AppHeight() - P::RowHeight()) / s, b->size().z};
                           b->set_size(size);
                           if (kplIGui3dItem* li = P::ItemOf(l)) li->set_size(size);
                           if (const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin())
                               SetBodyColor(b, skin->tavRowListColor());
                       }
                       if (l) {
                           l->set_outline(false);
                           if (kplIGui3dMeshBorder* border = l->border()) {
                               border->set_color(engine::Color(1, 1, 1, 127 / 255.0f));
                               border->Update();
                           }
                           l->Update();
                       }
                       m_base->Update();
                       // m_isHide follows the count directly, with nothing in between: a layout
                       // pass that found no animation and m_isHide still false would expand the
                       // body again. Both are set before the event, so its listeners already read
                       // the folded state.
                       --m_running;
                       m_isHide = true;
                       m_onEndAnimation();
                       set_separator_active(true);
                       update_presentation();
                   }});
}

// ---- edit mode and layout

void kplGui3dTavMainListProController::SetEditMode() {
    // Runs at every layout pass. The tile needs both conditions: it stays during a collapse,
    // because m_isHide changes at the end of it, and returns with the first pass of an expansion,
    // because Show clears m_isHide at its start.
    kplIGui3dListProController* list = m_list.get();
    if (!list) return;
    // Every frame of a slide runs a layout pass: the tile is built once and kept.
    if (!m_isEditable || m_isHide)
        kplGui3dTavAddTile::Remove(*list, m_addButton);
    else
        kplGui3dTavAddTile::Keep(*list, m_addButton, [this] { m_onOptionClickedCallback(this); });
    list->Reorder(false);
    list->Update();
}

void kplGui3dTavMainListProController::update_presentation() {
    kplIGui3dItem* body = m_base->item();
    kplIGui3dListProController* list = m_list.get();
    if (!body || !list) return;
    // Comes first, so that an "Add" tile put in by this pass is among the children sized below.
    SetEditMode();
    const float r = P::RowHeight();
    engine::Transform* t = body->transform();
    if (!isOnAnimation()) {
        const float z = t->localPosition().z;
        if (m_isHide) {
            t->set_localPosition({P::ViewMin().x, 1 - r - P::SafeTop(), z});
            // The width is read back and kept, so repeated passes give the same result: w = 0.4
            // and r = 0.1 give the size and scale Hide ends on. A width or row height of zero
            // skips the step and avoids a division by zero.
            const float w = body->size().x;
            if (w > 0 && r > 0) {
                body->set_size({w, (P::AppHeight() - r) * w / r, body->size().z});
                t->set_localScale({r / w, r / w, 1});
            }
        } else {
            // The scale is not touched here; an expansion has already ended on scale 1.
            body->set_size({P::AppWidth(), P::AppHeight(), body->size().z});
            t->set_localPosition({P::ViewMin().x, P::ViewMax().y - P::SafeTop(), z});
        }
        if (kplIGui3dItem* listItem = list->item()) {
            listItem->set_size(body->size());
            listItem->transform()->set_localPosition({0, 0, z - 0.001f});
        }
    }
    // Read after the placing above; during a slide it is the size of the current step.
    const Vector3 size = body->size();
    using EOverFlow = kplGui3dMeshTextEOverFlow;
    // Folded, the tiles are as high as the tallest picture with its caption (raised to
    // the readable size and wrapped) needs, and a gap, so that no caption reaches the
    // next tile's picture.
    float pitch = 0;
    for (kplIGui3dBaseController* child : list->children()) {
        kplIGui3dItem* item = P::ItemOf(child);
        if (!item) continue;
        // The width has to be set before the captions are wrapped and measured. The height of two
        // rows is final when expanded, and stays in the folded bar if no icon reports a height.
        item->set_size({size.x, 2 * r, size.z});
        if (kplIGui3dTavIconProController* icon = P::IconOf(child)) {
            icon->set_withoutText(m_isHide ? m_hideTextOnHide : m_hideTextOnShow);
            if (kplIGui3dMeshText* text = icon->text()) {
                text->set_eOverflow(m_isHide ? EOverFlow::AddNewLine : EOverFlow::Continue);
                text->Update();
            }
            icon->Update();
        }
    }
    // Folded, the captions stand at one size, the smallest any entry's words need.
    P::ShareCaptionSize(*list, m_isHide);
    // The tallest content decides for the whole column. At width 0.4, contents of 0.45 and 0.5
    // give a pitch of 0.5 + 0.1 * 0.4 = 0.54. This must follow ShareCaptionSize, since the caption
    // size changes the heights.
    for (kplIGui3dBaseController* child : list->children())
        if (kplIGui3dTavIconProController* icon = P::IconOf(child))
            if (const float needed = icon->contentHeight(); needed > 0)
                pitch = std::max(pitch, needed + kFoldedGap * size.x);
    // The last tile ends with its caption: a gap under it would count in the column the
    // list centres in the bar and lift the pictures above the bar's middle.
    if (m_isHide && pitch > 0) {
        const std::vector<kplIGui3dBaseController*> tiles = list->children();
        // With those numbers three tiles become 0.54, 0.54 and 0.5 high.
        for (std::size_t i = 0; i < tiles.size(); ++i)
            if (kplIGui3dItem* item = P::ItemOf(tiles[i]))
                item->set_size({size.x, i + 1 < tiles.size() ? pitch : pitch - kFoldedGap * size.x, size.z});
    }
    m_base->Update();
    // The tiles are arranged after their heights are final.
    list->Reorder(true);
    list->Update();

    // Runs from the top right corner to the bottom right one, with y negative downwards: a body of
    // 0.4 x 7.6 gives (0.4, 0) and (0.4, -7.6).
    m_linesPoints = {Vector3{size.x, 0, 0}, Vector3{size.x, -size.y, 0}};
    if (m_lines) {
        m_lines->SetMixedLine(std::make_shared<std::vector<Vector3>>(m_linesPoints.begin(), m_linesPoints.end()),
                              std::make_shared<std::vector<engine::Color>>(m_linesColors.begin(), m_linesColors.end()));
        m_lines->Update();
    }
}
