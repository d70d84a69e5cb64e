// The widgets that offer one button per icon: the switch's taps and option box, the
// choice list, the shutter's command box and the seeker. Marking a received or current
// value in a box must never write or record; a real choice writes by each widget's rule.
#include "tests/floorplan/WidgetTestSupport.h"

#include "floorplan/widgets/kplRuvoCombo.h"
#include "floorplan/widgets/kplRuvoSeeker.h"
#include "floorplan/widgets/kplRuvoShutter.h"
#include "floorplan/widgets/kplRuvoSwitch.h"
#include "toolkit/classic/kplGui3dButtonsBoxController.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace floorplan_test;

// Keeps each Add in order as a pair of uid and text, repeats included, so a test can compare the
// whole record. It is recording from construction, so no test has to call Start, and Add stores
// the pair whatever the recording flag says.
class FakeRecorder final : public kpl::kplIRecorder {
public:
    bool recording = true;
    std::vector<std::pair<std::uint32_t, std::string>> added;

    bool isRecording() const override { return recording; }
    // The pid follows the flag: 1 while recording, 0 when stopped. The pid given to Start is not
    // kept.
    std::uint32_t pid() const override { return recording ? 1 : 0; }
    void Start(std::uint32_t) override { recording = true; }
    void Stop() override { recording = false; }
    void Add(std::uint32_t uid, const std::string& value) override { added.emplace_back(uid, value); }
    std::string ToLogicString() const override { return {}; }
};

// The colours share no channel, so the colour found on a circle tells which icon is shown: red for
// 0, green for 1, blue for 2.
const engine::Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

// Three coloured icons: each state draws its own colour on the circle.
std::vector<Icon> ThreeIcons() { return {{kRed, true}, {kGreen, true}, {kBlue, true}}; }

class ChoiceWidgets : public WidgetTest {
protected:
    // The byte values written, in order, to `uid` (every parameter when 0).
    std::vector<int> Bytes(std::uint32_t uid = 0) const {
        // Builds a fresh list from the session's log on every call, so a result does not grow with
        // later writes. Commands of other operations are skipped, which means an empty list proves
        // only that no byte was written.
        std::vector<int> out;
        for (const auto& s : client.session->commands.sent)
            if (s.operation == "Byte" && (uid == 0 || s.uid == uid)) out.push_back(s.byteValue);
        return out;
    }
    // Gives the tests the concrete controller, through which they read the marked button and the
    // button size. It fits only boxes run by that controller.
    static kplGui3dButtonsBoxController& Box(kplRuvoButtonsBox& b) {
        return *dynamic_cast<kplGui3dButtonsBoxController*>(b.box());
    }
    // A tap on button `i` of an open box (what the box does with a tap on it).
    static kplIGui3dButtonController* Choose(kplRuvoButtonsBox& b, int i) { return Box(b).SelectButton(i); }
    // Clicks the widget's own item. Depending on widget and view mode this writes at once or opens
    // a box, whose buttons are then reached with Choose.
    void Tap(kplRuvoWidgetFrame& w) { Click(Item(w)); }
    // A tap on the modal region: the box closes.
    void TapOutside() {
        // Raises the modal region's event directly, with no mouse position involved; the frame
        // after it lets the closing take effect before a test goes on.
        kplGui3dSystem::onFocusModalRegion();
        Frames(1);
    }
    template <class W>
    W& Recorded(W& w) {
        // The recorder belongs to the fixture and so outlasts the test body. The same widget is
        // returned, which lets the call wrap Show in one expression.
        w.set_kplIRecorder(&recorder);
        return w;
    }
    FakeRecorder recorder;
};

// ---------------------------------------------------------------- switch

TEST_F(ChoiceWidgets, AClassicSwitchTapTogglesBetweenOffAndOn) {
    // The last case shows that a tap does not step through the icons: with three icons and 2 held
    // it writes 0, as any state but 0 counts as on.
    const struct {
        std::uint8_t held;
        int sent;
    } cases[] = {{0, 1}, {1, 0}, {2, 0}};
    for (const auto& c : cases) {
        Placement p;
        p.icons = ThreeIcons();
        auto& sw = Show<kplRuvoSwitch>(p);
        Send(p.uid, c.held);
        // Drops what was sent while the widget was set up, so that Bytes holds the tap's write
        // alone.
        client.session->commands.sent.clear();
        Tap(sw);
        EXPECT_EQ(Bytes(), std::vector<int>{c.sent}) << "held " << int(c.held);
        // The next pass places a switch on the same uid, so this one has to be gone before the
        // next Send.
        Destroy(sw);
        Frames(1);
    }
}

TEST_F(ChoiceWidgets, TwoSwitchTapsBeforeAnAnswerBothGoAndTheDimmingStays) {
    Placement p;
    p.icons = ThreeIcons();
    auto& sw = Show<kplRuvoSwitch>(p);
    Send(p.uid, std::uint8_t{0});
    Tap(sw);
    Tap(sw);
    // The second tap writes 0 because the switch already took the 1 of the first tap as its state,
    // without waiting for the answer. Had it waited, both taps would have written 1.
    EXPECT_EQ(Bytes(), (std::vector<int>{1, 0}));
    EXPECT_FLOAT_EQ(Mesh(sw).color().a, kplRuvoWidgetFrame::kWaitingAlpha);
    // One received frame ends the waiting for both writes, and the mesh returns to full alpha.
    Send(p.uid, std::uint8_t{0});
    EXPECT_FLOAT_EQ(Mesh(sw).color().a, 1.0f);
}

TEST_F(ChoiceWidgets, OpeningTheModalOptionBoxMarksTheStateAndWritesNothing) {
    // State 5 with two icons marks button 1, the last one, while a box without icons has nothing
    // to mark and reports -1.
    const struct {
        std::uint8_t held;
        std::size_t icons;
        int marked; // -1: none
    } cases[] = {{1, 2, 1}, {5, 2, 1}, {0, 0, -1}};
    for (const auto& c : cases) {
        Placement p;
        p.viewMode = ViewMode::Modal;
        const std::vector<Icon> all = ThreeIcons();
        p.icons = std::vector<Icon>(all.begin(), all.begin() + static_cast<long>(c.icons));
        auto& sw = Recorded(Show<kplRuvoSwitch>(p));
        Send(p.uid, c.held);
        client.session->commands.sent.clear();
        Tap(sw);
        EXPECT_TRUE(sw.optionBox().isOpen()) << "held " << int(c.held);
        EXPECT_EQ(Box(sw.optionBox()).buttonsCount(), static_cast<int>(c.icons));
        EXPECT_EQ(Box(sw.optionBox()).selectedButton(), c.marked) << "held " << int(c.held);
        EXPECT_TRUE(Bytes().empty()) << "held " << int(c.held);
        EXPECT_TRUE(recorder.added.empty()) << "held " << int(c.held);
        // The marking is limited to the buttons there are, but the state is not: the switch that
        // received 5 still holds 5 after its box was opened.
        EXPECT_EQ(sw.value(), c.held);
        TapOutside();
        EXPECT_FALSE(sw.optionBox().isOpen());
        Destroy(sw);
        Frames(1);
    }
}

TEST_F(ChoiceWidgets, ChoosingTheSameStateTwiceSendsOnceAndRecordsTwice) {
    Placement p;
    p.viewMode = ViewMode::Modal;
    p.icons = ThreeIcons();
    auto& sw = Recorded(Show<kplRuvoSwitch>(p));
    Send(p.uid, std::uint8_t{0});
    Tap(sw);
    Choose(sw.optionBox(), 2);
    // The first choice changed the state from 0 to 2 and was sent. The second finds 2 already
    // held, so nothing goes out, yet the recorder gets the pair again.
    Choose(sw.optionBox(), 2);
    EXPECT_EQ(Bytes(), std::vector<int>{2});
    EXPECT_EQ(recorder.added, (std::vector<std::pair<std::uint32_t, std::string>>{{p.uid, "2"}, {p.uid, "2"}}));
    EXPECT_TRUE(sw.optionBox().isOpen()) << "a choice leaves the box open";
}

TEST_F(ChoiceWidgets, AnUndrawnSwitchStillTogglesButADisabledOneTakesNoTap) {
    Placement hidden;
    hidden.viewMode = ViewMode::Hidden;
    Placement ruled;
    ruled.hide = HideMode::Always;
    // Goes through pointers so that the icons are set on the placements themselves and both ways
    // of not being drawn share one body.
    for (Placement* p : {&hidden, &ruled}) {
        p->icons = ThreeIcons();
        auto& sw = Show<kplRuvoSwitch>(*p);
        Send(p->uid, std::uint8_t{0});
        // Not drawn is different from switched off: the mesh and the circle are see-through, but
        // the item still takes the tap below and turns 0 into 1.
        EXPECT_TRUE(Mesh(sw).isTrasparent());
        EXPECT_TRUE(sw.circle()->item()->mesh()->isTrasparent());
        client.session->commands.sent.clear();
        Tap(sw);
        EXPECT_EQ(Bytes(), std::vector<int>{1});
        Destroy(sw);
        Frames(1);
    }
    Placement off;
    off.icons = ThreeIcons();
    // Here the item itself stops being interactive, which is shown by the disabled colour and by a
    // tap that writes nothing.
    off.interactive = InteractiveMode::Never;
    auto& sw = Show<kplRuvoSwitch>(off);
    Send(off.uid, std::uint8_t{0});
    client.session->commands.sent.clear();
    EXPECT_FALSE(Item(sw).isInteractive());
    ExpectColor(Mesh(sw).color(), Disabled());
    Tap(sw);
    EXPECT_TRUE(Bytes().empty());
}

// ---------------------------------------------------------------- choice

TEST_F(ChoiceWidgets, AChoiceAlreadyHeldGoesAgainOnlyWithoutCache) {
    // In both passes 2 is held and 2 is chosen. Without the cache the byte is written again; with
    // it the choice matches the held value and is dropped. The recorder gets the choice either
    // way.
    for (bool withoutCache : {true, false}) {
        Placement p;
        p.icons = ThreeIcons();
        auto& combo = Recorded(Show<kplRuvoCombo>(p));
        combo.kplIRuvoParameterController()->set_withoutCache(withoutCache);
        Send(p.uid, std::uint8_t{2});
        client.session->commands.sent.clear();
        recorder.added.clear();
        Tap(combo);
        Choose(combo.choiceList(), 2);
        EXPECT_EQ(Bytes(), withoutCache ? std::vector<int>{2} : std::vector<int>{}) << withoutCache;
        EXPECT_EQ(recorder.added, (std::vector<std::pair<std::uint32_t, std::string>>{{p.uid, "2"}})) << withoutCache;
        // 0 differs from the 2 held, so it goes in both modes. With the cache it is the first byte
        // in the log, so back() relies on this write having happened.
        Choose(combo.choiceList(), 0);
        EXPECT_EQ(Bytes().back(), 0);
        Destroy(combo);
        Frames(1);
    }
}

TEST_F(ChoiceWidgets, AnIndexPastTheLastEntryIsKeptAndMarksTheLastButton) {
    Placement p;
    p.icons = ThreeIcons();
    auto& combo = Recorded(Show<kplRuvoCombo>(p));
    Send(p.uid, std::uint8_t{1});
    ExpectColor(CircleColor(combo), {0, 1, 0, ItemBackground().a});
    // With three entries 9 has no icon, and the parts answer differently: the value becomes 9, the
    // circle keeps the green of entry 1, and the box marks button 2, the last. Keeping the 9
    // matters further down, where choosing 2 must count as a change.
    Send(p.uid, std::uint8_t{9});
    EXPECT_EQ(combo.value(), 9);
    ExpectColor(CircleColor(combo), {0, 1, 0, ItemBackground().a}, "the icon stays");
    EXPECT_EQ(Box(combo.choiceList()).selectedButton(), 2);
    EXPECT_TRUE(Bytes().empty());
    EXPECT_TRUE(recorder.added.empty());
    Tap(combo);
    Choose(combo.choiceList(), 2); // differs from the 9 held: it goes
    EXPECT_EQ(Bytes(), std::vector<int>{2});
}

TEST_F(ChoiceWidgets, TheChoiceHeldStandsOnAPlateThatFollowsAPick) {
    // beside the icon the list has no title; in the middle of the screen the widget's name
    for (ViewMode mode : {ViewMode::Classic, ViewMode::Modal}) {
        SCOPED_TRACE(ToString(mode));
        Placement p;
        p.icons = ThreeIcons();
        p.viewMode = mode;
        auto& combo = Show<kplRuvoCombo>(p);
        Send(p.uid, std::uint8_t{1});
        Tap(combo);
        kplRuvoButtonsBox& list = combo.choiceList();
        ASSERT_TRUE(list.isOpen());
        kplIGui3dItem* plate = list.markItem();
        ASSERT_NE(plate, nullptr);
        // Taken once while the list is open; the checks before and after the pick both measure
        // against this frame.
        const engine::Bounds frame = list.item()->bounds();
        kplIGui3dMeshText* title = Box(list).text();
        // Looks up button i and the plate's bounds on each call, so the same checks serve for the
        // received choice and for the picked one after the plate has moved.
        auto expectBehind = [&](int i) {
            SCOPED_TRACE(i);
            kplIGui3dItem* button = Box(list).GetButton(i)->item();
            EXPECT_TRUE(plate->isActive());
            EXPECT_FALSE(plate->isInteractive()) << "a tap goes to the button on it";
            // A larger z lies further from the viewer, so the plate must have the larger one or it
            // would cover the icon.
            EXPECT_GT(plate->transform()->localPosition().z, button->transform()->localPosition().z)
                << "behind the button";
            // inside the button on every side, centred under its icon
            const engine::Bounds on = plate->bounds(), under = button->bounds();
            EXPECT_NEAR(on.center().x, under.center().x, 1e-4f);
            EXPECT_NEAR(on.center().y, under.center().y, 1e-4f);
            // Together with the next check this holds the plate's side between half and the whole
            // of the button's.
            EXPECT_LT(on.size().x, under.size().x);
            EXPECT_GT(on.size().x, under.size().x / 2) << "still a plate, not a dot";
            EXPECT_FLOAT_EQ(on.size().x, on.size().y);
            // clear of the box's edges and of its title
            const float gap = under.size().x * 0.02f;
            // The gap is 2 percent of the button's width, so a button 0.1 wide asks for at least
            // 0.002 between the plate and each edge of the box.
            EXPECT_GT(on.min().x, frame.min().x + gap);
            EXPECT_LT(on.max().x, frame.max().x - gap);
            EXPECT_GT(on.min().y, frame.min().y + gap);
            EXPECT_LT(on.max().y, frame.max().y - gap);
            // The list beside the icon has an empty title, which gives no text to keep clear of;
            // the check therefore applies to the list in the middle.
            if (title && !title->text().empty()) {
                EXPECT_LT(on.max().y, title->textBounds().min().y);
            }
        };
        expectBehind(1);
        Choose(list, 2);
        expectBehind(2);
        TapOutside();
        Destroy(combo);
        Frames(1);
    }
}

TEST_F(ChoiceWidgets, SevenEntriesOpenAsARowOfSixAndARowOfOne) {
    // Index 0 holds the list of six and index 1 the list of seven, for the comparison after the
    // loop.
    std::vector<float> heights, sides;
    for (std::size_t n : {std::size_t{6}, std::size_t{7}}) {
        Placement p;
        p.icons = std::vector<Icon>(n, Icon{});
        auto& combo = Show<kplRuvoCombo>(p);
        Tap(combo);
        kplGui3dButtonsBoxController& box = Box(combo.choiceList());
        const engine::Vector3 first = box.GetButton(0)->item()->transform()->localPosition();
        const engine::Vector3 sixth = box.GetButton(5)->item()->transform()->localPosition();
        // With six entries this is the sixth button itself, so it tells something new only with
        // seven.
        const engine::Vector3 last = box.GetButton(static_cast<int>(n) - 1)->item()->transform()->localPosition();
        EXPECT_FLOAT_EQ(sixth.y, first.y) << n;
        EXPECT_GT(sixth.x, first.x) << n;
        // The seventh button starts a new row: the same x as the first and a lower y.
        if (n == 7) {
            EXPECT_FLOAT_EQ(last.x, first.x);
            EXPECT_LT(last.y, first.y);
        }
        const float s = box.buttonSize();
        // The size is an upper limit, not a fixed value, so that a row of six may shrink to fit
        // the view.
        EXPECT_LE(s, kplRuvoCombo::kBesideButtonSize);
        EXPECT_LE(box.item()->size().x, kplGui3dSystem::viewDelta().x) << "the list fits the view";
        heights.push_back(box.item()->size().y);
        sides.push_back(s);
        // For both counts the box is wider than six buttons and narrower than seven, so a seventh
        // button in the same row would fail here.
        EXPECT_GT(box.item()->size().x, 6 * s) << n;
        EXPECT_LT(box.item()->size().x, 7 * s) << n;
        TapOutside();
        Destroy(combo);
        Frames(1);
    }
    // The second row adds one button side and a spacing of 0.01: with sides of 0.1 the taller box
    // would be 0.11 higher.
    EXPECT_NEAR(heights[1] - heights[0], sides[1] + 0.01f, 1e-4) << "one row more";
}

TEST_F(ChoiceWidgets, TheDescriptionShowsAloneInTextOnlyAndBesideTheIconWithText) {
    Placement p;
    p.textLooks = true;
    p.icons = {{kRed, true, "Comfort"}, {kGreen, true, "Night"}};
    p.viewMode = ViewMode::TextOnly;
    p.hide = HideMode::Logic;
    p.hideId = 900;
    // The rule's value is the text "1", while the frames sent to 900 carry integers. The rule must
    // match them by content, since the integer 1 is expected to hide the text.
    p.hideValue = kpl::Value(std::string("1"));
    auto& textOnly = Show<kplRuvoCombo>(p);
    Send(p.uid, std::uint8_t{1});
    EXPECT_EQ(Text(textOnly).text(), "Night");
    EXPECT_EQ(Text(textOnly).anchor(), engine::TextAnchor::UpperLeft);
    EXPECT_FALSE(Item(textOnly).isInteractive());
    // Transparency runs opposite to alpha: 1 means nothing is drawn and 0 fully drawn. The icon is
    // therefore gone in this mode, and the same scale applies to the text checks below.
    EXPECT_FLOAT_EQ(Item(textOnly).transparency(), 1.0f);
    Send(900, kpl::Value(std::int32_t{0}));
    EXPECT_FLOAT_EQ(Text(textOnly).transparency(), 0.0f);
    Send(900, kpl::Value(std::int32_t{1}));
    EXPECT_FLOAT_EQ(Text(textOnly).transparency(), 1.0f) << "the hide rule hides the text";

    // The copy keeps uid, icons and descriptions, so only the view mode and the hide rule differ
    // from the first widget.
    Placement q = p;
    q.viewMode = ViewMode::ClassicWithText;
    q.hide = HideMode::Never;
    auto& beside = Show<kplRuvoCombo>(q);
    Send(q.uid, std::uint8_t{0});
    EXPECT_EQ(Text(beside).text(), "Comfort");
    EXPECT_EQ(Text(beside).anchor(), engine::TextAnchor::MiddleLeft);
    // beside the icon, clear of it by a fraction of a line
    const float gap = Text(beside).offset().x - Item(beside).size().x;
    EXPECT_GT(gap, 0.1f * Text(beside).fontSize());
    EXPECT_LT(gap, Text(beside).fontSize());
    EXPECT_FLOAT_EQ(Text(beside).offset().y, 0.0f);

    Placement r = q;
    r.viewMode = ViewMode::Classic;
    auto& plain = Show<kplRuvoCombo>(r);
    Send(r.uid, std::uint8_t{0});
    // Text looks are still on and the icon has a description, so it is the view mode alone that
    // keeps the text empty.
    EXPECT_EQ(Text(plain).text(), "");
}

TEST_F(ChoiceWidgets, TheListIsUntitledBesideTheIconAndNamedInTheMiddle) {
    for (ViewMode mode : {ViewMode::Classic, ViewMode::Modal}) {
        Placement p;
        p.viewMode = mode;
        // Seven entries make the first row a full six, the widest the list gets, which is what the
        // width check below needs.
        p.icons = std::vector<Icon>(7, Icon{});
        auto& combo = Show<kplRuvoCombo>(p);
        Tap(combo);
        ASSERT_TRUE(combo.choiceList().isOpen());
        // The placement's name is left at its default, and the list in the middle takes that as
        // its title.
        EXPECT_EQ(Box(combo.choiceList()).text()->text(), mode == ViewMode::Modal ? "widget" : "");
        EXPECT_LE(Box(combo.choiceList()).item()->size().x, kplGui3dSystem::viewDelta().x)
            << "a row of six fits the upright view";
        TapOutside();
        Destroy(combo);
        Frames(1);
    }
}

// ---------------------------------------------------------------- shutter

TEST_F(ChoiceWidgets, ShutterButtonsWriteTheirNumberUnlessItIsHeld) {
    Placement p;
    p.icons = ThreeIcons();
    auto& shutter = Recorded(Show<kplRuvoShutter>(p));
    Tap(shutter);
    ASSERT_TRUE(shutter.commandBox().isOpen());
    // Button i writes i + 1, so buttons 0, 1 and 2 write 1, 2 and 3. Each number differs from the
    // one just before it and is therefore sent.
    for (int i : {0, 1, 2}) Choose(shutter.commandBox(), i);
    EXPECT_EQ(Bytes(), (std::vector<int>{1, 2, 3}));
    recorder.added.clear();
    // Button 2 stands for the 3 already held: no fourth byte goes out, but the recorder still gets
    // "3".
    Choose(shutter.commandBox(), 2);
    EXPECT_EQ(Bytes().size(), 3u) << "the number held is not written again";
    EXPECT_EQ(recorder.added, (std::vector<std::pair<std::uint32_t, std::string>>{{p.uid, "3"}}));
}

TEST_F(ChoiceWidgets, AReceivedNumberShowsItsIconAndWritesNothingBack) {
    Placement p;
    p.icons = ThreeIcons();
    auto& shutter = Recorded(Show<kplRuvoShutter>(p));
    Send(p.uid, std::uint8_t{2});
    ExpectColor(CircleColor(shutter), {0, 1, 0, ItemBackground().a}, "number 2 shows icon 1");
    EXPECT_EQ(Box(shutter.commandBox()).selectedButton(), 1);
    const struct {
        std::uint8_t number;
        int marked;
    } cases[] = {{0, 0}, {9, 2}, {3, 2}};
    // A number n marks button n - 1, kept within the buttons there are: 0 marks the first, 9 the
    // last. The 3 comes last on purpose, because the colour check after the loop looks at the icon
    // it leaves.
    for (const auto& c : cases) {
        Send(p.uid, c.number);
        // The shutter holds the number as received, even where the marking had to be limited.
        EXPECT_EQ(shutter.value(), c.number);
        EXPECT_EQ(Box(shutter.commandBox()).selectedButton(), c.marked) << int(c.number);
    }
    EXPECT_TRUE(Bytes().empty());
    EXPECT_TRUE(recorder.added.empty());
    ExpectColor(CircleColor(shutter), {0, 0, 1, ItemBackground().a}, "number 3 shows icon 2");
}

TEST_F(ChoiceWidgets, OnlyClassicHiddenAndModalShuttersOpenTheirBox) {
    const struct {
        ViewMode mode;
        bool readOnly, opens;
    } cases[] = {
        {ViewMode::Classic, false, true},     {ViewMode::Hidden, false, true},
        {ViewMode::Modal, false, true},       {ViewMode::Classic, true, false},
        {ViewMode::Widget, false, false},     {ViewMode::TextOnly, false, false},
        {ViewMode::KeepOpened, false, false}, {ViewMode::ClassicWithText, false, false},
    };
    for (const auto& c : cases) {
        Placement p;
        p.viewMode = c.mode;
        p.readOnly = c.readOnly;
        p.icons = ThreeIcons();
        auto& shutter = Show<kplRuvoShutter>(p);
        Tap(shutter);
        EXPECT_EQ(shutter.commandBox().isOpen(), c.opens) << ToString(c.mode) << " read-only " << c.readOnly;
        // A hidden shutter draws nothing of its own but still opens its box, and the box then
        // carries no title.
        if (c.opens && c.mode == ViewMode::Hidden) {
            EXPECT_TRUE(Mesh(shutter).isTrasparent());
            EXPECT_EQ(Box(shutter.commandBox()).text()->text(), "");
        }
        if (c.opens) TapOutside();
        // Runs for every case: it shows that the tap outside closed an opened box and that the
        // others stayed shut.
        EXPECT_FALSE(shutter.commandBox().isOpen());
        Destroy(shutter);
        Frames(1);
    }
}

// ---------------------------------------------------------------- seeker

class Seeker : public ChoiceWidgets {
protected:
    static constexpr std::uint32_t kPrev = 301, kNext = 302;
    // Besides the widget's own link a seeker has one for each direction. Both need their uid, the
    // client as driver and a place in the dispatcher's map, or the frames sent to 301 and 302
    // would not reach them.
    kplRuvoSeeker& AddSeeker(const Placement& p) {
        auto& s = Add<kplRuvoSeeker>(p);
        const std::pair<::kplIRuvoParameterController*, std::uint32_t> links[] = {
            {s.kplIRuvoParameterControllerPrev(), kPrev}, {s.kplIRuvoParameterControllerNext(), kNext}};
        for (auto [link, id] : links) {
            link->set_uid(id);
            link->set_ruvoDriver(&client);
            dispatch.scene_add_ruvo_controller_to_map(link);
        }
        Frames(1);
        // Answers both links at the start, so that any dimming seen later comes from a choice made
        // in the test.
        Send(kPrev, std::uint8_t{0});
        Send(kNext, std::uint8_t{0});
        return s;
    }
    // The highlight is the alpha of the button's own colour layer: 0 is no highlight, 1 a full
    // one.
    static float Highlight(kplIGui3dButtonController* b) { return b->item()->mesh()->alphaColor().a; }
};

TEST_F(Seeker, NextGoesEveryTimeAndFurtherButtonsOnlyChangeTheIcon) {
    Placement p;
    p.icons = ThreeIcons();
    auto& s = AddSeeker(p);
    Tap(s);
    Choose(s.commandBox(), 1);
    // The same button again writes the same 1 again. Unlike the shutter, a seeker does not compare
    // with a held value, because each press is a step of its own.
    Choose(s.commandBox(), 1);
    EXPECT_EQ(Bytes(kNext), (std::vector<int>{1, 1}));
    EXPECT_TRUE(Bytes(kPrev).empty());
    Send(kNext, std::uint8_t{0});
    // Button 2 is neither previous nor next: the count of bytes stays at two, and the choice shows
    // only in the value and the icon.
    Choose(s.commandBox(), 2);
    EXPECT_EQ(Bytes().size(), 2u);
    EXPECT_EQ(s.value(), 2);
    TapOutside();
    ExpectColor(CircleColor(s), {0, 0, 1, ItemBackground().a}, "icon 2");
    Tap(s);
    Choose(s.commandBox(), 0);
    EXPECT_EQ(Bytes(kPrev), std::vector<int>{1});
}

TEST_F(Seeker, AFrameOnOneLinkKeepsTheDimmingWhileTheOtherWaits) {
    Placement p;
    p.icons = ThreeIcons();
    auto& s = AddSeeker(p);
    Tap(s);
    Choose(s.commandBox(), 1);
    EXPECT_FLOAT_EQ(Mesh(s).color().a, kplRuvoWidgetFrame::kWaitingAlpha);
    // Previous was not used, so a frame on it settles nothing; the dimming goes when the link that
    // was written to has its answer too.
    Send(kPrev, std::uint8_t{0});
    EXPECT_FLOAT_EQ(Mesh(s).color().a, kplRuvoWidgetFrame::kWaitingAlpha) << "the next link still waits";
    Send(kNext, std::uint8_t{0});
    EXPECT_FLOAT_EQ(Mesh(s).color().a, 1.0f);
}

TEST_F(Seeker, ANewChoiceStopsTheFadeAndFadesItsOwnButtonFromFull) {
    Placement p;
    p.icons = ThreeIcons();
    auto& s = AddSeeker(p);
    Tap(s);
    const double frame = 1.0 / 60;
    // Sets the short time step before the choice, so that the fade is measured in steps of 1/60 s
    // from its first frame.
    Frames(1, frame); // frames of 1/60 s from here on
    kplIGui3dButtonController* next = Choose(s.commandBox(), 1);
    // Five frames are about 0.083 s, which leaves the fade under way: below full but still above
    // half.
    Frames(5, frame);
    EXPECT_GT(Highlight(next), 0.5f);
    EXPECT_LT(Highlight(next), 1.0f);
    kplIGui3dButtonController* prev = Choose(s.commandBox(), 0);
    EXPECT_FLOAT_EQ(Highlight(next), 0.0f) << "deselected";
    EXPECT_GT(Highlight(prev), 0.9f) << "from full alpha";
    // Nine frames make 0.15 s, by which time the highlight is at about half. The eleven after them
    // bring it to 20 frames, a third of a second, where it must be gone.
    Frames(9, frame);
    EXPECT_NEAR(Highlight(prev), 0.5f, 0.06f);
    EXPECT_FLOAT_EQ(Highlight(next), 0.0f) << "the stopped fade leaves it alone";
    Frames(11, frame);
    EXPECT_LE(Highlight(prev), 0.0f) << "gone within about a third of a second";
}

TEST_F(Seeker, ReopeningTheBoxShowsNoHighlight) {
    Placement p;
    p.icons = ThreeIcons();
    auto& s = AddSeeker(p);
    Tap(s);
    Choose(s.commandBox(), 1);
    TapOutside();
    Tap(s);
    ASSERT_TRUE(s.commandBox().isOpen());
    // The choice made before closing must not come back as a selection when the box opens again.
    EXPECT_EQ(Box(s.commandBox()).GetSelectButton(), nullptr);
    Choose(s.commandBox(), 2);
    // The plate behind a held choice exists in this box too, but it stays inactive, as a press
    // here is a command and not a state to show.
    ASSERT_NE(s.commandBox().markItem(), nullptr);
    EXPECT_FALSE(s.commandBox().markItem()->isActive()) << "a command leaves no choice marked";
}

} // namespace
