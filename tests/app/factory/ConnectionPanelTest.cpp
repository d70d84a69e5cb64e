// The connection editor panel and the screen-orientation selector made by the app's
// factory: the alternating row colours, the servers a (fake) search reports one per
// frame, the bound on listed servers, the search's stop at destruction and its paced
// failure log, the real search on loopback, and the selector's clicks and cells.
#include "tests/app/factory/ConnectionTestSupport.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "protocol/TavSearch.h"
#include "services/vnUtility.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/login/kplGui3dTavEditLoginProController.h"
#include "widgets/login/kplGui3dTavScreenOrientationSelectorProController.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

using namespace connection_test;
using engine::Vector3;

namespace {

// The panel sits in a member reference, so a test can destroy it through DestroyPanel and still
// ask the search afterwards whether it was stopped.
class ConnectionPanelTest : public ConnectionTest {
protected:
    kplIGui3dTavEditLoginProController& NewPanel() {
        panelRef = vnFactory::CreateEditLogin();
        EXPECT_TRUE(panelRef);
        return *panelRef.get();
    }
    // A drop-down row marked as the auto-search row.
    kplIGui3dTavCustomRowProController& AutoSearchRow(kplIGui3dTavEditLoginProController& panel) {
        // Both flags are set before the row joins the panel. The second flag is what counts for
        // the search: a drop-down without it gets no servers.
        auto row = vnFactory::CreateCustomRow("AutoSearch");
        row->set_isDropDown(true);
        row->set_isAutoSearchRow(true);
        panel.AddEditRow(row.get());
        return *row.get();
    }
    // The names come in list order, so comparing the result checks order and duplicates as well as
    // content.
    static Strings Entries(const kplIGui3dTavCustomRowProController& row) {
        Strings out;
        for (int i = 0; i < row.dropDown()->countItems(); ++i) out.push_back(row.dropDown()->GetItem(i).name);
        return out;
    }
    // The drop-down's own label, where the count of found servers appears, not one of its entries.
    static std::string DropDownText(const kplIGui3dTavCustomRowProController& row) {
        return row.dropDown()->text()->text();
    }
    void DestroyPanel() {
        // A panel that is already gone is skipped. The frame after Destroy gives the destruction a
        // whole frame to take effect before the callers look at the search.
        if (auto* p = panelRef.get()) p->item()->gameObject()->Destroy();
        Frames(1);
    }

    kplControllerRef<kplIGui3dTavEditLoginProController> panelRef;
};

} // namespace

TEST_F(ConnectionPanelTest, RowsTakeTheListWidthOneRowHighInAlternatingSkinColours) {
    auto& panel = NewPanel();
    EXPECT_EQ("_editLogin", panel.item()->name());
    const kplIGui3dSkinPro& skin = Skin();
    for (const char* name : {"a", "b", "c"}) {
        auto row = vnFactory::CreateCustomRow(name);
        // A green that is expected of no row, so the colour check below passes only if the panel
        // has painted over it.
        row->item()->mesh()->set_color(engine::Color(0.1f, 0.9f, 0.3f, 1));
        panel.AddEditRow(row.get());
    }
    panel.Update();
    const auto rows = panel.children();
    // Fatal on a wrong count, because the loop below would otherwise check too few rows or
    // unexpected ones.
    ASSERT_EQ(3u, rows.size());
    const float W = panel.list()->item()->size().x;
    EXPECT_NEAR(panel.item()->size().x, W, 1e-5f);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(W, rows[i]->item()->size().x, 1e-5f);
        EXPECT_NEAR(RowH(), rows[i]->item()->size().y, 1e-5f);
        // The colours go by position from zero: row a takes A, b takes B and c takes A again.
        EXPECT_EQ(i % 2 == 0 ? skin.tavBackgroundColorA() : skin.tavBackgroundColorB(),
                  rows[i]->item()->mesh()->color());
    }
}

// Labels of different lengths beside drop-downs: each drop-down ends at its row's right
// edge in its own place (the form sets no column), and no label runs into its drop-down.
TEST_F(ConnectionPanelTest, EachDropDownOfTheFormKeepsItsOwnPlaceClearOfItsLabel) {
    auto& panel = NewPanel();
    std::vector<kplControllerRef<kplIGui3dTavCustomRowProController>> rows;
    // The first label is long and the second short, which is what makes the width comparison at
    // the end meaningful.
    const std::vector<std::pair<std::string, Strings>> table = {
        {"Power consumption", {"High", "Medium", "Low"}},
        {"Text size", {"Large", "Medium", "Small"}},
        {"Writing system", {"Left to right", "Right to left"}},
    };
    for (const auto& [label, items] : table) {
        auto row = vnFactory::CreateCustomRow(label);
        row->text()->set_text(label);
        row->text()->Update();
        row->set_isDropDown(true);
        for (const std::string& item : items) row->dropDown()->AddItem(item);
        row->dropDown()->set_selectedItem(0);
        row->Update();
        panel.AddEditRow(row.get());
        rows.push_back(std::move(row));
    }
    panel.Update();
    Frames(1);
    std::vector<float> widths;
    for (const auto& row : rows) {
        SCOPED_TRACE(row->text()->text());
        const kplIGui3dItem& field = *row->dropDown()->item();
        const float x = field.transform()->localPosition().x;
        // The label's right edge is its offset plus the measured width of its text. It must lie
        // strictly left of the drop-down's local x, which is measured within the same row.
        EXPECT_LT(row->text()->offset().x + row->text()->MeasureText(row->text()->text()).x, x)
            << "the label ends before its drop-down";
        widths.push_back(field.size().x);
    }
    // the short label's row keeps the wider drop-down its own room gives it
    EXPECT_GT(widths[1], widths[0] + 1e-3f);
}

TEST_F(ConnectionPanelTest, FoundServersAreListedOncePerAddressOneEventAFrame) {
    auto& panel = NewPanel();
    auto& row = AutoSearchRow(panel);
    // A second drop-down without the auto-search flag, to show that the found servers go by the
    // flag and not by the kind of row.
    auto plain = vnFactory::CreateCustomRow("plain");
    plain->set_isDropDown(true);
    panel.AddEditRow(plain.get());
    Frames(1);
    // The answers must be queued after this start, because the fake's Start empties its queue.
    ASSERT_EQ(1, search->starts) << "the search starts before the first frame";
    search->Answer("10.0.0.5");
    search->Answer("10.0.0.5");
    search->Answer("10.0.0.6");
    // The same address in two spellings. The first one seen is the one that stays in the list.
    search->Answer("fe80::A");
    search->Answer("FE80::a");
    Frames(1);
    EXPECT_EQ((Strings{"10.0.0.5"}), Entries(row)) << "one event a frame";
    EXPECT_EQ(4u, search->queue.size());
    Frames(4);
    EXPECT_EQ((Strings{"10.0.0.5", "10.0.0.6", "fe80::A"}), Entries(row)) << "letter case does not count";
    EXPECT_EQ("3" + vnUtility::Translate(" server found"), DropDownText(row));
    EXPECT_EQ(0, plain->dropDown()->countItems()) << "only the auto-search row lists servers";
}

TEST_F(ConnectionPanelTest, TheListStopsGrowingAtItsBound) {
    auto& panel = NewPanel();
    auto& row = AutoSearchRow(panel);
    Frames(1);
    const int bound = kplGui3dTavEditLoginProController::kMaxFoundServers;
    for (int i = 0; i <= bound; ++i) search->Answer("10.0.1." + std::to_string(i));
    Frames(bound + 1);
    // The surplus answer was taken from the search and then not listed; without this check it
    // might just be waiting for another frame.
    EXPECT_TRUE(search->queue.empty());
    EXPECT_EQ(bound, row.dropDown()->countItems()) << "the 65th server adds no entry";
    EXPECT_EQ(std::to_string(bound) + vnUtility::Translate(" server found"), DropDownText(row));
}

TEST_F(ConnectionPanelTest, ReplacedHandlerTakesTheServersAndDestructionStopsTheSearch) {
    auto& panel = NewPanel();
    auto& row = AutoSearchRow(panel);
    Strings got;
    // Assigning an empty event removes the handler that fills the drop-down. The one added next is
    // then the only receiver, which is why the row stays empty below.
    panel.set_onFoundNewTav(kplIGui3dTavEditLoginProAutoSearchEvent{});
    panel.onFoundNewTav() += [&](const std::string& found) { got.push_back(found); };
    Frames(1);
    search->Answer("10.0.0.9");
    Frames(1);
    EXPECT_EQ((Strings{"10.0.0.9"}), got);
    EXPECT_EQ(0, row.dropDown()->countItems());
    // Nothing may have stopped the search yet, so that the single stop counted below belongs to
    // the destruction.
    ASSERT_EQ(0, search->stops);
    DestroyPanel();
    EXPECT_EQ(1, search->stops) << "stopped without an onClose subscriber";
    EXPECT_FALSE(search->running);
}

TEST_F(ConnectionPanelTest, AFailingSearchIsLoggedAtMostOnceASecond) {
    NewPanel();
    // This frame lets the search start while it still works; from the next line on each poll
    // throws.
    Frames(1);
    search->failing = true;
    tavtest::LogCapture log;
    // An eighth of a second has an exact binary value, so the steps add up without rounding. The
    // first of these frames logs, and the eighth comes only 0.875 s later, still within the same
    // second.
    Frames(8, 0.125); // one second of frames on the fake clock
    EXPECT_EQ(1u, log.Count("the server search failed")) << (log.Lines().empty() ? "" : log.Lines().back());
    EXPECT_TRUE(log.Contains("socket gone"));
    // The ninth failing frame is exactly one second after the first logged failure, so the second
    // line is due now.
    Frames(1, 0.125);
    EXPECT_EQ(2u, log.Count("the server search failed"));
    search->failing = false;
    search->Answer("10.0.0.7");
    Frames(1);
    EXPECT_TRUE(search->queue.empty()) << "the next frame polls again";
}

TEST_F(ConnectionPanelTest, TheRealSearchListsAServerAnsweringOnLoopback) {
    using kpl::Ruvo::TavSearch;
    // The settings are static and shared by the whole process, so they are kept here and put back
    // at the end.
    const TavSearch::Settings saved = TavSearch::settings();
    // A plain UDP socket plays the server. It is bound to loopback, so the test needs no network.
    int listener = socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(0, bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr));
    socklen_t len = sizeof addr;
    // The port was left at zero, so the system picked a free one; getsockname reads it back for
    // the search's target port.
    ASSERT_EQ(0, getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len));
    TavSearch::Settings s;
    s.targetAddress = "127.0.0.1";
    s.targetPort = ntohs(addr.sin_port);
    s.localAddress = "127.0.0.1";
    // Zero again asks for a free port, which the test later gets from localPort to know where to
    // send its answer.
    s.localPort = 0;
    s.clock = &clock;
    TavSearch::Configure(s);
    // Takes the fixture's fake out before the panel exists, so that the panel uses the real
    // search.
    kplGui3dTavServerSearch::Install(nullptr);

    auto& panel = NewPanel();
    auto& row = AutoSearchRow(panel);
    Frames(1);
    // Fatal, since the local port read next is of use only while the search runs.
    ASSERT_TRUE(TavSearch::isRunning());
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(TavSearch::localPort());
    const std::string answer = "tav-kore-wa-desu|TAV|L1|plant";
    // Sent from the listener's own socket, so the datagram arrives from 127.0.0.1. None of its
    // fields holds an address, so the entry expected below can come only from the sender.
    ASSERT_EQ(static_cast<ssize_t>(answer.size()),
              sendto(listener, answer.data(), answer.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to));
    // Real sockets need real time: up to 500 rounds of 10 ms, about five seconds, ending as soon
    // as an entry appears. The frames have a step of zero, so the fake clock stands still
    // meanwhile.
    for (int i = 0; i < 500 && row.dropDown()->countItems() == 0; ++i) {
        Frames(1, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ((Strings{"127.0.0.1"}), Entries(row));
    // The panel goes first, so the search has ended before the saved settings are put back.
    DestroyPanel();
    EXPECT_FALSE(TavSearch::isRunning());
    close(listener);
    TavSearch::Configure(saved);
}

// ---- screen-orientation selector

namespace {

class OrientationSelectorTest : public ConnectionTest {
protected:
    // The size is set before Update, so the controls are laid out for it when the tests read their
    // places. The cast to a reference throws if the factory makes another type.
    kplGui3dTavScreenOrientationSelectorProController& NewSelector(float w, float h) {
        ref = vnFactory::CreateScreenOrientationSelector();
        auto& s = dynamic_cast<kplGui3dTavScreenOrientationSelectorProController&>(*ref.get());
        s.item()->set_size({w, h, 0});
        s.Update();
        return s;
    }
    kplControllerRef<kplIGui3dTavScreenOrientationSelectorProController> ref;
};

} // namespace

TEST_F(OrientationSelectorTest, ButtonsRaiseTheirOrientationAndThePhoneNothing) {
    auto& s = NewSelector(1.2f, 1.5f);
    EXPECT_EQ("screenOrientationSelector", s.item()->name());
    std::vector<int> raised;
    s.onChangeRotation() += [&](kplIGui3dTavScreenOrientationSelectorProController* sender, EVnScreenOrientation o) {
        EXPECT_EQ(&s, sender);
        raised.push_back(static_cast<int>(o));
    };
    // Portrait is clicked twice, and each click must raise it again, though it is already the
    // chosen one. The last click goes to the upside-down control, which raises nothing, so six
    // clicks give five values.
    Script(login_test::FromNow(
        "2 click " + Px(*s.portraitButton()->item()) + "\n" + "6 click " + Px(*s.portraitButton()->item()) + "\n" +
        "10 click " + Px(*s.autoRotationButton()->item()) + "\n" + "14 click " + Px(*s.landscapeLeftButton()->item()) +
        "\n" + "18 click " + Px(*s.landscapeRightButton()->item()) + "\n" + "22 click " +
        Px(*s.portraitUpsideDown()->item()) + "\n"));
    Frames(26);
    EXPECT_EQ((std::vector<int>{0, 0, 1, 2, 3}), raised);
}

TEST_F(OrientationSelectorTest, AWordWiderThanItsCellTakesASmallerFontRatherThanACut) {
    const float row = vnUtility::CalculateHeightRow(0);
    auto& s = NewSelector(3.0f, 1.5f);
    kplIGui3dMeshText& side = *s.landscapeLeftButton()->text();
    // A cell here is 1.0 wide and the word fits at the normal size. This is the starting point
    // that the shrunken fonts are compared with.
    ASSERT_NEAR(0.3f * row, side.fontSize(), 1e-6f);
    // Measured before the resize, while the font still has its full size. A cell of 0.75 word
    // widths then cannot hold the word unless the font shrinks.
    const float word = side.MeasureText("Landscape").x;
    // cells three quarters of the word wide
    s.item()->set_size({3 * 0.75f * word, 1.5f, 0});
    // the two "Landscape" choices shrink; every label stays uncut
    for (kplIGui3dBaseController* c : {s.landscapeLeftButton(), s.landscapeRightButton()}) {
        SCOPED_TRACE(c->item()->name());
        EXPECT_LT(c->text()->fontSize(), 0.3f * row);
    }
    for (kplIGui3dBaseController* c : {s.landscapeLeftButton(), s.landscapeRightButton(), s.portraitUpsideDown()}) {
        SCOPED_TRACE(c->item()->name());
        kplIGui3dMeshText& label = *c->text();
        EXPECT_EQ(std::string::npos, label.OverflowText().find("...")) << label.OverflowText();
    }
}

// Every control a third of the panel's width and height, at its place in the three-by-three
// grid; the labels wrap between words inside their cells and take no face.
TEST_F(OrientationSelectorTest, CellsFollowAResizeAndLongTextsWrapBetweenWordsInsideThem) {
    auto& s = NewSelector(0.6f, 1.2f);
    kplIGui3dMeshText& side = *s.landscapeRightButton()->text();
    EXPECT_EQ(kplGui3dMeshTextEOverFlow::AddNewLineWithoutBreak, side.eOverflow());
    // One line is about one font size high, so more than one and a half means at least a second
    // line.
    EXPECT_GT(side.textBounds().size().y, side.fontSize() * 1.5f)
        << "in a cell 0.2 wide the text takes more than one line";
    EXPECT_LE(side.textBounds().size().x, 0.2f + 1e-4f) << "and stays inside its cell";

    // A third of the new size gives cells of 0.5 by 0.3. No Update or frame follows, so the layout
    // must react to the size change itself.
    s.item()->set_size({1.5f, 0.9f, 0});
    struct Cell {
        kplIGui3dBaseController* c;
        float x, y;
    };
    // Places count from the top left corner with y going down into the negative. Five controls
    // form a cross in the nine cells, and the corners stay empty: portrait is in the middle
    // column, two rows down, at 0.5 and -0.6.
    for (const Cell& c : {Cell{s.portraitUpsideDown(), 0.5f, 0}, Cell{s.landscapeLeftButton(), 0, -0.3f},
                          Cell{s.autoRotationButton(), 0.5f, -0.3f}, Cell{s.landscapeRightButton(), 1.0f, -0.3f},
                          Cell{s.portraitButton(), 0.5f, -0.6f}}) {
        SCOPED_TRACE(c.c->item()->name());
        EXPECT_NEAR(0.5f, c.c->item()->size().x, 1e-5f);
        EXPECT_NEAR(0.3f, c.c->item()->size().y, 1e-5f);
        EXPECT_NEAR(c.x, c.c->item()->transform()->localPosition().x, 1e-5f);
        EXPECT_NEAR(c.y, c.c->item()->transform()->localPosition().y, 1e-5f);
        EXPECT_EQ(0, c.c->item()->mesh()->color().a) << "no face";
    }
}
