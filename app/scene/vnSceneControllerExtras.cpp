// vnSceneController: the label and go-to kinds of CreateGfxComponent, the go-to tap, and
// the steps of the kinds whose controllers come from libraries built later.
#include "app/scene/vnSceneController.h"
#include "app/scene/vnSceneControllerBuild.h"

#include "controllers/features/goToMVController.h"
#include "core/kplException.h"
#include "engine/Color32.h"
#include "scene/SceneGraphAll.h"
#include "services/vnFactory.h"
#include "services/vnSceneIcons.h"
#include "services/vnUtility.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "widgets/containers/kplIGui3dTavLabelProController.h"
#include "widgets/containers/kplIGui3dTavMapNavigatorProController.h"
#include "widgets/containers/kplIGui3dTavMapTemplateProController.h"
#include "widgets/containers/kplIGui3dTavRowListProController.h"
#include "widgets/page/kplIGui3dTavIconProController.h"
#include "widgets/page/kplIGui3dTavImageProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowChartProController.h"
#include "widgets/rows/kplIGui3dTavRowMapTemplateProController.h"

#include <map>
#include <memory>

namespace {

using Node = vnSceneController::Node;
using EType = vnSceneController::EType;
using SceneGraph = kpl::Ruvo::SceneGraph;

// The child at `index` of `parent` when it is a node of `kind`.
Node* ChildOfKind(const Node& parent, int index, EType kind) {
    if (index < 0 || index >= static_cast<int>(parent.ChildCount())) return nullptr;
    auto* child = dynamic_cast<Node*>(parent.GetChildByIndex(index));
    return child && child->eType() == kind ? child : nullptr;
}

bool IsMapStyle(const Node& node) { return node.scene() && node.scene()->isGuiMapStyle; }

// The map height for which a label's text is as large as a row's.
constexpr float kRowsMapHeight = 768.0f / 2.5f;

std::map<EType, vnSceneController::KindParts>& Parts() {
    static std::map<EType, vnSceneController::KindParts> parts;
    return parts;
}

[[noreturn]] void Fail(const std::string& what) { throw kpl::kplException(kpl::EError::InvalidPointer, what); }

} // namespace

kplIGui3dBaseController* vnSceneController::create_label(Build& b) {
    auto* node = dynamic_cast<SceneGraph::Label*>(&b.node);
    if (!node) throw kpl::kplException(kpl::EError::InvalidPointer, "the node is no label");
    kplControllerRef<kplIGui3dTavLabelProController> ref = vnFactory::CreateLabel(node->name);
    kplIGui3dTavLabelProController* label = ref.get();
    if (!label || !label->item()) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateLabel gave no label");
    b.widget = label;
    kplIGui3dMeshText* text = label->text();
    if (!text) throw kpl::kplException(kpl::EError::InvalidPointer, "the label has no text");
    text->set_text(node->name);
    // A label is sized for the canvas of a map. A scene without a canvas (a list-style
    // page) or a label without a scale would give the fallback font size 1, a text many
    // rows tall: there the label takes the rows' text size, which the label's rule
    // (max(scale, 1) x F / 2.5 / (map height / 768)) gives for a map height of 768 / 2.5.
    const SceneGraph::Scene* scene = node->scene();
    const float canvasHeight = scene ? static_cast<float>(scene->canvas.h) : 0.0f;
    label->set_mapHSize(canvasHeight > 0 ? canvasHeight : kRowsMapHeight);
    label->set_textScaleFactor(node->scaleFactor > 0 ? node->scaleFactor : 1.0f);
    const SceneGraph::ColorByte c = node->GetColor();
    text->set_color(engine::Color32(c.r, c.g, c.b, c.a));
    text->Update();
    // The hidden rule shows as the label item's active flag, which a list also uses to
    // switch the rows out of view off: while the list keeps the label out of view a rule
    // only waits in `hidden` (switching the label on there would make every frame walk
    // and draw it), and the label takes it when the list switches it on again, so a
    // hidden label stays off whenever it comes into view.
    auto hidden = std::make_shared<bool>(node->isHide);
    label->item()->set_isActive(!*hidden);
    label->item()->onActiveCallback() += [hidden](kplIGui3dItem* item) {
        if (*hidden && item) item->set_isActive(false);
    };
    // The node's behaviour handler is this label's alone; it reaches the label only
    // while the label lives.
    node->onGuiBehaviourChangeCallback().Clear();
    const kpl::DelegateToken token = node->onGuiBehaviourChangeCallback() += [ref, hidden](Node* sender) {
        kplIGui3dTavLabelProController* shown = ref.get();
        kplIGui3dItem* item = shown ? shown->item() : nullptr;
        if (!item || !sender) return;
        *hidden = sender->isHide;
        if (!item->isOutOfView()) item->set_isActive(!*hidden);
    };
    m_labelHandlers.emplace_back(node, token);
    text->set_fontStyle(node->boldText ? engine::FontStyle::Bold : engine::FontStyle::Normal);
    label->Update();
    if (canvasHeight <= 0) {
        // On a list page the label is a row of the list: its text stands where a row's
        // text stands, a quarter of the row's height in and in the middle of its height.
        const float rowHeight = label->item()->size().y;
        text->set_offset({0.25f * rowHeight, -0.5f * (rowHeight - text->fontSize()), 0});
        text->Update();
    }
    return label;
}

void vnSceneController::release_label_handlers() {
    for (auto& [node, token] : m_labelHandlers) node->onGuiBehaviourChangeCallback() -= token;
    m_labelHandlers.clear();
}

kplIGui3dBaseController* vnSceneController::create_go_to(Build& b) {
    auto* node = dynamic_cast<SceneGraph::GoTo*>(&b.node);
    if (!node) throw kpl::kplException(kpl::EError::InvalidPointer, "the node is no go-to node");
    const vnFactory::IconLooks looks = vnSceneIcons::NavigationLooks(*node, b.resources);
    kplControllerRef<kplIGui3dTavIconProController> ref = vnFactory::CreateIcon(
        node->name, looks.icon, looks.iconTextureSize, looks.iconTextureOffset, looks.iconColor, looks.iconSelected,
        looks.iconSelectedTextureSize, looks.iconSelectedTextureOffset, looks.iconColorSelected, -1);
    kplIGui3dTavIconProController* icon = ref.get();
    if (!icon) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateIcon gave no icon");
    b.widget = icon;
    icon->set_withoutBackgroud(node->disableCircle);
    icon->set_isScenario(true);
    if (kplIGui3dMeshText* text = icon->text()) {
        text->set_text(node->name);
        text->Update();
    }
    if (node->ChildCount() == 0) icon->set_isSelectable(false);
    if (kplIGui3dItem* item = icon->item(); item && item->selectionCallbacks())
        item->selectionCallbacks()->onClickedCallback() +=
            [this, ref, node](const kplSelectionManager::SelectionDataPtr&) { GoToClicked(ref.get(), node); };
    b.controller = std::make_unique<goToMVController>(node, m_tav, icon, this);
    append_row_controller(std::move(b.controller));
    return icon;
}

void vnSceneController::GoToClicked(kplIGui3dTavIconProController* icon, SceneGraph::GoTo* node) {
    if (!icon || !node || icon->isTimerMode()) return;
    const std::int32_t x = node->x();
    const std::int32_t y = node->y();
    if (x >= 1) {
        if (y < 1) return;
        const Node* root = node->scene();
        if (!root) return;
        const Node* mainBar = ChildOfKind(*root, x - 1, EType::MainBar);
        if (!mainBar) return;
        Node* tabBar = ChildOfKind(*mainBar, y - 1, EType::TabBar);
        if (!tabBar) return;
        // the map navigator marks the tab and its entry once the tab opens
        m_onClickedCallback(tabBar, true, true, true, -1, -1);
        return;
    }
    if (x == 0 && y == 0 && m_tav_model && m_tav_model->Logout) m_tav_model->Logout();
}

// ---- the kinds whose parts come later

void vnSceneController::InstallKindParts(EType kind, KindParts parts) {
    if (!parts.controller) {
        Parts().erase(kind);
        return;
    }
    Parts()[kind] = std::move(parts);
}

kplIGui3dBaseController* vnSceneController::create_later_kind(Build& b) {
    const EType kind = b.node.eType();
    const auto it = Parts().find(kind);
    if (it == Parts().end()) return nullptr;
    const KindParts parts = it->second; // a copy: a controller may install parts again
    const auto creator = LaterKindCreators().find(kind);
    if (creator == LaterKindCreators().end()) return nullptr;
    return (this->*creator->second)(b, parts);
}

const std::map<EType, vnSceneController::PartsCreator>& vnSceneController::LaterKindCreators() {
    static const std::map<EType, PartsCreator> creators{
        {EType::MapTemplate, &vnSceneController::create_map_template},
        {EType::IPCamera, &vnSceneController::create_tile},
        {EType::IPCameraImage, &vnSceneController::create_tile},
        {EType::CustomWidget, &vnSceneController::create_image},
        {EType::Image, &vnSceneController::create_image},
        {EType::Chart, &vnSceneController::create_chart},
        {EType::Seat, &vnSceneController::create_seat},
    };
    return creators;
}

bool vnSceneController::TakesKindParts(EType kind) { return LaterKindCreators().count(kind) != 0; }

bool vnSceneController::HasKindParts(EType kind) { return Parts().count(kind) != 0; }

void vnSceneController::append_kind_controller(Build& b, const KindParts& parts, const KindArgs& args) {
    b.controller = parts.controller(*this, args);
    append_row_controller(std::move(b.controller));
}

kplIGui3dBaseController* vnSceneController::create_map_template(Build& b, const KindParts& parts) {
    Node& node = b.node;
    if (IsMapStyle(node) || node.viewMode == SceneGraph::EComponentGuiViewMode::Classic) {
        kplIGui3dTavMapTemplateProController* canvas = vnFactory::CreateMapTemplate(node.name).get();
        if (!canvas) Fail("CreateMapTemplate gave no canvas");
        b.widget = canvas;
        append_kind_controller(b, parts, {&node, canvas, nullptr, b.resources});
        return canvas;
    }
    kplIGui3dTavRowMapTemplateProController* row = vnFactory::CreateRowMapTemplate(node.name).get();
    if (!row) Fail("CreateRowMapTemplate gave no row");
    b.widget = row;
    row->SetIcon(vnSceneIcons::Single(node, b.resources));
    kplGui3dTavRowProController* base = row->baseItemRow();
    if (!base) Fail("the map-template row has no base row");
    stripe(*row, false);
    base->set_isMapStyle(false);
    kplIGui3dTavRowListProController* rows = m_rowList.get();
    if (!rows || !rows->item() || !row->item()) Fail("a map-template row needs the row list");
    const engine::Vector3 size = row->item()->size();
    row->item()->set_size({rows->item()->size().x, size.y, size.z});
    if (kplIGui3dMeshText* text = row->text()) text->set_text(node.name);
    row->Update();
    if (node.ChildCount() > 0) {
        row->set_isArrowSubMenuVisible(true);
        base->onClickedCallback() += [this, target = &node](kplIGui3dTavRowProController*) {
            m_onClickedCallback(target, true, false, true, -1, -1);
        };
    }
    append_kind_controller(b, parts, {&node, nullptr, row, b.resources});
    return row;
}

kplIGui3dBaseController* vnSceneController::create_tile(Build& b, const KindParts& parts) {
    kplIGui3dBaseController* tile = parts.widget ? parts.widget(b.node.name) : nullptr;
    if (!tile) Fail("no camera tile could be made");
    b.widget = tile;
    append_kind_controller(b, parts, {&b.node, tile, nullptr, b.resources});
    return tile;
}

kplIGui3dBaseController* vnSceneController::create_image(Build& b, const KindParts& parts) {
    kplIGui3dTavImageProController* image = vnFactory::CreateImage();
    if (!image || !image->item()) Fail("CreateImage gave no image");
    b.widget = image;
    Resources* resources = b.resources;
    if (b.node.eType() == EType::Image) {
        if (kplIGui3dMesh* mesh = image->item()->mesh()) mesh->set_color(engine::Color::clear());
        image->set_imageColor(engine::Color::white());
        image->item()->set_name(b.node.name);
        resources = m_resourceManager;
    }
    // In a list the picture takes a row of its own, kept at its proportions inside it; on
    // a map-style plan the plan places and sizes it.
    const bool inList = !IsMapStyle(b.node);
    if (inList) {
        kplIGui3dTavRowListProController* rows = m_rowList.get();
        const float width = rows && rows->item() ? rows->item()->size().x : image->item()->size().x;
        image->set_letterBox(true);
        image->item()->set_size({width, vnUtility::CalculateHeightRow(0), 0});
    }
    append_kind_controller(b, parts, {&b.node, image, nullptr, resources});
    if (inList) image->Update();
    return image;
}

kplIGui3dBaseController* vnSceneController::create_chart(Build& b, const KindParts& parts) {
    Node& node = b.node;
    if (node.viewMode != SceneGraph::EComponentGuiViewMode::Classic) {
        kplIGui3dBaseController* panel = parts.widget ? parts.widget(node.name) : nullptr;
        if (!panel) Fail("no chart panel could be made");
        b.widget = panel;
        append_kind_controller(b, parts, {&node, panel, nullptr, b.resources});
        return panel;
    }
    kplIGui3dTavRowChartProController* row = vnFactory::CreateChartRow(node.name).get();
    if (!row) Fail("CreateChartRow gave no row");
    b.widget = row;
    row->SetIcon(vnSceneIcons::Single(node, b.resources));
    kplGui3dTavRowProController* base = row->baseItemRow();
    if (!base) Fail("the chart row has no base row");
    row_frame(
        b, *row, *base, [base] { base->set_isArrowSubMenuVisible(true); }, EFrame::Full);
    append_kind_controller(b, parts, {&node, nullptr, row, b.resources});
    return row;
}

kplIGui3dBaseController* vnSceneController::create_seat(Build& b, const KindParts& parts) {
    kplIGui3dBaseController* row = parts.widget ? parts.widget(b.node.name) : nullptr;
    if (!row) Fail("no seat row could be made");
    b.widget = row;
    kplGui3dTavRowProController* base = parts.baseRow ? parts.baseRow(*row) : nullptr;
    if (!base) Fail("the seat row has no base row");
    row_frame(
        b, *row, *base, [base] { base->set_isArrowSubMenuVisible(true); }, EFrame::Full);
    append_kind_controller(b, parts, {&b.node, row, nullptr, b.resources});
    return row;
}
