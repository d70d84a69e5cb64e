// Headless screens of the login forms with the real Tav skin, upright and landscape,
// compared with their reviewed references: the connection list with three rows (the
// second slid open on its edit button), the editor with the colour picker open over its
// swatches, the list's app-information panel over the modal region, the newer set's
// login list, and the classic connection form on a stored record.
#include "tests/toolkit/ClassicTestSupport.h"

#include "engine/Transform.h"
#include "toolkit/classic/kplIGui3dBarController.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/kplGestureCallbacks.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/login/kplGui3dLogin.h"
#include "toolkit/login/kplGui3dLogin2.h"
#include "toolkit/login/kplGui3dLogin2ItemViewController.h"
#include "toolkit/login/kplGui3dLoginProController.h"
#include "toolkit/login/kplIGui3dLogin2ItemController.h"
#include "toolkit/login/kplLogin2ItemProperties.h"

#include <memory>
#include <string>

using namespace toolkit_test;
using engine::Color;

namespace {

struct Screen {
    int width, height;
    const char* suffix;
};
constexpr Screen kScreens[] = {{1080, 1920, ""}, {1280, 720, "_1280x720"}};

class ScreenshotLoginFormsTest : public ClassicScreenTest, public ::testing::WithParamInterface<Screen> {
protected:
    bool Start() { return StartScreen(GetParam().width, GetParam().height); }
    std::string Name(const std::string& base) const { return base + GetParam().suffix + ".png"; }

    // As the list's owners place it: over the main camera's whole view, centred (on a
    // landscape screen too, where the rows then run the screen's width).
    static void FillView(kplIGui3dItem& item) {
        const engine::Vector3 view = kpl::Stage::Gui::System::mainCamera()->worldViewDelta();
        Place(item, -0.5f * view.x, 0.5f * view.y, view.x, view.y);
    }
    static kplGui3dLogin2Controller& MakeList() {
        const kplGui3dSystem::Widget w = kplGui3dSystem::Create3d("Create3dLogin2");
        auto& list = static_cast<kplGui3dLogin2*>(w.component)->controller();
        FillView(*list.item());
        list.Update();
        return list;
    }
    static std::shared_ptr<kplLogin2ItemProperties> Record(const std::string& name, const Color& color) {
        auto p = std::make_shared<kplLogin2ItemProperties>();
        p->name = name;
        p->host = "192.168.1.20";
        p->user = "anna";
        p->password = "secret";
        p->color = color;
        if (kplIGui3dSkinPro* skin = kplGui3dSystem::skin()) p->texture = skin->tavBackgroundgButtonLogin();
        return p;
    }
    static void FillThree(kplGui3dLogin2Controller& list) {
        list.AddLogin(Record("Home", Color(0.2f, 0.5f, 0.9f, 1)));
        list.AddLogin(Record("Office", Color(0.9f, 0.6f, 0.2f, 1)))->properties()->favorite = true;
        list.AddLogin(Record("Cabin", Color(0.3f, 0.7f, 0.4f, 1)));
        for (auto* row : list.rows()) row->set_properties(row->properties());
    }
};

} // namespace

TEST_P(ScreenshotLoginFormsTest, ListWithThreeRowsOneSlidOpen) {
    if (!Start()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto& list = MakeList();
    FillThree(list);
    list.rows()[1]->slideItem()->item()->onGestureCallback()(nullptr, kplGestureCallbacks::EGesture::Left);
    Frames(12);
    Check(Name("login_list"));
}

TEST_P(ScreenshotLoginFormsTest, EditorWithTheColourPickerOpen) {
    if (!Start()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto& list = MakeList();
    FillThree(list);
    auto& view = *dynamic_cast<kplGui3dLogin2ItemViewController*>(list.sharedItemView());
    view.Show(list.rows()[0]);
    Frames(12);
    Script(std::to_string(world->time().frameCount + 1) + " click " + Px(*view.colorSwatch()->item()) + "\n");
    Frames(4);
    Check(Name("login_editor_picker"));
}

TEST_P(ScreenshotLoginFormsTest, AppInformationPanel) {
    if (!Start()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    kplGui3dSystem::BuildSharedResources(); // the modal region under the panel
    auto& list = MakeList();
    FillThree(list);
    list.ShowAppInformation();
    Frames(8);
    Check(Name("login_app_information"));
}

TEST_P(ScreenshotLoginFormsTest, NewerLoginList) {
    if (!Start()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto* pro = dynamic_cast<kplGui3dLoginProController*>(kpl::Stage::Gui::System::CreateLogin());
    ASSERT_NE(nullptr, pro);
    FillView(*pro->item());
    pro->Update();
    using Login = kplGui3dLoginProController::Login;
    pro->AddLogin(Login("Villa", "10.0.0.5", "anna", "pw", true, "3366CCFF", "FFFFFFFF", std::nullopt));
    pro->AddLogin(Login("Shop", "10.0.0.6", "bo", "pw", false, "CC3333FF", "FFFF99FF", std::nullopt));
    Frames(1);
    Check(Name("login_pro_list"));
}

TEST_P(ScreenshotLoginFormsTest, ClassicFormOnAStoredRecord) {
    if (!Start()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    const kplGui3dSystem::Widget w = kplGui3dSystem::Create3d("Create3dLogin");
    auto& form = static_cast<kplGui3dLogin*>(w.component)->controller();
    // narrower than the title at its full size between Prev and Next: it shrinks to fit
    Place(*form.item(), -0.45f, 0.6f, 0.9f, 1.2f);
    form.Update();
    form.AddLogin("Home", "192.168.1.20:18000", "anna", "secret");
    form.AddLogin("Office", "10.0.0.7:18000", "bo", "pw");
    form.set_loginIndex(0);
    Check(Name("login_classic_form"));
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenshotLoginFormsTest, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& p) {
                             return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });
