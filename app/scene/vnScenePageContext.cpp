// vnScenePageContext and vnSceneController::PopulateList: showing the page of one node in
// list style, creating the containers on first use and installing their handlers.
#include "app/scene/vnScenePageContext.h"

#include "app/scene/vnSceneController.h"
#include "core/Console.h"
#include "engine/Transform.h"
#include "scene/SceneGraphAll.h"
#include "services/MediaStreamManager.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dScrollBarProController.h"
#include "widgets/containers/kplIGui3dTavMainListProController.h"
#include "widgets/containers/kplIGui3dTavRowListProController.h"
#include "widgets/containers/kplIGui3dTavTabListProController.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace {

using Node = kpl::Ruvo::SceneGraph::Base;

// The level of the node's first child; none without children.
std::optional<int> ChildLevel(const Node& node) {
    // Only the first child is looked at, so the children of a node are taken to share one level. A
    // first child that is not a Node gives none, just like having no children.
    if (node.ChildCount() == 0) return std::nullopt;
    const Node* first = dynamic_cast<const Node*>(node.children()[0]);
    if (!first) return std::nullopt;
    return first->uiLevel;
}

// Without a main camera both view corners are the zero vector, so the layouts below still compute
// a position.
engine::Vector3 ViewMin() {
    kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera();
    return camera ? camera->worldViewMin() : engine::Vector3{};
}

engine::Vector3 ViewMax() {
    kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera();
    return camera ? camera->worldViewMax() : engine::Vector3{};
}

void SetPosition(kplIGui3dItem* item, const engine::Vector3& p) {
    if (item && item->transform()) item->transform()->set_localPosition(p);
}

// A handler bound weakly to its context: nothing once the page is gone.
template <class F>
auto Weak(const std::shared_ptr<vnScenePageContext>& context, F f) {
    // The lambda takes any arguments and drops them, so one helper fits callbacks of different
    // signatures. The locked pointer keeps the context alive until f has returned, even if f makes
    // the controller let go of it.
    return [weak = std::weak_ptr<vnScenePageContext>(context), f](auto&&...) {
        if (std::shared_ptr<vnScenePageContext> c = weak.lock()) f(*c);
    };
}

} // namespace

// ---- the containers' handlers

void vnScenePageContext::OnRowListStartShow() { m_sceneController.buildRowList(m_node, m_resources); }

// Once the row list is out of sight, its rows and their controllers are dropped;
// OnRowListStartShow builds them anew for the next show.
void vnScenePageContext::OnRowListEndHide() {
    kplIGui3dTavRowListProController* rows = m_sceneController.RowList();
    if (!rows) return;
    kplIGui3dListProController* list = rows->list();
    if (list) {
        // A copy, because removing a row's controller may change the list's own children during
        // the loop.
        const std::vector<kplIGui3dBaseController*> widgets = list->children();
        for (kplIGui3dBaseController* widget : widgets) m_sceneController.RemoveItemFromMVCRowList(widget);
        // Clears only what the loop above has left behind.
        if (!list->children().empty()) list->RemoveAllItems(true);
    }
    // Also runs when the list is missing, as long as there is a row list container.
    MediaStreamManager::OnHideRow();
}

void vnScenePageContext::OnEndAnimation() { m_sceneController.DestroySafeButton(); }

// Puts the button up for the length of an animation; OnEndAnimation takes it away.
void vnScenePageContext::OnStartAnimation() { m_sceneController.CreateSafeButton(ESafeButtonMode::Normal); }

void vnScenePageContext::OnTabListScreenChanged() {
    kplIGui3dTavTabListProController* tabs = m_sceneController.TabList();
    // A running animation is left alone, since setting the position here would interfere with its
    // movement.
    if (!tabs || tabs->isOnAnimation() || !tabs->item()) return;
    kplIGui3dItem* item = tabs->item();
    const float r = vnUtility::CalculateHeightRow(0);
    const float d = vnScreen::SafeAreaDeltaHeight();
    // A strip one row wide stays free on the left: the width is reduced by r and the position
    // below starts at r. With an app width of 2 and r = 0.2 the list is 1.8 wide and begins 0.2 in
    // from the view's left edge.
    item->set_size({vnScreen::AppWidth() - r, vnScreen::AppHeight(), 0});
    const engine::Vector3 p = item->transform()->localPosition();
    // Uses the size just set, so the order matters. A shown list has its y one list height above
    // the bottom of the view: a bottom of -1 and a height of 2 give 1, less the safe-area delta. A
    // hidden one is parked at 5, less the same delta.
    const float y = tabs->isHide() ? 5 - d : ViewMin().y + item->size().y - d;
    SetPosition(item, {ViewMin().x + r, y, p.z});
}

void vnScenePageContext::OnRowListScreenChanged() {
    kplIGui3dTavRowListProController* rows = m_sceneController.RowList();
    if (!rows || !rows->item()) return;
    kplIGui3dItem* item = rows->item();
    const float r = vnUtility::CalculateHeightRow(0);
    item->set_size({vnScreen::AppWidth() - r, vnScreen::AppHeight(), 0});
    const engine::Vector3 p = item->transform()->localPosition();
    // A hidden row list waits at the right edge of the view; a shown one starts one row in from
    // the left, like the tab list.
    const float x = rows->isHide() ? ViewMax().x : ViewMin().x + r;
    SetPosition(item, {x, 1 - vnScreen::SafeAreaDeltaHeight(), p.z});
}

void vnScenePageContext::OnMainListOption() {
    // shared_from_this needs a context that is already owned by a shared_ptr; PopulateList creates
    // it that way. The same holds for the two option handlers below.
    m_sceneController.open_edit_menu(shared_from_this(), vnSceneController::EAddList::MainList);
}

void vnScenePageContext::OnTabListOption() {
    m_sceneController.open_edit_menu(shared_from_this(), vnSceneController::EAddList::TabList);
}

void vnScenePageContext::OnRowListOption() {
    m_sceneController.open_edit_menu(shared_from_this(), vnSceneController::EAddList::RowList);
}

// ---- PopulateList

void vnSceneController::PopulateList(Node* model, Resources* m_resources, bool isMapStyle, bool isGoToCallback,
                                     std::int32_t pos_x, std::int32_t pos_y) {
    m_resourceManager = m_resources;
    if (!model) return;
    // A node refused here changes no page state: no context is made and the current page stays.
    if (!PassesUserLevels(*model)) return;
    auto context = std::make_shared<vnScenePageContext>(*this, model, m_resources);
    // The handlers hold their context only weakly, so this list is what keeps it alive after the
    // call. Without it they would find nothing to act on.
    m_contexts.push_back(context);
    // Errors in map style end at this catch, as a console line; populate_list_style has a try
    // block of its own.
    if (isMapStyle) {
        try {
            populate_map_style(context, isGoToCallback, pos_x, pos_y);
        } catch (const std::exception& e) {
            kpl::Console::WriteLine(std::string("exception on PopulateList [map style]: ") + e.what());
        }
        return;
    }
    populate_list_style(context);
}

// The level of the node's children decides which container shows them: 0 is the main list, 1 the
// tab list, 2 and above the row list. A node without children has no level and opens none of them.
void vnSceneController::populate_list_style(const std::shared_ptr<vnScenePageContext>& context) {
    Node* model = context->node();
    Resources* resources = context->resources();
    const std::optional<int> level = ChildLevel(*model);

    // 1. the row list always builds the rows of the node populated last
    if (kplIGui3dTavRowListProController* rows = m_rowList.get())
        rows->onStartShow().Set(Weak(context, [](vnScenePageContext& c) { c.OnRowListStartShow(); }));
    // 2. going home re-uses the built home menu
    if (kplIGui3dTavMainListProController* main = m_mainList.get()) {
        // This return comes before m_glnode and m_prevModel change and before anything is rebuilt.
        // An optional without a value never equals 0, so a leaf page gets past it unless the main
        // list is empty.
        if (main->ChildCount() == 0 || level == 0) {
            main->Show();
            return;
        }
    }
    // 3. the title icon follows the top-level or tab entry entered last (the first page
    // shown, a tab reached without its menu, takes its own)
    if ((m_prevModel || !m_tmpIcon) && model->parent()) {
        const Node* parent = dynamic_cast<const Node*>(model->parent());
        // This is the level of the parent's first child, in other words the level taken for the
        // model and its siblings. Deeper pages therefore keep the icon of the entry they were
        // reached through.
        const std::optional<int> parentLevel = parent ? ChildLevel(*parent) : std::nullopt;
        if ((parentLevel == 0 || parentLevel == 1) && !model->icons.empty()) m_tmpIcon = model->icons.front();
    }
    // 4.
    m_rowBkgColorA = true;
    m_glnode = model;

    // A failure while creating or filling a container is logged and the page change stops there;
    // what was set before it stays set.
    try {
        const kpl::Ruvo::SceneGraph::Scene* scene = model->scene();
        const float r = vnUtility::CalculateHeightRow(0);
        const float d = vnScreen::SafeAreaDeltaHeight();
        if (level) {
            // Each container is tested by itself and created once, on the first page that has
            // children. Its += handlers are thus added once and stay bound to that page's context.
            if (!m_mainList) {
                m_mainList = vnFactory::CreateMainList();
                kplIGui3dTavMainListProController* main = m_mainList.get();
                if (main && main->item()) {
                    const engine::Vector3 p = main->item()->transform()->localPosition();
                    SetPosition(main->item(), {p.x, p.y - d, -0.001f});
                }
                if (main) {
                    main->onStartAnimation().Set(Weak(context, [](vnScenePageContext& c) { c.OnStartAnimation(); }));
                    main->onEndAnimation().Set(Weak(context, [](vnScenePageContext& c) { c.OnEndAnimation(); }));
                    main->onOptionClickedCallback() +=
                        Weak(context, [](vnScenePageContext& c) { c.OnMainListOption(); });
                    // Without a scene the flag is false, so the texts stay visible.
                    main->set_hideTextOnShow(scene && !scene->isClassicMainMenuTextVisible);
                    main->set_hideTextOnHide(scene && !scene->isClassicBarMenuTextVisible);
                }
            }
            if (!m_tabList) {
                m_tabList = vnFactory::CreateTabList();
                kplIGui3dTavTabListProController* tabs = m_tabList.get();
                if (tabs) {
                    if (tabs->item())
                        tabs->item()->onScreenChangedCallback() +=
                            Weak(context, [](vnScenePageContext& c) { c.OnTabListScreenChanged(); });
                    tabs->onStartAnimation().Set(Weak(context, [](vnScenePageContext& c) { c.OnStartAnimation(); }));
                    tabs->onEndAnimation().Set(Weak(context, [](vnScenePageContext& c) { c.OnEndAnimation(); }));
                    tabs->onOptionClickedCallback() +=
                        Weak(context, [](vnScenePageContext& c) { c.OnTabListOption(); });
                    tabs->set_hideText(scene && !scene->isClassicSubMenuTextVisible);
                }
            }
            if (!m_rowList) {
                m_rowList = vnFactory::CreateRowList();
                kplIGui3dTavRowListProController* rows = m_rowList.get();
                if (rows) {
                    if (kplIGui3dListProController* list = rows->list()) {
                        list->set_horizontal(false);
                        if (kplIGui3dScrollBarProController* bar = list->scrollBar())
                            if (bar->item()) bar->item()->set_isActive(false);
                        list->set_outline(false);
                    }
                    if (kplIGui3dItem* item = rows->item()) {
                        item->set_size({vnScreen::AppWidth() - r, vnScreen::AppHeight(), 0});
                        // Starts at the right edge, the same place OnRowListScreenChanged gives a
                        // hidden row list.
                        SetPosition(item, {ViewMax().x, 1 - d, 0.5f});
                        item->onScreenChangedCallback() +=
                            Weak(context, [](vnScenePageContext& c) { c.OnRowListScreenChanged(); });
                        item->set_name("rowList");
                    }
                    // The Set at the top of this method had no row list to work on when the list
                    // is only created here, so the same handler is installed again.
                    rows->onStartShow().Set(Weak(context, [](vnScenePageContext& c) { c.OnRowListStartShow(); }));
                    rows->onEndAnimation().Set(Weak(context, [](vnScenePageContext& c) { c.OnEndAnimation(); }));
                    rows->onEndHide().Set(Weak(context, [](vnScenePageContext& c) { c.OnRowListEndHide(); }));
                    rows->onOptionClickedCallback() +=
                        Weak(context, [](vnScenePageContext& c) { c.OnRowListOption(); });
                }
            }
            // First half of the change: what the target level is about to refill is cleared or
            // moved out. Level 0 empties both the main and the tab list, because a new main menu
            // makes the old tabs invalid.
            if (*level == 0) {
                if (m_mainList) m_mainList->RemoveAllItems(true);
                if (m_tabList) m_tabList->RemoveAllItems(true);
            } else if (*level == 1) {
                if (m_tabList) m_tabList->Animate(false);
            } else {
                if (m_rowList) m_rowList->Animate(false);
                if (m_tabList) m_tabList->Hide();
            }
        }
        // Set before the leaf return, so a page without children also counts as the previous page
        // when the next title icon is chosen.
        m_prevModel = model;
        if (!level) return;
        // Second half: the wanted list is brought in and the others are hidden. Rows are not built
        // in this method; the row list's onStartShow handler does it. The main and tab lists are
        // filled directly at the end.
        if (*level >= 2) {
            if (m_rowList) m_rowList->Animate(true);
            if (m_mainList) m_mainList->Hide();
        } else if (*level == 1) {
            if (m_rowList) m_rowList->Hide();
            if (m_tabList) m_tabList->Animate(true);
            if (m_mainList) m_mainList->Hide();
        }
        if (*level >= 2) {
            if (kplIGui3dTavRowListProController* rows = m_rowList.get()) {
                if (kplGui3dMesh* icon = rows->icon()) {
                    // A missing icon, missing resources and a texture that is not found all lead
                    // to null and are treated alike.
                    const auto texture = m_tmpIcon && resources ? resources->GetTexture2D(m_tmpIcon->srcId) : nullptr;
                    if (!texture) {
                        // no entry's picture: nothing rather than a plain square in its place
                        icon->set_texture(nullptr);
                        icon->set_color(engine::Color::clear());
                    } else {
                        const kpl::Ruvo::SceneGraph::Icon& t = *m_tmpIcon;
                        icon->set_texture(texture);
                        icon->set_textureOffset({t.textureTransform.offset[0], t.textureTransform.offset[1]});
                        icon->set_textureSize({t.textureTransform.size[0], t.textureTransform.size[1]});
                        // Byte channels become fractions of 1: 255 gives 1 and 51 gives 0.2. With
                        // colours off, white leaves the picture's own colours unchanged.
                        icon->set_color(t.enableColors ? engine::Color(t.color.r / 255.0f, t.color.g / 255.0f,
                                                                       t.color.b / 255.0f, t.color.a / 255.0f)
                                                       : engine::Color(1, 1, 1, 1));
                    }
                }
                rows->set_titleList(model->name);
            }
        } else if (*level == 0) {
            buildMainList(model, resources);
        } else {
            buildTabList(model, resources);
        }
    } catch (const std::exception& e) {
        // The exception goes no further, so the caller of PopulateList is not told that the page
        // is incomplete.
        kpl::Console::WriteLine(e.what());
    }
}
