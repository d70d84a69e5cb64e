// The sample projects together: every node kind that a project can make appears in
// them, in the list style and in the map style; the list sample parses without a log line;
// every icon they name is a drawn picture, never a plain square.
#include "tests/scene/SceneTestSupport.h"
#include "tests/support/testing/SourceDir.h"

#include "core/kplJson.h"
#include "tests/support/testing/LogCapture.h"
#include "tools/glyphs/FontFace.h"

#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace scene_test;

namespace {

using E = SG::EType;

void CollectTree(const kpl::Tree* node, std::set<const SG::Base*>& out) {
    if (!node) return;
    if (const auto* base = dynamic_cast<const SG::Base*>(node)) out.insert(base);
    for (const kpl::Tree* child : node->children()) CollectTree(child, out);
}

// Every node a parsed scene reaches: the interface tree, the components folder, the
// parameter tables and the scene-wide nodes.
std::set<const SG::Base*> SceneNodes(const SG& graph) {
    std::set<const SG::Base*> nodes;
    const SG::Scene* scene = graph.scene();
    CollectTree(graph.root(), nodes);
    CollectTree(scene, nodes);
    CollectTree(scene->componentsFolder, nodes);
    for (const SG::Base* node :
         {static_cast<const SG::Base*>(scene->shell), static_cast<const SG::Base*>(scene->logicDataTunnel),
          static_cast<const SG::Base*>(scene->systemBroadcastMessage), static_cast<const SG::Base*>(scene->logoutIcon),
          static_cast<const SG::Base*>(scene->homeIcon)})
        CollectTree(node, nodes);
    for (const auto& [ref, list] : scene->components)
        for (const SG::Base* node : list) CollectTree(node, nodes);
    for (const auto& [ref, list] : scene->logicComponents)
        for (const SG::Base* node : list) CollectTree(node, nodes);
    for (const auto& [ref, node] : scene->weekTimers) CollectTree(node, nodes);
    for (const auto* beacon : scene->iBeacons) CollectTree(beacon, nodes);
    return nodes;
}

struct Sample {
    const char* fixture;
    const char* user;
    bool mapStyle;
};

const Sample kSamples[] = {
    {"devices.json", "dora", false},     {"list-home.json", "family", false},  {"list-home.json", "ben", false},
    {"odd-components.json", "u", false}, {"map-office.json", "office", true},  {"features.json", "eve", false},
    {"features.json", "max", true},      {"demo.json", "demo_classic", false}, {"demo.json", "demo_map", true},
};

// A decoded picture: RGBA, rows from the top.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

std::shared_ptr<Picture> Decode(const kpl::Bytes& bytes) {
    int w = 0, h = 0, channels = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> data(
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4), stbi_image_free);
    if (!data) return nullptr;
    auto p = std::make_shared<Picture>();
    p->width = w;
    p->height = h;
    p->rgba.assign(data.get(), data.get() + static_cast<std::size_t>(w) * h * 4);
    return p;
}

// The pixels an icon record takes of its sheet, or why it takes none.
struct Cell {
    std::shared_ptr<Picture> picture;
    int x0 = 0, x1 = 0, top = 0, bottom = 0;
    std::string name; // the sheet and the pixel rectangle
    std::string error;
};

Cell CellOf(const SG& graph, const SG::Icon& icon, std::map<std::string, std::shared_ptr<Picture>>& decoded) {
    Cell cell;
    const auto* found = graph.scene()->images.find(icon.srcId);
    if (!found || !*found || !(*found)->data) {
        cell.error = "names no picture of the project (" + icon.srcId + ")";
        return cell;
    }
    auto& picture = decoded[icon.srcId];
    if (!picture) picture = Decode(*(*found)->data);
    if (!picture) {
        cell.error = "names a sheet that is no picture (" + icon.srcId + ")";
        return cell;
    }
    const auto& t = icon.textureTransform;
    const int w = picture->width, h = picture->height;
    // the transform's offset is the cell's lower-left corner, counted from the bottom
    cell.picture = picture;
    cell.x0 = std::clamp(static_cast<int>(std::lround(t.offset[0] * w)), 0, w);
    cell.x1 = std::clamp(static_cast<int>(std::lround((t.offset[0] + t.size[0]) * w)), 0, w);
    cell.top = std::clamp(static_cast<int>(std::lround((1 - t.offset[1] - t.size[1]) * h)), 0, h);
    cell.bottom = std::clamp(static_cast<int>(std::lround((1 - t.offset[1]) * h)), 0, h);
    if (cell.x1 <= cell.x0 || cell.bottom <= cell.top) cell.error = "takes no pixel of its sheet";
    cell.name = icon.srcId + " pixels " + std::to_string(cell.x0) + "," + std::to_string(cell.top) + " to " +
                std::to_string(cell.x1) + "," + std::to_string(cell.bottom);
    return cell;
}

const std::uint8_t* PixelOf(const Cell& cell, int x, int y) {
    return &cell.picture->rgba[(static_cast<std::size_t>(y) * cell.picture->width + x) * 4];
}

// A cell's shape: the opacity of its pixels, whatever their colour.
std::vector<std::uint8_t> ShapeOf(const Cell& cell) {
    std::vector<std::uint8_t> shape;
    if (!cell.error.empty()) return shape;
    for (int y = cell.top; y < cell.bottom; ++y)
        for (int x = cell.x0; x < cell.x1; ++x) shape.push_back(PixelOf(cell, x, y)[3]);
    return shape;
}

// Why an icon record shows no picture, or empty when it shows one: its sheet, its cell,
// and whether that cell holds more than one colour (a flat cell is a plain square, or
// nothing where it is clear).
std::string MissingPicture(const SG& graph, const SG::Icon& icon,
                           std::map<std::string, std::shared_ptr<Picture>>& decoded) {
    const Cell cell = CellOf(graph, icon, decoded);
    if (!cell.error.empty()) return cell.error;
    bool clear = true, oneColour = true;
    const std::uint8_t* first = PixelOf(cell, cell.x0, cell.top);
    for (int y = cell.top; y < cell.bottom; ++y)
        for (int x = cell.x0; x < cell.x1; ++x) {
            const std::uint8_t* p = PixelOf(cell, x, y);
            if (p[3] != 0) clear = false;
            if (!std::equal(p, p + 4, first)) oneColour = false;
        }
    if (clear) return "is a clear cell (" + cell.name + ")";
    if (oneColour) return "is a cell of a single flat colour (" + cell.name + ")";
    return "";
}

// Every sample parsed for its user (its log lines kept out of the output) and handed to
// `check` with its graph, under a trace naming it.
template <class Check>
void ForEachParsedSample(Check check) {
    TempFolder folder;
    for (const Sample& sample : kSamples) {
        SCOPED_TRACE(std::string(sample.fixture) + " / " + sample.user);
        SG graph;
        tavtest::LogCapture log;
        ASSERT_TRUE(graph.ParseFromDb(BuildFixture(folder, sample.fixture), sample.user, "3.2.0"));
        check(sample, graph);
    }
}

} // namespace

TEST(SampleProjects, EveryIconTheyNameIsADrawnPictureNotAPlainSquare) {
    // The screens of the app and of the scene tests show these sheets: a cell of one
    // colour would be a plain square where an icon belongs.
    ForEachParsedSample([](const Sample&, const SG& graph) {
        // What the interface shows: the user's tree and its header icons (the sheets of
        // components no page places are not even loaded). A record naming no sheet at
        // all is no icon.
        std::set<const SG::Base*> shown;
        CollectTree(graph.scene(), shown);
        CollectTree(graph.scene()->homeIcon, shown);
        CollectTree(graph.scene()->logoutIcon, shown);
        std::map<std::string, std::shared_ptr<Picture>> decoded;
        std::vector<std::string> missing;
        for (const SG::Base* node : shown)
            for (std::size_t i = 0; i < node->icons.size(); ++i)
                if (!node->icons[i].srcId.empty())
                    if (const std::string why = MissingPicture(graph, node->icons[i], decoded); !why.empty())
                        missing.push_back(node->name + " icon " + std::to_string(i) + " " + why);
        std::sort(missing.begin(), missing.end());
        missing.erase(std::unique(missing.begin(), missing.end()), missing.end());
        EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
    });
}

TEST(SampleProjects, TheIconsTheFontLacksAreDrawnBesideItsOwn) {
    // The remote's mute key, its disc source and its OK key take glyphs the icon font does not
    // have; the sheets draw them. A fault here leaves a sheet unbuilt or a cell blank.
    tav::FontFace face;
    std::string error;
    ASSERT_TRUE(face.Open(tav::kIconFontFile, &error)) << error;
    const int px = 84;
    tav::FontFace::Glyph speaker, muted, disc, ok;
    ASSERT_TRUE(face.Render(0xf026, px, speaker));
    ASSERT_TRUE(face.Render(tav::kMutedSpeakerGlyph, px, muted));
    ASSERT_TRUE(face.Render(tav::kDiscGlyph, px, disc));
    ASSERT_TRUE(face.Render(tav::kOkCaptionGlyph, px, ok));
    auto at = [](const tav::FontFace::Glyph& g, int x, int y) {
        return g.coverage[static_cast<std::size_t>(y) * g.width + x];
    };
    // the muted speaker: the font's speaker as it is, then a cross where its waves would be,
    // inked at its middle and clear at the middle of its top edge
    ASSERT_EQ(muted.height, speaker.height);
    ASSERT_GT(muted.width, speaker.width + px / 4);
    for (int y = 0; y < speaker.height; ++y)
        for (int x = 0; x < speaker.width; ++x) ASSERT_EQ(at(muted, x, y), at(speaker, x, y)) << x << "," << y;
    int first = muted.width, last = -1;
    for (int y = 0; y < muted.height; ++y)
        for (int x = speaker.width; x < muted.width; ++x)
            if (at(muted, x, y) > 128) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    ASSERT_GT(last - first, px / 4);
    const int crossX = (first + last) / 2, half = (last - first) / 2;
    EXPECT_EQ(at(muted, crossX, muted.height / 2), 255);
    EXPECT_EQ(at(muted, crossX, muted.height / 2 - half + 1), 0);
    EXPECT_EQ(at(muted, crossX, muted.height / 2 + half - 1), 0);
    // the disc: a round face, inked between its centre hole and its rim, clear in the hole and
    // in the corners of its box
    ASSERT_EQ(disc.width, disc.height);
    const int c = disc.width / 2;
    EXPECT_EQ(at(disc, c, c), 0);
    EXPECT_EQ(at(disc, c + disc.width * 3 / 8, c), 255);
    EXPECT_EQ(at(disc, 0, 0), 0);
    // the caption: two letters side by side, wider than tall, as wide as an icon about
    ASSERT_GT(ok.width, ok.height);
    EXPECT_GT(ok.width, px * 3 / 4);
    EXPECT_LT(ok.width, px * 5 / 4);
    int inked = 0;
    for (std::uint8_t v : ok.coverage) inked += v > 128;
    EXPECT_GT(inked, ok.width * ok.height / 5);
}

TEST(SampleProjects, APictureAListPageShowsIsOpaque) {
    // On a list page a picture takes a row of its own with no face behind it: a clear
    // pixel in it would show the page through, the glyphs of a logo floating under the rows.
    int pictures = 0;
    ForEachParsedSample([&pictures](const Sample& sample, const SG& graph) {
        if (sample.mapStyle) return;
        std::set<const SG::Base*> shown;
        CollectTree(graph.scene(), shown);
        for (const SG::Base* node : shown) {
            const auto* image = dynamic_cast<const SG::Image*>(node);
            if (!image || !image->image || !image->image->data) continue;
            SCOPED_TRACE(node->name);
            const std::shared_ptr<Picture> picture = Decode(*image->image->data);
            ASSERT_TRUE(picture);
            ++pictures;
            std::size_t clear = 0;
            for (std::size_t i = 3; i < picture->rgba.size(); i += 4) clear += picture->rgba[i] != 255;
            EXPECT_EQ(0u, clear) << "of " << picture->width * picture->height << " pixels";
        }
    });
    EXPECT_GT(pictures, 0) << "no list page shows a picture";
}

TEST(SampleProjects, ASeekersPreviousAndNextButtonsShowTwoDifferentPictures) {
    // The seeker draws its node's first icon on its previous button and its second on its
    // next button, in a list row as on a map (where a placement brings icons of its own):
    // one picture twice (say an off and an on look of the same glyph) leaves the user two
    // buttons that cannot be told apart.
    int seekers = 0;
    ForEachParsedSample([&seekers](const Sample&, const SG& graph) {
        std::map<std::string, std::shared_ptr<Picture>> decoded;
        for (const SG::Base* node : SceneNodes(graph)) {
            if (node->eType() != E::Seeker || node->icons.size() < 2 || node->icons[0].srcId.empty()) continue;
            ++seekers;
            const std::vector<std::uint8_t> previous = ShapeOf(CellOf(graph, node->icons[0], decoded));
            EXPECT_FALSE(previous.empty()) << node->name;
            EXPECT_NE(previous, ShapeOf(CellOf(graph, node->icons[1], decoded))) << node->name;
        }
    });
    EXPECT_GT(seekers, 0);
}

TEST(SampleProjects, AMapsTabIsDrawnInAnotherColourOnTheSelectedSheet) {
    // The map navigator marks the tab of the map in view with its icon's cell on the
    // selected sheet: a cell drawn there as on the plain sheet leaves the current tab
    // unmarked.
    int tabs = 0;
    ForEachParsedSample([&tabs](const Sample& sample, const SG& graph) {
        if (!sample.mapStyle) return;
        for (const SG::Base* node : SceneNodes(graph)) {
            if (node->eType() != E::TabBar || node->icons.empty() || node->icons[0].srcId.empty()) continue;
            const SG::Icon& icon = node->icons[0];
            const auto* found = graph.scene()->images.find(icon.srcId);
            if (!found || !*found || !(*found)->dataSelected) continue;
            SCOPED_TRACE(node->name);
            ++tabs;
            std::map<std::string, std::shared_ptr<Picture>> decoded;
            const Cell plain = CellOf(graph, icon, decoded);
            ASSERT_TRUE(plain.error.empty()) << plain.error;
            const std::shared_ptr<Picture> selected = Decode(*(*found)->dataSelected);
            ASSERT_TRUE(selected);
            ASSERT_EQ(selected->width, plain.picture->width);
            ASSERT_EQ(selected->height, plain.picture->height);
            Cell marked = plain;
            marked.picture = selected;
            int inked = 0, recoloured = 0;
            for (int y = plain.top; y < plain.bottom; ++y)
                for (int x = plain.x0; x < plain.x1; ++x) {
                    const std::uint8_t* p = PixelOf(plain, x, y);
                    if (p[3] < 128) continue;
                    ++inked;
                    recoloured += !std::equal(p, p + 3, PixelOf(marked, x, y));
                }
            EXPECT_GT(inked, 0);
            EXPECT_GT(recoloured, inked / 2) << plain.name << ": the same colour on both sheets";
        }
    });
    EXPECT_GT(tabs, 0);
}

TEST(SampleProjects, TogetherTheyHoldEveryKindAProjectCanMakeInBothStyles) {
    std::set<E> seen;
    std::set<bool> styles;
    ForEachParsedSample([&](const Sample& sample, const SG& graph) {
        EXPECT_EQ(graph.scene()->isGuiMapStyle, sample.mapStyle);
        styles.insert(graph.scene()->isGuiMapStyle);
        for (const SG::Base* node : SceneNodes(graph)) seen.insert(node->eType());
    });
    EXPECT_EQ(styles.size(), 2u);

    // No type string makes a Log node, so no project can hold one.
    std::vector<std::string> missing;
#define TAV_SAMPLE_EXPECT_KIND(name, value) \
    if (E::name != E::Log && !seen.count(E::name)) missing.push_back(#name);
    TAV_SCENE_NODE_KINDS(TAV_SAMPLE_EXPECT_KIND)
#undef TAV_SAMPLE_EXPECT_KIND
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
    EXPECT_EQ(seen.size(), 71u);
}

TEST(SampleProjects, TheListSampleParsesWithoutALogLine) {
    // ./run serves it: a faulty component there would give the first run lines a user
    // cannot place.
    TempFolder folder;
    const std::string db = BuildFixture(folder, "list-home.json");
    for (const char* user : {"anna", "family", "ben"}) {
        SCOPED_TRACE(user);
        SG graph;
        tavtest::LogCapture log;
        ASSERT_TRUE(graph.ParseFromDb(db, user, "3.2.0"));
        EXPECT_EQ(log.Lines(), std::vector<std::string>{});
    }
}

TEST(SampleProjects, FeatureSampleComponentsParseWithTheirParts) {
    TempFolder folder;
    SG graph;
    tavtest::LogCapture log;
    ASSERT_TRUE(graph.ParseFromDb(BuildFixture(folder, "features.json"), "eve", "3.2.0"));
    auto* scene = graph.scene();
    // The project component of that reference (in the components folder).
    auto component = [&](const std::string& reference) -> SG::Base* {
        for (kpl::Tree* child : scene->componentsFolder->children()) {
            auto* node = static_cast<SG::Base*>(child);
            if (node->reference == reference) return node;
        }
        return nullptr;
    };
    // Every component of the sample became a node of its own kind in the folder.
    EXPECT_EQ(scene->componentsFolder->ChildCount(), 33u);
    // The one line the sample asks for: a link of another scheme is dropped.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"The address of 804 is no http or https address; it is ignored"}));
    auto* pad = dynamic_cast<SG::PinPad*>(component("813"));
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->Digits(), 6);
    ASSERT_NE(pad->ValueFrom(), nullptr);
    auto* remote = dynamic_cast<SG::RemoteControl*>(component("835"));
    ASSERT_NE(remote, nullptr);
    ASSERT_EQ(remote->multimediaDevice.size(), 1u);
    ASSERT_NE(remote->multimediaDevice[0], nullptr);
    EXPECT_NE(remote->multimediaDevice[0]->navigator, nullptr);
    EXPECT_NE(remote->multimediaDevice[0]->keyPad, nullptr);
    auto* checkIn = dynamic_cast<SG::CheckIn*>(component("820"));
    ASSERT_NE(checkIn, nullptr);
    ASSERT_EQ(checkIn->zones.size(), 1u);
    ASSERT_NE(checkIn->zones[0], nullptr);
    ASSERT_EQ(checkIn->zones[0]->gates.size(), 1u);
    EXPECT_NE(scene->logicComponents.find("830"), nullptr); // the recorded scenario
    // A dynamic page keeps only its web addresses.
    auto* pages = dynamic_cast<SG::DynamicWebPage*>(component("804"));
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->urls(), (std::vector<std::string>{"https://example.org/a"}));
}

TEST(SampleProjects, TheDemoSampleServesTheEditionsDemoConnections) {
    // The users of the edition's built-in demo connections are the sample's users.
    const auto edition =
        kpl::kplJson::Parse(ReadFile(fs::path(TAV_SOURCE_DIR) / "resources/kpl/settings/edition.json"));
    ASSERT_TRUE(edition);
    const std::string* name = (*edition)["edition"].asString();
    ASSERT_NE(name, nullptr);
    const auto demoConnections = (*edition)["demoConnections"].asObject();
    ASSERT_TRUE(demoConnections);
    const auto connections = (*demoConnections)[*name].asArray();
    ASSERT_TRUE(connections);
    std::vector<std::string> users;
    for (const auto& connection : *connections) {
        const auto object = connection.asObject();
        ASSERT_TRUE(object);
        EXPECT_EQ(*(*object)["host"].asString(), "127.0.0.1");
        users.push_back(*(*object)["user"].asString());
    }
    EXPECT_EQ(users, (std::vector<std::string>{"demo_map", "demo_classic"}));

    TempFolder folder;
    const std::string db = BuildFixture(folder, "demo.json");
    for (const std::string& user : users) {
        SCOPED_TRACE(user);
        SG graph;
        tavtest::LogCapture log;
        ASSERT_TRUE(graph.ParseFromDb(db, user, "3.2.0"));
        EXPECT_EQ(log.Lines(), std::vector<std::string>{});
        EXPECT_EQ(graph.scene()->isGuiMapStyle, user == "demo_map");
        EXPECT_EQ(graph.scene()->logicDataTunnel->reference, "110");
    }

    // The list user's first page: the main bar Ground floor, its tab Living room with a
    // switch, a slider, a shutter and an information row.
    SG graph;
    ASSERT_TRUE(graph.ParseFromDb(db, "demo_classic", "3.2.0"));
    auto child = [](const kpl::Tree* node, const std::string& childName) -> SG::Base* {
        for (kpl::Tree* c : node->children())
            if (auto* base = dynamic_cast<SG::Base*>(c); base && base->name == childName) return base;
        return nullptr;
    };
    SG::Base* ground = child(graph.scene(), "Ground floor");
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->eType(), E::MainBar);
    SG::Base* floor = child(ground, "Living room");
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->eType(), E::TabBar);
    std::vector<std::string> rows;
    for (kpl::Tree* c : floor->children()) {
        auto* row = static_cast<SG::Base*>(c);
        rows.push_back(row->name + " " + ToString(row->eType()) + " " + row->reference);
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"Lamp Switch 100", "Dimmer Slider 101", "Blind Shutter 102",
                                              "Temperature Info 103", "Music MediaController 260",
                                              "TV remote RemoteControl 280"}));
    // the media row drives the test server's default player
    auto* media = dynamic_cast<SG::MediaController*>(child(floor, "Music"));
    ASSERT_NE(media, nullptr);
    EXPECT_EQ(media->udnDefaultDevice, "uuid:tav-demo-player");
    auto* dimmer = dynamic_cast<SG::Slider*>(child(floor, "Dimmer"));
    ASSERT_NE(dimmer, nullptr);
    EXPECT_EQ(dimmer->min, 0.0f);
    EXPECT_EQ(dimmer->max, 100.0f);
    EXPECT_EQ(dimmer->step, 25.0f);

    // Each user shows a node of every kind that has a widget of its own (the kinds without
    // one are parts of other devices or have no view).
    // clang-format off
    const std::set<E> drawn = {
        E::MainBar, E::TabBar, E::Image, E::Browser, E::Switch, E::Pulse, E::Lock, E::Shutter, E::Slider,
        E::Tuner, E::Thermostat, E::TimedThermostat, E::Combo, E::Label, E::Info, E::InfoColor, E::InfoText,
        E::DatePicker, E::TimeInterval, E::IPCamera, E::RGBLight, E::RemoteScenario, E::Chart, E::Scenario,
        E::Seeker, E::BarGraph, E::WeekTimerCalendar, E::RemoteControl, E::ListView, E::Web, E::GoTo, E::Clima,
        E::CheckIn, E::TextEntry, E::Dynamic, E::Seat, E::MediaController, E::Form, E::TimerEditor,
        E::IPCameraImage, E::DynamicWebPage, E::PowerMeter, E::Dimmer, E::Favorites, E::Irrigation,
        E::HUELight, E::HUEGroup, E::CustomWidget, E::MapTemplate, E::PinPad, E::EventList};
    // clang-format on
    for (const char* user : {"demo_classic", "demo_map"}) {
        SCOPED_TRACE(user);
        SG shown;
        ASSERT_TRUE(shown.ParseFromDb(db, user, "3.2.0"));
        std::set<const SG::Base*> nodes;
        CollectTree(shown.scene(), nodes);
        std::set<E> seen;
        for (const SG::Base* node : nodes) seen.insert(node->eType());
        std::vector<std::string> missing;
        for (E kind : drawn)
            if (!seen.count(kind)) missing.push_back(ToString(kind));
        EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
    }
}
