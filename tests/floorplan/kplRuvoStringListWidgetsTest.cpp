// The seat and the dynamic list on a classic host: the string list read (its errors by
// text, a "data" that is no array, an unpaired last element), the menu each opens (its
// buttons' names and labels, what a choice writes or shows, closing beside it), the
// look's read-only flag and view modes, and nothing of a menu left once it closed.
#include "tests/floorplan/WidgetTestSupport.h"

#include "engine/World.h"
#include "floorplan/widgets/kplRuvoDynamic.h"
#include "floorplan/widgets/kplRuvoSeat.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dMenuProController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace floorplan_test;

namespace {

constexpr const char* kSeats = R"({"type":"stringlist","data":["11","Front row","12","Back row"]})";
constexpr const char* kModes = R"({"type":"stringlist","data":[1,"Eco","2","Comfort"]})";

// The menu's buttons in list order: item name and label.
struct Entry {
    std::string name, label;
    bool operator==(const Entry&) const = default;
};

class StringListWidgetsTest : public WidgetTest {
protected:
    // The seat with its three links on 300 (list), 301 (id) and 302 (name).
    kplRuvoSeat& Seat(Placement p = {}) {
        kplRuvoSeat& seat = Add<kplRuvoSeat>(p);
        std::uint32_t id = 300;
        for (::kplIRuvoParameterController* link : {seat.ruvoDynamic(), seat.ruvoSeatID(), seat.ruvoSeatName()}) {
            link->set_uid(id++);
            link->set_ruvoDriver(&client);
            dispatch.scene_add_ruvo_controller_to_map(link);
        }
        Frames(1);
        return seat;
    }
    kplRuvoDynamic& Dynamic(Placement p = {}) {
        p.uid = 400;
        return Show<kplRuvoDynamic>(p);
    }
    void Tap(kplRuvoWidgetFrame& w) { Click(Item(w)); }
    static std::vector<Entry> Entries(kplIGui3dMenuProController* menu) {
        std::vector<Entry> out;
        if (!menu) return out;
        for (kplIGui3dBaseController* c : MenuList(menu)) {
            auto* button = dynamic_cast<kplIGui3dButtonProController*>(c);
            out.push_back({c->item()->name(), button ? button->label() : "?"});
        }
        return out;
    }
    static std::vector<kplIGui3dBaseController*> MenuList(kplIGui3dMenuProController* menu);
    // Chooses the menu's button whose label is `label` (the menu's selection event).
    static void Choose(kplIGui3dMenuProController* menu, const std::string& label) {
        ASSERT_NE(menu, nullptr);
        for (kplIGui3dBaseController* c : MenuList(menu))
            if (auto* b = dynamic_cast<kplIGui3dButtonProController*>(c); b && b->label() == label) {
                menu->onSelectionChangedCallback()(nullptr, c, nullptr);
                return;
            }
        ADD_FAILURE() << "no entry " << label;
    }
    // A tap beside the menu, on the modal region.
    void TapBeside() { Play("1 click 5 5\n", 4); }
    const std::vector<tavtest::RecordingTavCommands::Sent>& Writes() { return client.session->commands.sent; }
};

} // namespace

#include "toolkit/panels/kplGui3dMenuProController.h"

std::vector<kplIGui3dBaseController*> StringListWidgetsTest::MenuList(kplIGui3dMenuProController* menu) {
    auto* pro = dynamic_cast<kplGui3dMenuProController*>(menu);
    return pro && pro->list() ? pro->list()->children() : std::vector<kplIGui3dBaseController*>{};
}

TEST_F(StringListWidgetsTest, TheSeatListsTheEntriesAndAChoiceWritesTheIdThenTheName) {
    kplRuvoSeat& seat = Seat();
    Send(300, std::string(kSeats));
    Tap(seat);
    ASSERT_NE(seat.menu(), nullptr);
    EXPECT_EQ(seat.menu()->label(), "widget");
    EXPECT_EQ(Entries(seat.menu()), (std::vector<Entry>{{"11|Front row", "Front row"}, {"12|Back row", "Back row"}}));

    Choose(seat.menu(), "Back row");
    EXPECT_EQ(seat.menu(), nullptr);
    ASSERT_EQ(Writes().size(), 2u);
    EXPECT_EQ(Writes()[0].operation, "String");
    EXPECT_EQ(Writes()[0].uid, 301u);
    EXPECT_EQ(Writes()[0].text, "12");
    EXPECT_EQ(Writes()[1].operation, "String");
    EXPECT_EQ(Writes()[1].uid, 302u);
    EXPECT_EQ(Writes()[1].text, "Back row");
    EXPECT_EQ(seat.stringlistID(), "12");
    EXPECT_EQ(seat.stringlistName(), "Back row");
}

TEST_F(StringListWidgetsTest, AListThatCannotBeReadOpensNothingAndSaysWhy) {
    struct Case {
        const char* text;
        const char* logged; // none: nothing is logged
    } cases[] = {
        {"", "Json Parse"},
        {"5", "Root node not found"},
        {"[1, 2]", "Root node not found"},
        {R"({"data":[]})", "Type node not found"},
        {R"({"type":"stringlist"})", "Data node not found"},
        {R"({"type":"table","data":[]})", "Unknown type table"},
        {R"({"type":"formlist","data":[]})", "Unknown type formlist"},
        {R"({"type":"stringlist","data":"Front row"})", nullptr},
    };
    kplRuvoSeat& seat = Seat();
    kplRuvoDynamic& dynamic = Dynamic();
    for (const Case& c : cases) {
        Send(300, std::string(c.text));
        Send(400, std::string(c.text));
        for (kplRuvoWidgetFrame* w : std::initializer_list<kplRuvoWidgetFrame*>{&seat, &dynamic}) {
            tavtest::LogCapture log;
            Tap(*w);
            if (c.logged) {
                EXPECT_EQ(log.Count(c.logged), 1u) << c.text;
            } else {
                EXPECT_TRUE(log.Lines().empty()) << c.text;
            }
        }
        EXPECT_EQ(seat.menu(), nullptr) << c.text;
        EXPECT_EQ(dynamic.menu(), nullptr) << c.text;
    }
    EXPECT_TRUE(Writes().empty());
}

TEST_F(StringListWidgetsTest, BeforeAnyValueTheDynamicListLogsTheReadersErrorAndOpensNothing) {
    kplRuvoDynamic& dynamic = Dynamic();
    tavtest::LogCapture log;
    Tap(dynamic);
    EXPECT_EQ(dynamic.menu(), nullptr);
    EXPECT_EQ(log.Count("Json Parse"), 1u); // the reader's own line
    EXPECT_EQ(log.Count("[floor-plan] dynamic widget: the list is no JSON text"), 1u);
}

TEST_F(StringListWidgetsTest, AnEmptyListOpensAMenuWithItsTitleOnlyAndATapBesideClosesIt) {
    kplRuvoDynamic& dynamic = Dynamic();
    Send(400, std::string(kModes));
    Tap(dynamic);
    Choose(dynamic.menu(), "Eco");
    ASSERT_EQ(Text(dynamic).text(), "Eco");

    Send(400, std::string(R"({"type":"stringlist","data":[]})"));
    Tap(dynamic);
    ASSERT_NE(dynamic.menu(), nullptr);
    EXPECT_EQ(dynamic.menu()->label(), "widget");
    EXPECT_TRUE(Entries(dynamic.menu()).empty());
    TapBeside();
    EXPECT_EQ(dynamic.menu(), nullptr);
    EXPECT_EQ(Text(dynamic).text(), "Eco"); // the label stays
}

TEST_F(StringListWidgetsTest, ThePickedEntryShowsBelowTheDynamicListsIconAndNothingIsSent) {
    kplRuvoDynamic& dynamic = Dynamic();
    Send(400, std::string(kModes));
    Tap(dynamic);
    EXPECT_EQ(Entries(dynamic.menu()), (std::vector<Entry>{{"1|Eco", "Eco"}, {"2|Comfort", "Comfort"}}));
    Choose(dynamic.menu(), "Comfort");
    EXPECT_EQ(dynamic.menu(), nullptr);
    EXPECT_EQ(dynamic.pickedID(), "2");
    EXPECT_EQ(Text(dynamic).text(), "Comfort");
    EXPECT_LT(Text(dynamic).offset().y, 0); // below the icon
    EXPECT_TRUE(Writes().empty());

    // A later list without that entry leaves the label.
    Send(400, std::string(R"({"type":"stringlist","data":["7","Away"]})"));
    EXPECT_EQ(Text(dynamic).text(), "Comfort");
}

TEST_F(StringListWidgetsTest, AListReceivedWhileTheMenuIsOpenShowsAtTheNextOpening) {
    kplRuvoSeat& seat = Seat();
    Send(300, std::string(kSeats));
    Tap(seat);
    Send(300, std::string(R"({"type":"stringlist","data":["13","Balcony"]})"));
    EXPECT_EQ(Entries(seat.menu()).size(), 2u);
    TapBeside();
    EXPECT_EQ(seat.menu(), nullptr);
    Tap(seat);
    EXPECT_EQ(Entries(seat.menu()), (std::vector<Entry>{{"13|Balcony", "Balcony"}}));
}

TEST_F(StringListWidgetsTest, TheSameListAgainDoesNotRedrawTheSeat) {
    kplRuvoSeat& seat = Seat();
    Send(300, std::string(kSeats));
    // A redraw would put the saved look back over this colour.
    Mesh(seat).set_color({0.2f, 0.3f, 0.4f, 1});
    Send(300, std::string(kSeats));
    ExpectColor(Mesh(seat).color(), {0.2f, 0.3f, 0.4f, 1});
    Send(300, std::string(R"({"type":"stringlist","data":[]})"));
    ExpectColor(Mesh(seat).color(), {1, 1, 1, 1});
}

TEST_F(StringListWidgetsTest, ReadOnlyOpensNothingAndEveryViewModeOpens) {
    kplRuvoSeat& seat = Seat();
    kplRuvoDynamic& dynamic = Dynamic();
    Send(300, std::string(kSeats));
    Send(400, std::string(kModes));
    for (ViewMode mode : {ViewMode::Widget, ViewMode::Classic, ViewMode::Modal, ViewMode::TextOnly, ViewMode::Hidden,
                          ViewMode::KeepOpened, ViewMode::ClassicWithText}) {
        for (bool readOnly : {false, true}) {
            for (kplRuvoWidgetFrame* w : std::initializer_list<kplRuvoWidgetFrame*>{&seat, &dynamic}) {
                w->componentGui().set_viewMode(mode);
                w->componentGui().set_readOnly(readOnly);
            }
            Tap(seat);
            EXPECT_EQ(seat.menu() != nullptr, !readOnly) << ToString(mode);
            TapBeside();
            Tap(dynamic);
            EXPECT_EQ(dynamic.menu() != nullptr, !readOnly) << ToString(mode);
            TapBeside();
            if (mode == ViewMode::Hidden) { // nothing drawn, the text included, yet it opened
                EXPECT_TRUE(Mesh(seat).isTrasparent());
                EXPECT_FLOAT_EQ(Text(seat).transparency(), 1);
                EXPECT_TRUE(Mesh(dynamic).isTrasparent());
                EXPECT_FLOAT_EQ(Text(dynamic).transparency(), 1);
            }
        }
    }
}

// An unpaired last element is left out: the menu holds the complete pairs, one line is
// logged, and once it closed no object of the menu is left.
TEST_F(StringListWidgetsTest, AnUnpairedLastElementIsLeftOutAndTheClosedMenuLeavesNothingBehind) {
    kplRuvoSeat& seat = Seat();
    kplRuvoDynamic& dynamic = Dynamic();
    const std::string odd = R"({"type":"stringlist","data":["1","One","2","Two","3"]})";
    Send(300, odd);
    Send(400, odd);
    Frames(1);
    const std::size_t before = world->objectCount();
    for (kplRuvoWidgetFrame* w : std::initializer_list<kplRuvoWidgetFrame*>{&seat, &dynamic}) {
        tavtest::LogCapture log;
        Tap(*w);
        kplIGui3dMenuProController* menu = w == &seat ? seat.menu() : dynamic.menu();
        EXPECT_EQ(Entries(menu), (std::vector<Entry>{{"1|One", "One"}, {"2|Two", "Two"}}));
        EXPECT_EQ(log.Count("has no name"), 1u);
        EXPECT_EQ(log.Lines().size(), 1u);
        if (w == &seat)
            Choose(menu, "Two");
        else
            TapBeside();
        Frames(2);
        EXPECT_EQ(world->objectCount(), before);
    }
    EXPECT_EQ(Writes().size(), 2u);
}

TEST(kplRuvoStringList, ReadsPairsInTheirTextForms) {
    const auto doc = kplRuvoStringList::Read(R"({"type":"stringlist","data":[11, "A", true, 2.5, "x"],"more":1})");
    ASSERT_TRUE(doc);
    ASSERT_EQ(doc->entries.size(), 2u);
    EXPECT_EQ(doc->entries[0].id, "11");
    EXPECT_EQ(doc->entries[0].name, "A");
    EXPECT_EQ(doc->entries[1].id, "True");
    EXPECT_EQ(doc->entries[1].name, "2.5");
    EXPECT_TRUE(doc->unpaired);
    EXPECT_FALSE(kplRuvoStringList::Read(R"({"type":"stringlist","data":{}})"));
}

TEST_F(StringListWidgetsTest, TheDynamicListsSetterWritesAChangedTextOnce) {
    kplRuvoDynamic& dynamic = Dynamic();
    Send(400, std::string(kModes));
    dynamic.set_value(kModes); // the same text: nothing
    EXPECT_TRUE(Writes().empty());
    dynamic.set_value("plain");
    dynamic.set_value("plain");
    ASSERT_EQ(Writes().size(), 1u);
    EXPECT_EQ(Writes()[0].operation, "String");
    EXPECT_EQ(Writes()[0].uid, 400u);
    EXPECT_EQ(Writes()[0].text, "plain");
    EXPECT_EQ(dynamic.value(), "plain");
}
