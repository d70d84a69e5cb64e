/*
 * Fills the creator slots of two registries, the toolkit's factory and the classic GUI system,
 * with one plain function per kind of widget. Such a function gets a prepared object, adds the
 * widget's shell component to it, which builds the control at once, and returns the shell together
 * with the interface that callers work through. One template makes these functions for both
 * registries; the classic list alone has a function of its own. Nothing is kept here: the
 * registries hold the functions, and each shell owns its controller. The last step gives the GUI
 * system a way to get from a scene object to the text field on it.
 */
#include "toolkit/panels/kplGui3dPanels.h"

#include "engine/SceneObject.h"
#include "toolkit/charts/kplGui3dChart.h"
#include "toolkit/charts/kplGui3dChartPro.h"
#include "toolkit/classic/kplGui3dBackground.h"
#include "toolkit/classic/kplGui3dBar.h"
#include "toolkit/classic/kplGui3dBarGraph.h"
#include "toolkit/classic/kplGui3dButton.h"
#include "toolkit/classic/kplGui3dButtonsBox.h"
#include "toolkit/classic/kplGui3dClima.h"
#include "toolkit/classic/kplGui3dColor.h"
#include "toolkit/classic/kplGui3dDimmer.h"
#include "toolkit/classic/kplGui3dMessageBox.h"
#include "toolkit/classic/kplGui3dSlider.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplGui3dTabList.h"
#include "toolkit/classic/kplGui3dText.h"
#include "toolkit/classic/kplGui3dTuner.h"
#include "toolkit/classic/kplGui3dTunerWeek.h"
#include "toolkit/core/Factory.h"
#include "toolkit/core/System.h"
#include "toolkit/login/kplGui3dLogin.h"
#include "toolkit/login/kplGui3dLogin2.h"
#include "toolkit/login/kplGui3dLogin2Item.h"
#include "toolkit/login/kplGui3dLogin2ItemView.h"
#include "toolkit/login/kplGui3dLoginPro.h"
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
#include "toolkit/panels/kplGui3dNumericPadPro.h"
#include "toolkit/panels/kplGui3dResizePro.h"
#include "toolkit/panels/kplGui3dScrollBarPro.h"
#include "toolkit/panels/kplGui3dSliderPro.h"
#include "toolkit/panels/kplGui3dTabPro.h"
#include "toolkit/panels/kplGui3dTextPro.h"
#include "toolkit/panels/kplGui3dTitleBarPro.h"
#include "toolkit/panels/kplGui3dWindowPro.h"
#include "toolkit/video/kplGui3dCameraSnapshotPro.h"
#include "toolkit/video/kplGui3dVideoStream.h"
#include "toolkit/video/kplGui3dVideoStreamPro.h"
#include "toolkit/video/kplGui3dWebCameraImage.h"

namespace {

// Adds the control's shell to the prepared object; the shell builds the control there.
template <class Shell, class Widget>
Widget AddShell(engine::SceneObject& obj) {
    // AddComponent runs the shell's OnCreate, and with it the controller's onAwake, before it
    // returns, so the interface read on the next line belongs to a control that is already built.
    auto* shell = obj.AddComponent<Shell>();
    // The controller is owned by the shell, so the second pointer is good only as long as the
    // component lives. Both registries' Widget types are filled by this same pair, component
    // first, which is why Widget can be a template parameter.
    return {shell, shell->kplController()};
}

// Each Shell gives its own instance of AddShell, a function without state, so nothing has to be
// kept alive for the slot. The compiler does not check that the name and the shell belong
// together; that pairing rests on the calls below.
template <class Shell>
void Install(const char* creator) {
    kpl::Stage::Factory::InstallCreator(creator, AddShell<Shell, kpl::Stage::Factory::Widget>);
}

// As Install, but for the classic system, whose Widget is a different type. One shell may
// therefore stand in both registries, through two instances of AddShell.
template <class Shell>
void InstallClassic(const char* creator) {
    kplGui3dSystem::InstallCreator(creator, AddShell<Shell, kplGui3dSystem::Widget>);
}

// The classic system's list: the same shell, handed out as its list engine.
kplGui3dSystem::Widget AddClassicList(engine::SceneObject& obj) {
    // AddShell cannot serve here, because it hands out kplController(), while the classic slot
    // takes what listController() returns. The ownership is the same: the pointer lives as long as
    // the shell.
    auto* shell = obj.AddComponent<kplGui3dList>();
    return {shell, shell->listController()};
}

} // namespace

// Only functions are handed over here; a control is built when its creator is called with an
// object.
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
    // The slot is found by this exact text, which is spelt differently from the classic
    // "Create3dNumericPadPro" below. A change on this side alone would part the creator from its
    // slot.
    Install<kplGui3dNumericPadPro>("CreateNumbericPad");
    Install<kplGui3dColorPro>("CreateColor");
    Install<kplGui3dTextPro>("CreateText");
    Install<kplGui3dMessageBoxPro>("CreateMessageBox");
    // The factory's list goes out as kplController(); the classic slot "Create3dList" further down
    // uses the same component with its other interface.
    Install<kplGui3dList>("CreateList");
    Install<kplGui3dScrollBarPro>("CreateScrollBar");
    Install<kplGui3dTitleBarPro>("CreateTitleBar");
    Install<kplGui3dWindowPro>("CreateWindow");
    Install<kplGui3dResizePro>("CreateResize");
    Install<kplGui3dDropDownPro>("CreateDropDown");
    Install<kplGui3dDropDownItemPro>("CreateDropDownItem");
    Install<kplGui3dTabPro>("CreateTab");
    Install<kplGui3dChartPro>("CreateChart");
    Install<kplGui3dCharStencilPro>("CreateStencilChart");
    Install<kplGui3dCameraSnapshotPro>("CreateCameraSnapshot");
    Install<kplGui3dVideoStreamPro>("CreateVideoStream");
    Install<kplGui3dLoginPro>("CreateLogin");

    // the classic widgets
    InstallClassic<kplGui3dButton>("Create3dButton");
    InstallClassic<kplGui3dBackground>("Create3dBackground");
    InstallClassic<kplGui3dBar>("Create3dBar");
    InstallClassic<kplGui3dButtonsBox>("Create3dButtonsBox");
    InstallClassic<kplGui3dMessageBox>("Create3dMessageBox");
    InstallClassic<kplGui3dBarGraph>("Create3dBarGraph");
    InstallClassic<kplGui3dSlider>("Create3dSlider");
    InstallClassic<kplGui3dText>("Create3dText");
    InstallClassic<kplGui3dChart>("Create3dChart");
    InstallClassic<kplGui3dDimmer>("Create3dDimmer");
    InstallClassic<kplGui3dColor>("Create3dColor");
    InstallClassic<kplGui3dClima>("Create3dClima");
    InstallClassic<kplGui3dTabList>("Create3dTabList");
    InstallClassic<kplGui3dTuner>("Create3dTuner");
    InstallClassic<kplGui3dTunerWeek>("Create3dTunerWeek");
    InstallClassic<kplGui3dWebCameraImage>("Create3dWebCameraImage");
    InstallClassic<kplGui3dVideoStream>("Create3dVideoStream");
    // the login forms
    InstallClassic<kplGui3dLogin>("Create3dLogin");
    InstallClassic<kplGui3dLogin2>("Create3dLogin2");
    InstallClassic<kplGui3dLogin2Item>("Create3dLogin2Item");
    InstallClassic<kplGui3dLogin2ItemView>("Create3dLogin2ItemView");

    // From here on the classic system gets panel shells, mostly ones the factory has too. For
    // example, kplGui3dButtonPro answers to "CreateButton" there and to "Create3dButtonPro" here,
    // while "Create3dButton" above builds the separate classic kplGui3dButton.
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
    // The menu, like the device input below it, has no Install line above, so this function offers
    // it through the classic system only.
    InstallClassic<kplGui3dMenuPro>("Create3dMenuPro");
    InstallClassic<kplGui3dDeviceInputPro>("Create3dDeviceInputPro");
    InstallClassic<kplGui3dTabPro>("Create3dTabPro");

    // The lookup captures nothing and searches anew on each call, so it holds no pointer to a
    // field that may since have been destroyed.
    kpl::Stage::Gui::System::SetTextFieldLookup([](engine::SceneObject& obj) -> kplIGui3dTextProController* {
        // Only a kplGui3dTextPro on this very object is asked for. Whether the field is editable
        // is not looked at here.
        auto* shell = obj.GetComponent<kplGui3dTextPro>();
        // An object without such a shell gives nullptr, so the caller has to expect none.
        return shell ? shell->kplController() : nullptr;
    });
}
