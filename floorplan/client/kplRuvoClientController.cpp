/*
 * Builds the status label as a non-interactive classic button, keeps it aligned to the screen's
 * corner and forwards logins to the session driver. Init has to run first: it creates the driver
 * that LoginStart and LoginStop dereference without a check. The label is optional, so when no
 * button can be made there is still a driver, only without a view.
 */
#include "floorplan/client/kplRuvoClientController.h"

#include "core/Console.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplSystem.h"

#include <exception>

kplRuvoClientController::~kplRuvoClientController() = default;

void kplRuvoClientController::Init(engine::Transform* parent, std::unique_ptr<kpl::Ruvo::IDriverTavSession> session) {
    const kplGui3dSystem::Widget w = kplGui3dSystem::Create3dButton();
    m_view = dynamic_cast<kplIGui3dButtonController*>(w.controller);
    if (m_view && m_view->item()) {
        kplIGui3dItem& item = *m_view->item();
        // view() tests this handle before it hands out the raw m_view pointer, so both are set
        // here together.
        m_viewObject = item.gameObject();
        item.gameObject()->set_name("kplRuvoClientView");
        if (parent) item.transform()->SetParent(parent, false);
        item.set_isInteractive(false);
        item.set_size(m_size);
        if (kplIGui3dMesh* mesh = item.mesh()) {
            mesh->set_cornerResolution(10);
            mesh->set_cornerRadius(kCornerRadius);
            mesh->set_cornerMask(kCornerMask);
            mesh->set_color(m_colorInit);
            mesh->Update();
        }
        if (kplIGui3dMeshText* text = m_view->text()) {
            text->set_fontSize(0.7f * kplGui3dSystem::fontSize());
            text->set_anchor(engine::TextAnchor::MiddleCenter);
            text->set_text("");
            text->Update();
        }
        m_screenChanged = kpl::Stage::kplSystem::onScreenChangedCallback().Connect([this] { PlaceView(); });
    }
    PlaceView();
    m_driver = session ? std::make_unique<kpl::Ruvo::DriverTav>(std::move(session))
                       : std::make_unique<kpl::Ruvo::DriverTav>(true, true);
}

void kplRuvoClientController::PlaceView() {
    kplIGui3dButtonController* v = view();
    if (!v || !v->item()) return;
    kplIGui3dItem& item = *v->item();
    item.AlignToScreen(kplAlignUtility::EMode::BottomRight);
}

// The port argument is ignored: every login goes to kPort, 18000. The name is set before Start, so
// the driver already has it when the connection begins.
void kplRuvoClientController::LoginStart(const std::string& host, std::uint16_t, const std::string& user,
                                         const std::string& password, const std::string& name) {
    m_driver->set_connectionName(name);
    m_driver->Start(host, kPort, user, password);
}

void kplRuvoClientController::LoginStop() {
    // The name is cleared after Stop, so it is still set while the driver stops.
    m_driver->Stop();
    m_driver->set_connectionName("");
}
