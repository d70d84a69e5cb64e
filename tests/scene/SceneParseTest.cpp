// The project parse: sample projects made with the project generator, the structure
// failures, the component dispatch and the parameter-list form.
#include "tests/scene/SceneTestSupport.h"

#include "core/Utility.h"
#include "scene/SceneWeekTimer.h"
#include "scene/SceneWeekTimerCollectionCalendar.h"
#include "tests/support/testing/LogCapture.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include <gtest/gtest.h>

#include <algorithm>

using namespace scene_test;

namespace {

// Gives the direct children in tree order, so comparisons check order as well as content. The cast
// is unchecked: pass only nodes whose children are all SG::Base.
std::vector<std::string> ChildNames(const kpl::Tree* node) {
    std::vector<std::string> names;
    for (const kpl::Tree* child : node->children()) names.push_back(static_cast<const SG::Base*>(child)->name);
    return names;
}

// Looks one level down and returns the first match, or null when there is none. Deeper nodes need
// one call per level, and the inner result must not be null, because it is used at once.
SG::Base* FindChild(const kpl::Tree* node, const std::string& name) {
    for (kpl::Tree* child : node->children()) {
        auto* b = static_cast<SG::Base*>(child);
        if (b->name == name) return b;
    }
    return nullptr;
}

// Takes any table that yields key and value pairs, and keeps the table's own order. That order is
// not alphabetical: "sheet-office" is expected before "../img/floor.png" further down.
std::vector<std::string> Keys(const auto& table) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : table) keys.push_back(key);
    return keys;
}

// A project around some component records, with one user "u" in list style.
std::string MiniProject(const std::string& components, const std::string& iconsPans = "[]") {
    // The component records are passed as comma-separated text without brackets, which are added
    // here, while iconsPans must be a complete array. The user has no "linkedUserId", so its own
    // interface is used.
    return R"({"Application":{"iconsPans":)" + iconsPans + R"(},"Components":[)" + components +
           R"(],"Users":[{"name":"u","id":"1","description":"","userInterfaceStyle":"classic",)"
           R"("logoutIcon":{},"homeIcon":{},"UI":[]}]})";
}

// A test may parse several times with the one graph. Each parse sets up a new scene, so pointers
// taken from an earlier scene must be fetched again through graph.scene().
class SceneParse : public ::testing::Test {
protected:
    SG::ParseResult Parse(const std::string& fixture, const std::string& user, const std::string& version = "3.2.1") {
        return graph.ParseFromDb(BuildFixture(folder, fixture), user, version);
    }
    // Takes project text directly, for tests that need only a few records. The fixed version 3.2.1
    // falls in the range whose colour presets start at 900001.
    SG::ParseResult ParseText(const std::string& projectJson, const std::string& user = "u") {
        return graph.ParseFromDb(BuildProject(folder, projectJson), user, "3.2.1");
    }
    TempFolder folder;
    SG graph;
};

} // namespace

TEST_F(SceneParse, ServerVersionDecidesTheColourPresetReferences) {
    struct Case {
        const char* version;
        int v0, v1, v2;
        const char* patch;
        int firstPreset;
    };
    const Case cases[] = {
        {"3.2.1", 3, 2, 0, "1", 900001}, {"3.1.4.7", 3, 1, 4, "7", 10001}, {"", 0, 0, 0, "", 10001},
        {"abc", 0, 0, 0, "abc", 10001},  {"4.0", 4, 0, 0, "0", 900001},    {"3.2.1.5.9", 3, 2, 1, "5", 900001},
        {"x.3.y", 0, 3, 0, "y", 10001},
    };
    // Built once, since only the version passed to the parse differs between the rows.
    const std::string db = BuildFixture(folder, "list-home.json");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        ASSERT_TRUE(graph.ParseFromDb(db, "ben", c.version));
        EXPECT_EQ(graph.serverV0(), c.v0);
        EXPECT_EQ(graph.serverV1(), c.v1);
        EXPECT_EQ(graph.serverV2(), c.v2);
        EXPECT_EQ(graph.serverPatch(), c.patch);
        const auto& presets = graph.scene()->colorPresets();
        // Exactly twelve on every pass shows that presets of the previous parse do not pile up. It
        // also guards the fixed indexes 0 and 11 used next.
        ASSERT_EQ(presets.size(), 12u);
        EXPECT_EQ(presets[0]->reference, std::to_string(c.firstPreset));
        EXPECT_EQ(presets[11]->reference, std::to_string(c.firstPreset + 11));
        EXPECT_EQ(presets[11]->name, "Global Color Preset 12");
        EXPECT_EQ(presets[0]->eType(), SG::EType::ColorPreset);
        EXPECT_EQ(graph.scene()->GetComponentByReference(std::to_string(c.firstPreset)), presets[0]);
    }
}

// Two sources are mixed here. The locale and levels in scene->user are those of the person who
// logged in, while the scene's name, description, locale and menu flags come from the linked
// interface. Code that needs the person's language must read user.locale, not scene->locale: here
// it-IT against en-GB.
TEST_F(SceneParse, ALinkedUserShowsTheOtherInterfaceWithItsOwnLocaleAndLevels) {
    ASSERT_TRUE(Parse("list-home.json", "anna"));
    auto* scene = graph.scene();
    EXPECT_EQ(scene->user.name, "family");
    EXPECT_EQ(scene->user.linkedUserId, "2");
    EXPECT_EQ(scene->user.locale, "it-IT");
    EXPECT_EQ(scene->user.userlevel, (std::vector<std::string>{"admin", "guest"}));
    // The interface settings are the linked user's.
    EXPECT_EQ(scene->name, "family");
    EXPECT_EQ(scene->description, "Family interface");
    EXPECT_EQ(scene->locale, "en-GB");
    EXPECT_FALSE(scene->isGuiMapStyle);
    EXPECT_TRUE(scene->isClassicMainMenuTextVisible) << "the linked interface's flag, not her own";
    EXPECT_TRUE(scene->isClassicSubMenuTextVisible);
}

TEST_F(SceneParse, UsersWithoutALinkOrWithAnUnknownLinkKeepTheirOwnInterface) {
    ASSERT_TRUE(Parse("list-home.json", "ben"));
    EXPECT_EQ(graph.scene()->name, "ben");
    // The two users end with the same kind of scene but different user data. Without a link the
    // user record stays empty, so scene->name is the only place that holds the name.
    EXPECT_TRUE(graph.scene()->user.name.empty()); // no "linkedUserId": the user stays empty
    EXPECT_TRUE(graph.scene()->user.locale.empty());

    ASSERT_TRUE(Parse("list-home.json", "carl"));
    EXPECT_EQ(graph.scene()->name, "carl");
    EXPECT_EQ(graph.scene()->user.name, "carl");
    // The link leads to no user. The parse falls back to the person's own interface and succeeds,
    // but the identifier stays as it was written in the project.
    EXPECT_EQ(graph.scene()->user.linkedUserId, "99");
    EXPECT_EQ(graph.scene()->user.locale, "de-DE");
}

// A failed parse still leaves a scene that can be used: the shell exists, while presets,
// components and pictures have not been filled. Callers have to test the result, as a non-null
// scene says nothing about success.
TEST_F(SceneParse, AMissingUserIsReportedAndLeavesOnlyTheFixedNodes) {
    tavtest::LogCapture log;
    const auto result = Parse("list-home.json", "nobody");
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error, "User nobody node found");
    EXPECT_TRUE(log.Contains("User nobody node found"));
    auto* scene = graph.scene();
    EXPECT_TRUE(scene->colorPresets().empty());
    EXPECT_EQ(scene->componentsFolder->ChildCount(), 0u);
    EXPECT_TRUE(scene->images.empty());
    EXPECT_NE(scene->shell, nullptr);
}

TEST_F(SceneParse, StructureFailuresAreReported) {
    // Each text adds one piece to the one before, so the messages also fix the order of the
    // checks: root, Application, iconsPans, Components, Users, names. An iconsPans that is an
    // object is refused in the same words as a missing one, since it has to be an array.
    const std::pair<std::string, std::string> cases[] = {
        {"", "No root node found"},
        {"[1,2]", "No root node found"},
        {"{}", "No Application node found"},
        {R"({"Application":{}})", "No Application -> iconsPans node found"},
        {R"({"Application":{"iconsPans":{}}})", "No Application -> iconsPans node found"},
        {R"({"Application":{"iconsPans":[]}})", "No Components node found"},
        {R"({"Application":{"iconsPans":[]},"Components":[]})", "No Users node found"},
        {R"({"Application":{"iconsPans":[]},"Components":[],"Users":[{"name":"u"},{"name":"u"}]})",
         "Duplicate user name u"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        // A new capture for each case, so that a message logged by an earlier text cannot satisfy
        // this one's check.
        tavtest::LogCapture log;
        const auto result = ParseText(text);
        EXPECT_FALSE(result);
        EXPECT_EQ(result.error, message);
        EXPECT_TRUE(log.Contains(message));
        ASSERT_NE(graph.scene(), nullptr);
    }
    // A file that does not exist ends in the same message as an empty project, so the two cannot
    // be told apart by the error text.
    const auto missing = graph.ParseFromDb(folder.Path("no-such.ruvo"), "u", "");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.error, "No root node found");
}

// Bad records cost only themselves and the parse still succeeds. Of two records with identifier
// 100 the first is kept, so the order in the project decides which name appears.
TEST_F(SceneParse, ComponentsWithoutIdentifierOrTwiceAreLoggedAndSkipped) {
    tavtest::LogCapture log;
    ASSERT_TRUE(Parse("odd-components.json", "u"));
    EXPECT_EQ(log.Count("NONE!!!!!!!!!!!!!!!!"), 2u);
    EXPECT_EQ(log.Count("duplicate 100"), 1u);
    const auto* folderNode = graph.scene()->componentsFolder;
    EXPECT_NE(FindChild(folderNode, "Kitchen light"), nullptr); // the first record stays
    EXPECT_EQ(FindChild(folderNode, "Second kitchen light"), nullptr);
    EXPECT_EQ(FindChild(folderNode, "No identifier"), nullptr);
    EXPECT_EQ(FindChild(folderNode, "Placeholder"), nullptr);
}

TEST_F(SceneParse, OddComponentsBecomeUnknownNodesOrStayOutside) {
    ASSERT_TRUE(Parse("odd-components.json", "u"));
    auto* scene = graph.scene();
    const auto* folderNode = scene->componentsFolder;
    // The list holds only top-level nodes. "Hall light" is absent because it sits under "Ground
    // floor", and the records that were skipped leave no gap or empty node.
    EXPECT_EQ(ChildNames(folderNode),
              (std::vector<std::string>{"Kitchen light", "Not a chart", "Ground floor", "Something new"}));
    // A type is matched with its letter case; a kind this client does not know is kept as unknown.
    EXPECT_EQ(FindChild(folderNode, "Not a chart")->eType(), SG::EType::Unknown);
    EXPECT_EQ(FindChild(folderNode, "Something new")->eType(), SG::EType::Unknown);
    EXPECT_EQ(FindChild(folderNode, "Something new")->usertitle, "Odd one");
    // Children follow their parent; a missing parent leaves the node outside.
    EXPECT_EQ(ChildNames(FindChild(folderNode, "Ground floor")), (std::vector<std::string>{"Hall light"}));
    EXPECT_EQ(scene->GetComponentsByReference("109"), nullptr);
}

TEST_F(SceneParse, ProjectComponentsGoToTheComponentsFolderByKind) {
    ASSERT_TRUE(Parse("list-home.json", "ben"));
    auto* scene = graph.scene();
    const auto* folderNode = scene->componentsFolder;
    EXPECT_EQ(folderNode->name, "My components");
    // The folder keeps the order of the project's records, and the nested "Hall light" does not
    // appear at this level.
    EXPECT_EQ(ChildNames(folderNode),
              (std::vector<std::string>{"Kitchen light", "Kitchen blind", "Note", "Outside temperature", "Energy",
                                        "Hall dimmer", "Ground floor", "Beacon present", "Favourites", "Plan"}));
    const std::pair<const char*, SG::EType> kinds[] = {
        {"Kitchen light", SG::EType::Switch}, {"Kitchen blind", SG::EType::Slider},
        {"Note", SG::EType::Label},           {"Outside temperature", SG::EType::Info},
        {"Energy", SG::EType::Chart},         {"Hall dimmer", SG::EType::WidgetDimmer},
        {"Ground floor", SG::EType::Group},
    };
    for (const auto& [name, kind] : kinds) {
        SCOPED_TRACE(name);
        auto* node = FindChild(folderNode, name);
        // Stops before the pointer is used: FindChild returns null if a component was renamed or
        // placed under another parent.
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->eType(), kind);
        EXPECT_EQ(node->eGfxStyle, SG::EGfxStyle::Row);
        EXPECT_EQ(node->icons.size(), 2u);
    }
    auto* lamp = FindChild(folderNode, "Kitchen light");
    EXPECT_EQ(lamp->reference, "100");
    EXPECT_EQ(lamp->usertitle, "Main light");
    EXPECT_EQ(lamp->icons[1].index, 1);
    // Children follow their parent.
    EXPECT_EQ(ChildNames(FindChild(folderNode, "Ground floor")), (std::vector<std::string>{"Hall light"}));
    EXPECT_EQ(FindChild(FindChild(folderNode, "Ground floor"), "Hall light")->GetFullName(),
              "My components.Ground floor.Hall light"); // the folder stands outside the scene tree
    // Project components are not registered under their references.
    EXPECT_EQ(scene->GetComponentsByReference("100"), nullptr);
    EXPECT_EQ(scene->GetComponentsByReference("108"), nullptr);
}

TEST_F(SceneParse, SceneWideNodesTakeTheirRecords) {
    ASSERT_TRUE(Parse("list-home.json", "ben"));
    auto* scene = graph.scene();
    EXPECT_EQ(scene->shell->name, "Shell");
    EXPECT_EQ(scene->shell->reference, "999999");
    EXPECT_EQ(scene->logicDataTunnel->name, "Tunnel");
    EXPECT_EQ(scene->logicDataTunnel->reference, "401");
    EXPECT_EQ(scene->logicDataTunnel->icons.size(), 2u);
    EXPECT_TRUE(scene->isSunriseSunsetPresent);
    EXPECT_EQ(scene->systemBroadcastMessage->reference, "1010022");
    // Several nodes can share the shell's reference, so the test looks at the first entry and not
    // at GetComponentByReference, which prefers nodes with icons and otherwise the last one.
    auto* shellList = scene->GetComponentsByReference("999999");
    ASSERT_NE(shellList, nullptr);
    EXPECT_EQ(shellList->front(), scene->shell);

    ASSERT_EQ(scene->iBeacons.size(), 1u);
    const auto* beacon = scene->iBeacons[0];
    EXPECT_EQ(beacon->UUID(), "f7826da6-4fa2-4e98-8024-bc5b71e0893e");
    EXPECT_EQ(beacon->Major(), "7");
    EXPECT_EQ(beacon->Minor(), "42");
    EXPECT_EQ(beacon->Users(), (std::vector<std::string>{"anna", "ben"}));
    EXPECT_FLOAT_EQ(beacon->StatusLevel(), -70.5f);
    // The beacon's status is a node of its own and, unlike the components in the folder, is
    // registered under its reference. A frame sent to 404 through the scene can therefore reach
    // it.
    ASSERT_NE(beacon->Status(), nullptr);
    EXPECT_EQ(beacon->Status()->reference, "404");
    EXPECT_EQ(scene->GetComponentByReference("404"), beacon->Status());
}

TEST_F(SceneParse, CalendarsAreWiredToTheirWeekTimers) {
    ASSERT_TRUE(Parse("list-home.json", "ben"));
    auto* scene = graph.scene();
    EXPECT_EQ(Keys(scene->weekTimers), (std::vector<std::string>{"200", "201", "202", "203"}));
    // find gives a pointer to the stored entry, or null for an unknown key. The cast of null is
    // null again, so the single check below covers a missing timer as well as a node of the wrong
    // kind.
    auto* morning =
        dynamic_cast<SG::WeekTimer*>(scene->weekTimers.find("200") ? *scene->weekTimers.find("200") : nullptr);
    ASSERT_NE(morning, nullptr);
    EXPECT_TRUE(morning->isDefault);
    EXPECT_EQ(scene->GetComponentByReference("201")->name, "Evening");

    // The main calendar holds its own timers; the default (Morning) gets no dates.
    auto* main = dynamic_cast<SG::WeekTimerCalendar*>(scene->GetComponentByReference("300"));
    ASSERT_NE(main, nullptr);
    // Only timers that need dates appear here, as pairs of identifier and name. The shell's copy
    // below lists both Morning and Evening, so the two lists must not be taken for one another.
    EXPECT_EQ(main->timersCalendar().GetTimers(),
              (kpl::Ruvo::SceneWeekTimerCollectionCalendar::TimerList{{201, "Evening"}}));
    // The component it controls got a copy for its own parameter.
    auto* shellTimers = scene->shell->GetTimers();
    ASSERT_NE(shellTimers, nullptr);
    EXPECT_EQ(shellTimers->GetAllTimersWeekNames(), (std::vector<std::string>{"Morning", "Evening"}));
    EXPECT_EQ(shellTimers->GetTimerWeekByID(200)->pid(), 999999u);

    // The calendar without timers becomes the default one with every other timer.
    EXPECT_EQ(Keys(scene->weekTimersCalendars), (std::vector<std::string>{"301"}));
    // The scene's own collection holds just the timers that no calendar claimed. These are the
    // ones the default calendar shows as well.
    EXPECT_EQ(scene->timers.GetAllTimersWeekNames(), (std::vector<std::string>{"Holiday", "Never listed"}));
    auto* spare = dynamic_cast<SG::WeekTimerCalendar*>(scene->GetComponentByReference("301"));
    ASSERT_NE(spare, nullptr);
    EXPECT_EQ(spare->timersCalendar().GetAllWeekTimersNames(), (std::vector<std::string>{"Holiday", "Never listed"}));
}

// Timer 20 is listed by calendar 30 and stays. Timer 21 is listed nowhere, and no calendar without
// a list exists to take it, so it goes from both the timer table and the reference table.
TEST_F(SceneParse, WithoutALeftOverCalendarUnlistedTimersAreDropped) {
    auto timer = [](const char* uid, const char* name) {
        return std::string(R"({"UId":")") + uid + R"(","type":"weektimer","name":")" + name + R"(","icons":[]})";
    };
    // The value of "gui/weeks" is itself JSON stored as text, which is why its quotes are escaped
    // inside the raw string.
    const std::string calendar =
        R"({"UId":"30","type":"weektimercalendar","name":"Cal","icons":[],"gui/weeks":"[{\"UId\":\"20\"}]"})";
    ASSERT_TRUE(ParseText(MiniProject(timer("20", "A") + "," + timer("21", "B") + "," + calendar)));
    EXPECT_EQ(Keys(graph.scene()->weekTimers), (std::vector<std::string>{"20"}));
    EXPECT_EQ(graph.scene()->GetComponentsByReference("21"), nullptr);

    // A timer listed by two calendars fails the parse at the second calendar.
    const std::string second =
        R"({"UId":"31","type":"weektimercalendar","name":"Cal 2","icons":[],"gui/weeks":"[{\"UId\":\"20\"}]"})";
    // Here the whole parse fails, unlike with a duplicate component, which is only skipped. Timer
    // 20 already belongs to calendar 30 when calendar 31 claims it.
    const auto result = ParseText(MiniProject(timer("20", "A") + "," + calendar + "," + second));
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error, "The week timer 20 belongs to two calendars");
}

TEST_F(SceneParse, PicturesAreLoadedOnlyWhenTheInterfaceNamesThem) {
    ASSERT_TRUE(Parse("list-home.json", "ben"));
    auto* scene = graph.scene();
    // The components folder's sheet is not loaded; the home and logout icons' sheet is.
    EXPECT_EQ(Keys(scene->images), (std::vector<std::string>{"sheet-main"}));
    const auto& sheet = *scene->images.find("sheet-main");
    // The data is optional: an entry can stand in the table with no bytes behind it. Both forms,
    // normal and selected, must be present before they are decoded or compared.
    ASSERT_TRUE(sheet->data.has_value());
    ASSERT_TRUE(sheet->dataSelected.has_value());
    EXPECT_TRUE(sheet->isIcons);
    EXPECT_EQ(sheet->iconsSize.w, 32);
    int w = 0, h = 0, channels = 0;
    // Asks for four channels whatever the file holds, so every pixel takes four bytes and
    // pixels[3] is the alpha of the top left one. An alpha of 0 there is the clear ground.
    unsigned char* pixels =
        stbi_load_from_memory(sheet->data->data(), static_cast<int>(sheet->data->size()), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    // drawn from the icon font four times as large as the sheet names (a sharper sheet of
    // the same cells), white glyphs on a clear ground
    EXPECT_EQ(w, 4 * 128);
    EXPECT_EQ(h, 4 * 128);
    EXPECT_EQ(pixels[3], 0);
    // The decoded buffer belongs to the caller and has to be given back through the library's own
    // function.
    stbi_image_free(pixels);
    EXPECT_NE(*sheet->data, *sheet->dataSelected);
    EXPECT_EQ(scene->homeIcon->icons.size(), 1u);
    EXPECT_EQ(scene->homeIcon->icons[0].index, 3);

    ASSERT_TRUE(Parse("map-office.json", "office"));
    // The second parse set up another scene, so the pointer from the first must not be used any
    // longer.
    scene = graph.scene();
    EXPECT_EQ(Keys(scene->images),
              (std::vector<std::string>{"sheet-office", "../img/floor.png", "../img/office-plan.png"}));
    ASSERT_NE(scene->sceneBackgroundImage, nullptr);
    // The picture is shared: the background points to the entry in the table, not to a copy. The
    // key is the path as written in the project, "../img/floor.png", while the entry's path field
    // has the leading parent step cut off.
    EXPECT_EQ(scene->sceneBackgroundImage, *scene->images.find("../img/floor.png"));
    EXPECT_EQ(scene->sceneBackgroundImage->path, "/img/floor.png");
    ASSERT_TRUE(scene->sceneBackgroundImage->data.has_value());
    const auto& backdrop = *scene->sceneBackgroundImage->data;
    // Reads only the size from the header and allocates no pixels, so nothing needs to be freed
    // here.
    ASSERT_TRUE(stbi_info_from_memory(backdrop.data(), static_cast<int>(backdrop.size()), &w, &h, &channels));
    EXPECT_EQ(w, 1024); // the backdrop behind the pages
    EXPECT_EQ(h, 768);
    // the drawn floor plan is the first tab's picture
    const SG::Base* ground = FindChild(scene, "Ground floor");
    ASSERT_NE(ground, nullptr);
    // The cast checks the kind as well. FindChild may return null, which the cast passes on to the
    // check below.
    const auto* offices = dynamic_cast<const SG::TabBar*>(FindChild(ground, "Offices"));
    ASSERT_NE(offices, nullptr);
    ASSERT_NE(offices->background, nullptr);
    EXPECT_EQ(offices->background, *scene->images.find("../img/office-plan.png"));
    ASSERT_TRUE(offices->background->data.has_value());
    const auto& plan = *offices->background->data;
    ASSERT_TRUE(stbi_info_from_memory(plan.data(), static_cast<int>(plan.size()), &w, &h, &channels));
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);
}

// A picture path is a key into the project database. The test puts a real file at exactly that
// path and expects its bytes never to show up, first without and then with a row of the same name.
TEST_F(SceneParse, PicturePathsAreLookedUpAsDataNeverAsFiles) {
    const std::string onDisk = folder.Path("private.png");
    { std::ofstream(onDisk, std::ios::binary) << "file bytes"; }
    const std::string user = R"({"name":"u","id":"1","description":"","logoutIcon":{},"homeIcon":{},"UI":[],)"
                             R"("backgroundImage":")" +
                             onDisk + R"("})";
    const std::string project = R"({"Application":{"iconsPans":[]},"Components":[],"Users":[)" + user + "]}";
    ASSERT_TRUE(ParseText(project));
    // The entry for the picture is made even though no data was found, so code that draws the
    // background must check data as well as the pointer.
    ASSERT_NE(graph.scene()->sceneBackgroundImage, nullptr);
    EXPECT_FALSE(graph.scene()->sceneBackgroundImage->data.has_value()); // no row of that name

    tav::ProjectBuilder builder;
    builder.SetProjectJson(project);
    // The row's name equals the path on disk and only the bytes differ. A result of {1, 2, 3} can
    // therefore have come from the database alone.
    builder.AddImage(onDisk, {1, 2, 3});
    builder.Write(folder.Path("with-row.ruvo"));
    ASSERT_TRUE(graph.ParseFromDb(folder.Path("with-row.ruvo"), "u", ""));
    ASSERT_TRUE(graph.scene()->sceneBackgroundImage->data.has_value());
    EXPECT_EQ(*graph.scene()->sceneBackgroundImage->data, (kpl::Bytes{1, 2, 3}));
}

TEST_F(SceneParse, MapStyleSceneSettings) {
    ASSERT_TRUE(Parse("map-office.json", "office"));
    auto* scene = graph.scene();
    EXPECT_TRUE(scene->isGuiMapStyle); // no style key and no "parentUid" entry
    EXPECT_EQ(scene->name, "office");
    EXPECT_EQ(scene->mainBarFontSize, 22);
    EXPECT_EQ(scene->canvas.w, 1024);
    EXPECT_EQ(scene->canvas.h, 768);
    // The division must be done in floating point: as whole numbers 1024 / 768 would give 1
    // instead of about 1.33.
    EXPECT_FLOAT_EQ(scene->aspectRatio, 1024.0f / 768.0f);
    EXPECT_EQ(scene->mainBarWidth, 320);
    EXPECT_EQ(scene->tabBarHeight, 200);
    EXPECT_FALSE(scene->isMainBarFlipped);
    EXPECT_TRUE(scene->isTabBarFlipped);
    EXPECT_EQ(scene->barsColors.r, 255);
    EXPECT_EQ(scene->barsColors.g, 128);
    EXPECT_EQ(scene->barsColors.b, 0);
    EXPECT_EQ(scene->barsColors.a, 127);
    EXPECT_TRUE(scene->isBlurred);
    EXPECT_EQ(scene->sceneBackgroundColor.g, 0x20);
    EXPECT_TRUE(scene->sceneBackgroundImageLetterBox);
    EXPECT_EQ(ChildNames(scene->componentsFolder).size(), 9u);
}

// A and B name each other as parent, and C names itself. Placing one of the pair under the other
// works, but the reverse would close the ring and is refused, as is C, which makes two messages.
// No node of the ring hangs on the folder, so it stays empty. The parse itself succeeds.
TEST_F(SceneParse, ParentCyclesAreRefused) {
    const std::string components = R"({"UId":"1","type":"group","name":"A","icons":[],"parentUId":"2"},)"
                                   R"({"UId":"2","type":"group","name":"B","icons":[],"parentUId":"1"},)"
                                   R"({"UId":"3","type":"group","name":"C","icons":[],"parentUId":"3"})";
    tavtest::LogCapture log;
    ASSERT_TRUE(ParseText(MiniProject(components)));
    EXPECT_EQ(log.Count("cannot be placed under itself"), 2u);
    EXPECT_EQ(graph.scene()->componentsFolder->ChildCount(), 0u);
}

TEST_F(SceneParse, DispatchByTypeTable) {
    // parse_component puts its nodes into the current scene, so a scene has to exist first.
    graph.InitWithoutParse();
    using E = SG::EType;
    // Types are matched with their exact letter case: "remoteScenario" is known, "remotescenario"
    // is not. Charts are the exception to matching the whole word, since "chart_" is accepted with
    // or without text after it. Whatever is not known gives an Unknown node, never null.
    const std::pair<const char*, E> cases[] = {
        {"switch", E::Switch},
        {"pulse", E::Pulse},
        {"lock", E::Lock},
        {"shutter", E::Shutter},
        {"slider", E::Slider},
        {"combo", E::Combo},
        {"seeker", E::Seeker},
        {"tuner", E::Tuner},
        {"thermostat", E::Thermostat},
        {"timed-thermostat", E::TimedThermostat},
        {"w-thermostat", E::WidgetThermostat},
        {"clima", E::Clima},
        {"rgb-light", E::RGBLight},
        {"dimmer", E::Dimmer},
        {"huelight", E::HUELight},
        {"huegroup", E::HUEGroup},
        {"image", E::Image},
        {"label", E::Label},
        {"info-color", E::InfoColor},
        {"info-text", E::InfoText},
        {"chart", E::Chart},
        {"chart_energy", E::Chart},
        {"chart_", E::Chart},
        {"Chart", E::Unknown},
        {"bargraph", E::BarGraph},
        {"time", E::Time},
        {"powermeter", E::PowerMeter},
        {"eventlist", E::EventList},
        {"browser", E::Browser},
        {"ipcamera", E::IPCamera},
        {"web", E::Web},
        {"dynamic", E::Dynamic},
        {"ipcameraimage", E::IPCameraImage},
        {"dynamicwebpage", E::DynamicWebPage},
        {"custom_widget", E::CustomWidget},
        {"audio", E::Audio},
        {"datepicker", E::DatePicker},
        {"time_interval", E::TimeInterval},
        {"access_control_checkin", E::CheckIn},
        {"textentry", E::TextEntry},
        {"seat", E::Seat},
        {"irrigation", E::Irrigation},
        {"access_control_zone", E::AccessControlZone},
        {"access_control_gate", E::AccessControlGate},
        {"access_control_reader", E::AccessControlReader},
        {"pinpad", E::PinPad},
        {"group", E::Group},
        {"listview", E::ListView},
        {"goto", E::GoTo},
        {"form", E::Form},
        {"favorites", E::Favorites},
        {"maptemplate", E::MapTemplate},
        {"remoteScenario", E::RemoteScenario},
        {"remotescenario", E::Unknown},
        {"scenario", E::Scenario},
        {"weektimer", E::WeekTimer},
        {"weektimercalendar", E::WeekTimerCalendar},
        {"timereditor", E::TimerEditor},
        {"remotecontrol", E::RemoteControl},
        {"keypad", E::KeyPad},
        {"navigationpad", E::NavigationPad},
        {"multimediadevice", E::MultimediaDevice},
        {"mediacontroller", E::MediaController},
        {"", E::Unknown},
        {"Switch", E::Unknown},
    };
    // One record with the keys that the kinds require.
    const auto required = kpl::kplJson::Parse(
        R"({"reversed":"false","password":"p","read-only":"false","values":[],"widget/components":[],)"
        R"("gui/components":[],"color-0":"000000","color-1":"FFFFFF","text-0":"","text-1":"",)"
        R"("url/browser-url":"http://x","gateway":"knx","gui/repeattime":"5","gui/hideicon":"false",)"
        R"("gui/title":"t","gui/main":"none","gui/key":"none","gui/more":"none",)"
        R"("gui/menu_item_id":"1","gui/tab_item_id":"2"})");
    ASSERT_TRUE(required);
    const kpl::JsonObject empty;
    for (const auto& [type, kind] : cases) {
        SCOPED_TRACE(type);
        SG::Base* node = graph.parse_component(type, required.get());
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->eType(), kind);
        EXPECT_EQ(node->scene(), graph.scene());
        EXPECT_TRUE(node->isWaitingResponse());
    }
    // The parsed record is a temporary that lives until the end of the statement using it, so
    // get() may be passed to the call but not stored.
    auto record = [](const char* json) { return kpl::kplJson::Parse(json); };
    // The type "info" is split by its gateway: TAV-GUI makes a label, another gateway makes an
    // info node. That is why the key is required, as the empty record shows below.
    EXPECT_EQ(graph.parse_component("info", record(R"({"gateway":"TAV-GUI"})").get())->eType(), E::Label);
    EXPECT_EQ(graph.parse_component("info", record(R"({"gateway":"knx"})").get())->eType(), E::Info);
    EXPECT_EQ(
        graph.parse_component("widget", record(R"({"widget/type":"dimmer","widget/components":[]})").get())->eType(),
        E::WidgetDimmer);
    // The widget type follows the same rule of exact letter case. It ends as Unknown before the
    // missing "widget/components" could matter.
    EXPECT_EQ(graph.parse_component("widget", record(R"({"widget/type":"Dimmer"})").get())->eType(), E::Unknown);
    EXPECT_EQ(graph.parse_component("", nullptr)->eType(), E::Unknown);
    // Started after the successful calls, so the two lines counted below belong to the two
    // failures, one line each.
    tavtest::LogCapture log;
    EXPECT_EQ(graph.parse_component("info", &empty), nullptr); // "gateway" is required
    // A key that is present but is neither true nor false fails like a missing one: the result is
    // null, not a node with a default value.
    EXPECT_EQ(graph.parse_component("weektimer", record(R"({"gui/default":"yes"})").get()), nullptr);
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(graph.parse_component("label", record(R"({"usertitle":"Front"})").get())->usertitle, "Front");
}

// The plain call makes and registers a new node each time, so two calls leave two entries under
// "555" and a frame would reach both. The variant without duplicates makes nothing here and
// returns the first node already standing there.
TEST_F(SceneParse, GlobalComponentsMakeANodePerCallUnlessDuplicatesAreRefused) {
    graph.InitWithoutParse();
    SG::Base* first = graph.parse_global_component("555");
    SG::Base* second = graph.parse_global_component("555");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->eType(), SG::EType::Unknown); // no record: an unknown node for the reference
    EXPECT_EQ(graph.scene()->GetComponentsByReference("555")->size(), 2u);
    EXPECT_EQ(graph.parse_global_component_without_duplicates("555"), first);
}

// The text after the first ".." is kept and what stands before it is dropped:
// "x/../pictures/a.png" becomes "/pictures/a.png". Only one step is cut, so "../../a.png" keeps
// its second one. A path without such a step is returned unchanged.
TEST(SceneResourceId, TextFromTheFirstParentStepOn) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"pictures/a.png", "pictures/a.png"},
        {"x/../pictures/a.png", "/pictures/a.png"},
        {"../img/a.png", "/img/a.png"},
        {"../../a.png", "/../a.png"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(SG::parse_resource_id(in), out) << in;
}

TEST(SceneParameterList, BuildsTheTreeAndRegistersItsComponents) {
    // Builds one name and value entry. The value is inserted without escaping, so it must not
    // contain quotes; the component record is therefore passed as Base64.
    auto param = [](const char* name, const std::string& value) {
        return std::string(R"({"name":")") + name + R"(","value":")" + value + R"("})";
    };
    const std::string data = kpl::Utility::Base64Encode(R"({"type":"switch","reversed":"false","UId":"4711"})");
    // Parameter names are written here in mixed letter case on purpose, as they are matched
    // without regard to it: "tavStyle" and "tavstyle" both work. The lamp's own "Type" is "x", yet
    // it becomes a switch, because the record inside "DATA" decides its kind and reference.
    const std::string text = R"({"scene":{"parameters":[)" + param("tavStyle", "MAP") + "," + param("TAVUSER", "home") +
                             R"(],"children":[{"name":"Main","parameters":[)" + param("type", "mainbar") +
                             R"(],"children":[{"name":"Lamp","parameters":[)" + param("Type", "x") + "," +
                             param("DATA", data) + R"(]},{"name":"Broken","parameters":[]}]}]}})";
    SG graph;
    tavtest::LogCapture log;
    // The user passed in plays no part here: the scene takes the name "home" from the TAVUSER
    // parameter, and the full names below start with it.
    ASSERT_TRUE(graph.ParseFromJson(text, "ignored"));
    auto* scene = graph.scene();
    EXPECT_TRUE(scene->isGuiMapStyle);
    EXPECT_EQ(scene->name, "home");
    auto* lamp = dynamic_cast<SG::Switch*>(scene->GetNodeByFullName("home.Main.Lamp"));
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->reference, "4711");
    EXPECT_EQ(scene->GetNodeByFullName("home.Main")->eType(), SG::EType::MainBar);
    // The child without parameters is logged and left out, while its sibling and the rest of the
    // tree are kept.
    EXPECT_EQ(ChildNames(scene->GetNodeByFullName("home.Main")), (std::vector<std::string>{"Lamp"}));
    EXPECT_TRUE(log.Contains("No component type for Broken"));
    // Goes through the scene and not straight to the lamp, to show that this form registers its
    // nodes by reference. Components in the project's folder are not registered in this way.
    scene->SetValue(MakeFrame(4711, kpl::EProtocolDataFrameScope::Response, 1));
    EXPECT_EQ(lamp->value(), 1);

    // A scene without children or a user is still valid; only a missing "scene" object makes the
    // parse fail.
    ASSERT_TRUE(graph.ParseFromJson(R"({"scene":{"parameters":[{"name":"tavstyle","value":"list"}]}})", ""));
    EXPECT_FALSE(graph.scene()->isGuiMapStyle);
    const auto failed = graph.ParseFromJson(R"({"other":{}})", "");
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.error, "No scene node found");
}

// Destroy replaces the scene instead of leaving the pointer null, so code that asks for it
// afterwards needs no special case. The root has exactly one child, which shows that the old scene
// was taken out. A scene is its own scene, as the last check states.
TEST_F(SceneParse, DestroyLeavesANewEmptyScene) {
    ASSERT_TRUE(Parse("list-home.json", "ben"));
    graph.Destroy();
    ASSERT_NE(graph.scene(), nullptr);
    EXPECT_TRUE(graph.scene()->components.empty());
    EXPECT_EQ(graph.root()->ChildCount(), 1u);
    EXPECT_EQ(graph.scene()->eType(), SG::EType::Scene);
    EXPECT_EQ(graph.scene()->scene(), graph.scene());
}

namespace {

TEST_F(SceneParse, ComponentsReferringBackToThemselvesAreRefusedNotFollowedForever) {
    tavtest::LogCapture log;
    // Component 530 names itself, and 531 and 532 name each other. Building a power meter means
    // building the components it refers to, so without the refusal this would never end. The parse
    // still succeeds, as only the reference is refused.
    const auto result =
        ParseText(MiniProject(R"({"UId":"530","type":"powermeter","name":"Self","icons":[],"gui/powerchart":"530"},)"
                              R"({"UId":"531","type":"powermeter","name":"A","icons":[],"gui/activepower":"532"},)"
                              R"({"UId":"532","type":"powermeter","name":"B","icons":[],"gui/activepower":"531"})"));
    EXPECT_TRUE(result);
    EXPECT_TRUE(log.Contains("Component 530 refers back to itself"));
    // Either name is accepted, because it depends on which of the two is built first where the
    // circle is noticed.
    EXPECT_TRUE(log.Contains("Component 531 refers back to itself") ||
                log.Contains("Component 532 refers back to itself"));
}

} // namespace
