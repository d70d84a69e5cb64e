/*
 * Shows one level of a tree as a list of rows and swaps the rows when a branch is tapped. setTree
 * makes a row for each child and stores the child's index in it as text; a tap takes that index
 * back to the child through child_of, after which on_branch calls setTree again or on_leaf raises
 * the event. Nodes and resources are held as plain pointers and not owned, so they must outlive
 * the rows built from them. onAwake has to create the list first, since setTree does nothing
 * without it.
 */
#include "widgets/containers/kplGui3dTavTreeNavigatorProController.h"

#include "core/Console.h"
#include "core/Tree.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "platform/LogText.h"
#include "scene/SceneGraphBase.h"
#include "scene/SceneGraphScene.h"
#include "services/vnFactory.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dScrollBarProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/containers/kplGui3dTavContainerParts.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowUserProController.h"

#include <charconv>
#include <exception>
#include <string>

using engine::Vector3;
using P = kplGui3dTavContainerParts;
using Node = kpl::Ruvo::SceneGraph::Base;

namespace {

// Takes the skin's getter instead of a colour, so that the check for a missing skin sits in one
// place; without a skin the result is white.
engine::Color SkinColor(engine::Color (kplIGui3dSkinPro::*color)() const) {
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    return skin ? (skin->*color)() : engine::Color::white();
}

// The row's picture: the child's first icon, from the resources (no texture when the
// picture is not there).
IconModel IconOf(const kpl::Ruvo::SceneGraph::Icon& icon, const kpl::Stage::ResourcesManager* resources) {
    const std::shared_ptr<engine::Texture2D> texture = resources ? resources->GetTexture2D(icon.srcId) : nullptr;
    const Vector3 size{icon.textureTransform.size[0], icon.textureTransform.size[1], 0};
    const Vector3 offset{icon.textureTransform.offset[0], icon.textureTransform.offset[1], 0};
    // The icon's own colour counts only when enableColors is set; otherwise the tint is opaque
    // white.
    const engine::Color32 color = icon.enableColors
                                      ? engine::Color32(icon.color.r, icon.color.g, icon.color.b, icon.color.a)
                                      : engine::Color32(255, 255, 255, 255);
    IconModel model;
    // The model takes two sets of picture values, and both get the same ones here.
    model.Init(texture, size, offset, color, texture, size, offset, color, "", false, false, -1, EEditMode::Normal);
    return model;
}

bool Drawable(const kpl::Tree* child, vnUtility::EInterfaceLayer layer) {
    // This test comes before the cast, so with None even a child that is not a scene graph node
    // counts as drawable. In other layers such a child does not.
    if (layer == vnUtility::EInterfaceLayer::None) return true;
    const auto* node = dynamic_cast<const Node*>(child);
    if (!node) return false;
    // A node without a scene is judged by the rules for lists, not for maps.
    const bool map = node->scene() && node->scene()->isGuiMapStyle;
    return vnUtility::IsDrawable(node->eType(), map ? vnUtility::EInterfaceType::Map : vnUtility::EInterfaceType::List,
                                 layer);
}

} // namespace

kplGui3dTavTreeNavigatorProController::kplGui3dTavTreeNavigatorProController()
    : m_base(std::make_unique<kplGui3dButtonProController>()) {}

kplGui3dTavTreeNavigatorProController::~kplGui3dTavTreeNavigatorProController() = default;

void kplGui3dTavTreeNavigatorProController::onAwake(engine::Component* behaviour) {
    if (!behaviour || !behaviour->sceneObject()) return;
    m_base->onAwake(behaviour);
    kplIGui3dItem* body = m_base->item();
    if (!body) return;
    m_base->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    if (kplIGui3dMesh* mesh = body->mesh()) {
        // Without a skin the body keeps the texture it has and turns white through SkinColor.
        if (const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) mesh->set_texture(skin->tavBackgroundTexture());
        mesh->set_color(SkinColor(&kplIGui3dSkinPro::tavBackgroundColorB));
        mesh->Update();
    }
    // As the list is created further down, the handlers look it up when they run;
    // update_presentation can lay out the body alone.
    kplGui3dPanelParts::Follow(
        *body, {.layout = [this] { update_presentation(); },
                .layer = [this](int layer) { kplGui3dPanelParts::MoveToLayer(P::ItemOf(m_list.get()), layer); },
                .transparency =
                    [this](float t) {
                        if (kplIGui3dItem* list = P::ItemOf(m_list.get())) list->set_transparency(t);
                    }});
    if (kplIGui3dMeshText* text = m_base->text()) text->set_anchor(engine::TextAnchor::MiddleLeft);
    m_base->set_label("");
    if (kplIGui3dMeshText* text = m_base->text()) text->Update();

    m_list = kpl::Stage::Gui::System::CreateListRef();
    if (kplIGui3dListProController* list = m_list.get(); list && list->item()) {
        P::Adopt(*list->item(), *body, "_list", {0, 0, -0.001f});
        if (kplIGui3dMesh* mesh = list->item()->mesh()) {
            mesh->set_texture(nullptr);
            // The list's own mesh is fully transparent, which lets the body's background show
            // behind the rows.
            mesh->set_color(engine::Color(0, 0, 0, 0));
            mesh->Update();
        }
        list->set_horizontal(false);
        if (kplIGui3dItem* scroll = P::ItemOf(list->scrollBar())) scroll->set_isActive(true);
        list->set_outline(false);
        list->set_centerItems(false);
        list->set_scrollable(true);
    }
    m_zHeight = m_base->zHeight() - 0.001f;
}

void kplGui3dTavTreeNavigatorProController::onDestroy() { m_base->onDestroy(); }

kplIGui3dItem* kplGui3dTavTreeNavigatorProController::item() const { return m_base->item(); }
kplIGui3dMeshText* kplGui3dTavTreeNavigatorProController::text() const { return m_base->text(); }
float kplGui3dTavTreeNavigatorProController::zHeight() const { return m_base->zHeight() + m_zHeight; }

void kplGui3dTavTreeNavigatorProController::Update() {
    m_base->Update();
    update_presentation();
}

void kplGui3dTavTreeNavigatorProController::setTree(kpl::Tree* tree, kpl::Stage::ResourcesManager* resources,
                                                    vnUtility::EInterfaceLayer interfaceLayer) {
    kplIGui3dListProController* list = m_list.get();
    // A null or childless node leaves the present rows and m_currentNode as they are, so a failed
    // call does not empty the panel.
    if (!tree || tree->ChildCount() == 0 || !list) return;
    m_currentNode = tree;
    list->RemoveAllItems(true);
    // Each row's callback keeps its own copy of this, so a tap is resolved against the node its
    // row was built from and not against m_currentNode.
    const Build build{tree, resources, interfaceLayer};
    int i = 0;
    for (kpl::Tree* child : tree->children()) {
        // The position is taken before anything can skip the child, so it stays the child's index
        // in the tree. If the second of three children gets no row, the two rows carry "0" and
        // "2", and a tap on the last still finds the third child.
        const int position = i++;
        const auto* node = dynamic_cast<const Node*>(child);
        // A child that is not a scene graph node still gets a row, with an empty name.
        const std::string name = node ? node->name : std::string();
        kplControllerRef<kplIGui3dTavRowUserProController> ref;
        // A row that cannot be created is logged and left out, and the remaining children still
        // get theirs.
        try {
            ref = vnFactory::CreateRowUser(name);
        } catch (const std::exception& e) {
            kpl::Console::WriteLine(std::string("Tree navigator: no row for \"") + platform::EscapeLogText(name) +
                                    "\": " + e.what());
            continue;
        }
        kplIGui3dTavRowUserProController* row = ref.get();
        if (!row || !row->item()) continue;
        const bool branch = child->ChildCount() > 0;
        row->item()->set_name(name);
        row->baseItemRow()->set_label(name);
        if (branch && node && !node->icons.empty()) row->SetIcon(IconOf(node->icons.front(), resources));
        if (kplIGui3dMeshText* text = row->text()) text->Update();
        CheckInUser data;
        data.set_ID(std::to_string(position));
        row->set_data(std::move(data));
        // The disabled state is tested in on_leaf only, so it stops leaf taps but not the opening
        // of a branch.
        row->set_IsDisable(!Drawable(child, interfaceLayer));
        if (branch) row->baseItemRow()->set_isArrowSubMenuVisible(true);
        row->baseItemRow()->Update();
        list->AddItem(row, kpl::Value{}, false);
        // Assigning an empty event drops any handlers the new row came with, so that a tap runs
        // just the one added below.
        row->onClickedCallback() = kplGui3dTavRowUserProEvent{};
        if (branch)
            row->onClickedCallback() += [this, build](kplIGui3dTavRowUserProController* r) { on_branch(build, r); };
        else
            row->onClickedCallback() += [this, build](kplIGui3dTavRowUserProController* r) { on_leaf(build, r); };
    }
    // One layout after the loop colours and orders the whole set, rather than one for each row.
    update_presentation();
}

kpl::Tree* kplGui3dTavTreeNavigatorProController::child_of(const Build& build,
                                                           const kplIGui3dTavRowUserProController* row) {
    // Callers must expect null: it is returned when the build has no node, or the row is missing
    // or has no data.
    if (!build.node || !row || !row->data()) return nullptr;
    const std::string& id = row->data()->ID();
    int index = -1;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), index);
    // The whole text must be a number: "7" gives 7, while "7a" stops early and an empty text fails
    // to parse, and both give null.
    if (error != std::errc{} || end != id.data() + id.size()) return nullptr;
    return build.node->GetChildByIndex(index);
}

void kplGui3dTavTreeNavigatorProController::on_branch(const Build& build, kplIGui3dTavRowUserProController* row) {
    // a disabled branch still opens
    if (kpl::Tree* child = child_of(build, row)) setTree(child, build.resources, build.layer);
}

void kplGui3dTavTreeNavigatorProController::on_leaf(const Build& build, kplIGui3dTavRowUserProController* row) {
    // With no handler attached, or on a disabled row, the tap ends here before the child is looked
    // up.
    if (!row || row->IsDisable() || m_onElementClicked.Empty()) return;
    kpl::Tree* child = child_of(build, row);
    if (!child) return;
    // Handlers can receive a null node, because the cast gives null for a child that is not a
    // scene graph node.
    m_onElementClicked(this, dynamic_cast<Node*>(child));
}

void kplGui3dTavTreeNavigatorProController::update_presentation() {
    kplIGui3dItem* body = m_base->item();
    if (!body) return;
    const Vector3 size = body->size();
    const float r = P::RowHeight();
    if (kplIGui3dMesh* mesh = body->mesh()) {
        // The background repeats once per row height: a body 5 high with rows of 0.5 gets 10
        // repeats.
        mesh->set_textureSize({1, size.y / r});
        mesh->Update();
    }
    kplIGui3dListProController* list = m_list.get();
    kplIGui3dItem* listItem = P::ItemOf(list);
    if (!listItem) return;
    listItem->set_size({size.x, size.y, 0});
    // The size is read back, as the item may not have taken exactly what was set. Equal sizes give
    // an offset of 0; a list 1 shorter than the body is moved by -0.5 in y.
    const Vector3 ls = listItem->size();
    listItem->transform()->set_localPosition({(size.x - ls.x) * 0.5f, (size.y - ls.y) * -0.5f, -0.001f});
    // The colour flips for each child, even one without a mesh, so the stripes depend on position
    // alone and start with A after every rebuild.
    bool colorA = true;
    for (kplIGui3dBaseController* row : list->children()) {
        kplIGui3dItem* rowItem = row ? row->item() : nullptr;
        if (kplIGui3dMesh* mesh = rowItem ? rowItem->mesh() : nullptr) {
            mesh->set_color(
                SkinColor(colorA ? &kplIGui3dSkinPro::tavBackgroundColorA : &kplIGui3dSkinPro::tavBackgroundColorB));
            mesh->Update();
        }
        colorA = !colorA;
    }
    list->Reorder(false);
    list->Update();
}
