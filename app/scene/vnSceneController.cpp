/*
 * Builds, refreshes and tears down a page of list containers from the children of a scene node.
 * The three build methods walk those children, have CreateGfxComponent make a widget for a child,
 * add it to a container and then update that container. Controllers are found again only by the
 * pointer of their widget, so a rebuild removes the controllers first and empties the container
 * after. RefreshCurrentNode works on the node and resources last stored in m_glnode and
 * m_resourceManager and does nothing until both are set. Containers are tested for null before
 * use, because Clean resets them.
 */
#include "app/scene/vnSceneController.h"

#include "controllers/actuators/IBaseMVController.h"
#include "core/Console.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "link/ITavClientController.h"
#include "scene/SceneGraphAll.h"
#include "services/MediaStreamManager.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/containers/kplIGui3dTavMainListProController.h"
#include "widgets/containers/kplIGui3dTavRowListProController.h"
#include "widgets/containers/kplIGui3dTavSafeButtonProController.h"
#include "widgets/containers/kplIGui3dTavTabListProController.h"

#include <algorithm>
#include <unordered_map>

namespace {

using Node = vnSceneController::Node;
using EType = vnSceneController::EType;

// One map for the whole process, made on first use. All scene controllers share it, so clearing it
// through one instance clears it for the others too.
std::unordered_map<const kplIGui3dBaseController*, Node*>& Registry() {
    static std::unordered_map<const kplIGui3dBaseController*, Node*> registry;
    return registry;
}

// Destroys the game object behind a widget and does nothing if a link on the way to it is missing.
// The caller's own reference is not touched, so Clean and DestroySafeButton set theirs to null
// afterwards.
void DestroyObject(kplIGui3dBaseController* widget) {
    if (widget && widget->item() && widget->item()->gameObject()) widget->item()->gameObject()->Destroy();
}

// The widgets of a list container's inner list (a copy: removing them changes the list).
std::vector<kplIGui3dBaseController*> Children(kplIGui3dListProController* list) {
    // A missing list gives an empty vector, so callers can loop over the result without a test of
    // their own.
    if (!list) return {};
    return list->children();
}

} // namespace

// Defined here and not in the header, which only forward-declares IBaseMVController: the vectors
// of unique_ptr need the complete type wherever their elements may be destroyed, and a constructor
// counts as such a place.
vnSceneController::vnSceneController() = default;

vnSceneController::~vnSceneController() {
    // The page's controllers go with their owner; the widgets belong to the containers.
    destroy_controllers(m_mvcListRowList);
    destroy_controllers(m_mvcListMainBar);
}

// Clean resets this list, the tab list and the row list, so callers must be ready for null.
kplIGui3dTavMainListProController* vnSceneController::MainList() const { return m_mainList.get(); }
kplIGui3dTavTabListProController* vnSceneController::TabList() const { return m_tabList.get(); }
kplIGui3dTavRowListProController* vnSceneController::RowList() const { return m_rowList.get(); }
kplIGui3dTavPopUpProController* vnSceneController::PopUp() const { return m_popup.get(); }
kplIGui3dTavPopUpProController* vnSceneController::EditUIPopUp() const { return m_editUIPopUp.get(); }
kplIGui3dTavPopUpProController* vnSceneController::EditUISubPopUp() const { return m_editUISubPopUp.get(); }
kplIGui3dTavSafeButtonProController* vnSceneController::SafeButton() const { return m_safeButton.get(); }

// ---- registry

void vnSceneController::Add(kplIGui3dButtonProController* key, Node* node) {
    // Null is refused here, so a Get with a null sender finds nothing and returns null. A key
    // added twice keeps the later node.
    if (!key) return;
    Registry()[static_cast<const kplIGui3dBaseController*>(key)] = node;
}

Node* vnSceneController::Get(kplIGui3dBaseController* sender) {
    const auto it = Registry().find(sender);
    return it == Registry().end() ? nullptr : it->second;
}

void vnSceneController::InitDictionary() { Registry().clear(); }

// ---- user levels and log names

bool vnSceneController::PassesUserLevels(const Node& node) {
    // The tests run from the most general pass to the comparison, and one shared level is enough.
    // A node with levels {"A", "B"} passes for a user with {"B", "C"}; a node with {"A"} does not,
    // and falls through to the final false.
    const kpl::Ruvo::SceneGraph::Scene* scene = node.scene();
    if (!scene || scene->user.name.empty()) return true;
    if (node.eType() == EType::Scene) return true;
    const std::vector<std::string>& mine = node.userlevel;
    const std::vector<std::string>& theirs = scene->user.userlevel;
    if (mine.empty() || theirs.empty()) return true;
    for (const std::string& level : mine)
        if (std::find(theirs.begin(), theirs.end(), level) != theirs.end()) return true;
    return false;
}

// Several names differ from their enum value: TimeInterval gives "TimePicker", TextEntry gives
// "Input", Dimmer gives "WidgetDimmer", and CustomWidget, MapTemplate and PinPad start in lower
// case. A kind without a case, such as Scene, gives "Unknown", so a new kind needs its line here
// to be told apart.
std::string vnSceneController::LogName(EType kind) {
    switch (kind) {
    case EType::MainBar: return "MainBar";
    case EType::TabBar: return "TabBar";
    case EType::Image: return "Image";
    case EType::Browser: return "Browser";
    case EType::Switch: return "Switch";
    case EType::Pulse: return "Pulse";
    case EType::Lock: return "Lock";
    case EType::Shutter: return "Shutter";
    case EType::Slider: return "Slider";
    case EType::Tuner: return "Tuner";
    case EType::Thermostat: return "Thermostat";
    case EType::TimedThermostat: return "TimedThermostat";
    case EType::Combo: return "Combo";
    case EType::Label: return "Label";
    case EType::Info: return "Info";
    case EType::InfoColor: return "InfoColor";
    case EType::InfoText: return "InfoText";
    case EType::DatePicker: return "DatePicker";
    case EType::TimeInterval: return "TimePicker";
    case EType::IPCamera: return "IPCamera";
    case EType::RGBLight: return "RGBLight";
    case EType::RemoteScenario: return "RemoteScenario";
    case EType::Chart: return "Chart";
    case EType::Scenario: return "Scenario";
    case EType::Seeker: return "Seeker";
    case EType::BarGraph: return "BarGraph";
    case EType::WeekTimerCalendar: return "WeekTimerCalendar";
    case EType::RemoteControl: return "RemoteControl";
    case EType::ListView: return "ListView";
    case EType::Web: return "Web";
    case EType::GoTo: return "GoTo";
    case EType::Clima: return "Clima";
    case EType::CheckIn: return "CheckIn";
    case EType::TextEntry: return "Input";
    case EType::Dynamic: return "Dynamic";
    case EType::Seat: return "Seat";
    case EType::MediaController: return "MediaController";
    case EType::Form: return "Form";
    case EType::TimerEditor: return "TimerEditor";
    case EType::IPCameraImage: return "IPCameraImage";
    case EType::DynamicWebPage: return "DynamicWebPage";
    case EType::PowerMeter: return "PowerMeter";
    case EType::Dimmer: return "WidgetDimmer";
    case EType::Favorites: return "Favorites";
    case EType::Irrigation: return "Irrigation";
    case EType::HUELight: return "HUELight";
    case EType::HUEGroup: return "HUEGroup";
    case EType::CustomWidget: return "customWidget";
    case EType::MapTemplate: return "mapTemplate";
    case EType::PinPad: return "pinPad";
    case EType::EventList: return "EventList";
    default: return "Unknown";
    }
}

// ---- favourites

void vnSceneController::AddFavoriteToCurrentNode(Node* node) {
    if (!node || !m_currentFavoriteNode) return;
    std::vector<Node*>& list = m_currentFavoriteNode->favoriteList;
    // Duplicates are told by pointer, not by content. The list keeps the order of adding: with [a,
    // b], adding a again leaves [a, b].
    if (std::find(list.begin(), list.end(), node) != list.end()) return;
    list.push_back(node);
}

// ---- controllers

void vnSceneController::append_row_controller(std::unique_ptr<IBaseMVController> controller) {
    // Takes ownership; a null controller is dropped, so a failed creation leaves no empty entry in
    // the list.
    if (controller) m_mvcListRowList.push_back(std::move(controller));
}

void vnSceneController::append_main_bar_controller(std::unique_ptr<IBaseMVController> controller) {
    if (controller) m_mvcListMainBar.push_back(std::move(controller));
}

void vnSceneController::destroy_controllers(std::vector<std::unique_ptr<IBaseMVController>>& list) {
    // Taken out first: a controller's Destroy may reach back into the scene controller.
    std::vector<std::unique_ptr<IBaseMVController>> old;
    // After the swap the member list is already empty, so a RemoveItemFromMVCRowList called from
    // within Destroy finds nothing and cannot disturb the loop below.
    old.swap(list);
    // The controllers are freed only when the local vector leaves scope, after Destroy has run on
    // the whole list.
    for (const auto& controller : old)
        if (controller) controller->Destroy();
}

void vnSceneController::remove_item(std::vector<std::unique_ptr<IBaseMVController>>& list,
                                    kplIGui3dBaseController* itemToRemove) {
    // Without this test a null argument would match a controller whose baseGfx is null and destroy
    // it.
    if (!itemToRemove) return;
    auto last = list.end();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it && (*it)->baseGfx() == itemToRemove) {
            (*it)->Destroy();
            last = it;
        }
    }
    // The erase waits until the loop is over, because it would invalidate the iterator the loop
    // runs on.
    if (last != list.end()) list.erase(last);
}

void vnSceneController::RemoveItemFromMVCRowList(kplIGui3dBaseController* itemToRemove) {
    remove_item(m_mvcListRowList, itemToRemove);
}

void vnSceneController::RemoveItemFromMVCListMainBar(kplIGui3dBaseController* itemToRemove) {
    remove_item(m_mvcListMainBar, itemToRemove);
}

// ---- bookkeeping

void vnSceneController::Clean() {
    vnUtility::SetHomeState(EEditMode::Normal);
    // The controllers go while their widgets still exist; the containers holding those widgets are
    // emptied and destroyed further down.
    destroy_controllers(m_mvcListRowList);
    destroy_controllers(m_mvcListMainBar);
    // The registry keys are raw widget pointers, so they are dropped before the widgets are
    // destroyed.
    InitDictionary();
    if (kplIGui3dTavPopUpProController* popup = m_popup.get()) {
        kpl::Stage::Gui::System::HideLayerPopUp();
        DestroyObject(popup);
    }
    m_popup = nullptr;
    if (kplIGui3dTavMainListProController* list = m_mainList.get()) {
        // The items are taken out before the container's own object is destroyed; the tab list and
        // row list below follow the same order.
        list->RemoveAllItems(true);
        DestroyObject(list);
    }
    if (kplIGui3dTavTabListProController* list = m_tabList.get()) {
        list->RemoveAllItems(true);
        DestroyObject(list);
    }
    if (kplIGui3dTavRowListProController* list = m_rowList.get()) {
        list->RemoveAllItems(true);
        DestroyObject(list);
    }
    destroy_map_navigator();
    m_prevModel = nullptr;
    m_mainList = nullptr;
    m_tabList = nullptr;
    m_rowList = nullptr;
    m_iconIDMainList = 0;
    // The container handlers hold their contexts weakly, so releasing the contexts here cuts those
    // handlers off from the old page.
    m_contexts.clear();
    release_label_handlers();
    MediaStreamManager::Clean();
    // The first call returns the delegate and the second raises it. It comes last so that
    // listeners meet a page already emptied and may start a new one.
    onReloadScene()();
}

void vnSceneController::RefreshCurrentNode() {
    if (!m_glnode || !m_resourceManager) return;
    const kpl::Ruvo::SceneGraph::Scene* scene = m_glnode->scene();
    // A map-style page has no single container to refill, so the whole page is populated again;
    // -1, -1 means that no bar positions are given.
    if (scene && scene->isGuiMapStyle) {
        PopulateList(m_glnode, m_resourceManager, true, false, -1, -1);
        return;
    }
    // The first child alone decides which container is rebuilt: uiLevel 0 means the main list, 1
    // the tab list, anything else the rows. A node without children gets -1 and so lands in the
    // row branch, which empties the rows.
    const Node* first = m_glnode->ChildCount() ? dynamic_cast<const Node*>(m_glnode->children()[0]) : nullptr;
    const int level = first ? first->uiLevel : -1;
    if (level == 0) {
        if (kplIGui3dTavMainListProController* main = m_mainList.get()) {
            kplIGui3dListProController* list = main->list();
            const std::vector<kplIGui3dBaseController*> widgets = Children(list);
            // Each controller is looked up by its widget, so this has to happen before
            // RemoveAllItems.
            for (kplIGui3dBaseController* widget : widgets) RemoveItemFromMVCListMainBar(widget);
            if (list && !widgets.empty()) list->RemoveAllItems(true);
            // The main list is refilled from the scene root even when the shown node lies deeper;
            // the shown node itself serves only when it has no scene. The cast is needed because
            // scene() is read as const while the builder takes a mutable node.
            Node* root = scene ? const_cast<kpl::Ruvo::SceneGraph::Scene*>(scene) : m_glnode;
            buildMainList(root, m_resourceManager);
        }
    } else if (level == 1) {
        if (kplIGui3dTavTabListProController* tabs = m_tabList.get()) {
            kplIGui3dListProController* list = tabs->list();
            const std::vector<kplIGui3dBaseController*> widgets = Children(list);
            // Controllers of tab widgets are kept in the row list of controllers; only main list
            // widgets use the main-bar one.
            for (kplIGui3dBaseController* widget : widgets) RemoveItemFromMVCRowList(widget);
            if (list && !widgets.empty()) list->RemoveAllItems(true);
            buildTabList(m_glnode, m_resourceManager);
        }
    } else {
        // Puts the stripe toggle back to colour A, so the rebuilt rows start with the same colour
        // whatever the number of rows before.
        m_rowBkgColorA = true;
        if (kplIGui3dTavRowListProController* rows = m_rowList.get()) {
            kplIGui3dListProController* list = rows->list();
            const std::vector<kplIGui3dBaseController*> widgets = Children(list);
            for (kplIGui3dBaseController* widget : widgets) RemoveItemFromMVCRowList(widget);
            if (list && !widgets.empty()) list->RemoveAllItems(true);
            buildRowList(m_glnode, m_resourceManager);
        }
    }
    // buildRowList puts the safe button up, so it is taken down once the rebuild is done.
    DestroySafeButton();
}

void vnSceneController::UpdateAllComponent() {
    const float w = vnScreen::AppWidth();
    const float h = vnScreen::AppHeight();
    auto relayout = [w, h](kplIGui3dBaseController* widget) {
        if (!widget) return;
        // The item receives the new screen size before Update runs, so the widget updates with its
        // layout already adjusted.
        if (kplIGui3dItem* item = widget->item()) item->onScreenChangedCallback()(w, h);
        widget->Update();
    };
    relayout(m_mainList.get());
    relayout(m_rowList.get());
    relayout(m_tabList.get());
    // Copies: a controller's re-layout must not see the list change under it.
    for (const auto& controller : m_mvcListRowList)
        if (controller) controller->UpdatePresentation();
    for (const auto& controller : m_mvcListMainBar)
        if (controller) controller->UpdatePresentation();
}

void vnSceneController::RefreshParameters() {
    if (!m_tav) return;
    std::vector<std::string> references;
    for (const auto& controller : m_mvcListRowList) {
        if (!controller) continue;
        std::string reference = controller->referenceID();
        // A controller reporting "-1" is left out of the targeted query; the general query that
        // follows does not depend on this list.
        if (reference != "-1") references.push_back(std::move(reference));
    }
    m_tav->QueryParametesValue(references);
    m_tav->QueryAllParametersValue();
}

void vnSceneController::SetMode(EEditMode mode) {
    // Switching to another mode changes nothing here; only the return to Normal has work to do,
    // namely turning the editing options of the three containers off.
    if (mode != EEditMode::Normal) return;
    if (kplIGui3dTavRowListProController* rows = m_rowList.get()) rows->set_showOption(false);
    if (kplIGui3dTavMainListProController* main = m_mainList.get()) main->set_isEditable(false);
    if (kplIGui3dTavTabListProController* tabs = m_tabList.get()) tabs->set_isEditable(false);
}

// ---- safe button

void vnSceneController::place_safe_button() {
    kplIGui3dTavSafeButtonProController* button = m_safeButton.get();
    if (!button || !button->item()) return;
    kplIGui3dItem* item = button->item();
    item->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
    item->AlignToScreen(vnScreen::AlignmentMode());
    engine::Transform* t = item->transform();
    // The position is read after the alignment so that the x and y it gives are kept; only z is
    // replaced, by -90.
    const engine::Vector3 p = t->localPosition();
    t->set_localPosition({p.x, p.y, -90});
}

void vnSceneController::CreateSafeButton(ESafeButtonMode eMode) {
    // A button already up stays as it is, whatever mode is asked for: if a Reload button is
    // showing, the Normal request from buildRowList leaves it in Reload mode.
    if (m_safeButton) return;
    m_safeButton = vnFactory::CreateSafeButton("safeButton");
    kplIGui3dTavSafeButtonProController* button = m_safeButton.get();
    if (!button) return;
    place_safe_button();
    if (kplIGui3dMeshText* text = button->text()) {
        text->set_text("");
        text->Update();
    }
    button->set_mode(eMode);
    // Only a Reload button loses its blur and gets the logout handler; in Normal mode no logout is
    // wired up.
    if (eMode == ESafeButtonMode::Reload) {
        button->set_haveBlur(false);
        button->onLogoutCallback() += [this](kplIGui3dTavSafeButtonProController*) { on_safe_button_logout(); };
    }
    button->Update();
    // The button covers the whole screen, so its size and place are worked out again on each
    // screen change.
    if (kplIGui3dItem* item = button->item())
        item->onScreenChangedCallback().Set([this](float, float) { on_safe_button_resize(); });
}

void vnSceneController::on_safe_button_logout() {
    // Without installed hooks the tap has no effect and the button stays up.
    if (!m_tav_model) return;
    DestroySafeButton();
    // The hook itself may be unset even when the hooks are installed, and calling an empty
    // std::function throws.
    if (m_tav_model->Logout) m_tav_model->Logout();
}

void vnSceneController::on_safe_button_resize() { place_safe_button(); }

void vnSceneController::DestroySafeButton() {
    if (kplIGui3dTavSafeButtonProController* button = m_safeButton.get()) DestroyObject(button);
    // The reference is reset even if the widget was already gone, so that the next
    // CreateSafeButton is not stopped by its first test.
    m_safeButton = nullptr;
}

// ---- builders

void vnSceneController::buildMainList(Node* node, Resources* resources) {
    if (!node) return;
    {
        // The inner block ends the batch before the list is updated below. The same pattern is
        // used for the tabs and the rows.
        const kplListItemsBatch batch(m_mainList ? m_mainList->list() : nullptr);
        for (std::size_t i = 0; i < node->ChildCount(); ++i) {
            Node* child = dynamic_cast<Node*>(node->children()[i]);
            kplIGui3dBaseController* widget = CreateGfxComponent(child, resources);
            if (!widget || !child) continue;
            const EType kind = child->eType();
            // For children MainBar, Switch and Scenario, the list receives the first and the
            // third, in the order of the node's children.
            if (OnMainList(kind) && m_mainList) m_mainList->AddItem(widget);
        }
    }
    if (kplIGui3dTavMainListProController* main = m_mainList.get()) main->Update();
}

bool vnSceneController::OnMainList(EType kind) { return kind == EType::MainBar || kind == EType::Scenario; }

// Scenario is accepted here and by OnMainList, so the same kind can appear on either list,
// depending on whose child it is.
bool vnSceneController::OnTabList(EType kind) {
    switch (kind) {
    case EType::TabBar:
    case EType::Scenario:
    case EType::Web:
    case EType::Browser: return true;
    default: return false;
    }
}

void vnSceneController::buildTabList(Node* node, Resources* resources) {
    kplIGui3dTavTabListProController* tabs = m_tabList.get();
    // Old tabs are cleared before the node is tested, so a call with a null node still empties the
    // tab list.
    if (tabs) {
        kplIGui3dListProController* list = tabs->list();
        const std::vector<kplIGui3dBaseController*> widgets = Children(list);
        for (kplIGui3dBaseController* widget : widgets) RemoveItemFromMVCRowList(widget);
        if (list && !widgets.empty()) list->RemoveAllItems(true);
    }
    if (!node) return;
    {
        const kplListItemsBatch batch(tabs ? tabs->list() : nullptr);
        for (std::size_t i = 0; i < node->ChildCount(); ++i) {
            Node* child = dynamic_cast<Node*>(node->children()[i]);
            kplIGui3dBaseController* widget = CreateGfxComponent(child, resources);
            if (!widget || !child || !m_tabList) continue;
            const EType kind = child->eType();
            if (!OnTabList(kind)) continue;
            if (kind == EType::Web || kind == EType::Browser) {
                // a web page is an icon on the tab list
                if (kplIGui3dItem* item = widget->item()) item->set_eVisualStyle(kplGui3dItemEVisualStyle::IconStyle);
                // The style was changed after the widget was created, so the widget is updated
                // again before it joins the list.
                widget->Update();
            }
            m_tabList->AddItem(widget);
        }
    }
    if (kplIGui3dTavTabListProController* t = m_tabList.get()) t->Update();
}

void vnSceneController::buildRowList(Node* node, Resources* resources) {
    // Comes before the null test, so the button is put up even when there is no node to show. The
    // caller has to remove it, as RefreshCurrentNode does.
    CreateSafeButton(ESafeButtonMode::Normal);
    if (!node) return;
    // The shared colour presets keep their handlers: each colour pop-up holds and releases
    // its own, and one may still be open (over a list view, say) while the rows are rebuilt.
    {
        const kplListItemsBatch batch(m_rowList ? m_rowList->list() : nullptr);
        for (std::size_t i = 0; i < node->ChildCount(); ++i) {
            Node* child = dynamic_cast<Node*>(node->children()[i]);
            // Bars are skipped before a widget is made for them, unlike in the other two builders,
            // which create first and then filter by kind. A child that is not a Node passes this
            // test as null and is handed on to CreateGfxComponent.
            if (child && (child->eType() == EType::TabBar || child->eType() == EType::MainBar)) continue;
            kplIGui3dBaseController* widget = CreateGfxComponent(child, resources);
            if (widget && m_rowList) m_rowList->AddItem(widget);
        }
    }
    if (kplIGui3dTavRowListProController* rows = m_rowList.get()) rows->Update();
}

bool vnSceneController::isMainListHidden() const {
    const kplIGui3dTavMainListProController* main = m_mainList.get();
    // Having no main list counts as hidden, so callers need not tell the two cases apart.
    return !main || main->isHide();
}
