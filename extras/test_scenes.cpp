#include "extras/test_scenes.h"

#include "app/factory/vnFactoryCreators.h"
#include "core/Console.h"
#include "core/storage/DataFolder.h"
#include "engine/RequiredResources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplAlignUtility.h"
#include "toolkit/core/kplEGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/panels/kplGui3dPanels.h"

using kpl::Stage::Gui::System;
using Align = kplAlignUtility::EMode;

namespace {

// What every scene here does before the GUI system starts: the data folder with the
// settings database, the toolkit's and the app's widget creators.
void Boot() {
    kpl::Storage::DataFolder::Prepare();
    kplGui3dPanels::InstallCreators();
    vnFactoryCreators::Install();
    vnUtility::InstallToolkitHooks();
}

} // namespace

// ---- testChart

engine::SceneObject* testChart::chart() const { return m_chart.get(); }

void testChart::OnCreate() {
    try {
        Boot();
        m_booted = true;
        System::Init(this, 60, false, kplEGui3dSkinPro::Tav, 1);
        if (engine::RequiredResources::failed()) return;
        vnScreen::Init(EVnScreenOrientation::Tav, false, false);
        vnUtility::set_scaleFactor(0.7f);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void testChart::OnStart() {
    engine::SceneObject* obj = sceneObject()->world().CreateObject("Chart");
    obj->set_layer(System::mainLayerID());
    auto* rect = obj->AddComponent<engine::RectTransform>();
    rect->set_pivot({0, 1});
    rect->set_sizeDelta({1, 1});
    obj->AddComponent<engine::Canvas>();
    obj->transform().set_localPosition({0, 0, 0});
    m_chart = obj;
    StartRoutine(kRoutine, co_AddData());
}

engine::Routine testChart::co_AddData() {
    m_counter = 0;
    while (!m_stop) {
        ++m_counter;
        co_await engine::WaitSeconds{kTurnSeconds};
    }
}

void testChart::OnDestroy() {
    m_stop = true;
    StopRoutine(kRoutine);
    if (m_booted) System::Term();
    m_booted = false;
}

// ---- testKeyboard

kplIGui3dButtonProController* testKeyboard::button(int n) const {
    return n >= 1 && n <= 3 ? m_buttons[static_cast<std::size_t>(n - 1)].get() : nullptr;
}

void testKeyboard::OnCreate() {
    try {
        Boot();
        m_booted = true;
        System::Init(this, 60, false, kplEGui3dSkinPro::Tav, 1);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void testKeyboard::OnStart() {
    if (engine::RequiredResources::failed()) return;
    const kplIGui3dOrthogonalCameraProController* camera = System::mainCamera();
    const float width = camera ? camera->worldViewDelta().x : 1.0f;
    const float row = vnUtility::CalculateHeightRow(0);
    const Align places[] = {Align::TopCenter, Align::Center, Align::BottomCenter};
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i] = System::CreateButtonRef();
        kplIGui3dButtonProController* b = m_buttons[i].get();
        if (!b) continue;
        b->item()->set_name("_btn" + std::to_string(i + 1));
        b->item()->set_size({width, row, 0});
        b->item()->AlignToScreen(places[i]);
        if (kplIGui3dMesh* mesh = b->item()->mesh()) {
            mesh->set_texture(nullptr);
            mesh->set_color({1, 1, 1, 1});
        }
        if (kplIGui3dMeshText* text = b->text()) text->set_color({0, 0, 0, 1});
        b->set_label("Click to edit");
        // the buttons keep their look when pressed
        b->onGfxStateCallback() += [](kplIGui3dButtonProController*, kplGui3dButtonProControllerEGfxState) {};
        b->onClickedCallback() += [this](kplIGui3dButtonProController* sender) { OnClick(sender); };
        b->Update();
    }
}

void testKeyboard::OnClick(kplIGui3dButtonProController* button) {
    m_selected = button;
    m_keyboard.reset();
    m_value.clear();
    m_keyboard = engine::TouchScreenKeyboard::Open("", engine::TouchScreenKeyboardType::Default);
}

void testKeyboard::OnUpdate() {
    if (!m_keyboard) return;
    m_value = m_keyboard->text();
    // the label follows the keyboard every frame, also once it has closed
    if (m_selected) m_selected->set_label(m_value);
}

void testKeyboard::OnDestroy() {
    m_keyboard.reset();
    m_selected = nullptr;
    if (m_booted) System::Term();
    m_booted = false;
}
