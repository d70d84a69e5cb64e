// tav_model's information screens: the edit-mode chooser, the information pop-up with
// the system information and the logic ping, and the dunaLoft edition's privacy page.
#include "app/main/tav_model.h"

#include "app/base/WebPageManager.h"
#include "app/base/vnFactory.h"
#include "app/base/vnScreen.h"
#include "app/base/vnUtility.h"
#include "app/main/vnLogicPing.h"
#include "controllers/editing/kplIGui3dTavEditModeProController.h"
#include "core/Console.h"
#include "core/EPriorityLevel.h"
#include "core/kplException.h"
#include "engine/Application.h"
#include "engine/Color.h"
#include "engine/Preferences.h"
#include "engine/Rect.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "platform/Paths.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/entry/kplIGui3dTavSystemInfoProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoColorProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoColorTextProController.h"

#include <exception>
#include <utility>

using kpl::Stage::Gui::System;

namespace {

float RowHeight() { return vnUtility::CalculateHeightRow(0); }

engine::Vector3 AppArea() { return {vnScreen::AppWidth(), vnScreen::AppHeight(), 0}; }

void Place(kplIGui3dItem& item, float z) {
    const engine::Vector3 p = item.transform()->localPosition();
    item.transform()->set_localPosition({p.x, p.y, z});
}

std::function<void()>& quit_hook() {
    static std::function<void()> hook;
    return hook;
}

// The rows of the information pop-up, in their fixed order.
constexpr ETavSystemInfoEnum kInfoRows[] = {
    ETavSystemInfoEnum::TavRemoteVersion, ETavSystemInfoEnum::TavServerVersion, ETavSystemInfoEnum::ConnectionName,
    ETavSystemInfoEnum::TavServerName,    ETavSystemInfoEnum::LicenseID,        ETavSystemInfoEnum::TimeStamp,
    ETavSystemInfoEnum::ClientPriority,   ETavSystemInfoEnum::HostAddress,      ETavSystemInfoEnum::LocalAddress,
    ETavSystemInfoEnum::RemoteAddress,    ETavSystemInfoEnum::CurrentAddress,   ETavSystemInfoEnum::ScreenWidth,
    ETavSystemInfoEnum::ScreenHeight,     ETavSystemInfoEnum::LogicVersion,     ETavSystemInfoEnum::LogicStatus,
};

} // namespace

const char* tav_model::RemoteVersionLabelKey(kplEGui3dSkinPro skin) {
    switch (skin) {
    case kplEGui3dSkinPro::Sorel: return "Sorel v.";
    case kplEGui3dSkinPro::Pendra: return "Corvane HUBDECK v.";
    case kplEGui3dSkinPro::Morlanda: return "ux.K Morlanda v.";
    case kplEGui3dSkinPro::Nabrisk: return "Nabrisk v.";
    case kplEGui3dSkinPro::KDA700: return "KDA700 v.";
    case kplEGui3dSkinPro::GoLARK: return "GoLARK v.";
    case kplEGui3dSkinPro::dunaLoft: return "dunaLoft v.";
    case kplEGui3dSkinPro::TidalArc: return "Tidal Arc v.";
    default: return "Tav Remote v.";
    }
}

namespace {

// The logic status row: green with the "on" picture while the logic answers, else red
// with the "off" picture.
void ShowLogicStatus(kplIGui3dTavRowInfoColorProController& row, bool active) {
    const IconModel icon = active ? IconModel::LogicOn() : IconModel::LogicOff();
    row.SetIcon(&icon, 0.5f);
    row.SetColor(active ? engine::Color(0, 1, 0, 1) : engine::Color(1, 0, 0, 1));
}

} // namespace

void tav_model::SetQuitHook(std::function<void()> hook) { quit_hook() = std::move(hook); }

vnLogicPing* tav_model::logicPing() const { return m_logicPing.get(); }
kplIGui3dTavEditModeProController* tav_model::editModeUI() const { return m_editModeUI.get(); }
kplIGui3dTavPopUpProController* tav_model::infoPopUp() const { return m_infoPopUp.get(); }

// ---- the edit-mode chooser

void tav_model::place_edit_mode() {
    kplIGui3dTavEditModeProController* chooser = m_editModeUI.get();
    if (!chooser || !chooser->item()) return;
    kplIGui3dItem* item = chooser->item();
    item->set_size(AppArea());
    item->AlignToScreen(vnScreen::AlignmentMode());
    Place(*item, -10.0f);
}

void tav_model::CreateEditMode() {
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

void tav_model::on_edit_mode_chosen(EEditMode mode) {
    vnUtility::SetHomeState(EEditMode::Normal);
    if (kplIGui3dTavEditModeProController* chooser = m_editModeUI.get(); chooser && chooser->item())
        if (engine::SceneObject* obj = chooser->item()->gameObject()) obj->Destroy();
    m_editModeUI = nullptr;
    vnUtility::set_editMode(mode);
    switch (mode) {
    case EEditMode::Timer:
    case EEditMode::Recording:
    case EEditMode::EditUI:
    case EEditMode::ForceTimer:
    case EEditMode::Favorites:
    case EEditMode::TimerCalendar: vnUtility::SetHomeState(mode); break;
    case EEditMode::Info: Info(); break;
    case EEditMode::Zwave: createZWaveInterface(); break;
    default: break;
    }
}

// ---- the information pop-up

void tav_model::Info() {
    if (m_infoState) return;
    vnLogicPing* ping = m_logicPing.get();
    if (ping) {
        ping->set_logicDataTunnelManager(m_logicDataTunnelManager.get());
        ping->set_UpdateTime(5);
        ping->Init();
    }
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
        if (panel && panel->item() && panel->item()->gameObject()) panel->item()->gameObject()->Destroy();
        if (popUp && popUp->item() && popUp->item()->gameObject()) popUp->item()->gameObject()->Destroy();
        m_systemInfo = nullptr;
        m_infoPopUp = nullptr;
        if (ping) ping->Stop();
        vnUtility::set_editMode(EEditMode::Normal);
        return;
    }
    popUp->set_iconTexture(nullptr);
    popUp->set_iconColor(engine::Color32(0, 0, 0, 0));
    popUp->set_title(vnUtility::Translate("Info"));
    auto placePopUp = [this] {
        kplIGui3dTavPopUpProController* p = m_infoPopUp.get();
        if (!p || !p->item()) return;
        p->item()->set_size(AppArea());
        p->item()->AlignToScreen(vnScreen::AlignmentMode());
        Place(*p->item(), -0.005f);
    };
    placePopUp();
    popUp->item()->onScreenChangedCallback() += [placePopUp](float, float) { placePopUp(); };

    auto placePanel = [this](engine::Vector3 size) {
        kplIGui3dTavPopUpProController* p = m_infoPopUp.get();
        kplIGui3dTavSystemInfoProController* s = m_systemInfo.get();
        if (!p || !p->item() || !s || !s->item()) return;
        const float R = RowHeight();
        s->item()->set_size({size.x, size.y - R, 0});
        const engine::Vector3 at = p->item()->transform()->localPosition();
        s->item()->transform()->set_localPosition({at.x, at.y - R, at.z - 0.001f});
    };
    placePanel(popUp->item()->size());
    auto rowsOf = [this] {
        kplIGui3dTavSystemInfoProController* s = m_systemInfo.get();
        kplIGui3dListProController* list = s ? s->list() : nullptr;
        return list ? list->children() : std::vector<kplIGui3dBaseController*>{};
    };
    panel->item()->onScreenChangedCallback().Set([this, placePanel, rowsOf](float, float) {
        kplIGui3dTavSystemInfoProController* s = m_systemInfo.get();
        if (!s) return;
        placePanel(AppArea());
        s->Update();
        const float R = RowHeight();
        const float width = s->item()->size().x;
        for (kplIGui3dBaseController* row : rowsOf()) {
            if (!row || !row->item()) continue;
            row->item()->set_size({width, R, 0});
            row->Update();
        }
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
    bool colourA = true;
    for (const ETavSystemInfoEnum info : kInfoRows) {
        const bool isStatus = info == ETavSystemInfoEnum::LogicStatus;
        kplIGui3dBaseController* row = nullptr;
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
        const SystemInfoItem item = TavSystemInfo(info);
        kplGui3dTavRowProController* base = statusRow ? statusRow->baseItemRow() : textRow->baseItemRow();
        if (base) base->set_label(item.label);
        if (textRow) {
            if (info == ETavSystemInfoEnum::LogicVersion) {
                if (ping) {
                    textRow->SetText(ping->LogicVersion(), -1);
                    ping->onResponseReceived() += [this, textRow] {
                        vnLogicPing* p = m_logicPing.get();
                        if (kplIGui3dTavRowInfoColorTextProController* r = textRow.get(); r && p)
                            r->SetText(p->LogicVersion(), -1);
                    };
                }
            } else {
                textRow->SetText(item.value, -1);
            }
        }
        if (statusRow && ping) {
            ping->onResponseReceived() += [this, statusRow] {
                vnLogicPing* p = m_logicPing.get();
                if (kplIGui3dTavRowInfoColorProController* r = statusRow.get(); r && p)
                    ShowLogicStatus(*r, p->IsLogicActive());
            };
            ShowLogicStatus(*statusRow.get(), ping->IsLogicActive());
        }
        if (kplIGui3dMeshText* text = row->text()) text->Update();
        panel->AddInfoItem(row);
    }

    if (kplIGui3dListProController* list = popUp->list()) list->AddItem(panel, kpl::Value{}, false);
    System::ShowLayerPopUp(popUp);
    m_infoState = true;
    popUp->onClosePopUp().Set([this](kplIGui3dTavPopUpProController*) { on_info_closed(); });
}

void tav_model::on_info_closed() {
    if (vnLogicPing* ping = m_logicPing.get()) {
        ping->set_onResponseReceived({});
        ping->Stop();
    }
    System::HideLayerPopUp();
    m_infoState = false;
    m_systemInfo = nullptr;
    vnUtility::set_editMode(EEditMode::Normal);
}

tav_model::SystemInfoItem tav_model::TavSystemInfo(ETavSystemInfoEnum info) const {
    SystemInfoItem item;
    if (!m_tav) return item;
    const ITavClientController& s = *m_tav;
    auto set = [&item](const char* key, std::string value) {
        item.label = vnUtility::Translate(key);
        item.value = std::move(value);
    };
    switch (info) {
    case ETavSystemInfoEnum::TavServerName: set("Server name", s.serverName()); break;
    case ETavSystemInfoEnum::TavRemoteVersion: set(RemoteVersionLabelKey(m_skin), m_tav_classic_version); break;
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
    case ETavSystemInfoEnum::LogicVersion: set("Logic version", ""); break;
    case ETavSystemInfoEnum::LogicStatus: set("Logic status", ""); break;
    default: break;
    }
    return item;
}

// ---- the privacy page

void tav_model::load_privacy_page(const std::string& page) {
    WebPageManager* pages = webPageManager();
    if (!pages) return;
    const std::string url =
        "file://" + (platform::ResourcesDir() / "web" / (std::string(kPrivacyFolder) + page)).string();
    pages->Load(url, engine::Color32(52, 58, 64, 255), true);
}

void tav_model::ShowPrivacyDunaLoft() {
    WebPageManager* pages = webPageManager();
    if (!pages && sceneObject()) pages = sceneObject()->AddComponent<WebPageManager>();
    if (!pages) return;
    pages->SetInsets(
        engine::Rect(0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())));
    load_privacy_page("index.html");
    m_privacyConnection = pages->onMessageFromWeb().Connect(
        [this](const engine::WebViewMessage& message) { OnPrivacyMessage(message.path); });
    // This build has no web view: the app's message box asks the page's question, and
    // its two buttons send the page's two answers.
    auto buttons = vnUtility::showGfxMessage(
        vnUtility::Translate("Please accept the privacy policy to use the app"), vnUtility::EMessaggeBoxLogType::Alert,
        std::vector<std::string>{vnUtility::Translate("Accept"), vnUtility::Translate("Deny")},
        engine::TextAlignment::Center, true);
    if (!buttons) return;
    using Button = vnUtility::EMessaggeBoxButtonType;
    if (auto it = buttons->find(Button::Ok); it != buttons->end() && it->second)
        it->second->onClickedCallback() += [this](kplIGui3dButtonProController*) { OnPrivacyMessage("accept"); };
    if (auto it = buttons->find(Button::Cancel); it != buttons->end() && it->second)
        it->second->onClickedCallback() += [this](kplIGui3dButtonProController*) { OnPrivacyMessage("deny"); };
}

void tav_model::OnPrivacyMessage(const std::string& path) {
    if (path == "accept") {
        if (WebPageManager* pages = webPageManager()) pages->vnDestroy();
        m_privacyConnection.Reset();
        vnUtility::CloseMessageBox();
        engine::Preferences::SetString("show_privacy", "false");
        engine::Preferences::Save();
    } else if (path == "ask_deny") {
        load_privacy_page("ask_deny.html");
    } else if (path == "deny") {
        if (quit_hook())
            quit_hook()();
        else
            engine::Application::RequestQuit();
    } else if (path == "full_doc_1") {
        load_privacy_page("full_doc_1.html");
    } else if (path == "full_doc_2") {
        load_privacy_page("full_doc_2.html");
    } else if (path == "index") {
        load_privacy_page("index.html");
    }
}
