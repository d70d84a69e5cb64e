// The scene node base and the scene root: value flow, interface-behaviour rules,
// links, icons, node timers, renaming and the root's look-ups.
#include "tests/scene/SceneTestSupport.h"

#include "core/Utility.h"
#include "core/kplException.h"
#include "core/storage/LocalUI.h"
#include "scene/SceneWeekTimer.h"
#include "tests/support/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace scene_test;
using kpl::EProtocolDataFrameScope;
using EChanger = SG::EChanger;

namespace {

// Each test gets a fresh instance, so no node, callback or timer passes from one test to the next.
// The scene pointer is borrowed from graph, and nodes are handed to the scene through Adopt, so
// tests hold plain pointers and delete nothing.
class SceneNodes : public ::testing::Test {
protected:
    void SetUp() override {
        graph.InitWithoutParse();
        scene = graph.scene();
    }
    // Builds a node of kind T, gives it to the scene and enters it under its reference. With
    // registered = false the node still belongs to the scene but is missing from the reference
    // table, so a test can enter it under another reference itself.
    template <class T>
    T* Node(const std::string& reference, bool registered = true) {
        auto* node = scene->Adopt(std::make_unique<T>(scene));
        node->Init();
        node->reference = reference;
        if (registered) graph.scene_update_component_reference(reference, node);
        return node;
    }
    SG graph;
    SG::Scene* scene = nullptr;
};

} // namespace

TEST_F(SceneNodes, HideRuleTable) {
    struct Case {
        const char* rule;
        const char* value;
        // Runs the rule without any linked change, which is what decides the "always" and "never"
        // rows.
        bool selfFirst;  // the node evaluates itself before the switch reports
        int switchValue; // -1: the switch reports nothing
        bool initiallyHidden;
        bool expected;
    };
    const Case cases[] = {
        {"4711", "1", false, 1, false, true},   // value rule holds
        {"4711", "01", false, 1, false, false}, // compared as text: "01" is not "1"
        {"4711", " 1", false, 1, false, false},
        {"4711", "1", false, 0, true, false},  // value rule no longer holds
        {"ALWAYS", "", true, -1, false, true}, // always hides, any letter case
        {"always", "", true, 0, false, true},  // a change elsewhere never touches "always"
        {"Never", "", true, -1, true, false},  // never hides
        {"never", "1", true, 1, true, false},
        {"4712", "1", false, 1, true, true}, // another node's change: rule names someone else
    };
    // Every row works on its own graph, because reference "4711" is used each time and an earlier
    // switch or link would otherwise take part in later rows.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rule) + "/" + c.value);
        SG graphForCase;
        graphForCase.InitWithoutParse();
        SG::Scene* s = graphForCase.scene();
        auto* lamp = s->Adopt(std::make_unique<SG::Switch>(s));
        lamp->Init();
        lamp->reference = "4711";
        auto* row = s->Adopt(std::make_unique<SG::Unknown>(s));
        row->Init();
        row->reference = "10";
        row->hideIcon = c.rule;
        row->hideIconValue = c.value;
        row->isHide = c.initiallyHidden;
        // The link is what carries the switch's change to the row. The rule text alone only says
        // which reference and which value count. With rule "4711" and value "1", a report of 1
        // hides the row and a report of 0 shows it again.
        row->SetLinkWith(lamp);
        // In the row {"never", "1", true, 1, true, false} this call clears the hidden flag, and
        // the following report of 1 must not set it again although it equals the rule's value.
        if (c.selfFirst) row->ComputeGuiBehaviour();
        if (c.switchValue >= 0)
            lamp->SetValue(MakeFrame(4711, EProtocolDataFrameScope::Write, static_cast<std::uint8_t>(c.switchValue)));
        EXPECT_EQ(row->isHide, c.expected);
    }
}

// Two rules on one row watch the same switch with opposite values: 0 disables, 1 blinks. The
// second frame therefore changes both flags at once, yet the behaviour callback is expected once
// per frame, two calls in all.
TEST_F(SceneNodes, DisableAndBlinkRulesFollowTheLinkedSwitchAndRaiseCallbacks) {
    auto* lamp = Node<SG::Switch>("4711");
    auto* row = Node<SG::Unknown>("10");
    row->disableIcon = "4711";
    row->disableIconValue = "0";
    row->blinkIcon = "4711";
    row->blinkIconValue = "1";
    row->SetLinkWith(lamp);
    int behaviour = 0;
    std::vector<EChanger> linked;
    row->onGuiBehaviourChangeCallback() += [&](SG::Base* sender) {
        EXPECT_EQ(sender, row);
        ++behaviour;
    };
    // The sender differs between the two callbacks: a behaviour change names the row that was
    // evaluated, a link change names the linked node whose value moved. A handler that mixes them
    // up would update the wrong node.
    row->onLinkValueChangeCallback() += [&](SG::Base* sender, EChanger c) {
        EXPECT_EQ(sender, lamp);
        linked.push_back(c);
    };
    lamp->SetValue(MakeFrame(4711, EProtocolDataFrameScope::Response, 0));
    EXPECT_TRUE(row->isDisable);
    EXPECT_FALSE(row->isBlinking);
    lamp->SetValue(MakeFrame(4711, EProtocolDataFrameScope::Response, 1));
    EXPECT_FALSE(row->isDisable);
    EXPECT_TRUE(row->isBlinking);
    EXPECT_EQ(behaviour, 2);
    EXPECT_EQ(linked, (std::vector<EChanger>{EChanger::Tav, EChanger::Tav}));

    // A self-evaluated blink rule "always" wins over the value and stays.
    row->blinkIcon = "Always";
    // Cleared by hand, so that the flag can be true afterwards only if ComputeGuiBehaviour set it,
    // not as a leftover of the frame with value 1.
    row->isBlinking = false;
    row->ComputeGuiBehaviour();
    EXPECT_TRUE(row->isBlinking);
}

TEST_F(SceneNodes, ARuleNamingAKindWithoutStateKeepsItsLastResult) {
    auto* slider = Node<SG::Slider>("300");
    auto* row = Node<SG::Unknown>("10");
    row->hideIcon = "300";
    row->hideIconValue = "0";
    row->isHide = true;
    row->SetLinkWith(slider);
    slider->SetValue(MakeFrame(300, EProtocolDataFrameScope::Response, 0));
    EXPECT_TRUE(row->isHide);
}

// The scope decides only whether the node stops waiting. The value is taken in all four cases, so
// a Write of 1 leaves value 1 with the flag still set until an answer arrives.
TEST_F(SceneNodes, WaitingFlagIsClearedOnlyByResponseAndPhysicalFrames) {
    const std::pair<EProtocolDataFrameScope, bool> cases[] = {
        {EProtocolDataFrameScope::Read, true},
        {EProtocolDataFrameScope::Write, true},
        {EProtocolDataFrameScope::Response, false},
        {EProtocolDataFrameScope::Physical, false},
    };
    int i = 0;
    for (const auto& [scope, waiting] : cases) {
        SCOPED_TRACE(kpl::ToString(scope));
        // The references run from 100 to 103, giving each scope a new node whose flag is still
        // set. The frame stays addressed to 100 throughout: SetValue on a node takes the frame it
        // is given, and choosing the receiver by address is the scene's work.
        auto* lamp = Node<SG::Switch>(std::to_string(100 + i++));
        EXPECT_TRUE(lamp->isWaitingResponse()); // a new node waits for its first answer
        lamp->SetValue(MakeFrame(100, scope, 1));
        EXPECT_EQ(lamp->isWaitingResponse(), waiting);
        EXPECT_EQ(lamp->value(), 1);
    }
    // Kinds without a value of their own follow the same scopes.
    auto* unknown = Node<SG::Unknown>("200");
    unknown->SetValue(MakeFrame(200, EProtocolDataFrameScope::Response, 1));
    EXPECT_FALSE(unknown->isWaitingResponse());
}

// The text "1" is not converted to the number 1, so the value stays 0 and no value callback is
// raised. The frame still counts as an answer, and the rules are evaluated once even though the
// switch has none set.
TEST_F(SceneNodes, AFrameOfAnotherTypeClearsWaitingAndEvaluatesRulesButChangesNoValue) {
    auto* lamp = Node<SG::Switch>("4711");
    int values = 0, behaviour = 0;
    lamp->onValueChangeCallback() += [&](SG::Base*, EChanger) { ++values; };
    lamp->onGuiBehaviourChangeCallback() += [&](SG::Base*) { ++behaviour; };
    lamp->SetValue(MakeTextFrame(4711, EProtocolDataFrameScope::Response, "1"));
    EXPECT_FALSE(lamp->isWaitingResponse());
    EXPECT_EQ(lamp->value(), 0);
    EXPECT_EQ(values, 0);
    EXPECT_EQ(behaviour, 1);
}

// Equal values are not filtered out. The second frame changes nothing in the node but is reported
// like the first, so handlers must cope with repeats and cannot read a callback as proof of a
// different value.
TEST_F(SceneNodes, TwoEqualFramesRaiseTwoTavCallbacks) {
    auto* lamp = Node<SG::Switch>("4711");
    std::vector<std::pair<SG::Base*, EChanger>> calls;
    lamp->onValueChangeCallback() += [&](SG::Base* sender, EChanger c) { calls.emplace_back(sender, c); };
    const auto frame = MakeFrame(4711, EProtocolDataFrameScope::Response, 1);
    lamp->SetValue(frame);
    lamp->SetValue(frame);
    ASSERT_EQ(calls.size(), 2u);
    for (const auto& [sender, changer] : calls) {
        EXPECT_EQ(sender, lamp);
        EXPECT_EQ(changer, EChanger::Tav);
    }
    EXPECT_EQ(lamp->value(), 1);
    EXPECT_EQ(lamp->ValueToString(), "1");
}

// Positions are negative offsets into the sheet from its top left, while the results count from
// the bottom. First row: size 64/512 = 0.125, x offset 128/512 = 0.25, y offset 1 - (64 + 64)/512
// = 0.75, pixel y 512 - 64 - 64 = 384. The index counts cells row by row: row 1 of 8 columns plus
// column 2 gives 10.
TEST(SceneIcon, TextureTransformTable) {
    struct Case {
        int cw, ch, w, h, x, y;
        float sizeX, sizeY, offX, offY;
        int px, py, index;
    };
    const Case cases[] = {
        {512, 512, 64, 64, -128, -64, 0.125f, 0.125f, 0.25f, 0.75f, 128, 384, 10},
        {256, 128, 64, 64, 0, 0, 0.25f, 0.5f, 0.0f, 0.5f, 0, 64, 0},
        {128, 128, 32, 32, -96, -96, 0.25f, 0.25f, 0.75f, 0.0f, 96, 0, 15},
        {0, 0, 0, 0, -5, -5, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0}, // no sizes: neutral, no fault
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        SG::Icon icon;
        icon.canvasSize = {c.cw, c.ch};
        icon.size = {c.w, c.h};
        icon.position = {c.x, c.y};
        // The three inputs must be set before this call, as the transform and the index are worked
        // out from them here. With a canvas or cell of 0 the divisions have no meaning, and
        // everything is expected to be 0 even for position -5,-5.
        icon.ComputeTextureTransform();
        EXPECT_FLOAT_EQ(icon.textureTransform.size[0], c.sizeX);
        EXPECT_FLOAT_EQ(icon.textureTransform.size[1], c.sizeY);
        EXPECT_FLOAT_EQ(icon.textureTransform.offset[0], c.offX);
        EXPECT_FLOAT_EQ(icon.textureTransform.offset[1], c.offY);
        EXPECT_EQ(icon.textureTransform.pixelPosition.x, c.px);
        EXPECT_EQ(icon.textureTransform.pixelPosition.y, c.py);
        EXPECT_EQ(icon.textureTransform.pixelSize.x, c.w);
        EXPECT_EQ(icon.textureTransform.pixelSize.y, c.h);
        EXPECT_EQ(icon.index, c.index);
    }
}

// The list under a reference keeps the order of registration and allows the same node twice. One
// frame to 4711 therefore gives first, second, first: a node is called once per entry, not once
// per node.
TEST_F(SceneNodes, SceneRoutesFramesToEveryRegisteredNodeInOrder) {
    auto* first = Node<SG::Switch>("4711");
    auto* second = Node<SG::Switch>("4711");
    graph.scene_update_component_reference("4711", first); // standing twice: takes the frame twice
    std::vector<SG::Base*> order;
    for (auto* n : {first, second}) n->onValueChangeCallback() += [&](SG::Base* s, EChanger) { order.push_back(s); };
    // Started before both frames, so the final check covers the delivered frame as well as the one
    // that finds no receiver.
    tavtest::LogCapture log;
    scene->SetValue(MakeFrame(4711, EProtocolDataFrameScope::Response, 1));
    EXPECT_EQ(order, (std::vector<SG::Base*>{first, second, first}));
    scene->SetValue(MakeFrame(4712, EProtocolDataFrameScope::Response, 1)); // nobody: dropped silently
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SceneNodes, BestNodeForAReferencePrefersItsOwnNodeWithIcons) {
    // Kept out of the table under its own reference "301", so that its only entry is the one made
    // below under "302".
    auto* dimmer = Node<SG::Dimmer>("301", false);
    auto* lampWithoutIcon = Node<SG::Switch>("302");
    graph.scene_update_component_reference("302", dimmer); // a composed node under its part's reference
    // The dimmer was entered last and would win by position. The switch is chosen because its own
    // reference equals the one asked for, which shows that this check goes before the rule of
    // taking the last node.
    EXPECT_EQ(scene->GetComponentByReference("302"), lampWithoutIcon);

    auto* plain = Node<SG::Unknown>("400");
    auto* withIcon = Node<SG::Unknown>("400");
    auto* last = Node<SG::Unknown>("400");
    EXPECT_EQ(scene->GetComponentByReference("400"), last); // none has an icon: the last one
    // One icon is enough to lift the middle node over the last one, although the order of the list
    // has not changed.
    withIcon->icons.emplace_back();
    EXPECT_EQ(scene->GetComponentByReference("400"), withIcon);
    (void)plain;
    EXPECT_EQ(scene->GetComponentByReference("999"), nullptr);
    ASSERT_NE(scene->GetComponentsByReference("400"), nullptr);
    EXPECT_EQ(scene->GetComponentsByReference("400")->size(), 3u);
}

// The result keeps the order of registration, hence 12 before 7. The reference 4294967296 is one
// more than the largest 32-bit number and must be left out. Cutting it to 32 bits would turn it
// into the valid-looking identifier 0.
TEST_F(SceneNodes, ComponentUIDsLeaveOutTheBroadcastParameterAndNonNumbers) {
    Node<SG::Unknown>("12");
    Node<SG::Unknown>("1010022");
    Node<SG::Unknown>("abc");
    Node<SG::Unknown>("4294967296"); // above 32 bits
    Node<SG::Unknown>("7");
    // "999999" is the shell of InitWithoutParse.
    EXPECT_EQ(scene->GetComponentsUIDs(), (std::vector<std::uint32_t>{999999, 12, 7}));
}

TEST_F(SceneNodes, TagsAndGuiIdentifiersFindNodes) {
    auto* a = scene->Adopt(std::make_unique<SG::Unknown>(scene));
    a->reference = "1";
    a->tags = SG::ParseTags("Light|Kitchen");
    a->guiUUID = "g-a";
    graph.scene_update_component_reference("1", a);
    auto* b = scene->Adopt(std::make_unique<SG::Unknown>(scene));
    b->reference = "2";
    b->tags = SG::ParseTags("light");
    graph.scene_update_component_reference("2", b);
    // One shared tag is enough: the second node has no "kitchen" and is still found. The first
    // matches two of the tags but appears once, "none" matches nobody without harm, and letter
    // case plays no part, since "Light" answers to "light".
    EXPECT_EQ(scene->GetNodesByTags({"kitchen", "light", "none"}), (SG::Scene::NodeList{a, b}));
    EXPECT_EQ(scene->GetComponentByGuiUUID("g-a"), a);
    EXPECT_EQ(scene->GetComponentByGuiUUID("g-x"), nullptr);
}

// The full name is put together from the parents on every call, so renaming the root shows at once
// in the lamp's name. An empty root name still contributes its separator, which gives the leading
// dot.
TEST_F(SceneNodes, FullNameJoinsTheNamesFromTheRoot) {
    scene->name = "Home";
    auto kitchen = std::make_unique<SG::Group>(scene);
    kitchen->name = "Kitchen";
    auto* kitchenNode = static_cast<SG::Base*>(scene->AddChild(std::move(kitchen)));
    auto lamp = std::make_unique<SG::Switch>(scene);
    lamp->name = "Lamp";
    auto* lampNode = static_cast<SG::Base*>(kitchenNode->AddChild(std::move(lamp)));
    EXPECT_EQ(lampNode->GetFullName(), "Home.Kitchen.Lamp");
    scene->name.clear();
    EXPECT_EQ(lampNode->GetFullName(), ".Kitchen.Lamp");
    // The table stores the name that is valid at this moment. A later rename would not move the
    // entry, and the earlier "Home.Kitchen.Lamp" was never entered.
    scene->add_fullname_reference(lampNode);
    EXPECT_EQ(scene->GetNodeByFullName(".Kitchen.Lamp"), lampNode);
    EXPECT_EQ(scene->GetNodeByFullName("Home.Kitchen.Lamp"), nullptr);
}

TEST_F(SceneNodes, NodeTimersAreCopiesOfTheScenesAndTrackWaiting) {
    // The scene's timers are entered before any node asks for its own, because the nodes'
    // collections are copies and take their content from here.
    scene->timers.AddTimerWeek("Morning", 1, true);
    scene->timers.AddTimerWeek("Evening", 2, false);
    scene->timers.AddTimerWeek("Night", 3, false);
    auto* named = Node<SG::Unknown>("kitchen");
    EXPECT_EQ(named->GetTimers(), nullptr); // no numeric reference, no timers
    EXPECT_FALSE(named->IsWaitingTimerResponse(nullptr));

    auto* lamp = Node<SG::Switch>("4711");
    auto* timers = lamp->GetTimers();
    ASSERT_NE(timers, nullptr);
    EXPECT_EQ(timers->timerWeekCount(), 3);
    // The copy carries the node's numeric reference as its pid, which is why a node named
    // "kitchen" gets no timers at all.
    EXPECT_EQ(timers->GetTimerWeekByID(1)->pid(), 4711u);
    EXPECT_EQ(scene->timers.GetTimerWeekByID(1)->pid(), 0u); // the scene's own stay as they are
    // A null argument asks about all timers together: the answer is true only once every one of
    // them is waiting. With three timers, two SetTimer calls give false and the third gives true.
    EXPECT_FALSE(lamp->IsWaitingTimerResponse(nullptr));

    std::vector<EChanger> changes;
    // The changer tells the two directions apart. SetTimer, a change made on this side, reports
    // Model; an answer from the server reports Tav. Three calls and one answer give the sequence
    // checked below.
    lamp->onTimerChangeCallback() += [&](SG::Base*, kpl::Ruvo::SceneWeekTimer*, EChanger c) { changes.push_back(c); };
    lamp->SetTimer(timers->GetTimerWeekByID(1));
    lamp->SetTimer(timers->GetTimerWeekByID(2));
    EXPECT_TRUE(lamp->IsWaitingTimerResponse(timers->GetTimerWeekByID(1)));
    EXPECT_FALSE(lamp->IsWaitingTimerResponse(nullptr)); // two of three waiting
    lamp->SetTimer(timers->GetTimerWeekByID(3));
    EXPECT_TRUE(lamp->IsWaitingTimerResponse(nullptr));

    // The server's answer about timer 1: disabled, events replaced, no longer waiting.
    auto args = kpl::kplJson::Parse(R"({"enable":"0","events":[{"time":"07300085","value":"1","mode":"0"}]})");
    // The return value says whether the command was taken. The 1 picks the timer by identifier, so
    // only "Morning" changes and the other two go on waiting.
    EXPECT_TRUE(lamp->SetValue(nullptr, nullptr, "", 1, 0, "timer_set", args));
    auto* morning = timers->GetTimerWeekByID(1);
    EXPECT_FALSE(morning->enable());
    EXPECT_EQ(morning->EventsCount(), 1);
    EXPECT_TRUE(lamp->isTimed);
    EXPECT_FALSE(lamp->IsWaitingTimerResponse(morning));
    EXPECT_EQ(changes, (std::vector<EChanger>{EChanger::Model, EChanger::Model, EChanger::Model, EChanger::Tav}));

    // Other commands are not taken; an "enable" that is no number keeps the state.
    EXPECT_FALSE(lamp->SetValue(nullptr, nullptr, "", 1, 0, "timer_getall", args));
    EXPECT_TRUE(lamp->SetValue(nullptr, nullptr, "", 1, 0, "timer_get", kpl::kplJson::Parse(R"({"enable":"x"})")));
    EXPECT_FALSE(morning->enable());
    // A node without timers raises an exception instead of returning false, so callers can tell a
    // wrong receiver from a command that is simply not handled.
    EXPECT_THROW(named->SetValue(nullptr, nullptr, "", 1, 0, "timer_get", args), kpl::kplException);

    // SetTimers replaces the copy; entered identifiers keep their waiting state.
    kpl::Ruvo::SceneWeekTimerCollection other;
    other.AddTimerWeek("Night", 3, false);
    other.AddTimerWeek("Weekend", 9, false);
    tavtest::LogCapture log;
    // Timers 1 and 2 disappear because the other collection does not have them. 3 is already known
    // and is only logged, 9 is new and gets this node's pid. The results are read again through
    // GetTimers, since earlier timer pointers belong to the replaced content.
    lamp->SetTimers(&other);
    EXPECT_TRUE(log.Contains("3 already added"));
    EXPECT_EQ(lamp->GetTimers()->timerWeekCount(), 2);
    EXPECT_EQ(lamp->GetTimers()->GetTimerWeekByID(9)->pid(), 4711u);
}

TEST_F(SceneNodes, RenamingFromTheEditOverlay) {
    auto* row = Node<SG::Unknown>("1");
    std::string seen;
    row->onEditUI() += [&](SG::Base*, SG::EditUIModel* model) { seen = model->Name(); };
    // The handler above reads the model without a check, so a null model must end here before any
    // callback is raised.
    row->SetEditUI(nullptr);
    EXPECT_TRUE(seen.empty());
    SG::EditUIModel model;
    model.set_Name("Lamp");
    row->SetEditUI(&model);
    EXPECT_EQ(row->name, "Lamp");
    EXPECT_EQ(seen, "Lamp");
}

// Blanks go from inside a level too, not only from its ends, and empty entries are dropped: "
// Power User ,," leaves the single level "poweruser".
TEST(SceneUserLevels, LevelsAreLowerCaseWithoutBlanks) {
    const auto user = SG::ParseUserLevels("Admin, Guest");
    EXPECT_EQ(user, (std::vector<std::string>{"admin", "guest"}));
    EXPECT_EQ(SG::ParseUserLevels("guest"), (std::vector<std::string>{"guest"}));
    EXPECT_EQ(SG::ParseUserLevels(" Power User ,,"), (std::vector<std::string>{"poweruser"}));
}

TEST_F(SceneNodes, TextFormsNameTheKind) {
    auto* lamp = Node<SG::Switch>("5");
    lamp->name = "Lamp";
    EXPECT_EQ(lamp->ToString(), "[Switch] type=Switch,reference=5,name=Lamp");
    SG::Base plain(scene);
    plain.reference = "6";
    EXPECT_EQ(plain.ToString(), "[Base] type=Base,reference=6,name=,gfxStyleIcon");
    EXPECT_EQ(kpl::Ruvo::ToString(SG::EType::Audio), "Audio");
    // The numeric values are pinned as well as the names. Inserting an enumerator further up would
    // shift them and fail here.
    EXPECT_EQ(static_cast<int>(SG::EType::Audio), 71);
    EXPECT_EQ(static_cast<int>(SG::EType::Log), 69);
}

// The copy keeps the reference, so it belongs to the same parameter, but not guiUUID, which has to
// stay unique to one node. A plain SG::Base gives null, so callers of Clone must check the result.
TEST_F(SceneNodes, CloneCopiesTheCommonFieldsButNotTheIdentity) {
    auto* lamp = Node<SG::Switch>("5");
    lamp->name = "Lamp";
    lamp->guiUUID = "g-5";
    lamp->hideIcon = "always";
    lamp->tags = std::vector<std::string>{"light"};
    lamp->icons.emplace_back();
    auto copy = lamp->Clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->eType(), SG::EType::Switch);
    EXPECT_EQ(copy->name, "Lamp");
    EXPECT_EQ(copy->reference, "5");
    EXPECT_EQ(copy->hideIcon, "always");
    EXPECT_EQ(copy->icons.size(), 1u);
    EXPECT_EQ(copy->tags, lamp->tags);
    EXPECT_TRUE(copy->guiUUID.empty());
    EXPECT_EQ(SG::Base(scene).Clone(), nullptr);
}

// The database path is static and shared by the whole process. It must be set before Create, which
// works on that path, and is changed back in TearDown so that later tests do not go on using this
// fixture's file.
class SceneLocalUI : public ::testing::Test {
protected:
    void SetUp() override {
        kpl::Storage::Data::LocalUI::set_pathDb(folder.Path("server_localUI.ruvo"));
        kpl::Storage::Data::LocalUI::Create();
    }
    void TearDown() override { kpl::Storage::Data::LocalUI::set_pathDb(""); }
    // Writes one record whose user is made from the identifier, "home_g1" for "g1", so that
    // records differ in both fields. The JSON goes in unchecked, which lets a test store broken
    // text.
    static void Save(const std::string& uuid, const std::string& json) {
        kpl::Storage::Data::LocalUI::UI ui;
        ui.set_USER("home_" + uuid);
        ui.set_GUI_UUID(uuid);
        ui.set_JSON_UI(json);
        kpl::Storage::Data::LocalUI::SaveUI(ui);
    }
    TempFolder folder;
};

TEST_F(SceneLocalUI, StoredNamesApplyByGuiIdentifierAndBadRecordsArePassedOver) {
    SG graph;
    graph.InitWithoutParse();
    auto* scene = graph.scene();
    auto make = [&](const std::string& uuid, const std::string& name) {
        auto* n = scene->Adopt(std::make_unique<SG::Unknown>(scene));
        n->name = name;
        n->guiUUID = uuid;
        // LoadLocalUI finds the node for a stored record through this table, so the entry is
        // needed in addition to the guiUUID field.
        scene->editedUIComponents.set(uuid, n);
        return n;
    };
    auto* lamp = make("g1", "Old lamp");
    auto* blind = make("g2", "Old blind");
    auto* fan = make("g3", "Old fan");
    // The broken records are saved before the good one. A load that stopped at the first failure
    // would leave the lamp with its old name.
    Save("g2", R"({"name":"%%%not base64"})");
    Save("g3", "not json");
    // Names are stored as Base64 inside the JSON. The accented letter checks that bytes outside
    // ASCII survive the way back.
    Save("g1", R"({"name":")" + kpl::Utility::Base64Encode("Lampe à poser") + R"("})");
    Save("g9", R"({"name":")" + kpl::Utility::Base64Encode("Nobody") + R"("})");
    scene->LoadLocalUI();
    EXPECT_EQ(lamp->name, "Lampe à poser");
    EXPECT_EQ(blind->name, "Old blind");
    EXPECT_EQ(fan->name, "Old fan");
}
