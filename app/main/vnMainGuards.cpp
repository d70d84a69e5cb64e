/*
 * Builds and removes the layers laid over the application's pages: a PIN keypad, a password
 * prompt, an edit-mode chooser and an information pop-up; it also tints the login progress bar
 * briefly on an error. The member reference of a layer marks it as open, except for the pop-up,
 * which uses m_infoState. The opening methods create a widget through vnFactory, place it and bind
 * its callbacks. Those callbacks find the widget again through its member, and where the owner has
 * to act they call one of m_hooks. While the pop-up is open the logic ping runs, and its event
 * refreshes the logic rows.
 */
#include "app/main/vnMainGuards.h"

#include "app/main/vnLogicPing.h"
#include "app/main/vnMainSceneSteps.h"
#include "core/Console.h"
#include "core/EPriorityLevel.h"
#include "engine/Color.h"
#include "engine/Preferences.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "link/ITavClientController.h"
#include "platform/Crypto.h"
#include "scene/SceneGraphAll.h"
#include "services/vnFactory.h"
#include "services/vnPinStore.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplHIDManager.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dSliderProController.h"
#include "toolkit/panels/kplIGui3dPasswordMessageBoxProController.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/editing/kplIGui3dTavEditModeProController.h"
#include "widgets/entry/kplIGui3dTavPinButtonMatrixProController.h"
#include "widgets/entry/kplIGui3dTavSystemInfoProController.h"
#include "widgets/login/kplIGui3dTavLoginLoaderProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoColorProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoColorTextProController.h"

#include <exception>
#include <optional>
#include <utility>

using kpl::Stage::Gui::System;
using SG = kpl::Ruvo::SceneGraph;

namespace {

float RowHeight() { return vnUtility::CalculateHeightRow(0); }

engine::Vector3 AppArea() { return {vnScreen::AppWidth(), vnScreen::AppHeight(), 0}; }

// Called after AlignToScreen, so x and y keep what the alignment gave and only the depth is
// replaced.
void Place(kplIGui3dItem& item, float z) {
    const engine::Vector3 p = item.transform()->localPosition();
    item.transform()->set_localPosition({p.x, p.y, z});
}

// Accepts a widget that is null or has no item or scene object. It does not touch the reference
// that holds the widget, so the callers set that to null themselves.
void Destroy(kplIGui3dBaseController* widget) {
    if (widget && widget->item() && widget->item()->gameObject()) widget->item()->gameObject()->Destroy();
}

// The logic status row: its square green while the logic answers, else red. The radio
// pictures of the logic records tinted so would show a bare ring; the row's own square
// picture is kept (no record) and takes the colour.
void ShowLogicStatus(kplIGui3dTavRowInfoColorProController& row, bool active) {
    row.SetIcon(nullptr, 0.5f);
    row.SetColor(active ? engine::Color(0, 1, 0, 1) : engine::Color(1, 0, 0, 1));
}

} // namespace

vnMainGuards::vnMainGuards(Hooks hooks) : m_hooks(std::move(hooks)) {}

vnMainGuards::~vnMainGuards() = default;

kplIGui3dTavPinButtonMatrixProController* vnMainGuards::pin() const { return m_pin.get(); }
kplIGui3dPasswordMessageBoxProController* vnMainGuards::passwordMessageBox() const {
    return m_passwordMessageBox.get();
}
kplIGui3dTavEditModeProController* vnMainGuards::editModeUI() const { return m_editModeUI.get(); }
kplIGui3dTavPopUpProController* vnMainGuards::infoPopUp() const { return m_infoPopUp.get(); }

// ---- the PIN lock

void vnMainGuards::place_pin() {
    kplIGui3dTavPinButtonMatrixProController* keypad = m_pin.get();
    if (!keypad || !keypad->item()) return;
    kplIGui3dItem* item = keypad->item();
    auto* camera = System::mainCamera();
    // The whole view is covered only if there is a main camera to give its size; without one the
    // keypad falls back to the application area.
    if (m_hooks.pinArea == PinArea::WholeView && camera) {
        const engine::Vector3 view = camera->worldViewDelta();
        item->set_size({view.x, view.y, 0});
        item->AlignToScreen(kplAlignUtility::EMode::Center);
    } else {
        item->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
        item->AlignToScreen(vnScreen::AlignmentMode());
    }
    const engine::Vector3 p = item->transform()->localPosition();
    item->transform()->set_localPosition({p.x, p.y, -90.0f});
    if (m_hooks.pinArea == PinArea::WholeView) keypad->Update();
}

void vnMainGuards::openPin(bool autoHide, bool isEditPin) {
    // A keypad that is already open stays as it is, with the autoHide and isEditPin it was opened
    // with. on_idle relies on this, as it calls here for both values of its flag.
    if (m_pin) return;
    m_pinValue = engine::Preferences::GetInt(vnPinStore::kActiveKey, 0);
    // With the lock switched off no keypad is made and no hook is called, so the owner gets no
    // unlocked call from here.
    if (!vnPinStore::IsLockOn()) return;
    try {
        m_pin = vnFactory::CreatePin("_pin");
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
        return;
    }
    kplIGui3dTavPinButtonMatrixProController* keypad = m_pin.get();
    if (!keypad || !keypad->item()) {
        m_pin = nullptr;
        return;
    }
    keypad->set_autoHide(autoHide);
    place_pin();
    keypad->onCorrectInsertPin() +=
        [this, isEditPin](kplIGui3dTavPinButtonMatrixProController*) { on_pin_correct(isEditPin); };
    keypad->onClose() += [this, isEditPin](kplIGui3dTavPinButtonMatrixProController*) { on_pin_close(isEditPin); };
    kplIGui3dItem* item = keypad->item();
    item->onLayerChangedCallback() += [this](engine::SceneObject* obj, int) {
        // The keypad is looked up through m_pin at each call instead of being captured, so a
        // callback that comes after its removal finds null and does nothing.
        kplIGui3dTavPinButtonMatrixProController* k = m_pin.get();
        if (k && k->item() && obj) k->item()->set_layer(obj->layer());
    };
    item->onScreenChangedCallback() += [this](float, float) { place_pin(); };
    item->set_layer(System::overlayLayerID());
    System::ShowOverlayCamera(true, false, {});
    keypad->setPin(engine::Preferences::GetString(vnPinStore::kPinKey, ""));
}

void vnMainGuards::on_pin_correct(bool isEditPin) {
    if (kplIGui3dTavPinButtonMatrixProController* keypad = m_pin.get()) {
        Destroy(keypad);
        m_pin = nullptr;
        // The lock that verified a PIN change leaves the settings page as it is; the
        // start-up and idle locks hand over to the owner.
        if (!isEditPin && m_hooks.unlocked) m_hooks.unlocked();
    }
    System::ShowOverlayCamera(false, false, {});
}

void vnMainGuards::on_pin_close(bool isEditPin) {
    // A close that follows a correct PIN finds m_pin already null, so pinChangeClosed is not
    // called then; the overlay camera is switched off in either case.
    if (kplIGui3dTavPinButtonMatrixProController* keypad = m_pin.get()) {
        Destroy(keypad);
        m_pin = nullptr;
        if (isEditPin && m_hooks.pinChangeClosed) m_hooks.pinChangeClosed();
    }
    System::ShowOverlayCamera(false, false, {});
}

void vnMainGuards::BindIdleLock() {
    const int idleTimeValue = engine::Preferences::GetInt("idleTimeValue", -1);
    // Both settings are needed: idleTime equal to 1 and idleTimeValue at least 1. The default of
    // -1 fails either test, so nothing is bound where they were not stored. A valid idleTimeValue
    // of 5 gives a threshold of 300. The settings are read only here, so a later change is not
    // seen until this runs again.
    if (engine::Preferences::GetInt("idleTime", -1) != 1 || idleTimeValue < 1) return;
    kplHIDManager::set_idleThreshold(static_cast<float>(idleTimeValue) * 60.0f);
    m_idleConnection = kplHIDManager::onIdleCallback().Connect([this](kplHIDManager*, bool idle) { on_idle(idle); });
}

void vnMainGuards::on_idle(bool idle) {
    openPin(false, false);
    m_isInIdle = idle;
    kpl::Console::WriteLine(idle ? "Idle" : "Not idle");
}

// ---- the password prompt of protected pages

void vnMainGuards::place_password_prompt() {
    kplIGui3dPasswordMessageBoxProController* box = m_passwordMessageBox.get();
    if (!box || !box->item()) return;
    kplIGui3dItem* item = box->item();
    item->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
    item->AlignToScreen(vnScreen::AlignmentMode());
    const engine::Vector3 p = item->transform()->localPosition();
    item->transform()->set_localPosition({p.x, p.y, -0.001f});
}

void vnMainGuards::ShowPasswordGui(const std::string& password, Node* node) {
    // An open prompt keeps its own page and password; a second request is dropped, not queued.
    if (m_passwordMessageBox) return;
    try {
        m_passwordMessageBox = vnFactory::CreatePasswordMessageBox("_passwordMessageBox");
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
        return;
    }
    kplIGui3dPasswordMessageBoxProController* box = m_passwordMessageBox.get();
    if (!box || !box->item()) return;
    place_password_prompt();
    // The page's scene is remembered: a page of a scene that went meanwhile is not built.
    SG::Scene* scene =
        node ? (node->eType() == SG::EType::Scene ? static_cast<SG::Scene*>(node) : node->scene()) : nullptr;
    // node is captured as a plain pointer and may have gone together with its scene. The
    // comparison of the scenes does not read node, so it has to stay ahead of
    // on_password_confirmed, which does.
    box->onConfirmPassword().Set([this, password, node, scene](kplIGui3dPasswordMessageBoxProController*) {
        ITavClientController* tav = session();
        if (!tav || tav->scene() != scene) {
            close_password_prompt();
            return;
        }
        on_password_confirmed(password, node);
    });
    System::ShowLayerMessageBox(box);
    box->item()->onScreenChangedCallback() += [this](float, float) { place_password_prompt(); };
}

void vnMainGuards::on_password_confirmed(const std::string& password, Node* node) {
    kplIGui3dPasswordMessageBoxProController* box = m_passwordMessageBox.get();
    if (!box || !node) return;
    ITavClientController* tav = session();
    SG::Scene* scene = tav ? tav->scene() : nullptr;
    // "[reference]": the password is the current text of that information node, so the
    // server can change it at run time.
    std::optional<std::string> expected = password;
    // "[abc]" looks up the reference abc, and brackets inside are dropped too, so "[a[b]c]" gives
    // the same. "[]" passes the length test but leaves an empty reference, and nothing is looked
    // up.
    if (password.size() >= 2 && password.front() == '[' && password.back() == ']') {
        std::string reference;
        for (char c : password)
            if (c != '[' && c != ']') reference += c;
        // Cleared before the lookup, so that a reference which finds no information node leaves no
        // expected password, and the bracketed text itself is not accepted in its place.
        expected.reset();
        SG::Base* component = scene && !reference.empty() ? scene->GetComponentByReference(reference) : nullptr;
        if (component && component->eType() == SG::EType::Info) expected = static_cast<SG::Info*>(component)->value();
    }
    // Compared in constant time; neither text is logged. The server enforces the access.
    const bool match = expected && !expected->empty() && platform::ConstantTimeEquals(*expected, box->GetValue());
    // A missing or empty expected text cannot match, so a page whose information node is empty at
    // the moment stays shut.
    if (match) {
        if (m_hooks.buildUnlocked) m_hooks.buildUnlocked(node);
        close_password_prompt();
        return;
    }
    const bool defaultPage =
        node->eType() == SG::EType::Scene && scene && scene->defaultLocaltion.x > 0 && scene->defaultLocaltion.y > 0;
    // A wrong password normally closes the prompt. For a scene node it stays open, with only the
    // keyboard hidden, if both coordinates of the current scene's default location are above 0:
    // (3, 2) keeps it open for another try, (3, 0) closes it.
    if (defaultPage) {
        System::HideKeyboardWithoutDone();
        return;
    }
    close_password_prompt();
}

void vnMainGuards::close_password_prompt() {
    // The layer is hidden while the box still exists; then the box is destroyed and its reference
    // cleared, which lets ShowPasswordGui open a new one.
    System::HideLayerPopUp();
    Destroy(m_passwordMessageBox.get());
    m_passwordMessageBox = nullptr;
    System::HideKeyboardWithoutDone();
}

// ---- the edit-mode chooser

void vnMainGuards::place_edit_mode() {
    kplIGui3dTavEditModeProController* chooser = m_editModeUI.get();
    if (!chooser || !chooser->item()) return;
    kplIGui3dItem* item = chooser->item();
    item->set_size(AppArea());
    item->AlignToScreen(vnScreen::AlignmentMode());
    Place(*item, -10.0f);
}

void vnMainGuards::CreateEditMode() {
    if (m_editModeUI) return;
    try {
        m_editModeUI = vnFactory::CreateEditMode();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
        return;
    }
    kplIGui3dTavEditModeProController* chooser = m_editModeUI.get();
    if (!chooser || !chooser->item()) return;
    chooser->item()->set_name("_editMode");
    place_edit_mode();
    chooser->setOptions(IconModel::OptionIcons());
    chooser->item()->onScreenChangedCallback().Set([this](float, float) { place_edit_mode(); });
    chooser->onCloseCallback().Set(
        [this](kplIGui3dTavEditModeProController*, EEditMode mode) { on_edit_mode_chosen(mode); });
    chooser->Update();
}

void vnMainGuards::on_edit_mode_chosen(EEditMode mode) {
    // The home state goes back to Normal before the chosen mode is stored. The hook comes last,
    // when the chooser is gone and vnUtility already has the new mode.
    vnUtility::SetHomeState(EEditMode::Normal);
    Destroy(m_editModeUI.get());
    m_editModeUI = nullptr;
    vnUtility::set_editMode(mode);
    if (m_hooks.editModeChosen) m_hooks.editModeChosen(mode);
}

// ---- the information pop-up

void vnMainGuards::Info() {
    // m_infoState is set only at the end, once the pop-up is shown, so a failed attempt can be
    // repeated.
    if (m_infoState) return;
    vnLogicPing* logicPing = ping();
    if (logicPing) {
        // The manager and the period are set before Init, which uses both at once. With a period
        // of 5 the logic counts as silent when its last answer is 15 seconds old. The period stays
        // on the component after the pop-up closes.
        logicPing->set_logicDataTunnelManager(m_hooks.tunnelManager ? m_hooks.tunnelManager() : nullptr);
        logicPing->set_UpdateTime(5);
        logicPing->Init();
    }
    // A pointer stays null if its creation throws, and the check after the catch relies on that.
    // If only the pop-up fails, panel is already set and is destroyed there.
    kplIGui3dTavSystemInfoProController* panel = nullptr;
    kplIGui3dTavPopUpProController* popUp = nullptr;
    try {
        m_systemInfo = vnFactory::CreateSystemInfo();
        panel = m_systemInfo.get();
        m_infoPopUp = vnFactory::CreatePopUp();
        popUp = m_infoPopUp.get();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
    if (!panel || !panel->item() || !popUp || !popUp->item()) {
        // Nothing to show: what was made goes, and the ping stops again.
        Destroy(panel);
        Destroy(popUp);
        m_systemInfo = nullptr;
        m_infoPopUp = nullptr;
        if (logicPing) logicPing->Stop();
        vnUtility::set_editMode(EEditMode::Normal);
        return;
    }
    popUp->set_iconTexture(nullptr);
    popUp->set_iconColor(engine::Color32(0, 0, 0, 0));
    popUp->set_title(vnUtility::Translate("Info"));
    // Copied into two handlers that outlive this call, so it captures only this and fetches the
    // pop-up anew each time.
    auto placePopUp = [this] {
        kplIGui3dTavPopUpProController* p = m_infoPopUp.get();
        if (!p || !p->item()) return;
        p->item()->set_size(AppArea());
        p->item()->AlignToScreen(vnScreen::AlignmentMode());
        Place(*p->item(), -0.005f);
    };
    placePopUp();
    popUp->item()->onScreenChangedCallback() += [placePopUp](float, float) { placePopUp(); };

    // Leaves a strip one row high free at the top of the pop-up: for a size 800 high and R of 60,
    // the panel is 740 high and is placed 60 lower. The small depth offset keeps the two from
    // lying in one plane.
    auto placePanel = [this](engine::Vector3 size) {
        kplIGui3dTavPopUpProController* p = m_infoPopUp.get();
        kplIGui3dTavSystemInfoProController* s = m_systemInfo.get();
        if (!p || !p->item() || !s || !s->item()) return;
        const float R = RowHeight();
        s->item()->set_size({size.x, size.y - R, 0});
        // In world space: once in the pop-up's list the panel no longer shares the
        // pop-up's parent.
        const engine::Vector3 at = p->item()->transform()->position();
        s->item()->transform()->set_position({at.x, at.y - R, at.z - 0.001f});
    };
    placePanel(popUp->item()->size());
    // Gives an empty list if the panel or its list is missing, so the loops over the rows need no
    // check of their own for that.
    auto rowsOf = [this] {
        kplIGui3dTavSystemInfoProController* s = m_systemInfo.get();
        kplIGui3dListProController* list = s ? s->list() : nullptr;
        return list ? list->children() : std::vector<kplIGui3dBaseController*>{};
    };
    panel->item()->onScreenChangedCallback().Set([this, placePopUp, placePanel, rowsOf](float, float) {
        kplIGui3dTavSystemInfoProController* s = m_systemInfo.get();
        if (!s) return;
        // the pop-up first: the items' screen handlers run in no fixed order, and the
        // panel stands below the pop-up's new place
        placePopUp();
        placePanel(AppArea());
        s->Update();
        const float R = RowHeight();
        const float width = s->item()->size().x;
        for (kplIGui3dBaseController* row : rowsOf()) {
            if (!row || !row->item()) continue;
            row->item()->set_size({width, R, 0});
            row->Update();
        }
        // Reordered last, because the rows have only now received the sizes from which the list is
        // to be laid out.
        if (kplIGui3dListProController* list = s->list()) list->Reorder(true);
    });
    panel->item()->onLayerChangedCallback().Set([this, rowsOf](engine::SceneObject* obj, int) {
        kplIGui3dTavSystemInfoProController* s = m_systemInfo.get();
        if (!s || !obj) return;
        const int layer = obj->layer();
        s->item()->set_layer(layer);
        for (kplIGui3dBaseController* row : rowsOf())
            if (row && row->item()) row->item()->set_layer(layer);
    });
    panel->item()->onTransparencyCallback().Set([this, rowsOf](float t) {
        kplIGui3dTavSystemInfoProController* s = m_systemInfo.get();
        if (!s) return;
        s->item()->set_transparency(t);
        for (kplIGui3dBaseController* row : rowsOf())
            if (row && row->item()) row->item()->set_transparency(t);
    });

    const kplIGui3dSkinPro* skin = System::skin();
    const float R = RowHeight();
    const float width = panel->item()->size().x;
    // The stripe flips for each entry of infoRows, even one whose row could not be made. If the
    // second of three fails, the first and the third still both get colour A.
    bool colourA = true;
    for (const ETavSystemInfoEnum info : m_hooks.infoRows) {
        const bool isStatus = info == ETavSystemInfoEnum::LogicStatus;
        kplIGui3dBaseController* row = nullptr;
        // Only one of the two references is filled, depending on the entry, and row points to the
        // same widget. The steps below tell the kinds apart by testing the references.
        kplControllerRef<kplIGui3dTavRowInfoColorProController> statusRow;
        kplControllerRef<kplIGui3dTavRowInfoColorTextProController> textRow;
        try {
            if (isStatus) {
                statusRow = vnFactory::CreateInfoColor(ToString(info));
                row = statusRow.get();
            } else {
                textRow = vnFactory::CreateInfoColorText(ToString(info));
                row = textRow.get();
            }
        } catch (const std::exception& e) {
            kpl::Console::WriteLine(e);
        }
        if (!row || !row->item()) {
            colourA = !colourA;
            continue;
        }
        row->item()->set_size({width, R, 0});
        const engine::Color selection = skin ? skin->tavSelectionColor() : engine::Color::white();
        if (statusRow) statusRow->SetColor(selection);
        if (textRow) textRow->SetColor(selection);
        if (kplIGui3dMesh* mesh = row->item()->mesh(); mesh && skin) {
            mesh->set_color(colourA ? skin->tavBackgroundColorA() : skin->tavBackgroundColorB());
            mesh->Update();
        }
        colourA = !colourA;
        const SystemInfoItem item = m_hooks.infoItem ? m_hooks.infoItem(info) : SystemInfoItem{};
        kplGui3dTavRowProController* base = statusRow ? statusRow->baseItemRow() : textRow->baseItemRow();
        if (base) base->set_label(item.label);
        if (textRow) {
            // The version comes from the ping and not from item.value. It is read at once, so a
            // version from an earlier opening shows without a wait if its answer is still young
            // enough.
            if (info == ETavSystemInfoEnum::LogicVersion) {
                if (logicPing) {
                    textRow->SetText(logicPing->LogicVersion(), -1);
                    // The row's reference is tested at each call and the ping is fetched again
                    // through ping(). Handlers added here stay in the event until on_info_closed
                    // empties it.
                    logicPing->onResponseReceived() += [this, textRow] {
                        vnLogicPing* p = ping();
                        if (kplIGui3dTavRowInfoColorTextProController* r = textRow.get(); r && p)
                            r->SetText(p->LogicVersion(), -1);
                    };
                }
            } else {
                textRow->SetText(item.value, -1);
            }
        }
        if (statusRow && logicPing) {
            // The event also comes after a period without an answer, and that is what turns the
            // row red: with the last answer at second 0, an event at 10 still gives green, one at
            // 15 gives red.
            logicPing->onResponseReceived() += [this, statusRow] {
                vnLogicPing* p = ping();
                if (kplIGui3dTavRowInfoColorProController* r = statusRow.get(); r && p)
                    ShowLogicStatus(*r, p->IsLogicActive());
            };
            // Painted once now, as the row would otherwise keep the selection colour until the
            // first event.
            ShowLogicStatus(*statusRow.get(), logicPing->IsLogicActive());
        }
        if (kplIGui3dMeshText* text = row->text()) text->Update();
        panel->AddInfoItem(row);
    }

    if (kplIGui3dListProController* list = popUp->list()) list->AddItem(panel, kpl::Value{}, false);
    System::ShowLayerPopUp(popUp);
    m_infoState = true;
    popUp->onClosePopUp().Set([this](kplIGui3dTavPopUpProController*) { on_info_closed(); });
}

void vnMainGuards::on_info_closed() {
    if (vnLogicPing* logicPing = ping()) {
        // Empties the event so that no handler of the closed rows is left; the next Info would
        // otherwise add its own to the old ones.
        logicPing->set_onResponseReceived({});
        logicPing->Stop();
    }
    System::HideLayerPopUp();
    m_infoState = false;
    m_systemInfo = nullptr;
    vnUtility::set_editMode(EEditMode::Normal);
}

vnMainGuards::SystemInfoItem vnMainGuards::SystemInfo(const ITavClientController* session, ETavSystemInfoEnum info,
                                                      const char* remoteVersionKey, const std::string& version) {
    SystemInfoItem item;
    // The session is tested before the entry, so even the screen sizes, which need no session,
    // stay blank without one.
    if (!session) return item;
    const ITavClientController& s = *session;
    auto set = [&item](const char* key, std::string value) {
        item.label = vnUtility::Translate(key);
        item.value = std::move(value);
    };
    switch (info) {
    case ETavSystemInfoEnum::TavServerName: set("Server name", s.serverName()); break;
    case ETavSystemInfoEnum::TavRemoteVersion: set(remoteVersionKey, version); break;
    case ETavSystemInfoEnum::TavServerVersion: set("Server v.", s.serverVersion()); break;
    case ETavSystemInfoEnum::ConnectionName: set("Connection name", s.connectionName()); break;
    case ETavSystemInfoEnum::TavServerSerial: set("Server serial", s.serverSerial()); break;
    case ETavSystemInfoEnum::HostAddress: set("Host address", s.hostAddress()); break;
    case ETavSystemInfoEnum::LicenseID: set("License ID", s.licenseID()); break;
    case ETavSystemInfoEnum::TimeStamp: set("Server time", s.serverTimeStamp()); break;
    case ETavSystemInfoEnum::ClientPriority: set("Client priority", kpl::ToString(s.clientPriority())); break;
    case ETavSystemInfoEnum::LocalAddress: set("Local address", s.localAddress()); break;
    case ETavSystemInfoEnum::RemoteAddress: set("Remote address", s.remoteAddress()); break;
    case ETavSystemInfoEnum::CurrentAddress: set("Current address", s.currentAddress()); break;
    case ETavSystemInfoEnum::ScreenHeight: set("Screen height", std::to_string(engine::Screen::height())); break;
    case ETavSystemInfoEnum::ScreenWidth: set("Screen width", std::to_string(engine::Screen::width())); break;
    // Only the label matters for the two logic entries: Info takes the version from the ping, and
    // the status row shows a colour instead of a text.
    case ETavSystemInfoEnum::LogicVersion: set("Logic version", ""); break;
    case ETavSystemInfoEnum::LogicStatus: set("Logic status", ""); break;
    default: break;
    }
    return item;
}

// ---- the progress bar's error tint

engine::Routine vnMainGuards::co_DownloadSliderError() {
    kplIGui3dTavLoginLoaderProController* loader = m_hooks.loginLoader ? m_hooks.loginLoader() : nullptr;
    kplIGui3dSliderProController* slider = loader ? loader->Slider() : nullptr;
    if (slider) {
        // Read before the tint is set, as this is the colour put back a second later.
        const engine::Color kept = slider->filledAreaColor();
        slider->set_filledAreaColor(vnMainSceneSteps::ErrorTint());
        co_await engine::WaitSeconds{1.0f};
        // The bar may have gone meanwhile.
        kplIGui3dTavLoginLoaderProController* l = m_hooks.loginLoader ? m_hooks.loginLoader() : nullptr;
        if (l && l->Slider()) l->Slider()->set_filledAreaColor(kept);
    }
    // Reached with or without a slider, so the routine waits at least one frame before it ends.
    co_await engine::NextFrame{};
}
