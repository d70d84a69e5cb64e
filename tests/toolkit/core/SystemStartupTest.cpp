// The GUI system's start-up: the camera table for each effects setting, the shared
// hidden widgets, start-up without the widgets of later libraries, layouts and Term.
#include "tests/toolkit/SystemTestSupport.h"

#include "engine/RequiredResources.h"
#include "engine/Screen.h"
#include "platform/Paths.h"
#include "toolkit/core/kplGui3dOrthogonalCameraPro.h"
#include "toolkit/core/kplGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dCameraBlurProController.h"
#include "toolkit/core/kplIGui3dMessageBoxProController.h"
#include "toolkit/core/kplIGui3dPerspectiveCameraProController.h"
#include "toolkit/core/kplIGui3dTavCursorProController.h"
#include "toolkit/core/kplKeyboardManager.h"

#include <filesystem>
#include <map>
#include <unistd.h>

using namespace toolkit_test;
using kpl::Stage::Gui::System;
namespace fs = std::filesystem;

namespace {

// Mask({30, 31}) sets the two top bits, 0xC0000000, which is -1073741824 as an int. The shift is
// done on an unsigned value because bit 31 is the sign bit of an int; the cast at the end matches
// the type of cullingMask.
int Mask(std::initializer_list<int> layers) {
    unsigned m = 0;
    for (int l : layers) m |= 1u << l;
    return static_cast<int>(m);
}

// What the table test compares for one camera. active joins the object's state in the hierarchy
// with the camera's own switch, so a camera below an inactive parent counts as off.
struct CameraRow {
    int layer;
    float depth;
    int mask;
    bool active;
};

// Keyed by object name, so cameras of the same name fall together into one row. A test that
// expects two sets of cameras has to count Camera::All() instead.
std::map<std::string, CameraRow> CameraTable() {
    std::map<std::string, CameraRow> table;
    for (engine::Camera* c : engine::Camera::All()) {
        engine::SceneObject* o = c->sceneObject();
        table[o->name()] = {o->layer(), c->depth(), c->cullingMask(), o->activeInHierarchy() && c->enabled()};
    }
    return table;
}

} // namespace

TEST_F(SystemTest, CameraTableForEachEffectsSetting) {
    // The seven cameras present with every setting. Each draws layer 31 besides its own, and just
    // the main and the safe-area camera are on after start-up.
    const std::map<std::string, CameraRow> base{
        {"_mainCamera", {30, -2, Mask({30, 31}), true}},       {"_perspectiveCamera", {25, -3, Mask({25, 31}), false}},
        {"_popupCamera", {28, 2, Mask({28, 31}), false}},      {"_dropdownCamera", {29, 3, Mask({29, 31}), false}},
        {"_messageBoxCamera", {27, 5, Mask({27, 31}), false}}, {"_overlayCamera", {27, 5, Mask({27, 31}), false}},
        {"_safeAreaCamera", {25, 5, Mask({25, 31}), true}},
    };
    for (int fx : {0, 1, 2, 3}) {
        SCOPED_TRACE("fx " + std::to_string(fx));
        SetUp();
        Start(fx);
        auto expected = base;
        // Bit 0 adds the blur camera. It draws layers 28 and 30 but not 31, and its depth of 1
        // lies between the main camera's -2 and the pop-up camera's 2.
        if (fx & 1) expected["_fxBlurCamera"] = {0, 1, Mask({28, 30}), true};
        const auto table = CameraTable();
        // Equal sizes together with every expected name found below mean that no camera beyond the
        // expected ones exists.
        ASSERT_EQ(expected.size(), table.size());
        for (const auto& [name, want] : expected) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(table.count(name));
            const CameraRow& got = table.at(name);
            EXPECT_EQ(want.layer, got.layer);
            EXPECT_FLOAT_EQ(want.depth, got.depth);
            EXPECT_EQ(want.mask, got.mask);
            EXPECT_EQ(want.active, got.active);
        }
        EXPECT_EQ(F().m_mainCamera->camera(), engine::Camera::main());
        // Any effect creates the parent object, the blur camera needs bit 0. With fx 2 there is
        // thus a parent without a blur camera.
        EXPECT_EQ(fx != 0, F().m_fxParent.get() != nullptr);
        EXPECT_EQ((fx & 1) != 0, System::fxCamera() != nullptr);
        if (System::fxCamera()) {
            EXPECT_EQ("_fxParent", System::fxCamera()->camera()->sceneObject()->parent()->name());
            EXPECT_EQ(hostObject, F().m_fxParent->parent());
        }
        EXPECT_EQ(fx, F().m_fxMask);
        // the perspective camera takes taps as soon as it is shown; the drop-down
        // camera only while a list is open
        EXPECT_TRUE(Registered(System::perspectiveCamera()->camera()));
        EXPECT_FALSE(Registered(F().m_dropdownCamera.get()));
        EXPECT_EQ(F().m_mainCamera->camera()->sceneObject(), System::mainCameraSelectionManager()->sceneObject());
        TearDown();
    }
    // The loop's last round has torn everything down, and the framework will call TearDown once
    // more after the test.
    SetUp();
}

TEST_F(SystemTest, StartUpBuildsTheHostAndTheSharedHiddenWidgets) {
    // The tap tolerance depends on the screen's density: 320 dpi is expected to give 32 pixels on
    // both axes. The test without widgets sets no density and expects 25.
    engine::Screen::set_dpi(320);
    Start(1);

    // host: static, watcher, input merger and keyboard manager in that order
    EXPECT_EQ(host, F().m_behaviour.get());
    EXPECT_TRUE(hostObject->isStatic());
    // An assertion and not an expectation, because componentAt(1) to componentAt(3) below need
    // these components to exist.
    ASSERT_GE(hostObject->componentCount(), 4u);
    EXPECT_EQ(F().m_system.get(), hostObject->componentAt(1));
    EXPECT_EQ(F().m_hidManager.get(), hostObject->componentAt(2));
    EXPECT_NE(nullptr, dynamic_cast<kplKeyboardManager*>(hostObject->componentAt(3)));
    EXPECT_EQ(static_cast<kplKeyboardManager*>(hostObject->componentAt(3))->kplController(),
              F().m_keboardManager.get());
    EXPECT_EQ(60, kpl::Stage::kplSystem::frameRate());
    EXPECT_TRUE(kpl::Stage::kplSystem::forceDesktopInput());
    EXPECT_FLOAT_EQ(32, System::pixelTollerance().x);
    EXPECT_FLOAT_EQ(32, System::pixelTollerance().y);
    ASSERT_NE(nullptr, System::skin());
    EXPECT_EQ(kplEGui3dSkinPro::Tav, System::skin()->eSkin());
    EXPECT_EQ(hostObject, kplGui3dSystem::parent());

    // the drop-down list: vertical, scroll bar shown, clipped by the drop-down camera
    auto* list = As<FakeList>(F().m_dropdownList.get());
    ASSERT_NE(nullptr, list);
    EXPECT_EQ("_dropdownList", list->item()->name());
    EXPECT_EQ(29, list->item()->layer());
    EXPECT_EQ(&hostObject->transform(), list->item()->transform()->parent());
    EXPECT_FALSE(list->horizontal());
    EXPECT_TRUE(list->bar->item()->isActive());
    // The list clips its rows with the camera that draws it, so both have to be the drop-down
    // camera.
    EXPECT_EQ(F().m_dropdownCamera.get(), list->cropCamera);
    EXPECT_FALSE(list->item()->isActive());

    // both regions: invisible, hidden, covering the view
    const engine::Vector3 view = System::mainCamera()->worldViewDelta();
    for (auto* region : {F().m_dropdownEventRegion.get(), F().m_selectionEventRegion.get()}) {
        ASSERT_NE(nullptr, region);
        kplIGui3dItem* item = region->item();
        SCOPED_TRACE(item->name());
        EXPECT_EQ(30, item->layer());
        EXPECT_FALSE(item->isActive());
        EXPECT_FLOAT_EQ(1, item->transparency());
        EXPECT_FALSE(region->onGfxStateCallback().Empty());
        EXPECT_FLOAT_EQ(view.x, item->size().x);
        EXPECT_FLOAT_EQ(2, item->size().y);
    }
    EXPECT_EQ("_dropdownEventRegion", F().m_dropdownEventRegion->item()->name());
    EXPECT_EQ("_selectionEventRegion", F().m_selectionEventRegion->item()->name());
    // a turned screen refits them
    Turn(1920, 1080);
    EXPECT_FLOAT_EQ(System::mainCamera()->worldViewDelta().x, F().m_selectionEventRegion->item()->size().x);
    EXPECT_NEAR(System::mainCamera()->worldViewDelta().x, 2 * 1920.0f / 1080.0f, 1e-4);

    struct Shared {
        kplIGui3dBaseController* widget;
        const char* name;
        int layer;
    };
    // The message box waits on layer 27, which its own camera draws, the cursor and the log bar on
    // the main camera's layer 30.
    for (const Shared& s :
         {Shared{F().m_messageBox.get(), "_messageBox", 27}, Shared{F().m_sharedCursor.get(), "_sharedCursor", 30},
          Shared{F().m_logBar.get(), "_logBar", 30}}) {
        SCOPED_TRACE(s.name);
        ASSERT_NE(nullptr, s.widget);
        EXPECT_EQ(s.name, s.widget->item()->name());
        EXPECT_EQ(s.layer, s.widget->item()->layer());
        EXPECT_EQ(&hostObject->transform(), s.widget->item()->transform()->parent());
        EXPECT_FALSE(s.widget->item()->isActive());
    }
    EXPECT_EQ(System::sharedCursor(), F().m_sharedCursor.get());
    EXPECT_EQ(System::logBar(), F().m_logBar.get());
}

TEST_F(SystemTest, WithoutTheWidgetsOfLaterLibrariesStartUpRunsAndSaysSo) {
    // Opened before Start, since the lines checked below are written during start-up.
    tavtest::LogCapture log;
    Start(1, /*widgets*/ false);
    for (const char* line :
         {"no image widget installed", "no list widget installed", "no button widget installed",
          "no message box widget installed", "no caret creator installed", "no log bar creator installed"})
        EXPECT_TRUE(log.Contains(line)) << line;
    // Seven base cameras and the blur camera of fx 1: the cameras do not depend on the widgets.
    EXPECT_EQ(8u, CameraTable().size());
    EXPECT_EQ(nullptr, F().m_dropdownList.get());
    EXPECT_EQ(nullptr, F().m_selectionEventRegion.get());
    EXPECT_EQ(nullptr, F().m_messageBox.get());
    EXPECT_NE(nullptr, System::fxCamera());
    EXPECT_EQ(hostObject, kplGui3dSystem::parent());
    EXPECT_FLOAT_EQ(25, System::pixelTollerance().x);

    // the overlays that need the missing widgets say so and do nothing
    log.Clear();
    System::ShowMessageBox("Hello", kpl::EPriorityLevel::Level_Info);
    EXPECT_TRUE(log.Contains("no message box"));
    EXPECT_FALSE(F().m_messageBoxCamera->sceneObject()->active());
    // The missing list is noticed before a field is needed, so a null field will do here.
    System::ShowDropDown(nullptr, [] {});
    EXPECT_TRUE(log.Contains("no drop-down list"));
    EXPECT_FALSE(Registered(F().m_dropdownCamera.get()));
    System::ShowOverlayCamera(true, true, {});
    EXPECT_TRUE(log.Contains("no selection event region"));
    EXPECT_TRUE(F().m_overlayCamera->sceneObject()->active()); // the camera itself is there
    // Nothing to compare: these two have to return without a region or a list to hide.
    System::HideKeyboard();
    System::HideDropDown();
}

TEST_F(SystemTest, InitWithoutAHostLogsAndStops) {
    tavtest::LogCapture log;
    // Goes past the fixture's Start, which would supply a host. The other arguments are ordinary
    // ones, so the missing host is the sole reason to stop.
    System::Init(nullptr, 60, false, kplEGui3dSkinPro::Tav, 1);
    EXPECT_TRUE(log.Contains("Init needs a host component"));
    EXPECT_EQ(nullptr, System::mainCamera());
    EXPECT_TRUE(engine::Camera::All().empty());
}

TEST_F(SystemTest, ASkinThatDoesNotLoadEndsTheStartUpWithItsOneLine) {
    // The process id keeps test runs at the same time from sharing, and removing, one another's
    // directory.
    const fs::path dir = fs::temp_directory_path() / ("tav-system-empty-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    platform::SetResourcesDir(dir); // nothing in it
    // The failure flag belongs to the whole process. It is cleared here so that the failure seen
    // below comes from this start-up, and again at the end so that later tests do not inherit it.
    engine::RequiredResources::Reset();
    {
        tavtest::LogCapture log;
        Start(1);
        ASSERT_EQ(log.Lines().size(), 1u) << log.Lines().back();
        // rfind with position 0 tests for a prefix: it gives 0 if the line starts with the text
        // and npos otherwise.
        EXPECT_EQ(log.Lines().front().rfind("missing resource: skin Tav: ", 0), 0u) << log.Lines().front();
    }
    EXPECT_TRUE(engine::RequiredResources::failed());
    // A skin object exists even after the failed load, so callers can ask for it; its kind tells
    // that nothing was loaded.
    ASSERT_NE(nullptr, System::skin());
    EXPECT_EQ(kplEGui3dSkinPro::Unknown, System::skin()->eSkin());
    // nothing that would draw with it: no camera, no shared widget, no classic system
    EXPECT_TRUE(engine::Camera::All().empty());
    EXPECT_EQ(nullptr, System::mainCamera());
    EXPECT_EQ(nullptr, F().m_dropdownList.get());
    EXPECT_EQ(nullptr, kplGui3dSystem::parent());
    engine::RequiredResources::Reset();
    // The directory is taken out of use before it is deleted.
    platform::SetResourcesDir({});
    fs::remove_all(dir);
}

TEST_F(SystemTest, LayoutsSwitchTheBackgroundAndThePerspectiveCamera) {
    System::SetLayout(System::ELayout::View3D); // before Init: only stored
    EXPECT_EQ(System::ELayout::View3D, F().m_eLayout);

    // No cameras exist until here, so the handles below can be fetched only after the start.
    Start(0);
    kplIGui3dItem* mainBg = System::mainCamera()->background()->item();
    kplIGui3dPerspectiveCameraProController* p = System::perspectiveCamera();
    kplIGui3dItem* pBg = p->background()->item();
    engine::SceneObject* pObj = p->camera()->sceneObject();

    // The order of the layouts matters: this step switches the perspective background off, and the
    // View3D step below relies on finding it so.
    System::SetLayout(System::ELayout::View3DOver2D);
    EXPECT_TRUE(mainBg->isActive());
    EXPECT_FALSE(pBg->isActive());
    EXPECT_FLOAT_EQ(-2, p->camera()->depth());
    EXPECT_TRUE(pObj->active());

    System::SetLayout(System::ELayout::View3D);
    EXPECT_FALSE(mainBg->isActive());
    // Back from -2 to -3, its depth after start-up and one below the main camera's.
    EXPECT_FLOAT_EQ(-3, p->camera()->depth());
    EXPECT_TRUE(pObj->active());
    EXPECT_FALSE(pBg->isActive()); // its own background unchanged

    System::SetLayout(System::ELayout::View2D);
    EXPECT_TRUE(mainBg->isActive());
    EXPECT_FALSE(pObj->active());

    // The expected state is the one View2D has just left, so this has to follow that step.
    System::SetLayout(static_cast<System::ELayout>(7)); // unknown: stored, nothing else
    EXPECT_EQ(7, static_cast<int>(F().m_eLayout));
    EXPECT_TRUE(mainBg->isActive());
    EXPECT_FALSE(pObj->active());
}

TEST_F(SystemTest, TermEndsTheSkinOnlyAndASecondInitReplacesTheReferences) {
    Start(0);
    // Kept to compare with after Term and after the second Init. The first camera is never
    // destroyed, so its address cannot be reused and the inequality below is reliable.
    auto* firstMain = System::mainCamera();
    System::Term();
    EXPECT_EQ(nullptr, System::skin());
    EXPECT_EQ(nullptr, F().m_hidManager.get());
    EXPECT_EQ(nullptr, F().m_system.get());
    EXPECT_EQ(firstMain, System::mainCamera()); // the cameras stay
    EXPECT_EQ(7u, CameraTable().size());

    // Skin and frame rate differ from those of the first start, so old values cannot pass for new
    // ones.
    System::Init(host, 30, false, kplEGui3dSkinPro::Sorel, 0);
    EXPECT_NE(firstMain, System::mainCamera());
    // 7 + 7 with fx 0 both times. CameraTable would show 7, since both sets use the same names.
    EXPECT_EQ(14u, engine::Camera::All().size()); // the first set stays in the scene
    EXPECT_EQ(kplEGui3dSkinPro::Sorel, System::skin()->eSkin());
    EXPECT_EQ(30, kpl::Stage::kplSystem::frameRate());
}
