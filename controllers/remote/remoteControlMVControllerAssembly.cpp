// remoteControlMVController: the opening of the panel (model, pop-up, panel, then the
// subscriptions) and the release of an open panel.
#include "controllers/remote/remoteControlMVController.h"
#include "controllers/remote/remoteControlMVControllerParts.h"

#include "controllers/remote/vnRemoteControlModel.h"
#include "controllers/setpoints/vnClimatePopUpParts.h"
#include "core/Console.h"
#include "core/Value.h"
#include "core/kplException.h"
#include "engine/Transform.h"
#include "platform/LogText.h"
#include "scene/SceneGraphAll.h"
#include "services/RemoteControllerModel.h"
#include "services/vnFactory.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/remote/kplIGui3dTavRemoteControlProController.h"

#include <exception>

using SG = kpl::Ruvo::SceneGraph;
using Changer = kpl::Ruvo::SceneGraph::EChanger;

// Opens the remote-control panel and takes it down again. A tap enters here, whichever row it
// names, and open_pop_up then builds model, pop-up and panel in that order before it connects any
// handler. The connection tokens lie in m_open, apart for panel events, node values and the close
// event. release_open is the common way out: for a second tap, a failed opening, Destroy and,
// through on_close_pop_up, a pop-up closed by itself.
void remoteControlMVController::openRemoteControlPopUp(kplIGui3dTavRowRemoteControlProController*) {
    if (!m_remoteNode || !m_resources) return;
    // A panel still open goes first, so that no node is subscribed twice.
    if (m_popUpGfx.get() || m_remotePopUpGfx.get()) release_open(true);
    try {
        open_pop_up();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine("remote control " + platform::EscapeLogText(m_remoteNode->reference) + " (" +
                                platform::EscapeLogText(m_remoteNode->name) +
                                "): the panel could not be opened: " + e.what());
        // Works from whatever the fields hold at the time of the failure: nothing, the pop-up
        // alone, or pop-up and panel with part of the subscriptions.
        release_open(true);
    }
}

// May throw with the opening half done; the caller has to undo it with release_open(true).
void remoteControlMVController::open_pop_up() {
    // Built before any interface object exists, so a failure here leaves nothing on screen to
    // remove.
    const RemoteControllerModel model = vnRemoteControlModel::Build(*m_remoteNode, m_resources);
    // A remote control without devices is no error: the tap ends without pop-up and without a log
    // line.
    if (model.multimediaDevices().empty()) return;

    // Stored in the field at once, as is the panel below, so that a throw in a later step still
    // lets release_open find the object.
    m_popUpGfx = vnFactory::CreatePopUp();
    kplIGui3dTavPopUpProController* popUp = m_popUpGfx.get();
    if (!popUp || !popUp->item()) throw kpl::kplException(kpl::EError::InvalidPointer, "CreatePopUp gave no pop-up");
    vnClimatePopUpParts::TitleIcon(*popUp, m_tmpIcon, m_resources);
    popUp->set_title(m_remoteNode->name);

    m_remotePopUpGfx = vnFactory::CreateRemoteControl(model);
    kplIGui3dTavRemoteControlProController* panel = m_remotePopUpGfx.get();
    // hold_panel uses the panel's item without a further test, so it has to exist from here on.
    if (!panel || !panel->item())
        throw kpl::kplException(kpl::EError::InvalidPointer, "CreateRemoteControl gave no panel");
    hold_panel(*popUp, *panel);

    subscribe_panel();
    subscribe_nodes();
    // Shown only after the subscriptions, so the first press already meets its handler.
    kpl::Stage::Gui::System::ShowLayerPopUp(popUp);
    // Connected last: a failure in the steps above is then undone by release_open(true) alone,
    // without on_close_pop_up joining in.
    m_open->close = popUp->onClosePopUp().Connect([this](kplIGui3dTavPopUpProController*) { on_close_pop_up(); });
}

void remoteControlMVController::hold_panel(kplIGui3dTavPopUpProController& popUp,
                                           kplIGui3dTavRemoteControlProController& panel) {
    // One row shorter than the pop-up and one row lower, 0.001 in front of it; placed in
    // world space once in the pop-up's list, which no longer shares the pop-up's parent.
    kplIGui3dItem* item = popUp.item();
    kplIGui3dItem* panelItem = panel.item();
    const float r = vnUtility::CalculateHeightRow(0);
    // With a row height of 1, a pop-up 10 high at y 2 and z 5 gives a panel 9 high at y 1 and z
    // 4.999.
    panelItem->set_size({item->size().x, item->size().y - r, 0});
    if (kplIGui3dListProController* list = popUp.list()) list->AddItem(&panel, kpl::Value{}, false);
    if (engine::Transform* t = item->transform()) {
        const engine::Vector3 world = t->position();
        panelItem->transform()->set_position({world.x, world.y - r, world.z - 0.001f});
    }
}

void remoteControlMVController::subscribe_panel() {
    kplIGui3dTavRemoteControlProController* panel = m_remotePopUpGfx.get();
    if (!panel) return;
    using P = kplIGui3dTavRemoteControlProController;
    std::vector<kpl::ScopedConnection>& c = m_open->panel;
    // The child controllers were made with pointers to the list's rows, so they are destroyed when
    // the panel gives up its list.
    c.push_back(panel->destroyListView().Connect([this](P*) { Clean(); }));
    c.push_back(panel->buildListViewElement().Connect([this](P*, const ListViewModel& model, int index, float xSize) {
        on_build_list_element(model, index, xSize);
    }));
    c.push_back(panel->onNavigatorDownEvent().Connect(
        [this](P*, int source, ENavigatorCommand command) { on_navigator_down(source, command); }));
    c.push_back(panel->onNavigatorEvent().Connect(
        [this](P*, int source, ENavigatorCommand command) { on_navigator_command(source, command); }));
    c.push_back(panel->onNavigatorUpEvent().Connect(
        [this](P*, int source, ENavigatorCommand command) { on_navigator_up(source, command); }));
    c.push_back(panel->onNumberCallback().Connect(
        [this](P*, int source, int number, EKeyPadType pad) { on_key_click(source, number, pad); }));
    c.push_back(panel->onNumberDownCallback().Connect(
        [this](P*, int source, int number, EKeyPadType pad) { on_key_down(source, number, pad); }));
    c.push_back(panel->onNumberUpCallback().Connect(
        [this](P*, int source, int number, EKeyPadType pad) { on_key_up(source, number, pad); }));
}

// The value callback tells only sender and changer, so each handler captures the command or pad it
// was connected for. A node bound to both Up and Ok is connected twice and reports once as up and
// once as click.
void remoteControlMVController::subscribe_nodes() {
    std::vector<kpl::ScopedConnection>& c = m_open->nodes;
    auto navigator = [&](SG::Base* node, ENavigatorCommand command) {
        if (!node) return;
        c.push_back(node->onValueChangeCallback().Connect(
            [this, command](Node* sender, Changer changer) { on_navigator_value(sender, changer, command); }));
    };
    auto keys = [&](const SG::KeyPad& pad, EKeyPadType type) {
        // Only the side of the pad is captured, not the key's index; the handler has to find the
        // key from the sender.
        for (SG::Base* key : pad.Keys)
            if (key)
                c.push_back(key->onValueChangeCallback().Connect(
                    [this, type](Node* sender, Changer changer) { on_key_value(sender, changer, type); }));
    };
    for (SG::MultimediaDevice* device : m_remoteNode->multimediaDevice) {
        // Empty entries are skipped, in step with the panel's device numbers, which count present
        // devices only.
        if (!device) continue;
        if (SG::NavigationPad* pad = device->navigator) {
            navigator(pad->Up, ENavigatorCommand::up);
            navigator(pad->Down, ENavigatorCommand::down);
            navigator(pad->Left, ENavigatorCommand::left);
            navigator(pad->Right, ENavigatorCommand::rigth);
            navigator(pad->Ok, ENavigatorCommand::click);
            // The pad counts its functions and presets from 1, the commands from 0: F1 is
            // function0 and Preset6 is preset5.
            navigator(pad->F1, ENavigatorCommand::function0);
            navigator(pad->F2, ENavigatorCommand::function1);
            navigator(pad->F3, ENavigatorCommand::function2);
            navigator(pad->F4, ENavigatorCommand::function3);
            navigator(pad->Preset1, ENavigatorCommand::preset0);
            navigator(pad->Preset2, ENavigatorCommand::preset1);
            navigator(pad->Preset3, ENavigatorCommand::preset2);
            navigator(pad->Preset4, ENavigatorCommand::preset3);
            navigator(pad->Preset5, ENavigatorCommand::preset4);
            navigator(pad->Preset6, ENavigatorCommand::preset5);
        }
        if (device->keyPad) keys(*device->keyPad, EKeyPadType::KeyPadLeft);
        // This slot can hold other kinds of node than a key pad. The kind is tested first, which
        // is what the static cast relies on.
        if (device->more && device->more->eType() == SG::EType::KeyPad)
            keys(static_cast<const SG::KeyPad&>(*device->more), EKeyPadType::KeyPadRight);
    }
}

void remoteControlMVController::release_open(bool closePopUp) {
    // The handlers go first, so events raised while the pop-up closes no longer reach this
    // controller.
    if (m_open) m_open->Reset();
    Clean();
    if (closePopUp) {
        if (kplIGui3dTavPopUpProController* popUp = m_popUpGfx.get()) {
            popUp->ClosePopUp(false);
            kpl::Stage::Gui::System::HideLayerPopUp();
        } else if (kplIGui3dTavRemoteControlProController* panel = m_remotePopUpGfx.get()) {
            // Reached when the pop-up is already gone but its panel still exists: there is no
            // pop-up to close, so the panel is destroyed by itself.
            remote_parts::DestroyObject(panel);
        }
    }
    // Cleared on both paths; empty references are how the next tap knows that nothing is open.
    m_popUpGfx = nullptr;
    m_remotePopUpGfx = nullptr;
}

void remoteControlMVController::on_close_pop_up() {
    kpl::Stage::Gui::System::HideLayerPopUp();
    // The pop-up is already closing, so it must not be closed a second time from here.
    release_open(false);
}
