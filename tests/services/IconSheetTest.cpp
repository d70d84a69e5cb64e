// Icon sheets of a loaded scene cut into icon records, and the default scene icon.
#include "tests/services/ServicesTestSupport.h"

#include "engine/render/Texture2D.h"
#include "scene/SceneGraphScene.h"
#include "services/IconModelScene.h"
#include "services/vnIconRecipe.h"
#include "tests/support/testing/LogCapture.h"
#include "tools/make-project/ProjectBuilder.h"

#include <filesystem>
#include <random>
#include <string>

using app_test::AppTest;
using app_test::FakeMainController;
using app_test::FakeSession;
using engine::Vector3;

namespace {

namespace fs = std::filesystem;

// Writes a small project from a JSON description, loads it as a scene and checks how vnUtility
// cuts the declared sheets into icon records. Icon, Pan and Description only assemble the JSON
// text; Load turns it into a project file, parses that for one user and creates the textures.
// Connect then hands the session and the main controller to vnUtility, which keeps them until
// TearDown takes them back. A sheet can be cut only when both are connected, the scene is there
// and the project gives the sheet its cell sizes. The last test needs none of this and checks the
// fixed default icon.
std::string Icon(const char* sheet, int x, int y, int w, int h, int sheetW, int sheetH) {
    return "{\"position\": {\"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y) +
           "}, \"color\": {\"R\": 255, \"G\": 255, \"B\": 255}, \"size\": {\"w\": " + std::to_string(w) +
           ", \"h\": " + std::to_string(h) + "}, \"setSize\": {\"w\": " + std::to_string(sheetW) +
           ", \"h\": " + std::to_string(sheetH) +
           "}, \"scaleFactor\": 1, \"enableColors\": \"false\", \"status\": 0, " + "\"srcId\": \"" + sheet + "\"}";
}

// The member that makes an entry of "iconsPans" a sheet to be cut: the size of the whole picture
// and of one cell. Description leaves it out for "photo", which is how the tests get a picture
// that yields no icons. The text carries no comma of its own, so the caller has to end the
// preceding member with one.
std::string Pan(int w, int h, int iconW, int iconH) {
    return "\"Pan\": {\"params\": {\"imgHeight\": " + std::to_string(h) + ", \"imgWidth\": " + std::to_string(w) +
           ", \"iconsHeight\": " + std::to_string(iconH) + ", \"iconsWidth\": " + std::to_string(iconW) + "}}";
}

// One user whose interface shows a switch: the icons come from a 256 x 128 sheet of
// 64 x 64 icons ("sheet"), a 64 x 64 picture ("photo") and a sheet of `hugeW` x `hugeH`
// pixels of 1-pixel icons ("huge").
std::string Description(int hugeW, int hugeH) {
    // Positions are negative offsets into the sheet: x = -64 on 64-pixel cells means the second
    // cell of the first row.
    const std::string sheet = Icon("sheet", -64, 0, 64, 64, 256, 128);
    const std::string photo = Icon("photo", 0, 0, 64, 64, 64, 64);
    const std::string huge = Icon("huge", 0, 0, 1, 1, hugeW, hugeH);
    return R"({"project": {"Application": {"iconsPans": [
        {"id": "sheet", "path": "img/sheet.png", "pathSelected": "img/sheet-selected.png", )" +
           Pan(256, 128, 64, 64) + R"(},
        {"id": "photo", "path": "img/photo.png", "pathSelected": ""},
        {"id": "huge", "path": "img/huge.png", "pathSelected": "", )" +
           Pan(hugeW, hugeH, 1, 1) + R"(}]},
      "Components": [{"UId": "100", "type": "switch", "reversed": "false", "name": "Light", "icons": [)" +
           sheet + ", " + huge + R"(]}],
      "Users": [{"name": "dora", "id": "1", "linkedUserId": "", "userInterfaceStyle": "classic", "locale": "en-US",
                 "userlevel": "", "logoutIcon": )" +
           sheet + R"(, "homeIcon": )" + sheet + R"(, "UI": [
          {"UId": "m1", "name": "Home", "icon": )" +
           sheet + R"(},
          {"UId": "t1", "parentUid": "m1", "UILevel": "level-12", "name": "Tab", "icon": )" +
           photo + R"(},
          {"UId": "r1", "parentUid": "t1", "UILevel": "level-2", "name": "Light", "referenceUId": "100", "icon": )" +
           sheet + R"(}]}]},
      "images": [
        {"path": "img/sheet.png", "draw": {"width": 256, "height": 128, "fill": "3060C0", "accent": "FFFFFF", "grid": 64}},
        {"path": "img/sheet-selected.png", "draw": {"width": 256, "height": 128, "fill": "C06030", "accent": "FFFFFF", "grid": 64}},
        {"path": "img/photo.png", "draw": {"width": 64, "height": 64, "fill": "808080"}},
        {"path": "img/huge.png", "draw": {"width": 8, "height": 8, "fill": "808080"}}]})";
}

// Gives each test its own folder, scene, session, controller and textures. vnUtility is handed the
// addresses of members of this object, so the connection must not outlast the fixture.
class IconSheetTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        std::random_device rd;
        // Two random numbers in the name keep test processes that run at the same time out of each
        // other's folders.
        dir = fs::temp_directory_path() / ("tav-icons-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        // Both pointers are withdrawn first, while the session and the controller still exist;
        // left in place they would point at destroyed members when the next test runs.
        vnUtility::set_tavController(nullptr);
        vnUtility::set_tav_model(nullptr);
        // The scene goes before the folder that holds the project file it was parsed from.
        graph.reset();
        std::error_code ec;
        // With the error code argument a folder that cannot be removed raises no exception, so the
        // base class teardown below still runs.
        fs::remove_all(dir, ec);
        AppTest::TearDown();
    }
    // Loads the project for "dora"; the session hands out its scene, the main controller
    // holds the sheet's two textures.
    void Load(int hugeW = 64, int hugeH = 64) {
        tav::ProjectBuilder builder;
        std::string error;
        ASSERT_TRUE(builder.LoadDescription(Description(hugeW, hugeH), &error)) << error;
        const std::string db = (dir / "project.ruvo").string();
        ASSERT_TRUE(builder.Write(db, &error)) << error;
        graph = std::make_unique<kpl::Ruvo::SceneGraph>();
        // "dora" has to be the name of the user in Description, whose interface the scene is
        // parsed for.
        ASSERT_TRUE(graph->ParseFromDb(db, "dora", "3.2.0"));
        session.sceneRoot = graph->scene();
        ASSERT_TRUE(session.sceneRoot);
        // One picture serves both textures, so their pixels are equal and the tests can tell
        // normal from selected only by comparing the texture objects. Its 256 x 128 pixels match
        // the size the description declares for the sheet.
        const auto png = tav::ProjectBuilder::DrawPng(256, 128, {48, 96, 192, 255}, {255, 255, 255, 255}, 64);
        normal = resources.CreateTexture2D("sheet", png);
        // The selected picture is found by name: the sheet's id followed by "_selected".
        selected = resources.CreateTexture2D("sheet_selected", png);
        controller.resourcesManager = &resources;
    }
    // Kept apart from Load so that a test can connect only one of the two, or change the resources
    // before any icon is cut.
    void Connect() {
        vnUtility::set_tav_model(&controller);
        vnUtility::set_tavController(&session);
    }

    fs::path dir;
    std::unique_ptr<kpl::Ruvo::SceneGraph> graph;
    FakeSession session;
    FakeMainController controller;
    kpl::Stage::ResourcesManager resources;
    // Held here for comparison with the textures the records carry.
    std::shared_ptr<engine::Texture2D> normal, selected;
};

} // namespace

TEST_F(IconSheetTest, ASheetGivesOneRecordPerCellRowByRow) {
    Load();
    Connect();
    const auto icons = vnUtility::GetIcons("sheet");
    // 256 / 64 = 4 columns and 128 / 64 = 2 rows make 8 cells.
    ASSERT_EQ(icons.size(), 8u);
    // The order is part of the expectation: x falls by 64 within a row, and after four cells y
    // falls by 64 and x starts again at 0.
    const float positions[8][2] = {{0, 0},   {-64, 0},   {-128, 0},   {-192, 0},
                                   {0, -64}, {-64, -64}, {-128, -64}, {-192, -64}};
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const IconModel& m = icons[i];
        EXPECT_EQ(m.position(), Vector3(positions[i][0], positions[i][1], 0)) << i;
        EXPECT_EQ(m.srcID(), "sheet");
        EXPECT_EQ(m.size(), Vector3(64, 64, 0));
        EXPECT_EQ(m.mapSize(), Vector3(256, 128, 0));
        EXPECT_EQ(m.Icon(), normal);
        EXPECT_EQ(m.IconSelected(), selected);
        EXPECT_EQ(m.IconTextureColor(), engine::Color32(255, 255, 255, 255));
        EXPECT_EQ(m.editMode(), EEditMode::Normal);
        EXPECT_EQ(m.repeattime(), -1);
        // the rectangle of the cell, offsets from the bottom-left of the sheet
        EXPECT_EQ(m.IconTextureSize(), Vector3(0.25f, 0.5f, 0)) << i;
        // The top row has the offset 0.5 because texture coordinates count from the bottom. Cell
        // 5, for example, is column 5 % 4 = 1 of the lower row, so its offset is (0.25, 0).
        EXPECT_EQ(m.IconTextureOffset(), Vector3((i % 4) * 0.25f, i < 4 ? 0.5f : 0.0f, 0)) << i;
        EXPECT_EQ(m.IconSelectedTextureOffset(), m.IconTextureOffset());
    }
    // "photo" is missing because its entry has no cell sizes; the others come in the order of the
    // description.
    EXPECT_EQ(vnUtility::GetIconsIDs(), (std::vector<std::string>{"sheet", "huge"}));
}

// Adds the requirements one at a time, first nothing, then a session, then the controller with its
// resources, and finally takes the scene away again. Every stage must give an empty list, not a
// crash.
TEST_F(IconSheetTest, NothingWithoutSessionResourcesOrSheet) {
    EXPECT_TRUE(vnUtility::GetIcons("sheet").empty()); // no session
    EXPECT_TRUE(vnUtility::GetIconsIDs().empty());
    Load();
    vnUtility::set_tavController(&session);
    EXPECT_TRUE(vnUtility::GetIcons("sheet").empty()); // no main controller, so no resources
    Connect();
    EXPECT_TRUE(vnUtility::GetIcons("photo").empty()); // a picture, no sheet
    EXPECT_TRUE(vnUtility::GetIcons("missing").empty());
    // Only the scene is removed here; session and controller stay connected, so this check covers
    // the missing scene alone.
    session.sceneRoot = nullptr;
    EXPECT_TRUE(vnUtility::GetIcons("sheet").empty()); // no scene
    EXPECT_TRUE(vnUtility::GetIconsIDs().empty());
}

TEST_F(IconSheetTest, ASheetOfTooManyCellsIsRefusedWithALogLine) {
    Load(100000, 100000); // ten thousand million 1-pixel cells, as a project may claim
    Connect();
    tavtest::LogCapture log;
    // The picture itself is drawn with 8 x 8 pixels, so it is only the declared size that is
    // large: 100000 * 100000 cells of one pixel.
    EXPECT_TRUE(vnUtility::GetIcons("huge").empty());
    EXPECT_TRUE(log.Contains("huge"));
    // The refusal concerns the one sheet; the others of the same project are still cut.
    EXPECT_EQ(vnUtility::GetIcons("sheet").size(), 8u);
}

// A project may give a sheet no selected picture: its pressed look then shows the sheet's
// own picture, not a plain square.
TEST_F(IconSheetTest, ASheetWithoutSelectedPictureShowsItsOwnWhenPressed) {
    Load();
    // The texture must be gone before the icons are cut. The fixture's own pointer still holds the
    // object, so what fails from here on is the lookup by name.
    resources.DestroyTexture2D("sheet_selected");
    Connect();
    const auto icons = vnUtility::GetIcons("sheet");
    ASSERT_EQ(icons.size(), 8u);
    for (const IconModel& m : icons) EXPECT_EQ(m.IconSelected(), normal);
    // The fallback is the normal sheet of the same id. With no sheet of that id, or no resources
    // at all, the answer is null.
    EXPECT_EQ(vnIconRecipe::SelectedSheet(&resources, "sheet"), normal);
    EXPECT_EQ(vnIconRecipe::SelectedSheet(&resources, "missing"), nullptr);
    EXPECT_EQ(vnIconRecipe::SelectedSheet(nullptr, "sheet"), nullptr);
}

// Counting from 0, cells of 100 x 102 pixels put column 6 at x = -6 * 100 = -600 and row 14 at y =
// -14 * 102 = -1428. The vertical offset is measured from the bottom of the 2000-pixel sheet:
// (2000 - 1428 - 102) / 2000 = 0.235.
TEST(DefaultIcon, ColumnSixRowFourteenOfTheAppSheet) {
    const auto icon = IconModelScene::defaultIcon();
    EXPECT_EQ(icon.srcId, "TAVIcons");
    EXPECT_TRUE(icon.name.empty());
    EXPECT_EQ(icon.position.x, -600);
    EXPECT_EQ(icon.position.y, -1428);
    EXPECT_FALSE(icon.enableColors);
    EXPECT_EQ(icon.color.a, 255);
    EXPECT_FLOAT_EQ(icon.textureTransform.size[0], 0.1f);
    EXPECT_FLOAT_EQ(icon.textureTransform.size[1], 102.0f / 2000);
    EXPECT_FLOAT_EQ(icon.textureTransform.offset[0], 0.6f);
    EXPECT_FLOAT_EQ(icon.textureTransform.offset[1], (2000 - 1428 - 102) / 2000.0f);
}
