// The media controller on the factory's remote-control row and pop-up, with a recording
// stand-in for the media player panel and the real tunnel manager: what each panel event
// sends to which players, the browse levels, the player selection, the answers shown,
// services mode, the edit modes and the teardown. The refresh timing runs on the real
// panel and the engine's fake clock.
#include "tests/controllers/actuators/ActuatorTestSupport.h"

#include "controllers/editing/vnEditUI.h"
#include "controllers/media/mediaControllerMVController.h"
#include "core/kplJson.h"
#include "link/UPnPPlayerInfo.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/System.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/media/kplIGui3dTavRemotePlayerProController.h"
#include "widgets/rows/kplGui3dTavRemoteControlRowPro.h"
#include "widgets/rows/kplIGui3dTavRowRemoteControlProController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

using namespace controllers_test;
using Parameters = tavtest::TunnelResponder::Parameters;

namespace {

// The panel as the controller sees it: what it was told, and the events a test raises.
class RecordingPanel final : public kplIGui3dTavRemotePlayerProController {
public:
    // The body is an ordinary row that lends the panel its scene item; without one, item() is
    // null.
    explicit RecordingPanel(kplControllerRef<kplIGui3dTavRowProController> body) : m_body(body) {}

    kplIGui3dItem* item() const override { return m_body ? m_body->item() : nullptr; }
    kplIGui3dMeshText* text() const override { return nullptr; }
    float zHeight() const override { return 0; }
    void Update() override {}

    // The accessors hand out the public event members below. The controller subscribes through
    // onNextButtonClicked(), and a test presses the button by calling p->next().
    kplGui3dTavRemotePlayerProEvent& onPlayerButtonClicked() override { return player; }
    kplGui3dTavRemotePlayerProEvent& onNextButtonClicked() override { return next; }
    kplGui3dTavRemotePlayerProEvent& onPreviousButtonClicked() override { return previous; }
    kplGui3dTavRemotePlayerProEvent& onBrowseButtonClicked() override { return browse; }
    kplGui3dTavRemotePlayerProEvent& onBrowseBackButtonClicked() override { return back; }
    kplGui3dTavRemotePlayerProEvent& onMediaControlButtonClicked() override { return mediaControl; }
    kplGui3dTavRemotePlayerProSelectionEvent& onMediaControllerSelected() override { return selected; }
    kplGui3dTavRemotePlayerProBrowseEvent& onBrowseRowClicked() override { return row; }
    kplGui3dTavRemotePlayerProDownloadImageEvent& onEndDownloadImages() override { return images; }
    kplGui3dTavRemotePlayerProEvent& onVolumeSliderValueChange() override { return volume; }
    kplGui3dTavRemotePlayerProEvent& onMuteValueChange() override { return mute; }
    kplGui3dTavRemotePlayerProEvent& onPlayerChangeState() override { return state; }
    kplGui3dTavRemotePlayerProEvent& onPlayerChangeMode() override { return mode; }
    kplGui3dTavRemotePlayerProEvent& onItemSelectedChange() override { return itemSelectedEvent; }
    kplGui3dTavRemotePlayerProEvent& onRefreshPlayerInfo() override { return refresh; }
    kplGui3dTavRemotePlayerProEvent& onRefreshPlayerSelectedChange() override { return refreshSelected; }
    kplGui3dTavRemotePlayerProEvent& onServicesButtonClicked() override { return services; }

    // These getters read plain fields. A test sets the field first and raises the event
    // afterwards, as the controller asks for the value while it handles the event.
    int itemSelected() const override { return selection; }
    int refreshPlayerInfoTime() const override { return refreshTime; }
    void set_refreshPlayerInfoTime(int seconds) override { refreshTime = seconds; }
    float volumeSlider() const override { return slider; }
    bool muteValue() const override { return muted; }
    const std::vector<std::string>& lastAlbumImageUrls() const override { return urls; }
    ERemotePlayerCurrentState playerState() const override { return playState; }
    ERemotePlayerCurrentMode playerMode() const override { return playMode; }

    void AddItemInBrowseList(const std::string& name, ERemotePlayerItemType type, bool arrow) override {
        browseRows.emplace_back(name, type, arrow);
    }
    // Rows are collected until the list is cleared, so playerRows shows the list as last rebuilt.
    void AddItemInPlayerList(const std::string& name, bool ticked) override { playerRows.emplace_back(name, ticked); }
    // Left without effect: a changed tick is not recorded here, so tests raise the player event to
    // have the list rebuilt before they look at its ticks.
    void SelectedItemInPlayerList(const std::string&, bool) override {}
    // As the player view does when it was opened with its selection reset: the entry
    // selected is reported.
    void AddItemsInMediaControlList(const std::vector<std::string>& names, int index,
                                    const std::vector<std::string>& pictures) override {
        // Recorded before the event goes out, so the log keeps its order even if the handler calls
        // back into the panel.
        queue = {names, index, pictures};
        log.push_back("queue " + std::to_string(names.size()) + " at " + std::to_string(index));
        // Reports an index that exists and differs from the present selection. After OpenPlayer
        // has selected 0, index 2 of 3 raises the event and index 0 would not.
        if (index >= 0 && index < static_cast<int>(names.size()) && index != selection) {
            selection = index;
            itemSelectedEvent();
        }
    }
    void ClearItemsInBrowseList() override { browseRows.clear(); }
    void ClearItemsInPlayerList() override { playerRows.clear(); }
    void CreateBrowseList() override {}
    // As the view does when it opens with its selection reset: its first page is reported.
    void OpenPlayer() override {
        log.push_back("open player");
        // The selection is set before the event, because the handler reads it back through
        // itemSelected().
        selection = 0;
        itemSelectedEvent();
    }
    // One event per call that moves the slider, as the panel does.
    void SetVolume(float v) override {
        // Written as a negated range so that NaN is refused too, since it fails both comparisons.
        if (!(v >= 0 && v <= 100)) return;
        log.push_back("volume " + std::to_string(static_cast<int>(v)));
        // The call is logged even when nothing moves, but the event needs a new value. From 50, a
        // call with 30 logs "volume 30" and raises one event; the same call again logs a second
        // line and raises none.
        if (v == slider) return;
        slider = v;
        volume();
    }
    // Unlike the volume, a mute set by the controller is not reported back as an event.
    void SetMute(bool m) override { muted = m; }
    void SetTrackInfo(const std::string& name, const std::string& artist) override {
        log.push_back("track " + name + " / " + artist);
    }
    void SetPositionAndDuration(platform::TimeSpan, platform::TimeSpan) override {}
    void SetPlayerState(ERemotePlayerCurrentState s) override { playState = s; }
    void SetPlayerMode(ERemotePlayerCurrentMode m) override { playMode = m; }
    void SetAlbumImageUrl(const std::string&) override {}

    kplGui3dTavRemotePlayerProEvent player, next, previous, browse, back, mediaControl, volume, mute, state, mode,
        itemSelectedEvent, refresh, refreshSelected, services;
    kplGui3dTavRemotePlayerProSelectionEvent selected;
    kplGui3dTavRemotePlayerProBrowseEvent row;
    kplGui3dTavRemotePlayerProDownloadImageEvent images;

    // Nothing is selected at first, so even index 0 counts as a change when a queue arrives.
    int selection = -1;
    // Starts at a value other than the one the controller sets, so that a test can see the
    // controller change it.
    int refreshTime = 5;
    float slider = 50;
    bool muted = false;
    std::vector<std::string> urls;
    ERemotePlayerCurrentState playState = ERemotePlayerCurrentState::Unknown;
    ERemotePlayerCurrentMode playMode = ERemotePlayerCurrentMode::Unknown;
    std::vector<std::tuple<std::string, ERemotePlayerItemType, bool>> browseRows;
    std::vector<std::pair<std::string, bool>> playerRows;
    // Names, selected index and pictures of the last queue, in the order of the call's arguments.
    std::tuple<std::vector<std::string>, int, std::vector<std::string>> queue;
    // Takes the openings of the player view, the queues, the volume calls and the track texts, in
    // the order they come. Other calls leave no line here.
    std::vector<std::string> log;

private:
    kplControllerRef<kplIGui3dTavRowProController> m_body;
};

// Builds one device of a graph answer as JSON text. The arguments are inserted as they are, so
// they must not contain quotes; methods is a comma-separated list and may be empty.
std::string Device(const std::string& name, const std::string& udn, const std::string& type,
                   const std::string& methods) {
    std::string list;
    for (std::size_t start = 0; start < methods.size();) {
        // Past the last comma find gives npos, which min turns into the length. For "play,mute"
        // the first round cuts 0 to 4, the second 5 to 9, and start becomes 10 and ends the loop.
        const std::size_t end = std::min(methods.find(',', start), methods.size());
        list += (list.empty() ? "" : ",") + std::string(R"({"name":")") + methods.substr(start, end - start) + "\"}";
        start = end + 1;
    }
    return R"({"name":")" + name + R"(","ip":"1","udn":")" + udn + R"(","icons":[],"model":"","device_type":")" + type +
           R"(","methods":[)" + list + "]}";
}

const std::string kPlayerMethods = "play,pause,stop,nexttrack,previoustrack,volume,mute,playurl,playerinfo,playermode";

std::string Item(const std::string& name, const std::string& id, const std::string& parent, const std::string& type,
                 const std::string& url = "") {
    std::string data;
    if (!url.empty())
        data = R"({"item_folder_type":"audio","artist":"Ann","genre":"","album":"","duration":"","item_uri":")" + url +
               R"(","album_art_uri":"http://art/)" + id + R"(","uri_metadata":")" +
               kpl::Ruvo::LogicDataTunnelProtocol::EncodeBase64("<m" + id + "/>") + "\"}";
    // The folder data is itself JSON carried inside a string, so its quotes have to be escaped.
    return R"({"name":")" + name + R"(","id":")" + id + R"(","parent_id":")" + parent + R"(","item_type":")" + type +
           R"(","folder_data":)" + kpl::JsonWriter::Quote(data) + "}";
}

// Fixture that plays the server with Reply and the user with the panel's events, then reads the
// requests that come out. The controller is built by Make() and not in SetUp, so a test can
// install its own hooks first.
class MediaControllerTest : public ActuatorTest {
protected:
    void SetUp() override {
        ActuatorTest::SetUp();
        // The scene owns the node; the member is just a pointer to it.
        node = scene.Adopt(std::make_unique<SG::MediaController>(&scene));
        node->Init();
        node->reference = "839";
        node->name = "Music";
        node->udnDefaultDevice = "uuid:b";
        row = NewRowOf<kplGui3dTavRemoteControlRowPro>("media");
        ASSERT_NE(row, nullptr);
        // The fixture owns the panels and the controller gets a plain reference. A panel therefore
        // outlives its pop-up, and a test may still look at it after the controller is destroyed.
        vnFactory::InstallCreateRemotePlayer([this](const std::string&) {
            panels.push_back(std::make_unique<RecordingPanel>(vnFactory::CreateRow("panel body")));
            return kplControllerRef<kplIGui3dTavRemotePlayerProController>(panels.back().get(), nullptr);
        });
    }
    void TearDown() override {
        // A test may not have built a controller, or may have destroyed it already, so Destroy has
        // to bear a second call. It runs before the base fixture takes down what the controller
        // uses.
        if (controller) controller->Destroy();
        controller.reset();
        vnUtility::CloseMessageBox();
        vnUtility::set_editMode(EEditMode::Normal);
        ActuatorTest::TearDown();
    }

    mediaControllerMVController& Make() {
        controller =
            std::make_unique<mediaControllerMVController>(node, &tav, row, &resources, std::nullopt, &sceneController);
        return *controller;
    }
    // Device graphs arrive on the broadcast reference, while browse answers and player states
    // carry the node's own "839".
    void Graph(const std::string& devices) { Reply("upnp", "TAV_Broadcast", {{"upnpGraph", "[" + devices + "]"}}); }
    // Players A and B (the default), and a server.
    void TwoPlayers() {
        // B is sent before A on purpose: the player list is sorted by name, so index 0 is A and
        // index 1 is B in the tests. The server goes to the browse list instead.
        Graph(Device("B", "uuid:b", "player", kPlayerMethods) + "," + Device("A", "uuid:a", "player", kPlayerMethods) +
              "," + Device("Nas", "uuid:s", "server", "browse"));
    }
    // Gives the newest recording panel, since each opening creates another. With the real panel
    // installed there is none, and the result is null.
    RecordingPanel* Open() {
        row->onRemoteControlPopUpClick()(row);
        return panels.empty() ? nullptr : panels.back().get();
    }
    void Close() {
        if (controller && controller->popUp()) controller->popUp()->ClosePopUp(false);
        Frames(2);
    }
    // Answers on the node's reference with the given entries; an empty text makes an empty list.
    void Browse(const std::string& items) { Reply("upnp", "839", {{"browse", "[" + items + "]"}}); }
    // The media requests written since the last call: "key udn-or-text".
    std::vector<std::string> Sent() {
        std::vector<std::string> out;
        for (const auto& m : written) {
            if (m.plugin != "upnp" || m.parameters.empty()) continue;
            // Looks at the first parameter alone. If its text is a JSON object, its fields follow
            // the key: volume with udn uuid:b and value 45 becomes "volume udn=uuid:b value=45".
            // Otherwise the key stands by itself.
            const auto& [key, text] = m.parameters.front();
            const auto o = kpl::kplJson::Parse(text);
            std::string line = key;
            if (o)
                for (const auto& [k, v] : *o) line += " " + k + "=" + v.TextForm().value_or("?");
            out.push_back(line);
        }
        // Messages to other plugins were skipped above but are dropped here as well.
        written.clear();
        return out;
    }

    SG::MediaController* node = nullptr;
    kplIGui3dTavRowRemoteControlProController* row = nullptr;
    kpl::Stage::ResourcesManager resources;
    // Declared before the controller, so the panels are destroyed after it.
    std::vector<std::unique_ptr<RecordingPanel>> panels;
    std::unique_ptr<mediaControllerMVController> controller;
};

using Rows = std::vector<std::pair<std::string, bool>>;

TEST_F(MediaControllerTest, TheDefaultPlayerIsTickedAtEachOpeningButNotWhenOnlyTheListReopens) {
    Make();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"upnpgraph"})); // the graph request of the construction
    TwoPlayers();
    RecordingPanel* p = Open();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->refreshTime, 2);
    // The default player is ticked by the opening itself, before the player list is shown.
    EXPECT_EQ(controller->currentMediaRenderSelected(), (std::vector<std::string>{"uuid:b"}));
    p->player();
    EXPECT_EQ(p->playerRows, (Rows{{"A", false}, {"B", true}}));
    // The first argument is a row of the sorted list, so this unticks B.
    p->selected(1, false);
    p->player();
    // Showing the list again leaves the default unticked; just a new opening of the pop-up ticks
    // it.
    EXPECT_EQ(p->playerRows, (Rows{{"A", false}, {"B", false}}));
    p->selected(0, true);
    // Ticking A a second time must not add it twice, and row 7 doesn't exist in a list of two, so
    // it is ignored.
    p->selected(0, true);
    p->selected(7, true);
    EXPECT_EQ(controller->currentMediaRenderSelected(), (std::vector<std::string>{"uuid:a"}));
    Close();
    EXPECT_FALSE(controller->RemotePopUpGfx());
    p = Open();
    p->player();
    EXPECT_EQ(p->playerRows, (Rows{{"A", true}, {"B", true}}));
    // A's tick has survived the closing, and the default is added behind it.
    EXPECT_EQ(controller->currentMediaRenderSelected(), (std::vector<std::string>{"uuid:a", "uuid:b"}));
    // a graph without a ticked player drops it at once
    Graph(Device("B", "uuid:b", "player", kPlayerMethods));
    EXPECT_EQ(controller->currentMediaRenderSelected(), (std::vector<std::string>{"uuid:b"}));
    // The open list follows the new graph without another press of the player button.
    EXPECT_EQ(p->playerRows, (Rows{{"B", true}}));
    // Ticking, closing and reopening have written nothing since the graph request at the start.
    EXPECT_EQ(Sent(), (std::vector<std::string>{}));
}

TEST_F(MediaControllerTest, PlayerCommandsGoOnceToEachTickedPlayerWithTheMethodInTickingOrder) {
    Make();
    Graph(Device("B", "uuid:b", "player", kPlayerMethods) + "," + Device("A", "uuid:a", "player", kPlayerMethods) +
          "," + Device("Mute only", "uuid:c", "player", "mute"));
    RecordingPanel* p = Open();
    // Sorted by name the rows are A, B and "Mute only". The ticking order is B, A, then the third,
    // and the commands below follow that order and not the list's.
    p->selected(0, true); // A after the default B
    p->selected(2, true); // the one that only mutes
    Sent();
    p->playState = ERemotePlayerCurrentState::Play;
    p->state();
    p->playState = ERemotePlayerCurrentState::Pause;
    p->state();
    // An unknown state has no command, so this event must leave no trace in the expected list.
    p->playState = ERemotePlayerCurrentState::Unknown;
    p->state();
    p->next();
    p->previous();
    p->slider = 45;
    p->volume();
    p->muted = true;
    p->mute();
    p->playMode = ERemotePlayerCurrentMode::RepeatOne;
    p->mode();
    // The third player has no method but mute, so it turns up under that command alone: six
    // commands for two players and one for three make fifteen lines.
    EXPECT_EQ(Sent(), (std::vector<std::string>{
                          "play udn=uuid:b", "play udn=uuid:a", "pause udn=uuid:b", "pause udn=uuid:a",
                          "nexttrack udn=uuid:b", "nexttrack udn=uuid:a", "previoustrack udn=uuid:b",
                          "previoustrack udn=uuid:a", "volume udn=uuid:b value=45", "volume udn=uuid:a value=45",
                          "mute udn=uuid:b value=True", "mute udn=uuid:a value=True", "mute udn=uuid:c value=True",
                          "playermode udn=uuid:b playerMode=RepeatOne", "playermode udn=uuid:a playerMode=RepeatOne"}));
    // the envelope of a player command
    p->next();
    // The record is read directly, because Sent() keeps neither the sender nor the receiver. Two
    // messages, as the player that only mutes is left out again.
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0].sender, "app-1");
    EXPECT_EQ(written[0].receiver, "TAV_Logic");
    EXPECT_EQ(written[0].componentReference, "839");
    EXPECT_EQ(written[0].command, "request");
}

TEST_F(MediaControllerTest, BrowsingGoesDownFoldersAndBackUpToTheServerList) {
    Make();
    TwoPlayers();
    RecordingPanel* p = Open();
    using B = std::vector<std::tuple<std::string, ERemotePlayerItemType, bool>>;
    // The servers are listed by the opening, from the graph that came before it.
    EXPECT_EQ(p->browseRows, (B{{"Nas", ERemotePlayerItemType::Device, true}}));
    Sent();
    p->row(0); // the server
    // A server is entered at id 0, and from there on the udn stays while the id follows the
    // folders.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"browse udn=uuid:s id=0"}));
    Browse(Item("Music", "1", "0", "folder") + "," + Item("Odd", "9", "0", "link"));
    // A type that isn't known is still listed, with an arrow like a folder.
    EXPECT_EQ(p->browseRows,
              (B{{"Music", ERemotePlayerItemType::Folder, true}, {"Odd", ERemotePlayerItemType::Unknown, true}}));
    p->row(0); // the folder
    EXPECT_EQ(Sent(), (std::vector<std::string>{"browse udn=uuid:s id=1"}));
    Browse(Item("Jazz", "13", "1", "folder"));
    p->row(0);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"browse udn=uuid:s id=13"}));
    Browse("");
    // An empty folder gets one placeholder row, a file without an arrow, so that the list isn't
    // blank.
    EXPECT_EQ(p->browseRows, (B{{"Empty", ERemotePlayerItemType::File, false}}));
    p->row(0); // "Empty" sends nothing
    EXPECT_EQ(Sent(), (std::vector<std::string>{}));
    // The way down was 0, 1, 13. Going back asks for 1 and then 0; after that no level is left, so
    // the server list returns from memory without a request and the device index becomes -1.
    p->back();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"browse udn=uuid:s id=1"}));
    p->back();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"browse udn=uuid:s id=0"}));
    p->back(); // at the top: the server list
    EXPECT_EQ(Sent(), (std::vector<std::string>{}));
    EXPECT_EQ(p->browseRows, (B{{"Nas", ERemotePlayerItemType::Device, true}}));
    EXPECT_EQ(controller->lastBrowseDevID(), -1);
    // an answer that is no entry list empties the list
    controller->onUPnPBrowseResponse(std::any(7));
    EXPECT_TRUE(p->browseRows.empty());
}

TEST_F(MediaControllerTest, AFileTapPlaysOnEveryTickedPlayerOrSaysNoPlayerIsSelected) {
    Make();
    TwoPlayers();
    RecordingPanel* p = Open();
    p->row(0);
    // "Air" sorts first: the page the opening view reports must not play it
    Browse(Item("Song", "11", "1", "item", "http://nas/11.mp3") + "," + Item("Jazz", "13", "1", "folder") + "," +
           Item("Air", "10", "1", "item", "http://nas/10.mp3"));
    // Row 1 is B, the default ticked by the opening, so nobody is left to play on.
    p->selected(1, false); // nobody ticked
    Sent();
    p->row(2); // "Song"
    EXPECT_EQ(Sent(), (std::vector<std::string>{}));
    ASSERT_TRUE(vnUtility::oMessageBox());
    vnUtility::CloseMessageBox();
    // The player view stays closed: the check for a ticked player comes before the panel is
    // touched.
    EXPECT_EQ(p->log, (std::vector<std::string>{}));

    p->selected(0, true);
    p->selected(1, true);
    p->row(2);
    // Opening selects row 0 and reports it, then the queue reports row 2. The requests below hold
    // just the song, so the first report must not have started "Air".
    EXPECT_EQ(p->log, (std::vector<std::string>{"open player", "queue 3 at 2"}));
    EXPECT_EQ(std::get<0>(p->queue), (std::vector<std::string>{"", "", ""}));
    // The queue has an entry for every browse row, the folder included with an empty picture, so a
    // queue index and a row index mean the same entry.
    EXPECT_EQ(std::get<2>(p->queue), (std::vector<std::string>{"http://art/10", "", "http://art/11"}));
    EXPECT_EQ(Sent(),
              (std::vector<std::string>{"playurl url=http://nas/11.mp3 udn=uuid:a autostart=True uri_metadata=" +
                                            kpl::Ruvo::LogicDataTunnelProtocol::EncodeBase64("<m11/>"),
                                        "playurl url=http://nas/11.mp3 udn=uuid:b autostart=True uri_metadata=" +
                                            kpl::Ruvo::LogicDataTunnelProtocol::EncodeBase64("<m11/>")}));
    // the first back shows the same folder again
    p->back();
    // The id is the parent_id the listed items carry, not the 0 the server was entered with.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"browse udn=uuid:s id=1"}));
}

TEST_F(MediaControllerTest, TheDefaultPlayersStateShowsAndItsChangedVolumeGoesOnceToEachTickedPlayer) {
    Make();
    TwoPlayers();
    RecordingPanel* p = Open();
    p->selected(0, true);
    Sent();
    auto state = [&](const std::string& udn, const std::string& json) {
        Reply("upnp", "839", {{"playerInfo", json}, {"udn", udn}});
    };
    // A is ticked but isn't the default, so its state must not reach the panel.
    state("uuid:a", R"([{"volumeValue":"10"},{"trackName":"Other"}])");
    EXPECT_EQ(p->log, (std::vector<std::string>{}));
    state("uuid:b", R"([{"volumeValue":"30"},{"trackName":"Blue"},{"artistName":"Ann"},{"playState":"PLAYING"}])");
    EXPECT_EQ(p->log, (std::vector<std::string>{"volume 30", "track Blue / Ann"}));
    EXPECT_EQ(p->playState, ERemotePlayerCurrentState::Play);
    // Showing the volume moves the slider from 50 to 30, and the panel's single volume event
    // passes the value on to both ticked players, the default first.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"volume udn=uuid:b value=30", "volume udn=uuid:a value=30"}));
    p->log.clear();
    state("uuid:b", R"([{"trackName":"Blue"}])"); // no volume: nothing passed on
    // The artist is missing from this answer and shows as empty; the name from the answer before
    // is not kept.
    EXPECT_EQ(p->log, (std::vector<std::string>{"track Blue / "}));
    EXPECT_EQ(Sent(), (std::vector<std::string>{}));

    // every player is asked for its state, ticked or not
    p->refresh();
    // A comes first here although B was ticked before it: this request follows the sorted list,
    // not the ticks.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"playerinfo udn=uuid:a", "playerinfo udn=uuid:b"}));
}

TEST_F(MediaControllerTest, ServicesModeListsStationsAndStartsTheOneLookedUp) {
    Make();
    TwoPlayers();
    RecordingPanel* p = Open();
    Sent();
    p->services();
    EXPECT_TRUE(controller->isInServicesMode());
    // Read before Sent(), which would empty the record.
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].receiver, "TAV_Broadcast");
    EXPECT_EQ(written[0].componentReference, "TAV_Broadcast");
    EXPECT_EQ(Sent(), (std::vector<std::string>{"services"}));
    Reply("upnp", "TAV_Broadcast",
          {{"services",
            R"([{"name":"Files","type":"dropbox","iconURL":""},{"name":"Radio","type":"radio","iconURL":""}])"}});
    ASSERT_EQ(p->browseRows.size(), 2u);
    p->row(1); // the radio service
    // Tapping a service asks for its stations with an empty address; a station that needs looking
    // up is asked for by its own address.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"searchradio radioURL="}));
    Reply("upnp", "TAV_Broadcast",
          {{"radios", R"([{"name":"One","url":"http://1","iconURL":"i1","isStreamingURL":"True"},)"
                      R"({"name":"Two","url":"http://two","iconURL":"i2","isStreamingURL":"False"},)"
                      R"({"name":"Three","url":"http://3","iconURL":"","isStreamingURL":"False"}])"}});
    ASSERT_EQ(p->browseRows.size(), 3u);
    p->row(0); // a streaming station: nothing
    EXPECT_EQ(Sent(), (std::vector<std::string>{}));
    p->row(2);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"searchradio radioURL=http://3"}));
    Reply("upnp", "TAV_Broadcast",
          {{"radios", R"([{"name":"Three","url":"http://3.mp3","iconURL":"","isStreamingURL":"True"}])"}});
    // the station plays on the ticked player and the queue selects that station, not the
    // services row tapped before; its report back asks for nothing again
    EXPECT_EQ(Sent(), (std::vector<std::string>{"playurl url=http://3.mp3 udn=uuid:b autostart=True uri_metadata="}));
    // The station tapped was row 2 and the service before it row 1, so an index of 2 proves which
    // of them was used. The answer held one station, yet the queue still has the three listed.
    EXPECT_EQ(p->log, (std::vector<std::string>{"open player", "queue 3 at 2"}));
    EXPECT_EQ(std::get<2>(p->queue), (std::vector<std::string>{"i1", "i2", ""}));
    // back asks for the services again and stays in services mode
    p->back();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"services"}));
    EXPECT_TRUE(controller->isInServicesMode());
    p->browse();
    // The browse button leaves the mode, where Back stayed in it.
    EXPECT_FALSE(controller->isInServicesMode());

    // a one-station answer with nobody ticked: nothing sent, the message over the app area
    p->selected(1, false);
    Reply("upnp", "TAV_Broadcast",
          {{"radios", R"([{"name":"One","url":"http://1","iconURL":"","isStreamingURL":"True"}])"}});
    EXPECT_EQ(Sent(), (std::vector<std::string>{}));
    EXPECT_TRUE(vnUtility::oMessageBox());
}

TEST_F(MediaControllerTest, EditModesDecideWhatATapOnTheRowDoes) {
    int opened = 0;
    // The counter tells the two kinds of opening apart: one for removal adds 1, any other adds
    // 100. A total of 1 can therefore mean nothing but a single opening for removal.
    vnEditUI::InstallOpener(
        [&](SG::Base*, kplIGui3dBaseController*, bool remove, vnISceneController*) { opened += remove ? 1 : 100; });
    Make();
    for (EEditMode mode : {EEditMode::Timer, EEditMode::ForceTimer, EEditMode::Favorites, EEditMode::TimerCalendar}) {
        vnUtility::set_editMode(mode);
        EXPECT_TRUE(row->isTimerMode()) << ToString(mode);
        row->onClickComponentCallback()();
    }
    // In these four modes the row reports timer mode and a tap opens no editor.
    EXPECT_EQ(opened, 0);
    vnUtility::set_editMode(EEditMode::EditUI);
    row->onClickComponentCallback()();
    EXPECT_EQ(opened, 1);
    vnUtility::set_editMode(EEditMode::Zwave);
    EXPECT_TRUE(row->isTimerMode());
    vnUtility::set_editMode(EEditMode::Normal);
    EXPECT_FALSE(row->isTimerMode());
    // The opener refers to a local variable of this test, so it has to go before the test returns.
    vnEditUI::InstallOpener({});
}

TEST_F(MediaControllerTest, DestroyClosesThePopUpAndLeavesNoHandlerBehind) {
    Make();
    TwoPlayers();
    RecordingPanel* p = Open();
    ASSERT_TRUE(controller->popUp());
    controller->Destroy();
    // The second call finds everything released already and must change nothing.
    controller->Destroy();
    EXPECT_FALSE(controller->popUp());
    // The fixture still owns the panel, so its events can be examined after the pop-up is gone. An
    // event without handlers can't call into the destroyed controller.
    EXPECT_TRUE(p->browse.Empty());
    EXPECT_TRUE(p->refresh.Empty());
    EXPECT_TRUE(manager->onUPnPGraphRefresh().Empty());
    EXPECT_TRUE(manager->onUPnPBrowseResponse().Empty());
    EXPECT_TRUE(manager->onUPnPPlayerInfoResponse().Empty());
    EXPECT_TRUE(manager->onUPnPServicesResponse().Empty());
    EXPECT_TRUE(manager->onUPnPRadiosResponse().Empty());
    EXPECT_TRUE(row->onRemoteControlPopUpClick().Empty());
    Frames(2);
}

TEST_F(MediaControllerTest, AReloadClosesThePopUp) {
    Make();
    TwoPlayers();
    Open();
    vnISceneController::onReloadScene()();
    // Here the controller itself was not destroyed by the test, so the closed pop-up is the work
    // of its reload handler.
    EXPECT_FALSE(controller->popUp());
    EXPECT_FALSE(controller->RemotePopUpGfx());
    Frames(2);
}

// The real panel's routine asks for the state 5 s after the opening, then every 2 s, and
// stops with the pop-up.
TEST_F(MediaControllerTest, StateRequestsRunOnThePanelsClockWhileThePopUpIsOpen) {
    // Replaces the recording creator from SetUp, so it must come before the opening. Open() then
    // returns null, and the panel is checked through the controller.
    vnFactoryCreators::Install(); // the real panel
    Make();
    TwoPlayers();
    Open();
    ASSERT_TRUE(controller->RemotePopUpGfx());
    Sent();
    std::vector<double> at;
    const double t0 = engine::Time::timeAsDouble();
    // 80 frames of 0.125 s make 10 s, enough for rounds at about 5, 7 and 9 s. Emptying the record
    // after every frame dates each request to the frame that wrote it.
    for (int i = 0; i < 80; ++i) {
        Frames(1, 0.125);
        for (const std::string& s : Sent())
            if (s.rfind("playerinfo", 0) == 0) at.push_back(engine::Time::timeAsDouble() - t0);
    }
    ASSERT_GE(at.size(), 6u); // two players, three rounds
    // Each round writes two requests, one per player, so entries 0, 2 and 4 are the first of their
    // rounds. The tolerance of 0.3 s is a little over two frames.
    EXPECT_NEAR(at[0], 5, 0.3);
    EXPECT_NEAR(at[2] - at[0], 2, 0.3);
    EXPECT_NEAR(at[4] - at[2], 2, 0.3);
    Close();
    Sent();
    // 40 frames are 5 s, longer than the 2 s between rounds, so a routine that had outlived the
    // pop-up would have asked again by now.
    Frames(40, 0.125);
    EXPECT_EQ(Sent(), (std::vector<std::string>{}));
}

} // namespace
