// The edit overlay of one widget: the panel it opens over the app area and keeps there,
// renames typed on the keyboard (label, node and the stored name), what Cancel, a tap on
// the background, delete and a page clean do, and the one owner of the open overlays
// behind vnEditUI::Open.
#include "tests/controllers/editing/EditingTestSupport.h"

#include "controllers/editing/vnEditUI.h"
#include "controllers/editing/vnEditUIOverlays.h"
#include "core/Utility.h"
#include "core/storage/LocalUI.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "scene/SceneGraphAll.h"
#include "toolkit/core/kplIGui3dItem.h"

#include <vector>

using namespace editing_test;
using LocalUIDb = kpl::Storage::Data::LocalUI;

namespace {

class FakeSceneController final : public vnISceneController {
public:
    SG::Favorites* currentFavoriteNode() const override { return nullptr; }
    void AddFavoriteToCurrentNode(SG::Base*) override {}
    void RefreshCurrentNode() override { ++refreshes; }
    int refreshes = 0;
};

class EditOverlayTest : public EditingTest {
protected:
    std::shared_ptr<editUIMVController> Open(SG::Base* node, kplIGui3dBaseController* widget) {
        return std::make_shared<editUIMVController>(node, widget, true);
    }
    static std::size_t ReloadHandlers() { return vnISceneController::onReloadScene().Count(); }
};

} // namespace

TEST_F(EditOverlayTest, OpensANamedPanelOverTheAppAreaAndKeepsItThereOnAScreenChange) {
    // a panel before its owner fills it
    auto bare = vnFactory::CreateEditUI();
    auto* fresh = dynamic_cast<kplGui3dTavEditUIProController*>(bare.get());
    ASSERT_NE(nullptr, fresh);
    EXPECT_EQ("Component name", fresh->componentNameText());
    fresh->item()->gameObject()->Destroy();

    SG::Switch* lamp = Node<SG::Switch>("Lamp");
    auto* row = SwitchRow("Lamp");
    const std::size_t before = ReloadHandlers();
    auto overlay = Open(lamp, row);
    kplGui3dTavEditUIProController* panel = Panel(*overlay);
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ(panel, overlay->baseGfx());
    EXPECT_EQ("_editor_Lamp", panel->item()->gameObject()->name());
    EXPECT_EQ(engine::Vector3(vnScreen::AppWidth(), vnScreen::AppHeight(), 0), panel->item()->size());
    EXPECT_FLOAT_EQ(-9, panel->item()->transform()->localPosition().z);
    EXPECT_EQ("Lamp", panel->componentNameText());
    EXPECT_TRUE(panel->disableRemoveButton());
    EXPECT_EQ("100", overlay->referenceID());
    EXPECT_EQ(before + 1, ReloadHandlers());

    // a rotation: the new app area, aligned again, still at -9
    vnScreen::SetAppWidth(2.5f, false);
    vnScreen::SetAppHeight(1.5f, false);
    panel->item()->onScreenChangedCallback()(2.5f, 1.5f);
    EXPECT_EQ(engine::Vector3(2.5f, 1.5f, 0), panel->item()->size());
    EXPECT_FLOAT_EQ(-9, panel->item()->transform()->localPosition().z);
    // the field: one row high, full width, its bottom edge on the centre line
    kplIGui3dItem* field = panel->componentName()->item();
    EXPECT_FLOAT_EQ(2.5f, field->size().x);
    EXPECT_FLOAT_EQ(RowH(), field->size().y);
    EXPECT_FLOAT_EQ(-(0.75f - RowH()), field->transform()->localPosition().y);

    // without a node or a widget nothing opens and nothing is subscribed
    overlay->Destroy();
    EXPECT_EQ(before, ReloadHandlers());
    for (auto inert : {Open(nullptr, row), Open(lamp, nullptr)}) {
        EXPECT_FALSE(inert->isOpen());
        EXPECT_EQ(nullptr, inert->baseGfx());
        EXPECT_EQ(before, ReloadHandlers());
        inert->Destroy();
    }
}

TEST_F(EditOverlayTest, RenamesTypedOnTheKeyboardReachTheRowTheNodeAndTheLocalUIDatabase) {
    scene_test::TempFolder folder;
    LocalUIDb::set_pathDb(folder.Path("srv_localUI.ruvo"));
    LocalUIDb::Create();
    SG graph;
    ASSERT_TRUE(graph.ParseFromDb(scene_test::BuildFixture(folder, "list-home.json"), "family", "3.2.1"));
    SG::Scene* home = graph.scene();
    SG::Base* light = home->GetComponentByGuiUUID("g-100");
    ASSERT_NE(nullptr, light);
    auto* row = SwitchRow(light->name);
    auto overlay = Open(light, row);
    kplGui3dTavEditUIProController* panel = Panel(*overlay);
    ASSERT_NE(nullptr, panel);

    // the last one stays, to be read back by the next load
    for (const std::string& name : {std::string(""), std::string("say \"hi\"; DROP TABLE UI;--"),
                                    std::string("K\xC3\xBC"
                                                "che"),
                                    std::string("Hall")}) {
        TypeName(*panel, name);
        EXPECT_EQ(name, row->baseItemRow()->label());
        EXPECT_EQ(name, light->name);
        const auto saved = LocalUIDb::LoadUI(home->name + "_g-100");
        ASSERT_TRUE(saved) << name;
        EXPECT_EQ("g-100", saved->GUI_UUID());
        EXPECT_EQ("{\"name\":\"" + kpl::Utility::Base64Encode(name) + "\"}", saved->JSON_UI());
    }
    EXPECT_EQ("{\"name\":\"SGFsbA==\"}", LocalUIDb::LoadUI(home->name + "_g-100")->JSON_UI());
    EXPECT_TRUE(overlay->isOpen()); // renames leave it open

    // Done on the unchanged name stores it again
    int saves = 0;
    light->onEditUI() += [&saves](SG::Base*, SG::EditUIModel*) { ++saves; };
    TypeName(*panel, "Hall");
    EXPECT_EQ(1, saves);

    // a new load of the same project gives the row its stored name
    overlay->Destroy();
    SG again;
    ASSERT_TRUE(again.ParseFromDb(scene_test::BuildFixture(folder, "list-home.json"), "family", "3.2.1"));
    again.scene()->LoadLocalUI();
    EXPECT_EQ("Hall", again.scene()->GetComponentByGuiUUID("g-100")->name);
    LocalUIDb::set_pathDb("");
}

TEST_F(EditOverlayTest, CancelKeepsThePanelAndABackgroundTapClosesItWithoutASaveOrASubscription) {
    SG::Switch* lamp = Node<SG::Switch>("Lamp");
    auto* row = SwitchRow("Lamp");
    const std::size_t before = ReloadHandlers();
    auto overlay = Open(lamp, row);
    kplGui3dTavEditUIProController* panel = Panel(*overlay);
    ASSERT_NE(nullptr, panel);

    Script(At(1) + " tap " + Px(*panel->componentName()->item()) + "\n");
    Frames(3);
    ASSERT_TRUE(keyboard->last());
    keyboard->last()->set_text("Oops");
    Frames(1);
    keyboard->last()->PressCancel();
    Frames(2);
    EXPECT_TRUE(overlay->isOpen());
    EXPECT_TRUE(stored.empty());
    EXPECT_EQ("Lamp", lamp->name);
    EXPECT_EQ("Lamp", row->baseItemRow()->label());

    // a tap below the field, on the background
    const engine::Vector3 corner = panel->item()->transform()->position();
    const engine::Vector3 size = panel->item()->size();
    Script(At(1) + " tap " + Px(engine::Vector3{corner.x + size.x / 2, corner.y - size.y * 0.8f, 0}) + "\n");
    Frames(3);
    EXPECT_FALSE(overlay->isOpen());
    EXPECT_EQ(nullptr, overlay->editUIGfx());
    EXPECT_EQ(before, ReloadHandlers());
    EXPECT_TRUE(stored.empty());
    EXPECT_EQ("Lamp", lamp->name);
    overlay->Destroy(); // nothing more
    EXPECT_EQ(before, ReloadHandlers());
}

TEST_F(EditOverlayTest, DeleteRaisesRemoveOnceThenClosesAndAPageCleanCloses) {
    SG::Switch* lamp = Node<SG::Switch>("Lamp");
    auto* row = SwitchRow("Lamp");
    const std::size_t before = ReloadHandlers();
    auto overlay = Open(lamp, row);
    std::vector<editUIMVController*> removed;
    overlay->onRemoveClicked() += [&removed](editUIMVController* sender) { removed.push_back(sender); };
    kplGui3dTavEditUIProController* panel = Panel(*overlay);
    ASSERT_NE(nullptr, panel);
    panel->onDeleteClicked()(panel);
    EXPECT_EQ(std::vector<editUIMVController*>{overlay.get()}, removed);
    EXPECT_FALSE(overlay->isOpen());
    EXPECT_EQ(before, ReloadHandlers());
    Frames(2);
    overlay->Destroy();
    EXPECT_EQ(1u, removed.size());

    // a page clean closes an open overlay; Destroy afterwards does nothing more
    auto second = Open(lamp, row);
    kplGui3dTavEditUIProController* secondPanel = Panel(*second);
    ASSERT_NE(nullptr, secondPanel);
    engine::Handle<engine::SceneObject> object(secondPanel->item()->gameObject());
    vnISceneController::onReloadScene()();
    EXPECT_FALSE(second->isOpen());
    EXPECT_EQ(before, ReloadHandlers());
    Frames(2);
    EXPECT_FALSE(object);
    second->Destroy();
    EXPECT_FALSE(second->isOpen());
    EXPECT_TRUE(stored.empty());
}

TEST_F(EditOverlayTest, TheOpenerKeepsEachOverlayUntilItClosesAndItsDeleteDetachesTheNode) {
    FakeSceneController sceneController;
    SG::Group* room = Node<SG::Group>("Room", 0);
    auto lampOwned = std::make_unique<SG::Switch>(&scene);
    SG::Switch* lamp = lampOwned.get();
    lamp->name = "Lamp";
    room->AddChild(std::move(lampOwned));
    auto* row = SwitchRow("Lamp");

    vnEditUI::Open(lamp, row, true, &sceneController);
    vnEditUI::Open(lamp, row, true, &sceneController);
    ASSERT_EQ(2u, vnEditUIOverlays::Count());
    vnEditUI::Open(lamp, nullptr, true, &sceneController); // inert: not kept
    EXPECT_EQ(2u, vnEditUIOverlays::Count());

    // the page clean closes both and lets them go
    vnISceneController::onReloadScene()();
    EXPECT_EQ(0u, vnEditUIOverlays::Count());

    // delete through the panel: the node leaves its parent, the page is rebuilt
    std::weak_ptr<editUIMVController> open = vnEditUIOverlays::Open(lamp, row, true, &sceneController);
    ASSERT_FALSE(open.expired());
    kplGui3dTavEditUIProController* panel = Panel(*open.lock());
    panel->onDeleteClicked()(panel);
    EXPECT_EQ(0u, vnEditUIOverlays::Count());
    EXPECT_TRUE(open.expired());
    EXPECT_EQ(nullptr, lamp->parent());
    EXPECT_TRUE(room->children().empty());
    EXPECT_EQ(1, sceneController.refreshes);

    // a panel gone by a background tap lets its overlay go too
    vnEditUIOverlays::Open(room, row, true, &sceneController);
    ASSERT_EQ(1u, vnEditUIOverlays::Count());
    Script(At(1) + " tap " + Px(engine::Vector3{0, -0.8f, 0}) + "\n");
    Frames(3);
    EXPECT_EQ(0u, vnEditUIOverlays::Count());
}
