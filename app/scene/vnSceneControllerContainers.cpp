// vnSceneController: the list-view and form kinds of CreateGfxComponent, their launcher
// rows and container controllers.
#include "app/scene/vnSceneController.h"
#include "app/scene/vnSceneControllerBuild.h"

#include "controllers/containers/formMVController.h"
#include "controllers/containers/listViewMVController.h"
#include "core/kplException.h"
#include "scene/SceneGraphAll.h"
#include "services/vnFactory.h"
#include "services/vnSceneIcons.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowFormProController.h"
#include "widgets/rows/kplIGui3dTavRowListViewProController.h"

#include <memory>
#include <optional>

// Turns a list-view or form scene node into a launcher row and a container controller tied to that
// row. Both creators run in one order: cast the node, make the row, record it in the Build, set
// icon and frame, then hand a new controller to append_row_controller. A wrong node kind, a
// missing row or a missing base row throws before any controller exists. The caller gets a plain
// row pointer.
kplIGui3dBaseController* vnSceneController::create_list_view(Build& b) {
    auto* node = dynamic_cast<kpl::Ruvo::SceneGraph::ListView*>(&b.node);
    if (!node) throw kpl::kplException(kpl::EError::InvalidPointer, "the node is no list view");
    kplIGui3dTavRowListViewProController* row = vnFactory::CreateRowListView(node->name).get();
    if (!row) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateRowListView gave no row");
    // Recorded before the steps below, so if one of them throws, the Build already names the row.
    b.widget = row;
    row->SetIcon(vnSceneIcons::Doubled(*node, 0, b.resources));
    kplGui3dTavRowProController* base = row->baseItemRow();
    if (!base) throw kpl::kplException(kpl::EError::InvalidPointer, "the list-view row has no base row");
    row_frame(
        b, *row, *base, [row] { row->set_isArrowSubMenuVisible(true); }, EFrame::Launcher);
    // The icon is copied, so the controller needs no pointer into what tmpIcon() returned; a null
    // result leaves the optional empty.
    std::optional<kpl::Ruvo::SceneGraph::Icon> popUpIcon;
    if (const kpl::Ruvo::SceneGraph::Icon* icon = tmpIcon()) popUpIcon = *icon;
    b.controller = std::make_unique<listViewMVController>(node, m_tav, row, b.resources, popUpIcon, this);
    append_row_controller(std::move(b.controller));
    return row;
}

// Differs from the list view in three ways: the frame is Full, the arrow is switched on through
// the base row, and the controller takes no pop-up icon.
kplIGui3dBaseController* vnSceneController::create_form(Build& b) {
    auto* node = dynamic_cast<kpl::Ruvo::SceneGraph::Form*>(&b.node);
    if (!node) throw kpl::kplException(kpl::EError::InvalidPointer, "the node is no form");
    kplIGui3dTavRowFormProController* row = vnFactory::CreateFormRow(node->name).get();
    if (!row) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateFormRow gave no row");
    b.widget = row;
    row->SetIcon(vnSceneIcons::Doubled(*node, 0, b.resources));
    kplGui3dTavRowProController* base = row->baseItemRow();
    if (!base) throw kpl::kplException(kpl::EError::InvalidPointer, "the form row has no base row");
    // The lambda captures the base pointer by value, hence the null check before it.
    row_frame(
        b, *row, *base, [base] { base->set_isArrowSubMenuVisible(true); }, EFrame::Full);
    b.controller = std::make_unique<formMVController>(node, m_tav, row, b.resources, this);
    append_row_controller(std::move(b.controller));
    return row;
}
