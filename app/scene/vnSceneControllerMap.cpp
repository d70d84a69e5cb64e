// vnSceneController in map style: the map navigator of the page, its main bar and tab
// bar, the plan of the shown tab and the navigator's handlers.
#include "app/scene/vnSceneController.h"

#include "controllers/actuators/IBaseMVController.h"
#include "core/Console.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "scene/SceneGraphAll.h"
#include "services/MediaStreamManager.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "widgets/containers/kplIGui3dTavMapNavigatorProController.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

using Node = kpl::Ruvo::SceneGraph::Base;
using SceneGraph = kpl::Ruvo::SceneGraph;
using Resources = kpl::Stage::ResourcesManager;

// The child at `index` (none when the index names no child).
Node* ChildAt(const Node* parent, std::int32_t index) {
    // The index is tested while still signed, so the -1 that IndexOf gives for "not found" ends
    // here as null. A child that is not a Node also comes back as null, so callers must test the
    // result even for an index in range.
    if (!parent || index < 0 || index >= static_cast<std::int32_t>(parent->ChildCount())) return nullptr;
    return dynamic_cast<Node*>(parent->children()[static_cast<std::size_t>(index)]);
}

// The index of `child` among `parent`'s children (-1 when it is none of them).
std::int32_t IndexOf(const Node* parent, const Node* child) {
    // A null parent or child gives -1, so callers can pass the result of a failed dynamic_cast
    // straight in.
    if (!parent || !child) return -1;
    const auto& children = parent->children();
    // Compares pointers, not names, and counts every raw child, so a result from here fits ChildAt
    // on the same parent.
    for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i] == child) return static_cast<std::int32_t>(i);
    return -1;
}

// Children that are not Nodes are left out, so a position in this list can be lower than the index
// ChildAt uses. The result is a separate vector: a loop over it holds no iterator into the
// parent's own list while widgets are being created.
std::vector<Node*> Children(const Node& parent) {
    std::vector<Node*> out;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
        if (Node* child = dynamic_cast<Node*>(parent.children()[i])) out.push_back(child);
    return out;
}

// Null, a node that is not a tab bar and a transparent tab bar all give a colour with alpha 0. Any
// other tab bar gets alpha 255, whatever alpha its own colour carries.
engine::Color32 TabColor(const Node* node) {
    const auto* tab = dynamic_cast<const SceneGraph::TabBar*>(node);
    if (!tab || tab->isTransparent) return {0, 0, 0, 0};
    return {tab->color.r, tab->color.g, tab->color.b, 255};
}

// Only a tab bar can switch gestures off; null and every other kind of node count as gesturable.
bool TabGesturable(const Node* node) {
    const auto* tab = dynamic_cast<const SceneGraph::TabBar*>(node);
    return !tab || tab->isGesturable;
}

// The span is a view into the optional's vector and copies nothing, so the scene image it was made
// from must outlive its use. Absent data gives an empty span.
std::span<const std::uint8_t> Bytes(const std::optional<std::vector<std::uint8_t>>& data) {
    if (!data) return {};
    return {data->data(), data->size()};
}

// Gives 0 when there is no main camera, which makes map_relayout place the navigator at depth 0.
float CameraZ() {
    kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera();
    engine::Camera* c = camera ? camera->camera() : nullptr;
    return c ? c->transform().localPosition().z : 0;
}

// The scene's plan size in pixels; a canvas without a size counts as one pixel square,
// so a damaged project gives a small plan instead of infinite fractions.
float CanvasW(const SceneGraph::Scene& scene) { return scene.canvas.w > 0 ? static_cast<float>(scene.canvas.w) : 1; }
float CanvasH(const SceneGraph::Scene& scene) { return scene.canvas.h > 0 ? static_cast<float>(scene.canvas.h) : 1; }

} // namespace

// Null until the first map page has created the navigator, and again after destroy_map_navigator,
// so callers have to test it.
kplIGui3dTavMapNavigatorProController* vnSceneController::MapNavigator() const { return m_mapNavigator.get(); }

// ---- population

void vnSceneController::populate_map_style(const std::shared_ptr<vnScenePageContext>& context, bool isGoToCallback,
                                           std::int32_t pos_x, std::int32_t pos_y) {
    // The node can be used without a test because PopulateList returns on a null model before it
    // makes a context.
    Node* model = context->node();
    Resources* resources = context->resources();
    // Only the first map page creates the navigator; later pages re-use it. Its handlers stay
    // bound to this first context, not to the page shown last, so they work for as long as that
    // context lives. They reach the current state through the scene controller's members.
    if (!m_mapNavigator) create_map_navigator(context);
    kplIGui3dTavMapNavigatorProController* navigator = m_mapNavigator.get();
    if (!navigator) return;
    // The node's kind picks the path. The root is the one case that does not leave the main view
    // here, because map_scene_root decides between main view and plan from the scene's default
    // location.
    switch (MapLevelOf(model->eType())) {
    case EMapLevel::Root: map_scene_root(*model, resources); return;
    case EMapLevel::Entry:
        navigator->SetMainView(false);
        map_entry(*model, resources);
        return;
    case EMapLevel::Tab:
        navigator->SetMainView(false);
        map_tab(*model, resources, isGoToCallback, pos_x, pos_y);
        return;
    // A page below a tab rebuilds neither the bars nor the plan: m_glnode and the marks keep the
    // tab they had.
    case EMapLevel::Page:
        navigator->SetMainView(false);
        navigator->Update();
        return;
    }
}

// Goes by the node's kind, not by its depth in the tree; every kind not named here counts as a
// page.
vnSceneController::EMapLevel vnSceneController::MapLevelOf(EType kind) {
    switch (kind) {
    case EType::Scene: return EMapLevel::Root;
    case EType::MainBar: return EMapLevel::Entry;
    case EType::TabBar: return EMapLevel::Tab;
    default: return EMapLevel::Page;
    }
}

// Builds the navigator and sets whatever depends on the scene as a whole; what depends on an entry
// or a tab is set later by map_scene_root, map_entry and map_tab. The handlers are added with +=,
// so this has to run once per navigator or each event would be handled twice.
void vnSceneController::create_map_navigator(const std::shared_ptr<vnScenePageContext>& context) {
    const SceneGraph::Scene* scene = context->node()->scene();
    Resources* resources = context->resources();
    m_mapNavigator = vnFactory::CreateMapNavigator("_mapNavigator");
    kplIGui3dTavMapNavigatorProController* navigator = m_mapNavigator.get();
    if (!navigator || !scene) return;
    // The handlers capture this weak pointer. A shared one would keep the page's context alive for
    // as long as the navigator holds its handlers.
    const std::weak_ptr<vnScenePageContext> weak = context;

    // 2. the home button
    if (kplIGui3dImageProController* home = navigator->homeButton()) {
        const SceneGraph::MainBar* homeIcon = scene->homeIcon;
        // The scene's own home icon wins, cut out of its texture by the icon's size and offset.
        // Without one the skin's picture is used, with size 1 and offset 0 so that the whole
        // texture shows.
        if (homeIcon && !homeIcon->icons.empty()) {
            const SceneGraph::Icon& icon = homeIcon->icons.front();
            home->set_image(resources ? resources->GetTexture2D(icon.srcId) : nullptr);
            home->set_imageTextureSize({icon.textureTransform.size[0], icon.textureTransform.size[1], 0});
            home->set_imageTextureOffset({icon.textureTransform.offset[0], icon.textureTransform.offset[1], 0});
        } else {
            const kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
            home->set_image(skin ? skin->tavHomeBackground() : nullptr);
            home->set_imageTextureSize({1, 1, 0});
            home->set_imageTextureOffset({0, 0, 0});
        }
        home->set_letterBox(true);
        home->set_letterBoxContentSize({100, 100});
        home->Update();
    }
    // 3.
    navigator->onClickHome() += [weak](kplIGui3dTavMapNavigatorProController*) {
        if (auto c = weak.lock())
            if (kplIGui3dTavMapNavigatorProController* n = c->sceneController().MapNavigator()) n->SetMainView(true);
    };
    // 4. and 5.
    navigator->set_mainBarWidth(static_cast<float>(scene->mainBarWidth) / CanvasW(*scene));
    navigator->set_tabBarHeight(static_cast<float>(scene->tabBarHeight) / CanvasH(*scene));
    // Here 18 is the size that leaves the system font unchanged: 18 gives a factor of 1, 27 gives
    // 1.5. The cast to float keeps the division from dropping the fraction. map_relayout repeats
    // this formula, so the two have to change together.
    navigator->set_mainBarFontSize(kplGui3dSystem::fontSize() * (static_cast<float>(scene->mainBarFontSize) / 18));
    // 6.
    navigator->onEndAnimation() += [weak](kplIGui3dTavMapNavigatorProController* sender, bool show) {
        if (auto c = weak.lock()) c->sceneController().map_end_animation(*c, sender, show);
    };
    navigator->onLongDownHome() += [weak](kplIGui3dTavMapNavigatorProController*) {
        if (auto c = weak.lock()) c->sceneController().map_long_down_home();
    };
    navigator->onHideLogoutIcon() += [weak](kplIGui3dTavMapNavigatorProController*, bool show) {
        if (auto c = weak.lock()) c->sceneController().map_hide_logout_icon(show);
    };
    // The part travels as an int because map_clean takes one; it is cast back to EComponentType
    // there.
    navigator->onClean() += [weak](kplIGui3dTavMapNavigatorProController* sender, EComponentType part) {
        if (auto c = weak.lock()) c->sceneController().map_clean(sender, static_cast<int>(part));
    };
    // 7. to 10.
    navigator->set_isMainMenuTextVisible(scene->isMapMainMenuTextVisible);
    navigator->set_isSubMenuTextVisible(scene->isMapSubMenuTextVisible);
    navigator->set_isBarMenuTextVisible(scene->isMapBarMenuTextVisible);
    navigator->set_mainBarPosition(scene->isMainBarFlipped ? EMainBarPosition::Right : EMainBarPosition::Left);
    navigator->set_tabBarPosition(scene->isTabBarFlipped ? ETabBarPosition::Down : ETabBarPosition::Up);
    const SceneGraph::ColorByte& bars = scene->barsColors;
    navigator->set_barsColor({bars.r, bars.g, bars.b, bars.a});
    navigator->Update();
    // This size is in canvas pixels. The area that map_build_plan sets for each plan is a
    // proportion whose shorter side is 1.
    navigator->set_zoomableAreaSize({static_cast<float>(scene->canvas.w), static_cast<float>(scene->canvas.h)});
    navigator->set_aspectRatio(scene->aspectRatio);
    // 11. and 12.
    map_relayout();
    if (kplIGui3dItem* item = navigator->item())
        item->onScreenChangedCallback() += [weak](float, float) {
            if (auto c = weak.lock()) c->sceneController().map_relayout();
        };
}

// Adds the entry's tabs to whatever the bar already holds, so every caller empties the TabList
// first; otherwise the tabs of two entries would stand side by side.
void vnSceneController::map_fill_tabs(Node& entry, Resources* resources) {
    kplIGui3dTavMapNavigatorProController* navigator = m_mapNavigator.get();
    if (!navigator) return;
    // Remembers whose tabs the bar shows. map_mark compares against this to decide whether the bar
    // must be rebuilt.
    m_mapTabsOf = &entry;
    // A child for which no widget is created adds nothing to the bar.
    for (Node* child : Children(entry))
        if (kplIGui3dBaseController* widget = CreateGfxComponent(child, resources))
            navigator->addItem(widget, EComponentType::TabList);
}

// Makes the bars agree with the given tab, whichever way it was reached. A tab whose parent is not
// a Node leaves bars and marks as they are.
void vnSceneController::map_mark(Node& tab, Resources* resources) {
    kplIGui3dTavMapNavigatorProController* navigator = m_mapNavigator.get();
    Node* entry = dynamic_cast<Node*>(tab.parent());
    if (!navigator || !entry) return;
    // The tab bar is rebuilt only when it shows another entry's tabs. Moving between tabs of one
    // entry keeps the widgets and just shifts the marks.
    if (entry != m_mapTabsOf) {
        m_iconIDTabList = 0;
        navigator->removeAllItem(EComponentType::TabList);
        map_fill_tabs(*entry, resources);
    }
    // Both marks are zero-based child indices: the second tab of the third entry gives 2 for the
    // main icon and 1 for the tab icon. If the entry's parent is not a Node, the main mark becomes
    // -1.
    navigator->set_lastMainIconClicked(IndexOf(dynamic_cast<const Node*>(entry->parent()), entry));
    navigator->set_lastTabIconClicked(IndexOf(entry, &tab));
}

// Fills both bars from the scene and chooses the entry and tab to start with. The plan is not
// built here: m_glnode only names it, and map_end_animation has it built once the navigator
// reports an animation that ended with show false.
void vnSceneController::map_scene_root(Node& root, Resources* resources) {
    kplIGui3dTavMapNavigatorProController* navigator = m_mapNavigator.get();
    const SceneGraph::Scene* scene = root.scene();
    if (!navigator || !scene) return;
    // 1. and 2.
    m_iconIDMainList = 0;
    m_iconIDTabList = 0;
    // A scene that names no background picture leaves the camera's background untouched.
    if (scene->sceneBackgroundImage && !scene->sceneBackgroundImage->id.empty() && resources) {
        kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera();
        if (kplIGui3dImageProController* background = camera ? camera->background() : nullptr) {
            const SceneGraph::SourceImage& image = *scene->sceneBackgroundImage;
            background->set_image(resources->GetOrCreateTexture2D(image.id, Bytes(image.data)));
            background->set_imageColor(engine::Color::white());
            background->set_letterBox(scene->sceneBackgroundImageLetterBox);
            const SceneGraph::ColorByte& c = scene->sceneBackgroundColor;
            // The colour's own alpha is ignored; the area behind a letter-boxed picture is drawn
            // opaque.
            background->set_backgroundColor(engine::Color32(c.r, c.g, c.b, 255));
            background->Update();
        }
    }
    // 3. and 4.
    navigator->removeAllItem(EComponentType::MainList);
    navigator->removeAllItem(EComponentType::TabList);
    navigator->removeAllItem(EComponentType::DragArea);
    // The tab bar is empty now. If the old entry stayed remembered, map_mark would take its tabs
    // as present and not fill the bar.
    m_mapTabsOf = nullptr;
    for (Node* child : Children(root))
        if (kplIGui3dBaseController* widget = CreateGfxComponent(child, resources))
            navigator->addItem(widget, EComponentType::MainList);
    // 5. a default location that names no entry or no tab of it opens the main view
    const std::int32_t x = scene->defaultLocaltion.x, y = scene->defaultLocaltion.y;
    // The default location counts from 1, so a 0 in either part means that none is set. For
    // example (2, 3) means the root's child 1 and that entry's child 2.
    bool located = x >= 1 && y >= 1;
    // The first entry stays the choice unless the location proves valid, so the tab bar has
    // content even when the main view opens.
    Node* entry = ChildAt(&root, 0);
    if (located) {
        Node* named = ChildAt(&root, x - 1);
        // Both parts must resolve. An existing entry with a missing tab is refused as a whole
        // rather than opened at its first tab.
        if (named && ChildAt(named, y - 1)) {
            entry = named;
        } else {
            kpl::Console::WriteLine("PopulateList: the default location (" + std::to_string(x) + ", " +
                                    std::to_string(y) + ") names no tab; the main view opens");
            located = false;
        }
    }
    // 6. to 9.
    if (entry) {
        if (entry->ChildCount() > 0) navigator->set_isZoomableAreaGesturable(TabGesturable(ChildAt(entry, 0)));
        map_fill_tabs(*entry, resources);
    }
    navigator->set_lastTabIconClicked(0);
    // The tab whose plan comes next: with a valid location of y = 3 it is child 2, otherwise child
    // 0. A root without entries leaves null, which map_build_plan accepts.
    m_glnode = entry ? ChildAt(entry, located ? y - 1 : 0) : nullptr;
    // 10. to 12.
    navigator->Update();
    navigator->Hide(true);
    if (located) {
        // The zero-based marks come from the one-based location. Without a location the main mark
        // is -1, so no entry is marked in the main view.
        navigator->set_lastMainIconClicked(x - 1);
        navigator->set_lastTabIconClicked(y - 1);
        navigator->SetMainView(false);
    } else {
        navigator->set_lastMainIconClicked(-1);
        navigator->SetMainView(true);
    }
    navigator->Update();
}

// Shows one main-bar entry: its tabs replace those on the bar and its first tab becomes the
// current one.
void vnSceneController::map_entry(Node& entry, Resources* resources) {
    kplIGui3dTavMapNavigatorProController* navigator = m_mapNavigator.get();
    if (!navigator) return;
    m_iconIDTabList = 0;
    navigator->removeAllItem(EComponentType::TabList);
    // An entry without tabs gives null here: the background turns transparent, the gesture setting
    // keeps its last value, and m_glnode becomes null so that no plan is drawn.
    Node* first = ChildAt(&entry, 0);
    if (first) navigator->set_isZoomableAreaGesturable(TabGesturable(first));
    navigator->set_backgroundColor(TabColor(first));
    map_fill_tabs(entry, resources);
    navigator->set_lastTabIconClicked(0);
    navigator->set_lastMainIconClicked(IndexOf(dynamic_cast<const Node*>(entry.parent()), &entry));
    m_glnode = first;
    // map_end_animation takes this button away again when an animation ends with show true.
    CreateSafeButton(ESafeButtonMode::Normal);
    navigator->Update();
    navigator->Hide(true);
    navigator->Update();
}

// pos_x is the one-based number of a main-bar entry, and a value below 1 means no position was
// given. pos_y is not used here, only passed on to the nested PopulateList calls.
void vnSceneController::map_tab(Node& tab, Resources* resources, bool isGoToCallback, std::int32_t pos_x,
                                std::int32_t pos_y) {
    kplIGui3dTavMapNavigatorProController* navigator = m_mapNavigator.get();
    if (!navigator) return;
    // The root is taken as the tab's grandparent. If either step fails it stays null, and ChildAt
    // then gives null for every position.
    const Node* parent = dynamic_cast<const Node*>(tab.parent());
    Node* root = parent ? dynamic_cast<Node*>(parent->parent()) : nullptr;
    // A position that names no entry opens the main view.
    if (pos_x >= 1 && !ChildAt(root, pos_x - 1)) {
        kpl::Console::WriteLine("PopulateList: the position " + std::to_string(pos_x) +
                                " names no main-bar entry; the main view opens");
        navigator->SetMainView(true);
        return;
    }
    // 1. and 2.
    if (navigator->isInMainView()) {
        navigator->SetMainView(false);
        if (Node* entry = ChildAt(root, pos_x >= 1 ? pos_x - 1 : 0))
            PopulateList(entry, resources, true, isGoToCallback, pos_x, pos_y);
    }
    // The position names another entry than the one marked, so that entry is populated first:
    // pos_x 3 while the mark is 0 populates the root's child 2. For a main-bar entry this runs
    // map_entry, which sets the marks and m_glnode to its own first tab; the steps below therefore
    // have to come afterwards to put this tab in their place.
    if (pos_x >= 1 && pos_x - 1 != navigator->lastMainIconClicked())
        PopulateList(ChildAt(root, pos_x - 1), resources, true, isGoToCallback, pos_x, pos_y);
    // 3.
    if (isGoToCallback && parent) {
        m_iconIDTabList = 0;
        navigator->removeAllItem(EComponentType::TabList);
        map_fill_tabs(const_cast<Node&>(*parent), resources);
    }
    // 4. to 6.: however the tab was reached (a tap, a go-to, the server's position, a page
    // unlocked by its password), the bars show its entry's tabs and mark it and its entry
    map_mark(tab, resources);
    navigator->set_isZoomableAreaGesturable(TabGesturable(&tab));
    // Set before Hide, because map_build_plan reads m_glnode when the hide animation has ended.
    m_glnode = &tab;
    CreateSafeButton(ESafeButtonMode::Normal);
    navigator->Update();
    navigator->Hide(true);
    navigator->Update();
}

// ---- the navigator's handlers

void vnSceneController::map_end_animation(vnScenePageContext& context, kplIGui3dTavMapNavigatorProController* sender,
                                          bool show) {
    // The two ends of a page change meet here. After hiding, the plan of m_glnode is built and
    // shown; after showing, the button that was put up for the change is removed.
    if (show) {
        DestroySafeButton();
        return;
    }
    if (sender) map_build_plan(*sender, context.resources());
}

// Replaces the plan picture and the widgets lying on it with those of m_glnode, then shows the
// navigator again.
void vnSceneController::map_build_plan(kplIGui3dTavMapNavigatorProController& navigator, Resources* resources) {
    MediaStreamManager::OnHideRow();
    Node* tab = m_glnode;
    const SceneGraph::Scene* scene = tab ? tab->scene() : nullptr;
    // Without a tab there is nothing to build, but the navigator must still be shown or it would
    // stay hidden after the animation that led here.
    if (!tab || !scene) {
        navigator.Show(true);
        return;
    }
    // A tab without icons leaves the icon of an earlier one in place.
    if (!tab->icons.empty()) m_tmpIcon = tab->icons.front();
    navigator.set_backgroundColor(TabColor(tab));
    // The old picture is destroyed before the new one is fetched. The other way round, reopening
    // the same tab could fetch the picture that is already loaded and then destroy it.
    if (std::shared_ptr<engine::Texture2D> previous = navigator.tabImage(); previous && resources)
        resources->DestoryTexture2D(resources->GetTexture2DKey(previous));
    const auto* bar = dynamic_cast<const SceneGraph::TabBar*>(tab);
    std::shared_ptr<engine::Texture2D> image;
    if (bar && bar->background && !bar->background->id.empty() && resources)
        image = resources->GetOrCreateTexture2D(bar->background->id, Bytes(bar->background->data));
    // Set even when it is null, so a tab without a background does not keep the previous tab's
    // plan.
    navigator.set_tabImage(image);
    navigator.Update();
    navigator.removeAllItem(EComponentType::DragArea);
    const float w = CanvasW(*scene), h = CanvasH(*scene);
    // The shorter side is 1 and the longer one follows the canvas: 1920 by 1080 gives about 1.78
    // by 1, and 1080 by 1920 gives 1 by about 1.78.
    navigator.SetZoomableAreaSize(w > h ? engine::Vector3{w / h, 1, 0} : engine::Vector3{1, h / w, 0});
    float z = -0.002f;
    for (Node* child : Children(*tab)) {
        // Every child gets its own depth in child order, so no two widgets of a plan share a
        // plane: the first lies at -0.092, the second at -0.182. The step is taken even for a
        // child that yields no widget.
        z -= 0.09f;
        const engine::Vector3 position{static_cast<float>(child->position.x) / w,
                                       static_cast<float>(child->position.y) / h, z};
        // Without an icon there is no pixel size to start from, so the widget is added with size
        // 0.
        const float iw = child->icons.empty() ? 0 : static_cast<float>(child->icons.front().size.w);
        const float ih = child->icons.empty() ? 0 : static_cast<float>(child->icons.front().size.h);
        // Like the position, the size is a fraction of the canvas: an icon 96 wide on a canvas of
        // 1920, with scale 2 and factor 1.5, gives 0.05 * 2 * 1.5 = 0.15.
        const engine::Vector2 size{iw / w * child->scaleSize.w * child->scaleFactor,
                                   child->scaleSize.h * ih / h * child->scaleFactor};
        if (kplIGui3dBaseController* widget = CreateGfxComponent(child, resources))
            navigator.addItem(widget, EComponentType::DragArea, position, size);
    }
    navigator.Show(true);
}

// A long press leaves any edit mode that is on; only in normal mode does it ask for one.
void vnSceneController::map_long_down_home() {
    if (vnUtility::editMode() != EEditMode::Normal) {
        vnUtility::set_editMode(EEditMode::Normal);
        vnUtility::SetHomeState(EEditMode::Normal);
        return;
    }
    // When a model is present it alone decides: if its hook is empty nothing happens, and
    // m_onCreateEditMode is not used in its place.
    if (m_tav_model) {
        if (m_tav_model->CreateEditMode) m_tav_model->CreateEditMode();
        return;
    }
    m_onCreateEditMode();
}

void vnSceneController::map_hide_logout_icon(bool show) {
    if (!m_tav_model) return;
    // Bound by reference, so the hook is not copied. Calling an empty std::function throws, hence
    // the test before the call.
    const std::function<void()>& hook = show ? m_tav_model->ShowLogoutIcon : m_tav_model->HideLogoutIcon;
    if (hook) hook();
}

// Drops the controllers that belong to the widgets of one part. Main-bar widgets are kept in a
// list of their own; those of the tab bar and of the plan are both removed through the row list.
void vnSceneController::map_clean(kplIGui3dTavMapNavigatorProController* sender, int part) {
    if (!sender) return;
    const auto type = static_cast<EComponentType>(part);
    for (kplIGui3dBaseController* widget : sender->getComponents(type)) {
        if (type == EComponentType::MainList)
            RemoveItemFromMVCListMainBar(widget);
        else
            RemoveItemFromMVCRowList(widget);
    }
}

void vnSceneController::map_relayout() {
    kplIGui3dTavMapNavigatorProController* navigator = m_mapNavigator.get();
    kplIGui3dItem* item = navigator ? navigator->item() : nullptr;
    if (!item) return;
    item->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
    item->AlignToScreen(vnScreen::AlignmentMode());
    // The scene's background lies under the page, not under the whole screen: beside a
    // dashboard's column its picture is fitted to the app area and centred there.
    if (kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera())
        camera->SetBackgroundArea({vnScreen::AppWidth(), vnScreen::AppHeight()}, vnScreen::AlignmentMode());
    // Read after AlignToScreen, so x and y keep the aligned place and only the depth is replaced.
    // It is the camera's z negated: a camera at -10 puts the navigator at 10.
    const engine::Vector3 p = item->transform()->localPosition();
    item->transform()->set_localPosition({p.x, p.y, -CameraZ()});
    // The system font size is read afresh on every layout. Before a tab has been chosen there is
    // no node to reach the scene through, and the size set at creation stays.
    if (const Node* node = m_glnode ? m_glnode : nullptr)
        if (const SceneGraph::Scene* scene = node->scene())
            navigator->set_mainBarFontSize(kplGui3dSystem::fontSize() *
                                           (static_cast<float>(scene->mainBarFontSize) / 18));
}

void vnSceneController::destroy_map_navigator() {
    kplIGui3dTavMapNavigatorProController* navigator = m_mapNavigator.get();
    if (navigator) {
        // The items are removed while the navigator and its handlers still exist, so that
        // map_clean can still be reached for them; the game object goes last.
        navigator->removeAllItem(EComponentType::DragArea);
        navigator->removeAllItem(EComponentType::MainList);
        navigator->removeAllItem(EComponentType::TabList);
        if (kplIGui3dItem* item = navigator->item(); item && item->gameObject()) item->gameObject()->Destroy();
        // Replaces the app-area fitting that map_relayout gave the camera's background.
        if (kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera())
            camera->SetBackgroundArea({0, 0}, kplAlignUtility::EMode::TopLeft);
    }
    // Cleared even if there was no navigator. The next map page then creates a new one, and the
    // forgotten entry makes sure its empty tab bar gets filled.
    m_mapNavigator = nullptr;
    m_mapTabsOf = nullptr;
}
