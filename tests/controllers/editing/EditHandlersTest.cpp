// The interface editor's handlers by node kind: what an icon change gives the node and
// the widget and when it is stored, the slot and missing-icon rules, the kinds with a
// rename only or no handler, and the refreshes of the shutter, drop-down, camera and
// icon widgets.
#include "tests/app/scene/SceneTestSupport.h"
#include "tests/controllers/editing/EditingTestSupport.h"
#include "tests/controllers/editing/FakeEditWidgets.h"

#include "controllers/editing/vnEditUIHandlers.h"
#include "scene/SceneGraphAll.h"
#include "toolkit/core/IconModel.h"
#include "widgets/entry/kplGui3dTavSeatPro.h"
#include "widgets/rows/kplGui3dTavRowPro.h"
#include "widgets/timers/kplGui3dTavRowDatePickerPro.h"
#include "widgets/values/kplGui3dTavChronothermostatRowPro.h"
#include "widgets/values/kplGui3dTavRowWidgetDimmerPro.h"

#include <vector>

using namespace editing_test;

namespace {

// The helpers open the editor on a node and a widget, then fire the panel's events directly, as a
// user's choice in the panel would. The tests read the result in three places: the node, the
// widget and stored, the list of names recorded at each store.
class EditHandlersTest : public EditingTest {
protected:
    // The picture the panel hands over: a 16-pixel cell at (-16, -16) of a 64-pixel sheet.
    static SG::Icon NewIcon() {
        // The size and canvas give a texture size of 16 / 64 = 0.25, which the tests use to
        // recognise the new picture. The transform itself is not filled in here, so a handler has
        // to compute it.
        SG::Icon icon;
        icon.srcId = "other";
        icon.size.w = icon.size.h = 16;
        icon.position.x = icon.position.y = -16;
        icon.canvasSize.w = icon.canvasSize.h = 64;
        // A marker: if this text ever shows up in a node's icon, the handler has copied more than
        // the picture.
        icon.name = "not copied";
        return icon;
    }
    // Keeps the overlay alive for as long as the plain panel pointer is used.
    struct Opened {
        std::shared_ptr<editUIMVController> overlay;
        kplGui3dTavEditUIProController* panel = nullptr;
    };
    Opened Open(SG::Base* node, kplIGui3dBaseController* widget) {
        Opened o;
        o.overlay = std::make_shared<editUIMVController>(node, widget, true);
        o.panel = Panel(*o.overlay);
        return o;
    }
    // Calls the event without checking the slot, so a test can also pass one that is out of range.
    static void ChangeIcon(const Opened& o, int slot) { o.panel->onChangeIcon()(o.panel, NewIcon(), slot); }
    static void Rename(const Opened& o, const std::string& text) { o.panel->onTextChange()(o.panel, text); }
    // The third component is 0 so that the result compares directly with the vectors an IconModel
    // returns.
    static engine::Vector3 SizeOf(const SG::Icon& icon) {
        return {icon.textureTransform.size[0], icon.textureTransform.size[1], 0};
    }
};

} // namespace

TEST_F(EditHandlersTest, SwitchIconChangeUpdatesTheNodeIconAndGivesTheRowNewOffAndOnIcons) {
    SG::Switch* lamp = Node<SG::Switch>("Lamp");
    // The colour belongs to the node's slot and not to the new picture, so it has to survive the
    // change and reach the row.
    lamp->icons[1].enableColors = true;
    lamp->icons[1].color = {10, 20, 30, 255};
    auto* row = SwitchRow("Lamp");
    const Opened o = Open(lamp, row);
    ChangeIcon(o, 1);

    const SG::Icon& icon = lamp->icons[1];
    EXPECT_EQ("other", icon.srcId);
    EXPECT_EQ(16, icon.size.w);
    EXPECT_EQ(-16, icon.position.y);
    EXPECT_EQ(64, icon.canvasSize.h);
    EXPECT_FLOAT_EQ(0.25f, icon.textureTransform.size[0]); // computed again
    EXPECT_EQ("", icon.name);                              // what is not copied stays
    EXPECT_TRUE(icon.enableColors);
    // The row gets two models. The first is the off look, with slot 0 as its normal picture and
    // slot 1 as its selected one; the second is the on look and has slot 1 as its normal picture.
    // A change of slot 1 therefore shows in both.
    const std::vector<std::optional<IconModel>> icons = row->GetIcons();
    ASSERT_EQ(2u, icons.size());
    ASSERT_TRUE(icons[0] && icons[1]);
    EXPECT_EQ(SizeOf(lamp->icons[0]), icons[0]->IconTextureSize());
    EXPECT_EQ(SizeOf(icon), icons[0]->IconSelectedTextureSize());
    EXPECT_EQ(engine::Color32(10, 20, 30, 255), icons[0]->IconSelectedTextureColor());
    EXPECT_EQ(SizeOf(icon), icons[1]->IconTextureSize());
    EXPECT_EQ(engine::Color32(10, 20, 30, 255), icons[1]->IconTextureColor());
    EXPECT_EQ(std::vector<std::string>{"Lamp"}, stored);

    // a slot outside the icon list changes nothing and stores nothing
    const std::string before = lamp->icons[0].srcId;
    // The lamp has two icons, so -1 lies before the list, 2 is the first slot past its end and 99
    // is far outside. stored is not cleared, so its count staying at 1 proves that none of the
    // three was stored.
    for (int slot : {-1, 2, 99}) ChangeIcon(o, slot);
    EXPECT_EQ(before, lamp->icons[0].srcId);
    EXPECT_EQ(1u, stored.size());
}

// For Lock, Pulse and Scenario the store depends on the widget being of the expected type, while
// the other kinds in the table store regardless. The node takes the new picture in both groups.
TEST_F(EditHandlersTest, StoringFollowsTheKindWhenTheWidgetIsOfAnotherType) {
    auto* row = SwitchRow("x"); // a switch row is the other type for all but Switch
    struct Case {
        const char* kind;
        SG::Base* node;
        bool stored;
    };
    const Case cases[] = {
        {"Lock", Node<SG::Lock>("lock"), false},
        {"Pulse", Node<SG::Pulse>("pulse"), false},
        {"Scenario", Node<SG::Scenario>("scenario"), false},
        {"Slider", Node<SG::Slider>("slider"), true},
        {"Combo", Node<SG::Combo>("combo"), true},
        {"BarGraph", Node<SG::BarGraph>("bars"), true},
        {"DatePicker", Node<SG::DatePicker>("date"), true},
    };
    for (const Case& c : cases) {
        // Emptied for each case, otherwise the store of an earlier kind would count for the next
        // one.
        stored.clear();
        const Opened o = Open(c.node, row);
        ChangeIcon(o, 0);
        EXPECT_EQ("other", c.node->icons[0].srcId) << c.kind; // the node changes all the same
        EXPECT_EQ(c.stored, !stored.empty()) << c.kind;
        // All cases share one row, so this overlay is taken down before the next one opens on the
        // same widget.
        o.overlay->Destroy();
    }
}

TEST_F(EditHandlersTest, ARenameReachesARealDatePickerRowAndARealSeatRow) {
    SG::DatePicker* node = Node<SG::DatePicker>("date");
    auto& row =
        *MakeRow<kplGui3dTavRowDatePickerPro>("date", 1.0f, RowH(), kplGui3dItemEVisualStyle::RowStyle).kplController();
    Opened o = Open(node, &row);
    Rename(o, "Holiday start");
    // The label is the value the row keeps and text() is what it draws. Both are checked, since a
    // label could change without the drawn text following.
    EXPECT_EQ("Holiday start", row.baseItemRow()->label());
    EXPECT_EQ("Holiday start", row.text()->text()) << "shown at once";
    EXPECT_EQ("Holiday start", node->name);
    // The recorded entry is the new name and not "date", and there is exactly one for the rename.
    EXPECT_EQ(std::vector<std::string>{"Holiday start"}, stored);
    o.overlay->Destroy();

    stored.clear();
    SG::Seat* seatNode = Node<SG::Seat>("seat");
    auto& seat = *MakeRow<kplGui3dTavSeatPro>("seat", 1.0f, RowH(), kplGui3dItemEVisualStyle::RowStyle).kplController();
    o = Open(seatNode, &seat);
    Rename(o, "Driver seat");
    EXPECT_EQ("Driver seat", seat.baseItemRow()->label());
    EXPECT_EQ("Driver seat", seat.text()->text());
    EXPECT_EQ("Driver seat", seatNode->name);
    EXPECT_EQ(std::vector<std::string>{"Driver seat"}, stored);
    o.overlay->Destroy();
}

TEST_F(EditHandlersTest, KindsWithoutIconHandlersAndOutsideTheTable) {
    // Dimmer: no icon handler at all, a rename reaches its row and is stored
    SG::Dimmer* dimmer = Node<SG::Dimmer>("dimmer");
    auto& dimmerRow =
        *MakeRow<kplGui3dTavRowWidgetDimmerPro>("dimmer", 1.0f, 2 * RowH(), kplGui3dItemEVisualStyle::RowStyle)
             .kplController();
    Opened o = Open(dimmer, &dimmerRow);
    // No handler is bound, so this test must not count on an icon change having any effect for a
    // dimmer.
    EXPECT_EQ(0u, o.panel->onChangeIcon().Count());
    Rename(o, "Hall dimmer");
    EXPECT_EQ("Hall dimmer", dimmerRow.baseItemRow()->label());
    EXPECT_EQ("Hall dimmer", dimmer->name);
    EXPECT_EQ(std::vector<std::string>{"Hall dimmer"}, stored);
    o.overlay->Destroy();

    // Dynamic and Seat: one shared icon handler that does nothing
    for (SG::Base* node : std::initializer_list<SG::Base*>{Node<SG::Dynamic>("dyn"), Node<SG::Seat>("seat")}) {
        stored.clear();
        o = Open(node, &dimmerRow);
        // Unlike the dimmer, these kinds do have a handler bound. The count alone cannot show that
        // it does nothing, so the change is fired and the icon must still come from "sheet".
        ASSERT_EQ(1u, o.panel->onChangeIcon().Count());
        ChangeIcon(o, 0);
        EXPECT_EQ("sheet", node->icons[0].srcId);
        EXPECT_TRUE(stored.empty());
        Rename(o, "renamed");
        EXPECT_EQ("renamed", node->name);
        EXPECT_EQ(1u, stored.size());
        o.overlay->Destroy();
    }

    // a kind outside the table: the panel opens with the name, nothing is bound
    stored.clear();
    // Deleting is bound apart from the table of kinds, so it remains available for a form although
    // neither the rename nor the icon change is.
    SG::Form* form = Node<SG::Form>("Form");
    o = Open(form, &dimmerRow);
    EXPECT_EQ("Form", o.panel->componentNameText());
    EXPECT_EQ(0u, o.panel->onChangeIcon().Count());
    EXPECT_EQ(0u, o.panel->onTextChange().Count());
    EXPECT_EQ(1u, o.panel->onDeleteClicked().Count());
    EXPECT_FALSE(vnEditUIHandlers::HasTextHandler(SG::EType::Form));
    EXPECT_TRUE(vnEditUIHandlers::HasTextHandler(SG::EType::Dimmer));
    EXPECT_FALSE(vnEditUIHandlers::HasIconHandler(SG::EType::Dimmer));
}

// This row holds a single model for both looks: the normal picture comes from slot 0 and the
// selected one from slot 1. Changing slot 1 must leave the normal look on the picture of slot 0.
TEST_F(EditHandlersTest, TheChronothermostatRowIsRenamedAndTakesBothLooksOfTheChangedIcon) {
    SG::TimedThermostat* node = Node<SG::TimedThermostat>("Bedroom");
    auto& row =
        *MakeRow<kplGui3dTavChronothermostatRowPro<>>("chrono", 1.0f, RowH(), kplGui3dItemEVisualStyle::RowStyle)
             .kplController();
    const Opened o = Open(node, &row);
    Rename(o, "Guest room");
    EXPECT_EQ("Guest room", row.baseItemRow()->label());
    EXPECT_EQ("Guest room", node->name);
    // The rename has already stored once; clearing makes the final count of 1 belong to the icon
    // change alone.
    stored.clear();
    ChangeIcon(o, 1);
    EXPECT_EQ(SizeOf(node->icons[0]), row.GetIcon().IconTextureSize());
    EXPECT_EQ(SizeOf(node->icons[1]), row.GetIcon().IconSelectedTextureSize());
    EXPECT_EQ(1u, stored.size());
    o.overlay->Destroy();
}

// An icon change refreshes the entire shutter row, its pictures as well as the highlighted button,
// and not just the slot that was changed.
TEST_F(EditHandlersTest, ShutterShowsTheButtonOfItsValueAndPassesMissingIconsEmpty) {
    struct Case {
        int value;
        EShutterState state;
    };
    // The values 1 and 3 select the left and right buttons; 2 and 0 both end at the centre.
    const Case cases[] = {
        {3, EShutterState::right}, {1, EShutterState::left}, {2, EShutterState::center}, {0, EShutterState::center}};
    for (const Case& c : cases) {
        SG::Shutter* shutter = Node<SG::Shutter>("shutter", 3);
        // The value is set before the icon change because the handler derives the button from the
        // node's value at that moment.
        shutter->SetValue(static_cast<SG::EShutterValue>(c.value));
        FakeShutterRow row;
        const Opened o = Open(shutter, &row);
        ChangeIcon(o, 0);
        // The fake's state is empty until the handler sets it, so this separates a button never
        // chosen from a wrong one.
        ASSERT_TRUE(row.state) << c.value;
        EXPECT_EQ(c.state, *row.state) << c.value;
        // Slot 0 was changed, yet the right button has to carry slot 2. The left one is white
        // because no colour was enabled on the node's icons.
        EXPECT_EQ(SizeOf(shutter->icons[2]), row.right.IconTextureSize());
        EXPECT_EQ(engine::Color32(255, 255, 255, 255), row.left.IconTextureColor());
        o.overlay->Destroy();
    }
    // two icons: no right icon
    SG::Shutter* shutter = Node<SG::Shutter>("two", 2);
    // Declared before the overlay, so it is destroyed after it and the overlay never outlives its
    // widget.
    FakeShutterRow row;
    const Opened o = Open(shutter, &row);
    ChangeIcon(o, 1);
    EXPECT_EQ(SizeOf(shutter->icons[1]), row.hand.IconTextureSize());
    // With two icons there is no slot 2. The right button then gets an empty model, equal to a
    // default one and without a picture, instead of a read past the end of the list.
    EXPECT_EQ(IconModel().IconTextureSize(), row.right.IconTextureSize());
    EXPECT_EQ(nullptr, row.right.Icon());
}

TEST_F(EditHandlersTest, ComboKeepsItsSelectionAndDropsNamesAndArrowInMapStyle) {
    for (bool map : {false, true}) {
        scene.isGuiMapStyle = map;
        SG::Combo* combo = Node<SG::Combo>("combo", 3);
        combo->descriptions = {"Off", "Eco", "Comfort"};
        combo->descriptionsEnabled = {true, false, true};
        FakeDropDownRow row;
        // The row starts with two entries while the node has three descriptions, so the count of 3
        // below proves that the list was rebuilt. The selected index 1 has to survive that
        // rebuild.
        for (const char* d : {"Off", "Comfort"}) row.AddItem(d);
        row.set_selectedItem(1);
        const Opened o = Open(combo, &row);
        ChangeIcon(o, 2);
        ASSERT_EQ(3, row.countItems()) << map;
        // In map style the entries keep their pictures but have empty names; otherwise each name
        // is the description at the same index, the disabled "Eco" included.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(map ? std::string() : combo->descriptions[static_cast<std::size_t>(i)], row.items[i].name);
        EXPECT_EQ(1, row.selectedItem());
        EXPECT_EQ(map, row.arrowDisabled);
        EXPECT_FLOAT_EQ(combo->icons[2].textureTransform.size[0], row.items[2].textureTransform.x);
        // One refresh for the whole rebuild, not one per entry.
        EXPECT_EQ(1, row.updates);
        o.overlay->Destroy();
    }
    // more descriptions than icons: nothing changes, nothing is stored
    stored.clear();
    // Three descriptions against two icons leave the last entry without a picture. The check comes
    // before the node is touched, so even slot 0, which exists, keeps its old sheet.
    SG::Combo* combo = Node<SG::Combo>("short", 2);
    combo->descriptions = {"A", "B", "C"};
    FakeDropDownRow row;
    const Opened o = Open(combo, &row);
    ChangeIcon(o, 0);
    EXPECT_EQ("sheet", combo->icons[0].srcId);
    EXPECT_EQ(0, row.countItems());
    EXPECT_TRUE(stored.empty());
}

// In the classic view the camera tile receives no icon, but the node's change is stored all the
// same. The two entries show the order: the icon change is recorded under the old name, the rename
// under the new one.
TEST_F(EditHandlersTest, CameraTileTakesTheIconOutsideTheClassicViewAndNavigationIconsTheChangedSlot) {
    for (auto mode : {SG::EComponentGuiViewMode::Classic, SG::EComponentGuiViewMode::Center}) {
        stored.clear();
        SG::IPCamera* camera = Node<SG::IPCamera>("camera", 1);
        camera->viewMode = mode;
        FakeCameraTile tile;
        const Opened o = Open(camera, &tile);
        ChangeIcon(o, 0);
        Rename(o, "Door");
        EXPECT_EQ(mode == SG::EComponentGuiViewMode::Classic ? 0u : 1u, tile.icons.size());
        EXPECT_EQ((std::vector<std::string>{"camera", "Door"}), stored);
        o.overlay->Destroy();
    }

    // a tab icon: both looks from the changed slot in its colour
    stored.clear();
    // A navigation icon shows one slot in both looks, unlike a switch, which pairs slot 0 with
    // slot 1. Slot 1 is changed and coloured here, so a handler that read slot 0 would fail on
    // both size and colour.
    SG::TabBar* tab = Node<SG::TabBar>("Kitchen", 2);
    tab->icons[1].enableColors = true;
    tab->icons[1].color = {1, 2, 3, 255};
    kplControllerRef<kplIGui3dTavIconProController> icon = vnFactory::CreateIcon("Kitchen");
    ASSERT_TRUE(icon);
    const Opened o = Open(tab, icon.get());
    ChangeIcon(o, 1);
    const std::shared_ptr<IconModel> record = icon->icon();
    ASSERT_TRUE(record);
    EXPECT_EQ(SizeOf(tab->icons[1]), record->IconTextureSize());
    EXPECT_EQ(SizeOf(tab->icons[1]), record->IconSelectedTextureSize());
    EXPECT_EQ(engine::Color32(1, 2, 3, 255), record->IconTextureColor());
    EXPECT_EQ(engine::Color32(1, 2, 3, 255), record->IconSelectedTextureColor());
    EXPECT_EQ(std::vector<std::string>{"Kitchen"}, stored);
}
