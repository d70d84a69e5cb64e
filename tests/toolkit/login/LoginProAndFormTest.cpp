// The newer set's login list (records in, records out), the list's app-information and
// log-forwarding panels, and the classic connection form.
#include "tests/toolkit/login/LoginFormsTestSupport.h"

#include "core/Console.h"
#include "engine/render/Texture2D.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/login/kplGui3dLogin.h"
#include "toolkit/login/kplGui3dLoginPro.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace toolkit_test;
using Login = kplGui3dLoginProController::Login;

namespace {

// A UDP socket on 127.0.0.1 with a free port.
class LoopbackListener {
public:
    // The address is zeroed, so the port is 0 and the system picks a free one; getsockname then
    // reads it back into the same structure. Ports and addresses travel in network byte order,
    // hence htonl and ntohs. As the socket is bound here, datagrams sent before the first
    // Receive() wait in its queue, which lets a test write all its lines first and read them
    // later.
    LoopbackListener() {
        m_fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len);
        m_port = ntohs(a.sin_port);
    }
    ~LoopbackListener() { ::close(m_fd); }
    std::uint16_t port() const { return m_port; }
    // Returns one datagram per call. No value means that nothing came within `waitMs` or that the
    // wait or the read failed, while an empty datagram comes back as an empty string.
    std::optional<std::string> Receive(int waitMs = 2000) {
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, waitMs) != 1) return std::nullopt;
        // Larger than the largest possible UDP payload, so a datagram is not cut short here and a
        // search through its text covers all of it.
        char buf[70000];
        const ssize_t n = ::recv(m_fd, buf, sizeof buf, 0);
        if (n < 0) return std::nullopt;
        return std::string(buf, static_cast<std::size_t>(n));
    }

private:
    int m_fd = -1;
    std::uint16_t m_port = 0;
};

// The console keeps its forwarding target in static state, which would outlive the test that set
// it. The destructor resets it on each way out of the scope, the early return of a failed ASSERT
// included.
struct ForwardOff {
    ~ForwardOff() { kpl::Console::ForwardTo("", 0); }
};

Login MakeLogin(const std::string& name, const std::string& color = "FFFFFFFF",
                std::optional<std::vector<std::uint8_t>> image = std::nullopt, const std::string& password = "pw") {
    return Login(name, "10.0.0.1", "anna", password, false, color, "FFFFFFFF", std::move(image));
}

class LoginProTest : public LoginFormsTest {
protected:
    // The local `ref` ends with this function while the controller is used on through the returned
    // reference. Placing it and calling Update() once gives it a laid out 1 x 2 list before a test
    // clicks on it.
    kplGui3dLoginProController& MakePro() {
        auto ref = kpl::Stage::Gui::System::CreateLoginRef();
        auto& pro = *dynamic_cast<kplGui3dLoginProController*>(ref.get());
        Place(*pro.item(), -0.5f, 1, 1, 2);
        pro.Update();
        return pro;
    }
};

} // namespace

TEST_F(LoginProTest, NamesColoursAndPicturesGoInAndComeBackAsRecords) {
    auto& pro = MakePro();
    EXPECT_EQ("kpl.Stage.Login", pro.item()->gameObject()->name());
    EXPECT_EQ("Home", pro.AddLogin(MakeLogin("Home", "12AB34")));
    // The returned name is the one actually used, so a caller has to keep it for a later
    // RemoveLogin. The lower-case digits are accepted and come back in upper case below.
    EXPECT_EQ("Home*", pro.AddLogin(MakeLogin("Home", "ab12cd34")));
    const auto rows = pro.base().rows();
    ASSERT_EQ(2u, rows.size());
    // The digits are read as red, green, blue and alpha, and a short text is filled with zeros on
    // the left. "12AB34" thus becomes 0012AB34: red 0, green 0x12, blue 0xAB and alpha 0x34, and
    // not an opaque colour of three channels.
    const engine::Color32 c(rows[0]->properties()->color);
    EXPECT_EQ(engine::Color32(0, 0x12, 0xAB, 0x34), c);

    // a JPEG picture comes back as PNG; no picture comes back as none
    auto picture = engine::Texture2D::Create(8, 4, engine::TextureFormat::RGB24);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 4; ++y) picture->SetPixel(x, y, engine::Color(x / 8.0f, 0.5f, 0, 1));
    const std::vector<std::uint8_t> png = picture->EncodeToPNG();
    const std::vector<std::uint8_t> jpeg = {0xFF, 0xD8}; // a stand-in that does not decode
    {
        // The capture lives only in this block, so the count belongs to this one call. The
        // connection is still added under its name; just its picture is left out.
        tavtest::LogCapture log;
        EXPECT_EQ("Bad", pro.AddLogin(MakeLogin("Bad", "FFFFFFFF", jpeg)));
        EXPECT_EQ(1u, log.Count("does not decode"));
    }
    EXPECT_EQ("Pic", pro.AddLogin(MakeLogin("Pic", "FFFFFFFF", png)));

    std::vector<Login> removed;
    // The handler copies the records, since they are inspected after all removals are done. The
    // failed second removal of "Pic" must raise no event, which the count of 4 below confirms.
    pro.onRemovedLoginCallback() += [&](kplIGui3dLoginProController*, const Login& l) { removed.push_back(l); };
    EXPECT_TRUE(pro.RemoveLogin("Home"));
    EXPECT_TRUE(pro.RemoveLogin("Home*"));
    EXPECT_TRUE(pro.RemoveLogin("Bad"));
    EXPECT_TRUE(pro.RemoveLogin("Pic"));
    EXPECT_FALSE(pro.RemoveLogin("Pic"));
    ASSERT_EQ(4u, removed.size());
    EXPECT_EQ("Home", removed[0].connectionName());
    EXPECT_EQ("0012AB34", removed[0].color());
    EXPECT_EQ("AB12CD34", removed[1].color());
    EXPECT_FALSE(removed[0].image()) << "the default picture is reported as none";
    EXPECT_FALSE(removed[2].image()) << "an undecodable picture left the default one";
    ASSERT_TRUE(removed[3].image());
    auto back = engine::Texture2D::Decode(*removed[3].image());
    ASSERT_TRUE(back);
    EXPECT_EQ(8, back->width());
    EXPECT_EQ(0x89, (*removed[3].image())[0]) << "PNG signature";
}

TEST_F(LoginProTest, BadColourFallsBackToWhiteWithOneLogLine) {
    auto& pro = MakePro();
    tavtest::LogCapture log;
    EXPECT_EQ("Home", pro.AddLogin(MakeLogin("Home", "zz")));
    // The record has a second colour, which is valid, so one line also shows that the good colour
    // is not reported along with the bad one.
    EXPECT_EQ(1u, log.Count("color of a connection is not a hexadecimal colour"));
    ASSERT_EQ(1u, pro.base().rows().size());
    const auto& p = *pro.base().rows()[0]->properties();
    EXPECT_EQ(engine::Color(1, 1, 1, 1), p.color);
    EXPECT_EQ("10.0.0.1", p.host) << "the other fields are kept";
}

TEST_F(LoginProTest, EventsBuildRecordsOnlyForSubscribersAndTheLogoOpensNothing) {
    auto& pro = MakePro();
    pro.AddLogin(MakeLogin("Home"));
    kplIGui3dLogin2ItemController* row = pro.base().rows()[0];
    const std::shared_ptr<engine::Texture2D> picture = engine::Texture2D::Create(2, 2);
    // The picture is put on the record directly, so building a Login from it would mean encoding
    // this texture. The counter of built records then shows whether that work was skipped.
    row->properties()->texture = picture;
    // no subscriber: a star builds no record, so nothing is encoded
    Click(*row->favoriteItem()->item());
    EXPECT_TRUE(row->properties()->favorite);
    EXPECT_EQ(0, pro.recordsBuilt());

    std::vector<std::string> events;
    pro.onFavoriteCallback() += [&](kplIGui3dLoginProController*, const Login& l) {
        events.push_back("fav " + l.connectionName() + (l.isFavorite() ? " on" : " off"));
    };
    pro.onConnectLoginCallback() +=
        [&](kplIGui3dLoginProController*, const Login& l) { events.push_back("connect " + l.connectionName()); };
    pro.onChangeLoginCallback() += [&](kplIGui3dLoginProController*, const Login& n, const Login& o) {
        events.push_back("change " + o.connectionName() + ">" + n.connectionName());
    };
    // The click made before anyone subscribed had already switched the favourite on, so this one
    // reports it as off.
    Click(*row->favoriteItem()->item());
    Click(*row->slideItem()->item());
    Click(*pro.base().titleBar()->right()->item()); // add, then save it under a name
    pro.base().sharedItemView()->set_titleValue("Cabin");
    Click(*pro.base().titleBar()->left()->item());
    // The add itself leaves no entry. The new connection is first reported when it is saved, as a
    // change from the default name, and the handler gets the new record before the old one.
    EXPECT_EQ((std::vector<std::string>{"fav Home off", "connect Home", "change New Account>Cabin"}), events);

    Click(*pro.base().titleBar()->center()->item());
    Frames(1);
    // The list's own title bar opens the information panel on the same tap, as the next test
    // shows, so the newer set has to hold it back.
    EXPECT_EQ(nullptr, pro.base().appInformation()) << "a tap on the logo opens nothing";
}

TEST_F(LoginFormsTest, AppInformationNamesTheVersionMakerAndWebAddress) {
    EXPECT_EQ("TAV Remote v.1.5.5 (14/04/2016) 22:10\n\nby dravio\n\n\n",
              kplGui3dLogin2Controller::AppInformationText())
        << "the web address setting is empty by default";
    auto& list = MakeList();
    Click(*list.titleBar()->center()->item());
    kplIGui3dButtonProController* info = list.appInformation();
    ASSERT_NE(nullptr, info);
    EXPECT_EQ(kplGui3dLogin2Controller::AppInformationText(), info->label());
    EXPECT_EQ("info_view", info->item()->name());
    // The panel's depth is compared in world space with the value the list itself gives, so it
    // holds wherever the list stands.
    EXPECT_FLOAT_EQ(list.zHeight(), info->item()->transform()->position().z);
    // only its label is drawn
    ASSERT_NE(nullptr, info->item()->mesh());
    EXPECT_TRUE(info->item()->mesh()->isTrasparent());
}

TEST_F(LoginFormsTest, LogForwardingTextPicksTheTargetAndNoPasswordIsEverForwarded) {
    // Declared before the list and the listener, so it is destroyed after them and forwarding is
    // reset at the very end.
    ForwardOff off;
    auto& list = MakeList();
    // A port counts only if it is a number that fits in 16 bits. "abc", 70000 (above 65535) and a
    // missing port all end up as 10000, and the host part is kept in all four cases.
    const struct {
        std::string text;
        std::uint16_t port;
    } cases[] = {
        {"127.0.0.1:10555", 10555}, {"127.0.0.1:abc", 10000}, {"127.0.0.1:70000", 10000}, {"127.0.0.1", 10000}};
    // Setting the text alone doesn't choose a target; the edit-end callback does, so it is called
    // by hand. The field is fetched anew after each ShowLogForwarding() instead of being kept from
    // an earlier call.
    auto apply = [&](const std::string& text) {
        list.ShowLogForwarding();
        kplIGui3dTextController* field = list.logForwarding();
        ASSERT_NE(nullptr, field);
        field->text()->set_text(text);
        field->onEditEndCallback()(field);
    };
    for (const auto& c : cases) {
        apply(c.text);
        EXPECT_TRUE(kpl::Console::isForwarding()) << c.text;
        EXPECT_EQ("127.0.0.1", kpl::Console::udpHost()) << c.text;
        EXPECT_EQ(c.port, kpl::Console::udpPort()) << c.text;
    }
    apply("");
    EXPECT_FALSE(kpl::Console::isForwarding());

    // a run that adds, edits and logs in with a password: the datagrams hold no password
    LoopbackListener listener;
    list.ShowLogForwarding();
    // The port is written out although the last target was typed without one, so the field shows
    // what is in use and not the text that was entered.
    EXPECT_EQ("127.0.0.1:10000", list.logForwarding()->text()->text()) << "the field shows the current target";
    apply("127.0.0.1:" + std::to_string(listener.port()));
    ASSERT_TRUE(kpl::Console::isForwarding());
    const std::string secret = "s3cr3t-Pa55";
    auto& view = Editor(list);
    // Forwarding has to be on before the password is typed, so that the add, the edit, the save
    // and the login all happen while lines are being sent.
    Click(*list.titleBar()->right()->item());
    view.set_passwordValue(secret);
    Click(*list.titleBar()->left()->item());
    kplIGui3dLogin2ItemController* row = list.rows().at(0);
    list.onStartLoginCallback() += [&](kplIGui3dLogin2Controller*, kplIGui3dLogin2ItemController* r) {
        kpl::Console::WriteLine("logging in with " + r->properties()->name);
    };
    Click(*row->slideItem()->item());
    // The record's text form is written on purpose with the password in it as a field, so
    // ToString() has to leave the password out for the search below to pass.
    kpl::Console::WriteLine(MakeLogin("Home", "FFFFFFFF", std::nullopt, secret).ToString());
    kpl::Console::WriteLine("end of run");
    int lines = 0;
    // The marker line ends the loop without a wait. If it doesn't arrive, Receive() gives up after
    // its 2 seconds and ends the loop instead, so the test can't hang.
    for (std::optional<std::string> line = listener.Receive(); line; line = listener.Receive()) {
        ++lines;
        EXPECT_EQ(std::string::npos, line->find(secret)) << *line;
        if (*line == "end of run") break;
    }
    // The test writes three lines itself: the login, the record and the end marker. More may come
    // from the toolkit, so this is a lower bound, and it keeps the search from passing on an empty
    // stream.
    EXPECT_GE(lines, 3);
}

// ---- the classic connection form

namespace {

class ConnectionFormTest : public LoginFormsTest {
protected:
    // The handlers write to the fixture's `events`, so their order across different callbacks can
    // be compared as one list. They are attached before any record is added. Users and passwords
    // are left out of the entries, which keeps the expected texts to name and host.
    kplGui3dLoginController& MakeForm() {
        const kplGui3dSystem::Widget w = kplGui3dSystem::Create3d("Create3dLogin");
        auto& form = static_cast<kplGui3dLogin*>(w.component)->controller();
        Place(*form.item(), -0.5f, 0.5f, 1, 1);
        form.Update();
        form.onCreateLoginCallback() +=
            [this](kplIGui3dLoginController*, const std::string& n, const std::string& h, const std::string&,
                   const std::string&) { events.push_back("create " + n + "@" + h); };
        form.onDeleteLoginCallback() +=
            [this](kplIGui3dLoginController*, const std::string& n, const std::string& h, const std::string&,
                   const std::string&) { events.push_back("delete " + n + "@" + h); };
        form.onChangeLoginCallback() +=
            [this](kplIGui3dLoginController*, const std::string& old, const std::string& n, const std::string& h,
                   const std::string&, const std::string&) { events.push_back("change " + old + ">" + n + "@" + h); };
        form.onNextCallback() += [this](kplIGui3dLoginController*) { events.push_back("next"); };
        form.onPrevCallback() += [this](kplIGui3dLoginController*) { events.push_back("prev"); };
        return form;
    }
    // A user's edit of a field: its text and the keyboard's change report.
    static void Type(kplIGui3dTextController* field, const std::string& text) {
        // The form learns of an edit through the change callback, which a keyboard would raise;
        // here it is raised by hand right after the text is set.
        field->text()->set_text(text);
        field->onEditChangeCallback()(field);
    }
    // Joins the four fields with bars, so the empty entry reads "|||" and the first filled record
    // "A|hA|u|p".
    static std::string Shown(const kplGui3dLoginController& form) {
        std::string n, h, u, p;
        form.GetCurrentLogin(n, h, u, p);
        return n + "|" + h + "|" + u + "|" + p;
    }
    static void Fill(kplGui3dLoginController& form) {
        for (const char* n : {"A", "B", "C"}) form.AddLogin(n, std::string("h") + n, "u", "p");
    }
    std::vector<std::string> events;
};

} // namespace

TEST_F(ConnectionFormTest, PagingCreatesChangesAndRemovesRecords) {
    const struct {
        const char* what;
        bool filled;    // three records A, B, C first
        int startIndex; // loginIndex set before the step (-1: none)
        std::function<void(kplGui3dLoginController&)> step;
        std::vector<std::string> events;
        // The index runs from 0 to the number of records, and an index equal to that number is the
        // empty entry after the last one. A single created record therefore ends at index 1 with
        // nothing shown.
        int index;
        std::string shown;
        std::size_t count;
    } cases[] = {
        {"a new form shows the empty entry", false, -1, [](kplGui3dLoginController&) {}, {}, 0, "|||", 0},
        {"Next with only a host appends a nameless record",
         false,
         -1,
         [this](kplGui3dLoginController& f) {
             // One filled field is enough to create a record. Next then reports just the creation,
             // without the "next" that paging between stored records raises.
             Type(f.textHost(), "10.0.0.9");
             Click(*f.btnNext()->item());
         },
         {"create @10.0.0.9"},
         1,
         "|||",
         1},
        {"Prev at index 0 shows record 0 again",
         true,
         0,
         [this](kplGui3dLoginController& f) { Click(*f.btnPrev()->item()); },
         {"prev"},
         0,
         "A|hA|u|p",
         3},
        {"emptying all fields at index 2 and Prev removes the record",
         true,
         2,
         [this](kplGui3dLoginController& f) {
             // The emptied fields stay an edit until Prev is clicked. Then the change is saved
             // first, so the delete event already carries the blank name and host: "change C>@",
             // "delete @", "prev". The index goes from 2 to 1.
             for (kplIGui3dTextController* t : {f.textName(), f.textHost(), f.textUser(), f.textPassword()})
                 Type(t, "");
             Click(*f.btnPrev()->item());
         },
         {"change C>@", "delete @", "prev"},
         1,
         "B|hB|u|p",
         2},
        {"loginIndex -5 shows record 0", true, -5, [](kplGui3dLoginController&) {}, {}, 0, "A|hA|u|p", 3},
        {"loginIndex past the end shows the empty entry and Next removes nothing",
         true,
         9,
         [this](kplGui3dLoginController& f) { Click(*f.btnNext()->item()); },
         {},
         3,
         "|||",
         3},
        {"editing only the host of record 1 and Next saves it",
         true,
         1,
         [this](kplGui3dLoginController& f) {
             // The name is untouched, so the change event carries B as both old and new name. The
             // save comes before the paging event, and the form then shows record C.
             Type(f.textHost(), "changed");
             Click(*f.btnNext()->item());
         },
         {"change B>B@changed", "next"},
         2,
         "C|hC|u|p",
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared before the form is made and filled, so an event raised by Fill would show up in
        // the case. None is expected: records added by code are not reported as created.
        events.clear();
        auto& form = MakeForm();
        if (c.filled) Fill(form);
        // Out-of-range values are clamped to the valid range: with three records -5 becomes 0 and
        // 9 becomes 3, the empty entry. -1 is the table's own mark for leaving the index alone.
        if (c.startIndex != -1) form.set_loginIndex(c.startIndex);
        c.step(form);
        EXPECT_EQ(c.events, events);
        EXPECT_EQ(c.index, form.loginIndex());
        EXPECT_EQ(c.shown, Shown(form));
        EXPECT_EQ(c.count, form.logins().size());
        EXPECT_EQ("Welcome", form.text()->text());
        // Each case makes a new form in the same place, so the old one is destroyed and a frame is
        // run before the next clicks; otherwise they could land on the wrong form.
        form.item()->gameObject()->Destroy();
        Frames(1);
    }
}

TEST_F(ConnectionFormTest, TitleShrinksWholeIntoTheRoomBetweenPrevAndNext) {
    auto& form = MakeForm();
    const float full = 3 * kplGui3dSystem::fontSize();
    float previous = full;
    // The widths have to go from wide to narrow, as each font size is compared with the one
    // before. `previous` starts at the full size, so the first title may not exceed that either.
    for (const float width : {1.6f, 1.0f, 0.7f, 0.5f}) {
        SCOPED_TRACE(width);
        Place(*form.item(), -width / 2, 0.5f, width, 1);
        form.Update();
        kplIGui3dMeshText* title = form.text();
        // With nothing overflowing, the title's own text is compared. Otherwise the overflow is,
        // and a mere remainder such as "come" would fail.
        EXPECT_EQ("Welcome", title->OverflowText().empty() ? title->text() : title->OverflowText()) << "never cut";
        const engine::Bounds text = title->textBounds();
        // The limits are the buttons' inner edges in world space, and touching them already counts
        // as too wide, as the comparisons are strict.
        EXPECT_LT(text.max().x, form.btnNext()->item()->bounds().min().x);
        EXPECT_GT(text.min().x, form.btnPrev()->item()->bounds().max().x);
        EXPECT_LE(title->fontSize(), previous) << "narrower forms, smaller titles";
        if (width > 1.5f) {
            EXPECT_FLOAT_EQ(full, title->fontSize()) << "three times the classic size where it fits";
        }
        previous = title->fontSize();
    }
    EXPECT_LT(previous, full * 0.6f) << "the narrowest form shrank its title";
}

TEST_F(ConnectionFormTest, LayoutRowsAndTheSecurePasswordField) {
    auto& form = MakeForm();
    // Labels are counted from 1, one for each of the four fields.
    for (int k = 1; k <= 4; ++k) EXPECT_NEAR(0.1f, form.label(k)->item()->size().y, 1e-5f) << k;
    EXPECT_NEAR(0.1f, form.textPassword()->item()->size().y, 1e-5f);
    const float passwordY = form.textPassword()->item()->transform()->localPosition().y;
    // The field's height of 0.1 and a gap of a tenth of the form's width of 1 put the button 0.2
    // below the password field's top.
    EXPECT_NEAR(passwordY - 0.1f - 0.1f, form.btnOk()->item()->transform()->localPosition().y, 1e-5f)
        << "0.1 x the width below the password row";
    EXPECT_TRUE(form.textPassword()->keyboadSecure());
    EXPECT_TRUE(form.textPassword()->text()->password());
    EXPECT_EQ(engine::TouchScreenKeyboardType::URL, form.textHost()->keyboadType());
    EXPECT_EQ("Host e.g. server.example:18000", form.textHost()->text()->textPlaceholder());
}
