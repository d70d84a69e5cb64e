// vnSceneController: the web-page kinds of CreateGfxComponent (Web, Browser and
// DynamicWebPage).
#include "app/scene/vnSceneController.h"
#include "app/scene/vnSceneControllerBuild.h"

#include "controllers/features/browserMVController.h"
#include "controllers/features/dynamicWebPageMVController.h"
#include "controllers/features/webMVController.h"
#include "core/kplException.h"
#include "scene/SceneGraphAll.h"
#include "services/vnFactory.h"
#include "services/vnSceneIcons.h"
#include "services/vnUtility.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "widgets/containers/kplIGui3dTavRowListProController.h"
#include "widgets/containers/kplIGui3dTavTabListProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowBrowserProController.h"
#include "widgets/rows/kplIGui3dTavRowProController.h"

namespace {

// Being noreturn, it lets the code after a null test use the pointer without a further branch.
[[noreturn]] void Fail(const std::string& what) { throw kpl::kplException(kpl::EError::InvalidPointer, what); }

} // namespace

// Builds the row for both the Web and the Browser kind; they differ only in the controller
// attached at the end.
kplIGui3dBaseController* vnSceneController::create_web_row(Build& b) {
    Node& node = b.node;
    const bool web = node.eType() == EType::Web;
    kplIGui3dTavRowBrowserProController* row = vnFactory::CreateBrowser(node.name).get();
    if (!row) Fail("CreateBrowser gave no row");
    b.widget = row;
    row->SetIcon(vnSceneIcons::Single(node, b.resources));
    kplGui3dTavRowProController* base = row->baseItemRow();
    if (!base) Fail("the browser row has no base row");
    // The background and the sub-menu step; the width follows the web rows' own rule.
    row_frame(
        b, *row, *base, [row] { row->set_isArrowSubMenuVisible(true); }, EFrame::NoWidthNoText);
    kplIGui3dTavRowListProController* rows = m_rowList.get();
    kplIGui3dItem* item = row->item();
    if (rows && rows->item() && item) {
        // Only the width rule depends on the level. From level 2 on the row takes the row list's
        // width and keeps its own height and depth. At level 1 it takes the tab list's width and
        // is 1.9 rows high. Other levels keep the size they have, as does every level while there
        // is no row list.
        const engine::Vector3 size = item->size();
        if (node.uiLevel >= 2) {
            item->set_size({rows->item()->size().x, size.y, size.z});
        } else if (node.uiLevel == 1) {
            kplIGui3dTavTabListProController* tabs = m_tabList.get();
            // Without a tab list the row falls back to its own width and depth.
            const float width = tabs && tabs->item() ? tabs->item()->size().x : size.x;
            const float depth = tabs && tabs->item() ? tabs->item()->size().z : size.z;
            item->set_size({width, vnUtility::CalculateHeightRow(0) * 1.9f, depth});
            base->set_withoutBackground(true);
        }
    }
    // row_frame was told to leave the text out, so it is set here.
    if (kplIGui3dMeshText* text = row->text()) {
        text->set_text(node.name);
        text->Update();
    }
    if (web)
        b.controller = std::make_unique<webMVController>(&node, m_tav, row, this, false);
    else
        b.controller = std::make_unique<browserMVController>(&node, m_tav, row, this);
    // The controller gets its raw row pointer first and is then handed over; from here on only the
    // row is used.
    append_row_controller(std::move(b.controller));
    return row;
}

// A plain row is its own base row, so it is passed to row_frame twice. The Full frame covers width
// and text, which is why neither is set here as it is in create_web_row.
kplIGui3dBaseController* vnSceneController::create_dynamic_web_page(Build& b) {
    Node& node = b.node;
    kplIGui3dTavRowProController* row = vnFactory::CreateRow(node.name).get();
    if (!row) Fail("CreateRow gave no row");
    b.widget = row;
    row_frame(
        b, *row, *row, [row] { row->set_isArrowSubMenuVisible(true); }, EFrame::Full);
    b.controller = std::make_unique<dynamicWebPageMVController>(&node, m_tav, row, this);
    append_row_controller(std::move(b.controller));
    return row;
}
