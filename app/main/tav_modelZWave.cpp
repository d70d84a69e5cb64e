// The Z-Wave wizard of the single-server main controller: a stack of full-screen pop-up
// pages on the pop-up layer, each in front of the one that opened it.
//
//   main page        Inclusion, Exclusion, Reset, Devices; closing it hides the pop-up
//                    layer and returns the edit mode to Normal
//   inclusion,       a countdown from 30 seconds; reaching zero offers to try again
//   exclusion
//   reset            a confirmation box; "Ok" is only logged
//   devices          the device descriptions 0.xml to 9.xml of ZWaveDescriptionFolder();
//                    one that is missing, unreadable or without a product name is
//                    skipped with a log line
//   device           rename (its row and the page title follow), placement in the scene
//                    tree, the configuration parameters
//
// Nothing is sent to the server: the countdowns, the confirmation and the rows act on
// these screens only. Main thread only.
#include "app/main/tav_model.h"

#include "core/Console.h"
#include "core/Tree.h"
#include "engine/Preferences.h"
#include "engine/Transform.h"
#include "platform/EngineLog.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/TimeSpan.h"
#include "scene/SceneGraphScene.h"
#include "services/CheckInUser.h"
#include "services/ZwaveDevice.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/containers/kplIGui3dTavTreeNavigatorProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavCustomRowProController.h"
#include "widgets/rows/kplIGui3dTavRowUserProController.h"
#include "widgets/timers/kplIGui3dTavCountdownProController.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using MessageType = vnUtility::EMessaggeBoxLogType;
using ButtonType = vnUtility::EMessaggeBoxButtonType;
using PopUpRef = kplControllerRef<kplIGui3dTavPopUpProController>;
using UserRowRef = kplControllerRef<kplIGui3dTavRowUserProController>;

constexpr int kDescriptionCount = 10;
// A device description is a few kilobytes; anything far larger is no description.
constexpr std::size_t kMaxDescriptionBytes = std::size_t(4) << 20;
constexpr platform::TimeSpan kCountdownTime{30 * platform::TimeSpan::TicksPerSecond};
constexpr float kMainPageDepth = -0.005f;
constexpr float kPageStep = 0.01f;

void Log(const std::string& line) { kpl::Console::WriteLine("Z-wave wizard: " + line); }

// The skin's alternating row backgrounds: A for the first row.
void Paint(kplIGui3dBaseController& row, bool colorA) {
    const kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
    kplIGui3dMesh* mesh = row.item() ? row.item()->mesh() : nullptr;
    if (!skin || !mesh) return;
    mesh->set_color(colorA ? skin->tavBackgroundColorA() : skin->tavBackgroundColorB());
    mesh->Update();
}

IconModel Icon(std::shared_ptr<engine::Texture2D> texture, engine::Color32 color) {
    IconModel icon;
    icon.Init(texture, {1, 1, 0}, {0, 0, 0}, color, texture, {1, 1, 0}, {0, 0, 0}, color, EEditMode::Normal);
    return icon;
}

std::optional<vnUtility::MessageBoxButtons> Message(const std::string& text, MessageType type,
                                                    std::optional<std::vector<std::string>> buttons = std::nullopt) {
    return vnUtility::showGfxMessage(text, type, buttons, engine::TextAlignment::Center, false);
}

// Adds `handler` to the box button `type`, when the box has it.
template <class Handler>
void OnButton(vnUtility::MessageBoxButtons& buttons, ButtonType type, Handler handler) {
    const auto it = buttons.find(type);
    if (it != buttons.end() && it->second) it->second->onClickedCallback() += std::move(handler);
}

kplControllerRef<kplIGui3dTavCustomRowProController> NewFormRow(const std::string& name) {
    try {
        return vnFactory::CreateCustomRow(name);
    } catch (const std::exception& e) {
        Log("no row \"" + name + "\": " + e.what());
        return nullptr;
    }
}

UserRowRef NewListRow(const std::string& name) {
    try {
        return vnFactory::CreateRowUser(name);
    } catch (const std::exception& e) {
        Log("no row \"" + name + "\": " + e.what());
        return nullptr;
    }
}

void SetText(kplIGui3dBaseController& row, const std::string& text) {
    if (kplIGui3dMeshText* t = row.text()) {
        t->set_text(text);
        t->Update();
    }
}

// The payload name of a device row; "" once the row is gone.
std::string NameOf(const UserRowRef& row) {
    const kplIGui3dTavRowUserProController* r = row.get();
    return r && r->data() ? r->data()->name() : std::string();
}

void AddToPage(kplIGui3dTavPopUpProController& page, kplIGui3dBaseController& widget) {
    if (kplIGui3dListProController* list = page.list()) list->AddItem(&widget, kpl::Value{}, false);
}

} // namespace

// The devices read for one opening of the devices page, each with the number of its
// description file; shared by the handlers of the pages it fills.
struct tav_model::ZWaveDevices {
    struct Entry {
        int index;
        ZwaveDevice device;
    };
    std::vector<Entry> entries;

    const ZwaveDevice* find(const std::string& id) const {
        for (const Entry& e : entries)
            if (std::to_string(e.index) == id) return &e.device;
        return nullptr;
    }

    static ZWaveDevices Read(const std::filesystem::path& folder) {
        ZWaveDevices devices;
        for (int i = 0; i < kDescriptionCount; ++i) {
            const std::string file = std::to_string(i) + ".xml";
            std::string error;
            const std::optional<std::string> text = platform::ReadAllText(folder / file, &error, kMaxDescriptionBytes);
            if (!text) {
                Log("skipped the device description " + file + ": " + error);
                continue;
            }
            try {
                ZwaveDevice device(*text);
                if (device.name().empty()) {
                    Log("skipped the device description " + file + ": its product name is empty");
                    continue;
                }
                devices.entries.push_back({i, std::move(device)});
            } catch (const std::exception& e) {
                Log("skipped the device description " + file + ": " + e.what());
            }
        }
        return devices;
    }
};

std::filesystem::path tav_model::ZWaveDescriptionFolder() {
    const std::string folder = engine::Preferences::GetString("zWaveFolder", "");
    if (!folder.empty()) return std::filesystem::path(folder);
    return platform::UserDataDir() / "zwave";
}

kplIGui3dTavPopUpProController* tav_model::zwave_page(PopUpRef& field, const std::string& name,
                                                      const std::string& title, float depth, bool oneItem) {
    try {
        field = vnFactory::CreatePopUp();
    } catch (const std::exception& e) {
        Log(std::string("no page: ") + e.what());
        field = nullptr;
    }
    kplIGui3dTavPopUpProController* page = field.get();
    if (!page || !page->item()) return nullptr;
    if (!name.empty()) page->item()->set_name(name);
    page->set_title(title);
    page->set_iconTexture(nullptr);
    page->set_iconColor({0, 0, 0, 0});
    page->set_oneItem(oneItem);
    const PopUpRef ref = field;
    auto place = [ref, depth] {
        kplIGui3dTavPopUpProController* p = ref.get();
        kplIGui3dItem* item = p ? p->item() : nullptr;
        if (!item) return;
        item->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
        item->AlignToScreen(vnScreen::AlignmentMode());
        if (engine::Transform* t = item->transform()) {
            engine::Vector3 position = t->localPosition();
            position.z = depth;
            t->set_localPosition(position);
        }
    };
    place();
    page->item()->onScreenChangedCallback() += [place](float, float) { place(); };
    return page;
}

float tav_model::zwave_depth_below(const PopUpRef& page) {
    const kplIGui3dTavPopUpProController* p = page.get();
    const engine::Transform* t = p && p->item() ? p->item()->transform() : nullptr;
    return (t ? t->localPosition().z : kMainPageDepth) - kPageStep;
}

void tav_model::createZWaveInterface() {
    if (!m_tav) return;
    kplIGui3dTavPopUpProController* page =
        zwave_page(m_zWavePopUp, "zWavePopUp", vnUtility::Translate("Z-wave wizard"), kMainPageDepth, false);
    if (!page) return;
    if (vnUtility::editMode() != EEditMode::Zwave) vnUtility::set_editMode(EEditMode::Zwave);
    const float width = page->item()->size().x;
    const float r = vnUtility::CalculateHeightRow(0);
    const std::pair<EEditLoginRow, std::string> entries[] = {
        {EEditLoginRow::ZwaveInclusion, vnUtility::Translate("Inclusion")},
        {EEditLoginRow::ZwaveExclusion, vnUtility::Translate("Exclusion")},
        {EEditLoginRow::ZwaveReset, vnUtility::Translate("Reset")},
        {EEditLoginRow::ZwaveDevices, vnUtility::Translate("Devices")}};
    bool colorA = true;
    for (const auto& [type, text] : entries) {
        const auto ref = NewFormRow(ToString(type));
        kplIGui3dTavCustomRowProController* row = ref.get();
        if (!row || !row->item()) continue;
        row->set_rowType(type);
        row->item()->set_size({width, r, 0});
        if (kplIGui3dMeshText* t = row->text()) t->set_text(text);
        row->set_isTextEditable(false);
        row->set_isPassword(false);
        row->set_isArrowSubMenuVisible(true);
        row->set_isComponentClickable(false);
        row->setComponentIcon(Icon(nullptr, {0, 0, 0, 0}), 0.75f);
        row->onClickedRow() += [this](kplIGui3dTavCustomRowProController* sender) {
            if (!sender) return;
            switch (sender->rowType()) {
            case EEditLoginRow::ZwaveInclusion: zwave_open_countdown("Inclusion"); break;
            case EEditLoginRow::ZwaveExclusion: zwave_open_countdown("Exclusion"); break;
            case EEditLoginRow::ZwaveReset: zwave_confirm_reset(); break;
            case EEditLoginRow::ZwaveDevices: zwave_open_devices(); break;
            default: break;
            }
        };
        if (kplIGui3dMeshText* t = row->text()) t->Update();
        row->Update();
        AddToPage(*page, *row);
        Paint(*row, colorA);
        colorA = !colorA;
    }
    kpl::Stage::Gui::System::ShowLayerPopUp(page);
    page->onClosePopUp().Set([](kplIGui3dTavPopUpProController*) {
        kpl::Stage::Gui::System::HideLayerPopUp();
        vnUtility::set_editMode(EEditMode::Normal);
    });
}

void tav_model::zwave_open_countdown(const std::string& title) {
    kplIGui3dTavPopUpProController* page =
        zwave_page(m_zWaveSubPopUp, "", title, zwave_depth_below(m_zWavePopUp), true);
    if (!page) return;
    kplControllerRef<kplIGui3dTavCountdownProController> ref;
    try {
        ref = vnFactory::CreateCountdown();
    } catch (const std::exception& e) {
        Log(std::string("no countdown: ") + e.what());
    }
    kplIGui3dTavCountdownProController* countdown = ref.get();
    if (countdown) {
        if (kplIGui3dItem* item = countdown->item()) item->set_name("_countDown");
        countdown->onEndTime() += [ref](kplIGui3dTavCountdownProController*) {
            auto buttons = Message("Time out. Try again ?", MessageType::Alert, std::vector<std::string>{"Yes", "No"});
            if (!buttons) return;
            OnButton(*buttons, ButtonType::Ok, [ref](kplIGui3dButtonProController*) {
                if (kplIGui3dTavCountdownProController* c = ref.get()) c->setTime(kCountdownTime, true);
                vnUtility::CloseMessageBox();
            });
            OnButton(*buttons, ButtonType::Cancel, [](kplIGui3dButtonProController*) { vnUtility::CloseMessageBox(); });
        };
        countdown->set_viewMode(ECountdownType::ss);
        AddToPage(*page, *countdown);
        countdown->Update();
    }
    page->Update();
    kpl::Stage::Gui::System::ShowLayerPopUp(page);
    if (countdown) countdown->set_time(kCountdownTime);
}

void tav_model::zwave_confirm_reset() {
    auto buttons = Message("Confirm reset ?", MessageType::Alert);
    if (!buttons) return;
    OnButton(*buttons, ButtonType::Ok, [](kplIGui3dButtonProController*) {
        vnUtility::CloseMessageBox();
        platform::EngineLog::Write("Reset OK clicked");
    });
    OnButton(*buttons, ButtonType::Cancel, [](kplIGui3dButtonProController*) { vnUtility::CloseMessageBox(); });
}

void tav_model::zwave_open_devices() {
    kplIGui3dTavPopUpProController* page =
        zwave_page(m_zWaveSubPopUp, "zWaveSubPopUp", "Devices", zwave_depth_below(m_zWavePopUp), false);
    if (!page) return;
    const auto devices = std::make_shared<const ZWaveDevices>(ZWaveDevices::Read(ZWaveDescriptionFolder()));
    bool colorA = true;
    for (const ZWaveDevices::Entry& entry : devices->entries) {
        const std::string& name = entry.device.name();
        const UserRowRef ref = NewListRow(name);
        kplIGui3dTavRowUserProController* row = ref.get();
        if (!row || !row->item()) continue;
        row->item()->set_name(name);
        row->baseItemRow()->set_label(name);
        CheckInUser data;
        data.set_ID(std::to_string(entry.index));
        data.set_name(name);
        row->set_data(std::move(data));
        row->baseItemRow()->set_isArrowSubMenuVisible(true);
        AddToPage(*page, *row);
        row->Update();
        Paint(*row, colorA);
        colorA = !colorA;
        row->onClickedCallback() +=
            [this, devices, ref](kplIGui3dTavRowUserProController*) { zwave_open_device(devices, ref); };
    }
    page->Update();
    kpl::Stage::Gui::System::ShowLayerPopUp(page);
}

void tav_model::zwave_open_device(std::shared_ptr<const ZWaveDevices> devices, UserRowRef deviceRow) {
    const kplIGui3dTavRowUserProController* device = deviceRow.get();
    if (!device || !device->data()) return;
    const std::string name = device->data()->name();
    const std::string id = device->data()->ID();
    kplIGui3dTavPopUpProController* page =
        zwave_page(m_zWaveDeviceConfigPopUp, "zWaveDeviceConfigPopUp", name, zwave_depth_below(m_zWaveSubPopUp), false);
    if (!page) return;
    const PopUpRef pageRef = m_zWaveDeviceConfigPopUp;

    // The name field: editing it renames the device's row and this page, not the device.
    if (const auto ref = NewFormRow("_inputDeviceName"); kplIGui3dTavCustomRowProController* row = ref.get()) {
        if (row->item()) row->item()->set_name("_inputDeviceName");
        SetText(*row, "Device name");
        row->set_isTextEditable(true);
        row->setText(name, name, engine::TextAnchor::MiddleCenter);
        row->onTextChange() += [deviceRow, pageRef](kplIGui3dTavCustomRowProController*, const std::string& text) {
            if (kplIGui3dTavRowUserProController* r = deviceRow.get()) {
                CheckInUser data = r->data().value_or(CheckInUser{});
                data.set_name(text);
                r->set_data(std::move(data));
                r->baseItemRow()->set_label(text);
                r->Update();
            }
            if (kplIGui3dTavPopUpProController* p = pageRef.get()) p->set_title(text);
        };
        row->Update();
        AddToPage(*page, *row);
        Paint(*row, true);
    }
    if (const UserRowRef ref = NewListRow("_addToProjectButton"); kplIGui3dTavRowUserProController* row = ref.get()) {
        if (row->item()) row->item()->set_name("_addToProjectButton");
        row->baseItemRow()->set_label("Add this device to interface");
        row->baseItemRow()->set_isArrowSubMenuVisible(true);
        row->onClickedCallback() +=
            [this, deviceRow](kplIGui3dTavRowUserProController*) { zwave_open_placement(deviceRow); };
        AddToPage(*page, *row);
        row->Update();
        Paint(*row, false);
    }
    if (const UserRowRef ref = NewListRow("_configureDeviceButton");
        kplIGui3dTavRowUserProController* row = ref.get()) {
        if (row->item()) row->item()->set_name("_configureDeviceButton");
        row->baseItemRow()->set_label("Configure this device");
        row->baseItemRow()->set_isArrowSubMenuVisible(true);
        CheckInUser data;
        data.set_ID(id);
        row->set_data(std::move(data));
        row->onClickedCallback() += [this, devices, deviceRow](kplIGui3dTavRowUserProController* sender) {
            const std::string tapped = sender && sender->data() ? sender->data()->ID() : std::string();
            zwave_open_parameters(devices, deviceRow, tapped);
        };
        AddToPage(*page, *row);
        row->Update();
        Paint(*row, true);
    }
    if (const auto ref = NewFormRow("_removeFromProjectButton"); kplIGui3dTavCustomRowProController* row = ref.get()) {
        if (row->item()) row->item()->set_name("_removeFromProjectButton");
        SetText(*row, "Remove this device from interface");
        row->set_isArrowSubMenuVisible(false);
        row->set_isTextEditable(false);
        row->set_isPassword(false);
        const kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
        row->setComponentIcon(Icon(skin ? skin->trashTexture() : nullptr, {255, 0, 0, 255}), 1.0f);
        row->Update();
        AddToPage(*page, *row);
        Paint(*row, false);
    }
    page->Update();
    kpl::Stage::Gui::System::ShowLayerPopUp(page);
}

void tav_model::zwave_open_placement(UserRowRef deviceRow) {
    kplIGui3dTavPopUpProController* page = zwave_page(m_treeNavigatorPopUp, "treeNavigatorPopUp", NameOf(deviceRow),
                                                      zwave_depth_below(m_zWaveDeviceConfigPopUp), true);
    if (!page) return;
    page->set_closeOnClick(false);
    kplControllerRef<kplIGui3dTavTreeNavigatorProController> navigatorRef;
    try {
        navigatorRef = vnFactory::CreateTreeNavigator();
    } catch (const std::exception& e) {
        Log(std::string("no tree navigator: ") + e.what());
    }
    kplIGui3dTavTreeNavigatorProController* navigator = navigatorRef.get();
    if (navigator) {
        if (kplIGui3dItem* item = navigator->item()) item->set_name("_navigator");
        if (m_tav && m_tav->scene())
            navigator->setTree(m_tav->scene(), m_resources.get(), vnUtility::EInterfaceLayer::None);
    }
    // One level up per tap; at the scene's root (or without a navigator) the page closes.
    const PopUpRef pageRef = m_treeNavigatorPopUp;
    page->onClickBack() += [this, navigatorRef, pageRef](kplIGui3dTavPopUpProController*) {
        kplIGui3dTavTreeNavigatorProController* nav = navigatorRef.get();
        kpl::Tree* current = nav ? nav->currentNode() : nullptr;
        if (current && current->parent()) {
            nav->setTree(current->parent(), m_resources.get(), vnUtility::EInterfaceLayer::None);
            return;
        }
        if (kplIGui3dTavPopUpProController* p = pageRef.get()) {
            p->onClickBack().Clear();
            p->ClosePopUp(false);
        }
    };
    if (navigator) {
        navigator->Update();
        AddToPage(*page, *navigator);
    }
    page->Update();
    kpl::Stage::Gui::System::ShowLayerPopUp(page);
}

void tav_model::zwave_open_parameters(std::shared_ptr<const ZWaveDevices> devices, UserRowRef deviceRow,
                                      const std::string& deviceID) {
    const ZwaveDevice* device = devices ? devices->find(deviceID) : nullptr;
    if (!device) {
        Log("no device " + deviceID + " to configure");
        return;
    }
    if (device->configurations().empty()) {
        Message("No configuration found", MessageType::Normal);
        return;
    }
    kplIGui3dTavPopUpProController* page = zwave_page(m_treeNavigatorPopUp, "treeNavigatorPopUp", NameOf(deviceRow),
                                                      zwave_depth_below(m_zWaveDeviceConfigPopUp), false);
    if (!page) return;
    page->Update();
    bool colorA = true;
    int k = 0;
    for (const ZwaveDeviceConfiguration& parameter : device->configurations()) {
        const int index = k++;
        const UserRowRef ref = NewListRow("_confDevice");
        kplIGui3dTavRowUserProController* row = ref.get();
        if (!row || !row->item()) continue;
        row->item()->set_name("_confDevice");
        row->baseItemRow()->set_label(parameter.GetNameStringByCulture("en"));
        row->baseItemRow()->set_isArrowSubMenuVisible(true);
        const std::string description = parameter.GetDescriptionsStringByCulture("en");
        CheckInUser data;
        data.set_ID(std::to_string(index));
        data.set_name(description);
        row->set_data(std::move(data));
        if (!description.empty()) {
            row->SetIcon(IconModel::InfoIcon());
            row->onValueChangeCallback() +=
                [description](kplIGui3dTavRowUserProController*) { Message(description, MessageType::Normal); };
        }
        row->onClickedCallback() += [this](kplIGui3dTavRowUserProController*) { zwave_open_parameter(); };
        AddToPage(*page, *row);
        row->Update();
        Paint(*row, colorA);
        colorA = !colorA;
    }
    page->Update();
    kpl::Stage::Gui::System::ShowLayerPopUp(page);
}

void tav_model::zwave_open_parameter() {
    kplIGui3dTavPopUpProController* page = zwave_page(m_configurationParameterPopUp, "_configurationParameterPopUp", "",
                                                      zwave_depth_below(m_treeNavigatorPopUp), false);
    if (!page) return;
    page->Update();
    // Shown like every other page, so its back arrow, in front, closes it.
    kpl::Stage::Gui::System::ShowLayerPopUp(page);
}
