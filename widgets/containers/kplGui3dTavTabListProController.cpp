/*
 * Builds a see-through panel around a vertical list and keeps the list and its tiles as wide as
 * the panel. onAwake has to run first, because it creates both the list and the slide object;
 * until then the list and slide methods do nothing or report an empty, hidden list. Layout
 * requests meet in update_presentation, which first brings the add tile in line with the edit flag
 * through SetEditMode and then sizes the tiles. Show, Hide and Animate go to the slide object,
 * which reports back through the two animation events held here.
 */
#include "widgets/containers/kplGui3dTavTabListProController.h"

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Transform.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/containers/kplGui3dTavAddTile.h"
#include "widgets/containers/kplGui3dTavContainerParts.h"
#include "widgets/containers/kplGui3dTavListSlide.h"
#include "widgets/containers/kplGui3dTavSlidingList.h"
#include "widgets/page/kplIGui3dTavIconProController.h"

#include <algorithm>

using engine::Vector3;
using P = kplGui3dTavContainerParts;

kplGui3dTavTabListProController::kplGui3dTavTabListProController()
    : m_base(std::make_unique<kplGui3dButtonProController>()) {}

kplGui3dTavTabListProController::~kplGui3dTavTabListProController() = default;

void kplGui3dTavTabListProController::onAwake(engine::Component* behaviour) {
    if (!behaviour || !behaviour->sceneObject()) return;
    m_base->onAwake(behaviour);
    kplIGui3dItem* body = m_base->item();
    if (!body) return;
    // The handlers are registered before the list exists, so they read m_list when they run rather
    // than now. A layout request that comes too early ends at the list check in
    // update_presentation.
    kplGui3dPanelParts::Follow(
        *body, {.layout = [this] { update_presentation(); },
                .layer = [this](int layer) { kplGui3dPanelParts::MoveToLayer(P::ItemOf(m_list.get()), layer); },
                .transparency =
                    [this](float t) {
                        if (kplIGui3dItem* list = P::ItemOf(m_list.get())) list->set_transparency(t);
                    }});
    m_base->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    if (kplIGui3dMesh* mesh = body->mesh()) {
        mesh->set_texture(nullptr);
        mesh->set_color(engine::Color(0, 0, 0, 0));
    }
    m_base->set_label("");

    m_list = kpl::Stage::Gui::System::CreateListRef();
    if (kplIGui3dListProController* list = m_list.get()) {
        P::SetUpList(*list, *body, "list");
        if (kplIGui3dMesh* mesh = list->item() ? list->item()->mesh() : nullptr)
            mesh->set_color(engine::Color(0, 0, 0, 0));
    }

    // Only y is replaced: x and z are read from the body at each call, so a slide keeps the column
    // where the owner has put it.
    const auto column = [body](float y) {
        const Vector3 p = body->transform()->localPosition();
        return Vector3{p.x, y, p.z};
    };
    kplGui3dTavSlidingList::Rules rules;
    // Both ends are worked out when asked for, so they follow a changed view or safe area. With a
    // view top of 1 and a safe-area allowance of 0.1, shown gives y = 0.9 and hidden gives y =
    // 4.9.
    rules.shown = [column] { return column(P::ViewMax().y - P::SafeTop()); };
    rules.hidden = [column] { return column(5 - P::SafeTop()); };
    rules.flagAtStart = true;
    // The slide object gets the addresses of this controller's events. m_slide is declared after
    // them in the class, so it is destroyed before they are; keep that order. Both directions
    // share the same two events, so a listener that needs the direction has to ask isHide.
    rules.inStarted = &m_onStartAnimation;
    rules.inEnded = &m_onEndAnimation;
    rules.outStarted = &m_onStartAnimation;
    rules.outEnded = &m_onEndAnimation;
    rules.turnLikeHide = false;
    m_slide = std::make_unique<kplGui3dTavSlidingList>(body, std::move(rules));
}

void kplGui3dTavTabListProController::onDestroy() {
    // Running slides are stopped while the body's game object is still there, before the base
    // releases it.
    if (kplIGui3dItem* body = m_base->item(); body && body->gameObject())
        kplGui3dTavListSlide::StopAll(*body->gameObject());
    m_base->onDestroy();
}

kplIGui3dItem* kplGui3dTavTabListProController::item() const { return m_base->item(); }
kplIGui3dMeshText* kplGui3dTavTabListProController::text() const { return m_base->text(); }
float kplGui3dTavTabListProController::zHeight() const { return m_base->zHeight() + m_zHeight; }

void kplGui3dTavTabListProController::Update() {
    m_base->Update();
    update_presentation();
}

std::string kplGui3dTavTabListProController::label() const { return m_base->label(); }
void kplGui3dTavTabListProController::set_label(const std::string& label) {
    if (kplIGui3dMeshText* text = m_base->text()) text->set_text(label);
}

// A null item is ignored. The new item gets the body's width at the next update_presentation, not
// here.
void kplGui3dTavTabListProController::AddItem(kplIGui3dBaseController* item) {
    if (kplIGui3dListProController* list = m_list.get(); list && item) list->AddItem(item, kpl::Value{}, false);
}

void kplGui3dTavTabListProController::RemoveAllItems(bool destroy) {
    if (kplIGui3dListProController* list = m_list.get()) list->RemoveAllItems(destroy);
}

int kplGui3dTavTabListProController::ChildCount() const {
    const kplIGui3dListProController* list = m_list.get();
    return list ? list->count() : 0;
}

kplIGui3dTavIconProController* kplGui3dTavTabListProController::addButton() const { return m_addButton.get(); }

// ---- slides

bool kplGui3dTavTabListProController::isOnAnimation() const { return m_slide && m_slide->isOnAnimation(); }
// Without a slide object, as before onAwake, the list counts as hidden.
bool kplGui3dTavTabListProController::isHide() const { return !m_slide || m_slide->isHide(); }

void kplGui3dTavTabListProController::Show() {
    if (m_slide) m_slide->Show();
}

void kplGui3dTavTabListProController::Hide() {
    if (m_slide) m_slide->Hide();
}

void kplGui3dTavTabListProController::Animate(bool show) {
    if (!m_slide) return;
    if (show)
        m_slide->Show();
    else
        m_slide->OutAndIn();
}

// ---- edit mode and layout

void kplGui3dTavTabListProController::set_isEditable(bool editable) {
    // The flag is stored first because SetEditMode reads it to choose between adding and removing
    // the tile.
    m_isEditable = editable;
    SetEditMode();
}

void kplGui3dTavTabListProController::SetEditMode() {
    kplIGui3dListProController* list = m_list.get();
    if (!list) return;
    if (m_isEditable)
        kplGui3dTavAddTile::Refresh(*list, m_addButton, [this] { m_onOptionClickedCallback(this); });
    else
        kplGui3dTavAddTile::Remove(*list, m_addButton);
    // The tile may just have come or gone, so the items are put in order again before the list is
    // updated.
    list->Reorder(false);
    list->Update();
}

void kplGui3dTavTabListProController::update_presentation() {
    kplIGui3dItem* body = m_base->item();
    kplIGui3dListProController* list = m_list.get();
    if (!body || !list) return;
    // This comes before the loop so that an add tile is already among the children and gets its
    // width like the tabs.
    SetEditMode();
    const Vector3 size = body->size();
    if (kplIGui3dItem* listItem = list->item()) listItem->set_size(size);
    for (kplIGui3dBaseController* child : list->children()) {
        kplIGui3dItem* item = P::ItemOf(child);
        if (!item) continue;
        // Width and depth come from the body, height from the item: in a body 3 wide, a tile of 1
        // by 0.5 becomes 3 by 0.5.
        item->set_size({size.x, item->size().y, size.z});
        if (kplIGui3dTavIconProController* icon = P::IconOf(child)) {
            // set_hideText only stores its flag, so a change of it reaches the tiles here, at the
            // next layout.
            icon->set_withoutText(m_hideText);
            icon->Update();
        }
    }
    // SetEditMode has already updated the list, but the item sizes have changed since.
    list->Update();
}
