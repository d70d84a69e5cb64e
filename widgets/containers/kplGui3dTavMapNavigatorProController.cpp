/*
 * Arranges a main bar, a tab bar, a home button and a zoomable map inside one body. onAwake
 * creates the parts and hooks the body's callbacks to the handlers at the end; update_presentation
 * is the common layout pass that setters, addItem and screen or size changes lead to. It sizes the
 * parts from m_mainBarWidth and m_tabBarHeight and places them by the corner index of barPosition.
 * Places are local to the body, with y negative downwards from its top. Two stencil masks keep the
 * map's parts and the tab entries inside their rectangles, and are renewed by the same pass.
 */
#include "widgets/containers/kplGui3dTavMapNavigatorProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "services/vnFactory.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplAnimationClipEmpty.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dScrollBarProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplMathUtility.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/containers/kplGui3dTavContainerParts.h"
#include "widgets/containers/kplIGui3dTavZoomableButtonProController.h"
#include "widgets/page/kplIGui3dTavIconProController.h"
#include "widgets/values/kplIGui3dTavRowTunerProController.h"

#include <algorithm>

using engine::Vector2;
using engine::Vector3;
using P = kplGui3dTavContainerParts;

// A value outside the enumerators comes out as its number, so 7 gives "7". The two overloads below
// do the same.
std::string ToString(EComponentType type) {
    switch (type) {
    case EComponentType::MainList: return "MainList";
    case EComponentType::TabList: return "TabList";
    case EComponentType::DragArea: return "DragArea";
    }
    return std::to_string(static_cast<int>(type));
}

std::string ToString(EMainBarPosition position) {
    switch (position) {
    case EMainBarPosition::Left: return "Left";
    case EMainBarPosition::Right: return "Right";
    }
    return std::to_string(static_cast<int>(position));
}

std::string ToString(ETabBarPosition position) {
    switch (position) {
    case ETabBarPosition::Up: return "Up";
    case ETabBarPosition::Down: return "Down";
    }
    return std::to_string(static_cast<int>(position));
}

namespace {

// The texture is removed so that the plain colour shows.
void SetMeshColor(kplIGui3dItem* item, const engine::Color& color) {
    if (kplIGui3dMesh* mesh = item ? item->mesh() : nullptr) {
        mesh->set_texture(nullptr);
        mesh->set_color(color);
        mesh->Update();
    }
}

// A missing part counts as zero, so the map takes over the space of an absent bar.
Vector3 Size(const kplIGui3dItem* item) { return item ? item->size() : Vector3{}; }

void Place(kplIGui3dItem* item, const Vector3& p) {
    if (item && item->transform()) item->transform()->set_localPosition(p);
}

// The clips: a mask writes its value where its parts may draw, the parts draw where the
// stencil holds it (2 the map, 3 the tab bar, which scrolls under the home button).
constexpr const char* kClipWrite = "stencil ref 2 comp always pass replace";
constexpr const char* kClipTest = "stencil ref 2 comp equal pass keep";
constexpr const char* kTabClipWrite = "stencil ref 3 comp always pass replace";
// The differing reference values keep the two clips apart: a map part fails its test on a pixel
// marked 3, and a tab entry on one marked 2.
constexpr const char* kTabClipTest = "stencil ref 3 comp equal pass keep";

// A clip mask under `body`, drawn before every surface of the interface and without colour.
std::unique_ptr<kplGui3dMesh> MakeClip(kplIGui3dItem& body, const char* name, const char* write) {
    engine::SceneObject* clip = engine::SceneObject::Create(name);
    // Without an object there is no mask. The callers then skip the stencil test as well, so the
    // parts draw unclipped instead of vanishing.
    if (!clip) return nullptr;
    clip->transform().SetParent(body.transform(), false);
    clip->set_layer(body.gameObject()->layer());
    auto mesh = std::make_unique<kplGui3dMesh>(0);
    mesh->Init(clip);
    if (auto* renderer = clip->GetComponent<engine::MeshRenderer>()) {
        if (std::shared_ptr<engine::Material> m = renderer->material()) {
            m->OverrideState(write);
            // The mask leaves its mark in the stencil buffer and nothing on the screen.
            m->OverrideState("colormask none");
            // The mask has to be drawn ahead of the parts that test against it; drawn after them,
            // it would leave them failing the test against a buffer not yet marked.
            m->set_renderQueue(engine::Material::kTransparentQueue);
        }
    }
    return mesh;
}

void PlaceClip(kplGui3dMesh* clip, float x, float y, float w, float h) {
    engine::SceneObject* obj = clip ? clip->gameObject() : nullptr;
    if (!obj) return;
    obj->transform().set_localPosition({x, y, -0.0005f});
    // Bars larger than the body would give a negative rest, say 0.1 - 0.15 = -0.05; it becomes 0,
    // an empty mask that lets nothing through.
    clip->set_size({std::max(w, 0.0f), std::max(h, 0.0f), 0});
    clip->Update();
}

// Every surface and text under `root` draws only inside the mask `test` names.
void ClipTo(const kplIGui3dItem* root, const char* test) {
    engine::SceneObject* obj = root ? root->gameObject() : nullptr;
    if (!obj) return;
    // Inactive children are included, so a part that is switched on later is already clipped.
    for (engine::MeshRenderer* renderer : obj->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        std::shared_ptr<engine::Material> m = renderer->material();
        // clipped already, here or by a list of its own
        if (!m || m->passState(0).stencil) continue;
        // Because parts with a stencil state are skipped above, this can run at every layout pass
        // and changes just the parts added since the last one.
        m->OverrideState(test);
    }
}

void SetUpBar(kplIGui3dListProController& list, kplIGui3dItem& body, const std::string& name, bool horizontal) {
    kplIGui3dItem* item = list.item();
    if (!item) return;
    P::Adopt(*item, body, name, {0, 0, 0});
    list.set_horizontal(horizontal);
    if (kplIGui3dItem* bar = P::ItemOf(list.scrollBar())) bar->set_isActive(false);
    list.set_outline(false);
    list.set_centerItems(true);
    // A starting colour: the layout pass replaces it with m_barsColor.
    SetMeshColor(item, engine::Color(0, 0, 0, 1));
}

} // namespace

kplGui3dTavMapNavigatorProController::kplGui3dTavMapNavigatorProController()
    : m_base(std::make_unique<kplGui3dButtonProController>()) {}

kplGui3dTavMapNavigatorProController::~kplGui3dTavMapNavigatorProController() = default;

void kplGui3dTavMapNavigatorProController::onAwake(engine::Component* behaviour) {
    if (!behaviour || !behaviour->sceneObject()) return;
    // 1. the body
    m_base->onAwake(behaviour);
    kplIGui3dItem* body = m_base->item();
    if (!body) return;
    m_base->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    // These handlers are in place before the parts exist. update_presentation returns until both
    // bars and the home button are there, and the other handlers check each part. They capture
    // this, so the body must not raise them once the controller is gone.
    body->onScreenChangedCallback() += [this](float, float) { on_screen_changed(); };
    body->onLayerChangedCallback() += [this](engine::SceneObject* obj, int) {
        if (obj) on_layer_changed(obj->layer());
    };
    body->onSizeChangedCallback() += [this](kplIGui3dItem*, Vector3, Vector3) { update_presentation(); };
    body->onTransparencyCallback() += [this](float t) { on_transparency_changed(t); };
    // 2.
    set_label("");
    if (kplIGui3dMeshText* text = m_base->text()) text->Update();
    SetMeshColor(body, engine::Color::white());
    const float depth = m_base->zHeight() - 0.001f;

    // 3. and 4. the bars
    m_verticalList = kpl::Stage::Gui::System::CreateListRef();
    if (kplIGui3dListProController* list = m_verticalList.get()) SetUpBar(*list, *body, "_verticalList", false);
    m_horizontalList = kpl::Stage::Gui::System::CreateListRef();
    if (kplIGui3dListProController* list = m_horizontalList.get()) SetUpBar(*list, *body, "_horizontalList", true);

    // 5. the home button
    m_homeButton = kpl::Stage::Gui::System::CreateImageRef();
    if (kplIGui3dImageProController* home = m_homeButton.get(); home && home->item()) {
        kplIGui3dItem* item = home->item();
        P::Adopt(*item, *body, "_homeButton", {0, 0, 0});
        item->set_transparency(0.05f);
        SetMeshColor(item, engine::Color(0, 0, 0, 1));
        if (kplIGui3dMeshText* text = home->text()) {
            text->set_text("");
            text->Update();
        }
        home->set_letterBox(true);
        if (const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) {
            home->set_image(skin->tavHomeBackground());
            home->set_imageColor(skin->tavDefaultIconColor());
        }
        home->Update();
        if (kplSelectionCallbacks* callbacks = item->selectionCallbacks()) {
            // Long presses are switched on for this item, as it reacts to both kinds of press. A
            // click passes through on_home_clicked, which can drop it; a long press is raised
            // directly, in the main view too.
            callbacks->set_enableLongDown(true);
            callbacks->onClickedCallback() +=
                [this](const kplSelectionManager::SelectionDataPtr&) { on_home_clicked(); };
            callbacks->onLongDownCallback() +=
                [this](const kplSelectionManager::SelectionDataPtr&) { m_onLongDownHome(this); };
        }
    }

    // 6. the map
    m_zoomableContainer = vnFactory::CreateZoomableButton();
    if (kplIGui3dTavZoomableButtonProController* map = m_zoomableContainer.get(); map && map->item()) {
        kplIGui3dItem* item = map->item();
        // The map keeps the local position it was created with until UpdateZoomAreaTransform
        // centres it.
        P::Adopt(*item, *body, "_zoomableContainer", item->transform()->localPosition());
        // Fully transparent, so the body's background colour shows behind the map's parts.
        SetMeshColor(item, engine::Color(0, 0, 0, 0));
        if (kplIGui3dMeshText* text = map->text()) {
            text->set_text("");
            text->Update();
        }
        map->set_IsMapComponents(true);
    }
    // Both masks are created without a size; the layout pass gives them their rectangles. They are
    // plain meshes under the body, not items, so layer changes and release handle them separately.
    m_mapClip = MakeClip(*body, "_mapClip", kClipWrite);
    m_tabClip = MakeClip(*body, "_tabClip", kTabClipWrite);
    // 7.
    m_zHeight = depth;
}

void kplGui3dTavMapNavigatorProController::onDestroy() {
    if (m_destroyed) return;
    m_destroyed = true;
    // The running clips are stopped first, then the masks go, and the body they hang under goes
    // last.
    stop_clip(m_fade);
    stop_clip(m_move);
    if (m_mapClip) m_mapClip->Term();
    if (m_tabClip) m_tabClip->Term();
    m_base->onDestroy();
}

kplIGui3dItem* kplGui3dTavMapNavigatorProController::item() const { return m_base->item(); }
kplIGui3dMeshText* kplGui3dTavMapNavigatorProController::text() const { return m_base->text(); }
float kplGui3dTavMapNavigatorProController::zHeight() const { return m_base->zHeight() + m_zHeight; }

void kplGui3dTavMapNavigatorProController::Update() {
    m_base->Update();
    update_presentation();
}

std::string kplGui3dTavMapNavigatorProController::label() const { return m_base->label(); }
void kplGui3dTavMapNavigatorProController::set_label(const std::string& label) {
    if (kplIGui3dMeshText* text = m_base->text()) text->set_text(label);
}

void kplGui3dTavMapNavigatorProController::set_tabImage(std::shared_ptr<engine::Texture2D> texture) {
    // The texture is kept here as well as handed to the map, so m_tabImage holds it even when
    // there is no map.
    m_tabImage = std::move(texture);
    if (kplIGui3dTavZoomableButtonProController* map = m_zoomableContainer.get()) map->set_backgroundImage(m_tabImage);
}

bool kplGui3dTavMapNavigatorProController::isZoomableAreaGesturable() const {
    const kplIGui3dTavZoomableButtonProController* map = m_zoomableContainer.get();
    // Without a map the answer is false.
    return map && map->isZoomableAreaGesturable();
}

void kplGui3dTavMapNavigatorProController::set_isZoomableAreaGesturable(bool v) {
    if (kplIGui3dTavZoomableButtonProController* map = m_zoomableContainer.get()) map->set_isZoomableAreaGesturable(v);
}

void kplGui3dTavMapNavigatorProController::set_isMainMenuTextVisible(bool v) {
    // Used for the main-bar icons while m_isHide is true; otherwise m_isBarMenuTextVisible decides
    // about their captions.
    m_isMainMenuTextVisible = v;
    update_presentation();
}

void kplGui3dTavMapNavigatorProController::set_isSubMenuTextVisible(bool v) {
    // Decides about the captions in the tab bar, in both views.
    m_isSubMenuTextVisible = v;
    update_presentation();
}

void kplGui3dTavMapNavigatorProController::set_isBarMenuTextVisible(bool v) {
    m_isBarMenuTextVisible = v;
    update_presentation();
}

void kplGui3dTavMapNavigatorProController::SetZoomableAreaSize(Vector3 size) {
    // Changes the size alone; the map is centred again at the next layout pass.
    if (kplIGui3dItem* map = P::ItemOf(m_zoomableContainer.get())) map->set_size(size);
}

// ---- items

void kplGui3dTavMapNavigatorProController::addItem(kplIGui3dBaseController* item, EComponentType eType) {
    kplIGui3dItem* widget = P::ItemOf(item);
    // An item without a widget is not added, but the layout still runs.
    if (!widget) {
        update_presentation();
        return;
    }
    if (eType != EComponentType::DragArea) {
        // The bars arrange their entries themselves, so the position and size passed on are empty
        // and go unused.
        addItem(item, eType, {}, {});
        return;
    }
    item->Update();
    if (kplIGui3dTavZoomableButtonProController* map = m_zoomableContainer.get()) {
        widget->set_eVisualStyle(kplGui3dItemEVisualStyle::IconStyle);
        // A part added without a place gets a fixed square of 0.18 and goes to the map's origin
        // with a size of one row height each way. At a row height of 0.1 its text is 0.03 high.
        widget->set_size({0.18f, 0.18f, 0});
        const float r = P::RowHeight();
        map->addChildren(item, {0, 0, 0}, {r, r});
        if (kplIGui3dMeshText* text = item->text()) {
            text->set_fontSize(0.3f * r);
            text->Update();
        }
        // Updated a second time, because style, size and font have changed since the call at the
        // top.
        item->Update();
    }
    update_presentation();
}

void kplGui3dTavMapNavigatorProController::addItem(kplIGui3dBaseController* item, EComponentType eType,
                                                   Vector3 position, Vector2 size) {
    kplIGui3dItem* widget = P::ItemOf(item);
    if (!widget) {
        update_presentation();
        return;
    }
    // The item is brought up to date before it joins a container.
    item->Update();
    switch (eType) {
    case EComponentType::MainList:
        if (kplIGui3dListProController* list = m_verticalList.get()) {
            list->AddItem(item, kpl::Value{}, false);
            if (kplIGui3dTavIconProController* icon = P::IconOf(item)) {
                icon->set_fontSize(m_mainBarFontSize);
                icon->Update();
            }
        }
        break;
    case EComponentType::TabList:
        if (kplIGui3dListProController* list = m_horizontalList.get()) {
            if (kplIGui3dTavIconProController* icon = P::IconOf(item)) {
                icon->set_fontSize(m_mainBarFontSize);
                icon->Update();
            }
            list->AddItem(item, kpl::Value{}, false);
        }
        break;
    case EComponentType::DragArea:
        if (kplIGui3dTavZoomableButtonProController* map = m_zoomableContainer.get()) {
            widget->set_eVisualStyle(kplGui3dItemEVisualStyle::IconStyle);
            item->Update();
            map->addChildren(item, position, size);
            // Applies to row tuners; for other parts the cast gives null and nothing happens.
            if (auto* tuner = dynamic_cast<kplIGui3dTavRowTunerProController*>(item)) tuner->set_zHeigthNumericPad(-2);
        }
        break;
    }
    // The pass gives the new entry its size in a bar and its stencil test. Without it a map part
    // could draw over the bars until the next layout.
    update_presentation();
}

std::vector<kplIGui3dBaseController*> kplGui3dTavMapNavigatorProController::getComponents(EComponentType eType) const {
    switch (eType) {
    case EComponentType::MainList:
        if (const kplIGui3dListProController* list = m_verticalList.get()) return list->children();
        break;
    case EComponentType::TabList:
        if (const kplIGui3dListProController* list = m_horizontalList.get()) return list->children();
        break;
    case EComponentType::DragArea:
        if (const kplIGui3dTavZoomableButtonProController* map = m_zoomableContainer.get()) return map->allItems();
        break;
    }
    // A missing container or an unknown type gives an empty vector, so callers can loop over the
    // result unchecked.
    return {};
}

void kplGui3dTavMapNavigatorProController::removeAllItem(EComponentType eType) {
    // Raised before the removal, while listeners can still reach the entries through
    // getComponents. It is raised even when there is nothing to remove.
    m_onClean(this, eType);
    switch (eType) {
    case EComponentType::MainList:
        if (kplIGui3dListProController* list = m_verticalList.get()) {
            list->RemoveAllItems(true);
            list->Update();
        }
        break;
    case EComponentType::TabList:
        if (kplIGui3dListProController* list = m_horizontalList.get()) {
            list->RemoveAllItems(true);
            list->Update();
        }
        break;
    case EComponentType::DragArea:
        if (kplIGui3dTavZoomableButtonProController* map = m_zoomableContainer.get()) {
            map->removeAllComponents();
            map->Update();
            // Brings an emptied map back to scale 1, dropping a letterbox or zoom scale.
            if (kplIGui3dItem* item = map->item()) item->transform()->set_localScale({1, 1, 1});
        }
        break;
    }
}

// ---- highlight

void kplGui3dTavMapNavigatorProController::highlight(kplIGui3dListProController* list, int id) {
    // An empty list needs no highlight; the setters have stored the ID before this point.
    if (!list || list->count() == 0) return;
    const std::vector<kplIGui3dBaseController*> children = list->children();
    // All icons go off in a first pass and the matching ones on in a second, so the result doesn't
    // depend on the order. If two icons carry the ID, both light up.
    for (kplIGui3dBaseController* child : children)
        if (kplIGui3dTavIconProController* icon = P::IconOf(child)) icon->setIconState(false);
    for (kplIGui3dBaseController* child : children)
        if (kplIGui3dTavIconProController* icon = P::IconOf(child); icon && icon->iconID() == id)
            icon->setIconState(true);
}

void kplGui3dTavMapNavigatorProController::set_lastMainIconClicked(int id) {
    m_lastMainIconClicked = id;
    highlight(m_verticalList.get(), id);
}

void kplGui3dTavMapNavigatorProController::set_lastTabIconClicked(int id) {
    m_lastTabIconClicked = id;
    highlight(m_horizontalList.get(), id);
}

// ---- layout

int kplGui3dTavMapNavigatorProController::barPosition() const {
    // Gives 0 for left and down, 1 for right and down, 2 for left and up, 3 for right and up.
    // Callers use this numbering: 0 or 2 means the main bar is on the left, 2 or 3 that the tab
    // bar is on top. Values outside the enumerators count as 1.
    const bool left = m_mainBarPosition == EMainBarPosition::Left;
    const bool right = m_mainBarPosition == EMainBarPosition::Right;
    const bool down = m_tabBarPosition == ETabBarPosition::Down;
    const bool up = m_tabBarPosition == ETabBarPosition::Up;
    if (left && down) return 0;
    if (right && down) return 1;
    if (left && up) return 2;
    if (right && up) return 3;
    return 1;
}

float kplGui3dTavMapNavigatorProController::last_map_depth(float offset, float empty) const {
    const kplIGui3dTavZoomableButtonProController* map = m_zoomableContainer.get();
    const std::vector<kplIGui3dBaseController*> items = map ? map->allItems() : std::vector<kplIGui3dBaseController*>{};
    const kplIGui3dItem* last = items.empty() ? nullptr : P::ItemOf(items.back());
    // Measured from the last entry of allItems: with that at z = -3, an offset of 0.5 gives -3.5.
    // A map without items, or a last one without a widget, gives the fallback.
    return last ? last->transform()->localPosition().z - offset : empty;
}

// The depth at which the layout puts both bars, so it moves along as map parts are added or
// removed.
float kplGui3dTavMapNavigatorProController::strip_depth() const { return last_map_depth(0.5f, -40); }

void kplGui3dTavMapNavigatorProController::UpdateZoomAreaTransform() {
    kplIGui3dTavZoomableButtonProController* map = m_zoomableContainer.get();
    kplIGui3dItem* mapItem = P::ItemOf(map);
    kplIGui3dItem* body = m_base->item();
    if (!mapItem || !body) return;
    const Vector3 size = body->size();
    const float W = size.x, H = size.y;
    const float vw = Size(P::ItemOf(m_verticalList.get())).x;
    const float hh = Size(P::ItemOf(m_horizontalList.get())).y;
    // The size on screen includes the scale, so a zoomed map is centred by what is visible of it.
    const Vector3 k = mapItem->transform()->lossyScale();
    const float sx = mapItem->size().x * k.x, sy = mapItem->size().y * k.y;
    const int index = barPosition();
    // Centres the map in the width the main bar leaves. With W = 1, vw = 0.2 and sx = 0.6, x is
    // 0.2 + 0.1 = 0.3 with the bar on the left and 0.1 with it on the right. A map wider than the
    // rest gets a negative margin and sticks out equally on both sides.
    const float x = (index == 0 || index == 2) ? vw + (W - vw - sx) / 2 : (W - vw - sx) / 2;
    // The same downwards: with H = 2, hh = 0.2 and sy = 1, y is -0.6 below a tab bar on top and
    // -0.4 above one at the bottom.
    const float y = (index == 2 || index == 3) ? -(hh + (H - hh - sy) / 2) : -(H - hh - sy) / 2;
    Place(mapItem, {x, y, -0.001f});
    map->Update();
    // The mask covers the whole area beside the bars, whatever the zoom, and cuts off what sticks
    // out of it.
    place_map_clip((index == 0 || index == 2) ? vw : 0, (index == 2 || index == 3) ? -hh : 0, W - vw, H - hh);
    clip_map();
}

void kplGui3dTavMapNavigatorProController::place_map_clip(float x, float y, float w, float h) {
    PlaceClip(m_mapClip.get(), x, y, w, h);
}

void kplGui3dTavMapNavigatorProController::clip_map() {
    // Without the mask nothing writes the value 2, and parts given the test would disappear; they
    // are left unclipped instead.
    if (m_mapClip) ClipTo(P::ItemOf(m_zoomableContainer.get()), kClipTest);
}

void kplGui3dTavMapNavigatorProController::SetZoomableAreaLetterBox() {
    kplIGui3dItem* mapItem = P::ItemOf(m_zoomableContainer.get());
    kplIGui3dItem* body = m_base->item();
    if (!mapItem || !body) return;
    const float vw = Size(P::ItemOf(m_verticalList.get())).x;
    const float hh = Size(P::ItemOf(m_horizontalList.get())).y;
    // The area left beside the two bars is what the map has to fit into.
    const Vector3 area{body->size().x - vw, body->size().y - hh, 0};
    const Vector3 fit = kplMathUtility::LetterBox(area, {m_zoomableAreaSize.x, m_zoomableAreaSize.y, 0});
    // One factor for both axes, so the map keeps its proportions: an aspect ratio of 0.75 takes
    // fit.x, a ratio of 1 or more takes fit.y.
    const float s = m_aspectRatio < 1 ? fit.x : fit.y;
    mapItem->transform()->set_localScale({s, s, 1});
    // Centring comes after the scale is set, because it reads the scaled size.
    UpdateZoomAreaTransform();
}

void kplGui3dTavMapNavigatorProController::update_presentation() {
    kplIGui3dItem* body = m_base->item();
    kplIGui3dListProController* main = m_verticalList.get();
    kplIGui3dListProController* tabs = m_horizontalList.get();
    kplIGui3dImageProController* home = m_homeButton.get();
    kplIGui3dItem* mainItem = P::ItemOf(main);
    kplIGui3dItem* tabItem = P::ItemOf(tabs);
    kplIGui3dItem* homeItem = P::ItemOf(home);
    // The bars and the home button are required, so calls made while onAwake is still building end
    // here. The map may be missing.
    if (!body || !mainItem || !tabItem || !homeItem) return;
    const float W = body->size().x, H = body->size().y;
    const float mw = m_mainBarWidth, th = m_tabBarHeight;

    // 1. the map's place
    if (!m_isOnAnimation) UpdateZoomAreaTransform();
    // 2.
    if (th <= 0) tabItem->set_isActive(false);
    // 3. sizes: the home button first, so the main bar takes its height of this pass
    if (mw > 0 && th > 0)
        homeItem->set_size({mw, th, 0});
    else if (mw <= 0 && th > 0)
        homeItem->set_size({th, th, 0});
    else
        homeItem->set_size({mw, mw, 0});
    // The tab bar gets the width the home button leaves. With W = 1, mw = 0.15 and th = 0.1 the
    // button is 0.15 x 0.1 and the tab bar 0.85 wide. Without a main bar the button becomes a 0.1
    // square and the tab bar 0.9 wide.
    tabItem->set_size(mw <= 0 && th > 0 ? Vector3{W - th, th, 0} : Vector3{W - mw, th, 0});
    const float bh = homeItem->size().y, bw = homeItem->size().x;
    // In the main view the bar takes the full height; otherwise it leaves room for the home
    // button, so H = 2 and a button of 0.1 give 1.9.
    mainItem->set_size(m_isInMainView ? Vector3{mw, H, 0} : Vector3{mw, H - bh, 0});
    const float vw = mainItem->size().x, vh = mainItem->size().y, hh = tabItem->size().y;

    // 4. and 5. places
    const float w = strip_depth();
    const int index = barPosition();
    // On the left side the tab bar starts where the home button ends, by the same rule as its
    // width above.
    const float tabX = mw <= 0 && th > 0 ? th : mw;
    switch (index) {
    case 0: Place(tabItem, {tabX, -(H - hh), w}); break;
    case 1: Place(tabItem, {0, -vh, w}); break;
    case 2: Place(tabItem, {tabX, 0, w}); break;
    default: Place(tabItem, {0, 0, w}); break;
    }
    {
        // Read back after the placing, so that the mask covers the very rectangle the tab bar now
        // has.
        const Vector3 at = tabItem->transform()->localPosition();
        PlaceClip(m_tabClip.get(), at.x, at.y, tabItem->size().x, hh);
    }
    // The home button is not placed in the main view, nor while the vertical list is moving.
    const bool mainView = m_isInMainView || m_isOnVerticalListAnimation;
    if (!m_isOnVerticalListAnimation) {
        // while the bar moves its clip places it
        switch (index) {
        // With the tab bar at the bottom the main bar starts at the top; with it on top the bar
        // starts below the home button. In the last case H - vh is the button's height, 0.1 in the
        // example above, and 0 in the main view, where vh equals H.
        case 0: Place(mainItem, {0, 0, w}); break;
        case 1: Place(mainItem, {W - vw, 0, w}); break;
        case 2: Place(mainItem, mainView ? Vector3{0, -(H - vh), w} : Vector3{0, -bh, w}); break;
        default: Place(mainItem, {W - vw, -(H - vh), w}); break;
        }
    }
    if (!mainView) {
        switch (index) {
        // Shares the corner where the bars meet. Its depth is 0.1 less than theirs, which lets the
        // tab entries scroll under it.
        case 0: Place(homeItem, {0, -vh, w - 0.1f}); break;
        case 1: Place(homeItem, {W - bw, -(H - bh), w - 0.1f}); break;
        case 2: Place(homeItem, {0, 0, w - 0.1f}); break;
        default: Place(homeItem, {W - bw, 0, w - 0.1f}); break;
        }
    }

    // 6. tab icons: squares of the bar's height
    using EOverFlow = kplGui3dMeshTextEOverFlow;
    for (kplIGui3dBaseController* child : tabs->children()) {
        kplIGui3dItem* item = P::ItemOf(child);
        if (!item) continue;
        item->set_size({hh, hh, 0});
        if (kplIGui3dTavIconProController* icon = P::IconOf(child)) icon->set_withoutText(!m_isSubMenuTextVisible);
        child->Update();
    }
    // Arranged after the entries have their sizes, as is the main bar below.
    tabs->Reorder(true);
    // 7. main-bar icons: squares of the bar's width
    for (kplIGui3dBaseController* child : main->children()) {
        kplIGui3dItem* item = P::ItemOf(child);
        if (!item) continue;
        item->set_size({vw, vw, 0});
        if (kplIGui3dMeshText* text = child->text()) {
            // In the main view a caption may run past its tile; in the narrow bar it wraps onto
            // new lines.
            text->set_eOverflow(m_isInMainView ? EOverFlow::Continue : EOverFlow::AddNewLine);
            text->set_overflow(m_isInMainView);
            text->Update();
        }
        if (kplIGui3dTavIconProController* icon = P::IconOf(child)) {
            icon->set_withoutText(m_isHide ? !m_isMainMenuTextVisible : !m_isBarMenuTextVisible);
        }
        child->Update();
    }
    main->Reorder(true);
    // 8.
    for (kplIGui3dBaseController* child : tabs->children())
        if (kplIGui3dTavIconProController* icon = P::IconOf(child)) {
            icon->set_fontSize(m_mainBarFontSize);
            icon->Update();
        }
    // 9. the main view's column stands in the middle
    if (m_isInMainView && !m_isOnVerticalListAnimation) {
        const Vector3 p = mainItem->transform()->localPosition();
        // Replaces the x set in step 5, so it has to come later: with W = 1 and vw = 0.2 the
        // column starts at 0.4. The y and depth are kept.
        Place(mainItem, {(W - vw) / 2, p.y, p.z});
    }
    // 10.
    const engine::Color bars = m_barsColor;
    if (kplIGui3dMesh* mesh = mainItem->mesh()) mesh->set_color(bars);
    if (kplIGui3dMesh* mesh = tabItem->mesh()) mesh->set_color(bars);
    tabs->Update();
    main->Update();
    home->Update();
    // 11.
    if (kplIGui3dMesh* mesh = homeItem->mesh()) {
        engine::Color tile = bars;
        // Opaque while the vertical list is hidden, otherwise invisible, which leaves the button's
        // picture without a tile behind it.
        tile.a = m_isHideVerticalList ? 1.0f : 0.0f;
        mesh->set_color(tile);
        mesh->Update();
    }
    if (kplIGui3dMesh* mesh = body->mesh()) {
        mesh->set_color(m_backgroundColor);
        mesh->Update();
    }
    // Done at the end, so that parts created by the updates above are clipped in the same pass.
    clip_map();
    if (m_tabClip) ClipTo(tabItem, kTabClipTest);
}

// ---- handlers

void kplGui3dTavMapNavigatorProController::on_home_clicked() {
    // In the main view a click on the home button is dropped and no event is raised.
    if (m_isInMainView) return;
    m_onClickHome(this);
}

void kplGui3dTavMapNavigatorProController::on_screen_changed() {
    // The layout goes first, because the letterbox reads the bar sizes it sets.
    update_presentation();
    if (!m_isHide) SetZoomableAreaLetterBox();
}

void kplGui3dTavMapNavigatorProController::on_layer_changed(int layer) {
    kplGui3dPanelParts::MoveToLayer(P::ItemOf(m_verticalList.get()), layer);
    kplGui3dPanelParts::MoveToLayer(P::ItemOf(m_horizontalList.get()), layer);
    kplGui3dPanelParts::MoveToLayer(P::ItemOf(m_homeButton.get()), layer);
    kplGui3dPanelParts::MoveToLayer(P::ItemOf(m_zoomableContainer.get()), layer);
    // The masks have to follow the parts: a camera that draws the new layer but not the old one
    // would show the parts without their mask.
    if (m_mapClip) kplGui3dPanelParts::MoveToLayer(m_mapClip->gameObject(), layer);
    if (m_tabClip) kplGui3dPanelParts::MoveToLayer(m_tabClip->gameObject(), layer);
}

void kplGui3dTavMapNavigatorProController::on_transparency_changed(float t) {
    // The masks are left out, since they draw no colour that could fade.
    for (kplIGui3dItem* item : {P::ItemOf(m_verticalList.get()), P::ItemOf(m_horizontalList.get()),
                                P::ItemOf(m_homeButton.get()), P::ItemOf(m_zoomableContainer.get())})
        if (item) item->set_transparency(t);
}
