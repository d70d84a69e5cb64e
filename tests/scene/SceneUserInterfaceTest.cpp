#include "tests/scene/SceneTestSupport.h"

#include "core/Utility.h"
#include "core/storage/LocalUI.h"
#include "tests/support/testing/LogCapture.h"

using namespace scene_test;
using LocalUIDb = kpl::Storage::Data::LocalUI;

namespace {

const char* kIcon = R"({"position":{"x":0,"y":0},"color":{"R":255,"G":255,"B":255},"size":{"w":32,"h":32},)"
                    R"("setSize":{"w":128,"h":128},"scaleFactor":1,"enableColors":"false","status":0,"srcId":"s"})";

std::string Icon() { return kIcon; }

// A project of one user "u" with the given user keys (after the required ones) and
// component records.
std::string Project(const std::string& userKeys, const std::string& components) {
    return R"({"Application":{"iconsPans":[{"id":"s","path":"img/s.png","pathSelected":"","Pan":{"params":{"imgHeight":256,"imgWidth":256,"iconsHeight":64,"iconsWidth":64}}}]},"Components":[)" +
           components + R"(],"Users":[{"name":"u","id":"1",)" + R"("description":"d","logoutIcon":)" + Icon() +
           R"(,"homeIcon":)" + Icon() + "," + userKeys + "}]}";
}

std::string Component(const std::string& uid, const std::string& type, const std::string& more = "") {
    return R"({"UId":")" + uid + R"(","type":")" + type + R"(","name":"c)" + uid + R"(","reversed":"false","icons":[)" +
           Icon() + "]" + more + "}";
}

// The node reached from the scene by child names.
SG::Base* At(SG::Base* node, std::initializer_list<std::string> names) {
    for (const auto& name : names) {
        SG::Base* found = nullptr;
        for (kpl::Tree* child : node->children()) {
            if (static_cast<SG::Base*>(child)->name == name) found = static_cast<SG::Base*>(child);
        }
        if (!found) return nullptr;
        node = found;
    }
    return node;
}

class SceneUserInterface : public ::testing::Test {
protected:
    SG::ParseResult Parse(const std::string& project) {
        return graph.ParseFromDb(BuildProject(folder, project), "u", "3.2.1");
    }
    SG::ParseResult ParseFixture(const std::string& fixture, const std::string& user) {
        return graph.ParseFromDb(BuildFixture(folder, fixture), user, "3.2.1");
    }
    TempFolder folder;
    SG graph;
};

} // namespace

TEST_F(SceneUserInterface, ListStyleLevelsParentsAndStoredRename) {
    LocalUIDb::set_pathDb(folder.Path("srv_localUI.ruvo"));
    LocalUIDb::Create();
    ASSERT_TRUE(ParseFixture("list-home.json", "family"));
    auto* scene = graph.scene();
    EXPECT_FALSE(scene->isGuiMapStyle);
    auto* home = At(scene, {"Home"});
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->eType(), SG::EType::MainBar);
    EXPECT_EQ(home->uiLevel, 0);
    auto* kitchen = At(scene, {"Home", "Kitchen"});
    ASSERT_NE(kitchen, nullptr);
    EXPECT_EQ(kitchen->eType(), SG::EType::TabBar);
    EXPECT_EQ(kitchen->uiLevel, 1);
    EXPECT_EQ(kitchen->eGfxStyle, SG::EGfxStyle::Icon);
    auto* light = At(scene, {"Home", "Kitchen", "Kitchen light"});
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->eType(), SG::EType::Switch);
    EXPECT_EQ(light->uiLevel, 2);
    EXPECT_EQ(light->eGfxStyle, SG::EGfxStyle::Row);
    EXPECT_EQ(light->reference, "100");
    EXPECT_EQ(light->viewMode, SG::EComponentGuiViewMode::Classic);
    ASSERT_NE(scene->editedUIComponents.find("g-100"), nullptr);

    // The rename is stored once, under the scene's name and the element's identity,
    // before the node's own rename handlers run, and read back onto that element only.
    SG::EditUIModel model;
    model.set_Name("Lamp ü");
    bool storedBeforeHandler = false;
    light->onEditUI() += [&](SG::Base*, SG::EditUIModel*) {
        storedBeforeHandler = LocalUIDb::LoadUI(scene->name + "_g-100").has_value();
    };
    {
        tavtest::LogCapture log;
        light->SetEditUI(&model);
        EXPECT_EQ(log.Count("SAVE g-100 with new name"), 1u);
    }
    EXPECT_TRUE(storedBeforeHandler);
    const auto row = LocalUIDb::LoadUI(scene->name + "_g-100");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->GUI_UUID(), "g-100");
    EXPECT_EQ(row->JSON_UI(), "{\"name\":\"" + kpl::Utility::Base64Encode("Lamp ü") + "\"}");
    ASSERT_TRUE(ParseFixture("list-home.json", "family"));
    scene = graph.scene();
    scene->LoadLocalUI();
    EXPECT_EQ(scene->GetComponentByGuiUUID("g-100")->name, "Lamp ü");
    EXPECT_EQ(At(scene, {"Home"})->name, "Home");
    LocalUIDb::set_pathDb("");
}

TEST_F(SceneUserInterface, ListStyleRulesViewModesAndAMissingParent) {
    const std::string ui =
        R"("userInterfaceStyle":"classic","UI":[{"UId":"m","name":"Main","icon":)" + Icon() +
        R"(},{"UId":"r","parentUid":"m","UILevel":"x","name":"Row","referenceUId":"5","viewmode":7,)"
        R"("icon":)" +
        Icon() +
        R"(,"disableIconComponent":"ALWAYS","disableIconComponentValue":"1","hideIconComponent":"6",)"
        R"("hideIconComponentValue":"1","blinkIconComponent":"7","blinkIconComponentValue":"0"},)"
        R"({"UId":"x","parentUid":"nobody","name":"Lost","icon":)" +
        Icon() + "}]";
    tavtest::LogCapture log;
    ASSERT_TRUE(
        Parse(Project(ui, Component("5", "switch") + "," + Component("6", "switch") + "," + Component("7", "switch"))));
    auto* scene = graph.scene();
    auto* row = scene->GetComponentByReference("5");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->viewMode, SG::EComponentGuiViewMode::Center);
    EXPECT_EQ(row->hideIcon, "6");
    EXPECT_EQ(row->blinkIcon, "7");
    EXPECT_EQ(row->parent(), At(scene, {"Main"}));
    EXPECT_TRUE(log.Contains("No interface entry nobody"));
    EXPECT_EQ(At(scene, {"Main", "Lost"}), nullptr);
}

// An icon record's keys in any order and either form (number or text), the optional
// ones absent, and records with a key missing or of the wrong form: each is read to the
// value or error its key gives, and a faulty record leaves the icon as far as it was read.
TEST_F(SceneUserInterface, IconRecordsReadEachKeyOnceWithItsOwnError) {
    const std::string cells = R"("size":{"w":32,"h":16},"setSize":{"w":128,"h":64})";
    const std::string records[] = {
        R"({"srcId":"s","status":"3","enableColors":"TRUE","scaleFactor":"1.5","color":{"R":"10","G":20,"B":30},)" +
            cells + R"(,"position":{"x":"-64","y":0}})",
        R"({"position":{"x":0,"y":-64},"color":{"R":1,"G":2,"B":3},)" + cells + R"(,"srcId":"s"})",
        R"({"position":{"x":0,"y":0},"color":{"R":1,"G":2,"B":3},)" + cells + R"(,"status":1,"srcId":"s"})",
        R"({"position":{"x":0,"y":0},"color":{"R":1,"G":2,"B":3},)" + cells + R"(,"status":""})",
        R"({"position":7,"color":{"R":1,"G":2,"B":3},)" + cells + R"(,"srcId":"s"})",
        R"({"position":{"x":5,"y":0},"color":{"R":1,"G":2,"B":3},"size":{"w":32,"h":16},"srcId":"s"})",
    };
    std::string icons;
    for (const auto& record : records) icons += (icons.empty() ? "" : ",") + record;
    const std::string component =
        R"({"UId":"5","type":"switch","name":"c5","reversed":"false","icons":[)" + icons + "]}";
    tavtest::LogCapture log;
    const std::string ui = R"("userInterfaceStyle":"classic","UI":[{"UId":"m","name":"Main","icon":)" + Icon() +
                           R"(},{"UId":"r","parentUid":"m","name":"Row","referenceUId":"5","icon":)" + Icon() + "}]";
    ASSERT_TRUE(Parse(Project(ui, component)));
    const auto* node = graph.scene()->GetComponentByReference("5");
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(node->icons.size(), std::size(records));
    const auto& full = node->icons[0];
    EXPECT_EQ(full.position.x, -64);
    EXPECT_EQ(full.color.r, 10);
    EXPECT_EQ(full.color.g, 20);
    EXPECT_EQ(full.size.h, 16);
    EXPECT_EQ(full.canvasSize.h, 64);
    EXPECT_FLOAT_EQ(full.scaleFactor, 1.5f);
    EXPECT_TRUE(full.enableColors);
    EXPECT_EQ(full.status, 3);
    EXPECT_EQ(full.srcId, "s");
    const auto& bare = node->icons[1];
    EXPECT_EQ(bare.position.y, -64);
    EXPECT_FLOAT_EQ(bare.scaleFactor, 1.0f);
    EXPECT_FALSE(bare.enableColors);
    EXPECT_EQ(bare.status, 0);
    EXPECT_EQ(node->icons[2].status, 1);
    EXPECT_EQ(node->icons[3].status, 0);
    EXPECT_TRUE(log.Contains("Missing key \"srcId\""));
    EXPECT_TRUE(node->icons[3].srcId.empty());
    EXPECT_TRUE(log.Contains("Invalid position object"));
    EXPECT_TRUE(log.Contains("Missing key \"setSize\""));
    EXPECT_EQ(node->icons[5].position.x, 5);
    EXPECT_EQ(node->icons[5].canvasSize.w, 0);
}

TEST_F(SceneUserInterface, MapStyleMapsPlacedComponentsAndDefaultLocation) {
    auto map = [](const std::string& name, const std::string& extra, const std::string& components) {
        return R"({"name":")" + name + R"(","icon":)" + Icon() + R"(,"color":{"R":10,"G":20,"B":30})" + extra +
               R"(,"components":[)" + components + "]}";
    };
    auto placed = [](const std::string& ref, const std::string& extra) {
        return R"({"reference":")" + ref + R"(","name":"p)" + ref + R"(","icons":[)" + Icon() +
               R"(],"position":{"x":120,"y":80},"scaleFactor":1.5,"scaleFactorWidth":2,"scaleFactorHeight":3)" + extra +
               "}";
    };
    const std::string ui =
        R"("barColor":"FF8000","barAlpha":"50","UI":[{"name":"First","icon":)" + Icon() + R"(,"maps":[)" +
        map("A",
            R"(,"defaulttab":"true","trasparent":"false","imageVisible":"false","gesturable":"false","background":"../img/bg.png")",
            placed("5", R"(,"viewmode":7,"bold":"true","uiReadOnly":"true")")) +
        R"(]},{"name":"Second","userlevel":"Admin, Guest","icon":)" + Icon() + R"(,"maps":[)" + map("B", "", "") + "," +
        map("C", "", "") + "," + map("D", R"(,"defaulttab":"TRUE")", placed("404", "")) + "]}]";
    ASSERT_TRUE(Parse(Project(ui, Component("5", "switch"))));
    auto* scene = graph.scene();
    EXPECT_TRUE(scene->isGuiMapStyle);
    EXPECT_EQ(scene->defaultLocaltion.x, 2);
    EXPECT_EQ(scene->defaultLocaltion.y, 3);
    EXPECT_EQ(scene->barsColors.r, 255);
    EXPECT_EQ(scene->barsColors.g, 128);
    EXPECT_EQ(scene->barsColors.a, 127);
    auto* a = dynamic_cast<SG::TabBar*>(At(scene, {"First", "A"}));
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->isTransparent);
    EXPECT_FALSE(a->isBackgroundVisible);
    EXPECT_FALSE(a->isGesturable);
    EXPECT_EQ(a->color.g, 20);
    EXPECT_EQ(a->color.a, 255);
    EXPECT_EQ(a->background->path, "/img/bg.png");
    EXPECT_EQ(scene->images.find("../img/bg.png")->get(), a->background.get());
    auto* b = dynamic_cast<SG::TabBar*>(At(scene, {"Second", "B"}));
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isTransparent);
    EXPECT_EQ(b->userlevel, (std::vector<std::string>{"admin", "guest"}));
    auto* lamp = At(scene, {"First", "A", "p5"});
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->eType(), SG::EType::Switch);
    EXPECT_EQ(lamp->viewMode, SG::EComponentGuiViewMode::Unknown); // 7 is no map mode
    EXPECT_TRUE(lamp->boldText);
    EXPECT_TRUE(lamp->readOnly);
    EXPECT_EQ(lamp->position.x, 120);
    EXPECT_FLOAT_EQ(lamp->scaleSize.h, 3.0f);
    EXPECT_EQ(scene->GetComponentByReference("5"), lamp);
    auto* unknown = At(scene, {"Second", "D", "p404"});
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->eType(), SG::EType::Unknown);
}

TEST_F(SceneUserInterface, StyleFollowsTheParentsWhenNotNamed) {
    const std::string mapUi = R"("UI":[{"name":"M","icon":)" + Icon() + R"(,"maps":[]}])";
    ASSERT_TRUE(Parse(Project(mapUi, "")));
    EXPECT_TRUE(graph.scene()->isGuiMapStyle);
    const std::string listUi = R"("UI":[{"UId":"m","name":"M","icon":)" + Icon() +
                               R"(},{"UId":"t","parentUid":"m","name":"T","icon":)" + Icon() + "}]";
    ASSERT_TRUE(Parse(Project(listUi, "")));
    EXPECT_FALSE(graph.scene()->isGuiMapStyle);
    ASSERT_TRUE(Parse(Project(R"("userInterfaceStyle":"Classic",)" + listUi, "")));
    EXPECT_TRUE(graph.scene()->isGuiMapStyle);
}

TEST_F(SceneUserInterface, ListFixtureFavouritesAndASizedTemplateLabel) {
    ASSERT_TRUE(ParseFixture("list-home.json", "family"));
    auto* scene = graph.scene();
    auto* favorites = dynamic_cast<SG::Favorites*>(At(scene, {"Home", "Kitchen", "Favourites"}));
    ASSERT_NE(favorites, nullptr);
    EXPECT_EQ(favorites->uiLevel, 2);
    ASSERT_NE(scene->editedUIComponents.find("g-112"), nullptr);
    // The server's list reaches the node through the scene; only references that the
    // interface shows are found (101 is a project component only).
    scene->SetValue(MakeTextFrame(112, kpl::EProtocolDataFrameScope::Response, R"([{"id":"100"},{"id":"101"}])"));
    ASSERT_EQ(favorites->favoriteList.size(), 1u);
    EXPECT_EQ(favorites->favoriteList[0]->reference, "100");
    EXPECT_EQ(favorites->favoriteList[0]->eType(), SG::EType::Switch);

    // List style sizes its template texts by the list table.
    auto* plan = dynamic_cast<SG::MapTemplate*>(At(scene, {"Home", "Kitchen", "Plan"}));
    ASSERT_NE(plan, nullptr);
    ASSERT_EQ(plan->Components().size(), 1u);
    auto* pantry = plan->Components()[0];
    EXPECT_EQ(pantry->name, "Pantry");
    EXPECT_NEAR(pantry->scaleFactor, 0.0030f, 1e-7f);
    EXPECT_EQ(pantry->position.x, 40);
    EXPECT_EQ(pantry->position.y, 100 - 15);
    EXPECT_EQ(pantry->icons[0].size.w, 60);
}

TEST_F(SceneUserInterface, MapFixtureTemplatesLabelsTextSizesAndFavourites) {
    ASSERT_TRUE(ParseFixture("map-office.json", "office"));
    auto* scene = graph.scene();
    auto* plan = dynamic_cast<SG::MapTemplate*>(At(scene, {"Ground floor", "Offices", "Lobby plan"}));
    ASSERT_NE(plan, nullptr);
    const auto& parts = plan->Components();
    ASSERT_EQ(parts.size(), 3u);

    // The label example: placed as given, coloured, unsized.
    auto* hall = parts[0];
    EXPECT_EQ(hall->eType(), SG::EType::Label);
    EXPECT_EQ(hall->name, "Hall");
    EXPECT_EQ(hall->position.x, 10);
    EXPECT_EQ(hall->position.y, 20);
    EXPECT_EQ(hall->icons[0].size.w, 100);
    EXPECT_EQ(hall->icons[0].size.h, 30);
    EXPECT_TRUE(hall->icons[0].enableColors);
    EXPECT_EQ(hall->icons[0].color.r, 255);
    EXPECT_EQ(hall->icons[0].color.g, 128);
    EXPECT_EQ(hall->icons[0].color.b, 64);
    EXPECT_FLOAT_EQ(hall->scaleFactor, 1.0f);

    // Map style: font size 75 gives the scale 0.0017; a label moves up by its height
    // offset, an Info text left and up by its own offsets.
    auto* reception = parts[1];
    EXPECT_NEAR(reception->scaleFactor, 0.0017f, 1e-7f);
    EXPECT_EQ(reception->position.x, 200);
    EXPECT_EQ(reception->position.y, 100 - 15);
    EXPECT_EQ(reception->icons[0].color.a, 128);
    auto* temperature = parts[2];
    EXPECT_EQ(temperature->eType(), SG::EType::Info);
    EXPECT_EQ(temperature->reference, "706");
    EXPECT_NEAR(temperature->scaleFactor, 0.0017f, 1e-7f);
    EXPECT_EQ(temperature->position.x, 300 - 9);
    EXPECT_EQ(temperature->position.y, 200 - 8);
    EXPECT_EQ(temperature->viewMode, SG::EComponentGuiViewMode::TextOnly);
    EXPECT_EQ(temperature->icons[0].size.w, 80);

    ASSERT_TRUE(plan->ContainerSize());
    EXPECT_EQ(plan->ContainerSize()->w, 640);
    EXPECT_EQ(plan->BackgroundColor()->a, 128);
    EXPECT_EQ(plan->BorderColor()->b, 0x30);

    // The detail plan is opened from the lobby plan.
    auto* detail = dynamic_cast<SG::MapTemplate*>(At(scene, {"Ground floor", "Offices", "Lobby detail"}));
    ASSERT_NE(detail, nullptr);
    ASSERT_NE(detail->ShowComponent(), nullptr);
    EXPECT_EQ(detail->ShowComponent()->reference, "705");
    EXPECT_TRUE(plan->IsTrigger());
    EXPECT_FALSE(detail->IsTrigger());
    int opened = 0;
    detail->onOpenSelected() += [&] { ++opened; };
    plan->OpenMapTemplate();
    EXPECT_EQ(opened, 1);

    // Favourites: the placed lamp and the template's temperature are found, the blind
    // (not on any map) is not.
    auto* favorites = dynamic_cast<SG::Favorites*>(At(scene, {"Ground floor", "Offices", "Favourites"}));
    ASSERT_NE(favorites, nullptr);
    scene->SetValue(
        MakeTextFrame(707, kpl::EProtocolDataFrameScope::Response, R"([{"id":"700"},{"id":"701"},{"id":"706"}])"));
    ASSERT_EQ(favorites->favoriteList.size(), 2u);
    EXPECT_EQ(favorites->favoriteList[0]->reference, "700");
    EXPECT_EQ(favorites->favoriteList[1]->reference, "706");
    EXPECT_EQ(favorites->ValueToString(), R"([{"id":"700"},{"id":"701"},{"id":"706"}])");
}

TEST_F(SceneUserInterface, TheInterfaceNodesAreFoundByTheirFullNames) {
    // list style: a main item, a tab under it and a component row under the tab
    const std::string list =
        R"("userInterfaceStyle":"classic","UI":[{"UId":"r","parentUid":"t","name":"Row","referenceUId":"5","icon":)" +
        Icon() + R"(},{"UId":"t","parentUid":"m","UILevel":"level-12","name":"Tab","icon":)" + Icon() +
        R"(},{"UId":"m","name":"Main","icon":)" + Icon() + "}]";
    ASSERT_TRUE(Parse(Project(list, Component("5", "switch"))));
    SG::Scene* scene = graph.scene();
    EXPECT_EQ(At(scene, {"Main"}), scene->GetNodeByFullName("u.Main"));
    EXPECT_EQ(At(scene, {"Main", "Tab"}), scene->GetNodeByFullName("u.Main.Tab"));
    ASSERT_NE(nullptr, scene->GetNodeByFullName("u.Main.Tab.Row"));
    EXPECT_EQ(scene->GetComponentByReference("5"), scene->GetNodeByFullName("u.Main.Tab.Row"));

    // map style: main items and their maps
    const std::string map = R"("canvas":{"w":1024,"h":768},"UI":[{"name":"Ground","icon":)" + Icon() +
                            R"(,"maps":[{"name":"Hall","icon":)" + Icon() + R"(,"color":{"R":1,"G":2,"B":3}}]}])";
    ASSERT_TRUE(Parse(Project(map, Component("5", "switch"))));
    scene = graph.scene();
    EXPECT_EQ(At(scene, {"Ground"}), scene->GetNodeByFullName("u.Ground"));
    ASSERT_NE(nullptr, scene->GetNodeByFullName("u.Ground.Hall"));
    EXPECT_EQ(SG::EType::TabBar, scene->GetNodeByFullName("u.Ground.Hall")->eType());
}
