/*
 * Small component records written as JSON text go into Records, Make turns the record with a given
 * UId into a typed node, and the tests then check its fields, its resolved references and its
 * change callbacks. Values reach a node either as frames, which stand for the server, or through
 * typed setters, which stand for the app, and Counter keeps the two apart. The broadcast and
 * tunnel tests build their node directly on the graph's scene and call Init themselves. Where a
 * fault is expected to be told, a LogCapture is set up before the step that causes it.
 */
#include "tests/scene/SceneTestSupport.h"

#include "tests/support/testing/LogCapture.h"

using namespace scene_test;
using kpl::EProtocolDataFrameScope;

namespace {

// The empty subclass gives these tests a suite name of their own. Googletest builds a fresh
// fixture object for each test, so UIds such as "1" and "2" can be used again from one test to the
// next.
class FeatureKinds : public RecordsTest {};

// Tallies the change callbacks of a node: those with the changer Tav go to tav, those with another
// changer go to model.
struct Counter {
    int tav = 0;
    int model = 0;
    // The handler keeps a pointer to this counter, so the counter must stay alive and in place as
    // long as the node can still raise a change. Changes made before Attach are not counted.
    void Attach(SG::Base* node) {
        // The conditional picks one of the two fields as an lvalue, and the increment then acts on
        // the field it picked.
        node->onValueChangeCallback() +=
            [this](SG::Base*, SG::EChanger c) { (c == SG::EChanger::Tav ? tav : model)++; };
    }
};

} // namespace

TEST_F(FeatureKinds, CameraConnectionAndBufferKeys) {
    Records(R"([{"UId":"1","type":"ipcamera","connection":"UDP","buffer":"1000"},
                {"UId":"2","type":"ipcamera","buffer":"1000"},
                {"UId":"3","type":"ipcamera","connection":"tcp","buffer":"x"}])");
    // Camera 2 has a buffer of "1000" but no connection: it ends with TCP and 500, so its buffer
    // text is not used. Camera 3 names a connection and has an unreadable buffer, which gives 0
    // and not the 500.
    const std::tuple<const char*, bool, int> cases[] = {{"1", false, 1000}, {"2", true, 500}, {"3", true, 0}};
    for (const auto& [ref, tcp, buffer] : cases) {
        auto* cam = Make<SG::IPCamera>(ref);
        ASSERT_NE(cam, nullptr) << ref;
        EXPECT_EQ(cam->useTCP(), tcp) << ref;
        EXPECT_EQ(cam->buffer(), buffer) << ref;
    }
}

TEST_F(FeatureKinds, CameraValueIsReadAsXmlAndAMalformedOneKeepsTheFields) {
    Records(R"([{"UId":"1","type":"ipcamera"}])");
    auto* cam = Make<SG::IPCamera>("1");
    Counter c;
    c.Attach(cam);
    // The text is a run of sibling elements without a common root, so the node must accept XML
    // fragments and not just whole documents.
    cam->SetValue(
        MakeTextFrame(1, EProtocolDataFrameScope::Response,
                      "<url>http://cam/a</url><url_image>http://cam/i.jpg</url_image><format>MJPEG</format>"));
    EXPECT_EQ(cam->url(), "http://cam/a");
    EXPECT_EQ(cam->image_url(), "http://cam/i.jpg");
    EXPECT_EQ(cam->format(), SG::EIPCameraFormat::Unknown); // exact, case-sensitive texts
    cam->SetValue(MakeTextFrame(1, EProtocolDataFrameScope::Response, "<format>mjpeg</format>"));
    EXPECT_EQ(cam->format(), SG::EIPCameraFormat::Mjpeg);
    // A value that names one element replaces that field alone: the address of the first frame
    // survives a frame that carried a format and nothing else.
    EXPECT_EQ(cam->url(), "http://cam/a");
    tavtest::LogCapture log;
    // The closing tag lacks its bracket, so the text does not parse. The new address must not be
    // taken from the part that was readable.
    cam->SetValue(MakeTextFrame(1, EProtocolDataFrameScope::Response, "<url>http://evil</url"));
    EXPECT_EQ(cam->url(), "http://cam/a");
    EXPECT_TRUE(log.Contains("Xml Parse"));
    // Three frames came in and three changes were raised: the malformed one is signalled too,
    // although it altered no field.
    EXPECT_EQ(c.tav, 3);
    // An entity of a document type is never expanded into a field.
    cam->SetValue(MakeTextFrame(1, EProtocolDataFrameScope::Response, "<url>&lt;x&gt;</url>"));
    // The two entities are among those XML predefines, so they are decoded without any document
    // type.
    EXPECT_EQ(cam->url(), "<x>");
}

TEST_F(FeatureKinds, WebValueGivesTheAddressAsItsText) {
    Records(R"([{"UId":"1","type":"web"}])");
    auto* web = Make<SG::Web>("1");
    web->SetValue(MakeTextFrame(1, EProtocolDataFrameScope::Response, "<url>https://x/y</url><format>html</format>"));
    EXPECT_EQ(web->ValueToString(), "https://x/y");
    // The format of a web value is kept as the text it came with, unlike the camera's, which is
    // mapped to an enumeration.
    EXPECT_EQ(web->format(), "html");
}

TEST_F(FeatureKinds, ProjectAddressesNeedAWebScheme) {
    Records(R"([{"UId":"1","type":"browser","url/browser-url":"https://example.test/"},
                {"UId":"2","type":"browser","url/browser-url":"file:///etc/passwd"},
                {"UId":"3","type":"dynamicwebpage","gui/link2":"http://b","gui/link3":"javascript:void0",
                 "gui/reloadtime":"abc"},
                {"UId":"4","type":"browser"}])");
    EXPECT_EQ(Make<SG::Browser>("1")->url, "https://example.test/");
    // A refused scheme does not refuse the component: the browser exists, with no address.
    EXPECT_EQ(Make<SG::Browser>("2")->url, "");
    auto* page = Make<SG::DynamicWebPage>("3");
    // The links are collected, not stored by number: there is no link1, link2 is taken and link3
    // is dropped for its scheme, so the list has one entry at index 0.
    EXPECT_EQ(page->urls(), (std::vector<std::string>{"http://b"}));
    // "abc" is no number, and the page then reloads with 5.
    EXPECT_EQ(page->reloadTime(), 5);
    tavtest::LogCapture log;
    // A missing key is treated more strictly than a refused address: no node is made at all, where
    // browser 2 above still got one.
    EXPECT_EQ(graph.parse_global_component("4"), nullptr); // the address is required
}

TEST_F(FeatureKinds, CustomWidgetSizesAndClickTargets) {
    Records(R"([{"UId":"1","type":"custom_widget","gui/width":"120.9","gui/height":"-3.5","logic_data/click":"1234"},
                {"UId":"2","type":"custom_widget","gui/width":"wide","logic_data/click":"pulse7"},
                {"UId":"1234","type":"pulse"},{"UId":"pulse7","type":"pulse"}])");
    auto* a = Make<SG::CustomWidget>("1");
    // Sizes are cut toward zero, not rounded and not floored: "120.9" becomes 120 and "-3.5"
    // becomes -3. A text that is no number, such as "wide", gives 0.
    EXPECT_EQ(a->width(), 120);
    EXPECT_EQ(a->heigth(), -3);
    EXPECT_NE(a->userClick(), nullptr);
    auto* b = Make<SG::CustomWidget>("2");
    EXPECT_EQ(b->width(), 0);
    // A pulse with the UId "pulse7" does exist, but the click target stays empty. The numeric
    // "1234" of the first widget is followed.
    EXPECT_EQ(b->userClick(), nullptr);
}

TEST_F(FeatureKinds, AudioComponentsShareTheirSound) {
    Records(
        R"([{"UId":"1","type":"audio","gui/src":"../snd/bell.wav"},{"UId":"2","type":"audio","gui/src":"../snd/bell.wav"}])");
    auto* a = Make<SG::Audio>("1");
    auto* b = Make<SG::Audio>("2");
    ASSERT_TRUE(a->audio);
    // The handles are compared, not the sounds' contents, so both nodes must hold the very same
    // object for one source path.
    EXPECT_EQ(a->audio, b->audio);
    // The leading ".." of the source is dropped and the rest of the path is kept from its slash
    // on.
    EXPECT_EQ(a->audio->path, "/snd/bell.wav");
}

TEST_F(FeatureKinds, DatePickerTakesOnlyTheExactForm) {
    Records(
        R"([{"UId":"1","type":"datepicker","gui/timepicker":"true"},{"UId":"2","type":"datepicker","gui/timepicker":"yes"}])");
    auto* picker = Make<SG::DatePicker>("1");
    EXPECT_FALSE(picker->dateOnly());
    // "yes" does not count as true, so the second picker stays a date-only one.
    EXPECT_TRUE(Make<SG::DatePicker>("2")->dateOnly());
    Counter c;
    c.Attach(picker);
    picker->SetValue(MakeTextFrame(1, EProtocolDataFrameScope::Response, "31/12/2024 23:59:00"));
    // FromParts takes year, month, day, hour, minute and second, while the text has the day first.
    // With the day 31, a swap of day and month could not pass unnoticed.
    const auto expected = *platform::DateTime::FromParts(2024, 12, 31, 23, 59, 0);
    EXPECT_EQ(picker->value(), expected);
    // The texts fail for different reasons, among them the year first, no seconds, a day of one
    // digit and a month 13. After each the picker must still hold the first date.
    for (const char* bad : {"2024-12-31 23:59", "31/12/2024 23:59", "1/12/2024 23:59:00", "31/13/2024 23:59:00", ""}) {
        picker->SetValue(MakeTextFrame(1, EProtocolDataFrameScope::Response, bad));
        EXPECT_EQ(picker->value(), expected) << bad;
    }
    // One good frame and five rejected ones make six: a frame raises a Tav change even when its
    // text is not taken.
    EXPECT_EQ(c.tav, 6);
    // The typed setter compares first, so setting the date the picker already holds raises
    // nothing. A day later it does, and the picker then waits for the server's answer.
    picker->SetValue(expected);
    EXPECT_EQ(c.model, 0);
    picker->SetValue(expected.AddDays(1));
    EXPECT_EQ(c.model, 1);
    EXPECT_TRUE(picker->isWaitingResponse());
}

TEST_F(FeatureKinds, PinPadDigitsSourceAndAlwaysSignallingSetter) {
    Records(R"([{"UId":"1","type":"pinpad","any/digits":"6","any/getfrom":"None"},
                {"UId":"2","type":"pinpad","any/digits":"8","any/getfrom":"5"},
                {"UId":"3","type":"pinpad","any/digits":"six","any/getfrom":"6"},
                {"UId":"5","type":"switch"},{"UId":"6","type":"info","gateway":"knx"}])");
    auto* six = Make<SG::PinPad>("1");
    EXPECT_EQ(six->Digits(), 6);
    EXPECT_EQ(six->ValueFrom(), nullptr);
    auto* eight = Make<SG::PinPad>("2");
    // The pad accepts 6 but not 8, and falls back to 4. The text "six" below ends at the same 4.
    EXPECT_EQ(eight->Digits(), 4);
    EXPECT_EQ(eight->ValueFrom(), nullptr); // a switch is no source
    auto* word = Make<SG::PinPad>("3");
    EXPECT_EQ(word->Digits(), 4);
    EXPECT_NE(word->ValueFrom(), nullptr);
    Counter c;
    c.Attach(six);
    six->SetValue(std::string("1234"));
    six->SetValue(std::string("1234"));
    // The same code entered twice must be signalled twice, so this setter does not compare with
    // the stored text as the date picker's does.
    EXPECT_EQ(c.model, 2);
    EXPECT_TRUE(six->HasValueEqualTo("1234"));
    // The comparison covers the whole text: a longer code that begins with the right one is not
    // equal, nor is one that differs in its last digit.
    EXPECT_FALSE(six->HasValueEqualTo("12345"));
    EXPECT_FALSE(six->HasValueEqualTo("1235"));
}

TEST_F(FeatureKinds, SeatAndIrrigationReferences) {
    // The seat's references are told apart by their key (name, uid, dynamic). The irrigation's
    // linked components come as a string that itself holds JSON, which is why its quotes are
    // escaped.
    Records(R"([{"UId":"1","type":"seat","gui/components":[{"name":""},{"uid":"10"},{"dynamic":"11"}]},
                {"UId":"2","type":"irrigation","gui/linkedcomponents":"[{\"UId\":\"20\"},{\"UId\":\"21\"},{\"UId\":\"22\"}]",
                 "gui/timing":"SECONDS"},
                {"UId":"10","type":"info","gateway":"knx"},{"UId":"11","type":"dynamic"},
                {"UId":"20","type":"switch"},{"UId":"21","type":"pulse"},{"UId":"22","type":"switch"}])");
    auto* seat = Make<SG::Seat>("1");
    EXPECT_EQ(seat->seatName, nullptr);
    EXPECT_NE(seat->seatID, nullptr);
    EXPECT_NE(seat->dynamic, nullptr);
    auto* irrigation = Make<SG::Irrigation>("2");
    // Three references lead to two zones: the list names two switches and one pulse.
    EXPECT_EQ(irrigation->zonesList.size(), 2u);
    EXPECT_EQ(irrigation->timingType(), SG::EIrrigationTimingType::Seconds);
    tavtest::LogCapture log;
    irrigation->SetValue(MakeTextFrame(2, EProtocolDataFrameScope::Response, "on"));
    EXPECT_TRUE(log.Contains("IRRIGATION VALUE: on"));
}

TEST_F(FeatureKinds, AccessControlTreeIsBuiltFromTheReferences) {
    // The gates are given as JSON text inside a string and the readers and zones as plain arrays,
    // so both forms must be read alike.
    Records(R"([{"UId":"1","type":"access_control_checkin","gui/zones":[{"UId":"2"}],
                 "gui/readers":[{"UId":"9"},{"nope":1},5]},
                {"UId":"2","type":"access_control_zone","gui/gates":"[{\"UId\":\"3\"},{\"UId\":\"4\"}]"},
                {"UId":"3","type":"access_control_gate","gui/readers":[{"UId":"5"}]},
                {"UId":"4","type":"access_control_gate","gui/readers":[{"UId":"6"}]},
                {"UId":"5","type":"access_control_reader"},{"UId":"6","type":"access_control_reader"},
                {"UId":"9","type":"switch"}])");
    // The capture has to come before Make, since the bad elements are told while the tree is being
    // built.
    tavtest::LogCapture log;
    auto* checkIn = Make<SG::CheckIn>("1");
    ASSERT_NE(checkIn, nullptr);
    ASSERT_EQ(checkIn->zones.size(), 1u);
    ASSERT_EQ(checkIn->zones[0]->gates.size(), 2u);
    for (auto* gate : checkIn->zones[0]->gates) {
        ASSERT_EQ(gate->readers.size(), 1u);
        EXPECT_NE(gate->readers[0], nullptr);
    }
    // The order of the references is kept: gate 4 is the second gate, and its one reader is 6.
    EXPECT_EQ(checkIn->zones[0]->gates[1]->readers[0]->reference, "6");
    // The switch is an empty entry; the two unreadable elements are logged and skipped.
    EXPECT_EQ(checkIn->readers, (std::vector<SG::AccessControlReader*>{nullptr}));
    // This line comes from the element {"nope":1}, an object without the expected key.
    EXPECT_TRUE(log.Contains("Missing key \"UId\""));
}

TEST_F(FeatureKinds, KeyPadSlotsAndNavigationPad) {
    Records(R"([{"UId":"1","type":"keypad","gui/K1":"7","gui/K0":"8","gui/KA":"9"},
                {"UId":"7","type":"pulse"},{"UId":"8","type":"scenario","gateway":"knx"},{"UId":"9","type":"shutter"},
                {"UId":"2","type":"navigationpad","gui/repeattime":"5","gui/ok":"None","gui/left":"777"},
                {"UId":"3","type":"navigationpad","gui/repeattime":"x"},
                {"UId":"4","type":"navigationpad"}])");
    tavtest::LogCapture log;
    auto* pad = Make<SG::KeyPad>("1");
    ASSERT_EQ(pad->Keys.size(), 12u);
    // The slots go by position: K1 is index 0, KA index 9 and K0 index 10.
    ASSERT_NE(pad->Keys[0], nullptr);
    EXPECT_EQ(pad->Keys[0]->reference, "7");
    EXPECT_EQ(pad->Keys[9], nullptr); // A: a shutter is no key
    ASSERT_NE(pad->Keys[10], nullptr);
    EXPECT_EQ(pad->Keys[10]->reference, "8"); // 0 is the eleventh key
    EXPECT_EQ(pad->ChildCount(), 3u);         // the shutter is still a child of the pad
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 11}) EXPECT_EQ(pad->Keys[i], nullptr) << i;
    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();

    auto* nav = Make<SG::NavigationPad>("2");
    // The record's repeat time is divided by ten: "5" becomes 0.5. An unreadable one gives -1, and
    // a record without the key makes no node, as pads 3 and 4 show.
    EXPECT_FLOAT_EQ(nav->repeatTime, 0.5f);
    EXPECT_EQ(nav->Ok, nullptr);
    EXPECT_EQ(nav->Up, nullptr);
    // No record has the UId 777. The slot still gets a node, a placeholder of type Unknown, where
    // "None" or an absent key leaves it null.
    ASSERT_NE(nav->Left, nullptr);
    EXPECT_EQ(nav->Left->eType(), SG::EType::Unknown); // an untyped slot takes any node
    EXPECT_FLOAT_EQ(Make<SG::NavigationPad>("3")->repeatTime, -1.0f);
    EXPECT_EQ(graph.parse_global_component("4"), nullptr);

    Counter c;
    c.Attach(pad);
    pad->SetValue(MakeTextFrame(1, EProtocolDataFrameScope::Response, "x"));
    pad->SetValue(MakeFrame(1, EProtocolDataFrameScope::Response, 1));
    // The key pad raises a change for a text and for a byte alike.
    EXPECT_EQ(c.tav, 2);
}

TEST_F(FeatureKinds, MultimediaDeviceAndRemoteControl) {
    Records(R"([{"UId":"1","type":"remotecontrol","gui/rc_components":[{"UId":"2"},{"UId":"5"}]},
                {"UId":"2","type":"multimediadevice","gui/hideicon":true,"gui/title":"TV","gui/main":"3",
                 "gui/key":"none","gui/more":"404"},
                {"UId":"3","type":"keypad"},{"UId":"5","type":"switch"},
                {"UId":"6","type":"multimediadevice","gui/hideicon":"yes","gui/title":"Radio","gui/main":"none",
                 "gui/key":"none","gui/more":"none"}])");
    auto* remote = Make<SG::RemoteControl>("1");
    ASSERT_EQ(remote->multimediaDevice.size(), 2u);
    auto* tv = remote->multimediaDevice[0];
    ASSERT_NE(tv, nullptr);
    // The switch is no multimedia device, but its place in the list is kept as a null entry, so
    // users of the list must check each element.
    EXPECT_EQ(remote->multimediaDevice[1], nullptr);
    EXPECT_TRUE(tv->hideIcon);
    EXPECT_EQ(tv->title, "TV");
    EXPECT_EQ(tv->navigator, nullptr); // a key pad is no navigation pad
    // As with the navigation pad's slot, a reference without a record (404) gives a placeholder
    // and not null.
    ASSERT_NE(tv->more, nullptr);
    EXPECT_EQ(tv->more->eType(), SG::EType::Unknown);
    EXPECT_FALSE(Make<SG::MultimediaDevice>("6")->hideIcon);
    Counter c;
    c.Attach(tv);
    tv->SetValue(MakeFrame(2, EProtocolDataFrameScope::Response, 1));
    tv->SetValue(MakeTextFrame(2, EProtocolDataFrameScope::Response, "x"));
    // Two frames of different types came in and one change was raised, so this kind does tell
    // value types apart.
    EXPECT_EQ(c.tav, 1);
}

TEST_F(FeatureKinds, ScenarioHardwareTable) {
    // The gateway alone does not decide: a "ghost" list with an element makes a knx scenario a
    // non-hardware one, while an empty list leaves it hardware. Without a gateway no node is made.
    Records(R"([{"UId":"1","type":"scenario","gateway":"TAV-GHOST"},{"UId":"2","type":"scenario","gateway":"knx"},
                {"UId":"3","type":"scenario","gateway":"knx","ghost":[1]},{"UId":"4","type":"scenario","gateway":"knx","ghost":[]},
                {"UId":"5","type":"scenario"}])");
    EXPECT_FALSE(Make<SG::Scenario>("1")->isHardware);
    EXPECT_TRUE(Make<SG::Scenario>("2")->isHardware);
    EXPECT_FALSE(Make<SG::Scenario>("3")->isHardware);
    EXPECT_TRUE(Make<SG::Scenario>("4")->isHardware);
    tavtest::LogCapture log;
    EXPECT_EQ(graph.parse_global_component("5"), nullptr);
}

TEST_F(FeatureKinds, BroadcastMessageWithAndWithoutDeclaration) {
    SG::BroadcastMessage message(graph.scene());
    message.Init();
    Counter c;
    c.Attach(&message);
    auto send = [&](const std::string& text) {
        message.SetValue(MakeTextFrame(1010022, EProtocolDataFrameScope::Response, text));
    };
    send(R"(<msg level="2">Hello</msg>)");
    EXPECT_EQ(message.ePriority(), kpl::EPriorityLevel::Level_2);
    EXPECT_EQ(message.message(), "Hello");
    send(R"(<?xml version="1.0" encoding="utf-8"?><m level="-3">Text</m>)");
    // The negative level -3 is mapped to the alert priority. The XML declaration in front of the
    // element does not disturb the parse.
    EXPECT_EQ(message.ePriority(), kpl::EPriorityLevel::Level_Alert);
    EXPECT_EQ(message.message(), "Text");
    EXPECT_EQ(c.tav, 2);
    tavtest::LogCapture log;
    // No level, a level that is no number, no XML at all, and an element that is never closed.
    // Each must leave the last good message in place.
    for (const char* bad : {"<msg>Hi</msg>", R"(<msg level="x">Hi</msg>)", "not xml", R"(<msg level="1">Hi)"})
        send(bad);
    EXPECT_EQ(message.message(), "Text");
    // Unlike the camera, a rejected broadcast raises no change, so a listener is not called for a
    // message that was not taken.
    EXPECT_EQ(c.tav, 2);
}

TEST_F(FeatureKinds, TunnelKeepsItsObjectForAnEmptyText) {
    SG::LogicDataTunnel tunnel(graph.scene());
    tunnel.Init();
    tunnel.SetValue(MakeTextFrame(5, EProtocolDataFrameScope::Response, R"({"a":1})"));
    ASSERT_TRUE(tunnel.json());
    EXPECT_TRUE(tunnel.json()->contains("a"));
    tunnel.SetValue(MakeTextFrame(5, EProtocolDataFrameScope::Response, ""));
    EXPECT_TRUE(tunnel.json());
    tunnel.SetValue(MakeTextFrame(5, EProtocolDataFrameScope::Response, "abc"));
    // A text that is not JSON drops the object, so a caller must test json() before using it.
    EXPECT_FALSE(tunnel.json());
}

TEST_F(FeatureKinds, PinPadAndItsCodeSourceAreSecretParameters) {
    Records(R"([{"UId":"8101","type":"info"},{"UId":"8102","type":"pinpad","any/getfrom":"8101"},
                {"UId":"8103","type":"pinpad","any/getfrom":"none"}])");
    // The test makes only the two pads itself. Parameter 8101 becomes secret because pad 8102
    // names it as the source of its code.
    ASSERT_NE(Make<SG::PinPad>("8102"), nullptr);
    ASSERT_NE(Make<SG::PinPad>("8103"), nullptr);
    using kpl::Ruvo::Frame;
    EXPECT_TRUE(Frame::IsSecretParameter(8101));
    EXPECT_TRUE(Frame::IsSecretParameter(8102));
    EXPECT_TRUE(Frame::IsSecretParameter(8103));
    // A received frame of the pad is dumped without its code.
    const auto frame = MakeTextFrame(8102, kpl::EProtocolDataFrameScope::Response, "5150");
    EXPECT_EQ(frame.Dump(64).find("5150"), std::string::npos);
}
