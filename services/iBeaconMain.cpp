/*
 * Builds a full-screen list with a centred message and keeps both fitted to the screen. OnStart
 * installs the panel creators and hooks, starts the GUI system, makes the list and the label and
 * lays them out; from then on each screen change runs layout_list again. A start that stops early
 * is logged or simply returns and may leave the list or the label unset, so the other methods test
 * both for null before they use them.
 */
#include "services/iBeaconMain.h"

#include "core/Console.h"
#include "engine/RequiredResources.h"
#include "engine/Transform.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplEGui3dSkinPro.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMeshBorder.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/panels/kplGui3dPanels.h"

#include <exception>

void iBeaconMain::OnStart() {
    try {
        // The panel controls fill the widget slots the GUI system's start-up draws on.
        kplGui3dPanels::InstallCreators();
        // The panels size themselves by the app's rows and fonts.
        vnUtility::InstallToolkitHooks();
        kpl::Stage::Gui::System::Init(this, kFrameRate, false, kplEGui3dSkinPro::Tav, 1);
        // Stops before the screen manager and the list are set up; m_emptyLine stays null, so
        // emptyText() returns "".
        if (engine::RequiredResources::failed()) return;
        vnScreen::Init(EVnScreenOrientation::AutoRotation, false, false);
        m_beaconsList = kpl::Stage::Gui::System::CreateListRef();
        kplIGui3dListProController* list = m_beaconsList.get();
        if (!list || !list->item()) {
            kpl::Console::WriteLine("iBeaconMain: no list could be made");
            return;
        }
        if (engine::SceneObject* obj = list->item()->gameObject())
            m_emptyLine = kplGui3dPanelParts::CreateLabel(
                *obj, vnUtility::Translate("No beacons: this device has no beacon scanner"), -0.001f);
        // The callback below reports later changes only, so the first layout is done here, after
        // the label exists, to place that too.
        layout_list();
        // The two arguments are ignored because layout_list reads the current size from vnScreen
        // itself.
        m_screenChanged = list->item()->onScreenChangedCallback().Connect([this](float, float) { layout_list(); });
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

// Constructor and destructor are defined here, where kplGui3dMeshText is a complete type; the
// header only forward-declares it, and unique_ptr needs the full type to delete it.
iBeaconMain::iBeaconMain() = default;
iBeaconMain::~iBeaconMain() = default;

void iBeaconMain::OnDestroy() {
    // Term needs the live object, so it runs before reset; a later layout_list finds null and
    // skips the label.
    if (m_emptyLine) m_emptyLine->Term();
    m_emptyLine.reset();
}

std::string iBeaconMain::emptyText() const { return m_emptyLine ? m_emptyLine->text() : std::string(); }

void iBeaconMain::layout_list() {
    kplIGui3dListProController* list = m_beaconsList.get();
    if (!list || !list->item()) return;
    kplIGui3dItem* item = list->item();
    item->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
    item->AlignToScreen(vnScreen::AlignmentMode());
    if (kplIGui3dMeshBorder* border = list->border()) border->set_isEmpty(true);
    // Read after AlignToScreen and written back with only z replaced, so the aligned x and y are
    // kept.
    engine::Vector3 p = item->transform()->localPosition();
    p.z = -0.001f;
    item->transform()->set_localPosition(p);
    if (m_emptyLine) {
        // centred in the list, broken at spaces within the margins of a row's label
        const engine::Vector3 size = item->size();
        const float r = vnUtility::CalculateHeightRow(0);
        m_emptyLine->set_fontSize(0.3f * r);
        m_emptyLine->set_containerSize({size.x, size.y, 0});
        m_emptyLine->set_alignment(engine::TextAlignment::Center);
        m_emptyLine->set_overflow(false);
        m_emptyLine->set_eOverflow(kplGui3dMeshTextEOverFlow::AddNewLineWithoutBreak);
        // Takes 0.4 of a row height off each side of the centred text: width 4 and r = 1 give (4 -
        // 0.8) / 4 = 0.8. The test keeps the scale above zero and the division away from a zero
        // width.
        if (size.x > 0.8f * r) m_emptyLine->set_overflowScale({(size.x - 0.8f * r) / size.x, 1, 0});
        m_emptyLine->Update();
    }
}
