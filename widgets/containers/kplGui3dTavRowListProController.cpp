/*
 * Slides a titled list panel in and out of view and keeps its rows as wide as the panel. onAwake
 * builds the panel, hooks the layout to its body and then gives the slide helper two places and
 * pointers to this object's events. Show, Hide and Animate go through that helper, while rows,
 * title and icon are read and set through m_base. Slides move the body; update_presentation only
 * changes the sizes of the rows and the list.
 */
#include "widgets/containers/kplGui3dTavRowListProController.h"

#include "engine/Component.h"
#include "engine/Transform.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/containers/kplGui3dTavContainerParts.h"
#include "widgets/containers/kplGui3dTavListProController.h"
#include "widgets/containers/kplGui3dTavListSlide.h"
#include "widgets/containers/kplGui3dTavSlidingList.h"

using engine::Vector3;
using P = kplGui3dTavContainerParts;

// m_base is created here and not replaced, so the forwarding members use it unchecked; m_slide
// exists only once onAwake has run to its end, so its users test it first.
kplGui3dTavRowListProController::kplGui3dTavRowListProController()
    : m_base(std::make_unique<kplGui3dTavListProController>()) {}

// Defaulted here because the header only forward-declares the types its unique_ptr members delete.
kplGui3dTavRowListProController::~kplGui3dTavRowListProController() = default;

void kplGui3dTavRowListProController::onAwake(engine::Component* behaviour) {
    if (!behaviour || !behaviour->sceneObject()) return;
    m_base->onAwake(behaviour);
    kplIGui3dItem* body = m_base->item();
    if (!body) return;
    kplGui3dPanelParts::Follow(*body, {.layout = [this] { update_presentation(); }});
    body->set_name("rowList");
    // Listeners get this row list as the sender, not the inner panel that raised the click.
    m_base->onOptionClickCallback() += [this](kplIGui3dTavListProController*) { m_onOptionClickedCallback(this); };

    // Works out a place when a slide asks for it, so it follows the current view; the body keeps
    // its own z. With ViewMin().x = -0.5 and RowHeight() = 0.1, the shown place has x = -0.4.
    const auto at = [body](float x) { return Vector3{x, 1 - P::SafeTop(), body->transform()->localPosition().z}; };
    kplGui3dTavSlidingList::Rules rules;
    rules.shown = [at] { return at(P::ViewMin().x + P::RowHeight()); };
    rules.hidden = [at] { return at(P::ViewMax().x); };
    rules.flagAtStart = false;
    // a page of rows comes in at its first row, whatever place the page before was left at
    m_slideInStarted += [this] {
        // The list is asked for at each slide in, since set_list can change it after onAwake.
        if (kplIGui3dListProController* list = m_base->list()) list->ScrollToStart();
        m_onStartShow();
    };
    // The rules hold addresses of members, so these events must outlive m_slide; it is declared
    // last in the class and therefore destroyed first.
    rules.inStarted = &m_slideInStarted;
    rules.inEnded = &m_onEndAnimation;
    rules.outEnded = &m_onEndHide;
    rules.turnLikeHide = true;
    m_slide = std::make_unique<kplGui3dTavSlidingList>(body, std::move(rules));
}

void kplGui3dTavRowListProController::onDestroy() {
    // The callbacks of a running slide point into m_slide and the body, so they are stopped while
    // the body can still be reached, before the panel is released.
    if (kplIGui3dItem* body = m_base->item(); body && body->gameObject())
        kplGui3dTavListSlide::StopAll(*body->gameObject());
    m_base->onDestroy();
}

kplIGui3dItem* kplGui3dTavRowListProController::item() const { return m_base->item(); }
kplIGui3dMeshText* kplGui3dTavRowListProController::text() const { return m_base->text(); }
float kplGui3dTavRowListProController::zHeight() const { return m_base->zHeight() + m_zHeight; }

void kplGui3dTavRowListProController::Update() {
    m_base->Update();
    update_presentation();
}

void kplGui3dTavRowListProController::AddItem(kplIGui3dBaseController* item) { m_base->AddItem(item); }
void kplGui3dTavRowListProController::RemoveAllItems(bool destroy) { m_base->RemoveAllItems(destroy); }

const std::optional<IconModel>& kplGui3dTavRowListProController::optionIcon() const { return m_base->iconOption(); }
void kplGui3dTavRowListProController::setOptionIcon(std::optional<IconModel> icon) {
    m_base->SetIconOption(std::move(icon));
}
kplIGui3dListProController* kplGui3dTavRowListProController::list() const { return m_base->list(); }
void kplGui3dTavRowListProController::set_list(kplIGui3dListProController* list) { m_base->set_list(list); }
kplGui3dMesh* kplGui3dTavRowListProController::icon() const { return m_base->icon(); }
void kplGui3dTavRowListProController::set_icon(kplGui3dMesh* icon) { m_base->set_icon(icon); }
std::string kplGui3dTavRowListProController::titleList() const { return m_base->title(); }
void kplGui3dTavRowListProController::set_titleList(const std::string& title) { m_base->set_title(title); }
float kplGui3dTavRowListProController::barHeight() const { return m_base->barHeight(); }
kplGui3dTavBarProEvent& kplGui3dTavRowListProController::onBackCallback() { return m_base->onBackCallback(); }
bool kplGui3dTavRowListProController::showOption() const { return m_base->showOption(); }
void kplGui3dTavRowListProController::set_showOption(bool show) { m_base->set_showOption(show); }
std::string kplGui3dTavRowListProController::label() const { return m_base->label(); }
void kplGui3dTavRowListProController::set_label(const std::string& label) { m_base->set_label(label); }

// ---- slides

bool kplGui3dTavRowListProController::isHide() const { return !m_slide || m_slide->isHide(); }

void kplGui3dTavRowListProController::Show() {
    if (m_slide) m_slide->Show();
}

void kplGui3dTavRowListProController::Hide() {
    if (m_slide) m_slide->Hide();
}

void kplGui3dTavRowListProController::Animate(bool show) {
    if (!m_slide) return;
    // False does not mean hide: it runs the out-and-in, and onEndHide, raised between the two
    // slides, is the moment to replace the rows.
    if (show)
        m_slide->Show();
    else
        m_slide->OutAndIn();
}

// ---- layout

void kplGui3dTavRowListProController::update_presentation() {
    kplIGui3dItem* body = m_base->item();
    kplIGui3dListProController* list = m_base->list();
    if (!body || !list) return;
    const Vector3 size = body->size();
    // Widths come before Reorder so that the rows are stacked at their new sizes. For a 0.9 by 1.8
    // panel with a 0.1 bar, a 0.3 by 0.1 row becomes 0.9 by 0.1 and the list 0.9 by 1.7.
    for (kplIGui3dBaseController* row : list->children())
        if (kplIGui3dItem* item = P::ItemOf(row)) {
            const Vector3 own = item->size();
            item->set_size({size.x, own.y, own.z});
        }
    list->Reorder(true);
    if (kplIGui3dItem* listItem = list->item())
        listItem->set_size({size.x, size.y - m_base->barHeight(), listItem->size().z});
    list->Update();
}
