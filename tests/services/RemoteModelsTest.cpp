// The remote-control, key-pad, list-view and list-document models and how they are
// filled from scene nodes and node values.
#include "engine/render/Texture2D.h"
#include "scene/SceneGraphAll.h"
#include "services/IconModelScene.h"
#include "services/KeyPadModel.h"
#include "services/ListDataDocument.h"
#include "services/ListViewModel.h"
#include "services/NavigationPadModel.h"
#include "services/RemoteControllerModel.h"
#include "toolkit/core/ResourcesManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::Color32;
using engine::Vector3;
using SG = kpl::Ruvo::SceneGraph;

namespace {

// The colour expected wherever a look is absent, such as the selected look of a node with one
// icon.
const Color32 kClear(0, 0, 0, 0);
const Color32 kWhite(255, 255, 255, 255);

// The resources manager is given encoded picture bytes, so a tiny texture is made and encoded
// instead of keeping a file for the tests.
std::vector<std::uint8_t> Png() {
    auto t = engine::Texture2D::Create(2, 2);
    return t->EncodeToPNG();
}

// An icon on the sheet `srcId` whose texture transform is (size, offset).
SG::Icon MakeIcon(const std::string& srcId, float size, float offset, bool enableColors = false,
                  SG::ColorByte color = {}) {
    SG::Icon icon;
    icon.srcId = srcId;
    icon.textureTransform.size[0] = size;
    // The second component is half the first, so swapped axes can't pass unnoticed: a size of 0.25
    // becomes (0.25, 0.125).
    icon.textureTransform.size[1] = size / 2;
    icon.textureTransform.offset[0] = offset;
    icon.textureTransform.offset[1] = offset / 2;
    icon.enableColors = enableColors;
    icon.color = color;
    return icon;
}

// Compares by component with the tolerance of EXPECT_FLOAT_EQ, and a failure names the component
// that differs.
void ExpectVec(const Vector3& v, float x, float y, float z) {
    EXPECT_FLOAT_EQ(v.x, x);
    EXPECT_FLOAT_EQ(v.y, y);
    EXPECT_FLOAT_EQ(v.z, z);
}

// Gives each test an empty scene to hang nodes into and two textures, registered under the names
// that the icons use as srcId.
class RemoteModels : public ::testing::Test {
protected:
    void SetUp() override {
        // The graph is set up without a document to parse, so the scene holds just what a test
        // adds through Node.
        graph.InitWithoutParse();
        scene = graph.scene();
        normal = resources.CreateTexture2D("sheet", Png());
        selected = resources.CreateTexture2D("sheet-selected", Png());
        // Without this check a failed load would leave both pointers null, and comparisons such as
        // Icon() against normal would pass for looks that have no texture.
        ASSERT_TRUE(normal && selected);
    }
    template <class T>
    T* Node(const std::string& name, std::vector<SG::Icon> icons) {
        // The scene takes ownership and the caller gets a plain pointer. That is why one node may
        // be used in several places, as the key pad and the mute switch are in the remote-control
        // test.
        auto* node = scene->Adopt(std::make_unique<T>(scene));
        node->Init();
        node->name = name;
        node->icons = std::move(icons);
        return node;
    }
    SG graph;
    SG::Scene* scene = nullptr;
    kpl::Stage::ResourcesManager resources;
    std::shared_ptr<engine::Texture2D> normal, selected;
};

} // namespace

TEST(RemoteModelRecords, NavigationPadInitTakesTheOwnIconLastAndPresetsFromTheTenthArgument) {
    std::vector<IconModel> r(16);
    // Each record carries the number of its argument as text, so two records mixed up inside Init
    // show at once.
    for (int i = 0; i < 16; ++i) r[static_cast<std::size_t>(i)].set_text("arg" + std::to_string(i + 1));
    NavigationPadModel pad;
    // Before Init there are no records, and the accessors say so with null.
    EXPECT_EQ(pad.Up(), nullptr);
    EXPECT_EQ(pad.Icon(), nullptr);
    pad.Init(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10], r[11], r[12], r[13], r[14], r[15]);
    const NavigationPadModel& p = pad;
    // Listed in argument order, so index i must hold "arg" and i + 1: Up is arg1, Preset1 is arg10
    // and the pad's own icon is arg16.
    const IconModel* read[] = {p.Up(),      p.Down(),    p.Left(),    p.Right(),   p.Ok(),      p.F1(),
                               p.F2(),      p.F3(),      p.F4(),      p.Preset1(), p.Preset2(), p.Preset3(),
                               p.Preset4(), p.Preset5(), p.Preset6(), p.Icon()};
    for (int i = 0; i < 16; ++i) {
        ASSERT_NE(read[i], nullptr) << i;
        EXPECT_EQ(read[i]->text(), "arg" + std::to_string(i + 1)) << i;
    }
    // the panel may update a record's switch state in place
    pad.Preset1()->set_switchValue(true);
    // Read through the const reference, which shows that the pointer above leads to the pad's own
    // record and not to a copy.
    EXPECT_TRUE(p.Preset1()->switchValue());
}

TEST(RemoteModelRecords, AddedKeysAndEntriesRepeatNeverAndInitEmptiesTheRemote) {
    KeyPadModel pad(IconModel{});
    auto tex = engine::Texture2D::Create(1, 1);
    // The arguments run: texture, size, offset and colour of the normal look, the same four for
    // the selected look, then the text, whether it is a switch, and the switch state. None gives a
    // repeat time.
    pad.AddKey(tex, {0.5f, 0.5f, 0}, {0.25f, 0, 0}, Color32(1, 2, 3, 4), nullptr, {}, {}, kClear, "7", true, true);
    ASSERT_EQ(pad.Keys().size(), 1u);
    const IconModel& key = pad.Keys()[0];
    EXPECT_EQ(key.Icon(), tex);
    ExpectVec(key.IconTextureSize(), 0.5f, 0.5f, 0);
    EXPECT_EQ(key.IconTextureColor(), Color32(1, 2, 3, 4));
    EXPECT_EQ(key.text(), "7");
    EXPECT_TRUE(key.isSwitch());
    EXPECT_TRUE(key.switchValue());
    // Minus one stands for a key that doesn't repeat. AddKey fills it in by itself, and so does
    // AddComponent of the list view below.
    EXPECT_FLOAT_EQ(key.repeattime(), -1);
    EXPECT_EQ(key.editMode(), EEditMode::Normal);

    ListViewModel list(IconModel{});
    list.AddComponent(nullptr, {}, {}, kClear, nullptr, {}, {}, kClear, "entry", false, false);
    EXPECT_FLOAT_EQ(list.Components()[0].repeattime(), -1);

    RemoteControllerModel remote;
    remote.AddMultimediaDevice(MultimediaDeviceModel(nullptr, nullptr, "TV", IconModel{}, nullptr));
    remote.AddMultimediaDevice(MultimediaDeviceModel(nullptr, nullptr, "Radio", IconModel{}, nullptr));
    ASSERT_EQ(remote.multimediaDevices().size(), 2u);
    // On the remote, Init takes no arguments and clears the devices added so far, so it has to
    // come before the first AddMultimediaDevice.
    remote.Init();
    EXPECT_TRUE(remote.multimediaDevices().empty());
}

// Each button below has a different set of icons, and buttons left unset stay null. That way one
// FromNode call runs through the cases of a look.
TEST_F(RemoteModels, NavigationPadButtonsTakeTheLooksOfTheirNodes) {
    auto* pad = Node<SG::NavigationPad>("pad", {MakeIcon("sheet", 0.25f, 0.5f, true, {9, 8, 7, 6})});
    // The repeat time belongs to the pad. FromNode hands it on to the buttons, which is why up and
    // preset3 are expected to have 0.3 without setting it.
    pad->repeatTime = 0.3f;
    // one icon, colours enabled: the normal look tinted, no selected look
    pad->Up = Node<SG::Pulse>("up", {MakeIcon("sheet", 0.5f, 0.25f, true, {10, 20, 30, 40})});
    // two icons: the second is the selected look, white when its colours are off
    pad->Ok = Node<SG::Pulse>("ok", {MakeIcon("sheet", 0.5f, 0), MakeIcon("sheet-selected", 0.25f, 0.75f)});
    // a switch: its state goes with the record
    auto* sw =
        Node<SG::Switch>("power", {MakeIcon("sheet", 1, 0), MakeIcon("sheet-selected", 1, 0, true, {10, 20, 30, 128})});
    // A byte of 1 puts the switch on; the record must carry this state and not just the fact that
    // it is a switch.
    sw->SetValue(std::uint8_t{1});
    pad->F2 = sw;
    // no icons at all: an empty look instead of a missing icon
    pad->Preset3 = Node<SG::Pulse>("preset3", {});

    const NavigationPadModel model = NavigationPadModel::FromNode(*pad, &resources);

    ASSERT_NE(model.Icon(), nullptr);
    EXPECT_EQ(model.Icon()->Icon(), normal);
    EXPECT_EQ(model.Icon()->IconTextureColor(), Color32(9, 8, 7, 6));
    // A single icon gives no selected look: the texture is null and the colour clear, although the
    // icon's own colours are enabled.
    EXPECT_EQ(model.Icon()->IconSelected(), nullptr);
    EXPECT_EQ(model.Icon()->IconSelectedTextureColor(), kClear);

    const IconModel* up = model.Up();
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->Icon(), normal);
    // From a size of 0.5 and an offset of 0.25, with the second components halved by MakeIcon:
    // (0.5, 0.25) and (0.25, 0.125).
    ExpectVec(up->IconTextureSize(), 0.5f, 0.25f, 0);
    ExpectVec(up->IconTextureOffset(), 0.25f, 0.125f, 0);
    EXPECT_EQ(up->IconTextureColor(), Color32(10, 20, 30, 40));
    EXPECT_EQ(up->IconSelected(), nullptr);
    ExpectVec(up->IconSelectedTextureSize(), 0, 0, 0);
    EXPECT_EQ(up->IconSelectedTextureColor(), kClear);
    EXPECT_FALSE(up->isSwitch());
    EXPECT_FLOAT_EQ(up->repeattime(), 0.3f);
    // A pad button doesn't take its node's name "up" as text. List entries do, as the list-view
    // tests show.
    EXPECT_EQ(up->text(), "");

    const IconModel* ok = model.Ok();
    ASSERT_NE(ok, nullptr);
    // The icon's colours are off, so its colour field is ignored and the texture is drawn
    // untinted.
    EXPECT_EQ(ok->IconTextureColor(), kWhite);
    EXPECT_EQ(ok->IconSelected(), selected);
    ExpectVec(ok->IconSelectedTextureSize(), 0.25f, 0.125f, 0);
    ExpectVec(ok->IconSelectedTextureOffset(), 0.75f, 0.375f, 0);
    EXPECT_EQ(ok->IconSelectedTextureColor(), kWhite);

    const IconModel* power = model.F2();
    ASSERT_NE(power, nullptr);
    EXPECT_TRUE(power->isSwitch());
    EXPECT_TRUE(power->switchValue());
    EXPECT_EQ(power->IconSelectedTextureColor(), Color32(10, 20, 30, 128));

    const IconModel* preset3 = model.Preset3();
    ASSERT_NE(preset3, nullptr);
    EXPECT_EQ(preset3->Icon(), nullptr);
    // A node without icons gets size (1, 1, 0). A blank record, as used for a missing key or a
    // hidden icon, has size zero instead.
    ExpectVec(preset3->IconTextureSize(), 1, 1, 0);
    EXPECT_EQ(preset3->IconTextureColor(), kClear);
    // The button exists even without a picture, so it still gets the pad's repeat time.
    EXPECT_FLOAT_EQ(preset3->repeattime(), 0.3f);

    // absent nodes are absent keys
    for (const IconModel* absent :
         {model.Down(), model.Left(), model.Right(), model.F1(), model.F3(), model.F4(), model.Preset1(),
          model.Preset2(), model.Preset4(), model.Preset5(), model.Preset6()})
        EXPECT_EQ(absent, nullptr);

    // without a resources manager the looks have no textures but the rest is built
    const NavigationPadModel bare = NavigationPadModel::FromNode(*pad, nullptr);
    // Only the texture lookup needs the manager. Which buttons exist, and the colours of their
    // looks, come from the nodes alone.
    ASSERT_NE(bare.Ok(), nullptr);
    EXPECT_EQ(bare.Ok()->Icon(), nullptr);
    EXPECT_EQ(bare.Ok()->IconSelected(), nullptr);
    EXPECT_EQ(bare.Ok()->IconSelectedTextureColor(), kWhite);
}

TEST_F(RemoteModels, RemoteControlTreeFromItsNode) {
    auto* keys = Node<SG::KeyPad>("keys", {MakeIcon("sheet", 0.5f, 0)});
    auto* sw = Node<SG::Switch>("mute", {MakeIcon("sheet", 1, 0)});
    // The null in the middle is there to show that a missing key leaves a gap and doesn't move the
    // switch from index 2 to 1.
    keys->Keys = {Node<SG::Pulse>("1", {MakeIcon("sheet", 1, 0)}), nullptr, sw};

    auto* list = Node<SG::ListView>("Sources", {MakeIcon("sheet", 0.5f, 0.5f)});
    list->AddComponent(Node<SG::Pulse>("HDMI 1", {MakeIcon("sheet", 1, 0), MakeIcon("sheet-selected", 1, 0)}));
    list->AddComponent(Node<SG::Unknown>("broken", {MakeIcon("sheet", 1, 0)}));
    // The same switch node as in the key pad, so the model has to cope with a node that is reached
    // by two ways.
    list->AddComponent(sw);

    auto* tv = Node<SG::MultimediaDevice>("tv", {MakeIcon("sheet", 0.25f, 0)});
    tv->title = "TV";
    tv->navigator = Node<SG::NavigationPad>("nav", {MakeIcon("sheet", 1, 0)});
    tv->navigator->repeatTime = 0.5f;
    tv->navigator->Up = Node<SG::Pulse>("up", {MakeIcon("sheet", 1, 0)});
    tv->keyPad = keys;
    tv->more = list;

    auto* radio = Node<SG::MultimediaDevice>("radio", {MakeIcon("sheet", 1, 0)});
    radio->title = "Radio";
    radio->hideIcon = true;
    // The pad that serves as the television's keyPad is this device's more node. The place it is
    // used in doesn't change how it is built.
    radio->more = keys;

    auto* lamp = Node<SG::MultimediaDevice>("lamp", {MakeIcon("sheet", 1, 0)});
    lamp->title = "Lamp";
    // A pulse is a valid node but of a kind that more can't show, so the device must be kept and
    // only its more left out.
    lamp->more = Node<SG::Pulse>("other", {MakeIcon("sheet", 1, 0)});

    auto* remote = Node<SG::RemoteControl>("remote", {});
    // Holds a null entry between two devices. Unlike a missing key this one is dropped, so radio
    // moves from index 2 to index 1 in the model.
    remote->multimediaDevice = {tv, nullptr, radio, lamp};

    const RemoteControllerModel model = RemoteControllerModel::FromNode(*remote, &resources);
    ASSERT_EQ(model.multimediaDevices().size(), 3u); // the empty entry is left out

    const MultimediaDeviceModel& t = model.multimediaDevices()[0];
    EXPECT_EQ(t.Title(), "TV");
    EXPECT_EQ(t.Icon().Icon(), normal);
    ExpectVec(t.Icon().IconTextureSize(), 0.25f, 0.125f, 0);
    ASSERT_NE(t.Navigator(), nullptr);
    ASSERT_NE(t.Navigator()->Up(), nullptr);
    // Proves that the navigator's own repeat time passes through the device model to its button.
    EXPECT_FLOAT_EQ(t.Navigator()->Up()->repeattime(), 0.5f);
    ASSERT_NE(t.KeyPad(), nullptr);
    // key-pad keys keep their node's index; only pad buttons repeat
    const auto& padKeys = t.KeyPad()->Keys();
    ASSERT_EQ(padKeys.size(), 3u);
    EXPECT_EQ(padKeys[0].Icon(), normal);
    EXPECT_FLOAT_EQ(padKeys[0].repeattime(), -1);
    // The missing key became a blank record: no texture, size zero, clear colour. The switch is
    // therefore still found at index 2.
    EXPECT_EQ(padKeys[1].Icon(), nullptr);
    ExpectVec(padKeys[1].IconTextureSize(), 0, 0, 0);
    EXPECT_EQ(padKeys[1].IconTextureColor(), kClear);
    EXPECT_TRUE(padKeys[2].isSwitch());
    // The switch was never given a value, and that reads as off.
    EXPECT_FALSE(padKeys[2].switchValue());
    EXPECT_EQ(t.KeyPad()->Icon().Icon(), normal);

    // the list view skips the node of kind Unknown and keeps both lists the same length
    const auto* more = dynamic_cast<const ListViewModel*>(t.More());
    // More() returns a base pointer, so the cast both finds the list view and proves which kind
    // was built.
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->Icon().text(), "Sources");
    ASSERT_EQ(more->Components().size(), 2u);
    // Both lists are read by the same index. If the unknown node were left out of just one, row 1
    // would show the switch and lead to the node "broken".
    ASSERT_EQ(more->componentsSceneGraph().size(), 2u);
    EXPECT_EQ(more->componentsSceneGraph()[0]->name, "HDMI 1");
    EXPECT_EQ(more->Components()[0].text(), "HDMI 1");
    EXPECT_EQ(more->Components()[0].IconSelected(), selected);
    EXPECT_EQ(more->componentsSceneGraph()[1], sw);
    EXPECT_TRUE(more->Components()[1].isSwitch());

    // hidden icon: a blank record; a key pad as "more"
    const MultimediaDeviceModel& r = model.multimediaDevices()[1];
    // The node does have an icon; hideIcon alone makes the record blank.
    EXPECT_EQ(r.Icon().Icon(), nullptr);
    ExpectVec(r.Icon().IconTextureSize(), 0, 0, 0);
    EXPECT_EQ(r.Icon().IconTextureColor(), kClear);
    EXPECT_EQ(r.Navigator(), nullptr);
    EXPECT_EQ(r.KeyPad(), nullptr);
    const auto* second = dynamic_cast<const KeyPadModel*>(r.More());
    ASSERT_NE(second, nullptr);
    // Three again, because the blank record for the missing key is counted.
    EXPECT_EQ(second->Keys().size(), 3u);

    // a "more" node that is neither a key pad nor a list view gives none
    EXPECT_EQ(model.multimediaDevices()[2].More(), nullptr);
}

// The model must be built from the entries that pass the filter, not from all that were added.
TEST_F(RemoteModels, ListViewFollowsTheFilteredEntries) {
    auto* list = Node<SG::ListView>("Rooms", {});
    auto* on = Node<SG::Switch>("Kitchen", {MakeIcon("sheet", 1, 0)});
    on->SetValue(std::uint8_t{1});
    list->AddComponent(on);
    list->AddComponent(Node<SG::Switch>("Hall", {MakeIcon("sheet", 1, 0)}));
    // Keeps the entries whose value is "1". Kitchen was switched on and stays; Hall never got a
    // value and drops out.
    list->set_filterValue("1");
    // Checked before the model is built, so a failing filter isn't taken for an error of the
    // model.
    ASSERT_EQ(list->components().size(), 1u);
    const ListViewModel model = ListViewModel::FromNode(*list, &resources);
    ASSERT_EQ(model.componentsSceneGraph().size(), list->components().size());
    ASSERT_EQ(model.Components().size(), model.componentsSceneGraph().size());
    for (std::size_t i = 0; i < model.Components().size(); ++i)
        EXPECT_EQ(model.Components()[i].text(), model.componentsSceneGraph()[i]->name);
    // a list without icons has an own icon without texture
    EXPECT_EQ(model.Icon().Icon(), nullptr);
    // The text is the node's name even when there is no icon to draw.
    EXPECT_EQ(model.Icon().text(), "Rooms");
}

// Each row parses one text and lists what both entry lists must hold, so a row also proves that
// the other list stays empty.
TEST(ListDataDocuments, PairsOfTextsByType) {
    struct Case {
        const char* value;
        // Whether Parse gives a document at all. An unknown type still gives one with both lists
        // empty, while a missing type or missing data gives none.
        bool document;
        std::vector<std::pair<std::string, std::string>> strings;
        std::vector<std::pair<std::string, std::string>> forms;
    };
    // Data is read two elements at a time. In the first row "14" has no partner and is dropped. In
    // the third row the pairs (2, "two") and ("3", null) are passed over, and reading goes on with
    // "4" because a bad pair still uses up two elements. The type is compared with its letter
    // case.
    const Case cases[] = {
        {R"({"type":"stringlist","data":["12","Front row","13","Back row","14"]})",
         true,
         {{"12", "Front row"}, {"13", "Back row"}},
         {}},
        {R"({"type":"formlist","data":["A","first","B","second"],"defaultIndex":1})",
         true,
         {},
         {{"A", "first"}, {"B", "second"}}},
        // pairs that are not two texts are skipped, the rest kept
        {R"({"type":"stringlist","data":["1","one",2,"two","3",null,"4","four"]})",
         true,
         {{"1", "one"}, {"4", "four"}},
         {}},
        {R"({"type":"stringlist","data":{"1":"one"}})", true, {}, {}},
        {R"({"type":"other","data":["1","one"]})", true, {}, {}},
        {R"({"type":"StringList","data":["1","one"]})", true, {}, {}},
        {R"({"data":["1","one"]})", false, {}, {}},
        {R"({"type":"stringlist"})", false, {}, {}},
        {R"(["stringlist"])", false, {}, {}},
        {"", false, {}, {}},
    };
    for (const auto& c : cases) {
        const auto doc = ListDataDocument::Parse(c.value);
        ASSERT_EQ(doc.has_value(), c.document) << c.value;
        // Rows without a document have nothing further to compare, and reading the empty result
        // would be undefined.
        if (!doc) continue;
        std::vector<std::pair<std::string, std::string>> strings, forms;
        for (const auto& e : doc->stringList()) strings.emplace_back(e.id(), e.name());
        for (const auto& e : doc->formList()) forms.emplace_back(e.id(), e.name());
        EXPECT_EQ(strings, c.strings) << c.value;
        EXPECT_EQ(forms, c.forms) << c.value;
    }
    const auto form = ListDataDocument::Parse(R"({"type":"formlist","data":[],"destinationComponentID":"77"})");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->type(), "formlist");
    // Fields the model has no accessor for stay readable through the parsed root.
    EXPECT_EQ(form->root()["destinationComponentID"].TextForm(), "77");
}
