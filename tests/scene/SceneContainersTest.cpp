// Container kinds: list views, forms, go-to links, favourites, map templates and the
// text sizes of template texts.
#include "tests/scene/SceneTestSupport.h"

#include "tests/support/testing/LogCapture.h"

#include <limits>

using namespace scene_test;
using kpl::EProtocolDataFrameScope;

namespace {

class Containers : public RecordsTest {
protected:
    // A template whose "gui/templateData" holds these elements (a JSON array text).
    SG::MapTemplate* Template(const std::string& reference, const std::string& elements, const std::string& more = "") {
        // The records of earlier calls stay usable, so a test can load switches first and then
        // place them by reference in a template. The brace before "more" closes the template data,
        // so a non-empty "more" has to start with a comma.
        Records(R"([{"UId":")" + reference + R"(","type":"maptemplate","gui/templateData":{"components":)" + elements +
                "}" + more + "}]");
        return Make<SG::MapTemplate>(reference);
    }
    std::size_t Registered(const std::string& reference) {
        // A reference can have several components, because linking or placing a record can build
        // further copies of it. An unknown reference counts as 0.
        const auto* list = graph.scene()->components.find(reference);
        return list ? list->size() : 0;
    }
};

// Takes the channels as int so that the expected values can be written as plain numbers from 0 to
// 255.
bool SameColor(const SG::ColorByte& c, int r, int g, int b, int a) {
    return c.r == r && c.g == g && c.b == b && c.a == a;
}

} // namespace

TEST_F(Containers, ListViewShowsOnlyEntriesWhoseServerValueMatchesTheFilter) {
    // Here the links are a text that itself holds JSON, hence the escaped quotes; the next test
    // gives them as a real array.
    Records(
        R"([{"UId":"1","type":"listview","gui/filtervalue":"1","gui/linkedComponents":"[{\"UId\":\"5\"},{\"UId\":\"6\"},{\"UId\":\"7\"},{\"UId\":\"8\"}]"},
                {"UId":"5","type":"switch"},{"UId":"6","type":"switch"},{"UId":"7","type":"switch"},
                {"UId":"8","type":"info"}])");
    tavtest::LogCapture log;
    auto* list = Make<SG::ListView>("1");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->totalComponents(), 3);   // the info without its "gateway" failed and is left out
    EXPECT_TRUE(list->components().empty()); // the filter was read before the entries
    int rebuilt = 0;
    list->onComponentsChangeCallback() += [&](SG::ListView* sender) {
        EXPECT_EQ(sender, list);
        ++rebuilt;
    };
    auto* six = graph.scene()->GetComponentByReference("6");
    // A response from the server that makes 6 match the filter rebuilds the list once, and the
    // callback gets the list itself as sender.
    six->SetValue(MakeFrame(6, EProtocolDataFrameScope::Response, 1));
    ASSERT_EQ(list->components().size(), 1u);
    EXPECT_EQ(list->components()[0], six);
    EXPECT_EQ(rebuilt, 1);

    // A change made by the app does not rebuild; the same filter text does not either.
    dynamic_cast<SG::Switch*>(graph.scene()->GetComponentByReference("5"))->SetValue(std::uint8_t{1});
    list->set_filterValue("1");
    EXPECT_EQ(rebuilt, 1);
    EXPECT_EQ(list->components().size(), 1u);
    // A rebuild looks at the current values, whoever set them. 5 holds 1 from the app and 6 holds
    // 1 from the server, so only 7, which was not set and counts as 0, passes the filter "0".
    list->set_filterValue("0");
    EXPECT_EQ(rebuilt, 2);
    ASSERT_EQ(list->components().size(), 1u); // 5 holds the app's 1 now
    EXPECT_EQ(list->components()[0], graph.scene()->GetComponentByReference("7"));
    // An empty filter lets all three resolved entries through. It is also a change of filter and
    // so the third rebuild, which the count after Init relies on.
    list->set_filterValue("");
    EXPECT_EQ(list->components().size(), 3u);

    // Init lets go of the entries: their changes no longer reach the list.
    list->Init();
    // The entry is still usable after the list's Init: the list drops its links but does not
    // destroy the components, which stay in the scene.
    six->SetValue(MakeFrame(6, EProtocolDataFrameScope::Response, 0));
    EXPECT_EQ(rebuilt, 3);
    EXPECT_EQ(list->totalComponents(), 0);
}

TEST_F(Containers, ReferenceListsAsArrayTextOrNothing) {
    // Four forms of the links: a real array, an empty text, a text that is no JSON, and an array
    // whose element is a number.
    Records(R"([{"UId":"1","type":"listview","gui/linkedComponents":[{"UId":"5"}]},
                {"UId":"2","type":"listview","gui/linkedComponents":""},
                {"UId":"3","type":"listview","gui/linkedComponents":"not json"},
                {"UId":"4","type":"listview","gui/linkedComponents":[5]},
                {"UId":"5","type":"switch"}])");
    tavtest::LogCapture log;
    EXPECT_EQ(Make<SG::ListView>("1")->totalComponents(), 1);
    EXPECT_EQ(Make<SG::ListView>("2")->totalComponents(), 0);
    EXPECT_EQ(Make<SG::ListView>("3")->totalComponents(), 0);
    // The two unusable texts above only give an empty list, while a wrong element inside a proper
    // array makes the whole component fail. A form is more lenient and skips such an element.
    EXPECT_EQ(graph.parse_global_component("4"), nullptr); // an element that is no object ends the list view

    // A list view passes frames on as a change without a value.
    auto* list = Make<SG::ListView>("1");
    int tav = 0;
    // Adding the comparison result counts only the changes that come from the server side; changes
    // with another origin add 0.
    list->onValueChangeCallback() += [&](SG::Base*, SG::EChanger c) { tav += c == SG::EChanger::Tav; };
    list->SetValue(MakeTextFrame(1, EProtocolDataFrameScope::Response, "x"));
    list->SetValue(MakeFrame(1, EProtocolDataFrameScope::Response, 1));
    EXPECT_EQ(tav, 1);
    EXPECT_FALSE(list->isWaitingResponse());
}

TEST_F(Containers, LinksThatMultiplyStopAtTheParsesLimitOfCopies) {
    // Each list view links the next one twice: 30 records would ask for 2^30 copies.
    std::string records = "[";
    // Record 1 is built once, record 2 would be built twice, record 3 four times and record i
    // 2^(i-1) times, so the number doubles with each step down.
    const int depth = 30;
    for (int i = 1; i <= depth; ++i) {
        const std::string next = std::to_string(i + 1);
        // The last record gets an empty array, so the chain ends there by itself and only the
        // number of copies is the problem, not an endless loop.
        records += std::string(i > 1 ? "," : "") + R"({"UId":")" + std::to_string(i) +
                   R"(","type":"listview","gui/linkedComponents":[)" +
                   (i < depth ? R"({"UId":")" + next + R"("},{"UId":")" + next + R"("})" : std::string()) + "]}";
    }
    Records(records + "]");
    EXPECT_EQ(graph.maxLinkedCopies(), SG::kMaxLinkedCopies);
    const struct { std::size_t limit; } cases[] = {{1}, {7}, {1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        // This also empties the scene. Without it the copies of the case before would be counted
        // again below: 1 + 7 instead of 7 in the second round.
        graph.InitWithoutParse(); // a new parse counts again
        graph.set_maxLinkedCopies(c.limit);
        tavtest::LogCapture log;
        auto* top = Make<SG::ListView>("1");
        ASSERT_NE(top, nullptr);
        std::size_t copies = 0;
        // The top list view counts towards the limit as well. With a limit of 1 it is the only
        // copy; with 7, records 1 to 7 are built once each, straight down the first links.
        for (int i = 1; i <= depth; ++i) copies += Registered(std::to_string(i));
        EXPECT_EQ(copies, c.limit);
        // Many links are turned down once the limit is reached, but the log gets one line for the
        // whole parse.
        EXPECT_EQ(log.Count("links more than"), 1u);
        // the entries made before the limit are kept
        EXPECT_EQ(top->totalComponents(), c.limit == 1 ? 0 : 1); // depth first: the second link comes too late
    }
}

TEST_F(Containers, ANewSceneForgetsTheLinkedCopiesOfTheLastOne) {
    Records(R"([{"UId":"11","type":"switch"}])");
    // The first request builds the component; a second one in the same scene hands back the same
    // pointer.
    SG::Base* first = graph.parse_global_component_without_duplicates("11");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(graph.parse_global_component_without_duplicates("11"), first);
    // The remembered pointers belong to the scene that goes away here. If they were kept, the next
    // request would return a component that no longer exists.
    graph.InitWithoutParse();
    SG::Base* second = graph.parse_global_component_without_duplicates("11");
    ASSERT_NE(second, nullptr);
    // The result is compared with what the new scene holds, not with the first pointer: memory
    // that was freed can be handed out again at the same address, so equal addresses would prove
    // nothing.
    EXPECT_EQ(graph.scene()->GetComponentByReference("11"), second) << "a copy of the new scene, not the gone one";
}

TEST_F(Containers, FormReadsTitlesAndKeepsEveryResolvedEntry) {
    Records(R"([{"UId":"1","type":"form","gui/title":"Booking","gui/button1title":"OK","gui/button3title":"Later",
                 "gui/linkedComponents":[{"UId":"5"},7,{"UId":"6"},{"name":"no id"},{"UId":"8"}]},
                {"UId":"5","type":"textentry"},{"UId":"6","type":"info"},{"UId":"8","type":"datepicker"}])");
    tavtest::LogCapture log;
    auto* form = Make<SG::Form>("1");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->title, "Booking");
    EXPECT_EQ(form->button1Title, "OK");
    // A title missing from the record is an empty text and does not shift the others: button 3
    // keeps its own title.
    EXPECT_EQ(form->button2Title, "");
    EXPECT_EQ(form->button3Title, "Later");
    // 7 and the element without "UId" are logged and skipped; the failed info stays as a null entry.
    ASSERT_EQ(form->components.size(), 3u);
    EXPECT_EQ(form->components[0]->eType(), SG::EType::TextEntry);
    // A list view leaves out an entry that could not be built, but a form keeps its place with a
    // null. Code that walks the components of a form has to check for it.
    EXPECT_EQ(form->components[1], nullptr);
    EXPECT_EQ(form->components[2]->eType(), SG::EType::DatePicker);
    EXPECT_TRUE(log.Contains("Invalid element in gui/linkedComponents"));
}

TEST_F(Containers, GoToReadsMenuAndTabNumbers) {
    Records(R"([{"UId":"1","type":"goto","gui/menu_item_id":"2","gui/tab_item_id":"x"},
                {"UId":"2","type":"goto","gui/menu_item_id":"4","gui/tab_item_id":"-3"},
                {"UId":"3","type":"goto","gui/menu_item_id":"2"}])");
    tavtest::LogCapture log;
    auto* a = Make<SG::GoTo>("1");
    EXPECT_EQ(a->x(), 2);
    // A value that is there but is no number reads as 0; it does not fail and does not fall back
    // to the -1 set by Init.
    EXPECT_EQ(a->y(), 0);
    auto* b = Make<SG::GoTo>("2");
    EXPECT_EQ(b->x(), 4);
    EXPECT_EQ(b->y(), -3);
    // A missing "gui/tab_item_id" is treated differently from an unreadable one: the component is
    // not built at all.
    EXPECT_EQ(graph.parse_global_component("3"), nullptr);
    SG::GoTo fresh(graph.scene());
    // After Init, -1 in both numbers means that nothing was read yet. A record can hold negative
    // numbers too, as the -3 above shows.
    fresh.Init();
    EXPECT_EQ(fresh.x(), -1);
    EXPECT_EQ(fresh.y(), -1);
}

TEST_F(Containers, FavoritesFollowTheServersListOfReferences) {
    Records(R"([{"UId":"59","type":"favorites"},{"UId":"10","type":"switch"},{"UId":"12","type":"switch"}])");
    // The switches are made before the server's list arrives, because the list is resolved against
    // components that are in the scene already.
    auto* ten = Make<SG::Switch>("10");
    auto* twelve = Make<SG::Switch>("12");
    auto* favorites = Make<SG::Favorites>("59");
    ASSERT_NE(favorites, nullptr);
    std::vector<std::size_t> seenInCallback;
    favorites->onValueChangeCallback() +=
        [&](SG::Base*, SG::EChanger) { seenInCallback.push_back(favorites->favoriteList.size()); };
    favorites->SetValue(
        MakeTextFrame(59, EProtocolDataFrameScope::Response, R"([{"id":"10"},{"id":"999"},null,{"id":12}])"));
    // The reference 999 is unknown and is passed over, as is the null. An id may be a text or a
    // number: 12 without quotes finds the same switch as "12".
    EXPECT_EQ(favorites->favoriteList, (std::vector<SG::Base*>{ten, twelve}));
    favorites->SetValue(MakeTextFrame(59, EProtocolDataFrameScope::Response, R"([{"id":"12"}])"));
    EXPECT_EQ(favorites->favoriteList, (std::vector<SG::Base*>{twelve}));
    // The 0 was seen before the first list was built. The 2 is the size of that first list, still
    // in place when the second frame came. A handler that reads favoriteList therefore sees the
    // state before the change.
    EXPECT_EQ(seenInCallback, (std::vector<std::size_t>{0, 2})); // the callback comes before the rebuild
    EXPECT_FALSE(favorites->isWaitingResponse());

    // An element that is no object ends the rebuild with what was found so far.
    tavtest::LogCapture log;
    // The middle element is a text and not an object. Unlike the null above it stops the reading,
    // so the 12 after it is not reached although it is well formed.
    favorites->SetValue(MakeTextFrame(59, EProtocolDataFrameScope::Response, R"([{"id":"10"},"12",{"id":"12"}])"));
    EXPECT_EQ(favorites->favoriteList, (std::vector<SG::Base*>{ten}));
    EXPECT_TRUE(log.Contains("error on parsing favorites json: "));
    // An empty text, an object in place of an array and an array that breaks off all clear the
    // list. The entry for 10 from the frame before must not stay behind.
    for (const char* none : {"", "{}", "[{"}) {
        favorites->SetValue(MakeTextFrame(59, EProtocolDataFrameScope::Response, none));
        EXPECT_TRUE(favorites->favoriteList.empty()) << none;
    }

    // The app's change is stored and waits for the server; the list follows only the server.
    favorites->SetValue(MakeTextFrame(59, EProtocolDataFrameScope::Response, R"([{"id":"10"}])"));
    int model = 0;
    favorites->onValueChangeCallback() += [&](SG::Base*, SG::EChanger c) { model += c == SG::EChanger::Model; };
    favorites->SetValue(std::string("[]"));
    // The second call stores the same text again, so it is no change and the callback runs once
    // for both.
    favorites->SetValue(std::string("[]"));
    EXPECT_EQ(model, 1);
    EXPECT_TRUE(favorites->isWaitingResponse());
    EXPECT_EQ(favorites->ValueToString(), "[]");
    // The stored value is already the app's empty array, yet the list still shows the server's
    // last answer.
    EXPECT_EQ(favorites->favoriteList, (std::vector<SG::Base*>{ten}));

    favorites->SetValue(MakeTextFrame(59, EProtocolDataFrameScope::Response, "abc"));
    EXPECT_TRUE(favorites->HasValueEqualTo("ABC"));
    favorites->SetValue(MakeTextFrame(59, EProtocolDataFrameScope::Response, "ABC"));
    EXPECT_FALSE(favorites->HasValueEqualTo("ABC"));
}

TEST_F(Containers, TemplateLabelsTakeGeometryAndFontColours) {
    tavtest::LogCapture log;
    auto* tpl = Template("1", R"j([
        {"type":"label","name":"Hall","x":"10.7","y":"20","height":"30","width":"100","custom":{"font_color":"#FF8040"}},
        {"type":"label","name":"Half","x":"0","y":"0","height":"1","width":"1","custom":{"font_color":"rgba(0,128,255,0.5)"}},
        {"type":"label","name":"Bad alpha","x":"0","y":"0","height":"1","width":"1","custom":{"font_color":"rgba(0,0,0,2)"}},
        {"type":"label","name":"No colour","x":"-3.9","y":"0","height":"1","width":"1","custom":"plain"},
        {"type":"label","name":"No place","x":"1","y":"2"},
        {"type":"label","x":"1","y":"2","height":"1","width":"1"},
        {"type":"none","name":"skip"},{"name":"no type"}])j");
    ASSERT_NE(tpl, nullptr);
    const auto& parts = tpl->Components();
    // Four of the eight elements become parts, in the order of the data. Left out are the label
    // without a size, the label without a name, the element of type "none" and the one without a
    // type.
    ASSERT_EQ(parts.size(), 4u);
    auto* hall = parts[0];
    EXPECT_EQ(hall->eType(), SG::EType::Label);
    EXPECT_EQ(hall->name, "Hall");
    EXPECT_EQ(hall->position.x, 10);
    EXPECT_EQ(hall->position.y, 20);
    // A label takes its size and colour from a single icon entry; the position is held by the
    // component itself.
    ASSERT_EQ(hall->icons.size(), 1u);
    EXPECT_EQ(hall->icons[0].size.w, 100);
    EXPECT_EQ(hall->icons[0].size.h, 30);
    EXPECT_TRUE(hall->icons[0].enableColors);
    // The hex pairs FF, 80 and 40 are 255, 128 and 64. With no fourth pair the alpha is 255, fully
    // opaque.
    EXPECT_TRUE(SameColor(hall->icons[0].color, 255, 128, 64, 255));
    // A label is described by the template alone and has no record behind it, so its reference
    // stays empty.
    EXPECT_TRUE(hall->reference.empty());
    // The alpha of an rgba text runs from 0 to 1 and is scaled to a byte with rounding: 0.5 * 255
    // = 127.5 gives 128.
    EXPECT_TRUE(SameColor(parts[1]->icons[0].color, 0, 128, 255, 128));
    EXPECT_EQ(parts[2]->name, "Bad alpha"); // still used, without a colour
    EXPECT_FALSE(parts[2]->icons[0].enableColors);
    // Fractions are cut off towards zero, not rounded down: -3.9 becomes -3, just as 10.7 became
    // 10.
    EXPECT_EQ(parts[3]->position.x, -3);
    EXPECT_FALSE(parts[3]->icons[0].enableColors);
}

TEST_F(Containers, TemplateComponentsImagesAndContainer) {
    Records(
        R"([{"UId":"5","type":"switch"},{"UId":"6","type":"info","gateway":"knx"},{"UId":"7","type":"info-text","color-0":"000000","color-1":"FFFFFF","text-0":"","text-1":""}])");
    tavtest::LogCapture log;
    auto* tpl = Template("1", R"j([
        {"type":"switch","component_id":"5","x":"1","y":"2","width":"3"},
        {"type":"switch","component_id":"5","x":"40","y":"50","height":"20","width":"30","custom":{"viewmode":"2","circle_icon":"True"}},
        {"type":"info","component_id":"6","x":"300","y":"200","height":"40","width":"80","custom":{"font_size":"75","font_color":"#00FF00"}},
        {"type":"info-text","component_id":"7","x":"8","y":"9","height":"1","width":"1","custom":{"font_size":"10"}},
        {"type":"switch","component_id":"null"},{"type":"switch","component_id":""},
        {"type":"switch","component_id":"5","x":"1","y":"2","height":"3","width":"4","custom":"odd"},
        {"type":"image","image":{"path":"data:image/png;base64,iVBORw0KGgo=","height":"16","width":"16"},"x":"5","y":"6","height":"16","width":"16"},
        {"type":"image","image":{"path":"plain","height":"","width":"16"},"x":"5","y":"6","height":"16","width":"16"},
        {"type":"image","image":"none"},
        {"type":"container","x":"0","y":"0","width":"640.5","height":"480","custom":{"bg_color":"#00FF0080","dash_color":"rgba(1,2,3,1)"}}])j");
    ASSERT_NE(tpl, nullptr);
    const auto& parts = tpl->Components();
    // Of the eleven elements these become parts: two switches, the info, the info text and one
    // image. Dropped are the switch without a height, the ids "null" and "", the image with an
    // empty height and the image that is only a text. The container fills fields of the template
    // itself.
    ASSERT_EQ(parts.size(), 5u);
    // The switch without a height is not placed but is resolved and registered (twice).
    EXPECT_EQ(Registered("5"), 6u);

    EXPECT_EQ(parts[0]->position.x, 40);
    EXPECT_EQ(parts[0]->icons[0].size.w, 30);
    EXPECT_EQ(parts[0]->viewMode, SG::EComponentGuiViewMode::TextOnly);
    EXPECT_TRUE(parts[0]->disableCircle);

    // Map style is off here: the list-style size table applies.
    auto* info = parts[1];
    EXPECT_FLOAT_EQ(info->scaleFactor, graph.calculateCharSize(75, SG::EType::Info));
    EXPECT_EQ(info->position.x, 300 - graph.calculateCharOffsetW(75, SG::EType::Info));
    EXPECT_EQ(info->position.y, 200 - graph.calculateCharOffsetH(75, SG::EType::Info));
    // The shift for the font size is taken off the place given in the data. For size 75 it is 9
    // across and 8 down, so 300 becomes 291 and 200 becomes 192.
    EXPECT_EQ(info->position.x, 291);
    EXPECT_EQ(info->position.y, 192);
    EXPECT_TRUE(SameColor(info->icons[0].color, 0, 255, 0, 255));
    EXPECT_EQ(info->icons[0].size.h, 40);

    // Info texts get their size but keep their position and colour.
    EXPECT_FLOAT_EQ(parts[2]->scaleFactor, graph.calculateCharSize(10, SG::EType::InfoText));
    // For size 10 the shift across would be 1 and give 7. The 8 from the data shows that no shift
    // is applied to info texts.
    EXPECT_EQ(parts[2]->position.x, 8);
    EXPECT_FALSE(parts[2]->icons[0].enableColors);

    EXPECT_EQ(parts[3]->viewMode, SG::EComponentGuiViewMode::Classic); // "custom" no object

    auto* image = dynamic_cast<SG::Image*>(parts[4]);
    ASSERT_NE(image, nullptr);
    // Only the part after the comma is kept; the "data:image/png;base64" head is cut off.
    EXPECT_EQ(image->imageBase64, "iVBORw0KGgo=");
    EXPECT_EQ(image->position.y, 6);

    ASSERT_TRUE(tpl->ContainerSize());
    // Container sizes lose their fraction like the positions do: 640.5 becomes 640.
    EXPECT_EQ(tpl->ContainerSize()->w, 640);
    EXPECT_EQ(tpl->ContainerSize()->h, 480);
    ASSERT_TRUE(tpl->BackgroundColor());
    // The fourth pair of the background colour is the alpha: 80 in hex is 128.
    EXPECT_TRUE(SameColor(*tpl->BackgroundColor(), 0, 255, 0, 128));
    ASSERT_TRUE(tpl->BorderColor());
    EXPECT_TRUE(SameColor(*tpl->BorderColor(), 1, 2, 3, 255));

    // The clone has the base fields only.
    auto clone = tpl->Clone();
    EXPECT_EQ(clone->eType(), SG::EType::MapTemplate);
    EXPECT_EQ(clone->reference, "1");
    // The cast relies on the type check above. The clone has to be filled from the data again
    // before it shows parts.
    EXPECT_TRUE(static_cast<SG::MapTemplate*>(clone.get())->Components().empty());
}

TEST_F(Containers, TemplateTextShiftsAtFarPositionsStayInRange) {
    // A text's shift is taken off its position; positions at the edge of the 32-bit
    // range (or shifts from extreme font sizes) end at the bound instead of wrapping.
    Records(R"([{"UId":"6","type":"info","gateway":"knx"}])");
    tavtest::LogCapture log;
    // The labels are set up so that the shift pushes further out of range: a positive shift is
    // taken off a y already at the lower bound, and a negative one, from the negative font size,
    // off a y at the upper bound.
    auto* tpl = Template("1", R"j([
        {"type":"label","name":"low","x":"0","y":"-1e10","height":"1","width":"1","custom":{"font_size":"100"}},
        {"type":"label","name":"high","x":"0","y":"1e10","height":"1","width":"1","custom":{"font_size":"-1e12"}},
        {"type":"info","component_id":"6","x":"1e10","y":"1e10","height":"1","width":"1","custom":{"font_size":"-1e12"}}])j");
    ASSERT_NE(tpl, nullptr);
    const auto& parts = tpl->Components();
    ASSERT_EQ(parts.size(), 3u);
    constexpr std::int32_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t hi = std::numeric_limits<std::int32_t>::max();
    // The labels keep x at 0 in spite of their extreme font sizes, because a label is not shifted
    // sideways. The info is shifted in both directions and ends at the upper bound in both.
    const struct { std::int32_t x, y; } expected[] = {{0, lo}, {0, hi}, {hi, hi}};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(parts[i]->position.x, expected[i].x);
        EXPECT_EQ(parts[i]->position.y, expected[i].y);
    }
}

TEST_F(Containers, TemplateContainerColoursAndFailures) {
    // background and border say whether the colour is expected to be set at all; a colour that
    // cannot be read leaves its optional empty.
    struct Case {
        const char* custom;
        bool background;
        bool border;
    };
    // The two colours follow different rules. The background takes four hex pairs, with or without
    // "#"; the border takes three pairs and needs the "#". Both take rgba texts.
    const Case cases[] = {
        {R"({"bg_color":"#00FF00","dash_color":""})", false, false},       // three pairs: no background
        {R"({"bg_color":"00FF0080","dash_color":"102030"})", true, false}, // the border needs "#" or rgba
        {R"j({"bg_color":"rgba(0,0,0,0.25)","dash_color":"#102030"})j", true, true},
        {R"j({"bg_color":"rgba(0,0,0,7)"})j", false, false}, // bad alpha; no "dash_color": only the border step ends
    };
    // The counter runs on through both loops, so that each template gets a reference of its own:
    // 100 to 103 here and 204 to 210 below.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.custom);
        tavtest::LogCapture log;
        auto* tpl =
            Template(std::to_string(100 + n++),
                     std::string(R"([{"type":"container","x":"1","y":"2","width":"3","height":"4","custom":)") +
                         c.custom + R"(},{"type":"label","name":"After","x":"1","y":"1","width":"1","height":"1"}])");
        ASSERT_NE(tpl, nullptr);
        EXPECT_EQ(tpl->BackgroundColor().has_value(), c.background);
        EXPECT_EQ(tpl->BorderColor().has_value(), c.border);
        // The label stands behind the container in the data, so finding it shows that a bad colour
        // did not stop the reading.
        EXPECT_EQ(tpl->Components().size(), 1u); // the elements after the container are read
        EXPECT_EQ(tpl->ContainerPosition()->y, 2);
    }

    // Faults outside the protected steps end the template's component.
    tavtest::LogCapture log;
    Records(R"([{"UId":"6","type":"info","gateway":"knx"}])");
    for (const char* elements :
         {R"([7])", R"([{"type":"switch"}])", R"([{"type":"info","component_id":"6","custom":"x"}])",
          R"([{"type":"info","component_id":"6","x":"1","y":"1","width":"1","height":"1","custom":{}}])",
          R"([{"type":"image"}])", R"([{"type":"image","image":{"path":"a","width":"1"}}])",
          R"([{"type":"label","name":"L","x":"wide","y":"1","width":"1","height":"1"}])"}) {
        SCOPED_TRACE(elements);
        // Small differences decide here. An image with an empty height is only left out, but one
        // without the member ends the template. In the same way a label puts up with a "custom"
        // that is a text, while an info does not.
        EXPECT_EQ(Template(std::to_string(200 + n++), elements), nullptr);
    }
    // Data that is no object with a "components" array gives no components.
    EXPECT_TRUE(Template("300", R"("none")")->Components().empty());
}

TEST_F(Containers, ShowTemplatesTriggersAndOpening) {
    Records(R"([{"UId":"1","type":"maptemplate"},
                {"UId":"2","type":"maptemplate","gui/showtemplate":"1"},
                {"UId":"3","type":"maptemplate","gui/showtemplate":"None"},
                {"UId":"4","type":"maptemplate","gui/showtemplate":"9"},
                {"UId":"5","type":"maptemplate","gui/showtemplate":"10"},
                {"UId":"6","type":"maptemplate","gui/showtemplate":"6"},
                {"UId":"9","type":"switch"},{"UId":"10","type":"pulse"},
                {"UId":"20","type":"custom_widget","logic_data/maptemplate":"2"},
                {"UId":"21","type":"custom_widget"}])");
    tavtest::LogCapture log;
    auto* a = Make<SG::MapTemplate>("1");
    auto* b = Make<SG::MapTemplate>("2");
    // Template 1 was made first, and the link leads to that same object, not to a new copy.
    EXPECT_EQ(b->ShowComponent(), a);
    EXPECT_EQ(Make<SG::MapTemplate>("3")->ShowComponent(), nullptr);
    EXPECT_EQ(Make<SG::MapTemplate>("4")->ShowComponent(), nullptr); // a switch opens nothing
    auto* e = Make<SG::MapTemplate>("5");
    // A pulse is accepted as the component to show, unlike the switch named by template 4.
    ASSERT_NE(e->ShowComponent(), nullptr);
    EXPECT_EQ(e->ShowComponent()->eType(), SG::EType::Pulse);
    EXPECT_EQ(Make<SG::MapTemplate>("6")->ShowComponent(), nullptr); // itself: refused, no loop
    EXPECT_FALSE(a->BackgroundColor().has_value());                  // nothing until template data names it

    // Template 1 is the one that 2 names in "gui/showtemplate", and it is the trigger; 2, which
    // does the naming, is not.
    EXPECT_TRUE(a->IsTrigger());
    EXPECT_FALSE(b->IsTrigger());
    int openedB = 0, openedA = 0;
    b->onOpenSelected() += [&] { ++openedB; };
    a->onOpenSelected() += [&] { ++openedA; };
    // Opening works against the direction of the link: the call is made on template 1, but the
    // callback runs on 2, which names it, and not on 1.
    a->OpenMapTemplate();
    EXPECT_EQ(openedB, 1);
    EXPECT_EQ(openedA, 0);

    // A custom widget opens the templates registered under its click template's reference.
    auto* widget = Make<SG::CustomWidget>("20");
    ASSERT_NE(widget->mapTemplateClick(), nullptr);
    auto* clicked = widget->mapTemplateClick();
    int openedClick = 0;
    clicked->onOpenSelected() += [&] { ++openedClick; };
    // The widget opens by reference "2". The handler put on b therefore runs along with the one on
    // the click template, while template 1 has another reference and stays quiet.
    widget->OpenMapTemplate();
    EXPECT_EQ(openedClick, 1);
    EXPECT_EQ(openedB, 2); // every template registered under that reference opens
    EXPECT_EQ(openedA, 0);
    Make<SG::CustomWidget>("21")->OpenMapTemplate(); // no template: nothing
    EXPECT_EQ(openedClick, 1);
}

TEST_F(Containers, TextSizesFollowTheTables) {
    using E = SG::EType;
    // This switch chooses between two size tables. The same label size of 75 gives 0.0017 with map
    // style and 0.0030 without it.
    graph.scene()->isGuiMapStyle = true;
    EXPECT_NEAR(graph.calculateCharSize(75, E::Label), 0.0017f, 1e-7f);
    EXPECT_NEAR(graph.calculateCharSize(300, E::Info), 0.0074f, 1e-7f); // the jump at 300
    // Just below the step: 299 still gives about 0.0064, and one more gives 0.0074. Interpolating
    // across 300 would break the pair.
    EXPECT_NEAR(graph.calculateCharSize(299, E::Info), 0.006380f, 1e-6f);
    graph.scene()->isGuiMapStyle = false;
    EXPECT_NEAR(graph.calculateCharSize(75, E::Label), 0.0030f, 1e-7f);

    struct Case {
        float f;
        E kind;
        int w, h;
    };
    // The sizes sit on both sides of the steps. For an info the height shift goes from -2 at 24.9
    // to 1 at 25; for a label it goes from 54 at 299.9 to 65 at 300. At 75 a label and an info
    // differ in height, 15 against 8, but at 300 both give 24 and 65.
    const Case cases[] = {
        {10, E::Info, 1, -5},    {24.9f, E::Info, 3, -2},    {25, E::Info, 3, 1},     {75, E::Label, 9, 15},
        {75, E::Info, 9, 8},     {299.9f, E::Label, 19, 54}, {300, E::Label, 24, 65}, {300, E::Info, 24, 65},
        {10, E::InfoText, 1, 2}, {-100, E::Label, -14, -24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.f);
        EXPECT_EQ(graph.calculateCharOffsetW(c.f, c.kind), c.w);
        EXPECT_EQ(graph.calculateCharOffsetH(c.f, c.kind), c.h);
    }
    // Sizes no number can hold do not overflow.
    EXPECT_EQ(graph.calculateCharOffsetW(3e38f, E::Label), std::numeric_limits<std::int32_t>::max());
    // Converting a NaN or a float that is too large to an integer is undefined in C++, so both
    // have to be caught before the conversion: the large one ends at the upper bound and the NaN
    // at 0.
    EXPECT_EQ(graph.calculateCharOffsetH(std::numeric_limits<float>::quiet_NaN(), E::Label), 0);
}

TEST_F(Containers, GroupAndBarsNameTheirStyleInTheirText) {
    SG::Group group(graph.scene());
    // Init comes before the fields are filled in. The bars below show the state it leaves: empty
    // reference and name, and the Icon style.
    group.Init();
    group.reference = "7";
    group.name = "Ground floor";
    group.eGfxStyle = SG::EGfxStyle::Row;
    // The style name is joined straight onto "gfxStyle" without an equals sign, unlike the fields
    // before it.
    EXPECT_EQ(group.ToString(), "[Group] type=Group,reference=7,name=Ground floor,gfxStyleRow");
    SG::MainBar bar(graph.scene());
    bar.Init();
    EXPECT_EQ(bar.ToString(), "[MainBar] type=MainBar,reference=,name=,gfxStyleIcon");
    SG::TabBar tab(graph.scene());
    tab.Init();
    EXPECT_EQ(tab.ToString(), "[TabBar] type=TabBar,reference=,name=,gfxStyleIcon");
    // The clone comes back through a base pointer but must still be a MainBar.
    EXPECT_EQ(bar.Clone()->eType(), SG::EType::MainBar);
}
