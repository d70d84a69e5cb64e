#pragma once
// Pieces of the interface editor's tests: the widgets' GUI system on the touch road with
// the fake on-screen keyboard, the factory's creators (the edit panel and the editor's
// opener among them), the app area set to the camera's view, and helpers that make a
// switch row, count the stored renames of a node and type into the panel's name field.
#include "tests/scene/SceneTestSupport.h"
#include "tests/support/testing/FakeTouchScreenKeyboard.h"
#include "tests/widgets/rows/CommandRowTestSupport.h"

#include "app/factory/vnFactoryCreators.h"
#include "controllers/editing/editUIMVController.h"
#include "engine/Time.h"
#include "services/vnISceneController.h"
#include "services/vnScreen.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "widgets/editing/kplGui3dTavEditUIProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplGui3dTavRowSwitchPro.h"
#include "widgets/rows/kplIGui3dTavRowSwitchProController.h"

#include <memory>
#include <string>

namespace editing_test {

using SG = kpl::Ruvo::SceneGraph;

class EditingTest : public widgets_test::CommandRowFixture<widgets_test::WidgetsTest> {
protected:
    void SetUp() override {
        keyboard = tavtest::FakeTouchScreenKeyboard::Install();
        CommandRowFixture::SetUp();
        StartPanels(/*desktop*/ false);
        vnFactoryCreators::Install();
        const engine::Vector2 view = kpl::Stage::Gui::System::mainCamera()->worldViewDelta();
        vnScreen::SetAppWidth(view.x, false);
        vnScreen::SetAppHeight(view.y, false);
        scene.name = "home";
    }
    void TearDown() override {
        vnFactoryCreators::Uninstall();
        CommandRowFixture::TearDown();
    }

    // A switch row one unit wide at the top left of the view, labelled `label`.
    kplIGui3dTavRowSwitchProController* SwitchRow(const std::string& label) {
        auto* row = MakeRow<kplGui3dTavRowSwitchPro>("switch", 1.0f, RowH(), kplGui3dItemEVisualStyle::RowStyle)
                        .kplController();
        row->baseItemRow()->set_label(label);
        row->Update();
        return row;
    }
    // A node of kind K named `name` with `icons` icons under the scene, its renames counted.
    template <class K>
    K* Node(const std::string& name, int icons = 2) {
        auto node = std::make_unique<K>(&scene);
        K* raw = node.get();
        raw->name = name;
        raw->reference = "100";
        raw->guiUUID = "g-" + name;
        for (int i = 0; i < icons; ++i) {
            SG::Icon icon;
            icon.srcId = "sheet";
            icon.canvasSize.w = icon.canvasSize.h = 128;
            icon.size.w = icon.size.h = 32;
            icon.position.x = -32 * i;
            icon.ComputeTextureTransform();
            raw->icons.push_back(icon);
        }
        raw->onEditUI() += [this](SG::Base*, SG::EditUIModel* model) { stored.push_back(model->Name()); };
        scene.AddChild(std::move(node));
        return raw;
    }
    static kplGui3dTavEditUIProController* Panel(const editUIMVController& overlay) {
        return dynamic_cast<kplGui3dTavEditUIProController*>(overlay.editUIGfx());
    }
    // Taps the panel's name field, replaces the keyboard's text and confirms it.
    void TypeName(kplGui3dTavEditUIProController& panel, const std::string& text) {
        Script(At(1) + " tap " + Px(*panel.componentName()->item()) + "\n");
        Frames(3);
        ASSERT_TRUE(keyboard->last());
        keyboard->last()->set_text(text);
        Frames(1);
        keyboard->last()->PressDone();
        Frames(1);
    }
    static std::string At(int n) { return std::to_string(engine::Time::frameCount() + n); }

    std::shared_ptr<tavtest::FakeTouchScreenKeyboard::Recorder> keyboard;
    SG::Scene scene;
    std::vector<std::string> stored; // the names the nodes raised for storing
};

} // namespace editing_test
