#include "toolkit/panels/kplGui3dPanels.h"

#include "engine/SceneObject.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/Factory.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/panels/kplGui3dAppCreators.h"
#include "toolkit/panels/kplGui3dBarGraphPro.h"
#include "toolkit/panels/kplGui3dButtonMatrixPro.h"
#include "toolkit/panels/kplGui3dButtonPro.h"
#include "toolkit/panels/kplGui3dCanvasPro.h"
#include "toolkit/panels/kplGui3dColorPro.h"
#include "toolkit/panels/kplGui3dDeviceInputPro.h"
#include "toolkit/panels/kplGui3dDropDownItemPro.h"
#include "toolkit/panels/kplGui3dDropDownPro.h"
#include "toolkit/panels/kplGui3dImage360Pro.h"
#include "toolkit/panels/kplGui3dImagePro.h"
#include "toolkit/panels/kplGui3dLineBorderPro.h"
#include "toolkit/panels/kplGui3dList.h"
#include "toolkit/panels/kplGui3dLoaderPro.h"
#include "toolkit/panels/kplGui3dMenuPro.h"
#include "toolkit/panels/kplGui3dMessageBoxPro.h"
#include "toolkit/panels/kplGui3dNotificationItemPro.h"
#include "toolkit/panels/kplGui3dNumericPadPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/panels/kplGui3dResizePro.h"
#include "toolkit/panels/kplGui3dScrollBarPro.h"
#include "toolkit/panels/kplGui3dSliderPro.h"
#include "toolkit/panels/kplGui3dTabPro.h"
#include "toolkit/panels/kplGui3dTavButtonPresetPro.h"
#include "toolkit/panels/kplGui3dTavCursorPro.h"
#include "toolkit/panels/kplGui3dTextPro.h"
#include "toolkit/panels/kplGui3dTitleBarPro.h"
#include "toolkit/panels/kplGui3dWindowPro.h"

using engine::Vector3;

namespace {

// Adds the control's shell to the prepared object; the shell builds the control there.
template <class Shell, class Widget>
Widget AddShell(engine::SceneObject& obj) {
    auto* shell = obj.AddComponent<Shell>();
    return {shell, shell->kplController()};
}

template <class Shell>
void Install(const char* creator) {
    kpl::Stage::Factory::InstallCreator(creator, AddShell<Shell, kpl::Stage::Factory::Widget>);
}

template <class Shell>
void InstallClassic(const char* creator) {
    kplGui3dSystem::InstallCreator(creator, AddShell<Shell, kplGui3dSystem::Widget>);
}

// The classic system's list: the same shell, handed out as its list engine.
kplGui3dSystem::Widget AddClassicList(engine::SceneObject& obj) {
    auto* shell = obj.AddComponent<kplGui3dList>();
    return {shell, shell->listController()};
}

} // namespace

void kplGui3dPanels::InstallCreators() {
    Install<kplGui3dButtonPro>("CreateButton");
    Install<kplGui3dImagePro>("CreateImage");
    Install<kplGui3dImage360Pro>("CreateImage360");
    Install<kplGui3dLineBorderPro>("CreateLineBorder");
    Install<kplGui3dCanvasPro>("CreateCanvas");
    Install<kplGui3dBarGraphPro>("CreateBarGraph");
    Install<kplGui3dLoaderPro>("CreateLoader");
    Install<kplGui3dSliderPro>("CreateSlider");
    Install<kplGui3dButtonMatrixPro>("CreateButtonMatrix");
    Install<kplGui3dNumericPadPro>("CreateNumbericPad");
    Install<kplGui3dColorPro>("CreateColor");
    Install<kplGui3dTextPro>("CreateText");
    Install<kplGui3dMessageBoxPro>("CreateMessageBox");
    Install<kplGui3dList>("CreateList");
    Install<kplGui3dScrollBarPro>("CreateScrollBar");
    Install<kplGui3dTitleBarPro>("CreateTitleBar");
    Install<kplGui3dWindowPro>("CreateWindow");
    Install<kplGui3dResizePro>("CreateResize");
    Install<kplGui3dDropDownPro>("CreateDropDown");
    Install<kplGui3dDropDownItemPro>("CreateDropDownItem");
    Install<kplGui3dTabPro>("CreateTab");

    InstallClassic<kplGui3dButtonPro>("Create3dButtonPro");
    InstallClassic<kplGui3dLineBorderPro>("Create3dLineBorderPro");
    InstallClassic<kplGui3dLoaderPro>("Create3dLoaderPro");
    InstallClassic<kplGui3dButtonMatrixPro>("Create3dButtonMatrixPro");
    InstallClassic<kplGui3dNumericPadPro>("Create3dNumericPadPro");
    InstallClassic<kplGui3dMessageBoxPro>("Create3dMessageBoxPro");
    kplGui3dSystem::InstallCreator("Create3dList", AddClassicList);
    InstallClassic<kplGui3dScrollBarPro>("Create3dScrollBarPro");
    InstallClassic<kplGui3dTitleBarPro>("Create3dTitleBarPro");
    InstallClassic<kplGui3dWindowPro>("Create3dWindowPro");
    InstallClassic<kplGui3dMenuPro>("Create3dMenuPro");
    InstallClassic<kplGui3dDeviceInputPro>("Create3dDeviceInputPro");
    InstallClassic<kplGui3dTabPro>("Create3dTabPro");

    kpl::Stage::Gui::System::InstallCursorCreator(&kplGui3dPanels::CreateCursor);
    kpl::Stage::Gui::System::SetTextFieldLookup([](engine::SceneObject& obj) -> kplIGui3dTextProController* {
        auto* shell = obj.GetComponent<kplGui3dTextPro>();
        return shell ? shell->kplController() : nullptr;
    });
    kplGui3dAppCreators::Install(&kplGui3dPanels::CreateNotificationItem, &kplGui3dPanels::CreateButtonPreset);
}

kpl::Stage::Factory::Widget kplGui3dPanels::CreateCursor(engine::Transform* parent) {
    const int layer = kpl::Stage::Gui::System::mainLayerID();
    engine::SceneObject* obj = kpl::Stage::Factory::CreateObject(parent, layer);
    auto* shell = obj->AddComponent<kplGui3dTavCursorPro>();
    kplGui3dTavCursorProController& cursor = shell->controller();
    if (kplIGui3dItem* item = cursor.item()) {
        item->set_layer(layer);
        const float row = kplGui3dPanelParts::RowHeight();
        item->set_size({0.03f * row, row, 0});
        item->AlignToScreen(kplAlignUtility::EMode::Center);
        item->set_name("_cursor");
    }
    cursor.Update();
    return {shell, shell->kplController()};
}

kplControllerRef<kplIGui3dTavButtonPresetProController> kplGui3dPanels::CreateButtonPreset() {
    const int layer = kpl::Stage::Gui::System::mainLayerID();
    engine::SceneObject* obj = kpl::Stage::Factory::CreateObject(kpl::Stage::Gui::System::transform(), layer);
    auto* shell = obj->AddComponent<kplGui3dTavButtonPresetPro>();
    kplIGui3dTavButtonPresetProController* button = shell->kplController();
    if (kplIGui3dItem* item = button->item()) {
        item->set_layer(layer);
        const float row = kplGui3dPanelParts::RowHeight();
        item->set_size({row, row, 0});
        item->AlignToScreen(kplAlignUtility::EMode::Center);
        item->set_name("TavPresetButton");
    }
    button->Update();
    return {button, shell};
}

kplControllerRef<kplIGui3dNotificationItemProController>
kplGui3dPanels::CreateNotificationItem(const std::string& name) {
    const int layer = kpl::Stage::Gui::System::mainLayerID();
    engine::SceneObject* obj = kpl::Stage::Factory::CreateObject(kpl::Stage::Gui::System::transform(), layer);
    auto* shell = obj->AddComponent<kplGui3dNotificationItemPro>();
    kplIGui3dNotificationItemProController* card = shell->kplController();
    if (kplIGui3dItem* item = card->item()) {
        item->set_layer(layer);
        Vector3 view{2, 2, 0};
        if (kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera())
            view = camera->worldViewDelta();
        item->set_size({view.x / 2, view.y / 2, 0});
        item->AlignToScreen(kplAlignUtility::EMode::Center);
        const float row = kplGui3dPanelParts::RowHeight();
        if (kplIGui3dMeshText* label = card->text()) {
            label->set_fontSize(0.3f * row);
            label->set_offset({0.25f * row, 0, 0});
        }
        item->set_name(name);
    }
    card->Update();
    return {card, shell};
}
