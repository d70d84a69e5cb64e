// The password prompt of protected pages on a fake session and a stand-in password box:
// a plain password, a "[reference]" password that follows its information node, letter
// case, the protected default page that keeps the prompt, and nothing of the texts in
// the log.
#include "tests/app/main/MainTestSupport.h"

#include "app/factory/vnFactoryFrame.h"
#include "scene/SceneGraphAll.h"
#include "tests/support/SampleProject.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "toolkit/panels/kplIGui3dPasswordMessageBoxProController.h"

#include <string>

using namespace main_test;
using kpl::Ruvo::SceneGraph;

namespace {

// A password box whose typed text the test sets and whose confirmation it raises.
class FakePasswordBoxController final : public kplIGui3dPasswordMessageBoxProController {
public:
    // This and the next five methods forward to an ordinary button controller, which gives the box
    // a real item, text and height; only the value and the confirmation are the test's own.
    void onAwake(engine::Component* behaviour) { m_base.onAwake(behaviour); }
    void onDestroy() { m_base.onDestroy(); }
    kplIGui3dItem* item() const override { return m_base.item(); }
    kplIGui3dMeshText* text() const override { return m_base.text(); }
    float zHeight() const override { return m_base.zHeight(); }
    void Update() override { m_base.Update(); }
    // Returns what the test stored, so no keyboard input is needed.
    std::string GetValue() const override { return typed; }
    kplGui3dPasswordMessageBoxProEvent& onConfirmPassword() override { return m_confirm; }

    // The text is stored before the event is raised, because a handler of the confirmation reads
    // it back through GetValue.
    void Confirm(const std::string& text) {
        typed = text;
        m_confirm(this);
    }
    std::string typed;

private:
    kplGui3dButtonProController m_base;
    kplGui3dPasswordMessageBoxProEvent m_confirm;
};

class FakePasswordBox final
    : public kplGui3dPanelShell<FakePasswordBoxController, kplIGui3dPasswordMessageBoxProController> {};

// SetUp logs in to the sample project with the fake box installed, and Try runs one complete
// attempt: ask for a page, confirm a text, run a frame. The tests differ in the password they put
// on the tab and in where they expect the controller to be afterwards.
class PageGuardsTest : public MainTest {
protected:
    void SetUp() override {
        MainTest::SetUp();
        // Installed after the base SetUp has installed the application's creators, so this one is
        // the last to be set, and before the controller exists.
        vnFactory::InstallCreatePasswordMessageBox([this](const std::string& name) {
            auto w = vnFactoryFrame::New<FakePasswordBox>("CreatePasswordMessageBox");
            vnFactoryFrame::Finish(*w.get(), vnFactoryFrame::AppArea(),
                                   static_cast<int>(vnFactoryFrame::AppAlignment()), false, name);
            // Lets a test tell a prompt that stayed open from one that was closed and made anew.
            ++boxesMade;
            return w;
        });
        std::string error;
        const std::string db = (dir / "list-home.ruvo").string();
        EXPECT_TRUE(tavtest::WriteProject(tavtest::SampleDescription("list-home.json"), db, &error)) << error;
        EXPECT_TRUE(graph.ParseFromDb(db, "family", "3.2.1"));
        session->sceneRoot = graph.scene();
        session->user = "family";
        model = Make();
        Frames(1);
        model->onSceneReady(*session);
        Frames(1);
        scene = graph.scene();
        // The pages are taken by position: `main` is the scene's first child and `tab` the first
        // child of `main`. The sample project has to keep that nesting.
        main = dynamic_cast<SceneGraph::Base*>(scene->GetChildByIndex(0));
        ASSERT_NE(main, nullptr);
        tab = dynamic_cast<SceneGraph::Base*>(main->GetChildByIndex(0));
        ASSERT_NE(tab, nullptr);
    }
    // Null when no prompt is open, which the tests use as a check in itself.
    FakePasswordBoxController* Box() const {
        return dynamic_cast<FakePasswordBoxController*>(model->passwordMessageBox());
    }
    // Asks for `page` with its password and confirms `typed`. Leaves the tab when a case opened it, so the next case
    // starts elsewhere.
    void Try(SceneGraph::Base* page, const std::string& typed) {
        if (model->sceneController().CurrentNode() == tab) model->BackRow();
        ASSERT_NE(model->sceneController().CurrentNode(), tab);
        model->Build(page, true, false, true, -1, -1);
        // The prompt must be there before anything is confirmed, even when the password cannot
        // match.
        ASSERT_NE(Box(), nullptr);
        Box()->Confirm(typed);
        Frames(1);
    }

    SceneGraph graph;
    tav_model* model = nullptr;
    SceneGraph::Scene* scene = nullptr;
    SceneGraph::Base* main = nullptr;
    SceneGraph::Base* tab = nullptr;
    int boxesMade = 0;
};

TEST_F(PageGuardsTest, APlainPasswordOpensThePageOnlyWhenTypedExactly) {
    tab->accessPassword = "Sesame1";
    tavtest::LogCapture log;
    // The wrong texts differ in letter case, length or a trailing blank, so neither a case-blind,
    // a prefix nor a trimming comparison passes.
    const struct {
        const char* typed;
        bool opens;
    } cases[] = {{"sesame1", false}, {"Sesame", false}, {"", false}, {"Sesame1 ", false}, {"Sesame1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Try(tab, c.typed);
        EXPECT_EQ(model->sceneController().CurrentNode() == tab, c.opens);
        // The prompt goes after a wrong password as well; the default page below is the exception.
        EXPECT_EQ(model->passwordMessageBox(), nullptr);
    }
    // The capture spans all cases, and the two spellings cover the password itself and the
    // non-empty texts typed.
    EXPECT_EQ(log.Count("Sesame"), 0u);
    EXPECT_EQ(log.Count("sesame"), 0u);
}

TEST_F(PageGuardsTest, AReferencePasswordIsTheCurrentTextOfItsInformationNode) {
    // An information node and a node of another kind, as the project's components.
    auto info = std::make_unique<SceneGraph::Info>(scene);
    info->reference = "102";
    scene->components["102"].push_back(info.get());
    auto label = std::make_unique<SceneGraph::Label>(scene);
    label->reference = "100";
    // Clears the sample's own entries under this reference, so that the label is the only node
    // found there.
    scene->components["100"].clear();
    scene->components["100"].push_back(label.get());
    tab->accessPassword = "[102]";
    // A bracketed password is looked up at the time of the attempt: once the node changes from
    // 1234 to 9876, only 9876 opens. When the lookup gives no text, because the node is empty,
    // missing or of another kind, an empty input does not open the page either.
    const struct {
        const char* what;
        const char* password;
        const char* value;
        const char* typed;
        bool opens;
    } cases[] = {
        {"the node's text", "[102]", "1234", "1234", true},
        {"the bracketed text", "[102]", "1234", "[102]", false},
        {"the reference", "[102]", "1234", "102", false},
        {"the changed text", "[102]", "9876", "9876", true},
        {"the old text after the change", "[102]", "9876", "1234", false},
        {"an empty node text", "[102]", "", "", false},
        {"a node of another kind", "[100]", "", "", false},
        {"no such node", "[555]", "", "", false},
        {"an empty reference", "[]", "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        info->SetValue(std::string(c.value));
        tab->accessPassword = c.password;
        Try(tab, c.typed);
        EXPECT_EQ(model->sceneController().CurrentNode() == tab, c.opens);
    }
}

TEST_F(PageGuardsTest, TheProtectedDefaultPageKeepsThePromptAfterAWrongPassword) {
    // Makes a protected page the scene's default, so that asking for the scene itself leads to the
    // password prompt.
    scene->defaultLocaltion.x = 1;
    scene->defaultLocaltion.y = 1;
    tab->accessPassword = "Sesame1";
    Try(scene, "wrong");
    ASSERT_NE(Box(), nullptr);
    FakePasswordBoxController* box = Box();
    // One prompt at a time.
    model->ShowPasswordGui("Sesame1", scene);
    // Still one box after a wrong password and a second request, so the prompt was kept both times
    // and not replaced.
    EXPECT_EQ(boxesMade, 1);
    EXPECT_EQ(Box(), box);
    Box()->Confirm("Sesame1");
    Frames(1);
    EXPECT_EQ(model->passwordMessageBox(), nullptr);
}

} // namespace
