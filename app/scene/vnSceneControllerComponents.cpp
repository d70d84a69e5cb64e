// vnSceneController::CreateGfxComponent: the entry checks, the dispatch by node kind, the
// row set-up most kinds share, the navigation icons and the failure handling.
#include "app/scene/vnSceneController.h"

#include "app/base/vnFactory.h"
#include "app/base/vnUtility.h"
#include "app/scene/vnSceneIcons.h"
#include "controllers/actuators/IBaseMVController.h"
#include "controllers/actuators/switchMVController.h"
#include "core/Console.h"
#include "core/kplException.h"
#include "engine/SceneObject.h"
#include "platform/EngineLog.h"
#include "scene/SceneGraphAll.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "widgets/containers/kplIGui3dTavMainListProController.h"
#include "widgets/containers/kplIGui3dTavMapNavigatorProController.h"
#include "widgets/containers/kplIGui3dTavRowListProController.h"
#include "widgets/containers/kplIGui3dTavTabListProController.h"
#include "widgets/page/kplIGui3dTavErrorRowProController.h"
#include "widgets/page/kplIGui3dTavIconProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowSwitchProController.h"

#include <exception>
#include <functional>
#include <string>

namespace {

using Node = vnSceneController::Node;
using EType = vnSceneController::EType;

void DestroyObject(kplIGui3dBaseController* widget) {
    if (widget && widget->item() && widget->item()->gameObject()) widget->item()->gameObject()->Destroy();
}

bool IsMapStyle(const Node& node) { return node.scene() && node.scene()->isGuiMapStyle; }

engine::Color SkinColor(engine::Color (kplIGui3dSkinPro::*color)() const) {
    kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
    return skin ? (skin->*color)() : engine::Color(1, 1, 1, 1);
}

} // namespace

// What one kind's creation has made so far: the handler destroys it when the kind fails.
struct vnSceneController::Build {
    Node& node;
    Resources* resources;
    kplIGui3dBaseController* widget = nullptr;
    std::unique_ptr<IBaseMVController> controller;
};

void vnSceneController::stripe(kplIGui3dBaseController& widget, bool isMapStyle) {
    engine::Color color;
    if (isMapStyle) {
        color = SkinColor(&kplIGui3dSkinPro::tavBackgroundColorB);
        m_rowBkgColorA = true;
    } else if (m_rowBkgColorA) {
        color = SkinColor(&kplIGui3dSkinPro::tavBackgroundColorA);
        m_rowBkgColorA = false;
    } else {
        color = SkinColor(&kplIGui3dSkinPro::tavBackgroundColorB);
        m_rowBkgColorA = true;
    }
    if (kplIGui3dItem* item = widget.item())
        if (kplIGui3dMesh* mesh = item->mesh()) mesh->set_color(color);
}

void vnSceneController::raise_navigation(Node* node) { m_onClickedCallback(node, true, false, true, -1, -1); }

kplIGui3dBaseController* vnSceneController::CreateGfxComponent(Node* node, Resources* m_resources) {
    // Entry checks: outside every handler, before anything is made.
    if (!node || !node->scene()) return nullptr;
    const EType kind = node->eType();
    if (kind == EType::MainBar && node->isHide) return nullptr;
    if (!PassesUserLevels(*node)) return nullptr;
    if (kind == EType::Log) return nullptr;

    kplIGui3dBaseController* errorRow = nullptr;
    try {
        switch (kind) {
        case EType::MainBar: return create_main_bar(*node, m_resources);
        case EType::TabBar: return create_tab_bar(*node, m_resources);
        default: break;
        }
        Build b{*node, m_resources};
        try {
            return create_kind(b);
        } catch (const std::exception& e) {
            // The kind's own handling: what was made goes, an error row takes its place.
            if (b.controller) {
                b.controller->Destroy();
                b.controller.reset();
            }
            DestroyObject(b.widget);
            b.widget = nullptr;
            kpl::Console::WriteLine("exception on CreateGfxComponent [" + LogName(kind) + "]: " + e.what());
            kplIGui3dTavErrorRowProController* error = vnFactory::CreateErrorRow().get();
            if (!error) return nullptr;
            errorRow = error;
            stripe(*error, false);
            return error;
        }
    } catch (const std::exception& e) {
        platform::EngineLog::Write(std::string("CreateGfxComponent: ") + e.what());
        return errorRow;
    } catch (...) {
        platform::EngineLog::Write("CreateGfxComponent: an error without a message");
        return errorRow;
    }
}

void vnSceneController::row_frame(Build& b, kplIGui3dBaseController& row, kplIGui3dTavRowProController& base,
                                  const std::function<void()>& showArrow, EFrame variant) {
    Node& node = b.node;
    const bool map = IsMapStyle(node);
    if (variant == EFrame::Launcher) base.set_isMapStyle(map);
    stripe(row, map);
    if (map) {
        base.set_isMapStyle(true);
        base.set_withoutBackground(node.disableCircle);
    } else {
        base.set_isMapStyle(false);
    }
    if (variant == EFrame::Full)
        if (kplIGui3dTavRowListProController* rows = m_rowList.get())
            if (kplIGui3dItem* item = row.item(); item && rows->item()) {
                const engine::Vector3 size = item->size();
                item->set_size({rows->item()->size().x, size.y, size.z});
            }
    kplIGui3dMeshText* text = row.text();
    if (variant != EFrame::NoWidthNoText && text) {
        text->set_text(node.name);
        text->Update();
    }
    if (node.ChildCount() > 0) {
        showArrow();
        Node* target = &node;
        base.onClickedCallback() += [this, target](kplIGui3dTavRowProController*) { raise_navigation(target); };
    }
    if (variant == EFrame::Launcher) {
        m_popup = nullptr;
        if (text) text->set_text(node.name);
    }
}

kplIGui3dBaseController* vnSceneController::create_kind(Build& b) {
    Node& node = b.node;
    switch (node.eType()) {
    case EType::Switch: return create_switch(b);
    default: break;
    }
    // Default branch: a plain row (none in map style).
    if (IsMapStyle(node)) return nullptr;
    kplIGui3dTavRowProController* row = vnFactory::CreateRow(node.name).get();
    if (!row) return nullptr;
    b.widget = row;
    row_frame(
        b, *row, *row, [row] { row->set_isArrowSubMenuVisible(true); }, EFrame::Full);
    return row;
}

// ---- actuators

kplIGui3dBaseController* vnSceneController::create_switch(Build& b) {
    auto* node = dynamic_cast<kpl::Ruvo::SceneGraph::Switch*>(&b.node);
    if (!node) throw kpl::kplException(kpl::EError::InvalidPointer, "the node is no switch");
    kplIGui3dTavRowSwitchProController* row = vnFactory::CreateSwitch(node->name).get();
    if (!row) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateSwitch gave no row");
    b.widget = row;
    row->SetIcon(vnSceneIcons::Pair(*node, b.resources), vnSceneIcons::SwitchOn(*node, b.resources));
    kplGui3dTavRowProController* base = row->baseItemRow();
    if (!base) throw kpl::kplException(kpl::EError::InvalidPointer, "the switch row has no base row");
    row_frame(
        b, *row, *base, [row] { row->set_isArrowSubMenuVisible(true); }, EFrame::Full);
    b.controller = std::make_unique<switchMVController>(node, m_tav, row, this);
    append_row_controller(std::move(b.controller));
    return row;
}

// ---- navigation icons

namespace {

kplControllerRef<kplIGui3dTavIconProController> NavigationIcon(Node& node, vnSceneController::Resources* resources,
                                                               int iconID) {
    const vnFactory::IconLooks looks = vnSceneIcons::NavigationLooks(node, resources);
    auto icon = vnFactory::CreateIcon(node.name, looks.icon, looks.iconTextureSize, looks.iconTextureOffset,
                                      looks.iconColor, looks.iconSelected, looks.iconSelectedTextureSize,
                                      looks.iconSelectedTextureOffset, looks.iconColorSelected, iconID);
    kplIGui3dTavIconProController* widget = icon.get();
    if (!widget) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateIcon gave no icon");
    if (kplIGui3dMeshText* text = widget->text()) {
        text->set_text(node.name);
        text->set_color(looks.iconColor);
        text->Update();
    }
    return icon;
}

void AddClick(kplIGui3dTavIconProController& icon, std::function<void()> handler) {
    kplIGui3dItem* item = icon.item();
    if (!item || !item->selectionCallbacks()) return;
    item->selectionCallbacks()->onClickedCallback() +=
        [handler = std::move(handler)](const kplSelectionManager::SelectionDataPtr&) { handler(); };
}

} // namespace

kplIGui3dBaseController* vnSceneController::create_main_bar(Node& node, Resources* resources) {
    auto icon = NavigationIcon(node, resources, m_iconIDMainList);
    ++m_iconIDMainList;
    kplIGui3dTavIconProController* widget = icon.get();
    if (node.scene()) {
        if (node.ChildCount() == 0 && !node.scene()->isGuiMapStyle) widget->set_isSelectable(false);
        if (node.scene()->isGuiMapStyle) widget->set_isMainBarMapIcon(true);
    }
    Node* target = &node;
    AddClick(*widget, [this, icon, target] { on_main_bar_click(icon, target); });
    kpl::Console::WriteLine("CreateGfxComponent [MainBar]: no main-bar controller yet for " + node.reference);
    return widget;
}

kplIGui3dBaseController* vnSceneController::create_tab_bar(Node& node, Resources* resources) {
    const bool map = IsMapStyle(node);
    auto icon = NavigationIcon(node, resources, map ? m_iconIDTabList : -1);
    kplIGui3dTavIconProController* widget = icon.get();
    if (map) {
        ++m_iconIDTabList;
        widget->set_isTabBarMapIcon(true);
    }
    if (kplIGui3dTavTabListProController* tabs = m_tabList.get())
        if (kplIGui3dItem* item = widget->item(); item && tabs->item()) {
            const engine::Vector3 size = tabs->item()->size();
            item->set_size({size.x, vnUtility::CalculateHeightRow(0) * 1.9f, size.z});
        }
    if (node.ChildCount() == 0 && !map) widget->set_isSelectable(false);
    Node* target = &node;
    AddClick(*widget, [this, icon, target] { on_tab_click(icon, target); });
    kpl::Console::WriteLine("CreateGfxComponent [TabBar]: no tab-bar controller yet for " + node.reference);
    return widget;
}

void vnSceneController::on_main_bar_click(kplControllerRef<kplIGui3dTavIconProController> icon, Node* node) {
    kplIGui3dTavIconProController* widget = icon.get();
    if (!widget) return;
    if (kplIGui3dTavMainListProController* main = m_mainList.get()) {
        main->set_lastIconClicked(widget->iconID());
        raise_navigation(node);
        return;
    }
    if (widget->isLogoutIcon()) {
        if (m_tav_model && m_tav_model->Logout) m_tav_model->Logout();
        return;
    }
    if (kplIGui3dTavMapNavigatorProController* map = m_mapNavigator.get())
        map->set_lastMainIconClicked(widget->iconID());
    raise_navigation(node);
}

void vnSceneController::on_tab_click(kplControllerRef<kplIGui3dTavIconProController> icon, Node* node) {
    if (!icon) return;
    if (kplIGui3dTavMapNavigatorProController* map = m_mapNavigator.get()) map->set_lastTabIconClicked(icon->iconID());
    raise_navigation(node);
}
